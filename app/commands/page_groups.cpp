#include "app/commands/page_groups.h"

#include <array>
#include <optional>

#include "app/ui/main_window.h"

namespace commands {

namespace {

constexpr std::array kAllPages = {
    PageProcedure::Sekkei,  PageProcedure::Jisin,     PageProcedure::Yaita,
    PageProcedure::Tai,     PageProcedure::Hikae,     PageProcedure::Hikaeban,
    PageProcedure::Hikaekumi, PageProcedure::Fusyoku, PageProcedure::Dosou,
    PageProcedure::Gairyoku, PageProcedure::Ndats,
};

// The put procedure of page `tab_no` (tab_gm index), if the page has one.
std::optional<PageProcedure> procedure_of_page(int tab_no) {
  switch (tab_no) {
    case 0: return PageProcedure::Sekkei;
    case 1: return PageProcedure::Jisin;
    case 2: return PageProcedure::Yaita;
    case 3: return PageProcedure::Tai;
    case 4: return PageProcedure::Hikae;
    case 5: return PageProcedure::Fusyoku;
    case 6: return PageProcedure::Dosou;
    case 7: return PageProcedure::Gairyoku;
    case 9: return PageProcedure::Hikaeban;
    case 10: return PageProcedure::Hikaekumi;
    case 11: return PageProcedure::Ndats;
    default: return std::nullopt;  // 8: the schematic figure has no inputs
  }
}

}  // namespace

void commit_all_pages(Pages& pages) {
  for (PageProcedure page : kAllPages) pages.put(page);
}

void commit_visible_page(Pages& pages) {
  if (auto page = procedure_of_page(pages.tab_no())) pages.put(*page);
}

void fill_all_pages(Pages& pages) {
  for (PageProcedure page : kAllPages) pages.set(page);
}

int page_of_procedure(PageProcedure page) {
  switch (page) {
    case PageProcedure::Sekkei: return 0;
    case PageProcedure::Jisin: return 1;
    case PageProcedure::Yaita: return 2;
    case PageProcedure::Tai: return 3;
    case PageProcedure::Hikae: return 4;
    case PageProcedure::Hikaeban: return 9;
    case PageProcedure::Hikaekumi: return 10;
    case PageProcedure::Fusyoku: return 5;
    case PageProcedure::Dosou: return 6;
    case PageProcedure::Gairyoku: return 7;
    case PageProcedure::Ndats: return 11;
  }
  return -1;
}

int side_menu_entry_of_page(int page) { return ui::item_of_page(page); }

}  // namespace commands
