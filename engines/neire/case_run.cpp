/*
 * Takes one load case from its block of pressure loads to its written result sections. run_case
 * works out the free-earth-support embedment for either method, then hands over to one of two
 * branches that compute the moments. Both go on reading from the same loads reader and writing to
 * the same output file, so the order of the read and write calls is the order of the data in those
 * files. CaseResults carries values from step to step and keeps them for the caller.
 */
#include "engines/neire/case_run.h"

#include <cmath>
#include <new>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/neire/deflection.h"
#include "engines/neire/free_earth.h"
#include "engines/neire/printed_depth.h"
#include "engines/neire/result_records.h"
#include "engines/neire/strip_tables.h"
#include "formats/neire_sik.h"

namespace neire {

namespace {

WallLengthInputs wall_of(const formats::CalNir& s) { return {s.pile_top_level, s.rounding_unit}; }

constexpr const char* kReviewFactorAndSoil = "根入れ安全率、地盤条件を見直してください.";

// The depth and the length of case `c` that a method found, as the stop of
// a run beyond what the report prints names them.
RequiredDepth required_depth_of(const char* method, int c, const formats::CalNir& s, double depth,
                                double rounded_length, const char* found_by) {
  // The fifth value is the wall length above the sea bottom, a difference of two levels: pile top
  // 2.0 and sea bottom -7.5 give 9.5.
  return {method,
          c,
          depth,
          found_by,
          s.pile_top_level - s.design_sea_bottom[c],
          rounded_length,
          s.rounding_unit,
          kReviewFactorAndSoil};
}

void run_free_earth_support(int c, const formats::CalNir& s, formats::GairyokReader& in, std::FILE* sik,
                            CaseResults& r) {
  const engine::Rounding rounding = engine::Rounding::from_switch(s.rounding_switch);
  const engine::DepthDatum tie{s.tie_level};
  read_gairyok_reaction(tie, in, r.reaction_active, r.reaction_passive, r.reaction, r.virtual_bottom);
  // The tie reaction has to be in place before r.reaction is written, since the header of that
  // section carries it.
  tie_reaction_from_moments(rounding, r.reaction, r.virtual_bottom.depth);
  formats::write_virtual_bottom(sik, r.virtual_bottom, formats::case_heading("仮想海底面データ", c), s.tie_level);
  formats::write_load_strips(sik, r.reaction, 1, formats::case_heading("矢板反力データ", c), s.tie_level);

  build_shear_loads(tie, r.reaction, r.others, r.shear_loads);
  // Besides returning the maximum moment, this fills the zero-shear record, the strips and the
  // other loads that the next sections write, and the depth at which the diagram places the
  // maximum.
  r.max_moment = shear_zero_point(rounding, r.shear_loads, r.others, r.shear_zero, r.max_strips, r.zero_shear_others);
  formats::write_load_strips(sik, r.shear_loads, 1, formats::case_heading("せん断力０点計算用荷重データ", c),
                             s.tie_level);
  formats::write_shear_zero_data(sik, r.shear_zero, formats::case_heading("せん断力０点用データ", c), s.tie_level);
  formats::write_load_strips(sik, r.max_strips, 1, formats::case_heading("最大曲げモーメント用データ", c), s.tie_level);
  write_other_loads(tie, sik, r.zero_shear_others, formats::case_heading("せん断力０点に関するその他の荷重データ", c));

  fes_moment_diagram(r.shear_loads, r.diagram, r.shear_zero.depth, r.max_moment);
  write_moment_table(tie, sik, r.diagram, formats::case_heading("フリーアースサポート法曲げモーメントデータ", c));

  if (s.user_positions.entries.empty()) return;
  auto loads = std::make_unique<formats::LoadStripTable>();
  auto moments = std::make_unique<MomentDiagram>();
  // The strips are built afresh from r.reaction instead of reusing r.shear_loads, which has been
  // passed through the zero-shear search and the diagram by now.
  build_shear_loads(tie, r.reaction, r.others, *loads);
  user_moments(s.user_positions.entries, *loads, *moments, rounding);
  write_moment_table(tie, sik, *moments, formats::case_heading("フリーアースサポート法任意曲げモーメントデータ", c));
}

// Each other load's force acts at the strip boundary made at its depth;
// forces at one boundary add up.
void attach_loads_at_boundaries(formats::LoadStripTable& loads, const OtherLoads& others) {
  for (int k = 0; k < others.count; ++k) {
    for (int i = 0; i < loads.count; ++i) {
      // Both depths are floating-point values, so they are compared within a tolerance. The first
      // match ends the search, which keeps a force from being counted twice when two bottoms lie
      // that close.
      if (std::fabs(loads.bottom[i] - others.rows[k].depth) < kBoundaryTolerance) {
        loads.concentrated_force[i] += others.rows[k].force;
        break;
      }
    }
  }
}

void ask_when_shorter_than_free_earth(const formats::DeflectionAngleTable& angles,
                                      const formats::EmbedmentLengthRecord& fes) {
  // Levels rise upwards, so the higher tip belongs to the shorter wall: -12.0 against -12.5 asks,
  // equal tips do not.
  if (!(angles.tip_level > fes.tip_level)) return;
  char text[512];
  std::snprintf(text, sizeof text,
                "たわみ曲線法  EL = %8.3lf\nﾌﾘｰｱｰｽｻﾎﾟｰﾄ法 EL = %8.3lf\n"
                "(ERROR)-たわみ曲線法の根入れ長がﾌﾘｰｱｰｽｻﾎﾟｰﾄ法の根入れ長より短いです.\n計算を続行しますか？",
                angles.tip_level, fes.tip_level);
  engine::ask_or_end(text);
}

void run_deflection_curve(int c, const formats::CalNir& s, formats::GairyokReader& in, std::FILE* sik, CaseResults& r) {
  const engine::Rounding rounding = engine::Rounding::from_switch(s.rounding_switch);
  const engine::DepthDatum tie{s.tie_level};
  // run_case has already written r.others for the embedment step. Here it is the target of a
  // second read, so from now on it goes with the deflection loads.
  read_gairyok_deflection(tie, in, r.deflection_loads, r.others);
  attach_loads_at_boundaries(r.deflection_loads, r.others);
  // Depths count downwards from the tie level: tie 1.5 and sea bottom -7.5 give 9.0.
  const double sea_bottom_depth = tie.depth_of(s.design_sea_bottom[c]);
  deflection_embedment(rounding, tie, deflection_required_factor(s, c), r.deflection_loads, r.step, r.angles,
                       sea_bottom_depth, wall_of(s));
  char found_by[160];
  std::snprintf(found_by, sizeof found_by, "根入れ安全率 F=%g × 設計海底面からたわみ角θ＝0の点までの深さ %1.3fm",
                deflection_required_factor(s, c), r.angles.sea_bottom_level - r.angles.zero_angle_level);
  stop_if_beyond_print(
      required_depth_of("たわみ曲線法", c, s, r.angles.required_depth, r.angles.rounded_length, found_by));
  ask_when_shorter_than_free_earth(r.angles, r.embedment);
  formats::write_deflection_embedment(sik, r.angles, formats::case_heading("たわみ曲線法根入れデータ", c), s.tie_level);
  formats::write_load_strips(sik, r.step, 1, formats::case_heading("モーメント図作図用荷重データ", c), s.tie_level);

  // Taken before deflection_max_moment gets r.step, so the user positions work on the strips as
  // they stood after the embedment step. Only the load-top height is brought over from r.step
  // afterwards.
  auto step_copy = std::make_unique<formats::LoadStripTable>(r.step);
  MomentDiagram moments;
  deflection_max_moment(tie, c, r.step, moments);
  r.max_moment = moments.moment[moments.max_row];
  r.diagram = moments;
  write_moment_table(tie, sik, moments, formats::case_heading("たわみ曲線法最大曲げモーメントデータ", c));

  if (s.user_positions.entries.empty()) return;
  step_copy->header[formats::kLoadTopHeight] = r.step.header[formats::kLoadTopHeight];
  auto user = std::make_unique<MomentDiagram>();
  // No rounding is handed over here, unlike in the free-earth-support branch.
  user_moments(s.user_positions.entries, *step_copy, *user, std::nullopt);
  write_moment_table(tie, sik, *user, formats::case_heading("たわみ曲線法任意曲げモーメントデータ", c));
}

}  // namespace

std::unique_ptr<CaseResults> allocate_case_results() {
  try {
    // The tables are kept on the heap, and a failed allocation ends the run with an error box
    // instead of an exception leaving the function.
    return std::make_unique<CaseResults>();
  } catch (const std::bad_alloc&) {
    platform::fatal_error("(ERROR)-外力データ用[主働側]の領域が確保できません.");
  }
}

double fes_required_factor(const formats::CalNir& s, int c) {
  return formats::required_free_earth_safety_factor(s.fes_safety_factor[c],
                                                    s.safety_factor_switch == formats::kSandyGround, c);
}

double deflection_required_factor(const formats::CalNir& s, int c) {
  return formats::required_deflection_safety_factor(s.deflection_safety_factor[c]);
}

void run_case(int c, const formats::CalNir& s, formats::GairyokReader& in, std::FILE* sik, CaseResults& r) {
  const engine::Rounding rounding = engine::Rounding::from_switch(s.rounding_switch);
  const engine::DepthDatum tie{s.tie_level};
  r.dynamic_water = read_gairyok_loads(tie, in, r.active, r.passive, r.others);
  formats::write_dynamic_water_flag(sik, r.dynamic_water);
  // Needed for the deflection curve too: its branch compares its own tip with r.embedment before
  // going on, and the sections below are written for both methods.
  fes_embedment(rounding, tie, c, fes_required_factor(s, c), r.active, r.passive, r.fes_active, r.fes_passive, r.others,
                r.embedment, s.design_sea_bottom[c], wall_of(s));
  char found_by[160];
  std::snprintf(found_by, sizeof found_by, "根入れ安全率 F=%g のつり合い位置まで", r.embedment.safety_factor);
  stop_if_beyond_print(
      required_depth_of("ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法", c, s, r.embedment.required_depth, r.embedment.rounded_length, found_by));
  formats::write_load_strips(sik, r.fes_active, 1, formats::case_heading("主働側根入れ計算用荷重データ", c),
                             s.tie_level);
  formats::write_load_strips(sik, r.fes_passive, 1, formats::case_heading("受働側根入れ計算用荷重データ", c),
                             s.tie_level);
  formats::write_embedment_length(sik, r.embedment, formats::case_heading("根入れ長データ", c), s.tie_level);
  write_other_loads(tie, sik, r.others, formats::case_heading("その他外力データ", c));
  // Any method value other than free earth support takes the deflection branch.
  if (s.method == formats::kFreeEarthSupport) {
    run_free_earth_support(c, s, in, sik, r);
  } else {
    run_deflection_curve(c, s, in, sik, r);
  }
}

}  // namespace neire
