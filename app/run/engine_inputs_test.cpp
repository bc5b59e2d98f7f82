// The engine input writers: each branch of the three files, the growth of the
// files with their tables, the check that refuses what cannot be written, the
// all-or-none write, and the files read back by the engines' readers.

#include "app/run/engine_inputs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "app/run/test_projects.h"
#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
#include "project/project_file.h"
#include "project/section_catalogs.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;
using run::testing::minimal_project;
using run::testing::sample_project;
using run::testing::sample_selections;
using Lines = std::vector<std::string>;
using Codes = std::vector<std::int16_t>;

namespace {

// True when `expected` stands in `lines` as consecutive lines.
bool has_run(const Lines& lines, const Lines& expected) {
  // An empty expected list is found in any file that has lines, because std::search then returns
  // the beginning. The lines must follow one another without a gap, so a value line that was
  // added, lost or moved between two expected ones makes the search fail, which a line-by-line
  // lookup would not notice.
  return std::search(lines.begin(), lines.end(), expected.begin(), expected.end()) != lines.end();
}

// The lines that end with `label`, in file order.
Lines with_label(const Lines& lines, std::string_view label) {
  Lines found;
  for (const auto& line : lines) {
    // The size test must come first: for a line shorter than the label the subtraction would wrap
    // round to a huge unsigned position. Since the labels passed here start with their dollar
    // sign, a match covers the whole label and not just the tail of a longer one.
    if (line.size() >= label.size() && line.compare(line.size() - label.size(), label.size(), label) == 0) {
      found.push_back(line);
    }
  }
  return found;
}

// Gives the first line with the label, or the text "(none)" when there is none, so a comparison
// fails with a readable value instead of calling front() on an empty list. Where a label occurs
// several times in a file, later lines are not looked at; use with_label for those.
std::string with(const Lines& lines, std::string_view label) {
  const Lines found = with_label(lines, label);
  return found.empty() ? std::string("(none)") : found.front();
}

// Uses the sample's tie and wale selections, so the result holds two tie numbers and one wale
// number even for the minimal project. Tests that need an exact length without them pass empty
// tables to the three-argument form below.
Lines hke(const app::ProjectData& p) {
  const auto s = sample_selections();
  return run::cal_hke_lines(p, s.ties, s.wales);
}

Lines hke(const app::ProjectData& p, const app::TaiZaiTable& ties, const app::HroksTable& wales) {
  return run::cal_hke_lines(p, ties, wales);
}

// Holds no state and sets nothing up: the tests under it build their own project and look at lines
// in memory, so none of them touches the disk.
class Writers : public ::testing::Test {};

// ---------------------------------------------------------------- headers

TEST_F(Writers, EveryFileOpensWithTheCommonHeader) {
  auto p = minimal_project();
  p.cal_mode = 1;
  p.basic_conditions.rounding_rule = 1;
  const Lines tail = {"2", "$各種SWデータテーブル", " 1 $計算モードフラグ", " 1 $丸め方法"};
  for (const Lines& lines : {run::cal_dat_lines(p), run::cal_nir_lines(p), hke(p)}) {
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 5), tail);
  }
  EXPECT_EQ(run::cal_dat_lines(p)[0], "$プログラム名:Traskel");
  EXPECT_EQ(hke(p)[0], "$プログラム名:Traskel");
  // The embedment file's first line ends with two literal characters, a backslash and the letter
  // n, not with a line break. The explicit std::string is needed because a string literal plus a
  // char would be pointer arithmetic.
  EXPECT_EQ(run::cal_nir_lines(p)[0], std::string("$プログラム名:Traskel") + '\\' + 'n');
}

// ---------------------------------------------------------------- CAL_DAT.DAT

TEST_F(Writers, EarthPressureMethodAndCaseCodes) {
  // The project's codes 0 and 2 share the number 6 in the earth-pressure file and differ in the
  // label alone, while 1 becomes 7. The line is looked up by index 5, directly after the five
  // header lines, because the label itself changes with the method.
  struct Case {
    std::int16_t method;
    const char* line;
  };
  for (const Case c : {Case{0, " 6 $根入れ部の計算方法"}, Case{1, " 7 $根入れ部の計算方法"},
                       Case{2, " 6 $根入れ部の計算方法(フリーアースサポート法[ロウの方法])"}}) {
    auto p = minimal_project();
    p.basic_conditions.embedment_method = c.method;
    EXPECT_EQ(run::cal_dat_lines(p)[5], c.line);
  }
  // Any value other than 0 switches the seismic case on, which is why 5 is tried next to 1. The
  // number written depends on the file: 3 in the earth-pressure input, 2 in the other two, and 1
  // in all three when the case is off.
  for (const std::int16_t seismic : Codes{0, 1, 5}) {
    auto p = minimal_project();
    p.basic_conditions.case_seismic = seismic;
    EXPECT_EQ(run::cal_dat_lines(p)[6], seismic != 0 ? "3 $検討SW" : "1 $検討SW");
    EXPECT_EQ(run::cal_nir_lines(p)[6], seismic != 0 ? "2 $検討SW" : "1 $検討SW");
    EXPECT_EQ(with(hke(p), "$検討SW"), seismic != 0 ? "2 $検討SW" : "1 $検討SW");
  }
}

TEST_F(Writers, ResidualWaterLevelByRule) {
  // Rule 0 takes the low level plus two thirds of the tidal range: for 2.0 and 0.1 that is 0.1 +
  // 1.9 × 2/3 = 1.3667, written 1.37. Rule 1 gives the high level and rule 2 the entered value.
  // The entered 9.0 in the rows for rules 0 and 1 is there to show up if the wrong source is
  // taken.
  struct Case {
    std::int16_t rule;
    double high, low, given;
    std::int16_t rounding;
    const char* text;
  };
  const Case cases[] = {
      {0, 3.0, 0.0, 9.0, 0, "2.00 $残留水位"},  {1, 3.0, 0.0, 9.0, 0, "3.00 $残留水位"},
      {2, 3.0, 0.0, 1.234, 0, "1.23 $残留水位"}, {0, 2.0, 0.0, 0.0, 0, "1.33 $残留水位"},
      {0, 2.0, 0.0, 0.0, 1, "1.33 $残留水位"},   {0, 2.0, 0.1, 0.0, 0, "1.37 $残留水位"},
  };
  for (const auto& c : cases) {
    auto p = minimal_project();
    p.basic_conditions.residual_water_method = c.rule;
    p.basic_conditions.design_water_level = {c.high, c.low, c.given};
    p.basic_conditions.rounding_rule = c.rounding;
    // Both files must carry the same level, since the two engines work on one design; that is why
    // each row is checked against the earth-pressure and the anchorage lines.
    EXPECT_EQ(with(run::cal_dat_lines(p), "$残留水位"), c.text) << c.rule;
    EXPECT_EQ(with(hke(p), "$残留水位"), c.text) << c.rule;
  }
}

TEST_F(Writers, DesignSeismicCoefficientFromFactorsOrAsEntered) {
  // With method 1 the coefficient is the product of the three factors, here 0.15 × 1.0 × 1.1 =
  // 0.165. With kh_rounding 1 it goes to the nearest step of 0.05 at two digits (0.165 to 0.15,
  // 0.13 to 0.15, 0.12 to 0.10) or 0.005 at three (0.123 to 0.125). With kh_rounding 0 the tie
  // 0.165 is settled by the project's rounding rule: 0.16 under rule 0, 0.17 under rule 1.
  struct Case {
    std::int16_t method, digits, kh_rounding, rounding_rule;
    double factors[3];
    double entered;
    const char* text;
  };
  const Case cases[] = {
      {1, 2, 1, 0, {0.15, 1.0, 1.1}, 0.0, "0.15 $設計震度"},
      {1, 2, 0, 0, {0.15, 1.0, 1.1}, 0.0, "0.16 $設計震度"},
      {1, 2, 0, 1, {0.15, 1.0, 1.1}, 0.0, "0.17 $設計震度"},
      {1, 2, 1, 0, {0.13, 1.0, 1.0}, 0.0, "0.15 $設計震度"},
      {1, 2, 1, 0, {0.12, 1.0, 1.0}, 0.0, "0.10 $設計震度"},
      {1, 3, 1, 0, {0.123, 1.0, 1.0}, 0.0, "0.125 $設計震度"},
      {0, 2, 0, 0, {0.15, 1.0, 1.1}, 0.125, "0.13 $設計震度"},
      {0, 3, 1, 0, {0.15, 1.0, 1.1}, 0.2, "0.200 $設計震度"},
  };
  for (const auto& c : cases) {
    auto p = minimal_project();
    auto& s = p.seismic_conditions;
    s.seismic_kh_method = c.method;
    s.kh_digits = c.digits;
    s.kh_rounding = c.kh_rounding;
    s.regional_kh_factors = {c.factors[0], c.factors[1], c.factors[2]};
    // Method 0 writes this entered value and ignores the factors; method 1 does the reverse. The
    // rows for method 0 keep factors whose product is 0.165, so a mix-up of the two sources would
    // change the expected text.
    s.design_kh = c.entered;
    s.apparent_kh = 0.2;
    p.basic_conditions.rounding_rule = c.rounding_rule;
    // The apparent coefficient has no choice of source, but it follows the same digit count as the
    // design coefficient, so 0.2 is written as 0.20 or 0.200.
    const std::string apparent = c.digits == 3 ? "0.200 $みかけの震度" : "0.20 $みかけの震度";
    for (const Lines& lines : {run::cal_dat_lines(p), hke(p)}) {
      EXPECT_EQ(with(lines, "$設計震度"), c.text) << c.text;
      EXPECT_EQ(with(lines, "$みかけの震度"), apparent);
    }
  }
}

TEST_F(Writers, EffectiveUnitWeightByMode) {
  // The same pair of weights, 18 and 20, gives an effective weight of 10 in port mode and 9 in the
  // other mode, so the mode has to reach the soil rows of both writers.
  for (const std::int16_t mode : Codes{0, 1}) {
    auto p = minimal_project();
    p.cal_mode = mode;
    p.soil_layers.active_layers[0] = {1.0, {18.0, 20.0}, 0, {30.0}};
    p.soil_layers.passive_layers[0] = {-5.0, {18.0, 20.0}, 0, {30.0}};
    p.soil_layers.replacement_layers[0] = {1.0, {18.0, 20.0}, 0, {30.0}};
    const std::string expected = mode == formats::kPortMode ? "10.000 $土の単重[有効]" : "9.000 $土の単重[有効]";
    // Two lines are expected in each file, but from different tables: the earth-pressure input
    // carries the land and sea sides, the anchorage input the land side and the replacement soil.
    EXPECT_EQ(with_label(run::cal_dat_lines(p), "$土の単重[有効]"), Lines(2, expected));
    EXPECT_EQ(with_label(hke(p), "$土の単重[有効]"), Lines(2, expected));
  }
}

