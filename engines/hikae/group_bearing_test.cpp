#include "engines/hikae/group_bearing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/anchor_pile_trials.h"
#include "platform/text.h"
#include "tests/support/files.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfAwayFromZero;

namespace hikae {
namespace {

std::string trial_lines(const bearing_settings& s, const bearing_results& r) {
  return test_support::written_by([&](std::FILE* file) { write_bearing_trial_lines(kHalfAwayFromZero, file, s, r); });
}

// Two driven steel pipe piles at 10 degrees from the group's tie depth 2.0
// to 14.0, in sand, clay and a bearing sand from 10.0.
struct GroupBearingFixture : ::testing::Test {
  void SetUp() override {
    s.installation_method = kDriven;
    s.first[0] = s.first[1] = 40;
    s.second[0] = s.second[1] = 38;
    s.water_weight = 10;
    s.cohesion_reference = 6.0;
    s.qu_divisor = 60;
    group.tie_depth = 2.0;
    for (int p = 0; p < 2; ++p) {
      formats::GroupPileValues& g = group.piles[p];
      g.pipe_diameter[0] = 600;
      g.pipe_thickness[0] = 12;
      g.inclination = 10;
      g.tip_depth = 14.0;
      g.spring_length = group_pile_length(kHalfAwayFromZero, group, p);
      g.pile_allowable[0] = 140;
    }
    group.piles[0].axial_force[0] = 500;
    group.piles[1].axial_force[0] = -300;
    layers = {{formats::kSandySoil, 2, 6, 0, 0, {0, 0}, 10},
              {formats::kCohesiveSoil, 6, 10, 30, 2, {0, 0}, 5},
              {formats::kSandySoil, 10, 20, 0, 0, {2, 2}, 40}};
  }

