#pragma once
// The seismic coefficient and angle of each layer of the seismic soil-constant
// tables (JS_DTT2), and the coefficients these are taken from: the design
// coefficient the apparent-coefficient tables head is the input's; a layer
// takes the coefficients of the layer of its side's apparent-coefficient
// table (the side's first, second, ... for its first, second, ... table of
// soil constants: the ground's and the replacement soil's) that holds its top (the design coefficient above the water, where
// that table dashes them and prints their angles), and a cohesive layer of
// the band below the sea bottom whose apparent coefficients are dashed
// takes at its top the band's coefficient, which its own row recomputes
// from the design coefficient (by the saturated weight, the overburden or
// Arai and Yokoi's form), or where the input lets the coefficient fall
// linearly through the band, at each end the band's coefficient at the
// end's level; each angle is atan of the coefficient beside it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/run_checks/chapter_context.h"
#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/printed_check.h"

namespace sweep {

class LayerSeismicRows {
public:
  // `reference` is the level the chapter's band of 10 m is measured from.
  LayerSeismicRows(const ChapterContext& context, std::vector<std::string>& findings,
                   std::map<std::string, int>& rows_checked, double reference)
      : context_(context), findings_(findings), rows_checked_(rows_checked), reference_(reference) {}

  // Takes the chapter's items in order.
  void visit(const Item& item);

private:
  // A layer of an apparent-coefficient table: its row, and the band's
  // coefficient at its top where a band row gives one, taken at the top
  // alone or falling linearly to 0 at the band's lower end.
  struct ApparentLayer {
    Item row;
    double top = 0.0, bottom = 0.0;
    std::optional<double> band_k;
    bool band_linear = false;
  };
  const ChapterContext& context_;
  std::vector<std::string>& findings_;
  std::map<std::string, int>& rows_checked_;
  double reference_ = 0.0;
  using ApparentTable = std::vector<ApparentLayer>;
  std::vector<ApparentTable> sides_[2];  // active, passive: the tables in order
  int tables_met_[2] = {0, 0};           // the seismic soil-constant tables met on each side
  Item head_;
  int apparent_side_ = 0;
  int table_side_ = 0;
  bool seismic_table_ = false;

  std::optional<double> design_k() const;
  void head(const Item& item);
  void band_row(const Item& item);
  ApparentLayer* band_layer(const Item& item);
  int digits() const;
  std::optional<Range> band_coefficient_at(const ApparentLayer& layer, double level) const;
  void layer_row(const Item& item);
  const ApparentLayer* holding(double top) const;
};

}  // namespace sweep