TEST_F(Writers, SoilRowsWithoutBothUnitWeightsAreLeftOutWhereverTheyStand) {
  auto p = minimal_project();
  auto& layers = p.soil_layers.active_layers;
  // Rows 0 and 2 each lack one of the two weights and drop out, so rows 1 and 3 are left and the
  // count written is 2. The gaps stand before and between the good rows on purpose: a writer that
  // stopped at the first unusable row would lose the layers below it.
  layers[0] = {4.0, {0.0, 20.0}, 0, {30.0}};  // wet weight missing: not a layer
  layers[1] = {1.0, {18.0, 20.0}, 0, {30.0}};
  layers[2] = {-1.0, {18.0, 0.0}, 0, {30.0}};
  layers[3] = {-3.0, {17.0, 19.0}, 1, {0.0, 20.0, 1.0}};
  layers[15] = {-9.0, {17.0, 19.0}, 1, {0.0, 20.0, 1.0}};  // the sixteenth row is never written
  const Lines dat = run::cal_dat_lines(p);
  EXPECT_TRUE(has_run(dat, {"$土質常数データテーブル[主働側]", " 2 $土層数", "1.00 $土層上限の標高"}));
  // The minimal project has no sea-side layers, so the two lines are the land side's rows 1 and 3.
  // Row 15 has both weights, which means its position alone keeps it out.
  EXPECT_EQ(with_label(dat, "$土層上限の標高").size(), 2u + 4u * 0);
  // The ground surface is row 0's top level even when row 0 is not a layer.
  EXPECT_EQ(with(dat, "$地表面天端高"), "4.00 $地表面天端高");
  EXPECT_EQ(with(run::cal_nir_lines(p), "$地表面天端高"), "4.00 $地表面天端高");
  const Lines anchorage = hke(p);
  EXPECT_TRUE(has_run(anchorage, {"$土質常数データテーブル[主働側]", " 2 $土層数", "1.00 $土層上限の標高"}));
  // The soil kind is written as the project's code plus one, here 1 as 2. The strengths stand in
  // the order friction angle, reference cohesion, cohesion gradient, so this clay's {0.0, 20.0,
  // 1.0} fills the three lines after the kind.
  EXPECT_TRUE(has_run(anchorage, {" 2 $土性", "0.0 $内部摩擦角", "20.000 $基準粘着力", "1.000 $粘着勾配"}));
}

TEST_F(Writers, StrengthsBySideAndSoilKind) {
  auto p = minimal_project();
  // Identical strengths are given to both sides so that the side is the sole difference. A layer
  // of kind 2 keeps its friction angle of 28 on the land side but gets 0.0 on the sea side, with
  // the cohesion kept on both. The sand below keeps 33.0 and loses the cohesion values its row
  // still holds.
  p.soil_layers.active_layers[0] = {1.0, {18.0, 20.0}, 2, {28.0, 12.0, 0.5}};
  p.soil_layers.passive_layers[0] = {-5.0, {18.0, 20.0}, 2, {28.0, 12.0, 0.5}};
  p.soil_layers.passive_layers[1] = {-9.0, {18.0, 20.0}, 0, {33.0, 12.0, 0.5}};
  const Lines dat = run::cal_dat_lines(p);
  EXPECT_EQ(with_label(dat, "$内部摩擦角"), (Lines{"28.0 $内部摩擦角", "0.0 $内部摩擦角", "33.0 $内部摩擦角"}));
  EXPECT_EQ(with_label(dat, "$基準粘着力"), (Lines{"12.000 $基準粘着力", "12.000 $基準粘着力", "0.000 $基準粘着力"}));
  EXPECT_EQ(with_label(dat, "$粘着勾配"), (Lines{"0.500 $粘着勾配", "0.500 $粘着勾配", "0.000 $粘着勾配"}));
}

TEST_F(Writers, OnlyActingForcesAreWrittenWithTrimmedNames) {
  auto p = minimal_project();
  // A force counts when its horizontal value is above zero: the -3.0 in row 1 is left out although
  // it has a name, while row 0 is written although its name is empty. The position plays no part
  // in the choice, so -1.0 is written as it stands. Trimming removes the outer blanks and keeps
  // the one inside the name.
  p.other_forces.normal_forces[0] = {"", 0, 1.0, 2.0};
  p.other_forces.normal_forces[1] = {"ignored", 0, -3.0, 2.0};
  p.other_forces.normal_forces[2] = {" 牽引 力 ", 0, 0.5, -1.0};
  p.other_forces.normal_forces[3] = {"spare", 0, 9.0, 9.0};  // the spare top row is not a force
  const Lines dat = run::cal_dat_lines(p);
  EXPECT_TRUE(has_run(dat, {"$その他外力データテーブル[常  時]", " 2 $外力数", " $名称", "1.000 $水平外力",
                            "2.000 $作用位置", "牽引 力 $名称", "0.500 $水平外力", "-1.000 $作用位置",
                            "$その他外力データテーブル[地震時]", " 0 $外力数"}));
}

TEST_F(Writers, BothSidesPressureTablesAreWrittenWhateverTheFlag) {
  auto p = minimal_project();
  p.basic_conditions.arbitrary_pressure_flag = 0;
  // The tables are written in the order [0][0], [0][1], [1][0], [1][1], so the filled one must
  // appear as the third count, after two zeros. Within a row come the top level, the bottom level,
  // the pressure at the top and the pressure at the bottom, four lines in all.
  auto& t = p.arbitrary_pressure.arbitrary_tables[1][0];
  t.row_count = 2;
  t.levels[0] = {-5.0, -6.0};
  t.pressures[0] = {1.0, 2.0};
  t.levels[1] = {-6.0, -7.0};
  t.pressures[1] = {2.0, 3.0};
  const Lines dat = run::cal_dat_lines(p);
  EXPECT_TRUE(has_run(dat, {" 0 $設計震度丸め方法", " 0 $土層数", " 0 $土層数", " 2 $土層数", "-5.00 $土層上限の標高",
                            "-6.00 $土層下限の標高", "1.000 $土層上限の土圧強度", "2.000 $土層上限の土圧強度",
                            "-6.00 $土層上限の標高", "-7.00 $土層下限の標高", "2.000 $土層上限の土圧強度",
                            "3.000 $土層上限の土圧強度", " 0 $土層数"}));
  // The fourth table's count closes the file. With no rows it is a zero count and not an omitted
  // line, because the reader goes by position.
  EXPECT_EQ(dat.back(), " 0 $土層数");
}

// ---------------------------------------------------------------- CAL_NIR.DAT

TEST_F(Writers, EmbedmentMethodAndRoweSwitch) {
  // Method 2 has no number of its own in the embedment file: it is written as method 1 with the
  // Rowe switch turned on. Project codes 0 and 1 become 1 and 2 with the switch off.
  struct Case {
    std::int16_t method;
    Lines lines;
  };
  const Case cases[] = {
      {0, {" 1 $矢板計算SW", " 0 $ロウの方法で照査しない"}},
      {1, {" 2 $矢板計算SW", " 0 $ロウの方法で照査しない"}},
      {2, {" 1 $矢板計算SW", " 1 $ロウの方法で照査する"}},
  };
  for (const auto& c : cases) {
    auto p = minimal_project();
    p.basic_conditions.embedment_method = c.method;
    const Lines nir = run::cal_nir_lines(p);
    EXPECT_EQ(Lines(nir.begin() + 8, nir.begin() + 10), c.lines);
    // The anchorage file repeats the front wall's method but the test expects the same number for
    // codes 0 and 2 there, so this line does not tell the two apart.
    EXPECT_EQ(with(hke(p), "$矢板計算SW"), c.method == 1 ? " 2 $矢板計算SW" : " 1 $矢板計算SW");
  }
}

TEST_F(Writers, ChosenSectionListsFollowTheDesignation) {
  auto p = sample_project();
  auto& f = p.front_sheet_pile;
  // The PC list is filled with four numbers that differ from the steel list's 12 and 15, so the
  // output shows which list was read. Designation 6 takes the PC lists and is written as 7; the
  // others tried below take the steel lists although the PC list still holds its four entries.
  f.front_pc_selection.count = 4;
  f.front_pc_selection.entries = {3, 4, 8, 9};
  // An empty added list still writes its count line, so the pipe count follows directly after the
  // zero.
  f.front_added_pc_selection.count = 0;
  f.front_pile_designation = 6;
  EXPECT_TRUE(has_run(run::cal_nir_lines(p), {" 7 $矢板の指定方法"}));
  EXPECT_TRUE(has_run(run::cal_nir_lines(p),
                      {" 0 $仮想海底面計算方法", " 4 $任意矢板指定数", " 3 $任意矢板指定番号", " 4 $任意矢板指定番号",
                       " 8 $任意矢板指定番号", " 9 $任意矢板指定番号", " 0 $任意追加矢板指定数", " 2 $鋼管矢板数"}));
  for (const std::int16_t designation : Codes{0, 2, 3, 4, 5}) {
    f.front_pile_designation = designation;
    EXPECT_TRUE(has_run(run::cal_nir_lines(p), {" 2 $任意矢板指定数", " 12 $任意矢板指定番号", " 15 $任意矢板指定番号",
                                                " 1 $任意追加矢板指定数", " 1 $任意追加矢板指定番号"}));
  }
}

TEST_F(Writers, SteelPipeSheetPilesNeedDiameterAndThickness) {
  auto p = minimal_project();
  auto& rows = p.front_sheet_pile.pipe_sheet_piles;
  // A front-wall pipe needs both dimensions, so row 0 with no thickness is skipped although its
  // other values are set. Rows 4 and 5 are written next to each other without a trace of the empty
  // rows before them.
  rows[0] = {800.0, 0.0, 0, 0.0, 1.0, 1.0, 1.0};
  // The third field is the joint code. With 0 the spacing that follows it is written, 15.25 as
  // 15.3; with another code, as the 4 in the next row, the code itself takes the place of the
  // spacing as an integer. Either way the row stays six lines long.
  rows[4] = {1200.0, 16.0, 0, 15.25, 700000.0, 11000.0, 580.0};
  rows[5] = {500.0, 9.0, 4, 7.0, 45000.0, 1800.0, 140.0};
  rows[6] = {600.0, 9.0, 0, 7.0, 45000.0, 1800.0, 140.0};  // the spare top row
  EXPECT_TRUE(has_run(run::cal_nir_lines(p),
                      {" 2 $鋼管矢板数", "1200.0 $鋼管矢板外形", "16.0 $鋼管矢板厚さ", "15.3 $継手有効間隔",
                       "700000 $鋼管矢板 I", "11000 $鋼管矢板 Z", "580.0 $鋼管矢板 A", "500.0 $鋼管矢板外形",
                       "9.0 $鋼管矢板厚さ", " 4 $継手有効間隔", "45000 $鋼管矢板 I", "1800 $鋼管矢板 Z",
                       "140.0 $鋼管矢板 A", "0.0 $円弧データ作成用ｋｈ"}));
}

TEST_F(Writers, WithoutMomentLevelsTheEmbedmentFileEndsWithTheCount) {
  // The minimal project asks for no moment levels, so the count must be the very last line: the
  // readers refuse any line after the last value.
  const Lines nir = run::cal_nir_lines(minimal_project());
  EXPECT_EQ(nir.back(), " 0 $任意位置曲げモーメント算出個数");
  const Lines anchorage = hke(minimal_project());
  EXPECT_EQ(anchorage.back(), " 0 $任意位置曲げモーメント算出個数");
}

// ---------------------------------------------------------------- CAL_HKE.DAT: conditions

TEST_F(Writers, TowingFlagIsAnIntegerAndTheCaseSwitchAConstantText) {
  // The leading blank is part of what is compared: the towing flag is written as an integer field,
  // with a blank in front, and the seismic case switch as fixed text without one. The design
  // standard is written as the project's code plus one.
  auto p = sample_project();
  p.basic_conditions.case_towing = 0;
  p.basic_conditions.case_seismic = 0;
  const Lines lines = hke(p);
  EXPECT_TRUE(has_run(lines, {" 1 $設計基準", "1 $検討SW", " 0 $けん引時フラグ"}));
  p.basic_conditions.design_standard = 1;
  EXPECT_EQ(with(hke(p), "$設計基準"), " 2 $設計基準");
  EXPECT_EQ(with(run::cal_nir_lines(p), "$設計基準"), " 2 $設計基準");
}

