#pragma once
// The project data model of the main program: one design, as the input pages
// show it, the project file stores it and the engine input writers read it.
//
// Plain records of numbers and fixed texts with no behaviour of their own.
// Every field starts at zero; a read of a project file fills the model (the
// new-project template for File > New). Texts are code page 932 bytes; a
// fixed-width text (job title, force names) is counted in characters, a
// double-byte character counting one (see byte_text.h).
//
// Arrays keep the slot counts of the file layout, spare top slots included
// (3 slots for two cases, 16 rows for fifteen, 101 entries for 100). A
// per-case array is indexed [0] normal case, [1] seismic case, [2] ship
// towing. Units: levels in metres (elevations), member sizes in mm, angles in
// degrees, unit weights kN/m3, pressures kN/m2, stresses N/mm2, Young's
// moduli kN/mm2. For fields documented as "0 = default" the engine takes the
// standard value of the chosen material, section or grade.
//
// The input pages name some fields differently; FIELD_NAMES.md maps their
// names to the ones used here.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "formats/anchorage_types.h"
#include "formats/soil_kinds.h"

namespace app {

template <std::size_t N>
using Int16s = std::array<std::int16_t, N>;
template <std::size_t N>
using Doubles = std::array<double, N>;

// Width in characters of the fixed texts.
inline constexpr std::size_t kJobTitleChars = 36;
inline constexpr std::size_t kForceNameChars = 20;

// Rows of the tables as the file holds them.
inline constexpr int kSelectionEntriesStored = 100;  // of the 101 entries
inline constexpr int kSoilRowsStored = 15;           // of the 16 rows
inline constexpr int kPileRowsStored = 6;            // of the 7 rows
inline constexpr int kForceRowsStored = 3;           // of the 4 rows
inline constexpr int kArbitraryRowsMax = 16;
inline constexpr int kMomentLevelsMax = 101;
inline constexpr int kArbitraryTableCount = 5;
// The anchor pile computed by Chang's method (`anchorage_embedment_method`).
inline constexpr std::int16_t kChangAnchorPileMethod = 2;

// One list of chosen sheet-pile sections: entries 0 to count-1 hold section
// numbers in list order, the rest are 0. `count` is not stored in the file; it
// is recomputed on reading.
struct SectionSelectionTable {
  std::int16_t count = 0;
  Int16s<101> entries{};

  friend bool operator==(const SectionSelectionTable&, const SectionSelectionTable&) = default;
};

struct PipeSheetPileRow {
  double outer_diameter = 0.0;  // mm
  double thickness = 0.0;       // mm
  // 0 effective joint spacing given, 1 L-T [L-65x65x8], 2 P-T [165.2x9.0],
  // 3 P-P [165.2x11.0], 4 L-T [L-75x75x9], 5 L-T [L-100x75x10]
  std::int16_t joint_code = 0;
  double joint_spacing = 0.0;    // mm
  double second_moment = 0.0;    // cm4/m
  double section_modulus = 0.0;  // cm3/m
  double section_area = 0.0;     // cm2/m

  friend bool operator==(const PipeSheetPileRow&, const PipeSheetPileRow&) = default;
};

struct PipePileRow {
  double outer_diameter = 0.0;   // mm
  double thickness = 0.0;        // mm
  double second_moment = 0.0;    // cm4
  double section_modulus = 0.0;  // cm3
  double extra_value = 0.0;      // carried through unchanged

  friend bool operator==(const PipePileRow&, const PipePileRow&) = default;
};

struct HPileRow {
  double height = 0.0;            // H, mm
  double width = 0.0;             // B, mm
  double web_thickness = 0.0;     // t1, mm
  double flange_thickness = 0.0;  // t2, mm
  std::int32_t second_moment = 0;    // cm4, whole number
  std::int32_t section_modulus = 0;  // cm3, whole number
  double extra_value = 0.0;          // carried through unchanged

