/*
 * Ties each page procedure to the tab page whose controls it copies, and runs those procedures for
 * all pages or for the visible one. A single table answers lookups in both directions, and the
 * order of the bulk runs comes from the window's input page order, not from the table.
 */
#include "app/commands/page_groups.h"

#include <array>
#include <optional>

#include "app/ui/main_window.h"

namespace commands {

namespace {

struct ProcedurePage {
  PageProcedure procedure;
  int page;  // tab_gm index
};

// The page whose controls each put and set procedure copies.
constexpr std::array kProcedurePages = {
    ProcedurePage{PageProcedure::Sekkei, ui::kBasicConditionsPage},
    ProcedurePage{PageProcedure::Jisin, ui::kSeismicPage},
    ProcedurePage{PageProcedure::Yaita, ui::kFrontSheetPilePage},
    ProcedurePage{PageProcedure::Tai, ui::kTieWalePage},
    ProcedurePage{PageProcedure::Hikae, ui::kAnchoragePage},
    ProcedurePage{PageProcedure::Hikaeban, ui::kAnchorPlatePage},
    ProcedurePage{PageProcedure::Hikaekumi, ui::kPileGroupPage},
    ProcedurePage{PageProcedure::Fusyoku, ui::kCorrosionPage},
    ProcedurePage{PageProcedure::Dosou, ui::kSoilLayerPage},
    ProcedurePage{PageProcedure::Gairyoku, ui::kOtherForcesPage},
    ProcedurePage{PageProcedure::Ndats, ui::kArbitraryPressurePage},
};

// The put procedure of page `tab_no` (tab_gm index), if the page has one.
constexpr std::optional<PageProcedure> procedure_of_page(int tab_no) {
  for (const ProcedurePage& entry : kProcedurePages)
    if (entry.page == tab_no) return entry.procedure;
  return std::nullopt;  // the schematic figure has no inputs
}

constexpr bool every_input_page_has_procedures() {
  for (int page : ui::kInputPageOrder)
    if (!procedure_of_page(page)) return false;
  return true;
}
// Lets the bulk functions below dereference the lookup unchecked: an input page added to the order
// without a table row stops the build.
static_assert(every_input_page_has_procedures());

}  // namespace

void commit_all_pages(Pages& pages) {
  for (int page : ui::kInputPageOrder) pages.put(*procedure_of_page(page));
}

void commit_visible_page(Pages& pages) {
  // On a page without a procedure, such as the schematic figure, nothing is committed.
  if (auto page = procedure_of_page(pages.tab_no())) pages.put(*page);
}

void fill_all_pages(Pages& pages) {
  for (int page : ui::kInputPageOrder) pages.set(*procedure_of_page(page));
}

int page_of_procedure(PageProcedure procedure) {
  for (const ProcedurePage& entry : kProcedurePages)
    if (entry.procedure == procedure) return entry.page;
  // Reached only for a procedure without a table row; -1 is no page index, so callers can tell it
  // apart.
  return -1;
}

int side_menu_entry_of_page(int page) { return ui::item_of_page(page); }

}  // namespace commands