TEST_F(Writers, TieAndWaleSelections) {
  auto p = sample_project();
  auto s = sample_selections();
  // Row 0 of a selection stands for the whole catalog, and the rows that carry catalog numbers
  // come after it. When it is set, the count is written as -1 and no numbers follow, even though
  // single rows are still flagged, so the next line is already the wale flag.
  s.ties.kinds[0].selected[0] = 1;  // select all wins over single rows
  EXPECT_TRUE(has_run(hke(p, s.ties, s.wales), {" 0 $矢板間距離(m)", "-1 $選択タイ材数(全選択)", " 1 $腹おこし材の有無(前面矢板)"}));

  // Kind and material are both written as their code plus one, 1 as 2 and 3 as 4. The flag set
  // above belongs to kinds[0], so the bars must still come out as a list of one number.
  p.tie_and_wale.tie_kind = 1;  // the tie bars have their own selection
  p.tie_and_wale.tie_material = 3;
  const Lines bars = hke(p, s.ties, s.wales);
  EXPECT_TRUE(has_run(bars, {" 2 $タイ材種類", " 4 $タイ材材質"}));
  EXPECT_TRUE(has_run(bars, {" 0 $矢板間距離(m)", " 1 $選択タイ材数", " 2 $タイ材指定番号", " 1 $腹おこし材の有無(前面矢板)"}));

  // With no row flagged the count is 0 and the list is empty, which must not be confused with the
  // -1 for a full selection. The wale table gets its row 0 flagged in the same step to show that
  // it follows the same convention.
  s.ties.kinds[1].selected = {};
  s.wales.rows[0].selected = 1;
  const Lines none = hke(p, s.ties, s.wales);
  EXPECT_TRUE(has_run(none, {" 0 $矢板間距離(m)", " 0 $選択タイ材数", " 1 $腹おこし材の有無(前面矢板)"}));
  EXPECT_TRUE(has_run(none, {"-1 $選択腹おこし材数(全選択)", " 1 $控え矢板計算SW"}));

  // A flag beyond the kind's row count is not a row of its catalog.
  s.ties.kinds[1].selected[9] = 1;
  EXPECT_TRUE(has_run(hke(p, s.ties, s.wales), {" 0 $選択タイ材数", " 1 $腹おこし材の有無(前面矢板)"}));
}

// ---------------------------------------------------------------- CAL_HKE.DAT: anchorage block

TEST_F(Writers, AnchorageTypeChoosesWhoseValuesTheSharedLinesCarry) {
  auto p = sample_project();
  // These four fields start at 0 so that the plate's expected 2 and 1 for the rise position and
  // the crossing cannot come from a value set in the sample. The group gets its own two fields set
  // to 1 before it is written.
  p.anchorage.failure_plane_crossing = 0;
  p.anchor_pile_group.group_failure_plane_crossing = 0;
  p.anchor_pile_group.group_rise_position = 0;
  p.anchor_pile_group.group_rise_deeper = 0;

  p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
  const Lines plate = hke(p);
  // Here the four surcharge flags are 1, 0, 0, 1 and are written as integers with a leading blank.
  // For a pile group the same four lines are fixed texts of 1 without the blank, so the plate's
  // settings do not show through there.
  EXPECT_TRUE(has_run(plate, {" 1 $控え矢板計算SW", "2 $崩壊角立ち上げ位置SW", " 0 $たわみ曲線法の場合のフラグ",
                              " 1 $上載荷重考慮フラグ(主働土圧)", " 0 $上載荷重考慮フラグ(受働土圧)",
                              " 0 $上載荷重考慮フラグ(主働崩壊角)", " 1 $上載荷重考慮フラグ(受働崩壊角)",
                              " 1 $崩壊面交点位置SW"}));
  // An anchor plate has no bending stiffness line of its own to fill, but the line stays with a 0
  // in it. Dropping it would shift the values behind it, because the engine reads by position.
  EXPECT_EQ(with(plate, "$ヤング係数[実数部]"), " 0 $ヤング係数[実数部]");
  EXPECT_EQ(with(plate, "$突出長(常時)"), "0.800 $突出長(常時)");
  EXPECT_TRUE(has_run(plate, {"0.400 $控え工の有効幅", " 3 $kh計算SW", " 0 $地盤反力係数", "12.0 $Ｎ値",
                              " 0 $(道路橋)矢板壁の場合の換算載荷幅(ダミー)", "4 $(道路橋)常時のα",
                              "8 $(道路橋)地震時のα", " 0 $Ｋ値の低減SW"}));

  p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
  p.anchor_pile_group.group_rise_position = 1;
  p.anchor_pile_group.group_failure_plane_crossing = 1;
  const Lines group = hke(p);
  EXPECT_TRUE(has_run(group, {"2 $崩壊角立ち上げ位置SW", " 0 $たわみ曲線法の場合のフラグ",
                              "1 $上載荷重考慮フラグ(主働土圧)", "1 $上載荷重考慮フラグ(受働土圧)",
                              "1 $上載荷重考慮フラグ(主働崩壊角)", "1 $上載荷重考慮フラグ(受働崩壊角)",
                              " 1 $崩壊面交点位置SW"}));
  EXPECT_EQ(with(group, "$ヤング係数[実数部]"), "200.0 $ヤング係数[実数部]");
  EXPECT_TRUE(has_run(group, {"0.100 $突出長(常時)", "0.200 $突出長(地震時)", "0.300 $突出長(けん引時)"}));

  // Every type writes the same number of lines.
  p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPile);
  // The type changes what the shared lines hold, never how many there are. A new branch for one
  // type therefore needs placeholder lines wherever another type writes a value.
  EXPECT_EQ(hke(p).size(), plate.size());
  EXPECT_EQ(group.size(), plate.size());
}

TEST_F(Writers, ChangSubgradeLinesByMethod) {
  // The project's method m is written as m + 1, followed by two value lines. Method 0 fills the
  // first with its entered coefficient and puts 0 in the second. Methods 1 to 6 put 0 in the first
  // and their own input in the second, whose label and decimals change for cohesion (method 4) and
  // E0 (method 5).
  struct Case {
    std::int16_t method;
    Lines lines;
  };
  const Case cases[] = {
      {0, {" 1 $kh,ks,kc計算SW", "30000.0 $地盤反力係数･横抵抗定数SW", " 0 $Ｎ値･Ｎ値増加率"}},
      {1, {" 2 $kh,ks,kc計算SW", " 0 $地盤反力係数･横抵抗定数SW", "11.0 $Ｎ値･Ｎ値増加率"}},
      {2, {" 3 $kh,ks,kc計算SW", " 0 $地盤反力係数･横抵抗定数SW", "12.0 $Ｎ値･Ｎ値増加率"}},
      {3, {" 4 $kh,ks,kc計算SW", " 0 $地盤反力係数･横抵抗定数SW", "13.0 $Ｎ値･Ｎ値増加率"}},
      {4, {" 5 $kh,ks,kc計算SW", " 0 $地盤反力係数･横抵抗定数SW", "50.000 $粘着力"}},
      {5, {" 6 $kh,ks,kc計算SW", " 0 $地盤反力係数･横抵抗定数SW", "28000.0 $E0"}},
      {6, {" 7 $kh,ks,kc計算SW", " 0 $地盤反力係数･横抵抗定数SW", "16.0 $Ｎ値･Ｎ値増加率"}},
  };
  for (const auto& c : cases) {
    auto p = sample_project();
    auto& a = p.anchorage;
    a.anchorage_embedment_method = 2;
    a.anchorage_kh_method = c.method;
    // The inputs of the methods get different numbers, 11, 12, 13 and 16 for the N values, so a
    // writer that picked a neighbouring field would be noticed.
    a.kh_n_yokoyama = 11.0;
    a.kh_n_1500 = 12.0;
    a.kh_n_road_bridge = 13.0;
    a.kh_e0 = 28000.0;
    a.kh_n_fukuoka = 16.0;
    Lines expected = c.lines;
    // The calculation method's line does not stand next to the subgrade lines in the file. It is
    // kept at the front of the list for convenience, taken off again before the search for
    // consecutive lines and compared separately.
    expected.insert(expected.begin(), {" 3 $控え矢板計算SW"});
    expected.insert(expected.end(), {"5.0 $(道路橋)矢板壁の場合の換算載荷幅", "1 $(道路橋)常時のα",
                                     "2 $(道路橋)地震時のα", " 1 $Ｋ値の低減SW"});
    const Lines lines = hke(p);
    EXPECT_TRUE(has_run(lines, Lines(expected.begin() + 1, expected.end()))) << c.method;
    EXPECT_EQ(with(lines, "$控え矢板計算SW"), expected.front());
    // The sample may use another method, yet the length must agree: choosing Chang's method
    // exchanges values and labels but adds no line.
    EXPECT_EQ(lines.size(), hke(sample_project()).size());
  }
}

TEST_F(Writers, PortInstituteSubgradeLines) {
  auto p = sample_project();
  auto& a = p.anchorage;
  // This method is written as 2 and has two ways to give the ground: the gradient of the N value,
  // or a constant entered directly. The unused one is written as 0, so the pair 0 and 0.75 turns
  // into 1500.0 and 0 when lateral_constant_method is set to 0 further down.
  a.anchorage_embedment_method = 1;  // S-type ground: the N-value gradient
  EXPECT_TRUE(has_run(hke(p), {" 2 $控え矢板計算SW"}));
  EXPECT_TRUE(has_run(hke(p), {"2 $kh,ks,kc計算SW", " 0 $地盤反力係数･横抵抗定数SW", "0.75 $Ｎ値･Ｎ値増加率"}));
  a.lateral_constant_method = 0;  // constant entered directly
  EXPECT_TRUE(has_run(hke(p), {"1 $kh,ks,kc計算SW", "1500.0 $地盤反力係数･横抵抗定数SW", " 0 $Ｎ値･Ｎ値増加率",
                               " 0 $(道路橋)矢板壁の場合の換算載荷幅(ダミー)"}));
}

TEST_F(Writers, EmbedmentFactorAndJointEfficiencies) {
  auto p = sample_project();
  p.anchorage.anchorage_embedment_factor = 2.5;
  EXPECT_EQ(with(hke(p), "$根入れ長係数"), "2.50 $根入れ長係数");
  // A negative factor is not passed on; the file gets 3.00 in its place. The positive 2.5 tested
  // before it is written as entered.
  p.anchorage.anchorage_embedment_factor = -1.0;
  EXPECT_EQ(with(hke(p), "$根入れ長係数"), "3.00 $根入れ長係数");
  // With the flag off the three reduction rates are written as 1.00, that is, no reduction,
  // whatever rates the project holds.
  p.anchorage.joint_efficiency_flag = 0;
  EXPECT_TRUE(has_run(hke(p), {"1.00 $矢板の低減率[根入れ長(I)]", "1.00 $矢板の低減率[矢板断面(I)]",
                               "1.00 $矢板の低減率[矢板断面(Z)]"}));
}

