#include "tools/run_checks/anchor_pile_data_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "formats/added_section_files.h"
#include "formats/sheet_pile_catalog.h"
#include "platform/text.h"
#include "tools/run_checks/printed_check.h"
#include "tools/run_checks/run_files.h"
#include "tools/run_checks/summary_rows_check.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kCentimetresPerMetre4 = 1e-8;  // cm4 in m4
constexpr double kKilonewtonsPerMm2 = 1e6;      // kN/mm2 in kN/m2
constexpr double kWholeUnit = 0.5;              // the half of a whole number's last digit

using Formula = std::function<double(const std::vector<double>&)>;

// A value a formula gives from printed inputs, and how far the rounding of
// each input may move it.
struct Worked {
  double value = 0.0, swing = 0.0;
};

Worked worked(const Formula& formula, const std::vector<Printed>& inputs) {
  std::vector<double> values;
  for (const Printed& input : inputs) values.push_back(input.value);
  Worked w{formula(values), 0.0};
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (const double step : {-1.0, 1.0}) {
      std::vector<double> swung = values;
      swung[i] += step * inputs[i].half_unit;
      w.swing += std::fabs(formula(swung) - w.value) / 2.0;
    }
  }
  return w;
}

int decimals_of(const Printed& printed) {
  const std::size_t dot = printed.text.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(printed.text.size() - dot - 1);
}

// A value the engine rounds to `decimals` decimals by the input's rule
// (half up, half down or to even), known within `swing`: either neighbour
// of a tie.
Worked rounded_to(double value, int decimals, double swing) { return Worked{value, swing + 0.5 * std::pow(10.0, -decimals)}; }

// A value cut down to `digits` significant digits (none at 0 or less).
double cut_to_digits(double value, int digits) {
  if (digits <= 0 || value <= 0.0) return value;
  const double scale = std::pow(10.0, std::floor(std::log10(value)) + 1 - digits);
  return std::floor(value / scale + 1e-9) * scale;
}

// The number of a text alone ("   1.000") or nothing.
std::optional<Printed> number_of(const std::string& text) {
  Item cell;
  cell.fields[0] = text;
  return number(cell, 0);
}

// The number that follows `mark` in a field ("h =   0.000 m").
std::optional<Printed> number_after(const Item& item, int field, const std::string& mark) {
  const std::string text = field_text(item, field);
  const std::size_t at = text.find(mark);
  if (at == std::string::npos) return std::nullopt;
  std::string rest = text.substr(at + mark.size());
  const std::size_t first = rest.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  rest = rest.substr(first);
  return number_of(rest.substr(0, rest.find(' ')));
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The corrosion state a caption names: 0 before, 1 after.
int state_of(const std::string& caption) { return contains(caption, "腐食後") ? 1 : 0; }

// The case a caption names: 0 ordinary (and towing), 1 seismic.
int case_of(const std::string& caption) { return contains(caption, "地震時") ? 1 : 0; }

// I and Z of a pipe of outer diameter d and inner c (cm), Z about its
// centre.
double pipe_inertia(double d, double c) { return kPi / 64.0 * (std::pow(d, 4) - std::pow(c, 4)); }

// I of an H section (cm): the flanges about the axis and the web between.
double h_inertia(double h, double b, double web, double flange) {
  const double web_height = h - 2.0 * flange;
  return 2.0 * (b * std::pow(flange, 3) / 12.0 + flange * b * std::pow(h / 2.0 - flange / 2.0, 2)) +
         web * std::pow(web_height, 3) / 12.0;
}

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
  r.inertia = kPi / 128.0 * (std::pow(u, 4) + std::pow(w, 4)) - kPi / 64.0 * std::pow(c, 4) - r.area * r.shift * r.shift;
  r.extreme_fibre = std::max(u / 2.0 - r.shift, r.shift + w / 2.0);
  return r;
}

// The lateral constant a chart gives N: a straight line in log-log scale
// through two points, or the Fukuoka-Uto curve; 1 the kh of Yokoyama's
// chart, 2 the ks of S-type ground, 3 the kc of C-type ground, 4 the
// Fukuoka-Uto kh.
double chart_constant(int chart, double n) {
  if (n < 0.0001) return 0.0;
  if (chart == 4) return 0.691 * std::pow(n, 0.406) * 10000.0;
  struct Line {
    double n1, k1, n2, k2;
  };
  static constexpr Line kLines[] = {{1, 2000, 50, 100000}, {0.5, 550, 100, 13000}, {1, 520, 100, 8400}};
  const Line& l = kLines[chart - 1];
  const double slope = (std::log10(l.k2) - std::log10(l.k1)) / (std::log10(l.n2) - std::log10(l.n1));
  return std::pow(10.0, std::log10(l.k1) + slope * (std::log10(n) - std::log10(l.n1)));
}

