/*
 * Reads the results of a coupled pair of anchor piles, one pushed in and one pulled out, and lays
 * them out as a report chapter. read_pile_group_anchorage takes the group record, the bearing
 * records and the negative friction record from the result file in that order, because the counts
 * in the first decide how many follow. write_pile_group_chapters then prints the main chapter and
 * hands the other records to the bearing and friction chapter writers, passing the item counter
 * along. The printing functions share one ChapterFile and one record: each places a template and
 * then fills its numbered slots. Forces, springs and stresses are printed as the record holds
 * them; what is worked out here is small, such as weight sums, default α values, the batter factor
 * and the stress verdict.
 */
#include "reports/ancrep/pile_group_anchorage.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>

#include "engines/hikae/batter_band.h"
#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
#include "formats/report_chapters.h"
#include "reports/ancrep/pile_bearing_chapters.h"
#include "reports/common/chapter_file.h"
#include "reports/common/zero_fill.h"

namespace ancrep {

namespace {

using formats::ResultLine;
using hikae::batter_band;
using hikae::batter_band_of;
using report::ChapterFile;
using report::Limit;
using report::Placement;

constexpr int kDrivenPiles = 1;
constexpr int kGrade400 = 1;
using formats::kPortMode;
constexpr int kSeismicCases = 2;  // a case count with the seismic case
// Index into the super_* arrays. Entries 0 and 1 are the two parts listed under the vertical
// force; entry 2 is the single superstructure row listed under the seismic inertia.
constexpr int kSeismicSuper = 2;
// Areas are held in square metres and printed in square centimetres: 0.0152 becomes 152.0.
constexpr double kSquareMetresToCm2 = 10000.0;
constexpr double kMetresToCm = 100.0;
constexpr double kMetresToMm = 1000.0;

// The kh methods (the codes of the anchorage engine).
constexpr int kKhGiven = 1;
constexpr int kKhYokoyamaChart = 2;
constexpr int kKhFromN = 3;
constexpr int kKhRoadBridge = 4;
constexpr int kKhFromCohesion = 5;
constexpr int kKhFromE0 = 6;
constexpr int kKhFukuokaChart = 7;
// The real chart kinds are 0 and 1, so a negative kind can stand for a kh section that has no
// chart.
constexpr int kWithoutChart = -1;

// Indexed by the load case, so the order of the captions has to follow the case constants.
constexpr std::array<std::string_view, kCaseCount> kCaseCaptions{"(常  時)", "(地震時)", "(けん引力作用時)"};
constexpr std::array<std::string_view, formats::kGroupPiles> kPileNames{"押込み杭", "引抜き杭"};
constexpr std::array<std::string_view, formats::kGroupPiles> kHPileNames{"押込", "引抜"};

// --- sections of RQDX3030.PDT -----------------------------------------------

bool corroded(const formats::PileGroupSection& r) { return r.corrosion_index >= 0; }

// The installation method as the bearing chapters and the check list name it.
std::string_view installation_name(int method) {
  // A code other than the three named ones is printed as cast-in-place, so a new method needs its
  // own case here or it will be reported under that name.
  switch (method) {
    case formats::kDrivenPiles:
      return "打込";
    case formats::kInnerExcavatedPiles:
      return "中堀";
    case formats::kEmbeddedPiles:
      return "埋込み";
    default:
      return "場所打ち";
  }
}

void print_pile_group_conditions(ChapterFile& file, const formats::HikaeSikHeader& header,
                                 const formats::PileGroupSection& r) {
  file.heading(2, "条 件");
  // The template goes with the case count: slot 9, the seismic value of vertical_extra, is filled
  // further down under the same condition. Both tests have to change together.
  file.place(Placement::Code0, r.case_count == kSeismicCases ? "HKMJKN1.PFM" : "HKMJKN2.PFM");
  file.field(0, installation_name(r.installation_method));
  for (int k = 0; k < 4; ++k) file.number(1 + k, "%7.2lf", r.group_conditions[k]);
  file.number(5, "%7.3lf", r.tie_spacing);
  file.number(6, "%7.1lf", r.young_modulus);
  file.number(7, "%7.3lf", r.concrete_unit_weight);
  file.number(8, "%7.2lf", r.vertical_extra[0]);
  if (r.case_count == kSeismicCases) file.number(9, "%7.2lf", r.vertical_extra[1]);
  // A negative corrosion index means no corrosion is considered. The conditions then end here,
  // since the rest fills the corrosion template.
  if (!corroded(r)) return;
  // Port mode prints the service years and the yearly rate from the group record. Other modes
  // print the allowance from the header in slot 1 and have no slot 0 to fill. Slots 98 and 2, the
  // caption and the total, are common to both templates.
  if (header.cal_mode == kPortMode) {
    file.place(Placement::Code2, "KU_FSK.PFM");
    file.fieldf(0, "%3d", r.service_years);
    file.number(1, "%5.3lf", r.corrosion_rate);
  } else {
    file.place(Placement::Code2, "KU_FSK1.PFM");
    file.number(1, "%5.2lf", header.anchor_pile_corrosion_allowance);
  }
  // A pipe corrodes on its outer face only, which its diameter loses on both
  // sides; the plates of an H pile lose it on both faces.
  file.field(98, r.pile_kind == formats::kGroupPipePiles ? "腐食しろ(外面、外径の両側の計)" : "腐食しろ(両面の計)");
  file.number(2, "%5.2lf", r.corrosion_total);
}

// Prints one table for both piles. The index s selects the section values: 0 before corrosion, 1
// after it.
void print_pile_section_table(ChapterFile& file, const formats::PileGroupSection& r, int s) {
  const bool pipes = r.pile_kind == formats::kGroupPipePiles;
  file.place(Placement::Code0, pipes ? "KU_DMN1.PFM" : "KU_DMN4.PFM");
  file.field(0, s == 0 ? "(腐食前)" : "(腐食後)");
  for (int p = 0; p < formats::kGroupPiles; ++p) {
    const formats::GroupPileValues& g = r.piles[p];
    if (pipes) {
      file.place(Placement::Code0, "KU_DMN2.PFM");
      file.field(0, kPileNames[p]);
      file.number(1, "%8.1lf", g.pipe_diameter[s]);
      file.number(2, "%6.1lf", g.pipe_thickness[s]);
    } else {
      file.place(Placement::Code0, "KU_DMN5.PFM");
      file.field(0, kHPileNames[p]);
      // An H section puts its four dimensions into slot 1 as one text, where a pipe uses slots 1
      // and 2. Slots 3 to 7 then mean the same for both kinds, which is why they are filled after
      // the branch.
      file.fieldf(1, "%6.1lf×%6.1lf×%4.1lf×%4.1lf", g.h_height[s], g.h_width[s], g.h_web[s], g.h_flange[s]);
    }
    file.number(3, "%8.1lf", g.pile_area[s] * kSquareMetresToCm2);
    file.number(4, "%10.0lf", g.pile_i[s]);
    file.number(5, "%8.0lf", g.pile_z[s]);
    // Any steel grade code other than 1 is printed as the 490 grade.
    const bool grade400 = g.steel_grade == kGrade400;
    file.field(6, pipes ? (grade400 ? "SKK400" : "SKK490") : (grade400 ? "SHK400" : "SHK490"));
    file.number(7, "%6.1lf", g.inclination);
  }
  file.spacer();
}

void print_pile_sections(ChapterFile& file, const formats::PileGroupSection& r) {
  // The second table adds 6 to the size, from 8 to 14, so the figure has to change with the number
  // of tables printed below.
  file.block_size(corroded(r) ? 14 : 8);
  file.heading(2, "杭の断面性能");
  file.spacer();
  print_pile_section_table(file, r, 0);
  if (corroded(r)) print_pile_section_table(file, r, 1);
}

// The case caption of the kh and beta tables: the towing case shares the
// ordinary row.
std::string_view kh_case_caption(const formats::PileGroupSection& r, int c) {
  // The towing case has no kh of its own in these tables. Its name is joined to the ordinary
  // caption when the towing flag is set.
  if (c == kSeismicCase) return "(地震時)";
  return r.towing_flag != 0 ? "(常時・けん引力作用時)" : "(常  時)";
}

// A positive factor in the header wins. Otherwise the default depends on method and case: 1
// ordinary and 2 seismic for the road bridge method, 4 and 8 for the other formula methods.
// print_kh_formula_lines repeats the 4 and 8 rule for cohesion, so a change here has to be made
// there too.
double alpha_of(const formats::HikaeSikHeader& header, const formats::PileGroupSection& r, int c) {
  if (header.alpha_factor[c] > 0) return header.alpha_factor[c];
  return r.kh_method == kKhRoadBridge ? c + 1 : 4 * (c + 1);
}

void print_group_kh_chart_section(ChapterFile& file, const formats::PileGroupSection& r, int chart_kind) {
  const bool chart = chart_kind >= 0;
  // The larger size leaves room for the figure. The figure is placed only under the same
  // condition, so the size and the drawing stay in step.
  file.block_size(chart ? 34 : 5);
  file.heading(2, "横方向地盤反力係数の算出(kh)");
  file.spacer();
  if (chart) file.place_figure(Placement::Code0, "KHKSKC.PZK");
  file.place(Placement::Code0, "KHKSKC3.PFM");
  for (int p = 0; p < formats::kGroupPiles; ++p) {
    // Each pile takes three slots: 0 to 2 for the pushed pile, 3 to 5 for the pulled one. They
    // hold the source value, kh, and kh after the batter correction.
    const int n = 3 * p;
    // A kh that was given directly was not derived from a source value, so a filler stands in the
    // first slot.
    if (r.kh_method == kKhGiven) {
      file.filler_run(n, 4);
    } else {
      file.number(n, "%8.1lf", r.kh_source);
    }
    file.number(n + 1, "%12.1lf", r.piles[p].kh[kOrdinaryCase][0]);
    file.number(n + 2, "%12.1lf", r.piles[p].kh_used[kOrdinaryCase][0]);
  }
}

// The E0 formula of the kh methods that compute E0.
void print_kh_formula_lines(ChapterFile& file, const formats::HikaeSikHeader& header,
                            const formats::PileGroupSection& r) {
  // E0 is taken from the pushed pile's record for the whole group; the table that follows these
  // lines does the same.
  const double* e0 = r.piles[kPushInPile].e0;
  switch (r.kh_method) {
    case kKhRoadBridge:
      file.place(Placement::Code2, "CYANKH3.PFM");
      // With N = 10 the line shows 2800 × 10 = 28000. The formula does not contain α, so one line
      // serves both cases.
      file.fieldf(99, "2800N = 2800･%5.1lf = %10.1lf kN/m$U2$Z", r.kh_source, e0[0]);
      break;
    case kKhFromCohesion:
      // Here α is part of the E0 formula, so each case gets its own line. With c = 50 and the
      // default factors, E0 is 210 × 50 / 4 = 2625 in the ordinary case and 210 × 50 / 8 = 1312.5
      // in the seismic one.
      for (int c = 0; c < (r.case_count != 1 ? 2 : 1); ++c) {
        file.place(Placement::Code2, "CYANKH3.PFM");
        // The two branches differ in the argument type as well as the source: the header's factor
        // is a double and needs %1.0lf, while the default is an int and needs %d.
        if (header.alpha_factor[c] > 0) {
          file.fieldf(99, "210･c/α = 210･%10.3lf/%1.0lf = %10.1lf kN/m$U2$Z", r.kh_source, header.alpha_factor[c],
                      e0[c]);
        } else {
          file.fieldf(99, "210･c/α = 210･%10.3lf/%d = %10.1lf kN/m$U2$Z", r.kh_source, 4 * (c + 1), e0[c]);
        }
      }
      break;
    case kKhFromE0:
      file.place(Placement::Code2, "CYANKH3.PFM");
      file.fieldf(99, "%10.1lf kN/m$U2$Z", e0[0]);
      break;
    default: break;
  }
}

void print_group_kh_formula_section(ChapterFile& file, const formats::HikaeSikHeader& header,
                                    const formats::PileGroupSection& r) {
  file.heading(2, "横方向地盤反力係数の算出(kh)");
  file.place_with_figure(Placement::Code0, "CYANKH1.PFM", "CYANKH1.PZK");
  print_kh_formula_lines(file, header, r);
  const int cases = r.case_count;
  // The table takes 5 for each load case. The size is set only after the formula lines, so it
  // covers the rows below and not those lines.
  file.block_size(5 * cases);
  for (int c = 0; c < cases; ++c) {
    file.place(Placement::Code0, r.kh_method == kKhFromE0 ? "CYANKH6B.PFM" : "CYANKH4B.PFM");
    file.field(99, kh_case_caption(r, c));
    // Slots 98 and 0 name and give the value E0 came from, either N or the cohesion. When E0
    // itself was the input there is no such value, and the other template is used without filling
    // them.
    if (r.kh_method == kKhRoadBridge) {
      file.field(98, "   Ｎ値$U $Z");
      file.number(0, "%10.1lf", r.kh_source);
    } else if (r.kh_method != kKhFromE0) {
      file.field(98, "c (kN/m$U2$Z)");
      file.number(0, "%10.3lf", r.kh_source);
    }
    file.number(1, "%10.1lf", r.piles[kPushInPile].e0[c]);
    file.number(2, "%4.0lf", alpha_of(header, r, c));
    for (int p = 0; p < formats::kGroupPiles; ++p) {
      const formats::GroupPileValues& g = r.piles[p];
      // The first three slots belong to the case, so the piles start at slot 3: 3 to 5 for the
      // pushed pile, 6 to 8 for the pulled one. The width is held in metres and printed in
      // millimetres, 0.8 as 800.000.
      file.number(3 + 3 * p, "%10.3lf", g.pile_width[0] * kMetresToMm);
      file.number(4 + 3 * p, "%10.1lf", g.kh[c][0]);
      file.number(5 + 3 * p, "%10.1lf", g.kh_used[c][0]);
    }
    file.spacer();
  }
}

void print_group_beta(ChapterFile& file, const formats::PileGroupSection& r) {
  file.heading(1, "地盤の特性値(β)の算出");
  file.place_with_figure(Placement::Code1, "CYAN1.PFM", "CYAN1.PZK");
  // These three methods print a kh for each load case, so β gets a row for each case too. The
  // other methods have one kh, held under the ordinary case. print_perpendicular_springs uses the
  // same rule and has to agree with this one.
  const bool per_case = r.kh_method == kKhRoadBridge || r.kh_method == kKhFromCohesion || r.kh_method == kKhFromE0;
  const int rows = per_case ? r.case_count : 1;
  for (int c = 0; c < rows; ++c) {
    for (int p = 0; p < formats::kGroupPiles; ++p) {
      const formats::GroupPileValues& g = r.piles[p];
      file.place_with_figure(Placement::Code2, "CYAN2.PFM", "CYAN2.PZK");
      const std::string pile(kPileNames[p]);
      // With a single row per pile the pile's name is enough. With two, both rows carry the case
      // caption in front of the name, so that the ordinary row can be told from the seismic one.
      if (c == kOrdinaryCase && rows != 2) {
        file.field(99, pile);
      } else {
        file.field(99, std::string(kh_case_caption(r, c)) + "－" + pile);
      }
      file.number(98, "%6.1lf", r.young_modulus);
      file.field(97, "10$U6$Z");
      file.number(96, "%5.3lf", g.effective_width[0]);
      file.field(95, "10$U-8$Z");
      // This is kh after the batter correction, the value shown in the last kh column of the
      // preceding section.
      file.number(0, "%8.1lf", g.kh_used[c][0]);
      file.number(1, "%10.0lf", g.pile_i[0]);
      file.number(2, "%6.3lf", g.beta[c][0]);
    }
  }
}

// kh used = kh times the factor of the pile's batter angle, which falls for
// the pushed pile and rises for the pulled pile.
void print_group_batter_correction(ChapterFile& file, const formats::PileGroupSection& r) {
  file.block_size(4);
  file.place(Placement::Code0, "KHKSKC4.PFM");
  for (int p = 0; p < formats::kGroupPiles; ++p) {
    const double angle = r.piles[p].inclination;
    // The band is looked up with a signed angle, positive for the pushed pile and negative for the
    // pulled one. The factor and the printed line use the angle as it stands in the record, so
    // only the lookup sees the changed sign.
    const batter_band band = batter_band_of(p == kPushInPile ? angle : -angle);
    // The sign of the slope is printed as a separate character, so the slope itself goes in
    // without its sign; otherwise a falling band would show two minus signs. The pushed pile fills
    // slot 99 and the pulled pile slot 98.
    file.fieldf(99 - p, "θ ＝%5.1lf°   補正係数 ＝ %4.2lf %s %5.3lf × %4.1lf ＝ %6.4lf", angle, band.intercept,
                band.slope < 0 ? "－" : "＋", std::fabs(band.slope), angle, band.factor(angle));
  }
}

// The lateral constant of the piles and, with a chart, KHKSKC.PZK.
void print_group_lateral_constant(ChapterFile& file, const formats::HikaeSikHeader& header,
                                  const formats::PileGroupSection& r, const kh_chart_writer& kh_chart) {
  switch (r.kh_method) {
    case kKhYokoyamaChart:
    case kKhFukuokaChart: {
      // These numbers are the chart kinds that write_kh_chart uses: 0 for Yokoyama's chart, 1 for
      // the Fukuoka-Uto chart.
      const int chart_kind = r.kh_method == kKhYokoyamaChart ? 0 : 1;
      print_group_kh_chart_section(file, r, chart_kind);
      // The chart is marked with kh before the batter correction, because that is the value read
      // from it. The section above refers to the figure by name, and this call supplies its
      // content.
      kh_chart(r.piles[kPushInPile].kh[kOrdinaryCase][0], chart_kind);
      break;
    }
    case kKhGiven:
    case kKhFromN: print_group_kh_chart_section(file, r, kWithoutChart); break;
    default: print_group_kh_formula_section(file, header, r); break;
  }
  print_group_batter_correction(file, r);
  print_group_beta(file, r);
}

// The weight is printed as given and not multiplied out here, so it may differ in the last digit
// from the product of the printed unit weight and height.
void print_weight_row(ChapterFile& file, std::string_view name, double unit_weight, double height, double weight) {
  file.place(Placement::Code0, "HKMV3.PFM");
  file.field(0, name);
  file.number(1, "%13.3lf", unit_weight);
  file.field(2, "× " + report::format_number("%10.2lf", height));
  file.number(3, "%9.3lf", weight);
}

// The cover rows with the weights of the vertical force or of the seismic
// inertia; returns the sum of the printed weights.
double print_cover_rows(ChapterFile& file, const formats::PileGroupSection& r, bool seismic) {
  double sum = 0;
  for (int i = 0; i < r.cover_count; ++i) {
    const double unit_weight = seismic ? r.cover_unit_weight_seismic[i] : r.cover_unit_weight[i];
    const double weight = seismic ? r.cover_weight_seismic[i] : r.cover_weight[i];
    char name[32];
    std::snprintf(name, sizeof name, "土被り%2d", i + 1);
    // The layer's thickness is the difference of its two levels: 2.50 and 1.00 print as 1.50.
    print_weight_row(file, name, unit_weight, r.cover_levels[i][0] - r.cover_levels[i][1], weight);
    sum += weight;
  }
  return sum;
}

void print_weight_sum(ChapterFile& file, double sum) {
  file.place(Placement::Code0, "HKMV4.PFM");
  file.number(0, "%9.3lf", sum);
}

// The weight is the sum the caller has just printed and is the same for both cases; only the extra
// load and the resulting force change with c. The force comes from the record and is not added up
// here.
void print_vertical_case(ChapterFile& file, const formats::PileGroupSection& r, std::string_view caption, double weight,
                         int c) {
  file.place(Placement::Code0, "HKMV5.PFM");
  file.field(99, caption);
  file.number(0, "%7.2lf", r.group_conditions[2]);
  file.number(1, "%7.3lf", r.tie_spacing);
  file.number(2, "%8.3lf", weight);
  file.number(3, "%8.3lf", r.vertical_extra[c]);
  file.number(4, "%8.3lf", r.vertical_force[c]);
}

void print_pile_group_vertical_forces(ChapterFile& file, const formats::PileGroupSection& r) {
  file.heading(1, "作用外力の計算");
  file.spacer(Placement::Code1);
  const bool second_part = r.second_super_flag != 0;
  // The size follows the rows: 11 fixed, one for each cover layer, one or two for the
  // superstructure, and 3 for each load case. Two layers, two parts and a seismic case give 11 + 2
  // + 2 + 6 = 21.
  file.block_size(11 + r.cover_count + (second_part ? 2 : 1) + (r.case_count == 1 ? 3 : 6));
  file.heading(2, "鉛直力");
  file.place(Placement::Code0, "HKMV1.PFM");
  file.place(Placement::Code0, "HKMV2.PFM");
  double weight = print_cover_rows(file, r, false);
  print_weight_row(file, "上部工 1", r.super_unit_weight[0], r.super_height[0], r.super_weight[0]);
  weight += r.super_weight[0];
  if (r.second_super_flag == 1) {
    print_weight_row(file, "上部工 2", r.super_unit_weight[1], r.super_height[1], r.super_weight[1]);
    weight += r.super_weight[1];
  }
  print_weight_sum(file, weight);
  file.spacer();
  print_vertical_case(file, r, r.towing_flag != 0 ? "(常時・けん引力作用時)" : "(常  時)", weight, kOrdinaryCase);
  if (r.case_count == kSeismicCases) print_vertical_case(file, r, "(地震時)", weight, kSeismicCase);
}

// Fills the slots that the three horizontal force templates have in common, 99, 0 and 1. Callers
// go on from slot 2, whose meaning differs between the templates.
void print_horizontal_head(ChapterFile& file, const formats::PileGroupSection& r, const char* template_name,
                           std::string_view caption, int c) {
  file.place(Placement::Code0, template_name);
  file.field(99, caption);
  file.number(0, "%8.3lf", r.horizontal_component[c]);
  file.number(1, "%7.3lf", r.tie_spacing);
}

void print_pile_group_horizontal_forces(ChapterFile& file, const formats::HikaeSikHeader& header,
                                        const formats::PileGroupSection& r) {
  const bool towing = r.towing_flag == 1;
  const bool seismic = r.case_count == kSeismicCases;
  // Towing adds 3, and the seismic case adds its weight table with one row for each cover layer.
  // Two layers with both cases give 7 + 3 + 2 + 9 = 21.
  file.block_size(7 + (towing ? 3 : 0) + (seismic ? r.cover_count + 9 : 0));
  file.heading(2, "水平力");
  file.place(Placement::Code0, "HKMH1.PFM");
  print_horizontal_head(file, r, "HKMH2.PFM", "(常  時)", kOrdinaryCase);
  file.number(2, "%8.3lf", r.horizontal_force[kOrdinaryCase]);
  file.number(3, "%7.2lf", r.tie_plan_angle);
  if (towing) {
    print_horizontal_head(file, r, "HKMH4.PFM", "(けん引力作用時)", kTowingCase);
    file.number(2, "%8.3lf", r.horizontal_force[kTowingCase]);
    file.number(3, "%7.2lf", r.tie_plan_angle);
    file.number(4, "%8.3lf", r.towing_force);
    file.fieldf(5, "%3d", r.sharing_count);
  }
  if (!seismic) return;
  file.place(Placement::Code0, "HKMV2.PFM");
  // The seismic case has its own weights, so they are summed afresh and the sum of the vertical
  // force section is not reused. The table has to come before the force line, which needs the
  // total.
  double weight = print_cover_rows(file, r, true);
  print_weight_row(file, "上部工  ", r.super_unit_weight[kSeismicSuper], r.super_height[kSeismicSuper],
                   r.super_weight[kSeismicSuper]);
  weight += r.super_weight[kSeismicSuper];
  print_weight_sum(file, weight);
  file.spacer();
  print_horizontal_head(file, r, "HKMH3.PFM", "(地震時)", kSeismicCase);
  file.number(2, "%7.2lf", r.group_conditions[2]);
  file.number(3, "%8.3lf", weight);
  file.number(4, "%8.3lf", r.vertical_extra[kSeismicCase]);
  // The number of decimals comes from the header and is passed as the precision argument: a
  // coefficient of 0.15 prints as 0.15 with 2 digits and as 0.150 with 3.
  file.fieldf(5, "%5.*lf", header.seismic_digits, r.seismic_coefficient);
  file.number(6, "%8.3lf", r.horizontal_force[kSeismicCase]);
  file.number(7, "%7.2lf", r.tie_plan_angle);
}

void print_pile_axial_forces(ChapterFile& file, const formats::PileGroupSection& r) {
  file.heading(1, "各杭の軸方向力の計算");
  file.place(Placement::Code0, "HKMVC1.PFM");
  for (int c = 0; c < kCaseCount; ++c) {
    // Towing is switched by its own flag and not by case_count, so it can be present without the
    // seismic case. The loop therefore visits every case index and skips the ones that were not
    // computed.
    if (!formats::group_case_computed(r, c)) continue;
    file.place(Placement::Code2, "HKMVC2.PFM");
    file.field(97, kCaseCaptions[c]);
    file.number(0, "%8.3lf", r.vertical_force[c]);
    file.number(1, "%8.3lf", r.horizontal_force[c]);
    file.number(2, "%6.1lf", r.piles[kPushInPile].inclination);
    file.number(3, "%6.1lf", r.piles[kPullOutPile].inclination);
    file.number(4, "%10.3lf", r.piles[kPushInPile].axial_force[c]);
    file.number(5, "%10.3lf", r.piles[kPullOutPile].axial_force[c]);
  }
}

const char* by_spring_method(const formats::PileGroupSection& r, const char* method0, const char* method1,
                             const char* other) {
  if (r.spring_method == 0) return method0;
  return r.spring_method == 1 ? method1 : other;
}

void print_perpendicular_springs(ChapterFile& file, const formats::PileGroupSection& r) {
  file.heading(2, "軸直角方向ばね係数");
  file.spacer();
  const bool per_case = r.kh_method == kKhRoadBridge || r.kh_method == kKhFromCohesion || r.kh_method == kKhFromE0;
  const int rows = per_case ? r.case_count : 1;
  for (int c = 0; c < rows; ++c) {
    file.place(Placement::Code2, "HKMHVC9.PFM");
    // With one row there is nothing to tell apart, and the caption slot is left unfilled.
    if (c > 0) {
      file.field(97, "(地震時)");
    } else if (rows == 2) {
      file.field(97, kh_case_caption(r, c));
    }
    for (int p = 0; p < formats::kGroupPiles; ++p) {
      const formats::GroupPileValues& g = r.piles[p];
      file.number(p == 0 ? 99 : 98, "%8.1lf", g.kh_used[c][0]);
      file.number(3 * p, "%8.3lf", g.pile_width[0]);
      file.number(3 * p + 1, "%8.3lf", g.beta[c][0]);
      file.number(3 * p + 2, "%12.3lf", g.lateral_spring[c]);
    }
  }
}

void print_pile_axial_and_lateral_forces(ChapterFile& file, const formats::PileGroupSection& r) {
  file.heading(1, "各杭の軸方向力と軸直角方向力の計算");
  file.place(Placement::Code0, "HKMHVC1.PFM");
  file.place(Placement::Code2, by_spring_method(r, "HKMHVC2.PFM", "HKMHVC3.PFM", "HKMHVC4.PFM"));
  file.place(Placement::Code0, "HKMHVC5.PFM");

  file.heading(2, "軸方向ばね係数");
  file.place(Placement::Code0, by_spring_method(r, "HKMHVC6.PFM", "HKMHVC7.PFM", "HKMHVC8.PFM"));
  file.number(99, "%6.1lf", r.young_modulus);
  for (int p = 0; p < formats::kGroupPiles; ++p) {
    const formats::GroupPileValues& g = r.piles[p];
    // The spring is shown with the area before corrosion, index 0, whereas the stress table shows
    // the area at index 1.
    file.number(3 * p, "%8.1lf", g.pile_area[0] * kSquareMetresToCm2);
    file.number(3 * p + 1, "%8.3lf", g.spring_length);
    file.number(3 * p + 2, "%12.3lf", g.axial_spring);
  }

  print_perpendicular_springs(file, r);

  // The engine gives each pile's force along its axis and across it.
  file.heading(2, "各杭に作用する軸方向力と軸直角方向力");
  file.spacer();
  for (int c = 0; c < kCaseCount; ++c) {
    if (!formats::group_case_computed(r, c)) continue;
    file.place(Placement::Code2, "HKMHVC10.PFM");
    file.field(97, kCaseCaptions[c]);
    file.number_within_width(0, "%16.3lf", r.group_axial_value[c]);
    file.number(1, "%16.3lf", r.piles[kPushInPile].axial_force[c]);
    // The slots are grouped by pile, axial force then transverse force: 1 and 2 for the pushed
    // pile, 3 and 4 for the pulled one. The calls are grouped by kind of force, hence the order 1,
    // 3, 2, 4.
    file.number(3, "%16.3lf", r.piles[kPullOutPile].axial_force[c]);
    file.number(2, "%16.3lf", r.piles[kPushInPile].transverse_force[c]);
    file.number(4, "%16.3lf", r.piles[kPullOutPile].transverse_force[c]);
  }

  file.heading(2, "杭頭の鉛直変位及び水平変位");
  file.spacer();
  for (int c = 0; c < kCaseCount; ++c) {
    if (!formats::group_case_computed(r, c)) continue;
    file.place(Placement::Code2, "HKMHVC11.PFM");
    file.field(97, kCaseCaptions[c]);
    file.number(0, "%8.4lf", r.vertical_displacement[c]);
    // The same displacement is shown twice, in metres and in centimetres: 0.0123 and 1.23.
    file.number(1, "%8.2lf", r.vertical_displacement[c] * kMetresToCm);
    file.number(2, "%8.4lf", r.horizontal_displacement[c]);
    file.number(3, "%8.2lf", r.horizontal_displacement[c] * kMetresToCm);
  }
}

void print_pile_stresses(ChapterFile& file, const formats::PileGroupSection& r) {
  // The base of 16 covers the heading and the ordinary case, and each further case adds 14, so all
  // three give 44. The conditions have to match the cases the loop below prints.
  file.block_size(16 + (r.case_count == kSeismicCases ? 14 : 0) + (r.towing_flag == 1 ? 14 : 0));
  file.heading(1, "応力度の計算");
  file.spacer();
  constexpr std::array<std::string_view, kCaseCount> kHeadings{"常  時", "地震時", "けん引力作用時"};
  for (int c = 0; c < kCaseCount; ++c) {
    if (!formats::group_case_computed(r, c)) continue;
    file.heading(2, kHeadings[c]);
    file.spacer();
    for (int p = 0; p < formats::kGroupPiles; ++p) {
      const formats::GroupPileValues& g = r.piles[p];
      file.place(Placement::Code2, "HKMORYK1.PFM");
      file.field(99, kPileNames[p]);
      file.number(0, "%9.3lf", g.axial_force[c]);
      // The area at index 1 is printed whether or not corrosion is considered, so the record has
      // to hold it in both situations.
      file.number(1, "%9.1lf", g.pile_area[1] * kSquareMetresToCm2);
      file.number_within_width(2, "%7.1lf", g.pile_stress[c]);
      file.number(3, "%6.1lf", g.pile_allowable[c]);
      // The verdict is decided here from the stress and its allowable value. The comparison sign
      // and the OK or OUT mark both come from this one result and so cannot contradict each other.
      const bool ok = report::passes(g.pile_stress[c], g.pile_allowable[c], Limit::AtMost);
      file.field(4, ok ? " ≦ " : " ＞ ");
      file.field(5, ok ? "OK" : "OUT");
    }
  }
}

// A pile whose soil layers hold no supporting layer gets no bearing check and
// no bearing chapter: the chapter names such piles and says why.
void print_unchecked_bearing(ChapterFile& file, const formats::PileGroupSection& r) {
  constexpr int kSupported = 1;
  std::string piles;
  for (int p = 0; p < formats::kGroupPiles; ++p) {
    if (r.piles[p].pile_flag == kSupported) continue;
    // The separator goes in only between names, so one unchecked pile is printed alone and two as
    // 押込み杭、引抜き杭.
    if (!piles.empty()) piles += "、";
    piles += kPileNames[p];
  }
  if (piles.empty()) return;
  file.block_size(3);
  file.heading(1, "支持力の検討");
  file.spacer();
  file.place(Placement::Code0, "KSIJI_NC.PFM");
  file.field(0, piles);
}

void write_pile_group_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                              const formats::PileGroupSection& r, const kh_chart_writer& kh_chart) {
  ChapterFile file(formats::kAnchorageChapter, "控え工(控え組杭)の検討", job);
  file.heading(0, "控え工（控え組杭）の検討");
  file.spacer(Placement::Code1);
  file.heading(1, "検討条件");
  file.spacer();
  print_pile_group_conditions(file, header, r);
  print_pile_sections(file, r);
  // The kh and β section comes before the forces because the spring tables further on show the
  // same kh and β values again.
  if (r.lateral_flag == 1) print_group_lateral_constant(file, header, r, kh_chart);
  print_pile_group_vertical_forces(file, r);
  print_pile_group_horizontal_forces(file, header, r);
  // Flag 0 means the piles were treated as carrying axial force only, so there are no springs,
  // transverse forces or displacements to print. Any other value takes the fuller section.
  if (r.lateral_flag == 0) {
    print_pile_axial_forces(file, r);
  } else {
    print_pile_axial_and_lateral_forces(file, r);
  }
  print_pile_stresses(file, r);
  print_unchecked_bearing(file, r);
  file.close();
}

}  // namespace

