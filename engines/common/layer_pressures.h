#pragma once
// Earth pressures of a whole soil-layer table, layer by layer, for the active
// (land) side and the passive (sea) side, the modified Okabe formula for c-phi
// layers, the merging of user-given pressures and the force of one strip.
//
// A table holds at most kMaxLayerRows rows. Rows from the first computed row
// up to, not including, the last row are computed; the last row (the closing
// row) only carries the level that closes the deepest layer. Angles are
// radians, levels elevations in metres, pressures kN/m2.

#include <array>
#include <span>

#include "engines/common/earth_pressure.h"
#include "engines/common/rounding.h"
#include "formats/cal_dat.h"

namespace engine {

inline constexpr int kMaxLayerRows = 25;

// One soil layer of the active side. Index 0 of a pair is the layer top, 1 its
// bottom.
struct active_layer_row {
  double top_level = 0;
  double thickness = 0;              // top minus the next row's top, 3 decimals
  double unit_weight = 0;            // wet above the residual water, effective below
  double saturated_unit_weight = 0;
  double beta = 0;                   // ground slope
  formats::SoilKind soil_kind = formats::kSandySoil;  // a c-phi layer by modified Okabe
  double phi = 0;
  double delta_ordinary = 0;
  double delta_seismic = 0;
  double psi = 0;                    // wall face to the vertical
  double collapse_angle[2] = {};     // written by compute_active_pressures
  double collapse_angle_used = 0;    // the layer's seismic clay angle (earth-pressure engine)
  int clay_angle_code = 0;           // -1 not computed, 0..3 which ends gave an angle
  double theta[4] = {};              // seismic angle: top, bottom, band upper end, band lower end
  double overburden[2] = {};         // effective overburden pressure
  double band_overburden[2] = {};    // at the band's upper end and at 10 m below the reference level
  double seismic_coefficient[4] = {};  // the coefficients of the four theta values
  int formula_code[2] = {};          // which apparent seismic coefficient applies
  double cohesion[2] = {};
  double band_cohesion[2] = {};      // at the band's upper end and at 10 m below the reference level
  double surcharge_work[3][2] = {};  // surcharge work pairs of the earth-pressure engine
  double surcharge[2] = {};
  double further_pairs[2][2] = {};   // further work pairs of the earth-pressure engine
  double diagram_values[2] = {};     // pressure-diagram values of the earth-pressure engine
  int band_marker = 0;  // 1 (seismic method 1) or 2 (method 4): bottom value taken at D - 10
};

// Results of one active layer.
struct active_strength_row {
  double k[2] = {};        // horizontal active coefficient (sandy layers)
  double first[2] = {};    // F: clay formula value, or the overburden part of modified Okabe
  double second[2] = {};   // L: clay lower bound, or the cohesion part of modified Okabe
  double pressure[2] = {}; // intensity used by the engines
  double band_first = 0;   // candidates and intensity at the band's upper end
  double band_second = 0;
  double band_pressure = 0;  // the upper comparison value
  double residual_water_pressure[2] = {};  // written by the earth-pressure engine
};

// One soil layer of the passive side.
struct passive_layer_row {
  double top_level = 0;
  double thickness = 0;
  double unit_weight = 0;
  double saturated_unit_weight = 0;
  double beta = 0;        // design sea-bottom slope, sign reversed
  formats::SoilKind soil_kind = formats::kSandySoil;
  double phi = 0;
  double delta_ordinary = 0;
  double delta_seismic = 0;
  double psi = 0;         // wall angle, sign reversed
  double collapse_angle[2] = {};  // written by compute_passive_pressures
  double theta[2] = {};
  double overburden[2] = {};
  double seismic_coefficient[2] = {};  // work pair of the earth-pressure engine
  double surcharge[2] = {};
  double cohesion[2] = {};
  int k_switch = 0;       // copied from the layer input
  double n_value = 0;
  double k_value = 0;
};

struct passive_strength_row {
  double kp[2] = {};        // sandy layers only
  double pressure[2] = {};
};

// A layer table with its first computed row and its row count (closing row
// included). The spans must hold at least row_count rows.
struct ActiveLayerTable {
  std::span<active_layer_row> rows;
  std::span<active_strength_row> strengths;
  int first_row = 0;
  int row_count = 0;
};

// The slope of the ground in front of the wall as the design names it in its
// messages: its caption and the sign that turns a row's beta into the slope
// as typed (the sea bed's is typed positive falling away from the wall, and
// the rows hold it reversed).
struct SlopeAsTyped {
  const char* caption = "地表面傾斜角";
  double sign = 1;
};

struct PassiveLayerTable {
  std::span<passive_layer_row> rows;
  std::span<passive_strength_row> strengths;
  int first_row = 0;
  int row_count = 0;
  SlopeAsTyped slope{};
};

// The seismic method that forms every cohesive point by its own seismic
// coefficient, with no band below the reference level: the anchor plate's,
// whose table has no design sea bottom and carries no band values.
inline constexpr int kPointwiseSeismicClayMethod = 2;

// The case's switches of the active side (input labels in the earth-pressure
// engine's file).
struct ActivePressureSettings {
  double reference_level = 0;          // D: design sea bottom (0 in the anchorage engine)
  double default_ordinary_angle_deg = 0;  // "$崩壊角既定値(常時･主働)"
  double default_seismic_angle_deg = 0;   // "$崩壊角既定値(地震時･主働)"
  int negative_root_method = 0;  // 0 default angle, 1 Okabe form, 2 pi/4, 3 pi/4 without c
  int seismic_method = 2;        // "$地震時粘性土土圧計算方法"
  int ordinary_method = 0;       // "$常時粘性土主働度圧計算方法"
  double consolidation_coefficient = 0;  // "$圧密平衡係数"
  int seismic_formula = 1;       // "$地震時粘性土土圧式"
  int upper_comparison = 0;      // "$地震時粘性土比較方法(DL～DL-10m)"
  int lower_comparison = 0;      // "$地震時粘性土比較方法(DL-10m以深)"
};

// Collapse angles, coefficients and intensities of every computed active row.
// seismic_switch: 0 ordinary (the towing case too), 1 seismic. Returns 0.
int compute_active_pressures(Rounding rounding, const ActivePressureSettings& settings, int seismic_switch,
                             const ActiveLayerTable& table);

// The same for the passive side. passive_angle_method
// ("$地震時受働崩壊角計算方法"): 0 takes the default seismic passive angle, other values the Okabe
// form and, where that fails, the user through FAILANG, asked for the layer of
// `side_code` (formats::kFrontWallPassiveSide, or kAnchorPlatePassiveSide for
// the layers in front of an anchor plate). A sandy layer whose passive
// coefficient has no bound (passive_coefficient_bounded) or a value beyond
// what the result files carry ends the program naming the layer, phi, delta
// and the slope. Returns 0.
int compute_passive_pressures(Rounding rounding, double default_ordinary_angle_deg, double default_seismic_angle_deg,
                              int passive_angle_method, int seismic_switch, int side_code,
                              const PassiveLayerTable& table);

// Collapse angle mu of the modified Okabe formula at a point of a c-phi layer.
double modified_okabe_mu(const active_layer_row& row, int seismic_switch, LayerPoint point);

// F, L and p of a point of a c-phi layer from its stored collapse angle.
int modified_okabe_pressure(Rounding rounding, const active_layer_row& row, active_strength_row& strength,
                            int seismic_switch, LayerPoint point);

// Replace the intensities of the rows by the user-given earth pressures of
// one case and side. The active merge starts at first_row; the passive merge
// starts at the table's first row. A level that matches no row is fatal. Both
// return 0.
int merge_arbitrary_active(Rounding rounding, int first_row, int row_count, std::span<const active_layer_row> rows,
                           std::span<active_strength_row> strengths, const formats::CalDatPressureTable& given);
int merge_arbitrary_passive(Rounding rounding, int first_row, int row_count, std::span<const passive_layer_row> rows,
                            std::span<passive_strength_row> strengths, const formats::CalDatPressureTable& given);

// width * height for a rectangle (shape 1), half of it for a triangle,
// rounded to 3 decimals.
double strip_force(Rounding rounding, int shape, double width, double height);

}  // namespace engine
