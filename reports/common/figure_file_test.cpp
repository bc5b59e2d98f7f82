#include "reports/common/figure_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace report {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::read_crlf_lines;
using test_support::ScratchFolder;

TEST(FigureFile, WritesTheHeadAndEveryKindOfRecord) {
  ScratchFolder folder;
  figure_setup setup;
  FigureFile figure("DOATU_Z0.PZK", 2, "土圧・残留水圧図[常  時]", "46 65", setup);
  // Apart from each other: no text has to move.
  figure.line(100, 2000, 3900, 2000.9, 0, 3);
  figure.text(-0.7, 12.9, 60, 60, 90, 2, "ｔ\\D1( mm )");
  figure.text(100, 225, 150, 150, 0, 3, "（土圧図）", AngleField::Bare);
  figure.box(0, 3000, 3900, 5900);
  figure.triangle(1, 2, 3, 4, 5, 6);
  figure.arrow(10, 20, 30, 40, 2);
  figure.legend("ﾓｰﾒﾝﾄ Ｍ");
  figure.line(12345.6, -12345.6, 0, 0, 2, 1);
  figure.close();
  EXPECT_EQ(
      read_crlf_lines("DOATU_Z0.PZK"),
      (std::vector<std::string>{"DOATU_Z0.PZK  土圧・残留水圧図[常  時]", "46 65", "L  100 2000 3900 2000 0 3",
                                "K    0   12   60   60   90 2", "ｔ\\D1( mm )", "K  100  225  150  150 0 3",
                                "（土圧図）", "Q    0 3000 3900 5900 0 3", "P    1    2    3    4    5    6 1",
                                "Y   10   20   30   40 30 20 2", "#   ﾓｰﾒﾝﾄ Ｍ", "L 12345 -12345    0    0 2 1"}));
}

// Texts are laid out when the figure is closed: a text written over an
// earlier one stands clear of it with a leader from the middle of its place,
// and a label's underline moves with it while its leader keeps its point.
TEST(FigureFile, ATextOverAnEarlierOneMovesClearWithALeader) {
  ScratchFolder folder;
  figure_setup setup;
  FigureFile figure("TEST.PZK", 2, "T", "46 65", setup);
  figure.text(1000, 1000, 60, 60, 0, 2, "12345");
  figure.text(1000, 1000, 60, 60, 0, 2, "67");
  figure.begin_label({900, 1000});
  figure.text(1000, 1000, 60, 60, 0, 2, "8");
  figure.leader(900, 1000, 1000, 1000, 0, 2);
  figure.line(1000, 1000, 1030, 1000, 0, 2);
  figure.end_label();
  figure.close();
  const auto lines = read_crlf_lines("TEST.PZK");
  ASSERT_EQ(lines.size(), 2u + 2 * 3 + 1 + 2u);
  EXPECT_EQ(lines[2], "K 1000 1000   60   60    0 2");
  // "67" (60 wide) moved straight up past the first text and the gap kept
  // between texts (down, its leader would cross the underline of "8"); its
  // leader runs from the middle of its place to its foot.
  EXPECT_EQ(lines[4].substr(0, 7), "K 1000 ");
  const int moved_y = std::stoi(lines[4].substr(7, 4));
  EXPECT_LE(moved_y, 1000 - 60 - 9);
  char leader_line[40];
  std::snprintf(leader_line, sizeof leader_line, "L 1030  970 1030 %4d 0 2", moved_y);
  EXPECT_EQ(lines[6], leader_line);
  // The label "8" moved too, with its underline; its leader's first end
  // stays on its point and its second end follows the label.
  int x = 0, y = 0, leader[4] = {}, underline[4] = {};
  ASSERT_EQ(std::sscanf(lines[7].c_str(), "K %d %d", &x, &y), 2);
  EXPECT_NE(x * 10000 + y, 1000 * 10000 + 1000);
  ASSERT_EQ(std::sscanf(lines[9].c_str(), "L %d %d %d %d", &leader[0], &leader[1], &leader[2], &leader[3]), 4);
  ASSERT_EQ(std::sscanf(lines[10].c_str(), "L %d %d %d %d", &underline[0], &underline[1], &underline[2], &underline[3]),
            4);
  EXPECT_EQ((std::vector<int>{leader[0], leader[1], leader[2], leader[3]}), (std::vector<int>{900, 1000, x, y}));
  EXPECT_EQ((std::vector<int>{underline[0], underline[1], underline[2], underline[3]}),
            (std::vector<int>{x, y, x + 30, y}));
}

