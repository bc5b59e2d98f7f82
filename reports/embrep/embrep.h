#pragma once
// EMBREP, the embedment report: from NEIRE.SIK the chapters of each design
// case (RQDX1003.PDT and RQDX1004.PDT, with the seismic case RQDX2003.PDT and
// RQDX2004.PDT) by the free-earth-support or the deflection-curve method, then
// the decision of the sheet pile RQDX3000.PDT, with their figures.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "formats/cal_file_inf.h"
#include "formats/cal_nir.h"
#include "formats/load_cases.h"
#include "formats/neire_sik.h"
#include "formats/prt_no_tmp.h"
#include "formats/result_sections.h"
#include "reports/common/chapter_file.h"
#include "reports/common/figure_file.h"
#include "reports/embrep/free_earth_support.h"

namespace embrep {

using formats::kFreeEarthSupport;  // any other method: deflection curve
using formats::kOrdinaryCase;
using formats::kSeismicCase;
using formats::kWallCaseCount;

// A load-strip section: the table (depths) and the number of rows the file
// held after the strips: 0, or 1 for the extra row (its strip line and top
// line only), which stays at index `table.count`.
struct strip_section {
  formats::LoadStripTable table;
  int extra_rows;
};

// What one run keeps from start to end.
struct EmbrepRun {
  formats::JobHeader job_header;
  formats::NeireSikHeader header;
  formats::ItemCounters item_counters;  // handed on by PRESREP, printed by no chapter
  report::figure_setup figure;
  // Per case.
  int dynamic_water_flag[kWallCaseCount] = {};
  double required_safety_factor[kWallCaseCount] = {};
  // The free-earth-support factors of both cases, for the decision chapter.
  double fes_required_safety_factor[kWallCaseCount] = {};
};

// The sections of one case that both methods read.
struct case_sections {
  std::unique_ptr<strip_section> active_loads, passive_loads;
  std::unique_ptr<formats::EmbedmentLengthRecord> embedment_length;
  std::unique_ptr<formats::OtherLoadsTable> other_loads;
};

// The further sections of a case by the free-earth-support method.
struct free_earth_sections {
  std::unique_ptr<formats::VirtualBottomRecord> virtual_bottom;
  std::unique_ptr<strip_section> reaction_loads, zero_shear_loads;
  std::unique_ptr<formats::ShearZeroRecord> shear_zero;
  std::unique_ptr<strip_section> max_moment_loads;
  std::unique_ptr<formats::OtherLoadsTable> zero_shear_other_loads;
  std::unique_ptr<formats::MomentTable> moments, given_depth_moments;  // no given depths: point_count 0
};

// The further sections of a case by the deflection-curve method.
struct deflection_sections {
  std::unique_ptr<formats::DeflectionAngleTable> embedment;
  std::unique_ptr<strip_section> diagram_loads;
  std::unique_ptr<formats::MomentTable> moments, given_depth_moments;  // no given depths: point_count 0
};

// The whole run in the current (program) folder.
void embedment_report_main();

// The sections of a free-earth-support case after its embedment chapter, in
// file order (the given-depth moments only when the run has given depths),
// and the view of them the bending-moment chapter takes. The file's depths
// are below `tie_level`; the net loads lie within what `sides`, the case's
// load tables, give them.
free_earth_sections read_free_earth_sections(formats::ResultFile& file, double tie_level, int given_depth_count,
                                             const formats::NetLoadSides& sides);
free_earth_moment_records moment_records(const free_earth_sections& sections);

// --- rules shared by the chapters of both methods ---

// The embedment safety factor of free earth support: the given one when it is
// at least 0.001, else the default of the ground (1.5 ordinary case with
// switch 1, otherwise 1.2).
double free_earth_required_safety_factor(const formats::NeireSikHeader& header, int case_index);
// The same for the deflection-curve method: the given one, else 1.2.
double deflection_required_safety_factor(const formats::NeireSikHeader& header, int case_index);

// The boundary levels of the moment diagram: the loads' levels in table order
// with the tie level put just before the first one below it (or last).
std::vector<double> moment_diagram_levels(const formats::OtherLoadsTable& loads, double tie_level);

// The embedment and the bending-moment chapters of the case.
std::string embedment_chapter_name(int case_index);
std::string moment_chapter_name(int case_index);
// "[常  時]" or "[地震時]" followed by `text`.
std::string case_title(int case_index, std::string_view text);

// The moment diagram ZM_ZMT<case>.PZK of `moments`, placed in `chapter`,
// with stretches of few points recomputed from `loads`.
void write_case_moment_diagram(report::ChapterFile& chapter, const EmbrepRun& run, int case_index,
                               const formats::MomentTable& moments, const formats::OtherLoadsTable& other_loads,
                               strip_section& loads);

// Field 77 or 78: "海底面" in port mode, "河床面" in river mode.
void terrain_word(report::ChapterFile& file, const formats::NeireSikHeader& header, int field);
// "NN   -" for a negative value, else "NN   +"; the reversed line the other way.
void sign_line(report::ChapterFile& file, int field, double value);
void reversed_sign_line(report::ChapterFile& file, int field, double value);
// The term of a level that a formula subtracts, for a formula line over
// values printed with reversed_sign_line: "＋ |name|" when every level is
// below 0 (their values then read "+ size"), else "－ name".
std::string subtracted_level_term(std::string_view level_name, std::initializer_list<double> levels);

// --- deflection-curve chapters ---

// RQDX1003.PDT / RQDX2003.PDT.
void write_deflection_embedment(const EmbrepRun& run, int case_index, const formats::DeflectionAngleTable& table);
// RQDX1004.PDT / RQDX2004.PDT.
void write_deflection_moment(const EmbrepRun& run, int case_index, deflection_sections& sections,
                             const formats::OtherLoadsTable& other_loads);

void print_deflection_embedment(report::ChapterFile& file, const EmbrepRun& run, int case_index,
                                const formats::DeflectionAngleTable& table);
// The maximum moment with the zero-shear points below the tie among which
// the run took it (T, the tie reaction, is the first reference of the shear).
void print_deflection_max_moment(report::ChapterFile& file, const formats::MomentTable& table, double tie_level,
                                 double tie_reaction);
void print_deflection_moments_at_depths(report::ChapterFile& file, const formats::MomentTable& table);

// --- the decision of the sheet pile (RQDX3000.PDT) ---

void write_sheet_pile_decision(EmbrepRun& run, const formats::SectionCheckRecord& section,
                               const formats::RoweRecord& rowe);

}  // namespace embrep
