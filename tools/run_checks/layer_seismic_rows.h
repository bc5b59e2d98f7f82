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
// Arai and Yokoi's form); each angle is atan of the coefficient beside it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/pressure_rows.h"

namespace sweep {

class LayerSeismicRows {
public:
  LayerSeismicRows(const ChapterContext& context, std::vector<std::string>& findings,
                   std::map<std::string, int>& rows_checked)
      : context_(context), findings_(findings), rows_checked_(rows_checked) {}

  // Takes the chapter's items in order.
  void visit(const Item& item);

private:
  // A layer of an apparent-coefficient table: its row, and the band's
  // coefficient at its top where a band row gives one.
  struct ApparentLayer {
    Item row;
    double top = 0.0, bottom = 0.0;
    std::optional<double> band_k;
  };
  const ChapterContext& context_;
  std::vector<std::string>& findings_;
  std::map<std::string, int>& rows_checked_;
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
  void layer_row(const Item& item);
  const ApparentLayer* holding(double top) const;
};

}  // namespace sweep
