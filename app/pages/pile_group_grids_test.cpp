// The grids of the coupled piles, KumiKui and HKumiKui: two fixed rows, the
// grade texts, the values in their columns' patterns and the spare values.
#include "app/pages/pile_group_grids.h"

#include <gtest/gtest.h>

namespace pages {
namespace {

using SetGrid = void (*)(ui::GridModel&, const app::AnchorPileGroup&);
using PutGrid = void (*)(ui::GridModel&, app::AnchorPileGroup&);

// Ties one grid's set and put functions to the record fields they fill, so each TEST_P body runs
// unchanged on both grids. Cells are found from grade_col: the section modulus Z stands one column
// before it and the batter angle one after.
struct GridKind {
  const char* name;
  SetGrid set;
  PutGrid put;
  int grade_col;
  const char* grade400;
  const char* grade490;
  // Pointers to members, applied as group.*kind.grade. Row r of the grid is element r - 1 of the
  // array, so row 2 checks element 1.
  app::Int16s<3> app::AnchorPileGroup::*grade;
  app::Doubles<3> app::AnchorPileGroup::*spare;
  app::Doubles<3> app::AnchorPileGroup::*bottom;
};

// The H grid has four size columns where the pipe grid has two, which moves its grade from column
// 6 to 8 and its batter from 7 to 9.
const GridKind kGrids[] = {
    {"KumiKui", set_kumikui_grid, put_kumikui_grid, 6, "SKK400", "SKK490", &app::AnchorPileGroup::group_pipe_material,
     &app::AnchorPileGroup::group_pipe_extra, &app::AnchorPileGroup::group_pipe_bottom_level},
    {"HKumiKui", set_hkumikui_grid, put_hkumikui_grid, 8, "SHK400", "SHK490", &app::AnchorPileGroup::group_h_material,
     &app::AnchorPileGroup::group_h_extra, &app::AnchorPileGroup::group_h_bottom_level},
};

class PileGroupGrid : public ::testing::TestWithParam<GridKind> {};

TEST_P(PileGroupGrid, AnEmptyRecordShowsTwoWholeRowsWithTheLowerGrade) {
  const GridKind& kind = GetParam();
  ui::GridModel grid;
  kind.set(grid, app::AnchorPileGroup{});
  EXPECT_EQ(grid.grid_name(), kind.name);
  // The header row counts too: one header and two piles make three rows, so row 3 does not exist.
  EXPECT_EQ(grid.rows(), 3);
  EXPECT_TRUE(grid.rows_fixed());
  EXPECT_EQ(grid.cell_text(1, 0), "押し込み杭");
  EXPECT_EQ(grid.cell_text(2, 0), "引き抜き杭");
  for (int row : {1, 2}) {
    EXPECT_EQ(grid.cell_text(row, 1), "0.00");
    EXPECT_EQ(grid.cell_text(row, 2), "0.0");
    EXPECT_EQ(grid.cell_text(row, kind.grade_col - 1), "0") << "Z";
    EXPECT_EQ(grid.cell_text(row, kind.grade_col), kind.grade400);
    EXPECT_EQ(grid.cell_text(row, kind.grade_col + 1), "0.0") << "batter angle";
  }
  EXPECT_EQ(grid.cell_text(0, kind.grade_col + 1), "  傾斜角  (度)");
  EXPECT_EQ(grid.col_choices(kind.grade_col), (std::vector<std::string>{kind.grade400, kind.grade490}));
}

TEST_P(PileGroupGrid, OnlyTheValuesCanBeEditedAndTheGradeOnlyByItsChoices) {
  const GridKind& kind = GetParam();
  ui::GridModel grid;
  kind.set(grid, app::AnchorPileGroup{});
  EXPECT_FALSE(grid.user_edit(1, 0, "杭")) << "the pile label";
  EXPECT_FALSE(grid.user_edit(0, 1, "x")) << "a header";
  EXPECT_FALSE(grid.user_edit(3, 1, "-10")) << "there is no third pile";
  EXPECT_FALSE(grid.user_edit(1, kind.grade_col, "SS400"));
  EXPECT_TRUE(grid.user_edit(2, kind.grade_col, kind.grade490));
  EXPECT_TRUE(grid.user_edit(2, 1, "-21.5"));
  // A fresh record receives the values, so what the checks find in element 1 can only have come
  // from row 2 of the grid.
  app::AnchorPileGroup group;
  kind.put(grid, group);
  EXPECT_EQ((group.*kind.grade)[1], 1);
  EXPECT_EQ((group.*kind.bottom)[1], -21.5);
}

// A batter no coupled pile has, a level beyond any ground and a section
// property beyond any pile are refused as they are typed; a size keeps its
// 0 for a pile not given.
TEST_P(PileGroupGrid, ValuesNoPileHasAreRefusedAsTheyAreTyped) {
  const GridKind& kind = GetParam();
  const int batter_col = kind.grade_col + 1;
  const int modulus_col = kind.grade_col - 1;
  const struct {
    int col;
    const char* typed;
    bool kept;
  } cases[] = {
      {batter_col, "89.9", true},
      {batter_col, "-89.9", true},
      {batter_col, "90", false},
      {batter_col, "-90", false},
      {1, "-999.99", true},
      {modulus_col, "-1", false},
      {2, "0", true},
  };
  // Each case starts from a new grid, so a value kept by one case cannot influence the next.
  for (const auto& c : cases) {
    ui::GridModel grid;
    kind.set(grid, app::AnchorPileGroup{});
    EXPECT_EQ(grid.user_edit(1, c.col, c.typed), c.kept) << c.typed;
  }
}

TEST_P(PileGroupGrid, GradesOtherThanZeroShowTheStrongerGradeAndUnknownTextsKeepTheCode) {
  const GridKind& kind = GetParam();
  app::AnchorPileGroup group;
  (group.*kind.grade) = {2, 0, 7};
  ui::GridModel grid;
  kind.set(grid, group);
  EXPECT_EQ(grid.cell_text(1, kind.grade_col), kind.grade490);
  // An empty text is neither of the two grades, so put has no code to derive from it. The code is
  // then changed to 5 behind the grid's back, which shows that put leaves the record's present
  // code alone and does not restore the 0 seen by set. Row 1 showed the stronger grade for code 2
  // and is stored as 1.
  grid.set_cell_text(2, kind.grade_col, "");
  (group.*kind.grade)[1] = 5;
  kind.put(grid, group);
  EXPECT_EQ((group.*kind.grade), (app::Int16s<3>{1, 5, 7}))
      << "an emptied grade keeps its code; element 2 is untouched";
}

TEST_P(PileGroupGrid, ReadingBackClearsTheSpareValuesOfBothPilesOnly) {
  const GridKind& kind = GetParam();
  app::AnchorPileGroup group;
  (group.*kind.spare) = {1.5, 2.5, 3.5};
  (group.*kind.bottom) = {-12.346, -1.0, 99.0};
  ui::GridModel grid;
  kind.set(grid, group);
  // Only pile 2's level is emptied. Pile 1 must still return -12.346, finer than the two decimals
  // its cell shows.
  grid.set_cell_text(2, 1, "");
  kind.put(grid, group);
  EXPECT_EQ((group.*kind.spare), (app::Doubles<3>{0.0, 0.0, 3.5}));
  EXPECT_EQ((group.*kind.bottom), (app::Doubles<3>{-12.346, 0.0, 99.0})) << "an emptied cell stores 0";
}

// Names each instance after its grid instead of a number. GoogleTest accepts only unique names of
// letters, digits and underscores here, so a new entry of kGrids needs such a name.
std::string grid_name(const ::testing::TestParamInfo<GridKind>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(BothKinds, PileGroupGrid, ::testing::ValuesIn(kGrids), grid_name);

// Values finer than their columns' patterns come back as the project held them.
TEST(PileGroupGrid, PipePileValuesComeBackAsHeld) {
  app::AnchorPileGroup group;
  group.group_pipe_bottom_level = {-12.346, -20.0, 0.0};
  group.group_pipe_diameter = {318.57, 600.0, 0.0};
  group.group_pipe_thickness = {9.04, 12.0, 0.0};
  group.group_pipe_second_moment = {812.7, 78000.4, 0.0};
  // The modulus column shows no decimals, so 150.4 would come back as 150 if put read the cell's
  // text alone.
  group.group_pipe_modulus = {150.4, 2600.0, 0.0};
  group.group_pipe_batter = {15.06, 0.0, 0.0};
  ui::GridModel grid;
  set_kumikui_grid(grid, group);
  EXPECT_EQ(grid.cell_text(1, 4), "812.7");
  const app::AnchorPileGroup held = group;
  put_kumikui_grid(grid, group);
  EXPECT_EQ(group.group_pipe_bottom_level, held.group_pipe_bottom_level);
  EXPECT_EQ(group.group_pipe_diameter, held.group_pipe_diameter);
  EXPECT_EQ(group.group_pipe_thickness, held.group_pipe_thickness);
  EXPECT_EQ(group.group_pipe_second_moment, held.group_pipe_second_moment);
  EXPECT_EQ(group.group_pipe_modulus, held.group_pipe_modulus);
  EXPECT_EQ(group.group_pipe_batter, held.group_pipe_batter);
}

TEST(PileGroupGrid, HPileColumnsHoldTheirOwnFields) {
  app::AnchorPileGroup group;
  // Neighbouring fields differ in at least one pile, such as t1 and t2 with 12 and 19 in pile 2,
  // so swapped columns would show up in the cell texts below.
  group.group_h_bottom_level = {-15.0, -16.0, 0.0};
  group.group_h_height = {300.0, 350.0, 0.0};
  group.group_h_width = {305.0, 350.0, 0.0};
  group.group_h_web = {15.0, 12.0, 0.0};
  group.group_h_flange = {15.0, 19.0, 0.0};
  group.group_h_second_moment = {21500.0, 40300.0, 0.0};
  group.group_h_modulus = {1440.0, 2300.0, 0.0};
  group.group_h_batter = {20.0, 10.0, 0.0};
  ui::GridModel grid;
  set_hkumikui_grid(grid, group);
  EXPECT_EQ(grid.cell_text(2, 2), "350.0");
  EXPECT_EQ(grid.cell_text(1, 4), "15.0");
  EXPECT_EQ(grid.cell_text(2, 5), "19.0");
  EXPECT_EQ(grid.cell_text(2, 7), "2300");
  EXPECT_EQ(grid.cell_text(0, 4), "ｳｴﾌﾞ長 t1 (mm)");
  // The whole record is compared, spare values included. Since put sets those to 0, the test
  // relies on a new record holding 0 there.
  const app::AnchorPileGroup before = group;
  put_hkumikui_grid(grid, group);
  EXPECT_EQ(group, before);
}

}  // namespace
}  // namespace pages
