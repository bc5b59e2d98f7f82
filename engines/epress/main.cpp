// EPRESS: the earth-pressure engine.
#include "engines/common/program_captions.h"
#include "engines/common/shell.h"
#include "engines/epress/epress_main.h"

// Runs epress_main under the shared program runner, whose result becomes the exit status.
int main() { return engine::run_program(engine::kEpressCaption, epress::epress_main); }
