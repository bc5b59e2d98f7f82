#pragma once
// The anchorage engine's input CAL_HKE.DAT as held for the run: every value in
// the order of the file, the two soil tables, the twelve user-given tables and
// the levels of the user's moment positions.
//
// Every level marked "depth" is an elevation in the file and is held as a
// depth below the front wall's tie level (tie_level_datum - elevation), so the
// tie level itself is 0 and a deeper point has a larger value.

#include <array>
#include <vector>

#include "engines/common/sections.h"
#include "engines/hikae/anchor_soil_table.h"
#include "formats/load_cases.h"

namespace hikae {

// Load cases: 0 ordinary, 1 seismic, 2 ship towing.
using engine::kOrdinaryCase;
using engine::kSeismicCase;
using engine::kTowingCase;
using engine::kCaseCount;

// Capacities of the input's lists and tables.
inline constexpr int kMaxArbitraryRows = 25;
inline constexpr int kMaxCatalogSelections = 100;
inline constexpr int kMaxSectionSelections = 100;
inline constexpr int kMaxPileRows = 100;
inline constexpr int kMaxMomentLevels = 150;

// Program modes: the tie members and wales only, or every stage.
inline constexpr int kTieMembersOnly = 1;
inline constexpr int kEveryStage = 2;

// Anchorage types.
inline constexpr int kAnchorPile = 0;
inline constexpr int kAnchorPlate = 1;
inline constexpr int kAnchorPileGroup = 2;

// Tie kinds.
inline constexpr int kTieRod = 1;
inline constexpr int kTieBar = 2;
inline constexpr int kTieCable = 3;
inline constexpr int kTieRope = 4;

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

// Per-pile values of the pile group: push-in pile, then pull-out pile.
struct group_pipe_pile {
  double tip = 0;  // depth
  double diameter = 0, thickness = 0, i = 0, z = 0;
  int material = 0;
  double batter = 0;
};

struct group_h_pile {
  double tip = 0;  // depth
  double h = 0, b = 0, web = 0, flange = 0, i = 0, z = 0;
  int material = 0;
  double batter = 0;
};

// Pile installation methods of the pile group.
inline constexpr int kDrivenPile = 1;
inline constexpr int kInnerExcavationPile = 2;
inline constexpr int kEmbeddedPile = 3;
inline constexpr int kCastInPlacePile = 4;

// The bearing line: the tip-treatment method (inner excavation only), the two
// values of each pile and the skin-friction option (inner excavation only).
struct pile_bearing_values {
  int tip_treatment = 0;
  std::array<std::array<double, 2>, 2> values{};  // [pile][value]
  int skin_friction_option = 0;
};

// The pile kinds of coupled anchor piles.
inline constexpr int kGroupPipePiles = 0;
inline constexpr int kGroupHPiles = 1;

struct hikae_input {
  // Switches.
  int program_mode = 0;               // 1 tie members and wales only, 2 every stage
  int calculation_mode = 0;           // "$計算モードフラグ": 0 port, 1 river
  int rounding_switch = 0;            // "$丸め方法"
  int design_standard = 0;            // "$設計基準": 1 port, 2 fishing port
  int case_switch = 0;                // "$検討SW": 1 ordinary, 2 ordinary and seismic
  int towing_flag = 0;                // "$けん引時フラグ"
  double towing_force = 0;            // "$けん引力" kN on one bollard
  int towing_tie_count = 0;           // "$分担本数"
  int arbitrary_flag = 0;             // "$任意土圧入力フラグ"
  int anchorage_type = 0;             // "$控え工形式"
  int displacement_switch = 0;        // "$許容変位量SW"
  int corrosion_switch = 0;           // "$腐食SW"
  int embedment_method = 0;           // "$矢板計算SW": 1 free earth support, 2 deflection curve
  int rwl_seismic_handling = 0;       // "$R.W.L.位置震度の取り扱い"

