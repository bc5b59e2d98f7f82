// A stop counts where the sweep confirms it; the share of designs reaching
// the summary chapter; a run whose checks all hold but one not made ends
// validly.

#include "tools/run_checks/confirmed_stops.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "formats/cal_nir.h"
#include "platform/text.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"
#include "tools/design_runs/run_folder.h"
#include "tools/run_checks/verdicts.h"

namespace sweep {
namespace {

namespace fs = std::filesystem;

fs::path stored_run(const char* name) { return test_support::source_folder() / "tests/fixtures" / name; }

TEST(ConfirmedStopsTest, TheBalanceIsSoughtDownToTheEndOfTheLoads) {
  // The tie at level 0; an active pressure of 10 kN/m2 from 0 down to -20,
  // a passive one from 10 m down rising by 30 kN/m2 per metre.
  const std::vector<SummaryStrip> strips = {
      {0.0, -10.0, 10.0, 10.0, std::nullopt, std::nullopt},
      {-10.0, -15.0, 10.0, 10.0, 0.0, 150.0},
      {-15.0, -20.0, 10.0, 10.0, 150.0, 300.0},
  };
  // F·Ma at -10 is 1.2 · 500 = 600; at -15 F·Ma = 1350 against Mp = 5000:
  // a balance within the second strip.
  const auto margin = balance_margin(strips, {}, 0.0, 1.2);
  ASSERT_TRUE(margin);
  EXPECT_LT(*margin, -1.0);
  // Cut at -15 with a weak passive side: F·Ma stays above Mp, no balance.
  const std::vector<SummaryStrip> weak = {strips[0], {-10.0, -15.0, 10.0, 10.0, 0.0, 1.0}};
  EXPECT_GT(*balance_margin(weak, {}, 0.0, 1.2), 0.0);
  // A large force of another load above the sea bottom moves the balance
  // below the end (Mp at -20 is 25000).
  EXPECT_GT(*balance_margin(strips, {{-5.0, 10000.0}}, 0.0, 1.2), 0.0);
}

TEST(ConfirmedStopsTest, TheLoadSummaryGivesEachStripsTotals) {
  const auto lines = platform::read_lines(stored_run("finished_plate_run") / "RQDX2002.PDT");
  ASSERT_TRUE(lines);
  const auto strips = load_summary_strips(*lines);
  ASSERT_EQ(strips.size(), 14u);
  EXPECT_DOUBLE_EQ(strips[12].top, -7.5);
  EXPECT_DOUBLE_EQ(strips[12].active_top, 73.392);
  EXPECT_DOUBLE_EQ(*strips[12].passive_bottom, 453.502);
  EXPECT_FALSE(strips[0].passive_top);
}

std::string stopped_without_balance() {
  return platform::cp932_to_utf8(
      "[開く] -> /tmp/DESIGN.zd2\n"
      "[error] (ERROR)-ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法つりあい深さが検索出来ませんでした. -> OK\n"
      "[計算実行] 根入れ長の計算 (NEIRE) で計算を中止しました。\nここまでの計算結果は有効ではありません。 -> OK\n"
      "計算は NEIRE (9 段階の 5 番目) で中止しました: 終了コード 1 で終了しました\n");
}

// The stored Rowe run's loads with the required safety factors of its
// input, or both given as `factor`.
fs::path run_with_factor(const test_support::ScratchFolder& folder, std::optional<double> factor) {
  fs::copy(stored_run("finished_rowe_run"), folder.path(), fs::copy_options::recursive);
  if (factor) {
    formats::CalNir input;
    formats::read_cal_nir(folder.path() / formats::kCalNirFileName, input);
    input.fes_safety_factor = {*factor, *factor};
    EXPECT_TRUE(formats::write_cal_nir(folder.path() / formats::kCalNirFileName, input));
  }
  return folder.path();
}

TEST(ConfirmedStopsTest, NoEquilibriumDepthCountsOnlyWhereTheSweepFindsNone) {
  {
    test_support::ScratchFolder folder;
    int checked = 0;
    const auto findings = check_confirmed_stop(run_with_factor(folder, std::nullopt), stopped_without_balance(), &checked);
    EXPECT_EQ(findings.size(), 1u);
    EXPECT_EQ(checked, 1);
  }
  {
    // Required factors no moment of the loads reaches.
    test_support::ScratchFolder folder;
    EXPECT_TRUE(check_confirmed_stop(run_with_factor(folder, 9.0), stopped_without_balance()).empty());
  }
}

TEST(ConfirmedStopsTest, AllChecksHoldingButOneNotMadeIsAValidEnd) {
  test_support::ScratchFolder folder;
  fs::copy(stored_run("finished_water_level_run"), folder.path(), fs::copy_options::recursive);
  std::string log = platform::read_whole_file(folder.path() / kRunLogFile).value_or("");
  const std::string all_hold = platform::cp932_to_utf8("判定: すべての照査を満足しています。");
  const std::size_t at = log.find(all_hold);
  ASSERT_NE(at, std::string::npos);
  log.replace(at, all_hold.size(),
              platform::cp932_to_utf8("判定: 満足しない照査はありませんが、検討していない照査があります。"));
  EXPECT_TRUE(check_verdicts(folder.path(), log).empty());
}

}  // namespace
}  // namespace sweep
