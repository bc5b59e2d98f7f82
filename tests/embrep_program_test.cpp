// EMBREP after EPRESS, PRESREP and NEIRE on the shipped sample project in the
// deflection-curve method, as the chain runs them: the built programs in a
// temporary program folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.h"
#include "reports/common/chapter_file.h"
#include "tests/support/chapter_fields.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/files.h"
#include "tests/support/neire_sik_walk.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

using test_support::read_crlf_lines;
using test_support::read_file;
using test_support::replace_in;
using test_support::ScratchFolder;
using test_support::write_file;
using Lines = std::vector<std::string>;

using test_support::field_values;

// The diagram moments of each case of NEIRE.SIK.
std::vector<formats::MomentTable> sik_moments() {
  // The name is relative, so the result file is looked up in the current folder, and NEIRE must
  // have run there first. The tables keep the file's case order, which lets the caller pair them
  // with chapters by index.
  std::vector<formats::MomentTable> out;
  const auto sik = test_support::read_neire_sik_through("NEIRE.SIK");
  for (const auto& written : sik->cases) out.push_back(written->moments);
  return out;
}

// Each test gets its own scratch folder holding the shipped data, the sample inputs and the built
// programs. Set-up uses relative paths while run() uses folder_.path(), so both must mean the same
// folder.
class SampleEmbedmentReport : public ::testing::Test {
protected:
  void SetUp() override {
    test_support::copy_shipped_data(".");
    const fs::path sample = test_support::source_folder() / "tests" / "fixtures" / "sample";
    for (const char* name : {"CAL_DAT.DAT", "CAL_NIR.DAT", "CAL_FILE.INF"}) fs::copy_file(sample / name, name);
    for (const char* program : {"EPRESS", "CANDPICK", "FAILANG", "PRESREP", "NEIRE", "EMBREP"}) {
      test_support::lay_out_program(test_support::program_folder(), ".", program);
    }
  }
  // The environment belongs to the whole test process; left set, the variable would point later
  // tests at this test's answers file.
  void TearDown() override { ::unsetenv("PMV_SCRIPT"); }

  // Call this before run(): the variable has to be in the environment when a program starts.
  void answers(const std::string& lines) {
    write_file("ANSWERS.TXT", lines);
    ::setenv("PMV_SCRIPT", (folder_.path() / "ANSWERS.TXT").c_str(), 1);
  }
  // EXPECT is used because ASSERT cannot return from a non-void function. The exit code therefore
  // comes back even after a failed start, and callers still compare it themselves.
  int run(const char* program) {
    const auto outcome = platform::process::run(folder_.path() / program, {}, folder_.path());
    EXPECT_TRUE(outcome.started && outcome.exited) << program;
    return outcome.exit_code;
  }

  ScratchFolder folder_;
};

TEST_F(SampleEmbedmentReport, DeflectionCurveChaptersAreSoundAndPrintTheMomentsOfNeireSik) {
  // The method is switched in both input files, each with its own numbering: 6 to 7 here, 1 to 2
  // in CAL_NIR.DAT.
  replace_in("CAL_DAT.DAT", " 6 $根入れ部の計算方法", " 7 $根入れ部の計算方法");
  replace_in("CAL_NIR.DAT", " 1 $矢板計算SW", " 2 $矢板計算SW");
  // NEIRE: go on with the ordinary case's deflection tip above its
  // free-earth-support tip, then one of the two maximum moments per case.
  answers("yes\n1\n0\n");
  // The order matters, since later programs work on what earlier ones leave in the folder; the
  // first non-zero exit code ends the test.
  for (const char* program : {"EPRESS", "PRESREP", "NEIRE", "EMBREP"}) ASSERT_EQ(run(program), 0) << program;

  for (const char* chapter : {"RQDX1003.PDT", "RQDX1004.PDT", "RQDX2003.PDT", "RQDX2004.PDT", "RQDX3000.PDT"}) {
    EXPECT_TRUE(test_support::follows_chapter_grammar(chapter)) << chapter;
  }
  EXPECT_TRUE(fs::exists("ZM_ZMT00.PZK"));
  EXPECT_TRUE(fs::exists("ZM_ZMT01.PZK"));

  const auto moments = sik_moments();
  // Checked before the loop because chapters[] has just two entries and is indexed by case.
  ASSERT_EQ(moments.size(), 2u);
  const char* const chapters[] = {"RQDX1004.PDT", "RQDX2004.PDT"};
  for (std::size_t c = 0; c < moments.size(); ++c) {
    Lines printed_moments, printed_levels;
    for (int k = 0; k < moments[c].point_count; ++k) {
      // The expected values go through the reports' own formatter, so the comparison is between
      // texts at three decimals, not between doubles.
      printed_moments.push_back(report::format_number("%14.3lf", moments[c].moment[k]));
      printed_levels.push_back(report::format_number("%8.3lf", moments[c].position[k]));
    }
    const Lines chapter = read_crlf_lines(chapters[c]);
    // Two empty lists would compare equal, so this keeps the checks below from passing on nothing.
    EXPECT_FALSE(printed_moments.empty());
    EXPECT_EQ(field_values(chapter, "TYM_MO2.PFM", "01"), printed_moments) << chapters[c];
    EXPECT_EQ(field_values(chapter, "TYM_MO2.PFM", "00"), printed_levels) << chapters[c];
    // max_row is an index into the moment table, and the one-element list also demands that the
    // record appears exactly once in the chapter.
    const int max_row = moments[c].max_row;
    EXPECT_EQ(field_values(chapter, "TYM_MO4.PFM", "00"),
              Lines{report::format_number("%10.3lf", moments[c].moment[max_row])});
  }
  // The sample's catalog steel sheet pile with corrosion: its figure is named.
  EXPECT_TRUE(fs::exists("FYAITA.PZK"));
  const Lines decision = read_crlf_lines("RQDX3000.PDT");
  // The whole line has to match, including the run of blanks before the file name.
  EXPECT_NE(std::find(decision.begin(), decision.end(), "$0                  FYAITA.PZK"), decision.end());
}

TEST_F(SampleEmbedmentReport, WithoutThePressureReportsItemNumbersEmbrepStops) {
  replace_in("CAL_DAT.DAT", " 6 $根入れ部の計算方法", " 7 $根入れ部の計算方法");
  replace_in("CAL_NIR.DAT", " 1 $矢板計算SW", " 2 $矢板計算SW");
  answers("yes\n1\n0\n");
  // PRESREP is left out on purpose; the inputs and answers are otherwise those of the test above.
  for (const char* program : {"EPRESS", "NEIRE"}) ASSERT_EQ(run(program), 0) << program;
  EXPECT_EQ(run("EMBREP"), 1);
  // The stop must come before the first chapter is written, not just end in exit code 1.
  EXPECT_FALSE(fs::exists("RQDX1003.PDT"));
}

}  // namespace
