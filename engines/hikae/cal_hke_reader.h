#pragma once
// The reader of CAL_HKE.DAT, the anchorage engine's input written by the main
// program: about 180 values, each first on its own line and followed by a '$'
// label, the two soil tables, the bearing line, eight user-given tables and
// the user's moment levels.

#include <filesystem>
#include <string_view>

#include "engines/hikae/hikae_input.h"

namespace hikae {

inline constexpr std::string_view kCalHkeFileName = "CAL_HKE.DAT";

// Reads the file at `path` into `tables` (zero-initialised by the caller),
// turns its levels into depths below the tie level and sets the run's
// rounding switch and depth reference (engine::rounding_switch,
// engine::reference_level).
//
// Fatal (error box, exit code 1): a file that cannot be opened, that ends
// before its last value or holds a text where a number belongs, a count beyond
// its table, the input checks of the anchorage engine (no tie member or wale
// chosen, an unknown installation or tip-treatment method, a user-given table
// that does not start at the ground surface, towing with a PC anchor sheet
// pile) and values no calculation can use (see check_input_values).
void read_cal_hke(const std::filesystem::path& path, hikae_tables& tables);

// Refuses values that would divide by zero later: a tie spacing of 0 or less
// (given directly) or a sheet-pile count of 0 or less (spacing from the wall
// width), towing with no tie to share the force, a wale moment divisor of 0
// or less, a distance or pile-length rounding unit of 0 or less where it is
// used, a tie angle whose size is 90 degrees or more.
void check_input_values(const hikae_input& input);

}  // namespace hikae