// The coefficient of subgrade reaction by the road-bridge formula,
// kH0·(BH/0.3)^(−3/4) with kH0 = α/0.3·E0; a pile's BH = √(B/β) with
// β = (k·B/(4·EI))^(1/4), k the value itself (the ordinary case) or
// `previous` (the seismic case takes the ordinary one's).
double road_bridge_kh(double alpha_e0, double width, double ei, std::optional<double> loading_width,
                      const double* previous) {
  const double kh0 = alpha_e0 / 0.3;
  const auto from = [&](double k) {
    const double bh = loading_width ? *loading_width : std::sqrt(width / std::pow(k * width / (4.0 * ei), 0.25));
    return kh0 * std::pow(bh / 0.3, -0.75);
  };
  if (loading_width || previous != nullptr) return from(previous != nullptr ? *previous : 0.0);
  double k = kh0;
  for (int pass = 0; pass < 200; ++pass) {
    const double next = from(k);
    if (std::fabs(next - k) < 1e-9) return next;
    k = next;
  }
  return k;
}

// The default α of the road-bridge formula by case: from N 1 and 2, from
// c or E0 4 and 8.
double default_alpha(bool from_n, int c) { return from_n ? c + 1.0 : 4.0 * (c + 1.0); }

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

class PileData {
public:
  PileData(const fs::path& folder, const std::vector<Item>& items, MemberFindings out)
      : folder_(folder), items_(items), out_(out), input_(anchorage_input(folder)) {}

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
      if ((n == "CYAN2" || n == "HKEJYO1") && !group_) pile_data_copies(item);
      if (n == "CYAN2" && group_) group_beta_copies(item);
      if (n == "HBNJKN") plate_conditions(item);
      if (n == "NDATS2") given_pressure(item);
      if (n == "HKMJKN1" || n == "HKMJKN2") group_ = true;
      if (n == "HKMJKN1") group_conditions(item);
      if (n == "KU_FSK" || n == "KU_FSK1") group_corrosion(item);
      if (n == "KU_DMN1" || n == "KU_DMN4") group_state_ = state_of(field_text(item, 0));
      if (n == "KU_DMN2" || n == "KU_DMN5") group_section(item);
      if (n == "HKMV2") cover_sum_ = Worked{};
      if (n == "HKMV3") cover_weight(item);
      if (n == "HKMV4") expect_worked(checker("上部工の重量"), "ΣＷ", number(item, 0), cover_sum_);
      if (n == "HKMORYK1") group_stress(item);
      if (n == "HKMV5") vertical_force(item);
      if (n == "HKMH2" || n == "HKMH3") horizontal_force(item);
      if (n == "HKMVC2") axial_forces(item);
      if (n == "KHKSKC3") group_constants(item);
      if (n == "KHKSKC4") batter_corrections(item);
      if (n == "HKMHVC6") axial_springs(item);
      if (n == "HKMHVC9") lateral_springs(item);
    }
  }

