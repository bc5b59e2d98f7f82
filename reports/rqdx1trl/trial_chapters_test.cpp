/*
 * Checks the trial tables and the result summary that the report program writes, both as raw
 * chapter lines and as laid-out pages. A ScratchFolder comes before anything that writes files,
 * because the program, the viewer and the reads of the chapters all work in the current folder.
 * run_report then writes the three inputs, runs the program and checks the grammar of both
 * chapters. From there a test either compares chapter lines, where a field is its number, two
 * blanks and its padded value, or copies in the viewer's data and measures byte columns on the
 * pages. A few tests leave the program out and read the templates in the source tree instead.
 */
#include "reports/rqdx1trl/trial_chapters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/trial_fixtures.h"
#include "outside/viewer_layout.h"
#include "reports/rqdx1trl/rqdx1trl_main.h"
#include "tests/support/chapter_fields.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/laid_out_lines.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace rqdx1trl {
namespace {

namespace fixtures = formats::testing;

using test_support::exit_code_of;
using test_support::follows_chapter_grammar;
using test_support::holds_run;
using test_support::laid_out_lines;
using test_support::read_crlf_lines;
using test_support::ScratchFolder;
using Lines = std::vector<std::string>;

// The job header as it stands on the second line of both chapters; the tests that compare a whole
// chapter expect it there.
const std::string kHeaderLine = "   7   4   2  10  15   3        QUAY1";

// Runs the program on the three files; both chapters must follow the grammar.
void run_report(const std::string& neire, const std::string& hikae, const std::string& taihara) {
  // The inputs must be in the current folder before the program starts, since it reads them from
  // "." and takes no path. A later run in the same folder replaces the chapters of the earlier
  // one.
  fixtures::write_trial_files(neire, hikae, taihara);
  // A fatal assertion in a helper returns from the helper alone, so the calling test still goes on
  // to its own checks after a failure here.
  ASSERT_EQ(exit_code_of(trial_results_report_main), 0);
  EXPECT_TRUE(follows_chapter_grammar("RQDX0001.PDT"));
  EXPECT_TRUE(follows_chapter_grammar("RQDX0000.PDT"));
}

// The column at which `text` begins on the first line of the laid-out pages
// that holds it; -1 when none does.
int page_column_of(const viewer::Report& report, const std::string& text) {
  // The column is a byte offset from 0. In code page 932 a full-width character takes two bytes,
  // so byte offsets agree with columns in which such a character is two wide. The search stops at
  // the first line that holds the text, so a text that occurs in both chapters needs one of them
  // removed first.
  for (const std::string& line : laid_out_lines(report)) {
    const std::size_t at = line.find(text);
    if (at != std::string::npos) return static_cast<int>(at);
  }
  return -1;
}

// The columns at which `text` begins on `line`.
std::vector<std::size_t> columns_of(const std::string& line, const std::string& text) {
  std::vector<std::size_t> columns;
  // Each search restarts one byte after the last hit, so the columns come out in ascending order,
  // and a line without the text gives an empty list.
  for (std::size_t at = line.find(text); at != std::string::npos; at = line.find(text, at + 1)) columns.push_back(at);
  return columns;
}

// Compares both chapters line by line for the smallest run: one case, and two trials each of the
// front wall and the tie rod, where the first fails and the second passes. Any change in the order
// of the tables, in a template name or in the width of a value shows up here.
TEST(TrialResultsReport, OneCaseWithAnAnchorSheetPileAndATieRod) {
  ScratchFolder folder;
  run_report(fixtures::kNeireOneCase, fixtures::kHikaeSheetPileOneCase, fixtures::kTaiharaRodOneCase);
  // The fixture's stresses agree with their own moments and sections: 180.500 × 1000 / 1127 =
  // 160.2 exceeds 155.0 and prints OUT, while 180.500 × 1000 / 2270 = 79.5 passes. A value equal
  // to its limit passes too, as 79.5 against 79.5 and 150.0 against 150.0 show. Sheet piles close
  // their unit heads with "/m)", wales with a bare parenthesis.
  EXPECT_EQ(
      read_crlf_lines("RQDX0001.PDT"),
      (Lines{
          "トライアル結果", kHeaderLine, "$N0 トライアル結果", "$1  TRI_TITL.PFM",
          "99  ＜前面矢板計算トライアル結果表＞", "$R  4", "$0  ZTRIAL10.PFM", "99  SP-III", "98  /m)",
          "$0  ZTRIAL11.PFM", "98  常    時", "00        1127", "01         180.500", "02     160.2", "03   155.0",
          "20   ＞ ", "21  OUT", "$0  1行.PFM", "$R  4", "$0  ZTRIAL10.PFM", "99  SP-IV", "98  /m)", "$0  ZTRIAL11.PFM",
          "98  常    時", "00        2270", "01         180.500", "02      79.5", "03    79.5", "20   ≦ ", "21  OK ",
          "$0  1行.PFM", "$1  TRI_TITL.PFM", "99  ＜タイ材計算トライアル結果表＞", "$0  TRI_TIZI.PFM",
          "99  タイロッド:SS400", "$R  4", "$0  TTRIAL10.PFM", "99  径:38 mm", "$0  TTRIAL11.PFM", "98  常    時",
          "00     1134.11", "01     150.000", "02     132.3", "03   120.0", "20   ＞ ", "21  OUT", "$0  1行.PFM",
          // Over 40 mm the rod is judged by the allowable stress of the thicker rods.
          "$R  4", "$0  TTRIAL10.PFM", "99  径:42 mm", "$0  TTRIAL11.PFM", "98  常    時", "00     1385.44",
          "01     150.000", "02     108.3", "03   108.3", "20   ≦ ", "21  OK ", "$0  1行.PFM", "$1  TRI_TITL.PFM",
          "99  ＜腹起こし（前面矢板側）計算トライアル結果表＞", "$R  4", "$0  ZTRIAL10.PFM", "99  2[150×75×6.5×10.0",
          "98  )  ", "$0  ZTRIAL11.PFM", "98  常    時", "00       150.0", "01          25.000", "02     166.7",
          "03   180.0", "20   ≦ ", "21  OK ", "$0  1行.PFM", "$1  TRI_TITL.PFM",
          "99  ＜腹起こし（ 控え工側 ）計算トライアル結果表＞", "$R  4", "$0  ZTRIAL10.PFM", "99  2[200×80×7.5×11.0",
          "98  )  ", "$0  ZTRIAL11.PFM", "98  常    時", "00       200.0", "01          30.000", "02     150.0",
          "03   150.0", "20   ≦ ", "21  OK ", "$0  1行.PFM", "$1  TRI_TITL.PFM", "99  ＜控え工計算トライアル結果表＞",
          "$R  4", "$0  ZTRIAL10.PFM", "99  SP-II", "98  /m)", "$0  ZTRIAL11.PFM", "98  常    時", "00        1520",
          "01          50.250", "02      33.1", "03   180.0", "20   ≦ ", "21  OK ", "$0  1行.PFM"}));
  // Each member appears once with its last trial: SP-IV with 79.5 and the 42 mm rod with 108.3,
  // while the failed SP-III and the 38 mm rod are gone. For the walls, field 02 holds the required
  // tip of the case, -12.345, and field 60 the decided one, -15.000.
  EXPECT_EQ(read_crlf_lines("RQDX0000.PDT"),
            (Lines{"計算結果", kHeaderLine, "$N0 計算結果", "$1  KEK_TITL.PFM",
                   "$R  8", "$0  1行.PFM", "99  前面矢板：SP-IV", "$0  YKEKKA12.PFM",
                   "80  常    時", "00      79.5", "01    79.5", "02   -12.345", "30   ≦ ", "31  OK ",
                   "60   -15.000", "$0  1行.PFM",
                   "$R  8", "$0  1行.PFM", "99  タイロッド:SS400 径：42 mm", "$0  TKEKKA12.PFM",
                   "80  常    時", "00     108.3", "01   108.3", "02    14.500", "30   ≦ ", "31  OK ",
                   "60    15.000", "$0  1行.PFM",
                   "$R  5", "$0  1行.PFM", "99  腹起こし（前面矢板側）:2[150×75×6.5×10.0", "$0  HKEKKA12.PFM",
                   "80  常    時", "00     166.7", "01   180.0", "30   ≦ ", "31  OK ", "$0  1行.PFM",
                   "$R  5", "$0  1行.PFM", "99  腹起こし（ 控え工側 ）:2[200×80×7.5×11.0", "$0  HKEKKA12.PFM",
                   "80  常    時", "00     150.0", "01   150.0", "30   ≦ ", "31  OK ", "$0  1行.PFM",
                   "$R  8", "$0  1行.PFM", "99  控 え 工：SP-II", "$0  YKEKKA12.PFM",
                   "80  常    時", "00      33.1", "01   180.0", "02    -3.210", "30   ≦ ", "31  OK ",
                   "60    -4.000", "$0  1行.PFM"}));
}

// Covers the widest set of cases: ordinary, earthquake and towing. The front wall prints two of
// them and the other members three, so the number of cases has to be taken per member and not once
// for the run.
TEST(TrialResultsReport, TwoCasesAndTowingWithPcSheetPilesAndTheDisplacementCheck) {
  ScratchFolder folder;
  // The front wall and the anchor pile are both of a kind judged by moment, the tie is not a rod,
  // and the displacement check is on. Each of these takes a branch that the one-case run above
  // does not.
  run_report(fixtures::kNeireTwoCases, fixtures::kHikaeKind4TwoCasesTowing, fixtures::kTaiharaMemberTwoCasesTowing);
  const Lines trials = read_crlf_lines("RQDX0001.PDT");
  // The front wall prints its two cases; kind 4 is judged by moment under the limit-state captions.
  EXPECT_TRUE(holds_run(trials, {"$R  5", "$0  ZTRIAL30.PFM", "99  PC-B", "98  /m)",
                                 "$0  ZTRIAL31.PFM", "98  使用限界状態(常    時)", "00        4100", "01     250.000",
                                 "03   300.000", "20   ≦ ", "21  OK ",
                                 "$0  ZTRIAL31.PFM", "98  終局限界状態(地 震 時)", "00        4100", "01     310.000",
                                 "03   310.000", "20   ≦ ", "21  OK ", "$0  1行.PFM"}));
  // A tie that is not a rod is judged by its tension against its allowable tension, so its rows
  // have no field 00 or 02. Its title line gives the kind of tie without a steel grade. The
  // tension of 300.000 against 300.000 passes, as equality does for the stresses.
  EXPECT_TRUE(holds_run(trials, {"$0  TRI_TIZI.PFM", "99  タイブル", "$R  6", "$0  TTRIAL20.PFM", "99  TB-100",
                                 "$0  TTRIAL21.PFM", "98  常    時", "01     200.000", "03   300.000", "20   ≦ ",
                                 "21  OK ", "$0  TTRIAL21.PFM", "98  地 震 時", "01     300.000", "03   300.000",
                                 "20   ≦ ", "21  OK ", "$0  TTRIAL21.PFM", "98  けん引時"}));
  // Only the front-wall side's wale is reported.
  EXPECT_EQ(std::count(trials.begin(), trials.end(), "99  ＜腹起こし（ 控え工側 ）計算トライアル結果表＞"), 0);
  // The anchor pile is judged by moment as well: 80.000 against 90.000, under the limit-state
  // caption and without the stress in field 02.
  EXPECT_TRUE(holds_run(
      trials, {"$R  11", "$0  ZTRIAL30.PFM", "99  PC-C", "98  /m)", "$0  ZTRIAL31.PFM", "98  使用限界状態(常    時)",
               "00         900", "01    80.000", "03    90.000", "20   ≦ ", "21  OK "}));
  // The displacement rows follow the moment rows of the same trial as a block of their own. They
  // keep the plain case captions even though the moment rows above them use the limit-state ones.
  // A displacement of 5.000 against the limit 5.000 passes.
  EXPECT_TRUE(holds_run(trials, {"$0  1行.PFM", "$0  HTRIAL10.PFM",
                                 "$0  HTRIAL11.PFM", "98  常    時", "01     2.000", "03     5.000", "20   ≦ ", "21  OK ",
                                 "$0  HTRIAL11.PFM", "98  地 震 時", "01     5.000", "03     5.000", "20   ≦ ", "21  OK ",
                                 "$0  HTRIAL11.PFM", "98  けん引時", "01     1.500", "03     5.000", "20   ≦ ", "21  OK ",
                                 "$0  1行.PFM"}));

  // The tens digit of a field gives its case: values at 00, 10 and 20, relation and verdict from
  // 30, 40 and 50, captions at 80, 81 and 82. Where the displacement is checked, its value and
  // limit follow in 03 and 04 with signs at 32 and 33, and likewise in the later cases. Towing
  // counts as a serviceability state, so its limit is the 90.000 of the ordinary case and not the
  // 95.000 of the earthquake.
  EXPECT_EQ(read_crlf_lines("RQDX0000.PDT"), (Lines{"計算結果",
                                                    kHeaderLine,
                                                    "$N0 計算結果",
                                                    "$1  KEK_TITL.PFM",
                                                    "$R  8",
                                                    "$0  1行.PFM",
                                                    "99  前面矢板：PC-B",
                                                    "$0  YKEKKA21.PFM",
                                                    "98  /m)",
                                                    "80  使用限界状態(常    時)",
                                                    "00   250.000",
                                                    "01   300.000",
                                                    "02   -11.000",
                                                    "30   ≦ ",
                                                    "31  OK ",
                                                    "81  終局限界状態(地 震 時)",
                                                    "10   310.000",
                                                    "11   310.000",
                                                    "12   -12.500",
                                                    "40   ≦ ",
                                                    "41  OK ",
                                                    "60   -16.000",
                                                    "$0  1行.PFM",
                                                    "$R  8",
                                                    "$0  1行.PFM",
                                                    "99  タイブル:TB-100",
                                                    "$0  TKEKKA20.PFM",
                                                    "80  常    時",
                                                    "00   200.000",
                                                    "01   300.000",
                                                    "02    14.500",
                                                    "30   ≦ ",
                                                    "31  OK ",
                                                    "81  地 震 時",
                                                    "10   300.000",
                                                    "11   300.000",
                                                    "12    16.200",
                                                    "40   ≦ ",
                                                    "41  OK ",
                                                    "82  けん引時",
                                                    "20   150.000",
                                                    "21   300.000",
                                                    "22    13.000",
                                                    "50   ≦ ",
                                                    "51  OK ",
                                                    "60    16.500",
                                                    "$0  1行.PFM",
                                                    "$R  5",
                                                    "$0  1行.PFM",
                                                    "99  腹起こし（前面矢板側）:W-300",
                                                    "$0  HKEKKA10.PFM",
                                                    "80  常    時",
                                                    "00     133.3",
                                                    "01   180.0",
                                                    "30   ≦ ",
                                                    "31  OK ",
                                                    "81  地 震 時",
                                                    "10     200.0",
                                                    "11   270.0",
                                                    "40   ≦ ",
                                                    "41  OK ",
                                                    "82  けん引時",
                                                    "20     100.0",
                                                    "21   180.0",
                                                    "50   ≦ ",
                                                    "51  OK ",
                                                    "$0  1行.PFM",
                                                    "$R  10",
                                                    "$0  1行.PFM",
                                                    "99  控 え 工：PC-C",
                                                    "$0  YKEKKA40.PFM",
                                                    "98  /m)",
                                                    "80  使用限界状態(常    時)",
                                                    "00    80.000",
                                                    "01    90.000",
                                                    "02    -3.000",
                                                    "30   ≦ ",
                                                    "31  OK ",
                                                    "03     2.000",
                                                    "04     5.000",
                                                    "32   ≦ ",
                                                    "33  OK ",
                                                    "81  終局限界状態(地 震 時)",
                                                    "10    95.000",
                                                    "11    95.000",
                                                    "12    -4.500",
                                                    "40   ≦ ",
                                                    "41  OK ",
                                                    "13     5.000",
                                                    "14     5.000",
                                                    "42   ≦ ",
                                                    "43  OK ",
                                                    "82  使用限界状態(けん引時)",
                                                    "20    60.000",
                                                    "21    90.000",
                                                    "22    -2.500",
                                                    "50   ≦ ",
                                                    "51  OK ",
                                                    "23     1.500",
                                                    "24     5.000",
                                                    "52   ≦ ",
                                                    "53  OK ",
                                                    "60    -5.000",
                                                    "$0  1行.PFM"}));
}

// A wale candidate that corrosion leaves without a web or flange was not
// tried: its side's table says so before the trials.
TEST(TrialResultsReport, AWaleCorrodedThroughIsNamedAsNoSection) {
  // Side 1 is the anchorage side, as the title in the expected lines shows. The refused candidates
  // carry a name and no values, so they print as plain notes between the title and the first tried
  // section.
  ScratchFolder folder;
  // Two HRNOS lines name the refused candidates and the single HROKS line gives the section that
  // was tried after them. Side 0 has no line at all, so nothing but the anchorage side's table can
  // satisfy the expected run.
  const std::string taihara =
      "TIZAI,1,1,0,\"SS400\"\nT_ELM,38,1134.11\nT_TA1,150.000,132.3,120.0,120.0,108.3\n"
      "HRNOS,1,\"2[150×75×6.5×10.0\"\nHRNOS,1,\"2[150×75×9.0×12.5\"\n"
      "HROKS,1,200.0,\"2[200×80×7.5×11.0\",1\nRSGM1,1,30.000,150.0,150.0\n";
  run_report(fixtures::kNeireOneCase, fixtures::kHikaeSheetPileOneCase, taihara);
  EXPECT_TRUE(
      holds_run(read_crlf_lines("RQDX0001.PDT"),
                {"99  ＜腹起こし（ 控え工側 ）計算トライアル結果表＞", "$0  TRI_TIZI.PFM",
                 "99  2[150×75×6.5×10.0：腐食でウェブかフランジの厚さが 0 以下となり断面とならない", "$0  TRI_TIZI.PFM",
                 "99  2[150×75×9.0×12.5：腐食でウェブかフランジの厚さが 0 以下となり断面とならない", "$R  4",
                 "$0  ZTRIAL10.PFM", "99  2[200×80×7.5×11.0"}));
  // The summary is about the adopted section, so the tried one is expected there under the same
  // side.
  const Lines summary = read_crlf_lines("RQDX0000.PDT");
  EXPECT_TRUE(holds_run(summary, {"99  腹起こし（ 控え工側 ）:2[200×80×7.5×11.0"}));
  // On the page the refused names stand in the column of the tried one (the
  // trial tables alone: the summary names the tried one too).
  std::filesystem::remove("RQDX0000.PDT");
  // The viewer lays out the folder it is given, so its data has to lie beside the chapters before
  // the layout starts.
  test_support::copy_viewer_data(std::filesystem::current_path());
  const viewer::Report report = viewer::lay_out_folder(std::filesystem::current_path());
  // The full-width colon belongs to the two refused names, since it opens the reason that follows
  // them; the tried name ends without one. All three are expected at byte offset 4, that is after
  // four columns.
  for (const char* name : {"2[150×75×6.5×10.0：", "2[150×75×9.0×12.5：", "2[200×80×7.5×11.0"}) {
    EXPECT_EQ(page_column_of(report, name), 4) << name;
  }
}

// An anchor plate turns the comparison round: the value is a safety factor and has to reach its
// limit, so a passing row prints ≧ where a stress prints ≦.
TEST(TrialResultsReport, AnAnchorPlateIsJudgedBySafetyFactorsAtLeastTheRequiredOnes) {
  ScratchFolder folder;
  run_report(fixtures::kNeireTwoCases, fixtures::kHikaePlateTwoCases, fixtures::kTaiharaRodTwoCases);
  // 2.75 against 2.50 passes with room, and 1.20 against 1.20 passes on equality, so a strict
  // comparison would turn the second row into OUT. The rows name no section, because the plate has
  // no trial list of sections to choose from here.
  EXPECT_TRUE(holds_run(read_crlf_lines("RQDX0001.PDT"),
                        {"99  ＜控え工計算トライアル結果表＞", "$R  5", "$0  FTRIAL10.PFM",
                         "$0  FTRIAL11.PFM", "98  常    時", "01      2.75", "03      2.50", "20   ≧ ", "21  OK ",
                         "$0  FTRIAL11.PFM", "98  地 震 時", "01      1.20", "03      1.20", "20   ≧ ", "21  OK ",
                         "$0  1行.PFM"}));
  const Lines summary = read_crlf_lines("RQDX0000.PDT");
  // The summary repeats the two factors under the plate's own template, with the same ≧ as the
  // trial table. No tip level follows them, unlike the block of a pile.
  EXPECT_TRUE(holds_run(summary, {"$R  5", "$0  1行.PFM", "99  控え版", "$0  FKEKKA11.PFM",
                                  "80  常    時", "00      2.75", "01    2.50", "30   ≧ ", "31  OK ",
                                  "81  地 震 時", "10      1.20", "11    1.20", "40   ≧ ", "41  OK ", "$0  1行.PFM"}));
  // A high-tensile rod is judged by its allowable stress whatever its diameter.
  EXPECT_TRUE(holds_run(summary, {"99  タイロッド:高張力鋼590 径：50 mm", "$0  TKEKKA11.PFM",
                                  "80  常    時", "00     105.3", "01   250.0", "02    14.500", "30   ≦ ", "31  OK "}));
  // The chain ends before the plate's section check: the summary says it was not run.
  EXPECT_TRUE(holds_run(summary, {"41  OK ", "$0  1行.PFM", "$R  2", "$0  FKEKKANC.PFM", "$0  1行.PFM"}));
}

// The plate's section check, run after the chain, takes the place of the
// line that said it was not run: per direction its bars and a row of checks
// per case and limit state, each check judged against its limit.
TEST(TrialResultsReport, ThePlateSectionCheckIsWrittenIntoTheSummaryOfItsRun) {
  // The chain runs first because the rewrite works from the trial files and the summary that the
  // run left in the folder.
  ScratchFolder folder;
  run_report(fixtures::kNeireTwoCases, fixtures::kHikaePlateTwoCases, fixtures::kTaiharaRodTwoCases);
  formats::JobHeader header;
  // The header is read back from the run's own file and handed to the rewrite. With a blank header
  // the second line would differ from the chain's, and the comparison of the unchanged part at the
  // end would fail.
  ASSERT_EQ(formats::read_job_header(header), 0);
  // Kept in memory before the first rewrite, which overwrites the file under the same name.
  const Lines chain_summary = read_crlf_lines("RQDX0000.PDT");

  // The method is left at its default, which the expected title gives as the allowable stress
  // method. A row is a case, a limit-state flag and pairs of value and limit: 523.19 over 180.0
  // must print OUT and the three other pairs OK. In the second row 180.0 against 270.0 passes,
  // under the earthquake limits.
  PlateSectionSummary sigma;
  sigma.directions[0] = {"D13",
                         250.0,
                         {{0, false, {{523.19, 180.0}, {5.5, 8.0}, {0.2, 0.39}, {0.9, 1.6}}},
                          {1, false, {{180.0, 270.0}, {8.0, 12.0}, {0.4, 0.585}, {1.2, 2.4}}}}};
  sigma.directions[1] = {"D16", 200.0, {{0, false, {{120.0, 180.0}, {4.0, 8.0}, {0.2, 0.39}, {0.9, 1.6}}}}};
  // With limit states the flag separates two rows of the same case: false gives the ultimate state
  // and true the serviceability state, each with its own template. 0.85 against 1.0 passes and
  // 1.02 fails. The first pair of the serviceability row prints with six decimals, 0.012345, where
  // the others have two.
  PlateSectionSummary gamma;
  gamma.method = PlateSectionMethod::LimitStates;
  gamma.directions[0] = {
      "D19", 200.0, {{0, false, {{0.85, 1.0}, {1.02, 1.0}}}, {0, true, {{0.012345, 0.04}, {0.5, 1.0}}}}};
  // Both directions hold the same values, so the heading alone tells them apart; the expected
  // lines run on into the vertical heading to show that it follows the horizontal block.
  gamma.directions[1] = gamma.directions[0];
  // The plate is held by reference, so sigma and gamma have to outlive the array of cases; they
  // are locals of the same test.
  struct Case {
    const char* name;
    const PlateSectionSummary& plate;
    Lines rows;
  };
  // The expected lines of the first case stop within the second row, as holds_run looks for a run
  // of consecutive lines and not for the whole chapter.
  const Case cases[] = {
      {"allowable stresses",
       sigma,
       {"$R  13",           "$0  1行.PFM",      "99  控え版の断面（水平方向、許容応力度法）：鉄筋 D13 ＠250 mm",
        "$0  FKEKKA20.PFM", "$0  FKEKKA21.PFM", "80  常    時",
        "00    523.19",     "01    180.00",     "30   ＞ ",
        "31  OUT",          "02      5.50",     "03      8.00",
        "32   ≦ ",          "33  OK ",          "04      0.20",
        "05      0.39",     "34   ≦ ",          "35  OK ",
        "06      0.90",     "07      1.60",     "36   ≦ ",
        "37  OK ",          "$0  FKEKKA21.PFM", "80  地 震 時",
        "00    180.00",     "01    270.00",     "30   ≦ ",
        "31  OK "}},
      {"limit states",
       gamma,
       {"$R  8",
        "$0  1行.PFM",
        "99  控え版の断面（水平方向、限界状態設計法）：鉄筋 D19 ＠200 mm",
        "$0  FKEKKA30.PFM",
        "$0  FKEKKA31.PFM",
        "80  終局限界状態(常    時)",
        "00      0.85",
        "01      1.00",
        "30   ≦ ",
        "31  OK ",
        "02      1.02",
        "03      1.00",
        "32   ＞ ",
        "33  OUT",
        "$0  FKEKKA32.PFM",
        "80  使用限界状態(常    時)",
        "00  0.012345",
        "01  0.040000",
        "30   ≦ ",
        "31  OK ",
        "02      0.50",
        "03      1.00",
        "32   ≦ ",
        "33  OK ",
        "$0  1行.PFM",
        "$R  8",
        "$0  1行.PFM",
        "99  控え版の断面（鉛直方向、限界状態設計法）：鉄筋 D19 ＠200 mm"}},
  };
  // The cases share one folder on purpose. The second one finds a summary that already holds a
  // plate check and not the line saying it was not run, so a rewrite has to work on its own result
  // as well and leave no trace of the earlier method.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Anything but Written means that the file still holds the previous summary, so the checks
    // below would look at the wrong text; the test stops here instead.
    ASSERT_EQ(write_result_summary_with_plate(header, c.plate), SummaryRewrite::Written);
    EXPECT_TRUE(follows_chapter_grammar("RQDX0000.PDT"));
    const Lines summary = read_crlf_lines("RQDX0000.PDT");
    EXPECT_TRUE(holds_run(summary, c.rows));
    // The note that the check was not run must be gone: the new rows replace it and do not merely
    // stand beside it.
    EXPECT_EQ(std::count(summary.begin(), summary.end(), "$0  FKEKKANC.PFM"), 0);
    // The rest of the summary is the chain's.
    const auto plate_end = std::find(chain_summary.begin(), chain_summary.end(), "$0  FKEKKANC.PFM");
    ASSERT_NE(plate_end, chain_summary.end());
    // The comparison ends one line before the note's template, because the "$R" line in front of
    // it belongs to the replaced block and changes with it: "$R  2" for the note, "$R  13" or "$R
    // 8" for the checks. Everything before that has to be identical, line for line.
    EXPECT_TRUE(std::equal(chain_summary.begin(), plate_end - 1, summary.begin()));
  }
}

