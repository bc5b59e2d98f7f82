/*
 * Checks which case governs, how a given depth and a missing seismic case are recorded, and how
 * Rowe's ratio at the decided tip is judged. The fixture fills the deflection tables of two cases
 * by hand, so decide_embedment runs without input files or an earlier computation. The last test
 * calls rowe_check_decided_tip directly on a record with just the height and the required ratio
 * set.
 */
#include "engines/neire/decision.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engines/common/rounding.h"
#include "engines/neire/rowe.h"

namespace neire {
namespace {

class Decision : public ::testing::Test {
protected:
  void SetUp() override {
    settings_.rounding_switch = 1;
    settings_.tie_level = 1.5;
    settings_.method = 2;  // deflection curve: no balance to recompute at the tip
    settings_.case_count = 2;
    settings_.pile_top_level = 2.0;
    settings_.rounding_unit = 0.5;
    add_case(-7.5, 5.0);
    add_case(-6.0, 6.0);  // the larger depth below a higher sea bottom
  }
  // Keeps the fields consistent with each other: sea bottom -7.5 and depth 5.0 give length 14.5
  // and tip -12.5, while -6.0 and 6.0 give 14.0 and -12.0. Dividing by 1.2 puts the zero angle
  // above the required tip, so mixing up the two levels would show.
  void add_case(double sea_bottom, double depth) {
    auto r = allocate_case_results();
    formats::DeflectionAngleTable& a = r->angles;
    a.sea_bottom_level = sea_bottom;
    a.zero_angle_level = sea_bottom - depth / 1.2;
    a.required_depth = depth;
    a.pile_top_level = settings_.pile_top_level;
    a.length = settings_.pile_top_level - (sea_bottom - depth);
    a.rounded_length = std::ceil(a.length / 0.5) * 0.5;
    a.tip_level = settings_.pile_top_level - a.rounded_length;
    cases_.push_back(std::move(r));
  }

  formats::CalNir settings_;
  std::vector<std::unique_ptr<CaseResults>> cases_;
  formats::SectionCheckRecord record_;
  formats::RoweRecord rowe_;
};

TEST_F(Decision, TheGoverningCaseAsksForTheDeeperTip) {
  decide_embedment(settings_, cases_, record_, rowe_, true);
  // Ordinary: tip -12.5; seismic: -12.0, although its depth is larger.
  EXPECT_DOUBLE_EQ(record_.required_depth[0], 5.0);
  EXPECT_DOUBLE_EQ(record_.required_depth[1], 6.0);
  EXPECT_DOUBLE_EQ(record_.required_depth[2], 5.0);
  EXPECT_DOUBLE_EQ(record_.gov_sea_bottom_level, -7.5);
  EXPECT_DOUBLE_EQ(record_.tip_level, -12.5);
  EXPECT_DOUBLE_EQ(record_.rounded_length, 14.5);
  EXPECT_DOUBLE_EQ(record_.required_tip_level[1], -6.0 - 6.0 / 1.2);

  // The depth decides which case governs, but the decided tip is copied from the table, so both
  // are changed.
  cases_[1]->angles.required_depth = 7.0;  // now -13.0: the seismic case governs
  cases_[1]->angles.tip_level = -13.0;
  decide_embedment(settings_, cases_, record_, rowe_, true);
  EXPECT_DOUBLE_EQ(record_.required_depth[2], 7.0);
  EXPECT_DOUBLE_EQ(record_.tip_level, -13.0);
}

TEST_F(Decision, AGivenEmbedmentDepthLiesBelowTheGoverningSeaBottom) {
  settings_.depth_input_switch = 1;
  settings_.given_depth = 4.0;
  decide_embedment(settings_, cases_, record_, rowe_, true);
  // Taken from -7.5, the ordinary sea bottom; the seismic one would give -10.0.
  EXPECT_DOUBLE_EQ(record_.tip_level, -11.5);
  EXPECT_DOUBLE_EQ(record_.rounded_length, 13.5);
}

TEST_F(Decision, WithoutASeismicCaseItsFieldsHoldTheSentinel) {
  // The second case is still in cases_, so this also shows that case_count, not the size of the
  // list, sets how many are used.
  settings_.case_count = 1;
  decide_embedment(settings_, cases_, record_, rowe_, true);
  EXPECT_DOUBLE_EQ(record_.sea_bottom_level[1], 999.9);
  EXPECT_DOUBLE_EQ(record_.required_tip_level[1], 999.9);
  EXPECT_DOUBLE_EQ(record_.case_depth[1], 999.9);
  EXPECT_DOUBLE_EQ(record_.required_depth[1], 0.0);
}

// The decided tip against Rowe's required ratio (H 9.0 m, ratio 1.3452): a
// ratio equal to the required one passes, a shorter given depth fails.
TEST(RoweDecidedTip, TheRatioOfTheDecidedTipIsJudgedAgainstTheRequiredOne) {
  struct Case {
    double tip_depth;
    double ratio;
    int check;
  };
  // The ratio is the tip depth over H, to four places: 11.5 / 9.0 = 1.2778 fails and 12.1068 / 9.0
  // = 1.3452 just passes.
  const Case cases[] = {{11.5, 1.2778, 0}, {12.1068, 1.3452, 1}, {12.5, 1.3889, 1}};
  for (const Case& c : cases) {
    formats::RoweRecord rowe;
    rowe.h[kSeismicCase] = 9.0;
    rowe.required_ratio[kSeismicCase] = 1.3452;
    rowe_check_decided_tip(engine::Rounding::from_switch(1), kSeismicCase, rowe, c.tip_depth);
    EXPECT_DOUBLE_EQ(rowe.tip_ratio[kSeismicCase], c.ratio) << c.tip_depth;
    EXPECT_EQ(rowe.tip_check[kSeismicCase], c.check) << c.tip_depth;
    EXPECT_EQ(rowe.tip_check[kOrdinaryCase], 0) << "the other case is left alone";
  }
}

}  // namespace
}  // namespace neire
