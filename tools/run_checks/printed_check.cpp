/*
 * Judges printed values against ranges or limits formed from their inputs and appends a line to
 * the caller's findings for each that fails; one that passes leaves no trace. The checker holds a
 * reference to that list, so the list must outlive it, and several checkers can add to the same
 * one.
 */
#include "tools/run_checks/printed_check.h"

#include <cmath>
#include <cstdio>

namespace sweep {

// A text longer than 63 characters is cut, not overrun.
std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void RowChecker::expect(const std::string& what, const Printed& printed, Range range, double slack, int decimals) {
  // The 1e-9 absorbs binary error at the very edge, as when 0.15 with a half unit of 0.005 meets
  // 0.155.
  const double tolerance = printed.half_unit + slack + 1e-9;
  if (printed.value >= range.low - tolerance && printed.value <= range.high + tolerance) return;
  const double middle = (range.low + range.high) / 2.0;
  findings_.push_back(where_ + " " + what + ": 印字 " + printed.text + "、入力から " + fixed(middle, decimals));
}

void RowChecker::expect(const std::string& what, const Printed& printed, double value, double slack, int decimals) {
  expect(what, printed, Range{value, value}, slack, decimals);
}

void RowChecker::expect_either(const std::string& what, const Printed& printed, Range ends, double slack,
                               int decimals) {
  const double tolerance = printed.half_unit + slack + 1e-9;
  if (std::fabs(printed.value - ends.low) <= tolerance || std::fabs(printed.value - ends.high) <= tolerance) return;
  std::string given = fixed(ends.low, decimals);
  // Ends that print alike, as 1.001 and 1.002 at two decimals, are named once.
  if (fixed(ends.high, decimals) != given) given += " または " + fixed(ends.high, decimals);
  findings_.push_back(where_ + " " + what + ": 印字 " + printed.text + "、入力から " + given);
}

void RowChecker::expect_at_most(const std::string& what, const Printed& value, const Printed& limit,
                                const std::string& relation, const std::string& verdict) {
  // With 150.2 (half unit 0.05) against 150.25 (half unit 0.005) the gap of 0.05 is within 0.055,
  // so the unrounded order is unknown and neither mark is judged.
  if (std::fabs(value.value - limit.value) <= value.half_unit + limit.half_unit) return;
  const bool holds = value.value <= limit.value;
  // Both marks must agree with the comparison, so "OK" beside "＞" is a finding whichever value is
  // larger.
  if ((verdict == "OK") == holds && (relation == "≦") == holds) return;
  fail(what + ": " + value.text + " " + relation + " " + limit.text + " に判定 " + verdict);
}

void RowChecker::fail(const std::string& what) { findings_.push_back(where_ + " " + what); }

std::string row_name(const char* table, const Item& item) {
  const auto top = number(item, 0);
  const auto bottom = number(item, 1);
  return std::string(table) + " " + (top ? top->text : "?") + "～" + (bottom ? bottom->text : "?");
}

}  // namespace sweep
