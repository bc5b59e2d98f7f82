#pragma once
// Reading the engines' result files (DOATSU.SIK, NEIRE.SIK, HIKAE.SIK) by
// position: label lines ("$...") are skipped and each section reader takes
// the values of its section in order. The files are written by the engines
// alone, so anything that does not read as the engine wrote it ends the
// program with the error box naming the file and the line (exit code 1): a
// file that ends before a reader has its lines, a line short of its values,
// a value that is not wholly a number, a CR inside a line (one that does not
// end it, CR LF), a line too long to read whole, a real beyond any value a wall can
// have, a count, switch or kind outside the values it can take, and a table
// whose levels do not run as the engine writes them.

#include <cstdio>
#include <string>
#include <string_view>

#include "formats/readers.h"
#include "formats/switch_domains.h"

namespace formats {

// The largest magnitude of any real a result file holds: levels, lengths,
// pressures, forces, moments, section properties and moduli of a quay wall
// all lie far within it, and no sum or product a report forms of two such
// values comes near the end of a double.
inline constexpr double kLargestResultValue = 1e12;

class ResultFile;

// One data line of a result file, taken value by value from the front. A lone
// "-" reads as 0, and so does every later value of its line.
class ResultLine {
public:
  // `text` without its line end; a line is read in parts of at most
  // kLinePartBytes bytes, and no more of `text` is kept.
  ResultLine(std::string_view text, const ResultFile& file, long start);
  // A whole number within the range of int.
  int integer();
  // A number within +-kLargestResultValue.
  double real();
  // A number within `domain`.
  double real(const ValueDomain& domain);
  // A real within +-kLargestResultQuantity: a level, a length, a pressure, a
  // force, a moment, a stress, a displacement or a coefficient.
  double drawn();
  // Any finite number: a quantity no wall bounds, such as the determinant of
  // a pile group's spring constants (a product of two stiffnesses) or the
  // stress of a section under its check (M/Z of a section far too weak).
  double finite();
  // The stress of a section under its check, |M|/Z or |N|/A: any finite
  // number, but never below 0.
  double stress();
  // A number of decimal places or significant digits within
  // -kMostDigits..kMostDigits.
  int digits();
  // True when no value is left on the line.
  bool exhausted() const { return rest().find_first_not_of(' ') == std::string_view::npos; }
  // What is left of the line (all of it before any value is taken).
  std::string text() const { return std::string(rest()); }
  // The error box naming the file, the line and `what`, then exit code 1.
  [[noreturn]] void refuse(std::string_view what) const;

private:
  std::string_view rest() const { return {text_ + taken_, size_ - taken_}; }
  std::string_view next_value();
  // A number within +-limit.
  double number_within(double limit);

  // The line is held in place rather than on the heap: the readers take
  // thousands of lines, each for a few values.
  char text_[kLinePartBytes];
  std::size_t size_;
  std::size_t taken_ = 0;  // bytes of the line its values have used up
  const ResultFile* file_;
  long start_;  // where the line starts in the file
};

// An open result file and its name, for the messages.
class ResultFile {
public:
  ResultFile(std::FILE* file, std::string name);

  // The next data line. At the end of the file the program ends with the
  // error box: a section never runs on the last line read.
  ResultLine line();
  // `value` when it lies within 0..capacity, else the error box naming `what`.
  int count(int value, int capacity, std::string_view what) const;
  // `value` when it lies within low..high (a switch, a flag or a kind), else
  // the error box naming `what`.
  int within_range(int value, int low, int high, std::string_view what) const;
  int within_range(int value, const SwitchDomain& domain) const {
    return within_range(value, domain.low, domain.high, domain.what);
  }
  // The error box naming the file, the line read last and `what`.
  [[noreturn]] void refuse(std::string_view what) const;
  const std::string& name() const { return name_; }
  std::FILE* get() const { return file_; }

  // The line (from 1) that starts at byte `offset` of the file.
  int line_number_at(long offset) const;

private:
  std::FILE* file_;
  std::string name_;
  long last_line_start_ = -1;
  CarriageReturnCheck carriage_returns_;
};

}  // namespace formats
