#pragma once
// The apparent seismic coefficients below the water level of the wall and of
// the anchorage, and the seismic angles beside them, from the design
// coefficient and the input's method and rounding.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/run_checks/chapter_context.h"
#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/printed_check.h"

namespace sweep {

// The field of an apparent-coefficient row (HYOJN2, NIKEN2 or ARAYOKO2)
// that prints its coefficient at the top (`end` 0) or at the bottom (1).
int apparent_coefficient_field(const std::string& row_name, int end);

// What a computed apparent coefficient `k` rounds to at `digits` decimals
// by the input's rounding (0 to the digits, else to halves of the last
// digit), a tie going as the run's rule settles it (`rule` 0: to the even
// neighbour, else away from zero).
Range rounded_seismic_k(double k, int digits, int rounding, int rule);

// The apparent coefficients below the water from the design coefficient k,
// before rounding: by the saturated weight, k·γsat/(γsat − 10); by the
// overburden, k·(Σγh + w + γw·hw)/(Σγh + w); by Arai and Yokoi,
// k·(2(A + B + w) + γsat·h)/(2(A + C + w) + γ'·h).
double k_saturated_ratio(double k, double saturated);
double k_overburden_ratio(double k, double effective, double water);
double k_arai_yokoi(double k, double above, double b, double c, double w, double h, double saturated, double weight);

class ApparentSeismicRows {
public:
  // `reference` is the level the chapter's band of 10 m is measured from,
  // `cohesive_active_layers` the cohesive layers of its seismic active side.
  ApparentSeismicRows(const ChapterContext& context, std::vector<std::string>& findings,
                      std::map<std::string, int>& rows_checked, double reference,
                      std::vector<std::pair<double, double>> cohesive_active_layers)
      : context_(context),
        findings_(findings),
        rows_checked_(rows_checked),
        reference_(reference),
        cohesive_active_layers_(std::move(cohesive_active_layers)) {}

  // Takes the chapter's items in order.
  void visit(const Item& item);

private:
  const ChapterContext& context_;
  std::vector<std::string>& findings_;
  std::map<std::string, int>& rows_checked_;
  double reference_ = 0.0;
  // The cohesive layers of the seismic active side (top and bottom levels).
  std::vector<std::pair<double, double>> cohesive_active_layers_;
  Item apparent_head_;
  bool apparent_active_side_ = false;

  bool clay_below_sea_bottom(const Item& item) const;
  std::optional<Range> clay_band_coefficient(const Item& item, int end, Range own, Range top_value, int digits) const;
  bool keeps_design_k_at_top(const Item& item) const;
  void row(const Item& item);
  std::optional<double> saturated_weight(const Item& item) const;
  std::optional<Range> expected_coefficient(const Item& item, int end, double k, int digits) const;
};

}  // namespace sweep
