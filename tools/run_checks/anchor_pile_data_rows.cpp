#include "tools/run_checks/anchor_pile_data_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "formats/added_section_files.h"
#include "formats/sheet_pile_catalog.h"
#include "platform/text.h"
#include "tools/run_checks/anchor_data_rows.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

using namespace anchor_data;

constexpr double kCentimetresPerMetre4 = 1e-8;  // cm4 in m4
constexpr double kKilonewtonsPerMm2 = 1e6;      // kN/mm2 in kN/m2

// A pipe ring after corrosion: the half rings of diameters u and w (each
// face's loss taken off the outer diameter) around the bore c, I about the
// ring's centroid, shifted from the centre line.
struct Ring {
  double area, shift, inertia, extreme_fibre;
};
Ring corroded_ring(double u, double w, double c) {
  Ring r{};
  r.area = kPi * u * u / 8.0 + kPi * w * w / 8.0 - kPi * c * c / 4.0;
  r.shift = (kPi * u * u / 8.0 * 2.0 * u / (3.0 * kPi) - kPi * w * w / 8.0 * 2.0 * w / (3.0 * kPi)) / r.area;
  r.inertia =
      kPi / 128.0 * (std::pow(u, 4) + std::pow(w, 4)) - kPi / 64.0 * std::pow(c, 4) - r.area * r.shift * r.shift;
  r.extreme_fibre = std::max(u / 2.0 - r.shift, r.shift + w / 2.0);
  return r;
}

// I and Z before corrosion, and a steel sheet pile's chart, as the section's
// source gives them (several where the name stands in several catalogs).
struct SectionValues {
  double i = 0.0, z = 0.0;
  bool sheet_chart = false;  // a catalog steel sheet pile with its corrosion chart
  std::array<double, 5> coefficients{};
  double depth = 0.0;
};

// The reading of the name of a pipe ("φ 800.0 x t14.0 ...") or an H pile
// ("H- 400.0x 400.0x13.0x21.0").
struct PileDimensions {
  bool pipe = false;
  std::vector<Printed> values;  // pipe: D, t (mm); H: h, b, web, flange (mm)
};

std::optional<PileDimensions> pile_dimensions(const std::string& name) {
  PileDimensions d;
  std::string rest;
  if (name.starts_with("φ")) {
    d.pipe = true;
    rest = name.substr(std::string("φ").size());
    const std::size_t t = rest.find("x t");
    if (t == std::string::npos) return std::nullopt;
    const auto diameter = number_of(rest.substr(0, t));
    std::string tail = rest.substr(t + 3);
    const auto thickness = number_of(tail.substr(0, tail.find(' ')));
    if (!diameter || !thickness) return std::nullopt;
    d.values = {*diameter, *thickness};
    return d;
  }
  if (!name.starts_with("H-")) return std::nullopt;
  rest = name.substr(2);
  for (std::size_t at = 0; at <= rest.size();) {
    const std::size_t x = std::min(rest.find('x', at), rest.size());
    const auto value = number_of(rest.substr(at, x - at));
    if (!value) return std::nullopt;
    d.values.push_back(*value);
    at = x + 1;
  }
  if (d.values.size() != 4) return std::nullopt;
  return d;
}

class PileDataRows : public DataRows {
public:
  using DataRows::DataRows;

  void check() {
    gather();
    for (const Item& item : items_) {
      if (!item.heading.empty()) follow_heading(item.heading);
      if (item.header) continue;
      const std::string& n = item.name;
      if (n == "HKEJKN") conditions(item);
      if (n == "HKEKOU") section();
      if (n.starts_with("HKE_F") || n.starts_with("HKE_K")) corrosion(item);
      if (n == "HKE_YK") width_block(item);
      if (n.starts_with("YAITA_K")) reduction(item);
      if (n == "KHKSKC" || n == "KHKSKC2") chart_constant_table(item);
      if (n == "CYANKH2") loading_width(item);
      if (n == "CYANKH3") e0_formula(item);
      if (kh_row(n)) kh_table_row(item);
      if ((n == "CYAN2" || n == "HKEJYO1") && !coupled_) pile_data_copies(item);
      if (n == "HBNJKN") plate_conditions(item);
      if (n == "NDATS2") given_pressure(item);
      if (n == "HBNF3") towing_tie_force(item);
    }
  }

private:
  bool coupled_ = false;  // a chapter of coupled piles, whose β blocks are theirs

  // Gathered before the checks: the section's name and values, the
  // corrosion table's corroded I' and Z', the widths' and the joint
  // efficiencies' tables.
  std::string name_;
  bool pc_ = false, per_metre_ = false;
  std::optional<Printed> i_, z_, e_, corroded_i_, loss_;
  std::array<std::optional<Printed>, 2> width_i_, width_z_;        // HKE_YK by state
  std::array<std::optional<Printed>, 2> section_i_, embedment_i_;  // the reduced I by state
  bool section_reduced_ = false, embedment_reduced_ = false;
  std::optional<double> used_constant_;  // the chart's constant as used
  std::optional<double> loading_width_;
  std::array<std::array<std::optional<double>, 2>, 2> kh_{}, kh_used_{};  // [case][state]
  int e0_formulas_ = 0;

