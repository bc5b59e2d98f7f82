#include "formats/cal_file_inf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace {

class JobHeaderFile : public ::testing::Test {
protected:
  void write(const std::string& bytes) const { test_support::write_file("CAL_FILE.INF", bytes); }
  static std::string read() { return test_support::read_file("CAL_FILE.INF"); }
  static std::vector<int> numbers_of(const formats::JobHeader& header) {
    return {header.year, header.month, header.day, header.hour, header.minute, header.second};
  }
  static std::string title_of(int characters, const std::string& character) {
    std::string title;
    for (int i = 0; i < characters; ++i) title += character;
    return title;
  }

  test_support::ScratchFolder scratch_;
};

const formats::LocalTime kFirstOfMarch2007{2007, 3, 1, 9, 5, 3};

TEST_F(JobHeaderFile, ReadsNameTitleDateAndTime) {
  write("QUAY1\r\n岸壁設計\r\n26\r\n4\r\n3\r\n9\r\n5\r\n7\r\n");
  formats::JobHeader header;
  EXPECT_EQ(formats::read_job_header(header), 0);
  EXPECT_EQ(header.name, "QUAY1");
  EXPECT_EQ(header.title, "岸壁設計");
  EXPECT_EQ(numbers_of(header), (std::vector<int>{26, 4, 3, 9, 5, 7}));
}

TEST_F(JobHeaderFile, AMissingFileGivesAnEmptyHeader) {
  formats::JobHeader header;
  header.name = "stale";
  header.year = 99;
  EXPECT_EQ(formats::read_job_header(header), 1);
  EXPECT_EQ(header, formats::JobHeader{});
}

