#include "tools/run_checks/pressure_rows.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

#include "tools/run_checks/anchor_plate_rows.h"
#include "tools/run_checks/anchorage_clay_angles.h"
#include "tools/run_checks/apparent_seismic_rows.h"
#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/layer_seismic_rows.h"
#include "tools/run_checks/pressure_formulas.h"
#include "tools/run_checks/printed_check.h"

namespace sweep {

namespace {

// ---- The tables ----------------------------------------------------------

struct ConstantRow {
  Item item;
  double top = 0.0, bottom = 0.0, thickness = 0.0;
  std::optional<Printed> phi, c_top, c_bottom, gamma_h;
  Seismic seismic_top, seismic_bottom;
  bool sandy() const { return phi && !c_top; }
  bool cohesive() const { return !phi && c_top; }
  bool c_phi() const { return phi && c_top; }
};

struct ConstantTable {
  bool seismic = false;
  double beta = 0.0, delta = 0.0;
  std::vector<ConstantRow> rows;
};

// A collapse angle that was computed lies strictly between 0 and 90 degrees,
// or, under a surface falling away from the wall (its slope `lowest` below
// 0), from that slope (where the wedge closes, to the printed digit) to 90.
void expect_angle(RowChecker& check, const std::string& what, const std::optional<Printed>& angle,
                  double lowest = 0.0) {
  if (!angle) return;
  const bool below = lowest < 0.0 ? angle->value < lowest - angle->half_unit : angle->value <= 0.0;
  if (below || angle->value >= 90.0)
    check.fail(what + ": 崩壊角 " + angle->text + " は計算された角度ではありません");
}

struct Point {
  const char* name;
  std::optional<Printed> overburden, surcharge, angle, coefficient, a, b, pressure, c;
  Seismic k;
  bool band_marked = false;  // "※": the pressure is the band check's
  bool default_angle = false;  // "⑥": the angle is the given one of clay
  bool at_bottom = false;
  double layer_top = 0.0, thickness = 0.0;
  double level = 0.0;
};

// A negative strength acts as no pressure (the chapters list where the
// strength changes its sign).
double acting(double strength) { return std::max(strength, 0.0); }

double choose_strength(const std::optional<Printed>& a, const std::optional<Printed>& b) {
  if (a && b) return std::max(a->value, b->value);
  return a ? a->value : b ? b->value : 0.0;
}

class PressureRows {
public:
  // `items` are the chapter's, `reference` the level its band of 10 m is
  // measured from.
  PressureRows(const ChapterContext& context, std::vector<std::string>& findings,
               std::map<std::string, int>& rows_checked, const std::vector<Item>& items, double reference)
      : context_(context), findings_(findings), rows_checked_(rows_checked), reference_(reference) {
    find_band_values(items);
  }

