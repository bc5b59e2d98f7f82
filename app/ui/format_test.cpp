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

TEST(CInt, RoundsHalfToEvenAndClampsTo16Bits) {
  EXPECT_EQ(cint(2.5), 2);
  EXPECT_EQ(cint(3.5), 4);
  EXPECT_EQ(cint(-2.5), -2);
  EXPECT_EQ(cint(2.6), 3);
  EXPECT_EQ(cint(40000.0), 32767);
  EXPECT_EQ(cint(-40000.0), -32768);
  EXPECT_EQ(cint(val("1e300")), 32767);
}


}  // namespace
}  // namespace ui
