// Page 6 and its grid Dosou driven as the user drives them.
#include <gtest/gtest.h>

#include <functional>

#include "app/pages/page_test_window.h"
#include "app/pages/soil_layer_grid.h"
#include "formats/anchorage_types.h"

namespace pages {
namespace {

using testing::PageWindow;

constexpr int kPage = 6;

// The arguments run in the order of the grid columns from the level to K. The kinds used below are
// 0 for sand, 1 for clay and 2 for a c-phi soil.
app::SoilLayerRow layer(double top, std::int16_t kind, double wet, double saturated, double phi, double c0,
                        double k) {
  app::SoilLayerRow row;
  row.top_level = top;
  row.soil_kind = kind;
  row.unit_weight[0] = wet;
  row.unit_weight[1] = saturated;
  row.strength[0] = phi;
  row.strength[1] = c0;
  row.strength[2] = k;
  return row;
}

// Sand, a row with one weight missing (kept in the table, never shown), clay
// and a c-phi soil, with their pile rows.
app::ProjectData layered_project(int anchorage_type) {
  app::ProjectData data = testing::sample_project();
  // Code 2 is the anchor pile group with its 11 columns; code 0 gives the grid of 8 columns.
  data.basic_conditions.anchorage_type = static_cast<std::int16_t>(anchorage_type);
  auto& soil = data.soil_layers;
  soil.active_layers = {};
  // The 5.0 and 1.0 are strengths sand does not use. They are shown as stored, and a read-back
  // turns them into 0.
  soil.active_layers[0] = layer(2.0, 0, 18.0, 20.0, 30.0, 5.0, 1.0);
  soil.active_layers[1] = layer(-1.0, 0, 0.0, 20.0, 32.0, 0.0, 0.0);
  // The counterpart for clay: the friction angle of 28 is stored but not used by the kind.
  soil.active_layers[2] = layer(-4.0, 1, 16.0, 17.0, 28.0, 20.0, 1.5);
  soil.active_layers[3] = layer(-9.5, 2, 17.0, 18.5, 25.0, 10.0, 0.5);
  soil.active_pile_soil = {};
  soil.active_pile_soil[0] = {8.0, {0, 2, 0}};
  // Belongs to the row that is never shown, so the 99 must not turn up beside another layer.
  soil.active_pile_soil[1] = {99.0, {1, 0, 0}};
  soil.active_pile_soil[2] = {3.0, {1, 1, 0}};
  // Push-in code 7 has no text of its own. It shows as the bearing layer, and a read-back through
  // the pile columns makes it 2.
  soil.active_pile_soil[3] = {25.0, {7, 2, 0}};
  return data;
}

ui::GridModel& land_grid(PageWindow& w) { return w("qveflg_gm15").grid(); }

TEST(SoilLayerGrid, PileColumnsBelongToTheLandAndReplacementSidesOfAPileGroup) {
  struct Case {
    SoilSide side;
    formats::AnchorageType anchorage_type;
    int cols;
  };
  // Each side and a few anchorages are paired so that a wrong answer on either condition changes a
  // column count: 8 are common, 3 more belong to the piles.
  const Case cases[] = {{SoilSide::Land, formats::kAnchorPileGroup, 11},
                        {SoilSide::Replacement, formats::kAnchorPileGroup, 11},
                        {SoilSide::Sea, formats::kAnchorPileGroup, 8},
                        {SoilSide::Land, formats::kAnchorPile, 8},
                        {SoilSide::Replacement, formats::kAnchorPlate, 8}};
  // Empty tables are enough, as the number of columns and rows does not depend on the layers.
  const SoilLayerTable layers{};
  const PileSoilTable piles{};
  for (const Case& c : cases) {
    ui::GridModel grid;
    set_dosou_grid(grid, c.side, c.anchorage_type, layers, piles);
    EXPECT_EQ(grid.cols(), c.cols) << static_cast<int>(c.side) << "/" << formats::anchorage_code(c.anchorage_type);
    EXPECT_EQ(grid.rows(), 16);
    EXPECT_EQ(grid.grid_name(), "Dosou");
  }
}

TEST(SoilLayerGrid, ShowsLayersWithBothWeightsClosedUpWithTheirPileRows) {
  PageWindow w(layered_project(2));
  w.load();
  const ui::GridModel& g = land_grid(w);
  // Grid row 0 is the header, so the first layer stands in row 1. Column 10 exists only for the
  // pile group.
  EXPECT_EQ(g.cell_text(0, 10), "負の周面摩擦[引き抜き杭]");
  // C0 and K appear as 5.000 and 1.000 although the layer is sand: showing a layer does not clear
  // the strengths its kind leaves unused.
  const std::vector<std::string> first = {"1", "2.00", "砂質土", "18.000", "20.000", "30.0", "5.000",
                                          "1.000", "8.0", "作用しない", "支持層"};
  for (int col = 0; col < 11; ++col) EXPECT_EQ(g.cell_text(1, col), first[static_cast<std::size_t>(col)]) << col;
  // The row with one weight missing is not shown: clay follows sand.
  EXPECT_EQ(g.cell_text(2, 0), "2");
  EXPECT_EQ(g.cell_text(2, 2), "粘性土");
  EXPECT_EQ(g.cell_text(2, 9), "作用する");
  EXPECT_EQ(g.cell_text(2, 10), "作用しない") << "a pull-out code 1 is no setting of that pile";
  EXPECT_EQ(g.cell_text(3, 2), "ｃ－φ");
  EXPECT_EQ(g.cell_text(3, 9), "支持層") << "an unknown push-in code shows the bearing layer";
  // Four table rows less the skipped one leave three lines.
  EXPECT_EQ(g.last_data_row(), 3);
}

TEST(SoilLayerGrid, LockedCellsFollowTheSoilKind) {
  PageWindow w(layered_project(0));
  w.load();
  w.page(kPage);
  ui::GridModel& g = land_grid(w);
  EXPECT_FALSE(g.is_locked(1, 5));
  EXPECT_TRUE(g.is_locked(1, 6));
  EXPECT_TRUE(g.is_locked(1, 7));
  EXPECT_TRUE(g.is_locked(2, 5));
  EXPECT_FALSE(g.is_locked(2, 6));
  for (int col = 5; col <= 7; ++col) EXPECT_FALSE(g.is_locked(3, col)) << "a c-phi soil locks nothing";
  // A locked cell refuses the edit instead of taking a value that the read-back would drop.
  EXPECT_FALSE(g.user_edit(2, 5, "35"));
  EXPECT_FALSE(g.user_edit(1, 2, "ｃ－φ")) << "a c-phi soil cannot be chosen";
  // The locks follow the text now in the kind cell, so changing sand to clay closes the angle and
  // opens C0.
  ASSERT_TRUE(g.user_edit(1, 2, "粘性土"));
  EXPECT_TRUE(g.is_locked(1, 5));
  ASSERT_TRUE(g.user_edit(1, 6, "12"));
  EXPECT_EQ(g.cell_text(1, 6), "12.000");
}

TEST(SoilLayerGrid, ReadBackKeepsTheStrengthsOfTheKindAndDropsRowsWithoutBothWeights) {
  PageWindow w(layered_project(2));
  w.load();
  w.page(kPage);
  ui::GridModel& g = land_grid(w);
  ASSERT_TRUE(g.user_edit(2, 4, ""));  // the clay row loses a weight
  ASSERT_TRUE(g.user_edit(4, 3, "19"));
  ASSERT_TRUE(g.user_edit(4, 4, "21"));  // a new row with both weights and nothing else
  w.window.run_put(kPage);
  const auto& soil = w.data.soil_layers;
  // Sand, the c-phi soil and the typed layer remain; clay has gone with its saturated weight.
  EXPECT_EQ(soil.soil_layer_count[0], 3);
  EXPECT_EQ(soil.active_layers[0], layer(2.0, 0, 18.0, 20.0, 30.0, 0.0, 0.0)) << "sand has no cohesion";
  EXPECT_EQ(soil.active_layers[1], layer(-9.5, 2, 17.0, 18.5, 25.0, 10.0, 0.5)) << "c-phi keeps all three";
  EXPECT_EQ(soil.active_layers[2], layer(0.0, 0, 19.0, 21.0, 0.0, 0.0, 0.0));
  // This entry held the c-phi soil before the commit. It has moved to index 1, and its old place
  // must be empty.
  EXPECT_EQ(soil.active_layers[3], app::SoilLayerRow{});
  // Comes from table row 3, where the push-in code was 7; shown as the bearing layer it is read
  // back as 2.
  EXPECT_EQ(soil.active_pile_soil[1], (app::PileSoilRow{25.0, {2, 2, 0}})) << "the pile row moves with its layer";
  EXPECT_EQ(soil.active_pile_soil[2], app::PileSoilRow{});
  // Shown again, the rows are numbered afresh.
  w.window.run_set(kPage);
  EXPECT_EQ(g.cell_text(3, 0), "3");
  EXPECT_EQ(g.cell_text(3, 3), "19.000");
}

TEST(SoilLayerGrid, ClayIsStoredWithoutItsFrictionAngle) {
  PageWindow w(layered_project(0));
  w.load();
  w.window.run_put(kPage);
  // The hidden table row has closed up, which puts clay at index 1. Its stored angle of 28 has
  // become 0.
  EXPECT_EQ(w.data.soil_layers.active_layers[1], layer(-4.0, 1, 16.0, 17.0, 0.0, 20.0, 1.5));
}

// Without the pile columns nothing of the pile table is on the page; a
// commit keeps it (closed up with the layers) for the day the anchorage is a
// pile group again.
TEST(SoilLayerGrid, ACommitWithoutPileColumnsKeepsTheNValues) {
  const app::ProjectData project = layered_project(0);
  PileSoilTable closed_up = project.soil_layers.active_pile_soil;
  closed_up[1] = closed_up[2];  // the row that is no layer closes up
  closed_up[2] = closed_up[3];
  closed_up[3] = {};
  PageWindow w(project);
  w.load();
  w.window.run_put(kPage);
  // The push-in code of the c-phi soil is still 7 here, because without pile columns the row is
  // moved as a whole and not read from text.
  EXPECT_EQ(w.data.soil_layers.active_pile_soil, closed_up);
  // The anchorage turned into a pile group while the grid still has no pile
  // columns: the grid, not the anchorage, says what it holds.
  w.data.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
  // The first commit has renewed the marks. With its old mark of 3 clay would now fetch the pile
  // row of the c-phi soil, which has moved to index 2.
  w.window.run_put(kPage);
  EXPECT_EQ(w.data.soil_layers.active_pile_soil, closed_up);
}

// Without the pile columns the N values and friction settings cannot be seen,
// but they stay with their layer: a layer that closes up, is deleted or is
// typed anew takes its own pile row along (a new layer none), also on a
// second commit of the same grid.
TEST(SoilLayerGrid, PileRowsMoveWithTheirLayersWhenTheAnchorageIsNoPileGroup) {
  const app::PileSoilRow none{};
  const app::PileSoilRow sand{8.0, {0, 2, 0}};
  const app::PileSoilRow clay{3.0, {1, 1, 0}};
  const app::PileSoilRow c_phi{25.0, {7, 2, 0}};
  struct Case {
    const char* what;
    // A void function, because ASSERT_TRUE returns from the function it stands in without a value.
    std::function<void(ui::GridModel&)> edit;
    std::vector<app::PileSoilRow> expected;  // rows 0 to 4
  };
  const Case cases[] = {
      {"the hidden row closes up", [](ui::GridModel&) {}, {sand, clay, c_phi, none, none}},
      {"clay deleted", [](ui::GridModel& g) { ASSERT_TRUE(g.user_edit(2, 3, "")); }, {sand, c_phi, none, none, none}},
      {"sand deleted, a layer typed below",
       [](ui::GridModel& g) {
         ASSERT_TRUE(g.user_edit(1, 4, "0"));
         ASSERT_TRUE(g.user_edit(5, 3, "19"));
         ASSERT_TRUE(g.user_edit(5, 4, "21"));
       },
       {clay, c_phi, none, none, none}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh window for each case, so no marks or edits carry over from the case before.
    PageWindow w(layered_project(0));
    w.load();
    w.page(kPage);
    c.edit(land_grid(w));
    // The second commit reads the same grid without showing it again. It passes only if the marks
    // follow the table that the first commit closed up.
    for (int commit = 0; commit < 2; ++commit) {
      w.window.run_put(kPage);
      const auto& piles = w.data.soil_layers.active_pile_soil;
      for (std::size_t r = 0; r < c.expected.size(); ++r) EXPECT_EQ(piles[r], c.expected[r]) << "row " << r;
    }
  }
}

TEST(SoilLayerGrid, AfterADeletionThePileGroupShowsEachLayerWithItsOwnNValue) {
  PageWindow w(layered_project(0));
  w.load();
  w.page(kPage);
  // Without its wet weight the sand is no layer, and the grid has no pile columns yet to show what
  // moves with it.
  ASSERT_TRUE(land_grid(w).user_edit(1, 3, ""));  // sand deleted
  // Leaving the page commits it, so the tables are closed up before the anchorage changes.
  w.page(0);
  w.click("opt_gm1", 14);  // the anchorage becomes a pile group
  w.page(kPage);
  const ui::GridModel& g = land_grid(w);
  EXPECT_EQ(g.cell_text(1, 2), "粘性土");
  EXPECT_EQ(g.cell_text(1, 8), "3.0");
  EXPECT_EQ(g.cell_text(1, 9), "作用する");
  EXPECT_EQ(g.cell_text(2, 2), "ｃ－φ");
  EXPECT_EQ(g.cell_text(2, 8), "25.0");
  EXPECT_EQ(g.cell_text(2, 10), "支持層");
}

// The first two fields are put into the project; the last two are the states expected on the page.
struct SwitchCase {
  std::int16_t stored;
  std::int16_t case_seismic;
  bool replaced;
  bool seismic_surcharge;
};

TEST(SoilLayerPage, TheReplacementSwitchOpensTheSurchargeAndTheSubTabs) {
  // The code 2 belongs to no button and has to behave like 1. With the seismic case at 0 only the
  // seismic box closes.
  const SwitchCase cases[] = {{0, 1, false, false}, {1, 1, true, true}, {1, 0, true, false}, {2, 1, true, true}};
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.stored << "/" << c.case_seismic);
    app::ProjectData project = testing::sample_project();
    project.soil_layers.replacement_soil = c.stored;
    project.basic_conditions.case_seismic = c.case_seismic;
    PageWindow w(project);
    w.load();
    EXPECT_EQ(w("opt_gm15", 21).value(), c.replaced ? 1 : 0);
    EXPECT_EQ(w("fra_gm19", 10).enabled(), c.replaced);
    // Follows the switch alone because the sample project has the normal case switched on.
    EXPECT_EQ(w("txt_gm19", 13).enabled(), c.replaced);
    EXPECT_EQ(w("txt_gm19", 14).enabled(), c.seismic_surcharge);
    EXPECT_EQ(w.window.page(kPage).tab_enabled(2), c.replaced);
    EXPECT_EQ(w.window.page(kPage).tab_enabled(3), c.replaced);
    w.window.run_put(kPage);
    // Stores the code of the selected button, so the 2 of the last case comes back as 1.
    EXPECT_EQ(w.data.soil_layers.replacement_soil, c.replaced ? 1 : 0);
  }
}

TEST(SoilLayerPage, SwitchingReplacementOffKeepsItsInputs) {
  app::ProjectData project = testing::sample_project();
  project.soil_layers.replacement_soil = 1;
  // Sand with C0 and K already at 0, so the commit changes nothing in the layer and the comparison
  // below can ask for an equal row.
  project.soil_layers.replacement_layers[0] = layer(1.0, 0, 18.0, 20.0, 35.0, 0.0, 0.0);
  project.soil_layers.replacement_surcharge[0] = 10.0;
  PageWindow w(project);
  w.load();
  w.page(kPage);
  w.sub_tab(kPage, 3);
  w.type("txt_gm19", 13, "12.34567");
  w.sub_tab(kPage, 2);
  w.type("txt_gm18", 3, "1.55");
  w.sub_tab(kPage, 0);
  // Switched off only after the typing, so the commit has to store inputs that are closed by then.
  w.click("opt_gm15", 20);
  EXPECT_FALSE(w("txt_gm19", 13).enabled());
  EXPECT_FALSE(w.window.page(kPage).tab_enabled(3));
  w.page(0);  // leaving commits the page
  const auto& soil = w.data.soil_layers;
  EXPECT_EQ(soil.replacement_soil, 0);
  EXPECT_DOUBLE_EQ(soil.replacement_surcharge[0], 12.34567) << "stored with every decimal typed";
  EXPECT_DOUBLE_EQ(soil.backfill_slope, 1.6) << "the slope box re-formats what was typed";
  EXPECT_EQ(soil.replacement_layers[0], project.soil_layers.replacement_layers[0]);
  // The layers of the replacement soil are counted also while it is switched off.
  EXPECT_EQ(soil.soil_layer_count[2], 1);
  w.page(kPage);
  w.click("opt_gm15", 21);
  EXPECT_EQ(w("txt_gm19", 13).text(), "12.34567") << "shown as it is held";
  // The grid keeps its layer through the whole switch; column 5 is the friction angle.
  EXPECT_EQ(w("qveflg_gm19").grid().cell_text(1, 5), "35.0");
}

TEST(SoilLayerPage, TheKhHintTellsWhatItServes) {
  PageWindow w;
  w.load();
  w.page(kPage);
  // Sub-tab 1 is the sea side, which holds the box that is to take the focus.
  w.sub_tab(kPage, 1);
  ASSERT_TRUE(w.form().set_focus(w("txt_gm16", 0)));
  EXPECT_EQ(w.window.status_bar().panel_text(1), "円弧データを作成する場合に入力します.");
}

}  // namespace
}  // namespace pages
