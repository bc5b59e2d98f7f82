/*
 * Feeds the checks of a finished run with small hand-made outputs and result files, and compares
 * what they find with what each case expects. The table-driven tests ask whether the list of
 * findings is empty, while the figure test compares the finding texts themselves. Tests that need
 * files write them to a scratch folder of their own, so one case cannot leave a file for the next.
 * Two builders make the summary chapter and the driver's summary of the same run, so that a case
 * can make them disagree in a chosen place.
 */
#include "tools/design_sweep/run_checks.h"

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/scratch_folder.h"

namespace sweep {
namespace {

TEST(RunChecksTest, ARunStopsOnlyWithAMessageADesignCanHave) {
  // The driver's lines are UTF-8, the boxes of the batch programs code page
  // 932.
  const auto driver = [](const char* line) { return platform::cp932_to_utf8(line) + "\n"; };
  struct Case {
    int exit_code;
    std::string output;
    bool sound;
  } cases[] = {
      {0, "", true},
      {1,
       driver("計算は NEIRE (9 段階の 5 番目) で中止しました: 終了コード 1 で終了しました "
              "(理由はそのプログラムのメッセージのとおり)"),
       true},
      {1, "[ANCREP] (ERROR)-結果ファイル(HIKAE.SIK)の24行目の断面寸法(0)が範囲を超えています.\n", false},
      {1, "[HIKAE] (ERROR)-ファイル(CAL_HKE.DAT)の147行目の値(-0.5)が範囲(0以上10000以下)を超えています.\n", false},
      // Run's own check names a row of a grid, not a line of a file.
      {1,
       driver(
           "[error] 計算を実行できません。「腐食」ページの前面矢板の腐食速度(海側) 10.000 mm/年、耐用年数 50 年 による"
           "腐食しろ 500.00 mm が、前面矢板の鋼管矢板 1行目の板厚 12.0 mm 以上で、鋼管の肉厚が残りません。 -> OK"),
       true},
      {1, driver("計算は HIKAE (9 段階の 7 番目) で中止しました: シグナル 11 で終了しました"), false},
      {1, "==123==ERROR: AddressSanitizer: heap-buffer-overflow\n", false},
      {134, "", false},
      // The design gives 45 degrees.
      {1,
       "[error] 地震時粘性土の崩壊角が0.0のため土圧が計算できません.\n\n崩壊角既定値が0.0の可能性があります. -> OK\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    EXPECT_EQ(check_run_end(c.exit_code, c.output, 45.0).empty(), c.sound);
  }
}

TEST(RunChecksTest, ResultFilesHoldOnlyFiniteComputedValues) {
  // The value -99999.900 is finite, so its case covers the mark of a value not computed. The word
  // "information" begins with "inf" but must pass, which a bare search for those letters would not
  // allow.
  struct Case {
    const char* file;
    const char* line;
    bool sound;
  } cases[] = {
      {"HIKAE.TRL", "  1.500  -nan  2.000", false},
      {"NEIRE.SIK", "inf 3.0", false},
      {"RQDX3030.PDT", "11  -99999.900", false},
      {"RQDX1003.PDT", "99  information 1.0", true},
      // Shipped data is not a result of the run.
      {"TIBL.DAT", "nan", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test_support::ScratchFolder folder;
    // The stream is a temporary, so it is closed and its text written out before the check reads
    // the folder.
    std::ofstream(folder.path() / c.file) << c.line << "\r\n";
    EXPECT_EQ(check_result_values(folder.path()).empty(), c.sound);
  }
}

// The summary chapter of an anchor plate's run: its safety factor, judged in
// the normal and the seismic case.
std::string plate_summary(const char* normal, const char* normal_verdict) {
  // The comparison sign follows the verdict passed in, not the number: "2.41" with "OK" prints ≧
  // against the limit 2.50. That is how a case makes a verdict its own figures contradict.
  return std::string("計算結果\r\n$N0 計算結果\r\n$0  FKEKKA11.PFM\r\n80  常    時\r\n00  ") + normal +
         "\r\n01    2.50\r\n30   " + (std::string(normal_verdict) == "OK" ? "≧" : "＜") + " \r\n31  " + normal_verdict +
         "\r\n81  地 震 時\r\n10      2.42\r\n11    2.00\r\n40   ≧ \r\n41  OK \r\n";
}

// The driver's result summary for the same run (UTF-8).
std::string driver_summary(const char* normal, const char* mark, const char* judgement) {
  // The seismic column stays at 2.42 ○, matching the chapter, so a case varies just the normal
  // column and the closing judgement.
  return platform::cp932_to_utf8(std::string("\n計算結果\n== 控え工\n    2[380×100×13.0×16.5\n") + "             安全率     " +
                                 normal + " " + mark + "      2.42 ○         ─ ─\n判定: " + judgement + "\n");
}

TEST(RunChecksTest, TheVerdictsOfTheChaptersTheSummaryAndTheDriverAgree) {
  // With the limit at 2.50, 2.41 must be OUT. In the third case both sources say OK and still
  // fail, so agreement alone is not enough.
  struct Case {
    const char* name;
    std::string summary;
    std::string driver;
    bool sound;
  } cases[] = {
      {"agree", plate_summary("2.41", "OUT"), driver_summary("2.41", "×", "満足しない照査があります (×)。"), true},
      {"summary and driver differ", plate_summary("2.41", "OK"), driver_summary("2.41", "×", "満足しない照査があります (×)。"),
       false},
      {"verdict against value and limit", plate_summary("2.41", "OK"), driver_summary("2.41", "○", "すべての照査を満足しています。"),
       false},
      {"closing judgement", plate_summary("2.41", "OUT"), driver_summary("2.41", "×", "すべての照査を満足しています。"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::ScratchFolder folder;
    std::ofstream(folder.path() / "RQDX0000.PDT") << c.summary;
    EXPECT_EQ(check_verdicts(folder.path(), c.driver).empty(), c.sound);
  }
}

TEST(RunChecksTest, NoLineOfAFigureRunsThroughAText) {
  // "12.5" set from (1000, 1000): 1000..1120 across, 940..1000 down.
  const std::string text = "FIG.PZK  figure\r\n46 30\r\nK 1000 1000 60 60 0 2\r\n12.5\r\n";
  test_support::ScratchFolder folder;
  std::ofstream(folder.path() / "FRE_NMZ1.PZK") << text << "L  900  970 1200  970 0 2\r\n";
  // This line follows the lower edge of the text, at 1000, and gives no finding.
  std::ofstream(folder.path() / "FRE_NMZ2.PZK") << text << "L 1000 1000 1120 1000 0 2\r\n";
  std::ofstream(folder.path() / "ZM_CMT00.PZK") << "ZM_CMT00.PZK  figure\r\n";
  std::ofstream(folder.path() / "RQDX1003.PDT") << "L  900  970 1200  970 0 2\r\n";
  auto findings = check_figure_lines(folder.path());
  // Sorting keeps the comparison independent of the order in which the folder's files are visited.
  std::sort(findings.begin(), findings.end());
  EXPECT_EQ(findings,
            (std::vector<std::string>{"FRE_NMZ1.PZK の線 (900, 970)-(1200, 970) が文字「12.5」(1000, 1000) を通ります",
                                      "ZM_CMT00.PZK の図を読めません"}));
}

}  // namespace
}  // namespace sweep
