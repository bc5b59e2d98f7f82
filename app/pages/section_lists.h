#pragma once
// The multi-selection lists of candidate sheet-pile sections: one list of the
// steel sheet piles and one of the PC sheet piles, each showing the catalog
// rows of its table followed by the sections the user added. A choice is
// kept as a section number in one of two selection tables, the catalog
// sections' and the added sections', since an added section may share its
// number with a catalog one; so a choice outlives changes to the rows.
//
// A list remembers the section behind each item when it is filled, so that
// a selected item always stands for the section the user saw beside it.

#include <vector>

#include "app/pages/layout.h"
#include "app/ui/form.h"
#include "project/catalog_tables.h"
#include "project/project_data.h"

namespace pages {

// The catalog tables whose rows the input pages list, as the open project
// holds them; the wale and tie-member tables also keep the project's choices.
struct SectionTables {
  app::KouYaitaTable& steel_sheet_piles;
  app::PcYaitaTable& pc_sheet_piles;
  app::HroksTable& wales;
  app::TaiZaiTable& ties;
};

// A list `list` with its column headings `labels`(0) to `labels`(5), on the
// sub-tab frame `frame`(`tab`).
std::vector<ControlSpec> section_list_controls(const char* labels, const char* list, const char* frame, int tab);

// The section behind one list item.
struct ListedSection {
  std::int16_t number = 0;
  std::int16_t user_added = 0;  // 0 a catalog section, 1 an added one
};

class SectionList {
public:
  // The list control `name` of `form`.
  SectionList(ui::Form& form, const char* name) : form_(form), name_(name) {}

  // Replaces the items by the rows of a table (rows without a section number
  // are not listed).
  void fill(const app::KouYaitaTable& table);
  void fill(const app::PcYaitaTable& table);

  // Selects exactly the items of the chosen sections: the numbers of
  // `catalog` among the catalog sections and those of `added` among the
  // added ones.
  void select(const app::SectionSelectionTable& catalog, const app::SectionSelectionTable& added);

  // Rewrites both tables from the selected items, in list order.
  void store(app::SectionSelectionTable& catalog, app::SectionSelectionTable& added) const;

private:
  template <class Table>
  void fill_rows(const Table& table, const std::vector<std::string>& lines, const std::vector<int>& rows);
  void select_numbers(const app::SectionSelectionTable& chosen, bool added);

  ui::Control& list() const { return form_(name_); }

  ui::Form& form_;
  const char* name_;
  std::vector<ListedSection> sections_;  // item k shows sections_[k]
};

}  // namespace pages
