#pragma once
// The files a program folder ships with, copied from data/ into a test's
// program folder: every file of data/ but its own CMakeLists.txt and
// README.md (the templates folder is the viewer's, not copied here).

#include <filesystem>
#include <string>
#include "tests/support/test_paths.h"

namespace test_support {

inline void copy_shipped_data(const std::filesystem::path& into) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(test_support::source_folder() / "data")) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "CMakeLists.txt" && name != "README.md") {
      fs::copy_file(entry.path(), into / name);
    }
  }
}

// What the report viewer ships beside the programs: our print templates
// (data/templates) and static figures (data/figures).
inline void copy_viewer_data(const std::filesystem::path& into) {
  namespace fs = std::filesystem;
  for (const char* folder : {"templates", "figures"}) {
    for (const auto& entry : fs::directory_iterator(test_support::source_folder() / "data" / folder)) {
      if (entry.is_regular_file()) fs::copy_file(entry.path(), into / entry.path().filename());
    }
  }
}

}  // namespace test_support
