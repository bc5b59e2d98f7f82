/*
 * Follows each value of the wale tables from the row that introduces it to the rows that use it
 * again: the divisor and moments, the channel's dimensions, the corrosion loss, the corroded
 * dimensions and the values put into the formula of Z'. What one row prints is kept in locals and
 * compared when a later row repeats it, so the items must come in print order. A value that has
 * not been read leaves its comparison out instead of giving a finding.
 */
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "tools/run_checks/member_rows.h"
#include "tools/run_checks/printed_check.h"
#include "tools/run_checks/summary_rows_check.h"

namespace sweep {

namespace {

std::string text_of(const Item& item, int field) {
  const auto found = item.fields.find(field);
  return found == item.fields.end() ? std::string() : found->second;
}

// The text without the marks of a superscript ("37.200$U3$Z" as "37.200").
std::string without_powers(std::string text) {
  // The search resumes where the mark was cut out, so several marks in one text all go. A "$U"
  // with no "$Z" after it ends the loop and stays in the text. The exponents must go because
  // callers recognise a row by how many numbers it holds.
  for (std::size_t at = text.find("$U"); at != std::string::npos; at = text.find("$U", at)) {
    const std::size_t end = text.find("$Z", at);
    if (end == std::string::npos) break;
    text.erase(at, end + 2 - at);
  }
  return text;
}

// The numbers of a field, each with the half of its last digit.
std::vector<Printed> numbers_of(const Item& item, int field) {
  std::vector<Printed> numbers;
  for (const std::string& token : numbers_in(without_powers(text_of(item, field)))) {
    Item cell;
    cell.fields[0] = token;
    if (const auto value = number(cell, 0)) numbers.push_back(*value);
  }
  return numbers;
}

}  // namespace

void check_wale_section_rows(const std::vector<Item>& items, MemberFindings out) {
  std::optional<Printed> divisor;                  // n of the moment's formula
  std::map<std::string, Printed> moments;          // M of each case, by caption
  std::vector<Printed> dimensions;                 // H, B, t1, t2 of the side's channel (mm), from its name
  std::optional<Printed> loss;                     // the side's corrosion loss (mm)
  std::array<std::optional<Printed>, 4> corroded;  // H', B', t1', t2' (cm)
  for (const Item& item : items) {
    if (item.header) continue;
    const std::string& n = item.name;
    RowChecker check(out.findings, "腹起こし " + field_text(item, 99));
    if (n == "HROKS1") {
      // The divisor and the moments are not reset at a new side, unlike the channel's values.
      divisor = number(item, 97);
    } else if (n == "HROKS2") {
      if (const auto own = number(item, 97); own && divisor) check.expect("n (曲げモーメントの式の分母)", *own, divisor->value, 0.0, 1);
      if (const auto m = number(item, 2)) moments[field_text(item, 99)] = *m;
    } else if (n == "HROKSMDS") {
      // "2[380×100×10.5×16.0": a pair of channels H×B×t1×t2.
      const std::vector<Printed> name = numbers_of(item, 0);
      // The example name holds five numbers, 2, 380, 100, 10.5 and 16.0; the leading 2 is the
      // number of channels and is dropped. Another count leaves the list empty, which turns off
      // the comparison with the name below.
      dimensions = name.size() == 5 ? std::vector<Printed>(name.begin() + 1, name.end()) : std::vector<Printed>{};
      loss.reset();
      corroded = {};
    } else if (n == "HROKSFSK") {
      const auto rate = number(item, 3), years = number(item, 4);
      // Stored before the test below, so a loss printed without its rate or years still serves the
      // dimension rows.
      loss = number(item, 5);
      if (!rate || !years || !loss) continue;
      out.rows_checked["腹起こしの腐食しろ"] += 1;
      check.expect("Δ = 2×腐食速度×耐用年数", *loss, 2.0 * rate->value * years->value,
                   2.0 * rate->half_unit * years->value, 2);
    } else if (n == "HROKSFS1") {
      // The loss is taken as printed here, with no rate and years to derive it from.
      loss = number(item, 5);
    } else if (n == "HROKSFSZ") {
      out.rows_checked["腐食後の溝形鋼の寸法"] += 1;
      // "38.00 － 0.800 ＝ 37.200": the dimension (cm), the loss, the corroded dimension.
      for (int d = 0; d < 4; ++d) {
        const std::vector<Printed> row = numbers_of(item, d);
        if (row.size() != 3) continue;
        check.expect("腐食後の寸法", row[2], row[0].value - row[1].value, row[0].half_unit + row[1].half_unit, 3);
        // The name is in mm and the row in cm, so 380 is compared as 38.0, and its half unit of
        // 0.5 shrinks to 0.05 with it.
        if (dimensions.size() == 4) check.expect("腐食前の寸法 (断面名から)", row[0], dimensions[d].value / 10.0, dimensions[d].half_unit / 10.0, 2);
        if (loss) check.expect("腐食しろ", row[1], loss->value / 10.0, loss->half_unit / 10.0, 3);
        corroded[d] = row[2];
      }
      // "{B'×H'^3 － (B' － t1')×(H' － 2･t2')^3}／(6×H') ＝ Z'": the values the formula takes.
      const std::vector<Printed> formula = numbers_of(item, 4);
      // The seven numbers are B', H', B' － t1', H' － 2･t2', 6, H' and Z'. The last is not compared
      // here; check_wale_rows recomputes it.
      if (formula.size() != 7 || !corroded[0] || !corroded[1] || !corroded[2] || !corroded[3]) continue;
      const Printed &h = *corroded[0], &b = *corroded[1], &t1 = *corroded[2], &t2 = *corroded[3];
      check.expect("式の B'", formula[0], b.value, b.half_unit, 3);
      check.expect("式の H'", formula[1], h.value, h.half_unit, 3);
      check.expect("式の B' － t1'", formula[2], b.value - t1.value, b.half_unit + t1.half_unit, 3);
      check.expect("式の H' － 2･t2'", formula[3], h.value - 2.0 * t2.value, h.half_unit + 2.0 * t2.half_unit, 3);
      check.expect("式の 6", formula[4], 6.0, 0.0, 0);
      check.expect("式の H'", formula[5], h.value, h.half_unit, 3);
    } else if (n == "HROKS4") {
      out.rows_checked["腹起こしの応力度の判定"] += 1;
      const auto m = number(item, 3);
      // Matched by caption, so the moment row of the same case must have come earlier; without one
      // the moment is not compared.
      if (const auto own = moments.find(field_text(item, 99)); m && own != moments.end()) {
        check.expect("Ｍ (曲げモーメントの表から)", *m, own->second.value, own->second.half_unit, 3);
      }
      const auto stress = number(item, 5), allowable = number(item, 6);
      if (!stress || !allowable) continue;
      check.expect_at_most("σ ≦ σa", *stress, *allowable, field_text(item, 7), field_text(item, 8));
    }
  }
}

}  // namespace sweep
