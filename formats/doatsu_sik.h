#pragma once
// The earth-pressure engine's result file DOATSU.SIK, which the earth-pressure
// report reads: four header lines with the run's settings, then the
// earth-pressure blocks of both sides of the ordinary case; with the seismic
// case its apparent seismic coefficients of both sides, its earth-pressure
// blocks and the divided dynamic water pressure; then per case the load
// diagrams of both sides, then per case the other loads. The earth-pressure
// blocks and the other loads are the shared sections of
// formats/result_sections.h. Each section but the header starts with its '$'
// heading.
//
// A file that ends early, a count beyond a record's capacity and a switch
// outside its values end the program with the error box (exit 1).

#include <array>
#include <cstdio>
#include <string_view>

#include "formats/result_reader.h"
#include "formats/soil_kinds.h"

namespace formats {

inline constexpr const char* kDoatsuSikFileName = "DOATSU.SIK";

inline constexpr int kMaxLoadDiagramRows = 50;
inline constexpr int kMaxDynamicWaterRows = 50;
inline constexpr int kMaxSeismicLayers = 25;

// The run settings: the four header lines.
struct DoatsuSikHeader {
  int cal_mode = 0;
  int rounding_switch = 0;
  int case_count = 0;  // 2: ordinary and seismic case; anything else the ordinary case only
  int arbitrary_pressure_flag = 0;
  int apparent_seismic_method = 0;
  int seismic_clay_formula = 0;
  int seismic_clay_method = 0;
  int rwl_seismic_handling = 0;
  int lwl_seismic_handling = 0;
  int clay_active_method = 0;
  int negative_root_method = 0;
  int seismic_passive_angle_method = 0;
  int seismic_clay_compare_upper = 0;
  int seismic_clay_compare_lower = 0;
  // active and passive of the ordinary case, then of the seismic case
  double wall_friction_angles[4] = {};
  double design_seismic_coefficient = 0;
  double apparent_seismic_coefficient = 0;
  double consolidation_coefficient = 0;
  double seabed_slope_angle = 0;
  double seabed_level[2] = {};
  double seabed_level_minus10[2] = {};
  double water_unit_weight = 0;
  double ground_top_level = 0;
  double superstructure_top_level = 0;
  double low_water_level = 0;
  double residual_water_level = 0;
  double residual_water_pressure = 0;
  double seismic_active_collapse_angle = 0;
  int seismic_digits = 0;

  bool operator==(const DoatsuSikHeader&) const = default;
};

// One side of one case of the load diagram: per row the levels and the earth,
// residual water and dynamic water pressures at the top and the bottom. The
// passive side carries no water pressures: they hold kUnusedValue.
struct LoadDiagramTable {
  int row_count = 0;
  double level_top[kMaxLoadDiagramRows] = {}, level_bottom[kMaxLoadDiagramRows] = {};
  double earth_top[kMaxLoadDiagramRows] = {}, earth_bottom[kMaxLoadDiagramRows] = {};
  double water_top[kMaxLoadDiagramRows] = {}, water_bottom[kMaxLoadDiagramRows] = {};
  double dynamic_top[kMaxLoadDiagramRows] = {}, dynamic_bottom[kMaxLoadDiagramRows] = {};

  bool operator==(const LoadDiagramTable&) const = default;
};

// The dynamic water pressure of the seismic case at points depth_step apart
// below the level where it starts (depth_range: the lower of the L.W.L. and
// the superstructure top).
struct DynamicWaterTable {
  int row_count = 0;
  double depth_step = 0;
  double depth_range = 0;
  double depth[kMaxDynamicWaterRows] = {};
  double pressure[kMaxDynamicWaterRows] = {};

