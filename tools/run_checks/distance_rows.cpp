/*
 * Recomputes the horizontal reaches of failure planes and the distances built from them, out of
 * rows already read from a printed chapter. Layer rows are added up to a plane's total, the totals
 * feed the required distance, and the largest of the per-case distances is compared with the
 * printed maximum. Rows are taken in printed order, since each total refers to the rows before it.
 * Tolerances grow from the half units of the printed figures.
 */
#include <algorithm>
#include <cmath>

#include "tools/run_checks/member_rows.h"
#include "tools/run_checks/pressure_formulas.h"
#include "tools/run_checks/printed_check.h"

namespace sweep {

void check_distance_rows(const std::vector<Item>& items, MemberFindings out) {
  double sum = 0.0, sum_slack = 0.0;
  std::vector<double> reaches;  // Σl of each failure plane, in order
  for (const Item& item : items) {
    if (item.header) continue;
    const std::string& n = item.name;
    if (n == "TLEN1") {
      sum = 0.0;
      sum_slack = 0.0;
    } else if (n == "TLEN2") {
      const auto h = number(item, 1), angle = number(item, 2), l = number(item, 4);
      if (!h || !angle || !l) continue;
      RowChecker check(out.findings, "崩壊面の水平距離 " + (number(item, 3) ? number(item, 3)->text : std::string("?")));
      out.rows_checked["崩壊面の各層の水平距離"] += 1;
      const double zeta = angle->value * kDegree;
      const double value = h->value / std::tan(zeta);
      // The first term is what the printed h leaves open, the second what the angle leaves open,
      // since the derivative of h／tanζ has the size h／sin²ζ. With h 2.00 ± 0.005 and ζ 45 ± 0.05
      // degrees this is 0.005 + 0.0035 = 0.0085.
      const double slack = h->half_unit / std::tan(zeta) + h->value * angle->half_unit * kDegree / std::pow(std::sin(zeta), 2);
      check.expect("ｌ = ｈ／tanζ", *l, value, slack, 3);
      // The printed l is summed, not the recomputed one, so a wrong layer is not reported again in
      // the total.
      sum += l->value;
      sum_slack += l->half_unit;
    } else if (n == "TLEN3") {
      const auto total = number(item, 0);
      if (!total) continue;
      RowChecker(out.findings, "崩壊面の水平距離の合計").expect("Σｌ", *total, sum, sum_slack, 3);
      reaches.push_back(total->value);
    } else if (n == "TIZICAL") {
      const auto active = number(item, 0), passive = number(item, 1), distance = number(item, 2);
      if (!active || !passive || !distance) continue;
      RowChecker check(out.findings, "前面矢板-控え工間の所要距離");
      out.rows_checked["前面矢板-控え工間の所要距離"] += 1;
      check.expect("Ｄ = Σla ＋ Σlp", *distance, active->value + passive->value,
                   active->half_unit + passive->half_unit, 3);
      // The list is not cleared between planes, so its last two totals are the pair just printed,
      // active before passive.
      if (reaches.size() >= 2) {
        check.expect("Σla (主働側の合計)", *active, reaches[reaches.size() - 2], 0.0, 3);
        check.expect("Σlp (受働側の合計)", *passive, reaches.back(), 0.0, 3);
      }
    }
  }
}

std::vector<double> plane_distances(const std::vector<Item>& items) {
  std::vector<double> distances;
  for (const Item& item : items) {
    if (item.header || item.name != "TIZICAL") continue;
    if (const auto distance = number(item, 2)) distances.push_back(distance->value);
  }
  return distances;
}

void check_tie_length_rows(const std::vector<Item>& items, const std::vector<double>& plane_distances,
                           MemberFindings out) {
  std::vector<Printed> cases;
  for (const Item& item : items) {
    if (item.header) continue;
    if (item.name == "TAI_LEN3") {
      const auto distance = number(item, 0);
      if (!distance) continue;
      cases.push_back(*distance);
      const auto caption = item.fields.find(99);
      RowChecker check(out.findings,
                       "所要距離 " + (caption == item.fields.end() ? std::string() : caption->second));
      out.rows_checked["各ケースの所要距離"] += 1;
      const bool found = std::any_of(plane_distances.begin(), plane_distances.end(), [&](double d) {
        return std::fabs(d - distance->value) <= distance->half_unit + 1e-9;
      });
      // With no plane distances to compare against, the match is skipped rather than failed.
      if (!plane_distances.empty() && !found) check.fail("Ｄ " + distance->text + " がどの崩壊面の所要距離とも異なる");
    } else if (item.name == "TAI_LEN4" && !cases.empty()) {
      const auto largest = number(item, 3);
      if (!largest) continue;
      double value = cases.front().value;
      for (const Printed& d : cases) value = std::max(value, d.value);
      RowChecker(out.findings, "所要距離の最大値").expect("Ｄmax", *largest, value, 0.0, 3);
    }
  }
}

}  // namespace sweep
