#include "tools/run_checks/rowe_check.h"

#include <cmath>

namespace sweep {

namespace {

constexpr char kCheck[] = "ロウの方法";

using Values = std::vector<double>;

// The curves of each case (ordinary, seismic): a·omega^(-0.2) + b for the
// reduction factors, a·omega^(-0.2) − b for the required depth ratio.
struct Curve {
  double a, b;
};
constexpr Curve kDepthRatio[2] = {{4.951, -0.2486}, {5.0916, -0.2591}};
constexpr Curve kMomentFactor[2] = {{3.8625, 0.2255}, {4.5647, 0.1329}};
constexpr Curve kTieForceFactor[2] = {{1.8259, 0.6232}, {2.3174, 0.5514}};

// The case of a row of Rowe's sections by its caption (a run of the
// ordinary case alone prints none); its curve constants are that case's
// (b as its magnitude, the formula printing its sign).
int case_of(const PlacedTemplate& row, const Curve (&curves)[2], Recomputation& check) {
  const int c = field_text(row, 97).find("地震時") != std::string::npos ? 1 : 0;
  check.expect_value(kCheck, row.name + " の曲線の定数 a", printed_number(row, 99), curves[c].a);
  check.expect_value(kCheck, row.name + " の曲線の定数 b", printed_number(row, 98), std::fabs(curves[c].b));
  return c;
}

// The head of a section prints both cases' constants: the ordinary case's
// in 99 and 98, the seismic case's from `seismic_a` down.
void check_head_constants(const PlacedTemplate& head, const Curve (&curves)[2], int seismic_a, Recomputation& check) {
  const int fields[2][2] = {{99, 98}, {seismic_a, seismic_a - 1}};
  for (int c = 0; c < 2; ++c) {
    check.expect_value(kCheck, head.name + " の曲線の定数 a", printed_number(head, fields[c][0]), curves[c].a);
    check.expect_value(kCheck, head.name + " の曲線の定数 b", printed_number(head, fields[c][1]), std::fabs(curves[c].b));
  }
}

// rho from H (m), E (kN/mm2) and I (cm4/m): H^4 / (E·1000 · I·1e-8).
double flexibility(const Values& v) { return std::pow(v[0], 4) / v[1] / 1000.0 / v[2] / 1e-8; }

// The fields shared by the three sections: k 00, H 02, E 03, I 04, rho 05,
// omega 06.
void check_flexibility(const PlacedTemplate& row, const std::string& where, Recomputation& check) {
  const auto n = [&](int field) { return printed_number(row, field); };
  // rho is rounded to 3 decimals before omega is formed.
  check.expect(kCheck, where + "の ρ", n(5), {n(2), n(3), n(4)}, flexibility, 0.0005);
  check.expect(kCheck, where + "の ω", n(6), {n(0), n(5)}, [](const Values& v) { return v[0] * v[1]; }, 0.0005);
}

double curve_value(const Curve& curve, double omega) { return curve.a * std::pow(omega, -0.2) + curve.b; }

}  // namespace

RoweResults check_rowe(const std::vector<PlacedTemplate>& chapter,
                       const std::array<std::optional<double>, 2>& required_depth,
                       const std::array<CaseMoments, 2>& moments, Recomputation& check) {
  RoweResults results;
  int failed_case = -1;  // the case whose length check failed, -1 for none
  for (const PlacedTemplate& row : chapter) {
    if (row.name == "ROW_NE1") {
      check_head_constants(row, kDepthRatio, 97, check);
    } else if (row.name == "ROW_MF1" || row.name == "ROW_TF1") {
      check_head_constants(row, row.name == "ROW_MF1" ? kMomentFactor : kTieForceFactor, 96, check);
    } else if (row.name == "ROW_NE3") {
      failed_case = -1;
      const int c = case_of(row, kDepthRatio, check);
      const std::string where = std::string("根入れ長の照査") + (c == 0 ? "(常時)" : "(地震時)");
      const auto n = [&](int field) { return printed_number(row, field); };
      check_flexibility(row, where, check);
      if (required_depth[c]) check.expect_value(kCheck, where + "の根入れ長", n(1), *required_depth[c]);
      check.expect(kCheck, where + "の D/H", n(7), {n(1), n(2)}, [](const Values& v) { return v[0] / v[1]; }, 0.00005);
      const Curve curve = kDepthRatio[c];
      const auto limit = n(8);
      check.expect(kCheck, where + "の所要の D/H", limit, {n(6)},
                   [curve](const Values& v) { return curve_value(curve, v[0]); }, 0.00005);
      const auto actual = n(1), height = n(2), omega = n(6);
      if (actual && height && omega) {
        const double own_limit = curve_value(curve, omega->value);
        check.expect_verdict(kCheck, where, field_text(row, 10),
                             rounded(own_limit, 4) <= rounded(actual->value / height->value, 4));
        if (!(rounded(own_limit, 4) <= rounded(actual->value / height->value, 4))) failed_case = c;
      }
    } else if (row.name == "ROW_NE2" && failed_case >= 0) {
      const auto n = [&](int field) { return printed_number(row, field); };
      const std::string where = std::string("ロウの方法による根入れ長") + (failed_case == 0 ? "(常時)" : "(地震時)");
      check.expect(kCheck, where, n(2), {n(0), n(1)}, [](const Values& v) { return v[0] * v[1]; }, 0.0005);
      if (const auto depth = n(2)) results.adopted_depth[failed_case] = depth->value;
      failed_case = -1;
    } else if (row.name == "ROW_MF2" || row.name == "ROW_TF2") {
      const bool moment = row.name == "ROW_MF2";
      const auto& curves = moment ? kMomentFactor : kTieForceFactor;
      const int c = case_of(row, curves, check);
      const std::string where = std::string(moment ? "最大曲げモーメントの修正" : "タイ材取付点反力の修正") +
                                (c == 0 ? "(常時)" : "(地震時)");
      const auto n = [&](int field) { return printed_number(row, field); };
      check_flexibility(row, where, check);
      const std::optional<double>& design = moment ? moments[c].max_moment : moments[c].tie_reaction;
      if (design) check.expect_value(kCheck, where + "の設計値", n(1), *design);
      const Curve curve = curves[c];
      check.expect(kCheck, where + "の低減係数", n(8), {n(6)},
                   [curve](const Values& v) { return curve_value(curve, v[0]); }, 0.00005);
      check.expect(kCheck, where + "の修正値", n(9), {n(1), n(8)}, [](const Values& v) { return v[0] * v[1]; }, 0.0005);
      if (moment) {
        if (const auto reduced = n(9)) results.reduced_moment[c] = reduced->value;
      }
    }
  }
  return results;
}

}  // namespace sweep
