/*
 * Builds the input pages over one shared project data object and connects them to the main window.
 * Each page is constructed first and then bound under its page number, after which the window can
 * load it with set and store it with put. Clicks on the mode menu are passed on to the mode
 * switch.
 */
#include "app/pages/input_pages.h"

#include "app/pages/mode_switch.h"
#include "app/ui/field_format.h"

namespace pages {

namespace {

// Both callbacks refer to the page itself, so the InputPages object that owns it must stay in
// place for as long as the window may run them.
void bind(ui::MainWindow& window, int page_number, Page& page) {
  window.bind_page(page_number, [&page] { page.set(); }, [&page] { page.put(); });
}

}  // namespace

// Members are constructed in the order the class declares them, not in the order of this list, so
// keep the two alike.
InputPages::InputPages(ui::MainWindow& window, app::ProjectData& data, const SectionTables& tables)
    : basic_(window, data), seismic_(window, data), front_sheet_pile_(window, data, tables),
      tie_wale_(window, data, tables),
      anchorage_(window, data, tables),
      corrosion_(window, data),
      soil_layers_(window, data),
      other_forces_(window, data),
      schematic_(window, data),
      anchor_plate_(window, data),
      pile_group_(window, data),
      arbitrary_pressure_(window, data) {
  bind(window, ui::kBasicConditionsPage, basic_);
  bind(window, ui::kSeismicPage, seismic_);
  bind(window, ui::kFrontSheetPilePage, front_sheet_pile_);
  bind(window, ui::kTieWalePage, tie_wale_);
  bind(window, ui::kAnchoragePage, anchorage_);
  bind(window, ui::kCorrosionPage, corrosion_);
  bind(window, ui::kSoilLayerPage, soil_layers_);
  bind(window, ui::kOtherForcesPage, other_forces_);
  bind(window, ui::kSchematicPage, schematic_);
  bind(window, ui::kAnchorPlatePage, anchor_plate_);
  bind(window, ui::kPileGroupPage, pile_group_);
  bind(window, ui::kArbitraryPressurePage, arbitrary_pressure_);
  ui::tell_refused_cells(window.form(), window.desktop());
  // The commands keep the chosen mode; the pages turn their captions and inputs.
  window.form().on(ui::Event::Click, "mode_menu",
                   [&window, &data](ui::Control& item) { switch_mode(window.form(), data, item.index()); });
}

}  // namespace pages
