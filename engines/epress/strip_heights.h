#pragma once
// The centroid of a load triangle, shared by the earth-pressure engine and the
// earth-pressure report.

#include "engines/common/rounding.h"

namespace epress {

// x_mean = (x1 + x2 + x3) / 3 and y_mean = (y1 + y2 + y3) / 3, each rounded to 3
// decimals by the run's rounding rule.
void strip_acting_heights(engine::Rounding rounding, const double (&x)[3], const double (&y)[3], double& x_mean,
                          double& y_mean);

}  // namespace epress
