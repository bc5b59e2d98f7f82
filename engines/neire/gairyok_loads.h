#pragma once
// A case block of the loads file GAIRYOK.DAT (formats/gairyok_dat.h) taken
// into the embedment engine's tables: levels become depths below the tie level
// (`tie`), strips become rows of the load-strip tables.

#include "engines/common/rounding.h"
#include "engines/neire/neire_records.h"
#include "formats/gairyok_dat.h"

namespace neire {

// The first part of a case block: the dynamic-water flag (returned), the other
// loads and both sides' load diagrams.
int read_gairyok_loads(const engine::DepthDatum& tie, formats::GairyokReader& in, pressure_load_table& active,
                       pressure_load_table& passive, OtherLoads& others);

// Free earth support, after read_gairyok_loads(): both ground-reaction tables,
// the reaction strips with their triangles and totals, the virtual sea bottom.
void read_gairyok_reaction(const engine::DepthDatum& tie, formats::GairyokReader& in, pressure_load_table& active,
                           pressure_load_table& passive, formats::LoadStripTable& strips,
                           formats::VirtualBottomRecord& bottom);

// Deflection curve, after read_gairyok_loads(): the net load strips, each
// other load then made a strip boundary.
void read_gairyok_deflection(const engine::DepthDatum& tie, formats::GairyokReader& in, formats::LoadStripTable& loads,
                             const OtherLoads& others);

}  // namespace neire
