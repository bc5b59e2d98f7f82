#pragma once
// RQDX1TRL, the last program of the run chain: the trial tables and the
// result summary from the three trial-result files.

namespace rqdx1trl {

// Reads CAL_FILE.INF, NEIRE.TRL, HIKAE.TRL and TAIHARA.TRL from the current
// (program) folder and writes RQDX0001.PDT, then RQDX0000.PDT. Broken or
// missing input ends the program through the error box before any chapter is
// written (platform::ProgramExit with code 1).
void trial_results_report_main();

}  // namespace rqdx1trl
