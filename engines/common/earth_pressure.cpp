/*
 * Turns soil properties, loads and angles into collapse angles, coefficients and pressures for
 * sand and clay, keeping no state between calls. For sand, each formula tests the value under its
 * root before std::sqrt, and the coefficient then scales the load in sand_pressure_intensity().
 * For clay, the seismic collapse angle goes into clay_pressure_intensity(), and the resulting top
 * and bottom pressures are what blend_pressure_near_level() adjusts. Those two steps need the same
 * seismic method, because methods 1 and 4 read the bottom pressure as the value at the end of the
 * band.
 */
#include "engines/common/earth_pressure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"

namespace engine {

namespace {

constexpr double kBandDepth = 10.0;       // depth of the cohesive seismic band, m
// Serves both as a distance in metres when levels and depths are compared and as the smallest
// usable clay collapse angle in radians.
constexpr double kLevelTolerance = 0.0001;
// Cohesion below this counts as none, which also keeps the division by 2c in the standard clay
// form away from zero.
constexpr double kNoCohesion = 0.00001;

double square(double x) { return x * x; }

// The candidate chosen by a formula switch: max(F, L), F alone or L alone.
// Unformed candidates are set to the marker.
double choose_candidate(int choice, double& formula_value, double& lower_bound) {
  // Both candidates are in-out: the one not asked for is overwritten with the marker, so a caller
  // that still needs it must copy it first. Choice 0 leaves both as they came.
  switch (choice) {
    case 0:
      return std::max(formula_value, lower_bound);
    case 1:
      lower_bound = kNoCandidate;
      return formula_value;
    default:
      formula_value = kNoCandidate;
      return lower_bound;
  }
}

// Maps the seismic-formula switch (1 max, 2 formula, other lower bound) onto
// the choices of choose_candidate().
int seismic_choice(int seismic_formula) {
  if (seismic_formula == 1) return 0;
  if (seismic_formula == 2) return 1;
  return 2;
}

void show_negative_clay_root(ClayAngleForm form, double level) {
  char text[256];
  if (form == ClayAngleForm::Standard) {
    std::snprintf(text, sizeof text,
                  "【土層 %1.3lfm】\n\n基準の方法による計算式の√内が負の値になりました．\n\n"
                  "指定の崩壊角計算方法で処理を続行します．",
                  level);
  } else {
    std::snprintf(text, sizeof text,
                  "【土層 %1.3lfm】\n\n岡部の式による計算式の√内が負の値になりました．\n\n"
                  "      指定の崩壊角計算方法で処理を続行します．",
                  level);
  }
  show_notice("（地震時）粘性土崩壊角計算", text, platform::boxes::BoxIcon::Warning);
}

}  // namespace

// The passive form is the active one with the signs of phi and theta reversed. With phi 10 and
// theta 20 degrees and the rest 0, the active value is sin 10 cos 20 / sin(-10), about -0.94, so
// no angle exists.
double sand_collapse_root(double beta, double phi, double delta, double psi, double theta, WallSide side) {
  if (side == WallSide::Active) {
    return std::sin(phi + delta) * std::cos(psi + delta + theta) /
           (std::sin(phi - beta - theta) * std::cos(psi - beta));
  }
  return std::sin(phi - delta) * std::cos(psi + delta - theta) / (std::sin(phi + beta - theta) * std::cos(psi - beta));
}

double sand_collapse_angle(double beta, double phi, double delta, double psi, double theta,
                           WallSide side) {
  const double r = sand_collapse_root(beta, phi, delta, psi, theta, side);
  if (side == WallSide::Active) {
    if (r < 0) {
      ask_or_end("砂質土主働崩壊角計算式の√内が負の値になりました．\n\n"
                 "        主働崩壊角を0.0として計算を続行しますか？");
      return 0.0;
    }
    const double a = phi + delta + psi - beta;
    // With phi 30 degrees and the rest 0, r is 1 and a is 30 degrees, so the bracket is 1.1547 -
    // 0.5774 = 0.5774 and the angle is 60 degrees.
    return beta + std::atan(1.0 / (std::sqrt(r) / std::cos(a) - std::tan(a)));
  }
  if (r < 0) {
    ask_or_end("砂質土受働崩壊角計算式の√内が負の値になりました．\n\n"
               "        受働崩壊角を0.0として計算を続行しますか？");
    return 0.0;
  }
  const double b = phi - delta - psi + beta;
  // The tangent is added here because b is the active a with phi reversed and the whole sign
  // turned. The same 30 degree soil gives 1.1547 + 0.5774 = 1.7321, hence 30 degrees.
  return beta + std::atan(1.0 / (std::sqrt(r) / std::cos(b) + std::tan(b)));
}

double active_pressure_coefficient(Rounding rounding, double beta, double phi, double delta, double psi, double theta) {
  double r = std::sin(phi + delta) * std::sin(phi - beta - theta) /
             (std::cos(psi - beta) * std::cos(delta + psi + theta));
  if (r < 0) {
    ask_or_end("主働土圧係数計算式の√内が負の値になりました．\n\n      0.0として計算を続行しますか？");
    // Zero turns the squared root term into 1, so the rest of the fraction stands alone; a
    // negative r would make std::sqrt return NaN.
    r = 0;
  }
  const double ka = square(std::cos(phi - psi - theta)) /
                    (std::cos(delta + psi + theta) * square(std::cos(psi)) * std::cos(theta) *
                     square(1 + std::sqrt(r)));
  // The cosine takes the horizontal part before rounding, so the 4 decimals belong to the
  // horizontal coefficient.
  return rounding.round_to_decimals(ka * std::cos(delta + psi), 4);
}

namespace {

// R of the passive coefficient's denominator (1 - sqrt(R))^2.
double passive_coefficient_root(double beta, double phi, double delta, double psi, double theta) {
  return std::sin(phi - delta) * std::sin(phi + beta - theta) / (std::cos(psi - beta) * std::cos(delta + psi - theta));
}

}  // namespace

bool passive_coefficient_bounded(double beta, double phi, double delta, double psi, double theta) {
  // A negative R passes this test too; passive_pressure_coefficient() is where that case raises
  // its question.
  return passive_coefficient_root(beta, phi, delta, psi, theta) < 1.0;
}

double passive_pressure_coefficient(Rounding rounding, double beta, double phi, double delta, double psi,
                                    double theta) {
  double r = passive_coefficient_root(beta, phi, delta, psi, theta);
  if (r < 0) {
    ask_or_end("受働土圧係数計算式の√内が負の値になりました．\n\n      0.0として計算を続行しますか？");
    r = 0;
  }
  // With phi 30 degrees and the rest 0, R is 0.25 and the result is 0.75 / 0.5^2 = 3. R at or
  // above 1 is not tested here, so callers need passive_coefficient_bounded() to recognise it.
  const double kp = square(std::cos(phi + psi - theta)) /
                    (std::cos(delta + psi - theta) * square(std::cos(psi)) * std::cos(theta) *
                     square(1 - std::sqrt(r)));
  return rounding.round_to_decimals(kp * std::cos(delta + psi), 4);
}

double sand_pressure_intensity(Rounding rounding, double k, double overburden, double surcharge, double /*delta*/,
                               double psi, double beta) {
  return rounding.round_to_decimals(k * (overburden + surcharge * std::cos(psi) / std::cos(psi - beta)), 3);
}

double clay_seismic_collapse_angle(int show_notice_box, double level, double overburden,
                                   double surcharge, double cohesion, double theta,
                                   ClayAngleForm form, int formula_switch,
                                   double default_angle_deg) {
  // This precedes the cohesion test so that the given angle also holds for a layer without
  // cohesion.
  if (form == ClayAngleForm::Standard && formula_switch == 3) return default_angle_deg * kPi / 180.0;
  if (cohesion < kNoCohesion) return -1.0;

  double r = 0;
  double angle = 0;
  if (form == ClayAngleForm::Standard) {
    // For tan(theta) 0.2, overburden 40, surcharge 10 and cohesion 30, r is 1 - 0.2 * 60 / 60 =
    // 0.8 and the angle is about 41.8 degrees.
    r = 1.0 - std::tan(theta) * (overburden + 2.0 * surcharge) / (2.0 * cohesion);
    if (r >= 0) angle = std::atan(std::sqrt(r));
  } else {
    const double x = std::sin(theta) + 2.0 * cohesion * std::cos(theta) / (overburden + surcharge);
    r = square(x) - square(std::sin(theta));
    // With theta 0 the arctangent is 0 and the angle is 45 degrees. std::atan2 also copes with a
    // root of 0, where a plain quotient would divide by zero.
    if (r >= 0) angle = (kPi / 2.0 - std::atan2(std::sin(theta), std::sqrt(r))) / 2.0;
  }
  if (r >= 0) return angle;
  if (show_notice_box == 1) show_negative_clay_root(form, level);
  // The negative root itself is the failure signal, so callers test the sign rather than compare
  // with -1. A root of exactly 0 is not a failure here, yet its standard-form angle of 0 is too
  // small for the seismic formula in clay_pressure_intensity().
  return r;
}

double clay_okabe_angle_or_default(int show_notice_box, double level, double overburden, double surcharge,
                                   double cohesion, double theta, double default_angle_deg) {
  // The -1 is a filler: the formula switch is read only for the standard form.
  const double angle = clay_seismic_collapse_angle(show_notice_box, level, overburden, surcharge, cohesion, theta,
                                                   ClayAngleForm::Okabe, -1, default_angle_deg);
  return angle >= 0 ? angle : default_angle_deg * kPi / 180.0;
}

bool clay_point_takes_ordinary_formula(double depth, LayerPoint point, int seismic_method) {
  // Methods 1 and 4 interpolate toward the band end in blend_pressure_near_level(), so the bottom
  // value must already be the ordinary one that holds there. The tolerance leaves out a bottom
  // lying on the reference level.
  const bool band_bottom =
      point == LayerPoint::Bottom && depth > kLevelTolerance && (seismic_method == 1 || seismic_method == 4);
  return depth >= kBandDepth || band_bottom;
}

double clay_pressure_intensity(Rounding rounding, int seismic_switch, double depth, double overburden, double surcharge,
                               double cohesion, double collapse_angle, double theta, LayerPoint point,
                               const ClayPressureSwitches& switches, double cohesion_factor, double& formula_value,
                               double& lower_bound) {
  const double load = overburden + surcharge;
  lower_bound = switches.consolidation_coefficient * load;
  double result = 0;

  if (seismic_switch == 0) {
    formula_value = load - 2.0 * cohesion;
    result = choose_candidate(switches.ordinary_method, formula_value, lower_bound);
  } else {
    if (clay_point_takes_ordinary_formula(depth, point, switches.seismic_method)) {
      formula_value = load - 2.0 * cohesion;
    } else {
      // Checked only in this branch, so points on the ordinary formula may carry an angle of 0.
      // Negative failure values from clay_seismic_collapse_angle() are caught here too, before the
      // division by the sine.
      if (collapse_angle < kLevelTolerance) {
        platform::fatal_error(
            "地震時粘性土の崩壊角が0.0のため土圧が計算できません.\n\n"
            "崩壊角既定値が0.0の可能性があります.");
      }
      // At 45 degrees with theta 0 and factor 1 this reduces to load - 2c, the ordinary formula.
      // The cohesion factor acts on this formula alone.
      formula_value = load * std::sin(collapse_angle + theta) /
                          (std::cos(theta) * std::sin(collapse_angle)) -
                      cohesion_factor * cohesion /
                          (std::cos(collapse_angle) * std::sin(collapse_angle));
    }
    result = choose_candidate(seismic_choice(switches.seismic_formula), formula_value, lower_bound);
  }
  // Rounding follows the choice, so the candidates are compared at full precision.
  formula_value = rounding.round_to_decimals(formula_value, 3);
  lower_bound = rounding.round_to_decimals(lower_bound, 3);
  return rounding.round_to_decimals(result, 3);
}

void blend_pressure_near_level(Rounding rounding, int seismic_switch, double top_level, double thickness,
                               double& pressure_top, double& pressure_bottom, double reference_pressure,
                               double datum_level, int seismic_method, int upper_comparison, int lower_comparison) {
  if (seismic_switch == 0) return;
  const double bottom_level = top_level - thickness;
  const double band_end = datum_level - kBandDepth;
  // Levels grow upward. With the datum at -10, a layer from -6 down to -10 ends on it and stays
  // unchanged.
  if (bottom_level > datum_level - kLevelTolerance) return;

  const bool bottom_at_band_end = std::fabs(bottom_level - band_end) < kLevelTolerance;
  // A layer ending below the band gets no interpolation, even if its top lies inside; only the
  // lower comparison can lift its bottom.
  if (!(bottom_level >= band_end || bottom_at_band_end)) {
    if (lower_comparison == 1 && pressure_bottom < pressure_top) pressure_bottom = pressure_top;
    return;
  }

  const auto raise_to_reference = [&](double& pressure) {
    if (pressure < reference_pressure) pressure = reference_pressure;
  };
  switch (seismic_method) {
    case 1:
      // The incoming bottom pressure belongs to the band end, not to the layer bottom. With the
      // band end at -20, a 4 m layer from -10 with pressures 20 and 70 gets 20 + 50 * 4 / 10 = 40.
      pressure_bottom = rounding.round_to_decimals(
          pressure_top + (pressure_bottom - pressure_top) * thickness / (top_level - band_end), 3);
      if (upper_comparison == 1 && pressure_bottom < pressure_top) pressure_bottom = pressure_top;
      break;
    case 2:
      if (bottom_at_band_end && upper_comparison == 1 && pressure_bottom < pressure_top) {
        pressure_bottom = pressure_top;
      }
      break;
    case 3:
      if (upper_comparison == 1) {
        raise_to_reference(pressure_top);
        raise_to_reference(pressure_bottom);
      }
      break;
    case 4: {
      // Here the incoming pressures belong to the datum and the band end. For 20 and 70, a layer
      // from -12 to -16 under datum -10 gets 30 and 50. Both results are formed before either is
      // stored, since the second still needs the incoming top pressure.
      const double rise = pressure_bottom - pressure_top;
      const double at_top = rounding.round_to_decimals(pressure_top + rise * (datum_level - top_level) / kBandDepth, 3);
      const double at_bottom =
          rounding.round_to_decimals(pressure_top + rise * (datum_level - bottom_level) / kBandDepth, 3);
      pressure_top = at_top;
      pressure_bottom = at_bottom;
      // The comparison comes after interpolation; raising the inputs first would change the slope.
      if (upper_comparison == 1) {
        raise_to_reference(pressure_top);
        raise_to_reference(pressure_bottom);
      }
      break;
    }
    default:
      break;
  }
}

double clay_passive_pressure(Rounding rounding, double overburden, double surcharge, double cohesion) {
  // Cohesion adds to the passive side where the active formula subtracts it: 18 + 10 + 2 * 20 =
  // 68.
  return rounding.round_to_decimals(overburden + surcharge + 2.0 * cohesion, 3);
}

}  // namespace engine
