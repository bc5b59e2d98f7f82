/*
 * Checks the meeting-point arithmetic, the search, the user's level, the adoption of a candidate
 * and the derived tables against values worked out by hand. Most cases start from the diagrams of
 * loads_with, usually with 25 and 12, which meet once at -13.0 with a value of 36. Cases that end
 * the run read the exit code and the recorded message boxes. The chooser tests replace the
 * external program with a small script in a temporary working folder.
 */
#include "engines/epress/virtual_bottom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engines/epress/load_test_support.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfToEven;

namespace epress {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(CrossingInInterval, TwoLinesMeetWhereTheHandCalculationPutsThem) {
  // Active 10 + 2z, passive 8z over 5 m below level -10: 8z = 10 + 2z at
  // z = 10/6 = 1.6667 m, value 13.333.
  virtual_bottom_candidate found;
  // The gap active minus passive goes from 10 to -20, so it vanishes 10/30 of the way down the 5
  // m; -11.6667 is stored as -11.667.
  ASSERT_EQ(crossing_in_interval(kHalfToEven, -10.0, 5.0, 10.0, 20.0, 0.0, 40.0, found), 0);
  EXPECT_DOUBLE_EQ(found.level, -11.667);
  EXPECT_DOUBLE_EQ(found.active, 13.333);
  EXPECT_DOUBLE_EQ(found.passive, 13.333);
}

TEST(CrossingInInterval, LinesThatStayApartDoNotMeet) {
  virtual_bottom_candidate found;
  // Passive ends at 19 against 20, still below at both ends.
  EXPECT_EQ(crossing_in_interval(kHalfToEven, -10.0, 5.0, 10.0, 20.0, 0.0, 19.0, found), -1);
  // Parallel lines, passive 1 higher throughout. The early return comes before the division, whose
  // denominator would be 0.
  EXPECT_EQ(crossing_in_interval(kHalfToEven, -10.0, 5.0, 10.0, 20.0, 11.0, 21.0, found), -1);
}

TEST(CrossingInInterval, AStepMeetsAtItsLevelWithTheLargerValues) {
  virtual_bottom_candidate found;
  // Passive goes from below 30 to above 31 at one level. With no height there is nothing to
  // interpolate, so the larger value of each pair is reported.
  ASSERT_EQ(crossing_in_interval(kHalfToEven, -10.0, 0.0, 30.0, 31.0, 0.0, 45.0, found), 0);
  EXPECT_DOUBLE_EQ(found.level, -10.0);
  EXPECT_DOUBLE_EQ(found.active, 31.0);
  EXPECT_DOUBLE_EQ(found.passive, 45.0);
}

TEST(CrossingInInterval, CoincidentLinesMeetAtTheTopWithoutDividingByZero) {
  virtual_bottom_candidate found;
  // Both the gap at the top and its change are 0, so an unguarded division would give 0 / 0.
  ASSERT_EQ(crossing_in_interval(kHalfToEven, -10.0, 5.0, 10.0, 20.0, 10.0, 20.0, found), 0);
  EXPECT_DOUBLE_EQ(found.level, -10.0);
  EXPECT_DOUBLE_EQ(found.active, 10.0);
  EXPECT_DOUBLE_EQ(found.passive, 10.0);
}

// Diagrams: active (earth + residual) over 0, -10 (sea bottom), -15, -20;
// passive from -10.
CaseLoads loads_with(double active_below, double passive_slope) {
  // With 25 and 12 the active side, residual 5 included, runs 30 to 40 and 40 to 50 below the sea
  // bottom, and the passive side 0 to 60 and 60 to 120.
  CaseLoads loads;
  auto& a = loads.active_diagram;
  a.count = 4;
  a.rows[0] = {0.0, {0.0, 20.0}, {5.0, 5.0}, {}};
  a.rows[1] = {-10.0, {active_below, active_below + 10.0}, {5.0, 5.0}, {}};
  a.rows[2] = {-15.0, {active_below + 10.0, active_below + 20.0}, {5.0, 5.0}, {}};
  // A closing row needs just its level; lookups there use the bottom value of the strip above.
  a.rows[3].level = -20.0;
  // Active row 1 and passive row 0 both stand at -10, which is the pairing the search and the net
  // load rely on.
  a.dsb_row = 1;
  auto& p = loads.passive_diagram;
  p.count = 3;
  p.rows[0] = {-10.0, {0.0, 5.0 * passive_slope}};
  p.rows[1] = {-15.0, {5.0 * passive_slope, 10.0 * passive_slope}};
  p.rows[2].level = -20.0;
  return loads;
}

TEST(FindVirtualBottom, TheCrossingBelowTheSeaBottomIsTheCandidate) {
  CaseLoads loads = loads_with(25.0, 12.0);
  find_virtual_bottom(kHalfToEven, loads, kBalanceOfStrengths);
  // 30 + 2z = 12z: z = 3.
  ASSERT_EQ(loads.candidates.count, 1);
  EXPECT_DOUBLE_EQ(loads.candidates.entries[0].level, -13.0);
  EXPECT_DOUBLE_EQ(loads.candidates.entries[0].active, 36.0);
  EXPECT_DOUBLE_EQ(loads.candidates.entries[0].passive, 36.0);
}

TEST(FindVirtualBottom, PassiveAboveActiveRightBelowTheSeaBottomGivesTheSeaBottom) {
  CaseLoads loads = loads_with(25.0, 12.0);
  loads.passive_diagram.rows[0].passive[0] = 31.0;  // ahead of the active 30 at once
  find_virtual_bottom(kHalfToEven, loads, kBalanceOfStrengths);
  // The strip below adds no second candidate, because passive 31 to 60 is ahead of active 30 to 40
  // at both ends.
  ASSERT_EQ(loads.candidates.count, 1);
  EXPECT_DOUBLE_EQ(loads.candidates.entries[0].level, -10.0);
  EXPECT_DOUBLE_EQ(loads.candidates.entries[0].active, 30.0);
  EXPECT_DOUBLE_EQ(loads.candidates.entries[0].passive, 31.0);
}

TEST(FindVirtualBottom, NoCrossingEndsTheRunOnlyForTheBalanceMethod) {
  testing::BoxRecorder boxes;
  // A slope of 1 takes passive only to 10 at -20, far below the active 50.
  CaseLoads loads = loads_with(25.0, 1.0);
  // An empty list is acceptable here, since the user's level is added in a later call.
  find_virtual_bottom(kHalfToEven, loads, kUserGivenLevel);
  EXPECT_EQ(loads.candidates.count, 0);
  EXPECT_TRUE(boxes.texts().empty());
  EXPECT_EQ(testing::exit_code_of([&] { find_virtual_bottom(kHalfToEven, loads, kBalanceOfStrengths); }), 1);
  ASSERT_EQ(boxes.texts().size(), 1u);
  EXPECT_THAT(boxes.texts()[0], HasSubstr("仮想海底面が検出できませんでした"));
}

TEST(UserVirtualBottom, AUserLevelIsPlacedAmongTheCandidatesInLevelOrder) {
  CaseLoads loads = loads_with(25.0, 12.0);
  find_virtual_bottom(kHalfToEven, loads, kBalanceOfStrengths);  // -13.0
  // 0.00005 m from -13.0 is within the tolerance, so the existing entry is returned and the list
  // does not grow.
  EXPECT_EQ(user_virtual_bottom(kHalfToEven, loads, -13.00005), 0);
  EXPECT_EQ(loads.candidates.count, 1);

  EXPECT_EQ(user_virtual_bottom(kHalfToEven, loads, -16.0), 1);
  ASSERT_EQ(loads.candidates.count, 2);
  EXPECT_DOUBLE_EQ(loads.candidates.entries[1].active, 42.0);   // 35 + (45 - 35) x 1 / 5 + 5
  // 60 + (120 - 60) x 1 / 5, in the strip from -15 to -20.
  EXPECT_DOUBLE_EQ(loads.candidates.entries[1].passive, 72.0);

  // Higher than both entries, so it goes in front and moves them one place down.
  EXPECT_EQ(user_virtual_bottom(kHalfToEven, loads, -11.0), 0);
  ASSERT_EQ(loads.candidates.count, 3);
  EXPECT_DOUBLE_EQ(loads.candidates.entries[1].level, -13.0);
  EXPECT_DOUBLE_EQ(loads.candidates.entries[2].level, -16.0);
}

TEST(UserVirtualBottom, ALevelOutsideTheDiagramsEndsTheRun) {
  testing::BoxRecorder boxes;
  CaseLoads loads = loads_with(25.0, 12.0);
  // Above the active diagram, which is looked up first.
  EXPECT_EQ(testing::exit_code_of([&] { user_virtual_bottom(kHalfToEven, loads, 1.0); }), 1);
  EXPECT_EQ(testing::exit_code_of([&] { user_virtual_bottom(kHalfToEven, loads, -5.0); }),
            1);  // above the passive side
  // One metre below the closing rows at -20, so no row is found at or below the level.
  EXPECT_EQ(testing::exit_code_of([&] { user_virtual_bottom(kHalfToEven, loads, -21.0); }), 1);
  ASSERT_EQ(boxes.texts().size(), 3u);
  EXPECT_THAT(boxes.texts()[0], HasSubstr("最大の土層位置よりも高く"));
  EXPECT_THAT(boxes.texts()[1], HasSubstr("最大の土層位置よりも高く"));
  EXPECT_THAT(boxes.texts()[2], HasSubstr("検索できませんでした"));
}

TEST(SetVirtualBottom, TheDiagramValuesAroundTheAdoptedLevel) {
  CaseLoads loads = loads_with(25.0, 12.0);
  find_virtual_bottom(kHalfToEven, loads, kBalanceOfStrengths);
  set_virtual_bottom(loads, 0);
  const auto& vb = loads.virtual_bottom;
  EXPECT_DOUBLE_EQ(vb.level, -13.0);
  // The level lies inside a strip, so the values are those at the strip's two ends, not the 36 at
  // the meeting point.
  EXPECT_DOUBLE_EQ(vb.upper_level, -10.0);
  EXPECT_DOUBLE_EQ(vb.lower_level, -15.0);
  EXPECT_DOUBLE_EQ(vb.active_upper, 30.0);
  EXPECT_DOUBLE_EQ(vb.active_lower, 40.0);
  EXPECT_DOUBLE_EQ(vb.passive_upper, 0.0);
  EXPECT_DOUBLE_EQ(vb.passive_lower, 60.0);

  // This level falls on a row. The bracket shrinks to it, and the values just above and just below
  // agree because both diagrams are continuous there.
  user_virtual_bottom(kHalfToEven, loads, -15.0);
  set_virtual_bottom(loads, 1);
  EXPECT_DOUBLE_EQ(vb.upper_level, -15.0);
  EXPECT_DOUBLE_EQ(vb.lower_level, -15.0);
  EXPECT_DOUBLE_EQ(vb.active_upper, 40.0);
  EXPECT_DOUBLE_EQ(vb.active_lower, 40.0);
  EXPECT_DOUBLE_EQ(vb.passive_upper, 60.0);
  EXPECT_DOUBLE_EQ(vb.passive_lower, 60.0);
}

TEST(ReactionTables, CandidatesInsideAStripBecomeRowsOnBothSides) {
  CaseLoads loads = loads_with(25.0, 12.0);
  // 20 earth + 5 residual + 3 dynamic give the 28 expected at the bottom of the first active row.
  loads.active_diagram.rows[0].dynamic[1] = 3.0;  // counts in the active reaction
  find_virtual_bottom(kHalfToEven, loads, kBalanceOfStrengths);
  loads.candidates.entries[1] = loads.candidates.entries[0];  // the same level twice
  loads.candidates.count = 2;
  build_reaction_tables(loads);

  const auto& a = loads.active_reaction;
  const double levels[] = {0.0, -10.0, -13.0, -15.0, -20.0};
  // Four diagram rows and one split: the repeated candidate must not add a sixth row.
  ASSERT_EQ(a.count, 5);
  for (int r = 0; r < 5; ++r) EXPECT_DOUBLE_EQ(a.rows[r].level, levels[r]) << r;
  EXPECT_DOUBLE_EQ(a.rows[0].value[1], 28.0);
  EXPECT_DOUBLE_EQ(a.rows[1].value[1], 36.0);
  EXPECT_DOUBLE_EQ(a.rows[2].value[0], 36.0);
  EXPECT_DOUBLE_EQ(a.rows[2].value[1], 40.0);

  const auto& p = loads.passive_reaction;
  ASSERT_EQ(p.count, 4);
  EXPECT_DOUBLE_EQ(p.rows[1].level, -13.0);
  EXPECT_DOUBLE_EQ(p.rows[0].value[1], 36.0);
  EXPECT_DOUBLE_EQ(p.rows[1].value[0], 36.0);
  EXPECT_DOUBLE_EQ(p.rows[1].value[1], 60.0);
}

TEST(NetLoadTable, FreeEarthSupportNeverGoesNegativeTheDeflectionCurveDoes) {
  CaseLoads loads = loads_with(25.0, 12.0);
  find_virtual_bottom(kHalfToEven, loads, kBalanceOfStrengths);
  build_reaction_tables(loads);

  build_net_load_table(loads, false, loads.active_diagram.dsb_row);
  const auto& net = loads.net_load;
  ASSERT_EQ(net.count, 5);
  EXPECT_DOUBLE_EQ(net.rows[0].value[1], 25.0);   // above the sea bottom: active alone
  EXPECT_DOUBLE_EQ(net.rows[1].value[0], 30.0);
  // Both sides are 36 at the virtual bottom, so the net load vanishes there.
  EXPECT_DOUBLE_EQ(net.rows[1].value[1], 0.0);
  EXPECT_DOUBLE_EQ(net.rows[2].value[0], 0.0);
  EXPECT_DOUBLE_EQ(net.rows[2].value[1], 0.0);    // 40 - min(60, 40)
  EXPECT_DOUBLE_EQ(net.rows[3].value[1], 0.0);

  build_net_load_table(loads, true, loads.active_diagram.dsb_row);
  // The same row without the cap: 40 - 60.
  EXPECT_DOUBLE_EQ(net.rows[2].value[1], -20.0);
  EXPECT_DOUBLE_EQ(net.rows[3].value[1], -70.0);  // 50 - 120
}

TEST(CutLoadsAboveTie, TablesStartWithTheStripThatHoldsTheTie) {
  CaseLoads loads = loads_with(25.0, 12.0);
  // Rows are moved from the last one backwards so that none is overwritten before it has been
  // copied.
  auto& a = loads.active_diagram;
  // 3.0, 1.5, 0.0, ... : insert two rows above.
  for (int i = a.count - 1; i >= 0; --i) a.rows[i + 2] = a.rows[i];
  a.rows[0].level = 3.0;
  a.rows[1].level = 1.5;
  a.count += 2;
  // The sea bottom moved two rows down with the insertion, and the search starts from this index.
  a.dsb_row = 3;
  find_virtual_bottom(kHalfToEven, loads, kBalanceOfStrengths);
  build_reaction_tables(loads);
  build_net_load_table(loads, false, a.dsb_row);
  const int passive_rows = loads.passive_reaction.count;

  // The row at 3.0 goes because the next one, 1.5, is still above the tie. The row at 1.5 stays,
  // as its strip down to 0.0 contains the tie.
  cut_loads_above_tie(loads, 1.0);
  EXPECT_DOUBLE_EQ(a.rows[0].level, 1.5);
  EXPECT_EQ(a.dsb_row, 2);
  EXPECT_DOUBLE_EQ(loads.active_reaction.rows[0].level, 1.5);
  EXPECT_DOUBLE_EQ(loads.net_load.rows[0].level, 1.5);
  // Passive rows begin at the sea bottom and are not touched by the cut.
  EXPECT_EQ(loads.passive_reaction.count, passive_rows);

  cut_loads_above_tie(loads, 0.0);  // a tie on a row: the strip below it leads
  EXPECT_DOUBLE_EQ(loads.net_load.rows[0].level, 0.0);
}

class ChooseVirtualBottomTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pmv_choose_vb_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    old_ = fs::current_path();
    fs::current_path(folder_);
    // The temporary stream is closed at the end of this statement, so the script is completely
    // written before it is made executable and run.
    std::ofstream(folder_ / "CANDPICK") << "#!/bin/sh\nprintf '1\\n' > CANDPICK.DAT\n";
    fs::permissions(folder_ / "CANDPICK", fs::perms::owner_all);
  }
  void TearDown() override {
    // Leave the folder before deleting it, so that the process is not left in a removed directory.
    fs::current_path(old_);
    fs::remove_all(folder_);
  }
  fs::path folder_, old_;
};

