/*
 * Builds projects and steel selections in memory as input for writer tests. Each function fills a
 * fresh object and returns it by value, so a test may change its own without touching another's.
 * sample_project fills the project section by section, and the soil rows have to be in place
 * before they are recounted. Many neighbouring entries differ on purpose of comparison: exchanging
 * them changes the output.
 */
#pragma once
// Projects for the tests of the engine input writers: an empty one that
// passes the check, and a realistic port-mode design of an anchored sheet-pile
// quay wall with every table in use.

#include "formats/anchorage_types.h"
#include "project/catalog_tables.h"
#include "project/project_data.h"

namespace run::testing {

// Every field zero apart from what the check requires (two decimals of the
// seismic coefficient).
inline app::ProjectData minimal_project() {
  app::ProjectData p;
  p.seismic_conditions.kh_digits = 2;
  return p;
}

// Holds the two selection tables side by side because sample_project does not carry them; a test
// that needs both takes them from sample_selections.
struct SampleSelections {
  app::TaiZaiTable ties;
  app::HroksTable wales;
};

// Tie rods 3 and 5 of ten; of 40 catalog wales and 2 user-added ones only
// the last.
inline SampleSelections sample_selections() {
  SampleSelections s;
  s.ties.kinds[0].row_count = 10;
  s.ties.kinds[0].selected[3] = 1;
  s.ties.kinds[0].selected[5] = 1;
  // The second kind has another row count and another selected row, so reading the wrong kind
  // gives different numbers.
  s.ties.kinds[1].row_count = 8;
  s.ties.kinds[1].selected[2] = 1;
  s.wales.row_count = 42;
  // Rows are counted from 1 here: with a row_count of 42 the last row is rows[42], not rows[41].
  s.wales.rows[42].selected = 1;
  return s;
}

// A -7.5 m quay in port mode, normal, seismic and towing cases, anchor sheet
// piles by the C-type port-research-institute method, free earth support.
// Values of fields that the files do not carry for this design (Chang's
// method, the pile group's subgrade) are set too, so that a writer that picks
// the wrong field shows.
inline app::ProjectData sample_project() {
  app::ProjectData p;
  // Mode 0 makes effective_unit_weight use the second unit weight minus 10: the first active layer
  // gives 20.0 - 10.0 = 10.0, where the river rule would give 18.0 - 9.0 = 9.0.
  p.cal_mode = 0;
  // The title has 6 characters, so a field of 36 characters needs 30 blanks after it.
  p.job_title = "サンプル岸壁";

  auto& b = p.basic_conditions;
  b.design_standard = 0;
  // The stored code comes from anchorage_code, so the constant itself must not be assigned here in
  // its place.
  b.anchorage_type = formats::anchorage_code(formats::kAnchorPile);
  b.embedment_method = 0;
  b.case_normal = 1;
  b.case_seismic = 1;
  b.case_towing = 1;
  b.water_unit_weight = 10.1;
  b.surcharge_active = {10.0, 5.0};
  b.surcharge_passive = {2.0, 1.0};
  b.clay_collapse_angle_normal = {45.0, 44.0};
  b.clay_collapse_angle_seismic = {40.0, 39.0};
  // Opposite signs make a swapped pair or a lost minus visible.
  b.wall_friction_normal = {15.0, -15.0};
  b.wall_friction_seismic = {7.5, -7.5};
  b.anchorage_wall_friction_normal = {14.0, -14.0};
  b.anchorage_wall_friction_seismic = {7.0, -7.0};
  b.consolidation_coefficient = 0.5;
  b.towing_force = 350.0;
  b.towing_tie_count = 4;
  // With method 0 the residual level is derived from the first two entries, 2/3 * (2.0 - 0.1) +
  // 0.1 = 1.3667 before rounding. The third entry, 1.0, would be the result under method 2, so the
  // two rules can be told apart.
  b.design_water_level = {2.0, 0.1, 1.0};
  b.residual_water_method = 0;
  b.superstructure_top_level = 3.5;
  b.sheet_pile_top_level = 3.2;
  b.tie_level = 2.0;
  b.anchorage_top_offset = 0.5;
  b.design_seabed_level = {-7.5, -7.8};
  b.cohesion_reference_level = -8.0;
  b.last_layer_bottom_level = -30.0;
  // Differs from tie_level, 2.0, so that taking one level for the other shows.
  b.anchorage_tie_level = 1.8;

  auto& s = p.seismic_conditions;
  s.seismic_kh_method = 1;
  // Not the coefficient in use: method 1 multiplies the factors below to 0.15 * 1.2 * 1.0 = 0.18,
  // and 0.2 in the output would mean that the entered value was taken.
  s.design_kh = 0.2;
  s.regional_kh_factors = {0.15, 1.2, 1.0};
  s.kh_digits = 2;
  s.apparent_kh_method = 1;
  s.apparent_kh = 0.25;
  s.apparent_kh_rounding = 1;
  // seismic_pressure_switches turns this 1 into 2 and the clay method 3 below into 4, but leaves
  // negative_root_method at 2, so a missing or extra + 1 can be seen.
  s.kh_at_lwl = 1;
  s.clay_seismic_method = 3;
  s.hydrodynamic_pressure = 1;
  s.negative_root_method = 2;
  s.okabe_passive_angle = 1;
  s.clay_compare_upper = 1;

  auto& f = p.front_sheet_pile;
  f.front_u_pile_type = 1;
  f.front_material = 1;
  f.front_young_modulus = 200.0;
  f.front_allowable_stress = {180.0, 270.0};
  f.free_support_safety_factor = {1.5, 1.2};
  f.deflection_safety_factor = {1.2, 1.0};
  f.moment_range_start = 1;
  f.rowe_subgrade_coefficient = 0.0015;
  f.correction_section_state = 1;
  f.front_embedment_rounding = 0.5;
  f.front_embedment_input = 1;
  f.front_embedment_depth = -20.5;
  f.virtual_seabed_level = {-8.25, -9.1};
  // The count is set by hand and has to agree with the number of levels filled in below; the same
  // holds for the steel selections.
  f.front_moment_level_count = 2;
  f.front_moment_levels[0] = -5.0;
  f.front_moment_levels[1] = -10.5;
  f.front_steel_selection.count = 2;
  f.front_steel_selection.entries[0] = 12;
  f.front_steel_selection.entries[1] = 15;
  f.front_added_steel_selection.count = 1;
  f.front_added_steel_selection.entries[0] = 1;
  f.front_pc_selection.count = 1;
  f.front_pc_selection.entries[0] = 7;
  // The fractions in 150000.4 and 3750.6 show how many decimals a writer keeps. The next row has
  // 0.0 as its second value and stands between two rows where that value is not zero.
  f.pipe_sheet_piles[0] = {800.0, 12.0, 0, 20.5, 150000.4, 3750.6, 300.25};
  f.pipe_sheet_piles[1] = {900.0, 0.0, 0, 0.0, 1.0, 1.0, 1.0};
  f.pipe_sheet_piles[2] = {1000.0, 14.0, 2, 99.0, 300000.0, 6000.0, 450.0};

  auto& t = p.tie_and_wale;
  t.tie_kind = formats::kTieRodIndex;
  t.tie_material = 2;
  t.tie_load_width = 1.6;
  t.tie_load_width_piles = 4;
  t.tie_angle_section = 5.0;
  t.pile_distance_rounding = 0.5;
  t.tie_rod_allowable_stress[0] = {112.0, 104.0};
  t.tie_rod_allowable_stress[1] = {168.0, 156.0};
  t.tie_rod_allowable_stress[2] = {140.0, 130.0};
  t.wale_allowable_stress = {140.0, 210.0, 175.0};
  t.tie_tension_handling = {0, 1, 1};
  t.wale_moment_divisor = 10.0;
  // One entry is on and the other off, so reading the wrong one changes the result.
  t.wale_present = {1, 0};

  auto& a = p.anchorage;
  a.anchorage_embedment_method = 0;
  a.displacement_check = 1;
  a.anchorage_u_pile_type = 1;
  a.anchorage_young_modulus = 205.0;
  a.anchorage_allowable_stress = {176.0, 264.0, 220.0};
  a.allowable_displacement = {5.0, 10.0, 7.5};
  a.effective_width = {1.6, 0.4};
  a.virtual_projection = {0.8, 0.9, 1.0};
  a.projection_reference = 1;
  a.anchorage_rise_deeper = 1;
  a.anchorage_kh_method = 4;
  // The inputs of the different subgrade methods have values far apart, 30000.0, 50.0 and 1500.0,
  // so the number written tells which field it came from.
  a.kh_direct = 30000.0;
  a.kh_cohesion = 50.0;
  a.road_bridge_loading_width = 5.0;
  a.road_bridge_alpha = {1.0, 2.0};
  a.lateral_constant_method = 1;
  a.lateral_constant = 1500.0;
  a.lateral_mean_n = 8.5;
  a.lateral_n_increase = 0.75;
  a.kh_reduction = 1;
  a.anchorage_embedment_rounding = 0.5;
  a.anchorage_moment_level_count = 1;
  a.anchorage_moment_levels[0] = 3.5;
  a.joint_efficiency_flag = 1;
  a.joint_efficiency_embedment = 0.45;
  a.joint_efficiency_section_i = 0.55;
  a.joint_efficiency_section_z = 0.6;
  a.anchor_h_piles[0] = {300.0, 305.0, 10.0, 15.0, 20200, 1350, 0.0};

  // The plate and the pile group below are both filled although a project has a single
  // anchorage_type, so these sections hold values whichever type a test sets.
  auto& pl = p.anchor_plate;
  pl.plate_top_level = 1.0;
  pl.plate_bottom_level = -1.0;
  pl.plate_safety_factor = {2.5, 2.0, 1.5};
  pl.plate_rise_position = 1;
  // This pair and the next are mirror images, {1, 0} and {0, 1}, so mixing up the two fields or
  // their entries shows.
  pl.plate_surcharge_pressure = {1, 0};
  pl.plate_surcharge_angle = {0, 1};

  auto& g = p.anchor_pile_group;
  g.cap_top_level = 2.0;
  g.cap_bottom_level = 0.5;
  g.cap_width = 3.0;
  g.group_tie_level = 1.5;
  g.cap_tie_offset = 0.5;
  g.group_method = 1;
  g.concrete_unit_weight = 24.0;
  g.group_young_modulus = 200.0;
  g.group_kh_method = 2;
  g.group_kh_n_1500 = 12.0;
  g.group_alpha = {4.0, 8.0};
  g.group_pipe_bottom_level = {-20.0, -22.0};
  g.group_pipe_diameter = {600.0, 600.0};
  g.group_pipe_thickness = {12.0, 12.0};
  // The two entries differ only in the fraction: written as whole numbers both are 78000, and with
  // one decimal they separate.
  g.group_pipe_second_moment = {78000.0, 78000.4};
  g.group_pipe_modulus = {2600.0, 2600.0};
  g.group_pipe_material = {1, 1};
  g.group_pipe_batter = {15.0, 0.0};
  g.qu_divisor = 50.0;
  g.group_projection = {0.1, 0.2, 0.3};
  g.driving_method = 1;
  g.bearing_n_values[0] = {30.0, 25.0};
  g.bearing_n_values[1] = {28.0, 22.0};

  auto& c = p.corrosion;
  c.cathodic_protection = 1;
  c.cathodic_protection_rate = 0.9;
  c.cathodic_protection_years = 30;
  c.front_corrosion_speed = {0.1, 0.02};
  c.front_service_life = 50;
  c.front_corrosion_allowance = {0.0, 1.0};
  c.front_reduction_rate = 20;
  // 0.021 needs three decimals; with two it would look the same as the 0.02 beside it.
  c.member_corrosion_speed = {0.03, 0.02, 0.021, 0.1};
  // The years fall by one from entry to entry, so each position can be recognised in the output.
  c.member_service_life = {50, 49, 48, 47};
  c.member_corrosion_allowance = {1.0, 2.0, 1.5, 2.5};
  c.anchorage_reduction_rate = 10;
  c.significant_digits = 3;

  auto& soil = p.soil_layers;
  soil.replacement_soil_properties = {20.0, 18.0, 30.0};
  soil.replacement_surcharge = {10.0, 5.0};
  soil.active_layers[0] = {3.0, {18.0, 20.0}, 0, {30.0, 5.0, 0.1}};
  soil.active_layers[1] = {-2.0, {17.0, 18.5}, 1, {20.0, 25.5, 1.25}};
  // Row 2 is left unset between used rows, so a writer has to go by the row indices and cannot
  // take the first three rows.
  soil.active_layers[3] = {-12.0, {18.0, 19.0}, 2, {25.0, 10.0, 0.0}};
  soil.active_pile_soil[0] = {10.0, {0, 0}};
  soil.active_pile_soil[1] = {3.0, {1, 1}};
  // Belongs to the row whose layer is left unset; 99.0 in the output would mean that pile soil was
  // written without regard to the layer rows.
  soil.active_pile_soil[2] = {99.0, {1, 1}};
  soil.active_pile_soil[3] = {20.0, {2, 2}};
  soil.passive_layers[0] = {-7.5, {18.0, 20.0}, 0, {35.0, 0.0, 0.0}};
  soil.passive_layers[1] = {-15.0, {17.0, 18.0}, 2, {20.0, 15.0, 0.5}};
  soil.replacement_layers[0] = {2.0, {19.0, 21.0}, 0, {35.0, 0.0, 0.0}};
  soil.replacement_pile_soil[0] = {15.0, {0, 1}};
  soil.slip_circle_kh = 0.15;
  soil.backfill_top_level = 3.0;
  soil.backfill_bottom_level = -5.0;
  soil.backfill_top_width = 2.0;
  soil.backfill_slope = 1.5;
  // Has to stay after the last row assignment, since rows set later would not be part of the
  // recount.
  app::recount_soil_layers(soil);

  auto& forces = p.other_forces;
  // The blanks around the name are there to be trimmed: EngineLines::name gives the bare name, one
  // blank and the label.
  forces.normal_forces[0] = {"  係船柱  ", 0, 20.0, 3.0};
  forces.normal_forces[1] = {"X", 0, 0.0, 1.0};
  // Index 0 is left unset, so the list starts with a gap. The blank before "A" lies inside the
  // name and survives trimming, which takes blanks from the ends.
  forces.seismic_forces[1] = {"地震時荷重 A", 0, 5.5, 2.25};

  // Four tables get one row each. The others keep the row_count they start with, as do both tables
  // under first index 2, so a loop over the tables meets filled and untouched ones.
  auto& tables = p.arbitrary_pressure.arbitrary_tables;
  tables[0][0].row_count = 1;
  tables[0][0].levels[0] = {3.0, -2.0};
  // With two decimals, pattern_text gives "12.35 " for 12.345, because halves go away from zero.
  tables[0][0].pressures[0] = {5.0, 12.345};
  tables[0][0].active_angles[0] = 45.0;
  tables[0][0].passive_angles[0] = 50.0;
  tables[1][1].row_count = 1;
  tables[1][1].levels[0] = {-7.5, -15.0};
  tables[1][1].pressures[0] = {0.0, 100.5};
  tables[3][0].row_count = 1;
  tables[3][0].levels[0] = {1.0, -1.0};
  // Two decimals give 3.33 and 6.67, one rounded down and one up, so cutting off digits instead of
  // rounding would show.
  tables[3][0].pressures[0] = {3.3333, 6.6666};
  tables[4][1].row_count = 1;
  tables[4][1].levels[0] = {0.5, -1.0};
  tables[4][1].pressures[0] = {1.0, 2.0};
  return p;
}

}  // namespace run::testing
