#include "tools/design_sweep/pressure_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

namespace sweep {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegree = kPi / 180.0;

// ---- The chapter as placed templates with their fields -------------------

struct Item {
  std::string name;     // the template placed ("JS_DTK2"), empty for other control lines
  bool header = false;  // "$H  NAME", the repeat of a table head
  std::map<int, std::string> fields;
  std::string heading;  // the text of a "$M" heading
};

std::string template_name(const std::string& rest) {
  std::string name = rest.substr(0, rest.find_first_of(" \t"));
  if (const auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  return name;
}

std::vector<Item> read_items(const std::vector<std::string>& lines) {
  std::vector<Item> items(1);
  for (std::string line : lines) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.starts_with("$")) {
      Item item;
      const bool placed = line.starts_with("$0  ") || line.starts_with("$1  ") || line.starts_with("$2  ");
      if ((placed || line.starts_with("$H  ")) && line.size() > 4) {
        item.name = template_name(line.substr(4));
        item.header = line[1] == 'H';
      } else if (line.starts_with("$M")) {
        item.heading = line.size() > 4 ? line.substr(4) : "";
      }
      items.push_back(std::move(item));
    } else if (line.size() >= 4 && std::isdigit(static_cast<unsigned char>(line[0])) &&
               std::isdigit(static_cast<unsigned char>(line[1])) && line.compare(2, 2, "  ") == 0) {
      items.back().fields[std::stoi(line.substr(0, 2))] = line.substr(4);
    }
  }
  return items;
}

// A printed number and the half of its last digit; nothing for a dashed or
// missing cell or a text.
struct Printed {
  double value = 0.0;
  double half_unit = 0.0;
  std::string text;
};

std::optional<Printed> number(const Item& item, int field) {
  const auto found = item.fields.find(field);
  if (found == item.fields.end()) return std::nullopt;
  const std::string& text = found->second;
  const char* begin = text.c_str();
  while (*begin == ' ') ++begin;
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  if (end == begin) return std::nullopt;
  for (const char* rest = end; *rest != '\0'; ++rest) {
    if (*rest != ' ') return std::nullopt;
  }
  const char* dot = std::strchr(begin, '.');
  const int decimals = dot == nullptr ? 0 : static_cast<int>(end - dot - 1);
  return Printed{value, 0.5 * std::pow(10.0, -decimals), std::string(begin, static_cast<std::size_t>(end - begin))};
}

// ---- The tables ----------------------------------------------------------

// The seismic coefficient of a point and its seismic angle in degrees, as
// the soil-constant table prints them; neither for the ordinary case or a
// point that has no coefficient of its own (its angle is 0).
struct Seismic {
  std::optional<Printed> k, angle;
};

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

// ---- The formulas, as the chapters print them ----------------------------

double sand_angle_active(double phi, double delta, double theta, double beta) {
  const double r = std::sin(phi + delta) * std::cos(delta + theta) / (std::sin(phi - beta - theta) * std::cos(-beta));
  if (r < 0.0) return 0.0;
  const double a = phi + delta - beta;
  return beta + std::atan(1.0 / (std::sqrt(r) / std::cos(a) - std::tan(a)));
}

double sand_angle_passive(double phi, double delta, double theta, double beta) {
  const double r = std::sin(phi - delta) * std::cos(delta - theta) / (std::sin(phi + beta - theta) * std::cos(-beta));
  if (r < 0.0) return 0.0;
  const double b = phi - delta + beta;
  return beta + std::atan(1.0 / (std::sqrt(r) / std::cos(b) + std::tan(b)));
}

double active_coefficient(double phi, double delta, double theta, double beta) {
  const double r =
      std::max(0.0, std::sin(phi + delta) * std::sin(phi - beta - theta) / (std::cos(-beta) * std::cos(delta + theta)));
  const double k = std::pow(std::cos(phi - theta), 2) /
                   (std::cos(delta + theta) * std::cos(theta) * std::pow(1.0 + std::sqrt(r), 2));
  return k * std::cos(delta);
}

