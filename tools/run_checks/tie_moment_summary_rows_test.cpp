// The summary of the moments about the tie point, held to the triangle
// tables, the other loads and the input on a small chapter: a tie at level
// 1.00, a required safety factor of 1.2, two active strips, one passive strip
// and a load of 5 kN/m at level 0.00, which lies on the first strip. As built
// nothing is found; any summary value, or a load's force or arm, changed is a
// finding.

#include "tools/run_checks/tie_moment_summary_rows.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text.h"

namespace sweep {
namespace {

struct Line {
  const char* name;
  std::vector<std::pair<int, std::string>> fields;
};

const std::vector<Line> kChapter = {
    {"FRE_TMG1", {}},
    {"FRE_TMG2",
     {{0, "1"}, {1, "1.00"}, {3, "10.000x"}, {4, "1.000"}, {5, "5.000"}, {6, "0.333"}, {7, "1.665"},
      {9, "2"}, {10, "0.00"}, {12, "20.000x"}, {13, "1.000"}, {14, "10.000"}, {15, "0.667"}, {16, "6.670"}}},
    {"FRE_TMG2",
     {{0, "3"}, {1, "0.00"}, {3, "20.000x"}, {4, "2.000"}, {5, "20.000"}, {6, "1.667"}, {7, "33.340"},
      {9, "4"}, {10, "-2.00"}, {12, "30.000x"}, {13, "2.000"}, {14, "30.000"}, {15, "2.333"}, {16, "69.990"}}},
    {"FRE_TMG3", {}},
    {"FRE_TMG1", {}},
    {"FRE_TMG2",
     {{0, "─"}, {1, "0.00"}, {3, "0.000x"}, {4, "2.000"}, {5, "0.000"}, {6, "1.667"}, {7, "0.000"},
      {9, "1"}, {10, "-2.00"}, {12, "40.000x"}, {13, "2.000"}, {14, "40.000"}, {15, "2.333"}, {16, "93.320"}}},
    {"FRE_TMG3", {}},
    {"FRE_TG2", {{0, "1"}, {1, "0.00"}, {2, "5.000"}, {3, "1.000"}, {4, "5.000"}}},
    {"FRE_TMT2",
     {{0, "1.00"}, {1, "0.00"}, {2, "1"}, {3, "2"}, {4, "1.665"}, {5, "6.670"}, {6, "5.000"}, {7, "16.002"}}},
    {"FRE_TMT2",
     {{0, "0.00"}, {1, "-2.00"}, {2, "3"}, {3, "4"}, {4, "33.340"}, {5, "69.990"}, {7, "139.998"}, {8, "─"},
      {9, "1"}, {10, "0.000"}, {11, "93.320"}, {12, "93.320"}}},
    {"FRE_NE3", {{0, "0.000"}, {1, "-2.000"}, {4, "16.002"}, {6, "0.000"}, {8, "139.998"}, {10, "93.320"}}},
};

// The chapter with the field `field` of the `nth` placement of `name`
// printed as `text` (none: as built).
std::vector<PlacedTemplate> chapter(const std::string& name = "", int nth = 0, int field = 0,
                                    const std::string& text = "") {
  std::vector<std::string> lines;
  std::map<std::string, int> seen;
  for (const Line& line : kChapter) {
    lines.push_back(std::string("$0  ") + line.name + ".PFM");
    const bool changed = line.name == name && seen[name]++ == nth;
    for (const auto& [number, value] : line.fields) {
      char head[8];
      std::snprintf(head, sizeof head, "%02d  ", number);
      lines.push_back(head + platform::utf8_to_cp932(changed && number == field ? text : value));
    }
  }
  return placed_templates(lines);
}

std::vector<std::string> findings_of(const std::vector<PlacedTemplate>& placed) {
  formats::CalDatOtherLoads loads;
  loads.count = 1;
  loads.rows[0].horizontal_force = 5.0;
  loads.rows[0].acting_level = 0.0;
  std::vector<std::string> found;
  std::map<std::string, int> counts;
  Recomputation check("RQDX1003.PDT", found, counts);
  check_tie_moment_summary(placed, 1.2, 1.0, &loads, check);
  return found;
}

TEST(TieMomentSummaryTest, TheSummaryAsBuiltHasNoFinding) {
  for (const std::string& finding : findings_of(chapter())) ADD_FAILURE() << platform::cp932_to_utf8(finding);
}

TEST(TieMomentSummaryTest, AChangedValueOfTheSummaryOrOfALoadIsAFinding) {
  const struct {
    const char* what;
    const char* name;
    int nth, field;
    const char* text;
  } cases[] = {
      {"a strip's top", "FRE_TMT2", 0, 0, "1.02"},
      {"a strip's bottom", "FRE_TMT2", 1, 1, "-2.04"},
      {"an active triangle's moment", "FRE_TMT2", 0, 4, "1.698"},
      {"the other load's moment on its strip", "FRE_TMT2", 0, 6, "5.100"},
      {"the factored running total", "FRE_TMT2", 1, 7, "142.798"},
      {"a passive triangle's moment", "FRE_TMT2", 1, 11, "95.186"},
      {"the passive running total", "FRE_TMT2", 1, 12, "95.186"},
      {"a load's force", "FRE_TG2", 0, 2, "5.100"},
      {"a load's arm", "FRE_TG2", 0, 3, "1.020"},
      {"the factored total at the balance strip's bottom", "FRE_NE3", 0, 8, "142.798"},
      {"a strip's height on its lower triangle", "FRE_TMG2", 1, 13, "2.040"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(findings_of(chapter(c.name, c.nth, c.field, c.text)).empty());
  }
}

}  // namespace
}  // namespace sweep
