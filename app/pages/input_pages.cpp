#include "app/pages/input_pages.h"

#include "app/pages/mode_switch.h"
#include "app/ui/field_format.h"

namespace pages {

namespace {

constexpr int kBasicPage = 0;
constexpr int kSeismicPage = 1;
constexpr int kFrontSheetPilePage = 2;
constexpr int kTieWalePage = 3;
constexpr int kAnchoragePage = 4;
constexpr int kCorrosionPage = 5;
constexpr int kSoilLayerPage = 6;
constexpr int kOtherForcesPage = 7;
constexpr int kSchematicPage = 8;
constexpr int kAnchorPlatePage = 9;
constexpr int kPileGroupPage = 10;
constexpr int kArbitraryPressurePage = 11;

void bind(ui::MainWindow& window, int page_number, Page& page) {
  window.bind_page(page_number, [&page] { page.set(); }, [&page] { page.put(); });
}

}  // namespace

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
  bind(window, kBasicPage, basic_);
  bind(window, kSeismicPage, seismic_);
  bind(window, kFrontSheetPilePage, front_sheet_pile_);
  bind(window, kTieWalePage, tie_wale_);
  bind(window, kAnchoragePage, anchorage_);
  bind(window, kCorrosionPage, corrosion_);
  bind(window, kSoilLayerPage, soil_layers_);
  bind(window, kOtherForcesPage, other_forces_);
  bind(window, kSchematicPage, schematic_);
  bind(window, kAnchorPlatePage, anchor_plate_);
  bind(window, kPileGroupPage, pile_group_);
  bind(window, kArbitraryPressurePage, arbitrary_pressure_);
  ui::tell_refused_cells(window.form(), window.desktop());
  // The commands keep the chosen mode; the pages turn their captions and inputs.
  window.form().on(ui::Event::Click, "mode_menu",
                   [&window, &data](ui::Control& item) { switch_mode(window.form(), data, item.index()); });
}

}  // namespace pages
