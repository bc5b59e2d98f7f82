/*
 * Maps a main routine's return, a ProgramExit or a std::exception to an exit code; only the last
 * shows a box here.
 */
#include "platform/program_main.h"

#include <exception>
#include <string>

#include "platform/program_exit.h"

namespace platform {

int exit_code_of_main(const std::function<int()>& main_routine) {
  try {
    return main_routine();
  } catch (const ProgramExit& exit) {
    return exit.code;
  } catch (const std::exception& error) {
    show_error_box(std::string("(ERROR)-") + error.what());
    return 1;
  }
}

}  // namespace platform
