// The whole pass over HIKAE.SIK, on hand-written files of one layer, one
// plane row and one pile per section.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "reports/ancrep/ancrep.h"
#include "reports/ancrep/hikae_fixtures.h"
#include "reports/common/testing/chapter_grammar.h"
#include "reports/common/testing/report_test_support.h"

namespace ancrep {
namespace {

namespace fs = std::filesystem;
using report::testing::BoxRecorder;
using report::testing::exit_code_of;
using report::testing::follows_chapter_grammar;
using report::testing::read_crlf_lines;
using report::testing::ScratchFolder;
using report::testing::write_file;
using Lines = std::vector<std::string>;
using fixtures::distance_sections;
using fixtures::header_text;
using fixtures::joined;
using fixtures::RunShape;
using fixtures::Sections;
using fixtures::tie_and_wale_sections;

int run_on(const std::string& text) {
  write_file("HIKAE.SIK", text);
  return exit_code_of(anchorage_report_main);
}

// --- Failures before any section --------------------------------------------

TEST(AnchorageReport, WithoutItsResultFileEndsBeforeAnyChapter) {
  ScratchFolder folder;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of(anchorage_report_main), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-報告書データファイル(HIKAE.SIK)がオープンできません.");
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(AnchorageReport, AnUnknownAnchorageTypeEndsTheRun) {
  ScratchFolder folder;
  BoxRecorder boxes;
  RunShape shape;
  shape.anchorage_type = 3;
  EXPECT_EQ(run_on(header_text(shape)), 1);
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.last_text().find("控え工の種類(3)"), std::string::npos);
  EXPECT_FALSE(fs::exists("RQDX3040.PDT"));
}

struct TypeCase {
  const char* name;
  int anchorage_type;
  int anchorage_method;
};

class AnchorageTypeNotReadYet : public ::testing::TestWithParam<TypeCase> {};

TEST_P(AnchorageTypeNotReadYet, EndsTheRunBeforeTheDistanceSections) {
  ScratchFolder folder;
  BoxRecorder boxes;
  RunShape shape;
  shape.anchorage_type = GetParam().anchorage_type;
  shape.anchorage_method = GetParam().anchorage_method;
  const double distances[kCaseSlots] = {12.5, 0.0, 0.0};
  Sections sections{{"ヘッダー", header_text(shape)}};
  for (const Sections& part : {distance_sections(shape, distances), tie_and_wale_sections(shape)}) {
    sections.insert(sections.end(), part.begin(), part.end());
  }
  EXPECT_EQ(run_on(joined(sections, sections.size())), 1);
  EXPECT_NE(boxes.last_text().find("読み込めません"), std::string::npos);
  EXPECT_FALSE(fs::exists("RQDX3040.PDT"));
}

INSTANTIATE_TEST_SUITE_P(Cases, AnchorageTypeNotReadYet,
                         ::testing::Values(TypeCase{"Chang", 0, 3}, TypeCase{"PhriOnCGround", 0, 1},
                                           TypeCase{"PhriOnSGround", 0, 2}, TypeCase{"AnchorPlate", 1, 3},
                                           TypeCase{"CoupledPiles", 2, 3}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace ancrep
