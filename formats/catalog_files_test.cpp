#include "formats/catalog_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <string>
#include <vector>

#include "tests/support/section_folder.h"

namespace formats {
namespace {

using test_support::SectionFolder;

using Lines = std::vector<std::pair<std::string, std::size_t>>;

Lines texts_and_numbers(const MemberCatalog& catalog) {
  Lines lines;
  for (const CatalogLine& line : catalog.lines) lines.emplace_back(line.text, line.number);
  return lines;
}

class MemberCatalogFiles : public SectionFolder {};

// Every line that begins with '$' is a label, wherever it stands; a label
// line without its '$' is a value line.
TEST_F(MemberCatalogFiles, LabelLinesAreToldByTheirDollar) {
  write("TIKBL.DAT", "$title\r\nnot a label\r\n$units\r\n2\r\n$head\r\nC-1 10 20\r\n$C-2 30 40\r\n");
  const MemberCatalog catalog = read_member_catalog(folder_, kTieCableCatalog);
  ASSERT_EQ(catalog.status, MemberCatalog::Status::Read);
  EXPECT_EQ(texts_and_numbers(catalog), (Lines{{"not a label", 2}, {"2", 4}, {"C-1 10 20", 6}}));
  EXPECT_EQ(catalog.line_count, 7U);
}

TEST_F(MemberCatalogFiles, IsFoundInAnyLetterCaseAndALastLineWithoutItsEndIsKept) {
  write("hroks.dat", "$wales\n1\n$H B\n150.0 75.0 6.5 10.0 861 115");
  const MemberCatalog catalog = read_member_catalog(folder_, kWaleCatalog);
  ASSERT_EQ(catalog.status, MemberCatalog::Status::Read);
  EXPECT_EQ(catalog.path.filename(), "hroks.dat");
  EXPECT_EQ(texts_and_numbers(catalog), (Lines{{"1", 2}, {"150.0 75.0 6.5 10.0 861 115", 4}}));
  EXPECT_EQ(catalog.line_count, 4U);
}

TEST_F(MemberCatalogFiles, AMissingCatalogOrAFolderInItsPlaceIsNotRead) {
  std::filesystem::create_directory(path("TIBL.DAT"));
  for (const MemberCatalogFile& file : {kTieRodCatalog, kTieBarCatalog}) {
    const MemberCatalog catalog = read_member_catalog(folder_, file);
    EXPECT_EQ(catalog.status, MemberCatalog::Status::Missing) << file.name;
    EXPECT_TRUE(catalog.lines.empty());
    EXPECT_EQ(catalog.path, path(file.name));
  }
}

// Every line comes, comments included, a last line without its line end too.
TEST_F(MemberCatalogFiles, SheetPileCatalogsGiveEveryLine) {
  for (const char* bytes : {"# c\r\n1,\"A\",2\r\n2,\"B\",3\r\n", "# c\r\n1,\"A\",2\r\n2,\"B\",3"}) {
    write("yaita.c02", bytes);
    const SheetPileCatalog catalog = read_sheet_pile_catalog(folder_, "YAITA.C02");
    ASSERT_EQ(catalog.status, MemberCatalog::Status::Read);
    std::vector<std::pair<std::string, std::size_t>> lines;
    for (const CatalogLine& line : catalog.lines) lines.emplace_back(line.text, line.number);
    EXPECT_EQ(lines, (Lines{{"# c", 1}, {"1,\"A\",2", 2}, {"2,\"B\",3", 3}}));
  }
  EXPECT_EQ(read_sheet_pile_catalog(folder_, "YAITA.D05").status, MemberCatalog::Status::Missing);
}

class KeptCatalogs : public SectionFolder {
protected:
  void set_modified(std::string_view name, timespec time) const {
    const timespec times[2] = {time, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, path(name).c_str(), times, 0), 0);
  }
  timespec modified(std::string_view name) const {
    struct stat info {};
    EXPECT_EQ(::stat(path(name).c_str(), &info), 0);
    return info.st_mtim;
  }
  std::string first_row(std::string_view name) const {
    const SheetPileCatalog catalog = read_sheet_pile_catalog(folder_, name);
    return catalog.lines.size() < 2 ? "" : catalog.lines[1].text;
  }
  const timespec an_hour_ago_{std::time(nullptr) - 3600, 123456789};
};

// A catalog once read is kept: a row changed behind the reader's back under
// the file's old size and time is not seen; a new time, another file put in
// its place, or a removal is.
TEST_F(KeptCatalogs, ACatalogIsReadAgainOnlyWhenTheFileChanged) {
  write("YAITA.D03", "# steel\n1,\"SP-A\",2\n");
  set_modified("YAITA.D03", an_hour_ago_);
  EXPECT_EQ(first_row("YAITA.D03"), "1,\"SP-A\",2");

  write("YAITA.D03", "# steel\n1,\"SP-B\",2\n");
  set_modified("YAITA.D03", an_hour_ago_);
  EXPECT_EQ(first_row("YAITA.D03"), "1,\"SP-A\",2");

  set_modified("YAITA.D03", {0, UTIME_NOW});
  EXPECT_EQ(first_row("YAITA.D03"), "1,\"SP-B\",2");

  std::filesystem::remove(path("YAITA.D03"));
  const SheetPileCatalog removed = read_sheet_pile_catalog(folder_, "YAITA.D03");
  EXPECT_EQ(removed.status, MemberCatalog::Status::Missing);
  EXPECT_TRUE(removed.lines.empty());
}

// The user replaces a catalog by moving a new file over it: same size, same
// time, another file.
TEST_F(KeptCatalogs, AnotherFileMovedIntoPlaceIsRead) {
  write("YAITA.C01", "# pc\n1,\"PC-A\",2\n");
  set_modified("YAITA.C01", an_hour_ago_);
  EXPECT_EQ(first_row("YAITA.C01"), "1,\"PC-A\",2");
  write("new", "# pc\n1,\"PC-B\",2\n");
  set_modified("new", an_hour_ago_);
  std::filesystem::rename(path("new"), path("YAITA.C01"));
  EXPECT_EQ(first_row("YAITA.C01"), "1,\"PC-B\",2");
}

// A file rewritten within one tick of the file system's clock keeps its size
// and its time: lines read while the file was that fresh are read again.
TEST_F(KeptCatalogs, AFreshlyWrittenCatalogIsNotTrustedByItsTime) {
  write("TIRDD.DAT", "$a\n$b\n$c\n1\n$d\nR-1 10\n");
  const timespec written = modified("TIRDD.DAT");
  EXPECT_EQ(read_member_catalog(folder_, kTieRodCatalog).lines.back().text, "R-1 10");
  write("TIRDD.DAT", "$a\n$b\n$c\n1\n$d\nR-2 20\n");
  set_modified("TIRDD.DAT", written);
  EXPECT_EQ(read_member_catalog(folder_, kTieRodCatalog).lines.back().text, "R-2 20");
}

}  // namespace
}  // namespace formats
