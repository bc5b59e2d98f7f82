#include "tools/result_table.h"

#include "app/results/result_window.h"
#include "platform/text.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace tools {

namespace {

// One text column of the table for this many twips of the window.
constexpr int kTwipsPerColumn = 100;
constexpr std::string_view kFailMark = "×";
constexpr std::string_view kTitleMark = "== ";

// A label or frame caption placed in the window's coordinates.
struct Cell {
  int left = 0;
  int right = 0;
  ui::Align align = ui::Align::Left;
  std::string text;
};

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A caption on one line: a run of ideographic blanks that pushes the rest of
// a label onto its second line ("曲げﾓｰﾒﾝﾄの設計用値　　…(kN･m/m)") is left
// out, so that the caption does not push its row's values off their columns.
std::string on_one_line(std::string_view text) {
  constexpr std::string_view kBlank = "\x81\x40";
  std::string line;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t after_blanks = i;
    while (text.substr(after_blanks, kBlank.size()) == kBlank) after_blanks += kBlank.size();
    if (after_blanks - i >= 2 * kBlank.size()) {
      i = after_blanks;
      continue;
    }
    const std::size_t width = platform::is_cp932_lead_byte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    line += text.substr(i, width);
    i += width;
  }
  return line;
}

// The control's rectangle in the coordinates of its form.
ui::Rect in_form(const ui::Control& control) {
  ui::Rect where = control.geometry();
  for (const ui::Control* parent = control.parent(); parent != nullptr; parent = parent->parent()) {
    where.left += parent->geometry().left;
    where.top += parent->geometry().top;
  }
  return where;
}

// The cells of the visible labels and frames, by their top in the form.
std::map<int, std::vector<Cell>> visible_cells(const ui::Form& window) {
  std::map<int, std::vector<Cell>> rows;
  for (const ui::Control* control : window.controls()) {
    const bool label = control->kind() == ui::Kind::Label;
    if ((!label && control->kind() != ui::Kind::Frame) || !control->effective_visible()) continue;
    std::string text = on_one_line(trimmed(control->caption()));
    if (text.empty()) continue;
    const ui::Rect where = in_form(*control);
    Cell cell{where.left, where.left + where.width, label ? control->style().align : ui::Align::Left,
              label ? text : "[" + text + "]"};
    rows[where.top].push_back(std::move(cell));
  }
  return rows;
}

// The cells of one row side by side: each at the column its place in the
// window gives it, pushed right where a longer text before it needs the room.
// Texts are code page 932, whose byte count is their width on a terminal.
std::string row_text(std::vector<Cell> cells) {
  std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.left < b.left; });
  std::string line;
  for (const Cell& cell : cells) {
    const int width = static_cast<int>(cell.text.size());
    const int left = cell.left / kTwipsPerColumn;
    const int right = cell.right / kTwipsPerColumn;
    int start = left;
    if (cell.align == ui::Align::Right) start = std::max(left, right - width);
    if (cell.align == ui::Align::Centre) start = std::max(left, left + (right - left - width) / 2);
    const int taken = static_cast<int>(line.size());
    start = std::max(start, taken == 0 ? 0 : taken + 1);
    line.append(static_cast<std::size_t>(start - taken), ' ');
    line += cell.text;
  }
  return line;
}

ui::Control* tab_control(const ui::Form& window) {
  for (ui::Control* control : window.controls()) {
    if (control->kind() == ui::Kind::TabControl) return control;
  }
  return nullptr;
}

// Calls `visit` with each visible tab shown in turn (or once, for a window
// without tabs), then shows the tab that was shown before.
template <typename Visit>
void for_each_visible_tab(ui::Form& window, Visit visit) {
  ui::Control* tabs = tab_control(window);
  if (tabs == nullptr) {
    visit(window.caption());
    return;
  }
  const int shown = tabs->current_tab();
  for (int tab = 0; tab < tabs->tab_count(); ++tab) {
    if (!tabs->tab_visible(tab)) continue;
    tabs->set_current_tab(tab);
    visit(tabs->tab_caption(tab));
  }
  tabs->set_current_tab(shown);
}

}  // namespace

std::vector<std::string> result_table(ui::Form& window) {
  std::vector<std::string> lines;
  for_each_visible_tab(window, [&](const std::string& caption) {
    lines.push_back(std::string(kTitleMark) + caption);
    for (auto& [top, cells] : visible_cells(window)) lines.push_back(row_text(std::move(cells)));
  });
  return lines;
}

std::string verdict(ui::Form& window) {
  bool fails = false;
  std::string notes;
  for_each_visible_tab(window, [&](const std::string&) {
    for (const auto& [top, cells] : visible_cells(window)) {
      for (const Cell& cell : cells) fails = fails || cell.text == kFailMark;
    }
    for (const ui::Control* control : window.controls()) {
      if (control->name() != results::kNotCheckedNote || !control->effective_visible()) continue;
      notes += trimmed(control->caption()) + "。";
    }
  });
  if (fails) return "判定: 満足しない照査があります (×)。" + notes;
  if (!notes.empty()) return "判定: 満足しない照査はありませんが、検討していない照査があります。" + notes;
  return "判定: すべての照査を満足しています。";
}

}  // namespace tools
