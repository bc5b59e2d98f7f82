/*
 * Checks that the values of CAL_HKE.DAT arrive in the run's tables with elevations turned into
 * depths and switches applied, and that bad values end the run. The fixture is read as it stands,
 * a record built in memory goes straight to tables_from_file, and the remaining tests edit
 * numbered lines of the fixture, write them as CAL_HKE.DAT and read that back through read_file.
 * Refusals are seen through the exit code and the recorded text of the error box. The line numbers
 * refer to the unedited fixture, so a line added to or removed from it means renumbering the
 * edits.
 */
#include "engines/hikae/input_file.h"

#include <gtest/gtest.h>

#include <memory>

#include "engines/common/rounding.h"
#include "engines/hikae/test_support.h"
#include "platform/text.h"
#include "tests/support/test_paths.h"

namespace hikae {
namespace {

using testing::BoxRecorder;
using testing::exit_code_of;
using testing::ScratchFolder;

// Changed copies are written under the relative name CAL_HKE.DAT, so the fixture itself stays as
// it is for the other tests.
const std::filesystem::path kGoldenFile = test_support::source_folder() / "tests/fixtures/sample/CAL_HKE.DAT";

// The golden file of the shipped sample, its lines numbered from 1 as in an
// editor, to be changed line by line.
class SampleLines {
public:
  // Loads a fresh copy of the fixture, so edits made through one object do not reach another test.
  SampleLines() : lines_(test_support::read_crlf_lines(kGoldenFile)) {}
  SampleLines& set(std::size_t line, const std::string& text) {
    lines_.at(line - 1) = text;
    return *this;
  }
  // Replaces one line by several.
  SampleLines& expand(std::size_t line, const std::vector<std::string>& texts) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line - 1));
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(line - 1), texts.begin(), texts.end());
    return *this;
  }
  // The anchorage type of an anchor plate or a pile group, with the labels
  // the main program writes for it on the subgrade lines.
  SampleLines& plate_or_group(formats::AnchorageType type) {
    set(12, " " + std::to_string(formats::anchorage_code(type)) + " $控え工形式");
    set(102, " 3 $kh計算SW");
    set(103, " 0 $地盤反力係数");
    set(104, "10.0 $Ｎ値");
    // Lines are replaced one for one here, so the numbers of all other lines stay valid for
    // further edits.
    return set(105, "0.0 $(道路橋)矢板壁の場合の換算載荷幅(ダミー)");
  }
  SampleLines& drop_last() {
    lines_.pop_back();
    return *this;
  }
  // Leaves the lines unchanged, so one object can be written, edited further and written again.
  void write(const std::filesystem::path& path) const { test_support::write_crlf_lines(path, lines_); }

private:
  std::vector<std::string> lines_;
};

// make_unique with no arguments value-initialises the tables, which meets read_input's demand for
// a zeroed target. When the input is refused the run exits inside read_input, so a caller that
// expects this wraps the call in exit_code_of.
std::unique_ptr<hikae_tables> read_file(const std::filesystem::path& path) {
  auto tables = std::make_unique<hikae_tables>();
  read_input(path, *tables);
  return tables;
}

