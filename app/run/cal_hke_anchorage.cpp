// CAL_HKE.DAT's anchorage block, from the project: the anchor sheet pile or vertical pile,
// the subgrade reaction, corrosion, projection and embedment, the replacement
// soil, the chosen sections, steel pipe and H piles, the anchor plate and the
// anchor pile group. The data of all three anchorage types are written
// whatever the type; the type only picks whose values a few shared values carry.

#include "app/run/cal_hke_parts.h"
#include "app/run/engine_values.h"
#include "formats/anchorage_types.h"
#include "project/anchorage_inputs.h"

namespace run {

namespace {

constexpr int kPcChosenDesignation = 6;  // anchorage_designation: PC sheet piles chosen by the user

void fill_failure_plane_options(formats::CalHkeValues& v, const app::ProjectData& p, formats::AnchorageType type) {
  const auto& anchorage = p.anchorage;
  const auto& plate = p.anchor_plate;
  const auto& group = p.anchor_pile_group;
  v.anchor_pile_method = anchorage.anchorage_embedment_method + 1;

  std::int16_t rise_position = anchorage.anchorage_rise_position;
  std::int16_t rise_deeper = anchorage.anchorage_rise_deeper;
  switch (type) {
    case formats::kAnchorPile:
      break;
    case formats::kAnchorPlate:
      rise_position = plate.plate_rise_position;
      rise_deeper = plate.plate_rise_deeper;
      break;
    case formats::kAnchorPileGroup:
      rise_position = group.group_rise_position;
      rise_deeper = group.group_rise_deeper;
      break;
  }
  v.rising_switch = rise_position == 0 ? 1 : 2;
  v.deflection_flag = rise_deeper;

  // Only the anchor plate's flags are the user's; the other types carry 1.
  if (type == formats::kAnchorPlate) {
    v.surcharge_flags = {plate.plate_surcharge_pressure[0], plate.plate_surcharge_pressure[1],
                         plate.plate_surcharge_angle[0], plate.plate_surcharge_angle[1]};
  } else {
    v.surcharge_flags = {1, 1, 1, 1};
  }

  v.crossing_switch = anchorage.failure_plane_crossing;
  if (type == formats::kAnchorPlate) v.crossing_switch = 1;
  if (type == formats::kAnchorPileGroup) v.crossing_switch = group.group_failure_plane_crossing;
}

void fill_anchor_section(formats::CalHkeValues& v, const app::ProjectData& p, formats::AnchorageType type) {
  const auto& anchorage = p.anchorage;
  v.anchor_designation = anchorage.anchorage_designation + 1;
  v.u_pile_designation = anchorage.anchorage_u_pile_type + 1;
  v.allowable_switch = anchorage.anchorage_material + 1;
  v.anchor_allowable = {anchorage.anchorage_allowable_stress[0], anchorage.anchorage_allowable_stress[1],
                        anchorage.anchorage_allowable_stress[2]};
  v.allowable_displacement = {anchorage.allowable_displacement[0], anchorage.allowable_displacement[1],
                              anchorage.allowable_displacement[2]};
  switch (type) {
    case formats::kAnchorPile:
      v.young_mantissa = anchorage.anchorage_young_modulus;
      break;
    case formats::kAnchorPlate:
      v.young_mantissa = 0.0;
      break;
    case formats::kAnchorPileGroup:
      v.young_mantissa = p.anchor_pile_group.group_young_modulus;
      break;
  }
  v.young_exponent = 0.0;
  v.ground_effective_width = anchorage.effective_width[0];
  v.anchor_effective_width = anchorage.effective_width[1];
}

// The ground-constant switch is the method code + 1; the coefficient line
// carries the directly given value (method 0), the next line the value the
// coefficient is computed from; the line that carries nothing holds 0.
void fill_subgrade_values(formats::CalHkeValues& v, std::int16_t method, const app::KhInputs& inputs) {
  constexpr int kGiven = 0;
  const double* taken = app::kh_input_taken(inputs, method);
  v.kh_switch = method + 1;
  v.subgrade_coefficient = method == kGiven ? *taken : 0.0;
  v.kh_value = taken != nullptr && method != kGiven ? *taken : 0.0;
}

// The port-research-institute method: the constant given (switch 1), or
// computed (2) from the mean N value (C-type ground) or its increase with
// depth (S-type); the road-bridge lines are placeholders.
void fill_port_institute_subgrade(formats::CalHkeValues& v, const app::Anchorage& a) {
  const bool given = a.lateral_constant_method == 0;
  v.kh_switch = given ? 1 : 2;
  v.subgrade_coefficient = given ? a.lateral_constant : 0.0;
  if (given) {
    v.kh_value = 0.0;
  } else {
    v.kh_value = a.anchorage_embedment_method == 0 ? a.lateral_mean_n : a.lateral_n_increase;
  }
  v.road_loading_width = 0.0;
  v.road_alpha = {0.0, 0.0};
}

void fill_subgrade_block(formats::CalHkeValues& v, const app::ProjectData& p, formats::AnchorageType type) {
  const auto& a = p.anchorage;
  if (type != formats::kAnchorPile) {
    const auto& g = p.anchor_pile_group;
    fill_subgrade_values(v, g.group_kh_method, app::group_kh_inputs(g));
    v.road_loading_width = 0.0;
    v.road_alpha = {g.group_alpha[0], g.group_alpha[1]};
    v.k_reduction = g.group_kh_reduction;
    return;
  }
  if (a.anchorage_embedment_method == app::kChangAnchorPileMethod) {
    fill_subgrade_values(v, a.anchorage_kh_method, app::anchor_pile_kh_inputs(a));
    v.road_loading_width = a.road_bridge_loading_width;
    v.road_alpha = {a.road_bridge_alpha[0], a.road_bridge_alpha[1]};
  } else {
    fill_port_institute_subgrade(v, a);
  }
  v.k_reduction = a.kh_reduction;
}

void fill_embedment(formats::CalHkeValues& v, const app::ProjectData& p, formats::AnchorageType type) {
  const auto& a = p.anchorage;
  const auto& corrosion = p.corrosion;
  v.anchor_life = corrosion.member_service_life[1];
  v.anchor_corrosion_rate = corrosion.member_corrosion_speed[1];
  v.anchor_corrosion_allowance = corrosion.member_corrosion_allowance[1];
  v.reduction_rate = corrosion.anchorage_reduction_rate;
  v.significant_digits = corrosion.significant_digits;
  const auto& projection =
      type == formats::kAnchorPileGroup ? p.anchor_pile_group.group_projection : a.virtual_projection;
  v.projection = {projection[0], projection[1], projection[2]};
  v.virtual_projection_flag = a.projection_reference;
  v.anchorage_top_offset = p.basic_conditions.anchorage_top_offset;
  v.embedment_factor = app::embedment_factor_used(a);
  v.pile_length_rounding = a.anchorage_embedment_rounding;
  v.embedment_depth_input = a.anchorage_embedment_input;
  v.embedment_depth = a.anchorage_embedment_depth;
  if (a.joint_efficiency_flag == 1) {
    v.joint_reduction = {a.joint_efficiency_embedment, a.joint_efficiency_section_i, a.joint_efficiency_section_z};
  } else {
    v.joint_reduction = {1.0, 1.0, 1.0};
  }
  v.anchorage_position_flag = p.basic_conditions.anchorage_position_mode;
  v.anchor_tie_level = p.basic_conditions.anchorage_tie_level;
}

void fill_replacement_soil(formats::CalHkeValues& v, const app::SoilLayers& soil) {
  v.replacement_switch = soil.replacement_soil + 1;
  v.replacement_saturated = soil.replacement_soil_properties[0];
  v.replacement_wet = soil.replacement_soil_properties[1];
  v.replacement_phi = soil.replacement_soil_properties[2];
  v.replacement_surcharge = {soil.replacement_surcharge[0], soil.replacement_surcharge[1]};
}

// A count as it stands and the chosen section numbers it reaches (none for a
// count of 0 or less).
formats::CalHkeList<int> section_selection(const app::SectionSelectionTable& table) {
  formats::CalHkeList<int> list;
  list.count = table.count;
  const std::size_t length = list_length(table.count, table.entries.size());
  list.entries.assign(table.entries.begin(), table.entries.begin() + static_cast<std::ptrdiff_t>(length));
  return list;
}

void fill_anchor_piles(formats::CalHke& file, const app::Anchorage& a) {
  const bool pc = a.anchorage_designation == kPcChosenDesignation;
  file.anchor_sections = section_selection(pc ? a.anchorage_pc_selection : a.anchorage_steel_selection);
  file.anchor_added_sections =
      section_selection(pc ? a.anchorage_added_pc_selection : a.anchorage_added_steel_selection);
  // The rows with a diameter or a thickness, and the H rows with all four
  // dimensions, in row order; 9.0 stands in the joint of a steel pipe pile.
  constexpr double kPipePileJoint = 9.0;
  for (std::size_t r = 0; r < static_cast<std::size_t>(app::kPileRowsStored); ++r) {
    const auto& pipe = a.anchor_pipe_piles[r];
    if (pipe.outer_diameter > 0.0 || pipe.thickness > 0.0) {
      file.pipe_piles.push_back(
          {pipe.outer_diameter, pipe.thickness, pipe.second_moment, pipe.section_modulus, kPipePileJoint});
    }
    const auto& h = a.anchor_h_piles[r];
    if (h.width > 0.0 && h.height > 0.0 && h.web_thickness > 0.0 && h.flange_thickness > 0.0) {
      file.h_piles.push_back({h.height, h.width, h.web_thickness, h.flange_thickness,
                              static_cast<double>(h.second_moment), static_cast<double>(h.section_modulus)});
    }
  }
}

void fill_plate_and_cap(formats::CalHkeValues& v, const app::ProjectData& p) {
  const auto& plate = p.anchor_plate;
  const auto& group = p.anchor_pile_group;
  v.plate_top = plate.plate_top_level;
  v.plate_bottom = plate.plate_bottom_level;
  v.plate_tie_level = plate.plate_tie_level;
  v.plate_safety_factor = {plate.plate_safety_factor[0], plate.plate_safety_factor[1], plate.plate_safety_factor[2]};
  v.cap_top = group.cap_top_level;
  v.cap_bottom = group.cap_bottom_level;
  v.cap_width = group.cap_width;
  v.group_tie_level = group.group_tie_level;
  v.cap_tie_offset = group.cap_tie_offset;
  v.group_method = group.group_method;
  v.concrete_unit_weight = group.concrete_unit_weight;
  v.pile_head_spring = group.pile_head_spring;
  v.group_pile_kind = group.group_pile_kind;
}

// The two piles of the group (push-in, then pull-out), as steel pipe piles
// and as H piles.
void fill_group_piles(formats::CalHkeValues& v, const app::AnchorPileGroup& g) {
  for (const std::size_t pile : {0u, 1u}) {
    v.group_pipes[pile] = {g.group_pipe_bottom_level[pile],  g.group_pipe_diameter[pile], g.group_pipe_thickness[pile],
                           g.group_pipe_second_moment[pile], g.group_pipe_modulus[pile],  g.group_pipe_material[pile],
                           g.group_pipe_batter[pile]};
    v.group_h_piles[pile] = {g.group_h_bottom_level[pile], g.group_h_height[pile],   g.group_h_width[pile],
                             g.group_h_web[pile],          g.group_h_flange[pile],   g.group_h_second_moment[pile],
                             g.group_h_modulus[pile],      g.group_h_material[pile], g.group_h_batter[pile]};
  }
  v.qu_divisor = g.qu_divisor;
}

}  // namespace

void fill_hke_anchorage(formats::CalHke& file, const app::ProjectData& project) {
  const formats::AnchorageType type = app::anchorage_type_of(project.basic_conditions);
  formats::CalHkeValues& v = file.values;
  fill_failure_plane_options(v, project, type);
  fill_anchor_section(v, project, type);
  fill_subgrade_block(v, project, type);
  fill_embedment(v, project, type);
  fill_replacement_soil(v, project.soil_layers);
  fill_anchor_piles(file, project.anchorage);
  fill_plate_and_cap(v, project);
  fill_group_piles(v, project.anchor_pile_group);
}

}  // namespace run
