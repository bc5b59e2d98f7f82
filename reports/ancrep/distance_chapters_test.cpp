// The distance chapters: the per-layer seismic tables and the order of the
// sections in the chapter of each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formats/anchorage_types.h"
#include "reports/ancrep/ancrep.h"
#include "reports/common/zero_fill.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace ancrep {
namespace {

using test_support::follows_chapter_grammar;
using test_support::read_crlf_lines;
using test_support::ScratchFolder;
using Lines = std::vector<std::string>;

// The section tests write under this relative name, which is also where the seismic distance
// chapter goes, so a test creates its ScratchFolder before the first write.
constexpr const char* kChapter = "RQDX3050.PDT";

// The lines a section writes into a fresh chapter, after its two head lines.
template <typename Section>
Lines section_lines(Section section) {
  {
    // The empty job header and the title "t" reach the two head lines at most, which the caller
    // cuts off. The inner block ends the chapter's life before the file is read back; reading
    // while it is open could miss buffered lines.
    report::ChapterFile file(kChapter, "t", formats::JobHeader{});
    section(file);
    file.close();
  }
  const Lines lines = read_crlf_lines(kChapter);
  // Needs at least the two head lines in the file: with fewer, begin() + 2 would lie past the end.
  return Lines{lines.begin() + 2, lines.end()};
}

// Whether `wanted` occur in `lines` in this order (other lines between).
bool in_order(const Lines& lines, const Lines& wanted) {
  // Takes the earliest match of one wanted line, then searches for the next from there. Lines must
  // be equal as a whole, blanks included, and an empty `wanted` is found in anything.
  auto at = lines.begin();
  for (const std::string& line : wanted) {
    at = std::find(at, lines.end(), line);
    if (at == lines.end()) return false;
    // Stepping past the match makes a line that is wanted twice need two occurrences. The seismic
    // chapter test relies on this for its repeated "$0  HYOJN1.PFM".
    ++at;
  }
  return true;
}

// Counts whole-line matches, so "$H  HYOJN1.PFM" does not add to the count of "$0  HYOJN1.PFM".
long count_of(const Lines& lines, const std::string& line) { return std::count(lines.begin(), lines.end(), line); }

// A header for a run with the seismic case. `method` picks the forms the tests expect: 0 a given
// coefficient, 1 HYOJN, 2 NIKEN, 3 ARAYOKO. The water stands at 1.0, and the layers of the table
// tests are placed around that level.
formats::HikaeSikHeader seismic_header(int method) {
  formats::HikaeSikHeader h{};
  h.case_count = 2;
  h.apparent_seismic_method = method;
  // Two decimals print the 0.15 below as "0.15"; a test that wants another format overwrites this
  // field.
  h.seismic_digits = 2;
  h.design_seismic_coefficient = 0.15;
  h.residual_water_level = 1.0;
  // With 1 a layer top exactly at the water gets its coefficient printed, with 2 it gets dashes;
  // the water cases below try both.
  h.rwl_seismic_handling = 1;
  return h;
}

// One layer from `top` down to `bottom`.
std::unique_ptr<formats::LayerSeismicSection> one_layer(double top, double bottom) {
  // The filled values all differ, so a value printed in the wrong field shows up in the expected
  // lines.
  auto r = report::allocate_record<formats::LayerSeismicSection>("test");
  r->layer_count = 1;
  r->level_top[0] = top;
  r->level_bottom[0] = bottom;
  // Derived here because the table prints the stored thickness beside the levels: 0.0 down to -5.0
  // gives 5.0, expected as "02    5.00".
  r->thickness[0] = top - bottom;
  r->value_g[0] = 12.345;
  r->value_j[0] = 7.5;
  r->apparent_coef_top[0] = 0.25;
  r->apparent_coef_bottom[0] = 0.26;
  r->seismic_angle_top[0] = 14.0;
  r->seismic_angle_bottom[0] = 14.6;
  return r;
}

// --- Seismic coefficients per layer ----------------------------------------

TEST(LayerSeismicTable, GeneralFormulaOfOneLayerBelowTheWater) {
  // The layer lies wholly below the water at 1.0, so both coefficients, 0.25 and 0.26, are
  // printed. The design coefficient 0.15 is expected twice, under the form that opens the table
  // and again under the "$H" line that repeats it. The 7.5 of value_j has no field in this form.
  ScratchFolder folder;
  const formats::HikaeSikHeader h = seismic_header(1);
  const auto r = one_layer(0.0, -5.0);
  EXPECT_EQ(section_lines([&](report::ChapterFile& f) { print_layer_seismic_table(f, h, *r, kActiveSide, kMainSoilPart); }),
            (Lines{"$R  9", "$0  ETCMDS.PFM", "99    1) 主働側", "$0  HYOJN1.PFM", "98    0.15", "$H  HYOJN1.PFM",
                   "98    0.15", "$0  HYOJN2.PFM", "00    0.00", "01   -5.00", "02    5.00", "03    12.345",
                   "04    0.25", "05    0.26", "06    14.0", "07    14.6", "$0  1行.PFM", "$H", "$F"}));
  // Checks the file that section_lines has just left in the folder, so it has to follow that call.
  EXPECT_TRUE(follows_chapter_grammar(kChapter));
}

// One layer against the water at 1.0, with the whole lines expected for its top coefficient (field
// 04) and its bottom one (field 05).
struct WaterCase {
  const char* name;
  double top;
  double bottom;
  int rwl_handling;
  const char* top_field;
  const char* bottom_field;
};

// Needs no state of its own; it exists to give the parameterized test its suite.
class CoefficientsAtTheWater : public ::testing::TestWithParam<WaterCase> {};

// Method 0, a given coefficient, still prints its rows with the HYOJN2 form. The fields are
// searched for after that form's line, so the lines that open the table play no part.
TEST_P(CoefficientsAtTheWater, AreDashedWhereTheLayerIsNotBelowIt) {
  ScratchFolder folder;
  const WaterCase& p = GetParam();
  formats::HikaeSikHeader h = seismic_header(0);
  h.rwl_seismic_handling = p.rwl_handling;
  const auto r = one_layer(p.top, p.bottom);
  const Lines lines =
      section_lines([&](report::ChapterFile& f) { print_layer_seismic_table(f, h, *r, kPassiveSide, kMainSoilPart); });
  EXPECT_TRUE(in_order(lines, {"$0  HYOJN2.PFM", p.top_field, p.bottom_field})) << p.name;
}

// The cases fix how near counts as at the water. A top at 0.99995 is still treated as at 1.0 and
// dashed under handling 2, while 0.9999 is below it and prints 0.25. The handling matters to the
// top: a bottom at exactly 1.0 is dashed even under handling 1. The case names become part of the
// test names, so they may hold letters, digits and underscores but no blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoefficientsAtTheWater,
    ::testing::Values(WaterCase{"TopAtTheWaterTakenThere", 1.0, -4.0, 1, "04    0.25", "05    0.26"},
                      WaterCase{"TopAtTheWaterNotTakenThere", 1.0, -4.0, 2, "04  ───", "05    0.26"},
                      WaterCase{"TopJustBelowTheWaterNotTakenThere", 0.99995, -4.0, 2, "04  ───", "05    0.26"},
                      WaterCase{"TopOneTenThousandthBelow", 0.9999, -4.0, 2, "04    0.25", "05    0.26"},
                      WaterCase{"TopAboveTheWater", 3.0, -4.0, 1, "04  ───", "05    0.26"},
                      WaterCase{"BottomAtTheWater", 3.0, 1.0, 1, "04  ───", "05  ───"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The layer from 3.0 to 2.0 lies above the water at 1.0, so neither 0.25 nor 0.26 appears, yet the
// angles 14.0 and 14.6 are still printed. The replacement part starts without the "1) 主働側" line
// that opens the main soil's table.
TEST(LayerSeismicTable, ArayokoFormulaOfTheReplacementSoilAboveTheWater) {
  ScratchFolder folder;
  const formats::HikaeSikHeader h = seismic_header(3);
  const auto r = one_layer(3.0, 2.0);
  // This form has fields for two values that one_layer leaves alone: 1.5 comes out in field 04 and
  // 9.25 in field 07, both with three decimals. The 7.5 of value_j goes to field 97 at the head.
  r->value_h[0] = 1.5;
  r->factor_d_bottom[0] = 9.25;
  EXPECT_EQ(
      section_lines([&](report::ChapterFile& f) { print_layer_seismic_table(f, h, *r, kActiveSide, kReplacementSoilPart); }),
      (Lines{"$R  8", "$0  ARAYOKO1.PFM", "98    0.15", "97     7.500", "$H  ARAYOKO1.PFM", "98    0.15",
             "97     7.500", "$0  ARAYOKO2.PFM", "00    3.00", "01    2.00", "02    1.00", "03    12.345", "04     1.500",
             "05  ────", "06  ────", "07     9.250", "08  ───", "09  ───", "10    14.0", "11    14.6", "$0  ARAYOKO3.PFM",
             "$H", "$F"}));
}

// The anchor-plate part writes the case heading and its own section heading before the table,
// which the distance chapter's parts do not.
TEST(LayerSeismicTable, NikenFormulaInTheAnchorPlateChapterHeadsTheSeismicCase) {
  ScratchFolder folder;
  const formats::HikaeSikHeader h = seismic_header(2);
  const auto r = one_layer(2.0, -3.0);  // top above the water, bottom below
  // The layer crosses the water, so its top fields are dashed and its bottom fields filled. Since
  // the top factor is 4.0 and not zero, the dashes in field 08 follow from the level and not from
  // an empty value.
  r->factor_e_top[0] = 4.0;
  r->factor_e_bottom[0] = 5.0;
  const Lines lines =
      section_lines([&](report::ChapterFile& f) { print_layer_seismic_table(f, h, *r, kActiveSide, kPlateChapterPart); });
  // The first seven lines are compared exactly, because nothing may come between the headings; the
  // rows after them are checked by their order.
  EXPECT_EQ((Lines{lines.begin(), lines.begin() + 7}),
            (Lines{"$R  13", "$M1 地震時", "$0  1行.PFM", "$M2 各土層毎の震度及び、地震合成角", "$0  1行.PFM",
                   "$0  ETCMDS.PFM", "99    1) 主働側"}));
  EXPECT_TRUE(in_order(lines, {"$0  NIKEN2.PFM", "08  ────", "09     5.000", "10  ───", "11    0.26", "13    14.6",
                               "$0  1行.PFM", "$H", "$F"}));
}

TEST(LayerSeismicMethod, AGivenCoefficientIsPrintedWithTheRunsDecimals) {
  ScratchFolder folder;
  formats::HikaeSikHeader h = seismic_header(0);
  h.seismic_digits = 3;
  h.apparent_seismic_coefficient = 0.2;
  EXPECT_EQ(section_lines([&](report::ChapterFile& f) { print_layer_seismic_method(f, h); }),
            (Lines{"$M2 各層毎の震度及び、地震合成角", "$0  1行.PFM", "$2  SHINDO6.PFM", "98   0.200"}));
}

// --- Distance chapters -------------------------------------------------------

// One printed layer in each block, one active and one passive plane row.
struct CaseRecords {
  // The members below are initialized before this body runs, so the pointers can be used here
  // although they are declared further down.
  CaseRecords() {
    for (auto* block : {active.get(), passive.get(), replacement_active.get(), replacement_passive.get()}) {
      block->layer_count = 1;
      block->level_top[0] = 3.0;
      block->level_bottom[0] = -5.0;
    }
    // Row 0 is the active plane, and the passive ones start at row 1. Switch 2 is the value the
    // chapter takes as replacement soil present, so tests without that soil set it back to 0.
    tie_length->row_count = 2;
    tie_length->first_passive_row = 1;
    tie_length->replacement_switch = 2;
    tie_length->required_distance = 10.0;  // the figure closing the chapter draws it
  }
  // The first four entries have the same type, so swapping two of them would still compile and put
  // the wrong soil into the chapter: main active, main passive, then the replacement pair.
  DistanceCaseRecords records() const {
    return {*active, *passive, *replacement_active, *replacement_passive, *tie_length};
  }

  // Held by pointer, so `records()` dereferences them; the object has to outlive the chapter call
  // that uses what it returns.
  std::unique_ptr<formats::EarthPressureBlock> active = report::allocate_record<formats::EarthPressureBlock>("t");
  std::unique_ptr<formats::EarthPressureBlock> passive = report::allocate_record<formats::EarthPressureBlock>("t");
  std::unique_ptr<formats::EarthPressureBlock> replacement_active =
      report::allocate_record<formats::EarthPressureBlock>("t");
  std::unique_ptr<formats::EarthPressureBlock> replacement_passive =
      report::allocate_record<formats::EarthPressureBlock>("t");
  std::unique_ptr<formats::TieLengthSection> tie_length = report::allocate_record<formats::TieLengthSection>("t");
};

// Runs the fullest path through the chapter: computed pressures, seismic tables, replacement soil
// and a passive side. The anchorage type left by the empty header is not the pile group, so the
// passive side applies.
TEST(DistanceChapter, SeismicCaseWithReplacementSoilPrintsBothPartsOfBothSides) {
  ScratchFolder folder;
  AncrepRun run{};
  run.header = seismic_header(1);
  // Derived from the header, so it has to come after the header is filled.
  run.pressure = report::section_settings_from_header(run.header);
  const CaseRecords c;
  const auto seismic = one_layer(0.0, -5.0);
  // One seismic record stands for the four of main and replacement soil on both sides, because the
  // test looks at the order and number of tables and not at their values.
  write_distance_chapter_seismic(run, c.records(), {*seismic, *seismic, *seismic, *seismic});
  const Lines lines = read_crlf_lines("RQDX3050.PDT");
  EXPECT_EQ(lines.front(), "[地震時]前面矢板-控え工間距離の検討");
  // The "$M0" chapter heading belongs to the ordinary case, so the seismic chapter must not repeat
  // it.
  EXPECT_EQ(count_of(lines, "$M0 前面矢板-控え工間距離の検討"), 0);
  EXPECT_TRUE(in_order(lines, {"$M1 地震時", "$M2 条 件", "$0  TAILNJKN.PFM", "$M2 各層毎の震度及び、地震合成角",
                               "99    1) 主働側", "$0  HYOJN1.PFM", "$0  HYOJN1.PFM", "99    2) 受働側",
                               "$0  HYOJN1.PFM", "$0  HYOJN1.PFM", "$M2 主働崩壊角", "$0  JS_DTT1.PFM",
                               "$0  JS_DTT1.PFM", "$0  JJ_ZITAT.PFM", "$0  JS_ZITA1.PFM", "$0  JS_ZITA1.PFM",
                               "$M2 受働崩壊角", "$0  JS_DTT1.PFM", "$0  JS_DTT1.PFM", "$0  JJ_ZITAT.PFM",
                               "$0  JS_ZITA1.PFM", "$0  JS_ZITA1.PFM", "$M2 前面矢板-控え工間距離の算出",
                               "$0  TIZICAL.PFM"}));
  // Two sides times two soils make four seismic tables.
  EXPECT_EQ(count_of(lines, "$0  HYOJN1.PFM"), 4);
  EXPECT_EQ(count_of(lines, "$0  JJ_ZITAT.PFM"), 2);  // the replacement tables follow their main tables
  EXPECT_TRUE(follows_chapter_grammar("RQDX3050.PDT"));
}

// A run without seismic case or replacement soil: the chapter opens with its own heading and has
// one pressure table and one angle table per side.
TEST(DistanceChapter, OrdinaryCaseWithoutReplacementHasItsChapterHeading) {
  ScratchFolder folder;
  AncrepRun run{};
  run.header.virtual_projection_flag = 1;
  run.pressure = report::section_settings_from_header(run.header);
  // Added to the start length 2.0 set below, 1.25 gives the 3.250 expected in field 01. The first
  // zero depth 9.75 agrees with it, since 9.75 / 3 is also 3.250.
  run.distance.projection_length[kOrdinaryCase] = 1.25;
  CaseRecords c;
  c.tie_length->replacement_switch = 0;
  c.tie_length->anchor_start_length = 2.0;
  run.distance.first_zero_depth[kOrdinaryCase] = 9.75;
  write_distance_chapter_normal(run, c.records());
  const Lines lines = read_crlf_lines("RQDX3040.PDT");
  EXPECT_EQ(lines.front(), "[常  時]前面矢板-控え工間距離の検討");
  EXPECT_EQ((Lines{lines.begin() + 2, lines.begin() + 6}),
            (Lines{"$M0 前面矢板-控え工間距離の検討", "$0  1行.PFM", "$M1 常  時", "$0  1行.PFM"}));
  // The anchorage length and the projection: a third of the first zero of
  // the anchor pile's moment, which the line prints beside it.
  EXPECT_TRUE(in_order(lines, {"$0  TAILNJKN.PFM", "01    3.250", "04    9.750"}));
  EXPECT_EQ(count_of(lines, "$0  JO_DTT1.PFM"), 2);
  EXPECT_EQ(count_of(lines, "$0  JO_ZITA1.PFM"), 2);
  // The ordinary case passes no seismic records, so the section with the coefficients per layer is
  // skipped.
  EXPECT_EQ(count_of(lines, "$M2 各層毎の震度及び、地震合成角"), 0);
  EXPECT_TRUE(follows_chapter_grammar("RQDX3040.PDT"));
}

// c-phi layers get their collapse angles by the rule of cohesive soil: the
// page says so under the rule of the side that has them.
TEST(DistanceChapter, CPhiLayersAreSaidToTakeTheCohesiveRule) {
  // Kind 3 is the c-phi soil. The note is counted per side, so 3 on both sides gives two, and
  // kinds 1 and 2 give none.
  const struct {
    int active_kind, passive_kind;
    int notes;
  } cases[] = {{1, 2, 0}, {3, 1, 1}, {1, 3, 1}, {3, 3, 2}};
  for (const auto& k : cases) {
    // A new folder per pass, because the passes write the same chapter name and a file left by the
    // pass before could hide a failed write.
    ScratchFolder folder;
    AncrepRun run{};
    run.pressure = report::section_settings_from_header(run.header);
    CaseRecords c;
    // Switches the replacement soil off, so the note depends on the two main blocks alone.
    c.tie_length->replacement_switch = 0;
    c.active->soil_kind[0] = k.active_kind;
    c.passive->soil_kind[0] = k.passive_kind;
    write_distance_chapter_normal(run, c.records());
    const Lines lines = read_crlf_lines("RQDX3040.PDT");
    EXPECT_EQ(count_of(lines, "$0  ZITA_CPN.PFM"), k.notes) << k.active_kind << " " << k.passive_kind;
    if (k.active_kind == 3) {
      // The note must stand between the rule's heading and the first pressure table, not merely
      // somewhere in the chapter.
      EXPECT_TRUE(in_order(lines, {"$M2 主働崩壊角", "$0  ZITA_CPN.PFM", "$0  JO_DTT1.PFM"}));
    }
  }
}

// The lateral flag stays 0 in the empty run, which together with the pile group takes the passive
// side away. The flag for given pressures then replaces the pressure tables with the table of
// given angles.
TEST(DistanceChapter, CoupledPilesWithoutLateralCheckAndGivenPressuresShowTheActiveSideOnly) {
  ScratchFolder folder;
  AncrepRun run{};
  run.header.anchorage_type = formats::kAnchorPileGroup;
  run.header.towing_flag = 1;
  run.header.arbitrary_pressure_flag = 1;
  // The records still hold a passive block and a passive plane row, so the passive part is left
  // out because of the run's settings and not for want of data.
  CaseRecords c;
  c.tie_length->replacement_switch = 0;
  write_distance_chapter_towing(run, c.records());
  const Lines lines = read_crlf_lines("RQDX3060.PDT");
  EXPECT_EQ(lines.front(), "[けん引時]前面矢板-控え工間距離の検討");
  EXPECT_TRUE(in_order(lines, {"$M1 けん引力作用時", "$0  TAILNKM2.PFM", "$M2 主働崩壊角", "$0  NZETAS1.PFM",
                               "98  ζ$Sa$Z"}));
  EXPECT_EQ(count_of(lines, "$0  NZETAS1.PFM"), 1);
  EXPECT_EQ(count_of(lines, "$M2 受働崩壊角"), 0);
  // Given pressures have no computation to show, hence no earth-pressure table.
  EXPECT_EQ(count_of(lines, "$0  JO_DTT1.PFM"), 0);
  EXPECT_EQ(count_of(lines, "99    2) 受働側の算定"), 0);  // the computation ends after the active side
  EXPECT_TRUE(follows_chapter_grammar("RQDX3060.PDT"));
}

// An anchor plate from 2.5 down to -3.5 m, tied at 0.0 m to a front wall tied at
// 1.5 m: its passive plane starts l = 5.0 m below the tie line at the distance D.
struct PlateStart {
  // The two fields with defaults stand last, so a case can end after its wanted lines and take 3.0
  // degrees and 27.918.
  const char* name;
  int ground_below_tie;
  int reduction;
  double start;  // the lower end of the deepest passive segment
  Lines wanted;
  double tie_angle = 3.0;
  double distance = 27.918;
};

class PlatePlaneStart : public ::testing::TestWithParam<PlateStart> {};

// Sets up one plate whose levels stay the same in the cases, while the flags, tie angle, distance
// and start level vary.
TEST_P(PlatePlaneStart, IsStatedWithTheValuesItFollowsFrom) {
  ScratchFolder folder;
  AncrepRun run{};
  run.header.anchorage_type = formats::kAnchorPlate;
  run.header.tie_level = 1.5;
  run.header.tie_angle = GetParam().tie_angle;  // the input angle the planes took
  run.header.ground_below_tie_flag = GetParam().ground_below_tie;
  run.pressure = report::section_settings_from_header(run.header);
  CaseRecords c;
  c.tie_length->replacement_switch = 0;
  c.tie_length->plate_top_level = 2.5;
  c.tie_length->plate_bottom_level = -3.5;
  c.tie_length->plate_tie_level = 0.0;
  // Matches the depth the page works out from the levels: front tie level 1.5 less plate bottom
  // -3.5 is 5.0.
  c.tie_length->anchor_start_length = 5.0;
  c.tie_length->required_distance = GetParam().distance;
  c.tie_length->plate_layout_flag = GetParam().reduction;
  // Row 1 is the first passive row of CaseRecords, and its level is where the printed sum has to
  // end.
  c.tie_length->row_level[1] = GetParam().start;
  write_distance_chapter_normal(run, c.records());
  const Lines lines = read_crlf_lines("RQDX3040.PDT");
  EXPECT_TRUE(in_order(lines, GetParam().wanted));
  EXPECT_TRUE(follows_chapter_grammar("RQDX3040.PDT"));
}

INSTANTIATE_TEST_SUITE_P(
    Plate, PlatePlaneStart,
    ::testing::Values(
        // The input tie angle of 3 degrees lowers the tie line by tan 3° × 27.918 at the plate.
        PlateStart{"SlopingTie",
                   0,
                   0,
                   -4.963,
                   {"$0  TAILNHB1.PFM", "00  1.500 － (-3.500) ＝ 5.000 m", "03  tan 3.0° × 27.918 ＝ 1.463 m",
                    "06  -3.500 － 1.463 ＝ -4.963 m"}},
        // The angle is the engine's, not one worked back from the drop rounded to the millimetre.
        PlateStart{"AShortDistance",
                   0,
                   0,
                   -3.509,
                   {"$0  TAILNHB1.PFM", "03  tan 5.0° × 0.100 ＝ 0.009 m", "06  -3.500 － 0.009 ＝ -3.509 m"},
                   5.0,
                   0.1},
        PlateStart{"HorizontalTie",
                   0,
                   0,
                   -3.5,
                   {"$0  TAILNHB1.PFM", "03  tan 0.0° × 27.918 ＝ 0.000 m", "06  -3.500 － 0.000 ＝ -3.500 m"},
                   0.0},
        // Below the ground, which lies under the tie line there, rather than below the tie line.
        PlateStart{
            "GroundBelowTheTie",
            1,
            0,
            -4.5,
            {"$0  TAILNHB3.PFM", "00  1.500 － (-3.500) ＝ 5.000 m", "04    27.918", "06  0.500 － 5.000 ＝ -4.500 m"}},
        // A given distance shorter than required traces the plane up from the plate's bottom.
        PlateStart{"GivenDistance", 0, 1, -3.5, {"$0  TIZICAL3.PFM", "$0  TAILNHB2.PFM", "00   -3.500"}}),
    [](const ::testing::TestParamInfo<PlateStart>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ancrep
