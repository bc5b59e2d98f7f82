// PRESREP: the earth-pressure report.
#include "engines/common/program_captions.h"
#include "engines/common/shell.h"
#include "reports/presrep/presrep.h"

// Hands the report routine to run_program, whose result becomes the exit code.
int main() { return engine::run_program(engine::kPresrepCaption, presrep::earth_pressure_report_main); }
