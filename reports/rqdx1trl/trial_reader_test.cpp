/*
 * Runs the trial reader on small file sets and checks the record it fills, or the error box and
 * exit code it ends with. Tests that look at the record use a helper that writes the three files
 * and reads them into a new record. Tests of broken or missing files start the whole report
 * program instead, so they can also see that no output was left behind. Files are written and read
 * by bare name, so a test sets up its scratch folder first.
 */
#include "reports/rqdx1trl/trial_reader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "reports/common/zero_fill.h"
#include "reports/rqdx1trl/rqdx1trl_main.h"
#include "reports/rqdx1trl/trial_fixtures.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace rqdx1trl {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::ScratchFolder;
using test_support::write_file;

// The files must be written before read_trial_files opens them. A broken set would end the program
// inside this call, so pass only complete ones.
std::unique_ptr<trial_results> read_files(const std::string& neire, const std::string& hikae,
                                          const std::string& taihara) {
  testing::write_trial_files(neire, hikae, taihara);
  auto results = report::allocate_record<trial_results>("x");
  read_trial_files(*results);
  return results;
}

TEST(TrialReader, FillsTheRecordFromTheThreeFiles) {
  ScratchFolder folder;
  // These sets turn on both the seismic and the towing case, so index 2 of the case dimension is
  // filled as well.
  const auto r = read_files(testing::kNeireTwoCases, testing::kHikaeKind4TwoCasesTowing,
                            testing::kTaiharaMemberTwoCasesTowing);
  EXPECT_EQ(r->case_count, 2);
  EXPECT_EQ(r->towing_flag, 1);
  EXPECT_EQ(r->wall_trial_count, 2);
  EXPECT_EQ(r->wall_kind[1], 4);
  EXPECT_DOUBLE_EQ(r->wall_modulus[1], 4100);
  EXPECT_EQ(r->wall_name[1].view(), "PC-B");
  EXPECT_DOUBLE_EQ(r->wall_allowable[1][1], 310.0);
  EXPECT_DOUBLE_EQ(r->wall_embedment[2], -16.0);
  EXPECT_EQ(r->anchor_trial_count, 1);
  EXPECT_EQ(r->allowable_displacement_switch, 1);
  EXPECT_DOUBLE_EQ(r->anchor_displacement[0][2], 1.5);
  EXPECT_DOUBLE_EQ(r->anchor_displacement_limit[0][1], 5.0);
  EXPECT_DOUBLE_EQ(r->tie_length[3], 16.5);
  EXPECT_DOUBLE_EQ(r->anchor_embedment[3], -5.0);
  EXPECT_EQ(r->tie_kind, 2);
  EXPECT_EQ(r->tie_material_name.view(), "タイブル");
  EXPECT_EQ(r->tie_name[0].view(), "TB-100");
  EXPECT_DOUBLE_EQ(r->tie_tension[0][2], 150.0);
  EXPECT_EQ(r->wale_trial_count[0], 1);
  EXPECT_EQ(r->wale_trial_count[1], 1);
  // The two sides hold different flags, which shows that an HROKS row writes only to its own side.
  EXPECT_EQ(r->wale_check_flag[0], 1);
  EXPECT_EQ(r->wale_check_flag[1], 0);
  EXPECT_DOUBLE_EQ(r->wale_moment[1][0][2], 8.0);
  EXPECT_DOUBLE_EQ(r->wale_allowable[0][0][1], 270.0);
}

