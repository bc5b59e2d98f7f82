#include <gtest/gtest.h>

#include "reports/rqdx1trl/trial_chapters.h"

namespace rqdx1trl {
namespace {

// A sheet pile's Z and M are per metre of wall, a pile's per pile.
TEST(TrialResultsReport, AnchorUnitHeadsNameTheValuesPerMetreOnlyForSheetPiles) {
  const struct {
    int kind;
    std::string_view unit_end;
  } cases[] = {{0, "/m)"}, {1, ")  "}, {2, "/m)"}, {3, ")  "}, {4, "/m)"}};
  for (const auto& c : cases) {
    EXPECT_EQ(unit_end(c.kind), c.unit_end) << "kind " << c.kind;
  }
}

}  // namespace
}  // namespace rqdx1trl
