/*
 * Checks the plate's reader and its chapter against real files. The first tests let the engine's
 * own section writers produce HIKAE.SIK and read it back, with a sentinel behind the last section
 * to show that the reader stopped in the right place; a second group feeds broken force sections
 * and expects the run to end. The chapter tests skip the file: PlateFixture builds the records in
 * memory, a test changes the few values it is about, and the written chapter is compared line by
 * line. The file names are relative, so a test creates its ScratchFolder before anything else.
 */
#include "reports/ancrep/plate_anchorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engines/hikae/length_sections.h"
#include "engines/hikae/plate_sections.h"
#include "formats/anchorage_types.h"
#include "platform/file.h"
#include "reports/common/zero_fill.h"
#include "tests/support/box_recorder.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace ancrep {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::follows_chapter_grammar;
using test_support::holds_run;
using test_support::read_crlf_lines;
using test_support::ScratchFolder;
using test_support::write_file;
using Lines = std::vector<std::string>;

// Shared by the code that writes the files and the code that opens them again. The chapter's name
// is chosen inside write_plate_anchorage_chapter, and kChapter has to agree with it.
constexpr const char* kSik = "HIKAE.SIK";
constexpr const char* kChapter = "RQDX3030.PDT";

// The name of a case in a table of cases.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& param_info) {
  // GoogleTest builds the test's name from this, so the names in a table must be unique and
  // consist of letters, digits or underscores.
  return param_info.param.name;
}