TEST(TrialReader, PlateAndCoupledPileRows) {
  ScratchFolder folder;
  const auto plate = read_files(testing::kNeireTwoCases, testing::kHikaePlateTwoCases, testing::kTaiharaRodTwoCases);
  EXPECT_EQ(plate->anchorage_type, 1);
  // Zero trials beside filled values at [0][k]: HBNF rows open no trial.
  EXPECT_EQ(plate->anchor_trial_count, 0);
  EXPECT_DOUBLE_EQ(plate->anchor_stress[0][1], 1.2);
  EXPECT_DOUBLE_EQ(plate->anchor_allowable[0][0], 2.5);

  const auto piles =
      read_files(testing::kNeireTwoCases, testing::kHikaeCoupledPiles, testing::kTaiharaMemberTwoCasesTowing);
  // Two piles equal kCoupledPiles, the largest count that passes.
  EXPECT_EQ(piles->anchor_trial_count, 2);
  EXPECT_DOUBLE_EQ(piles->anchor_moment[1][0], -600.0);
  EXPECT_EQ(piles->bearing_push_flag, 0);
  EXPECT_EQ(piles->bearing_pull_flag, 1);
  EXPECT_EQ(piles->negative_friction_flag, 1);
  // Element [1][1] is cell 3 of HSIJ2, and the limit at [2][1] below is cell 4 of HSIJ3.
  EXPECT_DOUBLE_EQ(piles->bearing_value[1][1], 700.0);
  EXPECT_DOUBLE_EQ(piles->bearing_limit[2][1], 650.0);
  EXPECT_DOUBLE_EQ(piles->negative_friction[3], 1500.0);
}

TEST(TrialReader, KeysInAnyCaseCommentsAndUnknownRows) {
  ScratchFolder folder;
  // The blank row and the XXXXX row lie between the opening row and its case row, so this also
  // shows that skipped rows do not close a trial.
  const auto r = read_files("# written by hand\ntrlsw,1\nZdNmN,0,1340,\"SP-III\"\n\nXXXXX,9\nzsgm1,1.000,2.0,3.0\n",
                            testing::kHikaeSheetPileOneCase, testing::kTaiharaRodOneCase);
  EXPECT_EQ(r->case_count, 1);
  EXPECT_EQ(r->wall_trial_count, 1);
  EXPECT_DOUBLE_EQ(r->wall_stress[0][0], 2.0);
}

TEST(TrialReader, AShortRowInheritsNothingAndALastRowWithoutLineEndIsRead) {
  // No HDNMN, T_ELM or HROKS row is present, and that is accepted: the completeness check looks
  // only at trials that were opened.
  ScratchFolder folder;
  // The seismic row is short: its missing cells read 0, not the ordinary row's.
  const auto r = read_files("TRLSW,2\r\nZDNMN,0,1340,\"SP-III\"\r\nZSGM1,180.500,160.2,155.0\r\nZSGM2,200.0\r\n"
                            "ZNEIR,-1.0,-2.0,-3.0",
                            "HKESW,0\n", "TIZAI,1,1,0,\"SS400\"\n");
  EXPECT_DOUBLE_EQ(r->wall_moment[0][1], 200.0);
  EXPECT_DOUBLE_EQ(r->wall_stress[0][1], 0.0);
  EXPECT_DOUBLE_EQ(r->wall_allowable[0][1], 0.0);
  EXPECT_DOUBLE_EQ(r->wall_embedment[2], -3.0);
}

TEST(TrialReader, NamesOf64BytesFitAndLongerOnesAreCutAtACharacterBoundary) {
  ScratchFolder folder;
  std::string name32;
  // Each character takes two bytes here, so 32 of them fill the 64 bytes exactly. A leading "A"
  // shifts them by one: with 31 characters 1 + 62 = 63 bytes are used, and the next would end at
  // byte 65, so it is dropped whole.
  for (int i = 0; i < 32; ++i) name32 += "鋼";
  const auto r = read_files("TRLSW,1\nZDNMN,0,1,\"" + name32 + "\"\nZSGM1,1,1,1\nZDNMN,0,1,\"A" + name32 +
                                "\"\nZSGM1,1,1,1\n",
                            testing::kHikaeSheetPileOneCase, testing::kTaiharaRodOneCase);
  EXPECT_EQ(r->wall_name[0].view(), name32);
  EXPECT_EQ(r->wall_name[1].view(), "A" + name32.substr(0, 62));
}

