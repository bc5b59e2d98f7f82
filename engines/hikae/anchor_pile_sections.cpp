#include "engines/hikae/anchor_pile_sections.h"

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

void reals(std::FILE* file, const double* values, int count) {
  for (int j = 0; j < count; ++j) std::fprintf(file, j == 0 ? "%f" : " %f", values[j]);
  std::fputc('\n', file);
}

// A moment table: count, maximum row, second row, then count + 2 rows with
// the position measured from the pile head.
void moment_table(std::FILE* file, const pile_moment_table& t, double head) {
  std::fprintf(file, "%d  %d  %d\n", t.count, t.max_row, t.second_row);
  for (int j = 0; j < t.count + 2 && j < kMomentRows; ++j) reals(file, {t.position[j] + head, t.shear[j], t.moment[j]});
}

void anchor_lengths(std::FILE* file, double top_to_tie, double largest, double pile_length, double field,
                    double top_elevation, const double displacement[kCaseCount]) {
  reals(file, {top_to_tie, largest, pile_length, field});
  reals(file, {top_elevation, field, top_elevation - field, displacement[0], displacement[1], displacement[2]});
}

void section_products_lines(std::FILE* file, const anchor_section_products& p) {
  reals(file, {p.z, p.zb, p.i, p.ib, p.zc, p.zcb, p.ic, p.icb, p.figure_z, p.figure_z_width});
  reals(file, p.reduced, 6);
}

void widths_and_allowables(std::FILE* file, const anchor_widths& w, const double allowables[4]) {
  reals(file, {w.ground[0], w.ground[1], w.anchorage[0], w.anchorage[1], allowables[0], allowables[1], allowables[2],
               allowables[3]});
}

}  // namespace

void write_chang_section(std::FILE* file, const chang_record& r, const modulus_values& e,
                         const pile_moment_table diagrams[kCaseCount], const pile_moment_table at_depths[kCaseCount],
                         const char* heading) {
  std::fprintf(file, "%s\n", heading);
  std::fprintf(file, "%d %d %d %d\n", r.same_both_sides, r.candidate_number, r.member_category, r.catalog_flag);
  reals(file, {r.top_elevation, r.tie_elevation, r.projection[0], r.projection[1], r.projection[2]});
  reals(file, r.kh_computed, 6);
  reals(file, r.kh_used, 6);
  std::fprintf(file, "%d %f %f %f %f %f\n", r.ground_constant_switch, r.ground_value, r.e0[0], r.e0[1],
               r.widths.pile[0], r.widths.pile[1]);
  std::fprintf(file, "%f %d %f %f %f %f %f\n", r.corrosion_rate, r.service_life, r.corrosion_loss, r.tie_spacing,
               r.anchor_force[0], r.anchor_force[1], r.anchor_force[2]);
  std::fprintf(file, "%s\n", r.candidate_name.c_str());
  section_products_lines(file, r.section);
  reals(file, {r.section.corroded_ratio, r.beta1[0], r.beta1[1], r.beta1[2], r.beta2[0], r.beta2[1], r.beta2[2],
               r.max_moment[0], r.max_moment[1], r.max_moment[2]});
  reals(file, {r.stress[0], r.stress[1], r.stress[2], r.allowable[0], r.allowable[1], r.allowable[2], 1.0});
  reals(file, r.corrosion_columns, 5);
  reals(file, r.zero_depth, kCaseCount);
  reals(file, r.embedment, kCaseCount);
  reals(file, {r.total_length[0], r.total_length[1], r.total_length[2], r.largest_total});
  anchor_lengths(file, r.top_to_tie, r.largest_total, r.pile_length, r.pile_length_field, r.top_elevation,
                 r.displacement);
  reals(file, {r.slope[0], r.slope[1], r.slope[2], e.e, e.mantissa, static_cast<double>(e.exponent)});
  widths_and_allowables(file, r.widths, r.candidate_allowables);
  for (int k = 0; k < kCaseCount; ++k) moment_table(file, diagrams[k], r.projection[k]);
  for (int k = 0; k < kCaseCount; ++k) moment_table(file, at_depths[k], r.projection[k]);
}

