/*
 * Tests that the open functions find a name under another case, give a null handle on failure and
 * close the stream with its handle.
 */
#include "platform/file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder that is the current folder while the test runs.
class CurrentFolder : public ::testing::Test {
protected:
  test_support::ScratchFolder scratch_;
  const fs::path folder_ = scratch_.path();
};

// Reads at most 63 characters and keeps the line end, so the expected text has one too; at end of
// file it gives an empty string.
std::string first_line(std::FILE* file) {
  char buffer[64] = {};
  return std::fgets(buffer, sizeof buffer, file) != nullptr ? buffer : "";
}

TEST_F(CurrentFolder, FindsAFileUnderAnotherCaseOfItsName) {
  std::ofstream("hikae.sik") << "lower\n";
  const platform::File file = platform::open_file_ci("HIKAE.SIK", "rb");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(first_line(file.get()), "lower\n");
}

TEST_F(CurrentFolder, AMissingFileGivesNoHandle) {
  EXPECT_EQ(platform::open_file_ci("NEIRE.SIK", "rb"), nullptr);
  // Mode "w" creates a file but no folder, so the missing parent makes the open fail.
  EXPECT_EQ(platform::open_file(folder_ / "no such folder" / "A.DAT", "w"), nullptr);
}

TEST_F(CurrentFolder, ANewFileTakesTheNameAsGivenAndIsClosedWithItsHandle) {
  {
    const platform::File file = platform::open_file_ci("NEIRE.TRL", "w");
    ASSERT_NE(file, nullptr);
    std::fputs("written\n", file.get());
  }
  // Closing flushed the stream: the whole text is on disk.
  std::ifstream in(folder_ / "NEIRE.TRL");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "written");
}

}  // namespace