TEST(TrialReader, ARepeatedKeyOverwritesAndTheLastHroksFlagOfASideHolds) {
  ScratchFolder folder;
  // The second TRLSW lowers the case count to 1, so an RSGM1 row alone completes a trial. The last
  // RSGM1 row names side 1 and lands in trial 1, which the second HROKS opened.
  const auto r = read_files("TRLSW,2\nTRLSW,1\nZNEIR,1,2,3\nZNEIR,4,5,6\n", testing::kHikaeSheetPileOneCase,
                            "TIZAI,1,1,0,\"SS400\"\nHROKS,1,1.0,\"A\",1\nRSGM1,1,1,1,1\n"
                            "HROKS,1,2.0,\"B\",0\nRSGM1,1,2,2,2\n");
  EXPECT_EQ(r->case_count, 1);
  EXPECT_DOUBLE_EQ(r->wall_embedment[0], 4.0);
  EXPECT_EQ(r->wale_check_flag[1], 0);
  EXPECT_EQ(r->wale_trial_count[1], 2);
  EXPECT_DOUBLE_EQ(r->wale_moment[1][1][0], 2.0);
}

// Broken trial-result files end the program before any chapter is written:
// no summary may show a wrong adopted trial.
TEST(TrialReader, BrokenFilesEndTheProgramWithTheErrorBox) {
  std::string thirty_one_walls = "TRLSW,1\n";
  // The <= gives 31 rounds of two rows after TRLSW, so the 31st ZDNMN is row 1 + 30 * 2 + 1 = 62,
  // the number expected in the message.
  for (int i = 0; i <= kMaxTrials; ++i) thirty_one_walls += "ZDNMN,0,1,\"S\"\nZSGM1,1,1,1\n";
  struct Case {
    const char* what;
    std::string neire, hikae, taihara;
    std::string message;  // a part of the error text
  };
  const std::string& neire = testing::kNeireOneCase;
  const std::string& hikae = testing::kHikaeSheetPileOneCase;
  const std::string& taihara = testing::kTaiharaRodOneCase;
  // Missing rows surface only in check_complete, which goes through walls, ties, wales and then
  // the anchorage, so a set must pass the earlier members to reach its own message. That is why
  // the plate set opens no wall trial: with TRLSW,2 it would need a ZSGM2 row first. In the towing
  // set the needed cases are {0, 2}, so T_TA3 is named and not T_TA2.
  const Case cases[] = {
      {"31 front-wall trials", thirty_one_walls, hikae, taihara, "(NEIRE.TRL)の62行目(ZDNMN): トライアル数が30を超えています."},
      {"a case row before its trial", "TRLSW,1\nZSGM1,1,1,1\n", hikae, taihara,
       "(NEIRE.TRL)の2行目(ZSGM1): 前にトライアルの行(ZDNMN)がありません."},
      {"an anchor case row before its trial", neire, "HKESW,0\nHSGM1,1,1,1,1,1\n", taihara,
       "(HIKAE.TRL)の2行目(HSGM1): 前にトライアルの行(HDNMN)がありません."},
      {"a tie case row before its trial", neire, hikae, "TIZAI,1,1,0,\"SS400\"\nT_TA1,1,1,1,1,1\n",
       "(TAIHARA.TRL)の2行目(T_TA1): 前にトライアルの行(T_ELM)がありません."},
      {"a wale case row before the side's trial", neire, hikae, "HROKS,0,1.0,\"A\",1\nRSGM1,0,1,1,1\nRSGM1,1,1,1,1\n",
       "(TAIHARA.TRL)の3行目(RSGM1): 前にトライアルの行(HROKS)がありません."},
      {"a wale side 2", neire, hikae, "HROKS,2,1.0,\"A\",1\n", "(TAIHARA.TRL)の1行目(HROKS): 腹起こしの側(2)が正しくありません."},
      {"a case count of 3", "TRLSW,3\n", hikae, taihara, "(NEIRE.TRL)の1行目(TRLSW): ケース数(3)が正しくありません."},
      {"a file cut after an opening row", neire + "ZDNMN,0,3000,\"SP-V\"\n", hikae, taihara,
       "(NEIRE.TRL)の7行目のトライアルにZSGM1の行がありません."},
      {"a seismic row missing", "TRLSW,2\nZDNMN,0,1,\"A\"\nZSGM1,1,1,1\nZDNMN,0,1,\"B\"\nZSGM1,1,1,1\nZSGM2,1,1,1\n",
       "HKESW,1\nHBNF1,1,1\nHBNF2,1,1\n", taihara, "(NEIRE.TRL)の2行目のトライアルにZSGM2の行がありません."},
      {"an anchor trial without its rows", neire, "HKESW,0\nHDNMN,0,1,\"A\"\n", taihara,
       "(HIKAE.TRL)の2行目のトライアルにHSGM1の行がありません."},
      {"a towing row missing", neire, hikae, "TIZAI,1,1,1,\"SS400\"\nT_ELM,38,1.0\nT_TA1,1,1,1,1,1\n",
       "(TAIHARA.TRL)の2行目のトライアルにT_TA3の行がありません."},
      {"a plate without its seismic factor", "TRLSW,2\n", "HKESW,1\nHBNF1,1,1\n", "TIZAI,1,1,0,\"SS400\"\n",
       "(HIKAE.TRL)にHBNF2の行がありません."},
      {"three coupled piles", neire,
       "HKESW,2\nHDNMN,1,1,\"A\"\nHSGM1,1,1,1,1,1\nHDNMN,1,1,\"B\"\nHSGM1,1,1,1,1,1\nHDNMN,1,1,\"C\"\nHSGM1,1,1,1,1,1\n",
       taihara, "(HIKAE.TRL)の控え組杭の杭(HDNMN)が2本を超えています."},
  };
  for (const Case& c : cases) {
    // Both are built anew for each set, so files and boxes of one set do not count in the next.
    ScratchFolder folder;
    BoxRecorder boxes;
    testing::write_trial_files(c.neire, c.hikae, c.taihara);
    EXPECT_EQ(exit_code_of(trial_results_report_main), 1) << c.what;
    ASSERT_EQ(boxes.boxes.size(), 1U) << c.what;
    // The table holds only the part after the common prefix, hence a search and not a comparison.
    EXPECT_NE(boxes.boxes[0].text.find(c.message), std::string::npos) << c.what;
    EXPECT_FALSE(std::filesystem::exists("RQDX0001.PDT")) << c.what;
    EXPECT_FALSE(std::filesystem::exists("RQDX0000.PDT")) << c.what;
  }
}

