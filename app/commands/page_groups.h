#pragma once
// The groupings of the page procedures that the commands use.

#include "app/commands/ports.h"

namespace commands {

// The eleven put procedures in their order, whichever page is visible.
void commit_all_pages(Pages& pages);

// The put procedure of the visible page only; none for the schematic figure
// (page 8) and for any number that is not a page.
void commit_visible_page(Pages& pages);

// The eleven set procedures in their order.
void fill_all_pages(Pages& pages);

// The input page (tab_gm index) whose controls a page procedure copies.
int page_of_procedure(PageProcedure page);

// The side-menu entry that shows `page`: 4 for the anchorage pages 4, 9 and
// 10, 7 for page 11, 8 for page 7, 9 for page 8, the page's own number for
// pages 0 to 3, 5 and 6.
int side_menu_entry_of_page(int page);

}  // namespace commands
