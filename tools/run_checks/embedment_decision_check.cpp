/*
 * Follows the decision on a sheet pile's embedment through the printed chapters and recomputes
 * each step from the figures printed before it. Required depths per case come first, then the
 * governing depth, the length, its rounding and the tip level, and last the safety factor at that
 * tip. The depths and sea bottoms gathered by check_embedment_decision are what
 * check_decided_length needs to find the governing case. Steps take printed figures as their
 * operands, so one wrong figure is not carried into every later finding. Absent optional values
 * mostly skip the comparison that needs them.
 */
#include "tools/run_checks/embedment_decision_check.h"

#include <cmath>
#include <tuple>

namespace sweep {

namespace {

constexpr char kCheck[] = "矢板の根入れ長";
constexpr char kSafetyCheck[] = "決定根入れ長の安全率";
// The share of a moment at the tip that the summary's levels, printed to
// 2 decimals, leave open.
constexpr double kLevelShare = 0.002;

using Values = std::vector<double>;

// Wraps a value with a zero half unit, so that it adds no rounding tolerance to a recomputation;
// an absent value stays absent.
std::optional<PrintedNumber> exact(std::optional<double> value) {
  return value ? std::optional<PrintedNumber>(PrintedNumber{*value, 0.0, ""}) : std::nullopt;
}

const char* case_name(int c) { return c == 0 ? "(常時)" : "(地震時)"; }

}  // namespace

// Needs exactly one result row, else returns nothing and checks nothing. The depth returned is the
// printed one, not the recomputed one.
std::optional<double> check_deflection_depth(const std::vector<PlacedTemplate>& chapter,
                                             std::optional<double> required_factor, Recomputation& check) {
  const auto result = placements(chapter, "TYM_NEI5");
  if (result.size() != 1) return std::nullopt;
  const PlacedTemplate& r = *result.front();
  const auto n = [&](int field) { return printed_number(r, field); };
  // The factor from the input goes before the printed one, and either counts as exact, so only the
  // levels contribute rounding slack.
  std::optional<PrintedNumber> factor = required_factor ? exact(required_factor) : n(99);
  if (factor) factor->half_unit = 0.0;
  check.expect_value(kCheck, "たわみ曲線法の所要安全率", n(99), factor ? factor->value : NAN);
  const auto zero_level = printed_signed(r, 3, 1, true);
  // The zero of the deflection angle: its row lies between the two trial
  // levels around it, and the tie reaction there is the one printed after.
  for (const PlacedTemplate* row : placements(chapter, "TYM_NEI4")) {
    const auto level = printed_number(*row, 0);
    if (zero_level) check.expect_value(kCheck, "たわみ角０点の標高", level, zero_level->value);
    for (const PlacedTemplate* bounds : placements(chapter, "TYM_NEI3")) {
      const auto upper = printed_number(*bounds, 99);
      const auto lower = printed_number(*bounds, 98);
      check.count(kCheck);
      // The product is positive only when the level lies outside both bounds, whichever of the two
      // is higher. Between −5.00 and −5.50 a level of −5.20 gives −0.20 × 0.30 = −0.06 and passes,
      // while −5.60 gives −0.60 × −0.10 = 0.06 and fails.
      if (level && upper && lower && (level->value - upper->value) * (level->value - lower->value) > 1e-9) {
        check.fail("たわみ角０点の標高 " + level->text + " が " + upper->text + " と " + lower->text + " の間にありません");
      }
    }
    for (const PlacedTemplate* tie : placements(chapter, "TYM_NEI6")) {
      check.expect(kCheck, "たわみ角０点でのタイ材取付点反力", printed_number(*tie, 0), {printed_number(*row, 2)},
                   [](const Values& v) { return v[0]; });
    }
  }
  const auto depth = n(2);
  // From a level of −8.00 in field 0, a zero at −12.50 and a factor of 1.2, the depth is 4.50 ×
  // 1.2 = 5.40 and the position below it −13.40.
  check.expect(kCheck, "たわみ曲線法の所要の根入れ深さ", depth, {n(0), zero_level, factor},
               [](const Values& v) { return (v[0] - v[1]) * v[2]; }, 0.0005);
  check.expect(kCheck, "たわみ曲線法の所要の根入れ位置", n(5), {n(0), depth}, [](const Values& v) { return v[0] - v[1]; });
  return depth ? std::optional<double>(depth->value) : std::nullopt;
}

DecidedDepths check_embedment_decision(const std::vector<PlacedTemplate>& chapter,
                                       const std::array<CaseEmbedment, 2>& cases,
                                       const std::optional<EmbedmentInputs>& inputs, Recomputation& check) {
  DecidedDepths depths;
  for (const PlacedTemplate& row : chapter) {
    const bool free_earth = row.name == "YIT_NEF1" || row.name == "YIT_NEF2";
    const bool deflection = row.name == "YIT_NET1" || row.name == "YIT_NET2";
    if (!free_earth && !deflection) continue;
    // A row whose name ends in 1 holds both cases, four fields apart, so the second case's depth
    // is field 6; other rows fill the first case only.
    const int count = row.name.back() == '1' ? 2 : 1;
    for (int c = 0; c < count; ++c) {
      const int base = 4 * c;
      const auto depth = printed_number(row, base + 2);
      if (depth) depths.depth[c] = depth->value;
      if (const auto sea = printed_number(row, base)) depths.sea_bottom[c] = sea->value;
      // For the deflection curve the sea bottom of the input replaces the printed one, whereas a
      // free-earth row keeps the printed one and has it compared with the input below.
      if (deflection && inputs) depths.sea_bottom[c] = inputs->sea_bottom[c];
      const std::string where = std::string("所要の根入れ深さ") + case_name(c);
      if (deflection) {
        if (cases[c].required_depth) check.expect_value(kCheck, where, depth, *cases[c].required_depth);
        continue;
      }
      const auto sea = printed_number(row, base);
      const auto balance = printed_signed(row, base + 3, base + 1, true);
      if (inputs) check.expect_value(kCheck, "設計海底面" + std::string(case_name(c)), sea, inputs->sea_bottom[c]);
      if (cases[c].balance_level) {
        check.expect_value(kCheck, "つりあい位置の標高" + std::string(case_name(c)), balance, *cases[c].balance_level);
      }
      check.expect(kCheck, where, depth, {sea, balance}, [](const Values& v) { return v[0] - v[1]; });
    }
  }
  return depths;
}

// Compares the depths of the cases first, then follows the chain from governing depth to tip. The
// chain needs exactly one length row and one tip row; otherwise only the comparison is checked.
void check_decided_length(const std::vector<PlacedTemplate>& chapter, const DecidedDepths& required,
                          const std::array<std::optional<double>, 2>& adopted_depth,
                          const std::optional<EmbedmentInputs>& inputs, Recomputation& check) {
  for (const PlacedTemplate* comparison : placements(chapter, "YIT_NEI2")) {
    // Each case's depth as its own section decided it (Rowe's where its check
    // fails).
    for (int c = 0; c < 2; ++c) {
      const std::optional<double> depth = adopted_depth[c] ? adopted_depth[c] : required.depth[c];
      if (depth) check.expect_value(kCheck, std::string("根入れ深さの比較") + case_name(c), printed_number(*comparison, c), *depth);
    }
    check.expect(kCheck, "根入れ深さの比較", printed_number(*comparison, 3),
                 {printed_number(*comparison, 0), printed_number(*comparison, 1)},
                 [](const Values& v) { return std::max(v[0], v[1]); });
  }
  const auto lengths = placements(chapter, "YIT_NEI3");
  const auto tips = placements(chapter, "YIT_NEI4");
  if (lengths.size() != 1 || tips.size() != 1) return;
  const auto n = [&](int field) { return printed_number(*lengths.front(), field); };
  // The governing case asks for the deeper tip below its own sea bottom;
  // a case's depth is Rowe's where its check fails.
  const auto depth = n(2);
  if (depth && required.depth[0] && required.sea_bottom[0]) {
    // The huge starting tip keeps a case without depth or sea bottom from being the deepest.
    double case_depth[2] = {0.0, 0.0}, tip[2] = {1e300, 1e300};
    for (int c = 0; c < 2; ++c) {
      if (!required.depth[c] || !required.sea_bottom[c]) continue;
      case_depth[c] = adopted_depth[c].value_or(*required.depth[c]);
      tip[c] = *required.sea_bottom[c] - case_depth[c];
    }
    // The deeper tip governs, not the larger depth: 4.50 below −8.00 ends at −12.50, but 4.00
    // below −9.00 ends at −13.00, so 4.00 is expected.
    const double deepest = std::min(tip[0], tip[1]);
    std::vector<double> governing;
    for (int c = 0; c < 2; ++c) {
      // Cases whose tips agree within 0.0005 both govern, and the printed depth may match either.
      if (std::fabs(tip[c] - deepest) < 0.0005) governing.push_back(case_depth[c]);
    }
    check.count(kCheck);
    bool found = false;
    for (double d : governing) found = found || std::fabs(d - depth->value) <= depth->half_unit + 1e-9;
    if (!found) check.fail("決定に用いる根入れ深さ: 印字 " + depth->text + "、各ケースの根入れ深さから異なる値");
  }
  const auto length = n(3);
  // Pile top minus tip level: a top of 3.00, a sea bottom of −8.00 and a depth of 4.50 give 3.00 −
  // (−12.50) = 15.50.
  check.expect(kCheck, "矢板天端からの長さ", length, {n(0), n(1), depth},
               [](const Values& v) { return v[0] - (v[1] - v[2]); });
  const auto rounded_length = n(4);
  if (inputs && length && rounded_length && inputs->rounding_unit > 0.0) {
    const double units = length->value / inputs->rounding_unit;
    // A length on a multiple of the unit within its printed digits may take
    // that multiple or the next.
    const double low = std::ceil(units - length->half_unit / inputs->rounding_unit - 1e-9) * inputs->rounding_unit;
    const double high = std::ceil(units + length->half_unit / inputs->rounding_unit - 1e-9) * inputs->rounding_unit;
    check.count(kCheck);
    if (std::fabs(rounded_length->value - low) > 1e-6 && std::fabs(rounded_length->value - high) > 1e-6) {
      check.expect_value(kCheck, "丸めた長さ", rounded_length, high);
    }
  }
  // A given embedment below the sea bottom gives the length of its own.
  std::optional<PrintedNumber> decided_length = rounded_length;
  for (const PlacedTemplate* given : placements(chapter, "YIT_NEI5")) {
    const auto g = [&](int field) { return printed_number(*given, field); };
    if (inputs && inputs->given_embedment) {
      check.expect_value(kCheck, "与えた根入れ長", g(2), *inputs->given_embedment);
    }
    check.expect(kCheck, "与えた根入れによる矢板長", g(3), {g(0), g(1), g(2)},
                 [](const Values& v) { return v[0] - (v[1] - v[2]); });
    // From here on the given embedment's length takes the place of the rounded one in the pile
    // length check.
    decided_length = g(3);
  }
  const PlacedTemplate& tip = *tips.front();
  const auto t = [&](int field) { return printed_number(tip, field); };
  check.expect(kCheck, "矢板天端高", t(0), {n(0)}, [](const Values& v) { return v[0]; });
  check.expect(kCheck, "矢板長", t(1), {decided_length}, [](const Values& v) { return v[0]; });
  check.expect(kCheck, "矢板下端の標高", t(2), {t(0), t(1)}, [](const Values& v) { return v[0] - v[1]; });
}

namespace {

// The moments at the tip summed from the case's loads.
void check_tip_moments(const PlacedTemplate& moments, const std::string& where, const WallLoads& loads, double tip,
                       Recomputation& check) {
  const auto at_tip = moments_about_tie(loads.strips, loads.others, loads.tie_level, tip);
  if (!at_tip) return;
  for (const auto& [field, side, value] :
       {std::tuple{1, "の主働側モーメント", at_tip->active}, std::tuple{2, "の受働側モーメント", at_tip->passive}}) {
    // The tolerance of the summed moments is widened by a share of the moment itself: a moment of
    // 1500 gets 3.0 more.
    check.expect_value(kSafetyCheck, where + side + " (荷重のまとめから)", printed_number(moments, field), value,
                       at_tip->tolerance + kLevelShare * std::fabs(value));
  }
}

}  // namespace

// Pairs the moment and factor rows by their order in the chapter, the first of each being the
// ordinary case, the second the seismic one. Without a single tip row the tip level and summed
// moments go unchecked, but the factor is still recomputed.
void check_tip_safety_factor(const std::vector<PlacedTemplate>& chapter,
                             const std::array<std::optional<double>, 2>& required_factor,
                             const std::array<std::optional<WallLoads>, 2>& loads, Recomputation& check) {
  const auto tips = placements(chapter, "YIT_NEI4");
  const auto tip = tips.size() == 1 ? printed_number(*tips.front(), 2) : std::nullopt;
  const auto moments = placements(chapter, "Y_FRE_F2");
  const auto factors = placements(chapter, "Y_FRE_F3");
  for (std::size_t c = 0; c < moments.size() && c < factors.size() && c < 2; ++c) {
    const PlacedTemplate& m = *moments[c];
    const PlacedTemplate& f = *factors[c];
    const std::string where = std::string("決定根入れ長") + case_name(static_cast<int>(c));
    if (tip) check.expect_value(kSafetyCheck, where + "の下端", printed_number(m, 0), tip->value);
    if (tip && loads[c]) check_tip_moments(m, where, *loads[c], tip->value, check);
    check.expect(kSafetyCheck, where + "の主働側モーメント", printed_number(f, 1), {printed_number(m, 1)},
                 [](const Values& v) { return v[0]; });
    check.expect(kSafetyCheck, where + "の受働側モーメント", printed_number(f, 2), {printed_number(m, 2)},
                 [](const Values& v) { return v[0]; });
    const auto active = printed_number(m, 1);
    const auto passive = printed_number(m, 2);
    // A zero active moment would make the quotient meaningless, so the case ends here.
    if (!active || !passive || active->value == 0.0) continue;
    // The verdict is judged on the quotient rounded to two decimals: 1797 over 1200 is 1.4975,
    // which becomes 1.50 and meets a required 1.5.
    const double factor = rounded(passive->value / active->value, 2);
    check.expect(kSafetyCheck, where + "の安全率", printed_number(f, 3), {active, passive},
                 [](const Values& v) { return v[1] / v[0]; });
    if (!required_factor[c]) continue;
    check.expect_value(kSafetyCheck, where + "の所要安全率", printed_number(f, 4), *required_factor[c]);
    check.expect_verdict(kSafetyCheck, where + "の安全率", field_text(f, 6), factor >= *required_factor[c] - 1e-9);
  }
}

}  // namespace sweep
