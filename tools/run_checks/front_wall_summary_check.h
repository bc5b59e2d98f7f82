#pragma once
// The front wall's rows of the summary chapter against the chapters they sum
// up: each case's stress (or a PC sheet pile's moment) and its limit as the
// decision of the sheet pile prints them, the level the embedment asks for,
// the decided tip, the safety factors at the tip and the required ones; and
// each verdict from the sweep's own value and limit.

#include <array>
#include <optional>
#include <vector>

#include "tools/run_checks/chapter_fields.h"

namespace sweep {

// `required_level` is each case's level the embedment asks for (the balance
// level, or the deflection curve's required tip), as the case chapters print
// it; `required_factor` each case's required safety factor.
void check_front_wall_summary(const std::vector<PlacedTemplate>& summary, const std::vector<PlacedTemplate>& decision,
                              const std::array<std::optional<double>, 2>& required_level,
                              const std::array<std::optional<double>, 2>& required_factor, Recomputation& check);

}  // namespace sweep
