#include "engines/hikae/standard_curves.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"

namespace hikae {
namespace {

struct CurveFileFixture : ::testing::Test {
  void SetUp() override {
    path = (std::filesystem::temp_directory_path() / ("curves_" + std::to_string(::getpid()) + ".MST")).string();
    std::ofstream out(path, std::ios::binary);
    out << "# log Ts first, largest first\r\n"
           "3.0,1,2,3,4,5,6\r\n"
           "2.0,11,12,13,14,15,16\r\n"
           "# a comment between rows\r\n"
           "1.0,21,22,23,24,25,26\r\n";
  }
  void TearDown() override { std::filesystem::remove(path); }
  std::string path;
  curve_bracket b;
};

TEST_F(CurveFileFixture, KeyEqualToARowTakesThatRowAsUpper) {
  ASSERT_EQ(read_standard_curve_file(path, 2.0, b), 0);
  EXPECT_DOUBLE_EQ(b.upper[0], 2.0);
  EXPECT_DOUBLE_EQ(b.upper[6], 16.0);
  EXPECT_DOUBLE_EQ(b.lower[0], 1.0);
  EXPECT_DOUBLE_EQ(b.lower[1], 21.0);
}

TEST_F(CurveFileFixture, KeyBetweenRowsTakesTheBracketingPair) {
  ASSERT_EQ(read_standard_curve_file(path, 2.5, b), 0);
  EXPECT_DOUBLE_EQ(b.upper[0], 3.0);
  EXPECT_DOUBLE_EQ(b.lower[0], 2.0);
}

TEST_F(CurveFileFixture, KeyAboveTheFirstOrAtOrBelowTheLastRowFails) {
  EXPECT_EQ(read_standard_curve_file(path, 3.5, b), 1);
  EXPECT_EQ(read_standard_curve_file(path, 0.5, b), 1);
  // The last row can only be an upper row: nothing lies below it.
  EXPECT_EQ(read_standard_curve_file(path, 1.0, b), 1);
}

TEST(StandardCurvesTest, MissingFileIsFatal) {
  curve_bracket b;
  EXPECT_THROW(read_standard_curve_file("/nonexistent/CGATA.MST", 1.0, b), engine::ProgramExit);
}

TEST(StandardCurvesTest, ShippedFilesByGroundType) {
  EXPECT_STREQ(standard_curve_file_name(1), "CGATA.MST");
  EXPECT_STREQ(standard_curve_file_name(2), "SGATA.MST");
}

TEST(StandardCurvesTest, LogTermAndInterpolationRoundToThreeDecimals) {
  engine::rounding_switch = 1;
  EXPECT_DOUBLE_EQ(phri_log_term(1.505, 1.2, -0.5), -0.695);
  // Halfway between (2, 12) and (3, 2).
  EXPECT_DOUBLE_EQ(phri_interpolate(12, 2.5, 2.0, 2 - 12, 3.0 - 2.0), 7.0);
  EXPECT_DOUBLE_EQ(phri_interpolate(0, 0.33333, 0.0, 1.0, 1.0), 0.333);
}

}  // namespace
}  // namespace hikae
