#pragma once
// Support for the anchorage engine's tests: a scratch folder that is the
// current folder, a recorder that answers every box, the exit code a routine
// ends the program with, and hand-written input files.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engines/common/shell.h"
#include "platform/boxes.h"

namespace hikae::testing {

// A fresh folder that is the current folder while the object lives.
class ScratchFolder {
public:
  ScratchFolder() {
    char pattern[] = "/tmp/hikae_test_XXXXXX";
    path_ = ::mkdtemp(pattern);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Answers every box with `answer` and keeps the boxes shown (CP932 texts).
class BoxRecorder {
public:
  explicit BoxRecorder(platform::boxes::Answer answer = platform::boxes::Answer::Ok) {
    platform::boxes::set_handler([this, answer](const platform::boxes::Box& box) {
      boxes.push_back(box);
      return answer;
    });
  }
  ~BoxRecorder() { platform::boxes::set_handler({}); }
  BoxRecorder(const BoxRecorder&) = delete;
  BoxRecorder& operator=(const BoxRecorder&) = delete;

  std::string last_text() const { return boxes.empty() ? std::string() : boxes.back().text; }

  std::vector<platform::boxes::Box> boxes;
};

// The exit code a routine ends the program with: 0 when it returns.
inline int exit_code_of(const std::function<void()>& routine) {
  try {
    routine();
    return 0;
  } catch (const engine::ProgramExit& exit) {
    return exit.code;
  }
}

// Writes `lines` with CR LF ends, as bytes.
inline void write_crlf(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) file << line << "\r\n";
}

// The bytes of a file.
inline std::string file_text(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The lines of a CR LF file, without their line ends.
inline std::vector<std::string> read_crlf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace hikae::testing