  // Takes the chapter's items in order.
  void visit(const Item& item) {
    if (!item.heading.empty()) {
      if (item.heading.find("主働") != std::string::npos) active_angles_ = true;
      if (item.heading.find("受働") != std::string::npos) active_angles_ = false;
    }
    if (item.header) return;
    const std::string& n = item.name;
    clay_angles_.read(item);
    if (n == "JS_TOK2" || n == "JS_TOK5") band_row(item);
    if (n == "JO_DTT1" || n == "JS_DTT1") {
      if (next_angle_source_ > 0) {
        angle_sources_.clear();
        next_angle_source_ = 0;
      }
      if (!table_paired_ && !table_.rows.empty()) angle_sources_.push_back(table_);
      table_ = ConstantTable{};
      table_paired_ = false;
      table_.seismic = n == "JS_DTT1";
      table_.beta = number(item, 99) ? number(item, 99)->value : 0.0;
      table_.delta = number(item, 98) ? number(item, 98)->value : 0.0;
    } else if (n == "JO_DTT2" || n == "JS_DTT2") {
      table_.rows.push_back(constant_row(item));
      layer_weight(item);
    } else if (n == "JO_DTK1" || n == "JS_DTK1" || n == "JU_DTP1") {
      angle_sources_.clear();
      table_paired_ = true;
      next_row_ = 0;
    } else if (n == "JO_ZITA1" || n == "JS_ZITA1") {
      if (next_angle_source_ == 0 && !table_paired_) angle_sources_.push_back(table_);
      table_paired_ = true;
      if (!angle_sources_.empty()) table_ = angle_sources_[std::min(next_angle_source_++, angle_sources_.size() - 1)];
      next_row_ = 0;
    } else if (n == "JO_DTK2" || n == "JS_DTK2") {
      const char* table = n == "JS_DTK2" ? "主働(地震時)" : "主働(常時)";
      if (const ConstantRow* row = paired_row(item, table)) active_row(item, *row, n == "JS_DTK2");
    } else if (n == "JU_DTP2") {
      const char* table = table_.seismic ? "受働(地震時)" : "受働(常時)";
      if (const ConstantRow* row = paired_row(item, table)) passive_row(item, *row);
    } else if (n == "JO_ZITA2" || n == "JS_ZITA2") {
      const char* table = active_angles_ ? "主働崩壊角" : "受働崩壊角";
      if (const ConstantRow* row = paired_row(item, table)) angle_row(item, *row, n == "JS_ZITA2");
    }
  }

private:
  const ChapterContext& context_;
  std::vector<std::string>& findings_;
  std::map<std::string, int>& rows_checked_;
  ConstantTable table_;
  std::size_t next_row_ = 0;
  // The soil-constant tables printed one after the other before their
  // collapse-angle tables (the land side's, then the replacement soil's),
  // each paired with the angle table of its place in that order.
  std::vector<ConstantTable> angle_sources_;
  std::size_t next_angle_source_ = 0;
  bool table_paired_ = false;  // the current constants have a table of their own
  double reference_;
  // The pressures of the band check (10 m below the reference level, or at
  // it), one row for each cohesive layer of the band in layer order: the
  // value of its one point, or of its top and its bottom.
  struct BandRow {
    std::optional<Printed> top, bottom;
  };
  std::vector<BandRow> band_rows_;
  std::size_t band_layers_ = 0;  // cohesive layers of the band met so far
  // How the band is formed, as its table shows it: 1 linear from the layer's
  // top to the value 10 m down, 3 raised to the value at the reference
  // level, 4 linear between the values at the reference level and 10 m down.
  int band_method_ = 0;
  std::optional<BandRow> layer_band_row_;  // the band row of the current layer

  // The band row of a cohesive seismic layer that lies in the band, the
  // layers taken in order.
  void find_layer_band_row(const ConstantRow& row, bool seismic) {
    layer_band_row_.reset();
    if (!seismic || !row.cohesive() || row.bottom >= reference_ || row.top <= reference_ - 10.0) return;
    if (band_layers_ < band_rows_.size()) layer_band_row_ = band_rows_[band_layers_];
    band_layers_ += 1;
  }

  std::optional<Printed> own_band_pressure(bool bottom) const {
    if (!layer_band_row_) return std::nullopt;
    return bottom && layer_band_row_->bottom ? layer_band_row_->bottom : layer_band_row_->top;
  }

  // The points of a band row: the top (fields 00 to 06) and, in the table
  // of both ends, the bottom (07 to 13).
  static std::vector<int> band_row_points(const Item& item) {
    return item.name == "JS_TOK5" ? std::vector<int>{0, 7} : std::vector<int>{0};
  }

  // A band row follows from its printed inputs: b = Kc(Σγh+w), and the
  // pressure is the larger of a and b.
  void band_row(const Item& item) {
    for (int base : band_row_points(item)) {
      const auto level = number(item, base);
      const auto overburden = number(item, base + 1);
      const auto surcharge = number(item, base + 2);
      const auto a = number(item, base + 4);
      const auto b = number(item, base + 5);
      const auto pressure = number(item, base + 6);
      if (!level || !overburden || !surcharge || !pressure) continue;
      RowChecker check(findings_, "基準面-10mの土圧強度 " + level->text);
      rows_checked_["基準面-10mの土圧強度"] += 1;
      const double s = overburden->value + surcharge->value;
      if (b) {
        check.expect("b = Kc(Σγh+w)", *b, context_.methods.kc * s,
                     context_.methods.kc * (overburden->half_unit + surcharge->half_unit) + 0.001, 3);
      }
      if (a && b) {
        check.expect("土圧強度 = max(a, b)", *pressure, std::max(a->value, b->value), 0.0, 3);
      } else if (a || b) {
        // The strength not printed may be the larger.
        const Printed& shown = a ? *a : *b;
        if (pressure->value < shown.value - pressure->half_unit - shown.half_unit) {
          check.fail("土圧強度: 印字 " + pressure->text + " が印字された強度 " + shown.text + " より小さい");
        }
      }
    }
  }
  bool active_angles_ = true;
  AnchorageClayAngles clay_angles_;

