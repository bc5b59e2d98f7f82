#include "engines/hikae/plate_wedge.h"

#include <gtest/gtest.h>

#include "engines/hikae/anchor_plate.h"
#include "engines/hikae/test_support.h"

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
    failure_planes(PlaneMode::Final, s, 0.0, {active, passive, active, passive}, 10.0, 3.0, record);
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
