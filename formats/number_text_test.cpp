/*
 * Runs fixed_decimals over one table of values: ties, signs lost in rounding, magnitudes beyond
 * fifteen digits and values that are not finite.
 */
#include "formats/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

TEST(FixedDecimals, RoundsOnFifteenSignificantDigitsAndSpellsWhatIsNotANumber) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // 1e20 with one decimal needs 22 digits: the 15 significant ones and 7 appended zeros.
  const FixedCase cases[] = {
      {1.005, 2, "1.01"},    {0.125, 2, "0.13"},          {-0.004, 2, "0.00"},
      {-2.5, 0, "-3"},       {123456.0, 3, "123456.000"}, {1e20, 1, "100000000000000000000.0"},
      {kInfinity, 2, "inf"}, {-kInfinity, 2, "-inf"},     {std::nan(""), 3, "nan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formats::fixed_decimals(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
  }
}

}  // namespace
