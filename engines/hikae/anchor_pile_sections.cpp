#include "engines/hikae/anchor_pile_sections.h"

#include <cstddef>
#include <initializer_list>

#include "engines/common/rounding.h"

namespace hikae {

using engine::sik_level_from_depth;

namespace {

// "%f %f ... %f\n"
void reals(std::FILE* file, std::initializer_list<double> values) {
  const char* separator = "";
  for (double v : values) {
    std::fprintf(file, "%s%f", separator, v);
    separator = " ";
  }
  std::fputc('\n', file);
}

// A moment table: count, maximum row, second row, then count + 2 rows with
// the position measured from the pile head.
void moment_table(std::FILE* file, const pile_moment_table& t, double head) {
  std::fprintf(file, "%d  %d  %d\n", t.count, t.max_row, t.second_row);
  for (int j = 0; j < t.count + 2 && j < kMomentRows; ++j) reals(file, {t.position[j] + head, t.shear[j], t.moment[j]});
}

template <std::size_t N>
void copy_values(const double* from, double (&to)[N]) {
  for (std::size_t j = 0; j < N; ++j) to[j] = from[j];
}

// Six values ordered case by case, two per case, as [case][state].
void case_pairs(const double (&from)[2 * kCaseCount], double (&to)[kCaseCount][2]) {
  for (int c = 0; c < kCaseCount; ++c) {
    for (int s = 0; s < 2; ++s) to[c][s] = from[2 * c + s];
  }
}

// What both methods' sections carry; `top_to_tie` .. `slope` are the lengths
// and the head values of the method's record.
template <typename Result>
void fill_anchor_pile_section(const Result& r, const modulus_values& e, formats::AnchorPileSection& s) {
  s.corrosion_index = r.same_both_sides;
  s.section_number = r.candidate_number;
  s.pile_kind = r.member_category;
  s.user_added_section = r.catalog_flag;
  s.top_level = r.top_elevation;
  s.tie_level = r.tie_elevation;
  copy_values(r.projection, s.projection_length);
  s.corrosion_rate = r.corrosion_rate;
  s.service_years = r.service_life;
  s.corrosion_total = r.corrosion_loss;
  s.anchor_spacing = r.tie_spacing;
  copy_values(r.anchor_force, s.tie_force);
  s.pipe_diameter = r.pipe.diameter;
  s.pipe_thickness = r.pipe.thickness;
  copy_values(r.pipe.half_loss, s.pipe_half_loss);
  s.section_name.assign(r.candidate_name);
  const anchor_section_products& p = r.section;
  s.z[0] = p.z, s.z_width[0] = p.zb, s.i[0] = p.i, s.i_width[0] = p.ib;
  s.z[1] = p.zc, s.z_width[1] = p.zcb, s.i[1] = p.ic, s.i_width[1] = p.icb;
  s.figure_value[0] = p.figure_z;
  s.figure_value[1] = p.figure_z_width;
  for (int k = 0; k < formats::kCorrosionStates; ++k) {
    s.z_reduced[k] = p.reduced[3 * k];
    s.i_reduced_section[k] = p.reduced[3 * k + 1];
    s.i_reduced_embedment[k] = p.reduced[3 * k + 2];
  }
  s.reduction_ratio = p.corroded_ratio;
  copy_values(r.max_moment, s.max_moment);
  copy_values(r.stress, s.stress);
  copy_values(r.allowable, s.resisting);
  s.corrosion_factor = 1.0;
  copy_values(r.corrosion_columns, s.corrosion_table);
  copy_values(r.zero_depth, s.first_zero_depth);
  copy_values(r.embedment, s.embedment_length);
  copy_values(r.total_length, s.required_length);
  s.decided_length = r.largest_total;
  s.embedment_summary[0] = r.top_to_tie;
  s.embedment_summary[1] = r.largest_total;
  s.embedment_summary[2] = r.pile_length;
  s.embedment_summary[3] = r.pile_length_field;
  s.embedment_levels[0] = r.top_elevation;
  s.embedment_levels[1] = r.pile_length_field;
  s.embedment_levels[2] = r.top_elevation - r.pile_length_field;
  copy_values(r.displacement, s.head_displacement);
  s.young_modulus = e.e;
  s.reserved[0] = e.mantissa;
  s.reserved[1] = static_cast<double>(e.exponent);
  copy_values(r.widths.ground, s.ground_width);
  copy_values(r.widths.anchorage, s.anchor_width);
  s.crack_moment = r.candidate_allowables[0];
  copy_values(r.candidate_allowables + 1, s.design_resistance);
}

// Sets v[first + 2i + e] to the i-th value.
void interleave(double* v, int first, int e, std::initializer_list<double> values) {
  int i = 0;
  for (double value : values) v[first + 2 * i++ + e] = value;
}

}  // namespace

formats::ChangSection chang_section(const chang_values& r, const modulus_values& e) {
  formats::ChangSection s{};
  fill_anchor_pile_section(r, e, s);
  case_pairs(r.kh_computed, s.kh);
  case_pairs(r.kh_used, s.kh_used);
  s.kh_method = r.ground_constant_switch;
  s.kh_source = r.ground_value;
  copy_values(r.e0, s.e0);
  copy_values(r.widths.pile, s.pile_width);
  copy_values(r.beta1, s.beta[0]);
  copy_values(r.beta2, s.beta[1]);
  copy_values(r.slope, s.head_rotation);
  return s;
}

void write_chang_moment_tables(std::FILE* file, const chang_values& r, const pile_moment_table diagrams[kCaseCount],
                               const pile_moment_table at_depths[kCaseCount]) {
  for (int k = 0; k < kCaseCount; ++k) moment_table(file, diagrams[k], r.projection[k]);
  for (int k = 0; k < kCaseCount; ++k) moment_table(file, at_depths[k], r.projection[k]);
}

formats::PhriSection phri_section(const phri_values& r, const modulus_values& e) {
  formats::PhriSection s{};
  fill_anchor_pile_section(r, e, s);
  s.k_value = r.k_computed;
  s.k_used = r.k_used;
  copy_values(r.kb, s.bk);
  s.ei[0][0] = r.ei_ri;
  s.ei[0][1] = r.ei_l;
  s.ei[1][0] = r.ei_m;
  s.ei[1][1] = r.ei_rl_corroded;
  copy_values(r.slope, s.kept_values);
  return s;
}

formats::PhriProjectionSection phri_projection_section(const hikae_input& in,
                                                       const phri_bracket_record brackets[kCaseCount],
                                                       const phri_curve_results results[kCaseCount]) {
  formats::PhriProjectionSection s{};
  for (int k = 0; k < kCaseCount; ++k) {
    s.computed[k] = case_computed(in, k);
    if (!s.computed[k]) continue;
    const phri_bracket_record& b = brackets[k];
    const phri_curve_results& c = results[k];
    formats::PhriCurveBlock& curve = s.curves[k];
    double* v = s.scalings[k].v;
    for (int j = 0; j < formats::kEfficiencySets; ++j) {
      const int a = j, g = 2 + j;  // combinations (0, j) and (1, j), the two corrosion states
      curve.log_ts[0][j] = b.log_ts[a];
      curve.log_ts[1][j] = b.log_ts[g];
      for (int column = 0; column < formats::kCurveColumns; ++column) {
        curve.curve_rows[column][0][j][0] = b.rows[a].upper[column];
        curve.curve_rows[column][0][j][1] = b.rows[a].lower[column];
        curve.curve_rows[column][1][j][0] = b.rows[g].upper[column];
        curve.curve_rows[column][1][j][1] = b.rows[g].lower[column];
      }
      v[0] = c.h;
      v[1] = c.log_h;
      interleave(v, 2, j, {c.eir[a], c.eir[g], c.log_eir[a], c.log_eir[g]});
      v[10] = c.kbr[0];
      v[11] = c.kbr[1];
      v[12] = c.log_kbr[0];
      v[13] = c.log_kbr[1];
      interleave(v, 14, j, {c.u1[a], c.u1[g], c.u2[a], c.u2[g]});
      interleave(v, 22, j,
                 {c.u4[a], c.u4[g], c.u3[a], c.u3[g], c.column[2][a], c.column[2][g], c.column[3][a], c.column[3][g]});
      interleave(v, 38, j,
                 {c.column[4][a], c.column[4][g], c.column[6][a], c.column[6][g], c.column[1][a], c.column[1][g],
                  c.column[5][a], c.column[5][g]});
      interleave(v, 54, j,
                 {c.log_moment[a], c.log_moment[g], c.log_zero[a], c.log_zero[g], c.log_y5[a], c.log_y5[g],
                  c.log_slope[a], c.log_slope[g]});
      interleave(v, 70, j, {c.log_y2[a], c.log_y2[g]});
      interleave(
          v, 74, j,
          {c.moment[a], c.moment[g], c.zero_depth[a], c.zero_depth[g], c.y5[a], c.y5[g], c.slope[a], c.slope[g]});
      interleave(v, 90, j, {c.y2[a], c.y2[g]});
    }
  }
  return s;
}

formats::PileGroupSection pile_group_section(const pile_group_design& r, const modulus_values& e) {
  static_assert(kOverburdenLayers <= formats::kMaxCoverRows, "the overburden fits its section");
  formats::PileGroupSection s{};
  s.case_count = r.case_switch;
  s.towing_flag = r.towing_flag;
  s.towing_force = r.towing_force;
  s.sharing_count = r.tie_count;
  s.lateral_flag = r.method;
  s.spring_method = r.head_spring_flag;
  s.installation_method = r.driving_method;
  s.group_conditions[0] = sik_level_from_depth(r.cap_top);
  s.group_conditions[1] = sik_level_from_depth(r.cap_bottom);
  s.group_conditions[2] = r.cap_width;
  s.group_conditions[3] = sik_level_from_depth(r.tie_depth);
  s.group_conditions[4] = sik_level_from_depth(r.water_depth);
  s.seismic_coefficient = r.seismic_coefficient;
  s.group_condition_6 = r.concrete_weight;
  s.group_condition_7 = r.water_weight;
  s.cover_count = r.layer_count;
  copy_values(r.surcharge, s.vertical_extra);
  for (int i = 0; i < r.layer_count; ++i) {
    const overburden_layer& l = r.layers[i];
    s.cover_levels[i][0] = sik_level_from_depth(l.top);
    s.cover_levels[i][1] = sik_level_from_depth(l.bottom);
    s.cover_unit_weight[i] = l.unit_weight;
    s.cover_unit_weight_seismic[i] = l.second_unit_weight;
    s.cover_weight[i] = l.weight;
    s.cover_weight_seismic[i] = l.second_weight;
  }
  s.second_super_flag = r.water_in_cap;
  s.super_unit_weight[0] = r.cap_unit_weight;
  s.super_unit_weight[1] = r.buoyant_weight;
  s.super_unit_weight[2] = r.inertia_unit_weight;
  s.super_height[0] = r.h1;
  s.super_height[1] = r.h2;
  s.super_height[2] = r.thickness;
  s.super_weight[0] = r.w1;
  s.super_weight[1] = r.w2;
  s.super_weight[2] = r.full_weight;
  s.kh_method = r.ground_constant_switch;
  s.kh_source = r.ground_value;
  s.corrosion_index = r.same_both_sides;
  s.corrosion_rate = r.corrosion_rate;
  s.service_years = r.service_life;
  s.corrosion_total = r.corrosion_loss;
  s.group_factor = r.tie_spacing;
  s.horizontal_factor = r.plan_angle;
  copy_values(r.reaction, s.horizontal_component);
  copy_values(r.horizontal_load, s.horizontal_force);
  copy_values(r.vertical_load, s.vertical_force);
  s.young_modulus = e.e;
  s.modulus_mantissa = e.mantissa;
  s.modulus_exponent = static_cast<double>(e.exponent);
  s.pile_kind = r.pile_kind;
  const bool pipes = r.pile_kind == 0;
  for (int p = 0; p < formats::kGroupPiles; ++p) {
    const group_pile& g = r.pile[p];
    formats::GroupPileValues& v = s.piles[p];
    case_pairs(g.kh_computed, v.kh);
    case_pairs(g.kh_used, v.kh_used);
    copy_values(g.e0, v.e0);
    copy_values(g.width, v.pile_width);
    v.pile_name.assign(g.name);
    v.pile_value = g.tip_depth;
    if (pipes) {
      v.pipe_diameter[0] = g.d, v.pipe_diameter[1] = g.d_corroded;
      v.pipe_thickness[0] = g.t, v.pipe_thickness[1] = g.t_corroded;
    } else {
      v.h_height[0] = g.h, v.h_height[1] = g.h_corroded;
      v.h_width[0] = g.b, v.h_width[1] = g.b_corroded;
      v.h_web[0] = g.t1, v.h_web[1] = g.t1_corroded;
      v.h_flange[0] = g.t2, v.h_flange[1] = g.t2_corroded;
    }
    v.steel_grade = g.material;
    v.inclination = g.batter_angle;
    v.pile_z[0] = g.z, v.pile_i[0] = g.i, v.pile_z[1] = g.z_corroded, v.pile_i[1] = g.i_corroded;
    v.pile_ei[0] = g.ei, v.pile_ei[1] = g.ei_corroded;
    copy_values(g.stress, v.pile_stress);
    copy_values(g.allowable, v.pile_allowable);
    copy_values(g.width, v.effective_width);
    v.ground_width[0] = v.ground_width[1] = 1.0;
    v.pile_area[0] = g.area;
    v.pile_area[1] = g.area_corroded;
    v.spring_length = g.length;
    case_pairs(g.beta, v.beta);
    v.axial_spring = g.kv;
    copy_values(g.kh_spring, v.lateral_spring);
    copy_values(g.axial_force, v.axial_force);
    copy_values(g.transverse_force, v.transverse_force);
    v.pile_flag = g.supporting_layer;
  }
  copy_values(r.determinant, s.group_axial_value);
  copy_values(r.vertical_displacement, s.vertical_displacement);
  copy_values(r.horizontal_displacement, s.horizontal_displacement);
  s.bearing_case_count = r.bearing_cases;
  s.bearing_pile_count = r.bearing_piles;
  return s;
}

namespace {

void segment_lines(std::FILE* file, const friction_segments& g) {
  for (int i = 0; i < g.count; ++i) reals(file, {g.length[i], g.n[i], g.sand[i], g.soil[i], g.clay[i]});
}

// The driven-pile listing of one entry.
void write_driven_pile_listing(std::FILE* file, const driven_bearing_record& d, double n1, double n2) {
  std::fprintf(file, "$ 打ち込み鋼管杭 \n");
  std::fprintf(file, "%d %d %d %d\n", d.tension, d.cohesive_tip, d.segments.count, 0);
  segment_lines(file, d.segments);
  std::fprintf(file, "%f  %f\n", d.sand_sum, d.clay_sum);
  const double check_value = d.cohesive_tip == 1 ? d.c_tip : engine::round_to_decimals((n1 + n2) / 2, 1);
  reals(file, {n1, n2, d.tip_area, check_value, d.c_tip});
  reals(file, {d.area, d.steel_weight, d.length, d.steel_weight - d.buoyant_steel, d.submerged_length, d.weight});
  const bool pipe = d.pile_kind == 0;
  reals(file, {pipe ? d.d : d.h, d.perimeter, d.fs, d.ru, d.ra, d.axial_force, pipe ? d.d : d.h,
               pipe ? d.perimeter : d.b});
}

// The driven-pile negative-friction listing of the decisive entry.
void write_driven_negative_listing(std::FILE* file, const driven_bearing_record& d, int entry, double n1, double n2) {
  const friction_segments& g = d.segments;
  std::fprintf(file, "$ 打ち込み鋼管杭 \n");
  std::fprintf(file, "%d %d %d %d\n", entry + 1, d.cohesive_tip, 0, g.count - 1);
  for (int i = 0; i + 1 < g.count; ++i) {
    const bool acting = g.flag[i] == 1;
    reals(file, {g.length[i], acting ? g.n[i] : 0.0, g.sand_negative[i], acting ? 2 * g.soil_copy[i] : 0.0,
                 g.clay_negative[i]});
  }
  if (g.count > 0) {
    const int last = g.count - 1;
    const double support = d.cohesive_tip == 1 ? d.support_value : 0.0;
    reals(file, {g.length[last], g.n[last], 2 * g.n[last] * g.length[last], support, g.length[last] * support});
  }
  std::fprintf(file, "%f  %f\n", d.nf_sand_sum, d.nf_clay_sum);
  const bool pipe = d.pile_kind == 0;
  std::fprintf(file, "%f  %f  %f  %f\n", pipe ? d.d : d.h, pipe ? d.inner_diameter : 0.0, d.perimeter, d.tip_area);
  reals(file, {n1, n2, (n1 + n2) / 2, d.c_tip});
}

void excavated_tip_line(std::FILE* file, const bearing_settings& s, const excavation_bearing_record& x, double qd) {
  if (s.installation_method == kEmbedded) {
    reals(file, {x.first, x.second, x.area_field});
    return;
  }
  switch (x.tip_treatment) {
    case 1: reals(file, {x.area_field, qd, x.first, x.second}); break;
    case 2:
    case 3: reals(file, {x.area_field, qd, x.first}); break;
    case 5: reals(file, {x.area_field, x.qd, x.first}); break;
    default: reals(file, {x.area_field, qd}); break;
  }
}

// The inner-excavation listing of one entry.
void write_excavated_listing(std::FILE* file, const bearing_settings& s, const excavation_bearing_record& x) {
  std::fprintf(file, "$   中堀杭\n");
  std::fprintf(file, "%d %d %d %d\n", x.tension, x.tip_treatment, x.segments.count, 0);
  segment_lines(file, x.segments);
  std::fprintf(file, "%f  %f\n", x.sand_sum, x.clay_sum);
  excavated_tip_line(file, s, x, x.tension == 1 ? 0.0 : x.qd);
  reals(file, {x.area, x.steel_weight, x.length, x.steel_weight - x.buoyant_steel, x.submerged_length, x.weight});
  std::fprintf(file, "%f %f %f %f %f %f 0 0\n", x.d, x.perimeter, x.fs, x.ru, x.ra, x.axial_force);
}

// The inner-excavation negative-friction listing of the decisive entry.
void write_excavated_negative_listing(std::FILE* file, const bearing_settings& s, const excavation_bearing_record& x,
                                      int entry) {
  const friction_segments& g = x.segments;
  const int last = g.count - 1;
  std::fprintf(file, "$   中堀杭\n");
  std::fprintf(file, "%d %d %d %d\n", entry + 1, last >= 0 && g.n[last] < 0.0001 ? 1 : 0, x.tip_treatment,
               g.count - 1);
  for (int i = 0; i < last; ++i) {
    const bool acting = g.flag[i] == 1;
    reals(file, {g.length[i], acting ? g.n[i] : 0.0, g.sand_negative[i], acting ? g.soil[i] : 0.0,
                 g.clay_negative[i]});
  }
  if (last >= 0) reals(file, {g.length[last], g.n[last], x.tip_sand_term, g.soil[last], x.tip_clay_term});
  std::fprintf(file, "%f  %f\n", x.nf_sand_sum, x.nf_clay_sum);
  reals(file, {x.d, x.inner_diameter, x.perimeter, x.tip_area});
  if (s.installation_method == kEmbedded) {
    reals(file, {x.first, x.second});
    return;
  }
  switch (x.tip_treatment) {
    case 1: reals(file, {x.qd, x.second, x.first}); break;
    case 2:
    case 3:
    case 5: reals(file, {x.qd, x.first}); break;
    case 4: reals(file, {3000.0}); break;
    default: reals(file, {5000.0}); break;
  }
}

}  // namespace

void write_bearing_capacity_sections(std::FILE* file, const bearing_settings& s, const bearing_results& r,
                                     const char* heading) {
  std::fprintf(file, "%s\n", heading);
  const bool driven = s.installation_method == kDriven;
  for (int k = 0; k < kCaseCount; ++k) {
    if (r.bearing_flag[k] != 1) continue;
    std::fprintf(file, "$ケース%d\n", k + 1);
    for (const bearing_entry& e : r.cases[k]) {
      if (driven) {
        const int pile = e.driven.tension == 1 ? kPullOutPile : kPushInPile;
        write_driven_pile_listing(file, e.driven, s.first[pile], s.second[pile]);
      } else {
        write_excavated_listing(file, s, e.excavated);
      }
    }
  }
  // The switch says that the listing follows: with no entry to list, the
  // switch is 0, so that the report does not look for a listing.
  const entry_position at = decisive_negative_friction_entry(r);
  const bool listed = r.negative_switch != 0 && !r.cases[at.bearing_case].empty();
  std::fprintf(file, "$ 負の周辺摩擦の検討\n");
  std::fprintf(file, "%d\n", listed ? r.negative_switch : 0);
  if (!listed) return;
  const bearing_entry& e = r.cases[at.bearing_case][static_cast<std::size_t>(at.index)];
  const negative_friction_values& nf = e.negative;
  if (driven)
    write_driven_negative_listing(file, e.driven, at.index, s.first[kPushInPile], s.second[kPushInPile]);
  else
    write_excavated_negative_listing(file, s, e.excavated, at.index);
  reals(file, {driven ? e.driven.pnf : e.excavated.pnf, nf.ru_support, nf.ra});
  reals(file, {nf.allowable, nf.allowable_15, nf.allowable_15_kn, nf.steel_area});
  reals(file, {nf.bearing_left, nf.body_left});
  if (driven)
    reals(file, {e.driven.h, e.driven.b, e.driven.t1, e.driven.t2});
  else
    std::fprintf(file, "0.0 0.0 0.0 0.0\n");
}

}  // namespace hikae
