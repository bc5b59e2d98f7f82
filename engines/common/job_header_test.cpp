/*
 * Checks read_job_header against CAL_FILE.INF files written to disk. The fixture gives each test
 * an empty folder and makes it the current one, since that is where the reader looks; a test then
 * writes raw bytes, reads them back and compares the fields.
 */
#include "engines/common/job_header.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class JobHeaderFile : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pmv_job_header_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run with the same process id could still hold a CAL_FILE.INF,
    // which the missing-file test must not find.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    old_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    // Step out first, because some systems refuse to delete the current folder.
    fs::current_path(old_);
    fs::remove_all(folder_);
  }
  // Binary mode keeps the \r\n as given, and the temporary stream closes with the statement, so
  // the file is complete before it is read.
  void write(const std::string& bytes) { std::ofstream("CAL_FILE.INF", std::ios::binary) << bytes; }
  fs::path folder_, old_;
};

}  // namespace

TEST_F(JobHeaderFile, ReadsNameTitleDateAndTime) {
  write("QUAY1\r\n岸壁設計\r\n26\r\n4\r\n3\r\n9\r\n5\r\n7\r\n");
  engine::JobHeader header;
  EXPECT_EQ(engine::read_job_header(header), 0);
  EXPECT_EQ(header.name, "QUAY1");
  EXPECT_EQ(header.title, "岸壁設計");
  EXPECT_EQ((std::vector<int>{header.year, header.month, header.day, header.hour, header.minute, header.second}),
            (std::vector<int>{26, 4, 3, 9, 5, 7}));
}

TEST_F(JobHeaderFile, AMissingFileGivesAnEmptyHeader) {
  engine::JobHeader header;
  // Old values show that the header is reset even when nothing can be read.
  header.name = "stale";
  header.year = 99;
  EXPECT_EQ(engine::read_job_header(header), 1);
  EXPECT_EQ(header.name, "");
  EXPECT_EQ(header.year, 0);
}

TEST_F(JobHeaderFile, LongFieldsAreCutAtACharacterBoundaryAndTheIntegersStillRead) {
  // 40 bytes of name, and a title of 36 full-width characters (72 bytes).
  std::string title;
  for (int i = 0; i < 36; ++i) title += "岸";
  // The leading "A" makes the 66-byte limit fall inside the 33rd two-byte character, so the cut
  // drops back to 1 + 32 * 2 = 65 bytes.
  write(std::string(40, 'N') + "\r\n" + "A" + title + "\r\n26\r\n12\r\n14\r\n10\r\n20\r\n30\r\n");
  engine::JobHeader header;
  ASSERT_EQ(engine::read_job_header(header), 0);
  EXPECT_EQ(header.name, std::string(32, 'N'));
  EXPECT_EQ(header.title.size(), 65U);  // "A" and 32 whole characters
  EXPECT_EQ(header.title.substr(1, 2), "岸");
  EXPECT_EQ(header.day, 14);
  EXPECT_EQ(header.second, 30);
}
