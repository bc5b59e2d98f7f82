#include "tools/run_checks/deflection_curve_rows.h"

#include <cmath>
#include <utility>

#include "formats/gairyok_dat.h"
#include "formats/rounding.h"

namespace sweep {

namespace {

constexpr char kEmbedmentCheck[] = "たわみ曲線法の根入れ";
constexpr char kMomentCheck[] = "たわみ曲線法の曲げモーメント図";
// A boundary and a load at the same depth, as the engine tells them apart.
constexpr double kSameDepth = 0.0001;
// Two points of the diagram, or a point and a strip's bottom, at one depth.
constexpr double kSamePoint = 0.00001;
// The diagram's step down a strip (m).
constexpr double kDiagramStep = 0.5;
// A trial table holds at most 49 trial rows and the zero of the angle.
constexpr std::size_t kMostTrials = 49;
// How near the engine brings the depth of the angle's zero (m): the angle
// printed there is within this distance times its slope of 0, and the bottom
// reaction, rounded to 3 decimals there, may take the neighbouring last digit
// (the tie reaction with it, and the diagram's moments that times the depth).
constexpr double kZeroBracket = 2e-6;
constexpr double kReactionDigit = 0.001;

// Values the sweep works out the way the engine does, compared within the
// half of the printed last digit and the roundings of the loads file.
double tolerance_for(double value) { return 0.002 + 1e-5 * std::fabs(value); }

double intensity_at(const NetLoadStrip& strip, double depth) {
  const double height = strip.bottom - strip.top;
  if (height == 0.0) return strip.top_intensity;
  return strip.top_intensity + (strip.bottom_intensity - strip.top_intensity) * (depth - strip.top) / height;
}

// Splits the strip holding `depth` there, the upper part keeping the strip's
// top intensity and the lower part its bottom one.
void make_boundary(std::vector<NetLoadStrip>& strips, double depth) {
  std::size_t j = 0;
  while (j < strips.size() && strips[j].bottom < depth && std::fabs(strips[j].bottom - depth) >= kSameDepth) ++j;
  if (j == strips.size() || std::fabs(strips[j].bottom - depth) < kSameDepth) return;
  NetLoadStrip lower = strips[j];
  const double at = intensity_at(strips[j], depth);
  strips[j].bottom = depth;
  strips[j].bottom_intensity = at;
  lower.top = depth;
  lower.top_intensity = at;
  strips.insert(strips.begin() + static_cast<std::ptrdiff_t>(j) + 1, lower);
}

// The loads cut at the trial depth `z`: the strips above it, the one that
// holds it ending there with its force.
std::vector<NetLoadStrip> loads_cut_at(const std::vector<NetLoadStrip>& loads, double z) {
  std::vector<NetLoadStrip> cut;
  for (const NetLoadStrip& strip : loads) {
    if (z <= strip.top) break;
    cut.push_back(strip);
    if (z <= strip.bottom) {
      cut.back().bottom = z;
      cut.back().bottom_intensity = intensity_at(strip, z);
      break;
    }
  }
  return cut;
}

// EI times the angle at the lower support of the simple beam on the tie
// (depth 0) and the bottom of the loads: each strip by the three-point
// Gauss rule, each force at its strip's bottom.
double deflection_angle(const std::vector<NetLoadStrip>& strips) {
  constexpr double kNodes[3] = {-0.774596669241, 0.0, 0.774596669241};
  constexpr double kWeights[3] = {0.5555555555555556, 0.888888888888, 0.5555555555555556};
  const double span = strips.back().bottom;
  double angle = 0.0;
  for (const NetLoadStrip& s : strips) {
    double terms = 0.0;
    for (int i = 0; i < 3; ++i) {
      const double xi = (s.bottom - s.top) * 0.5 * kNodes[i] + (s.top + s.bottom) * 0.5;
      const double p = intensity_at(s, xi);
      terms += xi >= 0.0 ? (span * span - xi * xi) * p * xi / span / 6.0 * kWeights[i]
                         : span / 6.0 * p * xi * kWeights[i];
    }
    angle -= (s.bottom - s.top) * 0.5 * terms;
    if (std::fabs(s.force) > 0.0) {
      const double a = s.bottom;
      angle -= a >= 0.0 ? (span * span - a * a) * a * s.force / span / 6.0 : span / 6.0 * s.force * a;
    }
  }
  return angle;
}

// The loads' total force and moment about the tie, each triangle's force,
// lever depth and moment rounded to 3 decimals.
struct LoadTotals {
  double force = 0.0, moment = 0.0;
};

LoadTotals load_totals(const std::vector<NetLoadStrip>& strips, formats::Rounding rounding) {
  const auto r3 = [rounding](double value) { return rounding.round_to_decimals(value, 3); };
  LoadTotals totals;
  for (const NetLoadStrip& s : strips) {
    const double h = s.bottom - s.top;
    const double upper = r3(h * s.top_intensity * 0.5);
    const double lower = r3(h * s.bottom_intensity * 0.5);
    totals.moment += r3(upper * r3(s.top + h / 3.0)) + r3(lower * r3(s.bottom - h / 3.0)) + r3(s.force * s.bottom);
    totals.force += upper + lower + s.force;
  }
  return totals;
}

// A trial of the embedment: its depth, EI·θ and the tie and bottom
// reactions of the beam.
struct Trial {
  double depth = 0.0, angle = 0.0, tie = 0.0, bottom = 0.0;
};

Trial trial_at(const std::vector<NetLoadStrip>& loads, double z, formats::Rounding rounding) {
  const std::vector<NetLoadStrip> cut = loads_cut_at(loads, z);
  const LoadTotals totals = load_totals(cut, rounding);
  const double bottom = totals.moment / z;
  return {z, deflection_angle(cut), totals.force - bottom, bottom};
}

// The depth where the angle changes sign between two trials, bisected until
// the angle there is below 0.00005 (at most 30 times), and the angle there.
std::pair<double, double> zero_of_angle(const std::vector<NetLoadStrip>& loads, const Trial& upper,
                                        const Trial& lower) {
  double a = upper.depth, angle_a = upper.angle, b = lower.depth;
  double m = a, angle_m = angle_a;
  for (int step = 0; step < 30; ++step) {
    m = (a + b) / 2.0;
    angle_m = deflection_angle(loads_cut_at(loads, m));
    if (angle_a * angle_m >= 0.0) {
      a = m;
      angle_a = angle_m;
    } else {
      b = m;
    }
    if (std::fabs(angle_m) <= 0.00005) break;
  }
  return {m, angle_m};
}

struct TrialTable {
  std::vector<Trial> rows;  // up to the last change of the angle's sign
  Trial zero;               // the zero of the angle, rounded as stored
  double zero_depth = 0.0;  // unrounded
  double zero_angle_spread = 0.0;  // of the angle there, by how near the engine brings the depth
};

// The trials from the design sea bottom down: the next whole metre of level,
// then 1 m apart, until the loads end; the angle's zero bisected between the
// last two trials whose angles change sign.
std::optional<TrialTable> trial_table(const std::vector<NetLoadStrip>& loads, const DeflectionLevels& levels) {
  const double tie_level = levels.tie, sea_bottom = levels.sea_bottom;
  const formats::Rounding rounding = formats::Rounding::from_switch(levels.rounding_switch);
  const double first = tie_level - sea_bottom;
  if (first <= 0.0) return std::nullopt;
  std::vector<Trial> rows;
  std::size_t rows_kept = 0;
  for (double z = first; z < loads.back().bottom && rows.size() < kMostTrials;) {
    rows.push_back(trial_at(loads, z, rounding));
    const std::size_t k = rows.size() - 1;
    if (k > 0 && rows[k].angle * rows[k - 1].angle < 0.0) rows_kept = k + 1;
    if (k == 0) {
      const double whole_metre = std::copysign(std::ceil(std::fabs(sea_bottom)), sea_bottom);
      z = tie_level - whole_metre;
      if (std::fabs(z - first) < 0.001) z += 1.0;
    } else {
      z += 1.0;
    }
  }
  if (rows_kept < 2) return std::nullopt;
  rows.resize(rows_kept);
  const auto [m, angle_m] = zero_of_angle(loads, rows[rows_kept - 2], rows[rows_kept - 1]);
  const LoadTotals totals = load_totals(loads_cut_at(loads, m), rounding);
  const double bottom = rounding.round_to_decimals(totals.moment / m, 3);
  const double slope = std::fabs(rows[rows_kept - 1].angle - rows[rows_kept - 2].angle) /
                      std::fabs(rows[rows_kept - 1].depth - rows[rows_kept - 2].depth);
  TrialTable table{rows,
                   {rounding.round_to_decimals(m, 3), rounding.round_to_decimals(angle_m, 3), totals.force - bottom,
                    bottom},
                   m, slope * kZeroBracket};
  return table;
}

// The moment and shear at depth z of the beam cut at the zero of the angle,
// with the tie reaction below the tie; the forces at z count in the shear.
struct Section {
  double depth = 0.0, moment = 0.0, shear = 0.0;
};

Section section_at(const std::vector<NetLoadStrip>& beam, double tie_reaction, double z) {
  Section at{z, 0.0, 0.0};
  for (const NetLoadStrip& s : beam) {
    if (s.top > z) break;
    if (s.bottom - z > kSamePoint) {
      const double d = z - s.top;
      const double upper = d * -s.top_intensity / 2.0, lower = d * -intensity_at(s, z) / 2.0;
      at.shear += upper + lower;
      at.moment += upper * 2.0 * d / 3.0 + lower * d / 3.0;
      break;
    }
    const double t = s.bottom - s.top;
    const double upper = t * -s.top_intensity / 2.0, lower = t * -s.bottom_intensity / 2.0;
    at.shear += upper + lower - s.force;
    at.moment += upper * (z - s.top - t / 3.0) + lower * (z - s.bottom + t / 3.0) - s.force * (z - s.bottom);
    if (std::fabs(s.bottom - z) <= kSamePoint) break;
  }
  if (z > 0.0) {
    at.moment += tie_reaction * z;
    at.shear += tie_reaction;
  }
  return at;
}

// The diagram's points: the top of the loads, then every 0.5 m down each
// strip and its bottom, the last point the beam's end with moment 0 and the
// shear of the bottom reaction.
std::vector<Section> diagram(const std::vector<NetLoadStrip>& beam, const Trial& zero) {
  std::vector<double> depths{beam.front().bottom};
  const double end = beam.back().bottom;
  for (std::size_t s = 1; s < beam.size() && std::fabs(depths.back() - end) > kSamePoint; ++s) {
    const double height = beam[s].bottom - beam[s].top;
    const int steps = static_cast<int>(height / kDiagramStep);
    for (int j = 1; j <= steps && std::fabs(depths.back() - end) > kSamePoint; ++j) {
      depths.push_back(beam[s].top + j * kDiagramStep);
    }
    if (height - steps * kDiagramStep > kSamePoint && std::fabs(depths.back() - end) > kSamePoint) {
      depths.push_back(beam[s].bottom);
    }
  }
  std::vector<Section> rows;
  for (double depth : depths) rows.push_back(section_at(beam, zero.tie, depth));
  rows.back() = {end, 0.0, -zero.bottom};
  return rows;
}

// A maximum of the moment: the rows around the change of the shear's sign
// and the point of zero shear between them.
struct Candidate {
  std::size_t lower_row = 0;
  Section at;
};

std::vector<Candidate> maximum_candidates(const std::vector<NetLoadStrip>& beam, const std::vector<Section>& rows,
                                          double tie_reaction) {
  std::vector<Candidate> candidates;
  double reference = tie_reaction;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].depth <= 0.0 || rows[i].shear * reference >= 0.0) continue;
    reference = rows[i].shear;
    double upper = rows[i - 1].depth, lower = rows[i].depth, upper_shear = rows[i - 1].shear;
    Section at = rows[i - 1];
    for (int step = 0; step < 30 && std::fabs(at.shear) > kSamePoint; ++step) {
      at = section_at(beam, tie_reaction, (upper + lower) / 2.0);
      if (upper_shear * at.shear <= 0.0) {
        lower = at.depth;
      } else {
        upper = at.depth;
        upper_shear = at.shear;
      }
    }
    candidates.push_back({i, at});
  }
  return candidates;
}

