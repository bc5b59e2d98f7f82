#pragma once
// The design as it was last calculated, as the two listing programs print it:
// one record filled once from the calculation snapshot CAL_PMV.DAT and then
// read by every chapter writer. Codes are the input pages' codes; units are
// metres for levels and lengths, kN/m2 for pressures, N/mm2 for stresses,
// kN/mm2 for Young's moduli and degrees for angles. Its tables (chosen
// sections, given piles, soil layers, other forces, arbitrary earth
// pressures) are the project's own records (project/project_data.h), with the
// project's slot counts: the rows in use are those the project file stores.

#include <array>
#include <string>

#include "formats/anchorage_types.h"
#include "project/project_data.h"

namespace listing {

inline constexpr int kArbitraryTables = 10;     // five pairs: normal case, seismic case
inline constexpr int kSelectionListRows = 100;  // chosen tie members or wales

// The indexes of the arbitrary earth-pressure tables; each normal-case table
// is followed by its seismic twin.
enum ArbitraryTable : int {
  arb_land, arb_land_seismic, arb_sea, arb_sea_seismic, arb_replacement, arb_replacement_seismic,
  arb_plate_active, arb_plate_active_seismic, arb_plate_passive, arb_plate_passive_seismic,
};

struct design_conditions {
  std::string job_title;
  int cal_mode = 0;  // 0 port and fishing port, 1 river

  // Basic conditions and levels.
  int design_standard = 0, embedment_method = 0, anchor_pile_method = 0;
  int case_normal = 0, case_seismic = 0;
  double water_unit_weight = 0;
  double surcharge_active_normal = 0, surcharge_active_seismic = 0;
  double clay_angle_active_normal = 0, clay_angle_passive_normal = 0;
  double clay_angle_active_seismic = 0, clay_angle_passive_seismic = 0;
  double hwl = 0, lwl = 0, residual_water_level = 0;
  int residual_water_rule = 0;  // 0 alpha = 2/3, 1 alpha = 1, 2 given
  double cap_top_level = 0, pile_top_level = 0, tie_level = 0, anchor_to_tie_length = 0;
  double seabed_level_normal = 0, seabed_level_seismic = 0, seabed_slope = 0;
  double cohesion_reference_level = 0, calc_range_bottom = 0;

  // Seismic conditions.
  int kh_method = 0;
  double kh_design = 0, kh_regional = 0, kh_ground_factor = 0, kh_importance_factor = 0;
  int apparent_kh_method = 0;
  double apparent_kh = 0;
  int apparent_kh_rounding = 0, rwl_kh_rule = 0, lwl_kh_rule = 0;
  int clay_seismic_formula = 0, pressure_interpolation = 0;

  // Front wall.
  int wall_form = 0, wall_u_type = 0, wall_grade = 0;
  double wall_young_modulus = 0, wall_allowable_normal = 0, wall_allowable_seismic = 0;
  int fes_soil_kind = 0, moment_range_bottom = 0;
  app::SectionSelectionTable wall_sections, wall_added_sections;
  std::array<app::PipeSheetPileRow, 7> wall_pipe_rows{};
  app::SectionSelectionTable wall_pc_sections, wall_pc_added_sections;

  // Tie.
  int tie_kind = 0, tie_rod_grade = 0;
  double tie_load_width = 0, tie_angle_section = 0;

  // Anchorage.
  int anchor_form = 0, anchor_u_type = 0, anchor_grade = 0;
  double anchor_young_modulus = 0;
  double anchor_allowable_normal = 0, anchor_allowable_seismic = 0, anchor_allowable_towing = 0;
  double effective_width_ground = 0, effective_width_anchor = 0;
  int anchor_rise_position = 0, anchor_subgrade_method = 0;
  double anchor_subgrade_value = 0, anchor_n_yokoyama = 0, anchor_n_1500 = 0;
  int lateral_constant_method = 0;
  double lateral_constant_value = 0, lateral_mean_n = 0, lateral_n_rate = 0;
  int replacement_soil = 0;
  app::SectionSelectionTable anchor_sections, anchor_added_sections;
  std::array<app::PipePileRow, 7> anchor_pipe_rows{};
  app::SectionSelectionTable anchor_pc_sections, anchor_pc_added_sections;
  std::array<app::HPileRow, 7> anchor_h_rows{};

