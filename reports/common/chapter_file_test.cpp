/*
 * Checks the job header line and the chapter grammar by writing real files in a scratch folder and
 * reading them back. The files have bare names, so each test sets up its ScratchFolder before it
 * writes. Good chapters are compared line by line after close(). Failing ones are checked for the
 * return of commit(), for the absence of the file, and for the exit code and message box of
 * close().
 */
#include "reports/common/chapter_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "tests/support/box_recorder.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace report {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::read_crlf_lines;
using test_support::ScratchFolder;
using test_support::write_file;

// Goes through the real CAL_FILE.INF reader instead of filling the struct, so the header tests
// cover reading and printing together. The lines are job name, title, then year, month, day, hour,
// minute and second. A ScratchFolder must already exist, since the file is written under its bare
// name.
formats::JobHeader header_from(const std::string& cal_file_inf) {
  write_file("CAL_FILE.INF", cal_file_inf);
  formats::JobHeader header;
  EXPECT_EQ(formats::read_job_header(header), 0);
  return header;
}

// Each number takes four columns, then eight blanks come before the name. The title, second in the
// input, must not appear.
TEST(JobHeaderLine, CarriesTheRunDateTimeAndTheJobName) {
  ScratchFolder folder;
  EXPECT_EQ(job_header_line(header_from("QUAY1\r\n岸壁の設計\r\n7\r\n4\r\n2\r\n10\r\n15\r\n3\r\n")),
            "   7   4   2  10  15   3        QUAY1");
  // Before VERILIST stamps the file the main program writes zeros.
  EXPECT_EQ(job_header_line(header_from("QUAY1\r\n岸壁の設計\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n")),
            "   0   0   0   0   0   0        QUAY1");
}

TEST(JobHeaderLine, ALongNameIsCutAtACharacterBoundary) {
  ScratchFolder folder;
  // "A" and 16 double-byte characters: 33 bytes, one more than the name holds.
  std::string name = "A";
  // In code page 932 each of these takes two bytes, so the name is 1 + 32 = 33 bytes long.
  for (int i = 0; i < 16; ++i) name += "港";
  const std::string line = job_header_line(header_from(name + "\r\nT\r\n7\r\n4\r\n2\r\n10\r\n15\r\n3\r\n"));
  // A cut at 32 bytes would split the last character kept, so 1 + 15 × 2 = 31 bytes remain.
  EXPECT_EQ(line, "   7   4   2  10  15   3        " + name.substr(0, 31));
}

// The reader reports 1 and leaves the header at its defaults; the line keeps its full layout, with
// the eight blanks at its end.
TEST(JobHeaderLine, AMissingJobHeaderFileGivesZerosAndNoName) {
  ScratchFolder folder;
  formats::JobHeader header;
  EXPECT_EQ(formats::read_job_header(header), 1);
  EXPECT_EQ(job_header_line(header), "   0   0   0   0   0   0        ");
}

