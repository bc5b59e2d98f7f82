#pragma once
// A result file the anchorage engine writes in the program folder: created
// anew, written line by line with line feeds, closed. A file that cannot be
// created or written ends the run with an error box naming it (exit code 1),
// so a result is never left silently incomplete.

#include <cstdio>
#include <string>
#include <string_view>

namespace hikae {

class ResultFile {
public:
  explicit ResultFile(std::string_view name);
  ~ResultFile();
  ResultFile(const ResultFile&) = delete;
  ResultFile& operator=(const ResultFile&) = delete;

  std::FILE* get() { return file_; }
  // printf-formatted text, written as it stands (the format carries its
  // line ends).
  void write(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Closes the file and creates it again, empty.
  void recreate();
  // Closes the file; a failed write or close is fatal.
  void close();

private:
  void open();

  std::string name_;
  std::FILE* file_ = nullptr;
};

}  // namespace hikae
