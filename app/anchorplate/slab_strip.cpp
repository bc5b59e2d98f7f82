/*
 * Geometry and cracked-section formulas for a one-metre strip of the plate. The strip's dimensions
 * feed the moment and shear, and a bar's area and perimeter feed the section ratios and stresses.
 * Lengths come in m, cm and mm, so the factors of 10 and 100 in the formulas are unit changes.
 */
#include "app/anchorplate/slab_strip.h"

#include <algorithm>
#include <cmath>

namespace anchorplate {

// Both ends are included. A negative index gives the whole table, and one past the end is cut to
// the last bar.
BarRange bar_range(int bar_index) {
  if (bar_index < 0) return {0, kBarCount - 1};
  const int bar = std::min(bar_index, kBarCount - 1);
  return {bar, bar};
}

StripDimensions strip_dimensions(double BanAtsu, double Kaburi, double Tenba, double Katan) {
  return {2.0 * BanAtsu, BanAtsu * 100.0 - Kaburi, Tenba - Katan};
}

BarLayer bar_layer(const DeformedBar& bar, double Pit, Rounding round) {
  // The strip holds kStripWidth / Pit bars, 4 at a pitch of 250 mm, so Pit must not be zero.
  const double area = kPi * bar.diameter * bar.diameter / 4.0 * kStripWidth / Pit / 100.0;
  const double perimeters = bar.perimeter * 10.0 * kStripWidth / Pit / 10.0;
  return {round.round_to_decimals(area, 2), round.round_to_decimals(perimeters, 1)};
}

CrackedSection cracked_section(double TAs, double d, double n, int p_decimals, Rounding round) {
  // For TAs 15.48, d 40 and n 15: p = 0.00387, np = 0.05805, k = 0.288 and j = 0.904. k is
  // computed from the rounded p, and j from the rounded k.
  const double p = round.round_to_decimals(TAs / 100.0 / d, p_decimals);
  const double np = n * p;
  const double k = round.round_to_decimals(std::sqrt(2.0 * np + np * np) - np, 3);
  return {p, k, round.round_to_decimals(1.0 - k / 3.0, 3)};
}

// Horizontal bars: a continuous beam over the ties, M = T L / 12 over the
// effective width. Vertical bars: a simple beam over the plate's height,
// M = T h / 8 per metre of tie spacing.
double strip_moment(int direction, double force, double tlen, const StripDimensions& strip) {
  if (direction == kHorizontalBars) return force * tlen / 12.0 / strip.Be;
  return force * strip.h / 8.0 / tlen;
}

double strip_shear(int direction, double force, double tlen, const StripDimensions& strip) {
  // Half the tie force goes to each side, spread over the effective width here and over the tie
  // spacing for vertical bars.
  if (direction == kHorizontalBars) return force / 2.0 / strip.Be;
  return force / 2.0 / tlen;
}

// M / (As j d) in N and mm: 62.5 kN m with 15.48 cm2, j 0.904 and d 40 cm gives 111.66 N/mm2 after
// rounding, which is left to the caller.
double bar_stress(double M, double TAs, double j, double d) { return M * 1e6 / TAs / 100.0 / j / d / 10.0; }

bool all_hold(const std::array<bool, 4>& checks) {
  return std::all_of(checks.begin(), checks.end(), [](bool holds) { return holds; });
}

}  // namespace anchorplate
