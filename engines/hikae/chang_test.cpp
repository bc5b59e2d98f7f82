#include "engines/hikae/chang.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/test_support.h"
#include "formats/anchorage_types.h"
#include "platform/text.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfAwayFromZero;

namespace hikae {
namespace {

// A steel sheet pile by metre of wall (width flag 1), the subgrade
// coefficient given, one case.
struct ChangFixture : ::testing::Test {
  void SetUp() override {
    in.kh_switch = 1;
    in.subgrade_coefficient = 20000;
    in.width_flag = 1;
    in.tie_spacing = 1.6;
    in.pile_length_rounding = 0.5;
    in.anchorage_top_offset = 0.5;
    in.allowable_displacement[0] = 5.0;
    section.name = "TEST";
    section.z = section.z_corroded = 1000;
    section.i = section.i_corroded = 10000;
    section.ei = section.ei_corroded = 50000;
  }

  // Candidate preparation and every case.
  case_check_result run(double t, double projection) {
    r.pile_kind = member_kind_category(1, 0);
    r.widths = effective_widths(in, r.pile_kind, 0.0, 0.0);
    chang_subgrade_coefficients(in, 1, section, r);
    chang_section_setup(in, section, r);
    r.tie_force[0] = t;
    r.projection_length[0] = projection;
    r.resisting[0] = 180;
    return chang_cases_and_checks(in, 0, r, tables);
  }