TEST(CalHkeInput, GoldenSampleReadsBackWithItsLevelsAsDepthsBelowTheTie) {
  const auto t = read_file(kGoldenFile);
  const hikae_input& v = t->input;
  // Switches.
  EXPECT_EQ(v.program_mode, 2);
  EXPECT_EQ(v.design_standard, 1);
  EXPECT_EQ(v.case_switch, 2);
  EXPECT_EQ(v.towing_tie_count, 1);
  EXPECT_EQ(v.anchorage_type, kAnchorPile);
  EXPECT_EQ(v.embedment_method, 1);
  EXPECT_EQ(v.rwl_seismic_handling, 1);
  // Levels (tie at +1.50) and seismic data.
  EXPECT_DOUBLE_EQ(v.tie_level_datum, 1.5);
  // A depth is the tie elevation minus the elevation, positive downwards. The tie itself becomes
  // 0.0, and its elevation survives only in tie_level_datum, which is needed to turn depths back
  // into levels.
  EXPECT_DOUBLE_EQ(v.tie_level, 0.0);
  // Ground at +3.0 gives 1.5 - 3.0 = -1.5; the sign is negative because the ground lies above the
  // tie.
  EXPECT_DOUBLE_EQ(v.ground_top, -1.5);
  EXPECT_DOUBLE_EQ(v.superstructure_top, 3.0);
  // The same depth as the top of the third soil layer: 1.5 - (-12.0) = 13.5.
  EXPECT_DOUBLE_EQ(v.cohesion_reference, 13.5);
  EXPECT_DOUBLE_EQ(v.residual_water, 0.5);
  EXPECT_DOUBLE_EQ(v.design_sea_bottom[1], 9.0);
  EXPECT_DOUBLE_EQ(v.surcharge[1], 5.0);
  EXPECT_DOUBLE_EQ(v.water_unit_weight, 10.1);
  EXPECT_EQ(v.seismic_digits, 2);
  EXPECT_DOUBLE_EQ(v.design_kh, 0.15);
  EXPECT_EQ(v.apparent_kh_switch, 1);
  EXPECT_DOUBLE_EQ(v.default_angle_seismic[1], 45.0);
  EXPECT_EQ(v.seismic_clay_formula, 1);
  EXPECT_DOUBLE_EQ(v.consolidation_coefficient, 0.5);
  EXPECT_EQ(v.seismic_clay_method, 1);
  // Tie member and wales.
  EXPECT_DOUBLE_EQ(v.tie_spacing, 1.8);
  EXPECT_EQ(v.tie_spacing_piles, 3);
  EXPECT_EQ(v.tie_kind, kTieRodCode);
  EXPECT_EQ(v.tie_steel, 5);
  EXPECT_EQ(v.tie_life, 50);
  EXPECT_DOUBLE_EQ(v.tie_corrosion_rate, 0.02);
  EXPECT_EQ(v.tie_tension_handling, (std::array<int, 3>{0, 1, 1}));
  EXPECT_DOUBLE_EQ(v.distance_rounding, 0.5);
  EXPECT_TRUE(v.ties.all);
  EXPECT_EQ(v.wale_present, (std::array<int, 2>{1, 1}));
  EXPECT_DOUBLE_EQ(v.wale_corrosion_rate[0], 0.1);
  EXPECT_DOUBLE_EQ(v.wale_corrosion_rate[1], 0.02);
  EXPECT_DOUBLE_EQ(v.wale_moment_divisor, 10.0);
  EXPECT_TRUE(v.wales.all);
  // Anchor sheet pile.
  EXPECT_EQ(v.anchor_pile_method, 3);
  EXPECT_EQ(v.rising_switch, 1);
  EXPECT_EQ(v.anchor_designation, 3);
  // The switch decides where the one value after it is stored: 3 puts the 10.0 into kh_n_value,
  // while 5, used in the next test, puts it into kh_cohesion.
  EXPECT_EQ(v.kh_switch, 3);
  EXPECT_DOUBLE_EQ(v.kh_n_value, 10.0);
  EXPECT_EQ(v.significant_digits, 3);
  EXPECT_DOUBLE_EQ(v.anchorage_top_offset, 0.5);
  EXPECT_DOUBLE_EQ(v.embedment_factor, 3.0);
  EXPECT_DOUBLE_EQ(v.pile_length_rounding, 0.5);
  EXPECT_DOUBLE_EQ(v.joint_reduction[2], 1.0);
  EXPECT_DOUBLE_EQ(v.anchor_tie_level, 0.0);
  EXPECT_EQ(v.replacement_switch, 1);
  // Catalog rows count from 0 in the tables, one less than in the file. The comparison also fixes
  // the order of the rows.
  EXPECT_EQ(v.anchor_sections, (std::vector<int>{2, 3, 15}));
  EXPECT_TRUE(v.anchor_added_sections.empty());
  EXPECT_TRUE(v.pipe_piles.empty());
  EXPECT_TRUE(v.h_piles.empty());
  // Anchor plate and pile group.
  EXPECT_DOUBLE_EQ(v.plate_top, 1.5);
  EXPECT_DOUBLE_EQ(v.plate_safety_factor[0], 2.5);
  EXPECT_DOUBLE_EQ(v.concrete_unit_weight, 24.5);
  EXPECT_DOUBLE_EQ(v.group_pipes[1].tip, 1.5);
  EXPECT_DOUBLE_EQ(v.qu_divisor, 80.0);
  // Land-side soil: tops +3.0, -4.0, -12.0, -18.0, bottom -30.0.
  const anchor_soil_table& land = t->land;
  // Stops the test on a wrong count, since the checks below index layers that would then not have
  // been filled.
  ASSERT_EQ(land.count, 4);
  EXPECT_DOUBLE_EQ(land.depth[0].top, -1.5);
  EXPECT_DOUBLE_EQ(land.depth[0].bottom, 5.5);
  EXPECT_DOUBLE_EQ(land.depth[2].top, 13.5);
  EXPECT_DOUBLE_EQ(land.depth[3].bottom, 31.5);
  // Thickness is bottom depth minus top depth: 5.5 - (-1.5) = 7.0 for the first layer and 31.5 -
  // 19.5 = 12.0 for the last.
  EXPECT_DOUBLE_EQ(land.thickness[0], 7.0);
  EXPECT_DOUBLE_EQ(land.thickness[3], 12.0);
  EXPECT_EQ(land.soil_kind[2], formats::kCohesiveSoil);
  EXPECT_DOUBLE_EQ(land.cohesion_c0[2], 40.0);
  EXPECT_DOUBLE_EQ(land.cohesion_gradient[2], 2.0);
  EXPECT_DOUBLE_EQ(land.phi[3], 35.0);
  EXPECT_DOUBLE_EQ(land.effective_unit_weight[1], 9.0);
  EXPECT_DOUBLE_EQ(land.saturated_unit_weight[3], 20.0);
  EXPECT_EQ(v.front_wall_friction, (std::array<double, 4>{15.0, -15.0, 15.0, -15.0}));
  EXPECT_EQ(t->replacement.count, 0);
  EXPECT_EQ(v.anchor_wall_friction[3], -15.0);
  // Backfill, bearing, user-given tables and moment levels.
  EXPECT_DOUBLE_EQ(v.backfill_top, 1.5);
  EXPECT_EQ(v.installation_method, kDrivenPile);
  EXPECT_EQ(v.bearing.values[1][1], 0.0);
  EXPECT_EQ(t->land_angles.by_case[1].count, 0);
  EXPECT_EQ(t->plate_passive.by_case[1].count, 0);
  EXPECT_TRUE(v.moment_levels.empty());
  // The run's rounding rule and depth reference.
  EXPECT_DOUBLE_EQ(v.rounding().round_to_decimals(2.5, 0), 2.0);
  EXPECT_DOUBLE_EQ(v.tie_datum().level_of(2.0), -0.5);
}