  void gather() {
    for (const Item& item : items_) {
      if (item.header) continue;
      const std::string& n = item.name;
      if (n == "HKMJKN1" || n == "HKMJKN2") coupled_ = true;
      if (n == "HKEKOU") {
        name_ = field_text(item, 0);
        pc_ = contains(field_text(item, 99), "PC");
        per_metre_ = item.fields.contains(3);
        i_ = number(item, 1), z_ = number(item, 2), e_ = number(item, 4);
      } else if (n.starts_with("HKE_F") || n.starts_with("HKE_K")) {
        if (n != "HKE_KP" && number(item, 3)) corroded_i_ = number(item, 3);
        if (number(item, 2) && n != "HKE_KP") loss_ = number(item, 2);
      } else if (n == "HKE_YK") {
        const int s = state_of(field_text(item, 99));
        width_i_[s] = number(item, 5), width_z_[s] = number(item, 6);
      } else if (n == "YAITA_KM" || n == "YAITA_KF") {
        section_reduced_ = true;
        section_i_ = {number(item, 6), number(item, 8)};
      } else if (n == "YAITA_KL" || n == "YAITA_KN") {
        embedment_reduced_ = true;
        embedment_i_ = {number(item, 6), number(item, 8)};
      }
    }
  }

  // The conditions: the top the tie level plus the length above it, the
  // tie level the input's (given, or the front wall's tie where the tie
  // runs level), each case's projection the input's (0 where the run was
  // let go on without it, the height of the tie above the ground where the
  // ground lies below a given tie).
  void conditions(const Item& item) {
    if (!input_) return;
    const formats::CalHkeValues& v = input_->values;
    RowChecker check = checker("条件");
    const auto top = number(item, 0), tie = number(item, 1);
    if (top && tie) {
      expect_worked(check, "控え工天端 (タイ材取付高 ＋ 入力の天端からの長さ)", top,
                    Worked{tie->value + v.anchorage_top_offset, tie->half_unit});
    }
    if (v.anchorage_position_flag == 1) {
      expect_any(check, "タイ材取付高 (入力から)", tie, {v.anchor_tie_level}, 0.0);
    } else if (std::fabs(v.tie_angle_section) < 1e-9) {
      expect_any(check, "タイ材取付高 (入力の前面矢板の取付高)", tie, {v.tie_level}, 0.0);
    }
    if (v.virtual_projection_flag != 0) return;
    for (const int field : {2, 3, 4}) {
      const std::string label = field_text(item, field);
      if (label.empty()) continue;
      const int c = contains(label, "けん引") ? 2 : contains(label, "地震時") ? 1 : 0;
      std::vector<double> values = {v.projection[c], 0.0};
      if (v.anchorage_position_flag == 1 && v.anchor_tie_level > v.ground_top) {
        values.push_back(v.anchor_tie_level - v.ground_top);
      }
      expect_any(check, "突出長 (入力から)", number_after(item, field, "h ="), values, 0.0);
    }
  }

  // The values of the section named, from its source.
  std::vector<SectionValues> section_values() const {
    std::vector<SectionValues> found;
    if (const auto dims = pile_dimensions(name_)) {
      // A pipe sheet pile's values are per metre of wall.
      if (input_ && !per_metre_) found = dimensioned_sections(*dims);
      return found;
    }
    for (const char* name : formats::kSteelSheetPileCatalogs) {
      for (const auto& row : formats::read_sheet_pile_rows(folder_, name, formats::SheetPileMaterial::Steel).rows) {
        if (platform::trim_blanks(row.name) != name_) continue;
        found.push_back(
            {row.second_moment, row.section_modulus, true, row.corrosion_coefficients, row.corrosion_depth});
      }
    }
    for (const char* name : formats::kPcSheetPileCatalogs) {
      for (const auto& row : formats::read_sheet_pile_rows(folder_, name, formats::SheetPileMaterial::Pc).rows) {
        if (platform::trim_blanks(row.name) == name_) found.push_back({row.second_moment, row.section_modulus});
      }
    }
    const fs::path steel = platform::find_file_ci(folder_, formats::kAddedSteelFile);
    if (!steel.empty()) {
      for (const auto& row : formats::read_added_steel_file(steel).rows) {
        if (platform::trim_blanks(row.name) == name_) found.push_back({row.second_moment, row.section_modulus});
      }
    }
    const fs::path pc = platform::find_file_ci(folder_, formats::kAddedPcFile);
    if (!pc.empty()) {
      for (const auto& row : formats::read_added_pc_file(pc).rows) {
        if (platform::trim_blanks(row.name) == name_) found.push_back({row.second_moment, row.section_modulus});
      }
    }
    return found;
  }

