#include "reports/listing/design_conditions_reader.h"

#include <cmath>
#include <string>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "formats/anchorage_types.h"
#include "formats/item_file.h"
#include "formats/readers.h"
#include "platform/text.h"
#include "project/project_layout.h"

namespace listing {

namespace {

// The snapshot is always written in the current layout.
constexpr int kSnapshotLayout = 9;

// The largest magnitude of any real of the snapshot: levels, lengths, loads,
// rates, strengths and section properties of a quay wall all lie far within
// it (moduli are held as a mantissa and an exponent).
constexpr double kLargestSnapshotValue = 1e9;

// The project file's records as the listings read them: every block is
// present, each record stands on a line of its own as the main program
// writes it, a count beyond its table is refused, a negative count reads no
// row, and a real beyond any quay wall's range is refused.
class SnapshotItems {
public:
  static constexpr bool kReading = true;

  explicit SnapshotItems(formats::ItemReader& items) : items_(items) {}

  int version() const { return kSnapshotLayout; }
  void item(std::int16_t& field) {
    start_item();
    field = items_.next_int16();
  }
  void item(std::int32_t& field) {
    start_item();
    field = items_.next_int32();
  }
  void item(double& field) {
    start_item();
    const int line = items_.line();
    field = items_.next_double();
    if (!(std::fabs(field) <= kLargestSnapshotValue)) {
      throw formats::ItemError(std::to_string(line) + " 行目: 数値が範囲を超えています。");
    }
  }
  void item(const app::layout::Code& code) {
    start_item();
    const int line = items_.line();
    item(code.field);
    if (!code.holds(code.field)) throw formats::ItemError(app::layout::code_refusal(code, line));
  }
  void text(std::string& field, std::size_t /*chars*/) {
    start_item();
    field = items_.next_text();
  }
  void zero_in_place_of(std::int16_t& field) { item(field); }
  // A record that ran over its line, or ended before it, shows lines
  // inserted into or dropped from the file. The last record may end the file
  // without a line end.
  void end_line() {
    const bool ends_file_on_its_line = items_.line() == record_line_ && items_.at_end();
    if (items_.line() != record_line_ + 1 && !ends_file_on_its_line) {
      throw formats::ItemError(std::to_string(record_line_) + " 行目: 行の項目数が正しくありません。");
    }
    at_record_start_ = true;
  }
  bool block_present() { return true; }

  void count(std::int16_t& field, int max) {
    const int line = items_.line();
    item(field);
    if (field > max) {
      throw formats::ItemError(std::to_string(line) + " 行目: 件数 " + std::to_string(field) + " が表の行数 " +
                               std::to_string(max) + " を超えています。");
    }
  }

  // A negative count chooses every row (slot 0); otherwise the listed row
  // numbers that a table can hold are flagged. Each number stands on a line
  // of its own.
  template <class FlagAt>
  void selection_list(std::int16_t /*row_count*/, FlagAt flag_at) {
    std::int16_t listed = 0;
    item(listed);
    end_line();
    if (listed < 0) {
      flag_at(0) = 1;
      return;
    }
    for (int n = 0; n < listed; ++n) {
      std::int32_t row = 0;
      item(row);
      end_line();
      if (row >= 1 && row <= app::kCatalogRowsMax) flag_at(static_cast<int>(row)) = 1;
    }
  }

private:
  void start_item() {
    if (!at_record_start_) return;
    record_line_ = items_.line();
    at_record_start_ = false;
  }