  void find_band_values(const std::vector<Item>& items) {
    for (const Item& item : items) {
      if (item.name == "JS_TOK1") {
        const auto caption = item.fields.find(99);
        band_method_ = caption != item.fields.end() && caption->second.find("－１０ｍ") != std::string::npos ? 1 : 3;
      }
      if (item.name == "JS_TOK4") band_method_ = 4;
      if (item.name == "JS_TOK2") band_rows_.push_back({number(item, 6), std::nullopt});
      if (item.name == "JS_TOK5") band_rows_.push_back({number(item, 6), number(item, 13)});
    }
  }

  // A soil-constant row's thickness is its top less its bottom, its weight
  // γ·h.
  void layer_weight(const Item& item) {
    RowChecker check(findings_, row_name(table_.seismic ? "土質定数(地震時)" : "土質定数(常時)", item));
    const auto top = number(item, 0), bottom = number(item, 1), h = number(item, 2);
    const auto gamma = number(item, 6), gamma_h = number(item, 7);
    rows_checked_["土層の厚さと重量"] += 1;
    if (top && bottom && h) {
      check.expect("層厚 h = 上端 - 下端", *h, top->value - bottom->value, top->half_unit + bottom->half_unit, 2);
    }
    if (h && gamma && gamma_h) {
      check.expect("γh = γ × h", *gamma_h, gamma->value * h->value,
                   gamma->half_unit * h->value + gamma->value * h->half_unit, 3);
    }
  }

  ConstantRow constant_row(const Item& item) {
    ConstantRow row;
    row.item = item;
    row.top = number(item, 0) ? number(item, 0)->value : 0.0;
    row.bottom = number(item, 1) ? number(item, 1)->value : 0.0;
    row.thickness = number(item, 2) ? number(item, 2)->value : 0.0;
    row.phi = number(item, 3);
    row.c_top = number(item, 4);
    row.c_bottom = number(item, 5);
    row.gamma_h = number(item, 7);
    if (table_.seismic) {
      row.seismic_top = {number(item, 8), number(item, 10)};
      row.seismic_bottom = {number(item, 9), number(item, 11)};
    }
    return row;
  }

  // The soil-constant row of the same layer, the rows taken in order; a row
  // of `table` that has none is a finding, a row that has one is counted.
  const ConstantRow* paired_row(const Item& item, const char* table) {
    const auto top = number(item, 0);
    const auto bottom = number(item, 1);
    if (top && bottom) {
      for (std::size_t i = next_row_; i < table_.rows.size(); ++i) {
        const ConstantRow& row = table_.rows[i];
        if (std::fabs(row.top - top->value) < 0.001 && std::fabs(row.bottom - bottom->value) < 0.001) {
          next_row_ = i + 1;
          rows_checked_[table] += 1;
          return &row;
        }
      }
    }
    findings_.push_back(row_name(table, item) + ": 同じ層の土質定数の行がありません");
    return nullptr;
  }

  Point point(const Item& item, const ConstantRow& row, bool bottom, bool seismic) {
    Point p;
    p.name = bottom ? "下端" : "上端";
    const int k = bottom ? 1 : 0;
    p.level = bottom ? row.bottom : row.top;
    p.at_bottom = bottom;
    p.layer_top = row.top;
    p.thickness = row.top - row.bottom;
    p.overburden = number(item, 2 + k);
    p.surcharge = number(item, 4 + k);
    p.c = bottom ? row.c_bottom : row.c_top;
    if (seismic) p.k = bottom ? row.seismic_bottom : row.seismic_top;
    if (seismic) {
      const auto mark = item.fields.find(98 + k);
      p.band_marked = mark != item.fields.end() && mark->second.find("※") != std::string::npos;
      const auto angle_mark = item.fields.find(16 + k);
      p.default_angle = angle_mark != item.fields.end() && angle_mark->second.find("⑥") != std::string::npos;
      p.angle = number(item, 6 + k);
      p.coefficient = number(item, 8 + k);
      p.a = number(item, 10 + k);
      p.b = number(item, 12 + k);
      p.pressure = number(item, 14 + k);
    } else {
      p.angle = number(item, 14 + k);
      p.coefficient = number(item, 6 + k);
      p.a = number(item, 8 + k);
      p.b = number(item, 10 + k);
      p.pressure = number(item, 12 + k);
    }
    return p;
  }

