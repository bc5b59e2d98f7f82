#pragma once
// The standard curves of the port-research-institute method: CGATA.MST
// (C-type ground) and SGATA.MST (S-type ground), comma-separated rows of seven
// values ordered by log Ts (column 1), largest first. A lookup finds the two
// rows that bracket a key; the method interpolates between them.

#include <string>

namespace hikae {

inline constexpr int kCurveColumns = 7;

// The two rows that bracket a key: the upper row has the larger log Ts.
struct curve_bracket {
  double upper[kCurveColumns] = {};
  double lower[kCurveColumns] = {};
};

// Ground type 1 is C-type ground, anything else S-type.
const char* standard_curve_file_name(int ground_type);

// Looks `key` up in the curve file of the ground type in the current folder.
// Returns 0 when two rows bracket the key (upper: the last row whose log Ts is
// at least the key; lower: the first row below it), 1 when the key lies above
// the first row or below the last one. A missing file is fatal.
int read_standard_curve(int ground_type, double key, curve_bracket& out);

// The same lookup in the file at `path`.
int read_standard_curve_file(const std::string& path, double key, curve_bracket& out);

// round(x - y + 2z, 3): the logarithmic scale terms of the curves.
double phri_log_term(double x, double y, double z);

// round((x - xB)·(yA - yB)/(xA - xB) + yB, 3).
double phri_interpolate(double y_lower, double x, double x_lower, double dy, double dx);

}  // namespace hikae
