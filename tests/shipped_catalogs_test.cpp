// The shipped catalogs of data/ serve every program that reads them: the main
// program's loaders, the engines' sheet-pile candidate builder, and the rows
// of the tie and wale catalogs that the anchorage engine and the input check
// list take.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engines/common/sections.h"
#include "formats/added_section_files.h"
#include "formats/anchorage_types.h"
#include "formats/item_file.h"
#include "formats/member_catalogs.h"
#include "formats/readers.h"
#include "platform/text.h"
#include "project/added_section_tables.h"
#include "project/section_catalogs.h"
#include "tests/support/rounding_rules.h"
#include "tests/support/section_folder.h"
#include "tests/support/test_paths.h"

using test_support::kHalfToEven;

namespace app {
namespace {

namespace fs = std::filesystem;

// The main program's loaders get this folder as an argument; the engines' readers reach it through
// the current folder instead, set by InDataFolder.
const fs::path kDataFolder = test_support::source_folder() / "data";

// Runs the engines' readers, which open their files in the current folder.
class InDataFolder {
public:
  // The initialiser saves the old folder before the body changes it; in the other order the data
  // folder itself would be saved. The current folder belongs to the whole process, so every
  // relative path resolves in data/ until the object goes out of scope.
  InDataFolder() : previous_(fs::current_path()) { fs::current_path(kDataFolder); }
  // Runs on an early return too, so a failed ASSERT in the middle of a test still leaves the next
  // test in the folder it started from.
  ~InDataFolder() { fs::current_path(previous_); }
  // A copy would set the folder back a second time, at a moment when something else may have
  // changed it.
  InDataFolder(const InDataFolder&) = delete;
  InDataFolder& operator=(const InDataFolder&) = delete;

private:
  fs::path previous_;
};

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// Every line of every shipped catalog ends with CR LF and fits the engines'
// 255-byte line reads.
TEST(ShippedCatalogs, LinesEndWithCrLfAndFitTheEngineLineReads) {
  for (const char* name :
       {"YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04", "YAITA.D05", "YAITA.C01", "YAITA.C02",
        "HROKS.DAT", "TIRDD.DAT", "TIBL.DAT", "TIKBL.DAT", "TIROP.DAT", "SYSVER.DAT"}) {
    const fs::path path = platform::find_file_ci(kDataFolder, name);
    ASSERT_TRUE(fs::is_regular_file(path)) << name;
    // Binary mode, so that no line-end translation can hide a missing CR.
    std::FILE* raw = std::fopen(path.c_str(), "rb");
    ASSERT_NE(raw, nullptr) << name;
    // Owns the handle from here on, because the ASSERT below may leave the test before its end.
    File file(raw, &std::fclose);
    std::string bytes;
    // c stays an int: as a char, the byte 0xFF could not be told from EOF.
    for (int c = std::fgetc(raw); c != EOF; c = std::fgetc(raw)) bytes += static_cast<char>(c);
    // With fewer than two bytes, size() - 2 in the next check would wrap around and substr would
    // throw.
    ASSERT_GE(bytes.size(), 2u) << name;
    // The loop below stops at the last LF, so an unfinished last line would pass unseen without
    // this check.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
    std::size_t start = 0;
    for (std::size_t end = bytes.find('\n'); end != std::string::npos;
         start = end + 1, end = bytes.find('\n', start)) {
      EXPECT_GT(end, start) << name;
      EXPECT_EQ(bytes[end - 1], '\r') << name << " bytes " << start;
      // The length counts both line-end bytes: "AB" with CR LF at start 0 has its LF at 3 and
      // counts 3 + 1 - 0 = 4. A length equal to kLinePartBytes already fails.
      EXPECT_LT(end + 1 - start, formats::kLinePartBytes) << name << " bytes " << start;
    }
  }
}

TEST(ShippedCatalogs, VersionTextIsTheFirstItemOfSysver) {
  auto reader = formats::ItemReader::open(kDataFolder / "SYSVER.DAT");
  ASSERT_TRUE(reader);
  // The expected text is fixed here, so a new version item in SYSVER.DAT needs the same change in
  // this line.
  EXPECT_EQ(reader->next_text(), "1.2.0");
}

TEST(ShippedCatalogs, SteelSheetPilesReadTheSameByTheMainProgramAndTheEngines) {
  KouYaitaTable table;
  const FileResult loaded = LoadKouYaitaCatalog(kDataFolder, table);
  ASSERT_TRUE(loaded) << platform::cp932_to_utf8(loaded.message);
  // An empty table would let the loops below pass without comparing anything.
  ASSERT_GT(table.row_count, 0);
  EXPECT_EQ(KouYaitaListRows(table).size(), static_cast<std::size_t>(table.row_count));

  // The loader above took the folder as an argument; the engine calls from here to the end of the
  // test need it as the current folder.
  InDataFolder here;
  engine::SectionRequest request;
  request.member_kind = formats::kPickedSteel;
  // Every row is picked, in table order, so that picked[r] can be compared with table.rows[r] by
  // index alone.
  for (int r = 0; r < table.row_count; ++r)
    request.catalog_picks.push_back(table.rows[r].section_number);
  const auto picked = engine::load_steel_sheet_piles(request.catalog_picks);
  // Must stop the test on a mismatch, since the loop indexes picked with the table's row numbers.
  ASSERT_EQ(picked.size(), static_cast<std::size_t>(table.row_count));
  for (int r = 0; r < table.row_count; ++r) {
    const KouYaitaRow& row = table.rows[r];
    const engine::sheet_pile_pick& seen = picked[static_cast<std::size_t>(r)];
    SCOPED_TRACE(row.section_number);
    EXPECT_EQ(seen.number, row.section_number);
    // Only the main program's name is trimmed; the engine must already deliver its name without
    // padding blanks.
    EXPECT_EQ(seen.name, std::string(platform::trim_blanks(row.section_name)));
    EXPECT_DOUBLE_EQ(seen.z, row.section_modulus);
    EXPECT_DOUBLE_EQ(seen.i, row.second_moment);
    EXPECT_DOUBLE_EQ(seen.width, row.pile_width);
    EXPECT_DOUBLE_EQ(seen.a, row.section_area);
    double coefficients[5] = {};
    // depth starts at 0, so a lookup that reports success without filling it fails the check on
    // depth below.
    double depth = 0, smallest_z = 0, largest_allowance = 0;
    EXPECT_TRUE(engine::find_sheet_pile_row(row.section_number, coefficients, depth, smallest_z,
                                            largest_allowance));
    EXPECT_GT(depth, 0.0);
    // Strictly below: a smallest_z equal to the full section modulus fails as well.
    EXPECT_LT(smallest_z, row.section_modulus);
  }
  // Every whole catalog of the engines builds, YAITA.D05 included.
  for (int u_type : {1, 2, 3, 9}) {
    // Request and candidates are new for each type, so a count left from the type before cannot
    // satisfy the check.
    engine::SectionRequest whole;
    whole.member_kind = formats::kSteelCatalog;
    whole.u_type = u_type;
    engine::SectionCandidates candidates;
    engine::build_section_candidates(kHalfToEven, 200.0, whole, candidates);
    EXPECT_GT(candidates.count, 0) << u_type;
  }
  engine::SectionRequest z_type;
  z_type.member_kind = formats::kZTypeCatalog;
  engine::SectionCandidates candidates;
  engine::build_section_candidates(kHalfToEven, 200.0, z_type, candidates);
  EXPECT_GT(candidates.count, 0);
}

TEST(ShippedCatalogs, PcSheetPilesReadTheSameByTheMainProgramAndTheEngines) {
  PcYaitaTable table;
  const FileResult loaded = LoadPcYaitaCatalog(kDataFolder, table);
  ASSERT_TRUE(loaded) << platform::cp932_to_utf8(loaded.message);
  ASSERT_GT(table.row_count, 0);

  InDataFolder here;
  std::vector<int> picks;
  // As with the steel piles, all numbers go in by table order and the results are compared index
  // by index.
  for (int r = 0; r < table.row_count; ++r) picks.push_back(table.rows[r].section_number);
  const auto picked = engine::load_pc_sheet_piles(picks);
  ASSERT_EQ(picked.size(), static_cast<std::size_t>(table.row_count));
  for (int r = 0; r < table.row_count; ++r) {
    const PcYaitaRow& row = table.rows[r];
    const engine::sheet_pile_pick& seen = picked[static_cast<std::size_t>(r)];
    SCOPED_TRACE(row.section_number);
    EXPECT_EQ(seen.number, row.section_number);
    EXPECT_EQ(seen.name, std::string(platform::trim_blanks(row.section_name)));
    EXPECT_DOUBLE_EQ(seen.z, row.section_modulus);
    EXPECT_DOUBLE_EQ(seen.i, row.second_moment);
    // The cracking moment is compared for PC piles only; the steel test has no such value.
    EXPECT_DOUBLE_EQ(seen.cracking_moment, row.cracking_moment);
    EXPECT_DOUBLE_EQ(seen.width, row.pile_width);
    EXPECT_DOUBLE_EQ(seen.a, row.section_area);
  }
  for (int kind : {formats::kPcCatalog1, formats::kPcCatalog2}) {
    engine::SectionRequest whole;
    whole.member_kind = kind;
    engine::SectionCandidates candidates;
    engine::build_section_candidates(kHalfToEven, 35.0, whole, candidates);
    EXPECT_GT(candidates.count, 0) << kind;
  }
}

TEST(ShippedCatalogs, WalesReadTheSameForEveryProgram) {
  HroksTable table;
  const FileResult loaded = LoadHroksCatalog(kDataFolder, table);
  ASSERT_TRUE(loaded) << platform::cp932_to_utf8(loaded.message);
  // This reader takes the folder as an argument, so the test needs no InDataFolder.
  const auto catalog = formats::read_wale_catalog(kDataFolder);
  ASSERT_FALSE(catalog.fault);
  // Checked before the loop, which reads catalog.rows at every index up to row_count - 1.
  ASSERT_EQ(catalog.rows.size(), static_cast<std::size_t>(table.row_count));
  ASSERT_GT(table.row_count, 0);
  double previous_z = 0.0;
  // The main table counts its rows from 1 and the vector from 0: table.rows[1] belongs to
  // catalog.rows[0].
  for (int i = 1; i <= table.row_count; ++i) {
    const HroksRow& row = table.rows[i];
    const formats::WaleRow& wale = catalog.rows[static_cast<std::size_t>(i - 1)];
    SCOPED_TRACE(formats::catalog_line(wale));
    // H, B, t1, t2, I, Z as the anchorage engine and the check list take them.
    EXPECT_EQ(row.depth_h, wale.depth_h);
    EXPECT_EQ(row.width_b, wale.width_b);
    EXPECT_EQ(row.thickness_t1, wale.thickness_t1);
    EXPECT_EQ(row.thickness_t2, wale.thickness_t2);
    EXPECT_EQ(row.second_moment, wale.second_moment);
    EXPECT_EQ(row.section_modulus, wale.section_modulus);
    // One zero among the four dimensions makes the whole product 0 and fails the row.
    EXPECT_GT(row.depth_h * row.width_b * row.thickness_t1 * row.thickness_t2, 0.0);
    // The engine takes the first wale that passes: lightest first.
    EXPECT_GT(row.section_modulus, previous_z);
    // The comparison is strict and starts from 0.0, so the first modulus must be positive and two
    // equal neighbours fail.
    previous_z = row.section_modulus;
  }
  EXPECT_EQ(FillHroksList(table)[1].size(), 60u);
}

// Ties the code the main loader takes to the file the formats reader takes. Both must mean the
// same catalog, or the test compares two different ones.
struct TieKindCase {
  std::int16_t kind;
  formats::MemberCatalogFile file;
};

// Holds no state of its own; each TieKindCase becomes a separate test, so one bad catalog does not
// hide the others.
class ShippedTieCatalog : public ::testing::TestWithParam<TieKindCase> {};

TEST_P(ShippedTieCatalog, ReadsTheSameForEveryProgram) {
  const TieKindCase& tie = GetParam();
  TaiZaiTable table;
  std::vector<std::string> lines;
  const FileResult loaded = LoadTaiZaiCatalog(kDataFolder, tie.kind, table, lines);
  ASSERT_TRUE(loaded) << platform::cp932_to_utf8(loaded.message);
  // Codes count from 1 and the array from 0: code 1 is found at kinds[0], and a code of 0 would
  // index outside the array.
  const TaiZaiKind& record = table.kinds[static_cast<std::size_t>(tie.kind - 1)];
  ASSERT_GT(record.row_count, 0);
  // One line more than there are rows: 5 rows must give 6 lines.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(record.row_count) + 1);
  // Rows count from 1 here too. The lambda refers to record inside table, so it must not outlive
  // the table.
  const auto listed = [&record](int i) { return std::string(platform::trim_blanks(record.member_name[i])); };
  double previous = 0.0;
  // Rods have a row type of their own, with a diameter and no tensions, so they are checked here
  // and leave before the tension checks.
  if (tie.kind == formats::kTieRodCode) {
    // The anchorage engine takes the diameter in mm; the check list names the
    // row "φ " and the diameter; the main list shows it after "φ".
    const auto rods = formats::read_tie_rod_catalog(kDataFolder);
    ASSERT_FALSE(rods.fault);
    ASSERT_EQ(rods.rows.size(), static_cast<std::size_t>(record.row_count));
    for (int i = 1; i <= record.row_count; ++i) {
      const formats::TieRodRow& rod = rods.rows[static_cast<std::size_t>(i - 1)];
      // A comparison of texts: the diameter "32" must be listed as "φ32", and "φ32.0" would fail
      // although the number is the same.
      EXPECT_EQ(listed(i), "φ" + rod.diameter);
      // Converted to numbers for the order, since as text "100" would come before "32".
      EXPECT_GT(formats::to_real(rod.diameter), previous);
      previous = formats::to_real(rod.diameter);
    }
    return;
  }
  // The name and the allowable tensions for ordinary and extraordinary
  // treatment (kN); the check list and the main list show the name.
  const auto members = formats::read_tie_member_catalog(kDataFolder, tie.file);
  ASSERT_FALSE(members.fault);
  ASSERT_EQ(members.rows.size(), static_cast<std::size_t>(record.row_count));
  for (int i = 1; i <= record.row_count; ++i) {
    const formats::TieMemberRow& member = members.rows[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(listed(i), member.name);
    // Strictly rising tensions: 100 followed by 100 fails, and the first one must be above 0.
    EXPECT_GT(member.ordinary_tension, previous);
    EXPECT_GT(member.extraordinary_tension, member.ordinary_tension);
    previous = member.ordinary_tension;
  }
}

// GoogleTest finds this overload through the namespace of TieKindCase, so the two must stay
// together. It makes a failure show the catalog's file name instead of the raw bytes of the
// struct.
void PrintTo(const TieKindCase& tie, std::ostream* out) { *out << tie.file.name; }

INSTANTIATE_TEST_SUITE_P(Kinds, ShippedTieCatalog,
                         ::testing::Values(TieKindCase{formats::kTieRodCode, formats::kTieRodCatalog},
                                           TieKindCase{formats::kTieBarCode, formats::kTieBarCatalog},
                                           TieKindCase{formats::kTieCableCode, formats::kTieCableCatalog},
                                           TieKindCase{formats::kTieRopeCode, formats::kTieRopeCatalog}));

// The hand-over files KOUYAITA.APD, PCYAITA.APD and HROKS.APD as the writers
// make them, read by the batch programs' readers.
class HandOverFiles : public test_support::SectionFolder {
protected:
  // The base class goes first because folder_ is its member; the old current folder is saved
  // before the change, so that the files named below without a path land in folder_.
  void SetUp() override {
    SectionFolder::SetUp();
    previous_ = fs::current_path();
    fs::current_path(folder_);
  }
  // The reverse of SetUp: the process leaves folder_ before the base class does its own teardown.
  void TearDown() override {
    fs::current_path(previous_);
    SectionFolder::TearDown();
  }
  fs::path previous_;
};

TEST_F(HandOverFiles, SheetPilesReachTheEnginesWithTheirValues) {
  KouYaitaTable steel;
  // The values stand in the order number, name, Z, I, width, area and a last mark, which is 0 on
  // this catalog row and 1 on the others.
  steel.rows[0] = {1, "CATALOG", 1, 1, 400, 1, 0};
  steel.rows[1] = {4, "鋼矢板 改", 1610.5, 24400, 900, 160.4, 1};
  // A row with number 0 sits between two added ones on purpose: pile 9 after it must still reach
  // the engine, so the gap may not end the transfer.
  steel.rows[2] = {0, "NOT SAVED", 1, 1, 1, 1, 1};
  steel.rows[3] = {9, "U-9", 2000, 30000, 600, 200, 1};
  steel.row_count = 4;
  ASSERT_TRUE(WriteKytFile("KOUYAITA.APD", steel));
  PcYaitaTable pc;
  // 410.5 and 655 come back as capacity[0] and capacity[1], and 2510.25 as the area.
  pc.rows[0] = {3, "港湾PC", 6330, 190000, formats::kPcPortPile, 0, 410.5, 655, 996, 2510.25, 1};
  pc.row_count = 1;
  ASSERT_TRUE(WritePcyFile("PCYAITA.APD", pc));

  std::vector<engine::sheet_pile_pick> work;
  // Asked for as 9, 4 but expected as 4, 9: the result follows the order of the rows in the file,
  // not that of the request.
  engine::load_added_sheet_piles(false, {9, 4}, work);
  ASSERT_EQ(work.size(), 2u);
  EXPECT_EQ(work[0].number, 4);
  EXPECT_EQ(work[0].name, "鋼矢板 改");
  EXPECT_DOUBLE_EQ(work[0].i, 24400);
  EXPECT_DOUBLE_EQ(work[0].z, 1610.5);
  EXPECT_DOUBLE_EQ(work[0].width, 900);
  EXPECT_DOUBLE_EQ(work[0].a, 160.4);
  EXPECT_EQ(work[0].user_added, 1);
  EXPECT_EQ(work[1].number, 9);

  // Emptied so that the size of 1 below counts the PC pile alone.
  work.clear();
  engine::load_added_sheet_piles(true, {3}, work);
  ASSERT_EQ(work.size(), 1u);
  EXPECT_EQ(work[0].pc_kind, formats::kPcPortPile);
  EXPECT_DOUBLE_EQ(work[0].capacity[0], 410.5);
  EXPECT_DOUBLE_EQ(work[0].capacity[1], 655);
  EXPECT_DOUBLE_EQ(work[0].a, 2510.25);
}

TEST_F(HandOverFiles, WalesReachTheAnchorageEngineAndTheCheckList) {
  HroksTable wales;
  wales.rows[1].depth_h = 300;  // a catalog row, not written
  // Wale rows count from 1. The four zeros are the dimensions; number, name, I = 20400 and Z =
  // 1360 are what the reader must give back.
  wales.rows[2] = {1, "H-300 補強", 0, 0, 0, 0, 20400, 1360, 1, 1};
  wales.row_count = 2;
  ASSERT_TRUE(WriteHksFile("HROKS.APD", wales));
  const auto read = formats::read_added_wale_file("HROKS.APD");
  EXPECT_FALSE(read.fault);
  // Compares the whole list, so a catalog row that slipped into the file would fail here as well.
  EXPECT_EQ(read.rows, (std::vector<formats::AddedWale>{{1, "H-300 補強", 20400, 1360}}));
}

}  // namespace
}  // namespace app
