#pragma once
// A result file the anchorage engine writes in the program folder: written
// line by line with line feeds into a temporary file, which close() renames
// over the file of that name. A file that cannot be created or written ends
// the run with an error box naming it (exit code 1) and leaves the file that
// was there before untouched.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace hikae {

class ResultFile {
public:
  explicit ResultFile(std::string_view name);
  ResultFile(const ResultFile&) = delete;
  ResultFile& operator=(const ResultFile&) = delete;

  std::FILE* get() { return writer_->stream(); }
  // printf-formatted text, written as it stands (the format carries its
  // line ends).
  void write(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Drops what was written so far and starts the file again, empty.
  void recreate();
  // Puts the file in place; a failed write, close or rename is fatal.
  void close();

private:
  void open();

  std::string name_;
  std::optional<platform::LineWriter> writer_;
};

}  // namespace hikae
