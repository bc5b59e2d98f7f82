/*
 * Pins the exact text of the HIKAE.SIK sections made from hand-filled tables. Each test passes its
 * table through a section function and the matching writer of the formats code, and written()
 * returns what ended up in the file. A difference can therefore come from the mapping, the number
 * format or the line layout. The sample values mostly differ within a section, so that swapped
 * columns show up in the comparison.
 */
#include "engines/hikae/length_sections.h"

#include <gtest/gtest.h>

#include <functional>

#include "engines/common/rounding.h"
#include "engines/hikae/test_support.h"

namespace hikae {
namespace {

// The tie at +1.5 m.
constexpr engine::DepthDatum kTie{1.5};

// Runs the writer on a real file and returns its bytes. The file is closed before it is read, so
// that buffered output is complete, and the scratch folder outlives the reading.
std::string written(const std::function<void(formats::OutputFile&)>& write) {
  testing::ScratchFolder folder;
  {
    formats::OutputFile sik("HIKAE.SIK");
    write(sik);
    sik.close();
  }
  return test_support::read_file("HIKAE.SIK");
}

TEST(LengthSections, SoilLayerSectionHasTheLayoutOfAnEarthPressureBlock) {
  anchor_soil_table t;
  t.count = 1;
  // Three different indices reveal their order in the header, where they follow the layer count as
  // 2 and then 3.
  t.indices = {3, 2, 0};
  t.wall_friction = 15.0;
  t.surcharge = 10.0;
  t.soil_kind[0] = formats::kSandySoil;
  t.seismic_coefficient[0] = {0.15, 0.2};
  // Expected as elevations: 1.5 + 1.5 = 3.0 and 1.5 - 5.5 = -4.0.
  t.depth[0] = {-1.5, 5.5};
  t.thickness[0] = 7.0;
  t.overburden[0] = {0.0, 126.0};
  t.saturated_unit_weight[0] = 20.0;
  t.wet_unit_weight[0] = 18.0;
  t.effective_unit_weight[0] = 10.0;
  t.unit_weight[0] = 18.0;
  t.phi[0] = 30.0;
  t.pressure_coefficient[0] = {0.3014, 0.3014};
  t.seismic_angle[0] = {8.5, 11.3};
  t.design_intensity[0] = {3.0, 41.0};
  t.collapse_angle[0] = {56.9, 56.9};
  // The zeros in the expected text are table members left at their defaults, such as cohesion and
  // wall angle; -9999.9 and -999 mark columns the table does not supply.
  EXPECT_EQ(written([&](formats::OutputFile& sik) {
              formats::write_earth_pressure_block(sik.get(), soil_layer_section(kTie, t),
                                                  formats::kTieLengthActiveSoilHeading);
            }),
            "$ タイ材長さ用主働側土層データ\n"
            "1 2 3 15.000000 0.000000\n"
            "1 0.150000 0.200000 3.000000 -4.000000\n"
            "7.000000 10.000000 10.000000\n"
            "0.000000 126.000000 20.000000 18.000000 10.000000 18.000000\n"
            "30.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
            "0.301400 0.301400 8.500000 11.300000 0.000000 0.000000\n"
            "0.000000 0.000000 3.000000 41.000000 -9999.9 -9999.9 56.900000 56.900000\n"
            "-9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9\n"
            "-999 -9999.9\n");
}

// With a count of 0 the row loops do not run. Both sections go into one file, which also shows
// that the second heading follows directly on the first header.
TEST(LengthSections, AnEmptyTableWritesItsHeaderOnly) {
  EXPECT_EQ(written([&](formats::OutputFile& sik) {
              formats::write_earth_pressure_block(sik.get(), soil_layer_section(kTie, anchor_soil_table{}),
                                                  formats::kReplacementActiveSoilHeading);
              formats::write_layer_seismic_section(sik.get(), layer_seismic_section(kTie, seismic_work_table{}),
                                                   "$ タイ材長さ用主働側置換え土層震度データ");
            }),
            "$ タイ材長さ用主働側置換え土層データ\n0 0 0 0.000000 0.000000\n"
            "$ タイ材長さ用主働側置換え土層震度データ\n0 0\n");
}

TEST(LengthSections, SeismicCoefficientSection) {
  seismic_work_table w;
  w.count = 1;
  w.layer_index = 1;
  w.seismic_coefficient[0] = {0.15, 0.21};
  // Depths 2.0 and 5.0 are expected as 1.5 - 2.0 = -0.5 and 1.5 - 5.0 = -3.5.
  w.depth[0] = {2.0, 5.0};
  w.thickness[0] = 3.0;
  // A single value in the table, expected twice in the row, for top and bottom.
  w.surcharge = 10.0;
  w.water_term[0] = {0.0, 30.3};
  w.overburden[0] = {36.0, 66.0};
  w.saturated_unit_weight[0] = 20.0;
  w.unit_weight[0] = 10.0;
  w.seismic_angle[0] = {8.5, 11.9};
  // The other two sums keep their default of zero, so the last line reads 36, 0, 0.
  w.sum_above_water[0] = 36.0;
  EXPECT_EQ(written([&](formats::OutputFile& sik) {
              formats::write_layer_seismic_section(sik.get(), layer_seismic_section(kTie, w),
                                                   "$ タイ材長さ用主働側震度データ");
            }),
            "$ タイ材長さ用主働側震度データ\n"
            "1 1\n"
            "0.150000 0.210000 -0.500000 -3.500000\n"
            "3.000000 10.000000 10.000000 0.000000 30.300000\n"
            "36.000000 66.000000 20.000000 10.000000\n"
            "8.500000 11.900000\n"
            "36.000000 0.000000 0.000000\n");
}

TEST(LengthSections, TieLengthSectionWritesLevelsAsElevations) {
  tie_length_planes r;
  // Lower depth, height, angle and horizontal extent. The numbers fit together: 10 / tan 60° =
  // 5.774 and 3 / tan 30° = 5.196, which add up to the distance 10.97 set below.
  r.segments = {{10.0, 10.0, 60.0, 5.774}, {3.0, 3.0, 30.0, 5.196}};
  r.active_count = 1;
  r.active_reach = 5.774;
  r.passive_reach = 5.196;
  r.distance = 10.97;
  r.rising_depth = 10.0;
  r.offset = 3.0;
  // Plate top, bottom and tie are levels and come out as 0.5, -1.5 and -0.5, unlike the crossing
  // depth, which keeps its 0.8.
  r.plate_top = 1.0;
  r.plate_bottom = 3.0;
  r.anchorage_tie_depth = 2.0;
  r.reduction_flag = 1;
  r.crossing_depth = 0.8;
  r.crossing_distance = 4.25;
  // A zone from depth 0.0 to 5.0, 2.0 wide at the top and widening by 0.5 per metre: the bottom
  // width is 2.0 + 0.5 * 5.0 = 4.5 and the angle atan(0.5) = 26.565051 degrees.
  set_backfill_zone(kBackfillZone, 0.0, 5.0, 2.0, 0.5, r);
  EXPECT_EQ(written([&](formats::OutputFile& sik) {
              formats::write_tie_length_section(sik.get(), tie_length_section(kTie, r));
            }),
            "$ タイ材長さ用データ\n"
            "2 0 1\n"
            "5.774000 5.196000 10.970000 -8.500000 3.000000\n"
            "-8.500000 10.000000 60.000000 5.774000\n"
            "-1.500000 3.000000 30.000000 5.196000\n"
            "2 1.500000 2.000000 -3.500000 4.500000 26.565051\n"
            "0.500000 -1.500000 -0.500000 1 0.800000 4.250000\n"
            "0.000000\n");
}

}  // namespace
}  // namespace hikae
