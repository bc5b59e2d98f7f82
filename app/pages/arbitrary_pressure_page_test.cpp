// Page 11, its grids InpDat and the heights buttons.
#include <gtest/gtest.h>

#include "app/pages/arbitrary_pressure_grid.h"
#include "app/pages/page_test_window.h"

namespace pages {
namespace {

using testing::PageWindow;

constexpr int kPage = 11;

// One record filled row by row: levels r to r - 1, pressures and angles that
// tell their row and case apart.
PressureTablePair filled_pair(int rows) {
  // Value-initialized, so the third record, which the loop does not reach, stays zero with a row
  // count of 0.
  PressureTablePair pair{};
  for (int t = 0; t < 2; ++t) {
    auto& table = pair[static_cast<std::size_t>(t)];
    table.row_count = static_cast<std::int16_t>(rows);
    // All 16 rows are filled whatever the count says, so a test can see whether rows past the
    // count are left out, cleared or kept.
    for (int r = 0; r < 16; ++r) {
      const auto row = static_cast<std::size_t>(r);
      table.levels[row] = {-1.0 * r, -1.0 * r - 1.0, 0.0};
      // Row 2 of the seismic record, for example, has pressures 21 and 26 and angles 33 and 23;
      // the normal record has 20, 25, 32 and 22.
      table.pressures[row] = {10.0 * r + t, 10.0 * r + 5.0 + t, 0.0};
      table.active_angles[row] = 30.0 + r + t;
      table.passive_angles[row] = 20.0 + r + t;
    }
  }
  return pair;
}

// Kind 1 has eight value columns after the three fixed ones, the other kinds four. Kind 5 stands
// for the kinds without a rule of their own, which get the pressures.
TEST(ArbitraryPressureGrid, TheKindChoosesTheColumns) {
  struct Case {
    int kind;
    int cols;
    const char* header3;
    const char* cell3;  // row 1
    const char* last_cell;
  };
  const Case cases[] = {
      {1, 11, "   [常  時]   層上限の土圧強度(kN/m2)", "0.000", "21.0"},
      {3, 7, "[常  時] 主働崩壊角(度)", "30.0", "21.0"},
      {2, 7, "   [常  時]   層上限の土圧強度(kN/m2)", "0.000", "6.000"},
      {5, 7, "   [常  時]   層上限の土圧強度(kN/m2)", "0.000", "6.000"},
  };
  // The last cells follow from row 0 of the seismic record: the passive angle is 20 + 0 + 1 = 21.0
  // and the lower pressure is 0 + 5 + 1 = 6.000.
  const PressureTablePair pair = filled_pair(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ui::GridModel grid;
    set_inpdat_grid(grid, pair, c.kind);
    EXPECT_EQ(grid.cols(), c.cols);
    EXPECT_EQ(grid.grid_name(), "InpDat");
    EXPECT_EQ(grid.cell_text(0, 3), c.header3);
    // The stored level is -1.0 * 0, a negative zero, so this also holds the text to having no
    // minus sign.
    EXPECT_EQ(grid.cell_text(1, 1), "0.00");
    EXPECT_EQ(grid.cell_text(1, 2), "-1.00");
    EXPECT_EQ(grid.cell_text(1, 3), c.cell3);
    EXPECT_EQ(grid.cell_text(1, c.cols - 1), c.last_cell) << "the last column is the seismic record's";
    EXPECT_EQ(grid.last_data_row(), 2);
  }
}

TEST(ArbitraryPressureGrid, ARowCountOutsideTheGridIsTakenAsTheNearestItHolds) {
  ui::GridModel grid;
  set_inpdat_grid(grid, filled_pair(16), 1);
  EXPECT_EQ(grid.last_data_row(), 15);
  EXPECT_EQ(grid.cell_text(15, 0), "15");
  // The same grid is filled again, so the 15 rows of the first call must be gone; a last data row
  // of 0 leaves just the header.
  set_inpdat_grid(grid, filled_pair(-3), 1);
  EXPECT_EQ(grid.last_data_row(), 0);
}

TEST(ArbitraryPressureGrid, ReadBackDropsThinRowsAndGivesBothCasesTheNormalLevels) {
  PressureTablePair pair = filled_pair(3);
  // Reading back must overwrite these with the normal record's 0.0 and -1.0, as the loop below
  // expects of both records.
  pair[1].levels[0] = {7.0, 8.0, 0.0};  // seismic levels of the file are not shown
  pair[2].row_count = 9;                 // the third record is not on the page
  ui::GridModel grid;
  set_inpdat_grid(grid, pair, 3);
  // The row now runs from -1.0 to -1.0005, a difference of 0.0005 and so under the limit of 0.001.
  ASSERT_TRUE(grid.user_edit(2, 2, "-1.0005"));  // row 2 now 1 mm thin
  const int taken = put_inpdat_grid(grid, pair, grid.last_data_row(), 3);
  EXPECT_EQ(taken, 2);
  for (int t = 0; t < 2; ++t) {
    const auto& table = pair[static_cast<std::size_t>(t)];
    EXPECT_EQ(table.levels[0][0], 0.0);
    EXPECT_EQ(table.levels[0][1], -1.0);
    EXPECT_EQ(table.levels[1][0], -2.0) << "the third row moved up";
    // The angle moved up together with its levels: it was row index 2, so 30 + 2 + t.
    EXPECT_EQ(table.active_angles[1], 32.0 + t);
    // The seismic record tells here, as its value was 1.0 before; the normal record's was 0
    // already.
    EXPECT_EQ(table.pressures[0][0], 0.0) << "a kind-3 table keeps no pressures";
    // Index 2 held the row that moved up, so a copy left behind would show as -2.0.
    EXPECT_EQ(table.levels[2][0], 0.0);
    // The sixteenth row has no place in the grid and must be cleared all the same; it held -16.0.
    EXPECT_EQ(table.levels[15][1], 0.0);
  }
  EXPECT_EQ(pair[2].row_count, 9);
}

TEST(ArbitraryPressureHeights, LayerTopsBecomeRowsClosedByTheLowerLimit) {
  struct Case {
    std::vector<double> tops;
    int count;
    std::vector<std::pair<double, double>> rows;
  };
  // The last case has a layer count of 0 and still expects one row, from the first top down to the
  // lower limit.
  const Case cases[] = {
      {{2.0, -3.5, -8.0}, 3, {{2.0, -3.5}, {-3.5, -8.0}, {-8.0, -20.0}}},
      {{1.0}, 1, {{1.0, -20.0}}},
      {{4.0}, 0, {{4.0, -20.0}}},
  };
  for (const Case& c : cases) {
    std::array<app::SoilLayerRow, 16> layers{};
    for (std::size_t i = 0; i < c.tops.size(); ++i) layers[i].top_level = c.tops[i];
    // Starts from a row count of 0 but with pressures in the rows, so both the new count and the
    // untouched pressures can be checked.
    PressureTablePair pair = filled_pair(0);
    set_ndat_height(layers, c.count, -20.0, pair);
    for (int t = 0; t < 2; ++t) {
      const auto& table = pair[static_cast<std::size_t>(t)];
      ASSERT_EQ(table.row_count, static_cast<int>(c.rows.size()));
      for (std::size_t r = 0; r < c.rows.size(); ++r) {
        EXPECT_EQ(table.levels[r][0], c.rows[r].first);
        EXPECT_EQ(table.levels[r][1], c.rows[r].second);
        EXPECT_EQ(table.pressures[r][0], 10.0 * static_cast<double>(r) + t) << "pressures stay";
      }
    }
  }
}

// A project with two land-side layers, from 3.0 and -6.0, and one replacement layer from 1.5,
// above a lower limit of -30.0. The different tops tell which source a button used.
app::ProjectData heights_project(std::int16_t replacement_soil, std::int16_t anchorage_type) {
  app::ProjectData data = testing::sample_project();
  data.basic_conditions.anchorage_type = anchorage_type;
  data.basic_conditions.last_layer_bottom_level = -30.0;
  data.basic_conditions.arbitrary_pressure_flag = 1;
  auto& soil = data.soil_layers;
  soil.replacement_soil = replacement_soil;
  soil.active_layers[0].top_level = 3.0;
  soil.active_layers[1].top_level = -6.0;
  soil.soil_layer_count[0] = 2;
  soil.replacement_layers[0].top_level = 1.5;
  soil.soil_layer_count[2] = 1;
  return data;
}

TEST(ArbitraryPressurePage, SubTabsFollowTheReplacementSoilAndTheAnchorPlate) {
  struct Case {
    std::int16_t replacement;
    std::int16_t anchorage;
    bool replacement_tab;
    bool plate_tabs;
  };
  // Anchorage code 1 is the plate. A replacement value of 2 leaves its tab disabled, just as 0
  // does.
  const Case cases[] = {{1, 1, true, true}, {0, 0, false, false}, {2, 2, false, false}};
  for (const Case& c : cases) {
    PageWindow w(heights_project(c.replacement, c.anchorage));
    w.load();
    const ui::Control& page = w.window.page(kPage);
    EXPECT_TRUE(page.tab_enabled(0));
    EXPECT_TRUE(page.tab_enabled(1));
    EXPECT_EQ(page.tab_enabled(2), c.replacement_tab) << c.replacement;
    EXPECT_EQ(page.tab_enabled(3), c.plate_tabs);
    EXPECT_EQ(page.tab_enabled(4), c.plate_tabs);
  }
}

TEST(ArbitraryPressurePage, PlateTablesTakeTheGroundBehindTheWall) {
  // Uses 2 instead of 1 to show that a nonzero value is enough for the plate tables to take the
  // replacement layers, though its own tab stays disabled.
  for (int replacement : {0, 2}) {
    PageWindow w(heights_project(static_cast<std::int16_t>(replacement), 1));
    w.load();
    w.page(7);
    w.sub_tab(kPage, 4);
    w.click("cmd_ndat", 4);
    const ui::GridModel& grid = w("qveflg_ndat", 4).grid();
    // With the replacement soil the single layer runs from 1.50 to -30.00; without it the first of
    // two land-side layers runs from 3.00 to the next top, -6.00.
    EXPECT_EQ(grid.cell_text(1, 1), replacement != 0 ? "1.50" : "3.00");
    EXPECT_EQ(grid.cell_text(1, 2), replacement != 0 ? "-30.00" : "-6.00");
    // Looks at the seismic record, as the grid above shows the normal record's levels.
    EXPECT_EQ(w.data.arbitrary_pressure.arbitrary_tables[4][1].row_count, replacement != 0 ? 1 : 2);
  }
}

TEST(ArbitraryPressurePage, ACommitStoresOneRowCountForBothCases) {
  PageWindow w(heights_project(0, 0));
  w.data.arbitrary_pressure.arbitrary_tables[1] = filled_pair(4);
  w.load();
  ui::GridModel& sea = w("qveflg_ndat", 1).grid();
  // A row of no thickness is dropped on the commit, so four rows become three.
  ASSERT_TRUE(sea.user_edit(1, 2, "0"));  // row 1 from 0 to 0
  w.window.run_put(kPage);
  const auto& pair = w.data.arbitrary_pressure.arbitrary_tables[1];
  EXPECT_EQ(pair[0].row_count, 3);
  EXPECT_EQ(pair[1].row_count, 3);
  // The old second row, with its top at -1.0, is now the first, in the seismic record too.
  EXPECT_EQ(pair[1].levels[0][0], -1.0);
}

}  // namespace
}  // namespace pages
