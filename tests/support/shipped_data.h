#pragma once
// The files a program folder ships with, copied from data/ into a test's
// program folder: every file of data/ but its own CMakeLists.txt and
// README.md (the templates folder is the viewer's, not copied here).

#include <filesystem>

namespace test_support {

void copy_shipped_data(const std::filesystem::path& into);

}  // namespace test_support
