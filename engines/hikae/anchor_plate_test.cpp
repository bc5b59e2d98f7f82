/*
 * Checks the plate calculation against values worked out by hand: the cutting of slices into
 * strips, the safety factors, the text written from them, and the polygon tests. The strip cases
 * are a parameterized table, while the factor tests each build their own DrySandPlate, so a change
 * made in one does not reach another. The tests that write output do so in a scratch folder and
 * compare the whole file with the expected text.
 */
#include "engines/hikae/anchor_plate.h"

#include <gtest/gtest.h>

#include "engines/common/rounding.h"
#include "engines/hikae/plate_sections.h"
#include "engines/hikae/test_support.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfToEven;

namespace hikae {
namespace {

using testing::BoxRecorder;
using testing::exit_code_of;

// One slice and the strips expected from it. forces and kinds run in parallel, in the order in
// which the strips are added: the triangle on the top edge before the one on the bottom edge.
struct StripCase {
  const char* name;
  double top, bottom;  // intensities over a slice of the given height
  double height;
  std::vector<double> forces;
  std::vector<int> kinds;
};

class PressureStrips : public ::testing::TestWithParam<StripCase> {};

TEST_P(PressureStrips, SplitASliceIntoRectanglesAndTriangles) {
  const StripCase& c = GetParam();
  pressure_strip_table t;
  // The slice starts at 1.0 m, not at zero, so the strip height has to come from the difference of
  // the two depths.
  t.slices = {{1.0, 1.0 + c.height, c.top, c.bottom}};
  pressure_diagram_resultants(kHalfToEven, t);
  // An assertion that stops the test, because the loop below indexes the expected lists by the
  // number of strips found.
  ASSERT_EQ(t.strips.size(), c.forces.size());
  double total = 0;
  for (std::size_t i = 0; i < t.strips.size(); ++i) {
    EXPECT_DOUBLE_EQ(t.strips[i].force, c.forces[i]);
    EXPECT_EQ(t.strips[i].kind, c.kinds[i]);
    total += c.forces[i];
  }
  EXPECT_DOUBLE_EQ(t.total, total);
}

// A rectangle gives 5 × 2 = 10. From zero, the top edge carries nothing and one triangle remains,
// 10 × 2 / 2 = 10. The sloped slice gives 4 × 1 / 2 = 2 and 6 × 1 / 2 = 3. Without pressure there
// is no strip, and the total must be zero.
INSTANTIATE_TEST_SUITE_P(Slices, PressureStrips,
                         ::testing::Values(StripCase{"Constant", 5.0, 5.0, 2.0, {10.0}, {kRectangleStrip}},
                                           StripCase{"FromZero", 0.0, 10.0, 2.0, {10.0}, {kTriangleStrip}},
                                           StripCase{"Sloped", 4.0, 6.0, 1.0, {2.0, 3.0}, {kTriangleStrip, kTriangleStrip}},
                                           StripCase{"NoPressure", 0.0, 0.0, 1.0, {}, {}}),
                         [](const auto& test) { return std::string(test.param.name); });

// Dry sand (18 kN/m3, phi 30, no wall friction) from the tie level down, the
// plate from 1.0 to 3.0 m: Ka = 1/3 and Kp = 3 give 6 to 18 kN/m2 behind the
// plate and 54 to 162 kN/m2 in front of it, so Pa = 24 and Pp = 216 kN/m.
struct DrySandPlate {
  hikae_input input;
  std::array<pressure_strip_table, kCaseCount> active{}, passive{};
  plate_safety_result safety;

