#pragma once
// The text lines of the report viewer's items as they stand on its grid:
// each run set at its column, blanks between them, in code page 932 as the
// chapters write them.

#include <string>
#include <vector>

#include "outside/viewer_layout.h"

namespace test_support {

// One line of runs, each set at its column.
std::string grid_text(const std::vector<viewer::Run>& runs);

// Every item of every laid-out page as a grid text, in page order.
std::vector<std::string> laid_out_lines(const viewer::Report& report);

}  // namespace test_support
