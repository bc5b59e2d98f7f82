/*
 * Locates the levels where passive strength catches up with active pressure, lets one be adopted,
 * and derives the load tables from the result. Lookups run on DiagramView copies, so both kinds of
 * diagram share the same row logic. Results pass through CaseLoads: the search or the user fills
 * `candidates`, choosing one fills `virtual_bottom`, and the candidates also split the reaction
 * tables. build_reaction_tables has to run before build_net_load_table, which reads its output.
 * Active and passive rows are paired by index from the sea bottom down, so both sides need the
 * same levels there.
 */
#include "engines/epress/virtual_bottom.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engines/common/candpick_exchange.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/epress/layer_tables.h"

namespace epress {

namespace {

// Raised in two places: by the search for the balance method, and by choose_virtual_bottom for
// whichever method still has an empty list.
constexpr const char* kNotDetected =
    "全土層が[受働(土圧)強度＜主働(土圧+水圧)強度]となり、仮想海底面が検出できませんでした．";
constexpr const char* kUserLevelTooHigh =
    "指定した仮想海底面位置が、最大の土層位置よりも高くなっています．";
constexpr const char* kUserLevelNotFound =
    "全土層を超えても指定した仮想海底面位置が検索できませんでした．";
constexpr const char* kCandidatesFull = "(ERROR)-仮想海底面の候補数が上限を超えました.";
constexpr const char* kLoadTableFull = "(ERROR)-地盤反力・荷重強度表の行数が上限を超えました.";

double r3(engine::Rounding rounding, double value) { return rounding.round_to_decimals(value, 3); }

// The comparison is strict: levels exactly one tolerance apart count as different.
bool same_level(double a, double b) { return std::fabs(a - b) < kLevelTolerance; }

// A diagram as the lookups below see it: levels and top and bottom values.
struct DiagramView {
  int count;
  // Parallel arrays of `count` entries with levels descending. Row i describes the strip from
  // level[i] down to level[i + 1], so the last row merely closes the diagram.
  std::vector<double> level, top, bottom;
};

// The active side: earth plus residual water pressure.
DiagramView active_view(const active_pressure_diagram& d) {
  DiagramView view{d.count, {}, {}, {}};
  for (int i = 0; i < d.count; ++i) {
    view.level.push_back(d.rows[i].level);
    // Dynamic water pressure is left out here, so it has no influence on where the strengths meet;
    // build_reaction_tables adds it afterwards.
    view.top.push_back(d.rows[i].earth[0] + d.rows[i].residual[0]);
    view.bottom.push_back(d.rows[i].earth[1] + d.rows[i].residual[1]);
  }
  return view;
}

// Passive rows have their own numbering from the sea bottom down: row 0 here stands beside row
// `dsb_row` of the active diagram.
DiagramView passive_view(const passive_pressure_diagram& d) {
  DiagramView view{d.count, {}, {}, {}};
  for (int j = 0; j < d.count; ++j) {
    view.level.push_back(d.rows[j].level);
    view.top.push_back(d.rows[j].passive[0]);
    view.bottom.push_back(d.rows[j].passive[1]);
  }
  return view;
}

// The first row at the level (within the tolerance) or below it; -1 when none.
int first_row_at_or_below(const DiagramView& view, double level) {
  for (int i = 0; i < view.count; ++i) {
    if (same_level(view.level[i], level) || view.level[i] < level) return i;
  }
  return -1;
}

// The value at the top of row i; the closing row carries no values of its own,
// so the bottom of the strip above stands for it.
double row_top_value(const DiagramView& view, int i) {
  return (i == view.count - 1 && i > 0) ? view.bottom[i - 1] : view.top[i];
}

// The value of a diagram at the user's level.
double value_at_user_level(const DiagramView& view, double level) {
  // An empty diagram is reported with the same message as a level above the first row. Once past
  // this test, a level that is not on a row has at least one row above it, which the interpolation
  // below needs.
  if (view.count == 0 || (view.level[0] < level && !same_level(view.level[0], level))) {
    platform::fatal_error(kUserLevelTooHigh);
  }
  const int i = first_row_at_or_below(view, level);
  if (i < 0) platform::fatal_error(kUserLevelNotFound);
  if (same_level(view.level[i], level)) {
    return i == view.count - 1 ? row_top_value(view, i) : std::max(view.top[i], view.bottom[i]);
  }
  // Row i is strictly below the level, so the strip starts at i - 1. For level -16 in a strip from
  // -15 to -20 with values 40 to 50, this gives 40 + 10 x 1 / 5 = 42.
  const int k = i - 1;
  return view.top[k] +
         (view.bottom[k] - view.top[k]) * (view.level[k] - level) / (view.level[k] - view.level[i]);
}

struct Bracket {
  double upper_level, lower_level, upper_value, lower_value;
};

// The diagram levels and values around an adopted level.
Bracket bracket_level(const DiagramView& view, double level) {
  if (view.count == 0) return {level, level, 0.0, 0.0};
  int i = first_row_at_or_below(view, level);
  // A level below the whole diagram is treated as if it lay on the closing row.
  if (i < 0) i = view.count - 1;
  // On a row the bracket shrinks to that one level: the upper value comes from the strip ending
  // there and the lower one from the strip starting there. Above the first row there is no strip,
  // hence 0.
  if (i <= 0 || same_level(view.level[i], level)) {
    const double upper = i > 0 ? view.bottom[i - 1] : 0.0;
    return {view.level[i], view.level[i], upper, row_top_value(view, i)};
  }
  return {view.level[i - 1], view.level[i], view.top[i - 1], view.bottom[i - 1]};
}

void add_candidate(virtual_bottom_candidates& list, int at, const virtual_bottom_candidate& entry) {
  ensure_room(list.count, kMaxCandidates, kCandidatesFull);
  // The tail moves one place down from its far end, because a forward copy would overwrite entries
  // not yet moved. With `at` equal to the count nothing moves and the entry is appended. The room
  // check must come first, since the copy writes one slot past the current count.
  std::copy_backward(list.entries.begin() + at, list.entries.begin() + list.count,
                     list.entries.begin() + list.count + 1);
  list.entries[at] = entry;
  ++list.count;
}

void push_row(load_table& table, double level, double top, double bottom) {
  ensure_room(table.count, kMaxLoadRows, kLoadTableFull);
  table.rows[table.count++] = {level, {top, bottom}};
}

// A reaction table from a diagram's levels and values, with a further row at
// each candidate level inside a strip (`candidate_value` picks the side's
// value of a candidate).
template <typename ValueOf>
void build_reaction_table(const DiagramView& view, const virtual_bottom_candidates& candidates,
                          ValueOf candidate_value, load_table& table) {
  // Cleared first, so an empty diagram leaves an empty table and not the rows of an earlier call.
  table = {};
  if (view.count == 0) return;
  for (int i = 0; i + 1 < view.count; ++i) {
    // The part of the strip not yet written. Each split closes it at the candidate and reopens it
    // there, so the candidates must be in descending level order. A strip from -10 to -15 with
    // values 30 to 40 and a candidate of 36 at -13 becomes -10: 30 to 36 and -13: 36 to 40.
    double open_level = view.level[i];
    double open_top = view.top[i];
    for (int k = 0; k < candidates.count; ++k) {
      const virtual_bottom_candidate& c = candidates.entries[k];
      // Candidates on a row level, within the tolerance, are skipped because the row already
      // stands there and a split would add a strip without height.
      const bool inside = c.level < view.level[i] - kLevelTolerance &&
                          c.level > view.level[i + 1] + kLevelTolerance;
      // A level that stands twice among the candidates splits the strip once.
      if (!inside || same_level(c.level, open_level)) continue;
      push_row(table, open_level, open_top, candidate_value(c));
      open_level = c.level;
      open_top = candidate_value(c);
    }
    push_row(table, open_level, open_top, view.bottom[i]);
  }
  const int last = view.count - 1;
  push_row(table, view.level[last], view.top[last], view.bottom[last]);
}

// Removes a row when the next one is still at or above the tie, so the strip containing the tie
// leads the table. Levels 3.0, 1.5, 0.0 with a tie at 1.0 lose just the first row. The last row
// stays whatever the tie level.
template <typename Table>
int drop_rows_above(Table& table, double tie_level) {
  int drop = 0;
  while (drop + 1 < table.count && table.rows[drop + 1].level >= tie_level) ++drop;
  if (drop == 0) return 0;
  std::copy(table.rows.begin() + drop, table.rows.begin() + table.count, table.rows.begin());
  table.count -= drop;
  return drop;
}

}  // namespace

int crossing_in_interval(engine::Rounding rounding, double top_level, double height, double a0, double a1, double p0,
                         double p1, virtual_bottom_candidate& found) {
  // The lines miss each other only if passive is strictly below, or strictly above, at both ends.
  // Equality at either end counts as a meeting. `found` is left untouched on this path.
  if ((p0 < a0 && p1 < a1) || (p0 > a0 && p1 > a1)) return -1;
  double level = top_level;
  double active = std::max(a0, a1);
  double passive = std::max(p0, p1);
  if (height != 0.0) {
    // The change of the gap active minus passive over the interval. For active 30 to 40 and
    // passive 0 to 60 over 5 m it is 10 - 60 = -50, so the meeting lies 5 x (-30 / -50) = 3 m
    // down, at 36. Zero here means parallel lines, which after the test above can only be
    // coincident ones.
    const double denominator = (a1 - a0) - (p1 - p0);
    level = denominator != 0.0 ? top_level - height * (p0 - a0) / denominator : top_level;
    active = a0 + (a1 - a0) * (top_level - level) / height;
    passive = p0 + (p1 - p0) * (top_level - level) / height;
  }
  found = {r3(rounding, level), r3(rounding, active), r3(rounding, passive)};
  return 0;
}

void find_virtual_bottom(engine::Rounding rounding, CaseLoads& loads, int method) {
  const DiagramView a = active_view(loads.active_diagram);
  const DiagramView p = passive_view(loads.passive_diagram);
  virtual_bottom_candidates& list = loads.candidates;
  list.count = 0;
  const auto compare = [&](double x, double h, double a0, double a1, double p0, double p1) {
    virtual_bottom_candidate found;
    if (crossing_in_interval(rounding, x, h, a0, a1, p0, p1, found) == 0) add_candidate(list, list.count, found);
  };

  // From the step at the sea bottom down, strip and step in turn; the step at
  // the closing row of either diagram is not compared.
  const int s = loads.active_diagram.dsb_row;
  const int last_active = a.count - 1;
  const int last_passive = p.count - 1;
  if (s >= 0 && s < last_active && last_passive > 0) {
    // Passive pressure starts from 0 at the sea bottom. With active stepping from 25 to 30 and
    // passive from 0 to 31, the order reverses within the step and the sea bottom itself becomes a
    // candidate.
    compare(a.level[s], 0.0, s > 0 ? a.bottom[s - 1] : 0.0, a.top[s], 0.0, p.top[0]);
    int i = s;
    int j = 0;
    while (i < last_active && j < last_passive) {
      // Levels and height are read from the active side alone. A meeting exactly on a row level
      // satisfies both the strip and the adjoining step, so one level can be listed more than
      // once.
      compare(a.level[i], a.level[i] - a.level[i + 1], a.top[i], a.bottom[i], p.top[j], p.bottom[j]);
      ++i;
      ++j;
      // Either index may now be on a closing row, which has no top value to compare.
      if (i >= last_active || j >= last_passive) break;
      compare(a.level[i], 0.0, a.bottom[i - 1], a.top[i], p.bottom[j - 1], p.top[j]);
    }
  }
  if (list.count == 0 && method == kBalanceOfStrengths) platform::fatal_error(kNotDetected);
}

void fixed_virtual_bottom(CaseLoads& loads, double design_sea_bottom) {
  loads.candidates = {};
  loads.candidates.count = 1;
  loads.candidates.entries[0] = {design_sea_bottom, 0.0, 0.0};
}

int user_virtual_bottom(engine::Rounding rounding, CaseLoads& loads, double level) {
  // Both sides are evaluated before the list is searched, so a level outside either diagram ends
  // the run even if a candidate lies close to it.
  const double active = value_at_user_level(active_view(loads.active_diagram), level);
  const double passive = value_at_user_level(passive_view(loads.passive_diagram), level);
  virtual_bottom_candidates& list = loads.candidates;
  int at = list.count;
  for (int k = 0; k < list.count; ++k) {
    if (same_level(list.entries[k].level, level)) return k;
    // The list descends, so the first lower candidate marks the insertion point; if there is none,
    // the level goes at the end.
    if (list.entries[k].level < level) {
      at = k;
      break;
    }
  }
  add_candidate(list, at, {level, r3(rounding, active), r3(rounding, passive)});
  return at;
}

void choose_virtual_bottom(CaseLoads& loads, int case_number, int method, int user_index) {
  const virtual_bottom_candidates& list = loads.candidates;
  if (list.count == 0) platform::fatal_error(kNotDetected);
  int index = 0;
  if (list.count >= 2) {
    if (method == kUserGivenLevel) {
      // The user's index counts only when there are several candidates; with a single one, index 0
      // is taken regardless.
      index = std::clamp(user_index, 0, list.count - 1);
    } else {
      std::vector<double> levels;
      for (int k = 0; k < list.count; ++k) levels.push_back(list.entries[k].level);
      index = engine::choose_candidate_level(case_number, formats::CandidateKind::VirtualBottom, levels);
    }
  }
  set_virtual_bottom(loads, index);
}

// The index must lie within the candidate list; it is not checked here.
void set_virtual_bottom(CaseLoads& loads, int index) {
  const double level = loads.candidates.entries[index].level;
  const Bracket active = bracket_level(active_view(loads.active_diagram), level);
  const Bracket passive = bracket_level(passive_view(loads.passive_diagram), level);
  virtual_bottom_state& state = loads.virtual_bottom;
  state.level = level;
  // The lower of the two upper levels and the higher of the two lower ones leave the span that
  // both brackets share.
  state.upper_level = std::min(active.upper_level, passive.upper_level);
  state.lower_level = std::max(active.lower_level, passive.lower_level);
  state.active_upper = active.upper_value;
  state.active_lower = active.lower_value;
  state.passive_upper = passive.upper_value;
  state.passive_lower = passive.lower_value;
}

// Dynamic pressure is added to a local view, so the diagram itself keeps its separate components.
// Both tables are split at the same candidates, which keeps their rows paired for the net load.
void build_reaction_tables(CaseLoads& loads) {
  // The active reaction counts the dynamic water pressure as well.
  DiagramView active = active_view(loads.active_diagram);
  for (int i = 0; i < active.count; ++i) {
    active.top[i] += loads.active_diagram.rows[i].dynamic[0];
    active.bottom[i] += loads.active_diagram.rows[i].dynamic[1];
  }
  build_reaction_table(active, loads.candidates,
                       [](const virtual_bottom_candidate& c) { return c.active; },
                       loads.active_reaction);
  build_reaction_table(passive_view(loads.passive_diagram), loads.candidates,
                       [](const virtual_bottom_candidate& c) { return c.passive; },
                       loads.passive_reaction);
}

void build_net_load_table(CaseLoads& loads, bool deflection, int dsb_row) {
  const load_table& active = loads.active_reaction;
  const load_table& passive = loads.passive_reaction;
  load_table& net = loads.net_load;
  net = {};
  net.count = active.count;
  for (int r = 0; r < active.count; ++r) {
    net.rows[r] = active.rows[r];
    // Passive row 0 belongs to the sea-bottom row. Above it, and past the end of the passive
    // table, the active value copied just before stays as the net load.
    const int j = r - dsb_row;
    if (r < dsb_row || j >= passive.count) continue;
    for (int end = 0; end < 2; ++end) {
      const double a = active.rows[r].value[end];
      // With active 40 and passive 60 the net value is 40 - 40 = 0 when capped and 40 - 60 = -20
      // for the deflection curve.
      const double p = deflection ? passive.rows[j].value[end] : std::min(passive.rows[j].value[end], a);
      net.rows[r].value[end] = a - p;
    }
  }
}

void cut_loads_above_tie(CaseLoads& loads, double tie_level) {
  active_pressure_diagram& diagram = loads.active_diagram;
  const int dropped = drop_rows_above(diagram, tie_level);
  // The sea-bottom index has to move with the rows, or it would point too far down. The passive
  // reaction table is not cut, as its rows are counted from the sea bottom.
  diagram.dsb_row = std::max(diagram.dsb_row - dropped, 0);
  drop_rows_above(loads.active_reaction, tie_level);
  drop_rows_above(loads.net_load, tie_level);
}

}  // namespace epress
