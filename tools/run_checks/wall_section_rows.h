#pragma once
// The front wall's section in the decision of the sheet pile (RQDX3000):
// the corrosion of each face from the service life and rates (the years
// under cathodic protection at the reduced rate), the corroded modulus
// Z' = Z − k·t from the modulus before corrosion, the pipe's area the same
// in both tables, and a PC sheet pile's cracking moment the same in its
// formula and its check, doubled for the seismic case.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Each finding names the chapter, the row and the value (code page 932).
std::vector<std::string> check_wall_section_rows(const std::filesystem::path& program_folder,
                                                 std::map<std::string, int>& rows_checked);

}  // namespace sweep
