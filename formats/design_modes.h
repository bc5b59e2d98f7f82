#pragma once
// The design modes (port, fishing port, river) and the pile group's
// calculation methods, and how each file of the chain numbers them. Code
// compares a mode, a standard or a method by these names, never by its number.

namespace formats {

// The calculation mode of the main window's Options menu, as the project file
// and every file of the chain number it: port work (the port and the
// fishing-port standards; the sea bottom, corrosion by rate and service life)
// or river work (the river bed, corrosion losses given).
inline constexpr int kPortMode = 0;
inline constexpr int kRiverMode = 1;

// The standard a port-mode design follows, as the project file numbers it.
inline constexpr int kPortStandard = 0;
inline constexpr int kFishingPortStandard = 1;

// The engines' input and result files (CAL_NIR.DAT, CAL_HKE.DAT, HIKAE.SIK)
// number the standards from 1.
constexpr int standard_code(int standard) { return standard + 1; }

// The design mode as the engines' corrosion of a member takes it: the code of
// the port design's standard (corrosion from rates), or a code of its own for
// a river design (the losses given).
inline constexpr int kRiverCorrosionCode = standard_code(kFishingPortStandard) + 1;
constexpr int corrosion_mode_code(int calculation_mode, int standard_code) {
  return calculation_mode == kRiverMode ? kRiverCorrosionCode : standard_code;
}
constexpr bool corrosion_from_rates(int mode_code) {
  return mode_code == standard_code(kPortStandard) || mode_code == standard_code(kFishingPortStandard);
}

// The calculation methods of the pile group: the piles' axial bearing alone,
// or their axial and lateral resistance.
inline constexpr int kHkeGroupAxialMethod = 0;
inline constexpr int kHkeGroupLateralMethod = 1;

}  // namespace formats