// The order of the reads is the order of the data in the file. Skipping or adding a read would
// make the later ones start at the wrong place. The optional friction record is left unset unless
// its switch is 1.
pile_group_anchorage read_pile_group_anchorage(formats::ResultFile& file, const formats::HikaeSikHeader& header) {
  pile_group_anchorage group;
  group.group = report::allocate_record<formats::PileGroupSection>("(ERROR)-控え組杭用のデータ領域が確保できません.");
  formats::read_pile_group_section(file, *group.group, header.cal_mode);
  const formats::PileGroupSection& r = *group.group;
  if (r.bearing_pile_count > 0) {
    // There is one record for each pairing of load case and pile, kept in file order: two cases
    // and two piles give four records.
    for (int k = 0; k < r.bearing_case_count * r.bearing_pile_count; ++k) {
      group.bearing.push_back(
          report::allocate_record<formats::BearingSection>("(ERROR)-杭の支持力用のメモリーが確保できません."));
      formats::read_bearing_section(file, *group.bearing.back());
    }
  }
  // The switch is read even when there are no bearing records, since its place in the file does
  // not depend on them.
  group.negative_friction_flag = formats::read_negative_friction_switch(file);
  if (group.negative_friction_flag == 1) {
    group.negative_friction =
        report::allocate_record<formats::NegativeFrictionSection>("(ERROR)-負の周面摩擦用のメモリーが確保できません.");
    formats::read_negative_friction(file, *group.negative_friction);
  }
  return group;
}

group_batter_angles batter_angles_of(const formats::PileGroupSection& record) {
  return {{record.piles[kPushInPile].inclination, record.piles[kPullOutPile].inclination}};
}

int write_pile_group_chapters(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                              const pile_group_anchorage& group, const kh_chart_writer& kh_chart, int item_counter) {
  const formats::PileGroupSection& r = *group.group;
  write_pile_group_chapter(job, header, r, kh_chart);
  // The settings hold a reference to the header, not a copy, so they must not be kept beyond the
  // header's lifetime.
  const bearing_chapter_settings settings{header, r.bearing_case_count, r.bearing_pile_count};
  // Both counts have to be positive, otherwise there are no records to print. A chapter that is
  // left out leaves the item counter as it was, and the next one takes its number.
  if (r.bearing_pile_count > 0 && r.bearing_case_count > 0) {
    item_counter = write_bearing_capacity_chapter(job, settings, group.bearing, item_counter);
  }
  if (group.negative_friction_flag == 1) {
    item_counter = write_negative_friction_chapter(job, settings, *group.negative_friction, item_counter);
  }
  return item_counter;
}

}  // namespace ancrep
