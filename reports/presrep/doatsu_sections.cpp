/*
 * Turns the sections of the result file into the report's own records. Each reader takes lines
 * from the shared ResultFile at its current position and fields from a line in turn, so the calls
 * must follow the order of the sections in the file. Switches are checked against their domains
 * and row counts against the table sizes, so the loops stay inside the fixed arrays.
 */
#include "reports/presrep/doatsu_sections.h"

#include "engines/common/shell.h"
#include "engines/epress/apparent_seismic_io.h"
#include "formats/load_cases.h"

namespace presrep {

using engine::ResultFile;
using engine::ResultLine;

void read_pressure_report_header(ResultFile& file, pressure_report_header& h) {
  ResultLine switches = file.line();
  // The order of this list is the order of the fields on the line; moving an entry puts values
  // into the wrong members without any message unless a range check happens to catch it.
  for (int* field : {&h.cal_mode, &h.rounding_switch, &h.case_count, &h.arbitrary_pressure_flag,
                     &h.apparent_seismic_method, &h.seismic_clay_formula, &h.seismic_clay_method,
                     &h.rwl_seismic_handling, &h.lwl_seismic_handling, &h.clay_active_method,
                     &h.negative_root_method, &h.seismic_passive_angle_method, &h.seismic_clay_compare_upper,
                     &h.seismic_clay_compare_lower}) {
    *field = switches.integer();
  }
  file.within_range(h.cal_mode, engine::kCalculationModeDomain);
  file.within_range(h.rounding_switch, engine::kRoundingDomain);
  // The case count has no domain constant of its own, so its limits and its caption are given
  // here.
  file.within_range(h.case_count, 1, engine::kWallCaseCount, "検討ケース数");
  file.within_range(h.arbitrary_pressure_flag, engine::kArbitraryPressureDomain);
  file.within_range(h.apparent_seismic_method, engine::kApparentSeismicDomain);
  file.within_range(h.seismic_clay_formula, engine::kSeismicClayFormulaDomain);
  file.within_range(h.seismic_clay_method, engine::kSeismicClayMethodDomain);
  file.within_range(h.rwl_seismic_handling, engine::kWaterLevelSeismicDomain);
  file.within_range(h.lwl_seismic_handling, engine::kWaterLevelSeismicDomain);
  file.within_range(h.clay_active_method, engine::kClayActiveMethodDomain);
  file.within_range(h.negative_root_method, engine::kNegativeRootDomain);
  file.within_range(h.seismic_passive_angle_method, engine::kPassiveAngleDomain);
  file.within_range(h.seismic_clay_compare_upper, engine::kClayComparisonDomain);
  file.within_range(h.seismic_clay_compare_lower, engine::kClayComparisonDomain);
  ResultLine values = file.line();
  // The second line holds twelve numbers: the four friction angles first, then the eight fields
  // listed below.
  for (double& angle : h.wall_friction_angles) angle = values.real();
  for (double* field : {&h.design_seismic_coefficient, &h.apparent_seismic_coefficient,
                        &h.consolidation_coefficient, &h.seabed_slope_angle, &h.seabed_level[0], &h.seabed_level[1],
                        &h.seabed_level_minus10[0], &h.seabed_level_minus10[1]}) {
    *field = values.real();
  }
  ResultLine levels = file.line();
  for (double* field : {&h.water_unit_weight, &h.ground_top_level, &h.superstructure_top_level, &h.low_water_level,
                        &h.residual_water_level, &h.residual_water_pressure, &h.seismic_active_collapse_angle}) {
    *field = levels.real();
  }
  h.seismic_digits = file.line().digits();
}

void read_dynamic_water_section(ResultFile& file, report::dynamic_water_record& record) {
  ResultLine head = file.line();
  // The count is checked before the loop because it bounds the writes into the depth and pressure
  // arrays.
  record.row_count = file.count(head.integer(), report::kMaxDynamicWaterRows, "動水圧の行数");
  record.depth_step = head.real();
  record.depth_range = head.real();
  for (int i = 0; i < record.row_count; ++i) {
    ResultLine row = file.line();
    record.depth[i] = row.real();
    record.pressure[i] = row.real();
  }
}

void read_load_section(ResultFile& file, load_table& table) {
  table.row_count = file.count(file.line().integer(), kMaxLoadRows, "荷重の行数");
  for (int i = 0; i < table.row_count; ++i) {
    ResultLine row = file.line();
    // Equal levels pass. The top is compared with the top of the row above, not with its bottom:
    // after a row from 2.0 to 1.0, one starting at 1.5 is accepted and one starting at 2.5 is
    // refused.
    table.level_top[i] = row.real();
    table.level_bottom[i] = row.real();
    // The rows run down from the top, each from its top to its bottom.
    if (table.level_bottom[i] > table.level_top[i] || (i > 0 && table.level_top[i] > table.level_top[i - 1])) {
      row.refuse("荷重の標高の順序が正しくありません");
    }
    // Each pair is top then bottom, in the order earth, residual water, dynamic water.
    table.earth_top[i] = row.real();
    table.earth_bottom[i] = row.real();
    table.water_top[i] = row.real();
    table.water_bottom[i] = row.real();
    table.dynamic_top[i] = row.real();
    table.dynamic_bottom[i] = row.real();
  }
}

void read_apparent_section(ResultFile& file, epress::apparent_seismic_table& table) {
  epress::read_apparent_seismic(file, table);
}

}  // namespace presrep
