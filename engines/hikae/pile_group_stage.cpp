#include "engines/hikae/pile_group_stage.h"

#include "engines/common/shell.h"
#include "engines/hikae/anchor_pile_trials.h"

namespace hikae {

namespace {

constexpr int kGroupAnchorage = 2;
constexpr double kPipePileKindValue = 9.0;

void fill_record(const pile_group_inputs& gi, const anchor_pile_inputs& in,
                 const std::vector<overburden_layer>& overburden, pile_group_record& r) {
  r.case_switch = in.case_switch;
  r.towing_flag = in.towing_flag;
  r.towing_force = gi.towing_force;
  r.tie_count = gi.tie_count;
  r.method = gi.method;
  r.head_spring_flag = gi.head_spring_flag;
  r.cap_top = gi.cap_top;
  r.cap_bottom = gi.cap_bottom;
  r.cap_width = gi.cap_width;
  r.tie_depth = gi.tie_depth;
  r.water_depth = gi.water_depth;
  r.concrete_weight = gi.concrete_weight;
  r.water_weight = gi.water_weight;
  r.seismic_coefficient = gi.seismic_coefficient;
  r.surcharge[0] = gi.surcharge[0];
  r.surcharge[1] = gi.surcharge[1];
  r.tie_spacing = in.tie_spacing;
  r.plan_angle = gi.plan_angle;
  r.pile_kind = gi.pile_kind;
  if (overburden.size() > static_cast<std::size_t>(kOverburdenLayers))
    engine::fatal_error("(ERROR)-控え組杭計算用土質定数用領域が確保できません.");
  r.layer_count = static_cast<int>(overburden.size());
  for (int i = 0; i < r.layer_count; ++i) r.layers[i] = overburden[static_cast<std::size_t>(i)];
  for (int p = 0; p < 2; ++p) {
    const pile_group_inputs::pile& in_pile = gi.piles[p];
    group_pile& g = r.pile[p];
    g.tip_depth = in_pile.tip_depth;
    g.d = in_pile.d;
    g.t = in_pile.t;
    g.h = in_pile.h;
    g.b = in_pile.b;
    g.t1 = in_pile.t1;
    g.t2 = in_pile.t2;
    g.i_input = in_pile.i;
    g.z_input = in_pile.z;
    g.material = in_pile.material + 1;
    g.batter_angle = in_pile.batter_angle;
  }
}

engine::SectionRequest pile_sections(const pile_group_inputs& gi) {
  engine::SectionRequest request;
  request.member_kind = gi.pile_kind == 0 ? engine::kPipePiles : engine::kHPiles;
  for (const pile_group_inputs::pile& p : gi.piles) {
    if (gi.pile_kind == 0)
      request.pipes.push_back({p.d, p.t, kPipePileKindValue, p.i, p.z, 0});
    else
      request.h_piles.push_back({p.h, p.b, p.t1, p.t2, p.i, p.z, 0});
  }
  return request;
}

// Corrosion, the corroded section and the section values of pile p.
void pile_section(const anchor_candidate_settings& settings, const anchor_pile_inputs& in,
                  engine::SectionCandidates& candidates, pile_group_record& r, int p) {
  const engine::section_entry& entry = candidates.rows[static_cast<std::size_t>(p)];
  engine::corrosion_inputs c = anchor_corrosion_inputs(settings, entry);
  engine::corrosion_allowances(c);
  const int zone = kAnchorCorrosionZone;
  r.same_both_sides = c.result;
  r.corrosion_rate = settings.corrosion_rate;
  r.service_life = settings.service_life;
  r.corrosion_loss = c.allowances[zone] + c.allowances[2 + zone];
  group_pile_section(r, p, r.corrosion_loss, c.allowances[zone]);

  group_pile& g = r.pile[p];
  const int category = r.pile_kind == 0 ? 1 : 3;
  const anchor_widths w = effective_widths(in, category, r.pile_kind == 0 ? g.d : g.b, r.corrosion_loss);
  g.width[0] = w.pile[0];
  g.width[1] = w.pile[1];
  const double t1[2] = {c.allowances[0], c.allowances[1]};
  const double t2[2] = {c.allowances[2], c.allowances[3]};
  double ratio[2] = {};
  if (engine::apply_corrosion_to_section(candidates, p, settings.corrosion, r.young_modulus, t1, t2, ratio) != 0)
    engine::fatal_error("(ERROR)-腐食が大きすぎて腐食後の矢板の断面性能が計算できません.");
  g.name = entry.name;
  g.z = entry.z;
  g.i = entry.i;
  g.z_corroded = entry.z_corroded[zone];
  g.i_corroded = entry.i_corroded[zone];
  g.ei = entry.ei;
  g.ei_corroded = entry.ei_corroded[zone];
}

}  // namespace

void pile_group_stage(std::FILE* trials, const pile_group_inputs& gi, const anchor_pile_inputs& in,
                      const anchor_candidate_settings& settings, const std::vector<overburden_layer>& overburden,
                      double r0, double r1, pile_group_record& r) {
  write_anchorage_trial_header(trials, kGroupAnchorage, gi.method == 1 ? 1 : 0);
  fill_record(gi, in, overburden, r);
  pile_group_vertical_loads(r);
  pile_group_horizontal_loads(r, r0, r1);

  const engine::SectionRequest request = pile_sections(gi);
  anchor_candidate_settings pile_settings = settings;
  pile_settings.member_kind = request.member_kind;
  pile_settings.corrosion.member_kind = request.member_kind;
  pile_settings.allowables.member_kind = request.member_kind;
  for (double& given : pile_settings.allowables.given) given = 0.0;
  double mantissa = gi.young_mantissa;
  int exponent = gi.young_exponent;
  engine::young_modulus(false, mantissa, exponent, r.young_modulus);
  engine::SectionCandidates candidates;
  engine::build_section_candidates(r.young_modulus, request, candidates);

  for (int p = 0; p < 2; ++p) {
    pile_settings.allowables.allowable_switch = r.pile[p].material;
    double second[kCaseCount] = {};
    engine::section_allowable_stresses(0, candidates.rows[static_cast<std::size_t>(p)], pile_settings.allowables,
                                       r.pile[p].allowable, second, 1.0);
  }
  for (int p = 0; p < 2; ++p) {
    pile_section(pile_settings, in, candidates, r, p);
    if (r.method == 1) {
      group_pile_subgrade_values(in, r, p);
      pile_group_springs(r, p);
    }
  }
  for (int p = 0; p < 2; ++p) {
    pile_group_axial_forces(r, p);
    const group_pile& g = r.pile[p];
    write_group_pile_trial(trials, in, g.area_corroded, g.name, g.axial_force, g.stress, g.allowable,
                           r.vertical_displacement, r.horizontal_displacement);
  }
  ask_on_group_stress(r);
}

}  // namespace hikae
