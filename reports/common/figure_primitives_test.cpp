/*
 * Checks the drawing primitives mainly by the records they leave in a figure file. records_of
 * draws into a short-lived figure, closes it and reads the lines back, so truncation and the
 * layout done on closing are part of what is compared. The transforms, label_width and
 * fit_label_box are called directly, as their results can be read from the return value or the
 * figure_setup. Tests that place labels call reset_label_box first, so the last box starts from
 * zeroes.
 */
#include "reports/common/figure_primitives.h"

#include <gtest/gtest.h>

#include "engines/common/rounding.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace report {
namespace {

using test_support::read_crlf_lines;
using test_support::ScratchFolder;

// The drawing records a figure body gets from `draw`, without the two head lines.
std::vector<std::string> records_of(figure_setup& setup, const std::function<void(FigureFile&)>& draw) {
  // The setup belongs to the caller and is changed in place, so a second call with the same setup
  // sees the last label box of the first.
  ScratchFolder folder;
  {
    // The inner block ends the figure's life before its file is read back.
    FigureFile figure("TEST.PZK", 2, "T", "46 65", setup);
    draw(figure);
    figure.close();
  }
  auto lines = read_crlf_lines("TEST.PZK");
  lines.erase(lines.begin(), lines.begin() + 2);
  return lines;
}

TEST(Transforms, TurnScaleAndShiftPoints) {
  const FigurePoint p = transform_point({3, 4}, {1, 1}, 0.0, 1.0, 2.0, {10, 20});
  EXPECT_DOUBLE_EQ(p.x, 16.0);  // ((2)0 + (3)1)2 + 10
  EXPECT_DOUBLE_EQ(p.y, 16.0);  // ((3)0 - (2)1)2 + 20
  // Without a turn the two scales show separately: 2 across times 2, and 3 down times 3.
  const FigurePoint q = transform_point_xy({3, 4}, {1, 1}, 1.0, 0.0, 2.0, 3.0, {0, 0});
  EXPECT_DOUBLE_EQ(q.x, 4.0);
  EXPECT_DOUBLE_EQ(q.y, 9.0);
}

TEST(LineSegments, ARotatedFigureIsLaidOnItsSide) {
  figure_setup setup;
  set_figure_angle(setup, 90.0);
  setup.page_offset_x = 0;
  setup.page_offset_y = 5900;
  // A quarter turn makes x' = y and y' = 5900 - x, so (100, 200) lands on (200, 5800) and (300,
  // 200) on (200, 5600).
  EXPECT_EQ(records_of(setup, [](FigureFile& f) { draw_line_segment(f, {100, 300}, {200, 200}); }),
            std::vector<std::string>{"L  200 5800  200 5600 0 2"});
}

TEST(TitleBox, HorizontalAndVerticalStrips) {
  figure_setup setup;
  setup.frame_x1 = 0;
  setup.frame_y1 = 0;
  setup.frame_x2 = 3900;
  setup.frame_y2 = 5900;
  setup.strip_y = 300;
  setup.strip_x = 300;
  EXPECT_EQ(records_of(setup, [](FigureFile& f) { draw_title_box(f, "（土圧図）", TitleStrip::Horizontal); }),
            (std::vector<std::string>{"Q    0    0 3900 5900 0 3", "L    0  300 3900  300 0 3",
                                      "K  100  225  150  150 0 3", "（土圧図）"}));
  // A vertical strip counts frame_y1 as the bottom, so the two edges change places; the title then
  // starts 100 above 5900.
  setup.frame_y1 = 5900;
  setup.frame_y2 = 0;
  EXPECT_EQ(records_of(setup, [](FigureFile& f) { draw_title_box(f, "（図）", TitleStrip::Vertical); }),
            (std::vector<std::string>{"Q    0 5900 3900    0 0 3", "L  300 5900  300    0 0 3",
                                      "K  225 5800  150  150 90 3", "（図）"}));
}

// The first label stands at 1000 + 1.5 * 60 = 1090 with its lower edge at 2000. The second would
// reach up to 1910, so it moves down by 90, while its leader still starts at 1030 beside the
// point.
TEST(ValueLabels, ASecondLabelAtTheSamePointMovesBelowTheFirst) {
  figure_setup setup;
  reset_label_box(setup);
  const auto records = records_of(setup, [](FigureFile& f) {
    place_value_label(f, "12.345", "12.345", {1000, 2000}, {1000, 2000}, 6, LabelSide::Right);
    place_value_label(f, "12.345", "12.345", {1000, 2000}, {1000, 2000}, 6, LabelSide::Right);
  });
  EXPECT_EQ(records, (std::vector<std::string>{
                         "K 1090 1985   60   60    0 2", "12.345", "L 1090 2000 1270 2000 0 2",
                         "L 1030 2000 1060 2000 0 2", "L 1060 2000 1090 2000 0 2",
                         // 1.5 H lower: its upper edge on the first one's lower edge.
                         "K 1090 2075   60   60    0 2", "12.345", "L 1090 2090 1270 2090 0 2",
                         "L 1030 2000 1060 2090 0 2", "L 1060 2090 1090 2090 0 2"}));
}

TEST(ValueLabels, LeftSideAndTwoLines) {
  figure_setup setup;
  reset_label_box(setup);
  const auto records = records_of(setup, [](FigureFile& f) {
    // Differing texts bring in the second line; its record comes last, after the underline and
    // leader pieces.
    place_value_label(f, "1.0", "2.0", {1000, 2000}, {1000, 2000}, 3, LabelSide::Left);
  });
  // x = 1000 - 90 - 90; the second line 1.25 H below the box.
  EXPECT_EQ(records, (std::vector<std::string>{"K  820 1985   60   60    0 2", "1.0", "L  910 2000  820 2000 0 2",
                                               "L  970 2000  940 2000 0 2", "L  940 2000  910 2000 0 2",
                                               "K  820 2075   60   60    0 2", "2.0"}));
}

// Each case places one box against the same last box. At y 2091 the upper edge is 2001 and just
// clears 2000; at 2090 it touches, which counts as an overlap but moves the box by 0.
TEST(LabelBoxes, MoveOnlyWhenTheyOverlapAcrossAndDown) {
  struct Case {
    const char* what;
    FigurePoint position;
    bool two_lines;
    double expected_y;
    double expected_lower;
  };
  // The last box: x 1000 to 1180, lower edge 2000, upper 1910 (H 60, W 60, n 6).
  const Case cases[] = {
      {"same place", {1000, 2000}, false, 2090, 2090},
      {"right edge inside", {900, 2000}, false, 2090, 2090},
      {"entirely to the right", {1181, 2000}, false, 2000, 2000},
      {"entirely below", {1000, 2091}, false, 2091, 2091},
      {"upper edge on the lower edge", {1000, 2090}, false, 2090, 2090},
      {"two lines moved", {1000, 2000}, true, 2090, 2180},
  };
  for (const Case& c : cases) {
    figure_setup setup;
    reset_label_box(setup);
    fit_label_box(setup, {1000, 2000}, 6, false);
    const FigurePoint box = fit_label_box(setup, c.position, 6, c.two_lines);
    EXPECT_DOUBLE_EQ(box.y, c.expected_y) << c.what;
    EXPECT_DOUBLE_EQ(box.x, c.position.x) << c.what;
    // Index 2 is the lower edge, the value the next label is stacked on; for two lines it is 2090
    // + 90 = 2180.
    EXPECT_DOUBLE_EQ(setup.label_box[2], c.expected_lower) << c.what;
  }
}

TEST(LabelBoxes, ABoxReachingPastBothEndsOfTheLastIsNotMoved) {
  figure_setup setup;
  reset_label_box(setup);
  fit_label_box(setup, {1000, 2000}, 2, false);  // x 1000 to 1060
  const FigurePoint box = fit_label_box(setup, {900, 2000}, 10, false);  // x 900 to 1200
  // Neither end of the new box, 900 or 1200, lies within 1000 to 1060, so the test across finds no
  // overlap.
  EXPECT_DOUBLE_EQ(box.y, 2000);
}

TEST(LabelWidths, MarkupTakesNoWidth) {
  // 13 bytes less two for each of the three marks leaves 7; the raised characters themselves are
  // counted.
  EXPECT_EQ(label_width("kN/m\\U3\\U.\\U5"), 7);
  EXPECT_EQ(label_width("12.345"), 6);
}

TEST(Marks, WaterLevelAndGroundHatch) {
  figure_setup setup;
  EXPECT_EQ(records_of(setup, [](FigureFile& f) { draw_water_level_mark(f, 500, 1000); }),
            (std::vector<std::string>{"L  500 1000  475  950 0 2", "L  475  950  525  950 0 2",
                                      "L  525  950  500 1000 0 2", "L  425 1010  575 1010 0 2",
                                      "L  450 1020  550 1020 0 2", "L  475 1030  525 1030 0 2"}));
  const auto hatch = records_of(setup, [](FigureFile& f) { draw_ground_hatch(f, 500, 1000, 0.0); });
  // Three groups of three steep strokes come first, then two groups of three slanting ones: 9 + 6.
  ASSERT_EQ(hatch.size(), 15U);
  EXPECT_EQ(hatch[0], "L  500 1000  480 1050 0 2");
  EXPECT_EQ(hatch[8], "L  740 1000  720 1050 0 2");
  // sin(atan 0.4) = 0.371, cos = 0.928, d = 22.28: the first slanting stroke.
  EXPECT_EQ(hatch[9], "L  540 1000  591 1020 0 2");
  // Last stroke, group 1 and k 2: it starts at 640 - 20 * 0.371 = 632.6 across and 1000 + 20 *
  // 0.928 = 1018.6 down, both cut to whole units.
  EXPECT_EQ(hatch[14], "L  632 1018  684 1039 0 2");
  // A slope turns every stroke about the point.
  const auto turned = records_of(setup, [](FigureFile& f) { draw_ground_hatch(f, 500, 1000, engine::kPi / 2); });
  // The first stroke runs 20 left and 50 down; a quarter turn makes that 50 right and 20 down,
  // with its start fixed at the point.
  EXPECT_EQ(turned[0], "L  500 1000  550 1020 0 2");
}

}  // namespace
}  // namespace report