  // Corrosion, soil and other loads.
  int cathodic_protection = 0;
  double cathodic_rate = 0;
  int cathodic_years = 0;
  double wall_corrosion_sea = 0, wall_corrosion_land = 0;
  int wall_service_life = 0, wall_reduction_rate = 0;
  double tie_corrosion_rate = 0, anchor_corrosion_rate = 0;
  int anchor_service_life = 0, anchor_reduction_rate = 0;
  int corroded_section_rule = 0, steel_pile_digits = 0;
  std::array<app::SoilLayerRow, 16> soil_land{}, soil_sea{};
  std::array<app::OtherForceRow, 4> other_loads_normal{}, other_loads_seismic{};

  // Further options.
  double anchor_wale_corrosion_rate = 0;
  int tie_service_life = 0, anchor_wale_service_life = 0;
  double distance_rounding = 0;
  double front_wale_corrosion_rate = 0;
  int front_wale_service_life = 0;
  double anchor_embedment_factor = 0;
  double wall_embedment_rounding = 0, anchor_embedment_rounding = 0;
  int displacement_check = 0;
  double anchor_displacement_normal = 0, anchor_displacement_seismic = 0;
  double anchor_displacement_towing = 0;
  int dynamic_water_pressure = 0;
  double rowe_subgrade = 0;
  int wall_depth_given = 0;
  double wall_depth = 0;
  int rowe_section = 0, kh_rounding = 0;
  // Chosen tie members of each kind and chosen wales: a count of -1 means
  // every row; otherwise that many catalog rows, counted from 0.
  std::array<int, formats::kTieKindCount> tie_selection_count{};
  std::array<std::array<int, kSelectionListRows>, formats::kTieKindCount> tie_selection{};
  int wale_selection_count = 0;
  std::array<int, kSelectionListRows> wale_selection{};
  int clay_active_formula = 0;
  int negative_root_rule = 0, passive_angle_okabe = 0;
  int distance_given = 0;
  double wall_anchor_distance = 0;
  int anchor_depth_given = 0;
  double anchor_depth = 0;
  int moment_range_top = 0;
  double tie_allowable[3][2] = {};  // [case: normal, seismic, towing][diameter: <= 40, > 40 mm]
  double wale_allowable_normal = 0, wale_allowable_seismic = 0, wale_allowable_towing = 0;
  int tie_tension_rule_normal = 0, tie_tension_rule_seismic = 0, tie_tension_rule_towing = 0;
  double wall_friction_active_normal = 0, wall_friction_passive_normal = 0;
  double wall_friction_active_seismic = 0, wall_friction_passive_seismic = 0;
  int virtual_bottom_rule = 0;
  double virtual_bottom_normal = 0, virtual_bottom_seismic = 0, consolidation_factor = 0;
  double wale_moment_denominator = 0;
  int k_three_quarters = 0;
  double anchor_n_road_bridge = 0, anchor_c = 0, anchor_e0 = 0;
  int tie_width_rule = 0, tie_pile_count = 0;
  formats::AnchorageType anchorage_type = formats::kAnchorPile;

  // Anchor plate and pile group.
  double plate_top_level = 0, plate_bottom_level = 0, plate_tie_level = 0;
  double plate_safety_normal = 0, plate_safety_seismic = 0, plate_safety_towing = 0;
  int plate_rise_position = 0;
  double group_cap_top_level = 0, group_cap_bottom_level = 0, group_cap_width = 0;
  double group_tie_level = 0, group_anchor_to_tie_length = 0;
  int group_method = 0, group_rise_position = 0;
  double concrete_unit_weight = 0, group_young_modulus = 0;
  int group_crossing_position = 0, pile_head_spring = 0;
  int group_subgrade_method = 0;
  double group_subgrade_value = 0, group_n_yokoyama = 0, group_n_1500 = 0;
  double group_n_road_bridge = 0, group_c = 0, group_e0 = 0;
  double group_pipe_bottom[2] = {}, group_pipe_diameter[2] = {}, group_pipe_thickness[2] = {};
  int group_pipe_grade[2] = {};
  double group_pipe_angle[2] = {}, group_pipe_i[2] = {}, group_pipe_z[2] = {};
  double clay_qu_denominator = 0;
  double backfill_top_level = 0, backfill_bottom_level = 0, backfill_top_width = 0;
  double backfill_slope = 0;
  std::array<app::SoilLayerRow, 16> soil_replacement{};
  double anchor_friction_active_normal = 0, anchor_friction_passive_normal = 0;
  double anchor_friction_active_seismic = 0, anchor_friction_passive_seismic = 0;
  int crossing_position = 0;

