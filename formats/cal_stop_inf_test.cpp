#include "formats/cal_stop_inf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class UnfinishedRunFile : public ::testing::Test {
protected:
  test_support::ScratchFolder scratch_;
  const fs::path folder_ = scratch_.path();
};

TEST_F(UnfinishedRunFile, IsWrittenAsItsLinesAndReadBack) {
  const formats::UnfinishedRun run{5, 9, "根入れ長の計算 (NEIRE)"};
  ASSERT_TRUE(formats::write_unfinished_run(folder_, run));
  EXPECT_EQ(test_support::read_file(folder_ / "CAL_STOP.INF"), "5\r\n9\r\n根入れ長の計算 (NEIRE)\r\n");
  EXPECT_EQ(formats::read_unfinished_run(folder_), run);
}

TEST_F(UnfinishedRunFile, NoMarkIsACompletedRunAndRemovingItLeavesNone) {
  EXPECT_EQ(formats::read_unfinished_run(folder_), std::nullopt);
  EXPECT_TRUE(formats::remove_unfinished_run(folder_)) << "nothing to remove is no failure";
  // A mark under another spelling of its name is the same file.
  test_support::write_file(folder_ / "cal_stop.inf", "3\r\n9\r\nEPRESS\r\n");
  ASSERT_EQ(formats::read_unfinished_run(folder_), (formats::UnfinishedRun{3, 9, "EPRESS"}));
  EXPECT_TRUE(formats::remove_unfinished_run(folder_));
  EXPECT_EQ(formats::read_unfinished_run(folder_), std::nullopt);
}

// A mark that is there but damaged still says the run did not complete.
TEST_F(UnfinishedRunFile, ADamagedMarkStillMarksTheRunUnfinished) {
  struct Case {
    std::string bytes;
    formats::UnfinishedRun read;
  };
  const Case cases[] = {
      {"", {0, 0, ""}},
      {"7\n", {7, 0, ""}},
      {"x\r\n9\r\nHIKAE\r\n", {0, 9, "HIKAE"}},
  };
  for (const Case& c : cases) {
    test_support::write_file(folder_ / "CAL_STOP.INF", c.bytes);
    EXPECT_EQ(formats::read_unfinished_run(folder_), c.read) << c.bytes;
  }
}

TEST_F(UnfinishedRunFile, AMarkThatCannotBeWrittenOrRemovedIsAFailure) {
  // A folder in the mark's place can be neither overwritten nor removed as a file.
  fs::create_directories(folder_ / "CAL_STOP.INF" / "inside");
  EXPECT_FALSE(formats::write_unfinished_run(folder_, {1, 9, "VERILIST"}));
  EXPECT_FALSE(formats::remove_unfinished_run(folder_));
}

}  // namespace
