/*
 * Checks the sections of HIKAE.SIK and the chapters printed from them, one piece at a time. The
 * first tests write a section with the engine's own writer, or as plain text, and read it back, so
 * that writer and reader agree on order and line count; broken sections must end the run with exit
 * code 1. The later tests fill the records directly, call one chapter or table function and
 * compare the lines of the .PDT file. File names are relative, so a test that touches files
 * creates its ScratchFolder first, and a file must be closed before it is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engines/hikae/length_sections.h"
#include "engines/hikae/tie_members.h"
#include "engines/hikae/wales.h"
#include "formats/anchorage_types.h"
#include "platform/file.h"
#include "reports/ancrep/distance.h"
#include "reports/ancrep/tie_wale.h"
#include "reports/common/zero_fill.h"
#include "tests/support/box_recorder.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/rounding_rules.h"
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

constexpr const char* kSik = "HIKAE.SIK";

// Reads `kSik` with `reader` into a fresh record.
template <typename Record, typename Reader>
std::unique_ptr<Record> read_back(Reader reader) {
  // The record lives on its own and outlasts the file, which closes on return. Reading starts at
  // the first line, so this suits a file whose first section is the wanted one; tests with several
  // sections keep one ResultFile open instead.
  auto record = report::allocate_record<Record>("test");
  platform::File file = platform::open_file(kSik, "rb");
  formats::ResultFile sik(file.get(), kSik);
  reader(sik, *record);
  return record;
}

// A header with just the fields the tie, wale and distance chapters need here; the rest is zero. A
// case count of 1 means the ordinary case alone, 2 adds the seismic one, and towing has its own
// flag. Tie material 2 is the one the tie rod chapter prints as SS490.
formats::HikaeSikHeader header_with(int case_count, int towing_flag, int tie_kind = formats::kTieRodCode) {
  formats::HikaeSikHeader header{};
  header.case_count = case_count;
  header.towing_flag = towing_flag;
  header.tie_kind = tie_kind;
  header.tie_material = 2;
  return header;
}

// The name of a case in a table of cases.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& param_info) {
  // The name becomes part of the test's name, so googletest needs it unique within its table and
  // made of letters, digits and underscores.
  return param_info.param.name;
}

// --- The engine's sections read back --------------------------------------

void set_cases(double (&to)[formats::kCaseCount], const std::array<double, formats::kCaseCount>& from) {
  // A built-in array can't be assigned from a list, hence the copy. Both sides have kCaseCount
  // elements, so a list of another length can't overrun the target.
  std::copy(from.begin(), from.end(), to);
}

// The figures fit one another, as 190.0 · 1000 / 1963.5 = 96.8, but the test only asks that they
// survive the round trip. It looks at index 2, the last case of a row, because a value lost
// earlier in the row would show there.
TEST(EngineSections, TieRodReadsBackAsWritten) {
  ScratchFolder folder;
  hikae::tie_rod_design written;
  written.loads = {.case_count = 2,
                   .towing_flag = 1,
                   .reaction = {120.0, 150.0, 120.0},
                   .load_width = 1.6,
                   .angle_cross = 10.0,
                   .angle_plan = 5.0,
                   .towing_force = 300.0,
                   .sharing_count = 2,
                   .tie_force = {190.0, 240.0, 340.0}};
  written.service_years = 50;
  written.corrosion_rate = 0.03;
  written.corrosion_allowance = 3.0;
  set_cases(written.allowable_stress, {100.0, 150.0, 150.0});
  set_cases(written.required_diameter, {49.0, 45.0, 54.0});
  written.diameter = 55.0;
  written.section_area = 1963.5;
  set_cases(written.stress, {96.8, 122.2, 173.2});
  {
    // The inner block ends the writer's life before the reading starts; close() comes first so
    // that the text is in the file by then.
    formats::OutputFile sik(kSik);
    formats::write_tie_rod_section(sik.get(), written);
    sik.close();
  }
  const auto r = read_back<formats::TieRodSection>(formats::read_tie_rod_section);
  // Compares the loads as a whole, so a load field that the writer and the reader treat
  // differently fails here without a check of its own.
  EXPECT_EQ(r->loads, written.loads);
  EXPECT_EQ(r->service_years, 50);
  EXPECT_DOUBLE_EQ(r->corrosion_allowance, 3.0);
  EXPECT_DOUBLE_EQ(r->allowable_stress[2], 150.0);
  EXPECT_DOUBLE_EQ(r->diameter, 55.0);
  EXPECT_DOUBLE_EQ(r->section_area, 1963.5);
  EXPECT_DOUBLE_EQ(r->stress[2], 173.2);
}

// Writes the three sections in the order in which the pass reads them and takes them through one
// open reader. A wrong line count in the tie member would spoil the front wale, and one in the
// front wale would spoil the anchorage wale.
TEST(EngineSections, TieMemberAndBothWalesStayInStep) {
  ScratchFolder folder;
  hikae::tie_member_design member;
  member.loads = {.case_count = 1,
                  .towing_flag = 0,
                  .reaction = {100.0, 0.0, 100.0},
                  .load_width = 2.0,
                  .angle_cross = 0.0,
                  .angle_plan = 0.0,
                  .towing_force = 0.0,
                  .sharing_count = 0,
                  .tie_force = {205.0, 0.0, 0.0}};
  set_cases(member.capacity, {300.0, 0.0, 0.0});
  member.member_name.assign("HB-35");
  hikae::wale_design front;
  front.loads = member.loads;
  front.check_flag = 1;
  front.tie_spacing = 2.0;
  set_cases(front.moment, {41.0, 0.0, 0.0});
  set_cases(front.allowable_stress, {140.0, 0.0, 0.0});
  front.height = 300.0;
  front.width = 90.0;
  front.web = 9.0;
  front.flange = 13.0;
  front.listed_modulus = 500.0;
  // Differs from the listed modulus on purpose, so that swapped fields are noticed. The stress
  // belongs to this one: 41.0 · 1000 / 460.0 = 89.1, where 500.0 would give 82.0.
  front.section_modulus = 460.0;
  set_cases(front.stress, {89.1, 0.0, 0.0});
  // The name holds a blank and a multi-byte character, so it comes back right only if its line is
  // read whole and not up to the first blank.
  front.section_name.assign("[-300x90x9x13 2本");
  front.moment_denominator = 10.0;
  // A copy of the front wale with only the flag, the kind and the name changed. These three are
  // what tell the two records apart after reading.
  hikae::wale_design anchorage = front;
  anchorage.check_flag = 0;
  anchorage.wale_kind = 1;
  anchorage.section_name.assign("利用者の腹起こし");
  {
    formats::OutputFile sik(kSik);
    formats::write_tie_member_section(sik.get(), member);
    formats::write_wale_section(sik.get(), front, formats::kFrontWaleHeading);
    formats::write_wale_section(sik.get(), anchorage, formats::kAnchorageWaleHeading);
    sik.close();
  }
  platform::File file = platform::open_file(kSik, "rb");
  formats::ResultFile sik(file.get(), kSik);
  auto m = report::allocate_record<formats::TieMemberSection>("test");
  auto f = report::allocate_record<formats::WaleSection>("test");
  auto a = report::allocate_record<formats::WaleSection>("test");
  // The same reader takes all three sections, and the order of these calls is the order of
  // writing; nothing in the calls names the section wanted.
  formats::read_tie_member_section(sik, *m);
  formats::read_wale_section(sik, *f);
  formats::read_wale_section(sik, *a);
  EXPECT_EQ(m->member_name.view(), "HB-35");
  EXPECT_DOUBLE_EQ(m->capacity[0], 300.0);
  EXPECT_DOUBLE_EQ(m->loads.tie_force[0], 205.0);
  EXPECT_DOUBLE_EQ(f->loads.tie_force[0], 205.0);
  EXPECT_DOUBLE_EQ(f->section_modulus, 460.0);  // the corroded modulus is the one checked
  EXPECT_DOUBLE_EQ(f->listed_modulus, 500.0);
  EXPECT_DOUBLE_EQ(f->height, 300.0);
  EXPECT_DOUBLE_EQ(f->width, 90.0);
  EXPECT_DOUBLE_EQ(f->web, 9.0);
  EXPECT_DOUBLE_EQ(f->flange, 13.0);
  EXPECT_DOUBLE_EQ(f->moment_denominator, 10.0);
  EXPECT_EQ(f->check_flag, 1);
  EXPECT_EQ(f->section_name.view(), "[-300x90x9x13 2本");
  EXPECT_EQ(a->check_flag, 0);
  EXPECT_EQ(a->wale_kind, 1);
  EXPECT_EQ(a->section_name.view(), "利用者の腹起こし");
}

// The engine's and the report's names differ, so this test also pins which field becomes which:
// crossing_depth returns as plate_value_b, crossing_distance as plate_value_a, reduction_flag as
// plate_layout_flag and group_head_offset as group_length.
TEST(EngineSections, TieLengthReadsBackWithItsRows) {
  ScratchFolder folder;
  hikae::tie_length_planes written;
  written.segments = {{}, {}, {}};
  written.segments[0].height = 2.0;
  written.segments[2].angle = 60.0;
  // Splits the rows: with three segments and two active ones, the active rows start at 0 and the
  // passive ones at 2, which is the index checked below.
  written.active_count = 2;
  written.distance = 17.25;
  written.backfill_kind = hikae::kBackfillZone;
  written.reduction_flag = 1;
  written.crossing_depth = 4.5;
  written.crossing_distance = 9.5;
  written.group_head_offset = 3.25;
  {
    formats::OutputFile sik(kSik);
    formats::write_tie_length_section(sik.get(), hikae::tie_length_section(engine::DepthDatum{}, written));
    sik.close();
  }
  const auto r = read_back<formats::TieLengthSection>(formats::read_tie_length_section);
  EXPECT_EQ(r->row_count, 3);
  EXPECT_EQ(r->first_active_row, 0);
  EXPECT_EQ(r->first_passive_row, 2);
  EXPECT_DOUBLE_EQ(r->required_distance, 17.25);
  EXPECT_DOUBLE_EQ(r->row_thickness[0], 2.0);
  EXPECT_DOUBLE_EQ(r->row_angle[2], 60.0);
  // The backfill kind kBackfillZone arrives as the number 2 in the report's record.
  EXPECT_EQ(r->replacement_switch, 2);
  EXPECT_EQ(r->plate_layout_flag, 1);
  EXPECT_DOUBLE_EQ(r->plate_value_b, 4.5);
  EXPECT_DOUBLE_EQ(r->plate_value_a, 9.5);
  EXPECT_DOUBLE_EQ(r->group_length, 3.25);
}

// The same section is written twice and the checks look at the second copy. It comes out right
// only if the first read took exactly its own lines.
TEST(EngineSections, SeismicCoefficientsOfTwoLayersStayInStep) {
  ScratchFolder folder;
  hikae::seismic_work_table written;
  written.count = 2;
  // Both the array index and the first layer: the values are set at index 1 and must come back at
  // index 1, not moved down to 0.
  written.layer_index = 1;
  written.thickness[1] = 4.0;
  written.surcharge = 10.0;
  written.seismic_angle[1].bottom = 12.5;
  written.sum_in_use[1] = 77.0;
  {
    formats::OutputFile sik(kSik);
    formats::write_layer_seismic_section(sik.get(), hikae::layer_seismic_section(engine::DepthDatum{}, written),
                                         "$ 震度データ");
    formats::write_layer_seismic_section(sik.get(), hikae::layer_seismic_section(engine::DepthDatum{}, written),
                                         "$ 震度データ");
    sik.close();
  }
  platform::File file = platform::open_file(kSik, "rb");
  formats::ResultFile sik(file.get(), kSik);
  auto first = report::allocate_record<formats::LayerSeismicSection>("test");
  auto second = report::allocate_record<formats::LayerSeismicSection>("test");
  formats::read_layer_seismic_section(sik, *first);
  formats::read_layer_seismic_section(sik, *second);
  EXPECT_EQ(second->layer_count, 2);
  EXPECT_EQ(second->first_layer, 1);
  EXPECT_DOUBLE_EQ(second->thickness[1], 4.0);
  // The surcharge of 10.0 set above comes back as this factor of layer 1, the other inputs being
  // left at their defaults.
  EXPECT_DOUBLE_EQ(second->factor_d_bottom[1], 10.0);
  EXPECT_DOUBLE_EQ(second->seismic_angle_bottom[1], 12.5);
  EXPECT_DOUBLE_EQ(second->value_l[1], 77.0);
}

// Many of the checked values stand at or near the end of their lines, where a field missed earlier
// would show. The first line ends in 2, read as apparent_seismic_method, and the fifth in 10, read
// as the fourth default collapse angle. The last line holds a single 1, so a wrong line count on
// the way would leave virtual_projection_flag wrong.
TEST(Header, SeventeenLinesOfTheirOwnLengths) {
  ScratchFolder folder;
  write_file(kSik,
             "$ ヘッダー\n1 0 2 1 0 2 1 3 4 2\n2 2 1 0 1 1 0 0\n3 5.0 2.5\n1.5 20.0\n30 15 25 10\n"
             "0.5 0.15 0.2 1.0 0.0 0.0 0.0 0.0 0.0\n1 1.0 1.5 2.0\n3.0 1.0 1 1.2 1.1\n2.0 0 0\n1\n"
             "2 3 2 1\n2\n1\n100.0 2\n0.8 0.7 0.6\n1.0 2.0 3.0 4.0\n1\n");
  const auto h = read_back<formats::HikaeSikHeader>(formats::read_anchorage_report_header);
  EXPECT_EQ(h->tie_kind, 3);
  EXPECT_EQ(h->apparent_seismic_method, 2);
  EXPECT_EQ(h->seismic_passive_angle_method, 1);
  EXPECT_DOUBLE_EQ(h->tie_angle, 20.0);
  EXPECT_DOUBLE_EQ(h->default_collapse_angles[3], 10.0);
  EXPECT_DOUBLE_EQ(h->allowable_displacement[2], 2.0);
  EXPECT_EQ(h->anchorage_position_flag, 1);
  EXPECT_DOUBLE_EQ(h->group_tie_level, 1.1);
  EXPECT_EQ(h->group_pile_kind, formats::kHeaderGroupHPiles);
  EXPECT_EQ(h->seismic_digits, 2);
  EXPECT_EQ(h->sharing_count, 2);
  EXPECT_DOUBLE_EQ(h->wale_corrosion_allowance[1], 3.0);
  EXPECT_DOUBLE_EQ(h->anchor_pile_corrosion_allowance, 4.0);
  EXPECT_EQ(h->virtual_projection_flag, 1);
  // Follows from the first line, whose third value, the case count, is 2 and whose fourth, the
  // towing flag, is 1.
  EXPECT_TRUE(formats::case_computed(*h, kSeismicCase));
  EXPECT_TRUE(formats::case_computed(*h, kTowingCase));
}

// --- Sections that end early or hold counts beyond their room ---------------

struct BadSection {
  const char* name;
  std::string text;
};

class BadTieLength : public ::testing::TestWithParam<BadSection> {};

// The reader itself ends the run, so the whole read goes inside exit_code_of. Exactly one box is
// expected, so a failure must not be reported a second time on the way out.
TEST_P(BadTieLength, EndsTheRunWithExitCode1) {
  ScratchFolder folder;
  BoxRecorder boxes;
  write_file(kSik, GetParam().text);
  EXPECT_EQ(exit_code_of([] { read_back<formats::TieLengthSection>(formats::read_tie_length_section); }), 1);
  EXPECT_EQ(boxes.boxes.size(), 1u);
}

// The count line, the totals and one row. The counts are the number of rows, the first active row
// and the first passive row; the row is level, thickness, angle and length, with 3.0 / tan 60° =
// 1.732.
const std::string kRows = "1 0 1\n5.0 6.0 11.0 2.0 1.5\n0.0 3.0 60.0 1.732\n";

// Two texts stop too early and three have counts that can't index the rows: 19 rows are more than
// the record holds, a first passive row of 2 lies beyond a single row, and active rows from 2
// can't come before passive ones from 1. Such counts must be refused before they are used as
// indexes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTieLength,
    ::testing::Values(BadSection{"CutAfterItsRows", "$ タイ材長さ用データ\n" + kRows},
                      BadSection{"CutBeforeTheGroupLine", kRows + "0 0 0 0 0 0\n0 0 0 0 0 0\n"},
                      BadSection{"TooManyRows", "19 0 1\n"},
                      BadSection{"PassiveRowBeyondTheRows", "1 0 2\n"},
                      BadSection{"ActiveRowsAfterThePassiveOnes", "2 2 1\n"}),
    case_name<BadSection>);

// The next heading stands where the wale's name belongs. The reader must end the run there and not
// take the heading for the name.
TEST(EarlyEnd, AWaleSectionCutBeforeItsNameEndsTheRun) {
  ScratchFolder folder;
  BoxRecorder boxes;
  write_file(kSik, "0 0 0 0 0 0\n0 0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0 0 0 0 0 0\n10.0 1\n0\n$ 次の見出し\n");
  EXPECT_EQ(exit_code_of([] { read_back<formats::WaleSection>(formats::read_wale_section); }), 1);
}

// --- Chapters ----------------------------------------------------------------

TEST(TieRodChapter, AStressOverItsAllowableEndsOut) {
  ScratchFolder folder;
  const formats::HikaeSikHeader header = header_with(1, 0);
  formats::TieRodSection rod{};
  rod.loads.tie_force[0] = 190.0;
  rod.allowable_stress[0] = 100.0;
  rod.diameter = 48.0;
  rod.section_area = 1809.6;
  rod.stress[0] = 105.0;
  write_tie_rod_chapter(formats::JobHeader{}, header, rod);
  const Lines lines = read_crlf_lines("RQDX3010.PDT");
  EXPECT_EQ(lines.front(), "タイロッドの検討");
  EXPECT_TRUE(holds_run(lines, {"$0  TAIROD6.PFM", "99  (常  時)", "02   1809.60", "03   190.000", "04     105.0",
                                "06   100.0", "05   ＞ ", "07  OUT"}));
  EXPECT_TRUE(holds_run(lines, {"$0  TAIROD1.PFM", "00  SS490"}));
  EXPECT_TRUE(follows_chapter_grammar("RQDX3010.PDT"));
}

// Kind 7 is none of the kinds with a word of their own, and the chapter must still have a title
// and a sentence. Both fall back to the word for a tie rope.
TEST(TieMemberChapter, AKindWithoutItsOwnWordIsNamedAsARope) {
  ScratchFolder folder;
  const formats::HikaeSikHeader header = header_with(1, 0, 7);
  formats::TieMemberSection member{};
  member.member_name.assign("R-40");
  write_tie_member_chapter(formats::JobHeader{}, header, member);
  const Lines lines = read_crlf_lines("RQDX3010.PDT");
  EXPECT_EQ(lines.front(), "タイロープの検討");
  EXPECT_TRUE(holds_run(lines, {"$M1 耐力のチェック", "$0  TAIZAI3.PFM", "00  タイロープは、次のものを用いる。"}));
  EXPECT_TRUE(follows_chapter_grammar("RQDX3010.PDT"));
}

// The header's towing flag stays 0 here and only the section's own loads set theirs, so the towing
// row must come from the loads. The seismic row must be absent, not printed with zeros.
TEST(TieTension, SeismicCaseOffWithTowingListsOrdinaryAndTowingRows) {
  ScratchFolder folder;
  const formats::HikaeSikHeader header = header_with(1, 0);
  formats::TieRodSection rod{};
  rod.loads.towing_flag = 1;
  write_tie_rod_chapter(formats::JobHeader{}, header, rod);
  const Lines lines = read_crlf_lines("RQDX3010.PDT");
  EXPECT_TRUE(holds_run(lines, {"$R  17", "$M1 タイロッドの張力"}));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "99  (地震時)"), 0);
  EXPECT_TRUE(holds_run(lines, {"$0  TAIZAI2A.PFM", "99  (けん引力作用時)"}));
}

// The front record stays zero, so its check flag is 0 and its stress heading must be missing,
// while the anchorage side prints in full.
TEST(WaleChapter, OnlyTheAnchorageSideChecked) {
  ScratchFolder folder;
  const formats::HikaeSikHeader header = header_with(2, 0);
  formats::WaleSection front{};
  formats::WaleSection anchorage{};
  anchorage.check_flag = 1;
  anchorage.moment_denominator = 10.0;
  anchorage.moment[0] = 41.0;
  // Equal to the allowable stress on purpose: the limit itself still passes, so the row prints ≦
  // and OK.
  anchorage.stress[0] = 140.0;
  anchorage.allowable_stress[0] = 140.0;
  write_wale_chapter(formats::JobHeader{}, header, front, anchorage);
  const Lines lines = read_crlf_lines("RQDX3020.PDT");
  EXPECT_TRUE(holds_run(lines, {"$M1 最大曲げモーメント", "$0  HROKS1.PFM"}));
  EXPECT_TRUE(holds_run(lines, {"02    41.000"}));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$M1 前面矢板側の応力度"), 0);
  EXPECT_TRUE(holds_run(lines, {"$M1 控え工側の応力度", "$0  HROKSMDS.PFM"}));
  EXPECT_TRUE(holds_run(lines, {"07   ≦ ", "08  OK "}));
  EXPECT_TRUE(follows_chapter_grammar("RQDX3020.PDT"));
}

// The corroded channel's Z' comes with its dimensions: each listed one less
// the loss, and the formula with their values.
TEST(WaleChapter, TheCorrodedChannelShowsItsDimensions) {
  ScratchFolder folder;
  const formats::HikaeSikHeader header = header_with(1, 0);
  // The record holds millimetres and the chapter prints centimetres: 300.0 less the allowance 2.0
  // becomes 30.00 － 0.200 ＝ 29.800. In the formula 8.100 is 8.800 less the web 0.700, and 27.600
  // is 29.800 less two flanges of 1.100. The result comes to 350.0, the section_modulus set below,
  // so the printed formula and the stored value agree.
  formats::WaleSection front{};
  formats::WaleSection anchorage{};
  front.check_flag = 1;
  front.corrosion_rate = 0.02;
  front.service_years = 50;
  front.corrosion_allowance = 2.0;
  front.height = 300.0;
  front.width = 90.0;
  front.web = 9.0;
  front.flange = 13.0;
  front.listed_modulus = 429.0;
  front.section_modulus = 350.0;
  write_wale_chapter(formats::JobHeader{}, header, front, anchorage);
  const Lines lines = read_crlf_lines("RQDX3020.PDT");
  EXPECT_TRUE(holds_run(lines, {"$2  HROKSFSZ.PFM", "00  30.00 － 0.200 ＝ 29.800", "01  9.00 － 0.200 ＝ 8.800",
                                "02  0.90 － 0.200 ＝ 0.700", "03  1.30 － 0.200 ＝ 1.100",
                                "04  {8.800×29.800$U3$Z － 8.100×27.600$U3$Z}／(6×29.800) ＝ 350.0 cm$U3$Z"}));
  EXPECT_TRUE(follows_chapter_grammar("RQDX3020.PDT"));
}

// A user-added wale's Z prints with the decimals a checker recomputes its
// stress 1000·M/Z from, and one of any size within its domain keeps to the
// room of its slots (11 columns in the line of Z and in the case rows); an
// ordinary Z prints as it did.
TEST(WaleChapter, AUserAddedWalesZPrintsWholeWithinItsSlots) {
  // The values sit around the points where the format changes. 0.01 needs four decimals to keep
  // its digits, 999999999.0 fills the 11 columns exactly, and 1e9 with a decimal would take 12, so
  // it prints without one.
  struct Case {
    double z;
    const char* z_line;
    const char* row;
  };
  for (const Case& c :
       {Case{80.0, "02    80.0", "02    80.0"}, Case{0.01, "02  0.0100", "02  0.0100"},
        Case{999999999.0, "02  999999999.0", "02  999999999.0"}, Case{1e9, "02  1000000000", "02  1000000000"}}) {
    // Names the modulus in a failure message. The folder is made anew in each round, so the
    // chapter read is the one just written.
    SCOPED_TRACE(c.z);
    ScratchFolder folder;
    formats::WaleSection front{};
    formats::WaleSection none{};
    front.check_flag = 1;
    front.wale_kind = 1;
    front.section_name.assign("追加腹起し");
    // Both moduli get the same value, as this wale has no corrosion loss, so the line of Z and the
    // case row are expected to show the same number.
    front.listed_modulus = front.section_modulus = c.z;
    front.moment[0] = 51.103;
    front.stress[0] = 140.0;
    front.allowable_stress[0] = 140.0;
    write_wale_chapter(formats::JobHeader{}, header_with(1, 0), front, none);
    const Lines lines = read_crlf_lines("RQDX3020.PDT");
    EXPECT_TRUE(holds_run(lines, {"$2  HROKS5.PFM", c.z_line}));
    EXPECT_TRUE(holds_run(lines, {"99  (常  時)", c.row, "03    51.103"}));
  }
}

// Both check flags are 0. The chapter is still written, with a sentence saying that the wales are
// not checked, so the report has no gap.
TEST(WaleChapter, NoWaleCheckedLeavesTheNoteOnly) {
  ScratchFolder folder;
  formats::WaleSection none{};
  write_wale_chapter(formats::JobHeader{}, header_with(1, 0), none, none);
  const Lines lines = read_crlf_lines("RQDX3020.PDT");
  // The first two lines are the chapter's head, the title among them; the comparison starts after
  // them and is exact to the end.
  EXPECT_EQ((Lines{lines.begin() + 2, lines.end()}),
            (Lines{"$M0 腹起こしの検討", "$0  1行.PFM", "$0  ETCMDS.PFM", "99    腹おこし材の検討は行わない。"}));
}

// One decision table. Only the towing distance varies among the distances; the flags and that
// value settle which case rows are expected.
struct DecisionCase {
  const char* name;
  int case_count;
  int towing_flag;
  double towing_distance;
  Lines expected;
};

class DecisionChapter : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(DecisionChapter, ListsTheCasesToDecideFrom) {
  ScratchFolder folder;
  const DecisionCase& p = GetParam();
  // The first three are the ordinary, seismic and towing distances; the last two print in the
  // closing lines as 03 and 04 whatever cases are listed.
  const formats::DecidedDistances distances{{12.5, 14.25, p.towing_distance, 14.25, 14.5}};
  write_distance_decision_chapter(formats::JobHeader{}, header_with(p.case_count, p.towing_flag), distances);
  const Lines lines = read_crlf_lines("RQDX3070.PDT");
  EXPECT_EQ(lines.front(), "前面矢板-控え工間距離の決定");
  EXPECT_EQ((Lines{lines.begin() + 2, lines.end()}), p.expected);
  EXPECT_TRUE(follows_chapter_grammar("RQDX3070.PDT"));
}

// The opening shared by the tables with a seismic case: one row for the ordinary distance and one
// for the seismic.
const Lines kBothCases{"$M1 前面矢板-控え工間距離の決定", "$1  TAI_LEN1.PFM", "$2  TAI_LEN3.PFM", "99  常  時",
                       "00    12.500", "$2  TAI_LEN3.PFM", "99  地震時", "00    14.250"};

Lines with_end(Lines lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// The towing values lie on both sides of the limit. 12.5001 is exactly 0.0001 from 12.5 and gets
// its row, though both print as 12.500; 12.50009 is nearer and gets none. With the ordinary case
// alone there are no case rows, only the two closing values under another form.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecisionChapter,
    ::testing::Values(
        DecisionCase{"OrdinaryOnly", 1, 0, 0.0,
                     {"$M1 前面矢板-控え工間距離の決定", "$1  TAI_LEN2.PFM", "03    14.250", "04    14.500"}},
        DecisionCase{"WithTowingRow", 2, 1, 12.6001,
                     with_end(kBothCases, {"$2  TAI_LEN3.PFM", "99  けん引力作用時", "00    12.600",
                                           "$2  TAI_LEN4.PFM", "03    14.250", "04    14.500"})},
        DecisionCase{"TowingExactlyOneTenThousandthAway", 2, 1, 12.5001,
                     with_end(kBothCases, {"$2  TAI_LEN3.PFM", "99  けん引力作用時", "00    12.500",
                                           "$2  TAI_LEN4.PFM", "03    14.250", "04    14.500"})},
        DecisionCase{"TowingEqualToOrdinary", 2, 1, 12.50009,
                     with_end(kBothCases, {"$2  TAI_LEN4.PFM", "03    14.250", "04    14.500"})}),
    case_name<DecisionCase>);

// Rows 0 and 1 are active and row 2 is passive, as first_passive_row says. The passive table
// numbers its rows from 1 again, so row 2 of the record prints as 1.
TEST(DistanceComputation, TwoActiveRowsAndOnePassiveRow) {
  ScratchFolder folder;
  formats::HikaeSikHeader header = header_with(1, 0);
  formats::TieLengthSection r{};
  r.row_count = 3;
  r.first_passive_row = 2;
  // Level, thickness, angle and length, where the length is the thickness over the tangent of the
  // angle: 4.0 / tan 30° = 6.928.
  const double rows[3][4] = {{-2.0, 3.0, 60.0, 1.732}, {1.0, 2.0, 45.0, 2.0}, {-4.0, 4.0, 30.0, 6.928}};
  for (int k = 0; k < 3; ++k) {
    r.row_level[k] = rows[k][0];
    r.row_thickness[k] = rows[k][1];
    r.row_angle[k] = rows[k][2];
    r.row_length[k] = rows[k][3];
  }
  // The totals of the rows: 1.732 + 2.0 = 3.732 for the active side, and with the passive 6.928
  // the required distance 10.66.
  r.active_length = 3.732;
  r.passive_length = 6.928;
  r.required_distance = 10.66;
  {
    // The chapter is closed within this block so that its lines can be read back. Its title and
    // job header don't matter here, since the two head lines are skipped.
    report::ChapterFile file("RQDX3040.PDT", "t", formats::JobHeader{});
    print_distance_computation(file, header, distance_settings{}, r);
    file.close();
  }
  const Lines lines = read_crlf_lines("RQDX3040.PDT");
  EXPECT_EQ((Lines{lines.begin() + 2, lines.end()}),
            (Lines{"$R  10",          "$M2 前面矢板-控え工間距離の算出",
                   "$0  1行.PFM",     "$0  ETCMDS.PFM",
                   "99    1) 主働側の算定", "$0  TLEN1.PFM",
                   "$0  TLEN2.PFM",   "00    1",
                   "03    -2.000",    "01     3.000",
                   "02      60.0",    "04     1.732",
                   "$0  TLEN2.PFM",   "00    2",
                   "03     1.000",    "01     2.000",
                   "02      45.0",    "04     2.000",
                   "$0  TLEN3.PFM",   "00     3.732",
                   "$0  1行.PFM",     "$R  7",
                   "$0  ETCMDS.PFM",  "99    2) 受働側の算定",
                   "$0  TLEN1.PFM",   "$0  TLEN2.PFM",
                   "00    1",         "03    -4.000",
                   "01     4.000",    "02      30.0",
                   "04     6.928",    "$0  TLEN3.PFM",
                   "00     6.928",    "$0  1行.PFM",
                   "$0  TIZICAL.PFM", "00     3.732",
                   "01     6.928",    "02    10.660"}));
}

// The default distance_settings stand for a pile group without the lateral check; in a full run
// pile_group_anchorage_part sets that flag before the distance sections are read. The output must
// then end with the blank line after the active side, with no passive table and no closing sum.
TEST(DistanceComputation, CoupledPilesWithoutLateralCheckStopAfterTheActiveSide) {
  ScratchFolder folder;
  formats::HikaeSikHeader header = header_with(1, 0);
  header.anchorage_type = formats::kAnchorPileGroup;
  formats::TieLengthSection r{};
  {
    report::ChapterFile file("RQDX3040.PDT", "t", formats::JobHeader{});
    print_distance_computation(file, header, distance_settings{}, r);
    file.close();
  }
  const Lines lines = read_crlf_lines("RQDX3040.PDT");
  EXPECT_EQ(lines.back(), "$0  1行.PFM");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  TIZICAL2.PFM"), 0);
}

// The lines a section writes into a fresh chapter, after its two head lines.
template <typename Section>
Lines section_lines(Section section) {
  {
    // The section gets an open chapter and must leave closing to this function. The file is
    // written afresh on each call, so the lines returned belong to this section alone.
    report::ChapterFile file("RQDX3040.PDT", "t", formats::JobHeader{});
    section(file);
    file.close();
  }
  const Lines lines = read_crlf_lines("RQDX3040.PDT");
  return Lines{lines.begin() + 2, lines.end()};
}

TEST(CollapseAngles, OrdinaryTableOfOnePrintedLayer) {
  ScratchFolder folder;
  auto block = report::allocate_record<formats::EarthPressureBlock>("test");
  block->layer_count = 2;
  // Layer 0 lies above the ground top, so of the two layers only layer 1 is printed, and the table
  // has a single row.
  block->ground_top_layer = 1;
  block->level_top[1] = 2.0;
  block->soil_kind[1] = 1;  // sand, its angles by the formula
  block->level_bottom[1] = -3.0;
  block->overburden_bottom[1] = 90.0;
  // The ordinary table prints one angle per layer, the mean of top and bottom: (56.0 + 57.1) / 2 =
  // 56.55, shown as 56.6.
  block->collapse_angle_top[1] = 56.0;
  block->collapse_angle_bottom[1] = 57.1;
  const report::pressure_section_settings half_to_even{};  // rounding switch 0
  EXPECT_EQ(section_lines([&](report::ChapterFile& file) {
              print_collapse_angle_table(file, half_to_even, *block, kOrdinaryCase, 0, kActiveSide);
            }),
            (Lines{"$R  8", "$0  JJ_ZITAT.PFM", "$0  JO_ZITA1.PFM", "$H  JO_ZITA1.PFM", "$0  JO_ZITA2.PFM",
                   "00    2.00", "01   -3.00", "02     0.000", "03    90.000", "04     0.000", "05     0.000",
                   "06    56.6", "$0  1行.PFM", "$H", "$F"}));
}

// The anchorage's collapse-angle tables mark an angle that a rule other than
// its formula gave, and say under the table which rule. A layer that is not
// sandy takes the cohesive rules there, a c-phi layer too: outside the
// seismic case the default angle of its case and side, which the ordinary
// table marks beside the layer's mean as the coefficient tables mark it.
TEST(CollapseAngles, AnAngleTakenByARuleIsMarkedAndNamedUnderTheTable) {
  struct Case {
    const char* name;
    int soil_kind;  // 1 sandy, 2 cohesive, 3 c-phi
    int case_index;
    int side;
    double slope;
    double cohesion;
    // The marks expected in the row: code 16 stands beside the top angle and 17 beside the bottom
    // one in the seismic table, while the ordinary table has only 16, for its single mean. Empty
    // when the formula gave the angle.
    Lines marks;
    const char* note;  // the note line under the table, or null
    int clay_formula = 1;  // the seismic formula of cohesive soil (3: the default angle)
  };
  // Neighbouring cases differ in one input where they can. Seismic clay with cohesion 5.0 has no
  // root and is marked, while 500.0 has one and is not; the same 500.0 under formula 3 is marked
  // again, now as the default angle. For sand, the slope of -35 against a friction angle of 30
  // takes the root away.
  const Case cases[] = {
      {"seismic clay without a root",
       2,
       kSeismicCase,
       kActiveSide,
       0.0,
       5.0,
       {"16  ①", "17  ①"},
       "99  ※ ①印は、崩壊角の式の√内が負のため、崩壊角を既定値とした点"},
      {"seismic c-phi soil without a root",
       3,
       kSeismicCase,
       kActiveSide,
       0.0,
       5.0,
       {"16  ①", "17  ①"},
       "99  ※ ①印は、崩壊角の式の√内が負のため、崩壊角を既定値とした点"},
      {"seismic clay with a root", 2, kSeismicCase, kActiveSide, 0.0, 500.0, {}, nullptr},
      {"seismic passive clay without Okabe's angle",
       2,
       kSeismicCase,
       kPassiveSide,
       0.0,
       0.0,
       {"16  ⑤", "17  ⑤"},
       "99  ※ ⑤印は、岡部の式の√内が負のため、崩壊角を入力された値とした点"},
      {"seismic passive sand under a steep slope",
       1,
       kSeismicCase,
       kPassiveSide,
       -35.0,
       0.0,
       {"16  ④", "17  ④"},
       "99  ※ ④印は、崩壊角の式の√内が負のため、崩壊角を0.0度とした点"},
      {"ordinary sand with its root", 1, kOrdinaryCase, kPassiveSide, 0.0, 0.0, {}, nullptr},
      {"ordinary passive sand under a steep slope",
       1,
       kOrdinaryCase,
       kPassiveSide,
       -35.0,
       0.0,
       {"16  ④"},
       "99  ※ ④印は、崩壊角の式の√内が負のため、崩壊角を0.0度とした点"},
      {"ordinary clay: the default the method text names",
       2,
       kOrdinaryCase,
       kActiveSide,
       0.0,
       5.0,
       {"16  ⑥"},
       "99  ※ ⑥印は、粘性土の崩壊角を既定値とした点"},
      {"ordinary passive c-phi soil: the default",
       3,
       kOrdinaryCase,
       kPassiveSide,
       0.0,
       500.0,
       {"16  ⑥"},
       "99  ※ ⑥印は、粘性土の崩壊角を既定値とした点"},
      {"seismic clay under the formula of the default angle",
       2,
       kSeismicCase,
       kActiveSide,
       0.0,
       500.0,
       {"16  ⑥", "17  ⑥"},
       "99  ※ ⑥印は、粘性土の崩壊角を既定値とした点",
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    auto block = report::allocate_record<formats::EarthPressureBlock>("test");
    block->layer_count = 2;
    block->ground_top_layer = 1;
    block->surface_slope_angle = c.slope;
    // The sign follows the side: the wall friction angle is positive on the active side and
    // negative on the passive one.
    block->wall_friction_angle = c.side == kActiveSide ? 15.0 : -15.0;
    block->soil_kind[1] = c.soil_kind;
    // Only sand gets a friction angle. The c-phi layer keeps 0 as clay does, since the point is
    // that it follows the cohesive rules.
    block->friction_angle[1] = c.soil_kind == 1 ? 30.0 : 0.0;
    block->level_top[1] = 2.0;
    block->level_bottom[1] = -3.0;
    block->overburden_top[1] = 200.0;
    block->overburden_bottom[1] = 290.0;
    block->cohesion_top[1] = block->cohesion_bottom[1] = c.cohesion;
    block->seismic_angle_top[1] = block->seismic_angle_bottom[1] = 8.5;
    // The same stored angle in all cases, so the marks can't come from it: the table has to work
    // out from the layer's other values which rule applied.
    block->collapse_angle_top[1] = block->collapse_angle_bottom[1] = 45.0;
    report::pressure_section_settings s;
    s.seismic_clay_formula = c.clay_formula;
    // With this method the passive side of cohesive soil in the seismic case goes by Okabe's
    // angle, which the case with mark ⑤ needs.
    s.seismic_passive_angle_method = 1;
    const Lines lines = section_lines(
        [&](report::ChapterFile& file) { print_collapse_angle_table(file, s, *block, c.case_index, 0, c.side); });
    Lines marks;
    for (const std::string& line : lines) {
      // Keeps only the lines of the two mark codes, in printed order, so the comparison also fails
      // on a mark too many.
      if (line.starts_with("16  ") || line.starts_with("17  ")) marks.push_back(line);
    }
    EXPECT_EQ(marks, c.marks);
    const auto note = std::find(lines.begin(), lines.end(), "$0  ZETA_NT.PFM");
    // Without a mark there must be no note under the table either; with one, the sentence follows
    // directly on its form line.
    if (c.note == nullptr) {
      EXPECT_EQ(note, lines.end());
    } else {
      ASSERT_NE(note, lines.end());
      // Stops the test before the line after the form is read, should the form be the last line.
      ASSERT_NE(note + 1, lines.end());
      EXPECT_EQ(*(note + 1), c.note);
    }
  }
}

// A seismic clay formula, the rule for a negative root, and the whole text expected for the pair.
struct MethodCase {
  const char* name;
  int formula;
  int negative_root_method;
  Lines expected;
};

class SeismicActiveMethod : public ::testing::TestWithParam<MethodCase> {};

TEST_P(SeismicActiveMethod, FollowsTheFormulaAndTheNegativeRootMethod) {
  ScratchFolder folder;
  formats::HikaeSikHeader header{};
  header.seismic_clay_formula = GetParam().formula;
  header.negative_root_method = GetParam().negative_root_method;
  // The third of the four default angles is the one for the seismic active side; the other three
  // stay 0, so a wrong index would print 0.0 in place of 25.0.
  header.default_collapse_angles[2] = 25.0;
  EXPECT_EQ(section_lines([&](report::ChapterFile& file) { print_collapse_angle_method(file, header, kSeismicCase, 0); }),
            GetParam().expected);
}

// Formulas 1 and 2 share their first form, and the negative-root rule then picks the second: rule
// 0 and rule 1 print the default angle, rule 2 has a form without it. Formula 3 has a form of its
// own with the default angle and no second one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeismicActiveMethod,
    ::testing::Values(
        MethodCase{"DefaultAngle",
                   1,
                   0,
                   {"$M2 主働崩壊角", "$0  ZITA_TT3.PFM    ZITA_TT3.PZK", "$2  ZITA_TT5.PFM", "99   25.0"}},
        MethodCase{
            "Figure",
            2,
            1,
            {"$M2 主働崩壊角", "$0  ZITA_TT3.PFM    ZITA_TT3.PZK", "$2  ZITA_TT6.PFM    ZITA_TT6.PZK", "99   25.0"}},
        MethodCase{"OtherRoot", 1, 2, {"$M2 主働崩壊角", "$0  ZITA_TT3.PFM    ZITA_TT3.PZK", "$2  ZITA_TT9.PFM"}},
        MethodCase{"OtherFormula", 3, 0, {"$M2 主働崩壊角", "$0  ZITA_TTA.PFM    ZITA_TTA.PZK", "99   25.0"}}),
    case_name<MethodCase>);

// The distance chapter and the decision table both rest on this limit. The second pair has its
// smaller value first, so the size of the difference must count and not its sign; 12.50009 is only
// 0.00009 away and stays equal.
TEST(Differs, OneTenThousandthInTheFileCountsAsDifferent) {
  EXPECT_TRUE(formats::differs(12.5001, 12.5));
  EXPECT_TRUE(formats::differs(-0.0001, 0.0));
  EXPECT_FALSE(formats::differs(12.50009, 12.5));
  EXPECT_FALSE(formats::differs(3.0, 3.0));
}

}  // namespace
}  // namespace ancrep