// The file's record as the run takes it: levels as depths below the tie,
// catalog rows from 0, the lists and user tables in their places.
TEST(CalHkeInput, TheRecordBecomesTheRunsTables) {
  // The record is filled by hand, without the file reader and its range checks, so the test sees
  // the conversion alone. Members not set here keep their defaults.
  formats::CalHke file;
  formats::CalHkeValues& f = file.values;
  f.tie_level = 1.5;
  f.ground_top = 3.0;
  // A pile group is chosen so that the projection lengths set next have to be dropped.
  f.anchorage_type = kAnchorPileGroup;
  f.projection = {1.0, 2.0, 3.0};
  f.kh_switch = 5;
  f.kh_value = 25.0;
  f.group_pipes[1].tip = -20.0;
  f.backfill_bottom = -4.0;
  f.installation_method = kInnerExcavationPile;
  // One second value is zero and the other positive, so both outcomes of the replacement by 100
  // appear: 0.0 becomes 100.0 and 12.0 stays.
  f.bearing = {2, {{{35.0, 0.0}, {28.5, 12.0}}}, 1};
  file.ties = {2, {3, 5}};
  file.wales = {formats::kEveryCatalogRow, {}};
  file.pipe_piles = {{1000.0, 14.0, 300000.0, 6000.0, 9.0}};
  file.h_piles = {{300.0, 305.0, 10.0, 15.0, 20200.0, 1350.0}};
  // The record holds a top per layer and one extra level, last_bottom. The second layer gives its
  // top alone; its other members are zero through aggregate initialisation.
  file.replacement.layers = {{2.0, 18.0, 10.0, 20.0, formats::kCohesiveSoil, 0.0, 30.0, 1.5, 0.0, 4.0, 0, 1}, {-3.0}};
  file.replacement.last_bottom = -9.0;
  file.replacement.wall_friction = {15.0, -15.0, 7.5, -7.5};
  // The first row starts at 3.0, the ground_top set above, because a user table that starts
  // elsewhere can end the run.
  file.land_angles[kSeismicCase] = {2, {{3.0, -2.0, 45.0, 50.0}, {-2.0, -9.0, 52.5, 28.0}}};
  file.plate_active[kOrdinaryCase] = {1, {{3.0, -0.5, 3.333, 6.667}}};
  file.moment_levels = {1, {3.5}};

  auto t = std::make_unique<hikae_tables>();
  tables_from_file(file, *t);
  const hikae_input& v = t->input;
  EXPECT_DOUBLE_EQ(v.tie_level_datum, 1.5);
  EXPECT_DOUBLE_EQ(v.tie_level, 0.0);
  EXPECT_DOUBLE_EQ(v.ground_top, -1.5);
  // 1.5 - (-20.0) = 21.5.
  EXPECT_DOUBLE_EQ(v.group_pipes[1].tip, 21.5);
  EXPECT_DOUBLE_EQ(v.backfill_bottom, 5.5);
  EXPECT_EQ(v.projection, (std::array<double, 3>{0.0, 0.0, 0.0}));
  EXPECT_DOUBLE_EQ(v.kh_cohesion, 25.0);
  EXPECT_DOUBLE_EQ(v.kh_n_value, 0.0);
  EXPECT_DOUBLE_EQ(v.bearing.values[0][1], 100.0);
  EXPECT_DOUBLE_EQ(v.bearing.values[1][1], 12.0);
  EXPECT_FALSE(v.ties.all);
  // The file's rows 3 and 5, counted from 1, become 2 and 4.
  EXPECT_EQ(v.ties.rows, (std::vector<int>{2, 4}));
  // The special count kEveryCatalogRow turns into the flag, so the row list may stay empty.
  EXPECT_TRUE(v.wales.all);
  ASSERT_EQ(v.pipe_piles.size(), 1u);
  EXPECT_DOUBLE_EQ(v.pipe_piles[0].joint, 9.0);
  EXPECT_DOUBLE_EQ(v.pipe_piles[0].z, 6000.0);
  ASSERT_EQ(v.h_piles.size(), 1u);
  EXPECT_DOUBLE_EQ(v.h_piles[0].flange, 15.0);
  // Moment levels are passed on unchanged: 3.5 stays 3.5, whereas a conversion to depth would give
  // 1.5 - 3.5 = -2.0.
  EXPECT_EQ(v.moment_levels, (std::vector<double>{3.5}));
  // Soil: the bottom of a layer is the top of the next, the last one's the
  // extra level.
  ASSERT_EQ(t->replacement.count, 2);
  // Tops +2.0 and -3.0 give depths -0.5 and 4.5, and last_bottom -9.0 gives 10.5. The thicknesses
  // follow as 4.5 + 0.5 = 5.0 and 10.5 - 4.5 = 6.0.
  EXPECT_DOUBLE_EQ(t->replacement.depth[0].top, -0.5);
  EXPECT_DOUBLE_EQ(t->replacement.depth[0].bottom, 4.5);
  EXPECT_DOUBLE_EQ(t->replacement.thickness[0], 5.0);
  EXPECT_DOUBLE_EQ(t->replacement.thickness[1], 6.0);
  EXPECT_EQ(t->replacement.pull_out_friction[0], 1);
  EXPECT_DOUBLE_EQ(v.anchor_wall_friction[2], 7.5);
  // User tables: depths, and the plate's ordinary count in the case table only.
  const arbitrary_layer_table& land = t->land_angles.by_case[kSeismicCase];
  ASSERT_EQ(land.count, 2);
  EXPECT_DOUBLE_EQ(land.rows[1].top, 3.5);
  EXPECT_DOUBLE_EQ(land.rows[1].bottom, 10.5);
  EXPECT_DOUBLE_EQ(land.rows[1].first, 52.5);
  EXPECT_EQ(t->plate_active.by_case[kOrdinaryCase].count, 1);
  EXPECT_EQ(t->plate_active.ordinary_as_read.count, 0);
  EXPECT_DOUBLE_EQ(t->plate_active.by_case[kOrdinaryCase].rows[0].second, 6.667);
}

