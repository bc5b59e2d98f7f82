// FAILANG: the stand-in for the outside collapse-angle program, started by the
// engines without arguments in the program folder.
#include <filesystem>

#include "outside/failang_standin.h"
#include "platform/program_main.h"

int main() {
  return platform::exit_code_of_main([] {
    outside::answer_collapse_angle_request(std::filesystem::current_path());
    return 0;
  });
}
