#pragma once
// The word for the rising point of the active failure plane of an anchorage.

namespace verilist {

// `position` 0 design sea bottom, 1 virtual sea bottom, any other the first
// zero point of the bending moment, compared with the design sea bottom when
// `moment_zero_rule` is not 0. A river design (any `cal_mode` but 0) names the
// river bed and the virtual ground surface.
const char* rising_point_word(int cal_mode, int position, int moment_zero_rule);

}  // namespace verilist
