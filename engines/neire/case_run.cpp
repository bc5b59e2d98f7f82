#include "engines/neire/case_run.h"

#include <cmath>
#include <new>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/neire/deflection.h"
#include "engines/neire/free_earth.h"
#include "engines/neire/sik_sections.h"
#include "engines/neire/strip_tables.h"

namespace neire {

namespace {

constexpr double kSmallestGivenFactor = 0.001;
constexpr double kSandyOrdinaryFactor = 1.5;
constexpr double kDefaultFactor = 1.2;
constexpr int kSandyGround = 1;

WallLengthInputs wall_of(const formats::CalNir& s) { return {s.pile_top_level, s.rounding_unit}; }

void run_free_earth_support(int c, const formats::CalNir& s, GairyokReader& in, std::FILE* sik, CaseResults& r) {
  read_gairyok_reaction(in, r.reaction_active, r.reaction_passive, r.reaction, r.virtual_bottom);
  tie_reaction_from_moments(true, r.reaction, r.virtual_bottom.depth);
  write_virtual_bottom(sik, r.virtual_bottom, case_heading("仮想海底面データ", c));
  write_load_strips(sik, r.reaction, 1, case_heading("矢板反力データ", c));

  build_shear_loads(r.reaction, r.others, r.shear_loads);
  r.max_moment = shear_zero_point(r.shear_loads, r.others, r.shear_zero, r.max_strips, r.zero_shear_others);
  write_load_strips(sik, r.shear_loads, 1, case_heading("せん断力０点計算用荷重データ", c));
  write_shear_zero_data(sik, r.shear_zero, case_heading("せん断力０点用データ", c));
  write_load_strips(sik, r.max_strips, 1, case_heading("最大曲げモーメント用データ", c));
  write_other_loads(sik, r.zero_shear_others, case_heading("せん断力０点に関するその他の荷重データ", c));

  fes_moment_diagram(r.shear_loads, r.diagram, r.shear_zero.depth, r.max_moment);
  write_moment_table(sik, r.diagram, case_heading("フリーアースサポート法曲げモーメントデータ", c));

  if (s.user_positions.entries.empty()) return;
  auto loads = std::make_unique<load_strip_table>();
  auto moments = std::make_unique<moment_table>();
  build_shear_loads(r.reaction, r.others, *loads);
  user_moments(s.user_positions.entries, *loads, *moments, true);
  write_moment_table(sik, *moments, case_heading("フリーアースサポート法任意曲げモーメントデータ", c));
}

// Each other load's force acts at the strip boundary made at its depth;
// forces at one boundary add up.
void attach_loads_at_boundaries(load_strip_table& loads, const other_loads_table& others) {
  for (int k = 0; k < others.count; ++k) {
    for (int i = 0; i < loads.count; ++i) {
      if (std::fabs(loads.bottom[i] - others.rows[k].depth) < kBoundaryTolerance) {
        loads.concentrated_force[i] += others.rows[k].force;
        break;
      }
    }
  }
}

void ask_when_shorter_than_free_earth(const deflection_angle_table& angles, const embedment_length_record& fes) {
  if (!(angles.tip_level > fes.tip_level)) return;
  char text[512];
  std::snprintf(text, sizeof text,
                "たわみ曲線法  EL = %8.3lf\nﾌﾘｰｱｰｽｻﾎﾟｰﾄ法 EL = %8.3lf\n"
                "(ERROR)-たわみ曲線法の根入れ長がﾌﾘｰｱｰｽｻﾎﾟｰﾄ法の根入れ長より短いです.\n計算を続行しますか？",
                angles.tip_level, fes.tip_level);
  engine::ask_or_end(text);
}

void run_deflection_curve(int c, const formats::CalNir& s, GairyokReader& in, std::FILE* sik, CaseResults& r) {
  read_gairyok_deflection(in, r.deflection_loads, r.others);
  attach_loads_at_boundaries(r.deflection_loads, r.others);
  const double sea_bottom_depth = depth_of_level(s.design_sea_bottom[c]);
  deflection_embedment(deflection_required_factor(s, c), r.deflection_loads, r.step, r.angles, sea_bottom_depth,
                       wall_of(s));
  ask_when_shorter_than_free_earth(r.angles, r.embedment);
  write_deflection_embedment(sik, r.angles, case_heading("たわみ曲線法根入れデータ", c));
  write_load_strips(sik, r.step, 1, case_heading("モーメント図作図用荷重データ", c));

  auto step_copy = std::make_unique<load_strip_table>(r.step);
  moment_table moments;
  deflection_max_moment(c, r.step, moments);
  r.max_moment = moments.moment[moments.max_row];
  r.diagram = moments;
  write_moment_table(sik, moments, case_heading("たわみ曲線法最大曲げモーメントデータ", c));

  if (s.user_positions.entries.empty()) return;
  step_copy->header[kLoadTopHeight] = r.step.header[kLoadTopHeight];
  auto user = std::make_unique<moment_table>();
  user_moments(s.user_positions.entries, *step_copy, *user, false);
  write_moment_table(sik, *user, case_heading("たわみ曲線法任意曲げモーメントデータ", c));
}

}  // namespace

std::unique_ptr<CaseResults> allocate_case_results() {
  try {
    return std::make_unique<CaseResults>();
  } catch (const std::bad_alloc&) {
    engine::fatal_error("(ERROR)-外力データ用[主働側]の領域が確保できません.");
  }
}

double fes_required_factor(const formats::CalNir& s, int c) {
  if (s.fes_safety_factor[c] >= kSmallestGivenFactor) return s.fes_safety_factor[c];
  if (s.safety_factor_switch == kSandyGround && c == kOrdinaryCase) return kSandyOrdinaryFactor;
  return kDefaultFactor;
}

double deflection_required_factor(const formats::CalNir& s, int c) {
  return s.deflection_safety_factor[c] >= kSmallestGivenFactor ? s.deflection_safety_factor[c] : kDefaultFactor;
}

void run_case(int c, const formats::CalNir& s, GairyokReader& in, std::FILE* sik, CaseResults& r) {
  r.dynamic_water = read_gairyok_loads(in, r.active, r.passive, r.others);
  std::fprintf(sik, "%d\n", r.dynamic_water);
  fes_embedment(c, fes_required_factor(s, c), r.active, r.passive, r.fes_active, r.fes_passive, r.others,
                r.embedment, s.design_sea_bottom[c], wall_of(s));
  write_load_strips(sik, r.fes_active, 1, case_heading("主働側根入れ計算用荷重データ", c));
  write_load_strips(sik, r.fes_passive, 1, case_heading("受働側根入れ計算用荷重データ", c));
  write_embedment_length(sik, r.embedment, case_heading("根入れ長データ", c));
  write_other_loads(sik, r.others, case_heading("その他外力データ", c));
  if (s.method == formats::kFreeEarthSupport) {
    run_free_earth_support(c, s, in, sik, r);
  } else {
    run_deflection_curve(c, s, in, sik, r);
  }
}

}  // namespace neire
