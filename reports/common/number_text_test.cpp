#include "reports/common/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace report {
namespace {

// What printf itself prints, without any limit on the length.
std::string printf_reference(const char* format, double value) {
  std::vector<char> text(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, value)) + 1);
  std::snprintf(text.data(), text.size(), format, value);
  return text.data();
}

// What printf prints for several values.
template <typename... Values>
std::string printf_reference(const char* format, Values... values) {
  std::vector<char> text(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, values...)) + 1);
  std::snprintf(text.data(), text.size(), format, values...);
  return text.data();
}

template <typename Tuple>
std::string printed(const char* format, const Tuple& values) {
  return std::apply([format](auto... v) { return printf_reference(format, v...); }, values);
}

// Gives value I of `values` as +0.0 when it is a real that printf prints as
// zero: when its magnitude prints as 0.0 does.
template <std::size_t I, typename Tuple>
void settle_zero(const char* format, Tuple& values) {
  if constexpr (std::is_same_v<std::tuple_element_t<I, Tuple>, double>) {
    if (!std::signbit(std::get<I>(values))) return;
    Tuple magnitude = values;
    std::get<I>(magnitude) = -std::get<I>(values);
    Tuple zero = values;
    std::get<I>(zero) = 0.0;
    if (printed(format, magnitude) == printed(format, zero)) values = zero;
  }
}

template <typename Tuple, std::size_t... I>
void settle_zeros(const char* format, Tuple& values, std::index_sequence<I...>) {
  (settle_zero<I>(format, values), ...);
}

// What printf prints, except that a real printed as zero is printed as +0 is:
// a zero carries no sign in the reports.
template <typename... Values>
std::string unsigned_zero_reference(const char* format, Values... values) {
  std::tuple<Values...> settled{values...};
  settle_zeros(format, settled, std::index_sequence_for<Values...>{});
  return printed(format, settled);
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
      EXPECT_EQ(format_number(format, value), unsigned_zero_reference(format, value))
          << "format \"" << format << "\" value " << value;
    }
  }
}

