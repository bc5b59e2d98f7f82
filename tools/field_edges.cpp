/*
 * Turns the ends of a value domain into texts to type into a field, printed with the field's
 * decimals, and shortens such a text by one whole digit, working on its characters alone.
 */
#include "tools/field_edges.h"

#include <cmath>
#include <cstdio>

#include "formats/value_domains.h"

namespace tools {

namespace {

// The steps of a field that keeps its text as typed.
constexpr int kTypedDecimals = 2;

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

EdgeTexts edge_texts(const formats::ValueDomain& domain, std::optional<int> decimals, bool high) {
  const double bound = high ? domain.high : domain.low;
  const int places = decimals.value_or(kTypedDecimals);
  const double step = std::pow(10.0, -places);
  const double inward = high ? -step : step;
  const bool closed = (high ? domain.high_bound : domain.low_bound) == formats::Bound::Closed;
  // With one decimal, a low bound of 0 gives "0.0" and "-0.1" when closed, and "0.1" and "0.0"
  // when open.
  const double inside = closed ? bound : bound + inward;
  const double outside = closed ? bound - inward : bound;
  return EdgeTexts{fixed(inside, places), fixed(outside, places)};
}

std::string one_digit_shorter(const std::string& text) {
  const bool negative = !text.empty() && text.front() == '-';
  const std::string unsigned_text = negative ? text.substr(1) : text;
  const std::size_t point = unsigned_text.find('.');
  const std::size_t whole_digits = point == std::string::npos ? unsigned_text.size() : point;
  // This ends repeated shortening: "10.0" gives "9.9", and that gives an empty text.
  if (whole_digits <= 1) return {};
  const std::size_t decimals = point == std::string::npos ? 0 : unsigned_text.size() - point - 1;
  std::string shorter = (negative ? "-" : "") + std::string(whole_digits - 1, '9');
  if (point != std::string::npos) shorter += "." + std::string(decimals, '9');
  return shorter;
}

}  // namespace tools
