#pragma once
// Files written and read byte for byte (the tests' literals are already code
// page 932), and CR LF files line by line.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test_support {

// Writes `bytes` to `path` as they stand.
void write_file(const std::filesystem::path& path, const std::string& bytes);
// The bytes of `path` ("" when it cannot be read).
std::string read_file(const std::filesystem::path& path);
// Writes `lines`, each ended by CR LF.
void write_crlf_lines(const std::filesystem::path& path, const std::vector<std::string>& lines);
// The lines of a CR LF file without their line ends.
std::vector<std::string> read_crlf_lines(const std::filesystem::path& path);
// For EXPECT_TRUE: whether `part` stands in `lines` as one unbroken run.
::testing::AssertionResult holds_run(const std::vector<std::string>& lines, const std::vector<std::string>& part);
// Replaces the first `from` in the file `path` by `to`; a fatal failure of
// the test when the file does not hold `from`.
void replace_in(const std::filesystem::path& path, const std::string& from, const std::string& to);
// The bytes `write` writes to the stream it is given.
std::string written_by(const std::function<void(std::FILE*)>& write);
// The bytes written so far to `file`, a stream open for reading and writing
// (std::tmpfile()), read back from its start.
std::string read_back(std::FILE* file);

}  // namespace test_support