  // A pipe's or an H pile's I and Z from the dimensions of its name, and
  // the input's where it gives them.
  std::vector<SectionValues> dimensioned_sections(const PileDimensions& dims) const {
    const auto& d = dims.values;
    SectionValues worked_out;
    std::vector<SectionValues> found;
    const auto given = [&](double i, double z) {
      if (i > 0.001) found.push_back({i, z > 0.001 ? z : std::round(worked_out.z * i / worked_out.i)});
    };
    if (dims.pipe) {
      const double outer = d[0].value / 10.0;
      worked_out.i = std::round(pipe_inertia(outer, outer - 2.0 * d[1].value / 10.0));
      worked_out.z = std::round(2.0 * worked_out.i / outer);
      for (const formats::CalHkePipe& pipe : input_->pipe_piles) {
        if (std::fabs(pipe.diameter - d[0].value) < 0.05 && std::fabs(pipe.thickness - d[1].value) < 0.05)
          given(pipe.i, pipe.z);
      }
    } else {
      worked_out.i = std::round(h_inertia(d[0].value / 10.0, d[1].value / 10.0, d[2].value / 10.0, d[3].value / 10.0));
      worked_out.z = std::round(worked_out.i / (d[0].value / 20.0));
      for (const formats::CalHkeHPile& h : input_->h_piles) {
        if (std::fabs(h.h - d[0].value) < 0.05 && std::fabs(h.b - d[1].value) < 0.05 &&
            std::fabs(h.web - d[2].value) < 0.05 && std::fabs(h.flange - d[3].value) < 0.05) {
          given(h.i, h.z);
        }
      }
    }
    found.push_back(worked_out);
    return found;
  }

  // The section's I and Z those of its source (a pipe's or an H pile's
  // worked from the dimensions its name prints, to their rounding).
  void section() {
    RowChecker check = checker("断面性能 " + name_);
    expect_any(check, "Ｅ (入力または既定値から)", e_, {young_modulus(pc_)}, 0.0);
    const std::vector<SectionValues> sources = section_values();
    std::vector<double> is, zs;
    for (const SectionValues& s : sources) is.push_back(s.i), zs.push_back(s.z);
    const double slack = pile_dimensions(name_) && !per_metre_ ? dimension_swing() : 0.0;
    expect_any(check, "Ｉ (断面の諸元から)", i_, is, slack * (i_ ? i_->value : 0.0));
    expect_any(check, "Ｚ (断面の諸元から)", z_, zs, slack * (z_ ? z_->value : 0.0));
  }

  // The share of I a pipe's or H pile's dimensions, printed to 0.1 mm, may
  // leave open.
  double dimension_swing() const {
    const auto dims = pile_dimensions(name_);
    double share = 0.0;
    for (const Printed& d : dims->values) share += 4.0 * d.half_unit / d.value;
    return share;
  }

  // The corrosion table: the loss from the input's rate and life (each face
  // rate × years) or allowance (each face the allowance); the corroded I'
  // and Z' by the reduction ratio, the sheet pile's chart or, for a pipe,
  // by its ring (HKE_KP).
  void corrosion(const Item& item) {
    const std::string& n = item.name;
    if (n == "HKE_KP") {
      pipe_ring(item);
      return;
    }
    if (!input_) return;
    const formats::CalHkeValues& v = input_->values;
    RowChecker check = checker(n);
    const bool port = n[4] == 'F';
    const auto years = number(item, 0), rate = number(item, 1), loss = number(item, 2);
    if (port) {
      expect_any(check, "耐用年数 (入力から)", years, {static_cast<double>(v.anchor_life)}, 0.0);
      expect_any(check, "腐食速度 (入力から)", rate, {v.anchor_corrosion_rate}, 0.0);
    } else {
      expect_any(check, "腐食しろ (入力から)", rate, {v.anchor_corrosion_allowance}, 0.0);
    }
    expect_any(check, "腐食しろ (両面の計)", loss, {both_faces_loss(port)}, 0.0);
    const auto ratio = number(item, 97), percent = number(item, 98), i0 = number(item, 5), z0 = number(item, 6);
    if (ratio)
      expect_worked(check, "低減率 (％)", percent, worked([](const auto& x) { return 100.0 * x[0]; }, {*ratio}));
    if (i_) expect_any(check, "Ｉ (断面性能から)", i0, {i_->value}, 0.0);
    if (z_) expect_any(check, "Ｚ (断面性能から)", z0, {z_->value}, 0.0);
    const auto corroded_i = number(item, 3), corroded_z = number(item, 4);
    if (n[5] == 'T') {
      expect_any(check, "低減率 (入力から)", ratio, {v.reduction_rate / 100.0}, 0.0);
    }
    if (n[5] == 'T' || n[5] == 'Z') {
      // Z'/Z of the chart, and I' and Z' by the ratio.
      const auto whole = number(item, 20), before = number(item, 12), chart_ratio = number(item, 21);
      if (whole && before && before->value > 0.0) {
        const Worked r = worked([](const auto& x) { return x[0] / x[1]; }, {*whole, *before});
        expect_worked(check, "Ｚ'／Ｚ", chart_ratio, r);
        if (n[5] == 'Z') expect_worked(check, "低減率 (Ｚ'／Ｚ の小数 2 桁)", ratio, rounded_to(r.value, 2, r.swing));
      }
      if (ratio && i0)
        expect_cut(check, "Ｉ' = Ｉ × 低減率", corroded_i,
                   worked([](const auto& x) { return x[0] * x[1]; }, {*i0, *ratio}));
      if (ratio && z0)
        expect_cut(check, "Ｚ' = Ｚ × 低減率", corroded_z,
                   worked([](const auto& x) { return x[0] * x[1]; }, {*z0, *ratio}));
    }
    sheet_pile_chart(check, item, n[5] == 'S');
  }

