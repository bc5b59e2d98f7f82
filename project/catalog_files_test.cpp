#include "project/catalog_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/section_test_folder.h"

namespace catalogs {
namespace {

using app::testing::SectionFolder;

using Lines = std::vector<std::pair<std::string, std::size_t>>;

Lines texts_and_numbers(const MemberCatalog& catalog) {
  Lines lines;
  for (const CatalogLine& line : catalog.lines) lines.emplace_back(line.text, line.number);
  return lines;
}

class MemberCatalogFiles : public SectionFolder {};

// A catalog whose second label line lacks its '$' and whose second row begins
// with one: the main program goes by the place of each line, the batch
// programs by the '$'.
TEST_F(MemberCatalogFiles, LabelLinesAreToldByTheirPlaceOrByTheirDollar) {
  write("TIKBL.DAT", "$title\r\nnot a label\r\n$units\r\n2\r\n$head\r\nC-1 10 20\r\n$C-2 30 40\r\n");
  struct Case {
    LabelLines labels;
    Lines expected;
  };
  const Case cases[] = {
      {LabelLines::ByPlace, {{"2", 4}, {"C-1 10 20", 6}, {"$C-2 30 40", 7}}},
      {LabelLines::ByDollar, {{"not a label", 2}, {"2", 4}, {"C-1 10 20", 6}}},
  };
  for (const Case& c : cases) {
    const MemberCatalog catalog = read_member_catalog(folder_, kTieCableCatalog, c.labels);
    ASSERT_EQ(catalog.status, MemberCatalog::Status::Read);
    EXPECT_EQ(texts_and_numbers(catalog), c.expected) << static_cast<int>(c.labels);
    EXPECT_EQ(catalog.line_count, 7U);
  }
}

TEST_F(MemberCatalogFiles, IsFoundInAnyLetterCaseAndALastLineWithoutItsEndIsKept) {
  write("hroks.dat", "$wales\n1\n$H B\n150.0 75.0 6.5 10.0 861 115");
  const MemberCatalog catalog = read_member_catalog(folder_, kWaleCatalog, LabelLines::ByPlace);
  ASSERT_EQ(catalog.status, MemberCatalog::Status::Read);
  EXPECT_EQ(catalog.path.filename(), "hroks.dat");
  EXPECT_EQ(texts_and_numbers(catalog), (Lines{{"1", 2}, {"150.0 75.0 6.5 10.0 861 115", 4}}));
  EXPECT_EQ(catalog.line_count, 4U);
}

TEST_F(MemberCatalogFiles, AMissingCatalogOrAFolderInItsPlaceIsNotRead) {
  std::filesystem::create_directory(path("TIBL.DAT"));
  for (const MemberCatalogFile& file : {kTieRodCatalog, kTieBarCatalog}) {
    const MemberCatalog catalog = read_member_catalog(folder_, file, LabelLines::ByDollar);
    EXPECT_EQ(catalog.status, MemberCatalog::Status::Missing) << file.name;
    EXPECT_TRUE(catalog.lines.empty());
    EXPECT_EQ(catalog.path, path(file.name));
  }
}

// Every line comes, comments included; whether the last one has its line end
// is told, since the engines' row count leaves such a line out.
TEST_F(MemberCatalogFiles, SheetPileCatalogsGiveEveryLineAndTellAnUnendedLastLine) {
  struct Case {
    const char* bytes;
    bool last_line_ended;
  };
  const Case cases[] = {{"# c\r\n1,\"A\",2\r\n2,\"B\",3\r\n", true}, {"# c\r\n1,\"A\",2\r\n2,\"B\",3", false}};
  for (const Case& c : cases) {
    write("yaita.c02", c.bytes);
    const SheetPileCatalog catalog = read_sheet_pile_catalog(folder_, kPcSheetPileCatalogs[1]);
    ASSERT_EQ(catalog.status, MemberCatalog::Status::Read);
    std::vector<std::pair<std::string, std::size_t>> lines;
    for (const CatalogLine& line : catalog.lines) lines.emplace_back(line.text, line.number);
    EXPECT_EQ(lines, (Lines{{"# c", 1}, {"1,\"A\",2", 2}, {"2,\"B\",3", 3}}));
    EXPECT_EQ(catalog.last_line_ended, c.last_line_ended);
  }
  EXPECT_EQ(read_sheet_pile_catalog(folder_, "YAITA.D05").status, MemberCatalog::Status::Missing);
}

// A missing file is no fault to any reader; a folder in its place is one,
// told apart for the main program's messages.
TEST_F(MemberCatalogFiles, AddedSectionFilesSayWhyTheyGiveNoLines) {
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
  EXPECT_EQ(wales.lines.back().number, 3U);
}

}  // namespace
}  // namespace catalogs
