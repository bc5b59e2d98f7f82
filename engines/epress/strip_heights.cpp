/*
 * Averages the corners as given and rounds only the quotient, so no rounding error of single
 * corners enters the centroid.
 */
#include "engines/epress/strip_heights.h"

#include "engines/common/rounding.h"

namespace epress {

void strip_acting_heights(engine::Rounding rounding, const double (&x)[3], const double (&y)[3], double& x_mean,
                          double& y_mean) {
  x_mean = rounding.round_to_decimals((x[0] + x[1] + x[2]) / 3.0, 3);
  y_mean = rounding.round_to_decimals((y[0] + y[1] + y[2]) / 3.0, 3);
}

}  // namespace epress
