#pragma once
// Blocks that more than one engine input file holds: the five opening lines
// and a list of chosen sheet-pile sections.

#include <string_view>

#include "app/project/project_data.h"
#include "app/run/engine_text.h"

namespace run {

inline constexpr std::string_view kProgramTitle = "$プログラム名:Traskel";
// The title of CAL_NIR.DAT ends in the two characters backslash and n.
inline constexpr std::string_view kProgramTitleNir = "$プログラム名:Traskel\\n";

// The program-name title, the constant 2, the switch-table title, the
// calculation mode and the rounding rule.
void write_engine_header(EngineLines& out, std::string_view program_title, const app::ProjectData& project);

// A count line and one line per chosen section number (entries 0 to
// count - 1; a count of 0 or less gives the count line alone).
void write_section_selection(EngineLines& out, const app::SectionSelectionTable& table,
                             std::string_view count_label, std::string_view entry_label);

}  // namespace run