// One refused input: the edits to the fixture and the text expected in the box. The name becomes
// part of the test's name, so it must be unique and limited to letters, digits and underscores.
struct RefusedCase {
  const char* name;
  // Line number from 1 and the full new text of that line, label included. Edits are applied in
  // order, so a repeated number keeps its last text.
  std::vector<std::pair<std::size_t, std::string>> lines;
  std::string message;  // a part of the error box's text
};

class CalHkeInputRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CalHkeInputRefuses, WithAnErrorBoxAndExitCode1) {
  ScratchFolder folder;
  SampleLines lines;
  for (const auto& [line, text] : GetParam().lines) lines.set(line, text);
  lines.write("CAL_HKE.DAT");
  // Must exist before the read, since it has to be in place when the error box comes up.
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([] { read_file("CAL_HKE.DAT"); }), 1);
  // A partial match lets a case name just the line, item and range. The streamed text shows the
  // actual box when the match fails.
  EXPECT_NE(boxes.last_text().find(GetParam().message), std::string::npos) << boxes.last_text();
}

INSTANTIATE_TEST_SUITE_P(
    Checks, CalHkeInputRefuses,
    ::testing::Values(
        RefusedCase{"PcAnchorPileWithTowing",
                    {{8, " 1 $けん引時フラグ"}, {89, " 6 $控え矢板の指定方法"}},
                    "(ERROR)-控え工がPC矢板の場合、けん引力作用時は検討できません."},
        RefusedCase{
            "ZeroTieSpacing", {{46, "0.000 $タイ材負担幅"}}, "46行目のタイ材負担幅(0)が範囲(0を超え177以下)"},
        RefusedCase{"ZeroPilesPerTie",
                    {{45, " 1 $タイ材負担幅ﾌﾗｸﾞ"}, {47, " 0 $タイ材負担幅矢板枚数"}},
                    "47行目のタイ材負担幅矢板枚数(0)が範囲(1～32767)"},
        RefusedCase{"VerticalTie", {{48, "90.000 $タイ材取付角(横断面)"}}, "48行目の傾斜角(90)"},
        RefusedCase{"TieAlongTheWall", {{49, "-95.000 $タイ材取付角(平面)"}}, "49行目の傾斜角(-95)"},
        RefusedCase{"TowingWithoutTies",
                    {{8, " 1 $けん引時フラグ"}, {10, " 0 $分担本数"}},
                    "10行目の分担本数(0)が範囲(1～32767)"},
        RefusedCase{"ZeroWaleDivisor",
                    {{79, " 0 $腹おこし材の曲げモーメント算出式分母値"}},
                    "79行目の分母の値(0)が範囲(0.1以上100000未満)"},
        RefusedCase{
            "ZeroDistanceUnit", {{64, " 0 $矢板間距離丸め単位"}}, "64行目の丸め単位(0)が範囲(0を超え9999.9以下)"},
        RefusedCase{"NegativePileLengthUnit", {{120, "-0.5 $根入れ長丸め単位"}}, "120行目の長さ(-0.5)"},
        RefusedCase{
            "ZeroPileLengthUnit", {{120, " 0 $根入れ長丸め単位"}}, "120行目の丸め単位(0)が範囲(0を超え9999.9以下)"}),
    [](const auto& test) { return std::string(test.param.name); });

