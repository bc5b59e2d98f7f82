// The loads file the embedment engine reads, held to the load summary
// chapters: the stored deflection-curve run as written has no finding; a
// net load, a passive or active intensity, a level or the open top's load
// changed in the file alone is a finding.

#include "tools/run_checks/handover_loads.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace sweep {
namespace {

namespace fs = std::filesystem;

const fs::path kStoredRun = test_support::source_folder() / "tests/fixtures/finished_deflection_run";

std::vector<std::string> findings_of(const fs::path& folder) {
  std::map<std::string, int> counts;
  return check_handover_loads(folder, counts);
}

TEST(HandoverLoadsTest, TheStoredRunsLoadsAreThoseItsSummaryPrints) {
  std::map<std::string, int> counts;
  for (const std::string& finding : check_handover_loads(kStoredRun, counts)) {
    ADD_FAILURE() << platform::cp932_to_utf8(finding);
  }
  EXPECT_GT(counts["受け渡し荷重と荷重のまとめ"], 100);
}

TEST(HandoverLoadsTest, ALoadChangedInTheFileAloneIsAFinding) {
  struct Case {
    const char* what;
    const char* line;
    const char* changed;
  } cases[] = {
      {"a net load by 2 %", "-12.000000 -17.500000 -102.933000 -146.933000",
       "-12.000000 -17.500000 -104.992000 -149.872000"},
      {"a passive intensity by 2 %", "-17.500000 -22.000000 190.000000 235.000000 0.0 0.0",
       "-17.500000 -22.000000 193.800000 239.700000 0.0 0.0"},
      {"an active intensity by 2 %", "-12.000000 -17.500000 55.497000 55.497000 0.0 0.0",
       "-12.000000 -17.500000 56.607000 55.497000 0.0 0.0"},
      {"a strip's bottom", "-4.500000 -4.990000 13.782000 14.199000 0.0 0.0",
       "-4.500000 -4.800000 13.782000 14.199000 0.0 0.0"},
      {"the open top's load", "999.9 0.500000 0.0 0.0", "999.9 0.500000 1.0 1.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test_support::ScratchFolder folder;
    fs::copy(kStoredRun, folder.path(), fs::copy_options::recursive);
    const fs::path file = folder.path() / "GAIRYOK.DAT";
    auto lines = platform::read_lines(file);
    ASSERT_TRUE(lines);
    std::string text;
    bool changed = false;
    for (const std::string& line : *lines) {
      const bool hit = !changed && line == c.line;
      changed = changed || hit;
      text += (hit ? std::string(c.changed) : line) + "\n";
    }
    ASSERT_TRUE(changed) << "the line is not in the stored file";
    std::ofstream(file, std::ios::binary) << text;
    EXPECT_FALSE(findings_of(folder.path()).empty());
  }
}

}  // namespace
}  // namespace sweep