  // A catalog steel sheet pile's chart: Z0 − α·t1 with α read between the
  // catalog's coefficients at t2/t1, its whole number, and, without the
  // ratio, I' = (h − (t1 + t2)/2)·Z'/10 and Z', cut to the digits.
  void sheet_pile_chart(RowChecker& check, const Item& item, bool by_chart) {
    const auto z0 = number(item, 12), alpha = number(item, 13), t1 = number(item, 14), unrounded = number(item, 15),
               t2 = number(item, 16), ratio = number(item, 17), whole = number(item, 20);
    if (!z0) return;
    if (z_) expect_any(check, "Ｚ0 (断面性能から)", z0, {z_->value}, 0.0);
    if (t1 && t2) {
      if (loss_)
        expect_worked(check, "t1 ＋ t2 (腐食しろ)", loss_,
                      worked([](const auto& x) { return x[0] + x[1]; }, {*t1, *t2}));
      if (t1->value > 0.0) {
        const Worked r = worked([](const auto& x) { return x[1] / x[0]; }, {*t1, *t2});
        expect_worked(check, "t2／t1", ratio, rounded_to(r.value, 2, r.swing));
      }
    }
    if (alpha && t1) {
      expect_worked(check, "Ｚ0 － α･t1", unrounded,
                    worked([](const auto& x) { return x[0] - x[1] * x[2]; }, {*z0, *alpha, *t1}));
    }
    if (unrounded)
      expect_worked(check, "Ｚ' (整数に丸め)", whole, Worked{std::round(unrounded->value), unrounded->half_unit});
    std::vector<double> alphas, depths;
    const bool halved = contains(field_text(item, 22), "1/2");
    for (const SectionValues& s : section_values()) {
      if (!s.sheet_chart || !ratio) continue;
      int upper = 1;
      while (upper < 4 && 0.25 * upper < ratio->value) ++upper;
      const double lower_ratio = 0.25 * (upper - 1);
      alphas.push_back(s.coefficients[upper - 1] +
                       (ratio->value - lower_ratio) * (s.coefficients[upper] - s.coefficients[upper - 1]) / 0.25);
      depths.push_back(halved ? s.depth / 2.0 : s.depth);
    }
    expect_any(check, "α (断面性能表の係数から)", alpha, alphas, 0.0);
    const auto depth = number(item, 18), mean = number(item, 19), inertia = number(item, 21);
    expect_any(check, "h (断面性能表の深さ)", depth, depths, 0.0);
    if (t1 && t2)
      expect_worked(check, "(t1 ＋ t2)／2", mean,
                    worked([](const auto& x) { return (x[0] + x[1]) / 2.0; }, {*t1, *t2}));
    if (depth && mean && whole) {
      expect_worked(check, "Ｉ' = (h － (t1 ＋ t2)／2)･Ｚ'／10", inertia,
                    worked([](const auto& x) { return (x[0] - x[1]) * x[2] / 10.0; }, {*depth, *mean, *whole}));
    }
    if (!by_chart) return;
    const auto corroded_i = number(item, 3), corroded_z = number(item, 4);
    if (t1 && t1->value == 0.0 && i_) {
      expect_cut(check, "Ｉ' (腐食しろ 0、有効桁数で切り捨て)", corroded_i, Worked{i_->value, 0.0});
    } else if (inertia)
      expect_cut(check, "Ｉ' (有効桁数で切り捨て)", corroded_i, Worked{inertia->value, inertia->half_unit});
    if (whole) expect_cut(check, "Ｚ' (有効桁数で切り捨て)", corroded_z, Worked{whole->value, 0.0});
  }