TEST_F(Writers, AnchorSectionsPipeAndHPiles) {
  auto p = sample_project();
  auto& a = p.anchorage;
  // Designation 6 selects the PC lists, as it does for the front wall. The steel list gets the
  // number 99 so that reading the wrong list would show in the output.
  a.anchorage_designation = 6;
  a.anchorage_pc_selection.count = 3;
  a.anchorage_pc_selection.entries[0] = 12;
  a.anchorage_pc_selection.entries[1] = 15;
  a.anchorage_pc_selection.entries[2] = 40;
  a.anchorage_added_pc_selection.count = 1;
  a.anchorage_added_pc_selection.entries[0] = 2;
  a.anchorage_steel_selection.count = 1;
  a.anchorage_steel_selection.entries[0] = 99;
  a.anchor_pipe_piles[0] = {0.0, 0.0, 5.0, 5.0, 0.0};  // not in use though I and Z are set
  a.anchor_pipe_piles[1] = {812.8, 0.0, 0.0, 0.0, 0.0};  // in use: a diameter is enough
  // A zero flange thickness is enough to drop the sample's H pile, which leaves the one in row 2
  // and a count of 1.
  a.anchor_h_piles[0].flange_thickness = 0.0;         // not in use
  a.anchor_h_piles[2] = {400.0, 400.0, 13.0, 21.0, 66600, 3330, 0.0};
  EXPECT_TRUE(has_run(hke(p), {"5.000 $上載荷重[地震時]", " 3 $任意矢板指定数", " 12 $任意矢板指定番号",
                               " 15 $任意矢板指定番号", " 40 $任意矢板指定番号", " 1 $任意追加矢板指定数",
                               " 2 $任意追加矢板指定番号", " 1 $鋼管杭数", "812.8 $鋼管杭外形", "0.0 $鋼管杭厚さ",
                               "0 $鋼管杭 I", "0 $鋼管杭 Z", "9.0 $鋼管杭の場合9.0", " 1 $Ｈ形鋼数",
                               "400.0 $Ｈ形鋼 H", "400.0 $Ｈ形鋼 B", "13.0 $Ｈ形鋼 t1", "21.0 $Ｈ形鋼 t2",
                               "66600 $Ｈ形鋼 I", "3330 $Ｈ形鋼 Z", "1.00 $控え版天端高"}));
  EXPECT_EQ(with(hke(p), "$控え矢板の指定方法"), " 7 $控え矢板の指定方法");
}

// ---------------------------------------------------------------- CAL_HKE.DAT: closing tables

TEST_F(Writers, PileBearingLineByInstallationMethod) {
  // Method 1 writes the two N values of the push-in pile and then those of the pull-out pile.
  // Method 2 writes the tip treatment, two numbers per pile and the skin friction code. Method 3
  // writes the plugging ratio and the tip's N per pile. Methods 0 and 4 write no values line, so
  // the first pressure table's count follows the method at once.
  struct Case {
    std::int16_t driving, tip;
    Lines lines;
  };
  const Case cases[] = {
      {1, 0, {" 1 ", " 30  28  25  22 "}},
      {2, 1, {" 2 ", " 1  1.5  31  2.5  26  1 "}},
      {2, 2, {" 2 ", " 2  30  0  25  0  1 "}},
      {2, 3, {" 2 ", " 3  40  0  35  0  1 "}},
      {2, 4, {" 2 ", " 4  0  0  0  0  1 "}},
      {2, 5, {" 2 ", " 5  300  0  250  0  1 "}},
      {2, 6, {" 2 ", " 6  0  0  0  0  1 "}},
      {2, 9, {" 2 ", " 9  0  0  0  0  1 "}},
      {3, 0, {" 3 ", " 1  20  0.8  18 "}},
      {4, 0, {" 4 ", " 1 $土層数"}},
      {0, 0, {" 0 ", " 1 $土層数"}},
  };
  for (const auto& c : cases) {
    auto p = sample_project();
    auto& g = p.anchor_pile_group;
    g.driving_method = c.driving;
    g.bored_tip_method = c.tip;
    g.skin_friction_code = 1;
    g.bored_ratio = {1.5, 2.5};
    // Rows 2, 3 and 4 of the N values belong to tip treatments 1, 2 and 3, and row 5 to the
    // embedded pile; treatment 5 uses qu instead. Treatment 1 writes the ratio before N, giving
    // 1.5 31 2.5 26, while 2, 3 and 5 write their value first and a 0 after it. Treatments 4, 6
    // and 9 write zeros.
    g.bearing_n_values[2] = {31.0, 26.0};
    g.bearing_n_values[3] = {30.0, 25.0};
    g.bearing_n_values[4] = {40.0, 35.0};
    g.bearing_n_values[5] = {20.0, 18.0};
    g.bearing_qu[0] = {300.0, 250.0};
    g.embedded_eta = {1.0, 0.8};
    // The bearing lines carry no label, so the search is tied to the labelled line just before
    // them. Without it a similar row of numbers elsewhere in the file could satisfy the test.
    Lines expected = {"1.5 $裏込め土勾配"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_TRUE(has_run(hke(p), expected)) << c.driving << "/" << c.tip;
  }
}

TEST_F(Writers, SixClosingBlocksFollowOneAnotherForAnEmptyDesign) {
  auto p = minimal_project();
  // The bottom of the soil closes both layer tables as one more top level. It is written even when
  // there are no layers, so -25.00 must appear twice. Method 4 is chosen because it writes no
  // values line after its number.
  p.basic_conditions.last_layer_bottom_level = -25.0;
  p.anchor_pile_group.driving_method = 4;
  const Lines lines = hke(p);
  const Lines expected = {
      "0.0 $qu=N/X 計算時の分母の値（Ｘ）　通常 40.0～80.0",
      "$土質常数データテーブル[主働側]",
      " 0 $土層数",
      "-25.00 $土層上限の標高",
      "0.0 $壁面摩擦角[常　時-主働]",
      "0.0 $壁面摩擦角[常　時-受働]",
      "0.0 $壁面摩擦角[地震時-主働]",
      "0.0 $壁面摩擦角[地震時-受働]",
      "0.0 $地表面傾斜角",
      "$土質定数データテーブル[置換え土層]",
      " 0 $土層数",
      "-25.00 $土層上限の標高",
      "0.0 $控え工側壁面摩擦角[常　時-主働]",
      "0.0 $控え工側壁面摩擦角[常　時-受働]",
      "0.0 $控え工側壁面摩擦角[地震時-主働]",
      "0.0 $控え工側壁面摩擦角[地震時-受働]",
      "0.0 $地表面傾斜角",
      "0.00 $裏込め土天端高",
      "0.00 $裏込め土下端高",
      "0.00 $裏込め土天端幅",
      "0.0 $裏込め土勾配",
      " 4 ",
      " 0 $土層数",
      " 0 $土層数",
      " 0 $土層数",
      " 0 $土層数",
      " 0 $土層数",
      " 0 $土層数",
      " 0 $土層数",
      " 0 $土層数",
      " 0 $任意位置曲げモーメント算出個数",
  };
  ASSERT_GE(lines.size(), expected.size());
  // The expected lines are compared with the end of the file, so the test also fails if anything
  // is written after the last count. The ASSERT before it keeps end() minus the length inside the
  // list.
  EXPECT_EQ(Lines(lines.end() - static_cast<std::ptrdiff_t>(expected.size()), lines.end()), expected);
}

// ---------------------------------------------------------------- growth of the files

TEST_F(Writers, MinimalFilesHaveTheLengthsOfTheirLayouts) {
  const auto p = minimal_project();
  // These are the lengths with all tables empty, and the growth test below builds on the same
  // numbers. Adding a fixed line to a layout means changing both tests, and the engine's reader
  // with them. Empty tie and wale tables are passed for the anchorage file so that no selected
  // numbers are counted.
  EXPECT_EQ(run::cal_dat_lines(p).size(), 76u);
  EXPECT_EQ(run::cal_nir_lines(p).size(), 51u);
  // 5 + 73 + 1 + 1 conditions, 105 anchorage block, 30 closing tables.
  EXPECT_EQ(hke(p, {}, {}).size(), 215u);
}

TEST_F(Writers, FilesGrowWithLayersForcesRowsAndLevels) {
  auto p = minimal_project();
  auto& soil = p.soil_layers;
  const int land = 4, sea = 3, replacement = 2;
  // Different counts for the three soil tables, 4, 3 and 2, make it visible if a writer counts the
  // wrong one. The land rows enter the earth-pressure and anchorage files, the sea rows the
  // former, the replacement rows the latter.
  for (int r = 0; r < land; ++r) soil.active_layers[static_cast<std::size_t>(r)] = {-r * 1.0, {18.0, 20.0}, 0, {30.0}};
  for (int r = 0; r < sea; ++r) soil.passive_layers[static_cast<std::size_t>(r)] = {-r * 1.0, {18.0, 20.0}, 1, {0.0, 9.0}};
  for (int r = 0; r < replacement; ++r) {
    soil.replacement_layers[static_cast<std::size_t>(r)] = {-r * 1.0, {18.0, 20.0}, 2, {30.0, 1.0}};
  }
  p.other_forces.normal_forces[0] = {"a", 0, 1.0, 0.0};
  // Row 1 is left empty on purpose: the two normal forces and the one seismic force make three
  // blocks of three lines, and the gap must not add a fourth.
  p.other_forces.normal_forces[2] = {"b", 0, 1.0, 0.0};
  p.other_forces.seismic_forces[1] = {"c", 0, 1.0, 0.0};
  auto& tables = p.arbitrary_pressure.arbitrary_tables;
  tables[0][0].row_count = 3;   // both files
  tables[1][1].row_count = 2;   // earth-pressure input only
  // Sixteen rows and the 101 moment levels set below are the largest counts the check lets
  // through, so the sizes are also tested at the upper end of these tables.
  tables[2][0].row_count = 16;  // anchorage input only
  tables[4][1].row_count = 1;
  auto& f = p.front_sheet_pile;
  f.front_steel_selection.count = 5;
  f.front_added_steel_selection.count = 2;
  f.pipe_sheet_piles[1] = {800.0, 10.0, 0, 1.0, 1.0, 1.0, 1.0};
  f.front_moment_level_count = 101;
  auto& a = p.anchorage;
  a.anchorage_steel_selection.count = 7;
  a.anchorage_added_steel_selection.count = 1;
  a.anchor_pipe_piles[3] = {600.0, 9.0, 1.0, 1.0, 0.0};
  // Counts as a pipe although it has no thickness, so two pipes of five lines each enter the
  // anchorage block.
  a.anchor_pipe_piles[5] = {700.0, 0.0, 1.0, 1.0, 0.0};
  a.anchor_h_piles[1] = {300.0, 300.0, 10.0, 15.0, 1, 1, 0.0};
  a.anchorage_moment_level_count = 4;
  p.anchor_pile_group.driving_method = 2;
  auto s = sample_selections();  // 2 tie rows, 1 wale row

  // A layer takes 11 lines here, a force 3 and a pressure row 4: 76 + 77 + 9 + 20 = 182. The
  // embedment file below comes to 51 + 5 + 2 + 6 + 101 = 165.
  EXPECT_EQ(run::cal_dat_lines(p).size(), 76u + 11u * (land + sea) + 3u * 3u + 4u * (3u + 2u));
  EXPECT_EQ(run::cal_nir_lines(p).size(), 51u + 5u + 2u + 6u * 1u + 101u);
  const std::size_t conditions = 5 + 73 + (2 + 1) + (1 + 1);
  const std::size_t anchorage_block = 105 + 7 + 1 + 5 * 2 + 6 * 1;
  // A layer takes 12 lines in this file, one more than in the earth-pressure input. The single 1
  // is the values line of installation method 2. The sum is 30 + 72 + 1 + 80 + 4 = 187, and with
  // 83 condition lines and 129 in the anchorage block the file has 399.
  const std::size_t closing = 30 + 12 * (land + replacement) + 1 + 4 * (3 + 16 + 1) + 4;
  EXPECT_EQ(hke(p, s.ties, s.wales).size(), conditions + anchorage_block + closing);
}

// ---------------------------------------------------------------- the check before writing

// The front wall of steel pipe sheet piles, its first pipe of `diameter` and
// `thickness`, in a port design that corrodes nothing until a case says so.
void use_front_pipe(app::ProjectData& p, double diameter, double thickness) {
  // The project stores the designation one lower than the code in the file, hence the minus one
  // here and in the helpers below. Speeds and allowances are both cleared because port and river
  // designs use different ones; a case sets what it needs after this call.
  p.front_sheet_pile.front_pile_designation = formats::kPipeSheetPiles - 1;
  p.front_sheet_pile.pipe_sheet_piles[0] = {diameter, thickness};
  p.corrosion.cathodic_protection = 0;
  p.corrosion.front_corrosion_speed = {};
  p.corrosion.front_corrosion_allowance = {};
}

// The front wall, or an anchor sheet pile, picked from the catalog and the
// user-added steel sheet piles, one added pile chosen; the reduction rates
// as the samples hold them.
void use_added_front_pile(app::ProjectData& p) {
  p.front_sheet_pile.front_pile_designation = formats::kPickedSteel - 1;
  p.front_sheet_pile.front_added_steel_selection.count = 1;
  p.front_sheet_pile.front_added_steel_selection.entries[0] = 1;
  // A rate of 0 is the refused value, so a design that is meant to pass has to set another rate
  // after calling this helper, not before.
  p.corrosion.front_reduction_rate = 0;
}
void use_added_anchor_pile(app::ProjectData& p) {
  p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPile);
  p.anchorage.anchorage_designation = formats::kPickedSteel - 1;
  p.anchorage.anchorage_added_steel_selection.count = 1;
  p.anchorage.anchorage_added_steel_selection.entries[0] = 1;
  p.corrosion.anchorage_reduction_rate = 0;
}

