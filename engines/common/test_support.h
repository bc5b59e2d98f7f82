#pragma once
// Helpers of the batch programs' tests: recorded message boxes, exit codes of
// routines that end the program, and a scratch program folder.

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "engines/common/shell.h"
#include "platform/boxes.h"

namespace engine::testing {

// Answers every box with `answer` and keeps the boxes shown (texts in CP932,
// so they compare with the literals of the test).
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

// A fresh folder that is the current folder while the object lives.
class ScratchFolder {
 public:
  ScratchFolder() {
    char pattern_text[] = "/tmp/engine_test_XXXXXX";
    path_ = ::mkdtemp(pattern_text);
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

}  // namespace engine::testing
