#include "app/ui/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text.h"

namespace ui {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A carriage return is not among them: it ends the number like any other
// character that is not part of one.
bool is_ignored_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The decimal digits of |value| and the position of the decimal point in them:
// |value| = 0.<digits> x 10^point, digits without leading zeros.
struct DecimalForm {
  std::string digits;
  int point = 0;
};

DecimalForm shortest_decimal(double magnitude) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  DecimalForm form;
  for (char c : text.substr(0, e)) {
    if (is_digit(c)) form.digits.push_back(c);
  }
  int exponent = 0;
  std::string_view exp_text = text.substr(e + 1);
  if (!exp_text.empty() && exp_text.front() == '+') exp_text.remove_prefix(1);
  std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exponent);
  form.point = exponent + 1;
  return form;
}

// Adds one to a string of decimal digits.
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

std::optional<double> to_double(std::string_view mantissa, std::string_view exponent) {
  std::string text(mantissa);
  if (text.empty() || text == ".") return std::nullopt;
  if (!exponent.empty()) {
    text += 'e';
    text += exponent;
  }
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    return text.find('e') != std::string::npos && text[text.find('e') + 1] == '-'
               ? 0.0
               : std::numeric_limits<double>::max();
  }
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

// Reads a number at the start of `text` (no blanks inside); sets `used` to
// the number of characters taken.
double leading_number(std::string_view text, std::size_t& used) {
  std::size_t pos = 0;
  used = 0;
  if (text.size() >= 2 && text[0] == '&') {
    const char base_letter = static_cast<char>(text[1] & ~0x20);
    const int base = base_letter == 'H' ? 16 : base_letter == 'O' ? 8 : 0;
    if (base == 0) return 0.0;
    double value = 0.0;
    pos = 2;
    while (pos < text.size()) {
      const char c = text[pos];
      int digit = -1;
      if (is_digit(c)) digit = c - '0';
      else if (base == 16 && (c | 0x20) >= 'a' && (c | 0x20) <= 'f') digit = (c | 0x20) - 'a' + 10;
      if (digit < 0 || digit >= base) break;
      value = value * base + digit;
      ++pos;
    }
    used = pos;
    return value;
  }
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const std::size_t mantissa_start = pos;
  bool seen_point = false;
  bool seen_digit = false;
  while (pos < text.size() && (is_digit(text[pos]) || (text[pos] == '.' && !seen_point))) {
    if (text[pos] == '.') seen_point = true;
    else seen_digit = true;
    ++pos;
  }
  if (!seen_digit) return 0.0;
  const std::string_view mantissa = text.substr(mantissa_start, pos - mantissa_start);
  std::string exponent;
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
    std::size_t exp_pos = pos + 1;
    std::string candidate;
    if (exp_pos < text.size() && (text[exp_pos] == '+' || text[exp_pos] == '-')) {
      if (text[exp_pos] == '-') candidate.push_back('-');
      ++exp_pos;
    }
    const std::size_t digits_start = exp_pos;
    while (exp_pos < text.size() && is_digit(text[exp_pos])) candidate.push_back(text[exp_pos++]);
    if (exp_pos > digits_start) {
      exponent = candidate;
      pos = exp_pos;
    }
  }
  used = pos;
  const double magnitude = to_double(mantissa, exponent).value_or(0.0);
  return negative ? -magnitude : magnitude;
}

}  // namespace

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
  if (!std::isfinite(value)) value = 0.0;
  decimals = std::clamp(decimals, 0, 15);
  std::string scaled;  // round(|value| x 10^decimals) as decimal digits
  if (value != 0.0) {
    const DecimalForm form = shortest_decimal(std::fabs(value));
    const int keep = form.point + decimals;
    bool round_up = false;
    if (keep < 0) {
      round_up = false;
    } else if (keep < static_cast<int>(form.digits.size())) {
      scaled = form.digits.substr(0, static_cast<std::size_t>(keep));
      round_up = form.digits[static_cast<std::size_t>(keep)] >= '5';
    } else {
      scaled = form.digits + std::string(static_cast<std::size_t>(keep) - form.digits.size(), '0');
    }
    if (round_up) increment_digits(scaled);
  }
  const std::size_t first_nonzero = scaled.find_first_not_of('0');
  const bool is_zero = first_nonzero == std::string::npos;
  scaled = is_zero ? std::string() : scaled.substr(first_nonzero);
  const std::size_t min_digits = static_cast<std::size_t>(decimals) + 1;
  if (scaled.size() < min_digits) scaled.insert(0, min_digits - scaled.size(), '0');
  if (decimals > 0) scaled.insert(scaled.size() - static_cast<std::size_t>(decimals), 1, '.');
  if (value < 0.0 && !is_zero) scaled.insert(0, 1, '-');
  return scaled;
}

std::string format_number(double value, std::string_view pattern) {
  return format_decimals(value, pattern_decimals(pattern).value_or(0));
}

double val(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : text) {
    if (!is_ignored_blank(c)) compact.push_back(c);
  }
  std::size_t used = 0;
  return leading_number(compact, used);
}

namespace {

// `text` without leading and trailing blanks, tabs and line ends.
std::string trim_blanks(std::string_view text) {
  const auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && is_blank(text[begin])) ++begin;
  while (end > begin && is_blank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

}  // namespace

std::optional<double> parse_number(std::string_view text) {
  const std::string trimmed = trim_blanks(text);
  if (trimmed.empty()) return std::nullopt;
  std::size_t used = 0;
  const double value = leading_number(trimmed, used);
  if (used != trimmed.size() || trimmed[0] == '&') return std::nullopt;
  return value;
}

std::int16_t cint(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);  // the default rounding mode: half to even
  return static_cast<std::int16_t>(std::clamp(rounded, -32768.0, 32767.0));
}

}  // namespace ui