// A damaged file: numbers by their leading digits, and a line the file lacks
// reads as 0 like a line without digits (never as the line before it).
TEST_F(JobHeaderFile, NumbersAreReadByTheirLeadingDigitsAndMissingLinesGiveZero) {
  struct Case {
    std::string bytes;
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {"KAI\nTITLE\n26\n4abc\nx\n", {26, 4, 0, 0, 0, 0}},
      {"KAI\r\nTITLE\r\n 26 \r\n12\r\n", {26, 12, 0, 0, 0, 0}},
      {"KAI\r\nTITLE\r\n26\r\n12\r\n14\r\n10\r\n20", {26, 12, 14, 10, 20, 0}},
      {"KAI", {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    write(c.bytes);
    formats::JobHeader header;
    ASSERT_EQ(formats::read_job_header(header), 0) << c.bytes;
    EXPECT_EQ(header.name, "KAI") << c.bytes;
    EXPECT_EQ(numbers_of(header), c.numbers) << c.bytes;
  }
}

// A CR that does not end its line would cut the name or the title short:
// the file is refused naming the line, and the header stays empty.
TEST_F(JobHeaderFile, ACrInsideALineIsRefusedNamingTheLine) {
  struct Case {
    std::string bytes;
    int damaged_line;  // 0: read
  };
  const Case cases[] = {
      {"KAI\r\nTITLE\r\n26\r\n", 0}, {"KAI\nTITLE\r\n26\n", 0},   {"KAI\r\nTI\rTLE\r\n26\r\n", 2},
      {"KAI\rX\r\nTITLE\r\n", 1},    {"KAI\r\nTITLE\r\n26\r", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    write(c.bytes);
    formats::JobHeader header;
    const formats::JobHeaderRead read = formats::read_job_header_checked(header);
    if (c.damaged_line == 0) {
      EXPECT_EQ(read.status, formats::JobHeaderRead::Status::Read);
      EXPECT_EQ(header.title, "TITLE");
      continue;
    }
    EXPECT_EQ(read.status, formats::JobHeaderRead::Status::Damaged);
    EXPECT_EQ(read.damaged_line, c.damaged_line);
    EXPECT_EQ(header, formats::JobHeader{});
    test_support::BoxRecorder boxes;
    EXPECT_EQ(test_support::exit_code_of([&] { (void)formats::read_job_header(header); }), 1);
    EXPECT_EQ(boxes.last_text(), "(ERROR)-ファイル(CAL_FILE.INF)の" + std::to_string(c.damaged_line) +
                                     "行目の行の途中に改行文字(CR)があります.");
  }
}

TEST_F(JobHeaderFile, LongFieldsAreCutAtACharacterBoundaryAndTheIntegersStillRead) {
  // 40 bytes of name, and "A" with a title of 36 full-width characters (73 bytes).
  const std::string title = title_of(36, "岸");
  write(std::string(40, 'N') + "\r\n" + "A" + title + "\r\n26\r\n12\r\n14\r\n10\r\n20\r\n30\r\n");
  formats::JobHeader header;
  ASSERT_EQ(formats::read_job_header(header), 0);
  EXPECT_EQ(header.name, std::string(32, 'N'));
  EXPECT_EQ(header.title, "A" + title.substr(0, 64));  // "A" and 32 whole characters
  EXPECT_EQ(numbers_of(header), (std::vector<int>{26, 12, 14, 10, 20, 30}));
}

// The file through its life in a run: the main program writes it unstamped,
// the check list reads and stamps it, every later program reads the stamp.
TEST_F(JobHeaderFile, WrittenStampedAndReadBack) {
  const std::string title = "岸壁" + std::string(32, ' ');
  ASSERT_TRUE(formats::write_job_header(scratch_.path(), "KAI.A", title));
  EXPECT_EQ(read(), "KAI.A\r\n" + title + "\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");

  formats::JobHeader header;
  ASSERT_EQ(formats::read_job_header(header), 0);
  EXPECT_EQ(header, (formats::JobHeader{"KAI.A", title}));

  ASSERT_EQ(formats::stamp_job_header(header, kFirstOfMarch2007), 0);
  EXPECT_EQ(numbers_of(header), (std::vector<int>{7, 3, 1, 9, 5, 3}));
  EXPECT_EQ(read(), "KAI.A\r\n" + title + "\r\n7\r\n3\r\n1\r\n9\r\n5\r\n3\r\n");

  formats::JobHeader stamped;
  ASSERT_EQ(formats::read_job_header(stamped), 0);
  EXPECT_EQ(stamped, header);
}

TEST_F(JobHeaderFile, TheWriterCutsNameAndTitleWhereTheReadersKeepThemWhole) {
  // "A" then double-byte characters: byte 32 of the name and byte 66 of the
  // title fall inside a character.
  const std::string name = "A" + title_of(20, "壁");
  const std::string title = "A" + title_of(35, "岸");
  ASSERT_TRUE(formats::write_job_header(scratch_.path(), name, title));
  formats::JobHeader header;
  ASSERT_EQ(formats::read_job_header(header), 0);
  EXPECT_EQ(header.name, name.substr(0, 31));
  EXPECT_EQ(header.title, title.substr(0, 65));
  EXPECT_EQ(read().substr(0, 31 + 2 + 65 + 2), name.substr(0, 31) + "\r\n" + title.substr(0, 65) + "\r\n");
}

TEST_F(JobHeaderFile, AMissingHeaderIsStampedWithEmptyNameAndTitle) {
  formats::JobHeader header;
  EXPECT_EQ(formats::read_job_header(header), 1);
  ASSERT_EQ(formats::stamp_job_header(header, {2031, 12, 31, 23, 59, 58}), 0);
  EXPECT_EQ(read(), "\r\n\r\n31\r\n12\r\n31\r\n23\r\n59\r\n58\r\n");
}

TEST_F(JobHeaderFile, AHeaderThatCannotBeRewrittenKeepsTheNumbersAsRead) {
  std::filesystem::create_directory("CAL_FILE.INF");
  formats::JobHeader header;
  header.name = "KAI";
  EXPECT_EQ(formats::stamp_job_header(header, kFirstOfMarch2007), 1);
  EXPECT_EQ(header.name, "KAI");
  EXPECT_EQ(numbers_of(header), (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

}  // namespace
