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

struct wale_design {
  TieLoads loads{};             // the tie force per tie without the tie's angles
  int present = 0;              // a wale is fitted on this side
  int chosen = 0;               // 1-based position in the candidate table, 0 none
  int life = 0;                 // years (0 in river mode)
  double spacing = 0;           // m
  double corrosion_rate = 0;    // mm/year (0 in river mode)
  double corrosion_loss = 0;    // mm
  std::array<double, kCaseCount> moment{};
  double governing_moment = 0;
  std::array<double, kCaseCount> allowable{};
  double governing_allowable = 0;
  // The chosen wale.
  double h = 0, b = 0, t1 = 0, t2 = 0;
  double section_modulus = 0;   // as listed: one channel, or a user-added wale whole
  double corroded_modulus = 0;
  std::array<double, kCaseCount> stress{};
  int user_added = 0;
  std::string name;
  double moment_divisor = 0;
};

// The wale record of a side: loads, the tie force per tie of each case and
// the side's presence flag.
wale_design wale_design_of(const hikae_input& input, const TieLoads& loads, int side);

// Chooses the wale of `side` and writes its trials into TAIHARA.TRL.
void select_wale(engine::OutputFile& trl, wale_design& record, int side, const hikae_input& input);

}  // namespace hikae
