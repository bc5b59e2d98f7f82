/*
 * Compares the text that NumberLine, write_numbers and put_fixed produce with what snprintf gives
 * for the same value, or with a literal where the line is fixed. The line tests pass a lambda to
 * written_by, which hands it a FILE and gives back the text as a string; put_fixed is called
 * directly on a local array. Comparing text rather than numbers is what lets the sign of zero, nan
 * and the last rounded digit count. The value tables are shared, so kReals runs through both the
 * six-decimal line and each tested precision.
 */
#include "formats/number_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/files.h"

namespace formats {
namespace {

template <typename... Values>
std::string printf_text(const char* format, Values... values) {
  // The first call, given no buffer, only measures: snprintf returns the length without the
  // closing NUL, hence the added 1. For "%d\n" and 7 it returns 2 and the vector gets 3 bytes.
  std::vector<char> text(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, values...)) + 1);
  std::snprintf(text.data(), text.size(), format, values...);
  return text.data();
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kLargest = std::numeric_limits<double>::max();

// Reals at the ends of the range, the signs of zero and of nan, and values
// whose seventh decimal is a 5 or close to one, where the rounding shows.
const double kReals[] = {0.0,
                         -0.0,
                         1.0,
                         -1.0,
                         0.5,
                         12.345678,
                         -9999.9,
                         0.0000005,
                         0.0000015,
                         0.00000049,
                         -0.0000005,
                         1.0000005,
                         2.5e-7,
                         0.1234565,
                         999.9999995,
                         123456.789012345,
                         1e15 + 0.5,
                         1e300,
                         -1e300,
                         kLargest,
                         -kLargest,
                         4.9e-324,
                         2.2250738585072014e-308,
                         kInfinity,
                         -kInfinity,
                         kNaN,
                         -kNaN};
// INT_MIN has no positive counterpart in int, so it would expose a conversion that negates first.
const int kIntegers[] = {0, 1, -1, 7, -45, 999, 1000000, INT_MAX, INT_MIN};

TEST(NumberLines, PrintEachNumberAsPrintfDoes) {
  for (const double value : kReals) {
    EXPECT_EQ(test_support::written_by([&](std::FILE* f) { write_numbers(f, value); }), printf_text("%f\n", value))
        << value;
  }
  for (const int value : kIntegers) {
    EXPECT_EQ(test_support::written_by([&](std::FILE* f) { write_numbers(f, value); }), printf_text("%d\n", value))
        << value;
  }
  // A sweep over many magnitudes, each value just off a round decimal.
  double value = 1.0e-7;
  // The factor flips the sign each step and grows the magnitude from 1e-7 to about 2e15. From
  // about step 287 the values pass 1e9, so the sweep covers both ways through put_fixed.
  for (int step = 0; step < 400; ++step, value *= -1.1373) {
    const double near_tie = value + 5e-7;
    EXPECT_EQ(test_support::written_by([&](std::FILE* f) { write_numbers(f, value, near_tie); }),
              printf_text("%f %f\n", value, near_tie))
        << value;
  }
}

// The quick integer path of put_fixed and the way around it (large values,
// many decimals): ties of the binary value go to the even digit, values just
// below and above the quick limit, subnormals, and each precision.
TEST(FixedDecimals, PrintAsPrintfDoesWithAnyPrecision) {
  // With no decimals 0.5 gives 0, while 1.5 and 2.5 both give 2. 999999999.5 takes the integer
  // path yet rounds up to 1000000000, one digit more than its whole part had.
  const double values[] = {0.5,
                           1.5,
                           2.5,
                           -2.5,
                           0.125,
                           0.375,
                           -0.0625,
                           1.0 / 1024,
                           3.0 / 65536,
                           1.0 / 3.0,
                           999999999.5,
                           999999999.99999988,
                           1e9,
                           -1e9,
                           1e9 + 0.5,
                           123456789.123456789,
                           9007199254740993.0,
                           1e-9,
                           5e-10,
                           4.9e-324,
                           -4.9e-324,
                           1e-300,
                           0.1 + 0.2};
  // Precisions 10 to 12 lie above kMostQuickDecimals, so there even small values go through
  // to_chars.
  for (int precision = 0; precision <= 12; ++precision) {
    for (const double value : values) {
      char text[400];
      // put_fixed writes no closing NUL, so the string is built from the two pointers. It may use
      // kWidestFixed plus the precision, at most 324 characters here, which the 400 hold.
      char* end = put_fixed(text, value, precision);
      EXPECT_EQ(std::string(text, end), printf_text("%.*f", precision, value)) << value << " to " << precision;
    }
    for (const double value : kReals) {
      char text[400];
      char* end = put_fixed(text, value, precision);
      EXPECT_EQ(std::string(text, end), printf_text("%.*f", precision, value)) << value << " to " << precision;
    }
  }
}

TEST(NumberLines, MixIntegersRealsAndWordsBetweenSingleBlanks) {
  struct Case {
    std::string written;
    std::string expected;
  };
  // Each chain must finish with end(), since NumberLine has no destructor that writes out what is
  // still gathered.
  const Case cases[] = {
      {test_support::written_by([](std::FILE* f) { write_numbers(f, 3, 1.5, -2, -0.0); }),
       printf_text("%d %f %d %f\n", 3, 1.5, -2, -0.0)},
      {test_support::written_by([](std::FILE* f) { NumberLine(f).word("999.9").real(-4.25).word("0.0").end(); }),
       "999.9 -4.250000 0.0\n"},
      {test_support::written_by([](std::FILE* f) { NumberLine(f).reals({}).end(); }), "\n"},
      {test_support::written_by([](std::FILE* f) {
         NumberLine(f).reals({1.0, 2.0}).integer(INT_MIN).reals({kNaN}).end();
       }),
       printf_text("%f %f %d %f\n", 1.0, 2.0, INT_MIN, kNaN)},
      // Words of any length, one that fills the line's buffer to its last
      // byte among them.
      {test_support::written_by(
           [](std::FILE* f) { NumberLine(f).word(std::string(1000, 'w')).integer(5).word("").end(); }),
       std::string(1000, 'w') + " 5 \n"},
      {test_support::written_by([](std::FILE* f) {
         // Each -kLargest takes 317 characters, so three with two blanks fill 953 of the 1272
         // bytes. The 319 left are just enough for next_number not to flush; the blank and the
         // word use them up, and end() has to flush before it can store the line feed.
         NumberLine(f).reals({-kLargest, -kLargest, -kLargest}).word(std::string(318, 'w')).end();
       }),
       printf_text("%f %f %f ", -kLargest, -kLargest, -kLargest) + std::string(318, 'w') + "\n"},
      // A line longer than the line's own buffer goes out in parts, whole.
      {test_support::written_by([](std::FILE* f) {
         // The first five numbers take 1271 bytes with their blanks, so the sixth makes
         // next_number flush first, and its blank opens the second part.
         write_numbers(f, kLargest, -kLargest, kLargest, 1, -kLargest, kLargest, -kLargest, 0.25, kLargest);
       }),
       printf_text("%f %f %f %d %f %f %f %f %f\n", kLargest, -kLargest, kLargest, 1, -kLargest, kLargest, -kLargest,
                   0.25, kLargest)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.written, c.expected);
}

TEST(NumberLines, FollowWhatWasPrintedBeforeAndAfter) {
  const std::string text = test_support::written_by([](std::FILE* f) {
    // The heading and tail go through the same FILE as the line, whose end() hands everything over
    // with fwrite, so the stream keeps them in call order.
    std::fputs("$ heading\n", f);
    write_numbers(f, 1, 2.0);
    std::fputs("tail\n", f);
  });
  EXPECT_EQ(text, "$ heading\n1 2.000000\ntail\n");
}

}  // namespace
}  // namespace formats
