// The section and tie trials of the trial listing: a wale of two channels
// (σ = 1000·M/(2·Z)), PC sheet piles against their moment capacity and a
// rope against its allowable tension, the rope's tension the tie chapter's;
// one value changed by 2 %, or a verdict turned, is a finding. The lines are
// code page 932, as the literals of this file.

#include "tools/run_checks/member_trial_rows.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/scratch_folder.h"

namespace sweep {
namespace {

const std::vector<std::string> kListing = {
    "$1  TRI_TITL.PFM", "99  ＜腹起こし材計算トライアル結果表＞",
    "$0  ZTRIAL10.PFM", "99  2[150×75×6.5×10.0",
    "$0  ZTRIAL11.PFM", "98  常    時",
    "00        89.1",   "01          66.607",
    "02     373.8",     "03   140.0",
    "20   ＞ ",         "21  OUT",
    "$0  ZTRIAL10.PFM", "99  2[150×75×9.0×12.5",
    "$0  ZTRIAL11.PFM", "98  常    時",
    "00       114.3",   "01          66.607",
    "02     291.4",     "03   140.0",
    "20   ＞ ",         "21  OUT",
    "$1  TRI_TITL.PFM", "99  ＜前面矢板計算トライアル結果表＞",
    "$0  ZTRIAL20.PFM", "99  PC波形 H350",
    "$0  ZTRIAL21.PFM", "98  常    時",
    "00        6830",   "01     212.127",
    "03    82.000",     "20   ＞ ",
    "21  OUT",          "$0  ZTRIAL20.PFM",
    "99  PC波形 H450",  "$0  ZTRIAL21.PFM",
    "98  常    時",     "00       11180",
    "01     212.127",   "03   234.200",
    "20   ≦ ",          "21  OK",
    "$1  TRI_TITL.PFM", "99  ＜タイ材計算トライアル結果表＞",
    "$0  TTRIAL20.PFM", "99  TW20",
    "$0  TTRIAL21.PFM", "98  常    時",
    "01     256.821",   "03   126.000",
    "20   ＞ ",         "21  OUT",
};

std::vector<std::string> findings_with(std::vector<std::string> listing) {
  const test_support::ScratchFolder folder;
  std::string text;
  for (const std::string& line : listing) text += line + "\r\n";
  std::ofstream(folder.path() / "RQDX0001.PDT", std::ios::binary) << text;
  std::ofstream(folder.path() / "RQDX3010.PDT", std::ios::binary)
      << "$0  TAIZAI2.PFM\r\n99  常    時\r\n04   256.821\r\n";
  std::map<std::string, int> counts;
  return check_member_trials(folder.path(), counts);
}

TEST(MemberTrialRowsTest, EachTrialFollowsFromItsMomentSectionAndTension) {
  for (const std::string& finding : findings_with(kListing)) ADD_FAILURE() << platform::cp932_to_utf8(finding);
  struct Case {
    const char* what;
    std::string line;
    std::string changed;
  } cases[] = {
      {"a wale's stress", "02     291.4", "02     297.2"},
      {"a wale's moment", "01          66.607", "01          67.939"},
      {"a wale's section modulus", "00       114.3", "00       116.6"},
      {"a wale's verdict", "21  OUT", "21  OK"},
      {"a PC sheet pile's verdict under its capacity", "21  OK", "21  OUT"},
      {"the rope's tension", "01     256.821", "01     261.957"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> listing = kListing;
    // The last line of its kind, so that a moment differs from the first
    // trial's.
    for (auto it = listing.rbegin(); it != listing.rend(); ++it) {
      if (*it == c.line) {
        *it = c.changed;
        break;
      }
    }
    EXPECT_FALSE(findings_with(listing).empty());
  }
}

}  // namespace
}  // namespace sweep
