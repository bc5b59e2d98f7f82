// Reading the three trial-result files, as the result summary window reads
// them (tolerant) and as the trial-results report reads them (strict).
#include "formats/trial_files.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "formats/anchorage_types.h"
#include "formats/trial_fixtures.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace formats {
namespace {

// The name has no folder part, so the file lands where the tests read it only once a ScratchFolder
// stands in the same test. Create the folder first, then write.
void write(const char* name, const std::string& text) { test_support::write_file(name, text); }

// Hands back the whole TrialRead rather than the record alone, since the tolerant reading tells
// damage in `problems` and does not end the program. read_strict drops that list, which only this
// reading fills.
TrialRead read_tolerant(const test_support::ScratchFolder& folder) {
  return read_trial_results(folder.path(), TrialReading::Tolerant);
}

// Checks which trial each case row goes to when two front-wall trials follow each other. With
// TRLSW,2 a trial is complete at its ZSGM2 row, so the second ZDNMN fills a new trial instead of
// overwriting the first.
TEST(TolerantTrialReading, TrialsFollowTheirOpeningLinesAndTheCaseCount) {
  test_support::ScratchFolder folder;
  // The lower-case zsgm2 row stands between the second trial's ZSGM1 and its real ZSGM2. If it
  // were read, its 1.0 would land in that trial and the ZSGM2 after it would be a repeated case
  // row. The stresses are free numbers here: 100.000 over 1520 would give 65.8 and not 190.5, but
  // this reading compares no quotient.
  write("NEIRE.TRL",
        "TRLSW,2\n"
        "ZDNMN,0,1520,\"SP-III\"\n"
        "ZSGM1,100.000,190.5,180.0\n"
        "ZSGM2,120.000,200.0,270.0\n"
        "ZDNMN,0,2270,\"SP-IV\"\n"
        "ZSGM1,100.000,150.5,180.0\n"
        "ZKEKA,0\n"
        "zsgm2,1.0,1.0,1.0\n"
        "ZSGM2,120.000,160.0,270.0\n"
        "ZNEIR,-14.250,-16.500,-17.000\n");
  // The five values of HSGM1 are 1 to 5 so that each one shows its own place: the allowable
  // displacement at place 4 must come back as 5.0.
  write("HIKAE.TRL", "HKESW,0\nHTTRL,1\nHDNMN,0,1520,\"SP-III\"\nHSGM1,1,2,3,4,5\nT_LEN,10.0,11.0,0.0,12.5\n");
  // The steel text has a blank on either side, which has to survive the reading. In RSGM1 the
  // first value is the side, so the moment is the second value of the row but goes to place 0 of
  // the case, and 140.0 to place 2.
  write("TAIHARA.TRL",
        "TIZAI,1,2,1,\" SS400 \"\n"
        "T_ELM,42.0,13.85\n"
        "T_TA1,100.0,120.5,140.0,0,0\n"
        "HROKS,1,300,\"[-200x80x7.5x11\",1\n"
        "RSGM1,1,10.0,100.5,140.0\n");
  const TrialRead read = read_tolerant(folder);
  // Neither the skipped lower-case key nor the missing second-case rows of the anchor, tie and
  // wale trials count as a problem in this reading, though TRLSW announces two cases.
  EXPECT_TRUE(read.problems.empty());
  const TrialResults& s = read.results;
  EXPECT_EQ(s.cases_computed, 2);
  // The sizes are asserted before the vectors are indexed, because a failed ASSERT leaves the test
  // while a failed EXPECT would go on to read past the end.
  ASSERT_EQ(s.wall_trials.size(), 2U);
  EXPECT_EQ(s.wall_trials[1].name, "SP-IV");
  EXPECT_EQ(s.wall_trials[1].cases[1][1], 160.0) << "the lower-case key was skipped";
  EXPECT_EQ(s.wall_depths[2], -17.0);
  EXPECT_EQ(s.displacement_checked, 1);
  ASSERT_EQ(s.anchor_trials.size(), 1U);
  EXPECT_EQ(s.anchor_trials[0].cases[0][4], 5.0);
  EXPECT_EQ(s.tie_lengths[3], 12.5);
  EXPECT_EQ(s.tie_steel_text, " SS400 ");
  // The towing flag is the third number of TIZAI, not a value of the TRLSW row, whose count covers
  // only the ordinary and the seismic case.
  EXPECT_EQ(s.towing_computed, 1);
  ASSERT_EQ(s.tie_trials.size(), 1U);
  EXPECT_EQ(s.tie_trials[0].diameter, 42.0);
  EXPECT_EQ(s.tie_trials[0].cases[0][1], 120.5);
  // No HROKS row names side 0, so its list stays empty; the rows of side 1 must not spill into it.
  EXPECT_TRUE(s.wale_sides[0].trials.empty());
  EXPECT_EQ(s.wale_sides[1].wale_used, 1);
  EXPECT_EQ(s.wale_sides[1].trials[0].name, "[-200x80x7.5x11");
  EXPECT_EQ(s.wale_sides[1].trials[0].cases[0][2], 140.0);
}

TEST(TolerantTrialReading, EveryTrialIsKept) {
  test_support::ScratchFolder folder;
  std::string neire = "TRLSW,1\n";
  // Forty trials are more than kMaxTrials, the count at which the strict reading stops. With
  // TRLSW,1 each ZSGM1 row already completes its trial, so each ZDNMN row opens a new one.
  for (int k = 0; k < 40; ++k)
    neire += "ZDNMN,0," + std::to_string(k) + ",\"S" + std::to_string(k) + "\"\nZSGM1,1,2,3\n";
  write("NEIRE.TRL", neire);
  // HBNF rows come with no HDNMN before them. Their two numbers go to places 1 and 2 of the case,
  // leaving place 0 at zero: HBNF1 gives cases[0][1] = 1.8, and HBNF3 gives cases[2][2] = 1.2 for
  // the towing case.
  write("HIKAE.TRL", "HKESW,1\nHBNF1,1.80,1.50\nHBNF3,1.10,1.20\nT_LEN,1,2,3,4\n");
  // For a tie member that is not a rod, T_ELM carries a quoted name in place of the diameter and
  // the area.
  write("TAIHARA.TRL", "TIZAI,3,1,0,\"タイケーブル\"\nT_ELM,\"F70TA\"\n");
  const TrialRead read = read_tolerant(folder);
  const TrialResults& s = read.results;
  ASSERT_EQ(s.wall_trials.size(), 40U);
  EXPECT_EQ(s.wall_trials.back().name, "S39");
  EXPECT_EQ(s.anchorage_kind, formats::kAnchorPlate);
  ASSERT_EQ(s.anchor_trials.size(), 1U) << "the plate's factors live in trial 0";
  EXPECT_EQ(s.anchor_trials[0].cases[0][1], 1.8);
  EXPECT_EQ(s.anchor_trials[0].cases[2][2], 1.2);
  EXPECT_EQ(s.tie_trials[0].name, "F70TA");
}

TEST(TolerantTrialReading, MissingAndDamagedFilesAreToldAndTheRestIsKept) {
  test_support::ScratchFolder folder;
  write("NEIRE.TRL", "TRLSW,1\nZSGM1,1,2,3\nZDNMN,0,1,\"A\"\nZSGM1,1,x,3\nZNEIR,-1,-2,-3\n");
  // HSIJ1 stands ahead of HSJSW, so its values have to be kept without knowing yet which piles are
  // checked. They pair up as load and capacity: 10 and 20 for the push-in pile, 30 and 40 for the
  // pull-out pile.
  write("HIKAE.TRL", "HKESW,2\nHSIJ1,10,20,30,40\nHSJSW,1,0,1\nHNEGA,1,2,3,4\n");
  const TrialRead read = read_tolerant(folder);
  // TAIHARA.TRL is not written at all. Problems come in reading order, by file and then by line,
  // so the missing third file is told last. The count is asserted because the next lines index the
  // list.
  ASSERT_EQ(read.problems.size(), 3U);
  EXPECT_EQ(read.problems[0], "NEIRE.TRL の 2 行目(ZSGM1)が読めません.");
  EXPECT_EQ(read.problems[1], "NEIRE.TRL の 4 行目(ZSGM1)が読めません.");
  EXPECT_EQ(read.problems[2], "TAIHARA.TRL がありません.");
  EXPECT_EQ(read.results.wall_depths[2], -3.0);
  EXPECT_EQ(read.results.bearing_values[0][1].acting, 30.0);
  EXPECT_EQ(read.results.bearing_values[0][1].allowable, 40.0);
  EXPECT_EQ(read.results.bearing_checks[2], 1);
}

// Writes the three files and reads them back from the current folder, so the caller needs a
// ScratchFolder in place. A refusal ends the program; a test that expects one wraps the call in
// exit_code_of, while a test of well-formed files calls it directly.
TrialResults read_strict(const std::string& neire, const std::string& hikae, const std::string& taihara) {
  testing::write_trial_files(neire, hikae, taihara);
  return read_trial_results(".", TrialReading::Strict).results;
}

TEST(StrictTrialReading, FillsTheRecordFromTheThreeFiles) {
  test_support::ScratchFolder folder;
  const TrialResults r =
      read_strict(testing::kNeireTwoCases, testing::kHikaeKind4TwoCasesTowing, testing::kTaiharaMemberTwoCasesTowing);
  EXPECT_EQ(r.cases_computed, 2);
  EXPECT_EQ(r.towing_computed, 1);
  // The second trial is the adopted one. The first trial's seismic row has a limit of 300.000, so
  // finding 310.0 in wall_trials[1] shows that the later case row went to the later trial. For
  // these sections the limit is a moment.
  ASSERT_EQ(r.wall_trials.size(), 2U);
  EXPECT_EQ(r.wall_trials[1].kind, 4);
  EXPECT_DOUBLE_EQ(r.wall_trials[1].value, 4100);
  EXPECT_EQ(r.wall_trials[1].name, "PC-B");
  EXPECT_DOUBLE_EQ(r.wall_trials[1].cases[1][trial_value::kLimit], 310.0);
  EXPECT_DOUBLE_EQ(r.wall_depths[2], -16.0);
  ASSERT_EQ(r.anchor_trials.size(), 1U);
  EXPECT_EQ(r.displacement_checked, 1);
  // Index 2 is the towing case, which the anchorage, the tie member and the wales have and the
  // front wall does not.
  EXPECT_DOUBLE_EQ(r.anchor_trials[0].cases[2][trial_value::kDisplacement], 1.5);
  EXPECT_DOUBLE_EQ(r.anchor_trials[0].cases[1][trial_value::kDisplacementLimit], 5.0);
  // The fourth value of T_LEN is the decided tie length and the fourth of HNEIR the pile's own
  // value; the three before them belong to the ordinary, seismic and towing cases.
  EXPECT_DOUBLE_EQ(r.tie_lengths[3], 16.5);
  EXPECT_DOUBLE_EQ(r.anchor_depths[3], -5.0);
  EXPECT_EQ(r.tie_member_kind, 2);
  EXPECT_EQ(r.tie_steel_text, "タイブル");
  ASSERT_EQ(r.tie_trials.size(), 1U);
  EXPECT_EQ(r.tie_trials[0].name, "TB-100");
  EXPECT_DOUBLE_EQ(r.tie_trials[0].cases[2][trial_value::kForce], 150.0);
  ASSERT_EQ(r.wale_sides[0].trials.size(), 1U);
  ASSERT_EQ(r.wale_sides[1].trials.size(), 1U);
  // The flag and the trials of a side are independent: side 1 has wale_used 0 and still keeps its
  // trial with its case values. Code that reports wales has to look at the flag and not at whether
  // the list is empty.
  EXPECT_EQ(r.wale_sides[0].wale_used, 1);
  EXPECT_EQ(r.wale_sides[1].wale_used, 0);
  EXPECT_DOUBLE_EQ(r.wale_sides[1].trials[0].cases[2][trial_value::kMoment], 8.0);
  EXPECT_DOUBLE_EQ(r.wale_sides[0].trials[0].cases[1][trial_value::kLimit], 270.0);
}

TEST(StrictTrialReading, PlateAndCoupledPileRows) {
  test_support::ScratchFolder folder;
  const TrialResults plate =
      read_strict(testing::kNeireTwoCases, testing::kHikaePlateTwoCases, testing::kTaiharaRodTwoCases);
  EXPECT_EQ(plate.anchorage_kind, formats::kAnchorPlate);
  ASSERT_EQ(plate.anchor_trials.size(), 1U) << "the plate's factors live in trial 0";
  // Read through the plate's own place names: in trial 0 the safety factor sits where other trials
  // hold a stress, and the required factor where they hold a limit.
  EXPECT_DOUBLE_EQ(plate.anchor_trials[0].cases[1][trial_value::kSafetyFactor], 1.2);
  EXPECT_DOUBLE_EQ(plate.anchor_trials[0].cases[0][trial_value::kRequiredFactor], 2.5);

  // The second set of files replaces the first in the same folder, and the reading starts from a
  // fresh record, so nothing of the plate shows up in the pile results.
  const TrialResults piles =
      read_strict(testing::kNeireTwoCases, testing::kHikaeCoupledPiles, testing::kTaiharaMemberTwoCasesTowing);
  ASSERT_EQ(piles.anchor_trials.size(), 2U);
  // Pile order is fixed: index 0 is the push-in pile and index 1 the pull-out pile. The axial
  // force keeps its sign, so a pull-out force stays negative in the record.
  EXPECT_DOUBLE_EQ(piles.anchor_trials[1].cases[0][trial_value::kMoment], -600.0);
  // The three flags are taken one by one. Here the push-in pile is not checked while the pull-out
  // pile and the negative skin friction are, so the bearing values below are read at pile index 1.
  EXPECT_EQ(piles.bearing_checks, (std::array<int, 3>{0, 1, 1}));
  EXPECT_DOUBLE_EQ(piles.bearing_values[1][1].acting, 700.0);
  EXPECT_DOUBLE_EQ(piles.bearing_values[2][1].allowable, 650.0);
  EXPECT_DOUBLE_EQ(piles.negative_friction[3], 1500.0);
}

TEST(StrictTrialReading, KeysInAnyCaseCommentsAndUnknownRows) {
  test_support::ScratchFolder folder;
  // A comment row, a blank row, an unknown key and keys in mixed letter case in one file. The
  // stress has to fit its row even here: 1.000 over 1340 is 0.746, printed as 0.7.
  const TrialResults r =
      read_strict("# written by hand\ntrlsw,1\nZdNmN,0,1340,\"SP-III\"\n\nXXXXX,9\nzsgm1,1.000,0.7,3.0\nzneir,1,2,3\n",
                  testing::kHikaeSheetPileOneCase, testing::kTaiharaRodOneCase);
  EXPECT_EQ(r.cases_computed, 1);
  ASSERT_EQ(r.wall_trials.size(), 1U);
  EXPECT_DOUBLE_EQ(r.wall_trials[0].cases[0][trial_value::kStress], 0.7);
}

TEST(StrictTrialReading, CrLfLinesAndALastRowWithoutLineEndAreRead) {
  test_support::ScratchFolder folder;
  // The first row sets the line end the whole file must keep, here CR LF; the final row may lack
  // one. This goes file by file, as TAIHARA.TRL uses LF in the same run. The stresses match their
  // quotients (180.5 over 1127 gives 160.2, 200.0 gives 177.5), but a stress above its limit, such
  // as 177.5 against 2.0, is only a failed trial and is read.
  const TrialResults r = read_strict(
      "TRLSW,2\r\nZDNMN,0,1127,\"SP-III\"\r\nZSGM1,180.500,160.2,155.0\r\nZSGM2,200.0,177.5,2.0\r\n"
      "ZNEIR,-1.0,-2.0,-3.0",
      testing::kHikaePlateTwoCases, "TIZAI,1,1,0,\"SS400\"\n");
  ASSERT_EQ(r.wall_trials.size(), 1U);
  EXPECT_EQ(r.wall_trials[0].cases[1], (std::array<double, 3>{200.0, 177.5, 2.0}));
  EXPECT_DOUBLE_EQ(r.wall_depths[2], -3.0);
}

TEST(StrictTrialReading, NamesOf64BytesFitAndLongerOnesAreCutAtACharacterBoundary) {
  test_support::ScratchFolder folder;
  // The character has to take two bytes in the strings of this program, so 32 of them fill
  // kTrialTextBytes exactly. With an "A" in front the name has 65 bytes. A cut at 64 would split
  // the last character, so only 31 whole ones stay: 1 + 62 = 63 bytes. An encoding with another
  // width would break the numbers of this test.
  std::string name32;
  for (int i = 0; i < 32; ++i) name32 += "鋼";
  const TrialResults r = read_strict("TRLSW,1\nZDNMN,0,1,\"" + name32 + "\"\nZSGM1,0,0,1\nZDNMN,0,1,\"A" + name32 +
                                         "\"\nZSGM1,0,0,1\n"
                                         "ZNEIR,1,2,3\n",
                                     testing::kHikaeSheetPileOneCase, testing::kTaiharaRodOneCase);
  ASSERT_EQ(r.wall_trials.size(), 2U);
  EXPECT_EQ(r.wall_trials[0].name, name32);
  EXPECT_EQ(r.wall_trials[1].name, "A" + name32.substr(0, 62));
}

// The result summary window takes what it can of a damaged file; the strict
// reading refuses a repeated row (see the report's broken files).
TEST(TolerantTrialReading, ARepeatedKeyOverwritesAndTheLastHroksFlagOfASideHolds) {
  test_support::ScratchFolder folder;
  // Each RSGM1 follows its own HROKS, so no trial has a case row twice; that repetition would be
  // told. The repeated TRLSW and ZNEIR rows are opening and result rows, where the later one
  // simply takes the place of the earlier.
  testing::write_trial_files("TRLSW,2\nTRLSW,1\nZNEIR,1,2,3\nZNEIR,4,5,6\n", testing::kHikaeSheetPileOneCase,
                             "TIZAI,1,1,0,\"SS400\"\nHROKS,1,1.0,\"A\",1\nRSGM1,1,1,1,1\n"
                             "HROKS,1,2.0,\"B\",0\nRSGM1,1,2,2,2\n");
  const TrialRead read = read_tolerant(folder);
  EXPECT_TRUE(read.problems.empty());
  const TrialResults& r = read.results;
  EXPECT_EQ(r.cases_computed, 1);
  EXPECT_DOUBLE_EQ(r.wall_depths[0], 4.0);
  // The flag belongs to the side and not to the trial: the second HROKS sets it to 0, yet both
  // trials stay in the list.
  EXPECT_EQ(r.wale_sides[1].wale_used, 0);
  ASSERT_EQ(r.wale_sides[1].trials.size(), 2U);
  EXPECT_DOUBLE_EQ(r.wale_sides[1].trials[1].cases[0][trial_value::kMoment], 2.0);
}

// A CR that does not end its line, CR LF, and a CR LF line in a file of LF
// lines (the file ends its lines as its first line ends) are refused by the
// strict reading, naming the file and the line.
TEST(StrictTrialReading, CarriageReturnsOutOfTheFilesLineEndsAreRefused) {
  const std::string refusal = "(ERROR)-ﾄﾗｲｱﾙ結果表用ﾌｧｲﾙ(NEIRE.TRL)の";
  struct Case {
    std::string from;  // in the file of LF lines
    std::string to;
    std::string box;  // "" when the file is read
  };
  const Case cases[] = {
      {"ZNEIR,-11.000,-12.500,-16.000\n", "ZNEIR,-11.000,-12.500,-16.000", ""},
      {"ZSGM1,250.000,0.0,300.000\n", "ZSGM1,250.000,0.0,3\r00.000\n",
       refusal + "3行目: 行の途中に改行文字(CR)があります."},
      {"ZSGM2,310.000,0.0,300.000\n", "ZSGM2,310.000,0.0,300.000\r\n",
       refusal + "4行目: 行の途中に改行文字(CR)があります."},
      {"ZNEIR,-11.000,-12.500,-16.000\n", "ZNEIR,-11.000,-12.500,-16.000\r",
       refusal + "8行目: 行の途中に改行文字(CR)があります."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    test_support::ScratchFolder folder;
    std::string neire = testing::kNeireTwoCases;
    // If a fixture changes and `from` is no longer found, replace throws std::out_of_range, so the
    // case fails loudly rather than testing an unchanged file.
    neire.replace(neire.find(c.from), c.from.size(), c.to);
    // The recorder is made anew for each case, so a box from an earlier one cannot satisfy the
    // comparison; an empty last text stands for a file that was read without a box.
    test_support::BoxRecorder boxes;
    const int code = test_support::exit_code_of(
        [&] { read_strict(neire, testing::kHikaeKind4TwoCasesTowing, testing::kTaiharaMemberTwoCasesTowing); });
    EXPECT_EQ(code, c.box.empty() ? 0 : 1);
    EXPECT_EQ(boxes.last_text(), c.box);
  }
}

// The two readings differ where the two readers of the files differ: letter
// case of keys, and what a row that breaks the file does.
TEST(TrialReadings, AKeyInOtherLetterCaseIsReadOnlyByTheStrictReading) {
  test_support::ScratchFolder folder;
  testing::write_trial_files("trlsw,2\nZNEIR,1,2,3\n", testing::kHikaePlateTwoCases, "TIZAI,1,1,0,\"SS400\"\n");
  // Both readings take the same files. The tolerant one skips the trlsw row as an unknown key, so
  // the case count stays at its initial 0 instead of becoming 2.
  EXPECT_EQ(read_trial_results(".", TrialReading::Strict).results.cases_computed, 2);
  EXPECT_EQ(read_trial_results(".", TrialReading::Tolerant).results.cases_computed, 0);
}

// Two tie-rod trials, two wale trials on the front-wall side with a
// candidate between them that corrosion left without a section, one on the
// anchorage side; ordinary and seismic cases.
const char* const kTaiharaRows[] = {
    "TIZAI,1,1,0,\"SS400\"",
    "T_ELM,38,1134.11",
    "T_TA1,150.000,132.3,120.0,120.0,0.0",
    "T_TA2,220.000,194.0,180.0,180.0,0.0",
    "T_ELM,48,1520.53",
    "T_TA1,150.000,98.6,120.0,120.0,0.0",
    "T_TA2,220.000,144.7,180.0,180.0,0.0",
    "HROKS,0,150.0,\"2[150×75×6.5×10.0\",1",
    "RSGM1,0,25.000,166.7,140.0",
    "RSGM2,0,35.000,233.3,210.0",
    "HRNOS,0,\"2[180×75×7.0×10.5\"",
    "HROKS,0,300.0,\"2[250×90×9.0×13.0\",1",
    "RSGM1,0,25.000,83.3,140.0",
    "RSGM2,0,35.000,116.7,210.0",
    "HROKS,1,200.0,\"2[200×80×7.5×11.0\",1",
    "RSGM1,1,30.000,150.0,150.0",
    "RSGM2,1,40.000,200.0,225.0",
};

// Builds the file from kTaiharaRows with one row written `copies` times: 0 leaves it out, 1 gives
// the unchanged file and 2 puts the copy directly below. `changed_row` counts from 0 while the
// messages count lines from 1, and every row below the change moves by one line.
std::string taihara_with(std::size_t changed_row, int copies) {
  std::string text;
  for (std::size_t i = 0; i < std::size(kTaiharaRows); ++i) {
    for (int n = 0; n < (i == changed_row ? copies : 1); ++n) text += std::string(kTaiharaRows[i]) + "\n";
  }
  return text;
}

// Every row of TAIHARA.TRL but the names of the candidates passed over is
// one the file's opening row or a trial promises: with one missing or
// written twice, no trial could be told apart from the one before it, and a
// missing trial row would make the one before it the adopted one.
TEST(StrictTrialReading, ATieOrWaleRowMissingOrRepeatedIsRefusedNamingTheRow) {
  const std::string taihara = "(ERROR)-ﾄﾗｲｱﾙ結果表用ﾌｧｲﾙ(TAIHARA.TRL)";
  {
    // The unchanged file must be read first; otherwise the refusals below could come from a broken
    // base text and prove nothing.
    test_support::ScratchFolder folder;
    const TrialResults r = read_strict(testing::kNeireTwoCases, testing::kHikaePlateTwoCases, taihara_with(0, 1));
    ASSERT_EQ(r.tie_trials.size(), 2U);
    EXPECT_EQ(r.wale_sides[0].trials.size(), 2U);
    // The HRNOS row stands between two trials of side 0. Its name goes to the refused list only,
    // so the side still counts two trials and the RSGM rows around it keep their owners.
    EXPECT_EQ(r.wale_sides[0].refused, std::vector<std::string>{"2[180×75×7.0×10.5"});
  }
  struct Case {
    std::size_t row;  // from 0
    int copies;
    std::string message;  // "" where any refusal naming a row of the file will do
  };
  std::vector<Case> cases = {
      {4, 0,
       taihara + "の5行目(T_TA1): "
                 "2行目のトライアルにT_TA1の行がもう一度あります(トライアルの行が欠けているか、行が重なっています)."},
      {11, 0,
       taihara + "の12行目(RSGM1): "
                 "8行目のトライアルにRSGM1の行がもう一度あります(トライアルの行が欠けているか、行が重なっています)."},
      {2, 2,
       taihara + "の4行目(T_TA1): "
                 "2行目のトライアルにT_TA1の行がもう一度あります(トライアルの行が欠けているか、行が重なっています)."},
      {1, 0, taihara + "の2行目(T_TA1): 前にトライアルの行(T_ELM)がありません."},
      {7, 2, taihara + "の8行目のトライアルにRSGM1の行がありません."},
      {9, 0, taihara + "の8行目のトライアルにRSGM2の行がありません."},
  };
  // Adds every promised row once missing and once doubled, with an empty message: these cases
  // check only that the file is refused and the box points to a place in it. Exact texts are left
  // to the list above.
  for (std::size_t row = 0; row < std::size(kTaiharaRows); ++row) {
    if (std::string_view(kTaiharaRows[row]).starts_with("HRNOS")) continue;
    for (int copies : {0, 2}) cases.push_back({row, copies, ""});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(kTaiharaRows[c.row]) + (c.copies == 0 ? " missing" : " written twice"));
    test_support::ScratchFolder folder;
    test_support::BoxRecorder boxes;
    const int code = test_support::exit_code_of(
        [&] { read_strict(testing::kNeireTwoCases, testing::kHikaePlateTwoCases, taihara_with(c.row, c.copies)); });
    EXPECT_EQ(code, 1);
    if (!c.message.empty()) {
      EXPECT_EQ(boxes.last_text(), c.message);
    } else {
      EXPECT_TRUE(boxes.last_text().starts_with(taihara)) << boxes.last_text();
      const std::string& box = boxes.last_text();
      // A missing TIZAI row has no line to point to, so its message ends with the key instead of
      // naming a line.
      EXPECT_TRUE(box.find("行目") != std::string::npos || box.ends_with("TIZAIの行がありません.")) << box;
    }
  }
}

// The front wall's and the anchorage's case rows are held to one per trial
// alike.
TEST(StrictTrialReading, ACaseRowRepeatedInAWallOrAnchorTrialIsRefused) {
  test_support::ScratchFolder folder;
  std::string hikae = testing::kHikaeKind4TwoCasesTowing;
  const std::string row = "HSGM2,95.000,0.0,95.000,5.000,5.000\n";
  hikae.insert(hikae.find(row), row);
  test_support::BoxRecorder boxes;
  EXPECT_EQ(test_support::exit_code_of(
                [&] { read_strict(testing::kNeireTwoCases, hikae, testing::kTaiharaMemberTwoCasesTowing); }),
            1);
  EXPECT_EQ(boxes.last_text(),
            "(ERROR)-ﾄﾗｲｱﾙ結果表用ﾌｧｲﾙ(HIKAE.TRL)の6行目(HSGM2): "
            "3行目のトライアルにHSGM2の行がもう一度あります(トライアルの行が欠けているか、行が重なっています).");
}

// `text` with `row` replaced by `changed`.
std::string with_row(std::string text, const std::string& row, const std::string& changed) {
  // Only the first match is replaced, so `row` has to be long enough to pick out the intended
  // line; it may be just the start of a row, keeping the rest. A text that is not found makes
  // replace throw. `text` is a copy, so the shared fixtures stay as they are and calls can be
  // nested.
  text.replace(text.find(row), row.size(), changed);
  return text;
}

// A trial section far too weak for its load (a user-added section whose Z
// or area prints as 0) fails its check with a stress of any size, and the
// trial's row is read with it, of every member.
TEST(StrictTrialReading, AStressOfATrialSectionIsReadWhateverItsSize) {
  struct Case {
    const char* member;
    std::string neire, hikae, taihara;
    // Picks the stress of the member under test out of the record; lambdas without captures
    // convert to this pointer.
    double (*stress)(const TrialResults&);
    double expected;
  };
  using namespace testing;
  // A Z printed as 0 may be any value that rounds to 0, so no upper bound for the stress follows
  // from it. 180.5 with a stress of 35000000.0 means a Z of about 0.005, which the file shows as
  // 0.
  const std::string tiny_wall_z = with_row(kNeireOneCase, "ZDNMN,0,1127,", "ZDNMN,0,0,");
  // The stresses go up to 1e12, well over the 1e11 that is out of range for a checked allowable
  // displacement, so they pass only because a case row's stress needs merely to be finite.
  const Case cases[] = {
      {"front wall", with_row(tiny_wall_z, "ZSGM1,180.500,160.2,155.0", "ZSGM1,180.500,35000000.0,155.0"),
       kHikaeSheetPileOneCase, kTaiharaRodOneCase,
       [](const TrialResults& r) { return r.wall_trials[0].cases[0][trial_value::kStress]; }, 3.5e7},
      {"anchor sheet pile", kNeireOneCase,
       with_row(with_row(kHikaeSheetPileOneCase, "HDNMN,0,1520,", "HDNMN,0,0,"), "HSGM1,50.250,33.1,",
                "HSGM1,50.250,35000000.0,"),
       kTaiharaRodOneCase, [](const TrialResults& r) { return r.anchor_trials[0].cases[0][trial_value::kStress]; },
       3.5e7},
      {"group pile", kNeireTwoCases,
       with_row(with_row(kHikaeCoupledPiles, "HDNMN,1,120.5,", "HDNMN,1,0.0,"), "HSGM2,900.000,74.7,",
                "HSGM2,900.000,1000000000000.0,"),
       kTaiharaMemberTwoCasesTowing,
       [](const TrialResults& r) { return r.anchor_trials[0].cases[1][trial_value::kStress]; }, 1e12},
      {"tie rod", kNeireOneCase, kHikaeSheetPileOneCase,
       with_row(with_row(kTaiharaRodOneCase, "T_ELM,38,1134.11", "T_ELM,38,0.00"), "T_TA1,150.000,132.3,",
                "T_TA1,150.000,35000000.0,"),
       [](const TrialResults& r) { return r.tie_trials[0].cases[0][trial_value::kStress]; }, 3.5e7},
      {"wale", kNeireOneCase, kHikaeSheetPileOneCase,
       with_row(with_row(kTaiharaRodOneCase, "HROKS,1,200.0,", "HROKS,1,0.0,"), "RSGM1,1,30.000,150.0,",
                "RSGM1,1,30.000,5110300.0,"),
       [](const TrialResults& r) { return r.wale_sides[1].trials[0].cases[0][trial_value::kStress]; }, 5110300.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    test_support::ScratchFolder folder;
    test_support::BoxRecorder boxes;
    TrialResults r;
    const int exit_code = test_support::exit_code_of([&] { r = read_strict(c.neire, c.hikae, c.taihara); });
    EXPECT_EQ(exit_code, 0) << boxes.last_text();
    // After a refusal `r` is still empty and the accessor would index a vector with no elements.
    // The guard lets the loop go on to the other members after a failure.
    if (exit_code == 0) {
      EXPECT_DOUBLE_EQ(c.stress(r), c.expected);
    }
  }
}

// An anchor pile tried before the one adopted, far too weak for its load,
// fails with a head displacement of any size, and its row is read with it;
// one that is not a number is refused naming the file and the line.
TEST(StrictTrialReading, AnAnchorTrialsDisplacementIsReadWhateverItsSize) {
  using namespace testing;
  // The first value is finite but far beyond the bound for ordinary values; "inf" is a word that
  // number parsers commonly accept, so the reading has to turn it away itself.
  for (const char* displacement : {"1234567890123.456", "inf"}) {
    SCOPED_TRACE(displacement);
    const std::string hikae = with_row(kHikaeSheetPileOneCase, "HSGM1,50.250,33.1,180.0,1.234,",
                                       std::string("HSGM1,50.250,33.1,180.0,") + displacement + ",");
    test_support::ScratchFolder folder;
    test_support::BoxRecorder boxes;
    TrialResults r;
    const int exit_code =
        test_support::exit_code_of([&] { r = read_strict(kNeireOneCase, hikae, kTaiharaRodOneCase); });
    if (std::string(displacement) == "inf") {
      EXPECT_EQ(exit_code, 1);
      EXPECT_NE(boxes.last_text().find("(HIKAE.TRL)の4行目(HSGM1)"), std::string::npos) << boxes.last_text();
    } else {
      EXPECT_EQ(exit_code, 0) << boxes.last_text();
      EXPECT_DOUBLE_EQ(r.anchor_trials[0].cases[0][trial_value::kDisplacement], 1234567890123.456);
    }
  }
}

// An anchor trial's allowable displacement is bounded where the design checks
// the displacement (HTTRL 1) and read as the input held it where it does not.
TEST(StrictTrialReading, AnAllowableDisplacementIsBoundedOnlyWhereItIsChecked) {
  using namespace testing;
  for (const char* checked : {"0", "1"}) {
    SCOPED_TRACE(std::string("HTTRL,") + checked);
    // The inner call sets the displacement flag and the outer one the fifth value of the case row,
    // so the two runs differ in the flag alone. With "0" the inner call puts back the same text.
    const std::string hikae = with_row(with_row(kHikaeSheetPileOneCase, "HTTRL,0", std::string("HTTRL,") + checked),
                                       "HSGM1,50.250,33.1,180.0,1.234,5.000", "HSGM1,50.250,33.1,180.0,1.234,1e11");
    test_support::ScratchFolder folder;
    test_support::BoxRecorder boxes;
    TrialResults r;
    const int exit_code =
        test_support::exit_code_of([&] { r = read_strict(kNeireOneCase, hikae, kTaiharaRodOneCase); });
    if (std::string(checked) == "1") {
      EXPECT_EQ(exit_code, 1);
      EXPECT_NE(boxes.last_text().find("(HIKAE.TRL)の4行目(HSGM1)に範囲を超える値があります."), std::string::npos)
          << boxes.last_text();
    } else {
      // These are ASSERTs because the last line indexes the first trial; after an unexpected
      // refusal the list would be empty.
      ASSERT_EQ(exit_code, 0) << boxes.last_text();
      ASSERT_FALSE(r.anchor_trials.empty());
      EXPECT_DOUBLE_EQ(r.anchor_trials[0].cases[0][trial_value::kDisplacementLimit], 1e11);
    }
  }
}

// A stress of a trial row is |M|/Z (|N|/A) of the row's moment (force) and
// its trial's Z (area), as printed: one below 0, or another than that
// quotient within the printed decimals, is refused naming the file and the
// line, of every member. A PC sheet pile, judged by its moment, and a tie
// member, judged by its tension, carry a stress of 0.
TEST(StrictTrialReading, AStressThatIsNotTheQuotientOfItsRowIsRefused) {
  struct Case {
    const char* what;
    std::string neire, hikae, taihara;
    std::string box;  // "" when the files are read
  };
  using namespace testing;
  const std::string refusal = "(ERROR)-ﾄﾗｲｱﾙ結果表用ﾌｧｲﾙ";
  // Quotients are compared as printed: 180.500 over 2270 is 79.52, so 79.5 fits and 79.6 does not.
  // The magnitude of the force counts, so a negative moment or pull-out force goes with a positive
  // stress. A wale may match its Z or twice that: 30.000 over 200 allows 150.0 or 75.0, and 100.0
  // is neither. The sign is tested even where a Z of 0 leaves the size open. Messages show numbers
  // in short form, 180.500 as 180.5.
  const Case cases[] = {
      {"the fixtures as written", kNeireOneCase, kHikaeSheetPileOneCase, kTaiharaRodOneCase, ""},
      {"PC sheet piles and a tie member", kNeireTwoCases, kHikaeKind4TwoCasesTowing, kTaiharaMemberTwoCasesTowing, ""},
      {"coupled piles and their pull-out forces", kNeireTwoCases, kHikaeCoupledPiles, kTaiharaMemberTwoCasesTowing, ""},
      {"a moment of 0", with_row(kNeireOneCase, "ZSGM1,180.500,160.2,", "ZSGM1,0.000,0.0,"), kHikaeSheetPileOneCase,
       kTaiharaRodOneCase, ""},
      {"a negative moment", with_row(kNeireOneCase, "ZSGM1,180.500,160.2,", "ZSGM1,-180.500,160.2,"),
       kHikaeSheetPileOneCase, kTaiharaRodOneCase, ""},
      {"a wale of a user-added section", kNeireOneCase, kHikaeSheetPileOneCase,
       with_row(kTaiharaRodOneCase, "RSGM1,0,25.000,166.7,", "RSGM1,0,25.000,83.3,"), ""},
      {"a negative wall stress", with_row(kNeireOneCase, "ZSGM1,180.500,160.2,", "ZSGM1,180.500,-160.2,"),
       kHikaeSheetPileOneCase, kTaiharaRodOneCase, refusal + "(NEIRE.TRL)の3行目(ZSGM1): 応力度(-160.2)が負です."},
      {"a wall stress of -1e300 over a Z printed as 0",
       with_row(with_row(kNeireOneCase, "ZDNMN,0,1127,", "ZDNMN,0,0,"), "ZSGM1,180.500,160.2,",
                "ZSGM1,180.500,-1e300,"),
       kHikaeSheetPileOneCase, kTaiharaRodOneCase, refusal + "(NEIRE.TRL)の3行目(ZSGM1): 応力度(-1e+300)が負です."},
      {"a wall stress off by a unit", with_row(kNeireOneCase, "ZSGM1,180.500,79.5,", "ZSGM1,180.500,79.6,"),
       kHikaeSheetPileOneCase, kTaiharaRodOneCase,
       refusal + "(NEIRE.TRL)の5行目(ZSGM1): 応力度(79.6)が断面力(180.5)と断面(2270)から求まる値ではありません."},
      {"an anchor pile's stress", kNeireOneCase,
       with_row(kHikaeSheetPileOneCase, "HSGM1,50.250,33.1,", "HSGM1,50.250,3.3,"), kTaiharaRodOneCase,
       refusal + "(HIKAE.TRL)の4行目(HSGM1): 応力度(3.3)が断面力(50.25)と断面(1520)から求まる値ではありません."},
      {"a group pile's negative stress", kNeireTwoCases,
       with_row(kHikaeCoupledPiles, "HSGM2,-700.000,58.1,", "HSGM2,-700.000,-58.1,"), kTaiharaMemberTwoCasesTowing,
       refusal + "(HIKAE.TRL)の9行目(HSGM2): 応力度(-58.1)が負です."},
      {"a tie rod's stress", kNeireOneCase, kHikaeSheetPileOneCase,
       with_row(kTaiharaRodOneCase, "T_TA1,150.000,108.3,", "T_TA1,150.000,1.0,"),
       refusal + "(TAIHARA.TRL)の5行目(T_TA1): 応力度(1)が断面力(150)と断面(1385.44)から求まる値ではありません."},
      {"a wale's stress", kNeireOneCase, kHikaeSheetPileOneCase,
       with_row(kTaiharaRodOneCase, "RSGM1,1,30.000,150.0,", "RSGM1,1,30.000,100.0,"),
       refusal + "(TAIHARA.TRL)の9行目(RSGM1): 応力度(100)が断面力(30)と断面(200)から求まる値ではありません."},
      {"a tie member's negative stress", kNeireTwoCases, kHikaeKind4TwoCasesTowing,
       with_row(kTaiharaMemberTwoCasesTowing, "T_TA2,300.000,0.0,", "T_TA2,300.000,-1.0,"),
       refusal + "(TAIHARA.TRL)の4行目(T_TA2): 応力度(-1)が負です."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchFolder folder;
    test_support::BoxRecorder boxes;
    const int exit_code = test_support::exit_code_of([&] { read_strict(c.neire, c.hikae, c.taihara); });
    // An empty box text marks a case that must be read, so one field gives both the expected exit
    // code and the expected message.
    EXPECT_EQ(exit_code, c.box.empty() ? 0 : 1);
    EXPECT_EQ(boxes.last_text(), c.box);
  }
}

// Every row has the values of its key: one value too many ("1,5" for a
// stress of 1.5) or text after a quoted name is refused naming the file and
// the line.
TEST(StrictTrialReading, ARowWithAValueTooManyOrTextBesideItsQuotesIsRefused) {
  struct Case {
    const char* what;
    std::string neire, hikae, taihara;
    std::string box;
  };
  using namespace testing;
  const std::string refusal = "(ERROR)-ﾄﾗｲｱﾙ結果表用ﾌｧｲﾙ";
  const std::string too_many = "の値の数が多すぎます.";
  const std::string beside = "に引用符の外にはみ出した文字があります.";
  // A decimal comma splits one number in two: 79,5 makes ZSGM1 carry four values instead of three,
  // and the count is reported even though 79 would miss its quotient as well. Texts are counted
  // like numbers, so a second name is one too many. In the last case the doubled quote is part of
  // the name, the quote after 7.5 closes it, and the second quoted part lies outside.
  const Case cases[] = {
      {"a stress written 79,5", with_row(kNeireOneCase, "ZSGM1,180.500,79.5,", "ZSGM1,180.500,79,5,"),
       kHikaeSheetPileOneCase, kTaiharaRodOneCase, refusal + "(NEIRE.TRL)の5行目(ZSGM1)" + too_many},
      {"a value after the case count", with_row(kNeireOneCase, "TRLSW,1", "TRLSW,1,1"), kHikaeSheetPileOneCase,
       kTaiharaRodOneCase, refusal + "(NEIRE.TRL)の1行目(TRLSW)" + too_many},
      {"a second name", with_row(kNeireOneCase, "\"SP-IV\"", "\"SP-IV\",\"X\""), kHikaeSheetPileOneCase,
       kTaiharaRodOneCase, refusal + "(NEIRE.TRL)の4行目(ZDNMN)" + too_many},
      {"a displacement too many", kNeireOneCase,
       with_row(kHikaeSheetPileOneCase, "HSGM1,50.250,33.1,180.0,1.234,5.000", "HSGM1,50.250,33.1,180.0,1.234,5.000,1"),
       kTaiharaRodOneCase, refusal + "(HIKAE.TRL)の4行目(HSGM1)" + too_many},
      {"a tie member's name and a number", kNeireTwoCases, kHikaeKind4TwoCasesTowing,
       with_row(kTaiharaMemberTwoCasesTowing, "T_ELM,\"TB-100\"", "T_ELM,\"TB-100\",1"),
       refusal + "(TAIHARA.TRL)の2行目(T_ELM)" + too_many},
      {"a wale row too many", kNeireOneCase, kHikaeSheetPileOneCase,
       with_row(kTaiharaRodOneCase, "RSGM1,1,30.000,150.0,150.0", "RSGM1,1,30.000,150.0,150.0,0"),
       refusal + "(TAIHARA.TRL)の9行目(RSGM1)" + too_many},
      {"nan after a name", with_row(kNeireOneCase, "\"SP-IV\"", "\"SP-IV\" nan"), kHikaeSheetPileOneCase,
       kTaiharaRodOneCase, refusal + "(NEIRE.TRL)の4行目(ZDNMN)" + beside},
      {"text after a name", kNeireOneCase, with_row(kHikaeSheetPileOneCase, "\"SP-II\"", "\"SP-II\" abc"),
       kTaiharaRodOneCase, refusal + "(HIKAE.TRL)の3行目(HDNMN)" + beside},
      {"text before a name", kNeireOneCase, kHikaeSheetPileOneCase,
       with_row(kTaiharaRodOneCase, "\"SS400\"", "x\"SS400\""), refusal + "(TAIHARA.TRL)の1行目(TIZAI)" + beside},
      {"a second quoted part", kNeireOneCase, kHikaeSheetPileOneCase,
       with_row(kTaiharaRodOneCase, "\"2[200×80×7.5×11.0\"", "\"2[200×80\"\"×7.5\" \"×11.0\""),
       refusal + "(TAIHARA.TRL)の8行目(HROKS)" + beside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchFolder folder;
    test_support::BoxRecorder boxes;
    EXPECT_EQ(test_support::exit_code_of([&] { read_strict(c.neire, c.hikae, c.taihara); }), 1);
    EXPECT_EQ(boxes.last_text(), c.box);
  }
}

// A trial section's Z (or a group pile's area) is a section property: a
// user-added section of any Z within its domain is read, as large as it is,
// and one beyond the result files' section properties is refused.
TEST(StrictTrialReading, ASectionPropertyOfATrialIsReadWithinItsDomain) {
  struct Case {
    const char* member;
    std::string neire, hikae, taihara;
    double (*value)(const TrialResults&);
  };
  using namespace testing;
  // Builds the same three cases for a given Z. The stress is set to 0.0 because the quotient
  // vanishes at these sizes: 180.500 over 5000000 is 0.036, printed as 0.0. With the fixture's
  // stress left in place, the row would be refused for its quotient and the test would say nothing
  // about the range of Z.
  const auto cases = [](const char* z) {
    const std::string value(z);
    return std::vector<Case>{
        {"front wall",
         with_row(with_row(kNeireOneCase, "ZDNMN,0,1127,", "ZDNMN,0," + value + ","), "ZSGM1,180.500,160.2,",
                  "ZSGM1,180.500,0.0,"),
         kHikaeSheetPileOneCase, kTaiharaRodOneCase, [](const TrialResults& r) { return r.wall_trials[0].value; }},
        {"anchor sheet pile", kNeireOneCase,
         with_row(with_row(kHikaeSheetPileOneCase, "HDNMN,0,1520,", "HDNMN,0," + value + ","), "HSGM1,50.250,33.1,",
                  "HSGM1,50.250,0.0,"),
         kTaiharaRodOneCase, [](const TrialResults& r) { return r.anchor_trials[0].value; }},
        {"wale", kNeireOneCase, kHikaeSheetPileOneCase,
         with_row(with_row(kTaiharaRodOneCase, "HROKS,1,200.0,", "HROKS,1," + value + ","), "RSGM1,1,30.000,150.0,",
                  "RSGM1,1,30.000,0.0,"),
         [](const TrialResults& r) { return r.wale_sides[1].trials[0].value; }},
    };
  };
  // The vector returned by the call lives until the loop ends, so the reference to each case stays
  // valid.
  for (const Case& c : cases("5000000")) {
    SCOPED_TRACE(c.member);
    test_support::ScratchFolder folder;
    test_support::BoxRecorder boxes;
    TrialResults r;
    const int exit_code = test_support::exit_code_of([&] { r = read_strict(c.neire, c.hikae, c.taihara); });
    EXPECT_EQ(exit_code, 0) << boxes.last_text();
    if (exit_code == 0) {
      EXPECT_DOUBLE_EQ(c.value(r), 5e6);
    }
  }
  // At 20000000000 a stress of 0.0 still fits the quotient, so the only thing left to refuse is
  // the size of Z itself.
  for (const Case& c : cases("20000000000")) {
    SCOPED_TRACE(c.member);
    test_support::ScratchFolder folder;
    test_support::BoxRecorder boxes;
    EXPECT_EQ(test_support::exit_code_of([&] { read_strict(c.neire, c.hikae, c.taihara); }), 1);
    // Only the range message is looked for, since the file and the line differ from member to
    // member.
    EXPECT_NE(boxes.last_text().find("範囲を超える値があります"), std::string::npos) << boxes.last_text();
  }
}

}  // namespace
}  // namespace formats
