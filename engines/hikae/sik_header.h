#pragma once
// The header of HIKAE.SIK: the switches and the values of the run that the
// anchorage report needs before any section.

#include "engines/hikae/hikae_input.h"
#include "formats/hikae_sik.h"

namespace hikae {

// `ground_below_tie` is the result of the ground-top check: 1 when the ground
// lies below the front wall's tie point and the run goes on.
formats::HikaeSikHeader hikae_sik_header(const hikae_input& input, int ground_below_tie);

}  // namespace hikae
