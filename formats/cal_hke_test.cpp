/*
 * Tests the reader and writer of CAL_HKE.DAT by sending records through a real file. A fully
 * filled record is built from the fill functions, altered by one table row at a time, written, and
 * read back; the result is compared as a record, as lines or by exit code and error box text.
 * Damaged files are made by replacing a written line found by its label. The file name is
 * relative, so a ScratchFolder is constructed before anything is written, and a BoxRecorder before
 * a read that may be refused. The expected line numbers depend on the layout of the base record.
 */
#include "formats/cal_hke.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "formats/anchorage_types.h"
#include "formats/switch_domains.h"
#include "platform/text.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace formats {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::ScratchFolder;

// Named from the source folder, which keeps the stored sample apart from the CAL_HKE.DAT that the
// tests write under a relative name.
const std::filesystem::path kSample = test_support::source_folder() / "tests/fixtures/sample/CAL_HKE.DAT";

// Binary mode keeps CR LF as two bytes, so a wrong line end shows in a comparison. A file that
// cannot be opened gives an empty string and no error, so check that the file was written before
// comparing.
std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// These values must pass the reader's checks, since the tests expect the unaltered record to be
// read. Program mode 2, case switch 2 and towing flag 1 put all stages and the ordinary, seismic
// and towing cases in use; a test that needs one of them out of use changes the switch itself.
void fill_switches_and_levels(CalHkeValues& v) {
  v.program_mode = 2;
  // River mode: the given corrosion allowances below are checked against their domain, while the
  // service lives and corrosion rates are only carried. The two tests on port and river designs
  // set this field themselves.
  v.calculation_mode = 1;
  v.rounding_switch = 1;
  v.design_standard = 2;
  v.case_switch = 2;
  v.towing_flag = 1;
  v.towing_force = 123.456;
  // Must stay at 1 or more while towing_flag is 1, because the towing force is divided by it; 0 is
  // accepted only with the flag cleared.
  v.towing_tie_count = 3;
  v.arbitrary_flag = 1;
  v.anchorage_type = formats::kAnchorPile;
  v.displacement_switch = 2;
  v.corrosion_switch = 1;
  v.embedment_method = 2;
  v.rwl_seismic_handling = 2;
  v.cohesion_reference = -1.25;
  v.surcharge = {10.5, 5.25};
  v.residual_water = 0.75;
  v.design_sea_bottom = {-10.5, -10.75};
  v.water_unit_weight = 10.1;
  v.seismic_digits = 3;
  v.design_kh = 0.125;
  v.design_kh_rounding = 1;
  v.apparent_kh_switch = 2;
  v.apparent_kh = 0.255;
  v.apparent_kh_rounding = 0;
  v.default_angle_normal = {45.5, 44.5};
  v.default_angle_seismic = {43.5, 42.5};
  v.clay_active_method = 2;
  v.seismic_clay_formula = 3;
  v.consolidation_coefficient = 0.3;
  v.negative_root_method = 3;
  v.seismic_passive_angle_method = 1;
  v.seismic_clay_method = 4;
  v.clay_comparison_upper = 1;
  v.clay_comparison_lower = 2;
  v.ground_top = 3.5;
  v.superstructure_top = 3.75;
  v.tie_level = 1.5;
}

void fill_tie_member_and_wales(CalHkeValues& v) {
  // With flag 1 the spacing comes from the sheet piles, so tie_spacing_piles must be at least 1
  // and tie_spacing is merely carried. With flag 0 it is the other way round, and a tie_spacing of
  // 0 is refused.
  v.tie_spacing_flag = 1;
  v.tie_spacing = 1.6;
  v.tie_spacing_piles = 4;
  v.tie_angle_section = 5.125;
  v.tie_angle_plan = -2.5;
  // A bar, not a rod, so the rod stresses below are carried without a domain check. Tests that
  // want them checked set the rod kind first.
  v.tie_kind = 2;
  v.tie_steel = 5;
  v.tie_life = 50;
  v.tie_corrosion_rate = 0.125;
  v.tie_corrosion_allowance = 1.5;
  // One row per load case, in the order ordinary, seismic, towing; within a row the value up to 40
  // mm comes first, then the one over 40 mm. So [2][1] is 165, the towing stress of a thick rod.
  v.tie_rod_allowable = {{{100, 95}, {150, 145}, {170, 165}}};
  v.tie_tension_handling = {0, 1, 1};
  v.distance_rounding = 0.5;
  // The distance is given, so distance_rounding is not divided by and could be 0. Clearing this
  // switch makes a rounding unit of 0 a refusal, except in the mode that stops at the tie members
  // and wales.
  v.distance_input = 1;
  v.distance = 25.5;
  // The anchorage-side wale is marked absent, yet its values still need to be valid: the tests
  // below expect its corrosion allowance to be refused in river mode and its service life in port
  // mode.
  v.wale_present = {1, 0};
  v.wale_life = {40, 30};
  v.wale_corrosion_rate = {0.1, 0.2};
  v.wale_corrosion_allowance = {1.1, 1.2};
  v.wale_allowable = {140, 210, 200};
  v.wale_moment_divisor = 10;
}

// Belongs to the anchorage type set in fill_switches_and_levels, so the sizes, stresses and
// factors here are checked in the base record. With a plate or a pile group they are carried as
// they stand.
void fill_anchor_pile(CalHkeValues& v) {
  v.anchor_pile_method = kHkeChangMethod;
  v.rising_switch = 2;
  v.deflection_flag = 1;
  v.surcharge_flags = {1, 1, 1, 1};
  v.crossing_switch = 1;
  v.anchor_designation = 9;
  v.u_pile_designation = 3;
  v.allowable_switch = 2;
  v.anchor_allowable = {180, 270, 250};
  v.allowable_displacement = {5.5, 7.5, 6.5};
  v.young_mantissa = 200.5;
  v.young_exponent = 0;
  v.ground_effective_width = 1.25;
  v.anchor_effective_width = 0.75;
  // Switch 3 takes its ground value from kh_value, so subgrade_coefficient is left at 0. A variant
  // that uses switch 1 fills the coefficient and clears kh_value instead.
  v.kh_switch = 3;
  v.kh_value = 12.5;
  v.road_loading_width = 2.5;
  v.road_alpha = {2, 4};
  v.k_reduction = 1;
  v.anchor_life = 60;
  v.anchor_corrosion_rate = 0.03;
  v.anchor_corrosion_allowance = 2.5;
  v.reduction_rate = 80;
  v.significant_digits = 4;
  v.projection = {1.5, -2.5, 3.5};  // a negative length: the pile has no projection
  v.virtual_projection_flag = 1;
  v.anchorage_top_offset = 0.25;
  v.embedment_factor = 2.75;
  v.pile_length_rounding = 0.5;
  v.embedment_depth_input = 1;
  v.embedment_depth = 12.25;
  v.joint_reduction = {0.8, 0.45, 0.6};
  v.anchorage_position_flag = 1;
  v.anchor_tie_level = 1.25;
  // 2 means that the replacement zone exists, which brings its unit weights, surcharges, shape and
  // soil layers under the domain checks. With 1 they are read unchecked.
  v.replacement_switch = 2;
  v.replacement_saturated = 20.125;
  v.replacement_wet = 18.25;
  v.replacement_phi = 35.5;
  v.replacement_surcharge = {10.125, 5.5};
}

