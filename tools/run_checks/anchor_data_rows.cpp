/*
 * Recomputes figures of the 控え工の諸元 tables from other printed figures and holds the print to the
 * result. The free functions read numbers out of fields and work out values, many as a Worked,
 * which pairs a value with the swing that the rounding of its inputs allows. The expect_ methods
 * of DataRows pass these to a RowChecker, skipping an absent print and counting the others before
 * they compare. The constructor loads the run's input from the folder; input_ may be empty, which
 * the methods handle differently.
 */
#include "tools/run_checks/anchor_data_rows.h"

#include <cmath>

#include "tools/run_checks/run_files.h"

namespace sweep::anchor_data {

// Moves one input at a time by its half unit both ways and adds up the mean deviations. For a
// product of 2.0 and 3.0, each with half unit 0.05, the swing is 0.15 + 0.10 = 0.25.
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

// The value stays unrounded; only the swing grows, by 0.05 for one decimal.
Worked rounded_to(double value, int decimals, double swing) {
  return Worked{value, swing + 0.5 * std::pow(10.0, -decimals)};
}

// Cuts towards zero: 1234.5 to 3 digits has scale 10 and gives 1230. The 1e-9 keeps a quotient a
// hair below a whole number from losing a unit.
double cut_to_digits(double value, int digits) {
  if (digits <= 0 || value <= 0.0) return value;
  const double scale = std::pow(10.0, std::floor(std::log10(value)) + 1 - digits);
  return std::floor(value / scale + 1e-9) * scale;
}

std::optional<Printed> number_of(const std::string& text) {
  Item cell;
  cell.fields[0] = text;
  return number(cell, 0);
}

// Takes the word after the first mark, up to the next blank: "D = 12.5 cm" with mark "=" reads
// 12.5.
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

int state_of(const std::string& caption) { return contains(caption, "腐食後") ? 1 : 0; }

int case_of(const std::string& caption) { return contains(caption, "地震時") ? 1 : 0; }

double pipe_inertia(double d, double c) { return kPi / 64.0 * (std::pow(d, 4) - std::pow(c, 4)); }

double h_inertia(double h, double b, double web, double flange) {
  const double web_height = h - 2.0 * flange;
  return 2.0 * (b * std::pow(flange, 3) / 12.0 + flange * b * std::pow(h / 2.0 - flange / 2.0, 2)) +
         web * std::pow(web_height, 3) / 12.0;
}

// Charts 1 to 3 are straight lines on log-log axes through two points: chart 1 at n = 10 gives
// 20000. Tiny n returns early because the logarithm has no value at zero.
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

Worked chart_constant(int chart, const Printed& n) {
  return Worked{
      chart_constant(chart, n.value),
      std::fabs(chart_constant(chart, n.value + n.half_unit) - chart_constant(chart, n.value - n.half_unit)) / 2.0};
}

double road_bridge_kh(double alpha_e0, double width, double ei, std::optional<double> loading_width,
                      const double* previous) {
  const double kh0 = alpha_e0 / 0.3;
  const auto from = [&](double k) {
    const double bh = loading_width ? *loading_width : std::sqrt(width / std::pow(k * width / (4.0 * ei), 0.25));
    return kh0 * std::pow(bh / 0.3, -0.75);
  };
  // With a loading width, k plays no part in the result, so the 0.0 is only a filler.
  if (loading_width || previous != nullptr) return from(previous != nullptr ? *previous : 0.0);
  double k = kh0;
  // The result varies as k to the power 3/32, so each pass cuts the error roughly tenfold.
  for (int pass = 0; pass < 200; ++pass) {
    const double next = from(k);
    if (std::fabs(next - k) < 1e-9) return next;
    k = next;
  }
  return k;
}

double default_alpha(bool from_n, int c) { return from_n ? c + 1.0 : 4.0 * (c + 1.0); }

Worked e0_from(bool from_n, const Printed& source, double alpha) {
  const double factor = from_n ? 2800.0 : 210.0 / alpha;
  return rounded_to(factor * source.value, 1, factor * source.half_unit);
}

DataRows::DataRows(const std::filesystem::path& folder, const std::vector<Item>& items, MemberFindings out)
    : folder_(folder), items_(items), out_(out), input_(anchorage_input(folder)) {}

// A heading naming no case leaves case_heading_ standing, so subheadings stay under their case.
void DataRows::follow_heading(const std::string& heading) {
  heading_ = heading;
  if (contains(heading, "常") || contains(heading, "地震時")) case_heading_ = heading;
}

RowChecker DataRows::checker(const std::string& where) { return RowChecker(out_.findings, "控え工の諸元 " + where); }

void DataRows::count() { out_.rows_checked["控え工の諸元"] += 1; }

// One match is enough; a miss is reported against the first value, so the order of values matters.
void DataRows::expect_any(RowChecker& check, const std::string& what, const std::optional<Printed>& printed,
                          const std::vector<double>& values, double slack) {
  if (!printed || values.empty()) return;
  count();
  for (const double value : values) {
    if (std::fabs(printed->value - value) <= printed->half_unit + slack + 1e-9) return;
  }
  check.expect(what, *printed, values.front(), slack, decimals_of(*printed));
}

void DataRows::expect_worked(RowChecker& check, const std::string& what, const std::optional<Printed>& printed,
                             const Worked& w, double slack) {
  if (!printed) return;
  count();
  check.expect(what, *printed, w.value, w.swing + slack, decimals_of(*printed));
}

// Cuts both ends of the range, since a small swing can cross a step: 1229.8 ± 0.5 at 3 digits
// accepts 1220 to 1230.
void DataRows::expect_cut(RowChecker& check, const std::string& what, const std::optional<Printed>& printed,
                          const Worked& w) {
  if (!printed || !input_) return;
  count();
  const int digits = input_->values.significant_digits;
  check.expect(
      what, *printed,
      Range{std::round(cut_to_digits(w.value - w.swing, digits)), std::round(cut_to_digits(w.value + w.swing, digits))},
      0.0, 0);
}

// The pc flag counts only when the input gives no mantissa.
double DataRows::young_modulus(bool pc) const {
  if (!input_ || input_->values.young_mantissa < 0.001) return pc ? 35.0 : 200.0;
  return input_->values.young_mantissa * std::pow(10.0, input_->values.young_exponent);
}

// Needs input_ to be set, as it is read here without a test.
double DataRows::both_faces_loss(bool port) const {
  const formats::CalHkeValues& v = input_->values;
  return port ? 2.0 * v.anchor_life * v.anchor_corrosion_rate : 2.0 * v.anchor_corrosion_allowance;
}

}  // namespace sweep::anchor_data
