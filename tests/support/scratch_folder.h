#pragma once
// A fresh folder for one test, the current folder while it lives, as the
// program folder is for a batch program.

#include <filesystem>

namespace test_support {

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

}  // namespace test_support
