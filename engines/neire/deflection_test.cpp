#include "engines/neire/deflection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engines/common/rounding.h"
#include "engines/neire/strip_tables.h"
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
using test_support::ScratchFolder;
using testing::strips;

class Deflection : public ::testing::Test {
protected:
  static constexpr engine::DepthDatum kTieAtZero{0.0};
  // The net loads as EPRESS gives them: a zero-load strip from 999.9, then the rows.
  static formats::LoadStripTable loads(std::initializer_list<testing::Row> rows) {
    formats::LoadStripTable t = strips({{top_sentinel_depth(kTieAtZero), 0.0, 0.0, 0.0}});
    for (const auto& r : rows) append_strip(t, r.top, r.bottom, r.p_top, r.p_bottom);
    return t;
  }
};

TEST_F(Deflection, SimpleBeamUnderAUniformLoad) {
  const formats::LoadStripTable beam = strips({{0.0, 10.0, 10.0, 10.0}});
  // EI theta = -w L^3 / 24.
  EXPECT_NEAR(deflection_angle(beam), -10.0 * 1000.0 / 24.0, 1e-9 * 416.67);
}

// Load w on [0, 1] and -w below: the angle at a support at L vanishes where
// L^4 - 4L^2 + 2 = 0, L^2 = 2 + sqrt 2.
TEST_F(Deflection, ZeroAngleDepthAgreesWithTheClosedForm) {
  const formats::LoadStripTable net = loads({{0, 1, 10, 10}, {1, 5, -10, -10}});
  formats::LoadStripTable step;
  formats::DeflectionAngleTable table;
  deflection_embedment(kHalfAwayFromZero, kTieAtZero, 1.2, net, step, table, 1.0, {2.0, 0.5});
  const double zero = std::sqrt(2.0 + std::sqrt(2.0));
  ASSERT_EQ(table.count, 2);  // trials at 1 m and 2 m
  EXPECT_DOUBLE_EQ(table.rows[0].depth, 1.0);
  EXPECT_DOUBLE_EQ(table.rows[1].depth, 2.0);
  EXPECT_NEAR(table.rows[2].depth, zero, 0.001);
  EXPECT_NEAR(table.zero_angle_level, -zero, 0.001);
  EXPECT_NEAR(table.required_depth, (zero - 1.0) * 1.2, 0.002);
  EXPECT_DOUBLE_EQ(table.tip_level, 2.0 - round_up_to_unit(kHalfAwayFromZero, table.length, 0.5));
  // The beam at the zero: its reactions balance the loads.
  EXPECT_NEAR(step.bottom[step.count - 1], table.rows[2].depth, 0.0005);
  EXPECT_DOUBLE_EQ(step.header[formats::kBottomReaction], table.rows[2].bottom);
  EXPECT_DOUBLE_EQ(step.header[formats::kTieReaction], table.rows[2].tie);
}

TEST_F(Deflection, TrialDepthsGoDownFromTheSeaBottomToWholeMetres) {
  struct Case {
    double sea_bottom_level, second_level;
  };
  // A load that never balances, so that every trial is taken (and the run ends).
  for (const Case c : {Case{-10.3, -11.0}, Case{-10.0, -11.0}, Case{2.3, 2.0}, Case{-0.5, -1.0}}) {
    const double sea_bottom_depth = 5.0 - c.sea_bottom_level;
    const formats::LoadStripTable net = loads({{0.0, 25.0, 10, 10}});
    formats::LoadStripTable step;
    formats::DeflectionAngleTable table;
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] {
                deflection_embedment(kHalfAwayFromZero, engine::DepthDatum{5.0}, 1.2, net, step, table,
                                     sea_bottom_depth, {6.0, 0.5});
              }),
              1);
    EXPECT_EQ(boxes.last_text(), "(ERROR)-たわみ曲線法たわみ角０点が検索出来ませんでした.");
    // The trial loop left the step loads cut at its last trial; look at the second by hand.
    build_step_loads(net, 5.0 - c.second_level, step);
    EXPECT_NEAR(step.bottom[step.count - 1], 5.0 - c.second_level, 1e-12) << c.sea_bottom_level;
  }
}

