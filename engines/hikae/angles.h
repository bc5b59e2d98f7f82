#pragma once
// Degrees, as the input and the result files give angles, and radians, as
// the trigonometry takes them.

#include "engines/common/rounding.h"

namespace hikae {

inline double radians(double degrees) { return degrees * engine::kPi / 180.0; }
inline double degrees(double radians) { return radians * 180.0 / engine::kPi; }

}  // namespace hikae
