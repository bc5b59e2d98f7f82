/*
 * Creates a uniquely named folder under /tmp and makes it current until destruction.
 */
#include "tests/support/scratch_folder.h"

#include <unistd.h>

#include <system_error>

namespace test_support {

ScratchFolder::ScratchFolder() {
  char pattern[] = "/tmp/pmv_test_XXXXXX";
  path_ = ::mkdtemp(pattern);
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  // Errors are swallowed here, and the folder is left before it is removed.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace test_support
