#include "formats/number_line.h"

#include <algorithm>
#include <charconv>

namespace formats {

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

// to_chars with a precision rounds the exact binary value as printf does and
// writes nan, inf and the sign of zero as printf does, at a fraction of the
// cost.
NumberLine& NumberLine::real(double value) {
  char* at = next_number();
  end_ = std::to_chars(at, at + kWidestNumber, value, std::chars_format::fixed, 6).ptr;
  return *this;
}

NumberLine& NumberLine::reals(std::initializer_list<double> values) {
  for (const double value : values) real(value);
  return *this;
}

NumberLine& NumberLine::word(std::string_view text) {
  char* at = next_number();
  end_ = std::copy_n(text.data(), std::min(text.size(), std::size_t{kWidestNumber}), at);
  return *this;
}

void NumberLine::end() {
  *end_++ = '\n';
  flush();
}

}  // namespace formats
