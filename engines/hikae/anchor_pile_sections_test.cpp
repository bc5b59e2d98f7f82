#include "engines/hikae/anchor_pile_sections.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engines/common/rounding.h"
#include "engines/hikae/test_support.h"
#include "formats/anchorage_types.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfToEven;

namespace hikae {
namespace {

// What a writer puts into a file, line by line.
std::vector<std::string> lines_of(const std::function<void(std::FILE*)>& write) {
  std::vector<std::string> lines;
  std::istringstream in(test_support::written_by(write));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ChangSectionTest, OrdinaryOnlyRunFillsTheOtherCasesWithZeros) {
  chang_values r;
  r.section_number = 7;
  r.candidate_name = "SP-III";
  r.projection_length[0] = 1.0;
  r.tie_force[0] = 150;
  r.max_moment[0] = 201.5;
  pile_moment_table diagrams[kCaseCount];
  pile_moment_table at_depths[kCaseCount];
  diagrams[0].count = 2;
  diagrams[0].position[0] = -1.0;
  diagrams[0].position[1] = 0.0;
  diagrams[0].moment[1] = -150.0;
  diagrams[0].position[2] = 0.5;  // the maximum-moment row
  diagrams[0].moment[2] = -201.5;
  diagrams[0].max_row = 2;
  const auto lines = lines_of([&](std::FILE* f) {
    formats::write_chang_section(f, chang_section(r, {200, 2.0, 2}));
    write_chang_moment_tables(f, r, diagrams, at_depths);
  });
  ASSERT_GE(lines.size(), 20u);
  EXPECT_EQ(lines[0], "$ 控え工（チャンの方式）データ");
  EXPECT_EQ(lines[1], "0 7 0 0");
  EXPECT_EQ(lines[7], "SP-III");
  // Corroded ratio, β1 and β2 per case, Mmax per case.
  EXPECT_EQ(lines[10], "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 201.500000 0.000000 0.000000");
  EXPECT_EQ(lines[6], "0.000000 0 0.000000 0.000000 150.000000 0.000000 0.000000");
  EXPECT_EQ(lines[18], "0.000000 0.000000 0.000000 200.000000 2.000000 2.000000");
  // The first diagram: count, max row, second row, then count + 2 rows measured from the pile head.
  EXPECT_EQ(lines[20], "2  2  0");
  EXPECT_EQ(lines[21], "0.000000 0.000000 0.000000");
  EXPECT_EQ(lines[22], "1.000000 0.000000 -150.000000");
  EXPECT_EQ(lines[23], "1.500000 0.000000 -201.500000");
  // Five further tables with no rows: their header and two zero rows each.
  EXPECT_EQ(lines.size(), 25u + 5 * 3);
}

TEST(PhriProjectionSectionTest, OrdinaryOnlyHoldsOneCase) {
  hikae_input in = testing::anchor_pile_input();
  phri_bracket_record brackets[kCaseCount];
  phri_curve_results results[kCaseCount];
  brackets[0].log_ts[0] = 2.5;
  brackets[0].log_ts[2] = 2.25;
  results[0].y2[1] = 1.5;
  results[0].y2[3] = 1.75;
  const auto lines = lines_of(
      [&](std::FILE* f) { formats::write_phri_projection_section(f, phri_projection_section(in, brackets, results)); });
  ASSERT_EQ(lines.size(), 1u + 2 * 13);
  EXPECT_EQ(lines[1], "2.500000 2.250000");       // j = 0: combinations (0,0) and (1,0)
  EXPECT_EQ(lines[1 + 13 + 12], "1.500000 1.750000");  // j = 1: y2 of (0,1) and (1,1)
}

TEST(PileGroupSectionTest, LevelsAsElevationsAndTheDimensionsOfThePileKind) {
  pile_group_design r;
  r.cap_top = 0.5;
  r.pile_kind = formats::kGroupHPiles;
  r.piles[0].pile_name.assign("H-300");
  r.piles[0].h_height[0] = 300;
  r.piles[0].tip_depth = 20;
  const auto lines = lines_of(
      [&](std::FILE* f) { formats::write_pile_group_section(f, pile_group_section(engine::DepthDatum{2.0}, r)); });
  EXPECT_EQ(lines[2].substr(0, 9), "1.500000 ");
  // Pile 0: name, tip as held, zero pipe dimensions, H dimensions.
  const std::size_t name = 1 + 1 + 1 + 1 + 1 + 1 + 1 + 3 * 2 + 1 + 1 + 1 + 1 + 1;
  EXPECT_EQ(lines[name], "H-300");
  EXPECT_EQ(lines[name + 1], "20.000000");
  EXPECT_EQ(lines[name + 2], "0.000000 0.000000 0.000000 0.000000");
  EXPECT_EQ(lines[name + 3].substr(0, 11), "300.000000 ");
  EXPECT_EQ(lines.back(), "0 0");
}

TEST(PileGroupSectionTest, OverburdenDepthsBecomeLevelsAndTheTipStaysADepth) {
  pile_group_design r;
  r.cover_count = 1;
  r.layer_depths[0][0] = 0.25;
  r.layer_depths[0][1] = 0.5;
  r.tie_depth = 1.0;
  r.water_depth = 3.0;
  r.piles[1].tip_depth = 20;
  const formats::PileGroupSection s = pile_group_section(engine::DepthDatum{2.0}, r);
  EXPECT_DOUBLE_EQ(s.cover_levels[0][0], 1.75);
  EXPECT_DOUBLE_EQ(s.cover_levels[0][1], 1.5);
  EXPECT_DOUBLE_EQ(s.group_conditions[3], 1.0);
  EXPECT_DOUBLE_EQ(s.group_conditions[4], -1.0);
  EXPECT_DOUBLE_EQ(s.piles[1].tip_depth, 20.0);
}

struct BearingBlockFixture : ::testing::Test {
  void SetUp() override {
    s.installation_method = kDriven;
    s.first[0] = 30;
    s.second[0] = 20;
    r.bearing_flag[0] = 1;
    bearing_entry e;
    e.driven.segments.count = 1;
    e.driven.d = 0.6;
    e.driven.perimeter = 1.885;
    r.cases[0].push_back(e);
  }
  bearing_settings s;
  bearing_results r;
};

TEST_F(BearingBlockFixture, HeadingsKeepTheirBlanksAndSwitchZeroEndsTheBlock) {
  const auto lines = lines_of([&](std::FILE* f) { write_bearing_capacity_sections(kHalfToEven, f, s, r); });
  EXPECT_EQ(lines[0], "$  支持力に対する検討");
  EXPECT_EQ(lines[1], "$ケース1");
  EXPECT_EQ(lines[2], "$ 打ち込み鋼管杭 ");
  EXPECT_EQ(lines[6], "30.000000 20.000000 0.000000 25.000000 0.000000");  // N̄ of the pushed pile's inputs
  // A steel pipe pile's listing ends with D and U.
  EXPECT_EQ(lines[8].substr(lines[8].size() - 17), "0.600000 1.885000");
  EXPECT_EQ(lines[9], "$ 負の周辺摩擦の検討");
  EXPECT_EQ(lines[10], "0");
  EXPECT_EQ(lines.size(), 11u);
}

TEST_F(BearingBlockFixture, NegativeFrictionListsTheFirstEntryWhenNoCapacityIsLeft) {
  r.negative_switch = 1;
  r.negative_flag[0] = 1;
  const auto lines = lines_of([&](std::FILE* f) { write_bearing_capacity_sections(kHalfToEven, f, s, r); });
  EXPECT_EQ(lines[10], "1");
  EXPECT_EQ(lines[11], "$ 打ち込み鋼管杭 ");
  EXPECT_EQ(lines[12], "1 0 0 0");
  EXPECT_EQ(lines[lines.size() - 2], "0.000000 0.000000 0.000000 0.000000");  // H, B, t1, t2 of a pipe
  EXPECT_EQ(lines.back(), "0.000000 0.000000");  // no X, and no cohesion for a driven pile's N
}

TEST_F(BearingBlockFixture, NegativeFrictionSwitchIsZeroWhenTheDecisiveCaseHasNoEntry) {
  // Only the seismic case is checked; no case has its negative-friction flag,
  // so the decisive entry falls on the ordinary case, which lists nothing.
  r.bearing_flag[0] = 0;
  r.cases[1] = r.cases[0];
  r.cases[0].clear();
  r.bearing_flag[1] = 1;
  r.negative_switch = 1;
  const auto lines = lines_of([&](std::FILE* f) { write_bearing_capacity_sections(kHalfToEven, f, s, r); });
  EXPECT_EQ(lines[1], "$ケース2");
  EXPECT_EQ(lines[lines.size() - 2], "$ 負の周辺摩擦の検討");
  EXPECT_EQ(lines.back(), "0");
}

TEST_F(BearingBlockFixture, PulledExcavatedPileShowsItsSteelAreaAndNoTipResistance) {
  s.installation_method = kInnerExcavation;
  s.tip_treatment = 2;
  excavation_bearing_record& x = r.cases[0][0].excavated;
  x.tension = 1;
  x.tip_treatment = 2;
  x.area_field = 0.022;
  x.qd = 7500;
  x.first = 50;
  x.segments.count = 1;
  const auto lines = lines_of([&](std::FILE* f) { write_bearing_capacity_sections(kHalfToEven, f, s, r); });
  EXPECT_EQ(lines[2], "$   中堀杭");
  EXPECT_EQ(lines[3], "1 2 1 0");
  EXPECT_EQ(lines[6], "0.022000 0.000000 50.000000");
  EXPECT_EQ(lines[8].substr(lines[8].size() - 4), " 0 0");
}

}  // namespace
}  // namespace hikae
