#include "reports/listing/derived_values.h"

#include "engines/common/rounding.h"

namespace listing {

namespace {

constexpr int kResidualTwoThirds = 0;
constexpr int kResidualWhole = 1;
constexpr int kLevelDecimals = 2;
constexpr int kAllowanceDecimals = 2;
constexpr int kRoundToDigits = 0;  // kh_rounding: plain rounding to the last digit
constexpr int kPort = 0;
constexpr int kPortStandard = 0;
constexpr int kKhGiven = 0;
constexpr double kNoUnitWeight = 0.001;

}  // namespace

double residual_water_level(const design_conditions& dc) {
  if (dc.residual_water_rule == kResidualTwoThirds) {
    return engine::round_to_decimals(dc.lwl + (dc.hwl - dc.lwl) * (2.0 / 3.0), kLevelDecimals);
  }
  if (dc.residual_water_rule == kResidualWhole) return dc.lwl + (dc.hwl - dc.lwl);
  return dc.residual_water_level;
}

SeismicCoefficient design_seismic_coefficient(const design_conditions& dc) {
  SeismicCoefficient coefficient;
  coefficient.k = dc.kh_regional * dc.kh_ground_factor * dc.kh_importance_factor;
  coefficient.r = dc.kh_rounding == kRoundToDigits
                      ? engine::round_to_decimals(coefficient.k, dc.kh_digits)
                      : engine::round_to_decimals(2.0 * coefficient.k, dc.kh_digits - 1) * 0.5;
  return coefficient;
}

bool kh_from_factors(const design_conditions& dc) {
  return dc.cal_mode == kPort && dc.design_standard == kPortStandard && dc.kh_method != kKhGiven;
}

bool soil_row_listed(const app::SoilLayerRow& row) {
  return row.unit_weight[0] >= kNoUnitWeight && row.unit_weight[1] >= kNoUnitWeight;
}

bool soil_row_drawn(const app::SoilLayerRow& row) {
  return row.unit_weight[0] >= kNoUnitWeight || row.unit_weight[1] >= kNoUnitWeight;
}

int soil_rows_in_use(const std::array<app::SoilLayerRow, 16>& rows, bool (*in_use)(const app::SoilLayerRow&)) {
  int count = 0;
  while (count < app::kSoilRowsStored && in_use(rows[count])) ++count;
  return count;
}

double sea_side_years(const design_conditions& dc) {
  if (dc.cathodic_protection == 0) return dc.wall_service_life;
  return (1.0 - dc.cathodic_rate) * dc.cathodic_years + (dc.wall_service_life - dc.cathodic_years);
}

double corrosion_allowance(double rate, double years) {
  return engine::round_to_decimals(rate * years, kAllowanceDecimals);
}

double both_faces_allowance(double rate, double years) {
  return engine::round_to_decimals(2.0 * rate * years, kAllowanceDecimals);
}

double both_faces_allowance(double one_face) {
  return engine::round_to_decimals(2.0 * one_face, kAllowanceDecimals);
}

}  // namespace listing
