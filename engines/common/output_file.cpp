/*
 * Sends printf-style text to a LineWriter held in an optional, which has a value while the file is
 * open. close() is the one place that commits. get(), line() and write() need an open writer, so
 * after close() they may be used again only once recreate() has run.
 */
#include "engines/common/output_file.h"

#include <cctype>
#include <cstdarg>

#include "engines/common/shell.h"

namespace engine {

std::string lower_case_name(std::string_view name) {
  std::string lower(name);
  // The cast matters for bytes above 127: std::tolower() is undefined for negative values other
  // than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

OutputFile::OutputFile(std::string_view name, MessageName message_name)
    : name_(name),
      message_name_(message_name == MessageName::LowerCase ? lower_case_name(name) : std::string(name)) {
  open();
}

void OutputFile::open() {
  writer_.emplace(platform::find_file_ci(name_), platform::LineEnd::Lf);
  if (!writer_->is_open()) fatal_error("(ERROR)-ファイル(" + message_name_ + ")が作成できません.");
}

void OutputFile::line(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vfprintf(get(), format, args);
  va_end(args);
  std::fputc('\n', get());
}

void OutputFile::write(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vfprintf(get(), format, args);
  va_end(args);
}

void OutputFile::recreate() {
  writer_.reset();
  open();
}

void OutputFile::close() {
  if (!writer_) return;
  // The outcome is kept because the writer is destroyed before the error is reported.
  const bool committed = writer_->commit();
  writer_.reset();
  if (!committed) fatal_error("(ERROR)-ファイル(" + message_name_ + ")に書き込めません.");
}

}  // namespace engine
