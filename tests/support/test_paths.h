#pragma once
// Where a test finds the source tree (fixtures, data/), the program folder
// of its build, the chain's programs built without the sanitizers (in a
// release build, the program folder itself) and the folder of the helper
// programs that only tests start (never shipped). The paths are compiled into
// one small library of each build, so test sources themselves carry no
// build-specific path.

#include <filesystem>

namespace test_support {

std::filesystem::path source_folder();
std::filesystem::path program_folder();
std::filesystem::path release_program_folder();
std::filesystem::path test_program_folder();

}  // namespace test_support
