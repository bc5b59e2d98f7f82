/*
 * Fills the fixed header record of the anchorage calculation from the input, field by field,
 * without changing the input. Most values are copied as they stand; the rest are turned from
 * depths into levels, offset by a base constant, or set to 0 where the chosen anchorage type, load
 * case or method does not use them. The two helpers at the top decide such zeros for the N value
 * and for per-case values.
 */
#include "engines/hikae/sik_header.h"

#include "engines/common/rounding.h"

namespace hikae {

namespace {

constexpr int kBearingLineVersion = 2;  // the second value of line 2, fixed
constexpr int kInnerExcavation = 2;

// The N value of the ground constants, for the switches that take one.
double ground_n_value(const hikae_input& in) {
  // Any other switch gives 0 even if the input still holds an N value, so a leftover number does
  // not reach the header.
  switch (in.kh_switch) {
    case 2:
    case 3:
    case 4:
    case 7: return in.kh_n_value;
    default: return 0.0;
  }
}

// A per-case value; a case that is not computed holds 0.
double computed_only(const hikae_input& in, const std::array<double, kCaseCount>& values, int load_case) {
  return case_computed(in, load_case) ? values[static_cast<std::size_t>(load_case)] : 0.0;
}

}  // namespace

formats::HikaeSikHeader hikae_sik_header(const hikae_input& in, int ground_below_tie) {
  // Converts depths to levels for the residual water and the two anchorage tie levels; tie_level
  // and superstructure_top are copied without it.
  const engine::DepthDatum datum = in.tie_datum();
  // The values of an anchorage type reach the header only while that type is
  // in use: another type's page may still hold values of an earlier choice,
  // which the input file carries unchecked and no part of this run reads.
  const bool pile = in.anchorage_type == formats::kAnchorPile;
  const bool group = in.anchorage_type == formats::kAnchorPileGroup;
  // Value initialisation zeroes the record, so a field not assigned below holds 0 instead of an
  // indeterminate value.
  formats::HikaeSikHeader h{};
  h.cal_mode = in.calculation_mode;
  h.rounding_switch = in.rounding_switch;
  h.case_count = in.case_switch;
  h.towing_flag = in.towing_flag;
  h.arbitrary_pressure_flag = in.arbitrary_flag;
  h.anchorage_type = in.anchorage_type;
  h.corrosion_switch = in.corrosion_switch;
  h.tie_kind = in.tie_kind;
  h.tie_material = in.tie_steel;
  h.apparent_seismic_method = in.apparent_kh_switch;
  h.seismic_clay_formula = in.seismic_clay_formula;
  // Takes the fixed constant, not an input value, despite the field's name.
  h.seismic_clay_method = kBearingLineVersion;
  h.rwl_seismic_handling = in.rwl_seismic_handling;
  h.clay_active_method = in.clay_active_method;
  h.negative_root_method = in.negative_root_method;
  h.seismic_passive_angle_method = in.seismic_passive_angle_method;
  h.seismic_clay_compare_upper = in.clay_comparison_upper;
  h.seismic_clay_compare_lower = in.clay_comparison_lower;
  h.anchorage_method = in.anchor_pile_method;
  // The N value is shared by single and group piles, whereas the embedment coefficient below is
  // for the single pile only.
  h.ground_n_value = pile || group ? ground_n_value(in) : 0.0;
  h.embedment_coefficient = pile ? in.embedment_factor : 0.0;
  h.tie_level = in.tie_level_datum;
  h.tie_angle = in.tie_angle_section;
  // Flattens two pairs into one array: the normal angles go to places 0 and 1, the seismic ones to
  // 2 and 3.
  h.default_collapse_angles[0] = in.default_angle_normal[0];
  h.default_collapse_angles[1] = in.default_angle_normal[1];
  h.default_collapse_angles[2] = in.default_angle_seismic[0];
  h.default_collapse_angles[3] = in.default_angle_seismic[1];
  h.residual_water_level = datum.level_of(in.residual_water);
  h.design_seismic_coefficient = in.design_kh;
  h.apparent_seismic_coefficient = in.apparent_kh;
  h.consolidation_coefficient = in.consolidation_coefficient;
  h.allowable_displacement_switch = in.displacement_switch;
  for (int c = 0; c < kCaseCount; ++c) {
    // Two conditions must hold for a nonzero value: the anchorage is a single pile and the case is
    // computed. Every case still gets its slot, so the positions do not shift.
    h.allowable_displacement[c] = pile ? computed_only(in, in.allowable_displacement, c) : 0.0;
  }
  h.superstructure_top_level = in.superstructure_top;
  h.anchorage_top_length = pile ? in.anchorage_top_offset : 0.0;
  h.anchorage_position_flag = in.anchorage_position_flag;
  h.anchor_tie_level = datum.level_of(in.anchor_tie_level);
  // Without a pile group the 0.0 is written directly and does not pass through the datum, so it is
  // not the level of depth 0.
  h.group_tie_level = group ? datum.level_of(in.group_tie_level) : 0.0;
  h.equivalent_load_width = in.road_loading_width;
  h.alpha_factor[0] = in.road_alpha[0];
  h.alpha_factor[1] = in.road_alpha[1];
  h.k_reduction_switch = in.k_reduction;
  h.standard_code = in.design_standard;
  h.pile_bearing_method = in.installation_method;
  // The header numbers the group pile kinds from a base, so a reader has to subtract the same
  // constant to get the input's value back.
  h.group_pile_kind = formats::kHeaderGroupPileKindBase + in.group_pile_kind;
  // The skin friction option counts only for installation method 2; with any other method the flag
  // is 0 whatever the input holds.
  h.bearing_option_flag = in.installation_method == kInnerExcavation ? in.bearing.skin_friction_option : 0;
  h.seismic_digits = in.seismic_digits;
  // Comes from the caller, as the input alone does not supply it here.
  h.ground_below_tie_flag = ground_below_tie;
  h.towing_force = in.towing_force;
  h.sharing_count = in.towing_tie_count;
  h.joint_efficiency_embedment_i = pile ? in.joint_reduction[0] : 0.0;
  h.joint_efficiency_section_i = pile ? in.joint_reduction[1] : 0.0;
  h.joint_efficiency_section_z = pile ? in.joint_reduction[2] : 0.0;
  h.tie_corrosion_allowance = in.tie_corrosion_allowance;
  h.wale_corrosion_allowance[0] = in.wale_corrosion_allowance[0];
  h.wale_corrosion_allowance[1] = in.wale_corrosion_allowance[1];
  h.anchor_pile_corrosion_allowance = in.anchor_corrosion_allowance;
  h.virtual_projection_flag = in.virtual_projection_flag;
  return h;
}

}  // namespace hikae