// A clay whose cohesion grows by 2 kN/m2 a metre below the reference level,
// which lies `below_crown` m below the crown.
void use_growing_clay(app::ProjectData& p, double below_crown) {
  // Works on the first land-side row and leaves its levels alone. The third strength value is the
  // growth per metre, and a value other than zero there is what makes the reference level matter.
  auto& row = p.soil_layers.active_layers[0];
  row.soil_kind = static_cast<std::int16_t>(app::kProjectSoilKinds.code(formats::kCohesiveSoil));
  row.strength[2] = 2.0;
  p.basic_conditions.cohesion_reference_level = p.basic_conditions.superstructure_top_level - below_crown;
}

// Coupled piles of `method` (2 inner excavation, with `tip` its tip
// treatment; 3 embedded) whose push-in pile has its supporting layer in the
// sample's fourth land-side layer (with `supported` false, in none), every
// tip value of the push-in pile on the bearing page at 10.
void use_group_bearing(app::ProjectData& p, int method, int tip, bool supported = true) {
  p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
  auto& g = p.anchor_pile_group;
  g.driving_method = static_cast<std::int16_t>(method);
  g.bored_tip_method = static_cast<std::int16_t>(tip);
  // Index 0 is the push-in pile throughout. Setting every tip input to 10 first means that a case
  // which then clears one field has exactly one reason to be refused; the clearing must come after
  // this call or it is overwritten.
  g.embedded_eta[0] = g.bored_ratio[0] = g.bearing_qu[0][0] = 10.0;
  for (auto& item : g.bearing_n_values) item[0] = 10.0;
  // Guards the assumption that the sample's fourth land layer is marked 2 as the push-in pile's
  // supporting layer. An ASSERT leaves just this helper, so after a failure the calling case still
  // goes on, with the test already marked as failed.
  ASSERT_EQ(p.soil_layers.active_pile_soil[3].negative_friction[0], 2);
  if (!supported) p.soil_layers.active_pile_soil[3].negative_friction[0] = 0;
}

// One change to the valid sample and the text its message must contain. The text may be the item's
// name alone or a longer piece with computed numbers; the longer form also pins down the
// arithmetic and the row the message names.
struct Refusal {
  const char* what;
  std::function<void(app::ProjectData&, app::TaiZaiTable&, app::HroksTable&)> change;
  const char* item;  // the input item the message names
};

