#include "reports/common/pressure_sections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "tests/support/chapter_grammar.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace report {
namespace {

using test_support::read_crlf_lines;
using test_support::ScratchFolder;
using Lines = std::vector<std::string>;

// The lines a section writes after a chapter's title, header line and a
// heading; the chapter must follow the grammar.
Lines section_lines(const std::function<void(ChapterFile&)>& write) {
  ScratchFolder folder;
  {
    ChapterFile chapter("RQDX9999.PDT", "T", formats::JobHeader{});
    chapter.heading(1, "試験");
    write(chapter);
    chapter.close();
  }
  EXPECT_TRUE(test_support::follows_chapter_grammar("RQDX9999.PDT"));
  Lines lines = read_crlf_lines("RQDX9999.PDT");
  lines.erase(lines.begin(), lines.begin() + 3);
  return lines;
}

// A sandy layer over a cohesive one; layer 0 lies above the ground top.
formats::EarthPressureBlock two_layers() {
  formats::EarthPressureBlock b{};
  b.layer_count = 3;
  b.ground_top_layer = 1;
  b.wall_friction_angle = 15.0;
  b.surface_slope_angle = 5.0;
  const double tops[] = {4.0, 3.0, -2.0};
  const double bottoms[] = {3.0, -2.0, -12.0};
  for (int i = 0; i < 3; ++i) {
    b.soil_kind[i] = i == 2 ? 2 : 1;
    b.level_top[i] = tops[i];
    b.level_bottom[i] = bottoms[i];
    b.thickness[i] = tops[i] - bottoms[i];
    b.unit_weight[i] = 18.0;
    b.friction_angle[i] = 30.0;
    b.cohesion_top[i] = 20.0;
    b.cohesion_bottom[i] = 35.0;
    b.pressure_coef_top[i] = 0.2973;
    b.pressure_coef_bottom[i] = 0.2973;
    b.clay_strength_a_top[i] = 11.0;
    b.clay_strength_a_bottom[i] = 12.0;
    b.clay_strength_b_top[i] = 13.0;
    b.clay_strength_b_bottom[i] = 14.0;
    b.pressure_top[i] = 10.0 * i;
    b.pressure_bottom[i] = 10.0 * i + 5.0;
    b.seismic_coef_top[i] = b.seismic_coef_bottom[i] = 0.15;
    b.seismic_angle_top[i] = b.seismic_angle_bottom[i] = 8.5;
  }
  return b;
}

// The settings every report header carries, each with a value of its own.
struct SharedHeaderSettings {
  int cal_mode = 1, rounding_switch = 1, clay_active_method = 2, seismic_clay_formula = 3, negative_root_method = 4;
  int seismic_clay_method = 5, seismic_clay_compare_upper = 6, seismic_clay_compare_lower = 7;
  int seismic_digits = 8, seismic_passive_angle_method = 9, apparent_seismic_method = 10;
  double consolidation_coefficient = 0.25, residual_water_level = 1.5;
  double seabed_level[2] = {-10.0, -10.5}, seabed_level_minus10[2] = {-20.0, -20.5};
  double apparent_seismic_coefficient = 0.2, design_seismic_coefficient = 0.15;
};
// The earth-pressure result file's header also carries the water settings.
struct HeaderWithWaterSettings : SharedHeaderSettings {
  double seismic_active_collapse_angle = 45.5, low_water_level = 0.5, water_unit_weight = 10.1;
  double residual_water_pressure = 9.75;
};
// The anchorage result file's header also carries the towing flag.
struct HeaderWithTowing : SharedHeaderSettings {
  int towing_flag = 1;
};

pressure_section_settings shared_settings_expected() {
  pressure_section_settings s;
  s.cal_mode = 1;
  s.rounding_switch = 1;
  s.clay_active_method = 2;
  s.seismic_clay_formula = 3;
  s.negative_root_method = 4;
  s.seismic_clay_method = 5;
  s.seismic_clay_compare_upper = 6;
  s.seismic_clay_compare_lower = 7;
  s.seismic_digits = 8;
  s.seismic_passive_angle_method = 9;
  s.apparent_seismic_method = 10;
  s.consolidation_coefficient = 0.25;
  s.residual_water_level = 1.5;
  s.seabed_level[0] = -10.0;
  s.seabed_level[1] = -10.5;
  s.seabed_level_minus10[0] = -20.0;
  s.seabed_level_minus10[1] = -20.5;
  s.apparent_seismic_coefficient = 0.2;
  s.design_seismic_coefficient = 0.15;
  return s;
}

TEST(SectionSettingsFromHeader, CarriesEverySettingTheHeaderHasAndLeavesTheOthersZero) {
  {
    SCOPED_TRACE("earth-pressure result header");
    pressure_section_settings want = shared_settings_expected();
    want.seismic_active_collapse_angle = 45.5;
    want.low_water_level = 0.5;
    want.water_unit_weight = 10.1;
    want.residual_water_pressure = 9.75;
    EXPECT_EQ(section_settings_from_header(HeaderWithWaterSettings{}), want);
  }
  {
    SCOPED_TRACE("anchorage result header");
    pressure_section_settings want = shared_settings_expected();
    want.towing_flag = 1;
    EXPECT_EQ(section_settings_from_header(HeaderWithTowing{}), want);
  }
}

TEST(ResidualWaterSection, PrintsThePressureBetweenTheWaterLevelsUnderItsOwnHeadingWithoutAnItemNumber) {
  pressure_section_settings s;
  s.water_unit_weight = 10.1;
  s.residual_water_level = 1.0;
  s.low_water_level = 0.0;
  s.residual_water_pressure = 10.1;
  // L.W.L. is named in the words of the mode: a river has no tide.
  const struct {
    int cal_mode;
    const char* low_water;
  } modes[] = {{0, "設計低潮位"}, {1, "設計低水位"}};
  for (const auto& mode : modes) {
    s.cal_mode = mode.cal_mode;
    s.residual_water_pressure = 10.1;
    EXPECT_EQ(section_lines([&](ChapterFile& f) { print_residual_water_pressure(f, s); }),
              (Lines{"$M2 残留水圧強度", "$0  RWL_KYO1.PFM", "00   10.100", "01    1.000", "02   10.100",
                     std::string("98  ") + mode.low_water + "(m)"}));
    s.residual_water_pressure = 0.0;
    EXPECT_EQ(section_lines([&](ChapterFile& f) { print_residual_water_pressure(f, s); }),
              (Lines{"$M2 残留水圧強度", "$0  RWL_KYO2.PFM", std::string("98  ") + mode.low_water}));
  }
}

TEST(ActivePressureSections, TableRowsDashWhatTheSoilKindLacks) {
  pressure_section_settings s;
  const formats::EarthPressureBlock b = two_layers();
  EXPECT_EQ(section_lines([&](ChapterFile& f) { print_active_pressure_table(f, s, 0, b, false, TableLayout::Preface); }),
            (Lines{"$R  12", "$0  JJ_DTTT.PFM", "$0  JO_DTT1.PFM", "99    5.0", "98   15.0", "$H  JO_DTT1.PFM",
                   "99    5.0", "98   15.0",
                   "$0  JO_DTT2.PFM", "00    3.00", "01   -2.00", "02    5.00", "03    30.0", "04  ────", "05  ────",
                   "06    18.000", "07    90.000",
                   "$0  JO_DTT2.PFM", "00   -2.00", "01  -12.00", "02   10.00", "03  ───", "04    20.000",
                   "05    35.000", "06    18.000", "07   180.000",
                   "$0  1行.PFM", "$H", "$F"}));
}

TEST(ActivePressureSections, AnEmptyRangePrintsTheHeadAndTheClosingLines) {
  pressure_section_settings s;
  formats::EarthPressureBlock b = two_layers();
  b.ground_top_layer = b.layer_count;
  const Lines lines =
      section_lines([&](ChapterFile& f) { print_active_pressure_table(f, s, 0, b, false, TableLayout::Preface); });
  EXPECT_EQ(lines.front(), "$R  6");
  EXPECT_EQ(lines.size(), 11U);
}

TEST(ActivePressureSections, FirstFormulaOnlyShowsItsStrengthsAndNoConsolidationCoefficient) {
  pressure_section_settings s;
  s.clay_active_method = 1;
  const formats::EarthPressureBlock b = two_layers();
  const Lines coefficients =
      section_lines([&](ChapterFile& f) { print_active_pressure_coefficients(f, s, 0, b); });
  const Lines cohesive_row{"$0  JO_DTK2.PFM", "00   -2.00",   "01  -12.00",   "02     0.000", "03     0.000",
                           "04     0.000",    "05     0.000", "16  ⑥",        "17  ⑥",        "14     0.0",
                           "15     0.0",      "06  ────",     "07  ────",     "08    11.000", "09    12.000",
                           "10  ────",        "11  ────",     "12    20.000", "13    25.000"};
  EXPECT_NE(std::search(coefficients.begin(), coefficients.end(), cohesive_row.begin(), cohesive_row.end()),
            coefficients.end());
  EXPECT_EQ(section_lines([&](ChapterFile& f) { print_active_pressure_method(f, s, 0, b); }),
            (Lines{"$M1 常時", "$0  1行.PFM", "$M2 主働土圧の算定", "$0  1行.PFM", "$0  JO_DTS1.PFM     JO_DTS1.PZK",
                   "$0  JO_DTS3.PFM"}));
}

// The seismic method section says what a point takes where the root of the
// cohesive formula is negative; the given angle is printed wherever a point
// can take it (under Okabe's form, a point without cohesion).
struct NegativeRootLines {
  int method;
  Lines lines;
};

class SeismicNegativeRoot : public ::testing::TestWithParam<NegativeRootLines> {};

TEST_P(SeismicNegativeRoot, SaysWhatAPointTakes) {
  pressure_section_settings s;
  s.seismic_clay_formula = 1;
  s.negative_root_method = GetParam().method;
  s.seismic_active_collapse_angle = 44.0;
  const Lines method = section_lines([&](ChapterFile& f) { print_active_pressure_method(f, s, 1, two_layers()); });
  const Lines& want = GetParam().lines;
  const auto at = std::search(method.begin(), method.end(), want.begin(), want.end());
  ASSERT_NE(at, method.end());
  const auto next = at + static_cast<std::ptrdiff_t>(want.size());
  ASSERT_NE(next, method.end());
  EXPECT_EQ(next->front(), '$') << "a field more: " << *next;
}

INSTANTIATE_TEST_SUITE_P(Methods, SeismicNegativeRoot,
                         ::testing::Values(NegativeRootLines{0, {"$0  JS_DTS10.PFM", "99   44.0"}},
                                           NegativeRootLines{1, {"$0  JS_DTS11.PFM    JS_DTS11.PZK", "99   44.0"}},
                                           NegativeRootLines{2, {"$0  JS_DTS12.PFM", "99  -２ｃ"}},
                                           NegativeRootLines{3, {"$0  JS_DTS12.PFM"}}));

// The anchor plate's seismic table marks each cohesive point from 10 m below
// the level of 0 on, whose strength a is the ordinary S + w - 2c, and says so
// under the table; the front wall's table, whose method section explains the
// depths, marks none.
TEST(ActivePressureSections, ThePlatesSeismicTableMarksThePointsOfTheOrdinaryStrength) {
  const struct {
    const char* name;
    bool marks;
    double clay_top;
    bool top_marked;
    bool bottom_marked;
  } cases[] = {
      {"clay from -2.0 to -12.0", true, -2.0, false, true},
      {"clay from -10.0 to -12.0", true, -10.0, true, true},
      {"clay from -9.995 to -12.0", true, -9.995, false, true},
      {"the front wall's table", false, -10.0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pressure_section_settings s;
    s.seismic_clay_method = 2;
    s.seismic_clay_formula = 1;
    s.marks_ordinary_clay_points = c.marks;
    formats::EarthPressureBlock b = two_layers();
    b.level_top[2] = c.clay_top;
    const Lines lines = section_lines([&](ChapterFile& f) { print_active_pressure_coefficients(f, s, 1, b); });
    const auto clay_row = std::find(lines.rbegin(), lines.rend(), "$0  JS_DTK2.PFM").base();
    const auto next_row = std::find(clay_row, lines.end(), "$0  1行.PFM");
    EXPECT_EQ(std::find(clay_row, next_row, "98  ＊") != next_row, c.top_marked);
    EXPECT_EQ(std::find(clay_row, next_row, "99  ＊") != next_row, c.bottom_marked);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "$0  JS_DTKJO.PFM") != lines.end(), c.marks);
  }
}

