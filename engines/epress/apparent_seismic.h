#pragma once
// Apparent seismic coefficients of the soil layers below water: filling a
// side's table once per case, and the coefficients, formula codes and seismic
// angles of one work row.
//
// k is the design seismic coefficient kh. Formulas:
//   saturated-weight ratio  k gsat / (gsat - 10)
//   overburden ratio        k (S + gw hw + w) / (S + w)
//   Arai-Yokoi              k (2 (A + B + w) + gsat h) / (2 (A + C + w) + g h)

#include "engines/common/rounding.h"
#include "engines/epress/epress_state.h"
#include "formats/doatsu_sik.h"

namespace epress {

// What a side's table is filled from, besides the layers.
struct apparent_seismic_inputs {
  int water_layer_handling = 0;  // R.W.L. (land) or L.W.L. (sea) handling
  int band_method = 0;           // seismic clay method (land), 2 (sea)
  int hw_switch = 0;             // 1: water depths counted from the surface layer when it is lower
  double water_level = 0;        // R.W.L. (land) or L.W.L. (sea)
  double surface_level = 0;      // ground top (land) or design sea bottom (sea)
  int top_switch = 0;
  int digits = 0;
  double design_kh = 0;
  double given_coefficient = 0;
  int apparent_switch = 0;
  int rounding_method = 0;
  double design_sea_bottom = 0;
  double water_unit_weight = 0;
};

// The inputs of `side` (formats::kLandSide or formats::kSeaSide) from the
// run's settings and the case's design sea bottom.
apparent_seismic_inputs apparent_inputs_for_side(const formats::CalDatSettings& settings, int side,
                                                 double design_sea_bottom);

// Fills `table` from the side's layer table. The caller has set table.side and
// table.layer_count (layers without the closing row); `layers` holds the
// closing row after them.
void fill_apparent_seismic_table(engine::Rounding rounding, formats::ApparentSeismicTable& table,
                                 const layer_work_table& layers, const apparent_seismic_inputs& inputs);

// What one work row receives. Index 0 is the row's top, 1 its bottom.
struct apparent_seismic_result {
  int formula_code[2] = {};
  double k[2] = {};
  double theta[2] = {};
  double band_k[2] = {};
  double band_theta[2] = {};
};

// The coefficients of the work row from `top` to `bottom`: the table layer that
// holds the row's top, with the row's surcharges stored in it. No such layer
// is fatal ("見かけの震度構造体に該当する土層がありません。").
apparent_seismic_result apparent_seismic_layer(engine::Rounding rounding, double top, double bottom,
                                               formats::ApparentSeismicTable& table, double surcharge_top,
                                               double surcharge_bottom);

// --- the pieces, exposed for the tests and the report ---

// The first layer whose top lies within 0.0001 m of `level`, or -1.
int find_table_level(const formats::ApparentSeismicTable& table, double level);

// Coefficients, codes and angles of table layer `index` from its stored
// surcharges.
void layer_seismic_coefficients(engine::Rounding rounding, formats::ApparentSeismicTable& table, int index);

// The 10 m band rules of a cohesive land layer below the design sea bottom.
void clay_band_coefficients(engine::Rounding rounding, formats::ApparentSeismicTable& table, int index);

// The water layer with handling 2 takes the design coefficient at its top.
void uses_design_k_at_water_row(formats::ApparentSeismicTable& table, int index);

// atan(k) rounded to 0.1 degree, in radians.
double seismic_angle(engine::Rounding rounding, double k);

// v rounded to the table's digits, or to halves of its last digit.
double round_seismic_k(engine::Rounding rounding, const formats::ApparentSeismicTable& table, double v);

// k gsat / (gsat - 10); gsat <= 10 is fatal.
double k_saturated_ratio(double saturated_unit_weight, double k);

// k (S + gw hw + w) / (S + w), with the fall-backs for S < 0.00001.
double k_overburden_ratio(double overburden, double water_depth, double surcharge,
                          double saturated_unit_weight, int side, int top_switch, double k,
                          double water_unit_weight);

// k (2 (A + B + w) + gsat h) / (2 (A + C + w) + g h).
double k_arai_yokoi(double a, double b, double c, double surcharge, double thickness,
                    double saturated_unit_weight, double unit_weight, double k);

}  // namespace epress
