#pragma once
// The tip levels the summary chapter (RQDX0000) prints for the anchorage: an
// anchor pile's or anchor sheet pile's required tip, the anchor's tie level
// less a required length its embedment chapter (RQDX3031..RQDX3034) prints,
// and the coupled piles' tip, one the anchorage input (CAL_HKE.DAT) gives.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Each finding names the chapter, the row and the value (code page 932).
std::vector<std::string> check_summary_tip_levels(const std::filesystem::path& program_folder,
                                                  std::map<std::string, int>& rows_checked);

}  // namespace sweep
