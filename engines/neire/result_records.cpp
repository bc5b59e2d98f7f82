#include "engines/neire/result_records.h"

#include <algorithm>

#include "engines/common/rounding.h"

namespace neire {

formats::MomentTable moment_table_of(const MomentDiagram& diagram) {
  formats::MomentTable table{};
  table.point_count = diagram.count;
  table.max_row = diagram.max_row;
  table.second_row = diagram.second_row;
  const int rows = std::min(diagram.count + formats::kClosingMomentRows, formats::kMaxMomentRows);
  for (int r = 0; r < rows; ++r) {
    table.position[r] = engine::level_from_depth(diagram.depth[r]);
    table.shear[r] = diagram.shear[r];
    table.moment[r] = diagram.moment[r];
  }
  return table;
}

formats::OtherLoadsTable other_loads_table_of(const OtherLoads& loads) {
  formats::OtherLoadsTable table{};
  table.load_count = loads.count;
  for (int k = 0; k < loads.count; ++k) {
    const OtherLoad& load = loads.rows[k];
    table.load_level[k] = engine::level_from_depth(load.depth);
    table.load_arm[k] = load.arm;
    table.load_force[k] = load.force;
    table.load_moment[k] = load.moment;
    table.load_name[k].assign(load.name);
  }
  table.moment_total = loads.moment_total;
  table.force_total = loads.force_total;
  return table;
}

void write_moment_table(std::FILE* file, const MomentDiagram& diagram, std::string_view heading) {
  formats::write_moment_section(file, moment_table_of(diagram), heading);
}

void write_other_loads(std::FILE* file, const OtherLoads& loads, std::string_view heading) {
  formats::write_other_loads(file, other_loads_table_of(loads), heading);
}

}  // namespace neire
