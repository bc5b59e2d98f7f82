// The free-earth-support chapters of the sample project, ordinary and seismic
// case, from the NEIRE.SIK that EPRESS and NEIRE write for it: the file is
// walked here the way the report's main routine walks it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engines/common/rounding.h"
#include "platform/process.h"
#include "reports/embrep/embrep.h"
#include "reports/embrep/free_earth_support.h"
#include "reports/embrep/free_earth_test_support.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace embrep {
namespace {

namespace fs = std::filesystem;
using formats::ResultFile;
using test_support::exit_code_of;
using test_support::follows_chapter_grammar;
using test_support::ScratchFolder;
using testing::block_after;
using testing::chapter_lines;
using testing::figure_is_sound;
using testing::number_of;

// Lays the program set out in a scratch folder for each test. Files are copied to "." while run()
// starts programs from folder_.path(), so the code relies on the scratch folder being the current
// directory.
class FreeEarthSample : public ::testing::Test {
protected:
  void SetUp() override {
    test_support::copy_shipped_data(".");
    const fs::path sample = test_support::source_folder() / "tests/fixtures/sample";
    for (const char* name : {"CAL_DAT.DAT", "CAL_NIR.DAT", "CAL_FILE.INF"}) fs::copy_file(sample / name, name);
    for (const char* program : {"EPRESS", "NEIRE", "CANDPICK", "FAILANG"}) {
      test_support::lay_out_program(test_support::program_folder(), ".", program);
    }
    // The temporary stream creates an empty file and closes it at once, so the file exists before
    // PMV_SCRIPT names it.
    std::ofstream("ANSWERS.TXT") << "";
    ::setenv("PMV_SCRIPT", (folder_.path() / "ANSWERS.TXT").c_str(), 1);
  }
  // The variable belongs to the whole process; left set, it would carry over into later tests of
  // the same binary.
  void TearDown() override { ::unsetenv("PMV_SCRIPT"); }

  // EXPECT is used because gtest's ASSERT macros need a void function. The exit code is returned
  // even when the start failed, so callers assert on it.
  int run(const char* program) {
    const auto outcome = platform::process::run(folder_.path() / program, {}, folder_.path());
    EXPECT_TRUE(outcome.started && outcome.exited);
    return outcome.exit_code;
  }

  ScratchFolder folder_;
};

TEST_F(FreeEarthSample, ChaptersOfBothCasesFollowTheGrammarAndFiguresStayInTheirFrames) {
  // NEIRE runs only once EPRESS has returned 0, and the report after both; each ASSERT stops the
  // test before a later step meets missing input.
  ASSERT_EQ(run("EPRESS"), 0);
  ASSERT_EQ(run("NEIRE"), 0);

  // The report's own main routine, as EMBREP runs it.
  test_support::write_file("PRT_NO.TMP", "1\r\n1\r\n");
  ASSERT_EQ(exit_code_of(embedment_report_main), 0);

  std::FILE* sik = std::fopen("NEIRE.SIK", "rb");
  ASSERT_NE(sik, nullptr);
  ResultFile file(sik, "NEIRE.SIK");
  formats::NeireSikHeader h{};
  formats::read_neire_sik_header(file, h);
  std::fclose(sik);
  // The checks below name chapters of two cases and index two factors, so another method or case
  // count must stop the test here.
  ASSERT_EQ(h.embedment_method, kFreeEarthSupport);
  ASSERT_EQ(h.case_count, 2);
  const double factors[] = {free_earth_required_safety_factor(h, 0), free_earth_required_safety_factor(h, 1)};

  for (const char* chapter : {"RQDX1003.PDT", "RQDX1004.PDT", "RQDX2003.PDT", "RQDX2004.PDT"}) {
    EXPECT_TRUE(follows_chapter_grammar(chapter)) << chapter;
  }
  for (const char* figure_name : {"FRE_NEI.PZK", "FRE_NMZ0.PZK", "FRE_NMZ1.PZK", "FRE_HNR0.PZK", "FRE_HNR1.PZK",
                                  "FRE_MO0.PZK", "FRE_MO1.PZK"}) {
    EXPECT_TRUE(figure_is_sound(figure_name)) << figure_name;
  }
  for (const char* figure_name : {"ZM_ZMT00.PZK", "ZM_ZMT01.PZK"}) {
    EXPECT_TRUE(figure_is_sound(figure_name, {100, 300, 4000, 6200})) << figure_name;
  }
  // In each case the printed balance holds at the printed safety factor.
  for (int c = 0; c < 2; ++c) {
    const auto lines = chapter_lines(c == 0 ? "RQDX1003.PDT" : "RQDX2003.PDT");
    const auto result = block_after(lines, "$0  FRE_NE5.PFM");
    const double x = number_of(result, 13);
    // Evaluates the cubic of one block by Horner's rule, fields 14 to 17 running from the highest
    // power down. Terms 1, 2, 3, 4 at x = 2 give 1, 4, 11, 26.
    auto moment = [&](int side) {
      const auto terms = block_after(lines, "$0  FRE_NE4.PFM     FRE_NE4.PZK", side);
      double value = 0.0;
      for (int k = 14; k <= 17; ++k) value = value * x + number_of(terms, k);
      return value;
    };
    EXPECT_NEAR(number_of(result, 0), factors[c], 0.05);
    // Dividing the second block's cubic by the first's at the printed x ties coefficients, depth
    // and factor together, so a wrong value in one of them shows up here.
    EXPECT_NEAR(moment(1) / moment(0), factors[c], 0.005) << "case " << c;
  }
}

}  // namespace
}  // namespace embrep
