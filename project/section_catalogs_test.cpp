/*
 * Checks the catalog loaders and list builders against small catalogs that each test writes into a
 * folder of its own. A loader test writes the files, calls the loader on folder_ and compares the
 * table, and for tie members the list lines too, with what was written. Failure tests require a
 * message naming the file, and several plant values in the table beforehand to show that they
 * survive. Tests of the list layout alone fill a table by hand. Expected texts and byte counts
 * rest on the literals being code page 932, where a kanji takes two bytes.
 */
#include "project/section_catalogs.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/added_section_files.h"
#include "formats/anchorage_types.h"
#include "tests/support/section_folder.h"

namespace app {
namespace {

using test_support::SectionFolder;

// A steel catalog record: number, name, Z, five corrosion coefficients, the
// depth for the corroded I, I, the range of the corrosion table, width, A.
std::string steel_record(int number, const std::string& name, double z, double i) {
  // Gives 14 items, the count the damaged cases with 13 and 15 items miss on either side.
  // std::to_string writes a double with six decimals, so 874 goes out as 874.000000. The quotes
  // around the name let it hold a comma.
  return std::to_string(number) + ",\"" + name + "\"," + std::to_string(z) +
         ",0.92,0.90,0.88,0.86,0.84,200," + std::to_string(i) + ",500,3,400,153.0\r\n";
}

// Numbers run from first to first + count - 1, so (61, 41) gives 61 to 101. The name and both
// values follow from the number, which keeps the records distinct.
std::string steel_records(int first, int count) {
  std::string text;
  for (int n = first; n < first + count; ++n)
    text += steel_record(n, "SP-" + std::to_string(n), 100.0 * n, 1000.0 * n);
  return text;
}

class SteelCatalog : public SectionFolder {
protected:
  // The loader refuses a folder in which one of the four files is missing, so a test that needs
  // fewer still writes them all. The default content is a lone comment line: the file is present
  // but adds no record.
  void write_catalogs(const std::string& d01, const std::string& d02 = "# none\r\n",
                      const std::string& d03 = "# none\r\n",
                      const std::string& d04 = "# none\r\n") {
    write("YAITA.D01", d01);
    write("YAITA.D02", d02);
    write("YAITA.D03", d03);
    write("YAITA.D04", d04);
  }
};

TEST_F(SteelCatalog, LoadsRecordsOfTheFourFilesInOrderAndSkipsComments) {
  write_catalogs("# U type\r\n" + steel_record(1, "SP-II", 874, 8740) + "# next\r\n" +
                     steel_record(2, "SP-III", 1340, 16800),
                 "#\r\n" + steel_record(11, "SP-IIw", 1000, 13000));
  KouYaitaTable table;
  ASSERT_TRUE(LoadKouYaitaCatalog(folder_, table));
  ASSERT_EQ(table.row_count, 3);
  EXPECT_EQ(table.rows[0].section_number, 1);
  // The name is filled with blanks to 32 characters: 5 of its own and 27 blanks.
  EXPECT_EQ(table.rows[0].section_name, "SP-II" + std::string(27, ' '));
  EXPECT_DOUBLE_EQ(table.rows[0].section_modulus, 874);
  EXPECT_DOUBLE_EQ(table.rows[0].second_moment, 8740);
  EXPECT_DOUBLE_EQ(table.rows[0].pile_width, 400);
  EXPECT_DOUBLE_EQ(table.rows[0].section_area, 153.0);
  EXPECT_EQ(table.rows[0].user_added, 0);
  // The first record of YAITA.D02 follows directly on the two of YAITA.D01. Rows are packed in
  // reading order from index 0; the section number 11 plays no part in the placing.
  EXPECT_EQ(table.rows[2].section_number, 11);
  EXPECT_DOUBLE_EQ(table.rows[2].second_moment, 13000);
}

TEST_F(SteelCatalog, FindsTheFilesWithoutRegardToCase) {
  // On a file system that tells case apart, opening the plain name YAITA.D01 would miss this file,
  // so the loader has to search the folder's entries.
  write("yaita.d01", steel_record(1, "A", 1, 1));
  write("Yaita.D02", "# none\r\n");
  write("YAITA.d03", "# none\r\n");
  write("YAITA.D04", "# none\r\n");
  KouYaitaTable table;
  EXPECT_TRUE(LoadKouYaitaCatalog(folder_, table));
  EXPECT_EQ(table.row_count, 1);
}

TEST_F(SteelCatalog, ExactlyOneHundredAndOneRecordsFillEverySlot) {
  // The limit holds for the four files together: 60 + 41 = 101 records, the last at index 100. One
  // record more is the first of the damaged cases below.
  write_catalogs(steel_records(1, 60), steel_records(61, 41));
  KouYaitaTable table;
  ASSERT_TRUE(LoadKouYaitaCatalog(folder_, table));
  EXPECT_EQ(table.row_count, 101);
  EXPECT_EQ(table.rows[100].section_number, 101);
}

TEST_F(SteelCatalog, ReloadDropsUserAddedRows) {
  write_catalogs(steel_records(1, 2));
  KouYaitaTable table;
  // Stands for a table with a user-added pile at index 4. After the load only the two catalog rows
  // are counted, so that pile lies outside the table's rows.
  table.row_count = 5;
  table.rows[4].user_added = 1;
  ASSERT_TRUE(LoadKouYaitaCatalog(folder_, table));
  EXPECT_EQ(table.row_count, 2);
}

// Every damaged catalog leaves the table as it was and names the file.
struct DamagedSteel {
  const char* what;
  std::string d01;
  std::string d02;
  // A piece of text the message must contain. It may run on past the file name into the line
  // number, which then is checked as well.
  const char* named_file;
};

// GoogleTest prints a parameter through this function in place of a dump of its bytes. It is found
// by argument-dependent lookup, so it has to stay in the namespace of DamagedSteel.
void PrintTo(const DamagedSteel& damage, std::ostream* out) { *out << damage.what; }

class DamagedSteelCatalog : public SteelCatalog,
                            public ::testing::WithParamInterface<DamagedSteel> {};

TEST_P(DamagedSteelCatalog, ReportsTheFileAndKeepsTheTable) {
  const DamagedSteel& damage = GetParam();
  write_catalogs(damage.d01, damage.d02);
  KouYaitaTable table;
  table.row_count = 1;
  // Number 77 occurs in none of the damaged catalogs, so finding it again afterwards proves that
  // no record was written over it.
  table.rows[0].section_number = 77;
  const FileResult result = LoadKouYaitaCatalog(folder_, table);
  EXPECT_FALSE(result) << damage.what;
  EXPECT_NE(result.message.find(damage.named_file), std::string::npos) << result.message;
  EXPECT_EQ(table.row_count, 1);
  EXPECT_EQ(table.rows[0].section_number, 77);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSteelCatalog,
    ::testing::Values(DamagedSteel{"102 records", steel_records(1, 60), steel_records(61, 42),
                                   "YAITA.D02"},
                      DamagedSteel{"blank line", steel_record(1, "A", 1, 1) + "\r\n", "# none\r\n",
                                   "YAITA.D01」を読み込めません。\n2 行目"},
                      DamagedSteel{"13 items", "1,\"A\",1,2,3,4,5,6,7,8,9,10,11\r\n", "# none\r\n",
                                   "YAITA.D01」を読み込めません。\n1 行目"},
                      DamagedSteel{"15 items", "# c\r\n1,\"A\",1,2,3,4,5,6,7,8,9,10,11,12,13\r\n",
                                   "# none\r\n", "YAITA.D01」を読み込めません。\n2 行目"},
                      DamagedSteel{"text for a number", "1,\"A\",x,2,3,4,5,6,7,8,9,10,11,12\r\n",
                                   "# none\r\n", "YAITA.D01」を読み込めません。\n1 行目"}));

TEST_F(SteelCatalog, MissingFileIsReportedByName) {
  // YAITA.D03 is left out while its neighbours exist, so the message must name the file that is
  // really absent and not merely the first or last.
  write("YAITA.D01", steel_record(1, "A", 1, 1));
  write("YAITA.D02", "# none\r\n");
  write("YAITA.D04", "# none\r\n");
  KouYaitaTable table;
  const FileResult result = LoadKouYaitaCatalog(folder_, table);
  EXPECT_FALSE(result);
  EXPECT_NE(result.message.find("YAITA.D03"), std::string::npos);
  // YAITA.D01 held a good record, yet the count stays 0: rows read before a failure do not reach
  // the table.
  EXPECT_EQ(table.row_count, 0);
}

TEST_F(SteelCatalog, NamesAreCutToThirtyTwoCharactersCountingDoubleByteCharactersOnce) {
  const std::string long_name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const std::string kanji_name = "鋼矢板Ⅱ型";  // 5 characters, 10 bytes
  write_catalogs(steel_record(1, long_name, 1, 1) + steel_record(2, kanji_name, 1, 1));
  KouYaitaTable table;
  ASSERT_TRUE(LoadKouYaitaCatalog(folder_, table));
  // The name has 36 characters; the first 32 end in 012345.
  EXPECT_EQ(table.rows[0].section_name, long_name.substr(0, 32));
  // Filling counts characters: 5 and 27 blanks make 32, which is 37 bytes. Counting bytes would
  // add only 22 blanks.
  EXPECT_EQ(table.rows[1].section_name, kanji_name + std::string(27, ' '));
}

TEST_F(SteelCatalog, ANameHoldingACommaInItsQuotesIsOneItem) {
  // Cutting at every comma would find 15 items here and refuse the record.
  write_catalogs(steel_record(1, "SP-10H,改", 902, 10500));
  KouYaitaTable table;
  ASSERT_TRUE(LoadKouYaitaCatalog(folder_, table));
  // Nine bytes: seven up to and including the comma, then two for the kanji.
  EXPECT_EQ(table.rows[0].section_name.substr(0, 9), "SP-10H,改");
  EXPECT_DOUBLE_EQ(table.rows[0].second_moment, 10500);
}

// A PC record: first line number, name, Z, cracking moment, -, width, A, -, I;
// two more lines that only the batch programs read.
std::string pc_record(int number, const std::string& name,
                      const std::string& second_line = "0,0,0") {
  return std::to_string(number) + ",\"" + name + "\",1430,110.5,0,996,1450,0,25000\r\n" +
         second_line + "\r\n1,2,3\r\n";
}

class PcCatalog : public SectionFolder {};

TEST_F(PcCatalog, ReadsTheFirstLineOfEachThreeLineRecord) {
  // The second line of PC-B begins with # but belongs to its record. Comments are skipped between
  // records only; skipping this line too would leave the record one line short.
  write("YAITA.C01", "# JIS A 5354\r\n" + pc_record(1, "PC-A") + "# between\r\n" +
                         pc_record(2, "PC-B", "#5,not a comment"));
  write("YAITA.C02", pc_record(21, "PC-C"));
  PcYaitaTable table;
  ASSERT_TRUE(LoadPcYaitaCatalog(folder_, table));
  ASSERT_EQ(table.row_count, 3);
  const PcYaitaRow& row = table.rows[0];
  EXPECT_EQ(row.section_number, 1);
  EXPECT_EQ(row.section_name, "PC-A" + std::string(28, ' '));
  EXPECT_DOUBLE_EQ(row.section_modulus, 1430);
  EXPECT_DOUBLE_EQ(row.cracking_moment, 110.5);
  EXPECT_DOUBLE_EQ(row.pile_width, 996);
  EXPECT_DOUBLE_EQ(row.section_area, 1450);
  EXPECT_DOUBLE_EQ(row.second_moment, 25000);
  // The record's first line has no item for the pile kind or the capacity. A catalog row is
  // expected to get the JIS kind and a capacity of zero.
  EXPECT_EQ(row.pile_kind, formats::kPcJisPile);
  EXPECT_EQ(row.capacity_service, 0.0);
  EXPECT_EQ(table.rows[1].section_number, 2);
  EXPECT_EQ(table.rows[2].section_number, 21);
}

TEST_F(PcCatalog, ARecordCutShortIsReported) {
  write("YAITA.C01", pc_record(1, "PC-A") + "2,\"PC-B\",1,2,3,4,5,6,7\r\n0,0\r\n");
  write("YAITA.C02", "# none\r\n");
  PcYaitaTable table;
  const FileResult result = LoadPcYaitaCatalog(folder_, table);
  EXPECT_FALSE(result);
  EXPECT_NE(result.message.find("YAITA.C01」を読み込めません。\n4 行目"), std::string::npos)
      << result.message;
  EXPECT_EQ(table.row_count, 0);
}

class WaleCatalog : public SectionFolder {};

constexpr const char* kWaleRow200 = "200.0  80.0   7.5    11.0   1950.0 195.0";

TEST_F(WaleCatalog, CutsTheSixNumbersFromFixedColumnsAndKeepsTheFlags) {
  // A label line, the row count, another label line, then the rows. Wale rows are stored from
  // index 1, because item 0 of the list is the select-all line.
  write("HROKS.DAT", std::string("$ wales\r\n2\r\n$ H B t1 t2 I Z\r\n") + kWaleRow200 +
                         "\r\n300    90     9      13     6440   429\r\n");
  HroksTable table;
  table.rows[0].selected = 1;
  table.rows[2].selected = 1;
  table.rows[3] = {7, "USER", 0, 0, 0, 0, 1, 1, 1, 1};  // the previous project's wale
  table.row_count = 3;
  ASSERT_TRUE(LoadHroksCatalog(folder_, table));
  // Row 3 lies behind the new count of 2 and is emptied all the same, so nothing of the old wale
  // stays in its slot. Its selected flag is still 1, as the load leaves flags alone.
  EXPECT_EQ(table.rows[3].user_added, 0);
  EXPECT_EQ(table.rows[3].section_name, "");
  EXPECT_EQ(table.rows[3].selected, 1);
  ASSERT_EQ(table.row_count, 2);
  const HroksRow& row = table.rows[1];
  EXPECT_DOUBLE_EQ(row.depth_h, 200.0);
  EXPECT_DOUBLE_EQ(row.width_b, 80.0);
  EXPECT_DOUBLE_EQ(row.thickness_t1, 7.5);
  EXPECT_DOUBLE_EQ(row.thickness_t2, 11.0);
  EXPECT_DOUBLE_EQ(row.second_moment, 1950.0);
  EXPECT_DOUBLE_EQ(row.section_modulus, 195.0);
  EXPECT_EQ(row.section_number, 0);
  EXPECT_EQ(row.user_added, 0);
  EXPECT_EQ(table.rows[0].selected, 1);
  EXPECT_EQ(table.rows[2].selected, 1);
  EXPECT_DOUBLE_EQ(table.rows[2].second_moment, 6440);
}

TEST_F(WaleCatalog, ListsEachRowAsSixColumnsOfTenBytes) {
  // Both rows hold the same values, written once with decimals and once mostly without. Their
  // lines must be equal, so the list formats the numbers afresh, with one decimal, and does not
  // copy the file's text.
  write("HROKS.DAT", "$\r\n2\r\n$\r\n" + std::string(kWaleRow200) +
                         "\r\n200    80     7.5    11     1950   195\r\n");
  HroksTable table;
  ASSERT_TRUE(LoadHroksCatalog(folder_, table));
  const auto lines = FillHroksList(table);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "                           全 選 択");
  const std::string expected = "     200.0      80.0       7.5      11.0    1950.0     195.0";
  EXPECT_EQ(lines[1], expected);
  EXPECT_EQ(lines[2], expected);
}

// Each head ends where the values of its column end in the list's lines.
TEST_F(WaleCatalog, EachHeadStandsOverItsColumn) {
  HroksTable table;
  table.row_count = 1;
  // The values differ in length, from 7.5 to 1200.0, so their starts do not line up and only their
  // ends can be compared with the heads.
  table.rows[1] = {0, "", 1200.0, 80.0, 7.5, 11.0, 1950.0, 195.0, 0, 0};
  const std::string row = FillHroksList(table)[1];
  const std::string head = HroksListHead();
  // Gives the index of the last byte of each word; for the head these are 9, 19 and so on to 59.
  // The end of the line is tested first, so that line[i + 1] is not read behind it.
  const auto word_ends = [](const std::string& line) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' ')) ends.push_back(i);
    }
    return ends;
  };
  EXPECT_EQ(head, "         H         B        t1        t2         I         Z");
  EXPECT_EQ(word_ends(head), word_ends(row)) << row;
}

