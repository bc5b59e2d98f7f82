/*
 * Checks how a project path becomes a job name and what ends up in CAL_FILE.INF. The JobName tests
 * call job_name directly, while the JobHeaderFolder tests write a header into the fixture's
 * scratch folder and compare its lines or its exact bytes; the last one also reads it back through
 * formats.
 */
#include "app/run/job_header_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/cal_file_inf.h"
#include "platform/text.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// A name as the file system spells it (UTF-8), from a code page 932 literal.
fs::path utf8_path(const std::string& cp932) { return fs::path(platform::cp932_to_utf8(cp932)); }

TEST(JobName, FileNameWithoutItsLastExtension) {
  EXPECT_EQ(run::job_name("/data/KAI.A.zd2"), "KAI.A");
  EXPECT_EQ(run::job_name("KAI"), "KAI");
  EXPECT_EQ(run::job_name("/home/user/projects/quay.zd2"), "quay");
  // The dot that starts the name is also its last one, so cutting there leaves nothing.
  EXPECT_EQ(run::job_name("/data/.zd2"), "");
}

TEST(JobName, AProjectNeverSavedIsUntitled) {
  EXPECT_EQ(run::job_name(fs::path()), "無題");
  EXPECT_EQ(run::job_name(fs::path("無題")), "無題");
}

TEST(JobName, AUtf8FileNameIsWrittenInCodePage932) {
  // Four characters take 12 bytes in UTF-8 and 8 in code page 932, so a skipped conversion would
  // fail the comparison.
  EXPECT_EQ(run::job_name(utf8_path("/data/岸壁設計.zd2")), "岸壁設計");
}

class JobHeaderFolder : public ::testing::Test {
protected:
  // The lines Run writes for `project`.
  std::vector<std::string> written_lines(const app::ProjectData& project) const {
    // EXPECT_TRUE is needed here because ASSERT_TRUE cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(run::write_job_header(scratch_.path(), project));
    return test_support::read_crlf_lines(scratch_.path() / "CAL_FILE.INF");
  }

  // GoogleTest builds a new fixture object for each test, so each one has its own scratch_ member.
  test_support::ScratchFolder scratch_;
};

TEST_F(JobHeaderFolder, TheProjectPathIsNotChangedAndEveryRunDerivesTheSameName) {
  app::ProjectData p;
  p.file_path = "/data/KAI.A.zd2";
  EXPECT_EQ(written_lines(p)[0], "KAI.A");
  // Were the extension cut from the stored path itself, this second run would give "KAI".
  EXPECT_EQ(written_lines(p)[0], "KAI.A");
  EXPECT_EQ(p.file_path, fs::path("/data/KAI.A.zd2"));
}

TEST_F(JobHeaderFolder, NameTitlePaddedTo36CharactersAndSixZeros) {
  app::ProjectData p;
  p.file_path = "/data/quay.zd2";
  p.job_title = "岸壁";
  // The padding counts characters, not bytes: 2 double-byte characters and 34 blanks make 36.
  const std::vector<std::string> expected = {
      "quay", "岸壁" + std::string(34, ' '), " 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 ",
  };
  EXPECT_EQ(written_lines(p), expected);
}

TEST_F(JobHeaderFolder, WrittenWithCrLfAndReplacingTheFileThatWasThere) {
  test_support::write_file(scratch_.path() / "CAL_FILE.INF", "old\nfile\nwith\nmore\nlines\nthan\nthe\nnew\none\n");
  app::ProjectData p;
  p.job_title = "T";
  ASSERT_TRUE(run::write_job_header(scratch_.path(), p));
  // Comparing the exact bytes catches leftover old text and a wrong line end; the name is the
  // untitled one because file_path stays empty.
  EXPECT_EQ(test_support::read_file(scratch_.path() / "CAL_FILE.INF"),
            "無題\r\nT" + std::string(35, ' ') + "\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
}

// A name and a title longer than the batch programs keep are cut where no
// double-byte character is split, and the programs read them as written.
TEST_F(JobHeaderFolder, TheBatchProgramsReadNameTitleAndZerosAsWritten) {
  app::ProjectData p;
  std::string title;
  for (int i = 0; i < 36; ++i) title += "題";
  p.job_title = title;
  // The single-byte "A" puts the double-byte characters at odd offsets, so the cut at 31 bytes
  // falls after 15 whole ones (1 + 30).
  std::string name = "A";
  for (int i = 0; i < 20; ++i) name += "名";
  p.file_path = utf8_path("/x/" + name + ".zd2");
  const auto lines = written_lines(p);

  formats::JobHeader header;
  ASSERT_EQ(formats::read_job_header(header), 0);
  EXPECT_EQ(header.name, lines[0]);
  EXPECT_EQ(header.title, lines[1]);
  EXPECT_EQ(header.name, name.substr(0, 31));
  // The title has 72 bytes, and 66 bytes keep 33 whole characters.
  EXPECT_EQ(header.title, title.substr(0, 66));
  EXPECT_EQ(header.year + header.month + header.day + header.hour + header.minute + header.second, 0);
}

}  // namespace
