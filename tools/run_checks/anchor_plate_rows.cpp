/*
 * Recomputes an anchor plate's printed forces from items that arrive one at a time through visit.
 * A side row resets the running sum, the slices after it add to the sum, and the resultant row is
 * compared with it and filed under the active or the passive side. A reduction then replaces the
 * latest passive resultant, and the stability rows pick from both lists by case position. The
 * order of the items therefore matters: a slice or resultant belongs to the side announced last.
 */
#include "tools/run_checks/anchor_plate_rows.h"

#include "tools/run_checks/printed_check.h"

namespace sweep {

namespace {

// A factor of a product, printed "x value" or, first of a rectangle's,
// "value".
std::optional<Printed> after_times(const Item& item, int field) {
  const auto found = item.fields.find(field);
  if (found == item.fields.end()) return std::nullopt;
  const std::size_t x = found->second.find('x');
  Item cell;
  // The text after the first x goes into a throwaway item so that number() can parse it like a
  // whole field: "x 2.50" is read as " 2.50".
  cell.fields[0] = x == std::string::npos ? found->second : found->second.substr(x + 1);
  return number(cell, 0);
}

}  // namespace

void AnchorPlateRows::visit(const Item& item) {
  if (item.header) return;
  const std::string& n = item.name;
  if (n == "HBNPH1") side(item);
  if (n == "HBNPH2") part(item);
  if (n == "HBNPH3") resultant(item);
  if (n == "HBNDEP") reduction(item);
  if (n == "HBNF2") stability(item);
}

void AnchorPlateRows::side(const Item& item) {
  const auto caption = item.fields.find(99);
  plate_passive_ = caption != item.fields.end() && caption->second.find("受働") != std::string::npos;
  plate_sum_ = 0.0;
  plate_sum_slack_ = 0.0;
}

// A slice's force is its pressure times its height, halved for a triangle.
void AnchorPlateRows::part(const Item& item) {
  const auto pressure = after_times(item, 2);
  const auto height = after_times(item, 3);
  const auto force = number(item, 4);
  if (!pressure || !height || !force) return;
  RowChecker check(findings_, std::string(plate_passive_ ? "控え版の受働土圧合力" : "控え版の主働土圧合力") + " 第" +
                                  (number(item, 0) ? number(item, 0)->text : "?") + "部分");
  rows_checked_["控え版の土圧合力の部分"] += 1;
  // The mere presence of field 1 marks a triangle: p = 10 and h = 2 give 10 with it and 20
  // without.
  const double factor = item.fields.contains(1) ? 0.5 : 1.0;
  // Each factor may be off by half its last printed digit. With p = 10.00 and h = 2.00 that allows
  // 0.005 x 2 + 0.005 x 10 = 0.06, plus the fixed 0.0011.
  check.expect("P = (1/2) p h", *force, factor * pressure->value * height->value,
               factor * (pressure->half_unit * height->value + height->half_unit * pressure->value) + 0.0011, 3);
  // The printed force is summed, not the recomputed one, so a wrong slice does not also upset the
  // check of the resultant. The slack grows by the rounding of each slice.
  plate_sum_ += force->value;
  plate_sum_slack_ += force->half_unit;
}

void AnchorPlateRows::resultant(const Item& item) {
  const auto total = number(item, 0);
  if (!total) return;
  RowChecker check(findings_, plate_passive_ ? "控え版の受働土圧合力 Ep" : "控え版の主働土圧合力 Ea");
  check.expect("= ΣP", *total, plate_sum_, plate_sum_slack_ + 0.0011, 3);
  (plate_passive_ ? plate_passive_resultants_ : plate_active_).push_back(total->value);
}

// The passive resultant reduced: Ep' = Ep - ΔEp, for the case's stability.
void AnchorPlateRows::reduction(const Item& item) {
  const auto reduction = number(item, 3), total = number(item, 4), reduced = number(item, 5);
  if (!reduction || !total || !reduced) return;
  RowChecker check(findings_, "控え版の受働土圧の低減");
  check.expect("Ep' = Ep - ΔEp", *reduced, total->value - reduction->value,
               total->half_unit + reduction->half_unit, 3);
  if (!plate_passive_resultants_.empty()) plate_passive_resultants_.back() = reduced->value;
}

// The stability of each case takes its case's resultants (the towing
// case those of the ordinary case): Fs = Ep' / (T + Ea).
void AnchorPlateRows::stability(const Item& item) {
  const auto caption = item.fields.find(99);
  const bool towing = caption != item.fields.end() && caption->second.find("けん引") != std::string::npos;
  // The towing case reads index 0 and leaves the counter alone, so an ordinary, a seismic and a
  // towing row take 0, 1 and 0. The counter moves before the numbers are tested, so a row with an
  // unreadable number does not shift the cases after it.
  const std::size_t k = towing ? 0 : plate_cases_checked_++;
  const auto passive = number(item, 0), tie = number(item, 1), active = number(item, 2), factor = number(item, 3);
  RowChecker check(findings_, "控え版の安定 " + (caption == item.fields.end() ? std::string() : caption->second));
  if (k >= plate_active_.size() || k >= plate_passive_resultants_.size()) {
    check.fail("ケースの土圧合力がありません");
    return;
  }
  if (!passive || !tie || !active || !factor) return;
  rows_checked_["控え版の安定"] += 1;
  check.expect("Ep'", *passive, plate_passive_resultants_[k], 0.0011, 3);
  check.expect("Ea", *active, plate_active_[k], 0.0011, 3);
  const double load = tie->value + active->value;
  if (load > 0.0) {
    check.expect("Fs = Ep' / (T + Ea)", *factor, passive->value / load,
                 (passive->half_unit + passive->value * (tie->half_unit + active->half_unit) / load) / load, 2);
  }
}

}  // namespace sweep
