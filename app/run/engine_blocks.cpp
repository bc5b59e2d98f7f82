/*
 * Writes labelled lines that the engine input files share, appending them to the caller's
 * EngineLines in call order. Nothing here refuses a value: write_engine_inputs has
 * check_engine_inputs compare the counts with the table sizes before it writes.
 */
#include "app/run/engine_blocks.h"

#include "app/run/engine_values.h"

namespace run {

void write_engine_header(EngineLines& out, const app::ProjectData& project) {
  formats::write_input_header(out, formats::kProgramTitle, 2, project.cal_mode, project.basic_conditions.rounding_rule);
}

void write_cohesions(EngineLines& out, const app::SoilLayerRow& row) {
  constexpr std::int16_t kSand = 0;
  if (row.soil_kind == kSand) {
    out.value("0.000 ", "$基準粘着力");
    out.value("0.000 ", "$粘着勾配");
  } else {
    // Cohesion at the reference level, then its growth per metre of depth: 20 and 1.5 mean 20 +
    // 1.5 × 4 = 26 at 4 m below that level.
    out.fixed(row.strength[1], 3, "$基準粘着力");
    out.fixed(row.strength[2], 3, "$粘着勾配");
  }
}

void write_pressure_table(EngineLines& out, const app::ArbitraryPressureTable& table) {
  out.integer(table.row_count, "$土層数");
  for (std::size_t row = 0; row < table_rows(table); ++row) {
    out.fixed(table.levels[row][0], 2, "$土層上限の標高");
    out.fixed(table.levels[row][1], 2, "$土層下限の標高");
    out.fixed(table.pressures[row][0], 3, "$土層上限の土圧強度");
    out.fixed(table.pressures[row][1], 3, "$土層上限の土圧強度");
  }
}

void write_section_selection(EngineLines& out, const app::SectionSelectionTable& table,
                             std::string_view count_label, std::string_view entry_label) {
  out.integer(table.count, count_label);
  for (std::size_t i = 0; i < list_length(table.count, table.entries.size()); ++i) {
    out.integer(table.entries[i], entry_label);
  }
}

}  // namespace run
