// The anchor-pile grids KokanKui and HKui: which records are shown, how rows
// are kept, dropped and packed, and the values in their columns' patterns.
#include "app/pages/anchor_pile_grids.h"

#include <gtest/gtest.h>

namespace pages {
namespace {

// The seventh value is the spare one and is set to zero here; a test that needs it filled writes
// the whole row out.
app::HPileRow h_pile(double height, double width, double web, double flange, std::int32_t inertia = 20400,
                     std::int32_t modulus = 1360) {
  return {height, width, web, flange, inertia, modulus, 0.0};
}

// An empty table still gives seven grid rows, the header and six for records, so the row count
// does not tell how many piles there are.
TEST(AnchorPileGrids, TheGridsAreBuiltWithTheirHeadersAndNames) {
  ui::GridModel pipe;
  set_kokankui_grid(pipe, AnchorPipePileRows{});
  EXPECT_EQ(pipe.grid_name(), "KokanKui");
  EXPECT_EQ(pipe.rows(), 7);
  EXPECT_EQ(pipe.cols(), 5);
  EXPECT_EQ(pipe.cell_text(0, 3), "断面二次ﾓｰﾒﾝﾄ(cm4)");
  EXPECT_EQ(pipe.col_format(4), "#0");
  EXPECT_EQ(pipe.last_data_row(), 0) << "only the header row";
  ui::GridModel h;
  set_hkui_grid(h, AnchorHPileRows{});
  EXPECT_EQ(h.grid_name(), "HKui");
  EXPECT_EQ(h.cols(), 7);
  EXPECT_EQ(h.cell_text(0, 4), "ﾌﾗﾝｼﾞ長 t2 (mm)");
  EXPECT_EQ(h.col_format(1), "#0.0");
}

// Records 2 and 3 are the ones that qualify, so they must appear in grid rows 1 and 2 with new
// numbers, not in rows 3 and 4.
TEST(AnchorPileGrids, PipeRowsWithoutDiameterOrThicknessAreNeitherShownNorKept) {
  AnchorPipePileRows rows{};
  rows[0] = {0.0005, 12.0, 500.0, 50.0, 0.0};  // a diameter below the least size
  rows[2] = {609.6, 9.0, 71500.0, 2350.0, 7.0};
  rows[3] = {0.001, 0.001, 0.0, 0.0, 0.0};  // shown and kept as held
  rows[6] = {500.0, 9.0, 1.0, 1.0, 3.0};  // beyond the grid
  ui::GridModel grid;
  set_kokankui_grid(grid, rows);
  EXPECT_EQ(grid.cell_text(1, 0), "1");
  EXPECT_EQ(grid.cell_text(1, 1), "609.6");
  EXPECT_EQ(grid.cell_text(1, 3), "71500");
  EXPECT_EQ(grid.cell_text(2, 0), "2");
  EXPECT_EQ(grid.cell_text(2, 1), "0.001");
  EXPECT_EQ(grid.cell_text(3, 1), "");
  // Grid rows 3 and 4 stay blank, so the pile typed in row 5 has to move up to record 2 when it is
  // stored.
  ASSERT_TRUE(grid.user_edit(5, 1, "800"));
  ASSERT_TRUE(grid.user_edit(5, 2, "12"));  // I and Z left empty
  ASSERT_TRUE(grid.user_edit(6, 3, "900"));  // I and Z without a section
  ASSERT_TRUE(grid.user_edit(6, 4, "90"));
  // Storing into the table that was shown also proves clearing: record 3 held 0.001 by 0.001
  // before and must end up blank, while record 6 keeps its spare value 3.0.
  put_kokankui_grid(grid, rows);
  EXPECT_EQ(rows[0], (app::PipePileRow{609.6, 9.0, 71500.0, 2350.0, 0.0})) << "the spare value is cleared";
  EXPECT_EQ(rows[1], (app::PipePileRow{0.001, 0.001, 0.0, 0.0, 0.0}));
  EXPECT_EQ(rows[2], (app::PipePileRow{800.0, 12.0, 0.0, 0.0, 0.0}));
  for (std::size_t k = 3; k < 6; ++k) EXPECT_EQ(rows[k], app::PipePileRow{}) << k;
  EXPECT_EQ(rows[6], (app::PipePileRow{500.0, 9.0, 1.0, 1.0, 3.0}));
}

TEST(AnchorPileGrids, BlankRowsBetweenFilledOnesAreRemovedAndRenumbered) {
  ui::GridModel grid;
  set_hkui_grid(grid, AnchorHPileRows{});
  for (int row : {1, 3, 5}) {
    // The typed number tells its origin: row 5, column 4 holds 504, which must arrive as the t2 of
    // record 2.
    for (int col = 1; col <= 4; ++col) ASSERT_TRUE(grid.user_edit(row, col, std::to_string(100 * row + col)));
  }
  AnchorHPileRows rows{};
  put_hkui_grid(grid, rows);
  EXPECT_EQ(rows[0].height, 101.0);
  EXPECT_EQ(rows[1].height, 301.0);
  EXPECT_EQ(rows[2].flange_thickness, 504.0);
  EXPECT_EQ(rows[3], app::HPileRow{});
  // Showing the packed records in the same grid must overwrite the old layout: row 3 held 301 and
  // now holds 501.
  set_hkui_grid(grid, rows);
  EXPECT_EQ(grid.cell_text(3, 0), "3");
  EXPECT_EQ(grid.cell_text(3, 1), "501.0");
}

// Row 1 loses its t2 and row 2 has a negative one, so both fail the least size of 0.001. The table
// held a valid record 0 beforehand, which must be blanked and not left standing.
TEST(AnchorPileGrids, AnHRowNeedsAllFourDimensions) {
  AnchorHPileRows rows{};
  rows[0] = h_pile(400.0, 400.0, 13.0, 21.0);
  ui::GridModel grid;
  set_hkui_grid(grid, rows);
  ASSERT_TRUE(grid.user_edit(1, 4, ""));
  ASSERT_TRUE(grid.user_edit(2, 1, "300"));
  ASSERT_TRUE(grid.user_edit(2, 2, "300"));
  ASSERT_TRUE(grid.user_edit(2, 3, "10"));
  ASSERT_TRUE(grid.user_edit(2, 4, "-15"));
  put_hkui_grid(grid, rows);
  for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(rows[k], app::HPileRow{}) << k;
}

// A tie goes to the even neighbour: 812.5 gives 812 but 813.5 gives 814. Numbers beyond 32 bits
// stop at the nearest limit, and text that is no number gives 0.
TEST(AnchorPileGrids, TheWholeNumbersOfAnHPileRoundHalfToEven) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"812.5", 812}, {"813.5", 814}, {"-2.5", -2}, {"1e12", 2147483647}, {"-1e12", -2147483647 - 1}, {"abc", 0}};
  for (const auto& [typed, stored] : cases) {
    AnchorHPileRows rows{};
    rows[0] = h_pile(400.0, 400.0, 13.0, 21.0);
    ui::GridModel grid;
    set_hkui_grid(grid, rows);
    grid.set_cell_text(1, 5, typed);  // as the cell holds it (an edit re-writes a number)
    put_hkui_grid(grid, rows);
    EXPECT_EQ(rows[0].second_moment, stored) << typed;
  }
}

// Values finer than their columns' patterns come back as the project held
// them; the spare value is cleared.
TEST(AnchorPileGrids, ValuesComeBackAsHeld) {
  AnchorPipePileRows pipes{};
  pipes[0] = {318.57, 6.94, 812.7, 50.5, 9.0};
  ui::GridModel grid;
  set_kokankui_grid(grid, pipes);
  put_kokankui_grid(grid, pipes);
  EXPECT_EQ(pipes[0], (app::PipePileRow{318.57, 6.94, 812.7, 50.5, 0.0}));
  AnchorHPileRows hs{};
  // The dimension columns show one decimal, so 294.04 and 200.06 would lose their last digit if
  // the shown text were read back as it stands.
  hs[0] = {294.04, 200.06, 8.0, 12.0, 11300, 771, 4.0};
  set_hkui_grid(grid, hs);
  put_hkui_grid(grid, hs);
  EXPECT_EQ(hs[0], (app::HPileRow{294.04, 200.06, 8.0, 12.0, 11300, 771, 0.0}));
}

}  // namespace
}  // namespace pages
