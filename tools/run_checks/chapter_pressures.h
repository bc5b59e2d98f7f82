#pragma once
// The earth-pressure rows of every chapter of a finished run.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Every earth-pressure row of every chapter of the program folder follows
// from its printed inputs.
// `rows_checked`, when given, counts the rows each check recomputed.
std::vector<std::string> check_chapter_pressures(const std::filesystem::path& program_folder,
                                                 std::map<std::string, int>* rows_checked = nullptr);

}  // namespace sweep
