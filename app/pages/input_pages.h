#pragma once
// The input pages of the main window over the project data: each page builds
// its controls into the window's form and binds its set and put procedures to
// the window, which the navigator and the commands run.

#include "app/pages/anchorage_page.h"
#include "app/pages/anchor_plate_page.h"
#include "app/pages/basic_page.h"
#include "app/pages/arbitrary_pressure_page.h"
#include "app/pages/corrosion_page.h"
#include "app/pages/front_sheet_pile_page.h"
#include "app/pages/other_forces_page.h"
#include "app/pages/pile_group_page.h"
#include "app/pages/schematic_page.h"
#include "app/pages/seismic_page.h"
#include "app/pages/soil_layer_page.h"
#include "app/pages/tie_wale_page.h"

namespace pages {

class InputPages {
public:
  InputPages(ui::MainWindow& window, app::ProjectData& data, const SectionTables& tables);

  const SchematicPage& schematic() const { return schematic_; }

private:
  BasicPage basic_;
  SeismicPage seismic_;
  FrontSheetPilePage front_sheet_pile_;
  TieWalePage tie_wale_;
  AnchoragePage anchorage_;
  CorrosionPage corrosion_;
  SoilLayerPage soil_layers_;
  OtherForcesPage other_forces_;
  SchematicPage schematic_;
  AnchorPlatePage anchor_plate_;
  PileGroupPage pile_group_;
  ArbitraryPressurePage arbitrary_pressure_;
};

}  // namespace pages
