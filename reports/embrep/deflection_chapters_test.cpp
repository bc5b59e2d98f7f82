// The chapters of the deflection-curve method, line by line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engines/common/rounding.h"
#include "reports/embrep/embrep.h"
#include "reports/embrep/neire_sik_fixture_for_test.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace embrep {
namespace {

using test_support::read_crlf_lines;
using test_support::ScratchFolder;
using Lines = std::vector<std::string>;

// The lines after the title and the job header line.
Lines body(const char* chapter) {
  Lines lines = read_crlf_lines(chapter);
  // A shorter file keeps its lines, since erasing two would run past the end; the comparison in
  // the test then fails and shows them.
  if (lines.size() >= 2) lines.erase(lines.begin(), lines.begin() + 2);
  return lines;
}

// Holds the run that the tests print from. The chapters are written and read back under relative
// names such as RQDX1003.PDT, so the folder member has to be in place before a test body starts.
class DeflectionChapters : public ::testing::Test {
protected:
  void SetUp() override {
    // Mode 0 prints 海底面 in field 77; the river test overrides it with 1.
    run_.header.cal_mode = 0;
    run_.header.case_count = 2;
    run_.header.tie_level = 1.0;
    // The two cases carry different levels and factors, so a chapter that reads the wrong case
    // index prints a visibly wrong number.
    run_.header.seabed_level[0] = -7.5;
    run_.header.seabed_level[1] = -8.0;
    run_.required_safety_factor[0] = 1.2;
    run_.required_safety_factor[1] = 1.1;
  }

  ScratchFolder folder_;
  EmbrepRun run_;
};

TEST_F(DeflectionChapters, EmbedmentPrintsTheTrialRowsTheZeroAngleRowAndTheResult) {
  write_deflection_embedment(run_, kOrdinaryCase, formats::testing::sample_deflection());
  EXPECT_TRUE(test_support::follows_chapter_grammar("RQDX1003.PDT"));
  EXPECT_EQ(read_crlf_lines("RQDX1003.PDT").front(), "[常  時]根入れの計算");
  // The angle goes from -20.250 at level -9.500 to 35.750 at -10.500, so TYM_NEI3 names these two
  // levels. The row stored after the counted ones, with angle 0 at -10.250, follows under
  // TYM_NEI4. In TYM_NEI5 the negative zero-angle level appears as the sign + and the size 10.250,
  // with bars around its name in field 76. Field 05 is the bottom level less the required depth:
  // -7.500 - 2.750 = -10.250.
  const Lines expected = {"$M2 根入れの計算",
                          "$1  TYM_NEIT.PFM",
                          "98   -7.500",
                          "97  1.2",
                          "77  海底面",
                          "$0  TYM_NEI1.PFM",
                          "$H  TYM_NEI1.PFM",
                          "$0  TYM_NEI2.PFM",
                          "00      -8.500",
                          "01    -120.500",
                          "02     300.000",
                          "03    -180.000",
                          "$0  TYM_NEI2.PFM",
                          "00      -9.500",
                          "01     -20.250",
                          "02     301.000",
                          "03    -181.000",
                          "$0  TYM_NEI2.PFM",
                          "00     -10.500",
                          "01      35.750",
                          "02     302.000",
                          "03    -182.000",
                          "$H",
                          "$F",
                          "$0  TYM_NEI3.PFM",
                          "99   -9.500",
                          "98  -10.500",
                          "$0  TYM_NEI4.PFM",
                          "00     -10.250",
                          "01       0.000",
                          "02     303.000",
                          "03    -183.000",
                          "$0  TYM_NEI5.PFM",
                          "99  1.2",
                          "77  海底面",
                          "76  ＋ |θ ＝ 0 の点の標高|）",
                          "00   -7.500",
                          "03   +",
                          "01   10.250",
                          "02    2.750",
                          "04  常  時",
                          "05  -10.250",
                          "$0  TYM_NEI6.PFM",
                          "00   303.000"};
  EXPECT_EQ(body("RQDX1003.PDT"), expected);
}

TEST_F(DeflectionChapters, SeismicEmbedmentInRiverModeTakesItsOwnWordsAndValues) {
  run_.header.cal_mode = 1;
  formats::DeflectionAngleTable table = formats::testing::sample_deflection();
  // Only this level is changed, to turn the sign line; the other values of the sample stay, so the
  // test looks at single lines and not at the whole chapter.
  table.zero_angle_level = 0.5;
  write_deflection_embedment(run_, kSeismicCase, table);
  const Lines lines = body("RQDX2003.PDT");
  EXPECT_EQ(read_crlf_lines("RQDX2003.PDT").front(), "[地震時]根入れの計算");
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[2], "98   -8.000");
  EXPECT_EQ(lines[3], "97  1.1");
  EXPECT_EQ(lines[4], "77  河床面");
  // A zero-angle level above 0: the reversed sign is "-".
  const auto sign = std::find(lines.begin(), lines.end(), "03   -");
  ASSERT_NE(sign, lines.end());
  // The size is printed right after the sign field, so it is the next line.
  EXPECT_EQ(*(sign + 1), "01    0.500");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "04  地震時"), lines.end());
  // The required depth names the river bed too.
  const auto required = std::find(lines.begin(), lines.end(), "$0  TYM_NEI5.PFM");
  // This also covers a missing form: the distance to the end is then 0. Three lines are needed for
  // required + 2 to be a valid position.
  ASSERT_GE(lines.end() - required, 3);
  EXPECT_EQ(*(required + 2), "77  河床面");
}

