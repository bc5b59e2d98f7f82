#include "reports/common/moment_scale.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace report {

namespace {

// The moment axis spans 3600 figure units, the depths 5000.
constexpr double kMomentAxisLength = 3600.0;
constexpr double kDepthAxisLength = 5000.0;
// Largest |M| of a table with no points.
constexpr double kNoMoment = -999.9;

constexpr double kStepFactors[] = {10.0, 20.0, 25.0, 50.0};
constexpr int kFirstDecade = -2;  // the steps start at 10 x 0.01
constexpr int kLastDecade = 300;  // beyond any moment a double can hold

// factor x 10^decade, divided rather than multiplied for negative decades so
// that 0.1, 0.2, 0.25 and 0.5 are the doubles those literals give.
double step_of(double factor, int decade) {
  return decade < 0 ? factor / std::pow(10.0, -decade) : factor * std::pow(10.0, decade);
}

}  // namespace

void scale_moment_diagram(const formats::MomentTable& table, moment_diagram_state& state) {
  double largest = kNoMoment;
  for (int i = 0; i < table.point_count; ++i) largest = std::max(largest, std::fabs(table.moment[i]));

  state.moment_step = step_of(kStepFactors[0], kFirstDecade);
  state.step_count = 3;
  bool found = false;
  for (int decade = kFirstDecade; decade <= kLastDecade && !found; ++decade) {
    for (double factor : kStepFactors) {
      const double step = step_of(factor, decade);
      const double end = (std::trunc(largest / step) + 1.0) * step;  // the first multiple above the largest
      for (int count = 3; count <= 5 && !found; ++count) {
        if (end <= count * step) {
          state.moment_step = step;
          state.step_count = count;
          found = true;
        }
      }
      if (found) break;
    }
  }
  state.moment_range = state.step_count * state.moment_step;
  state.moment_scale = kMomentAxisLength / (2.0 * state.moment_range);
  if (table.point_count > 0) {
    state.top_position = table.position[0];
    state.bottom_position = table.position[table.point_count - 1];
  }
  state.depth_scale = kDepthAxisLength / std::fabs(state.top_position - state.bottom_position);
}

double series_step_at_least(double least) {
  for (int decade = kFirstDecade; decade <= kLastDecade; ++decade) {
    for (double factor : kStepFactors) {
      if (step_of(factor, decade) >= least) return step_of(factor, decade);
    }
  }
  return step_of(kStepFactors[std::size(kStepFactors) - 1], kLastDecade);
}

}  // namespace report
