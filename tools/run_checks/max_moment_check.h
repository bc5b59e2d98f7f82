#pragma once
// The bending-moment chapter of a case, recomputed from what it prints.
// Free earth support: the load triangles' forces and moments and their sums,
// the reactions at the virtual sea bottom and at the tie, the zero-shear
// point from its quadratic, and the maximum moment from the tie reaction,
// its lever arm and the loads' moments about the zero-shear point.
// Deflection curve: each row's moment from the row above and the shear
// between them, and the maximum moment at its printed depth from the
// diagram rows around it (the moment is a cubic between two rows, whose
// slope is the shear, and the shear is 0 at the maximum).

#include <optional>
#include <vector>

#include "tools/run_checks/chapter_fields.h"

namespace sweep {

// What the chapter gives the decision of the sheet pile.
struct CaseMoments {
  std::optional<double> max_moment, tie_reaction;
};

CaseMoments check_free_earth_moments(const std::vector<PlacedTemplate>& chapter, Recomputation& check);
// A concentrated force on the wall: its level (m) and its size (kN/m).
struct WallForce {
  double level = 0.0, force = 0.0;
};

// The concentrated forces of a deflection-curve case, where the run tells
// them: the tie reaction the embedment chapter prints at the tie level of
// the input, and the other loads of the input, each pushing toward the sea.
struct DiagramForces {
  std::optional<WallForce> tie;
  std::vector<WallForce> others;
};

CaseMoments check_deflection_moments(const std::vector<PlacedTemplate>& chapter, const DiagramForces& forces,
                                     Recomputation& check);

// The level of the tie the free-earth-support chapter prints.
std::optional<double> printed_tie_level(const std::vector<PlacedTemplate>& chapter);

}  // namespace sweep
