#pragma once
// The tie rod's trials of the trial listing (RQDX0001): the steel the input
// gives; for each diameter tried and each case, the tension the tie chapter
// (RQDX3010) prints for the case, the stress σ = 1000·T/A, the steel's
// allowable stress for that diameter (or the input's) and the verdict that
// follows from them.

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/run_checks/chapter_items.h"

namespace sweep {

// The case a trial row or a tension row names: 0 ordinary, 1 seismic, 2
// towing.
int trial_case(const std::string& caption);

// The tension of each case as the tie chapter (RQDX3010) prints it in its
// tension table.
std::array<std::optional<Printed>, 3> case_tensions(const std::filesystem::path& program_folder);

// Each finding names the chapter, the trial and the value (code page 932).
std::vector<std::string> check_tie_rod_trials(const std::filesystem::path& program_folder,
                                              std::map<std::string, int>& rows_checked);

}  // namespace sweep
