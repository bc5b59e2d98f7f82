#include "tests/support/shipped_data.h"

#include <string>

#include "tests/support/test_paths.h"

namespace test_support {

void copy_shipped_data(const std::filesystem::path& into) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(source_folder() / "data")) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "CMakeLists.txt" && name != "README.md") {
      fs::copy_file(entry.path(), into / name);
    }
  }
}

}  // namespace test_support
