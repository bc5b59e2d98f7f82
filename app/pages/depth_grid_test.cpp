// The depth grid OptPosM: what it shows of a list of depths and what it
// stores back, including lists longer than the grid.
#include "app/pages/depth_grid.h"

#include <gtest/gtest.h>

#include <array>

namespace pages {
namespace {

using Depths = std::array<double, 101>;

// The 0.0 in the second entry must show as 0.00, while row 4, past the count of 3, must stay
// empty.
TEST(DepthGrid, ShowsEachDepthUnderItsRunningNumberEvenAZero) {
  ui::GridModel grid;
  Depths depths{};
  depths[0] = 7.0;
  depths[1] = 0.0;
  depths[2] = -12.348;
  set_optposm_grid(grid, 3, depths);
  EXPECT_EQ(grid.grid_name(), "OptPosM");
  EXPECT_EQ(grid.rows(), 50);
  EXPECT_EQ(grid.cell_text(0, 1), "深度 (m)");
  EXPECT_EQ(grid.cell_text(1, 0), "1");
  EXPECT_EQ(grid.cell_text(1, 1), "7.00");
  EXPECT_EQ(grid.cell_text(2, 1), "0.00");
  EXPECT_EQ(grid.cell_text(3, 0), "3");
  EXPECT_EQ(grid.cell_text(3, 1), "-12.348") << "as held, finer than the column";
  EXPECT_EQ(grid.cell_text(4, 1), "");
}

// Filled rows 1, 2 and 5 give a count of 5, and the empty rows 3 and 4 between them come back as
// 0. The typed 12.348 is stored as 12.35, so an edit is rounded to the column's two decimals,
// unlike a value the program shows. The sixth entry lies past the count and keeps its 99.0.
TEST(DepthGrid, StoresEveryRowDownToTheLastFilledOneAndKeepsTheRest) {
  ui::GridModel grid;
  Depths depths{};
  depths[5] = 99.0;
  set_optposm_grid(grid, 0, depths);
  ASSERT_TRUE(grid.user_edit(1, 1, "2.5"));
  ASSERT_TRUE(grid.user_edit(2, 1, "4"));
  ASSERT_TRUE(grid.user_edit(5, 1, "12.348"));
  std::int16_t count = 0;
  put_optposm_grid(grid, count, depths);
  EXPECT_EQ(count, 5);
  EXPECT_EQ((std::array<double, 6>{depths[0], depths[1], depths[2], depths[3], depths[4], depths[5]}),
            (std::array<double, 6>{2.5, 4.0, 0.0, 0.0, 12.35, 99.0}));
}

// The count starts at 4 so that the test can tell a written 0 from a count left alone.
TEST(DepthGrid, AnEmptyGridStoresNoDepthAndLeavesTheListAsItWas) {
  ui::GridModel grid;
  Depths depths{};
  depths[0] = 3.0;
  set_optposm_grid(grid, 0, depths);
  std::int16_t count = 4;
  put_optposm_grid(grid, count, depths);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(depths[0], 3.0);
}

// Entry i holds i + 1, so row 49 shows entry 48 as 49.00, and entry 49 with 50.0 is the first one
// beyond the grid.
TEST(DepthGrid, ALongListShowsAsManyDepthsAsTheGridHasRows) {
  ui::GridModel grid;
  Depths depths{};
  for (std::size_t i = 0; i < depths.size(); ++i) depths[i] = static_cast<double>(i + 1);
  set_optposm_grid(grid, 101, depths);
  EXPECT_EQ(grid.rows(), 50);
  EXPECT_EQ(grid.cell_text(49, 1), "49.00");
  std::int16_t count = 0;
  put_optposm_grid(grid, count, depths);
  EXPECT_EQ(count, 49);
  EXPECT_EQ(depths[49], 50.0) << "depths after the count keep their values";
}

// The only filled row is the sixth, so six rows are clamped to the three entries. Those come from
// the empty rows 1 to 3, and the 1.5 is not stored.
TEST(DepthGrid, TheStoreNeverWritesPastTheList) {
  ui::GridModel grid;
  std::array<double, 3> short_list{};
  set_optposm_grid(grid, 0, short_list);
  ASSERT_TRUE(grid.user_edit(6, 1, "1.5"));
  std::int16_t count = 0;
  put_optposm_grid(grid, count, short_list);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(short_list, (std::array<double, 3>{0.0, 0.0, 0.0}));
}

}  // namespace
}  // namespace pages
