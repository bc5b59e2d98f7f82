#pragma once
// The trials of one run as the three trial-result files give them: the
// front-wall sections tried by NEIRE (NEIRE.TRL), the anchorage sections
// (HIKAE.TRL), the tie members and the wales (TAIHARA.TRL) tried by HIKAE.
// Each member's last trial is the one adopted.
//
// Cases are indexed 0 ordinary, 1 seismic, 2 towing; the front wall has the
// first two only. Wale sides are 0 front wall, 1 anchorage.

#include <vector>

#include "engines/common/load_cases.h"
#include "engines/common/fixed_text.h"

namespace rqdx1trl {

inline constexpr int kMaxTrials = 30;
using engine::kWallCaseCount;
using engine::kCaseCount;
inline constexpr int kWaleSides = 2;
inline constexpr int kCoupledPiles = 2;  // push-in and pull-out pile
inline constexpr int kBearingRows = 30;  // of which the bearing check fills two
inline constexpr std::size_t kTextBytes = 64;

inline constexpr int kTieRod = 1;
inline constexpr int kAnchorPile = 0;   // anchor sheet pile or vertical pile
inline constexpr int kAnchorPlate = 1;  // any other type: coupled anchor piles

using TrialText = engine::FixedText<kTextBytes>;

struct trial_results {
  int case_count;  // 1 ordinary only, 2 ordinary and seismic
  int towing_flag;

  int wall_trial_count;
  int wall_kind[kMaxTrials];
  double wall_modulus[kMaxTrials];
  TrialText wall_name[kMaxTrials];
  double wall_moment[kMaxTrials][kWallCaseCount];
  double wall_stress[kMaxTrials][kWallCaseCount];
  double wall_allowable[kMaxTrials][kWallCaseCount];
  double wall_embedment[3];

  int tie_trial_count;
  int tie_kind;
  int tie_material;
  TrialText tie_material_name;
  TrialText tie_name[kMaxTrials];
  double tie_diameter[kMaxTrials];
  double tie_area[kMaxTrials];
  double tie_tension[kMaxTrials][kCaseCount];
  double tie_stress[kMaxTrials][kCaseCount];
  double tie_allowable[kMaxTrials][kCaseCount];
  double tie_allowable_by_diameter[kMaxTrials][2][kCaseCount];  // up to 40 mm, over 40 mm
  double tie_length[4];

  int wale_check_flag[kWaleSides];
  int wale_trial_count[kWaleSides];
  double wale_modulus[kWaleSides][kMaxTrials];
  TrialText wale_name[kWaleSides][kMaxTrials];
  double wale_moment[kWaleSides][kMaxTrials][kCaseCount];
  double wale_stress[kWaleSides][kMaxTrials][kCaseCount];
  double wale_allowable[kWaleSides][kMaxTrials][kCaseCount];

  int anchorage_type;
  int anchor_trial_count;
  int allowable_displacement_switch;
  int anchor_kind[kMaxTrials];
  double anchor_modulus[kMaxTrials];
  TrialText anchor_name[kMaxTrials];
  double anchor_moment[kMaxTrials][kCaseCount];
  double anchor_stress[kMaxTrials][kCaseCount];      // anchor plate: [0][case] the safety factor
  double anchor_allowable[kMaxTrials][kCaseCount];   // anchor plate: [0][case] the required factor
  double anchor_displacement[kMaxTrials][kCaseCount];
  double anchor_displacement_limit[kMaxTrials][kCaseCount];
  double anchor_embedment[4];

  int bearing_push_flag;
  int bearing_pull_flag;
  double bearing_value[kCaseCount][kBearingRows];  // [case][0] push-in pile, [case][1] pull-out pile
  double bearing_limit[kCaseCount][kBearingRows];
  int negative_friction_flag;
  double negative_friction[4];
};

// The cases the tie member, the wales and the anchorage print, in order:
// 0 always, 1 with the seismic case, 2 with the towing case.
std::vector<int> member_cases(const trial_results& results);

// The cases the front wall prints: 0 to case_count - 1.
std::vector<int> wall_cases(const trial_results& results);

// Kinds 2 and 4 (PC sheet piles) are judged by their bending moment, any
// other kind by its stress.
bool judged_by_moment(int section_kind);

}  // namespace rqdx1trl
