/*
 * Computes numbers that hang on a method switch, a rounding rule or the limits of a list. The
 * functions share no state and leave the project unchanged; design_seismic_coefficient takes its
 * decimals from kh_decimals, and table_rows takes its limit from list_length.
 */
#include "app/run/engine_values.h"

#include <algorithm>

#include "formats/design_modes.h"
#include "formats/rounding.h"

namespace run {

double residual_water_level(const app::ProjectData& project) {
  const auto& basic = project.basic_conditions;
  const double high = basic.design_water_level[0];
  const double low = basic.design_water_level[1];
  switch (basic.residual_water_method) {
    case 0: {
      // Levels 2.0 and 0.1 give 2/3 * 1.9 + 0.1 = 1.3667 before the rounding.
      const double two_thirds = 2.0 / 3.0;
      return formats::Rounding::of_main_program(basic.rounding_rule)
          .round_to_decimals(two_thirds * (high - low) + low, 2);
    }
    case 1:
      // Going through the difference can leave the last bits unlike those of high, so shortening
      // this to high could change the result.
      return (high - low) + low;
    case 2:
      return basic.design_water_level[2];
    default:
      return 0.0;
  }
}

SeismicPressureSwitches seismic_pressure_switches(const app::ProjectData& project) {
  const auto& seismic = project.seismic_conditions;
  SeismicPressureSwitches s;
  // A list position of 0 becomes code 1; the four fields without + 1 below are passed on as
  // stored.
  s.rwl_handling = seismic.kh_at_rwl + 1;
  s.lwl_handling = seismic.kh_at_lwl + 1;
  s.clay_formula = seismic.clay_seismic_formula + 1;
  s.clay_method = seismic.clay_seismic_method + 1;
  s.negative_root_method = seismic.negative_root_method;
  s.passive_angle_method = seismic.okabe_passive_angle;
  s.clay_comparison_upper = seismic.clay_compare_upper;
  s.clay_comparison_lower = seismic.clay_compare_deep;
  return s;
}

int design_standard_code(const app::ProjectData& project) {
  return formats::standard_code(project.basic_conditions.design_standard);
}

int kh_decimals(const app::ProjectData& project) {
  // Any stored value other than 3 counts as 2, so callers get one of these two.
  return project.seismic_conditions.kh_digits == 3 ? 3 : 2;
}

double design_seismic_coefficient(const app::ProjectData& project) {
  const auto& seismic = project.seismic_conditions;
  // A coefficient entered by hand is returned as it is, without rounding.
  if (seismic.seismic_kh_method != 1) return seismic.design_kh;
  const double k =
      seismic.regional_kh_factors[0] * seismic.regional_kh_factors[1] * seismic.regional_kh_factors[2];
  const int digits = kh_decimals(project);
  const auto rounding = formats::Rounding::of_main_program(project.basic_conditions.rounding_rule);
  // Any other kh_rounding doubles k, rounds to one decimal fewer and halves: with 2 digits and
  // rounding to nearest, 0.17 goes 0.34, 0.3, 0.15.
  if (seismic.kh_rounding == 0) return rounding.round_to_decimals(k, digits);
  // Half units of the last decimal: the last digit ends in 0 or 5.
  return rounding.round_to_decimals(k + k, digits - 1) * 0.5;
}

double effective_unit_weight(std::int16_t cal_mode, const app::SoilLayerRow& row) {
  return cal_mode == formats::kPortMode ? row.unit_weight[1] - 10.0 : row.unit_weight[0] - 9.0;
}

std::vector<int> used_soil_rows(const std::array<app::SoilLayerRow, 16>& layers) {
  std::vector<int> rows;
  // The result holds row indices, not a count, because unused rows may lie between used ones.
  for (int r = 0; r < app::kSoilRowsStored; ++r) {
    if (app::soil_row_used(layers[static_cast<std::size_t>(r)])) rows.push_back(r);
  }
  return rows;
}

std::size_t list_length(std::int64_t count, std::size_t capacity) {
  // Must come before the cast: -1 as an unsigned size would be huge, and the minimum would then be
  // the full capacity.
  if (count <= 0) return 0;
  return std::min(static_cast<std::size_t>(count), capacity);
}

std::size_t table_rows(const app::ArbitraryPressureTable& table) {
  return list_length(table.row_count, table.levels.size());
}

}  // namespace run
