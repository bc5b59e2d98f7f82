#include "tools/run_checks/summary_rows_check.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/text.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace sweep {
namespace {

// The numbers a caption or a formula prints, as the summary check and the
// formula checks compare them: apart from letters and digits, a minus that
// stands alone taken with its number.
TEST(SummaryRowsCheckTest, TheNumbersOfAPrintedTextStandApartFromLettersAndDigits) {
  struct Case {
    const char* text;
    std::vector<std::string> numbers;
  } cases[] = {
      {"腹起こし（前面矢板側）:2[380×100×10.5×16.0", {"2", "380", "100", "10.5", "16.0"}},
      {"タイロープ:TW52", {}},
      {"前面矢板：φ1000.0 x t16.0 (L-T)型[L-100x75x10]", {"1000.0"}},
      {"0.500 － (-4.000) ＝ 4.500 m", {"0.500", "-4.000", "4.500"}},
      {"{9.200×37.200$U3$Z － 8.950}", {"9.200", "8.950"}},
      {"タイロッド:SS400 径：70 mm", {"70"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numbers_in(c.text), c.numbers);
  }
}

// An H pile's name in the summary, "H-" and its sizes joined by "x", runs
// together where the sizes fill their widths (H and B from 1000 mm, plates
// from 10 mm). The coupled piles' section table prints the same sizes joined
// by "×", the anchor pile's section table the name as it stands: either is
// the name printed, and a size the chapters do not print is a finding.
TEST(SummaryRowsCheckTest, AnHPilesNameIsPrintedWhereTheChaptersPrintItOrItsSizes) {
  struct Case {
    const char* what;
    const char* summary_caption;
    const char* chapter;
    const char* chapter_lines;
    bool finding;
  } cases[] = {
      {"coupled piles whose sizes run together", "控 え 工(押込み杭):H-1000.0x1000.0x10.0x10.0", "RQDX3030.PDT",
       "$0  KU_DMN5.PFM\r\n00  押込\r\n01  1000.0×1000.0×10.0×10.0\r\n", false},
      {"smaller coupled piles, their sizes apart", "控 え 工(押込み杭):H- 300.0x 300.0x10.0x15.0", "RQDX3030.PDT",
       "$0  KU_DMN5.PFM\r\n00  押込\r\n01   300.0× 300.0×10.0×15.0\r\n", false},
      {"an anchor pile's name as it stands", "控 え 工：H-1000.0x1000.0x10.0x10.0", "RQDX3031.PDT",
       "$0  HKEKOU.PFM\r\n00  H-1000.0x1000.0x10.0x10.0\r\n", false},
      {"a flange the chapter prints otherwise", "控 え 工(押込み杭):H-1000.0x1000.0x10.0x12.0", "RQDX3030.PDT",
       "$0  KU_DMN5.PFM\r\n00  押込\r\n01  1000.0×1000.0×10.0×10.0\r\n", true},
      {"a smaller pile's height the chapter prints otherwise", "控 え 工(押込み杭):H- 350.0x 300.0x10.0x15.0",
       "RQDX3030.PDT", "$0  KU_DMN5.PFM\r\n00  押込\r\n01   300.0× 300.0×10.0×15.0\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::ScratchFolder folder;
    test_support::write_file(folder.path() / "RQDX0000.PDT",
                             std::string("$0  1行.PFM\r\n99  ") + c.summary_caption + "\r\n$0  KKEKKA11.PFM\r\n");
    test_support::write_file(folder.path() / c.chapter, c.chapter_lines);
    std::map<std::string, int> rows_checked;
    const std::vector<std::string> findings = check_summary_rows(folder.path(), rows_checked);
    EXPECT_EQ(!findings.empty(), c.finding) << (findings.empty() ? "" : platform::cp932_to_utf8(findings.front()));
    EXPECT_FALSE(rows_checked.empty());
  }
}

}  // namespace
}  // namespace sweep