// The cohesive layer of two_layers() as a c-phi layer (phi 30, c 20 to 35)
// whose modified Okabe parts are P1 11.0/12.0 and P2 13.0/14.0, lying in the
// 10 m band below the sea bottom at -1.0.
formats::EarthPressureBlock c_phi_layer_in_the_band(pressure_section_settings& s) {
  s.seismic_clay_method = 1;
  s.seismic_clay_formula = 1;
  s.residual_water_level = 5.0;
  s.seabed_level[0] = s.seabed_level[1] = -1.0;
  s.seabed_level_minus10[0] = s.seabed_level_minus10[1] = -11.0;
  formats::EarthPressureBlock b = two_layers();
  b.soil_kind[2] = 3;
  b.level_bottom[2] = -8.0;
  b.thickness[2] = 6.0;
  b.wall_angle[2] = 0.0;
  b.collapse_angle_top[2] = 52.5;
  b.collapse_angle_bottom[2] = 51.0;
  return b;
}

TEST(CPhiLayers, ShowFrictionCohesionTheModifiedOkabeFormulaAndItsTwoParts) {
  pressure_section_settings s;
  const formats::EarthPressureBlock b = c_phi_layer_in_the_band(s);
  const Lines table =
      section_lines([&](ChapterFile& f) { print_active_pressure_table(f, s, 1, b, false, TableLayout::Preface); });
  const Lines row{"$0  JS_DTT2.PFM", "00   -2.00", "01   -8.00", "02    6.00", "03    30.0", "04    20.000",
                  "05    35.000"};
  EXPECT_NE(std::search(table.begin(), table.end(), row.begin(), row.end()), table.end());
  // Not a cohesive layer of the band: its bottom values are shown, unmarked.
  EXPECT_EQ(std::count(table.begin(), table.end(), "09  ───"), 0);

  for (int case_index : {0, 1}) {
    const Lines method = section_lines([&](ChapterFile& f) { print_active_pressure_method(f, s, case_index, b); });
    // Numbered after the rules before it: (1) sandy and (2) cohesive soil, on
    // the seismic pages also (3) and (4) of the cohesive depth bands.
    const Lines numbered{"$0  JJ_DTCP.PFM", case_index == 0 ? "96  (3)" : "96  (5)"};
    EXPECT_NE(std::search(method.begin(), method.end(), numbered.begin(), numbered.end()), method.end()) << case_index;
    EXPECT_EQ(std::count(method.begin(), method.end(), "$0  JS_DTS15.PFM") +
                  std::count(method.begin(), method.end(), "$0  JS_DTS16.PFM"),
              case_index);
    EXPECT_NE(std::find(method.begin(), method.end(), "98    0.0"), method.end()) << case_index;
    const Lines sandy_only = section_lines(
        [&](ChapterFile& f) { print_active_pressure_method(f, s, case_index, two_layers()); });
    EXPECT_EQ(std::find(sandy_only.begin(), sandy_only.end(), "$0  JJ_DTCP.PFM"), sandy_only.end());
  }

  const Lines ordinary = section_lines([&](ChapterFile& f) { print_active_pressure_coefficients(f, s, 0, b); });
  const Lines ordinary_row{"14    52.5", "15    51.0", "06  ────", "07  ────", "08    11.000", "09    12.000",
                           "10    13.000", "11    14.000", "12    20.000", "13    25.000"};
  EXPECT_NE(std::search(ordinary.begin(), ordinary.end(), ordinary_row.begin(), ordinary_row.end()), ordinary.end());

  const Lines seismic = section_lines([&](ChapterFile& f) { print_active_pressure_coefficients(f, s, 1, b); });
  const Lines seismic_row{"06    52.5", "07    51.0", "08  ────", "09  ────", "10    11.000", "11    12.000",
                          "12    13.000", "13    14.000", "14    20.000", "15    25.000"};
  EXPECT_NE(std::search(seismic.begin(), seismic.end(), seismic_row.begin(), seismic_row.end()), seismic.end());
  // No interpolation mark and no table of values 10 m below for a layer the engine did not interpolate.
  EXPECT_EQ(std::count(seismic.begin(), seismic.end(), "99  ※"), 0);
  EXPECT_EQ(std::count(seismic.begin(), seismic.end(), "$0  JS_10MSG.PFM"), 0);
  EXPECT_EQ(seabed_band_count(s, 1, b), 0);
}