// Walks through the control lines and the plain, numeric, filler and printf fields in one chapter.
// Judgements and the summary heading are left to other tests.
TEST(ChapterFile, WritesEveryKindOfLineInTheChapterGrammar) {
  ScratchFolder folder;
  const formats::JobHeader header = header_from("QUAY1\r\nT\r\n7\r\n4\r\n2\r\n10\r\n15\r\n3\r\n");
  ChapterFile chapter("RQDX9999.PDT", "試験の章", header);
  chapter.heading(0, "矢板の検討");
  chapter.spacer(Placement::Code1);
  // This name has 12 characters and the next one 9, so the padding is 4 and 7 blanks and both
  // figures start in column 21.
  chapter.place_with_figure(Placement::Code1, "CH_SYM00.PFM", "CH_SYM00.PZK");
  chapter.place_with_figure(Placement::Code0, "CYAN1.PFM", "CYAN1.PZK");
  chapter.place_figure(Placement::Code1, "SJOKEN0.PZK");
  chapter.block_size(9);
  chapter.place(Placement::Code0, "JO_DTT1.PFM");
  chapter.field(99, "kN/m$U2$Z");
  chapter.table_header("JO_DTT1.PFM");
  chapter.field(99, "kN/m$U2$Z");
  chapter.place(Placement::Code2, "JO_DTT2.PFM");
  chapter.number(0, "%8.3lf", 12.5);
  // An absent value takes the filler path: width 6 gives three characters.
  chapter.number(1, "%6.1lf", std::optional<double>());
  chapter.filler(2, "%14.3lf");
  chapter.fieldf(3, "径:%1.0lf mm", 42.0);
  chapter.spacer();
  chapter.end_table();
  chapter.close();

  // The file can be read only after close(), which puts it in place.
  EXPECT_EQ(read_crlf_lines("RQDX9999.PDT"),
            (std::vector<std::string>{"試験の章", "   7   4   2  10  15   3        QUAY1", "$M0 矢板の検討",
                                      "$1  1行.PFM", "$1  CH_SYM00.PFM    CH_SYM00.PZK",
                                      "$0  CYAN1.PFM       CYAN1.PZK", "$1                  SJOKEN0.PZK",
                                      "$R  9", "$0  JO_DTT1.PFM", "99  kN/m$U2$Z", "$H  JO_DTT1.PFM",
                                      "99  kN/m$U2$Z", "$2  JO_DTT2.PFM", "00    12.500", "01  ───",
                                      "02  ───────", "03  径:42 mm", "$0  1行.PFM", "$H", "$F"}));
  // A second check, by the grammar helper, beside the exact comparison.
  EXPECT_TRUE(test_support::follows_chapter_grammar("RQDX9999.PDT"));
}

