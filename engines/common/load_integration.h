#pragma once
// Integration of a load diagram down to one depth: the shear force and the
// bending moment at that depth of a wall loaded by trapezoidal strips, held by
// the tie reaction at depth 0. Shared by the embedment engine and the report
// programs.
//
// Depths are metres below the tie, positive downward; loads push toward the
// wall and enter as negative forces, the tie reaction is positive.

#include <optional>
#include <span>

#include "engines/common/rounding.h"

namespace engine {

// The columns of one load table, one entry per strip. The caller's table
// stays the owner; every column must have the same length (its capacity).
struct LoadColumns {
  std::span<double> top;               // strip top depth (m)
  std::span<double> bottom;            // strip bottom depth (m)
  std::span<double> intensity_top;     // kN/m2
  std::span<double> intensity_bottom;  // kN/m2
  std::span<double> other_force;       // other external force at the strip bottom (kN/m)
  // Written back: the two load triangles of each strip integrated.
  std::span<double> force_top, force_bottom;
  std::span<double> arm_top, arm_bottom;  // lever arms about the depth
  std::span<double> moment_top, moment_bottom;
};

enum class IntegrationMode {
  LoadsOnly = 0,          // the strips' load triangles
  WithOtherForces = 1,    // also the other external forces at the strip bottoms
};

struct IntegrationOptions {
  IntegrationMode mode = IntegrationMode::LoadsOnly;
  bool cut = false;       // cut the table at the depth (see below)
  // Rounds every intermediate value to 3 decimals by this rule; none: unrounded.
  std::optional<Rounding> rounding;
};

struct IntegrationResult {
  double moment = 0;       // bending moment at the depth (kN.m/m)
  double force = 0;        // shear force at the depth (kN/m)
  double load_moment = 0;  // the moment before the tie reaction's term
  bool reaction = false;   // the tie reaction acted (the depth lies below the tie)
};

// Integrates the strips of `columns` (the first `strip_count`, in order of
// depth) down to `depth`. The triangle columns of the strips wholly above the
// depth are written back in every case.
//
// With options.cut the strip that holds the depth ends there (its bottom, its
// bottom intensity and its triangles replaced), `strip_count` becomes the
// number of strips used, and the row after them receives the depth as top
// lever arm, the tie reaction as top force and its moment about the depth
// measured from `origin_offset` (when the table has that row).
IntegrationResult integrate_load_to_depth(const IntegrationOptions& options, int& strip_count,
                                          const LoadColumns& columns, double tie_reaction,
                                          double origin_offset, double depth);

}  // namespace engine
