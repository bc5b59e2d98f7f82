/*
 * Copies finished rod, strand and wale designs field by field into the section records that are
 * written to HIKAE.SIK. Nothing is calculated or rounded here, so the designs must be complete
 * beforehand. Each section starts zeroed, which leaves any field not assigned at zero.
 */
#include "engines/hikae/tie_wale_sections.h"

namespace hikae {

namespace {

// Built-in arrays cannot be assigned from std::array, hence the loop; a target of another length
// fails to compile.
template <std::size_t N>
void copy_cases(const std::array<double, kCaseCount>& from, double (&to)[N]) {
  static_assert(N == kCaseCount);
  for (std::size_t c = 0; c < N; ++c) to[c] = from[c];
}

}  // namespace

formats::TieRodSection tie_rod_section(const tie_rod_design& r) {
  formats::TieRodSection s{};
  s.loads = r.loads;
  s.service_years = r.life;
  s.corrosion_rate = r.corrosion_rate;
  s.corrosion_allowance = r.corrosion_loss;
  copy_cases(r.allowable, s.allowable_stress);
  copy_cases(r.required_diameter, s.required_diameter);
  s.diameter = r.diameter;
  s.section_area = r.area;
  copy_cases(r.stress, s.stress);
  return s;
}

formats::TieMemberSection tie_member_section(const tie_member_design& r) {
  formats::TieMemberSection s{};
  s.loads = r.loads;
  s.reserved_value = r.reserved;
  copy_cases(r.allowable_tension, s.capacity);
  s.member_name.assign(r.name);
  return s;
}

formats::WaleSection wale_section(const wale_design& r) {
  formats::WaleSection s{};
  s.loads = r.loads;
  s.service_years = r.life;
  s.tie_spacing = r.spacing;
  s.corrosion_rate = r.corrosion_rate;
  s.corrosion_allowance = r.corrosion_loss;
  copy_cases(r.moment, s.moment);
  s.governing_moment = r.governing_moment;
  copy_cases(r.allowable, s.allowable_stress);
  s.governing_allowable = r.governing_allowable;
  s.height = r.h;
  s.width = r.b;
  s.web = r.t1;
  s.flange = r.t2;
  // The names shift here: the design's section_modulus becomes listed_modulus, while the section's
  // own section_modulus takes the corroded value.
  s.listed_modulus = r.section_modulus;
  s.section_modulus = r.corroded_modulus;
  copy_cases(r.stress, s.stress);
  s.moment_denominator = r.moment_divisor;
  s.check_flag = r.present;
  s.wale_kind = r.user_added;
  s.section_name.assign(r.name);
  return s;
}

}  // namespace hikae
