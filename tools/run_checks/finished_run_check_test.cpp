// The checks of a finished run (quaywall-sweep --check) on stored runs of
// four designs: as stored, nothing is found; with any one printed value of
// the recomputed kinds changed by 2 %, the change is a finding. The third
// run's clay in the band below the sea bottom has negative strengths at
// both ends of the band, so its points act with no pressure. The fourth
// takes the seismic coefficient in the air on both sides of the residual
// water level, so the layer below it keeps the design coefficient (0.216)
// at its top, on the front wall's land side and on both sides of the
// anchorage, where the apparent ones are rounded to halves of the last
// digit. The fifth is an anchor pile by Chang's method, whose tie, wales,
// anchorage distance and pile values are recomputed as the plate's are.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"
#include "tools/design_runs/run_folder.h"
#include "tools/run_checks/finished_run.h"
#include "tools/run_checks/run_end.h"

namespace sweep {
namespace {

namespace fs = std::filesystem;

fs::path fixture(const char* name) { return test_support::source_folder() / "tests/fixtures" / name; }

RunFindings check_folder(const fs::path& folder) {
  const std::string log = platform::read_whole_file(folder / kRunLogFile).value_or("");
  return check_finished_run(folder, exit_code_of_log(log), log);
}

// Multiplies by `factor` the number that field `field` of a placement of
// `template_name` prints, keeping its width and decimals: the `nth`
// placement whose field 00 reads `first` (any placement when `first` is
// empty). Returns the line before and after.
std::pair<std::string, std::string> change_printed(const fs::path& file, const std::string& template_name,
                                                   const std::string& first, int nth, int field, double factor) {
  std::string text = platform::read_whole_file(file).value_or("");
  const std::string field_head = (field < 10 ? "0" : "") + std::to_string(field) + "  ";
  std::size_t at = 0;
  int seen = 0;
  while ((at = text.find("  " + template_name + ".PFM", at)) != std::string::npos) {
    const std::size_t block = text.find('\n', at) + 1;
    const std::size_t end = text.find("\n$", block);
    const std::string fields = text.substr(block, end - block);
    at = block;
    const std::size_t first_at = fields.find("00  ");
    const bool matches = first.empty() || (first_at == 0 && platform::trim_blanks(fields.substr(4, fields.find('\r') - 4)) == first);
    if (!matches || seen++ != nth) continue;
    const std::size_t line = fields.starts_with(field_head) ? 0 : fields.find("\n" + field_head) + 1;
    const std::size_t line_end = fields.find('\r', line);
    const std::string before = fields.substr(line, line_end - line);
    const std::size_t number = before.find_last_of(' ') + 1;
    const std::string value = before.substr(number);
    if (value.find_first_not_of("-.0123456789") != std::string::npos) return {};
    const std::size_t dot = value.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(value.size() - dot - 1);
    char changed[64];
    std::snprintf(changed, sizeof changed, "%.*f", decimals, std::stod(value) * factor);
    std::string after = before.substr(0, number) + changed;
    // Keep the width: the new number takes the blanks before it.
    const std::size_t grown = after.size() - before.size();
    if (after.size() > before.size() && after.compare(number - grown, grown, std::string(grown, ' ')) == 0) {
      after.erase(number - grown, grown);
    }
    text.replace(block + line, before.size(), after);
    test_support::write_file(file, text);
    return {before, after};
  }
  return {};
}

TEST(FinishedRunCheckTest, StoredRunsHaveNoFinding) {
  for (const char* name : {"finished_plate_run", "finished_band_run", "finished_clamped_band_run",
                           "finished_water_level_run", "finished_chang_run", "finished_tie_rod_run",
                           "finished_tie_rope_run", "finished_pile_group_run", "finished_rowe_run",
                           "finished_deflection_run", "finished_other_force_run", "finished_given_angles_run",
                           "finished_falling_bed_run", "finished_plate_clay_run", "finished_plate_consolidation_run",
                           "finished_phri_run", "finished_band_linear_run"}) {
    SCOPED_TRACE(name);
    const RunFindings findings = check_folder(fixture(name));
    for (const auto* group : {&findings.run_end, &findings.values, &findings.pressures, &findings.members,
                              &findings.verdicts, &findings.figures}) {
      for (const std::string& finding : *group) ADD_FAILURE() << platform::cp932_to_utf8(finding);
    }
    EXPECT_FALSE(findings.rows_checked.empty());
  }
}

TEST(FinishedRunCheckTest, AnyRecomputedValueChangedByTwoPercentIsAFinding) {
  struct Case {
    const char* what;
    const char* run;
    const char* file;
    const char* template_name;
    const char* first;  // the row's field 00
    int nth;
    int field;
  } cases[] = {
      {"the anchorage side's seismic collapse angle of clay", "finished_plate_run", "RQDX3050.PDT", "JS_ZITA2", "0.50",
       0, 6},
      {"the anchorage side's seismic passive angle of clay", "finished_plate_run", "RQDX3050.PDT", "JS_ZITA2", "0.50",
       1, 7},
      {"a seismic mean angle", "finished_plate_run", "RQDX3050.PDT", "JS_ZITA2", "3.00", 0, 8},
      {"the anchorage side's ordinary angle of clay", "finished_plate_run", "RQDX3040.PDT", "JO_ZITA2", "0.50", 0, 6},
      {"the front wall's ordinary angle of clay", "finished_plate_run", "RQDX1001.PDT", "JO_DTK2", "0.50", 0, 14},
      {"the plate's passive angle of clay", "finished_plate_run", "RQDX3030.PDT", "JU_DTP2", "0.50", 1, 8},
      {"the wall's apparent seismic coefficient", "finished_plate_run", "RQDX2001.PDT", "ARAYOKO2", "-1.00", 0, 8},
      {"the anchorage's apparent seismic coefficient", "finished_plate_run", "RQDX3050.PDT", "ARAYOKO2", "-1.00", 0, 9},
      {"a layer's seismic angle", "finished_plate_run", "RQDX3050.PDT", "ARAYOKO2", "-1.00", 0, 10},
      {"a force slice of the plate", "finished_plate_run", "RQDX3030.PDT", "HBNPH2", "1", 0, 4},
      {"the plate's Ea", "finished_plate_run", "RQDX3030.PDT", "HBNPH3", "", 0, 0},
      {"a band row's pressure", "finished_band_run", "RQDX2001.PDT", "JS_TOK5", "-6.00", 0, 6},
      {"a pressure taken from the band", "finished_band_run", "RQDX2001.PDT", "JS_DTK2", "-12.00", 0, 14},
      {"an apparent coefficient of the band's run", "finished_band_run", "RQDX2001.PDT", "ARAYOKO2", "-18.00", 0, 9},
      {"the design coefficient kept at the water level", "finished_water_level_run", "RQDX2001.PDT", "NIKEN2", "0.80",
       0, 10},
      {"the same on the anchorage's passive side", "finished_water_level_run", "RQDX3050.PDT", "NIKEN2", "0.80", 1, 10},
      {"an apparent coefficient in halves", "finished_water_level_run", "RQDX2001.PDT", "NIKEN2", "0.50", 0, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchFolder folder;
    fs::copy(fixture(c.run), folder.path(), fs::copy_options::recursive);
    const auto [before, after] = change_printed(folder.path() / c.file, c.template_name, c.first, c.nth, c.field, 1.02);
    ASSERT_NE(before, after) << "the value is not in the stored run or too small to change";
    EXPECT_FALSE(check_folder(folder.path()).pressures.empty()) << before << " -> " << after;
  }
}

// The anchorage's headline values: a printed value, or an input the chapter
// copies into its formula, changed by 2 % is a finding of their check.
TEST(FinishedRunCheckTest, AnyHeadlineValueOrItsInputChangedByTwoPercentIsAFinding) {
  struct Case {
    const char* what;
    const char* run;
    const char* file;
    const char* template_name;
    int field;
  } cases[] = {
      {"the tie force", "finished_plate_run", "RQDX3010.PDT", "TAIZAI2", 4},
      {"the reaction the tie force takes", "finished_plate_run", "RQDX3010.PDT", "TAIZAI2", 0},
      {"the tie's spacing", "finished_plate_run", "RQDX3010.PDT", "TAIZAI2", 2},
      {"the rod's corrosion loss", "finished_plate_run", "RQDX3010.PDT", "TAIRODFS", 5},
      {"the rod's required diameter", "finished_plate_run", "RQDX3010.PDT", "TAIROD4", 3},
      {"the allowable stress of the required diameter", "finished_plate_run", "RQDX3010.PDT", "TAIROD4", 1},
      {"the rod's corroded area", "finished_plate_run", "RQDX3010.PDT", "TAIROD5", 2},
      {"the rod's stress", "finished_plate_run", "RQDX3010.PDT", "TAIROD6", 4},
      {"the tension of the rod's stress", "finished_plate_run", "RQDX3010.PDT", "TAIROD6", 3},
      {"the wale's moment", "finished_plate_run", "RQDX3020.PDT", "HROKS2", 2},
      {"the wale's span", "finished_plate_run", "RQDX3020.PDT", "HROKS2", 1},
      {"the wale's stress", "finished_plate_run", "RQDX3020.PDT", "HROKS4", 5},
      {"the wale's corroded Z", "finished_plate_run", "RQDX3020.PDT", "HROKS4", 2},
      {"the moment of the wale's stress", "finished_plate_run", "RQDX3020.PDT", "HROKS4", 3},
      {"a layer's horizontal reach", "finished_plate_run", "RQDX3040.PDT", "TLEN2", 4},
      {"a layer's thickness", "finished_plate_run", "RQDX3040.PDT", "TLEN2", 1},
      {"a layer's mean angle", "finished_plate_run", "RQDX3050.PDT", "TLEN2", 2},
      {"a failure plane's reach", "finished_plate_run", "RQDX3040.PDT", "TLEN3", 0},
      {"the required distance", "finished_plate_run", "RQDX3050.PDT", "TIZICAL", 2},
      {"a case's required distance", "finished_plate_run", "RQDX3070.PDT", "TAI_LEN3", 0},
      {"the largest distance", "finished_plate_run", "RQDX3070.PDT", "TAI_LEN4", 3},
      {"Chang's beta", "finished_chang_run", "RQDX3030.PDT", "CYAN2", 2},
      {"the kh of beta", "finished_chang_run", "RQDX3030.PDT", "CYAN2", 0},
      {"the anchor pile's moment", "finished_chang_run", "RQDX3031.PDT", "CYANMO21", 3},
      {"the tie force of the moment", "finished_chang_run", "RQDX3032.PDT", "CYANMO21", 0},
      {"the anchor pile's stress", "finished_chang_run", "RQDX3031.PDT", "CYANMO51", 7},
      {"the anchor pile's Z", "finished_chang_run", "RQDX3031.PDT", "CYANMO51", 6},
      {"the head displacement", "finished_chang_run", "RQDX3031.PDT", "CYANY021", 4},
      {"the first zero point", "finished_chang_run", "RQDX3031.PDT", "CYANLM1", 2},
      {"the embedment", "finished_chang_run", "RQDX3032.PDT", "CYANLEN", 2},
      {"the beta of the embedment", "finished_chang_run", "RQDX3031.PDT", "CYANLEN", 0},
      {"the rod's chosen diameter", "finished_tie_rod_run", "RQDX3010.PDT", "TAIROD4A", 7},
      {"the diameter of the rod's area", "finished_tie_rod_run", "RQDX3010.PDT", "TAIROD5", 0},
      {"the rod's allowable stress", "finished_tie_rod_run", "RQDX3010.PDT", "TAIROD2", 1},
      {"the allowable of the rod's stress", "finished_tie_rod_run", "RQDX3010.PDT", "TAIROD6", 6},
      {"the rod's loss from the given allowance", "finished_tie_rod_run", "RQDX3010.PDT", "TAIRODFK", 5},
      {"the rope's allowable tension", "finished_tie_rope_run", "RQDX3010.PDT", "TAIZAI4", 5},
      {"the tension of the rope's check", "finished_tie_rope_run", "RQDX3010.PDT", "TAIZAI4", 7},
      {"the towing case's tension", "finished_tie_rope_run", "RQDX3010.PDT", "TAIZAI2A", 4},
      {"the towing force", "finished_tie_rope_run", "RQDX3010.PDT", "TAIZAI2A", 1},
      {"a corroded dimension of the wale", "finished_tie_rope_run", "RQDX3020.PDT", "HROKSFSZ", 0},
      {"the wale's corrosion loss", "finished_tie_rope_run", "RQDX3020.PDT", "HROKSFSK", 5},
      {"the divisor of the wale's moment", "finished_tie_rope_run", "RQDX3020.PDT", "HROKS2", 97},
      {"the wale's allowable stress", "finished_tie_rope_run", "RQDX3020.PDT", "HROKS4", 6},
      {"the wale's service life", "finished_tie_rope_run", "RQDX3020.PDT", "HROKSFSK", 4},
      {"the rod's given corrosion allowance", "finished_tie_rod_run", "RQDX3010.PDT", "TAIRODFK", 3},
      {"a layer's thickness in the soil table", "finished_plate_run", "RQDX3040.PDT", "JO_DTT2", 2},
      {"a layer's weight in the soil table", "finished_plate_run", "RQDX3040.PDT", "JO_DTT2", 7},
      {"the bottom of a failure plane's layer", "finished_plate_run", "RQDX3040.PDT", "TLEN2", 3},
      {"the overburden at a layer's bottom", "finished_plate_run", "RQDX3040.PDT", "JO_ZITA2", 3},
      {"the surcharge of the angle table", "finished_plate_run", "RQDX3040.PDT", "JO_ZITA2", 4},
      {"a collapse angle the design gives", "finished_given_angles_run", "RQDX3050.PDT", "NZETAS2", 3},
      {"the thickness of a layer of given angles", "finished_given_angles_run", "RQDX3050.PDT", "NZETAS2", 2},
      {"a sandy layer's skin friction", "finished_pile_group_run", "RQDX3031.PDT", "CW_SIJ05", 3},
      {"a cohesive layer's length", "finished_pile_group_run", "RQDX3031.PDT", "CW_SIJ05", 1},
      {"the sum of the cohesive layers' friction", "finished_pile_group_run", "RQDX3031.PDT", "CW_SIJ06", 1},
      {"the summary's tie force", "finished_plate_run", "RQDX0000.PDT", "TKEKKA11", 0},
      {"the summary's wale stress", "finished_plate_run", "RQDX0000.PDT", "HKEKKA11", 10},
      {"the summary's allowable wale stress", "finished_plate_run", "RQDX0000.PDT", "HKEKKA11", 1},
      {"the summary's plate safety factor", "finished_plate_run", "RQDX0000.PDT", "FKEKKA11", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchFolder folder;
    fs::copy(fixture(c.run), folder.path(), fs::copy_options::recursive);
    const auto [before, after] = change_printed(folder.path() / c.file, c.template_name, "", 0, c.field, 1.02);
    ASSERT_NE(before, after) << "the value is not in the stored run or too small to change";
    EXPECT_FALSE(check_folder(folder.path()).members.empty()) << before << " -> " << after;
  }
}

// The front wall's section in the decision chapter: a printed value, or an
// input its formula takes, changed by 2 % is a finding.
TEST(FinishedRunCheckTest, AnyValueOfTheWallSectionChangedByTwoPercentIsAFinding) {
  struct Case {
    const char* what;
    const char* run;
    const char* template_name;
    int field;
  } cases[] = {
      {"the service life of the corrosion", "finished_plate_run", "YAITA_ES", 0},
      {"the sea face's loss under cathodic protection", "finished_plate_run", "YAITA_ES", 5},
      {"the land face's loss", "finished_deflection_run", "YAITA_ES", 6},
      {"Z before corrosion in the formula", "finished_plate_run", "YAITA_ES", 12},
      {"the loss in the formula", "finished_deflection_run", "YAITA_ES", 14},
      {"the unrounded corroded Z", "finished_plate_run", "YAITA_ES", 15},
      {"the corroded Z", "finished_plate_run", "YAITA_ES", 9},
      {"a PC sheet pile's cracking moment", "finished_rowe_run", "Y_MMAX2", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchFolder folder;
    fs::copy(fixture(c.run), folder.path(), fs::copy_options::recursive);
    const auto [before, after] = change_printed(folder.path() / "RQDX3000.PDT", c.template_name, "", 0, c.field, 1.02);
    ASSERT_NE(before, after) << "the value is not in the stored run or too small to change";
    EXPECT_FALSE(check_folder(folder.path()).headline.empty()) << before << " -> " << after;
  }
}

// The shear tables of the bending-moment chapter: a level, a load, the sum,
// the reaction or the shear changed by 2 % is a finding.
TEST(FinishedRunCheckTest, AnyValueOfAShearTableChangedByTwoPercentIsAFinding) {
  struct Case {
    const char* what;
    const char* run;
    const char* template_name;
    int nth;
    int field;
  } cases[] = {
      {"the sum of the loads with an other force", "finished_other_force_run", "FRE_GS02", 3, 5},
      {"an other force", "finished_other_force_run", "FRE_GS02", 3, 4},
      {"the lower triangle's load", "finished_other_force_run", "FRE_GS02", 2, 3},
      {"the shear", "finished_other_force_run", "FRE_GS02", 4, 7},
      {"the tie reaction of a row", "finished_other_force_run", "FRE_GS02", 4, 6},
      {"a strip's top", "finished_plate_run", "FRE_S02", 3, 0},
      {"the shear table's end at the virtual sea bottom", "finished_other_force_run", "FRE_GS02", 6, 2},
      {"the zero-shear strip's bottom", "finished_other_force_run", "FRE_S0E1", 0, 1},
      {"the shear at the zero-shear strip's top", "finished_other_force_run", "FRE_S0E1", 0, 2},
      {"the virtual sea bottom taken at the design one", "finished_other_force_run", "KASOU3", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchFolder folder;
    fs::copy(fixture(c.run), folder.path(), fs::copy_options::recursive);
    const auto [before, after] = change_printed(folder.path() / "RQDX1004.PDT", c.template_name, "", c.nth, c.field, 1.02);
    ASSERT_NE(before, after) << "the value is not in the stored run or too small to change";
    EXPECT_FALSE(check_folder(folder.path()).headline.empty()) << before << " -> " << after;
  }
}

// The tie member is the one the shipped catalog and the input's selection
// give: with the catalog's row changed so that another would be chosen, the
// member printed is a finding.
TEST(FinishedRunCheckTest, ATieMemberTheCatalogDoesNotGiveIsAFinding) {
  struct Case {
    const char* what;
    const char* run;
    const char* catalog;
    const char* row;
    const char* changed;
  } cases[] = {
      {"the rod's diameter, no longer the first larger than required", "finished_tie_rod_run", "TIRDD.DAT",
       "TR-70        70", "TR-70        69"},
      {"the rope, whose allowable tension no longer exceeds the tension", "finished_tie_rope_run", "TIROP.DAT",
       "TW52       567.9   851.9", "TW52       567.9   261.9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchFolder folder;
    fs::copy(fixture(c.run), folder.path(), fs::copy_options::recursive);
    ASSERT_NO_FATAL_FAILURE(test_support::replace_in(folder.path() / c.catalog, c.row, c.changed));
    EXPECT_FALSE(check_folder(folder.path()).members.empty());
  }
}

// The summary's caption names the wale as its chapter does: a dimension of
// the name changed by one (75 made 76) is within the rounding of a whole
// number compared alone, but the name is no longer the chapter's.
TEST(FinishedRunCheckTest, AWaleNameInTheSummaryThatItsChapterDoesNotPrintIsAFinding) {
  test_support::ScratchFolder folder;
  fs::copy(fixture("finished_deflection_run"), folder.path(), fs::copy_options::recursive);
  const std::string times = "\x81\x7e";  // × in code page 932
  ASSERT_NO_FATAL_FAILURE(test_support::replace_in(folder.path() / "RQDX0000.PDT",
                                                   "2[150" + times + "75" + times + "6.5" + times + "10.0",
                                                   "2[150" + times + "76" + times + "6.5" + times + "10.0"));
  EXPECT_FALSE(check_folder(folder.path()).members.empty());
}

// The seismic coefficients of the pressure tables and what they give, each
// changed on a stored run: a layer's coefficient 0.24 made 0.30, its angle,
// the design coefficient a table heads with, the band's coefficient of a
// cohesive layer, and one falling linearly through the band, which a layer
// split at the sea bottom takes at each end's level; the passive angle of
// sand under a sea bottom falling away, whose seismic angle moves it 0.14
// degrees for each 0.05; and on the anchor plate's side the seismic
// strength a of clay, and the given angle a point takes by the
// consolidation formula alone.
TEST(FinishedRunCheckTest, ASeismicCoefficientOrWhatItGivesChangedIsAFinding) {
  struct Case {
    const char* what;
    const char* run;
    const char* file;
    const char* template_name;
    const char* first;  // the row's field 00
    int field;
    double factor;
  } cases[] = {
      {"a layer's coefficient 0.24 made 0.30", "finished_falling_bed_run", "RQDX2001.PDT", "JS_DTT2", "-5.00", 8, 1.25},
      {"a layer's seismic angle", "finished_water_level_run", "RQDX2001.PDT", "JS_DTT2", "0.80", 11, 1.02},
      {"the design coefficient of a table", "finished_water_level_run", "RQDX2001.PDT", "NIKEN1", "", 98, 1.25},
      {"the band's coefficient of clay", "finished_band_run", "RQDX2001.PDT", "HOKAN12", "", 5, 1.02},
      {"a coefficient falling through the band", "finished_band_linear_run", "RQDX2001.PDT", "JS_DTT2", "-7.50", 9,
       1.02},
      {"the passive angle of sand", "finished_falling_bed_run", "RQDX2001.PDT", "JU_DTP2", "-6.00", 8, 1.02},
      {"the plate side's seismic a of clay", "finished_plate_clay_run", "RQDX3030.PDT", "JS_DTK2", "-1.00", 11, 1.02},
      {"the given angle at a bottom", "finished_plate_consolidation_run", "RQDX3030.PDT", "JS_DTK2", "-1.00", 7, 1.02},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchFolder folder;
    fs::copy(fixture(c.run), folder.path(), fs::copy_options::recursive);
    const auto [before, after] = change_printed(folder.path() / c.file, c.template_name, c.first, 0, c.field, c.factor);
    ASSERT_NE(before, after) << "the value is not in the stored run or too small to change";
    EXPECT_FALSE(check_folder(folder.path()).pressures.empty()) << before << " -> " << after;
  }
}

// The anchor pile by the port-research-institute method (a stored run on
// S-type ground without projection): each value its lines print, or an
// input they copy into their formula, changed by 2 % is a finding.
TEST(FinishedRunCheckTest, APortResearchInstituteValueOrItsInputChangedByTwoPercentIsAFinding) {
  struct Case {
    const char* what;
    const char* file;
    const char* template_name;
    int field;
  } cases[] = {
      {"the pile's EI", "RQDX3030.PDT", "HKEJYO1", 1},
      {"the pile's I", "RQDX3030.PDT", "HKEJYO1", 0},
      {"the pile's Bk", "RQDX3030.PDT", "HKEJYO1", 5},
      {"the maximum moment", "RQDX3031.PDT", "HKKKNMO2", 4},
      {"the T of the maximum moment", "RQDX3031.PDT", "HKKKNMO2", 0},
      {"the EI of the maximum moment", "RQDX3031.PDT", "HKKKNMO2", 1},
      {"the first zero point", "RQDX3031.PDT", "HKKKNLNA", 5},
      {"the Bk of the first zero point", "RQDX3031.PDT", "HKKKNLNA", 2},
      {"the head displacement", "RQDX3031.PDT", "HKKKNY02", 5},
      {"the head displacement in cm", "RQDX3031.PDT", "HKKKNY02", 4},
      {"the constant of the displacement", "RQDX3031.PDT", "HKKKNY02", 99},
      {"the stress", "RQDX3031.PDT", "HKKKNMO4", 7},
      {"the moment of the stress", "RQDX3031.PDT", "HKKKNMO4", 4},
      {"the embedment", "RQDX3031.PDT", "KOKENLN", 1},
      {"the first zero point of the embedment", "RQDX3031.PDT", "KOKENLN", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchFolder folder;
    fs::copy(fixture("finished_phri_run"), folder.path(), fs::copy_options::recursive);
    const auto [before, after] = change_printed(folder.path() / c.file, c.template_name, "", 0, c.field, 1.02);
    ASSERT_NE(before, after) << "the value is not in the stored run or too small to change";
    EXPECT_FALSE(check_folder(folder.path()).members.empty()) << before << " -> " << after;
  }
}

}  // namespace
}  // namespace sweep
