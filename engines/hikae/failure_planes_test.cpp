#include "engines/hikae/failure_planes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engines/hikae/anchor_soil.h"
#include "engines/hikae/test_support.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfToEven;

namespace hikae {
namespace {

using testing::BoxRecorder;
using testing::exit_code_of;

// A table of layers given by their top depths, the last bottom and one
// collapse angle per layer.
anchor_soil_table angles_table(const std::vector<double>& tops, double bottom, const std::vector<double>& angles) {
  anchor_soil_table t;
  t.count = static_cast<int>(tops.size());
  for (int i = 0; i < t.count; ++i) {
    t.depth[i].top = tops[static_cast<std::size_t>(i)];
    t.depth[i].bottom = i + 1 < t.count ? tops[static_cast<std::size_t>(i) + 1] : bottom;
    t.collapse_angle[i] = {angles[static_cast<std::size_t>(i)], angles[static_cast<std::size_t>(i)]};
  }
  return t;
}

plane_settings tie_line_settings() {
  plane_settings s;
  s.crossing_switch = 0;
  return s;
}

struct Planes {
  anchor_soil_table la, lp, ra, rp;
  plane_tables tables() const { return {la, lp, ra, rp}; }
};

// One sand layer of phi 30 degrees without wall friction from the tie level
// down to 30 m.
Planes one_sand_layer() {
  const double active = sand_collapse_angle_deg(kHalfToEven, 0, 30, 0, 0, 0, WedgeSide::Active);
  const double passive = sand_collapse_angle_deg(kHalfToEven, 0, 30, 0, 0, 0, WedgeSide::Passive);
  Planes p;
  p.la = p.ra = angles_table({0.0}, 30.0, {active});
  p.lp = p.rp = angles_table({0.0}, 30.0, {passive});
  return p;
}

TEST(FailurePlanes, OneSandLayerByHand) {
  const Planes p = one_sand_layer();
  tie_length_planes r;
  failure_planes(kHalfToEven, PlaneMode::Final, tie_line_settings(), 0.0, p.tables(), 10.0, 3.0, r);
  // 10 / tan 60 + 3 / tan 30.
  EXPECT_DOUBLE_EQ(r.distance, 10.970);
  EXPECT_DOUBLE_EQ(r.active_reach, 5.774);
  EXPECT_DOUBLE_EQ(r.passive_reach, 5.196);
  EXPECT_EQ(r.active_count, 1);
  ASSERT_EQ(r.segments.size(), 2u);
  EXPECT_DOUBLE_EQ(r.segments[0].lower_depth, 10.0);
  EXPECT_DOUBLE_EQ(r.segments[0].height, 10.0);
  EXPECT_DOUBLE_EQ(r.segments[0].angle, 60.0);
  EXPECT_DOUBLE_EQ(r.segments[1].lower_depth, 3.0);
  EXPECT_DOUBLE_EQ(r.segments[1].height, 3.0);
  EXPECT_DOUBLE_EQ(r.segments[1].angle, 30.0);
  EXPECT_DOUBLE_EQ(r.rising_depth, 10.0);
  EXPECT_DOUBLE_EQ(r.offset, 3.0);
  // Without rounding only the last digits move.
  tie_length_planes trial;
  failure_planes(kHalfToEven, PlaneMode::Trial, tie_line_settings(), 0.0, p.tables(), 10.0, 3.0, trial);
  EXPECT_NEAR(trial.distance, 10.970, 0.001);
}

TEST(FailurePlanes, WithTheGroundLineTheActivePlaneRisesToTheSurface) {
  Planes p = one_sand_layer();
  p.la.depth[0].top = p.lp.depth[0].top = -2.0;
  plane_settings s;
  s.crossing_switch = 1;
  s.crossing_reference_depth = -2.0;
  tie_length_planes r;
  failure_planes(kHalfToEven, PlaneMode::Final, s, 0.0, p.tables(), 10.0, 3.0, r);
  // 12 / tan 60 up to the surface, then 5 / tan 30 down to 3 m below the tie.
  EXPECT_DOUBLE_EQ(r.active_reach, 6.928);
  EXPECT_DOUBLE_EQ(r.passive_reach, 8.660);
  EXPECT_DOUBLE_EQ(r.segments[1].lower_depth, 3.0);
  EXPECT_DOUBLE_EQ(r.distance, 15.588);
}

TEST(FailurePlanes, ACrossingAtALayerTopBelongsToThatLayer) {
  Planes p = one_sand_layer();
  p.la = angles_table({0.0, 4.0}, 30.0, {60.0, 60.0});
  tie_length_planes r;
  failure_planes(kHalfToEven, PlaneMode::Final, tie_line_settings(), 0.0, p.tables(), 4.0, 3.0, r);
  // The plane starts on the boundary: no segment in the lower layer.
  EXPECT_EQ(r.active_count, 1);
  EXPECT_DOUBLE_EQ(r.segments[0].height, 4.0);
}

TEST(FailurePlanes, TheActivePlanePassesThroughTheZoneBoundaryIntoTheReplacementSoil) {
  Planes p = one_sand_layer();
  p.la = angles_table({0.0, 5.0}, 30.0, {60.0, 60.0});
  p.ra = angles_table({0.0}, 30.0, {50.0});
  tie_length_planes r;
  set_backfill_zone(kBackfillZone, 0.0, 5.0, 2.0, 0.0, r);
  EXPECT_DOUBLE_EQ(r.zone_bottom_width, 2.0);
  EXPECT_DOUBLE_EQ(r.zone_angle, 0.0);
  failure_planes(kHalfToEven, PlaneMode::Final, tie_line_settings(), 0.0, p.tables(), 10.0, 3.0, r);
  // 5 / tan 60 in the land-side soil, which reaches the zone's bottom beyond
  // its landward side, then 5 / tan 50 in the replacement soil.
  ASSERT_EQ(r.active_count, 2);
  EXPECT_DOUBLE_EQ(r.segments[0].extent, 2.887);
  EXPECT_DOUBLE_EQ(r.segments[1].angle, 50.0);
  EXPECT_DOUBLE_EQ(r.segments[1].extent, 4.195);
  EXPECT_DOUBLE_EQ(r.active_reach, 7.082);
  EXPECT_DOUBLE_EQ(r.distance, 12.278);
}

// A zone widening downward (1 : 1 from 5 m at its top to 10 m at its bottom,
// 5 m down): the plane rising from 10.5 m starts under the zone, enters it
// through its bottom and meets its landward side inside its lowest land
// layer, where (10.5 - d) / tan 42.3 = 5 + d gives d = 3.116 m. It passes
// into the replacement soil there, and no segment runs downward.
TEST(FailurePlanes, APlaneFromUnderTheZoneMeetsItsSideInsideTheLayer) {
  Planes p = one_sand_layer();
  p.la = angles_table({0.0, 2.83}, 30.0, {48.6, 42.3});
  p.ra = angles_table({0.0}, 30.0, {50.0});
  tie_length_planes r;
  set_backfill_zone(kBackfillZone, 0.0, 5.0, 5.0, 1.0, r);
  failure_planes(kHalfToEven, PlaneMode::Final, tie_line_settings(), 0.0, p.tables(), 10.5, 3.0, r);
  ASSERT_GE(r.active_count, 2);
  EXPECT_DOUBLE_EQ(r.segments[0].lower_depth, 10.5);
  EXPECT_NEAR(r.segments[0].lower_depth - r.segments[0].height, 3.116, 0.0011);
  EXPECT_DOUBLE_EQ(r.segments[0].angle, 42.3);
  EXPECT_DOUBLE_EQ(r.segments[1].angle, 50.0);
  for (const auto& segment : r.segments) EXPECT_GT(segment.height, 0.0);
}

// The anchorage's passive plane descends at 30 degrees from the crossing at
// the tie level, 5.774 m from the wall (one_sand_layer), inside a zone from
// the tie level down to 10 m whose landward side starts `top_width` from the
// wall and leans landward by `slope` m per m of depth. A side that leans
// less than the plane (cot 30 = 1.732) is met on the way down, and the plane
// goes on in the replacement soil (25 degrees) from there; a side that leans
// more draws away from the plane, and one that leans as much never meets it:
// the plane then stays in the land-side soil to its rising point 3 m down.
TEST(FailurePlanes, ThePassivePlaneMeetsTheZoneSideOnlyOnItsWayDown) {
  struct Case {
    const char* name;
    double top_width, slope;
    std::vector<double> angles, lower_depths;
  };
  const Case cases[] = {
      // 5.774 + 1.732 z = 7 + z at z = 1.675.
      {"side met", 7.0, 1.0, {60.0, 30.0, 25.0}, {10.0, 1.675, 3.0}},
      {"side drawing away", 15.0, 2.0, {60.0, 30.0}, {10.0, 3.0}},
      {"side parallel to the plane", 15.0, std::sqrt(3.0), {60.0, 30.0}, {10.0, 3.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Planes p = one_sand_layer();
    p.rp = angles_table({0.0}, 30.0, {25.0});
    tie_length_planes r;
    set_backfill_zone(kBackfillZone, 0.0, 10.0, c.top_width, c.slope, r);
    BoxRecorder boxes;
    ASSERT_EQ(exit_code_of([&] {
                failure_planes(kHalfToEven, PlaneMode::Final, tie_line_settings(), 0.0, p.tables(), 10.0, 3.0, r);
              }),
              0)
        << boxes.last_text();
    ASSERT_EQ(r.segments.size(), c.angles.size());
    for (std::size_t i = 0; i < r.segments.size(); ++i) {
      EXPECT_DOUBLE_EQ(r.segments[i].angle, c.angles[i]);
      EXPECT_DOUBLE_EQ(r.segments[i].lower_depth, c.lower_depths[i]);
      EXPECT_GT(r.segments[i].height, 0.0);
    }
  }
}

TEST(FailurePlanes, APileGroupByMethod0CountsTheActivePlaneOnly) {
  const Planes p = one_sand_layer();
  plane_settings s = tie_line_settings();
  s.anchorage_type = kAnchorPileGroup;
  tie_length_planes r;
  failure_planes(kHalfToEven, PlaneMode::Final, s, 0.0, p.tables(), 10.0, 3.0, r);
  EXPECT_DOUBLE_EQ(r.distance, 5.774);
  EXPECT_EQ(r.segments.size(), 1u);
}

TEST(FailurePlanes, AProjectionShiftsTheCutOffLineUnlessTheGroundLiesBelowTheTie) {
  const Planes p = one_sand_layer();
  tie_length_planes r;
  failure_planes(kHalfToEven, PlaneMode::Final, tie_line_settings(), 2.0, p.tables(), 10.0, 3.0, r);
  EXPECT_DOUBLE_EQ(r.active_reach, 4.619);  // 8 / tan 60
  plane_settings s = tie_line_settings();
  s.ground_below_tie = 1;
  failure_planes(kHalfToEven, PlaneMode::Final, s, 2.0, p.tables(), 10.0, 3.0, r);
  EXPECT_DOUBLE_EQ(r.active_reach, 5.774);
}

struct PlaneFailure {
  const char* name;
  std::vector<double> passive_tops;
  double passive_bottom;
  int active_layers;
  std::string message;
};

class FailurePlanesRefuse : public ::testing::TestWithParam<PlaneFailure> {};

TEST_P(FailurePlanesRefuse, WithTheirMessages) {
  Planes p = one_sand_layer();
  p.lp = angles_table(GetParam().passive_tops, GetParam().passive_bottom, {30.0});
  if (GetParam().active_layers == 0) p.la.count = 0;
  tie_length_planes r;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] {
              failure_planes(kHalfToEven, PlaneMode::Final, tie_line_settings(), 0.0, p.tables(), 10.0, 3.0, r);
            }),
            1);
  EXPECT_EQ(boxes.last_text(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FailurePlanesRefuse,
    ::testing::Values(PlaneFailure{"EmptyActiveTable", {0.0}, 30.0, 0, "(ERROR)-主働側崩壊角の立ち上げ位置が検索できません."},
                      PlaneFailure{"NoPassiveLayerAtTheCrossing", {1.0}, 30.0, 1,
                                   "(ERROR)-受働側崩壊面交点位置が検索できません."},
                      PlaneFailure{"PassiveLayersEndTooHigh", {0.0}, 2.0, 1,
                                   "(ERROR)-控え工崩壊面立ち上げ位置(lm1/3.0)が計算できません."}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FailurePlanes, FixedTiePositionSetsTheTieAngle) {
  const Planes p = one_sand_layer();
  plane_settings s = tie_line_settings();
  s.fixed_tie_depth = 1.5;
  tie_length_planes r;
  fixed_tie_position_distance(kHalfToEven, PlaneMode::Final, s, 0.0, p.tables(), 10.0, 3.0, r);
  EXPECT_GT(s.tie_angle, 0.0);
  EXPECT_NEAR(std::tan(s.tie_angle * 3.141592653589793 / 180.0) * r.distance, 1.5, 0.05);
}

TEST(InclinedLines, AHorizontalLineAndTheSteepForm) {
  double x = 0, y = 0;
  intersect_inclined_lines(2.0, 0.0, 3.141592653589793 / 2, 10.0, 0.0, 3.141592653589793 * 150 / 180, x, y);
  EXPECT_NEAR(x, 2.0, 1e-12);
  EXPECT_NEAR(y, 8.0 / std::tan(3.141592653589793 / 3), 1e-9);
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { intersect_inclined_lines(0, 0, 0.5, 1, 1, 0.5, x, y); }), 1);
}

TEST(TieLength, DistancesOfMillimetreTermsRoundUpFromTheirRoundedSum) {
  EXPECT_DOUBLE_EQ(round_up_to_unit(kHalfToEven, 8.659 + 8.651 + 5.19, 0.5), 22.5);
  EXPECT_DOUBLE_EQ(round_up_to_unit(kHalfToEven, 7.312, 0.5), 7.5);
}

}  // namespace
}  // namespace hikae
