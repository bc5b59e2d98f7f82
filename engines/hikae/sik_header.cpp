#include "engines/hikae/sik_header.h"

#include "engines/common/rounding.h"

namespace hikae {

namespace {

constexpr int kBearingLineVersion = 2;  // the second value of line 2, fixed
constexpr int kInnerExcavation = 2;

// The N value of the ground constants, for the switches that take one.
double ground_n_value(const hikae_input& in) {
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

void write_hikae_sik_header(engine::OutputFile& sik, const hikae_input& in, int ground_below_tie) {
  using engine::sik_level_from_depth;
  sik.write("%d %d %d %d %d %d %d %d %d %d\n", in.calculation_mode, in.rounding_switch, in.case_switch,
            in.towing_flag, in.arbitrary_flag, in.anchorage_type, in.corrosion_switch, in.tie_kind, in.tie_steel,
            in.apparent_kh_switch);
  sik.write("%d %d %d %d %d %d %d %d\n", in.seismic_clay_formula, kBearingLineVersion, in.rwl_seismic_handling,
            in.clay_active_method, in.negative_root_method, in.seismic_passive_angle_method,
            in.clay_comparison_upper, in.clay_comparison_lower);
  sik.write("%d %lf %lf\n", in.anchor_pile_method, ground_n_value(in), in.embedment_factor);
  sik.write("%f %f\n", in.tie_level_datum, in.tie_angle_section);
  sik.write("%f %f %f %f\n", in.default_angle_normal[0], in.default_angle_normal[1], in.default_angle_seismic[0],
            in.default_angle_seismic[1]);
  sik.write("%f %f %f %f %f %f %f %f %f\n", sik_level_from_depth(in.residual_water), in.design_kh, in.apparent_kh,
            in.consolidation_coefficient, 0.0, 0.0, 0.0, 0.0, 0.0);
  sik.write("%d %lf %lf %lf\n", in.displacement_switch, computed_only(in, in.allowable_displacement, kOrdinaryCase),
            computed_only(in, in.allowable_displacement, kSeismicCase),
            computed_only(in, in.allowable_displacement, kTowingCase));
  sik.write("%lf %lf %d %lf %lf\n", in.superstructure_top, in.anchorage_top_offset, in.anchorage_position_flag,
            sik_level_from_depth(in.anchor_tie_level), sik_level_from_depth(in.group_tie_level));
  sik.write("%lf %lf %lf\n", in.road_loading_width, in.road_alpha[0], in.road_alpha[1]);
  sik.write("%d\n", in.k_reduction);
  sik.write("%d %d %d %d\n", in.design_standard, in.installation_method, in.group_pile_kind + 1,
            in.installation_method == kInnerExcavation ? in.bearing.skin_friction_option : 0);
  sik.write("%d\n", in.seismic_digits);
  sik.write("%d\n", ground_below_tie);
  sik.write("%lf %d\n", in.towing_force, in.towing_tie_count);
  sik.write("%lf %lf %lf\n", in.joint_reduction[0], in.joint_reduction[1], in.joint_reduction[2]);
  sik.write("%lf %lf %lf %lf\n", in.tie_corrosion_allowance, in.wale_corrosion_allowance[0],
            in.wale_corrosion_allowance[1], in.anchor_corrosion_allowance);
  sik.write("%d\n", in.virtual_projection_flag);
}

}  // namespace hikae
