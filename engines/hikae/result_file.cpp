/*
 * Writes formatted text through a writer that exists from construction until close(), which
 * commits it.
 */
#include "engines/hikae/result_file.h"

#include <cstdarg>

#include "engines/common/shell.h"

namespace hikae {

ResultFile::ResultFile(std::string_view name) : name_(name) { open(); }

void ResultFile::open() {
  writer_.emplace(platform::find_file_ci(name_), platform::LineEnd::Lf);
  if (!writer_->is_open()) engine::fatal_error("(ERROR)-ファイル(" + name_ + ")が作成できません.");
}

void ResultFile::write(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vfprintf(get(), format, args);
  va_end(args);
}

void ResultFile::recreate() {
  writer_.reset();
  open();
}

void ResultFile::close() {
  // A repeated close() finds no writer and does nothing.
  if (!writer_) return;
  const bool committed = writer_->commit();
  // The commit result is kept first, so the writer is released before a failure is reported.
  writer_.reset();
  if (!committed) engine::fatal_error("(ERROR)-ファイル(" + name_ + ")に書き込めません.");
}

}  // namespace hikae
