#pragma once
// The shear tables of the bending-moment chapters (RQDX1004, RQDX2004): each
// strip's top is the strip above's bottom, the tie reaction the same in
// every row; with other forces (FRE_GS02) the running sum of the loads from
// the force at the top and each strip's two triangles, and the shear the tie
// reaction less that sum.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sweep {

// Each finding names the chapter, the strip and the value (code page 932).
std::vector<std::string> check_shear_table_rows(const std::filesystem::path& program_folder,
                                                std::map<std::string, int>& rows_checked);

}  // namespace sweep
