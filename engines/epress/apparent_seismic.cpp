/*
 * Works out the seismic coefficient k and its angle for the top and bottom of soil layers on one
 * side of a wall, with special values for cohesive soil in a band below the design sea bottom.
 * fill_apparent_seismic_table() must run first: it copies settings and layers and builds the
 * running sums in two passes. apparent_seismic_layer() then takes one stretch with its surcharges,
 * stores them in the table row, computes that row and picks the values for the stretch's ends. The
 * caller sets the table's side and layer_count beforehand, as they are read here but not filled.
 */
#include "engines/epress/apparent_seismic.h"

#include <algorithm>
#include <cmath>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/epress/layer_tables.h"

namespace epress {

namespace {

// The saturated-weight ratio divides by gsat minus this fixed weight.
constexpr double kRatioWaterWeight = 10.0;
// An overburden below this counts as none.
constexpr double kNoOverburden = 0.00001;

double r3(engine::Rounding rounding, double value) { return rounding.round_to_decimals(value, 3); }

bool near(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

// Water depths are counted from the surface layer's top when the water layer
// lies at or above the surface layer and the side's hw switch is 1.
double water_depth_origin(const formats::ApparentSeismicTable& t, const apparent_seismic_inputs& in) {
  // A water level that matches no layer top gives water_layer -1, which passes the first test;
  // surface_layer may be -1 too, so it is checked before it serves as an index.
  const bool from_surface = t.water_layer <= t.surface_layer && in.hw_switch == 1 &&
                            t.surface_layer >= 0;
  return from_surface ? t.rows[t.surface_layer].level[0] : in.water_level;
}

void copy_settings(formats::ApparentSeismicTable& t, const apparent_seismic_inputs& in) {
  t.water_layer_handling = in.water_layer_handling;
  t.band_method = in.band_method;
  t.top_switch = in.top_switch;
  t.digits = in.digits;
  t.design_kh = in.design_kh;
  t.given_coefficient = in.given_coefficient;
  t.apparent_switch = in.apparent_switch;
  t.rounding_method = in.rounding_method;
  t.design_sea_bottom = in.design_sea_bottom;
  t.water_unit_weight = in.water_unit_weight;
}

void copy_layers(formats::ApparentSeismicTable& t, const layer_work_table& layers) {
  for (int i = 0; i < t.layer_count; ++i) {
    formats::ApparentSeismicRow& r = t.rows[i];
    // Clears the sums of an earlier fill, since first_pass() adds to them with +=.
    r = formats::ApparentSeismicRow{};
    r.level[0] = layers.rows[i].top_level;
    // Reads one row past the last layer, so layers must hold layer_count + 1 rows, the extra one
    // giving the lowest bottom level.
    r.level[1] = layers.rows[i + 1].top_level;
    r.thickness = r.level[0] - r.level[1];
    r.soil_kind = layers.rows[i].soil_kind;
    r.saturated_unit_weight = layers.rows[i].saturated_unit_weight;
  }
}

// Unit weights, overburdens, water depths and the sums A, B and C.
void first_pass(engine::Rounding rounding, formats::ApparentSeismicTable& t, const layer_work_table& layers,
                const apparent_seismic_inputs& in) {
  const double origin = water_depth_origin(t, in);
  const int submerged_from = std::max(t.surface_layer, t.water_layer);
  double overburden = 0;
  for (int i = 0; i < t.layer_count; ++i) {
    formats::ApparentSeismicRow& r = t.rows[i];
    const layer_work_row& layer = layers.rows[i];
    // With water_layer -1 no row counts as above water, and all take the effective weight.
    r.unit_weight = i < t.water_layer ? layer.wet_unit_weight : layer.effective_unit_weight;
    if (i >= t.surface_layer) {
      r.overburden[0] = overburden;
      // Rounded per layer before adding, so the total can differ from a sum rounded once. Layers
      // of 2 at weight 18 and 3 at weight 10 give overburdens 0 to 36, then 36 to 66.
      overburden += r3(rounding, r.thickness * r.unit_weight);
      r.overburden[1] = overburden;
    }
    // Rows above the surface or the water keep zero depths and sums.
    if (i < t.surface_layer || i < t.water_layer) continue;
    r.water_depth[0] = origin - r.level[0];
    r.water_depth[1] = origin - r.level[1];
    // Sum A covers the layers from the surface down to the water; B and C cover the submerged ones
    // above row i, by saturated and by unit weight. With surface row 0, water row 1 and i = 3, A
    // takes row 0, and B and C take rows 1 and 2.
    for (int j = std::max(t.surface_layer, 0); j < t.water_layer; ++j) {
      r.sum_a += r3(rounding, t.rows[j].thickness * t.rows[j].unit_weight);
    }
    for (int j = std::max(submerged_from, 0); j < i; ++j) {
      r.sum_b += r3(rounding, t.rows[j].thickness * t.rows[j].saturated_unit_weight);
      r.sum_c += r3(rounding, t.rows[j].thickness * t.rows[j].unit_weight);
    }
  }
}

struct ValuesAtSeaBottom {
  double overburden = 0;
  double sum_b = 0;
  double sum_c = 0;
};

ValuesAtSeaBottom values_at_sea_bottom(engine::Rounding rounding, const formats::ApparentSeismicTable& t) {
  const double dsb = t.design_sea_bottom;
  int f = 0;
  for (int i = 0; i < t.layer_count; ++i) {
    // Rows run downward, so the first one whose bottom is clearly below the design sea bottom is
    // the one holding it. A row that ends right at that level is passed over.
    if (dsb - t.rows[i].level[1] >= kBandTolerance) {
      f = i;
      break;
    }
  }
  const formats::ApparentSeismicRow& r = t.rows[f];
  // Only the part of the row above the sea bottom is added to the values at its top: with top -8,
  // sea bottom -10 and unit weight 10, the overburden grows by 20.
  const double height = r.level[0] - dsb;
  return {r.overburden[0] + r3(rounding, height * r.unit_weight),
          r.sum_b + r3(rounding, height * r.saturated_unit_weight), r.sum_c + r3(rounding, height * r.unit_weight)};
}

// Band thickness, sums, overburdens and water depths of the layers in the band.
void second_pass(engine::Rounding rounding, formats::ApparentSeismicTable& t, const apparent_seismic_inputs& in) {
  const double dsb = t.design_sea_bottom;
  const double band_bottom = dsb - kBandDepth;
  const double origin = water_depth_origin(t, in);
  // Relies on the overburdens and sums that first_pass() left in the rows.
  const ValuesAtSeaBottom at_dsb = values_at_sea_bottom(rounding, t);
  for (int i = 0; i < t.layer_count; ++i) {
    formats::ApparentSeismicRow& r = t.rows[i];
    const double top = r.level[0];
    const double bottom = r.level[1];
    // The tolerance leaves out rows that merely touch the band's upper or lower limit.
    const bool in_band = dsb - bottom >= kBandTolerance && top - band_bottom >= kBandTolerance;
    if (!in_band) continue;
    if (top > dsb) {
      r.band_thickness = top - bottom;
    } else if (bottom < band_bottom) {
      r.band_thickness = dsb - bottom;
    } else {
      r.band_thickness = kBandDepth;
    }
    r.band_sum_b = top > dsb ? r.sum_b : at_dsb.sum_b;
    r.band_sum_c = top > dsb ? r.sum_c : at_dsb.sum_c;
    r.band_overburden[0] = at_dsb.overburden;
    r.band_overburden[1] = at_dsb.overburden + r3(rounding, r.band_thickness * r.unit_weight);
    r.band_water_depth[0] = origin - dsb;
    r.band_water_depth[1] = origin - band_bottom;
  }
}

// The coefficient of the band's upper end under band method 4.
double band_top_coefficient(engine::Rounding rounding, const formats::ApparentSeismicTable& t,
                            const formats::ApparentSeismicRow& r) {
  // Same choice of formula as in layer_seismic_coefficients(), but fed with the band's overburden,
  // depth, sums and thickness. The row's surcharges must already be stored.
  switch (t.apparent_switch) {
    case 0:
      return t.given_coefficient;
    case 1:
      return round_seismic_k(rounding, t, k_saturated_ratio(r.saturated_unit_weight, t.design_kh));
    case 2:
      return round_seismic_k(
          rounding, t,
          k_overburden_ratio(r.band_overburden[0], r.band_water_depth[0], r.surcharge[0], r.saturated_unit_weight,
                             t.side, t.top_switch, t.design_kh, t.water_unit_weight));
    case 3:
      return round_seismic_k(rounding, t,
                             k_arai_yokoi(r.sum_a, r.band_sum_b, r.band_sum_c, r.surcharge[1], r.band_thickness,
                                          r.saturated_unit_weight, r.unit_weight, t.design_kh));
    default:
      return 0.0;
  }
}

// The layer that holds `top`: at its top, else strictly inside it; -1 if none.
int layer_holding(const formats::ApparentSeismicTable& t, double top) {
  // Tops are tried first, so a level on a boundary belongs to the layer below it. With layers 0 to
  // -5 and -5 to -10, -5 gives row 1, -3 gives row 0 and -10 gives -1.
  const int at_top = find_table_level(t, top);
  if (at_top >= 0) return at_top;
  for (int i = 0; i < t.layer_count; ++i) {
    if (t.rows[i].level[0] > top && top > t.rows[i].level[1]) return i;
  }
  return -1;
}

}  // namespace

apparent_seismic_inputs apparent_inputs_for_side(const formats::CalDatSettings& s, int side, double design_sea_bottom) {
  apparent_seismic_inputs in;
  if (side == formats::kLandSide) {
    in.water_layer_handling = s.rwl_seismic_handling;
    in.band_method = s.seismic_clay_method;
    in.hw_switch = s.active_hw_switch;
    in.water_level = s.rwl;
    in.surface_level = s.ground_top;
  } else {
    in.water_layer_handling = s.lwl_seismic_handling;
    // Method 2 keeps arai_yokoi_band false in apparent_seismic_layer(), so this side's results
    // come from the row's own coefficients.
    in.band_method = 2;
    in.hw_switch = s.passive_hw_switch;
    in.water_level = s.lwl;
    in.surface_level = design_sea_bottom;
  }
  in.top_switch = s.top_seismic_switch;
  in.digits = s.seismic_digits;
  in.design_kh = s.design_kh;
  in.given_coefficient = s.apparent_kh;
  in.apparent_switch = s.apparent_seismic_switch;
  in.rounding_method = s.apparent_kh_rounding;
  in.design_sea_bottom = design_sea_bottom;
  in.water_unit_weight = s.water_unit_weight;
  return in;
}

void fill_apparent_seismic_table(engine::Rounding rounding, formats::ApparentSeismicTable& t,
                                 const layer_work_table& layers, const apparent_seismic_inputs& in) {
  copy_settings(t, in);
  copy_layers(t, layers);
  // Both searches compare with the row tops, so they need copy_layers() before them, and both
  // passes need their results.
  t.surface_layer = find_table_level(t, in.surface_level);
  t.water_layer = find_table_level(t, in.water_level);
  first_pass(rounding, t, layers, in);
  second_pass(rounding, t, in);
}

// Compares layer tops only; the bottom of the lowest layer is not found and gives -1.
int find_table_level(const formats::ApparentSeismicTable& t, double level) {
  for (int i = 0; i < t.layer_count; ++i) {
    if (near(t.rows[i].level[0], level, kLevelTolerance)) return i;
  }
  return -1;
}

double k_saturated_ratio(double saturated_unit_weight, double k) {
  // At 10.0 the divisor below would be zero, and under it the coefficient would turn negative. A
  // weight of 20 with k = 0.1 gives 0.1 * 20 / 10 = 0.2.
  if (saturated_unit_weight <= kRatioWaterWeight) {
    platform::fatal_error("(ERROR)-震度の計算でγが 10.0 以下になっています.");
  }
  return k * saturated_unit_weight / (saturated_unit_weight - kRatioWaterWeight);
}

double k_overburden_ratio(double overburden, double water_depth, double surcharge,
                          double saturated_unit_weight, int side, int top_switch, double k,
                          double water_unit_weight) {
  // Handled apart because with no surcharge either, the division below would be by zero. A
  // surcharge plays no part in this case.
  if (overburden < kNoOverburden) {
    if (side == formats::kSeaSide || top_switch == 0) return k_saturated_ratio(saturated_unit_weight, k);
    return k;
  }
  // With k 0.1, overburden 50, water weight 10, depth 3 and surcharge 10: 0.1 * 90 / 60 = 0.15.
  return k * (overburden + water_unit_weight * water_depth + surcharge) / (overburden + surcharge);
}

double k_arai_yokoi(double a, double b, double c, double surcharge, double thickness,
                    double saturated_unit_weight, double unit_weight, double k) {
  // Both halves are doubled to avoid halving the layer's own weight. With a 20, b 40, c 20,
  // surcharge 10, thickness 2, weights 20 and 10 and k 0.1: 0.1 * 180 / 120 = 0.15.
  return k * (2.0 * (a + b + surcharge) + saturated_unit_weight * thickness) /
         (2.0 * (a + c + surcharge) + unit_weight * thickness);
}

double round_seismic_k(engine::Rounding rounding, const formats::ApparentSeismicTable& t, double v) {
  if (t.rounding_method == 0) return rounding.round_to_decimals(v, t.digits);
  // Rounds to steps of half a unit: with digits 2, 0.137 doubles to 0.274, rounds to 0.3 and gives
  // 0.15.
  return rounding.round_to_decimals(2.0 * v, t.digits - 1) / 2.0;
}

double seismic_angle(engine::Rounding rounding, double k) {
  // The angle is rounded in degrees, to one decimal, and returned in radians: k = 0.2 gives 11.31,
  // so 11.3 degrees, or about 0.1972.
  const double degrees = rounding.round_to_decimals(std::atan(k) * 180.0 / engine::kPi, 1);
  return degrees * engine::kPi / 180.0;
}

// Adjusts the k values already computed for the row, so it must run after the formula switch. Rows
// off the land side, of other soil, or ending at or above the design sea bottom are left as they
// are.
void clay_band_coefficients(engine::Rounding rounding, formats::ApparentSeismicTable& t, int index) {
  formats::ApparentSeismicRow& r = t.rows[index];
  const double dsb = t.design_sea_bottom;
  const double band_bottom = dsb - kBandDepth;
  const double top = r.level[0];
  const double bottom = r.level[1];
  if (t.side != formats::kLandSide || r.soil_kind != formats::kCohesiveSoil || !(bottom < dsb)) return;
  if (top <= band_bottom) {
    r.k[0] = r.k[1] = 0.0;
    return;
  }
  if (bottom < band_bottom) {
    r.band_k[1] = 0.0;
    r.k[1] = 0.0;
  }
  if (t.band_method == 1 || (t.band_method == 2 && near(bottom, band_bottom, kBandTolerance))) {
    r.band_k[0] = r.k[0];
    r.band_k[1] = 0.0;
    r.k[1] = 0.0;
  } else if (t.band_method == 3) {
    // Saved before k[0] is scaled, because both ends are interpolated from it: k falls in a
    // straight line from this value at the sea bottom to zero at the band's bottom. With 0.2 here,
    // a top halfway down the band gets 0.1.
    r.band_k[0] = r.k[0];
    r.band_k[1] = 0.0;
    if (top < dsb) {
      r.k[0] = rounding.round_to_decimals((top - band_bottom) * r.band_k[0] / kBandDepth, t.digits);
    }
    r.k[1] = bottom > band_bottom
                 ? rounding.round_to_decimals((bottom - band_bottom) * r.band_k[0] / kBandDepth, t.digits)
                 : 0.0;
  } else if (t.band_method == 4) {
    // Method 4 discards the k found by the row's own formula and starts again from the band
    // values.
    r.band_k[0] = band_top_coefficient(rounding, t, r);
    r.band_k[1] = 0.0;
    r.k[0] = r.band_k[0];
    r.k[1] = 0.0;
  }
}

void uses_design_k_at_water_row(formats::ApparentSeismicTable& t, int index) {
  if (index != t.water_layer || t.water_layer_handling != 2) return;
  t.rows[index].k[0] = t.design_kh;
  t.rows[index].formula_code[0] = formats::kDesignCoefficient;
}

void layer_seismic_coefficients(engine::Rounding rounding, formats::ApparentSeismicTable& t, int index) {
  formats::ApparentSeismicRow& r = t.rows[index];
  r.band_k[0] = r.band_k[1] = 0.0;
  // A water_layer of -1 sends all rows to the apparent branch.
  if (index < t.water_layer) {
    r.formula_code[0] = r.formula_code[1] = formats::kDesignCoefficient;
    r.k[0] = r.k[1] = t.design_kh;
  } else {
    r.formula_code[0] = r.formula_code[1] = formats::kApparentCoefficient;
    const double kh = t.design_kh;
    const double gsat = r.saturated_unit_weight;
    switch (t.apparent_switch) {
      case 0:
        r.k[0] = r.k[1] = t.given_coefficient;
        break;
      case 1:
        r.k[0] = r.k[1] = round_seismic_k(rounding, t, k_saturated_ratio(gsat, kh));
        break;
      case 2:
        for (int end = 0; end < 2; ++end) {
          r.k[end] = round_seismic_k(rounding, t,
                                     k_overburden_ratio(r.overburden[end], r.water_depth[end], r.surcharge[end], gsat,
                                                        t.side, t.top_switch, kh, t.water_unit_weight));
        }
        break;
      case 3:
        // One value serves both ends, computed with the lower surcharge.
        r.k[1] = round_seismic_k(
            rounding, t, k_arai_yokoi(r.sum_a, r.sum_b, r.sum_c, r.surcharge[1], r.thickness, gsat, r.unit_weight, kh));
        r.k[0] = r.k[1];
        break;
      default:
        r.k[0] = r.k[1] = 0.0;
        break;
    }
    clay_band_coefficients(rounding, t, index);
    // Comes after the band step so that band_k[0] still holds the apparent value when k[0] is
    // replaced; apparent_seismic_layer() reads it from there.
    uses_design_k_at_water_row(t, index);
  }
  // Angles come last, so they match the k values after both adjustments.
  for (int end = 0; end < 2; ++end) {
    r.theta[end] = seismic_angle(rounding, r.k[end]);
    r.band_theta[end] = seismic_angle(rounding, r.band_k[end]);
  }
}

apparent_seismic_result apparent_seismic_layer(engine::Rounding rounding, double top, double bottom,
                                               formats::ApparentSeismicTable& t, double surcharge_top,
                                               double surcharge_bottom) {
  const int index = layer_holding(t, top);
  if (index < 0) platform::fatal_error("見かけの震度構造体に該当する土層がありません。");
  formats::ApparentSeismicRow& r = t.rows[index];
  // Stored before the coefficients are computed, since the formulas read the surcharges from the
  // row. A later call for the same row overwrites them and the row's results.
  r.surcharge[0] = surcharge_top;
  r.surcharge[1] = surcharge_bottom;
  layer_seismic_coefficients(rounding, t, index);

  const double dsb = t.design_sea_bottom;
  const bool arai_yokoi_band = t.apparent_switch == 3 && t.band_method != 2;
  const bool design_k_water_row = index == t.water_layer && t.water_layer_handling == 2;
  apparent_seismic_result out;

  // Here the row's k[0] was replaced by the design coefficient, so the stretch that starts at the
  // sea bottom takes the apparent value kept in band_k[0].
  if (near(top, dsb, kBandTolerance) && arai_yokoi_band && design_k_water_row) {
    out.formula_code[0] = formats::kApparentCoefficient;
    out.k[0] = out.band_k[0] = r.band_k[0];
    out.theta[0] = out.band_theta[0] = r.band_theta[0];
  } else if (near(top, dsb - kBandDepth, kBandTolerance) && t.apparent_switch == 3 &&
             r.soil_kind == formats::kCohesiveSoil) {
    // At the band's bottom only the formula code is set; the other upper-end results keep their
    // initial values.
    out.formula_code[0] = r.formula_code[0];
  } else {
    out.formula_code[0] = r.formula_code[0];
    out.k[0] = r.k[0];
    out.theta[0] = r.theta[0];
    out.band_k[0] = r.band_k[0];
    out.band_theta[0] = r.band_theta[0];
  }

  const bool holds_dsb_inside = r.level[0] > dsb && dsb > r.level[1];
  // The row goes on below the stretch, so its k[1] belongs to a deeper level. For a row from -8 to
  // -12 and a sea bottom at -10, a stretch from -8 to -10 takes its upper end's value for the
  // lower end as well.
  if (holds_dsb_inside && near(bottom, dsb, kBandTolerance) && arai_yokoi_band) {
    if (design_k_water_row) {
      out.formula_code[1] = formats::kApparentCoefficient;
      // The upper end may hold the design coefficient, so the band value is used for the lower end
      // instead.
      out.k[1] = out.band_k[0];
      out.theta[1] = out.band_theta[0];
    } else {
      out.formula_code[1] = r.formula_code[1];
      out.k[1] = out.k[0];
      out.theta[1] = out.theta[0];
    }
    out.band_k[1] = out.band_k[0];
    out.band_theta[1] = out.band_theta[0];
  } else {
    out.formula_code[1] = r.formula_code[1];
    out.k[1] = r.k[1];
    out.theta[1] = r.theta[1];
    out.band_k[1] = r.band_k[1];
    out.band_theta[1] = r.band_theta[1];
  }
  return out;
}

}  // namespace epress
