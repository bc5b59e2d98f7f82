#include "reports/common/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "formats/number_line.h"

namespace report {

namespace {

constexpr int kLongestPrecision = 40;
constexpr std::size_t kDigitsBytes = formats::kWidestFixed + kLongestPrecision;
constexpr int kWidestField = 999;
constexpr int kDefaultPrecision = 6;

// One conversion without flags: "%W.Pf", "%W.Plf", "%W.*lf" (the precision
// taken from the arguments), "%Wd" or "%Ws"; or "%%", a percent sign.
struct PlainConversion {
  char kind = 'f';
  int width = 0;
  int precision = kDefaultPrecision;
  bool precision_from_arguments = false;
  std::size_t start = 0;  // the '%'
  std::size_t end = 0;    // just past the conversion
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

// The conversion that starts at the '%' at `percent`, when it is plain.
std::optional<PlainConversion> plain_conversion(std::string_view format, std::size_t percent) {
  PlainConversion conversion;
  conversion.start = percent;
  std::size_t pos = percent + 1;
  if (pos < format.size() && format[pos] == '%') {
    conversion.kind = '%';
    conversion.end = pos + 1;
    return conversion;
  }
  // A leading 0 is the zero-padding flag, not a width.
  if (pos < format.size() && format[pos] == '0') return std::nullopt;
  const auto width = read_count(format, pos, kWidestField);
  if (!width) return std::nullopt;
  conversion.width = *width;
  bool has_precision = false;
  if (pos < format.size() && format[pos] == '.') {
    has_precision = true;
    ++pos;
    if (pos < format.size() && format[pos] == '*') {
      conversion.precision_from_arguments = true;
      ++pos;
    } else {
      const auto precision = read_count(format, pos, kLongestPrecision);
      if (!precision) return std::nullopt;
      conversion.precision = *precision;
    }
  }
  const bool long_size = pos < format.size() && format[pos] == 'l';
  if (long_size) ++pos;
  if (pos >= format.size()) return std::nullopt;
  conversion.kind = format[pos];
  const bool plain_real = conversion.kind == 'f';
  const bool plain_whole = (conversion.kind == 'd' || conversion.kind == 's') && !long_size && !has_precision;
  if (!plain_real && !plain_whole) return std::nullopt;
  conversion.end = pos + 1;
  return conversion;
}

// Visits the conversions of `format` in order while they are plain; false
// when one is not.
template <typename Visit>
bool for_each_conversion(std::string_view format, Visit visit) {
  for (std::size_t percent = format.find('%'); percent != std::string_view::npos;) {
    const auto conversion = plain_conversion(format, percent);
    if (!conversion) return false;
    visit(*conversion);
    percent = format.find('%', conversion->end);
  }
  return true;
}

void append_padded(std::string& text, const char* first, const char* last, int width) {
  const auto length = static_cast<int>(last - first);
  if (length < width) text.append(static_cast<std::size_t>(width - length), ' ');
  text.append(first, last);
}

// The first digit of a fixed-point text, past a minus sign that a value
// printed as zero does not keep: a zero carries no sign.
const char* signed_start(const char* first, const char* last) {
  if (first == last || *first != '-') return first;
  const bool zero = std::all_of(first + 1, last, [](char c) { return c == '0' || c == '.'; });
  return zero ? first + 1 : first;
}

// `value` as "%W.Pf" prints it, except that a value printed as zero has no
// minus sign.
void append_fixed(std::string& text, double value, int width, int precision) {
  if (precision >= 0 && precision <= kLongestPrecision) {
    char digits[kDigitsBytes];
    const char* last = formats::put_fixed(digits, value, precision);
    append_padded(text, signed_start(digits, last), last, width);
    return;
  }
  // A precision beyond any report's: printf's own (a negative one stands for
  // the default).
  const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
  std::string printed(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(printed.data(), printed.size(), "%.*f", precision, value);
  const char* last = printed.data() + length;
  append_padded(text, signed_start(printed.data(), last), last, width);
}

// The conversion of a format that converts one real with a fixed-point
// conversion of its own precision ("%8.3lf", "pa=%8.3lfkN/m"), if it is one.
std::optional<PlainConversion> lone_real_conversion(std::string_view format) {
  const std::size_t percent = format.find('%');
  if (percent == std::string_view::npos) return std::nullopt;
  const auto conversion = plain_conversion(format, percent);
  if (!conversion || conversion->kind != 'f' || conversion->precision_from_arguments) return std::nullopt;
  if (format.find('%', conversion->end) != std::string_view::npos) return std::nullopt;
  return conversion;
}

// Appends the text of `format` with each conversion's value taken from
// `next_integer()`, `next_real()` or `next_text()`; every conversion is plain.
template <typename NextInteger, typename NextReal, typename NextText>
void append_plain(std::string& text, std::string_view format, NextInteger next_integer, NextReal next_real,
                  NextText next_text) {
  std::size_t written = 0;
  for_each_conversion(format, [&](const PlainConversion& conversion) {
    text.append(format.substr(written, conversion.start - written));
    if (conversion.kind == '%') {
      text += '%';
    } else if (conversion.kind == 'd') {
      append_integer(text, next_integer(), conversion.width);
    } else if (conversion.kind == 's') {
      // printf's own stand-in for a missing text.
      const char* words = next_text();
      if (words == nullptr) words = "(null)";
      append_padded(text, words, words + std::strlen(words), conversion.width);
    } else {
      const int precision = conversion.precision_from_arguments ? next_integer() : conversion.precision;
      append_fixed(text, next_real(), conversion.width, precision);
    }
    written = conversion.end;
  });
  text.append(format.substr(written));
}

void append_printf_text(std::string& text, const char* format, std::va_list args) {
  std::va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) return;
  const std::size_t start = text.size();
  text.resize(start + static_cast<std::size_t>(length) + 1);
  std::vsnprintf(text.data() + start, static_cast<std::size_t>(length) + 1, format, args);
  text.resize(start + static_cast<std::size_t>(length));
}

// vsnprintf with a va_list of its own, for a format of one value.
void append_printf_value(std::string& text, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  append_printf_text(text, format, args);
  va_end(args);
}

// What printf prints for a format of one double, except that a value printed
// as zero is printed as +0 is.
void append_printf_number(std::string& text, const char* format, double value) {
  if (std::signbit(value)) {
    std::string magnitude;
    std::string zero;
    append_printf_value(magnitude, format, -value);
    append_printf_value(zero, format, 0.0);
    if (magnitude == zero) value = 0.0;
  }
  append_printf_value(text, format, value);
}

// A printf conversion of any form this code handles: flags, a width and a
// precision (either taken from the arguments), a length and the kind.
struct PrintfConversion {
  std::size_t start = 0;  // the '%'
  std::size_t end = 0;    // just past the kind
  bool width_from_arguments = false;
  bool precision_from_arguments = false;
  std::string_view length;
  char kind = '%';
};

std::size_t skip_digits(std::string_view format, std::size_t pos) {
  while (pos < format.size() && is_digit(format[pos])) ++pos;
  return pos;
}

std::optional<PrintfConversion> printf_conversion(std::string_view format, std::size_t percent) {
  constexpr std::string_view kFlags = "-+ #0";
  constexpr std::string_view kLengths = "hlLjzt";
  constexpr std::string_view kKinds = "diouxXcsfFeEgGaA%";
  PrintfConversion conversion;
  conversion.start = percent;
  std::size_t pos = percent + 1;
  while (pos < format.size() && kFlags.find(format[pos]) != std::string_view::npos) ++pos;
  if (pos < format.size() && format[pos] == '*') {
    conversion.width_from_arguments = true;
    ++pos;
  } else {
    pos = skip_digits(format, pos);
  }
  if (pos < format.size() && format[pos] == '.') {
    ++pos;
    if (pos < format.size() && format[pos] == '*') {
      conversion.precision_from_arguments = true;
      ++pos;
    } else {
      pos = skip_digits(format, pos);
    }
  }
  const std::size_t length_start = pos;
  while (pos < format.size() && pos - length_start < 2 && kLengths.find(format[pos]) != std::string_view::npos) ++pos;
  conversion.length = format.substr(length_start, pos - length_start);
  if (pos >= format.size() || kKinds.find(format[pos]) == std::string_view::npos) return std::nullopt;
  conversion.kind = format[pos];
  conversion.end = pos + 1;
  return conversion;
}

// Visits the conversions of `format` in order; false at one this code does
// not handle.
template <typename Visit>
bool for_each_printf_conversion(std::string_view format, Visit visit) {
  for (std::size_t percent = format.find('%'); percent != std::string_view::npos;) {
    const auto conversion = printf_conversion(format, percent);
    if (!conversion) return false;
    visit(*conversion);
    percent = format.find('%', conversion->end);
  }
  return true;
}

// The conversion alone as a format, a width or precision taken from the
// arguments written into it (a negative precision counts as none, as printf
// takes it).
std::string conversion_format(std::string_view format, const PrintfConversion& conversion, std::va_list& values) {
  std::string alone(format.substr(conversion.start, conversion.end - conversion.start));
  if (conversion.width_from_arguments) {
    const int width = va_arg(values, int);
    alone.replace(alone.find('*'), 1, std::to_string(width));
  }
  if (conversion.precision_from_arguments) {
    const int precision = va_arg(values, int);
    const std::size_t star = alone.find(".*");
    if (precision < 0) {
      alone.erase(star, 2);
    } else {
      alone.replace(star + 1, 1, std::to_string(precision));
    }
  }
  return alone;
}

// Appends one conversion's value, read from `values` as printf reads it; a
// real printed as zero has no minus sign.
void append_conversion(std::string& text, const std::string& alone, const PrintfConversion& conversion,
                       std::va_list& values) {
  constexpr std::string_view kReals = "fFeEgGaA";
  constexpr std::string_view kLongLengths[] = {"l", "j", "z", "t"};
  const std::string_view length = conversion.length;
  if (conversion.kind == '%') {
    text += '%';
  } else if (conversion.kind == 's') {
    append_printf_value(text, alone.c_str(), va_arg(values, const char*));
  } else if (kReals.find(conversion.kind) != std::string_view::npos) {
    if (length == "L") {
      append_printf_value(text, alone.c_str(), va_arg(values, long double));
    } else {
      append_printf_number(text, alone.c_str(), va_arg(values, double));
    }
  } else if (length == "ll") {  // the integer conversions and 'c' from here on
    append_printf_value(text, alone.c_str(), va_arg(values, long long));
  } else if (std::find(std::begin(kLongLengths), std::end(kLongLengths), length) != std::end(kLongLengths)) {
    append_printf_value(text, alone.c_str(), va_arg(values, long));
  } else {
    append_printf_value(text, alone.c_str(), va_arg(values, int));
  }
}

// Appends the text of `format` conversion by conversion, each through printf,
// so that every real printed as zero loses its minus sign whatever the other
// conversions of the format are.
void append_each_conversion(std::string& text, std::string_view format, std::va_list& values) {
  std::size_t written = 0;
  for_each_printf_conversion(format, [&](const PrintfConversion& conversion) {
    text.append(format.substr(written, conversion.start - written));
    append_conversion(text, conversion_format(format, conversion, values), conversion, values);
    written = conversion.end;
  });
  text.append(format.substr(written));
}

}  // namespace

void append_number(std::string& text, const char* format, double value) {
  const std::string_view whole(format);
  const auto conversion = lone_real_conversion(whole);
  if (!conversion) {
    append_printf_number(text, format, value);
    return;
  }
  text.append(whole.substr(0, conversion->start));
  append_fixed(text, value, conversion->width, conversion->precision);
  text.append(whole.substr(conversion->end));
}

namespace {

// `value` as "%W.Pf" prints it when that takes at most `columns` columns
// (`columns` >= `width`), else with fewer decimals or in exponent form, in at
// most `columns` columns when any form fits them.
void append_fixed_within(std::string& text, double value, int width, int precision, int columns) {
  std::string printed;
  const auto fits = [&printed, columns] { return printed.size() <= static_cast<std::size_t>(columns); };
  for (int decimals = precision; decimals >= 0; --decimals) {
    printed.clear();
    append_fixed(printed, value, width, decimals);
    if (fits()) {
      text += printed;
      return;
    }
  }
  for (int digits = std::max(columns - 1, 0); digits >= 0; --digits) {
    char exponent_form[kDigitsBytes];
    std::snprintf(exponent_form, sizeof exponent_form, "%*.*E", width, digits, value);
    printed = exponent_form;
    if (fits()) break;
  }
  text += printed;
}

}  // namespace

void append_number_within_width(std::string& text, const char* format, double value, int columns) {
  const std::string_view whole(format);
  const auto conversion = lone_real_conversion(whole);
  // A value that is not finite stays as printf prints it, for the chapter to
  // refuse.
  if (!conversion || !std::isfinite(value)) {
    append_number(text, format, value);
    return;
  }
  text.append(whole.substr(0, conversion->start));
  append_fixed_within(text, value, conversion->width, conversion->precision, std::max(columns, conversion->width));
  text.append(whole.substr(conversion->end));
}

std::string format_number_within_width(const char* format, double value, int columns) {
  std::string text;
  append_number_within_width(text, format, value, columns);
  return text;
}

std::string format_number(const char* format, double value) {
  std::string text;
  append_number(text, format, value);
  return text;
}

void append_formatted(std::string& text, const char* format, std::va_list args) {
  if (!for_each_conversion(format, [](const PlainConversion&) {})) {
    if (!for_each_printf_conversion(format, [](const PrintfConversion&) {})) {
      append_printf_text(text, format, args);
      return;
    }
    std::va_list values;
    va_copy(values, args);
    append_each_conversion(text, format, values);
    va_end(values);
    return;
  }
  // The arguments are read in the order of the conversions, as printf reads
  // them: a ".*" precision before its value.
  std::va_list values;
  va_copy(values, args);
  append_plain(
      text, format, [&values] { return va_arg(values, int); }, [&values] { return va_arg(values, double); },
      [&values] { return va_arg(values, const char*); });
  va_end(values);
}

std::string modulus_format(int width, int decimals, double value) {
  constexpr int kSignificantDigits = 3;
  constexpr int kMostDecimals = 6;  // as the result files hold a value
  if (value > 0 && value < std::pow(10.0, -decimals)) {
    const int leading_zeros = -static_cast<int>(std::floor(std::log10(value))) - 1;
    decimals = std::min(leading_zeros + kSignificantDigits, kMostDecimals);
  }
  char format[32];
  std::snprintf(format, sizeof format, "%%%d.%dlf", width, decimals);
  return format;
}

int format_width(const char* format) {
  const char* percent = std::strchr(format, '%');
  return percent == nullptr ? 0 : std::atoi(percent + 1);
}

char* put_integer(char* at, int value, int width) {
  // The blanks go first, so the digits are counted before they are written.
  unsigned magnitude = value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  int length = value < 0 ? 2 : 1;
  for (; magnitude >= 10; magnitude /= 10) ++length;
  for (; length < width; ++length) *at++ = ' ';
  return std::to_chars(at, at + kWidestInteger, value).ptr;
}

void append_integer(std::string& text, int value, int width) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  append_padded(text, digits, result.ptr, width);
}

}  // namespace report
