// Reading the three trial-result files into the summary.
#include "app/results/result_summary.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/scratch_folder.h"

namespace results {
namespace {

// The temporary stream closes at the end of the statement, so the file is complete before it is
// read. The bare name is resolved against the current directory, which therefore has to be the
// scratch folder. Binary mode keeps each "\n" as written.
void write(const char* name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

// Covers the plain path through all three files with two wall cases. ZKEKA is an unknown key and
// zsgm2 differs only in case; both are skipped without a message, and the second trial stays open
// across them until ZSGM2 completes it.
TEST(ResultSummaryReading, TrialsFollowTheirOpeningLinesAndTheCaseCount) {
  test_support::ScratchFolder folder;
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
  write("HIKAE.TRL", "HKESW,0\nHTTRL,1\nHDNMN,0,1520,\"SP-III\"\nHSGM1,1,2,3,4,5\nT_LEN,10.0,11.0,0.0,12.5\n");
  write("TAIHARA.TRL",
        "TIZAI,1,2,1,\" SS400 \"\n"
        "T_ELM,42.0,13.85\n"
        "T_TA1,100.0,120.5,140.0,0,0\n"
        "HROKS,1,300,\"[-200x80x7.5x11\",1\n"
        "RSGM1,1,10.0,100.5,140.0\n");
  const SummaryRead read = read_result_summary(folder.path());
  EXPECT_TRUE(read.problems.empty());
  const ResultSummary& s = read.summary;
  EXPECT_EQ(s.cases_computed, 2);
  ASSERT_EQ(s.wall_trials.size(), 2U);
  EXPECT_EQ(s.wall_trials[1].name, "SP-IV");
  EXPECT_EQ(s.wall_trials[1].cases[1][1], 160.0) << "the lower-case key was skipped";
  EXPECT_EQ(s.wall_depths[2], -17.0);
  EXPECT_EQ(s.displacement_checked, 1);
  ASSERT_EQ(s.anchor_trials.size(), 1U);
  EXPECT_EQ(s.anchor_trials[0].cases[0][4], 5.0);
  EXPECT_EQ(s.tie_lengths[3], 12.5);
  // Quotes go but the spaces inside them stay; trimming is left to whoever shows the text.
  EXPECT_EQ(s.tie_steel_text, " SS400 ");
  EXPECT_EQ(s.towing_computed, 1);
  ASSERT_EQ(s.tie_trials.size(), 1U);
  EXPECT_EQ(s.tie_trials[0].diameter, 42.0);
  EXPECT_EQ(s.tie_trials[0].cases[0][1], 120.5);
  // The HROKS line names side 1, so side 0 must stay untouched.
  EXPECT_TRUE(s.wale_sides[0].trials.empty());
  EXPECT_EQ(s.wale_sides[1].wale_used, 1);
  EXPECT_EQ(s.wale_sides[1].trials[0].name, "[-200x80x7.5x11");
  EXPECT_EQ(s.wale_sides[1].trials[0].cases[0][2], 140.0);
}

// With one case computed, each ZSGM1 line completes its trial, so 40 pairs of lines give 40
// trials. The plate file has no HDNMN line, and its factors must still end up in trial 0.
TEST(ResultSummaryReading, EveryTrialIsKept) {
  test_support::ScratchFolder folder;
  std::string neire = "TRLSW,1\n";
  for (int k = 0; k < 40; ++k) neire += "ZDNMN,0," + std::to_string(k) + ",\"S" + std::to_string(k) + "\"\nZSGM1,1,2,3\n";
  write("NEIRE.TRL", neire);
  write("HIKAE.TRL", "HKESW,1\nHBNF1,1.80,1.50\nHBNF3,1.10,1.20\nT_LEN,1,2,3,4\n");
  write("TAIHARA.TRL", "TIZAI,3,1,0,\"タイケーブル\"\nT_ELM,\"F70TA\"\n");
  const SummaryRead read = read_result_summary(folder.path());
  const ResultSummary& s = read.summary;
  ASSERT_EQ(s.wall_trials.size(), 40U);
  EXPECT_EQ(s.wall_trials.back().name, "S39");
  EXPECT_EQ(s.anchorage_kind, 1);
  ASSERT_EQ(s.anchor_trials.size(), 1U) << "the plate's factors live in trial 0";
  EXPECT_EQ(s.anchor_trials[0].cases[0][1], 1.8);
  EXPECT_EQ(s.anchor_trials[0].cases[2][2], 1.2);
  // Kind 3 is not a tie rod, so T_ELM is read as a name and not as diameter and area.
  EXPECT_EQ(s.tie_trials[0].name, "F70TA");
}

TEST(ResultSummaryReading, MissingAndDamagedFilesAreToldAndTheRestIsKept) {
  test_support::ScratchFolder folder;
  write("NEIRE.TRL", "TRLSW,1\nZSGM1,1,2,3\nZDNMN,0,1,\"A\"\nZSGM1,1,x,3\nZNEIR,-1,-2,-3\n");
  write("HIKAE.TRL", "HKESW,2\nHSIJ1,10,20,30,40\nHSJSW,1,0,1\nHNEGA,1,2,3,4\n");
  const SummaryRead read = read_result_summary(folder.path());
  ASSERT_EQ(read.problems.size(), 3U);
  EXPECT_EQ(read.problems[0], "NEIRE.TRL の 2 行目(ZSGM1)が読めません.");
  EXPECT_EQ(read.problems[1], "NEIRE.TRL の 4 行目(ZSGM1)が読めません.");
  EXPECT_EQ(read.problems[2], "TAIHARA.TRL がありません.");
  // Lines after the damaged ones are still read.
  EXPECT_EQ(read.summary.wall_depths[2], -3.0);
  EXPECT_EQ(read.summary.bearing_values[0][1].acting, 30.0);
  EXPECT_EQ(read.summary.bearing_values[0][1].allowable, 40.0);
  EXPECT_EQ(read.summary.bearing_checks[2], 1);
}

}  // namespace
}  // namespace results