void write_phri_section(std::FILE* file, const phri_record& r, const modulus_values& e, const char* heading) {
  std::fprintf(file, "%s\n", heading);
  std::fprintf(file, "%d %d %d %d\n", r.same_both_sides, r.candidate_number, r.member_category, r.catalog_flag);
  reals(file, {r.top_elevation, r.tie_elevation, r.projection[0], r.projection[1], r.projection[2], r.k_computed,
               r.k_used});
  std::fprintf(file, "%f %d %f %f %f %f %f\n", r.corrosion_rate, r.service_life, r.corrosion_loss, r.tie_spacing,
               r.anchor_force[0], r.anchor_force[1], r.anchor_force[2]);
  std::fprintf(file, "%s\n", r.candidate_name.c_str());
  section_products_lines(file, r.section);
  reals(file, {r.section.corroded_ratio, r.kb[0], r.kb[1], r.max_moment[0], r.max_moment[1], r.max_moment[2]});
  reals(file, {r.stress[0], r.stress[1], r.stress[2], r.allowable[0], r.allowable[1], r.allowable[2]});
  reals(file, {1.0, r.corrosion_columns[0], r.corrosion_columns[1], r.corrosion_columns[2], r.corrosion_columns[3],
               r.corrosion_columns[4]});
  reals(file, {r.ei_ri, r.ei_l, r.ei_m, r.ei_rl_corroded});
  reals(file, r.zero_depth, kCaseCount);
  reals(file, r.embedment, kCaseCount);
  reals(file, {r.total_length[0], r.total_length[1], r.total_length[2], r.largest_total});
  anchor_lengths(file, r.top_to_tie, r.largest_total, r.pile_length, r.pile_length_field, r.top_elevation,
                 r.displacement);
  reals(file, {r.slope[0], r.slope[1], r.slope[2], e.e, e.mantissa, static_cast<double>(e.exponent)});
  widths_and_allowables(file, r.widths, r.candidate_allowables);
}

void write_phri_projection_section(std::FILE* file, const hikae_input& in,
                                   const phri_bracket_record brackets[kCaseCount],
                                   const phri_curve_results results[kCaseCount], const char* heading) {
  std::fprintf(file, "%s\n", heading);
  for (int k = 0; k < kCaseCount; ++k) {
    if (!case_computed(in, k)) continue;
    const phri_bracket_record& b = brackets[k];
    const phri_curve_results& c = results[k];
    for (int j = 0; j < 2; ++j) {
      const int a = j, g = 2 + j;  // combinations (0, j) and (1, j)
      const auto pair = [&](const double* v) { reals(file, {v[a], v[g]}); };
      const auto columns = [&](int first, int second) {
        reals(file, {b.rows[a].upper[first], b.rows[a].lower[first], b.rows[g].upper[first], b.rows[g].lower[first],
                     b.rows[a].upper[second], b.rows[a].lower[second], b.rows[g].upper[second],
                     b.rows[g].lower[second]});
      };
      pair(b.log_ts);
      columns(0, 1);
      columns(2, 3);
      columns(4, 5);
      reals(file, {b.rows[a].upper[6], b.rows[a].lower[6], b.rows[g].upper[6], b.rows[g].lower[6]});
      reals(file, {c.h, c.log_h, c.eir[a], c.eir[g], c.log_eir[a], c.log_eir[g]});
      reals(file, {c.kbr[0], c.kbr[1], c.log_kbr[0], c.log_kbr[1], c.u1[a], c.u1[g], c.u2[a], c.u2[g]});
      reals(file, {c.u4[a], c.u4[g], c.u3[a], c.u3[g], c.column[2][a], c.column[2][g], c.column[3][a],
                   c.column[3][g]});
      reals(file, {c.column[4][a], c.column[4][g], c.column[6][a], c.column[6][g], c.column[1][a], c.column[1][g],
                   c.column[5][a], c.column[5][g]});
      reals(file, {c.log_moment[a], c.log_moment[g], c.log_zero[a], c.log_zero[g], c.log_y5[a], c.log_y5[g],
                   c.log_slope[a], c.log_slope[g]});
      pair(c.log_y2);
      reals(file, {c.moment[a], c.moment[g], c.zero_depth[a], c.zero_depth[g], c.y5[a], c.y5[g], c.slope[a],
                   c.slope[g]});
      pair(c.y2);
    }
  }
}

