/*
 * Tests the coupled piles' path from HIKAE.SIK to the printed chapters in two halves. The first
 * writes sections with the engine's own writers, reads them back through read_pile_group_anchorage
 * and compares field by field. The second fills the records in memory with GroupFixture, writes
 * the chapters into a scratch folder and searches their lines, or the pages the viewer lays out
 * from them. The files are named relative to the current folder, so each test makes its
 * ScratchFolder before it writes anything.
 */
#include "reports/ancrep/pile_group_anchorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engines/hikae/anchor_pile_sections.h"
#include "formats/anchorage_types.h"
#include "formats/output_file.h"
#include "outside/viewer_layout.h"
#include "outside/viewer_template_check.h"
#include "platform/file.h"
#include "platform/text.h"
#include "reports/common/zero_fill.h"
#include "tests/support/box_recorder.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/laid_out_lines.h"
#include "tests/support/rounding_rules.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shipped_data.h"

using test_support::kHalfToEven;

namespace ancrep {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::holds_run;
using test_support::read_crlf_lines;
using test_support::read_file;
using test_support::ScratchFolder;
using test_support::write_file;
using Lines = std::vector<std::string>;

constexpr const char* kSik = "HIKAE.SIK";
constexpr const char* kGroupChapter = "RQDX3030.PDT";
constexpr const char* kBearingChapter = "RQDX3031.PDT";
constexpr const char* kFrictionChapter = "RQDX3032.PDT";

// Whether a text line of the laid-out pages holds `text` (CP932), its runs
// set at their columns.
bool page_holds(const viewer::Report& report, const std::string& text) {
  // The search is for a substring within one laid-out line, so a text that the page breaks over
  // two lines is not found. The blanks between runs count, since the layout places each run at its
  // column.
  const Lines lines = test_support::laid_out_lines(report);
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Compares whole lines, padding included. An expected string has to carry the same blanks as the
// field, as in "00     46.000", or the test fails although the number is right.
bool holds(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int count_of(const Lines& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// --- the engine's sections read back ----------------------------------------

hikae::pile_group_design engine_group() {
  // One group whose values mostly differ from each other, so that two fields swapped between
  // writer and reader show up. Many of them sit at index 1 or 2 of their arrays, which a reader
  // that filled just the first entry would leave at another value.
  hikae::pile_group_design g;
  g.case_count = 2;
  g.towing_flag = 1;
  g.towing_force = 300.0;
  g.sharing_count = 2;
  g.lateral_flag = 1;
  g.installation_method = 1;
  g.group_conditions[2] = 4.0;
  g.seismic_coefficient = 0.15;
  g.concrete_unit_weight = 24.5;
  g.cover_count = 2;
  g.layer_depths[1][0] = 1.0;
  g.layer_depths[1][1] = 2.0;
  g.cover_unit_weight[1] = 18.0;
  g.cover_unit_weight_seismic[1] = 20.0;
  g.cover_weight[1] = 18.5;
  g.cover_weight_seismic[1] = 20.5;
  g.vertical_extra[1] = 5.0;
  g.super_weight[1] = 12.0;
  g.kh_method = 4;
  g.kh_source = 12.0;
  // Index 0 means that corrosion is considered. GroupFixture uses -1 for a group without it, and 0
  // there brings in the second section table.
  g.corrosion_index = 0;
  g.corrosion_total = 2.0;
  g.tie_spacing = 1.6;
  g.horizontal_component[2] = 150.0;
  g.horizontal_force[1] = 250.0;
  g.vertical_force[2] = 90.0;
  g.young_modulus = 200.0;
  g.modulus_mantissa = 2.0;
  g.modulus_exponent = 8;
  g.pile_kind = formats::kGroupHPiles;
  g.piles[0].pile_name.assign("H-400x400x13x21");
  g.piles[0].steel_grade = 2;
  g.piles[0].pile_width[0] = g.piles[0].effective_width[0] = 0.4;
  g.piles[0].pile_width[1] = g.piles[0].effective_width[1] = 0.398;
  g.piles[0].ground_width[0] = g.piles[0].ground_width[1] = 1.0;
  // Entry 0 is the push-in pile and entry 1 the pull-out pile; the read-back below reaches the
  // same entries through kPushInPile and kPullOutPile.
  formats::GroupPileValues& pull = g.piles[1];
  pull.pile_name.assign("H-350x350x12x19");
  pull.h_height[1] = 348.0;
  pull.h_flange[1] = 18.0;
  pull.steel_grade = 2;
  pull.inclination = 20.0;
  pull.pile_i[1] = 40000.0;
  pull.pile_allowable[2] = 210.0;
  pull.pile_width[1] = pull.effective_width[1] = 0.346;
  pull.pile_width[0] = pull.effective_width[0] = 0.35;
  pull.ground_width[0] = pull.ground_width[1] = 1.0;
  pull.pile_area[1] = 0.0165;
  pull.spring_length = 25.0;
  pull.beta[2][1] = 0.35;
  pull.lateral_spring[2] = 5000.0;
  pull.axial_force[2] = -420.0;
  pull.transverse_force[1] = 33.0;
  pull.pile_flag = 1;
  // The lateral method's determinants of the springs, positive in every case.
  g.group_axial_value[0] = 5.0;
  g.group_axial_value[1] = 6.0;
  g.group_axial_value[2] = 7.0;
  g.horizontal_displacement[1] = 0.012;
  // These counts tell the reader how many bearing records follow the group section, here 1 case x
  // 2 piles = 2. They have to match the entries that write_group_sections puts into r.cases, or
  // the reader loses step with the file.
  g.bearing_case_count = 1;
  g.bearing_pile_count = 2;
  return g;
}

// Makes the record of one driven H pile together with its negative-friction values. `tension` is 0
// for the pushed pile and 1 for the pulled one, whose axial force the callers pass as negative.
hikae::bearing_entry driven_entry(int tension, double axial_force) {
  hikae::bearing_entry e;
  hikae::driven_bearing_record& d = e.driven;
  d.tension = tension;
  // Just the last of the three segments gets a length and an N. The bearing section lists all
  // three, while the negative-friction section keeps the first two as layers and takes the third
  // as its tip row, with friction 2 x 30 x 4 = 240.
  d.segments.count = 3;
  d.segments.length[2] = 4.0;
  d.segments.n[2] = 30.0;
  d.segments.flag[0] = 1;
  d.sand_sum = 120.0;
  d.ra = 1500.0;
  d.axial_force = axial_force;
  d.d = 0.6;
  d.perimeter = 1.885;
  d.weight = 35.0;
  d.pile_kind = formats::kGroupHPiles;
  d.h = 0.4;
  d.b = 0.4;
  d.t1 = 0.013;
  d.t2 = 0.021;
  // The read-back finds these in different lines of the negative-friction section: ru_support and
  // ra in force_line[1] and [2], body_left in limit_line[1] and allowable in check_line[0].
  e.negative.ra = 800.0;
  e.negative.ru_support = 2400.0;
  e.negative.bearing_left = 1000.0;
  e.negative.body_left = 900.0;
  e.negative.allowable = 185.0;
  return e;
}

// Writes the sections in the order in which read_pile_group_anchorage expects them: the group
// first, then the bearing records and the negative friction, which one engine call writes
// together.
void write_group_sections() {
  formats::OutputFile sik(kSik);
  formats::write_pile_group_section(sik.get(), hikae::pile_group_section(engine::DepthDatum{}, engine_group()));
  hikae::bearing_settings s;
  s.installation_method = hikae::kDriven;
  // The two N values at the tip for the first case. Their mean, (20 + 40) / 2 = 30, is what the
  // test looks for in tip_line[2].
  s.first[0] = 20.0;
  s.second[0] = 40.0;
  hikae::bearing_results r;
  r.bearing_flag[0] = 1;
  r.negative_flag[0] = 1;
  r.negative_switch = 1;
  r.cases[0] = {driven_entry(0, 400.0), driven_entry(1, -420.0)};
  hikae::write_bearing_capacity_sections(kHalfToEven, sik.get(), s, r);
  // A marker after the last section. A reader that takes one line too few or too many does not
  // find 77 as its next value, so the tests need not know the length of any section.
  sik.write("$ 次の見出し\n77\n");
  // Closes the file before the caller opens it again by name, so that everything written is on
  // disk by then.
  sik.close();
}

TEST(PileGroupSections, GroupBearingAndNegativeFrictionReadBackInStep) {
  ScratchFolder folder;
  write_group_sections();
  platform::File file = platform::open_file(kSik, "rb");
  formats::ResultFile sik(file.get(), kSik);
  const pile_group_anchorage group = read_pile_group_anchorage(sik, formats::HikaeSikHeader{});
  // Checked before the fields: if the reader lost step, this fails first and explains the wrong
  // values that follow.
  EXPECT_EQ(sik.line().integer(), 77);

  const formats::PileGroupSection& g = *group.group;
  EXPECT_EQ(g.case_count, 2);
  EXPECT_EQ(g.towing_flag, 1);
  EXPECT_DOUBLE_EQ(g.towing_force, 300.0);
  EXPECT_EQ(g.sharing_count, 2);
  EXPECT_EQ(g.lateral_flag, 1);
  EXPECT_EQ(g.installation_method, 1);
  EXPECT_DOUBLE_EQ(g.group_conditions[2], 4.0);
  EXPECT_DOUBLE_EQ(g.seismic_coefficient, 0.15);
  EXPECT_DOUBLE_EQ(g.concrete_unit_weight, 24.5);
  EXPECT_EQ(g.cover_count, 2);
  EXPECT_DOUBLE_EQ(g.vertical_extra[1], 5.0);
  // The cover row as the engine writes it: unit weights, then weights.
  EXPECT_DOUBLE_EQ(g.cover_unit_weight[1], 18.0);
  EXPECT_DOUBLE_EQ(g.cover_unit_weight_seismic[1], 20.0);
  EXPECT_DOUBLE_EQ(g.cover_weight[1], 18.5);
  EXPECT_DOUBLE_EQ(g.cover_weight_seismic[1], 20.5);
  EXPECT_DOUBLE_EQ(g.super_weight[1], 12.0);
  EXPECT_EQ(g.kh_method, 4);
  EXPECT_DOUBLE_EQ(g.kh_source, 12.0);
  EXPECT_DOUBLE_EQ(g.corrosion_total, 2.0);
  EXPECT_DOUBLE_EQ(g.tie_spacing, 1.6);
  EXPECT_DOUBLE_EQ(g.horizontal_component[2], 150.0);
  EXPECT_DOUBLE_EQ(g.horizontal_force[1], 250.0);
  EXPECT_DOUBLE_EQ(g.vertical_force[2], 90.0);
  EXPECT_DOUBLE_EQ(g.young_modulus, 200.0);
  EXPECT_EQ(g.pile_kind, formats::kGroupHPiles);

  const formats::GroupPileValues& pull = g.piles[kPullOutPile];
  EXPECT_EQ(g.piles[kPushInPile].pile_name.view(), "H-400x400x13x21");
  EXPECT_EQ(pull.pile_name.view(), "H-350x350x12x19");
  EXPECT_DOUBLE_EQ(pull.h_height[1], 348.0);
  EXPECT_DOUBLE_EQ(pull.h_flange[1], 18.0);
  EXPECT_EQ(pull.steel_grade, 2);
  EXPECT_DOUBLE_EQ(pull.inclination, 20.0);
  EXPECT_DOUBLE_EQ(pull.pile_i[1], 40000.0);
  EXPECT_DOUBLE_EQ(pull.pile_allowable[2], 210.0);
  EXPECT_DOUBLE_EQ(pull.effective_width[1], 0.346);
  EXPECT_DOUBLE_EQ(pull.ground_width[1], 1.0);
  EXPECT_DOUBLE_EQ(pull.pile_area[1], 0.0165);
  EXPECT_DOUBLE_EQ(pull.spring_length, 25.0);
  EXPECT_DOUBLE_EQ(pull.beta[2][1], 0.35);
  EXPECT_DOUBLE_EQ(pull.lateral_spring[2], 5000.0);
  EXPECT_DOUBLE_EQ(pull.axial_force[2], -420.0);
  EXPECT_DOUBLE_EQ(pull.transverse_force[1], 33.0);
  EXPECT_EQ(pull.pile_flag, 1);
  EXPECT_DOUBLE_EQ(g.group_axial_value[2], 7.0);
  EXPECT_DOUBLE_EQ(g.horizontal_displacement[1], 0.012);
  EXPECT_EQ(g.bearing_case_count, 1);
  EXPECT_EQ(g.bearing_pile_count, 2);

  // An assertion that stops the test, because bearing[1] is read next and would be out of range
  // with fewer records. The records keep the order of r.cases[0], so the second is the pulled
  // pile.
  ASSERT_EQ(group.bearing.size(), 2u);
  const formats::BearingSection& pulled = *group.bearing[1];
  EXPECT_EQ(pulled.pile_direction, 1);
  EXPECT_EQ(pulled.layer_count, 3);
  EXPECT_DOUBLE_EQ(pulled.layer_n_value[2], 30.0);
  EXPECT_DOUBLE_EQ(pulled.totals_line[0], 120.0);
  EXPECT_DOUBLE_EQ(pulled.pile_weight, 35.0);
  EXPECT_DOUBLE_EQ(pulled.result_line[4], 1500.0);
  EXPECT_DOUBLE_EQ(pulled.result_line[5], -420.0);
  EXPECT_DOUBLE_EQ(pulled.result_line[6], 0.4);  // H and B of an H pile

  // Stops the test when the flag is not 1, since negative_friction is then a null pointer and the
  // next line dereferences it.
  ASSERT_EQ(group.negative_friction_flag, 1);
  const formats::NegativeFrictionSection& nf = *group.negative_friction;
  // The piles are numbered from 1 here, so 1 is the push-in pile, whereas pile_direction above
  // counts from 0.
  EXPECT_EQ(nf.pile_number, 1);
  // Three segments were written, but the last one lives in the row kTipRow and is not counted,
  // which leaves two.
  EXPECT_EQ(nf.layer_count, 2);
  EXPECT_DOUBLE_EQ(nf.layer_length[formats::kTipRow], 4.0);
  EXPECT_DOUBLE_EQ(nf.layer_sand_friction[formats::kTipRow], 240.0);  // 2 N L of the tip segment
  EXPECT_DOUBLE_EQ(nf.tip_line[2], 30.0);                     // (N1 + N2) / 2
  EXPECT_DOUBLE_EQ(nf.force_line[1], 2400.0);
  EXPECT_DOUBLE_EQ(nf.force_line[2], 800.0);
  EXPECT_DOUBLE_EQ(nf.check_line[0], 185.0);
  EXPECT_DOUBLE_EQ(nf.limit_line[1], 900.0);
  EXPECT_DOUBLE_EQ(nf.h_pile_line[3], 0.021);
}

TEST(PileGroupSections, WithoutExaminedPilesOnlyTheFlagLineFollows) {
  ScratchFolder folder;
  hikae::pile_group_design g = engine_group();
  // The case count stays 1, so it is the pile count alone that leaves out the bearing records: 1 x
  // 0 = 0. The reader has to go straight on to the flag line.
  g.bearing_pile_count = 0;
  {
    // The block limits the writer's scope, which frees the name `sik` for the reader opened below.
    formats::OutputFile sik(kSik);
    formats::write_pile_group_section(sik.get(), hikae::pile_group_section(engine::DepthDatum{}, g));
    sik.write("$ 負の周辺摩擦の検討\n0\n$ 次の見出し\n77\n");
    sik.close();
  }
  platform::File file = platform::open_file(kSik, "rb");
  formats::ResultFile sik(file.get(), kSik);
  const pile_group_anchorage group = read_pile_group_anchorage(sik, formats::HikaeSikHeader{});
  EXPECT_EQ(sik.line().integer(), 77);
  EXPECT_TRUE(group.bearing.empty());
  EXPECT_EQ(group.negative_friction_flag, 0);
  EXPECT_FALSE(group.negative_friction);
}

// One broken section text. `negative_friction` picks the reader that gets it, and `name` becomes
// part of the test's name.
struct BadCount {
  const char* name;
  bool negative_friction;  // else a bearing section
  std::string text;
};

// Names each parameterized test after the `name` member of its case, so it serves any case struct
// that has one. Google Test wants these names unique within a suite and made of letters and
// digits, without blanks.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& param_info) {
  return param_info.param.name;
}

class BadBearingSection : public ::testing::TestWithParam<BadCount> {};

// Calls the section reader directly, without the group section before it, so that the fault lies
// in the text of the case. The reader is expected to end the program, and exit_code_of turns that
// into a value the test can compare.
TEST_P(BadBearingSection, EndsTheRunWithExitCode1) {
  ScratchFolder folder;
  BoxRecorder boxes;
  write_file(kSik, GetParam().text);
  platform::File file = platform::open_file(kSik, "rb");
  formats::ResultFile sik(file.get(), kSik);
  auto bearing = report::allocate_record<formats::BearingSection>("test");
  auto nf = report::allocate_record<formats::NegativeFrictionSection>("test");
  EXPECT_EQ(exit_code_of([&] {
              if (GetParam().negative_friction) {
                formats::read_negative_friction(sik, *nf);
              } else {
                formats::read_bearing_section(sik, *bearing);
              }
            }),
            1);
  // Exactly one message box: the user is told about the damaged file, and told once.
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

// The head lines differ in one number each from one that is read on: 21 in the third place against
// 0 0 0 0, and -1 in the fourth place against 1 0 0 0. In the two "Cut" and "Without" cases the
// head passes and the next heading comes where more values are due.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBearingSection,
    ::testing::Values(BadCount{"TooManyLayers", false, "0 0 21 0\n"},
                      BadCount{"CutBeforeItsResults", false, "0 0 0 0\n1 2\n1 2 3 4 5\n1 2 3 4 5 6\n$ 次\n"},
                      BadCount{"NegativeFrictionOfNoLayers", true, "1 0 0 -1\n"},
                      BadCount{"NegativeFrictionWithoutItsTipRow", true, "1 0 0 0\n$ 次\n"}),
    case_name<BadCount>);

// --- the chapters -------------------------------------------------------------

// A group of steel pipe piles with the ordinary case only, built in memory.
struct GroupFixture {
  // The braces set every field to zero, so a test states just the header fields it depends on.
  formats::HikaeSikHeader header{};
  pile_group_anchorage group;
  std::vector<std::pair<double, int>> charts;  // the charts asked for: k and kind

  // The bearing and friction chapters follow the header's pile_bearing_method and group_pile_kind,
  // while the group chapter follows the installation_method and pile_kind of the group record. A
  // test has to change the one its chapter reads. pile_kind stays zero here, which the group
  // chapter shows as a pipe.
  GroupFixture() {
    header.anchorage_type = formats::kAnchorPileGroup;
    header.standard_code = 1;
    header.pile_bearing_method = 1;
    header.group_pile_kind = formats::kHeaderGroupPipePiles;
    header.tie_level = 1.5;
    header.residual_water_level = 0.5;
    group.group = report::allocate_record<formats::PileGroupSection>("test");
    formats::PileGroupSection& g = *group.group;
    g.case_count = 1;
    g.installation_method = 1;
    // No corrosion, so the group chapter leaves out the table of the section after corrosion. Zero
    // would not do, as it is a valid index and turns the table on.
    g.corrosion_index = -1;
    g.cover_count = 2;
  }

  formats::PileGroupSection& g() { return *group.group; }

  // Appends one pile's record; it does not touch bearing_case_count or bearing_pile_count, which
  // the test sets to match. Calls have to come case by case, pile by pile. The returned reference
  // stays valid when more records are added, because the vector holds pointers to them.
  formats::BearingSection& add_bearing(int direction) {
    group.bearing.push_back(report::allocate_record<formats::BearingSection>("test"));
    formats::BearingSection& r = *group.bearing.back();
    r.pile_direction = direction;
    r.layer_count = 1;
    r.layer_length[0] = 5.0;
    r.layer_n_value[0] = 10.0;
    r.layer_sand_friction[0] = 100.0;
    r.result_line[4] = 1000.0;
    // The pushed pile has a positive force and the pulled one a negative force. Against the
    // resistance of 1000 both pass: 400 plus the weight of 20 gives 420, and the pull counts as
    // 300.
    r.result_line[5] = direction == 0 ? 400.0 : -300.0;
    r.pile_weight = 20.0;
    return r;
  }

  // Adds the friction section with one layer above the tip row. The force of 500 equals the first
  // limit and exceeds the second, 450, so a single record gives one OK and one OUT. The flag is
  // set along with the pointer, as the two belong together.
  formats::NegativeFrictionSection& add_negative_friction() {
    group.negative_friction_flag = 1;
    group.negative_friction = report::allocate_record<formats::NegativeFrictionSection>("test");
    formats::NegativeFrictionSection& r = *group.negative_friction;
    r.pile_number = 1;
    r.layer_count = 1;
    r.layer_length[0] = 5.0;
    r.layer_clay_strength[0] = 30.0;
    r.layer_clay_friction[0] = 150.0;
    r.layer_length[formats::kTipRow] = 2.0;
    r.force_line[2] = 500.0;
    r.limit_line[0] = 500.0;
    r.limit_line[1] = 450.0;
    return r;
  }

  // Writes the chapters and returns the item counter after them.
  int write(int item_counter = 5) {
    // Stands in for the drawing of the chart: it keeps the constant and the kind, so a test can
    // tell whether a chart was asked for and with what value.
    const kh_chart_writer chart = [this](double k, int kind) { charts.emplace_back(k, kind); };
    const int counter = write_pile_group_chapters(formats::JobHeader{}, header, group, chart, item_counter);
    // Each chapter found in the folder is checked against the chapter grammar, so every test that
    // goes through write() also tests the form of its output. A chapter that does not exist is
    // passed over, since several tests expect just that.
    for (const char* chapter : {kGroupChapter, kBearingChapter, kFrictionChapter}) {
      if (std::filesystem::exists(chapter)) {
        EXPECT_EQ(test_support::chapter_grammar_problems(chapter), Lines{}) << chapter;
      }
    }
    return counter;
  }
};

TEST(PileGroupChapter, PileSectionsShowTheCorrodedTableOnlyWithCorrosion) {
  ScratchFolder folder;
  GroupFixture f;
  // Index 0 is the section before corrosion and index 1 after it. The page shows cm2, so 0.02 m2
  // is printed as 200.0 and 0.018 m2 as 180.0.
  f.g().piles[0].pile_area[0] = 0.02;
  f.g().piles[0].pile_area[1] = 0.018;
  f.write();
  Lines lines = read_crlf_lines(kGroupChapter);
  EXPECT_EQ(lines.front(), "控え工(控え組杭)の検討");
  EXPECT_TRUE(holds_run(lines, {"$R  8", "$M2 杭の断面性能", "$0  1行.PFM", "$0  KU_DMN1.PFM", "00  (腐食前)",
                                "$0  KU_DMN2.PFM", "00  押込み杭", "01       0.0", "02     0.0", "03     200.0"}));
  EXPECT_FALSE(holds(lines, "00  (腐食後)"));
  // The stresses take the area after corrosion whether or not corrosion is considered.
  EXPECT_TRUE(holds_run(lines, {"$2  HKMORYK1.PFM", "99  押込み杭", "00      0.000", "01      180.0"}));

  f.g().corrosion_index = 0;
  f.write();
  lines = read_crlf_lines(kGroupChapter);
  // The block to be kept together grows from 8 lines to 14, as the second table adds six. Without
  // this the table could be split at the foot of a page.
  EXPECT_TRUE(holds(lines, "$R  14"));
  EXPECT_TRUE(holds(lines, "00  (腐食後)"));
  EXPECT_TRUE(
      holds_run(lines, {"$2  KU_FSK.PFM", "00    0", "01  0.000", "98  腐食しろ(外面、外径の両側の計)", "02   0.00"}));
  // The allowance is what the section loses: a pipe's diameter on both
  // sides of its outer face, each plate of an H pile on both faces.
  f.g().pile_kind = formats::kGroupHPiles;
  f.write();
  EXPECT_TRUE(holds(read_crlf_lines(kGroupChapter), "98  腐食しろ(両面の計)"));
}

// A pile none of whose soil layers is marked as the supporting layer gets no
// bearing check: the chapter names it and says why.
TEST(PileGroupChapter, PilesWithoutASupportingLayerAreNamedAsNotCheckedForBearing) {
  struct Case {
    int push_in_flag;
    int pull_out_flag;
    const char* named;  // nullptr: no sentence
  };
  const Case cases[] = {{0, 0, "00  押込み杭、引抜き杭"}, {1, 0, "00  引抜き杭"}, {1, 1, nullptr}};
  for (const Case& c : cases) {
    // A folder and a fixture for each case, so that no chapter of the case before can satisfy the
    // search.
    ScratchFolder folder;
    GroupFixture f;
    f.g().piles[0].pile_flag = c.push_in_flag;
    f.g().piles[1].pile_flag = c.pull_out_flag;
    f.write();
    const Lines lines = read_crlf_lines(kGroupChapter);
    if (c.named == nullptr) {
      EXPECT_FALSE(holds(lines, "$0  KSIJI_NC.PFM"));
    } else {
      EXPECT_TRUE(holds_run(lines, {"$R  3", "$M1 支持力の検討", "$0  1行.PFM", "$0  KSIJI_NC.PFM", c.named}));
    }
  }
}

// The conditions name the installation method as the check list and the
// bearing chapters do: an embedded pile is not an inner-excavated one.
TEST(PileGroupChapter, TheConditionsNameTheInstallationMethod) {
  // The codes belong to installation_method of the group record. The header's pile_bearing_method
  // stays 1 throughout, so a chapter that took the name from there would print the driven pile
  // four times.
  const std::pair<int, const char*> cases[] = {
      {1, "00  打込"}, {2, "00  中堀"}, {3, "00  埋込み"}, {4, "00  場所打ち"}};
  for (const auto& [method, named] : cases) {
    ScratchFolder folder;
    GroupFixture f;
    f.g().installation_method = method;
    f.write();
    EXPECT_TRUE(holds_run(read_crlf_lines(kGroupChapter), {"$0  HKMJKN2.PFM", named})) << method;
  }
}

// The four dimensions go into a single field as height x width x web x flange, each with its own
// width and decimals. Steel grade 1 is shown by its name, SHK400.
TEST(PileGroupChapter, HPilesShowTheirDimensionsAndGrade) {
  ScratchFolder folder;
  GroupFixture f;
  f.g().pile_kind = formats::kGroupHPiles;
  formats::GroupPileValues& pull = f.g().piles[kPullOutPile];
  pull.h_height[0] = 350.0;
  pull.h_width[0] = 350.0;
  pull.h_web[0] = 12.0;
  pull.h_flange[0] = 19.0;
  pull.steel_grade = 1;
  f.write();
  EXPECT_TRUE(holds_run(read_crlf_lines(kGroupChapter),
                        {"$0  KU_DMN5.PFM", "00  引抜", "01   350.0× 350.0×12.0×19.0", "03       0.0",
                         "04           0", "05         0", "06  SHK400"}));
}

// Follows one cover layer through the block: from level 3.0 down to 1.0 is 2.00 m, 18.0 x 2.00 =
// 36.000, and with the 10.0 of the superstructure the sum is 46.000.
TEST(PileGroupChapter, VerticalForceBlockCountsItsRows) {
  ScratchFolder folder;
  GroupFixture f;
  f.g().cover_unit_weight[0] = 18.0;
  f.g().cover_levels[0][0] = 3.0;
  f.g().cover_levels[0][1] = 1.0;
  f.g().cover_weight[0] = 36.0;
  f.g().super_weight[0] = 10.0;
  // A weight without the part it belongs to. It must neither get a row of its own nor enter the
  // sum, which would otherwise be 145.
  f.g().super_weight[1] = 99.0;  // the second part is not there
  f.write();
  const Lines lines = read_crlf_lines(kGroupChapter);
  EXPECT_TRUE(holds_run(lines, {"$R  17", "$M2 鉛直力", "$0  HKMV1.PFM", "$0  HKMV2.PFM", "$0  HKMV3.PFM",
                                "00  土被り 1", "01         18.000", "02  ×       2.00", "03     36.000"}));
  EXPECT_TRUE(holds_run(lines, {"$0  HKMV4.PFM", "00     46.000"}));
  EXPECT_FALSE(holds(lines, "00  上部工 2"));
  // As the page shows it: the force named with the page's full-width equals
  // sign, as in the formula above and before the result.
  test_support::copy_viewer_data(std::filesystem::current_path());
  EXPECT_TRUE(
      page_holds(viewer::lay_out_folder(std::filesystem::current_path()), "(常  時)              Ｖ ＝   0.00 ×"));
}

// Two cases plus towing give three horizontal forces. The ordinary vertical force serves the
// towing case too, whereas the seismic case has its own: 5.0 of cover and 7.0 of superstructure
// make 12.000.
TEST(PileGroupChapter, HorizontalForcesOfEveryCase) {
  ScratchFolder folder;
  GroupFixture f;
  // Sets the decimals of the seismic coefficient, so 0.15 appears in full and is not rounded to
  // one place.
  f.header.seismic_digits = 2;
  formats::PileGroupSection& g = f.g();
  g.case_count = 2;
  g.towing_flag = 1;
  g.sharing_count = 2;
  g.seismic_coefficient = 0.15;
  g.cover_weight_seismic[0] = 5.0;
  g.super_weight[2] = 7.0;
  f.write();
  const Lines lines = read_crlf_lines(kGroupChapter);
  EXPECT_TRUE(holds_run(lines, {"$R  21", "$M2 水平力"}));  // 7 + 3 + 2 cover rows + 9
  EXPECT_TRUE(holds_run(lines, {"$0  HKMH4.PFM", "99  (けん引力作用時)"}));
  EXPECT_TRUE(holds(lines, "05    2"));
  EXPECT_TRUE(holds_run(lines, {"$0  HKMV4.PFM", "00     12.000"}));
  EXPECT_TRUE(holds(lines, "05   0.15"));  // with the header's two decimals
  EXPECT_TRUE(holds(lines, "99  (常時・けん引力作用時)"));  // the ordinary vertical force
  // Each force named with the page's full-width equals sign.
  test_support::copy_viewer_data(std::filesystem::current_path());
  const viewer::Report report = viewer::lay_out_folder(std::filesystem::current_path());
  for (const char* caption : {"(常  時)         Ｈ ＝", "(けん引力作用時) Ｈ ＝(", "(地震時)         Ｈ ＝"}) {
    EXPECT_TRUE(page_holds(report, caption)) << platform::cp932_to_utf8(caption);
  }
}

// With this method the constant does not depend on the case, so there is one spring row although
// case_count is 2. The method from cohesion, tested further down, gives a row per case.
TEST(PileGroupChapter, ChartOfTheLateralConstantWithOneSpringRow) {
  ScratchFolder folder;
  GroupFixture f;
  formats::PileGroupSection& g = f.g();
  g.lateral_flag = 1;
  g.case_count = 2;
  g.kh_method = 2;
  g.kh_source = 8.0;
  // The chart is marked with kh itself, 16000, while the spring row takes the corrected constant,
  // 12000. Mixing up the two would put the mark at the wrong place or the wrong spring into the
  // analysis shown.
  g.piles[kPushInPile].kh[kOrdinaryCase][0] = 16000.0;
  g.piles[kPushInPile].kh_used[kOrdinaryCase][0] = 12000.0;
  f.write();
  const Lines lines = read_crlf_lines(kGroupChapter);
  // Has to hold before charts[0] is read, which does not exist when no chart was asked for.
  ASSERT_EQ(f.charts.size(), 1u);
  EXPECT_DOUBLE_EQ(f.charts[0].first, 16000.0);
  EXPECT_EQ(f.charts[0].second, 0);
  EXPECT_TRUE(holds_run(lines, {"$R  34", "$M2 横方向地盤反力係数の算出(kh)", "$0  1行.PFM",
                                "$0                  KHKSKC.PZK", "$0  KHKSKC3.PFM", "00       8.0",
                                "01       16000.0", "02       12000.0", "03       8.0"}));
  // The method of the chart gives one spring row, without a caption.
  EXPECT_EQ(count_of(lines, "$2  HKMHVC9.PFM"), 1);
  EXPECT_TRUE(holds_run(lines, {"$2  HKMHVC9.PFM", "99   12000.0"}));
  EXPECT_EQ(count_of(lines, "$2  CYAN2.PFM       CYAN2.PZK"), 2);
  EXPECT_TRUE(holds(lines, "99  押込み杭"));
}

// kh used is kh corrected for the batter of each pile: a checker finds the
// band's line, the angle and the factor that turned kh into kh used.
TEST(PileGroupChapter, TheConstantUsedShowsTheBatterCorrection) {
  // Both piles start from kh = 30000. The pushed pile at 20 degrees gets 0.98 - 0.024 x 20 = 0.5
  // and so 15000; the pulled one at 15 degrees gets 0.95 + 0.039 x 15 = 1.535 and so 46050. The
  // chapter has to pick the line of the band by the pile, not by the angle.
  ScratchFolder folder;
  GroupFixture f;
  formats::PileGroupSection& g = f.g();
  g.lateral_flag = 1;
  g.kh_method = 1;
  g.piles[kPushInPile].inclination = 20.0;
  g.piles[kPullOutPile].inclination = 15.0;
  g.piles[kPushInPile].kh[kOrdinaryCase][0] = 30000.0;
  g.piles[kPushInPile].kh_used[kOrdinaryCase][0] = 15000.0;
  g.piles[kPullOutPile].kh[kOrdinaryCase][0] = 30000.0;
  g.piles[kPullOutPile].kh_used[kOrdinaryCase][0] = 46050.0;
  f.write();
  const Lines lines = read_crlf_lines(kGroupChapter);
  EXPECT_TRUE(
      holds_run(lines, {"$R  4", "$0  KHKSKC4.PFM", "99  θ ＝ 20.0°   補正係数 ＝ 0.98 － 0.024 × 20.0 ＝ 0.5000",
                        "98  θ ＝ 15.0°   補正係数 ＝ 0.95 ＋ 0.039 × 15.0 ＝ 1.5350"}));
}

// Method 1 takes the constant as given. There is nothing to read from a chart, so the writer is
// not called and the field for the chart's input shows a filler.
TEST(PileGroupChapter, AGivenConstantShowsNoChart) {
  ScratchFolder folder;
  GroupFixture f;
  f.g().lateral_flag = 1;
  f.g().kh_method = 1;
  f.write();
  const Lines lines = read_crlf_lines(kGroupChapter);
  EXPECT_TRUE(f.charts.empty());
  EXPECT_TRUE(holds_run(lines, {"$R  5", "$M2 横方向地盤反力係数の算出(kh)", "$0  1行.PFM", "$0  KHKSKC3.PFM",
                                "00  ────"}));
  EXPECT_FALSE(holds(lines, "$0                  KHKSKC.PZK"));
}

TEST(PileGroupChapter, ConstantFromCohesionShowsTheFormulaPerCase) {
  ScratchFolder folder;
  GroupFixture f;
  formats::PileGroupSection& g = f.g();
  g.lateral_flag = 1;
  g.case_count = 2;
  g.kh_method = 5;
  g.kh_source = 50.0;
  // The values the formula has to arrive at with c = 50: 210 x 50 / 4 = 2625.0 in the ordinary
  // case and 210 x 50 / 8 = 1312.5 in the seismic one. The divisor 8 is also printed on its own in
  // the seismic table.
  g.piles[kPushInPile].e0[0] = 2625.0;
  g.piles[kPushInPile].e0[1] = 1312.5;
  f.write();
  const Lines lines = read_crlf_lines(kGroupChapter);
  EXPECT_TRUE(holds_run(lines, {"$2  CYANKH3.PFM", "99  210･c/α = 210･    50.000/4 =     2625.0 kN/m$U2$Z",
                                "$2  CYANKH3.PFM", "99  210･c/α = 210･    50.000/8 =     1312.5 kN/m$U2$Z", "$R  10"}));
  EXPECT_TRUE(holds_run(lines, {"$0  CYANKH4B.PFM", "99  (地震時)", "98  c (kN/m$U2$Z)", "00      50.000",
                                "01      1312.5", "02     8"}));
  // One spring row per case, since the constant differs between the two.
  EXPECT_EQ(count_of(lines, "$2  HKMHVC9.PFM"), 2);
  EXPECT_TRUE(holds(lines, "99  (地震時)－引抜き杭"));
}

// With the lateral flag set the forces come from the analysis, so the chapter part that finds
// axial forces from the force polygon is left out. The pulled pile's transverse force keeps its
// sign on the page.
TEST(PileGroupChapter, LateralAnalysisShowsEachPilesTransverseForce) {
  ScratchFolder folder;
  GroupFixture f;
  formats::PileGroupSection& g = f.g();
  g.lateral_flag = 1;
  g.kh_method = 3;
  g.piles[kPushInPile].axial_force[0] = 400.0;
  g.piles[kPushInPile].transverse_force[0] = 12.5;
  g.piles[kPullOutPile].transverse_force[0] = -8.25;
  // Shown twice, in metres as 0.0125 and in centimetres as 1.25.
  g.horizontal_displacement[0] = 0.0125;
  f.write();
  const Lines lines = read_crlf_lines(kGroupChapter);
  EXPECT_TRUE(holds_run(lines, {"$M2 各杭に作用する軸方向力と軸直角方向力", "$0  1行.PFM", "$2  HKMHVC10.PFM",
                                "97  (常  時)", "00             0.000", "01           400.000",
                                "03             0.000", "02            12.500", "04            -8.250"}));
  EXPECT_TRUE(holds_run(lines, {"$2  HKMHVC11.PFM", "97  (常  時)", "00    0.0000", "01      0.00", "02    0.0125",
                                "03      1.25"}));
  EXPECT_FALSE(holds(lines, "$M1 各杭の軸方向力の計算"));
}

// The determinant of the springs is a product of two stiffnesses with no
// bound: one of any size keeps within its column.
TEST(PileGroupChapter, ADeterminantOfAnySizeKeepsWithinItsColumn) {
  ScratchFolder folder;
  GroupFixture f;
  formats::PileGroupSection& g = f.g();
  g.lateral_flag = 1;
  g.kh_method = 3;
  // In fixed notation this number would take 301 digits before the decimal point and run over the
  // rest of the line; the chapter has to change to an exponent.
  g.group_axial_value[0] = 1e300;
  f.write();
  const Lines lines = read_crlf_lines(kGroupChapter);
  // Field number 00 occurs in many templates, so the search first goes to the head of the right
  // one and takes the next 00 after it. The assertions guard both iterators before they are used.
  const auto head = std::find(lines.begin(), lines.end(), "$2  HKMHVC10.PFM");
  ASSERT_NE(head, lines.end());
  const auto determinant = std::find_if(head, lines.end(), [](const std::string& l) { return l.starts_with("00 "); });
  ASSERT_NE(determinant, lines.end());
  EXPECT_EQ(*determinant, "00  1.000000000E+300");
}

// Each pile's axial and transverse forces are those of one pile, from the
// force polygon and from the analysis with the lateral resistance alike.
TEST(PileGroupChapter, PileForcesAreNamedPerPile) {
  // Flag 0 takes the forces from the force polygon and flag 1 from the lateral analysis. The two
  // use different templates, so each has its own texts to find.
  const struct {
    int lateral_flag;
    std::vector<const char*> shown;
  } cases[] = {
      {0, {"押込み杭の軸方向力(kN/本)", "(kN/本)      (kN/本)", "kN/本 腐食後"}},
      {1, {"Ｎ：軸方向力(kN/本)   Ｓ：軸直角方向力(kN/本)", "kN/本 Ｓ ＝", "kN/本 腐食後"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lateral_flag);
    ScratchFolder folder;
    GroupFixture f;
    f.g().lateral_flag = c.lateral_flag;
    f.g().kh_method = 3;
    f.write();
    test_support::copy_viewer_data(std::filesystem::current_path());
    const viewer::Report report = viewer::lay_out_folder(std::filesystem::current_path());
    for (const char* text : c.shown) EXPECT_TRUE(page_holds(report, text)) << platform::cp932_to_utf8(text);
    // The same captions with a bare kN. They must be absent from both layouts, because a force
    // without "per pile" could be taken for that of the whole group.
    for (const char* text : {"軸方向力(kN)", "kN    腐食後", "kN   Ｓ"}) {
      EXPECT_FALSE(page_holds(report, text)) << platform::cp932_to_utf8(text);
    }
  }
}

// The limit itself is allowed: 140.0 against 140.0 passes, while 140.1 fails. Both piles are in
// one run, so the judgement is also shown to be made for each pile.
TEST(PileGroupChapter, StressEqualToItsAllowablePasses) {
  ScratchFolder folder;
  GroupFixture f;
  f.g().piles[kPushInPile].pile_stress[0] = 140.0;
  f.g().piles[kPushInPile].pile_allowable[0] = 140.0;
  f.g().piles[kPullOutPile].pile_stress[0] = 140.1;
  f.g().piles[kPullOutPile].pile_allowable[0] = 140.0;
  f.write();
  const Lines lines = read_crlf_lines(kGroupChapter);
  EXPECT_TRUE(holds_run(lines, {"02    140.0", "03   140.0", "04   ≦ ", "05  OK"}));
  EXPECT_TRUE(holds_run(lines, {"02    140.1", "03   140.0", "04   ＞ ", "05  OUT"}));
  EXPECT_TRUE(holds_run(lines, {"$R  16", "$M1 応力度の計算"}));
}

// The counter comes back as it went in, because the group chapter takes no item number. Each of
// the other two chapters adds one when it is written.
TEST(PileGroupChapter, WithoutExaminedPilesOnlyTheGroupChapterIsWritten) {
  ScratchFolder folder;
  GroupFixture f;
  EXPECT_EQ(f.write(), 5);
  EXPECT_TRUE(std::filesystem::exists(kGroupChapter));
  EXPECT_FALSE(std::filesystem::exists(kBearingChapter));
  EXPECT_FALSE(std::filesystem::exists(kFrictionChapter));
}

// Two piles but zero cases leave nothing to print, so the chapter is skipped and takes no number.
// The friction chapter depends on its own flag and still becomes item 6.
TEST(PileGroupChapter, ABearingChapterWithNoCaseIsNotWritten) {
  ScratchFolder folder;
  GroupFixture f;
  f.g().bearing_pile_count = 2;
  f.add_negative_friction();
  EXPECT_EQ(f.write(), 6);
  EXPECT_FALSE(std::filesystem::exists(kBearingChapter));
  EXPECT_TRUE(std::filesystem::exists(kFrictionChapter));
}

// --- the bearing chapter --------------------------------------------------------

struct BearingStyle {
  // One layout of the bearing chapter. The first four numbers go into the header and the record as
  // they stand: method 1 to 4 is driven, inner-excavated, embedded and cast in place; standard 1
  // is the port standard; direction 0 pushes and 1 pulls.
  const char* name;
  int method;
  int pile_kind;
  int standard;
  int direction;
  // The support code: 0 for a sandy and 1 for a cohesive supporting layer. For an inner-excavated
  // pile the same field selects the tip treatment.
  int support;
  Lines pile_lines;   // from the pile template on
  Lines judgement;    // the judgement block
};

class BearingChapterStyle : public ::testing::TestWithParam<BearingStyle> {};

// Checks two runs of lines, the pile's head block and the judgement. What stands between them is
// left to the grammar check in write().
TEST_P(BearingChapterStyle, PrintsItsBlocksAndJudgement) {
  ScratchFolder folder;
  const BearingStyle& c = GetParam();
  GroupFixture f;
  f.header.pile_bearing_method = c.method;
  f.header.group_pile_kind = c.pile_kind;
  f.header.standard_code = c.standard;
  f.g().bearing_case_count = 1;
  f.g().bearing_pile_count = 1;
  f.add_bearing(c.direction).support_code = c.support;
  f.write();
  const Lines lines = read_crlf_lines(kBearingChapter);
  EXPECT_EQ(lines.front(), "支持力の検討");
  EXPECT_TRUE(holds_run(lines, c.pile_lines));
  EXPECT_TRUE(holds_run(lines, c.judgement));
}

// The pushed pile is judged with its own weight: 400.000 + 20.000 = 420.000 against 1000.0.
const Lines kPushJudgement{"$0  CW_SIJ24.PFM", "00   1000.0", "01   400.000", "02    20.000", "03   420.000",
                           "04  ≧ ", "05  ＯＫ  "};
// The same pile where the weight is not added, so the template for the plain comparison is used.
// This holds for embedded piles and for cast-in-place piles outside the port standard.
const Lines kPushJudgedWithoutWeight{"$0  CW_SIJ10.PFM", "00   1000.0", "01   400.000", "02  ≧ ", "03  ＯＫ  "};
const Lines kPullJudgement{"$0  CW_SIJ10.PFM", "00   1000.0", "01   300.000", "02  ≧ ", "03  ＯＫ  "};

// The template depends on the method and the direction, and for cast-in-place piles on the
// standard too. Those chapters also print their item number: write() passes 5 as the last one, so
// the headings begin with 6.
INSTANTIATE_TEST_SUITE_P(
    Styles, BearingChapterStyle,
    ::testing::Values(
        BearingStyle{"DrivenPushSandy", 1, 1, 1, 0, 0,
                     {"$0  CW_SIJ04.PFM", "00  押込み杭", "01  軸方向押し込み支持力 （支持層：砂質土）", "99     2",
                      "$0  CW_SIJ05.PFM", "00    1", "01    5.000", "02    10.0", "03     100.0", "04   ───",
                      "05  ────", "$0  CW_SIJ06.PFM"},
                     kPushJudgement},
        BearingStyle{"DrivenHPilePushCohesive", 1, 2, 1, 0, 1,
                     {"01  軸方向押し込み支持力 （支持層：粘性土）", "99     2"},
                     {"$0  CH_SIJ08.PFM", "98     2", "97   0.000", "96   0.000", "01    0.000"}},
        BearingStyle{"DrivenPull", 1, 1, 1, 1, 0,
                     {"$0  CW_SIJ09.PFM", "98     2", "00   0.000"},
                     {"$0  CW_SIJ52.PFM", "04      0.0", "10   20.000", "11  0.0", "12  1000.0", "$0  CW_SIJ10.PFM",
                      "00   1000.0", "01   300.000", "02  ≧ ", "03  ＯＫ  "}},
        BearingStyle{"InnerExcavationPushTreatment2", 2, 1, 1, 0, 2,
                     {"$0  CW_SIJ19.PFM", "00  押込み杭", "01  軸方向押し込み支持力"},
                     {"$0  CW_SIJ15.PFM", "00  （先端砂層）", "01  150"}},
        BearingStyle{"InnerExcavationPull", 2, 1, 1, 1, 0, {"$0  CW_SIJ18.PFM"}, kPullJudgement},
        BearingStyle{"EmbeddedPushWithoutItsWeight", 3, 1, 1, 0, 0,
                     {"$0  CW_SIJ21.PFM    CW_SIJ21.PZK"}, kPushJudgedWithoutWeight},
        BearingStyle{"EmbeddedPull", 3, 1, 1, 1, 0, {"$0  CW_SIJ22.PFM"}, {"$0  CW_SIJ54.PFM"}},
        BearingStyle{"CastInPlacePortPushCohesive", 4, 1, 1, 0, 1,
                     {"$1  CW_SIJ30.PFM", "99  6.支持力の検討", "98  6-1.軸方向押し込み支持力",
                      "97  6-2.軸方向引き抜き支持力", "$1  CW_SIJ02.PFM", "99  6-3.各杭毎の支持力の検討",
                      "$0  CW_SIJ03.PFM", "99  (1) 常  時", "$0  CW_SIJ31.PFM", "00  押込み杭",
                      "01  軸方向押し込み支持力 （支持層：粘性土）", "$0  CW_SIJ05.PFM", "00    1", "01    5.000",
                      "02      10"},
                     kPushJudgement},
        BearingStyle{"CastInPlaceOtherPush", 4, 1, 2, 0, 0,
                     {"$1  CW_SIJ40.PFM    CW_SIJ40.PZK", "99  6.支持力の検討"}, kPushJudgedWithoutWeight},
        BearingStyle{"CastInPlaceOtherPull", 4, 1, 2, 1, 0,
                     {"$0  CW_SIJ41.PFM    CW_SIJ04.PZK", "00  引抜き杭", "01  軸方向引き抜き支持力"},
                     kPullJudgement}),
    case_name<BearingStyle>);

// The case captions of the chapter, in order.
Lines case_captions(const Lines& lines) {
  Lines captions;
  for (const std::string& line : lines) {
    // rfind with position 0 matches at the start of the line only. Dropping four characters
    // removes the mark "$M2 " and leaves the caption.
    if (line.rfind("$M2 ", 0) == 0) captions.push_back(line.substr(4));
  }
  return captions;
}

struct CaseCaptions {
  const char* name;
  int case_switch;  // 2: the seismic case is computed
  int towing_flag;
  Lines captions;
};

class BearingCaseCaption : public ::testing::TestWithParam<CaseCaptions> {};

// The engine lists the cases it computed; each is captioned by the case it
// is, whatever the count of the listed cases.
TEST_P(BearingCaseCaption, NamesTheCaseItIs) {
  ScratchFolder folder;
  const CaseCaptions& c = GetParam();
  GroupFixture f;
  // The case switch and the towing flag exist in the header and in the group record. Both get the
  // same values, so the test holds whichever of them the chapter reads.
  f.header.case_count = c.case_switch;
  f.header.towing_flag = c.towing_flag;
  f.g().case_count = c.case_switch;
  f.g().towing_flag = c.towing_flag;
  f.g().bearing_case_count = static_cast<int>(c.captions.size());
  f.g().bearing_pile_count = 1;
  // One pile per case, so the number of records equals the number of captions expected and matches
  // the counts set above.
  for (std::size_t k = 0; k < c.captions.size(); ++k) f.add_bearing(0);
  f.write();
  EXPECT_EQ(case_captions(read_crlf_lines(kBearingChapter)), c.captions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BearingCaseCaption,
    ::testing::Values(CaseCaptions{"OrdinaryOnly", 1, 0, {"常  時"}},
                      CaseCaptions{"Seismic", 2, 0, {"常  時", "地震時"}},
                      CaseCaptions{"Towing", 1, 1, {"常  時", "けん引力作用時"}},
                      CaseCaptions{"SeismicAndTowing", 2, 1, {"常  時", "地震時", "けん引力作用時"}},
                      // A case switch other than 2 leaves the seismic case out.
                      CaseCaptions{"TowingWithCaseSwitch0", 0, 1, {"常  時", "けん引力作用時"}}),
    case_name<CaseCaptions>);

// Through the engine's file: with the case switch 0 the engine heads the
// seismic case although it computed no pile in it; the towing case that
// follows keeps its own caption.
TEST(BearingChapter, AnEmptyCaseOfTheEngineDoesNotShiftTheCaptions) {
  ScratchFolder folder;
  hikae::pile_group_design g = engine_group();
  g.case_count = 0;
  // Two cases hold a pile, although three are flagged below. The reader has to come out with 2 x 1
  // = 2 records and pass over the heading of the empty one.
  g.bearing_case_count = 2;
  g.bearing_pile_count = 1;
  {
    formats::OutputFile sik(kSik);
    formats::write_pile_group_section(sik.get(), hikae::pile_group_section(engine::DepthDatum{}, g));
    hikae::bearing_settings s;
    s.installation_method = hikae::kDriven;
    hikae::bearing_results r;
    r.bearing_flag[0] = r.bearing_flag[1] = r.bearing_flag[2] = 1;
    r.cases[0] = {driven_entry(0, 400.0)};
    // Index 2 is the towing case; index 1, the seismic one, stays empty. A chapter that captioned
    // by position would call this record seismic.
    r.cases[2] = {driven_entry(0, 450.0)};
    hikae::write_bearing_capacity_sections(kHalfToEven, sik.get(), s, r);
    sik.close();
  }
  platform::File file = platform::open_file(kSik, "rb");
  formats::ResultFile sik(file.get(), kSik);
  formats::HikaeSikHeader header{};
  header.anchorage_type = formats::kAnchorPileGroup;
  header.standard_code = 1;
  header.pile_bearing_method = 1;
  header.group_pile_kind = formats::kHeaderGroupPipePiles;
  header.case_count = 0;
  header.towing_flag = 1;
  const pile_group_anchorage group = read_pile_group_anchorage(sik, header);
  ASSERT_EQ(group.bearing.size(), 2u);
  // The chart writer does nothing here, as the test reads the bearing chapter alone.
  write_pile_group_chapters(
      formats::JobHeader{}, header, group, [](double, int) {}, 5);
  EXPECT_EQ(case_captions(read_crlf_lines(kBearingChapter)), (Lines{"常  時", "けん引力作用時"}));
}

TEST(BearingChapter, TheFirstPileOfACaseKeepsTwoMoreLinesTogether) {
  ScratchFolder folder;
  GroupFixture f;
  // The heading of the case stands before the first pile and takes two lines, so the first block
  // reserves 37 lines and the second 35. That keeps a heading from being left alone at the foot of
  // a page.
  f.g().bearing_case_count = 1;
  f.g().bearing_pile_count = 2;
  f.add_bearing(0);
  f.add_bearing(0);
  f.write();
  const Lines lines = read_crlf_lines(kBearingChapter);
  // 1 layer + 4, + 2 for the first pile, + 21 driven sandy push pile, + 3 + 6.
  EXPECT_TRUE(holds_run(lines, {"$R  37", "$M2 常  時"}));
  EXPECT_TRUE(holds_run(lines, {"$R  35", "$0  CW_SIJ04.PFM"}));

  // The cast-in-place layout reserves no lines at all, so no line of the chapter may start with
  // $R.
  f.header.pile_bearing_method = 4;
  f.write();
  for (const std::string& line : read_crlf_lines(kBearingChapter)) EXPECT_NE(line.rfind("$R", 0), 0u) << line;
}

TEST(BearingChapter, LayersWithoutAnNValueOrAStrengthShowFillers) {
  ScratchFolder folder;
  GroupFixture f;
  f.g().bearing_case_count = 1;
  f.g().bearing_pile_count = 1;
  formats::BearingSection& r = f.add_bearing(0);
  // Not zero, but small enough to count as no N value. The row then shows fillers for N and also
  // for the sand friction, although 50.0 is stored for it.
  r.layer_n_value[0] = 0.00009;
  r.layer_sand_friction[0] = 50.0;
  f.write();
  EXPECT_TRUE(holds_run(read_crlf_lines(kBearingChapter),
                        {"$0  CW_SIJ05.PFM", "00    1", "01    5.000", "02  ───", "03  ────", "04   ───", "05  ────"}));
}

TEST(BearingChapter, ANegativeAxialForceIsJudgedByItsMagnitude) {
  ScratchFolder folder;
  GroupFixture f;
  f.g().bearing_case_count = 1;
  f.g().bearing_pile_count = 1;
  formats::BearingSection& r = f.add_bearing(1);
  // The magnitude, 1000.5, exceeds the resistance of 1000.0 by half a unit. Compared with its sign
  // the force would pass, which is what this value rules out.
  r.result_line[5] = -1000.5;
  f.write();
  EXPECT_TRUE(holds_run(read_crlf_lines(kBearingChapter),
                        {"$0  CW_SIJ10.PFM", "00   1000.0", "01  1000.500", "02  ＜ ", "03  ＯＵＴ"}));
}

// The pile's weight takes its submerged length Lw from the front wall's tie
// level, which is not the group's: the line names that level and works Lw
// out from both levels, or gives them where Lw is the whole length.
TEST(BearingChapter, TheSubmergedLengthShowsTheLevelsItIsWorkedFrom) {
  const struct {
    const char* name;
    double tie_level, water_level, submerged;
    Lines fields;
    const char* shown;  // a line of the page, where its runs stand apart from markup
  } cases[] = {
      {"water below the tie",
       1.5,
       1.0,
       31.594,
       {"16    0.000", "24   32.094", "25    1.50", "26    1.00"},
       "＝  32.094    －（  1.50    －   1.00   ）＝  31.594    m"},
      {"water at the tie", 1.5, 1.5, 32.094, {"16    0.000", "27    1.50", "28    1.50"}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    GroupFixture f;
    f.header.tie_level = c.tie_level;
    f.header.residual_water_level = c.water_level;
    f.g().bearing_case_count = 1;
    f.g().bearing_pile_count = 1;
    formats::BearingSection& r = f.add_bearing(0);
    // The whole length of the pile, from which the submerged one follows: 32.094 - (1.50 - 1.00) =
    // 31.594. With the water at the tie level the difference is zero, Lw is the whole length, and
    // fields 27 and 28 give the two levels in place of the subtraction.
    r.section_line[2] = 32.094;
    r.section_line[4] = c.submerged;
    f.write();
    EXPECT_TRUE(holds_run(read_crlf_lines(kBearingChapter), c.fields));
    if (c.shown == nullptr) continue;
    test_support::copy_viewer_data(std::filesystem::current_path());
    EXPECT_TRUE(page_holds(viewer::lay_out_folder(std::filesystem::current_path()), c.shown));
  }
}

// --- the negative-friction chapter ---------------------------------------------

TEST(NegativeFrictionChapter, DrivenPipeLayoutWithItsJudgement) {
  // The tip row is numbered on from the layers, so with one layer it appears as number 2. Written
  // without a bearing chapter before it, this chapter turns the counter from 5 into 6.
  ScratchFolder folder;
  GroupFixture f;
  formats::NegativeFrictionSection& r = f.add_negative_friction();
  r.section_line[0] = 0.6;
  EXPECT_EQ(f.write(), 6);
  const Lines lines = read_crlf_lines(kFrictionChapter);
  EXPECT_EQ(lines.front(), "負の周面摩擦の検討");
  EXPECT_TRUE(holds_run(lines, {"$M0 負の周面摩擦の検討", "$1  CW_SYM00.PFM    CW_SYM00.PZK", "98  300", "97     2",
                                "00  ψ", "$2  CW_SYM01.PFM"}));
  EXPECT_TRUE(holds_run(lines, {"$0  CW_SYM08.PFM", "00    1", "01    5.000", "02  ───", "03  ────",
                                "04   30.000", "05     150.0", "$0  CW_SYM09.PFM"}));
  EXPECT_TRUE(holds_run(lines, {"$0  CW_SYM0B.PFM", "97     2", "00    2", "01    2.000"}));
  // The force equals the first limit and exceeds the second.
  EXPECT_TRUE(holds_run(lines, {"$0  CW_SYM24.PFM", "00   500.0", "01     0.0", "02     0.0", "03    500.0"}));
  EXPECT_TRUE(holds_run(lines, {"07   0.600", "08   0.000", "09    0.000", "10    450.0", "11  ≦ ", "12  OK ",
                                "13  ＞ ", "14  OUT"}));
}

// 1.5σa is shown as it enters the check, in N/mm2 as in kN/m2.
TEST(NegativeFrictionChapter, TheDoubledAllowableStressAgreesInItsTwoUnits) {
  ScratchFolder folder;
  GroupFixture f;
  formats::NegativeFrictionSection& r = f.add_negative_friction();
  // The stress, then 1.5 times it, 277.5 N/mm2, then the same in kN/m2, 277500. The chapter prints
  // the stored values, so a rounded second value would no longer agree with the third.
  r.check_line[0] = 185.0;
  r.check_line[1] = 277.5;
  r.check_line[2] = 277500.0;
  f.write();
  EXPECT_TRUE(holds_run(read_crlf_lines(kFrictionChapter), {"04   185", "05   277.5", "06   277500"}));
}

// Embedded piles: the N of each cohesive row comes with how it was found,
// the given mean N, or 0.001·X·2c with c and X printed.
TEST(NegativeFrictionChapter, EmbeddedPilesShowHowTheClayNWasFound) {
  ScratchFolder folder;
  GroupFixture f;
  f.header.pile_bearing_method = 3;
  formats::NegativeFrictionSection& r = f.add_negative_friction();
  r.layer_count = 2;
  // Worked out from the values below as 0.001 x 40 x 2 x 92.0 = 7.36. The second layer has no
  // cohesion stored, which is how the chapter knows that its N was given.
  r.layer_clay_strength[0] = 7.36;  // from c = 92.0 with X = 40
  r.layer_clay_strength[1] = 2.0;   // the given mean N
  r.layer_length[1] = 3.0;
  r.qu_divisor = 40.0;
  r.layer_cohesion[0] = 92.0;
  f.write();
  const Lines lines = read_crlf_lines(kFrictionChapter);
  EXPECT_TRUE(holds(lines, "$1  CW_SYM07.PFM"));
  EXPECT_TRUE(holds_run(lines, {"$0  CW_SYM1B.PFM"}));
  EXPECT_TRUE(
      holds_run(lines, {"$0  CW_SYM0E.PFM", "00   40.0", "$0  CW_SYM0F.PFM", "00  番号  1", "01   40.0", "02    92.000",
                        "03    7.360", "$0  CW_SYM0G.PFM", "00  番号  2", "01    2.000", "$0  CW_SYM12.PFM"}));
  // The friction of a cohesive layer points to how its N was found, which
  // is not always from its cohesion.
  test_support::copy_viewer_data(std::filesystem::current_path());
  const viewer::Report page = viewer::lay_out_folder(std::filesystem::current_path());
  EXPECT_TRUE(page_holds(page, "（Ｎは表の下に示す）"));
  EXPECT_FALSE(page_holds(page, "粘着力から求める）"));
  const Lines page_lines = test_support::laid_out_lines(page);
  // All four pieces have to be on the same page line, so that the reader sees the formula, X, c
  // and the resulting N together.
  EXPECT_TRUE(std::any_of(page_lines.begin(), page_lines.end(), [](const std::string& line) {
    return line.find("× 0.001 × 2") != std::string::npos && line.find("40.0") != std::string::npos &&
           line.find("92.000") != std::string::npos && line.find("7.360") != std::string::npos;
  }));
  // Other installations keep their table alone.
  f.header.pile_bearing_method = 1;
  f.write();
  EXPECT_FALSE(holds(read_crlf_lines(kFrictionChapter), "$0  CW_SYM0E.PFM"));
}

TEST(NegativeFrictionChapter, OtherPileKindsShowTheHPileValues) {
  ScratchFolder folder;
  GroupFixture f;
  f.header.group_pile_kind = formats::kHeaderGroupHPiles;
  f.header.standard_code = 2;
  formats::NegativeFrictionSection& r = f.add_negative_friction();
  // Four different values, because the template takes them out of order: field 99 shows the third,
  // 98 the first, 96 the second, and 97 and 95 both show the last.
  r.h_pile_line[0] = 0.4;
  r.h_pile_line[1] = 0.3;
  r.h_pile_line[2] = 0.2;
  r.h_pile_line[3] = 0.013;
  f.write();
  const Lines lines = read_crlf_lines(kFrictionChapter);
  EXPECT_TRUE(holds_run(lines, {"$1  CH_SYM00.PFM    CH_SYM00.PZK", "98  300", "97     2", "00  Ｕ"}));
  EXPECT_TRUE(holds_run(lines, {"$0  CH_SYM24.PFM"}));
  EXPECT_TRUE(holds_run(lines, {"99   0.200", "98   0.400", "97   0.013", "96   0.300", "95   0.013"}));

  // A kind that is neither pipe nor H pile. It has its own closing template, shows none of the H
  // pile values, and goes from field 07 straight to 09 where a pipe also fills 08.
  f.header.group_pile_kind = 3;
  r.section_line[0] = 0.8;
  r.section_line[1] = 0.7;
  f.write();
  const Lines third = read_crlf_lines(kFrictionChapter);
  EXPECT_TRUE(holds_run(third, {"06        0", "07   0.800", "09    0.000"}));
  EXPECT_TRUE(holds(third, "$0  CC_SYM24.PFM"));
  EXPECT_FALSE(holds(third, "98   0.400"));
}

// Goes through 4 x 2 x 2 x 2 = 32 combinations and leaves the checking to write(). The tip method
// runs from 1 to 5 and the support code from 1 to 4, so the rarer codes are also printed at least
// once.
TEST(NegativeFrictionChapter, EveryLayoutFollowsTheChapterGrammar) {
  ScratchFolder folder;
  for (int method : {1, 2, 3, 4}) {
    for (int standard : {1, 2}) {
      for (int tip : {0, 1}) {
        for (int option : {0, 1}) {
          GroupFixture f;
          f.header.pile_bearing_method = method;
          f.header.standard_code = standard;
          f.header.bearing_option_flag = option;
          f.g().bearing_case_count = 1;
          f.g().bearing_pile_count = 2;
          f.add_bearing(0).support_code = method;
          f.add_bearing(1);
          f.add_negative_friction().tip_soil_flag = tip;
          f.group.negative_friction->tip_method = method + option;
          // Both chapters are written each time, which takes the counter from 5 to 7.
          EXPECT_EQ(f.write(), 7);
        }
      }
    }
  }
}

// The number passed in is that of the last item so far, so the chapter calls itself item 6.
TEST(NegativeFrictionChapter, CastInPlaceLayoutNumbersItsItem) {
  ScratchFolder folder;
  GroupFixture f;
  f.header.pile_bearing_method = 4;
  f.header.standard_code = 2;
  f.add_negative_friction();
  f.write(5);
  EXPECT_TRUE(holds_run(read_crlf_lines(kFrictionChapter),
                        {"$1  CW_SYM40.PFM    CW_SYM40.PZK", "99  6.負の周面摩擦の検討", "$0  CW_SYM02.PFM",
                         "$1  CW_SYM41.PFM    CW_SYM41.PZK", "00  押込み杭"}));
}

// --- the templates of the cast-in-place chapters --------------------------------

// A cast-in-place pile of 1.0 m through sand, clay and the support layer,
// with values of the sizes a design gives (tip resistances of 3000 kN/m2,
// friction sums above 1000 kN/m).
void fill_cast_in_place_layers(formats::BearingSection& r) {
  // The tables agree with each other, and a change to one number needs the others changed too.
  // Sand friction is 5 x N x length, as in 5 x 30 x 6.212 = 931.8, and clay friction is strength x
  // length, 46 x 8.282 = 381.0. The four lengths add up to the 20.705 in kSection.
  constexpr double kLength[] = {1.035, 5.176, 8.282, 6.212};
  constexpr double kN[] = {10.0, 10.0, 0.0, 30.0};
  constexpr double kSand[] = {51.8, 258.8, 0.0, 931.8};
  constexpr double kClay[] = {0.0, 0.0, 46.0, 0.0};
  constexpr double kClayFriction[] = {0.0, 0.0, 381.0, 0.0};
  r.layer_count = 4;
  for (int i = 0; i < r.layer_count; ++i) {
    r.layer_length[i] = kLength[i];
    r.layer_n_value[i] = kN[i];
    r.layer_sand_friction[i] = kSand[i];
    r.layer_clay_strength[i] = kClay[i];
    r.layer_clay_friction[i] = kClayFriction[i];
  }
  // The sums of the columns above: 51.8 + 258.8 + 931.8 = 1242.4 of sand, and 381.0 of clay.
  r.totals_line[0] = 1242.4;
  r.totals_line[1] = 381.0;
  constexpr double kSection[] = {0.785, 24.5, 20.705, 10.1, 20.205, 238.042};
  std::copy(std::begin(kSection), std::end(kSection), r.section_line);
  r.pile_weight = kSection[5];
}

// Both cases (sandy support in the ordinary case, cohesive in the seismic
// one), each with a pushed and a pulled pile.
void add_cast_in_place_piles(GroupFixture& f) {
  // Read from the header, so the caller has to set standard_code before it calls this function;
  // otherwise the tip line is filled in the order of the other standards.
  const bool port = f.header.standard_code == 1;
  f.header.case_count = 2;
  f.g().case_count = 2;
  f.g().bearing_case_count = 2;
  f.g().bearing_pile_count = 2;
  // Cases outside and piles inside, the order in which the chapter takes the records.
  for (int c = 0; c < 2; ++c) {
    for (int p = 0; p < 2; ++p) {
      formats::BearingSection& r = f.add_bearing(p);
      fill_cast_in_place_layers(r);
      r.support_code = c;
      // Port standard: Ap, qd, qu; other standards: the tip N and Ap.
      const double port_tip[] = {0.785, c == 0 ? 3000.0 : 1200.0, c == 0 ? 0.0 : 400.0};
      const double other_tip[] = {0.0, 30.0, 0.785};
      // std::begin works on the result of the conditional because both arrays have the same type
      // and length. With different lengths they would decay to pointers and this would not
      // compile. The same goes for `pushed` and `pulled`.
      std::copy(std::begin(port ? port_tip : other_tip), std::end(port ? port_tip : other_tip), r.tip_line);
      // Resistance, safety factor and allowable value fit together: 7455.8 / 2.5 = 2982.3 in the
      // ordinary case and 6042.8 / 1.5 = 4028.5 in the seismic one.
      const double pushed[] = {1.0, 3.142, c == 0 ? 2.5 : 1.5, c == 0 ? 7455.8 : 6042.8, c == 0 ? 2982.3 : 4028.5, 713.382};
      const double pulled[] = {1.0, 3.142, c == 0 ? 3.0 : 2.5, 5100.7, 1938.2, -383.543};
      std::copy(std::begin(p == 0 ? pushed : pulled), std::end(p == 0 ? pushed : pulled), r.result_line);
    }
  }
}

// Like the function above, this one reads standard_code, so the header has to be complete first.
// `tip_soil` is 0 for a sandy tip and 1 for a cohesive one.
void add_cast_in_place_negative_friction(GroupFixture& f, int tip_soil) {
  formats::NegativeFrictionSection& r = f.add_negative_friction();
  r.tip_soil_flag = tip_soil;
  r.layer_length[0] = 8.282;
  r.layer_length[formats::kTipRow] = 6.212;
  // Fills just the pair of columns that suits the soil, so that the other pair is printed as
  // fillers. A cohesive tip gives 133 x 6.212 = 826.2.
  if (tip_soil == 0) {
    r.layer_n_value[formats::kTipRow] = 30.0;
    r.layer_sand_friction[formats::kTipRow] = 931.8;
  } else {
    r.layer_clay_strength[formats::kTipRow] = 133.0;
    r.layer_clay_friction[formats::kTipRow] = 826.2;
  }
  r.totals_line[1] = 381.0;
  const double section[] = {1.0, 0.0, 3.142, 0.785};
  std::copy(std::begin(section), std::end(section), r.section_line);
  // Port standard: qd, then qu of a cohesive tip; other standards: the tip N.
  if (f.header.standard_code == 1) {
    r.tip_line[0] = tip_soil == 0 ? 3000.0 : 1200.0;
    r.tip_line[1] = tip_soil == 0 ? 0.0 : 400.0;
  } else {
    r.tip_line[1] = 30.0;
  }
  // The first force is the perimeter times the clay friction, 3.142 x 381.0 = 1197.1. The second
  // is that of the sandy tip, 3.142 x 931.8 + 3000 x 0.785 = 5282.7; it stays for the cohesive tip
  // too, where the size of the number is what matters.
  const double forces[] = {1197.1, 5282.7, 2982.3};
  std::copy(std::begin(forces), std::end(forces), r.force_line);
  const double checks[] = {8.0, 12.0, 12000.0, 0.785};
  std::copy(std::begin(checks), std::end(checks), r.check_line);
  r.limit_line[0] = 3205.2;
  r.limit_line[1] = 8222.9;
}

struct CastInPlaceLayout {
  const char* name;
  int standard;
  int pile_kind;
  int tip_soil;
};

// No run writes the cast-in-place chapters (the engine refuses the bearing of
// cast-in-place piles), so their layouts are held to our templates here:
// every field written has its slot and fits it, no line is wider than the
// page, and every template and figure they name is ours.
TEST(CastInPlaceChapters, FitTheirTemplates) {
  ScratchFolder folder;
  test_support::copy_viewer_data(std::filesystem::current_path());
  // One checker for all layouts. It gathers what each add_run finds, and its results are read
  // after the loop.
  viewer::TemplateCheck check;
  const CastInPlaceLayout layouts[] = {{"port standard, sandy tip", 1, 1, 0},
                                       {"port standard, cohesive tip", 1, 1, 1},
                                       {"other standards, sandy tip, other pile kind", 2, 3, 0},
                                       {"other standards, cohesive tip", 2, 1, 1}};
  for (const CastInPlaceLayout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    GroupFixture f;
    // The header comes before the two add_ calls, which choose the order of the tip values by its
    // standard.
    f.header.standard_code = layout.standard;
    f.header.pile_bearing_method = 4;
    f.header.group_pile_kind = layout.pile_kind;
    add_cast_in_place_piles(f);
    add_cast_in_place_negative_friction(f, layout.tip_soil);
    f.write();
    std::vector<viewer::Chapter> chapters;
    for (const char* name : {kBearingChapter, kFrictionChapter}) {
      auto chapter = viewer::read_chapter(name);
      // Stops the test when a chapter cannot be read, since the next line moves the value out of
      // it.
      ASSERT_TRUE(chapter) << name;
      chapters.push_back(std::move(*chapter));
    }
    check.add_run(layout.name, chapters, std::filesystem::current_path());
  }
  // Three separate results: fields that do not fit their slots, placements made without a template
  // of their own, and figures that were not found. The last two print the checker's list of what
  // is unfinished when they fail.
  EXPECT_EQ(check.faults(), std::vector<std::string>{});
  EXPECT_EQ(check.generic_placements(), 0) << check.unfinished();
  EXPECT_EQ(check.missing_figures(), 0) << check.unfinished();
}

}  // namespace
}  // namespace ancrep
