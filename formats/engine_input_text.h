#pragma once
// The text of the engine input files CAL_DAT.DAT, CAL_NIR.DAT and CAL_HKE.DAT:
// how a number is spelled, which kinds of line the files are made of, the
// opening lines they share and how a file is put in place.
//
// Every value line carries its value first and, in most cases, a '$' label
// right after the value's closing blank; the engines read the value lines
// strictly in order and skip the lines that begin with '$'. Texts are code
// page 932 bytes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

// The program-name title that opens CAL_DAT.DAT and CAL_HKE.DAT.
inline constexpr std::string_view kProgramTitle = "$プログラム名:Traskel";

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

// The decimals of the seismic-coefficient lines for a number of digits: 3 for
// 3, otherwise 2.
int seismic_coefficient_decimals(int digits);

// The rows of a table to write for its count: none for a count of 0 or less,
// never more than the table holds.
int rows_to_write(int count, int capacity);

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
  // The shortest text of a value without the sign position: 3 gives "3 ".
  void plain(double value, std::string_view label);
  // A name line: the name, then " $名称".
  void name(std::string_view name);
  // A line of values with no label (several numbers, or a lone integer).
  void bare(std::string_view text);

  const std::vector<std::string>& lines() const { return lines_; }
  std::vector<std::string> take() { return std::move(lines_); }

private:
  std::vector<std::string> lines_;
};

// The opening lines of every engine input file: the program-name title, the
// program number alone, the switch-table title, the calculation mode and the
// rounding rule.
void write_input_header(EngineLines& out, std::string_view program_title, int program_number, int calculation_mode,
                        int rounding_switch);

// Writes `lines` at `path` with CR LF line ends through a temporary file
// renamed into place. False when the file could not be written; the file
// that was there is then left as it was.
[[nodiscard]] bool write_input_file(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace formats