  void overburden_chain(RowChecker& check, const ConstantRow& row, const Point& top, const Point& bottom) {
    if (!row.gamma_h || !top.overburden || !bottom.overburden) return;
    check.expect("Σγh(下端) = Σγh(上端) + γh", *bottom.overburden, top.overburden->value + row.gamma_h->value,
                 top.overburden->half_unit + row.gamma_h->half_unit + 0.0011, 3);
  }

  void active_row(const Item& item, const ConstantRow& row, bool seismic) {
    RowChecker check(findings_, row_name(seismic ? "主働(地震時)" : "主働(常時)", item));
    const double delta = table_.delta * kDegree;
    const double beta = table_.beta * kDegree;
    const Point top = point(item, row, false, seismic);
    const Point bottom = point(item, row, true, seismic);
    overburden_chain(check, row, top, bottom);
    find_layer_band_row(row, seismic);
    last_top_pressure_.reset();
    for (const Point* point_at : {&top, &bottom}) {
      const Point& p = *point_at;
      const std::string at = p.name;
      if (point_at == &bottom && top.pressure) last_top_pressure_ = top.pressure->value;
      if (!p.overburden || !p.surcharge || !p.pressure) continue;
      const double s = p.overburden->value + p.surcharge->value;
      const double s_slack = p.overburden->half_unit + p.surcharge->half_unit;
      if (row.sandy()) {
        const double phi = row.phi->value * kDegree;
        if (p.coefficient) {
          check.expect(at + " 土圧係数K", *p.coefficient,
                       over_theta(taken_angle(p.k), [&](double t) { return active_coefficient(phi, delta, t, beta); }),
                       1e-6, 4);
          check.expect(at + " 土圧強度 = K(Σγh+w)", *p.pressure, p.coefficient->value * s,
                       p.coefficient->half_unit * s + p.coefficient->value * s_slack, 3);
        }
        // The angle follows from phi and the seismic angle as the tables
        // print them, to its own digit.
        if (p.angle) {
          rows_checked_["砂質土の主働崩壊角"] += 1;
          check.expect(
              at + " 崩壊角", *p.angle,
              over_theta(taken_angle(p.k), [&](double t) { return sand_angle_active(phi, delta, t, beta) / kDegree; }),
              1e-3, 1);
        }
      } else if (row.c_phi()) {
        c_phi_point(check, at, p, row, delta, seismic);
      } else if (row.cohesive() && p.c) {
        if (seismic) {
          seismic_clay_point(check, at, p);
        } else {
          ordinary_clay_point(check, at, p, s, s_slack);
        }
      }
    }
  }

  void ordinary_clay_point(RowChecker& check, const std::string& at, const Point& p, double s, double s_slack) {
    expect_angle(check, at, p.angle);
    if (p.angle && context_.given_angles) {
      rows_checked_["粘性土の崩壊角(常時主働)"] += 1;
      check.expect(at + " 崩壊角 (常時の既定値)", *p.angle, context_.given_angles->ordinary_active, 1e-6, 1);
    }
    const double slack = s_slack + 2.0 * p.c->half_unit;
    if (p.a) check.expect(at + " a = Σγh+w-2c", *p.a, s - 2.0 * p.c->value, slack, 3);
    if (p.b) check.expect(at + " b = Kc(Σγh+w)", *p.b, context_.methods.kc * s, slack, 3);
    if (!p.a && !p.b) return;
    const int method = context_.methods.ordinary_clay;
    const double strength = method == 1 && p.a ? p.a->value : method == 2 && p.b ? p.b->value : choose_strength(p.a, p.b);
    check.expect(at + " 土圧強度", *p.pressure, acting(strength), 0.0, 3);
  }

  // The seismic angle of clay by the chosen formula and, where its root is
  // negative, by the negative-root method; the given angle where Okabe's
  // formula has none either (no cohesion); nothing where the given angle is
  // not printed.
  std::optional<double> expected_clay_angle(double overburden, double w, double c, double theta) const {
    if (auto angle = clay_angle_standard(overburden, w, c, theta)) return angle;
    const std::optional<double> given = context_.methods.given_seismic_angle > 0.0
                                            ? std::optional(context_.methods.given_seismic_angle * kDegree)
                                            : std::nullopt;
    switch (context_.methods.negative_root) {
      case 0:
        return given;
      case 1: {
        const auto okabe = clay_angle_okabe(overburden, w, c, theta);
        return okabe ? okabe : given;
      }
      default:
        return kPi / 4.0;
    }
  }

