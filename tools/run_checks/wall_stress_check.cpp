/*
 * Recomputes the front wall's stress check from the values its chapter prints. A first pass finds
 * the corroded section modulus; a second sorts the check rows into steel or concrete by template
 * name and into normal or seismic by their text. The shared Recomputation receives each expected
 * value and verdict.
 */
#include "tools/run_checks/wall_stress_check.h"

#include <cmath>

namespace sweep {

namespace {

constexpr char kCheck[] = "前面矢板の応力度";

using Values = std::vector<double>;

// The corroded Z (cm3/m) of the section table: of a sheet pile's corrosion
// table, or of a steel-pipe sheet pile's.
std::optional<PrintedNumber> corroded_z(const std::vector<PlacedTemplate>& chapter) {
  for (const PlacedTemplate& placed : chapter) {
    // KOKAN_FM prints a steel-pipe sheet pile's section before corrosion.
    if (placed.name.starts_with("YAITA_") || (placed.name.starts_with("KOKAN_") && placed.name != "KOKAN_FM")) {
      const bool river_sheet_pile = placed.name.starts_with("YAITA_K");
      // A table whose field holds no number is passed over, so the first readable modulus wins.
      if (auto z = printed_number(placed, river_sheet_pile ? 7 : 9)) return z;
    }
  }
  return std::nullopt;
}

}  // namespace

void check_wall_stress(const std::vector<PlacedTemplate>& chapter,
                       const std::array<std::optional<double>, 2>& design_moment, Recomputation& check) {
  // Without a modulus, steel rows skip the Z comparison and the verdict but keep the stress
  // comparison.
  const auto z = corroded_z(chapter);
  for (const PlacedTemplate& row : chapter) {
    const bool steel = row.name == "Y_ORYK2" || row.name == "Y_ORYK3";
    const bool concrete = row.name == "Y_MMAX2" || row.name == "Y_MMAX3";
    if (!steel && !concrete) continue;
    const std::string name = field_text(row, 99);
    // Also the index into design_moment; a row without the seismic word counts as normal.
    const int c = name.find("地震時") != std::string::npos ? 1 : 0;
    const std::string where = std::string(steel ? "応力度" : "曲げモーメント") + (c == 0 ? "(常時)" : "(地震時)");
    const int moment_field = steel ? 0 : 3;
    const auto moment = printed_number(row, moment_field);
    if (design_moment[c]) check.expect_value(kCheck, where + "の曲げモーメント", moment, std::fabs(*design_moment[c]));
    if (steel) {
      if (z) check.expect_value(kCheck, where + "の断面係数", printed_number(row, 1), z->value);
      const auto stress = printed_number(row, 2);
      // sigma = |M| kN·m/m · 1e6 / (Z cm3/m · 1e3), rounded to 0.1.
      check.expect(kCheck, where, stress, {moment, printed_number(row, 1)},
                   [](const Values& v) { return v[0] * 1000.0 / v[1]; }, 0.05);
      const auto allowable = printed_number(row, 3);
      if (moment && allowable && z) {
        // Uses the section table's Z, not the row's own. Rounding comes first, so 180.04 against
        // an allowable 180 becomes 180.0 and passes.
        const double own = rounded(moment->value * 1000.0 / z->value, 1);
        check.expect_verdict(kCheck, where, field_text(row, 5), own <= allowable->value + 1e-9);
      }
    } else {
      // Moment is compared with moment, so no modulus is needed.
      const auto allowable = printed_number(row, 2);
      if (moment && allowable) {
        check.expect_verdict(kCheck, where, field_text(row, 5), moment->value <= allowable->value + 1e-9);
      }
    }
  }
}

}  // namespace sweep
