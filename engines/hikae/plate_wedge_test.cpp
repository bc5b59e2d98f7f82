#include "engines/hikae/plate_wedge.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engines/hikae/anchor_plate.h"
#include "engines/hikae/test_support.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfToEven;

namespace hikae {
namespace {

using testing::BoxRecorder;
using testing::exit_code_of;

anchor_soil_table one_layer(double angle) {
  anchor_soil_table t;
  t.count = 1;
  t.depth[0] = {0.0, 30.0};
  t.collapse_angle[0] = {angle, angle};
  return t;
}

// One sand layer from the tie level down (active 60, passive 30 degrees), the
// front wall's plane rising from 10 m; the plate's bottom 3 m deep, 8 m from
// the wall where 10.970 m are required.
struct ClosePlate {
  anchor_soil_table active = one_layer(60.0);
  anchor_soil_table passive = one_layer(30.0);
  hikae_input input;
  tie_length_planes record;

  ClosePlate() {
    input.residual_water = 5.0;
    plane_settings s;
    failure_planes(kHalfToEven, PlaneMode::Final, s, 0.0, {active, passive, active, passive}, 10.0, 3.0, record);
  }
};

TEST(PlateWedge, TheCrossingWithTheActivePlaneGivesTheReductionDepth) {
  ClosePlate p;
  const double h = plate_passive_wedge(kInsidePolygon, 8.0, p.passive, p.passive, 3.0, p.input, p.record);
  // The planes z = (5.774 - x) tan 60 and z = (x - 2.804) tan 30 meet at
  // x = 5.031, z = 1.286.
  EXPECT_DOUBLE_EQ(h, 1.286);
  EXPECT_DOUBLE_EQ(p.record.crossing_depth, 1.286);
  EXPECT_DOUBLE_EQ(p.record.crossing_distance, 5.031);
  EXPECT_DOUBLE_EQ(p.record.distance, 8.0);
  EXPECT_DOUBLE_EQ(p.record.passive_reach, 5.196);
  ASSERT_EQ(p.record.segments.size(), 2u);
  EXPECT_DOUBLE_EQ(p.record.segments[1].lower_depth, 3.0);
}

TEST(PlateWedge, TheReductionDepthCountsFromTheGroundTop) {
  ClosePlate p;
  p.input.ground_top = -1.0;
  EXPECT_DOUBLE_EQ(plate_passive_wedge(kInsidePolygon, 8.0, p.passive, p.passive, 3.0, p.input, p.record), 2.286);
}

TEST(PlateWedge, OutsideTheZoneThePlaneRisesThroughTheReplacementSoil) {
  ClosePlate p;
  const anchor_soil_table steeper = one_layer(40.0);
  plate_passive_wedge(kOutsidePolygon, 8.0, p.passive, steeper, 3.0, p.input, p.record);
  EXPECT_DOUBLE_EQ(p.record.segments[1].angle, 40.0);
  EXPECT_DOUBLE_EQ(p.record.passive_reach, 3.575);  // 3 / tan 40
}

// The plate's bottom 3 m deep and 8 m from the wall, outside a zone from the
// tie level down to 10 m: its plane rises at 40 degrees in the replacement
// soil toward the zone's landward side, which starts `top_width` from the
// wall and leans landward by `slope` m per m of depth. A side leaning less
// than the plane (cot 40 = 1.192) is met on the way up, and the plane rises
// on in the land-side soil (30 degrees); a side leaning more draws away from
// it, and one leaning as much never meets it: the plane then rises through
// the replacement soil to the surface.
TEST(PlateWedge, ThePlaneMeetsTheZoneSideOnlyOnItsWayUp) {
  struct Case {
    const char* name;
    double top_width, slope;
    std::vector<double> angles, lower_depths;  // from the surface down
  };
  const Case cases[] = {
      // 8 - 1.192 (3 - z) = 5 + 0.5 z at z = 0.832.
      {"side met", 5.0, 0.5, {30.0, 40.0}, {0.832, 3.0}},
      {"side drawing away", 1.0, 2.0, {40.0}, {3.0}},
      {"side parallel to the plane", 1.0, std::tan(50.0 * 3.141592653589793 / 180.0), {40.0}, {3.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClosePlate p;
    set_backfill_zone(kBackfillZone, 0.0, 10.0, c.top_width, c.slope, p.record);
    plate_passive_wedge(kOutsidePolygon, 8.0, p.passive, one_layer(40.0), 3.0, p.input, p.record);
    const std::size_t first = static_cast<std::size_t>(p.record.active_count);
    ASSERT_EQ(p.record.segments.size() - first, c.angles.size());
    for (std::size_t i = 0; i < c.angles.size(); ++i) {
      const plane_segment& s = p.record.segments[first + i];
      EXPECT_DOUBLE_EQ(s.angle, c.angles[i]);
      EXPECT_NEAR(s.lower_depth, c.lower_depths[i], 1e-9);
      EXPECT_GT(s.height, 0.0);
    }
  }
}

struct WedgeFailure {
  const char* name;
  int zone_test;
  double distance;
  double residual_water;
  std::string message;
};

class PlateWedgeRefuses : public ::testing::TestWithParam<WedgeFailure> {};

TEST_P(PlateWedgeRefuses, WithItsMessage) {
  ClosePlate p;
  p.input.residual_water = GetParam().residual_water;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] {
              plate_passive_wedge(GetParam().zone_test, GetParam().distance, p.passive, p.passive, 3.0, p.input,
                                  p.record);
            }),
            1);
  EXPECT_EQ(boxes.last_text(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Plates, PlateWedgeRefuses,
    ::testing::Values(
        WedgeFailure{"CrossingBelowTheResidualWater", kInsidePolygon, 8.0, 1.285,
                     "(ERROR)-交点位置が残留水位よりも下です.港湾基準では､RWLよりも上となっています."},
        WedgeFailure{"PlateTooCloseForItsWedge", kInsidePolygon, 5.0, 5.0,
                     "(ERROR)-受働側崩壊面が地表面と交差していません."},
        WedgeFailure{"PlateBottomOnTheZoneOutline", kOnPolygon, 8.0, 5.0,
                     "(ERROR)-控え版の下端が置換え土の境界線上にあるため受働崩壊面が求められません."}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace hikae