// The zero of the moment below the first maximum: the first row whose moment
// has the sign opposite to the row above that maximum, bisected with the row
// above it; the beam's end where the moment keeps its sign.
double zero_moment_depth(const std::vector<NetLoadStrip>& beam, const std::vector<Section>& rows,
                         const Candidate& first, double tie_reaction) {
  const double reference = rows[first.lower_row - 1].moment;
  for (std::size_t j = first.lower_row; j < rows.size(); ++j) {
    if (rows[j].moment * reference >= 0.0) continue;
    Section upper = rows[j - 1], lower = rows[j], at = lower;
    for (int step = 0; step < 30; ++step) {
      at = section_at(beam, tie_reaction, (upper.depth + lower.depth) / 2.0);
      if (std::fabs(at.moment) <= kSamePoint) break;
      (at.moment * upper.moment > 0.0 ? upper : lower) = at;
    }
    return at.depth;
  }
  return rows.back().depth;
}

std::string fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

void check_trials(const TrialTable& table, const DeflectionLevels& levels,
                  const std::vector<PlacedTemplate>& embedment, Recomputation& check) {
  const auto printed = placements(embedment, "TYM_NEI2");
  check.count(kEmbedmentCheck);
  if (printed.size() != table.rows.size()) {
    check.fail("たわみ角の試行の行数: 印字 " + std::to_string(printed.size()) + "、荷重から " +
               std::to_string(table.rows.size()));
  }
  for (std::size_t k = 0; k < printed.size() && k < table.rows.size(); ++k) {
    const Trial& row = table.rows[k];
    const std::string where = "たわみ角の試行 " + std::to_string(k + 1) + " 行目の";
    const auto n = [&](int field) { return printed_number(*printed[k], field); };
    check.expect_value(kEmbedmentCheck, where + "標高", n(0), levels.tie - row.depth, 1e-6);
    check.expect_value(kEmbedmentCheck, where + "EIθ", n(1), row.angle, tolerance_for(row.angle));
    check.expect_value(kEmbedmentCheck, where + "タイ材取付点反力", n(2), row.tie, tolerance_for(row.tie));
    check.expect_value(kEmbedmentCheck, where + "下端の反力", n(3), row.bottom, tolerance_for(row.bottom));
  }
  const std::size_t n = table.rows.size();
  for (const PlacedTemplate* bounds : placements(embedment, "TYM_NEI3")) {
    check.expect_value(kEmbedmentCheck, "たわみ角０点の上の試行の標高", printed_number(*bounds, 99),
                       levels.tie - table.rows[n - 2].depth, 1e-6);
    check.expect_value(kEmbedmentCheck, "たわみ角０点の下の試行の標高", printed_number(*bounds, 98),
                       levels.tie - table.rows[n - 1].depth, 1e-6);
  }
  for (const PlacedTemplate* zero : placements(embedment, "TYM_NEI4")) {
    const auto z = [&](int field) { return printed_number(*zero, field); };
    check.expect_value(kEmbedmentCheck, "たわみ角０点の標高", z(0), levels.tie - table.zero.depth, 0.0005);
    check.expect_value(kEmbedmentCheck, "たわみ角０点のEIθ", z(1), table.zero.angle, 0.001 + table.zero_angle_spread);
    check.expect_value(kEmbedmentCheck, "たわみ角０点のタイ材取付点反力", z(2), table.zero.tie,
                       tolerance_for(table.zero.tie) + kReactionDigit);
    check.expect_value(kEmbedmentCheck, "たわみ角０点の下端の反力", z(3), table.zero.bottom,
                       tolerance_for(table.zero.bottom) + kReactionDigit);
  }
  for (const PlacedTemplate* tie : placements(embedment, "TYM_NEI6")) {
    check.expect_value(kEmbedmentCheck, "タイ材取付点反力", printed_number(*tie, 0), table.zero.tie,
                       tolerance_for(table.zero.tie) + kReactionDigit);
  }
  for (const PlacedTemplate* head : placements(embedment, "TYM_NEIT")) {
    check.expect_value(kEmbedmentCheck, "設計海底面の標高", printed_number(*head, 98), levels.sea_bottom);
  }
}