TEST(CPhiLayers, ThePassiveSideSaysTheyAreComputedAsCohesiveLayers) {
  pressure_section_settings s;
  const formats::EarthPressureBlock b = c_phi_layer_in_the_band(s);
  const Lines with =
      section_lines([&](ChapterFile& f) { print_passive_pressure_coefficients(f, s, 0, PassiveSlope::Reversed, b); });
  EXPECT_NE(std::find(with.begin(), with.end(), "$0  JU_DTCP.PFM"), with.end());
  const Lines without = section_lines(
      [&](ChapterFile& f) { print_passive_pressure_coefficients(f, s, 0, PassiveSlope::Reversed, two_layers()); });
  EXPECT_EQ(std::find(without.begin(), without.end(), "$0  JU_DTCP.PFM"), without.end());
}

// A collapse angle that a rule other than its formula gave carries the rule's
// mark beside it (fields 16 and 17: top and bottom of the layer), and the
// table says under it what each mark it uses means. In two_layers() the sandy
// layer from 3.0 to -2.0 is row 1, the cohesive one from -2.0 to -12.0 row 2
// (seismic angle 8.5 degrees at both ends).
TEST(CollapseAngleNotes, AnAngleTakenByARuleSaysWhichBesideItAndUnderTheTable) {
  struct Case {
    const char* name;
    bool passive;
    int negative_root_method;
    int passive_angle_method;
    double slope;          // of the ground or the sea bottom, as written
    double clay_cohesion;  // at the cohesive layer's top
    Lines marks;           // the mark fields, in the order written
    Lines notes;           // the note lines under the table
  };
  const std::string default_note = "99  ※ ①印は、崩壊角の式の√内が負のため、崩壊角を既定値とした点";
  const std::string okabe_note = "99  ※ ②印は、崩壊角の式の√内が負のため、崩壊角を岡部の式による α とした点";
  const std::string half_right_note = "99  ※ ③印は、崩壊角の式の√内が負のため、θ＝０、崩壊角を45度とした点";
  const std::string zero_note = "99  ※ ④印は、崩壊角の式の√内が負のため、崩壊角を0.0度とした点";
  const std::string entered_note = "99  ※ ⑤印は、岡部の式の√内が負のため、崩壊角を入力された値とした点";
  const std::string method_default_note = "99  ※ ⑥印は、粘性土の崩壊角を既定値とした点";
  const Case cases[] = {
      // The top of the clay (overburden 200, cohesion 5) has no root; its
      // bottom (overburden 10, cohesion 35) has one.
      {"no root, the default angle", false, 0, 0, 5.0, 5.0, {"16  ①"}, {default_note}},
      {"no root, Okabe's form", false, 1, 0, 5.0, 5.0, {"16  ②"}, {okabe_note}},
      {"no root, 45 degrees", false, 2, 0, 5.0, 5.0, {"16  ③"}, {half_right_note}},
      {"a root at every end", false, 0, 0, 5.0, 50.0, {}, {}},
      // The passive sand under a bed falling 25 degrees from the wall has no
      // root at either end; a clay without cohesion has no Okabe angle, so
      // the user entered both of its angles.
      // The passive clay takes the default angle in the seismic case by the
      // default passive angle method.
      {"passive sand without a root",
       true,
       0,
       0,
       25.0,
       5.0,
       {"16  ④", "17  ④", "16  ⑥", "17  ⑥"},
       {zero_note, method_default_note}},
      {"passive clay without Okabe's angle", true, 0, 1, 5.0, 0.0, {"16  ⑤", "17  ⑤"}, {entered_note}},
      {"passive, both", true, 0, 1, 25.0, 0.0, {"16  ④", "17  ④", "16  ⑤", "17  ⑤"}, {zero_note, entered_note}},
      {"passive with every angle found", true, 0, 1, 5.0, 100.0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pressure_section_settings s;
    s.seismic_clay_formula = 1;
    s.negative_root_method = c.negative_root_method;
    s.seismic_passive_angle_method = c.passive_angle_method;
    formats::EarthPressureBlock b = two_layers();
    b.surface_slope_angle = c.slope;
    b.overburden_top[2] = 200.0;
    b.overburden_bottom[2] = 10.0;
    b.cohesion_top[2] = c.clay_cohesion;
    if (c.passive && c.clay_cohesion == 0.0) b.cohesion_bottom[2] = 0.0;
    const Lines lines = section_lines([&](ChapterFile& f) {
      if (c.passive) {
        print_passive_pressure_coefficients(f, s, 1, PassiveSlope::Reversed, b);
      } else {
        print_active_pressure_coefficients(f, s, 1, b);
      }
    });
    Lines marks;
    for (const std::string& line : lines) {
      if (line.starts_with("16  ") || line.starts_with("17  ")) marks.push_back(line);
    }
    EXPECT_EQ(marks, c.marks);
    Lines notes;
    for (auto at = lines.begin(); at != lines.end(); ++at) {
      if (*at == "$0  ZETA_NT.PFM" && at + 1 != lines.end()) notes.push_back(*(at + 1));
    }
    EXPECT_EQ(notes, c.notes);
    // The notes follow the table's close and are kept with its rows.
    if (!c.notes.empty()) {
      const auto close = std::find(lines.begin(), lines.end(), "$F");
      const auto first_note = std::find(lines.begin(), lines.end(), "$0  ZETA_NT.PFM");
      EXPECT_LT(close, first_note);
    }
  }
}

// Every coefficient table, the front wall's as the anchor plate's, marks
// the cohesive ends that take the default angle by the method: every end in
// the ordinary case, every passive end in the seismic case under the default
// passive angle.
TEST(CollapseAngleNotes, TablesMarkTheDefaultAnglesOfClay) {
  pressure_section_settings s;
  s.seismic_clay_formula = 1;
  const formats::EarthPressureBlock b = two_layers();
  const std::function<void(ChapterFile&)> tables[] = {
      [&](ChapterFile& f) { print_active_pressure_coefficients(f, s, 0, b); },
      [&](ChapterFile& f) { print_passive_pressure_coefficients(f, s, 0, PassiveSlope::AsWritten, b); },
      [&](ChapterFile& f) { print_passive_pressure_coefficients(f, s, 1, PassiveSlope::AsWritten, b); },
  };
  for (const auto& table : tables) {
    const Lines lines = section_lines(table);
    Lines marks_written, notes;
    for (auto at = lines.begin(); at != lines.end(); ++at) {
      if (at->starts_with("16  ") || at->starts_with("17  ")) marks_written.push_back(*at);
      if (*at == "$0  ZETA_NT.PFM" && at + 1 != lines.end()) notes.push_back(*(at + 1));
    }
    EXPECT_EQ(marks_written, (Lines{"16  ⑥", "17  ⑥"}));
    EXPECT_EQ(notes, Lines{"99  ※ ⑥印は、粘性土の崩壊角を既定値とした点"});
  }
}

// A river design with the bed at -5.0: the clay layer from -2.0 to -12.0 of
// two_layers() lies in the band, whose values the engine takes at the bed and
// at -15.0. Each row of the check stands at the level of its values.
TEST(SeaBottomCheck, EachRowStandsAtTheLevelOfItsValues) {
  const struct {
    int method;
    Lines row;
  } cases[] = {
      {1, {"$0  JS_TOK2.PFM", "00  -15.00", "01     0.000"}},
      {3, {"$0  JS_TOK2.PFM", "00   -5.00", "01     0.000"}},
      {4,
       {"$0  JS_TOK5.PFM", "00   -5.00", "01     0.000", "02     0.000", "03     0.000", "04    12.000", "05    14.000",
        "06    14.000", "07  -15.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    pressure_section_settings s;
    s.cal_mode = 1;
    s.seismic_clay_method = c.method;
    s.seismic_clay_compare_upper = 1;
    s.seismic_clay_formula = 1;
    s.seabed_level[1] = -5.0;
    s.seabed_level_minus10[1] = -15.0;
    formats::EarthPressureBlock b = two_layers();
    b.seabed_check[4][2] = b.seabed_check[5][2] = 12.0;
    b.seabed_check[6][2] = b.seabed_check[7][2] = 14.0;
    const Lines lines = section_lines([&](ChapterFile& f) { print_active_pressure_coefficients(f, s, 1, b); });
    EXPECT_NE(std::search(lines.begin(), lines.end(), c.row.begin(), c.row.end()), lines.end());
  }
}

TEST(CPhiLayers, GetNoInterpolationRowsBelowTheSeaBottom) {
  pressure_section_settings s;
  formats::ApparentSeismicTable t{};
  t.design_sea_bottom = -10.0;
  t.layer_count = 1;
  t.rows[0].level[0] = -12.0;
  t.rows[0].level[1] = -15.0;
  for (int method : {3, 4}) {
    t.band_method = method;
    for (const auto& [kind, rows] : {std::pair{formats::kCohesiveSoil, 1}, std::pair{formats::kCPhiSoil, 0}}) {
      t.rows[0].soil_kind = kind;
      const Lines lines = section_lines([&](ChapterFile& f) { print_apparent_seismic_active(f, s, t); });
      const auto interpolation = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("$0  HOKAN", 0) == 0;
      });
      EXPECT_EQ(interpolation, rows == 0 ? 0 : 2) << method << " " << static_cast<int>(kind);
    }
  }
}

// The land side of a design whose sea bottom lies at -7.5 under seismic method
// 1: a cohesive layer from -12.0 to the band end at -17.5, the rest of it from
// -17.5 to -18.0, then sand. The engine gives the clay k' = 0 at the band end
// and below it, where the pressure takes no seismic coefficient.
TEST(ApparentSeismicTable, DashesTheClayPointsAtAndBelowTheBandEnd) {
  pressure_section_settings s;
  formats::ApparentSeismicTable t{};
  t.band_method = 1;
  t.apparent_switch = 1;
  t.digits = 2;
  t.design_kh = 0.1;
  t.design_sea_bottom = -7.5;
  t.layer_count = 3;
  const double levels[3][2] = {{-12.0, -17.5}, {-17.5, -18.0}, {-18.0, -30.0}};
  const double k[3][2] = {{0.27, 0.0}, {0.0, 0.0}, {0.20, 0.20}};
  for (int i = 0; i < 3; ++i) {
    formats::ApparentSeismicRow& r = t.rows[i];
    r.soil_kind = i < 2 ? formats::kCohesiveSoil : formats::kSandySoil;
    r.level[0] = levels[i][0];
    r.level[1] = levels[i][1];
    r.thickness = levels[i][0] - levels[i][1];
    r.saturated_unit_weight = 16.0;
    r.k[0] = k[i][0];
    r.k[1] = k[i][1];
    r.theta[0] = std::atan(k[i][0]);
    r.theta[1] = std::atan(k[i][1]);
  }
  const Lines lines = section_lines([&](ChapterFile& f) { print_apparent_seismic_active(f, s, t); });
  auto row = [&](int i) {
    auto at = std::find(lines.begin(), lines.end(), "$0  HYOJN2.PFM");
    for (int n = 0; n < i; ++n) at = std::find(at + 1, lines.end(), "$0  HYOJN2.PFM");
    return Lines{at + 1, at + 9};
  };
  EXPECT_EQ(row(0), (Lines{"00  -12.00", "01  -17.50", "02    5.50", "03    16.000", "04    0.27", "06    15.1",
                           "05  ───", "07  ───"}));
  EXPECT_EQ(row(1), (Lines{"00  -17.50", "01  -18.00", "02    0.50", "03    16.000", "04  ───", "06  ───",
                           "05  ───", "07  ───"}));
  EXPECT_EQ(row(2), (Lines{"00  -18.00", "01  -30.00", "02   12.00", "03    16.000", "04    0.20", "06    11.3",
                           "05    0.20", "07    11.3"}));
  // The sea side keeps every value: its pressures take their coefficients.
  const Lines passive = section_lines([&](ChapterFile& f) { print_apparent_seismic_passive(f, s, t); });
  EXPECT_EQ(std::count(passive.begin(), passive.end(), "07  ───"), 0);
}

TEST(PassivePressureSections, TheSlopeIsPrintedWithItsSignReversed) {
  pressure_section_settings s;
  const Lines lines =
      section_lines([&](ChapterFile& f) { print_passive_pressure_table(f, s, 0, two_layers(), TableLayout::Preface); });
  EXPECT_EQ(lines[3], "99   -5.0");
  EXPECT_EQ(lines[6], "99   -5.0");
  formats::EarthPressureBlock level_bottom = two_layers();
  level_bottom.surface_slope_angle = 0.0;
  const Lines level =
      section_lines([&](ChapterFile& f) { print_passive_pressure_table(f, s, 0, level_bottom, TableLayout::Preface); });
  EXPECT_EQ(level[3], "99    0.0");
  EXPECT_EQ(level[6], "99    0.0");
}

TEST(ArbitraryPressureTables, OnlyTheActiveSideOpensTheCase) {
  const formats::EarthPressureBlock b = two_layers();
  const Lines active = section_lines([&](ChapterFile& f) { print_arbitrary_pressure_table(f, 1, b, 0); });
  EXPECT_EQ((Lines{active.begin(), active.begin() + 4}), (Lines{"$R  13", "$M1 地震時", "$0  1行.PFM", "$M2 主働土圧"}));
  const Lines passive = section_lines([&](ChapterFile& f) { print_arbitrary_pressure_table(f, 1, b, 1); });
  EXPECT_EQ((Lines{passive.begin(), passive.begin() + 3}), (Lines{"$R  11", "$M2 受働土圧", "$0  1行.PFM"}));
}

TEST(HydrodynamicPressure, NoRowsStillPrintTheHead) {
  pressure_section_settings s;
  formats::DynamicWaterTable record{};
  EXPECT_EQ(section_lines([&](ChapterFile& f) { print_hydrodynamic_pressure(f, s, 1, record); }),
            (Lines{"$M2 分割後の動水圧の算定", "$0  1行.PFM", "$R  14", "$0  DOSUI_BT.PFM    DOSUI_B1.PZK",
                   "$0  DOSUI_B1.PFM", "$0  1行.PFM"}));
}

// The sketches name the sea bottom in a port and the river bed in a river.
TEST(PressureFigures, NameTheGroundOfTheMode) {
  const struct {
    int cal_mode;
    int case_index;
    const char* figure_line;
  } cases[] = {
      {0, 0, "$0  JO_DTJ.PFM      JO_DTJ.PZK"},
      {1, 0, "$0  JO_DTJ.PFM      JO_DTJR.PZK"},
      {0, 1, "$0  JS_DTJ.PFM      JS_DTJ.PZK"},
      {1, 1, "$0  JS_DTJ.PFM      JS_DTJR.PZK"},
  };
  for (const auto& c : cases) {
    pressure_section_settings s;
    s.cal_mode = c.cal_mode;
    const Lines lines = section_lines([&](ChapterFile& f) { print_passive_pressure_method(f, s, c.case_index); });
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.figure_line), lines.end()) << c.figure_line;
  }
  pressure_section_settings river;
  river.cal_mode = 1;
  formats::DynamicWaterTable record{};
  const Lines water = section_lines([&](ChapterFile& f) { print_hydrodynamic_pressure(f, river, 1, record); });
  EXPECT_NE(std::find(water.begin(), water.end(), "$0  DOSUI_BT.PFM    DOSUI_R1.PZK"), water.end());
}

