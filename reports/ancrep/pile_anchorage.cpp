/*
 * Reads the anchor-pile results by one of two methods, Chang's or the PHRI one, and writes their
 * chapters: the conditions, one chapter per computed load case, and the embedment length.
 * read_pile_anchorage fills either the chang or the phri side of the record, and the later calls
 * go by which side is set instead of asking the header again. The reads follow the order of the
 * result file, so they cannot be rearranged. What both methods share is printed through their
 * common AnchorPileSection, and take_distance_values passes the projection lengths and zero depths
 * on to the distance settings.
 */
#include "reports/ancrep/pile_anchorage.h"

#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
#include "formats/report_chapters.h"
#include "reports/ancrep/pile_charts.h"
#include "reports/ancrep/pile_phri_sections.h"
#include "reports/ancrep/pile_sections.h"
#include "reports/common/chapter_file.h"
#include "reports/common/corroded_section_figure.h"
#include "reports/common/moment_diagram.h"
#include "reports/common/zero_fill.h"

namespace ancrep {

namespace {

using formats::ResultFile;
using formats::ResultLine;
using report::ChapterFile;
using report::Placement;

using formats::kPortMode;

// kh methods of Chang's method read from a chart or taken without a formula.
constexpr int kKhGiven = 1;
// A kh_method other than these four numbers is taken as a formula and goes to
// print_kh_formula_section.
constexpr int kKhFromYokoyamaChart = 2;
constexpr int kKhFromN = 3;
constexpr int kKhFromFukuokaUtoChart = 7;

// This and the arrays below are indexed by load case and must keep the order ordinary, seismic,
// towing.
constexpr const auto& kCaseFiles = formats::kAnchorageCaseChapters;
constexpr const char* kChangCaseTitles[kCaseCount] = {"[常  時]控え工(チャンの方式)", "[地震時]控え工(チャンの方式)",
                                                      "[けん引時]控え工(チャンの方式)"};
constexpr const char* kPhriCaseTitles[kCaseCount] = {"[常  時]控え工(港研方式)", "[地震時]控え工(港研方式)",
                                                     "[けん引時]控え工(港研方式)"};
constexpr const char* kCaseWords[kCaseCount] = {"常  時", "地震時", "けん引力作用時"};
constexpr const char* kCurveFailures[kCaseCount] = {
    "(ERROR)-控え工[港研方式]検討用の領域2[常  時]が確保できません.",
    "(ERROR)-控え工[港研方式]検討用の領域2[地震時]が確保できません.",
    "(ERROR)-控え工[港研方式]検討用の領域2[けん引時]が確保できません."};
constexpr const char* kScalingFailures[kCaseCount] = {
    "(ERROR)-控え工[港研方式]検討用の領域3[常  時]が確保できません.",
    "(ERROR)-控え工[港研方式]検討用の領域3[地震時]が確保できません.",
    "(ERROR)-控え工[港研方式]検討用の領域3[けん引時]が確保できません."};
constexpr const char* kMomentTableFailure = "(ERROR)-モーメント図作成用データ領域が確保できません.";

// Takes the section first, then the diagram tables of all cases, then the depth tables of all
// cases. Reading the two tables case by case instead would put the values into the wrong tables.
void read_chang_part(ResultFile& file, const formats::HikaeSikHeader& header, pile_anchorage& a) {
  a.chang = report::allocate_record<formats::ChangSection>("(ERROR)-(控え工)チャンの方式用のメモリーが確保できません.");
  for (auto& table : a.diagram_tables) table = report::allocate_record<formats::MomentTable>(kMomentTableFailure);
  for (auto& table : a.depth_tables) table = report::allocate_record<formats::MomentTable>(kMomentTableFailure);
  formats::read_chang_section(file, *a.chang, header);
  // All six tables are in the file whatever the computed cases.
  // Chang's diagrams run from the pile head down as depths, not as levels.
  for (auto& table : a.diagram_tables) formats::read_moment_section(file, *table, formats::MomentLevels::Rising);
  // The depth tables are printed by print_anchor_moments_at_depths, while the diagram tables go to
  // the moment diagram; each kind needs its own MomentLevels argument.
  for (auto& table : a.depth_tables) formats::read_moment_section(file, *table, formats::MomentLevels::AsGiven);
}

// Curve and scaling blocks are allocated for every case but filled only for computed ones, so a
// block that is present need not hold results. Users have to ask case_computed first.
void read_phri_part(ResultFile& file, const formats::HikaeSikHeader& header, pile_anchorage& a) {
  a.phri = report::allocate_record<formats::PhriSection>("(ERROR)-(控え工)港研方式用のメモリーが確保できません.");
  for (int c = 0; c < kCaseCount; ++c) {
    a.curves[c] = report::allocate_record<formats::PhriCurveBlock>(kCurveFailures[c]);
    a.scalings[c] = report::allocate_record<formats::PhriScalingBlock>(kScalingFailures[c]);
  }
  formats::read_phri_section(file, *a.phri, header.cal_mode);
  for (int c = 0; c < kCaseCount; ++c) {
    // A case not computed takes nothing from the file, unlike Chang's tables. This test therefore
    // also decides where the next case's blocks are read from.
    if (!formats::case_computed(header, c)) continue;
    // Blocks alternate within a case: the curve block of set 0, its scaling block, then the curve
    // block of set 1, and so on. Two separate loops would read them out of step.
    for (int e = 0; e < formats::kEfficiencySets; ++e) {
      formats::read_curve_block(file, *a.curves[c], e);
      formats::read_scaling_block(file, *a.scalings[c], e);
    }
  }
}

// The opening lines of RQDX3030.PDT.
void anchorage_chapter_head(ChapterFile& file, const char* heading) {
  file.heading(0, heading);
  file.spacer(Placement::Code1);
  file.heading(1, "検討条件");
  file.spacer();
}

// Writes FHKE.PZK when the section has one; returns whether it did.
bool corroded_section_figure(const formats::HikaeSikHeader& header, const formats::AnchorPileSection& r,
                             report::figure_setup& setup) {
  report::corroded_section section;
  section.pile_kind = r.pile_kind;
  section.corrosion_index = r.corrosion_index;
  section.user_added = r.user_added_section;
  section.section_number = r.section_number;
  section.z_before = r.z[0];
  section.z_after = r.z[1];
  section.z_design = r.figure_value[0];
  for (int k = 0; k < report::kCorrosionCoefficients; ++k) section.slopes[k] = r.corrosion_table[k];
  // In port mode the allowance is worked out from years and rate, so 50 years at 0.02 give 1.0; in
  // the other modes the header's value is taken as it stands.
  section.allowance =
      header.cal_mode == kPortMode ? r.service_years * r.corrosion_rate : header.anchor_pile_corrosion_allowance;
  return report::write_corroded_section_figure(section, report::CorrodedFigure::AnchorPile, setup);
}

// Conditions, section properties, the corroded-section figure, effective
// width and reduction rates: the common part of either RQDX3030.PDT.
void section_part(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::AnchorPileSection& r,
                  report::figure_setup& setup, PileMethod method) {
  print_anchor_conditions(file, r, header.case_count, header.towing_flag);
  print_anchor_section_properties(file, header, r, method);
  // Only a figure this run has written is named in the chapter.
  const bool figure_wanted = r.pile_kind == formats::kSteelKind && r.corrosion_index >= 0 && r.user_added_section == 0;
  // The figure is tried only for a steel pile with a corrosion index of 0 or more and no
  // user-added section. The operands must stay in this order, since the second one writes the file
  // that place_figure names.
  if (figure_wanted && corroded_section_figure(header, r, setup)) file.place_figure(Placement::Code0, "FHKE.PZK");
  // The result of the width step decides part of the reduction-rate text, so the two calls cannot
  // change places.
  const int width_result = print_anchor_effective_width(file, r);
  print_anchor_reduction_rates(file, header, r, width_result, method);
}

void write_chang_anchorage_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                                   const formats::ChangSection& r, report::figure_setup& setup) {
  ChapterFile file(formats::kAnchorageChapter, "控え工(チャンの方式)の検討", job);
  anchorage_chapter_head(file, "控え工（チャンの方式）の検討");
  section_part(file, header, r, setup, PileMethod::Chang);
  // The chart and direct methods show a single kh, the first value of the ordinary case. The
  // formula section gets the whole record instead, with the case count and towing flag.
  const double kh = r.kh[kOrdinaryCase][0];
  const double kh_used = r.kh_used[kOrdinaryCase][0];
  switch (r.kh_method) {
    case kKhFromYokoyamaChart:
      // A chart method needs both calls with the same chart kind: one prints the section in the
      // chapter, the other writes the chart itself through setup.
      print_lateral_constant_chart_section(file, header, kh, kh_used, kYokoyamaChart);
      write_kh_chart(kh, header.ground_n_value, kYokoyamaChart, setup);
      break;
    case kKhFromFukuokaUtoChart:
      print_lateral_constant_chart_section(file, header, kh, kh_used, kFukuokaUtoChart);
      write_kh_chart(kh, header.ground_n_value, kFukuokaUtoChart, setup);
      break;
    case kKhGiven:
    case kKhFromN:
      print_lateral_constant_chart_section(file, header, kh, kh_used, kNoChart);
      break;
    default: print_kh_formula_section(file, header, r, header.case_count, header.towing_flag); break;
  }
  print_chang_beta(file, r, header.case_count, header.towing_flag);
  file.close();
}

// The projection length of the case picks the formulas for the maximum moment and the head
// displacement, and both must come from the same branch. The table of moments at depths stands
// between them either way; zero point, embedment and diagram follow for both.
void write_chang_case_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                              const pile_anchorage& a, int c) {
  const formats::ChangSection& r = *a.chang;
  ChapterFile file(kCaseFiles[c], kChangCaseTitles[c], job);
  if (has_projection(r.projection_length[c])) {
    print_chang_max_moment_projected(file, r, c);
    print_anchor_moments_at_depths(file, r, *a.depth_tables[c]);
    print_chang_head_displacement_projected(file, header, r, c);
  } else {
    print_chang_max_moment(file, r, c);
    print_anchor_moments_at_depths(file, r, *a.depth_tables[c]);
    print_chang_head_displacement(file, header, r, c);
  }
  print_chang_first_zero_point(file, r, c);
  print_chang_embedment(file, header, r, c);
  // The diagram takes the rising table of this case, not the depth table printed above, and is
  // written before the chapter is closed.
  report::write_moment_diagram_chang(file, c, *a.diagram_tables[c], force_basis_of(r).moment);
  file.close();
}

