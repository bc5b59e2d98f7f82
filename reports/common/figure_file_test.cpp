#include "reports/common/figure_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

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
  figure.line(100, 200, 3900, 200.9, 0, 3);
  figure.text(-0.7, 12.9, 60, 60, 90, 2, "ｔ\\D1( mm )");
  figure.text(100, 225, 150, 150, 0, 3, "（土圧図）", AngleField::Bare);
  figure.box(0, 0, 3900, 5900);
  figure.triangle(1, 2, 3, 4, 5, 6);
  figure.arrow(10, 20, 30, 40, 2);
  figure.legend("ﾓｰﾒﾝﾄ Ｍ");
  figure.line(12345.6, -12345.6, 0, 0, 2, 1);
  figure.close();
  EXPECT_EQ(read_crlf_lines("DOATU_Z0.PZK"),
            (std::vector<std::string>{"DOATU_Z0.PZK  土圧・残留水圧図[常  時]", "46 65",
                                      "L  100  200 3900  200 0 3", "K    0   12   60   60   90 2", "ｔ\\D1( mm )",
                                      "K  100  225  150  150 0 3", "（土圧図）", "Q    0    0 3900 5900 0 3",
                                      "P    1    2    3    4    5    6 1", "Y   10   20   30   40 30 20 2",
                                      "#   ﾓｰﾒﾝﾄ Ｍ", "L 12345 -12345    0    0 2 1"}));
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
