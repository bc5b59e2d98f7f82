#pragma once
// The front wall's inputs as the decision of the sheet pile (RQDX3000) prints
// them, against where they come from: a sheet pile's I and Z from the shipped
// catalogs (YAITA.D01..D05, YAITA.C01, C02) or the user's added sections
// (KOUYAITA.APD, PCYAITA.APD) of its name, a steel pipe's I, Z, pitch and
// corroded ring from the diameter, thickness and joint of the embedment input
// (CAL_NIR.DAT), E from the input (200 or 35 kN/mm2 where none is given), the
// corrosion allowances of a pipe from the life and rates; and Rowe's inputs:
// k and E of the input, H from the tie and the sea bottom, I the section's,
// and the check of the given tip (D/H against the required ratio).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Each finding names the chapter, the value and what it should be (code page 932).
std::vector<std::string> check_wall_section_inputs(const std::filesystem::path& program_folder,
                                                   std::map<std::string, int>& rows_checked);

}  // namespace sweep
