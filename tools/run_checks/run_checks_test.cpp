#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/scratch_folder.h"
#include "tools/run_checks/figure_lines.h"
#include "tools/run_checks/result_values.h"
#include "tools/run_checks/run_end.h"
#include "tools/run_checks/verdicts.h"

namespace sweep {
namespace {

// The output of a run that stopped in HIKAE after the box `reason` (code
// page 932, as the programs word it; the driver logs boxes in UTF-8).
std::string stopped_after(const std::string& reason) {
  return platform::cp932_to_utf8(
      "[開く] -> /tmp/DESIGN.zd2\n" + reason +
      "\n[計算実行] タイ材、控え工の検討 (HIKAE) で計算を中止しました。\nここまでの計算結果は有効ではありません。\n"
      "中止した理由は、先に表示されたメッセージをご確認ください。 -> OK\n"
      "計算は HIKAE (9 段階の 7 番目) で中止しました: 終了コード 1 で終了しました "
      "(理由はそのプログラムのメッセージのとおり)\n");
}

TEST(RunChecksTest, ARunStopsOnlyForAReasonADesignCanHave) {
  struct Case {
    const char* name;
    int exit_code;
    std::string output;
    bool sound;
  } cases[] = {
      {"completed", 0, "", true},
      {"a question answered No", 1,
       stopped_after(
           "[waring] 指定した最大の控え矢板でも応力度または変位量が許容値に入りません.\n計算を続行しますか？ -> No"),
       true},
      {"the collapse-angle prompt left without angles", 1,
       stopped_after(
           "[FAILANG] side 0 case 1, layer -3.000 to -4.000 -> (no angles)\n[ﾒｯｾｰｼﾞ] 計算を終了します. -> OK"),
       true},
      {"no root for Okabe's angle", 1,
       stopped_after("[error] (ERROR)-修正岡部式μの計算でルートの中がマイナス値になりました. -> OK"), true},
      {"no equilibrium depth", 1,
       stopped_after("[error] (ERROR)-ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法つりあい深さが検索出来ませんでした. -> OK"), true},
      {"a refusal no design can meet", 1,
       stopped_after("[error] (ERROR)-控え版の地震時主働土圧が計算できません. -> OK"), false},
      {"a question answered Yes, then a refusal", 1,
       stopped_after("[waring] 計算を続行しますか？ -> Yes\n[error] (ERROR)-陸側の土層内に海底面がありません. -> OK"),
       false},
      {"no box says why", 1,
       platform::cp932_to_utf8("計算は NEIRE (9 段階の 5 番目) で中止しました: 終了コード 1 で終了しました "
                               "(理由はそのプログラムのメッセージのとおり)\n"),
       false},
      {"a reader refusing a file", 1,
       stopped_after("[ANCREP] (ERROR)-結果ファイル(HIKAE.SIK)の24行目の断面寸法(0)が範囲を超えています. -> OK"),
       false},
      {"an engine refusing its input file", 1,
       stopped_after(
           "[HIKAE] (ERROR)-ファイル(CAL_HKE.DAT)の147行目の値(-0.5)が範囲(0以上10000以下)を超えています. -> OK"),
       false},
      {"a crash", 1,
       platform::cp932_to_utf8("計算は HIKAE (9 段階の 7 番目) で中止しました: シグナル 11 で終了しました\n"), false},
      {"a sanitizer report", 1, "==123==ERROR: AddressSanitizer: heap-buffer-overflow\n", false},
      {"the driver crashed", 134, "", false},
      // The design gives 45 degrees.
      {"a given angle taken for 0", 1,
       stopped_after(
           "[error] 地震時粘性土の崩壊角が0.0のため土圧が計算できません.\n\n崩壊角既定値が0.0の可能性があります. -> "
           "OK"),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto findings = check_run_end(c.exit_code, c.output, 45.0);
    EXPECT_EQ(findings.empty(), c.sound);
  }
}

// The edge sweep judges the faults alone: Run's own check of a value (which
// names a row of a grid, not a line of a file) and an engine's refusal of a
// value at the far end of its domain are stops of their own there.
TEST(RunChecksTest, WithoutJudgingReasonsOnlyFaultsAreFindings) {
  const struct {
    const char* name;
    std::string output;
    bool sound;
  } cases[] = {
      {"Run's own check naming a row of a grid",
       platform::cp932_to_utf8("[error] 計算を実行できません。「腐食」ページの前面矢板の腐食速度(海側) 10.000 mm/年、"
                               "耐用年数 50 年 による腐食しろ 500.00 mm が、前面矢板の鋼管矢板 1行目の板厚 12.0 mm "
                               "以上で、鋼管の肉厚が残りません。 -> OK\n"),
       true},
      {"an engine refusing a value", stopped_after("[error] (ERROR)-横方向地盤反力係数(Kh)が0となっています. -> OK"),
       true},
      {"an engine refusing its input file",
       stopped_after(
           "[HIKAE] (ERROR)-ファイル(CAL_HKE.DAT)の147行目の値(-0.5)が範囲(0以上10000以下)を超えています. -> OK"),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(check_run_end(1, c.output, 45.0, StopReasons::NotJudged).empty(), c.sound);
  }
}

TEST(RunChecksTest, AStopNamesTheWholeBoxThatStoppedIt) {
  const auto findings = check_run_end(
      1,
      stopped_after(
          "[error] (ERROR)-控え版の地震時主働土圧が計算できません.\n\n  控え版の位置を確認してください. -> OK"),
      0.0);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_NE(
      findings[0].find("[error] (ERROR)-控え版の地震時主働土圧が計算できません. / 控え版の位置を確認してください."),
      std::string::npos)
      << platform::cp932_to_utf8(findings[0]);
}

TEST(RunChecksTest, TheLogSaysHowARunEnded) {
  EXPECT_EQ(exit_code_of_log(platform::cp932_to_utf8("計算は完了しました (9 プログラム)。\n")), 0);
  EXPECT_EQ(exit_code_of_log(stopped_after("[error] x -> OK")), 1);
  EXPECT_EQ(exit_code_of_log("[開く] -> /tmp/DESIGN.zd2\n"), -1);
}

TEST(RunChecksTest, ResultFilesHoldOnlyFiniteComputedValues) {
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
    std::ofstream(folder.path() / c.file) << c.line << "\r\n";
    EXPECT_EQ(check_result_values(folder.path()).empty(), c.sound);
  }
}

// The summary chapter of an anchor plate's run: its safety factor, judged in
// the normal and the seismic case.
std::string plate_summary(const char* normal, const char* normal_verdict) {
  return std::string("計算結果\r\n$N0 計算結果\r\n$0  FKEKKA11.PFM\r\n80  常    時\r\n00  ") + normal +
         "\r\n01    2.50\r\n30   " + (std::string(normal_verdict) == "OK" ? "≧" : "＜") + " \r\n31  " + normal_verdict +
         "\r\n81  地 震 時\r\n10      2.42\r\n11    2.00\r\n40   ≧ \r\n41  OK \r\n";
}

// The driver's result summary for the same run (UTF-8).
std::string driver_summary(const char* normal, const char* mark, const char* judgement) {
  return platform::cp932_to_utf8(std::string("\n計算結果\n== 控え工\n    2[380×100×13.0×16.5\n") + "             安全率     " +
                                 normal + " " + mark + "      2.42 ○         ─ ─\n判定: " + judgement + "\n");
}

// The summary chapter of an anchor sheet pile checked for its displacement:
// one row per case, the stress and its check, then the displacement and its
// check.
std::string anchor_pile_summary(const char* seismic_stress_verdict) {
  const bool holds = std::string(seismic_stress_verdict) == "OK";
  return std::string("計算結果\r\n$N0 計算結果\r\n$0  YKEKKA31.PFM\r\n") +
         "80  常    時\r\n00     169.2\r\n01   180.0\r\n02    -2.872\r\n30   ≦ \r\n31  OK \r\n" +
         "03     1.305\r\n04     5.000\r\n32   ≦ \r\n33  OK \r\n" + "81  地 震 時\r\n10     " +
         (holds ? "254.2" : "304.2") + "\r\n11   270.0\r\n12    -3.321\r\n40   " + (holds ? "≦ " : "＞ ") + "\r\n41  " +
         seismic_stress_verdict + "\r\n13     2.852\r\n14     5.000\r\n42   ≦ \r\n43  OK \r\n60   -10.000\r\n";
}

// The driver's page of the same anchor sheet pile: one row per check, a
// column per case.
std::string anchor_pile_driver(const char* seismic_stress, const char* stress_mark, const char* displacement_mark) {
  const bool all_hold = std::string(stress_mark) == "○" && std::string(displacement_mark) == "○";
  return platform::cp932_to_utf8(
      std::string("\n計算結果\n== 控え工\n    追加Ⅱ型\n") + "         発生応力(N/mm2)          169.2 ○     " +
      seismic_stress + " " + stress_mark + "         ─ ─\n" + "           変位量(cm)             1.305 ○     2.852 " +
      displacement_mark +
      "         ─ ─\n判定: " + (all_hold ? "すべての照査を満足しています。" : "満足しない照査があります (×)。") + "\n");
}

TEST(RunChecksTest, TheVerdictsOfTheChaptersTheSummaryAndTheDriverAgree) {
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
      // The chapter prints a case's checks in its row, the driver a check's
      // cases in its row: the same verdicts in another order.
      {"anchor pile, stress fails", anchor_pile_summary("OUT"), anchor_pile_driver("304.2", "×", "○"), true},
      {"anchor pile, all hold", anchor_pile_summary("OK"), anchor_pile_driver("254.2", "○", "○"), true},
      {"anchor pile, the driver fails the displacement", anchor_pile_summary("OUT"),
       anchor_pile_driver("304.2", "○", "×"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::ScratchFolder folder;
    std::ofstream(folder.path() / "RQDX0000.PDT") << c.summary;
    EXPECT_EQ(check_verdicts(folder.path(), c.driver).empty(), c.sound);
  }
}

// A summary row is judged by its value, its limit and what its check asks
// (a safety factor at least the required one, a stress at most the
// allowable), not by the relation it prints: a relation and verdict that
// agree with each other but not with the check are a finding.
TEST(RunChecksTest, ASummaryVerdictFollowsFromTheValueAndLimitNotFromTheRelationPrinted) {
  const auto row = [](const char* table, const char* value, const char* limit, const char* relation,
                      const char* verdict) {
    return std::string("計算結果\r\n$N0 計算結果\r\n$0  ") + table + ".PFM\r\n80  常    時\r\n00  " + value + "\r\n01  " +
           limit + "\r\n30   " + relation + " \r\n31  " + verdict + " \r\n";
  };
  struct Case {
    const char* name;
    std::string summary;
    bool sound;
  } cases[] = {
      {"the plate's safety factor holds", row("FKEKKA11", "2.60", "2.50", "≧", "OK"), true},
      {"the plate's safety factor below the required one, printed as at most", row("FKEKKA11", "1.78", "2.50", "≦", "OK"),
       false},
      {"the wale's stress within the allowable", row("HKEKKA10", "62.5", "140.0", "≦", "OK"), true},
      {"the wale's stress beyond the allowable, printed as at least", row("HKEKKA10", "262.5", "140.0", "≧", "OK"),
       false},
      {"the tie force beyond the allowable tension, judged OUT", row("TKEKKA20", "717.199", "567.900", "＞", "OUT"), true},
      {"the tie force within the allowable tension, judged OUT", row("TKEKKA20", "217.199", "567.900", "＞", "OUT"),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::ScratchFolder folder;
    std::ofstream(folder.path() / "RQDX0000.PDT") << c.summary;
    EXPECT_EQ(check_verdicts(folder.path(), "").empty(), c.sound);
  }
}

TEST(RunChecksTest, NoLineOfAFigureRunsThroughAText) {
  // "12.5" set from (1000, 1000): 1000..1120 across, 940..1000 down.
  const std::string text = "FIG.PZK  figure\r\n46 30\r\nK 1000 1000 60 60 0 2\r\n12.5\r\n";
  test_support::ScratchFolder folder;
  std::ofstream(folder.path() / "FRE_NMZ1.PZK") << text << "L  900  970 1200  970 0 2\r\n";
  std::ofstream(folder.path() / "FRE_NMZ2.PZK") << text << "L 1000 1000 1120 1000 0 2\r\n";
  // A line 8 below the base line of "gap" runs through the tails of g and
  // p as the viewer draws them, under the box of the text's cells.
  std::ofstream(folder.path() / "FRE_NMZ3.PZK") << "FIG.PZK  figure\r\n46 30\r\nK 1000 1000 60 60 0 2\r\ngap\r\n"
                                                << "L  900 1008 1200 1008 0 2\r\n";
  std::ofstream(folder.path() / "ZM_CMT00.PZK") << "ZM_CMT00.PZK  figure\r\n";
  std::ofstream(folder.path() / "RQDX1003.PDT") << "L  900  970 1200  970 0 2\r\n";
  auto findings = check_figure_lines(folder.path());
  std::sort(findings.begin(), findings.end());
  EXPECT_EQ(findings,
            (std::vector<std::string>{"FRE_NMZ1.PZK の線 (900, 970)-(1200, 970) が文字「12.5」(1000, 1000) を通ります",
                                      "FRE_NMZ3.PZK の線 (900, 1008)-(1200, 1008) が文字「gap」(1000, 1000) を通ります",
                                      "ZM_CMT00.PZK の図を読めません"}));
}

}  // namespace
}  // namespace sweep
