#include <gtest/gtest.h>

#include "reports/rqdx1trl/trial_chapters.h"

namespace rqdx1trl {
namespace {

// A sheet pile's Z and M are taken over the anchorage width, per metre of wall
// over 1 m; a pile's per pile, whatever width the run names.
TEST(TrialResultsReport, AnchorUnitHeadsNameTheWidthASheetPilesValuesAreTakenOver) {
  const struct {
    int kind;
    double width;
    std::string_view unit_end;
    std::optional<std::string> note;
  } cases[] = {
      {0, 1.0, "/m)", std::nullopt},
      {2, 1.0, "/m)", std::nullopt},
      {4, 1.0, "/m)", std::nullopt},
      {0, 1.5, "/Ba)", "Ba：控え工の有効幅 1.500 m"},
      {2, 2.4, "/Ba)", "Ba：控え工の有効幅 2.400 m"},
      {4, 0.999, "/Ba)", "Ba：控え工の有効幅 0.999 m"},
      {1, 1.0, ")  ", std::nullopt},
      {3, 1.0, ")  ", std::nullopt},
      {1, 1.5, ")  ", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(unit_end(c.kind, c.width), c.unit_end) << "kind " << c.kind << ", width " << c.width;
    EXPECT_EQ(anchorage_width_note(c.kind, c.width), c.note) << "kind " << c.kind << ", width " << c.width;
  }
}

}  // namespace
}  // namespace rqdx1trl
