#pragma once
// The subgrade-reaction section of the check list, shared by the anchorage by
// anchor sheet pile or vertical pile and the anchor pile group: the method of
// the coefficient kh, the value it starts from and, for the estimates from N,
// C and E0, the factors alpha of the cases.

#include <optional>

#include "reports/listing/design_conditions.h"
#include "reports/listing/pipeline.h"

namespace verilist {

// The user's values of one anchorage's subgrade reaction.
struct SubgradeInputs {
  int method = 0;            // 0 given, 1 to 6 estimated
  double coefficient = 0;    // method 0
  double n_yokoyama = 0;     // method 1
  double n_1500 = 0;         // method 2
  double n_road_bridge = 0;  // method 3
  double c = 0;              // method 4
  double e0 = 0;             // method 5
  double n_fukuoka = 0;      // method 6 (and any other)
  double alpha_normal = 0;   // methods 3 to 5
  double alpha_seismic = 0;
  std::optional<double> loading_width;  // methods 3 to 5, sheet-pile walls only
};

void subgrade_reaction(listing::WorkFile& out, const listing::DesignConditions& dc, const SubgradeInputs& in);

}  // namespace verilist