  // A corroded pipe: its diameter and thickness those of its name, each
  // face's loss the half of the table's, the half rings' diameters, the
  // bore, the ring's area, shift and extreme fibre; the table's I' and Z'
  // those of the ring.
  void pipe_ring(const Item& item) {
    RowChecker check = checker("鋼管の腐食後の断面");
    const auto d = number(item, 20), t = number(item, 21), t1 = number(item, 22), t2 = number(item, 23),
               u = number(item, 24), w = number(item, 25), c = number(item, 26), area = number(item, 27),
               shift = number(item, 28), fibre = number(item, 29);
    if (const auto dims = pile_dimensions(name_); dims && dims->pipe) {
      expect_worked(check, "Ｄ (断面の名前から)", d,
                    Worked{dims->values[0].value / 10.0, dims->values[0].half_unit / 10.0});
      expect_worked(check, "ｔ (断面の名前から)", t,
                    Worked{dims->values[1].value / 10.0, dims->values[1].half_unit / 10.0});
    }
    if (loss_) {
      const Worked half{loss_->value / 2.0, loss_->half_unit / 2.0};
      expect_worked(check, "t1 (腐食しろの 1/2)", t1, half);
      expect_worked(check, "t2 (腐食しろの 1/2)", t2, half);
    }
    if (d && t1)
      expect_worked(check, "u = Ｄ － 0.2･t1", u, worked([](const auto& x) { return x[0] - 0.2 * x[1]; }, {*d, *t1}));
    if (d && t2)
      expect_worked(check, "w = Ｄ － 0.2･t2", w, worked([](const auto& x) { return x[0] - 0.2 * x[1]; }, {*d, *t2}));
    if (d && t)
      expect_worked(check, "d = Ｄ － 2･ｔ", c, worked([](const auto& x) { return x[0] - 2.0 * x[1]; }, {*d, *t}));
    if (!u || !w || !c) return;
    const std::vector<Printed> ring = {*u, *w, *c};
    expect_worked(check, "Ａ'", area, worked([](const auto& x) { return corroded_ring(x[0], x[1], x[2]).area; }, ring));
    expect_worked(check, "e", shift, worked([](const auto& x) { return corroded_ring(x[0], x[1], x[2]).shift; }, ring));
    expect_worked(check, "y", fibre,
                  worked([](const auto& x) { return corroded_ring(x[0], x[1], x[2]).extreme_fibre; }, ring));
    const Worked inertia = worked([](const auto& x) { return corroded_ring(x[0], x[1], x[2]).inertia; }, ring);
    expect_worked(check, "Ｉ' (腐食後の断面から)", corroded_i_, inertia, kWholeUnit);
    const auto corroded_z = table_value(4);
    if (corroded_i_ && fibre && fibre->value > 0.0) {
      expect_worked(check, "Ｚ' = Ｉ'／y", corroded_z,
                    worked([](const auto& x) { return x[0] / x[1]; }, {*corroded_i_, *fibre}));
    }
  }

  // A value of the corrosion table (HKE_F*, HKE_K* but the pipe's ring).
  std::optional<Printed> table_value(int field) const {
    for (const Item& item : items_) {
      const std::string& n = item.name;
      if (!item.header && (n.starts_with("HKE_F") || n.starts_with("HKE_K")) && n != "HKE_KP" && number(item, field)) {
        return number(item, field);
      }
    }
    return std::nullopt;
  }

  // The corroded I' and Z' of a state: before corrosion the section's.
  std::optional<Printed> state_i(int s) const { return s == 0 ? i_ : corroded_i_; }
  std::optional<Printed> state_z(int s) const { return s == 0 ? z_ : table_value(4); }

  // The effective width's table: I and Z of the state, and each times the
  // width.
  void width_block(const Item& item) {
    const int s = state_of(field_text(item, 99));
    RowChecker check = checker("有効幅");
    const auto width = number(item, 98), i = number(item, 3), z = number(item, 4);
    if (const auto own = state_i(s)) expect_any(check, "Ｉ (断面性能から)", i, {own->value}, 0.0);
    if (const auto own = state_z(s)) expect_any(check, "Ｚ (断面性能から)", z, {own->value}, 0.0);
    if (!width) return;
    if (i)
      expect_worked(check, "Ｉ･Ｂ", number(item, 5), worked([](const auto& x) { return x[0] * x[1]; }, {*i, *width}),
                    kWholeUnit);
    if (z)
      expect_worked(check, "Ｚ･Ｂ", number(item, 6), worked([](const auto& x) { return x[0] * x[1]; }, {*z, *width}),
                    kWholeUnit);
  }

  // I (and Z) of a state as the pile data take them: times the effective
  // width where its table is printed.
  std::optional<Printed> width_i(int s) const { return width_i_[s] ? width_i_[s] : state_i(s); }
  std::optional<Printed> width_z(int s) const { return width_z_[s] ? width_z_[s] : state_z(s); }

