// The steel-pipe sheet-pile grid KokanYaita: joint codes and their texts, the
// locked spacing, and how rows are kept, dropped and packed.
#include "app/pages/pipe_pile_grid.h"

#include <gtest/gtest.h>

namespace pages {
namespace {

// The column numbers of the grid's own enum are local to its source file, so these copies must be
// changed by hand if the columns move.
constexpr int kJoint = 3;
constexpr int kSpacing = 4;
const char* const kGivenSpacing = "継手有効間隔入力";

// A record with fixed spacing and section values, so that a test varies just the size and the
// joint.
app::PipeSheetPileRow section(double diameter, double thickness, std::int16_t joint = 0) {
  return {diameter, thickness, joint, 25.0, 1500.0, 300.0, 120.5};
}

struct JointCase {
  std::int16_t code;
  const char* text;
};

// Storing clears the record before reading the grid, so the code compared at the end has really
// come back from the text and is not left over from the set-up.
TEST(PipePileGrid, EachJointCodeShowsItsTextAndIsStoredBackByIt) {
  const JointCase cases[] = {
      {0, "継手有効間隔入力"},
      {1, "二港湾型(L-T型) [L-65×65×8]"},
      {2, "パイプ型(P-T型) [φ165.2×t9.0]"},
      {3, "パイプ型(P-P型) [φ165.2×t11.0]"},
      {4, "二港湾型(L-T型) [L-75×75×9]"},
      {5, "二港湾型(L-T型) [L-100×75×10]"},
  };
  for (const JointCase& c : cases) {
    PipeSheetPileRows rows{};
    rows[0] = section(800.0, 12.0, c.code);
    ui::GridModel grid;
    set_kokanyaita_grid(grid, rows);
    EXPECT_EQ(grid.cell_text(1, kJoint), c.text) << c.code;
    put_kokanyaita_grid(grid, rows);
    EXPECT_EQ(rows[0].joint_code, c.code);
  }
}

// An empty table is enough here, as the choices are set with the columns and not with the rows.
// The expected texts are those of codes 1, 4, 5, 2, 3 and 0.
TEST(PipePileGrid, TheChoicesListTheJointsByKindWithTheGivenSpacingLast) {
  ui::GridModel grid;
  set_kokanyaita_grid(grid, PipeSheetPileRows{});
  const std::vector<std::string> expected = {
      "二港湾型(L-T型) [L-65×65×8]",   "二港湾型(L-T型) [L-75×75×9]",    "二港湾型(L-T型) [L-100×75×10]",
      "パイプ型(P-T型) [φ165.2×t9.0]", "パイプ型(P-P型) [φ165.2×t11.0]", kGivenSpacing};
  EXPECT_EQ(grid.col_choices(kJoint), expected);
  EXPECT_EQ(grid.grid_name(), "KokanYaita");
}

TEST(PipePileGrid, TheSpacingCanBeTypedOnlyForTheGivenSpacingButIsAlwaysStored) {
  ui::GridModel grid;
  set_kokanyaita_grid(grid, PipeSheetPileRows{});
  ASSERT_TRUE(grid.user_edit(1, 1, "800"));
  ASSERT_TRUE(grid.user_edit(1, 2, "12"));
  EXPECT_TRUE(grid.can_edit(1, kSpacing)) << "an empty joint";
  ASSERT_TRUE(grid.user_edit(1, kJoint, kGivenSpacing));
  ASSERT_TRUE(grid.user_edit(1, kSpacing, "30"));
  // Changing the joint locks the spacing cell but leaves its 30 in place, and storing reads the
  // cell whether it is locked or not.
  ASSERT_TRUE(grid.user_edit(1, kJoint, "パイプ型(P-T型) [φ165.2×t9.0]"));
  EXPECT_FALSE(grid.can_edit(1, kSpacing));
  PipeSheetPileRows rows{};
  put_kokanyaita_grid(grid, rows);
  EXPECT_EQ(rows[0].joint_code, 2);
  EXPECT_EQ(rows[0].joint_spacing, 30.0);
}

// Records 2 and 4 show as rows 1 and 2, and row 5 is then typed in. Storing packs the three into
// records 0, 1 and 2, clears 3 to 5 and leaves record 6 alone, since both loops end before it.
TEST(PipePileGrid, RowsWithoutDiameterOrThicknessAreNeitherShownNorKeptAndTheRestArePacked) {
  PipeSheetPileRows rows{};
  rows[1] = section(800.0, 0.0);  // no thickness
  rows[2] = section(900.0, 14.0);
  rows[4] = section(0.001, 0.001);  // shown and kept as held
  rows[6] = section(1.0, 1.0, 5);   // beyond the grid
  ui::GridModel grid;
  set_kokanyaita_grid(grid, rows);
  EXPECT_EQ(grid.cell_text(1, 0), "1");
  EXPECT_EQ(grid.cell_text(1, 1), "900.0");
  EXPECT_EQ(grid.cell_text(2, 0), "2");
  // The pattern "#0.0" alone would give 0.0, which would read back as no section and lose the row.
  EXPECT_EQ(grid.cell_text(2, 1), "0.001");
  EXPECT_EQ(grid.cell_text(3, 1), "");
  ASSERT_TRUE(grid.user_edit(5, 1, "1000"));
  ASSERT_TRUE(grid.user_edit(5, 2, "16"));
  put_kokanyaita_grid(grid, rows);
  EXPECT_EQ(rows[0].outer_diameter, 900.0);
  EXPECT_EQ(rows[1].outer_diameter, 0.001);
  EXPECT_EQ(rows[2].outer_diameter, 1000.0);
  EXPECT_EQ(rows[2].joint_code, 1) << "an empty joint reads as the first L-T joint";
  for (std::size_t k = 3; k < 6; ++k) {
    // A cleared record is zero throughout except for its joint code of 1.
    EXPECT_EQ(rows[k], (app::PipeSheetPileRow{0, 0, 1, 0, 0, 0, 0})) << k;
  }
  EXPECT_EQ(rows[6], section(1.0, 1.0, 5));
}

// Values finer than their columns' patterns come back as the project held them.
TEST(PipePileGrid, ValuesComeBackAsHeld) {
  PipeSheetPileRows rows{};
  // The sizes, spacing, modulus and area carry a digit more than their patterns show, as does
  // 812.7 in a column of whole numbers, so rounding on the way would be noticed.
  rows[0] = {318.57, 9.04, 0, 12.34, 812.7, 150.4, 45.66};
  ui::GridModel grid;
  set_kokanyaita_grid(grid, rows);
  EXPECT_EQ(grid.cell_text(1, 1), "318.57");
  put_kokanyaita_grid(grid, rows);
  EXPECT_EQ(rows[0], (app::PipeSheetPileRow{318.57, 9.04, 0, 12.34, 812.7, 150.4, 45.66}));
}

// Code 9 lies past the last of the six texts. The row itself still shows, because its size alone
// decides that.
TEST(PipePileGrid, AJointCodeOutsideTheTableShowsAnEmptyJoint) {
  PipeSheetPileRows rows{};
  rows[0] = section(800.0, 12.0, 9);
  ui::GridModel grid;
  set_kokanyaita_grid(grid, rows);
  EXPECT_EQ(grid.cell_text(1, kJoint), "");
}

}  // namespace
}  // namespace pages