const Refusal kRefusals[] = {
    {"kh digits 4", [](auto& p, auto&, auto&) { p.seismic_conditions.kh_digits = 4; }, "震度の桁数"},
    {"kh digits 0", [](auto& p, auto&, auto&) { p.seismic_conditions.kh_digits = 0; }, "震度の桁数"},
    {"residual rule 3", [](auto& p, auto&, auto&) { p.basic_conditions.residual_water_method = 3; },
     "残留水位の計算方法"},
    {"residual rule -1", [](auto& p, auto&, auto&) { p.basic_conditions.residual_water_method = -1; },
     "残留水位の計算方法"},
    {"tie kind 4", [](auto& p, auto&, auto&) { p.tie_and_wale.tie_kind = 4; }, "タイ材種類"},
    {"anchor pile method 3", [](auto& p, auto&, auto&) { p.anchorage.anchorage_embedment_method = 3; },
     "控え矢板の計算方法"},
    {"Chang kh method 7",
     [](auto& p, auto&, auto&) {
       // The subgrade method is examined only under Chang's method, so this line has to be there
       // for the 7 to be refused. The group's method in the next case likewise needs an anchor
       // plate or a pile group.
       p.anchorage.anchorage_embedment_method = 2;
       p.anchorage.anchorage_kh_method = 7;
     },
     "控え矢板の kh 計算方法"},
    {"group kh method -1",
     [](auto& p, auto&, auto&) {
       p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
       p.anchor_pile_group.group_kh_method = -1;
     },
     "控え組杭の kh 計算方法"},
    {"front list 102", [](auto& p, auto&, auto&) { p.front_sheet_pile.front_pc_selection.count = 102; },
     "前面矢板の任意ＰＣ矢板指定数"},
    {"anchor list 200", [](auto& p, auto&, auto&) { p.anchorage.anchorage_added_steel_selection.count = 200; },
     "控え矢板の任意追加矢板指定数"},
    {"front moment levels 102", [](auto& p, auto&, auto&) { p.front_sheet_pile.front_moment_level_count = 102; },
     "前面矢板の任意位置曲げモーメント算出個数"},
    {"anchorage moment levels 150", [](auto& p, auto&, auto&) { p.anchorage.anchorage_moment_level_count = 150; },
     "控え工の任意位置曲げモーメント算出個数"},
    {"pressure rows 17", [](auto& p, auto&, auto&) { p.arbitrary_pressure.arbitrary_tables[4][1].row_count = 17; },
     "任意土圧の土層数"},
    {"tie catalog rows 101", [](auto&, auto& ties, auto&) { ties.kinds[2].row_count = 101; }, "タイ材カタログの行数"},
    {"wale rows 101", [](auto&, auto&, auto& wales) { wales.row_count = 101; }, "腹おこし材の行数"},
    {"a design seismic coefficient above 1 from its factors",
     [](auto& p, auto&, auto&) {
       // The product is 0.15 × 2.0 × 4.0 = 1.20, above the upper limit of 1. Method 1 must be set,
       // since the factors are not used for an entered coefficient.
       p.seismic_conditions.seismic_kh_method = 1;
       p.seismic_conditions.regional_kh_factors = {0.15, 2.0, 4.0};
     },
     "「地震時」ページの地域別震度 0.15、地盤種別係数 2.00、重要度係数 4.00 から求めた設計震度 1.20 は"},
    {"cathodic protection longer than the service life",
     [](auto& p, auto&, auto&) {
       p.corrosion.cathodic_protection = 1;
       p.corrosion.cathodic_protection_years = 41;
       p.corrosion.front_service_life = 40;
     },
     "「腐食」ページの電気防食有効年数 41 年が、前面矢板の耐用年数 40 年より長くなっています"},
    {"a user-added front pile kept at 0 %", [](auto& p, auto&, auto&) { use_added_front_pile(p); },
     "「腐食」ページの「前面矢板 矢板の低減率（%）」の値「0」では、追加矢板データの矢板(前面矢板)の腐食後の断面性能が"
     "残りません。矢板の低減率は腐食後に残る断面性能の割合で、100 で腐食なしです。"},
    {"a user-added anchor sheet pile kept at 0 %", [](auto& p, auto&, auto&) { use_added_anchor_pile(p); },
     "「腐食」ページの「控え工 矢板の低減率（%）」の値「0」"},
    {"a user-added front pile kept at 0 % in a river design",
     [](auto& p, auto&, auto&) {
       // The reduction rate is refused in a river design too, whereas the corrosion loss comes
       // from different inputs in the two modes.
       p.cal_mode = 1;
       use_added_front_pile(p);
     },
     "「前面矢板 矢板の低減率（%）」の値「0」"},
    {"a clay growing from a reference 371 m below the crown", [](auto& p, auto&, auto&) { use_growing_clay(p, 371.0); },
     "「基本条件」ページの粘着力基準高"},
    // A clay's cohesion is C0 plus K times the depth below the reference
    // level (-8 m): the sample's land clay runs from -2 m down to the next
    // layer in use at -12 m (its third row is empty), the replacement layers
    // down to the bottom of the soil.
    {"a land clay growing beyond the cohesion's bound at its bottom",
     [](auto& p, auto&, auto&) { p.soil_layers.active_layers[1].strength[1] = 36995.001; },
     "「土層」ページ「陸側」の土層 2行目の粘着力が、標高 -12.00 m で 37000.001 kN/m2 (C0 36995.001 + K 1.250 × "
     "粘着力基準高 -8.00 m からの深さ 4.00 m) になり、粘着力の範囲(0以上37000以下)を超えています。"},
    {"a land clay weakening with depth beyond the cohesion's bound at its top",
     [](auto& p, auto&, auto&) {
       // A negative gradient makes the cohesion largest at the top of the layer: -2 m lies 6 m
       // above the reference level, so it is 36995 + (-1.0) × (-6) = 37001. Looking at the bottom
       // alone would give 36991 and let the layer pass, so both ends have to be examined.
       p.soil_layers.active_layers[1].strength = {20.0, 36995.0, -1.0, 0.0};
     },
     "「土層」ページ「陸側」の土層 2行目の粘着力が、標高 -2.00 m で 37001.000 kN/m2"},
    {"a c-phi layer in front beyond the cohesion's bound at the bottom of the soil",
     [](auto& p, auto&, auto&) { p.soil_layers.passive_layers[1].strength[1] = 36989.5; },
     "「土層」ページ「海側」の土層 2行目の粘着力が、標高 -30.00 m で 37000.500 kN/m2"},
    {"a replacement clay in use beyond the cohesion's bound",
     [](auto& p, auto&, auto&) {
       // The replacement layers are examined only when this switch is on. The bottom at -30 m is
       // 22 m below the reference level, which gives 37000 + 0.1 × 22 = 37002.2.
       p.soil_layers.replacement_soil = 1;
       p.soil_layers.replacement_layers[0].soil_kind =
           static_cast<std::int16_t>(app::kProjectSoilKinds.code(formats::kCohesiveSoil));
       p.soil_layers.replacement_layers[0].strength = {0.0, 37000.0, 0.1, 0.0};
     },
     "「土層」ページ「置換え土層」の土層 1行目の粘着力が、標高 -30.00 m で 37002.200 kN/m2"},
    {"front pipes eaten at the sea side's rate",
     [](auto& p, auto&, auto&) {
       use_front_pipe(p, 600.0, 12.0);
       // The loss is 0.3 mm a year over 40 years, 12.00 mm, exactly the wall thickness. A wall of
       // zero counts as gone, so equality is already refused.
       p.corrosion.front_corrosion_speed[0] = 0.3;
       p.corrosion.front_service_life = 40;
     },
     "前面矢板の腐食速度(海側) 0.300 mm/年、耐用年数 40 年 による腐食しろ 12.00 mm が、前面矢板の鋼管矢板 1行目の板厚 "
     "12.0 mm 以上"},
    // Cathodic protection slows the sea face only.
    {"protected front pipes eaten at the land side's rate",
     [](auto& p, auto&, auto&) {
       // The protection covers the full 40 years at 90 %, but the speed is set for index 1, the
       // land side, which it does not slow. The loss stays at 12.00 mm.
       use_front_pipe(p, 600.0, 12.0);
       p.corrosion.front_corrosion_speed[1] = 0.3;
       p.corrosion.front_service_life = 40;
       p.corrosion.cathodic_protection = 1;
       p.corrosion.cathodic_protection_rate = 0.9;
       p.corrosion.cathodic_protection_years = 40;
     },
     "前面矢板の腐食速度(陸側) 0.300 mm/年、耐用年数 40 年 による腐食しろ 12.00 mm が、前面矢板の鋼管矢板 1行目の板厚 "
     "12.0 mm 以上"},
    {"front pipes eaten by the land side's given allowance",
     [](auto& p, auto&, auto&) {
       p.cal_mode = 1;
       use_front_pipe(p, 600.0, 12.0);
       p.corrosion.front_corrosion_allowance[1] = 15.0;
     },
     "前面矢板の腐食しろ(陸側) 15.0 mm による腐食しろ 15.00 mm が、前面矢板の鋼管矢板 1行目の板厚 12.0 mm 以上"},
    {"a front pipe wider than the pipes' bound", [](auto& p, auto&, auto&) { use_front_pipe(p, 6718.1, 12.0); },
     "前面矢板の鋼管矢板 1行目の外径の値「6718.1」は、鋼管の外径の入力できる範囲(0を超え6718以下)にありません"},
    {"an anchor pipe pile as wide",
     [](auto& p, auto&, auto&) {
       // The large pipe sits in the second row to check that the message counts rows from 1, not
       // from the array index.
       p.anchorage.anchorage_designation = formats::kPipePiles - 1;
       p.anchorage.anchor_pipe_piles[1] = {10000.0, 20.0, 1.0, 1.0, 0.0};
     },
     "控え工の鋼管杭 2行目の外径の値「10000.0」は、鋼管の外径の入力できる範囲(0を超え6718以下)"},
    {"the pull-out pile of a group wider than the coupled piles' bound",
     [](auto& p, auto&, auto&) {
       p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
       p.anchor_pile_group.group_pile_kind = formats::kGroupPipePiles;
       // Index 1 is the pull-out pile. The push-in pile's 600 mm is within the limit, so the
       // message must name the other one, which is 0.1 mm above it.
       p.anchor_pile_group.group_pipe_diameter = {600.0, 6718.1, 0.0};
       p.anchor_pile_group.group_pipe_thickness = {12.0, 12.0, 0.0};
     },
     "控え組杭の引き抜き杭の外径の値「6718.1」は、鋼管の外径の入力できる範囲(0を超え6718以下)"},
    {"an anchor H pile higher than the H piles' bound, in its second row",
     [](auto& p, auto&, auto&) {
       p.anchorage.anchorage_designation = formats::kHPiles - 1;
       p.anchorage.anchor_h_piles[1] = {5885.7, 300.0, 10.0, 15.0, 0, 0, 0.0};
     },
     "控え工のＨ形鋼杭 2行目の高さＨの値「5885.7」は、Ｈ形鋼の寸法の入力できる範囲(0を超え5885.6以下)にありません"},
    {"the flanges of a group's pull-out H pile thicker than the coupled H piles' plates",
     [](auto& p, auto&, auto&) {
       p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
       auto& g = p.anchor_pile_group;
       g.group_pile_kind = formats::kGroupHPiles;
       g.group_h_height = g.group_h_width = {300.0, 300.0, 0.0};
       g.group_h_web = {10.0, 10.0, 0.0};
       // This flange breaks two rules: it is above 2942.8 mm and twice its thickness is more than
       // the height of 300 mm. The message expected is the one about the range, so the range has
       // to be tested before the shape.
       g.group_h_flange = {15.0, 2942.9, 0.0};
     },
     "控え組杭の引き抜き杭のﾌﾗﾝｼﾞ長 t2の値「2942.9」は、Ｈ形鋼の板厚の入力できる範囲(0を超え2942.8以下)"},
    // Impossible shapes ran with a web of negative height.
    {"an anchor H pile whose flanges pass its height",
     [](auto& p, auto&, auto&) {
       p.anchorage.anchorage_designation = formats::kHPiles - 1;
       // Twice the flange thickness is 350.2 mm against a height of 350.0 mm, so the web between
       // the flanges would have a negative height although each single dimension is within its
       // range.
       p.anchorage.anchor_h_piles[0] = {350.0, 350.0, 12.0, 175.1, 0, 0, 0.0};
     },
     "控え工のＨ形鋼杭 1行目のﾌﾗﾝｼﾞ長 t2 175.1 mm の 2 倍が、高さＨ 350.0 mm を超えています"},
    {"a group's push-in H pile whose web is wider than its flanges",
     [](auto& p, auto&, auto&) {
       p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
       auto& g = p.anchor_pile_group;
       g.group_pile_kind = formats::kGroupHPiles;
       g.group_h_height = g.group_h_width = {300.0, 300.0, 0.0};
       g.group_h_web = {300.1, 10.0, 0.0};
       g.group_h_flange = {15.0, 15.0, 0.0};
     },
     "控え組杭の押し込み杭のｳｴﾌﾞ長 t1 300.1 mm が、幅Ｂ 300.0 mm を超えています"},
    {"anchor pipe piles eaten at the anchorage's rate",
     [](auto& p, auto&, auto&) {
       p.anchorage.anchorage_designation = formats::kPipePiles - 1;
       // The loss is 0.1 mm a year over 100 years, 10 mm. The first pipe keeps 10 of its 20 mm,
       // the second has just 9 mm, so the check has to go through the rows and name the second.
       p.anchorage.anchor_pipe_piles[0] = {500.0, 20.0, 1.0, 1.0, 0.0};
       p.anchorage.anchor_pipe_piles[1] = {500.0, 9.0, 1.0, 1.0, 0.0};
       p.corrosion.member_corrosion_speed[1] = 0.1;
       p.corrosion.member_service_life[1] = 100;
     },
     "控え工の鋼管杭 2行目の板厚 9.0 mm"},
    {"the pull-out pile of a group eaten by the given allowance",
     [](auto& p, auto&, auto&) {
       p.cal_mode = 1;
       p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
       p.anchor_pile_group.group_pile_kind = formats::kGroupPipePiles;
       // A river design uses the given allowance of 10 mm: the push-in pile keeps 2 mm of its 12,
       // the pull-out pile nothing of its 10.
       p.anchor_pile_group.group_pipe_thickness = {12.0, 10.0, 0.0};
       p.corrosion.member_corrosion_allowance[1] = 10.0;
     },
     "控え工の腐食しろ 10.0 mm による腐食しろ 10.00 mm が、控え組杭の引き抜き杭の板厚 10.0 mm 以上"},
    // A tip value of the bearing method left at 0 gives the push-in pile no
    // tip resistance.
    {"final blows without the mean N of the tip ground",
     [](auto& p, auto&, auto&) {
       use_group_bearing(p, 2, 1);
       p.anchor_pile_group.bearing_n_values[2][0] = 0.0;
     },
     "「控え工」ページ「支持力条件」の押し込み杭の「Ｎ：先端地盤平均Ｎ値」の値「0.0」"},
    {"final blows without the embedment ratio a",
     [](auto& p, auto&, auto&) {
       use_group_bearing(p, 2, 1);
       p.anchor_pile_group.bored_ratio[0] = 0.0;
     },
     "「ａ：支持層への換算根入れ／杭径」の値「0.00」"},
    {"cement milk over gravelly sand without the tip's N",
     [](auto& p, auto&, auto&) {
       use_group_bearing(p, 2, 3);
       p.anchor_pile_group.bearing_n_values[4][0] = 0.0;
     },
     "「Ｎ：杭先端位置のＮ値」の値「0.0」"},
    {"concrete on hard clay without qu",
     [](auto& p, auto&, auto&) {
       use_group_bearing(p, 2, 5);
       p.anchor_pile_group.bearing_qu[0][0] = 0.0;
     },
     "「qu：一軸圧縮強度(kN/m2)」の値「0.0」"},
    {"an embedded pile without its plugging ratio",
     [](auto& p, auto&, auto&) {
       use_group_bearing(p, 3, 0);
       p.anchor_pile_group.embedded_eta[0] = 0.0;
     },
     "「η：開端くいの閉塞効力」の値「0.00」"},
    {"an embedded pile without the tip's N",
     [](auto& p, auto&, auto&) {
       use_group_bearing(p, 3, 0);
       p.anchor_pile_group.bearing_n_values[5][0] = 0.0;
     },
     "「Ｎ：先端抵抗Ｎ値」の値「0.0」"},
    {"the supporting layer set in the replacement soil in use",
     [](auto& p, auto&, auto&) {
       // The mark is taken from the land layer and put on a replacement layer instead. Because the
       // replacement soil is in use, that layer supports the pile and the tip's N value is needed
       // again.
       use_group_bearing(p, 2, 2, false);
       p.anchor_pile_group.bearing_n_values[3][0] = 0.0;
       p.soil_layers.replacement_soil = 1;
       p.soil_layers.replacement_pile_soil[0].negative_friction[0] = 2;
     },
     "「Ｎ：杭先端位置のＮ値」"},
    // A replacement zone's bottom lies below its top.
    {"a backfill zone upside down",
     [](auto& p, auto&, auto&) {
       // The sample's top of the backfill is at 3.00, so a bottom at 4.0 lies above it. The case
       // below sets both to the same level, which is refused as well.
       p.soil_layers.replacement_soil = 1;
       p.soil_layers.backfill_bottom_level = 4.0;
     },
     "「土層」ページ「裏込め形状」の「b：裏込め下端高(m)」の値「4.00」が、「ａ：裏込め天端高(m)」の値「3."
     "00」より低くありません"},
    {"a backfill zone of no height",
     [](auto& p, auto&, auto&) {
       p.soil_layers.replacement_soil = 1;
       p.soil_layers.backfill_bottom_level = p.soil_layers.backfill_top_level;
     },
     "「b：裏込め下端高(m)」の値「3.00」が、「ａ：裏込め天端高(m)」の値「3.00」"},
};

