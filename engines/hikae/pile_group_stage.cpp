/*
 * Carries the pile group from the input tables to its trial lines, and prepares the soil layers
 * that the cap loads and the bearing calculation need. The stage copies the input into the group
 * record, computes the cap loads, then completes section, subgrade values and springs for both
 * piles before it solves any axial force. Section candidates are built in pile order, so row p of
 * the candidates belongs to pile p throughout. The soil functions work on copies of the
 * replacement or land table, cut at the water level and at one further depth.
 */
#include "engines/hikae/pile_group_stage.h"

#include <cmath>

#include "engines/common/shell.h"
#include "engines/hikae/anchor_pile_trials.h"
#include "engines/hikae/anchor_soil.h"
#include "formats/design_modes.h"

namespace hikae {

namespace {

constexpr double kPipePileKindValue = 9.0;

// Only the dimensions before corrosion, index 0, are set here; index 1 follows in
// group_pile_section. The grade is stored one higher than the input's material index, so material
// 0 becomes grade 1, and the stage later passes it on as the allowable-stress switch.
void fill_pile(const group_pipe_pile& pipe, formats::GroupPileValues& g) {
  g.tip_depth = pipe.tip;
  g.pipe_diameter[0] = pipe.diameter;
  g.pipe_thickness[0] = pipe.thickness;
  g.steel_grade = pipe.material + 1;
  g.inclination = pipe.batter;
}

void fill_pile(const group_h_pile& h, formats::GroupPileValues& g) {
  g.tip_depth = h.tip;
  g.h_height[0] = h.h;
  g.h_width[0] = h.b;
  g.h_web[0] = h.web;
  g.h_flange[0] = h.flange;
  g.steel_grade = h.material + 1;
  g.inclination = h.batter;
}

// Must come before every other step of the stage, since the load and section functions read their
// input from the record and not from `in`.
void fill_record(const hikae_input& in, const std::vector<overburden_layer>& overburden, pile_group_design& r) {
  r.case_count = in.case_switch;
  r.towing_flag = in.towing_flag;
  r.towing_force = in.towing_force;
  r.sharing_count = in.towing_tie_count;
  r.lateral_flag = in.group_method;
  r.spring_method = in.pile_head_spring;
  r.installation_method = in.installation_method;
  r.cap_top = in.cap_top;
  r.cap_bottom = in.cap_bottom;
  r.group_conditions[2] = in.cap_width;
  r.tie_depth = in.group_tie_level;
  r.water_depth = in.residual_water;
  r.concrete_unit_weight = in.concrete_unit_weight;
  r.water_unit_weight = in.water_unit_weight;
  r.seismic_coefficient = in.design_kh;
  r.vertical_extra[0] = in.surcharge[0];
  r.vertical_extra[1] = in.surcharge[1];
  r.tie_spacing = in.tie_spacing;
  r.tie_plan_angle = in.tie_angle_plan;
  r.pile_kind = in.group_pile_kind;
  // The layer arrays of the record have a fixed size, so the count is checked before anything is
  // copied into them.
  if (overburden.size() > static_cast<std::size_t>(kOverburdenLayers))
    platform::fatal_error("(ERROR)-控え組杭計算用土質定数用領域が確保できません.");
  r.cover_count = static_cast<int>(overburden.size());
  for (int i = 0; i < r.cover_count; ++i) {
    const overburden_layer& l = overburden[static_cast<std::size_t>(i)];
    r.layer_depths[i][0] = l.top;
    r.layer_depths[i][1] = l.bottom;
    r.cover_unit_weight[i] = l.unit_weight;
    // The saturated weight of a submerged layer ends up in the seismic loads, while the ordinary
    // vertical load uses the weight in use.
    r.cover_unit_weight_seismic[i] = l.second_unit_weight;
  }
  for (std::size_t p = 0; p < kGroupPiles; ++p) {
    if (in.group_pile_kind == formats::kGroupPipePiles)
      fill_pile(in.group_pipes[p], r.piles[p]);
    else
      fill_pile(in.group_h_piles[p], r.piles[p]);
  }
}

// One request entry per pile, in the order of the input arrays; pile_section and the allowable
// stresses later find a pile by this position.
engine::SectionRequest pile_sections(const hikae_input& in) {
  engine::SectionRequest request;
  request.member_kind = in.group_pile_kind == formats::kGroupPipePiles ? formats::kPipePiles : formats::kHPiles;
  if (in.group_pile_kind == formats::kGroupPipePiles) {
    for (const group_pipe_pile& p : in.group_pipes)
      request.pipes.push_back({p.diameter, p.thickness, kPipePileKindValue, p.i, p.z, 0});
  } else {
    for (const group_h_pile& p : in.group_h_piles) request.h_piles.push_back({p.h, p.b, p.web, p.flange, p.i, p.z, 0});
  }
  return request;
}

// Corrosion, the corroded section and the section values of pile p.
void pile_section(const anchor_candidate_settings& settings, const hikae_input& in,
                  engine::SectionCandidates& candidates, pile_group_design& r, int p) {
  const engine::Rounding rounding = in.rounding();
  // A reference, not a copy: the corroded values read from it at the end are there only after
  // apply_corrosion_to_section has worked on the candidates.
  const engine::section_entry& entry = candidates.rows[static_cast<std::size_t>(p)];
  engine::corrosion_inputs c = anchor_corrosion_inputs(settings, entry);
  engine::corrosion_allowances(rounding, c);
  const int zone = kAnchorCorrosionZone;
  // The record has one set of corrosion values for the group, so the call for the second pile
  // overwrites those of the first.
  r.corrosion_index = c.result;
  r.corrosion_rate = settings.corrosion_rate;
  r.service_years = settings.service_life;
  // The allowances lie as first face then second face, two zones each, so `zone` and `2 + zone`
  // are the two faces in the same zone.
  r.corrosion_total = c.allowances[zone] + c.allowances[2 + zone];
  group_pile_section(rounding, r, p, r.corrosion_total, c.allowances[zone]);

  formats::GroupPileValues& g = r.piles[p];
  const int category = r.pile_kind == formats::kGroupPipePiles ? formats::kPipeKind : formats::kOtherKind;
  const double width = r.pile_kind == formats::kGroupPipePiles ? g.pipe_diameter[0] : g.h_width[0];
  const anchor_widths w = effective_widths(in, category, width, r.corrosion_total);
  for (int s = 0; s < formats::kGroupCorrosionStates; ++s) {
    // Both corrosion states get a width here because the kh and β that follow are worked out for
    // each state.
    g.pile_width[s] = g.effective_width[s] = w.pile[s];
    g.ground_width[s] = 1.0;
  }
  const double t1[2] = {c.allowances[0], c.allowances[1]};
  const double t2[2] = {c.allowances[2], c.allowances[3]};
  double ratio[2] = {};
  // A non-zero result means that no corroded section could be worked out; stopping here keeps the
  // corroded EI from being used for β.
  if (engine::apply_corrosion_to_section(rounding, candidates, p, settings.corrosion, r.young_modulus, t1, t2, ratio) !=
      0)
    platform::fatal_error("(ERROR)-腐食が大きすぎて腐食後の矢板の断面性能が計算できません.");
  r.pile_names[p] = entry.name;
  g.pile_name.assign(entry.name);
  g.pile_z[0] = entry.z;
  g.pile_i[0] = entry.i;
  g.pile_z[1] = entry.z_corroded[zone];
  g.pile_i[1] = entry.i_corroded[zone];
  g.pile_ei[0] = entry.ei;
  g.pile_ei[1] = entry.ei_corroded[zone];
}

constexpr double kLayerTolerance = 0.0001;

// The soil profile the group stands in.
const anchor_soil_table& group_soil(const hikae_tables& tables) {
  return tables.input.replacement_switch == 2 ? tables.replacement : tables.land;
}

// The water level goes first and sets the unit weights; the second cut keeps them, so it only adds
// a boundary. A layer from 0 to 4 m with water at 1.5 and depth 2.5 becomes 0–1.5, 1.5–2.5 and
// 2.5–4.
anchor_soil_table split_twice(const anchor_soil_table& base, double water, double depth) {
  anchor_soil_table at_water;
  anchor_soil_table both;
  int above = 0;
  split_layers_at_level(kSetUnitWeights, base, at_water, water, above);
  split_layers_at_level(kKeepUnitWeights, at_water, both, depth, above);
  return both;
}

}  // namespace

std::vector<overburden_layer> overburden_of(const hikae_tables& tables) {
  const hikae_input& in = tables.input;
  const anchor_soil_table& source = group_soil(tables);
  anchor_soil_table base;
  base.wall_friction = source.wall_friction;
  base.ground_slope = source.ground_slope;
  base.surcharge = source.surcharge;
  // Takes the layers that start above the cap top. The last of them may reach below it, which is
  // why the table is split at the cap top afterwards. The tolerance keeps out a layer that starts
  // at the cap top itself. With no layer above the cap the result is empty.
  for (int i = 0; i < source.count && source.depth[i].top < in.cap_top - kLayerTolerance; ++i) {
    copy_layer_row(source, i, base, base.count++);
  }
  const anchor_soil_table split = split_twice(base, in.residual_water, in.cap_top);
  std::vector<overburden_layer> layers;
  // The same test again, now on the split table, drops the part of the last layer that lies below
  // the cap top.
  for (int i = 0; i < split.count && split.depth[i].top < in.cap_top - kLayerTolerance; ++i) {
    overburden_layer l;
    l.top = split.depth[i].top;
    l.bottom = split.depth[i].bottom;
    l.unit_weight = split.unit_weight[i];
    // A layer counts as submerged when its weight in use equals its effective weight. For weights
    // of 18 wet, 20 saturated and 10 effective, the part above water gives 18 and 18, the part
    // below it 10 and 20.
    const bool submerged = std::fabs(split.unit_weight[i] - split.effective_unit_weight[i]) < kLayerTolerance;
    l.second_unit_weight = submerged ? split.saturated_unit_weight[i] : split.unit_weight[i];
    layers.push_back(l);
  }
  return layers;
}

bearing_settings bearing_settings_of(const hikae_input& in) {
  bearing_settings s;
  s.installation_method = in.installation_method;
  s.tip_treatment = in.bearing.tip_treatment;
  s.friction_option = in.bearing.skin_friction_option;
  for (int p = 0; p < 2; ++p) {
    // The input is indexed by pile first; the bearing settings keep the two values in separate
    // arrays, each indexed by pile.
    s.first[p] = in.bearing.values[static_cast<std::size_t>(p)][0];
    s.second[p] = in.bearing.values[static_cast<std::size_t>(p)][1];
  }
  s.water_weight = in.water_unit_weight;
  s.water_depth = in.residual_water;
  s.cohesion_reference = in.cohesion_reference;
  s.qu_divisor = in.qu_divisor;
  return s;
}

namespace {

// Gives one row per table layer in the same order, which the copying back of N in
// bearing_layers_of depends on.
std::vector<bearing_layer> bearing_rows(const anchor_soil_table& t) {
  std::vector<bearing_layer> layers;
  for (int i = 0; i < t.count; ++i) {
    bearing_layer l;
    l.kind = t.soil_kind[i];
    l.top = t.depth[i].top;
    l.bottom = t.depth[i].bottom;
    l.c0 = t.cohesion_c0[i];
    l.gradient = t.cohesion_gradient[i];
    l.friction_flag[kPushInPile] = t.push_in_friction[i];
    l.friction_flag[kPullOutPile] = t.pull_out_friction[i];
    l.n = t.mean_n[i];
    l.n_cohesion = t.n_cohesion[i];
    layers.push_back(l);
  }
  return layers;
}

}  // namespace

std::vector<bearing_layer> bearing_layers_of(const hikae_tables& tables, const bearing_settings& s,
                                             int supporting[2]) {
  const engine::Rounding rounding = tables.input.rounding();
  // A copy, because the N values are changed below and the shared tables must keep theirs.
  anchor_soil_table base = group_soil(tables);
  std::vector<bearing_layer> layers = bearing_rows(base);
  // Runs on the uncut layers, so N and the supporting flags are settled for whole soil layers and
  // not for the pieces that the cuts produce.
  prepare_bearing_layers(rounding, layers, s, tables.input.replacement_switch == 2, supporting);
  for (int i = 0; i < base.count; ++i) {
    // Puts the prepared N back into the table so that the split works from it. The pairing is by
    // index, so the rows must still be in table order.
    base.mean_n[i] = layers[static_cast<std::size_t>(i)].n;
    base.n_cohesion[i] = layers[static_cast<std::size_t>(i)].n_cohesion;
  }
  // The rows are built afresh from the cut table; the earlier ones served only to prepare N.
  return bearing_rows(split_twice(base, tables.input.residual_water, tables.input.group_tie_level));
}

void pile_group_stage(std::FILE* trials, const hikae_input& in, const anchor_candidate_settings& settings,
                      const std::vector<overburden_layer>& overburden, double r0, double r1, pile_group_design& r) {
  const engine::Rounding rounding = in.rounding();
  write_anchorage_trial_header(trials, kAnchorPileGroup, in.group_method == formats::kHkeGroupLateralMethod ? 1 : 0);
  fill_record(in, overburden, r);
  pile_group_vertical_loads(rounding, r);
  pile_group_horizontal_loads(rounding, r, r0, r1);

  const engine::SectionRequest request = pile_sections(in);
  // Changes for the group go into a copy, so the caller's settings keep their own member kind and
  // given allowables.
  anchor_candidate_settings pile_settings = settings;
  pile_settings.member_kind = request.member_kind;
  pile_settings.corrosion.member_kind = request.member_kind;
  pile_settings.allowables.member_kind = request.member_kind;
  for (double& given : pile_settings.allowables.given) given = 0.0;
  double mantissa = in.young_mantissa;
  int exponent = static_cast<int>(in.young_exponent);
  // Must precede the candidates, which take r.young_modulus; the axial springs use it later too.
  // Mantissa and exponent are stored only after the call, as it leaves them.
  engine::young_modulus(false, mantissa, exponent, r.young_modulus);
  r.modulus_mantissa = mantissa;
  r.modulus_exponent = static_cast<double>(exponent);
  engine::SectionCandidates candidates;
  engine::build_section_candidates(rounding, r.young_modulus, request, candidates);

  for (int p = 0; p < kGroupPiles; ++p) {
    // The switch is set anew for each pile because the two may differ in steel grade. The results
    // in `second` are not used.
    pile_settings.allowables.allowable_switch = r.piles[p].steel_grade;
    double second[kCaseCount] = {};
    engine::section_allowable_stresses(0, candidates.rows[static_cast<std::size_t>(p)], pile_settings.allowables,
                                       r.piles[p].pile_allowable, second, 1.0);
  }
  // This loop must finish for both piles before the next one starts: with the spring method, the
  // force in pile 0 also depends on the springs of pile 1.
  for (int p = 0; p < 2; ++p) {
    pile_section(pile_settings, in, candidates, r, p);
    // The force polygon needs no springs, so kh and β are worked out, and their printed size
    // checked, only for the spring method.
    if (r.lateral_flag == 1) {
      group_pile_subgrade_values(in, r, p);
      pile_group_springs(rounding, r, p);
      stop_if_group_subgrade_beyond_print(r, p);
    }
  }
  for (int p = 0; p < 2; ++p) {
    pile_group_axial_forces(rounding, r, p);
    const formats::GroupPileValues& g = r.piles[p];
    // The area written is the corroded one, on which the stresses are based. Both lines carry the
    // same displacements, since these belong to the cap.
    write_group_pile_trial(trials, in, g.pile_area[1], r.pile_names[p], g.axial_force, g.pile_stress, g.pile_allowable,
                           r.vertical_displacement, r.horizontal_displacement);
  }
  // Asked last, when the trial lines of both piles have already been written.
  ask_on_group_stress(r);
}

}  // namespace hikae