// A run that stopped before the end wrote no summary: the plate's check adds none.
TEST(TrialResultsReport, ThePlateSectionCheckWritesNoSummaryForARunThatStopped) {
  // The trial files are written without running the program, which leaves the folder as a stopped
  // chain does: complete inputs and no summary.
  ScratchFolder folder;
  fixtures::write_trial_files(fixtures::kNeireTwoCases, fixtures::kHikaePlateTwoCases, fixtures::kTaiharaRodTwoCases);
  // The missing summary decides the result, not the trial files, which are all there. An empty
  // header and an empty plate are enough, since nothing is to be written from them.
  EXPECT_EQ(write_result_summary_with_plate(formats::JobHeader{}, PlateSectionSummary{}), SummaryRewrite::NoSummary);
  // The return value alone would not show a summary written by mistake, so the folder is checked
  // too.
  EXPECT_FALSE(std::filesystem::exists("RQDX0000.PDT"));
}

// Coupled piles are two members in one anchorage, a push-in and a pull-out pile, each with its own
// trials, stresses and tip. The bearing and negative-friction checks follow both of them in blocks
// of their own.
TEST(TrialResultsReport, CoupledPilesWithBearingAndNegativeFrictionChecks) {
  ScratchFolder folder;
  run_report(fixtures::kNeireTwoCases, fixtures::kHikaeCoupledPiles, fixtures::kTaiharaMemberTwoCasesTowing);
  // The pull prints with its sign, -600.000, and the stress without one: 600 × 10 / 120.5 = 49.8,
  // which is compared with 140.0 as a magnitude.
  EXPECT_TRUE(holds_run(read_crlf_lines("RQDX0001.PDT"),
                        {"$R  6", "$0  KTRIAL10.PFM", "99  引抜き杭:φ600×12", "$0  KTRIAL11.PFM", "98  常    時",
                         "00       120.5", "01        -600.000", "02      49.8", "03   140.0", "20   ≦ ", "21  OK "}));
  const Lines summary = read_crlf_lines("RQDX0000.PDT");
  // The push-in pile closes with its own tip, -20.000, and the block of the pull-out pile follows
  // at once; the next expected run picks up at that pile's tip, -22.500.
  EXPECT_TRUE(holds_run(summary, {"$R  7", "$0  1行.PFM", "99  控 え 工(押込み杭):φ600×12", "$0  KKEKKA10.PFM",
                                  "80  常    時", "00      66.4", "01   140.0", "30   ≦ ", "31  OK ",
                                  "81  地 震 時", "10      74.7", "11   210.0", "40   ≦ ", "41  OK ",
                                  "82  けん引時", "20      58.1", "21   140.0", "50   ≦ ", "51  OK ",
                                  "60   -20.000", "$0  1行.PFM",
                                  "$R  7", "$0  1行.PFM", "99  控 え 工(引抜き杭):φ600×12"}));
  // The bearing block has a push-in half in fields 00 to 02 and a pull-out half in 03 to 05, so
  // its three captions appear twice. The push-in half holds dashes, and the note after the block
  // names that pile as the one not checked. In the friction block 1200.0 against 1100.0 is OUT and
  // 1200.0 against 1500.0 is OK, each pair with its own verdict.
  EXPECT_TRUE(holds_run(summary, {"60   -22.500", "$0  1行.PFM",
                                  "$R  5", "$0  KKEKKA13.PFM",
                                  "80  常    時", "00  ───────────", "81  地 震 時", "01  ───────────",
                                  "82  けん引時", "02  ───────────",
                                  "80  常    時", "03   600.000 ≦  650.0 OK ", "81  地 震 時", "04   700.000 ≦  700.0 OK ",
                                  "82  けん引時", "05   500.000 ≦  650.0 OK ", "$0  1行.PFM",
                                  "$R  2", "$0  KSIJI_NC.PFM", "00  押込み杭", "$0  1行.PFM",
                                  "$R  4", "$0  KKEKKA24.PFM", "00  1200.0", "01  1100.0", "02   ＞ ", "03  OUT",
                                  "04  1200.0", "05  1500.0", "06   ≦ ", "07  OK ", "$0  1行.PFM"}));
}

