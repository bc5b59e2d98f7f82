#pragma once
// The anchor plate's lines of HIKAE.TRL and its HIKAE.SIK sections: the
// horizontal forces of each side and the safety factors.

#include <string_view>

#include "engines/hikae/anchor_plate.h"
#include "formats/output_file.h"

namespace hikae {

inline constexpr std::string_view kPlateActiveForceHeading = "$ 控え版計算用主働側水平力データ";
inline constexpr std::string_view kPlatePassiveForceHeading = "$ 控え版計算用受働側水平力データ";
inline constexpr std::string_view kPlateSafetyHeading = "$ 控え版安全率データ";

// HKESW and one HBNF line per computed case.
void write_plate_resultants(engine::OutputFile& trl, const hikae_input& input, const plate_safety_record& safety);

// Depths are written as depths.
void write_horizontal_force_section(engine::OutputFile& sik, const pressure_strip_table& table, std::string_view heading);

// The plate's levels as elevations, then per case Pa, Pp - delta Pp, T, Fs and
// the required factor.
void write_plate_safety_section(engine::OutputFile& sik, const plate_safety_record& safety, std::string_view heading);

}  // namespace hikae
