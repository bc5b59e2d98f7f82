// The reading of typed numbers: the leading-number rule, the whole-number
// reading, and the full-width characters of the input method.
#include "formats/typed_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace formats {
namespace {

struct ValCase {
  const char* text;
  double expected;
};

TEST(Val, TakesTheLeadingNumber) {
  const ValCase cases[] = {
      {"", 0.0},      {"abc", 0.0},   {"1,234", 1.0}, {" 1 2.5 ", 12.5}, {"12.5m", 12.5},
      {"-3.5", -3.5}, {"+2", 2.0},    {"1.2.3", 1.2}, {"1E3", 1000.0},   {"2e-2x", 0.02},
      {"5E", 5.0},    {"&H1F", 31.0}, {"&O17", 15.0}, {"\t4\n2", 42.0},  {".5", 0.5},
      {"-", 0.0},     {"1D2", 100.0}, {"12,5", 12.0}, {"1\r2", 1.0},     {"- 1.5", -1.5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(val(c.text), c.expected) << c.text;
}

TEST(ParseNumber, AcceptsOnlyAWholeNumber) {
  EXPECT_EQ(parse_number(" 3 "), 3.0);
  EXPECT_EQ(parse_number("-1.5e1"), -15.0);
  EXPECT_FALSE(parse_number("abc"));
  EXPECT_FALSE(parse_number(""));
  EXPECT_FALSE(parse_number("3x"));
  EXPECT_FALSE(parse_number("1 2"));
}

// A reader may compare what parse_number gives without a check of its own:
// a number too large for a double reads as the largest one, and the words a
// C library reads as infinity or NaN are no number.
TEST(ParseNumber, GivesOnlyFiniteNumbers) {
  const std::string many_digits(400, '9');
  for (const std::string& typed : {std::string("1e999"), std::string("-1D999"), many_digits, std::string("1e-999")}) {
    const auto number = parse_number(typed);
    ASSERT_TRUE(number) << typed;
    EXPECT_TRUE(std::isfinite(*number)) << typed;
  }
  for (const char* typed : {"inf", "-inf", "nan", "infinity", "1e", "0x1p3"})
    EXPECT_FALSE(parse_number(typed)) << typed;
}

TEST(TypedNumber, FullWidthDigitsPointMinusAndBlanksReadAsTheirHalfWidthForms) {
  const struct {
    const char* typed;
    double value;  // val
    bool whole;    // parse_number takes the whole text
  } cases[] = {
      {"１２．５", 12.5, true}, {"－３", -3.0, true},   {"　１２　", 12.0, true}, {"-１.５", -1.5, true},
      {"１２ａ", 12.0, false},  {"１，２", 1.0, false}, {"ー３", 0.0, false},     {"１２．５m", 12.5, false},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(val(c.typed), c.value) << c.typed;
    EXPECT_EQ(parse_number(c.typed).has_value(), c.whole) << c.typed;
    if (c.whole) {
      EXPECT_DOUBLE_EQ(*parse_number(c.typed), c.value) << c.typed;
    }
  }
  EXPECT_TRUE(is_blank_entry("　 　"));
  EXPECT_FALSE(is_blank_entry("　０"));
}

}  // namespace
}  // namespace formats