// The bearing block's heads stand over their values: each relation sign
// under the head's, each allowable value ending where "許容値" ends and each
// verdict under "判定".
TEST(TrialResultsReport, TheBearingBlockHeadsStandOverTheirValues) {
  // Measured on the pages and not in the chapter, because the heads come from the template and the
  // values from the fields; the layout is where the two meet.
  ScratchFolder folder;
  run_report(fixtures::kNeireTwoCases, fixtures::kHikaeCoupledPiles, fixtures::kTaiharaMemberTwoCasesTowing);
  test_support::copy_viewer_data(std::filesystem::current_path());
  const Lines lines = laid_out_lines(viewer::lay_out_folder(std::filesystem::current_path()));
  // "P+W" picks the head line of the bearing block, and everything below is measured against that
  // one line.
  const auto head = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& line) { return line.find("P+W") != std::string::npos; });
  ASSERT_NE(head, lines.end());
  const std::string allowable = "許容値";
  std::vector<std::size_t> allowable_ends;
  // The heads are left-aligned text and the values right-aligned numbers, so what is compared is
  // the last byte of the head: its start plus its length less one.
  for (std::size_t at : columns_of(*head, allowable)) allowable_ends.push_back(at + allowable.size() - 1);
  const std::vector<std::size_t> head_signs = columns_of(*head, "≦");
  const std::vector<std::size_t> head_verdicts = columns_of(*head, "判定");
  int rows = 0;
  for (auto row = head + 1; row != lines.end() && rows < 3; ++row) {
    const std::vector<std::size_t> signs = columns_of(*row, "≦");
    // Rules and other lines without a relation sign are passed over and do not count towards the
    // three rows, one for each case.
    if (signs.empty()) continue;
    ++rows;
    SCOPED_TRACE(*row);
    const std::vector<std::size_t> verdicts = columns_of(*row, "OK");
    // The loop below uses one index for signs and verdicts, so their numbers have to agree before
    // it starts.
    ASSERT_EQ(verdicts.size(), signs.size());
    for (std::size_t k = 0; k < signs.size(); ++k) {
      EXPECT_THAT(head_signs, ::testing::Contains(signs[k]));
      EXPECT_THAT(head_verdicts, ::testing::Contains(verdicts[k]));
      // A row reads like "650.0 OK": one blank stands between the limit and its verdict, so the
      // last digit of the limit is two columns before the "O".
      EXPECT_THAT(allowable_ends, ::testing::Contains(verdicts[k] - 2));
    }
  }
  // Without this count the test would pass on a page where no row was found at all.
  EXPECT_EQ(rows, 3);
}

