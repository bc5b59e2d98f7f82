#pragma once
// The catalog lookups of the check list: the names of the tie members of a
// kind, the wale texts of the wale catalog and the user-added wales, and the
// rows of the sheet-pile sections chosen one by one. A catalog that cannot be
// opened shows its error box and ends the program with exit code 1.

#include <string>
#include <vector>

#include "engines/common/sections.h"
#include "project/project_data.h"

namespace verilist {

// The member names of tie kind `tie_kind` (0 tie rod, 1 tie bar, 2 tie cable,
// any other tie rope) in catalog order.
std::vector<std::string> tie_member_names(int tie_kind);

// One text per wale: the rows of HROKS.DAT (H, B, t1, t2, I, Z), then the
// rows of HROKS.APD when it exists (name, I, Z).
std::vector<std::string> wale_texts();

// The chosen sections of a catalog table and a user-added table: the catalog
// rows first, then the user-added rows. Each table gives its entries in row
// order up to the first 0, at most 50.
std::vector<engine::sheet_pile_pick> chosen_sections(const app::SectionSelectionTable& catalog,
                                                     const app::SectionSelectionTable& added, bool pc);

}  // namespace verilist
