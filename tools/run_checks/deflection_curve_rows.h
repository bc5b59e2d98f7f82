#pragma once
// The deflection-curve method's chapters of a case, recomputed from the net
// loads the earth-pressure engine hands on (GAIRYOK.DAT) and the levels of
// the embedment input. The wall above a trial depth is a simple beam on the
// tie and on a support at that depth; each trial row prints EI times the
// angle at the lower support and the two reactions, the zero of the angle
// lies between the last two rows, and the moment chapter prints the beam's
// moment and shear down the wall, its maximum where the shear is 0 and the
// zero of the moment below it.

#include <filesystem>
#include <optional>
#include <vector>

#include "tools/run_checks/chapter_fields.h"
#include "tools/run_checks/handover_loads.h"

namespace sweep {

// A strip of the net loads in depths below the tie (m): its intensities at
// top and bottom (kN/m2) and the concentrated force at its bottom (kN/m).
struct NetLoadStrip {
  double top = 0.0, bottom = 0.0, top_intensity = 0.0, bottom_intensity = 0.0, force = 0.0;
};

// The net loads of the case as the embedment engine takes them: the other
// loads made strip boundaries and their forces set on the strip above each;
// none where the case hands over no net loads.
std::vector<NetLoadStrip> deflection_loads(const HandedCase& handed, double tie_level);

// What the case takes from the embedment input: the levels of the tie and
// of the design sea bottom, and the rule the engine rounds by.
struct DeflectionLevels {
  double tie = 0.0, sea_bottom = 0.0;
  int rounding_switch = 1;
};

void check_deflection_rows(const std::vector<NetLoadStrip>& loads, const DeflectionLevels& levels,
                           const std::vector<PlacedTemplate>& embedment, const std::vector<PlacedTemplate>& moment,
                           Recomputation& embedment_check, Recomputation& moment_check);

}  // namespace sweep