// The byte width of `line` without its trailing blanks.
std::size_t inked_width(const std::string& line) {
  // Searching bytes is enough: the second byte of a code page 932 character is never an ASCII
  // blank, so the last byte found ends a whole character. A blank line has width 0.
  const std::size_t last = line.find_last_not_of(' ');
  return last == std::string::npos ? 0 : last + 1;
}

// With the displacement check the anchor pile's rows reach the page's right
// margin with the displacement's verdict; the rule under the column heads
// spans them, one case or three, judged by stress or by moment.
TEST(TrialResultsReport, TheRuleUnderTheDisplacementHeadsSpansTheAnchorPilesRows) {
  // The shared fixture is copied and its HTTRL switch turned from 0 to 1, which brings in the
  // displacement check; the 7 is the length of "HTTRL,0". If the fixture no longer held that text,
  // replace would throw, and the test could not run by accident without the check.
  std::string one_case = fixtures::kHikaeSheetPileOneCase;
  one_case.replace(one_case.find("HTTRL,0"), 7, "HTTRL,1");
  struct Case {
    const char* name;
    std::string neire;
    std::string hikae;
    std::string taihara;
    int rows;
  };
  // The last number is how many case rows must stand under the rule, so the two ends are covered:
  // one row with stresses and three with moments.
  const Case cases[] = {
      {"one case, by stress", fixtures::kNeireOneCase, one_case, fixtures::kTaiharaRodOneCase, 1},
      {"three cases, by moment", fixtures::kNeireTwoCases, fixtures::kHikaeKind4TwoCasesTowing,
       fixtures::kTaiharaMemberTwoCasesTowing, 3},
  };
  const std::string rule = "──";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case keeps the chapters of the first run out of the pages of the second,
    // as the viewer lays out the whole folder.
    ScratchFolder folder;
    run_report(c.neire, c.hikae, c.taihara);
    test_support::copy_viewer_data(std::filesystem::current_path());
    const Lines lines = laid_out_lines(viewer::lay_out_folder(std::filesystem::current_path()));
    // Both words have to be on the line: the displacement head and the required-tip head together
    // mark the summary block of an anchor pile with the displacement check.
    const auto head = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("変位量") != std::string::npos && line.find("所要根入れ") != std::string::npos;
    });
    ASSERT_NE(head, lines.end());
    // The search starts at the head, so the rule found is the one below it and not one from an
    // earlier table.
    const auto rule_line = std::find_if(head, lines.end(), [&](const std::string& line) {
      return line.find(rule) != std::string::npos;
    });
    ASSERT_NE(rule_line, lines.end());
    int rows = 0;
    // The rows end at the line of the decided tip, which is not a case row and is left out of the
    // width comparison.
    for (auto row = rule_line + 1; row != lines.end() && row->find("施工根入れ下端高") == std::string::npos; ++row) {
      SCOPED_TRACE(*row);
      // Every row has to end within the rule. The verdict of the displacement is the last thing on
      // a row, so it decides the width needed.
      EXPECT_LE(inked_width(*row), inked_width(*rule_line));
      ++rows;
    }
    // An exact count, so that a lost row and a stray line between the rule and the tip both fail.
    EXPECT_EQ(rows, c.rows);
    // The rule has to cover the heads as well, which can be wider than the rows below them.
    EXPECT_GE(inked_width(*rule_line), inked_width(*head));
  }
}

