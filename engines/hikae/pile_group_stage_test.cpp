#include "engines/hikae/pile_group_stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/test_support.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfAwayFromZero;

namespace hikae {
namespace {

using test_support::read_back;

// Two steel pipe piles 600 × 12 at 15 degrees under a cap 2 m high and 4 m
// wide, ties every 2 m, no corrosion.
struct PileGroupStageFixture : ::testing::Test {
  void SetUp() override {
    in.tie_spacing = 2.0;
    in.kh_switch = 1;
    in.subgrade_coefficient = 20000;
    in.concrete_unit_weight = 24;
    in.cap_top = 0.0;
    in.cap_bottom = 2.0;
    in.cap_width = 4.0;
    in.group_tie_level = 1.0;
    in.residual_water = 5.0;
    in.water_unit_weight = 10;
    for (group_pipe_pile& p : in.group_pipes) {
      p.tip = 21.0;
      p.diameter = 600;
      p.thickness = 12;
      p.batter = 15;
    }
    settings.design_standard = 1;
    settings.corrosion.corrosion_switch = 0;
    trials = std::tmpfile();
  }
  void TearDown() override { std::fclose(trials); }

  hikae_input in = testing::anchor_pile_input();
  anchor_candidate_settings settings;
  pile_group_design r;
  std::FILE* trials = nullptr;
};

TEST_F(PileGroupStageFixture, ForcePolygonAndTheTrialLinesOfBothPiles) {
  pile_group_stage(trials, in, settings, {}, 50.0, 0.0, r);
  // V = B·L·γc·h = 4·2·48, H = R·L.
  EXPECT_DOUBLE_EQ(r.vertical_force[0], 384.0);
  EXPECT_DOUBLE_EQ(r.horizontal_force[0], 100.0);
  const double s = std::sin(30 * engine::kPi / 180);
  const double a = 15 * engine::kPi / 180;
  EXPECT_NEAR(r.piles[0].axial_force[0], (384 * std::sin(a) + 100 * std::cos(a)) / s, 1e-3);
  EXPECT_NEAR(r.piles[1].axial_force[0], (384 * std::sin(a) - 100 * std::cos(a)) / s, 1e-3);
  EXPECT_DOUBLE_EQ(r.piles[0].spring_length, kHalfAwayFromZero.round_to_decimals(20 / std::cos(a), 3));
  EXPECT_DOUBLE_EQ(r.piles[0].pile_allowable[0], 140.0);  // material 0 + 1: the first allowable switch
  // The record's widths: the effective widths are the pile widths, the ground widths one.
  for (const formats::GroupPileValues& g : r.piles) {
    EXPECT_DOUBLE_EQ(g.pile_width[0], 0.6);
    EXPECT_DOUBLE_EQ(g.effective_width[0], g.pile_width[0]);
    EXPECT_DOUBLE_EQ(g.effective_width[1], g.pile_width[1]);
    EXPECT_DOUBLE_EQ(g.ground_width[0], 1.0);
    EXPECT_DOUBLE_EQ(g.ground_width[1], 1.0);
    EXPECT_DOUBLE_EQ(g.h_height[0], 0.0);  // a pipe pile leaves the H dimensions empty
  }
  EXPECT_EQ(r.piles[0].pile_name.view(), r.pile_names[0]);
  EXPECT_GT(r.young_modulus, 0.0);
  const std::string text = read_back(trials);
  char expected[512];
  std::snprintf(
      expected, sizeof expected, "HKESW,2\nHTTRL,0\nHDNMN,1,%1.1lf,\"%s\"\nHSGM1,%1.3lf,%1.1lf,140.0,0.000,0.000\n",
      r.piles[0].pile_area[1] * 1e4, r.pile_names[0].c_str(), r.piles[0].axial_force[0], r.piles[0].pile_stress[0]);
  EXPECT_EQ(text.substr(0, std::string(expected).size()), expected);
}

TEST_F(PileGroupStageFixture, SpringMethodGivesTheCapsDisplacements) {
  in.group_method = 1;
  pile_group_stage(trials, in, settings, {}, 50.0, 0.0, r);
  EXPECT_GT(r.piles[0].axial_spring, 0.0);
  EXPECT_GT(r.piles[0].lateral_spring[0], 0.0);
  // The batter correction: the pushed pile's coefficient is reduced, the pulled pile's raised.
  EXPECT_DOUBLE_EQ(r.piles[0].kh_used[0][0], batter_correction(kHalfAwayFromZero, 15, 20000));
  EXPECT_DOUBLE_EQ(r.piles[1].kh_used[0][0], batter_correction(kHalfAwayFromZero, -15, 20000));
  EXPECT_NE(r.group_axial_value[0], 0.0);
  EXPECT_GT(r.horizontal_displacement[0], 0.0);
  const std::string text = read_back(trials);
  EXPECT_EQ(text.rfind("HKESW,2\nHTTRL,1\n", 0), 0u);
}

TEST_F(PileGroupStageFixture, OverstressedPileAsksAndNoEndsTheRun) {
  EXPECT_THROW(pile_group_stage(trials, in, settings, {}, 5000.0, 0.0, r), platform::ProgramExit);
  // The lines of both piles were written before the question.
  const std::string text = read_back(trials);
  EXPECT_NE(text.find("HDNMN", text.find("HDNMN") + 1), std::string::npos);
}

}  // namespace
}  // namespace hikae
