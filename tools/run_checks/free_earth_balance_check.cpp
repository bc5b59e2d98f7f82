/*
 * Recomputes the free earth support balance of a chapter, taking each printed number from the
 * other printed numbers its formula uses. One pass over the moment tables gathers the strips of
 * the active and passive sides with their running totals. These feed the moments and intensities
 * of the balance strip, then each side's cubic in the depth x below the strip's top, then the
 * difference of the two cubics, its root and the level of balance. Deviations are collected in the
 * Recomputation passed through all steps, while the strips keep pointers into the chapter, which
 * must stay unchanged meanwhile.
 */
#include "tools/run_checks/free_earth_balance_check.h"

#include <cmath>

namespace sweep {

namespace {

constexpr char kCheck[] = "フリーアースサポート法のつりあい";

// A rounding to 3 decimals between printed values.
constexpr double kRounding = 0.0005;

// A strip of one side's table of moments about the tie point.
struct Strip {
  const PlacedTemplate* row = nullptr;
  double top = 0.0, bottom = 0.0;  // levels
  // The running total as printed, empty when the row gives no readable number.
  std::optional<PrintedNumber> total;
};

struct Sides {
  std::vector<Strip> active, passive;
  // Set by a FRE_TG2 placement; the moments at the balance strip's bounds are then not compared
  // with the totals.
  bool other_loads = false;
};

// An unreadable level becomes NAN, for which every comparison in total_at and strip_from is false,
// so such a strip matches no level.
double level_of(const PlacedTemplate& row, int field) {
  const auto level = printed_number(row, field);
  return level ? level->value : NAN;
}

// The moments of a strip's two triangles about the tie point, each from its
// intensity, height and arm.
void check_triangles(const PlacedTemplate& row, const std::string& side, std::optional<double> tie_level,
                     Recomputation& check) {
  const std::string where = side + "のタイ材取付け点まわりのモーメント " + field_text(row, 1) + "～" + field_text(row, 10);
  // The two triangles use the same layout nine fields apart: the upper one has its level in field
  // 1 and its values in 3 to 7, the lower one in 10 and 12 to 16.
  for (int base : {0, 9}) {
    const auto intensity = printed_number(row, base + 3);
    const auto height = printed_number(row, base + 4);
    const auto force = printed_number(row, base + 5);
    const auto arm = printed_number(row, base + 6);
    check.expect(kCheck, where + " の荷重", force, {intensity, height},
                 [](const std::vector<double>& v) { return 0.5 * v[0] * v[1]; }, kRounding);
    check.expect(kCheck, where + " のモーメント", printed_number(row, base + 7), {force, arm},
                 [](const std::vector<double>& v) { return v[0] * v[1]; }, kRounding);
    if (!tie_level) continue;
    // The lower triangle's arm ends a third above its bottom. With the tie at 2.00 and a strip
    // from 0.00 to -3.00, the arms are 2 - 0 + 1 = 3 and 2 + 3 - 1 = 4.
    const double third = base == 0 ? 1.0 : -1.0;  // the upper triangle's arm lies a third below its top
    check.expect(kCheck, where + " の距離", arm, {printed_number(row, base + 1), height},
                 [&](const std::vector<double>& v) { return *tie_level - v[0] + third * v[1] / 3.0; }, kRounding);
  }
}

// The triangles and the running total (times the factor on the active
// side).
void check_strip(const PlacedTemplate& row, bool active, const std::optional<PrintedNumber>& factor,
                 const std::optional<PrintedNumber>& previous_total, std::optional<double> tie_level,
                 Recomputation& check) {
  const std::string side_name = active ? "主働側" : "受働側";
  check_triangles(row, side_name, tie_level, check);
  const std::string where = side_name + "のタイ材取付け点まわりのモーメント " + field_text(row, 1) + "～" + field_text(row, 10);
  // An exact zero starts a side's first row, so the same formula serves all rows. Later, a
  // previous total of 100, a factor of 1.5 and moments of 20 and 40 give 100 + 1.5 * 60 = 190.
  const std::optional<PrintedNumber> zero = PrintedNumber{0.0, 0.0, "0"};
  check.expect(kCheck, where + " の累計", printed_number(row, 17),
               {previous_total ? previous_total : zero, factor, printed_number(row, 7), printed_number(row, 16)},
               [](const std::vector<double>& v) { return v[0] + v[1] * (v[2] + v[3]); }, kRounding);
}

// Depends on the order of the chapter: a FRE_TMO1 heading decides the side of the FRE_TMO2 rows
// after it, up to the next heading. Rows before any heading count as active.
Sides check_tie_point_moments(const std::vector<PlacedTemplate>& chapter, const std::optional<PrintedNumber>& factor,
                              std::optional<double> tie_level, Recomputation& check) {
  Sides sides;
  bool active = true;
  const std::optional<PrintedNumber> one = PrintedNumber{1.0, 0.0, "1"};
  for (const PlacedTemplate& placed : chapter) {
    if (placed.name == "FRE_TMO1") active = field_text(placed, 98).find("Ｆ") != std::string::npos;
    if (placed.name == "FRE_TG2") sides.other_loads = true;
    // The loads variant prints the triangles without a running total.
    if (placed.name == "FRE_TMG2") check_triangles(placed, "荷重", tie_level, check);
    if (placed.name != "FRE_TMO2") continue;
    std::vector<Strip>& strips = active ? sides.active : sides.passive;
    // Each side continues from its own last strip. The total carried on is the printed one, so a
    // row is judged against what the table shows above it, not against a recomputed sum.
    const std::optional<PrintedNumber> previous = strips.empty() ? std::nullopt : strips.back().total;
    check_strip(placed, active, active ? factor : one, previous, tie_level, check);
    strips.push_back({&placed, level_of(placed, 1), level_of(placed, 10), printed_number(placed, 17)});
  }
  return sides;
}

// The running total of a side at a level: that of the strip ending there, 0
// above the side's first strip.
std::optional<double> total_at(const std::vector<Strip>& strips, double level) {
  // With strips from 0.00 to -2.00 and from -2.00 to -5.00, level 0.00 gives 0, -2.00 the first
  // strip's total, and -3.00 nothing, since no strip ends there.
  if (strips.empty() || level > strips.front().top - 0.005) return 0.0;
  std::optional<double> total;
  for (const Strip& strip : strips) {
    if (std::fabs(strip.bottom - level) < 0.006 && strip.total) total = strip.total->value;
  }
  return total;
}

// The result points into the vector and is null when no strip begins at the level.
const Strip* strip_from(const std::vector<Strip>& strips, double level) {
  for (const Strip& strip : strips) {
    if (std::fabs(strip.top - level) < 0.006) return &strip;
  }
  return nullptr;
}

using Formula = Recomputation::Formula;

// Accepts only lambdas without captures, since these alone convert to a plain function pointer.
Formula term(double (*f)(const std::vector<double>&)) { return f; }

// The terms of a strip's moment polynomial, each from the terms before it.
void check_polynomial_terms(const PlacedTemplate& terms, const std::string& side, Recomputation& check) {
  const auto n = [&](int field) { return printed_number(terms, field); };
  const std::string where = side + "のモーメントの多項式の";
  struct Term {
    int field;
    std::vector<int> inputs;
    Formula formula;
  } rows[] = {
      {1, {0}, term([](const std::vector<double>& v) { return v[0] / 2.0; })},
      {3, {1}, term([](const std::vector<double>& v) { return v[0] / 3.0; })},
      {4, {1, 2}, term([](const std::vector<double>& v) { return v[0] * v[1]; })},
      {5, {0}, term([](const std::vector<double>& v) { return v[0]; })},
      {8, {6, 5, 7}, term([](const std::vector<double>& v) { return (v[0] - v[1]) / v[2] / 2.0; })},
      {9, {1}, term([](const std::vector<double>& v) { return v[0]; })},
      {10, {2}, term([](const std::vector<double>& v) { return v[0]; })},
      {11, {8}, term([](const std::vector<double>& v) { return 2.0 * v[0] / 3.0; })},
      {12, {9, 8, 10}, term([](const std::vector<double>& v) { return 2.0 * v[0] / 3.0 + v[1] * v[2]; })},
      {13, {9, 10}, term([](const std::vector<double>& v) { return v[0] * v[1]; })},
      {14, {11}, term([](const std::vector<double>& v) { return v[0]; })},
      {15, {3, 12}, term([](const std::vector<double>& v) { return v[0] + v[1]; })},
      {16, {4, 13}, term([](const std::vector<double>& v) { return v[0] + v[1]; })},
  };
  for (const Term& row : rows) {
    std::vector<std::optional<PrintedNumber>> inputs;
    for (int field : row.inputs) inputs.push_back(n(field));
    check.expect(kCheck, where + "項 " + std::to_string(row.field), n(row.field), inputs, row.formula, kRounding);
  }
}

// The root of c3·x³ + c2·x² + c1·x + c0 nearest `start` (Newton's method).
double balance_root(const std::vector<double>& c, double start) {
  double x = start;
  for (int i = 0; i < 50; ++i) {
    const double p = ((c[0] * x + c[1]) * x + c[2]) * x + c[3];
    const double slope = (3.0 * c[0] * x + 2.0 * c[1]) * x + c[2];
    if (slope == 0.0) break;
    const double next = x - p / slope;
    if (std::fabs(next - x) < 1e-12) return next;
    x = next;
  }
  return x;
}

}  // namespace

// Returns the printed level of balance, even if a check on it failed, or nothing when the chapter
// lacks the expected placements, a factor or a readable level. Without the placements or the
// factor it leaves before anything is checked.
std::optional<double> check_free_earth_balance(const std::vector<PlacedTemplate>& chapter,
                                               std::optional<double> required_factor, std::optional<double> tie_level,
                                               Recomputation& check) {
  const auto head = placements(chapter, "FRE_NEI");
  const auto bounds = placements(chapter, "FRE_NE3");
  const auto terms = placements(chapter, "FRE_NE4");
  const auto balance = placements(chapter, "FRE_NE5");
  if (bounds.size() != 1 || terms.size() != 2 || balance.size() != 1) return std::nullopt;
  std::optional<PrintedNumber> factor;
  // A factor given by the caller goes before the one printed in the heading. Both carry a
  // half_unit of 0 and so count as exact.
  if (required_factor) {
    factor = PrintedNumber{*required_factor, 0.0, ""};
  } else if (!head.empty()) {
    factor = printed_number(*head.front(), 98);
    if (factor) factor->half_unit = 0.0;
  }
  if (!factor) return std::nullopt;
  const Sides sides = check_tie_point_moments(chapter, factor, tie_level, check);

  // The moments at the bounds of the balance strip.
  const PlacedTemplate& strip = *bounds.front();
  const auto top = printed_number(strip, 0);
  const auto bottom = printed_number(strip, 1);
  if (!top || !bottom) return std::nullopt;
  if (!sides.other_loads) {
    // Fields 4 and 6 are the active and passive moments at the strip's top, 8 and 10 those at its
    // bottom. A level at which no strip ends is passed over.
    for (const auto& [field, level, strips] :
         {std::tuple{4, top->value, &sides.active}, std::tuple{6, top->value, &sides.passive},
          std::tuple{8, bottom->value, &sides.active}, std::tuple{10, bottom->value, &sides.passive}}) {
      if (const auto total = total_at(*strips, level)) {
        check.expect_value(kCheck, "つりあい区間の " + field_text(strip, field < 8 ? 0 : 1) + " のモーメント",
                           printed_number(strip, field), *total, 2 * kRounding);
      }
    }
  }

  // The terms of both sides' polynomials over the balance strip.
  const PlacedTemplate* side_terms[2] = {terms[0], terms[1]};
  const std::vector<Strip>* side_strips[2] = {&sides.active, &sides.passive};
  const char* side_names[2] = {"主働側", "受働側"};
  for (int s = 0; s < 2; ++s) {
    const PlacedTemplate& t = *side_terms[s];
    check_polynomial_terms(t, side_names[s], check);
    const std::string where = std::string(side_names[s]) + "のつりあい区間の";
    if (tie_level) check.expect_value(kCheck, where + "上端の深さ", printed_number(t, 2), *tie_level - top->value, 0.005);
    check.expect_value(kCheck, where + "厚さ", printed_number(t, 7), top->value - bottom->value, 0.01);
    // The balance strip is part of the table strip that begins at the same level, so both
    // intensities must repeat that row's; without such a strip they are not compared.
    if (const Strip* from = strip_from(*side_strips[s], top->value)) {
      check.expect(kCheck, where + "上端の強度", printed_number(t, 0), {printed_number(*from->row, 3)},
                   [](const std::vector<double>& v) { return v[0]; });
      check.expect(kCheck, where + "下端の強度", printed_number(t, 6), {printed_number(*from->row, 12)},
                   [](const std::vector<double>& v) { return v[0]; });
    }
  }
  // The active moment in the bounds already contains the factor, while the polynomial's constant
  // must not, because the balance equation multiplies by it later: 150 with a factor of 1.5 gives
  // 100.
  const std::optional<PrintedNumber> active_at_top = printed_number(strip, 4);
  check.expect(kCheck, "主働側のつりあい区間上端のモーメント", printed_number(*terms[0], 17), {active_at_top, factor},
               [](const std::vector<double>& v) { return v[0] / v[1]; }, 0.002);
  check.expect(kCheck, "受働側のつりあい区間上端のモーメント", printed_number(*terms[1], 17), {printed_number(strip, 6)},
               [](const std::vector<double>& v) { return v[0]; });

  // The balance polynomial: passive minus the required factor times active.
  const PlacedTemplate& result = *balance.front();
  check.expect_value(kCheck, "所要安全率", printed_number(result, 0), factor->value);
  // Ordered from x³ to the constant, as balance_root expects them.
  const std::optional<PrintedNumber> coefficients[4] = {printed_number(result, 9), printed_signed(result, 99, 10),
                                                        printed_signed(result, 98, 11), printed_signed(result, 97, 12)};
  // Index k pairs the same power in all three polynomials. A passive coefficient of 6, an active
  // one of 2 and a factor of 1.5 give 6 - 1.5 * 2 = 3.
  for (int k = 0; k < 4; ++k) {
    check.expect(kCheck, "主働側の多項式の係数 " + std::to_string(k), printed_number(result, 1 + k),
                 {printed_number(*terms[0], 14 + k)}, [](const std::vector<double>& v) { return v[0]; });
    check.expect(kCheck, "受働側の多項式の係数 " + std::to_string(k), printed_number(result, 5 + k),
                 {printed_number(*terms[1], 14 + k)}, [](const std::vector<double>& v) { return v[0]; });
    check.expect(kCheck, "つりあい式の係数 " + std::to_string(k), coefficients[k],
                 {printed_number(result, 5 + k), factor, printed_number(result, 1 + k)},
                 [](const std::vector<double>& v) { return v[0] - v[1] * v[2]; }, kRounding);
  }
  const auto depth = printed_number(result, 13);
  if (depth) {
    // Newton's method starts at the printed depth, so a correct value is met at once and another
    // root of the cubic is not taken instead.
    check.expect(kCheck, "つりあい深さ x", depth, {coefficients[0], coefficients[1], coefficients[2], coefficients[3]},
                 [start = depth->value](const std::vector<double>& c) { return balance_root(c, start); }, kRounding);
    check.count(kCheck);
    // A root can satisfy the cubic and still lie outside the strip it was written for. In a strip
    // from -3.00 to -5.00, a depth of 1.50 passes and 2.10 fails.
    if (depth->value < -depth->half_unit || depth->value > top->value - bottom->value + 0.01) {
      check.fail("つりあい深さ x " + depth->text + " がつりあい区間の外にあります");
    }
  }
  check.expect_value(kCheck, "つりあい区間上端の標高", printed_number(result, 15), top->value);
  const auto level = printed_number(result, 16);
  // The depth counts downward from the strip's top: -3.00 and x = 1.50 give level -4.50.
  check.expect(kCheck, "つりあい位置の標高", level, {printed_number(result, 15), depth},
               [](const std::vector<double>& v) { return v[0] - v[1]; });
  return level ? std::optional<double>(level->value) : std::nullopt;
}

}  // namespace sweep
