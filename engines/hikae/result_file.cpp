#include "engines/hikae/result_file.h"

#include <cstdarg>

#include "engines/common/shell.h"
#include "platform/text.h"

namespace hikae {

ResultFile::ResultFile(std::string_view name) : name_(name) { open(); }

ResultFile::~ResultFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void ResultFile::open() {
  file_ = std::fopen(platform::find_file_ci(name_).c_str(), "wb");
  if (file_ == nullptr) engine::fatal_error("(ERROR)-ファイル(" + name_ + ")が作成できません.");
}

void ResultFile::write(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vfprintf(file_, format, args);
  va_end(args);
}

void ResultFile::recreate() {
  close();
  open();
}

void ResultFile::close() {
  if (file_ == nullptr) return;
  const bool failed = std::ferror(file_) != 0;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (failed || !closed) engine::fatal_error("(ERROR)-ファイル(" + name_ + ")に書き込めません.");
}

}  // namespace hikae
