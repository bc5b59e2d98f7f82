#include "reports/common/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace report {
namespace {

// What printf itself prints, without any limit on the length.
std::string printf_reference(const char* format, double value) {
  std::vector<char> text(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, value)) + 1);
  std::snprintf(text.data(), text.size(), format, value);
  return text.data();
}

std::string printf_reference(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The formats the chapter and figure writers use, a few with text around the
// number, and some that the quick path must leave to printf (flags, other
// conversions, a second conversion).
const char* const kFormats[] = {
    // Plain conversions.
    "%8.3lf",
    "%7.3lf",
    "%6.1lf",
    "%7.3f",
    "%6.2lf",
    "%10.3lf",
    "%10.0lf",
    "%1.0lf",
    "%6.1f",
    "%8.4lf",
    "%5.1f",
    "%12.3lf",
    "%14.3lf",
    "%16.3lf",
    "%1.1lf",
    "%3.0lf",
    "%4.2lf",
    "%f",
    "%.f",
    "%.2f",
    "%1.3f",
    // Text around the number.
    "%f ",
    " pa=%8.3lfkN/m\\U2 ",
    "Mmax=%10.3f(kN･m)",
    "径:%1.0lf mm",
    // Left to printf.
    "%+7.3lf",
    "%-8.2f",
    "%08.3f",
    "% 6.1f",
    "%#6.0f",
    "%e",
    "%g",
    "%8.3lf%%",
    "100%% %6.1f",
    "%6.1F",
};

const double kValues[] = {0.0, -0.0, 1.0, -1.0, 12.5, -12.5,
                          // Ties of the binary value: printf rounds them to the even digit.
                          0.5, 1.5, 2.5, -0.5, -2.5, 0.125, 0.375, -0.125, 0.0625, 1.25, 1.75,
                          // Values that are not ties in binary although their decimal looks so.
                          0.0005, 0.0015, 1.0005, 2.675, 1.005, -0.0045, 0.05, 0.15, 0.35,
                          // Small values that print as zero, with and without the sign.
                          0.0004, -0.0004, -0.04, 1e-9, -1e-9, 5e-324,
                          // Values as wide as the field and wider.
                          99999.9999, -99999.9995, 123456789.125, 1e15, -1e15, 9007199254740993.0, 1e20, 1e300, DBL_MAX,
                          -DBL_MAX, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
                          // Ordinary results of the calculations.
                          170.05, 3.14159265358979, -7.3555, 42.0, 0.1 + 0.2, 1.0 / 3.0, -2.0 / 3.0, 1234.5678};

TEST(FormatNumber, PrintsEveryValueAsPrintfDoesForEveryFormat) {
  for (const char* format : kFormats) {
    for (double value : kValues) {
      EXPECT_EQ(format_number(format, value), printf_reference(format, value))
          << "format \"" << format << "\" value " << value;
    }
  }
}

TEST(FormatNumber, RoundsBinaryTiesToEvenAndKeepsTheSignOfZero) {
  const struct {
    const char* format;
    double value;
    const char* text;
  } cases[] = {
      {"%.0f", 2.5, "2"},           {"%.0f", 3.5, "4"},
      {"%4.2f", 0.125, "0.12"},     {"%4.2f", 0.375, "0.38"},
      {"%6.3lf", 1.0005, " 1.000"}, {"%6.3lf", 0.0005, " 0.001"},
      {"%6.1lf", -0.04, "  -0.0"},  {"%8.3lf", -0.0, "  -0.000"},
      {"%1.0lf", -0.5, "-0"},       {"%6.1lf", 12345.67, "12345.7"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_number(c.format, c.value), c.text) << c.format << " " << c.value;
}

TEST(FormatNumber, AVeryWideNumberIsPrintedWhole) {
  const std::string text = format_number("%8.3lf", 1e300);
  EXPECT_EQ(text.size(), 301U + 4U);
  EXPECT_EQ(text.substr(text.size() - 4), ".000");
}

TEST(FormatWidth, IsTheWidthOfTheFirstConversion) {
  EXPECT_EQ(format_width("%8.3lf"), 8);
  EXPECT_EQ(format_width("径:%14.3lf mm"), 14);
  EXPECT_EQ(format_width("%.2f"), 0);
  EXPECT_EQ(format_width("no number"), 0);
}

TEST(AppendInteger, PadsAsPrintfDoesAndNeverCutsAWideNumber) {
  const int values[] = {0, 7, -7, 999, -999, 9999, -9999, 12345, -12345, INT_MAX, INT_MIN};
  for (int value : values) {
    std::string padded = "L";
    append_integer(padded, value, 4);
    EXPECT_EQ(padded, "L" + printf_reference("%4d", value)) << value;
    std::string bare;
    append_integer(bare, value);
    EXPECT_EQ(bare, printf_reference("%d", value)) << value;
  }
}

}  // namespace
}  // namespace report
