// RQDX1TRL: the trial-results report.
#include "engines/common/shell.h"
#include "reports/rqdx1trl/rqdx1trl_main.h"

int main() { return engine::run_program("結果表作成", rqdx1trl::trial_results_report_main); }
