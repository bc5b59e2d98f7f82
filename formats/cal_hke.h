#pragma once
// CAL_HKE.DAT, the anchorage engine's input written by the main program: about
// 180 values, each first on its own line and followed by a '$' label, the
// tie-member and wale selections, the anchor-pile sections, the two soil
// tables, the bearing line, eight user-given tables and the user's moment
// levels; its record, reader and writer.
//
// Levels are elevations in metres as the main program writes them; the record
// keeps every value as written (the engine turns levels into depths). Code
// page 932, CR LF.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
#include "formats/load_cases.h"
#include "formats/soil_kinds.h"
#include "formats/value_domains.h"

namespace formats {

inline constexpr std::string_view kCalHkeFileName = "CAL_HKE.DAT";

// Capacities of the file's lists and tables.
inline constexpr int kMaxHkeUserRows = 25;
inline constexpr int kMaxHkeCatalogSelections = 100;
inline constexpr int kMaxHkeSectionSelections = 100;
inline constexpr int kMaxHkePileRows = 100;
inline constexpr int kMaxHkeMomentLevels = 150;
inline constexpr int kMaxHkeSoilLayers = 17;

// The selection count that takes every catalog row.
inline constexpr int kEveryCatalogRow = -1;

// The anchor-pile method that is Chang's (then the port-research-institute
// method on C-type and S-type ground, 1 and 2).
inline constexpr int kHkeChangMethod = 3;

// The batters of the pile group's piles (degrees, either way) that the
// lateral method takes: the correction of a batter pile's coefficient of
// subgrade reaction is given for 30 degrees at most.
inline constexpr ValueDomain kLateralMethodBatterDomain{-30, Bound::Closed, 30, Bound::Closed,
                                                        "杭の軸方向・軸直角方向抵抗を考慮して計算する組杭の傾斜角"};

// Pile installation methods of the pile group.
inline constexpr int kHkeDrivenPile = 1;
inline constexpr int kHkeInnerExcavationPile = 2;
inline constexpr int kHkeEmbeddedPile = 3;
inline constexpr int kHkeCastInPlacePile = 4;

// A count line as written and the entries that follow it. A list the main
// program writes with a count of 0 or less has no entries; the reader refuses
// a negative count (a selection's -1, every row, excepted).
template <typename T>
struct CalHkeList {
  int count = 0;
  std::vector<T> entries;

  friend bool operator==(const CalHkeList&, const CalHkeList&) = default;
};

// A steel pipe pile of the anchor-pile sections; the joint is the constant
// 9.0 the main program writes.
struct CalHkePipe {
  double diameter = 0, thickness = 0, i = 0, z = 0, joint = 0;

  friend bool operator==(const CalHkePipe&, const CalHkePipe&) = default;
};

struct CalHkeHPile {
  double h = 0, b = 0, web = 0, flange = 0, i = 0, z = 0;

  friend bool operator==(const CalHkeHPile&, const CalHkeHPile&) = default;
};

// Per-pile values of the pile group: push-in pile, then pull-out pile.
struct CalHkeGroupPipe {
  double tip = 0;  // level
  double diameter = 0, thickness = 0, i = 0, z = 0;
  int material = 0;  // 0 SKK400, 1 SKK490
  double batter = 0;

  friend bool operator==(const CalHkeGroupPipe&, const CalHkeGroupPipe&) = default;
};

struct CalHkeGroupHPile {
  double tip = 0;  // level
  double h = 0, b = 0, web = 0, flange = 0, i = 0, z = 0;
  int material = 0;  // 0 SHK400, 1 SHK490
  double batter = 0;

  friend bool operator==(const CalHkeGroupHPile&, const CalHkeGroupHPile&) = default;
};

// The bearing line: the tip-treatment method (inner excavation only), the two
// values of each pile and the skin-friction option (inner excavation only).
struct CalHkeBearing {
  int tip_treatment = 0;
  std::array<std::array<double, 2>, 2> values{};  // [pile][value]
  int skin_friction_option = 0;

  friend bool operator==(const CalHkeBearing&, const CalHkeBearing&) = default;
};

// Program modes: the tie members and wales only, or every stage.
inline constexpr int kTieMembersOnly = 1;
inline constexpr int kEveryStage = 2;

// The distance between the walls given by the design (distance_input), not
// computed.
inline constexpr int kGivenDistance = 1;

// The single values of the file, in its order (the lists and tables between
// them are in CalHke).
struct CalHkeValues {
  // Switches.
  int program_mode = 0;      // 1 tie members and wales only, 2 every stage
  int calculation_mode = 0;  // 0 port, 1 river
  int rounding_switch = 0;
  int design_standard = 0;  // 1 port, 2 fishing port
  int case_switch = 0;      // 1 ordinary, 2 ordinary and seismic
  int towing_flag = 0;
  double towing_force = 0;   // kN on one bollard
  int towing_tie_count = 0;  // tie members sharing the towing force
  int arbitrary_flag = 0;
  formats::AnchorageType anchorage_type = formats::kAnchorPile;
  int displacement_switch = 0;
  int corrosion_switch = 0;
  int embedment_method = 0;  // 1 free earth support, 2 deflection curve
  int rwl_seismic_handling = 0;

