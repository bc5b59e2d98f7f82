/*
 * Checks the plate load reader and writer against real files in a scratch folder. One set of eight
 * engine lines feeds the tests: it is read with both line ends, damaged one line at a time to
 * provoke each refusal, and compared byte for byte with the writer's output. Refusals are matched
 * on the full message, so a change of wording or line numbering in the reader shows up here.
 */
#include "formats/hikaeban_dat.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace formats {
namespace {

// GoogleTest builds a new fixture for each test, and with it a new ScratchFolder, so the tests can
// share one file name.
struct PlateLoadsFile : ::testing::Test {
  std::filesystem::path path(const char* name) const { return folder.path() / name; }
  void write(const char* name, const std::string& bytes) const {
    // Binary mode keeps the line ends exactly as given on Windows too. The temporary stream closes
    // at the end of the statement, so the file is complete before it is read, and a second write
    // replaces the first.
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  test_support::ScratchFolder folder;
};

// As the anchorage engine writes it: normal and seismic cases with towing,
// ties 2.5 m apart, 300 kN and 360 kN per tie, 100 kN shared by 3 ties.
constexpr const char* kEngineLines[] = {"2", "1", "2.500000", "300.000000", "360.000000", "300.000000",
                                        "100.000000", "3"};

// Builds the text in memory and touches no file. The last line gets its line end too, as the
// writer gives it.
std::string read_file(const char* line_end) {
  std::string text;
  for (const char* line : kEngineLines) text += std::string(line) + line_end;
  return text;
}

TEST_F(PlateLoadsFile, ReadsTheEightValuesWithEitherLineEnd) {
  for (const char* line_end : {"\n", "\r\n"}) {
    write("HIKAEBAN.DAT", read_file(line_end));
    PlateLoads loads;
    ASSERT_TRUE(read_plate_loads(path("HIKAEBAN.DAT"), loads)) << (line_end[0] == '\r' ? "CR LF" : "LF");
    EXPECT_EQ(loads.case_set, 2);
    EXPECT_TRUE(loads.seismic());
    EXPECT_TRUE(loads.towing());
    EXPECT_DOUBLE_EQ(loads.tie_spacing, 2.5);
    EXPECT_EQ(loads.tie_force, (std::array<double, 3>{300.0, 360.0, 300.0}));
    EXPECT_DOUBLE_EQ(loads.towing_force, 100.0);
    EXPECT_EQ(loads.tie_count, 3);
  }
}

TEST_F(PlateLoadsFile, AFileThatDoesNotHoldItsValuesIsRefusedAndNamesTheLine) {
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  // Replaces the line with the given number, counted from 1. Number 0 matches no line and gives
  // the eight lines unchanged.
  const auto with_line = [](std::size_t number, const char* value) {
    std::string text;
    for (std::size_t n = 1; n <= std::size(kEngineLines); ++n)
      text += std::string(n == number ? value : kEngineLines[n - 1]) + "\r\n";
    return text;
  };
  const Case cases[] = {
      {"ends early", "2\n1\n2.5\n", "HIKAEBAN.DAT の値が足りません。"},
      {"a word for the spacing", with_line(3, "abc"), "HIKAEBAN.DAT の 3 行目の値が正しくありません。"},
      {"two values on a line", with_line(4, "300.0 1.0"), "HIKAEBAN.DAT の 4 行目の値が正しくありません。"},
      {"an empty line", with_line(7, ""), "HIKAEBAN.DAT の 7 行目の値が正しくありません。"},
      {"a count beyond its 16 bits", with_line(8, "70000"), "HIKAEBAN.DAT の 8 行目の値が正しくありません。"},
      {"a fraction for the count", with_line(8, "3.5"), "HIKAEBAN.DAT の 8 行目の値が正しくありません。"},
      {"a case set that is no case set", with_line(1, "3"), "HIKAEBAN.DAT の 1 行目の値が正しくありません。"},
      {"a towing flag that is no flag", with_line(2, "-999"), "HIKAEBAN.DAT の 2 行目の値が正しくありません。"},
      {"towing shared by no tie", with_line(8, "0"), "HIKAEBAN.DAT の 8 行目の値が正しくありません。"},
      {"lines of zeros inserted", "0\r\n0\r\n" + with_line(0, ""), "HIKAEBAN.DAT の 9 行目以降に余分な行があります。"},
      {"a spacing that is no number", with_line(3, "nan"), "HIKAEBAN.DAT の 3 行目の値が正しくありません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("HIKAEBAN.DAT", c.text);
    PlateLoads loads;
    // 7 is neither the default 0 nor the 3 of the engine lines, so a reset or a partly assigned
    // record would show.
    loads.tie_count = 7;
    const PlateLoadsResult result = read_plate_loads(path("HIKAEBAN.DAT"), loads);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(loads.tie_count, 7) << "the loads are left as they were";
  }
}

TEST_F(PlateLoadsFile, TheWriterGivesTheEngineLinesAndTheReaderTakesThemBack) {
  PlateLoads loads;
  loads.case_set = 2;
  loads.towing_flag = 1;
  loads.tie_spacing = 2.5;
  loads.tie_force = {300.0, 360.0, 300.0};
  loads.towing_force = 100.0;
  loads.tie_count = 3;
  std::FILE* file = std::fopen(path("HIKAEBAN.DAT").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  write_plate_loads(file, loads);
  // The text may still sit in the stream's buffer until the close, so this comes before the file
  // is read back.
  std::fclose(file);
  EXPECT_EQ(test_support::read_file(path("HIKAEBAN.DAT")), read_file("\n"));
  PlateLoads back;
  ASSERT_TRUE(read_plate_loads(path("HIKAEBAN.DAT"), back));
  // Exact equality holds because six decimals are enough for these values, such as 2.5.
  EXPECT_EQ(back, loads);
}

// Nothing is written first, so the read ends at its first check, before any line is counted.
TEST_F(PlateLoadsFile, AMissingFileIsRefused) {
  PlateLoads loads;
  const PlateLoadsResult result = read_plate_loads(path("HIKAEBAN.DAT"), loads);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.message, "HIKAEBAN.DAT が読めません。");
}

}  // namespace
}  // namespace formats
