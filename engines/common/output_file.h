#pragma once
// A text file that a batch program creates in the program folder: written
// line by line with line feeds into a temporary file, which close() renames
// over the file of that name. A file that cannot be created or written ends
// the run with an error box naming it (exit code 1) and leaves the file that
// was there before untouched, so the next program never reads half a result.

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace engine {

class OutputFile {
public:
  explicit OutputFile(std::string_view name);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::FILE* get() { return writer_.stream(); }
  void line(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Puts the file in place; a failed write, close or rename is fatal.
  void close();

private:
  std::string name_;
  platform::LineWriter writer_;
};

// The name as the error texts give it: in lower case.
std::string lower_case_name(std::string_view name);

}  // namespace engine
