#pragma once
// The tie rod's trials of the trial listing (RQDX0001): the steel the input
// gives; for each diameter tried and each case, the tension the tie chapter
// (RQDX3010) prints for the case, the stress σ = 1000·T/A, the steel's
// allowable stress for that diameter (or the input's) and the verdict that
// follows from them.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Each finding names the chapter, the trial and the value (code page 932).
std::vector<std::string> check_tie_rod_trials(const std::filesystem::path& program_folder,
                                              std::map<std::string, int>& rows_checked);

}  // namespace sweep
