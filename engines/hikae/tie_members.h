#pragma once
// Tie members: a tie rod sized by allowable stress and taken from the tie-rod
// catalog TIRDD.DAT, or a bar, cable or rope taken from its catalog (TIBL.DAT,
// TIKBL.DAT, TIROP.DAT) by allowable tension. Each tried catalog row goes into
// TAIHARA.TRL; the result stays in a record that HIKAE.SIK receives.
//
// Forces kN, reactions kN/m, stresses N/mm2, diameters mm, areas mm2, angles
// degrees.

#include <array>
#include <string>

#include "engines/hikae/hikae_input.h"
#include "formats/hikae_sik.h"
#include "formats/output_file.h"

namespace hikae {

// The loads every tie-member and wale design starts from, as HIKAE.SIK
// carries them: the reactions per metre of wall (towing takes the ordinary
// one), the towing force with its sharing count, and the load width, the
// angles and the force of one tie as each design sets them.
using formats::TieLoads;

// The loads of a run from its input and the tie reactions of NEIRE.DAT.
TieLoads tie_loads_of(const hikae_input& input, double ordinary_reaction, double seismic_reaction);

// Ends the program where the force along one tie in a case the run computes
// (the tie's width of the wall's reaction, with the towing force's share in
// the towing case) passes what the report prints, naming the case, the force
// and what it is made of. The anchorage's horizontal force in that case (an
// anchor pile's, the coupled piles' H, an anchor plate's per metre) is that
// force or less.
void stop_if_tie_force_beyond_print(const hikae_input& input, double ordinary_reaction, double seismic_reaction);

// A tie rod's design: its section of HIKAE.SIK, which the design fills, and
// the two allowable sets of its steel, which the trial lines list.
struct tie_rod_design : formats::TieRodSection {
  tie_rod_design() : formats::TieRodSection{} {}

  std::array<double, kCaseCount> allowable_up_to_40{};  // steels 1 and 2, or the user's
  std::array<double, kCaseCount> allowable_over_40{};
};

// A tie bar, cable or rope's design: its section of HIKAE.SIK and the chosen
// member's name whole, as the trial lines give it (the section holds it cut
// to its room).
struct tie_member_design : formats::TieMemberSection {
  tie_member_design() : formats::TieMemberSection{} {}

  std::string name;
};

// Designs a tie rod. May create TAIHARA.TRL again for the second trial of a
// rod over 40 mm, so that only the last trial stays in the file.
void design_tie_rod(formats::OutputFile& trl, tie_rod_design& record, const hikae_input& input);

// Designs a tie bar, cable or rope.
void design_tie_member(formats::OutputFile& trl, tie_member_design& record, const hikae_input& input);

// The steel-grade name of a tie rod (1 to 6), or "" for another value.
std::string_view tie_rod_steel_name(int steel);

}  // namespace hikae
