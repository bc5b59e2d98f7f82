#pragma once
// The anchor plate's lines of HIKAE.TRL and its HIKAE.SIK sections: the
// horizontal forces of each side and the safety factors.

#include "engines/common/rounding.h"
#include "engines/hikae/anchor_plate.h"
#include "formats/hikae_sik.h"
#include "formats/output_file.h"

namespace hikae {

// HKESW and one HBNF line per computed case.
void write_plate_resultants(formats::OutputFile& trl, const hikae_input& input, const plate_safety_result& safety);

// Depths stay depths. More slices or strips than the section holds end the
// run with the error box.
formats::HorizontalForceSection horizontal_force_section(const pressure_strip_table& table);

// The plate's levels as elevations (by `datum`), then per case Pa, Pp - delta Pp, T, Fs and
// the required factor.
formats::PlateSafetySection plate_safety_section(const engine::DepthDatum& datum, const plate_safety_result& safety);

}  // namespace hikae
