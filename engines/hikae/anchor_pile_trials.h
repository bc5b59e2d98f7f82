#pragma once
// The trial lines of the anchor piles in HIKAE.TRL: the opening lines of the
// anchorage (HKESW, HTTRL), one HDNMN line per tried section or pile and its
// HSGM1 to HSGM3 lines, one per computed case.

#include <cstdio>
#include <string>

#include "engines/common/rounding.h"
#include "engines/hikae/chang.h"
#include "engines/hikae/group_bearing.h"
#include "formats/anchorage_types.h"

namespace hikae {

// "HKESW,%d" with the anchorage type, then "HTTRL,%d".
void write_anchorage_trial_header(std::FILE* file, formats::AnchorageType anchorage_type, int httrl);

// A tried anchor-pile section: its category, the design section modulus
// (cm3) and its name, then per computed case Mmax, σ, the allowable value,
// the displacement and its allowable (PC categories give the allowable
// moment three decimals).
void write_anchor_section_trial(std::FILE* file, const hikae_input& in, int category, double design_z,
                                const std::string& name, const double max_moment[kCaseCount],
                                const double stress[kCaseCount], const double allowable[kCaseCount],
                                const double displacement[kCaseCount]);

// A pile of the pile group: its corroded area A' (m2, written in cm2) and
// name, then per computed case N, σ, the allowable stress and the cap's
// displacements δv and δh (m, written in cm).
void write_group_pile_trial(std::FILE* file, const hikae_input& in, double corroded_area,
                            const std::string& name, const double axial_force[kCaseCount],
                            const double stress[kCaseCount], const double allowable[kCaseCount],
                            const double vertical_displacement[kCaseCount],
                            const double horizontal_displacement[kCaseCount]);

// The bearing lines of the pile group: HSJSW with the checks made, one HSIJ
// line per bearing case with the design loads and allowable capacities of
// the checked piles, and HNEGA with the decisive negative skin friction.
void write_bearing_trial_lines(engine::Rounding rounding, std::FILE* file, const bearing_settings& s,
                               const bearing_results& r);

}  // namespace hikae
