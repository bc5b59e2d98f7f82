/*
 * Checks the user-added section files by writing and reading real files in the fixture's folder.
 * Rows passed to a writer must come back equal through the matching reader, an empty wale table
 * must give exact bytes, and a write into an absent folder must report failure. A table of damaged
 * contents then runs through the same three readers, which must return the expected line and
 * reason and no rows. The last test goes a level lower, to read_added_section_file(), and checks
 * its status and the numbering of raw lines.
 */
#include "formats/added_section_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/anchorage_types.h"
#include "tests/support/section_folder.h"

namespace formats {
namespace {

using test_support::SectionFolder;

class AddedSectionFiles : public SectionFolder {};

// Rows are compared with the defaulted operator==, so numbers must come back exactly equal, not
// merely close. The writers keep 15 significant digits, which is why the values here have fewer:
// 123456789.0125 has 13.
TEST_F(AddedSectionFiles, EachRecordReadsBackAsWritten) {
  // 1.0e-7 has to survive being written in plain decimal, and the zero width and area show that 0
  // lies inside the domain of section properties.
  const std::vector<AddedSteelPile> steel = {{7, "USER-A", 38000.5, 1520.25, 400, 153.1},
                                             {9, "ユーザー断面", 1.0e-7, 123456789.0125, 0, 0}};
  ASSERT_TRUE(write_added_steel_file(path("Q.KYT"), steel));
  const auto steel_read = read_added_steel_file(path("Q.KYT"));
  EXPECT_EQ(steel_read.fault, std::nullopt);
  EXPECT_EQ(steel_read.rows, steel);

  // One row of each kind. The writer puts out all ten items for both, so the moments a kind does
  // not use must come back as 0 too.
  const std::vector<AddedPcPile> pc = {{1, "JIS-1", 30000, 1500, 96.5, 996, kPcJisPile, 0, 0, 1500},
                                       {2, "PORT-1", 300000, 15000, 0, 996, kPcPortPile, 200, 400, 1800}};
  ASSERT_TRUE(write_added_pc_file(path("Q.PCY"), pc));
  const auto pc_read = read_added_pc_file(path("Q.PCY"));
  EXPECT_EQ(pc_read.fault, std::nullopt);
  EXPECT_EQ(pc_read.rows, pc);

  // The comma in "W,2" would split the name into two items if it were not quoted.
  const std::vector<AddedWale> wales = {{1, "[-300x90x9x13 一対", 9440, 629}, {4, "W,2", 1234.5, 67.8}};
  ASSERT_TRUE(write_added_wale_file(path("Q.HKS"), wales));
  const auto wales_read = read_added_wale_file(path("Q.HKS"));
  EXPECT_EQ(wales_read.fault, std::nullopt);
  EXPECT_EQ(wales_read.rows, wales);
}

TEST_F(AddedSectionFiles, AFileWithoutRowsIsTheTagAndZero) {
  ASSERT_TRUE(write_added_wale_file(path("HROKS.APD"), {}));
  // Compares whole bytes: the quoted tag, the bare count, and CR LF after the last line as well.
  // Rows start at the third line, so reading this back finds none and no fault.
  EXPECT_EQ(read("HROKS.APD"), "\"<1.00>\"\r\n0\r\n");
  const auto read_back = read_added_wale_file(path("HROKS.APD"));
  EXPECT_TRUE(read_back.rows.empty());
  EXPECT_EQ(read_back.fault, std::nullopt);
}

TEST_F(AddedSectionFiles, AFileThatCannotBeWrittenIsReported) {
  // Nothing creates the folder "absent", so the lines have nowhere to go and the writer must
  // answer false.
  EXPECT_FALSE(write_added_steel_file(path("absent") / "Q.KYT", {}));
}

// Damaged files give no rows and say where and why; a missing file, or a wale
// file without its tag, gives no rows and no fault.
TEST_F(AddedSectionFiles, DamagedFilesGiveTheirFaultAndNoRows) {
  enum Kind { Steel, Pc, Wale };
  struct Case {
    const char* what;
    Kind kind;
    const char* content;  // nullptr: no file
    std::optional<SectionFileFault> fault;
  };
  const Case cases[] = {
      {"no file", Steel, nullptr, std::nullopt},
      {"empty steel file", Steel, "", SectionFileFault{0, "ファイルが空です。"}},
      {"unknown version", Steel, "\"<9.00>\"\r\n0\r\n", SectionFileFault{1, "この版のデータは読めません。"}},
      {"PC tag in a steel file", Steel, "\"<3.00>\"\r\n0\r\n", SectionFileFault{1, "この版のデータは読めません。"}},
      {"no count line", Steel, "\"<2.00>\"\r\n", SectionFileFault{0, "件数の行がありません。"}},
      {"steel row lacking items", Steel, "\"<2.00>\"\r\n2\r\n1,\"U\",1,2,0,4,5\r\n2,\"U\",1,2,0,4\r\n",
       SectionFileFault{4, "項目が足りません（7 項目の形式です）。"}},
      {"steel row with extra items", Steel, "\"<2.00>\"\r\n1\r\n1,\"U\",1,2,0,4,5,6\r\n",
       SectionFileFault{3, "項目が多すぎます（7 項目の形式です）。"}},
      {"blank line", Steel, "\"<2.00>\"\r\n1\r\n1,\"U\",1,2,0,4,5\r\n \r\n", SectionFileFault{4, "空の行があります。"}},
      {"old PC row lacking items", Pc, "1\r\n1,\"P\",1,2,3\r\n",
       SectionFileFault{2, "項目が足りません（6 項目の形式です）。"}},
      {"PC row of the kind form with the area", Pc, "\"<2.00>\"\r\n1\r\n1,\"P\",1,2,3,4,0,0,0,5\r\n",
       SectionFileFault{3, "項目が多すぎます（9 項目の形式です）。"}},
      {"wale file without its tag", Wale, "1\r\n1,\"W\",2,3\r\n", std::nullopt},
      {"wale row lacking items", Wale, "\"<1.00>\"\r\n1\r\n1,\"W\",2\r\n",
       SectionFileFault{3, "項目が足りません（4 項目の形式です）。"}},
      // Section properties no section has.
      {"steel I beyond any section", Steel, "\"<2.00>\"\r\n1\r\n1,\"U\",9223372036854775808,2,0,4,5\r\n",
       SectionFileFault{3, "断面性能(9.22337203685478e+18)が範囲(0以上1000000000以下)を超えています。"}},
      {"a negative PC width", Pc, "\"<3.00>\"\r\n1\r\n1,\"P\",1,2,3,-996,0,0,0,5\r\n",
       SectionFileFault{3, "断面性能(-996)が範囲(0以上1000000000以下)を超えています。"}},
      // A PC sheet pile's moments beyond what the result files carry as its
      // allowable moments.
      {"a PC cracking moment beyond its domain", Pc, "\"<3.00>\"\r\n1\r\n1,\"P\",1,2,500000.001,996,0,0,0,5\r\n",
       SectionFileFault{3, "ひび割れモーメント(500000.001)が範囲(0以上500000以下)を超えています。"}},
      {"a PC capacity beyond its domain", Pc, "\"<3.00>\"\r\n1\r\n1,\"P\",1,2,0,996,1,1000000,1000000.1,5\r\n",
       SectionFileFault{3, "曲げ耐力(1000000.1)が範囲(0以上1000000以下)を超えています。"}},
      {"a negative wale Z", Wale, "\"<1.00>\"\r\n1\r\n1,\"W\",2,-3\r\n",
       SectionFileFault{3, "断面性能(-3)が範囲(0以上1000000000以下)を超えています。"}},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = path(std::string("F") + c.what);
    // Tests the pointer, not the length: "" creates an empty file, which is a fault, while nullptr
    // creates none, which is not.
    if (c.content) write(file.filename().string(), c.content);
    std::size_t rows = 0;
    std::optional<SectionFileFault> fault;
    // The readers return different row types, so just the row count and the fault are carried out
    // of the switch.
    switch (c.kind) {
      case Steel: {
        const auto read = read_added_steel_file(file);
        rows = read.rows.size();
        fault = read.fault;
        break;
      }
      case Pc: {
        const auto read = read_added_pc_file(file);
        rows = read.rows.size();
        fault = read.fault;
        break;
      }
      case Wale: {
        const auto read = read_added_wale_file(file);
        rows = read.rows.size();
        fault = read.fault;
        break;
      }
    }
    EXPECT_EQ(rows, 0U) << c.what;
    EXPECT_EQ(fault, c.fault) << c.what;
  }
}

// A missing file is no fault to any reader; a folder in its place is one,
// told apart for the main program's messages.
TEST_F(AddedSectionFiles, AddedSectionFilesSayWhyTheyGiveNoLines) {
  // The last line has no line end and must still count as the third line.
  write("HROKS.APD", "\"<1.00>\"\r\n1\r\n1,\"W\",2,3");
  std::filesystem::create_directory(path("KOUYAITA.APD"));
  struct Case {
    const char* name;
    AddedSectionFile::Status status;
    std::size_t lines;
  };
  const Case cases[] = {{kAddedWaleFile, AddedSectionFile::Status::Read, 3},
                        {kAddedSteelFile, AddedSectionFile::Status::NotAFile, 0},
                        {"ABSENT.KYT", AddedSectionFile::Status::Missing, 0}};
  for (const Case& c : cases) {
    const AddedSectionFile file = read_added_section_file(path(c.name));
    EXPECT_EQ(file.status, c.status) << c.name;
    EXPECT_EQ(file.lines.size(), c.lines) << c.name;
  }
  const AddedSectionFile wales = read_added_section_file(path(kAddedWaleFile));
  EXPECT_EQ(wales.lines.back().text, "1,\"W\",2,3");
  // Line numbers start at 1, so the last of three lines is number 3.
  EXPECT_EQ(wales.lines.back().number, 3U);
}

}  // namespace
}  // namespace formats