double passive_coefficient(double phi, double delta, double theta, double beta) {
  const double r =
      std::max(0.0, std::sin(phi - delta) * std::sin(phi + beta - theta) / (std::cos(-beta) * std::cos(delta - theta)));
  const double k = std::pow(std::cos(phi - theta), 2) /
                   (std::cos(delta - theta) * std::cos(theta) * std::pow(1.0 - std::sqrt(r), 2));
  return k * std::cos(delta);
}

// The seismic collapse angle of clay by the standard formula; nothing when
// its root is negative or the layer has no cohesion.
std::optional<double> clay_angle_standard(double overburden, double w, double c, double theta) {
  if (c < 0.00001) return std::nullopt;
  const double r = 1.0 - std::tan(theta) * (overburden + 2.0 * w) / (2.0 * c);
  if (r < 0.0) return std::nullopt;
  return std::atan(std::sqrt(r));
}

std::optional<double> clay_angle_okabe(double overburden, double w, double c, double theta) {
  if (c < 0.00001) return std::nullopt;
  const double x = std::sin(theta) + 2.0 * c * std::cos(theta) / (overburden + w);
  const double r = x * x - std::sin(theta) * std::sin(theta);
  if (r < 0.0) return std::nullopt;
  return (kPi / 2.0 - std::atan(std::sin(theta) / std::sqrt(r))) / 2.0;
}

double clay_seismic_strength(double s, double c, double zeta, double theta, double cohesion_factor) {
  return s * std::sin(zeta + theta) / (std::cos(theta) * std::sin(zeta)) -
         cohesion_factor * c / (std::cos(zeta) * std::sin(zeta));
}

double okabe_mu(double overburden, double w, double c, double phi, double delta, double theta) {
  const double a = std::sin(delta + theta);
  const double t =
      std::fabs(overburden + w) >= 0.0001 ? 2.0 * c * std::cos(phi) * std::cos(theta) / (overburden / 2.0 + w) : 0.0;
  const double x1 =
      std::cos(theta) * std::sin(phi + delta) - std::cos(delta) * std::sin(-phi + theta) + t * std::cos(delta);
  const double x2 =
      std::sin(delta) * std::sin(-phi + theta) + std::sin(theta) * std::sin(phi + delta) - t * std::sin(delta);
  const double r = x1 * x1 - a * a + x2 * x2;
  if (r < 0.0) return -1.0;
  const double angle =
      std::fabs(x1 * x1 - a * a) < 0.0001 ? kPi / 2.0 : std::atan2(x1 * x2 + a * std::sqrt(r), x1 * x1 - a * a);
  return (phi - angle + kPi / 2.0) / 2.0;
}

double okabe_p1(double overburden, double w, double zeta, double phi, double delta, double theta) {
  return (overburden + w) * std::sin(zeta - phi + theta) * std::cos(-zeta) /
         (std::cos(theta) * std::cos(-zeta + phi + delta) * std::sin(zeta));
}

double okabe_p2(double c, double zeta, double phi, double delta) {
  return c * std::cos(phi) / (std::cos(-zeta + phi + delta) * std::sin(zeta));
}

// ---- Comparing a printed value with what its inputs give -----------------

struct Range {
  double low = 0.0, high = 0.0;
};

// The range of f over the seismic angles the printed values stand for: the
// angle of the coefficient and the printed angle, each within the half of
// its last digit.
Range over_theta(const Seismic& seismic, const std::function<double(double)>& f) {
  std::vector<double> thetas;
  for (double step : {-1.0, 0.0, 1.0}) {
    if (seismic.k) thetas.push_back(std::atan(seismic.k->value + step * seismic.k->half_unit));
    if (seismic.angle) thetas.push_back((seismic.angle->value + step * seismic.angle->half_unit) * kDegree);
  }
  if (thetas.empty()) thetas.push_back(0.0);
  Range range{1e300, -1e300};
  for (double theta : thetas) {
    const double value = f(theta);
    range.low = std::min(range.low, value);
    range.high = std::max(range.high, value);
  }
  return range;
}

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

class RowChecker {
public:
  RowChecker(std::vector<std::string>& findings, std::string where) : findings_(findings), where_(std::move(where)) {}

