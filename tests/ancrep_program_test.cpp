// ANCREP as the chain runs it after HIKAE: the built program in a program
// folder with the job header and HIKAE.SIK, judged by its exit code and its
// chapters.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/process.h"
#include "reports/ancrep/hikae_fixtures.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

using test_support::read_crlf_lines;
using test_support::ScratchFolder;
using test_support::write_file;

// The working directory is the scratch folder, so the job header and HIKAE.SIK have to be written
// before this call.
platform::process::Outcome run_ancrep(const ScratchFolder& folder) {
  test_support::lay_out_program(test_support::program_folder(), folder.path(), "ANCREP");
  return platform::process::run(folder.path() / "ANCREP", {}, folder.path());
}

TEST(AncrepProgram, WritesTheChaptersOfTheRunUnderItsJobHeader) {
  ScratchFolder folder;
  // Name, title, then six numbers, one per line. The last check of this test expects the numbers
  // right-aligned in four columns each, then eight blanks and the name: 26 becomes "  26" and 5
  // becomes "   5".
  write_file("CAL_FILE.INF", "QUAY1\r\n岸壁の設計\r\n26\r\n12\r\n14\r\n13\r\n5\r\n9\r\n");
  ancrep::fixtures::RunShape shape;
  shape.case_count = 2;
  const double distances[3] = {12.5, 14.25, 0.0};
  const auto sections = ancrep::fixtures::whole_file(shape, ancrep::fixtures::chang_sections, distances);
  // Passing the full section count joins the whole file; a smaller count would cut it short.
  write_file("HIKAE.SIK", ancrep::fixtures::joined(sections, sections.size()));
  const auto outcome = run_ancrep(folder);
  ASSERT_TRUE(outcome.succeeded());
  for (const char* chapter : {"RQDX3030.PDT", "RQDX3031.PDT", "RQDX3032.PDT", "RQDX3034.PDT", "RQDX3040.PDT",
                              "RQDX3050.PDT", "RQDX3070.PDT", "RQDX3010.PDT", "RQDX3020.PDT"}) {
    EXPECT_TRUE(test_support::follows_chapter_grammar(folder.path() / chapter)) << chapter;
  }
  // at(1) throws on a chapter of fewer than two lines, which fails the test instead of reading
  // past the end.
  EXPECT_EQ(read_crlf_lines("RQDX3070.PDT").at(1), "  26  12  14  13   5   9        QUAY1");
}

TEST(AncrepProgram, WithoutHikaeSikEndsWithExitCode1AndNoChapter) {
  ScratchFolder folder;
  const auto outcome = run_ancrep(folder);
  // Checked apart from the code, so that a program killed by a signal does not pass as a refusal.
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.exit_code, 1);
  for (const auto& entry : fs::directory_iterator(folder.path())) EXPECT_NE(entry.path().extension(), ".PDT");
}

}  // namespace
