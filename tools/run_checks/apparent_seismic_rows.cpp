#include "tools/run_checks/apparent_seismic_rows.h"

#include <cmath>

#include "tools/run_checks/pressure_formulas.h"

namespace sweep {

namespace {

// An overburden below this counts as none.
constexpr double kNoOverburden = 0.00001;

// What v rounds to at `digits` decimals; on the half of the last digit the
// run's rule settles it (`rule` 0: the even neighbour, else away from zero).
double rounded_to(double v, int digits, int rule) {
  const double scale = std::pow(10.0, digits);
  const double low = std::round(v * scale - 1e-6), high = std::round(v * scale + 1e-6);
  if (low == high) return low / scale;
  const bool low_is_even = std::fmod(std::fabs(low), 2.0) == 0.0;
  const double chosen = rule == 0 ? (low_is_even ? low : high) : (v < 0.0 ? low : high);
  return chosen / scale;
}

}  // namespace

// Halves of the last digit are twice the value rounded to one digit less,
// halved.
Range rounded_seismic_k(double k, int digits, int rounding, int rule) {
  const double value = rounding == 0 ? rounded_to(k, digits, rule) : rounded_to(2.0 * k, digits - 1, rule) / 2.0;
  return Range{value, value};
}

double k_saturated_ratio(double k, double saturated) { return k * saturated / (saturated - 10.0); }

double k_overburden_ratio(double k, double effective, double water) { return k * (effective + water) / effective; }

double k_arai_yokoi(double k, double above, double b, double c, double w, double h, double saturated, double weight) {
  return k * (2.0 * (above + b + w) + saturated * h) / (2.0 * (above + c + w) + weight * h);
}

int apparent_coefficient_field(const std::string& row_name, int end) {
  return (row_name == "HYOJN2" ? 4 : row_name == "NIKEN2" ? 10 : 8) + end;
}

void ApparentSeismicRows::visit(const Item& item) {
  if (item.header) return;
  const std::string& n = item.name;
  if (n == "HYOJN1" || n == "NIKEN1" || n == "ARAYOKO1") apparent_head_ = item;
  if (n == "ETCMDS") {
    const auto caption = item.fields.find(99);
    if (caption != item.fields.end()) apparent_active_side_ = caption->second.find("主働側") != std::string::npos;
  }
  if (n == "HYOJN2" || n == "NIKEN2" || n == "ARAYOKO2") row(item);
}

// Whether the row of the apparent coefficients is a cohesive layer of the
// front wall's active side whose bottom lies below the sea bottom.
bool ApparentSeismicRows::clay_below_sea_bottom(const Item& item) const {
  const auto top = number(item, 0), bottom = number(item, 1);
  if (!apparent_active_side_ || !context_.reference_from_passive_table || !top || !bottom) return false;
  if (bottom->value >= reference_ - 0.001) return false;
  for (const auto& [layer_top, layer_bottom] : cohesive_active_layers_) {
    if (layer_top > bottom->value + 0.001 && layer_bottom < top->value - 0.001) return true;
  }
  return false;
}

// The coefficient of such a layer, whose seismic pressure changes over to
// the ordinary one within the 10 m below the sea bottom, from the layer's
// own value and the value of its top: 0 all through a layer at or below
// the band's lower end, and at a bottom there. Otherwise by the input's
// method: the first and the fourth take 0 at the bottom, the second keeps
// the layer's own value, the third lets the top's value fall linearly to 0
// at the band's lower end (rounded to the digits, whatever the rounding
// rule), the fourth takes at the top the value of the band's upper end.
// That value is the layer's own where its top lies above the sea bottom
// (the table dashes a top below it) unless the form counts the overburden
// at the sea bottom, which the row does not print.
std::optional<Range> ApparentSeismicRows::clay_band_coefficient(const Item& item, int end, Range own, Range top_value,
                                                                int digits) const {
  const double top = number(item, 0)->value, bottom = number(item, 1)->value;
  const double band_bottom = reference_ - 10.0;
  const int method = context_.apparent_seismic->clay_band_method;
  constexpr Range kNone{0.0, 0.0};
  if (top <= band_bottom + 0.001) return kNone;
  if (end == 1 && (bottom < band_bottom + 0.001 || method == 1 || method == 4)) return kNone;
  if (method == 3) {
    const double level = end == 0 ? top : bottom;
    if (level > reference_ - 0.001) return top_value;
    const double share = (level - band_bottom) / 10.0;
    const int rule = context_.apparent_seismic->rounding_rule;
    return Range{rounded_to(top_value.low * share, digits, rule), rounded_to(top_value.high * share, digits, rule)};
  }
  if (method == 4) {
    if (top <= reference_ + 0.001 || context_.apparent_seismic->method == 2) return std::nullopt;
    return top_value;
  }
  return own;
}


// Whether the row's top is the water level at which the input keeps the
// design coefficient, unrounded, for the layer below it.
bool ApparentSeismicRows::keeps_design_k_at_top(const Item& item) const {
  const auto& level = context_.apparent_seismic->design_k_at_water_top[apparent_active_side_ ? 0 : 1];
  const auto top = number(item, 0);
  return level && top && std::fabs(top->value - *level) < top->half_unit + 1e-9;
}

// Each coefficient of a row follows from the design coefficient and the
// row's printed weights by the input's formula, and each seismic angle is
// atan of the coefficient beside it (of the design coefficient above the
// water).
void ApparentSeismicRows::row(const Item& item) {
  const auto k = number(apparent_head_, 98);
  if (!k) return;
  const int digits = static_cast<int>(std::lround(-std::log10(2.0 * k->half_unit)));
  const double design_k = context_.apparent_seismic ? context_.apparent_seismic->design_k : k->value;
  const std::string& n = item.name;
  // The fields of the coefficient and the angle at the top and at the bottom.
  const int angle[2] = {n == "HYOJN2" ? 6 : n == "NIKEN2" ? 12 : 10, n == "HYOJN2" ? 7 : n == "NIKEN2" ? 13 : 11};
  RowChecker check(findings_, row_name("見かけの震度", item));
  rows_checked_["見かけの震度"] += 1;
  const auto top = number(item, 0), bottom = number(item, 1), h = number(item, 2);
  if (top && bottom && h) {
    check.expect("層厚 h = 上端 - 下端", *h, top->value - bottom->value, top->half_unit + bottom->half_unit, 2);
  }
  // The saturated weight the general formula takes is the input layer's.
  const auto saturated = number(item, 3);
  if (n == "HYOJN2" && saturated && context_.apparent_seismic) {
    if (const auto input = saturated_weight(item)) check.expect("γsat (入力から)", *saturated, *input, 0.0, 3);
  }
  for (int end : {0, 1}) {
    const std::string at = end == 0 ? "上端" : "下端";
    const auto coefficient = number(item, apparent_coefficient_field(n, end));
    // The angle is that of the coefficient as rounded, which the row
    // prints to its digits; above the water that of the design
    // coefficient.
    if (const auto theta = number(item, angle[end])) {
      const double by = coefficient ? coefficient->value : design_k;
      check.expect(at + " 地震合成角 = atan(k)", *theta, std::atan(by) / kDegree, 0.001, 1);
    }
    if (!coefficient || !context_.apparent_seismic) continue;
    auto expected = expected_coefficient(item, end, design_k, digits);
    if (expected && clay_below_sea_bottom(item)) {
      const auto top_value = expected_coefficient(item, 0, design_k, digits);
      expected = top_value ? clay_band_coefficient(item, end, *expected, *top_value, digits) : std::nullopt;
    }
    if (end == 0 && keeps_design_k_at_top(item)) expected = Range{design_k, design_k};
    if (expected) check.expect_either(at + " 見かけの震度", *coefficient, *expected, 1e-6, digits);
  }
}

// The saturated unit weight of the input layer that holds the row; nothing
// where the layers are not at hand or none holds it.
std::optional<double> ApparentSeismicRows::saturated_weight(const Item& item) const {
  const auto top = number(item, 0), bottom = number(item, 1);
  const auto& layers = context_.apparent_seismic->saturated_weights[apparent_active_side_ ? 0 : 1];
  if (!top || !bottom) return std::nullopt;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const bool below_top = layers[i].first > top->value - top->half_unit - 1e-9;
    const bool above_next = i + 1 == layers.size() || layers[i + 1].first < bottom->value + bottom->half_unit + 1e-9;
    const bool holds_top = i + 1 == layers.size() || layers[i + 1].first < top->value - top->half_unit - 1e-9;
    if (below_top && holds_top) return above_next ? std::optional(layers[i].second) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<Range> ApparentSeismicRows::expected_coefficient(const Item& item, int end, double k, int digits) const {
  const auto value = [&item](int field) { return number(item, field); };
  const int rounding = context_.apparent_seismic->rounding;
  const int rule = context_.apparent_seismic->rounding_rule;
  switch (context_.apparent_seismic->method) {
    case 0:
      return rounded_seismic_k(context_.apparent_seismic->given, digits, 0, rule);
    case 1: {
      const auto saturated = value(3);
      if (item.name != "HYOJN2" || !saturated || saturated->value <= 10.0) return std::nullopt;
      return rounded_seismic_k(k_saturated_ratio(k, saturated->value), digits, rounding, rule);
    }
    case 2: {
      const auto overburden = value(4 + end), surcharge = value(6 + end), water = value(8 + end);
      if (item.name != "NIKEN2" || !overburden || !surcharge || !water) return std::nullopt;
      // Without soil above (a surcharge alone counts as none) the ratio of
      // the overburdens is void: the saturated weight's ratio stands in.
      if (overburden->value < kNoOverburden) {
        const auto saturated = saturated_weight(item);
        if (!saturated || *saturated <= 10.0) return std::nullopt;
        return rounded_seismic_k(k_saturated_ratio(k, *saturated), digits, rounding, rule);
      }
      const double effective = overburden->value + surcharge->value;
      return rounded_seismic_k(k_overburden_ratio(k, effective, water->value), digits, rounding, rule);
    }
    case 3: {
      const auto above = number(apparent_head_, 97);
      const auto h = value(2), saturated = value(3), weight = value(4), b = value(5), c = value(6), w = value(7);
      if (item.name != "ARAYOKO2" || !above || !h || !saturated || !weight || !b || !c || !w) return std::nullopt;
      return rounded_seismic_k(
          k_arai_yokoi(k, above->value, b->value, c->value, w->value, h->value, saturated->value, weight->value),
          digits, rounding, rule);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace sweep