TEST_F(WaleCatalog, ListsUserAddedWalesByName) {
  HroksTable table;
  table.row_count = 2;
  table.rows[1] = {5, "H-300x300 補強", 0, 0, 0, 0, 20400, 1360, 0, 1};
  table.rows[2] = {6, std::string(22, '\x88') + "AB", 0, 0, 0, 0, 1, 2, 0,
                   1};  // 44 bytes of 0x88..
  const auto lines = FillHroksList(table);
  EXPECT_EQ(lines[1], "H-300x300 補強" + std::string(26, ' ') + "   20400.0    1360.0");
  EXPECT_EQ(lines[2].size(), 60u);
}

struct DamagedCounted {
  const char* what;
  const char* content;
  const char* message_part;
};

void PrintTo(const DamagedCounted& damage, std::ostream* out) { *out << damage.what; }

class DamagedWaleCatalog : public WaleCatalog,
                           public ::testing::WithParamInterface<DamagedCounted> {};

TEST_P(DamagedWaleCatalog, ReportsAndKeepsTheTable) {
  write("HROKS.DAT", GetParam().content);
  HroksTable table;
  table.row_count = 1;
  // Index 1 is the first wale row, the one a load that stored rows while reading would overwrite
  // first.
  table.rows[1].depth_h = 380;
  const FileResult result = LoadHroksCatalog(folder_, table);
  EXPECT_FALSE(result) << GetParam().what;
  EXPECT_NE(result.message.find(GetParam().message_part), std::string::npos) << result.message;
  EXPECT_EQ(table.row_count, 1);
  EXPECT_EQ(table.rows[1].depth_h, 380);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedWaleCatalog,
    ::testing::Values(DamagedCounted{"fewer rows than counted", "$\r\n3\r\n$\r\n200 80\r\n", "HROKS.DAT"},
                      DamagedCounted{"more than 100", "$\r\n101\r\n$\r\n", "HROKS.DAT"},
                      DamagedCounted{"count not a number", "$\r\nabc\r\n$\r\n",
                                     "HROKS.DAT」を読み込めません。\n2 行目"},
                      DamagedCounted{"blank row", "$\r\n2\r\n$\r\n200 80 7.5 11 1950 195\r\n\r\n",
                                     "HROKS.DAT」を読み込めません。\n5 行目: 空の行があります。"},
                      DamagedCounted{"count not whole", "$\r\n1.5\r\n$\r\n",
                                     "HROKS.DAT」を読み込めません。\n2 行目: 件数が整数ではありません。「1.5」"},
                      DamagedCounted{"a value missing", "$\r\n1\r\n$\r\n200 80\r\n",
                                     "HROKS.DAT」を読み込めません。\n4 行目: 値が足りません。"},
                      DamagedCounted{"a value not a number", "$\r\n1\r\n$\r\n200 80 7.5 11 1950 Z\r\n",
                                     "HROKS.DAT」を読み込めません。\n4 行目: 値が正しくありません。「Z」"},
                      DamagedCounted{"a value too many", "$\r\n1\r\n$\r\n200 80 7.5 11 1950 195 9\r\n",
                                     "HROKS.DAT」を読み込めません。\n4 行目: 値が多すぎます。「9」"},
                      DamagedCounted{"no count line", "$ only a label\r\n", "HROKS.DAT"}));

