#pragma once
// The main program's rounding to a number of decimals by the rounding rule of
// the design data (JIS Z 8401 rule A or rule B).

#include <cstdint>

namespace app {

// `value` rounded to `digits` decimals (a whole number) by the rule that
// rule_switch selects: 0 rule A (a half goes to the even neighbour), any other
// value rule B (a half rounds away from zero).
double RoundToDecimals(double value, double digits, std::int16_t rule_switch);

// Rounding to decimals by a project's rounding rule (its rounding_rule).
struct Rounding {
  std::int16_t rule = 0;
  double operator()(double value, int decimals) const { return RoundToDecimals(value, decimals, rule); }
};

// ln x / ln 10, for x > 0.
double Log10(double x);

}  // namespace app
