/*
 * Works a layered soil table through the steps that lead to the slope of a failure plane at the
 * top and bottom of each layer. Tables are filled in place and later steps read what earlier ones
 * left: splits fix the rows, unit weights feed the overburden, and overburden, cohesion and
 * seismic angle feed the clay angles. The seismic coefficients take a detour through a work table
 * whose rows match the soil table one to one, so no split may come between filling it and copying
 * it back. Input that cannot be used ends the run through platform::fatal_error with a message for
 * the user.
 */
#include "engines/hikae/anchor_soil.h"

#include <cmath>
#include <string>

#include "engines/common/earth_pressure.h"
#include "engines/common/failang_exchange.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/angles.h"
#include "formats/failang_dat.h"

namespace hikae {

namespace {

constexpr double kSnapTolerance = 1e-5;
constexpr double kWaterLevelTolerance = 0.0001;
constexpr double kUserRowTolerance = 0.001;
// Below this overburden the ratio in apparent_k_overburden is not used; with no surcharge it would
// divide zero by zero.
constexpr double kNoOverburden = 1e-5;
constexpr double kSmallestQuDivisor = 0.001;
constexpr double kNoWaterUnitWeight = 10.0;  // the apparent coefficient needs gamma above this
constexpr double kFallbackCollapseAngle = 45.0;
// Collapse angles are kept to a tenth of a degree: anything below half of it
// shows as 0.0 and lays the failure plane flat.
constexpr double kSmallestCollapseAngle = 0.05;
// Values of apparent_kh_switch. A number outside these four is fatal in
// apparent_seismic_coefficients, but only once a layer at or below the water level is reached.
constexpr int kRuleGiven = 0, kRuleSaturated = 1, kRuleOverburden = 2, kRuleAraiYokoi = 3;
constexpr int kWaterLevelUsesDesignK = 2;
// Values of negative_root_method. Anything else, 2 and 3 included, gives the fixed 45 degrees of
// kFallbackCollapseAngle.
constexpr int kNegativeRootDefault = 0, kNegativeRootOkabe = 1;
constexpr int kStandardForm = 0, kOkabeForm = 1;


// Takes the row count as it will be after the next row is written, so it has to run before the
// write: the table's arrays have a fixed size and do not grow.
void check_room(int rows) {
  if (rows > kSoilTableLayers) platform::fatal_error("(ERROR)-土層の分割で土層数が多すぎます.");
}

// The apparent coefficient rounded to the digits of the run, or to steps of
// five in the last digit.
double round_apparent(double k, const hikae_input& input) {
  const engine::Rounding rounding = input.rounding();
  if (input.apparent_kh_rounding == 0) return rounding.round_to_decimals(k, input.seismic_digits);
  // Doubling, rounding to one digit fewer and halving leaves steps of 0.05 for two digits: 0.174
  // becomes 0.348, then 0.3, then 0.15, while 0.176 becomes 0.352, then 0.4, then 0.2.
  return rounding.round_to_decimals(2.0 * k, input.seismic_digits - 1) * 0.5;
}

// Gives 0 outside the seismic case even when the table still holds seismic angles, so one table
// can serve several load cases in turn.
double seismic_theta(const anchor_soil_table& t, int layer, bool top, int load_case) {
  if (load_case != kSeismicCase) return 0.0;
  return top ? t.seismic_angle[layer].top : t.seismic_angle[layer].bottom;
}

// Angle of a cohesive layer at one boundary in the seismic case. It reads the overburden, cohesion
// and seismic angle pairs, so apply_cohesion_by_depth and the seismic steps have to come first. A
// missing root is settled here, by negative_root_method, and not passed on as a negative number
// unless the chosen default is itself negative.
double active_clay_angle(const anchor_soil_table& t, int layer, bool top, const hikae_input& input) {
  const engine::Rounding rounding = input.rounding();
  const double overburden = top ? t.overburden[layer].top : t.overburden[layer].bottom;
  const double cohesion = top ? t.cohesion[layer].top : t.cohesion[layer].bottom;
  const double theta = top ? t.seismic_angle[layer].top : t.seismic_angle[layer].bottom;
  const double fallback = input.default_angle_seismic[0];
  const double angle = clay_collapse_angle_deg(rounding, overburden, t.surcharge, cohesion, theta, kStandardForm,
                                               input.seismic_clay_formula, fallback);
  // A negative result means that the formula has no angle. An angle of 0 passes here and is
  // refused later by check_collapse_angles.
  if (angle >= 0) return angle;
  switch (input.negative_root_method) {
    case kNegativeRootDefault:
      return fallback;
    case kNegativeRootOkabe:
      // This path does not go through clay_collapse_angle_deg, so the conversion to degrees and
      // the rounding to one decimal are repeated here.
      return rounding.round_to_decimals(degrees(engine::clay_okabe_angle_or_default(
                                            0, 0.0, overburden, t.surcharge, cohesion, radians(theta), fallback)),
                                        1);
    default:
      return kFallbackCollapseAngle;
  }
}

// Unlike the active side, a negative result is returned as it is: anchor_passive_collapse_angles
// takes it as the sign to ask the user.
double passive_clay_angle(const anchor_soil_table& t, int layer, bool top, const hikae_input& input) {
  const engine::Rounding rounding = input.rounding();
  const double fallback = input.default_angle_seismic[1];
  // Method 0 takes the default without trying a formula. A negative default therefore also leads
  // to the question to the user.
  if (input.seismic_passive_angle_method == 0) return fallback;
  const double overburden = top ? t.overburden[layer].top : t.overburden[layer].bottom;
  const double cohesion = top ? t.cohesion[layer].top : t.cohesion[layer].bottom;
  const double theta = top ? t.seismic_angle[layer].top : t.seismic_angle[layer].bottom;
  // The passive wedge uses the same routine as the active one with the sign of the seismic angle
  // turned round, and in Okabe's form.
  return clay_collapse_angle_deg(rounding, overburden, t.surcharge, cohesion, -theta, kOkabeForm, -1, fallback);
}

// Chooses the source of one boundary angle: sand is computed in every load case, clay only in the
// seismic one. The wall friction goes to the sand formula unchanged for both sides, so its sign
// has to be right in the table beforehand.
double boundary_angle(const anchor_soil_table& t, int layer, bool top, int load_case, WedgeSide side,
                      const hikae_input& input) {
  const engine::Rounding rounding = input.rounding();
  if (t.soil_kind[layer] == formats::kSandySoil) {
    return sand_collapse_angle_deg(rounding, t.ground_slope, t.phi[layer], t.wall_friction, t.wall_angle[layer],
                                   seismic_theta(t, layer, top, load_case), side);
  }
  // The values of WedgeSide serve as positions in the array of defaults: 0 active, 1 passive.
  if (load_case != kSeismicCase) return input.default_angle_normal[static_cast<int>(side)];
  return side == WedgeSide::Active ? active_clay_angle(t, layer, top, input)
                                   : passive_clay_angle(t, layer, top, input);
}

}  // namespace

// Lists the per-layer arrays one by one. An array added to the table has to be added here as well,
// or the rows of a split table keep whatever the destination held before.
void copy_layer_row(const anchor_soil_table& s, int i, anchor_soil_table& d, int j) {
  d.soil_kind[j] = s.soil_kind[i];
  d.seismic_coefficient[j] = s.seismic_coefficient[i];
  d.depth[j] = s.depth[i];
  d.thickness[j] = s.thickness[i];
  d.wet_unit_weight[j] = s.wet_unit_weight[i];
  d.effective_unit_weight[j] = s.effective_unit_weight[i];
  d.saturated_unit_weight[j] = s.saturated_unit_weight[i];
  d.unit_weight[j] = s.unit_weight[i];
  d.phi[j] = s.phi[i];
  d.wall_angle[j] = s.wall_angle[i];
  d.cohesion_c0[j] = s.cohesion_c0[i];
  d.cohesion_gradient[j] = s.cohesion_gradient[i];
  d.pressure_coefficient[j] = s.pressure_coefficient[i];
  d.seismic_angle[j] = s.seismic_angle[i];
  d.first_intensity[j] = s.first_intensity[i];
  d.second_intensity[j] = s.second_intensity[i];
  d.design_intensity[j] = s.design_intensity[i];
  d.collapse_angle[j] = s.collapse_angle[i];
  d.push_in_friction[j] = s.push_in_friction[i];
  d.pull_out_friction[j] = s.pull_out_friction[i];
  d.mean_n[j] = s.mean_n[i];
  d.n_cohesion[j] = s.n_cohesion[i];
}

// Source and destination must be different tables: after a split the write row runs one ahead of
// the read row, so writing into the source would overwrite the next layer before it is read. Apart
// from depth, thickness, design intensity and the unit weight in use, both parts of a split layer
// receive the whole layer's values, so pairs such as the collapse angles have to be worked out
// again afterwards.
int split_layers_at_level(int mode, const anchor_soil_table& s, anchor_soil_table& d, double x, int& layers_above) {
  d.wall_friction = s.wall_friction;
  d.ground_slope = s.ground_slope;
  d.surcharge = s.surcharge;
  const bool set_weights = mode == kSetUnitWeights;
  int n = 0;
  int result = 0;
  layers_above = 0;
  for (int i = 0; i < s.count; ++i) {
    const layer_pair depth = s.depth[i];
    // Moving x itself, and not just the comparison, makes the next layer's top test equal to x
    // too, so no sliver of a layer is cut off there.
    if (std::fabs(x - depth.bottom) < kSnapTolerance) x = depth.bottom;
    check_room(n + 1);
    copy_layer_row(s, i, d, n);
    // This test comes before the one on the top so that a layer of no thickness at x, which meets
    // both, counts as above. With layers 0-2, 2-2 and 2-6 and x = 2, layers_above ends at 2.
    if (depth.bottom <= x) {
      if (set_weights) d.unit_weight[n] = s.wet_unit_weight[i];
      layers_above = n + 1;
    } else if (x <= depth.top) {
      if (set_weights) d.unit_weight[n] = s.effective_unit_weight[i];
    } else {
      // Both parts take the same interpolated intensity at x, which keeps the pressure line
      // unbroken across the new boundary. From 10 at depth 0 to 60 at depth 5, a cut at 2 gives
      // 30.
      double at_x = s.design_intensity[i].top;
      engine::interpolate_linear(depth.top, s.design_intensity[i].top, depth.bottom, s.design_intensity[i].bottom,
                                 x, at_x);
      d.depth[n].bottom = x;
      d.design_intensity[n].bottom = at_x;
      d.thickness[n] = x - depth.top;
      if (set_weights) d.unit_weight[n] = s.wet_unit_weight[i];
      ++n;
      result = n;
      // The check at the head of the loop covered the upper part; the lower part takes one more
      // row.
      check_room(n + 1);
      copy_layer_row(s, i, d, n);
      d.depth[n].top = x;
      d.design_intensity[n].top = at_x;
      d.thickness[n] = depth.bottom - x;
      if (set_weights) d.unit_weight[n] = s.effective_unit_weight[i];
    }
    ++n;
  }
  d.count = n;
  for (std::size_t k = 0; k < d.indices.size(); ++k) {
    // Source rows after the split layer have moved down by one, so indices from the lower part's
    // row on are raised. An index of the split layer itself stays and now means its upper part. A
    // result of 0 can safely stand for "no split", since a lower part is never in row 0.
    d.indices[k] = result != 0 && result <= s.indices[k] ? s.indices[k] + 1 : s.indices[k];
  }
  return result;
}

// Reads the depths, thicknesses and unit weights in use, so it has to follow the last split and
// the setting of the weights.
void apply_cohesion_by_depth(engine::Rounding rounding, anchor_soil_table& t, double cohesion_reference) {
  for (int i = 0; i < t.count; ++i) {
    if (t.soil_kind[i] == formats::kSandySoil) continue;
    const double top = (t.depth[i].top - cohesion_reference) * t.cohesion_gradient[i] + t.cohesion_c0[i];
    const double bottom = (t.depth[i].bottom - cohesion_reference) * t.cohesion_gradient[i] + t.cohesion_c0[i];
    // The sign is tested before rounding, so even a cohesion that would round to 0.000 is fatal
    // when it lies below zero.
    if (top < 0 || bottom < 0) platform::fatal_error("(ERROR)-粘着力Ｃが－値になりました.");
    t.cohesion[i] = {rounding.round_to_decimals(top, 3), rounding.round_to_decimals(bottom, 3)};
  }
  // Each layer's weight is rounded to three decimals before it is added, and a layer's bottom is
  // exactly the next one's top. The surcharge is left out, because the formulas that use these
  // sums add it themselves.
  double sum = 0;
  for (int i = 0; i < t.count; ++i) {
    t.overburden[i].top = sum;
    sum += rounding.round_to_decimals(t.thickness[i] * t.unit_weight[i], 3);
    t.overburden[i].bottom = sum;
  }
}

void prepare_anchor_layers(const anchor_soil_table& soil, seismic_work_table& work, const hikae_input& input) {
  const engine::Rounding rounding = input.rounding();
  work.count = soil.count;
  work.layer_index = soil.indices[1];
  work.surcharge = soil.surcharge;
  const double water = input.residual_water;
  // With the water surface above the ground, depths below water count from
  // the ground surface.
  const double water_surface = soil.count > 0 && water < soil.depth[0].top ? soil.depth[0].top : water;
  double above_water = 0;
  int first_submerged = 0;
  // A layer whose top is above the water counts with its full thickness, so the table must already
  // have a boundary at the water level.
  for (; first_submerged < soil.count && soil.depth[first_submerged].top < water; ++first_submerged) {
    above_water += rounding.round_to_decimals(soil.thickness[first_submerged] * soil.unit_weight[first_submerged], 3);
  }
  double saturated_sum = 0;
  double in_use_sum = 0;
  for (int i = 0; i < soil.count; ++i) {
    work.depth[i] = soil.depth[i];
    work.thickness[i] = soil.thickness[i];
    work.overburden[i] = soil.overburden[i];
    work.saturated_unit_weight[i] = soil.saturated_unit_weight[i];
    work.unit_weight[i] = soil.unit_weight[i];
    // Cleared first, so that layers above the water show zeros even when the work table is used
    // again.
    work.water_term[i] = {};
    work.sum_above_water[i] = work.sum_saturated[i] = work.sum_in_use[i] = 0;
    if (soil.depth[i].top < water) continue;
    work.water_term[i] = {
        rounding.round_to_decimals((soil.depth[i].top - water_surface) * input.water_unit_weight, 3),
        rounding.round_to_decimals((soil.depth[i].bottom - water_surface) * input.water_unit_weight, 3)};
    // The sums are stored before this layer's own weight is added, so they cover the submerged
    // layers above it and not the layer itself.
    work.sum_above_water[i] = above_water;
    work.sum_saturated[i] = saturated_sum;
    work.sum_in_use[i] = in_use_sum;
    saturated_sum += rounding.round_to_decimals(soil.thickness[i] * soil.saturated_unit_weight[i], 3);
    in_use_sum += rounding.round_to_decimals(soil.thickness[i] * soil.unit_weight[i], 3);
  }
}

// Needs the work table filled by prepare_anchor_layers and uses the same division of layers at the
// water level, so a layer with its top exactly there counts as submerged.
void apparent_seismic_coefficients(seismic_work_table& w, const hikae_input& input) {
  const engine::Rounding rounding = input.rounding();
  const double k = input.design_kh;
  for (int i = 0; i < w.count; ++i) {
    layer_pair& coefficient = w.seismic_coefficient[i];
    if (input.residual_water > w.depth[i].top) {
      coefficient = {k, k};
    } else {
      switch (input.apparent_kh_switch) {
        case kRuleGiven:
          coefficient = {input.apparent_kh, input.apparent_kh};
          break;
        case kRuleSaturated: {
          const double value = round_apparent(apparent_k_below_water(w.saturated_unit_weight[i], k), input);
          coefficient = {value, value};
          break;
        }
        case kRuleOverburden:
          coefficient.top = round_apparent(apparent_k_overburden(w.overburden[i].top, w.water_term[i].top,
                                                                 w.surcharge, w.saturated_unit_weight[i], k),
                                           input);
          coefficient.bottom = round_apparent(apparent_k_overburden(w.overburden[i].bottom, w.water_term[i].bottom,
                                                                    w.surcharge, w.saturated_unit_weight[i], k),
                                              input);
          break;
        case kRuleAraiYokoi: {
          const double value = round_apparent(
              apparent_k_arai_yokoi(w.sum_above_water[i], w.sum_saturated[i], w.sum_in_use[i], w.surcharge,
                                    w.thickness[i], w.saturated_unit_weight[i], w.unit_weight[i], k),
              input);
          coefficient = {value, value};
          break;
        }
        default:
          platform::fatal_error("(ERROR)-みかけの震度計算SWの値(" + std::to_string(input.apparent_kh_switch) +
                                ")には対応していません.");
      }
      // Runs after the rule and replaces the top value alone; the bottom of the same layer keeps
      // the apparent coefficient.
      if (is_at_water_level(w.depth[i].top, input)) coefficient.top = k;
    }
    // The angles come from the coefficients already rounded, so the two agree in the results: 0.15
    // gives 8.5 degrees.
    w.seismic_angle[i] = {seismic_angle_degrees(rounding, coefficient.top),
                          seismic_angle_degrees(rounding, coefficient.bottom)};
  }
}

double seismic_angle_degrees(engine::Rounding rounding, double k) {
  return rounding.round_to_decimals(degrees(std::atan(k)), 1);
}

bool is_at_water_level(double depth, const hikae_input& input) {
  return std::fabs(depth - input.residual_water) < kWaterLevelTolerance &&
         input.rwl_seismic_handling == kWaterLevelUsesDesignK;
}

double apparent_k_below_water(double unit_weight, double k) {
  // At 10.0 the divisor below is zero and under it the coefficient would turn negative, hence the
  // refusal of equality too.
  if (unit_weight <= kNoWaterUnitWeight) platform::fatal_error("(ERROR)-震度の計算でγが 10.0 以下になっています.");
  return unit_weight / (unit_weight - kNoWaterUnitWeight) * k;
}

double apparent_k_overburden(double overburden, double water_term, double surcharge, double saturated, double k) {
  // At a bare ground surface the saturated weight decides instead, and the surcharge then plays no
  // part.
  if (overburden < kNoOverburden) return apparent_k_below_water(saturated, k);
  return (overburden + water_term + surcharge) / (overburden + surcharge) * k;
}

double apparent_k_arai_yokoi(double above_water, double saturated_sum, double in_use_sum, double surcharge,
                             double thickness, double saturated, double in_use, double k) {
  // Numerator and denominator are twice the load at the middle of the layer: the sums above it
  // count double, its own weight once. With 36 above water, q = 10 and 3 m of 20 over 10 kN/m3,
  // 152 / 122 x 0.15 = 0.187.
  return (2.0 * (above_water + saturated_sum + surcharge) + saturated * thickness) /
         (2.0 * (above_water + in_use_sum + surcharge) + in_use * thickness) * k;
}

void copy_seismic_back(const seismic_work_table& work, anchor_soil_table& soil) {
  for (int i = 0; i < work.count; ++i) {
    soil.seismic_coefficient[i] = work.seismic_coefficient[i];
    soil.seismic_angle[i] = work.seismic_angle[i];
  }
}

double sand_collapse_angle_deg(engine::Rounding rounding, double beta, double phi, double delta, double psi,
                               double theta, WedgeSide side) {
  const double angle = engine::sand_collapse_angle(
      radians(beta), radians(phi), radians(delta), radians(psi), radians(theta),
      side == WedgeSide::Active ? engine::WallSide::Active : engine::WallSide::Passive);
  return rounding.round_to_decimals(degrees(angle), 1);
}

double clay_collapse_angle_deg(engine::Rounding rounding, double overburden, double surcharge, double cohesion,
                               double theta_deg, int form, int formula_switch, double default_angle_deg) {
  const double angle = engine::clay_seismic_collapse_angle(
      0, 0.0, overburden, surcharge, cohesion, radians(theta_deg),
      form == kOkabeForm ? engine::ClayAngleForm::Okabe : engine::ClayAngleForm::Standard, formula_switch,
      default_angle_deg);
  // The negative marker is handed back unconverted and unrounded, so the callers can test its sign
  // and the question to the user carries it as it came.
  if (angle < 0) return angle;
  return rounding.round_to_decimals(degrees(angle), 1);
}

void anchor_active_collapse_angles(anchor_soil_table& t, int load_case, const hikae_input& input) {
  for (int i = 0; i < t.count; ++i) {
    t.collapse_angle[i] = {boundary_angle(t, i, true, load_case, WedgeSide::Active, input),
                           boundary_angle(t, i, false, load_case, WedgeSide::Active, input)};
  }
  check_collapse_angles(t, 0, load_case, WedgeSide::Active);
}

void anchor_passive_collapse_angles(anchor_soil_table& t, int load_case, const hikae_input& input) {
  for (int i = 0; i < t.count; ++i) {
    layer_pair& angle = t.collapse_angle[i];
    angle = {boundary_angle(t, i, true, load_case, WedgeSide::Passive, input),
             boundary_angle(t, i, false, load_case, WedgeSide::Passive, input)};
    // Both boundaries go out together even if just one lacks an angle. `angle` refers to the
    // table, so the answers land there directly and are checked after the loop.
    if (t.soil_kind[i] != formats::kSandySoil && (angle.top < 0 || angle.bottom < 0)) {
      engine::exchange_collapse_angles(formats::kAnchoragePassiveSide, load_case, t.depth[i].top, t.depth[i].bottom,
                                       angle.top, angle.bottom);
    }
  }
  check_collapse_angles(t, 0, load_case, WedgeSide::Passive);
}

// User rows have to follow one another without gaps: r0 moves on to the layer after the last one
// filled, and the next row must start there. Layers above the first index keep their angles and
// are not checked.
void merge_arbitrary_pressure(WedgeSide side, anchor_soil_table& t, const arbitrary_layer_table& user,
                              int load_case) {
  const int first_layer = t.indices[1];
  int r0 = first_layer;
  for (int r = 0; r < user.count; ++r) {
    const arbitrary_layer_row& row = user.rows[r];
    const double v = side == WedgeSide::Active ? row.first : row.second;
    // The top must match exactly, while the bottom below may differ by less than 0.001.
    if (r0 < 0 || r0 >= t.count || row.top != t.depth[r0].top) {
      platform::fatal_error(
          "(ERROR)-任意土圧土層が、通常の土層データに存在しません.\n\n"
          "任意土圧を入力する場合、その高さは必ず通常の土層データに必要です.");
    }
    // One row may span several layers; the same angle goes to each until a layer ends at the row's
    // bottom.
    for (; r0 < t.count; ++r0) {
      t.collapse_angle[r0] = {v, v};
      if (std::fabs(t.depth[r0].bottom - row.bottom) < kUserRowTolerance) break;
    }
    ++r0;
  }
  // Layers that no row reached still hold what the table had before; in a fresh table that is 0
  // and is refused here.
  check_collapse_angles(t, first_layer, load_case, side);
}

void check_collapse_angles(const anchor_soil_table& t, int first_layer, int load_case, WedgeSide side) {
  for (int i = first_layer < 0 ? 0 : first_layer; i < t.count; ++i) {
    // Written as "large enough, go on", so a value that is not a number fails the comparison and
    // is refused as well.
    if (t.collapse_angle[i].top >= kSmallestCollapseAngle && t.collapse_angle[i].bottom >= kSmallestCollapseAngle) {
      continue;
    }
    platform::fatal_error(std::string("(ERROR)-") + case_name(load_case) +
                          (side == WedgeSide::Active ? "の主働崩壊角" : "の受働崩壊角") + "が0.0度になりました(第" +
                          std::to_string(i + 1) + "層).\n\n崩壊面が求められません.");
  }
}

double cohesion_at_depth(double c0, double gradient, double depth, double reference) {
  return c0 + gradient * (depth - reference);
}

double n_value_from_cohesion(double cohesion, double qu_divisor) {
  // A negative divisor is caught here too, not just zero.
  if (qu_divisor < kSmallestQuDivisor) {
    platform::fatal_error("(ERROR)-qu=N/Xの分母値が0.0のため粘着力からＮ値が計算できません.");
  }
  return 0.001 * qu_divisor * 2.0 * cohesion;
}

}  // namespace hikae
