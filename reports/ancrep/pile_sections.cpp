/*
 * Prints the anchorage pile's report sections: the conditions and section properties with their
 * corrosion steps, the pages of Chang's method, and the force texts, moment check and verdicts
 * that other methods share. A section places a template and then fills its numbered fields from
 * the record, so the order of place and field calls matters. The result of
 * print_anchor_effective_width has to be handed to print_anchor_reduction_rates, which marks its
 * values per metre when no width table was printed. State index 0 is the section before corrosion
 * and 1 the one after it.
 */
#include "reports/ancrep/pile_sections.h"

#include <array>
#include <cmath>
#include <string>

#include "engines/common/corrosion.h"
#include "engines/common/rounding.h"
#include "formats/anchorage_types.h"
#include "formats/design_modes.h"

namespace ancrep {

namespace {

using report::ChapterFile;
using report::Placement;

constexpr double kWidthTolerance = 0.0001;
using formats::kPortMode;

// kh methods of Chang's method.
constexpr int kKhFromRoadBridgeRule = 4;
constexpr int kKhFromCohesion = 5;
// Methods 4 to 6 work from E0 and have a formula line and a value for each load case; other
// methods print no formula and a single beta row.
constexpr int kKhFromGivenE0 = 6;

// Lateral-constant branches by the anchorage method.
constexpr int kCTypeGround = 1;
// A method that is neither 1 nor 2 is treated as the kh case, in the texts as well as in the
// choice of the chart.
constexpr int kSTypeGround = 2;

// An N value below this counts as not given, and filler characters take its place.
constexpr double kNoNValue = 0.001;
constexpr int kChartBlockLines = 33;
constexpr int kNoChartBlockLines = 4;
constexpr int kNValueFillerCharacters = 6;
constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kMillimetresPerCentimetre = 10.0;
constexpr double kPercent = 100.0;

constexpr std::array<const char*, formats::kCorrosionStates> kStateWords{"腐食前", "腐食後"};

// kOtherKind is the H-section here, as kind_caption shows. These two kinds stand as single piles,
// so their values and forces are per pile instead of per metre.
bool pipe_or_h_steel(int pile_kind) { return pile_kind == formats::kPipeKind || pile_kind == formats::kOtherKind; }

// The sheet-pile kinds whose values are given per metre of wall.
bool per_metre_kind(int pile_kind) { return !pipe_or_h_steel(pile_kind); }

// A negative index means corrosion is not examined; 0 is a valid index.
bool corrosion_examined(int corrosion_index) { return corrosion_index >= 0; }

bool is_unit_width(double width) { return std::fabs(width - 1.0) < kWidthTolerance; }

bool width_is_per_metre(const formats::AnchorPileSection& r) {
  // One of the two states at one metre is enough, so an entry left at another value does not turn
  // a per-metre section into one with an effective width.
  return is_unit_width(r.anchor_width[0]) || is_unit_width(r.anchor_width[1]);
}

// The caption of the ordinary or seismic row of the kh and beta tables.
std::string case_caption(int case_index, int towing_flag) {
  // The towing case has no row of its own in these tables, so the caption of the ordinary row
  // names it when the run includes it.
  if (case_index == kOrdinaryCase) return towing_flag != 0 ? "(常時・けん引力作用時)" : "(常  時)";
  return "(地震時)";
}

// The rows of the kh and beta tables: the ordinary and, when computed, the
// seismic case; the towing case shares the ordinary row.
int table_rows(int case_count) { return case_count == 2 ? 2 : 1; }

// alpha of the kh formula of case c: the given factor, else the default of
// the method.
double alpha_of(const formats::HikaeSikHeader& header, int kh_method, int case_index) {
  if (header.alpha_factor[case_index] > 0) return header.alpha_factor[case_index];
  // The defaults double from the ordinary to the seismic case: 1 and 2 for the road-bridge rule, 4
  // and 8 for the other methods. The cohesion formula writes out the same 4 and 8.
  return kh_method == kKhFromRoadBridgeRule ? case_index + 1 : 4.0 * (case_index + 1);
}

void conditions(ChapterFile& file, const formats::AnchorPileSection& r, int case_count, int towing_flag) {
  file.heading(2, "条 件");
  file.place(Placement::Code0, "HKEJKN.PFM");
  file.number(0, "%7.3lf", r.top_level);
  file.number(1, "%7.3lf", r.tie_level);
  file.fieldf(2, "突出長[常  時]         h = %7.3lf m", r.projection_length[kOrdinaryCase]);
  if (case_count == 2) file.fieldf(3, "突出長[地震時]         h = %7.3lf m", r.projection_length[kSeismicCase]);
  if (towing_flag == 1) {
    // The towing line moves up to field 3 when there is no seismic line, so that no gap is left
    // between the projection lines.
    file.fieldf(case_count == 1 ? 3 : 4, "突出長[けん引力作用時] h = %7.3lf m", r.projection_length[kTowingCase]);
  }
}

// The port PC kind has no case of its own and takes the PC caption through the default.
const char* kind_caption(int pile_kind) {
  switch (pile_kind) {
    case formats::kSteelKind:
      return "鋼矢板";
    case formats::kPipeKind:
      return "鋼管杭";
    case formats::kPcKind:
      return "PC矢板";
    case formats::kOtherKind:
      return "Ｈ形鋼";
    default: return "PC矢板";
  }
}

// I' and Z' of a corroded pipe hold only with the shift of its centroid: the
// step with the values of its ring (fields 20 to 29, cm; the losses of the
// halves t1 and t2 in mm as the page's allowances), or field 30 saying
// why they are not shown when the result file does not give the pipe's
// diameter and thickness.
void corroded_pipe_step(ChapterFile& file, Placement code, const formats::AnchorPileSection& r) {
  file.place(code, "HKE_KP.PFM");
  // A diameter or thickness of zero or less means the value is not available. Returning here keeps
  // such dimensions out of the ring calculation.
  if (r.pipe_diameter <= 0 || r.pipe_thickness <= 0) {
    file.field(30, "（計算結果に鋼管の外径と板厚がないため、u、w、d、Ａ'、e、y の値は示さない）");
    return;
  }
  const double t1 = r.pipe_half_loss[0];
  const double t2 = r.pipe_half_loss[1];
  const engine::CorrodedPipeRing ring = engine::corroded_pipe_ring(r.pipe_diameter, r.pipe_thickness, t1, t2);
  // Diameter and thickness are held in millimetres and shown in centimetres, 508 as 50.800, while
  // the two losses stay in millimetres.
  file.number(20, "%7.3lf", r.pipe_diameter / kMillimetresPerCentimetre);
  file.number(21, "%6.3lf", r.pipe_thickness / kMillimetresPerCentimetre);
  file.number(22, "%5.2lf", t1);
  file.number(23, "%5.2lf", t2);
  file.number(24, "%7.3lf", ring.u);
  file.number(25, "%7.3lf", ring.w);
  file.number(26, "%7.3lf", ring.c);
  file.number(27, "%8.3lf", ring.area);
  file.number(28, "%7.4lf", ring.shift);
  file.number(29, "%7.3lf", ring.extreme_fibre);
}

// Whether and to how many significant digits a steel sheet pile's I' and
// Z' are cut (field 23), when the result file gives it.
void significant_digits_note(ChapterFile& file, const formats::AnchorPileSection& r) {
  // This guard matters for the user-added section, which calls the note directly; the two chart
  // steps have already stopped by then when the data is absent.
  if (!r.sheet_pile_step_given) return;
  if (r.significant_digits > 0) {
    file.fieldf(23, "有効桁数 %d 桁に切り捨てる", r.significant_digits);
  } else {
    file.field(23, "切り捨てない (有効桁数の指定なし)");
  }
}

// Z' = Z0 - alpha t1 as a whole number, from which the engine works I' or
// the reduction ratio.
double whole_corroded_z(const formats::HikaeSikHeader& header, const formats::AnchorPileSection& r) {
  // The printed Z', the inertia and the reduction ratio all go through this function, so they
  // agree with each other to the digit: 1523.4 is carried on as 1523.
  return rounding_of(header).round_to_decimals(r.figure_value[0], 0);
}

// Z0 - alpha t1 of a catalog steel sheet pile with its values, alpha read
// between the chart's lines of t2/t1, and its whole number (fields 12 to 17
// and 20); or field 30 saying why they are not shown when the result file
// does not give t1, t2, h and the digits. Returns whether they are shown.
bool corrosion_chart_reading(ChapterFile& file, const formats::HikaeSikHeader& header,
                             const formats::AnchorPileSection& r) {
  // The false result tells the caller to stop, since its further fields need the same values and
  // field 30 already explains the gap.
  if (!r.sheet_pile_step_given) {
    file.field(30, "（計算結果に t1、t2、h、有効桁数がないため、Ｚ'、Ｉ' の算出過程は示さない）");
    return false;
  }
  const double t1 = r.sheet_pile_t1;
  const double t2 = r.sheet_pile_t2;
  const double ratio = engine::allowance_ratio(rounding_of(header), t1, t2);
  file.number(12, "%6.0lf", r.z[0]);
  // alpha is read at the ratio rounded by the header's rule, the same number that field 17 shows,
  // so a reader can repeat the chart reading from the page.
  file.number(13, "%7.2lf", engine::corrosion_coefficient_at(r.corrosion_table, ratio));
  file.number(14, "%5.2lf", t1);
  // Field 15 below takes the stored difference Z0 - alpha t1 with one decimal; field 20 then shows
  // the same number rounded to a whole one, so both stages can be followed.
  file.number(15, "%8.1lf", r.figure_value[0]);
  file.number(16, "%5.2lf", t2);
  file.number(17, "%4.2lf", ratio);
  file.number(20, "%5.0lf", whole_corroded_z(header, r));
  return true;
}

// The chart's Z' and I' = (h - (t1 + t2)/2) Z'/10 of a catalog steel sheet
// pile with their values (fields 12 to 23, or 30).
void corroded_sheet_pile_step(ChapterFile& file, const formats::HikaeSikHeader& header,
                              const formats::AnchorPileSection& r) {
  if (!corrosion_chart_reading(file, header, r)) return;
  const double t1 = r.sheet_pile_t1;
  const double t2 = r.sheet_pile_t2;
  file.number(18, "%5.1lf", r.sheet_pile_depth);
  file.number(19, "%4.2lf", (t1 + t2) / 2);
  // The whole-number Z' goes in, not the unrounded one. By the formula above, h = 170, t1 = t2 = 1
  // and Z' = 1200 give 169 × 1200 / 10 = 20280; the 10 turns the millimetres of h into
  // centimetres.
  file.number(21, "%8.1lf",
              engine::corroded_sheet_pile_inertia(r.sheet_pile_depth, t1, t2, whole_corroded_z(header, r)));
  if (engine::sheet_pile_depth_halved(r.section_number)) {
    // The stored depth is already the half one, so it is doubled to name the depth in the table:
    // 170 is explained as half of 340.0 mm.
    file.fieldf(22, "h：断面性能表の深さ %.1lf mm の 1/2", 2 * r.sheet_pile_depth);
  } else {
    file.field(22, "h：断面性能表の深さ (mm)");
  }
  significant_digits_note(file, r);
}

// The reduction ratio Z'/Z0 the chart gives a catalog steel sheet pile
// (fields 12 to 17, 20, 21 and 23, or 30).
void chart_reduction_ratio_step(ChapterFile& file, const formats::HikaeSikHeader& header,
                                const formats::AnchorPileSection& r) {
  if (!corrosion_chart_reading(file, header, r)) return;
  // With Z' = 1200 and Z0 = 1340 this prints 0.8955. Z0 must not be zero, and the chart reading
  // above must have succeeded.
  file.number(21, "%6.4lf", whole_corroded_z(header, r) / r.z[0]);
  significant_digits_note(file, r);
}

void corrosion(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::AnchorPileSection& r,
               PileMethod method) {
  if (!corrosion_examined(r.corrosion_index)) return;
  const bool port = header.cal_mode == kPortMode;
  // The port templates of the port-research-institute method go with "$2".
  const Placement code = port && method == PileMethod::Phri ? Placement::Code2 : Placement::Code0;
  const auto ratio_and_section = [&] {
    // The ratio appears as a percentage and as a fraction: 0.85 fills field 98 with 85 and field
    // 97 with 0.85.
    file.number(98, "%3.0lf", r.reduction_ratio * kPercent);
    file.number(97, "%4.2lf", r.reduction_ratio);
    file.number(5, "%10.0lf", r.i[0]);
    file.number(6, "%10.0lf", r.z[0]);
  };
  if (r.user_added_section != 0) {
    file.place(code, port ? "HKE_FT.PFM" : "HKE_KT.PFM");
    ratio_and_section();
    if (r.pile_kind == formats::kSteelKind) significant_digits_note(file, r);
    file.number(3, "%10.0lf", r.i[1]);
    file.number(4, "%10.0lf", r.z[1]);
    // A user-added section is described by its ratio alone, so the allowance, its total and the
    // factor are not printed for it.
    return;
  }
  if (r.pile_kind == formats::kSteelKind && header.corrosion_switch == 1) {
    file.place(code, port ? "HKE_FZ.PFM" : "HKE_KZ.PFM");
    ratio_and_section();
    chart_reduction_ratio_step(file, header, r);
  } else {
    file.place(code, port ? "HKE_FS.PFM" : "HKE_KS.PFM");
    if (per_metre_kind(r.pile_kind)) file.field(99, "/m");
    // The chart step applies to steel sheet piles; a pipe gets its own step at the end, and the
    // other kinds show the result without one.
    if (r.pile_kind == formats::kSteelKind) corroded_sheet_pile_step(file, header, r);
  }
  if (port) {
    // In port mode the allowance is explained by the service years and the yearly rate; otherwise
    // the header gives it as one number. Field 1 holds the rate or the allowance accordingly.
    file.fieldf(0, "%3d", r.service_years);
    file.number(1, "%5.3lf", r.corrosion_rate);
  } else {
    file.number(1, "%5.3lf", header.anchor_pile_corrosion_allowance);
  }
  file.number(2, "%5.3lf", r.corrosion_total);
  file.number(3, "%10.0lf", r.i[1]);
  file.number(4, "%10.0lf", r.z[1]);
  file.number(7, "%4.1lf", r.corrosion_factor);
  // This places another template, so the fields of the corrosion template must be complete before
  // it. Without a loss the centroid does not shift and the step is left out.
  if (r.pile_kind == formats::kPipeKind && r.corrosion_total > 0) corroded_pipe_step(file, code, r);
}

void section_properties(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::AnchorPileSection& r,
                        PileMethod method) {
  file.heading(2, "控え工の断面性能");
  file.place(Placement::Code0, "HKEKOU.PFM");
  file.field(99, kind_caption(r.pile_kind));
  if (per_metre_kind(r.pile_kind)) file.field(3, "/m");
  file.field(0, r.section_name.view());
  file.number(1, "%10.0lf", r.i[0]);
  file.number(2, "%10.0lf", r.z[0]);
  file.number(4, "%10.1lf", r.young_modulus);
  corrosion(file, header, r, method);
}

void width_block(ChapterFile& file, const formats::AnchorPileSection& r, int s) {
  file.place(Placement::Code0, "HKE_YK.PFM");
  file.field(99, kStateWords[s]);
  file.number(98, "%5.3lf", r.anchor_width[s]);
  file.number(3, "%10.0lf", r.i[s]);
  file.number(4, "%10.0lf", r.z[s]);
  file.number(5, "%10.0lf", r.i_width[s]);
  file.number(6, "%10.0lf", r.z_width[s]);
}

int effective_width(ChapterFile& file, const formats::AnchorPileSection& r) {
  // Single piles have no effective width, and for a width of one metre the table would repeat the
  // per-metre values. The caller needs the result to know which unit the later values carry.
  if (pipe_or_h_steel(r.pile_kind) || width_is_per_metre(r)) return kWidthTableOmitted;
  const bool corroded = corrosion_examined(r.corrosion_index);
  // Each width block takes 7 and the heading part 2: 2 + 7 = 9 without corrosion and 2 + 14 = 16
  // with it.
  file.block_size(corroded ? 16 : 9);
  file.place(Placement::Code0, "HKEYKOU.PFM");
  width_block(file, r, 0);
  if (corroded) width_block(file, r, 1);
  return kWidthTablePrinted;
}

void reduction_rates(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::AnchorPileSection& r,
                     int width_result, PileMethod method) {
  const bool corroded = corrosion_examined(r.corrosion_index);
  const auto per_metre_mark = [&] {
    // Without the width table the reduced values are still the plain ones and get the mark; once
    // it is printed, they refer to the effective width and the mark would be wrong.
    if (width_result == kWidthTableOmitted) file.field(99, "/m ");
  };
  if (header.joint_efficiency_section_i < 1 || header.joint_efficiency_section_z < 1) {
    file.place(Placement::Code0, corroded ? "YAITA_KF.PFM" : "YAITA_KM.PFM");
    per_metre_mark();
    file.number(0, "%4.2lf", header.joint_efficiency_section_i);
    file.number(1, "%4.2lf", header.joint_efficiency_section_z);
    file.number(6, "%10.0lf", r.i_reduced_section[0]);
    file.number(7, "%10.0lf", r.z_reduced[0]);
    if (corroded) {
      file.number(8, "%10.0lf", r.i_reduced_section[1]);
      file.number(9, "%10.0lf", r.z_reduced[1]);
    }
  }
  // Checked apart from the section check, so either step can appear without the other. The
  // embedment uses the stiffness alone, so there is no efficiency for Z here.
  if (header.joint_efficiency_embedment_i < 1) {
    file.place(method == PileMethod::Phri ? Placement::Code2 : Placement::Code0,
               corroded ? "YAITA_KL.PFM" : "YAITA_KN.PFM");
    per_metre_mark();
    file.number(0, "%4.2lf", header.joint_efficiency_embedment_i);
    file.number(6, "%10.0lf", r.i_reduced_embedment[0]);
    if (corroded) file.number(8, "%10.0lf", r.i_reduced_embedment[1]);
  }
}

// The texts of the lateral-constant table by the constant printed.
struct constant_texts {
  const char* heading;
  const char* label_00;
  const char* label_01;
  // The N value is printed with one decimal; for S-type ground the field holds its rate of
  // increase instead, which needs two.
  const char* n_format;
  const char* label_04;
};

// Returned by value: the members point to string literals, so nothing has to outlive the call.
constant_texts constant_texts_of(int anchorage_method) {
  switch (anchorage_method) {
    case kCTypeGround:
      return {"横抵抗定数の算出(kc)", "  Ｎ    値  ", " ｋ$Sc$Z(kN/m$U2.5$Z) ", "%12.1lf", "  ｋ$Sc$Z･３／４  "};
    case kSTypeGround:
      return {"横抵抗定数の算出(ks)", "Ｎ値の増加率", " ｋ$Ss$Z(kN/m$U3.5$Z) ", "%12.2lf", "  ｋ$Ss$Z･３／４  "};
    default:
      return {"横方向地盤反力係数の算出(kh)", "  Ｎ    値  ", "  ｋ$Sh$Z(kN/m$U3$Z)  ", "%12.1lf",
              "  ｋ$Sh$Z･３／４  "};
  }
}

// The kh formula of methods 4, 5 and 6 (none for the others).
void kh_formula(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::ChangSection& r,
                int case_count) {
  switch (r.kh_method) {
    case kKhFromRoadBridgeRule:
      file.place(Placement::Code2, "CYANKH3.PFM");
      // N alone sets E0 here, so one line serves both cases: N = 10 gives 2800 × 10 = 28000.
      file.fieldf(99, "2800N = 2800･%5.1lf = %10.1lf kN/m$U2$Z", r.kh_source, r.e0[0]);
      break;
    case kKhFromCohesion:
      // This formula already contains alpha, which differs by case, so each row gets its own line:
      // c = 50 gives 210 × 50 / 4 = 2625 in the ordinary case and 1312.5 with 8 in the seismic
      // one.
      for (int c = 0; c < table_rows(case_count); ++c) {
        file.place(Placement::Code2, "CYANKH3.PFM");
        if (header.alpha_factor[c] > 0) {
          file.fieldf(99, "210･c/α = 210･%10.3lf/%1.0lf = %10.1lf kN/m$U2$Z", r.kh_source, header.alpha_factor[c],
                      r.e0[c]);
        } else if (c == kOrdinaryCase) {
          file.fieldf(99, "210･c/α = 210･%10.3lf/4 = %10.1lf kN/m$U2$Z", r.kh_source, r.e0[c]);
        } else {
          file.fieldf(99, "210･c/α = 210･%10.3lf/8 = %10.1lf kN/m$U2$Z", r.kh_source, r.e0[c]);
        }
      }
      break;
    case kKhFromGivenE0:
      file.place(Placement::Code2, "CYANKH3.PFM");
      file.fieldf(99, "%10.1lf kN/m$U2$Z", r.e0[0]);
      break;
    default: break;
  }
}

// The template of a row of the kh table.
std::string kh_row_template(const formats::HikaeSikHeader& header, const formats::ChangSection& r) {
  // With E0 given there is no N value or cohesion to show, so those templates lack the source
  // column, and kh_row leaves out fields 98 and 0 to match.
  const bool given_e0 = r.kh_method == kKhFromGivenE0;
  std::string name;
  if (pipe_or_h_steel(r.pile_kind)) {
    if (corrosion_examined(r.corrosion_index)) {
      name = given_e0 ? "CYANKH6" : "CYANKH4";
    } else {
      name = given_e0 ? "CYANKH7" : "CYANKH5";
    }
  } else {
    name = given_e0 ? "CYANKH9" : "CYANKH8";
  }
  // The suffix is added to whichever name was chosen, so each of these templates needs a
  // counterpart with the column for the reduced kh.
  if (header.k_reduction_switch != 0) name += "A";
  return name + ".PFM";
}

void kh_row(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::ChangSection& r, int c,
            int towing_flag) {
  const bool pile = pipe_or_h_steel(r.pile_kind);
  const bool reduced = header.k_reduction_switch == 1;
  file.place(Placement::Code0, kh_row_template(header, r));
  file.field(99, case_caption(c, towing_flag));
  if (r.kh_method != kKhFromGivenE0) {
    if (r.kh_method == kKhFromRoadBridgeRule) {
      file.field(98, "    N値$U $Z");
      file.number(0, "%10.1lf", r.kh_source);
    } else {
      file.field(98, "c (kN/m$U2$Z)");
      file.number(0, "%10.3lf", r.kh_source);
    }
  }
  file.number(1, "%10.1lf", r.e0[c]);
  file.number(2, "%4.0lf", alpha_of(header, r.kh_method, c));
  // The width is held in metres and printed in millimetres: 0.5 becomes 500.000. For a sheet pile
  // the equivalent load width is printed once above the table instead.
  if (pile) file.number(3, "%10.3lf", r.pile_width[0] * kMillimetresPerMetre);
  file.number(4, "%10.1lf", r.kh[c][0]);
  if (reduced) file.number(5, "%10.1lf", r.kh_used[c][0]);
  // Corrosion changes the width of a pile and with it kh, so a second line is needed. A sheet pile
  // uses the equivalent load width and stays with one line.
  if (pile && corrosion_examined(r.corrosion_index)) {
    file.number(6, "%10.3lf", r.pile_width[1] * kMillimetresPerMetre);
    file.number(7, "%10.1lf", r.kh[c][1]);
    if (reduced) file.number(8, "%10.1lf", r.kh_used[c][1]);
  }
  file.spacer();
}

// The caption of a beta block: the case, then the corrosion state.
std::string beta_caption(int c, int rows, int towing_flag, int s) {
  // With a single row the case needs no name, and the corrosion state is enough. With two rows the
  // captions combine both, as in (地震時)－腐食後.
  if (c == kOrdinaryCase && rows != 2) return kStateWords[s];
  return case_caption(c, towing_flag) + "－" + kStateWords[s];
}

void beta_block(ChapterFile& file, const formats::ChangSection& r, int c, int rows, int towing_flag, int s) {
  file.place_with_figure(Placement::Code2, "CYAN2.PFM", "CYAN2.PZK");
  file.field(99, beta_caption(c, rows, towing_flag, s));
  file.number(98, "%6.1lf", r.young_modulus);
  file.field(97, "10$U6$Z");
  file.number(96, "%5.3lf", r.ground_width[s]);
  file.field(95, "10$U-8$Z");
  // The index orders are opposite: kh_used takes the case first and the state second, while beta
  // below takes the state first.
  file.number(0, "%8.1lf", r.kh_used[c][s]);
  // The corroded section's rigidity is that of the section check.
  file.number(1, "%10.0lf", s == 0 ? r.i_reduced_embedment[0] : r.i_reduced_section[1]);
  file.number(2, "%6.3lf", r.beta[s][c]);
}

constexpr moment_check_templates kChangCheck{"CYANMO51.PFM", "CYANMO7.PFM", "CYANMO61.PFM", "CYANMO8.PFM", false};

// Works with the beta after corrosion, beta[1][c]. The two forms number their fields differently:
// field 96 is the unit of the force in the projected form and the text explaining the force in the
// other.
void chang_max_moment(ChapterFile& file, const formats::ChangSection& r, int c, bool projected) {
  print_case_heading(file, r.pile_kind, c);
  file.spacer(Placement::Code1);
  file.heading(2, "最大曲げモーメントの算出");
  const force_basis basis = force_basis_of(r);
  if (projected) {
    file.place_with_figure(Placement::Code0, "CYANMO3.PFM", "CYANMO3.PZK");
    file.place_with_figure(Placement::Code2, "CYANMO41.PFM", "CYANMO4.PZK");
    file.number(0, "%8.3lf", r.tie_force[c]);
    file.number(1, "%6.3lf", r.beta[1][c]);
    file.number(2, "%6.3lf", r.projection_length[c]);
    // The factor is worked out here so that it can be shown as a number: beta = 0.5 and h = 1.5
    // give 1 + 2 × 0.5 × 1.5 = 2.500.
    file.number(3, "%6.3lf", 1 + 2 * r.beta[1][c] * r.projection_length[c]);
    file.number(4, "%8.3lf", r.max_moment[c]);
    file.field(94, basis.force);
    file.field(96, basis.unit);
  } else {
    file.place(Placement::Code0, "CYANMO1.PFM");
    file.place(Placement::Code2, "CYANMO21.PFM");
    file.number(0, "%8.3lf", r.tie_force[c]);
    file.number(2, "%6.3lf", r.beta[1][c]);
    file.number(3, "%8.3lf", r.max_moment[c]);
    file.field(96, basis.force);
  }
  // Both forms keep this field for the moment's unit. It has to be written before the moment check
  // places its own templates.
  file.field(95, basis.moment);
  print_moment_check(file, r, c, kChangCheck);
}

void chang_head_displacement(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::ChangSection& r, int c,
                             bool projected) {
  const force_basis basis = force_basis_of(r);
  file.heading(2, "頭部変位量の算出");
  file.place(Placement::Code0, projected ? "CYANY03.PFM" : "CYANY01.PFM");
  file.field(96, basis.unit);
  file.field(94, basis.per);
  file.place(Placement::Code2, projected ? "CYANY041.PFM" : "CYANY021.PFM");
  file.number(98, "%6.1lf", r.young_modulus);
  file.field(97, "10$U2$Z");
  file.number(0, "%8.3lf", r.tie_force[c]);
  file.number(2, "%10.0lf", r.i_reduced_section[1]);
  file.number(3, "%6.3lf", r.beta[1][c]);
  file.number(4, "%8.3lf", r.head_displacement[c]);
  if (projected) {
    file.number(5, "%6.3lf", r.projection_length[c]);
    // Units written to the first template do not carry over to the second, so the projected form
    // sets them again.
    file.field(96, basis.unit);
    file.field(94, basis.per);
  }
  print_allowable_displacement(file, header, r.head_displacement[c], c);
}

}  // namespace

bool has_projection(double projection_length) {
  // A negative length, or a positive one too small for differs to tell from zero, counts as no
  // projection, so rounding residue does not switch the report to the projected form.
  return projection_length > 0 && formats::differs(projection_length, 0.0);
}

bool is_pc_sheet_pile(int pile_kind) { return pile_kind == formats::kPcKind || pile_kind == formats::kPortPcKind; }

bool per_metre(const formats::AnchorPileSection& record) { return width_is_per_metre(record); }

// T is the horizontal force the anchorage takes at the tie point from the
// reaction R (kN/m) of the front wall's tie point: R itself per metre of wall;
// over one tie's spacing L for a sheet pile, and for a pile also over the
// cosine of the tie's angle in plan.
force_basis force_basis_of(const formats::AnchorPileSection& r) {
  // The kind is tested as well as the width, so a pipe or H-section pile whose width entry happens
  // to be one metre is still given per pile.
  if (per_metre_kind(r.pile_kind) && width_is_per_metre(r))
    return {"壁体1mあたりのタイ材取付点反力 Ｒ (kN/m)", "kN/m", "kN･m/m", "/m"};
  if (pipe_or_h_steel(r.pile_kind))
    return {"控え杭1本の水平力 Ｌ･Ｒ／cosθ$Sh$Z (kN/本)  Ｌ：タイ材間隔  θ$Sh$Z：タイ材の平面角", "kN/本", "kN･m/本",
            "/本"};
  return {"タイ材1本分の水平力 Ｌ･Ｒ (kN/本)  Ｌ：タイ材間隔  Ｒ：タイ材取付点反力(kN/m)", "kN/本", "kN･m/本", "/本"};
}

void print_anchor_conditions(ChapterFile& file, const formats::AnchorPileSection& r, int case_count, int towing_flag) {
  conditions(file, r, case_count, towing_flag);
}

void print_anchor_section_properties(ChapterFile& file, const formats::HikaeSikHeader& header,
                                     const formats::AnchorPileSection& r, PileMethod method) {
  section_properties(file, header, r, method);
}

// Keep the return value: print_anchor_reduction_rates takes it as width_result to decide on the
// per-metre mark.
int print_anchor_effective_width(ChapterFile& file, const formats::AnchorPileSection& r) {
  return effective_width(file, r);
}

void print_anchor_reduction_rates(ChapterFile& file, const formats::HikaeSikHeader& header,
                                  const formats::AnchorPileSection& r, int width_result, PileMethod method) {
  reduction_rates(file, header, r, width_result, method);
}

void print_lateral_constant_chart_section(ChapterFile& file, const formats::HikaeSikHeader& header, double k,
                                          double k_used, int chart_kind) {
  const bool kh = header.anchorage_method != kCTypeGround && header.anchorage_method != kSTypeGround;
  // The kc and ks sections have their chart in every case; the kh section has it when chart_kind
  // is not negative. The block size below follows the same flag.
  const bool with_chart = !kh || chart_kind >= 0;
  const constant_texts texts = constant_texts_of(header.anchorage_method);
  file.block_size(with_chart ? kChartBlockLines : kNoChartBlockLines);
  file.heading(2, texts.heading);
  file.spacer();
  if (with_chart) file.place_figure(Placement::Code0, "KHKSKC.PZK");
  file.place(Placement::Code0, header.k_reduction_switch != 0 ? "KHKSKC2.PFM" : "KHKSKC.PFM");
  file.field(0, texts.label_00);
  file.field(1, texts.label_01);
  if (header.ground_n_value < kNoNValue) {
    // The filler keeps the N field at a fixed width in place of a misleading zero.
    file.filler_run(2, kNValueFillerCharacters);
  } else {
    file.number(2, texts.n_format, header.ground_n_value);
  }
  file.number(3, "%14.1lf", k);
  if (header.k_reduction_switch == 1) {
    file.field(4, texts.label_04);
    // The label announces three quarters of the constant, but the number is the caller's k_used
    // and is not worked out from k here.
    file.number(5, "%14.1lf", k_used);
  }
}

void print_kh_formula_section(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::ChangSection& r,
                              int case_count, int towing_flag) {
  file.heading(2, "横方向地盤反力係数の算出(kh)");
  const bool pile = pipe_or_h_steel(r.pile_kind);
  if (pile) {
    file.place_with_figure(Placement::Code0, "CYANKH1.PFM", "CYANKH1.PZK");
  } else {
    file.place_with_figure(Placement::Code0, "CYANKH2.PFM", "CYANKH2.PZK");
    file.number(97, "%4.1lf", header.equivalent_load_width);
  }
  kh_formula(file, header, r, case_count);
  const int rows = table_rows(case_count);
  // A corroded pile needs a second line in each row, hence 5 instead of 4: two cases take 10 or 8.
  // The condition must match the one for the extra line in kh_row.
  file.block_size((pile && corrosion_examined(r.corrosion_index) ? 5 : 4) * rows);
  for (int c = 0; c < rows; ++c) kh_row(file, header, r, c, towing_flag);
}

void print_chang_beta(ChapterFile& file, const formats::ChangSection& r, int case_count, int towing_flag) {
  file.heading(1, "地盤の特性値(β)の算出");
  file.place_with_figure(Placement::Code1, "CYAN1.PFM", "CYAN1.PZK");
  // These methods give kh by case, so beta has an ordinary and perhaps a seismic row. With another
  // method one kh serves the whole run, and the ordinary entry stands for it.
  const bool per_case = r.kh_method == kKhFromRoadBridgeRule || r.kh_method == kKhFromCohesion ||
                        r.kh_method == kKhFromGivenE0;
  const int rows = per_case ? table_rows(case_count) : 1;
  for (int c = 0; c < rows; ++c) {
    beta_block(file, r, c, rows, towing_flag, 0);
    if (corrosion_examined(r.corrosion_index)) beta_block(file, r, c, rows, towing_flag, 1);
  }
}

void print_case_heading(ChapterFile& file, int pile_kind, int case_index) {
  static constexpr std::array<const char*, kCaseCount> kLimitStates{
      "使用限界状態[常  時]の検討", "終局限界状態[地震時]の検討", "使用限界状態[けん引力作用時]の検討"};
  static constexpr std::array<const char*, kCaseCount> kCaseHeadings{"常  時の検討", "地震時の検討",
                                                                 "けん引力作用時の検討"};
  // A port PC sheet pile is checked by limit states, so its headings name the serviceability or
  // ultimate state. case_index is used directly as the index and must be below kCaseCount.
  file.heading(1, pile_kind == formats::kPortPcKind ? kLimitStates[case_index] : kCaseHeadings[case_index]);
}

// Writes the limit moment with its derivation to field 6 of the template already placed. The
// product is taken from the record as resisting and only the factors are shown beside it, so the
// two must come from the same calculation.
void print_pc_limit_moment(ChapterFile& file, const formats::AnchorPileSection& r, int c, int per_metre_field,
                           bool primed_towing) {
  const bool unit = width_is_per_metre(r);
  const double width = r.anchor_width[0];
  // Per metre of wall, or over the effective width one tie holds.
  file.field(per_metre_field, force_basis_of(r).per);
  if (r.pile_kind == formats::kPortPcKind) {
    if (unit) {
      file.fieldf(6, "曲げによる断面耐力 γ$Si$ZM$Su$Z ＝%8.3lf kN･m/m", r.resisting[c]);
    } else {
      // For an effective width the resistance per metre is multiplied out: 120 kN･m/m × 0.50 m =
      // 60 kN･m for one tie.
      file.fieldf(6, "曲げによる断面耐力 γ$Si$ZM$Su$Z ＝%8.3lf kN･m/m × %4.2lf m ＝%8.3lf kN･m/本",
                  r.design_resistance[c], width, r.resisting[c]);
    }
    return;
  }
  // The ordinary case is limited by the cracking moment itself; the seismic and towing cases fall
  // through to twice that moment below.
  if (c == kOrdinaryCase) {
    if (unit) {
      file.fieldf(6, "ひび割れモーメント Mγ ＝%8.3lf kN･m/m", r.resisting[c]);
    } else {
      file.fieldf(6, "ひび割れモーメント Mγ ＝%8.3lf kN･m/m × %4.2lf m ＝%8.3lf kN･m/本", r.crack_moment, width,
                  r.resisting[c]);
    }
    return;
  }
  if (unit) {
    if (primed_towing && c == kTowingCase) {
      file.fieldf(6, "破壊規定モーメント Mγ' ＝ 2･Mγ ＝%8.3lf kN･m/m", r.resisting[c]);
    } else {
      file.fieldf(6, "破壊規定モーメント Mγ ＝ 2･Mγ ＝%8.3lf kN･m/m", r.resisting[c]);
    }
  } else {
    // A cracking moment of 40 kN･m/m over 0.50 m gives 2 × 40 × 0.50 = 40 kN･m.
    file.fieldf(6, "破壊規定モーメント Mγ ＝ 2 ×%8.3lf kN･m/m × %4.2lf m ＝%8.3lf kN･m/本", r.crack_moment, width,
                r.resisting[c]);
  }
}

// Judges a steel section by its stress and a PC sheet pile by the magnitude of its moment, each
// against the same resisting entry. The templates come from the calling method, but their field
// numbers must agree, because one set of calls fills them all.
void print_moment_check(ChapterFile& file, const formats::AnchorPileSection& r, int c,
                        const moment_check_templates& templates) {
  constexpr int kPerMetreField = 99;
  const bool pc = is_pc_sheet_pile(r.pile_kind);
  double value = r.stress[c];
  if (!pc) {
    const force_basis basis = force_basis_of(r);
    file.place(Placement::Code2, templates.steel);
    file.number(4, "%10.3lf", r.max_moment[c]);
    file.field(95, basis.moment);
    // Uses the section modulus after corrosion, and limits the number to its columns so that a
    // large value does not push into the text behind it.
    file.number_within_width(6, kDesignModulusFormat, r.z_reduced[1], kDesignModulusColumns);
    file.field(3, basis.per);
    file.number_within_width(7, "%7.1lf", r.stress[c]);
  } else {
    // The width gets its own template before the check, since the limit moment is then formed over
    // that width.
    if (!width_is_per_metre(r)) {
      file.place(Placement::Code2, templates.width);
      file.number(5, "%4.2lf", r.anchor_width[0]);
    }
    file.place(Placement::Code2, r.pile_kind == formats::kPcKind ? templates.crack : templates.resistance);
    file.number(4, "%8.3lf", r.max_moment[c]);
    print_pc_limit_moment(file, r, c, kPerMetreField, templates.primed_towing);
    if (r.pile_kind == formats::kPcKind) file.field(7, "Mγ");
    // The moment may be negative, and the limit is a magnitude; comparing the signed value would
    // let a large negative moment pass.
    value = std::fabs(r.max_moment[c]);
  }
  file.number(8, pc ? "%8.3lf" : "%6.1lf", r.resisting[c]);
  print_judgement(file, 9, 10, value, r.resisting[c]);
}

void print_judgement(ChapterFile& file, int relation_field, int verdict_field, double value, double limit) {
  // Reaching the limit exactly still passes: 180.0 against 180.0 prints ≦ and OK. The unrounded
  // values are compared, so two numbers that look equal on the page can still give OUT.
  const bool over = value > limit;
  file.field(relation_field, over ? " ＞ " : " ≦ ");
  file.field(verdict_field, over ? "OUT" : "OK");
}

void print_allowable_displacement(ChapterFile& file, const formats::HikaeSikHeader& header, double displacement,
                                  int c) {
  // Field 95 belongs to the template the caller placed last, so this must be called before another
  // one is placed. Without the switch nothing is written to it.
  if (header.allowable_displacement_switch != 1) return;
  const double allowable = header.allowable_displacement[c];
  if (displacement > allowable) {
    file.fieldf(95, " ＞ %8.3lf cm ･･･ OUT", allowable);
  } else {
    file.fieldf(95, " ≦ %8.3lf cm ･･･ OK", allowable);
  }
}

void print_chang_max_moment(ChapterFile& file, const formats::ChangSection& r, int c) {
  chang_max_moment(file, r, c, false);
}
void print_chang_max_moment_projected(ChapterFile& file, const formats::ChangSection& r, int c) {
  chang_max_moment(file, r, c, true);
}

void print_anchor_moments_at_depths(ChapterFile& file, const formats::AnchorPileSection& r,
                                    const formats::MomentTable& table) {
  // An empty table leaves no trace, not even the heading.
  if (table.point_count == 0) return;
  file.heading(2, "任意位置の曲げモーメント[タイ材取付位置からの深度]");
  file.spacer();
  for (int k = 0; k < table.point_count; ++k) {
    // The template holds one point, so it is placed again for each depth.
    file.place(Placement::Code2, "HKEOPTMO.PFM");
    file.number(0, "%8.2lf", table.position[k]);
    file.number(1, "%10.3lf", table.moment[k]);
    file.field(95, force_basis_of(r).moment);
  }
}

void print_chang_first_zero_point(ChapterFile& file, const formats::ChangSection& r, int c) {
  const bool projected = has_projection(r.projection_length[c]);
  file.heading(2, "曲げモーメント第一零点の算出");
  file.place(Placement::Code0, projected ? "CYANLM2.PFM" : "CYANLM1.PFM");
  // The zero point uses beta before corrosion, beta[0][c], as the embedment does, whereas the
  // moment and the head displacement use beta[1][c].
  file.number(0, "%6.3lf", r.beta[0][c]);
  if (projected) file.number(1, "%7.3lf", r.projection_length[c]);
  file.number(2, "%7.3lf", r.first_zero_depth[c]);
}

void print_chang_embedment(ChapterFile& file, const formats::HikaeSikHeader& header, const formats::ChangSection& r,
                           int c) {
  const bool projected = has_projection(r.projection_length[c]);
  // The further template for a projecting pile accounts for the 4 between 14 and 18, so this
  // condition must stay the same as the one for the early return below.
  file.block_size(projected ? 18 : 14);
  file.heading(2, "根入れ長の算出");
  file.place(Placement::Code0, "CYANLEN.PFM");
  file.number(99, "%4.2lf", header.embedment_coefficient);
  file.number(0, "%6.3lf", r.beta[0][c]);
  file.number(2, "%7.3lf", r.embedment_length[c]);
  if (!projected) return;
  file.place(Placement::Code0, "YTHLEN.PFM");
  file.number(0, "%7.3lf", r.projection_length[c]);
  file.number(1, "%7.3lf", r.embedment_length[c]);
  // The required length is taken from the record, with its two parts, projection and embedment,
  // printed above it.
  file.number(2, "%7.3lf", r.required_length[c]);
}

void print_chang_head_displacement(ChapterFile& file, const formats::HikaeSikHeader& header,
                                   const formats::ChangSection& r, int c) {
  chang_head_displacement(file, header, r, c, false);
}
void print_chang_head_displacement_projected(ChapterFile& file, const formats::HikaeSikHeader& header,
                                             const formats::ChangSection& r, int c) {
  // The flag selects templates and fields together and is not checked against the projection
  // length, so the caller has to choose the form that fits the case.
  chang_head_displacement(file, header, r, c, true);
}

}  // namespace ancrep
