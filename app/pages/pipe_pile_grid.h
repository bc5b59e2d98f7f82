#pragma once
// The grid KokanYaita of the front wall's candidate steel-pipe sheet piles:
// up to six rows of diameter, thickness, joint, joint spacing and the section
// values per metre of wall. The joint is chosen from six texts, each stored
// as its code; the spacing can be typed only for "継手有効間隔入力".
//
// A row counts when its diameter and its thickness are both at least 0.001;
// the rows are packed to the front of the record table when stored.

#include <array>

#include "app/pages/coded_fields.h"
#include "app/ui/grid.h"
#include "project/project_data.h"

namespace pages {

// Records 0 to 5 are shown and stored; the last one is never touched.
using PipeSheetPileRows = std::array<app::PipeSheetPileRow, 7>;

// The columns of a pipe's outer diameter and wall thickness.
inline constexpr int kKokanYaitaDiameterCol = 1;
inline constexpr int kKokanYaitaThicknessCol = 2;

void set_kokanyaita_grid(ui::GridModel& grid, const PipeSheetPileRows& rows);

// The joint of the first row as a coded field: the column's head, and the
// joints the drop-down lists in its order, each under its code.
CodedField first_pipe_joint_field();
void put_kokanyaita_grid(ui::GridModel& grid, PipeSheetPileRows& rows);

}  // namespace pages