  formats::ItemReader& items_;
  bool at_record_start_ = true;
  int record_line_ = 0;
};

void fatal_snapshot_error(std::string_view reason) {
  platform::fatal_error("(ERROR)-設計条件ﾌｧｲﾙ(" + std::string(kSnapshotName) + ")が読み込めません.\n" +
                        std::string(reason));
}

// A selection as a count and the chosen rows counted from 0: -1 for every row.
template <class FlagAt>
void copy_selection_list(FlagAt flag_at, int& count, std::array<int, kSelectionListRows>& rows) {
  if (flag_at(0) == 1) {
    count = -1;
    return;
  }
  count = 0;
  for (int row = 1; row <= app::kCatalogRowsMax; ++row) {
    if (flag_at(row) == 1) rows[count++] = row - 1;
  }
}

void copy_basic(const app::ProjectData& p, design_conditions& dc) {
  const app::BasicConditions& b = p.basic_conditions;
  dc.job_title = p.job_title;
  dc.cal_mode = p.cal_mode;
  dc.design_standard = b.design_standard;
  dc.embedment_method = b.embedment_method;
  dc.anchor_pile_method = p.anchorage.anchorage_embedment_method;
  dc.case_normal = b.case_normal;
  dc.case_seismic = b.case_seismic;
  dc.case_towing = b.case_towing;
  dc.towing_force = b.towing_force;
  dc.towing_pile_count = b.towing_tie_count;
  dc.water_unit_weight = b.water_unit_weight;
  dc.surcharge_active_normal = b.surcharge_active[0];
  dc.surcharge_active_seismic = b.surcharge_active[1];
  dc.surcharge_passive_normal = b.surcharge_passive[0];
  dc.surcharge_passive_seismic = b.surcharge_passive[1];
  dc.clay_angle_active_normal = b.clay_collapse_angle_normal[0];
  dc.clay_angle_passive_normal = b.clay_collapse_angle_normal[1];
  dc.clay_angle_active_seismic = b.clay_collapse_angle_seismic[0];
  dc.clay_angle_passive_seismic = b.clay_collapse_angle_seismic[1];
  dc.clay_active_formula = b.clay_active_method_normal;
  dc.wall_friction_active_normal = b.wall_friction_normal[0];
  dc.wall_friction_passive_normal = b.wall_friction_normal[1];
  dc.wall_friction_active_seismic = b.wall_friction_seismic[0];
  dc.wall_friction_passive_seismic = b.wall_friction_seismic[1];
  dc.anchor_friction_active_normal = b.anchorage_wall_friction_normal[0];
  dc.anchor_friction_passive_normal = b.anchorage_wall_friction_normal[1];
  dc.anchor_friction_active_seismic = b.anchorage_wall_friction_seismic[0];
  dc.anchor_friction_passive_seismic = b.anchorage_wall_friction_seismic[1];
  dc.consolidation_factor = b.consolidation_coefficient;
  dc.arbitrary_pressure_flag = b.arbitrary_pressure_flag;
  dc.rounding_rule = b.rounding_rule;
  dc.anchorage_type = app::anchorage_type_of(b);
  dc.hwl = b.design_water_level[0];
  dc.lwl = b.design_water_level[1];
  dc.residual_water_level = b.design_water_level[2];
  dc.residual_water_rule = b.residual_water_method;
  dc.cap_top_level = b.superstructure_top_level;
  dc.pile_top_level = b.sheet_pile_top_level;
  dc.tie_level = b.tie_level;
  dc.anchor_to_tie_length = b.anchorage_top_offset;
  dc.seabed_level_normal = b.design_seabed_level[0];
  dc.seabed_level_seismic = b.design_seabed_level[1];
  dc.seabed_slope = b.seabed_slope_angle;
  dc.cohesion_reference_level = b.cohesion_reference_level;
  dc.calc_range_bottom = b.last_layer_bottom_level;
  dc.tie_fix_rule = b.anchorage_position_mode;
  dc.anchor_tie_level = b.anchorage_tie_level;
}

void copy_seismic(const app::SeismicConditions& s, design_conditions& dc) {
  dc.kh_method = s.seismic_kh_method;
  dc.kh_design = s.design_kh;
  dc.kh_regional = s.regional_kh_factors[0];
  dc.kh_ground_factor = s.regional_kh_factors[1];
  dc.kh_importance_factor = s.regional_kh_factors[2];
  dc.kh_rounding = s.kh_rounding;
  dc.apparent_kh_method = s.apparent_kh_method;
  dc.apparent_kh = s.apparent_kh;
  dc.apparent_kh_rounding = s.apparent_kh_rounding;
  dc.rwl_kh_rule = s.kh_at_rwl;
  dc.lwl_kh_rule = s.kh_at_lwl;
  dc.clay_seismic_formula = s.clay_seismic_formula;
  dc.pressure_interpolation = s.clay_seismic_method;
  dc.dynamic_water_pressure = s.hydrodynamic_pressure;
  dc.negative_root_rule = s.negative_root_method;
  dc.passive_angle_okabe = s.okabe_passive_angle;
  dc.compare_near_seabed = s.clay_compare_upper;
  dc.compare_below_seabed = s.clay_compare_deep;
  // A printf precision and a rounding of the listings.
  dc.kh_digits = formats::digits_within_bound(s.kh_digits, kSnapshotName);
}

void copy_front_wall(const app::FrontSheetPile& f, design_conditions& dc) {
  dc.wall_form = f.front_pile_designation;
  dc.wall_u_type = f.front_u_pile_type;
  dc.wall_grade = f.front_material;
  dc.wall_young_modulus = f.front_young_modulus;
  dc.wall_allowable_normal = f.front_allowable_stress[0];
  dc.wall_allowable_seismic = f.front_allowable_stress[1];
  dc.fes_soil_kind = f.front_safety_factor_switch;
  dc.moment_range_bottom = f.moment_range_end;
  dc.moment_range_top = f.moment_range_start;
  dc.fes_safety_normal = f.free_support_safety_factor[0];
  dc.fes_safety_seismic = f.free_support_safety_factor[1];
  dc.deflection_safety_normal = f.deflection_safety_factor[0];
  dc.deflection_safety_seismic = f.deflection_safety_factor[1];
  dc.rowe_subgrade = f.rowe_subgrade_coefficient;
  dc.rowe_section = f.correction_section_state;
  dc.wall_embedment_rounding = f.front_embedment_rounding;
  dc.wall_depth_given = f.front_embedment_input;
  dc.wall_depth = f.front_embedment_depth;
  dc.virtual_bottom_rule = f.virtual_seabed_method;
  dc.virtual_bottom_normal = f.virtual_seabed_level[0];
  dc.virtual_bottom_seismic = f.virtual_seabed_level[1];
  dc.wall_sections = f.front_steel_selection;
  dc.wall_added_sections = f.front_added_steel_selection;
  dc.wall_pc_sections = f.front_pc_selection;
  dc.wall_pc_added_sections = f.front_added_pc_selection;
  dc.wall_pipe_rows = f.pipe_sheet_piles;
}

void copy_tie(const app::TieAndWale& t, design_conditions& dc) {
  dc.tie_kind = t.tie_kind;
  dc.tie_rod_grade = t.tie_material;
  dc.tie_load_width = t.tie_load_width;
  dc.tie_angle_section = t.tie_angle_section;
  dc.tie_angle_plan = t.tie_angle_plan;
  dc.tie_width_rule = t.tie_load_width_mode;
  dc.tie_pile_count = t.tie_load_width_piles;
  dc.distance_rounding = t.pile_distance_rounding;
  dc.distance_given = t.pile_distance_input;
  dc.wall_anchor_distance = t.pile_distance;
  for (int c = 0; c < 3; ++c) {
    for (int d = 0; d < 2; ++d) dc.tie_allowable[c][d] = t.tie_rod_allowable_stress[c][d];
  }
  dc.wale_allowable_normal = t.wale_allowable_stress[0];
  dc.wale_allowable_seismic = t.wale_allowable_stress[1];
  dc.wale_allowable_towing = t.wale_allowable_stress[2];
  dc.tie_tension_rule_normal = t.tie_tension_handling[0];
  dc.tie_tension_rule_seismic = t.tie_tension_handling[1];
  dc.tie_tension_rule_towing = t.tie_tension_handling[2];
  dc.wale_moment_denominator = t.wale_moment_divisor;
  dc.front_wale = t.wale_present[0];
  dc.anchor_wale = t.wale_present[1];
}

void copy_anchorage(const app::Anchorage& a, design_conditions& dc) {
  dc.anchor_form = a.anchorage_designation;
  dc.anchor_u_type = a.anchorage_u_pile_type;
  dc.anchor_grade = a.anchorage_material;
  dc.anchor_young_modulus = a.anchorage_young_modulus;
  dc.anchor_allowable_normal = a.anchorage_allowable_stress[0];
  dc.anchor_allowable_seismic = a.anchorage_allowable_stress[1];
  dc.anchor_allowable_towing = a.anchorage_allowable_stress[2];
  dc.effective_width_ground = a.effective_width[0];
  dc.effective_width_anchor = a.effective_width[1];
  dc.anchor_rise_position = a.anchorage_rise_position;
  dc.anchor_moment_zero_rule = a.anchorage_rise_deeper;
  dc.crossing_position = a.failure_plane_crossing;
  dc.anchor_subgrade_method = a.anchorage_kh_method;
  dc.anchor_subgrade_value = a.kh_direct;
  dc.anchor_n_yokoyama = a.kh_n_yokoyama;
  dc.anchor_n_1500 = a.kh_n_1500;
  dc.anchor_n_road_bridge = a.kh_n_road_bridge;
  dc.anchor_n_fukuoka = a.kh_n_fukuoka;
  dc.anchor_c = a.kh_cohesion;
  dc.anchor_e0 = a.kh_e0;
  dc.converted_load_width = a.road_bridge_loading_width;
  dc.anchor_alpha_normal = a.road_bridge_alpha[0];
  dc.anchor_alpha_seismic = a.road_bridge_alpha[1];
  dc.lateral_constant_method = a.lateral_constant_method;
  dc.lateral_constant_value = a.lateral_constant;
  dc.lateral_mean_n = a.lateral_mean_n;
  dc.lateral_n_rate = a.lateral_n_increase;
  dc.k_three_quarters = a.kh_reduction;
  dc.anchor_embedment_factor = a.anchorage_embedment_factor;
  dc.anchor_embedment_rounding = a.anchorage_embedment_rounding;
  dc.anchor_depth_given = a.anchorage_embedment_input;
  dc.anchor_depth = a.anchorage_embedment_depth;
  dc.displacement_check = a.displacement_check;
  dc.anchor_displacement_normal = a.allowable_displacement[0];
  dc.anchor_displacement_seismic = a.allowable_displacement[1];
  dc.anchor_displacement_towing = a.allowable_displacement[2];
  dc.pile_projection_normal = a.virtual_projection[0];
  dc.pile_projection_seismic = a.virtual_projection[1];
  dc.pile_projection_towing = a.virtual_projection[2];
  dc.lm_reference = a.projection_reference;
  dc.joint_efficiency_on = a.joint_efficiency_flag;
  dc.joint_efficiency_embedment_i = a.joint_efficiency_embedment;
  dc.joint_efficiency_section_i = a.joint_efficiency_section_i;
  dc.joint_efficiency_section_z = a.joint_efficiency_section_z;
  dc.anchor_sections = a.anchorage_steel_selection;
  dc.anchor_added_sections = a.anchorage_added_steel_selection;
  dc.anchor_pc_sections = a.anchorage_pc_selection;
  dc.anchor_pc_added_sections = a.anchorage_added_pc_selection;
  dc.anchor_pipe_rows = a.anchor_pipe_piles;
  dc.anchor_h_rows = a.anchor_h_piles;
}

void copy_plate(const app::AnchorPlate& pl, design_conditions& dc) {
  dc.plate_top_level = pl.plate_top_level;
  dc.plate_bottom_level = pl.plate_bottom_level;
  dc.plate_tie_level = pl.plate_tie_level;
  dc.plate_safety_normal = pl.plate_safety_factor[0];
  dc.plate_safety_seismic = pl.plate_safety_factor[1];
  dc.plate_safety_towing = pl.plate_safety_factor[2];
  dc.plate_rise_position = pl.plate_rise_position;
  dc.plate_moment_zero_rule = pl.plate_rise_deeper;
  dc.plate_design_method = pl.plate_check_method;
  dc.plate_thickness = pl.plate_thickness;
  dc.cover_horizontal = pl.bar_cover[0];
  dc.cover_vertical = pl.bar_cover[1];
  dc.pitch_horizontal = pl.bar_pitch[0];
  dc.pitch_vertical = pl.bar_pitch[1];
  dc.rebar_grade = pl.bar_grade;
  dc.rebar_yield_strength = pl.bar_yield_strength;
  dc.rebar_allowable_normal = pl.bar_allowable_tension[0];
  dc.rebar_allowable_seismic = pl.bar_allowable_tension[1];
  dc.rebar_allowable_towing = pl.bar_allowable_tension[2];
  dc.rebar_size_horizontal = pl.bar_size[0];
  dc.rebar_size_vertical = pl.bar_size[1];
  dc.concrete_strength = pl.concrete_strength;
  dc.concrete_compression_normal = pl.concrete_allowable_compression[0];
  dc.concrete_compression_seismic = pl.concrete_allowable_compression[1];
  dc.concrete_compression_towing = pl.concrete_allowable_compression[2];
  dc.concrete_shear_normal = pl.concrete_allowable_shear[0];
  dc.concrete_shear_seismic = pl.concrete_allowable_shear[1];
  dc.concrete_shear_towing = pl.concrete_allowable_shear[2];
  dc.concrete_bond_normal = pl.concrete_allowable_bond[0];
  dc.concrete_bond_seismic = pl.concrete_allowable_bond[1];
  dc.concrete_bond_towing = pl.concrete_allowable_bond[2];
  dc.concrete_young_modulus = pl.concrete_young_modulus;
  dc.rebar_young_modulus = pl.bar_young_modulus;
  dc.crack_width_factor = pl.crack_width_coefficient;
  dc.material_factor_concrete_ultimate = pl.gamma_c[0];
  dc.material_factor_concrete_service = pl.gamma_c[1];
  dc.material_factor_rebar_ultimate = pl.gamma_s[0];
  dc.material_factor_rebar_service = pl.gamma_s[1];
  dc.load_factor_normal = pl.gamma_f[0][0];
  dc.load_factor_seismic = pl.gamma_f[0][1];
  dc.load_factor_service = pl.gamma_f[0][2];
  dc.towing_load_factor_normal = pl.gamma_f[1][0];
  dc.towing_load_factor_service = pl.gamma_f[1][2];
  dc.member_factor_bending_normal = pl.gamma_b_bending[0];
  dc.member_factor_bending_seismic = pl.gamma_b_bending[1];
  dc.member_factor_bending_service = pl.gamma_b_bending[2];
  dc.member_factor_shear_normal = pl.gamma_b_shear[0];
  dc.member_factor_shear_seismic = pl.gamma_b_shear[1];
  dc.member_factor_shear_service = pl.gamma_b_shear[2];
  dc.structure_factor_normal = pl.gamma_i[0];
  dc.structure_factor_seismic = pl.gamma_i[1];
  dc.crack_check_code = pl.crack_check_code;
  dc.plate_surcharge_pressure_active = pl.plate_surcharge_pressure[0];
  dc.plate_surcharge_pressure_passive = pl.plate_surcharge_pressure[1];
  dc.plate_surcharge_angle_active = pl.plate_surcharge_angle[0];
  dc.plate_surcharge_angle_passive = pl.plate_surcharge_angle[1];
}

void copy_pile_group(const app::AnchorPileGroup& g, design_conditions& dc) {
  dc.group_cap_top_level = g.cap_top_level;
  dc.group_cap_bottom_level = g.cap_bottom_level;
  dc.group_cap_width = g.cap_width;
  dc.group_tie_level = g.group_tie_level;
  dc.group_anchor_to_tie_length = g.cap_tie_offset;
  dc.group_method = g.group_method;
  dc.group_rise_position = g.group_rise_position;
  dc.group_moment_zero_rule = g.group_rise_deeper;
  dc.concrete_unit_weight = g.concrete_unit_weight;
  dc.group_young_modulus = g.group_young_modulus;
  dc.group_crossing_position = g.group_failure_plane_crossing;
  dc.pile_head_spring = g.pile_head_spring;
  dc.group_subgrade_method = g.group_kh_method;
  dc.group_subgrade_value = g.group_kh_direct;
  dc.group_n_yokoyama = g.group_kh_n_yokoyama;
  dc.group_n_1500 = g.group_kh_n_1500;
  dc.group_n_road_bridge = g.group_kh_n_road_bridge;
  dc.group_n_fukuoka = g.group_kh_n_fukuoka;
  dc.group_c = g.group_kh_cohesion;
  dc.group_e0 = g.group_kh_e0;
  dc.group_alpha_normal = g.group_alpha[0];
  dc.group_alpha_seismic = g.group_alpha[1];
  dc.clay_qu_denominator = g.qu_divisor;
  dc.group_pile_kind = g.group_pile_kind;
  for (int p = 0; p < 2; ++p) {
    dc.group_pipe_bottom[p] = g.group_pipe_bottom_level[p];
    dc.group_pipe_diameter[p] = g.group_pipe_diameter[p];
    dc.group_pipe_thickness[p] = g.group_pipe_thickness[p];
    dc.group_pipe_grade[p] = g.group_pipe_material[p];
    dc.group_pipe_angle[p] = g.group_pipe_batter[p];
    dc.group_pipe_i[p] = g.group_pipe_second_moment[p];
    dc.group_pipe_z[p] = g.group_pipe_modulus[p];
    const double h_values[7] = {g.group_h_bottom_level[p], g.group_h_height[p],
                                g.group_h_width[p],        g.group_h_web[p],
                                g.group_h_flange[p],       g.group_h_second_moment[p],
                                g.group_h_modulus[p]};
    for (int k = 0; k < 7; ++k) dc.group_h[k][p] = h_values[k];
    dc.group_h_grade[p] = g.group_h_material[p];
    dc.group_h_angle[p] = g.group_h_batter[p];
  }
  dc.install_method = g.driving_method;
  dc.bored_tip_method = g.bored_tip_method;
  dc.cast_tip_layer = g.bearing_third_switch;
  dc.bored_embedment_ratio = g.bored_ratio[0];
  dc.closure_efficiency = g.embedded_eta[0];
  dc.skin_friction_rule = g.skin_friction_code;
  for (int k = 0; k < 5; ++k) {
    for (int c = 0; c < 2; ++c) {
      dc.bearing_n[k][c] = g.bearing_n_values[k][c];
      dc.bearing_n2[k][c] = g.bearing_n_values[5 + k][c];
      dc.bearing_qu[k][c] = g.bearing_qu[k][c];
    }
  }
}

void copy_corrosion(const app::Corrosion& c, design_conditions& dc) {
  dc.cathodic_protection = c.cathodic_protection;
  dc.cathodic_rate = c.cathodic_protection_rate;
  dc.cathodic_years = c.cathodic_protection_years;
  dc.wall_corrosion_sea = c.front_corrosion_speed[0];
  dc.wall_corrosion_land = c.front_corrosion_speed[1];
  dc.wall_service_life = c.front_service_life;
  dc.wall_reduction_rate = c.front_reduction_rate;
  dc.tie_corrosion_rate = c.member_corrosion_speed[0];
  dc.anchor_corrosion_rate = c.member_corrosion_speed[1];
  dc.anchor_wale_corrosion_rate = c.member_corrosion_speed[2];
  dc.front_wale_corrosion_rate = c.member_corrosion_speed[3];
  dc.tie_service_life = c.member_service_life[0];
  dc.anchor_service_life = c.member_service_life[1];
  dc.anchor_wale_service_life = c.member_service_life[2];
  dc.front_wale_service_life = c.member_service_life[3];
  dc.anchor_reduction_rate = c.anchorage_reduction_rate;
  dc.corroded_section_rule = c.corroded_section_method;
  dc.steel_pile_digits = c.significant_digits;
  dc.wall_allowance_water = c.front_corrosion_allowance[0];
  dc.wall_allowance_land = c.front_corrosion_allowance[1];
  dc.tie_allowance = c.member_corrosion_allowance[0];
  dc.anchor_allowance = c.member_corrosion_allowance[1];
  dc.anchor_wale_allowance = c.member_corrosion_allowance[2];
  dc.front_wale_allowance = c.member_corrosion_allowance[3];
}

void copy_soil_and_loads(const app::ProjectData& p, design_conditions& dc) {
  const app::SoilLayers& soil = p.soil_layers;
  dc.replacement_soil = soil.replacement_soil;
  dc.soil_land = soil.active_layers;
  dc.soil_sea = soil.passive_layers;
  dc.soil_replacement = soil.replacement_layers;
  dc.pile_soil_land = soil.active_pile_soil;
  dc.pile_soil_replacement = soil.replacement_pile_soil;
  dc.backfill_top_level = soil.backfill_top_level;
  dc.backfill_bottom_level = soil.backfill_bottom_level;
  dc.backfill_top_width = soil.backfill_top_width;
  dc.backfill_slope = soil.backfill_slope;
  dc.sea_subgrade_value = soil.slip_circle_kh;
  dc.other_loads_normal = p.other_forces.normal_forces;
  dc.other_loads_seismic = p.other_forces.seismic_forces;
  for (int t = 0; t < app::kArbitraryTableCount; ++t) {
    for (int c = 0; c < 2; ++c) dc.arbitrary[2 * t + c] = p.arbitrary_pressure.arbitrary_tables[t][c];
  }
}

}  // namespace

design_conditions conditions_of_project(const app::ProjectData& project,
                                        const app::TaiZaiTable& ties,
                                        const app::HroksTable& wales) {
  design_conditions dc;
  copy_basic(project, dc);
  copy_seismic(project.seismic_conditions, dc);
  copy_front_wall(project.front_sheet_pile, dc);
  copy_tie(project.tie_and_wale, dc);
  copy_anchorage(project.anchorage, dc);
  copy_plate(project.anchor_plate, dc);
  copy_pile_group(project.anchor_pile_group, dc);
  copy_corrosion(project.corrosion, dc);
  copy_soil_and_loads(project, dc);
  for (int k = 0; k < formats::kTieKindCount; ++k) {
    const app::TaiZaiKind& kind = ties.kinds[k];
    copy_selection_list([&kind](int i) { return kind.selected[i]; }, dc.tie_selection_count[k],
                        dc.tie_selection[k]);
  }
  copy_selection_list([&wales](int i) { return wales.rows[i].selected; }, dc.wale_selection_count,
                      dc.wale_selection);
  return dc;
}

void read_design_conditions(design_conditions& dc) {
  auto items = formats::ItemReader::open(platform::find_file_ci(kSnapshotName));
  if (!items) {
    platform::fatal_error("(ERROR)-設計条件ﾌｧｲﾙ(" + std::string(kSnapshotName) + ")がｵｰﾌﾟﾝできません.");
  }
  app::ProjectData project;
  app::TaiZaiTable ties;
  app::HroksTable wales;
  try {
    items->next_text();  // the version tag: the snapshot is always the current layout
    project.job_title = items->next_text();
    SnapshotItems reader(*items);
    app::layout::transfer_project(reader, project, ties, wales);
    if (!items->at_end()) {
      throw formats::ItemError(std::to_string(items->line()) + " 行目: ファイルの終わりに余分な行があります。");
    }
  } catch (const formats::ItemError& error) {
    fatal_snapshot_error(error.what());
  }
  dc = conditions_of_project(project, ties, wales);
  engine::rounding_switch = dc.rounding_rule;
}

}  // namespace listing
