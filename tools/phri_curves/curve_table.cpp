#include "tools/phri_curves/curve_table.h"

#include <cmath>

namespace phri_curves {

namespace {

// EIr = EI/10^4 and KBr = KB/1000 make Ts a hundred times T·EI/(h^a·KB²).
constexpr double kLogTsUnitShift = 2.0;
// The displacement and slope columns carry the same unit shift twice over
// (EIr² in their divisor): 10^4.
constexpr double kLogDisplacementUnitShift = 4.0;

}  // namespace

int ts_height_exponent(Ground ground) { return 5 + 2 * depth_exponent(ground); }

CurveRow curve_row(Ground ground, double log_ts) {
  // Ts without the unit shift is (L/h)^a.
  const double h = std::pow(10.0, -(log_ts - kLogTsUnitShift) / ts_height_exponent(ground));
  const PileResponse r = solve_nondimensional(ground, h);
  const double log_h = std::log10(h);
  const double displacement_base = log_ts - kLogDisplacementUnitShift - 3 * log_h;
  CurveRow row;
  row.column[0] = log_ts;
  row.column[1] = displacement_base + std::log10(r.head_displacement);
  row.column[2] = log_ts + std::log10(r.max_moment) - log_h;
  row.column[3] = std::log10(r.first_zero_depth) - log_h;
  row.column[4] = displacement_base + std::log10(r.ground_displacement);
  row.column[5] = std::log10(r.deflection_zero_depth) - log_h;
  row.column[6] = log_ts - kLogDisplacementUnitShift - 2 * log_h + std::log10(r.head_slope);
  return row;
}

std::size_t curve_table_size() {
  return static_cast<std::size_t>(std::lround((kTopLogTs - kBottomLogTs) / kLogTsStep)) + 1;
}

std::vector<CurveRow> curve_table(Ground ground) {
  std::vector<CurveRow> rows;
  for (std::size_t i = 0; i < curve_table_size(); ++i)
    rows.push_back(curve_row(ground, kTopLogTs - static_cast<double>(i) * kLogTsStep));
  return rows;
}

formats::CurveGround curve_ground(Ground ground) {
  return ground == Ground::C ? formats::CurveGround::CType : formats::CurveGround::SType;
}

}  // namespace phri_curves
