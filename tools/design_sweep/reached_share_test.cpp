/*
 * Writes a small reference file to a scratch folder, reads it back and queries it, then probes the
 * share check on either side of its floor.
 */
#include "tools/design_sweep/reached_share.h"

#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace sweep {
namespace {

TEST(ReachedShareTest, ADesignMayStopOnlyWhereTheReferenceRunsStoppedIt) {
  const test_support::ScratchFolder folder;
  const auto file = folder.path() / kReachedReferenceFile;
  // Seed 9 names no stops but still ran 150 designs, so its design 4 must give false, not nullopt.
  std::ofstream(file) << "# seed designs: stopped\n7 300: 4 120 299\n9 150:\n";
  const std::vector<StoppedDesigns> reference = read_reached_reference(file);
  struct Case {
    const char* what;
    std::uint32_t seed;
    int number;
    std::optional<bool> may_stop;
  } cases[] = {
      {"named", 7, 120, true},
      {"the last design run, named", 7, 299, true},
      {"not named", 7, 5, false},
      {"beyond the designs run", 7, 300, std::nullopt},
      {"a seed that stopped none", 9, 4, false},
      {"another seed", 8, 4, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(stop_in_reference(reference, c.seed, c.number), c.may_stop);
  }
}

TEST(ReachedShareTest, ASweepOfDrawnDesignsHoldsItsFloor) {
  // 0.9 * 300 is 270, so 270 passes and 269 (89.7 %) gives a finding; 5 of 8 (62.5 %) passes only
  // as a slice.
  EXPECT_TRUE(check_reached_share(270, 300, false).empty());
  EXPECT_EQ(check_reached_share(269, 300, false).size(), 1u);
  EXPECT_TRUE(check_reached_share(5, 8, true).empty());
}

}  // namespace
}  // namespace sweep
