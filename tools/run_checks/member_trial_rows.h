#pragma once
// The section and tie trials of the trial listing (RQDX0001) other than the
// tie rod's: for each section tried and each case, a wall's or a wale's
// stress σ = 1000·M/(n·Z) (n = 2 for a wale of two channels), a PC sheet
// pile's moment against its capacity, a bar's, cable's or rope's tension the
// case's of the tie chapter (RQDX3010); a wale's moment of a case the same
// in every trial (T·l/n does not depend on the section, where a wall's moment
// does); each verdict following from its value and limit.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Each finding names the chapter, the trial and the value (code page 932).
std::vector<std::string> check_member_trials(const std::filesystem::path& program_folder,
                                             std::map<std::string, int>& rows_checked);

}  // namespace sweep