  friend bool operator==(const HPileRow&, const HPileRow&) = default;
};

// The project file numbers the soil kinds from 0.
inline constexpr formats::SoilKindCoding kProjectSoilKinds = formats::kSoilKindsFromZero;

struct SoilLayerRow {
  double top_level = 0.0;
  Doubles<3> unit_weight{};  // [0] wet, [1] saturated
  std::int16_t soil_kind = 0;  // numbered as kProjectSoilKinds numbers the kinds
  Doubles<4> strength{};  // [0] friction angle, [1] cohesion C0, [2] cohesion gradient K

  // The layer's kind.
  formats::SoilKind kind() const { return kProjectSoilKinds.kind(soil_kind); }

  friend bool operator==(const SoilLayerRow&, const SoilLayerRow&) = default;
};

struct PileSoilRow {
  double mean_n = 0.0;
  // [0] push-in pile, [1] pull-out pile: 0 no negative friction, 1 acts, 2 bearing layer
  Int16s<3> negative_friction{};

  friend bool operator==(const PileSoilRow&, const PileSoilRow&) = default;
};

struct OtherForceRow {
  std::string force_name;  // 20 characters
  std::int16_t row_flag = 0;
  double horizontal_force = 0.0;  // kN/m
  double acting_level = 0.0;

  friend bool operator==(const OtherForceRow&, const OtherForceRow&) = default;
};

struct ArbitraryPressureTable {
  std::int16_t row_count = 0;  // 0 to 16
  std::array<Doubles<3>, 16> levels{};     // (r, 0) top, (r, 1) bottom
  std::array<Doubles<3>, 16> pressures{};  // (r, 0) at top, (r, 1) at bottom
  Doubles<16> active_angles{};
  Doubles<16> passive_angles{};

  friend bool operator==(const ArbitraryPressureTable&, const ArbitraryPressureTable&) = default;
};

// Page 0.
struct BasicConditions {
  std::int16_t design_standard = 0;   // 0 port, 1 fishing port
  std::int16_t anchorage_type = formats::anchorage_code(formats::kAnchorPile);  // as the files number it
  std::int16_t embedment_method = 0;  // 0 free earth support, 1 deflection curve, 2 Rowe
  std::int16_t case_normal = 0;
  std::int16_t case_seismic = 0;
  std::int16_t case_towing = 0;
  double water_unit_weight = 0.0;
  Doubles<3> surcharge_active{};
  Doubles<3> surcharge_passive{};
  Doubles<3> clay_collapse_angle_normal{};   // [0] active, [1] passive
  Doubles<3> clay_collapse_angle_seismic{};  // [0] active, [1] passive
  std::int16_t clay_active_method_normal = 0;
  Doubles<3> wall_friction_normal{};  // [0] active, [1] passive
  Doubles<3> wall_friction_seismic{};
  Doubles<3> anchorage_wall_friction_normal{};
  Doubles<3> anchorage_wall_friction_seismic{};
  double consolidation_coefficient = 0.0;
  std::int16_t arbitrary_pressure_flag = 0;  // 1: pressures given in ArbitraryPressure
  std::int16_t rounding_rule = 0;            // 0 rule A, 1 rule B
  double towing_force = 0.0;
  std::int16_t towing_tie_count = 0;
  Doubles<4> design_water_level{};  // [0] H.W.L., [1] L.W.L., [2] given residual level
  std::int16_t residual_water_method = 0;
  double superstructure_top_level = 0.0;
  double sheet_pile_top_level = 0.0;
  double tie_level = 0.0;
  double anchorage_top_offset = 0.0;  // m, top of the anchorage to the tie
  Doubles<3> design_seabed_level{};
  double seabed_slope_angle = 0.0;
  double cohesion_reference_level = 0.0;
  double last_layer_bottom_level = 0.0;
  std::int16_t anchorage_position_mode = 0;  // 0 tie inclination fixed, 1 tie level fixed
  double anchorage_tie_level = 0.0;

