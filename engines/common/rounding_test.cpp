/*
 * Checks interpolation, depth and level conversion and line intersection against small hand-worked
 * values, with a box handler standing in for the error box.
 */
#include "engines/common/rounding.h"

#include <gtest/gtest.h>

#include "platform/boxes.h"

using namespace engine;

TEST(InterpolateLinear, InterpolatesAndWarnsOnceOnAZeroInterval) {
  int boxes = 0;
  platform::boxes::set_handler([&](const platform::boxes::Box& box) {
    ++boxes;
    EXPECT_EQ(box.caption, "error");
    EXPECT_EQ(box.text, "(ERROR)-一次補間の計算で元の長さが0.0になっています.");
    return platform::boxes::Answer::Ok;
  });
  double result = 0;
  interpolate_linear(0, 10, 2, 20, 1, result);
  EXPECT_DOUBLE_EQ(result, 15.0);
  result = -7;
  interpolate_linear(1, 10, 1, 20, 1, result);
  EXPECT_DOUBLE_EQ(result, -7.0);
  EXPECT_EQ(boxes, 1);
  // The handler holds a reference to the local counter, so it must be gone before the test
  // returns.
  platform::boxes::set_handler({});
}

TEST(DepthDatum, CountsDownFromTheReferenceLevel) {
  const DepthDatum datum{2.5};
  EXPECT_DOUBLE_EQ(datum.level_of(4.0), -1.5);
  EXPECT_DOUBLE_EQ(datum.level_of(-1.0), 3.5);
  EXPECT_DOUBLE_EQ(datum.depth_of(-1.5), 4.0);
}

TEST(IntersectSegments, TellsWhereTheLinesMeet) {
  struct Case { double p[8]; int code; double x, y; };
  // In order: crossing within both, past P1P2, past P3P4, past both, and parallel.
  const Case cases[] = {
      {{0, 0, 2, 0, 1, -1, 1, 1}, 0, 1, 0},
      {{0, 0, 1, 0, 2, -1, 2, 1}, 1, 2, 0},
      {{0, 0, 2, 0, 1, 1, 1, 2}, 2, 1, 0},
      {{0, 0, 1, 0, 3, 1, 3, 2}, 3, 3, 0},
      {{0, 0, 1, 0, 0, 1, 1, 1}, -1, 0, 0},
  };
  for (const auto& c : cases) {
    // Starting from 9 shows that the parallel case really writes 0 to both outputs.
    double x = 9, y = 9;
    EXPECT_EQ(intersect_segments(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7], x, y), c.code);
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
  }
}
