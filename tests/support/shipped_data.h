#pragma once
// The files a program folder ships with, copied from data/ into a test's
// program folder: every file of data/ but its own CMakeLists.txt and
// README.md (the templates folder is the viewer's, not copied here).

#include <filesystem>

namespace test_support {

void copy_shipped_data(const std::filesystem::path& into);

// What the report viewer ships beside the programs: our print templates
// (data/templates) and static figures (data/figures).
void copy_viewer_data(const std::filesystem::path& into);

// The programs Run starts (the nine of the chain) and the stand-ins CANDPICK
// and FAILANG, which the engines start, copied from the program folder `from`
// over any of them already in `into`.
void copy_chain_programs(const std::filesystem::path& from, const std::filesystem::path& into);

}  // namespace test_support
