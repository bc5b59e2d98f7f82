/*
 * Reads the header of an anchorage result file into one structure and offers two small tests for
 * code that works with such results. The reader takes seventeen lines in a fixed order and puts
 * each value into its own member. case_computed answers from the filled header, so the header has
 * to be read first. differs needs no header and compares two values within a tolerance.
 */
#include "reports/ancrep/anchorage_header.h"

#include <cmath>

namespace ancrep {

namespace {

constexpr double kLevelTolerance = 0.0001;
constexpr double kComparisonMargin = 1e-9;

}  // namespace

// The order of the statements is the file format. A value left out or moved shifts the ones behind
// it on its line, and a line left out shifts the rest of the header.
void read_anchorage_report_header(report::ResultFile& file, anchorage_report_header& h) {
  report::ResultLine l1 = file.line();
  h.cal_mode = l1.integer();
  h.rounding_switch = l1.integer();
  h.case_count = l1.integer();
  h.towing_flag = l1.integer();
  h.arbitrary_pressure_flag = l1.integer();
  h.anchorage_type = l1.integer();
  h.corrosion_switch = l1.integer();
  h.tie_kind = l1.integer();
  h.tie_material = l1.integer();
  h.apparent_seismic_method = l1.integer();

  report::ResultLine l2 = file.line();
  h.seismic_clay_formula = l2.integer();
  h.seismic_clay_method = l2.integer();
  h.rwl_seismic_handling = l2.integer();
  h.clay_active_method = l2.integer();
  h.negative_root_method = l2.integer();
  h.seismic_passive_angle_method = l2.integer();
  h.seismic_clay_compare_upper = l2.integer();
  h.seismic_clay_compare_lower = l2.integer();

  report::ResultLine l3 = file.line();
  h.anchorage_method = l3.integer();
  h.ground_n_value = l3.real();
  h.embedment_coefficient = l3.real();

  report::ResultLine l4 = file.line();
  h.tie_level = l4.real();
  h.tie_angle = l4.real();

  report::ResultLine l5 = file.line();
  // The length of the array in the header structure sets how many values are taken; the same holds
  // for the other loops here.
  for (double& angle : h.default_collapse_angles) angle = l5.real();

  report::ResultLine l6 = file.line();
  h.residual_water_level = l6.real();
  h.design_seismic_coefficient = l6.real();
  h.apparent_seismic_coefficient = l6.real();
  h.consolidation_coefficient = l6.real();
  // Read and dropped, so that the seabed levels behind it are taken from their own places.
  l6.real();  // not used
  for (double& level : h.seabed_level) level = l6.real();
  for (double& level : h.seabed_level_minus10) level = l6.real();

  report::ResultLine l7 = file.line();
  h.allowable_displacement_switch = l7.integer();
  for (double& value : h.allowable_displacement) value = l7.real();

  report::ResultLine l8 = file.line();
  h.superstructure_top_level = l8.real();
  h.anchorage_top_length = l8.real();
  h.anchorage_position_flag = l8.integer();
  h.anchor_tie_level = l8.real();
  h.group_tie_level = l8.real();

  report::ResultLine l9 = file.line();
  h.equivalent_load_width = l9.real();
  for (double& factor : h.alpha_factor) factor = l9.real();

  h.k_reduction_switch = file.line().integer();

  report::ResultLine l11 = file.line();
  h.standard_code = l11.integer();
  h.pile_bearing_method = l11.integer();
  h.group_pile_kind = l11.integer();
  h.bearing_option_flag = l11.integer();

  h.seismic_digits = file.line().digits();
  h.ground_below_tie_flag = file.line().integer();

  report::ResultLine l14 = file.line();
  h.towing_force = l14.real();
  h.sharing_count = l14.integer();

  report::ResultLine l15 = file.line();
  h.joint_efficiency_embedment_i = l15.real();
  h.joint_efficiency_section_i = l15.real();
  h.joint_efficiency_section_z = l15.real();

  report::ResultLine l16 = file.line();
  h.tie_corrosion_allowance = l16.real();
  for (double& allowance : h.wale_corrosion_allowance) allowance = l16.real();
  h.anchor_pile_corrosion_allowance = l16.real();

  h.virtual_projection_flag = file.line().integer();
}

// The towing case hangs on its own flag, not on case_count: a count of 1 with towing_flag 1 means
// the ordinary and towing cases. An unknown case number gives false.
bool case_computed(const anchorage_report_header& header, int c) {
  switch (c) {
    case kOrdinaryCase: return true;
    case kSeismicCase: return header.case_count == 2;
    case kTowingCase: return header.towing_flag == 1;
    default: return false;
  }
}

// The limit is 0.0001 - 0.000000001 = 0.000099999, so two values meant to be exactly 0.0001 apart
// count as different even when rounding leaves their difference slightly smaller.
bool differs(double a, double b) { return std::fabs(a - b) >= kLevelTolerance - kComparisonMargin; }

}  // namespace ancrep