// When no supporting layer is given, neither pile can be checked for bearing, and the summary has
// to say so by name instead of leaving the block out silently.
TEST(TrialResultsReport, PilesWithoutASupportingLayerAreNamedAsNotCheckedForBearing) {
  ScratchFolder folder;
  // Everything from HSJSW to the end of the fixture is cut off and replaced by a line of zeros, so
  // any records behind it are gone as well.
  const std::string hikae = fixtures::kHikaeCoupledPiles.substr(0, fixtures::kHikaeCoupledPiles.find("HSJSW")) +
                            "HSJSW,0,0,0\n";
  run_report(fixtures::kNeireTwoCases, hikae, fixtures::kTaiharaMemberTwoCasesTowing);
  const Lines summary = read_crlf_lines("RQDX0000.PDT");
  // One note names both piles, separated by a full-width comma, and comes directly after the tip
  // of the pull-out pile. With one pile unchecked the same template held one name.
  EXPECT_TRUE(holds_run(summary, {"60   -22.500", "$0  1行.PFM", "$R  2", "$0  KSIJI_NC.PFM",
                                  "00  押込み杭、引抜き杭", "$0  1行.PFM"}));
  EXPECT_EQ(std::count(summary.begin(), summary.end(), "$0  KKEKKA33.PFM"), 0);
}

// A given embedment depth can leave the balance of free earth support short of
// its required safety factor: the summary judges it under the decided tip.
TEST(TrialResultsReport, TheEmbedmentSafetyFactorAtTheDecidedTipIsJudged) {
  // The ZNEF lines hold the factor reached and the factor required for each case. The earthquake
  // case is short on purpose, 1.08 against 1.20, while both stresses pass, so the one OUT comes
  // from the embedment.
  ScratchFolder folder;
  run_report("TRLSW,2\nZDNMN,1,2270,\"SP-IV\"\nZSGM1,180.500,79.5,180.0\nZSGM2,200.000,88.1,270.0\n"
             "ZNEF1,1.52,1.50\nZNEF2,1.08,1.20\nZKEKA,0\nZNEIR,-12.000,-13.500,-14.000\n",
             fixtures::kHikaePlateTwoCases, fixtures::kTaiharaRodTwoCases);
  // The factors follow the decided tip, -14.000, in the same block and before its closing line.
  // They use fields 05, 06, 34 and 35, clear of the stress fields. A factor that falls short
  // prints ＜, the opposite of ≧, where a stress that fails prints ＞.
  EXPECT_TRUE(holds_run(read_crlf_lines("RQDX0000.PDT"),
                        {"$R  12", "$0  1行.PFM", "99  前面矢板：SP-IV", "$0  YKEKKA11.PFM",
                         "80  常    時", "00      79.5", "01   180.0", "02   -12.000", "30   ≦ ", "31  OK ",
                         "81  地 震 時", "10      88.1", "11   270.0", "12   -13.500", "40   ≦ ", "41  OK ",
                         "60   -14.000", "$0  YKEKKAFS.PFM",
                         "80  常    時", "05      1.52", "06    1.50", "34   ≧ ", "35  OK ",
                         "81  地 震 時", "15      1.08", "16    1.20", "44   ＜ ", "45  OUT", "$0  1行.PFM"}));
}

// With Rowe's method a given embedment depth can fall short of the depth
// ratio his curve requires: the summary judges the ratio at the decided tip
// under the safety factors, in each case. The required tips are those of
// free earth support, which Rowe's check may deepen: their column names the
// method.
TEST(TrialResultsReport, RowesDepthRatioAtTheDecidedTipIsJudged) {
  // The safety factors pass in both cases, 1.95 against 1.50 and 1.40 against 1.20, so a verdict
  // of OUT below can come from nothing but the depth ratio.
  ScratchFolder folder;
  run_report(
      "TRLSW,2\nZDNMN,1,2270,\"SP-IV\"\nZSGM1,180.500,79.5,180.0\nZSGM2,200.000,88.1,270.0\n"
      "ZNEF1,1.95,1.50\nZNEF2,1.40,1.20\nZROW1,1.3889,1.3452\nZROW2,1.2778,1.3799\nZKEKA,0\n"
      "ZNEIR,-12.000,-13.500,-14.000\n",
      fixtures::kHikaePlateTwoCases, fixtures::kTaiharaRodTwoCases);
  // The method name in field 97 comes before the case rows, straight after the template that has
  // the head for it.
  EXPECT_TRUE(holds_run(read_crlf_lines("RQDX0000.PDT"), {"$R  17", "$0  1行.PFM", "99  前面矢板：SP-IV",
                                                          "$0  YKEKKA11.PFM", "97  (フリーアースサポート法)"}));
  // The run begins with the last verdict of the safety factors, which pins the ratio block
  // directly behind them. Ratios print with four decimals: 1.3889 against 1.3452 passes, and
  // 1.2778 against 1.3799 fails with ＜.
  EXPECT_TRUE(
      holds_run(read_crlf_lines("RQDX0000.PDT"),
                {"45  OK ", "$0  YKEKKARW.PFM", "80  常    時", "05    1.3889", "06    1.3452", "34   ≧ ", "35  OK ",
                 "81  地 震 時", "15    1.2778", "16    1.3799", "44   ＜ ", "45  OUT", "$0  1行.PFM"}));
}

