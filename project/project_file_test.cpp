/*
 * Checks the reading and writing of project files through real files in a temporary folder. The
 * fixture functions build a file of a chosen layout version line by line; ProjectFileTest puts it
 * on disk, opens it into a project with its tie and wale tables, and saves it again. The tests
 * then look at the fields, at the bytes written or at the message of a failure. The add_ functions
 * have to be called in the order of the file, and leaving off the later ones gives a file that
 * ends early. Some tests depend on line positions and literal fragments of the fixtures.
 */
#include "project/project_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "project/byte_text.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------
// Fixtures: project files of any layout version, written line by line from
// literals. Every version-dependent record carries distinctive values, and the
// last record (R130) holds 1, so a misaligned read shows up.

std::string tag_of_version(int version) {
  // Versions 1 to 5 have tags that do not show their number; from 6 on the number stands in the
  // tag itself. Version 0 has no tag, and add_header_and_base does not call this for it.
  switch (version) {
    case 1: return "<2.00>";
    case 2: return "<1.01>";
    case 3: return "<2.01>";
    case 4: return "<1.02>";
    case 5: return "<2.02>";
    default: return "<" + std::to_string(version) + ">";
  }
}

// Collects the lines of one file. The version is fixed at construction because it decides which
// lines and items the add_ functions append, so one fixture cannot mix layouts.
class Fixture {
public:
  explicit Fixture(int version) : version_(version) {}

  int version() const { return version_; }
  void line(std::string text) { lines_.push_back(std::move(text)); }
  void repeat(const std::string& text, int count) {
    for (int i = 0; i < count; ++i) line(text);
  }
  // Appends `count` lines of `items` zeros each: zeros(3, 14) gives fourteen lines "0,0,0". The
  // first zero is written before the loop so that no comma leads the line; `items` must therefore
  // be at least 1.
  void zeros(int items, int count) {
    std::string text = "0";
    for (int i = 1; i < items; ++i) text += ",0";
    repeat(text, count);
  }
  // An item row whose layout grew: the items of the current layout or of the
  // older one.
  void by_version(int since, const std::string& current, const std::string& older) {
    // `since` is the first version with the longer row: by_version(7, a, b) gives b for versions 0
    // to 6 and a from 7 on.
    line(version_ >= since ? current : older);
  }
  std::string text() const {
    std::string content;
    for (const std::string& l : lines_) content += l + "\r\n";
    return content;
  }
  const std::vector<std::string>& lines() const { return lines_; }

private:
  int version_;
  std::vector<std::string> lines_;
};

// The two header values that tests vary. cal_mode is written from version 9 on, so it has no
// effect on an older fixture.
struct BaseOptions {
  std::string title = "試験岸壁";
  int cal_mode = 0;
};

// Writes the records that a file must hold, up to R026. A file that stops right after them still
// opens, with defaults for the rest, while one that stops earlier is refused. In version 9 this
// part is 145 lines long, which WritesSelectionListsAsSelectAllCountAndRows depends on.
void add_header_and_base(Fixture& f, const BaseOptions& options = {}) {
  const int v = f.version();
  if (v > 0) f.line("\"" + tag_of_version(v) + "\"");
  f.line("\"" + options.title + "\"");
  if (v >= 9) f.line(std::to_string(options.cal_mode));
  f.line("1,0,1,1,1,10.1,10,5,30,40,35,45");                                     // R004
  f.by_version(8, "1.5,0.1,1.1,0,3,2.5,1.8,1,-10,-11,0,-10,-30",
               "1.5,0.1,1.1,0,3,2.5,1.8,1,-10,0,-10,-30");                      // R005
  f.line("1,0.15,0.15,1,1,1,0.25,0,0,0,0,0");                                    // R006
  f.line("2,0,1,200,0,180,270,0,1");                                             // R007
  // The entries 5, 0, 7 leave a gap, so the count of chosen sections (2) differs from the position
  // of the last one (3). The nine zero rows complete a list of 100 entries.
  f.line("5,0,7,0,0,0,0,0,0,0");                                                 // R008
  f.zeros(10, 9);
  f.zeros(10, 10);                                                               // R009
  f.by_version(6, "800,12,4,300,1000,2000,300", "800,12,4,300");                 // R010
  f.by_version(6, "900,14,0,250,0,0,0", "900,14,0,250");
  // Two filled rows and four empty ones make six pipe sheet piles. The width of an empty row has
  // to follow the version as well, or the items after it would shift.
  for (int r = 2; r < 6; ++r) f.zeros(f.version() >= 6 ? 7 : 4, 1);
  f.zeros(10, 20);                                                               // R011, R012
  f.line("0,1,2.5,30");                                                          // R013
  f.by_version(7, "3,0,1,0,0,180,270,100,3,4,1.5,2,1",
               "3,0,1,0,0,180,270,3,4,1.5,2,1");                                // R014
  f.line("1000,5,6,1,0,7,8,0,18,20,30,10,5");                                    // R015
  f.zeros(10, 20);                                                               // R016, R017
  f.by_version(6, "500,9,100,200,0", "500,9");                                   // R018
  f.zeros(f.version() >= 6 ? 5 : 2, 5);
  f.zeros(10, 20);                                                               // R019, R020
  f.by_version(6, "300,300,10,15,20000,1300,0", "300,300,10,15,20000,1300");     // R021
  f.zeros(f.version() >= 6 ? 7 : 6, 5);
  f.line("0,0.9,10,0.3,0.1,50,10,0.2,0.03,50,5,0,3");                            // R022
  // Fifteen active layers, of which rows 0, 1 and 3 are used. They have the soil kinds 0, 1 and 2,
  // and each carries three strengths so that the clearing on save can be observed.
  f.line("3,18,20,0,30,12.5,0.5");                                               // R023
  f.line("-5,16,17,1,10,20,1");
  f.zeros(7, 1);
  f.line("-15,18,19,2,25,10,0.5");
  f.zeros(7, 11);
  // The passive side also has fifteen rows. Row 1 has the unit weight -18, which the recount
  // leaves out, and row 4 follows two empty rows.
  f.line("-10,18,20,0,35,0,0");                                                  // R024
  f.line("-12,-18,20,0,30,0,0");
  f.zeros(7, 2);
  f.line("-20,18,20,0,30,0,0");
  f.zeros(7, 10);
  f.line("\"係船柱\",0,10,2.5");                                                 // R025
  f.repeat("\"\",0,0,0", 2);
  f.line("\"係船柱(地震)\",0,20,2.5");                                           // R026
  f.repeat("\"\",0,0,0", 2);
}

void add_records_27_to_31(Fixture& f) {
  f.line("0.1,40,45");                                                           // R027
  // Versions 0 and 1 store a number of decimals here: 2 is read as a rounding of 0.01. Later ones
  // store the rounding itself.
  f.line(f.version() <= 1 ? "2" : "0.25");                                       // R028
  f.line("0.2,35");                                                              // R029
  f.line("2.5");                                                                 // R030
  f.by_version(7, "0.1,0.2,1,5,7.5,8", "0.1,0.2,1,5,7.5");                       // R031
}

