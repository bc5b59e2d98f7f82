#pragma once
// The anchorage's headline values of a finished run: the tie, the wales, the
// anchorage distance and the anchor pile by Chang's method, each recomputed
// from the values its chapter prints.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Every such value of the anchorage chapters (RQDX3*) of the program folder
// follows from its printed inputs. `rows_checked` counts the rows each check
// recomputed.
std::vector<std::string> check_anchorage_members(const std::filesystem::path& program_folder,
                                                 std::map<std::string, int>& rows_checked);

}  // namespace sweep
