#include "engines/common/output_file.h"

#include <cctype>
#include <cstdarg>

#include "engines/common/shell.h"
#include "platform/text.h"

namespace engine {

std::string lower_case_name(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

OutputFile::OutputFile(std::string_view name) : name_(name) {
  file_ = std::fopen(platform::find_file_ci(name).c_str(), "wb");
  if (file_ == nullptr) {
    fatal_error("(ERROR)-ファイル(" + lower_case_name(name) + ")が作成できません.");
  }
}

OutputFile::~OutputFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void OutputFile::line(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vfprintf(file_, format, args);
  va_end(args);
  std::fputc('\n', file_);
}

void OutputFile::close() {
  const bool failed = std::ferror(file_) != 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (failed || !closed) {
    fatal_error("(ERROR)-ファイル(" + lower_case_name(name_) + ")に書き込めません.");
  }
}

}  // namespace engine