// Losses that leave the pipes a wall, or pipes the design does not use.
TEST(EngineInputs, ACorrosionLossThatLeavesAPipeAWallIsNotRefused) {
  // The counterpart of the refusal table: each design stands just inside a limit, or holds a
  // refused value in a field its settings do not use. A check that is made stricter or loses one
  // of its conditions shows up here.
  const std::function<void(app::ProjectData&)> designs[] = {
      [](app::ProjectData& p) {
        use_front_pipe(p, 600.0, 12.0);
        p.corrosion.front_corrosion_speed[1] = 0.3;
        // One year less than in the refused case: 0.3 × 39 = 11.7 mm, which leaves 0.3 mm of the
        // wall.
        p.corrosion.front_service_life = 39;
      },
      // Cathodic protection stops 90 % of the corrosion for 30 of the 40 years.
      [](app::ProjectData& p) {
        use_front_pipe(p, 600.0, 12.0);
        p.corrosion.front_corrosion_speed[0] = 0.3;
        p.corrosion.front_service_life = 40;
        p.corrosion.cathodic_protection = 1;
        p.corrosion.cathodic_protection_rate = 0.9;
        // The sea side loses 0.3 × 0.1 × 30 = 0.9 mm while protected and 0.3 × 10 = 3.0 mm
        // afterwards, 3.9 mm in all and well under the 12 mm wall.
        p.corrosion.cathodic_protection_years = 30;
      },
      // Protection for the whole service life; a river design gives its
      // allowances, and its protection years are not used.
      [](app::ProjectData& p) {
        p.corrosion.cathodic_protection = 1;
        p.corrosion.cathodic_protection_years = 40;
        p.corrosion.front_service_life = 40;
      },
      [](app::ProjectData& p) {
        p.cal_mode = 1;
        p.corrosion.cathodic_protection = 1;
        p.corrosion.cathodic_protection_years = 41;
        p.corrosion.front_service_life = 40;
      },
      // A port design corrodes at the rates; the given allowances are not used.
      [](app::ProjectData& p) {
        use_front_pipe(p, 600.0, 12.0);
        p.corrosion.front_corrosion_allowance[0] = 20.0;
      },
      // The front wall's pipes are not the design's wall.
      [](app::ProjectData& p) {
        p.front_sheet_pile.pipe_sheet_piles[0] = {600.0, 12.0};
        p.corrosion.front_corrosion_speed[0] = 1.0;
        p.corrosion.front_service_life = 50;
      },
      // User-added sheet piles that keep part of their section, none
      // chosen, or ones of a kind the rate does not reduce.
      [](app::ProjectData& p) {
        use_added_front_pile(p);
        // Set after the helper, which puts the rate at 0. A rate of 1 % is the lowest whole value
        // that passes, 100 % means no corrosion.
        p.corrosion.front_reduction_rate = 1;
        use_added_anchor_pile(p);
        p.corrosion.anchorage_reduction_rate = 100;
      },
      [](app::ProjectData& p) {
        use_added_front_pile(p);
        // The chosen number remains in entries[0], but with a count of 0 it is not part of the
        // list, so the rate of 0 has no pile to act on.
        p.front_sheet_pile.front_added_steel_selection.count = 0;
      },
      [](app::ProjectData& p) {
        use_added_front_pile(p);
        p.front_sheet_pile.front_pile_designation = formats::kPickedPc - 1;
        p.front_sheet_pile.front_added_pc_selection = p.front_sheet_pile.front_added_steel_selection;
      },
      [](app::ProjectData& p) {
        use_added_anchor_pile(p);
        // Replaces the type the helper has just set, so the order matters. With an anchor plate
        // the sheet pile's rate is not looked at.
        p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
      },
      // A reference level within the wall's height; one anywhere that no
      // clay grows from.
      [](app::ProjectData& p) { use_growing_clay(p, 370.0); },
      [](app::ProjectData& p) {
        use_growing_clay(p, 5000.0);
        // The far reference level is harmless once no layer has a gradient. Both sides are cleared
        // because a growing layer on either would bring the distance limit back.
        for (auto* layers : {&p.soil_layers.active_layers, &p.soil_layers.passive_layers}) {
          for (auto& row : *layers) row.strength[2] = 0.0;
        }
      },
      // Clays that reach the cohesion's bound at an end of a layer; sand,
      // whatever its strength fields hold, and replacement layers not in use.
      [](app::ProjectData& p) {
        // Lands exactly on the limit, which is still allowed: 36995 + 1.25 × 4 = 37000 at -12 m.
        // The sea-side layer below does the same with 36989 + 0.5 × 22 at -30 m.
        p.soil_layers.active_layers[1].strength[1] = 36995.0;
        p.soil_layers.passive_layers[1].strength[1] = 36989.0;
      },
      [](app::ProjectData& p) {
        p.soil_layers.active_layers[0].strength = {30.0, 37000.0, 17.5, 0.0};
        p.soil_layers.replacement_layers[0].soil_kind =
            static_cast<std::int16_t>(app::kProjectSoilKinds.code(formats::kCohesiveSoil));
        p.soil_layers.replacement_layers[0].strength = {0.0, 37000.0, 17.5, 0.0};
      },
      // Every tip value the bearing method uses given; a value the method
      // does not use, or one of a push-in pile without a supporting layer
      // (its tip bears nothing), or of the pull-out pile, left at 0; a driven
      // pile, whose tip resistance may be none.
      [](app::ProjectData& p) {
        use_group_bearing(p, 2, 1);
        // Row 3 belongs to tip treatment 2. Treatment 1, chosen here, reads row 2 and the
        // embedment ratio, so the zero is not used.
        p.anchor_pile_group.bearing_n_values[3][0] = 0.0;
      },
      [](app::ProjectData& p) {
        use_group_bearing(p, 2, 4);
        // Treatment 4 takes no N value and no ratio from the page, so clearing both tables
        // entirely is accepted.
        p.anchor_pile_group.bearing_n_values = {};
        p.anchor_pile_group.bored_ratio = {};
      },
      [](app::ProjectData& p) {
        use_group_bearing(p, 2, 1, false);
        p.anchor_pile_group.bearing_n_values[2][0] = 0.0;
      },
      [](app::ProjectData& p) {
        use_group_bearing(p, 3, 0, false);
        p.anchor_pile_group.embedded_eta[0] = 0.0;
        // Marks a supporting layer in the replacement soil without switching that soil on. The
        // mark must not count, so the pile has no supporting layer and its plugging ratio of 0 is
        // accepted.
        p.soil_layers.replacement_pile_soil[0].negative_friction[0] = 2;
      },
      [](app::ProjectData& p) {
        use_group_bearing(p, 1, 0);
        p.anchor_pile_group.bearing_n_values[0][0] = p.anchor_pile_group.bearing_n_values[1][0] = 0.0;
      },
      // The levels of a backfill zone the design does not have; a zone a
      // centimetre high.
      [](app::ProjectData& p) {
        p.soil_layers.replacement_soil = 0;
        p.soil_layers.backfill_bottom_level = 4.0;
      },
      [](app::ProjectData& p) {
        p.soil_layers.replacement_soil = 1;
        p.soil_layers.backfill_bottom_level = p.soil_layers.backfill_top_level - 0.01;
      },
      // The group's piles are H sections.
      [](app::ProjectData& p) {
        p.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
        p.anchor_pile_group.group_pile_kind = formats::kGroupHPiles;
        p.anchor_pile_group.group_pipe_thickness = {1.0, 1.0, 0.0};
        p.corrosion.member_corrosion_speed[1] = 1.0;
        p.corrosion.member_service_life[1] = 50;
      },
  };
  for (std::size_t d = 0; d < std::size(designs); ++d) {
    // The designs have no names, so the index is added to the message of a failing one. Project
    // and selections are built anew for each, which keeps one design's changes out of the next.
    SCOPED_TRACE(d);
    auto p = sample_project();
    auto s = sample_selections();
    designs[d](p);
    EXPECT_EQ(run::check_engine_inputs(p, s.ties, s.wales), std::nullopt);
  }
}

// Gives each test a folder of its own and removes it afterwards. Test name and process number are
// both in the folder's name, so tests run in parallel processes do not share one. The removal in
// SetUp clears what an interrupted run with the same name may have left.
class EngineInputFolder : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pmv_inputs_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  bool exists(const char* name) const { return fs::exists(folder_ / name); }
  fs::path folder_;
};

TEST_F(EngineInputFolder, RefusedProjectsWriteNoFileAndTheMessageNamesTheItem) {
  for (const auto& refusal : kRefusals) {
    auto p = sample_project();
    auto s = sample_selections();
    // Shows that the untouched sample passes, so a message after the change is due to that change
    // alone. The project is built again for every case.
    ASSERT_EQ(run::check_engine_inputs(p, s.ties, s.wales), std::nullopt);
    refusal.change(p, s.ties, s.wales);
    const auto message = run::write_engine_inputs(folder_, p, s.ties, s.wales);
    // Must stop the test when there is no message, since the next line reads through the optional.
    // The folder is shared by all cases, so a file written by one of them would also be seen by
    // those after it.
    ASSERT_TRUE(message.has_value()) << refusal.what;
    EXPECT_NE(message->find(refusal.item), std::string::npos) << refusal.what;
    EXPECT_FALSE(exists("CAL_DAT.DAT") || exists("CAL_NIR.DAT") || exists("CAL_HKE.DAT")) << refusal.what;
  }
}

TEST_F(EngineInputFolder, CodesOutsideTheirBlockAreNotRefused) {
  auto p = sample_project();
  auto s = sample_selections();
  p.anchor_pile_group.group_kh_method = 9;         // type 0 writes the anchorage page's method
  p.anchorage.anchorage_kh_method = 9;             // the C-type method does not use it
  p.other_forces.normal_forces[2] = {"$", 0, 0.0, 0.0};  // not an acting force
  // The check looks for counts beyond the table, and a negative one is not. The writer then puts
  // -1 in the count line and writes no levels, which leaves it as the last line of the file.
  p.front_sheet_pile.front_moment_level_count = -1;      // writes the count line alone
  EXPECT_EQ(run::check_engine_inputs(p, s.ties, s.wales), std::nullopt);
  EXPECT_EQ(run::cal_nir_lines(p).back(), "-1 $任意位置曲げモーメント算出個数");
}

