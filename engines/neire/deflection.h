#pragma once
// The deflection-curve method: the wall above a trial depth is a simple beam
// on the tie (depth 0) and a support at the trial depth. The depth where the
// deflection angle at that support vanishes, times the safety factor, gives
// the embedment; the beam there gives the reactions and the moments.

#include <span>

#include "engines/common/rounding.h"
#include "engines/neire/free_earth.h"
#include "engines/neire/neire_records.h"

namespace neire {

// The loads cut at depth z: whole strips above it, the strip that holds it
// ending there. A concentrated force at the bottom of a strip that z cuts
// short lies below the support and is left out.
void build_step_loads(const formats::LoadStripTable& loads, double z, formats::LoadStripTable& out);

// EI times the deflection angle at the lower support (the bottom of the last
// strip) of the beam carrying `loads`.
double deflection_angle(const formats::LoadStripTable& loads);

// The zero-angle depth by trial depths and bisection, the required depth and
// the wall length. `step` is left holding the loads cut there, with T and R.
void deflection_embedment(engine::Rounding rounding, const engine::DepthDatum& tie, double safety_factor,
                          const formats::LoadStripTable& loads, formats::LoadStripTable& step,
                          formats::DeflectionAngleTable& table, double sea_bottom_depth, const WallLengthInputs& wall);

// The moment diagram of the beam, the maximum moment (CANDPICK when several)
// and the zero-moment point below it.
void deflection_max_moment(const engine::DepthDatum& tie, int case_index, formats::LoadStripTable& step,
                           MomentDiagram& table);

}  // namespace neire
