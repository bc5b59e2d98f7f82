/*
 * Computes the residual water pressure for the active rows and the table of dynamic water pressure
 * points for the seismic case. The formulas themselves do not round; the two functions working on
 * EpressState round their results to 3 decimals when storing them.
 */
#include "engines/epress/water_pressures.h"

#include <algorithm>
#include <cmath>

#include "engines/common/rounding.h"

namespace epress {

namespace {

double r3(engine::Rounding rounding, double value) { return rounding.round_to_decimals(value, 3); }

}  // namespace

double residual_water_at(double level, double full, double rwl, double lwl) {
  // Testing this first also protects the division: a level below `rwl` and above `lwl` can exist
  // only if `rwl` is the higher of the two.
  if (level >= rwl) return 0.0;
  if (level > lwl) return full * (rwl - level) / (rwl - lwl);
  return full;
}

double residual_water_pressure(EpressState& state) {
  const engine::Rounding rounding = state.rounding();
  const formats::CalDatSettings& s = state.settings;
  const double rwp = r3(rounding, (s.rwl - s.lwl) * s.water_unit_weight);
  const int first = state.rows.land_rwl;
  // Without a row for the residual water level the strength rows stay as they were and just the
  // pressure is returned.
  if (first < 0) return rwp;
  for (int i = first; i + 1 < state.active_row_count; ++i) {
    const double top = state.active_rows[i].top_level;
    const double bottom = state.active_rows[i + 1].top_level;
    double* water = state.active_strengths[i].residual_water_pressure;
    water[0] = r3(rounding, residual_water_at(top, rwp, s.rwl, s.lwl));
    water[1] = r3(rounding, residual_water_at(bottom, rwp, s.rwl, s.lwl));
  }
  return rwp;
}

double dynamic_water_pressure(double kh, double water_unit_weight, double water_depth,
                              double depth) {
  return 0.875 * kh * water_unit_weight * std::sqrt(water_depth * depth);
}

void dynamic_water_points(const EpressState& state, double superstructure_top,
                          dynamic_water_table& table) {
  const engine::Rounding rounding = state.rounding();
  const formats::CalDatSettings& s = state.settings;
  table.count = 0;
  // On this return only the count has been reset; the other table fields keep their former
  // contents.
  if (state.case_number != kSeismicCase || s.dynamic_water_switch != 1 || s.lwl <= state.dsb) {
    return;
  }
  const double water_depth = s.lwl - state.dsb;
  const double top_height = superstructure_top - state.dsb;
  const bool water_below_top = water_depth < top_height;
  const double span = water_below_top ? water_depth : top_height;
  double depth = water_below_top ? 0.0 : water_depth - top_height;
  table.zone_top = water_below_top ? s.lwl : superstructure_top;
  table.water_depth = water_depth;

  // Whole steps, one more for a remainder above 0.001, and one for the starting point: 5.5 m gives
  // 5 + 1 + 1 = 7 points, while 5.0005 m gives 6. A zone without height gets none.
  int points = static_cast<int>(span / kDynamicWaterStep);
  if (span - points * kDynamicWaterStep > 0.001) ++points;
  if (points > 0) ++points;
  for (int k = 0; k < points; ++k) {
    ensure_room(table.count, kMaxDynamicWaterPoints,
                "(ERROR)-動水圧の計算点数が上限を超えました.");
    table.depth[k] = depth;
    table.pressure[k] = r3(rounding, dynamic_water_pressure(s.design_kh, s.water_unit_weight, water_depth, depth));
    ++table.count;
    // The last step is shortened to end at the sea bottom, as from 5 to 5.5.
    depth = std::min(depth + kDynamicWaterStep, water_depth);
  }
}

}  // namespace epress