  // These switches make the ordinary and towing cases run and leave the seismic one out, which the
  // tests below rely on.
  DrySandPlate() {
    input.case_switch = 1;
    input.towing_flag = 1;
    input.towing_force = 100.0;
    input.towing_tie_count = 2;
    input.tie_spacing = 2.0;
    // In the order ordinary, seismic, towing.
    input.plate_safety_factor = {2.5, 2.0, 2.0};
    for (int c = 0; c < kCaseCount; ++c) {
      // Both sides are trapezoids 2 m high, so the resultants are (6 + 18) / 2 × 2 = 24 and (54 +
      // 162) / 2 × 2 = 216.
      active[c].slices = {{1.0, 3.0, 6.0, 18.0}};
      passive[c].slices = {{1.0, 3.0, 54.0, 162.0}};
    }
  }
};

TEST(AnchorPlate, DrySandByHandInTheNormalAndTowingCases) {
  DrySandPlate plate;
  // The seismic reaction of 0.0 has no influence, since that case is skipped before its load is
  // formed.
  plate_safety_factors(plate.input, plate.active, plate.passive, 50.0, 0.0, plate.safety);
  const auto& normal = plate.safety.cases[kOrdinaryCase];
  EXPECT_DOUBLE_EQ(normal.active, 24.0);
  EXPECT_DOUBLE_EQ(normal.net_passive, 216.0);
  EXPECT_DOUBLE_EQ(normal.tie_force, 50.0);
  EXPECT_DOUBLE_EQ(normal.safety_factor, 2.92);  // 216 / (50 + 24)
  // Towing: 100 kN shared by 2 ties 2 m apart adds 25 kN/m.
  const auto& towing = plate.safety.cases[kTowingCase];
  EXPECT_DOUBLE_EQ(towing.tie_force, 75.0);
  EXPECT_DOUBLE_EQ(towing.safety_factor, 2.18);  // 216 / (75 + 24)
  // The skipped case keeps the zeros it was reset to.
  EXPECT_DOUBLE_EQ(plate.safety.cases[kSeismicCase].safety_factor, 0.0);

  testing::ScratchFolder folder;
  formats::OutputFile trl("HIKAE.TRL");
  write_plate_resultants(trl, plate.input, plate.safety);
  // Closed before reading back, so that buffered output has reached the file.
  trl.close();
  // There is no HBNF2 line, because the seismic case was not computed.
  EXPECT_EQ(test_support::read_file("HIKAE.TRL"), "HKESW,1\nHBNF1,2.92,2.50\nHBNF3,2.18,2.00\n");
}

TEST(AnchorPlate, AReducedPassiveResistanceLowersTheFactor) {
  DrySandPlate plate;
  // Rebuilding the strips clears only the strips and their total, so a reduction set beforehand
  // survives. It leaves 216 - 16 = 200, and 200 / 74 rounds to 2.70.
  plate.passive[kOrdinaryCase].reduction_force = 16.0;
  plate_safety_factors(plate.input, plate.active, plate.passive, 50.0, 0.0, plate.safety);
  EXPECT_DOUBLE_EQ(plate.safety.cases[kOrdinaryCase].net_passive, 200.0);
  EXPECT_DOUBLE_EQ(plate.safety.cases[kOrdinaryCase].safety_factor, 2.70);
}

TEST(AnchorPlate, NoForceOnThePlateIsRefused) {
  DrySandPlate plate;
  // Zero intensities yield no strips and so no active resultant; with a tie reaction of 0.0 as
  // well, the load of the ordinary case is exactly zero. The passive side still has its pressure,
  // so it is the missing load alone that triggers the refusal.
  plate.active[kOrdinaryCase].slices = {{1.0, 3.0, 0.0, 0.0}};
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { plate_safety_factors(plate.input, plate.active, plate.passive, 0.0, 0.0, plate.safety); }),
            1);
  EXPECT_NE(boxes.last_text().find("安全率が計算できません"), std::string::npos);
}

