#pragma once
// The design as it was last calculated, as the two listing programs print it:
// the project's own records (project/project_data.h) and the choices of the
// tie-member and wale catalogs (project/catalog_tables.h), read once from the
// calculation snapshot CAL_PMV.DAT. Every chapter writer reads them as they
// stand; the values the listings work out from them are derived_values.h's.

#include "project/catalog_tables.h"
#include "project/project_data.h"

namespace listing {

// The arbitrary earth-pressure tables of the project, each a pair of the
// normal and the seismic case (app::ArbitraryPressure).
enum ArbitraryTable : int { arb_land, arb_sea, arb_replacement, arb_plate_active, arb_plate_passive };

struct DesignConditions {
  app::ProjectData project;
  // Only the selection flags are read: slot 0 set chooses every row.
  app::TaiZaiTable ties;
  app::HroksTable wales;
};

}  // namespace listing
