#pragma once
// The main routine of NEIRE, the embedment engine.

namespace neire {

// The whole run in the current (program) folder. Fatal failures end it through
// engine::ProgramExit (run by engine::run_program).
void neire_main();

}  // namespace neire
