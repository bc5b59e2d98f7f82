#pragma once
// A text file that a batch program creates in the program folder: written
// line by line with line feeds into a temporary file, which close() renames
// over the file of that name. A file that cannot be created or written ends
// the run with an error box naming it (exit code 1) and leaves the file that
// was there before untouched, so the next program never reads half a result.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace engine {

// How the error texts name the file: in lower case (EPRESS, NEIRE) or as the
// program spells it (HIKAE).
enum class MessageName { LowerCase, AsGiven };

class OutputFile {
public:
  explicit OutputFile(std::string_view name, MessageName message_name = MessageName::LowerCase);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::FILE* get() { return writer_->stream(); }
  // printf-formatted text and a line feed.
  void line(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // printf-formatted text, written as it stands (the format carries its
  // line ends).
  void write(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Drops what was written so far and starts the file again, empty.
  void recreate();
  // Puts the file in place; a failed write, close or rename is fatal.
  // Closing a closed file does nothing.
  void close();

private:
  void open();

  std::string name_;
  std::string message_name_;
  std::optional<platform::LineWriter> writer_;
};

// The name as the error texts give it: in lower case.
std::string lower_case_name(std::string_view name);

}  // namespace engine
