#pragma once
// How a batch program ends on a fatal error or a user's abort.
//
// A fatal path anywhere in a program (a reader that meets a damaged file, a
// writer that cannot put its file in place) calls fatal_error() or
// end_program(), which unwind to the program's shell by throwing
// ProgramExit; the shell turns it into the exit code, so tests can call the
// routines directly and see the code.

#include <string_view>

namespace platform {

// Thrown to end the program with `code`; caught by run_program().
struct ProgramExit {
  int code;
};

// Ends the program with `code` (unwinds to run_program()).
[[noreturn]] void end_program(int code);

// The error box (caption "error", OK). Returns 0; the program goes on.
int show_error_box(std::string_view text);

// The error box, then exit code 1.
[[noreturn]] void fatal_error(std::string_view text);

}  // namespace platform