void write_pile_group_section(std::FILE* file, const pile_group_record& r, const modulus_values& e,
                              const char* heading) {
  std::fprintf(file, "%s\n", heading);
  std::fprintf(file, "%d %d %f %d %d %d %d\n", r.case_switch, r.towing_flag, r.towing_force, r.tie_count, r.method,
               r.head_spring_flag, r.driving_method);
  reals(file, {sik_level_from_depth(r.cap_top), sik_level_from_depth(r.cap_bottom), r.cap_width,
               sik_level_from_depth(r.tie_depth), sik_level_from_depth(r.water_depth)});
  reals(file, {r.seismic_coefficient, r.concrete_weight, r.water_weight});
  std::fprintf(file, "%d %f %f\n", r.layer_count, r.surcharge[0], r.surcharge[1]);
  for (int i = 0; i < r.layer_count; ++i) {
    const overburden_layer& l = r.layers[i];
    reals(file, {sik_level_from_depth(l.top), sik_level_from_depth(l.bottom), l.unit_weight, l.second_unit_weight,
                 l.weight, l.second_weight});
  }
  std::fprintf(file, "%d %f %f %f %f %f %f %f %f %f\n", r.water_in_cap, r.cap_unit_weight, r.buoyant_weight,
               r.inertia_unit_weight, r.h1, r.h2, r.thickness, r.w1, r.w2, r.full_weight);
  std::fprintf(file, "%d %f\n", r.ground_constant_switch, r.ground_value);
  for (const group_pile& g : r.pile) {
    reals(file, g.kh_computed, 6);
    reals(file, g.kh_used, 6);
    reals(file, {g.e0[0], g.e0[1], g.width[0], g.width[1]});
  }
  std::fprintf(file, "%d %f %d %f\n", r.same_both_sides, r.corrosion_rate, r.service_life, r.corrosion_loss);
  reals(file, {r.tie_spacing, r.plan_angle, r.reaction[0], r.reaction[1], r.reaction[2]});
  reals(file, {r.horizontal_load[0], r.horizontal_load[1], r.horizontal_load[2], r.vertical_load[0],
               r.vertical_load[1], r.vertical_load[2]});
  reals(file, {e.e, e.mantissa, static_cast<double>(e.exponent)});
  std::fprintf(file, "%d\n", r.pile_kind);
  const bool pipes = r.pile_kind == 0;
  for (const group_pile& g : r.pile) {
    std::fprintf(file, "%s\n", g.name.c_str());
    reals(file, {g.tip_depth});
    if (pipes) {
      reals(file, {g.d, g.d_corroded, g.t, g.t_corroded});
      reals(file, {0, 0, 0, 0, 0, 0, 0, 0});
    } else {
      reals(file, {0, 0, 0, 0});
      reals(file, {g.h, g.h_corroded, g.b, g.b_corroded, g.t1, g.t1_corroded, g.t2, g.t2_corroded});
    }
    std::fprintf(file, "%d %f\n", g.material, g.batter_angle);
    reals(file, {g.z, g.i, g.z_corroded, g.i_corroded, g.ei, g.ei_corroded});
    reals(file, {g.stress[0], g.stress[1], g.stress[2], g.allowable[0], g.allowable[1], g.allowable[2]});
    reals(file, {g.width[0], g.width[1], 1.0, 1.0});
    reals(file, {g.area, g.area_corroded, g.length});
    reals(file, g.beta, 6);
    reals(file, {g.kv, g.kh_spring[0], g.kh_spring[1], g.kh_spring[2]});
    reals(file, {g.axial_force[0], g.axial_force[1], g.axial_force[2], g.transverse_force[0], g.transverse_force[1],
                 g.transverse_force[2]});
    std::fprintf(file, "%d\n", g.supporting_layer);
  }
  reals(file, r.determinant, kCaseCount);
  reals(file, r.vertical_displacement, kCaseCount);
  reals(file, r.horizontal_displacement, kCaseCount);
  std::fprintf(file, "%d %d\n", r.bearing_cases, r.bearing_piles);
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
  const negative_friction_record& nf = e.negative;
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
