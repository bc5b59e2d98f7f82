#include "formats/printed_numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "formats/rounding.h"

namespace formats {

std::string number_text(double value) {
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
  const double corners[] = {(numerator.value - n_slack) / d_low, (numerator.value - n_slack) / d_high,
                            (numerator.value + n_slack) / d_low, (numerator.value + n_slack) / d_high};
  const auto [low, high] = std::minmax({corners[0], corners[1], corners[2], corners[3]});
  const double q_slack = printing_slack(quotient);
  return quotient.value >= scale * low - q_slack && quotient.value <= scale * high + q_slack;
}

}  // namespace formats