class TieCatalog : public SectionFolder {};

// The diameter is the row's second value, wherever it stands.
TEST_F(TieCatalog, TieRodsListTheirDiameter) {
  write("TIRDD.DAT", "$ 1\r\n$ 2\r\n$ 3\r\n2\r\n$ label\r\nTR32 32\r\nTR36         36\r\n");
  TaiZaiTable table;
  table.kinds[0].selected[2] = 1;
  std::vector<std::string> lines{"old"};
  ASSERT_TRUE(LoadTaiZaiCatalog(folder_, formats::kTieRodCode, table, lines));
  const TaiZaiKind& rods = table.kinds[0];
  EXPECT_EQ(rods.row_count, 2);
  // Four blanks, φ and two digits are 7 characters, filled to 32. φ takes two bytes, so the text
  // is 33 bytes long.
  const std::string expected = "    φ32" + std::string(32 - 7, ' ');
  EXPECT_EQ(rods.member_name[1], expected);
  EXPECT_EQ(rods.selected[2], 1);
  // The old line is gone: the list is replaced, not added to.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "    全選択");
  EXPECT_EQ(lines[1], expected);
}

TEST_F(TieCatalog, StrandMembersListTheirWholeName) {
  // A name ends at the first blank, so the single blank behind TB-32A-H is enough to part it from
  // its first value.
  write("TIBL.DAT", "$ label\r\n2\r\n$ label\r\nTB-32A  241.2  361.8\r\nTB-32A-H 251.2  371.8\r\n");
  TaiZaiTable table;
  std::vector<std::string> lines;
  ASSERT_TRUE(LoadTaiZaiCatalog(folder_, formats::kTieBarCode, table, lines));
  EXPECT_EQ(table.kinds[1].member_name[1], "    TB-32A" + std::string(32 - 10, ' '));
  EXPECT_EQ(table.kinds[1].member_name[2], "    TB-32A-H" + std::string(32 - 12, ' '));
  EXPECT_EQ(lines.size(), 3u);
}

