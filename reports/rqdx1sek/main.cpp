// RQDX1SEK: the design-conditions list.
#include "engines/common/program_captions.h"
#include "engines/common/shell.h"
#include "reports/rqdx1sek/conditions_list.h"

// The design work runs inside run_program, whose result becomes the exit code of the process.
int main() { return engine::run_program(engine::kRqdx1sekCaption, [] { rqdx1sek::design_conditions_list_main(); }); }
