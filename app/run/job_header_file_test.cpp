#include "app/run/job_header_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "engines/common/job_header.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace {

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A name as the file system spells it (UTF-8), from a code page 932 literal.
fs::path utf8_path(const std::string& cp932) { return fs::path(platform::cp932_to_utf8(cp932)); }

TEST(JobName, FileNameWithoutItsLastExtension) {
  EXPECT_EQ(run::job_name("/data/KAI.A.zd2"), "KAI.A");
  EXPECT_EQ(run::job_name("KAI"), "KAI");
  EXPECT_EQ(run::job_name("/home/user/projects/quay.zd2"), "quay");
  EXPECT_EQ(run::job_name("/data/.zd2"), "");
}

TEST(JobName, AProjectNeverSavedIsUntitled) {
  EXPECT_EQ(run::job_name(fs::path()), "無題");
  EXPECT_EQ(run::job_name(fs::path("無題")), "無題");
}

TEST(JobName, AUtf8FileNameIsWrittenInCodePage932) {
  EXPECT_EQ(run::job_name(utf8_path("/data/岸壁設計.zd2")), "岸壁設計");
}

TEST(JobName, TheProjectPathIsNotChangedAndEveryRunDerivesTheSameName) {
  app::ProjectData p;
  p.file_path = "/data/KAI.A.zd2";
  EXPECT_EQ(run::job_header_lines(p)[0], "KAI.A");
  EXPECT_EQ(run::job_header_lines(p)[0], "KAI.A");
  EXPECT_EQ(p.file_path, fs::path("/data/KAI.A.zd2"));
}

TEST(JobHeaderLines, NameTitlePaddedTo36CharactersAndSixZeros) {
  app::ProjectData p;
  p.file_path = "/data/quay.zd2";
  p.job_title = "岸壁";
  const std::vector<std::string> expected = {
      "quay", "岸壁" + std::string(34, ' '), " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ",
  };
  EXPECT_EQ(run::job_header_lines(p), expected);
}

TEST(JobHeaderLines, LongTextsAreCutWhereNoReaderSplitsACharacter) {
  app::ProjectData p;
  // 36 double-byte characters: 72 bytes, of which the readers keep 66.
  std::string title;
  for (int i = 0; i < 36; ++i) title += "岸";
  p.job_title = title;
  // "A" then double-byte characters: byte 32 falls inside a character.
  std::string name = "A";
  for (int i = 0; i < 20; ++i) name += "壁";
  p.file_path = utf8_path("/data/" + name + ".zd2");

  const auto lines = run::job_header_lines(p);
  EXPECT_EQ(lines[0], name.substr(0, 31));
  EXPECT_EQ(lines[1], title.substr(0, 66));

  p.job_title = "A" + title.substr(0, 70);  // 35 double-byte characters after "A": 71 bytes
  EXPECT_EQ(run::job_header_lines(p)[1], "A" + title.substr(0, 64));
}

class JobHeaderFolder : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pmv_jobheader_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(JobHeaderFolder, WrittenWithCrLfAndReplacingTheFileThatWasThere) {
  std::ofstream(folder_ / "CAL_FILE.INF") << "old\nfile\nwith\nmore\nlines\nthan\nthe\nnew\none\n";
  app::ProjectData p;
  p.job_title = "T";
  ASSERT_TRUE(run::write_job_header(folder_, p));
  EXPECT_EQ(read_bytes(folder_ / "CAL_FILE.INF"),
            "無題\r\nT" + std::string(35, ' ') + "\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
}

TEST_F(JobHeaderFolder, TheBatchProgramsReadNameTitleAndZerosWhole) {
  app::ProjectData p;
  std::string title;
  for (int i = 0; i < 36; ++i) title += "題";
  p.job_title = title;
  std::string name;
  for (int i = 0; i < 20; ++i) name += "名";
  p.file_path = utf8_path("/x/" + name + ".zd2");
  ASSERT_TRUE(run::write_job_header(folder_, p));

  const fs::path previous = fs::current_path();
  fs::current_path(folder_);
  engine::JobHeader header;
  const int result = engine::read_job_header(header);
  fs::current_path(previous);

  ASSERT_EQ(result, 0);
  const auto lines = run::job_header_lines(p);
  EXPECT_EQ(header.name, lines[0]);
  EXPECT_EQ(header.title, lines[1]);
  EXPECT_EQ(header.name, name.substr(0, 32));
  EXPECT_EQ(header.title, title.substr(0, 66));
  EXPECT_EQ(header.year + header.month + header.day + header.hour + header.minute + header.second, 0);
}

}  // namespace
