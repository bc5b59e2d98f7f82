// Page 7 and its grids SonotaP.
#include <gtest/gtest.h>

#include "app/pages/other_forces_page.h"
#include "app/pages/page_test_window.h"
#include "project/byte_text.h"

namespace pages {
namespace {

using testing::PageWindow;

// run_put takes this page number, while page() clicks a menu entry by its own index, so the two
// constants must not be swapped.
constexpr int kPage = 7;
constexpr int kPageButton = 8;  // the side menu lists it after the arbitrary pressures

// Names pass through fixed_text so that whole rows can be compared with stored ones. The flag
// defaults to 0, which is what storing the grid leaves.
app::OtherForceRow force(const std::string& name, double value, double level, std::int16_t flag = 0) {
  return {app::fixed_text(name, app::kForceNameChars), flag, value, level};
}

const app::OtherForceRow kCleared = force("", 0.0, 0.0);

// The second row has a name and a level but no force, so it drops out and the third moves up. The
// fourth holds a force of 9, which would appear if the loops ran one row too far.
TEST(OtherForcesGrid, ForcesCloseUpAndRowThreeIsLeftAlone) {
  OtherForceRows rows = {force("係船柱", 5.0, 3.0, 1), force("無し", 0.0, 1.0), force("防舷材", 3.0, 2.5),
                         force("予備", 9.0, 9.0)};
  ui::GridModel grid;
  set_sonotap_grid(grid, rows);
  EXPECT_EQ(grid.cell_text(1, 0), "1");
  EXPECT_EQ(grid.cell_text(2, 0), "2");
  EXPECT_EQ(grid.cell_text(2, 1), app::fixed_text("防舷材", app::kForceNameChars));
  EXPECT_EQ(grid.cell_text(2, 2), "3.000");
  // Two of the three body rows are filled, so the last one must stay empty.
  EXPECT_EQ(grid.last_data_row(), 2);
  put_sonotap_grid(grid, rows);
  EXPECT_EQ(rows[0], force("係船柱", 5.0, 3.0)) << "the row flag is not on the page";
  EXPECT_EQ(rows[1], force("防舷材", 3.0, 2.5));
  EXPECT_EQ(rows[2], kCleared);
  EXPECT_EQ(rows[3], force("予備", 9.0, 9.0));
}

// The size of a force decides, not its sign: -2.0 is shown and kept, while 0.0005 lies under the
// 0.001 limit and is dropped.
TEST(OtherForcesGrid, WhatTheGridShowsIsWhatIsKept) {
  OtherForceRows rows = {force("引張", -2.0, 1.0), force("微小", 0.0005, 1.0), force("後", 4.0, 0.5), {}};
  ui::GridModel grid;
  set_sonotap_grid(grid, rows);
  EXPECT_EQ(grid.cell_text(1, 2), "-2.000");
  EXPECT_EQ(grid.cell_text(2, 2), "4.000");
  // Storing into the same array shows that the old rows 1 and 2 are replaced, not left behind
  // after the move up.
  put_sonotap_grid(grid, rows);
  EXPECT_EQ(rows[0], force("引張", -2.0, 1.0)) << "a negative force shown is not deleted by the commit";
  EXPECT_EQ(rows[1], force("後", 4.0, 0.5));
  EXPECT_EQ(rows[2], kCleared);
}

// Of the 26 letters typed, the first 20, A to T, are kept. The first row's level was never typed
// and is stored as 0.0; the second has a name and a level but no force, so it is cleared.
TEST(OtherForcesPage, TypedRowsAreCutToTheNameWidthAndDroppedWithoutAForce) {
  PageWindow w;
  w.load();
  w.page(kPageButton);
  ui::GridModel& normal = w("qveflg_sonota_gairyoku", 0).grid();
  ASSERT_TRUE(normal.user_edit(1, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  ASSERT_TRUE(normal.user_edit(1, 2, "7.5"));
  ASSERT_TRUE(normal.user_edit(2, 1, "高さだけ"));
  ASSERT_TRUE(normal.user_edit(2, 3, "4"));
  w.window.run_put(kPage);
  const auto& rows = w.data.other_forces.normal_forces;
  EXPECT_EQ(rows[0], force("ABCDEFGHIJKLMNOPQRST", 7.5, 0.0));
  EXPECT_EQ(rows[1], kCleared);
}

// The calculation takes only positive forces: a negative one is refused in
// either grid as it is typed, with a box that says so, and the cell keeps
// what it held; every other cell and a positive force are taken.
TEST(OtherForcesPage, ANegativeForceIsRefusedWhereItIsTyped) {
  struct Edit {
    const char* what;
    int col;
    const char* text;
    bool taken;
  };
  // The sign matters in the force column alone: a minus is accepted in a level and in a name, and
  // a force of zero is accepted too.
  const Edit edits[] = {
      {"a negative force", 2, "-2.5", false},
      {"a negative force in other words", 2, "-0.01", false},
      {"a positive force", 2, "3", true},
      {"zero clears the row", 2, "0", true},
      {"a negative level", 3, "-4.5", true},
      {"a name with a minus", 1, "-1", true},
  };
  for (int grid_index : {0, 1}) {
    for (const Edit& e : edits) {
      SCOPED_TRACE(std::string(e.what) + (grid_index == 0 ? " (normal)" : " (seismic)"));
      // Each edit gets a new window, so the boxes counted below come from that edit alone.
      PageWindow w;
      w.load();
      w.page(kPageButton);
      ui::GridModel& grid = w("qveflg_sonota_gairyoku", grid_index).grid();
      // Gives the force cell a valid value first, so that a refusal has something to preserve.
      ASSERT_TRUE(grid.user_edit(1, 2, "5"));
      const std::string before = grid.cell_text(1, e.col);
      EXPECT_EQ(grid.user_edit(1, e.col, e.text), e.taken);
      if (e.taken) {
        EXPECT_TRUE(w.desktop.boxes_shown.empty());
        continue;
      }
      EXPECT_EQ(grid.cell_text(1, e.col), before);
      ASSERT_EQ(w.desktop.boxes_shown.size(), 1u);
      // The box names the cell and the text typed.
      const std::string& said = w.desktop.boxes_shown[0].text;
      EXPECT_NE(said.find("外力の入力できる範囲は0以上2700以下です"), std::string::npos) << said;
      EXPECT_NE(said.find("1行目」に入力された「" + std::string(e.text) + "」"), std::string::npos) << said;
      EXPECT_EQ(w.desktop.boxes_shown[0].icon, ui::Icon::Exclamation);
      // Storing the page after the refusal shows that the data also receives the earlier 5 and not
      // the refused text.
      w.window.run_put(kPage);
      const auto& rows = grid_index == 0 ? w.data.other_forces.normal_forces : w.data.other_forces.seismic_forces;
      EXPECT_DOUBLE_EQ(rows[0].horizontal_force, 5.0);
    }
  }
}

}  // namespace
}  // namespace pages
