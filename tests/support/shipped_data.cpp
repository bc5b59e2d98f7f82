/*
 * Fills a test's program folder with data files by copying and with programs by linking, falling
 * back to a copy. The folders must already exist, and apart from the link attempt, file system
 * errors surface as exceptions.
 */
#include "tests/support/shipped_data.h"

#include <string>
#include <system_error>

#include "app/run/chain.h"
#include "tests/support/test_paths.h"

namespace test_support {

void copy_shipped_data(const std::filesystem::path& into) {
  namespace fs = std::filesystem;
  for (const auto& entry : fs::directory_iterator(source_folder() / "data")) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "CMakeLists.txt" && name != "README.md") {
      // Without options copy_file throws on an existing name, so `into` must not hold these files
      // yet.
      fs::copy_file(entry.path(), into / name);
    }
  }
}

void copy_viewer_data(const std::filesystem::path& into) {
  namespace fs = std::filesystem;
  for (const char* folder : {"templates", "figures"}) {
    for (const auto& entry : fs::directory_iterator(source_folder() / "data" / folder)) {
      // Both folders land flat in `into`, so a name found in both would make the second copy
      // throw.
      if (entry.is_regular_file()) fs::copy_file(entry.path(), into / entry.path().filename());
    }
  }
}

void lay_out_program(const std::filesystem::path& from, const std::filesystem::path& into, const std::string& program) {
  namespace fs = std::filesystem;
  // Link and copy both need the name free; removing a missing file is no error.
  fs::remove(into / program);
  std::error_code other_file_system;
  fs::create_hard_link(from / program, into / program, other_file_system);
  // Any failure to link leads here, not only a second file system.
  if (other_file_system) fs::copy_file(from / program, into / program);
}

std::vector<std::string> chain_programs() {
  std::vector<std::string> programs;
  for (const auto& step : run::kChain) programs.emplace_back(step.program);
  for (const char* program : {"CANDPICK", "FAILANG"}) programs.emplace_back(program);
  return programs;
}

void copy_chain_programs(const std::filesystem::path& from, const std::filesystem::path& into) {
  for (const std::string& program : chain_programs()) lay_out_program(from, into, program);
}

}  // namespace test_support