  bool negative_root(double overburden, double w, double c, double theta) const {
    return !clay_angle_standard(overburden, w, c, theta).has_value();
  }

  void seismic_clay_point(RowChecker& check, const std::string& at, const Point& p) {
    expect_angle(check, at, p.angle);
    if (p.band_marked) {
      band_point(check, at, p);
      return;
    }
    // By the consolidation formula alone the angle is the given one.
    if (context_.methods.seismic_clay == 3 && p.default_angle && p.angle && context_.given_angles) {
      rows_checked_["粘性土の崩壊角(地震時主働、既定値)"] += 1;
      check.expect(at + " 崩壊角 (地震時の既定値)", *p.angle, context_.given_angles->seismic_active, 1e-6, 1);
    }
    if (!p.a && !p.b) return;
    const double overburden = p.overburden->value;
    const double w = std::round(p.surcharge->value * 100.0) / 100.0;
    const double c = p.c->value;
    const double s = overburden + p.surcharge->value;
    const double depth = reference_ - p.level;
    const bool deep = depth >= 10.0 - 0.001;
    // The seismic angle as the row's table prints it, which the engines
    // take.
    const Seismic theta = taken_angle(p.k);
    // Which way the angle went must not depend on the rounding of k.
    const Range roots = over_theta(theta, [&](double t) { return negative_root(overburden, w, c, t) ? 1.0 : 0.0; });
    const bool sure = roots.low == roots.high;
    const bool by_negative_root = roots.low > 0.5;
    if (context_.methods.seismic_clay != 3 && sure && p.angle) {
      const Range angle = over_theta(theta, [&](double t) {
        const auto zeta = expected_clay_angle(overburden, w, c, t);
        return zeta ? *zeta / kDegree : std::nan("");
      });
      if (!std::isnan(angle.low)) check.expect(at + " 崩壊角ζ", *p.angle, angle, 0.05, 1);
    }
    if (p.a && p.angle && sure) {
      const double zeta = p.angle->value * kDegree;
      const int method = by_negative_root ? context_.methods.negative_root : 0;
      const double factor = method == 3 ? 0.0 : 1.0;
      const double ordinary = s - 2.0 * c;
      const Range seismic =
          method >= 2
              ? Range{clay_seismic_strength(s, c, zeta, 0.0, factor), clay_seismic_strength(s, c, zeta, 0.0, factor)}
              : over_theta(theta, [&](double t) { return clay_seismic_strength(s, c, zeta, t, factor); });
      const double slack = 0.002 + 0.002 * std::fabs(seismic.high);
      const double tolerance = p.a->half_unit + slack;
      const bool ordinary_fits = deep && std::fabs(p.a->value - ordinary) <= tolerance + 0.002;
      if (!ordinary_fits) {
        check.expect(
            at + (deep ? " a (地震時式、または基準面-10m以深の常時式 " + fixed(ordinary, 3) + ")" : " a (地震時式)"),
            *p.a, seismic, slack, 3);
      }
    }
    if (p.b) check.expect(at + " b = Kc(Σγh+w)", *p.b, context_.methods.kc * s, 0.002, 3);
    const double chosen = acting(choose_strength(p.a, p.b));
    if (std::fabs(p.pressure->value - chosen) <= 0.0015) return;
    // Raised by a comparison: to the layer's top or to the band check's
    // value at the same level.
    bool raised = false;
    if (p.pressure->value > chosen) {
      const auto own = own_band_pressure(p.at_bottom);
      raised = own && std::fabs(own->value - p.pressure->value) <= 0.0015;
      raised = raised || (last_top_pressure_ && std::fabs(*last_top_pressure_ - p.pressure->value) <= 0.0015);
    }
    if (!raised) check.expect(at + " 土圧強度", *p.pressure, chosen, 0.0, 3);
  }

  std::optional<double> last_top_pressure_;