  friend bool operator==(const BasicConditions&, const BasicConditions&) = default;
};

// The anchorage type the code stands for: the project file reader and the
// basic page keep the code within the types.
inline formats::AnchorageType anchorage_type_of(const BasicConditions& b) {
  return formats::anchorage_type_of(b.anchorage_type);
}

// Page 1.
struct SeismicConditions {
  std::int16_t seismic_kh_method = 0;  // 0 given, 1 computed from the factors
  double design_kh = 0.0;
  std::int16_t kh_rounding = 0;
  Doubles<4> regional_kh_factors{};  // [0] regional, [1] ground type, [2] importance
  std::int16_t apparent_kh_method = 0;
  double apparent_kh = 0.0;
  std::int16_t apparent_kh_rounding = 0;
  std::int16_t kh_at_rwl = 0;
  std::int16_t kh_at_lwl = 0;
  std::int16_t clay_seismic_formula = 0;
  std::int16_t clay_seismic_method = 0;
  std::int16_t hydrodynamic_pressure = 0;  // 1 acts, 2 does not act
  std::int16_t negative_root_method = 0;
  std::int16_t okabe_passive_angle = 0;
  std::int16_t clay_compare_upper = 0;
  std::int16_t clay_compare_deep = 0;
  std::int16_t kh_digits = 0;  // 2 or 3

  friend bool operator==(const SeismicConditions&, const SeismicConditions&) = default;
};

// Page 2.
struct FrontSheetPile {
  std::int16_t front_pile_designation = 0;  // 0 U, 1 Z, 2 steel list, 3 pipe, 4-6 PC
  std::int16_t front_u_pile_type = 0;
  std::int16_t front_material = 0;
  double front_young_modulus = 0.0;       // 0 = default
  std::int16_t front_young_exponent = 0;  // old units only; the file holds 0
  Doubles<3> front_allowable_stress{};    // 0 = default
  std::int16_t front_safety_factor_switch = 0;  // 0 sand, 1 clay
  Doubles<3> free_support_safety_factor{};
  Doubles<3> deflection_safety_factor{};
  std::int16_t moment_range_start = 0;
  std::int16_t moment_range_end = 0;
  double rowe_subgrade_coefficient = 0.0;
  std::int16_t correction_section_state = 0;
  double front_embedment_rounding = 0.0;
  std::int16_t front_embedment_input = 0;
  double front_embedment_depth = 0.0;
  std::int16_t virtual_seabed_method = 0;
  Doubles<3> virtual_seabed_level{};
  std::int16_t front_moment_level_count = 0;  // 0 to 101
  Doubles<101> front_moment_levels{};
  SectionSelectionTable front_steel_selection;
  SectionSelectionTable front_added_steel_selection;
  std::array<PipeSheetPileRow, 7> pipe_sheet_piles{};
  SectionSelectionTable front_pc_selection;
  SectionSelectionTable front_added_pc_selection;

  friend bool operator==(const FrontSheetPile&, const FrontSheetPile&) = default;
};

// Page 3. The chosen tie members and wales are the selection flags of the
// catalog tables (catalog_tables.h), not fields of the model.
struct TieAndWale {
  std::int16_t tie_kind = 0;  // 0 tie rod, 1 tie bar, 2 tie cable, 3 tie rope
  std::int16_t tie_material = 0;
  std::int16_t tie_load_width_mode = 0;  // 0 width given, 1 number of sheet piles
  double tie_load_width = 0.0;
  std::int16_t tie_load_width_piles = 0;
  double tie_angle_section = 0.0;
  double tie_angle_plan = 0.0;
  std::int16_t pile_distance_digits = 0;  // read from the oldest layouts only
  double pile_distance_rounding = 0.0;
  std::int16_t pile_distance_input = 0;
  double pile_distance = 0.0;
  // (case, class): class [0] diameter up to 40 mm, [1] over 40 mm
  std::array<Doubles<3>, 4> tie_rod_allowable_stress{};
  Doubles<4> wale_allowable_stress{};
  Int16s<4> tie_tension_handling{};
  double wale_moment_divisor = 0.0;
  Int16s<3> wale_present{};  // [0] front wall, [1] anchorage

