#pragma once
// Numbers written with a fixed count of decimals, the way the main program's
// number patterns ("###0.00", "#0.000", "0.0", ...) write them: the input
// fields, the grids and the engine input files all spell numbers this way.

#include <string>

namespace formats {

// `value` with exactly `decimals` decimals (0 to 15): rounded half
// away from zero on the value's 15 significant decimal digits, so 1.005 gives
// "1.01" and 0.125 with 2 decimals "0.13"; at least one digit before the
// point, "." as the point whatever the locale, no digit grouping; a value
// that rounds to zero has no minus sign. A value that is not finite gives
// "inf", "-inf" or "nan", which no reader takes for a number.
std::string fixed_decimals(double value, int decimals);

}  // namespace formats