// Values that only matter to stages that do not run are not refused.
TEST(CalHkeInput, RoundingUnitsOfStagesThatDoNotRunAreNotChecked) {
  ScratchFolder folder;
  SampleLines()
      .set(64, " 0 $矢板間距離丸め単位")
      .set(65, " 1 $矢板間距離入力SW")
      .set(120, " 0 $根入れ長丸め単位")
      .plate_or_group(kAnchorPlate)
      .write("CAL_HKE.DAT");
  const auto t = read_file("CAL_HKE.DAT");
  EXPECT_EQ(t->input.distance_input, 1);
}

// Rows of a user-given table: count, then top, bottom and two values per row.
std::vector<std::string> one_row_table(const std::string& top) {
  // Takes the place of a table's single count line, which adds four lines to the file. Only the
  // top varies, as that is the value compared with the ground surface.
  return {" 1 $土層数", top + " $土層上限の標高", "-30.00 $土層下限の標高", "30.0 $主働崩壊角", "25.0 $受働崩壊角"};
}

TEST(CalHkeInput, UserTablesMustStartAtTheGroundSurface) {
  ScratchFolder folder;
  {
    SampleLines().set(11, " 1 $任意土圧入力フラグ").expand(259, one_row_table("3.0")).write("CAL_HKE.DAT");
    const auto t = read_file("CAL_HKE.DAT");
    EXPECT_DOUBLE_EQ(t->land_angles.by_case[0].rows[0].top, -1.5);
    EXPECT_DOUBLE_EQ(t->land_angles.by_case[0].rows[0].bottom, 31.5);
  }
  {
    // One centimetre below the ground surface is already enough for a refusal.
    SampleLines().set(11, " 1 $任意土圧入力フラグ").expand(259, one_row_table("2.99")).write("CAL_HKE.DAT");
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([] { read_file("CAL_HKE.DAT"); }), 1);
    EXPECT_EQ(boxes.last_text(), "(ERROR)-陸側任意土圧データの開始位置が地表面天端高さではありません.");
  }
  {
    // The seismic table of a normal-only run is read but not checked.
    SampleLines()
        .set(7, "1 $検討SW")
        .set(11, " 1 $任意土圧入力フラグ")
        .expand(260, one_row_table("2.99"))
        .write("CAL_HKE.DAT");
    const auto t = read_file("CAL_HKE.DAT");
    EXPECT_EQ(t->land_angles.by_case[1].count, 1);
  }
  {
    // Replacement-soil tables are checked only with a replacement zone.
    SampleLines().set(11, " 1 $任意土圧入力フラグ").expand(261, one_row_table("2.99")).write("CAL_HKE.DAT");
    EXPECT_EQ(read_file("CAL_HKE.DAT")->replacement_angles.by_case[0].count, 1);
    SampleLines()
        .set(11, " 1 $任意土圧入力フラグ")
        .set(128, " 2 $置き換え土SW")
        .expand(261, one_row_table("2.99"))
        .write("CAL_HKE.DAT");
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([] { read_file("CAL_HKE.DAT"); }), 1);
    EXPECT_EQ(boxes.last_text(), "(ERROR)-置換え土任意土圧データの開始位置が地表面天端高さではありません.");
  }
}