void check_diagram(const std::vector<NetLoadStrip>& beam, const TrialTable& table, const DeflectionLevels& levels,
                   const std::vector<PlacedTemplate>& moment, Recomputation& check) {
  const std::vector<Section> rows = diagram(beam, table.zero);
  const auto printed = placements(moment, "TYM_MO2");
  check.count(kMomentCheck);
  if (printed.size() != rows.size()) {
    check.fail("曲げモーメントの表の行数: 印字 " + std::to_string(printed.size()) + "、荷重から " +
               std::to_string(rows.size()));
  }
  for (std::size_t k = 0; k < printed.size() && k < rows.size(); ++k) {
    const Section& row = rows[k];
    const std::string where = "曲げモーメントの表の " + fixed(levels.tie - row.depth) + " の";
    const auto n = [&](int field) { return printed_number(*printed[k], field); };
    check.expect_value(kMomentCheck, where + "標高", n(0), levels.tie - row.depth, 1e-6);
    const double reaction_spread = kReactionDigit * std::fabs(row.depth);
    check.expect_value(kMomentCheck, where + "曲げモーメント", n(1), row.moment,
                       tolerance_for(row.moment) + reaction_spread);
    // On the tie the shear may hold the reaction or not.
    const auto shear = n(2);
    const bool on_tie = std::fabs(row.depth) < 1e-6;
    const double other_side = row.depth > 0.0 ? row.shear - table.zero.tie : row.shear + table.zero.tie;
    const bool either = on_tie && shear && std::fabs(shear->value - other_side) <= shear->half_unit + tolerance_for(other_side);
    check.expect_value(kMomentCheck, where + "せん断力", shear, either ? other_side : row.shear,
                       tolerance_for(row.shear) + kReactionDigit);
  }
  const std::vector<Candidate> candidates = maximum_candidates(beam, rows, table.zero.tie);
  if (candidates.empty()) return;
  const auto listed = placements(moment, "TYM_MO6");
  std::size_t chosen = 0;
  for (std::size_t k = 0; k < listed.size() && k < candidates.size(); ++k) {
    const std::string where = "最大曲げモーメントの候補 " + std::to_string(k + 1) + " の";
    check.expect_value(kMomentCheck, where + "上の標高", printed_number(*listed[k], 1),
                       levels.tie - rows[candidates[k].lower_row - 1].depth, 1e-6);
    check.expect_value(kMomentCheck, where + "下の標高", printed_number(*listed[k], 2),
                       levels.tie - rows[candidates[k].lower_row].depth, 1e-6);
    if (!field_text(*listed[k], 3).empty()) chosen = k;
  }
  for (const PlacedTemplate* count : placements(moment, "TYM_MO5")) {
    check.expect_value(kMomentCheck, "最大曲げモーメントの候補の数", printed_number(*count, 0),
                       static_cast<double>(candidates.size()));
  }
  for (const PlacedTemplate* maximum : placements(moment, "TYM_MO4")) {
    const Section& at = candidates[chosen].at;
    const auto n = [&](int field) { return printed_number(*maximum, field); };
    check.expect_value(kMomentCheck, "最大曲げモーメント", n(0), at.moment,
                       tolerance_for(at.moment) + kReactionDigit * std::fabs(at.depth));
    check.expect_value(kMomentCheck, "最大曲げモーメントの標高", n(1), levels.tie - at.depth, 0.001);
    check.expect_value(kMomentCheck, "最大曲げモーメントの下の曲げモーメント０点の標高", n(2),
                       levels.tie - zero_moment_depth(beam, rows, candidates.front(), table.zero.tie), 0.001);
  }
}

}  // namespace