TEST(AnchorPlate, SectionsOfTheHorizontalForcesAndTheSafetyFactors) {
  DrySandPlate plate;
  plate.passive[kOrdinaryCase].top_kind = formats::kSandySoil;
  plate.passive[kOrdinaryCase].top_kp = 3.0;
  plate.passive[kOrdinaryCase].top_unit_weight = 18.0;
  plate_safety_factors(plate.input, plate.active, plate.passive, 50.0, 0.0, plate.safety);
  // The calculation fills in the cases and the tie spacing but not the plate's levels, so the test
  // sets them itself.
  plate.safety.plate_top = 1.0;
  plate.safety.plate_bottom = 3.0;
  plate.safety.plate_tie_level = 2.0;
  testing::ScratchFolder folder;
  formats::OutputFile sik("HIKAE.SIK");
  formats::write_horizontal_forces(sik.get(), horizontal_force_section(plate.passive[kOrdinaryCase]),
                                   formats::kPlatePassiveForceHeading);
  // With the datum at 1.5, the depths 1.0, 3.0 and 2.0 are printed as the elevations 0.5, -1.5 and
  // -0.5.
  formats::write_plate_safety_factors(sik.get(), plate_safety_section(engine::DepthDatum{1.5}, plate.safety));
  sik.close();
  // The sections appear in the order written. Each strip row holds kind, intensity, height and
  // force, so the first triangle gives 54 × 2 / 2 = 54. Of the three case rows, the middle one is
  // the skipped seismic case and prints as zeros.
  EXPECT_EQ(test_support::read_file("HIKAE.SIK"),
            "$ 控え版計算用受働側水平力データ\n"
            "1\n"
            "1 3.000000 18.000000 0.000000 0.000000 0\n"
            "1.000000 3.000000 54.000000 162.000000\n"
            "2 216.000000\n"
            "0 54.000000 2.000000 54.000000\n"
            "0 162.000000 2.000000 162.000000\n"
            "$ 控え版安全率データ\n"
            "0.500000 -1.500000 -0.500000\n"
            "24.000000 216.000000 50.000000 2.920000 2.500000\n"
            "0.000000 0.000000 0.000000 0.000000 0.000000\n"
            "24.000000 216.000000 75.000000 2.180000 2.000000\n"
            "2.000000\n");  // the tie spacing l of the towing case's tie force
}

// The outline of a backfill zone 2 m wide from 1 m to 5 m below the tie, in
// (distance, -depth), closed.
const std::vector<double> kZoneX = {0.0, 2.0, 2.0, 0.0, 0.0};
// Depths are negated so that y grows upward, as the orientation test expects.
const std::vector<double> kZoneY = {-1.0, -1.0, -5.0, -5.0, -1.0};

TEST(Polygons, OrientationAndWindingTest) {
  // The zone's outline runs clockwise.
  const int reverse = polygon_is_counterclockwise(kZoneX, kZoneY);
  // The first lowest vertex is (2, -5). Its next point lies in direction π and its previous one in
  // direction π/2, so the result is 0.
  EXPECT_EQ(reverse, 0);
  EXPECT_EQ(point_in_polygon(1.0, -3.0, kZoneX, kZoneY, reverse), kInsidePolygon);
  EXPECT_EQ(point_in_polygon(8.0, -3.0, kZoneX, kZoneY, reverse), kOutsidePolygon);
  // A point on the right edge, then one exactly at a corner; both count as on the outline.
  EXPECT_EQ(point_in_polygon(2.0, -3.0, kZoneX, kZoneY, reverse), kOnPolygon);
  EXPECT_EQ(point_in_polygon(2.0, -5.0, kZoneX, kZoneY, reverse), kOnPolygon);
  // Counterclockwise, it is traversed backward.
  const std::vector<double> counter_x(kZoneX.rbegin(), kZoneX.rend());
  // Reversing a closed outline keeps it closed, since its first and last points are equal.
  const std::vector<double> counter_y(kZoneY.rbegin(), kZoneY.rend());
  EXPECT_EQ(polygon_is_counterclockwise(counter_x, counter_y), 1);
  EXPECT_EQ(point_in_polygon(1.0, -3.0, counter_x, counter_y, 1), kInsidePolygon);
  // Straight below the zone, where the angles of the four edges cancel out to zero.
  EXPECT_EQ(point_in_polygon(1.0, -6.0, counter_x, counter_y, 1), kOutsidePolygon);
}

}  // namespace
}  // namespace hikae
