#pragma once
// The front wall's stress check of the decision chapter, recomputed from what
// it prints: each case's moment is the case chapter's maximum moment (Rowe's
// reduced moment where the run reduces it), its stress M/Z with the corroded
// Z the section table prints, and the verdict from that stress against the
// allowable; a PC sheet pile's moment against its allowable moment.

#include <array>
#include <optional>
#include <vector>

#include "tools/run_checks/chapter_fields.h"

namespace sweep {

// `design_moment` is each case's moment the check takes, where the chapters
// print it.
void check_wall_stress(const std::vector<PlacedTemplate>& chapter,
                       const std::array<std::optional<double>, 2>& design_moment, Recomputation& check);

}  // namespace sweep