TEST(CalHkeInput, InnerExcavationBearingLineReplacesASecondValueOfZeroBy100) {
  ScratchFolder folder;
  SampleLines().set(257, " 2 ").set(258, " 2  35  0  28.5  12  1 ").write("CAL_HKE.DAT");
  const auto t = read_file("CAL_HKE.DAT");
  const pile_bearing_values& b = t->input.bearing;
  EXPECT_EQ(b.tip_treatment, 2);
  EXPECT_DOUBLE_EQ(b.values[0][0], 35.0);
  EXPECT_DOUBLE_EQ(b.values[0][1], 100.0);
  EXPECT_DOUBLE_EQ(b.values[1][0], 28.5);
  EXPECT_DOUBLE_EQ(b.values[1][1], 12.0);
  EXPECT_EQ(b.skin_friction_option, 1);
}

TEST(CalHkeInput, CastInPlacePilesHaveNoBearingLine) {
  ScratchFolder folder;
  SampleLines().set(257, " 4 ").expand(258, {}).write("CAL_HKE.DAT");
  const auto t = read_file("CAL_HKE.DAT");
  EXPECT_EQ(t->input.installation_method, kCastInPlacePile);
  // A reader that still took a bearing line would swallow the first table count and shift the
  // tables behind it.
  EXPECT_EQ(t->land_angles.by_case[0].count, 0);
}

TEST(CalHkeInput, AnchorPlateAndPileGroupDropTheProjectionLengths) {
  ScratchFolder folder;
  SampleLines lines;
  lines.set(114, "1.000 $突出長(常時)").set(116, "2.000 $突出長(けん引時)").set(117, " 1 $仮想突出長フラグ");
  lines.write("CAL_HKE.DAT");
  // Read first with the fixture's anchor pile, where the length is kept. This shows that the zeros
  // checked below come from the change of anchorage type and not from a misread line.
  EXPECT_DOUBLE_EQ(read_file("CAL_HKE.DAT")->input.projection[2], 2.0);
  lines.plate_or_group(kAnchorPileGroup).write("CAL_HKE.DAT");
  const auto t = read_file("CAL_HKE.DAT");
  EXPECT_EQ(t->input.projection, (std::array<double, 3>{0.0, 0.0, 0.0}));
  EXPECT_EQ(t->input.virtual_projection_flag, 0);
}

}  // namespace
}  // namespace hikae