// The plate and pile-group values are filled although the base type is the anchor pile, because
// the file carries the values of all three types. They have to be valid as well: tests switch the
// type and expect no refusal other than the one they provoke.
void fill_plate_and_group(CalHkeValues& v) {
  v.plate_top = 2.25;
  v.plate_bottom = -0.75;
  v.plate_tie_level = 0.5;
  v.plate_safety_factor = {2.5, 1.5, 2.0};
  v.cap_top = 3.25;
  v.cap_bottom = 1.75;
  v.cap_width = 4.5;
  v.group_tie_level = 2.5;
  v.cap_tie_offset = 0.75;
  v.group_method = 1;
  v.concrete_unit_weight = 24.5;
  v.pile_head_spring = 2;
  v.group_pile_kind = formats::kGroupHPiles;
  // Both pile kinds are filled, though group_pile_kind selects the H piles. The members run tip,
  // diameter, thickness, I, Z, material, batter. The push-in and pull-out piles differ in material
  // and in the sign of the batter, so an exchange of the two shows. The batters stay within the 30
  // degrees of kLateralMethodBatterDomain.
  v.group_pipes = {{{-20.5, 600.5, 12.5, 70000, 2300, 1, 15.5}, {-18.25, 500.5, 9.5, 40000, 1600, 0, -15.5}}};
  v.group_h_piles = {{{-21.5, 300.5, 305.5, 10.5, 15.5, 20200, 1350, 0, 10.5},
                      {-19.75, 350.5, 355.5, 12.5, 19.5, 40300, 2300, 1, -10.5}}};
  v.qu_divisor = 60.5;
  v.backfill_top = 1.75;
  v.backfill_bottom = -4.25;
  v.backfill_top_width = 5.5;
  v.backfill_slope = 1.5;
  // The damage table finds this line by its bare text, a final " 3 ", as it has no label. Another
  // method here means another search text there.
  v.installation_method = kHkeEmbeddedPile;
  // The tip treatment and the skin-friction option keep their 0, since they belong to inner
  // excavation only. The last value, 28, is also what the damage table looks for at the end of the
  // bearing line.
  v.bearing.values = {{{0.75, 30.5}, {1, 28}}};
}

// Stacks layers 3.5 m thick downwards from the top. For soil_table(3.5, 3, 15.5) the tops are 3.5,
// 0 and -3.5, the last bottom is 3.5 - 10.5 = -7, and the wall friction angles are 15.5, -15.5,
// 16.5 and -14.5. With no layers the last bottom equals the top.
CalHkeSoilTable soil_table(double top, int layers, double friction) {
  CalHkeSoilTable t;
  for (int k = 0; k < layers; ++k) {
    // The soil kind runs through the file's numbers 1, 2, 3 and is converted by the coding of this
    // file, which starts from 1. The two friction flags run through 0, 1, 2 one step apart, so
    // push-in 0, 1, 2 stands beside pull-out 1, 2, 0 and mixing them up shows.
    t.layers.push_back({top - 3.5 * k, 18.125, 10.25, 20.375, kCalHkeSoilKinds.kind(1 + k % 3), 30.5 + k, 0.5 * k, 0.25 * k, 0.5, 12.5 + k,
                        k % 3, (k + 1) % 3});
  }
  t.last_bottom = top - 3.5 * layers;
  t.wall_friction = {friction, -friction, friction + 1, 1 - friction};
  t.ground_slope = 2.5;
  return t;
}

// Rows are 1 m high and join without a gap. user_table(3.5, 2) gives 3.5 to 2.5 with 45.5 and
// 30.5, then 2.5 to 1.5 with 46.5 and 29.5. With 0 rows the result equals a default list.
CalHkeList<CalHkeUserRow> user_table(double top, int rows) {
  CalHkeList<CalHkeUserRow> table;
  table.count = rows;
  for (int r = 0; r < rows; ++r) table.entries.push_back({top - r, top - r - 1, 45.5 + r, 30.5 - r});
  return table;
}

// Every value gets one of its own, so a value written or read in the wrong
// place shows.
CalHke distinct_file() {
  CalHke f;
  fill_switches_and_levels(f.values);
  fill_tie_member_and_wales(f.values);
  fill_anchor_pile(f.values);
  fill_plate_and_group(f.values);
  // In these lists the count is held apart from the entries and nothing ties the two together, so
  // change both at once.
  f.ties = {2, {3, 5}};
  f.wales = {1, {42}};
  f.anchor_sections = {3, {101, 102, 205}};
  f.anchor_added_sections = {1, {7}};
  // Two sections, because other tests count lines by label: the diameters here are occurrences 0
  // and 1 of the pipe diameter label, which makes the first coupled pile's diameter occurrence 2.
  f.pipe_piles = {{800.5, 12.5, 150000, 3750, 9.0}, {1000.5, 14.5, 300000, 6000, 9.0}};
  f.h_piles = {{300.5, 305.5, 10.5, 15.5, 20200, 1350}};
  // Three layers on the land side and one in the replacement soil. The different numbers let a
  // swap of the two tables show, and the three cover all soil kinds. Adding a layer moves the
  // later line numbers quoted in the damage table.
  f.land = soil_table(3.5, 3, 15.5);
  f.replacement = soil_table(2.5, 1, 10.5);
  f.land_angles = {user_table(3.5, 2), user_table(3.5, 1)};
  f.replacement_angles = {user_table(2.5, 0), user_table(2.5, 3)};
  // The active side has a row in the ordinary table only and the passive side in the seismic table
  // only, so swapping the cases or the sides changes the record. The single row spans the plate
  // from its top at 2.25 to its bottom at -0.75.
  f.plate_active = {{{1, {{2.25, -0.75, 3.333, 6.667}}}, user_table(2.25, 0)}};
  f.plate_passive = {{user_table(2.25, 0), {1, {{2.25, -0.75, 1.125, 2.5}}}}};
  f.moment_levels = {2, {3.5, -4.25}};
  return f;
}

// The caller must hold a ScratchFolder. EXPECT_TRUE is used because the ASSERT macros need a
// function that returns void. The record read starts from its defaults, so a value that the writer
// or the reader drops comes back as a default and fails the caller's comparison, unless the
// written one was a default too.
CalHke read_back(const CalHke& written) {
  EXPECT_TRUE(write_cal_hke("CAL_HKE.DAT", written));
  CalHke read;
  read_cal_hke("CAL_HKE.DAT", read);
  return read;
}

// The forms a record takes by the switches that choose its lines.
struct Variant {
  // Appears in the failure output through SCOPED_TRACE; nothing else uses it.
  const char* name;
  std::function<void(CalHke&)> change;
};

