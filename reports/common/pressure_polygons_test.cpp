/*
 * Checks the merged list of level labels: shared layer boundaries appear once, levels fall from
 * the top down, and the low water level joins where it lies strictly between two others.
 */
#include "reports/common/pressure_polygons.h"

#include <gtest/gtest.h>

namespace report {
namespace {

TEST(LevelLabels, BothSidesMergeFromTheTopAndTheLowWaterLevelIsInsertedOnce) {
  const std::vector<LevelPair> active{{4.0, 3.0}, {3.0, -2.0}, {-2.0, -12.0}};
  const std::vector<LevelPair> passive{{-8.0, -10.0}, {-10.0, -12.0}};
  EXPECT_EQ(merged_levels(0, 0, active, passive, 0.0),
            (std::vector<double>{4.0, 3.0, 0.0, -2.0, -8.0, -10.0, -12.0}));
  // A low water level on a listed level is not added.
  EXPECT_EQ(merged_levels(1, 0, active, passive, -2.0), (std::vector<double>{3.0, -2.0, -8.0, -10.0, -12.0}));
}

TEST(LevelLabels, SidesEndingAtDifferentLevelsOrFirstIndicesPastTheListKeepEveryLevel) {
  const std::vector<LevelPair> active{{3.0, -2.0}, {-2.0, -12.0}};
  const std::vector<LevelPair> passive{{-8.0, -15.0}};
  // The low water level 5.0 lies above the top level 3.0, so it is not inserted.
  EXPECT_EQ(merged_levels(0, 0, active, passive, 5.0), (std::vector<double>{3.0, -2.0, -8.0, -12.0, -15.0}));
  // Index 7 is past the two active pairs, so that side adds nothing.
  EXPECT_EQ(merged_levels(7, 0, active, passive, 5.0), (std::vector<double>{-8.0, -15.0}));
  EXPECT_EQ(merged_levels(0, 3, active, passive, 5.0), (std::vector<double>{3.0, -2.0, -12.0}));
}

}  // namespace
}  // namespace report
