#pragma once
// The state of one EPRESS run: the input as read, kept for the whole run, and
// the per-case tables of the soil layers, which every case rebuilds from the
// input. Stages take the state by reference.
//
// Stages that come after the earth pressures (water pressures, diagrams,
// virtual sea bottom, loads, output) keep their own per-case records beside
// this one.

#include <memory>
#include <vector>

#include "engines/common/layer_pressures.h"
#include "engines/common/rounding.h"
#include "engines/epress/run_settings.h"
#include "formats/cal_file_inf.h"
#include "formats/doatsu_sik.h"

namespace epress {

// A soil layer of one side as worked on in a case: the input row and the
// cohesion at the layer's top and bottom. Row i is the layer between its own
// level and the level of row i+1; the last row (the closing row) only carries
// the bottom level of the last layer.
struct layer_work_row : formats::CalDatLayer {
  double cohesion_top = 0;
  double cohesion_bottom = 0;
};

struct layer_work_table {
  int count = 0;  // the closing row included once it is appended
  std::array<layer_work_row, kMaxLayers> rows{};
};

// Kinds of the key levels inserted into the layer tables. The land kinds
// choose the error text when the level lies outside the land layers.
enum LevelKind : int {
  kLevelSeaBottom = 0,          // design sea bottom
  kLevelWater = 1,              // R.W.L. (land), L.W.L. (sea)
  kLevelGroundTop = 2,
  kLevelBandBottom = 3,         // design sea bottom - 10 m: cohesive layers only, never an error
  kLevelSuperstructureTop = 4,
  kLevelTie = 5,
  kLevelSeaBottomAgain = 7,     // the design sea bottom inserted after the seismic tables
};

// Rows of the key levels in the layer tables of the case; -1 when no row lies
// at the level.
struct key_rows {
  int land_sea_bottom = -1;
  int land_rwl = -1;
  int land_ground_top = -1;
  int land_band_bottom = -1;       // design sea bottom - 10 m
  int land_superstructure_top = -1;
  int land_tie = -1;
  int sea_sea_bottom = -1;
  int sea_lwl = -1;
};

// The design sea bottom's band: the 10 m below it.
inline constexpr double kBandDepth = 10.0;

struct EpressState {
  // --- the run: read once, kept until the program ends ---
  formats::JobHeader job_header;
  formats::CalDatSettings settings;
  // The rule the run rounds by, named by the file's rounding switch.
  engine::Rounding rounding() const { return engine::Rounding::from_switch(settings.rounding_switch); }
  std::unique_ptr<formats::CalDatLayerTable> land_input;  // active side
  std::unique_ptr<formats::CalDatLayerTable> sea_input;   // passive side
  // The apparent seismic coefficients of each side, worked out in DOATSU.SIK's
  // own record and written as they stand.
  std::unique_ptr<formats::ApparentSeismicTable> land_seismic;
  std::unique_ptr<formats::ApparentSeismicTable> sea_seismic;

  // --- the case: cleared at its start ---
  int case_number = 0;       // 0 ordinary, 1 seismic; set once the layer build is done
  double dsb = 0;            // design sea bottom of the case
  int clay_spans_bottom = 0; // a cohesive land layer holds the design sea bottom
  layer_work_table land;     // active side
  layer_work_table sea;      // passive side
  key_rows rows;
  int active_row_count = 0;  // equals land.count after the row preparation
  int passive_row_count = 0; // equals sea.count
  std::vector<engine::active_layer_row> active_rows;         // kMaxLayers rows
  std::vector<engine::active_strength_row> active_strengths;
  std::vector<engine::passive_layer_row> passive_rows;
  std::vector<engine::passive_strength_row> passive_strengths;

  // The active table from `first_row` over active_row_count rows.
  engine::ActiveLayerTable active_table(int first_row);
  engine::PassiveLayerTable passive_table(int first_row);
};

}  // namespace epress
