/*
 * Checks the reading of NEIRE.DAT by writing small files and running both read steps over them.
 * Builder functions make the lines of one section, joined puts sections in file order, and
 * read_neire writes and reads the result into a NeireRun. Most tests start from two_case_input and
 * change a few switches to suit the file they build. Parameterised suites cover the choice of the
 * deflection rising depth and the refusals, where the exit code and the message box text are
 * compared.
 */
#include "engines/hikae/neire_reader.h"

#include <gtest/gtest.h>

#include <memory>

#include "engines/common/rounding.h"
#include "engines/hikae/test_support.h"

namespace hikae {
namespace {

using testing::BoxRecorder;
using testing::exit_code_of;
using testing::ScratchFolder;

// The files hold levels while results are mostly depths below the tie, so the expected numbers
// come from depth = 1.5 - level; -9.0 becomes 10.5.
constexpr double kTieElevation = 1.5;

// A load-strip section as the embedment engine writes it: two strips from the
// load top (+3.0) down to -9.0, and one extra row.
std::vector<std::string> reaction_section(const std::string& heading, double tie_reaction, int extra_rows = 1) {
  // Line positions matter to the refusal tests: with an extra row a section takes 11 lines, so
  // after the two width lines it fills indexes 2 to 12.
  std::vector<std::string> lines = {heading};
  char header[128];
  std::snprintf(header, sizeof header, "2 %f 80.000000 1.500000", tie_reaction);
  lines.push_back(header);
  // The sixth value announces how many extra rows follow the strips and must agree with the lines
  // appended below.
  lines.push_back("10.000000 20.000000 9.000000 30.000000 40.000000 " + std::to_string(extra_rows));
  // A strip takes three lines: its kind with a concentrated load, then its top and bottom edges.
  // The last three numbers of an edge agree with one another: 62.5 × 1.833333 = 114.583333.
  lines.insert(lines.end(), {"0 0.000000 0.000000", "3.000000 0.000000 0.000000 0.000000 0.000000",
                             "-2.000000 25.000000 62.500000 1.833333 114.583333",
                             "2 5.000000 17.500000", "-2.000000 25.000000 50.000000 4.000000 200.000000",
                             "-9.000000 40.000000 140.000000 8.166667 1143.333333"});
  if (extra_rows > 0) lines.insert(lines.end(), {"0 0.000000 0.000000", "-9.000000 0.000000 150.000000 10.5 0.0"});
  return lines;
}

std::vector<std::string> virtual_bottom_section(const std::string& heading, const std::string& level) {
  // The first of the six values is a level, so -9.0 is read as 10.5, while the last is kept as
  // 14.0.
  return {heading, "1 " + level, "-9.000000 -10.000000 11.000000 12.000000 13.000000 14.000000"};
}

// A moment table of two rows, the maximum at row 2, the zero point at row 3.
std::vector<std::string> moment_section(const std::string& heading, const std::string& zero_level) {
  // The counts 2, 2, 3 are the point count, the maximum row and the zero row. Rows are numbered
  // from 0 and there are two more than the count, so row 3 is the last line, the one zero_level
  // sets.
  return {heading,
          "2  2  3",
          "1.500000 150.000000 0.000000",
          "-3.000000 20.000000 310.000000",
          "-4.000000 0.000000 330.000000",
          zero_level + " -80.000000 0.000000"};
}

// Keeps the given order, which matters because the reader takes values in sequence.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> lines;
  for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

const std::vector<std::string> kWidth = {"$ 決定矢板幅", "400.000000"};

// Sections are grouped by kind, not by case: both reaction sections come before both virtual sea
// bottoms.
std::vector<std::string> free_earth_file() {
  return joined({kWidth, reaction_section("$ フリーアースサポート法矢板反力データ[常  時]", 150.0),
                 reaction_section("$ フリーアースサポート法矢板反力データ[地震時]", 200.0),
                 virtual_bottom_section("$ 仮想海底面データ[常  時]", "-9.500000"),
                 virtual_bottom_section("$ 仮想海底面データ[地震時]", "-10.000000")});
}

// Holds the ordinary case alone, so a test that reads it must set case_switch to 1.
std::vector<std::string> deflection_file(const std::string& zero_level) {
  return joined({kWidth, reaction_section("$ たわみ曲線法矢板反力データ[常  時]", 150.0),
                 moment_section("$ たわみ曲線法最大曲げモーメントデータ[常  時]", zero_level)});
}

hikae_input two_case_input() {
  hikae_input input;
  input.program_mode = 2;
  input.case_switch = 2;
  input.embedment_method = 1;
  input.rising_switch = 2;
  input.tie_level_datum = kTieElevation;
  input.tie_spacing = 1.6;
  // Depths below the tie, for example 1.5 + 7.5 = 9.0.
  input.design_sea_bottom = {9.0, 9.5};  // -7.5 and -8.0
  return input;
}

struct NeireRun {
  hikae_input input;
  // The tests brace-initialise the input alone; this initialiser then gives every run its own
  // fresh results.
  std::unique_ptr<neire_results> results = std::make_unique<neire_results>();
};

// The file goes under a bare name into the current directory, so callers create their
// ScratchFolder first. One reader serves both calls, since the second continues after the width.
void read_neire(const std::vector<std::string>& lines, NeireRun& run) {
  test_support::write_crlf_lines("NEIRE.DAT", lines);
  const platform::File file = formats::open_neire_dat("NEIRE.DAT");
  formats::ValueReader in(file.get(), "NEIRE.DAT");
  read_wall_width(in, run.input, *run.results);
  read_reactions_and_rising_depths(in, run.input, *run.results);
}

TEST(NeireReader, FreeEarthSupportGivesReactionsAndVirtualSeaBottomsOfBothCases) {
  ScratchFolder folder;
  NeireRun run{two_case_input()};
  read_neire(free_earth_file(), run);
  const neire_results& r = *run.results;
  EXPECT_DOUBLE_EQ(r.wall_width(), 400.0);
  EXPECT_DOUBLE_EQ(run.input.tie_spacing, 1.6);  // given, not from the width
  EXPECT_DOUBLE_EQ(r.tie_reaction(kOrdinaryCase), 150.0);
  EXPECT_DOUBLE_EQ(r.tie_reaction(kSeismicCase), 200.0);
  // The file has no towing section; tie_reaction answers with the ordinary value for any case but
  // the seismic one.
  EXPECT_DOUBLE_EQ(r.tie_reaction(kTowingCase), 150.0);
  // The strips as depths below the tie at +1.5, the extra row with its top
  // line only.
  const formats::LoadStripTable& normal = r.file.reactions[kOrdinaryCase];
  // The count leaves out the extra row, which is stored behind the strips at index 2.
  EXPECT_EQ(normal.count, 2);
  EXPECT_DOUBLE_EQ(normal.header[formats::kBottomReaction], 80.0);
  EXPECT_DOUBLE_EQ(normal.totals[4], 40.0);
  EXPECT_EQ(normal.kind[1], 2);
  EXPECT_DOUBLE_EQ(normal.concentrated_moment[1], 17.5);
  EXPECT_DOUBLE_EQ(normal.bottom[1], 10.5);
  EXPECT_DOUBLE_EQ(normal.moment_bottom[1], 1143.333333);
  EXPECT_DOUBLE_EQ(normal.force_top[2], 150.0);
  EXPECT_DOUBLE_EQ(normal.top[2], 10.5);
  EXPECT_DOUBLE_EQ(normal.bottom[2], 0.0);
  // Virtual sea bottoms at -9.5 and -10.0 m, as depths below the tie at +1.5.
  EXPECT_DOUBLE_EQ(r.file.virtual_bottoms[kSeismicCase].depth, 11.5);
  EXPECT_DOUBLE_EQ(r.file.virtual_bottoms[kOrdinaryCase].upper, 10.5);
  EXPECT_DOUBLE_EQ(r.file.virtual_bottoms[kOrdinaryCase].passive_lower, 14.0);
  EXPECT_DOUBLE_EQ(r.rising_depth[kOrdinaryCase], 11.0);
  EXPECT_DOUBLE_EQ(r.rising_depth[kSeismicCase], 11.5);
  EXPECT_DOUBLE_EQ(r.rising_depth[kTowingCase], 11.0);
}

TEST(NeireReader, RisingSwitch1TakesTheDesignSeaBottomAndStillReadsTheRecords) {
  ScratchFolder folder;
  NeireRun run{two_case_input()};
  // The switch changes which depth is chosen, not what is read: the virtual sea bottom of 11.5
  // must still arrive in the results.
  run.input.rising_switch = 1;
  read_neire(free_earth_file(), run);
  EXPECT_DOUBLE_EQ(run.results->rising_depth[kOrdinaryCase], 9.0);
  EXPECT_DOUBLE_EQ(run.results->rising_depth[kSeismicCase], 9.5);
  EXPECT_DOUBLE_EQ(run.results->file.virtual_bottoms[kSeismicCase].depth, 11.5);
}

TEST(NeireReader, ANormalOnlyRunReadsOneSectionOfEachKind) {
  ScratchFolder folder;
  NeireRun run{two_case_input()};
  // The file below has no seismic sections, so an attempt to read a second case would run out of
  // data.
  run.input.case_switch = 1;
  read_neire(joined({kWidth, reaction_section("$ フリーアースサポート法矢板反力データ[常  時]", 150.0),
                     virtual_bottom_section("$ 仮想海底面データ[常  時]", "-9.500000")}),
             run);
  EXPECT_DOUBLE_EQ(run.results->rising_depth[kOrdinaryCase], 11.0);
  // The seismic section was never read, so its reaction stays at the initial zero.
  EXPECT_DOUBLE_EQ(run.results->tie_reaction(kSeismicCase), 0.0);
}

TEST(NeireReader, ProgramMode1ReadsTheReactionsOnly) {
  ScratchFolder folder;
  NeireRun run{two_case_input()};
  // case_switch is still 2, so two reaction sections are needed. The file ends after them, and the
  // run passes because no virtual sea bottoms are asked for.
  run.input.program_mode = 1;
  read_neire(joined({kWidth, reaction_section("$ 反力[常  時]", 150.0), reaction_section("$ 反力[地震時]", 210.0)}),
             run);
  EXPECT_DOUBLE_EQ(run.results->tie_reaction(kSeismicCase), 210.0);
}

TEST(NeireReader, ATableWithoutExtraRowsHasTwoEdgeLinesPerStrip) {
  ScratchFolder folder;
  NeireRun run{two_case_input()};
  run.input.case_switch = 1;
  // With 0 extra rows the section is two lines shorter. A reader that still expected an extra row
  // would take the next section's numbers for it and give a wrong depth.
  read_neire(joined({kWidth, reaction_section("$ 反力[常  時]", 150.0, 0),
                     virtual_bottom_section("$ 仮想海底面データ[常  時]", "-9.500000")}),
             run);
  // The virtual sea bottom follows the second strip's bottom line directly.
  EXPECT_DOUBLE_EQ(run.results->file.reactions[0].moment_bottom[1], 1143.333333);
  EXPECT_DOUBLE_EQ(run.results->file.virtual_bottoms[0].depth, 11.0);
}

TEST(NeireReader, TieSpacingFromThreePilesOf400mmIs1point2m) {
  ScratchFolder folder;
  NeireRun run{two_case_input()};
  run.input.tie_spacing_flag = 1;
  run.input.tie_spacing_piles = 3;
  read_neire(free_earth_file(), run);
  // 3 × 400 / 1000 = 1.2 replaces the 1.6 given in the input.
  EXPECT_DOUBLE_EQ(run.input.tie_spacing, 1.2);
}

TEST(NeireReader, DeflectionCurveRisesAtTheZeroMomentPoint) {
  ScratchFolder folder;
  NeireRun run{two_case_input()};
  run.input.case_switch = 1;
  run.input.embedment_method = 2;
  read_neire(deflection_file("-12.000000"), run);
  const formats::MomentTable& moments = run.results->file.moments[kOrdinaryCase];
  EXPECT_EQ(moments.point_count, 2);
  EXPECT_EQ(moments.max_row, 2);
  // Unlike the strip edges, the moment table keeps its positions as levels; the conversion to
  // depth happens when the rising depth is worked out.
  EXPECT_DOUBLE_EQ(moments.position[1], -3.0);
  EXPECT_DOUBLE_EQ(moments.moment[2], 330.0);
  // The zero point at -12.0 lies 1.5 + 12.0 = 13.5 below the tie. That is deeper than the sea
  // bottom at 9.0, so the result does not depend on deflection_flag.
  EXPECT_DOUBLE_EQ(run.results->rising_depth[kOrdinaryCase], 13.5);
  EXPECT_DOUBLE_EQ(run.results->rising_depth[kTowingCase], 13.5);
}

// Both depths are measured downward from the tie.
struct DeflectionRiseCase {
  int rising_switch;
  int deflection_flag;
  double zero_moment_depth;
  double expected;
};

class DeflectionRise : public ::testing::TestWithParam<DeflectionRiseCase> {};

// The design sea bottom lies at depth 9.0.
TEST_P(DeflectionRise, FollowsTheSwitchAndTheFlag) {
  hikae_input input = two_case_input();
  input.rising_switch = GetParam().rising_switch;
  input.deflection_flag = GetParam().deflection_flag;
  formats::MomentTable table{};
  // second_row is the index under which the zero point is looked up, so the level must be put in
  // the same row. A depth of 8.5 is stored as level 1.5 - 8.5 = -7.0 and comes back as 8.5.
  table.second_row = 3;
  table.position[3] = kTieElevation - GetParam().zero_moment_depth;
  EXPECT_DOUBLE_EQ(rising_depth_deflection(input, kOrdinaryCase, table), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeflectionRise,
                         ::testing::Values(DeflectionRiseCase{1, 0, 12.0, 9.0},  // always the sea bottom
                                           DeflectionRiseCase{2, 1, 8.5, 9.0},   // above it: the sea bottom
                                           DeflectionRiseCase{2, 1, 9.5, 9.5},   // below it: the point
                                           DeflectionRiseCase{2, 0, 8.5, 8.5}));  // flag 0: the point anywhere

// The name becomes part of the test name, the method must suit the sections in lines, and message
// is the part of the box text to look for.
struct BrokenFileCase {
  const char* name;
  std::vector<std::string> lines;
  int embedment_method;
  std::string message;
};

class NeireReaderRefuses : public ::testing::TestWithParam<BrokenFileCase> {};

TEST_P(NeireReaderRefuses, WithAnErrorBoxNamingTheFile) {
  ScratchFolder folder;
  NeireRun run{two_case_input()};
  run.input.case_switch = 1;
  run.input.embedment_method = GetParam().embedment_method;
  BoxRecorder boxes;
  // A refusal ends the program with code 1; exit_code_of lets the test see that code and go on to
  // compare the box text.
  EXPECT_EQ(exit_code_of([&] { read_neire(GetParam().lines, run); }), 1);
  EXPECT_NE(boxes.last_text().find(GetParam().message), std::string::npos) << boxes.last_text();
}

std::vector<std::string> with_line(std::vector<std::string> lines, std::size_t index, const std::string& text) {
  lines.at(index) = text;
  return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Files, NeireReaderRefuses,
    ::testing::Values(
        BrokenFileCase{"EndsEarly", {kWidth[0], kWidth[1], "$ 反力", "2 150.0 80.0 1.5"}, 1,
                       "(NEIRE.DAT)のデータが不足しています(4行目で終わっています)"},
        BrokenFileCase{"TooManyStrips", with_line(free_earth_file(), 3, "50 150.0 80.0 1.5"), 1,
                       "NEIRE.DAT)の5行目の荷重分割数(50+1)"},
        BrokenFileCase{"NegativeStrips", with_line(free_earth_file(), 3, "-1 150.0 80.0 1.5"), 1,
                       "4行目の荷重分割数(-1)"},
        BrokenFileCase{"ShortStripLine", with_line(free_earth_file(), 6, "3.0 0.0"), 1, "7行目の矢板反力データ"},
        BrokenFileCase{"TooManyMomentRows", with_line(deflection_file("-12.0"), 14, "149  2  3"), 2,
                       "15行目の曲げモーメント算出数(149)"},
        BrokenFileCase{"ZeroPointBeyondTheTable", with_line(deflection_file("-12.0"), 14, "2  2  4"), 2,
                       "15行目の曲げモーメント０点位置(4)"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(NeireReader, AMissingFileIsRefused) {
  ScratchFolder folder;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([] { formats::open_neire_dat("NEIRE.DAT"); }), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-根入れデータファイル(NEIRE.DAT)がオープンできません.");
}

TEST(NeireReader, ATieSpacingFromAWidthOf0IsRefused) {
  ScratchFolder folder;
  NeireRun run{two_case_input()};
  run.input.tie_spacing_flag = 1;
  run.input.tie_spacing_piles = 3;
  BoxRecorder boxes;
  // A width of 0 makes the spacing 3 × 0 / 1000 = 0, which fails the test for a positive value
  // before the domain is looked at.
  EXPECT_EQ(exit_code_of([&] { read_neire(with_line(free_earth_file(), 1, "0.000000"), run); }), 1);
  EXPECT_NE(boxes.last_text().find("タイ材負担幅が計算できません"), std::string::npos);
}

// 54 sheet piles of a wall 4000 mm wide serve 216 m, beyond the tie's width.
TEST(NeireReader, ATieSpacingFromPilesBeyondTheTiesWidthIsRefused) {
  ScratchFolder folder;
  NeireRun run{two_case_input()};
  run.input.tie_spacing_flag = 1;
  run.input.tie_spacing_piles = 54;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { read_neire(with_line(free_earth_file(), 1, "4000.000000"), run); }), 1);
  // 216 is positive, so it passes the first test and is stopped by the upper bound of 177. The
  // whole text is compared, which also fixes the number format: 4000 and 216 without trailing
  // zeros.
  EXPECT_EQ(boxes.last_text(),
            "(ERROR)-決定矢板幅(4000 mm)の矢板54枚分のタイ材負担幅(216)が範囲(0を超え177以下)を超えています.");
}

}  // namespace
}  // namespace hikae
