// The moments of all the loads: the other loads about the tie are those the
// embedment chapter lists (a load of 5 kN/m at 1.5 m below the tie, and the
// same load about a zero-shear point 1.825 m below it in the second table),
// and the earth and water pressures' row holds the sums of their triangles.

#include "tools/run_checks/acting_force_rows.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text.h"

namespace sweep {
namespace {

std::vector<PlacedTemplate> chapter_of(const std::vector<std::vector<std::string>>& templates) {
  std::vector<std::string> lines;
  for (const auto& lines_of_template : templates) {
    for (const std::string& line : lines_of_template) lines.push_back(platform::utf8_to_cp932(line));
  }
  return placed_templates(lines);
}

std::vector<std::string> findings_of(const std::string& force, const std::string& arm, const std::string& moment,
                                     const std::string& force_about_zero = "-5.000") {
  const auto embedment = chapter_of({{"$0  FRE_TG2.PFM", "00   1", "01    0.00", "02       5.000", "03   1.500",
                                      "04         7.500"}});
  const auto moments = chapter_of({{"$0  FRE_MG2.PFM", "00     1", "01  係船力", "02  " + force, "03  " + arm,
                                    "04  " + moment},
                                   {"$0  FRE_MG2.PFM", "00  ──", "01  土圧・水圧", "02   107.656", "04     412.885"},
                                   {"$0  FRE_MG3.PFM", "00   112.656", "01     420.385"},
                                   {"$0  FRE_MG2.PFM", "00     1", "01  係船力", "02  " + force_about_zero,
                                    "03     1.825", "04    -9.125"}});
  std::vector<std::string> found;
  std::map<std::string, int> counts;
  Recomputation check("RQDX1004.PDT", found, counts);
  check_acting_force_rows(embedment, moments, check);
  return found;
}

TEST(ActingForceRowsTest, TheOtherLoadsAboutTheTieAreThoseTheEmbedmentChapterLists) {
  for (const std::string& finding : findings_of("5.000", "1.500", "7.500")) {
    ADD_FAILURE() << platform::cp932_to_utf8(finding);
  }
  EXPECT_FALSE(findings_of("5.100", "1.500", "7.500").empty()) << "the force";
  EXPECT_FALSE(findings_of("5.000", "1.530", "7.500").empty()) << "the arm";
  EXPECT_FALSE(findings_of("5.000", "1.500", "7.650").empty()) << "the moment";
  EXPECT_FALSE(findings_of("5.000", "1.500", "7.500", "-4.900").empty()) << "the force about the zero-shear point";
}

// The earth and water pressures' row prints the sums of the load triangles
// of its part: a changed sum is a finding.
TEST(ActingForceRowsTest, ThePressuresAmongAllTheLoadsAreTheSumsOfTheirTriangles) {
  const auto moments_with = [](const std::string& force) {
    return chapter_of({{"$0  FRE_NMO3.PFM", "00   107.656", "01     412.885"},
                       {"$0  FRE_MG2.PFM", "00  ──", "01  土圧・水圧", "02  " + force, "03  ────", "04     412.885"},
                       {"$0  FRE_MG3.PFM", "00   107.656", "01     412.885"}});
  };
  for (const auto& [force, found] : {std::pair{"107.656", false}, std::pair{"109.809", true}}) {
    std::vector<std::string> findings;
    std::map<std::string, int> counts;
    Recomputation check("RQDX1004.PDT", findings, counts);
    check_acting_force_rows({}, moments_with(force), check);
    EXPECT_EQ(!findings.empty(), found) << force;
  }
}

}  // namespace
}  // namespace sweep