  // The printed value lies within the range its inputs give, widened by the
  // rounding of the printed value and `slack`.
  void expect(const std::string& what, const Printed& printed, Range range, double slack, int decimals) {
    const double tolerance = printed.half_unit + slack + 1e-9;
    if (printed.value >= range.low - tolerance && printed.value <= range.high + tolerance) return;
    const double middle = (range.low + range.high) / 2.0;
    findings_.push_back(where_ + " " + what + ": 印字 " + printed.text + "、入力から " + fixed(middle, decimals));
  }
  void expect(const std::string& what, const Printed& printed, double value, double slack, int decimals) {
    expect(what, printed, Range{value, value}, slack, decimals);
  }
  // The printed value is one of the two values its inputs give (`ends`),
  // each widened by the rounding of the printed value and `slack`.
  void expect_either(const std::string& what, const Printed& printed, Range ends, double slack, int decimals) {
    const double tolerance = printed.half_unit + slack + 1e-9;
    if (std::fabs(printed.value - ends.low) <= tolerance || std::fabs(printed.value - ends.high) <= tolerance) return;
    std::string given = fixed(ends.low, decimals);
    if (fixed(ends.high, decimals) != given) given += " または " + fixed(ends.high, decimals);
    findings_.push_back(where_ + " " + what + ": 印字 " + printed.text + "、入力から " + given);
  }
  void fail(const std::string& what) { findings_.push_back(where_ + " " + what); }

private:
  std::vector<std::string>& findings_;
  std::string where_;
};

std::string row_name(const char* table, const Item& item) {
  const auto top = number(item, 0);
  const auto bottom = number(item, 1);
  return std::string(table) + " " + (top ? top->text : "?") + "～" + (bottom ? bottom->text : "?");
}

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

class ChapterChecker {
public:
  ChapterChecker(const ChapterContext& context, std::vector<std::string>& findings,
                 std::map<std::string, int>& rows_checked)
      : context_(context), findings_(findings), rows_checked_(rows_checked) {}