// Without Rowe's method the summary has no ratio, and the required tips are
// those of the decided tip's own method.
TEST(TrialResultsReport, NoRoweRatioWithoutRowesMethod) {
  // The plain two-case fixture serves as the counterpart: a summary of two cases that must show
  // neither the ratio block nor the method name.
  ScratchFolder folder;
  run_report(fixtures::kNeireTwoCases, fixtures::kHikaePlateTwoCases, fixtures::kTaiharaRodTwoCases);
  const Lines summary = read_crlf_lines("RQDX0000.PDT");
  EXPECT_EQ(std::count(summary.begin(), summary.end(), "$0  YKEKKARW.PFM"), 0);
  // rfind with position 0 tests for a prefix, so "97" inside a value does not count as the field.
  EXPECT_EQ(
      std::count_if(summary.begin(), summary.end(), [](const std::string& line) { return line.rfind("97  ", 0) == 0; }),
      0);
}

// On the page, the method of the required tips stands under their column
// head, in one case or two, by stress or by moment.
TEST(TrialResultsReport, TheRequiredTipsColumnNamesFreeEarthSupportUnderRowesMethod) {
  // Shared by the two-case input; the one-case input below spells out its own first-case lines,
  // because the second-case ones do not belong in it.
  const std::string rowe = "ZNEF1,1.95,1.50\nZNEF2,1.40,1.20\nZROW1,1.3889,1.3452\nZROW2,1.2778,1.3799\n";
  struct Case {
    const char* name;
    std::string neire;
  };
  // The two inputs take different templates, by number of cases and by kind of judgement, and each
  // template needs its own place for the method name. In the one-case input 999.900 fills the
  // required tip of the case that was not run.
  const Case cases[] = {
      {"two cases, by stress", "TRLSW,2\nZDNMN,1,2270,\"SP-IV\"\nZSGM1,180.500,79.5,180.0\nZSGM2,200.000,88.1,270.0\n" +
                                   rowe + "ZNEIR,-12.000,-13.500,-14.000\n"},
      {"one case, by moment",
       "TRLSW,1\nZDNMN,4,3200,\"PC-A\"\nZSGM1,250.000,0.0,300.000\nZNEF1,1.95,1.50\nZROW1,1.3889,1.3452\n"
       "ZNEIR,-12.000,999.900,-14.000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    run_report(c.neire, fixtures::kHikaePlateTwoCases, fixtures::kTaiharaRodTwoCases);
    test_support::copy_viewer_data(std::filesystem::current_path());
    const Lines lines = laid_out_lines(viewer::lay_out_folder(std::filesystem::current_path()));
    // The first line with the required-tip head is the one wanted. The anchorage is a plate, whose
    // summary block has no such column.
    const auto head = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("所要根入れ") != std::string::npos;
    });
    ASSERT_NE(head, lines.end());
    ASSERT_GE(lines.end() - head, 3);
    EXPECT_NE(head[1].find("下端高(m)"), std::string::npos);
    // The method name has to begin at the very column where the head begins, two lines further
    // down. If the name were missing, find would return npos and the comparison would fail.
    EXPECT_EQ(head[2].find("(フリーアースサポート法)"), head->find("所要根入れ"));
    EXPECT_NE(head[3].find("──"), std::string::npos);
  }
}

// A member can reach the report without a single trial. It must keep its place in both chapters,
// with dashes for the values that do not exist, and not be dropped.
TEST(TrialResultsReport, AMemberWithoutTrialsPrintsADashBlock) {
  ScratchFolder folder;
  // The wall input has no section or stress lines, and the tie has its kind and grade but no size.
  // What remains are the tips: -12.345 required and -15.000 decided, with 999.900 for the case not
  // run.
  run_report("TRLSW,1\nZNEIR,-12.345,999.900,-15.000\n", fixtures::kHikaeSheetPileOneCase,
             "TIZAI,1,1,0,\"SS400\"\nHROKS,0,150.0,\"W\",1\nRSGM1,0,25.000,166.7,180.0\n");
  const Lines trials = read_crlf_lines("RQDX0001.PDT");
  // The wall's title is followed at once by the tie's, and the tie's grade line by the next title:
  // no table is opened for a member without trials.
  EXPECT_TRUE(holds_run(trials, {"99  ＜前面矢板計算トライアル結果表＞", "$1  TRI_TITL.PFM",
                                 "99  ＜タイ材計算トライアル結果表＞", "$0  TRI_TIZI.PFM", "99  タイロッド:SS400",
                                 "$1  TRI_TITL.PFM"}));
  const Lines summary = read_crlf_lines("RQDX0000.PDT");
  // Dashes take the place of value and limit, and the relation and verdict, fields 30 and 31, are
  // left out because there is nothing to judge. Values that do not come from the trials still
  // print, such as the tips of the wall and the tie's 14.500 and 15.000. The rod's name ends after
  // the grade, without a diameter.
  EXPECT_TRUE(holds_run(summary, {"$R  8", "$0  1行.PFM", "99  前面矢板：", "$0  YKEKKA12.PFM", "80  常    時",
                                  "00  ────", "01  ───", "02   -12.345", "60   -15.000", "$0  1行.PFM",
                                  "$R  8", "$0  1行.PFM", "99  タイロッド:SS400", "$0  TKEKKA12.PFM", "80  常    時",
                                  "00  ────", "01  ───", "02    14.500", "60    15.000", "$0  1行.PFM"}));
}

// Here the wale does have a trial, but the last cell of its HROKS line is 0 where the reported
// sides have 1. That cell decides, so the side must vanish from both chapters in spite of its
// data.
TEST(TrialResultsReport, NoReportedWaleSideLeavesNoWaleTableOrBlock) {
  ScratchFolder folder;
  run_report(fixtures::kNeireOneCase, fixtures::kHikaeSheetPileOneCase,
             "TIZAI,1,1,0,\"SS400\"\nT_ELM,42,1385.44\nT_TA1,150.000,108.3,108.3,120.0,108.3\n"
             "HROKS,0,150.0,\"W\",0\nRSGM1,0,25.000,166.7,180.0\n");
  // The search is for the bare word for a wale, which catches a title as well as a summary block,
  // on any line of either chapter.
  for (const char* chapter : {"RQDX0001.PDT", "RQDX0000.PDT"}) {
    for (const std::string& line : read_crlf_lines(chapter)) {
      EXPECT_EQ(line.find("腹起こし"), std::string::npos) << chapter << ": " << line;
    }
  }
}

// For rod grades 1 and 2 the limit comes from the diameter and not from the allowable stored as
// used in the file. The three cells hold different numbers, 250.0, 120.0 and 108.3, so the printed
// limit shows which one was taken.
TEST(TieRodLimits, GradesOneAndTwoTakeTheAllowableOfTheirDiameter) {
  struct Case {
    int grade;
    double diameter;
    const char* limit;
  };
  // Cells 3, 4 and 5: the allowable used, up to 40 mm, over 40 mm.
  const Case cases[] = {{1, 40.0, "03   120.0"}, {2, 40.5, "03   108.3"}, {3, 40.0, "03   250.0"}};
  // Grade 1 at 40.0 mm still takes the limit of the thinner rods, so 40 itself belongs to them;
  // grade 2 at 40.5 mm takes that of the thicker ones. Grade 3 keeps the 250.0 of the file
  // although its diameter is 40.0.
  for (const Case& c : cases) {
    ScratchFolder folder;
    char taihara[256];
    std::snprintf(taihara, sizeof taihara,
                  "TIZAI,1,%d,0,\"S\"\nT_ELM,%.1f,1000.00\nT_TA1,100.000,100.0,250.0,120.0,108.3\n", c.grade,
                  c.diameter);
    run_report(fixtures::kNeireOneCase, fixtures::kHikaeSheetPileOneCase, taihara);
    // The stress of 100.0 is below all three limits, so the verdict is OK in each case and the
    // limit line is what the cases differ by.
    EXPECT_TRUE(holds_run(read_crlf_lines("RQDX0001.PDT"), {"02     100.0", c.limit, "20   ≦ ", "21  OK "}))
        << c.grade << " " << c.diameter;
  }
}