private:
  const fs::path& folder_;
  const std::vector<Item>& items_;
  MemberFindings out_;
  std::optional<formats::CalHke> input_;
  std::string heading_, case_heading_;  // the last heading, and the last naming a case

  // Gathered before the checks: the section's name and values, the
  // corrosion table's corroded I' and Z', the widths' and the joint
  // efficiencies' tables.
  std::string name_;
  bool pc_ = false, per_metre_ = false;
  std::optional<Printed> i_, z_, e_, corroded_i_, loss_;
  std::array<std::optional<Printed>, 2> width_i_, width_z_;       // HKE_YK by state
  std::array<std::optional<Printed>, 2> section_i_, embedment_i_;  // the reduced I by state
  bool section_reduced_ = false, embedment_reduced_ = false;
  std::optional<double> used_constant_;  // the chart's constant as used
  std::optional<double> loading_width_;
  std::array<std::array<std::optional<double>, 2>, 2> kh_{}, kh_used_{};  // [case][state]
  int e0_formulas_ = 0;

  // The plate's pages head each case and then each side, whose given
  // pressures follow in the input's order.
  void follow_heading(const std::string& heading) {
    heading_ = heading;
    if (contains(heading, "常") || contains(heading, "地震時")) case_heading_ = heading;
  }

  void gather() {
    for (const Item& item : items_) {
      if (item.header) continue;
      const std::string& n = item.name;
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

  RowChecker checker(const std::string& where) { return RowChecker(out_.findings, "控え工の諸元 " + where); }

  void count() { out_.rows_checked["控え工の諸元"] += 1; }

  // A printed copy equals one of the values it may be taken from.
  void expect_any(RowChecker& check, const std::string& what, const std::optional<Printed>& printed,
                  const std::vector<double>& values, double slack) {
    if (!printed || values.empty()) return;
    count();
    for (const double value : values) {
      if (std::fabs(printed->value - value) <= printed->half_unit + slack + 1e-9) return;
    }
    check.expect(what, *printed, values.front(), slack, decimals_of(*printed));
  }

  void expect_worked(RowChecker&& check, const std::string& what, const std::optional<Printed>& printed,
                     const Worked& w) {
    expect_worked(check, what, printed, w);
  }

  void expect_worked(RowChecker& check, const std::string& what, const std::optional<Printed>& printed,
                     const Worked& w, double slack = 0.0) {
    if (!printed) return;
    count();
    check.expect(what, *printed, w.value, w.swing + slack, decimals_of(*printed));
  }

  // A whole number cut to the input's significant digits after the
  // rounding of its unrounded value, known within its swing.
  void expect_cut(RowChecker& check, const std::string& what, const std::optional<Printed>& printed, const Worked& w) {
    if (!printed || !input_) return;
    count();
    const int digits = input_->values.significant_digits;
    check.expect(what, *printed,
                 Range{std::round(cut_to_digits(w.value - w.swing, digits)),
                       std::round(cut_to_digits(w.value + w.swing, digits))},
                 0.0, 0);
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
        found.push_back({row.second_moment, row.section_modulus, true, row.corrosion_coefficients, row.corrosion_depth});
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
        if (std::fabs(pipe.diameter - d[0].value) < 0.05 && std::fabs(pipe.thickness - d[1].value) < 0.05) given(pipe.i, pipe.z);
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
    if (ratio) expect_worked(check, "低減率 (％)", percent, worked([](const auto& x) { return 100.0 * x[0]; }, {*ratio}));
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
      if (ratio && i0) expect_cut(check, "Ｉ' = Ｉ × 低減率", corroded_i, worked([](const auto& x) { return x[0] * x[1]; }, {*i0, *ratio}));
      if (ratio && z0) expect_cut(check, "Ｚ' = Ｚ × 低減率", corroded_z, worked([](const auto& x) { return x[0] * x[1]; }, {*z0, *ratio}));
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
      if (loss_) expect_worked(check, "t1 ＋ t2 (腐食しろ)", loss_, worked([](const auto& x) { return x[0] + x[1]; }, {*t1, *t2}));
      if (t1->value > 0.0) {
        const Worked r = worked([](const auto& x) { return x[1] / x[0]; }, {*t1, *t2});
        expect_worked(check, "t2／t1", ratio, rounded_to(r.value, 2, r.swing));
      }
    }
    if (alpha && t1) {
      expect_worked(check, "Ｚ0 － α･t1", unrounded,
                    worked([](const auto& x) { return x[0] - x[1] * x[2]; }, {*z0, *alpha, *t1}));
    }
    if (unrounded) expect_worked(check, "Ｚ' (整数に丸め)", whole, Worked{std::round(unrounded->value), unrounded->half_unit});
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
    if (t1 && t2) expect_worked(check, "(t1 ＋ t2)／2", mean, worked([](const auto& x) { return (x[0] + x[1]) / 2.0; }, {*t1, *t2}));
    if (depth && mean && whole) {
      expect_worked(check, "Ｉ' = (h － (t1 ＋ t2)／2)･Ｚ'／10", inertia,
                    worked([](const auto& x) { return (x[0] - x[1]) * x[2] / 10.0; }, {*depth, *mean, *whole}));
    }
    if (!by_chart) return;
    const auto corroded_i = number(item, 3), corroded_z = number(item, 4);
    if (t1 && t1->value == 0.0 && i_) {
      expect_cut(check, "Ｉ' (腐食しろ 0、有効桁数で切り捨て)", corroded_i, Worked{i_->value, 0.0});
    } else if (inertia) expect_cut(check, "Ｉ' (有効桁数で切り捨て)", corroded_i, Worked{inertia->value, inertia->half_unit});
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
      expect_worked(check, "Ｄ (断面の名前から)", d, Worked{dims->values[0].value / 10.0, dims->values[0].half_unit / 10.0});
      expect_worked(check, "ｔ (断面の名前から)", t, Worked{dims->values[1].value / 10.0, dims->values[1].half_unit / 10.0});
    }
    if (loss_) {
      const Worked half{loss_->value / 2.0, loss_->half_unit / 2.0};
      expect_worked(check, "t1 (腐食しろの 1/2)", t1, half);
      expect_worked(check, "t2 (腐食しろの 1/2)", t2, half);
    }
    if (d && t1) expect_worked(check, "u = Ｄ － 0.2･t1", u, worked([](const auto& x) { return x[0] - 0.2 * x[1]; }, {*d, *t1}));
    if (d && t2) expect_worked(check, "w = Ｄ － 0.2･t2", w, worked([](const auto& x) { return x[0] - 0.2 * x[1]; }, {*d, *t2}));
    if (d && t) expect_worked(check, "d = Ｄ － 2･ｔ", c, worked([](const auto& x) { return x[0] - 2.0 * x[1]; }, {*d, *t}));
    if (!u || !w || !c) return;
    const std::vector<Printed> ring = {*u, *w, *c};
    expect_worked(check, "Ａ'", area, worked([](const auto& x) { return corroded_ring(x[0], x[1], x[2]).area; }, ring));
    expect_worked(check, "e", shift, worked([](const auto& x) { return corroded_ring(x[0], x[1], x[2]).shift; }, ring));
    expect_worked(check, "y", fibre, worked([](const auto& x) { return corroded_ring(x[0], x[1], x[2]).extreme_fibre; }, ring));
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
    if (i) expect_worked(check, "Ｉ･Ｂ", number(item, 5), worked([](const auto& x) { return x[0] * x[1]; }, {*i, *width}), kWholeUnit);
    if (z) expect_worked(check, "Ｚ･Ｂ", number(item, 6), worked([](const auto& x) { return x[0] * x[1]; }, {*z, *width}), kWholeUnit);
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
        const int chart = contains(heading_, "(kc)") ? 3 : contains(heading_, "(ks)") ? 2 : v.kh_switch == 2 ? 1 : v.kh_switch == 7 ? 4 : 0;
        if (chart > 0) {
          expect_worked(check, "ｋ (Ｎ値と図表から)", k, Worked{chart_constant(chart, n->value), std::fabs(chart_constant(chart, n->value + n->half_unit) - chart_constant(chart, n->value - n->half_unit)) / 2.0}, 0.05);
        } else if (v.kh_switch == 3) {
          expect_worked(check, "ｋ = 1500･Ｎ", k, worked([](const auto& x) { return 1500.0 * x[0]; }, {*n}), 0.005);
        }
      } else {
        expect_any(check, "ｋ (入力から)", k, {v.subgrade_coefficient}, 0.0);
      }
    }
    if (item.fields.contains(4) && !contains(field_text(item, 4), "･３／４")) check.fail("ｋ･３／４ の式: " + field_text(item, 4));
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
      if (input_) expect_any(check, "Ｅ0 (入力から)", number_of(text.substr(0, text.find(" kN"))), {input_->values.kh_value}, 0.0);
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
    const bool from_n = contains(label, "N値");
    const auto source = number(item, 0), e0 = number(item, 1), alpha = number(item, 2);
    if (input_) {
      expect_any(check, label.empty() ? "Ｅ0 (入力から)" : "Ｎ値、粘着力 (入力から)", label.empty() ? e0 : source,
                 {input_->values.kh_value}, 0.0);
      if (const auto own = alpha_of(c, from_n)) expect_any(check, "α (入力または既定値から)", alpha, {*own}, 0.0);
    }
    if (source && !label.empty()) {
      const double factor = from_n ? 2800.0 : 210.0 / (alpha ? alpha->value : 1.0);
      if (from_n || alpha) {
        expect_worked(check, from_n ? "Ｅ0 = 2800･Ｎ" : "Ｅ0 = 210･c／α", e0,
                      rounded_to(factor * source->value, 1, factor * source->half_unit));
      }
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
        expect_worked(check, "kh = α／0.3･Ｅ0･(Ｂ$SH$Z／0.3)^(－3/4)", kh, Worked{value, value * (e0->half_unit / e0->value)}, 0.05);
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
      expect_worked(check, "下端の土圧 (入力から)", number(item, 4), Worked{at(bottom->value), slope * bottom->half_unit});
      return;
    }
    count();
    check.fail("入力の土圧の層に収まらない行");
  }

  // The coupled piles' conditions: the cap's levels and width, the tie
  // level, the concrete's weight and the surcharges the input's.
  void group_conditions(const Item& item) {
    if (!input_) return;
    const formats::CalHkeValues& v = input_->values;
    RowChecker check = checker("組杭の条件");
    expect_any(check, "上部工天端高 (入力から)", number(item, 1), {v.cap_top}, 0.0);
    expect_any(check, "上部工下端高 (入力から)", number(item, 2), {v.cap_bottom}, 0.0);
    expect_any(check, "上部工幅 (入力から)", number(item, 3), {v.cap_width}, 0.0);
    expect_any(check, "タイ材取付高 (入力から)", number(item, 4), {v.group_tie_level, v.tie_level}, 0.0);
    if (v.tie_spacing_flag != 1) expect_any(check, "タイ材負担幅 (入力から)", number(item, 5), {v.tie_spacing}, 0.0);
    expect_any(check, "コンクリートの単重 (入力から)", number(item, 7), {v.concrete_unit_weight}, 0.0);
    expect_any(check, "Ｅ (入力または既定値から)", number(item, 6), {young_modulus(false)}, 0.0);
    group_width_ = number(item, 3), group_spacing_ = number(item, 5);
    for (const int c : {0, 1}) {
      expect_any(check, "上載荷重 (入力から)", number(item, 8 + c), {v.surcharge[c], v.replacement_surcharge[c]}, 0.0);
    }
  }

  // E of the input (kN/mm2), or the default of steel or of PC.
  double young_modulus(bool pc) const {
    if (!input_ || input_->values.young_mantissa < 0.001) return pc ? 35.0 : 200.0;
    return input_->values.young_mantissa * std::pow(10.0, input_->values.young_exponent);
  }

  // The loss of both faces over the input's life at its rate, or twice its
  // allowance.
  double both_faces_loss(bool port) const {
    const formats::CalHkeValues& v = input_->values;
    return port ? 2.0 * v.anchor_life * v.anchor_corrosion_rate : 2.0 * v.anchor_corrosion_allowance;
  }

  // The coupled piles' corrosion: the input's life and rate (or
  // allowance), the loss of both faces.
  void group_corrosion(const Item& item) {
    RowChecker check = checker(item.name);
    const bool port = item.name == "KU_FSK";
    const auto years = number(item, 0), rate = number(item, 1), loss = number(item, 2);
    if (input_) {
      const formats::CalHkeValues& v = input_->values;
      if (port) expect_any(check, "耐用年数 (入力から)", years, {static_cast<double>(v.anchor_life)}, 0.0);
      expect_any(check, port ? "腐食速度 (入力から)" : "腐食しろ (入力から)", rate,
                 {port ? v.anchor_corrosion_rate : v.anchor_corrosion_allowance}, 0.0);
    }
    if (input_) expect_any(check, "腐食しろ (両面の計)", loss, {both_faces_loss(port)}, 0.0);
    if (loss) group_loss_ = loss;
  }

  // A coupled pile's section: A, I and Z from the dimensions it prints, an
  // H pile's after corrosion each dimension less the loss; its batter the
  // input's.
  void group_section(const Item& item) {
    const bool pipe = item.name == "KU_DMN2";
    const int p = contains(field_text(item, 0), "引抜") ? 1 : 0;
    RowChecker check = checker(std::string("組杭の断面 ") + (p == 0 ? "押込み杭" : "引抜き杭"));
    std::vector<Printed> dims;
    if (pipe) {
      for (const int field : {1, 2}) {
        if (const auto d = number(item, field)) dims.push_back(*d);
      }
    } else {
      std::string text = field_text(item, 1);
      for (std::size_t at = 0; at <= text.size();) {
        const std::size_t mark = std::min(text.find("×", at), text.size());
        if (const auto d = number_of(text.substr(at, mark - at))) dims.push_back(*d);
        at = mark + std::string("×").size();
      }
    }
    group_area_[p] = number(item, 3);
    group_batter_[p] = number(item, 7);
    if (group_state_ == 0) group_area_before_[p] = number(item, 3), group_i_before_[p] = number(item, 4);
    if (dims.size() != (pipe ? 2u : 4u)) return;
    // After corrosion an H pile's dimensions each lose the loss of both
    // faces; a pipe, corroding on its outer face, loses it on its diameter
    // and half of it on its wall.
    if (group_state_ == 1 && group_loss_ && group_before_[p].size() == dims.size()) {
      for (std::size_t k = 0; k < dims.size(); ++k) {
        const double share = pipe && k == 1 ? 0.5 : 1.0;
        expect_worked(check, "腐食後の寸法 (腐食前 － 腐食しろ)", dims[k],
                      Worked{group_before_[p][k].value - share * group_loss_->value,
                             group_before_[p][k].half_unit + share * group_loss_->half_unit});
      }
    }
    if (group_state_ == 0) group_before_[p] = dims;
    std::vector<double> given_i, given_z;
    group_grade_[p] = contains(field_text(item, 6), "490") ? 1 : 0;
    if (input_) {
      const formats::CalHkeValues& v = input_->values;
      expect_any(check, "傾斜角 (入力から)", number(item, 7), {pipe ? v.group_pipes[p].batter : v.group_h_piles[p].batter}, 0.0);
    }
    if (input_ && group_state_ == 0) {
      const formats::CalHkeValues& v = input_->values;
      given_i.push_back(pipe ? v.group_pipes[p].i : v.group_h_piles[p].i);
      given_z.push_back(pipe ? v.group_pipes[p].z : v.group_h_piles[p].z);
    }
    const auto cm = [](const std::vector<double>& x, std::size_t k) { return x[k] / 10.0; };
    const Formula area = pipe ? Formula([cm](const auto& x) {
      return kPi / 4.0 * (std::pow(cm(x, 0), 2) - std::pow(cm(x, 0) - 2.0 * cm(x, 1), 2));
    })
                              : Formula([cm](const auto& x) {
                                  return cm(x, 2) * (cm(x, 0) - 2.0 * cm(x, 3)) + 2.0 * cm(x, 3) * cm(x, 1);
                                });
    const Formula inertia = pipe ? Formula([cm](const auto& x) { return pipe_inertia(cm(x, 0), cm(x, 0) - 2.0 * cm(x, 1)); })
                                 : Formula([cm](const auto& x) { return h_inertia(cm(x, 0), cm(x, 1), cm(x, 2), cm(x, 3)); });
    const Worked a = worked(area, dims), i = worked(inertia, dims);
    if (given_i.empty() || given_i.front() < 0.001) expect_worked(check, "Ａ (寸法から)", number(item, 3), a, 0.05);
    const auto printed_i = number(item, 4);
    if (given_i.empty() || given_i.front() < 0.001) {
      expect_worked(check, "Ｉ (寸法から)", printed_i, i, kWholeUnit);
    } else {
      expect_any(check, "Ｉ (入力から)", printed_i, given_i, 0.0);
    }
    if (!printed_i || (!given_z.empty() && given_z.front() >= 0.001)) {
      if (!given_z.empty()) expect_any(check, "Ｚ (入力から)", number(item, 5), given_z, 0.0);
      return;
    }
    expect_worked(check, "Ｚ = Ｉ／(ｈ／2)", number(item, 5),
                  worked([](const auto& x) { return x[0] / (x[1] / 20.0); }, {*printed_i, dims[0]}), kWholeUnit);
  }

  // A part of the cap's weight: the unit weight times the height, and
  // their sum.
  void cover_weight(const Item& item) {
    const auto unit = number(item, 1), weight = number(item, 3);
    const std::string text = field_text(item, 2);
    const std::size_t times = text.find("×");
    const auto height = number_of(times == std::string::npos ? text : text.substr(times + std::string("×").size()));
    if (unit && height) {
      expect_worked(checker("上部工の重量"), "Ｗ = γ × ｈ", weight,
                    worked([](const auto& x) { return x[0] * x[1]; }, {*unit, *height}));
    }
    if (weight) cover_sum_.value += weight->value, cover_sum_.swing += weight->half_unit;
  }

  // A coupled pile's stress: the axial force over the corroded area.
  void group_stress(const Item& item) {
    const int p = contains(field_text(item, 99), "引抜") ? 1 : 0;
    RowChecker check = checker(std::string("組杭の応力度 ") + (p == 0 ? "押込み杭" : "引抜き杭"));
    const auto force = number(item, 0), area = number(item, 1);
    if (group_area_[p]) expect_any(check, "Ａ (断面性能から)", area, {group_area_[p]->value}, 0.0);
    const int c = contains(heading_, "けん引") ? 2 : case_of(heading_);
    if (axial_[c][p]) expect_any(check, "Ｎ (軸方向力の計算から)", force, {*axial_[c][p]}, 0.0);
    // The allowable stress of the pile's steel, half as much again in the
    // seismic and towing cases.
    const double base = group_grade_[p] == 1 ? 185.0 : 140.0;
    expect_any(check, "許容応力度 (鋼種から)", number(item, 3), {c == 0 ? base : 1.5 * base}, 0.0);
    if (force && area && area->value > 0.0) {
      expect_worked(check, "σ = Ｎ／Ａ", number(item, 2),
                    worked([](const auto& x) { return 10.0 * std::fabs(x[0]) / x[1]; }, {*force, *area}));
    }
  }

  // V = B·l·(W + q) of a case: the cap's width and the tie's spacing those
  // of the conditions, W the cap's weight summed.
  void vertical_force(const Item& item) {
    RowChecker check = checker("組杭の鉛直力 " + field_text(item, 99));
    const auto width = number(item, 0), spacing = number(item, 1), weight = number(item, 2), extra = number(item, 3);
    if (group_width_) expect_any(check, "上部工幅 (条件から)", width, {group_width_->value}, 0.0);
    if (group_spacing_) expect_any(check, "負担幅 (条件から)", spacing, {group_spacing_->value}, 0.0);
    expect_worked(check, "Ｗ (上部工の重量の計から)", weight, cover_sum_);
    if (input_) expect_any(check, "上載荷重 (入力から)", extra, {input_->values.surcharge[case_of(field_text(item, 99))]}, 0.0);
    if (width && spacing && weight && extra) {
      expect_worked(check, "Ｖ = Ｂ･ｌ･(Ｗ ＋ ｑ)", number(item, 4),
                    worked([](const auto& x) { return x[0] * x[1] * (x[2] + x[3]); }, {*width, *spacing, *weight, *extra}));
    }
  }

  // H = R·l/cos θ of the ordinary case; in the seismic case plus the cap's
  // and surcharge's inertia B·l·(W + q)·k.
  void horizontal_force(const Item& item) {
    const bool seismic = item.name == "HKMH3";
    RowChecker check = checker("組杭の水平力 " + field_text(item, 99));
    const auto reaction = number(item, 0), spacing = number(item, 1);
    if (group_spacing_) expect_any(check, "負担幅 (条件から)", spacing, {group_spacing_->value}, 0.0);
    if (!seismic) {
      const auto force = number(item, 2), angle = number(item, 3);
      if (reaction && spacing && angle) {
        expect_worked(check, "Ｈ = Ｒ･ｌ／cos θ", force,
                      worked([](const auto& x) { return x[0] * x[1] / std::cos(x[2] * kPi / 180.0); }, {*reaction, *spacing, *angle}));
      }
      return;
    }
    const auto width = number(item, 2), weight = number(item, 3), extra = number(item, 4), k = number(item, 5),
               force = number(item, 6), angle = number(item, 7);
    if (group_width_) expect_any(check, "上部工幅 (条件から)", width, {group_width_->value}, 0.0);
    expect_worked(check, "Ｗ (上部工の重量の計から)", weight, cover_sum_);
    if (input_) expect_any(check, "上載荷重 (入力から)", extra, {input_->values.surcharge[1]}, 0.0);
    if (reaction && spacing && width && weight && extra && k && angle) {
      expect_worked(check, "Ｈ = Ｒ･ｌ／cos θ ＋ Ｂ･ｌ･(Ｗ ＋ ｑ)･ｋ", force,
                    worked([](const auto& x) { return x[0] * x[1] / std::cos(x[6] * kPi / 180.0) + x[2] * x[1] * (x[3] + x[4]) * x[5]; },
                           {*reaction, *spacing, *width, *weight, *extra, *k, *angle}));
    }
  }

  // The axial forces of the two batter piles from V and H:
  // (V·sin θb ＋ H·cos θb)／sin(θa ＋ θb) and (V·sin θa － H·cos θa)／sin(θa ＋ θb).
  void axial_forces(const Item& item) {
    const std::string caption = field_text(item, 97);
    RowChecker check = checker("組杭の軸方向力 " + caption);
    const auto v = number(item, 0), h = number(item, 1), a = number(item, 2), b = number(item, 3), push = number(item, 4),
               pull = number(item, 5);
    const int c = contains(caption, "けん引") ? 2 : case_of(caption);
    if (push) axial_[c][0] = push->value;
    if (pull) axial_[c][1] = pull->value;
    if (!v || !h || !a || !b) return;
    const auto force = [](double sign) {
      return [sign](const std::vector<double>& x) {
        const double ta = x[2] * kPi / 180.0, tb = x[3] * kPi / 180.0;
        return sign > 0 ? (x[0] * std::sin(tb) + x[1] * std::cos(tb)) / std::sin(ta + tb)
                        : (x[0] * std::sin(ta) - x[1] * std::cos(ta)) / std::sin(ta + tb);
      };
    };
    const Worked in_push = worked(force(1.0), {*v, *h, *a, *b}), in_pull = worked(force(-1.0), {*v, *h, *a, *b});
    const Worked other_push = worked(force(1.0), {*v, *h, *b, *a}), other_pull = worked(force(-1.0), {*v, *h, *b, *a});
    const bool order = push && std::fabs(push->value - in_push.value) <= push->half_unit + in_push.swing + 1e-9;
    expect_worked(check, "Ｎ (押込み杭)", push, order ? in_push : other_push);
    expect_worked(check, "Ｎ (引抜き杭)", pull, order ? in_pull : other_pull);
  }

  // The constant of each coupled pile from N (the input's where none is
  // printed), and as used, times the correction of its batter.
  void group_constants(const Item& item) {
    RowChecker check = checker("組杭の横方向地盤反力係数");
    for (int p = 0; p < 2; ++p) {
      const auto n = number(item, 3 * p), k = number(item, 3 * p + 1), used = number(item, 3 * p + 2);
      if (input_) {
        const formats::CalHkeValues& v = input_->values;
        if (n) expect_any(check, "Ｎ値 (入力から)", n, {v.kh_value}, 0.0);
        if (!n) expect_any(check, "kh (入力から)", k, {v.subgrade_coefficient}, 0.0);
        const int chart = v.kh_switch == 2 ? 1 : v.kh_switch == 7 ? 4 : 0;
        if (n && chart > 0) {
          const double value = chart_constant(chart, n->value);
          expect_worked(check, "kh (Ｎ値と図表から)", k,
                        Worked{value, std::fabs(chart_constant(chart, n->value + n->half_unit) -
                                                chart_constant(chart, n->value - n->half_unit)) / 2.0},
                        0.05);
        } else if (n && v.kh_switch == 3) {
          expect_worked(check, "kh = 1500･Ｎ", k, worked([](const auto& x) { return 1500.0 * x[0]; }, {*n}), 0.005);
        }
      }
      if (k) group_k_[p] = *k;
      if (used) group_kh_used_[p] = used->value;
    }
  }

  // "θ ＝ 15.0°   補正係数 ＝ 0.98 － 0.024 × 15.0 ＝ 0.6200": the pile's
  // batter, the band's constants (a push-in pile leaning away, a pull-out
  // pile towards), the factor, and the constant used the constant times it.
  void batter_corrections(const Item& item) {
    RowChecker check = checker("組杭の傾斜による補正");
    for (const auto& [field, p] : {std::pair{99, 0}, std::pair{98, 1}}) {
      const auto found = item.fields.find(field);
      if (found == item.fields.end()) continue;
      const std::vector<std::string> texts = numbers_in(found->second);
      if (texts.size() != 5) continue;
      std::vector<Printed> values;
      for (const std::string& text : texts) values.push_back(*number_of(text));
      const double angle = values[0].value;
      if (const auto& batter = group_batter_[p]) expect_any(check, "θ (杭の傾斜角から)", values[0], {batter->value}, 0.0);
      expect_any(check, "θ (式の中)", values[3], {angle}, 0.0);
      const double a = p == 0 ? (angle <= 10 ? 1.0 : angle <= 20 ? 0.98 : 0.84) : (angle <= 10 ? 1.0 : angle <= 20 ? 0.95 : 0.71);
      const double b = p == 0 ? (angle <= 10 ? 0.026 : angle <= 20 ? 0.024 : 0.017) : (angle <= 10 ? 0.034 : angle <= 20 ? 0.039 : 0.051);
      expect_any(check, "補正係数の定数", values[1], {a}, 0.0);
      expect_any(check, "補正係数の定数", values[2], {b}, 0.0);
      const double sign = p == 0 ? -1.0 : 1.0;
      expect_worked(check, "補正係数", values[4],
                    worked([sign](const auto& x) { return x[0] + sign * x[1] * x[2]; }, {values[1], values[2], values[3]}));
      if (group_k_[p] && group_kh_used_[p]) {
        const Worked used = worked([](const auto& x) { return x[0] * x[1]; }, {*group_k_[p], values[4]});
        expect_worked(check, "補正後の kh", Printed{*group_kh_used_[p], 0.05, ""}, used, 0.05);
      }
    }
  }

  // The axial spring of each pile, f·A·E/l, f by the input's pile head
  // (1 on its tip, 2 by friction in clay, 1.5 in sand), A its area before
  // corrosion, l its length from the tie to the input's tip along its batter.
  void axial_springs(const Item& item) {
    RowChecker check = checker("組杭の軸方向ばね係数");
    const auto e = number(item, 99);
    expect_any(check, "Ｅ (入力または既定値から)", e, {young_modulus(false)}, 0.0);
    for (int p = 0; p < 2; ++p) {
      const auto area = number(item, 3 * p), length = number(item, 3 * p + 1), spring = number(item, 3 * p + 2);
      if (group_area_before_[p]) expect_any(check, "Ａ (腐食前の断面性能から)", area, {group_area_before_[p]->value}, 0.0);
      if (input_ && group_batter_[p]) {
        const formats::CalHkeValues& v = input_->values;
        const double tip = v.group_pile_kind == formats::kGroupPipePiles ? v.group_pipes[p].tip : v.group_h_piles[p].tip;
        expect_worked(check, "ｌ (タイ材取付高から杭先端まで)", length,
                      Worked{(v.group_tie_level - tip) / std::cos(group_batter_[p]->value * kPi / 180.0), 0.0}, 0.0005);
      }
      if (!input_ || !e || !area || !length || length->value <= 0.0) continue;
      const int method = input_->values.pile_head_spring;
      const double factor = method == 0 ? 1.0 : method == 1 ? 2.0 : 1.5;
      expect_worked(check, "Ｋv = f･Ａ･Ｅ／ｌ", spring,
                    worked([factor](const auto& x) { return factor * x[0] * 1e-4 * x[1] * 1e6 / x[2]; }, {*area, *e, *length}));
    }
  }

  // The lateral spring of each pile, kh·B/(2β).
  void lateral_springs(const Item& item) {
    RowChecker check = checker("組杭の軸直角方向ばね係数");
    for (const auto& [kh_field, first, p] : {std::tuple{99, 0, 0}, std::tuple{98, 3, 1}}) {
      const auto kh = number(item, kh_field), width = number(item, first), beta = number(item, first + 1),
                 spring = number(item, first + 2);
      if (group_kh_used_[p] && case_of(field_text(item, 97)) == 0) {
        expect_any(check, "kh (補正後の kh から)", kh, {*group_kh_used_[p]}, 0.0);
      }
      if (kh && width && beta && beta->value > 0.0) {
        expect_worked(check, "Ｋh = kh･Ｂ／(2β)", spring,
                      worked([](const auto& x) { return x[0] * x[1] / (2.0 * x[2]); }, {*kh, *width, *beta}));
      }
    }
  }

  // The β blocks of the coupled piles take each pile's kh as used, its I
  // before corrosion and the conditions' E.
  void group_beta_copies(const Item& item) {
    const int p = contains(field_text(item, 99), "引抜") ? 1 : 0;
    RowChecker check = checker("組杭の β の諸元");
    if (group_kh_used_[p] && case_of(field_text(item, 99)) == 0) {
      expect_any(check, "kh (補正後の kh から)", number(item, 0), {*group_kh_used_[p]}, 0.0);
    }
    if (group_i_before_[p]) expect_any(check, "Ｉ (腐食前の断面性能から)", number(item, 1), {group_i_before_[p]->value}, 0.0);
    expect_any(check, "Ｅ (入力または既定値から)", number(item, 98), {young_modulus(false)}, 0.0);
  }

  bool group_ = false;
  std::array<std::optional<Printed>, 2> group_k_, group_batter_, group_area_before_, group_i_before_;
  std::array<std::optional<double>, 2> group_kh_used_;
  int group_state_ = 0;
  std::array<int, 2> group_grade_{};
  std::array<std::array<std::optional<double>, 2>, 3> axial_{};  // [case][pile]
  std::optional<Printed> group_width_, group_spacing_;
  std::optional<Printed> group_loss_;
  std::array<std::vector<Printed>, 2> group_before_;
  std::array<std::optional<Printed>, 2> group_area_;
  Worked cover_sum_;
};

}  // namespace

void check_anchor_pile_data_rows(const fs::path& program_folder, const std::vector<Item>& items, MemberFindings out) {
  PileData(program_folder, items, out).check();
}

}  // namespace sweep