void add_blocks_1_to_11(Fixture& f) {
  f.line("1,5000,1,12.5,1,1");                                                   // R032
  f.line("-1");                                     // tie kind 1: all
  f.line("0");                                      // tie kind 2: none
  // The list announces two rows, but 250 lies outside the ten of this kind, so one flag is set and
  // a later save writes the count 1.
  f.line("2"), f.line("3"), f.line("250");          // tie kind 3: row 3, 250 skipped
  f.line("1"), f.line("1");                         // tie kind 4: row 1
  f.line("2"), f.line("1"), f.line("4");            // wales: rows 1 and 4
  f.line("1");                                                                   // R039
  f.line("1,1");                                                                 // R040
  f.line("1,20.5,1,8.5");                                                        // R041
  f.line("1");                                                                   // R042
  // From version 7 the towing case adds a third value to each group, and the data are spread over
  // three lines. Before that, one line holds two values per group and a single handling code,
  // which the read applies to the three cases.
  if (f.version() >= 7) {
    f.line("100,150,140,101,151,141");                                           // R043
    f.line("200,300,250");                                                       // R044
    f.line("1,0,0");                                                             // R045
  } else {
    f.line("100,150,101,151,200,300,1");
  }
  f.line("11,-12,13,-14");                                                       // R046
  f.line("1,-12,-13,0.6");                                                       // R047
  f.line("8,1,10,20,30,1,3");                                                    // R048
}

void add_block_12(Fixture& f) {
  f.line("1");                                                                   // R049
  f.by_version(7, "1,-2,0.5,2.6,2.1,2.2,1", "1,-2,0.5,2.6,2.1,1");               // R050
  f.line("3,1,5,2.5,0.5");                                                       // R051
  f.line("1,2,24.5,200,1,0,2");                                                  // R052
  f.line("0,30000,0,0,0,0,0");                                                   // R053
  // Two rows of pipe piles; the last three items came with version 6 and are expected as 0 when
  // they are absent.
  f.by_version(6, "-30,800,12,1,15,5000,600,0", "-30,800,12,1,15");              // R054
  f.by_version(6, "-31,700,11,0,20,4000,500,0", "-31,700,11,0,20");              // R055
  f.line("50");                                                                  // R056
  f.line("3,-5,10,1.5");                                                         // R057
  f.line("2,18,20,0,30,0,0");                                                    // R058
  f.zeros(7, 14);
  f.line("16,-16,17,-17");                                                       // R059
  f.line("1");                                                                   // R060
  f.line("10,0,2");                                                              // R061
  f.zeros(3, 14);
  f.zeros(3, 15);                                                                // R062
  f.line("2,3,1,0.5,0.6,0.7,0.8");                                               // R063
  f.repeat("1,2,3,4,5", 4);                                                      // R064-R067
  f.repeat("100,0,0,0,0", 2);                                                    // R068-R069
}

void add_block_13(Fixture& f) {
  f.line("1,0.6");                                                               // R070
  f.line("7,7.5,250,300");                                                       // R071
  f.by_version(7, "1,345,180,270,270,3,4", "1,345,180,270,3,4");                 // R072
  f.by_version(7, "24,8,12,12,0.45,0.675,0.675,1.6,2.4,2.4",
               "24,8,12,0.45,0.675,1.6,2.4");                                    // R073
  f.line("25,200,0.005");                                                        // R074
  f.line("1.3,1,1,1");                                                           // R075
  f.by_version(7, "1.2,1.05,1,1.3,1.1,1.05", "1.2,1.05,1");                      // R076
  f.line("1.15,1,1");                                                            // R077
  f.line("1.3,1.15,1");                                                          // R078
  f.line("1.1,1,1");                                                             // R079
}

// The row count of the first table can be chosen so that one test can read a shorter table after a
// longer one. Tables come in pairs, each table with its row count before its rows. The two counts
// of table 1, the first of table 2 and the seven zeros give ten counts for five pairs.
void add_blocks_14_to_16(Fixture& f, int first_table_rows = 2) {
  f.line("5");                                                                   // R080
  f.line("3,1.5");                                                               // R081
  f.line("1");                                                                   // R082
  f.line(std::to_string(first_table_rows));                                      // table 1 [0]
  for (int r = 0; r < first_table_rows; ++r) f.line("3,0,10,20,30,-30");
  f.line("0");                                                                   // table 1 [1]
  f.line("3");                                                                   // table 2 [0]
  f.repeat("0,-5,20,40,31,-31", 3);
  f.repeat("0", 7);
}

void add_block_17(Fixture& f) {
  f.line("1");                                                                   // R103
  f.by_version(6, "-25,400,400,13,21,66600,3330,1,10,0",
               "-25,400,400,13,21,66600,3330,1,10");                             // R104
  f.by_version(6, "-26,300,300,10,15,20400,1360,0,12,0",
               "-26,300,300,10,15,20400,1360,0,12");                             // R105
}

void add_blocks_18_to_37(Fixture& f) {
  f.line("1,0");                                                                 // R106
  f.line("1.5,1.2,1.2,1.1");                                                     // R107
  f.line("12");                                                                  // R108
  f.line("1,1,0");                                                               // R109
  f.line("1");                                                                   // R110
  f.line("1");                                                                   // R111
  f.line("0,1");                                                                 // R112
  f.line("1");                                                                   // R113
  f.line("1,-1.5");                                                              // R114
  f.line("3");                                                                   // R115
  f.line("2,3,4");                                                               // R116
  f.line("5,6,0");                                                               // R117
  f.line("3000");                                                                // R118
  f.line("1,100,2");                                                             // R119
  // The count 2 is followed by that many levels, 1.5 and 3; the 0 of R122 is a count with no
  // levels after it.
  f.line("2"), f.line("1.5"), f.line("3");                                       // R120, R121
  f.line("0");                                                                   // R122
  f.line("1,2,3,4");                                                             // R124
  f.line("1,0.8,0.7,0.6");                                                       // R125
  f.line("1,2");                                                                 // R126
  f.line("0.5,0.6,0.7,0.8,0.9");                                                 // R127
  f.line("11,12");                                                               // R128
  f.line("0,1,1,0");                                                             // R129
  f.line("1");                                                                   // R130
}

// The order of these calls is the record order. With every block present, the read leaves
// data_modified at 0 whatever the version.
Fixture full_file(int version, const BaseOptions& options = {}) {
  Fixture f(version);
  add_header_and_base(f, options);
  add_records_27_to_31(f);
  add_blocks_1_to_11(f);
  add_block_12(f);
  add_block_13(f);
  add_blocks_14_to_16(f);
  add_block_17(f);
  add_blocks_18_to_37(f);
  return f;
}

// ---------------------------------------------------------------------------