  void band_point(RowChecker& check, const std::string& at, const Point& p) {
    if (!layer_band_row_ || !layer_band_row_->top) {
      check.fail(at + ": ※の点の層に基準面-10mの土圧強度の行がありません");
      return;
    }
    const BandRow& band = *layer_band_row_;
    double expected = 0.0;
    std::optional<double> raised_to;
    if (band_method_ == 4 && band.bottom) {
      const double level = p.at_bottom ? p.layer_top - p.thickness : p.layer_top;
      expected = band.top->value + (band.bottom->value - band.top->value) * (reference_ - level) / 10.0;
      raised_to = band.top->value;
    } else if (band_method_ == 1 && p.at_bottom && last_top_pressure_) {
      const double span = p.layer_top - (reference_ - 10.0);
      expected = *last_top_pressure_ + (band.top->value - *last_top_pressure_) * p.thickness / span;
      raised_to = *last_top_pressure_;
    } else {
      check.fail(at + ": ※の点の土圧強度の求め方が表から分かりません");
      return;
    }
    rows_checked_["※の点の土圧強度"] += 1;
    const double slack = 0.002;
    if (raised_to && *raised_to > expected && std::fabs(p.pressure->value - acting(*raised_to)) <= slack) return;
    check.expect(at + " 土圧強度 (基準面-10mの値から)", *p.pressure, acting(expected), slack, 3);
  }

  void c_phi_point(RowChecker& check, const std::string& at, const Point& p, const ConstantRow& row, double delta,
                   bool seismic) {
    expect_angle(check, at, p.angle);
    if (!p.a || !p.b || !p.angle || !p.c) return;
    check.expect(at + " 土圧強度 = cosδ(P1-P2)", *p.pressure, acting(std::cos(delta) * (p.a->value - p.b->value)),
                 0.0015 + p.a->half_unit + p.b->half_unit, 3);
    const double phi = row.phi->value * kDegree;
    const double zeta = p.angle->value * kDegree;
    const double overburden = p.overburden->value;
    const double w = p.surcharge->value;
    const Seismic k = seismic ? p.k : Seismic{};
    check.expect(at + " P1", *p.a,
                 over_theta(k, [&](double t) { return okabe_p1(overburden, w, zeta, phi, delta, t); }),
                 0.002 + 0.002 * std::fabs(p.a->value), 3);
    check.expect(at + " P2", *p.b, okabe_p2(p.c->value, zeta, phi, delta), 0.002 + 0.002 * std::fabs(p.b->value), 3);
    check.expect(at + " 崩壊角μ", *p.angle,
                 over_theta(k, [&](double t) { return okabe_mu(overburden, w, p.c->value, phi, delta, t) / kDegree; }),
                 0.05 + row.phi->half_unit, 1);
  }

  void passive_row(const Item& item, const ConstantRow& row) {
    const bool seismic = table_.seismic;
    RowChecker check(findings_, row_name(seismic ? "受働(地震時)" : "受働(常時)", item));
    const double delta = table_.delta * kDegree;
    // The passive table prints the slope of the sea bottom as the formula
    // takes it, rising away from the wall.
    const double beta = table_.beta * kDegree;
    for (int k : {0, 1}) {
      const std::string at = k == 0 ? "上端" : "下端";
      const auto overburden = number(item, 2 + k);
      const auto surcharge = number(item, 10 + k);
      const auto angle = number(item, 8 + k);
      const auto coefficient = number(item, 4 + k);
      const auto pressure = number(item, 6 + k);
      const auto c = k == 0 ? row.c_top : row.c_bottom;
      const Seismic kh = seismic ? (k == 0 ? row.seismic_top : row.seismic_bottom) : Seismic{};
      if (!overburden || !surcharge || !pressure) continue;
      const double s = overburden->value + surcharge->value;
      const double s_slack = overburden->half_unit + surcharge->half_unit;
      expect_angle(check, at, angle, table_.beta);
      if (row.sandy() && coefficient) {
        const double phi = row.phi->value * kDegree;
        check.expect(at + " 土圧係数Kp", *coefficient,
                     over_theta(taken_angle(kh), [&](double t) { return passive_coefficient(phi, delta, t, beta); }),
                     1e-6, 4);
        check.expect(at + " 土圧強度 = Kp(Σγh+w)", *pressure, coefficient->value * s,
                     coefficient->half_unit * s + coefficient->value * s_slack, 3);
        // The angle follows from phi and the seismic angle as the tables
        // print them, to its own digit.
        if (angle) {
          rows_checked_["砂質土の受働崩壊角"] += 1;
          check.expect(
              at + " 崩壊角", *angle,
              over_theta(taken_angle(kh), [&](double t) { return sand_angle_passive(phi, delta, t, beta) / kDegree; }),
              1e-3, 1);
        }
      } else if (!row.sandy() && c) {
        check.expect(at + " 土圧強度 = Σγh+w+2c", *pressure, s + 2.0 * c->value, s_slack + 2.0 * c->half_unit, 3);
        if (angle) passive_clay_angle(check, at, *angle, overburden->value, surcharge->value, c->value, kh, seismic);
      }
    }
  }

