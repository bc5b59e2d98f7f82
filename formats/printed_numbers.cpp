/*
 * Checks printed results by interval arithmetic: each printed value stands for the range of values
 * that round to it. The ranges of the two operands give the lowest and highest possible result,
 * and the printed result passes when it lies between them, widened by its own slack.
 */
#include "formats/printed_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "formats/rounding.h"

namespace formats {

std::string number_text(double value) {
  // The longest result, such as "-1.23456789012345e-300", takes 22 characters.
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

namespace {

// Half a unit of a printed value's last decimal, with the room rule A's
// ties take (a scaled fraction within 0.0001 of one half) and that of the
// double's own rounding.
double printing_slack(PrintedValue printed) {
  return 0.5001 / int_power(10.0, printed.decimals) + 1e-12 * std::fabs(printed.value);
}

}  // namespace

bool printed_quotient_holds(PrintedValue quotient, PrintedValue numerator, PrintedValue denominator, double scale) {
  const double d_slack = printing_slack(denominator);
  const double d_low = denominator.value - d_slack;
  const double d_high = denominator.value + d_slack;
  if (d_low <= 0.0 && d_high >= 0.0) return true;
  const double n_slack = printing_slack(numerator);
  // With 0 outside the denominator's range, the extremes lie at its ends. For 1.0 (3 decimals)
  // over 1 (none), scale 1000, the highest is 1000 x 1.0005 / 0.4999, about 2001: 1999 holds, 2100
  // does not.
  const double corners[] = {(numerator.value - n_slack) / d_low, (numerator.value - n_slack) / d_high,
                            (numerator.value + n_slack) / d_low, (numerator.value + n_slack) / d_high};
  const auto [low, high] = std::minmax({corners[0], corners[1], corners[2], corners[3]});
  const double q_slack = printing_slack(quotient);
  return quotient.value >= scale * low - q_slack && quotient.value <= scale * high + q_slack;
}

bool printed_product_holds(PrintedValue product, PrintedValue first, PrintedValue second) {
  const double a_slack = printing_slack(first);
  const double b_slack = printing_slack(second);
  // All four corners are needed because a negative factor changes which one is the lowest. 62.968
  // x 6.667, both with 3 decimals, reaches about 419.842, so 419.810 holds.
  const double corners[] = {
      (first.value - a_slack) * (second.value - b_slack), (first.value - a_slack) * (second.value + b_slack),
      (first.value + a_slack) * (second.value - b_slack), (first.value + a_slack) * (second.value + b_slack)};
  const auto [low, high] = std::minmax({corners[0], corners[1], corners[2], corners[3]});
  const double p_slack = printing_slack(product);
  return product.value >= low - p_slack && product.value <= high + p_slack;
}

bool printed_moment_holds(double moment, int moment_decimals, double force, double arm, int decimals) {
  return printed_product_holds({moment, moment_decimals}, {force, decimals}, {arm, decimals});
}

std::string moment_not_product(std::string_view what, double moment, double force, double arm) {
  return std::string(what) + "のモーメント(" + number_text(moment) + ")が荷重(" + number_text(force) + ")と腕の長さ(" +
         number_text(arm) + ")の積ではありません";
}

}  // namespace formats
