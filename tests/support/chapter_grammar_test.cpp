/*
 * Feeds small chapters held in byte strings to the chapter checker and compares the problems it
 * lists. One test joins many forms of the grammar in a single chapter and expects an empty list;
 * the other walks a table of broken chapters and looks at the first problem of each. Both go
 * through one helper that puts the bytes in a file, since the checker takes a path.
 */
#include "tests/support/chapter_grammar.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace test_support {
namespace {

const std::string kHead = "計算結果\r\n   7   4   2  10  15   3        QUAY1\r\n$N0 計算結果\r\n";

std::vector<std::string> problems_of(const std::string& bytes) {
  // Declared first so that it lives until the checker has read the file, which is written and
  // checked under the same relative name.
  ScratchFolder folder;
  write_file("RQDX0000.PDT", bytes);
  return chapter_grammar_problems("RQDX0000.PDT");
}

TEST(ChapterGrammar, ASoundChapterHasNoProblems) {
  EXPECT_EQ(problems_of(kHead +
                        "$1  KEK_TITL.PFM\r\n$R  8\r\n$0  1行.PFM\r\n99  前面矢板：SP-III\r\n"
                        "$0  CYAN1.PFM       CYAN1.PZK\r\n$1                  ZM_ZMT00.PZK\r\n"
                        "$H  JO_DTT1.PFM\r\n00  kN/m$U2$Z\r\n$0  1行.PFM\r\n$H\r\n$F\r\n"),
            std::vector<std::string>{});
}

TEST(ChapterGrammar, EachBrokenRuleIsFoundOnItsLine) {
  struct Case {
    std::string bytes;
    std::string expected;  // the start of the first problem
  };
  const Case cases[] = {
      {kHead + "$0  A.PFM\n", "line 4: a line ends without CR LF"},
      {kHead + "$0  A.PFM", "line 4: the last line has no line end"},
      {"T\r\n   7   4   2  10  15   3       QUAY1\r\n$N0 X\r\n", "line 2: not a job header line"},
      {"T\r\n  7   4   2  10  15   3        QUAY1\r\n$N0 X\r\n", "line 2: not a job header line"},
      {"T\r\n   7   4   2  10  15   3        QUAY1\r\n$0  A.PFM\r\n", "line 3: the first line after"},
      {kHead + "99  value\r\n", "line 4: a field line with no template"},
      {kHead + "$1                  FIG.PZK\r\n01  x\r\n", "line 5: a field line with no template"},
      {kHead + "$R  4\r\n00  x\r\n", "line 5: a block size is not followed by a placement or a heading"},
      {kHead + "$R  x\r\n$0  A.PFM\r\n", "line 4: a block size that is not a whole number"},
      {kHead + "$0  A.PFM\r\n1  x\r\n", "line 5: neither a control line nor a field line"},
      {kHead + "$0  LONGTEMPLATE.PFM\r\n", "line 4: \"LONGTEMPLATE.PFM\" is no 8.3 file name"},
      {kHead + "$0  A.PFM     B.PZK\r\n", "line 4: a figure that does not start in column 21"},
      {kHead + "$0  A.PFM           B.PFM\r\n", "line 4: a figure name that does not end in .PZK"},
      {kHead + "$H  A.PFM\r\n$0  B.PFM\r\n$H\r\n$0  C.PFM\r\n", "line 7: \"$H\" is not followed by \"$F\""},
      {kHead + "$H  A.PFM\r\n$0  B.PFM\r\n", "line 5: a table header without"},
      {kHead + "$F\r\n", "line 4: \"$F\" without \"$H\" before it"},
      {kHead + "$0  A.PFM\r\n00  m$U2\r\n", "line 5: a sub- or superscript that is not closed"},
      {kHead + "$0  A.PFM\r\n00  m$Z\r\n", "line 5: markup \"$Z\" out of place"},
      {kHead + "$M3 見出し\r\n", "line 4: neither a control line nor a field line"},
      {"\r\n   7   4   2  10  15   3        QUAY1\r\n$N0 X\r\n", "line 1: the title is empty"},
      {kHead + "$0  A.PFM\r\n00  \x81\r\n", "line 5: not code page 932 text"},
  };
  for (const Case& c : cases) {
    const auto problems = problems_of(c.bytes);
    // front() of an empty list is undefined, so a case without problems ends the test here.
    ASSERT_FALSE(problems.empty()) << c.expected;
    // Searching backwards from position 0 can match only at the start, so an expectation may leave
    // off the message's tail.
    EXPECT_EQ(problems.front().rfind(c.expected, 0), 0U) << problems.front() << " / expected " << c.expected;
  }
}

}  // namespace
}  // namespace test_support
