#include "tools/run_checks/tie_moment_summary_rows.h"

#include <algorithm>
#include <cmath>

namespace sweep {

namespace {

constexpr char kCheck[] = "タイ材取付け点に関するモーメントのまとめ";
constexpr double kRounding = 0.0005;
// Two printed levels of one boundary (2 decimals and 3).
constexpr double kSameLevel = 0.006;

using Values = std::vector<double>;

std::optional<PrintedNumber> copy_of(std::optional<PrintedNumber> number) { return number; }

// A value printed again as another table prints it.
void copied(const std::optional<PrintedNumber>& printed, const std::optional<PrintedNumber>& source,
            const std::string& what, Recomputation& check) {
  if (source) check.expect_value(kCheck, what, printed, source->value, 
                                         std::max(0.0, source->half_unit - (printed ? printed->half_unit : 0.0)));
}

double level_of(const PlacedTemplate& row, int field) {
  const auto level = printed_number(row, field);
  return level ? level->value : NAN;
}

const PlacedTemplate* strip_at(const std::vector<const PlacedTemplate*>& strips, double top) {
  for (const PlacedTemplate* strip : strips) {
    if (std::fabs(level_of(*strip, 1) - top) < kSameLevel) return strip;
  }
  return nullptr;
}

// Each other load's moment about the tie: its force times its arm, the arm
// from the tie to its level.
void check_other_loads(const std::vector<PlacedTemplate>& chapter, std::optional<double> tie_level,
                       const formats::CalDatOtherLoads* loads, Recomputation& check) {
  for (const PlacedTemplate* load : placements(chapter, "FRE_TG2")) {
    const auto n = [&](int field) { return printed_number(*load, field); };
    const std::string where = "その他外力 " + field_text(*load, 0) + " の";
    if (tie_level) {
      check.expect(kCheck, where + "タイ材取付け点からの距離", n(3), {n(1)},
                   [&](const Values& v) { return *tie_level - v[0]; });
    }
    check.expect(kCheck, where + "モーメント", n(4), {n(2), n(3)}, [](const Values& v) { return v[0] * v[1]; },
                 kRounding);
    if (!loads || !n(1)) continue;
    for (int k = 0; k < loads->count; ++k) {
      if (std::fabs(loads->rows[k].acting_level - n(1)->value) > n(1)->half_unit + 1e-9) continue;
      check.expect_value(kCheck, where + "荷重", n(2), loads->rows[k].horizontal_force);
      break;
    }
  }
}

// The moment of the other loads on the strip from `top` to `bottom`: those at
// or above its bottom and below its top, each as its force times the strip
// bottom's depth below the tie. Nothing where more than one load meets the
// strip (how they add is the engine's).
std::optional<double> other_load_moment(const std::vector<PlacedTemplate>& chapter, double top, double bottom,
                                        double tie_level) {
  std::optional<double> moment = 0.0;
  int loads = 0;
  for (const PlacedTemplate* load : placements(chapter, "FRE_TG2")) {
    const auto level = printed_number(*load, 1);
    const auto force = printed_number(*load, 2);
    if (!level || !force) return std::nullopt;
    if (level->value < bottom - kSameLevel || level->value >= top - kSameLevel) continue;
    ++loads;
    moment = force->value * (tie_level - bottom);
  }
  return loads > 1 ? std::nullopt : moment;
}

// The triangles of a side's table are numbered from 1 down the wall (a
// triangle of no load carries no number), and both triangles of a strip
// print its height, the difference of its levels.
void check_triangle_numbers(const std::vector<const PlacedTemplate*>& strips, const std::string& side,
                            Recomputation& check) {
  int last = 0;
  for (const PlacedTemplate* strip : strips) {
    const auto height = printed_number(*strip, 4);
    const std::string where = side + "の層 " + field_text(*strip, 1) + "～" + field_text(*strip, 10) + " の層厚";
    check.expect(kCheck, where, height, {printed_number(*strip, 1), printed_number(*strip, 10)},
                 [](const Values& v) { return v[0] - v[1]; });
    copied(printed_number(*strip, 13), height, where, check);
    for (int field : {0, 9}) {
      const auto number = printed_number(*strip, field);
      if (!number) continue;
      check.expect_value(kCheck, side + "の三角形の番号 " + number->text, number, last + 1.0);
      ++last;
    }
  }
}

}  // namespace

TriangleTables triangle_tables(const std::vector<PlacedTemplate>& chapter) {
  TriangleTables tables;
  int table = -1;
  for (const PlacedTemplate& placed : chapter) {
    if (placed.name == "FRE_TMG1" || placed.name == "FRE_TMO1") ++table;
    if ((placed.name != "FRE_TMG2" && placed.name != "FRE_TMO2") || table < 0 || table > 1) continue;
    (table == 0 ? tables.active : tables.passive).push_back(&placed);
  }
  return tables;
}

void check_tie_moment_summary(const std::vector<PlacedTemplate>& chapter, std::optional<double> factor,
                              std::optional<double> tie_level, const formats::CalDatOtherLoads* loads,
                              Recomputation& check) {
  check_other_loads(chapter, tie_level, loads, check);
  const TriangleTables tables = triangle_tables(chapter);
  check_triangle_numbers(tables.active, "主働側", check);
  check_triangle_numbers(tables.passive, "受働側", check);
  const auto rows = placements(chapter, "FRE_TMT2");
  if (rows.empty()) return;
  std::optional<PrintedNumber> active_total = PrintedNumber{0.0, 0.0, "0"};
  std::optional<PrintedNumber> passive_total = PrintedNumber{0.0, 0.0, "0"};
  const std::optional<PrintedNumber> none = PrintedNumber{0.0, 0.0, "0"};
  const std::optional<PrintedNumber> required =
      factor ? std::optional<PrintedNumber>(PrintedNumber{*factor, 0.0, ""}) : std::nullopt;
  struct Bound {
    double level;
    std::optional<PrintedNumber> active, passive;
  };
  std::vector<Bound> bounds;
  std::size_t strips = 0;  // of the active side's table
  for (const PlacedTemplate* placed : rows) {
    const PlacedTemplate& row = *placed;
    const auto n = [&](int field) { return printed_number(row, field); };
    const std::string where = "モーメントのまとめ " + field_text(row, 0) + "～" + field_text(row, 1) + " の";
    // The loadless strip above the loads prints its bottom only, where an
    // other load acts on it; the others are the table's strips in turn.
    const bool open_top = !n(0);
    if (!open_top && strips < tables.active.size()) {
      const PlacedTemplate& strip = *tables.active[strips++];
      for (const auto& [field, from] : {std::pair{0, 1}, std::pair{1, 10}, std::pair{2, 0}, std::pair{3, 9},
                                        std::pair{4, 7}, std::pair{5, 16}}) {
        copied(n(field), printed_number(strip, from), where + "主働側 " + std::to_string(field), check);
      }
    }
    if (tie_level && n(1)) {
      const double top = open_top ? INFINITY : n(0)->value;
      if (const auto moment = other_load_moment(chapter, top, n(1)->value, *tie_level)) {
        const std::optional<PrintedNumber> printed = n(6) ? n(6) : copy_of(none);
        check.expect_value(kCheck, where + "その他外力のモーメント", printed, *moment, 2 * kRounding);
      }
    }
    const auto other = n(6) ? n(6) : none;
    check.expect(kCheck, where + "主働側の累計", n(7), {active_total, required, n(4), n(5), other},
                 [](const Values& v) { return v[0] + v[1] * (v[2] + v[3] + v[4]); }, kRounding);
    active_total = n(7);
    if (n(10) || n(11) || n(12)) {
      if (const PlacedTemplate* strip = n(0) ? strip_at(tables.passive, n(0)->value) : nullptr) {
        for (const auto& [field, from] : {std::pair{8, 0}, std::pair{9, 9}, std::pair{10, 7}, std::pair{11, 16}}) {
          copied(n(field), printed_number(*strip, from), where + "受働側 " + std::to_string(field), check);
        }
      }
      check.expect(kCheck, where + "受働側の累計", n(12), {passive_total, n(10), n(11)},
                   [](const Values& v) { return v[0] + v[1] + v[2]; }, kRounding);
      passive_total = n(12);
    }
    if (n(1)) bounds.push_back({n(1)->value, n(7), n(12) ? n(12) : none});
  }
  // The totals at the bounds of the balance strip.
  for (const PlacedTemplate* strip : placements(chapter, "FRE_NE3")) {
    for (const auto& [level_field, active_field, passive_field] : {std::tuple{0, 4, 6}, std::tuple{1, 8, 10}}) {
      const auto level = printed_number(*strip, level_field);
      if (!level) continue;
      for (const Bound& bound : bounds) {
        if (std::fabs(bound.level - level->value) > kSameLevel) continue;
        const std::string where = "つりあい区間の " + level->text + " の";
        check.expect(kCheck, where + "主働側のモーメント", printed_number(*strip, active_field), {bound.active},
                     [](const Values& v) { return v[0]; });
        check.expect(kCheck, where + "受働側のモーメント", printed_number(*strip, passive_field), {bound.passive},
                     [](const Values& v) { return v[0]; });
      }
    }
  }
}

}  // namespace sweep