  // Levels, loads and seismic data.
  double cohesion_reference = 0;      // "$粘着基準高" depth
  std::array<double, 2> surcharge{};  // "$上載荷重[常  時]", "[地震時]"
  double residual_water = 0;          // "$残留水位" depth
  std::array<double, 2> design_sea_bottom{};  // "$設計海底面高[常時]", "[地震時]" depth
  double water_unit_weight = 0;       // "$水の単位体積重量"
  int seismic_digits = 0;             // "$震度の桁数"
  double design_kh = 0;               // "$設計震度"
  int design_kh_rounding = 0;         // "$設計震度丸め方法"
  int apparent_kh_switch = 0;         // "$みかけの震度計算SW": 0 given, 1..3 computed
  double apparent_kh = 0;             // "$みかけの震度"
  int apparent_kh_rounding = 0;       // "$みかけの震度丸め方法"
  std::array<double, 2> default_angle_normal{};   // "$崩壊角既定値(常時･主働)", "(常時･受働)"
  std::array<double, 2> default_angle_seismic{};  // "$崩壊角既定値(地震時･主働)", "(地震時･受働)"
  int clay_active_method = 0;         // "$常時粘性土主働度圧計算方法"
  int seismic_clay_formula = 0;       // "$地震時粘性土土圧式"
  double consolidation_coefficient = 0;  // "$圧密平衡係数"
  int negative_root_method = 0;       // "$√内負の値の場合の土圧の計算方法"
  int seismic_passive_angle_method = 0;  // "$地震時受働崩壊角計算方法"
  int seismic_clay_method = 0;        // "$地震時粘性土土圧計算方法"
  int clay_comparison_upper = 0;      // "$地震時粘性土比較方法(DL～DL-10m)"
  int clay_comparison_lower = 0;      // "$地震時粘性土比較方法(DL-10m以深)"
  double ground_top = 0;              // "$地表面天端高" depth
  double superstructure_top = 0;      // "$上部工天端高" elevation
  double tie_level = 0;               // "$タイ材取付高" depth (0)
  double tie_level_datum = 0;         // the tie level as read, elevation

  // Tie member.
  int tie_spacing_flag = 0;           // "$タイ材負担幅ﾌﾗｸﾞ": 1 from the wall width
  double tie_spacing = 0;             // "$タイ材負担幅" m
  int tie_spacing_piles = 0;          // "$タイ材負担幅矢板枚数"
  double tie_angle_section = 0;       // "$タイ材取付角(横断面)" degrees
  double tie_angle_plan = 0;          // "$タイ材取付角(平面)" degrees
  int tie_kind = 0;                   // "$タイ材種類"
  int tie_steel = 0;                  // "$タイ材材質" 1..6
  int tie_life = 0;                   // "$タイ材耐用年数"
  double tie_corrosion_rate = 0;      // "$タイ材腐食速度" mm/year
  double tie_corrosion_allowance = 0; // "$タイ材腐食しろ" mm
  // "$タイロッドの許容応力[...]": [case][0 up to 40 mm, 1 over 40 mm]
  std::array<std::array<double, 2>, kCaseCount> tie_rod_allowable{};
  std::array<int, kCaseCount> tie_tension_handling{};  // "$タイ材の引張り荷重の取り扱い(...)"
  double distance_rounding = 0;       // "$矢板間距離丸め単位"
  int distance_input = 0;             // "$矢板間距離入力SW"
  double distance = 0;                // "$矢板間距離(m)"
  catalog_selection ties;             // "$選択タイ材数", "$タイ材指定番号"

  // Wales, front-wall side [0] and anchorage side [1].
  std::array<int, 2> wale_present{};  // "$腹おこし材の有無(前面矢板)", "(控え工)"
  std::array<int, 2> wale_life{};
  std::array<double, 2> wale_corrosion_rate{};
  std::array<double, 2> wale_corrosion_allowance{};
  std::array<double, kCaseCount> wale_allowable{};  // "$腹おこし材の許容応力[...]"
  double wale_moment_divisor = 0;     // "$腹おこし材の曲げモーメント算出式分母値"
  catalog_selection wales;            // "$選択腹おこし材数", "$腹おこし材指定番号"

