#pragma once
// Comparing a printed value with what its printed inputs give.

#include <string>
#include <vector>

#include "tools/run_checks/chapter_items.h"

namespace sweep {

// The values the inputs of a printed value give, from the lowest to the
// highest.
struct Range {
  double low = 0.0, high = 0.0;
};

// The value printed with `decimals` decimals.
std::string fixed(double value, int decimals);

// Adds a finding for each printed value that does not follow from its
// inputs, naming the row (`where`), the value, what is printed and what the
// inputs give.
class RowChecker {
public:
  RowChecker(std::vector<std::string>& findings, std::string where) : findings_(findings), where_(std::move(where)) {}

  // The printed value lies within the range its inputs give, widened by the
  // rounding of the printed value and `slack`.
  void expect(const std::string& what, const Printed& printed, Range range, double slack, int decimals);
  void expect(const std::string& what, const Printed& printed, double value, double slack, int decimals);
  // The printed value is one of the two values its inputs give (`ends`),
  // each widened by the rounding of the printed value and `slack`.
  void expect_either(const std::string& what, const Printed& printed, Range ends, double slack, int decimals);
  // A check's verdict ("OK"/"OUT") and relation ("≦"/"＞") follow from its
  // value and limit, at most the limit holding; a value printed equal to its
  // limit may be judged either way.
  void expect_at_most(const std::string& what, const Printed& value, const Printed& limit, const std::string& relation,
                      const std::string& verdict);
  void fail(const std::string& what);

private:
  std::vector<std::string>& findings_;
  std::string where_;
};

// "TABLE top～bottom": a row by the levels of its fields 00 and 01.
std::string row_name(const char* table, const Item& item);

}  // namespace sweep