// The comparison covers the whole record and is exact for doubles. A value added to the base
// record must therefore have no more decimals than its written form keeps, or the round trip fails
// without a fault in the layout.
TEST(CalHke, EveryRecordReadsBackInItsPlace) {
  const Variant variants[] = {
      {"chang", [](CalHke&) {}},
      {"plate with the user's surcharge flags",
       [](CalHke& f) {
         f.values.anchorage_type = formats::kAnchorPlate;
         // The base record's four flags are all 1, so a change of order among them would go
         // unseen. Here neighbours differ, and the values cover the whole range of 0 to 2.
         f.values.surcharge_flags = {0, 1, 2, 0};
         f.values.kh_switch = 5;
         f.values.kh_value = 12.125;
       }},
      {"group with E0",
       [](CalHke& f) {
         f.values.anchorage_type = formats::kAnchorPileGroup;
         f.values.kh_switch = 6;
       }},
      {"port institute given",
       [](CalHke& f) {
         f.values.anchor_pile_method = 1;
         f.values.kh_switch = 1;
         f.values.subgrade_coefficient = 1500.5;
         // Switch 1 goes with a given coefficient, so the base record's 12.5 is cleared. The
         // record then holds either the coefficient or the value to compute it from, as in the
         // base record.
         f.values.kh_value = 0;
       }},
      {"port institute on S-type ground",
       [](CalHke& f) {
         f.values.anchor_pile_method = 2;
         f.values.kh_switch = 2;
         f.values.kh_value = 0.25;
       }},
      {"every tie and wale",
       [](CalHke& f) {
         // The count of -1 stands for all catalog rows and has no entries after it. It is the one
         // negative count that the reader accepts.
         f.ties = {kEveryCatalogRow, {}};
         f.wales = {kEveryCatalogRow, {}};
       }},
      {"driven piles",
       [](CalHke& f) {
         f.values.installation_method = kHkeDrivenPile;
         f.values.bearing.values = {{{35, 28.5}, {30, 22}}};
       }},
      {"inner excavation",
       [](CalHke& f) {
         f.values.installation_method = kHkeInnerExcavationPile;
         // The members are tip treatment, values by pile, then skin-friction option. 6 is accepted
         // as a tip treatment, whereas 7 is refused in the test of damaged bearing lines.
         f.values.bearing = {6, {{{35, 0}, {28.5, 12}}}, 1};
       }},
      {"cast in place",
       [](CalHke& f) {
         f.values.installation_method = kHkeCastInPlacePile;
         // Clears the values the base record holds for an embedded pile, so the comparison expects
         // zeros after reading.
         f.values.bearing = {};
       }},
      {"empty lists and tables",
       [](CalHke& f) {
         f.anchor_sections = {};
         f.anchor_added_sections = {};
         f.pipe_piles = {};
         f.h_piles = {};
         // A table without layers still has its last bottom, wall friction angles and slope. The
         // friction argument 0 makes the second angle -0.0, which compares equal to 0, so the sign
         // in the text does not matter.
         f.land = soil_table(3.5, 0, 0);
         f.land_angles = {};
         f.moment_levels = {};
       }},
  };
  for (const Variant& variant : variants) {
    SCOPED_TRACE(variant.name);
    ScratchFolder folder;
    CalHke written = distinct_file();
    variant.change(written);
    EXPECT_EQ(read_back(written), written);
  }
}

// The stored engine input of the sample quay, read and written again, gives
// its own bytes: every line keeps its number form and its label.
TEST(CalHke, TheSampleFileIsWrittenBackByteForByte) {
  ScratchFolder folder;
  CalHke sample;
  // The two values checked next show that the sample was really parsed, before the byte comparison
  // judges the writer.
  read_cal_hke(kSample, sample);
  EXPECT_EQ(sample.values.program_mode, 2);
  EXPECT_EQ(sample.land.layers.size(), 4u);
  ASSERT_TRUE(write_cal_hke("CAL_HKE.DAT", sample));
  EXPECT_EQ(file_bytes("CAL_HKE.DAT"), file_bytes(kSample));
}

// A line of the written file replaced, as no writer of ours would make it.
struct DamagedLine {
  // Matched against the end of the line. Some entries carry trailing spaces because the written
  // line has them, and lines without a label are found by their last value.
  std::string label;  // the line that ends with it
  int occurrence;     // among the lines with that label, from 0
  // May hold a CR LF of its own, in which case one element of the line list becomes two lines in
  // the file. The rows for a doubled count and a surplus line work this way.
  std::string replacement;
  std::string message;  // a part of the error box's text
};