  // The joint efficiencies' reduced values: each the efficiency times the
  // state's value.
  void reduction(const Item& item) {
    const std::string& n = item.name;
    RowChecker check = checker(n);
    const bool section = n == "YAITA_KM" || n == "YAITA_KF";
    const auto of_i = number(item, 0), of_z = number(item, 1);
    const auto times = [&](const std::optional<Printed>& efficiency, const std::optional<Printed>& value, int field,
                           const char* what) {
      if (efficiency && value) {
        expect_worked(check, what, number(item, field),
                      worked([](const auto& x) { return x[0] * x[1]; }, {*efficiency, *value}), kWholeUnit);
      }
    };
    if (input_) {
      const formats::CalHkeValues& v = input_->values;
      expect_any(check, "Ｉの低減率 (入力から)", of_i, {section ? v.joint_reduction[1] : v.joint_reduction[0]}, 0.0);
      if (section) expect_any(check, "Ｚの低減率 (入力から)", of_z, {v.joint_reduction[2]}, 0.0);
    }
    times(of_i, width_i(0), 6, "Ｉ × 低減率 (腐食前)");
    times(of_i, width_i(1), 8, "Ｉ × 低減率 (腐食後)");
    if (section) {
      times(of_z, width_z(0), 7, "Ｚ × 低減率 (腐食前)");
      times(of_z, width_z(1), 9, "Ｚ × 低減率 (腐食後)");
    }
  }

  // The I the pile data take for a state: the section's set (stresses) or
  // the embedment's (β and lengths).
  std::optional<Printed> used_i(bool embedment, int s) const {
    if (embedment && embedment_reduced_) return embedment_i_[s];
    if (!embedment && section_reduced_) return section_i_[s];
    return width_i(s);
  }

  // The lateral constant from N by its chart, the input's where no N is
  // printed, and its 3/4.
  void chart_constant_table(const Item& item) {
    RowChecker check = checker("横抵抗定数");
    const auto n = number(item, 2), k = number(item, 3), reduced = number(item, 5);
    if (input_) {
      const formats::CalHkeValues& v = input_->values;
      if (n) {
        expect_any(check, "Ｎ値 (入力から)", n, {v.kh_value}, 0.0);
        const int chart = contains(heading_, "(kc)")   ? 3
                          : contains(heading_, "(ks)") ? 2
                          : v.kh_switch == 2           ? 1
                          : v.kh_switch == 7           ? 4
                                                       : 0;
        if (chart > 0) {
          expect_worked(check, "ｋ (Ｎ値と図表から)", k, chart_constant(chart, *n), 0.05);
        } else if (v.kh_switch == 3) {
          expect_worked(check, "ｋ = 1500･Ｎ", k, worked([](const auto& x) { return 1500.0 * x[0]; }, {*n}), 0.005);
        }
      } else {
        expect_any(check, "ｋ (入力から)", k, {v.subgrade_coefficient}, 0.0);
      }
    }
    if (item.fields.contains(4) && !contains(field_text(item, 4), "･３／４"))
      check.fail("ｋ･３／４ の式: " + field_text(item, 4));
    if (k) {
      expect_worked(check, "ｋ･3／4", reduced, rounded_to(0.75 * k->value, 1, 0.75 * k->half_unit));
      used_constant_ = (reduced ? reduced : k)->value;
    }
  }

  void loading_width(const Item& item) {
    RowChecker check = checker("換算載荷幅");
    const auto width = number(item, 97);
    if (input_) expect_any(check, "換算載荷幅 (入力から)", width, {input_->values.road_loading_width}, 0.0);
    if (width) loading_width_ = width->value;
  }

  // α of the road-bridge formula of a case: the input's where it gives one.
  std::optional<double> alpha_of(int c, bool from_n) const {
    if (!input_) return std::nullopt;
    const double given = input_->values.road_alpha[c];
    return given > 0.0 ? given : default_alpha(from_n, c);
  }

  // "2800N = 2800･N = E0" or "210･c/α = 210･c/α = E0", or "E0".
  void e0_formula(const Item& item) {
    const int c = e0_formulas_++;
    RowChecker check = checker("Ｅ0");
    const std::string text = field_text(item, 99);
    const std::size_t first = text.find(" = ");
    const std::size_t second = first == std::string::npos ? std::string::npos : text.find(" = ", first + 3);
    if (second == std::string::npos) {
      if (input_)
        expect_any(check, "Ｅ0 (入力から)", number_of(text.substr(0, text.find(" kN"))), {input_->values.kh_value},
                   0.0);
      return;
    }
    const std::string middle = text.substr(first + 3, second - first - 3);
    std::string tail = text.substr(second + 3);
    tail = tail.substr(0, tail.find(" kN"));
    const auto e0 = number_of(tail);
    const std::size_t times = middle.find("･");
    if (times == std::string::npos) return;
    const std::string constant = middle.substr(0, times);
    const std::string formula = text.substr(0, first);
    if (!(constant == "2800" && formula == "2800N") && !(constant == "210" && formula == "210･c/α")) {
      check.fail("Ｅ0 の式: " + text);
    }
    const std::string factors = middle.substr(times + std::string("･").size());
    const std::size_t slash = factors.find('/');
    const auto source = number_of(factors.substr(0, slash));
    const auto alpha = slash == std::string::npos ? std::optional<Printed>() : number_of(factors.substr(slash + 1));
    if (input_) expect_any(check, "Ｎ値、粘着力 (入力から)", source, {input_->values.kh_value}, 0.0);
    if (!source) return;
    if (!alpha) {
      expect_worked(check, "Ｅ0 = 2800･Ｎ", e0, rounded_to(2800.0 * source->value, 1, 2800.0 * source->half_unit));
      return;
    }
    if (const auto own = alpha_of(c, false)) expect_any(check, "α (入力または既定値から)", alpha, {*own}, 0.0);
    if (alpha->value > 0.0) {
      expect_worked(check, "Ｅ0 = 210･c／α", e0,
                    rounded_to(210.0 * source->value / alpha->value, 1, 210.0 * source->half_unit / alpha->value));
    }
  }

