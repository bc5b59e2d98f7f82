// The tie rod's trials of the trial listing against the stored tie-rod run
// (SS400, tensions 310.318 and 422.876 kN, 2 mm of corrosion): a rod of
// 38 mm takes the allowable stresses of 40 mm and less, one of 70 mm those of
// heavier rods; a trial changed in one value is a finding.

#include "tools/run_checks/tie_rod_trial_rows.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace sweep {
namespace {

namespace fs = std::filesystem;

// One TTRIAL11 row as text, written to the listing unparsed; the diameter goes to the TTRIAL10
// head instead.
struct Trial {
  const char* diameter;
  const char* caption;
  const char* area;
  const char* tension;
  const char* stress;
  const char* allowable;
  const char* relation;
  const char* verdict;
};

// The areas are those of the diameters less the 2 mm of corrosion: π/4·36² = 1017.88 and π/4·68² =
// 3631.68. The stresses follow from them, as 1000·310.318/3631.68 = 85.4.
const std::vector<Trial> kTrials = {
    {"38", "常    時", "1017.88", "310.318", "304.9", "94.0", "＞", "OUT"},
    {"38", "地 震 時", "1017.88", "422.876", "415.4", "141.0", "＞", "OUT"},
    {"70", "常    時", "3631.68", "310.318", "85.4", "86.0", "≦", "OK"},
    {"70", "地 震 時", "3631.68", "422.876", "116.4", "129.0", "≦", "OK"},
};

// The input and the tie chapter come from the copied run, and only the trial listing is replaced.
// The steel goes into the listing alone, so one other than the input's contradicts the input.
std::vector<std::string> findings_with(const char* steel, const std::vector<Trial>& trials) {
  const test_support::ScratchFolder folder;
  fs::copy(test_support::source_folder() / "tests/fixtures/finished_tie_rod_run", folder.path(),
           fs::copy_options::recursive);
  std::string text = std::string("$0  TRI_TIZI.PFM\n99  タイロッド:") + steel + "\n";
  std::string diameter;
  for (const Trial& t : trials) {
    // A head is written only where the diameter changes, so the four trials of kTrials give two
    // heads.
    if (t.diameter != diameter) text += std::string("$0  TTRIAL10.PFM\n99  径:") + t.diameter + " mm\n";
    diameter = t.diameter;
    text += std::string("$0  TTRIAL11.PFM\n98  ") + t.caption + "\n00  " + t.area + "\n01  " + t.tension + "\n02  " +
            t.stress + "\n03  " + t.allowable + "\n20   " + t.relation + " \n21  " + t.verdict + "\n";
  }
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the check reads it.
  std::ofstream(folder.path() / "RQDX0001.PDT", std::ios::binary) << text;
  std::map<std::string, int> counts;
  return check_tie_rod_trials(folder.path(), counts);
}

TEST(TieRodTrialRowsTest, EachTrialFollowsFromTheSteelTheTensionAndTheArea) {
  for (const std::string& finding : findings_with("SS400", kTrials)) ADD_FAILURE() << platform::cp932_to_utf8(finding);
  struct Case {
    const char* what;
    std::size_t trial;
    Trial changed;
  } cases[] = {
      {"the heavier rod's allowable of the lighter class",
       2,
       {"70", "常    時", "3631.68", "310.318", "85.4", "94.0", "≦", "OK"}},
      {"the allowable 5 % larger, the verdict following it",
       1,
       {"38", "地 震 時", "1017.88", "422.876", "415.4", "148.1", "＞", "OUT"}},
      {"a stress not T/A", 0, {"38", "常    時", "1017.88", "310.318", "310.0", "94.0", "＞", "OUT"}},
      {"a tension not the case's", 3, {"70", "地 震 時", "3631.68", "431.334", "118.8", "129.0", "≦", "OK"}},
      {"a verdict OK over the allowable", 1, {"38", "地 震 時", "1017.88", "422.876", "415.4", "141.0", "≦", "OK"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Trial> trials = kTrials;
    trials[c.trial] = c.changed;
    EXPECT_FALSE(findings_with("SS400", trials).empty());
  }
  EXPECT_FALSE(findings_with("SS490", kTrials).empty()) << "another steel";
}

}  // namespace
}  // namespace sweep
