#include "tools/design_sweep/reached_share.h"

#include <vector>

#include <gtest/gtest.h>

namespace sweep {
namespace {

TEST(ReachedShareTest, TheShareReachingTheSummaryHoldsItsFloorAndTheReference) {
  const std::vector<ReachedShare> reference = {{7, 0, 300, 0, 292, 300}, {7, 0, 300, 8, 8, 8}, {9, 0, 300, 8, 6, 7}};
  struct Case {
    const char* what;
    ReachedShare sweep;
    std::size_t findings;
  } cases[] = {
      {"as the reference", {7, 0, 300, 0, 292, 300}, 0},
      {"below the reference", {7, 0, 300, 0, 291, 300}, 1},
      {"below 90 % and the reference", {7, 0, 300, 0, 130, 300}, 2},
      {"the slice below its reference", {7, 0, 300, 8, 7, 8}, 1},
      {"a slice below 90 % as its reference", {9, 0, 300, 8, 6, 7}, 0},
      {"another seed, no reference", {8, 0, 300, 0, 280, 300}, 0},
      {"another seed below 90 %", {8, 0, 300, 0, 269, 300}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(check_reached_share(c.sweep, reference).size(), c.findings);
  }
}

}  // namespace
}  // namespace sweep
