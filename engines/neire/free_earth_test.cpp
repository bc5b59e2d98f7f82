/*
 * Checks the free-earth-support calculation against walls simple enough to solve by hand, with the
 * tie at level 0 so that a depth is the level with its sign turned. The steps feed one another:
 * reaction strips give the tie reaction, that gives the shear loads, the shear loads give the
 * zero-shear depth, and that gives the moment diagram. The embedment and safety-factor tests start
 * from pressure tables instead. Input without a solution must end the run with exit code 1 and a
 * set message, which the tests compare word for word.
 */
#include "engines/neire/free_earth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engines/common/rounding.h"
#include "engines/neire/test_tables.h"
#include "platform/text.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/rounding_rules.h"
#include "tests/support/scratch_folder.h"

using test_support::kHalfAwayFromZero;

namespace neire {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using testing::pressures;
using testing::strips;

// The fixture holds no mutable state, so each test builds its own tables and passes them down the
// chain.
class FreeEarth : public ::testing::Test {
protected:
  static constexpr engine::DepthDatum kTieAtZero{0.0};
};

// The wall worked by hand: tie at level 0, active 10y kN/m2 from the tie,
// passive 110(y - 6) below the sea bottom at 6 m, F = 1.5.
TEST_F(FreeEarth, BalanceOfTheWallWorkedByHand) {
  // The active rows are split at 6 m, where the passive side begins, although the pressure is one
  // straight line; both sides need the same boundaries below the sea bottom.
  const pressure_load_table active = pressures({{0, 6, 0, 60}, {6, 12, 60, 120}});
  const pressure_load_table passive = pressures({{6, 12, 0, 660}});
  formats::LoadStripTable a, p;
  formats::EmbedmentLengthRecord record;
  // The last braces are the pile top level 2.0 and the rounding unit 0.5; the sea bottom is given
  // as a level, -6.0, not as a depth.
  fes_embedment(kHalfAwayFromZero, kTieAtZero, 0, 1.5, active, passive, a, p, OtherLoads{}, record, -6.0, {2.0, 0.5});
  // 19d^3 - 198d^2 + 2376 = 0 at d = 8.810 below the tie.
  EXPECT_NEAR(record.strip_top_level - record.balance_depth, -8.810, 0.0005);
  // The balance depth counts from the top of its strip, here the sea bottom, so 8.810 - 6 = 2.810.
  // The length adds the 2 m of pile above the tie, 8.810 + 2 = 10.810, goes up to 11.0, and the
  // tip lies at 2 - 11 = -9.
  EXPECT_NEAR(record.required_depth, 2.810, 0.0005);
  EXPECT_NEAR(record.length, 10.810, 0.0005);
  EXPECT_DOUBLE_EQ(record.rounded_length, 11.0);
  EXPECT_DOUBLE_EQ(record.tip_level, -9.0);
  EXPECT_EQ(record.row_count, 2);
  // At the strip top F Ma = 1.5 * 10 * 6^3 / 3 = 1080 with no passive moment yet; at its bottom Mp
  // = 330 * 6 * 10 = 19800, from the two load triangles together. The balance lies between the
  // two.
  EXPECT_DOUBLE_EQ(record.bracket_factored_active[0], 1080.0);
  EXPECT_DOUBLE_EQ(record.bracket_passive[1], 19800.0);
}

// The same wall's moments: virtual sea bottom at 6.6 m where 10y = 110(y - 6).
formats::LoadStripTable hand_reaction_strips() {
  // Net pressure falls from 60 at 6 m to 0 at 6.6 m. The forces are 180 + 18 = 198 and the moments
  // about the tie 720 + 111.6 = 831.6.
  formats::LoadStripTable r = strips({{0, 6, 0, 60}, {6, 6.6, 60, 0}});
  const StripSums sums = strip_forces(std::nullopt, r);
  r.kind[0] = r.kind[1] = 1;
  // The tie reaction is worked out from the table's totals, so they must be filled here; without
  // other loads the distributed and the overall totals are equal.
  r.totals[formats::kTotalDistributedForce] = r.totals[formats::kTotalForce] = sums.force;
  r.totals[formats::kTotalDistributedMoment] = r.totals[formats::kTotalMoment] = sums.moment;
  return r;
}

// Bottom reaction 831.6 / 6.6 = 126, tie reaction 198 - 126 = 72. Shear 72 - 5z^2 vanishes at
// 3.7947, kept as 3.795, and the moment there is 72 * 3.795 - 10 * 3.795^3 / 6 = 182.147.
TEST_F(FreeEarth, TieReactionZeroShearAndMaximumMomentByHand) {
  formats::LoadStripTable reaction = hand_reaction_strips();
  tie_reaction_from_moments(kHalfAwayFromZero, reaction, 6.6);
  EXPECT_DOUBLE_EQ(reaction.header[formats::kBottomReaction], 126.0);
  EXPECT_DOUBLE_EQ(reaction.header[formats::kTieReaction], 72.0);

  formats::LoadStripTable shear_loads, max_strips;
  build_shear_loads(kTieAtZero, reaction, OtherLoads{}, shear_loads);
  formats::ShearZeroRecord zero;
  OtherLoads zero_others;
  const double m_max = shear_zero_point(kHalfAwayFromZero, shear_loads, OtherLoads{}, zero, max_strips, zero_others);
  EXPECT_DOUBLE_EQ(zero.depth, 3.795);
  EXPECT_DOUBLE_EQ(m_max, 182.147);
  // The strips' own moment total sits one row past the last strip, at index count.
  EXPECT_DOUBLE_EQ(max_strips.moment_top[max_strips.count], 182.147);
  EXPECT_DOUBLE_EQ(zero.top_shear, 72.0);
  EXPECT_DOUBLE_EQ(zero.quadratic[2], -5.0);

  MomentDiagram diagram;
  fes_moment_diagram(shear_loads, diagram, zero.depth, m_max);
  ASSERT_EQ(diagram.count, 15);  // the top, every 0.5 m to 6.5, the end at 6.6
  EXPECT_DOUBLE_EQ(diagram.depth[6], 3.0);
  EXPECT_NEAR(diagram.moment[6], 72 * 3.0 - 10 * 27.0 / 6, 1e-9);
  EXPECT_NEAR(diagram.shear[6], 72 - 5 * 9.0, 1e-9);
  EXPECT_DOUBLE_EQ(diagram.depth[14], 6.6);
  EXPECT_DOUBLE_EQ(diagram.moment[14], 0.0);
  EXPECT_DOUBLE_EQ(diagram.shear[14], -126.0);
  // The maximum is stored after the 15 counted points, so a loop up to count does not meet it.
  EXPECT_EQ(diagram.max_row, 15);
  EXPECT_DOUBLE_EQ(diagram.moment[15], 182.147);
}

// The tie force acts at depth 0, below the first strip, so the shear just below the tie is 150 -
// 20 = 130 and the root is x = 3.477.
TEST_F(FreeEarth, ZeroShearWhenTheLoadsStartAboveTheTie) {
  // 2 m of loads above the tie; the zero lies in the first strip below it:
  // 130 - 20x - 5x^2 = 0.
  formats::LoadStripTable reaction = strips({{-2, 0, 0, 20}, {0, 6, 20, 80}, {6, 7, 80, 0}});
  strip_forces(std::nullopt, reaction);
  // The reaction is set by hand for a round shear; it is not the one that would balance these
  // strips.
  reaction.header[formats::kTieReaction] = 150.0;
  formats::LoadStripTable shear_loads, max_strips;
  build_shear_loads(kTieAtZero, reaction, OtherLoads{}, shear_loads);
  formats::ShearZeroRecord zero;
  OtherLoads zero_others;
  shear_zero_point(kHalfAwayFromZero, shear_loads, OtherLoads{}, zero, max_strips, zero_others);
  EXPECT_DOUBLE_EQ(zero.depth, 3.477);
  EXPECT_DOUBLE_EQ(zero.top_shear, 130.0);
}

// Two loads at one level, 1 m above the tie, must make one boundary with a force of 5 + 7 = 12.
// They stay two rows in the list of loads above the zero-shear depth.
TEST_F(FreeEarth, OtherLoadsAtOneLevelAddUpAndCountInTheMaximumMoment) {
  formats::LoadStripTable reaction = hand_reaction_strips();
  tie_reaction_from_moments(kHalfAwayFromZero, reaction, 6.6);
  OtherLoads others;
  testing::add_other_load(others, -1.0, 5.0);
  testing::add_other_load(others, -1.0, 7.0);
  formats::LoadStripTable shear_loads, max_strips;
  build_shear_loads(kTieAtZero, reaction, others, shear_loads);
  ASSERT_EQ(shear_loads.count, 4);  // the zero-load part split at the loads
  EXPECT_DOUBLE_EQ(shear_loads.concentrated_force[0], 12.0);

  formats::ShearZeroRecord zero;
  OtherLoads zero_others;
  const double m_max = shear_zero_point(kHalfAwayFromZero, shear_loads, others, zero, max_strips, zero_others);
  const double z = std::sqrt(60.0 / 5.0);  // 72 - 12 - 5 z^2 = 0
  EXPECT_NEAR(zero.depth, z, 0.001);
  EXPECT_EQ(zero_others.count, 2);
  EXPECT_NEAR(m_max, 72 * z - 10 * z * z * z / 6 - 12 * (z + 1), 0.02);
  // The other loads' moment is signed: their 12 * (z + 1) works against the tie, so adding the
  // total lowers the maximum.
  EXPECT_DOUBLE_EQ(m_max, max_strips.moment_top[max_strips.count] + zero_others.moment_total);

  MomentDiagram diagram;
  fes_moment_diagram(shear_loads, diagram, zero.depth, m_max);
  EXPECT_DOUBLE_EQ(diagram.moment[diagram.max_row], m_max);
}

// The shear is 40 - 20 = 20 just above the force and -10 just below it, so it changes sign without
// a root inside a strip. The force's own depth is then the answer, at distance 0, and the uniform
// load leaves no square term.
TEST_F(FreeEarth, ZeroShearAtAConcentratedForce) {
  formats::LoadStripTable reaction = strips({{0, 2, 10, 10}, {2, 6, 10, 10}});
  strip_forces(std::nullopt, reaction);
  reaction.header[formats::kTieReaction] = 40.0;
  OtherLoads others;
  testing::add_other_load(others, 2.0, 30.0);  // 40 - 20 - 30 < 0 at 2 m
  formats::LoadStripTable shear_loads, max_strips;
  build_shear_loads(kTieAtZero, reaction, others, shear_loads);
  formats::ShearZeroRecord zero;
  OtherLoads zero_others;
  shear_zero_point(kHalfAwayFromZero, shear_loads, others, zero, max_strips, zero_others);
  EXPECT_DOUBLE_EQ(zero.depth, 2.0);
  EXPECT_DOUBLE_EQ(zero.distance, 0.0);
  EXPECT_DOUBLE_EQ(zero.quadratic[2], 0.0);
}

// The trapezoid is split into two triangles, with forces 10 * 2 / 2 and 20 * 2 / 2 and levers 2 +
// 2/3 and 2 + 4/3. The moments use the levers already rounded: 10 * 2.667 = 26.67, not 26.667.
TEST_F(FreeEarth, StripForcesRoundEachValue) {
  formats::LoadStripTable t = strips({{2.0, 4.0, 10, 20}});
  strip_forces(kHalfAwayFromZero, t);
  EXPECT_DOUBLE_EQ(t.force_top[0], 10.0);
  EXPECT_DOUBLE_EQ(t.force_bottom[0], 20.0);
  EXPECT_DOUBLE_EQ(t.lever_top[0], 2.667);
  EXPECT_DOUBLE_EQ(t.lever_bottom[0], 3.333);
  EXPECT_DOUBLE_EQ(t.moment_top[0], 26.67);
  EXPECT_DOUBLE_EQ(t.moment_bottom[0], 66.66);
}

TEST_F(FreeEarth, LengthsRoundUpToTheUnitOnTheirThreeDecimalValue) {
  struct Case {
    double length, unit, rounded;
  };
  // The length is rounded to three decimals before it goes up: 12.5004 becomes 12.500 and stays at
  // 12.5, while 12.5006 becomes 12.501 and needs the next unit, 13.0.
  for (const Case c : {Case{12.31, 0.5, 12.5}, Case{12.5000000001, 0.5, 12.5}, Case{12.5004, 0.5, 12.5},
                       Case{12.5006, 0.5, 13.0}, Case{1.1, 0.1, 1.1}, Case{7.0, 1.0, 7.0}}) {
    EXPECT_NEAR(round_up_to_unit(kHalfAwayFromZero, c.length, c.unit), c.rounded, 1e-12) << c.length << " " << c.unit;
  }
}

TEST_F(FreeEarth, UserPositionsBelowTheLoadsHaveNoMomentAndANegativeOneEndsTheRun) {
  formats::LoadStripTable reaction = hand_reaction_strips();
  tie_reaction_from_moments(kHalfAwayFromZero, reaction, 6.6);
  formats::LoadStripTable shear_loads;
  build_shear_loads(kTieAtZero, reaction, OtherLoads{}, shear_loads);
  // The loads end at 6.6 m, so 7.0 lies below them: it keeps its row and depth with moment 0. At
  // 3.0 the moment is 72 * 3 - 45 = 171.
  const double positions[] = {0.0, 3.0, 7.0};
  MomentDiagram table;
  user_moments(positions, shear_loads, table, kHalfAwayFromZero);
  ASSERT_EQ(table.count, 3);
  EXPECT_DOUBLE_EQ(table.moment[0], 0.0);
  EXPECT_NEAR(table.moment[1], 171.0, 0.002);
  EXPECT_DOUBLE_EQ(table.depth[2], 7.0);
  EXPECT_DOUBLE_EQ(table.moment[2], 0.0);

  BoxRecorder boxes;
  const double negative[] = {-0.5};
  EXPECT_EQ(exit_code_of([&] { user_moments(negative, shear_loads, table, kHalfAwayFromZero); }), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-任意位置の曲げモーメントの算出で指定した位置が範囲を越えています.");
}

TEST_F(FreeEarth, SafetyFactorAtTheDecidedTip) {
  const pressure_load_table active = pressures({{0, 6, 0, 60}, {6, 12, 60, 120}});
  const pressure_load_table passive = pressures({{6, 12, 0, 660}});
  // At 12 m: Ma = 10 * 12^3 / 3 = 5760, Mp = 19800.
  const TipMoments at_bottom = fes_safety_factor(kHalfAwayFromZero, kTieAtZero, active, passive, OtherLoads{}, 12.0);
  EXPECT_NEAR(at_bottom.active, 5760.0, 0.01);
  EXPECT_NEAR(at_bottom.passive, 19800.0, 0.01);
  // 19800 / 5760 = 3.4375, given to two decimals; this is why the next check allows 0.011.
  EXPECT_DOUBLE_EQ(at_bottom.safety_factor, 3.44);
  // Inside a row: split there. At 8.810 the factor is the required 1.5.
  EXPECT_NEAR(fes_safety_factor(kHalfAwayFromZero, kTieAtZero, active, passive, OtherLoads{}, 8.81).safety_factor, 1.5,
              0.011);
  // Below the last row: both rows carried on down to 14 m.
  const TipMoments below = fes_safety_factor(kHalfAwayFromZero, kTieAtZero, active, passive, OtherLoads{}, 14.0);
  EXPECT_NEAR(below.active, 10 * 14.0 * 14 * 14 / 3, 2.0);  // levers kept to 3 decimals
  // The passive row carried to 14 m ends at 880, a force of 3520 at lever 11.333 instead of
  // 11.3333, which alone shifts the moment by about 1.2.
  EXPECT_NEAR(below.passive, 110 * (14.0 * 14 * 14 / 3 - 3 * 14 * 14 + 36), 2.0);
}

// F Ma - Mp is 1080 at 6 m, -2060 at 8 m, 3880 at 14 m and negative again at 20 m, so each passive
// strip holds one root.
TEST_F(FreeEarth, SeveralBalanceStripsAreOfferedToTheChooser) {
  // A strong passive layer, a layer without passive resistance, a strong one
  // again: F Ma - Mp changes sign in three strips.
  const pressure_load_table active =
      pressures({{0, 6, 0, 60}, {6, 8, 60, 60}, {8, 14, 60, 60}, {14, 20, 60, 60}});
  const pressure_load_table passive = pressures({{6, 8, 0, 600}, {8, 14, 0, 0}, {14, 20, 0, 1000}});
  test_support::ScratchFolder folder;
  // The chooser's answer counts from 0, so 1 picks the second candidate, the strip from 8 to 14 m.
  testing::install_chooser(1);
  formats::LoadStripTable a, p;
  formats::EmbedmentLengthRecord record;
  fes_embedment(kHalfAwayFromZero, kTieAtZero, 1, 1.5, active, passive, a, p, {}, record, -6.0, {2.0, 0.5});
  const auto request = platform::read_lines("REQUEST.DAT").value_or(std::vector<std::string>{});
  // Two leading lines, then one line per candidate, so index 3 is the level of the second one.
  ASSERT_EQ(request.size(), 5u);
  EXPECT_EQ(request[0], "1");
  EXPECT_EQ(request[1], "2");
  EXPECT_EQ(request[3].size(), 8u);  // "%8.3lf"
  EXPECT_DOUBLE_EQ(record.strip_top_level, -8.0);  // the second candidate
  EXPECT_NEAR(std::stod(request[3]), record.strip_top_level - record.balance_depth, 1e-9);
}

TEST_F(FreeEarth, NoBalanceEndsTheRun) {
  const pressure_load_table active = pressures({{0, 6, 0, 60}, {6, 12, 60, 120}});
  // At 12 m the passive moment is only 3 * 10 = 30 against F Ma = 8640, so no strip holds a root.
  const pressure_load_table weak = pressures({{6, 12, 0, 1}});
  formats::LoadStripTable a, p;
  formats::EmbedmentLengthRecord record;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] {
              fes_embedment(kHalfAwayFromZero, kTieAtZero, 0, 1.5, active, weak, a, p, {}, record, -6.0, {2.0, 0.5});
            }),
            1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法つりあい深さが検索出来ませんでした.");
}

TEST_F(FreeEarth, BoundariesThatNeverMeetEndTheRun) {
  // The active boundary at 6.5 m has no partner on the passive side, which starts at 6 m; the run
  // has to stop instead of pairing unequal strips.
  const pressure_load_table active = pressures({{0, 6.5, 0, 60}, {6.5, 12, 60, 120}});
  const pressure_load_table passive = pressures({{6, 12, 0, 660}});
  formats::LoadStripTable a, p;
  formats::EmbedmentLengthRecord record;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] {
              fes_embedment(kHalfAwayFromZero, kTieAtZero, 0, 1.5, active, passive, a, p, {}, record, -6.0, {2.0, 0.5});
            }),
            1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-主働側と受働側の荷重データの境界が一致しません.");
}

}  // namespace
}  // namespace neire