  static bool kh_row(const std::string& n) {
    return n.starts_with("CYANKH") && n != "CYANKH1" && n != "CYANKH2" && n != "CYANKH3" && !n.ends_with("B");
  }

  // A row of the kh table: the source the input's, α the input's or the
  // default, E0 from the source, kh by the road-bridge formula for each
  // state, and its 3/4.
  void kh_table_row(const Item& item) {
    const int c = case_of(field_text(item, 99));
    RowChecker check = checker(std::string("kh ") + (c == 0 ? "常時" : "地震時"));
    const std::string label = field_text(item, 98);
    const bool from_n = contains(label, "値");
    const auto source = number(item, 0), e0 = number(item, 1), alpha = number(item, 2);
    if (input_) {
      expect_any(check, label.empty() ? "Ｅ0 (入力から)" : "Ｎ値、粘着力 (入力から)", label.empty() ? e0 : source,
                 {input_->values.kh_value}, 0.0);
      if (const auto own = alpha_of(c, from_n)) expect_any(check, "α (入力または既定値から)", alpha, {*own}, 0.0);
    }
    if (source && !label.empty() && (from_n || alpha)) {
      expect_worked(check, from_n ? "Ｅ0 = 2800･Ｎ" : "Ｅ0 = 210･c／α", e0,
                    e0_from(from_n, *source, alpha ? alpha->value : 1.0));
    }
    const std::array<std::array<int, 3>, 2> fields = {{{3, 4, 5}, {6, 7, 8}}};
    for (int s = 0; s < 2; ++s) {
      const auto width = number(item, fields[s][0]), kh = number(item, fields[s][1]), used = number(item, fields[s][2]);
      if (!kh) continue;
      if (used) expect_worked(check, "kh･3／4", used, rounded_to(0.75 * kh->value, 1, 0.75 * kh->half_unit));
      kh_[c][s] = kh->value;
      kh_used_[c][s] = (used ? used : kh)->value;
      if (width) pile_width(check, s, *width);
      if (!e0 || !alpha) continue;
      const double* previous = c == 1 && kh_[0][s] ? &*kh_[0][s] : nullptr;
      if (c == 1 && previous == nullptr && !loading_width_) continue;
      const double alpha_e0 = alpha->value * e0->value;
      if (loading_width_) {
        const double value = road_bridge_kh(alpha_e0, 0.0, 0.0, loading_width_, nullptr);
        expect_worked(check, "kh = α／0.3･Ｅ0･(Ｂ$SH$Z／0.3)^(－3/4)", kh,
                      Worked{value, value * (e0->half_unit / e0->value)}, 0.05);
        continue;
      }
      const auto i = state_i(s);
      if (!width || !i || !e_ || i->value <= 0.0) continue;
      const double b = width->value / 1000.0;
      const double ei = e_->value * kKilonewtonsPerMm2 * i->value * kCentimetresPerMetre4;
      const double value = road_bridge_kh(alpha_e0, b, ei, std::nullopt, previous);
      expect_worked(check, "kh = α／0.3･Ｅ0･(√(Ｂ／β)／0.3)^(－3/4)", kh,
                    Worked{value, value * (e0->half_unit / e0->value + 0.1 * e_->half_unit / e_->value)}, 0.05);
    }
  }

  // A pipe's or H pile's width: its diameter or flange width, less the
  // loss after corrosion.
  void pile_width(RowChecker& check, int s, const Printed& width) {
    const auto dims = pile_dimensions(name_);
    if (!dims) return;
    const Printed& across = dims->values[dims->pipe ? 0 : 1];
    const double loss = s == 1 && loss_ ? loss_->value : 0.0;
    expect_worked(check, "杭幅 (断面の名前と腐食しろから)", std::optional<Printed>(width),
                  Worked{across.value - loss, across.half_unit}, 0.05);
  }

