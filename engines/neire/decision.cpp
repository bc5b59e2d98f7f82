/*
 * Turns the results of the load cases into one decided wall length and tip. Each case contributes
 * the depth its method found, which Rowe's check may replace, and the case that needs the deeper
 * tip governs. A given depth then overrides the tip and length. The safety factors and Rowe's
 * ratio at the tip come last because they need that final level. The record must arrive with its
 * reduced moments filled in, as they replace the maximum moments when Rowe's method is on.
 */
#include "engines/neire/decision.h"

#include <cstdio>

#include "engines/neire/free_earth.h"
#include "engines/neire/printed_depth.h"
#include "engines/neire/rowe.h"
#include "engines/neire/strip_tables.h"

namespace neire {

namespace {

// The required depth, the required-tip level and the length values of one case.
struct CaseDepth {
  double sea_bottom_level = 0, tip_level = 0, depth = 0;
  double pile_top_level = 0, length = 0, rounded_length = 0, decided_tip_level = 0;
};

// The second value is the point of balance or of zero angle itself, not the sea bottom minus the
// required depth. For a deflection curve with sea bottom -7.5, required depth 5.0 and a factor of
// 1.2 it lies at about -11.67, while the depth reaches -12.5.
CaseDepth case_depth(const formats::CalNir& s, const CaseResults& r) {
  if (s.method == formats::kFreeEarthSupport) {
    const formats::EmbedmentLengthRecord& e = r.embedment;
    return {e.sea_bottom_level, e.strip_top_level - e.balance_depth, e.required_depth, e.pile_top_level,
            e.length,           e.rounded_length,                    e.tip_level};
  }
  const formats::DeflectionAngleTable& a = r.angles;
  return {a.sea_bottom_level, a.zero_angle_level, a.required_depth, a.pile_top_level,
          a.length,           a.rounded_length,   a.tip_level};
}

// The length down to `depth` below the sea bottom, rounded up to the unit.
void length_from_depth(const formats::CalNir& s, double sea_bottom_level, double depth, CaseDepth& out) {
  const engine::Rounding rounding = engine::Rounding::from_switch(s.rounding_switch);
  out.depth = depth;
  // Pile top 2.0, sea bottom -7.5 and depth 5.2 give a length of 14.7, which a unit of 0.5 rounds
  // up to 15.0, so the tip is at -13.0.
  out.length = s.pile_top_level - (sea_bottom_level - depth);
  out.rounded_length = round_up_to_unit(rounding, out.length, s.rounding_unit);
  out.decided_tip_level = s.pile_top_level - out.rounded_length;
}

// Rowe's depth, the flexible wall's, where it replaces the free-earth one,
// stops the run when the report cannot print it or the wall's length.
void stop_if_rowe_depth_beyond_print(const formats::CalNir& s, int c, const formats::RoweRecord& rowe,
                                     const CaseDepth& depth) {
  char found_by[160];
  std::snprintf(found_by, sizeof found_by, "タイ材取付点から設計海底面までの高さ H=%1.3fm × 必要な根入れ比 %1.4f",
                rowe.h[c], rowe.required_ratio[c]);
  stop_if_beyond_print({"ロウの方法", c, depth.depth, found_by, s.pile_top_level - depth.sea_bottom_level,
                        depth.rounded_length, s.rounding_unit,
                        "ロウの方法の横方向地盤反力係数(k)、矢板の断面、地盤条件を見直してください."});
}

}  // namespace

void decide_embedment(const formats::CalNir& s, const std::vector<std::unique_ptr<CaseResults>>& cases,
                      formats::SectionCheckRecord& r, formats::RoweRecord& rowe, bool section_passed) {
  const engine::Rounding rounding = engine::Rounding::from_switch(s.rounding_switch);
  const bool with_rowe = s.method == formats::kFreeEarthSupport && s.rowe_switch == 1;
  CaseDepth depth[kWallCaseCount];
  for (int c = 0; c < s.case_count; ++c) {
    depth[c] = case_depth(s, *cases[c]);
    r.sea_bottom_level[c] = depth[c].sea_bottom_level;
    r.required_tip_level[c] = depth[c].tip_level;
    // These keep the method's own depth. The Rowe depth adopted below changes only depth[c], and
    // so reaches the record through the governing values alone.
    r.case_depth[c] = depth[c].depth;
    r.required_depth[c] = depth[c].depth;
    if (with_rowe) {
      rowe_check_embedment(rounding, c, rowe, depth[c].depth);
      if (rowe.check[c] == 0) {
        length_from_depth(s, depth[c].sea_bottom_level, rowe.adopted_depth[c], depth[c]);
        stop_if_rowe_depth_beyond_print(s, c, rowe, depth[c]);
      }
    }
  }
  if (s.case_count < 2) {
    r.sea_bottom_level[1] = r.required_tip_level[1] = r.case_depth[1] = kTopSentinelLevel;
    r.required_depth[1] = 0;
  }

  // The governing case asks for the deeper tip: each case has its own sea bottom.
  auto required_tip = [&](int c) { return depth[c].sea_bottom_level - depth[c].depth; };
  // A tie goes to the ordinary case. The case count is tested first, so an unfilled second entry
  // is never compared.
  const int g = s.case_count == 2 && required_tip(kSeismicCase) < required_tip(kOrdinaryCase) ? kSeismicCase
                                                                                               : kOrdinaryCase;
  r.required_depth[2] = depth[g].depth;
  r.gov_pile_top_level = depth[g].pile_top_level;
  r.gov_sea_bottom_level = depth[g].sea_bottom_level;
  r.gov_depth = depth[g].depth;
  r.gov_length = depth[g].length;
  r.gov_rounded_length = depth[g].rounded_length;
  r.pile_top_level = depth[g].pile_top_level;
  r.rounded_length = depth[g].rounded_length;
  r.tip_level = depth[g].decided_tip_level;
  if (with_rowe) {
    rowe.governing_case = g;
    if (section_passed) check_similarity_number(rowe, s.case_count);
  }

  // A given embedment depth is taken below the governing design sea bottom.
  if (s.depth_input_switch == 1) {
    // The given depth replaces only the tip and the rounded length, and that length is not rounded
    // to the unit. The gov_ fields keep the computed values.
    r.tip_level = depth[g].sea_bottom_level - s.given_depth;
    r.rounded_length = s.pile_top_level - r.tip_level;
  }

  if (s.method == formats::kFreeEarthSupport) {
    const engine::DepthDatum tie{s.tie_level};
    const double tip_depth = tie.depth_of(r.tip_level);
    for (int c = 0; c < s.case_count; ++c) {
      const CaseResults& cr = *cases[c];
      // Each case is balanced at the same decided tip, not at its own.
      const TipMoments at_tip = fes_safety_factor(rounding, tie, cr.active, cr.passive, cr.others, tip_depth);
      r.tip_active_moment[c] = at_tip.active;
      r.tip_passive_moment[c] = at_tip.passive;
      r.tip_level_case[c] = r.tip_level;
      r.tip_safety_factor[c] = at_tip.safety_factor;
    }
  }
  if (with_rowe) {
    for (int c = 0; c < s.case_count; ++c) {
      // The depth is measured from each case's own sea bottom, so one tip can give different
      // ratios.
      rowe_check_decided_tip(rounding, c, rowe, depth[c].sea_bottom_level - r.tip_level);
      r.max_moment[c] = r.reduced_moment[c];
    }
  }
}

}  // namespace neire