  // The front wall's passive angle of a layer that is not sandy: the given
  // angle, or in the seismic case Okabe's form with the angle of the
  // earthquake turned over; an angle no formula gives is the user's.
  void passive_clay_angle(RowChecker& check, const std::string& at, const Printed& angle, double overburden, double w,
                          double c, const Seismic& kh, bool seismic) {
    if (!context_.given_angles) return;
    const GivenClayAngles& given = *context_.given_angles;
    Range expected{given.ordinary_passive, given.ordinary_passive};
    if (seismic && given.seismic_passive_method == 0) expected = Range{given.seismic_passive, given.seismic_passive};
    if (seismic && given.seismic_passive_method != 0) {
      bool from_user = false;
      expected = over_theta(kh, [&](double t) {
        const auto zeta = clay_angle_okabe(overburden, w, c, -t);
        from_user = from_user || !zeta;
        return zeta ? *zeta / kDegree : 0.0;
      });
      if (from_user) return;
    }
    rows_checked_[seismic ? "粘性土の崩壊角(地震時受働)" : "粘性土の崩壊角(常時受働)"] += 1;
    check.expect(at + " 崩壊角ζ", angle, expected, 0.001, 1);
  }

  void angle_row(const Item& item, const ConstantRow& row, bool seismic) {
    RowChecker check(findings_, row_name(active_angles_ ? "主働崩壊角" : "受働崩壊角", item));
    const double delta = table_.delta * kDegree;
    const double beta = (active_angles_ ? table_.beta : -table_.beta) * kDegree;
    for (int k : {0, 1}) {
      const std::string at = k == 0 ? "上端" : "下端";
      const auto angle = seismic ? number(item, 6 + k) : std::nullopt;
      const auto overburden = number(item, 2 + k);
      const auto surcharge = number(item, 4 + k);
      const auto c = k == 0 ? row.c_top : row.c_bottom;
      const Seismic kh = seismic ? (k == 0 ? row.seismic_top : row.seismic_bottom) : Seismic{};
      expect_angle(check, at, angle);
      if (!angle || !overburden || !surcharge) continue;
      if (row.sandy()) {
        const double phi = row.phi->value * kDegree;
        check.expect(at + " 崩壊角", *angle,
                     over_theta(kh,
                                [&](double t) {
                                  return (active_angles_ ? sand_angle_active(phi, delta, t, beta)
                                                         : sand_angle_passive(phi, delta, t, beta)) /
                                         kDegree;
                                }),
                     0.05 + row.phi->half_unit, 1);
      } else if (c) {
        seismic_anchorage_clay_angle(check, at, *angle, overburden->value, surcharge->value, c->value, kh);
      }
    }
    const auto mean = number(item, seismic ? 8 : 6);
    expect_angle(check, "平均", mean);
    if (!mean) return;
    rows_checked_[seismic ? "崩壊角の平均(地震時)" : "崩壊角(常時)"] += 1;
    if (seismic) {
      // The mean of the two angles as printed, to 0.1 degree.
      const auto top = number(item, 6);
      const auto bottom = number(item, 7);
      if (top && bottom) check.expect("平均 = (上端+下端)/2", *mean, (top->value + bottom->value) / 2.0, 1e-6, 2);
    } else if (row.sandy()) {
      // A sandy layer of the ordinary case has one angle from top to bottom.
      const double phi = row.phi->value * kDegree;
      const double angle = active_angles_ ? sand_angle_active(phi, delta, 0.0, beta) : sand_angle_passive(phi, delta, 0.0, beta);
      check.expect("崩壊角", *mean, angle / kDegree, 0.05 + row.phi->half_unit, 1);
    } else if (const auto given = clay_angles_.ordinary(active_angles_)) {
      check.expect("崩壊角 (常時の既定値)", *mean, *given, 1e-6, 1);
    }
  }

