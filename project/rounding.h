#pragma once
// The main program's rounding to a number of decimals by the rounding rule of
// the design data (JIS Z 8401 rule A or rule B).

#include <cstdint>

namespace app {

// 0 selects rule A (a half goes to the even neighbour), any other value rule
// B (a half rounds away from zero). Mirrors rounding_rule of the project that
// was read or committed last.
extern std::int16_t rounding_switch;

// `value` rounded to `digits` decimals (a whole number) by the rule that
// rounding_switch selects.
double RoundToDecimals(double value, double digits);

// The same by an explicit rule switch.
double RoundToDecimals(double value, double digits, std::int16_t rule_switch);

// ln x / ln 10, for x > 0.
double Log10(double x);

}  // namespace app
