#include "reports/ancrep/pile_anchorage.h"

#include "reports/ancrep/pile_charts.h"
#include "reports/ancrep/pile_phri_sections.h"
#include "reports/ancrep/pile_sections.h"
#include "reports/common/chapter_file.h"
#include "reports/common/corroded_section_figure.h"
#include "reports/common/moment_diagram.h"
#include "reports/common/zero_fill.h"

namespace ancrep {

namespace {

using report::ChapterFile;
using report::Placement;
using report::ResultFile;
using report::ResultLine;

constexpr int kPortMode = 0;
constexpr int kSteelSheetPile = 0;

// kh methods of Chang's method read from a chart or taken without a formula.
constexpr int kKhGiven = 1;
constexpr int kKhFromYokoyamaChart = 2;
constexpr int kKhFromN = 3;
constexpr int kKhFromFukuokaUtoChart = 7;

constexpr const char* kCaseFiles[kCaseCount] = {"RQDX3031.PDT", "RQDX3032.PDT", "RQDX3033.PDT"};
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

template <std::size_t N>
void read_values(ResultLine& line, double (&values)[N]) {
  for (double& value : values) value = line.real();
}

// Line 1 of either section: the corrosion index, the catalog number, the
// pile kind and the user-added flag.
template <typename Record>
void read_identity(ResultFile& file, Record& r) {
  ResultLine line = file.line();
  r.corrosion_index = line.integer();
  r.section_number = line.integer();
  r.pile_kind = line.integer();
  r.user_added_section = line.integer();
}

// The corrosion and load line, the section name and the two lines of
// section products.
template <typename Record>
void read_section_lines(ResultFile& file, Record& r) {
  ResultLine loads = file.line();
  r.corrosion_rate = loads.real();
  r.service_years = loads.integer();
  r.corrosion_total = loads.real();
  r.anchor_spacing = loads.real();
  read_values(loads, r.tie_force);

  r.section_name.assign(file.line().text());

  ResultLine products = file.line();
  for (int s = 0; s < kCorrosionStates; ++s) {
    r.z[s] = products.real();
    r.z_width[s] = products.real();
    r.i[s] = products.real();
    r.i_width[s] = products.real();
  }
  read_values(products, r.figure_value);

  ResultLine reduced = file.line();
  for (int s = 0; s < kCorrosionStates; ++s) {
    r.z_reduced[s] = reduced.real();
    r.i_reduced_section[s] = reduced.real();
    r.i_reduced_embedment[s] = reduced.real();
  }
}

// The seven closing lines: lengths, displacements, the modulus, widths and
// the PC limits. `kept` takes the three values before the modulus.
template <typename Record>
void read_closing_lines(ResultFile& file, Record& r, double (&kept)[kCaseCount]) {
  ResultLine zero = file.line();
  read_values(zero, r.first_zero_depth);
  ResultLine embedment = file.line();
  read_values(embedment, r.embedment_length);
  ResultLine required = file.line();
  read_values(required, r.required_length);
  r.decided_length = required.real();
  ResultLine summary = file.line();
  read_values(summary, r.embedment_summary);
  ResultLine levels = file.line();
  read_values(levels, r.embedment_levels);
  read_values(levels, r.head_displacement);
  ResultLine modulus = file.line();
  read_values(modulus, kept);
  r.young_modulus = modulus.real();
  read_values(modulus, r.reserved);
  ResultLine widths = file.line();
  read_values(widths, r.ground_width);
  read_values(widths, r.anchor_width);
  r.crack_moment = widths.real();
  read_values(widths, r.design_resistance);
}

void read_chang_section(ResultFile& file, chang_record& r) {
  read_identity(file, r);
  ResultLine levels = file.line();
  r.top_level = levels.real();
  r.tie_level = levels.real();
  read_values(levels, r.projection_length);
  ResultLine kh = file.line();
  for (auto& row : r.kh) read_values(kh, row);
  ResultLine kh_used = file.line();
  for (auto& row : r.kh_used) read_values(kh_used, row);
  ResultLine method = file.line();
  r.kh_method = method.integer();
  r.kh_source = method.real();
  read_values(method, r.e0);
  read_values(method, r.pile_width);
  read_section_lines(file, r);
  ResultLine moments = file.line();
  r.reduction_ratio = moments.real();
  for (auto& row : r.beta) read_values(moments, row);
  read_values(moments, r.max_moment);
  ResultLine stresses = file.line();
  read_values(stresses, r.stress);
  read_values(stresses, r.resisting);
  r.corrosion_factor = stresses.real();
  ResultLine table = file.line();
  read_values(table, r.corrosion_table);
  read_closing_lines(file, r, r.head_rotation);
}

void read_phri_section(ResultFile& file, phri_record& r) {
  read_identity(file, r);
  ResultLine levels = file.line();
  r.top_level = levels.real();
  r.tie_level = levels.real();
  read_values(levels, r.projection_length);
  r.k_value = levels.real();
  r.k_used = levels.real();
  read_section_lines(file, r);
  ResultLine moments = file.line();
  r.reduction_ratio = moments.real();
  read_values(moments, r.bk);
  read_values(moments, r.max_moment);
  ResultLine stresses = file.line();
  read_values(stresses, r.stress);
  read_values(stresses, r.resisting);
  ResultLine table = file.line();
  r.corrosion_factor = table.real();
  read_values(table, r.corrosion_table);
  ResultLine stiffness = file.line();
  for (auto& row : r.ei) read_values(stiffness, row);
  read_closing_lines(file, r, r.kept_values);
}

// The first five lines of efficiency set e: the standard pile's load and the
// bracketing rows of the seven curve columns, both corrosion states.
void read_curve_block(ResultFile& file, phri_curve_record& a, int e) {
  ResultLine loads = file.line();
  for (int s = 0; s < kCorrosionStates; ++s) a.log_ts[s][e] = loads.real();
  constexpr int kColumnsPerLine = 2;
  for (int first = 0; first < kCurveColumns - 1; first += kColumnsPerLine) {
    ResultLine line = file.line();
    for (int k = first; k < first + kColumnsPerLine; ++k) {
      for (int s = 0; s < kCorrosionStates; ++s) {
        for (int row = 0; row < kCurveRows; ++row) a.curve_rows[k][s][e][row] = line.real();
      }
    }
  }
  ResultLine last = file.line();
  for (int s = 0; s < kCorrosionStates; ++s) {
    for (int row = 0; row < kCurveRows; ++row) a.curve_rows[kCurveColumns - 1][s][e][row] = last.real();
  }
}

// Reads `count` values of one efficiency set into v[first + 2i + e].
void read_interleaved(ResultLine& line, double* v, int first, int count, int e) {
  for (int i = 0; i < count; ++i) v[first + 2 * i + e] = line.real();
}

// The last eight lines of efficiency set e. The single values v[0], v[1]
// and v[10..13] come with both sets; the second set's stand.
void read_scaling_block(ResultFile& file, phri_scaling_record& scaling, int e) {
  double* v = scaling.v;
  ResultLine l6 = file.line();
  v[0] = l6.real();
  v[1] = l6.real();
  read_interleaved(l6, v, 2, 4, e);
  ResultLine l7 = file.line();
  for (int k = 10; k <= 13; ++k) v[k] = l7.real();
  read_interleaved(l7, v, 14, 4, e);
  ResultLine l8 = file.line();
  read_interleaved(l8, v, 22, 8, e);
  ResultLine l9 = file.line();
  read_interleaved(l9, v, 38, 8, e);
  ResultLine l10 = file.line();
  read_interleaved(l10, v, 54, 8, e);
  ResultLine l11 = file.line();
  read_interleaved(l11, v, 70, 2, e);
  ResultLine l12 = file.line();
  read_interleaved(l12, v, 74, 8, e);
  ResultLine l13 = file.line();
  read_interleaved(l13, v, 90, 2, e);
}

void read_chang_part(ResultFile& file, pile_anchorage& a) {
  a.chang = report::allocate_record<chang_record>("(ERROR)-(控え工)チャンの方式用のメモリーが確保できません.");
  for (auto& table : a.diagram_tables) table = report::allocate_record<report::moment_table>(kMomentTableFailure);
  for (auto& table : a.depth_tables) table = report::allocate_record<report::moment_table>(kMomentTableFailure);
  read_chang_section(file, *a.chang);
  // All six tables are in the file whatever the computed cases.
  for (auto& table : a.diagram_tables) report::read_moment_section(file, *table);
  for (auto& table : a.depth_tables) report::read_moment_section(file, *table);
}

void read_phri_part(ResultFile& file, const anchorage_report_header& header, pile_anchorage& a) {
  a.phri = report::allocate_record<phri_record>("(ERROR)-(控え工)港研方式用のメモリーが確保できません.");
  for (int c = 0; c < kCaseCount; ++c) {
    a.curves[c] = report::allocate_record<phri_curve_record>(kCurveFailures[c]);
    a.scalings[c] = report::allocate_record<phri_scaling_record>(kScalingFailures[c]);
  }
  read_phri_section(file, *a.phri);
  for (int c = 0; c < kCaseCount; ++c) {
    if (!case_computed(header, c)) continue;
    for (int e = 0; e < kEfficiencySets; ++e) {
      read_curve_block(file, *a.curves[c], e);
      read_scaling_block(file, *a.scalings[c], e);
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
template <typename Record>
bool corroded_section_figure(const anchorage_report_header& header, const Record& r, report::figure_setup& setup) {
  report::corroded_section section;
  section.pile_kind = r.pile_kind;
  section.corrosion_index = r.corrosion_index;
  section.user_added = r.user_added_section;
  section.section_number = r.section_number;
  section.z_before = r.z[0];
  section.z_after = r.z[1];
  section.z_design = r.figure_value[0];
  for (int k = 0; k < report::kCorrosionCoefficients; ++k) section.slopes[k] = r.corrosion_table[k];
  section.allowance =
      header.cal_mode == kPortMode ? r.service_years * r.corrosion_rate : header.anchor_pile_corrosion_allowance;
  return report::write_corroded_section_figure(section, report::CorrodedFigure::AnchorPile, setup);
}

// Conditions, section properties, the corroded-section figure, effective
// width and reduction rates: the common part of either RQDX3030.PDT.
template <typename Record, typename Sections>
void section_part(ChapterFile& file, const anchorage_report_header& header, const Record& r,
                  report::figure_setup& setup, const Sections& sections) {
  sections.conditions(file, r, header.case_count, header.towing_flag);
  sections.properties(file, header, r);
  // Only a figure this run has written is named in the chapter.
  const bool figure_wanted = r.pile_kind == kSteelSheetPile && r.corrosion_index >= 0 && r.user_added_section == 0;
  if (figure_wanted && corroded_section_figure(header, r, setup)) file.place_figure(Placement::Code0, "FHKE.PZK");
  const int width_result = sections.width(file, r);
  sections.rates(file, header, r, width_result);
}

struct chang_family {
  decltype(&print_anchor_conditions) conditions = print_anchor_conditions;
  decltype(&print_anchor_section_properties) properties = print_anchor_section_properties;
  decltype(&print_anchor_effective_width) width = print_anchor_effective_width;
  decltype(&print_anchor_reduction_rates) rates = print_anchor_reduction_rates;
};

struct phri_family {
  decltype(&print_phri_conditions) conditions = print_phri_conditions;
  decltype(&print_phri_section_properties) properties = print_phri_section_properties;
  decltype(&print_phri_effective_width) width = print_phri_effective_width;
  decltype(&print_phri_reduction_rates) rates = print_phri_reduction_rates;
};

void write_chang_anchorage_chapter(const engine::JobHeader& job, const anchorage_report_header& header,
                                   const chang_record& r, report::figure_setup& setup) {
  ChapterFile file("RQDX3030.PDT", "控え工(チャンの方式)の検討", job);
  anchorage_chapter_head(file, "控え工（チャンの方式）の検討");
  section_part(file, header, r, setup, chang_family{});
  const double kh = r.kh[kOrdinaryCase][0];
  const double kh_used = r.kh_used[kOrdinaryCase][0];
  switch (r.kh_method) {
    case kKhFromYokoyamaChart:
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

void write_chang_case_chapter(const engine::JobHeader& job, const anchorage_report_header& header,
                              const pile_anchorage& a, int c) {
  const chang_record& r = *a.chang;
  ChapterFile file(kCaseFiles[c], kChangCaseTitles[c], job);
  if (has_projection(r.projection_length[c])) {
    print_chang_max_moment_projected(file, r, c);
    print_anchor_moments_at_depths(file, *a.depth_tables[c]);
    print_chang_head_displacement_projected(file, header, r, c);
  } else {
    print_chang_max_moment(file, r, c);
    print_anchor_moments_at_depths(file, *a.depth_tables[c]);
    print_chang_head_displacement(file, header, r, c);
  }
  print_chang_embedment(file, header, r, c);
  report::write_moment_diagram_chang(file, c, *a.diagram_tables[c]);
  file.close();
}

void write_phri_anchorage_chapter(const engine::JobHeader& job, const anchorage_report_header& header,
                                  const phri_record& r, int ground_kind, report::figure_setup& setup) {
  ChapterFile file("RQDX3030.PDT", "控え工条件", job);
  anchorage_chapter_head(file, ground_kind == kCTypeGroundKind ? "控え工(港研方式 C型地盤)の検討"
                                                               : "控え工(港研方式 S型地盤)の検討");
  section_part(file, header, r, setup, phri_family{});
  print_lateral_constant_chart_section(file, header, r.k_value, r.k_used, kNoChart);
  if (ground_kind == kCTypeGroundKind) {
    write_kc_chart(r.k_value, header.ground_n_value, setup);
  } else {
    write_ks_chart(r.k_value, header.ground_n_value, setup);
  }
  print_phri_pile_data(file, header, r, ground_kind);
  file.close();
}

void write_phri_case_chapter(const engine::JobHeader& job, const anchorage_report_header& header,
                             const pile_anchorage& a, int ground_kind, int c) {
  const phri_record& r = *a.phri;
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
template <typename Record>
void write_embedment_chapter(const engine::JobHeader& job, const anchorage_report_header& header, const Record& r) {
  ChapterFile file("RQDX3034.PDT", "控え工根入れ長の計算", job);
  bool listed[kCaseCount] = {};
  int count = 0;
  for (int c = 0; c < kCaseCount; ++c) {
    listed[c] = case_computed(header, c) &&
                (c != kTowingCase || differs(r.required_length[kTowingCase], r.required_length[kOrdinaryCase]));
    if (listed[c]) ++count;
  }
  file.heading(1, "根入れ長の算出");
  file.spacer();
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
  file.number(3, "%7.3lf", r.decided_length);
  file.place(Placement::Code2, "HKKKNLN5.PFM");
  for (int k = 0; k < 4; ++k) file.number(k, "%7.3lf", r.embedment_summary[k]);
  file.place(Placement::Code2, "HKKKNLN6.PFM");
  for (int k = 0; k < 3; ++k) file.number(k, "%7.3lf", r.embedment_levels[k]);
  file.close();
}

}  // namespace

bool uses_phri_method(const anchorage_report_header& header) {
  return header.anchorage_method == kCTypeGroundKind || header.anchorage_method == kSTypeGroundKind;
}

pile_anchorage read_pile_anchorage(ResultFile& file, const anchorage_report_header& header) {
  pile_anchorage anchorage;
  if (uses_phri_method(header)) {
    read_phri_part(file, header, anchorage);
  } else {
    read_chang_part(file, anchorage);
  }
  return anchorage;
}

void write_pile_anchorage_chapters(const engine::JobHeader& job, const anchorage_report_header& header,
                                   const pile_anchorage& anchorage, report::figure_setup& setup) {
  if (anchorage.phri) {
    const int ground_kind = ground_kind_of(header);
    write_phri_anchorage_chapter(job, header, *anchorage.phri, ground_kind, setup);
    for (int c = 0; c < kCaseCount; ++c) {
      if (case_computed(header, c)) write_phri_case_chapter(job, header, anchorage, ground_kind, c);
    }
    write_embedment_chapter(job, header, *anchorage.phri);
  } else if (anchorage.chang) {
    write_chang_anchorage_chapter(job, header, *anchorage.chang, setup);
    for (int c = 0; c < kCaseCount; ++c) {
      if (case_computed(header, c)) write_chang_case_chapter(job, header, anchorage, c);
    }
    write_embedment_chapter(job, header, *anchorage.chang);
  }
}

std::array<double, kCaseCount> projection_lengths(const anchorage_report_header& header,
                                                  const pile_anchorage& anchorage) {
  std::array<double, kCaseCount> lengths{};
  for (int c = 0; c < kCaseCount; ++c) {
    if (!case_computed(header, c)) continue;
    if (anchorage.phri) lengths[c] = anchorage.phri->projection_length[c];
    if (anchorage.chang) lengths[c] = anchorage.chang->projection_length[c];
  }
  return lengths;
}

}  // namespace ancrep