TEST(TrialReader, AMissingFileIsNamedInTheErrorBox) {
  for (const char* missing : {"NEIRE.TRL", "HIKAE.TRL", "TAIHARA.TRL"}) {
    ScratchFolder folder;
    BoxRecorder boxes;
    testing::write_trial_files(testing::kNeireOneCase, testing::kHikaeSheetPileOneCase, testing::kTaiharaRodOneCase);
    // The other two files stay valid, so the single box must come from the missing one.
    std::filesystem::remove(missing);
    EXPECT_EQ(exit_code_of(trial_results_report_main), 1);
    ASSERT_EQ(boxes.boxes.size(), 1U);
    EXPECT_EQ(boxes.boxes[0].text, "(ERROR)-ﾄﾗｲｱﾙ結果表用ﾌｧｲﾙ(" + std::string(missing) + ")がｵｰﾌﾟﾝできません.");
    EXPECT_FALSE(std::filesystem::exists("RQDX0001.PDT"));
  }
}

TEST(TrialReader, FileNamesAreMatchedWithoutRegardToCase) {
  ScratchFolder folder;
  testing::write_trial_files(testing::kNeireOneCase, testing::kHikaeSheetPileOneCase, testing::kTaiharaRodOneCase);
  // The reader still asks for the upper-case name, so exit code 0 shows that the lower-case file
  // was found.
  std::filesystem::rename("HIKAE.TRL", "hikae.trl");
  EXPECT_EQ(exit_code_of(trial_results_report_main), 0);
}

}  // namespace
}  // namespace rqdx1trl
