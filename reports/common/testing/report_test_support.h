#pragma once
// Helpers for the tests of the report programs: the engines' scratch folder,
// box recorder and exit code, and files written and read byte for byte.

#include <filesystem>
#include <string>
#include <vector>

#include "engines/common/test_support.h"

namespace report::testing {

using engine::testing::BoxRecorder;
using engine::testing::exit_code_of;
using engine::testing::ScratchFolder;

// Writes `bytes` to `path` as they stand.
void write_file(const std::filesystem::path& path, const std::string& bytes);
// The bytes of `path` ("" when it cannot be read).
std::string read_file(const std::filesystem::path& path);
// The lines of a CR LF file without their line ends.
std::vector<std::string> read_crlf_lines(const std::filesystem::path& path);

}  // namespace report::testing
