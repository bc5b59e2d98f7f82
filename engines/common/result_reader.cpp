/*
 * Hands out a result file line by line as ResultLine objects, whose methods take the values from
 * the line's text. Calls must follow the order of the values in the line. Data that ends early or
 * a count out of range ends the program with a message naming the file.
 */
#include "engines/common/result_reader.h"

#include "engines/common/readers.h"
#include "engines/common/shell.h"

namespace engine {

int ResultLine::integer() { return next_int(text_); }

double ResultLine::real() { return finite_real(next_token(text_), file_name_); }

int ResultLine::digits() { return digits_within_bound(integer(), file_name_); }

ResultLine ResultFile::line() {
  std::string text;
  read_data_line(file_, text);
  // read_data_line() leaves the last line read (a label or nothing) at the end.
  if (text.empty() || text[0] == '$') {
    fatal_error("(ERROR)-結果ファイル(" + name_ + ")のデータが途中で終わっています.");
  }
  strip_newlines(text);
  return ResultLine(std::move(text), name_);
}

// Returns the value unchanged, so the check can be wrapped around a read.
int ResultFile::count(int value, int capacity, std::string_view what) const {
  if (!within(value, 0, capacity)) {
    fatal_error("(ERROR)-結果ファイル(" + name_ + ")の" + std::string(what) + "(" + std::to_string(value) +
                ")が範囲(0～" + std::to_string(capacity) + ")を超えています.");
  }
  return value;
}

}  // namespace engine
