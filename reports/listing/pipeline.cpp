/*
 * Carries a list from its text lines to the finished chapter file. WorkFile collects the text,
 * count_chapters measures the stretch after each marker line, and split_chapters uses those counts
 * to cut the same work file into templates. The passes share no memory and hand over through files
 * in the current folder, so the work file must be closed before counting, and counting must come
 * before splitting. The template names that splitting returns are what write_list_chapter places.
 */
#include "reports/listing/pipeline.h"

#include <algorithm>
#include <cstdarg>

#include "engines/common/shell.h"
#include "formats/readers.h"
#include "platform/text.h"
#include "reports/common/chapter_file.h"
#include "reports/common/number_text.h"

namespace listing {

namespace {

constexpr char kMarkerMark = '@';
constexpr char kTemplateExtension[] = ".PFM";

[[noreturn]] void cannot_create(std::string_view name) {
  platform::fatal_error("(ERROR)-ファイル(" + std::string(name) + ")が作成できません.");
}

std::vector<std::string> read_work_lines(std::string_view name) {
  auto lines = platform::read_lines(platform::find_file_ci(name));
  if (!lines) platform::fatal_error("(ERROR)-ファイル(" + std::string(name) + ")がｵｰﾌﾟﾝできません.");
  return std::move(*lines);
}

constexpr std::size_t kTitleBytes = 255;

// The test for an empty line must come first, since front() needs at least one character.
bool is_marker(const std::string& line) { return !line.empty() && line.front() == kMarkerMark; }

std::string vformat(const char* format, std::va_list args) {
  std::string text;
  report::append_formatted(text, format, args);
  return text;
}

}  // namespace

std::string format(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string text = vformat(format, args);
  va_end(args);
  return text;
}

WorkFile::WorkFile() : writer_(platform::find_file_ci(kWorkFileName), platform::LineEnd::CrLf) {
  if (!writer_.is_open()) cannot_create(kWorkFileName);
}

// The whole text is formatted before it is split, so a "\n" inside a %s argument ends a line as
// well.
void WorkFile::printf(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::string formatted = vformat(format, args);
  va_end(args);
  text(formatted);
}

void WorkFile::text(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
    writer_.line(text.substr(start, end - start));
    start = end + 1;
  }
  // What follows the last "\n" is written without a line end, so the next call continues the same
  // line.
  writer_.raw(text.substr(start));
}

void WorkFile::close() {
  if (!writer_.commit()) cannot_create(kWorkFileName);
}

void count_chapters() {
  std::vector<std::string> counts;
  bool marker_seen = false;
  int counter = 0;
  for (const std::string& line : read_work_lines(kWorkFileName)) {
    if (!is_marker(line)) {
      ++counter;
      continue;
    }
    // The first marker closes no chapter, so nothing is stored for it, and lines above it are
    // dropped from the counts by the reset below.
    if (marker_seen) counts.push_back(std::to_string(counter));
    marker_seen = true;
    counter = 0;
  }
  counts.push_back(std::to_string(counter));  // the last chapter ends with the file
  write_list_file(kCountFileName, counts);
}

std::vector<std::string> write_chapter_titles() {
  std::vector<std::string> titles;
  for (const std::string& line : read_work_lines(kWorkFileName)) {
    if (!is_marker(line)) continue;
    char marker[kTitleBytes + 1] = {};
    char title[kTitleBytes + 1] = {};
    // The width 255 leaves room for the terminating zero in the 256-byte buffers. A marker without
    // a title leaves the zeroed buffer, and so an empty title.
    std::sscanf(line.c_str(), "%255s %255s", marker, title);
    titles.emplace_back(title);
  }
  write_list_file(kTitleFileName, titles);
  return titles;
}

std::vector<std::string> split_chapters(std::string_view prefix) {
  const std::vector<std::string> work = read_work_lines(kWorkFileName);
  std::vector<std::string> names;
  std::size_t next = 0;
  for (const std::string& count_line : read_work_lines(kCountFileName)) {
    // A negative count is treated as 0.
    const int count = std::max(formats::to_int(count_line), 0);
    const std::string name = std::string(prefix) + std::to_string(names.size()) + kTemplateExtension;
    std::vector<std::string> lines{name, std::to_string(count)};
    // With counts 4, 2 and 3 the marker lines are at indexes 0, 5 and 8.
    ++next;  // the chapter's marker line
    // The second condition stops at the end of the work file when a count asks for more lines than
    // are left.
    for (int n = 0; n < count && next < work.size(); ++n) lines.push_back(work[next++]);
    write_list_file(name, lines);
    names.push_back(name);
  }
  return names;
}

void write_list_file(std::string_view name, const std::vector<std::string>& lines) {
  if (!platform::write_lines(platform::find_file_ci(name), lines, platform::LineEnd::CrLf)) {
    cannot_create(name);
  }
}

void write_list_chapter(std::string_view file_name, std::string_view title,
                        const formats::JobHeader& header, const std::vector<std::string>& templates) {
  report::ChapterFile chapter(file_name, title, header);
  chapter.summary_heading(title);
  for (const std::string& name : templates) chapter.place(report::Placement::Code0, name);
  chapter.close();
}

}  // namespace listing
