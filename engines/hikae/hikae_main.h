#pragma once
// The main routine of HIKAE, the anchorage engine: CAL_HKE.DAT and NEIRE.DAT
// in, HIKAE.SIK, HIKAE.TRL, TAIHARA.TRL and HIKAEBAN.DAT out, all in the
// current (program) folder.

#include "engines/hikae/hikae_input.h"

namespace hikae {

// The whole run. Fatal failures end it through platform::ProgramExit (run by
// engine::run_program).
void hikae_main();

// 0 when the ground top lies at or above the front wall's tie point (within a
// millimetre); otherwise fatal for an anchorage other than an anchor pile and
// for the crossing point on the tie line, and 1 for an anchor pile, whose
// projections then become 0.
int check_ground_top(hikae_input& input);

// Fatal for an anchor plate whose top is not above its bottom.
void check_plate_heights(const hikae_input& input);

}  // namespace hikae
