#include "tools/run_checks/acting_force_rows.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "tools/run_checks/tie_moment_summary_rows.h"

namespace sweep {

namespace {

constexpr char kCheck[] = "フリーアースサポート法の荷重の表";
constexpr double kSameLevel = 0.006;

using Values = std::vector<double>;

// A value printed again as another table prints it, to its own decimals.
void copied(const std::optional<PrintedNumber>& printed, const std::optional<PrintedNumber>& source,
            const std::string& what, Recomputation& check) {
  if (!source || !printed) return;
  check.expect_value(kCheck, what, printed, source->value, std::max(0.0, source->half_unit - printed->half_unit));
}

std::optional<PrintedNumber> field(const PlacedTemplate* placed, int number) {
  return placed ? printed_number(*placed, number) : std::nullopt;
}

// The row of `rows` whose field `level_field` prints `level`.
const PlacedTemplate* row_at(const std::vector<const PlacedTemplate*>& rows, int level_field,
                             const std::optional<PrintedNumber>& level) {
  if (!level) return nullptr;
  for (const PlacedTemplate* row : rows) {
    const auto at = printed_number(*row, level_field);
    if (at && std::fabs(at->value - level->value) < kSameLevel) return row;
  }
  return nullptr;
}

// Each acting-force strip as the triangle tables print it, in turn on the
// active side and by its top on the passive side.
void check_acting_forces(const std::vector<const PlacedTemplate*>& acting, const TriangleTables& tables,
                         Recomputation& check) {
  for (std::size_t k = 0; k < acting.size() && k < tables.active.size(); ++k) {
    const PlacedTemplate& row = *acting[k];
    const std::string where = "作用力 " + std::to_string(k + 1) + " 行目の";
    for (const auto& [to, from] : {std::pair{0, 1}, std::pair{1, 10}, std::pair{2, 3}, std::pair{3, 12}}) {
      copied(printed_number(row, to), printed_number(*tables.active[k], from), where + std::to_string(to), check);
    }
    const PlacedTemplate* passive = row_at(tables.passive, 1, printed_number(*tables.active[k], 1));
    for (const auto& [to, from] : {std::pair{4, 3}, std::pair{5, 12}}) {
      copied(printed_number(row, to), field(passive, from), where + std::to_string(to), check);
    }
  }
}

// The shear table's levels: each strip from the bottom of the one above, the
// last to the virtual sea bottom.
void check_shear_levels(const std::vector<const PlacedTemplate*>& shear,
                        const std::optional<PrintedNumber>& virtual_bottom, Recomputation& check) {
  for (std::size_t k = 1; k < shear.size(); ++k) {
    const PlacedTemplate& row = *shear[k];
    const std::string where = "せん断力 " + std::to_string(k + 1) + " 行目の";
    copied(printed_number(row, 0), printed_number(*shear[k - 1], 2), where + "上端の標高", check);
    if (k + 1 == shear.size()) copied(printed_number(row, 2), virtual_bottom, where + "下端の標高", check);
  }
}

// The strip of zero shear: its bounds and its shear at the top as the shear
// table prints them, its intensities as the acting forces do.
void check_zero_shear_strip(const PlacedTemplate& strip, const std::vector<const PlacedTemplate*>& shear,
                            int shear_field, const std::vector<const PlacedTemplate*>& acting, Recomputation& check) {
  const auto n = [&](int number) { return printed_number(strip, number); };
  const PlacedTemplate* above = row_at(shear, 2, n(0));
  copied(n(2), field(above, shear_field), "せん断力０点の区間上端のせん断力", check);
  copied(n(6), n(2), "せん断力０点の式の定数項", check);
  copied(n(1), field(row_at(shear, 0, n(0)), 2), "せん断力０点の区間下端の標高", check);
  const PlacedTemplate* load = row_at(acting, 0, n(0));
  if (!load) return;
  copied(n(3), field(load, 6), "せん断力０点の区間上端の荷重強度", check);
  check.expect(kCheck, "せん断力０点の区間の荷重強度の勾配", n(5), {field(load, 6), field(load, 7), field(load, 0), field(load, 1)},
               [](const Values& v) { return (v[1] - v[0]) / (v[2] - v[3]); }, 0.0005);
}

// The virtual sea bottom where the two sides' intensities meet within a
// strip: the strip's levels and intensities as the acting forces print them
// and the level from the straight lines between them.
void check_virtual_bottom(const PlacedTemplate& found, const std::vector<const PlacedTemplate*>& acting,
                          Recomputation& check) {
  const auto n = [&](int number) { return printed_number(found, number); };
  const PlacedTemplate* strip = row_at(acting, 0, n(0));
  for (const auto& [to, from] : {std::pair{1, 1}, std::pair{4, 4}, std::pair{5, 2}, std::pair{6, 5}, std::pair{7, 3}}) {
    copied(n(to), field(strip, from), "仮想海底面の区間の " + std::to_string(to), check);
  }
  copied(n(8), n(0), "仮想海底面の区間の上端の標高", check);
  check.expect(kCheck, "仮想海底面の区間の層厚", n(9), {n(0), n(1)}, [](const Values& v) { return v[0] - v[1]; });
  // The fraction prints its four intensities: (a－b)／{(a－b)＋(c－d)}.
  const std::string text = field_text(found, 11);
  const std::regex number(R"(-?\d+\.\d+)");
  std::vector<PrintedNumber> terms;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
    const std::string digits = it->str();
    const std::size_t decimals = digits.size() - digits.find('.') - 1;
    terms.push_back({std::stod(digits), 0.5 * std::pow(10.0, -static_cast<double>(decimals)), digits});
  }
  if (terms.size() == 6) {
    for (const auto& [index, from] : {std::pair{0, 5}, std::pair{1, 4}, std::pair{2, 5}, std::pair{3, 4},
                                      std::pair{4, 6}, std::pair{5, 7}}) {
      copied(terms[index], n(from), "仮想海底面の式の強度 " + std::to_string(index + 1), check);
    }
  }
  check.expect(kCheck, "仮想海底面の標高", n(10), {n(8), n(9), n(5), n(4), n(6), n(7)},
               [](const Values& v) { return v[0] - v[1] * (v[2] - v[3]) / ((v[2] - v[3]) + (v[4] - v[5])); }, 0.0005);
}

// Each other load of the moments of all the loads as the embedment chapter
// prints it by its number: about the tie (the first such table) its force,
// arm and moment; about the zero-shear point (the second) its force turned
// against the wall and its moment, that force times its arm.
void check_other_loads(const std::vector<PlacedTemplate>& embedment, const std::vector<PlacedTemplate>& moment,
                       Recomputation& check) {
  const auto listed = placements(embedment, "FRE_TG2");
  bool about_tie = true;
  for (const PlacedTemplate& placed : moment) {
    if (placed.name == "FRE_MG3") about_tie = false;
    if (placed.name != "FRE_MG2" || !printed_number(placed, 0)) continue;
    const std::string number = field_text(placed, 0);
    const std::string where = (about_tie ? "全外力のその他外力 " : "せん断力０点に関するその他外力 ") + number + " の";
    const auto n = [&](int field) { return printed_number(placed, field); };
    if (!about_tie) {
      check.expect(kCheck, where + "モーメント", n(4), {n(2), n(3)}, [](const Values& v) { return v[0] * v[1]; },
                   0.0005);
    }
    for (const PlacedTemplate* given : listed) {
      if (field_text(*given, 0) != number) continue;
      if (!about_tie) {
        check.expect(kCheck, where + "荷重", n(2), {printed_number(*given, 2)},
                     [](const Values& v) { return -v[0]; });
        continue;
      }
      for (const auto& [to, from] : {std::pair{2, 2}, std::pair{3, 3}, std::pair{4, 4}}) {
        copied(n(to), printed_number(*given, from), where + std::to_string(to), check);
      }
    }
  }
}

// The row of the earth and water pressures among the moments of all the
// loads: the sums of the load triangles the part prints before it.
void check_pressure_totals(const std::vector<PlacedTemplate>& moment, Recomputation& check) {
  const PlacedTemplate* sums = nullptr;
  for (const PlacedTemplate& placed : moment) {
    if (placed.name == "FRE_NMO3") sums = &placed;
    if (placed.name != "FRE_MG2" || !sums || printed_number(placed, 0)) continue;
    copied(printed_number(placed, 2), printed_number(*sums, 0), "全外力の土圧・水圧の荷重", check);
    copied(printed_number(placed, 4), printed_number(*sums, 1), "全外力の土圧・水圧のモーメント", check);
  }
}

}  // namespace

