#pragma once
// The scale of a bending-moment diagram: a moment axis whose ticks step by 1,
// 2, 2.5 or 5 times a power of ten and reach just past the largest moment in
// 3, 4 or 5 steps each side of zero, and a depth scale that spreads the table
// over the drawing height.

#include "formats/result_sections.h"

namespace report {

struct moment_diagram_state {
  int origin_x;
  int origin_y;
  int label_size;
  double moment_step;
  int step_count;  // 3, 4 or 5 steps each side of zero
  double moment_range;
  double moment_scale;  // figure units per kN·m
  double depth_scale;   // figure units per metre
  double top_position;
  double bottom_position;
};

// Fills the scale fields of `state` from rows 0 to point_count - 1.
void scale_moment_diagram(const formats::MomentTable& table, moment_diagram_state& state);

// The finest step of the moment axis's series (1, 2, 2.5 or 5 times a power
// of ten) that is at least `least`; the coarsest step of the series when none
// is (`least` beyond any a double holds, or no number).
double series_step_at_least(double least);

}  // namespace report
