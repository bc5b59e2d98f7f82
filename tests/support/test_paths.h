#pragma once
// Where a test finds the source tree (fixtures, data/) and the program folder
// of its build. The two paths are compiled into one small library of each
// build, so test sources themselves carry no build-specific path.

#include <filesystem>

namespace test_support {

std::filesystem::path source_folder();
std::filesystem::path program_folder();

}  // namespace test_support
