#include "formats/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace formats {

namespace {

constexpr int kSignificantDigits = 15;

// The decimal digits of a whole number held as text, plus one.
void increment_digits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// magnitude × 10^decimals rounded half away from zero on the value's 15
// significant decimal digits, as a text of decimal digits.
std::string scaled_digits(double magnitude, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
  std::string significant(1, buffer[0]);
  significant.append(buffer + 2, kSignificantDigits - 1);
  const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);

  // The value is 0.<significant> × 10^(exponent + 1); `keep` digits of it lie
  // before the rounding position.
  const int keep = exponent + 1 + decimals;
  std::string kept;
  if (keep > 0) {
    kept = significant.substr(0, static_cast<std::size_t>(std::min(keep, kSignificantDigits)));
    if (keep > kSignificantDigits) kept.append(static_cast<std::size_t>(keep - kSignificantDigits), '0');
  }
  const bool round_up = keep >= 0 && keep < kSignificantDigits && significant[static_cast<std::size_t>(keep)] >= '5';
  if (round_up) increment_digits(kept);
  return kept.empty() ? std::string("0") : kept;
}

}  // namespace

std::string fixed_decimals(double value, int decimals) {
  // A value that is not a number is spelt as the C library spells it, so that
  // whoever reads the text refuses it instead of the formatting failing here.
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0.0 ? "-inf" : "inf");
  decimals = std::clamp(decimals, 0, kSignificantDigits);
  std::string digits = scaled_digits(std::fabs(value), decimals);
  const std::size_t fraction = static_cast<std::size_t>(decimals);
  if (digits.size() < fraction + 1) digits.insert(0, fraction + 1 - digits.size(), '0');
  const std::size_t first_kept = std::min(digits.find_first_not_of('0'), digits.size() - fraction - 1);
  const bool is_zero = digits.find_first_not_of('0') == std::string::npos;

  std::string text = (value < 0.0 && !is_zero) ? "-" : "";
  text += digits.substr(first_kept, digits.size() - fraction - first_kept);
  if (fraction > 0) {
    text += '.';
    text += digits.substr(digits.size() - fraction);
  }
  return text;
}

}  // namespace formats
