/*
 * Feeds small hand-written GAIRYOK.DAT texts to the load readers and checks the depths,
 * intensities and strips they produce. Each test writes its text through File, opens a reader on
 * the handle, then reads in file order: the stage flag, the loads block, and after it the
 * deflection strips or the reaction data. That order matters, because the reader only moves
 * forward and each call starts at the line where the one before stopped. The fixture supplies the
 * destination tables and the tie level that turns levels into depths.
 */
#include "engines/neire/gairyok_loads.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engines/common/rounding.h"
#include "tests/support/scratch_folder.h"

namespace neire {
namespace {

using test_support::ScratchFolder;

// A deflection-curve case block as EPRESS writes it, tie at level 2.0.
constexpr const char* kDeflectionBlock =
    "0\n"
    "$ ************\n$ *  常  時  *\n$ ************\n"
    "$ 動水圧の作用の有無\n1\n"
    "$ その他外力\n2\n"
    "1.000000 1.000000 10.000000 10.000000\n"
    "ずっと長い名前のその他外力です\n"
    "-3.000000 5.000000 4.000000 20.000000\n"
    "台\n"
    "$ フリーアースサポート法根入れ計算用[主働側]\n1\n"
    "2.000000 -6.000000 0.000000 80.000000 0.0 0.0\n"
    "$ フリーアースサポート法根入れ計算用[受働側]\n1\n"
    "-6.000000 -16.000000 0.000000 500.000000 0.0 0.0\n"
    "$ たわみ曲線法荷重強度データ\n3\n"
    "999.9 2.000000 0.0 0.0\n"
    "2.000000 -2.000000 0.000000 40.000000\n"
    "-2.000000 -6.000000 40.000000 80.000000\n";

// Writes the text under a relative name and reopens it for reading. Declared before the reader in
// each test, it is destroyed after it, so the handle outlives the reader built on it.
struct File {
  explicit File(const std::string& text) {
    std::FILE* f = std::fopen("GAIRYOK.DAT", "wb");
    std::fputs(text.c_str(), f);
    // Closing flushes the buffered text; without it the handle opened next could see an empty or
    // partial file.
    std::fclose(f);
    handle = std::fopen("GAIRYOK.DAT", "rb");
  }
  ~File() { std::fclose(handle); }
  std::FILE* handle;
};

class GairyokRead : public ::testing::Test {
protected:
  // With the tie at level 2.0 a depth is 2.0 - level, so level -6.0 is read as 8.0 m.
  static constexpr engine::DepthDatum kTie{2.0};
  ScratchFolder folder_;
  pressure_load_table active_, passive_;
  OtherLoads others_;
  formats::LoadStripTable loads_;
};

TEST_F(GairyokRead, DeflectionBlockWithItsLoadsMadeBoundaries) {
  File file(kDeflectionBlock);
  formats::GairyokReader in(file.handle);
  EXPECT_EQ(formats::read_gairyok_stage_flag(in), 0);
  // The returned 1 is the dynamic-water flag of the block, not a count of loads.
  EXPECT_EQ(read_gairyok_loads(kTie, in, active_, passive_, others_), 1);
  ASSERT_EQ(others_.count, 2);
  EXPECT_DOUBLE_EQ(others_.rows[0].depth, 1.0);
  EXPECT_DOUBLE_EQ(others_.rows[0].force, 10.0);
  EXPECT_EQ(others_.rows[0].name, "ずっと長い名前のその");  // 20 bytes
  EXPECT_EQ(others_.rows[1].name, "台");
  ASSERT_EQ(active_.count, 1);
  EXPECT_DOUBLE_EQ(active_.rows[0].top, 0.0);
  EXPECT_DOUBLE_EQ(active_.rows[0].bottom, 8.0);
  EXPECT_DOUBLE_EQ(passive_.rows[0].intensity[1], 500.0);

  read_gairyok_deflection(kTie, in, loads_, others_);
  // The load at 1 m splits the strip 0..4 m; the one at 5 m splits 4..8 m.
  ASSERT_EQ(loads_.count, 5);
  // The leading strip starts at level 999.9, which gives the negative depth -997.9 and ends at the
  // tie, so the real loads begin at index 1.
  EXPECT_DOUBLE_EQ(loads_.top[0], 2.0 - 999.9);
  EXPECT_DOUBLE_EQ(loads_.bottom[1], 1.0);
  EXPECT_DOUBLE_EQ(loads_.intensity_bottom[1], 10.0);
  EXPECT_DOUBLE_EQ(loads_.top[2], 1.0);
  EXPECT_DOUBLE_EQ(loads_.intensity_top[2], 10.0);
  EXPECT_DOUBLE_EQ(loads_.bottom[2], 4.0);
  EXPECT_DOUBLE_EQ(loads_.bottom[3], 5.0);
  // Interpolated in the strip 4..8 m, whose intensity runs from 40 to 80: one metre down it is 40
  // + 40 * 1/4 = 50.
  EXPECT_DOUBLE_EQ(loads_.intensity_bottom[3], 50.0);
}

TEST_F(GairyokRead, ALoadOnABoundaryOrBelowTheLoadsSplitsNothing) {
  std::string text = kDeflectionBlock;
  // Only the level matters here: 2.0 - (-2.0) = 4 m, where two strips already meet, so a split
  // would make one of zero height.
  text.replace(text.find("1.000000 1.000000"), 17, "-2.000000 4.00000");    // at 4 m, a boundary
  text.replace(text.find("-3.000000 5.000000"), 18, "-9.000000 5.000000");  // at 11 m, below
  File file(text);
  formats::GairyokReader in(file.handle);
  formats::read_gairyok_stage_flag(in);
  read_gairyok_loads(kTie, in, active_, passive_, others_);
  read_gairyok_deflection(kTie, in, loads_, others_);
  EXPECT_EQ(loads_.count, 3);
}

TEST_F(GairyokRead, ReactionDataOfTheFreeEarthSupport) {
  // The numbers agree with each other: 80 * 8 / 2 = 320 acts at 5.333 m and 80 * 0.5 / 2 = 20 at
  // 8.167 m, which add up to the force 340 and the moment 1706.56 + 163.34 = 1869.9.
  const std::string text =
      "0\n0\n0\n"
      "1\n2.0 -6.0 0.0 80.0 0.0 0.0\n"
      "1\n-6.0 -8.0 0.0 100.0 0.0 0.0\n"
      "$ 地盤反力計算用[主働側]\n1\n2.0 -6.0 0.0 80.0 0.0 0.0\n"
      "$ 地盤反力計算用[受働側]\n1\n-6.0 -8.0 0.0 100.0 0.0 0.0\n"
      "$ 地盤反力計算用曲げモーメントデータ\n2\n"
      "2.0 -6.0 0.0 80.0\n1 0.0 320.0 0.0 5.333 0.0 1706.56\n"
      "-6.0 -6.5 80.0 0.0\n1 20.0 0.0 8.167 0.0 163.34 0.0\n"
      "340.0 340.0 1869.9 1869.9\n"
      "$ 仮想海底面データ\n0 -6.0 -7.0 80.0 90.0 0.0 100.0 -6.5\n";
  File file(text);
  formats::GairyokReader in(file.handle);
  formats::read_gairyok_stage_flag(in);
  read_gairyok_loads(kTie, in, active_, passive_, others_);
  pressure_load_table ra, rp;
  formats::VirtualBottomRecord bottom;
  read_gairyok_reaction(kTie, in, ra, rp, loads_, bottom);
  ASSERT_EQ(loads_.count, 2);
  EXPECT_EQ(loads_.kind[1], 1);
  EXPECT_DOUBLE_EQ(loads_.force_bottom[0], 320.0);
  EXPECT_DOUBLE_EQ(loads_.lever_top[1], 8.167);
  EXPECT_DOUBLE_EQ(loads_.totals[formats::kTotalMoment], 1869.9);
  // The totals line holds two forces and two moments but no lever length, so this entry keeps its
  // zero.
  EXPECT_DOUBLE_EQ(loads_.totals[formats::kLeverLength], 0.0);
  EXPECT_DOUBLE_EQ(bottom.upper, 8.0);
  EXPECT_DOUBLE_EQ(bottom.passive_lower, 100.0);
  EXPECT_DOUBLE_EQ(bottom.depth, 8.5);
}

}  // namespace
}  // namespace neire
