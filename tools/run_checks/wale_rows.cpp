/*
 * Recomputes the wale tables from the numbers printed in their own rows: the bending moment, the
 * section modulus of the corroded channel and the stress. The rows are walked once in print order,
 * because the Z' of a HROKSFSZ row is kept for the HROKS3 and HROKS4 rows after it, which must
 * repeat it. A row that lacks a number its formula needs is passed over without being counted.
 */
#include <cmath>
#include <optional>

#include "tools/run_checks/member_rows.h"
#include "tools/run_checks/printed_check.h"

namespace sweep {

namespace {

// The number after the last "＝" of a field ("38.00 － 1.000 ＝ 37.000",
// "{...} ＝ 270.4 cm3").
std::optional<Printed> result_of(const Item& item, int field) {
  const auto found = item.fields.find(field);
  if (found == item.fields.end()) return std::nullopt;
  const std::string equals = "＝";
  const std::size_t at = found->second.rfind(equals);
  if (at == std::string::npos) return std::nullopt;
  std::string rest = found->second.substr(at + equals.size());
  // Cuts the text at the unit, so that the 3 of "cm3" does not reach number() along with the
  // value.
  if (const std::size_t unit = rest.find("cm"); unit != std::string::npos) rest.resize(unit);
  Item cell;
  cell.fields[0] = rest;
  return number(cell, 0);
}

std::string case_of(const Item& item) {
  const auto caption = item.fields.find(99);
  return caption == item.fields.end() ? std::string() : caption->second;
}

}  // namespace

void check_wale_rows(const std::vector<Item>& items, MemberFindings out) {
  double corroded_z = 0.0;  // Z' of the channel of the current side, 0 where none is printed
  for (const Item& item : items) {
    if (item.header) continue;
    const std::string& n = item.name;
    RowChecker check(out.findings, "腹起こし " + case_of(item));
    if (n == "HROKS2") {
      const auto t = number(item, 0), l = number(item, 1), divisor = number(item, 97), m = number(item, 2);
      if (!t || !l || !divisor || !m || divisor->value <= 0.0) continue;
      out.rows_checked["腹起こしの曲げモーメント"] += 1;
      // T and l each add their rounding to the tolerance, and n counts as exact. T 50.0, l 3.00
      // and n 10 give M 15 with a tolerance of (0.05･3 + 50･0.005)/10 = 0.04.
      check.expect("Ｍ = Ｔ･ｌ／n", *m, t->value * l->value / divisor->value,
                   (t->half_unit * l->value + t->value * l->half_unit) / divisor->value, 3);
    } else if (n == "HROKSMDS") {
      // Drops the previous side's Z', so that a side without a corroded channel is not compared
      // with it.
      corroded_z = 0.0;
    } else if (n == "HROKSFSZ") {
      const auto h = result_of(item, 0), b = result_of(item, 1), t1 = result_of(item, 2), t2 = result_of(item, 3),
                 z = result_of(item, 4);
      if (!h || !b || !t1 || !t2 || !z || h->value <= 0.0) continue;
      out.rows_checked["腐食後の溝形鋼のＺ"] += 1;
      const double inner = h->value - 2.0 * t2->value;
      const double value =
          (b->value * std::pow(h->value, 3) - (b->value - t1->value) * std::pow(inner, 3)) / (6.0 * h->value);
      check.expect("Ｚ' = {Ｂ'･Ｈ'^3 － (Ｂ' － t1')･(Ｈ' － 2･t2')^3}／(6･Ｈ')", *z, value, 1e-4 * value, 1);
      corroded_z = z->value;
    } else if (n == "HROKS3" || n == "HROKS4") {
      const auto z = number(item, 2);
      if (!z) continue;
      if (corroded_z > 0.0) check.expect("Ｚ (腐食後)", *z, corroded_z, 0.0, 1);
      const auto m = number(item, 3), stress = number(item, 5);
      if (n == "HROKS3" || !m || !stress || z->value <= 0.0) continue;
      out.rows_checked["腹起こしの応力度"] += 1;
      // The pair of channels shares the moment: M 100 and Z 500 give 1000･100/(2･500) = 100.
      const double value = 1000.0 * m->value / (2.0 * z->value);
      check.expect("σ = 1000･Ｍ／(2･Ｚ)", *stress, value,
                   value * (m->half_unit / m->value + z->half_unit / z->value), 1);
    }
  }
}

}  // namespace sweep
