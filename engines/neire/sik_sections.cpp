/*
 * Turns the calculation records into lines of text whose meaning lies only in their position. Each
 * section writer puts its heading first and then a fixed sequence of lines, with counts ahead of
 * the rows they govern. A value added, dropped or moved here therefore needs the same change in
 * whatever reads the file, SikReader included. The caller opens the file and chooses the order of
 * the sections; the writers keep no state between calls.
 */
#include "engines/neire/sik_sections.h"

#include <algorithm>
#include <string>

#include "engines/common/rounding.h"

namespace neire {

namespace {

void heading_line(std::FILE* file, std::string_view heading) {
  // A string_view need not end in a null character, so its length is passed as the precision,
  // which printf takes as an int.
  std::fprintf(file, "%.*s\n", static_cast<int>(heading.size()), heading.data());
}

// Takes the depth alone; the tie level it is measured from is not passed by the writers.
double level(double depth) { return engine::level_from_depth(depth); }

}  // namespace

// Any index other than kSeismicCase gets the name of the ordinary case.
std::string_view case_name(int case_index) { return case_index == kSeismicCase ? "地震時" : "常  時"; }

std::string case_heading(std::string_view title, int case_index) {
  return "$ " + std::string(title) + "[" + std::string(case_name(case_index)) + "]";
}

void write_neire_sik_header(std::FILE* file, const formats::CalNir& s) {
  // %lf and %f print alike, with six decimals. The case count is the third value of this line and
  // the method the fourth, where SikReader::header() picks them up.
  std::fprintf(file, "%d %d %d %d %d %lf %lf %lf %lf %d %d %d\n", s.calculation_mode, s.rounding_switch,
               s.case_count, s.method, s.safety_factor_switch, s.fes_safety_factor[0], s.fes_safety_factor[1],
               s.deflection_safety_factor[0], s.deflection_safety_factor[1], s.virtual_bottom_switch,
               s.corrosion_switch, s.virtual_bottom_method);
  std::fprintf(file, "%lf %lf %lf %lf %lf\n", s.design_sea_bottom[0], s.design_sea_bottom[1],
               s.ground_top_level, s.tie_level, s.low_water_level);
  std::fprintf(file, "%d %lf %d\n", s.protection_switch, s.protection_rate, s.protection_years);
  std::fprintf(file, "%d %d\n", s.rowe_switch, s.depth_input_switch);
  // Only the number of user positions goes into the header, not the positions themselves.
  std::fprintf(file, "%d\n", static_cast<int>(s.user_positions.entries.size()));
}

void write_load_strips(std::FILE* file, const load_strip_table& t, int extra_rows, std::string_view heading) {
  heading_line(file, heading);
  std::fprintf(file, "%d %f %f %f\n", t.count, t.header[0], t.header[1], t.header[2]);
  // extra_rows closes this line because a reader needs it, together with the strip count, to know
  // how many rows follow.
  std::fprintf(file, "%f %f %f %f %f %d\n", t.totals[0], t.totals[1], t.totals[2], t.totals[3], t.totals[4],
               extra_rows);
  // Capped so that the extra rows cannot index past the table's arrays.
  const int rows = std::min(t.count + extra_rows, kMaxStrips);
  for (int k = 0; k < rows; ++k) {
    std::fprintf(file, "%d %f %f\n", t.kind[k], t.concentrated_force[k], t.concentrated_moment[k]);
    std::fprintf(file, "%f %f %f %f %f\n", level(t.top[k]), t.intensity_top[k], t.force_top[k], t.lever_top[k],
                 t.moment_top[k]);
    // Rows past the strip count have no bottom line. With a count of 3 and one extra row, rows 0
    // to 2 take three lines each and row 3 takes two.
    if (k >= t.count) continue;
    std::fprintf(file, "%f %f %f %f %f\n", level(t.bottom[k]), t.intensity_bottom[k], t.force_bottom[k],
                 t.lever_bottom[k], t.moment_bottom[k]);
  }
}

void write_moment_table(std::FILE* file, const moment_table& t, std::string_view heading) {
  heading_line(file, heading);
  std::fprintf(file, "%d  %d  %d\n", t.count, t.max_row, t.second_row);
  // Two rows follow the counted ones, so a count of 5 gives 7 rows, unless the table's capacity
  // ends them sooner.
  const int rows = std::min(t.count + 2, kMaxMomentRows);
  for (int r = 0; r < rows; ++r) {
    std::fprintf(file, "%f %f %f\n", level(t.depth[r]), t.shear[r], t.moment[r]);
  }
}

void write_other_loads(std::FILE* file, const other_loads_table& t, std::string_view heading) {
  heading_line(file, heading);
  std::fprintf(file, "%d\n", t.count);
  for (int k = 0; k < t.count; ++k) {
    const other_load_row& load = t.rows[k];
    std::fprintf(file, "%f %f %f %f\n", level(load.depth), load.arm, load.force, load.moment);
    // The name has a line of its own, so blanks in it cannot shift the numbers.
    std::fprintf(file, "%s\n", load.name.c_str());
  }
  // Moment comes before force here, the reverse of the load lines above. An empty table ends after
  // its count of 0, and readers must not expect totals then.
  if (t.count > 0) std::fprintf(file, "%f %f\n", t.moment_total, t.force_total);
}

void write_virtual_bottom(std::FILE* file, const virtual_bottom_record& r, std::string_view heading) {
  heading_line(file, heading);
  std::fprintf(file, "%d %f\n", r.flag, level(r.depth));
  // Only the first two values are converted to levels; the other four are written as the record
  // holds them.
  std::fprintf(file, "%f %f %f %f %f %f\n", level(r.upper), level(r.lower), r.active_upper, r.active_lower,
               r.passive_upper, r.passive_lower);
}

void write_embedment_length(std::FILE* file, const embedment_length_record& r, std::string_view heading) {
  heading_line(file, heading);
  const auto& a = r.side[0];
  const auto& p = r.side[1];
  // The balance depth is written as a depth, both here and in the last line, while the bracket
  // depths below go through level().
  std::fprintf(file, "%f %f\n", r.safety_factor, r.balance_depth);
  for (int k = 0; k < 2; ++k) {
    std::fprintf(file, "%f %f %f\n", level(r.bracket_depth[k]), r.bracket_factored_active[k],
                 r.bracket_passive[k]);
  }
  std::fprintf(file, "%f %f %f %f\n", a.p1, a.q, p.p1, p.q);
  std::fprintf(file, "%f %f\n", a.t, p.t);
  std::fprintf(file, "%f %f %f %f\n", a.u2, a.u1, p.u2, p.u1);
  for (const auto* side : {&a, &p}) {
    std::fprintf(file, "%f %f %f %f %f\n", side->p1, side->p2, side->h, side->s, side->q);
  }
  // Repeats a line written above, as the side lines repeat p1 and q. The repeats are part of the
  // 13 data lines of this section, and leaving one out would shift all that follows.
  std::fprintf(file, "%f %f\n", a.t, p.t);
  std::fprintf(file, "%f %f %f %f %f %f\n", a.e3, a.e2, a.e1, p.e3, p.e2, p.e1);
  std::fprintf(file, "%f %f %f %f %f %f %f %f\n", a.c[0], a.c[1], a.c[2], a.c[3], p.c[0], p.c[1], p.c[2], p.c[3]);
  std::fprintf(file, "%f %f %f %f\n", r.balance[0], r.balance[1], r.balance[2], r.balance[3]);
  std::fprintf(file, "%f %f %f %f\n", r.sea_bottom_level, r.strip_top_level, r.balance_depth, r.required_depth);
}

void write_shear_zero_data(std::FILE* file, const shear_zero_record& r, std::string_view heading) {
  heading_line(file, heading);
  std::fprintf(file, "%d %f\n", r.row_count, r.tie_reaction);
  for (int k = 0; k < r.row_count; ++k) {
    const auto& row = r.rows[k];
    std::fprintf(file, "%f %f %f %f\n", level(row.depth), row.load, row.cumulative, row.shear);
  }
  // The top intensity fills two places, which keeps the line at four values.
  std::fprintf(file, "%f %f %f %f\n", r.top_shear, r.top_intensity, r.top_intensity, r.slope);
  std::fprintf(file, "%f %f %f\n", r.quadratic[0], r.quadratic[1], r.quadratic[2]);
  // The distance stays as it is and the depth becomes a level; SikReader::shear_zero() returns
  // that second value.
  std::fprintf(file, "%f %f %f\n", r.distance, level(r.depth), r.intensity);
}

void write_deflection_embedment(std::FILE* file, const deflection_angle_table& t, std::string_view heading) {
  heading_line(file, heading);
  std::fprintf(file, "%d\n", t.count);
  // The bound includes t.count, so a table with a count of 3 has 4 rows. The second condition
  // keeps the index inside the table when the count reaches its capacity.
  for (int k = 0; k <= t.count && k < kMaxDeflectionRows; ++k) {
    const auto& row = t.rows[k];
    std::fprintf(file, "%f %f %f %f\n", level(row.depth), row.angle, row.tie, row.bottom);
  }
  // The first two values are levels in the record already and must not be converted again.
  std::fprintf(file, "%f %f %f\n", t.sea_bottom_level, t.zero_angle_level, t.required_depth);
}

// The number of lines does not depend on how many cases were calculated: values of both cases are
// written side by side, and the closing loop gives one line for each wall case. Levels come from
// the record as they are, with no conversion here.
void write_section_properties(std::FILE* file, const section_check_record& r, std::string_view heading) {
  heading_line(file, heading);
  std::fprintf(file, "%d %d %d %f %f %f\n", r.corrosion_result, r.kind, r.user_added, r.required_depth[0],
               r.required_depth[1], r.required_depth[2]);
  std::fprintf(file, "%f %f %f %f %f %f\n", r.sea_bottom_level[0], r.required_tip_level[0], r.case_depth[0],
               r.sea_bottom_level[1], r.required_tip_level[1], r.case_depth[1]);
  std::fprintf(file, "%f %f %f %f %f\n", r.gov_pile_top_level, r.gov_sea_bottom_level, r.gov_depth,
               r.gov_length, r.gov_rounded_length);
  std::fprintf(file, "%f %f %f %f %f\n", r.pile_top_level, r.rounded_length, r.tip_level, r.max_moment[0],
               r.max_moment[1]);
  std::fprintf(file, "%f %f %d %d %d %f %f %f %f\n", r.corrosion_rate[0], r.corrosion_rate[1], r.service_life,
               r.swapped[0], r.swapped[1], r.allowances[0], r.allowances[1], r.allowances[2], r.allowances[3]);
  std::fprintf(file, "%d\n", r.section_number);
  std::fprintf(file, "%s\n", r.name.c_str());
  // Z after corrosion appears rounded and then unrounded. For a very weak section the first can be
  // 0.000000 while the second still shows 0.006000, the value its stress was judged by.
  std::fprintf(file, "%f %f %f %f %f %f %f %f\n", r.pitch, r.pile_i, r.pile_z, r.i, r.z, r.i_corroded,
               r.z_corroded, r.z_corroded_unrounded);
  std::fprintf(file, "%f %f %f %f %f %f %f %f\n", r.z_ratio[0], r.z_ratio[1], r.stress[0], r.stress[1],
               r.allowable[0], r.allowable[1], r.ratio[0], r.ratio[1]);
  const double* c = r.corrosion_coefficients;
  std::fprintf(file, "%f %f %f %f %f\n", c[0], c[1], c[2], c[3], c[4]);
  std::fprintf(file, "%f %f %f\n", r.e, r.e_mantissa, r.e_exponent);
  for (int k = 0; k < kWallCaseCount; ++k) {
    std::fprintf(file, "%f %f %f %f\n", r.tip_active_moment[k], r.tip_passive_moment[k], r.tip_level_case[k],
                 r.tip_safety_factor[k]);
  }
}

// Seven data lines with a fixed number of values, written for both cases even when only one was
// calculated.
void write_rowe_data(std::FILE* file, const rowe_record& r, std::string_view heading) {
  heading_line(file, heading);
  std::fprintf(file, "%lf %lf %lf %lf %lf %lf\n", r.e, r.i[0], r.i[1], r.k, r.h[0], r.h[1]);
  std::fprintf(file, "%d %lf %lf %lf %lf\n", r.section_switch, r.rho[0], r.rho[1], r.omega[0], r.omega[1]);
  std::fprintf(file, "%lf %lf %lf %lf\n", r.tie_factor[0], r.tie_factor[1], r.moment_factor[0],
               r.moment_factor[1]);
  std::fprintf(file, "%lf %lf %lf %lf\n", r.reduced_moment[0], r.reduced_moment[1], r.reduced_tie[0],
               r.reduced_tie[1]);
  std::fprintf(file, "%lf %lf %lf %lf\n", r.max_moment[0], r.max_moment[1], r.tie_reaction[0],
               r.tie_reaction[1]);
  // The values before corrosion stand apart from those after it: a section corroded from 10000 to
  // 8000 cm4/m has 625 in the second line and 500 here.
  std::fprintf(file, "%d %d %lf %lf %lf %lf\n", r.check[0], r.check[1], r.rho_before[0], r.rho_before[1],
               r.omega_before[0], r.omega_before[1]);
  std::fprintf(file, "%lf %lf %lf %lf %d %lf %lf %lf %lf\n", r.required_ratio[0], r.required_ratio[1],
               r.actual_ratio[0], r.actual_ratio[1], r.governing_case, r.fes_depth[0], r.fes_depth[1],
               r.adopted_depth[0], r.adopted_depth[1]);
}

}  // namespace neire
