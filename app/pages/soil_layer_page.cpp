/*
 * Builds the soil-layer page and moves its values between the controls and the project data. set()
 * fills the three grids, the replacement option and the number boxes; put() stores them and keeps
 * the layer counts in slot 0 for the land side, 1 for the sea side and 2 for the replacement soil.
 * option_clicked() derives from the option which surcharge inputs and sub-tabs are open, and set()
 * calls it directly after showing the option. Which lines count as layers is decided by the grid
 * procedures, not here.
 */
#include "app/pages/soil_layer_page.h"

#include "app/pages/binding.h"
#include "app/pages/coded_fields.h"
#include "app/pages/layout.h"
#include "app/pages/sketches.h"
#include "app/pages/soil_layer_grid.h"

namespace pages {

namespace {

using app::ProjectData;

constexpr int kPage = ui::kSoilLayerPage;
// Each number is used both as the container index of fra_sgm4 in the control table and as the tab
// number in set_tab_enabled().
constexpr int kLandTab = 0;
constexpr int kSeaTab = 1;
constexpr int kBackfillTab = 2;
constexpr int kReplacementTab = 3;
constexpr int kNoReplacement = 20;  // opt_gm15(20)
constexpr int kReplacement = 21;    // opt_gm15(21)
// Both the size of the picture control and its drawing scale use these two numbers, so a drawing
// unit matches a unit of the layout.
constexpr int kPictureWidth = 390;  // units of the backfill picture
constexpr int kPictureHeight = 260;

// The table is shared by the constructor and soil_layer_page_fields(). Each frame stands ahead of
// the controls placed in it.
const std::vector<ControlSpec>& page_controls() {
  using enum ui::Kind;
  static const std::vector<ControlSpec> specs = {
      {Grid, "qveflg_gm15", ui::kNoIndex, "fra_sgm4", kLandTab, 8, 8, 748, 326},
      {Frame, "fra_gm15", 9, "fra_sgm4", kLandTab, 8, 342, 260, 46, "置き換え土"},
      {OptionButton, "opt_gm15", kNoReplacement, "fra_gm15", 9, 8, 18, 110, 18, "置き換えなし"},
      {OptionButton, "opt_gm15", kReplacement, "fra_gm15", 9, 130, 18, 110, 18, "置き換えあり"},

      {Grid, "qveflg_gm16", ui::kNoIndex, "fra_sgm4", kSeaTab, 8, 8, 748, 326},
      {Frame, "fra_gm16", 0, "fra_sgm4", kSeaTab, 8, 342, 300, 46},
      {Label, "lbl_gm16", 0, "fra_gm16", 0, 8, 19, 150, 18, "kh：地盤反力係数(kN/m3)"},
      {TextBox, "txt_gm16", 0, "fra_gm16", 0, 200, 17, 80, 20},

      {Label, "lbl_gm18", 0, "fra_sgm4", kBackfillTab, 16, 24, 132, 18, "ａ：裏込め天端高(m)"},
      {TextBox, "txt_gm18", 0, "fra_sgm4", kBackfillTab, 170, 22, 70, 20},
      {Label, "lbl_gm18", 1, "fra_sgm4", kBackfillTab, 16, 52, 132, 18, "b：裏込め下端高(m)"},
      {TextBox, "txt_gm18", 1, "fra_sgm4", kBackfillTab, 170, 50, 70, 20},
      {Label, "lbl_gm18", 2, "fra_sgm4", kBackfillTab, 16, 80, 132, 18, "c：裏込め天端幅(m)"},
      {TextBox, "txt_gm18", 2, "fra_sgm4", kBackfillTab, 170, 78, 70, 20},
      // The slope is typed as "１：n": its box follows the caption's "１：".
      {Label, "lbl_gm18", 3, "fra_sgm4", kBackfillTab, 16, 108, 162, 18, "d：裏込め勾配          １："},
      {TextBox, "txt_gm18", 3, "fra_sgm4", kBackfillTab, 180, 106, 70, 20},
      {Picture, "img_gm18", ui::kNoIndex, "fra_sgm4", kBackfillTab, 300, 16, kPictureWidth, kPictureHeight},

      {Grid, "qveflg_gm19", ui::kNoIndex, "fra_sgm4", kReplacementTab, 8, 8, 748, 326},
      {Frame, "fra_gm19", 10, "fra_sgm4", kReplacementTab, 8, 342, 300, 46, "上載荷重（kN/m2）"},
      {Label, "lbl_gm19", 9, "fra_gm19", 10, 12, 19, 30, 18, "常時"},
      {TextBox, "txt_gm19", 13, "fra_gm19", 10, 46, 17, 80, 20},
      {Label, "lbl_gm19", 10, "fra_gm19", 10, 150, 19, 40, 18, "地震時"},
      {TextBox, "txt_gm19", 14, "fra_gm19", 10, 194, 17, 80, 20},
  };
  return specs;
}

app::SoilLayers& soil(ProjectData& p) { return p.soil_layers; }

// Code 0 belongs to button 20 and code 1 to button 21. A stored code without a button, such as 2,
// selects button 21 and is stored as 1 by the next put().
const OptionGroup kReplacementSoil{
    "opt_gm15", {{0, kNoReplacement}, {1, kReplacement, false}}, kReplacement, 1,
    [](ProjectData& p) -> std::int16_t& { return soil(p).replacement_soil; }};

// set() and put() both walk this list, so a box added here is shown and stored without a further
// change.
const std::vector<NumberBox>& surcharge_and_backfill() {
  static const std::vector<NumberBox> boxes = {
      {"txt_gm19", 13, "###0.000", [](ProjectData& p) -> double& { return soil(p).replacement_surcharge[0]; }},
      {"txt_gm19", 14, "###0.000", [](ProjectData& p) -> double& { return soil(p).replacement_surcharge[1]; }},
      {"txt_gm18", 0, "###0.00", [](ProjectData& p) -> double& { return soil(p).backfill_top_level; }},
      {"txt_gm18", 1, "###0.00", [](ProjectData& p) -> double& { return soil(p).backfill_bottom_level; }},
      {"txt_gm18", 2, "###0.00", [](ProjectData& p) -> double& { return soil(p).backfill_top_width; }},
      {"txt_gm18", 3, "###0.0", [](ProjectData& p) -> double& { return soil(p).backfill_slope; }},
  };
  return boxes;
}

const NumberBox kSubgradeKh{"txt_gm16", 0, "###0.0",
                            [](ProjectData& p) -> double& { return soil(p).slip_circle_kh; }};

const std::vector<ControlRef> kSurchargeInputs = {
    {"fra_gm19", 10}, {"lbl_gm19", 9}, {"txt_gm19", 13}, {"lbl_gm19", 10}, {"txt_gm19", 14}};
// The same controls as in kSurchargeInputs without the frame, split by load case because each pair
// opens on its own case flag.
const std::vector<ControlRef> kNormalSurcharge = {{"lbl_gm19", 9}, {"txt_gm19", 13}};
const std::vector<ControlRef> kSeismicSurcharge = {{"lbl_gm19", 10}, {"txt_gm19", 14}};

// The sea side has no pile columns; its grid procedures work on a table that
// lives for one call.
PileSoilTable scratch_pile_table() { return {}; }

}  // namespace

SoilLayerPage::SoilLayerPage(ui::MainWindow& window, app::ProjectData& data) : Page(window, data) {
  build_controls(form_, page_controls());
  form_("img_gm18").set_scale(kPictureWidth, kPictureHeight);
  form_.on_paint("img_gm18", [](ui::Control&, ui::Canvas& canvas) { draw_backfill_picture(canvas); });
  // One handler serves both buttons; the index, 20 or 21, tells which one was clicked.
  form_.on(ui::Event::Click, "opt_gm15", [this](ui::Control& option) { option_clicked(option.index()); });
}

void SoilLayerPage::set() {
  app::SoilLayers& s = soil(data_);
  const formats::AnchorageType anchorage = app::anchorage_type_of(data_.basic_conditions);
  // The anchorage decides here whether the pile columns exist. On read-back the grid's own columns
  // decide, so a change of anchorage in between does not matter.
  set_dosou_grid(form_("qveflg_gm15").grid(), SoilSide::Land, anchorage, s.active_layers, s.active_pile_soil);
  // Has to come before the call of option_clicked(), which reads the values of the buttons.
  show(form_, kReplacementSoil, data_);
  // The rules of the switch hold even when the selection did not change.
  option_clicked(form_("opt_gm15", kNoReplacement).value() == 1 ? kNoReplacement : kReplacement);
  show_all(form_, surcharge_and_backfill(), data_);
  set_dosou_grid(form_("qveflg_gm19").grid(), SoilSide::Replacement, anchorage, s.replacement_layers,
                 s.replacement_pile_soil);
  set_dosou_grid(form_("qveflg_gm16").grid(), SoilSide::Sea, anchorage, s.passive_layers, scratch_pile_table());
  show(form_, kSubgradeKh, data_);
}

// The replacement layers, surcharge and backfill are stored also while the replacement is switched
// off, so they are there again when it is switched on.
void SoilLayerPage::put() {
  app::SoilLayers& s = soil(data_);
  // Counts the lines from the first data row to the last used one: with one header row and a last
  // row of 3, 3 - 1 + 1 = 3.
  const auto rows_of = [this](const char* grid) {
    const ui::GridModel& g = form_(grid).grid();
    return g.last_data_row() - g.fixed_rows() + 1;
  };
  // The stored count is the number of layers taken, not of lines in use: three lines of which one
  // lacks a weight give 2.
  s.soil_layer_count[0] = static_cast<std::int16_t>(
      put_dosou_grid(form_("qveflg_gm15").grid(), rows_of("qveflg_gm15"), s.active_layers, s.active_pile_soil));
  store(form_, kReplacementSoil, data_);
  store_all(form_, surcharge_and_backfill(), data_);
  s.soil_layer_count[2] = static_cast<std::int16_t>(put_dosou_grid(
      form_("qveflg_gm19").grid(), rows_of("qveflg_gm19"), s.replacement_layers, s.replacement_pile_soil));
  // The grid procedure clears and fills whatever pile table it is given, so the sea side hands in
  // one that is dropped afterwards.
  PileSoilTable scratch = scratch_pile_table();
  s.soil_layer_count[1] = static_cast<std::int16_t>(
      put_dosou_grid(form_("qveflg_gm16").grid(), rows_of("qveflg_gm16"), s.passive_layers, scratch));
  store(form_, kSubgradeKh, data_);
}

// The surcharge inputs follow the index passed in, while the sub-tabs follow the value of button
// 21. set() therefore passes the index of the button that is really selected.
void SoilLayerPage::option_clicked(int index) {
  if (index == kNoReplacement) set_enabled(form_, kSurchargeInputs, false);
  if (index == kReplacement) {
    set_enabled(form_, {{"fra_gm19", 10}}, true);
    // The frame opens with the replacement alone, but each label and box also needs its load case:
    // with case_seismic at 0 the seismic pair stays closed while the normal one may be open.
    set_enabled(form_, kNormalSurcharge, data_.basic_conditions.case_normal != 0);
    set_enabled(form_, kSeismicSurcharge, data_.basic_conditions.case_seismic != 0);
  }
  const bool replaced = form_("opt_gm15", kReplacement).value() == 1;
  ui::Control& page = window_.page(kPage);
  page.set_tab_enabled(kBackfillTab, replaced);
  page.set_tab_enabled(kReplacementTab, replaced);
}

// Hands out the one option of this page that is stored as a code, together with the control table
// that holds its captions.
std::vector<CodedField> soil_layer_page_fields() {
  const std::vector<ControlSpec>* const specs[] = {&page_controls()};
  return {option_field(kReplacementSoil, specs)};
}

}  // namespace pages
