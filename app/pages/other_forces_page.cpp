/*
 * Shows the other external forces of the normal and seismic cases in two grids and stores them
 * back. The page builds its controls once; set and put then hand each case's rows to the same pair
 * of grid functions. Both directions ask app::is_shown_force which rows count and close up the
 * gaps, so a force may change its row on the way through. Reading back relies on the layout that
 * filling gives the grid.
 */
#include "app/pages/other_forces_page.h"

#include <string>

#include "app/pages/grid_setup.h"
#include "app/pages/layout.h"
#include "app/ui/field_format.h"
#include "app/ui/format.h"
#include "formats/value_domains.h"
#include "project/byte_text.h"
#include "project/other_forces.h"

namespace pages {

namespace {

constexpr int kPage = ui::kOtherForcesPage;
constexpr int kGridRows = 4;  // the header row and three forces
constexpr int kForceRows = 3;
constexpr int kHeaderHeight = 800;  // twips
constexpr const char* kForcePattern = "#0.000";

// The order has to match kColumns and the texts joined in set_sonotap_grid, because
// put_sonotap_grid reads cells by these numbers.
enum Col { kNumber, kName, kForce, kLevel };

const std::vector<GridColumn> kColumns = {
    {"No", 500, nullptr},
    {"外力名称", 3000, nullptr},
    {"水平力(kN/m)", 900, kForcePattern, &formats::kOtherForceDomain},
    {"作用高さ(m)", 900, kForcePattern, &formats::kDesignLevelDomain},
};

constexpr const char* kAlwaysActsNote =
    "※本システムでは、その他外力が作用     する場合と作用しない場合の計算を      同時に行うことはできません.本項目"
    "      を設定した場合、常に作用するものと    して計算を行います.";

// Index 0 is the normal case and index 1 the seismic case, for frame and grid alike; set and put
// depend on this pairing.
const std::vector<ControlSpec>& page_controls() {
  using enum ui::Kind;
  static const std::vector<ControlSpec> specs = {
      {Frame, "fra_gm17", 0, "tab_gm", kPage, 8, 30, 384, 176, "常時"},
      {Grid, "qveflg_sonota_gairyoku", 0, "fra_gm17", 0, 10, 20, 364, 146},
      {Frame, "fra_gm17", 1, "tab_gm", kPage, 8, 214, 384, 176, "地震時"},
      {Grid, "qveflg_sonota_gairyoku", 1, "fra_gm17", 1, 10, 20, 364, 146},
      // The blank runs of the note break its lines at this width.
      {Label, "lbl_gm17", 18, "tab_gm", kPage, 410, 44, 234, 96, kAlwaysActsNote},
  };
  return specs;
}

// The empty name also goes through fixed_text, so a cleared row has the same form as a stored one.
app::OtherForceRow cleared_row() {
  return {app::fixed_text("", app::kForceNameChars), 0, 0.0, 0.0};
}

}  // namespace

void set_sonotap_grid(ui::GridModel& grid, const OtherForceRows& rows) {
  set_up_grid(grid, kGridRows, kColumns, kHeaderHeight, "SonotaP");
  int written = 0;
  for (int i = 0; i < kForceRows; ++i) {
    const app::OtherForceRow& row = rows[static_cast<std::size_t>(i)];
    // Skipped rows leave no gap, and numbering follows the rows written: forces 5, 0 and 3 appear
    // as No 1 with 5 and No 2 with 3.
    if (!app::is_shown_force(row.horizontal_force)) continue;
    grid.set_row_text(grid.fixed_rows() + written,
                      tab_joined({std::to_string(written + 1), app::fixed_text(row.force_name, app::kForceNameChars),
                                  ui::held_number_text(row.horizontal_force, kForcePattern),
                                  ui::held_number_text(row.acting_level, kForcePattern)}));
    ++written;
  }
  grid.set_redraw(true);
}

// A negative force that a project brought is kept as the grid showed it, so
// that the page loses no force it shows; opening the project said that the
// calculation leaves it out, and typing one is refused by the column's domain,
// as Run refuses one held.
void put_sonotap_grid(ui::GridModel& grid, OtherForceRows& rows) {
  // A cell edit still open has to end before the cells are read.
  grid.end_edit();
  int kept = 0;
  for (int j = 0; j < kForceRows; ++j) {
    // Clearing while compacting loses nothing, because kept never exceeds j. With forces 5, blank
    // and 3, the pass at j = 2 clears slot 2 and then fills slot 1. A kept row also loses its old
    // flag this way, as the grid does not hold it.
    rows[static_cast<std::size_t>(j)] = cleared_row();
    const int row = grid.fixed_rows() + j;
    const double force = ui::val(grid.cell_text(row, kForce));
    if (!app::is_shown_force(force)) continue;
    app::OtherForceRow& slot = rows[static_cast<std::size_t>(kept)];
    slot.force_name = app::fixed_text(grid.cell_text(row, kName), app::kForceNameChars);
    slot.horizontal_force = force;
    slot.acting_level = ui::val(grid.cell_text(row, kLevel));
    ++kept;
  }
}

OtherForcesPage::OtherForcesPage(ui::MainWindow& window, app::ProjectData& data) : Page(window, data) {
  build_controls(form_, page_controls());
}

void OtherForcesPage::set() {
  set_sonotap_grid(form_("qveflg_sonota_gairyoku", 0).grid(), data_.other_forces.normal_forces);
  set_sonotap_grid(form_("qveflg_sonota_gairyoku", 1).grid(), data_.other_forces.seismic_forces);
}

void OtherForcesPage::put() {
  put_sonotap_grid(form_("qveflg_sonota_gairyoku", 0).grid(), data_.other_forces.normal_forces);
  put_sonotap_grid(form_("qveflg_sonota_gairyoku", 1).grid(), data_.other_forces.seismic_forces);
}

}  // namespace pages
