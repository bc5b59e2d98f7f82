#pragma once
// Reading of the three trial-result files into trial_results.
//
// Each file is a list of comma-separated rows led by a five-character key
// (compared without regard to case; unknown keys, blank rows and '#' comments
// are skipped). A trial-opening row (ZDNMN, HDNMN, T_ELM, HROKS) starts a new
// trial of its member; the case rows that follow fill the trial opened last.
//
// Broken files end the program with the error box (exit code 1) rather than
// print a wrong adopted trial: a file that cannot be opened, more than 30
// trials of a member, a case row with no trial before it, a wale side other
// than 0 and 1, a case count other than 1 or 2, a coupled-pile group of more
// than two piles, and a trial (or the anchor plate) that lacks the row of a
// case that is printed.

#include "reports/rqdx1trl/trial_results.h"

namespace rqdx1trl {

// Reads NEIRE.TRL, HIKAE.TRL and TAIHARA.TRL, in this order, from the current
// folder into `results`, which the caller has zero-filled.
void read_trial_files(trial_results& results);

}  // namespace rqdx1trl