  // Levels, loads and seismic data.
  double cohesion_reference = 0;  // level
  std::array<double, 2> surcharge{};
  double residual_water = 0;                  // level
  std::array<double, 2> design_sea_bottom{};  // levels
  double water_unit_weight = 0;
  int seismic_digits = 0;
  double design_kh = 0;
  int design_kh_rounding = 0;
  int apparent_kh_switch = 0;  // 0 given, 1..3 computed
  double apparent_kh = 0;
  int apparent_kh_rounding = 0;
  std::array<double, 2> default_angle_normal{};   // active, passive
  std::array<double, 2> default_angle_seismic{};  // active, passive
  int clay_active_method = 0;
  int seismic_clay_formula = 0;
  double consolidation_coefficient = 0;
  int negative_root_method = 0;
  int seismic_passive_angle_method = 0;
  int seismic_clay_method = 0;
  int clay_comparison_upper = 0;
  int clay_comparison_lower = 0;
  double ground_top = 0;          // level
  double superstructure_top = 0;  // level
  double tie_level = 0;           // level

  // Tie member.
  int tie_spacing_flag = 0;  // 1 from the wall width
  double tie_spacing = 0;    // m
  int tie_spacing_piles = 0;
  double tie_angle_section = 0;  // degrees
  double tie_angle_plan = 0;     // degrees
  int tie_kind = 0;              // 1 rod, 2 bar, 3 cable, 4 rope
  int tie_steel = 0;             // 1..6
  int tie_life = 0;
  double tie_corrosion_rate = 0;
  double tie_corrosion_allowance = 0;
  // [case][0 up to 40 mm, 1 over 40 mm]
  std::array<std::array<double, 2>, formats::kCaseCount> tie_rod_allowable{};
  std::array<int, formats::kCaseCount> tie_tension_handling{};  // 0 ordinary, 1 extraordinary
  double distance_rounding = 0;
  int distance_input = 0;
  double distance = 0;

  // Wales, front-wall side [0] and anchorage side [1].
  std::array<int, 2> wale_present{};
  std::array<int, 2> wale_life{};
  std::array<double, 2> wale_corrosion_rate{};
  std::array<double, 2> wale_corrosion_allowance{};
  std::array<double, formats::kCaseCount> wale_allowable{};
  double wale_moment_divisor = 0;

  // Anchor sheet pile or vertical pile, failure planes, ground constants.
  int anchor_pile_method = 0;  // 1, 2 port research institute, kHkeChangMethod
  int rising_switch = 0;       // 1 or 2
  int deflection_flag = 0;
  std::array<int, 4> surcharge_flags{};
  int crossing_switch = 0;
  int anchor_designation = 0;
  int u_pile_designation = 0;
  int allowable_switch = 0;
  std::array<double, formats::kCaseCount> anchor_allowable{};
  std::array<double, formats::kCaseCount> allowable_displacement{};  // cm
  double young_mantissa = 0;
  double young_exponent = 0;
  double ground_effective_width = 0;
  double anchor_effective_width = 0;
  int kh_switch = 0;  // 1..7
  double subgrade_coefficient = 0;
  double kh_value = 0;  // the N value, cohesion or E0 the switch names
  double road_loading_width = 0;
  std::array<double, 2> road_alpha{};
  int k_reduction = 0;
  int anchor_life = 0;
  double anchor_corrosion_rate = 0;
  double anchor_corrosion_allowance = 0;
  double reduction_rate = 0;  // a whole number as the main program writes it
  int significant_digits = 0;
  std::array<double, formats::kCaseCount> projection{};
  int virtual_projection_flag = 0;
  double anchorage_top_offset = 0;
  double embedment_factor = 0;
  double pile_length_rounding = 0;
  int embedment_depth_input = 0;
  double embedment_depth = 0;
  std::array<double, 3> joint_reduction{};
  int anchorage_position_flag = 0;
  double anchor_tie_level = 0;  // level
  int replacement_switch = 0;   // 2 a replacement zone exists
  double replacement_saturated = 0;
  double replacement_wet = 0;
  double replacement_phi = 0;
  std::array<double, 2> replacement_surcharge{};

