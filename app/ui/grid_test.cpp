/*
 * Drives the grid as a page and its user would: a fixture fills a small soil table through the
 * program side, then each test edits or changes cells and reads the texts back. The fixture counts
 * view reports, and callbacks set in a test count refusals. Rows 1 and 2 start filled and rows 3
 * to 5 blank, which the running-number and last-row checks rely on.
 */
#include "app/ui/grid.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// A soil-layer-like grid: a header row and column, a numeric column, a choice
// column and a column locked for sand.
class GridTest : public ::testing::Test {
protected:
  void SetUp() override {
    grid.set_redraw(false);
    grid.clear();
    // Sizes come before formats, rules and texts, because writes to cells or columns out of range
    // are ignored.
    grid.set_rows(6);
    grid.set_cols(4);
    grid.set_fixed_rows(1);
    grid.set_fixed_cols(1);
    grid.set_row_height(0, 800);
    grid.set_col_format(1, "#0.00");
    grid.set_col_format(2, "");
    grid.set_col_kind(2, 1);
    grid.set_col_choices(2, "砂質土|粘性土");
    grid.add_lock_rule(3, 2, "砂質土");
    grid.set_number_col(true, 0);
    grid.set_grid_name("Dosou");
    grid.set_row_text(0, "No\tγ\t土質\tC");
    grid.set_row_text(1, "1\t18.00\t砂質土\t");
    grid.set_row_text(2, "2\t17.50\t粘性土\t10.0");
    grid.set_change_listener([this] { ++redraws; });
    grid.set_redraw(true);
    // Turning redraw on has just reported once, so the count starts again from 0.
    redraws = 0;
  }

  GridModel grid;
  int redraws = 0;
};

TEST_F(GridTest, SetUpAndReadBackGiveTheSameTexts) {
  EXPECT_EQ(grid.cell_text(0, 2), "土質");
  EXPECT_EQ(grid.cell_text(2, 3), "10.0");
  EXPECT_EQ(grid.cell_text(1, 3), "");
  EXPECT_EQ(grid.last_data_row(), 2);
  EXPECT_EQ(grid.cell_text(9, 9), "") << "out of range reads empty";
  grid.set_cell_text(9, 9, "x");
  EXPECT_EQ(grid.grid_name(), "Dosou");
  EXPECT_EQ(grid.col_choices(2).size(), 2u);
}

TEST_F(GridTest, RedrawOffHoldsBackTheView) {
  grid.set_redraw(false);
  grid.set_cell_text(3, 1, "1");
  EXPECT_EQ(redraws, 0);
  // The change held back at row 3 and the switch itself make one report, not two.
  grid.set_redraw(true);
  EXPECT_EQ(redraws, 1);
}

TEST_F(GridTest, EditsAreRefusedOnFixedAndLockedCellsAndWithInputOff) {
  EXPECT_FALSE(grid.begin_edit(0, 1));
  EXPECT_FALSE(grid.begin_edit(2, 0));
  EXPECT_FALSE(grid.begin_edit(1, 3)) << "locked for sand";
  EXPECT_TRUE(grid.begin_edit(2, 3)) << "clay rows take C";
  grid.cancel_edit();
  grid.set_input_enabled(false);
  EXPECT_FALSE(grid.begin_edit(2, 1));
}

TEST_F(GridTest, CommittedNumberIsWrittenInTheColumnPattern) {
  ASSERT_TRUE(grid.begin_edit(3, 1));
  EXPECT_TRUE(grid.type_text(" 19.255 "));
  grid.end_edit();
  // 19.255 is a half at the second decimal and goes away from zero; the blanks around it do not
  // make it a refused text.
  EXPECT_EQ(grid.cell_text(3, 1), "19.26");
  EXPECT_EQ(grid.cell_text(3, 0), "3") << "the new row gets its running number";
  // The lock on column 3 needs the sand text in column 2, and row 4 has "" there.
  EXPECT_TRUE(grid.user_edit(4, 3, "5")) << "no pattern, no lock: row 4 is empty";
  EXPECT_EQ(grid.cell_text(4, 3), "5");
}

// A number column refuses a text that is not a number as a whole, says so
// and keeps what the cell held; an empty cell is taken.
TEST_F(GridTest, ANumberCellRefusesATextThatIsNotANumber) {
  int told = 0;
  grid.set_number_refusal([&told](int, int, const std::string&, Refusal) { ++told; });
  for (const char* typed : {"abc", "1,5", "12.5m", "1 2"}) {
    EXPECT_FALSE(grid.user_edit(2, 1, typed)) << typed;
    EXPECT_EQ(grid.cell_text(2, 1), "17.50") << typed;
    EXPECT_FALSE(grid.editing());
  }
  EXPECT_EQ(told, 4);
  // Row 1 still holds its soil kind, so the cell takes the 0 of the pattern; the refusal count
  // does not move.
  EXPECT_TRUE(grid.user_edit(1, 1, "  ")) << "an empty cell stays allowed";
  EXPECT_TRUE(grid.user_edit(2, 3, "x")) << "a column without a number pattern keeps any text";
  EXPECT_EQ(told, 4);
}