TEST(CalHke, DamagedFilesEndTheRunNamingTheFileAndLine) {
  // The line numbers in the messages come from the layout of distinct_file. A change in the length
  // of one of its lists moves the lines after it: the bearing line, for example, is expected at
  // 278, behind the ties, wales, sections and pile rows. Rows without a line number in the message
  // are not affected.
  const DamagedLine cases[] = {
      // Short and unreadable lines.
      {"$丸め方法", 0, "", "(ERROR)-入力データファイル(CAL_HKE.DAT)の5行目の値()が数値ではありません."},
      {"$けん引力", 0, "abc $けん引力", "(CAL_HKE.DAT)の9行目の値(abc)が数値ではありません"},
      {"$タイ材負担幅", 0, " $タイ材負担幅", "(CAL_HKE.DAT)の46行目の値($タイ材負担幅)が数値ではありません"},
      {" 28 ", 0, " 0.75  30.5  1 ", "(CAL_HKE.DAT)の278行目の杭の支持力データが正しくありません."},
      // Non-finite and huge values.
      {"$けん引力", 0, "nan $けん引力", "(CAL_HKE.DAT)の9行目の値(nan)が数値ではありません"},
      {"$けん引力", 0, "inf $けん引力", "(CAL_HKE.DAT)の9行目の値(inf)が数値ではありません"},
      {"$タイ材取付高", 0, "1e308 $タイ材取付高", "(CAL_HKE.DAT)の44行目の値(1e308)が範囲を超えています"},
      {"$標高", 1, "-1e13 $標高", "の値(-1e13)が範囲を超えています"},
      {"$控え組杭杭フラグ    ", 0, "999999999999 $控え組杭杭フラグ", "の値(999999999999)が整数ではありません"},
      // Switches and kinds out of their domain.
      {"$控え組杭杭フラグ    ", 0, " 2 $控え組杭杭フラグ", "控え組杭の杭種(2)が範囲(0～1)を超えています"},
      {"$分担本数", 0, " 40000 $分担本数", "(CAL_HKE.DAT)の10行目の分担本数(40000)が範囲(-32768～32767)を超えています"},
      {"$タイ材負担幅ﾌﾗｸﾞ", 0, " 2 $タイ材負担幅ﾌﾗｸﾞ", "タイ材負担幅ﾌﾗｸﾞ(2)が範囲(0～1)"},
      {"$タイ材負担幅矢板枚数", 0, " 99999 $タイ材負担幅矢板枚数", "タイ材負担幅矢板枚数(99999)が範囲"},
      {"$タイ材材質", 0, " 7 $タイ材材質", "(CAL_HKE.DAT)の51行目のタイ材材質(7)が範囲(1～6)を超えています"},
      {"$タイ材材質", 0, " 0 $タイ材材質", "タイ材材質(0)が範囲(1～6)"},
      {"$タイ材の引張り荷重の取り扱い(けん引時)", 0, " 2 $タイ材の引張り荷重の取り扱い(けん引時)",
       "タイ材の引張り荷重の取り扱い(2)が範囲(0～1)"},
      {"$矢板間距離入力SW", 0, " 3 $矢板間距離入力SW", "矢板間距離入力SW(3)が範囲(0～2)"},
      {"$崩壊角立ち上げ位置SW", 0, " 0 $崩壊角立ち上げ位置SW", "崩壊角立ち上げ位置SW(0)が範囲(1～2)"},
      {"$たわみ曲線法の場合のフラグ", 0, " 2 $たわみ曲線法の場合のフラグ", "たわみ曲線法の場合のフラグ(2)"},
      {"$上載荷重考慮フラグ(受働崩壊角)", 0, "-1 $上載荷重考慮フラグ(受働崩壊角)",
       "上載荷重考慮フラグ(-1)が範囲(0～2)"},
      {"$崩壊面交点位置SW", 0, " 2 $崩壊面交点位置SW", "崩壊面交点位置SW(2)が範囲(0～1)"},
      {"$控え矢板の指定方法", 0, " 10 $控え矢板の指定方法", "控え矢板の指定方法(10)が範囲(1～9)"},
      {"$Ｕ型矢板の指定方法", 0, " 5 $Ｕ型矢板の指定方法", "Ｕ型矢板の指定方法(5)が範囲(1～4)"},
      {"$許容応力SW", 0, " 3 $許容応力SW", "許容応力SW(3)が範囲(1～2)"},
      {"$根入れ深度入力SW", 0, " 3 $根入れ深度入力SW", "根入れ深度入力SW(3)が範囲(0～2)"},
      {"$置き換え土SW", 0, " 0 $置き換え土SW", "置き換え土SW(0)が範囲(1～2)"},
      {"$控え組杭計算方法", 0, " 2 $控え組杭計算方法", "控え組杭計算方法(2)が範囲(0～1)"},
      {"$杭頭軸方向ばね係数フラグ", 0, " 3 $杭頭軸方向ばね係数フラグ", "杭頭軸方向ばね係数フラグ(3)が範囲(0～2)"},
      {"$押し込み杭の負の周面摩擦フラグ", 1, " 3 $押し込み杭の負の周面摩擦フラグ", "負の周面摩擦フラグ(3)が範囲(0～2)"},
      {"$土性", 0, " 4 $土性", "土性(4)が範囲(1～3)"},
      {"$選択タイ材数", 0, "-2 $選択タイ材数", "選択タイ材数(-2)が範囲(-1～100)"},
      // Counts beyond their tables and the reader's own checks.
      {"$選択タイ材数", 0, " 0 $選択タイ材数", "(ERROR)-タイ材が選択されていません."},
      {"$選択腹おこし材数", 0, " 0 $選択腹おこし材数", "(ERROR)-腹おこし材が選択されていません."},
      {"$選択タイ材数", 0, " 101 $選択タイ材数", "選択タイ材数(101)が正しくありません"},
      {"$任意矢板指定数", 0, " 101 $任意矢板指定数", "任意矢板指定数(101)が正しくありません"},
      {"$土層数", 0, " 18 $土層数", "主働側の土層数(18)が正しくありません"},
      {"$土層数", 1, "-1 $土層数", "置換え土の土層数(-1)が正しくありません"},
      {"$土層数", 2, " 26 $土層数", "土層数(26)が正しくありません"},
      {"$任意位置曲げモーメント算出個数", 0, " 151 $任意位置曲げモーメント算出個数",
       "任意位置曲げモーメント算出個数(151)"},
      {"$鋼管杭材質", 0, " 2 $鋼管杭材質",
       "(ERROR)-入力データファイル(CAL_HKE.DAT)の181行目の鋼管杭材質が正しくありません(0～1)."},
      {" 3 ", 0, " 5 ", "行目の該当する杭の打ち込み方法SWが検索できません."},
      // Lines out of the layout the writer gives the record read, each value
      // within its domain: a value in the place of another, the label of
      // another anchorage type, a count line doubled, a line after the last.
      {"$上載荷重[常  時]", 0, "5.25 $上載荷重[地震時]",
       "(CAL_HKE.DAT)の18行目の見出し($上載荷重[地震時])が正しくありません($上載荷重[常  時]の行です)."},
      {"$kh,ks,kc計算SW", 0, " 3 $kh計算SW",
       "(CAL_HKE.DAT)の105行目の見出し($kh計算SW)が正しくありません($kh,ks,kc計算SWの行です)."},
      {"$任意位置曲げモーメント算出個数", 0, " 2 $任意位置曲げモーメント算出個数\r\n 2 $任意位置曲げモーメント算出個数",
       "(CAL_HKE.DAT)の320行目の見出し($任意位置曲げモーメント算出個数)が正しくありません($標高の行です)."},
      {"$標高", 1, "-4.25 $標高\r\n 1.00 $標高", "(CAL_HKE.DAT)の322行目の行が余分です."},
  };
  for (const DamagedLine& c : cases) {
    SCOPED_TRACE(c.replacement);
    ScratchFolder folder;
    std::vector<std::string> lines = cal_hke_lines(distinct_file());
    int seen = 0;
    bool replaced = false;
    for (std::string& line : lines) {
      // The counter moves only on lines that match the label, since && skips it otherwise. For
      // occurrence 1 the first match compares 0 with 1 and is passed over, and the second compares
      // 1 with 1 and is replaced.
      if (line.ends_with(c.label) && seen++ == c.occurrence) {
        line = c.replacement;
        replaced = true;
      }
    }
    // Without this a label that no longer matches would leave the file undamaged, and the failure
    // would seem to be the reader's. ASSERT ends the whole test, so the remaining rows are not
    // run.
    ASSERT_TRUE(replaced);
    // Written as plain lines, since a CalHke record cannot express a missing number, a wrong label
    // or a surplus line.
    ASSERT_TRUE(platform::write_lines("CAL_HKE.DAT", lines, platform::LineEnd::CrLf));
    BoxRecorder boxes;
    CalHke read;
    EXPECT_EQ(exit_code_of([&] { read_cal_hke("CAL_HKE.DAT", read); }), 1);
    EXPECT_NE(boxes.last_text().find(c.message), std::string::npos) << boxes.last_text();
  }
}

