// NEIRE: the embedment engine.
#include "engines/common/program_captions.h"
#include "engines/common/shell.h"
#include "engines/neire/neire_main.h"

// The result of run_program becomes the exit code of the process.
int main() { return engine::run_program(engine::kNeireCaption, neire::neire_main); }
