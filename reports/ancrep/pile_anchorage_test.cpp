/*
 * Runs the pile-anchorage reports on small hand-made piles and compares the chapters, figure files
 * and records they leave with expected text and values. Data takes three routes: engine values are
 * written to HIKAE.SIK and read back, records built in memory go to the chapter writer or to one
 * section printer, and the end-to-end tests chain the engine's writers, the reader and the chapter
 * writer. Files pass between the steps by relative name, so a test that touches files creates its
 * scratch folder first. The record builders give one plain pile, which a test alters before
 * handing it over. Many expected values are deliberately not what the printed formula would give,
 * which shows that the printers take results from the record.
 */
#include "reports/ancrep/pile_anchorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engines/hikae/anchor_pile_sections.h"
#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
#include "outside/viewer_chapter.h"
#include "outside/viewer_template_check.h"
#include "platform/file.h"
#include "reports/ancrep/pile_phri_sections.h"
#include "reports/ancrep/pile_sections.h"
#include "reports/common/zero_fill.h"
#include "tests/support/chapter_fields.h"
#include "tests/support/chapter_grammar.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace ancrep {
namespace {

namespace fs = std::filesystem;
using test_support::follows_chapter_grammar;
using test_support::holds_run;
using test_support::read_crlf_lines;
using test_support::ScratchFolder;
using test_support::write_file;
using Lines = std::vector<std::string>;

constexpr const char* kSik = "HIKAE.SIK";
// A heading and one data line placed after the sections under test. The reader must arrive exactly
// here: if it took one value line too few or too many, the next integer would not be 4242.
constexpr const char* kMarker = "$ 次の見出し\n4242 1\n";

int count_of(const Lines& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The chapter lines after the title and the job header line.
Lines body_of(const std::string& chapter) {
  // Fewer than two lines, as from a chapter that was not written in full, gives an empty body, so
  // that the comparison in the test fails instead of the iterator running past the end. Exactly
  // two lines give an empty body too.
  const Lines lines = read_crlf_lines(chapter);
  return lines.size() < 2 ? Lines{} : Lines{lines.begin() + 2, lines.end()};
}

// The lines a section writes into a fresh chapter.
template <typename Section>
Lines section_lines(Section section) {
  {
    // The inner block closes and destroys the chapter before it is read back, so no text can still
    // be waiting in a buffer. A second call in the same test writes the same file name again, so a
    // result has to be kept by value, as the returned lines are.
    report::ChapterFile file("RQDX3030.PDT", "t", formats::JobHeader{});
    section(file);
    file.close();
  }
  return body_of("RQDX3030.PDT");
}

// The chapter a section last wrote, checked against the shipped templates:
// every value within the room of its slot, every line within the page.
void check_chapter(viewer::TemplateCheck& check, const std::string& run) {
  // ASSERT_TRUE leaves this helper and not the calling test, so after a missing chapter the test
  // goes on and the run is simply not added to the check.
  auto chapter = viewer::read_chapter("RQDX3030.PDT");
  ASSERT_TRUE(chapter);
  check.add_run(run, {std::move(*chapter)}, test_support::source_folder() / "data" / "templates");
}

// A scratch program folder holding the shipped table of corroded sections.
class ProgramFolder : public ScratchFolder {
public:
  // The base class is constructed before this body runs, so the relative target name is resolved
  // after the scratch folder has been set up. Tests whose corroded catalog pile needs the FHKE.PZK
  // figure take this folder; the plain ScratchFolder does for the others.
  ProgramFolder() { fs::copy_file(test_support::source_folder() / "data" / "YAITA.FDM", "YAITA.FDM"); }
};

// Gives googletest the readable suffix of a parameterized test. The names have to be unique within
// their suite and free of spaces and punctuation, which is why the case tables use run-together
// words.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

formats::HikaeSikHeader header_with(int case_count, int towing_flag, int anchorage_method) {
  formats::HikaeSikHeader h{};
  h.case_count = case_count;
  h.towing_flag = towing_flag;
  h.anchorage_method = anchorage_method;
  h.embedment_coefficient = 3.0;
  h.ground_n_value = 5.0;
  h.joint_efficiency_embedment_i = 1.0;
  h.joint_efficiency_section_i = 1.0;
  h.joint_efficiency_section_z = 1.0;
  return h;
}

// A steel sheet pile by Chang's method with the corroded state examined.
std::unique_ptr<formats::ChangSection> chang_sheet_pile() {
  // corrosion_index is left at its zero fill, which counts as corroded: from 0 upward both states
  // are printed, and -1 stands for a pile without the corroded state. Tests of the uncorroded pile
  // must therefore set -1 themselves.
  auto r = report::allocate_record<formats::ChangSection>("test");
  r->pile_kind = formats::kSteelKind;
  r->section_number = 3;
  r->section_name.assign("Ⅲ型");
  r->kh_method = 1;
  r->young_modulus = 200.0;
  r->anchor_width[0] = r->anchor_width[1] = 1.0;
  // The cases share one required length, so the embedment chapter has nothing to list apart unless
  // a test changes one of them. The moment of 150 stays under the resisting 180 and the stress of
  // 120 under the same figure, so the default checks come out OK.
  for (int c = 0; c < kCaseCount; ++c) {
    r->tie_force[c] = 100.0 + c;
    r->max_moment[c] = 150.0;
    r->stress[c] = 120.0;
    r->resisting[c] = 180.0;
    r->beta[0][c] = 0.4;
    r->beta[1][c] = 0.45;
    r->embedment_length[c] = 7.5;
    r->required_length[c] = 7.5;
  }
  return r;
}

// The in-memory anchorage of a Chang run: the record and six tables.
pile_anchorage chang_anchorage(std::unique_ptr<formats::ChangSection> record) {
  // Takes ownership of the record, so a test has to make its changes to the record before this
  // call; the caller's pointer is empty afterwards. The six tables exist for cases that are not
  // computed as well, with a point count of zero.
  pile_anchorage a;
  a.chang = std::move(record);
  for (auto& table : a.diagram_tables) table = report::allocate_record<formats::MomentTable>("test");
  for (auto& table : a.depth_tables) table = report::allocate_record<formats::MomentTable>("test");
  return a;
}

// pile_kind stays zero, the steel sheet pile, and the moments stay zero. k_used is three quarters
// of k_value, 0.75 x 1200 = 900, the relation the chapter names when the reduction is switched on.
std::unique_ptr<formats::PhriSection> phri_sheet_pile() {
  auto r = report::allocate_record<formats::PhriSection>("test");
  r->section_number = 3;
  r->section_name.assign("Ⅲ型");
  r->young_modulus = 200.0;
  r->k_value = 1200.0;
  r->k_used = 900.0;
  r->anchor_width[0] = r->anchor_width[1] = 1.0;
  for (int c = 0; c < kCaseCount; ++c) {
    r->tie_force[c] = 100.0;
    r->resisting[c] = 180.0;
  }
  return r;
}

// As with the Chang record, changes to the section record come before this call. The curve and
// scaling blocks may still be altered afterwards through the returned anchorage, as the efficiency
// test does with one sign.
pile_anchorage phri_anchorage(std::unique_ptr<formats::PhriSection> record) {
  pile_anchorage a;
  a.phri = std::move(record);
  for (auto& curve : a.curves) curve = report::allocate_record<formats::PhriCurveBlock>("test");
  for (auto& scaling : a.scalings) scaling = report::allocate_record<formats::PhriScalingBlock>("test");
  return a;
}

// --- Figure files: every record in its form ----------------------------------

// The problems of a figure file: a name line, a size line, then "L", "Q",
// "P", "Y" records of integers, "K" records with their text line and "#"
// legends. Empty when the figure parses.
std::vector<std::string> figure_problems(const fs::path& path) {
  // rfind with position 0 is a prefix test: the first line must begin with the file's own name,
  // and anything after it is accepted. The size test comes first, so an empty file is reported as
  // a problem without its first line being touched.
  const Lines lines = read_crlf_lines(path);
  std::vector<std::string> problems;
  if (lines.size() < 2 || lines[0].rfind(path.filename().string(), 0) != 0) problems.push_back("name line");
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const char kind = line.empty() ? ' ' : line[0];
    int expected = 0;
    switch (kind) {
      case 'L': case 'K': case 'Q': expected = 6; break;
      case 'P': case 'Y': expected = 7; break;
      case '#': continue;
      // The continue belongs to the for loop and not to the switch, so an unknown record is
      // reported once and its numbers are not examined. An empty line arrives here as well,
      // through the blank that stands in for its kind.
      default: problems.push_back("line " + std::to_string(i + 1) + ": " + line); continue;
    }
    std::istringstream values(line.substr(1));
    int value = 0, count = 0;
    while (values >> value) ++count;
    // The loop ends either at the end of the text or at something that is no integer, and only the
    // first sets eof. So a record of six integers followed by a stray word is a problem although
    // its count is right.
    if (count != expected || !values.eof()) problems.push_back("line " + std::to_string(i + 1) + ": " + line);
    // The text of a K record may begin with any character, for example the bracket of a marked
    // point, and would be taken for an unknown record if it were not stepped over.
    if (kind == 'K') ++i;  // its text
  }
  return problems;
}

// --- The engine's sections read back ---------------------------------------

hikae::pile_moment_table engine_table(int count, double first_position, double step) {
  // The moment k x (count - 1 - k) is zero in the first and the last counted row and peaks between
  // them: for count 12, rows 5 and 6 both hold 30 and max_row is 6. The loop runs two rows past
  // the count, where count 12 gives -12 and -26, so rows beyond the count would stand out if they
  // were used.
  hikae::pile_moment_table t;
  t.count = count;
  for (int k = 0; k < count + 2; ++k) {
    t.position[k] = first_position + step * k;
    t.shear[k] = 10.0 - k;
    t.moment[k] = k * (count - 1 - k);
  }
  t.max_row = count / 2;
  t.second_row = 1;
  return t;
}

// A wall of sheet or PC piles whose design gives no effective widths: the
// engine takes the tie's width for both, before and after corrosion.
void tie_width_as_effective_widths(hikae::anchor_pile_work& w, double tie_spacing) {
  w.widths.ground[0] = w.widths.ground[1] = tie_spacing;
  w.widths.anchorage[0] = w.widths.anchorage[1] = tie_spacing;
}

// Sets scattered elements to values that mostly differ from one another, often one element of an
// array, so that a shifted index or two swapped fields shows up when the section is read back.
// Fields that are not set keep the defaults of the engine's type.
hikae::chang_values engine_chang() {
  hikae::chang_values r;
  r.corrosion_index = 0;
  r.section_number = 3;
  r.pile_kind = formats::kSteelKind;
  r.user_added_section = 0;
  r.projection_length[0] = 0.5;
  r.projection_length[2] = 0.75;
  // Counts through three cases by two corrosion states, with j / 2 as the case and j % 2 as the
  // state. For example j = 3 puts 10003 into kh[1][1], and j = 4 puts 7504 into kh_used[2][0], the
  // two elements the read-back test looks at.
  for (int j = 0; j < 6; ++j) {
    r.kh[j / 2][j % 2] = 10000.0 + j;
    r.kh_used[j / 2][j % 2] = 7500.0 + j;
  }
  r.kh_method = 2;
  r.kh_source = 5.0;
  r.e0[1] = 2800.5;
  r.widths.pile[1] = 0.39;
  r.corrosion_rate = 0.03;
  r.service_years = 50;
  r.corrosion_total = 1.5;
  r.anchor_spacing = 1.6;
  r.tie_force[2] = 160.0;
  r.candidate_name = "SP-III 2枚";
  r.section.z = 1340;
  r.section.zcb = 1100;
  r.section.figure_z = 850;
  r.section.figure_z_width = 851;
  r.section.reduced[5] = 16000;
  r.section.corroded_ratio = 0.8;
  r.beta[1][2] = 0.456;
  r.max_moment[1] = 210.5;
  r.resisting[2] = 270.0;
  r.corrosion_table[4] = 260.0;
  r.first_zero_depth[0] = 3.1;
  r.embedment_length[1] = 6.5;
  r.decided_length = 9.25;
  r.top_to_tie = 1.0;
  // Deliberately not the sum of the neighbouring lengths, since 1.0 + 9.25 is 10.25. Reading back
  // 10.5 therefore shows that the field itself is carried through the file and not worked out
  // again.
  r.pile_length_field = 10.5;
  r.top_level = 2.5;
  r.head_displacement[2] = 1.25;
  r.head_rotation[1] = 0.002;
  r.widths.ground[0] = r.widths.ground[1] = 1.2;
  r.widths.anchorage[0] = r.widths.anchorage[1] = 1.0;
  // Two elements of one engine array that end in different record fields: the first is read back
  // as the crack moment, the fourth as the design resistance of the towing case.
  r.candidate_allowables[0] = 95.0;
  r.candidate_allowables[3] = 310.0;
  return r;
}

void write_engine_chang(const hikae::chang_values& r) {
  // The seismic case has an empty table in both sets. It still takes its place in the file, which
  // the reader has to allow for when it goes on to the towing case.
  hikae::pile_moment_table diagrams[hikae::kCaseCount] = {engine_table(12, 0.0, 0.5), engine_table(0, 0, 0),
                                                          engine_table(8, 0.0, 1.0)};
  hikae::pile_moment_table depths[hikae::kCaseCount] = {engine_table(2, 1.0, 1.0), engine_table(0, 0, 0),
                                                        engine_table(3, 2.0, 0.5)};
  // Appends, so that a header written beforehand stays in front; in an empty folder the file is
  // created. The tables must follow the section at once, in the order in which the reader takes
  // them.
  platform::File file = platform::open_file(kSik, "ab");
  formats::write_chang_section(file.get(), hikae::chang_section(r, {205.0, 2.05, 5}));
  hikae::write_chang_moment_tables(file.get(), r, diagrams, depths);
}

// The header comes from the caller because these files hold no header lines. Its method and case
// settings decide which sections the reader expects, so they have to agree with what the test
// wrote.
pile_anchorage read_sections(const formats::HikaeSikHeader& header) {
  platform::File file = platform::open_file(kSik, "rb");
  formats::ResultFile sik(file.get(), kSik);
  pile_anchorage a = read_pile_anchorage(sik, header);
  EXPECT_EQ(sik.line().integer(), 4242);  // the next section is read in step
  return a;
}

TEST(EngineSections, ChangSectionAndItsSixTablesReadBackAsWritten) {
  ScratchFolder folder;
  write_engine_chang(engine_chang());
  {
    std::FILE* sik = std::fopen(kSik, "ab");
    std::fputs(kMarker, sik);
    std::fclose(sik);
  }
  // A run of the ordinary and the towing case. The Chang section nevertheless holds values for the
  // seismic case, and its moment of 210.5 is among the values checked below.
  const pile_anchorage a = read_sections(header_with(1, 1, 3));
  ASSERT_TRUE(a.chang);
  EXPECT_FALSE(a.phri);
  const formats::ChangSection& r = *a.chang;
  EXPECT_EQ(r.section_number, 3);
  EXPECT_EQ(r.corrosion_index, 0);
  EXPECT_DOUBLE_EQ(r.projection_length[2], 0.75);
  // Index order is case first and corrosion state second, so this is the seismic case after
  // corrosion.
  EXPECT_DOUBLE_EQ(r.kh[1][1], 10003.0);
  EXPECT_DOUBLE_EQ(r.kh_used[2][0], 7504.0);
  EXPECT_EQ(r.kh_method, 2);
  EXPECT_DOUBLE_EQ(r.kh_source, 5.0);
  EXPECT_DOUBLE_EQ(r.e0[1], 2800.5);
  EXPECT_DOUBLE_EQ(r.pile_width[1], 0.39);
  EXPECT_EQ(r.service_years, 50);
  EXPECT_DOUBLE_EQ(r.anchor_spacing, 1.6);
  EXPECT_DOUBLE_EQ(r.tie_force[2], 160.0);
  EXPECT_EQ(r.section_name.view(), "SP-III 2枚");
  EXPECT_DOUBLE_EQ(r.z[0], 1340.0);
  EXPECT_DOUBLE_EQ(r.z_width[1], 1100.0);
  EXPECT_DOUBLE_EQ(r.figure_value[0], 850.0);
  EXPECT_DOUBLE_EQ(r.figure_value[1], 851.0);
  EXPECT_DOUBLE_EQ(r.i_reduced_embedment[1], 16000.0);
  EXPECT_DOUBLE_EQ(r.reduction_ratio, 0.8);
  EXPECT_DOUBLE_EQ(r.beta[1][2], 0.456);
  EXPECT_DOUBLE_EQ(r.max_moment[1], 210.5);
  EXPECT_DOUBLE_EQ(r.resisting[2], 270.0);
  // The engine values above leave this factor alone; the 1.0 comes from the engine's side and not
  // from the test's input.
  EXPECT_DOUBLE_EQ(r.corrosion_factor, 1.0);
  EXPECT_DOUBLE_EQ(r.corrosion_table[4], 260.0);
  EXPECT_DOUBLE_EQ(r.first_zero_depth[0], 3.1);
  EXPECT_DOUBLE_EQ(r.embedment_length[1], 6.5);
  EXPECT_DOUBLE_EQ(r.decided_length, 9.25);
  EXPECT_DOUBLE_EQ(r.embedment_summary[0], 1.0);
  EXPECT_DOUBLE_EQ(r.embedment_summary[3], 10.5);
  // The level of the pile's tip is worked out while the section is built: the top level 2.5 less
  // the pile length 10.5 gives -8.0.
  EXPECT_DOUBLE_EQ(r.embedment_levels[2], 2.5 - 10.5);
  EXPECT_DOUBLE_EQ(r.head_displacement[2], 1.25);
  EXPECT_DOUBLE_EQ(r.head_rotation[1], 0.002);
  EXPECT_DOUBLE_EQ(r.young_modulus, 205.0);
  EXPECT_DOUBLE_EQ(r.reserved[1], 5.0);
  EXPECT_DOUBLE_EQ(r.ground_width[1], 1.2);
  EXPECT_DOUBLE_EQ(r.anchor_width[0], 1.0);
  EXPECT_DOUBLE_EQ(r.crack_moment, 95.0);
  EXPECT_DOUBLE_EQ(r.design_resistance[2], 310.0);
  // The tables: positions from the pile head (the case's projection added).
  EXPECT_EQ(a.diagram_tables[0]->point_count, 12);
  // Row 1 of a table with step 0.5 lies at 0.5, and the ordinary case's projection of 0.5 is
  // added, which gives 1.0.
  EXPECT_DOUBLE_EQ(a.diagram_tables[0]->position[1], 1.0);
  EXPECT_EQ(a.diagram_tables[1]->point_count, 0);
  EXPECT_EQ(a.diagram_tables[2]->point_count, 8);
  EXPECT_EQ(a.depth_tables[0]->point_count, 2);
  // The towing table starts at 2.0 and that case projects 0.75, hence 2.75. Taking the projection
  // of another case would give 2.5 or 2.0.
  EXPECT_DOUBLE_EQ(a.depth_tables[2]->position[0], 2.75);
  EXPECT_EQ(a.depth_tables[2]->max_row, 1);
}

// Covers the reader's dependence on the run: the file holds a curve and a scaling block for the
// computed cases alone, so the reader has to skip the seismic slot without consuming any lines for
// it.
TEST(EngineSections, PhriSectionsHoldOnlyTheComputedCases) {
  ScratchFolder folder;
  hikae::phri_values r;
  r.corrosion_index = -1;
  r.pile_kind = formats::kPcKind;
  r.user_added_section = 1;
  r.projection_length[0] = 1.5;
  r.k_value = 1200.0;
  r.k_used = 900.0;
  r.candidate_name = "PC-500";
  r.section.corroded_ratio = 0.7;
  r.bk[1] = 1.75;
  r.ei[1][1] = 60000.0;
  r.corrosion_table[0] = 11.0;
  r.kept_values[2] = 0.003;
  r.anchor_spacing = 1.6;
  tie_width_as_effective_widths(r, 1.6);
  r.widths.anchorage[1] = 1.2;
  hikae::hikae_input in;
  // These two switches have to describe the same run as the header handed to read_sections below.
  // If they differed, the reader would look for a block that is not there or stop before one that
  // is.
  in.case_switch = 1;  // ordinary and towing cases
  in.towing_flag = 1;
  hikae::phri_bracket_record brackets[hikae::kCaseCount];
  hikae::phri_curve_results results[hikae::kCaseCount];
  brackets[2].log_ts[1] = 2.25;             // combination (0, 1)
  brackets[2].log_ts[2] = 2.5;              // combination (1, 0)
  brackets[2].rows[2].lower.column[6] = 0.625;     // column 7 of (1, 0), lower row
  brackets[2].rows[1].upper.column[0] = 4.5;       // the key of (0, 1), upper row
  // The flat engine arrays number the combinations of state s and set e as 2 x s + e, so index 1
  // is (0, 1), index 2 is (1, 0) and index 3 is (1, 1).
  results[2].h = 3.5;
  results[2].eir[3] = 41.0;                 // (1, 1)
  results[2].kbr[1] = 0.12;
  results[2].u2[3] = 2.2;
  results[2].column[2][2] = 6.6;            // curve column 3 of (1, 0)
  results[2].log_y2[1] = -0.5;              // (0, 1)
  results[2].y2[3] = 1.75;
  results[0].h = 9.0;
  {
    // Starts the file afresh, and the marker goes through the same handle once both sections are
    // written, so that it stands directly behind the last block.
    platform::File file = platform::open_file(kSik, "wb");
    formats::write_phri_section(file.get(), hikae::phri_section(r, {205.0, 2.05, 5}));
    formats::write_phri_projection_section(file.get(), hikae::phri_projection_section(in, brackets, results));
    std::fputs(kMarker, file.get());
  }
  const pile_anchorage a = read_sections(header_with(1, 1, 1));
  ASSERT_TRUE(a.phri);
  EXPECT_FALSE(a.chang);
  const formats::PhriSection& p = *a.phri;
  EXPECT_EQ(p.corrosion_index, -1);
  EXPECT_EQ(p.pile_kind, formats::kPcKind);
  EXPECT_EQ(p.user_added_section, 1);
  EXPECT_DOUBLE_EQ(p.k_value, 1200.0);
  EXPECT_DOUBLE_EQ(p.k_used, 900.0);
  EXPECT_EQ(p.section_name.view(), "PC-500");
  EXPECT_DOUBLE_EQ(p.reduction_ratio, 0.7);
  EXPECT_DOUBLE_EQ(p.bk[1], 1.75);
  EXPECT_DOUBLE_EQ(p.ei[1][1], 60000.0);
  EXPECT_DOUBLE_EQ(p.corrosion_factor, 1.0);
  EXPECT_DOUBLE_EQ(p.corrosion_table[0], 11.0);
  EXPECT_DOUBLE_EQ(p.kept_values[2], 0.003);
  EXPECT_DOUBLE_EQ(p.anchor_width[1], 1.2);
  // Case 2 holds its values by corrosion state s (the ground width) and set e.
  const formats::PhriCurveBlock& curve = *a.curves[kTowingCase];
  // The four-value groups checked below keep the same 2 x s + e order from the group's first
  // index. Curve column 3 starts at 30, so s 1 with e 0 is element 32; log y2 starts at 70, so s 0
  // with e 1 is element 71.
  const double* v = a.scalings[kTowingCase]->v;
  EXPECT_DOUBLE_EQ(curve.log_ts[0][1], 2.25);
  EXPECT_DOUBLE_EQ(curve.log_ts[1][0], 2.5);
  // The indices are the column, the state, the efficiency set and the bracketing row, where 0 is
  // the upper row and 1 the lower. Column 7 of the table is therefore index 6.
  EXPECT_DOUBLE_EQ(curve.curve_rows[6][1][0][1], 0.625);
  EXPECT_DOUBLE_EQ(curve.curve_rows[0][0][1][0], 4.5);
  EXPECT_DOUBLE_EQ(v[0], 3.5);
  EXPECT_DOUBLE_EQ(v[4 + 1], 41.0);   // EIr of s 1, e 1
  EXPECT_DOUBLE_EQ(v[11], 0.12);
  EXPECT_DOUBLE_EQ(v[20 + 1], 2.2);   // u2 of s 1, e 1
  EXPECT_DOUBLE_EQ(v[30 + 2 + 0], 6.6);  // curve column 3 of s 1, e 0
  EXPECT_DOUBLE_EQ(v[70 + 1], -0.5);  // log y2 of s 0, e 1
  EXPECT_DOUBLE_EQ(v[92 + 1], 1.75);  // y2 of s 1, e 1
  // The ordinary case was read; the seismic case is not in the file.
  EXPECT_DOUBLE_EQ(a.scalings[kOrdinaryCase]->v[0], 9.0);
  EXPECT_DOUBLE_EQ(a.scalings[kSeismicCase]->v[0], 0.0);
}

// --- Chapters of records built in memory ------------------------------------

struct ProjectionCase {
  const char* name;
  double projection;
  // Whether the forms of the projecting pile are expected in the chapter, as opposed to those of a
  // pile whose head is at the ground.
  bool projected;
};

class ChangProjection : public ::testing::TestWithParam<ProjectionCase> {};

// The limit itself counts as projecting. Several sections choose their form by it, so the test
// checks them together: if one of them used a different limit, a chapter would mix the formulas of
// both kinds of pile.
TEST_P(ChangProjection, ChoosesTheProjectedFormsFromOneTenThousandthOfAMetre) {
  ProgramFolder folder;
  auto record = chang_sheet_pile();
  record->projection_length[kOrdinaryCase] = GetParam().projection;
  const pile_anchorage a = chang_anchorage(std::move(record));
  report::figure_setup setup;
  write_pile_anchorage_chapters(formats::JobHeader{}, header_with(1, 0, 3), a, setup);
  const Lines lines = body_of("RQDX3031.PDT");
  const bool p = GetParam().projected;
  EXPECT_EQ(count_of(lines, "$0  CYANMO3.PFM     CYANMO3.PZK"), p ? 1 : 0);
  EXPECT_EQ(count_of(lines, "$0  CYANMO1.PFM"), p ? 0 : 1);
  EXPECT_EQ(count_of(lines, "$0  CYANY03.PFM"), p ? 1 : 0);
  EXPECT_EQ(count_of(lines, "$0  CYANY01.PFM"), p ? 0 : 1);
  EXPECT_EQ(count_of(lines, "$0  YTHLEN.PFM"), p ? 1 : 0);
  EXPECT_TRUE(holds_run(lines, {"$M2 曲げモーメント第一零点の算出", p ? "$0  CYANLM2.PFM" : "$0  CYANLM1.PFM"}));
  // The number on the $R line before the embedment length goes with the chosen form: 18 for the
  // projecting pile and 14 for the other.
  EXPECT_TRUE(holds_run(lines, {p ? "$R  18" : "$R  14", "$M2 根入れ長の算出"}));
  EXPECT_EQ(lines.back(), "$1                  ZM_CMT00.PZK");
  EXPECT_TRUE(follows_chapter_grammar("RQDX3031.PDT"));
}

// The two middle cases stand directly below and exactly on the limit, so they tell "greater than"
// from "greater than or equal".
INSTANTIATE_TEST_SUITE_P(Cases, ChangProjection,
                         ::testing::Values(ProjectionCase{"None", 0.0, false},
                                           ProjectionCase{"JustBelow", 0.00009, false},
                                           ProjectionCase{"ExactlyOneTenThousandth", 0.0001, true},
                                           ProjectionCase{"HalfAMetre", 0.5, true}),
                         case_name<ProjectionCase>);

// The conditions print the top and the tie level to the millimetre the
// pile's length is worked from, so that a checker gets the page's tip.
TEST(ChangAnchorageChapter, TheConditionsPrintTheLevelsTheLengthUses) {
  ScratchFolder folder;
  auto record = chang_sheet_pile();
  record->user_added_section = 1;
  // Levels that need their third decimal: with two decimals the page could not show 1.585 and
  // 1.085, and a length worked from the printed values would drift from the one used.
  record->top_level = 1.585;
  record->tie_level = 1.085;
  report::figure_setup setup;
  write_pile_anchorage_chapters(formats::JobHeader{}, header_with(1, 0, 3), chang_anchorage(std::move(record)), setup);
  EXPECT_TRUE(holds_run(body_of("RQDX3030.PDT"), {"$0  HKEJKN.PFM", "00    1.585", "01    1.085"}));
}

TEST(ChangAnchorageChapter, CorrodedSteelSheetPileWithItsWidthTable) {
  ScratchFolder folder;
  auto record = chang_sheet_pile();
  record->user_added_section = 1;  // no FHKE.PZK, so no YAITA.FDM is needed
  // Widths other than 1 m, and different before and after corrosion, so that the width table
  // appears with one block for each state. The builder's 1.0 would stand for a sheet pile worked
  // per metre.
  record->anchor_width[0] = 1.25;
  record->anchor_width[1] = 1.2;
  record->reduction_ratio = 0.6;
  formats::HikaeSikHeader header = header_with(2, 1, 3);
  header.joint_efficiency_section_i = 0.8;
  header.joint_efficiency_embedment_i = 0.7;
  report::figure_setup setup;
  write_pile_anchorage_chapters(formats::JobHeader{}, header, chang_anchorage(std::move(record)), setup);
  const Lines lines = body_of("RQDX3030.PDT");
  EXPECT_EQ(read_crlf_lines("RQDX3030.PDT").front(), "控え工(チャンの方式)の検討");
  EXPECT_EQ((Lines{lines.begin(), lines.begin() + 4}),
            (Lines{"$M0 控え工（チャンの方式）の検討", "$1  1行.PFM", "$M1 検討条件", "$0  1行.PFM"}));
  EXPECT_TRUE(holds_run(lines, {"03  突出長[地震時]         h =   0.000 m",
                                "04  突出長[けん引力作用時] h =   0.000 m"}));
  EXPECT_TRUE(holds_run(lines, {"$0  HKE_FT.PFM", "98   60", "97  0.60"}));
  EXPECT_EQ(count_of(lines, "$0                  FHKE.PZK"), 0);
  EXPECT_TRUE(holds_run(lines, {"$R  16", "$0  HKEYKOU.PFM", "$0  HKE_YK.PFM", "99  腐食前", "98  1.250"}));
  EXPECT_TRUE(holds_run(lines, {"$0  HKE_YK.PFM", "99  腐食後", "98  1.200"}));
  EXPECT_TRUE(holds_run(lines, {"$0  YAITA_KF.PFM", "00  0.80", "01  1.00"}));
  EXPECT_TRUE(holds_run(lines, {"$0  YAITA_KL.PFM", "00  0.70"}));
  // kh given: the constant without a chart.
  EXPECT_TRUE(holds_run(lines, {"$R  4", "$M2 横方向地盤反力係数の算出(kh)", "$0  1行.PFM", "$0  KHKSKC.PFM"}));
  // kh_method 1 takes kh as given, so no chart may be drawn. A chart file that appears here would
  // have no reference in the chapter.
  EXPECT_FALSE(fs::exists("KHKSKC.PZK"));
  // beta: one row, both corrosion states.
  EXPECT_TRUE(holds_run(lines, {"$2  CYAN2.PFM       CYAN2.PZK", "99  腐食前"}));
  EXPECT_TRUE(holds_run(lines, {"$2  CYAN2.PFM       CYAN2.PZK", "99  腐食後"}));
  EXPECT_TRUE(follows_chapter_grammar("RQDX3030.PDT"));
  for (const char* chapter : {"RQDX3031.PDT", "RQDX3032.PDT", "RQDX3033.PDT", "RQDX3034.PDT"}) {
    EXPECT_TRUE(follows_chapter_grammar(chapter)) << chapter;
  }
}

// The counterpart of the corroded test above: the width block appears once, before corrosion, and
// the number on its $R line falls from 16 to 9. No table of corroded sections is needed in the
// folder, since the parts that would use it are left out.
TEST(ChangAnchorageChapter, UncorrodedPileLeavesOutTheCorrodedParts) {
  ScratchFolder folder;
  auto record = chang_sheet_pile();
  record->corrosion_index = -1;
  record->anchor_width[0] = record->anchor_width[1] = 1.25;
  // Method 5 works kh from c, separately for the ordinary and the seismic case, so beta differs by
  // case as well and gets one row for each. With the given kh of the test above, a single row
  // served the run.
  record->kh_method = 5;
  formats::HikaeSikHeader header = header_with(2, 0, 3);
  header.joint_efficiency_section_z = 0.8;
  header.joint_efficiency_embedment_i = 0.7;
  report::figure_setup setup;
  write_pile_anchorage_chapters(formats::JobHeader{}, header, chang_anchorage(std::move(record)), setup);
  const Lines lines = body_of("RQDX3030.PDT");
  EXPECT_EQ(count_of(lines, "$0  HKE_FS.PFM"), 0);
  EXPECT_TRUE(holds_run(lines, {"$R  9", "$0  HKEYKOU.PFM"}));
  EXPECT_EQ(count_of(lines, "$0  HKE_YK.PFM"), 1);
  EXPECT_EQ(count_of(lines, "$0  YAITA_KM.PFM"), 1);
  EXPECT_EQ(count_of(lines, "$0  YAITA_KN.PFM"), 1);
  // kh from c: one row per case, each with one CYAN2 block.
  EXPECT_EQ(count_of(lines, "$2  CYAN2.PFM       CYAN2.PZK"), 2);
  EXPECT_TRUE(holds_run(lines, {"$2  CYAN2.PFM       CYAN2.PZK", "99  (常  時)－腐食前"}));
  EXPECT_TRUE(holds_run(lines, {"$2  CYAN2.PFM       CYAN2.PZK", "99  (地震時)－腐食前"}));
  EXPECT_TRUE(follows_chapter_grammar("RQDX3030.PDT"));
}

// A corroded steel pipe pile shows the ring its I' and Z' per pile come
// from: D 1000 mm and t 12 mm, each half 1.5 mm (3 mm in all, 50 years at
// 0.03 mm), so u = w = 99.7 cm, d = 97.6 cm, A' = 325.414 cm2, e = 0 and
// y = 49.85 cm, from which I' = 395904 and Z' = 7942 follow by hand. A file
// without the diameter and thickness says why the values are missing.
TEST(ChangAnchorageChapter, CorrodedSteelPipeShowsTheStepOfItsSection) {
  ScratchFolder folder;
  auto r = chang_sheet_pile();
  r->pile_kind = formats::kPipeKind;
  r->corrosion_index = 1;
  r->service_years = 50;
  r->corrosion_rate = 0.03;
  r->corrosion_total = 3.0;
  r->corrosion_factor = 1.0;
  r->pipe_diameter = 1000.0;
  r->pipe_thickness = 12.0;
  // Equal losses at both ends keep the ring centred, hence e = 0 and y = 99.7 / 2. Then I' = A'
  // (u² + d²) / 16 = 325.414 x 19465.85 / 16 = 395904 and Z' = I' / y = 7942, the values the
  // record is given next.
  r->pipe_half_loss[0] = r->pipe_half_loss[1] = 1.5;
  r->i[1] = 395904;
  r->z[1] = 7942;
  const formats::HikaeSikHeader header = header_with(2, 0, 3);
  // Captures the record by reference, so the second call prints it as changed below. The chapter
  // is written anew in each call.
  const auto printed = [&] {
    return section_lines(
        [&](report::ChapterFile& file) { print_anchor_section_properties(file, header, *r, PileMethod::Chang); });
  };
  Lines lines = printed();
  EXPECT_TRUE(holds_run(lines, {"02  3.000", "03      395904", "04        7942", "07   1.0", "$0  HKE_KP.PFM",
                                "20  100.000", "21   1.200", "22   1.50", "23   1.50", "24   99.700", "25   99.700",
                                "26   97.600", "27   325.414", "28   0.0000", "29   49.850"}));

  // Zero for both stands for a result file without these values. The reason then takes the place
  // of the ring's dimensions, which would otherwise be worked out from zeros.
  r->pipe_diameter = r->pipe_thickness = 0;
  lines = printed();
  EXPECT_TRUE(holds_run(
      lines, {"$0  HKE_KP.PFM", "30  （計算結果に鋼管の外径と板厚がないため、u、w、d、Ａ'、e、y の値は示さない）"}));
  EXPECT_EQ(count_of(lines, "20  100.000"), 0);
}

// Ⅱ型 (Z0 874, I0 8740) corroded by t1 = t2 = 1 mm: the chart's alpha
// at t2/t1 1.00 is 166.50, Z0 - alpha t1 = 707.5; the depth value is 100 mm
// and I' and Z' are cut to 3 digits. The corroded Z' and I' are the
// caller's.
std::unique_ptr<formats::ChangSection> corroded_type_two_sheet_pile(double corroded_z, double corroded_i) {
  auto r = chang_sheet_pile();
  r->section_number = 2;
  r->section_name.assign("Ⅱ型");
  r->corrosion_index = 1;
  r->z[0] = 874;
  r->i[0] = 8740;
  const double chart[formats::kCorrosionColumns] = {83.2, 104.0, 124.9, 145.7, 166.5};
  std::copy(std::begin(chart), std::end(chart), r->corrosion_table);
  // Has to agree with the chart above, whose last column belongs to t2/t1 = 1.00: 874 - 166.5 x
  // 1.0 = 707.5. The section printer takes it from the record, and the caller checks that the
  // printed terms lead to it.
  r->figure_value[0] = 707.5;
  r->z[1] = corroded_z;
  r->i[1] = corroded_i;
  r->sheet_pile_step_given = true;
  r->sheet_pile_t1 = r->sheet_pile_t2 = 1.0;
  r->sheet_pile_depth = 100.0;
  r->significant_digits = 3;
  return r;
}

// A corroded catalog steel sheet pile shows how its Z' and I' came about, in
// either mode: Ⅱ型 with Z0 874 and t1 = t2 = 1 mm reads alpha 166.50 at
// t2/t1 1.00, so Z0 - alpha t1 = 707.5, 708 as a whole number, and I' =
// (100 - 1) x 708/10 = 7009.2, printed 7000 after the cut to 3 digits. The
// printed values recompute. A file without the step says why it is missing.
TEST(ChangAnchorageChapter, CorrodedSteelSheetPileShowsTheStepOfItsSection) {
  // The mode changes the form the block is printed on but not its values, so both passes share one
  // list of expected fields. The viewer check gathers its faults over the passes and is judged
  // once at the end.
  ScratchFolder folder;
  auto r = corroded_type_two_sheet_pile(708, 7000);
  r->service_years = 50;
  r->corrosion_rate = 0.02;
  r->corrosion_total = 2.0;
  r->corrosion_factor = 1.0;
  viewer::TemplateCheck check;
  for (const int cal_mode : {0, 1}) {
    SCOPED_TRACE(cal_mode);
    formats::HikaeSikHeader header = header_with(2, 0, 3);
    header.cal_mode = cal_mode;
    header.anchor_pile_corrosion_allowance = 1.0;
    const Lines lines = section_lines(
        [&](report::ChapterFile& file) { print_anchor_section_properties(file, header, *r, PileMethod::Chang); });
    check_chapter(check, "mode " + std::to_string(cal_mode));
    const Lines block =
        test_support::block_after(lines, cal_mode == formats::kPortMode ? "$0  HKE_FS.PFM" : "$0  HKE_KS.PFM");
    // A field that is not printed becomes NaN, which equals nothing, so the comparisons below fail
    // with a readable message. Without the fallback text a missing field would end the test with
    // an exception.
    const auto value = [&](int field) { return std::stod(test_support::field_of(block, field).value_or("nan")); };
    EXPECT_TRUE(holds_run(block, {"12     874", "13   166.50", "14   1.00", "15     707.5", "16   1.00", "17  1.00",
                                  "20    708", "18  100.0", "19  1.00", "21    7009.2", "22  h：断面性能表の深さ (mm)",
                                  "23  有効桁数 3 桁に切り捨てる"}))
        << ::testing::PrintToString(block);
    // Works the printed terms again as a reader of the page would: 874 - 166.50 x 1.00 = 707.5.
    // The next check does the same for I', (100.0 - (1.00 + 1.00) / 2) x 708 / 10 = 7009.2.
    EXPECT_DOUBLE_EQ(value(12) - value(13) * value(14), value(15));
    EXPECT_DOUBLE_EQ((value(18) - (value(14) + value(16)) / 2) * value(20) / 10, 7009.2);
    // I' is printed after the cut and not as rounded: 7009.2 keeps its first three digits and
    // becomes 7000. The field is compared as text, so its padding counts too.
    EXPECT_EQ(test_support::field_of(block, 3), "      7000");
    EXPECT_EQ(test_support::field_of(block, 30), std::nullopt);
  }

  // Rows 11 to 14 take half the depth of the table; no digits, no cut.
  r->section_number = 12;
  // Zero means that no number of digits was given, and the page says so instead of naming a cut.
  // The depth stays 100.0 in the record; for this row the page names it as half of a table depth
  // of 200.0.
  r->significant_digits = 0;
  Lines lines = section_lines([&](report::ChapterFile& file) {
    print_anchor_section_properties(file, header_with(2, 0, 3), *r, PileMethod::Chang);
  });
  EXPECT_TRUE(holds_run(lines, {"22  h：断面性能表の深さ 200.0 mm の 1/2", "23  切り捨てない (有効桁数の指定なし)"}));
  check_chapter(check, "row 12");

  // The flag alone decides: t1, t2 and the depth still hold their values, yet the derivation gives
  // way to the sentence that they are missing.
  r->sheet_pile_step_given = false;
  lines = section_lines([&](report::ChapterFile& file) {
    print_anchor_section_properties(file, header_with(2, 0, 3), *r, PileMethod::Chang);
  });
  EXPECT_TRUE(holds_run(lines, {"$0  HKE_FS.PFM", "99  /m",
                                "30  （計算結果に t1、t2、h、有効桁数がないため、Ｚ'、Ｉ' の算出過程は示さない）"}));
  EXPECT_EQ(count_of(lines, "12     874"), 0);
  check_chapter(check, "older file");
  EXPECT_EQ(check.faults(), std::vector<std::string>{});
}

// Under the ratio rule the page shows the reduction ratio as the chart gives
// it: Z0 - alpha t1 = 707.5, 708 as a whole number, 708/874 = 0.8101, 0.81
// to 2 decimals, by which I and Z are reduced and then cut to 3 digits; a
// section the user added is reduced by its given ratio and cut alike.
TEST(ChangAnchorageChapter, ReducedSteelSheetPileShowsWhatTheRatioComesFrom) {
  ScratchFolder folder;
  // The reduced values follow from the ratio 0.81 by hand: 874 x 0.81 = 707.94 is cut to 707, and
  // 8740 x 0.81 = 7079.4 is cut to 7070. They differ from the 708 and 7000 of the thickness rule
  // in the test before.
  auto r = corroded_type_two_sheet_pile(707, 7070);
  viewer::TemplateCheck check;
  for (const int cal_mode : {0, 1}) {
    SCOPED_TRACE(cal_mode);
    formats::HikaeSikHeader header = header_with(2, 0, 3);
    header.cal_mode = cal_mode;
    // Selects the ratio rule; at 0 the same pile is worked by the thickness rule, as in the test
    // before.
    header.corrosion_switch = 1;
    const auto printed = [&] {
      const Lines lines = section_lines(
          [&](report::ChapterFile& file) { print_anchor_section_properties(file, header, *r, PileMethod::Chang); });
      check_chapter(check, "mode " + std::to_string(cal_mode));
      return lines;
    };
    // Set again in each pass, because the second half of the pass before has left the record
    // marked as user-added.
    r->user_added_section = 0;
    r->reduction_ratio = 0.81;
    Lines block =
        test_support::block_after(printed(), cal_mode == formats::kPortMode ? "$0  HKE_FZ.PFM" : "$0  HKE_KZ.PFM");
    EXPECT_TRUE(holds_run(
        block, {"98   81", "97  0.81", "05        8740", "06         874", "12     874", "13   166.50", "14   1.00",
                "15     707.5", "16   1.00", "17  1.00", "20    708", "21  0.8101", "23  有効桁数 3 桁に切り捨てる"}))
        << ::testing::PrintToString(block);
    EXPECT_EQ(test_support::field_of(block, 18), std::nullopt);

    r->user_added_section = 1;
    r->reduction_ratio = 0.6;
    block = test_support::block_after(printed(), cal_mode == formats::kPortMode ? "$0  HKE_FT.PFM" : "$0  HKE_KT.PFM");
    EXPECT_TRUE(
        holds_run(block, {"98   60", "97  0.60", "05        8740", "06         874", "23  有効桁数 3 桁に切り捨てる"}))
        << ::testing::PrintToString(block);
    // A user-added section has no row in the chart, so the chart's terms, which begin with Z0 in
    // this field, must not be printed for it.
    EXPECT_EQ(test_support::field_of(block, 12), std::nullopt);
  }
  EXPECT_EQ(check.faults(), std::vector<std::string>{});
}

struct KhCase {
  const char* name;
  int kh_method;
  int pile_kind;
  int k_reduction_switch;
  double alpha_seismic;
  Lines expected;
};

class KhFormula : public ::testing::TestWithParam<KhCase> {};

// The run has three cases but the section has two rows, since the ordinary and the towing case
// share the first one. The expected text is the whole section, so an extra or missing line fails
// as well.
TEST_P(KhFormula, PrintsTheFormulaAndOneRowPerCase) {
  ScratchFolder folder;
  auto r = chang_sheet_pile();
  r->kh_method = GetParam().kh_method;
  r->pile_kind = GetParam().pile_kind;
  r->kh_source = 25.0;
  // Chosen so that one value matches the formula and the other does not: 210 x 25 / 4 is 1312.5,
  // but 210 x 25 / 8 is 656.25 and not 700. The expected 700.0 therefore proves that E0 is taken
  // from the record.
  r->e0[0] = 1312.5;
  r->e0[1] = 700.0;
  r->pile_width[0] = 0.5;
  // Held in metres and printed in millimetres, 0.498 as 498.000. The forms for the pipe pile and
  // the H pile show both widths; the form for the steel sheet pile shows neither.
  r->pile_width[1] = 0.498;
  r->kh[0][0] = 8000.0;
  r->kh[1][0] = 9000.0;
  // Three quarters of the 9000 above. It is expected only in the case with the reduction switched
  // on; the ordinary row's value is left at zero and is printed as 0.0 there.
  r->kh_used[1][0] = 6750.0;
  r->kh[1][1] = 9100.0;
  formats::HikaeSikHeader header = header_with(2, 1, 3);
  header.equivalent_load_width = 1.5;
  header.k_reduction_switch = GetParam().k_reduction_switch;
  // Zero leaves the seismic row at its default. In the cases below this gives 8 for the methods by
  // c and by a given E0, while the road bridge case passes 3 and prints 3. The ordinary factor
  // stays zero throughout and comes out as 4, or as 1 under the road bridge rule.
  header.alpha_factor[1] = GetParam().alpha_seismic;
  EXPECT_EQ(section_lines([&](report::ChapterFile& file) {
              print_kh_formula_section(file, header, *r, header.case_count, header.towing_flag);
            }),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KhFormula,
    ::testing::Values(
        KhCase{"CohesionWithDefaultAlphas", 5, 0, 0, 0.0,
               {"$M2 横方向地盤反力係数の算出(kh)", "$0  CYANKH2.PFM     CYANKH2.PZK", "97   1.5",
                "$2  CYANKH3.PFM", "99  210･c/α = 210･    25.000/4 =     1312.5 kN/m$U2$Z",
                "$2  CYANKH3.PFM", "99  210･c/α = 210･    25.000/8 =      700.0 kN/m$U2$Z", "$R  8",
                "$0  CYANKH8.PFM", "99  (常時・けん引力作用時)", "98  c (kN/m$U2$Z)", "00      25.000",
                "01      1312.5", "02     4", "04      8000.0", "$0  1行.PFM", "$0  CYANKH8.PFM", "99  (地震時)",
                "98  c (kN/m$U2$Z)", "00      25.000", "01       700.0", "02     8", "04      9000.0",
                "$0  1行.PFM"}},
        KhCase{"RoadBridgeRuleForAReducedPipePile", 4, 1, 1, 3.0,
               {"$M2 横方向地盤反力係数の算出(kh)", "$0  CYANKH1.PFM     CYANKH1.PZK", "$2  CYANKH3.PFM",
                "99  2800N = 2800･ 25.0 =     1312.5 kN/m$U2$Z", "$R  10", "$0  CYANKH4A.PFM",
                "99  (常時・けん引力作用時)", "98      N値$U $Z", "00        25.0", "01      1312.5", "02     1",
                "03     500.000", "04      8000.0", "05         0.0", "06     498.000", "07         0.0",
                "08         0.0", "$0  1行.PFM", "$0  CYANKH4A.PFM", "99  (地震時)", "98      N値$U $Z",
                "00        25.0", "01       700.0", "02     3", "03     500.000", "04      9000.0",
                "05      6750.0", "06     498.000", "07      9100.0", "08         0.0", "$0  1行.PFM"}},
        KhCase{"GivenE0ForAnHPile", 6, 3, 0, 0.0,
               {"$M2 横方向地盤反力係数の算出(kh)", "$0  CYANKH1.PFM     CYANKH1.PZK", "$2  CYANKH3.PFM",
                "99      1312.5 kN/m$U2$Z", "$R  10", "$0  CYANKH6.PFM", "99  (常時・けん引力作用時)",
                "01      1312.5", "02     4", "03     500.000", "04      8000.0", "06     498.000",
                "07         0.0", "$0  1行.PFM", "$0  CYANKH6.PFM", "99  (地震時)", "01       700.0", "02     8",
                "03     500.000", "04      9000.0", "06     498.000", "07      9100.0", "$0  1行.PFM"}}),
    case_name<KhCase>);

struct CheckCase {
  const char* name;
  int pile_kind;
  double anchor_width;
  int case_index;
  double max_moment;
  Lines basis;     // what T is and the unit of Mmax: per metre of wall or per tie
  Lines expected;  // the check block after the moment lines
};

// T named for what it is, with the formula it is worked by from the reaction R.
const Lines kPerMetre{"96  壁体1mあたりのタイ材取付点反力 Ｒ (kN/m)", "95  kN･m/m"};
// The basis of a pile worked over its own width, as for the PC pile with an anchor width of 1.25 m
// below; the moment is then per tie and not per metre.
const Lines kPerTie{"96  タイ材1本分の水平力 Ｌ･Ｒ (kN/本)  Ｌ：タイ材間隔  Ｒ：タイ材取付点反力(kN/m)", "95  kN･m/本"};
const Lines kPerPile{"96  控え杭1本の水平力 Ｌ･Ｒ／cosθ$Sh$Z (kN/本)  Ｌ：タイ材間隔  θ$Sh$Z：タイ材の平面角",
                     "95  kN･m/本"};

class ChangMomentCheck : public ::testing::TestWithParam<CheckCase> {};

// Steel is checked by its stress and the PC kinds by their moment, which changes the form, the
// unit and the text of the limit. The parameter sets one case index, so the builder's values of
// the other cases would show up if the wrong case were printed.
TEST_P(ChangMomentCheck, ChecksTheKindsLimit) {
  ScratchFolder folder;
  auto r = chang_sheet_pile();
  const CheckCase& p = GetParam();
  r->pile_kind = p.pile_kind;
  r->anchor_width[0] = r->anchor_width[1] = p.anchor_width;
  r->max_moment[p.case_index] = p.max_moment;
  r->z_reduced[1] = 1101.6;         // 0.90 x 1224: the stress is worked with its decimal
  // Equal on purpose, since the check allows equality and has to print OK at 180.0 against 180.0.
  r->stress[p.case_index] = 180.0;  // equal to its allowable value
  // Does not lead to the record's limit: 2 x 60 x 1.25 is 150, while the PC text below ends in
  // 180.000. The printed limit, and the one compared, is thus the record's resisting value. The
  // design resistance of 75 appears in none of the expected texts and would give itself away
  // there.
  r->crack_moment = 60.0;
  r->design_resistance[p.case_index] = 75.0;
  const Lines lines = section_lines([&](report::ChapterFile& file) { print_chang_max_moment(file, *r, p.case_index); });
  // The first eight lines are the heading and the moment formula, and the next two say what T is
  // and the unit of Mmax. The limit check takes up the rest, so a line added to the front part
  // shifts both comparisons.
  const Lines basis{lines.begin() + 8, lines.begin() + 10};  // after the heading and the moment lines
  EXPECT_EQ(basis, p.basis);
  const Lines check{lines.begin() + 10, lines.end()};
  EXPECT_EQ(check, p.expected);
}

// The PC case with a moment of -200 shows that the magnitude is compared: with its sign, -200
// would lie below 180 and pass, but the expected mark is OUT. The seismic PC case uses the
// breaking moment where the ordinary one uses the crack moment.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangMomentCheck,
    ::testing::Values(
        CheckCase{"SteelStressEqualToItsAllowable", 0, 1.0, kOrdinaryCase, 150.0, kPerMetre,
                  {"$2  CYANMO51.PFM", "04     150.000", "95  kN･m/m", "06     1101.60", "03  /m", "07    180.0",
                   "08   180.0", "09   ≦ ", "10  OK"}},
        CheckCase{"PipePileStressPerPile", 1, 1.0, kOrdinaryCase, 150.0, kPerPile,
                  {"$2  CYANMO51.PFM", "04     150.000", "95  kN･m/本", "06     1101.60", "03  /本", "07    180.0",
                   "08   180.0", "09   ≦ ", "10  OK"}},
        CheckCase{"PcPerMetreCrackMoment", 2, 1.0, kOrdinaryCase, -200.0, kPerMetre,
                  {"$2  CYANMO61.PFM", "04  -200.000", "99  /m", "06  ひび割れモーメント Mγ ＝ 180.000 kN･m/m",
                   "07  Mγ", "08   180.000", "09   ＞ ", "10  OUT"}},
        CheckCase{"PcOverItsWidthBreakingMoment", 2, 1.25, kSeismicCase, 150.0, kPerTie,
                  {"$2  CYANMO7.PFM", "05  1.25", "$2  CYANMO61.PFM", "04   150.000", "99  /本",
                   "06  破壊規定モーメント Mγ ＝ 2 ×  60.000 kN･m/m × 1.25 m ＝ 180.000 kN･m/本", "07  Mγ",
                   "08   180.000", "09   ≦ ", "10  OK"}},
        CheckCase{"PcByLimitStatesTowing", 4, 1.0, kTowingCase, 150.0, kPerMetre,
                  {"$2  CYANMO8.PFM", "04   150.000", "99  /m",
                   "06  曲げによる断面耐力 γ$Si$ZM$Su$Z ＝ 180.000 kN･m/m", "08   180.000", "09   ≦ ", "10  OK"}}),
    case_name<CheckCase>);

// The projected pile's u = 1 + 2βh is printed with the β and h it is made of,
// and T is named for what it is, as for a pile that does not project.
TEST(ChangProjectedMoment, PrintsUAndNamesT) {
  ScratchFolder folder;
  auto r = chang_sheet_pile();
  // The value after corrosion, from which u = 1 + 2 x 0.605 x 0.3 = 1.363. The builder's 0.4
  // before corrosion would give 1.240, so the expected line tells the two states apart.
  r->beta[1][kOrdinaryCase] = 0.605;
  r->projection_length[kOrdinaryCase] = 0.3;
  const Lines lines =
      section_lines([&](report::ChapterFile& file) { print_chang_max_moment_projected(file, *r, kOrdinaryCase); });
  EXPECT_TRUE(holds_run(lines, {"01   0.605", "02   0.300", "03   1.363"}));
  EXPECT_TRUE(holds_run(lines, {"94  壁体1mあたりのタイ材取付点反力 Ｒ (kN/m)", "96  kN/m"}));
}

// The depth lm1 of the first zero of the moment, a third of which starts the
// anchorage's passive plane in the distance chapters, is printed with the β
// before corrosion it comes from (π／β), and with the projection h where the
// pile projects.
TEST(ChangFirstZeroPoint, PrintsLm1WithTheValuesItComesFrom) {
  struct Case {
    double projection;
    double lm1;
    Lines expected;
  };
  // π／0.616 = 5.100; {π + tan⁻¹(-0.616 × 0.3／(0.616 × 0.3 + 1))}／0.616 = 4.849.
  const Case cases[] = {
      {0.0, 5.1, {"$M2 曲げモーメント第一零点の算出", "$0  CYANLM1.PFM", "00   0.616", "02    5.100"}},
      {0.3, 4.849, {"$M2 曲げモーメント第一零点の算出", "$0  CYANLM2.PFM", "00   0.616", "01    0.300", "02    4.849"}},
  };
  for (const Case& k : cases) {
    ScratchFolder folder;
    auto r = chang_sheet_pile();
    r->beta[0][kSeismicCase] = 0.616;
    r->beta[1][kSeismicCase] = 0.653;  // after corrosion: not the β of lm1
    r->projection_length[kSeismicCase] = k.projection;
    // The depth is handed over ready-made and the printer shows it beside its terms. The figures
    // are consistent with the formula for the beta before corrosion; the 0.653 after corrosion
    // would give 4.811 for the pile that does not project.
    r->first_zero_depth[kSeismicCase] = k.lm1;
    const Lines lines =
        section_lines([&](report::ChapterFile& file) { print_chang_first_zero_point(file, *r, kSeismicCase); });
    EXPECT_EQ(lines, k.expected) << "projection " << k.projection;
  }
}

TEST(ChangCaseHeading, LimitStatesKindNamesItsLimitStates) {
  ScratchFolder folder;
  auto r = chang_sheet_pile();
  // The kind designed by limit states heads its seismic chapter with the ultimate limit state
  // instead of the plain case name. The heading is the first line this printer writes, so front()
  // finds it.
  r->pile_kind = formats::kPortPcKind;
  const Lines lines = section_lines([&](report::ChapterFile& file) { print_chang_max_moment(file, *r, kSeismicCase); });
  EXPECT_EQ(lines.front(), "$M1 終局限界状態[地震時]の検討");
}

TEST(ChangHeadDisplacement, AllowableValueOfTheCase) {
  ScratchFolder folder;
  auto r = chang_sheet_pile();
  r->head_displacement[kSeismicCase] = 2.5;
  formats::HikaeSikHeader header = header_with(2, 0, 3);
  // Without this switch there is no allowable value to compare with. The displacement of 2.5 and
  // the limit of 2.0 are both set for the seismic case alone, so a value read from another case
  // would be zero.
  header.allowable_displacement_switch = 1;
  header.allowable_displacement[kSeismicCase] = 2.0;
  const Lines lines = section_lines(
      [&](report::ChapterFile& file) { print_chang_head_displacement(file, header, *r, kSeismicCase); });
  EXPECT_EQ(lines.back(), "95   ＞    2.000 cm ･･･ OUT");
}

// The moments at given depths below the tie point carry the unit of the
// page: per metre of wall for a sheet pile worked per metre, per tie else.
TEST(MomentsAtDepths, DepthsBelowTheTieWithTheUnitOfThePage) {
  ScratchFolder folder;
  auto r = chang_sheet_pile();
  // Zero points: the whole section has to vanish, heading included, because the test expects no
  // line at all.
  formats::MomentTable table{};
  EXPECT_TRUE(
      section_lines([&](report::ChapterFile& file) { print_anchor_moments_at_depths(file, *r, table); }).empty());
  table.point_count = 1;
  table.position[0] = 2.5;
  table.moment[0] = -12.25;
  EXPECT_EQ(section_lines([&](report::ChapterFile& file) { print_anchor_moments_at_depths(file, *r, table); }),
            (Lines{"$M2 任意位置の曲げモーメント[タイ材取付位置からの深度]", "$0  1行.PFM", "$2  HKEOPTMO.PFM",
                   "00      2.50", "01     -12.250", "95  kN･m/m"}));
  // The same table with another kind of pile: the values stay, and the unit on the last line
  // changes from per metre of wall to per tie.
  r->pile_kind = formats::kPipeKind;
  EXPECT_EQ(section_lines([&](report::ChapterFile& file) { print_anchor_moments_at_depths(file, *r, table); }).back(),
            "95  kN･m/本");
}

struct ConstantCase {
  const char* name;
  int anchorage_method;
  int chart_kind;
  int k_reduction_switch;
  double n_value;
  Lines expected;
};

// Two questions are kept apart here: which constant is named, kc, ks or kh, and whether a chart is
// drawn. Methods 1 and 2 draw theirs even with kNoChart, while kh gets a chart only when a chart
// kind is passed.
class LateralConstant : public ::testing::TestWithParam<ConstantCase> {};

TEST_P(LateralConstant, PrintsTheConstantOfTheMethod) {
  ScratchFolder folder;
  formats::HikaeSikHeader header = header_with(1, 0, GetParam().anchorage_method);
  header.k_reduction_switch = GetParam().k_reduction_switch;
  header.ground_n_value = GetParam().n_value;
  // The 900 is passed in every case, but it is expected only where the reduction is switched on.
  // Without the switch the section ends with the unreduced 1200.
  EXPECT_EQ(section_lines([&](report::ChapterFile& file) {
              print_lateral_constant_chart_section(file, header, 1200.0, 900.0, GetParam().chart_kind);
            }),
            GetParam().expected);
}

// The cases also cover how N is printed: 5.0 with one decimal, 0.25 with the two it needs, and a
// dash in place of zero. With no chart to make room for, the number on the $R line is 4 instead of
// 33.
INSTANTIATE_TEST_SUITE_P(
    Cases, LateralConstant,
    ::testing::Values(
        ConstantCase{"KcReduced", 1, kNoChart, 1, 5.0,
                     {"$R  33", "$M2 横抵抗定数の算出(kc)", "$0  1行.PFM", "$0                  KHKSKC.PZK",
                      "$0  KHKSKC2.PFM", "00    Ｎ    値  ", "01   ｋ$Sc$Z(kN/m$U2.5$Z) ", "02           5.0",
                      "03          1200.0", "04    ｋ$Sc$Z･３／４  ", "05           900.0"}},
        ConstantCase{"KsWithTwoDecimalsOfN", 2, kNoChart, 0, 0.25,
                     {"$R  33", "$M2 横抵抗定数の算出(ks)", "$0  1行.PFM", "$0                  KHKSKC.PZK",
                      "$0  KHKSKC.PFM", "00  Ｎ値の増加率", "01   ｋ$Ss$Z(kN/m$U3.5$Z) ", "02          0.25",
                      "03          1200.0"}},
        ConstantCase{"KhFromTheChartWithoutN", 3, kYokoyamaChart, 0, 0.0,
                     {"$R  33", "$M2 横方向地盤反力係数の算出(kh)", "$0  1行.PFM",
                      "$0                  KHKSKC.PZK", "$0  KHKSKC.PFM", "00    Ｎ    値  ",
                      "01    ｋ$Sh$Z(kN/m$U3$Z)  ", "02  ──────", "03          1200.0"}},
        ConstantCase{"KhGiven", 3, kNoChart, 0, 5.0,
                     {"$R  4", "$M2 横方向地盤反力係数の算出(kh)", "$0  1行.PFM", "$0  KHKSKC.PFM",
                      "00    Ｎ    値  ", "01    ｋ$Sh$Z(kN/m$U3$Z)  ", "02           5.0", "03          1200.0"}}),
    case_name<ConstantCase>);

TEST(ChangAnchorageChapter, KhFromAChartDrawsThatChart) {
  ScratchFolder folder;
  auto record = chang_sheet_pile();
  record->corrosion_index = -1;
  // A method that reads kh off a chart, so KHKSKC.PZK has to be written, in contrast to the given
  // kh of the corroded test. The N of 5 in the marked point comes from the default header.
  record->kh_method = 7;
  record->kh[0][0] = 12000.0;
  report::figure_setup setup;
  write_pile_anchorage_chapters(formats::JobHeader{}, header_with(1, 0, 3), chang_anchorage(std::move(record)), setup);
  const Lines lines = body_of("RQDX3030.PDT");
  EXPECT_TRUE(holds_run(lines, {"$R  33", "$M2 横方向地盤反力係数の算出(kh)", "$0  1行.PFM",
                                "$0                  KHKSKC.PZK"}));
  const Lines chart = read_crlf_lines("KHKSKC.PZK");
  ASSERT_FALSE(chart.empty());
  EXPECT_EQ(chart.back(), "(5.0,12000.0)");  // the Fukuoka-Uto chart marks N 5
  EXPECT_TRUE(figure_problems("KHKSKC.PZK").empty());
}

TEST(EmbedmentChapter, TowingCaseEqualToTheOrdinaryOneIsNotListed) {
  ProgramFolder folder;
  auto record = chang_sheet_pile();
  // Differs from the ordinary 7.5 by 0.00009, just under the limit of one ten-thousandth, and so
  // counts as equal. The test after this one uses 7.5001, which is listed.
  record->required_length[kTowingCase] = 7.50009;
  record->decided_length = 7.5;
  record->embedment_summary[3] = 9.0;
  record->embedment_levels[2] = -6.5;
  report::figure_setup setup;
  write_pile_anchorage_chapters(formats::JobHeader{}, header_with(1, 1, 3), chang_anchorage(std::move(record)), setup);
  EXPECT_EQ(read_crlf_lines("RQDX3034.PDT").front(), "控え工根入れ長の計算");
  EXPECT_EQ(body_of("RQDX3034.PDT"),
            (Lines{"$M1 根入れ長の算出", "$0  1行.PFM", "$2  HKETLN2.PFM", "03    7.500", "$2  HKKKNLN5.PFM",
                   "00    0.000", "01    0.000", "02    0.000", "03    9.000", "$2  HKKKNLN6.PFM", "00    0.000",
                   "01    0.000", "02   -6.500"}));
  EXPECT_TRUE(fs::exists("RQDX3033.PDT"));  // its case chapter is still written
  EXPECT_FALSE(fs::exists("RQDX3032.PDT"));
}

TEST(EmbedmentChapter, ListsEachCaseWhoseLengthDiffers) {
  ProgramFolder folder;
  auto record = phri_sheet_pile();
  record->required_length[kOrdinaryCase] = 7.5;
  record->required_length[kSeismicCase] = 8.25;
  // Prints as 7.500 just like the ordinary length but is still listed, because the lengths are
  // compared as numbers and not as printed text.
  record->required_length[kTowingCase] = 7.5001;
  const pile_anchorage a = phri_anchorage(std::move(record));
  report::figure_setup setup;
  write_pile_anchorage_chapters(formats::JobHeader{}, header_with(2, 1, 1), a, setup);
  EXPECT_TRUE(holds_run(body_of("RQDX3034.PDT"),
                        {"$2  HKETLN1.PFM", "99  常  時", "00    7.500", "$2  HKETLN1.PFM", "99  地震時",
                         "00    8.250", "$2  HKETLN1.PFM", "99  けん引力作用時", "00    7.500", "$2  HKETLN3.PFM"}));
}

// --- The port-research-institute method --------------------------------------

struct GroundCase {
  const char* name;
  int anchorage_method;
  // The three lists are looked for as unbroken runs in the chapter, one for the moment, one for
  // its first zero and one for the displacement.
  Lines moment_texts;
  Lines zero_texts;
  Lines displacement_texts;
};

class PhriGround : public ::testing::TestWithParam<GroundCase> {};

// The record has no projection, so the case is worked by direct formulas and not by the standard
// pile. Their constants and exponents depend on the ground kind, and a mix of the two kinds would
// look plausible on the page, so the test pins them down.
TEST_P(PhriGround, PrintsTheConstantsOfTheGroundKind) {
  ProgramFolder folder;
  const formats::HikaeSikHeader header = header_with(1, 0, GetParam().anchorage_method);
  const pile_anchorage a = phri_anchorage(phri_sheet_pile());
  report::figure_setup setup;
  write_pile_anchorage_chapters(formats::JobHeader{}, header, a, setup);
  const Lines lines = body_of("RQDX3031.PDT");
  EXPECT_TRUE(holds_run(lines, GetParam().moment_texts));
  EXPECT_TRUE(holds_run(lines, GetParam().zero_texts));
  EXPECT_TRUE(holds_run(lines, GetParam().displacement_texts));
  EXPECT_EQ(read_crlf_lines("RQDX3031.PDT").front(), "[常  時]控え工(港研方式)");
  EXPECT_TRUE(follows_chapter_grammar("RQDX3031.PDT"));
  EXPECT_TRUE(follows_chapter_grammar("RQDX3030.PDT"));
  EXPECT_TRUE(figure_problems("KHKSKC.PZK").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhriGround,
    ::testing::Values(
        GroundCase{"CType", 1,
                   {"$0  HKKKNMO1.PFM", "99  0.28846", "98  ５", "97  ６", "96  Ｂk$Sc$Z",
                    "95  k$Sc$Z：Ｃ型地盤の横抵抗定数(kN/m$U2.5$Z)", "93  壁体1mあたりのタイ材取付点反力 Ｒ (kN/m)",
                    "$2  HKKKNMO2.PFM", "99  0.28846", "98   5 ", "97   6 "},
                   {"$0  HKKKNLN1.PFM", "99  0.55205", "98  ５", "96  Ｂk$Sc$Z"},
                   {"$2  HKKKNY02.PFM", "99  0.11328", "98   5 ", "97   2 ", "94   8 "}},
        GroundCase{"SType", 2,
                   {"$0  HKKKNMO1.PFM", "99  0.05825", "98  ７", "97  ８", "96  Ｂk$Ss$Z",
                    "95  k$Ss$Z：Ｓ型地盤の横抵抗定数(kN/m$U3.5$Z)", "93  壁体1mあたりのタイ材取付点反力 Ｒ (kN/m)",
                    "$2  HKKKNMO2.PFM", "99  0.05825", "98   7 ", "97   8 "},
                   {"$0  HKKKNLN1.PFM", "99  0.53473", "98  ７", "96  Ｂk$Ss$Z"},
                   {"$2  HKKKNY02.PFM", "99  0.38958", "98   7 ", "97   4 ", "94   10"}}),
    case_name<GroundCase>);

struct EfficiencyCase {
  const char* name;
  double embedment_i;
  int corrosion_index;
  // Whether the section's and the embedment's efficiencies count as different, so that results for
  // both sets are printed.
  bool differ;
  const char* interpolation_block;
};

class PhriEfficiencySets : public ::testing::TestWithParam<EfficiencyCase> {};

TEST_P(PhriEfficiencySets, ShowTheSecondSetOnlyWhenTheyDiffer) {
  ProgramFolder folder;
  const EfficiencyCase& p = GetParam();
  formats::HikaeSikHeader header = header_with(1, 0, 2);
  header.joint_efficiency_section_i = 0.8;
  header.joint_efficiency_embedment_i = p.embedment_i;
  auto record = phri_sheet_pile();
  record->corrosion_index = p.corrosion_index;
  // A projecting pile is worked by the standard pile, whose comparison, interpolation and
  // conversion blocks are the ones counted below.
  record->projection_length[kOrdinaryCase] = 1.5;
  pile_anchorage a = phri_anchorage(std::move(record));
  // The sign is printed in a field of its own. This one negative value gives the minus, and a
  // value left at zero in another field gives the plus.
  a.scalings[kOrdinaryCase]->v[1] = -0.25;
  report::figure_setup setup;
  write_pile_anchorage_chapters(formats::JobHeader{}, header, a, setup);
  const Lines spec = body_of("RQDX3030.PDT");
  // From 0 upward the pile is printed before and after corrosion, at -1 before only. The counts
  // below scale with it: with two differing sets and two states the parameter form HKEJYO1 appears
  // four times, with one set and one state once.
  const int states = p.corrosion_index >= 0 ? 2 : 1;
  EXPECT_EQ(count_of(spec, "$2  HKEJYO2.PFM"), p.differ ? 2 : 0);
  EXPECT_EQ(count_of(spec, "$2  HKEJYO1.PFM"), (p.differ ? 2 : 1) * states);
  const Lines lines = body_of("RQDX3031.PDT");
  EXPECT_TRUE(holds_run(lines, {"$R  " + std::to_string(11 * states + 2), "$M2 基準杭と原型杭の諸元の比較"}));
  EXPECT_TRUE(holds_run(lines, {p.interpolation_block,
                                "$M2 基準杭の荷重を計算し、基準曲線表から基準杭の各諸量を比例配分して求める"}));
  EXPECT_EQ(count_of(lines, p.differ ? "$2  KOKEN4A.PFM" : "$2  KOKEN4.PFM"), states);
  EXPECT_EQ(count_of(lines, p.differ ? "$0  KOKEN6A.PFM" : "$0  KOKEN6.PFM"), states);
  EXPECT_EQ(count_of(lines, p.differ ? "$0  KOKEN6C.PFM" : "$0  KOKEN6B.PFM"), states);
  EXPECT_EQ(count_of(lines, "10             $U $Z"), p.differ ? 0 : states);
  EXPECT_EQ(count_of(lines, "97   - "), states);  // the sign of v[1]
  EXPECT_EQ(count_of(lines, "96   + "), states);  // a zero value takes "+"
  EXPECT_TRUE(holds_run(lines, {"$M2 応力度", "$0  1行.PFM", "$2  K_ORYK2.PFM"}));
  EXPECT_TRUE(holds_run(lines, {"$2  YTHLEN.PFM", "00    1.500"}));
  EXPECT_TRUE(follows_chapter_grammar("RQDX3031.PDT"));
  EXPECT_TRUE(follows_chapter_grammar("RQDX3030.PDT"));
}

// The section's efficiency is 0.8 throughout, so 0.8001 is just far enough away to count as
// different and 0.80009 is not. The $R number grows with the sets and, more strongly, with the
// states.
INSTANTIATE_TEST_SUITE_P(Cases, PhriEfficiencySets,
                         ::testing::Values(EfficiencyCase{"EqualCorroded", 0.8, 0, false, "$R  49"},
                                           EfficiencyCase{"DifferentCorroded", 0.7, 0, true, "$R  51"},
                                           EfficiencyCase{"ExactlyOneTenThousandthApart", 0.8001, 0, true, "$R  51"},
                                           EfficiencyCase{"EqualUncorroded", 0.80009, -1, false, "$R  29"},
                                           EfficiencyCase{"DifferentUncorroded", 0.7, -1, true, "$R  30"}),
                         case_name<EfficiencyCase>);

TEST(PhriStresses, PcSheetPileTowingWithoutThePrime) {
  ScratchFolder folder;
  auto r = phri_sheet_pile();
  r->pile_kind = formats::kPcKind;
  // Its magnitude exceeds the resisting 180, so the check must say OUT although the signed value
  // is smaller. The stress section and the moment section print the same limit, but only the
  // latter writes its symbol with a prime.
  r->max_moment[kTowingCase] = -190.0;
  EXPECT_EQ(section_lines([&](report::ChapterFile& file) { print_phri_stresses(file, *r, kTowingCase); }),
            (Lines{"$M2 応力度", "$0  1行.PFM", "$2  K_MMAX2.PFM", "00  -190.000", "98  /m",
                   "06  破壊規定モーメント Mγ ＝ 2･Mγ ＝ 180.000 kN･m/m", "01  Mγ", "03   180.000",
                   "04   ＞ ", "05  OUT"}));
  EXPECT_TRUE(holds_run(
      section_lines([&](report::ChapterFile& file) { print_phri_max_moment(file, *r, kCTypeGroundKind, kTowingCase); }),
      {"99  /m", "06  破壊規定モーメント Mγ' ＝ 2･Mγ ＝ 180.000 kN･m/m"}));
}

// The design Z of a user-added steel sheet pile of any size within its domain
// keeps to the room of its slot in the stress check, by both methods; an
// ordinary one prints with its two decimals.
TEST(PileStressCheck, TheDesignZKeepsToItsSlot) {
  struct Case {
    double z;
    const char* printed;
  };
  // The decimals give way as the number grows: two for 1340, one for 999 million, none for 9.99
  // thousand million. Both methods print the value on forms of their own, so both are tried with
  // the same record.
  for (const Case& c : {Case{1340.0, "   1340.00"}, Case{999000000.0, "999000000.0"}, Case{9.99e9, "9990000000"}}) {
    SCOPED_TRACE(c.z);
    ScratchFolder folder;
    auto r = phri_sheet_pile();
    r->pile_kind = formats::kSteelKind;
    r->z_reduced[1] = c.z;
    const Lines phri =
        section_lines([&](report::ChapterFile& file) { print_phri_stresses(file, *r, formats::kOrdinaryCase); });
    EXPECT_NE(std::find(phri.begin(), phri.end(), std::string("01  ") + c.printed), phri.end());
    // Takes the same record as the other method; the braces name Chang's forms, on which Z stands
    // in field 06 instead of 01.
    const Lines chang = section_lines([&](report::ChapterFile& file) {
      print_moment_check(file, *r, formats::kOrdinaryCase,
                         {"CYANMO51.PFM", "CYANMO7.PFM", "CYANMO61.PFM", "CYANMO8.PFM", false});
    });
    EXPECT_NE(std::find(chang.begin(), chang.end(), std::string("06  ") + c.printed), chang.end());
  }
}

// Each scaling value holds its own index and each curve value its place, so
// a line shows which element it printed.
struct NumberedRecords {
  NumberedRecords() {
    for (int k = 0; k < formats::kScalingValues; ++k) scaling->v[k] = k;
    for (int k = 0; k < formats::kCurveColumns; ++k) {
      for (int s = 0; s < formats::kCorrosionStates; ++s) {
        for (int e = 0; e < formats::kEfficiencySets; ++e) {
          // The first row lies 0.5 above the second in each column. Column 3 after corrosion with
          // the second set, for example, holds 311.5 and 311, so a printed number names its
          // column, state, set and row.
          curve->curve_rows[k][s][e][0] = 100.0 * k + 10.0 * s + e + 0.5;
          curve->curve_rows[k][s][e][1] = 100.0 * k + 10.0 * s + e;
        }
        curve->log_ts[s][0] = s + 0.25;
        curve->log_ts[s][1] = s + 0.75;
      }
    }
  }
  // Default member initializers run before the constructor's body, so both records exist by the
  // time the body fills them, although they are declared below it.
  std::unique_ptr<formats::PhriScalingBlock> scaling = report::allocate_record<formats::PhriScalingBlock>("test");
  std::unique_ptr<formats::PhriCurveBlock> curve = report::allocate_record<formats::PhriCurveBlock>("test");
};

TEST(PhriStandardPile, CorrodedStateWithDifferentSetsPrintsTheSecondSetsElements) {
  ScratchFolder folder;
  formats::HikaeSikHeader header = header_with(1, 0, 1);
  // The section's efficiency stays 1.0, so the sets differ and the forms with the second set are
  // chosen.
  header.joint_efficiency_embedment_i = 0.7;
  const NumberedRecords n;
  const auto r = phri_sheet_pile();
  // The printed results are elements of the scaling record and not the outcome of the formula
  // beside them. The first one reads 48.000, which is element 48, while 110 + (1.250 - 10.0) x 0.5
  // / 0.5 would be 101.25.
  const Lines interpolation = section_lines([&](report::ChapterFile& file) {
    print_phri_curve_interpolation(file, header, *r, *n.curve, *n.scaling, 1, kOrdinaryCase);
  });
  // c2, c3 and c6 come from the rows of the section's set, c4 (column 3)
  // from those of the embedment's set, with the digits of the curve table.
  EXPECT_TRUE(holds_run(interpolation, {"$0  KOKEN6A.PFM", "99  腐食後", "00   100.000", "01  －  16.000", "02   1.250",
                                        "22  －  17.000", "23   1.750", "$0  KOKEN6C.PFM", "03   10.5", "04  110.50000",
                                        "05  210.50000", "06  510.50000", "07  311.50000", "24   11.5"}));
  // Row 0 less row 1 of the columns shown: 0.5 each.
  EXPECT_TRUE(holds_run(
      interpolation, {"13    0.5", "14    0.50000", "15    0.50000", "16    0.50000", "17    0.50000", "26    0.5"}));
  // Each value with the rows and the log Ts it is interpolated from.
  EXPECT_TRUE(holds_run(interpolation, {"$0  KOKEN6D.PFM", "20  110.00000 ＋ (1.250 － 10.0)×0.50000／0.5 ＝ 48.000",
                                        "18  210.00000 ＋ (1.250 － 10.0)×0.50000／0.5 ＝ 32.000",
                                        "19  311.00000 ＋ (1.750 － 11.0)×0.50000／0.5 ＝ 37.000",
                                        "21  510.00000 ＋ (1.250 － 10.0)×0.50000／0.5 ＝ 52.000"}));
  // The numbers are again the indices of the elements. The 32 and the 37 are the same two values
  // that the interpolation above ends in, so the two sections agree on which coefficient is
  // converted.
  EXPECT_EQ(section_lines([&](report::ChapterFile& file) {
              print_phri_prototype_conversion(file, header, *n.scaling, 1);
            }),
            (Lines{"$2  KOKEN8.PFM", "99  腐食後", "00  32.000", "98   + ", "01  20.000", "02   56.000", "03    76.000",
                   "04  37.000", "97   + ", "05   1.000", "06   61.000", "07    81.000", "08  48.000", "96   + ",
                   "09  24.000", "10   72.000", "11    92.000"}));
  // For the ratios the second set shows in elements such as 17, which the interpolation prints as
  // u1 of that set; the first set's u1 is element 16.
  EXPECT_EQ(section_lines([&](report::ChapterFile& file) {
              print_phri_pile_ratios(file, header, *n.scaling, 1, kCTypeGroundKind);
            }),
            (Lines{"$2  KOKEN4A.PFM", "99  腐食後", "00    5", "01    6", "02    7", "03    8", "04     1.000",
                   "05     8.000", "06    13.000", "07    16.000", "08    20.000", "09    28.000", "10    24.000",
                   "11     9.000", "12    17.000"}));
}

// A negative u1, a negative log Ts of the lower row and a falling
// coefficient each print with one sign.
TEST(PhriStandardPile, NegativeTermsTakeOneSign) {
  ScratchFolder folder;
  const formats::HikaeSikHeader header = header_with(1, 0, 1);
  NumberedRecords n;
  // The interpolation subtracts u1, so a negative one has to appear as a plus with its magnitude,
  // and not as a minus followed by another minus.
  n.scaling->v[14] = -1.511;
  n.curve->log_ts[0][0] = -1.55;
  n.curve->curve_rows[0][0][0][0] = -1.5;
  n.curve->curve_rows[0][0][0][1] = -1.6;
  // With these rows the coefficient falls by 10.5 while the key rises by 0.1, from -1.6 to -1.5.
  // The difference is therefore put in brackets, and subtracting the negative key turns into
  // adding 1.6. The result of 46.000 is once more the element's index.
  n.curve->curve_rows[1][0][0][0] = 100.0;
  n.curve->curve_rows[1][0][0][1] = 110.5;
  const auto r = phri_sheet_pile();
  const Lines interpolation = section_lines([&](report::ChapterFile& file) {
    print_phri_curve_interpolation(file, header, *r, *n.curve, *n.scaling, 0, kOrdinaryCase);
  });
  EXPECT_EQ(count_of(interpolation, "01  ＋   1.511"), 1);
  EXPECT_EQ(count_of(interpolation, "20  110.50000 ＋ (-1.550 ＋ 1.6)×(-10.50000)／0.1 ＝ 46.000"), 1);
  // log y of the prototype pile, below zero, keeps the space after its equals sign.
  n.scaling->v[70] = -1.949;
  const Lines conversion =
      section_lines([&](report::ChapterFile& file) { print_phri_prototype_conversion(file, header, *n.scaling, 0); });
  EXPECT_EQ(count_of(conversion, "10   -1.949"), 1);
}

// --- End to end: HIKAE.SIK as the engine writes it -------------------------

const char* const kHeaderLines =
    "$ ヘッダー\n0 0 2 1 0 0 1 1 1 0\n1 2 1 0 0 0 0 0\n%d 5.0 3.0\n2.0 0.0\n30 15 25 10\n"
    "0.5 0.15 0.2 1.0 0.0 0.0 0.0 0.0 0.0\n1 1.5 2.0 2.5\n3.0 1.0 0 1.5 1.5\n2.0 0 0\n1\n1 1 1 0\n2\n0\n"
    "0.0 1\n0.9 0.8 0.7\n1.0 2.0 2.0 1.5\n0\n";

// Fills in the method number, the one open place in the header text. It must run before the
// engine's sections are written, because those are appended behind it.
void write_header(int anchorage_method) {
  char text[512];
  std::snprintf(text, sizeof text, kHeaderLines, anchorage_method);
  write_file(kSik, text);
}

// Runs the pile-anchorage part over HIKAE.SIK and checks every chapter and
// figure it wrote.
void run_and_check(const Lines& chapters, const Lines& figures) {
  // One reader goes through the file from the header to the last section, since the header decides
  // which sections follow. The chapters are then written from memory alone.
  platform::File file = platform::open_file(kSik, "rb");
  formats::ResultFile sik(file.get(), kSik);
  formats::HikaeSikHeader header{};
  formats::read_anchorage_report_header(sik, header);
  const pile_anchorage a = read_pile_anchorage(sik, header);
  report::figure_setup setup;
  write_pile_anchorage_chapters(formats::JobHeader{}, header, a, setup);
  for (const std::string& chapter : chapters) EXPECT_TRUE(follows_chapter_grammar(chapter)) << chapter;
  for (const std::string& figure : figures) {
    // A missing figure ends this helper, because its contents could not be examined; the calling
    // test goes on with its own checks.
    ASSERT_TRUE(fs::exists(figure)) << figure;
    const std::vector<std::string> problems = figure_problems(figure);
    EXPECT_TRUE(problems.empty()) << figure << ": " << (problems.empty() ? "" : problems.front());
  }
}

TEST(EndToEnd, ChangMethodOnACorrodedSteelSheetPile) {
  ProgramFolder folder;
  write_header(3);
  write_engine_chang(engine_chang());
  run_and_check({"RQDX3030.PDT", "RQDX3031.PDT", "RQDX3032.PDT", "RQDX3033.PDT", "RQDX3034.PDT"},
                {"FHKE.PZK", "KHKSKC.PZK", "ZM_CMT00.PZK", "ZM_CMT01.PZK", "ZM_CMT02.PZK"});
  EXPECT_TRUE(holds_run(body_of("RQDX3030.PDT"), {"$0                  FHKE.PZK"}));
  // The engine's tables for the seismic case are empty, yet its figure is still written, and its
  // reference closes the chapter.
  EXPECT_EQ(body_of("RQDX3032.PDT").back(), "$1                  ZM_CMT01.PZK");
}

TEST(EndToEnd, PhriMethodOnCTypeGround) {
  ProgramFolder folder;
  write_header(1);
  hikae::phri_values r;
  r.section_number = 3;
  r.candidate_name = "Ⅲ型";
  // The other cases keep a projection of zero, so one run covers both ways of working: the
  // standard pile in the ordinary chapter and the direct formulas in the seismic one, as the last
  // two checks confirm.
  r.projection_length[0] = 1.5;  // the ordinary case by the standard pile
  r.k_value = 1200.0;
  r.k_used = 900.0;
  r.section.z = 1340;
  r.section.zc = 1100;
  r.section.figure_z = 1100;
  r.corrosion_table[0] = 100.0;
  r.corrosion_table[4] = 260.0;
  r.service_years = 50;
  r.corrosion_rate = 0.03;
  r.anchor_spacing = 1.6;
  tie_width_as_effective_widths(r, 1.6);
  hikae::hikae_input in;
  // Here the seismic case is computed as well, so the file holds blocks for three cases. The
  // header text has to describe the same run, or the reader would lose its place.
  in.case_switch = 2;
  in.towing_flag = 1;
  hikae::phri_bracket_record brackets[hikae::kCaseCount];
  hikae::phri_curve_results results[hikae::kCaseCount];
  {
    platform::File file = platform::open_file(kSik, "ab");
    formats::write_phri_section(file.get(), hikae::phri_section(r, {205.0, 2.05, 5}));
    formats::write_phri_projection_section(file.get(), hikae::phri_projection_section(in, brackets, results));
  }
  run_and_check({"RQDX3030.PDT", "RQDX3031.PDT", "RQDX3032.PDT", "RQDX3033.PDT", "RQDX3034.PDT"},
                {"FHKE.PZK", "KHKSKC.PZK"});
  EXPECT_EQ(read_crlf_lines("RQDX3030.PDT").front(), "控え工条件");
  EXPECT_TRUE(holds_run(body_of("RQDX3030.PDT"), {"$M0 控え工(港研方式 C型地盤)の検討"}));
  EXPECT_TRUE(holds_run(body_of("RQDX3031.PDT"), {"$M2 基準杭と原型杭の諸元の比較"}));
  EXPECT_TRUE(holds_run(body_of("RQDX3032.PDT"), {"$M2 最大曲げモーメントの算出"}));
}

TEST(DistanceValues, OnlyTheComputedCasesHandTheirsOn) {
  auto record = chang_sheet_pile();
  record->projection_length[kOrdinaryCase] = 0.5;
  // The record does hold values for the seismic case, but the header below leaves that case out of
  // the run. They must not reach the distance chapters, where they would pass for results.
  record->projection_length[kSeismicCase] = 0.75;
  record->projection_length[kTowingCase] = 1.0;
  record->first_zero_depth[kOrdinaryCase] = 5.1;
  record->first_zero_depth[kSeismicCase] = 5.4;
  record->first_zero_depth[kTowingCase] = 5.7;
  const pile_anchorage a = chang_anchorage(std::move(record));
  distance_settings settings{};
  settings.projection_length[kSeismicCase] = 9.0;  // of an earlier run: cleared
  take_distance_values(header_with(1, 1, 3), a, settings);
  using Values = std::array<double, kCaseCount>;
  // to_array copies the plain arrays into std::array, which can be compared as a whole. The middle
  // element shows both rules at once: neither the record's 0.75 nor the earlier 9.0 remains.
  EXPECT_EQ(std::to_array(settings.projection_length), (Values{0.5, 0.0, 1.0}));
  EXPECT_EQ(std::to_array(settings.first_zero_depth), (Values{5.1, 0.0, 5.7}));
}

}  // namespace
}  // namespace ancrep
