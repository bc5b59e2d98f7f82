/*
 * Works out the earth pressure intensity at the top and bottom of each soil layer, on the active
 * and the passive side, and writes it with the collapse angles into the caller's tables. The soil
 * kind picks the path: sand goes through a pressure coefficient, cohesive soil through a collapse
 * angle or a direct formula, and the other active soils through the modified Okabe formulas.
 * Intensities given by the user are merged into the same pressure fields, so a merge has to come
 * after the computation. Angles are in radians except in the default settings, the messages and
 * the exchange with FAILANG.
 */
#include "engines/common/layer_pressures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engines/common/failang_exchange.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "formats/failang_dat.h"
#include "formats/value_domains.h"
#include "platform/program_exit.h"

namespace engine {

namespace {

// Metres below the reference level over which the band soil values can stand in for the ordinary
// ones.
constexpr double kBandDepth = 10.0;
constexpr double kLevelMatch = 0.001;
// Radians, about 0.006 degrees. A smaller angle, negative ones included, counts as no angle and
// gives no pressure.
constexpr double kNoAngle = 0.0001;

double radians(double degrees) { return degrees * kPi / 180.0; }
double degrees(double radians) { return radians * 180.0 / kPi; }

// The two-element arrays of the rows hold the top at 0 and the bottom at 1.
int index_of(LayerPoint point) { return point == LayerPoint::Top ? 0 : 1; }

// A template because active and passive rows both carry the two friction angles. Only switch value
// 0 selects the ordinary one.
template <typename Row>
double wall_friction(const Row& row, int seismic_switch) {
  return seismic_switch == 0 ? row.delta_ordinary : row.delta_seismic;
}

// Soil values of one point of a cohesive active layer.
struct ClayPoint {
  double level = 0;
  double overburden = 0;
  double surcharge = 0;
  double cohesion = 0;
  double theta = 0;
  LayerPoint point = LayerPoint::Top;
};

// The collapse angle of a cohesive active point (before rounding), with the
// theta and the cohesion factor the negative-root method leaves for the
// intensity.
struct ClayAngle {
  double angle = 0;
  double theta = 0;
  double cohesion_factor = 1;
};

// The ordinary case takes the default angle without any formula. The seismic case tries the
// formula first and turns to negative_root_method only when the result is negative, which marks
// that the formula gave no angle.
ClayAngle clay_active_angle(const ActivePressureSettings& settings, int seismic_switch,
                            const ClayPoint& at) {
  ClayAngle result{0, at.theta, 1};
  if (seismic_switch == 0) {
    result.angle = radians(settings.default_ordinary_angle_deg);
    return result;
  }
  result.angle = clay_seismic_collapse_angle(1, at.level, at.overburden, at.surcharge, at.cohesion,
                                             at.theta, ClayAngleForm::Standard,
                                             settings.seismic_formula,
                                             settings.default_seismic_angle_deg);
  if (result.angle >= 0) return result;
  switch (settings.negative_root_method) {
    case 0:
      result.angle = radians(settings.default_seismic_angle_deg);
      break;
    // A second formula is tried here, and it is handed the same default angle for the case where
    // it fails too.
    case 1:
      result.angle = clay_okabe_angle_or_default(1, at.level, at.overburden, at.surcharge, at.cohesion, at.theta,
                                                 settings.default_seismic_angle_deg);
      break;
    // Methods 2 and 3 both fix the angle at 45 degrees and set theta to 0 for the intensity that
    // follows. They differ in the cohesion factor alone: 1 in method 2, 0 in method 3.
    case 2:
      result = {kPi / 4.0, 0.0, 1.0};
      break;
    case 3:
      result = {kPi / 4.0, 0.0, 0.0};
      break;
    default:
      break;  // the negative value stays
  }
  return result;
}

struct ClayResult {
  double angle = 0;  // stored collapse angle
  double first = 0;
  double second = 0;
  double pressure = 0;
};

ClayResult clay_active_point(Rounding rounding, const ActivePressureSettings& settings, int seismic_switch,
                             const ClayPoint& at) {
  const ClayAngle found = clay_active_angle(settings, seismic_switch, at);
  ClayResult result;
  result.angle = rounding.round_angle(found.angle, 1);
  const ClayPressureSwitches switches{settings.ordinary_method, settings.consolidation_coefficient,
                                      settings.seismic_formula, settings.seismic_method};
  // Levels are kept to the millimetre: a point printed 10 m below the
  // reference level is 10 m below it, whatever the last bits of its level.
  const double depth = rounding.round_to_decimals(settings.reference_level - at.level, 3);
  result.pressure =
      clay_pressure_intensity(rounding, seismic_switch, depth, at.overburden, at.surcharge, at.cohesion, result.angle,
                              found.theta, at.point, switches, found.cohesion_factor, result.first, result.second);
  return result;
}

void store_clay_point(const ClayResult& result, int p, active_layer_row& row,
                      active_strength_row& strength) {
  row.collapse_angle[p] = result.angle;
  strength.first[p] = result.first;
  strength.second[p] = result.second;
  strength.pressure[p] = result.pressure;
}

// The collapse angle is stored for the results only; the coefficient is worked out from the soil
// angles directly. The two partial terms belong to the other soil kinds and are cleared, so no
// earlier values stay in the row.
void sand_active_layer(Rounding rounding, int seismic_switch, active_layer_row& row, active_strength_row& strength,
                       const double surcharge[2]) {
  const double delta = wall_friction(row, seismic_switch);
  for (int p = 0; p < 2; ++p) {
    row.collapse_angle[p] =
        rounding.round_angle(sand_collapse_angle(row.beta, row.phi, delta, row.psi, row.theta[p], WallSide::Active), 1);
    strength.k[p] = active_pressure_coefficient(rounding, row.beta, row.phi, delta, row.psi, row.theta[p]);
    strength.pressure[p] =
        sand_pressure_intensity(rounding, strength.k[p], row.overburden[p], surcharge[p], delta, row.psi, row.beta);
    strength.first[p] = 0;
    strength.second[p] = 0;
  }
}

// Works the top, then the comparison value at the top, then the bottom. The blend comes last
// because it takes all three pressures. Band values replace the ordinary ones only in the seismic
// case and only for the methods tested below.
void clay_active_layer(Rounding rounding, const ActivePressureSettings& settings, int seismic_switch,
                       active_layer_row& row, active_strength_row& strength, const double surcharge[2]) {
  const double d = settings.reference_level;
  const double band_end = d - kBandDepth;
  const int method = settings.seismic_method;
  const bool seismic = seismic_switch != 0;
  const double top = row.top_level;
  // Rounded to the millimetre so that the last bits of the subtraction cannot decide whether a
  // bottom lying right on the band's end is inside it.
  const double bottom = rounding.round_to_decimals(top - row.thickness, 3);
  // A top counts when the layer below it starts inside the band. With the reference level at 2.0
  // the band ends at -8.0: a top at 2.0 is in, a top at -8.0 is out.
  const bool top_in_band = band_end < top && top <= d;

  ClayPoint at_top{top, row.overburden[0], surcharge[0], row.cohesion[0], row.theta[0],
                   LayerPoint::Top};
  // Method 1 keeps the ordinary values at the top and changes the bottom only; method 4 changes
  // both.
  if (seismic && method == 4 && top_in_band) {
    at_top.overburden = row.band_overburden[0];
    at_top.cohesion = row.band_cohesion[0];
  }
  ClayPoint at_bottom{bottom, row.overburden[1], surcharge[1], row.cohesion[1], row.theta[1],
                      LayerPoint::Bottom};
  // The limits are the mirror image of those for the top, as a bottom closes the layer above it:
  // with the band from 2.0 to -8.0, a bottom at -8.0 is in and one at 2.0 is out.
  if (seismic && (method == 1 || method == 4) && band_end <= bottom && bottom < d) {
    at_bottom.overburden = row.band_overburden[1];
    at_bottom.cohesion = row.band_cohesion[1];
    // Records which method used band values at the bottom. Otherwise the marker keeps the 0 that
    // compute_active_pressures sets before the layer is worked.
    row.band_marker = method == 1 ? 1 : 2;
  }

  // Cohesive soil has no pressure coefficient.
  strength.k[0] = strength.k[1] = 0;
  store_clay_point(clay_active_point(rounding, settings, seismic_switch, at_top), 0, row, strength);

  // Method 4 wants the comparison in any case, method 3 only when upper_comparison is not 0.
  const bool comparison_wanted =
      (method == 3 || method == 4) && !(method == 3 && settings.upper_comparison == 0);
  if (seismic && comparison_wanted && top_in_band) {
    // The same top point worked again with the band's overburden and cohesion and the third theta
    // of the row. The result goes to the band fields only, so the layer's own angle and terms at
    // the top stay as they are.
    const ClayPoint reference{top, row.band_overburden[0], surcharge[0], row.band_cohesion[0],
                              row.theta[2], LayerPoint::Top};
    const ClayResult upper = clay_active_point(rounding, settings, seismic_switch, reference);
    strength.band_first = upper.first;
    strength.band_second = upper.second;
    strength.band_pressure = upper.pressure;
  }

  store_clay_point(clay_active_point(rounding, settings, seismic_switch, at_bottom), 1, row, strength);
  blend_pressure_near_level(rounding, seismic_switch, top, row.thickness, strength.pressure[0], strength.pressure[1],
                            strength.band_pressure, d, method, settings.upper_comparison, settings.lower_comparison);
}

void okabe_active_layer(Rounding rounding, int seismic_switch, active_layer_row& row, active_strength_row& strength) {
  strength.k[0] = strength.k[1] = 0;
  for (LayerPoint point : {LayerPoint::Top, LayerPoint::Bottom}) {
    // The angle must be stored before the next call, which reads it back from the row.
    row.collapse_angle[index_of(point)] = rounding.round_angle(modified_okabe_mu(row, seismic_switch, point), 1);
    modified_okabe_pressure(rounding, row, strength, seismic_switch, point);
  }
}

// Passive collapse angles of a layer that is not sandy, in radians; the user
// is asked for the ones the formula cannot give, for the layer of `side_code`.
void passive_clay_angles(double default_ordinary_deg, double default_seismic_deg, int passive_angle_method,
                         int seismic_switch, int side_code, const passive_layer_row& row, double angle[2]) {
  if (seismic_switch == 0) {
    angle[0] = angle[1] = radians(default_ordinary_deg);
    return;
  }
  // With method 0 the seismic default stands for both points and FAILANG is never started. Any
  // other value leads to the formula.
  if (passive_angle_method == 0) {
    angle[0] = angle[1] = radians(default_seismic_deg);
    return;
  }
  const double levels[2] = {row.top_level, row.top_level - row.thickness};
  for (int p = 0; p < 2; ++p) {
    // The formula of the active side is used here with the sign of theta turned round.
    angle[p] = clay_seismic_collapse_angle(1, levels[p], row.overburden[p], row.surcharge[p],
                                           row.cohesion[p], -row.theta[p], ClayAngleForm::Okabe,
                                           -1, default_seismic_deg);
  }
  if (angle[0] >= 0 && angle[1] >= 0) return;

  // A negative value is a mark for "no angle" and not a measure, so it is passed on unconverted; a
  // valid angle goes over in degrees.
  double top_deg = angle[0] >= 0 ? degrees(angle[0]) : angle[0];
  double bottom_deg = angle[1] >= 0 ? degrees(angle[1]) : angle[1];
  exchange_collapse_angles(side_code, seismic_switch, levels[0], levels[1], top_deg, bottom_deg);
  // Both angles are replaced, also one the formula had found, since FAILANG answers for the pair.
  // The exchange returns only with both at 0 or more.
  angle[0] = radians(top_deg);
  angle[1] = radians(bottom_deg);
}

[[noreturn]] void arbitrary_level_mismatch() {
  platform::fatal_error(
      "(ERROR)-任意土圧土層が、通常の土層データに存在しません.\n\n"
      "任意土圧を入力する場合、その高さは必ず通常の土層データに必要です.");
}

// Spreads the user's intensities of one side over the rows, from row
// start_row on: each entry must begin exactly at a row's top; its bottom is
// looked for within 0.001 m among the following rows, and every row boundary
// it spans gets the intensity interpolated at that level.
template <typename LayerRow, typename StrengthRow>
void merge_arbitrary(Rounding rounding, int start_row, int row_count, std::span<const LayerRow> rows,
                     std::span<StrengthRow> strengths, const formats::CalDatPressureTable& given) {
  // The row index carries over from entry to entry, so the entries must run downwards without a
  // gap: each has to begin at the row where the one before it ended.
  int r = start_row;
  const int entries = std::min(given.count, formats::CalDatPressureTable::kMaxEntries);
  for (int e = 0; e < entries; ++e) {
    const formats::CalDatPressureRow& entry = given.entries[e];
    const bool on_a_layer = r >= 0 && r < row_count - 1;  // the closing row holds no layer
    if (!on_a_layer || rows[r].top_level != entry.top_level) arbitrary_level_mismatch();
    strengths[r].pressure[0] = entry.pressure_top;
    // The entry ends with its own layer, so no boundary needs an interpolated value.
    if (std::fabs(rows[r].top_level - rows[r].thickness - entry.bottom_level) < kLevelMatch) {
      strengths[r].pressure[1] = entry.pressure_bottom;
      ++r;
      continue;
    }
    // The entry spans several layers. For example, 10 at level 2.0 to 40 at level -4.0 over rows
    // with tops at 2.0, 0.0 and -4.0: level 0.0 lies 2 m down of 6 m and gets 10 + 30 * 2 / 6 =
    // 20, as the bottom of the first row and the top of the second. Level -4.0 matches the end, so
    // the second row's bottom gets 40.
    for (int k = r + 1; k < row_count; ++k) {
      const double level = rows[k].top_level;
      if (std::fabs(level - entry.bottom_level) < kLevelMatch) {
        strengths[k - 1].pressure[1] = entry.pressure_bottom;
        r = k;
        break;
      }
      double pressure = entry.pressure_top;
      interpolate_linear(0.0, entry.pressure_top, entry.top_level - entry.bottom_level,
                         entry.pressure_bottom, entry.top_level - level, pressure);
      pressure = rounding.round_to_decimals(pressure, 3);
      strengths[k - 1].pressure[1] = pressure;
      strengths[k].pressure[0] = pressure;
    }
  }
}

}  // namespace

// The last row only closes the table with a level and is not worked. The return value is 0 in
// every case; errors found here end the program.
int compute_active_pressures(Rounding rounding, const ActivePressureSettings& settings, int seismic_switch,
                             const ActiveLayerTable& table) {
  for (int i = table.first_row; i < table.row_count - 1; ++i) {
    active_layer_row& row = table.rows[i];
    active_strength_row& strength = table.strengths[i];
    row.band_marker = 0;
    // The rounded surcharges serve sandy and cohesive layers; the modified Okabe path reads the
    // unrounded ones from the row.
    const double surcharge[2] = {rounding.round_to_decimals(row.surcharge[0], 2),
                                 rounding.round_to_decimals(row.surcharge[1], 2)};
    if (row.soil_kind == formats::kSandySoil) {
      sand_active_layer(rounding, seismic_switch, row, strength, surcharge);
    } else if (row.soil_kind == formats::kCohesiveSoil) {
      clay_active_layer(rounding, settings, seismic_switch, row, strength, surcharge);
    } else {
      okabe_active_layer(rounding, seismic_switch, row, strength);
    }
  }
  return 0;
}

namespace {

// Ends the program where a sandy passive layer's coefficient has no value a
// wedge of soil gives, naming the layer and the angles as the design gives
// them.
[[noreturn]] void stop_without_passive_coefficient(const passive_layer_row& row, double delta,
                                                   const SlopeAsTyped& slope) {
  char text[640];
  // Sign and caption turn beta back into the slope as it was typed. Adding 0.0 changes a negative
  // zero into a plain one, so a level slope with sign -1 prints as 0.0 and not as -0.0.
  std::snprintf(text, sizeof text,
                "【受働側 土層 %.3lfm～%.3lfm】\n\n"
                "内部摩擦角 φ=%.1lf度、壁面摩擦角 δ=%.1lf度、%s %.1lf度では、"
                "受働土圧係数計算式の分母が0になるか係数が限りなく大きくなり、受働土圧係数が計算できません．\n\n"
                "内部摩擦角、壁面摩擦角または%sを見直してください．",
                row.top_level, row.top_level - row.thickness, degrees(row.phi), degrees(delta), slope.caption,
                slope.sign * degrees(row.beta) + 0.0, slope.caption);
  platform::fatal_error(text);
}

// Ends the program where a sandy passive layer's coefficient has a value but
// its pressure at a depth of the layer passes what the result files carry
// (a heavy, strong sand far down), naming the layer, the level and the
// pressure there.
[[noreturn]] void stop_beyond_carried_pressure(const passive_layer_row& row, int p, double pressure) {
  char text[640];
  std::snprintf(text, sizeof text,
                "【受働側 土層 %.3lfm～%.3lfm】\n\n"
                "標高 %.3lfm の受働土圧強度 %.3lfkN/m2 が、計算結果に書ける土圧強度 %.0lfkN/m2 を超えています．\n\n"
                "単位体積重量、内部摩擦角、上載荷重または土層の下限を見直してください．",
                row.top_level, row.top_level - row.thickness, row.top_level - (p == 0 ? 0.0 : row.thickness), pressure,
                formats::kLargestResultQuantity);
  platform::fatal_error(text);
}

// Whether a sandy passive point's coefficient is a value of a wedge of soil
// that the result files carry.
bool passive_coefficient_carried(const passive_layer_row& row, double delta, int p,
                                 const passive_strength_row& strength) {
  // The first test judges the angles, the second the size of the stored coefficient. A coefficient
  // that is not a number fails the comparison and so counts as not carried.
  return passive_coefficient_bounded(row.beta, row.phi, delta, row.psi, row.theta[p]) &&
         std::fabs(strength.kp[p]) <= formats::kLargestResultQuantity;
}

}  // namespace

// Unlike the active side there are just two paths: sandy soil, and one path for all other kinds.
// Only the second uses the default angles, the angle method and side_code.
int compute_passive_pressures(Rounding rounding, double default_ordinary_angle_deg, double default_seismic_angle_deg,
                              int passive_angle_method, int seismic_switch, int side_code,
                              const PassiveLayerTable& table) {
  for (int i = table.first_row; i < table.row_count - 1; ++i) {
    passive_layer_row& row = table.rows[i];
    passive_strength_row& strength = table.strengths[i];
    if (row.soil_kind == formats::kSandySoil) {
      const double delta = wall_friction(row, seismic_switch);
      for (int p = 0; p < 2; ++p) {
        row.collapse_angle[p] = rounding.round_angle(
            sand_collapse_angle(row.beta, row.phi, delta, row.psi, row.theta[p], WallSide::Passive), 1);
        strength.kp[p] = passive_pressure_coefficient(rounding, row.beta, row.phi, delta, row.psi, row.theta[p]);
        strength.pressure[p] = sand_pressure_intensity(rounding, strength.kp[p], row.overburden[p], row.surcharge[p],
                                                       delta, row.psi, row.beta);
        // The coefficient is checked before the pressure, because a coefficient without bound also
        // drives the pressure over the limit, and the message should then name the angles as the
        // cause.
        if (!passive_coefficient_carried(row, delta, p, strength)) {
          stop_without_passive_coefficient(row, delta, table.slope);
        }
        if (std::fabs(strength.pressure[p]) > formats::kLargestResultQuantity) {
          stop_beyond_carried_pressure(row, p, strength.pressure[p]);
        }
      }
      continue;
    }
    double angle[2] = {};
    passive_clay_angles(default_ordinary_angle_deg, default_seismic_angle_deg, passive_angle_method, seismic_switch,
                        side_code, row, angle);
    // The angle is stored for the results only. The pressure comes from overburden, surcharge and
    // cohesion, so the angle does not change it.
    for (int p = 0; p < 2; ++p) {
      row.collapse_angle[p] = rounding.round_angle(angle[p], 1);
      strength.pressure[p] = clay_passive_pressure(rounding, row.overburden[p], row.surcharge[p], row.cohesion[p]);
    }
  }
  return 0;
}

// Gives the collapse angle in closed form, unrounded. Check: with beta, psi, delta, theta and
// cohesion 0 and phi 30 degrees, x1 is 1 and x2 is 0, the inner angle is 0 and the result is (30 +
// 90) / 2 = 60 degrees, the familiar 45 + phi / 2.
double modified_okabe_mu(const active_layer_row& row, int seismic_switch, LayerPoint point) {
  const int p = index_of(point);
  const double delta = wall_friction(row, seismic_switch);
  const double beta = row.beta, phi = row.phi, psi = row.psi, theta = row.theta[p];
  const double overburden = row.overburden[p], surcharge = row.surcharge[p], c = row.cohesion[p];

  const double a = std::sin(delta + beta + theta);
  // The cohesion term, set against the load on the point. It stays 0 where overburden and
  // surcharge add up to almost nothing, as at an unloaded ground surface, to keep from dividing by
  // that load.
  double t = 0;
  if (std::fabs(overburden + surcharge) >= 0.0001) {
    t = 2.0 * c * std::cos(psi - beta) * std::cos(phi) * std::cos(theta) /
        (overburden * std::cos(psi - beta) / (2.0 * std::cos(psi)) + surcharge);
  }
  const double x1 = std::cos(theta) * std::sin(psi + phi + delta - beta) -
                    std::cos(delta + beta) * std::sin(psi - phi + theta) + t * std::cos(delta + beta);
  const double x2 = std::sin(delta + beta) * std::sin(psi - phi + theta) +
                    std::sin(theta) * std::sin(psi + phi + delta - beta) - t * std::sin(delta + beta);
  const double r = x1 * x1 - a * a + x2 * x2;
  // The square root below has no real value here, so the run ends and no angle is made up.
  if (r < 0) platform::fatal_error("(ERROR)-修正岡部式μの計算でルートの中がマイナス値になりました.");
  const double denominator = x1 * x1 - a * a;
  // A denominator near zero stands for a right angle. Elsewhere atan2 keeps the quadrant:
  // numerator 1 over denominator -1 gives 135 degrees, where a plain arctangent of the quotient
  // would give -45.
  const double angle =
      std::fabs(denominator) < 0.0001 ? kPi / 2.0 : std::atan2(x1 * x2 + a * std::sqrt(r), denominator);
  return (psi + phi - angle + kPi / 2.0) / 2.0;
}

// Needs the collapse angle already stored in the row. Check: with beta, psi, delta, theta and
// surcharge 0, phi 30 and zeta 60 degrees, overburden 100 and cohesion 10, the wedge factor is
// 0.75, the load term 33.333, the cohesion term 11.547 and the pressure 21.786.
int modified_okabe_pressure(Rounding rounding, const active_layer_row& row, active_strength_row& strength,
                            int seismic_switch, LayerPoint point) {
  const int p = index_of(point);
  // Cleared first, so that the early return for a missing angle leaves zeros and not old values.
  strength.first[p] = strength.second[p] = strength.pressure[p] = 0;
  const double zeta = row.collapse_angle[p];
  if (zeta < kNoAngle) return 0;

  const double delta = wall_friction(row, seismic_switch);
  const double beta = row.beta, phi = row.phi, psi = row.psi, theta = row.theta[p];
  const double wedge = std::cos(psi - zeta + phi + delta) * std::sin(zeta - beta);
  const double p1 =
      rounding.round_to_decimals((row.overburden[p] * std::cos(psi - beta) / std::cos(psi) + row.surcharge[p]) *
                                     std::sin(zeta - phi + theta) * std::cos(psi - zeta) / (std::cos(theta) * wedge),
                                 3);
  const double p2 = rounding.round_to_decimals(row.cohesion[p] * std::cos(psi - beta) * std::cos(phi) / wedge, 3);
  strength.first[p] = p1;
  strength.second[p] = p2;
  // Taken from the two rounded terms, so it can be recomputed from the stored figures. It is
  // negative where the cohesion term is the larger one.
  strength.pressure[p] = rounding.round_to_decimals(std::cos(delta + psi) * (p1 - p2), 3);
  return 0;
}

int merge_arbitrary_active(Rounding rounding, int first_row, int row_count, std::span<const active_layer_row> rows,
                           std::span<active_strength_row> strengths, const formats::CalDatPressureTable& given) {
  merge_arbitrary(rounding, first_row, row_count, rows, strengths, given);
  return 0;
}

int merge_arbitrary_passive(Rounding rounding, int /*first_row*/, int row_count,
                            std::span<const passive_layer_row> rows, std::span<passive_strength_row> strengths,
                            const formats::CalDatPressureTable& given) {
  // The passive side always starts at its first row; its search runs through
  // the closing row as on the active side, so an entry that reaches the bottom
  // of the deepest layer sets that layer's bottom intensity.
  merge_arbitrary(rounding, 0, row_count, rows, strengths, given);
  return 0;
}

// Shape 1 is a rectangle, any other value a triangle: width 20 and height 1.5 give 30 or 15.
double strip_force(Rounding rounding, int shape, double width, double height) {
  return rounding.round_to_decimals(width * height * (shape == 1 ? 1.0 : 0.5), 3);
}

}  // namespace engine
