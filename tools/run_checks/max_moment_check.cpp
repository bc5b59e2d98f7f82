#include "tools/run_checks/max_moment_check.h"

#include <cmath>
#include <cstdio>

namespace sweep {

namespace {

constexpr char kFreeEarthCheck[] = "フリーアースサポート法の最大曲げモーメント";
constexpr char kDeflectionCheck[] = "たわみ曲線法の最大曲げモーメント";
constexpr double kRounding = 0.0005;

std::string fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

using Values = std::vector<double>;

std::optional<PrintedNumber> magnitude(std::optional<PrintedNumber> number) {
  if (number) number->value = std::fabs(number->value);
  return number;
}

std::optional<double> value_of(const std::optional<PrintedNumber>& number) {
  return number ? std::optional<double>(number->value) : std::nullopt;
}

// The sums of one part's load triangles (part 1 about the tie point, part 2
// about the zero-shear point).
struct PartSums {
  double force = 0.0, moment = 0.0;
  int rows = 0;
  std::optional<PrintedNumber> printed_force, printed_moment;  // of FRE_NMO3
  std::optional<PrintedNumber> total_force, total_moment;      // of FRE_MG3, with the other loads
  double other_force = 0.0, other_moment = 0.0;
};

void check_triangle(const PlacedTemplate& row, Recomputation& check, PartSums& part) {
  const std::string where = "荷重 " + field_text(row, 0);
  const auto force = printed_number(row, 4);
  const auto moment = printed_number(row, 6);
  check.expect(kFreeEarthCheck, where + " の荷重", magnitude(force),
               {magnitude(printed_number(row, 2)), printed_number(row, 3)},
               [](const Values& v) { return 0.5 * v[0] * v[1]; }, kRounding);
  check.expect(kFreeEarthCheck, where + " のモーメント", moment, {force, printed_number(row, 5)},
               [](const Values& v) { return v[0] * v[1]; }, kRounding);
  part.force += force ? force->value : 0.0;
  part.moment += moment ? moment->value : 0.0;
  ++part.rows;
}

void check_sums(const PartSums& part, int number, Recomputation& check) {
  const std::string where = "第" + std::to_string(number) + "の分布荷重の";
  const double rounding = kRounding * (part.rows + 1);
  if (number == 1) check.expect_value(kFreeEarthCheck, where + "合計", part.printed_force, part.force, rounding);
  check.expect_value(kFreeEarthCheck, where + "モーメントの合計", part.printed_moment, part.moment, rounding);
  if (part.printed_moment) {
    if (number == 1 && part.printed_force) {
      check.expect_value(kFreeEarthCheck, where + "全外力の合計", part.total_force,
                         part.printed_force->value + part.other_force, rounding);
    }
    check.expect_value(kFreeEarthCheck, where + "全外力のモーメント", part.total_moment,
                       part.printed_moment->value + part.other_moment, rounding);
  }
}

// The parts' sums; the total of a part is that of FRE_MG3 where the case has
// other loads, else that of FRE_NMO3.
std::vector<PartSums> check_load_moments(const std::vector<PlacedTemplate>& chapter, Recomputation& check) {
  std::vector<PartSums> parts;
  for (const PlacedTemplate& placed : chapter) {
    if (placed.name == "FRE_NMO1") parts.emplace_back();
    if (parts.empty()) continue;
    PartSums& part = parts.back();
    if (placed.name == "FRE_NMO2") check_triangle(placed, check, part);
    if (placed.name == "FRE_NMO3") {
      part.printed_force = printed_number(placed, 0);
      part.printed_moment = printed_number(placed, 1);
    }
    if (placed.name == "FRE_MG2" && field_text(placed, 0).find_first_not_of("0123456789") == std::string::npos) {
      part.other_force += printed_number(placed, 2).value_or(PrintedNumber{}).value;
      part.other_moment += printed_number(placed, 4).value_or(PrintedNumber{}).value;
    }
    if (placed.name == "FRE_MG3") {
      part.total_force = printed_number(placed, 0);
      part.total_moment = printed_number(placed, 1);
    }
  }
  for (std::size_t i = 0; i < parts.size(); ++i) check_sums(parts[i], static_cast<int>(i) + 1, check);
  return parts;
}

std::optional<PrintedNumber> part_total(const PartSums& part, bool moment) {
  if (moment) return part.total_moment ? part.total_moment : part.printed_moment;
  return part.total_force ? part.total_force : part.printed_force;
}

// The zero of S0 − p1·x − (a/2)·x² nearest the strip's bottom side.
double zero_shear(const Values& c) {
  // c: constant, linear, square.
  double x = 0.5;
  for (int i = 0; i < 100; ++i) {
    const double f = (c[2] * x + c[1]) * x + c[0];
    const double slope = 2.0 * c[2] * x + c[1];
    if (slope == 0.0) break;
    const double next = x - f / slope;
    if (std::fabs(next - x) < 1e-12) return next;
    x = next;
  }
  return x;
}

std::optional<double> check_zero_shear(const std::vector<PlacedTemplate>& chapter, Recomputation& check) {
  for (const PlacedTemplate* zero : placements(chapter, "FRE_S0E2")) return value_of(printed_number(*zero, 0));
  const auto block = placements(chapter, "FRE_S0E1");
  if (block.size() != 1) return std::nullopt;
  const PlacedTemplate& s = *block.front();
  const auto n = [&](int field) { return printed_number(s, field); };
  const auto linear = printed_signed(s, 7, 8);
  const auto square = printed_signed(s, 9, 10);
  check.expect(kFreeEarthCheck, "せん断力０点の式の一次の係数", linear, {n(3)}, [](const Values& v) { return -v[0]; });
  check.expect(kFreeEarthCheck, "せん断力０点の式の二次の係数", square, {n(5)},
               [](const Values& v) { return -v[0] / 2.0; }, kRounding);
  check.expect(kFreeEarthCheck, "せん断力０点の位置 x", n(11), {n(6), linear, square}, zero_shear, kRounding);
  check.expect_value(kFreeEarthCheck, "せん断力０点の区間上端", n(12), n(0) ? n(0)->value : NAN);
  const auto offset = printed_signed(s, 13, 14, true);
  check.expect(kFreeEarthCheck, "せん断力０点の位置 x", offset, {n(11)}, [](const Values& v) { return v[0]; });
  check.expect(kFreeEarthCheck, "せん断力０点の標高", n(15), {n(12), offset},
               [](const Values& v) { return v[0] - v[1]; });
  check.expect(kFreeEarthCheck, "せん断力０点の荷重強度", n(16), {n(5), n(11), n(4)},
               [](const Values& v) { return v[0] * v[1] + v[2]; }, kRounding);
  return value_of(n(15));
}

// The acting forces: each strip's active intensities less the passive ones
// (the active ones where the strip has no passive side), the strips
// following one another.
void check_acting_forces(const std::vector<PlacedTemplate>& chapter, Recomputation& check) {
  const PlacedTemplate* previous = nullptr;
  for (const PlacedTemplate* row : placements(chapter, "D_TUKI2")) {
    const auto n = [&](int field) { return printed_number(*row, field); };
    const std::string where = "作用力 " + field_text(*row, 0) + "～" + field_text(*row, 1);
    for (int end = 0; end < 2; ++end) {
      const auto passive = n(4 + end);
      const std::optional<PrintedNumber> none = PrintedNumber{0.0, 0.0, "0"};
      check.expect(kFreeEarthCheck, where + " の差", n(6 + end), {n(2 + end), passive ? passive : none},
                   [](const Values& v) { return v[0] - v[1]; });
    }
    if (previous) {
      check.expect(kFreeEarthCheck, where + " の上端", n(0), {printed_number(*previous, 1)},
                   [](const Values& v) { return v[0]; });
    }
    previous = row;
  }
}

// The shear down the wall: the running sum of the strips' loads, and the
// tie reaction less it below the tie.
void check_shear_rows(const std::vector<PlacedTemplate>& chapter, const std::optional<double>& tie_reaction,
                      Recomputation& check) {
  std::optional<PrintedNumber> sum = PrintedNumber{0.0, 0.0, "0"};
  for (const PlacedTemplate* row : placements(chapter, "FRE_S02")) {
    const auto n = [&](int field) { return printed_number(*row, field); };
    if (!n(0)) continue;  // strip 0 prints its bottom only
    const std::string where = "せん断力 " + field_text(*row, 0) + "～" + field_text(*row, 2);
    check.expect(kFreeEarthCheck, where + " の荷重の累計", n(4), {sum, n(1), n(3)},
                 [](const Values& v) { return v[0] + v[1] + v[2]; }, kRounding);
    if (tie_reaction) check.expect_value(kFreeEarthCheck, where + " のタイ材取付点反力", n(5), *tie_reaction);
    check.expect(kFreeEarthCheck, where + " のせん断力", n(6), {n(5), n(4)}, [](const Values& v) { return v[0] - v[1]; });
    if (n(4)) sum = n(4);
  }
}

}  // namespace

std::optional<double> printed_tie_level(const std::vector<PlacedTemplate>& chapter) {
  for (const char* name : {"FRE_SHNR", "FRE_NMO4"}) {
    for (const PlacedTemplate* placed : placements(chapter, name)) return value_of(printed_number(*placed, 0));
  }
  return std::nullopt;
}

CaseMoments check_free_earth_moments(const std::vector<PlacedTemplate>& chapter, Recomputation& check) {
  const std::vector<PartSums> parts = check_load_moments(chapter, check);
  CaseMoments moments;
  const auto reaction = placements(chapter, "FRE_SHNR");
  if (reaction.size() == 1) {
    const PlacedTemplate& r = *reaction.front();
    const auto n = [&](int field) { return printed_number(r, field); };
    check.expect(kFreeEarthCheck, "仮想海底面までの距離", n(2), {n(0), n(1)}, [](const Values& v) { return v[0] - v[1]; });
    if (!parts.empty()) {
      check.expect(kFreeEarthCheck, "全外力のモーメント", n(3), {part_total(parts[0], true)},
                   [](const Values& v) { return v[0]; });
      check.expect(kFreeEarthCheck, "全外力", n(5), {part_total(parts[0], false)}, [](const Values& v) { return v[0]; });
    }
    check.expect(kFreeEarthCheck, "仮想海底面の反力", n(4), {n(3), n(2)}, [](const Values& v) { return v[0] / v[1]; },
                 kRounding);
    check.expect(kFreeEarthCheck, "タイ材取付点反力", n(6), {n(5), n(4)}, [](const Values& v) { return v[0] - v[1]; },
                 kRounding);
    moments.tie_reaction = value_of(n(6));
  }
  check_acting_forces(chapter, check);
  check_shear_rows(chapter, moments.tie_reaction, check);
  const std::optional<double> zero_level = check_zero_shear(chapter, check);
  const auto maximum = placements(chapter, "FRE_NMO4");
  if (maximum.size() != 1) return moments;
  const PlacedTemplate& m = *maximum.front();
  const auto n = [&](int field) { return printed_number(m, field); };
  if (zero_level) check.expect_value(kFreeEarthCheck, "せん断力０点の標高", n(1), *zero_level);
  check.expect(kFreeEarthCheck, "せん断力０点までの距離", n(2), {n(0), n(1)}, [](const Values& v) { return v[0] - v[1]; });
  if (moments.tie_reaction) check.expect_value(kFreeEarthCheck, "タイ材取付点反力", n(3), *moments.tie_reaction);
  const auto loads = printed_signed(m, 98, 4);
  if (parts.size() > 1) {
    check.expect(kFreeEarthCheck, "せん断力０点に関する荷重のモーメント", loads, {part_total(parts[1], true)},
                 [](const Values& v) { return v[0]; });
  }
  check.expect(kFreeEarthCheck, "最大曲げモーメント", n(5), {n(3), n(2), loads},
               [](const Values& v) { return v[0] * v[1] + v[2]; }, kRounding);
  moments.max_moment = value_of(n(5));
  return moments;
}

namespace {

// A row of the diagram with the shear just above and just below it. The
// row prints the shear with the forces at its level that act above the
// depth it is cut at: another load's force there counts in it (the shear
// above the row adds the force back), the tie reaction does not (it acts
// only below the tie).
struct DiagramRow {
  double position = 0.0, moment = 0.0, shear_above = 0.0, shear_below = 0.0;
};

DiagramRow diagram_row(double position, double moment, double shear, const DiagramForces& forces) {
  const auto at_row = [&](const WallForce& f) { return std::fabs(f.level - position) < kRounding; };
  DiagramRow row{position, moment, shear, shear};
  for (const WallForce& other : forces.others) {
    if (at_row(other)) row.shear_above += other.force;
  }
  if (forces.tie && at_row(*forces.tie)) row.shear_below += forces.tie->force;
  return row;
}

// +1 where the moment grows with the shear down the diagram, -1 where it
// falls: the sign that fits the rows' moment steps best.
double slope_sign(const std::vector<DiagramRow>& rows) {
  double fit[2] = {0.0, 0.0};
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const double step = rows[i].position - rows[i - 1].position;
    const double change = rows[i].moment - rows[i - 1].moment;
    const double mean = (rows[i].shear_above + rows[i - 1].shear_below) / 2.0 * step;
    fit[0] += std::fabs(change - mean);
    fit[1] += std::fabs(change + mean);
  }
  return fit[0] <= fit[1] ? 1.0 : -1.0;
}

// A row as the cubic between two rows takes it: the shear on the side of the
// row that faces the other.
struct Anchor {
  double position = 0.0, moment = 0.0, shear = 0.0;
};

// The moment at `at` of the cubic through one row (`anchor`, its moment and
// slope), the other row's moment and a zero slope at `at`.
double moment_at_zero_shear(const Anchor& anchor, const Anchor& other, double at, double sign) {
  // M(u) = m0 + s0·u + c2·u² + c3·u³ with u measured from the anchor.
  const double h = other.position - anchor.position;
  const double z = at - anchor.position;
  const double m0 = anchor.moment, s0 = sign * anchor.shear;
  // M(h) = the other row's moment and M'(z) = 0 fix c2 and c3.
  const double r1 = other.moment - m0 - s0 * h;  // c2·h² + c3·h³
  const double r2 = -s0;                          // 2·c2·z + 3·c3·z²
  const double det = h * h * 3.0 * z * z - h * h * h * 2.0 * z;
  if (std::fabs(det) < 1e-12) return NAN;
  const double c2 = (r1 * 3.0 * z * z - h * h * h * r2) / det;
  const double c3 = (h * h * r2 - 2.0 * z * r1) / det;
  return m0 + s0 * z + c2 * z * z + c3 * z * z * z;
}

// Each step of the diagram's moment is the shear over the step (the
// trapezoid from the shear below its upper row to the shear above its lower
// row), within the trapezoid's error for a shear that bends with the load:
// h³/12 times the change of the load, taken from the neighbouring steps'
// shear slopes. A force the run does not tell leaves a row's shear on one
// side of its jump, an error of up to half the jump times h: the change of
// slope it makes is allowed for at that size.
void check_diagram_steps(const std::vector<DiagramRow>& rows, double sign, Recomputation& check) {
  std::vector<double> slope;  // of the shear over each step
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const double h = rows[i].position - rows[i - 1].position;
    slope.push_back(h == 0.0 ? 0.0 : (rows[i].shear_above - rows[i - 1].shear_below) / h);
  }
  // The last row is the end row the diagram sets (moment 0, shear of the
  // bottom reaction), not a step of it.
  for (std::size_t k = 1; k + 1 < rows.size(); ++k) {
    const double h = rows[k].position - rows[k - 1].position;
    if (std::fabs(h) < 1e-6) continue;
    double bend = 0.0;
    if (k >= 2) bend = std::max(bend, std::fabs(slope[k - 1] - slope[k - 2]));
    if (k < slope.size()) bend = std::max(bend, std::fabs(slope[k] - slope[k - 1]));
    const double tolerance = 0.002 + 0.0005 * std::fabs(h) + 7.0 * std::fabs(h) * std::fabs(h) / 12.0 * bend;
    const double expected = rows[k - 1].moment + sign * (rows[k - 1].shear_below + rows[k].shear_above) / 2.0 * h;
    const PrintedNumber printed{rows[k].moment, 0.0005, fixed(rows[k].moment, 3)};
    check.expect_value(kDeflectionCheck, "曲げモーメントの表の " + fixed(rows[k].position, 3) + " の曲げモーメント",
                       printed, expected, tolerance);
  }
}

}  // namespace

