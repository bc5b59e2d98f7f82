#pragma once
// Rounding by the run's rule and the small numeric helpers the engines share.

#include "formats/rounding.h"

namespace engine {

// The rounding by the run's switch, pi and whole-number powers, which the
// main program shares.
using formats::int_power;
using formats::kPi;
using formats::Rounding;

// result = y1 + (x - x1)(y2 - y1)/(x2 - x1). A zero-length interval shows the
// error box, leaves result unchanged and the run goes on.
int interpolate_linear(double x1, double y1, double x2, double y2, double x, double& result);

// The level a run's depths are measured down from (the tie level in NEIRE and
// HIKAE), metres, and the conversions between depths and levels.
struct DepthDatum {
  double reference_level = 0;
  double level_of(double depth) const { return reference_level - depth; }
  double depth_of(double level) const { return reference_level - level; }
};

// (x2 - x1)(y4 - y3) - (y2 - y1)(x4 - x3).
double cross_product_2d(double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4);

// Intersection of the lines through P1P2 and P3P4. -1 when parallel (x, y
// = 0); else 0 within both segments, 1 outside the first only, 2 outside the
// second only, 3 outside both.
int intersect_segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double& x, double& y);

}  // namespace engine
