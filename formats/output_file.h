#pragma once
// A result file that a batch program creates in the program folder. The
// program prints into memory; close() checks that every number printed is
// finite and writes the text into a temporary file, which it renames over the
// file of that name. A file that cannot be created or written, or that would
// hold a number that could not be computed ("nan", "inf"), ends the run with
// an error box naming it (exit code 1) and leaves the file that was there
// before untouched, so the next program never reads half a result or a
// result that is not a number.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace formats {

// How the error texts name the file: in lower case (EPRESS, NEIRE) or as the
// program spells it (HIKAE).
enum class MessageName { LowerCase, AsGiven };

class OutputFile {
public:
  explicit OutputFile(std::string_view name, MessageName message_name = MessageName::LowerCase);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::FILE* get() { return text_; }
  // printf-formatted text and a line feed.
  void line(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // printf-formatted text as it stands (the format carries its line ends).
  void write(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Drops what was printed so far: the file starts again, empty.
  void recreate();
  // Puts the file in place; a number that is not finite, and a failed write,
  // close or rename, are fatal. Closing a closed file does nothing.
  void close();

private:
  void open_text();
  void close_text();

  std::string name_in_messages_;
  platform::LineWriter writer_;
  std::FILE* text_ = nullptr;
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  bool closed_ = false;
};

// The name as the error texts give it: in lower case.
std::string lower_case_name(std::string_view name);

// When `text` holds a number that is not finite as printf prints one ("nan",
// "-nan", "inf", "-inf", also in capitals) among its blank- or
// comma-separated values, the label of the section it stands in (the last
// "$" line before it, without the "$" and its blanks) or, before any label,
// the line itself; nullopt when every number is finite.
std::optional<std::string> section_of_non_finite_number(std::string_view text);

}  // namespace formats
