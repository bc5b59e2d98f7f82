/*
 * Turns form files into print templates and lays field values into them as text runs with a column
 * each. The shelf reads a form by name once and parses it as authored when its first line is the
 * signature, otherwise as generated when its second line is a count. Parsing blanks out the slots
 * and records their column and room, so filling needs just the stored lines and a map of values.
 * Columns are display columns, while positions during parsing are byte offsets into code page 932
 * text.
 */
#include "outside/viewer_template.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "formats/text_markup.h"
#include "platform/text.h"

namespace viewer {

namespace {

constexpr std::size_t kSlotWidth = 4;  // "{NN}"
// Also keeps the later sum of count and two header lines from wrapping around.
constexpr std::size_t kMaxGeneratedLines = 100000;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The length test comes first, so the bytes read after it are inside the text.
bool is_slot_at(const std::string& text, std::size_t pos) {
  return pos + kSlotWidth <= text.size() && text[pos] == '{' && is_digit(text[pos + 1]) &&
         is_digit(text[pos + 2]) && text[pos + 3] == '}';
}

// Both bytes must already be known to be digits; the result is 0 to 99.
int two_digits(const std::string& text, std::size_t pos) { return (text[pos] - '0') * 10 + (text[pos + 1] - '0'); }

// The column where the first text after byte `from` is seen; kUnboundedRoom
// when only blanks follow.
int next_text_column(const std::string& text, std::size_t from) {
  const auto next = text.find_first_not_of(' ', from);
  if (next == std::string::npos) return kUnboundedRoom;
  return formats::display_columns(std::string_view(text).substr(0, next));
}

// Two passes: the first blanks every slot, the second measures rooms on the blanked text. In "{01}
// {02} m" the slots start at columns 0 and 6 and the "m" at 11, so the rooms are 6 and 5.
TemplateLine parse_layout_line(const std::string& text, int shown_with) {
  TemplateLine line;
  line.text = text;
  line.shown_with = shown_with;
  std::vector<std::size_t> slot_ends;
  std::size_t pos = 0;
  while (pos < line.text.size()) {
    if (is_slot_at(line.text, pos)) {
      // Markup before the slot takes no column on the page.
      const int column = formats::display_columns(std::string_view(line.text).substr(0, pos));
      line.field_slots.push_back({two_digits(line.text, pos + 1), column});
      // As many blanks as the slot had bytes, so later offsets and columns do not shift.
      line.text.replace(pos, kSlotWidth, kSlotWidth, ' ');
      pos += kSlotWidth;
      slot_ends.push_back(pos);
      continue;
    }
    // A trail byte can have the value of "{", so both bytes of a character are stepped over
    // together.
    const bool lead = platform::is_cp932_lead_byte(static_cast<unsigned char>(line.text[pos]));
    pos += lead ? 2 : 1;
  }
  for (std::size_t k = 0; k < line.field_slots.size(); ++k) {
    Slot& slot = line.field_slots[k];
    int end = next_text_column(line.text, slot_ends[k]);
    // The next slot is blank by now and the text search looks past it, so its column has to limit
    // the room separately.
    if (k + 1 < line.field_slots.size()) end = std::min(end, line.field_slots[k + 1].column);
    slot.room = end == kUnboundedRoom ? kUnboundedRoom : end - slot.column;
  }
  return line;
}

// The field of a note "#IF NN" or "#WHEN NN ..." (`keyword` "#IF " or "#WHEN ").
std::optional<int> note_field(const std::string& note, std::string_view keyword) {
  const std::size_t at = keyword.size();
  if (note.size() < at + 2 || note.compare(0, at, keyword) != 0) return std::nullopt;
  if (!is_digit(note[at]) || !is_digit(note[at + 1])) return std::nullopt;
  // "#IF 07" gives 7, while "#IF 071" is refused.
  if (note.size() > at + 2 && note[at + 2] != ' ') return std::nullopt;
  return two_digits(note, at);
}

// Conditions do not nest: a new "#IF" replaces the one in force, and "#END" clears it. Lines
// starting with "#" are not printed, even when no keyword matches.
PrintTemplate parse_authored(const std::vector<std::string>& lines) {
  PrintTemplate authored;
  authored.kind = TemplateKind::Authored;
  int shown_with = kNoField;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] == '#') {
      if (const auto field = note_field(line, "#IF ")) shown_with = *field;
      if (const auto field = note_field(line, "#WHEN ")) authored.fields_written_when.insert(*field);
      if (line == "#END") shown_with = kNoField;
      continue;
    }
    authored.lines.push_back(parse_layout_line(line, shown_with));
  }
  return authored;
}

