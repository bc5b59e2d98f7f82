#pragma once
// The design-conditions figure SJOKEN<case>.PZK: the cross-section of the
// design for one case to a vertical scale fitted to its levels, the wall in
// the middle, the land side right of it and the sea side left of it.

#include <string>

#include "reports/listing/design_conditions.h"

namespace rqdx1sek {

using listing::DesignConditions;

enum class FigureCase { Normal = 0, Seismic = 1 };

bool case_considered(const DesignConditions& dc, FigureCase figure_case);
std::string conditions_figure_name(FigureCase figure_case);

// The vertical scale: the level at the figure's centre and the figure units
// per metre.
struct FigureScale {
  double centre_x = 0;
  double centre_level = 0;
  double scale = 0;
};

// Fits the levels of the design into the band y 800 to 5800. Levels that are
// all equal take a span of 1 m.
FigureScale scale_conditions_figure(const DesignConditions& dc);
// The y of a level.
int level_y(const FigureScale& scale, double level);

// Writes SJOKEN<case>.PZK; reads the residual water level as the list worked
// it out.
void write_conditions_figure(const DesignConditions& dc, FigureCase figure_case);

}  // namespace rqdx1sek