  hikae_input in = testing::anchor_pile_input();
  anchor_section_values section;
  chang_values r;
  pile_moment_table tables[kCaseCount];
};

TEST_F(ChangFixture, PileWithoutProjectionByHand) {
  // k = 20000 kN/m3, B = 1 m, EI = 50000 kN·m2, T = 150 kN.
  const case_check_result result = run(150, 0.0);
  EXPECT_DOUBLE_EQ(r.beta[0][0], 0.562);
  EXPECT_DOUBLE_EQ(r.beta[1][0], 0.562);
  EXPECT_DOUBLE_EQ(r.max_moment[0], 86.050);
  EXPECT_NEAR(r.max_moment_depth[0], 1.398, 5e-4);
  EXPECT_DOUBLE_EQ(r.first_zero_depth[0], 5.590);
  EXPECT_DOUBLE_EQ(r.head_displacement[0], 0.845);
  EXPECT_DOUBLE_EQ(r.embedment_length[0], 5.338);  // 3/β
  EXPECT_DOUBLE_EQ(r.stress[0], 86.1);       // 86.05 kN·m over 1000 cm3
  EXPECT_FALSE(result.stress_failed);
  EXPECT_FALSE(result.displacement_failed);
  // Pile length 0.5 + 5.338, rounded up to 0.5 m.
  EXPECT_DOUBLE_EQ(r.pile_length_rounded, 6.0);
  // The diagram's extra row holds the maximum.
  const pile_moment_table& d = tables[0];
  EXPECT_EQ(d.max_row, d.count);
  EXPECT_DOUBLE_EQ(d.moment[d.count], -86.050);
}

// A user-added section whose corroded Z rounds to none (0.008 cm3/m) fails
// by the stress its unrounded Z gives, a finite one the trial file can hold,
// where it divided by the rounded Z of none.
TEST_F(ChangFixture, ASectionWhoseRoundedZIsNoneFailsByItsUnroundedZ) {
  section.z = 0.01;
  section.z_corroded = 0;
  section.figure_z = 0.008;
  const case_check_result result = run(150, 0.0);
  EXPECT_DOUBLE_EQ(r.section.design_z, 0.0);
  EXPECT_DOUBLE_EQ(r.stress[0], 10756250.0);  // 86.05 kN·m over 0.008 cm3
  EXPECT_TRUE(result.stress_failed);
}

TEST_F(ChangFixture, ProjectionFollowsTheClosedFormWithOnePlusTwoBetaH) {
  const double t = 150, h = 1.0, beta = 0.562, ei = 50000;
  run(t, h);
  const double u = 1 + 2 * beta * h;
  const double expected = t / (2 * beta) * std::sqrt(u * u + 1) * std::exp(-std::atan(1 / u));
  EXPECT_NEAR(r.max_moment[0], expected, 5e-4);
  EXPECT_NEAR(r.max_moment_depth[0], std::atan(1 / u) / beta, 1e-9);
  const double head = std::pow(1 + beta * h, 3) + 0.5;
  EXPECT_NEAR(r.head_displacement[0], head * t / (3 * ei * beta * beta * beta) * 100, 5e-4);
  EXPECT_DOUBLE_EQ(r.required_length[0], h + r.embedment_length[0]);
  // The cantilever above the ground: 0 at the head, −T·h at the ground.
  const pile_moment_table& d = tables[0];
  EXPECT_DOUBLE_EQ(d.position[0], -1.0);
  EXPECT_DOUBLE_EQ(d.moment[0], 0.0);
  EXPECT_DOUBLE_EQ(d.position[2], 0.0);
  EXPECT_DOUBLE_EQ(d.moment[2], -150.0);
  EXPECT_DOUBLE_EQ(d.position[3], 0.5);
}

TEST_F(ChangFixture, DiagramRowsEndWithTheRemainderStep) {
  // β = 0.5: k·B/(4·EI) = 1/16 with EI = 50000.
  in.subgrade_coefficient = 12500;
  run(100, 0.0);
  EXPECT_DOUBLE_EQ(r.max_moment[0], 64.48);
  EXPECT_DOUBLE_EQ(r.embedment_length[0], 6.0);
  EXPECT_EQ(tables[0].count, 13);
  EXPECT_NEAR(tables[0].position[tables[0].count], engine::kPi / 2 / 0.5 / 2, 1e-12);

  run(100, 1.2);
  const double expected[] = {-1.2, -0.7, -0.2, 0.0};
  for (int j = 0; j < 4; ++j) EXPECT_NEAR(tables[0].position[j], expected[j], 1e-12);
  EXPECT_DOUBLE_EQ(tables[0].moment[0], 0.0);
  EXPECT_DOUBLE_EQ(tables[0].moment[3], -120.0);
}

TEST_F(ChangFixture, LongDiagramIsSizedToItsTable) {
  // A very soft ground makes Le = 3/β far longer than 150 rows of 0.5 m.
  in.subgrade_coefficient = 0.5;
  run(100, 2.0);
  const pile_moment_table& d = tables[0];
  EXPECT_LE(d.count + 2, kMomentRows);
  EXPECT_NEAR(d.position[d.count - 1], r.embedment_length[0], 1e-9);
  EXPECT_DOUBLE_EQ(d.position[0], -2.0);
}

TEST_F(ChangFixture, ZeroSubgradeCoefficientIsRefused) {
  in.subgrade_coefficient = 0.0;
  EXPECT_THROW(run(100, 0.0), platform::ProgramExit);
  in.kh_switch = 2;  // from N, with N = 0
  in.kh_n_value = 0.0;
  EXPECT_THROW(run(100, 0.0), platform::ProgramExit);
}

// A wall by the road-bridge method without its loading width BH: kH0·(BH/0.3)^(-3/4)
// has no value, and the run stops naming BH rather than a kh of 0.
TEST_F(ChangFixture, TheRoadBridgeMethodOnAWallWithoutItsLoadingWidthStopsNamingIt) {
  constexpr int kRoadBridgeFromN = 4, kRoadBridgeFromE0 = 6;
  in.kh_n_value = 20.0;
  in.kh_e0 = 56000.0;
  for (const int method : {kRoadBridgeFromN, kRoadBridgeFromE0}) {
    SCOPED_TRACE(method);
    in.kh_switch = method;
    in.road_loading_width = 0.0;
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(run(100, 0.0), platform::ProgramExit);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(platform::cp932_to_utf8("換算載荷幅(BH)")), std::string::npos);
    in.road_loading_width = 1.0;
    run(100, 0.0);
    EXPECT_GT(r.kh[0][0], 0.0);
  }
}

TEST_F(ChangFixture, UnknownGroundConstantSwitchIsRefused) {
  in.kh_switch = 8;
  EXPECT_THROW(run(100, 0.0), platform::ProgramExit);
}

TEST_F(ChangFixture, ReductionSwitchUsesThreeQuarters) {
  in.subgrade_coefficient = 10000;
  in.k_reduction = 1;
  run(100, 0.0);
  EXPECT_DOUBLE_EQ(r.kh[0][0], 10000.0);
  EXPECT_DOUBLE_EQ(r.kh_used[0][0], 7500.0);
}

TEST_F(ChangFixture, ChecksCountOnlyActiveCasesAndEqualityPasses) {
  const double allowable[kCaseCount] = {100, 150, 150};
  const double displacement[kCaseCount] = {5.0, 99.0, 99.0};
  const double at_allowable[kCaseCount] = {100, 999, 999};
  case_check_result c = anchor_pile_checks(in, at_allowable, allowable, displacement);
  EXPECT_FALSE(c.stress_failed);
  EXPECT_FALSE(c.displacement_failed);
  in.case_switch = 2;
  c = anchor_pile_checks(in, at_allowable, allowable, displacement);
  EXPECT_TRUE(c.stress_failed);
  EXPECT_TRUE(c.displacement_failed);
}

TEST_F(ChangFixture, MomentsAtTheUsersDepthsBelowTheTiePoint) {
  run(150, 1.0);
  const double depths[] = {0.0, 1.0, 2.0};
  pile_moment_table at;
  moment_at_depth_chang(in, 0, 3, depths, r, at);
  ASSERT_EQ(at.count, 3);
  EXPECT_DOUBLE_EQ(at.position[0], -1.0);  // the tie point itself
  EXPECT_DOUBLE_EQ(at.moment[0], 0.0);
  EXPECT_DOUBLE_EQ(at.moment[1], -150.0);  // the ground surface
  const double below[] = {-0.5};
  EXPECT_THROW(moment_at_depth_chang(in, 0, 1, below, r, at), platform::ProgramExit);
  const double many[kMomentRows] = {};
  EXPECT_THROW(moment_at_depth_chang(in, 0, kMomentRows, many, r, at), platform::ProgramExit);
}

TEST(LateralResistanceConstantsTest, ChartsThroughTheirTwoPoints) {
  struct Case {
    int curve;
    double n, k;
  };
  const Case cases[] = {{1, 50, 100000.0}, {1, 1, 2000.0}, {3, 100, 8400.0}, {2, 0.5, 550.0},
                        {2, 100, 13000.0}, {1, 0, 0.0},      {5, 10, 0.0},     {4, 1, 6910.0}};
  for (const Case& c : cases)
    EXPECT_NEAR(lateral_resistance_constants(kHalfAwayFromZero, c.curve, c.n), c.k, 0.05) << c.curve << " " << c.n;
  // Beyond the two points the line goes on.
  EXPECT_GT(lateral_resistance_constants(kHalfAwayFromZero, 1, 100), 100000.0);
}

TEST(SubgradeReactionTest, RoadBridgeFormula) {
  double e0 = 0;
  // Cohesion 50 with α not given, seismic form: α = 8, E0 = 210·50/8.
  const double k = subgrade_reaction_kh(kHalfAwayFromZero, 1, 1, 2, 50, 0.0, 1.0, 0.0, 10.0, 0.0, e0);
  EXPECT_DOUBLE_EQ(e0, 1312.5);
  // A sheet pile takes the given loading width: kH0·(BH/0.3)^(-3/4).
  EXPECT_NEAR(k, 8 / 0.3 * 1312.5 * std::pow(10.0 / 0.3, -0.75), 0.05);
  // A pile iterates its loading width from its own β.
  const double kp = subgrade_reaction_kh(kHalfAwayFromZero, 9, 0, 1, 10, 0.5, 50000, 0.0, 0.0, 0.0, e0);
  EXPECT_DOUBLE_EQ(e0, 28000.0);
  const double beta = std::pow(kp * 0.5 / (4 * 50000), 0.25);
  EXPECT_NEAR(kp, 1 / 0.3 * 28000 * std::pow(std::sqrt(0.5 / beta) / 0.3, -0.75), 1.0);
}

TEST(MemberKindCategoryTest, KindsAndPortTypePc) {
  // {member kind, PC kind, category}
  using namespace formats;
  const int expected[][3] = {{kSteelCatalog, kPcJisPile, kSteelKind}, {kZTypeCatalog, kPcJisPile, kSteelKind},
                             {kPickedSteel, kPcJisPile, kSteelKind},  {kPipePiles, kPcJisPile, kPipeKind},
                             {kPcCatalog1, kPcJisPile, kPcKind},      {kPickedPc, kPcPortPile, kPortPcKind},
                             {kPickedPc, kPcJisPile, kPcKind},        {kPcCatalog2, kPcJisPile, kPcKind},
                             {kHPiles, kPcJisPile, kOtherKind}};
  for (const auto& e : expected) EXPECT_EQ(member_kind_category(e[0], e[1]), e[2]) << e[0];
}

TEST(EffectiveWidthsTest, PilesTakeTheirDiameterSheetPilesTheirWidths) {
  hikae_input in = testing::anchor_pile_input();
  in.tie_spacing = 2.0;
  in.anchor_effective_width = 1.5;
  const anchor_widths pipe = effective_widths(in, 1, 500, 2);
  EXPECT_DOUBLE_EQ(pipe.ground[0], 0.5);
  EXPECT_DOUBLE_EQ(pipe.ground[1], 0.498);
  EXPECT_DOUBLE_EQ(pipe.anchorage[1], 1.0);
  const anchor_widths sheet = effective_widths(in, 0, 0, 0);
  EXPECT_DOUBLE_EQ(sheet.ground[0], 2.0);  // not given: the tie spacing
  EXPECT_DOUBLE_EQ(sheet.anchorage[0], 1.5);
  EXPECT_DOUBLE_EQ(sheet.pile[0], 0.0);
}

}  // namespace
}  // namespace hikae