// A damaged tie catalog is refused with the file and the line named, the
// kind and its list kept.
TEST_F(TieCatalog, ADamagedRowKeepsTheKindAndItsList) {
  // The name has 28 bytes, five more than the 23 allowed.
  write("TIBL.DAT", "$ label\r\n1\r\n$ label\r\nTB-32A-WITH-A-VERY-LONG-NAME 241.2 361.8\r\n");
  TaiZaiTable table;
  table.kinds[1].row_count = 2;
  std::vector<std::string> lines{"keep"};
  const FileResult result = LoadTaiZaiCatalog(folder_, formats::kTieBarCode, table, lines);
  EXPECT_FALSE(result);
  EXPECT_NE(result.message.find("TIBL.DAT」を読み込めません。\n4 行目: 名称が長すぎます（23 バイトまで）。"),
            std::string::npos);
  EXPECT_EQ(table.kinds[1].row_count, 2);
  EXPECT_EQ(lines, std::vector<std::string>{"keep"});
}

// A rod thicker than any the system can report is refused naming the range
// a catalog's rods must lie in.
TEST_F(TieCatalog, ARodBeyondItsRangeIsRefusedNamingTheRange) {
  write("TIRDD.DAT", "$ 1\r\n$ 2\r\n$ 3\r\n2\r\n$ label\r\nTR-90        90\r\nTR-1200      1200\r\n");
  TaiZaiTable table;
  std::vector<std::string> lines;
  const FileResult result = LoadTaiZaiCatalog(folder_, formats::kTieRodCode, table, lines);
  EXPECT_FALSE(result);
  EXPECT_NE(result.message.find(
                "TIRDD.DAT」を読み込めません。\n7 行目: タイロッド径(1200)が範囲(0を超え1128以下)を超えています。"),
            std::string::npos)
      << result.message;
}

