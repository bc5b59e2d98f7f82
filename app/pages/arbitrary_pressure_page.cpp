/*
 * Shows five pairs of earth-pressure records in one grid per sub-tab, reads them back, and fills a
 * pair's levels from the soil layers when its button is clicked. One index k ties together the
 * sub-tab, the grid, the button and the record pair, and k + 1 is the grid's kind. Loading also
 * enables the sub-tabs that the replacement soil and the anchorage type call for.
 */
#include "app/pages/arbitrary_pressure_page.h"

#include "app/pages/arbitrary_pressure_grid.h"
#include "app/pages/layout.h"
#include "formats/anchorage_types.h"

namespace pages {

namespace {

constexpr int kPage = ui::kArbitraryPressurePage;
constexpr int kTables = app::kArbitraryTableCount;
// The values 0 to 2 are also indexes into soil_layer_count, as heights_clicked uses its source for
// both.
constexpr int kLandTable = 0;
constexpr int kSeaTable = 1;
constexpr int kReplacementTable = 2;
constexpr int kPlateActiveTable = 3;
constexpr int kPlatePassiveTable = 4;

const std::vector<ControlSpec>& page_controls() {
  using enum ui::Kind;
  static const std::vector<ControlSpec> specs = [] {
    std::vector<ControlSpec> controls;
    for (int k = 0; k < kTables; ++k) {
      controls.push_back({Grid, "qveflg_ndat", k, "fra_sgm11", k, 8, 8, 748, 326});
      controls.push_back({CommandButton, "cmd_ndat", k, "fra_sgm11", k, 8, 344, 120, 26, "≫高さ情報取得"});
    }
    return controls;
  }();
  return specs;
}

// Table pair k is shown with grid kind k + 1.
int kind_of(int k) { return k + 1; }

}  // namespace

ArbitraryPressurePage::ArbitraryPressurePage(ui::MainWindow& window, app::ProjectData& data) : Page(window, data) {
  build_controls(form_, page_controls());
  form_.on(ui::Event::Click, "cmd_ndat", [this](ui::Control& button) { heights_clicked(button.index()); });
}

void ArbitraryPressurePage::set() {
  auto& tables = data_.arbitrary_pressure.arbitrary_tables;
  for (int k = 0; k < kTables; ++k) {
    set_inpdat_grid(form_("qveflg_ndat", k).grid(), tables[static_cast<std::size_t>(k)], kind_of(k));
  }
  ui::Control& page = window_.page(kPage);
  // Just the value 1 opens this tab, while in heights_clicked any nonzero value sends the plate
  // tables to the replacement layers.
  page.set_tab_enabled(kReplacementTable, data_.soil_layers.replacement_soil == 1);
  const bool plate = app::anchorage_type_of(data_.basic_conditions) == formats::kAnchorPlate;
  page.set_tab_enabled(kPlateActiveTable, plate);
  page.set_tab_enabled(kPlatePassiveTable, plate);
}

void ArbitraryPressurePage::put() {
  auto& tables = data_.arbitrary_pressure.arbitrary_tables;
  for (int k = 0; k < kTables; ++k) {
    ui::GridModel& grid = form_("qveflg_ndat", k).grid();
    PressureTablePair& pair = tables[static_cast<std::size_t>(k)];
    // With one header row, a last data row of 0 means no rows: 0 - 1 + 1 = 0.
    const int rows = grid.last_data_row() - grid.fixed_rows() + 1;
    const auto taken = static_cast<std::int16_t>(put_inpdat_grid(grid, pair, rows, kind_of(k)));
    // Both cases share one count, since a thin row is dropped from both alike.
    pair[0].row_count = taken;
    pair[1].row_count = taken;
  }
}

void ArbitraryPressurePage::heights_clicked(int k) {
  // k indexes the record pairs below, so an index out of range must end here.
  if (k < 0 || k >= kTables) return;
  const app::SoilLayers& soil = data_.soil_layers;
  // Both sides of an anchor plate stand in the ground behind the wall.
  const bool behind_wall_replaced = soil.replacement_soil != 0;
  int source = k;
  if (k == kPlateActiveTable || k == kPlatePassiveTable) source = behind_wall_replaced ? kReplacementTable : kLandTable;
  const auto& layers = source == kLandTable  ? soil.active_layers
                       : source == kSeaTable ? soil.passive_layers
                                             : soil.replacement_layers;
  PressureTablePair& pair = data_.arbitrary_pressure.arbitrary_tables[static_cast<std::size_t>(k)];
  set_ndat_height(layers, soil.soil_layer_count[static_cast<std::size_t>(source)],
                  data_.basic_conditions.last_layer_bottom_level, pair);
  // Shown by k's own kind, not the source's: a plate table filled from the land side still has
  // pressure columns alone.
  set_inpdat_grid(form_("qveflg_ndat", k).grid(), pair, kind_of(k));
}

}  // namespace pages
