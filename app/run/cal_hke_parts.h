#pragma once
// The three stretches of CAL_HKE.DAT, written one after another by
// cal_hke_lines: the condition table with the tie-member and wale lists, the
// anchorage block, and the soil, backfill, pile-bearing, earth-pressure and
// moment-level tables.

#include "app/run/engine_blocks.h"
#include "project/catalog_tables.h"
#include "project/project_data.h"

namespace run {

void write_hke_conditions(EngineLines& out, const app::ProjectData& project, const app::TaiZaiTable& ties,
                          const app::HroksTable& wales);
void write_hke_anchorage(EngineLines& out, const app::ProjectData& project);
void write_hke_soil_and_tables(EngineLines& out, const app::ProjectData& project);

}  // namespace run
