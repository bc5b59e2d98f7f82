#include "engines/common/output_file.h"

#include <cctype>
#include <cstdarg>

#include "engines/common/shell.h"

namespace engine {

std::string lower_case_name(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

OutputFile::OutputFile(std::string_view name)
    : name_(name), writer_(platform::find_file_ci(name), platform::LineEnd::Lf) {
  if (!writer_.is_open()) {
    fatal_error("(ERROR)-ファイル(" + lower_case_name(name) + ")が作成できません.");
  }
}

void OutputFile::line(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vfprintf(get(), format, args);
  va_end(args);
  std::fputc('\n', get());
}

void OutputFile::close() {
  if (!writer_.commit()) {
    fatal_error("(ERROR)-ファイル(" + lower_case_name(name_) + ")に書き込めません.");
  }
}

}  // namespace engine
