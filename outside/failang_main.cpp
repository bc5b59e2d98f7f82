// FAILANG: the stand-in for the outside collapse-angle program, started by the
// engines without arguments in the program folder.
#include <filesystem>

#include "outside/failang_standin.h"

int main() { return outside::answer_collapse_angle_request(std::filesystem::current_path()); }
