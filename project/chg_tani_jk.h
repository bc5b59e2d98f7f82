#pragma once
// Conversion of a project read from a file in the old gravitational units
// (tf, tf/m2, kgf/cm2, ...) to the SI units the program works in.

#include <cstdint>

#include "project/catalog_tables.h"
#include "project/project_data.h"

namespace app {

// True for the layouts that hold old units: data versions 0, 2 and 4.
bool needs_old_unit_conversion(std::int16_t data_version);

// Converts the project just read in place and chooses every tie member and
// every wale. File > Open and the recent-file command call it after the read
// when needs_old_unit_conversion(data_version) holds.
void chg_tani_jk(ProjectData& project, TaiZaiTable& ties, HroksTable& wales);

}  // namespace app