  // Bearing capacity.
  int install_method = 0, bored_tip_method = 0, cast_tip_layer = 0;
  double bored_embedment_ratio = 0, closure_efficiency = 0;
  double bearing_n[5][2] = {}, bearing_n2[5][2] = {}, bearing_qu[5][2] = {};
  // Per layer of the land-side and of the replacement-soil table: the mean N
  // value and the negative-friction flags of the two piles.
  std::array<app::PileSoilRow, 16> pile_soil_land{}, pile_soil_replacement{};

  // Anchor-plate section.
  int plate_design_method = 0;
  double plate_thickness = 0;
  double cover_horizontal = 0, cover_vertical = 0, pitch_horizontal = 0, pitch_vertical = 0;
  int rebar_grade = 0;
  double rebar_yield_strength = 0;
  double rebar_allowable_normal = 0, rebar_allowable_seismic = 0, rebar_allowable_towing = 0;
  int rebar_size_horizontal = 0, rebar_size_vertical = 0;
  double concrete_strength = 0;
  double concrete_compression_normal = 0, concrete_compression_seismic = 0;
  double concrete_compression_towing = 0;
  double concrete_shear_normal = 0, concrete_shear_seismic = 0, concrete_shear_towing = 0;
  double concrete_bond_normal = 0, concrete_bond_seismic = 0, concrete_bond_towing = 0;
  double concrete_young_modulus = 0, rebar_young_modulus = 0, crack_width_factor = 0;
  double material_factor_concrete_ultimate = 0, material_factor_concrete_service = 0;
  double material_factor_rebar_ultimate = 0, material_factor_rebar_service = 0;
  double load_factor_normal = 0, load_factor_seismic = 0, load_factor_service = 0;
  double towing_load_factor_normal = 0, towing_load_factor_service = 0;
  double member_factor_bending_normal = 0, member_factor_bending_seismic = 0;
  double member_factor_bending_service = 0;
  double member_factor_shear_normal = 0, member_factor_shear_seismic = 0;
  double member_factor_shear_service = 0;
  double structure_factor_normal = 0, structure_factor_seismic = 0;
  double tie_angle_plan = 0;

  // Surcharge, arbitrary pressures and late options.
  double surcharge_passive_normal = 0, surcharge_passive_seismic = 0;
  int arbitrary_pressure_flag = 0;
  std::array<app::ArbitraryPressureTable, kArbitraryTables> arbitrary{};  // by ArbitraryTable
  int group_pile_kind = 0;                                                // formats::kGroupPipePiles or kGroupHPiles
  double group_h[7][2] = {};  // [bottom level, H, B, t1, t2, I, Z][pile]
  int group_h_grade[2] = {};
  double group_h_angle[2] = {};
  int front_wale = 0, anchor_wale = 0;
  double fes_safety_normal = 0, fes_safety_seismic = 0;
  double deflection_safety_normal = 0, deflection_safety_seismic = 0;
  double converted_load_width = 0;
  int anchor_moment_zero_rule = 0, plate_moment_zero_rule = 0, group_moment_zero_rule = 0;
  int skin_friction_rule = 0;
  int rounding_rule = 0;  // 0 rule A, 1 rule B of JIS Z 8401
  int compare_near_seabed = 0, compare_below_seabed = 0;
  int crack_check_code = 0;
  int tie_fix_rule = 0;
  double anchor_tie_level = 0;
  int kh_digits = 0;
  double pile_projection_normal = 0, pile_projection_seismic = 0, pile_projection_towing = 0;
  double sea_subgrade_value = 0;
  int case_towing = 0;
  double towing_force = 0;
  int towing_pile_count = 0;
  double anchor_alpha_normal = 0, anchor_alpha_seismic = 0;
  double group_alpha_normal = 0, group_alpha_seismic = 0;
  int joint_efficiency_on = 0;
  double joint_efficiency_embedment_i = 0, joint_efficiency_section_i = 0;
  double joint_efficiency_section_z = 0;
  double wall_allowance_water = 0, wall_allowance_land = 0;
  double tie_allowance = 0, anchor_allowance = 0, anchor_wale_allowance = 0;
  double front_wale_allowance = 0;
  double anchor_n_fukuoka = 0, group_n_fukuoka = 0;
  int plate_surcharge_pressure_active = 0, plate_surcharge_pressure_passive = 0;
  int plate_surcharge_angle_active = 0, plate_surcharge_angle_passive = 0;
  int lm_reference = 0;
};

}  // namespace listing