  // The copies of the pile data blocks: E the section's, I the state's as
  // its set takes it, the constant the chart's or the kh table's.
  void pile_data_copies(const Item& item) {
    const bool chang = item.name == "CYAN2";
    const std::string caption = field_text(item, chang ? 99 : 95);
    const int s = state_of(caption);
    RowChecker check = checker(chang ? "β の諸元" : "控え工の諸元");
    if (e_) expect_any(check, "Ｅ (断面性能から)", number(item, 98), {e_->value}, 0.0);
    if (chang) {
      const auto i = used_i(s == 0, s);
      if (i) expect_any(check, "Ｉ (断面性能から)", number(item, 1), {i->value}, 0.5);
      const int c = case_of(caption);
      const std::optional<double> k = kh_used_[c][s] ? kh_used_[c][s] : used_constant_;
      if (k) expect_any(check, "kh (kh の算出から)", number(item, 0), {*k}, 0.0);
      return;
    }
    std::vector<double> is;
    for (const bool embedment : {false, true}) {
      if (const auto i = used_i(embedment, s)) is.push_back(i->value);
    }
    expect_any(check, "Ｉ (断面性能から)", number(item, 0), is, 0.5);
    if (used_constant_) expect_any(check, "ｋ (横抵抗定数の算出から)", number(item, 4), {*used_constant_}, 0.0);
  }

  // The plate's levels the input's.
  void plate_conditions(const Item& item) {
    if (!input_) return;
    const formats::CalHkeValues& v = input_->values;
    RowChecker check = checker("控え版の条件");
    expect_any(check, "控え版の天端 (入力から)", number(item, 0), {v.plate_top}, 0.0);
    expect_any(check, "控え版の下端 (入力から)", number(item, 1), {v.plate_bottom}, 0.0);
    expect_any(check, "タイ材取付高 (入力から)", number(item, 2), {v.plate_tie_level}, 0.0);
  }

  // The plate's tie force of the towing case: the ordinary case's and the
  // towing force the ties share over the width each carries.
  void towing_tie_force(const Item& item) {
    RowChecker check = checker("けん引力作用時のタイ材張力");
    const auto force = number(item, 0), spacing = number(item, 2), ordinary = number(item, 3);
    auto ties = number(item, 1);
    if (ties) ties->half_unit = 0.0;  // a count
    if (input_) {
      const formats::CalHkeValues& v = input_->values;
      expect_any(check, "けん引力 (入力から)", force, {v.towing_force}, 0.0);
      expect_any(check, "分担本数 (入力から)", ties, {static_cast<double>(v.towing_tie_count)}, 0.0);
      if (v.tie_spacing_flag != 1) expect_any(check, "負担幅 (入力から)", spacing, {v.tie_spacing}, 0.0);
    }
    if (force && ties && spacing && ordinary && ties->value > 0.0 && spacing->value > 0.0) {
      expect_worked(
          check, "Ｔ = Ｔ0 ＋ Ｐ／(ｎ･ｌ)", number(item, 4),
          worked([](const auto& x) { return x[0] + x[1] / (x[2] * x[3]); }, {*ordinary, *force, *ties, *spacing}));
    }
  }

  // A row of the pressures the design gives on the plate: a part of an
  // input row of its case and side (the chapter divides a row where it
  // computes), its pressures the input row's at its levels, and its
  // thickness.
  void given_pressure(const Item& item) {
    RowChecker check = checker(row_name("控え版の入力土圧", item));
    const auto top = number(item, 0), bottom = number(item, 1);
    if (!top || !bottom) return;
    expect_worked(check, "層厚 = 上端 － 下端", number(item, 2),
                  worked([](const auto& x) { return x[0] - x[1]; }, {*top, *bottom}));
    if (!input_) return;
    const int c = case_of(case_heading_);
    const bool passive = contains(heading_, "受働");
    const auto& rows = (passive ? input_->plate_passive : input_->plate_active)[c].entries;
    const double reach = top->half_unit + bottom->half_unit;
    for (const formats::CalHkeUserRow& row : rows) {
      if (top->value > row.top + reach || bottom->value < row.bottom - reach || row.top - row.bottom < 1e-9) continue;
      const auto at = [&row](double level) {
        return row.first + (row.second - row.first) * (row.top - level) / (row.top - row.bottom);
      };
      const double slope = std::fabs(row.second - row.first) / (row.top - row.bottom);
      expect_worked(check, "上端の土圧 (入力から)", number(item, 3), Worked{at(top->value), slope * top->half_unit});
      expect_worked(check, "下端の土圧 (入力から)", number(item, 4),
                    Worked{at(bottom->value), slope * bottom->half_unit});
      return;
    }
    count();
    check.fail("入力の土圧の層に収まらない行");
  }
};

}  // namespace

void check_anchor_pile_data_rows(const fs::path& program_folder, const std::vector<Item>& items, MemberFindings out) {
  PileDataRows(program_folder, items, out).check();
  check_coupled_pile_rows(program_folder, items, out);
}

}  // namespace sweep
