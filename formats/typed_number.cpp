/*
 * Turns typed code page 932 text into doubles. The readers first fold full-width characters to
 * half-width ones. val then drops blanks everywhere, while parse_number trims only the ends, and
 * both hand the result to leading_number, which reads a prefix and reports its length. val ignores
 * that length; parse_number demands that it cover the whole text.
 */
#include "formats/typed_number.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "platform/text.h"

namespace formats {

namespace {

bool is_typed_digit(char c) { return c >= '0' && c <= '9'; }

// A carriage return is not among them: it ends the number like any other
// character that is not part of one.
bool is_ignored_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Takes the mantissa unsigned, since leading_number applies the sign to the result afterwards.
std::optional<double> to_double(std::string_view mantissa, std::string_view exponent) {
  std::string text(mantissa);
  if (text.empty() || text == ".") return std::nullopt;
  if (!exponent.empty()) {
    text += 'e';
    text += exponent;
  }
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reports overflow and underflow with the same code and leaves `value` untouched, so
  // the exponent's sign picks the result: "1e-999" gives 0, "1e999" the largest double.
  if (result.ec == std::errc::result_out_of_range) {
    return text.find('e') != std::string::npos && text[text.find('e') + 1] == '-' ? 0.0
                                                                                  : std::numeric_limits<double>::max();
  }
  if (result.ec != std::errc()) return std::nullopt;
  return value;
}

// The half-width character a full-width one of a number stands for (code
// page 932 double-byte), or 0 for any other character. A number typed with
// the input method on comes in these: "１２．５", "－３".
char half_width_number_char(unsigned char lead, unsigned char trail) {
  constexpr unsigned char kDigitLead = 0x82, kFullZero = 0x4F, kFullNine = 0x58;
  constexpr unsigned char kSignLead = 0x81, kFullSpace = 0x40, kFullPoint = 0x44, kFullMinus = 0x7C;
  // The ten digits have consecutive trail bytes, so the offset from the zero is the digit: trail
  // 0x51 less 0x4F gives '2'.
  if (lead == kDigitLead && trail >= kFullZero && trail <= kFullNine)
    return static_cast<char>('0' + (trail - kFullZero));
  if (lead != kSignLead) return 0;
  switch (trail) {
    case kFullSpace:
      return ' ';
    case kFullPoint:
      return '.';
    case kFullMinus:
      return '-';
    default:
      return 0;
  }
}

}  // namespace

std::string with_half_width_number_chars(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // A lead byte that ends the text has no trail byte to read, so it is copied as it stands.
    if (!platform::is_cp932_lead_byte(lead) || i + 1 == text.size()) {
      plain.push_back(text[i]);
      continue;
    }
    const char half = half_width_number_char(lead, static_cast<unsigned char>(text[i + 1]));
    if (half != 0) {
      plain.push_back(half);
    } else {
      plain.append(text.substr(i, 2));
    }
    // Steps over the trail byte, which could otherwise be taken for a character of its own or for
    // another lead byte.
    ++i;
  }
  return plain;
}

namespace {

// Reads a number at the start of `text` (no blanks inside); sets `used` to
// the number of characters taken.
double leading_number(std::string_view text, std::size_t& used) {
  std::size_t pos = 0;
  used = 0;
  if (text.size() >= 2 && text[0] == '&') {
    // Clearing bit 0x20 folds the letter to upper case, so "&h" reads like "&H".
    const char base_letter = static_cast<char>(text[1] & ~0x20);
    const int base = base_letter == 'H' ? 16 : base_letter == 'O' ? 8 : 0;
    if (base == 0) return 0.0;
    double value = 0.0;
    pos = 2;
    while (pos < text.size()) {
      const char c = text[pos];
      int digit = -1;
      if (is_typed_digit(c))
        digit = c - '0';
      else if (base == 16 && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
        digit = (c | 0x20) - 'a' + 10;
      // A digit too large for the base ends the number: "&O18" gives 1 with three characters used.
      if (digit < 0 || digit >= base) break;
      // For "&H1F" the value goes 1, then 1 * 16 + 15 = 31. Summing in a double keeps long input
      // from wrapping as an integer would.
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
  while (pos < text.size() && (is_typed_digit(text[pos]) || (text[pos] == '.' && !seen_point))) {
    if (text[pos] == '.')
      seen_point = true;
    else
      seen_digit = true;
    ++pos;
  }
  // `used` is still 0 here, which is how parse_number tells "-" or "abc" from a real zero.
  if (!seen_digit) return 0.0;
  const std::string_view mantissa = text.substr(mantissa_start, pos - mantissa_start);
  std::string exponent;
  if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
    // The exponent is scanned with its own position, and `pos` moves only once a digit follows.
    // "5E" thus stays 5 with one character used, and parse_number refuses it for the leftover "E".
    std::size_t exp_pos = pos + 1;
    std::string candidate;
    if (exp_pos < text.size() && (text[exp_pos] == '+' || text[exp_pos] == '-')) {
      if (text[exp_pos] == '-') candidate.push_back('-');
      ++exp_pos;
    }
    const std::size_t digits_start = exp_pos;
    while (exp_pos < text.size() && is_typed_digit(text[exp_pos])) candidate.push_back(text[exp_pos++]);
    if (exp_pos > digits_start) {
      exponent = candidate;
      pos = exp_pos;
    }
  }
  used = pos;
  const double magnitude = to_double(mantissa, exponent).value_or(0.0);
  // Negating last keeps the limits symmetric: "-1D999" gives the largest double with a minus sign.
  return negative ? -magnitude : magnitude;
}

}  // namespace

double val(std::string_view text) {
  std::string compact;
  compact.reserve(text.size());
  for (char c : with_half_width_number_chars(text)) {
    // Folding came first, so full-width blanks are dropped here too; "- 1.5" becomes "-1.5".
    if (!is_ignored_blank(c)) compact.push_back(c);
  }
  std::size_t used = 0;
  return leading_number(compact, used);
}

namespace {

// `text` without leading and trailing blanks, tabs and line ends.
std::string trim_typed_blanks(std::string_view text) {
  // Unlike is_ignored_blank, this takes in the carriage return, so "3\r\n" still parses as 3.
  const auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && is_blank(text[begin])) ++begin;
  while (end > begin && is_blank(text[end - 1])) --end;
  // Returns an owned copy: parse_number passes in a temporary string, and a view of it would
  // dangle after that statement.
  return std::string(text.substr(begin, end - begin));
}

}  // namespace

std::optional<double> parse_number(std::string_view text) {
  const std::string trimmed = trim_typed_blanks(with_half_width_number_chars(text));
  if (trimmed.empty()) return std::nullopt;
  std::size_t used = 0;
  const double value = leading_number(trimmed, used);
  // "&H1F" is refused although leading_number reads it whole; only val accepts the base prefixes.
  if (used != trimmed.size() || trimmed[0] == '&') return std::nullopt;
  return value;
}

bool is_blank_entry(std::string_view text) {
  const std::string plain = with_half_width_number_chars(text);
  // True for an empty text as well, while a carriage return makes it false.
  return std::all_of(plain.begin(), plain.end(), is_ignored_blank);
}

}  // namespace formats