TEST_F(TieCatalog, UnknownKindsChangeNothing) {
  TaiZaiTable table;
  table.kinds[0].row_count = 3;
  // 0 and 5 lie just outside the valid codes. No catalog is written here, so an attempt to read
  // one would fail; success shows that the loader returns before that.
  for (std::int16_t kind : {std::int16_t{0}, std::int16_t{5}}) {
    std::vector<std::string> lines{"keep"};
    EXPECT_TRUE(LoadTaiZaiCatalog(folder_, kind, table, lines));
    EXPECT_EQ(lines, std::vector<std::string>{"keep"});
    EXPECT_EQ(table.kinds[0].row_count, 3);
  }
}

TEST_F(TieCatalog, AMissingCatalogKeepsTheKindAndItsList) {
  TaiZaiTable table;
  table.kinds[3].row_count = 2;
  std::vector<std::string> lines{"keep"};
  const FileResult result = LoadTaiZaiCatalog(folder_, formats::kTieRopeCode, table, lines);
  EXPECT_FALSE(result);
  EXPECT_NE(result.message.find("TIROP.DAT"), std::string::npos);
  EXPECT_EQ(table.kinds[3].row_count, 2);
  EXPECT_EQ(lines, std::vector<std::string>{"keep"});
}

TEST(SheetPileList, LinesAre53BytesOfNameIAndZ) {
  KouYaitaTable table;
  table.row_count = 1;
  table.rows[0] = {3, "SP-III" + std::string(26, ' '), 1340, 16800, 400, 191, 0};
  const auto lines = FillKouYaitaList(table);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "SP-III" + std::string(19, ' ') + "     16800" + std::string(14, ' ') + "1340");
}

