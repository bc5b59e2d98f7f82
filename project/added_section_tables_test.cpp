/*
 * Checks reading and writing of user-added sections by putting small files into a test folder,
 * running the table functions on them and comparing table rows or output bytes. The reading tests
 * mostly start from a table with some catalog rows, to show that new rows land behind them and
 * that a refused file changes nothing. The writing tests compare the output byte for byte, so line
 * ends, quotes and number format are all part of what is checked. Parameterized suites cover
 * damaged files, the older steel forms and round trips. The last test ties the table to the list
 * shown to the user.
 */
#include "project/added_section_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/added_section_files.h"
#include "formats/anchorage_types.h"
#include "tests/support/section_folder.h"

namespace app {
namespace {

using test_support::SectionFolder;

// A steel table with `count` catalog rows numbered 1 to count.
KouYaitaTable steel_catalog(int count) {
  // user_added keeps its default here, which is what makes the writers skip these rows.
  KouYaitaTable table;
  for (int r = 0; r < count; ++r) {
    table.rows[r].section_number = static_cast<std::int16_t>(r + 1);
    table.rows[r].section_name = "CATALOG";
  }
  table.row_count = static_cast<std::int16_t>(count);
  return table;
}

class AddedSteel : public SectionFolder {};

TEST_F(AddedSteel, UntaggedFileIsTheOldFormWithoutArea) {
  // Six items per row: the fifth is a filler for steel and the sixth is the width, so 400 must
  // reach pile_width and the area must stay 0.
  write("Q.KYT",
        "3\r\n1,\"U1\",100,10,0,400\r\n2,\"U2\",200,20,0,500\r\n3,\"U3\",300,30,0,600\r\n");
  KouYaitaTable table = steel_catalog(2);
  ASSERT_TRUE(ReadKytFile(folder_, "Q", table));
  ASSERT_EQ(table.row_count, 5);
  // Two catalog rows take slots 0 and 1, so the first file row is in slot 2.
  const KouYaitaRow& row = table.rows[2];
  EXPECT_EQ(row.section_number, 1);
  // Steel names are padded with blanks to 32 characters: two letters and 30 blanks.
  EXPECT_EQ(row.section_name, "U1" + std::string(30, ' '));
  EXPECT_DOUBLE_EQ(row.second_moment, 100);
  EXPECT_DOUBLE_EQ(row.section_modulus, 10);
  EXPECT_DOUBLE_EQ(row.pile_width, 400);
  EXPECT_EQ(row.section_area, 0.0);
  EXPECT_EQ(row.user_added, 1);
  EXPECT_EQ(table.rows[4].section_number, 3);
}

TEST_F(AddedSteel, RowsAreReadToTheEndWhateverTheCountLineSays) {
  // The count line claims five rows but two follow; the count is no check on the number of rows.
  write("Q.KYT", "\"<2.00>\"\r\n5\r\n1,\"A\",1,2,0,400,150.5\r\n2,\"B\",3,4,0,400,160\r\n");
  KouYaitaTable table;
  ASSERT_TRUE(ReadKytFile(folder_, "Q", table));
  ASSERT_EQ(table.row_count, 2);
  EXPECT_DOUBLE_EQ(table.rows[0].section_area, 150.5);
  EXPECT_DOUBLE_EQ(table.rows[1].section_area, 160);
}

TEST_F(AddedSteel, TheCompanionFileIsFoundWithoutRegardToCase) {
  // The file's extension is in lower case while the reader asks for .KYT, so an exact name match
  // would find nothing.
  write("quay.kyt", "\"<2.00>\"\r\n1\r\n4,\"A\",1,2,0,400,150\r\n");
  KouYaitaTable table;
  ASSERT_TRUE(ReadKytFile(folder_, "quay", table));
  EXPECT_EQ(table.row_count, 1);
}

TEST_F(AddedSteel, AMissingFileAddsNothingAndIsNoError) {
  KouYaitaTable table = steel_catalog(3);
  EXPECT_TRUE(ReadKytFile(folder_, "none", table));
  EXPECT_EQ(table.row_count, 3);
}

TEST_F(AddedSteel, SixRowsFillTheLastSlotsBehindNinetyFiveCatalogRows) {
  std::string rows;
  for (int n = 1; n <= 6; ++n) rows += std::to_string(n) + ",\"U\",1,2,0,400,100\r\n";
  write("Q.KYT", "\"<2.00>\"\r\n6\r\n" + rows);
  // 95 + 6 = 101 fills the table exactly, the last row landing in slot 100. One catalog row more
  // and the file would be refused.
  KouYaitaTable table = steel_catalog(95);
  ASSERT_TRUE(ReadKytFile(folder_, "Q", table));
  EXPECT_EQ(table.row_count, 101);
  EXPECT_EQ(table.rows[100].section_number, 6);
  EXPECT_EQ(table.rows[100].user_added, 1);
}

// message_part is the text the failure message must contain; where a line is at fault it includes
// that line's number.
struct DamagedFile {
  const char* what;
  const char* content;
  const char* message_part;
};

// GoogleTest finds this by argument lookup and prints the short label instead of the raw members.
void PrintTo(const DamagedFile& damage, std::ostream* out) { *out << damage.what; }

class DamagedSteelFile : public AddedSteel, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedSteelFile, AddsNothingAndNamesTheFile) {
  write("Q.KYT", GetParam().content);
  // 96 rows leave five free slots. The six-row case fails for lack of room, while the one-row
  // cases would fit and so can fail only through their damage.
  KouYaitaTable table = steel_catalog(96);
  const FileResult result = ReadKytFile(folder_, "Q", table);
  EXPECT_FALSE(result) << GetParam().what;
  EXPECT_NE(result.message.find(GetParam().message_part), std::string::npos) << result.message;
  EXPECT_EQ(table.row_count, 96);
  // The slot behind the last row must still be blank, which shows that nothing was written before
  // the refusal.
  EXPECT_EQ(table.rows[96].section_number, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSteelFile,
    ::testing::Values(
        DamagedFile{
            "more rows than free slots",
            "\"<2.00>\"\r\n6\r\n1,\"U\",1,2,0,4,5\r\n2,\"U\",1,2,0,4,5\r\n3,\"U\",1,2,0,4,5\r\n"
            "4,\"U\",1,2,0,4,5\r\n5,\"U\",1,2,0,4,5\r\n6,\"U\",1,2,0,4,5\r\n",
            "Q.KYT"},
        DamagedFile{"row lacking items", "\"<2.00>\"\r\n1\r\n1,\"U\",1,2,0,4\r\n",
                    "Q.KYT」を読み込めません。\n3 行目"},
        DamagedFile{"row with extra items", "\"<2.00>\"\r\n1\r\n1,\"U\",1,2,0,4,5,6\r\n",
                    "Q.KYT」を読み込めません。\n3 行目"},
        DamagedFile{"blank line at the end", "\"<2.00>\"\r\n1\r\n1,\"U\",1,2,0,4,5\r\n\r\n",
                    "Q.KYT」を読み込めません。\n4 行目"},
        DamagedFile{"count line not a number", "\"<2.00>\"\r\nx\r\n",
                    "Q.KYT」を読み込めません。\n2 行目"},
        DamagedFile{"empty file", "", "Q.KYT"}));

TEST_F(AddedSteel, WritesOnlyUserRowsNumberedAboveZeroAndCountsThem) {
  KouYaitaTable table = steel_catalog(2);
  // The row lists section modulus before second moment, the file the other way round: 900, 9000
  // here is written as 9000,900. The padding blanks of the name are not written.
  table.rows[2] = {5, "USER-A" + std::string(26, ' '), 900, 9000, 400, 150.5, 1};
  // Marked as user-added but numbered 0, so it is neither written nor counted.
  table.rows[3] = {0, "DROPPED", 1, 1, 1, 1, 1};
  // Blanks in front of the name are dropped on writing too.
  table.rows[4] = {6, "  USER-B  ", 1000.25, 11000, 500, 160, 1};
  table.row_count = 5;
  ASSERT_TRUE(WriteKytFile(path("OUT.KYT"), table));
  EXPECT_EQ(read("OUT.KYT"),
            "\"<2.00>\"\r\n2\r\n5,\"USER-A\",9000,900,0,400,150.5\r\n"
            "6,\"USER-B\",11000,1000.25,0,500,160\r\n");
}

// Numbers are written rounded to 15 significant digits, in plain decimal.
TEST_F(AddedSteel, NumbersAreWrittenToFifteenSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // The cases cover binary noise (0.1 + 0.2 gives 0.3), rounding in the last digit kept, and very
  // small and very large values, which must not switch to exponent form. Leading zeros do not
  // count as digits, and a large value is filled up with zeros after its fifteenth digit.
  const Case cases[] = {
      {0.1 + 0.2, "0.3"},
      {1234.5678901234567, "1234.56789012346"},
      {2.0 / 3.0, "0.666666666666667"},
      {400.0, "400"},
      {0.0, "0"},
      {-12.5, "-12.5"},
      {0.000012345678901234567, "0.0000123456789012346"},
      {123456789012345678.0, "123456789012346000"},
  };
  for (const Case& c : cases) {
    KouYaitaTable table;
    // The value goes into the second moment, which is the third item of the written row.
    table.rows[0] = {1, "A", 1, c.value, 400, 0, 1};
    table.row_count = 1;
    ASSERT_TRUE(WriteKytFile(path("OUT.KYT"), table));
    EXPECT_EQ(read("OUT.KYT"), "\"<2.00>\"\r\n1\r\n1,\"A\"," + std::string(c.text) + ",1,0,400,0\r\n")
        << c.text;
  }
}

TEST_F(AddedSteel, ATableWithoutUserRowsGivesTheTagAndZero) {
  ASSERT_TRUE(WriteKytFile(path("EDT_KYT.DAT"), steel_catalog(3)));
  EXPECT_EQ(read("EDT_KYT.DAT"), "\"<2.00>\"\r\n0\r\n");
}

TEST_F(AddedSteel, ALongNameIsCutOnReadingAndWrittenBackCut) {
  // The name has 36 characters; the first 32 are kept, so the last four, 6789, are lost for good
  // once the table is written back.
  write("Q.KYT", "\"<2.00>\"\r\n1\r\n1,\"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\",1,2,0,400,5\r\n");
  KouYaitaTable table;
  ASSERT_TRUE(ReadKytFile(folder_, "Q", table));
  ASSERT_TRUE(WriteKytFile(path("OUT.KYT"), table));
  EXPECT_EQ(read("OUT.KYT"),
            "\"<2.00>\"\r\n1\r\n1,\"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345\",1,2,0,400,5\r\n");
}

TEST_F(AddedSteel, AFileThatCannotBeCreatedIsReported) {
  // The folder NOFOLDER is not created beforehand, so the write has to fail even though there are
  // no rows to store.
  const FileResult result = WriteKytFile(path("NOFOLDER") / "X.KYT", steel_catalog(0));
  EXPECT_FALSE(result);
  EXPECT_NE(result.message.find("X.KYT"), std::string::npos);
}

class AddedPc : public SectionFolder {};

TEST_F(AddedPc, EachTagAddsItsItems) {
  // Six items end with cracking moment and width; nine add the pile kind and two capacities; ten
  // add the area. Items a form lacks must read as 0.
  write("V1.PCY", "1\r\n3,\"P1\",100,10,55.5,996\r\n");
  write("V2.PCY", "\"<2.00>\"\r\n1\r\n4,\"P2\",100,10,0,996,1,80.5,120.25\r\n");
  write("V3.PCY", "\"<3.00>\"\r\n1\r\n5,\"P3\",100,10,60,996,0,0,0,1234.5\r\n");
  PcYaitaTable table;
  // All three files go into one table, so this also shows that successive reads append: V1 is row
  // 0, V2 row 1 and V3 row 2.
  for (const char* base : {"V1", "V2", "V3"}) ASSERT_TRUE(ReadPcyFile(folder_, base, table));
  ASSERT_EQ(table.row_count, 3);
  EXPECT_DOUBLE_EQ(table.rows[0].cracking_moment, 55.5);
  EXPECT_EQ(table.rows[0].pile_kind, 0);
  EXPECT_EQ(table.rows[0].section_area, 0.0);
  EXPECT_EQ(table.rows[1].pile_kind, formats::kPcPortPile);
  EXPECT_DOUBLE_EQ(table.rows[1].capacity_service, 80.5);
  EXPECT_DOUBLE_EQ(table.rows[1].capacity_ultimate, 120.25);
  EXPECT_EQ(table.rows[1].section_area, 0.0);
  EXPECT_DOUBLE_EQ(table.rows[2].section_area, 1234.5);
  EXPECT_DOUBLE_EQ(table.rows[2].pile_width, 996);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(table.rows[r].user_added, 1);
}

TEST_F(AddedPc, TheOldestFormHasAHeaderLineAndFiveItemsPerRow) {
  write("OLD.APD", "No,Name,I,Z,Mc\r\n3,\"P1\",100,10,55.5\r\n");
  PcYaitaTable table;
  ASSERT_TRUE(ReadAddedPcFile(path("OLD.APD"), table));
  ASSERT_EQ(table.row_count, 1);
  EXPECT_EQ(table.rows[0].section_number, 3);
  EXPECT_DOUBLE_EQ(table.rows[0].cracking_moment, 55.5);
  EXPECT_EQ(table.rows[0].pile_width, 0.0);
}

// width and area are the values expected in the table, 0 where the form has no such item.
struct SteelForm {
  const char* what;
  const char* content;
  double width;
  double area;
};

class SteelFileForms : public SectionFolder, public ::testing::WithParamInterface<SteelForm> {};

TEST_P(SteelFileForms, EachFormReadsItsItemsAndZeroesTheRest) {
  write("F.APD", GetParam().content);
  KouYaitaTable table;
  ASSERT_TRUE(ReadAddedSteelFile(path("F.APD"), table)) << GetParam().what;
  // Two rows are expected in every form, and the second is inspected: a first line taken for the
  // wrong kind would show up as a wrong count or a failed read.
  ASSERT_EQ(table.row_count, 2) << GetParam().what;
  EXPECT_EQ(table.rows[1].section_number, 8);
  EXPECT_DOUBLE_EQ(table.rows[1].second_moment, 100.0);
  EXPECT_DOUBLE_EQ(table.rows[1].pile_width, GetParam().width);
  EXPECT_DOUBLE_EQ(table.rows[1].section_area, GetParam().area);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SteelFileForms,
    ::testing::Values(SteelForm{"oldest, header with a comma", "a,b\r\n7,\"S\",100,10,0\r\n8,\"T\",100,10,0\r\n", 0, 0},
                      SteelForm{"untagged count", "2\r\n7,\"S\",100,10,0,400\r\n8,\"T\",100,10,0,400\r\n", 400, 0},
                      SteelForm{"tagged <1.00>",
                                "\"<1.00>\"\r\n2\r\n7,\"S\",100,10,0,400\r\n8,\"T\",100,10,0,400\r\n", 400, 0},
                      SteelForm{"tagged <2.00>, count ignored",
                                "\"<2.00>\"\r\n1\r\n7,\"S\",100,10,0,400,9\r\n8,\"T\",100,10,0,400,9\r\n", 400,
                                9}));

TEST_F(AddedSteel, AnUnknownVersionIsRefusedAndAddsNothing) {
  // The row has the seven items of a valid <2.00> file, so the tag alone causes the refusal.
  write("U.KYT", "\"<9.99>\"\r\n1\r\n1,\"U\",1,2,0,4,5\r\n");
  KouYaitaTable table;
  const FileResult result = ReadAddedSteelFile(path("U.KYT"), table);
  EXPECT_FALSE(result);
  EXPECT_NE(result.message.find("U.KYT"), std::string::npos);
  EXPECT_EQ(table.row_count, 0);
}

class AddedWales : public SectionFolder {};

TEST_F(AddedWales, RowsJoinBehindTheCatalogWalesUnselected) {
  write("Q.HKS",
        "\"<1.00>\"\r\n1\r\n3,\"H-400x200 合成腹起し、長い名前を持つ補強材その一\",23700,1190\r\n");
  HroksTable table;
  table.row_count = 2;
  // With two wales present the new row goes to slot 3. The selection set there beforehand stands
  // for a leftover from an earlier row, which the read must clear.
  table.rows[3].selected = 1;
  ASSERT_TRUE(ReadHksFile(folder_, "Q", table));
  ASSERT_EQ(table.row_count, 3);
  const HroksRow& row = table.rows[3];
  EXPECT_EQ(row.section_number, 3);
  EXPECT_EQ(row.section_name, "H-400x200 合成腹起し、長い名前を持つ補強材その一");
  EXPECT_DOUBLE_EQ(row.second_moment, 23700);
  EXPECT_DOUBLE_EQ(row.section_modulus, 1190);
  EXPECT_EQ(row.selected, 0);
  EXPECT_EQ(row.user_added, 1);
  // The file holds no dimensions, so they stay 0 for a user-added wale.
  EXPECT_EQ(row.depth_h, 0.0);
}

TEST_F(AddedWales, AFileWithoutItsTagIsIgnored) {
  // An untagged steel file would be read as an older form; for wales it counts as nothing to add,
  // and the result is still success.
  write("Q.HKS", "1\r\n3,\"W\",1,2\r\n");
  HroksTable table;
  EXPECT_TRUE(ReadHksFile(folder_, "Q", table));
  EXPECT_EQ(table.row_count, 0);
}

TEST_F(AddedWales, MoreRowsThanTheTableHoldsAreRefused) {
  write("Q.HKS", "\"<1.00>\"\r\n2\r\n1,\"A\",1,2\r\n2,\"B\",1,2\r\n");
  HroksTable table;
  // One more row might be accepted here, but two are not. The file is refused whole, so slot 1 +
  // 99 = 100 must remain blank.
  table.row_count = 99;
  const FileResult result = ReadHksFile(folder_, "Q", table);
  EXPECT_FALSE(result);
  EXPECT_EQ(table.row_count, 99);
  EXPECT_EQ(table.rows[100].section_number, 0);
}

// Files as the writers produce them read back into the same rows and write
// out to the same bytes.
struct RoundTrip {
  const char* name;
  const char* content;
};

void PrintTo(const RoundTrip& file, std::ostream* out) { *out << file.name; }

class AddedRoundTrip : public SectionFolder, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(AddedRoundTrip, WritesBackTheSameBytes) {
  const RoundTrip& file = GetParam();
  write(file.name, file.content);
  const std::filesystem::path out = path("OUT");
  // The extension of the case's file name picks the reader and writer pair; the output goes to a
  // name without one.
  const std::string extension = std::filesystem::path(file.name).extension().string();
  if (extension == ".KYT") {
    // The catalog rows put in front must not turn up in the output.
    KouYaitaTable table = steel_catalog(4);
    ASSERT_TRUE(ReadAddedSteelFile(path(file.name), table));
    ASSERT_TRUE(WriteKytFile(out, table));
  } else if (extension == ".PCY") {
    PcYaitaTable table;
    ASSERT_TRUE(ReadAddedPcFile(path(file.name), table));
    ASSERT_TRUE(WritePcyFile(out, table));
  } else {
    HroksTable table;
    // Slots 1 to 17 are blank rows without the user mark, so the file's rows start at slot 18 and
    // only they are written.
    table.row_count = 17;
    ASSERT_TRUE(ReadAddedWaleFile(path(file.name), table));
    ASSERT_TRUE(WriteHksFile(out, table));
  }
  EXPECT_EQ(read("OUT"), file.content);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AddedRoundTrip,
    ::testing::Values(
        RoundTrip{
            "A.KYT",
            "\"<2.00>\"\r\n3\r\n1,\"NS-SP-J 改\",39600,2270,0,600,242.5\r\n"
            "2,\"ハット形 25H\",24400,1610,0,900,173.2\r\n3,\"U\",0.001,12345678.125,0,400,0\r\n"},
        RoundTrip{"A.PCY",
                  "\"<3.00>\"\r\n2\r\n1,\"JIS-PC 500\",112000,4480,318.5,996,0,0,0,2200\r\n"
                  "2,\"港湾PC 600\",190000,6330,0,996,1,410.5,655,2510.25\r\n"},
        RoundTrip{"A.HKS",
                  "\"<1.00>\"\r\n2\r\n1,\"2[ 400x100x11.5x18 補強\",34000,1700\r\n"
                  "2,\"H-350x350x12x19\",40300,2300\r\n"},
        RoundTrip{"E.HKS", "\"<1.00>\"\r\n0\r\n"}));

// The list item a user picks leads to the section of that line, also when a
// user row numbered 0 stands before it.
TEST_F(AddedSteel, TheChosenListItemIsTheSectionTheUserPicked) {
  write("Q.KYT",
        "\"<2.00>\"\r\n3\r\n5,\"A\",1,2,0,400,1\r\n0,\"B\",1,2,0,400,1\r\n7,\"C\",1,2,0,400,1\r\n");
  // Three catalog and three user rows make six table rows, but B, numbered 0, gets no list line,
  // so both lists have five entries.
  KouYaitaTable table = steel_catalog(3);
  ASSERT_TRUE(ReadKytFile(folder_, "Q", table));
  const auto lines = FillKouYaitaList(table);
  const auto rows = KouYaitaListRows(table);
  ASSERT_EQ(lines.size(), 5u);
  ASSERT_EQ(rows.size(), 5u);
  const std::size_t picked = 4;  // the line of section C
  ASSERT_EQ(lines[picked].substr(0, 1), "C");
  const KouYaitaRow& chosen = table.rows[rows[picked]];
  EXPECT_EQ(chosen.section_number, 7);
  EXPECT_EQ(chosen.user_added, 1);
}

}  // namespace
}  // namespace app
