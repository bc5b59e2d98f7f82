// EMBREP: the embedment report.
#include "engines/common/program_captions.h"
#include "engines/common/shell.h"
#include "reports/embrep/embrep.h"

// Hands the report routine to run_program, whose result is the exit code.
int main() { return engine::run_program(engine::kEmbrepCaption, embrep::embedment_report_main); }
