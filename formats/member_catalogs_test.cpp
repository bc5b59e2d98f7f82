/*
 * Tests the catalog readers on files written into a test folder. Good rows are turned into lines
 * by catalog_line(), wrapped in labels and a count line, and must read back equal, which checks
 * writer and reader against each other. Further tests cover labels between the rows, lines after
 * them and a missing file. A table of damaged files then pins down the exact fault for each: kind,
 * line, cell, count and domain.
 */
#include "formats/member_catalogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/section_folder.h"

namespace formats {
namespace {

using test_support::SectionFolder;
using FaultKind = MemberCatalogFault::Kind;

// The folder and the helpers write() and path() come from SectionFolder; this class adds only the
// layout of a good catalog.
class MemberCatalogRowsTest : public SectionFolder {
protected:
  // A catalog holding `lines` as rows, after label lines and the count line.
  template <typename Row>
  void write_catalog(const char* name, const std::vector<Row>& rows) const {
    // Labels stand both before and after the count line, and the word after the number checks that
    // only the first cell of that line is taken as the count.
    std::string bytes = "$ title\r\n$ units\r\n" + std::to_string(rows.size()) + "  rows\r\n$ head\r\n";
    for (const Row& row : rows) bytes += catalog_line(row) + "\r\n";
    write(name, bytes);
  }
};

TEST_F(MemberCatalogRowsTest, RowsWrittenAsCatalogLinesReadBackTheSame) {
  // A diameter is kept as text, so "1e1" must come back as "1e1" and not as 10.
  const std::vector<TieRodRow> rods = {{"TR-25", "25"}, {"TR-32.5", "32.5"}, {"R", "1e1"}};
  write_catalog(kTieRodCatalog.name, rods);
  const auto rods_read = read_tie_rod_catalog(folder_);
  EXPECT_EQ(rods_read.status, MemberCatalog::Status::Read);
  EXPECT_FALSE(rods_read.fault);
  EXPECT_EQ(rods_read.rows, rods);

  // The second name has exactly the longest length allowed. Its tensions, 0.30000000000000004 and
  // 0.0000001, come back equal only if the writer gives every digit they need.
  const std::vector<TieMemberRow> members = {{"TB23", 269.2, 314.1},
                                             {std::string(kTieMemberNameBytes, 'N'), 0.1 + 0.2, 1e-7}};
  // One reader serves the three files, so each must take the same rows.
  for (const MemberCatalogFile& file : {kTieBarCatalog, kTieCableCatalog, kTieRopeCatalog}) {
    write_catalog(file.name, members);
    const auto read = read_tie_member_catalog(folder_, file);
    EXPECT_FALSE(read.fault) << file.name;
    EXPECT_EQ(read.rows, members) << file.name;
  }

  const std::vector<WaleRow> wales = {{150.0, 75.0, 6.5, 10.0, 861, 115}, {380, 100, 13, 20, 17600.25, 926.125}};
  write_catalog(kWaleCatalog.name, wales);
  const auto wales_read = read_wale_catalog(folder_);
  EXPECT_FALSE(wales_read.fault);
  EXPECT_EQ(wales_read.rows, wales);
}

// The label lines are told by their '$' wherever they stand; what follows the
// counted rows is not read.
TEST_F(MemberCatalogRowsTest, LabelsAnywhereAreSkippedAndLinesAfterTheRowsAreNotRead) {
  // The name is in small letters and the lines end with LF alone, and both must be accepted. The
  // count is 2, so "not a row" stays unread; as a row its three cells would be one too many for a
  // tie rod.
  write("tirdd.dat", "$ one label only\n2\n$ head\nTR-25   25\n$ note\nTR-28   28\nnot a row\n");
  const auto read = read_tie_rod_catalog(folder_);
  // The path carries the name as it stands in the folder, not as the constant spells it.
  EXPECT_EQ(read.path.filename(), "tirdd.dat");
  EXPECT_FALSE(read.fault);
  EXPECT_EQ(read.rows, (std::vector<TieRodRow>{{"TR-25", "25"}, {"TR-28", "28"}}));
}

TEST_F(MemberCatalogRowsTest, AMissingCatalogIsToldWithoutAFault) {
  const auto read = read_wale_catalog(folder_);
  EXPECT_EQ(read.status, MemberCatalog::Status::Missing);
  // With no file to find, the path is still filled in, so a program can say where it looked.
  EXPECT_EQ(read.path, path(kWaleCatalog.name));
  EXPECT_FALSE(read.fault);
}

// Damaged catalogs give no rows and their fault: the kind, the line and the
// cell concerned.
TEST_F(MemberCatalogRowsTest, DamagedCatalogsGiveTheirFault) {
  struct Case {
    const char* file;
    std::string bytes;
    MemberCatalogFault fault;
  };
  // Each is one byte over its limit: 24 bytes for the name, 33 for the diameter.
  const std::string long_name(kTieMemberNameBytes + 1, 'N');
  const std::string long_diameter(kTieRodDiameterBytes + 1, '1');
  const Case cases[] = {
      {"HROKS.DAT", "$ title\r\n$ head\r\n", {FaultKind::NoCountLine, 2, "", 0}},
      {"HROKS.DAT", "", {FaultKind::NoCountLine, 0, "", 0}},
      {"HROKS.DAT", "$\r\nmany\r\n", {FaultKind::CountNotANumber, 2, "many", 0}},
      {"HROKS.DAT", "$\r\n\r\n", {FaultKind::CountNotANumber, 2, "", 0}},
      {"HROKS.DAT", "$\r\n-\r\n", {FaultKind::CountNotANumber, 2, "-", 0}},
      {"HROKS.DAT", "$\r\n1e999\r\n", {FaultKind::CountNotANumber, 2, "1e999", 0}},
      {"HROKS.DAT", "$\r\n2.5\r\n", {FaultKind::CountNotWhole, 2, "2.5", 0}},
      {"HROKS.DAT", "$\r\n-1\r\n", {FaultKind::CountOutOfRange, 2, "-1", -1}},
      {"HROKS.DAT", "$\r\n101\r\n", {FaultKind::CountOutOfRange, 2, "101", 101}},
      {"HROKS.DAT", "$\r\n2\r\n$\r\n150 75 6.5 10 861 115\r\n$ note", {FaultKind::TooFewRows, 5, "", 0}},
      {"HROKS.DAT", "$\r\n1\r\n$\r\n   \r\n", {FaultKind::BlankRow, 4, "", 0}},
      {"HROKS.DAT", "$\r\n1\r\n$\r\n150 75 6.5 10 861\r\n", {FaultKind::BadValue, 4, "", 0}},
      {"HROKS.DAT", "$\r\n1\r\n$\r\n150 75 6.5 10 861 Z\r\n", {FaultKind::BadValue, 4, "Z", 0}},
      {"HROKS.DAT", "$\r\n1\r\n$\r\n150 75 - 10 861 115\r\n", {FaultKind::BadValue, 4, "-", 0}},
      {"HROKS.DAT",
       "$\r\n1\r\n$\r\n150 75 6.5 10 1e13 115\r\n",
       {FaultKind::BadValue, 4, "1e13", 0, &kSectionPropertyDomain}},
      {"HROKS.DAT", "$\r\n1\r\n$\r\n150\t75 6.5 10 861 115\r\n", {FaultKind::BadValue, 4, "150\t75", 0}},
      {"HROKS.DAT", "$\r\n1\r\n$\r\n150 75 6.5 10 861 115 7\r\n", {FaultKind::ExtraCells, 4, "7", 0}},
      {"TIBL.DAT", "$\r\n1\r\n$\r\nTB23 269.2\r\n", {FaultKind::BadValue, 4, "", 0}},
      {"TIBL.DAT", "$\r\n1\r\n$\r\n" + long_name + " 1 2\r\n", {FaultKind::BadName, 4, long_name, 0}},
      {"TIRDD.DAT", "$\r\n1\r\n$\r\nTR-25\r\n", {FaultKind::BadValue, 4, "", 0}},
      {"TIRDD.DAT",
       "$\r\n1\r\n$\r\nTR " + long_diameter + "\r\n",
       {FaultKind::BadValue, 4, long_diameter, 0, &kTieRodDiameterDomain}},
      // Sizes and tensions no member has.
      {"TIRDD.DAT",
       "$\r\n1\r\n$\r\nTR 2147483647\r\n",
       {FaultKind::BadValue, 4, "2147483647", 0, &kTieRodDiameterDomain}},
      {"TIRDD.DAT", "$\r\n1\r\n$\r\nTR -25\r\n", {FaultKind::BadValue, 4, "-25", 0, &kTieRodDiameterDomain}},
      {"TIRDD.DAT", "$\r\n1\r\n$\r\nTR 0\r\n", {FaultKind::BadValue, 4, "0", 0, &kTieRodDiameterDomain}},
      {"TIRDD.DAT",
       "$\r\n1\r\n$\r\nTR-X 10000.01\r\n",
       {FaultKind::BadValue, 4, "10000.01", 0, &kTieRodDiameterDomain}},
      {"TIRDD.DAT",
       "$\r\n1\r\n$\r\nTR-X 1128.01\r\n",
       {FaultKind::BadValue, 4, "1128.01", 0, &kTieRodDiameterDomain}},
      {"TIBL.DAT", "$\r\n1\r\n$\r\nTB23 -269.2 314.1\r\n", {FaultKind::BadValue, 4, "-269.2", 0, &kTieTensionDomain}},
      {"TIBL.DAT", "$\r\n1\r\n$\r\nTC 269.2 1e7\r\n", {FaultKind::BadValue, 4, "1e7", 0, &kTieTensionDomain}},
      {"HROKS.DAT",
       "$\r\n1\r\n$\r\n150 75 -6.5 10 861 115\r\n",
       {FaultKind::BadValue, 4, "-6.5", 0, &kChannelSizeDomain}},
      // Beyond, the corroded Z' the engine works from the sizes passes what
      // its result files carry.
      {"HROKS.DAT",
       "$\r\n1\r\n$\r\n31073 75 6.5 10 861 115\r\n",
       {FaultKind::BadValue, 4, "31073", 0, &kChannelSizeDomain}},
      {"HROKS.DAT",
       "$\r\n1\r\n$\r\n150 75 6.5 10 861 9223372036854775808\r\n",
       {FaultKind::BadValue, 4, "9223372036854775808", 0, &kSectionPropertyDomain}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const std::string name = c.file;
    write(name, c.bytes);
    // The readers return different row types, so the fault and the number of rows are copied out
    // to be checked in one place.
    std::optional<MemberCatalogFault> fault;
    std::size_t rows = 0;
    if (name == kWaleCatalog.name) {
      const auto read = read_wale_catalog(folder_);
      fault = read.fault;
      rows = read.rows.size();
    } else if (name == kTieRodCatalog.name) {
      const auto read = read_tie_rod_catalog(folder_);
      fault = read.fault;
      rows = read.rows.size();
    } else {
      // The one remaining file in the table is TIBL.DAT, the tie bars.
      const auto read = read_tie_member_catalog(folder_, kTieBarCatalog);
      fault = read.fault;
      rows = read.rows.size();
    }
    // Ends the test here if there is no fault, because the next line reads through the optional.
    ASSERT_TRUE(fault);
    EXPECT_EQ(*fault, c.fault);
    // Even a fault in a later row must leave no rows behind, as in the TooFewRows case, whose
    // first row is good.
    EXPECT_EQ(rows, 0U);
    // Removed so that the next case starts without this one's file.
    std::filesystem::remove(path(name));
  }
}

}  // namespace
}  // namespace formats