// Compares whole lines, blanks included. A check that a line is absent is therefore only worth
// something if the text is spelled exactly as the chapter would print it.
bool holds(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A case_count of 1 stands for the ordinary case and 2 adds the seismic one; the towing case hangs
// on its own flag. All other members are zero, so the pressures count as computed ones, not
// user-given.
formats::HikaeSikHeader header_with(int case_count, int towing_flag) {
  formats::HikaeSikHeader header{};
  header.case_count = case_count;
  header.towing_flag = towing_flag;
  header.anchorage_type = formats::kAnchorPlate;
  return header;
}

// --- the engine's sections read back ----------------------------------------

hikae::pressure_strip_table passive_strips(double total) {
  // A passive side with a reduction and one strip of each shape. The strips agree with their
  // intensities: the triangle has 12 × 1.0 / 2 = 6 and the rectangle 12 × 1.0 = 12, together 18.
  // The total is a parameter so that the cases can be told apart.
  hikae::pressure_strip_table t;
  t.slices = {{0.5, 1.5, 0.0, 12.0}, {1.5, 2.5, 12.0, 20.0}};
  t.top_kind = formats::kSandySoil;
  t.top_kp = 3.0;
  t.top_unit_weight = 18.0;
  t.reduction_depth = 0.8;
  t.reduction_force = 4.25;
  t.reduced = 1;
  t.strips = {{hikae::kTriangleStrip, 12.0, 1.0, 6.0}, {hikae::kRectangleStrip, 12.0, 1.0, 12.0}};
  t.total = total;
  return t;
}

// For each computed case the plate's soil layers and forces, then the two
// seismic sections and the safety factors; a sentinel line follows.
void write_plate_sections(int cases) {
  // The sections must be written in the order in which read_plate_anchorage takes them, and the
  // number of cases must match the header the test reads with.
  formats::OutputFile sik(kSik);
  hikae::anchor_soil_table soil;
  soil.count = 1;
  soil.depth[0] = {0.0, 3.0};
  soil.collapse_angle[0] = {30.0, 31.0};
  hikae::seismic_work_table seismic;
  const engine::DepthDatum tie_at_zero{0.0};
  for (int c = 0; c < cases; ++c) {
    formats::write_earth_pressure_block(sik.get(), hikae::soil_layer_section(tie_at_zero, soil),
                                        formats::kPlateActiveSoilHeading);
    formats::write_earth_pressure_block(sik.get(), hikae::soil_layer_section(tie_at_zero, soil),
                                        formats::kPlatePassiveSoilHeading);
    formats::write_horizontal_forces(sik.get(), hikae::horizontal_force_section(hikae::pressure_strip_table{}),
                                     formats::kPlateActiveForceHeading);
    // Totals of 18, 19 and 20 for the three cases, so a section that lands in the wrong case is
    // noticed. The active side above is left empty, which also covers a section with no parts.
    formats::write_horizontal_forces(sik.get(), hikae::horizontal_force_section(passive_strips(18.0 + c)),
                                     formats::kPlatePassiveForceHeading);
  }
  formats::write_layer_seismic_section(sik.get(), hikae::layer_seismic_section(tie_at_zero, seismic),
                                       "$ 控え版計算用主働側震度データ");
  formats::write_layer_seismic_section(sik.get(), hikae::layer_seismic_section(tie_at_zero, seismic),
                                       "$ 控え版計算用受働側震度データ");
  hikae::plate_safety_result safety;
  // Values for the third case alone, the towing case, which shows that the safety section is read
  // through to its last case.
  safety.cases[2] = {5.0, 30.0, 10.0, 2.0, 1.5};
  formats::write_plate_safety_factors(sik.get(), hikae::plate_safety_section(tie_at_zero, safety));
  sik.write("$ 次の見出し\n77\n");
  // The tests open the same file for reading next, so the writer has to be finished with it first.
  sik.close();
}

TEST(PlateSections, EveryComputedCaseReadsBackInStep) {
  ScratchFolder folder;
  write_plate_sections(3);
  platform::File file = platform::open_file(kSik, "rb");
  formats::ResultFile sik(file.get(), kSik);
  // Two cases plus the towing flag make three computed cases, as many as were written.
  const plate_anchorage plate = read_plate_anchorage(sik, header_with(2, 1));
  // 77 can be the next number only if the reader took exactly the plate's sections: one line too
  // few or too many would bring up something else.
  EXPECT_EQ(sik.line().integer(), 77);

  for (int c = 0; c < kCaseCount; ++c) {
    SCOPED_TRACE(c);
    // An assertion that ends the test, because the record is dereferenced a few lines further
    // down.
    ASSERT_TRUE(plate.passive_forces[c]);
    EXPECT_EQ(plate.active_blocks[c]->layer_count, 1);
    EXPECT_DOUBLE_EQ(plate.active_blocks[c]->collapse_angle_bottom[0], 31.0);
    EXPECT_EQ(plate.active_forces[c]->part_count, 0);
    const formats::HorizontalForceSection& p = *plate.passive_forces[c];
    EXPECT_EQ(p.side_code, 1);
    // The engine's top_kp of 3.0 and top_unit_weight of 18.0 arrive under these names, so the
    // check covers the mapping as well as the file format.
    EXPECT_DOUBLE_EQ(p.reduction_coefficient, 3.0);
    EXPECT_DOUBLE_EQ(p.reduction_unit_weight, 18.0);
    EXPECT_DOUBLE_EQ(p.reduction_depth, 0.8);
    EXPECT_DOUBLE_EQ(p.reduction_force, 4.25);
    EXPECT_EQ(p.reduction_flag, 1);
    EXPECT_EQ(p.layer_count, 2);
    EXPECT_DOUBLE_EQ(p.layer_pressures[1][1], 20.0);
    EXPECT_EQ(p.part_count, 2);
    // The engine's strip kinds must arrive as the codes the chapter compares with: 0 is printed as
    // a triangle and 1 as a rectangle.
    EXPECT_EQ(p.part_shape[0], 0);
    EXPECT_EQ(p.part_shape[1], 1);
    EXPECT_DOUBLE_EQ(p.part_force[1], 12.0);
    EXPECT_DOUBLE_EQ(p.total_force, 18.0 + c);
  }
  EXPECT_DOUBLE_EQ(plate.safety->passive_resultant[2], 30.0);
  EXPECT_DOUBLE_EQ(plate.safety->plate_safety_factor[2], 2.0);
  EXPECT_DOUBLE_EQ(plate.safety->required_safety_factor[2], 1.5);

  // The chapter of what was read, its layers in the shared pressure tables.
  const plate_seismic_table_printer no_table = [](report::ChapterFile&, const formats::LayerSeismicSection&, int) {};
  // Printing what was really read shows that the file's records suit the chapter. The table
  // printer writes nothing here, as its output is not the subject.
  write_plate_anchorage_chapter(formats::JobHeader{}, header_with(2, 1), report::pressure_section_settings{}, plate,
                                no_table);
  EXPECT_TRUE(follows_chapter_grammar(kChapter));
  const Lines lines = read_crlf_lines(kChapter);
  // One row for each computed case, the towing case among them.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$2  HBNF2.PFM"), 3);
}

TEST(PlateSections, OnlyTheComputedCasesAreRead) {
  ScratchFolder folder;
  write_plate_sections(1);
  platform::File file = platform::open_file(kSik, "rb");
  formats::ResultFile sik(file.get(), kSik);
  const plate_anchorage plate = read_plate_anchorage(sik, header_with(1, 0));
  // Reading sections for cases that were not computed would run into the seismic sections and past
  // the sentinel.
  EXPECT_EQ(sik.line().integer(), 77);
  EXPECT_TRUE(plate.active_blocks[kOrdinaryCase]);
  EXPECT_FALSE(plate.active_blocks[kSeismicCase]);
  EXPECT_FALSE(plate.passive_forces[kTowingCase]);
}

// The text is all that HIKAE.SIK holds, beginning directly with a horizontal force section.
struct BadForces {
  const char* name;
  std::string text;
};

class BadForceSection : public ::testing::TestWithParam<BadForces> {};

// A bad section does not come back to the caller as an error: the reader ends the run with exit
// code 1 after showing one message box.
TEST_P(BadForceSection, EndsTheRunWithExitCode1) {
  ScratchFolder folder;
  BoxRecorder boxes;
  write_file(kSik, GetParam().text);
  platform::File file = platform::open_file(kSik, "rb");
  formats::ResultFile sik(file.get(), kSik);
  // Allocated outside the checked call, so the exit code observed belongs to the reader alone.
  auto record = report::allocate_record<formats::HorizontalForceSection>("test");
  EXPECT_EQ(exit_code_of([&] { formats::read_horizontal_forces(sik, *record); }), 1);
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

// The first two texts announce a count that is too large, 26 layers or 21 parts, and must be
// refused although no rows follow. The third announces 2 parts but has a single row before the
// next heading.
INSTANTIATE_TEST_SUITE_P(Cases, BadForceSection,
                         ::testing::Values(BadForces{"TooManyLayers", "26\n"},
                                           BadForces{"TooManyParts", "0\n0 0 0 0 0 0\n21 0\n"},
                                           BadForces{"CutInItsParts", "0\n0 0 0 0 0 0\n2 5.0\n0 1 1 1\n$ 次\n"}),
                         case_name<BadForces>);

// --- the chapter --------------------------------------------------------------

// Records of every case, built in memory.
struct PlateFixture {
  // All three cases have records, whatever the test prints; the header passed to write() picks the
  // ones that appear. Members a test does not set count as zero, which means no layers, no parts,
  // no reduction and triangular shapes.
  plate_anchorage plate;

  PlateFixture() {
    for (int c = 0; c < kCaseCount; ++c) {
      plate.active_blocks[c] = report::allocate_record<formats::EarthPressureBlock>("test");
      plate.passive_blocks[c] = report::allocate_record<formats::EarthPressureBlock>("test");
      plate.active_forces[c] = report::allocate_record<formats::HorizontalForceSection>("test");
      plate.passive_forces[c] = report::allocate_record<formats::HorizontalForceSection>("test");
    }
    plate.active_seismic = report::allocate_record<formats::LayerSeismicSection>("test");
    plate.passive_seismic = report::allocate_record<formats::LayerSeismicSection>("test");
    plate.safety = report::allocate_record<formats::PlateSafetySection>("test");
    // Three different levels, so that two swapped fields would show.
    plate.safety->plate_top_level = 2.5;
    plate.safety->plate_bottom_level = 0.5;
    plate.safety->plate_tie_level = 1.5;
  }

  // Writes the chapter; the seismic tables show as marker lines.
  Lines write(const formats::HikaeSikHeader& header) const {
    // The real table belongs to the distance sections. A single heading per side is enough to see
    // where, and in which order, the chapter calls the printer.
    const plate_seismic_table_printer seismic = [](report::ChapterFile& file, const formats::LayerSeismicSection&,
                                                   int side) {
      file.heading(2, side == 0 ? "主働側の震度" : "受働側の震度");
    };
    // Each call writes the chapter anew under the same name. The lines are returned by value, so a
    // test can keep one result, change the fixture and write again.
    write_plate_anchorage_chapter(formats::JobHeader{}, header, report::pressure_section_settings{}, plate, seismic);
    EXPECT_TRUE(follows_chapter_grammar(kChapter));
    return read_crlf_lines(kChapter);
  }
};

TEST(PlateChapter, OpensWithTheConditions) {
  ScratchFolder folder;
  // The levels 2.5, 0.5 and 1.5 have to appear as top, bottom and tie in fields 00, 01 and 02,
  // seven characters wide behind the field number and its two blanks.
  const Lines lines = PlateFixture().write(header_with(1, 0));
  EXPECT_EQ(lines.front(), "控え工(控え版)の検討");
  EXPECT_TRUE(holds_run(lines, {"$M0 控え工（控え版）の検討", "$1  1行.PFM", "$M1 検討条件", "$0  1行.PFM",
                                "$M2 条 件", "$0  HBNJKN.PFM", "00     2.50", "01     0.50", "02     1.50"}));
}

// A c-phi row of the plate's active side comes with the formula it is worked
// by; sandy and cohesive rows need none.
TEST(PlateChapter, CPhiRowsComeWithTheirFormula) {
  ScratchFolder folder;
  // Kind 3 is the c-phi soil. A fresh fixture in each round keeps the rounds independent, and
  // comparing with c_phi checks both that the formula is there for kind 3 and that it is missing
  // for 1 and 2.
  for (const int soil_kind : {1, 2, 3}) {
    PlateFixture f;
    formats::EarthPressureBlock& active = *f.plate.active_blocks[kOrdinaryCase];
    active.layer_count = 1;
    active.soil_kind[0] = soil_kind;
    active.wall_angle[0] = 0.0;
    const Lines lines = f.write(header_with(1, 0));
    const bool c_phi = soil_kind == 3;
    EXPECT_EQ(holds_run(lines, {"$0  JJ_DTCP.PFM", "98    0.0", "97  θ：常時は θ ＝ 0"}), c_phi) << soil_kind;
  }
}

TEST(PlateChapter, ResultantsMarkOnlyTheTriangularParts) {
  ScratchFolder folder;
  PlateFixture f;
  formats::HorizontalForceSection& active = *f.plate.active_forces[kOrdinaryCase];
  // A rectangle of 10 over a height of 2 gives a force of 20. With the two passive parts below,
  // the block size is 1 + 2 + 14 = 17, the number expected behind "$R".
  active.part_count = 1;
  active.part_shape[0] = 1;
  active.part_pressure[0] = 10.0;
  active.part_height[0] = 2.0;
  active.part_force[0] = 20.0;
  active.total_force = 20.0;
  formats::HorizontalForceSection& passive = *f.plate.passive_forces[kOrdinaryCase];
  // The shape of the first part stays at zero, which makes it the one triangle among the three
  // parts; the second is set to a rectangle.
  passive.part_count = 2;
  passive.part_shape[1] = 1;
  passive.part_pressure[0] = 30.0;
  const Lines lines = f.write(header_with(1, 0));
  EXPECT_TRUE(holds_run(
      lines, {"$R  17", "$M2 土圧の水平成分合力の算定", "$0  1行.PFM", "$0  HBNPH1.PFM", "99  主働土圧", "98  Ｅ$Sa$Z",
              "97  Ｐ$Sa$Z", "$0  HBNPH2.PFM", "00     1", "02         10.000", "03     x    2.000", "04     20.000",
              "$0  HBNPH3.PFM", "00     20.000", "$0  HBNPH1.PFM", "99  受働土圧"}));
  EXPECT_TRUE(holds_run(lines, {"00     1", "01   1/2", "02     x   30.000"}));
  EXPECT_TRUE(holds_run(lines, {"00     2", "02          0.000"}));
  // Counts the mark over the whole chapter, so a rectangle on either side that was given "1/2"
  // would fail the test.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "01   1/2"), 1);
}

// What the stability check calls Ep', with and without the reduction.
constexpr const char* kReducedEp = "Ｅ$Sp$Z'：受働土圧の水平成分合力(低減後)(kN/m)";
constexpr const char* kNotReducedEp =
    "Ｅ$Sp$Z'：受働土圧の水平成分合力(kN/m)（受働土圧は低減しない：Ｅ$Sp$Z' ＝ Ｅ$Sp$Z）";

// A factor after its sign "x" stands apart from it however wide it prints:
// a passive intensity of five digits (a heavy strong sand under a large
// surcharge) ran up against its "x". The intensity and the height of the
// narrower parts print as they did.
TEST(PlateChapter, AFactorOfEveryWidthStandsApartFromItsSign) {
  ScratchFolder folder;
  PlateFixture f;
  formats::HorizontalForceSection& passive = *f.plate.passive_forces[kOrdinaryCase];
  // The number format is at least nine characters wide. 5346.293 brings its own blank, 16833.598
  // and 10990.000 fill the width exactly, and -1000000.000 goes beyond it. The third row is a
  // rectangle, whose missing sign must leave the same column.
  const struct {
    int shape;
    double pressure;
    double height;
    const char* pressure_text;
    const char* height_text;
  } parts[] = {
      {0, 5346.293, 4.5, "   x 5346.293", "   x    4.500"},
      {0, 16833.598, 4.5, "   x 16833.598", "   x    4.500"},
      {1, 16833.598, 4.5, "     16833.598", "   x    4.500"},
      {0, -1000000.0, 10990.0, "   x -1000000.000", "   x 10990.000"},
  };
  passive.part_count = static_cast<int>(std::size(parts));
  for (int i = 0; i < passive.part_count; ++i) {
    passive.part_shape[i] = parts[i].shape;
    passive.part_pressure[i] = parts[i].pressure;
    passive.part_height[i] = parts[i].height;
  }
  const Lines lines = f.write(header_with(1, 0));
  for (const auto& part : parts) {
    // Fields 02 and 03 are looked for as neighbours, so an intensity cannot be matched with the
    // height of another part.
    EXPECT_TRUE(holds_run(lines, {std::string("02  ") + part.pressure_text, std::string("03  ") + part.height_text}))
        << part.pressure_text;
  }
}

TEST(PlateChapter, TheReductionShowsOnlyWhenThePassivePressureIsReduced) {
  ScratchFolder folder;
  PlateFixture f;
  // The fixture as built has no reduction flag, so the section must be missing and the legend must
  // say that Ep' equals Ep.
  const Lines unreduced = f.write(header_with(1, 0));
  EXPECT_FALSE(holds(unreduced, "$M2 受働土圧の低減"));
  EXPECT_TRUE(holds_run(unreduced, {"$0  HBNF1.PFM", std::string("99  ") + kNotReducedEp}));

  formats::HorizontalForceSection& passive = *f.plate.passive_forces[kOrdinaryCase];
  // The same fixture is changed and written again, so the two chapters differ by the reduction
  // alone. The coefficient 3.12346 tests the four decimals (3.1235), and 50.5 - 4.25 = 46.25 tests
  // the last field.
  passive.reduction_flag = 1;
  passive.reduction_coefficient = 3.12346;
  passive.reduction_force = 4.25;
  passive.total_force = 50.5;
  EXPECT_TRUE(holds_run(f.write(header_with(1, 0)),
                        {"$M2 受働土圧の低減", "$0  HBNDEP.PFM", "00    3.1235", "01     0.000", "02     0.000",
                         "03     4.250", "04    50.500", "05    46.250"}));
  EXPECT_TRUE(holds_run(f.write(header_with(1, 0)), {"$0  HBNF1.PFM", std::string("99  ") + kReducedEp}));
}

TEST(PlateChapter, StabilityListsTheTowingCaseWithItsVerdict) {
  ScratchFolder folder;
  PlateFixture f;
  formats::PlateSafetySection& s = *f.plate.safety;
  s.plate_safety_factor[kOrdinaryCase] = 1.5;  // equal to the required factor
  s.required_safety_factor[kOrdinaryCase] = 1.5;
  s.passive_resultant[kTowingCase] = 30.0;
  s.plate_safety_factor[kTowingCase] = 1.2;
  s.required_safety_factor[kTowingCase] = 1.5;
  s.tie_spacing = 2.0;
  s.plate_tie_force[kTowingCase] = 25.0;  // 100 / (2 × 2.0) + 0
  // Ordinary and towing case without the seismic one between them: the row in the middle must be
  // left out while the towing row keeps its own caption and values.
  formats::HikaeSikHeader header = header_with(1, 1);
  header.towing_force = 100.0;
  header.sharing_count = 2;
  const Lines lines = f.write(header);
  EXPECT_TRUE(holds_run(lines, {"$M1 安定検討", "$0  HBNF1.PFM", "98    （けん引力作用時は表の下の式による）",
                                std::string("99  ") + kNotReducedEp, "$2  HBNF2.PFM", "99  (常  時)", "00     0.000",
                                "01     0.000", "02     0.000", "03   1.50", "04   1.50", "05   ≧ ", "06  OK"}));
  EXPECT_TRUE(holds_run(lines, {"$2  HBNF2.PFM", "99  (けん引力作用時)", "00    30.000", "01    25.000", "02     0.000",
                                "03   1.20", "04   1.50", "05   ＜ ", "06  OUT"}));
  EXPECT_FALSE(holds(lines, "99  (地震時)"));
  // Its T = P/(n·l) + R with the values it is worked from, under the rows.
  EXPECT_TRUE(holds_run(
      lines, {"06  OUT", "$0  HBNF3.PFM", "00   100.000", "01    2", "02   2.000", "03     0.000", "04    25.000"}));
  // Without the towing flag the same records must not bring up the formula, although the towing
  // values are still set.
  EXPECT_FALSE(holds(f.write(header_with(1, 0)), "$0  HBNF3.PFM"));
  // The towing case has no earth pressures of its own.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$M2 土圧の水平成分合力の算定"), 1);
}

TEST(PlateChapter, TheSeismicCaseOpensWithBothSeismicTables) {
  ScratchFolder folder;
  const Lines lines = PlateFixture().write(header_with(2, 0));
  const auto active_table = std::find(lines.begin(), lines.end(), "$M2 主働側の震度");
  // Ends the test when the heading is missing, since the next line looks at the element behind it.
  ASSERT_NE(active_table, lines.end());
  // Holds because the marker printer writes exactly one line per side and the chapter puts nothing
  // between the two tables.
  EXPECT_EQ(*(active_table + 1), "$M2 受働側の震度");
  // After the ordinary case's resultants and before the seismic ones.
  const auto first_resultants = std::find(lines.begin(), lines.end(), "$M2 土圧の水平成分合力の算定");
  // The search finds the first resultants, those of the ordinary case, so the seismic tables
  // belong to the second case and not to the first.
  EXPECT_LT(first_resultants, active_table);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$M2 土圧の水平成分合力の算定"), 2);
  EXPECT_TRUE(holds(lines, "99  (地震時)"));
}

TEST(PlateChapter, UserGivenPressuresPrintTheirTablesWithoutSeismicTables) {
  ScratchFolder folder;
  formats::HikaeSikHeader header = header_with(2, 0);
  // The header still computes the seismic case; the flag alone has to keep the seismic tables
  // away.
  header.arbitrary_pressure_flag = 1;
  const Lines lines = PlateFixture().write(header);
  EXPECT_FALSE(holds(lines, "$M2 主働側の震度"));
  // The resultants do not depend on where the pressures come from, so both cases still print
  // theirs.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$M2 土圧の水平成分合力の算定"), 2);
}

}  // namespace
}  // namespace ancrep
