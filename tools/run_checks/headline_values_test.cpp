// The recomputation of the embedment, moment, Rowe and stress chapters on
// stored finished runs: as stored nothing is found; a printed number of any
// recomputed kind changed by 2 % is a finding. The deflection curve's run
// gives its embedment (12 m below the sea bottom); Rowe's run decides a PC
// sheet pile whose ordinary Rowe check fails.

#include "tools/run_checks/headline_values.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/chapter_fields.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"
#include "tools/run_checks/chapter_fields.h"
#include "tools/run_checks/max_moment_check.h"

namespace sweep {
namespace {

namespace fs = std::filesystem;

// Gives the path inside the source tree itself, not a copy. The tests that change a value copy the
// folder into a scratch folder first, so the stored runs stay as they are for the other tests.
fs::path stored_folder(const char* name) { return test_support::source_folder() / "tests/fixtures" / name; }

// Folder names under tests/fixtures. A stored run added there is checked as a whole only once it
// is listed here; the plate, deflection and Rowe runs also serve the changed-value cases below.
constexpr const char* kRuns[] = {"finished_plate_run",       "finished_band_run",       "finished_clamped_band_run",
                                 "finished_water_level_run", "finished_deflection_run", "finished_rowe_run"};

TEST(HeadlineValuesTest, StoredRunsHaveNoFinding) {
  for (const char* name : kRuns) {
    SCOPED_TRACE(name);
    // Fresh for each run, so one run's counts do not add to another's. An empty list of findings
    // does not by itself show that something was recomputed; the next test asks that of the plate
    // run.
    std::map<std::string, int> counts;
    for (const std::string& finding : check_headline_values(stored_folder(name), &counts)) {
      // Fails without leaving the loop, so one pass lists every finding of every run. Findings
      // come in code page 932 and are turned into UTF-8 for the test's output.
      ADD_FAILURE() << platform::cp932_to_utf8(finding);
    }
  }
}

TEST(HeadlineValuesTest, EveryRecomputedKindIsCountedOnTheStoredPlateRun) {
  std::map<std::string, int> counts;
  // The findings are dropped here, as the test above already asks for none on this run; only the
  // counts matter.
  check_headline_values(stored_folder("finished_plate_run"), &counts);
  // The keys must match, byte for byte, the names the checks count under, so renaming a check
  // means changing this list too.
  for (const char* check : {"フリーアースサポート法のつりあい", "フリーアースサポート法の最大曲げモーメント",
                            "矢板の根入れ長", "決定根入れ長の安全率", "前面矢板の応力度"}) {
    // Indexing the map with a missing key inserts 0, so a check that never ran fails this
    // expectation instead of throwing.
    EXPECT_GT(counts[check], 0) << platform::cp932_to_utf8(check);
  }
}

TEST(HeadlineValuesTest, AnyRecomputedValueChangedByTwoPercentIsAFinding) {
  // One printed number to change: `nth` picks among the items of template `name` in `file`,
  // counted from 0, and `field` is the number of the field within that item. For example FRE_TMO2,
  // 1, 15 is field 15 of the second FRE_TMO2 item.
  struct Case {
    // Only a label for the trace; it tells which row of the table failed, since all cases share
    // one loop.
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
      {"a trial's level", "finished_deflection_run", "RQDX1003.PDT", "TYM_NEI2", 2, 0},
      {"a trial's EI times the angle", "finished_deflection_run", "RQDX1003.PDT", "TYM_NEI2", 1, 1},
      {"a trial's tie reaction", "finished_deflection_run", "RQDX1003.PDT", "TYM_NEI2", 2, 2},
      {"a trial's bottom reaction", "finished_deflection_run", "RQDX1003.PDT", "TYM_NEI2", 0, 3},
      {"the lower trial around the zero", "finished_deflection_run", "RQDX1003.PDT", "TYM_NEI3", 0, 98},
      {"the bottom reaction at the zero", "finished_deflection_run", "RQDX1003.PDT", "TYM_NEI4", 0, 3},
      {"the tie reaction at the zero", "finished_deflection_run", "RQDX1003.PDT", "TYM_NEI6", 0, 0},
      {"the sea bottom of the trials", "finished_deflection_run", "RQDX1003.PDT", "TYM_NEIT", 0, 98},
      {"a level of the moment diagram", "finished_deflection_run", "RQDX2004.PDT", "TYM_MO2", 13, 0},
      {"a moment of the diagram", "finished_deflection_run", "RQDX2004.PDT", "TYM_MO2", 3, 1},
      {"a shear of the diagram", "finished_deflection_run", "RQDX2004.PDT", "TYM_MO2", 6, 2},
      {"the zero of the moment below the maximum", "finished_deflection_run", "RQDX2004.PDT", "TYM_MO4", 0, 2},
      {"a candidate's upper row", "finished_deflection_run", "RQDX2004.PDT", "TYM_MO6", 1, 1},
      {"an acting force strip's top", "finished_plate_run", "RQDX1004.PDT", "D_TUKI2", 0, 0},
      {"the acting forces' last bottom", "finished_plate_run", "RQDX1004.PDT", "D_TUKI2", 8, 1},
      {"a triangle's number", "finished_plate_run", "RQDX2003.PDT", "FRE_TMO2", 13, 9},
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
    // A new folder for each case, so exactly one number differs from the stored run and earlier
    // changes cannot cause the finding.
    test_support::ScratchFolder folder;
    fs::copy(stored_folder(c.run), folder.path(), fs::copy_options::recursive);
    // The file is rewritten in the scratch copy. The two results are the value before and after
    // the change, which the next line compares.
    const auto [before, after] = test_support::scale_field(folder.path() / c.file, c.name, c.nth, c.field, 1.02);
    // Guards against a case that tests nothing: a small value with few printed digits can round
    // back to itself after 2 %. Being an ASSERT, it ends the whole test, so the cases after it are
    // not run.
    ASSERT_NE(before, after) << "the value is not in the stored run or too small to change";
    // Any finding satisfies this, whichever value it names. That is enough because the unchanged
    // runs give none, as the first test shows, so the finding must stem from the change.
    EXPECT_FALSE(check_headline_values(folder.path()).empty()) << before << " -> " << after;
  }
}

// The passive moment at the decided tip made 3 % larger wherever the decision
// chapter prints it, with the safety factor that follows from it (1.27 to
// 1.31): the ratio still holds, the load summary's strips do not give it.
TEST(HeadlineValuesTest, TheMomentsAtTheTipAreThoseOfTheLoadSummary) {
  // One copy takes all four changes, unlike the cases above: the numbers have to agree with one
  // another, or the ratio itself would be reported.
  test_support::ScratchFolder folder;
  fs::copy(stored_folder("finished_plate_run"), folder.path(), fs::copy_options::recursive);
  // The first two entries are the passive moment in its two places, the last two the safety
  // factor. All are scaled by the same 1.03 while the active moment stays, so the quotient still
  // fits: 1.27 × 1.03 = 1.308, printed as 1.31.
  for (const auto& [file, name, field] :
       {std::tuple{"RQDX3000.PDT", "Y_FRE_F2", 2}, std::tuple{"RQDX3000.PDT", "Y_FRE_F3", 2},
        std::tuple{"RQDX3000.PDT", "Y_FRE_F3", 3}, std::tuple{"RQDX0000.PDT", "YKEKKAFS", 15}}) {
    // Made a std::string because comparing two const char* would compare addresses, not text. The
    // decision chapter has one row per case, the seismic one second, hence index 1 there and 0 for
    // the summary.
    const bool seismic_row = std::string(name) != "YKEKKAFS";  // the summary prints both cases in one row
    const auto [before, after] =
        test_support::scale_field(folder.path() / file, name, seismic_row ? 1 : 0, field, 1.03);
    ASSERT_NE(before, after);
  }
  // Joined into one text because both a finding that must be there and one that must not be are
  // looked for among all of them.
  std::string found;
  for (const std::string& finding : check_headline_values(folder.path())) found += finding + "\n";
  EXPECT_NE(found.find("受働側モーメント (荷重のまとめから)"), std::string::npos) << platform::cp932_to_utf8(found);
  // The ratio must stay quiet, which shows that the finding above comes from the load summary and
  // not from a broken quotient. The colon keeps the search to the value's label, so the word
  // elsewhere in a finding does not count.
  EXPECT_EQ(found.find("安全率:"), std::string::npos) << platform::cp932_to_utf8(found);
}

// The bending-moment tables of two deflection-curve cases with another
// load's force half a metre below the tie: the tie's row prints the shear
// above the tie, the force's row the shear below the force, and the moment
// at the force follows from the shear below the tie and above the force. A
// moment that took the printed shears as they stand is a finding.
struct DeflectionDiagram {
  const char* name;
  // From the wall's top downwards, 0.5 m apart except for the last step, which ends where the
  // moment is zero again. In both diagrams the tie is at 0.5 and the other force at 0.0, and a row
  // at exactly 0.0 is needed for the replacement in diagram_chapter.
  std::vector<std::array<double, 3>> rows;  // level, moment, shear
  std::array<double, 2> maximum;            // the moment and its level
  // The tie's level and reaction first, then the list of the other loads, here a single one.
  DiagramForces forces;
  // Two candidates for the moment printed at level 0.0: the one that must pass and the one that
  // must be found. The first repeats the value already in `rows`.
  double moment_at_force, moment_from_printed_shears;
};

// Writes the diagram as the text lines of a chapter, a "$0" line naming the template and then one
// line per field, and has placed_templates read them, so the check gets its input in parsed form
// without a file.
std::vector<PlacedTemplate> diagram_chapter(const DeflectionDiagram& d, double moment_at_force) {
  std::vector<std::string> lines;
  char field[64];
  // Each format must take an int and then a double. The longest line is 18 characters, well within
  // the buffer, and push_back copies it, so the buffer can be used again for the next field.
  const auto add = [&](const char* format, int number, double value) {
    std::snprintf(field, sizeof field, format, number, value);
    lines.push_back(field);
  };
  for (const auto& [level, moment, shear] : d.rows) {
    lines.push_back("$0  TYM_MO2.PFM");
    add("%02d  %8.3f", 0, level);
    // Only the row at level 0.0 takes the moment passed in. The exact comparison works because
    // that level is written as the literal 0.0, not computed; all other rows keep their own
    // moments.
    add("%02d  %14.3f", 1, level == 0.0 ? moment_at_force : moment);
    add("%02d  %10.3f", 2, shear);
  }
  // The maximum follows the rows, with its moment in field 0 and its level in field 1.
  lines.push_back("$0  TYM_MO4.PFM");
  add("%02d  %10.3f", 0, d.maximum[0]);
  add("%02d  %10.3f", 1, d.maximum[1]);
  return placed_templates(lines);
}

// Runs the moment check alone on the built chapter, not the whole of check_headline_values. The
// findings are gathered in `found` through the Recomputation; the counts are needed only to
// construct it.
std::vector<std::string> deflection_findings(const DeflectionDiagram& d, double moment_at_force) {
  std::vector<std::string> found;
  std::map<std::string, int> counts;
  Recomputation check("RQDX1004.PDT", found, counts);
  check_deflection_moments(diagram_chapter(d, moment_at_force), d.forces, check);
  return found;
}

TEST(HeadlineValuesTest, TheDeflectionDiagramTakesEachRowsShearOnItsOwnSideOfAForce) {
  // In the first diagram the shear below the tie is -23.652 + 131.384 = 107.732 and above the
  // force 78.344 + 20 = 98.344, so the moment is about -22.743 + 0.5 × (107.732 + 98.344) / 2 =
  // 28.78, near the row's 28.933. The printed shears give -22.743 + 0.5 × (-23.652 + 78.344) / 2 =
  // -9.070. In the second, the wrong value counts the tie but not the load of 5: 0.5 × (139.203 +
  // 120.970) / 2 = 65.043 against 66.323, a much smaller gap.
  const DeflectionDiagram diagrams[] = {
      {"the wall above the tie, 20 kN/m",
       {{3.0, 0.0, 0.0},          {2.5, -0.473, -2.111},    {2.0, -2.329, -5.531},    {1.5, -6.222, -10.261},
        {1.0, -12.809, -16.302},  {0.5, -22.743, -23.652},  {0.0, 28.933, 78.344},    {-0.5, 64.972, 65.181},
        {-1.0, 93.696, 49.507},   {-1.5, 114.270, 32.581},  {-2.0, 126.069, 14.406},  {-2.5, 128.468, -5.019},
        {-3.0, 120.843, -25.694}, {-3.5, 104.587, -39.415}, {-4.0, 81.340, -53.665},  {-4.5, 52.682, -60.965},
        {-5.0, 20.375, -68.265},  {-5.5, -15.583, -75.565}, {-6.0, -55.190, -82.865}, {-6.5, -86.073, -40.165},
        {-7.0, -94.855, 5.535},   {-7.5, -80.038, 54.235},  {-8.0, -40.120, 105.935}, {-8.325, 0.0, 141.151}},
       {128.784, -2.374},
       {WallForce{0.5, 131.384}, {WallForce{0.0, 20.0}}},
       28.933,
       -9.070},
      {"the wall's top at the tie, 5 kN/m",
       {{0.5, 0.0, 0.0},          {0.0, 66.323, 120.970},   {-0.5, 123.352, 107.030}, {-1.0, 173.235, 92.384},
        {-1.5, 215.618, 77.031},  {-2.0, 250.148, 60.972},  {-2.5, 276.472, 44.206},  {-3.0, 294.236, 26.734},
        {-3.5, 303.775, 11.329},  {-4.0, 305.476, -4.614},  {-4.5, 299.071, -21.096}, {-5.0, 284.290, -38.115},
        {-5.5, 260.866, -55.674}, {-6.0, 228.527, -73.770}, {-6.5, 187.006, -92.405}, {-7.0, 136.032, -111.579},
        {-7.5, 75.337, -131.291}, {-8.0, 5.839, -144.418},  {-8.5, -66.796, -143.838}, {-9.0, -135.715, -129.551},
        {-9.5, -194.063, -101.557}, {-10.0, -234.987, -59.855}, {-10.5, -251.633, -4.447}, {-11.0, -237.149, 64.669},
        {-11.5, -184.680, 147.492}, {-12.0, -87.372, 244.023}, {-12.314, 0.0, 311.670}},
       {305.805, -3.857},
       {WallForce{0.5, 139.203}, {WallForce{0.0, 5.0}}},
       66.323,
       65.043},
  };
  for (const DeflectionDiagram& d : diagrams) {
    SCOPED_TRACE(d.name);
    // Comparing with an empty list, rather than asking for emptiness, makes a failure print the
    // findings.
    EXPECT_EQ(deflection_findings(d, d.moment_at_force), std::vector<std::string>{});
    const std::vector<std::string> wrong = deflection_findings(d, d.moment_from_printed_shears);
    // Must stop here when the list is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(wrong.empty());
    // The first finding has to name the changed row. The leading space matters: without it the row
    // at -10.000 of the second diagram would match as well.
    EXPECT_NE(wrong.front().find(" 0.000 の曲げモーメント"), std::string::npos) << wrong.front();
  }
}

}  // namespace
}  // namespace sweep