// The summary names the two negative-friction checks as the chapter does
// (CW_SYM24.PFM): by name, by relation and with the unit of one pile.
TEST(TrialResultsReport, TheNegativeFrictionChecksAreNamedAsTheChapterNamesThem) {
  // Reads a template as raw bytes. The binary mode and the shared encoding matter, because the
  // search below compares bytes with the literals of this source.
  const auto text_of = [](const char* name) {
    std::ifstream in(test_support::source_folder() / "data" / "templates" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});  // code page 932, as the literals
  };
  const std::string summary = text_of("KKEKKA24.PFM");
  const std::string chapter = text_of("CW_SYM24.PFM");
  // The formulas are compared as they stand in the template source, markup included. A wording or
  // formula changed in one of the two templates and not in the other fails here.
  for (const char* name : {"照査 (1) 支持層の支持力", "照査 (2) 杭体の強度", "Ｒ$Sa$Z ≦ Ｒ$Su$Z'／1.2 － Ｐ$Snf$Z",
                           "Ｒ$Sa$Z ≦ 1.5･σ$Sa$Z･Ａ － Ｐ$Snf$Z", "kN/本"}) {
    EXPECT_NE(chapter.find(name), std::string::npos) << name;
    EXPECT_NE(summary.find(name), std::string::npos) << name;
  }
}

// `text` with its first `row` replaced by `changed`.
void replace_row(std::string& text, const std::string& row, const std::string& changed) {
  // If the row is not in the text, find gives npos and replace throws std::out_of_range, so a
  // fixture that has changed stops the test and is never run unaltered. Where a row occurs more
  // than once, the first is replaced.
  text.replace(text.find(row), row.size(), changed);
}

// A negative skin friction far beyond the pile's capacity leaves both
// limits of the summary's checks some -570000 kN: each prints with a blank
// before its verdict, where "-567584.4OUT" ran into it.
TEST(TrialResultsReport, TheNegativeFrictionLimitsOfSixDigitsStandClearOfTheirVerdicts) {
  ScratchFolder folder;
  std::string hikae = fixtures::kHikaeCoupledPiles;
  // The four cells are value and limit of the first check, then value and limit of the second, in
  // the order in which the summary prints them. Both limits are negative with six digits before
  // the point, the widest form this test asks of the column.
  replace_row(hikae, "HNEGA,1200.000000,1100.000000,1200.000000,1500.000000",
              "HNEGA,6007.400000,-567584.400000,6007.400000,-568178.100000");
  run_report(fixtures::kNeireTwoCases, hikae, fixtures::kTaiharaMemberTwoCasesTowing);
  test_support::copy_viewer_data(std::filesystem::current_path());
  const Lines lines = laid_out_lines(viewer::lay_out_folder(std::filesystem::current_path()));
  // The file's six decimals are rounded to one on the page, so -567584.400000 is looked up as
  // -567584.4.
  for (const char* limit : {"-567584.4", "-568178.1"}) {
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.find(limit) != std::string::npos; });
    ASSERT_NE(line, lines.end()) << limit;
    // The limit with a blank behind it has to be on the line; a verdict that touches the last
    // digit fails.
    EXPECT_NE(line->find(std::string(limit) + " "), std::string::npos) << *line;
  }
}

// The columns of the relation signs of a laid-out line.
std::vector<std::size_t> relation_columns(const std::string& line) {
  // The two signs are gathered in separate passes, hence the sort. Which sign stands at a column
  // is dropped on purpose: a wale that goes from 166.7 to a huge stress changes from ≦ to ＞, and
  // the column must stay while the sign does not.
  std::vector<std::size_t> columns = columns_of(line, "≦");
  for (std::size_t at : columns_of(line, "＞")) columns.push_back(at);
  std::sort(columns.begin(), columns.end());
  return columns;
}

// A trial section far too weak for its load (a user-added section of a Z
// that prints as 0) fails with a stress of any size: the trial table and the
// summary print it within its column, and every relation and limit stands
// where it stands for a stress of an ordinary size.
TEST(TrialResultsReport, AStressTooWideForItsColumnKeepsToIt) {
  // Puts the given sections and stresses into the first wall trial and the first wale trial, runs
  // the report and returns the pages as lines. The chapters stay in the current folder, so a read
  // after the call sees those of the latest run.
  const auto pages = [&](const std::string& wall_z, const std::string& wall_stress, const std::string& wale_z,
                         const std::string& wale_stress) {
    std::string neire = fixtures::kNeireOneCase;
    replace_row(neire, "ZDNMN,0,1127,", "ZDNMN,0," + wall_z + ",");
    replace_row(neire, "ZSGM1,180.500,160.2,155.0", "ZSGM1,180.500," + wall_stress + ",155.0");
    std::string taihara = fixtures::kTaiharaRodOneCase;
    replace_row(taihara, "HROKS,0,150.0,", "HROKS,0," + wale_z + ",");
    replace_row(taihara, "RSGM1,0,25.000,166.7,180.0", "RSGM1,0,25.000," + wale_stress + ",180.0");
    run_report(neire, fixtures::kHikaeSheetPileOneCase, taihara);
    test_support::copy_viewer_data(std::filesystem::current_path());
    return laid_out_lines(viewer::lay_out_folder(std::filesystem::current_path()));
  };
  // The pages of the ordinary run are held in memory before the second folder is made, because
  // from then on the current folder is the new one. The ordinary arguments are the fixture's own
  // values, so that run is the unchanged fixture.
  ScratchFolder ordinary_folder;
  const Lines ordinary = pages("1127", "160.2", "150.0", "166.7");
  ScratchFolder wide_folder;
  const Lines wide = pages("0", "35000000.0", "0.0", "1000000000000.0");
  const Lines trials = read_crlf_lines("RQDX0001.PDT");
  // The five values are the two wall trials, the two wale sides and the anchor pile. 35000000.0
  // loses its decimal and still prints in full, while 1000000000000.0 changes to 1.000E+12. The
  // untouched ones keep one decimal.
  EXPECT_EQ(test_support::field_values(trials, "ZTRIAL11.PFM", "02"),
            (Lines{"35000000", "    79.5", "1.000E+12", "   150.0", "    33.1"}));
  // The summary shows the wide wale stress in the same form as the trial table. The wide wall
  // stress is not there, because it belongs to a trial that was not adopted.
  EXPECT_EQ(test_support::field_values(read_crlf_lines("RQDX0000.PDT"), "HKEKKA12.PFM", "00"),
            (Lines{"1.000E+12", "   150.0"}));
  // Lines are compared by index below, so the pages need the same number of lines; a value that
  // pushed out an extra line would already fail here.
  ASSERT_EQ(wide.size(), ordinary.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    EXPECT_EQ(relation_columns(wide[i]), relation_columns(ordinary[i])) << wide[i] << "\n" << ordinary[i];
  }
}

// An anchor pile tried before the one adopted, far too weak for its load,
// has a head displacement of any size: the trial table prints it within its
// column, and its relation and limit stand where they stand for a
// displacement of an ordinary size.
TEST(TrialResultsReport, ADisplacementTooWideForItsColumnKeepsToIt) {
  // Turns the displacement check on and sets the displacement of the anchor pile's first trial in
  // the fixture, then returns the pages as lines.
  const auto pages = [&](const std::string& displacement) {
    std::string hikae = fixtures::kHikaeSheetPileOneCase;
    replace_row(hikae, "HTTRL,0", "HTTRL,1");
    replace_row(hikae, "HSGM1,50.250,33.1,180.0,1.234,", "HSGM1,50.250,33.1,180.0," + displacement + ",");
    run_report(fixtures::kNeireOneCase, hikae, fixtures::kTaiharaRodOneCase);
    test_support::copy_viewer_data(std::filesystem::current_path());
    return laid_out_lines(viewer::lay_out_folder(std::filesystem::current_path()));
  };
  ScratchFolder ordinary_folder;
  const Lines ordinary = pages("1.234");
  // The two values lie on either side of the change of form. 99999999.999 prints in full with
  // twelve characters, and 1234567890123.456 goes over to 1.234568E+12, which is twelve characters
  // as well.
  for (const auto& [displacement, printed] :
       {std::pair{"99999999.999", "99999999.999"}, std::pair{"1234567890123.456", "1.234568E+12"}}) {
    SCOPED_TRACE(displacement);
    ScratchFolder wide_folder;
    const Lines wide = pages(displacement);
    // The one-case run has a single anchor trial, so exactly one displacement is expected.
    EXPECT_EQ(test_support::field_values(read_crlf_lines("RQDX0001.PDT"), "HTRIAL11.PFM", "01"), Lines{printed});
    // The same number of lines is required first, because the relation columns are then compared
    // line by line.
    ASSERT_EQ(wide.size(), ordinary.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
      EXPECT_EQ(relation_columns(wide[i]), relation_columns(ordinary[i])) << wide[i] << "\n" << ordinary[i];
    }
  }
}

}  // namespace
}  // namespace rqdx1trl

