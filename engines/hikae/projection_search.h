#pragma once
// The projection-length searches of an anchor pile at a given distance from
// the front wall: per case, the projection above the virtual ground with which
// the distance the failure planes require just meets the given one, trying the
// candidate sections in order until one works for every computed case. The
// found projections go into the input; the caller rounds them, writes
// HIKAE.TRL again and runs the method with them.

#include <vector>

#include "engines/hikae/tie_length_stage.h"

namespace hikae {

// Step of the coarse scan (m), tolerance of the bisection on the distance (m)
// and its largest number of steps.
inline constexpr double kProjectionStep = 0.1;
inline constexpr double kDistanceTolerance = 0.0005;
inline constexpr int kBisectionSteps = 50;

// The projections tried by the coarse scan from `start` up to the bound:
// steps of 0.1 m, the last one the remainder, so that the bound itself is
// tried last.
std::vector<double> coarse_projections(double start, double bound);

// Chang's method or the port-research-institute method, by the stage's method.
// No candidate that meets the distance in every case is fatal.
void search_projection(tie_length_context& context, tie_length_result& result);

}  // namespace hikae
