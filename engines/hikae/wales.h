#pragma once
// Wales: the beam along the wall that the ties hold, bent by the tie force
// between ties (M = T L / X). The candidates are the channel pairs of the
// wale catalog HROKS.DAT and the user-added wales of HROKS.APD, tried in order
// of section modulus until the bending stress stays below the allowable.
//
// Moments kN.m, stresses N/mm2, section moduli cm3, dimensions mm.

#include <array>
#include <string>

#include "engines/hikae/hikae_input.h"
#include "engines/hikae/tie_members.h"
#include "formats/hikae_sik.h"
#include "formats/output_file.h"

namespace hikae {

using formats::kAnchorageSide;
using formats::kFrontWallSide;
inline constexpr int kMaxWaleRows = 100;
// The allowable bending stresses (N/mm2) of a wale per case where none is
// given.
inline constexpr std::array<double, kCaseCount> kDefaultWaleAllowableStresses = {140.0, 210.0, 210.0};

// A wale's design: its section of HIKAE.SIK, which the design fills
// (check_flag 1 where a wale is fitted on the side, wale_kind 1 for a
// user-added wale, the listed modulus of one channel or of a user-added wale
// whole), the chosen wale's name whole, as the trial lines give it, and its
// place among the candidates.
struct wale_design : formats::WaleSection {
  wale_design() : formats::WaleSection{} {}

  std::string name;
  int chosen = 0;  // 1-based position in the candidate table, 0 none
};

// The wale record of a side: loads, the tie force per tie of each case and
// the side's presence flag.
wale_design wale_design_of(const hikae_input& input, const TieLoads& loads, int side);

// Chooses the wale of `side` and writes its trials into TAIHARA.TRL.
void select_wale(formats::OutputFile& trl, wale_design& record, int side, const hikae_input& input);

}  // namespace hikae
