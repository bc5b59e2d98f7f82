#pragma once
// The anchor plate's own passive wedge, for a plate that stands closer to the
// front wall than the failure planes require: its passive plane rises from
// the plate's bottom edge to the ground surface, and where it crosses the
// front wall's active plane the passive resistance of the plate is reduced.

#include "engines/hikae/anchor_soil_table.h"
#include "engines/hikae/failure_planes.h"
#include "engines/hikae/hikae_input.h"

namespace hikae {

// Traces the plate's passive plane from (plate bottom l, given distance D):
// outside the backfill zone (zone_test 1) through the replacement soil RP
// until it leaves it, inside (0) through the land-side soil LP. Stores the
// passive segments (topmost first) after the active ones of the record, finds
// the crossing with the active plane (above the residual water level) and
// returns the depth of the crossing below the ground top: the reduction
// depth. A plate bottom on the zone's outline (2) is refused.
double plate_passive_wedge(int zone_test, double distance, const anchor_soil_table& land_passive,
                           const anchor_soil_table& replacement_passive, double l, const hikae_input& input,
                           tie_length_planes& record);

}  // namespace hikae
