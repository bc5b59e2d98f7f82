// The sheet-pile decision chapter RQDX3000.PDT: golden lines of its sections
// for the kinds of wall, the methods and the modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "reports/embrep/embrep.h"
#include "reports/embrep/neire_sik_fixture_for_test.h"
#include "reports/embrep/sheet_pile_decision.h"
#include "tests/support/box_recorder.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace embrep {
namespace {

namespace fs = std::filesystem;
using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::read_crlf_lines;
using test_support::ScratchFolder;
using Lines = std::vector<std::string>;

// Whether `block` stands in `lines` as consecutive lines.
::testing::AssertionResult holds_block(const Lines& lines, const Lines& block) {
  // The match is byte for byte and needs the lines to be adjacent, so a block also proves that
  // nothing stands between them. A block quoted across two sections checks their order as well.
  if (std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end()) {
    return ::testing::AssertionSuccess();
  }
  std::string text;
  // The expected lines are converted from CP932 for the message alone, so that a failure can be
  // read on a UTF-8 console. The comparison above works on the unconverted bytes.
  for (const std::string& line : block) text += platform::cp932_to_utf8(line) + "\n";
  return ::testing::AssertionFailure() << "block not found:\n" << text;
}

// What the corroded pipe's step says when the result file does not give
// the pipe's diameter and thickness.
const std::string kNoPipeDimensions = "28  （計算結果に鋼管の外径と板厚がないため、u、w、c、Ａ、e、y の値は示さない）";

bool holds_line(const Lines& lines, const std::string& line) {
  // The whole line must be equal, including the blanks that pad a number and those at the end.
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class SheetPileDecision : public ::testing::Test {
protected:
  void SetUp() override {
    // The target is a relative path, so the copy lands in the current folder, where the chapter
    // and the figure are also looked for.
    fs::copy_file(test_support::source_folder() / "data" / "YAITA.FDM", "YAITA.FDM");
    // The base case of the tests is port mode with two cases and an embedment method other than
    // free earth support. A test changes just the values it is about, and the rest comes from the
    // sample records.
    run_.header.cal_mode = 0;
    run_.header.case_count = 2;
    run_.header.embedment_method = 2;
    run_.fes_required_safety_factor[0] = 1.5;
    run_.fes_required_safety_factor[1] = 1.2;
  }

  Lines decision() {
    // The chapter is written again on each call, so a test can change the input and call this a
    // second time. The grammar check runs on every chapter made this way.
    write_sheet_pile_decision(run_, section_, rowe_);
    EXPECT_TRUE(test_support::follows_chapter_grammar("RQDX3000.PDT"));
    return read_crlf_lines("RQDX3000.PDT");
  }
  // One section writer's lines alone.
  template <typename Print>
  Lines printed(Print print) {
    {
      // The inner scope ends the life of the chapter file before it is read back.
      report::ChapterFile file("TEST.PDT", "test", run_.job_header);
      print(file);
      file.close();
    }
    Lines lines = read_crlf_lines("TEST.PDT");
    // The first two lines are the chapter's own head, which the writer under test did not print.
    // Without them the first line is the template that the writer placed.
    lines.erase(lines.begin(), lines.begin() + 2);
    return lines;
  }

  // Members are constructed in the order of declaration, so the scratch folder exists before the
  // other members and before SetUp copies a file.
  ScratchFolder folder_;
  EmbrepRun run_;
  formats::SectionCheckRecord section_ = formats::testing::sample_section();
  formats::RoweRecord rowe_ = formats::testing::sample_rowe();
};

TEST_F(SheetPileDecision, DeflectionCurveTwoCasesSteelSheetPileWithCorrosion) {
  const Lines lines = decision();
  const Lines expected = {
      "矢板の決定", lines.at(1),
      "$M1 矢板の決定", "$0  1行.PFM", "$M2 矢板の断面性能", "$0  1行.PFM",
      "$0  YAITA.PFM", "00  ＩＩＩ型", "04    200000.0", "01       16800", "02        1340", "03  /m",
      "$0  YAITA_FS.PFM", "00   50", "01  0.300", "02  0.020", "03  0.020", "04  0.300", "05  16.50", "06   1.25",
      // Z = Z0 - alpha t1 = 1340 - 24.34 x 16.50 = 938.4, alpha read at t2/t1 = 0.76 between the
      // lines 0.75 (24.2) and 1.0 (27.7).
      "07  0.76", "12    1340", "13    24.34", "14  16.50", "15     938.4", "08       11760", "09         938",
      "$0                  FYAITA.PZK",
      "$R  14", "$M2 矢板の根入れ長", "$0  1行.PFM", "$0  YIT_NET1.PFM", "77  海底面", "02    3.125", "06    4.250",
      "$0  YIT_NEI2.PFM", "77  海底面", "00    3.125", "01    4.250", "02   ＜ ", "03    4.250",
      "$0  YIT_NEI3.PFM", "77  海底面", "00    2.000", "01   -7.500", "02    4.250", "03   13.750", "04   14.000",
      "$0  YIT_NEI4.PFM", "00    2.000", "01   14.000", "02  -12.000",
      "$R  14", "$M2 矢板の応力度", "$0  1行.PFM",
      "$0  Y_ORYK2.PFM", "99  常  時", "00     151.234", "01         938", "02    161.2", "03   180.0", "04   ≦ ",
      "05  OK",
      "$0  Y_ORYK3.PFM", "99  地震時", "00     201.500", "01         938", "02    214.8", "03   214.8", "04   ≦ ",
      "05  OK"};
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(fs::exists("FYAITA.PZK"));
}

// A given embedment depth (6.0 m below the governing design sea bottom)
// replaces the computed length: the page says so and prints the length used.
TEST_F(SheetPileDecision, AGivenEmbedmentDepthReplacesTheComputedLength) {
  run_.header.cal_mode = 1;
  run_.header.embedment_depth_switch = 1;
  // The numbers fit together: a top at 2.000 less a length of 15.500 gives the tip at -13.500,
  // which lies 6.000 below the sea bottom at -7.500. The computed length of 14.000 still stands in
  // the page before it.
  section_.rounded_length = 15.5;
  section_.tip_level = -13.5;
  const Lines lines = decision();
  EXPECT_TRUE(
      holds_block(lines, {"$0  YIT_NEI3.PFM", "77  河床面", "00    2.000", "01   -7.500", "02    4.250", "03   13.750",
                          "04   14.000", "$0  YIT_NEI5.PFM", "77  河床面", "00    2.000", "01   -7.500", "02    6.000",
                          "03   15.500", "$0  YIT_NEI4.PFM", "00    2.000", "01   15.500", "02  -13.500"}));
  // The same input with the switch off must drop the extra template, which shows that the switch
  // and not the changed tip brings it in.
  run_.header.embedment_depth_switch = 0;
  EXPECT_FALSE(holds_line(decision(), "$0  YIT_NEI5.PFM"));
}

TEST_F(SheetPileDecision, FreeEarthSupportOneCaseWithRowe) {
  run_.header.case_count = 1;
  run_.header.embedment_method = kFreeEarthSupport;
  run_.header.rowe_switch = 1;
  // The value 1.5 is exact in binary, so equality with the required factor is really tested and
  // must give OK.
  section_.tip_safety_factor[0] = 1.5;  // exactly the required factor
  const Lines lines = decision();
  EXPECT_TRUE(
      holds_block(lines, {"$M2 矢板の根入れ長", "$1  1行.PFM", "$0  YIT_NEF2.PFM", "77  海底面",
                          "76  ＋ |つり合い位置の標高|", "00   -7.500", "01   10.625", "03   +", "02    3.125"}));
  // The length check uses the section before corrosion; one case has no
  // caption and no comparison of Rowe's lengths.
  EXPECT_TRUE(holds_block(lines, {"$0  ROW_NE1.PFM", "78  海底面", "99  4.9510", "98  0.2486", "97  5.0916",
                                  "96  0.2591", "$R  16", "$0  ROW_NE3.PFM", "99  4.9510", "98  0.2486",
                                  "00     20.0", "01    3.125", "02   12.500", "03  200000.0", "04       16800",
                                  "05     5.086", "06   101.720", "07    0.2500", "08    0.2345", "09   ≧ ",
                                  "10  OK", "11  でも根入れ長は満足する。", "$0  YIT_NEI3.PFM"}));
  // The moments appear under both templates. The one-case block is 24 lines and has no caption in
  // field 99.
  EXPECT_TRUE(holds_block(lines, {"$R  24", "$M2 根入れ安全率の算定", "$0  Y_FRE_F1.PFM", "$0  Y_FRE_F2.PFM",
                                  "00  -10.63", "01      1500.500", "02      2251.000", "$0  Y_FRE_F3.PFM",
                                  "01      1500.500", "02      2251.000", "03    1.50", "04    1.5", "05   ≧ ",
                                  "06  OK"}));
  // The reductions print the moment of inertia they were computed with.
  EXPECT_TRUE(holds_block(lines, {"$R  35", "$M2 ロウの方法による最大曲げモーメントの修正", "$0  ROW_MF1.PFM",
                                  "78  海底面", "99  3.8625", "98  0.2255", "96  4.5647", "95  0.1329",
                                  "$0  ROW_MF2.PFM", "99  3.8625", "98  0.2255", "00     20.0", "01     151.234",
                                  "02   12.500", "03  200000.0", "04       11760", "05     7.265", "06   145.300",
                                  "08    0.8123", "09     122.850"}));
  // The block is 14 + 19 = 33 lines for one case. Field 4 holds the corroded 11760, while the
  // length check above prints 16800. The factor and the reduced force are sample values of the
  // record, which the writer prints without multiplying them.
  EXPECT_TRUE(holds_block(lines, {"$R  33", "$M2 ロウの方法によるタイ材取付点反力の修正", "$0  ROW_TF1.PFM",
                                  "78  海底面", "99  1.8259", "98  0.6232", "96  2.3174", "95  0.5514",
                                  "$0  ROW_TF2.PFM", "99  1.8259", "98  0.6232", "00     20.0", "01    55.500",
                                  "02   12.500", "03  200000.0", "04       11760", "05     7.265", "06   145.300",
                                  "08    0.9123", "09    50.600"}));
  EXPECT_TRUE(holds_block(lines, {"$R  8", "$M2 矢板の応力度", "$0  1行.PFM", "$0  Y_ORYK2.PFM"}));
  // With one case no seismic row may appear, and there is no second length to compare.
  EXPECT_FALSE(holds_line(lines, "$0  Y_ORYK3.PFM"));
  EXPECT_FALSE(holds_line(lines, "$0  YIT_NEI2.PFM"));
}

// The decided tip (here of a given depth) is judged against Rowe's required
// ratio in each case, after the length used.
TEST_F(SheetPileDecision, RowesRatioOfTheDecidedTipIsJudged) {
  run_.header.embedment_method = kFreeEarthSupport;
  run_.header.rowe_switch = 1;
  run_.header.embedment_depth_switch = 1;
  rowe_.tip_ratio[1] = 0.3385;
  // The flag has to be set along with the ratio, because the writer takes its verdict from the
  // flag. The ratio alone would print 0.3385 beside a pass.
  rowe_.tip_check[1] = 0;
  const Lines lines = decision();
  EXPECT_TRUE(holds_block(
      lines, {"02  -12.000", "$R  10", "$0  ROW_NE4.PFM", "78  海底面", "$0  ROW_NE5.PFM", "97  (常  時)", "78  海底面",
              "76  ＋ |矢板下端の標高|", "00   -7.500", "01   12.000", "03   +", "02    4.500", "04   12.500",
              "05    0.3600", "06   ≧ ", "07  OK", "08    0.2345", "$0  ROW_NE5.PFM", "97  (地震時)"}));
  EXPECT_TRUE(holds_block(lines, {"04   13.000", "05    0.3385", "06   ＜ ", "07  OUT", "08    0.3456"}));
  // Without Rowe's check the page of the decided tip disappears even though the depth is still
  // given.
  run_.header.rowe_switch = 0;
  EXPECT_FALSE(holds_line(decision(), "$0  ROW_NE4.PFM"));
}

TEST_F(SheetPileDecision, FreeEarthSupportTwoCasesWithRoweComparesRowesLengths) {
  run_.header.embedment_method = kFreeEarthSupport;
  run_.header.rowe_switch = 1;
  const Lines lines = decision();
  // The block is 9 lines here instead of 15, because the comparison moves behind Rowe's lengths.
  // The last line of the block shows that Rowe's page follows at once.
  EXPECT_TRUE(holds_block(lines, {"$R  9", "$M2 矢板の根入れ長", "$1  1行.PFM", "$0  YIT_NEF1.PFM", "77  海底面",
                                  "76  ＋ |つり合い位置の標高|", "00   -7.500", "01   10.625", "03   +", "04   -7.500",
                                  "05   11.750", "07   +", "02    3.125", "06    4.250", "$0  ROW_NE1.PFM"}));
  // The seismic case is short: Rowe's length follows, then the comparison.
  EXPECT_TRUE(holds_block(lines, {"$R  21", "$0  ROW_NE3.PFM", "99  5.0916", "98  0.2591", "97  (地震時)"}));
  // The adopted seismic length is 0.3456 x 13.000 = 4.4928, printed as 4.493. It replaces the
  // 4.250 of the free earth support method in the comparison, while the ordinary length stays at
  // 3.125.
  EXPECT_TRUE(holds_block(lines, {"09   ＜ ", "10  OUT", "11  では根入れ長は満足しない。", "$0  ROW_NE2.PFM",
                                  "00    0.3456", "01   13.000", "02    4.493", "$0  YIT_NEI2.PFM", "77  海底面",
                                  "00    3.125", "01    4.493", "02   ＜ ", "03    4.493"}));
  EXPECT_TRUE(holds_block(lines, {"$R  33", "$M2 根入れ安全率の算定", "$0  Y_FRE_F1.PFM", "$0  Y_FRE_F2.PFM",
                                  "99  (常  時)"}));
  EXPECT_TRUE(holds_block(lines, {"$0  Y_FRE_F2.PFM", "99  (地震時)", "00  -11.75"}));
  // The seismic case is judged against its own required factor of 1.2, not the 1.5 of the ordinary
  // case.
  EXPECT_TRUE(holds_block(lines, {"03    1.11", "04    1.2", "05   ＜ ", "06  OUT"}));
  EXPECT_TRUE(holds_line(lines, "$R  49"));  // 14 x 2 + 21
  EXPECT_TRUE(holds_line(lines, "$R  47"));  // 14 x 2 + 19
}

TEST_F(SheetPileDecision, FreeEarthSupportTwoCasesWithoutRoweComparesTheLengths) {
  // The Rowe switch is left at its initial value, which must be 0 for this test: the comparison is
  // then part of the embedment block, and the block counts 15 lines.
  run_.header.embedment_method = kFreeEarthSupport;
  const Lines lines = decision();
  EXPECT_TRUE(holds_block(lines, {"$R  15", "$M2 矢板の根入れ長", "$1  1行.PFM", "$0  YIT_NEF1.PFM"}));
  EXPECT_TRUE(holds_block(lines, {"06    4.250", "$0  YIT_NEI2.PFM"}));
  EXPECT_FALSE(holds_line(lines, "$0  ROW_NE1.PFM"));
  EXPECT_FALSE(holds_line(lines, "$0  ROW_MF1.PFM"));
}

TEST_F(SheetPileDecision, EmbedmentComparisonInRiverMode) {
  run_.header.cal_mode = 1;
  // The three calls below cover a longer second length, equal lengths and a longer first length.
  // In river mode the terrain word changes to 河床面.
  const auto comparison = [&](double a, double b) {
    return printed([&](report::ChapterFile& f) { print_embedment_comparison(f, run_.header, a, b); });
  };
  EXPECT_EQ(comparison(3.125, 4.25),
            (Lines{"$0  YIT_NEI2.PFM", "77  河床面", "00    3.125", "01    4.250", "02   ＜ ", "03    4.250"}));
  EXPECT_EQ(comparison(4.25, 4.25),
            (Lines{"$0  YIT_NEI2.PFM", "77  河床面", "00    4.250", "01    4.250", "02   ＞ ", "03    4.250"}));
  EXPECT_EQ(comparison(5.5, 4.25),
            (Lines{"$0  YIT_NEI2.PFM", "77  河床面", "00    5.500", "01    4.250", "02   ＞ ", "03    5.500"}));
}

TEST_F(SheetPileDecision, ConcretePilesCheckTheirMomentsAndNeverNameAnOldSteelFigure) {
  // A figure left in the folder by another run must not be named, because the chapter goes by
  // whether this run drew one and not by whether the file exists.
  test_support::write_file("FYAITA.PZK", "an earlier run's figure\r\n");
  section_.kind = 2;
  // The moment of 201.5 equals the capacity, so the comparison must accept equality. The value is
  // printed as given, although the label speaks of twice Ｍγ.
  section_.allowable[1] = 201.5;  // the seismic moment exactly at the failure moment
  Lines lines = decision();
  EXPECT_FALSE(holds_line(lines, "$0                  FYAITA.PZK"));
  EXPECT_TRUE(holds_block(lines, {"$0  Y_MMAX2.PFM", "99  常  時", "00  ひび割れモーメント Ｍγ =  180.000 kN･m/m",
                                  "01  Ｍγ", "02   180.000", "03     151.234", "04   ≦ ", "05  OK "}));
  EXPECT_TRUE(holds_block(lines, {"$0  Y_MMAX2.PFM", "99  地震時",
                                  "00  破壊規定モーメント Ｍγ'= 2･Ｍγ =  201.500 kN･m/m", "01  Ｍγ'", "02   201.500",
                                  "03     201.500", "04   ≦ ", "05  OK "}));

  section_.kind = 4;
  // The capacity of 150.0 lies just below the moment of 151.234, so this kind is tested on the
  // failing side. Its template has no field 1, and the lines go from 00 to 02.
  section_.allowable[0] = 150.0;
  lines = decision();
  EXPECT_TRUE(holds_block(lines, {"$R  14", "$M2 矢板の応力度", "$0  1行.PFM", "$0  Y_MMAX3.PFM",
                                  "99  使用限界状態(常  時)", "00  曲げによる断面耐力 γ$Si$ZＭ$Su$Z =  150.000 kN･m/m",
                                  "02   150.000", "03     151.234", "04   ＞ ", "05  OUT"}));
  EXPECT_TRUE(holds_block(lines, {"$0  Y_MMAX3.PFM", "99  終局限界状態(地震時)"}));
  EXPECT_FALSE(holds_line(lines, "$0  Y_ORYK2.PFM"));
}

TEST_F(SheetPileDecision, SteelPipeSheetPileTakesThePipeTemplates) {
  // The sample has swapped rates, so switching the cathodic protection on selects KOKAN_EH.PFM.
  // The pile's own 8740 and 874 come first and the values per metre of wall after them.
  section_.kind = 1;
  run_.header.cathodic_switch = 1;
  run_.header.cathodic_years = 30;
  run_.header.cathodic_rate = 0.9;
  const Lines lines = decision();
  EXPECT_TRUE(holds_block(
      lines,
      {"$0  YAITA.PFM", "00  ＩＩＩ型",   "04    200000.0",  "01        8740",   "02         874", "$0  KOKAN_FM.PFM",
       "07     0.400",  "08       16800", "09        1340",  "$0  KOKAN_EH.PFM", "96   30",        "95  0.90",
       "00   50",       "01  0.300",      "02  0.020",       "03  0.020",        "04  0.300",      "05  16.50",
       "06   1.25",     "07     0.400",   kNoPipeDimensions, "08       11760",   "09         938", "$R  14"}));
  EXPECT_FALSE(fs::exists("FYAITA.PZK"));
}

// The result file gives D 800 mm and t 12 mm; t1 3 mm and t2 1 mm leave the
// halves u = 79.4 cm and w = 79.8 cm, whose neutral axis lies 2.5657 cm off
// the centre toward the less corroded half: the step prints them, from which
// I' = 100/98 x (pi (u^4 + w^4)/128 - pi c^4/64 - A e^2) = 193030 and
// Z' = I'/y = 4567 follow by hand. The section's name plays no part: a pipe
// named freely shows its step all the same, and a file without D and t says
// why the values are missing instead of leaving them out unsaid.
TEST_F(SheetPileDecision, CorrodedSteelPipeShowsTheShiftOfItsNeutralAxis) {
  // The kind alone makes the writer print the pipe step, together with the diameter and thickness.
  section_.kind = 1;
  section_.name = "鋼管矢板Ａ";
  section_.pipe_diameter = 800.0;
  section_.pipe_thickness = 12.0;
  section_.pitch = 98.0;
  // Elements 1 and 3 are the printed t1 and t2. They thin the outer diameter on both sides: 80.0 -
  // 2 x 0.3 = 79.4 cm and 80.0 - 2 x 0.1 = 79.8 cm, while the inner diameter stays at 80.0 - 2 x
  // 1.2 = 77.6 cm.
  section_.allowances[1] = 3.0;
  section_.allowances[3] = 1.0;
  section_.swapped[1] = 0;
  section_.i_corroded = 193030;
  section_.z_corroded = 4567;
  Lines lines = decision();
  // The distance in field 27 is the radius of the thinner half plus the shift, 39.7 + 2.5657 =
  // 42.266, and 193030 / 42.266 gives the 4567 of field 9.
  EXPECT_TRUE(holds_block(
      lines, {"05   3.00", "06   1.00", "07    98.000", "20   80.000", "21   1.200", "22   79.400", "23   79.800",
              "24   77.600", "25   246.961", "26  -2.5657", "27   42.266", "08      193030", "09        4567"}));
  EXPECT_FALSE(holds_line(lines, kNoPipeDimensions));

  section_.pipe_diameter = section_.pipe_thickness = 0;
  lines = decision();
  EXPECT_TRUE(holds_block(lines, {"07    98.000", kNoPipeDimensions, "08      193030"}));
  EXPECT_FALSE(holds_line(lines, "22   79.400"));
}

TEST_F(SheetPileDecision, UserAddedSheetPileInBothModes) {
  section_.user_added = 1;
  Lines lines = decision();
  // The sample values agree with the ratio: 0.70 x 16800 = 11760 and 0.70 x 1340 = 938. A
  // user-added section shows no rates or allowances, and no figure is drawn for it.
  EXPECT_TRUE(holds_block(lines, {"03  /m", "$0  YAITA_FT.PFM", "98   70", "97  0.70", "08       11760",
                                  "09         938", "10       16800", "11        1340", "$R  14"}));
  EXPECT_FALSE(fs::exists("FYAITA.PZK"));

  run_.header.cal_mode = 1;
  lines = decision();
  EXPECT_TRUE(holds_block(lines, {"03  /m", "$0  YAITA_KT.PFM", "98   70", "97  0.70", "10       16800",
                                  "11        1340", "06       11760", "07         938", "$R  14"}));
}

TEST_F(SheetPileDecision, RiverModeCatalogSheetPileWithTheCorrosionRate) {
  run_.header.cal_mode = 1;
  // With this switch on, the reduction ratio takes the place of the chart step, so fields 97 and
  // 98 stand where 12 to 15 would be. The figure is still placed.
  run_.header.corrosion_switch = 1;
  const Lines lines = decision();
  EXPECT_TRUE(holds_block(lines, {"$0  YAITA_KZ.PFM", "03  16.50", "04   1.25", "05  0.76", "98   70", "97  0.70",
                                  "10       16800", "11        1340", "06       11760", "07         938",
                                  "$0                  FYAITA.PZK"}));
}

TEST_F(SheetPileDecision, PortTemplatesFollowCorrosionCathodicProtectionAndSwappedRates) {
  struct Case {
    int corrosion_switch, cathodic_switch, swapped;
    const char* line;
  };
  // The first row keeps the swap on while cathodic protection is off. It must still give
  // YAITA_FS.PFM, since the swap matters to the choice of template with cathodic protection alone.
  const Case cases[] = {{0, 0, 1, "$0  YAITA_FS.PFM"}, {0, 1, 0, "$0  YAITA_ES.PFM"}, {0, 1, 1, "$0  YAITA_EH.PFM"},
                        {1, 0, 0, "$0  YAITA_FZ.PFM"}, {1, 1, 0, "$0  YAITA_EZ.PFM"}, {1, 1, 1, "$0  YAITA_EY.PFM"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    run_.header.corrosion_switch = c.corrosion_switch;
    run_.header.cathodic_switch = c.cathodic_switch;
    section_.swapped[1] = c.swapped;
    const Lines lines =
        printed([&](report::ChapterFile& f) { print_sheet_pile_corrosion(f, run_.header, section_); });
    // This one has to stop the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.line);
    // The years are left at 0, so field 96 prints as a padded zero when it is written. The three
    // checks tie a field to its switch in both directions: it must be there when the switch is on
    // and missing when it is off.
    EXPECT_EQ(holds_line(lines, "96    0"), c.cathodic_switch > 0);
    EXPECT_EQ(holds_line(lines, "98   70"), c.corrosion_switch == 1);
    EXPECT_EQ(holds_line(lines, "03  0.020"), c.swapped == 1);
  }
}

// The moments at the decided tip take any size within their domain (up to
// 1e9 kN·m/m) and print within the 12 columns of their format, with the
// decimals that fit, a blank before the unit or the operator that follows.
TEST_F(SheetPileDecision, MomentsAtTheTipOfAnySizePrintWithinTheirSlots) {
  run_.header.case_count = 1;
  run_.header.embedment_method = kFreeEarthSupport;
  // With three decimals 1e9 would need 14 columns. One decimal fits the 12 columns exactly, which
  // is the case expected below.
  section_.tip_active_moment[0] = 1e9;
  section_.tip_passive_moment[0] = 1e9;
  section_.tip_safety_factor[0] = 1.0;
  EXPECT_TRUE(holds_block(decision(), {"$0  Y_FRE_F2.PFM", "00  -10.63", "01  1000000000.0", "02  1000000000.0",
                                       "$0  Y_FRE_F3.PFM", "01  1000000000.0", "02  1000000000.0", "03    1.00"}));
}

TEST_F(SheetPileDecision, RowesChoiceOfSectionOutsideTheTableIsRefused) {
  run_.header.embedment_method = kFreeEarthSupport;
  run_.header.rowe_switch = 1;
  // The valid choices are 0 and 1, so 2 is the first value beyond the table.
  rowe_.section_switch = 2;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { write_sheet_pile_decision(run_, section_, rowe_); }), 1);
  EXPECT_NE(boxes.last_text().find("ロウの方法"), std::string::npos);
  // The program ends in the middle of the chapter, after several sections have been printed. No
  // chapter may be left behind, since a reader could take it for a complete one.
  EXPECT_FALSE(fs::exists("RQDX3000.PDT"));
}

}  // namespace
}  // namespace embrep
