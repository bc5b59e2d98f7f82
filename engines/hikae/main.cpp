// HIKAE: the anchorage engine.
#include "engines/common/program_captions.h"
#include "engines/common/shell.h"
#include "engines/hikae/hikae_main.h"

// Hands hikae_main to the shared program runner and returns its status.
int main() { return engine::run_program(engine::kHikaeCaption, hikae::hikae_main); }
