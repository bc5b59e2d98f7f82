#pragma once
// Helpers over ValueReader for the anchorage engine's input files:
// counts checked against their tables and lines that carry several values,
// every failure naming the file and the line.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "formats/readers.h"

namespace formats {

// Ends the program with the error box "(ERROR)-入力データファイル(<file>)の
// <line>行目の<what>が正しくありません."
[[noreturn]] void refuse_line(const ValueReader& in, std::string_view what);

// A count of rows within 0..capacity, read from the next value line; anything
// else is refused, naming `what` and the value.
int read_row_count(ValueReader& in, int capacity, std::string_view what);

// The values of the next value line, taken from the front. A missing value or
// one that is not a number is refused, naming `what`.
class ValueLine {
public:
  ValueLine(ValueReader& in, std::string_view what);
  double real();
  // The same real, which must also lie within `domain`; the refusal names
  // the domain.
  double real(const ValueDomain& domain);
  int integer();

private:
  std::string_view token() { return line_.next_token(); }

  ValueReader& in_;
  std::string what_;
  LineCursor line_;
};

}  // namespace formats
