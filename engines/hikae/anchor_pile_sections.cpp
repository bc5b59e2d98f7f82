/*
 * Turns the results of the anchor-pile calculations into the section records that the formats
 * writers print. The sections of the two methods and of the pile group start as copies of their
 * results and then have fields overwritten, while the projection, bearing and negative-friction
 * sections start zeroed and are filled value by value. The moment tables and the bearing block are
 * also written to the file here, so the order of those loops and calls is the layout of the
 * output. Nothing is kept between calls: everything comes from the arguments.
 */
#include "engines/hikae/anchor_pile_sections.h"

#include <cstddef>
#include <initializer_list>

#include "engines/common/rounding.h"

namespace hikae {

namespace {

// moment_table caps its row index at kMomentRows, so this bound keeps its writes inside the
// section's arrays.
static_assert(kMomentRows <= formats::kMaxMomentRows, "a moment table fits its section");

// A moment table with its positions measured from the pile head.
formats::MomentTable moment_table(const pile_moment_table& t, double head) {
  // Zeroed first, so the rows past the copied ones hold zeros.
  formats::MomentTable table{};
  table.point_count = t.count;
  table.max_row = t.max_row;
  table.second_row = t.second_row;
  // The closing rows lie just past the counted ones and must be copied too, since max_row may
  // point at one of them: with count 2, the maximum can sit in row 2. The second condition stops a
  // nearly full table from being read past its end.
  for (int j = 0; j < t.count + formats::kClosingMomentRows && j < kMomentRows; ++j) {
    // The incoming positions are negative above the pile's reference point. With head 1.0,
    // positions -1.0, 0.0 and 0.5 become 0.0, 1.0 and 1.5.
    table.position[j] = t.position[j] + head;
    table.shear[j] = t.shear[j];
    table.moment[j] = t.moment[j];
  }
  return table;
}

// N comes from the destination array, so the source must hold at least N values.
template <std::size_t N>
void copy_values(const double* from, double (&to)[N]) {
  for (std::size_t j = 0; j < N; ++j) to[j] = from[j];
}

// The values of either method's section that are worked from the working
// values rather than computed into the section: the candidate's name cut to
// its room, the section products laid out by corrosion state, the effective
// widths, the limit-state capacities, the length and levels of the pile and
// Young's modulus.
void set_worked_values(const anchor_pile_work& w, const modulus_values& e, formats::AnchorPileSection& s) {
  s.section_name.assign(w.candidate_name);
  const anchor_section_products& p = w.section;
  s.z[0] = p.z, s.z_width[0] = p.zb, s.i[0] = p.i, s.i_width[0] = p.ib;
  s.z[1] = p.zc, s.z_width[1] = p.zcb, s.i[1] = p.ic, s.i_width[1] = p.icb;
  s.figure_value[0] = p.figure_z;
  s.figure_value[1] = p.figure_z_width;
  // The reduced products lie in threes, one group for each corrosion state: state 0 reads elements
  // 0 to 2, and state 1 reads 3 to 5.
  for (int k = 0; k < formats::kCorrosionStates; ++k) {
    s.z_reduced[k] = p.reduced[3 * k];
    s.i_reduced_section[k] = p.reduced[3 * k + 1];
    s.i_reduced_embedment[k] = p.reduced[3 * k + 2];
  }
  s.reduction_ratio = p.corroded_ratio;
  s.corrosion_factor = 1.0;
  s.embedment_summary[0] = w.top_to_tie;
  // decided_length and top_level are read from s, not w, so the caller must have copied the result
  // into s before this runs.
  s.embedment_summary[1] = s.decided_length;
  s.embedment_summary[2] = w.pile_length;
  s.embedment_summary[3] = w.pile_length_field;
  s.embedment_levels[0] = s.top_level;
  s.embedment_levels[1] = w.pile_length_field;
  // Level of the pile's lower end: a top level of 2.0 with a length of 10.0 gives -8.0.
  s.embedment_levels[2] = s.top_level - w.pile_length_field;
  s.young_modulus = e.e;
  s.reserved[0] = e.mantissa;
  s.reserved[1] = static_cast<double>(e.exponent);
  copy_values(w.widths.ground, s.ground_width);
  copy_values(w.widths.anchorage, s.anchor_width);
  // The first allowable is the crack moment and the design resistances follow it, which is why the
  // next copy starts one element further on.
  s.crack_moment = w.candidate_allowables[0];
  copy_values(w.candidate_allowables + 1, s.design_resistance);
}

// Sets v[first + 2i + e] to the i-th value.
void interleave(double* v, int first, int e, std::initializer_list<double> values) {
  int i = 0;
  // The stride of two lets two calls with e = 0 and e = 1 fill one range without overlap. Four
  // values from first = 2 go to 2, 4, 6, 8 for e = 0 and to 3, 5, 7, 9 for e = 1.
  for (double value : values) v[first + 2 * i++ + e] = value;
}

}  // namespace

formats::ChangSection chang_section(const chang_values& r, const modulus_values& e) {
  // The copy has to come first: set_worked_values reads levels and lengths from it and then
  // overwrites other fields.
  formats::ChangSection s = r;
  set_worked_values(r, e, s);
  copy_values(r.widths.pile, s.pile_width);
  return s;
}

void write_chang_moment_tables(std::FILE* file, const chang_values& r, const pile_moment_table diagrams[kCaseCount],
                               const pile_moment_table at_depths[kCaseCount]) {
  // Two separate loops, because all the diagrams precede all the tables at the user's depths. A
  // case without rows still writes its table, so the number of tables stays fixed. Both kinds are
  // shifted by the same projection length of their case.
  for (int k = 0; k < kCaseCount; ++k)
    formats::write_chang_moment_table(file, moment_table(diagrams[k], r.projection_length[k]));
  for (int k = 0; k < kCaseCount; ++k)
    formats::write_chang_moment_table(file, moment_table(at_depths[k], r.projection_length[k]));
}

formats::PhriSection phri_section(const phri_values& r, const modulus_values& e) {
  formats::PhriSection s = r;
  set_worked_values(r, e, s);
  return s;
}

formats::PhriProjectionSection phri_projection_section(const hikae_input& in,
                                                       const phri_bracket_record brackets[kCaseCount],
                                                       const phri_curve_results results[kCaseCount]) {
  // Zeroed, so a case that is not computed keeps zero curves and scalings beside its false flag.
  formats::PhriProjectionSection s{};
  for (int k = 0; k < kCaseCount; ++k) {
    s.computed[k] = case_computed(in, k);
    if (!s.computed[k]) continue;
    const phri_bracket_record& b = brackets[k];
    const phri_curve_results& c = results[k];
    formats::PhriCurveBlock& curve = s.curves[k];
    double* v = s.scalings[k].v;
    for (int j = 0; j < formats::kEfficiencySets; ++j) {
      // With j = 1 these are elements 1 and 3 of the four combinations.
      const int a = j, g = 2 + j;  // combinations (0, j) and (1, j), the two corrosion states
      curve.log_ts[0][j] = b.log_ts[a];
      curve.log_ts[1][j] = b.log_ts[g];
      // The target is indexed by column, corrosion state, efficiency set and then upper (0) or
      // lower (1) row, while the source is held by combination first.
      for (int column = 0; column < formats::kCurveColumns; ++column) {
        curve.curve_rows[column][0][j][0] = b.rows[a].upper.column[column];
        curve.curve_rows[column][0][j][1] = b.rows[a].lower.column[column];
        curve.curve_rows[column][1][j][0] = b.rows[g].upper.column[column];
        curve.curve_rows[column][1][j][1] = b.rows[g].lower.column[column];
      }
      // Elements 0, 1 and 10 to 13 do not depend on j; each pass writes the same values again.
      v[0] = c.h;
      v[1] = c.log_h;
      // Each group starts where the previous one ends: n values take 2n elements over both passes,
      // so these four fill 2 to 9. A value added to a list moves every later start.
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
      // The last group fills 90 to 93. For j = 1, y2[1] goes to 91 and y2[3] to 93.
      interleave(v, 90, j, {c.y2[a], c.y2[g]});
    }
  }
  return s;
}

formats::PileGroupSection pile_group_section(const engine::DepthDatum& datum, const pile_group_design& r) {
  static_assert(kOverburdenLayers <= formats::kMaxCoverRows, "the overburden fits its section");
  formats::PileGroupSection s = r;
  // A level is the datum less the depth: with a datum of 2.0, a cap top at 0.5 becomes 1.5.
  // Element 2 is not a depth conversion and keeps the value copied from r, as do the tip depths of
  // the piles.
  s.group_conditions[0] = datum.level_of(r.cap_top);
  s.group_conditions[1] = datum.level_of(r.cap_bottom);
  s.group_conditions[3] = datum.level_of(r.tie_depth);
  s.group_conditions[4] = datum.level_of(r.water_depth);
  // Rows from cover_count on keep what the copy brought. cover_count must not exceed
  // kOverburdenLayers.
  for (int i = 0; i < r.cover_count; ++i) {
    for (int j = 0; j < 2; ++j) s.cover_levels[i][j] = datum.level_of(r.layer_depths[i][j]);
  }
  return s;
}

namespace {

static_assert(kSegments <= formats::kMaxBearingLayers, "a pile's segments fit its bearing section");

// The source index i and the target row are separate so that the last segment can go to the tip
// row. Note that soil fills the clay strength and clay the clay friction.
void copy_segment(const friction_segments& g, int i, double n, double soil, double sand, double clay,
                  formats::NegativeFrictionSection& s, int row) {
  s.layer_length[row] = g.length[i];
  s.layer_n_value[row] = n;
  s.layer_sand_friction[row] = sand;
  s.layer_clay_strength[row] = soil;
  s.layer_clay_friction[row] = clay;
}

void copy_segments(const friction_segments& g, formats::BearingSection& s) {
  s.layer_count = g.count;
  for (int i = 0; i < g.count; ++i) {
    s.layer_length[i] = g.length[i];
    s.layer_n_value[i] = g.n[i];
    s.layer_sand_friction[i] = g.sand[i];
    s.layer_clay_strength[i] = g.soil[i];
    s.layer_clay_friction[i] = g.clay[i];
  }
}

// The list may be shorter than the array, and the remaining elements then keep their values, zero
// in a fresh section. It must not be longer than N.
template <std::size_t N>
void set_values(double (&to)[N], std::initializer_list<double> values) {
  std::size_t j = 0;
  for (double value : values) to[j++] = value;
}

// A template because the driven and the excavation records are separate types that share these
// field names.
template <typename Record>
void set_weight_line(const Record& r, formats::BearingSection& s) {
  set_values(s.section_line,
             {r.area, r.steel_weight, r.length, r.steel_weight - r.buoyant_steel, r.submerged_length, r.weight});
  s.pile_weight = r.weight;
}

// The driven-pile section of one entry.
formats::BearingSection driven_section(engine::Rounding rounding, const driven_bearing_record& d, double n1,
                                       double n2) {
  formats::BearingSection s{};
  s.pile_direction = d.tension;
  s.support_code = d.cohesive_tip;
  copy_segments(d.segments, s);
  set_values(s.totals_line, {d.sand_sum, d.clay_sum});
  // A cohesive tip shows its cohesion here; otherwise it is the mean of the two N values to one
  // decimal, so 30 and 20 give 25.0.
  const double check_value = d.cohesive_tip == 1 ? d.c_tip : rounding.round_to_decimals((n1 + n2) / 2, 1);
  set_values(s.tip_line, {n1, n2, d.tip_area, check_value, d.c_tip});
  set_weight_line(d, s);
  // A pipe pile is described by its diameter and perimeter, any other kind by its height h and
  // width b.
  const bool pipe = d.pile_kind == formats::kGroupPipePiles;
  set_values(s.result_line, {pipe ? d.d : d.h, d.perimeter, d.fs, d.ru, d.ra, d.axial_force, pipe ? d.d : d.h,
                             pipe ? d.perimeter : d.b});
  return s;
}

// The driven-pile negative-friction section of the decisive entry.
formats::NegativeFrictionSection driven_negative_section(const driven_bearing_record& d, int entry, double n1,
                                                         double n2) {
  const friction_segments& g = d.segments;
  formats::NegativeFrictionSection s{};
  // entry counts from 0, the printed pile number from 1.
  s.pile_number = entry + 1;
  s.tip_soil_flag = d.cohesive_tip;
  s.tip_method = 0;
  // The last segment is left out of the count because it goes to the tip row. A pile with one
  // segment therefore has no layers, just the tip row.
  s.layer_count = g.count - 1;
  for (int i = 0; i + 1 < g.count; ++i) {
    // A segment whose flag is not 1 shows zero N and strength, but its friction values are copied
    // as they stand.
    const bool acting = g.flag[i] == 1;
    copy_segment(g, i, acting ? g.n[i] : 0.0, acting ? 2 * g.soil_copy[i] : 0.0, g.sand_negative[i],
                 g.clay_negative[i], s, i);
  }
  if (g.count > 0) {
    const int last = g.count - 1;
    // The tip segment's support comes from cohesion or is zero. Its two friction terms are worked
    // out here: N = 30 over a length of 2 gives 2 * 30 * 2 = 120 for sand, and the clay term is
    // the length times the support.
    const double support = d.cohesive_tip == 1 ? d.support_value : 0.0;
    copy_segment(g, last, g.n[last], support, 2 * g.n[last] * g.length[last], g.length[last] * support, s,
                 formats::kTipRow);
  }
  set_values(s.totals_line, {d.nf_sand_sum, d.nf_clay_sum});
  const bool pipe = d.pile_kind == formats::kGroupPipePiles;
  set_values(s.section_line, {pipe ? d.d : d.h, pipe ? d.inner_diameter : 0.0, d.perimeter, d.tip_area});
  // The mean is not rounded here, unlike in driven_section.
  set_values(s.tip_line, {n1, n2, (n1 + n2) / 2, d.c_tip});
  set_values(s.h_pile_line, {d.h, d.b, d.t1, d.t2});
  return s;
}

// The tip line of an inner-excavated (or embedded) pile's section, in the
// order its treatment lays out.
void set_excavated_tip_line(const bearing_settings& s, const excavation_bearing_record& x, double qd,
                            formats::BearingSection& out) {
  // The embedded method is tested first, so its line does not depend on the tip treatment.
  if (s.installation_method == kEmbedded) {
    set_values(out.tip_line, {x.first, x.second, x.area_field});
    return;
  }
  switch (x.tip_treatment) {
    case 1: set_values(out.tip_line, {x.area_field, qd, x.first, x.second}); break;
    case 2:
    case 3: set_values(out.tip_line, {x.area_field, qd, x.first}); break;
    case 5: set_values(out.tip_line, {x.area_field, x.qd, x.first}); break;
    default: set_values(out.tip_line, {x.area_field, qd}); break;
  }
}

// The inner-excavation section of one entry.
formats::BearingSection excavated_section(const bearing_settings& settings, const excavation_bearing_record& x) {
  formats::BearingSection s{};
  s.pile_direction = x.tension;
  s.support_code = x.tip_treatment;
  copy_segments(x.segments, s);
  set_values(s.totals_line, {x.sand_sum, x.clay_sum});
  // A pulled pile passes zero for qd: under treatment 2, with area 0.022, qd 7500 and first 50,
  // the line reads 0.022, 0, 50.
  set_excavated_tip_line(settings, x, x.tension == 1 ? 0.0 : x.qd, s);
  set_weight_line(x, s);
  set_values(s.result_line, {x.d, x.perimeter, x.fs, x.ru, x.ra, x.axial_force});
  return s;
}

// The inner-excavation negative-friction section of the decisive entry.
formats::NegativeFrictionSection excavated_negative_section(const bearing_settings& settings,
                                                            const excavation_bearing_record& x, int entry) {
  const friction_segments& g = x.segments;
  const int last = g.count - 1;
  formats::NegativeFrictionSection s{};
  s.pile_number = entry + 1;
  // With no segments last is -1, and the test on it must come first to keep g.n from being read
  // out of range. An N below 0.0001 counts as none and sets the flag.
  s.tip_soil_flag = last >= 0 && g.n[last] < 0.0001 ? 1 : 0;
  s.tip_method = x.tip_treatment;
  s.layer_count = last;
  for (int i = 0; i < last; ++i) {
    const bool acting = g.flag[i] == 1;
    // The strength is taken as it stands, whereas the driven section doubles its own.
    copy_segment(g, i, acting ? g.n[i] : 0.0, acting ? g.soil[i] : 0.0, g.sand_negative[i], g.clay_negative[i], s,
                 i);
  }
  // The tip's friction terms come ready from the record, not from N and length as for a driven
  // pile.
  if (last >= 0) copy_segment(g, last, g.n[last], g.soil[last], x.tip_sand_term, x.tip_clay_term, s, formats::kTipRow);
  set_values(s.totals_line, {x.nf_sand_sum, x.nf_clay_sum});
  set_values(s.section_line, {x.d, x.inner_diameter, x.perimeter, x.tip_area});
  // The embedded method returns early, so the treatment switch below never touches its tip line.
  // Layer cohesion is shown where the flag is 1 and is otherwise zero, while the tip row takes it
  // whatever the flag.
  if (settings.installation_method == kEmbedded) {
    set_values(s.tip_line, {x.first, x.second});
    s.qu_divisor = settings.qu_divisor;
    for (int i = 0; i < last; ++i) s.layer_cohesion[i] = g.flag[i] == 1 ? g.cohesion[i] : 0.0;
    if (last >= 0) s.layer_cohesion[formats::kTipRow] = g.cohesion[last];
    return s;
  }
  switch (x.tip_treatment) {
    case 1: set_values(s.tip_line, {x.qd, x.second, x.first}); break;
    case 2:
    case 3:
    case 5: set_values(s.tip_line, {x.qd, x.first}); break;
    case 4: set_values(s.tip_line, {3000.0}); break;
    default: set_values(s.tip_line, {5000.0}); break;
  }
  return s;
}

}  // namespace

// Writes the block in its fixed order: heading, the sections of each checked case, the
// negative-friction switch and, if that is not 0, one section for the decisive entry.
void write_bearing_capacity_sections(engine::Rounding rounding, std::FILE* file, const bearing_settings& s,
                                     const bearing_results& r) {
  formats::write_bearing_heading(file);
  const bool driven = s.installation_method == kDriven;
  for (int k = 0; k < kCaseCount; ++k) {
    // A case that is not checked leaves no heading either, so the first heading may be that of
    // case 2.
    if (r.bearing_flag[k] != 1) continue;
    formats::write_bearing_case_heading(file, k);
    for (const bearing_entry& e : r.cases[k]) {
      if (driven) {
        // The settings hold one pair of N values for pulled piles and one for pushed piles; the
        // entry's own direction picks the pair.
        const int pile = e.driven.tension == 1 ? kPullOutPile : kPushInPile;
        formats::write_bearing_section(file, driven_section(rounding, e.driven, s.first[pile], s.second[pile]),
                                       s.installation_method);
      } else {
        formats::write_bearing_section(file, excavated_section(s, e.excavated), s.installation_method);
      }
    }
  }
  // The switch says that the listing follows: with no entry to list, the
  // switch is 0, so that the report does not look for a listing.
  const entry_position at = decisive_negative_friction_entry(r);
  // The decisive position can fall on a case without entries, for instance when just the seismic
  // case is checked and no case has its negative-friction flag. The emptiness test must come
  // before the entry is looked up below.
  const bool listed = r.negative_switch != 0 && !r.cases[at.bearing_case].empty();
  formats::write_negative_friction_switch(file, listed ? r.negative_switch : 0);
  if (!listed) return;
  const bearing_entry& e = r.cases[at.bearing_case][static_cast<std::size_t>(at.index)];
  const negative_friction_values& nf = e.negative;
  // The pushed pile's N values are used here whatever the entry's direction.
  formats::NegativeFrictionSection section =
      driven ? driven_negative_section(e.driven, at.index, s.first[kPushInPile], s.second[kPushInPile])
             : excavated_negative_section(s, e.excavated, at.index);
  // These three lines are common to both kinds of section, so they are set after the choice. Only
  // pnf depends on which record of the entry is in use.
  set_values(section.force_line, {driven ? e.driven.pnf : e.excavated.pnf, nf.ru_support, nf.ra});
  set_values(section.check_line, {nf.allowable, nf.allowable_15, nf.allowable_15_kn, nf.steel_area});
  set_values(section.limit_line, {nf.bearing_left, nf.body_left});
  formats::write_negative_friction(file, section, s.installation_method);
}

}  // namespace hikae
