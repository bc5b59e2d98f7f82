#pragma once
// DOATSU.SIK as the earth-pressure report reads it: the run header, the load
// tables of each side and case and the divided dynamic water pressure. The
// earth-pressure blocks and the other loads are read with the shared readers
// of the report base library, the apparent seismic coefficients with the
// earth-pressure engine's own reader.
//
// A file that ends early or holds a count beyond a table ends the program
// with the error box (exit code 1).

#include "engines/epress/apparent_seismic_table.h"
#include "formats/result_sections.h"
#include "reports/common/pressure_sections.h"

namespace presrep {

inline constexpr int kMaxLoadRows = 50;

// The four header lines of DOATSU.SIK.
struct pressure_report_header {
  int cal_mode;
  int rounding_switch;
  int case_count;  // 2: ordinary and seismic case; anything else the ordinary case only
  int arbitrary_pressure_flag;
  int apparent_seismic_method;
  int seismic_clay_formula;
  int seismic_clay_method;
  int rwl_seismic_handling;
  int lwl_seismic_handling;
  int clay_active_method;
  int negative_root_method;
  int seismic_passive_angle_method;
  int seismic_clay_compare_upper;
  int seismic_clay_compare_lower;
  double wall_friction_angles[4];
  double design_seismic_coefficient;
  double apparent_seismic_coefficient;
  double consolidation_coefficient;
  double seabed_slope_angle;
  double seabed_level[2];
  double seabed_level_minus10[2];
  double water_unit_weight;
  double ground_top_level;
  double superstructure_top_level;
  double low_water_level;
  double residual_water_level;
  double residual_water_pressure;
  double seismic_active_collapse_angle;
  int seismic_digits;
};

// One side of one case of the load diagram: per row the levels and the earth,
// residual water and dynamic water pressures at the top and the bottom.
struct load_table {
  int row_count;
  double level_top[kMaxLoadRows], level_bottom[kMaxLoadRows];
  double earth_top[kMaxLoadRows], earth_bottom[kMaxLoadRows];
  double water_top[kMaxLoadRows], water_bottom[kMaxLoadRows];
  double dynamic_top[kMaxLoadRows], dynamic_bottom[kMaxLoadRows];
};

void read_pressure_report_header(engine::ResultFile& file, pressure_report_header& header);
void read_dynamic_water_section(engine::ResultFile& file, report::dynamic_water_record& record);
void read_load_section(engine::ResultFile& file, load_table& table);
// One apparent-seismic section, read by the engine's reader after its layer
// count has been checked against the table.
void read_apparent_section(engine::ResultFile& file, epress::apparent_seismic_table& table);

}  // namespace presrep
