#pragma once
// The anchor plate's section check as the result summary reports it: the bars
// of each reinforcement direction and, per load case and limit state, each
// check's value against its limit. The main program checks the plate after
// the chain has written the summary, and writes the summary again with these
// rows; a summary written without them says that the check was not run.

#include <array>
#include <string>
#include <vector>

namespace rqdx1trl {

// The checks of the two design methods. Allowable stresses: the bar stress
// σs, the concrete stress σc, the shear stress τ and the bond stress τ0
// against their allowables. Limit states: the bending and the shear ratio
// against 1 at the ultimate limit state of a case; the crack width against
// the allowable width and the shear ratio against 1 at the serviceability
// limit state.
enum class PlateSectionMethod { AllowableStresses, LimitStates };

// One row of checks: the load case (0 normal, 1 seismic, 2 towing), for the
// limit states whether it is the serviceability limit state, and its checks
// as value and limit; each holds when the value does not exceed its limit.
struct PlateCheckRow {
  struct Check {
    double value = 0.0;
    double limit = 0.0;
  };
  int load_case = 0;
  bool serviceability = false;
  // Allowable stresses: σs, σc, τ, τ0. Limit states, ultimate: bending and
  // shear ratio; serviceability: crack width and shear ratio.
  std::vector<Check> checks;
};

// The bars of one direction (0 horizontal, 1 vertical) and its rows.
struct PlateDirectionChecks {
  std::string bar;     // "D16"
  double pitch = 0.0;  // mm
  std::vector<PlateCheckRow> rows;
};

struct PlateSectionSummary {
  PlateSectionMethod method = PlateSectionMethod::AllowableStresses;
  std::array<PlateDirectionChecks, 2> directions;
};

}  // namespace rqdx1trl
