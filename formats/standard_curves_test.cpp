/*
 * Checks how the standard curve files are written and how a key is looked up in them. The fixture
 * writes a small C-type file through write_standard_curve_file, so its lookups cover the writer
 * and the reader together; the plain tests cover the missing file, the file names and the text
 * format without touching that folder.
 */
#include "formats/standard_curves.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/program_exit.h"

namespace formats {
namespace {

// Columns 1 to 6 count up from `first_value`: row_of(2, 11) holds 11 to 16, so a value met in a
// test tells both its row and its column.
CurveRow row_of(double log_ts, double first_value) {
  CurveRow row;
  row.column[0] = log_ts;
  for (int c = 1; c < kCurveColumns; ++c) row.column[c] = first_value + c - 1;
  return row;
}

// Three rows written as shipped (comment lines first), log Ts 3, 2 and 1.
struct CurveFileFixture : ::testing::Test {
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("curves_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The rows must go in with the largest log Ts first, the order the lookup relies on. If
    // writing fails, the assertion keeps the test body from running.
    ASSERT_TRUE(write_standard_curve_file(folder, CurveGround::CType, {row_of(3, 1), row_of(2, 11), row_of(1, 21)}));
    path = folder / "CGATA.MST";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
  std::filesystem::path path;
  CurveBracket b;
};

// The upper row is the last one at or above the key, so 2.0 pairs row 2 with row 1 and not row 3
// with row 2. Column 6 of the upper row is 11 + 5 = 16.
TEST_F(CurveFileFixture, KeyEqualToARowTakesThatRowAsUpper) {
  ASSERT_EQ(read_standard_curve_bracket(path, 2.0, b), 0);
  EXPECT_DOUBLE_EQ(b.upper.column[0], 2.0);
  EXPECT_DOUBLE_EQ(b.upper.column[6], 16.0);
  EXPECT_DOUBLE_EQ(b.lower.column[0], 1.0);
  EXPECT_DOUBLE_EQ(b.lower.column[1], 21.0);
}

TEST_F(CurveFileFixture, KeyBetweenRowsTakesTheBracketingPair) {
  ASSERT_EQ(read_standard_curve_bracket(path, 2.5, b), 0);
  EXPECT_DOUBLE_EQ(b.upper.column[0], 3.0);
  EXPECT_DOUBLE_EQ(b.lower.column[0], 2.0);
}

TEST_F(CurveFileFixture, KeyAboveTheFirstOrAtOrBelowTheLastRowFails) {
  EXPECT_EQ(read_standard_curve_bracket(path, 3.5, b), 1);
  EXPECT_EQ(read_standard_curve_bracket(path, 0.5, b), 1);
  // The last row can only be an upper row: nothing lies below it.
  EXPECT_EQ(read_standard_curve_bracket(path, 1.0, b), 1);
}

TEST_F(CurveFileFixture, CommentLinesBetweenRowsAreSkipped) {
  // Replaces the file from SetUp. The temporary stream closes at the end of this statement, so the
  // bytes are on file before the lookup opens it.
  std::ofstream(path, std::ios::binary) << "# first\r\n3.0,1,2,3,4,5,6\r\n# between\r\n2.0,11,12,13,14,15,16\r\n";
  ASSERT_EQ(read_standard_curve_bracket(path, 2.5, b), 0);
  EXPECT_DOUBLE_EQ(b.lower.column[6], 16.0);
}

TEST(StandardCurvesTest, MissingFileIsFatal) {
  CurveBracket b;
  EXPECT_THROW(read_standard_curve_bracket("/nonexistent/CGATA.MST", 1.0, b), platform::ProgramExit);
}

TEST(StandardCurvesTest, FileByGroundType) {
  EXPECT_STREQ(standard_curve_file_name(curve_ground_of(1)), "CGATA.MST");
  EXPECT_STREQ(standard_curve_file_name(curve_ground_of(2)), "SGATA.MST");
}

// Log Ts is printed with three decimals and the other columns with five, so -12.345678 becomes
// -12.34568. The CR LF that starts each searched text shows that the row begins a line of its own,
// the first one after a comment line.
TEST(StandardCurvesTest, CommentLinesThenCommaSeparatedRowsWithCrLf) {
  std::vector<CurveRow> rows(2);
  rows[0].column[0] = 1.0;
  rows[1].column[0] = 0.9;
  rows[1].column[6] = -12.345678;
  const std::string text = format_standard_curve_file(CurveGround::SType, rows);
  EXPECT_EQ(text.rfind("# Standard curves, S-type ground", 0), 0u);
  EXPECT_NE(text.find("\r\n1.000,0.00000,0.00000,0.00000,0.00000,0.00000,0.00000\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n0.900,0.00000,0.00000,0.00000,0.00000,0.00000,-12.34568\r\n"), std::string::npos);
}

}  // namespace
}  // namespace formats
