#pragma once
// Rowe's sections of the decision of the sheet pile, recomputed from what
// they print: the flexibility number rho = H^4 / (E I), the similarity
// number omega = k rho, the required depth ratio and the reduction factors
// of the moment and the tie force from omega by the curves of each case,
// the actual depth ratio D/H, the depth the required ratio asks for, and the
// reduced moment and tie force.

#include <array>
#include <optional>
#include <vector>

#include "tools/run_checks/chapter_fields.h"
#include "tools/run_checks/max_moment_check.h"

namespace sweep {

// What Rowe's sections give the rest of the decision, per case.
struct RoweResults {
  std::array<std::optional<double>, 2> adopted_depth;  // the depth the required ratio asks for, where the check fails
  std::array<std::optional<double>, 2> reduced_moment;
};

// `required_depth` and `moments` are each case's required depth below the
// sea bottom and moments, as the case chapters print them.
RoweResults check_rowe(const std::vector<PlacedTemplate>& chapter,
                       const std::array<std::optional<double>, 2>& required_depth,
                       const std::array<CaseMoments, 2>& moments, Recomputation& check);

}  // namespace sweep