std::vector<Run> fill_line(const TemplateLine& line, const FieldValues& fields) {
  std::vector<Run> runs;
  if (!is_blank(line.text)) runs.push_back({0, line.text, false});
  for (const auto& slot : line.field_slots) {
    const auto value = fields.find(slot.field);
    if (value == fields.end()) continue;
    // Numbers are kept whole even when wider than their room, since a number with digits cut off
    // would read as another value.
    const bool cut = slot.room != kUnboundedRoom && !is_number_value(value->second);
    runs.push_back({slot.column, cut ? formats::cut_to_columns(value->second, slot.room) : value->second, true});
  }
  return runs;
}

// The line count of a generated template, when line 2 is one.
std::optional<std::size_t> generated_count(const std::vector<std::string>& lines) {
  if (lines.size() < 2) return std::nullopt;
  const std::string& count = lines[1];
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
  // The whole line must be digits; a blank before or after them means there is no count.
  if (error != std::errc() || end != count.data() + count.size() || count.empty()) return std::nullopt;
  return std::min(value, kMaxGeneratedLines);
}

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

std::set<int> PrintTemplate::named_fields() const {
  std::set<int> named;
  for (const auto& line : lines) {
    if (line.shown_with != kNoField) named.insert(line.shown_with);
    for (const auto& slot : line.field_slots) named.insert(slot.field);
  }
  return named;
}

bool is_blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Blanks around the number are ignored, but the rest must parse completely: " 12.5 " is a number,
// "12.5m" and "+5" are not.
bool is_number_value(const std::string& value) {
  const auto first = value.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const auto last = value.find_last_not_of(' ');
  double number = 0;
  const char* begin = value.data() + first;
  const char* end = value.data() + last + 1;
  const auto [stop, error] = std::from_chars(begin, end, number);
  return error == std::errc() && stop == end;
}

// Each result points at its line in `layout`, which must outlive it unchanged. A line whose
// condition field is absent is dropped, so result indexes can differ from template indexes; a
// present but empty value still shows the line.
std::vector<FilledLine> fill_template_lines(const PrintTemplate& layout, const FieldValues& fields) {
  std::vector<FilledLine> filled;
  for (const auto& line : layout.lines) {
    if (line.shown_with != kNoField && !fields.contains(line.shown_with)) continue;
    filled.push_back({&line, fill_line(line, fields)});
  }
  return filled;
}

std::vector<std::vector<Run>> fill_template(const PrintTemplate& layout, const FieldValues& fields) {
  std::vector<std::vector<Run>> filled;
  for (FilledLine& line : fill_template_lines(layout, fields)) filled.push_back(std::move(line.runs));
  return filled;
}

PrintTemplate parse_template(const std::vector<std::string>& lines) {
  if (!lines.empty() && lines[0] == kLayoutSignature) return parse_authored(lines);
  const auto count = generated_count(lines);
  if (!count) return {};
  PrintTemplate generated;
  generated.kind = TemplateKind::Generated;
  // A count of 3 takes indexes 2 to 4; a shorter file ends the template early.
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
  // Failed reads are stored too, as an empty template, so a file that appears later is not picked
  // up under a name already asked for.
  return read_.emplace(key, std::move(found)).first->second;
}

}  // namespace viewer
