#include "tools/run_checks/layer_seismic_rows.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "tools/run_checks/apparent_seismic_rows.h"
#include "tools/run_checks/pressure_formulas.h"
#include "tools/run_checks/printed_check.h"

namespace sweep {

namespace {

constexpr double kLevelTolerance = 0.001;

// The levels a band row names in its field 00, "top～bottom".
std::optional<std::pair<double, double>> band_levels(const Item& item) {
  const auto found = item.fields.find(0);
  if (found == item.fields.end()) return std::nullopt;
  const std::string& text = found->second;
  const std::size_t tilde = text.find("～");
  if (tilde == std::string::npos) return std::nullopt;
  return std::pair{std::atof(text.substr(0, tilde).c_str()), std::atof(text.substr(tilde + std::string("～").size()).c_str())};
}

// The decimals of a printed number.
int decimals(const Printed& value) { return static_cast<int>(std::lround(-std::log10(2.0 * value.half_unit))); }

}  // namespace

void LayerSeismicRows::visit(const Item& item) {
  if (!item.heading.empty()) {
    if (item.heading.find("主働") != std::string::npos) table_side_ = 0;
    if (item.heading.find("受働") != std::string::npos) table_side_ = 1;
  }
  if (item.header) return;
  const std::string& n = item.name;
  if (n == "ETCMDS") {
    const auto caption = item.fields.find(99);
    if (caption != item.fields.end() && caption->second.find("主働側") != std::string::npos) apparent_side_ = 0;
    if (caption != item.fields.end() && caption->second.find("受働側") != std::string::npos) apparent_side_ = 1;
  }
  if (n == "HYOJN1" || n == "NIKEN1" || n == "ARAYOKO1") head(item);
  if (n == "HYOJN2" || n == "NIKEN2" || n == "ARAYOKO2") {
    const auto top = number(item, 0), bottom = number(item, 1);
    if (top && bottom && !sides_[apparent_side_].empty()) {
      sides_[apparent_side_].back().push_back({item, top->value, bottom->value, std::nullopt});
    }
  }
  if (n == "HOKAN12" || n == "HOKAN22" || n == "HOKAN32") band_row(item);
  if (n == "HOKAN02") {
    const auto top_k = number(item, 2);
    ApparentLayer* layer = band_layer(item);
    if (layer != nullptr && top_k) {
      layer->band_k = top_k->value;
      layer->band_linear = true;
    }
  }
  if (n == "JO_DTT1" || n == "JS_DTT1") {
    seismic_table_ = n == "JS_DTT1";
    if (seismic_table_) tables_met_[table_side_] += 1;
  }
  if (n == "JS_DTT2" && seismic_table_) layer_row(item);
}

// The input's design coefficient, or where the input is not at hand the
// one the table heads with.
std::optional<double> LayerSeismicRows::design_k() const {
  if (context_.apparent_seismic) return context_.apparent_seismic->design_k;
  const auto k = number(head_, 98);
  return k ? std::optional(k->value) : std::nullopt;
}

void LayerSeismicRows::head(const Item& item) {
  head_ = item;
  sides_[apparent_side_].emplace_back();
  const auto k = number(item, 98);
  if (!k || !context_.apparent_seismic) return;
  rows_checked_["設計震度"] += 1;
  RowChecker check(findings_, std::string("見かけの震度の表 ") + (apparent_side_ == 0 ? "主働側" : "受働側"));
  check.expect("設計震度 k", *k, context_.apparent_seismic->design_k, 1e-6, 3);
}

// The layer of the active side's last apparent table a band row names;
// a band row that names none is a finding.
LayerSeismicRows::ApparentLayer* LayerSeismicRows::band_layer(const Item& item) {
  const auto levels = band_levels(item);
  if (!levels) return nullptr;
  if (!sides_[0].empty()) {
    for (ApparentLayer& candidate : sides_[0].back()) {
      if (std::fabs(candidate.top - levels->first) < kLevelTolerance) return &candidate;
    }
  }
  findings_.push_back("基準面-10m間の震度 " + item.fields.at(0) + " 見かけの震度の表に同じ層がありません");
  return nullptr;
}

// The digits of the coefficients: those of the design coefficient the table
// heads with.
int LayerSeismicRows::digits() const {
  const auto head_k = number(head_, 98);
  return head_k ? decimals(*head_k) : 3;
}

// The band's coefficient at a level of its layer where it falls linearly:
// the top's value at and above the sea bottom, 0 at the band's lower end,
// rounded to the digits between.
std::optional<Range> LayerSeismicRows::band_coefficient_at(const ApparentLayer& layer, double level) const {
  if (!layer.band_k) return std::nullopt;
  if (!layer.band_linear || level > reference_ - kLevelTolerance) return Range{*layer.band_k, *layer.band_k};
  const double share = std::max(0.0, (level - (reference_ - 10.0)) / 10.0);
  return rounded_seismic_k(*layer.band_k * share, digits(), 0, context_.apparent_seismic->rounding_rule);
}

// The band's coefficient at the top of a cohesive layer, by the input's
// formula from the printed values of the band row and of the layer's row
// of the apparent table; its angle atan of it.
void LayerSeismicRows::band_row(const Item& item) {
  const auto k_design = design_k();
  if (!k_design || !context_.apparent_seismic) return;
  ApparentLayer* layer = band_layer(item);
  if (layer == nullptr) return;
  RowChecker check(findings_, "基準面-10m間の震度 " + item.fields.at(0));
  const auto field = [&](const Item& row, int n) { return number(row, n); };
  const int k_field = item.name == "HOKAN12" ? 5 : item.name == "HOKAN22" ? 4 : 3;
  const auto k = field(item, k_field), theta = field(item, k_field + 1);
  if (!k) return;
  layer->band_k = k->value;
  std::optional<double> raw;
  if (item.name == "HOKAN12") {
    const auto above = field(head_, 97), h = field(item, 2), b = field(item, 3), c = field(item, 4),
               saturated = field(layer->row, 3), weight = field(layer->row, 4), w = field(layer->row, 7);
    if (above && h && b && c && saturated && weight && w) {
      raw = k_arai_yokoi(*k_design, above->value, b->value, c->value, w->value, h->value, saturated->value,
                         weight->value);
    }
  } else if (item.name == "HOKAN22") {
    const auto overburden = field(item, 2), water = field(item, 3), w = field(layer->row, 6);
    if (overburden && water && w && overburden->value + w->value > 1e-5) {
      raw = k_overburden_ratio(*k_design, overburden->value + w->value, water->value);
    }
  } else if (const auto saturated = field(item, 2); saturated && saturated->value > 10.0) {
    raw = k_saturated_ratio(*k_design, saturated->value);
  }
  rows_checked_["基準面-10m間の震度"] += 1;
  if (context_.apparent_seismic->method == 0) {
    check.expect("震度 k (入力値)", *k, context_.apparent_seismic->given, 1e-6, digits());
  } else if (raw) {
    check.expect_either("震度 k", *k,
                        rounded_seismic_k(*raw, digits(), context_.apparent_seismic->rounding,
                                          context_.apparent_seismic->rounding_rule),
                        1e-6, digits());
  }
  if (theta) check.expect("地震合成角 = atan(k)", *theta, std::atan(k->value) / kDegree, 1e-6, 1);
}

// The layer of the side's apparent table whose top is the given top, else
// the one that holds it inside.
const LayerSeismicRows::ApparentLayer* LayerSeismicRows::holding(double top) const {
  const auto& tables = sides_[table_side_];
  if (tables.empty()) return nullptr;
  const auto& layers = tables[std::min<std::size_t>(tables_met_[table_side_], tables.size()) - 1];
  for (const ApparentLayer& layer : layers) {
    if (std::fabs(layer.top - top) < kLevelTolerance) return &layer;
  }
  for (const ApparentLayer& layer : layers) {
    if (layer.top > top + kLevelTolerance && top > layer.bottom + kLevelTolerance) return &layer;
  }
  return nullptr;
}

// Each end's coefficient is the apparent layer's at that end; where the
// layer dashes it but prints its angle, the design coefficient; where it
// dashes both, at the layer's top the band's coefficient.
void LayerSeismicRows::layer_row(const Item& item) {
  const auto top = number(item, 0);
  const auto k_design = design_k();
  if (!top || sides_[table_side_].empty() || tables_met_[table_side_] == 0 || !k_design) return;
  RowChecker check(findings_, row_name(table_side_ == 0 ? "層の震度(主働側)" : "層の震度(受働側)", item));
  const ApparentLayer* layer = holding(top->value);
  if (layer == nullptr) {
    check.fail("見かけの震度の表に同じ層がありません");
    return;
  }
  const std::string& n = layer->row.name;
  for (int end : {0, 1}) {
    const std::string at = end == 0 ? "上端" : "下端";
    const auto k = number(item, 8 + end), theta = number(item, 10 + end);
    if (!k) continue;
    const int field = apparent_coefficient_field(n, end);
    const auto apparent = number(layer->row, field);
    const bool angle_printed = number(layer->row, field + 2).has_value();
    const auto level = number(item, end);
    std::optional<Range> expected;
    if (layer->band_linear && level) {
      expected = band_coefficient_at(*layer, level->value);
    } else if (apparent) {
      expected = Range{apparent->value, apparent->value};
    } else if (angle_printed) {
      expected = Range{*k_design, *k_design};
    } else if (end == 0 && std::fabs(layer->top - top->value) < kLevelTolerance) {
      expected = band_coefficient_at(*layer, layer->top);
    }
    if (expected) {
      rows_checked_["層の震度"] += 1;
      check.expect_either(at + " 震度 k (見かけの震度の表から)", *k, *expected, apparent ? apparent->half_unit : 0.0, 3);
    }
    if (theta) check.expect(at + " 地震合成角 = atan(k)", *theta, std::atan(k->value) / kDegree, 1e-6, 1);
  }
}

}  // namespace sweep
