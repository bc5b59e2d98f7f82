// CANDPICK: the stand-in for the outside candidate chooser, started by the
// engines without arguments in the program folder.
#include <filesystem>

#include "outside/candpick_standin.h"
#include "platform/program_main.h"

int main() {
  return platform::exit_code_of_main([] { return outside::answer_candidate_request(std::filesystem::current_path()); });
}
