#include "outside/viewer_template_check.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "formats/text_markup.h"
#include "platform/text.h"

namespace viewer {

namespace fs = std::filesystem;

namespace {

std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string two_digits(int field) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", field);
  return text;
}

std::string utf8(const std::string& cp932) { return platform::cp932_to_utf8(cp932); }

// The columns a filled line takes: the end of its farthest run.
int line_width(const std::vector<Run>& runs) {
  int width = 0;
  for (const auto& run : runs) width = std::max(width, run.column + formats::display_columns(run.text));
  return width;
}

std::string joined(const std::set<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

std::string field_list(const std::set<int>& fields) {
  std::string text;
  for (int field : fields) text += (text.empty() ? "" : " ") + two_digits(field);
  return text;
}

// The first character of `text` seen at display column `column`, the end of
// a script skipped; empty past its end, a blank where a script begins (an
// exponent or an index belongs to the value before it: "1.000$U2$Z").
std::string character_at_column(const std::string& text, int column) {
  const std::string head = formats::cut_to_columns(text, column);
  const auto script_at = [&](std::size_t at) {
    return at + 1 < text.size() && text[at] == '$' && (text[at + 1] == 'U' || text[at + 1] == 'S');
  };
  std::size_t at = head.size();
  if (at >= 2 && script_at(at - 2)) return " ";
  while (at + 1 < text.size() && text[at] == '$' && text[at + 1] == 'Z') at += 2;
  if (script_at(at)) return " ";
  if (at >= text.size()) return {};
  const bool lead = platform::is_cp932_lead_byte(static_cast<unsigned char>(text[at]));
  return text.substr(at, lead ? 2 : 1);
}

constexpr std::string_view kFullWidthEquals = "＝";

// What a value must not touch: a unit or the next formula.
bool joins_a_value(const std::string& character) {
  const unsigned char c = static_cast<unsigned char>(character[0]);
  return std::isalnum(c) || character == "=" || character == kFullWidthEquals;
}

// A number that fills its slot up to the template's text runs into it when
// that text begins with a unit or the next formula ("1130＝", "8740cm"): a
// value and what follows it are kept apart by a blank.
bool runs_into_text(const TemplateLine& line, const Slot& slot, const std::string& value) {
  if (!is_number_value(value) || value.empty() || value.back() == ' ') return false;
  if (formats::display_columns(value) != slot.room) return false;
  const std::string next = character_at_column(line.text, slot.column + slot.room);
  if (next.empty() || next == " ") return false;
  return joins_a_value(next);
}

// The character of `text` that ends just before display column `column`;
// empty at the line's start or where a script begins or ends there (the value
// stands in or after an exponent or an index, not after a sign).
std::string character_before_column(const std::string& text, int column) {
  if (column <= 0) return {};
  const std::string head = formats::cut_to_columns(text, column);
  if (head.size() >= 2 && head[head.size() - 2] == '$') return {};
  std::size_t at = 0, last = 0;
  while (at < head.size()) {
    last = at;
    at += platform::is_cp932_lead_byte(static_cast<unsigned char>(head[at])) ? 2 : 1;
  }
  return head.substr(last);
}

// What a value must not follow without a blank: a sign ("＝1103.796",
// "×2950.404", "／2.5") or a word or number ("Ｎ2 45.0").
bool joins_a_value_before(const std::string& character) {
  static const std::set<std::string> kSigns = {"=", "+",  "-", "*", "/", "<",  ">",  "＝", "＋", "－",
                                               "×", "／", "÷", "≦", "≧", "＜", "＞", "≠",  "≒",  "±"};
  const unsigned char c = static_cast<unsigned char>(character[0]);
  return std::isalnum(c) || kSigns.contains(character);
}

// A number whose first character stands at its slot's first column touches
// the template's text before the slot when that text ends in a sign or a
// word: a value and what precedes it are kept apart by a blank.
bool touches_text_before(const TemplateLine& line, const Slot& slot, const std::string& value) {
  if (!is_number_value(value) || value.front() == ' ') return false;
  const std::string before = character_before_column(line.text, slot.column);
  return !before.empty() && joins_a_value_before(before);
}

}  // namespace

void TemplateCheck::fault(const std::string& key, const std::string& message) { faults_.emplace(key, message); }

void TemplateCheck::add_run(const std::string& run, const std::vector<Chapter>& chapters, const fs::path& folder) {
  TemplateShelf templates(folder);
  for (const auto& chapter : chapters) {
    const std::string where = run + " " + chapter.file_name;
    for (const auto& element : chapter.elements) {
      const bool placed = element.kind == ElementKind::Placement || element.kind == ElementKind::TableHeader;
      if (!placed) continue;
      if (!element.figure_name.empty()) note_figure(where, element.figure_name, folder);
      if (element.template_name.empty()) continue;
      const PrintTemplate& layout = templates.find(element.template_name);
      const std::string name = upper(element.template_name);
      if (layout.kind == TemplateKind::Generic) {
        Uses& uses = generic_[name];
        ++uses.count;
        uses.chapters.insert(chapter.file_name);
        for (const auto& entry : element.fields) uses.fields.insert(entry.first);
      } else if (layout.kind == TemplateKind::Authored) {
        authored_.emplace(name, layout);
        check_placement(where, element, layout);
      }
    }
  }
}

void TemplateCheck::check_placement(const std::string& where, const Element& placement, const PrintTemplate& layout) {
  const std::string name = utf8(upper(placement.template_name));
  std::set<int>& written = written_[upper(placement.template_name)];
  const std::set<int> named = layout.named_fields();
  for (const auto& [field, value] : placement.fields) {
    written.insert(field);
    if (!named.contains(field)) {
      fault(name + two_digits(field) + "slot",
            name + ": field " + two_digits(field) + " is written but has no slot (" + where + ")");
    }
  }
  for (std::size_t l = 0; l < layout.lines.size(); ++l) {
    for (const auto& slot : layout.lines[l].field_slots) {
      const auto value = placement.fields.find(slot.field);
      if (value == placement.fields.end()) continue;
      // The last slot of a line too: its room runs to the end of the page.
      if (touches_text_before(layout.lines[l], slot, value->second)) {
        fault(name + two_digits(slot.field) + "before", name + ": field " + two_digits(slot.field) + " value \"" +
                                                            utf8(value->second) +
                                                            "\" touches the text before its slot (" + where + ")");
      }
      if (slot.room == kUnboundedRoom) continue;
      const int width = formats::display_columns(value->second);
      if (runs_into_text(layout.lines[l], slot, value->second)) {
        fault(name + two_digits(slot.field) + "blank", name + ": field " + two_digits(slot.field) + " value \"" +
                                                           utf8(value->second) +
                                                           "\" runs into the text after its slot (" + where + ")");
      }
      if (width <= slot.room) continue;
      fault(name + two_digits(slot.field) + "room",
            name + ": field " + two_digits(slot.field) + " value \"" + utf8(value->second) + "\" takes " +
                std::to_string(width) + " columns, its slot " + std::to_string(slot.room) + " (" + where + ")");
    }
  }
  const auto filled = fill_template(layout, placement.fields);
  for (std::size_t l = 0; l < filled.size(); ++l) {
    const int width = line_width(filled[l]);
    if (width <= kColumns) continue;
    fault(name + "line" + std::to_string(l),
          name + ": line " + std::to_string(l + 1) + " is " + std::to_string(width) + " columns wide, the page " +
              std::to_string(kColumns) + " (" + where + ")");
  }
}

void TemplateCheck::note_figure(const std::string& where, const std::string& name, const fs::path& folder) {
  if (read_figure(platform::find_file_ci(folder, utf8(name)))) return;
  Uses& uses = missing_figures_[upper(name)];
  ++uses.count;
  uses.chapters.insert(where.substr(where.rfind(' ') + 1));
}

std::vector<std::string> TemplateCheck::faults() const {
  std::vector<std::string> all;
  for (const auto& entry : faults_) all.push_back(entry.second);
  for (const auto& [name, layout] : authored_) {
    const auto written = written_.find(name);
    for (int field : layout.named_fields()) {
      if (written != written_.end() && written->second.contains(field)) continue;
      if (layout.fields_written_when.contains(field)) continue;
      all.push_back(utf8(name) + ": field " + two_digits(field) + " is named in the template but no chapter writes it");
    }
  }
  return all;
}

int TemplateCheck::generic_placements() const {
  int count = 0;
  for (const auto& entry : generic_) count += entry.second.count;
  return count;
}

int TemplateCheck::missing_figures() const {
  int count = 0;
  for (const auto& entry : missing_figures_) count += entry.second.count;
  return count;
}

std::string TemplateCheck::unfinished() const {
  std::string text = "Placements laid out generically: " + std::to_string(generic_placements()) + " of " +
                     std::to_string(generic_.size()) + " templates\n";
  for (const auto& [name, uses] : generic_) {
    text += "  " + utf8(name) + "  " + std::to_string(uses.count) + "x in " + joined(uses.chapters) +
            "; fields " + field_list(uses.fields) + "\n";
  }
  text += "Figures that cannot be shown: " + std::to_string(missing_figures()) + " placements of " +
          std::to_string(missing_figures_.size()) + " figures\n";
  for (const auto& [name, uses] : missing_figures_) {
    text += "  " + utf8(name) + "  " + std::to_string(uses.count) + "x in " + joined(uses.chapters) + "\n";
  }
  return text;
}

}  // namespace viewer
