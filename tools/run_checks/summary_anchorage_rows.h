#pragma once
// What the summary chapter (RQDX0000) prints of the anchorage beside its
// chapters' values: an anchor pile's or anchor sheet pile's required tip, the
// anchor's tie level less a required length its embedment chapter
// (RQDX3031..RQDX3034) prints; the coupled piles' tip, one the anchorage
// input (CAL_HKE.DAT) gives; and the tie rod's diameter of its caption, the
// one the tie chapter (RQDX3010) chose.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Each finding names the chapter, the row and the value (code page 932).
std::vector<std::string> check_summary_anchorage_rows(const std::filesystem::path& program_folder,
                                                  std::map<std::string, int>& rows_checked);

}  // namespace sweep
