#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tools/run_checks/member_rows.h"
#include "tools/run_checks/pressure_formulas.h"
#include "tools/run_checks/printed_check.h"
#include "tools/run_checks/summary_rows_check.h"

namespace sweep {

namespace {

// The numbers of a text, each with the half of its last digit.
std::vector<Printed> printed_numbers(const std::string& text) {
  std::vector<Printed> numbers;
  for (const std::string& token : numbers_in(text)) {
    Item cell;
    cell.fields[0] = token;
    if (const auto value = number(cell, 0)) numbers.push_back(*value);
  }
  return numbers;
}

// A layer's row of a soil-constant table (levels, thickness, weight γ·h) or
// of the given collapse angles: its thickness is top − bottom, its weight
// the unit weight times the thickness.
void check_layer_row(const Item& item, MemberFindings out) {
  const auto top = number(item, 0), bottom = number(item, 1), thickness = number(item, 2);
  if (!top || !bottom || !thickness) return;
  RowChecker check(out.findings, row_name(item.name.c_str(), item));
  out.rows_checked["土層の層厚と重量"] += 1;
  check.expect("層厚 ＝ 上端 － 下端", *thickness, top->value - bottom->value, top->half_unit + bottom->half_unit, 2);
  const auto unit_weight = number(item, 6), weight = number(item, 7);
  if (item.name == "NZETAS2" || !unit_weight || !weight) return;
  check.expect("γ･h", *weight, unit_weight->value * thickness->value,
               unit_weight->half_unit * thickness->value + unit_weight->value * thickness->half_unit, 3);
}

// "x － y ＝ z" (a level's difference, a corroded dimension) and
// "tan ζ° × l ＝ y": the result follows from the values the field prints.
void check_printed_formula(const Item& item, int field, const std::string& text, MemberFindings out) {
  const std::string equals = "＝", minus = "－", times = "×";
  const std::size_t at = text.find(equals);
  if (at == std::string::npos || text.find(equals, at + 1) != std::string::npos) return;
  const std::string left = text.substr(0, at);
  const std::vector<Printed> operands = printed_numbers(left), result = printed_numbers(text.substr(at));
  if (operands.size() != 2 || result.size() != 1) return;
  RowChecker check(out.findings, item.name + " の欄 " + std::to_string(field));
  const Printed &x = operands[0], &y = operands[1];
  if (left.find("tan") != std::string::npos && left.find(times) != std::string::npos) {
    out.rows_checked["印字された式の値"] += 1;
    const double angle = x.value * kDegree;
    check.expect("tanζ×l", result[0], std::tan(angle) * y.value,
                 std::tan(angle) * y.half_unit + y.value * x.half_unit * kDegree / std::pow(std::cos(angle), 2), 3);
  } else if (left.find(minus) != std::string::npos && left.find(times) == std::string::npos) {
    out.rows_checked["印字された式の値"] += 1;
    check.expect("x － y", result[0], x.value - y.value, x.half_unit + y.half_unit, 3);
  }
}

}  // namespace

void check_layer_table_rows(const std::vector<Item>& items, MemberFindings out) {
  // The weight of each layer the soil-constant tables print, by its levels.
  struct LayerWeight {
    double top, bottom;
    Printed weight;
  };
  std::vector<LayerWeight> weights;
  std::optional<Printed> previous_bottom;  // the overburden at the bottom of the angle table's last row
  std::optional<Printed> surcharge;        // the surcharge of the angle table
  std::optional<Printed> plane_top;        // the top of the failure plane's layer below
  for (const Item& item : items) {
    if (item.header) {
      continue;
    }
    const std::string& n = item.name;
    for (const auto& [field, text] : item.fields) check_printed_formula(item, field, text, out);
    if (n == "JO_DTT2" || n == "JS_DTT2" || n == "NZETAS2") {
      check_layer_row(item, out);
      const auto top = number(item, 0), bottom = number(item, 1), weight = number(item, 7);
      if (n != "NZETAS2" && top && bottom && weight) weights.push_back({top->value, bottom->value, *weight});
    } else if (n == "TLEN1") {
      plane_top.reset();
    } else if (n == "TLEN2") {
      // A failure plane's layers from the bottom up: each layer's bottom is
      // the top of the one below.
      const auto bottom = number(item, 3), height = number(item, 1);
      if (!bottom || !height) continue;
      out.rows_checked["崩壊面の層のつながり"] += 1;
      if (plane_top) {
        RowChecker(out.findings, "崩壊面の層 " + field_text(item, 0))
            .expect("下端 (下の層の上端)", *bottom, plane_top->value, plane_top->half_unit, 3);
      }
      plane_top = Printed{bottom->value + height->value, bottom->half_unit + height->half_unit, ""};
    } else if (n == "JO_ZITA1" || n == "JS_ZITA1") {
      previous_bottom.reset();
      surcharge.reset();
    } else if (n == "JO_ZITA2" || n == "JS_ZITA2") {
      // Σγh at the row's top and bottom, and the surcharge at both.
      const auto top = number(item, 0), bottom = number(item, 1), at_top = number(item, 2), at_bottom = number(item, 3);
      if (!top || !bottom || !at_top || !at_bottom) continue;
      RowChecker check(out.findings, row_name(n.c_str(), item));
      out.rows_checked["崩壊角の表の上載荷重と重量"] += 1;
      if (previous_bottom) check.expect("上端のΣγh (上の層の下端から)", *at_top, previous_bottom->value, previous_bottom->half_unit, 3);
      previous_bottom = at_bottom;
      // The layer's weight in one of the soil tables of its levels (the
      // land's or the replacement soil's).
      std::optional<double> expected;
      bool agrees = false;
      for (const LayerWeight& w : weights) {
        if (std::fabs(w.top - top->value) > top->half_unit || std::fabs(w.bottom - bottom->value) > bottom->half_unit) continue;
        expected = at_top->value + w.weight.value;
        agrees = agrees || std::fabs(at_bottom->value - *expected) <= at_top->half_unit + w.weight.half_unit + at_bottom->half_unit + 1e-9;
      }
      if (expected && !agrees) check.expect("下端のΣγh ＝ 上端のΣγh ＋ γ･h", *at_bottom, *expected, 0.0, 3);
      for (int field : {4, 5}) {
        const auto load = number(item, field);
        if (!load) continue;
        if (!surcharge) surcharge = load;
        check.expect("上載荷重 (表の最初の行から)", *load, surcharge->value, surcharge->half_unit, 3);
      }
    }
  }
}

}  // namespace sweep
