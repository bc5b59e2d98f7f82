// ANCREP: the anchorage report.
#include "engines/common/program_captions.h"
#include "engines/common/shell.h"
#include "reports/ancrep/ancrep.h"

// The exit code is whatever run_program returns for anchorage_report_main.
int main() { return engine::run_program(engine::kAncrepCaption, ancrep::anchorage_report_main); }