std::string read_bytes(const fs::path& path) {
  // Binary mode keeps the CR characters, which text mode may drop on some platforms.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> crlf_lines(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Moves on by 2 to pass over CR LF. Text after the last CR LF is not returned, and a bare LF
  // stays inside its line.
  for (std::size_t end; (end = content.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(content.substr(start, end - start));
  }
  return lines;
}

// Gives each test an empty folder, a default project and catalogs with small row counts. The
// counts are set by hand because openfile takes them from the caller: they decide how many
// selection flags a list may reach.
class ProjectFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The folder is named after the running test, so tests do not share files. The name of a
    // parameterised test contains a slash and an index, such as "/3", which makes a nested folder;
    // create_directories creates both levels.
    folder_ = fs::temp_directory_path() /
              ("pmv_project_file_" + std::string(::testing::UnitTest::GetInstance()
                                                     ->current_test_info()
                                                     ->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ties_.kinds[0].row_count = 5;
    ties_.kinds[1].row_count = 4;
    ties_.kinds[2].row_count = 10;
    ties_.kinds[3].row_count = 3;
    wales_.row_count = 14;  // 12 catalog wales and 2 user-added ones
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path write(const std::string& name, const std::string& content) {
    const fs::path path = folder_ / name;
    // The stream is a temporary that closes at the end of this statement, so the content is
    // written out before the path is handed back.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  fs::path write(const std::string& name, const Fixture& fixture) {
    return write(name, fixture.text());
  }

  // Reads and expects success.
  void open(const fs::path& path) {
    const FileResult result = openfile(path, project_, ties_, wales_);
    // A failed ASSERT leaves this helper, not the test that called it, so the test goes on with
    // the project unchanged.
    ASSERT_TRUE(result.ok) << platform_message(result);
  }
  void save(const fs::path& path) {
    const FileResult result = savefile(path, project_, ties_, wales_);
    ASSERT_TRUE(result.ok) << platform_message(result);
  }
  static std::string platform_message(const FileResult& result) { return result.message; }

  fs::path folder_;
  ProjectData project_;
  TaiZaiTable ties_;
  HroksTable wales_;
};

// ---------------------------------------------------------------------------
// Versions and layouts

TEST(DataVersionOfTag, MapsEveryTagAndOnlyThose) {
  // Blanks around a tag are ignored, but one inside it, as in "<9 >", makes it unknown; so do a
  // higher number and missing brackets.
  const std::pair<const char*, int> tags[] = {
      {"<9>", 9},    {"<8>", 8},    {"<7>", 7},    {"<6>", 6},          {"<2.00>", 1},
      {"<1.01>", 2}, {"<2.01>", 3}, {"<1.02>", 4}, {"<2.02>", 5},       {"<9>   ", 9},
      {"  <8>", 8},
  };
  for (const auto& [tag, version] : tags) EXPECT_EQ(data_version_of_tag(tag), version) << tag;
  for (const char* other : {"<10>", "<9 >", "9", "", "岸壁"}) {
    EXPECT_FALSE(data_version_of_tag(other).has_value()) << other;
  }
}

class EveryVersionTest : public ProjectFileTest, public ::testing::WithParamInterface<int> {};

// The conditional expectations show what the read does when an item is newer than the file:
// depending on the field it takes a copy of a neighbouring value, a fixed default or 0. Items that
// stand behind an added one are checked too, since they would be the first to shift.
TEST_P(EveryVersionTest, ReadsTheWholeFileIntoTheRightFields) {
  const int v = GetParam();
  open(write("p.zd2", full_file(v)));
  const ProjectData& p = project_;
  EXPECT_EQ(p.data_version, v);
  // The shorter rows of an older layout do not count as a modification; what sets the mark is a
  // block that is absent altogether.
  EXPECT_EQ(p.data_modified, 0);
  EXPECT_EQ(p.anchorage.projection_reference, 1);  // the last record: nothing misaligned
  EXPECT_EQ(p.job_title, fixed_text("試験岸壁", kJobTitleChars));

  // R005: the seismic sea bottom came with version 8.
  EXPECT_EQ(p.basic_conditions.design_seabed_level[0], -10.0);
  // Older files have a single sea bottom, which is expected to serve the seismic case too: -10 for
  // both.
  EXPECT_EQ(p.basic_conditions.design_seabed_level[1], v >= 8 ? -11.0 : -10.0);
  EXPECT_EQ(p.basic_conditions.last_layer_bottom_level, -30.0);

  // R010: pipe sheet piles, section values since version 6, joint codes
  // renumbered after version 3.
  const auto& pipe = p.front_sheet_pile.pipe_sheet_piles;
  EXPECT_EQ(pipe[0].second_moment, v >= 6 ? 1000.0 : 0.0);
  // Up to version 3 the code 4 becomes 0 and keeps the spacing of 300, while the old code 0, in
  // row 1, gives the spacing 0 although the file holds 250.
  EXPECT_EQ(pipe[0].joint_code, v <= 3 ? 0 : 4);
  EXPECT_EQ(pipe[0].joint_spacing, 300.0);
  EXPECT_EQ(pipe[1].joint_spacing, v <= 3 ? 0.0 : 250.0);
  EXPECT_EQ(pipe[1].outer_diameter, 900.0);

  // R014: towing allowable stress since version 7; pipe pile code 3 -> 8.
  const Anchorage& a = p.anchorage;
  EXPECT_EQ(a.anchorage_designation, v <= 3 ? 8 : 3);
  EXPECT_EQ(a.anchorage_allowable_stress[2], v >= 7 ? 100.0 : 0.0);
  EXPECT_EQ(a.effective_width[1], 4.0);
  EXPECT_EQ(a.anchorage_reserved_value, 1.5);
  EXPECT_EQ(a.anchorage_kh_method, 1);

  // R018, R021.
  EXPECT_EQ(a.anchor_pipe_piles[0].thickness, 9.0);
  EXPECT_EQ(a.anchor_pipe_piles[0].second_moment, v >= 6 ? 100.0 : 0.0);
  EXPECT_EQ(a.anchor_h_piles[0].section_modulus, 1300);

  // R022 to R026.
  EXPECT_EQ(p.corrosion.significant_digits, 3);
  EXPECT_EQ(p.other_forces.normal_forces[0].force_name, fixed_text("係船柱", kForceNameChars));
  EXPECT_EQ(p.other_forces.seismic_forces[0].horizontal_force, 20.0);

  // R028: decimals in the oldest layouts.
  EXPECT_DOUBLE_EQ(p.tie_and_wale.pile_distance_rounding, v <= 1 ? 0.01 : 0.25);
  EXPECT_EQ(p.tie_and_wale.pile_distance_digits, v <= 1 ? 2 : 0);
  // R031.
  EXPECT_EQ(a.allowable_displacement[1], 7.5);
  EXPECT_EQ(a.allowable_displacement[2], v >= 7 ? 8.0 : 0.0);

  // Block 8: the towing case came with version 7.
  const TieAndWale& t = p.tie_and_wale;
  EXPECT_EQ(t.tie_rod_allowable_stress[0][1], 101.0);
  EXPECT_EQ(t.tie_rod_allowable_stress[1][1], 151.0);
  EXPECT_EQ(t.tie_rod_allowable_stress[2][0], v >= 7 ? 140.0 : 0.0);
  EXPECT_EQ(t.wale_allowable_stress[1], 300.0);
  EXPECT_EQ(t.wale_allowable_stress[2], v >= 7 ? 250.0 : 0.0);
  EXPECT_EQ(t.tie_tension_handling[0], 1);
  // An older file has one code for the three cases; the 1 read there is repeated, whereas the
  // newer line holds 1, 0, 0.
  EXPECT_EQ(t.tie_tension_handling[1], v >= 7 ? 0 : 1);
  EXPECT_EQ(t.tie_tension_handling[2], v >= 7 ? 0 : 1);
  EXPECT_EQ(p.basic_conditions.wall_friction_seismic[1], -14.0);

  // Block 12.
  const AnchorPlate& pl = p.anchor_plate;
  const AnchorPileGroup& g = p.anchor_pile_group;
  EXPECT_EQ(p.basic_conditions.anchorage_type, 1);
  EXPECT_EQ(pl.plate_safety_factor[1], 2.1);
  EXPECT_EQ(pl.plate_safety_factor[2], v >= 7 ? 2.2 : 2.0);
  EXPECT_EQ(pl.plate_rise_position, 1);
  EXPECT_EQ(g.group_pipe_batter[1], 20.0);
  EXPECT_EQ(g.group_pipe_second_moment[0], v >= 6 ? 5000.0 : 0.0);
  EXPECT_EQ(g.group_pipe_modulus[1], v >= 6 ? 500.0 : 0.0);
  EXPECT_EQ(g.qu_divisor, 50.0);
  EXPECT_EQ(p.soil_layers.active_pile_soil[0].negative_friction[1], 2);
  // R064 to R067 hold twenty values, and the last of them, 5, belongs at [9][1]. The 100 that
  // opens R069 belongs at [0][1], which shows that one column is read in full before the next.
  EXPECT_EQ(g.bearing_n_values[9][1], 5.0);
  EXPECT_EQ(g.bearing_qu[0][1], 100.0);

  // Block 13.
  EXPECT_EQ(pl.bar_allowable_tension[1], 270.0);
  EXPECT_EQ(pl.bar_allowable_tension[2], v >= 7 ? 270.0 : 0.0);
  EXPECT_EQ(pl.bar_size[1], 4);
  EXPECT_EQ(pl.concrete_allowable_compression[2], v >= 7 ? 12.0 : 0.0);
  EXPECT_EQ(pl.concrete_allowable_bond[1], 2.4);
  EXPECT_EQ(pl.concrete_allowable_bond[2], v >= 7 ? 2.4 : 0.0);
  EXPECT_EQ(pl.gamma_f[0][0], 1.2);
  EXPECT_EQ(pl.gamma_f[1][0], v >= 7 ? 1.3 : 1.1);
  EXPECT_EQ(pl.gamma_f[1][1], v >= 7 ? 1.1 : 1.0);
  EXPECT_EQ(pl.gamma_f[1][2], v >= 7 ? 1.05 : 1.0);
  EXPECT_EQ(pl.gamma_i[0], 1.1);

  // Blocks 16 and 17.
  const auto& tables = p.arbitrary_pressure.arbitrary_tables;
  EXPECT_EQ(tables[0][0].row_count, 2);
  EXPECT_EQ(tables[0][0].passive_angles[1], -30.0);
  EXPECT_EQ(tables[1][0].row_count, 3);
  EXPECT_EQ(tables[1][0].pressures[2][1], 40.0);
  EXPECT_EQ(g.group_h_batter[0], 10.0);
  EXPECT_EQ(g.group_h_material[0], 1);
  EXPECT_EQ(g.group_h_batter[1], 12.0);

  // Blocks 18 to 37.
  EXPECT_EQ(p.front_sheet_pile.front_moment_level_count, 2);
  EXPECT_EQ(p.front_sheet_pile.front_moment_levels[1], 3.0);
  EXPECT_EQ(a.anchorage_moment_level_count, 0);
  EXPECT_EQ(a.road_bridge_alpha[1], 2.0);
  EXPECT_EQ(p.corrosion.member_corrosion_allowance[4], 0.9);
  EXPECT_EQ(pl.plate_surcharge_angle[0], 1);
}

// 0 is the untagged layout; the list has to grow with each new tag.
INSTANTIATE_TEST_SUITE_P(AllLayouts, EveryVersionTest, ::testing::Values(9, 8, 7, 6, 5, 4, 3, 2, 1, 0));

TEST_F(ProjectFileTest, OlderLayoutsFillTheirMissingValuesWhateverWasReadBefore) {
  // The version 9 file leaves 5000 in a field that version 5 does not store. The second read must
  // bring 0, which holds because openfile fills a new project instead of the previous one.
  open(write("new.zd2", full_file(9)));
  ASSERT_EQ(project_.anchor_pile_group.group_pipe_second_moment[0], 5000.0);
  open(write("old.zd2", full_file(5)));
  EXPECT_EQ(project_.anchor_pile_group.group_pipe_second_moment[0], 0.0);
  EXPECT_EQ(project_.anchor_pile_group.group_pipe_extra[1], 0.0);
  EXPECT_EQ(project_.anchor_pile_group.group_h_extra[0], 0.0);
  EXPECT_EQ(project_.basic_conditions.design_seabed_level[1], -10.0);
}

// The 50 characters fit into the text in which the first item is compared with the tags, so the
// title arrives complete and is then cut to 36. An untagged file has no mode either, which leaves
// cal_mode at 0.
TEST_F(ProjectFileTest, UntaggedFileTakesItsTitleFromTheFirstItem) {
  const std::string title = "12345678901234567890123456789012345678901234567890";  // 50 characters
  open(write("old.xqw", full_file(0, {.title = title})));
  EXPECT_EQ(project_.data_version, 0);
  EXPECT_EQ(project_.job_title, title.substr(0, 36));
  EXPECT_EQ(project_.cal_mode, 0);
}

TEST_F(ProjectFileTest, TagFollowedByBlanksIsTheCurrentVersion) {
  Fixture f = full_file(9);
  std::string content = f.text();
  // The first five characters are the quoted tag. With three blanks after the closing quote they
  // grow to eight, which is why the second replacement covers eight; it puts two blanks inside the
  // quotes instead.
  content.replace(0, 5, "\"<9>\"   ");
  open(write("blanks.zd2", content));
  EXPECT_EQ(project_.data_version, 9);
  content.replace(0, 8, "\"<9>  \"");
  open(write("inside.zd2", content));
  EXPECT_EQ(project_.data_version, 9);
}

// ---------------------------------------------------------------------------
// Counts and selections

TEST_F(ProjectFileTest, RecountsSoilLayersAndSectionSelections) {
  open(write("p.zd2", full_file(9)));
  // Active rows 0, 1 and 3 are used, row 2 is empty.
  EXPECT_EQ(project_.soil_layers.soil_layer_count[0], 3);
  // Passive: a negative unit weight does not count, a later row does.
  EXPECT_EQ(project_.soil_layers.soil_layer_count[1], 2);
  EXPECT_EQ(project_.soil_layers.soil_layer_count[2], 1);
  // Entries 5, 0, 7.
  EXPECT_EQ(project_.front_sheet_pile.front_steel_selection.count, 2);
  EXPECT_EQ(project_.front_sheet_pile.front_added_steel_selection.count, 0);
}

TEST_F(ProjectFileTest, ReadsTheTieAndWaleSelectionLists) {
  ties_.kinds[1].selected.fill(1);  // stale flags of the previous project
  open(write("p.zd2", full_file(9)));
  const auto flags = [](const TaiZaiKind& kind, int upto) {
    return std::vector<std::int16_t>(kind.selected.begin(), kind.selected.begin() + upto + 1);
  };
  using Flags = std::vector<std::int16_t>;
  EXPECT_EQ(flags(ties_.kinds[0], 5), (Flags{1, 1, 1, 1, 1, 1}));  // "-1"
  EXPECT_EQ(flags(ties_.kinds[1], 4), (Flags{0, 0, 0, 0, 0}));     // "0"
  EXPECT_EQ(flags(ties_.kinds[2], 10), (Flags{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(flags(ties_.kinds[3], 3), (Flags{0, 1, 0, 0}));
  for (int i = 0; i <= 14; ++i) EXPECT_EQ(wales_.rows[i].selected, (i == 1 || i == 4) ? 1 : 0);
}

TEST_F(ProjectFileTest, WritesSelectionListsAsSelectAllCountAndRows) {
  open(write("p.zd2", full_file(9)));
  save(folder_ / "saved.zd2");
  const auto lines = crlf_lines(read_bytes(folder_ / "saved.zd2"));
  // The lists start after 151 lines: 145 up to R026, five for R027 to R031 and one for R032. The
  // nine lines taken are those of the four tie kinds and the wales.
  const std::vector<std::string> lists(lines.begin() + 151, lines.begin() + 160);
  // The third kind was read as 2, 3, 250 and comes back as 1, 3, because the count is taken from
  // the flags.
  EXPECT_EQ(lists, (std::vector<std::string>{"-1", "0", "1", "3", "1", "1", "2", "1", "4"}));
}

// ---------------------------------------------------------------------------
// Defaults of the optional records

TEST_F(ProjectFileTest, FileEndingAfterTheBaseRecordsTakesEveryDefault) {
  Fixture f(9);
  add_header_and_base(f);
  // Set to 1 first, so the 0 expected below must come from the read.
  project_.basic_conditions.rounding_rule = 1;
  open(write("short.zd2", f));
  const ProjectData& p = project_;
  EXPECT_EQ(p.data_modified, 1);
  EXPECT_EQ(p.basic_conditions.rounding_rule, 0);

  const Corrosion& c = p.corrosion;
  EXPECT_EQ(c.member_service_life[0], c.member_service_life[1]);
  EXPECT_EQ(c.member_service_life[0], 50);
  EXPECT_EQ(p.tie_and_wale.pile_distance_rounding, 0.5);
  EXPECT_EQ(p.anchorage.anchorage_embedment_factor, 3.0);
  EXPECT_EQ(p.front_sheet_pile.front_embedment_rounding, 0.5);
  EXPECT_EQ(p.anchorage.anchorage_embedment_rounding, 0.5);

  const SeismicConditions& s = p.seismic_conditions;
  EXPECT_EQ(s.hydrodynamic_pressure, 2);
  EXPECT_EQ(s.clay_compare_upper, 1);
  EXPECT_EQ(s.clay_compare_deep, 1);
  EXPECT_EQ(s.kh_digits, 2);
  // With no list in the file each catalog row counts as selected, and so does flag 0, which a save
  // writes as -1.
  for (const TaiZaiKind& kind : ties_.kinds) {
    for (int i = 0; i <= kind.row_count; ++i) EXPECT_EQ(kind.selected[i], 1);
  }
  for (int i = 0; i <= 14; ++i) EXPECT_EQ(wales_.rows[i].selected, 1) << i;

  const BasicConditions& b = p.basic_conditions;
  EXPECT_EQ(b.wall_friction_normal[0], 15.0);
  EXPECT_EQ(b.wall_friction_seismic[1], -15.0);
  EXPECT_EQ(b.anchorage_wall_friction_normal[1], -15.0);
  EXPECT_EQ(b.consolidation_coefficient, 0.5);
  EXPECT_EQ(b.anchorage_type, 0);
  EXPECT_EQ(b.rounding_rule, 0);
  EXPECT_EQ(b.towing_tie_count, 4);
  EXPECT_EQ(b.arbitrary_pressure_flag, 0);

  const TieAndWale& t = p.tie_and_wale;
  EXPECT_EQ(t.wale_moment_divisor, 10.0);
  EXPECT_EQ(t.tie_tension_handling[1], 1);
  EXPECT_EQ(t.tie_tension_handling[2], 1);
  EXPECT_EQ(t.wale_present[0], 1);
  EXPECT_EQ(t.wale_present[1], 1);

  const AnchorPlate& pl = p.anchor_plate;
  EXPECT_EQ(pl.plate_safety_factor[0], 2.5);
  EXPECT_EQ(pl.plate_safety_factor[2], 2.0);
  EXPECT_EQ(pl.concrete_strength, 18.0);
  EXPECT_EQ(pl.crack_width_coefficient, 0.004);
  EXPECT_EQ(pl.gamma_c[0], 1.3);
  EXPECT_EQ(pl.gamma_f[1][0], 1.1);
  EXPECT_EQ(pl.gamma_b_bending[0], 1.15);
  EXPECT_EQ(pl.gamma_b_shear[1], 1.15);
  EXPECT_EQ(pl.gamma_i[0], 1.1);
  EXPECT_EQ(pl.plate_surcharge_pressure[0], 1);
  EXPECT_EQ(pl.plate_surcharge_pressure[1], 0);
  EXPECT_EQ(pl.plate_surcharge_angle[1], 1);

  const AnchorPileGroup& g = p.anchor_pile_group;
  EXPECT_EQ(g.concrete_unit_weight, 24.0);
  EXPECT_EQ(g.qu_divisor, 40.0);
  EXPECT_EQ(g.driving_method, 1);
  EXPECT_EQ(g.bored_tip_method, 1);
  EXPECT_EQ(g.bearing_third_switch, 1);

  const Anchorage& a = p.anchorage;
  EXPECT_EQ(a.road_bridge_loading_width, 10.0);
  EXPECT_EQ(a.virtual_projection[0], 1.5);  // the reserved value of R014
  EXPECT_EQ(a.virtual_projection[2], 1.5);
  EXPECT_EQ(a.joint_efficiency_flag, 0);    // designation 3 is no steel sheet pile
  EXPECT_EQ(a.joint_efficiency_section_z, 1.0);
}

TEST_F(ProjectFileTest, MissingJointEfficienciesApplyToSteelSheetPiles) {
  Fixture f(9);
  add_header_and_base(f);
  std::string content = f.text();
  // The fragment is the start of R014, and its first character is the designation. Changing it
  // from 3 to 1 turns the default of the flag from 0 to 1, with the rest of the file as before.
  const std::size_t r014 = content.find("3,0,1,0,0,180,270,100");
  content[r014] = '1';  // Z-type sheet pile
  open(write("z.zd2", content));
  EXPECT_EQ(project_.anchorage.joint_efficiency_flag, 1);
}

// R048 is the last record of block 11. Its divisor 8 stays although the default is 10, and what
// follows takes defaults, so defaults are filled in block by block.
TEST_F(ProjectFileTest, FileEndingAfterBlock11KeepsWhatItHas) {
  Fixture f(9);
  add_header_and_base(f);
  add_records_27_to_31(f);
  add_blocks_1_to_11(f);
  open(write("p.zd2", f));
  EXPECT_EQ(project_.data_modified, 1);
  EXPECT_EQ(project_.tie_and_wale.wale_moment_divisor, 8.0);  // R048 was there
  EXPECT_EQ(project_.basic_conditions.anchorage_type, 0);
  EXPECT_EQ(project_.anchor_plate.plate_safety_factor[1], 2.0);
  EXPECT_EQ(project_.anchor_pile_group.concrete_unit_weight, 24.0);
}

TEST_F(ProjectFileTest, FileEndingAfterBlock12TakesTheLaterDefaults) {
  Fixture f(9);
  add_header_and_base(f);
  add_records_27_to_31(f);
  add_blocks_1_to_11(f);
  add_block_12(f);
  // The file ends before the record that holds this rule, so the 1 must give way to the default 0.
  project_.basic_conditions.rounding_rule = 1;
  open(write("p.zd2", f));
  EXPECT_EQ(project_.data_modified, 1);
  EXPECT_EQ(project_.anchor_pile_group.qu_divisor, 50.0);
  EXPECT_EQ(project_.anchor_plate.concrete_strength, 18.0);
  EXPECT_EQ(project_.anchor_plate.gamma_b_shear[0], 1.3);
  for (const auto& pair : project_.arbitrary_pressure.arbitrary_tables) {
    EXPECT_EQ(pair[0].row_count, 0);
    EXPECT_EQ(pair[1].row_count, 0);
  }
  EXPECT_EQ(project_.basic_conditions.rounding_rule, 0);
  EXPECT_EQ(project_.seismic_conditions.kh_digits, 2);
}

TEST_F(ProjectFileTest, StoredRoundingRuleIsRead) {
  open(write("p.zd2", full_file(9)));
  EXPECT_EQ(project_.basic_conditions.rounding_rule, 1);
}

// Both files hold the same records apart from the mode. The port file shows the stored values 1, 1
// and 0, so the 0, 0 and 1 of river mode come from the override after the read.
TEST_F(ProjectFileTest, RiverModeForcesItsThreeChoices) {
  open(write("river.zd2", full_file(9, {.cal_mode = 1})));
  EXPECT_EQ(project_.cal_mode, 1);
  EXPECT_EQ(project_.basic_conditions.design_standard, 0);
  EXPECT_EQ(project_.seismic_conditions.seismic_kh_method, 0);
  EXPECT_EQ(project_.corrosion.corroded_section_method, 1);
  open(write("port.zd2", full_file(9)));
  EXPECT_EQ(project_.basic_conditions.design_standard, 1);
  EXPECT_EQ(project_.seismic_conditions.seismic_kh_method, 1);
  EXPECT_EQ(project_.corrosion.corroded_section_method, 0);
}

// The file opened is p.zd2, yet file_path keeps naming a.zd2: openfile does not record the path it
// reads.
TEST_F(ProjectFileTest, ReadKeepsTheFieldsOfTheRunningProgram) {
  project_.app_path = "/opt/pmv";
  project_.file_path = "/home/u/a.zd2";
  project_.file_dir = "/home/u";
  project_.file_base = "a";
  project_.sys_version = "Ver 2.1";
  project_.cal_mode_default = 1;
  open(write("p.zd2", full_file(9)));
  EXPECT_EQ(project_.app_path, "/opt/pmv");
  EXPECT_EQ(project_.file_path, "/home/u/a.zd2");
  EXPECT_EQ(project_.file_dir, "/home/u");
  EXPECT_EQ(project_.file_base, "a");
  EXPECT_EQ(project_.sys_version, "Ver 2.1");
  EXPECT_EQ(project_.cal_mode_default, 1);
}

TEST_F(ProjectFileTest, RowsAShorterFileDoesNotReachStartFromZero) {
  open(write("p.zd2", full_file(9)));
  ASSERT_EQ(project_.front_sheet_pile.front_moment_levels[1], 3.0);
  // The first file has two rows in this table, and row 1 starts with 3. The shorter file has one
  // row, and row 1 must then be 0 instead of the old 3.
  ASSERT_EQ(project_.arbitrary_pressure.arbitrary_tables[0][0].levels[1][0], 3.0);
  Fixture shorter(9);
  add_header_and_base(shorter);
  add_records_27_to_31(shorter);
  add_blocks_1_to_11(shorter);
  add_block_12(shorter);
  add_block_13(shorter);
  add_blocks_14_to_16(shorter, 1);
  add_block_17(shorter);
  add_blocks_18_to_37(shorter);
  open(write("shorter.zd2", shorter));
  EXPECT_EQ(project_.arbitrary_pressure.arbitrary_tables[0][0].row_count, 1);
  EXPECT_EQ(project_.arbitrary_pressure.arbitrary_tables[0][0].levels[1][0], 0.0);
  EXPECT_EQ(project_.arbitrary_pressure.arbitrary_tables[0][0].passive_angles[1], 0.0);
}

// ---------------------------------------------------------------------------
// Damaged files

struct DamagedCase {
  const char* name;
  std::string content;
  const char* reason;  // a fragment of the message
};

// Replaces the first occurrence, so `from` has to be long enough not to match at an earlier place.
// A fragment that is not found is reported through the content itself, because replace with npos
// as its position would throw.
std::string full_text_with(const std::string& from, const std::string& to) {
  std::string content = full_file(9).text();
  const std::size_t at = content.find(from);
  if (at == std::string::npos) return "fixture text not found: " + from;
  return content.replace(at, from.size(), to);
}

std::string first_lines(const Fixture& f, std::size_t count) {
  std::string content;
  for (std::size_t i = 0; i < count; ++i) content += f.lines()[i] + "\r\n";
  return content;
}

TEST_F(ProjectFileTest, DamagedFileLeavesTheProjectAsItWas) {
  const Fixture full = full_file(9);
  const DamagedCase cases[] = {
      {"type.zd2", full_text_with("1,0,1,1,1,10.1", "1,0,x,1,1,10.1"), "「x」"},
      {"range.zd2", full_text_with("1,0,1,1,1,10.1", "1,0,99999,1,1,10.1"), "99999"},
      {"base.zd2", first_lines(full, 60), "終わって"},
      {"block.zd2", first_lines(full, 180), "終わって"},
      {"tag.zd2", full_text_with("\"<9>\"", "\"<10>\""), "<10>"},
      {"rows.zd2", full_text_with("1\r\n2\r\n3,0,10", "1\r\n17\r\n3,0,10"), "17"},
      {"levels.zd2", full_text_with("2\r\n1.5\r\n3\r\n0", "102\r\n1.5\r\n3\r\n0"), "102"},
      {"negative_rows.zd2", full_text_with("1\r\n2\r\n3,0,10", "1\r\n-2\r\n3,0,10"), "-2"},
      {"negative_levels.zd2", full_text_with("2\r\n1.5\r\n3\r\n0", "-2\r\n1.5\r\n3\r\n0"), "-2"},
      {"empty.zd2", "", "終わって"},
      {"inserted.zd2", full_text_with("1,0,1,1,1,10.1", "0\r\n0\r\n0\r\n1,0,1,1,1,10.1"), "行目"},
      // Lines the layout reads past without a fault: only what is left over
      // after its last item shows them.
      {"appended.zd2", full_file(9).text() + "0\r\n0\r\n", "余分な行"},
      // A switch, flag or kind outside the values the pages store.
      {"standard.zd2", full_text_with("1,0,1,1,1,10.1", "2,0,1,1,1,10.1"),
       "4 行目: 区分値 2 が範囲（0～1）にありません。"},
      {"embedment.zd2", full_text_with("1,0,1,1,1,10.1", "1,3,1,1,1,10.1"), "区分値 3 が範囲（0～2）"},
      {"seismic_case.zd2", full_text_with("1,0,1,1,1,10.1", "1,0,1,1,-1,10.1"), "区分値 -1 が範囲（0～1）"},
      {"tie_kind.zd2", full_text_with("0,1,2.5,30", "4,1,2.5,30"), "区分値 4 が範囲（0～3）"},
      {"tie_steel.zd2", full_text_with("0,1,2.5,30", "0,6,2.5,30"), "区分値 6 が範囲（0～5）"},
      {"driving.zd2", full_text_with("2,3,1,0.5,0.6,0.7,0.8", "5,3,1,0.5,0.6,0.7,0.8"), "区分値 5 が範囲（1～4）"},
      {"bored_tip.zd2", full_text_with("2,3,1,0.5,0.6,0.7,0.8", "2,7,1,0.5,0.6,0.7,0.8"), "区分値 7 が範囲（1～6）"},
      {"digits.zd2", full_text_with("\r\n3\r\n2,3,4\r\n", "\r\n4\r\n2,3,4\r\n"), "区分値 4 が範囲（2～3）"},
  };
  // The project in memory is a version 8 one while the damaged files derive from version 9, so
  // even a changed data_version would be noticed.
  open(write("good.zd2", full_file(8)));
  const ProjectData before = project_;
  const TaiZaiTable ties_before = ties_;
  const HroksTable wales_before = wales_;
  for (const DamagedCase& c : cases) {
    const fs::path path = write(c.name, c.content);
    const FileResult result = openfile(path, project_, ties_, wales_);
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_NE(result.message.find(c.name), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(c.reason), std::string::npos) << c.name << ": " << result.message;
    EXPECT_TRUE(project_ == before) << c.name;
    EXPECT_TRUE(ties_ == ties_before) << c.name;
    EXPECT_TRUE(wales_ == wales_before) << c.name;
  }
}

TEST_F(ProjectFileTest, MissingFileOrFolderIsReported) {
  const ProjectData before = project_;
  // The second path is the folder itself: it exists but cannot be read as a file, and has to give
  // the same message.
  for (const fs::path& path : {folder_ / "NONE.zd2", folder_}) {
    const FileResult result = openfile(path, project_, ties_, wales_);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("開けません"), std::string::npos);
    EXPECT_TRUE(project_ == before);
  }
}

// ---------------------------------------------------------------------------
// Writing

TEST_F(ProjectFileTest, RoundTripGivesByteIdenticalFiles) {
  for (int version : {9, 7, 3, 0}) {
    open(write("in.zd2", full_file(version)));
    save(folder_ / "first.zd2");
    // Copied after the save, because savefile clears soil strengths in the model; a copy from
    // before would differ from what the file holds.
    const ProjectData after_first_save = project_;
    open(folder_ / "first.zd2");
    EXPECT_EQ(project_.data_modified, 0);
    EXPECT_EQ(project_.data_version, 9);
    // The saved file is version 9, while the model in memory kept the version it was read with;
    // the two are made equal before the comparison.
    project_.data_version = after_first_save.data_version;
    // The decimals of the oldest layouts serve the read only and are not stored.
    project_.tie_and_wale.pile_distance_digits = after_first_save.tie_and_wale.pile_distance_digits;
    EXPECT_TRUE(project_ == after_first_save) << version;
    save(folder_ / "second.zd2");
    EXPECT_EQ(read_bytes(folder_ / "first.zd2"), read_bytes(folder_ / "second.zd2")) << version;
  }
}

TEST_F(ProjectFileTest, ShortFileSavedInFullReadsBackUnmodified) {
  Fixture f(9);
  add_header_and_base(f);
  open(write("short.zd2", f));
  ASSERT_EQ(project_.data_modified, 1);
  // The save writes each optional block with its defaults, so the next read finds none absent.
  save(folder_ / "full.zd2");
  open(folder_ / "full.zd2");
  EXPECT_EQ(project_.data_modified, 0);
  EXPECT_EQ(project_.anchor_plate.concrete_strength, 18.0);
}

TEST_F(ProjectFileTest, EmptyProjectHasTheSmallestLayout) {
  ProjectData empty;
  TaiZaiTable no_ties;
  HroksTable no_wales;
  // With row counts of 0, each selection list is a single line "0", and the pressure tables add
  // their count lines alone; this gives the 278 lines expected below.
  ASSERT_TRUE(savefile(folder_ / "empty.zd2", empty, no_ties, no_wales).ok);
  const std::string content = read_bytes(folder_ / "empty.zd2");
  const auto lines = crlf_lines(content);
  ASSERT_EQ(lines.size(), 278u);
  EXPECT_EQ(content.size(), content.rfind("\r\n") + 2);  // ends with CR LF
  std::size_t bare_line_feeds = 0;
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (content[i] == '\n' && (i == 0 || content[i - 1] != '\r')) ++bare_line_feeds;
  }
  EXPECT_EQ(bare_line_feeds, 0u);
  std::size_t items = 0;
  // A line holds one item more than it has commas; the blank texts of this project contain none.
  for (const std::string& line : lines) items += 1 + std::count(line.begin(), line.end(), ',');
  EXPECT_EQ(items, 1716u);
  EXPECT_EQ(lines[0], "\"<9>\"");
  EXPECT_EQ(lines[1], "\"" + std::string(36, ' ') + "\"");
  EXPECT_EQ(lines[2], "0");
  EXPECT_EQ(lines[6], "0,0,0,0,0,0,0,0,0");  // R007 with the constant 0
}

TEST_F(ProjectFileTest, TitleIsThirtySixCharactersInsideQuotes) {
  open(write("p.zd2", full_file(9)));
  project_.job_title = "岸壁";
  project_.other_forces.normal_forces[1].force_name = "防舷材";
  save(folder_ / "saved.zd2");
  const auto lines = crlf_lines(read_bytes(folder_ / "saved.zd2"));
  // The width is counted in characters, not bytes: two characters and 34 blanks make 36.
  EXPECT_EQ(lines[1], "\"岸壁" + std::string(34, ' ') + "\"");
  const std::string long_title(40, 'A');
  project_.job_title = long_title;
  save(folder_ / "saved.zd2");
  EXPECT_EQ(crlf_lines(read_bytes(folder_ / "saved.zd2"))[1], "\"" + long_title.substr(0, 36) + "\"");
  open(folder_ / "saved.zd2");
  EXPECT_EQ(project_.other_forces.normal_forces[1].force_name, fixed_text("防舷材", 20));
}

TEST_F(ProjectFileTest, DoubleQuoteInATextCannotBreakTheFile) {
  open(write("p.zd2", full_file(9)));
  // A plain double quote inside a text would end it early and shift what follows. It is stored as
  // the full-width mark, so it does not come back as typed; the comma may stay because it is
  // inside the quotes.
  project_.job_title = "A\"B, \"C\"";
  project_.other_forces.normal_forces[0].force_name = "\"";
  save(folder_ / "quoted.zd2");
  open(folder_ / "quoted.zd2");
  EXPECT_EQ(project_.data_modified, 0);
  EXPECT_EQ(project_.anchorage.projection_reference, 1);
  EXPECT_EQ(project_.job_title, fixed_text("A”B, ”C”", 36));
  EXPECT_EQ(project_.other_forces.normal_forces[0].force_name, fixed_text("”", 20));
  EXPECT_EQ(project_.other_forces.normal_forces[0].horizontal_force, 10.0);
}

TEST_F(ProjectFileTest, SaveClearsStrengthsForeignToTheSoilKind) {
  open(write("p.zd2", full_file(9)));
  const auto& active = project_.soil_layers.active_layers;
  ASSERT_EQ(active[0].strength[1], 12.5);  // sand with a cohesion, as read
  save(folder_ / "saved.zd2");
  EXPECT_EQ(active[0].strength[0], 30.0);
  EXPECT_EQ(active[0].strength[1], 0.0);
  EXPECT_EQ(active[0].strength[2], 0.0);
  EXPECT_EQ(active[1].strength[0], 0.0);  // clay loses phi
  EXPECT_EQ(active[1].strength[1], 20.0);
  EXPECT_EQ(active[3].strength[0], 25.0);  // c-phi soil keeps all three
  EXPECT_EQ(active[3].strength[2], 0.5);
  const auto lines = crlf_lines(read_bytes(folder_ / "saved.zd2"));
  // The file must agree with the cleared model: these are rows 0 and 1 of the active layers with
  // zeros in place of the foreign strengths.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "3,18,20,0,30,0,0"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "-5,16,17,1,0,20,1"), lines.end());
}

TEST_F(ProjectFileTest, YoungExponentsAreWrittenAsZero) {
  open(write("p.zd2", full_file(9)));
  // The layout stores 0 in the place of these two fields, whatever the model holds, so 6 and 5 do
  // not survive a save.
  project_.front_sheet_pile.front_young_exponent = 6;
  project_.anchorage.anchorage_young_exponent = 5;
  save(folder_ / "saved.zd2");
  open(folder_ / "saved.zd2");
  EXPECT_EQ(project_.front_sheet_pile.front_young_exponent, 0);
  EXPECT_EQ(project_.anchorage.anchorage_young_exponent, 0);
}

TEST_F(ProjectFileTest, SelectionEntry100IsNotStored) {
  open(write("p.zd2", full_file(9)));
  auto& selection = project_.front_sheet_pile.front_pc_selection;
  // Entry i holds i + 1, so each of the 101 entries is filled with a different value. The file has
  // room for 100, so the last one stored is entries[99] with 100, and the read gives a count of
  // 100 and a 0 behind it.
  for (int i = 0; i < 101; ++i) selection.entries[i] = static_cast<std::int16_t>(i + 1);
  selection.count = 101;
  save(folder_ / "saved.zd2");
  open(folder_ / "saved.zd2");
  EXPECT_EQ(project_.front_sheet_pile.front_pc_selection.count, 100);
  EXPECT_EQ(project_.front_sheet_pile.front_pc_selection.entries[99], 100);
  EXPECT_EQ(project_.front_sheet_pile.front_pc_selection.entries[100], 0);
}

TEST_F(ProjectFileTest, FailedSaveKeepsThePreviousFileAndSaysWhy) {
  open(write("p.zd2", full_file(9)));
  const fs::path target = folder_ / "keep.zd2";
  save(target);
  const std::string previous = read_bytes(target);

  ProjectData too_many = project_;
  too_many.front_sheet_pile.front_moment_level_count = 102;
  FileResult result = savefile(target, too_many, ties_, wales_);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("102"), std::string::npos);

  ProjectData rows = project_;
  // The second table of the fifth pair, so the fault turns up after many lines have already been
  // formed.
  rows.arbitrary_pressure.arbitrary_tables[4][1].row_count = 17;
  EXPECT_FALSE(savefile(target, rows, ties_, wales_).ok);

  ProjectData not_a_number = project_;
  // A NaN has no number text that the reader could take back, so the writer refuses it.
  not_a_number.basic_conditions.towing_force = std::nan("");
  EXPECT_FALSE(savefile(target, not_a_number, ties_, wales_).ok);

  EXPECT_EQ(read_bytes(target), previous);
  std::size_t files = 0;
  // is_regular_file() adds 0 or 1 to the sum; a temporary file left behind would make it 3.
  for (const auto& entry : fs::directory_iterator(folder_)) files += entry.is_regular_file();
  EXPECT_EQ(files, 2u);  // p.zd2 and keep.zd2: no temporary file is left

  result = savefile(folder_ / "missing" / "x.zd2", project_, ties_, wales_);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("x.zd2"), std::string::npos);
  fs::create_directory(folder_ / "dir.zd2");
  EXPECT_FALSE(savefile(folder_ / "dir.zd2", project_, ties_, wales_).ok);
}

TEST_F(ProjectFileTest, NumbersAreWrittenWithAPointWhateverTheLocale) {
  open(write("p.zd2", full_file(9)));
  project_.basic_conditions.water_unit_weight = 10.25;
  // One third has no finite decimal form. Exact equality after the read therefore needs enough
  // digits in the file to give back the same double, and 1e-7 asks the same of a small magnitude.
  project_.basic_conditions.towing_force = 1.0 / 3.0;
  project_.anchorage.kh_direct = 1e-7;
  save(folder_ / "saved.zd2");
  const auto lines = crlf_lines(read_bytes(folder_ / "saved.zd2"));
  // This is R004, after tag, title and mode; 10.25 replaces the 10.1 of the fixture, and whole
  // numbers such as 10 are written without a decimal point.
  EXPECT_EQ(lines[3], "1,0,1,1,1,10.25,10,5,30,40,35,45");
  open(folder_ / "saved.zd2");
  EXPECT_EQ(project_.basic_conditions.towing_force, 1.0 / 3.0);
  EXPECT_EQ(project_.anchorage.kh_direct, 1e-7);
}

}  // namespace
}  // namespace app
