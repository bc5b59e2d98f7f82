#pragma once
// A checker of report chapters (*.PDT) for the tests of every report program:
// it reads a chapter file and lists every line that breaks the chapter
// grammar, so a test can assert that a chapter it produced is well-formed.
//
// Checked: CR LF after every line and code page 932 text; line 1 a title,
// line 2 the job header line; then only headings ("$M0 " .. "$M2 ", "$N0 "),
// the first of them on line 3 (or right after a block size there);
// placements ("$0  NAME", with a figure from column 21, or a figure alone);
// table headers ("$H  NAME") closed by "$H" and "$F"; block sizes ("$R  n")
// standing right before a placement or a heading; field lines ("NN  value")
// after a template, whose markup ($S, $U ... $Z) is closed.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test_support {

// The problems found, each "line N: what" in UTF-8; empty for a sound chapter.
std::vector<std::string> chapter_grammar_problems(const std::filesystem::path& chapter);

// For EXPECT_TRUE / ASSERT_TRUE: success, or the problems as the message.
::testing::AssertionResult follows_chapter_grammar(const std::filesystem::path& chapter);

}  // namespace test_support