void write_phri_anchorage_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                                  const formats::PhriSection& r, int ground_kind, report::figure_setup& setup) {
  ChapterFile file(formats::kAnchorageChapter, "控え工条件", job);
  // Any ground kind other than the C type is treated as the S type, here and in the choice of
  // chart below.
  anchorage_chapter_head(file, ground_kind == kCTypeGroundKind ? "控え工(港研方式 C型地盤)の検討"
                                                               : "控え工(港研方式 S型地盤)の検討");
  section_part(file, header, r, setup, PileMethod::Phri);
  // No kh chart is named for this method; its own kc or ks chart is written just after, from
  // k_value and not from k_used.
  print_lateral_constant_chart_section(file, header, r.k_value, r.k_used, kNoChart);
  if (ground_kind == kCTypeGroundKind) {
    write_kc_chart(r.k_value, header.ground_n_value, setup);
  } else {
    write_ks_chart(r.k_value, header.ground_n_value, setup);
  }
  print_phri_pile_data(file, header, r, ground_kind);
  file.close();
}

// With a projection the moment comes from the standard pile method, which needs the curve and
// scaling blocks of the case. Without one the record alone is enough, and the ground kind picks
// the text. The caller must pass only computed cases, since the blocks of others were never read.
void write_phri_case_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                             const pile_anchorage& a, int ground_kind, int c) {
  const formats::PhriSection& r = *a.phri;
  ChapterFile file(kCaseFiles[c], kPhriCaseTitles[c], job);
  if (has_projection(r.projection_length[c])) {
    print_phri_standard_pile_method(file, header, r, *a.curves[c], *a.scalings[c], ground_kind, c);
    print_phri_stresses(file, r, c);
    print_phri_displacement_check(file, header, r, c);
  } else {
    print_phri_max_moment(file, r, ground_kind, c);
    print_phri_first_zero_point(file, r, ground_kind, c);
    print_phri_head_displacement(file, header, r, ground_kind, c);
  }
  print_phri_embedment(file, r, c);
  file.close();
}

