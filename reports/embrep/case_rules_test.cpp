// The rules both methods share: required safety factors, the class of the
// other loads and the boundary levels of the moment diagram.
#include <gtest/gtest.h>

#include <vector>

#include "reports/embrep/embrep.h"

namespace embrep {
namespace {

struct FactorCase {
  const char* name;
  int switch_value;
  double given;
  int case_index;
  double free_earth;
  double deflection;
};

const FactorCase kFactors[] = {
    {"not given, sandy, ordinary", 1, 0.0, kOrdinaryCase, 1.5, 1.2},
    {"not given, sandy, seismic", 1, 0.0, kSeismicCase, 1.2, 1.2},
    {"not given, other ground, ordinary", 0, 0.0, kOrdinaryCase, 1.2, 1.2},
    {"not given, other ground, seismic", 2, 0.0, kSeismicCase, 1.2, 1.2},
    {"just below the smallest given value", 1, 0.000999, kOrdinaryCase, 1.5, 1.2},
    {"the smallest given value", 1, 0.001, kOrdinaryCase, 0.001, 0.001},
    {"given", 0, 1.35, kSeismicCase, 1.35, 1.35},
};

TEST(RequiredSafetyFactor, GivenOrTheDefaultOfTheMethod) {
  for (const FactorCase& c : kFactors) {
    SCOPED_TRACE(c.name);
    formats::NeireSikHeader h{};
    h.safety_factor_switch = c.switch_value;
    h.fes_safety_factor[c.case_index] = c.given;
    h.deflection_safety_factor[c.case_index] = c.given;
    EXPECT_DOUBLE_EQ(free_earth_required_safety_factor(h, c.case_index), c.free_earth);
    EXPECT_DOUBLE_EQ(deflection_required_safety_factor(h, c.case_index), c.deflection);
  }
}

formats::OtherLoadsTable loads(const std::vector<double>& levels) {
  formats::OtherLoadsTable t{};
  t.load_count = static_cast<int>(levels.size());
  for (std::size_t k = 0; k < levels.size(); ++k) t.load_level[k] = levels[k];
  return t;
}

TEST(MomentDiagramLevels, TheTieLevelGoesBeforeTheFirstLoadBelowIt) {
  EXPECT_EQ(moment_diagram_levels(loads({}), 0.0), (std::vector<double>{0.0}));
  EXPECT_EQ(moment_diagram_levels(loads({2.0, -1.0}), 0.0), (std::vector<double>{2.0, 0.0, -1.0}));
  EXPECT_EQ(moment_diagram_levels(loads({3.0, 2.0}), 0.0), (std::vector<double>{3.0, 2.0, 0.0}));
  // A load at the tie level does not lie below it.
  EXPECT_EQ(moment_diagram_levels(loads({0.0, -1.0}), 0.0), (std::vector<double>{0.0, 0.0, -1.0}));
}

// A formula line over values whose negative levels are printed as "+ size":
// the level is added as its size when every value is below 0, and
// subtracted as it stands otherwise, so that the line reads as its values.
TEST(SubtractedLevelTerm, ReadsAsTheValuesUnderIt) {
  EXPECT_EQ(subtracted_level_term("Ｌ", {-18.178}), "＋ |Ｌ|");
  EXPECT_EQ(subtracted_level_term("Ｌ", {-18.178, -19.43}), "＋ |Ｌ|");
  EXPECT_EQ(subtracted_level_term("Ｌ", {0.0}), "－ Ｌ");
  EXPECT_EQ(subtracted_level_term("Ｌ", {1.5, 2.0}), "－ Ｌ");
}

TEST(ChapterNames, ByCase) {
  EXPECT_EQ(embedment_chapter_name(kOrdinaryCase), "RQDX1003.PDT");
  EXPECT_EQ(embedment_chapter_name(kSeismicCase), "RQDX2003.PDT");
  EXPECT_EQ(moment_chapter_name(kOrdinaryCase), "RQDX1004.PDT");
  EXPECT_EQ(moment_chapter_name(kSeismicCase), "RQDX2004.PDT");
  EXPECT_EQ(case_title(kSeismicCase, "根入れの計算"), "[地震時]根入れの計算");
  EXPECT_EQ(case_title(kOrdinaryCase, "根入れの計算"), "[常  時]根入れの計算");
}

}  // namespace
}  // namespace embrep
