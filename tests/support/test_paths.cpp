/*
 * Converts four macros, which the build must define for this source to compile, into filesystem
 * paths on each call.
 */
#include "tests/support/test_paths.h"

namespace test_support {

std::filesystem::path source_folder() { return PMV_SOURCE_DIR; }
std::filesystem::path program_folder() { return PMV_PROGRAM_DIR; }
std::filesystem::path release_program_folder() { return PMV_RELEASE_PROGRAM_DIR; }
std::filesystem::path test_program_folder() { return PMV_TEST_PROGRAM_DIR; }

}  // namespace test_support