std::vector<NetLoadStrip> deflection_loads(const HandedCase& handed, double tie_level) {
  std::vector<NetLoadStrip> strips;
  for (const formats::GairyokStripRow& row : handed.net) {
    strips.push_back({tie_level - row.top, tie_level - row.bottom, row.intensity[0], row.intensity[1], 0.0});
  }
  if (strips.empty()) return strips;
  const formats::OtherLoadsTable& others = handed.loads.other_loads;
  for (int k = 0; k < others.load_count; ++k) make_boundary(strips, tie_level - others.load_level[k]);
  for (int k = 0; k < others.load_count; ++k) {
    const double depth = tie_level - others.load_level[k];
    for (NetLoadStrip& strip : strips) {
      if (std::fabs(strip.bottom - depth) < kSameDepth) {
        strip.force = others.load_force[k];
        break;
      }
    }
  }
  return strips;
}

void check_deflection_rows(const std::vector<NetLoadStrip>& loads, const DeflectionLevels& levels,
                           const std::vector<PlacedTemplate>& embedment, const std::vector<PlacedTemplate>& moment,
                           Recomputation& embedment_check, Recomputation& moment_check) {
  if (loads.empty()) return;
  const std::optional<TrialTable> table = trial_table(loads, levels);
  if (!table) {
    embedment_check.fail("たわみ角の符号が変わる試行が荷重から求まりません");
    return;
  }
  check_trials(*table, levels, embedment, embedment_check);
  if (!moment.empty()) {
    check_diagram(loads_cut_at(loads, table->zero_depth), *table, levels, moment, moment_check);
  }
}

}  // namespace sweep
