/*
 * Works out the figures the listings print from the project's records, holding no state, so calls
 * may come in any order. Callers pass a rounding rule, usually from rounding_of, into the seismic
 * coefficient and the corrosion allowances, while the residual water level fetches its own. For
 * port corrosion, sea_side_years supplies the years that corrosion_allowance multiplies by a rate.
 */
#include "reports/listing/derived_values.h"

#include "engines/common/corrosion.h"
#include "formats/design_modes.h"

namespace listing {

namespace {

constexpr int kResidualTwoThirds = 0;
constexpr int kResidualWhole = 1;
constexpr int kLevelDecimals = 2;
constexpr int kAllowanceDecimals = 2;
constexpr int kRoundToDigits = 0;  // kh_rounding: plain rounding to the last digit
using formats::kPortMode;
using formats::kPortStandard;
constexpr int kKhGiven = 0;
// Smallest unit weight that counts as given; the row tests use >=, so 0.001 itself passes.
constexpr double kNoUnitWeight = 0.001;

}  // namespace

engine::Rounding rounding_of(const app::BasicConditions& basic) {
  return engine::Rounding::from_switch(basic.rounding_rule);
}

double residual_water_level(const app::BasicConditions& basic) {
  const double high = basic.design_water_level[0];
  const double low = basic.design_water_level[1];
  if (basic.residual_water_method == kResidualTwoThirds) {
    // The rounding applies to the finished level, not to the difference: 1.60 and -0.40 give
    // 0.933..., hence 0.93.
    return rounding_of(basic).round_to_decimals(low + (high - low) * (2.0 / 3.0), kLevelDecimals);
  }
  if (basic.residual_water_method == kResidualWhole) return low + (high - low);
  return basic.design_water_level[2];
}

SeismicCoefficient design_seismic_coefficient(engine::Rounding rounding, const app::SeismicConditions& seismic) {
  SeismicCoefficient coefficient;
  const app::Doubles<4>& factors = seismic.regional_kh_factors;
  coefficient.k = factors[0] * factors[1] * factors[2];
  // Half steps come from rounding 2k to one decimal fewer and halving: with 2 digits, k = 0.138
  // gives 0.276, 0.3, then 0.15.
  coefficient.r = seismic.kh_rounding == kRoundToDigits
                      ? rounding.round_to_decimals(coefficient.k, seismic.kh_digits)
                      : rounding.round_to_decimals(2.0 * coefficient.k, seismic.kh_digits - 1) * 0.5;
  return coefficient;
}

bool kh_from_factors(const app::ProjectData& project) {
  return project.cal_mode == kPortMode && project.basic_conditions.design_standard == kPortStandard &&
         project.seismic_conditions.seismic_kh_method != kKhGiven;
}

bool soil_row_listed(const app::SoilLayerRow& row) {
  return row.unit_weight[0] >= kNoUnitWeight && row.unit_weight[1] >= kNoUnitWeight;
}

bool soil_row_drawn(const app::SoilLayerRow& row) {
  return row.unit_weight[0] >= kNoUnitWeight || row.unit_weight[1] >= kNoUnitWeight;
}

// The bound is tested before the row is read, and a complete row after a gap is not counted.
int soil_rows_in_use(const std::array<app::SoilLayerRow, 16>& rows, bool (*in_use)(const app::SoilLayerRow&)) {
  int count = 0;
  while (count < app::kSoilRowsStored && in_use(rows[count])) ++count;
  return count;
}

double sea_side_years(const app::Corrosion& corrosion) {
  const int life = corrosion.front_service_life;
  if (corrosion.cathodic_protection == 0) return life;
  const int protected_years = corrosion.cathodic_protection_years;
  // The rate is a fraction: 50 years with 20 protected at 0.9 give 2 + 30 = 32.
  return (1.0 - corrosion.cathodic_protection_rate) * protected_years + (life - protected_years);
}

double corrosion_allowance(engine::Rounding rounding, double rate, double years) {
  return rounding.round_to_decimals(rate * years, kAllowanceDecimals);
}

double both_faces_allowance(engine::Rounding rounding, double rate, double years) {
  // Doubling comes before rounding: 0.033 over 15 years gives 0.99, whereas rounding one face
  // first would give 1.00.
  return rounding.round_to_decimals(2.0 * rate * years, kAllowanceDecimals);
}

double both_faces_allowance(engine::Rounding rounding, double one_face) {
  return rounding.round_to_decimals(2.0 * one_face, kAllowanceDecimals);
}

std::array<double, 3> steel_allowable_defaults(int designation, int material) {
  // The input files carry the kind and the grade as codes counted from 1.
  return engine::default_steel_allowable_stresses(designation + 1, material + 1);
}

double young_modulus_used(double given, bool concrete) {
  double mantissa = given;
  int exponent = 0;
  double modulus = 0;
  // The engine works on a local copy of the given value; the exponent and modulus are dropped.
  engine::young_modulus(concrete, mantissa, exponent, modulus);
  return mantissa;
}

}  // namespace listing
