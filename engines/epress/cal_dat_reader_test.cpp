/*
 * Tests the CAL_DAT.DAT reader by writing a file into a scratch folder, reading it back and
 * comparing the result with the fixture it came from. Broken files are made by replacing lines,
 * and their tests compare the exit code and the text of the last message box. cut_at_last_blank()
 * and check_run_settings() are also called directly with small tables of cases. A test creates its
 * ScratchFolder before it writes or reads, because the file names are relative.
 */
#include "engines/epress/cal_dat_reader.h"

#include <gtest/gtest.h>

#include "engines/epress/test_fixtures.h"
#include "platform/text.h"

namespace epress {
namespace {

using testing::BoxRecorder;
using testing::CalDatFixture;
using testing::exit_code_of;
using testing::ScratchFolder;

// Every scalar gets a value of its own, so a value read in the wrong place shows.
CalDatFixture distinct_fixture() {
  // Starts from the port fixture and overrides fields, so a field not named below, such as
  // ground_slope or wall_angle, keeps the fixture's value.
  CalDatFixture f = testing::port_fixture();
  cal_dat_settings& s = f.settings;
  s.calculation_mode = 1;
  s.rounding_switch = 1;
  s.embedment_method_code = 7;
  s.case_mode = 3;
  s.arbitrary_pressure_flag = 1;
  // Each switch within its values and unlike the switches beside it.
  s.rwl_seismic_handling = 2;
  s.lwl_seismic_handling = 1;
  s.seismic_clay_formula = 3;
  s.negative_root_method = 2;
  s.seismic_passive_angle_method = 1;
  s.seismic_clay_method = 4;
  s.seismic_clay_comparison_upper = 2;
  s.seismic_clay_comparison_lower = 0;
  s.moment_range_start = 1;
  s.moment_range_end = 2;
  s.ordinary_clay_active_method = 1;
  s.virtual_bottom_method = 0;
  s.virtual_bottom_level = {-11.25, -12.5};
  s.lwl = 0.11;
  s.rwl = 0.87;
  s.ground_top = 3.21;
  s.superstructure_top = 3.5;
  s.tie_level = 1.75;
  s.design_sea_bottom = {-9.5, -9.75};
  s.cohesion_reference_level = -8.25;
  s.last_layer_bottom = -30.5;
  s.sea_bottom_slope = 1.5;
  s.water_unit_weight = 10.05;
  s.active_surcharge = {11.11, 22.22};
  s.passive_surcharge = {3.33, 4.44};
  s.seismic_digits = 3;
  s.design_kh = 0.125;
  s.apparent_seismic_switch = 2;
  s.apparent_kh = 0.175;
  s.dynamic_water_switch = 2;
  // The two cases get different numbers of loads, 2 and 1, so tables read in the wrong order fail
  // on the count already.
  s.other_loads[0].count = 2;
  s.other_loads[0].rows[0] = {"船舶牽引力", 12.5, 2.25};
  s.other_loads[0].rows[1] = {"風 荷重", 3.0, 1.0};
  s.other_loads[1].count = 1;
  // An empty name leaves just the blank and the label on its line. The cut at that blank must give
  // back an empty string, and the force after it must still be read in its place.
  s.other_loads[1].rows[0] = {"", 7.125, -1.5};
  // Each pair holds index 0 and index 1 of one side, but the file alternates the sides: 15.5,
  // -14.5, 16.5, -13.5. Reading a pair in one go would put -14.5 where 16.5 belongs.
  s.active_wall_friction = {15.5, 16.5};
  s.passive_wall_friction = {-14.5, -13.5};
  s.active_clay_collapse_angle = {44.5, 43.5};
  s.passive_clay_collapse_angle = {42.5, 41.5};
  s.consolidation_coefficient = 0.5;
  s.apparent_kh_rounding = 1;
  s.design_kh_rounding = 0;
  // The counts differ between the two active tables, 1 and 2, and the second has two rows, so both
  // the table order and the step from row to row are tested.
  s.arbitrary_active[0].count = 1;
  s.arbitrary_active[0].entries[0] = {3.21, -30.5, 1.5, 2.5};
  s.arbitrary_active[1].count = 2;
  s.arbitrary_active[1].entries[0] = {3.21, 0.0, 4.5, 5.5};
  s.arbitrary_active[1].entries[1] = {0.0, -30.5, 6.5, 7.5};
  s.arbitrary_passive[1].count = 1;
  s.arbitrary_passive[1].entries[0] = {-9.75, -30.5, 8.125, 9.25};
  // Setting the count to 0 drops the port fixture's layers, so the three added here become rows 0
  // to 2, one of each soil kind.
  f.land.count = 0;
  testing::add_layer(f.land, testing::sand_layer(3.21, 18.5, 20.25, 32.5));
  testing::add_layer(f.land, testing::clay_layer(-2.0, 16.5, 16.75, 25.125, 1.5));
  testing::add_layer(f.land, testing::c_phi_layer(-15.0, 17.5, 18.25, 20.0, 10.25, 0.75));
  f.sea.count = 0;
  testing::add_layer(f.sea, testing::clay_layer(-9.5, 15.5, 15.75, 12.5, 2.25));
  return f;
}

// Compares a table that was read with the one that was written. The friction angle is left to the
// caller, since the expected value depends on the soil kind. A failed ASSERT_EQ leaves just this
// helper, and the calling test goes on.
void expect_same_layers(const layer_input_table& read, const layer_input_table& written) {
  ASSERT_EQ(read.count, written.count);
  for (int i = 0; i < read.count; ++i) {
    SCOPED_TRACE(i);
    const layer_input_row& r = read.rows[i];
    const layer_input_row& w = written.rows[i];
    EXPECT_DOUBLE_EQ(r.top_level, w.top_level);
    EXPECT_DOUBLE_EQ(r.wet_unit_weight, w.wet_unit_weight);
    EXPECT_DOUBLE_EQ(r.effective_unit_weight, w.effective_unit_weight);
    EXPECT_DOUBLE_EQ(r.saturated_unit_weight, w.saturated_unit_weight);
    EXPECT_EQ(r.soil_kind, w.soil_kind);
    // These three are compared with the constant 1 instead of the fixture's row, because that is
    // what the file is expected to hold for every layer.
    EXPECT_EQ(r.k_switch, 1);
    EXPECT_DOUBLE_EQ(r.n_value, 1.0);
    EXPECT_DOUBLE_EQ(r.k_value, 1.0);
    // Sand is expected to come back with zero cohesion and zero gradient, even if the fixture row
    // holds other numbers.
    EXPECT_DOUBLE_EQ(r.cohesion_c0, w.soil_kind == 0 ? 0.0 : w.cohesion_c0);
    EXPECT_DOUBLE_EQ(r.cohesion_gradient, w.soil_kind == 0 ? 0.0 : w.cohesion_gradient);
  }
}

TEST(CalDatReader, ReadsEveryValueInItsPlace) {
  ScratchFolder folder;
  const CalDatFixture f = distinct_fixture();
  testing::write_cal_dat("CAL_DAT.DAT", f);
  cal_dat_settings s;
  layer_input_table land;
  layer_input_table sea;
  // An ASSERT, since after a failed read each comparison below would fail as well and hide the
  // cause.
  ASSERT_EQ(read_cal_dat("CAL_DAT.DAT", s, land, sea), 0);

  const cal_dat_settings& w = f.settings;
  EXPECT_EQ(s.program_number, 2);
  EXPECT_EQ(s.calculation_mode, 1);
  EXPECT_EQ(s.rounding_switch, 1);
  EXPECT_EQ(s.embedment_method_code, 7);
  EXPECT_EQ(s.case_mode, 3);
  EXPECT_EQ(s.arbitrary_pressure_flag, 1);
  EXPECT_EQ(s.ground_surface_shape, 1);
  EXPECT_EQ(s.load_switch, 1);
  EXPECT_EQ(s.rwl_seismic_handling, 2);
  EXPECT_EQ(s.lwl_seismic_handling, 1);
  EXPECT_EQ(s.seismic_clay_formula, 3);
  EXPECT_EQ(s.negative_root_method, 2);
  EXPECT_EQ(s.seismic_passive_angle_method, 1);
  EXPECT_EQ(s.seismic_clay_method, 4);
  EXPECT_EQ(s.seismic_clay_comparison_upper, 2);
  EXPECT_EQ(s.seismic_clay_comparison_lower, 0);
  EXPECT_EQ(s.moment_range_start, 1);
  EXPECT_EQ(s.moment_range_end, 2);
  EXPECT_EQ(s.ordinary_clay_active_method, 1);
  EXPECT_EQ(s.virtual_bottom_method, 0);
  EXPECT_DOUBLE_EQ(s.virtual_bottom_level[0], -11.25);
  EXPECT_DOUBLE_EQ(s.virtual_bottom_level[1], -12.5);
  EXPECT_DOUBLE_EQ(s.lwl, 0.11);
  EXPECT_DOUBLE_EQ(s.rwl, 0.87);
  EXPECT_DOUBLE_EQ(s.ground_top, 3.21);
  EXPECT_DOUBLE_EQ(s.superstructure_top, 3.5);
  EXPECT_DOUBLE_EQ(s.tie_level, 1.75);
  EXPECT_DOUBLE_EQ(s.design_sea_bottom[0], -9.5);
  EXPECT_DOUBLE_EQ(s.design_sea_bottom[1], -9.75);
  EXPECT_DOUBLE_EQ(s.cohesion_reference_level, -8.25);
  EXPECT_DOUBLE_EQ(s.last_layer_bottom, -30.5);
  // distinct_fixture() does not set this one, so the expected number is a literal. The same goes
  // for the wall angle and for the ground shape length of 100 further down.
  EXPECT_DOUBLE_EQ(s.ground_slope, 0.0);
  EXPECT_DOUBLE_EQ(s.sea_bottom_slope, 1.5);
  EXPECT_DOUBLE_EQ(s.water_unit_weight, 10.05);
  EXPECT_DOUBLE_EQ(s.active_surcharge[0], 11.11);
  EXPECT_DOUBLE_EQ(s.active_surcharge[1], 22.22);
  EXPECT_DOUBLE_EQ(s.passive_surcharge[0], 3.33);
  EXPECT_DOUBLE_EQ(s.passive_surcharge[1], 4.44);
  EXPECT_EQ(s.seismic_digits, 3);
  EXPECT_DOUBLE_EQ(s.design_kh, 0.125);
  EXPECT_EQ(s.apparent_seismic_switch, 2);
  EXPECT_DOUBLE_EQ(s.apparent_kh, 0.175);
  EXPECT_EQ(s.dynamic_water_switch, 2);
  expect_same_layers(land, f.land);
  expect_same_layers(sea, f.sea);
  EXPECT_DOUBLE_EQ(land.rows[0].phi, 32.5);
  EXPECT_DOUBLE_EQ(land.rows[1].phi, 0.0);   // clay: no friction angle
  EXPECT_DOUBLE_EQ(land.rows[2].phi, 20.0);  // c-phi on the land side keeps it
  EXPECT_DOUBLE_EQ(sea.rows[0].phi, 0.0);
  EXPECT_DOUBLE_EQ(land.rows[2].cohesion_c0, 10.25);
  EXPECT_DOUBLE_EQ(land.rows[2].cohesion_gradient, 0.75);

  ASSERT_EQ(s.other_loads[0].count, 2);
  EXPECT_EQ(s.other_loads[0].rows[0].name, "船舶牽引力");
  EXPECT_DOUBLE_EQ(s.other_loads[0].rows[0].horizontal_force, 12.5);
  EXPECT_DOUBLE_EQ(s.other_loads[0].rows[0].acting_level, 2.25);
  EXPECT_EQ(s.other_loads[0].rows[1].name, "風 荷重");  // inner blank kept
  ASSERT_EQ(s.other_loads[1].count, 1);
  EXPECT_EQ(s.other_loads[1].rows[0].name, "");  // a line with the label only
  EXPECT_DOUBLE_EQ(s.other_loads[1].rows[0].horizontal_force, 7.125);
  EXPECT_DOUBLE_EQ(s.other_loads[1].rows[0].acting_level, -1.5);

  EXPECT_DOUBLE_EQ(s.active_wall_friction[0], 15.5);
  EXPECT_DOUBLE_EQ(s.passive_wall_friction[0], -14.5);
  EXPECT_DOUBLE_EQ(s.active_wall_friction[1], 16.5);
  EXPECT_DOUBLE_EQ(s.passive_wall_friction[1], -13.5);
  EXPECT_DOUBLE_EQ(s.wall_angle, 0.0);
  EXPECT_DOUBLE_EQ(s.active_clay_collapse_angle[0], 44.5);
  EXPECT_DOUBLE_EQ(s.passive_clay_collapse_angle[0], 42.5);
  EXPECT_DOUBLE_EQ(s.active_clay_collapse_angle[1], 43.5);
  EXPECT_DOUBLE_EQ(s.passive_clay_collapse_angle[1], 41.5);
  EXPECT_EQ(s.top_seismic_switch, 0);
  EXPECT_EQ(s.active_hw_switch, 1);
  EXPECT_EQ(s.passive_hw_switch, 1);
  EXPECT_DOUBLE_EQ(s.ground_shape_length, 100.0);
  EXPECT_DOUBLE_EQ(s.consolidation_coefficient, 0.5);
  EXPECT_EQ(s.apparent_kh_rounding, 1);
  EXPECT_EQ(s.design_kh_rounding, 0);

  // The count is asserted before the loop, so a wrong count can't lead to comparing rows that were
  // never filled. The ASSERT returns from the lambda alone, and the remaining tables are still
  // checked.
  const auto same_table = [](const arbitrary_pressure_input& r, const arbitrary_pressure_input& t) {
    ASSERT_EQ(r.count, t.count);
    for (int i = 0; i < r.count; ++i) {
      EXPECT_DOUBLE_EQ(r.entries[i].top_level, t.entries[i].top_level);
      EXPECT_DOUBLE_EQ(r.entries[i].bottom_level, t.entries[i].bottom_level);
      EXPECT_DOUBLE_EQ(r.entries[i].pressure_top, t.entries[i].pressure_top);
      EXPECT_DOUBLE_EQ(r.entries[i].pressure_bottom, t.entries[i].pressure_bottom);
    }
  };
  same_table(s.arbitrary_active[0], w.arbitrary_active[0]);
  same_table(s.arbitrary_active[1], w.arbitrary_active[1]);
  same_table(s.arbitrary_passive[0], w.arbitrary_passive[0]);
  same_table(s.arbitrary_passive[1], w.arbitrary_passive[1]);
}

// Pins the text of the fixture file itself. The round trip above can't show a mistake that the
// fixture writer and the reader share, so some lines are compared with literals here.
TEST(CalDatReader, FixtureFileHasTheMainProgramsLayout) {
  const std::vector<std::string> lines = testing::cal_dat_lines(testing::port_fixture());
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[0], "$プログラム名:Traskel");
  EXPECT_EQ(lines[1], "2");
  EXPECT_EQ(lines[2], "$各種SWデータテーブル");
  EXPECT_EQ(lines[3], " 0 $計算モードフラグ");
  EXPECT_EQ(lines[6], "3 $検討SW");
  // The index counts from 0, so this is the 26th line of the file, the one that s.lwl is read
  // from.
  EXPECT_EQ(lines[25], "0.00 $設計潮位 L.W.L.");
  // The last line is the count of the last arbitrary pressure table. With 0 rows nothing follows
  // it, so the reader has to finish on a count.
  EXPECT_EQ(lines.back(), " 0 $土層数");
}

TEST(CalDatReader, RiverModeFileWithSeismicCase) {
  ScratchFolder folder;
  CalDatFixture f = testing::port_fixture();
  f.settings.calculation_mode = 1;
  // The expected 9.0 below follows from this line: the fixture's wet weight is 18, and 18 - 9 = 9.
  f.land.rows[0].effective_unit_weight = f.land.rows[0].wet_unit_weight - 9.0;
  testing::write_cal_dat("cal_dat.dat", f);  // found without regard to case
  cal_dat_settings s;
  layer_input_table land;
  layer_input_table sea;
  // read_cal_dat() takes a path as it is given. Finding cal_dat.dat under its upper-case name is
  // the work of find_file_ci(), which the caller runs first.
  ASSERT_EQ(read_cal_dat(platform::find_file_ci("CAL_DAT.DAT"), s, land, sea), 0);
  EXPECT_EQ(s.calculation_mode, 1);
  EXPECT_EQ(s.case_mode, 3);
  EXPECT_DOUBLE_EQ(land.rows[0].effective_unit_weight, 9.0);
  EXPECT_EQ(land.rows[1].soil_kind, 1);
  EXPECT_DOUBLE_EQ(land.rows[1].cohesion_c0, 30.0);
}

TEST(CalDatReader, MissingFileReadsNothing) {
  ScratchFolder folder;
  cal_dat_settings s;
  // Set before the call to show that a missing file leaves the settings as they were. The call is
  // not wrapped in exit_code_of(), because this failure returns 1 and does not end the run.
  s.case_mode = 3;
  layer_input_table land;
  layer_input_table sea;
  EXPECT_EQ(read_cal_dat("CAL_DAT.DAT", s, land, sea), 1);
  EXPECT_EQ(s.case_mode, 3);
  EXPECT_EQ(land.count, 0);
}

TEST(CalDatReader, AFileThatEndsEarlyOrHoldsANonNumberEndsTheRun) {
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  };
  const Case cases[] = {
      {{"$プログラム名:Traskel", "2", "$各種SWデータテーブル", " 1 $計算モードフラグ"},
       "(ERROR)-入力データファイル(CAL_DAT.DAT)のデータが不足しています(4行目で終わっています)."},
      {{"$プログラム名:Traskel", "2", "$各種SWデータテーブル", "abc $計算モードフラグ"},
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の4行目の値(abc)が数値ではありません."},
      {{"$プログラム名:Traskel", "2", "", "1 $x"},
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の3行目の値()が数値ではありません."},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    testing::write_lines_crlf("CAL_DAT.DAT", c.lines);
    BoxRecorder boxes;
    cal_dat_settings s;
    layer_input_table land;
    layer_input_table sea;
    // The inner check runs only if the reader returns, which it must not do here. The outer one
    // expects the exit code 1 of a run that was ended.
    EXPECT_EQ(exit_code_of([&] { EXPECT_EQ(read_cal_dat("CAL_DAT.DAT", s, land, sea), 0); }), 1);
    EXPECT_EQ(boxes.last_text(), c.message);
  }
}

TEST(CutAtLastBlank, KeepsTheTextBeforeTheLastBlank) {
  struct Case {
    std::string line, expected;
  };
  // The cases are a plain name, a name with a blank inside, a line with nothing before its label,
  // and a line without any blank, which has to stay whole.
  for (const Case& c : {Case{"牽引力 $名称", "牽引力"}, Case{"風 荷重 $名称", "風 荷重"},
                        Case{" $名称", ""}, Case{"名称", "名称"}}) {
    std::string line = c.line;
    cut_at_last_blank(line);
    EXPECT_EQ(line, c.expected);
  }
}

TEST(CalDatReader, LongNameIsCutAtACharacterBoundary) {
  ScratchFolder folder;
  CalDatFixture f = testing::port_fixture();
  f.settings.other_loads[0].count = 1;
  // 17 double-byte characters: 34 bytes, cut to 16 characters (32 bytes).
  f.settings.other_loads[0].rows[0] = {"あいうえおかきくけこさしすせそたち", 1.0, 1.0};
  testing::write_cal_dat("CAL_DAT.DAT", f);
  cal_dat_settings s;
  layer_input_table land;
  layer_input_table sea;
  ASSERT_EQ(read_cal_dat("CAL_DAT.DAT", s, land, sea), 0);
  EXPECT_EQ(s.other_loads[0].rows[0].name, "あいうえおかきくけこさしすせそた");
  // The force stands on the line after the name. Reading it correctly shows that the cut shortens
  // just the stored name and that the whole line was consumed.
  EXPECT_DOUBLE_EQ(s.other_loads[0].rows[0].horizontal_force, 1.0);
}

// A count is replaced in the written file, as no writer of ours would make it.
void expect_count_refused(const std::string& label_of_count, int occurrence, const char* count,
                          const std::string& message) {
  // Finds the line that ends in the given label, counting matches from 0, and puts the bad count
  // in front of the label. The rows behind it stay as they were, since the reader has to stop at
  // the count. If the label or the occurrence does not exist, the file stays valid and the exit
  // code check fails.
  ScratchFolder folder;
  std::vector<std::string> lines = testing::cal_dat_lines(testing::port_fixture());
  int seen = 0;
  for (std::string& line : lines) {
    // The length test comes first so that the subtraction can't wrap below zero. seen++ stands
    // last because && then raises it on matching lines alone: for occurrence 1 the first match
    // compares 0 with 1, and the second compares 1 with 1 and is replaced.
    if (line.size() > label_of_count.size() &&
        line.compare(line.size() - label_of_count.size(), label_of_count.size(), label_of_count) == 0 &&
        seen++ == occurrence) {
      line = std::string(count) + " " + label_of_count;
    }
  }
  testing::write_lines_crlf("CAL_DAT.DAT", lines);
  BoxRecorder boxes;
  cal_dat_settings s;
  layer_input_table land;
  layer_input_table sea;
  EXPECT_EQ(exit_code_of([&] { EXPECT_EQ(read_cal_dat("CAL_DAT.DAT", s, land, sea), 0); }), 1);
  EXPECT_EQ(boxes.last_text(), message);
}

TEST(CalDatReader, CountBeyondItsTableEndsTheRun) {
  // Six counts share this label: land is 0, sea is 1, and the four arbitrary pressure tables are 2
  // to 5. The values lie just outside the limits, 26 and 6 above them and -1 below.
  expect_count_refused("$土層数", 0, "26", "(ERROR)-主働側の土層数が正しくありません(0～25).");
  expect_count_refused("$土層数", 1, "-1", "(ERROR)-受働側の土層数が正しくありません(0～25).");
  expect_count_refused("$外力数", 0, "6", "(ERROR)-その他外力数[常時]が正しくありません(0～5).");
  expect_count_refused("$外力数", 1, "6", "(ERROR)-その他外力数[地震時]が正しくありません(0～5).");
  expect_count_refused("$土層数", 5, "26",
                       "(ERROR)-任意土圧データ数[受働側･地震時]が正しくありません(0～25).");
}

TEST(CheckRunSettings, RefusesCaseModesAndDigitsTheEngineCannotServe) {
  struct Case {
    int case_mode, digits;
    int exit_code;
    std::string message;
  };
  // Mode 2 is within the reader's range of 1 to 3 and is refused only by this check. Mode 0 would
  // not get past the reader, but the check has to hold on its own.
  const Case cases[] = {
      {1, 2, 0, ""},
      {3, 3, 0, ""},
      {1, 0, 0, ""},  // the digits matter only with the seismic case
      {2, 2, 1, "(ERROR)-検討SWの値(2)には対応していません."},
      {0, 2, 1, "(ERROR)-検討SWの値(0)には対応していません."},
      {3, 0, 1, "(ERROR)-震度の桁数(0)が正しくありません."},
  };
  for (const Case& c : cases) {
    // Joins both inputs into one number for the failure message: mode 3 with 0 digits shows as 30,
    // mode 2 with 2 digits as 22.
    SCOPED_TRACE(c.case_mode * 10 + c.digits);
    BoxRecorder boxes;
    cal_dat_settings s;
    s.case_mode = c.case_mode;
    s.seismic_digits = c.digits;
    EXPECT_EQ(exit_code_of([&] { check_run_settings(s); }), c.exit_code);
    // For the accepted cases the expected text is empty, so this also checks that no message was
    // shown.
    EXPECT_EQ(boxes.last_text(), c.message);
  }
}

}  // namespace
}  // namespace epress