  bearing_settings s;
  pile_group_design group;
  std::vector<bearing_layer> layers;
  bearing_results r;
};

TEST_F(GroupBearingFixture, BothPilesCheckedInTheOrdinaryCase) {
  pile_group_bearing(kHalfAwayFromZero, group, s, layers, r);
  ASSERT_EQ(r.cases[0].size(), 2u);
  EXPECT_EQ(r.cases[0][0].pile, kPushInPile);
  EXPECT_EQ(r.cases[0][1].driven.tension, 1);
  EXPECT_EQ(group.bearing_case_count, 1);
  EXPECT_EQ(group.bearing_pile_count, 2);
  // The pile runs 12.185 m along its axis; the bearing sand takes 4/cos 10°.
  EXPECT_NEAR(r.cases[0][0].driven.segments.length[2], 12.185 - 8 / std::cos(10 * engine::kPi / 180), 1e-3);
  const std::string text = trial_lines(s, r);
  const bearing_entry& push = r.cases[0][0];
  // The push-in pile's design load is N + W, the pull-out pile's |N|.
  char expected[256];
  std::snprintf(expected, sizeof expected, "HSJSW,1,1,0\nHSIJ1,%f,%f,300.000000,%f\n",
                kHalfAwayFromZero.round_to_decimals(500 + push.driven.weight, 3), push.driven.ra,
                r.cases[0][1].driven.ra);
  EXPECT_EQ(text, expected);
}

// The push-in load the trial lines give is the one its bearing chapter sets
// against Ra: N + W where Ra is Ru/Fs, N alone for an embedded pile, whose Ra
// is Ru/Fs - W already.
TEST_F(GroupBearingFixture, PushInLoadIsTheOneItsCapacityIsSetAgainst) {
  struct Case {
    int method;
    int tip_treatment;
    double first, second;
    bool weight_in_load;
  };
  for (const Case& c :
       {Case{kDriven, 0, 40, 38, true}, Case{kInnerExcavation, 2, 40, 0, true}, Case{kEmbedded, 0, 1.0, 40, false}}) {
    SCOPED_TRACE(c.method);
    s.installation_method = c.method;
    s.tip_treatment = c.tip_treatment;
    s.first[0] = s.first[1] = c.first;
    s.second[0] = s.second[1] = c.second;
    r = {};
    pile_group_bearing(kHalfAwayFromZero, group, s, layers, r);
    ASSERT_EQ(r.cases[0].size(), 2u);
    const bearing_entry& push = r.cases[0][0];
    const double weight = c.method == kDriven ? push.driven.weight : push.excavated.weight;
    ASSERT_GT(weight, 1.0);
    EXPECT_DOUBLE_EQ(entry_design_load(kHalfAwayFromZero, s, push),
                     kHalfAwayFromZero.round_to_decimals(500 + (c.weight_in_load ? weight : 0), 3));
  }
}

TEST_F(GroupBearingFixture, OnlyThePullOutPileCheckedLeadsWithZeros) {
  layers[2].friction_flag[0] = 0;
  pile_group_bearing(kHalfAwayFromZero, group, s, layers, r);
  ASSERT_EQ(r.cases[0].size(), 1u);
  const std::string text = trial_lines(s, r);
  EXPECT_EQ(text.rfind("HSJSW,0,1,0\nHSIJ1,0.0,0.0,300.000000,", 0), 0u) << text;
}

TEST_F(GroupBearingFixture, NegativeFrictionWithoutSupportIsRefused) {
  layers[2].friction_flag[0] = 0;
  layers[0].friction_flag[0] = 1;
  EXPECT_THROW(pile_group_bearing(kHalfAwayFromZero, group, s, layers, r), platform::ProgramExit);
}

TEST_F(GroupBearingFixture, TipOutsideTheSupportingLayerIsRefused) {
  group.piles[1].tip_depth = 9.0;
  EXPECT_THROW(pile_group_bearing(kHalfAwayFromZero, group, s, layers, r), platform::ProgramExit);
}

TEST_F(GroupBearingFixture, NegativeFrictionGivesTheDecisiveEntry) {
  layers[0].friction_flag[0] = layers[0].friction_flag[1] = 1;
  pile_group_bearing(kHalfAwayFromZero, group, s, layers, r);
  EXPECT_EQ(r.negative_switch, 1);
  EXPECT_EQ(r.negative_flag[0], 1);
  const entry_position at = decisive_negative_friction_entry(r);
  EXPECT_EQ(at.bearing_case, 0);
  EXPECT_EQ(at.index, 0);
  const std::string text = trial_lines(s, r);
  EXPECT_NE(text.find("HSJSW,1,1,1\n"), std::string::npos);
  EXPECT_NE(text.find("\nHNEGA,"), std::string::npos);
}

TEST_F(GroupBearingFixture, NoSupportingLayerMakesNoRecords) {
  layers[2].friction_flag[0] = layers[2].friction_flag[1] = 0;
  pile_group_bearing(kHalfAwayFromZero, group, s, layers, r);
  EXPECT_TRUE(r.cases[0].empty());
  EXPECT_EQ(trial_lines(s, r), "HSJSW,0,0,0\n");
}

// An embedded pile's clay without an N takes N = 2·c·X/1000, from the mean
// cohesion along its segment or, once the layers are prepared, from the
// layer's mid-depth: c = 100 either way, the clay lying whole along the pile.
// An N up to the largest a layer may be given runs; from 10000 on, where the
// N fields end, the run stops naming c, X and the N found.
TEST_F(GroupBearingFixture, AnEmbeddedPilesClayNFoundBeyondTheGivenNsStopsTheRun) {
  s.installation_method = kEmbedded;
  s.first[0] = s.first[1] = 1.0;
  s.second[0] = s.second[1] = 40;
  layers[1].n = 0;
  layers[1].c0 = 96;
  for (const bool prepared : {false, true}) {
    SCOPED_TRACE(prepared);
    for (const double divisor : {49999.5, 50000.0}) {
      s.qu_divisor = divisor;
      std::vector<bearing_layer> given = layers;
      int supporting[2] = {};
      if (prepared) prepare_bearing_layers(kHalfAwayFromZero, given, s, false, supporting);
      r = {};
      ::testing::internal::CaptureStderr();
      const bool stopped = [&] {
        try {
          pile_group_bearing(kHalfAwayFromZero, group, s, given, r);
          return false;
        } catch (const platform::ProgramExit&) {
          return true;
        }
      }();
      const std::string said = ::testing::internal::GetCapturedStderr();
      if (divisor == 49999.5) {
        EXPECT_FALSE(stopped) << said;
        EXPECT_DOUBLE_EQ(r.cases[0][0].excavated.segments.soil[1], 9999.9);
        continue;
      }
      EXPECT_TRUE(stopped);
      for (const char* words : {"N=10000.000 (2 × 粘着力 c=100.000kN/m2 × qu=N/X の分母の値 X=50000.0 / 1000)",
                                "Ｎ値の範囲(0以上10000未満)を超えます."}) {
        EXPECT_NE(said.find(platform::cp932_to_utf8(words)), std::string::npos) << said;
      }
    }
  }
}

// A driven pile counts its clays' cohesion uncapped in the negative skin
// friction: a clay of 100000 kN/m2 over the 4.06 m the pile passes gives
// Pnf = 1.885 × 406,000 = 765,000 kN, which prints whole; one of 150000
// gives some 1,150,000 kN, beyond what the bearing chapter and the files
// carry, and the run stops naming the pile, Pnf and its parts.
TEST_F(GroupBearingFixture, ADrivenPilesNegativeFrictionBeyondWhatThePagePrintsStopsTheRun) {
  layers[1].friction_flag[0] = layers[1].friction_flag[1] = 1;
  for (const double cohesion : {100000.0, 150000.0}) {
    SCOPED_TRACE(cohesion);
    layers[1].c0 = cohesion;
    layers[1].gradient = 0;
    r = {};
    ::testing::internal::CaptureStderr();
    const bool stopped = [&] {
      try {
        pile_group_bearing(kHalfAwayFromZero, group, s, layers, r);
        return false;
      } catch (const platform::ProgramExit&) {
        return true;
      }
    }();
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (cohesion == 100000.0) {
      EXPECT_FALSE(stopped) << said;
      EXPECT_GT(r.cases[0][0].driven.pnf, 700000.0);
      EXPECT_LT(r.cases[0][0].driven.pnf, 999999.95);
      continue;
    }
    EXPECT_TRUE(stopped);
    for (const char* words :
         {"(ERROR)-控え組杭の押込み杭", "の常時の負の周面摩擦力 Pnf=", "(周長 U=1.885m × (Σ2･N･l 0.0 ＋ Σqu／2･l ",
          "が、計算書に書ける値 999999.9 を超えています."}) {
      EXPECT_NE(said.find(platform::cp932_to_utf8(words)), std::string::npos) << said;
    }
  }
}

TEST_F(GroupBearingFixture, LayerNValues) {
  // Cohesive without N: from c at mid-depth, c = 30 + 2·(8 − 6) = 34, X = 60.
  layers[1].n = 0;
  int supporting[2] = {};
  prepare_bearing_layers(kHalfAwayFromZero, layers, s, false, supporting);
  EXPECT_DOUBLE_EQ(layers[1].n, 4.08);
  EXPECT_DOUBLE_EQ(layers[1].n_cohesion, 34.0);  // kept so that the pages can show how N was found
  EXPECT_EQ(supporting[0], 1);
  // A sand without N stops the run only when a supporting layer is set.
  layers[0].n = 0;
  EXPECT_THROW(prepare_bearing_layers(kHalfAwayFromZero, layers, s, true, supporting), platform::ProgramExit);
  layers[2].friction_flag[0] = layers[2].friction_flag[1] = 0;
  EXPECT_NO_THROW(prepare_bearing_layers(kHalfAwayFromZero, layers, s, true, supporting));
}

}  // namespace
}  // namespace hikae
