#pragma once
// The adopted results of a run as the three trial-result files of the
// engines give them: NEIRE.TRL (the front wall), HIKAE.TRL (the anchorage)
// and TAIHARA.TRL (the tie member and the wales). Each member's trials come
// in the order the engine tried them; the last one is the section adopted.
//
// Keys are matched exactly, case included; a line whose key the file does
// not know is skipped. Every trial a member has is kept.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engines/common/load_cases.h"

namespace results {

using engine::kCaseCount;

struct WallTrial {
  int kind = 0;
  double value = 0.0;
  std::string name;
  // Per case 0 and 1: bending moment, stress, limit.
  std::array<std::array<double, 3>, 2> cases{};
};

struct TieTrial {
  double diameter = 0.0;  // tie rods, mm
  double area = 0.0;
  std::string name;  // other tie members
  // Per case: tensile force, stress, limit and two values not shown.
  std::array<std::array<double, 5>, kCaseCount> cases{};
};

struct WaleTrial {
  double value = 0.0;
  std::string name;
  // Per case: bending moment, stress, allowable stress.
  std::array<std::array<double, 3>, kCaseCount> cases{};
};

struct AnchorTrial {
  int kind = 0;
  double value = 0.0;
  std::string name;
  // Per case the five values of the trial line; what they are depends on the
  // anchorage kind (see the window's anchorage pages).
  std::array<std::array<double, 5>, kCaseCount> cases{};
};

struct WaleSide {
  int wale_used = 0;
  std::vector<WaleTrial> trials;
};

struct PileBearing {
  double acting = 0.0;
  double allowable = 0.0;
};

struct ResultSummary {
  int cases_computed = 0;  // 1 normal only, 2 normal and seismic
  int towing_computed = 0;
  std::vector<WallTrial> wall_trials;
  std::array<double, 3> wall_depths{};  // tip levels: normal, seismic, construction

  int tie_member_kind = 0;  // 1 tie rod
  int tie_steel_code = 0;
  std::string tie_steel_text;
  std::vector<TieTrial> tie_trials;
  std::array<double, 4> tie_lengths{};  // normal, seismic, towing, construction

  std::array<WaleSide, 2> wale_sides{};  // 0 front-wall side, 1 anchorage side

  int anchorage_kind = 0;  // 0 anchor sheet pile or pile, 1 anchor plate, other: pile group
  int displacement_checked = 0;
  std::vector<AnchorTrial> anchor_trials;
  std::array<double, 4> anchor_depths{};  // tip levels
  std::array<int, 3> bearing_checks{};    // push-in pile, pull-out pile, negative skin friction
  std::array<std::array<PileBearing, 2>, kCaseCount> bearing_values{};  // [case][push-in, pull-out]
  std::array<double, 4> negative_friction{};
};

inline constexpr int kAnchorPlateKind = 1;

// What was read, and a line for each file that was missing or damaged (a
// value line before the first trial of its member, a line whose values are
// not numbers): what could be read is kept.
struct SummaryRead {
  ResultSummary summary;
  std::vector<std::string> problems;
};

SummaryRead read_result_summary(const std::filesystem::path& folder);

}  // namespace results