// Runs each case through judgement() and judgement_line(), so the two forms are held to the same
// result.
TEST(ChapterFile, JudgementsPassAtEqualityInBothDirections) {
  struct Case {
    double value, limit;
    Limit kind;
    const char* relation;
    const char* verdict;
    const char* one_line;
  };
  // Each direction has a case at the limit and one just past it. 170.05 is over 170.0 by less than
  // a tenth and must still be OUT.
  const Case cases[] = {
      {170.0, 170.0, Limit::AtMost, "20   ≦ ", "21  OK ", "05   170.000 ≦  170.0 OK "},
      {170.05, 170.0, Limit::AtMost, "20   ＞ ", "21  OUT", "05   170.050 ＞  170.0 OUT"},
      {1.2, 1.2, Limit::AtLeast, "20   ≧ ", "21  OK ", "05     1.200 ≧    1.2 OK "},
      {1.19, 1.2, Limit::AtLeast, "20   ＜ ", "21  OUT", "05     1.190 ＜    1.2 OUT"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    ChapterFile chapter("RQDX9999.PDT", "T", formats::JobHeader{});
    chapter.heading(1, "H");
    chapter.place(Placement::Code0, "X.PFM");
    chapter.judgement(20, 21, c.value, c.limit, c.kind);
    chapter.judgement_line(5, "%8.3lf", c.value, "%6.1lf", c.limit, c.kind);
    chapter.close();
    const auto lines = read_crlf_lines("RQDX9999.PDT");
    // Title, job header, heading, template, relation, verdict and the one-line check make seven.
    // The assert stops the test before the indexes below could run past the end.
    ASSERT_EQ(lines.size(), 7U);
    EXPECT_EQ(lines[4], c.relation) << c.value;
    EXPECT_EQ(lines[5], c.verdict) << c.value;
    EXPECT_EQ(lines[6], c.one_line) << c.value;
  }
}

TEST(ChapterFile, FillerRunsFollowTheWidthOfTheNumberFormat) {
  // The run is half the format's width, and decimals do not count: %8.3lf and %8.4lf both give 4.
  const std::pair<const char*, std::size_t> widths[] = {
      {"%6.1lf", 3}, {"%8.3lf", 4}, {"%8.4lf", 4}, {"%10.3lf", 5}, {"%14.3lf", 7}};
  for (const auto& [format, characters] : widths) {
    ScratchFolder folder;
    ChapterFile chapter("RQDX9999.PDT", "T", formats::JobHeader{});
    chapter.filler(4, format);
    chapter.close();
    std::string run;
    for (std::size_t i = 0; i < characters; ++i) run += "─";
    EXPECT_EQ(read_crlf_lines("RQDX9999.PDT").back(), "04  " + run) << format;
  }
}

// A value that could not be computed keeps the chapter from being put in
// place, whichever way its field line was written; the error names the first
// such line.
TEST(ChapterFile, AFieldThatIsNotAFiniteNumberIsNeverPutInPlace) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Covers each way a bad value can reach a field line: directly, through an optional, as the
  // second of two printf values, next to a string, as the value of a judgement line, and as ready
  // text.
  const std::pair<const char*, std::function<void(ChapterFile&)>> cases[] = {
      {"number", [&](ChapterFile& c) { c.number(5, "%8.3lf", nan); }},
      {"optional number", [&](ChapterFile& c) { c.number(5, "%8.3lf", std::optional<double>(-inf)); }},
      {"fieldf", [&](ChapterFile& c) { c.fieldf(5, "%8.3lf+%8.3lf", 1.0, inf); }},
      {"fieldf by printf", [&](ChapterFile& c) { c.fieldf(5, "%s %+8.3lf", "x", nan); }},
      {"judgement line", [&](ChapterFile& c) { c.judgement_line(5, "%8.3lf", nan, "%6.1lf", 1.0, Limit::AtMost); }},
      {"text", [&](ChapterFile& c) { c.field(5, "-nan"); }},
  };
  for (const auto& [what, write] : cases) {
    ScratchFolder folder;
    ChapterFile chapter("RQDX9999.PDT", "T", formats::JobHeader{});
    // Good fields before and after the bad one show that a later finite value does not clear the
    // mark.
    chapter.number(4, "%8.3lf", 1.0);
    write(chapter);
    chapter.number(6, "%8.3lf", 2.0);
    EXPECT_FALSE(chapter.commit()) << what;
    EXPECT_FALSE(std::filesystem::exists("RQDX9999.PDT")) << what;
  }
  // The second half takes the same fault through close(), which ends the program with a box where
  // commit() returns false.
  ScratchFolder folder;
  BoxRecorder boxes;
  const int code = exit_code_of([&] {
    ChapterFile chapter("RQDX0002.PDT", "T", formats::JobHeader{});
    chapter.fieldf(7, "%3d", 1);
    chapter.fieldf(8, "%8.3lf", nan);
    // A second bad field; the message must still name field 08, the first one.
    chapter.number(9, "%8.3lf", inf);
    chapter.close();
  });
  EXPECT_EQ(code, 1);
  ASSERT_EQ(boxes.boxes.size(), 1U);
  // The message quotes the whole field line: the number 08, two blanks, and nan set right in eight
  // columns.
  EXPECT_EQ(boxes.boxes[0].text, "(ERROR)-帳票ファイル(RQDX0002.PDT)の値(08       nan)が計算できません.");
}

TEST(ChapterFile, AChapterThatCannotBeWrittenEndsTheProgramAndLeavesNoHalfFile) {
  ScratchFolder folder;
  BoxRecorder boxes;
  // A folder under the chapter's name makes the final step of close() fail although the contents
  // are good.
  std::filesystem::create_directory("RQDX0001.PDT");  // the name is taken by a folder
  const int code = exit_code_of([] {
    ChapterFile chapter("RQDX0001.PDT", "トライアル結果", formats::JobHeader{});
    chapter.summary_heading("トライアル結果");
    chapter.close();
  });
  EXPECT_EQ(code, 1);
  ASSERT_EQ(boxes.boxes.size(), 1U);
  EXPECT_NE(boxes.boxes[0].text.find("RQDX0001.PDT"), std::string::npos);
  // The folder is still there, so the failed chapter has not replaced what held its name.
  EXPECT_TRUE(std::filesystem::is_directory("RQDX0001.PDT"));
}

}  // namespace
}  // namespace report
