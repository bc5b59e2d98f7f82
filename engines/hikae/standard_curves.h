#pragma once
// The terms by which the port-research-institute method reads its standard
// curves (formats/standard_curves.h): the logarithmic scale terms and the
// interpolation between the two rows that bracket log Ts.

#include "engines/common/rounding.h"

namespace hikae {

// round(x - y + 2z, 3): the logarithmic scale terms of the curves.
double phri_log_term(engine::Rounding rounding, double x, double y, double z);

// round((x - xB)·(yA - yB)/(xA - xB) + yB, 3).
double phri_interpolate(engine::Rounding rounding, double y_lower, double x, double x_lower, double dy, double dx);

}  // namespace hikae
