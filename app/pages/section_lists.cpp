/*
 * Fills, selects and reads back a multi-selection list of sheet-pile sections. Filling writes the
 * table's rows into the control and, in step, into sections_, which from then on ties an item's
 * index to a section number and its kind. Selecting looks the chosen numbers up in sections_, and
 * storing walks sections_ to turn selected items back into numbers, so both need a filled list and
 * neither reads the table again.
 */
#include "app/pages/section_lists.h"

#include <algorithm>

#include "project/section_catalogs.h"

namespace pages {

namespace {

constexpr std::int16_t kCatalogSection = 0;
constexpr std::int16_t kAddedSection = 1;

// The headings stand over the columns of the items: the name in 25
// characters, I in 10 and Z in 18, both right-aligned.
constexpr int kListLeft = 16;
constexpr int kListTop = 46;
constexpr int kListWidth = 360;
constexpr int kListHeight = 370;
constexpr int kTextLeft = kListLeft + 4;
// "選択" ends at 16 + 26 = 42 and this heading starts at 20 + 28 = 48, which leaves a gap of 6.
constexpr int kNameHeadingLeft = kTextLeft + 28;  // beside "選択"
constexpr int kInertiaEnd = kTextLeft + (25 + 10) * kCharPixels;
constexpr int kModulusEnd = kInertiaEnd + 18 * kCharPixels;
constexpr int kUpperHeading = 8;
constexpr int kLowerHeading = 26;
constexpr int kHeadingHeight = 18;

// Resets the entries along with the count, so no earlier number stays behind the count.
void clear(app::SectionSelectionTable& table) { table = app::SectionSelectionTable{}; }

void append(app::SectionSelectionTable& table, std::int16_t number) {
  // A full table drops further numbers silently, so the items latest in the list are the ones
  // lost.
  if (table.count >= static_cast<int>(table.entries.size())) return;
  table.entries[static_cast<std::size_t>(table.count)] = number;
  ++table.count;
}

}  // namespace

std::vector<ControlSpec> section_list_controls(const char* labels, const char* list, const char* frame, int tab) {
  using enum ui::Kind;
  // Placed by its right edge to suit the right-aligned number columns; a left-aligned heading
  // passes left + width, as the name does with 48 + 48 = 96 to start at 48.
  const auto heading = [&](int index, int right, int top, int width, const char* caption) {
    return ControlSpec{Label, labels, index, frame, tab, right - width, top, width, kHeadingHeight, caption};
  };
  return {
      heading(0, kListLeft + 26, kLowerHeading, 26, "選択"),
      heading(1, kNameHeadingLeft + 48, kLowerHeading, 48, "矢板名称"),
      heading(2, kInertiaEnd, kUpperHeading, 80, "断面二次ﾓｰﾒﾝﾄ"),
      heading(3, kInertiaEnd, kLowerHeading, 66, "Ｉ（cm4/m）"),
      heading(4, kModulusEnd, kUpperHeading, 48, "断面係数"),
      heading(5, kModulusEnd, kLowerHeading, 66, "Ｚ（cm3/m）"),
      {ListBox, list, ui::kNoIndex, frame, tab, kListLeft, kListTop, kListWidth, kListHeight},
  };
}

template <class Table>
void SectionList::fill_rows(const Table& table, const std::vector<std::string>& lines,
                            const std::vector<int>& rows) {
  ui::Control& control = list();
  control.clear_items();
  sections_.clear();
  // lines and rows run in parallel: rows[item] is the table row behind lines[item]. The two
  // indexes differ once a row is unlisted, so the section must be read through rows.
  for (std::size_t item = 0; item < lines.size() && item < rows.size(); ++item) {
    const auto& row = table.rows[static_cast<std::size_t>(rows[item])];
    control.add_item(lines[item]);
    sections_.push_back({row.section_number, row.user_added});
  }
}

void SectionList::fill(const app::KouYaitaTable& table) {
  fill_rows(table, app::FillKouYaitaList(table), app::KouYaitaListRows(table));
}

void SectionList::fill(const app::PcYaitaTable& table) {
  fill_rows(table, app::FillPcYaitaList(table), app::PcYaitaListRows(table));
}

void SectionList::select(const app::SectionSelectionTable& catalog, const app::SectionSelectionTable& added) {
  ui::Control& control = list();
  // select_numbers only ever switches items on, so earlier selections have to be cleared here,
  // once, before both calls.
  for (int item = 0; item < control.item_count(); ++item) control.set_item_selected(item, false);
  select_numbers(catalog, false);
  select_numbers(added, true);
}

// Each chosen number selects the first section of its kind that carries it;
// a number that no listed section carries selects nothing.
void SectionList::select_numbers(const app::SectionSelectionTable& chosen, bool added) {
  // A negative or oversized count is cut to the array's bounds, which keeps the loop from reading
  // outside entries.
  const int count = std::clamp(static_cast<int>(chosen.count), 0, static_cast<int>(chosen.entries.size()));
  for (int k = 0; k < count; ++k) {
    const std::int16_t number = chosen.entries[static_cast<std::size_t>(k)];
    const auto of_kind = [added](const ListedSection& s) {
      return added ? s.user_added == kAddedSection : s.user_added == kCatalogSection;
    };
    const auto found = std::find_if(sections_.begin(), sections_.end(), [&](const ListedSection& s) {
      return of_kind(s) && s.number == number;
    });
    // The offset in sections_ serves as the item index because fill_rows appends to both together.
    if (found != sections_.end()) list().set_item_selected(static_cast<int>(found - sections_.begin()), true);
  }
}

void SectionList::store(app::SectionSelectionTable& catalog, app::SectionSelectionTable& added) const {
  clear(catalog);
  clear(added);
  const ui::Control& control = list();
  for (std::size_t item = 0; item < sections_.size(); ++item) {
    if (!control.item_selected(static_cast<int>(item))) continue;
    const ListedSection& section = sections_[item];
    append(section.user_added != kCatalogSection ? added : catalog, section.number);
  }
}

}  // namespace pages
