#pragma once
// The three stretches of CAL_HKE.DAT's record, filled one after another by
// cal_hke_record: the condition table with the tie-member and wale lists, the
// anchorage block, and the soil, backfill, pile-bearing, earth-pressure and
// moment-level tables.

#include "formats/cal_hke.h"
#include "project/catalog_tables.h"
#include "project/project_data.h"

namespace run {

void fill_hke_conditions(formats::CalHke& file, const app::ProjectData& project, const app::TaiZaiTable& ties,
                         const app::HroksTable& wales);
void fill_hke_anchorage(formats::CalHke& file, const app::ProjectData& project);
void fill_hke_soil_and_tables(formats::CalHke& file, const app::ProjectData& project);

}  // namespace run
