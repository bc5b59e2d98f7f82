/*
 * Turns the engine's working records into the records of the result files. The two table functions
 * change depths into levels through the tie datum and copy forces and moments as they stand. The
 * two writers build such a table and pass it straight to the shared section writers, so the depth
 * conversion sits in one place. The header function copies the run settings without rounding or
 * checking them.
 */
#include "engines/neire/result_records.h"

#include <algorithm>

#include "engines/common/rounding.h"

namespace neire {

formats::NeireSikHeader sik_header_of(const formats::CalNir& s) {
  formats::NeireSikHeader h;
  h.cal_mode = s.calculation_mode;
  h.rounding_switch = s.rounding_switch;
  h.case_count = s.case_count;
  h.embedment_method = s.method;
  h.safety_factor_switch = s.safety_factor_switch;
  // Every slot is copied whatever case_count says, so a run of one case carries the settings'
  // values for the unused case too.
  for (int c = 0; c < kWallCaseCount; ++c) {
    h.fes_safety_factor[c] = s.fes_safety_factor[c];
    h.deflection_safety_factor[c] = s.deflection_safety_factor[c];
    h.seabed_level[c] = s.design_sea_bottom[c];
  }
  h.virtual_bottom_switch = s.virtual_bottom_switch;
  h.corrosion_switch = s.corrosion_switch;
  h.virtual_bottom_method = s.virtual_bottom_method;
  h.ground_top_level = s.ground_top_level;
  h.tie_level = s.tie_level;
  h.low_water_level = s.low_water_level;
  h.cathodic_switch = s.protection_switch;
  h.cathodic_rate = s.protection_rate;
  h.cathodic_years = s.protection_years;
  h.rowe_switch = s.rowe_switch;
  h.embedment_depth_switch = s.depth_input_switch;
  h.given_depth_count = static_cast<int>(s.user_positions.entries.size());
  return h;
}

formats::MomentTable moment_table_of(const engine::DepthDatum& tie, const MomentDiagram& diagram) {
  formats::MomentTable table{};
  table.point_count = diagram.count;
  table.max_row = diagram.max_row;
  table.second_row = diagram.second_row;
  // The closing rows after the counted points are copied too, while point_count keeps the
  // diagram's own count; the cap holds the loop to kMaxMomentRows rows when the diagram is nearly
  // full.
  const int rows = std::min(diagram.count + formats::kClosingMomentRows, formats::kMaxMomentRows);
  for (int r = 0; r < rows; ++r) {
    table.position[r] = tie.level_of(diagram.depth[r]);
    table.shear[r] = diagram.shear[r];
    table.moment[r] = diagram.moment[r];
  }
  return table;
}

formats::OtherLoadsTable other_loads_table_of(const engine::DepthDatum& tie, const OtherLoads& loads) {
  formats::OtherLoadsTable table{};
  table.load_count = loads.count;
  // loads.count alone bounds the loop, so it must fit the table's arrays.
  for (int k = 0; k < loads.count; ++k) {
    const OtherLoad& load = loads.rows[k];
    table.load_level[k] = tie.level_of(load.depth);
    table.load_arm[k] = load.arm;
    table.load_force[k] = load.force;
    table.load_moment[k] = load.moment;
    table.load_name[k].assign(load.name);
  }
  table.moment_total = loads.moment_total;
  table.force_total = loads.force_total;
  return table;
}

void write_moment_table(const engine::DepthDatum& tie, std::FILE* file, const MomentDiagram& diagram,
                        std::string_view heading) {
  formats::write_moment_section(file, moment_table_of(tie, diagram), heading);
}

void write_other_loads(const engine::DepthDatum& tie, std::FILE* file, const OtherLoads& loads,
                       std::string_view heading) {
  formats::write_other_loads(file, other_loads_table_of(tie, loads), heading);
}

}  // namespace neire
