// RQDX1TRL as the chain runs it: the built program in a program folder with
// the job header and the three trial-result files, judged by its exit code
// and its chapters.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/process.h"
#include "reports/rqdx1trl/trial_fixtures.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

using test_support::ScratchFolder;

platform::process::Outcome run_rqdx1trl(const ScratchFolder& folder) {
  fs::copy_file(test_support::program_folder() / "RQDX1TRL", folder.path() / "RQDX1TRL");
  return platform::process::run(folder.path() / "RQDX1TRL", {}, folder.path());
}

TEST(Rqdx1trlProgram, WritesBothChaptersInTheProgramFolder) {
  ScratchFolder folder;
  rqdx1trl::testing::write_trial_files(rqdx1trl::testing::kNeireTwoCases, rqdx1trl::testing::kHikaeCoupledPiles,
                                       rqdx1trl::testing::kTaiharaMemberTwoCasesTowing);
  const auto outcome = run_rqdx1trl(folder);
  EXPECT_TRUE(outcome.succeeded());
  EXPECT_TRUE(test_support::follows_chapter_grammar(folder.path() / "RQDX0001.PDT"));
  EXPECT_TRUE(test_support::follows_chapter_grammar(folder.path() / "RQDX0000.PDT"));
}

TEST(Rqdx1trlProgram, AMissingTrialFileEndsWithExitCode1AndNoChapter) {
  ScratchFolder folder;
  rqdx1trl::testing::write_trial_files(rqdx1trl::testing::kNeireOneCase, rqdx1trl::testing::kHikaeSheetPileOneCase,
                                       rqdx1trl::testing::kTaiharaRodOneCase);
  fs::remove(folder.path() / "TAIHARA.TRL");
  const auto outcome = run_rqdx1trl(folder);
  EXPECT_TRUE(outcome.exited);
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_FALSE(fs::exists(folder.path() / "RQDX0001.PDT"));
  EXPECT_FALSE(fs::exists(folder.path() / "RQDX0000.PDT"));
}

}  // namespace
