#include "formats/neire_sik.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "formats/cal_nir.h"
#include "formats/given_corrosion_loss.h"
#include "formats/number_line.h"
#include "formats/printed_numbers.h"
#include "formats/readers.h"
#include "formats/result_sections.h"
#include "formats/value_domains.h"
#include "platform/program_exit.h"

namespace formats {

namespace {

using formats::ResultFile;
using formats::ResultLine;

// A plain line of the file is read in parts of at most this many bytes.
constexpr int kFlagLineBytes = 80;
// Rows after the strips of a load-strip section: the engine writes the
// extra row after every table, and the maximum-moment strips hold the point
// of the maximum moment in it.
constexpr int kExtraRows = 1;
// How far a net load's depth may lie outside the strips of a side, and its
// intensity beyond the bounds the sides give, by the rounding of the levels
// and intensities that the engines print and interpolate.
constexpr double kNetLoadDepthSlack = 0.0005;
constexpr double kNetLoadSlack = 0.002;
constexpr double kNetLoadShare = 1e-9;
// The decided section's name line.
constexpr std::size_t kSectionNameBytes = 67;
// The decimals of the file's reals ("%f"), and those the engines round a
// load triangle's moment to.
constexpr int kFilePrintedDecimals = 6;
constexpr int kStripMomentDecimals = 3;
// The deflection chapter prints the last two trial rows.
constexpr int kFewestDeflectionRows = 2;

// The depth below the tie of a level of the file.
double depth(double tie_level, double level) { return tie_level - level; }

[[noreturn]] void refuse(const ResultFile& file, std::string_view what) {
  file.refuse(std::string(what) + "が正しくありません");
}

// The kinds of a strip: no triangle, one triangle, two (a reaction strip).
constexpr int kFirstStripKind = 0;
constexpr int kLastStripKind = 2;

// One end of a strip as its line carries it: the level, the intensity, and
// the force of the end's load triangle, its arm and its moment about the
// tie. The moment is the force times the arm (the engines round it to the
// third decimal, or leave it unrounded).
struct StripEnd {
  double& level;
  double& intensity;
  double& force;
  double& lever;
  double& moment;
};

void read_strip_end(ResultLine& line, StripEnd end, double tie_level) {
  end.level = depth(tie_level, line.drawn());
  end.intensity = line.real(formats::kIntensityDomain);
  end.force = line.real(formats::kStripForceDomain);
  end.lever = line.drawn();
  end.moment = line.real(formats::kStripMomentDomain);
}

void check_strip_moment(const ResultLine& line, const StripEnd& end) {
  if (!formats::printed_moment_holds(end.moment, kStripMomentDecimals, end.force, end.lever, kFilePrintedDecimals)) {
    line.refuse(formats::moment_not_product("荷重分割", end.moment, end.force, end.lever));
  }
}

// The values a side's load table takes at `depth`: at a strip boundary,
// those of both strips that meet there.
template <typename Visit>
void side_values_at(const LoadStripTable& side, double depth, Visit visit) {
  for (int k = 0; k < side.count; ++k) {
    const double top = side.top[k];
    const double bottom = side.bottom[k];
    if (depth < top - kNetLoadDepthSlack || depth > bottom + kNetLoadDepthSlack) continue;
    const double share = bottom > top ? std::clamp((depth - top) / (bottom - top), 0.0, 1.0) : 0.0;
    visit(side.intensity_top[k] + share * (side.intensity_bottom[k] - side.intensity_top[k]));
  }
}

// The most a net load of free earth support takes at `depth`: the engine
// takes the passive pressure off the active one no further than to nothing,
// so the net load lies within 0 and the active pressure (where it presses)
// plus the passive one where that pulls (a given passive pressure below 0).
double largest_net_load(const NetLoadSides& sides, double depth) {
  double active = 0.0;
  double passive_pull = 0.0;
  side_values_at(sides.active, depth, [&active](double value) { active = std::max(active, value); });
  side_values_at(sides.passive, depth,
                 [&passive_pull](double value) { passive_pull = std::max(passive_pull, -value); });
  return active + passive_pull;
}

void check_net_load(const ResultLine& line, const NetLoadSides* sides, double depth, double intensity) {
  if (sides == nullptr) return;
  const double largest = largest_net_load(*sides, depth);
  const double slack = kNetLoadSlack + kNetLoadShare * std::fabs(largest);
  if (intensity >= -slack && intensity <= largest + slack) return;
  line.refuse("荷重強度(" + number_text(intensity) + ")が主働側と受働側の荷重強度から求まる範囲(0以上" +
              number_text(largest) + "以下)を超えています");
}

// The strips run down to the bottom of the soil profile: the passive
// pressure of a deep profile, the force of its lowest strip and that force's
// moment grow with the depth (its square, its cube), beyond the loads of the
// wall above it. The pressure is read as the pressure it is, the force and
// the moment within what the free-earth chapter prints.
void read_strip(ResultFile& file, LoadStripTable& t, int k, bool with_bottom, double tie_level,
                const NetLoadSides* sides) {
  ResultLine strip = file.line();
  t.kind[k] = file.within_range(strip.integer(), kFirstStripKind, kLastStripKind, "荷重分割の種類");
  t.concentrated_force[k] = strip.drawn();
  t.concentrated_moment[k] = strip.real(formats::kMomentDomain);
  ResultLine top = file.line();
  const StripEnd top_end{t.top[k], t.intensity_top[k], t.force_top[k], t.lever_top[k], t.moment_top[k]};
  read_strip_end(top, top_end, tie_level);
  // The extra row, at a level of its own, holds the moment of the loads
  // above it (the maximum moment's point) where a strip holds its own.
  if (!with_bottom) return;
  check_strip_moment(top, top_end);
  check_net_load(top, sides, t.top[k], t.intensity_top[k]);
  // The strips run down from the top of the loads, each from its top to its
  // bottom, as the engine writes them.
  if (k > 0 && t.top[k] < t.top[k - 1]) top.refuse("荷重分割の標高の順序が正しくありません");
  ResultLine bottom = file.line();
  const StripEnd bottom_end{t.bottom[k], t.intensity_bottom[k], t.force_bottom[k], t.lever_bottom[k],
                            t.moment_bottom[k]};
  read_strip_end(bottom, bottom_end, tie_level);
  check_strip_moment(bottom, bottom_end);
  if (t.bottom[k] < t.top[k]) bottom.refuse("荷重分割の標高の順序が正しくありません");
  check_net_load(bottom, sides, t.bottom[k], t.intensity_bottom[k]);
}

// The values the header's switches can take.
struct HeaderSwitch {
  int* field;
  int low;
  int high;
  const char* what;
};

void heading_line(std::FILE* file, std::string_view heading) {
  std::fprintf(file, "%.*s\n", static_cast<int>(heading.size()), heading.data());
}

// The level of the file of a depth below the tie.
double level(double tie_level, double depth) { return tie_level - depth; }

}  // namespace

std::string_view case_name(int case_index) { return case_index == formats::kSeismicCase ? "地震時" : "常  時"; }

std::string case_heading(std::string_view title, int case_index) {
  return "$ " + std::string(title) + "[" + std::string(case_name(case_index)) + "]";
}

void write_neire_sik_header(std::FILE* file, const NeireSikHeader& h) {
  write_numbers(file, h.cal_mode, h.rounding_switch, h.case_count, h.embedment_method, h.safety_factor_switch,
                h.fes_safety_factor[0], h.fes_safety_factor[1], h.deflection_safety_factor[0],
                h.deflection_safety_factor[1], h.virtual_bottom_switch, h.corrosion_switch, h.virtual_bottom_method);
  write_numbers(file, h.seabed_level[0], h.seabed_level[1], h.ground_top_level, h.tie_level, h.low_water_level);
  write_numbers(file, h.cathodic_switch, h.cathodic_rate, h.cathodic_years);
  write_numbers(file, h.rowe_switch, h.embedment_depth_switch);
  write_numbers(file, h.given_depth_count);
}

void write_load_strips(std::FILE* file, const LoadStripTable& t, int extra_rows, std::string_view heading,
                       double tie_level) {
  heading_line(file, heading);
  write_numbers(file, t.count, t.header[0], t.header[1], t.header[2]);
  write_numbers(file, t.totals[0], t.totals[1], t.totals[2], t.totals[3], t.totals[4], extra_rows);
  const int rows = std::min(t.count + extra_rows, kMaxStrips);
  for (int k = 0; k < rows; ++k) {
    write_numbers(file, t.kind[k], t.concentrated_force[k], t.concentrated_moment[k]);
    write_reals(file,
                {level(tie_level, t.top[k]), t.intensity_top[k], t.force_top[k], t.lever_top[k], t.moment_top[k]});
    if (k >= t.count) continue;
    write_reals(file, {level(tie_level, t.bottom[k]), t.intensity_bottom[k], t.force_bottom[k], t.lever_bottom[k],
                       t.moment_bottom[k]});
  }
}

void write_virtual_bottom(std::FILE* file, const VirtualBottomRecord& r, std::string_view heading, double tie_level) {
  heading_line(file, heading);
  write_numbers(file, r.flag, level(tie_level, r.depth));
  write_numbers(file, level(tie_level, r.upper), level(tie_level, r.lower), r.active_upper, r.active_lower,
                r.passive_upper, r.passive_lower);
}

void write_embedment_length(std::FILE* file, const EmbedmentLengthRecord& r, std::string_view heading,
                            double tie_level) {
  heading_line(file, heading);
  const auto& a = r.side[0];
  const auto& p = r.side[1];
  write_numbers(file, r.safety_factor, r.balance_depth);
  for (int k = 0; k < 2; ++k) {
    write_numbers(file, level(tie_level, r.bracket_depth[k]), r.bracket_factored_active[k], r.bracket_passive[k]);
  }
  write_numbers(file, a.p1, a.q, p.p1, p.q);
  write_numbers(file, a.t, p.t);
  write_numbers(file, a.u2, a.u1, p.u2, p.u1);
  for (const auto* side : {&a, &p}) {
    write_numbers(file, side->p1, side->p2, side->h, side->s, side->q);
  }
  write_numbers(file, a.t, p.t);
  write_numbers(file, a.e3, a.e2, a.e1, p.e3, p.e2, p.e1);
  write_numbers(file, a.c[0], a.c[1], a.c[2], a.c[3], p.c[0], p.c[1], p.c[2], p.c[3]);
  write_numbers(file, r.balance[0], r.balance[1], r.balance[2], r.balance[3]);
  write_numbers(file, r.sea_bottom_level, r.strip_top_level, r.balance_depth, r.required_depth);
}

void write_shear_zero_data(std::FILE* file, const ShearZeroRecord& r, std::string_view heading, double tie_level) {
  heading_line(file, heading);
  write_numbers(file, r.row_count, r.tie_reaction);
  for (int k = 0; k < r.row_count; ++k) {
    const auto& row = r.rows[k];
    write_numbers(file, level(tie_level, row.depth), row.load, row.cumulative, row.shear);
  }
  write_numbers(file, r.top_shear, r.top_intensity, r.top_intensity, r.slope);
  write_numbers(file, r.quadratic[0], r.quadratic[1], r.quadratic[2]);
  write_numbers(file, r.distance, level(tie_level, r.depth), r.intensity);
}

void write_deflection_embedment(std::FILE* file, const DeflectionAngleTable& t, std::string_view heading,
                                double tie_level) {
  heading_line(file, heading);
  write_numbers(file, t.count);
  for (int k = 0; k <= t.count && k < kMaxDeflectionRows; ++k) {
    const auto& row = t.rows[k];
    write_numbers(file, level(tie_level, row.depth), row.angle, row.tie, row.bottom);
  }
  write_numbers(file, t.sea_bottom_level, t.zero_angle_level, t.required_depth);
}

void write_section_properties(std::FILE* file, const SectionCheckRecord& r, std::string_view heading) {
  heading_line(file, heading);
  write_numbers(file, r.corrosion_result, r.kind, r.user_added, r.required_depth[0], r.required_depth[1],
                r.required_depth[2]);
  write_numbers(file, r.sea_bottom_level[0], r.required_tip_level[0], r.case_depth[0], r.sea_bottom_level[1],
                r.required_tip_level[1], r.case_depth[1]);
  write_numbers(file, r.gov_pile_top_level, r.gov_sea_bottom_level, r.gov_depth, r.gov_length, r.gov_rounded_length);
  write_numbers(file, r.pile_top_level, r.rounded_length, r.tip_level, r.max_moment[0], r.max_moment[1]);
  write_numbers(file, r.corrosion_rate[0], r.corrosion_rate[1], r.service_life, r.swapped[0], r.swapped[1],
                r.allowances[0], r.allowances[1], r.allowances[2], r.allowances[3]);
  write_numbers(file, r.section_number);
  std::fprintf(file, "%s\n", r.name.c_str());
  write_numbers(file, r.pitch, r.pile_i, r.pile_z, r.i, r.z, r.i_corroded, r.z_corroded, r.z_corroded_unrounded,
                r.pipe_diameter, r.pipe_thickness);
  write_numbers(file, r.z_ratio[0], r.z_ratio[1], r.stress[0], r.stress[1], r.allowable[0], r.allowable[1], r.ratio[0],
                r.ratio[1]);
  const double* c = r.corrosion_coefficients;
  write_numbers(file, c[0], c[1], c[2], c[3], c[4]);
  write_numbers(file, r.e, r.e_mantissa, r.e_exponent);
  for (int k = 0; k < formats::kWallCaseCount; ++k) {
    write_numbers(file, r.tip_active_moment[k], r.tip_passive_moment[k], r.tip_level_case[k], r.tip_safety_factor[k]);
  }
}

void write_rowe_data(std::FILE* file, const RoweRecord& r, std::string_view heading) {
  heading_line(file, heading);
  write_numbers(file, r.e, r.i[0], r.i[1], r.k, r.h[0], r.h[1]);
  write_numbers(file, r.section_switch, r.rho[0], r.rho[1], r.omega[0], r.omega[1]);
  write_numbers(file, r.tie_factor[0], r.tie_factor[1], r.moment_factor[0], r.moment_factor[1]);
  write_numbers(file, r.reduced_moment[0], r.reduced_moment[1], r.reduced_tie[0], r.reduced_tie[1]);
  write_numbers(file, r.max_moment[0], r.max_moment[1], r.tie_reaction[0], r.tie_reaction[1]);
  write_numbers(file, r.check[0], r.check[1], r.rho_before[0], r.rho_before[1], r.omega_before[0], r.omega_before[1]);
  write_numbers(file, r.required_ratio[0], r.required_ratio[1], r.actual_ratio[0], r.actual_ratio[1], r.governing_case,
                r.fes_depth[0], r.fes_depth[1], r.adopted_depth[0], r.adopted_depth[1]);
  write_numbers(file, r.tip_depth[0], r.tip_depth[1], r.tip_ratio[0], r.tip_ratio[1], r.tip_check[0], r.tip_check[1]);
}

void write_dynamic_water_flag(std::FILE* file, int flag) { write_numbers(file, flag); }

void read_neire_sik_header(ResultFile& file, NeireSikHeader& h) {
  ResultLine l1 = file.line();
  h.cal_mode = l1.integer();
  h.rounding_switch = l1.integer();
  h.case_count = l1.integer();
  h.embedment_method = l1.integer();
  h.safety_factor_switch = l1.integer();
  h.fes_safety_factor[0] = l1.drawn();
  h.fes_safety_factor[1] = l1.drawn();
  h.deflection_safety_factor[0] = l1.drawn();
  h.deflection_safety_factor[1] = l1.drawn();
  h.virtual_bottom_switch = l1.integer();
  h.corrosion_switch = l1.integer();
  h.virtual_bottom_method = l1.integer();
  for (const HeaderSwitch& d :
       {HeaderSwitch{&h.cal_mode, 0, 1, "計算モード"}, HeaderSwitch{&h.rounding_switch, 0, 1, "丸め方法"},
        HeaderSwitch{&h.case_count, 1, formats::kWallCaseCount, "検討ケース数"},
        HeaderSwitch{&h.embedment_method, 1, 2, "矢板計算SW"},
        HeaderSwitch{&h.safety_factor_switch, 1, 2, "根入れ安全率SW"},
        HeaderSwitch{&h.virtual_bottom_switch, 1, 2, "仮想海底面計算SW"},
        HeaderSwitch{&h.corrosion_switch, 0, 1, "腐食SW"},
        HeaderSwitch{&h.virtual_bottom_method, 0, 1, "仮想海底面計算方法"}}) {
    file.within_range(*d.field, d.low, d.high, d.what);
  }

  ResultLine l2 = file.line();
  h.seabed_level[0] = l2.real(formats::kLevelDomain);
  h.seabed_level[1] = l2.real(formats::kLevelDomain);
  h.ground_top_level = l2.real(formats::kLevelDomain);
  h.tie_level = l2.real(formats::kLevelDomain);
  h.low_water_level = l2.real(formats::kLevelDomain);

  ResultLine l3 = file.line();
  h.cathodic_switch = file.within_range(l3.integer(), 0, 1, "電気防食SW");
  // Only a port design's protected wall computes with its protection.
  const bool protected_wall = formats::corrodes_by_rate(h.cal_mode) && h.cathodic_switch == 1;
  h.cathodic_rate = formats::rate_of(l3, protected_wall, formats::kProtectionRateDomain);
  h.cathodic_years = formats::service_life_of(file, l3.integer(), protected_wall,
                                              formats::service_years_domain("電気防食耐用年数"));

  ResultLine l4 = file.line();
  h.rowe_switch = file.within_range(l4.integer(), 0, 1, "ロウの方法で照査するSW");
  h.embedment_depth_switch = file.within_range(l4.integer(), 0, 1, "根入れ深度入力SW");

  h.given_depth_count = file.count(file.line().integer(), kMaxUserPositions, "任意位置曲げモーメント算出個数");
}

int read_dynamic_water_flag(ResultFile& file) {
  char line[kFlagLineBytes + 2] = {};
  const long start = std::ftell(file.get());
  if (std::fgets(line, sizeof line, file.get()) == nullptr) {
    platform::fatal_error("(ERROR)-結果ファイル(" + file.name() + ")のデータが途中で終わっています.");
  }
  std::string text(line);
  const bool whole_line = !formats::cuts_line(text, file.get());
  formats::strip_newlines(text);
  // The flag is 0 or 1 and stands alone on its line.
  ResultLine flag(text, file, start);
  if (!whole_line) flag.refuse(formats::kLineTooLong);
  const int value = flag.integer();
  if (!formats::within(value, 0, 1) || !flag.exhausted()) flag.refuse("動水圧の作用の有無が正しくありません");
  return value;
}

namespace {

int read_strip_table(ResultFile& file, LoadStripTable& t, double tie_level, const NetLoadSides* sides) {
  ResultLine head = file.line();
  t.count = file.count(head.integer(), kMaxStrips, "荷重分割数");
  t.header[kTieReaction] = head.drawn();
  t.header[kBottomReaction] = head.drawn();
  t.header[kLoadTopHeight] = head.drawn();
  ResultLine totals = file.line();
  // The sums of the strips, which run down to the bottom of the soil profile
  // (read_strip).
  for (double& total : t.totals) total = totals.real();
  const int extra_rows = file.within_range(totals.integer(), kExtraRows, kExtraRows, "荷重分割の追加行");
  file.count(t.count + extra_rows, kMaxStrips, "荷重分割数");
  for (int k = 0; k < t.count; ++k) read_strip(file, t, k, true, tie_level, sides);
  if (extra_rows > 0) read_strip(file, t, t.count, false, tie_level, sides);
  return extra_rows;
}

}  // namespace

int read_load_strips(ResultFile& file, LoadStripTable& t, double tie_level) {
  return read_strip_table(file, t, tie_level, nullptr);
}

int read_net_load_strips(ResultFile& file, LoadStripTable& t, double tie_level, const NetLoadSides& sides) {
  return read_strip_table(file, t, tie_level, &sides);
}

void read_embedment_length(ResultFile& file, EmbedmentLengthRecord& r, double tie_level) {
  auto& a = r.side[0];
  auto& p = r.side[1];
  ResultLine l1 = file.line();
  r.safety_factor = l1.drawn();
  r.balance_depth = l1.drawn();
  // The search brackets the balance down to the bottom of the soil profile,
  // where the moments of the pressures grow with the cube of its depth.
  for (int k = 0; k < 2; ++k) {
    ResultLine bracket = file.line();
    r.bracket_depth[k] = depth(tie_level, bracket.drawn());
    r.bracket_factored_active[k] = bracket.real();
    r.bracket_passive[k] = bracket.real();
  }
  ResultLine l4 = file.line();
  a.p1 = l4.drawn();
  a.q = l4.drawn();
  p.p1 = l4.drawn();
  p.q = l4.drawn();
  ResultLine l5 = file.line();
  a.t = l5.drawn();
  p.t = l5.drawn();
  ResultLine l6 = file.line();
  a.u2 = l6.drawn();
  a.u1 = l6.drawn();
  p.u2 = l6.drawn();
  p.u1 = l6.drawn();
  for (auto* side : {&a, &p}) {
    ResultLine terms = file.line();
    side->p1 = terms.drawn();
    side->p2 = terms.drawn();
    side->h = terms.drawn();
    side->s = terms.drawn();
    side->q = terms.drawn();
  }
  ResultLine l9 = file.line();
  a.t = l9.drawn();
  p.t = l9.drawn();
  ResultLine l10 = file.line();
  for (auto* side : {&a, &p}) {
    side->e3 = l10.drawn();
    side->e2 = l10.drawn();
    side->e1 = l10.drawn();
  }
  ResultLine l11 = file.line();
  for (auto* side : {&a, &p}) {
    for (double& c : side->c) c = l11.real();
  }
  ResultLine l12 = file.line();
  for (double& b : r.balance) b = l12.real();
  ResultLine l13 = file.line();
  r.sea_bottom_level = l13.drawn();
  r.strip_top_level = l13.drawn();
  r.balance_depth = l13.drawn();
  r.required_depth = l13.drawn();
}

void read_virtual_bottom_section(ResultFile& file, VirtualBottomRecord& r, double tie_level) {
  ResultLine l1 = file.line();
  r.flag = file.within_range(l1.integer(), 0, 1, "仮想海底面の位置のフラグ");
  r.depth = depth(tie_level, l1.drawn());
  // The engine writes the active strengths before the passive ones.
  ResultLine l2 = file.line();
  r.upper = depth(tie_level, l2.drawn());
  r.lower = depth(tie_level, l2.drawn());
  r.active_upper = l2.drawn();
  r.active_lower = l2.drawn();
  r.passive_upper = l2.drawn();
  r.passive_lower = l2.drawn();
}

void read_shear_zero_section(ResultFile& file, ShearZeroRecord& r, double tie_level) {
  ResultLine head = file.line();
  r.row_count = file.count(head.integer(), kMaxShearRows, "せん断力０点の行数");
  r.tie_reaction = head.drawn();
  for (int k = 0; k < r.row_count; ++k) {
    ResultLine row = file.line();
    auto& out = r.rows[k];
    out.depth = depth(tie_level, row.drawn());
    out.load = row.drawn();
    out.cumulative = row.drawn();
    out.shear = row.drawn();
  }
  ResultLine top = file.line();
  r.top_shear = top.drawn();
  r.top_intensity = top.drawn();
  top.drawn();  // the intensity once more
  r.slope = top.drawn();
  ResultLine quadratic = file.line();
  for (double& term : r.quadratic) term = quadratic.real();
  ResultLine zero = file.line();
  r.distance = zero.drawn();
  r.depth = depth(tie_level, zero.drawn());
  r.intensity = zero.drawn();
}

void read_deflection_embedment(ResultFile& file, DeflectionAngleTable& t, double tie_level) {
  // The trial rows and the zero-angle row after them.
  t.count = file.count(file.line().integer(), kMaxDeflectionRows - 1, "たわみ角の行数");
  if (t.count < kFewestDeflectionRows) refuse(file, "たわみ角の行数");
  for (int k = 0; k <= t.count; ++k) {
    ResultLine line = file.line();
    auto& row = t.rows[k];
    row.depth = depth(tie_level, line.drawn());
    row.angle = line.real();
    row.tie = line.drawn();
    row.bottom = line.drawn();
  }
  ResultLine result = file.line();
  t.sea_bottom_level = result.drawn();
  t.zero_angle_level = result.drawn();
  t.required_depth = result.drawn();
}

namespace {

// A steel-pipe sheet pile's outer diameter and wall thickness, which must
// leave a bore and a ring after the corrosion allowances read before them;
// other sections carry zeros there.
void read_pipe_dimensions(ResultLine& line, SectionCheckRecord& r) {
  if (r.kind != formats::kPipeKind) {
    r.pipe_diameter = line.real();
    r.pipe_thickness = line.real();
    return;
  }
  r.pipe_diameter = line.real(formats::kSectionDimensionDomain);
  r.pipe_thickness = line.real(formats::kSectionDimensionDomain);
  if (!formats::leaves_bore(r.pipe_diameter, r.pipe_thickness)) {
    line.refuse(formats::wall_without_bore(r.pipe_diameter, r.pipe_thickness));
  }
  for (const double allowance : r.allowances) {
    if (!formats::leaves_wall(r.pipe_thickness, allowance)) {
      line.refuse(formats::loss_through_wall(r.pipe_thickness, allowance));
    }
  }
}

}  // namespace

namespace {

// The decimals of the free-earth-support safety factor at the decided tip,
// which the engine rounds to them (the moments it divides are printed as
// the file prints its reals).
constexpr int kTipSafetyFactorDecimals = 2;

// The moments of the passive and active pressures about the tie at the
// decided tip and their ratio, the safety factor the report prints as
// Fs = Mp/Ma: the passive moment sums pressures that push against the wall
// and is never below 0, and the factor is the ratio of the two moments.
void read_tip_balance(ResultLine tip, SectionCheckRecord& r, int c) {
  r.tip_active_moment[c] = tip.real(formats::kMomentDomain);
  r.tip_passive_moment[c] = tip.real(formats::kMomentDomain);
  r.tip_level_case[c] = tip.drawn();
  r.tip_safety_factor[c] = tip.drawn();
  if (r.tip_passive_moment[c] < 0.0) {
    tip.refuse("受働側のモーメント(" + number_text(r.tip_passive_moment[c]) + ")が負です");
  }
  if (!printed_quotient_holds({r.tip_safety_factor[c], kTipSafetyFactorDecimals},
                              {r.tip_passive_moment[c], kFilePrintedDecimals},
                              {r.tip_active_moment[c], kFilePrintedDecimals})) {
    tip.refuse("根入れ安全率(" + number_text(r.tip_safety_factor[c]) + ")が受働側と主働側のモーメントの比(" +
               number_text(r.tip_passive_moment[c]) + "/" + number_text(r.tip_active_moment[c]) + ")ではありません");
  }
}

}  // namespace

void read_section_properties(ResultFile& file, SectionCheckRecord& r, int calculation_mode) {
  ResultLine l1 = file.line();
  r.corrosion_result = file.within_range(l1.integer(), -1, 1, "腐食の判定");
  r.kind = file.within_range(l1.integer(), formats::kSectionKindDomain);
  r.user_added = file.within_range(l1.integer(), 0, 1, "追加断面のフラグ");
  for (double& d : r.required_depth) d = l1.drawn();

  ResultLine l2 = file.line();
  for (int c = 0; c < formats::kWallCaseCount; ++c) {
    r.sea_bottom_level[c] = l2.drawn();
    r.required_tip_level[c] = l2.drawn();
    r.case_depth[c] = l2.drawn();
  }
  ResultLine l3 = file.line();
  r.gov_pile_top_level = l3.drawn();
  r.gov_sea_bottom_level = l3.drawn();
  r.gov_depth = l3.drawn();
  r.gov_length = l3.drawn();
  r.gov_rounded_length = l3.drawn();
  ResultLine l4 = file.line();
  r.pile_top_level = l4.drawn();
  r.rounded_length = l4.drawn();
  r.tip_level = l4.drawn();
  r.max_moment[0] = l4.drawn();
  r.max_moment[1] = l4.drawn();

  ResultLine l5 = file.line();
  const bool by_rate = formats::corrodes_by_rate(calculation_mode);
  for (double& rate : r.corrosion_rate) rate = formats::rate_of(l5, by_rate, formats::kCorrosionRateDomain);
  r.service_life = formats::service_life_of(file, l5.integer(), by_rate, formats::service_years_domain("耐用年数"));
  r.swapped[0] = file.within_range(l5.integer(), 0, 1, "腐食速度の入れ替え");
  r.swapped[1] = file.within_range(l5.integer(), 0, 1, "腐食速度の入れ替え");
  for (double& allowance : r.allowances) allowance = l5.real(formats::kResultCorrosionLossDomain);

  r.section_number = file.line().integer();
  r.name = file.line().text();
  if (r.name.size() > kSectionNameBytes) refuse(file, "矢板の断面名");

  ResultLine l8 = file.line();
  for (double* value :
       {&r.pitch, &r.pile_i, &r.pile_z, &r.i, &r.z, &r.i_corroded, &r.z_corroded, &r.z_corroded_unrounded}) {
    *value = l8.real(formats::kResultSectionPropertyDomain);
  }
  if (!l8.exhausted()) read_pipe_dimensions(l8, r);
  ResultLine l9 = file.line();
  r.z_ratio[0] = l9.drawn();
  r.z_ratio[1] = l9.drawn();
  // The stress of the section checked last: any size, since a section far
  // too weak for its moment fails with a stress of any size.
  r.stress[0] = l9.stress();
  r.stress[1] = l9.stress();
  r.allowable[0] = l9.real(formats::kAllowableValueDomain);
  r.allowable[1] = l9.real(formats::kAllowableValueDomain);
  r.ratio[0] = l9.drawn();
  r.ratio[1] = l9.drawn();
  ResultLine l10 = file.line();
  for (double& c : r.corrosion_coefficients) c = l10.real(formats::kResultSectionPropertyDomain);
  ResultLine l11 = file.line();
  r.e = l11.real();
  r.e_mantissa = l11.real();
  r.e_exponent = l11.real();
  for (int c = 0; c < formats::kWallCaseCount; ++c) read_tip_balance(file.line(), r, c);
}

void read_rowe_section(ResultFile& file, RoweRecord& r) {
  ResultLine l1 = file.line();
  r.e = l1.real();
  r.i[0] = l1.real();
  r.i[1] = l1.real();
  r.k = l1.real();
  r.h[0] = l1.drawn();
  r.h[1] = l1.drawn();
  ResultLine l2 = file.line();
  r.section_switch = file.within_range(l2.integer(), 0, 1, "修正断面選択SW");
  for (double* pair : {r.rho, r.omega}) {
    pair[0] = l2.real();
    pair[1] = l2.real();
  }
  ResultLine l3 = file.line();
  for (double* pair : {r.tie_factor, r.moment_factor}) {
    pair[0] = l3.drawn();
    pair[1] = l3.drawn();
  }
  ResultLine l4 = file.line();
  for (double* pair : {r.reduced_moment, r.reduced_tie}) {
    pair[0] = l4.drawn();
    pair[1] = l4.drawn();
  }
  ResultLine l5 = file.line();
  for (double* pair : {r.max_moment, r.tie_reaction}) {
    pair[0] = l5.drawn();
    pair[1] = l5.drawn();
  }
  ResultLine l6 = file.line();
  r.check[0] = file.within_range(l6.integer(), 0, 1, "根入れ長の判定");
  r.check[1] = file.within_range(l6.integer(), 0, 1, "根入れ長の判定");
  for (double* pair : {r.rho_before, r.omega_before}) {
    pair[0] = l6.real();
    pair[1] = l6.real();
  }
  ResultLine l7 = file.line();
  for (double* pair : {r.required_ratio, r.actual_ratio}) {
    pair[0] = l7.drawn();
    pair[1] = l7.drawn();
  }
  r.governing_case = file.within_range(l7.integer(), formats::kOrdinaryCase, formats::kSeismicCase, "決定ケース");
  for (double* pair : {r.fes_depth, r.adopted_depth}) {
    pair[0] = l7.drawn();
    pair[1] = l7.drawn();
  }
  ResultLine l8 = file.line();
  for (double* pair : {r.tip_depth, r.tip_ratio}) {
    pair[0] = l8.drawn();
    pair[1] = l8.drawn();
  }
  r.tip_check[0] = file.within_range(l8.integer(), 0, 1, "決定根入れ長の判定");
  r.tip_check[1] = file.within_range(l8.integer(), 0, 1, "決定根入れ長の判定");
}

}  // namespace formats
