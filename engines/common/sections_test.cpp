/*
 * Runs the section builders on copies of the shipped catalogs, in a temporary folder made for each
 * test and set as the current one. Some tests parse the catalogs themselves with crlf_lines and
 * items and compare the result with the tables built, so reader and files are checked against each
 * other. Others overwrite or remove a file and expect exit code 1 and the text of the last box.
 * The box handler records what would have been shown, which is why last_box must be read right
 * after the failure it belongs to.
 */
#include "engines/common/sections.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engines/common/corrosion.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "formats/added_section_files.h"
#include "platform/boxes.h"
#include "platform/text.h"
#include "tests/support/exit_code.h"
#include "tests/support/rounding_rules.h"
#include "tests/support/test_paths.h"

using test_support::kHalfAwayFromZero;

using namespace engine;
namespace fs = std::filesystem;

namespace {

using test_support::exit_code_of;

const char* const kSteelFiles[] = {"YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04", "YAITA.D05"};
const char* const kPcFiles[] = {"YAITA.C01", "YAITA.C02"};

// Binary mode keeps CR LF as it stands in the file, which crlf_lines depends on.
std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The lines of a shipped file, split at CR LF.
std::vector<std::string> crlf_lines(const fs::path& path) {
  const std::string bytes = read_bytes(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  // After the loop start lies just behind the last CR LF, so it equals the size only when the
  // final line is closed too.
  EXPECT_EQ(start, bytes.size()) << path << " ends without CR LF";
  return lines;
}

// The items of a catalog line as the main program reads them: comma
// separated, a quoted item may hold commas.
std::vector<std::string> items(const std::string& line) {
  // Starts with one empty item, so n separating commas give n + 1 items. The quotes themselves are
  // dropped: 1,"A,B",874 gives 1 / A,B / 874.
  std::vector<std::string> out(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

SectionRequest request_of(int member_kind, int u_type = 0) {
  SectionRequest request;
  request.member_kind = member_kind;
  request.u_type = u_type;
  return request;
}

// A program folder holding the shipped catalogs.
class Sections : public ::testing::Test {
protected:
  void SetUp() override {
    // The test name and process id keep tests that run at the same time out of each other's
    // folders.
    folder_ = fs::temp_directory_path() /
              ("pmv_sections_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const auto* name : kSteelFiles) copy_shipped(name);
    for (const auto* name : kPcFiles) copy_shipped(name);
    // The old folder is remembered before the change. The catalogs are read from the current
    // folder, so without the change the builders would not see the copies.
    old_ = fs::current_path();
    fs::current_path(folder_);
    // Stores each box and answers at once, so a test never waits for a user.
    platform::boxes::set_handler([this](const platform::boxes::Box& box) {
      boxes_.push_back(box);
      return box.kind == platform::boxes::BoxKind::Question ? answer_ : platform::boxes::Answer::Ok;
    });
  }
  void TearDown() override {
    // The handler refers to this fixture and is removed first. The current folder is then restored
    // before the temporary one is deleted, so the process is not left in a folder that is gone.
    platform::boxes::set_handler({});
    fs::current_path(old_);
    fs::remove_all(folder_);
  }
  static fs::path shipped(const char* name) { return test_support::source_folder() / "data" / name; }
  void copy_shipped(const char* name) { fs::copy_file(shipped(name), folder_ / name); }
  void write(const char* name, const std::vector<std::string>& lines) {
    EXPECT_TRUE(platform::write_lines(folder_ / name, lines, platform::LineEnd::CrLf));
  }
  std::string last_box() const { return boxes_.empty() ? "" : boxes_.back().text; }

  // E is fixed at 200 kN/mm2 and rounding at half away from zero; the expected EI and rounded
  // values below rest on both.
  SectionCandidates build(const SectionRequest& request) {
    SectionCandidates out;
    build_section_candidates(kHalfAwayFromZero, 200, request, out);
    return out;
  }

  fs::path folder_, old_;
  std::vector<platform::boxes::Box> boxes_;
  platform::boxes::Answer answer_ = platform::boxes::Answer::No;
};

}  // namespace

TEST_F(Sections, ShippedSteelCatalogsHaveTheLayoutOfBothReaders) {
  // Declared outside the file loop, so a number may occur once over the five catalogs together.
  // Picks and find_sheet_pile_row go by number alone and take the first match, so a repeated
  // number would hide the later section.
  std::set<int> numbers;
  for (const auto* name : kSteelFiles) {
    int records = 0;
    for (const std::string& line : crlf_lines(shipped(name))) {
      ASSERT_FALSE(line.empty()) << name;
      EXPECT_LT(line.size(), 127U) << name << ": " << line;
      // Comment lines are held to the length limit above but carry no items.
      if (line[0] == '#') continue;
      const auto cells = items(line);
      ASSERT_EQ(cells.size(), 14U) << name << ": " << line;
      // The character after the first comma opens the second item, the name.
      EXPECT_EQ(line[line.find(',') + 1], '"') << "the name is quoted: " << line;
      const int number = std::atoi(cells[0].c_str());
      EXPECT_GT(number, 0);
      EXPECT_TRUE(numbers.insert(number).second) << "number " << number << " twice";
      for (std::size_t c = 2; c < cells.size(); ++c) EXPECT_LE(cells[c].size(), 10U);
      ++records;
    }
    EXPECT_GT(records, 0) << name;
  }
}

TEST_F(Sections, ShippedPcCatalogsHaveTheLayoutOfBothReaders) {
  for (const auto* name : kPcFiles) {
    const auto lines = crlf_lines(shipped(name));
    std::size_t l = 0;
    int sections = 0;
    while (l < lines.size()) {
      EXPECT_LT(lines[l].size(), 127U);
      if (lines[l][0] == '#') {
        ++l;
        continue;
      }
      ASSERT_EQ(items(lines[l]).size(), 9U) << name << ": " << lines[l];
      // A record takes three lines and only its first is counted for items. The check keeps the
      // loop below from reading past the end of the file.
      ASSERT_LE(l + 3, lines.size()) << name << ": a record is three lines";
      for (std::size_t k = 1; k < 3; ++k) EXPECT_NE(lines[l + k][0], '#');
      l += 3;
      ++sections;
    }
    const int kind = std::string(name) == kPcFiles[0] ? formats::kPcCatalog1 : formats::kPcCatalog2;
    // The records counted by hand must equal the candidates built, which shows that the two
    // dimension lines of a record do not become sections.
    EXPECT_EQ(build(request_of(kind)).count, sections) << name;
  }
}

TEST_F(Sections, WholeCatalogsByMemberKindAndUType) {
  // Values 4 and 9 give the same first section because everything outside 1 to 3 falls to the last
  // catalog.
  const std::map<int, std::string> by_u_type = {
      {1, "ⅡA型"}, {2, "Ⅰ型"}, {3, "Ⅱw型"}, {4, "10H型"}, {9, "10H型"}};
  for (const auto& [u_type, first] : by_u_type) {
    const auto table = build(request_of(formats::kSteelCatalog, u_type));
    ASSERT_GT(table.count, 0);
    EXPECT_EQ(table.rows[0].name, first) << "u type " << u_type;
    EXPECT_EQ(table.rows.size(), static_cast<std::size_t>(table.count) + 1);
    EXPECT_FALSE(table.pc);
  }
  EXPECT_EQ(build(request_of(formats::kZTypeCatalog)).rows[0].number, 18);

  const auto general = build(request_of(formats::kSteelCatalog, 2));
  // Row 1 is the second section of the general catalog. Its EI follows from E = 200 and I = 8740:
  // 200e6 x 8740e-8 = 17480.
  const section_entry& ii = general.rows[1];
  EXPECT_EQ(ii.number, 2);
  EXPECT_DOUBLE_EQ(ii.z, 874);
  EXPECT_DOUBLE_EQ(ii.i, 8740);
  EXPECT_DOUBLE_EQ(ii.ei, 17480);
  EXPECT_DOUBLE_EQ(ii.width, 400);
  EXPECT_DOUBLE_EQ(ii.a, 153.0);
  EXPECT_DOUBLE_EQ(ii.z_ratio, 1.0);
  EXPECT_DOUBLE_EQ(ii.smallest_tabulated_z, 374);
  EXPECT_DOUBLE_EQ(ii.largest_tabulated_allowance, 3);
  EXPECT_DOUBLE_EQ(general.extras[1].depth_value, 100);
  // Coefficient index 2 belongs to t2/t1 = 0.5, the middle of the five tabulated ratios.
  EXPECT_DOUBLE_EQ(general.extras[1].corrosion_coefficients[2], 124.9);

  const auto pc = build(request_of(formats::kPcCatalog2));
  EXPECT_TRUE(pc.pc);
  EXPECT_EQ(pc.count, 6);  // the first row of each three-row section
  EXPECT_EQ(pc.rows[0].number, 7);
  EXPECT_DOUBLE_EQ(pc.rows[0].cracking_moment, 82);
  EXPECT_DOUBLE_EQ(pc.rows[0].width, 996);
  EXPECT_DOUBLE_EQ(pc.rows[0].i, 119600);
  EXPECT_EQ(build(request_of(formats::kPcCatalog1)).rows[5].number, 6);
}

// The corroded values of every shipped steel section, from its catalog cells
// by the tabulated coefficients: Z' = Z - alpha(t2/t1) t1 and I' from the
// depth value (halved for the hat sections 11 to 14).
TEST_F(Sections, EveryShippedSteelSectionCorrodesByItsTable) {
  // The thicknesses are chosen to hit tabulated ratios exactly: 1.0/2.0 = 0.5 in the first zone
  // and 1.5/1.5 = 1.0 in the second. No interpolation enters the expected values.
  const double t1[2] = {2.0, 1.5}, t2[2] = {1.0, 1.5};
  SectionCorrosionSettings settings;
  settings.member_kind = formats::kSteelCatalog;
  settings.corrosion_switch = 0;
  int checked = 0;
  for (const auto* name : kSteelFiles) {
    std::vector<std::vector<std::string>> records;
    for (const auto& line : crlf_lines(shipped(name))) {
      if (line[0] != '#') records.push_back(items(line));
    }
    SectionRequest request = request_of(formats::kPickedSteel);
    for (const auto& cells : records) request.catalog_picks.push_back(std::atoi(cells[0].c_str()));
    SectionCandidates table = build(request);
    ASSERT_EQ(table.count, static_cast<int>(records.size()));
    for (int r = 0; r < table.count; ++r) {
      // The table is sorted by Z while the records are in file order, so the record is matched by
      // number and not by index.
      const auto& cells = *std::find_if(records.begin(), records.end(), [&](const auto& c) {
        return std::atoi(c[0].c_str()) == table.rows[r].number;
      });
      const double z = std::atof(cells[2].c_str());
      const double i = std::atof(cells[9].c_str());
      const double a = std::atof(cells[13].c_str());
      double depth = std::atof(cells[8].c_str());
      const int number = std::atoi(cells[0].c_str());
      if (number >= 11 && number <= 14) depth /= 2;
      double ratio[2] = {};
      ASSERT_EQ(apply_corrosion_to_section(kHalfAwayFromZero, table, r, settings, 200, t1, t2, ratio), 0);
      const double alpha[2] = {std::atof(cells[5].c_str()), std::atof(cells[7].c_str())};  // 0.5, 1.0
      for (int zone = 0; zone < 2; ++zone) {
        const double zc = std::round(z - alpha[zone] * t1[zone]);
        const section_entry& e = table.rows[r];
        EXPECT_DOUBLE_EQ(e.z_corroded[zone], zc) << cells[1];
        EXPECT_DOUBLE_EQ(e.i_corroded[zone], std::round((depth - (t1[zone] + t2[zone]) / 2) * zc / 10))
            << cells[1];
        EXPECT_DOUBLE_EQ(e.a_corroded[zone],
                         kHalfAwayFromZero.round_to_decimals(a * kHalfAwayFromZero.round_to_decimals(zc / z, 2), 1));
        EXPECT_DOUBLE_EQ(e.z_ratio_corroded[zone], 1.0);
        // The corroded section stays within about 2 % of I = Z' x depth.
        EXPECT_NEAR(e.i_corroded[zone] / (zc * depth / 10), 1.0, 0.02);
        // Catalog I and Z agree with the depth value of the section.
        EXPECT_NEAR(i / (z * depth / 10), 1.0, 0.02) << cells[1];
        ++checked;
      }
    }
  }
  // Twenty sections in two zones each. The total fails if a section is added to or dropped from
  // the catalogs, or if the loops check nothing.
  EXPECT_EQ(checked, 2 * 20);
}

TEST_F(Sections, PickedSteelRunsByZWithUserAddedRowsAndLaterEqualsFirst) {
  ASSERT_TRUE(
      formats::write_added_steel_file(folder_ / formats::kAddedSteelFile, {{1, "USER-A", 9000, 900, 500, 150.0},
                                                                           {2, "USER-B", 20000, 1340, 500, 180.0},
                                                                           {3, "USER-C", 5000, 500, 500, 100.0}}));
  SectionRequest request = request_of(formats::kPickedSteel);
  request.catalog_picks = {6, 3};  // out of catalog order: both are found
  // Number 3 is picked in both lists and stands for two different piles, since catalog and
  // user-added numbers are looked up in separate files.
  request.added_picks = {3, 2};
  const auto table = build(request);
  ASSERT_EQ(table.count, 4);
  std::vector<std::string> names;
  for (int r = 0; r < 4; ++r) names.push_back(table.rows[r].name);
  // Z: USER-C 500, Ⅲ 1340, USER-B 1340 (loaded later, comes first), ⅢA 1520.
  EXPECT_THAT(names, ::testing::ElementsAre("USER-C", "USER-B", "Ⅲ型", "ⅢA型"));
  EXPECT_EQ(table.rows[1].user_added, 1);
  EXPECT_DOUBLE_EQ(table.rows[1].i, 20000);
  EXPECT_DOUBLE_EQ(table.rows[1].a, 180.0);
  EXPECT_DOUBLE_EQ(table.extras[2].depth_value, 125);  // from the catalog row
  EXPECT_DOUBLE_EQ(table.rows[3].largest_tabulated_allowance, 3.5);
  // Row 0 is USER-C, and a user-added pile has no corrosion cells from a catalog.
  EXPECT_DOUBLE_EQ(table.extras[0].depth_value, 0);
}

// The request is mended step by step, so each failure comes from a later stage than the one
// before: no picks, an unknown catalog number, no added file, a damaged added file, an unknown
// added number, and last a missing catalog.
TEST_F(Sections, PicksThatCannotBeLoadedEndTheRun) {
  SectionRequest request = request_of(formats::kPickedSteel);
  EXPECT_EQ(exit_code_of([&] { build(request); }), 1);
  EXPECT_EQ(last_box(), "矢板任意指定－矢板が選択されていません.");
  request.catalog_picks = {99};
  EXPECT_EQ(exit_code_of([&] { build(request); }), 1);
  EXPECT_EQ(last_box(), "(ERROR)-選択された矢板(No.99)が矢板データファイルにありません.");
  request.catalog_picks = {2};
  request.added_picks = {1};
  EXPECT_EQ(exit_code_of([&] { build(request); }), 1);
  EXPECT_EQ(last_box(), "追加矢板ファイルがオープンできません.");
  write("KOUYAITA.APD", {"\"<2.00>\"", "1", "1,\"USER-A\",9000,900,0,500"});
  EXPECT_EQ(exit_code_of([&] { build(request); }), 1);
  EXPECT_EQ(last_box(),
            "(ERROR)-矢板データファイル(KOUYAITA.APD)の3行目が読めません. 項目が足りません（7 項目の形式です）。");
  // A value cut short would reach the design wrong: the file is read whole or refused.
  write("KOUYAITA.APD", {"\"<2.00>\"", "1", "1,\"USER-A\",9000,900x,0,500,150"});
  EXPECT_EQ(exit_code_of([&] { build(request); }), 1);
  EXPECT_THAT(last_box(), ::testing::StartsWith("(ERROR)-矢板データファイル(KOUYAITA.APD)の3行目が読めません. "));
  write("KOUYAITA.APD", {"\"<2.00>\"", "1", "1,\"USER-A\",9000,900,0,500,150"});
  request.added_picks = {4};
  EXPECT_EQ(exit_code_of([&] { build(request); }), 1);
  EXPECT_EQ(last_box(), "(ERROR)-選択された追加矢板(No.4)が追加矢板ファイルにありません.");
  // Section 2 is still picked and is in another catalog, yet the run ends: the five steel catalogs
  // are read before the pick is looked up.
  fs::remove(folder_ / "YAITA.D05");
  request.added_picks.clear();
  EXPECT_EQ(exit_code_of([&] { build(request); }), 1);
  EXPECT_EQ(last_box(), "矢板データファイル(YAITA.D05)がオープンできません.");
}

TEST_F(Sections, PickedPcSectionsSortByCapacityAndMustNotMix) {
  ASSERT_TRUE(formats::write_added_pc_file(folder_ / formats::kAddedPcFile,
                                           {{1, "PORT-1", 300000, 15000, 150, 996, 1, 200, 400, 1500},
                                            {2, "JIS-1", 300000, 15000, 150, 996, 0, 0, 0, 1500}}));
  SectionRequest request = request_of(formats::kPickedPc);
  // The picks are given in falling order of cracking moment, 236.3 before 82, so the rising order
  // expected below can only come from the sort. The added pile with 150 has to land between them.
  request.catalog_picks = {10, 7};
  request.added_picks = {2};
  const auto table = build(request);
  ASSERT_EQ(table.count, 3);
  EXPECT_TRUE(table.pc);
  EXPECT_EQ(table.rows[0].number, 7);   // 82 kN.m
  EXPECT_EQ(table.rows[1].name, "JIS-1");  // 150
  EXPECT_EQ(table.rows[2].number, 10);  // 236.3
  // PORT-1 is of kind 1 and the catalog rows of kind 0, so the two cannot share one list.
  request.added_picks = {1};
  EXPECT_EQ(exit_code_of([&] { build(request); }), 1);
  EXPECT_EQ(last_box(), "(ERROR)-PC矢板任意指定で、JIS矢板と港湾矢板が混在して選択されています.");
  request = request_of(formats::kPickedPc);
  EXPECT_EQ(exit_code_of([&] { build(request); }), 1);
  EXPECT_EQ(last_box(), "PC矢板任意指定－PC矢板が選択されていません.");
  // An added pile alone is a complete request. With one kind in the list the port pile is accepted
  // and keeps its own capacities.
  request.added_picks = {1};
  const auto port = build(request);
  EXPECT_EQ(port.rows[0].pc_kind, 1);
  EXPECT_DOUBLE_EQ(port.rows[0].capacity[1], 400);
  EXPECT_DOUBLE_EQ(port.rows[0].a, 1500);
}

TEST_F(Sections, SteelPipeSheetPilesFromTheInput) {
  SectionRequest request = request_of(formats::kPipeSheetPiles);
  request.pipes = {{800, 12, 2, 0, 0, 0}, {800, 12, 180, 0, 0, 0}, {1000, 14, 7.5, 500000, 9000, 0}};
  const auto table = build(request);
  ASSERT_EQ(table.count, 3);
  EXPECT_EQ(table.rows[0].name, "φ 800.0 x t12.0 (P-T)型[φ165.2xt9.0]");
  EXPECT_EQ(table.rows[1].name, table.rows[0].name);
  EXPECT_EQ(table.rows[2].name, "φ1000.0 x t14.0 ");
  const section_entry& pipe = table.rows[0];
  const double plain_i = std::round(kPi / 64 * (std::pow(80, 4) - std::pow(77.6, 4)));
  EXPECT_EQ(pipe.number, -1);
  EXPECT_DOUBLE_EQ(pipe.pile_i, plain_i);
  EXPECT_DOUBLE_EQ(pipe.pile_z, std::round(2 * plain_i / 80));
  EXPECT_DOUBLE_EQ(pipe.pitch, 98.0);
  EXPECT_DOUBLE_EQ(pipe.width, 980.0);
  EXPECT_DOUBLE_EQ(pipe.i, std::round(100.0 / 98.0 * plain_i));
  EXPECT_DOUBLE_EQ(pipe.z, std::round(2 * pipe.i / 80));
  EXPECT_DOUBLE_EQ(pipe.z_ratio, 1.0);
  // Given I and Z are kept; a joint of 7.5 is a spacing in mm.
  EXPECT_DOUBLE_EQ(table.rows[2].i, 500000);
  EXPECT_DOUBLE_EQ(table.rows[2].z, 9000);
  // The diameter of 100 cm plus the spacing of 7.5 mm gives 100.75 cm.
  EXPECT_DOUBLE_EQ(table.rows[2].pitch, 100.75);
}

TEST_F(Sections, PilesOfTheAnchorage) {
  SectionRequest pipes = request_of(formats::kPipePiles);
  pipes.pipes = {{600, 10, 9, 0, 3000, 0}};
  const auto pipe = build(pipes).rows[0];
  const double plain_i = std::round(kPi / 64 * (std::pow(60, 4) - std::pow(58, 4)));
  EXPECT_DOUBLE_EQ(pipe.i, plain_i);
  EXPECT_DOUBLE_EQ(pipe.z, 3000);
  EXPECT_DOUBLE_EQ(pipe.pile_z, 3000);
  EXPECT_DOUBLE_EQ(pipe.pile_i, plain_i);
  // A single pile is not spread over a wall, so no width is set.
  EXPECT_DOUBLE_EQ(pipe.width, 0);

  SectionRequest h = request_of(formats::kHPiles);
  h.h_piles = {{300, 300, 10, 15, 0, 0, 0}, {300, 300, 10, 15, 20400, 1360, 119.8}};
  const auto table = build(h);
  EXPECT_EQ(table.rows[0].name, "H- 300.0x 300.0x10.0x15.0");
  // In cm: (30 x 30^3 - 29 x 27^3) / 12 = 19932.75, rounded to 19933. Z is 2 x 19933 / 30 =
  // 1328.9, rounded to 1329, and A is 2 x 30 x 1.5 + 27 x 1 = 117.
  EXPECT_DOUBLE_EQ(table.rows[0].i, 19933);
  EXPECT_DOUBLE_EQ(table.rows[0].z, 1329);
  EXPECT_DOUBLE_EQ(table.rows[0].a, 117.0);
  EXPECT_DOUBLE_EQ(table.rows[1].i, 20400);
  EXPECT_DOUBLE_EQ(table.rows[1].z, 1360);
  EXPECT_DOUBLE_EQ(table.rows[1].ei, 200 * 1e6 * 20400 * 1e-8);

  EXPECT_EQ(exit_code_of([&] { build(request_of(formats::kHPiles)); }), 1);
  EXPECT_EQ(last_box(), "Ｈ形鋼杭指定－Ｈ形鋼杭が登録されていません.");
  EXPECT_EQ(exit_code_of([&] { build(request_of(formats::kPipePiles)); }), 1);
  EXPECT_EQ(last_box(), "鋼管杭指定－鋼管杭が登録されていません.");
  EXPECT_EQ(exit_code_of([&] { build(request_of(formats::kPipeSheetPiles)); }), 1);
  EXPECT_EQ(last_box(), "鋼管矢板指定－鋼管矢板が登録されていません.");
  // 10 is no member kind, so the request reaches the default branch.
  EXPECT_EQ(exit_code_of([&] { build(request_of(10)); }), 1);
  EXPECT_EQ(last_box(), "指定した番号に該当する矢板・杭データはありません.");
}

TEST_F(Sections, AWholeCatalogFillsATableOfItsSectionsWithinTheCapacity) {
  // Comments take no row; a last line without its line end is a section too.
  write("YAITA.D05", {"# c", "11,\"A\",1,2,3,4,5,6,7,8,9,10,11,12"});
  // Appended without CR LF, so the second section sits on an unfinished last line.
  std::ofstream(folder_ / "YAITA.D05", std::ios::app) << "12,\"B\",1,2,3,4,5,6,7,8,9,10,11,12";
  const auto loaded = build(request_of(formats::kSteelCatalog, 4));
  EXPECT_EQ(loaded.count, 2);
  EXPECT_EQ(loaded.rows.size(), 3U);
  EXPECT_EQ(loaded.rows[1].name, "B");

  // 207 is the largest count that fits; the extra row is the empty one at the end. One more
  // candidate needs 209 x 312 = 65208 bytes, the figure in the box.
  EXPECT_EQ(alloc_section_table(207).rows.size(), 208U);
  EXPECT_EQ(exit_code_of([] { alloc_section_table(208); }), 1);
  EXPECT_EQ(last_box(), "(ERROR)-配列の０クリアーで　65208  が大きすぎます.");

  // A catalog of 208 good sections must meet the same limit, which shows that whole catalogs go
  // through the check and not just direct calls.
  std::vector<std::string> big;
  for (int n = 1; n <= 208; ++n) big.push_back(std::to_string(n) + ",\"S\",1,2,3,4,5,6,7,8,9,10,11,12");
  write("YAITA.D05", big);
  EXPECT_EQ(exit_code_of([&] { build(request_of(formats::kSteelCatalog, 4)); }), 1);
}

// A value wider than ten characters is read whole, not cut to its first ten.
TEST_F(Sections, ACatalogValueIsReadWhole) {
  // The tenth item, I, has twelve characters. Cut to ten it would read 1234567.89.
  write("YAITA.D05", {"11,\"A\",1,2,3,4,5,6,7,1234567.8901,9,10,11,12"});
  EXPECT_DOUBLE_EQ(build(request_of(formats::kSteelCatalog, 4)).rows[0].i, 1234567.8901);
}

// A damaged line of a catalog ends the run, naming the file; a line short of
// values also names its section.
TEST_F(Sections, ADamagedCatalogLineEndsTheRun) {
  struct Case {
    const char* file;
    std::vector<std::string> lines;
    int member_kind;
    const char* box;
  };
  const Case cases[] = {
      {"YAITA.D05",
       {"11,\"short\",874,1,2,3"},
       formats::kSteelCatalog,
       "(ERROR)-矢板データファイル(YAITA.D05)の断面番号11の行に値が足りません."},
      {"YAITA.D05",
       {"# c", "11,\"A\",1,2,3,4,5,6,7,8,9,10,11,12", ""},
       formats::kSteelCatalog,
       "(ERROR)-矢板データファイル(YAITA.D05)の断面番号0の行に値が足りません."},
      {"YAITA.D05",
       {"\"L\",\"heading\"", "11,\"A\",1,2,3,4,5,6,7,8,9,10,11,12"},
       formats::kSteelCatalog,
       "(ERROR)-矢板データファイル(YAITA.D05)の1行目が読めません. 数値として読めない項目があります。「L」"},
      {"YAITA.D05",
       {"11,\"A\",1,2,3,4,5,6,7,8,9,10,11,12,13"},
       formats::kSteelCatalog,
       "(ERROR)-矢板データファイル(YAITA.D05)の1行目が読めません. 項目が多すぎます（14 項目の形式です）。"},
      {"YAITA.C02",
       {"# c", "7,\"P\",1,2,3,4,5,6,7", "7,\"dims\""},
       formats::kPcCatalog2,
       "(ERROR)-矢板データファイル(YAITA.C02)の2行目が読めません. 断面の記録が 3 行そろっていません。"},
  };
  for (const Case& c : cases) {
    write(c.file, c.lines);
    // The u type of 4 leads the steel cases to YAITA.D05; the PC case does not look at it.
    EXPECT_EQ(exit_code_of([&] { build(request_of(c.member_kind, 4)); }), 1) << c.box;
    EXPECT_EQ(last_box(), c.box);
  }
  fs::remove(folder_ / "YAITA.C01");
  EXPECT_EQ(exit_code_of([&] { build(request_of(formats::kPcCatalog1)); }), 1);
  EXPECT_EQ(last_box(), "PC矢板データファイル(YAITA.C01)がオープンできません.");
}

TEST_F(Sections, FindSheetPileRowSearchesTheFiveCatalogsInOrder) {
  double coefficients[5] = {-1, -1, -1, -1, -1}, depth = -1, smallest = -1, largest = -1;
  EXPECT_TRUE(find_sheet_pile_row(12, coefficients, depth, smallest, largest));
  EXPECT_DOUBLE_EQ(coefficients[0], 122);
  EXPECT_DOUBLE_EQ(depth, 300);
  EXPECT_DOUBLE_EQ(smallest, 756);
  EXPECT_DOUBLE_EQ(largest, 3.5);
  // Set back to -1 so that the failed search below can show it leaves the output untouched.
  depth = -1;
  EXPECT_FALSE(find_sheet_pile_row(77, coefficients, depth, smallest, largest));
  EXPECT_DOUBLE_EQ(depth, -1);
}

TEST_F(Sections, ANameWithACommaInQuotesIsOneText) {
  // YAITA.D01 is the catalog that u type 2 reads.
  write("YAITA.D01", {"1,\"A,B\",874,1,2,3,4,5,100,8740,374,3,400,153"});
  EXPECT_EQ(build(request_of(formats::kSteelCatalog, 2)).rows[0].name, "A,B");
}
