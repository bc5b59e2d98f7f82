#include "app/ui/format.h"

#include <algorithm>
#include <cmath>

#include "formats/item_file.h"
#include "formats/number_text.h"

namespace ui {

std::optional<int> pattern_decimals(std::string_view pattern) {
  if (pattern.empty()) return std::nullopt;
  const std::size_t point = pattern.find('.');
  const std::string_view whole = pattern.substr(0, point);
  if (whole.empty() || whole.back() != '0') return std::nullopt;
  if (!std::all_of(whole.begin(), whole.end(), [](char c) { return c == '#' || c == '0'; })) {
    return std::nullopt;
  }
  if (point == std::string_view::npos) return 0;
  const std::string_view fraction = pattern.substr(point + 1);
  if (fraction.empty() || !std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; })) {
    return std::nullopt;
  }
  return static_cast<int>(fraction.size());
}

std::string format_decimals(double value, int decimals) {
  return formats::fixed_decimals(std::isfinite(value) ? value : 0.0, decimals);
}

std::string format_number(double value, std::string_view pattern) {
  return format_decimals(value, pattern_decimals(pattern).value_or(0));
}

namespace {

// The decimals a held value is shown with at most by its nearest text:
// beyond them a double has no more of its 15 significant digits for the
// fields' sizes. A smaller value is shown by its shortest exact text.
constexpr int kMostHeldDecimals = 12;

bool reads_back_as(std::string_view text, double value) {
  return std::fabs(val(text) - value) <= 1e-14 * std::max(1.0, std::fabs(value));
}

}  // namespace

bool pattern_shows_whole(double value, std::string_view pattern) {
  return !std::isfinite(value) || reads_back_as(format_number(value, pattern), value);
}

std::string held_number_text(double value, std::string_view pattern) {
  const auto decimals = pattern_decimals(pattern);
  if (!decimals || pattern_shows_whole(value, pattern)) return format_number(value, pattern);
  for (int d = *decimals + 1; d <= kMostHeldDecimals; ++d) {
    std::string text = format_decimals(value, d);
    if (reads_back_as(text, value)) return text;
  }
  return formats::format_double(value).value_or(format_decimals(value, kMostHeldDecimals));
}

std::int16_t cint(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);  // the default rounding mode: half to even
  return static_cast<std::int16_t>(std::clamp(rounded, -32768.0, 32767.0));
}

bool outside_domain(const formats::ValueDomain& domain, std::string_view text) {
  return !is_blank_entry(text) && !formats::holds(domain, val(text));
}

}  // namespace ui