  friend bool operator==(const TieAndWale&, const TieAndWale&) = default;
};

// Page 4 (anchorage type 0).
struct Anchorage {
  std::int16_t anchorage_embedment_method = 0;  // 0 C-type ground, 1 S-type, 2 Chang
  std::int16_t displacement_check = 0;
  // 0 U, 1 Z, 2 steel list, 4-6 PC, 7 H pile, 8 steel pipe pile (3 unused)
  std::int16_t anchorage_designation = 0;
  std::int16_t anchorage_u_pile_type = 0;
  std::int16_t anchorage_material = 0;
  double anchorage_young_modulus = 0.0;
  std::int16_t anchorage_young_exponent = 0;
  Doubles<4> anchorage_allowable_stress{};
  Doubles<4> allowable_displacement{};  // cm
  Doubles<3> effective_width{};         // [0] ground, [1] anchorage
  Doubles<4> virtual_projection{};
  double anchorage_reserved_value = 0.0;
  std::int16_t projection_reference = 0;
  std::int16_t anchorage_rise_position = 0;
  std::int16_t anchorage_rise_deeper = 0;
  std::int16_t failure_plane_crossing = 0;
  std::int16_t anchorage_kh_method = 0;
  double kh_direct = 0.0;
  double kh_n_yokoyama = 0.0;
  double kh_n_1500 = 0.0;
  double kh_n_road_bridge = 0.0;
  double kh_n_fukuoka = 0.0;
  double kh_cohesion = 0.0;
  double kh_e0 = 0.0;
  double road_bridge_loading_width = 0.0;
  Doubles<3> road_bridge_alpha{};
  std::int16_t lateral_constant_method = 0;
  double lateral_constant = 0.0;
  double lateral_mean_n = 0.0;
  double lateral_n_increase = 0.0;
  std::int16_t kh_reduction = 0;
  double anchorage_embedment_factor = 0.0;
  double anchorage_embedment_rounding = 0.0;
  std::int16_t anchorage_embedment_input = 0;
  double anchorage_embedment_depth = 0.0;
  std::int16_t anchorage_moment_level_count = 0;  // 0 to 101
  Doubles<101> anchorage_moment_levels{};
  std::int16_t joint_efficiency_flag = 0;
  double joint_efficiency_embedment = 0.0;
  double joint_efficiency_section_i = 0.0;
  double joint_efficiency_section_z = 0.0;
  SectionSelectionTable anchorage_steel_selection;
  SectionSelectionTable anchorage_added_steel_selection;
  std::array<PipePileRow, 7> anchor_pipe_piles{};
  SectionSelectionTable anchorage_pc_selection;
  SectionSelectionTable anchorage_added_pc_selection;
  std::array<HPileRow, 7> anchor_h_piles{};

  friend bool operator==(const Anchorage&, const Anchorage&) = default;
};

// Chang's embedment-length factor the run takes: the given one, else 3.0.
double embedment_factor_used(const Anchorage& anchorage);

// Page 9 (anchorage type 1).
struct AnchorPlate {
  double plate_top_level = 0.0;
  double plate_bottom_level = 0.0;
  double plate_tie_level = 0.0;
  Doubles<4> plate_safety_factor{};
  std::int16_t plate_rise_position = 0;
  std::int16_t plate_rise_deeper = 0;
  std::int16_t plate_check_method = 0;  // 0 allowable stresses, 1 limit states
  double plate_thickness = 0.0;
  Doubles<3> bar_cover{};  // cm: [0] horizontal, [1] vertical bars
  Doubles<3> bar_pitch{};  // mm
  std::int16_t bar_grade = 0;
  Doubles<4> bar_allowable_tension{};
  double bar_yield_strength = 0.0;
  Int16s<3> bar_size{};
  Doubles<4> concrete_allowable_compression{};
  Doubles<4> concrete_allowable_shear{};
  Doubles<4> concrete_allowable_bond{};
  double concrete_strength = 0.0;
  double concrete_young_modulus = 0.0;
  double bar_young_modulus = 0.0;
  Doubles<3> gamma_c{};
  Doubles<3> gamma_s{};
  std::array<Doubles<4>, 3> gamma_f{};  // (load kind, check)
  Doubles<4> gamma_b_bending{};
  Doubles<4> gamma_b_shear{};
  Doubles<4> gamma_i{};
  double crack_width_coefficient = 0.0;
  std::int16_t crack_check_code = 0;
  Int16s<3> plate_surcharge_pressure{};  // [0] active, [1] passive
  Int16s<3> plate_surcharge_angle{};

