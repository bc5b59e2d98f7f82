#pragma once
// The text of the engine input files CAL_DAT.DAT, CAL_NIR.DAT and CAL_HKE.DAT:
// how a number is spelled and which kinds of line the files are made of.
//
// Every value line carries its value first and, in most cases, a '$' label
// right after the value's closing blank; the engines read the value lines
// strictly in order and skip the lines that begin with '$'. Texts are code
// page 932 bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace run {

// The number form of an integer: a sign position (blank or '-'), the digits
// and one blank. 0 gives " 0 ", -2 gives "-2 ".
std::string integer_form(std::int64_t value);

// The number form of a real: sign position, the shortest decimal text of at
// most 15 significant digits (no trailing zeros, no point for a whole value,
// exponent form for very small or large magnitudes) and one blank.
// 2.0 gives " 2 ", 1.25 gives " 1.25 ", -0.5 gives "-0.5 ".
std::string number_form(double value);

// A fixed-point text with exactly `decimals` decimals and a closing blank, as
// the patterns "###0.00 ", "#####0.0 " and the like give it: '-' for a
// negative value, at least one digit before the point, no padding. The value
// is rounded on its decimal digits (15 significant), halves away from zero:
// 0.125 with 2 decimals gives "0.13 ", -1.234 gives "-1.23 ". A value that
// rounds to zero is written without a sign.
std::string pattern_text(double value, int decimals);

// The lines of one engine input file, built from top to bottom.
class EngineLines {
public:
  // A label line: the text as given, which begins with '$'.
  void title(std::string_view text);
  // A value text (which ends in one blank) followed at once by its label.
  void value(std::string_view value_text, std::string_view label);
  void integer(std::int64_t value, std::string_view label);
  void real(double value, std::string_view label);
  void fixed(double value, int decimals, std::string_view label);
  // A name line: the name without leading and trailing blanks, then " $名称".
  void name(std::string_view name);
  // A line of values with no label (several numbers, or a lone integer).
  void bare(std::string_view text);

  const std::vector<std::string>& lines() const { return lines_; }
  std::vector<std::string> take() { return std::move(lines_); }

private:
  std::vector<std::string> lines_;
};

}  // namespace run