  bool operator==(const DynamicWaterTable&) const = default;
};

// The apparent seismic coefficients of one side of the wall in the seismic
// case: the layers of the side with everything the coefficient formulas need,
// and the coefficients, formula codes and seismic angles they gave. Levels
// are elevations in metres, angles radians. Index 0 of a pair is the layer
// top, 1 its bottom. The band is the 10 m below the design sea bottom.

inline constexpr int kLandSide = 0;  // active side
inline constexpr int kSeaSide = 1;   // passive side

// Formula codes of a coefficient; 0 for a layer whose coefficient was not
// computed.
inline constexpr int kDesignCoefficient = 1;
inline constexpr int kApparentCoefficient = 2;

// The apparent seismic tables number the soil kinds from 0.
inline constexpr SoilKindCoding kApparentSeismicSoilKinds = kSoilKindsFromZero;

struct ApparentSeismicRow {
  SoilKind soil_kind = kSandySoil;
  double level[2] = {};
  double thickness = 0;  // top minus bottom, not rounded
  double band_thickness = 0;
  double saturated_unit_weight = 0;
  double unit_weight = 0;  // wet above the water layer, effective from it down
  double overburden[2] = {};
  double band_overburden[2] = {};   // at the design sea bottom and at the band's lower end
  double surcharge[2] = {};         // of the last query for this layer
  double water_depth[2] = {};       // hw
  double band_water_depth[2] = {};  // at the design sea bottom and 10 m below it
  double sum_a = 0;                 // A: overburden between surface and water level
  double sum_b = 0;                 // B: gamma sat x thickness of the submerged layers above
  double sum_c = 0;                 // C: gamma x thickness of those layers
  double k[2] = {};                 // the coefficient
  int formula_code[2] = {};
  double theta[2] = {};  // the seismic angle
  double band_k[2] = {};
  double band_theta[2] = {};
  double band_sum_b = 0;  // B at the design sea bottom
  double band_sum_c = 0;  // C at the design sea bottom

  bool operator==(const ApparentSeismicRow&) const = default;
};

struct ApparentSeismicTable {
  int side = 0;                  // kLandSide or kSeaSide
  int layer_count = 0;           // layers without the closing row
  int surface_layer = -1;        // layer whose top is the ground top (land) or the design sea bottom (sea)
  int water_layer = -1;          // layer whose top is the R.W.L. (land) or the L.W.L. (sea)
  int water_layer_handling = 0;  // 2: the design coefficient at the top of the water layer
  int band_method = 0;           // seismic clay pressure method (land), 2 (sea)
  int top_switch = 0;            // seismic coefficient at the top switch
  int digits = 0;                // decimals of the seismic coefficient
  double design_kh = 0;
  double given_coefficient = 0;  // the user's apparent coefficient
  int apparent_switch = 0;       // 0 given, 1 saturated ratio, 2 overburden ratio, 3 Arai-Yokoi
  int rounding_method = 0;       // 0 to the digits, otherwise to halves of the last digit
  double design_sea_bottom = 0;
  double water_unit_weight = 0;  // gamma w
  std::array<ApparentSeismicRow, kMaxSeismicLayers> rows{};

  bool operator==(const ApparentSeismicTable&) const = default;
};

// "常  時" or "地震時".
std::string_view doatsu_case_name(int case_index);
// The heading of a per-case section: "$ <title>[<case name>]", and of a
// per-side one: "$ <title>[<case name>][主働側]" or "...[受働側]".
std::string doatsu_case_heading(std::string_view title, int case_index);
std::string doatsu_side_heading(std::string_view title, int case_index, bool passive_side);

// ---- writers ----
void write_doatsu_sik_header(std::FILE* file, const DoatsuSikHeader& header);
void write_load_diagram(std::FILE* file, const LoadDiagramTable& table, std::string_view heading);
void write_dynamic_water(std::FILE* file, const DynamicWaterTable& table);
// The side's heading, two header lines, five lines per layer.
void write_apparent_seismic(std::FILE* file, const ApparentSeismicTable& table);

// ---- readers ----
void read_doatsu_sik_header(formats::ResultFile& file, DoatsuSikHeader& header);
void read_load_diagram(formats::ResultFile& file, LoadDiagramTable& table);
void read_dynamic_water(formats::ResultFile& file, DynamicWaterTable& table);
// A count beyond the table, a switch or kind outside its values and layers
// that do not run down from the top are refused naming the line.
void read_apparent_seismic(formats::ResultFile& file, ApparentSeismicTable& table);

}  // namespace formats