// Three counted rows, followed by two that lie past point_count. The table loop leaves rows 3 and
// 4 out; they are reached only through max_row and second_row, which supply the maximum 55.125 at
// 0.500 and the second level -1.000.
formats::MomentTable small_moments() {
  formats::MomentTable t{};
  t.point_count = 3;
  const double positions[] = {1.0, 0.0, -1.0, 0.5, -1.0};
  const double shears[] = {40.0, 0.0, -40.0, 10.0, 0.0};
  const double moments[] = {0.0, 50.5, 0.0, 55.125, 0.0};
  for (int k = 0; k < 5; ++k) {
    t.position[k] = positions[k];
    t.shear[k] = shears[k];
    t.moment[k] = moments[k];
  }
  t.max_row = 3;
  t.second_row = 4;
  return t;
}

TEST_F(DeflectionChapters, MaximumMomentTableAndTheMomentsAtGivenDepths) {
  report::ChapterFile file("TEST.PDT", "test", run_.job_header);
  // The tie at 2.0 lies above all rows. Starting from the reaction 100, the shear 0 of row 1 gives
  // a product of 0, which is no change of sign; row 2 with -40 gives the one candidate, between
  // 0.000 and -1.000. A lone candidate is marked as taken without comparing levels, so the maximum
  // at 0.500 need not lie between its rows.
  print_deflection_max_moment(file, small_moments(), 2.0, 100.0);
  formats::MomentTable given{};
  given.point_count = 2;
  given.position[0] = 0.25;
  given.moment[0] = 12.5;
  given.position[1] = -0.75;
  given.moment[1] = -3.0;
  print_deflection_moments_at_depths(file, given);
  file.close();
  EXPECT_TRUE(test_support::follows_chapter_grammar("TEST.PDT"));
  // The first block size is 3 points + 13 fixed lines + 1 candidate = 17; the second is 2 lines
  // for each of 2 points + 2 = 6.
  const Lines expected = {
      // The block keeps the table, the maximum and the candidate lines together.
      "$R  17", "$M2 最大曲げモーメントの算出", "$0  1行.PFM", "$0  TYM_MO1.PFM", "$H  TYM_MO1.PFM",
      "$0  TYM_MO2.PFM", "00     1.000", "01           0.000", "02      40.000",
      "$0  TYM_MO2.PFM", "00     0.000", "01          50.500", "02       0.000",
      "$0  TYM_MO2.PFM", "00    -1.000", "01           0.000", "02     -40.000",
      "$H", "$F",
      "$0  TYM_MO4.PFM", "00      55.125", "01       0.500", "02      -1.000",
      // One zero-shear point below the tie: the one taken.
      "$0  TYM_MO5.PFM", "00  1", "01  ただ１つのこの点をとる。",
      "$0  TYM_MO6.PFM", "00  1", "01     0.000", "02    -1.000", "03    ← 採用",
      "$R  6", "$M2 任意位置の曲げモーメント", "$0  1行.PFM",
      "$0  OPT_MO.PFM", "00      0.25", "01      12.500",
      "$0  OPT_MO.PFM", "00     -0.75", "01      -3.000"};
  EXPECT_EQ(body("TEST.PDT"), expected);
}