TEST(SheetPileList, NumbersTakeTheGeneralFormWithoutTrailingZeros) {
  PcYaitaTable table;
  table.row_count = 1;
  table.rows[0].section_number = 1;
  table.rows[0].section_name = "PC";
  table.rows[0].second_moment = 12345.5;
  table.rows[0].section_modulus = 0.25;
  const auto lines = FillPcYaitaList(table);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(25), "   12345.5              0.25");
}

TEST(SheetPileList, AWideNameIsCutAtACharacterBoundary) {
  KouYaitaTable table;
  table.row_count = 1;
  // 13 double-byte characters: 26 bytes, one more than the column.
  table.rows[0] = {1, "鋼矢板鋼矢板鋼矢板鋼矢板鋼", 1, 2, 0, 0, 0};
  const auto lines = FillKouYaitaList(table);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), 53u);
  // Twelve characters fill 24 bytes. The thirteenth would need bytes 25 and 26, so it is dropped
  // whole and a blank fills byte 25; half a character would garble the columns behind it.
  EXPECT_EQ(lines[0].substr(0, 25), "鋼矢板鋼矢板鋼矢板鋼矢板 ");
}

TEST(SheetPileList, RowsNumberedZeroOrLessAreNotListedAndTheMapSkipsThem) {
  KouYaitaTable table;
  table.row_count = 4;
  table.rows[0] = {1, "A", 1, 1, 0, 0, 0};
  table.rows[1] = {0, "B", 1, 1, 0, 0, 1};
  table.rows[2] = {-2, "C", 1, 1, 0, 0, 1};
  table.rows[3] = {7, "D", 1, 1, 0, 0, 1};
  EXPECT_EQ(FillKouYaitaList(table).size(), 2u);
  // Rows 1 and 2, numbered 0 and -2, drop out, so item 1 shows row 3. That row is listed although
  // it is user-added like them: the number decides, not the flag.
  EXPECT_EQ(KouYaitaListRows(table), (std::vector<int>{0, 3}));
}

}  // namespace
}  // namespace app