  // Anchor sheet pile or vertical pile, failure planes, ground constants.
  int anchor_pile_method = 0;         // "$控え矢板計算SW": 3 Chang, 1 or 2 PHRI
  int rising_switch = 0;              // "$崩壊角立ち上げ位置SW"
  int deflection_flag = 0;            // "$たわみ曲線法の場合のフラグ"
  std::array<int, 4> surcharge_flags{};  // "$上載荷重考慮フラグ(...)"
  int crossing_switch = 0;            // "$崩壊面交点位置SW"
  int anchor_designation = 0;         // "$控え矢板の指定方法"
  int u_pile_designation = 0;         // "$Ｕ型矢板の指定方法"
  int allowable_switch = 0;           // "$許容応力SW"
  std::array<double, kCaseCount> anchor_allowable{};      // "$許容応力[...]"
  std::array<double, kCaseCount> allowable_displacement{}; // "$許容変位量(...)" cm
  double young_mantissa = 0;          // "$ヤング係数[実数部]"
  double young_exponent = 0;          // "$ヤング係数[指数部]"
  double ground_effective_width = 0;  // "$地盤の有効幅"
  double anchor_effective_width = 0;  // "$控え工の有効幅"
  int kh_switch = 0;                  // "$kh計算SW" / "$kh,ks,kc計算SW" 1..7
  double subgrade_coefficient = 0;    // "$地盤反力係数" / "$地盤反力係数･横抵抗定数SW"
  double kh_n_value = 0;              // switches 2, 3, 4, 7
  double kh_cohesion = 0;             // switch 5
  double kh_e0 = 0;                   // switch 6
  double road_loading_width = 0;      // "$(道路橋)矢板壁の場合の換算載荷幅"
  std::array<double, 2> road_alpha{}; // "$(道路橋)常時のα", "地震時のα"
  int k_reduction = 0;                // "$Ｋ値の低減SW"
  int anchor_life = 0;                // "$控え矢板耐用年数"
  double anchor_corrosion_rate = 0;   // "$控え矢板腐食速度"
  double anchor_corrosion_allowance = 0;  // "$控え矢板腐食しろ"
  double reduction_rate = 0;          // "$低減率"
  int significant_digits = 0;         // "$有効桁数"
  std::array<double, kCaseCount> projection{};  // "$突出長(...)"
  int virtual_projection_flag = 0;    // "$仮想突出長フラグ"
  double anchorage_top_offset = 0;    // "$控え工天端からの長さ"
  double embedment_factor = 0;        // "$根入れ長係数"
  double pile_length_rounding = 0;    // "$根入れ長丸め単位"
  int embedment_depth_input = 0;      // "$根入れ深度入力SW"
  double embedment_depth = 0;         // "$根入れ深度(m)"
  std::array<double, 3> joint_reduction{};  // "$矢板の低減率[根入れ長(I)]", "[矢板断面(I)]", "[矢板断面(Z)]"
  int anchorage_position_flag = 0;    // "$控え工位置設定フラグ"
  double anchor_tie_level = 0;        // "$控え矢板・直杭タイ材取り付け位置" depth
  int replacement_switch = 0;         // "$置き換え土SW": 2 a replacement zone exists
  double replacement_saturated = 0;   // "$土の単重[飽和]"
  double replacement_wet = 0;         // "$土の単重[湿潤]"
  double replacement_phi = 0;         // "$土の内部摩擦角"
  std::array<double, 2> replacement_surcharge{};  // "$上載荷重[常時]", "[地震時]"
  std::vector<int> anchor_sections;   // "$任意矢板指定番号", section numbers
  std::vector<int> anchor_added_sections;  // "$任意追加矢板指定番号"
  std::vector<engine::pipe_member> pipe_piles;  // "$鋼管杭数" and its rows
  std::vector<engine::h_member> h_piles;        // "$Ｈ形鋼数" and its rows

  // Anchor plate and anchor pile group.
  double plate_top = 0;               // "$控え版天端高" depth
  double plate_bottom = 0;            // "$控え版下端高" depth
  double plate_tie_level = 0;         // "$ﾀｲ材取付け高" depth
  std::array<double, kCaseCount> plate_safety_factor{};  // "$安全率[...]"
  double cap_top = 0;                 // "$控え組杭上部工天端高" depth
  double cap_bottom = 0;              // "$控え組杭上部工下端高" depth
  double cap_width = 0;               // "$控え組杭上部工幅"
  double group_tie_level = 0;         // "$ﾀｲ材取付け高" depth
  double cap_tie_offset = 0;          // "$控え工天端からﾀｲ材取付け点までの長さ"
  int group_method = 0;               // "$控え組杭計算方法"
  double concrete_unit_weight = 0;    // "$コンクリートの単重"
  int pile_head_spring = 0;           // "$杭頭軸方向ばね係数フラグ"
  int group_pile_kind = 0;            // "$控え組杭杭フラグ": kGroupPipePiles or kGroupHPiles
  std::array<group_pipe_pile, 2> group_pipes{};  // push-in, pull-out
  std::array<group_h_pile, 2> group_h_piles{};
  double qu_divisor = 0;              // "$qu=N/X 計算時の分母の値（Ｘ）"

  // Wall friction angles: [0] normal active, [1] normal passive, [2] seismic
  // active, [3] seismic passive.
  std::array<double, 4> front_wall_friction{};   // after the land-side table
  std::array<double, 4> anchor_wall_friction{};  // after the replacement-soil table

  // Backfill and pile bearing.
  double backfill_top = 0;            // "$裏込め土天端高" depth
  double backfill_bottom = 0;         // "$裏込め土下端高" depth
  double backfill_top_width = 0;      // "$裏込め土天端幅"
  double backfill_slope = 0;          // "$裏込め土勾配"
  int installation_method = 0;        // 1..4
  pile_bearing_values bearing;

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
