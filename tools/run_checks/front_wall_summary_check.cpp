/*
 * Compares the summary's front wall rows with figures printed in the decision chapter and with
 * levels and factors the caller passes in. The decision rows are first gathered into one value and
 * limit per case, index 0 for 常時 and 1 for 地震時. The summary rows are then walked in print order,
 * because a caption row decides whether the rows after it belong to the front wall. Each verdict
 * is worked out again from the decision's figures, falling back to the summary's own where those
 * are absent.
 */
#include "tools/run_checks/front_wall_summary_check.h"

#include <cmath>

namespace sweep {

namespace {

constexpr char kCheck[] = "計算結果の前面矢板";

const char* case_name(int c) { return c == 0 ? "(常時)" : "(地震時)"; }

// A case's check of the decision chapter: its value and its limit.
struct DecidedCheck {
  std::optional<PrintedNumber> value, limit;
};

// The case comes from the text of field 99, so a row without 地震時 counts as case 0, and a later row
// of the same case replaces an earlier one.
std::array<DecidedCheck, 2> wall_checks(const std::vector<PlacedTemplate>& decision) {
  std::array<DecidedCheck, 2> checks;
  for (const PlacedTemplate& row : decision) {
    const bool steel = row.name == "Y_ORYK2" || row.name == "Y_ORYK3";
    const bool concrete = row.name == "Y_MMAX2" || row.name == "Y_MMAX3";
    if (!steel && !concrete) continue;
    const int c = field_text(row, 99).find("地震時") != std::string::npos ? 1 : 0;
    // The two row kinds print value and limit in opposite order: fields 2 and 3 for steel, 3 and 2
    // for concrete.
    checks[c] = steel ? DecidedCheck{printed_number(row, 2), printed_number(row, 3)}
                      : DecidedCheck{printed_number(row, 3), printed_number(row, 2)};
  }
  return checks;
}

// Here the case follows from the order of the rows alone; rows past the second are ignored.
std::array<DecidedCheck, 2> tip_factors(const std::vector<PlacedTemplate>& decision) {
  std::array<DecidedCheck, 2> factors;
  const auto rows = placements(decision, "Y_FRE_F3");
  for (std::size_t c = 0; c < rows.size() && c < 2; ++c) {
    factors[c] = {printed_number(*rows[c], 3), printed_number(*rows[c], 4)};
  }
  return factors;
}

std::optional<double> value_of(const std::optional<PrintedNumber>& number) {
  return number ? std::optional<double>(number->value) : std::nullopt;
}

void expect_same(Recomputation& check, const std::string& what, const std::optional<PrintedNumber>& printed,
                 const std::optional<PrintedNumber>& chapter) {
  // A number the decision chapter lacks is passed over, not reported.
  if (chapter) check.expect_value(kCheck, what, printed, chapter->value, chapter->half_unit);
}

}  // namespace

void check_front_wall_summary(const std::vector<PlacedTemplate>& summary, const std::vector<PlacedTemplate>& decision,
                              const std::array<std::optional<double>, 2>& required_level,
                              const std::array<std::optional<double>, 2>& required_factor, Recomputation& check) {
  const auto checks = wall_checks(decision);
  const auto factors = tip_factors(decision);
  const auto tips = placements(decision, "YIT_NEI4");
  // Used only when exactly one such row exists, since several would leave the tip ambiguous.
  const auto tip = tips.size() == 1 ? printed_number(*tips.front(), 2) : std::nullopt;
  // The rows under the front wall's caption (an anchor sheet pile's rows
  // follow their own).
  bool front_wall = false;
  for (const PlacedTemplate& row : summary) {
    // A 1行 row with an empty field 99 leaves the state as it was; another caption ends the front
    // wall's rows.
    if (row.name == "1行" && !field_text(row, 99).empty()) front_wall = field_text(row, 99).starts_with("前面矢板");
    const bool wall = row.name.starts_with("YKEKKA1");
    const bool safety = row.name == "YKEKKAFS";
    if (!front_wall || (!wall && !safety)) continue;
    for (int c = 0; c < 2; ++c) {
      // The second case's fields lie ten further on: its safety factor is field 15, its limit 16
      // and its verdict 45.
      const int base = 10 * c;
      const std::string where = std::string(wall ? "の照査" : "の根入れ安全率") + case_name(c);
      const auto value = printed_number(row, base + (safety ? 5 : 0));
      const auto limit = printed_number(row, base + (safety ? 6 : 1));
      // A case without both numbers also skips its verdict and required level.
      if (!value || !limit) continue;
      const DecidedCheck& decided = safety ? factors[c] : checks[c];
      expect_same(check, where + "の値", value, decided.value);
      if (safety && required_factor[c]) {
        check.expect_value(kCheck, where + "の所要安全率", limit, *required_factor[c]);
      } else {
        expect_same(check, where + "の限度", limit, decided.limit);
      }
      // Larger is better for a safety factor, smaller for a stress or moment.
      const double own_value = value_of(decided.value).value_or(value->value);
      const double own_limit = safety ? required_factor[c].value_or(limit->value) : value_of(decided.limit).value_or(limit->value);
      // The margin lets equality hold, and a stress counts by size: -150 against 140 fails.
      const bool holds = safety ? own_value >= own_limit - 1e-9 : std::fabs(own_value) <= own_limit + 1e-9;
      check.expect_verdict(kCheck, where, field_text(row, base + (safety ? 35 : 31)), holds);
      if (wall && required_level[c]) {
        check.expect_value(kCheck, where + "の所要の根入れ位置", printed_number(row, base + 2), *required_level[c]);
      }
    }
    if (wall && tip) check.expect_value(kCheck, "矢板下端の標高", printed_number(row, 60), tip->value);
  }
}

}  // namespace sweep