// A value the run divides by is refused naming its line where the run uses
// it, and read as it stands where it does not.
TEST(CalHke, ValuesTheRunDividesByAreRefusedNamingTheirLine) {
  // A row states only its difference from the base record, which has towing on, the tie width
  // taken from the sheet piles, a given distance and an anchor pile. That is why a tie width of 0
  // needs the flag cleared to be refused, and is read when it is the only change.
  const struct {
    const char* what;
    std::function<void(CalHkeValues&)> change;
    const char* label;    // of the line named
    const char* refusal;  // "" when the file is read
  } cases[] = {
      {"no tie sharing the towing force", [](CalHkeValues& v) { v.towing_tie_count = 0; }, "$分担本数",
       "分担本数(0)が範囲(1～32767)を超えています."},
      {"no towing", [](CalHkeValues& v) { v.towing_flag = 0, v.towing_tie_count = 0; }, "", ""},
      {"a tie width of 0", [](CalHkeValues& v) { v.tie_spacing_flag = 0, v.tie_spacing = 0; }, "$タイ材負担幅",
       "タイ材負担幅(0)が範囲(0を超え177以下)を超えています."},
      {"a tie width of 0 not used", [](CalHkeValues& v) { v.tie_spacing = 0; }, "", ""},
      {"no sheet pile for a tie", [](CalHkeValues& v) { v.tie_spacing_piles = 0; }, "$タイ材負担幅矢板枚数",
       "タイ材負担幅矢板枚数(0)が範囲(1～32767)を超えています."},
      {"a distance rounded to 0", [](CalHkeValues& v) { v.distance_input = 0, v.distance_rounding = 0; },
       "$矢板間距離丸め単位", "丸め単位(0)が範囲(0を超え9999.9以下)を超えています."},
      {"a given distance", [](CalHkeValues& v) { v.distance_rounding = 0; }, "", ""},
      {"the tie members only",
       [](CalHkeValues& v) { v.program_mode = kTieMembersOnly, v.distance_input = 0, v.distance_rounding = 0; }, "",
       ""},
      {"a pile length rounded to 0", [](CalHkeValues& v) { v.pile_length_rounding = 0; }, "$根入れ長丸め単位",
       "丸め単位(0)が範囲(0を超え9999.9以下)を超えています."},
      {"a pile length rounded to 0 for a plate",
       [](CalHkeValues& v) { v.anchorage_type = formats::kAnchorPlate, v.pile_length_rounding = 0; }, "", ""},
      {"a wale moment divided by 0", [](CalHkeValues& v) { v.wale_moment_divisor = 0; },
       "$腹おこし材の曲げモーメント算出式分母値", "分母の値(0)が範囲(0.1以上100000未満)を超えています."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    CalHke file = distinct_file();
    c.change(file.values);
    ASSERT_TRUE(write_cal_hke("CAL_HKE.DAT", file));
    const std::vector<std::string> lines = cal_hke_lines(file);
    BoxRecorder boxes;
    CalHke read;
    // An empty refusal marks a row that must be read, for which exit code 0 is expected. The
    // checks of the message are then skipped.
    EXPECT_EQ(exit_code_of([&] { read_cal_hke("CAL_HKE.DAT", read); }), *c.refusal == 0 ? 0 : 1);
    if (*c.refusal == 0) continue;
    const auto line =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.ends_with(c.label); });
    ASSERT_NE(line, lines.end());
    // The whole text is compared, not a part of it, so the line number, the value, the range and
    // the wording must all agree.
    EXPECT_EQ(boxes.last_text(), "(ERROR)-入力データファイル(CAL_HKE.DAT)の" +
                                     std::to_string(line - lines.begin() + 1) + "行目の" + c.refusal);
  }
}

// Sizes no anchorage has, each beyond its own quantity's bound, are refused
// naming their line where the type in use reads them; at the bound they are
// read.
TEST(CalHke, SizesNoAnchorageHasAreRefusedNamingTheirLine) {
  // The rows come in pairs around a bound. Widths must be below 1000, so 1000 is refused and
  // 999.999 read; pipe diameters may equal 6718, so 6718 is read and 6718.1 refused. The same
  // value under another anchorage type is read.
  const struct {
    const char* what;
    std::function<void(CalHke&)> change;
    const char* label;    // of the line named
    int occurrence;       // among the lines with that label, from 0
    const char* refusal;  // "" when the file is read
  } cases[] = {
      {"an anchorage width of 10001 m", [](CalHke& f) { f.values.anchor_effective_width = 10001; }, "$控え工の有効幅",
       0, "有効幅(10001)が範囲(0以上1000未満)を超えています."},
      {"a ground width of 1000 m", [](CalHke& f) { f.values.ground_effective_width = 1000; }, "$地盤の有効幅", 0,
       "有効幅(1000)が範囲(0以上1000未満)を超えています."},
      {"widths of 999.999 m",
       [](CalHke& f) { f.values.ground_effective_width = f.values.anchor_effective_width = 999.999; }, "", 0, ""},
      {"an anchorage width of 10001 m for a plate",
       [](CalHke& f) { f.values.anchorage_type = formats::kAnchorPlate, f.values.anchor_effective_width = 10001; }, "",
       0, ""},
      {"an anchor pipe of 999999 mm", [](CalHke& f) { f.pipe_piles[1].diameter = 999999; }, "$鋼管杭外形", 1,
       "鋼管の外径(999999)が範囲(0を超え6718以下)を超えています."},
      {"an anchor pipe wider than the coupled piles' bound", [](CalHke& f) { f.pipe_piles[1].diameter = 6718; }, "", 0,
       ""},
      {"a group pipe of 999999 mm",
       [](CalHke& f) {
         f.values.anchorage_type = formats::kAnchorPileGroup;
         // The base record drives H piles. Without this line the pipe's diameter would be carried
         // unchecked and the row would expect a refusal that never comes.
         f.values.group_pile_kind = kGroupPipePiles;
         f.values.group_pipes[0].diameter = 999999;
       },
       "$鋼管杭外形", 2, "鋼管の外径(999999)が範囲(0を超え6718以下)を超えています."},
      {"a group pipe of 6718.1 mm",
       [](CalHke& f) {
         f.values.anchorage_type = formats::kAnchorPileGroup;
         f.values.group_pile_kind = kGroupPipePiles;
         f.values.group_pipes[0].diameter = 6718.1;
       },
       "$鋼管杭外形", 2, "鋼管の外径(6718.1)が範囲(0を超え6718以下)を超えています."},
      {"a group pipe of 6718 mm",
       [](CalHke& f) {
         f.values.anchorage_type = formats::kAnchorPileGroup;
         f.values.group_pile_kind = kGroupPipePiles;
         f.values.group_pipes[0].diameter = 6718;
       },
       "", 0, ""},
      {"a mean N of 1e6 under coupled piles",
       [](CalHke& f) {
         f.values.anchorage_type = formats::kAnchorPileGroup;
         // The replacement layer's line follows those of the land layers, which have the same
         // label. With three land layers it is occurrence 3, which the row takes from the size of
         // the land table.
         f.replacement.layers[0].mean_n = 1e6;
       },
       "$土層の平均N値", static_cast<int>(distinct_file().land.layers.size()),
       "Ｎ値(1000000)が範囲(0以上10000未満)を超えています."},
      {"a mean N of -0.1 under coupled piles",
       [](CalHke& f) {
         f.values.anchorage_type = formats::kAnchorPileGroup;
         f.land.layers[0].mean_n = -0.1;
       },
       "$土層の平均N値", 0, "Ｎ値(-0.1)が範囲(0以上10000未満)を超えています."},
      {"mean Ns of 0 and 9999.9 under coupled piles",
       [](CalHke& f) {
         f.values.anchorage_type = formats::kAnchorPileGroup;
         f.land.layers[0].mean_n = 0;
         // The range of N includes 0 and excludes 10000, so this row tests the lowest value and
         // one just under the upper bound.
         f.land.layers[1].mean_n = 9999.9;
       },
       "", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    CalHke file = distinct_file();
    c.change(file);
    ASSERT_TRUE(write_cal_hke("CAL_HKE.DAT", file));
    const std::vector<std::string> lines = cal_hke_lines(file);
    BoxRecorder boxes;
    CalHke read;
    EXPECT_EQ(exit_code_of([&] { read_cal_hke("CAL_HKE.DAT", read); }), *c.refusal == 0 ? 0 : 1);
    if (*c.refusal == 0) continue;
    int seen = 0;
    // The counter is captured by reference because find_if takes its predicate by value; the count
    // must not depend on which copy is called.
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.ends_with(c.label) && seen++ == c.occurrence;
    });
    ASSERT_NE(line, lines.end());
    EXPECT_EQ(boxes.last_text(), "(ERROR)-入力データファイル(CAL_HKE.DAT)の" +
                                     std::to_string(line - lines.begin() + 1) + "行目の" + c.refusal);
  }
}

