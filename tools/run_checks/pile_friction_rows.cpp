#include <optional>

#include "tools/run_checks/member_rows.h"
#include "tools/run_checks/printed_check.h"

namespace sweep {

namespace {

// The layers of one kind in a table: each friction in proportion to the
// layer's length times its soil value (N or c) by one factor, and their sum.
struct LayerKind {
  const char* what;
  std::optional<double> factor = std::nullopt;  // of the first layer, with the share of its rounding
  double factor_share = 0.0;
  double sum = 0.0, slack = 0.0;

  void row(RowChecker& check, const Printed& length, const std::optional<Printed>& soil,
           const std::optional<Printed>& force) {
    if (!soil || !force || length.value <= 0.0 || soil->value <= 0.0 || force->value <= 0.0) return;
    const double base = length.value * soil->value;
    // The rounding of the length, the soil value and the friction, as a share.
    const double share =
        force->half_unit / force->value + length.half_unit / length.value + soil->half_unit / soil->value;
    if (!factor) {
      factor = force->value / base;
      factor_share = share;
    }
    check.expect(what, *force, *factor * base, (factor_share + share) * force->value, 1);
    sum += force->value;
    slack += force->half_unit;
  }

  void total(RowChecker& check, const std::optional<Printed>& printed) {
    if (printed && sum > 0.0) check.expect(std::string(what) + "の合計", *printed, sum, slack, 1);
    *this = LayerKind{what};
  }
};

}  // namespace

void check_pile_friction_rows(const std::vector<Item>& items, MemberFindings out) {
  LayerKind sand{"砂質土 (ｌ･Ｎ に比例)"}, clay{"粘性土 (ｌ･ｃ に比例)"};
  for (const Item& item : items) {
    if (item.header) continue;
    RowChecker check(out.findings, "周面摩擦力 " + item.name + " " + field_text(item, 0));
    if (item.name == "CW_SIJ05") {
      const auto length = number(item, 1);
      if (!length) continue;
      out.rows_checked["杭の周面摩擦力"] += 1;
      sand.row(check, *length, number(item, 2), number(item, 3));
      clay.row(check, *length, number(item, 4), number(item, 5));
    } else if (item.name == "CW_SIJ06") {
      sand.total(check, number(item, 0));
      clay.total(check, number(item, 1));
    }
  }
}

}  // namespace sweep
