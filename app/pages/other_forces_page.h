#pragma once
// Page 7 "他外力": up to three other horizontal external forces on the wall
// for the normal case and three for the seismic case, each with its name,
// its force per metre of wall and the level at which it acts, in two grids
// SonotaP. A negative force typed into either grid is refused with a box.

#include <array>

#include "app/pages/page.h"
#include "app/ui/grid.h"

namespace pages {

using OtherForceRows = std::array<app::OtherForceRow, 4>;

// Rows 0 to 2 are on the grid; row 3 is never touched. A row is shown and
// kept when its force is at least 0.001 in size, either way; the rows kept
// close up to the top.
void set_sonotap_grid(ui::GridModel& grid, const OtherForceRows& rows);
void put_sonotap_grid(ui::GridModel& grid, OtherForceRows& rows);


class OtherForcesPage : public Page {
public:
  OtherForcesPage(ui::MainWindow& window, app::ProjectData& data);

  void set() override;  // set_gairyoku_jk
  void put() override;  // put_gairyoku_jk
};

}  // namespace pages