// A number cell emptied in a row in use shows the 0 it stands for, in the
// column's pattern; a row emptied cell by cell ends blank, and a cell left
// as the program wrote it stays so.
TEST_F(GridTest, AnEmptiedNumberCellShowsTheZeroItStandsFor) {
  const struct {
    const char* what;
    int row;
    const char* typed;  // nullptr: the edit is left without typing
    const char* shown;
  } cases[] = {
      {"emptied beside a soil kind", 2, "", "0.00"},
      {"blanks, half-width and full-width", 1, " 　", "0.00"},
      {"the row's last value", 4, "", ""},
  };
  // Gives row 4 a single value, so emptying it in the third case leaves no other data and the cell
  // ends blank instead of "0.00".
  ASSERT_TRUE(grid.user_edit(4, 1, "5"));
  for (const auto& c : cases) {
    EXPECT_TRUE(grid.user_edit(c.row, 1, c.typed)) << c.what;
    EXPECT_EQ(grid.cell_text(c.row, 1), c.shown) << c.what;
  }
  // Row 4 keeps the running number it got when filled, but column 0 is not counted as data.
  EXPECT_EQ(grid.last_data_row(), 2) << "the emptied row 4 holds no data";
  grid.set_cell_text(3, 1, "");
  grid.set_cell_text(3, 2, "砂質土");
  // The soil kind puts row 3 in use, so a typed blank would become 0.00 here; the edit text still
  // equals the cell's, so nothing is re-written.
  ASSERT_TRUE(grid.begin_edit(3, 1));
  EXPECT_TRUE(grid.end_edit());
  EXPECT_EQ(grid.cell_text(3, 1), "") << "nothing was typed";
}

TEST_F(GridTest, CancelledEditKeepsTheOldText) {
  ASSERT_TRUE(grid.begin_edit(2, 1));
  grid.type_text("99");
  grid.cancel_edit();
  EXPECT_EQ(grid.cell_text(2, 1), "17.50");
  EXPECT_FALSE(grid.editing());
}

TEST_F(GridTest, ChoiceCellsTakeOnlyAChoice) {
  ASSERT_TRUE(grid.begin_edit(1, 2));
  EXPECT_FALSE(grid.type_text("gravel"));
  EXPECT_FALSE(grid.choose("gravel"));
  // The two refusals above left the edit open, so a valid choice can still be taken.
  EXPECT_TRUE(grid.choose("粘性土"));
  grid.end_edit();
  EXPECT_EQ(grid.cell_text(1, 2), "粘性土");
  EXPECT_TRUE(grid.can_edit(1, 3)) << "the lock follows the key cell";
  // user_edit cancels the edit when the choice is not in the list, and the cell keeps its text.
  EXPECT_FALSE(grid.user_edit(1, 2, "x"));
  EXPECT_EQ(grid.cell_text(1, 2), "粘性土");
}

TEST_F(GridTest, EndEditTakesARunningEditBeforeAReadBack) {
  ASSERT_TRUE(grid.begin_edit(2, 1));
  grid.type_text("16");
  grid.end_edit();
  // With no edit running, this returns at once and the cell is not written again.
  grid.end_edit();
  EXPECT_EQ(grid.cell_text(2, 1), "16.00");
}

TEST_F(GridTest, ClearEmptiesCellsAndLockRules) {
  grid.set_row_data(2, 7);
  EXPECT_EQ(grid.row_data(2), 7);
  grid.clear();
  EXPECT_EQ(grid.row_data(2), 0) << "the rows' numbers go with their cells";
  // The header texts are emptied too, but one row is still fixed, so an empty grid gives 1 - 1 =
  // 0.
  EXPECT_EQ(grid.last_data_row(), 0);
  EXPECT_EQ(grid.last_data_row() - grid.fixed_rows() + 1, 0);
  grid.set_cell_text(1, 2, "砂質土");
  // The sand text would have locked column 3 before; clear dropped the rule, and a page has to add
  // it again.
  EXPECT_TRUE(grid.can_edit(1, 3));
  EXPECT_EQ(grid.rows(), 6);
}

}  // namespace
}  // namespace ui
