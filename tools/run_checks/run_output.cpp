#include "tools/run_checks/run_output.h"

#include <algorithm>
#include <optional>

#include "platform/text.h"

namespace sweep {

namespace {

// Whether the bytes are UTF-8 text (the driver's lines and the boxes it
// logs) rather than code page 932.
bool utf8_text(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80           ? 1
                               : (byte >> 5) == 0x6  ? 2
                               : (byte >> 4) == 0xE  ? 3
                               : (byte >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

std::string line_as_utf8(const std::string& line) { return utf8_text(line) ? line : platform::cp932_to_utf8(line); }

// The lines of the output, each as UTF-8.
std::vector<std::string> utf8_lines(const std::string& output) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t end = std::min(output.find('\n', start), output.size());
    std::string line = output.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line_as_utf8(line));
    start = end + 1;
  }
  return lines;
}

namespace {

std::string trimmed_left(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

std::vector<LoggedBox> logged_boxes(const std::string& output) {
  std::vector<LoggedBox> boxes;
  std::optional<std::string> text;
  for (const std::string& line : utf8_lines(output)) {
    // A line that opens with a caption begins a box (or a log line of the
    // driver, which the next caption replaces).
    if (line.starts_with("[")) text = std::string();
    if (!text) continue;
    const std::size_t arrow = line.rfind(" -> ");
    const std::string part = trimmed_left(arrow == std::string::npos ? line : line.substr(0, arrow));
    if (!part.empty()) *text += (text->empty() ? "" : " / ") + part;
    if (arrow == std::string::npos) continue;
    std::string answer = line.substr(arrow + 4);
    answer = answer.substr(0, answer.find(" ("));
    boxes.push_back({*text, answer});
    text.reset();
  }
  return boxes;
}

std::string stop_lines(const std::string& output) {
  // This library's literals are code page 932; the lines are UTF-8.
  const std::string box_label = platform::cp932_to_utf8("    箱: ");
  const std::string stop_label = platform::cp932_to_utf8("    停止: ");
  std::string text;
  for (const LoggedBox& box : logged_boxes(output)) text += box_label + box.text + " -> " + box.answer + "\n";
  const std::vector<std::string> lines = utf8_lines(output);
  const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) { return !line.empty(); });
  text += stop_label + (last == lines.rend() ? std::string() : *last) + "\n";
  return text;
}

}  // namespace sweep
