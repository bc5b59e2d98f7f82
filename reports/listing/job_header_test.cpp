/*
 * Runs loading and stamping against real files in a scratch folder and compares the written bytes
 * exactly. Between them the tests cover a normal round trip, a missing file, a file that cannot be
 * written and a short file with odd numbers.
 */
#include "reports/listing/job_header.h"

#include "reports/listing/listing_test_folder.h"

namespace {

using JobHeader = listing::testing::ListingFolder;

const listing::LocalTime kFirstOfMarch2007{2007, 3, 1, 9, 5, 3};

// Lists the numbers in file order, so one comparison covers all six.
std::vector<int> numbers_of(const listing::job_header& header) {
  return {header.year, header.month, header.day, header.hour, header.minute, header.second};
}

TEST_F(JobHeader, TheStampWritesTheRunsDateAndTimeAndKeepsNameAndTitleByteForByte) {
  // A name longer than the engines keep, and a title of 36 double-byte characters.
  const std::string name(40, 'N');
  std::string title;
  for (int i = 0; i < 36; ++i) title += "岸";
  // The blanks around each 0 must not disturb reading, and they are gone after the stamp.
  write("CAL_FILE.INF", name + "\r\n" + title + "\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");

  listing::job_header header;
  ASSERT_EQ(listing::load_job_header(header), 0);
  EXPECT_EQ(numbers_of(header), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  ASSERT_EQ(listing::stamp_job_header(header, kFirstOfMarch2007), 0);

  EXPECT_EQ(numbers_of(header), (std::vector<int>{7, 3, 1, 9, 5, 3}));
  EXPECT_EQ(read("CAL_FILE.INF"), name + "\r\n" + title + "\r\n7\r\n3\r\n1\r\n9\r\n5\r\n3\r\n");
}

TEST_F(JobHeader, AMissingHeaderIsCreatedWithEmptyNameAndTitle) {
  listing::job_header header;
  EXPECT_EQ(listing::load_job_header(header), 1);
  ASSERT_EQ(listing::stamp_job_header(header, {2031, 12, 31, 23, 59, 58}), 0);
  EXPECT_EQ(read("CAL_FILE.INF"), "\r\n\r\n31\r\n12\r\n31\r\n23\r\n59\r\n58\r\n");
}

TEST_F(JobHeader, AHeaderThatCannotBeWrittenKeepsTheNumbersAsRead) {
  // A folder of the same name makes the write fail.
  std::filesystem::create_directory("CAL_FILE.INF");
  listing::job_header header;
  header.name = "KAI";
  EXPECT_EQ(listing::stamp_job_header(header, kFirstOfMarch2007), 1);
  EXPECT_EQ(numbers_of(header), (std::vector<int>{0, 0, 0, 0, 0, 0}));
}

TEST_F(JobHeader, NumbersAreReadByTheirLeadingDigitsAndMissingLinesGiveZero) {
  // The lower-case name and bare LF line ends must be accepted too. "4abc" gives 4, "x" gives 0,
  // and the three lines that are missing give 0.
  write("cal_file.inf", "KAI\nTITLE\n26\n4abc\nx\n");
  listing::job_header header;
  ASSERT_EQ(listing::load_job_header(header), 0);
  EXPECT_EQ(header.name, "KAI");
  EXPECT_EQ(header.title, "TITLE");
  EXPECT_EQ(numbers_of(header), (std::vector<int>{26, 4, 0, 0, 0, 0}));
}

}  // namespace
