#pragma once
// The longest length of a wall or a pile that the reports print whole.

#include <cmath>

namespace engine {

// The reports print a wall's required depth and length, and an anchor pile's
// lengths, with three decimals and three digits before the point: a wall of
// 1000.123 m ran up against its unit. A length prints whole while it prints
// as 999.999 or less.
inline constexpr double kLongestPrintedLength = 999.9995;  // m
inline constexpr const char* kLongestPrintedLengthText = "999.999";

inline bool length_prints_whole(double metres) { return std::fabs(metres) < kLongestPrintedLength; }

}  // namespace engine
