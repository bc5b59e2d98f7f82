#pragma once
// The anchor-pile sections of HIKAE.SIK: Chang's method with its moment
// diagrams, the port-research-institute method with its curve lookups, the
// anchor pile group, and the bearing capacity of its piles with the negative
// skin friction, filled into the records of formats/hikae_sik.h.

#include <cstdio>

#include "engines/common/rounding.h"
#include "engines/hikae/chang.h"
#include "engines/hikae/group_bearing.h"
#include "engines/hikae/phri.h"
#include "engines/hikae/pile_group.h"
#include "formats/hikae_sik.h"

namespace hikae {

// Young's modulus as the sections carry it: E (kN/mm2) and the mantissa and
// exponent of the input after their defaults.
struct modulus_values {
  double e = 0;
  double mantissa = 0;
  int exponent = 0;
};

// The HIKAE.SIK sections of the two methods, filled from their results.
formats::ChangSection chang_section(const chang_values& r, const modulus_values& e);
formats::PhriSection phri_section(const phri_values& r, const modulus_values& e);
formats::PhriProjectionSection phri_projection_section(const hikae_input& in,
                                                       const phri_bracket_record brackets[kCaseCount],
                                                       const phri_curve_results results[kCaseCount]);

// The six moment tables that follow Chang's section: the moment diagram of
// each case, then the moments at the user's depths, positions from the pile
// head.
void write_chang_moment_tables(std::FILE* file, const chang_values& r, const pile_moment_table diagrams[kCaseCount],
                               const pile_moment_table at_depths[kCaseCount]);

// The group's record with the working depths turned into levels by `datum`.
formats::PileGroupSection pile_group_section(const engine::DepthDatum& datum, const pile_group_design& r);

// The bearing block: the sections of every checked pile and case, then the
// negative skin friction of the decisive pile.
void write_bearing_capacity_sections(engine::Rounding rounding, std::FILE* file, const bearing_settings& s,
                                     const bearing_results& r);

}  // namespace hikae
