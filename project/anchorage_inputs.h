#pragma once
// Which values of the anchorage pages the anchorage's calculation takes: the
// ground constant of an anchor pile or of the coupled piles by the method
// chosen for it, and the values the coupled piles' bearing capacity is
// computed from by their installation method (for a bored pile, by its tip
// treatment). The engine input and the listings share them.

#include <array>
#include <cstddef>

#include "project/project_data.h"

namespace app {

// The values the ground constant kh is given as or computed from, by the
// code of its method (0 to 6): kh given directly, the N value of Yokoyama's
// chart, the N value of kh = 1500N, the N value of the road-bridge formula,
// the cohesion, E0 and the N value of Fukuoka's formula.
using KhInputs = std::array<const double*, 7>;
KhInputs anchor_pile_kh_inputs(const Anchorage& anchorage);
KhInputs group_kh_inputs(const AnchorPileGroup& group);

// The one value of `inputs` that the method `method` takes (nullptr for a
// code outside 0 to 6).
const double* kh_input_taken(const KhInputs& inputs, int method);

// The two values the bearing capacity of pile `pile` (0 the push-in pile, 1
// the pull-out pile) is computed from, in the order the anchorage engine
// takes them: a driven pile's two N values; a bored pile's ratio a and its
// tip's mean N (by the final blow), or the one N value or qu its tip
// treatment takes; an embedded pile's plugging η and its tip's N. nullptr
// where the method takes no value (a cast-in-place pile takes none).
std::array<const double*, 2> bearing_inputs(const AnchorPileGroup& group, std::size_t pile);

}  // namespace app
