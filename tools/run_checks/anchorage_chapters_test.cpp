// The anchorage's own chapters of a finished run on four stored runs: an
// anchor PC sheet pile by the port-research-institute method on S-type
// ground (its case chapters and its length chapter), a steel anchor sheet
// pile by the same method on C-type ground with the seismic and the towing
// case and no allowable stress given, coupled steel pipe
// piles driven by inner excavation (their bearing chapter), and an anchor
// plate checked by limit states (its section chapter). As stored, nothing is
// found; with one printed value changed, or a value a formula copies, the
// change is a finding.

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
namespace anchorage_chapters_test {
namespace {

namespace fs = std::filesystem;

// These are folder names below tests/fixtures. One changed case names a fifth run,
// finished_plate_run, directly; that run is not among those the first test expects to be without
// findings.
constexpr char kPcAnchorPile[] = "finished_pc_anchor_pile_run";
constexpr char kSteelAnchorPile[] = "finished_phri_towing_run";
constexpr char kInnerPileGroup[] = "finished_inner_pile_group_run";
constexpr char kPlateLimit[] = "finished_plate_limit_run";

// The path leads into the source tree itself, so a test that changes a file has to work on a copy.
fs::path fixture(const char* name) { return test_support::source_folder() / "tests/fixtures" / name; }

// Runs the whole check of a finished run, not just the anchorage part, and takes the exit code
// from the stored log's text. A log that cannot be read counts as an empty one.
RunFindings check_folder(const fs::path& folder) {
  const std::string log = platform::read_whole_file(folder / kRunLogFile).value_or("");
  return check_finished_run(folder, exit_code_of_log(log), log);
}

// This is the baseline of the next test, which only asks whether the members group holds
// something. A stored run with a finding there would let its changed cases pass whatever the
// change did.
TEST(AnchorageChaptersTest, StoredRunsHaveNoFinding) {
  for (const char* name : {kPcAnchorPile, kSteelAnchorPile, kInnerPileGroup, kPlateLimit}) {
    SCOPED_TRACE(name);
    const RunFindings findings = check_folder(fixture(name));
    // The walk covers seven groups, so an unwanted finding outside the members group also fails
    // the test.
    for (const auto* group : {&findings.run_end, &findings.values, &findings.pressures, &findings.members,
                              &findings.headline, &findings.verdicts, &findings.figures}) {
      // ADD_FAILURE does not end the test, so one pass lists the findings of all four runs. They
      // are in code page 932 and are converted to be readable in the test output.
      for (const std::string& finding : *group) ADD_FAILURE() << platform::cp932_to_utf8(finding);
    }
  }
}

// Each case changes the first occurrence of a line (with the line before it
// where the value alone is not unique) by about 2 %.
TEST(AnchorageChaptersTest, AChangedValueOfTheAnchorageChaptersIsAFinding) {
  // One misprint to plant. Most values move by about 2 %, as 12.000 to 12.240, but a coarse one
  // moves by its last digit: 2 % of 2.5 is 0.05, which one decimal cannot show, so it becomes 2.6.
  struct Case {
    const char* what;
    const char* run;
    const char* file;
    // The text to find, with its field number, padding blanks and CRLF line ends. A fixture saved
    // with other spacing or line ends would no longer match.
    const char* from;
    // The replacement need not be another number: １０ becomes 10 with its value unchanged, since
    // that case is about the digits' width. The seismic breaking moment is changed in both places,
    // 331.000 to 337.620, so the two still agree with each other and it is the ordinary case's 2 x
    // 165.500 = 331.000 that they contradict.
    const char* to;
  } cases[] = {
      {"a constant of the moment's formula head", kPcAnchorPile, "RQDX3031.PDT", "99  0.05825\r\n98  ７",
       "99  0.05942\r\n98  ７"},
      {"a whole-number constant of a head", kPcAnchorPile, "RQDX3031.PDT", "98  ７\r\n97  ８", "98  ７\r\n97  ９"},
      {"a head's constant in half-width digits", kPcAnchorPile, "RQDX3031.PDT", "94  １０", "94  10"},
      {"the maximum moment of the PC sheet pile's check", kPcAnchorPile, "RQDX3031.PDT", "04   118.819\r\n99  /m",
       "04   121.195\r\n99  /m"},
      {"the crack moment the check takes", kPcAnchorPile, "RQDX3031.PDT", "08   165.500", "08   168.810"},
      {"the crack moment of the derivation", kPcAnchorPile, "RQDX3031.PDT", "Mγ ＝ 165.500", "Mγ ＝ 168.810"},
      {"the breaking moment of the seismic case", kPcAnchorPile, "RQDX3032.PDT", "331.000 kN･m/m\r\n07  Mγ\r\n08   331.000",
       "337.620 kN･m/m\r\n07  Mγ\r\n08   337.620"},
      {"the allowable head displacement", kPcAnchorPile, "RQDX3031.PDT", "≦    5.000 cm", "≦    5.100 cm"},
      {"a case's required length", kPcAnchorPile, "RQDX3034.PDT", "00    8.200", "00    8.364"},
      {"the largest required length", kPcAnchorPile, "RQDX3034.PDT", "03    9.066", "03    9.247"},
      {"the length from the top to the tie point", kPcAnchorPile, "RQDX3034.PDT", "00    0.500", "00    0.510"},
      {"the sum of the lengths", kPcAnchorPile, "RQDX3034.PDT", "02    9.566", "02    9.757"},
      {"the pile length", kPcAnchorPile, "RQDX3034.PDT", "03   12.000", "03   12.240"},
      {"the top level", kPcAnchorPile, "RQDX3034.PDT", "00    2.000", "00    2.040"},
      {"the tip level", kPcAnchorPile, "RQDX3034.PDT", "02  -10.000", "02  -10.200"},
      {"the seismic allowable stress of a steel pile", kSteelAnchorPile, "RQDX3032.PDT", "08   352.5", "08   345.5"},
      {"the towing case's allowable stress", kSteelAnchorPile, "RQDX3033.PDT", "08   352.5", "08   359.6"},
      {"the towing case's required length", kSteelAnchorPile, "RQDX3034.PDT", "00    5.085", "00    5.187"},
      {"an allowable stress of the plate's bars in one direction", "finished_plate_run", "RQDX3031.PDT", "09   196.00",
       "09   192.08"},
      {"the tip resistance a formula takes", kInnerPileGroup, "RQDX3031.PDT", "00   5000.0", "00   5100.0"},
      {"the pile's perimeter", kInnerPileGroup, "RQDX3031.PDT", "02    1.885\r\n03   5000.0", "02    1.923\r\n03   5000.0"},
      {"Ru of the pushed pile", kInnerPileGroup, "RQDX3031.PDT", "06   2597.6", "06   2649.6"},
      {"the safety factor", kInnerPileGroup, "RQDX3031.PDT", "07  2.5", "07  2.6"},
      {"Ra of the pushed pile", kInnerPileGroup, "RQDX3031.PDT", "08  1039.0", "08  1059.8"},
      {"the pile's own weight", kInnerPileGroup, "RQDX3031.PDT", "16   44.950", "16   45.849"},
      {"the pile length of the weight", kInnerPileGroup, "RQDX3031.PDT", "13   30.541\r\n14", "13   31.152\r\n14"},
      {"the water level of the weight", kInnerPileGroup, "RQDX3031.PDT", "27    1.30", "27    1.33"},
      {"the axial force of the judgement", kInnerPileGroup, "RQDX3031.PDT", "01   432.526", "01   441.177"},
      {"P + W", kInnerPileGroup, "RQDX3031.PDT", "03   477.476", "03   487.026"},
      {"Ru of the pulled pile", kInnerPileGroup, "RQDX3031.PDT", "04   1182.6\r\n\x24", "04   1206.3\r\n\x24"},
      {"Ra of the pulled pile", kInnerPileGroup, "RQDX3031.PDT", "12   439.2", "12   448.0"},
      {"the bar's area", kPlateLimit, "RQDX3031.PDT", "07    11.46", "07    11.69"},
      {"the reinforcement ratio", kPlateLimit, "RQDX3031.PDT", "09   0.002200", "09   0.002244"},
      {"k of the section", kPlateLimit, "RQDX3031.PDT", "10     0.171", "10     0.174"},
      {"j of the section", kPlateLimit, "RQDX3031.PDT", "11     0.943", "11     0.962"},
      {"the tie force", kPlateLimit, "RQDX3031.PDT", "97     197.968", "97     201.927"},
      {"the factored tie force", kPlateLimit, "RQDX3031.PDT", "00     217.764", "00     222.119"},
      {"the design moment", kPlateLimit, "RQDX3031.PDT", "03      27.221", "03      27.765"},
      {"the design shear", kPlateLimit, "RQDX3031.PDT", "04      90.735", "04      92.550"},
      {"the bars' design yield strength", kPlateLimit, "RQDX3031.PDT", "06     390.00", "06     397.80"},
      {"the concrete's material factor", kPlateLimit, "RQDX3031.PDT", "08       1.30", "08       1.33"},
      {"the bending capacity", kPlateLimit, "RQDX3031.PDT", "11    200.349", "11    204.356"},
      {"βp", kPlateLimit, "RQDX3031.PDT", "04      0.604", "04      0.616"},
      {"the shear capacity", kPlateLimit, "RQDX3031.PDT", "11    152.958", "11    156.017"},
      {"the serviceability shear capacity", kPlateLimit, "RQDX3031.PDT", "11    216.442", "11    220.771"},
      {"the bar stress under the serviceability moment", kPlateLimit, "RQDX3031.PDT", "08     43.20", "08     44.06"},
      {"the crack width", kPlateLimit, "RQDX3031.PDT", "10   0.018509", "10   0.018879"},
      {"the allowable crack width", kPlateLimit, "RQDX3031.PDT", "01   0.024500", "01   0.024990"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made anew in each turn, so one case's change cannot cause the finding another case expects.
    test_support::ScratchFolder folder;
    // The whole run is copied because the check reads the log and compares chapters with each
    // other, as the length chapter with the case chapters; the changed file alone would not do.
    fs::copy(fixture(c.run), folder.path(), fs::copy_options::recursive);
    // A fatal failure inside a helper returns only from the helper. The macro makes it end the
    // test, so that a change that failed to take place is not then judged as an undetected one.
    ASSERT_NO_FATAL_FAILURE(test_support::replace_in(folder.path() / c.file, c.from, c.to));
    // It is enough that the members group is not empty; which row the finding names is not tested.
    // A failure here lets the remaining cases run.
    EXPECT_FALSE(check_folder(folder.path()).members.empty()) << c.from << " -> " << c.to;
  }
}

}  // namespace
}  // namespace anchorage_chapters_test
}  // namespace sweep