// RQDX3034.PDT from either record. The towing case is listed only when its
// required length differs from the ordinary one.
void write_embedment_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                             const formats::AnchorPileSection& r) {
  ChapterFile file(formats::kAnchorEmbedmentChapter, "控え工根入れ長の計算", job);
  bool listed[kCaseCount] = {};
  int count = 0;
  for (int c = 0; c < kCaseCount; ++c) {
    // With 12.5 required in the ordinary case, 14.0 in the seismic and 12.5 in towing, the first
    // two are listed and count is 2. The seismic case is listed even when its length equals the
    // ordinary one.
    listed[c] =
        formats::case_computed(header, c) &&
        (c != kTowingCase || formats::differs(r.required_length[kTowingCase], r.required_length[kOrdinaryCase]));
    if (listed[c]) ++count;
  }
  file.heading(1, "根入れ長の算出");
  file.spacer();
  // A single listed case needs no comparison, so its required length is not shown separately. With
  // none listed the other branch runs, but prints only the closing template.
  if (count == 1) {
    file.place(Placement::Code2, "HKETLN2.PFM");
  } else {
    for (int c = 0; c < kCaseCount; ++c) {
      if (!listed[c]) continue;
      file.place(Placement::Code2, "HKETLN1.PFM");
      file.field(99, kCaseWords[c]);
      file.number(0, "%7.3lf", r.required_length[c]);
    }
    file.place(Placement::Code2, "HKETLN3.PFM");
  }
  // Fills the template placed last, HKETLN2 or HKETLN3 depending on the branch, so both must keep
  // the decided length in field 3.
  file.number(3, "%7.3lf", r.decided_length);
  file.place(Placement::Code2, "HKKKNLN5.PFM");
  for (int k = 0; k < 4; ++k) file.number(k, "%7.3lf", r.embedment_summary[k]);
  file.place(Placement::Code2, "HKKKNLN6.PFM");
  for (int k = 0; k < 3; ++k) file.number(k, "%7.3lf", r.embedment_levels[k]);
  file.close();
}

}  // namespace

