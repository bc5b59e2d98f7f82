#pragma once
// The head of HIKAE.SIK: the anchorage run's settings, read once and used by
// every chapter of the anchorage report.

#include "engines/common/load_cases.h"
#include "reports/common/result_readers.h"

namespace ancrep {

using engine::kCaseCount;
using engine::kOrdinaryCase;
using engine::kSeismicCase;
using engine::kTowingCase;

struct anchorage_report_header {
  int cal_mode;
  int rounding_switch;
  int case_count;
  int towing_flag;
  int arbitrary_pressure_flag;
  int anchorage_type;
  int corrosion_switch;
  int tie_kind;
  int tie_material;
  int apparent_seismic_method;
  int seismic_clay_formula;
  int seismic_clay_method;
  int rwl_seismic_handling;
  int clay_active_method;
  int negative_root_method;
  int seismic_passive_angle_method;
  int seismic_clay_compare_upper;
  int seismic_clay_compare_lower;
  int anchorage_method;
  double ground_n_value;
  double embedment_coefficient;
  double tie_level;
  double tie_angle;
  double default_collapse_angles[4];
  double residual_water_level;
  double design_seismic_coefficient;
  double apparent_seismic_coefficient;
  double consolidation_coefficient;
  double seabed_level[2];
  double seabed_level_minus10[2];
  int allowable_displacement_switch;
  double allowable_displacement[kCaseCount];
  double superstructure_top_level;
  double anchorage_top_length;
  int anchorage_position_flag;
  double anchor_tie_level;
  double group_tie_level;
  double equivalent_load_width;
  double alpha_factor[2];
  int k_reduction_switch;
  int standard_code;
  int pile_bearing_method;
  int group_pile_kind;
  int bearing_option_flag;
  int seismic_digits;
  int ground_below_tie_flag;
  double towing_force;
  int sharing_count;
  double joint_efficiency_embedment_i;
  double joint_efficiency_section_i;
  double joint_efficiency_section_z;
  double tie_corrosion_allowance;
  double wale_corrosion_allowance[2];
  double anchor_pile_corrosion_allowance;
  int virtual_projection_flag;
};

// Reads the 17 header lines.
void read_anchorage_report_header(report::ResultFile& file, anchorage_report_header& header);

// Whether case `c` (0 ordinary, 1 seismic, 2 towing) was computed.
bool case_computed(const anchorage_report_header& header, int c);

// Levels and lengths of HIKAE.SIK carry six decimals; two of them count as
// different when they differ by 0.0001 or more. The margin keeps a difference
// of exactly 0.0001 in the file on the "different" side despite the binary
// representation of the values.
bool differs(double a, double b);

}  // namespace ancrep
