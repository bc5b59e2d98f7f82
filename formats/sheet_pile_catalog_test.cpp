/*
 * Checks that sheet pile catalogs survive being written and read back, and that damaged ones are
 * refused with an exact fault. Each test puts a catalog, or none, into the fixture's folder, reads
 * it with read_sheet_pile_rows and compares the status, path, rows and fault. The material handed
 * to the reader selects the layout: a steel section is one line of 14 items, a PC section a first
 * line of 9 items and two further lines.
 */
#include "formats/sheet_pile_catalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/section_folder.h"

namespace formats {
namespace {

using test_support::SectionFolder;

class SheetPileCatalogFiles : public SectionFolder {
protected:
  // Writes `rows` as the catalog `name`, a comment line before each section.
  void write_rows(std::string_view name, const std::vector<SheetPileCatalogRow>& rows, SheetPileMaterial material) {
    std::string bytes;
    for (const SheetPileCatalogRow& row : rows) {
      bytes += "# section\r\n";
      // A PC section gives several lines, so the comment line goes in once per row, outside this
      // loop, and never between the lines of one section.
      for (const std::string& line : sheet_pile_catalog_lines(row, material)) bytes += line + "\r\n";
    }
    write(name, bytes);
  }
};

// Fills just what a steel line carries: the number, the name and 12 values, the corrosion
// coefficients counting as five. The other fields keep their defaults, and the rows compare equal
// only if the reader leaves them at those defaults too.
SheetPileCatalogRow steel_row(std::int16_t number, std::string name) {
  SheetPileCatalogRow row;
  row.number = number;
  row.name = std::move(name);
  row.section_modulus = 874;
  row.corrosion_coefficients = {83.2, 104, 124.9, 145.7, 166.5};
  row.corrosion_depth = 100;
  row.second_moment = 8740;
  row.smallest_tabulated_z = 374;
  row.largest_tabulated_allowance = 3;
  row.pile_width = 400;
  row.section_area = 153;
  return row;
}

// The first line of a PC section has 9 items: the number, the name and the seven values set here.
SheetPileCatalogRow pc_row(std::int16_t number, std::string name) {
  SheetPileCatalogRow row;
  row.number = number;
  row.name = std::move(name);
  row.section_modulus = 6970;
  row.cracking_moment = 83.6;
  row.breaking_moment = 167.2;
  row.pile_width = 996;
  row.section_area = 1060;
  row.weight = 260;
  row.second_moment = 122000;
  // The further lines are kept as text, not parsed into fields. The second begins with '#' on
  // purpose: inside a section such a line is data, and skipping it as a comment would leave the
  // section one line short.
  row.further_lines = {std::to_string(number) + ",\"寸法 H,t,W(mm)\",350,100,996", "#12,\"not a comment\""};
  return row;
}

TEST_F(SheetPileCatalogFiles, RowsWrittenAsCatalogLinesReadBackTheSame) {
  // The comma in the name must stay inside its quotes; split there, the line would have 15 items
  // instead of 14.
  SheetPileCatalogRow long_cells = steel_row(2, "SP-Ⅱ,改");
  long_cells.second_moment = 1234567.8901;  // wider than the ten characters of a numeric cell
  long_cells.section_area = 0.125;
  // A negative number and an empty name are valid and must come back unchanged.
  const std::vector<SheetPileCatalogRow> steel = {steel_row(1, "Ⅰ型"), long_cells, steel_row(-3, "")};
  write_rows("yaita.d02", steel, SheetPileMaterial::Steel);
  // The file was written as yaita.d02 and is asked for in capitals, so the lookup must ignore
  // case; the path reported is that of the file found, not of the name asked for.
  const SheetPileRows read = read_sheet_pile_rows(folder_, "YAITA.D02", SheetPileMaterial::Steel);
  EXPECT_EQ(read.status, MemberCatalog::Status::Read);
  EXPECT_EQ(read.path, path("yaita.d02"));
  EXPECT_FALSE(read.fault);
  EXPECT_EQ(read.rows, steel);

  const std::vector<SheetPileCatalogRow> pc = {pc_row(1, "PC型 H350"), pc_row(2, "PC型 H450")};
  write_rows("YAITA.C01", pc, SheetPileMaterial::Pc);
  const SheetPileRows read_pc = read_sheet_pile_rows(folder_, "YAITA.C01", SheetPileMaterial::Pc);
  EXPECT_FALSE(read_pc.fault);
  EXPECT_EQ(read_pc.rows, pc);
}

// A catalog that is not there is told by its status alone and is not a fault. With no file to
// match, the path is the folder with the name as it was asked for.
TEST_F(SheetPileCatalogFiles, AMissingCatalogGivesNoRows) {
  const SheetPileRows read = read_sheet_pile_rows(folder_, "YAITA.D05", SheetPileMaterial::Steel);
  EXPECT_EQ(read.status, MemberCatalog::Status::Missing);
  EXPECT_EQ(read.path, path("YAITA.D05"));
  EXPECT_TRUE(read.rows.empty());
  EXPECT_FALSE(read.fault);
}

// Every damaged catalog gives no rows and the fault of its first damaged line.
TEST_F(SheetPileCatalogFiles, ADamagedLineIsTheCatalogsFault) {
  // A valid steel line: the number, the quoted name and 12 values. Cases put it before or after
  // the damaged line to show that a good section does not rescue the catalog.
  const std::string good = "1,\"A\",1,2,3,4,5,6,7,8,9,10,11,12\r\n";
  const std::string pc = "5,\"P\",1,2,3,4,5,6,7\r\n5,\"dims\",1,2,3\r\n5,\"strength\",12\r\n";
  struct Case {
    const char* what;
    SheetPileMaterial material;
    std::string bytes;
    // Holds the line, the message, a flag and the section number. The flag is true here for a
    // blank line where a section should begin and for a first line with too few items. The section
    // number is 0 where the fault is not tied to one, as for 40000, which does not fit the 16-bit
    // number.
    SheetPileRowFault fault;
  };
  const Case cases[] = {
      {"blank line", SheetPileMaterial::Steel, "# c\r\n" + good + " \t\r\n" + good, {3, "空の行があります。", true, 0}},
      {"13 items",
       SheetPileMaterial::Steel,
       good + "2,\"B\",1,2,3,4,5,6,7,8,9,10,11\r\n",
       {2, "項目が足りません（14 項目の形式です）。", true, 2}},
      {"15 items",
       SheetPileMaterial::Steel,
       "3,\"C\",1,2,3,4,5,6,7,8,9,10,11,12,13\r\n",
       {1, "項目が多すぎます（14 項目の形式です）。", false, 3}},
      {"text for a number",
       SheetPileMaterial::Steel,
       "4,\"D\",x,2,3,4,5,6,7,8,9,10,11,12\r\n",
       {1, "数値として読めない項目があります。「x」", false, 4}},
      {"a lone minus",
       SheetPileMaterial::Steel,
       "4,\"D\",1,-,3,4,5,6,7,8,9,10,11,12\r\n",
       {1, "数値として読めない項目があります。「-」", false, 4}},
      {"a number with a tail",
       SheetPileMaterial::Steel,
       "4,\"D\",1,2,3,4,5,6,7,8,9,10,11,12cm\r\n",
       {1, "数値として読めない項目があります。「12cm」", false, 4}},
      {"heading row",
       SheetPileMaterial::Steel,
       "\"L\",\"heading\"\r\n" + good,
       {1, "数値として読めない項目があります。「L」", false, 0}},
      {"number out of range",
       SheetPileMaterial::Steel,
       "40000,\"E\",1,2,3,4,5,6,7,8,9,10,11,12\r\n",
       {1, "数値が範囲を超えています。「40000」", false, 0}},
      {"doubled quote in the name",
       SheetPileMaterial::Steel,
       "6,\"F\"\"G\",1,2,3,4,5,6,7,8,9,10,11,12\r\n",
       {1, "引用符の後に余分な文字があります。「F」", false, 6}},
      {"unclosed name", SheetPileMaterial::Steel, "7,\"H,1,2\r\n", {1, "引用符が閉じていません。", false, 7}},
      {"PC section cut short",
       SheetPileMaterial::Pc,
       pc + "6,\"Q\",1,2,3,4,5,6,7\r\n6,\"dims\"\r\n",
       {4, "断面の記録が 3 行そろっていません。", false, 0}},
      {"PC blank further line",
       SheetPileMaterial::Pc,
       "# c\r\n5,\"P\",1,2,3,4,5,6,7\r\n\r\n5,\"s\",12\r\n",
       {3, "空の行があります。", false, 0}},
      {"PC 8 items",
       SheetPileMaterial::Pc,
       "5,\"P\",1,2,3,4,5,6\r\n5,\"dims\"\r\n5,\"s\"\r\n",
       {1, "項目が足りません（9 項目の形式です）。", true, 5}},
      {"PC blank first line", SheetPileMaterial::Pc, pc + "\r\n1\r\n2\r\n", {4, "空の行があります。", true, 0}},
      // Section properties no section has.
      {"a property beyond any section",
       SheetPileMaterial::Steel,
       good + "8,\"I\",1,2,3,4,5,6,7,9223372036854775808,9,10,11,12\r\n",
       {2, "断面性能(9.22337203685478e+18)が範囲(0以上1000000000以下)を超えています。", false, 8}},
      {"a negative width",
       SheetPileMaterial::Steel,
       "8,\"I\",1,2,3,4,5,6,7,8,9,10,-400,12\r\n",
       {1, "断面性能(-400)が範囲(0以上1000000000以下)を超えています。", false, 8}},
      // A depth h beyond any length of a section.
      {"a depth beyond its domain",
       SheetPileMaterial::Steel,
       "8,\"I\",1,2,3,4,5,6,1000000.1,8,9,10,11,12\r\n",
       {1, "断面の深さ(1000000.1)が範囲(0以上1000000以下)を超えています。", false, 8}},
      // A PC section's moments beyond what the result files carry as its
      // allowable moments.
      {"a PC cracking moment beyond its domain",
       SheetPileMaterial::Pc,
       "5,\"P\",1,500000.001,2,4,5,6,7\r\n5,\"dims\",1,2,3\r\n5,\"strength\",12\r\n",
       {1, "ひび割れモーメント(500000.001)が範囲(0以上500000以下)を超えています。", false, 5}},
      {"a PC breaking moment beyond its domain",
       SheetPileMaterial::Pc,
       "5,\"P\",1,2,1000000.1,4,5,6,7\r\n5,\"dims\",1,2,3\r\n5,\"strength\",12\r\n",
       {1, "曲げ耐力(1000000.1)が範囲(0以上1000000以下)を超えています。", false, 5}},
  };
  for (const Case& c : cases) {
    // Each case overwrites the same file. PC cases use this name as well, since the layout follows
    // the material argument.
    write("YAITA.D04", c.bytes);
    const SheetPileRows read = read_sheet_pile_rows(folder_, "YAITA.D04", c.material);
    // The status tells only that the file was found and read; damage in its content shows in the
    // fault.
    EXPECT_EQ(read.status, MemberCatalog::Status::Read) << c.what;
    EXPECT_TRUE(read.rows.empty()) << c.what;
    // The next line dereferences the fault, so a case without one has to end the test here.
    ASSERT_TRUE(read.fault) << c.what;
    EXPECT_EQ(*read.fault, c.fault) << c.what << ": " << read.fault->what;
  }
}

}  // namespace
}  // namespace formats