  void seismic_anchorage_clay_angle(RowChecker& check, const std::string& at, const Printed& angle, double overburden,
                                    double q, double c, const Seismic& kh) {
    bool from_user = false;
    const Range expected = over_theta(kh, [&](double t) {
      const auto zeta = clay_angles_.seismic(active_angles_, overburden, q, c, t);
      from_user = from_user || !zeta;
      return zeta ? *zeta / kDegree : 0.0;
    });
    if (from_user) return;
    rows_checked_[active_angles_ ? "粘性土の崩壊角(地震時主働、控え工側)" : "粘性土の崩壊角(地震時受働、控え工側)"] +=
        1;
    check.expect(at + " 崩壊角ζ", angle, expected, 0.001, 1);
  }
};

// The level the chapter's band of 10 m is measured from: the top of the
// front wall's passive table (its last one), or the context's for the
// anchorage.
double reference_level(const std::vector<Item>& items, const ChapterContext& context) {
  double reference = context.reference_level;
  if (!context.reference_from_passive_table) return reference;
  bool passive_head = false;
  for (const Item& item : items) {
    if (item.heading.find("受働土圧の算定") != std::string::npos) passive_head = true;
    if (passive_head && (item.name == "JO_DTT2" || item.name == "JS_DTT2")) {
      if (auto top = number(item, 0)) reference = top->value;
      passive_head = false;
    }
  }
  return reference;
}

// The cohesive layers of the seismic active side (top and bottom levels).
std::vector<std::pair<double, double>> cohesive_active_layers(const std::vector<Item>& items) {
  std::vector<std::pair<double, double>> layers;
  bool active_head = false;
  for (const Item& item : items) {
    if (item.heading.find("主働土圧の算定") != std::string::npos) active_head = true;
    if (item.heading.find("受働土圧の算定") != std::string::npos) active_head = false;
    if (active_head && item.name == "JS_DTT2" && !number(item, 3) && number(item, 4)) {
      layers.emplace_back(number(item, 0) ? number(item, 0)->value : 0.0, number(item, 1) ? number(item, 1)->value : 0.0);
    }
  }
  return layers;
}

}  // namespace

void read_printed_methods(const std::vector<std::string>& lines, PrintedMethods& methods) {
  const std::vector<Item> items = read_items(lines);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const std::string& n = item.name;
    const auto kc = number(item, 98);
    if (n == "JO_DTS2" || n == "JO_DTS3" || n == "JO_DTS4") {
      methods.ordinary_clay = n == "JO_DTS2" ? 0 : n == "JO_DTS3" ? 1 : 2;
    }
    if ((n == "JO_DTS2" || n == "JO_DTS4" || n == "JS_DTS6") && kc) methods.kc = kc->value;
    if (n == "JS_DTS2") methods.seismic_clay = 1;
    if (n == "JS_DTS3") methods.seismic_clay = 2;
    if (n == "JS_DTS30") methods.seismic_clay = 3;
    if (n == "JS_DTS10" || n == "JS_DTS11") {
      methods.negative_root = n == "JS_DTS10" ? 0 : 1;
      if (const auto angle = number(item, 99)) methods.given_seismic_angle = angle->value;
    }
    if (n == "JS_DTS12") methods.negative_root = item.fields.contains(99) ? 2 : 3;
  }
}

std::vector<std::string> check_pressure_rows(const std::vector<std::string>& lines, const ChapterContext& context,
                                             std::map<std::string, int>* rows_checked) {
  std::vector<std::string> findings;
  std::map<std::string, int> counted;
  std::map<std::string, int>& rows = rows_checked != nullptr ? *rows_checked : counted;
  const std::vector<Item> items = read_items(lines);
  const double reference = reference_level(items, context);
  PressureRows pressures(context, findings, rows, items, reference);
  AnchorPlateRows plate(findings, rows);
  ApparentSeismicRows apparent(context, findings, rows, reference, cohesive_active_layers(items));
  LayerSeismicRows layer_coefficients(context, findings, rows, reference);
  for (const Item& item : items) {
    pressures.visit(item);
    plate.visit(item);
    apparent.visit(item);
    layer_coefficients.visit(item);
  }
  return findings;
}

}  // namespace sweep
