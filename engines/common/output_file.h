#pragma once
// A text file that a batch program creates in the program folder: created anew, written
// line by line with line feeds, closed. A file that cannot be created or
// written ends the run with an error box naming it (exit code 1), so a result
// is never left silently incomplete.

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

class OutputFile {
public:
  explicit OutputFile(std::string_view name);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::FILE* get() { return file_; }
  void line(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Closes the file; a failed write or close is fatal.
  void close();

private:
  std::string name_;
  std::FILE* file_ = nullptr;
};

// The name as the error texts give it: in lower case.
std::string lower_case_name(std::string_view name);

}  // namespace engine
