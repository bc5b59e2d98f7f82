#pragma once
// The anchorage engine's input from CAL_HKE.DAT: the file's record (read by
// formats::read_cal_hke) turned into the run's tables, with every level as a
// depth below the tie level.

#include <filesystem>

#include "engines/hikae/hikae_input.h"
#include "formats/cal_hke.h"

namespace hikae {

using formats::kCalHkeFileName;

// Reads the file at `path` into `tables` (zero-initialised by the caller).
//
// Fatal (error box, exit code 1): what formats::read_cal_hke refuses, a
// user-given table that does not start at the ground surface and towing with
// a PC anchor sheet pile.
void read_input(const std::filesystem::path& path, hikae_tables& tables);

// The run's tables from the file's record: levels become depths below the
// tie level, catalog rows count from 0, the value after the subgrade
// coefficient goes where its switch says, an anchor plate or pile group drops
// the projection lengths and an inner-excavation pile's second bearing value
// that is not positive becomes 100. Fatal for a user-given table that does
// not start at the ground surface.
void tables_from_file(const formats::CalHke& file, hikae_tables& tables);

}  // namespace hikae