// A point without a seismic coefficient of its own (the engine leaves it at
// 0) is dashed in the soil table as in the table of seismic coefficients, and
// the dash is explained under the table.
TEST(ActivePressureTable, PointsWithoutASeismicCoefficientAreDashedWithTheirNote) {
  pressure_section_settings s;
  s.seismic_digits = 2;
  s.design_seismic_coefficient = 0.15;
  formats::EarthPressureBlock b = two_layers();
  const auto table = [&] {
    return section_lines([&](ChapterFile& f) { print_active_pressure_table(f, s, 1, b, false, TableLayout::Preface); });
  };
  const Lines with_k = table();
  EXPECT_EQ(std::count(with_k.begin(), with_k.end(), "$0  JS_DTTNK.PFM"), 0);
  EXPECT_EQ(std::count(with_k.begin(), with_k.end(), "08    0.15"), 2);

  b.seismic_coef_top[2] = b.seismic_coef_bottom[2] = 0.0;
  b.seismic_angle_top[2] = b.seismic_angle_bottom[2] = 0.0;
  const Lines without_k = table();
  const Lines clay_row{"08  ───", "10  ───", "09  ───", "11  ───"};
  EXPECT_NE(std::search(without_k.begin(), without_k.end(), clay_row.begin(), clay_row.end()), without_k.end());
  EXPECT_EQ(std::count(without_k.begin(), without_k.end(), "08    0.00"), 0);
  EXPECT_EQ(std::count(without_k.begin(), without_k.end(), "$0  JS_DTTNK.PFM"), 1);
}

TEST(SeabedBand, TopAndBottomTests) {
  formats::ApparentSeismicTable t{};
  t.band_method = 4;
  t.design_sea_bottom = -10.0;
  t.layer_count = 1;
  t.rows[0].soil_kind = formats::kCohesiveSoil;
  const std::pair<double, bool> tops[] = {{-9.9995, true}, {-10.0, true}, {-9.9, false}, {-20.0, false}, {-15.0, true}};
  for (const auto& [top, inside] : tops) {
    t.rows[0].level[0] = top;
    EXPECT_EQ(layer_top_in_seabed_band(0, t), inside) << top;
  }
  const std::pair<double, bool> bottoms[] = {{-20.0, false}, {-15.0, true}, {-10.0, false}};
  for (const auto& [bottom, inside] : bottoms) {
    t.rows[0].level[1] = bottom;
    EXPECT_EQ(layer_bottom_in_seabed_band(0, t), inside) << bottom;
  }
  t.band_method = 2;
  t.rows[0].level[0] = -12.0;
  t.rows[0].level[1] = -15.0;
  EXPECT_FALSE(layer_top_in_seabed_band(0, t));
  EXPECT_FALSE(layer_bottom_in_seabed_band(0, t));
}

}  // namespace
}  // namespace report
