#pragma once
// The anchorage engine's input from CAL_HKE.DAT: the file's record (read by
// formats::read_cal_hke) turned into the run's tables, with every level as a
// depth below the tie level, and the checks of the values no calculation can
// use.

#include <filesystem>

#include "engines/hikae/hikae_input.h"
#include "formats/cal_hke.h"

namespace hikae {

using formats::kCalHkeFileName;

// Reads the file at `path` into `tables` (zero-initialised by the caller).
//
// Fatal (error box, exit code 1): what formats::read_cal_hke refuses, a
// user-given table that does not start at the ground surface, towing with a
// PC anchor sheet pile and values no calculation can use (see
// check_input_values).
void read_input(const std::filesystem::path& path, hikae_tables& tables);

// The run's tables from the file's record: levels become depths below the
// tie level, catalog rows count from 0, the value after the subgrade
// coefficient goes where its switch says, an anchor plate or pile group drops
// the projection lengths and an inner-excavation pile's second bearing value
// that is not positive becomes 100. Fatal for a user-given table that does
// not start at the ground surface.
void tables_from_file(const formats::CalHke& file, hikae_tables& tables);

// Refuses values that would divide by zero later: a tie spacing of 0 or less
// (given directly) or a sheet-pile count of 0 or less (spacing from the wall
// width), towing with no tie to share the force, a wale moment divisor of 0
// or less, a distance or pile-length rounding unit of 0 or less where it is
// used, a tie angle whose size is 90 degrees or more.
void check_input_values(const hikae_input& input);

}  // namespace hikae
