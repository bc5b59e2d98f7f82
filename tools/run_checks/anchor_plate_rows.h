#pragma once
// The anchor plate's rows of the anchorage chapter: the force of each slice
// of its pressures, the resultants Ea and Ep (reduced), and the safety factor
// of each case.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/run_checks/chapter_items.h"

namespace sweep {

class AnchorPlateRows {
public:
  AnchorPlateRows(std::vector<std::string>& findings, std::map<std::string, int>& rows_checked)
      : findings_(findings), rows_checked_(rows_checked) {}

  // Takes the chapter's items in order.
  void visit(const Item& item);

private:
  std::vector<std::string>& findings_;
  std::map<std::string, int>& rows_checked_;
  bool plate_passive_ = false;
  double plate_sum_ = 0.0, plate_sum_slack_ = 0.0;
  std::vector<double> plate_active_, plate_passive_resultants_;  // per case, in order
  std::size_t plate_cases_checked_ = 0;

  void side(const Item& item);
  void part(const Item& item);
  void resultant(const Item& item);
  void reduction(const Item& item);
  void stability(const Item& item);
};

}  // namespace sweep
