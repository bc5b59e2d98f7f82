#include "app/run/engine_blocks.h"

#include "app/run/engine_values.h"

namespace run {

void write_engine_header(EngineLines& out, std::string_view program_title, const app::ProjectData& project) {
  out.title(program_title);
  out.bare("2");
  out.title("$各種SWデータテーブル");
  out.integer(project.cal_mode, "$計算モードフラグ");
  out.integer(project.basic_conditions.rounding_rule, "$丸め方法");
}

void write_section_selection(EngineLines& out, const app::SectionSelectionTable& table,
                             std::string_view count_label, std::string_view entry_label) {
  out.integer(table.count, count_label);
  for (std::size_t i = 0; i < list_length(table.count, table.entries.size()); ++i) {
    out.integer(table.entries[i], entry_label);
  }
}

}  // namespace run