TEST_F(Deflection, ALoadBelowTheSupportIsNotOnTheBeam) {
  formats::LoadStripTable net = loads({{0, 4, 10, 10}});
  net.concentrated_force[1] = 50.0;  // at 4 m
  formats::LoadStripTable step;
  build_step_loads(net, 3.0, step);
  EXPECT_EQ(step.count, 2);
  EXPECT_DOUBLE_EQ(step.bottom[1], 3.0);
  EXPECT_DOUBLE_EQ(step.concentrated_force[1], 0.0);
  build_step_loads(net, 4.0, step);
  EXPECT_DOUBLE_EQ(step.concentrated_force[1], 50.0);
  // At the support itself it adds nothing to the angle.
  formats::LoadStripTable without = step;
  without.concentrated_force[1] = 0;
  EXPECT_DOUBLE_EQ(deflection_angle(step), deflection_angle(without));
}

TEST_F(Deflection, MaximumMomentOfAUniformBeamAtItsMiddle) {
  // Uniform 10 kN/m2 on a beam from the tie to 8 m: Mmax = wL^2/8 = 80 at 4 m.
  formats::LoadStripTable step = loads({{0, 8, 10, 10}});
  step.header[formats::kTieReaction] = 40.0;
  step.header[formats::kBottomReaction] = 40.0;
  MomentDiagram table;
  deflection_max_moment(kTieAtZero, 0, step, table);
  EXPECT_NEAR(table.depth[table.max_row], 4.0, 1e-5);
  EXPECT_NEAR(table.moment[table.max_row], 80.0, 1e-6);
  // The moment comes back to 0 only at the end: the end row is the zero.
  EXPECT_EQ(table.second_row, table.max_row + 1);
  EXPECT_DOUBLE_EQ(table.depth[table.second_row], 8.0);
  EXPECT_DOUBLE_EQ(table.moment[table.second_row], 0.0);
}

TEST_F(Deflection, ZeroMomentBelowTheMaximumBySignChange) {
  // Loads pushing on the upper part, resistance below: the moment changes sign
  // before the support, and the shear has two zeros (a positive and a negative
  // extreme), offered to the chooser, which takes the first.
  ScratchFolder folder;
  testing::install_chooser(0);
  const formats::LoadStripTable net = loads({{0, 1, 10, 10}, {1, 5, -10, -10}});
  formats::LoadStripTable step;
  formats::DeflectionAngleTable angles;
  deflection_embedment(kHalfAwayFromZero, kTieAtZero, 1.2, net, step, angles, 1.0, {2.0, 0.5});
  MomentDiagram table;
  deflection_max_moment(kTieAtZero, 0, step, table);
  const double zero_depth = table.depth[table.second_row];
  EXPECT_GT(zero_depth, table.depth[table.max_row]);
  EXPECT_LT(zero_depth, angles.rows[angles.count].depth);
  formats::LoadStripTable work = step;
  const engine::IntegrationResult at =
      engine::integrate_load_to_depth({engine::IntegrationMode::WithOtherForces, false, std::nullopt}, work.count,
                                      neire::strip_columns(work), step.header[formats::kTieReaction], 0.0, zero_depth);
  EXPECT_NEAR(at.moment, 0.0, 1e-4);

  const auto request = platform::read_lines("REQUEST.DAT").value_or(std::vector<std::string>{});
  ASSERT_EQ(request.size(), 4u);
  EXPECT_EQ(request[0], "0");
  EXPECT_EQ(request[1], "1");
  EXPECT_GT(table.moment[table.max_row], 0.0);
}

}  // namespace
}  // namespace neire
