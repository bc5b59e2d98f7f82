/*
 * Hands out pointers into the caller's Anchorage and AnchorPileGroup rather than copies, so those
 * structs must outlive the results. For kh, a table of addresses in method-code order is built
 * first and kh_input_taken picks one from it; for bearing capacity, the installation method leads
 * straight to at most two addresses.
 */
#include "project/anchorage_inputs.h"

#include "formats/cal_hke.h"

namespace app {

namespace {

// The value a bored pile's tip resistance is computed from, by its tip
// treatment (nullptr for the treatments with a fixed resistance).
const double* bored_tip_value(const AnchorPileGroup& g, std::size_t pile) {
  switch (g.bored_tip_method) {
    case 1:
      return &g.bearing_n_values[2][pile];
    case 2:
      return &g.bearing_n_values[3][pile];
    case 3:
      return &g.bearing_n_values[4][pile];
    case 5:
      return &g.bearing_qu[0][pile];
    default:
      return nullptr;
  }
}

}  // namespace

KhInputs anchor_pile_kh_inputs(const Anchorage& a) {
  return {&a.kh_direct, &a.kh_n_yokoyama, &a.kh_n_1500, &a.kh_n_road_bridge, &a.kh_cohesion, &a.kh_e0, &a.kh_n_fukuoka};
}

KhInputs group_kh_inputs(const AnchorPileGroup& g) {
  return {&g.group_kh_direct,   &g.group_kh_n_yokoyama, &g.group_kh_n_1500,   &g.group_kh_n_road_bridge,
          &g.group_kh_cohesion, &g.group_kh_e0,         &g.group_kh_n_fukuoka};
}

const double* kh_input_taken(const KhInputs& inputs, int method) {
  // The lower bound is tested before the cast to size_t, so -1 and 7 both give nullptr instead of
  // an index outside the table.
  return method >= 0 && method < static_cast<int>(inputs.size()) ? inputs[static_cast<std::size_t>(method)] : nullptr;
}

std::array<const double*, 2> bearing_inputs(const AnchorPileGroup& group, std::size_t pile) {
  switch (group.driving_method) {
    case formats::kHkeDrivenPile:
      return {&group.bearing_n_values[0][pile], &group.bearing_n_values[1][pile]};
    case formats::kHkeInnerExcavationPile:
      // Tip treatment 1 fills both slots, ratio first; treatment 2 puts its single value in slot
      // 0, and treatment 4 leaves both null.
      if (group.bored_tip_method == 1) return {&group.bored_ratio[pile], bored_tip_value(group, pile)};
      return {bored_tip_value(group, pile), nullptr};
    case formats::kHkeEmbeddedPile:
      return {&group.embedded_eta[pile], &group.bearing_n_values[5][pile]};
    default:
      return {nullptr, nullptr};
  }
}

}  // namespace app
