// RQDX1TRL as the chain runs it: the built program in a program folder with
// the job header and the three trial-result files, judged by its exit code
// and its chapters.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/trial_fixtures.h"
#include "platform/process.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

namespace fixtures = formats::testing;

using test_support::ScratchFolder;

// Lays the built program into the scratch folder and starts it there with no arguments. The trial
// files must be written, or removed, before this call, since the program runs to its end inside
// it.
platform::process::Outcome run_rqdx1trl(const ScratchFolder& folder) {
  test_support::lay_out_program(test_support::program_folder(), folder.path(), "RQDX1TRL");
  return platform::process::run(folder.path() / "RQDX1TRL", {}, folder.path());
}

TEST(Rqdx1trlProgram, WritesBothChaptersInTheProgramFolder) {
  ScratchFolder folder;
  fixtures::write_trial_files(fixtures::kNeireTwoCases, fixtures::kHikaeCoupledPiles,
                              fixtures::kTaiharaMemberTwoCasesTowing);
  const auto outcome = run_rqdx1trl(folder);
  // EXPECT rather than ASSERT, so a bad exit still lets both chapters be judged and one run shows
  // every failure.
  EXPECT_TRUE(outcome.succeeded());
  EXPECT_TRUE(test_support::follows_chapter_grammar(folder.path() / "RQDX0001.PDT"));
  EXPECT_TRUE(test_support::follows_chapter_grammar(folder.path() / "RQDX0000.PDT"));
}

TEST(Rqdx1trlProgram, AMissingTrialFileEndsWithExitCode1AndNoChapter) {
  ScratchFolder folder;
  fixtures::write_trial_files(fixtures::kNeireOneCase, fixtures::kHikaeSheetPileOneCase,
                              fixtures::kTaiharaRodOneCase);
  // fs::remove only returns false for a name that isn't there, so a misspelt name would leave all
  // three files in place and show up as a failed exit code check below.
  fs::remove(folder.path() / "TAIHARA.TRL");
  const auto outcome = run_rqdx1trl(folder);
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.exit_code, 1);
  // Either chapter alone fails the test, so an output begun before the missing input was noticed
  // is caught.
  EXPECT_FALSE(fs::exists(folder.path() / "RQDX0001.PDT"));
  EXPECT_FALSE(fs::exists(folder.path() / "RQDX0000.PDT"));
}

}  // namespace
