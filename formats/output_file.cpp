/*
 * Collects printf output in a memory stream and hands it to the line writer as one text, after a
 * scan for numbers that are not finite. line() and write() feed the stream, recreate() swaps it
 * for an empty one, and close() flushes, scans, writes and commits in that order. The object owns
 * the stream and its buffer until close_text() releases both.
 */
#include "formats/output_file.h"

#include <cctype>
#include <cstdarg>
#include <cstdlib>

#include "platform/program_exit.h"

namespace formats {

namespace {

// The whole token has to match once a single sign is dropped: "-inf" does, "info" and "+-inf" do
// not.
bool is_non_finite_number(std::string_view token) {
  if (!token.empty() && (token[0] == '-' || token[0] == '+')) token.remove_prefix(1);
  return token == "nan" || token == "inf" || token == "NAN" || token == "INF";
}

// A line's label text: after the "$" and the blanks that follow it.
std::string label_of(std::string_view line) {
  line.remove_prefix(1);
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  return std::string(line);
}

}  // namespace

std::string lower_case_name(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

std::optional<std::string> section_of_non_finite_number(std::string_view text) {
  std::string label;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A CR left on would turn the last value into "NAN\r", which matches no spelling.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line[0] == '$') {
      label = label_of(line);
      continue;
    }
    // Each of "nan", "inf", "NAN" and "INF" holds an n or an N: most lines
    // of numbers hold neither and need no look at their values.
    if (line.find('n') == std::string_view::npos && line.find('N') == std::string_view::npos) continue;
    std::string_view rest = line;
    while (!rest.empty()) {
      const std::size_t cut = rest.find_first_of(" ,");
      if (is_non_finite_number(rest.substr(0, cut))) return label.empty() ? std::string(line) : label;
      rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
    }
  }
  return std::nullopt;
}

OutputFile::OutputFile(std::string_view name, MessageName message_name)
    : name_in_messages_(message_name == MessageName::LowerCase ? lower_case_name(name) : std::string(name)),
      writer_(platform::find_file_ci(name), platform::LineEnd::Lf) {
  if (!writer_.is_open()) {
    platform::fatal_error("(ERROR)-ファイル(" + name_in_messages_ + ")が作成できません.");
  }
  open_text();
}

// Without a close() before it, the printed text is freed here and never reaches the writer.
OutputFile::~OutputFile() { close_text(); }

void OutputFile::open_text() {
  text_ = ::open_memstream(&buffer_, &size_);
  if (text_ == nullptr) platform::fatal_error("(ERROR)-ファイル(" + name_in_messages_ + ")の領域が確保できません.");
}

void OutputFile::close_text() {
  // fclose may still flush into the buffer and update buffer_, so the free has to come after it.
  if (text_ != nullptr) std::fclose(text_);
  std::free(buffer_);
  text_ = nullptr;
  buffer_ = nullptr;
  size_ = 0;
}

void OutputFile::line(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vfprintf(text_, format, args);
  va_end(args);
  std::fputc('\n', text_);
}

void OutputFile::write(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::vfprintf(text_, format, args);
  va_end(args);
}

void OutputFile::recreate() {
  close_text();
  open_text();
}

void OutputFile::close() {
  if (closed_) return;
  closed_ = true;
  // open_memstream brings buffer_ and size_ up to date only on a flush or close, so the flush must
  // precede the view of the text. ferror also reports a print that failed earlier.
  const bool printed = std::fflush(text_) == 0 && std::ferror(text_) == 0;
  const std::string_view text(buffer_, size_);
  if (const auto section = section_of_non_finite_number(text)) {
    platform::fatal_error("(ERROR)-ファイル(" + name_in_messages_ + ")の値(" +
                          platform::cut_at_char_boundary(*section, 64) + ")が計算できません.");
  }
  writer_.raw(text);
  if (!printed || !writer_.commit()) {
    platform::fatal_error("(ERROR)-ファイル(" + name_in_messages_ + ")に書き込めません.");
  }
}

}  // namespace formats
