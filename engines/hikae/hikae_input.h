#pragma once
// The anchorage engine's input CAL_HKE.DAT as held for the run: every value of
// the file, the two soil tables, the twelve user-given tables and the levels
// of the user's moment positions.
//
// Every level of the file is held as a depth below the front wall's tie level
// (tie_level_datum - elevation), so the tie level itself is 0 and a deeper
// point has a larger value.

#include <array>
#include <vector>

#include "engines/common/rounding.h"
#include "engines/common/sections.h"
#include "engines/hikae/anchor_soil_table.h"
#include "formats/anchorage_types.h"
#include "formats/cal_hke.h"
#include "formats/load_cases.h"

namespace hikae {

// Load cases: 0 ordinary, 1 seismic, 2 ship towing.
using formats::kCaseCount;
using formats::kOrdinaryCase;
using formats::kSeismicCase;
using formats::kTowingCase;

// Capacities of the input's lists and tables.
inline constexpr int kMaxArbitraryRows = formats::kMaxHkeUserRows;
inline constexpr int kMaxCatalogSelections = formats::kMaxHkeCatalogSelections;
inline constexpr int kMaxSectionSelections = formats::kMaxHkeSectionSelections;
inline constexpr int kMaxPileRows = formats::kMaxHkePileRows;
inline constexpr int kMaxMomentLevels = formats::kMaxHkeMomentLevels;

// Program modes: the tie members and wales only, or every stage.
using formats::kEveryStage;
using formats::kTieMembersOnly;

// Anchorage types.
using formats::kAnchorPile;
using formats::kAnchorPileGroup;
using formats::kAnchorPlate;

// Tie kinds, by their codes.
using formats::kTieBarCode;
using formats::kTieCableCode;
using formats::kTieRodCode;
using formats::kTieRopeCode;

// A user-given table of one case: per row a top and a bottom depth and two
// values (collapse angles active and passive, or pressures at the top and at
// the bottom).
struct arbitrary_layer_row {
  double top = 0;
  double bottom = 0;
  double first = 0;
  double second = 0;
};

struct arbitrary_layer_table {
  int count = 0;
  std::array<arbitrary_layer_row, kMaxArbitraryRows> rows{};
};

// One data set of user-given tables: the tables the calculation uses, by
// case (ordinary, seismic), and the ordinary table as read.
struct arbitrary_set {
  std::array<arbitrary_layer_table, 2> by_case{};
  arbitrary_layer_table ordinary_as_read;
};

// A catalog selection: all rows, or the listed 0-based rows.
struct catalog_selection {
  bool all = false;
  std::vector<int> rows;
};

// Per-pile values of the pile group: push-in pile, then pull-out pile (tips
// as depths).
using group_pipe_pile = formats::CalHkeGroupPipe;
using group_h_pile = formats::CalHkeGroupHPile;

// Pile installation methods of the pile group.
inline constexpr int kDrivenPile = formats::kHkeDrivenPile;
inline constexpr int kInnerExcavationPile = formats::kHkeInnerExcavationPile;
inline constexpr int kEmbeddedPile = formats::kHkeEmbeddedPile;
inline constexpr int kCastInPlacePile = formats::kHkeCastInPlacePile;

// The bearing line, with a second value that is not positive taken as 100
// for an inner-excavation pile.
using pile_bearing_values = formats::CalHkeBearing;

// The pile kinds of coupled anchor piles.
inline constexpr int kGroupPipePiles = 0;
inline constexpr int kGroupHPiles = 1;

// The input as the run holds it: the file's single values (formats::CalHkeValues)
// with every level marked "level" there turned into a depth below the tie
// level (the tie level itself becomes 0; superstructure_top stays an
// elevation), and what the engine makes of the file's lists.
struct hikae_input : formats::CalHkeValues {
  double tie_level_datum = 0;  // the tie level as read, elevation
  engine::DepthDatum tie_datum() const { return {tie_level_datum}; }
  // The rule the run rounds by, named by the file's rounding switch.
  engine::Rounding rounding() const { return engine::Rounding::from_switch(rounding_switch); }

  catalog_selection ties;   // "$選択タイ材数", "$タイ材指定番号"
  catalog_selection wales;  // "$選択腹おこし材数", "$腹おこし材指定番号"

  // The value after the subgrade coefficient by the ground-constant switch:
  // the N value (switches 2, 3, 4, 7), the cohesion (5) or E0 (6).
  double kh_n_value = 0;
  double kh_cohesion = 0;
  double kh_e0 = 0;

  std::vector<int> anchor_sections;        // "$任意矢板指定番号", section numbers
  std::vector<int> anchor_added_sections;  // "$任意追加矢板指定番号"
  std::vector<engine::pipe_member> pipe_piles;  // "$鋼管杭数" and its rows
  std::vector<engine::h_member> h_piles;        // "$Ｈ形鋼数" and its rows

  // Wall friction angles: [0] normal active, [1] normal passive, [2] seismic
  // active, [3] seismic passive.
  std::array<double, 4> front_wall_friction{};   // after the land-side table
  std::array<double, 4> anchor_wall_friction{};  // after the replacement-soil table

  std::vector<double> moment_levels;  // "$標高", elevations

  // Set by the main routine for the anchor sheet pile or vertical pile: 1 when
  // the ground's and the anchorage's effective widths are both 1 m (given as
  // none, or as the tie spacing).
  int width_flag = 0;
};

// True for a case the run computes: the ordinary case always, the seismic
// case with the case switch 2, the towing case with the towing flag.
inline bool case_computed(int case_switch, int towing_flag, int load_case) {
  if (load_case == kSeismicCase) return case_switch == 2;
  if (load_case == kTowingCase) return towing_flag == 1;
  return true;
}
inline bool case_computed(const hikae_input& input, int load_case) {
  return case_computed(input.case_switch, input.towing_flag, load_case);
}

// The name of a load case in the engine's messages.
inline const char* case_name(int load_case) {
  switch (load_case) {
    case kSeismicCase:
      return "地震時";
    case kTowingCase:
      return "けん引時";
    default:
      return "常時";
  }
}

// Everything read from CAL_HKE.DAT.
struct hikae_tables {
  hikae_input input;
  anchor_soil_table land;
  anchor_soil_table replacement;
  arbitrary_set land_angles;          // collapse angles, land side
  arbitrary_set replacement_angles;   // collapse angles, replacement soil
  arbitrary_set plate_active;         // pressures on the anchor plate, active side
  arbitrary_set plate_passive;        // pressures on the anchor plate, passive side
};

}  // namespace hikae