namespace rqdx1trl {
namespace {

// A user-added section's Z of any size within its domain prints whole within
// its column, a tiny one of a wale with the decimals a checker recomputes
// its stress from, and every relation and limit stands where it stands for
// a Z of an ordinary size.
TEST(TrialResultsReport, ASectionModulusOfAnySizeKeepsToItsColumn) {
  // The stresses of the first trials over their Z, kept where a large Z
  // leaves them 0.0.
  const auto pages = [&](const std::string& wall_z, const std::string& anchor_z, const std::string& wale_z,
                         bool stresses_of_nothing = false) {
    std::string neire = fixtures::kNeireOneCase;
    replace_row(neire, "ZDNMN,0,1127,", "ZDNMN,0," + wall_z + ",");
    std::string hikae = fixtures::kHikaeSheetPileOneCase;
    replace_row(hikae, "HDNMN,0,1520,", "HDNMN,0," + anchor_z + ",");
    std::string taihara = fixtures::kTaiharaRodOneCase;
    replace_row(taihara, "HROKS,0,150.0,", "HROKS,0," + wale_z + ",");
    // A stress has to suit the section it is printed with: 180.500 × 1000 / 9999999999 is about
    // 0.00002 and prints as 0.0. Without this the rows would pair a huge section with the stress
    // of an ordinary one.
    if (stresses_of_nothing) {
      replace_row(neire, "ZSGM1,180.500,160.2,", "ZSGM1,180.500,0.0,");
      replace_row(hikae, "HSGM1,50.250,33.1,", "HSGM1,50.250,0.0,");
      replace_row(taihara, "RSGM1,0,25.000,166.7,", "RSGM1,0,25.000,0.0,");
    }
    run_report(neire, hikae, taihara);
    test_support::copy_viewer_data(std::filesystem::current_path());
    return laid_out_lines(viewer::lay_out_folder(std::filesystem::current_path()));
  };
  ScratchFolder ordinary_folder;
  const Lines ordinary = pages("1127", "1520", "150.0");
  ScratchFolder large_folder;
  const Lines large = pages("9999999999", "5000000", "1000000000.0", true);
  const Lines trials = read_crlf_lines("RQDX0001.PDT");
  // All values fill ten characters. 9999999999 takes the whole column, and 1000000000.0 gives up
  // its decimal to fit, while the second wale keeps 200.0. The order is two wall trials, two wale
  // sides, then the anchor pile.
  EXPECT_EQ(test_support::field_values(trials, "ZTRIAL11.PFM", "00"),
            (Lines{"9999999999", "      2270", "1000000000", "     200.0", "   5000000"}));
  // Equal line counts come first, since the loop pairs the lines of the two runs by index.
  ASSERT_EQ(large.size(), ordinary.size());
  for (std::size_t i = 0; i < large.size(); ++i) {
    EXPECT_EQ(relation_columns(large[i]), relation_columns(ordinary[i])) << large[i] << "\n" << ordinary[i];
  }
  ScratchFolder tiny_folder;
  // The returned pages are not needed here; the call is made for the chapter it leaves in the
  // folder.
  pages("1127", "1520", "0.01");
  // Index 2 is the front-wall side's wale. With one decimal 0.01 would print as 0.0, so a small
  // section gets four.
  EXPECT_EQ(test_support::field_values(read_crlf_lines("RQDX0001.PDT"), "ZTRIAL11.PFM", "00")[2], "    0.0100");
}

// A tie's tension and a pile's axial force and bearing are those of one piece:
// the heads of the trial tables and the result summary say so, and no head
// gives a bare kN.
TEST(TrialResultsReport, ForceHeadsNameTheForceOfOnePiece) {
  const struct {
    const char* members;
    const std::string& neire;
    const std::string& hikae;
    const std::string& taihara;
    // The searched texts include the blanks between neighbouring heads, so they hold the distance
    // of the columns as well as the units.
    std::vector<std::string> heads;
  } cases[] = {
      {"tie rod",
       fixtures::kNeireOneCase,
       fixtures::kHikaeSheetPileOneCase,
       fixtures::kTaiharaRodOneCase,
       {"(kN/本)   (N/mm"}},
      {"tie member and coupled piles",
       fixtures::kNeireTwoCases,
       fixtures::kHikaeCoupledPiles,
       fixtures::kTaiharaMemberTwoCasesTowing,
       {"(kN/本)            (kN/本)", "(kN/本)       (kN/本)", "N(kN/本)", "押込み杭(kN/本)", "引抜き杭(kN/本)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.members);
    ScratchFolder folder;
    run_report(c.neire, c.hikae, c.taihara);
    test_support::copy_viewer_data(std::filesystem::current_path());
    const viewer::Report report = viewer::lay_out_folder(std::filesystem::current_path());
    for (const std::string& head : c.heads) EXPECT_GE(page_column_of(report, head), 0) << head;
    // The closing parenthesis matters: "(kN/本)" does not contain "(kN)", so a head fails if it
    // leaves out the piece the force belongs to. -1 is the answer for a text found on no line of
    // either chapter.
    EXPECT_EQ(page_column_of(report, "(kN)"), -1);
  }
}

// The summary prints the tip levels of the front wall and the anchorage
// (negative levels, not lengths): its templates name them as the result
// window does.
TEST(TrialResultsReport, TheSummaryTemplatesNameTipLevelsAsTheResultWindowDoes) {
  int named = 0;
  // Goes through the templates in the source tree and not through a run, so templates for case
  // counts that no fixture uses are covered too.
  for (const auto& entry : std::filesystem::directory_iterator(test_support::source_folder() / "data" / "templates")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("YKEKKA", 0) != 0 && name.rfind("KKEKKA", 0) != 0) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});  // code page 932, as the literals
    // Field 60 is the decided tip. Templates without it, such as those holding bearing checks,
    // print no such level and have no head to examine.
    if (text.find("{60}") == std::string::npos) continue;
    // The word for an embedment length must be gone and the one for the level of the tip present;
    // either test alone would let a template with both or with neither through.
    EXPECT_EQ(text.find("根入れ長"), std::string::npos) << name;
    EXPECT_NE(text.find("施工根入れ下端高"), std::string::npos) << name;
    // Field 02 is the required tip in the YKEKKA templates alone; in the KKEKKA family the number
    // can stand for something else, so the head is not asked for there.
    if (text.find("{02}") != std::string::npos && name.rfind("YKEKKA", 0) == 0) {
      EXPECT_NE(text.find("所要根入れ"), std::string::npos) << name;
    }
    ++named;
  }
  // Guards against an empty pass: with no template matched, because of a changed name or folder,
  // the loop would check nothing and still succeed.
  EXPECT_GT(named, 0);
}

// An embedded pile's allowable capacity has its weight taken off already, so
// its push-in column holds P alone: the summary's caption says so beside
// P + W, as the result window's legend does.
TEST(TrialResultsReport, TheSummaryBearingTemplatesSayWhatThePushInColumnHolds) {
  int captioned = 0;
  for (const auto& entry : std::filesystem::directory_iterator(test_support::source_folder() / "data" / "templates")) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});  // code page 932, as the literals
    // The templates are picked by the relation in their text and not by name, so a new one with
    // the same check is held to the caption without a change here.
    if (text.find("P+W ≦ 許容値") == std::string::npos) continue;
    EXPECT_NE(text.find("P+W：押込み杭の軸方向力と自重（埋込み杭はP）"), std::string::npos)
        << entry.path().filename().string();
    ++captioned;
  }
  // At least one template must have been examined; otherwise a reworded relation would turn the
  // whole test into a loop without checks.
  EXPECT_GT(captioned, 0);
}

}  // namespace
}  // namespace rqdx1trl
