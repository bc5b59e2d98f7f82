/*
 * Recomputes the printed results for the tie member row by row, from the tension through the
 * corrosion loss and the required diameter to the area and the stress. Each formula is compared
 * with a slack worked out from the rounding of the printed values it uses. The tensions and the
 * corrosion loss are carried from earlier rows to later ones, so the items must come in that
 * order. A row lacking a value its formula needs is passed over and not counted.
 */
#include <cmath>
#include <optional>

#include "tools/run_checks/member_rows.h"
#include "tools/run_checks/pressure_formulas.h"
#include "tools/run_checks/printed_check.h"

namespace sweep {

namespace {

std::string case_of(const Item& item) {
  const auto caption = item.fields.find(99);
  return caption == item.fields.end() ? std::string() : caption->second;
}

}  // namespace

void check_tie_rows(const std::vector<Item>& items, MemberFindings out) {
  std::vector<double> tensions;  // of the tension table, by case in order
  std::size_t stress_row = 0;
  std::optional<Printed> corrosion;  // the loss of the diameter
  for (const Item& item : items) {
    if (item.header) continue;
    const std::string& n = item.name;
    RowChecker check(out.findings, "タイ材 " + case_of(item));
    if (n == "TAIZAI2" || n == "TAIZAI2A") {
      const auto r = number(item, 0), b = number(item, 2), alpha = number(item, 3), beta = number(item, 6),
                 t = number(item, 4);
      if (!r || !b || !alpha || !beta || !t) continue;
      out.rows_checked["タイ材の張力"] += 1;
      const double cosines = std::cos(alpha->value * kDegree) * std::cos(beta->value * kDegree);
      double value = b->value * r->value / cosines;
      // The rounding of B and R to first order, divided by the same cosines as the value. The
      // angles' own rounding is not carried through; only the 1e-4 share of the value leaves room
      // for it.
      double slack = (b->half_unit * r->value + b->value * r->half_unit) / cosines + 1e-4 * value;
      // The towing case adds the towing force P shared by n ties.
      const auto force = number(item, 1), sharing = number(item, 5);
      if (n == "TAIZAI2A" && force && sharing && sharing->value > 0.0) {
        value += force->value / sharing->value / cosines;
        slack += force->half_unit / sharing->value / cosines;
        check.expect("T = (P／n ＋ B･R)／(cosα･cosβ)", *t, value, slack, 3);
      } else {
        check.expect("T = B･R／(cosα･cosβ)", *t, value, slack, 3);
      }
      // Kept by position alone: the first TAIROD6 row counted is compared with the first tension,
      // the second with the second, whatever their captions.
      tensions.push_back(t->value);
    } else if (n == "TAIRODFS") {
      const auto rate = number(item, 3), years = number(item, 4), loss = number(item, 5);
      if (!rate || !years || !loss) continue;
      out.rows_checked["タイロッドの腐食しろ"] += 1;
      // The years enter as exact, so only the rate's rounding is scaled: a rate of 0.02 over 50
      // years gives a loss of 2.00.
      check.expect("Δ = 2×腐食速度×耐用年数", *loss, 2.0 * rate->value * years->value,
                   2.0 * rate->half_unit * years->value, 2);
      corrosion = loss;
    } else if (n == "TAIRODFK") {
      const auto given = number(item, 3), loss = number(item, 5);
      if (!given || !loss) continue;
      out.rows_checked["タイロッドの腐食しろ"] += 1;
      check.expect("Δ = 2×腐食しろ", *loss, 2.0 * given->value, 2.0 * given->half_unit, 2);
      corrosion = loss;
    } else if (n == "TAIROD4") {
      const auto t = number(item, 0), allowable = number(item, 1), loss = number(item, 2), d = number(item, 3);
      if (!t || !allowable || !loss || !d || allowable->value <= 0.0) continue;
      out.rows_checked["タイロッドの必要径"] += 1;
      if (corrosion) check.expect("Δ (腐食しろ)", *loss, corrosion->value, 0.0, 2);
      // Solves σa = 1000·T/(π/4·d²) for d, with T in kN. T 310.318 and σa 94 give 64.83, and a
      // loss of 2 makes 66.83. A square root halves relative errors, hence the division by 2.0 in
      // the slack.
      const double net = std::sqrt(4000.0 * t->value / (kPi * allowable->value));
      check.expect("ｄ = √(4000･Ｔ／(π･σa)) + Δ", *d, net + loss->value,
                   net * (t->half_unit / t->value + allowable->half_unit / allowable->value) / 2.0 + loss->half_unit,
                   2);
    } else if (n == "TAIROD5") {
      const auto d = number(item, 0), loss = number(item, 1), area = number(item, 2);
      if (!d || !loss || !area) continue;
      out.rows_checked["タイロッドの断面積"] += 1;
      if (corrosion) check.expect("Δ (腐食しろ)", *loss, corrosion->value, 0.0, 2);
      const double net = d->value - loss->value;
      // The slack is the area's derivative, π/2 times the net diameter, times the rounding of d
      // and Δ together.
      check.expect("Ａ = π／4･(ｄ － Δ)^2", *area, kPi / 4.0 * net * net,
                   kPi / 2.0 * net * (d->half_unit + loss->half_unit), 2);
    } else if (n == "TAIROD6") {
      const auto area = number(item, 2), t = number(item, 3), stress = number(item, 4);
      if (!area || !t || !stress || area->value <= 0.0) continue;
      out.rows_checked["タイロッドの応力度"] += 1;
      const double value = 1000.0 * t->value / area->value;
      check.expect("σ = 1000･Ｔ／Ａ", *stress, value, value * (t->half_unit / t->value + area->half_unit / area->value),
                   1);
      if (stress_row < tensions.size()) {
        check.expect("Ｔ (張力の表から)", *t, tensions[stress_row], 0.0, 3);
      }
      stress_row += 1;
    }
  }
}

}  // namespace sweep