TEST(FormatNumber, RoundsBinaryTiesToEvenAndPrintsZeroWithoutASign) {
  const struct {
    const char* format;
    double value;
    const char* text;
  } cases[] = {
      {"%.0f", 2.5, "2"},
      {"%.0f", 3.5, "4"},
      {"%4.2f", 0.125, "0.12"},
      {"%4.2f", 0.375, "0.38"},
      {"%6.3lf", 1.0005, " 1.000"},
      {"%6.3lf", 0.0005, " 0.001"},
      {"%6.1lf", -0.04, "   0.0"},
      {"%8.3lf", -0.0, "   0.000"},
      {"%1.0lf", -0.5, "0"},
      {"%6.1lf", 12345.67, "12345.7"},
      {"%8.4lf", -0.00004, "  0.0000"},
      {"%8.3lf", -0.0006, "  -0.001"},
      {"%+7.3lf", -0.0001, " +0.000"},
      {"%8.3lf%%", -0.0, "   0.000%"},
      {"%.45f", -0.0, "0.000000000000000000000000000000000000000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_number(c.format, c.value), c.text) << c.format << " " << c.value;
}

TEST(FormatNumber, AVeryWideNumberIsPrintedWhole) {
  const std::string text = format_number("%8.3lf", 1e300);
  EXPECT_EQ(text.size(), 301U + 4U);
  EXPECT_EQ(text.substr(text.size() - 4), ".000");
}

// A stress of a section far too weak for its load has no bound: printed
// within its column, it never runs into the next one, and a value that fits
// is printed as format_number prints it.
TEST(FormatNumberWithinWidth, KeepsEveryValueWithinItsColumnsAndLeavesThoseThatFitAlone) {
  struct Case {
    const char* format;
    int columns;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"%8.1lf", 0, 191.04, "   191.0"},
      {"%8.1lf", 0, -0.04, "     0.0"},
      {"%8.1lf", 0, 999999.9, "999999.9"},
      {"%8.1lf", 0, 5110300.4, " 5110300"},
      {"%8.1lf", 0, 35000000.0, "35000000"},
      {"%8.1lf", 0, -35000000.0, "-3.5E+07"},
      {"%8.1lf", 0, 1e12, "1.00E+12"},
      {"%8.1lf", 0, 3.5e300, "3.5E+300"},
      {"%8.1lf", 0, std::numeric_limits<double>::max(), "1.8E+308"},
      // A narrower format than its slot's room takes the room.
      {"%6.1lf", 10, 140.0, " 140.0"},
      {"%6.1lf", 10, 5110300.0, "5110300.0"},
      {"%6.1lf", 10, 1e12, "1.0000E+12"},
      {"%6.1lf", 3, 5110300.0, " 5E+06"},
      {"σ=%7.1lfN", 0, 12345678.0, "σ=1.2E+07N"},
      // What is not finite stays as printf prints it, for the chapter to refuse.
      {"%8.1lf", 0, std::numeric_limits<double>::infinity(), "     inf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.value));
    EXPECT_EQ(format_number_within_width(c.format, c.value, c.columns), c.text);
  }
}

// A section modulus below 0.1 (a user-added section's) takes the decimals
// that show it to three significant digits, at most six; any other keeps
// the decimals asked for.
TEST(ModulusFormat, ShowsASmallModulusToThreeSignificantDigits) {
  struct Case {
    double value;
    const char* format;
  };
  for (const Case& c : {Case{0.01, "%6.4lf"}, Case{0.099, "%6.4lf"}, Case{0.001234, "%6.5lf"}, Case{0.0001, "%6.6lf"},
                        Case{0.00000123, "%6.6lf"}, Case{0.1, "%6.1lf"}, Case{80.0, "%6.1lf"}, Case{0.0, "%6.1lf"}}) {
    EXPECT_EQ(modulus_format(6, 1, c.value), c.format) << c.value;
  }
  // A whole-number Z column shows a Z below 1 by its decimals too.
  for (const Case& c : {Case{0.5, "%10.3lf"}, Case{0.01, "%10.4lf"}, Case{1.0, "%10.0lf"}, Case{5240.0, "%10.0lf"}}) {
    EXPECT_EQ(modulus_format(10, 0, c.value), c.format) << c.value;
  }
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
    for (const int width : {0, 4, 11, 14}) {
      char text[32];
      char* end = put_integer(text, value, width);
      EXPECT_EQ(std::string(text, end), printf_reference("%*d", width, value)) << value << " in " << width;
    }
  }
}

// What append_formatted appends after a text already there.
std::string appended(const char* format, ...) {
  std::string text = "NN  ";
  std::va_list args;
  va_start(args, format);
  append_formatted(text, format, args);
  va_end(args);
  return text;
}

// The field formats of the chapters: several conversions of a line, integers,
// a precision given with the value, and those left to printf (strings, flags,
// "%%").
TEST(AppendFormatted, PrintsAsPrintfDoesForTheChaptersFieldFormats) {
  for (const double value : kValues) {
    const double other = -value / 3.0;
    const auto check = [&](const char* format, auto... values) {
      EXPECT_EQ(appended(format, values...), "NN  " + unsigned_zero_reference(format, values...))
          << "format \"" << format << "\" value " << value;
    };
    check("%8.3lf+%8.3lf+%8.3lf= %8.3lf", value, other, 1.5, value + other + 1.5);
    check("%8.3lf+%8.3lf=%8.3lf", value, other, value + other);
    check("210･c/α = 210･%10.3lf/%d = %10.1lf kN/m$U2$Z", value, 8, other);
    check("θ ＝%5.1lf°   補正係数 ＝ %4.2lf %s %5.3lf × %4.1lf ＝ %6.4lf", value, other, "×", value, 2.0, other);
    check("{%.3lf×%.3lf$U3$Z － %.3lf×%.3lf$U3$Z}／(6×%.3lf) ＝ %.1lf cm$U3$Z", value, other, value, 1.0, other, value);
    check("%5.1lf", value);
    check("%s%16.2lf", "長さ", value);
    check("%16.1lf %s", value, "kN");
    check("R$SEI$Z=%10.3lf", value);
    check("%8.3lf%%", value);
    // The listings' lines: flags and texts beside the reals.
    check("    H.W.L.    %+7.2lf m", value);
    check("  %2d  %-20s  %7.3lf  %7.3lf", 3, "名前", value, other);
    check("%-40s%10.1lf %10.1lf", "名前", value, other);
    check("%-8.2f|%08.3f|% 6.1f|%e|%g", value, other, value, other, value);
    check("%*.3lf|%-*.1lf|", 9, value, 7, other);
    check("%ld:%lld:%5.1lf", 7L, -8LL, value);
    for (const int precision : {-1, 0, 1, 3, 6, 40, 41, 60}) {
      check("%6.*lf", precision, value);
      check("%10.*lf kN", precision, other);
      check("%-10.*lf|%s", precision, other, "kN");
    }
  }
  // printf's stand-in for a text that is not there.
  const char* const missing_text = nullptr;
  for (const int value : {0, 1, -1, 7, 42, 999, -999, 12345, INT_MAX, INT_MIN}) {
    const auto check = [&](const char* format, auto... values) {
      EXPECT_EQ(appended(format, values...), "NN  " + printf_reference(format, values...))
          << "format \"" << format << "\" value " << value;
    };
    check("%3d", value);
    check("%4d", value);
    check("%2d", value);
    check("%d.支持力の検討", value);
    check("計算時に選ばれた候補%dの点をとる。", value);
    check("(%d) %s", value, "名前");
    check("%s:%16d%s", "項目", value, "");
    check("%12s|%2s|%s", "右寄せ", "長い名前", missing_text);
    check("%-20s", "左寄せ");
    check("%05d", value);
    check("%ld", static_cast<long>(value));
    check("%+d", value);
  }
  EXPECT_EQ(appended("no conversion"), "NN  no conversion");
  EXPECT_EQ(appended("100%% full"), "NN  100% full");
}

}  // namespace
}  // namespace report
