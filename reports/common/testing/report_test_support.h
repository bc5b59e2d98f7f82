#pragma once
// Helpers for the tests of the report programs: a scratch program folder,
// files written byte for byte, the boxes a routine shows and the exit code it
// ends with.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/boxes.h"

namespace report::testing {

// A fresh folder that is the current folder while the object lives.
class ScratchFolder {
public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Writes `bytes` to `path` as they stand.
void write_file(const std::filesystem::path& path, const std::string& bytes);
// The bytes of `path` ("" when it cannot be read).
std::string read_file(const std::filesystem::path& path);
// The lines of a CR LF file without their line ends.
std::vector<std::string> read_crlf_lines(const std::filesystem::path& path);

// Answers every box with OK and keeps the boxes shown (CP932 texts).
class BoxRecorder {
public:
  BoxRecorder();
  ~BoxRecorder();
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;

  std::vector<platform::boxes::Box> boxes;
};

// The exit code a routine ends the program with: 0 when it returns.
int exit_code_of(const std::function<void()>& routine);

}  // namespace report::testing