void check_acting_force_rows(const std::vector<PlacedTemplate>& embedment, const std::vector<PlacedTemplate>& moment,
                             Recomputation& check) {
  check_other_loads(embedment, moment, check);
  check_pressure_totals(moment, check);
  const auto acting = placements(moment, "D_TUKI2");
  check_acting_forces(acting, triangle_tables(embedment), check);
  std::optional<PrintedNumber> virtual_bottom;
  for (const PlacedTemplate* reaction : placements(moment, "FRE_SHNR")) virtual_bottom = printed_number(*reaction, 1);
  for (const char* name : {"KASOU3", "KASOU4"}) {
    for (const PlacedTemplate* given : placements(moment, name)) {
      copied(printed_number(*given, 0), virtual_bottom, "仮想海底面の標高", check);
    }
  }
  for (const PlacedTemplate* found : placements(moment, "KASOU2")) {
    check_virtual_bottom(*found, acting, check);
    copied(printed_number(*found, 10), virtual_bottom, "仮想海底面の標高", check);
  }
  // The shear table without and with other loads, and the field of its shear.
  for (const auto& [name, shear_field] : {std::pair{"FRE_S02", 6}, std::pair{"FRE_GS02", 7}}) {
    const auto shear = placements(moment, name);
    if (shear.empty()) continue;
    check_shear_levels(shear, virtual_bottom, check);
    for (const PlacedTemplate* strip : placements(moment, "FRE_S0E1")) {
      check_zero_shear_strip(*strip, shear, shear_field, acting, check);
    }
  }
}

}  // namespace sweep
