/*
 * Turns the lines of a chapter file into a Chapter and lists the chapter files of a folder.
 * read_chapter loads the lines and hands them to parse_chapter, which takes the first two by
 * position and sorts the rest by their first characters into field lines and control lines. Order
 * matters: a field line carries no reference to its owner, so it goes to the element added last.
 * Lines that fit no form are dropped without an error. find_chapters works on file names alone and
 * opens no chapter.
 */
#include "outside/viewer_chapter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <system_error>
#include <tuple>

#include "formats/report_chapters.h"
#include "platform/text.h"

namespace viewer {

namespace fs = std::filesystem;

namespace {

constexpr int kStampFields = 6;
constexpr std::size_t kStampFieldWidth = 4;
constexpr std::size_t kFieldValueStart = 4;  // "NN  value"
// Upper bound for the count of a "$R" line; parse_control_line cuts larger counts down to it.
constexpr int kMaxBlockLines = 10000;

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The whole trimmed text must be a number: from_chars skips no leading blanks, and a rest such as
// the "x" of "7x" gives nullopt, as does a value too large for int.
std::optional<int> parse_int(const std::string& text) {
  const std::string digits = trim(text);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return value;
}

std::string upper(std::string text) {
  // toupper is undefined for negative values, which the bytes of Japanese text can be where char
  // is signed, hence the unsigned char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Only the text is raised to upper case, so the suffix must be passed in upper case.
bool ends_with_ci(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && upper(text.substr(text.size() - suffix.size())) == suffix;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "$0  TEMPLATE.PFM    FIGURE.PZK", "$1                  FIGURE.PZK".
Element parse_placement(const std::string& line) {
  // The caller has checked that the line has at least two characters and a digit from 0 to 2 in
  // the second.
  Element element;
  element.kind = ElementKind::Placement;
  element.level = line[1] - '0';
  std::istringstream words(line.substr(2));
  std::string word;
  while (words >> word) {
    // The suffix tells a figure from a template, so "$0  FHKE.PZK" leaves the template name empty.
    // With several names the last figure and the first template win.
    if (ends_with_ci(word, ".PZK")) {
      element.figure_name = word;
    } else if (element.template_name.empty()) {
      element.template_name = word;
    }
  }
  return element;
}

std::optional<Element> parse_control_line(const std::string& line) {
  const std::string code = line.substr(0, std::min<std::size_t>(line.size(), 3));
  // A match means that the line has at least three characters, so substr(3) below cannot throw.
  if (code == "$M0" || code == "$M1" || code == "$M2" || code == "$N0") {
    Element heading;
    heading.level = code == "$N0" ? 0 : code[2] - '0';
    heading.text = trim(line.substr(3));
    return heading;
  }
  if (line.size() >= 2 && (line[1] == '0' || line[1] == '1' || line[1] == '2')) return parse_placement(line);
  if (line.size() >= 2 && line[1] == 'H') {
    Element header;
    header.template_name = trim(line.substr(2));
    header.kind = header.template_name.empty() ? ElementKind::TableEnd : ElementKind::TableHeader;
    return header;
  }
  if (line.size() >= 2 && line[1] == 'F') {
    Element end;
    end.kind = ElementKind::TableEnd;
    return end;
  }
  if (line.size() >= 2 && line[1] == 'R') {
    const auto lines = parse_int(line.substr(2));
    // Without a readable count the line yields no element, so a following field line still goes to
    // the element before it.
    if (!lines) return std::nullopt;
    Element block;
    block.kind = ElementKind::BlockSize;
    block.block_lines = std::clamp(*lines, 0, kMaxBlockLines);
    return block;
  }
  return std::nullopt;
}

void add_field(std::vector<Element>& elements, const std::string& line) {
  if (elements.empty()) return;
  Element& owner = elements.back();
  // After a heading, a table end or a block size there is no owner, and the field is dropped
  // rather than passed to an earlier placement.
  if (owner.kind != ElementKind::Placement && owner.kind != ElementKind::TableHeader) return;
  const int number = (line[0] - '0') * 10 + (line[1] - '0');
  // The value is not trimmed, as its blanks align it. A repeated number replaces the earlier
  // value, and a bare "12" stores an empty one.
  owner.fields[number] = line.size() > kFieldValueStart ? line.substr(kFieldValueStart) : std::string();
}

// The chapter number of "RQDXnnnn.PDT", or nullopt for any other name.
std::optional<int> chapter_number(const std::string& name) {
  const std::string upper_name = upper(name);
  if (upper_name.size() != 12 || upper_name.rfind("RQDX", 0) != 0 || !ends_with_ci(upper_name, ".PDT")) {
    return std::nullopt;
  }
  const std::string digits = upper_name.substr(4, 4);
  if (!std::all_of(digits.begin(), digits.end(), is_digit)) return std::nullopt;
  // Four digits always fit an int, so stoi cannot throw here.
  return std::stoi(digits);
}

}  // namespace

JobStamp parse_job_stamp(const std::string& line) {
  JobStamp stamp;
  int* numbers[kStampFields] = {&stamp.year, &stamp.month, &stamp.day, &stamp.hour, &stamp.minute, &stamp.second};
  for (int i = 0; i < kStampFields; ++i) {
    // Fields stand at fixed columns: the year in 0 to 3, the second in 20 to 23, the job name from
    // 24. A short line leaves the remaining fields at zero.
    const std::size_t start = static_cast<std::size_t>(i) * kStampFieldWidth;
    if (start >= line.size()) break;
    *numbers[i] = parse_int(line.substr(start, kStampFieldWidth)).value_or(0);
  }
  const std::size_t name_start = kStampFields * kStampFieldWidth;
  if (line.size() > name_start) stamp.job_name = trim(line.substr(name_start));
  return stamp;
}

Chapter parse_chapter(const std::vector<std::string>& lines, std::string file_name) {
  Chapter chapter;
  chapter.file_name = std::move(file_name);
  if (!lines.empty()) chapter.title = trim(lines[0]);
  if (lines.size() > 1) chapter.stamp = parse_job_stamp(lines[1]);
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.size() >= 2 && is_digit(line[0]) && is_digit(line[1])) {
      add_field(chapter.elements, line);
    } else if (!line.empty() && line[0] == '$') {
      if (auto element = parse_control_line(line)) chapter.elements.push_back(std::move(*element));
    }
  }
  return chapter;
}

std::optional<Chapter> read_chapter(const fs::path& path) {
  const auto lines = platform::read_lines(path);
  if (!lines) return std::nullopt;
  return parse_chapter(*lines, path.filename().string());
}

std::vector<fs::path> find_chapters(const fs::path& folder) {
  // Sort key: check list first, then numbered chapters, then the rest.
  using Key = std::tuple<int, int, std::string>;
  std::vector<std::pair<Key, fs::path>> found;
  std::error_code error;
  // A folder that cannot be opened sets the error, so the loop does not run and the list is empty.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!ends_with_ci(name, ".PDT") || !it->is_regular_file(error)) continue;
    const auto number = chapter_number(name);
    // The test is whether a number was found, not its value, so RQDX0000.PDT counts as a numbered
    // chapter.
    const int group = upper(name) == formats::kCheckListChapter ? 0 : number ? 1 : 2;
    // Unnumbered files all carry 0 here, which leaves their order to the upper-case name.
    found.push_back({Key{group, number.value_or(0), upper(name)}, it->path()});
  }
  std::sort(found.begin(), found.end());
  std::vector<fs::path> chapters;
  for (auto& [key, path] : found) chapters.push_back(std::move(path));
  return chapters;
}

}  // namespace viewer
