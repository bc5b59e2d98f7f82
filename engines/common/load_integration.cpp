/*
 * Walks the load strips from the top down to one depth, splits each strip it uses into two
 * triangles and sums their forces and moments about that depth. The two strip helpers add to one
 * shared result, while the columns they write belong to the caller. The walk stops at the first
 * strip that reaches the depth or starts below it, so the strips must come in order of depth. The
 * tie reaction is added after the walk.
 */
#include "engines/common/load_integration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engines/common/rounding.h"

namespace engine {

namespace {

// A depth this close to a strip bottom counts as that bottom.
constexpr double kDepthTolerance = 0.00001;
constexpr int kDecimals = 3;

class Rounder {
public:
  explicit Rounder(std::optional<Rounding> rounding) : rounding_(rounding) {}
  double operator()(double value) const { return rounding_ ? rounding_->round_to_decimals(value, kDecimals) : value; }

private:
  std::optional<Rounding> rounding_;
};

// The shortest column sets the limit, so an index below it is valid in all of them.
std::size_t capacity_of(const LoadColumns& c) {
  return std::min({c.top.size(), c.bottom.size(), c.intensity_top.size(), c.intensity_bottom.size(),
                   c.other_force.size(), c.force_top.size(), c.force_bottom.size(), c.arm_top.size(),
                   c.arm_bottom.size(), c.moment_top.size(), c.moment_bottom.size()});
}

// A strip wholly above the depth: both triangles written back and added.
void add_whole_strip(const LoadColumns& c, std::size_t i, double depth, const Rounder& rd,
                     const IntegrationOptions& options, IntegrationResult& out) {
  const double top = c.top[i];
  const double bottom = c.bottom[i];
  const double h = bottom - top;
  c.force_top[i] = rd(-c.intensity_top[i] * h / 2.0);
  // A triangle's force acts a third of its height from its wide side. For a strip 0 to 4 m and
  // depth 4 the top arm is 4 - 1.333 = 2.667 and the bottom arm 1.333.
  c.arm_top[i] = rd((depth - top) - h / 3.0);
  c.moment_top[i] = rd(c.force_top[i] * c.arm_top[i]);
  c.force_bottom[i] = rd(-c.intensity_bottom[i] * h / 2.0);
  c.arm_bottom[i] = rd((depth - bottom) + h / 3.0);
  c.moment_bottom[i] = rd(c.force_bottom[i] * c.arm_bottom[i]);
  // Sums the stored, already rounded values, so the totals agree with the written columns.
  out.moment += c.moment_top[i] + c.moment_bottom[i];
  out.force += c.force_top[i] + c.force_bottom[i];
  if (options.mode == IntegrationMode::WithOtherForces) {
    const double p = -c.other_force[i];
    out.moment += rd(p * (depth - bottom));
    out.force += p;
  }
}

// The strip that holds the depth, counted down to it. The other force at its
// bottom lies below the depth and is not taken.
void add_cut_strip(const LoadColumns& c, std::size_t i, double depth, const Rounder& rd,
                   const IntegrationOptions& options, IntegrationResult& out) {
  const double top = c.top[i];
  double at_depth = c.intensity_top[i];
  // Between 10 at 0 m and 20 at 4 m, a depth of 2 gives 15.
  engine::interpolate_linear(top, c.intensity_top[i], c.bottom[i], c.intensity_bottom[i], depth, at_depth);
  at_depth = rd(at_depth);
  const double h = depth - top;
  const double f1 = rd(-c.intensity_top[i] * h / 2.0);
  const double a1 = rd(2.0 * h / 3.0);
  const double f2 = rd(-at_depth * h / 2.0);
  const double a2 = rd(h / 3.0);
  // Comes after the interpolation, which still needs the old bottom and its intensity. Without a
  // cut only the totals change.
  if (options.cut) {
    c.bottom[i] = depth;
    c.intensity_bottom[i] = at_depth;
    c.force_top[i] = f1;
    c.force_bottom[i] = f2;
    c.arm_top[i] = a1;
    c.arm_bottom[i] = a2;
    c.moment_top[i] = rd(f1 * a1);
    c.moment_bottom[i] = rd(f2 * a2);
  }
  out.moment += rd(f1 * a1) + rd(f2 * a2);
  out.force += f1 + f2;
}

}  // namespace

IntegrationResult integrate_load_to_depth(const IntegrationOptions& options, int& strip_count,
                                          const LoadColumns& columns, double tie_reaction,
                                          double origin_offset, double depth) {
  const Rounder rd(options.rounding);
  IntegrationResult out;
  const std::size_t capacity = capacity_of(columns);
  // A negative count becomes 0 before the cast, which would otherwise wrap it to a huge number.
  const std::size_t strips = std::min(capacity, static_cast<std::size_t>(std::max(strip_count, 0)));

  // Strips used: up to and including the one that ends the walk. A strip that
  // starts below the depth ends the walk without being used.
  std::size_t used = 0;
  for (std::size_t i = 0; i < strips; ++i) {
    const double top = columns.top[i];
    const double bottom = columns.bottom[i];
    if (top > depth) break;
    used = i + 1;
    // Stopping here keeps the next strip from being cut to a sliver: bottom 4 and depth 4.000005
    // end the walk.
    const bool ends_at_depth = std::fabs(bottom - depth) < kDepthTolerance;
    if (bottom < depth || ends_at_depth) {
      add_whole_strip(columns, i, depth, rd, options, out);
      if (ends_at_depth) break;
      continue;
    }
    add_cut_strip(columns, i, depth, rd, options, out);
    break;
  }

  // Has to be taken before the reaction's term is added below.
  out.load_moment = out.moment;
  if (options.cut) strip_count = static_cast<int>(used);
  if (depth > 0) {
    out.moment += rd(rd(depth) * rd(tie_reaction));
    out.force += rd(tie_reaction);
    out.reaction = true;
    // This row may have held a strip beyond the cut; it is not counted in strip_count.
    if (options.cut && used < capacity) {
      columns.arm_top[used] = rd(depth);
      columns.force_top[used] = rd(tie_reaction);
      // Measured from origin_offset, unlike the total: depth 2, offset 0.5 and reaction 50 store
      // 75, while the total gains 100.
      columns.moment_top[used] = rd(rd(depth - origin_offset) * rd(tie_reaction));
    }
  }
  return out;
}

}  // namespace engine
