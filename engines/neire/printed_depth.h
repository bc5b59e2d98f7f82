#pragma once
// The stop of a run whose required depth or wall length the embedment report
// cannot print.

#include <string>

namespace neire {

// One case's required depth below the design sea bottom as a method found
// it, and the wall's length down to it, rounded up to the unit.
struct RequiredDepth {
  const char* method = "";  // the method's name: "たわみ曲線法", ...
  int case_index = 0;
  double depth = 0;
  std::string found_by;             // how the method found the depth, in the message's words
  double sea_bottom_below_top = 0;  // the pile top's height above the design sea bottom
  double rounded_length = 0, rounding_unit = 0;
  const char* review = "";  // what to review, a sentence of its own
};

// A depth or a wall length beyond what the report prints stops the run,
// naming the method, the case, the value, how it was found and what to
// review.
void stop_if_beyond_print(const RequiredDepth& d);

}  // namespace neire
