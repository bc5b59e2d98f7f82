#pragma once
// The tables of sections chosen one by one, shared by the front-wall and the
// anchorage chapters.

#include <array>
#include <string>
#include <vector>

#include "engines/common/sections.h"
#include "reports/listing/design_conditions.h"
#include "reports/listing/pipeline.h"

namespace verilist {

// The steel sheet piles chosen one by one: name, I, Z and, `with_area`, A.
void picked_steel_sections(listing::WorkFile& out, const std::vector<engine::sheet_pile_pick>& rows, bool with_area);

// The PC sheet piles chosen one by one: name, I, Z, the moments of the kind,
// W and, `with_area`, A.
void picked_pc_sections(listing::WorkFile& out, const std::vector<engine::sheet_pile_pick>& rows, bool with_area);

// The number of leading rows of a given steel-pipe table: it ends at the first
// row whose diameter and thickness are both below 0.001 mm.
template <class Row>
int given_pipe_rows(const std::array<Row, 7>& rows) {
  constexpr double kNoSize = 0.001;
  int count = 0;
  while (count < app::kPileRowsStored && !(rows[count].outer_diameter < kNoSize && rows[count].thickness < kNoSize)) {
    ++count;
  }
  return count;
}

// A property (I, Z or A) of a steel pipe or H pile as "%10.*lf", or "計算値" in
// the same width when it is not given (below 0.001): the programs compute it
// from the pile's dimensions.
std::string property_or_computed(double value, int decimals);

}  // namespace verilist
