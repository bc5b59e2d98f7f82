#pragma once
// The steel grades of a tie rod ("$タイ材材質"): SS400, SS490 and the
// high-tensile steels 490, 590, 690 and 740, with their default allowable
// stresses. The project and the tie page hold a grade by its index among the
// page's options, counted from 0; CAL_HKE.DAT, HIKAE.SIK and the trial files
// carry its code, counted from 1.

#include <array>
#include <cstddef>

#include "formats/load_cases.h"

namespace formats {

struct TieRodSteel {
  const char* name;       // as the chapters and the lists print it
  const char* list_item;  // as the tie page's list of kinds shows it
  // Default allowable stresses per case (N/mm2): of rods up to 40 mm in
  // diameter, and of heavier rods. A grade with one set for every diameter
  // has no second set (zeros).
  std::array<double, kCaseCount> up_to_40;
  std::array<double, kCaseCount> over_40;
};

// Every grade, in the order of its index.
inline constexpr auto kTieRodSteels = std::to_array<TieRodSteel>({
    {"SS400", "タイロッド（SS４００）", {94, 141, 141}, {86, 129, 129}},
    {"SS490", "タイロッド（SS４９０）", {110, 165, 165}, {102, 153, 153}},
    {"高張力鋼490", "タイロッド（高張力鋼４９０）", {130, 195, 195}, {}},
    {"高張力鋼590", "タイロッド（高張力鋼５９０）", {156, 234, 234}, {}},
    {"高張力鋼690", "タイロッド（高張力鋼６９０）", {176, 264, 264}, {}},
    {"高張力鋼740", "タイロッド（高張力鋼７４０）", {216, 324, 324}, {}},
});
inline constexpr int kLastTieRodSteelIndex = static_cast<int>(kTieRodSteels.size()) - 1;

// The rod diameter up to which the first set of stresses holds (mm).
inline constexpr double kTieRodClassDiameter = 40.0;

// Whether a grade's allowable stress depends on the rod's diameter.
constexpr bool has_diameter_classes(const TieRodSteel& steel) { return steel.over_40[kOrdinaryCase] != 0.0; }

// The code of the grade at `index`, and the grade of a code (nullptr for a
// code no grade has).
constexpr int tie_steel_code(int index) { return index + 1; }
constexpr const TieRodSteel* tie_rod_steel_of_code(int code) {
  const int index = code - tie_steel_code(0);
  return index >= 0 && index <= kLastTieRodSteelIndex ? &kTieRodSteels[static_cast<std::size_t>(index)] : nullptr;
}

// The grade at `index`; an index outside the table, which only a damaged
// project holds, takes the last grade.
constexpr const TieRodSteel& tie_rod_steel_or_last(int index) {
  return kTieRodSteels[static_cast<std::size_t>(index >= 0 && index < kLastTieRodSteelIndex ? index : kLastTieRodSteelIndex)];
}

}  // namespace formats