  void run(const std::vector<Item>& items) {
    find_band_values(items);
    for (std::size_t i = 0; i < items.size(); ++i) visit(items[i]);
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
  double reference_ = 0.0;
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

  // How the anchorage chapters take the collapse angle of a layer that is not
  // sandy, as the figures of their explanation name it: the given angle of
  // the ordinary case; in the seismic case the formula of clay with, where
  // its root is negative, the given angle, Okabe's form or 45 degrees, or
  // the given angle alone; on the passive side the given angle or Okabe's
  // form.
  struct ClayAngleRule {
    std::optional<double> ordinary_active, ordinary_passive;
    bool seismic_formula = false;
    std::optional<double> seismic_active_given;
    int negative_root = -1;  // 0 the given angle, 1 Okabe's form, 2 45 degrees
    bool passive_okabe = false;
    std::optional<double> seismic_passive_given;
  } clay_rule_;

  void read_clay_angle_rule(const Item& item) {
    const std::string& n = item.name;
    const auto given = [&item]() -> std::optional<double> {
      const auto value = number(item, 99);
      return value ? std::optional(value->value) : std::nullopt;
    };
    if (n == "ZITA_TT1") clay_rule_.ordinary_active = given();
    if (n == "ZITA_TT2") clay_rule_.ordinary_passive = given();
    if (n == "ZITA_TT3") clay_rule_.seismic_formula = true;
    if (n == "ZITA_TTA") {
      clay_rule_.seismic_formula = false;
      clay_rule_.seismic_active_given = given();
    }
    if (n == "ZITA_TT5") {
      clay_rule_.negative_root = 0;
      clay_rule_.seismic_active_given = given();
    }
    if (n == "ZITA_TT6") clay_rule_.negative_root = 1;
    if (n == "ZITA_TT9") clay_rule_.negative_root = 2;
    if (n == "ZITA_TT7") {
      clay_rule_.passive_okabe = false;
      clay_rule_.seismic_passive_given = given();
    }
    if (n == "ZITA_TT8") clay_rule_.passive_okabe = true;
  }

  // The seismic collapse angle (radians) of a layer of the anchorage side
  // that is not sandy, at a point of overburden Σγh, surcharge q and
  // cohesion c; nothing where no formula gives one (the user gives it then).
  std::optional<double> anchorage_clay_angle(double overburden, double q, double c, double theta) const {
    const auto given = [](const std::optional<double>& angle) {
      return angle ? std::optional(*angle * kDegree) : std::nullopt;
    };
    if (!active_angles_) {
      return clay_rule_.passive_okabe ? clay_angle_okabe(overburden, q, c, -theta)
                                      : given(clay_rule_.seismic_passive_given);
    }
    if (!clay_rule_.seismic_formula) return given(clay_rule_.seismic_active_given);
    if (auto angle = clay_angle_standard(overburden, q, c, theta)) return angle;
    switch (clay_rule_.negative_root) {
      case 0:
        return given(clay_rule_.seismic_active_given);
      case 1:
        return clay_angle_okabe(overburden, q, c, theta);
      case 2:
        return kPi / 4.0;
      default:
        return std::nullopt;
    }
  }

  void find_band_values(const std::vector<Item>& items) {
    reference_ = context_.reference_level;
    bool passive_head = false;
    bool active_head = false;
    for (const Item& item : items) {
      if (item.name == "JS_TOK1") {
        const auto caption = item.fields.find(99);
        band_method_ = caption != item.fields.end() && caption->second.find("－１０ｍ") != std::string::npos ? 1 : 3;
      }
      if (item.name == "JS_TOK4") band_method_ = 4;
      if (item.name == "JS_TOK2") band_rows_.push_back({number(item, 6), std::nullopt});
      if (item.name == "JS_TOK5") band_rows_.push_back({number(item, 6), number(item, 13)});
      if (item.heading.find("主働土圧の算定") != std::string::npos) active_head = true;
      if (item.heading.find("受働土圧の算定") != std::string::npos) active_head = false;
      if (active_head && item.name == "JS_DTT2" && !number(item, 3) && number(item, 4)) {
        cohesive_active_layers_.emplace_back(number(item, 0) ? number(item, 0)->value : 0.0,
                                             number(item, 1) ? number(item, 1)->value : 0.0);
      }
      if (!context_.reference_from_passive_table) continue;
      if (item.heading.find("受働土圧の算定") != std::string::npos) passive_head = true;
      if (passive_head && (item.name == "JO_DTT2" || item.name == "JS_DTT2")) {
        if (auto top = number(item, 0)) reference_ = top->value;
        passive_head = false;
      }
    }
  }

  void visit(const Item& item) {
    if (!item.heading.empty()) {
      if (item.heading.find("主働") != std::string::npos) active_angles_ = true;
      if (item.heading.find("受働") != std::string::npos) active_angles_ = false;
    }
    if (item.header) return;
    const std::string& n = item.name;
    read_clay_angle_rule(item);
    if (n == "JS_TOK2" || n == "JS_TOK5") band_row(item);
    if (n == "HBNPH1") plate_side(item);
    if (n == "HBNPH2") plate_part(item);
    if (n == "HBNPH3") plate_resultant(item);
    if (n == "HBNDEP") plate_reduction(item);
    if (n == "HBNF2") plate_stability(item);
    if (n == "HYOJN1" || n == "NIKEN1" || n == "ARAYOKO1") apparent_head_ = item;
    if (n == "ETCMDS") {
      const auto caption = item.fields.find(99);
      if (caption != item.fields.end()) apparent_active_side_ = caption->second.find("主働側") != std::string::npos;
    }
    if (n == "HYOJN2" || n == "NIKEN2" || n == "ARAYOKO2") apparent_row(item);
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
                       over_theta(p.k, [&](double t) { return active_coefficient(phi, delta, t, beta); }), 0.0, 4);
          check.expect(at + " 土圧強度 = K(Σγh+w)", *p.pressure, p.coefficient->value * s,
                       p.coefficient->half_unit * s + p.coefficient->value * s_slack, 3);
        }
        if (p.angle) {
          check.expect(at + " 崩壊角", *p.angle,
                       over_theta(p.k, [&](double t) { return sand_angle_active(phi, delta, t, beta) / kDegree; }),
                       0.05 + row.phi->half_unit, 1);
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
    if (!p.a && !p.b) return;
    const double overburden = p.overburden->value;
    const double w = std::round(p.surcharge->value * 100.0) / 100.0;
    const double c = p.c->value;
    const double s = overburden + p.surcharge->value;
    const double depth = reference_ - p.level;
    const bool deep = depth >= 10.0 - 0.001;
    // Which way the angle went must not depend on the rounding of k.
    const Range roots = over_theta(p.k, [&](double t) { return negative_root(overburden, w, c, t) ? 1.0 : 0.0; });
    const bool sure = roots.low == roots.high;
    const bool by_negative_root = roots.low > 0.5;
    if (context_.methods.seismic_clay != 3 && sure && p.angle) {
      const Range angle = over_theta(p.k, [&](double t) {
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
              : over_theta(p.k, [&](double t) { return clay_seismic_strength(s, c, zeta, t, factor); });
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

  // ---- The anchor plate's resultants and its stability -------------------

  bool plate_passive_ = false;
  double plate_sum_ = 0.0, plate_sum_slack_ = 0.0;
  std::vector<double> plate_active_, plate_passive_resultants_;  // per case, in order
  std::size_t plate_cases_checked_ = 0;

  // A factor of a product, printed "x value" or, first of a rectangle's,
  // "value".
  static std::optional<Printed> after_times(const Item& item, int field) {
    const auto found = item.fields.find(field);
    if (found == item.fields.end()) return std::nullopt;
    const std::size_t x = found->second.find('x');
    Item cell;
    cell.fields[0] = x == std::string::npos ? found->second : found->second.substr(x + 1);
    return number(cell, 0);
  }

  void plate_side(const Item& item) {
    const auto caption = item.fields.find(99);
    plate_passive_ = caption != item.fields.end() && caption->second.find("受働") != std::string::npos;
    plate_sum_ = 0.0;
    plate_sum_slack_ = 0.0;
  }

  // A slice's force is its pressure times its height, halved for a triangle.
  void plate_part(const Item& item) {
    const auto pressure = after_times(item, 2);
    const auto height = after_times(item, 3);
    const auto force = number(item, 4);
    if (!pressure || !height || !force) return;
    RowChecker check(findings_, std::string(plate_passive_ ? "控え版の受働土圧合力" : "控え版の主働土圧合力") + " 第" +
                                    (number(item, 0) ? number(item, 0)->text : "?") + "部分");
    rows_checked_["控え版の土圧合力の部分"] += 1;
    const double factor = item.fields.contains(1) ? 0.5 : 1.0;
    check.expect("P = (1/2) p h", *force, factor * pressure->value * height->value,
                 factor * (pressure->half_unit * height->value + height->half_unit * pressure->value) + 0.0011, 3);
    plate_sum_ += force->value;
    plate_sum_slack_ += force->half_unit;
  }

  void plate_resultant(const Item& item) {
    const auto total = number(item, 0);
    if (!total) return;
    RowChecker check(findings_, plate_passive_ ? "控え版の受働土圧合力 Ep" : "控え版の主働土圧合力 Ea");
    check.expect("= ΣP", *total, plate_sum_, plate_sum_slack_ + 0.0011, 3);
    (plate_passive_ ? plate_passive_resultants_ : plate_active_).push_back(total->value);
  }

  // The passive resultant reduced: Ep' = Ep - ΔEp, for the case's stability.
  void plate_reduction(const Item& item) {
    const auto reduction = number(item, 3), total = number(item, 4), reduced = number(item, 5);
    if (!reduction || !total || !reduced) return;
    RowChecker check(findings_, "控え版の受働土圧の低減");
    check.expect("Ep' = Ep - ΔEp", *reduced, total->value - reduction->value,
                 total->half_unit + reduction->half_unit, 3);
    if (!plate_passive_resultants_.empty()) plate_passive_resultants_.back() = reduced->value;
  }

  // The stability of each case takes its case's resultants (the towing
  // case those of the ordinary case): Fs = Ep' / (T + Ea).
  void plate_stability(const Item& item) {
    const auto caption = item.fields.find(99);
    const bool towing = caption != item.fields.end() && caption->second.find("けん引") != std::string::npos;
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

  // ---- The apparent seismic coefficients below the water level ----------

  Item apparent_head_;
  bool apparent_active_side_ = false;
  // The cohesive layers of the seismic active side (top and bottom levels).
  std::vector<std::pair<double, double>> cohesive_active_layers_;

  // Whether the row of the apparent coefficients is a cohesive layer of the
  // front wall's active side whose bottom lies below the sea bottom.
  bool clay_below_sea_bottom(const Item& item) const {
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
  std::optional<Range> clay_band_coefficient(const Item& item, int end, Range own, Range top_value, int digits) const {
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
      return Range{rounded_to(top_value.low * share, digits).low, rounded_to(top_value.high * share, digits).high};
    }
    if (method == 4) {
      if (top <= reference_ + 0.001 || context_.apparent_seismic->method == 2) return std::nullopt;
      return top_value;
    }
    return own;
  }

  // What v rounds to at `digits` decimals: both neighbours where v falls on
  // the half of the last digit, which the rounding rule of the run settles
  // either way.
  static Range rounded_to(double v, int digits) {
    const double scale = std::pow(10.0, digits);
    return Range{std::round(v * scale - 1e-6) / scale, std::round(v * scale + 1e-6) / scale};
  }

  // The apparent coefficient rounded as the input asks: to the digits of the
  // design coefficient, or to halves of the last digit (twice the value
  // rounded to one digit less, halved), where a tie falls between two
  // halves.
  Range rounded_k(double k, int digits) const {
    if (context_.apparent_seismic->rounding == 0) return rounded_to(k, digits);
    const Range doubled = rounded_to(2.0 * k, digits - 1);
    return Range{doubled.low / 2.0, doubled.high / 2.0};
  }

  // Whether the row's top is the water level at which the input keeps the
  // design coefficient, unrounded, for the layer below it.
  bool keeps_design_k_at_top(const Item& item) const {
    const auto& level = context_.apparent_seismic->design_k_at_water_top[apparent_active_side_ ? 0 : 1];
    const auto top = number(item, 0);
    return level && top && std::fabs(top->value - *level) < top->half_unit + 1e-9;
  }

  // Each coefficient of a row follows from the design coefficient and the
  // row's printed weights by the input's formula, and each seismic angle is
  // atan of the coefficient beside it (of the design coefficient above the
  // water).
  void apparent_row(const Item& item) {
    const auto k = number(apparent_head_, 98);
    if (!k) return;
    const int digits = static_cast<int>(std::lround(-std::log10(2.0 * k->half_unit)));
    const double design_k = context_.apparent_seismic ? context_.apparent_seismic->design_k : k->value;
    const std::string& n = item.name;
    // The fields of the coefficient and the angle at the top and at the bottom.
    const int coef[2] = {n == "HYOJN2" ? 4 : n == "NIKEN2" ? 10 : 8, n == "HYOJN2" ? 5 : n == "NIKEN2" ? 11 : 9};
    const int angle[2] = {n == "HYOJN2" ? 6 : n == "NIKEN2" ? 12 : 10, n == "HYOJN2" ? 7 : n == "NIKEN2" ? 13 : 11};
    RowChecker check(findings_, row_name("見かけの震度", item));
    rows_checked_["見かけの震度"] += 1;
    for (int end : {0, 1}) {
      const std::string at = end == 0 ? "上端" : "下端";
      const auto coefficient = number(item, coef[end]);
      // The angle is that of the coefficient as rounded, which the row
      // prints to its digits; above the water that of the design
      // coefficient.
      if (const auto theta = number(item, angle[end])) {
        const double by = coefficient ? coefficient->value : design_k;
        check.expect(at + " 地震合成角 = atan(k)", *theta, std::atan(by) / kDegree, 0.001, 1);
      }
      if (!coefficient || !context_.apparent_seismic) continue;
      auto expected = apparent_coefficient(item, end, design_k, digits);
      if (expected && clay_below_sea_bottom(item)) {
        const auto top_value = apparent_coefficient(item, 0, design_k, digits);
        expected = top_value ? clay_band_coefficient(item, end, *expected, *top_value, digits) : std::nullopt;
      }
      if (end == 0 && keeps_design_k_at_top(item)) expected = Range{design_k, design_k};
      if (expected) check.expect_either(at + " 見かけの震度", *coefficient, *expected, 1e-6, digits);
    }
  }

  std::optional<Range> apparent_coefficient(const Item& item, int end, double k, int digits) const {
    const auto value = [&item](int field) { return number(item, field); };
    switch (context_.apparent_seismic->method) {
      case 0:
        return rounded_to(context_.apparent_seismic->given, digits);
      case 1: {
        const auto saturated = value(3);
        if (item.name != "HYOJN2" || !saturated || saturated->value <= 10.0) return std::nullopt;
        return rounded_k(k * saturated->value / (saturated->value - 10.0), digits);
      }
      case 2: {
        const auto overburden = value(4 + end), surcharge = value(6 + end), water = value(8 + end);
        if (item.name != "NIKEN2" || !overburden || !surcharge || !water) return std::nullopt;
        const double effective = overburden->value + surcharge->value;
        if (effective < 1e-5) return std::nullopt;
        return rounded_k(k * (effective + water->value) / effective, digits);
      }
      case 3: {
        const auto above = number(apparent_head_, 97);
        const auto h = value(2), saturated = value(3), weight = value(4), b = value(5), c = value(6), w = value(7);
        if (item.name != "ARAYOKO2" || !above || !h || !saturated || !weight || !b || !c || !w) return std::nullopt;
        const double total = 2.0 * (above->value + b->value + w->value) + saturated->value * h->value;
        const double effective = 2.0 * (above->value + c->value + w->value) + weight->value * h->value;
        return rounded_k(k * total / effective, digits);
      }
      default:
        return std::nullopt;
    }
  }

  // A point marked "※" takes its pressure from the band check of its layer:
  // linear from the layer's top to the value 10 m down (then no less than
  // the top's where the comparison asks it), or linear between the values at
  // the reference level and 10 m down (then no less than the value at the
  // reference level). A negative strength acts as no pressure.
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
                     over_theta(kh, [&](double t) { return passive_coefficient(phi, delta, t, beta); }), 0.0, 4);
        check.expect(at + " 土圧強度 = Kp(Σγh+w)", *pressure, coefficient->value * s,
                     coefficient->half_unit * s + coefficient->value * s_slack, 3);
        if (angle) {
          check.expect(at + " 崩壊角", *angle,
                       over_theta(kh, [&](double t) { return sand_angle_passive(phi, delta, t, beta) / kDegree; }),
                       0.05 + row.phi->half_unit, 1);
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
    } else if (const auto given = active_angles_ ? clay_rule_.ordinary_active : clay_rule_.ordinary_passive) {
      check.expect("崩壊角 (常時の既定値)", *mean, *given, 1e-6, 1);
    }
  }

  void seismic_anchorage_clay_angle(RowChecker& check, const std::string& at, const Printed& angle, double overburden,
                                    double q, double c, const Seismic& kh) {
    bool from_user = false;
    const Range expected = over_theta(kh, [&](double t) {
      const auto zeta = anchorage_clay_angle(overburden, q, c, t);
      from_user = from_user || !zeta;
      return zeta ? *zeta / kDegree : 0.0;
    });
    if (from_user) return;
    rows_checked_[active_angles_ ? "粘性土の崩壊角(地震時主働、控え工側)" : "粘性土の崩壊角(地震時受働、控え工側)"] +=
        1;
    check.expect(at + " 崩壊角ζ", angle, expected, 0.001, 1);
  }
};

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
  ChapterChecker(context, findings, rows_checked != nullptr ? *rows_checked : counted).run(read_items(lines));
  return findings;
}

}  // namespace sweep
