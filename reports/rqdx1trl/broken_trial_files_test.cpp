// Broken or missing trial-result files end RQDX1TRL with the error box.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/trial_files.h"
#include "formats/trial_fixtures.h"
#include "reports/rqdx1trl/rqdx1trl_main.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace rqdx1trl {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::ScratchFolder;

namespace fixtures = formats::testing;
using formats::kMaxTrials;

// Broken trial-result files end the program before any chapter is written:
// no summary may show a wrong adopted trial.
TEST(BrokenTrialFiles, BrokenFilesEndTheProgramWithTheErrorBox) {
  std::string thirty_one_walls = "TRLSW,1\n";
  for (int i = 0; i <= kMaxTrials; ++i) thirty_one_walls += "ZDNMN,0,1,\"S\"\nZSGM1,1,1,1\n";
  // A row holds the full text of the three files, in the order in which `write_trial_files` takes
  // them, and the part of the error text that tells its fault from the others.
  struct Case {
    const char* what;
    std::string neire, hikae, taihara;
    std::string message;  // a part of the error text
  };
  // These complete one-case files fill the places that a row does not damage, so the error can be
  // traced to the damaged text. Rows that announce two cases or coupled piles bring partner files
  // to match.
  const std::string& neire = fixtures::kNeireOneCase;
  const std::string& hikae = fixtures::kHikaeSheetPileOneCase;
  const std::string& taihara = fixtures::kTaiharaRodOneCase;
  const Case cases[] = {
      {"31 front-wall trials", thirty_one_walls, hikae, taihara,
       "(NEIRE.TRL)の62行目(ZDNMN): トライアル数が30を超えています."},
      {"a case row before its trial", "TRLSW,1\nZSGM1,1,1,1\n", hikae, taihara,
       "(NEIRE.TRL)の2行目(ZSGM1): 前にトライアルの行(ZDNMN)がありません."},
      {"an anchor case row before its trial", neire, "HKESW,0\nHSGM1,1,1,1,1,1\n", taihara,
       "(HIKAE.TRL)の2行目(HSGM1): 前にトライアルの行(HDNMN)がありません."},
      {"a tie case row before its trial", neire, hikae, "TIZAI,1,1,0,\"SS400\"\nT_TA1,1,1,1,1,1\n",
       "(TAIHARA.TRL)の2行目(T_TA1): 前にトライアルの行(T_ELM)がありません."},
      {"a wale case row before the side's trial", neire, hikae, "HROKS,0,1.0,\"A\",1\nRSGM1,0,1,1,1\nRSGM1,1,1,1,1\n",
       "(TAIHARA.TRL)の3行目(RSGM1): 前にトライアルの行(HROKS)がありません."},
      {"a wale side 2", neire, hikae, "HROKS,2,1.0,\"A\",1\n",
       "(TAIHARA.TRL)の1行目(HROKS): 腹起こしの側(2)が正しくありません."},
      {"a case count of 3", "TRLSW,3\n", hikae, taihara, "(NEIRE.TRL)の1行目(TRLSW): ケース数(3)が正しくありません."},
      // Switches and kinds beyond the values the engines write: refused, not
      // taken as another anchorage or tie member.
      {"an anchorage kind beyond int", neire, "HKESW,-2147483648\n", taihara,
       "(HIKAE.TRL)の1行目(HKESW): 控え工の種類(-2147483648)が正しくありません."},
      {"a tie member kind of -999", neire, hikae, "TIZAI,-999,1,0,\"SS400\"\n",
       "(TAIHARA.TRL)の1行目(TIZAI): タイ材の種類(-999)が正しくありません."},
      {"a towing flag of 7", neire, hikae, "TIZAI,1,1,7,\"SS400\"\n",
       "(TAIHARA.TRL)の1行目(TIZAI): けん引時のフラグ(7)が正しくありません."},
      {"a wale flag of 2", neire, hikae, "HROKS,0,1.0,\"A\",2\n",
       "(TAIHARA.TRL)の1行目(HROKS): 腹起こしの照査のフラグ(2)が正しくありません."},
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
      // Damaged values: none may print as a 0, a cut number or a number no
      // design holds.
      {"an empty allowable stress", "TRLSW,1\nZDNMN,0,1340,\"SP-III\"\nZSGM1,180.500,160.2,\n", hikae, taihara,
       "(NEIRE.TRL)の3行目(ZSGM1)に欠けた値か数値ではない値があります."},
      {"a required factor missing", neire + "ZNEF1,1.68\n", hikae, taihara,
       "(NEIRE.TRL)の7行目(ZNEF1)に欠けた値か数値ではない値があります."},
      {"a section modulus with trailing text", neire, "HKESW,0\nHDNMN,0,443x175,\"SP-II\"\n", taihara,
       "(HIKAE.TRL)の2行目(HDNMN)に欠けた値か数値ではない値があります."},
      {"a tie force that is no number", neire, hikae, "TIZAI,1,1,0,\"SS400\"\nT_ELM,38,1134.11\nT_TA1,x,1,1,1,1\n",
       "(TAIHARA.TRL)の3行目(T_TA1)に欠けた値か数値ではない値があります."},
      {"an anchorage kind with a fraction", neire, "HKESW,0.5\n", taihara,
       "(HIKAE.TRL)の1行目(HKESW)に欠けた値か数値ではない値があります."},
      {"a moment of 1e40", "TRLSW,1\nZDNMN,0,1340,\"SP-III\"\nZSGM1,1e40,160.2,155.0\n", hikae, taihara,
       "(NEIRE.TRL)の3行目(ZSGM1)に範囲を超える値があります."},
      // A stress has no bound, but it is a number.
      {"a stress that is no number", "TRLSW,1\nZDNMN,0,1340,\"SP-III\"\nZSGM1,180.500,nan,155.0\n", hikae, taihara,
       "(NEIRE.TRL)の3行目(ZSGM1)に欠けた値か数値ではない値があります."},
      {"a wale's stress beyond a double", neire, hikae,
       "TIZAI,1,1,0,\"SS400\"\nHROKS,0,150.0,\"W\",1\nRSGM1,0,25.000,1e999,180.0\n",
       "(TAIHARA.TRL)の3行目(RSGM1)に数値ではない値があります."},
      {"an empty NEIRE.TRL", "", hikae, taihara, "(NEIRE.TRL)にTRLSWの行がありません."},
      {"an empty HIKAE.TRL", neire, "", taihara, "(HIKAE.TRL)にHKESWの行がありません."},
      {"an empty TAIHARA.TRL", neire, hikae, "", "(TAIHARA.TRL)にTIZAIの行がありません."},
      // Rows the opening row promises, missing, and rows written once,
      // repeated: the report would print 0.000 for a level or a length, drop
      // a case's check, or list every trial twice.
      {"NEIRE.TRL without ZNEIR", "TRLSW,1\nZDNMN,0,1340,\"SP-III\"\nZSGM1,180.500,160.2,155.0\n", hikae, taihara,
       "(NEIRE.TRL)の1行目(TRLSW)に続くZNEIRの行がありません."},
      {"HIKAE.TRL without T_LEN", neire, "HKESW,1\nHBNF1,2.75,2.50\n", taihara,
       "(HIKAE.TRL)の1行目(HKESW)に続くT_LENの行がありません."},
      {"HIKAE.TRL without HNEIR", neire,
       "HKESW,0\nHTTRL,0\nHDNMN,0,1520,\"SP-II\"\nHSGM1,1,1,1,1,1\nT_LEN,14.500,0.000,0.000,15.000\n", taihara,
       "(HIKAE.TRL)の1行目(HKESW)に続くHNEIRの行がありません."},
      {"HIKAE.TRL without HTTRL", neire,
       "HKESW,0\nHDNMN,0,1520,\"SP-II\"\nHSGM1,1,1,1,1,1\nT_LEN,14.500,0.000,0.000,15.000\nHNEIR,1,0,0,2\n", taihara,
       "(HIKAE.TRL)の1行目(HKESW)に続くHTTRLの行がありません."},
      {"coupled piles without HSJSW", fixtures::kNeireTwoCases,
       fixtures::kHikaeCoupledPiles.substr(0, fixtures::kHikaeCoupledPiles.find("HSJSW")),
       fixtures::kTaiharaMemberTwoCasesTowing, "(HIKAE.TRL)の1行目(HKESW)に続くHSJSWの行がありません."},
      {"the seismic safety factor missing", fixtures::kNeireTwoCases + "ZNEF1,1.68,1.50\n",
       fixtures::kHikaePlateTwoCases, fixtures::kTaiharaRodTwoCases,
       "(NEIRE.TRL)の9行目(ZNEF1)に続くZNEF2の行がありません."},
      {"NEIRE.TRL written twice", neire + neire, hikae, taihara,
       "(NEIRE.TRL)の7行目(TRLSW): 1行目と同じ行がもう一度あります."},
      {"HIKAE.TRL written twice", neire, hikae + hikae, taihara,
       "(HIKAE.TRL)の7行目(HKESW): 1行目と同じ行がもう一度あります."},
      {"TAIHARA.TRL written twice", neire, hikae, taihara + taihara,
       "(TAIHARA.TRL)の10行目(TIZAI): 1行目と同じ行がもう一度あります."},
      {"a tie length repeated", neire, hikae + "T_LEN,1.000,0.000,0.000,2.000\n", taihara,
       "(HIKAE.TRL)の7行目(T_LEN): 5行目と同じ行がもう一度あります."},
      {"a safety factor repeated", neire + "ZNEF1,1.68,1.50\nZNEF1,1.68,1.50\n", hikae, taihara,
       "(NEIRE.TRL)の8行目(ZNEF1): 7行目と同じ行がもう一度あります."},
      // Numbers are decimal, within what a design gives; a limit below 0
      // would turn the judgement.
      {"a hexadecimal tie force", neire, hikae, "TIZAI,1,1,0,\"SS400\"\nT_ELM,38,1134.11\nT_TA1,0x7fffffff,1,1,1,1\n",
       "(TAIHARA.TRL)の3行目(T_TA1)に欠けた値か数値ではない値があります."},
      {"a hexadecimal anchorage kind", neire, "HKESW,0x1\n", taihara,
       "(HIKAE.TRL)の1行目(HKESW)に欠けた値か数値ではない値があります."},
      {"an allowable stress of -1e11", "TRLSW,1\nZDNMN,0,1340,\"SP-III\"\nZSGM1,180.500,160.2,-100000000000.0\n", hikae,
       taihara, "(NEIRE.TRL)の3行目(ZSGM1): 許容値(-100000000000)が範囲(0以上1000000以下)を超えています."},
      {"a wale's allowable stress below 0", neire, hikae,
       "TIZAI,1,1,0,\"SS400\"\nHROKS,0,150.0,\"W\",1\nRSGM1,0,25.000,166.7,-180.0\n",
       "(TAIHARA.TRL)の3行目(RSGM1): 許容値(-180)が範囲(0以上1000000以下)を超えています."},
      {"a tie length of 2147483648", neire, "HKESW,1\nHBNF1,2.75,2.50\nT_LEN,2147483648.0,0,0,1\n", taihara,
       "(HIKAE.TRL)の3行目(T_LEN)に範囲を超える値があります."},
      {"three coupled piles", neire,
       "HKESW,2\nHDNMN,1,1,\"A\"\nHSGM1,1,1,1,1,1\nHDNMN,1,1,\"B\"\nHSGM1,1,1,1,1,1\nHDNMN,1,1,\"C\"\nHSGM1,1,1,1,1,"
       "1\n",
       taihara, "(HIKAE.TRL)の控え組杭の杭(HDNMN)が2本を超えています."},
  };
  // Every row runs the whole program once, so the reading, the error box and the exit code are
  // checked together.
  for (const Case& c : cases) {
    // The files are written and looked up by bare names, so the folder has to be in place before
    // the program runs. A new one for each row keeps the files of an earlier row out of the checks
    // below.
    ScratchFolder folder;
    // The recorder has to exist before the program starts, since the error text is read from it
    // afterwards.
    BoxRecorder boxes;
    fixtures::write_trial_files(c.neire, c.hikae, c.taihara);
    EXPECT_EQ(exit_code_of(trial_results_report_main), 1) << c.what;
    // More than one box would mean that the program went on after the first error. The check is
    // fatal because the next line indexes the list; it ends the test, so the remaining rows are
    // not run.
    ASSERT_EQ(boxes.boxes.size(), 1U) << c.what;
    // Only a part is searched for, since the box holds more text around it.
    EXPECT_NE(boxes.boxes[0].text.find(c.message), std::string::npos) << c.what;
    // Neither the trial chapter nor the summary may exist: the input has to be refused before an
    // output file is opened, or a half-written report would stay behind.
    EXPECT_FALSE(std::filesystem::exists("RQDX0001.PDT")) << c.what;
    EXPECT_FALSE(std::filesystem::exists("RQDX0000.PDT")) << c.what;
  }
}