TEST_F(ChooseVirtualBottomTest, SeveralCandidatesGoToTheChooser) {
  CaseLoads loads = loads_with(25.0, 12.0);
  loads.candidates.count = 2;
  loads.candidates.entries[0] = {-12.5, 35.0, 30.0};
  loads.candidates.entries[1] = {-14.25, 38.5, 51.0};
  choose_virtual_bottom(loads, 1, kBalanceOfStrengths, 0);
  // The script's answer 1 selects the second entry.
  EXPECT_DOUBLE_EQ(loads.virtual_bottom.level, -14.25);
}

TEST_F(ChooseVirtualBottomTest, OneCandidateOrTheUsersLevelNeedsNoChooser) {
  // With the script gone, the chooser has no program to run; the check for CANDPICK.DAT at the end
  // confirms that no answer was written.
  fs::remove(folder_ / "CANDPICK");
  CaseLoads loads = loads_with(25.0, 12.0);
  loads.candidates.count = 1;
  loads.candidates.entries[0] = {-12.5, 35.0, 30.0};
  choose_virtual_bottom(loads, 0, kBalanceOfStrengths, 0);
  EXPECT_DOUBLE_EQ(loads.virtual_bottom.level, -12.5);

  loads.candidates.count = 2;
  loads.candidates.entries[1] = {-14.25, 38.5, 51.0};
  // Two candidates would normally go to the chooser, but the user's method takes index 1 directly.
  choose_virtual_bottom(loads, 0, kUserGivenLevel, 1);
  EXPECT_DOUBLE_EQ(loads.virtual_bottom.level, -14.25);
  EXPECT_FALSE(fs::exists(folder_ / "CANDPICK.DAT"));
}

}  // namespace
}  // namespace epress