// The file carries the values of all three anchorage types. A value outside
// its domain ends the run only when it belongs to the type in use; another
// type's value, which its page may hold while the design does not show it,
// is read as it stands.
TEST(CalHke, OnlyTheAnchorageTypeInUseHasItsValuesCheckedAgainstTheirDomains) {
  // Each row is run under all the anchorage types, not only its owner. It thus proves both that
  // the value is refused for the owner and that the other types read it.
  const struct {
    const char* what;
    AnchorageType owner;
    std::function<void(CalHke&)> change;
  } cases[] = {
      {"an anchor pile's effective width", kAnchorPile, [](CalHke& f) { f.values.anchor_effective_width = -1.0; }},
      {"an anchor pile's allowable stress", kAnchorPile, [](CalHke& f) { f.values.anchor_allowable[1] = -1.0; }},
      {"an anchor pile's allowable displacement", kAnchorPile,
       [](CalHke& f) {
         // The displacement is checked only in a run that uses it. The value 1 puts the ordinary
         // case's check in use; with 0 the same kind of value is read, as a later test shows.
         f.values.displacement_switch = 1;
         f.values.allowable_displacement[0] = -1.0;
       }},
      {"an anchor pile's embedment factor", kAnchorPile, [](CalHke& f) { f.values.embedment_factor = 2e4; }},
      {"an anchor pile's length rounding unit", kAnchorPile, [](CalHke& f) { f.values.pile_length_rounding = -0.5; }},
      {"the anchor pile's top above the tie", kAnchorPile, [](CalHke& f) { f.values.anchorage_top_offset = -1.0; }},
      {"an anchor pile's given embedment", kAnchorPile, [](CalHke& f) { f.values.embedment_depth = -2.0; }},
      {"an anchor pile's joint reduction", kAnchorPile, [](CalHke& f) { f.values.joint_reduction[0] = 2.0; }},
      {"a steel pipe pile without a bore", kAnchorPile, [](CalHke& f) { f.pipe_piles[1].thickness = 600.0; }},
      {"an H pile's negative I", kAnchorPile, [](CalHke& f) { f.h_piles[0].i = -1.0; }},
      {"the plate's top", kAnchorPlate, [](CalHke& f) { f.values.plate_top = 2e4; }},
      {"the plate's safety factor", kAnchorPlate, [](CalHke& f) { f.values.plate_safety_factor[1] = -1.0; }},
      {"the pile cap's width", kAnchorPileGroup, [](CalHke& f) { f.values.cap_width = -1.0; }},
      {"the cap's concrete", kAnchorPileGroup, [](CalHke& f) { f.values.concrete_unit_weight = -1.0; }},
      {"a group pipe pile without a bore", kAnchorPileGroup,
       [](CalHke& f) {
         f.values.group_pile_kind = kGroupPipePiles;
         // Twice the wall thickness, 2 x 250, equals the diameter of 500, so nothing is left of
         // the bore. This is the limiting case, and it is refused like a thicker wall.
         f.values.group_pipes[0] = {-20.0, 500.0, 250.0, 1.0, 1.0, 0, 10.0};
       }},
      {"a group H pile's batter", kAnchorPileGroup,
       [](CalHke& f) {
         f.values.group_pile_kind = kGroupHPiles;
         f.values.group_h_piles[1].batter = 95.0;
       }},
      {"the divisor of qu = N/X", kAnchorPileGroup, [](CalHke& f) { f.values.qu_divisor = -1.0; }},
      {"a layer's mean N", kAnchorPileGroup, [](CalHke& f) { f.land.layers[0].mean_n = 1e6; }},
  };
  for (const auto& c : cases) {
    for (const auto& [type, name] : kAnchorageTypes) {
      SCOPED_TRACE(std::string(c.what) + ", type " + std::to_string(anchorage_code(type)));
      ScratchFolder folder;
      CalHke file = distinct_file();
      file.values.anchorage_type = type;
      c.change(file);
      ASSERT_TRUE(write_cal_hke("CAL_HKE.DAT", file));
      BoxRecorder boxes;
      CalHke read;
      EXPECT_EQ(exit_code_of([&] { read_cal_hke("CAL_HKE.DAT", read); }), type == c.owner ? 1 : 0) << boxes.last_text();
      if (type != c.owner) {
        // Compares lines and not records, so a field that the file does not carry for this type
        // plays no part. What counts is that the out-of-range value is written again unchanged.
        EXPECT_EQ(cal_hke_lines(read), cal_hke_lines(file));
      }
    }
  }
}

// The coupled piles carry the sections of both kinds: a value outside its
// domain ends the run only in the kind the design drives; the other kind's,
// which its hidden grid may hold, is read as it stands.
TEST(CalHke, OnlyTheKindOfCoupledPilesDrivenHasItsSectionsCheckedAgainstTheirDomains) {
  // Beyond the domains tested here but still within the general range of numbers. The damage table
  // shows that -1e13 is refused as a number whatever its place, so a larger constant would break
  // the rows that expect the value to be read.
  constexpr double kFar = 1e12;
  const struct {
    const char* what;
    int owner;
    std::function<void(CalHke&)> change;
  } cases[] = {
      {"a pipe's I", kGroupPipePiles, [](CalHke& f) { f.values.group_pipes[0].i = kFar; }},
      {"a pipe's level", kGroupPipePiles, [](CalHke& f) { f.values.group_pipes[1].tip = -kFar; }},
      {"a pipe's diameter", kGroupPipePiles, [](CalHke& f) { f.values.group_pipes[1].diameter = kFar; }},
      {"an H pile's I", kGroupHPiles, [](CalHke& f) { f.values.group_h_piles[1].i = kFar; }},
      {"an H pile's height", kGroupHPiles, [](CalHke& f) { f.values.group_h_piles[0].h = -kFar; }},
      {"an H pile's batter", kGroupHPiles, [](CalHke& f) { f.values.group_h_piles[0].batter = kFar; }},
  };
  for (const auto& c : cases) {
    for (int kind : {kGroupPipePiles, kGroupHPiles}) {
      SCOPED_TRACE(std::string(c.what) + ", kind " + std::to_string(kind));
      ScratchFolder folder;
      CalHke file = distinct_file();
      // The base record's type is the anchor pile, for which neither kind's sections are checked;
      // the pile kind matters only under this type.
      file.values.anchorage_type = kAnchorPileGroup;
      file.values.group_pile_kind = kind;
      c.change(file);
      ASSERT_TRUE(write_cal_hke("CAL_HKE.DAT", file));
      BoxRecorder boxes;
      CalHke read;
      EXPECT_EQ(exit_code_of([&] { read_cal_hke("CAL_HKE.DAT", read); }), kind == c.owner ? 1 : 0) << boxes.last_text();
      if (kind != c.owner) {
        EXPECT_EQ(cal_hke_lines(read), cal_hke_lines(file));
      }
    }
  }
}

