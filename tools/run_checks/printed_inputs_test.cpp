// The inputs the decision, distance and summary chapters print, held to the
// input files, the shipped catalogs and the chapters they come from, on
// stored finished runs: as stored nothing is found; any one of them changed
// by 2 % is a finding. The pipe wall's run is the Chang sample (steel-pipe
// sheet piles under cathodic protection, an anchor pile, a level tie); the
// group's run the coupled piles' sample; Rowe's run decides a catalog sheet
// pile whose ordinary length check fails.

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "formats/sheet_pile_catalog.h"
#include "platform/text.h"
#include "tests/support/files.h"
#include "tests/support/chapter_fields.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"
#include "tools/run_checks/distance_levels.h"
#include "tools/run_checks/headline_values.h"
#include "tools/run_checks/summary_anchorage_rows.h"
#include "tools/run_checks/wall_section_inputs.h"

namespace sweep {
namespace {

namespace fs = std::filesystem;

// A stored run in a scratch folder with the shipped sheet-pile catalogs
// beside it.
void copy_run(const char* name, const fs::path& to) {
  // The run's contents land directly in `to`, not in a subfolder of the run's name, which is why
  // the tests can open a file as folder / name. Nothing is overwritten: a file already there makes
  // the copy throw, so each call needs a fresh folder.
  fs::copy(test_support::source_folder() / "tests/fixtures" / name, to, fs::copy_options::recursive);
  // Each listed catalog must exist under data; a missing one throws and fails the test before a
  // check has run.
  for (const char* catalog : formats::kSteelSheetPileCatalogs)
    fs::copy(test_support::source_folder() / "data" / catalog, to / catalog);
  for (const char* catalog : formats::kPcSheetPileCatalogs)
    fs::copy(test_support::source_folder() / "data" / catalog, to / catalog);
}

// Joins the findings of four checks over one folder in call order, so an empty result means that
// none of them objected. The stored and the changed runs both pass through here, so a check added
// here must stay silent on the former and can answer for the latter.
std::vector<std::string> findings_of(const fs::path& folder) {
  // Starts empty for each folder and is handed to all four checks; the tests judge the findings
  // alone and drop the counts.
  std::map<std::string, int> counts;
  std::vector<std::string> findings = check_headline_values(folder, &counts);
  // The returned list lives until the loop ends and belongs to nobody else, so its strings can be
  // moved out instead of copied.
  for (std::string& finding : check_wall_section_inputs(folder, counts)) findings.push_back(std::move(finding));
  // Both functions must have the same type for `auto*` to be deduced; a check with other
  // parameters cannot join this list.
  for (auto* check : {check_distance_levels, check_summary_anchorage_rows}) {
    for (std::string& finding : check(folder, counts)) findings.push_back(std::move(finding));
  }
  return findings;
}

// The table of changed inputs draws on the first three runs; the deflection run is held only to
// giving no finding.
constexpr const char* kRuns[] = {"finished_pipe_wall_run", "finished_group_tip_run", "finished_rowe_run",
                                 "finished_deflection_run"};

// This is also the baseline of the other tests: they take any finding as the answer to their
// change, which proves something only while the unchanged runs give none.
TEST(PrintedInputsTest, StoredRunsHaveNoFinding) {
  for (const char* run : kRuns) {
    SCOPED_TRACE(run);
    // Made inside the loop so that each run has its own folder; in a shared one the second copy
    // would meet the first run's catalogs and throw.
    test_support::ScratchFolder folder;
    copy_run(run, folder.path());
    // ADD_FAILURE does not end the test, so all findings of all runs are listed in one go. They
    // are code page 932 text and are converted for the test's UTF-8 output.
    for (const std::string& finding : findings_of(folder.path())) ADD_FAILURE() << platform::cp932_to_utf8(finding);
  }
}

TEST(PrintedInputsTest, AnyPrintedInputChangedByTwoPercentIsAFinding) {
  // The rows are filled by position, and `nth` and `field` are both int, so swapping them still
  // compiles. In the layer's unit weight, 1, 6 means `nth` 1 and field 6. `what` only labels a
  // failure.
  struct Case {
    const char* what;
    const char* run;
    const char* file;
    const char* template_name;
    int nth;
    int field;
  } cases[] = {
      {"a catalog sheet pile's I", "finished_rowe_run", "RQDX3000.PDT", "YAITA", 0, 1},
      {"a catalog sheet pile's Z", "finished_rowe_run", "RQDX3000.PDT", "YAITA", 0, 2},
      {"the wall's E", "finished_pipe_wall_run", "RQDX3000.PDT", "YAITA", 0, 4},
      {"one pipe's I", "finished_pipe_wall_run", "RQDX3000.PDT", "YAITA", 0, 1},
      {"one pipe's Z", "finished_pipe_wall_run", "RQDX3000.PDT", "YAITA", 0, 2},
      {"the pipes' pitch", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_FM", 0, 7},
      {"the pipe wall's I", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_FM", 0, 8},
      {"the pipe wall's Z", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_FM", 0, 9},
      {"the service life", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 0},
      {"a corrosion rate", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 1},
      {"a swapped corrosion rate", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 3},
      {"the protection's efficiency", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 95},
      {"the protected face's loss", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 5},
      {"the other face's loss", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 6},
      {"the pipe's diameter", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 20},
      {"the pipe's thickness", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 21},
      {"the corroded outer diameter", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 22},
      {"the inner diameter", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 24},
      {"the ring's area", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 25},
      {"the centroid's shift", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 26},
      {"the extreme fibre", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 27},
      {"the corroded I", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 8},
      {"the corroded Z", "finished_pipe_wall_run", "RQDX3000.PDT", "KOKAN_ES", 0, 9},
      {"a case's depth in the comparison", "finished_pipe_wall_run", "RQDX3000.PDT", "YIT_NEI2", 0, 0},
      {"a Rowe head's curve constant", "finished_rowe_run", "RQDX3000.PDT", "ROW_NE1", 0, 96},
      {"a Rowe row's curve constant", "finished_rowe_run", "RQDX3000.PDT", "ROW_NE3", 1, 98},
      {"the moment head's seismic constant", "finished_rowe_run", "RQDX3000.PDT", "ROW_MF1", 0, 95},
      {"the tie row's constant", "finished_rowe_run", "RQDX3000.PDT", "ROW_TF2", 0, 99},
      {"Rowe's k", "finished_rowe_run", "RQDX3000.PDT", "ROW_NE3", 0, 0},
      {"Rowe's E", "finished_rowe_run", "RQDX3000.PDT", "ROW_MF2", 0, 3},
      {"Rowe's H", "finished_rowe_run", "RQDX3000.PDT", "ROW_TF2", 1, 2},
      {"Rowe's I", "finished_rowe_run", "RQDX3000.PDT", "ROW_NE3", 0, 4},
      {"the given tip's sea bottom", "finished_rowe_run", "RQDX3000.PDT", "ROW_NE5", 0, 0},
      {"the given tip's D", "finished_rowe_run", "RQDX3000.PDT", "ROW_NE5", 0, 2},
      {"the given tip's H", "finished_rowe_run", "RQDX3000.PDT", "ROW_NE5", 1, 4},
      {"the given tip's required D/H", "finished_rowe_run", "RQDX3000.PDT", "ROW_NE5", 0, 8},
      {"the front's start of the planes", "finished_pipe_wall_run", "RQDX3040.PDT", "TAILNJKN", 0, 0},
      {"the tie level", "finished_pipe_wall_run", "RQDX3040.PDT", "TAILNJKN", 0, 2},
      {"the anchor pile's first zero point", "finished_pipe_wall_run", "RQDX3050.PDT", "TAILNJKN", 0, 4},
      {"the bottom of the active plane", "finished_pipe_wall_run", "RQDX3040.PDT", "TLEN2", 0, 3},
      {"the default collapse angle", "finished_pipe_wall_run", "RQDX3040.PDT", "ZITA_TT1", 0, 99},
      {"the wall friction angle", "finished_pipe_wall_run", "RQDX3040.PDT", "JO_DTT1", 0, 98},
      {"a layer's φ", "finished_pipe_wall_run", "RQDX3040.PDT", "JO_DTT2", 0, 3},
      {"a layer's unit weight", "finished_pipe_wall_run", "RQDX3040.PDT", "JO_DTT2", 1, 6},
      {"a seismic table's top", "finished_pipe_wall_run", "RQDX3050.PDT", "HYOJN2", 1, 0},
      {"a seismic table's bottom", "finished_pipe_wall_run", "RQDX3050.PDT", "HYOJN2", 1, 1},
      {"a seismic table's thickness", "finished_pipe_wall_run", "RQDX3050.PDT", "HYOJN2", 1, 2},
      {"a seismic table's unit weight", "finished_pipe_wall_run", "RQDX3050.PDT", "HYOJN2", 1, 3},
      {"the anchor's required tip", "finished_pipe_wall_run", "RQDX0000.PDT", "YKEKKA11", 1, 2},
      {"the anchor's seismic required tip", "finished_pipe_wall_run", "RQDX0000.PDT", "YKEKKA11", 1, 12},
      {"the coupled piles' tip", "finished_group_tip_run", "RQDX0000.PDT", "KKEKKA11", 0, 60},
      {"the group's front start", "finished_group_tip_run", "RQDX3040.PDT", "TAILNKM2", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchFolder folder;
    copy_run(c.run, folder.path());
    // The factor enlarges the value, so a check has to notice a rise of 2 %: a field of 50.0
    // becomes 51.0.
    const auto [before, after] = test_support::scale_field(folder.path() / c.file, c.template_name, c.nth, c.field, 1.02);
    // A small value can survive the change: at one decimal 0.2 grows to 0.204 and prints as 0.2
    // again. Without this stop the missing finding would be blamed on the checks. It ends the
    // whole test, so the cases after it do not run.
    ASSERT_NE(before, after) << "the value is not in the stored run or too small to change";
    // One finding from any of the checks is enough, whatever it names. A miss is reported with the
    // old and new values and the loop goes on to the next case.
    EXPECT_FALSE(findings_of(folder.path()).empty()) << before << " -> " << after;
  }
}

// The tie rod is named within a text rather than in a numeric field, so this change is made by
// replacing text and stands apart from the table.
TEST(PrintedInputsTest, TheSummaryNamesTheTieRodTheTieChapterChose) {
  test_support::ScratchFolder folder;
  copy_run("finished_pipe_wall_run", folder.path());
  // Only the summary is edited, so it now disagrees with the files the run left as they were. The
  // new text is as long as the old one, which keeps whatever follows it in place.
  test_support::replace_in(folder.path() / "RQDX0000.PDT", "径：55 mm", "径：56 mm");
  // If the summary no longer held the 55 mm text, the folder would stay as stored, give no finding
  // and fail here, so an outdated search text does not go unnoticed.
  EXPECT_FALSE(findings_of(folder.path()).empty());
}

}  // namespace
}  // namespace sweep