  friend bool operator==(const AnchorPlate&, const AnchorPlate&) = default;
};

// Page 10 (anchorage type 2). Per-pile arrays: [0] push-in, [1] pull-out.
struct AnchorPileGroup {
  double cap_top_level = 0.0;
  double cap_bottom_level = 0.0;
  double cap_width = 0.0;
  double group_tie_level = 0.0;
  double cap_tie_offset = 0.0;
  std::int16_t group_method = 0;
  std::int16_t group_rise_position = 0;
  std::int16_t group_rise_deeper = 0;
  double concrete_unit_weight = 0.0;
  double group_young_modulus = 0.0;
  std::int16_t group_failure_plane_crossing = 0;
  std::int16_t group_kh_method = 0;
  double group_kh_direct = 0.0;
  double group_kh_n_yokoyama = 0.0;
  double group_kh_n_1500 = 0.0;
  double group_kh_n_road_bridge = 0.0;
  double group_kh_n_fukuoka = 0.0;
  double group_kh_cohesion = 0.0;
  double group_kh_e0 = 0.0;
  Doubles<3> group_alpha{};
  std::int16_t group_kh_reduction = 0;
  std::int16_t pile_head_spring = 0;
  std::int16_t group_pile_kind = formats::kGroupPipePiles;  // or kGroupHPiles
  Doubles<3> group_pipe_bottom_level{};
  Doubles<3> group_pipe_diameter{};
  Doubles<3> group_pipe_thickness{};
  Doubles<3> group_pipe_second_moment{};
  Doubles<3> group_pipe_modulus{};
  Doubles<3> group_pipe_extra{};
  Int16s<3> group_pipe_material{};
  Doubles<3> group_pipe_batter{};
  Doubles<3> group_h_bottom_level{};
  Doubles<3> group_h_height{};
  Doubles<3> group_h_width{};
  Doubles<3> group_h_web{};
  Doubles<3> group_h_flange{};
  Doubles<3> group_h_second_moment{};
  Doubles<3> group_h_modulus{};
  Doubles<3> group_h_extra{};
  Int16s<3> group_h_material{};
  Doubles<3> group_h_batter{};
  double qu_divisor = 0.0;
  Doubles<4> group_projection{};
  std::int16_t driving_method = 0;  // 1 driven, 2 bored, 3 embedded, 4 cast in place
  std::int16_t bored_tip_method = 0;
  std::int16_t bearing_third_switch = 0;
  std::int16_t skin_friction_code = 0;
  Doubles<3> embedded_eta{};
  Doubles<3> bored_ratio{};
  std::array<Doubles<3>, 11> bearing_n_values{};  // (i, pile)
  std::array<Doubles<3>, 6> bearing_qu{};         // (i, pile)

