#pragma once
// The free-earth-support moment chapter's tables of the loads, held to the
// embedment chapter's tables of the same strips and to one another: the
// acting forces (each strip's levels and active and passive intensities as
// the triangle tables print them), the levels of the shear table running
// from the top of the loads down to the virtual sea bottom, the strip of zero
// shear with its bounds, its shear at the top and its intensities, and the
// virtual sea bottom where the two sides' intensities meet, and among the
// moments of all the loads the other loads as the embedment chapter lists
// them and the earth and water pressures' row as the sums of their triangles.

#include <vector>

#include "tools/run_checks/chapter_fields.h"

namespace sweep {

void check_acting_force_rows(const std::vector<PlacedTemplate>& embedment, const std::vector<PlacedTemplate>& moment,
                             Recomputation& check);

}  // namespace sweep
