#pragma once
// The input pages of the main window over the project data: each page builds
// its controls into the window's form and binds its set and put procedures to
// the window, which the navigator and the commands run.

#include "app/pages/anchorage_page.h"
#include "app/pages/anchor_plate_page.h"
#include "app/pages/basic_page.h"
#include "app/pages/corrosion_page.h"
#include "app/pages/front_sheet_pile_page.h"
#include "app/pages/pile_group_page.h"
#include "app/pages/seismic_page.h"
#include "app/pages/tie_wale_page.h"

namespace pages {

class InputPages {
public:
  InputPages(ui::MainWindow& window, app::ProjectData& data, const SectionTables& tables);

private:
  BasicPage basic_;
  SeismicPage seismic_;
  FrontSheetPilePage front_sheet_pile_;
  TieWalePage tie_wale_;
  AnchoragePage anchorage_;
  CorrosionPage corrosion_;
  AnchorPlatePage anchor_plate_;
  PileGroupPage pile_group_;
};

}  // namespace pages