// A tie rod's allowable stresses serve a tie rod alone, the replacement
// zone's soil, shape and layers a design with the zone, a load case's values
// a run that computes the case, the allowable displacement a run that checks
// it, the distance a run that is given it and the bearing values the coupled
// piles: another tie kind, a design without the zone or the case, and so on,
// carries them as the pages hold them, where the design that works with them
// has a value beyond its domain refused.
TEST(CalHke, ValuesOfATieKindOrAZoneNotInUseAreReadAsTheyStand) {
  constexpr double kFar = 1e12;
  constexpr int kWithZone = 2;
  constexpr int kWithoutZone = 1;
  const struct {
    const char* what;
    std::function<void(CalHke&)> change;
    // The two settings should differ in nothing but the condition under test. If they differed in
    // more, a refusal in one and a reading in the other would not show which switch decides.
    std::function<void(CalHkeValues&)> in_use;
    std::function<void(CalHkeValues&)> not_in_use;
  } cases[] = {
      {"a tie rod's allowable stress", [](CalHke& f) { f.values.tie_rod_allowable[1][0] = kFar; },
       [](CalHkeValues& v) { v.tie_kind = kTieRodCode; }, [](CalHkeValues& v) { v.tie_kind = kTieCableCode; }},
      {"the zone's top", [](CalHke& f) { f.values.backfill_top = kFar; },
       [](CalHkeValues& v) { v.replacement_switch = kWithZone; },
       [](CalHkeValues& v) { v.replacement_switch = kWithoutZone; }},
      {"the zone's width", [](CalHke& f) { f.values.backfill_top_width = -kFar; },
       [](CalHkeValues& v) { v.replacement_switch = kWithZone; },
       [](CalHkeValues& v) { v.replacement_switch = kWithoutZone; }},
      {"a zone's layer's unit weight", [](CalHke& f) { f.replacement.layers[0].saturated_unit_weight = kFar; },
       [](CalHkeValues& v) { v.replacement_switch = kWithZone; },
       [](CalHkeValues& v) { v.replacement_switch = kWithoutZone; }},
      {"a zone's layer's friction angle", [](CalHke& f) { f.replacement.layers[0].phi = -kFar; },
       [](CalHkeValues& v) { v.replacement_switch = kWithZone; },
       [](CalHkeValues& v) { v.replacement_switch = kWithoutZone; }},
      {"the zone's slope", [](CalHke& f) { f.values.backfill_slope = kFar; },
       [](CalHkeValues& v) { v.replacement_switch = kWithZone; },
       [](CalHkeValues& v) { v.replacement_switch = kWithoutZone; }},
      {"the zone's saturated unit weight", [](CalHke& f) { f.values.replacement_saturated = kFar; },
       [](CalHkeValues& v) { v.replacement_switch = kWithZone; },
       [](CalHkeValues& v) { v.replacement_switch = kWithoutZone; }},
      {"the zone's seismic surcharge", [](CalHke& f) { f.values.replacement_surcharge[1] = -kFar; },
       [](CalHkeValues& v) { v.replacement_switch = kWithZone; },
       [](CalHkeValues& v) { v.replacement_switch = kWithoutZone; }},
      // Values of a load case the run does not compute.
      {"a tie rod's towing allowable stress", [](CalHke& f) { f.values.tie_rod_allowable[2][1] = kFar; },
       [](CalHkeValues& v) {
         // The rod kind is set on both sides, because the base record's bar would leave the stress
         // unchecked even with towing on. Only the towing flag then separates the two runs.
         v.tie_kind = kTieRodCode;
         v.towing_flag = 1;
       },
       [](CalHkeValues& v) {
         v.tie_kind = kTieRodCode;
         v.towing_flag = 0;
       }},
      {"the wale's seismic allowable stress", [](CalHke& f) { f.values.wale_allowable[1] = kFar; },
       [](CalHkeValues& v) { v.case_switch = 2; }, [](CalHkeValues& v) { v.case_switch = 1; }},
      {"the towing force", [](CalHke& f) { f.values.towing_force = kFar; }, [](CalHkeValues& v) { v.towing_flag = 1; },
       [](CalHkeValues& v) { v.towing_flag = 0; }},
      {"an anchor pile's seismic allowable stress", [](CalHke& f) { f.values.anchor_allowable[1] = kFar; },
       [](CalHkeValues& v) {
         v.anchorage_type = formats::kAnchorPile;
         v.case_switch = 2;
       },
       [](CalHkeValues& v) {
         v.anchorage_type = formats::kAnchorPile;
         v.case_switch = 1;
       }},
      // Values whose use a switch of the run turns off.
      {"an anchor pile's allowable displacement", [](CalHke& f) { f.values.allowable_displacement[0] = kFar; },
       [](CalHkeValues& v) {
         v.anchorage_type = formats::kAnchorPile;
         v.displacement_switch = 1;
       },
       [](CalHkeValues& v) {
         v.anchorage_type = formats::kAnchorPile;
         v.displacement_switch = 0;
       }},
      {"the distance to the anchorage", [](CalHke& f) { f.values.distance = kFar; },
       [](CalHkeValues& v) { v.distance_input = kGivenDistance; }, [](CalHkeValues& v) { v.distance_input = 0; }},
      {"a driven coupled pile's N value", [](CalHke& f) { f.values.bearing.values[1][0] = kFar; },
       [](CalHkeValues& v) {
         v.anchorage_type = formats::kAnchorPileGroup;
         v.installation_method = kHkeDrivenPile;
       },
       [](CalHkeValues& v) {
         // The installation method stays the same and only the anchorage type changes, so the
         // bearing line keeps its form and the difference comes from the type alone.
         v.anchorage_type = formats::kAnchorPlate;
         v.installation_method = kHkeDrivenPile;
       }},
  };
  for (const auto& c : cases) {
    for (const bool in_use : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (in_use ? ", in use" : ", not in use"));
      ScratchFolder folder;
      CalHke file = distinct_file();
      (in_use ? c.in_use : c.not_in_use)(file.values);
      c.change(file);
      ASSERT_TRUE(write_cal_hke("CAL_HKE.DAT", file));
      BoxRecorder boxes;
      CalHke read;
      EXPECT_EQ(exit_code_of([&] { read_cal_hke("CAL_HKE.DAT", read); }), in_use ? 1 : 0) << boxes.last_text();
      if (!in_use) {
        EXPECT_EQ(cal_hke_lines(read), cal_hke_lines(file));
      }
    }
  }
}

