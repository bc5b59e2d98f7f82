#pragma once
// The anchor-pile sections of HIKAE.SIK: Chang's method with its moment
// diagrams, the port-research-institute method with its curve lookups, the
// anchor pile group, and the bearing capacity of its piles with the negative
// skin friction. Reals with six decimals, one record per line.

#include <cstdio>

#include "engines/hikae/chang.h"
#include "engines/hikae/group_bearing.h"
#include "engines/hikae/phri.h"

namespace hikae {

// Young's modulus as the sections carry it: E (kN/mm2) and the mantissa and
// exponent of the input after their defaults.
struct modulus_values {
  double e = 0;
  double mantissa = 0;
  int exponent = 0;
};

void write_chang_section(std::FILE* file, const chang_record& r, const modulus_values& e,
                         const pile_moment_table diagrams[kCaseCount], const pile_moment_table at_depths[kCaseCount],
                         const char* heading);

void write_phri_section(std::FILE* file, const phri_record& r, const modulus_values& e, const char* heading);

void write_phri_projection_section(std::FILE* file, const hikae_input& in,
                                   const phri_bracket_record brackets[kCaseCount],
                                   const phri_curve_results results[kCaseCount], const char* heading);

void write_pile_group_section(std::FILE* file, const pile_group_record& r, const modulus_values& e,
                              const char* heading);

void write_bearing_capacity_sections(std::FILE* file, const bearing_settings& s, const bearing_results& r,
                                     const char* heading);

}  // namespace hikae
