#include "formats/number_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace formats {

namespace {

// The values most results hold (below 1e9, at most nine decimals) are
// printed from an exact integer: |value| is mantissa * 2^exponent, and
// |value| * 10^p is mantissa * 5^p * 2^(exponent + p), which 128 bits hold
// exactly, so it rounds to the nearest integer as printf rounds the binary
// value (an exact half to the even digit) without printf's long arithmetic.
constexpr int kMostQuickDecimals = 9;
constexpr double kLargestQuickValue = 1e9;
constexpr std::uint64_t kPowersOfFive[kMostQuickDecimals + 1] = {1,    5,     25,    125,    625,
                                                                 3125, 15625, 78125, 390625, 1953125};
constexpr std::uint64_t kPowersOfTen[kMostQuickDecimals + 1] = {1,      10,      100,      1000,      10000,
                                                                100000, 1000000, 10000000, 100000000, 1000000000};
constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1075;  // with the mantissa taken as an integer

// round(|value| * 10^precision); the value is finite and below the quick limit.
std::uint64_t scaled_magnitude(double value, int precision) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased_exponent = static_cast<int>((bits >> kMantissaBits) & 0x7ff);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << kMantissaBits) - 1);
  int exponent = 1 - kExponentBias;  // a subnormal value
  if (biased_exponent != 0) {
    mantissa |= std::uint64_t{1} << kMantissaBits;
    exponent = biased_exponent - kExponentBias;
  }
  // A compiler extension of GCC and Clang, which -pedantic names.
  __extension__ typedef unsigned __int128 Wide;
  const Wide scaled = static_cast<Wide>(mantissa) * kPowersOfFive[precision];
  const int shift = exponent + precision;
  if (shift >= 0) return static_cast<std::uint64_t>(scaled << shift);
  if (shift <= -128) return 0;  // far below a half
  const Wide whole = scaled >> -shift;
  const Wide rest = scaled - (whole << -shift);
  const Wide half = Wide{1} << (-shift - 1);
  const bool round_up = rest > half || (rest == half && (whole & 1) != 0);
  return static_cast<std::uint64_t>(whole) + (round_up ? 1 : 0);
}

}  // namespace

char* put_fixed(char* at, double value, int precision) {
  if (!(std::fabs(value) < kLargestQuickValue) || precision < 0 || precision > kMostQuickDecimals) {
    // to_chars with a precision rounds the exact binary value as printf does
    // and writes nan, inf and the sign of zero as printf does.
    return std::to_chars(at, at + kWidestFixed + precision, value, std::chars_format::fixed, precision).ptr;
  }
  if (std::signbit(value)) *at++ = '-';
  const std::uint64_t magnitude = scaled_magnitude(value, precision);
  const std::uint64_t scale = kPowersOfTen[precision];
  at = std::to_chars(at, at + kWidestFixed, magnitude / scale).ptr;
  if (precision == 0) return at;
  *at++ = '.';
  std::uint64_t decimals = magnitude % scale;
  for (int i = precision - 1; i >= 0; --i) {
    at[i] = static_cast<char>('0' + decimals % 10);
    decimals /= 10;
  }
  return at + precision;
}

char* NumberLine::next_number() {
  if (buffer_ + kBufferBytes - end_ < kWidestNumber + 1) flush();
  if (!first_) *end_++ = ' ';
  first_ = false;
  return end_;
}

void NumberLine::flush() {
  std::fwrite(buffer_, 1, static_cast<std::size_t>(end_ - buffer_), file_);
  end_ = buffer_;
}

NumberLine& NumberLine::integer(int value) {
  char* at = next_number();
  end_ = std::to_chars(at, at + kWidestNumber, value).ptr;
  return *this;
}

NumberLine& NumberLine::real(double value) {
  end_ = put_fixed(next_number(), value, kRealDecimals);
  return *this;
}

NumberLine& NumberLine::reals(std::initializer_list<double> values) {
  for (const double value : values) real(value);
  return *this;
}

NumberLine& NumberLine::word(std::string_view text) {
  char* at = next_number();
  if (text.size() > kWidestNumber) {
    // Wider than the room kept for a number: straight after what is gathered.
    flush();
    std::fwrite(text.data(), 1, text.size(), file_);
    return *this;
  }
  end_ = std::copy_n(text.data(), text.size(), at);
  return *this;
}

void NumberLine::end() {
  if (end_ == buffer_ + kBufferBytes) flush();
  *end_++ = '\n';
  flush();
}

}  // namespace formats