// The given losses of the tie, the wales and the anchor pile are computed
// with in river mode only: a port design's page hides them, and a loss beyond
// their domain held there is read as it stands, where a river design's is
// refused.
TEST(CalHke, OnlyARiverDesignHasItsGivenLossesCheckedAgainstTheirDomain) {
  const struct {
    const char* what;
    // Returns a reference so that one lambda serves both to store the loss before writing and to
    // look it up in the record read. The lambdas spell out the return type because they would
    // otherwise return a copy.
    std::function<double&(CalHkeValues&)> loss;
  } cases[] = {
      {"the tie's", [](CalHkeValues& v) -> double& { return v.tie_corrosion_allowance; }},
      {"the front-side wale's", [](CalHkeValues& v) -> double& { return v.wale_corrosion_allowance[0]; }},
      {"the anchorage-side wale's", [](CalHkeValues& v) -> double& { return v.wale_corrosion_allowance[1]; }},
      {"the anchor pile's", [](CalHkeValues& v) -> double& { return v.anchor_corrosion_allowance; }},
  };
  for (const auto& c : cases) {
    for (const int mode : {0, kRiverMode}) {
      SCOPED_TRACE(std::string(c.what) + ", mode " + std::to_string(mode));
      ScratchFolder folder;
      CalHke file = distinct_file();
      file.values.calculation_mode = mode;
      // Within the general range of numbers, so the refusal comes from the domain of the loss. The
      // message shows it written out as 1000000000.
      c.loss(file.values) = 1e9;
      ASSERT_TRUE(write_cal_hke("CAL_HKE.DAT", file));
      BoxRecorder boxes;
      CalHke read;
      EXPECT_EQ(exit_code_of([&] { read_cal_hke("CAL_HKE.DAT", read); }), mode == kRiverMode ? 1 : 0)
          << boxes.last_text();
      if (mode == kRiverMode) {
        EXPECT_NE(boxes.last_text().find("腐食しろ(1000000000)が範囲"), std::string::npos) << boxes.last_text();
      } else {
        EXPECT_EQ(c.loss(read.values), 1e9);
      }
    }
  }
}

// The members' rates and service lives are computed with in port mode only:
// a river design's page hides them, and a value beyond its domain held there
// is read as it stands, where a port design's is refused naming it.
TEST(CalHke, OnlyAPortDesignHasItsRatesAndServiceLivesCheckedAgainstTheirDomains) {
  const struct {
    const char* refusal;  // of a port design
    // Setting and checking are two functions here, because the service lives are int and the rates
    // double, so no single reference type fits both.
    std::function<void(CalHkeValues&)> hold;
    std::function<bool(const CalHkeValues&)> held;
  } cases[] = {
      {"タイ材耐用年数(1000)が範囲", [](CalHkeValues& v) { v.tie_life = 1000; },
       [](const CalHkeValues& v) { return v.tie_life == 1000; }},
      {"腐食速度(100)が範囲", [](CalHkeValues& v) { v.tie_corrosion_rate = 100; },
       [](const CalHkeValues& v) { return v.tie_corrosion_rate == 100; }},
      {"腹おこし耐用年数(1000)が範囲", [](CalHkeValues& v) { v.wale_life[1] = 1000; },
       [](const CalHkeValues& v) { return v.wale_life[1] == 1000; }},
      {"腐食速度(100)が範囲", [](CalHkeValues& v) { v.wale_corrosion_rate[0] = 100; },
       [](const CalHkeValues& v) { return v.wale_corrosion_rate[0] == 100; }},
      {"控え矢板耐用年数(-1)が範囲", [](CalHkeValues& v) { v.anchor_life = -1; },
       [](const CalHkeValues& v) { return v.anchor_life == -1; }},
      {"腐食速度(100)が範囲", [](CalHkeValues& v) { v.anchor_corrosion_rate = 100; },
       [](const CalHkeValues& v) { return v.anchor_corrosion_rate == 100; }},
  };
  // Runs by index since three rows share the same refusal text; the index in the trace tells them
  // apart.
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    for (const int mode : {0, kRiverMode}) {
      SCOPED_TRACE(std::to_string(k) + ", mode " + std::to_string(mode));
      ScratchFolder folder;
      CalHke file = distinct_file();
      file.values.calculation_mode = mode;
      cases[k].hold(file.values);
      ASSERT_TRUE(write_cal_hke("CAL_HKE.DAT", file));
      BoxRecorder boxes;
      CalHke read;
      // The opposite of the test of the given losses: here the port design, mode 0, must refuse
      // and the river design must read.
      EXPECT_EQ(exit_code_of([&] { read_cal_hke("CAL_HKE.DAT", read); }), mode == kRiverMode ? 0 : 1)
          << boxes.last_text();
      if (mode == kRiverMode) {
        EXPECT_TRUE(cases[k].held(read.values));
      } else {
        EXPECT_NE(boxes.last_text().find(cases[k].refusal), std::string::npos) << boxes.last_text();
      }
    }
  }
}

// The bearing line of an inner-excavation pile: its tip treatment and skin
// friction option within their values.
TEST(CalHke, DamagedBearingLinesEndTheRun) {
  // The first text replaces the bearing line and the second is part of the expected message. In
  // turn they have a tip treatment above 6, a skin-friction option above 1, and four values where
  // this method has six.
  const std::pair<std::string, std::string> cases[] = {
      {" 7  35  0  28.5  12  1 ", "行目の中堀工法のSWの種類がどれにも該当しません."},
      {" 2  35  0  28.5  12  2 ", "周面摩擦の取り扱い(2)が範囲(0～1)"},
      {" 2  35  0  28.5 ", "杭の支持力データが正しくありません"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    ScratchFolder folder;
    CalHke file = distinct_file();
    file.values.installation_method = kHkeInnerExcavationPile;
    file.values.bearing = {2, {{{35, 0}, {28.5, 12}}}, 1};
    std::vector<std::string> lines = cal_hke_lines(file);
    bool replaced = false;
    for (std::string& text : lines) {
      // The line has no label, so it is found by its full text: tip treatment, the push-in pile's
      // two values, the pull-out pile's two values, and the option. It must follow the record set
      // above and the spacing the writer uses.
      if (text == " 2  35  0  28.5  12  1 ") {
        text = line;
        replaced = true;
      }
    }
    ASSERT_TRUE(replaced);
    ASSERT_TRUE(platform::write_lines("CAL_HKE.DAT", lines, platform::LineEnd::CrLf));
    BoxRecorder boxes;
    CalHke read;
    EXPECT_EQ(exit_code_of([&] { read_cal_hke("CAL_HKE.DAT", read); }), 1);
    EXPECT_NE(boxes.last_text().find(message), std::string::npos) << boxes.last_text();
  }
}

TEST(CalHke, AFileThatEndsEarlyEndsTheRun) {
  ScratchFolder folder;
  std::vector<std::string> lines = cal_hke_lines(distinct_file());
  // Cuts after a whole line, so the twelve lines left are valid in themselves and the only fault
  // is the missing rest. The message names the last line present, not the one expected next.
  lines.resize(12);
  ASSERT_TRUE(platform::write_lines("CAL_HKE.DAT", lines, platform::LineEnd::CrLf));
  BoxRecorder boxes;
  CalHke read;
  EXPECT_EQ(exit_code_of([&] { read_cal_hke("CAL_HKE.DAT", read); }), 1);
  EXPECT_EQ(boxes.last_text(),
            "(ERROR)-入力データファイル(CAL_HKE.DAT)のデータが不足しています(12行目で終わっています).");
}

TEST(CalHke, AMissingFileEndsTheRun) {
  // The new folder is left without a CAL_HKE.DAT, so the read fails on opening and the message
  // names no line.
  ScratchFolder folder;
  BoxRecorder boxes;
  CalHke read;
  EXPECT_EQ(exit_code_of([&] { read_cal_hke("CAL_HKE.DAT", read); }), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-入力データファイル(CAL_HKE.DAT)がオープンできません.");
}

}  // namespace
}  // namespace formats
