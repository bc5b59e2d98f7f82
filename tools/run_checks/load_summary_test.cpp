// The moments about the tie summed from a load summary's strips down to a
// level, as the safety factor at the decided tip takes them.

#include "tools/run_checks/load_summary.h"

#include <gtest/gtest.h>

namespace sweep {
namespace {

TEST(LoadSummaryTest, TheMomentsAboutTheTieRunDownToTheLevel) {
  // The tie at level 0; an active pressure of 10 kN/m2 down to -10, a
  // passive one from -5 rising by 20 kN/m2 per metre; another load of 5 kN/m
  // at -3 (in the first strip) and one of 2 kN/m above the first strip.
  const std::vector<SummaryStrip> strips = {{0.0, -5.0, 10.0, 10.0, std::nullopt, std::nullopt},
                                            {-5.0, -10.0, 10.0, 10.0, 0.0, 100.0}};
  const std::vector<PointLoad> loads = {{-3.0, 5.0}, {1.0, 2.0}};
  struct Case {
    const char* what;
    double level, active, passive;
  } cases[] = {
      // 10·10·5, the load at -3 on its strip's bottom 5 m down, the load
      // above the strips 1 m above the tie; 5·100/2·(10 − 5/3).
      {"at the end of the loads", -10.0, 500.0 + 25.0 - 2.0, 2083.333},
      // The first strip cut at -4 holds its load below the level.
      {"within the first strip", -4.0, 80.0 - 2.0, 0.0},
      // Below the end each side goes on along its last strip's slope:
      // 10·12·6 and 7·140/2·(12 − 7/3).
      {"below the end of the loads", -12.0, 720.0 + 25.0 - 2.0, 4736.667},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto moments = moments_about_tie(strips, loads, 0.0, c.level);
    ASSERT_TRUE(moments);
    EXPECT_NEAR(moments->active, c.active, 0.001);
    EXPECT_NEAR(moments->passive, c.passive, 0.001);
  }
  EXPECT_FALSE(moments_about_tie(strips, loads, 0.0, 0.5)) << "above the strips";
}

}  // namespace
}  // namespace sweep
