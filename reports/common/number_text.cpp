#include "reports/common/number_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace report {

namespace {

// The fixed-point digits of a double need at most 309 integer digits, the
// sign, the point and the precision.
constexpr int kLongestPrecision = 40;
constexpr std::size_t kDigitsBytes = 320 + kLongestPrecision;
constexpr int kWidestField = 999;

// A format of one conversion "%W.Pf" (or "%W.Plf") without flags, with any
// text before and after it that holds no other conversion.
struct PlainFixedFormat {
  std::string_view before;
  int width = 0;
  int precision = 6;
  std::string_view after;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads the decimal number at `pos` (no digits: 0), at most `limit`.
std::optional<int> read_count(std::string_view format, std::size_t& pos, int limit) {
  int count = 0;
  while (pos < format.size() && is_digit(format[pos])) {
    count = count * 10 + (format[pos] - '0');
    if (count > limit) return std::nullopt;
    ++pos;
  }
  return count;
}

std::optional<PlainFixedFormat> plain_fixed_format(std::string_view format) {
  const std::size_t percent = format.find('%');
  if (percent == std::string_view::npos) return std::nullopt;
  PlainFixedFormat plain;
  plain.before = format.substr(0, percent);
  std::size_t pos = percent + 1;
  // A leading 0 is the zero-padding flag, not a width.
  if (pos < format.size() && format[pos] == '0') return std::nullopt;
  const auto width = read_count(format, pos, kWidestField);
  if (!width) return std::nullopt;
  plain.width = *width;
  if (pos < format.size() && format[pos] == '.') {
    ++pos;
    const auto precision = read_count(format, pos, kLongestPrecision);
    if (!precision) return std::nullopt;
    plain.precision = *precision;
  }
  if (pos < format.size() && format[pos] == 'l') ++pos;
  if (pos >= format.size() || format[pos] != 'f') return std::nullopt;
  plain.after = format.substr(pos + 1);
  if (plain.after.find('%') != std::string_view::npos) return std::nullopt;
  return plain;
}

std::string printf_text(const char* format, double value) {
  const int length = std::snprintf(nullptr, 0, format, value);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, value);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void append_padded(std::string& text, const char* first, const char* last, int width) {
  const auto length = static_cast<int>(last - first);
  if (length < width) text.append(static_cast<std::size_t>(width - length), ' ');
  text.append(first, last);
}

}  // namespace

std::string format_number(const char* format, double value) {
  const auto plain = plain_fixed_format(format);
  if (!plain) return printf_text(format, value);
  // Fixed notation with a precision rounds the exact binary value as printf
  // does, and writes nan, inf and the sign of zero as printf does.
  char digits[kDigitsBytes];
  const auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, plain->precision);
  if (error != std::errc{}) return printf_text(format, value);
  std::string text(plain->before);
  append_padded(text, digits, end, plain->width);
  text.append(plain->after);
  return text;
}

int format_width(const char* format) {
  const char* percent = std::strchr(format, '%');
  return percent == nullptr ? 0 : std::atoi(percent + 1);
}

void append_integer(std::string& text, int value, int width) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  append_padded(text, digits, result.ptr, width);
}

}  // namespace report
