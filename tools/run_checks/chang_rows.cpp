/*
 * Recomputes the values printed in a chapter's CYAN rows from the other numbers printed in the
 * same row. A single pass takes the items in order and picks the formula by template name. Each
 * recomputed value goes to a RowChecker with a tolerance, mostly built by relative_rounding from
 * the half units of the inputs, so that rounding in print alone does not count as a difference.
 * Rows share nothing but the counters and findings in `out`.
 */
#include <cmath>
#include <optional>
#include <string>

#include "tools/run_checks/member_rows.h"
#include "tools/run_checks/pressure_formulas.h"
#include "tools/run_checks/printed_check.h"

namespace sweep {

namespace {

// The relative rounding of printed values: the sum of their half units over
// their values.
double relative_rounding(std::initializer_list<Printed> values) {
  // Adding the shares gives a first-order bound for a product or quotient: 12.5 (half unit 0.05)
  // contributes 0.004. A printed zero contributes nothing, since its share would divide by zero.
  double share = 0.0;
  for (const Printed& v : values) share += v.value != 0.0 ? v.half_unit / std::fabs(v.value) : 0.0;
  return share;
}

}  // namespace

// A row with a missing or unreadable number, or with a zero or negative value where the formula
// divides by it, is passed over before its counter rises, so the counters hold only rows that were
// compared.
void check_chang_rows(const std::vector<Item>& items, MemberFindings out) {
  for (const Item& item : items) {
    if (item.header) continue;
    const std::string& n = item.name;
    RowChecker check(out.findings, "控え工(チャンの方式)");
    if (n == "CYAN2") {
      const auto kh = number(item, 0), width = number(item, 96), e = number(item, 98), i = number(item, 1),
                 beta = number(item, 2);
      const auto e_power = power_of_ten(item, 97), i_power = power_of_ten(item, 95);
      if (!kh || !width || !e || !i || !beta || !e_power || !i_power || i->value <= 0.0) continue;
      out.rows_checked["チャンの方式 β"] += 1;
      const double stiffness = 4.0 * e->value * std::pow(10.0, *e_power) * i->value * std::pow(10.0, *i_power);
      // The fourth root quarters a relative error, hence the division by 4 in the tolerance:
      // inputs that may be off by 2 % together move β by about 0.5 %.
      const double value = std::pow(kh->value * width->value / stiffness, 0.25);
      check.expect("β = (kh･B／(4･E･I))^(1/4)", *beta, value, value * relative_rounding({*kh, *width, *e, *i}) / 4.0, 3);
    } else if (n == "CYANMO21") {
      const auto t = number(item, 0), beta = number(item, 2), m = number(item, 3);
      if (!t || !beta || !m || beta->value <= 0.0) continue;
      out.rows_checked["チャンの方式 Mmax"] += 1;
      const double value = 0.3224 * t->value / beta->value;
      check.expect("Mmax = 0.3224･T／β", *m, value, value * relative_rounding({*t, *beta}), 3);
    } else if (n == "CYANMO41") {
      const auto t = number(item, 0), beta = number(item, 1), h0 = number(item, 2), u = number(item, 3),
                 m = number(item, 4);
      if (!t || !beta || !h0 || !u || !m || beta->value <= 0.0) continue;
      out.rows_checked["チャンの方式 Mmax"] += 1;
      check.expect("u = 1 ＋ 2･β･h0", *u, 1.0 + 2.0 * beta->value * h0->value,
                   2.0 * (beta->half_unit * h0->value + beta->value * h0->half_unit), 3);
      // Uses the printed u, not the one recomputed above, so a wrong u is reported by its own
      // comparison and does not carry over into Mmax.
      const double value = t->value / (2.0 * beta->value) * std::sqrt(1.0 + u->value * u->value) *
                           std::exp(-std::atan(1.0 / u->value));
      // For positive u the root and the exponential together change by at most about 1.21 times
      // the relative change of u, so the factor 2 covers it.
      check.expect("Mmax = T／(2β)･√(1＋u^2)･exp(－tan^-1(1／u))", *m, value,
                   value * (relative_rounding({*t, *beta}) + 2.0 * relative_rounding({*u})), 3);
    } else if (n == "CYANMO51") {
      const auto m = number(item, 4), z = number(item, 6), stress = number(item, 7);
      if (!m || !z || !stress || z->value <= 0.0) continue;
      out.rows_checked["チャンの方式 σ"] += 1;
      const double value = 1000.0 * m->value / z->value;
      check.expect("σ = Mmax／Z", *stress, value, value * relative_rounding({*m, *z}), 1);
    } else if (n == "CYANY021") {
      const auto t = number(item, 0), e = number(item, 98), i = number(item, 2), beta = number(item, 3),
                 y = number(item, 4);
      const auto e_power = power_of_ten(item, 97);
      if (!t || !e || !i || !beta || !y || !e_power || i->value <= 0.0 || beta->value <= 0.0) continue;
      out.rows_checked["チャンの方式 変位量"] += 1;
      // β enters at a hundredth of its printed value before it is cubed: 0.500 becomes 0.005 and
      // then 1.25e-7. The cube is also why its rounding counts three times in the tolerance.
      const double value =
          t->value / (2.0 * e->value * std::pow(10.0, *e_power) * i->value * std::pow(beta->value * 1e-2, 3));
      check.expect("y = T／(2･E･I･β^3)", *y, value, value * (relative_rounding({*t, *e, *i}) + 3.0 * relative_rounding({*beta})), 3);
    } else if (n == "CYANLM1") {
      const auto beta = number(item, 0), lm1 = number(item, 2);
      if (!beta || !lm1 || beta->value <= 0.0) continue;
      out.rows_checked["チャンの方式 lm1"] += 1;
      const double value = 3.1416 / beta->value;
      check.expect("lm1 = π／β", *lm1, value, value * relative_rounding({*beta}), 3);
    } else if (n == "CYANLM2") {
      const auto beta = number(item, 0), h = number(item, 1), lm1 = number(item, 2);
      if (!beta || !h || !lm1 || beta->value <= 0.0) continue;
      out.rows_checked["チャンの方式 lm1"] += 1;
      const auto at = [&](double b) {
        const double bh = b * h->value;
        return (kPi + std::atan(-bh / (bh + 1.0))) / b;
      };
      const double value = at(beta->value);
      // β occurs both inside the arctangent and as divisor, so its effect is taken as half the
      // spread between the two ends of its rounding interval. For h of zero or more, lm1 moves by
      // no more than h does, so the half unit of h is added as it stands.
      const double slack = std::fabs(at(beta->value - beta->half_unit) - at(beta->value + beta->half_unit)) / 2.0 +
                           h->half_unit;
      check.expect("lm1 = {π ＋ tan^-1(－β･h／(β･h ＋ 1))}／β", *lm1, value, slack, 3);
    } else if (n == "CYANLEN") {
      const auto factor = number(item, 99), beta = number(item, 0), le = number(item, 2);
      if (!factor || !beta || !le || beta->value <= 0.0) continue;
      out.rows_checked["チャンの方式 根入れ長"] += 1;
      const double value = factor->value / beta->value;
      check.expect("Le = n／β", *le, value, value * relative_rounding({*factor, *beta}), 3);
    }
  }
}

}  // namespace sweep
