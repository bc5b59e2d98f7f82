#include "outside/viewer_template.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "outside/viewer_markup.h"
#include "platform/text.h"

namespace viewer {

namespace {

constexpr std::size_t kSlotWidth = 4;  // "{NN}"
constexpr std::size_t kMaxGeneratedLines = 100000;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_slot_at(const std::string& text, std::size_t pos) {
  return pos + kSlotWidth <= text.size() && text[pos] == '{' && is_digit(text[pos + 1]) &&
         is_digit(text[pos + 2]) && text[pos + 3] == '}';
}

TemplateLine parse_layout_line(const std::string& text) {
  TemplateLine line;
  line.text = text;
  std::size_t pos = 0;
  while (pos < line.text.size()) {
    if (is_slot_at(line.text, pos)) {
      // Markup before the slot takes no column on the page.
      const int column = display_columns(std::string_view(line.text).substr(0, pos));
      line.field_slots.push_back({(line.text[pos + 1] - '0') * 10 + (line.text[pos + 2] - '0'), column});
      line.text.replace(pos, kSlotWidth, kSlotWidth, ' ');
      pos += kSlotWidth;
      continue;
    }
    const bool lead = platform::is_cp932_lead_byte(static_cast<unsigned char>(line.text[pos]));
    pos += lead ? 2 : 1;
  }
  return line;
}

PrintTemplate parse_authored(const std::vector<std::string>& lines) {
  PrintTemplate authored;
  authored.kind = TemplateKind::Authored;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!lines[i].empty() && lines[i][0] == '#') continue;
    authored.lines.push_back(parse_layout_line(lines[i]));
  }
  return authored;
}

// The line count of a generated template, when line 2 is one.
std::optional<std::size_t> generated_count(const std::vector<std::string>& lines) {
  if (lines.size() < 2) return std::nullopt;
  const std::string& count = lines[1];
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
  if (error != std::errc() || end != count.data() + count.size() || count.empty()) return std::nullopt;
  return std::min(value, kMaxGeneratedLines);
}

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

PrintTemplate parse_template(const std::vector<std::string>& lines) {
  if (!lines.empty() && lines[0] == kLayoutSignature) return parse_authored(lines);
  const auto count = generated_count(lines);
  if (!count) return {};
  PrintTemplate generated;
  generated.kind = TemplateKind::Generated;
  const std::size_t last = std::min(lines.size(), *count + 2);
  for (std::size_t i = 2; i < last; ++i) generated.lines.push_back({lines[i], {}});
  return generated;
}

const PrintTemplate& TemplateShelf::find(const std::string& name) {
  const std::string key = upper(name);
  if (auto known = read_.find(key); known != read_.end()) return known->second;
  PrintTemplate found;
  if (!name.empty()) {
    const auto path = platform::find_file_ci(folder_, platform::cp932_to_utf8(name));
    if (const auto lines = platform::read_lines(path)) found = parse_template(*lines);
  }
  return read_.emplace(key, std::move(found)).first->second;
}

}  // namespace viewer