TEST_F(EngineInputFolder, AllThreeFilesAreWrittenAndReplaceOlderOnes) {
  // The old file is made far longer than the new one, so writing over it without shortening it
  // would leave a tail of x characters. The temporary stream is closed at the end of the
  // statement, before Run writes.
  std::ofstream(folder_ / "CAL_NIR.DAT") << std::string(100000, 'x');
  const auto s = sample_selections();
  ASSERT_EQ(run::write_engine_inputs(folder_, sample_project(), s.ties, s.wales), std::nullopt);
  EXPECT_TRUE(exists("CAL_DAT.DAT") && exists("CAL_NIR.DAT") && exists("CAL_HKE.DAT"));
  // Binary mode keeps the CR LF pairs as they are on platforms whose text mode would turn them
  // into a single line feed. The expected text ends each line with the pair, the last one
  // included.
  std::ifstream in(folder_ / "CAL_NIR.DAT", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string expected;
  for (const auto& line : run::cal_nir_lines(sample_project())) expected += line + "\r\n";
  EXPECT_EQ(text, expected);
}

TEST_F(EngineInputFolder, AFailedWriteLeavesNoneOfTheThree) {
  // A folder where the anchorage input should go: the last file cannot be written.
  fs::create_directories(folder_ / "CAL_HKE.DAT" / "inside");
  const auto s = sample_selections();
  // A file cannot be renamed over a folder that has something in it, so the write of the anchorage
  // input fails after the checks have passed. The other two files must be gone afterwards, while
  // the folder in the way is left alone.
  const auto message = run::write_engine_inputs(folder_, sample_project(), s.ties, s.wales);
  ASSERT_TRUE(message.has_value());
  EXPECT_FALSE(exists("CAL_DAT.DAT"));
  EXPECT_FALSE(exists("CAL_NIR.DAT"));
  EXPECT_TRUE(fs::is_directory(folder_ / "CAL_HKE.DAT"));

  // A target folder that does not exist must come back as a message too, not as an exception.
  const auto missing = run::write_engine_inputs(folder_ / "no such folder", sample_project(), s.ties, s.wales);
  EXPECT_TRUE(missing.has_value());
}

// ---------------------------------------------------------------- read back by the engines' readers

// The three files as Run writes them, read back by the readers the engines
// use. Those readers take every value line in its place and refuse a label
// that is not the writer's, a file that ends early and a line after the last
// value, so a file read back whole has every value where its engine reads it.
struct ReadBack {
  formats::CalDat dat;
  formats::CalNir nir;
  formats::CalHke hke;
};

// Adds the way back to the temporary folder of its base: a project is written through the same
// function Run uses and then read with the readers from formats.
class ReadBackFolder : public EngineInputFolder {
protected:
  ReadBack written_and_read(const app::ProjectData& p, const app::TaiZaiTable& ties, const app::HroksTable& wales) {
    ReadBack back;
    EXPECT_EQ(run::write_engine_inputs(folder_, p, ties, wales), std::nullopt);
    // The readers may throw when a line is not what they expect; the macro turns that into a test
    // failure, so the loops over many designs go on. The record is declared outside the block
    // because it is returned, with whatever was read up to then.
    EXPECT_NO_THROW({
      EXPECT_EQ(formats::read_cal_dat(folder_ / formats::kCalDatFileName, back.dat), 0);
      formats::read_cal_nir(folder_ / formats::kCalNirFileName, back.nir);
      formats::read_cal_hke(folder_ / formats::kCalHkeFileName, back.hke);
    });
    return back;
  }

  // Each file read back holds the record Run filled, value for value.
  void expect_read_back_whole(const app::ProjectData& p, const app::TaiZaiTable& ties, const app::HroksTable& wales) {
    const ReadBack back = written_and_read(p, ties, wales);
    // Compares lines, not records: what was read is formatted again and set against the writer's
    // output. Values therefore need to agree only to the decimals the file carries, and a spacing
    // of 15.25 written as 15.3 is no difference.
    EXPECT_EQ(formats::cal_dat_lines(back.dat), run::cal_dat_lines(p));
    EXPECT_EQ(formats::cal_nir_lines(back.nir), run::cal_nir_lines(p));
    EXPECT_EQ(formats::cal_hke_lines(back.hke), hke(p, ties, wales));
  }
};

TEST_F(ReadBackFolder, TheShippedSampleProjectIsReadBackWhole) {
  const fs::path data = test_support::source_folder() / "data";
  app::TaiZaiTable ties;
  app::HroksTable wales;
  std::vector<std::string> list;
  // The loop includes the last kind, and each call adds one kind's catalog to the same table. The
  // catalogs are loaded before the project is opened, because openfile is handed both tables along
  // with the project.
  for (std::int16_t kind = formats::kTieRodCode; kind <= formats::kTieRopeCode; ++kind) {
    ASSERT_TRUE(app::LoadTaiZaiCatalog(data, kind, ties, list));
  }
  ASSERT_TRUE(app::LoadHroksCatalog(data, wales));
  app::ProjectData p;
  ASSERT_TRUE(app::openfile(data / "SAMPLE.zd2", p, ties, wales));
  expect_read_back_whole(p, ties, wales);
}

TEST_F(ReadBackFolder, EveryBranchIsReadBackWhole) {
  // Three types, three methods and four installation methods give 36 designs. The method also sets
  // the front wall's embedment method, so that is varied along with the anchorage and not in
  // combinations of its own.
  for (const std::int16_t type : Codes{0, 1, 2}) {
    for (const std::int16_t method : Codes{0, 1, 2}) {
      for (const std::int16_t driving : Codes{1, 2, 3, 4}) {
        SCOPED_TRACE(::testing::Message() << "type " << type << " method " << method << " driving " << driving);
        auto p = sample_project();
        p.basic_conditions.anchorage_type = type;
        p.anchorage.anchorage_embedment_method = method;
        p.anchor_pile_group.driving_method = driving;
        p.anchor_pile_group.bored_tip_method = 1;  // as a project file holds it: 1 to 6
        // The tip values here and below are needed by installation methods 2 and 3. Without them
        // the check could refuse the pile group, and the design would never reach the readers.
        p.anchor_pile_group.bored_ratio = {2.0, 2.5};
        p.anchor_pile_group.bearing_n_values[2] = {40.0, 35.0};
        p.anchor_pile_group.embedded_eta = {1.0, 0.8};
        p.anchor_pile_group.bearing_n_values[5] = {30.0, 32.0};
        p.basic_conditions.embedment_method = method;
        const auto s = sample_selections();
        expect_read_back_whole(p, s.ties, s.wales);
      }
    }
  }
}

// Run's check passes a value of an anchorage type the design does not use
// (its page is not the design's), and the file, which carries every type's
// values, is read back by the anchorage engine as it stands.
TEST_F(ReadBackFolder, ValuesOfAnAnchorageTypeNotInUseAreReadBackAsTheyStand) {
  // Each case spoils a value that belongs to a type other than the design's: a negative width, a
  // negative unit weight, and a wall of 300 mm in a pipe of 500 mm, which leaves no bore. The
  // check has to pass them and the reader has to accept them.
  const struct {
    const char* what;
    formats::AnchorageType type;
    std::function<void(app::ProjectData&)> change;
  } cases[] = {
      {"an anchor sheet pile's width in an anchor-plate design", formats::kAnchorPlate,
       [](app::ProjectData& p) { p.anchorage.effective_width[1] = -1.0; }},
      {"the pile cap's concrete in an anchor-pile design", formats::kAnchorPile,
       [](app::ProjectData& p) { p.anchor_pile_group.concrete_unit_weight = -24.0; }},
      {"an anchor pipe pile without a bore in a pile-group design", formats::kAnchorPileGroup,
       [](app::ProjectData& p) {
         p.anchorage.anchor_pipe_piles[0] = {500.0, 300.0, 1.0, 1.0, 0.0};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = sample_project();
    p.basic_conditions.anchorage_type = static_cast<std::int16_t>(formats::anchorage_code(c.type));
    c.change(p);
    const auto s = sample_selections();
    expect_read_back_whole(p, s.ties, s.wales);
  }
}

TEST_F(ReadBackFolder, EarthPressureEngineFindsTheProjectsValues) {
  const formats::CalDat dat =
      written_and_read(sample_project(), sample_selections().ties, sample_selections().wales).dat;
  const auto& v = dat.settings;
  // The first group are codes as the file has them, not as the project stores them: 2 is the
  // second header line, 6 the free-earth-support method and 3 the switched-on seismic case.
  EXPECT_EQ(v.program_number, 2);
  EXPECT_EQ(v.embedment_method_code, 6);
  EXPECT_EQ(v.case_mode, 3);
  EXPECT_DOUBLE_EQ(v.virtual_bottom_level[0], -8.25);
  EXPECT_DOUBLE_EQ(v.rwl, 1.37);
  EXPECT_EQ(v.seismic_digits, 2);
  EXPECT_DOUBLE_EQ(v.design_kh, 0.18);
  EXPECT_EQ(dat.land.count, 3);
  EXPECT_EQ(dat.sea.count, 2);
  EXPECT_EQ(v.other_loads[0].count, 1);
  EXPECT_EQ(v.other_loads[1].count, 1);
  EXPECT_DOUBLE_EQ(v.active_wall_friction[0], 15.0);
  EXPECT_DOUBLE_EQ(v.consolidation_coefficient, 0.5);
  EXPECT_EQ(v.apparent_kh_rounding, 1);
  EXPECT_EQ(v.design_kh_rounding, 0);
  // The four tables hold 1, 0, 0 and 1 rows, so a reader or writer that swapped the sides or the
  // two cases would give another pattern.
  EXPECT_EQ(v.arbitrary_active[0].count, 1);
  EXPECT_EQ(v.arbitrary_passive[0].count, 0);
  EXPECT_EQ(v.arbitrary_active[1].count, 0);
  EXPECT_EQ(v.arbitrary_passive[1].count, 1);
}

TEST_F(ReadBackFolder, EmbedmentEngineFindsTheProjectsValues) {
  const formats::CalNir nir =
      written_and_read(sample_project(), sample_selections().ties, sample_selections().wales).nir;
  EXPECT_DOUBLE_EQ(nir.fes_safety_factor[0], 1.5);
  // The sample stores 0 here; the file and the record read from it hold the code one higher. The
  // two picks further down are the steel list's 12 and 15.
  EXPECT_EQ(nir.designation_method, 1);
  EXPECT_DOUBLE_EQ(nir.protection_rate, 0.9);
  EXPECT_DOUBLE_EQ(nir.given_depth, -20.5);
  EXPECT_EQ(nir.section_picks.count, 2);
  EXPECT_EQ(nir.added_picks.count, 1);
  EXPECT_EQ(nir.pipes.size(), 2U);
  EXPECT_DOUBLE_EQ(nir.arc_kh, 0.2);
  EXPECT_EQ(nir.user_positions.count, 2);
}

TEST_F(ReadBackFolder, AnchorageEngineFindsTheProjectsValues) {
  for (const std::int16_t type : Codes{0, 1, 2}) {
    SCOPED_TRACE(type);
    auto p = sample_project();
    p.basic_conditions.anchorage_type = type;
    const auto s = sample_selections();
    // From here on the name hke means the record and hides the helper function of the same name
    // inside the loop.
    const formats::CalHke hke = written_and_read(p, s.ties, s.wales).hke;
    const auto& v = hke.values;
    // The record holds the type as an enumeration, and anchorage_code turns it back into the
    // number the project stores. The other values are expected unchanged for all three types,
    // since the file carries the inputs of each type whichever one the design uses.
    EXPECT_EQ(formats::anchorage_code(v.anchorage_type), type);
    EXPECT_DOUBLE_EQ(v.tie_level, 2.0);
    EXPECT_DOUBLE_EQ(v.distance, 0.0);
    EXPECT_EQ(hke.ties.count, 2);
    EXPECT_EQ(hke.wales.count, 1);
    EXPECT_EQ(hke.anchor_sections.count, 0);
    EXPECT_EQ(hke.anchor_added_sections.count, 0);
    EXPECT_EQ(hke.pipe_piles.size(), 0U);
    EXPECT_EQ(hke.h_piles.size(), 1U);
    EXPECT_DOUBLE_EQ(v.plate_top, 1.0);
    EXPECT_DOUBLE_EQ(v.qu_divisor, 50.0);
    EXPECT_EQ(hke.land.layers.size(), 3U);
    EXPECT_EQ(hke.replacement.layers.size(), 1U);
    EXPECT_EQ(v.installation_method, 1);
    // The first pair belongs to the push-in pile and the second to the pull-out pile, in the order
    // in which the unlabelled line gives them: 30, 28, 25, 22.
    EXPECT_EQ(v.bearing.values, (std::array<std::array<double, 2>, 2>{{{30, 28}, {25, 22}}}));
    // The eight counts are gathered in the order in which the tables close the file. Tables 1, 5
    // and 8 have a row and the rest none, so a table taken from the wrong place changes the
    // pattern.
    const std::array<int, 8> user_rows = {hke.land_angles[0].count,        hke.land_angles[1].count,
                                          hke.replacement_angles[0].count, hke.replacement_angles[1].count,
                                          hke.plate_active[0].count,       hke.plate_active[1].count,
                                          hke.plate_passive[0].count,      hke.plate_passive[1].count};
    EXPECT_EQ(user_rows, (std::array<int, 8>{1, 0, 0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(hke.moment_levels.count, 1);
  }
}

}  // namespace
