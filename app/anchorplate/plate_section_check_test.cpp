// The plate's section check after a run: its chapter, the result summary of
// the run and its result window tell the same verdicts.
#include "app/anchorplate/plate_section_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/anchorplate/plate_chapter.h"
#include "app/anchorplate/plate_fixture.h"
#include "app/anchorplate/plate_result_window.h"
#include "formats/trial_fixtures.h"
#include "reports/rqdx1trl/trial_chapters.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace anchorplate {
namespace {

using test_support::read_crlf_lines;
using Lines = std::vector<std::string>;

// The verdict fields "NN  OUT" of a chapter.
long failed_checks(const Lines& lines) {
  // The length test keeps out longer lines that happen to end in OUT: two digits, two spaces and
  // OUT make exactly 7 characters.
  return std::count_if(lines.begin(), lines.end(),
                       [](const std::string& line) { return line.size() == 7 && line.ends_with("  OUT"); });
}

// Counts the result labels showing a cross, which must match the number of OUT fields in the
// reports. The window has to be loaded before this is called.
long failing_marks(ui::Form& window) {
  return std::count_if(window.controls().begin(), window.controls().end(), [](const ui::Control* control) {
    return control->name() == "lblKekka" && control->caption() == "×";
  });
}

class PlateCheckAfterRun : public ::testing::Test {
protected:
  void SetUp() override {
    namespace fixtures = formats::testing;
    // The run's trial files and the plate's loads file are both needed: the summary is built from
    // the first, the plate check from the second. No summary is written here, so a test that wants
    // one calls write_chain_summary.
    fixtures::write_trial_files(fixtures::kNeireTwoCases, fixtures::kHikaePlateTwoCases, fixtures::kTaiharaRodTwoCases);
    test_support::write_file(kPlateLoadsFileName, fixture::loads_file(fixture::loads(2, 1)));
  }
  // The summary the chain's last program writes, before the check.
  static void write_chain_summary() {
    // ASSERT_EQ needs a function returning void, and a failure leaves just this function, not the
    // calling test.
    formats::JobHeader header;
    ASSERT_EQ(formats::read_job_header(header), 0);
    rqdx1trl::write_result_summary(formats::read_trial_results(".", formats::TrialReading::Strict).results, header,
                                   rqdx1trl::anchorage_width_of_run());
  }

  // As a member it is built before SetUp writes its files under relative names.
  test_support::ScratchFolder folder_;
};

TEST_F(PlateCheckAfterRun, TheSummaryCarriesTheVerdictsOfTheChapterAndTheWindow) {
  struct Case {
    const char* name;
    std::int16_t method;
    // These values are one above the bar index of CalSigma, where D6 is 0 and a negative index
    // asks for a search.
    std::int16_t bar_size;  // 0 chosen, 1 D6
    bool fails;
  };
  const Case cases[] = {
      {"allowable stresses, bars chosen", kAllowableStresses, 0, false},
      {"allowable stresses, D6 fixed", kAllowableStresses, 1, true},
      {"limit states, bars chosen", kLimitStates, 0, false},
      {"limit states, D6 fixed", kLimitStates, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written afresh for each case, so that plate rows from the case before cannot be counted
    // again. With no OUT at the start, every OUT found after the check comes from the plate.
    write_chain_summary();
    ASSERT_EQ(failed_checks(read_crlf_lines("RQDX0000.PDT")), 0) << "the run's members pass";
    app::ProjectData data;
    data.anchor_plate = fixture::plate(c.method);
    data.anchor_plate.bar_size = {c.bar_size, c.bar_size, 0};
    const PlateCheckOutcome outcome = check_anchor_plate(data);
    // Stops here on a refusal, because the results would then hold no checks for the window to
    // show.
    ASSERT_FALSE(outcome.refusal);
    ASSERT_FALSE(outcome.chapter_problem) << outcome.chapter_problem->text;

    const Lines summary = read_crlf_lines("RQDX0000.PDT");
    EXPECT_EQ(std::count(summary.begin(), summary.end(), "$0  FKEKKANC.PFM"), 0);
    const long in_summary = failed_checks(summary);
    // The count itself is not fixed, just whether it is above zero; the comparisons with the
    // chapter and the window then demand the same number in all three places.
    EXPECT_EQ(in_summary > 0, c.fails);
    EXPECT_EQ(in_summary, failed_checks(read_crlf_lines(kPlateChapterName)));
    auto window = make_plate_result_window(window_inputs(outcome.results));
    window->load();
    EXPECT_EQ(in_summary, failing_marks(*window));
  }
}

// Without write_chain_summary there is no RQDX0000.PDT to rewrite. The check must still write its
// chapter, report no problem and not create a summary of its own.
TEST_F(PlateCheckAfterRun, ARunWithoutItsSummaryGetsNone) {
  app::ProjectData data;
  data.anchor_plate = fixture::plate(kAllowableStresses);
  const PlateCheckOutcome outcome = check_anchor_plate(data);
  EXPECT_FALSE(outcome.chapter_problem);
  EXPECT_TRUE(std::filesystem::exists(kPlateChapterName));
  EXPECT_FALSE(std::filesystem::exists("RQDX0000.PDT"));
}

}  // namespace
}  // namespace anchorplate