// A grid line gives way where a text stands on it, with room around the
// text; one clear of every text is written whole. A label that keeps its
// place writes no leader of no length.
TEST(FigureFile, AGridLineGivesWayUnderATextAndAnUnusedLeaderIsLeftOut) {
  ScratchFolder folder;
  figure_setup setup;
  FigureFile figure("TEST.PZK", 2, "T", "46 29", setup);
  figure.grid_line(500, 1000, 3000, 1000, 0, 2);  // through the text
  figure.grid_line(1200, 2000, 1200, 200, 0, 2);  // up through the text
  figure.grid_line(500, 1500, 3000, 1500, 0, 2);  // clear of it
  figure.begin_label({1020, 1030});
  figure.text(1000, 1030, 60, 60, 0, 2, "(10.0,2090.0)");  // x 1000 to 1390, y 970 to 1030
  figure.leader(1020, 1030, 1020, 1030, 0, 2);
  figure.end_label();
  figure.close();
  EXPECT_EQ(read_crlf_lines("TEST.PZK"),
            (std::vector<std::string>{"TEST.PZK  T", "46 29", "L  500 1000  991 1000 0 2", "L 1399 1000 3000 1000 0 2",
                                      "L 1200 2000 1200 1039 0 2", "L 1200  961 1200  200 0 2",
                                      "L  500 1500 3000 1500 0 2", "K 1000 1030   60   60    0 2", "(10.0,2090.0)"}));
}

// A lowered character reaches below the base line of its text: the gap a
// grid line leaves reaches down to it as well.
TEST(FigureFile, AGridLineGivesWayUnderALoweredCharacter) {
  ScratchFolder folder;
  figure_setup setup;
  FigureFile figure("TEST.PZK", 2, "T", "46 29", setup);
  figure.grid_line(1045, 2000, 1045, 200, 0, 2);   // up through the lowered "1"
  figure.grid_line(500, 1045, 3000, 1045, 0, 2);   // under the base line, through the "1"
  figure.text(1000, 1030, 60, 60, 0, 2, "t\\D1");  // x 1000 to 1060, y 970 to 1030, the "1" down to 1042
  figure.close();
  EXPECT_EQ(read_crlf_lines("TEST.PZK"),
            (std::vector<std::string>{"TEST.PZK  T", "46 29", "L 1045 2000 1045 1052 0 2", "L 1045  959 1045  200 0 2",
                                      "L  500 1045  989 1045 0 2", "L 1070 1045 3000 1045 0 2",
                                      "K 1000 1030   60   60    0 2", "t\\D1"}));
}

TEST(FigureCoordinates, AreTruncatedTowardZeroAndHeldWithinRange) {
  EXPECT_EQ(figure_coordinate(-0.7), 0);
  EXPECT_EQ(figure_coordinate(12.9), 12);
  EXPECT_EQ(figure_coordinate(-12.9), -12);
  EXPECT_EQ(figure_coordinate(1e20), std::numeric_limits<int>::max());
  EXPECT_EQ(figure_coordinate(-1e20), std::numeric_limits<int>::min());
  EXPECT_EQ(figure_coordinate(std::nan("")), 0);
  EXPECT_EQ(recorded_coordinate(-99999.9, "X.PZK"), -99999);
}

// A coordinate far outside every frame comes from a damaged value: it is
// refused with the figure named, never held at the end of a range and drawn.
TEST(FigureCoordinates, BeyondAnyFrameEndTheProgramNamingTheFigure) {
  for (double value : {100001.0, -100001.0, 2147483647.0, -2147483649.0, 1e20, -1e308, std::nan("")}) {
    SCOPED_TRACE(value);
    ScratchFolder folder;
    BoxRecorder boxes;
    figure_setup setup;
    EXPECT_EQ(exit_code_of([&] {
                FigureFile figure("ZM_ZMT0.PZK", 2, "曲げモーメント図", "46 65", setup);
                figure.line(0, 0, 100, value, 0, 3);
                figure.close();
              }),
              1);
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_NE(boxes.texts()[0].find("(ERROR)-図ファイル(ZM_ZMT0.PZK)の座標("), std::string::npos) << boxes.texts()[0];
    EXPECT_FALSE(std::filesystem::exists("ZM_ZMT0.PZK"));
  }
}

}  // namespace
}  // namespace report
