/*
 * Looks up a steel by its code and picks the rod's stress by diameter class, which chooses the
 * column in the input as well as in the table.
 */
#include "tools/run_checks/tie_rod_allowables.h"

#include <cstddef>

namespace sweep {

namespace {

// The diameter (mm) up to which a steel's first set holds.
constexpr double kClassDiameter = 40.0;

}  // namespace

const TieRodAllowables* tie_rod_allowables(int code) {
  return code >= 1 && code <= static_cast<int>(kTieRodAllowables.size())
             ? &kTieRodAllowables[static_cast<std::size_t>(code - 1)]
             : nullptr;
}

std::optional<double> rod_allowable(const formats::CalHke& input, double diameter, int c) {
  const TieRodAllowables* steel = tie_rod_allowables(input.values.tie_steel);
  if (steel == nullptr) return std::nullopt;
  // A steel whose second set is zero never counts as heavy: a 70 mm rod of it still reads up_to_40
  // and the input's column 0.
  const bool heavy = diameter > kClassDiameter && steel->over_40[0] != 0.0;
  const auto k = static_cast<std::size_t>(c);
  const double given = input.values.tie_rod_allowable[k][heavy ? 1 : 0];
  if (given > 0.0) return given;
  return heavy ? steel->over_40[k] : steel->up_to_40[k];
}

}  // namespace sweep
