// RQDX1TRL: the trial-results report.
#include "engines/common/program_captions.h"
#include "engines/common/shell.h"
#include "reports/rqdx1trl/rqdx1trl_main.h"

// The report runs inside the shared program shell, whose result becomes the exit code.
int main() { return engine::run_program(engine::kRqdx1trlCaption, rqdx1trl::trial_results_report_main); }