// anchorage_method doubles as the ground kind for the PHRI method; every other value means
// Chang's.
bool uses_phri_method(const formats::HikaeSikHeader& header) {
  return header.anchorage_method == kCTypeGroundKind || header.anchorage_method == kSTypeGroundKind;
}

// Just one side of the result is filled and the other stays empty. The writers rely on this to
// tell the methods apart.
pile_anchorage read_pile_anchorage(ResultFile& file, const formats::HikaeSikHeader& header) {
  pile_anchorage anchorage;
  if (uses_phri_method(header)) {
    read_phri_part(file, header, anchorage);
  } else {
    read_chang_part(file, header, anchorage);
  }
  return anchorage;
}

// Needs the same header the record was read with, as its computed cases decide which PHRI blocks
// hold data. When neither side is set no chapter is written.
void write_pile_anchorage_chapters(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                                   const pile_anchorage& anchorage, report::figure_setup& setup) {
  if (anchorage.phri) {
    const int ground_kind = ground_kind_of(header);
    write_phri_anchorage_chapter(job, header, *anchorage.phri, ground_kind, setup);
    for (int c = 0; c < kCaseCount; ++c) {
      if (formats::case_computed(header, c)) write_phri_case_chapter(job, header, anchorage, ground_kind, c);
    }
    write_embedment_chapter(job, header, *anchorage.phri);
  } else if (anchorage.chang) {
    write_chang_anchorage_chapter(job, header, *anchorage.chang, setup);
    for (int c = 0; c < kCaseCount; ++c) {
      if (formats::case_computed(header, c)) write_chang_case_chapter(job, header, anchorage, c);
    }
    write_embedment_chapter(job, header, *anchorage.chang);
  }
}

// Sets both values for every case, with 0.0 for a case not computed or a record with neither side
// set, so nothing from an earlier use of settings remains.
void take_distance_values(const formats::HikaeSikHeader& header, const pile_anchorage& anchorage,
                          distance_settings& settings) {
  // The cast gives both branches a common pointer type; the two section types are unrelated to
  // each other except through this base.
  const formats::AnchorPileSection* r =
      anchorage.phri ? static_cast<const formats::AnchorPileSection*>(anchorage.phri.get()) : anchorage.chang.get();
  for (int c = 0; c < kCaseCount; ++c) {
    const bool taken = r != nullptr && formats::case_computed(header, c);
    settings.projection_length[c] = taken ? r->projection_length[c] : 0.0;
    settings.first_zero_depth[c] = taken ? r->first_zero_depth[c] : 0.0;
  }
}

}  // namespace ancrep