  friend bool operator==(const AnchorPileGroup&, const AnchorPileGroup&) = default;
};

// Page 5. Member arrays: [0] tie, [1] anchorage, [2] wale on the anchorage,
// [3] wale on the front wall.
struct Corrosion {
  std::int16_t cathodic_protection = 0;
  double cathodic_protection_rate = 0.0;
  std::int16_t cathodic_protection_years = 0;
  Doubles<3> front_corrosion_speed{};  // [0] sea side, [1] land side
  std::int16_t front_service_life = 0;
  Doubles<3> front_corrosion_allowance{};
  std::int16_t front_reduction_rate = 0;
  Doubles<6> member_corrosion_speed{};
  Int16s<6> member_service_life{};
  Doubles<6> member_corrosion_allowance{};
  std::int16_t anchorage_reduction_rate = 0;
  std::int16_t corroded_section_method = 0;
  std::int16_t significant_digits = 0;

  friend bool operator==(const Corrosion&, const Corrosion&) = default;
};

// Page 6.
struct SoilLayers {
  std::int16_t replacement_soil = 0;
  Doubles<4> replacement_soil_properties{};
  Doubles<3> replacement_surcharge{};
  std::array<SoilLayerRow, 16> active_layers{};
  std::array<SoilLayerRow, 16> passive_layers{};
  std::array<SoilLayerRow, 16> replacement_layers{};
  std::array<PileSoilRow, 16> active_pile_soil{};
  std::array<PileSoilRow, 16> replacement_pile_soil{};
  double slip_circle_kh = 0.0;
  // [0] active, [1] passive, [2] replacement; recomputed after every read
  Int16s<4> soil_layer_count{};
  double backfill_top_level = 0.0;
  double backfill_bottom_level = 0.0;
  double backfill_top_width = 0.0;
  double backfill_slope = 0.0;

  friend bool operator==(const SoilLayers&, const SoilLayers&) = default;
};

// Page 7.
struct OtherForces {
  std::array<OtherForceRow, 4> normal_forces{};
  std::array<OtherForceRow, 4> seismic_forces{};

  friend bool operator==(const OtherForces&, const OtherForces&) = default;
};

// Page 11: tables 1 to 5, each [0] normal and [1] seismic case.
struct ArbitraryPressure {
  std::array<std::array<ArbitraryPressureTable, 3>, kArbitraryTableCount> arbitrary_tables{};

  friend bool operator==(const ArbitraryPressure&, const ArbitraryPressure&) = default;
};

struct ProjectData {
  // Set by start-up and the document commands; not stored in the file.
  std::filesystem::path app_path;
  std::filesystem::path file_path;
  std::filesystem::path file_dir;
  std::filesystem::path file_base;
  std::string sys_version;
  std::int16_t hkeban_from_run = 0;
  std::int16_t cal_mode_default = 0;

  // Set by reading a project file.
  std::int16_t data_version = 0;
  std::int16_t data_modified = 0;

  std::int16_t cal_mode = 0;  // 0 port or fishing port, 1 river
  std::string job_title;      // 36 characters

  BasicConditions basic_conditions;
  SeismicConditions seismic_conditions;
  FrontSheetPile front_sheet_pile;
  TieAndWale tie_and_wale;
  Anchorage anchorage;
  AnchorPlate anchor_plate;
  AnchorPileGroup anchor_pile_group;
  Corrosion corrosion;
  SoilLayers soil_layers;
  OtherForces other_forces;
  ArbitraryPressure arbitrary_pressure;

  friend bool operator==(const ProjectData&, const ProjectData&) = default;
};

// A soil row counts as used when both unit weights are greater than 0.
bool soil_row_used(const SoilLayerRow& row);

// The number of used rows among rows 0 to 14 of a layer table.
std::int16_t count_soil_layers(const std::array<SoilLayerRow, 16>& layers);

// Recomputes soil_layer_count [0] to [2].
void recount_soil_layers(SoilLayers& soil);

// The number of non-zero entries among entries 0 to 99.
std::int16_t count_selected_sections(const SectionSelectionTable& table);

// Clears the strengths that do not belong to each row's soil kind in rows 0
// to 14 of the three layer tables: sand loses C0 and K, clay loses phi.
void clear_foreign_strengths(SoilLayers& soil);

}  // namespace app
