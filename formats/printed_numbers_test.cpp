#include "formats/printed_numbers.h"

#include <gtest/gtest.h>

namespace formats {
namespace {

struct QuotientCase {
  const char* what;
  PrintedValue quotient, numerator, denominator;
  double scale;
  bool holds;
};

TEST(PrintedQuotient, HoldsWithinTheRoundingOfItsPrintedParts) {
  const QuotientCase cases[] = {
      // A stress M/Z: 123.456 kN·m over 1520 cm3 is 81.221 N/mm2.
      {"as printed", {81.2, 1}, {123.456, 3}, {1520, 0}, 1000, true},
      {"off by a unit of its decimal", {81.3, 1}, {123.456, 3}, {1520, 0}, 1000, false},
      {"the denominator's rounding widens it", {3000.0, 1}, {1.0, 3}, {0, 0}, 1000, true},
      {"a denominator printed as 0 takes any quotient", {1e300, 1}, {5.0, 3}, {0, 0}, 1000, true},
      {"a denominator of 1 takes up to M/0.5", {1999.0, 1}, {1.0, 3}, {1, 0}, 1000, true},
      {"and no more", {2100.0, 1}, {1.0, 3}, {1, 0}, 1000, false},
      {"a negative quotient of positive parts", {-1.0, 1}, {0.0, 3}, {1520, 0}, 1000, false},
      {"0 of a numerator of 0", {0.0, 1}, {0.0, 3}, {1520, 0}, 1000, true},
      // A safety factor Mp/Ma of signed moments.
      {"a factor of signed moments", {1.68, 2}, {-168.0, 3}, {-100.0, 3}, 1, true},
      {"a factor whose moments give -1", {1.68, 2}, {-999999999.999, 3}, {999999999.999, 3}, 1, false},
  };
  for (const QuotientCase& c : cases) {
    EXPECT_EQ(printed_quotient_holds(c.quotient, c.numerator, c.denominator, c.scale), c.holds) << c.what;
  }
}

struct ProductCase {
  const char* what;
  PrintedValue product, first, second;
  bool holds;
};

TEST(PrintedProduct, HoldsWithinTheRoundingOfItsPrintedParts) {
  const ProductCase cases[] = {
      // A load triangle's moment about the tie: 62.968 kN/m at 6.667 m,
      // printed with six decimals, its moment rounded to the third.
      {"as rounded to its third decimal", {419.808, 3}, {62.968, 6}, {6.667, 6}, true},
      {"off by two units of its decimal", {419.810, 3}, {62.968, 6}, {6.667, 6}, false},
      {"the factors' rounding widens it", {419.810, 3}, {62.968, 3}, {6.667, 3}, true},
      {"a moment of another sign", {-419.808, 3}, {62.968, 6}, {6.667, 6}, false},
      {"the most negative int in its place", {-2147483648.0, 3}, {62.968, 6}, {6.667, 6}, false},
      {"an arm above the tie gives a negative moment", {-31.484, 3}, {62.968, 6}, {-0.5, 6}, true},
      {"0 of a force of 0", {0.0, 3}, {0.0, 6}, {6.667, 6}, true},
      // The deepest strips: the rounding of the factors grows with the other.
      {"a deep strip's moment", {43756895866.969, 3}, {173523711.762, 6}, {252.166666, 6}, true},
  };
  for (const ProductCase& c : cases) {
    EXPECT_EQ(printed_product_holds(c.product, c.first, c.second), c.holds) << c.what;
  }
}

}  // namespace
}  // namespace formats
