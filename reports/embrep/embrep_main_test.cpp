// The main routine on a NEIRE.SIK written by the embedment engine's own
// section writers: the chapters of each case and the decision, the files it
// needs and a file that ends early.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/common/chapter_file.h"
#include "reports/embrep/embrep.h"
#include "reports/embrep/neire_sik_fixture_for_test.h"
#include "tests/support/box_recorder.h"
#include "tests/support/chapter_fields.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace embrep {
namespace {

namespace fs = std::filesystem;
using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::read_crlf_lines;
using test_support::read_file;
using test_support::ScratchFolder;
using test_support::write_file;
using Lines = std::vector<std::string>;

using test_support::field_values;

// Compares whole lines, spaces included, so "98   1.5" and "98  1.5" are different lines.
bool holds_line(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class EmbedmentReportMain : public ::testing::Test {
protected:
  // Provides the inputs a run needs besides NEIRE.SIK, which each test writes itself with the
  // settings it wants.
  void SetUp() override {
    fs::copy_file(test_support::source_folder() / "data" / "YAITA.FDM", "YAITA.FDM");
    // Two numbers on CRLF lines. MissingInputFilesEndTheRunWithTheirMessages shows that a file
    // with just the first one ends the run.
    write_file("PRT_NO.TMP", "4\r\n3\r\n");
  }
  // Turns the end of the program into an exit code, so that a test can go on after a fatal error
  // and look at the files left behind.
  int run() { return exit_code_of(embedment_report_main); }

  ScratchFolder folder_;
  BoxRecorder boxes_;
};

// Covers the plain sample settings: one case by the deflection curve, without given depths.
TEST_F(EmbedmentReportMain, DeflectionCurveOneCaseWritesItsThreeChapters) {
  testing::write_sample_sik(testing::sample_settings());
  ASSERT_EQ(run(), 0) << boxes_.last_text();
  for (const char* chapter : {"RQDX1003.PDT", "RQDX1004.PDT", "RQDX3000.PDT"}) {
    EXPECT_TRUE(test_support::follows_chapter_grammar(chapter)) << chapter;
  }
  // The chapters numbered 2003 and 2004 belong to the second case and must be absent when there is
  // just one.
  EXPECT_FALSE(fs::exists("RQDX2003.PDT"));
  EXPECT_FALSE(fs::exists("RQDX2004.PDT"));
  EXPECT_TRUE(fs::exists("ZM_ZMT00.PZK"));
  EXPECT_TRUE(fs::exists("FYAITA.PZK"));

  // The moments and levels as the engine wrote them.
  const neire::MomentDiagram moments = testing::sample_moments();
  Lines printed_moments, printed_levels;
  for (int k = 0; k < moments.count; ++k) {
    printed_moments.push_back(report::format_number("%14.3lf", moments.moment[k]));
    // The engine's depths count downward from level 1.0, while the chapter prints levels: a depth
    // of 2.5 has to appear as -1.500.
    printed_levels.push_back(report::format_number("%8.3lf", 1.0 - moments.depth[k]));
  }
  const Lines chapter = read_crlf_lines("RQDX1004.PDT");
  EXPECT_EQ(field_values(chapter, "TYM_MO2.PFM", "01"), printed_moments);
  EXPECT_EQ(field_values(chapter, "TYM_MO2.PFM", "00"), printed_levels);
  // No depths were given, so the heading of that section must not appear at all, not even over an
  // empty table.
  EXPECT_FALSE(holds_line(chapter, "$M2 任意位置の曲げモーメント"));
  // Deflection curve: the required factor of the method, not of the ground.
  EXPECT_TRUE(holds_line(read_crlf_lines("RQDX1003.PDT"), "97  1.2"));
  // The decision chapter read the file to its end.
  const Lines decision = read_crlf_lines("RQDX3000.PDT");
  EXPECT_TRUE(holds_line(decision, "00  ＩＩＩ型"));
  EXPECT_TRUE(holds_line(decision, "$0                  FYAITA.PZK"));
  EXPECT_FALSE(holds_line(decision, "$M2 根入れ安全率の算定"));
}

// The second case brings its own pair of chapters and a second diagram file, and the given depths
// add a section to the moment chapter of both cases.
TEST_F(EmbedmentReportMain, TwoCasesWithGivenDepthsWriteTheSeismicChaptersToo) {
  formats::CalNir s = testing::sample_settings();
  s.case_count = 2;
  s.user_positions = {2, {1.0, 2.0}};
  // Gives the second case a factor of its own, which shows that the value printed in RQDX2003.PDT
  // is taken by case index.
  s.deflection_safety_factor[1] = 1.05;
  testing::write_sample_sik(s);
  ASSERT_EQ(run(), 0) << boxes_.last_text();
  for (const char* chapter : {"RQDX1003.PDT", "RQDX1004.PDT", "RQDX2003.PDT", "RQDX2004.PDT", "RQDX3000.PDT"}) {
    EXPECT_TRUE(test_support::follows_chapter_grammar(chapter)) << chapter;
  }
  EXPECT_TRUE(holds_line(read_crlf_lines("RQDX1004.PDT"), "$M2 任意位置の曲げモーメント"));
  EXPECT_TRUE(holds_line(read_crlf_lines("RQDX2004.PDT"), "$M2 任意位置の曲げモーメント"));
  EXPECT_TRUE(holds_line(read_crlf_lines("RQDX2003.PDT"), "97  1.1"));  // 1.05 printed with one decimal
  EXPECT_TRUE(fs::exists("ZM_ZMT01.PZK"));
  EXPECT_TRUE(holds_line(read_crlf_lines("RQDX3000.PDT"), "$0  Y_ORYK3.PFM"));
}

// Takes the other branch of report_case. The sample settings use the deflection curve, so the
// method has to be set here.
TEST_F(EmbedmentReportMain, FreeEarthSupportWritesItsChaptersAndTheSafetyFactorsOfBothCases) {
  formats::CalNir s = testing::sample_settings();
  s.method = kFreeEarthSupport;
  s.case_count = 2;
  s.user_positions = {1, {1.0}};
  testing::write_sample_sik(s);
  ASSERT_EQ(run(), 0) << boxes_.last_text();
  for (const char* chapter : {"RQDX1003.PDT", "RQDX1004.PDT", "RQDX2003.PDT", "RQDX2004.PDT", "RQDX3000.PDT"}) {
    EXPECT_TRUE(test_support::follows_chapter_grammar(chapter)) << chapter;
  }
  EXPECT_EQ(read_crlf_lines("RQDX1004.PDT").front(), "[常  時]最大曲げモーメント");
  EXPECT_TRUE(fs::exists("ZM_ZMT01.PZK"));
  // Not given: 1.5 for the ordinary case of sandy ground, 1.2 for the seismic.
  EXPECT_TRUE(holds_line(read_crlf_lines("RQDX1003.PDT"), "98   1.5"));
  EXPECT_TRUE(holds_line(read_crlf_lines("RQDX2003.PDT"), "98   1.2"));
  const Lines decision = read_crlf_lines("RQDX3000.PDT");
  // The decision chapter repeats the free-earth factors of both cases, so the values must outlive
  // the writing of the case chapters.
  EXPECT_TRUE(holds_line(decision, "04    1.5"));
  EXPECT_TRUE(holds_line(decision, "04    1.2"));
}

// Three failures in the order in which the program opens its inputs. The counter file is restored
// before NEIRE.SIK is removed, since otherwise its message would come first again.
TEST_F(EmbedmentReportMain, MissingInputFilesEndTheRunWithTheirMessages) {
  testing::write_sample_sik(testing::sample_settings());
  fs::remove("PRT_NO.TMP");
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(boxes_.last_text(), "(ERROR)-見出し番号ファイル(PRT_NO.TMP)がオープンできません.");

  // The file opens but lacks its second number. The test asks just for the file name in the
  // message, not for the exact wording.
  write_file("PRT_NO.TMP", "4\r\n");
  EXPECT_EQ(run(), 1);
  EXPECT_NE(boxes_.last_text().find("PRT_NO.TMP"), std::string::npos);

  write_file("PRT_NO.TMP", "4\r\n3\r\n");
  fs::remove("NEIRE.SIK");
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(boxes_.last_text(), "(ERROR)-報告書データファイル(NEIRE.SIK)がオープンできません.");
  // None of the three runs got as far as a case, so no chapter may exist.
  EXPECT_FALSE(fs::exists("RQDX1003.PDT"));
}

// Fixes the order of reading and writing: chapters are written case by case, and the decision
// waits for the last section of the file.
TEST_F(EmbedmentReportMain, AFileThatEndsEarlyKeepsTheChaptersWrittenAndEndsWithCode1) {
  testing::write_sample_sik(testing::sample_settings());
  const std::string whole = read_file("NEIRE.SIK");
  // Cuts the file right before the heading of Rowe's data, leaving the cases and the section
  // properties whole. If the heading were not found, substr would keep the entire text and the
  // exit code check below would fail.
  write_file("NEIRE.SIK", whole.substr(0, whole.find("$ ロウの方法データ")));
  EXPECT_EQ(run(), 1);
  EXPECT_NE(boxes_.last_text().find("NEIRE.SIK"), std::string::npos);
  EXPECT_TRUE(fs::exists("RQDX1003.PDT"));
  EXPECT_TRUE(fs::exists("RQDX1004.PDT"));
  EXPECT_FALSE(fs::exists("RQDX3000.PDT"));
}

}  // namespace
}  // namespace embrep
