// The recomputation of the embedment, moment, Rowe and stress chapters on
// stored finished runs: as stored nothing is found; a printed number of any
// recomputed kind changed by 2 % is a finding. The deflection curve's run
// gives its embedment (12 m below the sea bottom); Rowe's run decides a PC
// sheet pile whose ordinary Rowe check fails.

#include "tools/run_checks/headline_values.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"
#include "tools/run_checks/chapter_fields.h"
#include "tools/run_checks/max_moment_check.h"

namespace sweep {
namespace {

namespace fs = std::filesystem;

fs::path stored_folder(const char* name) { return test_support::source_folder() / "tests/fixtures" / name; }

// Multiplies by `factor` the number field `field` of the `nth` placement of
// `name` prints, with its decimals; the text before and after.
std::pair<std::string, std::string> scale_field(const fs::path& file, const std::string& name, int nth, int field,
                                                double factor) {
  std::string text = platform::read_whole_file(file).value_or("");
  std::size_t at = 0;
  for (int seen = 0;; ++seen) {
    at = text.find("  " + name + ".PFM", at);
    if (at == std::string::npos) return {};
    at = text.find('\n', at) + 1;
    if (seen == nth) break;
  }
  char head[8];
  std::snprintf(head, sizeof head, "%02d  ", field);
  for (std::size_t line = at; line < text.size() && text[line] != '$'; line = text.find('\n', line) + 1) {
    if (text.compare(line, 4, head) != 0) continue;
    const std::size_t end = text.find_first_of("\r\n", line);
    const std::string before = text.substr(line, end - line);
    const std::size_t number = before.find_first_not_of(' ', 4);
    const std::string value = before.substr(number);
    const std::size_t dot = value.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(value.size() - dot - 1);
    char changed[64];
    std::snprintf(changed, sizeof changed, "%.*f", decimals, std::stod(value) * factor);
    const std::string after = before.substr(0, number) + changed;
    text.replace(line, before.size(), after);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    return {before, after};
  }
  return {};
}

constexpr const char* kRuns[] = {"finished_plate_run",       "finished_band_run",       "finished_clamped_band_run",
                                 "finished_water_level_run", "finished_deflection_run", "finished_rowe_run"};

TEST(HeadlineValuesTest, StoredRunsHaveNoFinding) {
  for (const char* name : kRuns) {
    SCOPED_TRACE(name);
    std::map<std::string, int> counts;
    for (const std::string& finding : check_headline_values(stored_folder(name), &counts)) {
      ADD_FAILURE() << platform::cp932_to_utf8(finding);
    }
  }
}

TEST(HeadlineValuesTest, EveryRecomputedKindIsCountedOnTheStoredPlateRun) {
  std::map<std::string, int> counts;
  check_headline_values(stored_folder("finished_plate_run"), &counts);
  for (const char* check : {"フリーアースサポート法のつりあい", "フリーアースサポート法の最大曲げモーメント",
                            "矢板の根入れ長", "決定根入れ長の安全率", "前面矢板の応力度"}) {
    EXPECT_GT(counts[check], 0) << platform::cp932_to_utf8(check);
  }
}

TEST(HeadlineValuesTest, AnyRecomputedValueChangedByTwoPercentIsAFinding) {
  struct Case {
    const char* what;
    const char* run;
    const char* file;
    const char* name;
    int nth;
    int field;
  } cases[] = {
      {"a triangle's force about the tie", "finished_plate_run", "RQDX2003.PDT", "FRE_TMO2", 0, 5},
      {"a triangle's arm", "finished_plate_run", "RQDX2003.PDT", "FRE_TMO2", 1, 15},
      {"a running total of F times the active moments", "finished_plate_run", "RQDX2003.PDT", "FRE_TMO2", 2, 17},
      {"the passive moment at the balance strip's bottom", "finished_plate_run", "RQDX2003.PDT", "FRE_NE3", 0, 10},
      {"a term of the active polynomial", "finished_plate_run", "RQDX2003.PDT", "FRE_NE4", 0, 12},
      {"the passive strip's bottom intensity", "finished_plate_run", "RQDX2003.PDT", "FRE_NE4", 1, 6},
      {"a coefficient of the balance", "finished_plate_run", "RQDX2003.PDT", "FRE_NE5", 0, 11},
      {"the balance depth x", "finished_plate_run", "RQDX2003.PDT", "FRE_NE5", 0, 13},
      {"the balance level", "finished_plate_run", "RQDX2003.PDT", "FRE_NE5", 0, 16},
      {"the ordinary balance depth x", "finished_plate_run", "RQDX1003.PDT", "FRE_NE5", 0, 13},
      {"a load's moment about the zero-shear point", "finished_plate_run", "RQDX2004.PDT", "FRE_NMO2", 20, 6},
      {"the sum of the loads' moments", "finished_plate_run", "RQDX2004.PDT", "FRE_NMO3", 1, 1},
      {"the reaction at the virtual sea bottom", "finished_plate_run", "RQDX2004.PDT", "FRE_SHNR", 0, 4},
      {"the zero-shear offset", "finished_plate_run", "RQDX2004.PDT", "FRE_S0E1", 0, 11},
      {"the tie reaction of the maximum", "finished_plate_run", "RQDX2004.PDT", "FRE_NMO4", 0, 3},
      {"the maximum moment", "finished_plate_run", "RQDX2004.PDT", "FRE_NMO4", 0, 5},
      {"the ordinary maximum moment", "finished_plate_run", "RQDX1004.PDT", "FRE_NMO4", 0, 5},
      {"a case's required depth", "finished_plate_run", "RQDX3000.PDT", "YIT_NEF1", 0, 2},
      {"the length from the pile top", "finished_plate_run", "RQDX3000.PDT", "YIT_NEI3", 0, 3},
      {"the governing depth", "finished_plate_run", "RQDX3000.PDT", "YIT_NEI3", 0, 2},
      {"the tip", "finished_plate_run", "RQDX3000.PDT", "YIT_NEI4", 0, 2},
      {"the active moment at the tip", "finished_plate_run", "RQDX3000.PDT", "Y_FRE_F2", 1, 1},
      {"the safety factor at the tip", "finished_plate_run", "RQDX3000.PDT", "Y_FRE_F3", 0, 3},
      {"the ordinary moment of the stress check", "finished_plate_run", "RQDX3000.PDT", "Y_ORYK2", 0, 0},
      {"the seismic stress", "finished_plate_run", "RQDX3000.PDT", "Y_ORYK3", 0, 2},
      {"the summary's stress", "finished_plate_run", "RQDX0000.PDT", "YKEKKA11", 0, 10},
      {"the summary's balance level", "finished_plate_run", "RQDX0000.PDT", "YKEKKA11", 0, 2},
      {"the summary's tip", "finished_plate_run", "RQDX0000.PDT", "YKEKKA11", 0, 60},
      {"the summary's safety factor", "finished_plate_run", "RQDX0000.PDT", "YKEKKAFS", 0, 15},
      {"the deflection curve's maximum moment", "finished_deflection_run", "RQDX1004.PDT", "TYM_MO4", 0, 0},
      {"the seismic one", "finished_deflection_run", "RQDX2004.PDT", "TYM_MO4", 0, 0},
      {"the zero-angle level", "finished_deflection_run", "RQDX1003.PDT", "TYM_NEI5", 0, 1},
      {"the deflection curve's required depth", "finished_deflection_run", "RQDX1003.PDT", "TYM_NEI5", 0, 2},
      {"a case's depth in the decision", "finished_deflection_run", "RQDX3000.PDT", "YIT_NET1", 0, 6},
      {"the length of a given embedment", "finished_deflection_run", "RQDX3000.PDT", "YIT_NEI5", 0, 3},
      {"the rounded length", "finished_deflection_run", "RQDX3000.PDT", "YIT_NEI3", 0, 4},
      {"Rowe's rho", "finished_rowe_run", "RQDX3000.PDT", "ROW_NE3", 0, 5},
      {"Rowe's omega", "finished_rowe_run", "RQDX3000.PDT", "ROW_NE3", 1, 6},
      {"the actual D/H", "finished_rowe_run", "RQDX3000.PDT", "ROW_NE3", 0, 7},
      {"Rowe's required D/H", "finished_rowe_run", "RQDX3000.PDT", "ROW_NE3", 0, 8},
      {"the seismic required D/H", "finished_rowe_run", "RQDX3000.PDT", "ROW_NE3", 1, 8},
      {"Rowe's depth", "finished_rowe_run", "RQDX3000.PDT", "ROW_NE2", 0, 2},
      {"the moment reduction factor", "finished_rowe_run", "RQDX3000.PDT", "ROW_MF2", 0, 8},
      {"the reduced moment", "finished_rowe_run", "RQDX3000.PDT", "ROW_MF2", 1, 9},
      {"the moment Rowe reduces", "finished_rowe_run", "RQDX3000.PDT", "ROW_MF2", 0, 1},
      {"the tie-force reduction factor", "finished_rowe_run", "RQDX3000.PDT", "ROW_TF2", 1, 8},
      {"the reduced tie force", "finished_rowe_run", "RQDX3000.PDT", "ROW_TF2", 0, 9},
      {"the PC pile's moment", "finished_rowe_run", "RQDX3000.PDT", "Y_MMAX2", 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchFolder folder;
    fs::copy(stored_folder(c.run), folder.path(), fs::copy_options::recursive);
    const auto [before, after] = scale_field(folder.path() / c.file, c.name, c.nth, c.field, 1.02);
    ASSERT_NE(before, after) << "the value is not in the stored run or too small to change";
    EXPECT_FALSE(check_headline_values(folder.path()).empty()) << before << " -> " << after;
  }
}

// The bending-moment table of a deflection-curve case whose tie (+0.5 m,
// reaction 131.384 kN/m) has another load's force of 20 kN/m half a metre
// below it (0.0 m): the tie's row prints the shear above the tie, the
// force's row the shear below the force, as the moment at 0.0 m follows
// from the shear below the tie and above the force. A moment that took the
// printed shears on the wrong sides of both forces is a finding.
TEST(HeadlineValuesTest, TheDeflectionDiagramTakesEachRowsShearOnItsOwnSideOfAForce) {
  const double rows[][3] = {
      {3.0, 0.0, 0.0},          {2.5, -0.473, -2.111},    {2.0, -2.329, -5.531},    {1.5, -6.222, -10.261},
      {1.0, -12.809, -16.302},  {0.5, -22.743, -23.652},  {0.0, 28.933, 78.344},    {-0.5, 64.972, 65.181},
      {-1.0, 93.696, 49.507},   {-1.5, 114.270, 32.581},  {-2.0, 126.069, 14.406},  {-2.5, 128.468, -5.019},
      {-3.0, 120.843, -25.694}, {-3.5, 104.587, -39.415}, {-4.0, 81.340, -53.665},  {-4.5, 52.682, -60.965},
      {-5.0, 20.375, -68.265},  {-5.5, -15.583, -75.565}, {-6.0, -55.190, -82.865}, {-6.5, -86.073, -40.165},
      {-7.0, -94.855, 5.535},   {-7.5, -80.038, 54.235},  {-8.0, -40.120, 105.935}, {-8.325, 0.0, 141.151}};
  const auto chapter_with = [&](double moment_at_force) {
    std::vector<std::string> lines;
    char field[64];
    for (const auto& row : rows) {
      lines.push_back("$0  TYM_MO2.PFM");
      std::snprintf(field, sizeof field, "00  %8.3f", row[0]);
      lines.push_back(field);
      std::snprintf(field, sizeof field, "01  %14.3f", row[0] == 0.0 ? moment_at_force : row[1]);
      lines.push_back(field);
      std::snprintf(field, sizeof field, "02  %10.3f", row[2]);
      lines.push_back(field);
    }
    for (const char* line : {"$0  TYM_MO4.PFM", "00     128.784", "01      -2.374", "02      -5.290"}) {
      lines.push_back(line);
    }
    return placed_templates(lines);
  };
  const TieSupport tie{0.5, 131.384};
  const auto findings = [&](double moment_at_force) {
    std::vector<std::string> found;
    std::map<std::string, int> counts;
    Recomputation check("RQDX1004.PDT", found, counts);
    check_deflection_moments(chapter_with(moment_at_force), tie, check);
    return found;
  };
  EXPECT_EQ(findings(28.933), std::vector<std::string>{});
  const std::vector<std::string> wrong = findings(-9.070);
  ASSERT_FALSE(wrong.empty());
  EXPECT_NE(wrong.front().find(" 0.000 の曲げモーメント"), std::string::npos) << wrong.front();
}

}  // namespace
}  // namespace sweep
