#include "formats/hikae_sik.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

#include "formats/given_corrosion_loss.h"
#include "formats/number_line.h"
#include "formats/readers.h"
#include "formats/trial_files.h"
#include "platform/file.h"

namespace formats {

using formats::ResultFile;
using formats::ResultLine;

namespace {

constexpr double kLevelTolerance = 0.0001;
constexpr double kComparisonMargin = 1e-9;
constexpr int kSeismicCases = 2;  // a case count with the seismic case

// Whether a section computes load case `c` (ordinary, seismic, towing) by
// its case count and towing flag: the values of a case it does not compute
// are carried as the input held them, never printed.
template <class Cases>
bool computes_load_case(const Cases& cases, int c) {
  switch (c) {
    case kOrdinaryCase:
      return true;
    case kSeismicCase:
      return cases.case_count == kSeismicCases;
    case kTowingCase:
      return cases.towing_flag == 1;
    default:
      return false;
  }
}

// The values the switches, flags and kinds of the file can take.
using formats::SwitchDomain;
// Driven, inner-excavation, embedded and cast-in-place piles.
constexpr SwitchDomain kInstallationDomain{1, 4, "杭の打ち込み方法SW"};
constexpr SwitchDomain kWalePresenceDomain{formats::kCheckBoxDomain.low, formats::kCheckBoxDomain.high,
                                           "腹おこし材の有無"};
constexpr SwitchDomain kUserAddedDomain{0, 1, "任意追加断面フラグ"};
// No zone written yet, no replacement soil, a replacement-soil zone.
constexpr SwitchDomain kBackfillKindDomain{0, 2, "置き換え土SW"};
constexpr SwitchDomain kReductionFlagDomain{0, 1, "受働土圧の低減フラグ"};
// The soil kind of the plate's top layer on the passive side (sand, clay,
// c-phi soil), 0 on the active side.
constexpr SwitchDomain kTopLayerKindDomain{kBlankSoilLayer, kPressureBlockSoilKinds.last_code(), "最上層の土質"};
constexpr SwitchDomain kStripShapeDomain{0, 1, "分割形状"};  // triangle, rectangle
// Corrosion not examined, the two zones differ, one case serves both.
constexpr SwitchDomain kCorrosionZonesDomain{-1, 1, "腐食しろの判定"};
// Steel sheet pile, steel pipe, PC sheet pile, H steel, PC by limit states.
constexpr SwitchDomain kMemberCategoryDomain{formats::kSteelKind, formats::kPortPcKind, "部材の種類"};
// The pile group's switch stays 0 when the lateral resistance of its piles is
// not analysed.
constexpr SwitchDomain kGroupGroundConstantDomain{0, 7, "kh計算SW"};
constexpr SwitchDomain kWaterInCapDomain{0, 1, "上部工内の水位フラグ"};
constexpr SwitchDomain kGroupPileSteelDomain{1, 2, "杭材質"};  // the 400 and the 490 grade
constexpr SwitchDomain kSupportingLayerDomain{0, 1, "支持層フラグ"};
constexpr SwitchDomain kTensionFlagDomain{0, 1, "引抜きフラグ"};
constexpr SwitchDomain kCohesiveTipDomain{0, 1, "先端粘性土フラグ"};
// A driven pile's cohesive-tip flag (0, 1) or an inner-excavated pile's tip
// treatment (1 to 6), 0 for the other piles.
constexpr SwitchDomain kTipCodeDomain{0, 6, "先端処理方法"};
constexpr SwitchDomain kSecondSectionDomain{0, 1, "第二断面フラグ"};
constexpr SwitchDomain kEntryNumberDomain{1, kGroupPiles, "負の周面摩擦の杭番号"};
constexpr SwitchDomain kNegativeFrictionSwitchDomain{0, 1, "負の周面摩擦の検討SW"};
constexpr SwitchDomain kServiceYearsDomain = formats::service_years_domain("耐用年数");

template <typename T, std::size_t N>
void read_values(ResultLine& line, T (&values)[N]) {
  for (T& value : values) {
    if constexpr (std::is_same_v<T, int>) {
      value = line.integer();
    } else {
      value = line.real();
    }
  }
}

template <std::size_t N>
void read_values(ResultLine& line, double (&values)[N], const formats::ValueDomain& domain) {
  for (double& value : values) value = line.real(domain);
}

// Levels, lengths, forces, moments, stresses and the like.
template <std::size_t N>
void read_quantities(ResultLine& line, double (&values)[N]) {
  for (double& value : values) value = line.drawn();
}

// The stresses of a member's section under its check, |M|/Z or |N|/A: of
// any size, since a section far too weak for its load, adopted when no
// candidate holds, fails with a stress of any size.
template <std::size_t N>
void read_stresses(ResultLine& line, double (&values)[N]) {
  for (double& value : values) value = line.stress();
}

template <std::size_t N, std::size_t M>
void read_table(ResultLine& line, double (&values)[N][M]) {
  for (auto& row : values) read_values(line, row);
}

// A group pile's outer diameter and wall thickness before and after
// corrosion. The line carries them for piles of steel pipe only, 0 for H
// piles. The bore is checked on the pipe as rolled: the corroded values are
// the engine's reductions of it by the allowances.
void read_group_pipe(ResultLine& pipe, int pile_kind, GroupPileValues& g) {
  if (pile_kind != formats::kGroupPipePiles) {
    read_values(pipe, g.pipe_diameter);
    read_values(pipe, g.pipe_thickness);
    return;
  }
  read_values(pipe, g.pipe_diameter, formats::kSectionDimensionDomain);
  read_values(pipe, g.pipe_thickness, formats::kSectionDimensionDomain);
  if (!formats::leaves_bore(g.pipe_diameter[0], g.pipe_thickness[0])) {
    pipe.refuse(formats::wall_without_bore(g.pipe_diameter[0], g.pipe_thickness[0]));
  }
}

void read_group_pile(ResultFile& file, int pile_kind, GroupPileValues& g) {
  g.pile_name.assign(file.line().text());
  g.tip_depth = file.line().drawn();

  ResultLine pipe = file.line();
  read_group_pipe(pipe, pile_kind, g);

  ResultLine h = file.line();
  read_quantities(h, g.h_height);
  read_quantities(h, g.h_width);
  read_quantities(h, g.h_web);
  read_quantities(h, g.h_flange);

  ResultLine grade = file.line();
  g.steel_grade = file.within_range(grade.integer(), kGroupPileSteelDomain);
  g.inclination = grade.real();

  ResultLine section = file.line();
  for (int s = 0; s < kGroupCorrosionStates; ++s) {
    g.pile_z[s] = section.real();
    g.pile_i[s] = section.real();
  }
  read_values(section, g.pile_ei);

  ResultLine stress = file.line();
  read_stresses(stress, g.pile_stress);
  read_values(stress, g.pile_allowable, formats::kAllowableValueDomain);

  ResultLine widths = file.line();
  read_values(widths, g.effective_width, formats::kEffectiveWidthDomain);
  read_values(widths, g.ground_width, formats::kEffectiveWidthDomain);

  ResultLine areas = file.line();
  read_values(areas, g.pile_area);
  g.spring_length = areas.real();

  ResultLine beta = file.line();
  read_table(beta, g.beta);

  ResultLine springs = file.line();
  g.axial_spring = springs.real();
  read_values(springs, g.lateral_spring);

  ResultLine forces = file.line();
  read_quantities(forces, g.axial_force);
  read_quantities(forces, g.transverse_force);

  g.pile_flag = file.within_range(file.line().integer(), kSupportingLayerDomain);
}

// The corrosion loss of an anchor pile whose corrosion index was read: the
// engine finds the corrosion not examined only where it leaves no loss, so a
// loss beside that index is damage that would drop the corroded section from
// the report.
double read_corrosion_total(ResultLine& line, int corrosion_index) {
  const double total = line.real(formats::kResultCorrosionLossDomain);
  if (corrosion_index < 0 && total != 0) {
    line.refuse("腐食しろの判定(" + std::to_string(corrosion_index) + ")が腐食しろの合計と合いません");
  }
  return total;
}

// Line 1 of either section: the corrosion index, the catalog number, the
// pile kind and the user-added flag.
void read_identity(ResultFile& file, AnchorPileSection& r) {
  ResultLine line = file.line();
  r.corrosion_index = file.within_range(line.integer(), kCorrosionZonesDomain);
  r.section_number = line.integer();
  r.pile_kind = file.within_range(line.integer(), kMemberCategoryDomain);
  r.user_added_section = file.within_range(line.integer(), kUserAddedDomain);
}

// What a steel sheet pile's corrosion and load line carries after its seven
// values. t2 above t1 would give the chart a ratio beyond its last line.
// The depth h of a catalog section must exceed the mean allowance, or the
// corroded I' would not be positive. A user-added section carries no depth:
// its corrosion is the reduction rate, and its line holds 0 there.
void read_sheet_pile_step(ResultLine& loads, AnchorPileSection& r) {
  const bool catalog_section = r.user_added_section == 0;
  r.sheet_pile_step_given = true;
  r.sheet_pile_t1 = loads.real();
  r.sheet_pile_t2 = loads.real();
  r.sheet_pile_depth = catalog_section ? loads.real(formats::kSectionDimensionDomain) : loads.real();
  r.significant_digits = loads.digits();
  if (r.sheet_pile_t1 < 0 || r.sheet_pile_t2 < 0 || r.sheet_pile_t2 > r.sheet_pile_t1) {
    loads.refuse("腐食しろ t1、t2 の値が t1 ≧ t2 ≧ 0 になっていません");
  }
  if (catalog_section && !(r.sheet_pile_depth > (r.sheet_pile_t1 + r.sheet_pile_t2) / 2)) {
    loads.refuse("断面の高さ h が腐食しろ t1、t2 の平均以下です");
  }
}

// A steel pipe's outer diameter and wall thickness, and the loss of each half
// of its outer face, which must leave a ring.
void read_pipe_values(ResultLine& loads, AnchorPileSection& r) {
  r.pipe_diameter = loads.real(formats::kSectionDimensionDomain);
  r.pipe_thickness = loads.real(formats::kSectionDimensionDomain);
  if (!formats::leaves_bore(r.pipe_diameter, r.pipe_thickness)) {
    loads.refuse(formats::wall_without_bore(r.pipe_diameter, r.pipe_thickness));
  }
  for (double& loss : r.pipe_half_loss) {
    loss = loads.real(formats::kResultCorrosionLossDomain);
    if (!formats::leaves_wall(r.pipe_thickness, loss)) loads.refuse(formats::loss_through_wall(r.pipe_thickness, loss));
  }
}

// What the corrosion and load line carries after its seven values: the
// corroded step of a steel sheet pile or the dimensions of a steel pipe, or
// nothing (another pile, or a file of an older run).
void read_pile_values(ResultLine& loads, AnchorPileSection& r) {
  r.pipe_diameter = r.pipe_thickness = r.pipe_half_loss[0] = r.pipe_half_loss[1] = 0;
  r.sheet_pile_step_given = false;
  r.sheet_pile_t1 = r.sheet_pile_t2 = r.sheet_pile_depth = 0;
  r.significant_digits = 0;
  if (loads.exhausted()) return;
  if (r.pile_kind == formats::kSteelKind) {
    read_sheet_pile_step(loads, r);
    return;
  }
  read_pipe_values(loads, r);
}

// The corrosion and load line, the section name and the two lines of
// section products.
void read_section_lines(ResultFile& file, AnchorPileSection& r, int calculation_mode) {
  ResultLine loads = file.line();
  const bool by_rate = formats::corrodes_by_rate(calculation_mode);
  r.corrosion_rate = formats::rate_of(loads, by_rate, formats::kCorrosionRateDomain);
  r.service_years = formats::service_life_of(file, loads.integer(), by_rate, kServiceYearsDomain);
  r.corrosion_total = read_corrosion_total(loads, r.corrosion_index);
  r.anchor_spacing = loads.real(formats::kTieSpacingDomain);
  read_quantities(loads, r.tie_force);
  read_pile_values(loads, r);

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
void read_closing_lines(ResultFile& file, AnchorPileSection& r, double (&kept)[kCaseCount]) {
  ResultLine zero = file.line();
  read_quantities(zero, r.first_zero_depth);
  ResultLine embedment = file.line();
  read_quantities(embedment, r.embedment_length);
  ResultLine required = file.line();
  read_quantities(required, r.required_length);
  r.decided_length = required.drawn();
  ResultLine summary = file.line();
  read_quantities(summary, r.embedment_summary);
  ResultLine levels = file.line();
  read_quantities(levels, r.embedment_levels);
  read_quantities(levels, r.head_displacement);
  ResultLine modulus = file.line();
  read_values(modulus, kept);
  r.young_modulus = modulus.real();
  read_values(modulus, r.reserved);
  ResultLine widths = file.line();
  read_values(widths, r.ground_width, formats::kEffectiveWidthDomain);
  read_values(widths, r.anchor_width, formats::kEffectiveWidthDomain);
  r.crack_moment = widths.drawn();
  read_quantities(widths, r.design_resistance);
}

// Reads `count` values of one efficiency set into v[first + 2i + e].
void read_interleaved(ResultLine& line, double* v, int first, int count, int e) {
  for (int i = 0; i < count; ++i) v[first + 2 * i + e] = line.real();
}

template <typename Record>
void read_layer_row(ResultLine line, Record& r, int i) {
  r.layer_length[i] = line.real();
  r.layer_n_value[i] = line.real();
  r.layer_sand_friction[i] = line.real();
  r.layer_clay_strength[i] = line.real();
  r.layer_clay_friction[i] = line.real();
}

// A line of the bearing sections: as many values as the line holds, up to
// the record's N (the engine writes only those its piles and cases have).
template <std::size_t N>
void read_line_values(ResultFile& file, double (&values)[N]) {
  ResultLine line = file.line();
  for (double& value : values) {
    if (line.exhausted()) return;
    value = line.real();
  }
}

// Writing: "%f" reals separated by one blank, one line per call.
void reals(std::FILE* file, std::initializer_list<double> values) { NumberLine(file).reals(values).end(); }

template <std::size_t N>
void reals(std::FILE* file, const double (&values)[N]) {
  NumberLine line(file);
  for (const double v : values) line.real(v);
  line.end();
}

template <std::size_t N, std::size_t M>
void reals(std::FILE* file, const double (&values)[N][M]) {
  NumberLine line(file);
  for (const auto& row : values) {
    for (const double v : row) line.real(v);
  }
  line.end();
}

void heading_line(std::FILE* file, std::string_view heading) {
  std::fprintf(file, "%.*s\n", static_cast<int>(heading.size()), heading.data());
}

void text_line(std::FILE* file, std::string_view text) {
  std::fprintf(file, "%.*s\n", static_cast<int>(text.size()), text.data());
}

// The first `count` of `values`, "%f" each, `separator` between them; the
// line is not ended.
void leading_values(std::FILE* file, const double* values, int count, const char* separator = " ") {
  for (int j = 0; j < count; ++j) {
    if (j > 0) std::fputs(separator, file);
    std::fprintf(file, "%f", values[j]);
  }
}

void value_line(std::FILE* file, const double* values, int count, const char* separator = " ") {
  leading_values(file, values, count, separator);
  std::fputc('\n', file);
}

constexpr int kFirstAnchorPileMethod = 1;  // the C-type ground, the S-type ground, Chang's method
constexpr int kLastAnchorPileMethod = 3;

// The ties sharing the towing force: the main program keeps the count in a
// 16-bit field, and the engine refuses a towing case that no tie carries.
int read_sharing_count(const ResultFile& file, ResultLine& line, int towing_flag) {
  const formats::SwitchDomain& domain = formats::kTowingTieCountDomain;
  const int least = towing_flag == 1 ? 1 : domain.low;
  return file.within_range(line.integer(), least, domain.high, domain.what);
}

// The tie loads as the lines of the tie and wale sections carry them: the
// case count and the towing flag, the reactions and the load width, the two
// angles, the towing force and its sharing count.
void read_cases(const ResultFile& file, ResultLine& line, TieLoads& loads) {
  loads.case_count = file.within_range(line.integer(), formats::kAnchorageCaseDomain);
  loads.towing_flag = file.within_range(line.integer(), formats::kTowingFlagDomain);
}

void read_reactions(ResultLine& line, TieLoads& loads) {
  read_quantities(line, loads.reaction);
  loads.load_width = line.drawn();
}

void read_angles(ResultLine& line, TieLoads& loads) {
  loads.angle_cross = line.real(formats::kComputedAngleDomain);
  loads.angle_plan = line.real(formats::kComputedAngleDomain);
}

// One allowable value of each load case, within its domain where the case is
// computed.
void read_case_allowables(ResultLine& line, double (&values)[kCaseCount], const TieLoads& loads) {
  for (int c = 0; c < kCaseCount; ++c) {
    values[c] = computes_load_case(loads, c) ? line.real(formats::kAllowableValueDomain) : line.real();
  }
}

void read_towing(const ResultFile& file, ResultLine& line, TieLoads& loads) {
  loads.towing_force = loads.towing_flag == 1 ? line.drawn() : line.real();
  loads.sharing_count = read_sharing_count(file, line, loads.towing_flag);
}

}  // namespace

void read_anchorage_report_header(ResultFile& file, HikaeSikHeader& h) {
  formats::ResultLine l1 = file.line();
  h.cal_mode = l1.integer();
  h.rounding_switch = l1.integer();
  h.case_count = l1.integer();
  h.towing_flag = l1.integer();
  h.arbitrary_pressure_flag = l1.integer();
  const int type_code = l1.integer();
  h.corrosion_switch = l1.integer();
  h.tie_kind = l1.integer();
  h.tie_material = l1.integer();
  h.apparent_seismic_method = l1.integer();
  file.within_range(h.cal_mode, formats::kCalculationModeDomain);
  file.within_range(h.rounding_switch, formats::kRoundingDomain);
  file.within_range(h.case_count, formats::kAnchorageCaseDomain);
  file.within_range(h.towing_flag, formats::kTowingFlagDomain);
  file.within_range(h.arbitrary_pressure_flag, formats::kArbitraryPressureDomain);
  h.anchorage_type = formats::anchorage_type_of(
      file.within_range(type_code, formats::kFirstAnchorageType, formats::kLastAnchorageType, "控え工の種類"));
  file.within_range(h.corrosion_switch, 0, 1, "腐食SW");
  file.within_range(h.tie_kind, kTieRodCode, kTieRopeCode, "タイ材種類");
  file.within_range(h.tie_material, formats::kTieSteelDomain);
  file.within_range(h.apparent_seismic_method, formats::kApparentSeismicDomain);

  formats::ResultLine l2 = file.line();
  h.seismic_clay_formula = l2.integer();
  h.seismic_clay_method = l2.integer();
  h.rwl_seismic_handling = l2.integer();
  h.clay_active_method = l2.integer();
  h.negative_root_method = l2.integer();
  h.seismic_passive_angle_method = l2.integer();
  h.seismic_clay_compare_upper = l2.integer();
  h.seismic_clay_compare_lower = l2.integer();
  file.within_range(h.seismic_clay_formula, formats::kSeismicClayFormulaDomain);
  file.within_range(h.seismic_clay_method, formats::kSeismicClayMethodDomain);
  file.within_range(h.rwl_seismic_handling, formats::kWaterLevelSeismicDomain);
  file.within_range(h.clay_active_method, formats::kClayActiveMethodDomain);
  file.within_range(h.negative_root_method, formats::kNegativeRootDomain);
  file.within_range(h.seismic_passive_angle_method, formats::kPassiveAngleDomain);
  file.within_range(h.seismic_clay_compare_upper, formats::kClayComparisonDomain);
  file.within_range(h.seismic_clay_compare_lower, formats::kClayComparisonDomain);

  formats::ResultLine l3 = file.line();
  h.anchorage_method = file.within_range(l3.integer(), kFirstAnchorPileMethod, kLastAnchorPileMethod, "控え矢板計算SW");
  h.ground_n_value = l3.drawn();
  h.embedment_coefficient = l3.drawn();

  formats::ResultLine l4 = file.line();
  h.tie_level = l4.real(formats::kLevelDomain);
  h.tie_angle = l4.real(formats::kSlopeAngleDomain);

  formats::ResultLine l5 = file.line();
  for (double& angle : h.default_collapse_angles) angle = l5.real(formats::kCollapseAngleDomain);

  formats::ResultLine l6 = file.line();
  h.residual_water_level = l6.real(formats::kLevelDomain);
  h.design_seismic_coefficient = l6.drawn();
  h.apparent_seismic_coefficient = l6.drawn();
  h.consolidation_coefficient = l6.drawn();
  h.reserved_value = l6.real();
  for (double& level : h.seabed_level) level = l6.real(formats::kLevelDomain);
  for (double& level : h.seabed_level_minus10) level = l6.real(formats::kLevelDomain);

  formats::ResultLine l7 = file.line();
  h.allowable_displacement_switch =
      file.within_range(l7.integer(), formats::kCheckBoxDomain.low, formats::kCheckBoxDomain.high, "許容変位量SW");
  // Allowable displacements the design does not check, or of a case it does
  // not compute, are carried as the input held them.
  for (int c = 0; c < kCaseCount; ++c) {
    const bool checked = h.allowable_displacement_switch == 1 && case_computed(h, c);
    h.allowable_displacement[c] = checked ? l7.drawn() : l7.real();
  }

  formats::ResultLine l8 = file.line();
  h.superstructure_top_level = l8.drawn();
  h.anchorage_top_length = l8.drawn();
  h.anchorage_position_flag = file.within_range(l8.integer(), 0, 1, "控え工位置設定フラグ");
  h.anchor_tie_level = l8.drawn();
  h.group_tie_level = l8.drawn();

  formats::ResultLine l9 = file.line();
  h.equivalent_load_width = l9.drawn();
  for (double& factor : h.alpha_factor) factor = l9.drawn();

  h.k_reduction_switch = file.within_range(file.line().integer(), formats::kCheckBoxDomain.low,
                                           formats::kCheckBoxDomain.high, "Ｋ値の低減SW");

  formats::ResultLine l11 = file.line();
  h.standard_code = file.within_range(l11.integer(), 1, 2, "設計基準");
  h.pile_bearing_method = file.within_range(l11.integer(), kInstallationDomain);
  h.group_pile_kind =
      file.within_range(l11.integer(), formats::kHeaderGroupPipePiles, formats::kHeaderGroupHPiles, "控え組杭の杭種");
  h.bearing_option_flag = file.within_range(l11.integer(), formats::kSkinFrictionDomain);

  h.seismic_digits = file.line().digits();
  h.ground_below_tie_flag = file.within_range(file.line().integer(), 0, 1, "タイ材下の地盤のフラグ");

  formats::ResultLine l14 = file.line();
  h.towing_force = h.towing_flag == 1 ? l14.drawn() : l14.real();
  h.sharing_count = read_sharing_count(file, l14, h.towing_flag);

  formats::ResultLine l15 = file.line();
  h.joint_efficiency_embedment_i = l15.drawn();
  h.joint_efficiency_section_i = l15.drawn();
  h.joint_efficiency_section_z = l15.drawn();

  // The given losses the engine hands on from its input: a port design
  // leaves them as its pages hold them, and only a river design's are losses
  // computed with.
  formats::ResultLine l16 = file.line();
  const auto given_loss = [&l16, river = h.cal_mode == formats::kRiverMode] {
    return river ? l16.real(formats::kResultCorrosionLossDomain) : l16.finite();
  };
  h.tie_corrosion_allowance = given_loss();
  for (double& allowance : h.wale_corrosion_allowance) allowance = given_loss();
  h.anchor_pile_corrosion_allowance = given_loss();

  h.virtual_projection_flag = file.within_range(file.line().integer(), 0, 1, "仮想突出長フラグ");
}

bool case_computed(const HikaeSikHeader& header, int c) { return computes_load_case(header, c); }

bool differs(double a, double b) { return std::fabs(a - b) >= kLevelTolerance - kComparisonMargin; }

void read_tie_rod_section(ResultFile& file, TieRodSection& r) {
  ResultLine l1 = file.line();
  read_cases(file, l1, r.loads);
  r.service_years = file.within_range(l1.integer(), kServiceYearsDomain);
  // A river design's tie and wale carry 0 for their rate, a port design's
  // the rate it gives.
  r.corrosion_rate = l1.real(formats::kCorrosionRateDomain);
  r.corrosion_allowance = l1.real(formats::kResultCorrosionLossDomain);

  ResultLine l2 = file.line();
  read_reactions(l2, r.loads);

  ResultLine l3 = file.line();
  read_angles(l3, r.loads);
  read_towing(file, l3, r.loads);

  ResultLine l4 = file.line();
  read_quantities(l4, r.loads.tie_force);
  read_case_allowables(l4, r.allowable_stress, r.loads);

  ResultLine l5 = file.line();
  read_quantities(l5, r.required_diameter);
  r.diameter = l5.drawn();
  r.section_area = l5.drawn();
  read_stresses(l5, r.stress);
}

void read_tie_member_section(ResultFile& file, TieMemberSection& r) {
  ResultLine l1 = file.line();
  read_cases(file, l1, r.loads);
  read_reactions(l1, r.loads);

  ResultLine l2 = file.line();
  read_angles(l2, r.loads);
  read_towing(file, l2, r.loads);
  read_quantities(l2, r.loads.tie_force);

  ResultLine l3 = file.line();
  r.reserved_value = l3.real();
  read_values(l3, r.capacity, formats::kAllowableValueDomain);
  std::string rest = l3.text();
  r.member_name.assign(formats::next_token(rest));
}

void read_wale_section(ResultFile& file, WaleSection& r) {
  ResultLine l1 = file.line();
  read_cases(file, l1, r.loads);
  r.service_years = file.within_range(l1.integer(), kServiceYearsDomain);
  r.tie_spacing = l1.real(formats::kTieSpacingDomain);
  r.corrosion_rate = l1.real(formats::kCorrosionRateDomain);
  r.corrosion_allowance = l1.real(formats::kResultCorrosionLossDomain);

  ResultLine l2 = file.line();
  read_towing(file, l2, r.loads);
  read_quantities(l2, r.loads.tie_force);

  // M = T·l/X grows with the square of the tie's width and with the tie's
  // force: it is a moment like any other the files carry.
  ResultLine l3 = file.line();
  read_values(l3, r.moment, formats::kMomentDomain);
  r.governing_moment = l3.real(formats::kMomentDomain);

  ResultLine l4 = file.line();
  read_case_allowables(l4, r.allowable_stress, r.loads);
  r.governing_allowable = l4.real(formats::kAllowableValueDomain);

  ResultLine l5 = file.line();
  r.height = l5.drawn();
  r.width = l5.drawn();
  r.web = l5.drawn();
  r.flange = l5.drawn();
  r.listed_modulus = l5.real(formats::kResultSectionPropertyDomain);
  r.section_modulus = l5.real(formats::kResultSectionPropertyDomain);
  read_stresses(l5, r.stress);

  ResultLine l6 = file.line();
  r.moment_denominator = l6.drawn();
  r.check_flag = file.within_range(l6.integer(), kWalePresenceDomain);

  r.wale_kind = file.within_range(file.line().integer(), kUserAddedDomain);
  r.section_name.assign(file.line().text());
}

void read_tie_length_section(ResultFile& file, TieLengthSection& r) {
  ResultLine counts = file.line();
  r.row_count = file.count(counts.integer(), kMaxPlaneRows, "タイ材長さの行数");
  const int first_active = counts.integer();
  r.first_passive_row = file.count(counts.integer(), r.row_count, "受働側の最初の行");
  r.first_active_row = file.count(first_active, r.first_passive_row, "主働側の最初の行");

  ResultLine lengths = file.line();
  r.active_length = lengths.drawn();
  r.passive_length = lengths.drawn();
  r.required_distance = lengths.drawn();
  r.front_start_level = lengths.drawn();
  r.anchor_start_length = lengths.drawn();

  for (int k = 0; k < r.row_count; ++k) {
    ResultLine row = file.line();
    r.row_level[k] = row.drawn();
    r.row_thickness[k] = row.drawn();
    r.row_angle[k] = row.real(formats::kComputedAngleDomain);
    r.row_length[k] = row.drawn();
    // The active plane's segments climb from its lowest point, the passive
    // plane's run down from the top, each as high as it is thick.
    const bool active = k < r.first_passive_row;
    const bool follows = k > r.first_active_row && k != r.first_passive_row;
    const bool out_of_order =
        follows && (active ? r.row_level[k] < r.row_level[k - 1] : r.row_level[k] > r.row_level[k - 1]);
    if (r.row_thickness[k] < 0 || out_of_order) row.refuse("崩壊面の標高の順序が正しくありません");
  }

  ResultLine zone = file.line();
  r.replacement_switch = file.within_range(zone.integer(), kBackfillKindDomain);
  // The zone's top level and width, its bottom level and width and the angle
  // of its face. The bottom width is the top width and the slope of the face
  // times the zone's height: a coordinate of the figure alone, as far out as
  // a flat face down a tall zone puts it.
  constexpr int kZoneBottomWidth = 3;
  // A design without the zone carries its shape as the page holds it.
  constexpr int kZone = 2;
  const bool drawn = r.replacement_switch == kZone;
  for (int k = 0; k < kFigureValues; ++k) {
    r.figure_values[k] = k == kZoneBottomWidth || !drawn ? zone.real() : zone.drawn();
  }

  ResultLine plate = file.line();
  r.plate_top_level = plate.drawn();
  r.plate_bottom_level = plate.drawn();
  r.plate_tie_level = plate.drawn();
  r.plate_layout_flag = file.within_range(plate.integer(), kReductionFlagDomain);
  r.plate_value_b = plate.drawn();
  r.plate_value_a = plate.drawn();

  r.group_length = file.line().drawn();
}

void read_layer_seismic_section(ResultFile& file, LayerSeismicSection& r) {
  ResultLine counts = file.line();
  r.layer_count = file.count(counts.integer(), kMaxPlaneRows, "震度の層数");
  r.first_layer = file.count(counts.integer(), r.layer_count, "震度の最初の層");
  for (int i = 0; i < r.layer_count; ++i) {
    ResultLine a = file.line();
    r.apparent_coef_top[i] = a.drawn();
    r.apparent_coef_bottom[i] = a.drawn();
    r.level_top[i] = a.drawn();
    r.level_bottom[i] = a.drawn();
    // The layers run down from the top, each from its top to its bottom.
    if (r.level_bottom[i] > r.level_top[i] || (i > 0 && r.level_top[i] > r.level_top[i - 1])) {
      a.refuse("層の標高の順序が正しくありません");
    }
    ResultLine b = file.line();
    r.thickness[i] = b.real(formats::kLengthDomain);
    r.factor_d_top[i] = b.drawn();
    r.factor_d_bottom[i] = b.drawn();
    r.factor_e_top[i] = b.drawn();
    r.factor_e_bottom[i] = b.drawn();
    ResultLine c = file.line();
    r.factor_f_top[i] = c.drawn();
    r.factor_f_bottom[i] = c.drawn();
    r.value_g[i] = c.drawn();
    r.value_h[i] = c.drawn();
    ResultLine d = file.line();
    r.seismic_angle_top[i] = d.real(formats::kComputedAngleDomain);
    r.seismic_angle_bottom[i] = d.real(formats::kComputedAngleDomain);
    ResultLine e = file.line();
    r.value_j[i] = e.drawn();
    r.value_k[i] = e.drawn();
    r.value_l[i] = e.drawn();
  }
}

void read_decided_distances(ResultFile& file, DecidedDistances& d) {
  ResultLine line = file.line();
  read_quantities(line, d.values);
}

void read_horizontal_forces(ResultFile& file, HorizontalForceSection& r) {
  r.layer_count = file.count(file.line().integer(), kMaxForceLayers, "水平力の層数");

  ResultLine reduction = file.line();
  r.side_code = file.within_range(reduction.integer(), kTopLayerKindDomain);
  r.reduction_coefficient = reduction.drawn();
  r.reduction_unit_weight = reduction.drawn();
  r.reduction_depth = reduction.drawn();
  r.reduction_force = reduction.drawn();
  r.reduction_flag = file.within_range(reduction.integer(), kReductionFlagDomain);

  for (int i = 0; i < r.layer_count; ++i) {
    ResultLine layer = file.line();
    read_quantities(layer, r.layer_levels[i]);
    read_quantities(layer, r.layer_pressures[i]);
  }

  ResultLine parts = file.line();
  r.part_count = file.count(parts.integer(), kMaxForceParts, "水平力の分割数");
  r.total_force = parts.drawn();
  for (int i = 0; i < r.part_count; ++i) {
    ResultLine part = file.line();
    r.part_shape[i] = file.within_range(part.integer(), kStripShapeDomain);
    r.part_pressure[i] = part.drawn();
    r.part_height[i] = part.drawn();
    r.part_force[i] = part.drawn();
  }
}

void read_plate_safety_factors(ResultFile& file, PlateSafetySection& r) {
  ResultLine levels = file.line();
  r.plate_top_level = levels.drawn();
  r.plate_bottom_level = levels.drawn();
  r.plate_tie_level = levels.drawn();
  for (int c = 0; c < kCaseCount; ++c) {
    ResultLine values = file.line();
    r.active_resultant[c] = values.drawn();
    r.passive_resultant[c] = values.drawn();
    r.plate_tie_force[c] = values.drawn();
    r.plate_safety_factor[c] = values.drawn();
    r.required_safety_factor[c] = values.drawn();
  }
  r.tie_spacing = file.line().drawn();
}

// The width a steel pipe or an H pile meets the ground with; the engine
// leaves it 0 for the walls of sheet piles.
void read_pile_width(ResultLine& line, ChangSection& r) {
  if (r.pile_kind == formats::kPipeKind || r.pile_kind == formats::kOtherKind) {
    read_values(line, r.pile_width, formats::kEffectiveWidthDomain);
  } else {
    read_values(line, r.pile_width);
  }
}

namespace {

// The kh of each case and corrosion state, as found or as used: the engine
// stops on one of a case it computes beyond what the report prints, and
// leaves those of the other cases as it found them.
void read_subgrade_coefficients(ResultLine& line, double (&kh)[kCaseCount][kCorrosionStates],
                                const HikaeSikHeader& header) {
  for (int c = 0; c < kCaseCount; ++c) {
    for (double& value : kh[c]) {
      value = case_computed(header, c) ? line.real(formats::kResultSubgradeReactionDomain) : line.real();
    }
  }
}

}  // namespace

void read_chang_section(ResultFile& file, ChangSection& r, const HikaeSikHeader& header) {
  read_identity(file, r);
  ResultLine levels = file.line();
  r.top_level = levels.drawn();
  r.tie_level = levels.drawn();
  read_quantities(levels, r.projection_length);
  ResultLine kh = file.line();
  read_subgrade_coefficients(kh, r.kh, header);
  ResultLine kh_used = file.line();
  read_subgrade_coefficients(kh_used, r.kh_used, header);
  ResultLine method = file.line();
  r.kh_method = file.within_range(method.integer(), formats::kKhSwitchDomain);
  r.kh_source = method.real();
  read_values(method, r.e0);
  read_pile_width(method, r);
  read_section_lines(file, r, header.cal_mode);
  ResultLine moments = file.line();
  r.reduction_ratio = moments.drawn();
  for (auto& row : r.beta) read_values(moments, row);
  read_quantities(moments, r.max_moment);
  ResultLine stresses = file.line();
  read_stresses(stresses, r.stress);
  read_values(stresses, r.resisting, formats::kAllowableValueDomain);
  r.corrosion_factor = stresses.drawn();
  ResultLine table = file.line();
  read_values(table, r.corrosion_table);
  read_closing_lines(file, r, r.head_rotation);
}

void read_phri_section(ResultFile& file, PhriSection& r, int calculation_mode) {
  read_identity(file, r);
  ResultLine levels = file.line();
  r.top_level = levels.drawn();
  r.tie_level = levels.drawn();
  read_quantities(levels, r.projection_length);
  r.k_value = levels.real();
  r.k_used = levels.real();
  read_section_lines(file, r, calculation_mode);
  ResultLine moments = file.line();
  r.reduction_ratio = moments.drawn();
  read_values(moments, r.bk);
  read_quantities(moments, r.max_moment);
  ResultLine stresses = file.line();
  read_stresses(stresses, r.stress);
  read_values(stresses, r.resisting, formats::kAllowableValueDomain);
  ResultLine table = file.line();
  r.corrosion_factor = table.drawn();
  read_values(table, r.corrosion_table);
  ResultLine stiffness = file.line();
  for (auto& row : r.ei) read_values(stiffness, row);
  read_closing_lines(file, r, r.kept_values);
}

std::optional<double> read_anchor_pile_width(const std::filesystem::path& folder) {
  const platform::File stream = platform::open_file(folder / kHikaeSikFileName, "rb");
  if (!stream) return std::nullopt;
  ResultFile file(stream.get(), kHikaeSikFileName);
  HikaeSikHeader header;
  read_anchorage_report_header(file, header);
  std::string line;
  for (int c = 0; c != EOF;) {
    line.clear();
    while ((c = std::fgetc(stream.get())) != EOF && c != '\n') line += static_cast<char>(c);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line != kChangHeading && line != kPhriHeading) continue;
    if (line == kChangHeading) {
      const auto section = std::make_unique<ChangSection>();
      read_chang_section(file, *section, header);
      return section->anchor_width[0];
    }
    const auto section = std::make_unique<PhriSection>();
    read_phri_section(file, *section, header.cal_mode);
    return section->anchor_width[0];
  }
  return std::nullopt;
}

// The first five lines of efficiency set e: the standard pile's load and the
// bracketing rows of the seven curve columns, both corrosion states.
void read_curve_block(ResultFile& file, PhriCurveBlock& a, int e) {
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

// The last eight lines of efficiency set e. The single values v[0], v[1]
// and v[10..13] come with both sets; the second set's stand.
void read_scaling_block(ResultFile& file, PhriScalingBlock& scaling, int e) {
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

bool group_case_computed(const PileGroupSection& section, int c) { return computes_load_case(section, c); }

namespace {

// The determinants of the spring constants: that of each case the lateral
// method computes is the determinant of a real group's stiffness matrix,
// positive; it has no other bound (a product of two stiffnesses).
void read_group_determinants(ResultFile& file, PileGroupSection& r) {
  ResultLine axial = file.line();
  for (int c = 0; c < kCaseCount; ++c) {
    const double determinant = axial.finite();
    if (r.lateral_flag == 1 && group_case_computed(r, c) && !(determinant > 0))
      axial.refuse("ばね定数による行列式が正の値ではありません");
    r.group_axial_value[c] = determinant;
  }
}

// A coupled pile's kh of each case and corrosion state, as found or as
// used: where the group's lateral resistance is analysed, the engine stops
// on that of the pile as rolled in a case it computes beyond what the report
// prints (the towing case takes the ordinary case's), and leaves the others
// as it found them.
void read_group_subgrade_coefficients(ResultLine& line, double (&kh)[kCaseCount][kGroupCorrosionStates],
                                      const PileGroupSection& r) {
  for (int c = 0; c < kCaseCount; ++c) {
    for (int s = 0; s < kGroupCorrosionStates; ++s) {
      const bool checked = r.lateral_flag == 1 && group_case_computed(r, c) && s == 0;
      kh[c][s] = checked ? line.real(formats::kResultSubgradeReactionDomain) : line.real();
    }
  }
}

}  // namespace

void read_pile_group_section(ResultFile& file, PileGroupSection& r, int calculation_mode) {
  ResultLine l1 = file.line();
  r.case_count = l1.integer();
  r.towing_flag = file.within_range(l1.integer(), formats::kTowingFlagDomain);
  r.towing_force = l1.drawn();
  r.sharing_count = read_sharing_count(file, l1, r.towing_flag);
  r.lateral_flag = file.within_range(l1.integer(), formats::kGroupMethodDomain);
  r.spring_method = file.within_range(l1.integer(), formats::kHeadSpringDomain);
  r.installation_method = file.within_range(l1.integer(), kInstallationDomain);
  file.count(r.case_count, kSeismicCases, "控え組杭のケース数");

  ResultLine conditions = file.line();
  read_values(conditions, r.group_conditions);

  ResultLine seismic = file.line();
  r.seismic_coefficient = seismic.drawn();
  r.concrete_unit_weight = seismic.real(formats::kUnitWeightDomain);
  r.water_unit_weight = seismic.real(formats::kUnitWeightDomain);

  ResultLine cover = file.line();
  r.cover_count = file.count(cover.integer(), kMaxCoverRows, "土被りの層数");
  read_values(cover, r.vertical_extra);
  // Each cover row: the levels, the unit weights of the vertical force and of
  // the seismic inertia, then the two weights in the same order.
  for (int i = 0; i < r.cover_count; ++i) {
    ResultLine row = file.line();
    read_values(row, r.cover_levels[i]);
    r.cover_unit_weight[i] = row.real();
    r.cover_unit_weight_seismic[i] = row.real();
    r.cover_weight[i] = row.real();
    r.cover_weight_seismic[i] = row.real();
  }

  ResultLine super = file.line();
  r.second_super_flag = file.within_range(super.integer(), kWaterInCapDomain);
  read_values(super, r.super_unit_weight);
  read_values(super, r.super_height);
  read_values(super, r.super_weight);

  ResultLine kh = file.line();
  r.kh_method = file.within_range(kh.integer(), kGroupGroundConstantDomain);
  r.kh_source = kh.real();

  for (GroupPileValues& g : r.piles) {
    ResultLine computed = file.line();
    read_group_subgrade_coefficients(computed, g.kh, r);
    ResultLine used = file.line();
    read_group_subgrade_coefficients(used, g.kh_used, r);
    ResultLine widths = file.line();
    read_values(widths, g.e0);
    read_values(widths, g.pile_width, formats::kEffectiveWidthDomain);
  }

  ResultLine corrosion = file.line();
  r.corrosion_index = file.within_range(corrosion.integer(), kCorrosionZonesDomain);
  const bool by_rate = formats::corrodes_by_rate(calculation_mode);
  r.corrosion_rate = formats::rate_of(corrosion, by_rate, formats::kCorrosionRateDomain);
  r.service_years = formats::service_life_of(file, corrosion.integer(), by_rate, kServiceYearsDomain);
  r.corrosion_total = read_corrosion_total(corrosion, r.corrosion_index);

  ResultLine factors = file.line();
  r.tie_spacing = factors.drawn();
  r.tie_plan_angle = factors.real(formats::kComputedAngleDomain);
  read_quantities(factors, r.horizontal_component);

  ResultLine forces = file.line();
  read_quantities(forces, r.horizontal_force);
  read_quantities(forces, r.vertical_force);

  ResultLine modulus = file.line();
  r.young_modulus = modulus.real();
  r.modulus_mantissa = modulus.real();
  r.modulus_exponent = modulus.real();
  r.pile_kind = file.within_range(file.line().integer(), formats::kGroupPileKindDomain);
  for (GroupPileValues& g : r.piles) read_group_pile(file, r.pile_kind, g);

  read_group_determinants(file, r);
  ResultLine vertical = file.line();
  read_quantities(vertical, r.vertical_displacement);
  ResultLine horizontal = file.line();
  read_quantities(horizontal, r.horizontal_displacement);

  ResultLine bearing = file.line();
  r.bearing_case_count = file.count(bearing.integer(), kCaseCount, "支持力のケース数");
  r.bearing_pile_count = file.count(bearing.integer(), kGroupPiles, "支持力の杭数");
}

void read_bearing_section(ResultFile& file, BearingSection& r) {
  ResultLine head = file.line();
  r.pile_direction = file.within_range(head.integer(), kTensionFlagDomain);
  r.support_code = file.within_range(head.integer(), kTipCodeDomain);
  r.layer_count = file.count(head.integer(), kMaxBearingLayers, "支持力の層数");
  r.second_section_flag = file.within_range(head.integer(), kSecondSectionDomain);
  for (int i = 0; i < r.layer_count; ++i) read_layer_row(file.line(), r, i);
  read_line_values(file, r.totals_line);
  read_line_values(file, r.tip_line);
  read_line_values(file, r.section_line);
  r.pile_weight = r.section_line[5];
  if (r.second_section_flag == 1) {
    read_line_values(file, r.second_section_line);
    r.pile_weight = file.line().real();
  }
  read_line_values(file, r.result_line);
}

int read_negative_friction_switch(ResultFile& file) {
  return file.within_range(file.line().integer(), kNegativeFrictionSwitchDomain);
}

void read_negative_friction(ResultFile& file, NegativeFrictionSection& r) {
  ResultLine head = file.line();
  r.pile_number = file.within_range(head.integer(), kEntryNumberDomain);
  r.tip_soil_flag = file.within_range(head.integer(), kCohesiveTipDomain);
  r.tip_method = file.within_range(head.integer(), kTipCodeDomain);
  r.layer_count = file.count(head.integer(), kMaxBearingLayers, "負の周面摩擦の層数");
  for (int i = 0; i < r.layer_count; ++i) read_layer_row(file.line(), r, i);
  read_layer_row(file.line(), r, kTipRow);
  read_line_values(file, r.totals_line);
  read_line_values(file, r.section_line);
  read_line_values(file, r.tip_line);
  read_line_values(file, r.force_line);
  read_line_values(file, r.check_line);
  read_line_values(file, r.limit_line);
  read_line_values(file, r.h_pile_line);
  ResultLine cohesion = file.line();
  r.qu_divisor = cohesion.drawn();
  for (int i = 0; i < r.layer_count; ++i) r.layer_cohesion[i] = cohesion.drawn();
  r.layer_cohesion[kTipRow] = cohesion.drawn();
}

void write_header(std::FILE* f, const HikaeSikHeader& h) {
  write_numbers(f, h.cal_mode, h.rounding_switch, h.case_count, h.towing_flag, h.arbitrary_pressure_flag,
                formats::anchorage_code(h.anchorage_type), h.corrosion_switch, h.tie_kind, h.tie_material,
                h.apparent_seismic_method);
  write_numbers(f, h.seismic_clay_formula, h.seismic_clay_method, h.rwl_seismic_handling, h.clay_active_method,
                h.negative_root_method, h.seismic_passive_angle_method, h.seismic_clay_compare_upper,
                h.seismic_clay_compare_lower);
  write_numbers(f, h.anchorage_method, h.ground_n_value, h.embedment_coefficient);
  reals(f, {h.tie_level, h.tie_angle});
  reals(f, h.default_collapse_angles);
  reals(f, {h.residual_water_level, h.design_seismic_coefficient, h.apparent_seismic_coefficient,
            h.consolidation_coefficient, h.reserved_value, h.seabed_level[0], h.seabed_level[1],
            h.seabed_level_minus10[0], h.seabed_level_minus10[1]});
  write_numbers(f, h.allowable_displacement_switch, h.allowable_displacement[0], h.allowable_displacement[1],
                h.allowable_displacement[2]);
  write_numbers(f, h.superstructure_top_level, h.anchorage_top_length, h.anchorage_position_flag, h.anchor_tie_level,
                h.group_tie_level);
  reals(f, {h.equivalent_load_width, h.alpha_factor[0], h.alpha_factor[1]});
  write_numbers(f, h.k_reduction_switch);
  write_numbers(f, h.standard_code, h.pile_bearing_method, h.group_pile_kind, h.bearing_option_flag);
  write_numbers(f, h.seismic_digits);
  write_numbers(f, h.ground_below_tie_flag);
  write_numbers(f, h.towing_force, h.sharing_count);
  reals(f, {h.joint_efficiency_embedment_i, h.joint_efficiency_section_i, h.joint_efficiency_section_z});
  reals(f, {h.tie_corrosion_allowance, h.wale_corrosion_allowance[0], h.wale_corrosion_allowance[1],
            h.anchor_pile_corrosion_allowance});
  write_numbers(f, h.virtual_projection_flag);
}

TipTreatmentValues tip_treatment_values(const BearingSection& r) {
  return {r.tip_line[1], r.tip_line[2], r.tip_line[3]};
}

TipTreatmentValues tip_treatment_values(const NegativeFrictionSection& r) {
  constexpr int kBothValues = 1;
  if (r.tip_method == kBothValues) return {r.tip_line[0], r.tip_line[2], r.tip_line[1]};
  return {r.tip_line[0], r.tip_line[1], 0.0};
}

std::string_view wale_heading(int side) { return side == kFrontWallSide ? kFrontWaleHeading : kAnchorageWaleHeading; }

void write_tie_rod_section(std::FILE* f, const TieRodSection& r) {
  heading_line(f, kTieRodHeading);
  const TieLoads& l = r.loads;
  write_numbers(f, l.case_count, l.towing_flag, r.service_years, r.corrosion_rate, r.corrosion_allowance);
  reals(f, {l.reaction[0], l.reaction[1], l.reaction[2], l.load_width});
  write_numbers(f, l.angle_cross, l.angle_plan, l.towing_force, l.sharing_count);
  reals(f, {l.tie_force[0], l.tie_force[1], l.tie_force[2], r.allowable_stress[0], r.allowable_stress[1],
            r.allowable_stress[2]});
  reals(f, {r.required_diameter[0], r.required_diameter[1], r.required_diameter[2], r.diameter, r.section_area,
            r.stress[0], r.stress[1], r.stress[2]});
}

void write_tie_member_section(std::FILE* f, const TieMemberSection& r) {
  heading_line(f, kTieMemberHeading);
  const TieLoads& l = r.loads;
  write_numbers(f, l.case_count, l.towing_flag, l.reaction[0], l.reaction[1], l.reaction[2], l.load_width);
  write_numbers(f, l.angle_cross, l.angle_plan, l.towing_force, l.sharing_count, l.tie_force[0], l.tie_force[1],
                l.tie_force[2]);
  const std::string_view name = r.member_name.view();
  std::fprintf(f, "%f  %f  %f  %f  %.*s\n", r.reserved_value, r.capacity[0], r.capacity[1], r.capacity[2],
               static_cast<int>(name.size()), name.data());
}

void write_wale_section(std::FILE* f, const WaleSection& r, std::string_view heading) {
  heading_line(f, heading);
  const TieLoads& l = r.loads;
  write_numbers(f, l.case_count, l.towing_flag, r.service_years, r.tie_spacing, r.corrosion_rate,
                r.corrosion_allowance);
  write_numbers(f, l.towing_force, l.sharing_count, l.tie_force[0], l.tie_force[1], l.tie_force[2]);
  reals(f, {r.moment[0], r.moment[1], r.moment[2], r.governing_moment});
  reals(f, {r.allowable_stress[0], r.allowable_stress[1], r.allowable_stress[2], r.governing_allowable});
  reals(f, {r.height, r.width, r.web, r.flange, r.listed_modulus, r.section_modulus, r.stress[0], r.stress[1],
            r.stress[2]});
  write_numbers(f, r.moment_denominator, r.check_flag);
  write_numbers(f, r.wale_kind);
  text_line(f, r.section_name.view());
}

void write_tie_length_section(std::FILE* f, const TieLengthSection& r) {
  heading_line(f, kTieLengthHeading);
  write_numbers(f, r.row_count, r.first_active_row, r.first_passive_row);
  reals(f, {r.active_length, r.passive_length, r.required_distance, r.front_start_level, r.anchor_start_length});
  for (int k = 0; k < r.row_count; ++k) reals(f, {r.row_level[k], r.row_thickness[k], r.row_angle[k], r.row_length[k]});
  write_numbers(f, r.replacement_switch, r.figure_values[0], r.figure_values[1], r.figure_values[2], r.figure_values[3],
                r.figure_values[4]);
  write_numbers(f, r.plate_top_level, r.plate_bottom_level, r.plate_tie_level, r.plate_layout_flag, r.plate_value_b,
                r.plate_value_a);
  reals(f, {r.group_length});
}

void write_layer_seismic_section(std::FILE* f, const LayerSeismicSection& r, std::string_view heading) {
  heading_line(f, heading);
  write_numbers(f, r.layer_count, r.first_layer);
  for (int i = 0; i < r.layer_count; ++i) {
    reals(f, {r.apparent_coef_top[i], r.apparent_coef_bottom[i], r.level_top[i], r.level_bottom[i]});
    reals(f, {r.thickness[i], r.factor_d_top[i], r.factor_d_bottom[i], r.factor_e_top[i], r.factor_e_bottom[i]});
    reals(f, {r.factor_f_top[i], r.factor_f_bottom[i], r.value_g[i], r.value_h[i]});
    reals(f, {r.seismic_angle_top[i], r.seismic_angle_bottom[i]});
    reals(f, {r.value_j[i], r.value_k[i], r.value_l[i]});
  }
}

void write_decided_distances(std::FILE* f, const DecidedDistances& d) {
  heading_line(f, kDecidedDistancesHeading);
  reals(f, d.values);
}

void write_horizontal_forces(std::FILE* f, const HorizontalForceSection& r, std::string_view heading) {
  heading_line(f, heading);
  write_numbers(f, r.layer_count);
  write_numbers(f, r.side_code, r.reduction_coefficient, r.reduction_unit_weight, r.reduction_depth, r.reduction_force,
                r.reduction_flag);
  for (int i = 0; i < r.layer_count; ++i) {
    reals(f, {r.layer_levels[i][0], r.layer_levels[i][1], r.layer_pressures[i][0], r.layer_pressures[i][1]});
  }
  write_numbers(f, r.part_count, r.total_force);
  for (int i = 0; i < r.part_count; ++i) {
    write_numbers(f, r.part_shape[i], r.part_pressure[i], r.part_height[i], r.part_force[i]);
  }
}

void write_plate_safety_factors(std::FILE* f, const PlateSafetySection& r) {
  heading_line(f, kPlateSafetyHeading);
  reals(f, {r.plate_top_level, r.plate_bottom_level, r.plate_tie_level});
  for (int c = 0; c < kCaseCount; ++c) {
    reals(f, {r.active_resultant[c], r.passive_resultant[c], r.plate_tie_force[c], r.plate_safety_factor[c],
              r.required_safety_factor[c]});
  }
  reals(f, {r.tie_spacing});
}

namespace {

// Line 1 of either section, then (after the level lines of the method) the
// corrosion and load line, the section name and the section products.
void write_identity(std::FILE* f, const AnchorPileSection& r) {
  write_numbers(f, r.corrosion_index, r.section_number, r.pile_kind, r.user_added_section);
}

void write_section_lines(std::FILE* f, const AnchorPileSection& r) {
  NumberLine line(f);
  line.real(r.corrosion_rate).integer(r.service_years);
  line.reals({r.corrosion_total, r.anchor_spacing, r.tie_force[0], r.tie_force[1], r.tie_force[2]});
  if (r.pipe_diameter > 0) line.reals({r.pipe_diameter, r.pipe_thickness, r.pipe_half_loss[0], r.pipe_half_loss[1]});
  if (r.pile_kind == formats::kSteelKind && r.sheet_pile_step_given) {
    line.reals({r.sheet_pile_t1, r.sheet_pile_t2, r.sheet_pile_depth}).integer(r.significant_digits);
  }
  line.end();
  text_line(f, r.section_name.view());
  reals(f, {r.z[0], r.z_width[0], r.i[0], r.i_width[0], r.z[1], r.z_width[1], r.i[1], r.i_width[1], r.figure_value[0],
            r.figure_value[1]});
  reals(f, {r.z_reduced[0], r.i_reduced_section[0], r.i_reduced_embedment[0], r.z_reduced[1], r.i_reduced_section[1],
            r.i_reduced_embedment[1]});
}

void write_closing_lines(std::FILE* f, const AnchorPileSection& r, const double (&kept)[kCaseCount]) {
  reals(f, r.first_zero_depth);
  reals(f, r.embedment_length);
  reals(f, {r.required_length[0], r.required_length[1], r.required_length[2], r.decided_length});
  reals(f, r.embedment_summary);
  reals(f, {r.embedment_levels[0], r.embedment_levels[1], r.embedment_levels[2], r.head_displacement[0],
            r.head_displacement[1], r.head_displacement[2]});
  reals(f, {kept[0], kept[1], kept[2], r.young_modulus, r.reserved[0], r.reserved[1]});
  reals(f, {r.ground_width[0], r.ground_width[1], r.anchor_width[0], r.anchor_width[1], r.crack_moment,
            r.design_resistance[0], r.design_resistance[1], r.design_resistance[2]});
}

// A line of the `leading` values, then `count` values of efficiency set e
// from v[first + 2i + e].
void write_interleaved_line(std::FILE* f, std::initializer_list<double> leading, const double* v, int first, int count,
                            int e) {
  NumberLine line(f);
  line.reals(leading);
  for (int i = 0; i < count; ++i) line.real(v[first + 2 * i + e]);
  line.end();
}

void write_curve_block(std::FILE* f, const PhriCurveBlock& a, int e) {
  reals(f, {a.log_ts[0][e], a.log_ts[1][e]});
  constexpr int kColumnsPerLine = 2;
  for (int first = 0; first < kCurveColumns; first += kColumnsPerLine) {
    NumberLine line(f);
    for (int k = first; k < first + kColumnsPerLine && k < kCurveColumns; ++k) {
      for (int s = 0; s < kCorrosionStates; ++s) {
        for (int row = 0; row < kCurveRows; ++row) line.real(a.curve_rows[k][s][e][row]);
      }
    }
    line.end();
  }
}

void write_scaling_block(std::FILE* f, const PhriScalingBlock& scaling, int e) {
  const double* v = scaling.v;
  write_interleaved_line(f, {v[0], v[1]}, v, 2, 4, e);
  write_interleaved_line(f, {v[10], v[11], v[12], v[13]}, v, 14, 4, e);
  struct Run {
    int first, count;
  };
  for (const Run run : {Run{22, 8}, Run{38, 8}, Run{54, 8}, Run{70, 2}, Run{74, 8}, Run{90, 2}}) {
    write_interleaved_line(f, {}, v, run.first, run.count, e);
  }
}

void write_group_pile(std::FILE* f, const GroupPileValues& g) {
  text_line(f, g.pile_name.view());
  reals(f, {g.tip_depth});
  reals(f, {g.pipe_diameter[0], g.pipe_diameter[1], g.pipe_thickness[0], g.pipe_thickness[1]});
  reals(f, {g.h_height[0], g.h_height[1], g.h_width[0], g.h_width[1], g.h_web[0], g.h_web[1], g.h_flange[0],
            g.h_flange[1]});
  write_numbers(f, g.steel_grade, g.inclination);
  reals(f, {g.pile_z[0], g.pile_i[0], g.pile_z[1], g.pile_i[1], g.pile_ei[0], g.pile_ei[1]});
  reals(f, {g.pile_stress[0], g.pile_stress[1], g.pile_stress[2], g.pile_allowable[0], g.pile_allowable[1],
            g.pile_allowable[2]});
  reals(f, {g.effective_width[0], g.effective_width[1], g.ground_width[0], g.ground_width[1]});
  reals(f, {g.pile_area[0], g.pile_area[1], g.spring_length});
  reals(f, g.beta);
  reals(f, {g.axial_spring, g.lateral_spring[0], g.lateral_spring[1], g.lateral_spring[2]});
  reals(f, {g.axial_force[0], g.axial_force[1], g.axial_force[2], g.transverse_force[0], g.transverse_force[1],
            g.transverse_force[2]});
  write_numbers(f, g.pile_flag);
}

}  // namespace

void write_chang_section(std::FILE* f, const ChangSection& r) {
  heading_line(f, kChangHeading);
  write_identity(f, r);
  reals(f, {r.top_level, r.tie_level, r.projection_length[0], r.projection_length[1], r.projection_length[2]});
  reals(f, r.kh);
  reals(f, r.kh_used);
  write_numbers(f, r.kh_method, r.kh_source, r.e0[0], r.e0[1], r.pile_width[0], r.pile_width[1]);
  write_section_lines(f, r);
  reals(f, {r.reduction_ratio, r.beta[0][0], r.beta[0][1], r.beta[0][2], r.beta[1][0], r.beta[1][1], r.beta[1][2],
            r.max_moment[0], r.max_moment[1], r.max_moment[2]});
  reals(f, {r.stress[0], r.stress[1], r.stress[2], r.resisting[0], r.resisting[1], r.resisting[2], r.corrosion_factor});
  reals(f, r.corrosion_table);
  write_closing_lines(f, r, r.head_rotation);
}

void write_phri_section(std::FILE* f, const PhriSection& r) {
  heading_line(f, kPhriHeading);
  write_identity(f, r);
  reals(f, {r.top_level, r.tie_level, r.projection_length[0], r.projection_length[1], r.projection_length[2], r.k_value,
            r.k_used});
  write_section_lines(f, r);
  reals(f, {r.reduction_ratio, r.bk[0], r.bk[1], r.max_moment[0], r.max_moment[1], r.max_moment[2]});
  reals(f, {r.stress[0], r.stress[1], r.stress[2], r.resisting[0], r.resisting[1], r.resisting[2]});
  reals(f, {r.corrosion_factor, r.corrosion_table[0], r.corrosion_table[1], r.corrosion_table[2], r.corrosion_table[3],
            r.corrosion_table[4]});
  reals(f, r.ei);
  write_closing_lines(f, r, r.kept_values);
}

void write_phri_projection_section(std::FILE* f, const PhriProjectionSection& section) {
  heading_line(f, kPhriProjectionHeading);
  for (int c = 0; c < kCaseCount; ++c) {
    if (!section.computed[c]) continue;
    for (int e = 0; e < kEfficiencySets; ++e) {
      write_curve_block(f, section.curves[c], e);
      write_scaling_block(f, section.scalings[c], e);
    }
  }
}

void set_soil_layer_fillers(EarthPressureBlock& b, int i) {
  b.water_pressure_top[i] = kSoilLayerFiller;
  b.water_pressure_bottom[i] = kSoilLayerFiller;
  for (auto& values : b.seabed_check) values[i] = kSoilLayerFiller;
  b.sign_change_flag[i] = kSoilLayerFlagFiller;
  b.sign_change_level[i] = kSoilLayerFiller;
}

void write_chang_moment_table(std::FILE* f, const MomentTable& table) { write_moment_table(f, table); }

namespace {

// The values of the tip lines, which the pile's installation method and its
// tip treatment decide: a driven pile's N values, an embedded pile's plugging
// effect and N value, an inner-excavated pile's tip resistance and the
// values of its treatment.
int bearing_tip_values(int installation_method, int tip_treatment) {
  if (installation_method == kDrivenPiles) return 5;
  if (installation_method == kEmbeddedPiles) return 3;
  switch (tip_treatment) {
    case 1: return 4;
    case 2:
    case 3:
    case 5: return 3;
    default: return 2;
  }
}

int negative_friction_tip_values(int installation_method, int tip_treatment) {
  if (installation_method == kDrivenPiles) return 4;
  if (installation_method == kEmbeddedPiles) return 2;
  switch (tip_treatment) {
    case 1: return 3;
    case 2:
    case 3:
    case 5: return 2;
    default: return 1;
  }
}

void listing_heading(std::FILE* f, int installation_method) {
  text_line(f, installation_method == kDrivenPiles ? "$ 打ち込み鋼管杭 " : "$   中堀杭");
}

template <typename Record>
void layer_row(std::FILE* f, const Record& r, int i) {
  reals(f, {r.layer_length[i], r.layer_n_value[i], r.layer_sand_friction[i], r.layer_clay_strength[i],
            r.layer_clay_friction[i]});
}

constexpr int kBearingResultValues = 6;  // of an inner-excavated pile, before its two zeros

}  // namespace

void write_bearing_heading(std::FILE* f) { heading_line(f, kBearingHeading); }

void write_bearing_case_heading(std::FILE* f, int bearing_case) { std::fprintf(f, "$ケース%d\n", bearing_case + 1); }

void write_bearing_section(std::FILE* f, const BearingSection& r, int installation_method) {
  listing_heading(f, installation_method);
  write_numbers(f, r.pile_direction, r.support_code, r.layer_count, r.second_section_flag);
  for (int i = 0; i < r.layer_count; ++i) layer_row(f, r, i);
  value_line(f, r.totals_line, 2, "  ");
  value_line(f, r.tip_line, bearing_tip_values(installation_method, r.support_code));
  reals(f, r.section_line);
  if (r.second_section_flag == 1) {
    reals(f, r.second_section_line);
    reals(f, {r.pile_weight});
  }
  if (installation_method == kDrivenPiles) {
    reals(f, r.result_line);
  } else {
    leading_values(f, r.result_line, kBearingResultValues);
    std::fputs(" 0 0\n", f);
  }
}

void write_negative_friction_switch(std::FILE* f, int negative_friction_switch) {
  heading_line(f, kNegativeFrictionHeading);
  write_numbers(f, negative_friction_switch);
}

void write_negative_friction(std::FILE* f, const NegativeFrictionSection& r, int installation_method) {
  const bool driven = installation_method == kDrivenPiles;
  listing_heading(f, installation_method);
  write_numbers(f, r.pile_number, r.tip_soil_flag, r.tip_method, r.layer_count);
  for (int i = 0; i < r.layer_count; ++i) layer_row(f, r, i);
  if (r.layer_count >= 0) layer_row(f, r, kTipRow);
  value_line(f, r.totals_line, 2, "  ");
  value_line(f, r.section_line, 4, driven ? "  " : " ");
  value_line(f, r.tip_line, negative_friction_tip_values(installation_method, r.tip_method));
  reals(f, r.force_line);
  reals(f, r.check_line);
  reals(f, r.limit_line);
  if (driven) {
    reals(f, r.h_pile_line);
  } else {
    std::fputs("0.0 0.0 0.0 0.0\n", f);
  }
  NumberLine cohesion(f);
  cohesion.real(r.qu_divisor);
  for (int i = 0; i < r.layer_count; ++i) cohesion.real(r.layer_cohesion[i]);
  cohesion.real(r.layer_cohesion[kTipRow]).end();
}

void write_pile_group_section(std::FILE* f, const PileGroupSection& r) {
  heading_line(f, kPileGroupHeading);
  write_numbers(f, r.case_count, r.towing_flag, r.towing_force, r.sharing_count, r.lateral_flag, r.spring_method,
                r.installation_method);
  reals(f, r.group_conditions);
  reals(f, {r.seismic_coefficient, r.concrete_unit_weight, r.water_unit_weight});
  write_numbers(f, r.cover_count, r.vertical_extra[0], r.vertical_extra[1]);
  for (int i = 0; i < r.cover_count; ++i) {
    reals(f, {r.cover_levels[i][0], r.cover_levels[i][1], r.cover_unit_weight[i], r.cover_unit_weight_seismic[i],
              r.cover_weight[i], r.cover_weight_seismic[i]});
  }
  write_numbers(f, r.second_super_flag, r.super_unit_weight[0], r.super_unit_weight[1], r.super_unit_weight[2],
                r.super_height[0], r.super_height[1], r.super_height[2], r.super_weight[0], r.super_weight[1],
                r.super_weight[2]);
  write_numbers(f, r.kh_method, r.kh_source);
  for (const GroupPileValues& g : r.piles) {
    reals(f, g.kh);
    reals(f, g.kh_used);
    reals(f, {g.e0[0], g.e0[1], g.pile_width[0], g.pile_width[1]});
  }
  write_numbers(f, r.corrosion_index, r.corrosion_rate, r.service_years, r.corrosion_total);
  reals(f, {r.tie_spacing, r.tie_plan_angle, r.horizontal_component[0], r.horizontal_component[1],
            r.horizontal_component[2]});
  reals(f, {r.horizontal_force[0], r.horizontal_force[1], r.horizontal_force[2], r.vertical_force[0],
            r.vertical_force[1], r.vertical_force[2]});
  reals(f, {r.young_modulus, r.modulus_mantissa, r.modulus_exponent});
  write_numbers(f, r.pile_kind);
  for (const GroupPileValues& g : r.piles) write_group_pile(f, g);
  reals(f, r.group_axial_value);
  reals(f, r.vertical_displacement);
  reals(f, r.horizontal_displacement);
  write_numbers(f, r.bearing_case_count, r.bearing_pile_count);
}

}  // namespace formats
