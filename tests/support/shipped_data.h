#pragma once
// The files a program folder ships with, copied from data/ into a test's
// program folder: every file of data/ but its own CMakeLists.txt and
// README.md (the templates folder is the viewer's, not copied here).

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

void copy_shipped_data(const std::filesystem::path& into);

// What the report viewer ships beside the programs: our print templates
// (data/templates) and static figures (data/figures).
void copy_viewer_data(const std::filesystem::path& into);

// The program `program` of the program folder `from` put into `into` in
// place of any file of that name there: a hard link where both folders lie
// on one file system, else a copy. A sanitized program is megabytes, which
// a link does not copy; the file there before is removed, not written
// through, so the build's program stays as built.
void lay_out_program(const std::filesystem::path& from, const std::filesystem::path& into, const std::string& program);

// The programs Run starts (the nine of the chain) and the stand-ins CANDPICK
// and FAILANG, which the engines start.
std::vector<std::string> chain_programs();

// The chain's programs laid out from the program folder `from` in `into`
// (lay_out_program). They are the build's own files: a test that writes the
// folder's files back writes every file but these.
void copy_chain_programs(const std::filesystem::path& from, const std::filesystem::path& into);

}  // namespace test_support
