/*
 * Sizes a tied wall by balancing moments about the tie, then finds the tie reaction, the point of
 * zero shear and the bending moments. fes_embedment lays active and passive pressures out as
 * strips, sums their moments downwards and solves a cubic in the strip where the two sides
 * balance. For the moments, a load table passes through tie_reaction_from_moments,
 * build_shear_loads, shear_zero_point and fes_moment_diagram in that order, each using values left
 * by an earlier step, above all the reactions in the header. fes_safety_factor repeats the moment
 * balance at a given tip depth and returns the ratio of the two sides.
 */
#include "engines/neire/free_earth.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engines/common/candpick_exchange.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/neire/roots.h"
#include "engines/neire/strip_tables.h"

namespace neire {

namespace {

constexpr double kTopsMeet = 0.00001;
constexpr double kDiagramStep = 0.5;
constexpr double kPointTolerance = 0.00001;
constexpr double kTipTolerance = 0.001;

constexpr const char* kNoBalanceText = "(ERROR)-ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法つりあい深さが検索出来ませんでした.";

double rd3(engine::Rounding rounding, double value) { return rounding.round_to_decimals(value, 3); }

// A zero-load strip from the level 999.9 down to `first_top`.
void start_with_zero_strip(const engine::DepthDatum& tie, formats::LoadStripTable& table, double first_top) {
  table = formats::LoadStripTable{};
  append_strip(table, top_sentinel_depth(tie), first_top, 0.0, 0.0);
}

// Splits the leading zero-load strip at every other load that lies inside it.
void split_zero_part_at_loads(formats::LoadStripTable& table, const OtherLoads& others) {
  const double top = table.top[0];
  // The end of the zero part is read as the bottom of the last strip, so this has to run before
  // the pressure rows are appended. Loads within the tolerance of either end cause no split, which
  // avoids slivers.
  const double bottom = table.bottom[table.count - 1];
  for (int k = 0; k < others.count; ++k) {
    const double d = others.rows[k].depth;
    if (d > top + kBoundaryTolerance && d < bottom - kBoundaryTolerance) split_strip_at(table, d);
  }
}

void append_pressure_rows(formats::LoadStripTable& table, const pressure_load_table& loads) {
  for (int r = 0; r < loads.count; ++r) {
    const pressure_load_row& row = loads.rows[r];
    append_strip(table, row.top, row.bottom, row.intensity[0], row.intensity[1]);
  }
}

// The walk of the balance: the active moments above the passive loads, then
// strip pairs below, one row per pair.
struct BalanceWalk {
  std::vector<formats::EmbedmentLengthRecord::BalanceRow> rows;
  std::vector<int> active_strip;   // per row from 1: the pair's strips
  std::vector<int> passive_strip;
};

BalanceWalk walk_balance(engine::Rounding rounding, const formats::LoadStripTable& a, const formats::LoadStripTable& p,
                         double factor, bool round_factored) {
  // Strip 0 of the passive side is the zero-load strip, so its first real load is strip 1 and two
  // strips are the least that can balance.
  if (p.count < 2) platform::fatal_error(kNoBalanceText);
  const double meet = p.top[1];
  double ma = 0;
  double fma = 0;
  int i = 0;
  // With rounding, every partial sum is rounded and not just the last one, so the result depends
  // on how the loads are divided into strips.
  auto add_factored = [&](double m) { fma = round_factored ? rd3(rounding, fma + factor * m) : fma + factor * m; };
  // Sums the active strips until one starts where the passive loads start. A strip boundary has to
  // exist there: without one the loop runs to a.count and no pair can be formed.
  for (; i < a.count && std::fabs(a.top[i] - meet) > kTopsMeet; ++i) {
    const double m = strip_moment(a, i);
    ma += m;
    add_factored(m);
  }
  if (i == 0 || i == a.count) {
    platform::fatal_error("(ERROR)-主働側と受働側の荷重データの境界が一致しません.");
  }
  BalanceWalk walk;
  // Row 0 is the state at the top of the passive loads: active moments only, a passive moment of
  // 0, and -1 as strip index because no pair belongs to it.
  walk.rows.push_back({a.bottom[i - 1], ma, fma, 0.0});
  walk.active_strip.push_back(-1);
  walk.passive_strip.push_back(-1);
  double mp = 0;
  // Both sides advance together and the row depth comes from the active strip, so the two tables
  // need the same boundaries below the meeting depth. The walk ends with the shorter one.
  for (int f = i, k = 1; f < a.count && k < p.count; ++f, ++k) {
    const double m = strip_moment(a, f);
    add_factored(m);
    ma += m;
    mp += strip_moment(p, k);
    walk.rows.push_back({a.bottom[f], ma, fma, mp});
    walk.active_strip.push_back(f);
    walk.passive_strip.push_back(k);
  }
  return walk;
}

struct BalanceCandidate {
  int upper_row = 0;
  formats::EmbedmentLengthRecord::SideTerms side[2];
  double balance[4] = {};
  double x = 0;  // below the strip top
};

BalanceCandidate solve_candidate(engine::Rounding rounding, const BalanceWalk& walk, int lower_row,
                                 const formats::LoadStripTable& a, const formats::LoadStripTable& p, double factor) {
  BalanceCandidate c;
  c.upper_row = lower_row - 1;
  const auto& upper = walk.rows[c.upper_row];
  const int f = walk.active_strip[lower_row];
  const int k = walk.passive_strip[lower_row];
  strip_moment_polynomial(rounding, a, f, upper.active, c.side[0]);
  strip_moment_polynomial(rounding, p, k, upper.passive, c.side[1]);
  // Passive minus factored active moment as a cubic in x, the distance below the strip top,
  // highest power first. The constant terms carry the moments summed down to the upper row; the
  // active one is still unfactored there, so the factor enters once.
  for (int j = 0; j < 4; ++j) c.balance[j] = c.side[1].c[j] - factor * c.side[0].c[j];
  c.x = smallest_root_in(c.balance, 0.0, a.bottom[f] - a.top[f]);
  return c;
}

}  // namespace

void build_balance_strips(const engine::DepthDatum& tie, const pressure_load_table& active,
                          const pressure_load_table& passive, const OtherLoads& others,
                          formats::LoadStripTable& active_strips, formats::LoadStripTable& passive_strips) {
  if (active.count == 0 || passive.count == 0) platform::fatal_error(kNoBalanceText);
  start_with_zero_strip(tie, active_strips, active.rows[0].top);
  split_zero_part_at_loads(active_strips, others);
  append_pressure_rows(active_strips, active);
  // Other loads go on the active side only, and after the pressure rows, so that strips already
  // exist at the depths below the zero part.
  for (int k = 0; k < others.count; ++k) {
    attach_concentrated(active_strips, others.rows[k].depth, others.rows[k].force);
  }
  start_with_zero_strip(tie, passive_strips, passive.rows[0].top);
  append_pressure_rows(passive_strips, passive);
}

// Writes the moment about the tie of all loads down to x below the strip top as c[0] x^3 + c[1]
// x^2 + c[2] x + c[3]. The trapezoid is split into two triangles: a force q x at depth t + x / 3
// gives the u terms, and a force q x + s x^2 at depth t + 2 x / 3 gives the e terms.
void strip_moment_polynomial(engine::Rounding rounding, const formats::LoadStripTable& table, int k,
                             double moment_at_top, formats::EmbedmentLengthRecord::SideTerms& terms) {
  auto& s = terms;
  s = {};
  s.t = table.top[k];
  s.h = table.bottom[k] - table.top[k];
  s.p1 = table.intensity_top[k];
  s.p2 = table.intensity_bottom[k];
  s.q = rd3(rounding, s.p1 * 0.5);
  // Half the slope of the load. A strip without height gets 0 instead of a division by 0.
  s.s = s.h > 0 ? rd3(rounding, ((s.p2 - s.p1) / s.h) * 0.5) : 0.0;
  s.u2 = rd3(rounding, s.q / 3.0);
  s.u1 = rd3(rounding, s.q * s.t);
  s.e3 = rd3(rounding, 2.0 * s.s / 3.0);
  s.e2 = rd3(rounding, 2.0 * s.q / 3.0 + s.s * s.t);
  s.e1 = rd3(rounding, s.q * s.t);
  // For t = 2, h = 3, p1 = 10 and p2 = 16: q = 5, s = 1, u2 = 1.667, e2 = 5.333, u1 = e1 = 10 and
  // e3 = 0.667, so c = {0.667, 7, 20, moment_at_top}.
  s.c[0] = s.e3;
  s.c[1] = rd3(rounding, s.u2 + s.e2);
  s.c[2] = rd3(rounding, s.u1 + s.e1);
  s.c[3] = rd3(rounding, moment_at_top);
}

void fes_embedment(engine::Rounding rounding, const engine::DepthDatum& tie, int case_index, double safety_factor,
                   const pressure_load_table& active, const pressure_load_table& passive,
                   formats::LoadStripTable& active_strips, formats::LoadStripTable& passive_strips,
                   const OtherLoads& others, formats::EmbedmentLengthRecord& record, double sea_bottom_level,
                   const WallLengthInputs& wall) {
  build_balance_strips(tie, active, passive, others, active_strips, passive_strips);
  strip_forces(rounding, active_strips);
  strip_forces(rounding, passive_strips);
  const BalanceWalk walk = walk_balance(rounding, active_strips, passive_strips, safety_factor, true);
  // Has to come before the copy into record.rows further down, which takes every row of the walk.
  if (static_cast<int>(walk.rows.size()) > formats::kMaxBalanceRows) {
    platform::fatal_error("(ERROR)-ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法根入れ計算の荷重データの分割数が" +
                          std::to_string(formats::kMaxBalanceRows - 1) + "を越えました.");
  }

  std::vector<BalanceCandidate> candidates;
  double previous = walk.rows[0].factored_active - walk.rows[0].passive;
  for (std::size_t r = 1; r < walk.rows.size(); ++r) {
    const double difference = walk.rows[r].factored_active - walk.rows[r].passive;
    // A change of sign between two rows places the balance inside the pair of strips between them.
    // Differences of 120, 30 and -45 give one candidate with row 2 as its lower row. Several
    // changes are possible, so all are collected first.
    if (previous * difference < 0) {
      candidates.push_back(
          solve_candidate(rounding, walk, static_cast<int>(r), active_strips, passive_strips, safety_factor));
    }
    previous = difference;
  }
  if (candidates.empty()) platform::fatal_error(kNoBalanceText);

  std::vector<double> levels;
  for (const BalanceCandidate& c : candidates) {
    const int f = walk.active_strip[c.upper_row + 1];
    // x runs downwards and levels upwards, hence the subtraction. x is rounded as balance_depth is
    // later, so the level offered for choice is the one the record leads to.
    levels.push_back(tie.level_of(active_strips.top[f]) - rd3(rounding, c.x));
  }
  const BalanceCandidate& chosen =
      candidates[engine::choose_candidate_level(case_index, formats::CandidateKind::BalanceLevel, levels)];

  record = formats::EmbedmentLengthRecord{};
  record.safety_factor = safety_factor;
  const int lower = chosen.upper_row + 1;
  // All rows of the walk are copied, but row_count ends at the lower row of the chosen bracket.
  record.row_count = lower + 1;
  for (std::size_t r = 0; r < walk.rows.size(); ++r) record.rows[r] = walk.rows[r];
  for (int k = 0; k < 2; ++k) {
    const auto& row = walk.rows[chosen.upper_row + k];
    record.bracket_depth[k] = row.depth;
    record.bracket_factored_active[k] = row.factored_active;
    record.bracket_passive[k] = row.passive;
  }
  record.side[0] = chosen.side[0];
  record.side[1] = chosen.side[1];
  for (int j = 0; j < 4; ++j) record.balance[j] = chosen.balance[j];
  record.balance_depth = rd3(rounding, chosen.x);
  record.sea_bottom_level = sea_bottom_level;
  record.strip_top_level = tie.level_of(active_strips.top[walk.active_strip[lower]]);
  // The safety factor does not appear here because it already multiplied the active moments. With
  // the sea bottom at -8, the strip top at -10 and x = 1.234 the depth is 3.234. A pile top at 2
  // gives a length of 13.234, which a unit of 0.5 raises to 13.5, with the tip at -11.5.
  record.required_depth = sea_bottom_level - (record.strip_top_level - record.balance_depth);
  record.pile_top_level = wall.pile_top_level;
  record.length = wall.pile_top_level - (sea_bottom_level - record.required_depth);
  record.rounded_length = round_up_to_unit(rounding, record.length, wall.rounding_unit);
  record.tip_level = wall.pile_top_level - record.rounded_length;
}

// Treats the wall as a beam on the tie and on a support at the virtual sea bottom. The force and
// moment totals must be filled in beforehand. A force of 100 with a moment of 600 and a depth of 8
// gives 600 / 8 = 75 at the bottom and 100 - 75 = 25 at the tie. Without a rounding rule the
// values stay as computed.
void tie_reaction_from_moments(std::optional<engine::Rounding> rounding, formats::LoadStripTable& strips,
                               double virtual_bottom_depth) {
  // Written as a negation so that NaN is stopped too, not only 0 and negative depths.
  if (!(virtual_bottom_depth > 0)) {
    platform::fatal_error("(ERROR)-仮想海底面がタイ材取付高より下にありません.");
  }
  auto rd = [rounding](double v) { return rounding ? rd3(*rounding, v) : v; };
  strips.totals[formats::kLeverLength] = virtual_bottom_depth;
  const double bottom = rd(strips.totals[formats::kTotalMoment] / virtual_bottom_depth);
  strips.header[formats::kBottomReaction] = bottom;
  strips.header[formats::kTieReaction] = rd(strips.totals[formats::kTotalForce] - bottom);
  strips.header[formats::kLoadTopHeight] = rd(strips.count > 0 ? -strips.top[0] : 0.0);
}

void build_shear_loads(const engine::DepthDatum& tie, const formats::LoadStripTable& reaction, const OtherLoads& others,
                       formats::LoadStripTable& shear_loads) {
  if (reaction.count == 0) platform::fatal_error("(ERROR)-せん断力０点が検索できませんでした.");
  start_with_zero_strip(tie, shear_loads, reaction.top[0]);
  split_zero_part_at_loads(shear_loads, others);
  for (int i = 0; i < reaction.count; ++i) {
    append_strip(shear_loads, reaction.top[i], reaction.bottom[i], reaction.intensity_top[i],
                 reaction.intensity_bottom[i]);
    const int k = shear_loads.count - 1;
    // append_strip receives only depths and intensities, so the kind and the force, lever and
    // moment columns have to be carried over one by one.
    shear_loads.kind[k] = reaction.kind[i];
    shear_loads.force_top[k] = reaction.force_top[i];
    shear_loads.force_bottom[k] = reaction.force_bottom[i];
    shear_loads.lever_top[k] = reaction.lever_top[i];
    shear_loads.lever_bottom[k] = reaction.lever_bottom[i];
    shear_loads.moment_top[k] = reaction.moment_top[i];
    shear_loads.moment_bottom[k] = reaction.moment_bottom[i];
  }
  for (int k = 0; k < others.count; ++k) {
    const OtherLoad& load = others.rows[k];
    attach_concentrated(shear_loads, load.depth, load.force, load.moment);
  }
  // Totals and header come over unchanged because walk_shear and the moment diagram read the
  // reactions from this table.
  for (int j = 0; j < 5; ++j) shear_loads.totals[j] = reaction.totals[j];
  for (int j = 0; j < 3; ++j) shear_loads.header[j] = reaction.header[j];
}

namespace {

// True when the shear went from `before` to `after` through 0 (0 itself counts).
bool crosses_zero(double before, double after) {
  // Arriving at 0 counts but leaving it does not, so a zero on a strip boundary belongs to the
  // strip above and is not found twice.
  return (before > 0 && after <= 0) || (before < 0 && after >= 0);
}

enum class ZeroAt { None, InsideStrip, StripBottom };

struct ShearWalk {
  ZeroAt where = ZeroAt::None;
  int strip = 0;
  double top_shear = 0;  // shear at the top of the zero strip, tie reaction included
};

// Goes down the strips in the order in which the shear changes: the distributed load, then the
// force at the strip bottom, then the tie reaction at depth 0. Zeros count only below the tie, so
// some strip must end within kPointTolerance of depth 0, or none is found. Each strip visited is
// added to max_strips, which therefore ends with the strip that holds the zero.
ShearWalk walk_shear(const formats::LoadStripTable& loads, formats::ShearZeroRecord& record,
                     formats::LoadStripTable& max_strips) {
  const double tie = loads.header[formats::kTieReaction];
  double shear = 0;
  double cumulative = 0;
  bool below_tie = false;
  for (int i = 0; i < loads.count; ++i) {
    if (i >= formats::kMaxShearRows) {
      platform::fatal_error("(ERROR)-せん断力０点計算の荷重データの分割数が" + std::to_string(formats::kMaxShearRows) +
                            "を越えました.");
    }
    append_strip(max_strips, loads.top[i], loads.bottom[i], loads.intensity_top[i], loads.intensity_bottom[i]);
    auto& row = record.rows[i];
    row.depth = loads.bottom[i];
    row.load = loads.force_top[i] + loads.force_bottom[i];
    cumulative += row.load;
    const double at_top = shear;
    shear -= row.load;
    row.cumulative = cumulative;
    row.shear = shear;
    // Tested before the concentrated force is applied, since that force acts at the strip bottom
    // and has no part in a zero higher up. With 40 at the top and a strip load of 80 the shear
    // ends at -40, so the zero lies inside.
    if (below_tie && crosses_zero(at_top, shear)) return {ZeroAt::InsideStrip, i, at_top};
    const double before_force = shear;
    cumulative += loads.concentrated_force[i];
    shear -= loads.concentrated_force[i];
    row.cumulative = cumulative;
    row.shear = shear;
    // A force changes the shear at a single depth, so a zero crossed here is the strip bottom
    // itself and needs no root.
    if (below_tie && loads.concentrated_force[i] != 0 && crosses_zero(before_force, shear)) {
      return {ZeroAt::StripBottom, i, 0.0};
    }
    if (!below_tie && std::fabs(loads.bottom[i]) < kPointTolerance) {
      // The row for the tie depth was stored before this, so it shows the shear without the
      // reaction; the rows below include it.
      shear += tie;
      below_tie = true;
      if (shear == 0) return {ZeroAt::StripBottom, i, 0.0};
    }
  }
  return {};
}

}  // namespace

double shear_zero_point(engine::Rounding rounding, const formats::LoadStripTable& shear_loads, const OtherLoads& others,
                        formats::ShearZeroRecord& record, formats::LoadStripTable& max_strips,
                        OtherLoads& zero_shear_others) {
  record = formats::ShearZeroRecord{};
  max_strips = formats::LoadStripTable{};
  const double tie = shear_loads.header[formats::kTieReaction];
  record.tie_reaction = tie;
  max_strips.header[formats::kTieReaction] = tie;
  max_strips.header[formats::kLoadTopHeight] = shear_loads.count > 1 ? -shear_loads.top[1] : 0.0;

  const ShearWalk walk = walk_shear(shear_loads, record, max_strips);
  if (walk.where == ZeroAt::None) platform::fatal_error("(ERROR)-せん断力０点が検索できませんでした.");
  const int i = walk.strip;
  record.row_count = i + 1;
  const double top = shear_loads.top[i];
  if (walk.where == ZeroAt::StripBottom) {
    record.distance = 0;
    record.depth = shear_loads.bottom[i];
    record.intensity = shear_loads.intensity_bottom[i];
  } else {
    const double p1 = shear_loads.intensity_top[i];
    const double h = shear_loads.bottom[i] - top;
    // Inside the strip the shear is S0 - p1 x - (slope / 2) x^2. With S0 = 40, p1 = 10 and no
    // slope this is 40 - 10 x, and the distance is 4.
    const double slope = rd3(rounding, (shear_loads.intensity_bottom[i] - p1) / h);
    const double square = rd3(rounding, -slope / 2.0);
    record.top_shear = walk.top_shear;
    record.top_intensity = p1;
    record.slope = slope;
    record.quadratic[0] = walk.top_shear;
    record.quadratic[1] = -p1;
    record.quadratic[2] = square;
    // The root finder gets the highest power first, with 0 for the cubic term, while
    // record.quadratic holds the lowest power first.
    const double shear_polynomial[4] = {0.0, square, -p1, walk.top_shear};
    record.distance = rd3(rounding, smallest_root_in(shear_polynomial, 0.0, h));
    record.depth = top + record.distance;
    record.intensity = rd3(rounding, slope * record.distance + p1);
  }

  const double z = record.depth;
  // max_strips was filled without concentrated forces, so they are missing from this moment and
  // are added from `others` below.
  const engine::IntegrationResult at_zero = engine::integrate_load_to_depth(
      {engine::IntegrationMode::LoadsOnly, true, rounding}, max_strips.count, neire::strip_columns(max_strips), tie,
      max_strips.header[formats::kLoadTopHeight], z);
  // The zero point is stored one place behind the last strip. count is not raised, so it is not
  // taken for a load strip.
  const int extra = max_strips.count;
  max_strips.top[extra] = z;
  max_strips.moment_top[extra] = at_zero.moment;
  max_strips.totals[formats::kTotalDistributedMoment] = at_zero.load_moment;
  max_strips.totals[formats::kTotalDistributedForce] = at_zero.force;

  // `others` must be a different object from zero_shear_others, which is emptied before the loads
  // are read.
  zero_shear_others = OtherLoads{};
  for (int k = 0; k < others.count; ++k) {
    const OtherLoad& load = others.rows[k];
    // Loads below the zero point have no arm about it and are left out. The sign of the others is
    // turned because a load acting with the pressure lowers the moment built up by the tie: 50 at
    // depth 1 with z = 4 gives -50 * 3 = -150.
    if (load.depth > z) continue;
    OtherLoad& copy = zero_shear_others.rows[zero_shear_others.count++];
    copy.depth = load.depth;
    copy.name = load.name;
    copy.arm = z - load.depth;
    copy.force = -load.force;
    copy.moment = rd3(rounding, copy.force * copy.arm);
    zero_shear_others.moment_total += copy.moment;
    zero_shear_others.force_total += copy.force;
  }
  max_strips.totals[formats::kTotalMoment] =
      max_strips.totals[formats::kTotalDistributedMoment] + zero_shear_others.moment_total;
  max_strips.totals[formats::kTotalForce] =
      max_strips.totals[formats::kTotalDistributedForce] + zero_shear_others.force_total;
  return at_zero.moment + zero_shear_others.moment_total;
}

namespace {

[[noreturn]] void too_many_points() {
  // Two rows stay free because callers write points of their own behind the diagram, such as the
  // maximum moment.
  platform::fatal_error("(ERROR)-曲げモーメントの算出点が" + std::to_string(formats::kMaxMomentRows - 2) +
                        "を越えたため領域が確保できません.");
}

}  // namespace

void moment_diagram_rows(formats::LoadStripTable& loads, MomentDiagram& table,
                         std::optional<engine::Rounding> rounding) {
  table = MomentDiagram{};
  if (loads.count < 2) platform::fatal_error("(ERROR)-曲げモーメントを算出する荷重データがありません.");
  std::vector<double> points{loads.bottom[0]};
  for (int k = 1; k < loads.count; ++k) {
    const double top = loads.top[k];
    const double thickness = loads.bottom[k] - top;
    // The negated comparison also catches NaN. It has to precede the cast to int, which is
    // undefined for a value that does not fit.
    if (!(thickness / kDiagramStep < formats::kMaxMomentRows)) too_many_points();
    const int steps = static_cast<int>(std::floor(thickness / kDiagramStep));
    for (int j = 1; j <= steps; ++j) points.push_back(top + kDiagramStep * j);
    // Adds the strip bottom when the steps do not land on it. A thickness of 1.2 gives points at
    // 0.5, 1.0 and 1.2 below the top; a thickness of 1.0 gives 0.5 and 1.0 only. A strip without
    // thickness adds no point.
    if (thickness - kDiagramStep * steps > kPointTolerance) points.push_back(loads.bottom[k]);
  }
  const double end = loads.bottom[loads.count - 1];
  const engine::IntegrationOptions options{engine::IntegrationMode::WithOtherForces, false, rounding};
  formats::LoadStripTable work = loads;
  for (double z : points) {
    if (table.count >= formats::kMaxMomentRows - 2) too_many_points();
    const int r = table.count++;
    // The last point is set from equilibrium instead of being integrated: the shear equals the
    // bottom reaction with its sign turned, and the moment is exactly 0, whatever rounding was
    // used above it.
    if (std::fabs(z - end) < kPointTolerance) {
      table.depth[r] = end;
      table.shear[r] = -loads.header[formats::kBottomReaction];
      table.moment[r] = 0;
      return;
    }
    const engine::IntegrationResult at =
        engine::integrate_load_to_depth(options, work.count, neire::strip_columns(work),
                                        loads.header[formats::kTieReaction], loads.header[formats::kLoadTopHeight], z);
    table.depth[r] = z;
    table.shear[r] = at.force;
    table.moment[r] = at.moment;
  }
}

void fes_moment_diagram(formats::LoadStripTable& shear_loads, MomentDiagram& table, double zero_shear_depth,
                        double max_moment) {
  // Replaces the height copied from the reaction table with the top of strip 1, before the diagram
  // hands it to the integration.
  shear_loads.header[formats::kLoadTopHeight] = shear_loads.count > 1 ? -shear_loads.top[1] : 0.0;
  moment_diagram_rows(shear_loads, table, std::nullopt);
  // The maximum goes behind the diagram rows and max_row points to it; count stays as it is, so
  // the row is not part of the diagram.
  const int r = table.count;
  table.depth[r] = zero_shear_depth;
  table.shear[r] = 0;
  table.moment[r] = max_moment;
  table.max_row = r;
  table.second_row = 0;
}

// Positions are measured downwards from the bottom of strip 0, and a negative one ends the run.
// Each position gets its row, in the order given. One beyond the last strip keeps its depth, while
// its shear and moment stay as the emptied table left them.
void user_moments(std::span<const double> positions, const formats::LoadStripTable& loads, MomentDiagram& table,
                  std::optional<engine::Rounding> rounding) {
  table = MomentDiagram{};
  if (loads.count == 0) return;
  const double top = loads.bottom[0];
  const double reach = loads.bottom[loads.count - 1] - top;
  formats::LoadStripTable work = loads;
  const engine::IntegrationOptions options{engine::IntegrationMode::WithOtherForces, false, rounding};
  for (double g : positions) {
    if (g < 0) {
      platform::fatal_error("(ERROR)-任意位置の曲げモーメントの算出で指定した位置が範囲を越えています.");
    }
    const int r = table.count++;
    table.depth[r] = top + g;
    if (g > reach) continue;
    const engine::IntegrationResult at = engine::integrate_load_to_depth(
        options, work.count, neire::strip_columns(work), loads.header[formats::kTieReaction],
        loads.header[formats::kLoadTopHeight], top + g);
    table.shear[r] = at.force;
    table.moment[r] = at.moment;
  }
}

namespace {

// The last row of a side reaches down to `depth`, its intensity carried on
// along the row's own slope.
void extend_last_row(pressure_load_table& loads, double depth) {
  if (loads.count == 0) return;
  pressure_load_row& last = loads.rows[loads.count - 1];
  // A row that already reaches the depth within kTipTolerance stays as it is, and a row without
  // height has no slope to follow.
  if (depth <= last.bottom + kTipTolerance || !(last.bottom > last.top)) return;
  double at_depth = last.intensity[1];
  // An intensity of 10 at depth 5 and 12 at depth 6 gives 16 at depth 8. The old bottom is still
  // needed here, so it is changed only afterwards.
  engine::interpolate_linear(last.top, last.intensity[0], last.bottom, last.intensity[1], depth, at_depth);
  last.bottom = depth;
  last.intensity[1] = at_depth;
}

}  // namespace

TipMoments fes_safety_factor(engine::Rounding rounding, const engine::DepthDatum& tie,
                             const pressure_load_table& active, const pressure_load_table& passive,
                             const OtherLoads& others, double tip_depth) {
  constexpr const char* kNoPairText = "(ERROR)-ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法決定根入れ長の安全率が計算できませんでした.";
  // The last rows are lengthened on copies, so the caller's pressure tables keep their extent.
  pressure_load_table a = active;
  pressure_load_table p = passive;
  extend_last_row(a, tip_depth);
  extend_last_row(p, tip_depth);
  auto a_strips = std::make_unique<formats::LoadStripTable>();
  auto p_strips = std::make_unique<formats::LoadStripTable>();
  build_balance_strips(tie, a, p, others, *a_strips, *p_strips);
  // A strip boundary at the tip gives the walk a row at that depth, which the search below depends
  // on. The splits come before strip_forces so that the forces belong to the divided strips.
  split_strip_at(*a_strips, tip_depth);
  split_strip_at(*p_strips, tip_depth);
  strip_forces(rounding, *a_strips);
  strip_forces(rounding, *p_strips);
  // A factor of 1 without rounding gives the plain moments, since here the factor is the result
  // and not an input.
  const BalanceWalk walk = walk_balance(rounding, *a_strips, *p_strips, 1.0, false);
  // Row 0 is left out because it has no passive moment. At the tip row, moments of 1500 passive
  // and 1000 active give 1.5; an active moment of 0 ends the run before the division.
  for (std::size_t r = 1; r < walk.rows.size(); ++r) {
    const auto& row = walk.rows[r];
    if (std::fabs(row.depth - tip_depth) >= kTipTolerance) continue;
    if (row.active == 0) platform::fatal_error(kNoPairText);
    return {row.active, row.passive, rounding.round_to_decimals(row.passive / row.active, 2)};
  }
  platform::fatal_error(kNoPairText);
}

}  // namespace neire
