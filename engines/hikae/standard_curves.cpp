/*
 * Evaluates the two curve formulas and rounds the result, not the steps before it, to three
 * decimals.
 */
#include "engines/hikae/standard_curves.h"

#include "engines/common/rounding.h"

namespace hikae {

double phri_log_term(engine::Rounding rounding, double x, double y, double z) {
  return rounding.round_to_decimals(x - y + 2 * z, 3);
}

// dx must not be zero.
double phri_interpolate(engine::Rounding rounding, double y_lower, double x, double x_lower, double dy, double dx) {
  return rounding.round_to_decimals((x - x_lower) * dy / dx + y_lower, 3);
}

}  // namespace hikae
