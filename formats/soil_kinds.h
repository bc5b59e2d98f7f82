#pragma once
// The kinds of soil of a layer, and how each file of the chain numbers them.
// The records hold the kind; only the readers and the writers of the files
// see the numbers.

namespace formats {

// Switches on the kind list every kind and no default, so that the compiler
// names each place a new kind must be handled.
enum class SoilKind : int {
  kSandySoil = 0,
  kCohesiveSoil = 1,
  kCPhiSoil = 2,  // cohesive with friction
};
using enum SoilKind;

// How a file numbers the kinds: the sandy kind's number, the others following
// in the order of the enumeration.
struct SoilKindCoding {
  int sandy_code;

  constexpr int code(SoilKind kind) const { return sandy_code + static_cast<int>(kind); }
  constexpr int first_code() const { return code(kSandySoil); }
  constexpr int last_code() const { return code(kCPhiSoil); }
  // The kind of a number a reader has checked against the range above.
  constexpr SoilKind kind(int code) const { return static_cast<SoilKind>(code - sandy_code); }
};

// The project file, CAL_DAT.DAT and DOATSU.SIK's apparent seismic tables
// count the kinds from 0; CAL_HKE.DAT and the earth-pressure blocks of the
// result files from 1 (a block's 0 marking a layer the anchorage engine
// leaves blank).
inline constexpr SoilKindCoding kSoilKindsFromZero{0};
inline constexpr SoilKindCoding kSoilKindsFromOne{1};

}  // namespace formats