  // Anchor plate and anchor pile group.
  double plate_top = 0;        // level
  double plate_bottom = 0;     // level
  double plate_tie_level = 0;  // level
  std::array<double, formats::kCaseCount> plate_safety_factor{};
  double cap_top = 0;     // level
  double cap_bottom = 0;  // level
  double cap_width = 0;
  double group_tie_level = 0;  // level
  double cap_tie_offset = 0;
  int group_method = 0;  // kHkeGroupAxialMethod or kHkeGroupLateralMethod
  double concrete_unit_weight = 0;
  int pile_head_spring = 0;  // 0 end bearing, 1 friction in clay, 2 friction in sand
  int group_pile_kind = 0;   // formats::kGroupPipePiles or kGroupHPiles
  std::array<CalHkeGroupPipe, 2> group_pipes{};
  std::array<CalHkeGroupHPile, 2> group_h_piles{};
  double qu_divisor = 0;

  // Backfill (after the soil tables) and pile bearing.
  double backfill_top = 0;     // level
  double backfill_bottom = 0;  // level
  double backfill_top_width = 0;
  double backfill_slope = 0;
  int installation_method = 0;  // kHkeDrivenPile .. kHkeCastInPlacePile
  CalHkeBearing bearing;

  friend bool operator==(const CalHkeValues&, const CalHkeValues&) = default;
};

// The file numbers the soil kinds from 1.
inline constexpr SoilKindCoding kCalHkeSoilKinds = kSoilKindsFromOne;

struct CalHkeSoilLayer {
  double top = 0;  // level
  double wet_unit_weight = 0, effective_unit_weight = 0, saturated_unit_weight = 0;
  SoilKind soil_kind = kSandySoil;
  double phi = 0, cohesion_c0 = 0, cohesion_gradient = 0, wall_angle = 0, mean_n = 0;
  int push_in_friction = 0;   // 0 none, 1 acts, 2 bearing layer
  int pull_out_friction = 0;  // the same

  friend bool operator==(const CalHkeSoilLayer&, const CalHkeSoilLayer&) = default;
};

// A soil table with the wall friction angles that follow it: [0] normal
// active, [1] normal passive, [2] seismic active, [3] seismic passive.
struct CalHkeSoilTable {
  std::vector<CalHkeSoilLayer> layers;
  double last_bottom = 0;  // level
  std::array<double, 4> wall_friction{};
  double ground_slope = 0;

  friend bool operator==(const CalHkeSoilTable&, const CalHkeSoilTable&) = default;
};

// A row of a user-given table: top and bottom levels and two values (collapse
// angles active and passive, or pressures at the top and at the bottom).
struct CalHkeUserRow {
  double top = 0, bottom = 0, first = 0, second = 0;

  friend bool operator==(const CalHkeUserRow&, const CalHkeUserRow&) = default;
};

// The ordinary and the seismic table of one data set.
using CalHkeUserSet = std::array<CalHkeList<CalHkeUserRow>, 2>;

struct CalHke {
  CalHkeValues values;
  CalHkeList<int> ties;   // kEveryCatalogRow, or 1-based catalog rows
  CalHkeList<int> wales;  // the same
  CalHkeList<int> anchor_sections;
  CalHkeList<int> anchor_added_sections;
  std::vector<CalHkePipe> pipe_piles;
  std::vector<CalHkeHPile> h_piles;
  CalHkeSoilTable land;
  CalHkeSoilTable replacement;
  CalHkeUserSet land_angles;         // collapse angles, land side
  CalHkeUserSet replacement_angles;  // collapse angles, replacement soil
  CalHkeUserSet plate_active;        // pressures on the anchor plate, active side
  CalHkeUserSet plate_passive;       // pressures on the anchor plate, passive side
  CalHkeList<double> moment_levels;  // levels

  friend bool operator==(const CalHke&, const CalHke&) = default;
};

// Reads the file into `file`. Fatal (error box, exit code 1): a file that
// cannot be opened, that ends before its last value, holds a text where a
// number belongs or a value beyond the range of numbers, a value outside the
// domain of its quantity (formats/value_domains.h; of the values that belong
// to one anchorage type, only those of the type in use), a switch or a kind
// outside the values it can take, a count beyond its table, no tie member or
// wale chosen, an unknown installation or tip-treatment method, a value that
// a calculation would divide by (the width a tie serves or its count of
// sheet piles, the ties sharing the towing force, the wale's moment divisor,
// the rounding units of a computed distance and of the anchor pile's length)
// not above 0 where the run uses it, a value line whose label is not the one
// the writer puts there for the anchorage type and the options read (named
// before any refusal its shift causes further down), and a value line after
// the last.
void read_cal_hke(const std::filesystem::path& path, CalHke& file);

// The lines of the file, without line ends.
std::vector<std::string> cal_hke_lines(const CalHke& file);

// Writes the file at `path` through a temporary file renamed into place.
// False when it could not be written; the file that was there is then left
// as it was.
[[nodiscard]] bool write_cal_hke(const std::filesystem::path& path, const CalHke& file);

}  // namespace formats
