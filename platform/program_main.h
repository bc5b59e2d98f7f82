#pragma once
// The handler every program's main ends through: a fatal error anywhere in
// the program (platform::fatal_error(), platform::end_program()) unwinds to
// it as ProgramExit and leaves the program with its exit code, never by an
// exception that nothing catches.

#include <functional>

namespace platform {

// Runs a program's main routine and gives the program's exit code: what the
// routine returns, the code of the ProgramExit it throws, or 1 after the
// error box for anything else it throws.
int exit_code_of_main(const std::function<int()>& main_routine);

}  // namespace platform
