#pragma once
// The default allowable stresses of the tie-rod steels (N/mm2), kept by the
// sweep apart from the table the programs use, so that a wrong entry there
// shows against this one.

#include <array>
#include <optional>
#include <string_view>

#include "formats/cal_hke.h"

namespace sweep {

struct TieRodAllowables {
  std::string_view name;  // as the chapters print it
  // Per case (ordinary, seismic, towing): of rods up to 40 mm in diameter,
  // and of heavier rods (zeros where one set holds for every diameter).
  std::array<double, 3> up_to_40, over_40;
};

// The steels by their code in the anchorage input, from 1.
inline constexpr std::array<TieRodAllowables, 6> kTieRodAllowables = {{
    {"SS400", {94, 141, 141}, {86, 129, 129}},
    {"SS490", {110, 165, 165}, {102, 153, 153}},
    {"高張力鋼490", {130, 195, 195}, {}},
    {"高張力鋼590", {156, 234, 234}, {}},
    {"高張力鋼690", {176, 264, 264}, {}},
    {"高張力鋼740", {216, 324, 324}, {}},
}};

// The steel of a code; nullptr for a code no steel has.
const TieRodAllowables* tie_rod_allowables(int code);

// The allowable stress of a rod of `diameter` (mm) in case `c` (0 ordinary,
// 1 seismic, 2 towing): the input's where it gives one, else its steel's;
// nothing for a steel code no steel has.
std::optional<double> rod_allowable(const formats::CalHke& input, double diameter, int c);

}  // namespace sweep