CaseMoments check_deflection_moments(const std::vector<PlacedTemplate>& chapter, const DiagramForces& forces,
                                     Recomputation& check) {
  CaseMoments moments;
  std::vector<DiagramRow> rows;
  for (const PlacedTemplate* row : placements(chapter, "TYM_MO2")) {
    const auto position = printed_number(*row, 0);
    const auto moment = printed_number(*row, 1);
    const auto shear = printed_number(*row, 2);
    if (position && moment && shear) rows.push_back(diagram_row(position->value, moment->value, shear->value, forces));
  }
  const auto maximum = placements(chapter, "TYM_MO4");
  if (maximum.size() != 1 || rows.size() < 2) return moments;
  const auto printed = printed_number(*maximum.front(), 0);
  const auto at = printed_number(*maximum.front(), 1);
  if (!printed || !at) return moments;
  moments.max_moment = printed->value;
  const double sign = slope_sign(rows);
  check_diagram_steps(rows, sign, check);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    // The rows run down the wall by level.
    if ((at->value - rows[i - 1].position) * (at->value - rows[i].position) > 0.0) continue;
    // The cubic's rows: the shear below the upper one, above the lower one.
    const Anchor upper{rows[i - 1].position, rows[i - 1].moment, rows[i - 1].shear_below};
    const Anchor lower{rows[i].position, rows[i].moment, rows[i].shear_above};
    // The cubic from either row's slope: a force the run does not tell
    // leaves a row's shear on one side of it. A maximum on a row is that
    // row's moment.
    double expected[2] = {moment_at_zero_shear(upper, lower, at->value, sign),
                          moment_at_zero_shear(lower, upper, at->value, sign)};
    if (std::fabs(at->value - upper.position) < 0.001) expected[0] = expected[1] = upper.moment;
    if (std::fabs(at->value - lower.position) < 0.001) expected[0] = expected[1] = lower.moment;
    // The rows' moments, shears and depths are rounded.
    const double tolerance = 0.003 + 1e-5 * std::fabs(printed->value);
    const bool either = std::fabs(printed->value - expected[1]) <= printed->half_unit + tolerance;
    check.expect_value(kDeflectionCheck, "最大曲げモーメント", printed, either ? expected[1] : expected[0], tolerance);
    return moments;
  }
  check.fail("最大曲げモーメントの位置 " + at->text + " が曲げモーメントの表の範囲にありません");
  return moments;
}

}  // namespace sweep
