#pragma once
// Blocks that more than one engine input file holds: the five opening lines
// and a list of chosen sheet-pile sections.

#include <string_view>

#include "formats/engine_input_text.h"
#include "project/project_data.h"

namespace run {

using formats::EngineLines;

// The program-name title, the constant 2, the switch-table title, the
// calculation mode and the rounding rule.
void write_engine_header(EngineLines& out, const app::ProjectData& project);

// The two cohesion lines of a soil layer: "0.000 " twice for sand, whatever
// its strength fields hold; otherwise the cohesion at the reference level and
// its gradient.
void write_cohesions(EngineLines& out, const app::SoilLayerRow& row);

// A user-given earth-pressure table: its row count, then per row the top and
// bottom levels and the pressures at the top and the bottom (both pressure
// lines carry the label of the top).
void write_pressure_table(EngineLines& out, const app::ArbitraryPressureTable& table);

// A count line and one line per chosen section number (entries 0 to
// count - 1; a count of 0 or less gives the count line alone).
void write_section_selection(EngineLines& out, const app::SectionSelectionTable& table,
                             std::string_view count_label, std::string_view entry_label);

}  // namespace run