// Each of the three files is missing in turn while the other two are complete, so the box must
// name exactly the missing one.
TEST(BrokenTrialFiles, AMissingFileIsNamedInTheErrorBox) {
  for (const char* missing : {"NEIRE.TRL", "HIKAE.TRL", "TAIHARA.TRL"}) {
    ScratchFolder folder;
    BoxRecorder boxes;
    fixtures::write_trial_files(fixtures::kNeireOneCase, fixtures::kHikaeSheetPileOneCase, fixtures::kTaiharaRodOneCase);
    // All files are written first and one is then removed, which leaves the others the same in
    // each round.
    std::filesystem::remove(missing);
    EXPECT_EQ(exit_code_of(trial_results_report_main), 1);
    ASSERT_EQ(boxes.boxes.size(), 1U);
    // Here the whole text is compared, not a part, so the half-width characters and the closing
    // full stop count too.
    EXPECT_EQ(boxes.boxes[0].text, "(ERROR)-ﾄﾗｲｱﾙ結果表用ﾌｧｲﾙ(" + std::string(missing) + ")がｵｰﾌﾟﾝできません.");
    EXPECT_FALSE(std::filesystem::exists("RQDX0001.PDT"));
  }
}

// On a file system that tells upper from lower case, the renamed file is found only if the program
// compares names without regard to case. Where the system ignores case, the test passes without
// that search.
TEST(BrokenTrialFiles, FileNamesAreMatchedWithoutRegardToCase) {
  ScratchFolder folder;
  fixtures::write_trial_files(fixtures::kNeireOneCase, fixtures::kHikaeSheetPileOneCase, fixtures::kTaiharaRodOneCase);
  std::filesystem::rename("HIKAE.TRL", "hikae.trl");
  // Exit code 0 shows that the file was found and accepted under its lower-case name.
  EXPECT_EQ(exit_code_of(trial_results_report_main), 0);
}

}  // namespace
}  // namespace rqdx1trl
