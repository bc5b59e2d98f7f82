#pragma once
// The embedment chapter of the free-earth-support method, recomputed from
// what it prints: the moments of the load triangles about the tie point and
// their running totals (the active side times the required safety factor),
// the moments at the balance strip's bounds, the terms of its two moment
// polynomials, the balance polynomial with the required safety factor, its
// root and the balance level.

#include <optional>
#include <vector>

#include "tools/run_checks/chapter_fields.h"

namespace sweep {

// The balance level the chapter decides (m), nothing where it prints none.
// `required_factor` is the case's required safety factor as the run's input
// gives it; without the input, the one the chapter prints at its head is
// taken. `tie_level` is the level of the tie where another chapter prints
// it.
std::optional<double> check_free_earth_balance(const std::vector<PlacedTemplate>& chapter,
                                               std::optional<double> required_factor, std::optional<double> tie_level,
                                               Recomputation& check);

}  // namespace sweep
