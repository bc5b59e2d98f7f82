/*
 * Reports a fatal error in a box, then unwinds by throwing ProgramExit, which carries the exit
 * code.
 */
#include "platform/program_exit.h"

#include "platform/boxes.h"

namespace platform {

void end_program(int code) { throw ProgramExit{code}; }

int show_error_box(std::string_view text) {
  platform::boxes::show(platform::boxes::BoxKind::Error, "error", text);
  return 0;
}

void fatal_error(std::string_view text) {
  show_error_box(text);
  end_program(1);
}

}  // namespace platform
