#pragma once
// The header of HIKAE.SIK: 17 value lines with the switches and the values of
// the run that the anchorage report needs before any section.

#include "engines/hikae/hikae_input.h"
#include "formats/output_file.h"

namespace hikae {

inline constexpr const char* kHikaeSikFileName = "HIKAE.SIK";

// `ground_below_tie` is the result of the ground-top check: 1 when the ground
// lies below the front wall's tie point and the run goes on.
void write_hikae_sik_header(engine::OutputFile& sik, const hikae_input& input, int ground_below_tie);

}  // namespace hikae
