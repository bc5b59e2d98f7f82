/*
 * Checks the texts that numbers are shown in and the whole numbers they are rounded to. Two tests
 * run tables of value, pattern and expected text through the formatting functions, and a failing
 * row prints its value and pattern.
 */
#include "app/ui/format.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

TEST(FormatNumber, WritesEveryPatternHalvesAwayFromZero) {
  // 2.675 shows why the decimal form counts: its nearest double lies just below 2.675, so rounding
  // the binary value would give 2.67.
  const FormatCase cases[] = {
      {0.125, "###0.00", "0.13"},    {2.5, "###0", "3"},           {-2.5, "###0", "-3"},
      {1.5, "###0.00", "1.50"},      {12345.0, "###0.0", "12345.0"}, {0.2, "###0.000", "0.200"},
      {1.005, "###0.00", "1.01"},    {-0.125, "0.00", "-0.13"},    {3.0, "0.0", "3.0"},
      {123.45, "#####0.0", "123.5"}, {0.00049, "###0.000", "0.000"}, {-0.001, "###0.00", "0.00"},
      {9.9999, "###0.000", "10.000"}, {1e20, "###0", "100000000000000000000"}, {0.0, "###0.0000", "0.0000"},
      {2.675, "#0.00", "2.68"},      {7.0, "#0", "7"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format_number(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
  }
}

TEST(FormatNumber, RecognisesNumberPatternsOnly) {
  EXPECT_EQ(pattern_decimals("###0"), 0);
  EXPECT_EQ(pattern_decimals("#####0.0"), 1);
  EXPECT_EQ(pattern_decimals("0.00"), 2);
  EXPECT_EQ(pattern_decimals("###0.0000"), 4);
  EXPECT_FALSE(pattern_decimals(""));
  EXPECT_FALSE(pattern_decimals("abc"));
  EXPECT_FALSE(pattern_decimals("###"));
}

// A held value the pattern does not show whole is shown with the fewest
// decimals that read back as it; one too small for twelve decimals by its
// exact text, never as a 0 it is not.
TEST(HeldNumberText, ShowsTheValueAsHeld) {
  // Reading back allows 1e-14 for values up to 1. So 0.1 + 0.2 passes as "0.3", while 1e-13
  // written with twelve decimals reads as 0, misses by 1e-13 and falls through to the exact text.
  const FormatCase cases[] = {
      {1000.0, "#0.0", "1000.0"},
      {30.25, "#0.0", "30.25"},
      {2.4, "#0", "2.4"},
      {0.1 + 0.2, "#0.0", "0.3"},
      {1e-12, "#0", "0.000000000001"},
      {1e-13, "#0", "0.0000000000001"},
      {-2.5e-14, "#0.000", "-0.000000000000025"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(held_number_text(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
  }
}

TEST(CInt, RoundsHalfToEvenAndClampsTo16Bits) {
  EXPECT_EQ(cint(2.5), 2);
  EXPECT_EQ(cint(3.5), 4);
  EXPECT_EQ(cint(-2.5), -2);
  EXPECT_EQ(cint(2.6), 3);
  EXPECT_EQ(cint(40000.0), 32767);
  EXPECT_EQ(cint(-40000.0), -32768);
  // The clamp must come before the cast, since converting a double outside the 16-bit range is
  // undefined.
  EXPECT_EQ(cint(val("1e300")), 32767);
}


}  // namespace
}  // namespace ui
