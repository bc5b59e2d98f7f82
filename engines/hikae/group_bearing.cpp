#include "engines/hikae/group_bearing.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/anchor_soil.h"
#include "formats/value_domains.h"

namespace hikae {

namespace {

constexpr int kSupportingLayer = 2;
constexpr int kNegativeFriction = 1;
constexpr double kNoN = 0.001;

pile_soil_rows soil_rows_of(const pile_group_design& group, int p, const std::vector<bearing_layer>& layers,
                            double& support_top, double& support_bottom, bool& negative) {
  pile_soil_rows rows;
  negative = false;
  for (const bearing_layer& l : layers) {
    if (l.top < group.tie_depth) continue;
    if (rows.count == kSoilRows) platform::fatal_error("(ERROR)-杭の土質情報領域が確保できません.");
    const int j = rows.count++;
    rows.top[j] = l.top;
    rows.top[j + 1] = l.bottom;
    rows.thickness[j] = l.bottom - l.top;
    rows.c0[j] = l.c0;
    rows.gradient[j] = l.gradient;
    rows.friction_flag[j] = l.friction_flag[p];
    rows.n[j] = l.n;
    rows.n_cohesion[j] = l.n_cohesion;
    if (l.friction_flag[p] == kSupportingLayer && rows.supporting_row < 0) {
      rows.supporting_row = j;
      support_top = l.top;
      support_bottom = l.bottom;
    }
    if (l.friction_flag[p] == kNegativeFriction) negative = true;
  }
  return rows;
}

void check_pile(const pile_group_design& group, int p, bool supported, bool negative, double top, double bottom) {
  if (negative && !supported) {
    platform::fatal_error(p == kPushInPile
                              ? "(ERROR)-押込み杭の支持層がセットされていない場合、負の周面摩擦は検討できません。"
                              : "(ERROR)-引抜き杭の支持層がセットされていない場合、負の周面摩擦は検討できません。");
  }
  const double tip = group.piles[p].tip_depth;
  if (supported && (tip < top || tip > bottom)) platform::fatal_error("(ERROR)-杭の先端が支持層内に存在しません.");
}

// The bearing chapter prints a pile's negative skin friction, and the sums of
// the skin friction along its layers it comes from, with one decimal
// (CW_SYM10, CH_SYM10, CW_SYM11, CW_SYM12, CW_SYM62), and the result and trial
// files carry them within kLargestResultQuantity: up to 999999.9 they print
// whole. Pipes 1.2 m wide through some 60 m of clay take over 10000 kN per
// pile, and a driven pile, whose clays count their cohesion uncapped, far more.
constexpr double kPrintedFrictionLimit = 999999.95;  // kN per pile, kN/m
constexpr const char* kPrintedFrictionText = "999999.9";

// A pile's negative skin friction Pnf = U·(sand sum + clay sum) and the words
// that name the two sums as its way of driving forms them.
struct negative_friction_parts {
  double pnf, perimeter, sand_sum, clay_sum;
  const char* sand_words;
  const char* clay_words;
};

// Negative skin friction that the report cannot print stops the run, naming
// the pile, the case and the friction with its parts.
void stop_if_negative_friction_beyond_print(const pile_group_design& group, int k, int p,
                                            const negative_friction_parts& f) {
  if (std::fabs(f.pnf) < kPrintedFrictionLimit && std::fabs(f.sand_sum) < kPrintedFrictionLimit &&
      std::fabs(f.clay_sum) < kPrintedFrictionLimit) {
    return;
  }
  char text[640];
  std::snprintf(text, sizeof text,
                "(ERROR)-%sの%sの負の周面摩擦力 Pnf=%1.1fkN/本 (周長 U=%1.3fm × (%s %1.1f ＋ %s %1.1f)) "
                "が、計算書に書ける値 %s を超えています.負の周面摩擦を考える層と、粘性土のN値(平均N値、または粘着力と"
                "qu=N/X の分母の値 X)を見直してください.",
                group_pile_words(group, p).c_str(), case_name(k), f.pnf, f.perimeter, f.sand_words, f.sand_sum,
                f.clay_words, f.clay_sum, kPrintedFrictionText);
  platform::fatal_error(text);
}

// The trial file of the coupled piles' bearing (HIKAE.TRL, its HSIJ rows)
// carries a pile's allowable capacity Ra within kLargestResultQuantity, as
// RQDX1TRL reads it: beyond it the run stops, naming the pile, the case and
// Ra with the capacity, the safety factor and the skin friction it comes
// from. The ultimate capacity Ru, some Fs times Ra, is carried by HIKAE.SIK
// alone and prints whole in its slot (CW_SIJ07 and its kin).
struct bearing_parts {
  double ra, ru, fs, perimeter, sand_sum, clay_sum;
};

void stop_if_allowable_bearing_beyond_files(const pile_group_design& group, int k, int p, const bearing_parts& b) {
  if (std::fabs(b.ra) <= formats::kLargestResultQuantity) return;
  char text[640];
  std::snprintf(text, sizeof text,
                "(ERROR)-%sの%sの許容支持力 Ra=%1.1fkN/本 (極限支持力 Ru=%1.1fkN/本、安全率 Fs=%1.1f、"
                "周長 U=%1.3fm、砂質土の周面摩擦 %1.1f、粘性土の周面摩擦 %1.1f) が、試算結果のファイルに書ける値 "
                "%1.1f を超えています.支持層と周面の地盤のＮ値、杭の径・長さ・傾斜角を見直してください.",
                group_pile_words(group, p).c_str(), case_name(k), b.ra, b.ru, b.fs, b.perimeter, b.sand_sum, b.clay_sum,
                formats::kLargestResultQuantity);
  platform::fatal_error(text);
}

// An embedded pile takes a clay's skin friction from its N; where the clay
// gives none, N = 2·c·X/1000 from its cohesion. The bearing chapter and the
// trial file carry an N no larger than the one a layer may be given: a clay
// of 37000 kN/m2 under X 200 gave N 14800, which the trial reader refused.
// Such an N stops the run, naming the pile, the case, c, X and the N.
void stop_if_found_n_beyond_given(const pile_group_design& group, int k, int p, const bearing_settings& s,
                                  const friction_segments& segments) {
  double from = 0;
  for (int j = 0; j < segments.count; ++j) {
    const double to = from + segments.length[j];
    const double cohesion = segments.cohesion[j];
    if (cohesion != 0.0 && !formats::holds(formats::kNValueDomain, segments.soil[j])) {
      char text[1024];
      std::snprintf(text, sizeof text,
                    "(ERROR)-%sの%sの周面摩擦で、組杭のタイ材取付け高から杭軸に沿って %1.3f～%1.3f m の"
                    "粘性土のＮ値を粘着力から求めると N=%1.3f (2 × 粘着力 c=%1.3fkN/m2 × qu=N/X の分母の値 "
                    "X=%1.1f / 1000) となり、Ｎ値の範囲(%s)を超えます.この粘性土に平均N値を入力するか、分母の値 X "
                    "を見直してください.",
                    group_pile_words(group, p).c_str(), case_name(k), from, to, segments.soil[j], cohesion,
                    s.qu_divisor, formats::domain_text(formats::kNValueDomain).c_str());
      platform::fatal_error(text);
    }
    from = to;
  }
}

bearing_entry bearing_of(engine::Rounding rounding, int k, int p, const pile_group_design& group,
                         const bearing_settings& s, const pile_soil_rows& rows) {
  const formats::GroupPileValues& g = group.piles[p];
  bearing_entry e;
  e.pile = p;
  pile_placement placement;
  placement.length = g.spring_length;
  placement.batter_angle = p == kPushInPile ? -g.inclination : g.inclination;
  if (s.installation_method == kDriven) {
    driven_bearing_record& d = e.driven;
    d.pile_kind = group.pile_kind;
    d.d = g.pipe_diameter[0] / 1000;
    d.t = g.pipe_thickness[0] / 1000;
    d.h = g.h_height[0] / 1000;
    d.b = g.h_width[0] / 1000;
    d.t1 = g.h_web[0] / 1000;
    d.t2 = g.h_flange[0] / 1000;
    skin_friction_segments(rounding, s, placement, rows, d.segments);
    driven_pile_bearing(rounding, k, p, s, g.pile_allowable[k], g.axial_force[k], g.spring_length, d, e.negative);
    stop_if_negative_friction_beyond_print(group, k, p,
                                           {d.pnf, d.perimeter, d.nf_sand_sum, d.nf_clay_sum, "Σ2･N･l", "Σqu／2･l"});
    stop_if_allowable_bearing_beyond_files(group, k, p, {d.ra, d.ru, d.fs, d.perimeter, d.sand_sum, d.clay_sum});
  } else {
    skin_friction_segments(rounding, s, placement, rows, e.excavated.segments);
    if (s.installation_method == kEmbedded) stop_if_found_n_beyond_given(group, k, p, s, e.excavated.segments);
    stnkbrra(rounding, k, p, s, g.pipe_diameter[0] / 1000, g.pipe_thickness[0] / 1000, g.pile_allowable[k],
             g.axial_force[k], g.spring_length, e.excavated, e.negative);
    const excavation_bearing_record& x = e.excavated;
    stop_if_negative_friction_beyond_print(group, k, p,
                                           {x.pnf, x.perimeter, x.nf_sand_sum, x.nf_clay_sum, "Σks･N･l", "Σkc･N･l"});
    stop_if_allowable_bearing_beyond_files(group, k, p, {x.ra, x.ru, x.fs, x.perimeter, x.sand_sum, x.clay_sum});
  }
  return e;
}

}  // namespace

void prepare_bearing_layers(engine::Rounding rounding, std::vector<bearing_layer>& layers, const bearing_settings& s,
                            bool replacement_soil, int supporting[2]) {
  supporting[0] = supporting[1] = 0;
  bool sand_without_n = false;
  for (bearing_layer& l : layers) {
    for (int p = 0; p < 2; ++p) {
      if (l.friction_flag[p] == kSupportingLayer) supporting[p] = 1;
    }
    if (l.kind == formats::kSandySoil && l.n < kNoN) sand_without_n = true;
    if (l.kind == formats::kCohesiveSoil && l.n < kNoN) {
      const double mid = (l.top + l.bottom) / 2;
      l.n_cohesion = cohesion_at_depth(l.c0, l.gradient, mid, s.cohesion_reference);
      l.n = rounding.round_to_decimals(n_value_from_cohesion(l.n_cohesion, s.qu_divisor), 3);
    }
  }
  if ((supporting[0] == 1 || supporting[1] == 1) && sand_without_n) {
    platform::fatal_error(replacement_soil ? "(ERROR)-置換え土層で砂層のN値が0.0になっています。"
                                           : "(ERROR)-陸側土層で砂層のN値が0.0になっています。");
  }
}

void pile_group_bearing(engine::Rounding rounding, pile_group_design& group, const bearing_settings& s,
                        const std::vector<bearing_layer>& layers, bearing_results& out) {
  group.bearing_case_count = 0;
  for (int k = 0; k < kCaseCount; ++k) {
    if (!group_case_active(group, k)) continue;
    ++group.bearing_case_count;
    out.cases[k].clear();
    for (int p = 0; p < 2; ++p) {
      double top = 0, bottom = 0;
      bool negative = false;
      const pile_soil_rows rows = soil_rows_of(group, p, layers, top, bottom, negative);
      const bool supported = rows.supporting_row >= 0;
      check_pile(group, p, supported, negative, top, bottom);
      group.piles[p].pile_flag = supported ? 1 : 0;
      out.checked[p] = supported ? 1 : 0;
      if (!supported) continue;
      if (negative) out.negative_switch = 1;
      out.cases[k].push_back(bearing_of(rounding, k, p, group, s, rows));
    }
    group.bearing_pile_count = static_cast<int>(out.cases[k].size());
  }
  out.bearing_flag[0] = 1;
  out.bearing_flag[1] = group.case_count != 1 ? 1 : 0;
  out.bearing_flag[2] = group.towing_flag;
  out.negative_flag[0] = out.negative_switch;
  out.negative_flag[1] = 0;
  out.negative_flag[2] = group.towing_flag == 1 ? out.negative_switch : 0;
}

int entry_tension(const bearing_settings& s, const bearing_entry& e) {
  return s.installation_method == kDriven ? e.driven.tension : e.excavated.tension;
}

// An embedded pile's Ra already takes off its weight (Ru/Fs - W): its load
// is N alone, as its bearing chapter judges it; counting W there as well
// would take the weight twice.
double entry_design_load(engine::Rounding rounding, const bearing_settings& s, const bearing_entry& e) {
  const bool driven = s.installation_method == kDriven;
  const double n = driven ? e.driven.axial_force : e.excavated.axial_force;
  const double w = driven ? e.driven.weight : e.excavated.weight;
  if (entry_tension(s, e) == 1) return rounding.round_to_decimals(std::fabs(n), 3);
  return rounding.round_to_decimals(s.installation_method == kEmbedded ? n : n + w, 3);
}

double entry_allowable_capacity(const bearing_settings& s, const bearing_entry& e) {
  return s.installation_method == kDriven ? e.driven.ra : e.excavated.ra;
}

entry_position decisive_negative_friction_entry(const bearing_results& r) {
  entry_position decisive;
  double largest = 0.0;
  for (int k = 0; k < kCaseCount; ++k) {
    if (r.negative_flag[k] != 1 || r.cases[k].empty()) continue;
    const negative_friction_values& nf = r.cases[k].front().negative;
    for (double left : {nf.bearing_left, nf.body_left}) {
      if (left > 0 && nf.ra / left > largest) {
        largest = nf.ra / left;
        decisive = {k, 0};
      }
    }
  }
  return decisive;
}

}  // namespace hikae