// Below the tie at 2.0 the shear changes its sign against T (100) and then
// against the last change three times; the run chose the second point, at -1.5.
TEST_F(DeflectionChapters, MaximumMomentNamesTheCandidateTheRunTook) {
  formats::MomentTable t{};
  t.point_count = 6;
  // Six counted rows, then the maximum at -1.5 in row 6 and the second level in row 7. Against 100
  // the shear first turns at row 2 (-10), then at row 4 (5) and row 5 (-5); row 3 keeps the sign
  // of row 2 and is passed over. The candidates thus lie between 1 and 0, -1 and -2, and -2 and
  // -3, and only the second pair holds -1.5.
  const double positions[] = {2.0, 1.0, 0.0, -1.0, -2.0, -3.0, -1.5, -2.5};
  const double shears[] = {50.0, 20.0, -10.0, -30.0, 5.0, -5.0, 0.0, 0.0};
  for (int k = 0; k < 8; ++k) {
    t.position[k] = positions[k];
    t.shear[k] = shears[k];
  }
  t.max_row = 6;
  t.second_row = 7;
  {
    report::ChapterFile file("TEST.PDT", "test", run_.job_header);
    print_deflection_max_moment(file, t, 2.0, 100.0);
    file.close();
  }
  EXPECT_TRUE(test_support::follows_chapter_grammar("TEST.PDT"));
  const Lines lines = body("TEST.PDT");
  const auto at = std::find(lines.begin(), lines.end(), "$0  TYM_MO5.PFM");
  ASSERT_NE(at, lines.end());
  // The candidates are the last thing the function prints, so the comparison can run from their
  // form to the end of the chapter.
  EXPECT_EQ((Lines{at, lines.end()}),
            (Lines{"$0  TYM_MO5.PFM", "00  3", "01  計算時に選ばれた候補2の点をとる。",
                   "$0  TYM_MO6.PFM", "00  1", "01     1.000", "02     0.000",
                   "$0  TYM_MO6.PFM", "00  2", "01    -1.000", "02    -2.000", "03    ← 採用",
                   "$0  TYM_MO6.PFM", "00  3", "01    -2.000", "02    -3.000"}));
}

TEST_F(DeflectionChapters, MomentChapterPlacesTheDiagramAndLeavesOutGivenDepthsWithoutThem) {
  // The moment chapter dereferences all four section pointers, so each one must be set, even where
  // a table has nothing to print.
  deflection_sections sections;
  sections.embedment = std::make_unique<formats::DeflectionAngleTable>(formats::testing::sample_deflection());
  sections.diagram_loads = std::make_unique<strip_section>();
  sections.diagram_loads->table = formats::testing::sample_strips(1.0);
  sections.moments = std::make_unique<formats::MomentTable>(small_moments());
  // A table with point_count 0 stands for a run without given depths; a null pointer would not do,
  // as the count is read through it.
  sections.given_depth_moments = std::make_unique<formats::MomentTable>();
  // Without loads the diagram gets the tie level as its only boundary level.
  const formats::OtherLoadsTable no_loads{};
  write_deflection_moment(run_, kSeismicCase, sections, no_loads);
  EXPECT_TRUE(test_support::follows_chapter_grammar("RQDX2004.PDT"));
  // Read whole and not through body(), which would drop the title checked next.
  const Lines lines = read_crlf_lines("RQDX2004.PDT");
  EXPECT_EQ(lines.front(), "[地震時]各深度の曲げモーメント");
  // The diagram is placed last before the chapter is closed, so its line ends the file.
  EXPECT_EQ(lines.back(), "$1                  ZM_ZMT01.PZK");
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "$M2 任意位置の曲げモーメント"), lines.end());
  EXPECT_TRUE(std::filesystem::exists("ZM_ZMT01.PZK"));
}

}  // namespace
}  // namespace embrep
