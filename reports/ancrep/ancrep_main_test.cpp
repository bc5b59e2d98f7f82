// The whole pass over HIKAE.SIK, on hand-written files of one layer, one
// plane row and one pile per section.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "reports/ancrep/ancrep.h"
#include "reports/ancrep/hikae_fixtures.h"
#include "tests/support/box_recorder.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace ancrep {
namespace {

namespace fs = std::filesystem;
using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::follows_chapter_grammar;
using test_support::read_crlf_lines;
using test_support::ScratchFolder;
using test_support::write_file;
using Lines = std::vector<std::string>;
using fixtures::chang_sections;
using fixtures::distance_sections;
using fixtures::header_text;
using fixtures::joined;
using fixtures::phri_sections;
using fixtures::pile_group_sections;
using fixtures::plate_sections;
using fixtures::RunShape;
using fixtures::Sections;
using fixtures::tie_and_wale_sections;

// Runs the whole pass on the given text. HIKAE.SIK goes into the current folder under the name the
// report opens, so the caller needs its ScratchFolder alive first; a run that reaches its end
// gives 0.
int run_on(const std::string& text) {
  write_file("HIKAE.SIK", text);
  return exit_code_of(anchorage_report_main);
}

// --- The anchorage part of each type ----------------------------------------

struct TypeFixture {
  const char* name;
  RunShape shape;
  // Builds the sections of the one anchorage type under test, which the pass reads between the
  // header and the distance sections.
  Sections (*anchorage)(const RunShape&);
  // Required distance by case, in the order ordinary, seismic, towing; a case the shape leaves out
  // holds 0.0.
  double distances[kCaseCount];
  Lines chapters;  // every chapter the run writes
};

Sections whole_file(const TypeFixture& f) { return fixtures::whole_file(f.shape, f.anchorage, f.distances); }

Lines chapters_in_folder() {
  Lines names;
  for (const auto& entry : fs::directory_iterator(".")) {
    if (entry.path().extension() == ".PDT") names.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order, so both this list and the expected one are sorted
  // before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

class EveryAnchorageType : public ::testing::TestWithParam<TypeFixture> {};

// Sections are taken by place, so a reader that takes a line too many or too few shifts whatever
// follows. The anchorage-side wale is read last, and its heading in RQDX3020.PDT shows that the
// pass was still in step there.
TEST_P(EveryAnchorageType, ThePassStaysInStepToTheLastWale) {
  ScratchFolder folder;
  BoxRecorder boxes;
  const Sections sections = whole_file(GetParam());
  ASSERT_EQ(run_on(joined(sections, sections.size())), 0) << boxes.last_text();
  Lines expected = GetParam().chapters;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(chapters_in_folder(), expected);
  for (const std::string& chapter : expected) EXPECT_TRUE(follows_chapter_grammar(chapter)) << chapter;
  const Lines wales = read_crlf_lines("RQDX3020.PDT");
  EXPECT_NE(std::find(wales.begin(), wales.end(), "00  控え側腹起こし"), wales.end());
  // With KEEP set in the environment, the run's files are copied out of the scratch folder for
  // inspection by hand.
  if (getenv("KEEP")) fs::copy(".", std::string("/tmp/ancrep_out_") + GetParam().name, fs::copy_options::recursive);
}

TEST_P(EveryAnchorageType, AFileCutAfterAnySectionEndsWithExitCode1) {
  ScratchFolder folder;
  const Sections sections = whole_file(GetParam());
  // The count stops one short of the full file, so at least the last section is missing; 0 gives
  // an empty file. The run must end with a single box saying that the file ends midway.
  for (std::size_t kept = 0; kept < sections.size(); ++kept) {
    BoxRecorder boxes;
    const std::string last = kept == 0 ? "(none)" : sections[kept - 1].name;
    EXPECT_EQ(run_on(joined(sections, kept)), 1) << "cut after " << last;
    EXPECT_EQ(boxes.boxes.size(), 1u) << "cut after " << last;
    EXPECT_NE(boxes.last_text().find("途中で終わっています"), std::string::npos) << "cut after " << last;
  }
}

// Chapters expected of all the fixtures. RQDX3050.PDT is added when the seismic case is computed,
// RQDX3060.PDT when the towing distance differs from the ordinary one.
const Lines kTail{"RQDX3040.PDT", "RQDX3070.PDT", "RQDX3010.PDT", "RQDX3020.PDT"};

Lines with(Lines lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

RunShape shape_of(int type, int method, int case_count, int towing_flag, int tie_kind) {
  RunShape s;
  s.anchorage_type = type;
  s.anchorage_method = method;
  s.case_count = case_count;
  s.towing_flag = towing_flag;
  s.tie_kind = tie_kind;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Types, EveryAnchorageType,
    ::testing::Values(
        TypeFixture{"ChangAllCases", shape_of(0, 3, 2, 1, 1), chang_sections, {12.5, 14.25, 13.0},
                    with(kTail, {"RQDX3030.PDT", "RQDX3031.PDT", "RQDX3032.PDT", "RQDX3033.PDT", "RQDX3034.PDT",
                                 "RQDX3050.PDT", "RQDX3060.PDT"})},
        TypeFixture{"PhriOrdinaryAndTowingAtTheSameDistance", shape_of(0, 1, 1, 1, 2), phri_sections,
                    {12.5, 0.0, 12.5},
                    with(kTail, {"RQDX3030.PDT", "RQDX3031.PDT", "RQDX3033.PDT", "RQDX3034.PDT"})},
        TypeFixture{"PhriOnSGroundBothCases", shape_of(0, 2, 2, 0, 1), phri_sections, {12.5, 14.25, 0.0},
                    with(kTail, {"RQDX3030.PDT", "RQDX3031.PDT", "RQDX3032.PDT", "RQDX3034.PDT", "RQDX3050.PDT"})},
        TypeFixture{"AnchorPlateAllCases", shape_of(1, 3, 2, 1, 3), plate_sections, {12.5, 14.25, 13.0},
                    with(kTail, {"RQDX3030.PDT", "RQDX3050.PDT", "RQDX3060.PDT"})},
        TypeFixture{"CoupledPilesOrdinaryCase", shape_of(2, 3, 1, 0, 1), pile_group_sections, {12.5, 0.0, 0.0},
                    with(kTail, {"RQDX3030.PDT", "RQDX3031.PDT", "RQDX3032.PDT"})}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// --- Failures before any section --------------------------------------------

TEST(AnchorageReport, WithoutItsResultFileEndsBeforeAnyChapter) {
  ScratchFolder folder;
  BoxRecorder boxes;
  // The absent job header is no error, so the run gets as far as opening HIKAE.SIK, and the empty
  // folder shows that it stops there.
  EXPECT_EQ(exit_code_of(anchorage_report_main), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-報告書データファイル(HIKAE.SIK)がオープンできません.");
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(AnchorageReport, AnUnknownAnchorageTypeEndsTheRun) {
  ScratchFolder folder;
  BoxRecorder boxes;
  RunShape shape;
  shape.anchorage_type = 3;
  // The text holds the header alone, so a run that accepted type 3 would also end with 1 for want
  // of further sections. The message naming the type tells the two endings apart.
  EXPECT_EQ(run_on(header_text(shape)), 1);
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.last_text().find("控え工の種類(3)"), std::string::npos);
  EXPECT_FALSE(fs::exists("RQDX3040.PDT"));
}

}  // namespace
}  // namespace ancrep
