/*
 * Exercises the material derivation and the bar check against worked numbers.
 * with_material_factors sets the divisors SetGanma needs, and worked_slab adds the plate, the
 * loads and the remaining factors to give a slab ready for CalGanma. Later tests change a single
 * aspect of that slab, so a changed result points to the term it feeds. The expected figures carry
 * the rounding of the intermediate steps, so a change in those decimals moves them.
 */
#include "app/anchorplate/ganma_check.h"

#include <gtest/gtest.h>

namespace anchorplate {
namespace {

constexpr int kSD345 = 4;

// Both bar factors are 1.0, so fyd equals fyk in these tests. They go in before SetGanma because
// it divides by them.
CCalBanGanma with_material_factors(double gamma_c_ultimate, double gamma_c_service) {
  CCalBanGanma check(0);
  check.Gnms = {1.0, 1.0};
  check.Gnmc = {gamma_c_ultimate, gamma_c_service};
  return check;
}

TEST(SetGanma, TakesTheGivenValuesOrThoseOfTheTables) {
  struct Case {
    const char* what;
    int grade;
    double Ec_given, fdck, fyk_given;
    double Ec, fyk, k1;
  };
  // The second row would fail without its given Ec, since 45 is not tabulated. The last shows that
  // a given fyk replaces the table's value but leaves k1 to the grade.
  const Case cases[] = {
      {"Ec of f'ck 24", kSD345, 0, 24, 0, 25.0, 345, 1.0},
      {"a given Ec takes any strength", kSD345, 30.0, 45, 0, 30.0, 345, 1.0},
      {"round bars", 1, 0, 24, 0, 25.0, 295, 1.3},
      {"deformed bars", 2, 0, 24, 0, 25.0, 295, 1.0},
      {"a given fyk", 2, 0, 80, 320, 38.0, 320, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CCalBanGanma check = with_material_factors(1.3, 1.0);
    ASSERT_TRUE(check.SetGanma(c.grade, c.Ec_given, 0.0, c.fdck, c.fyk_given));
    const auto& m = check.materials();
    EXPECT_DOUBLE_EQ(m.Ec, c.Ec);
    EXPECT_DOUBLE_EQ(m.Es, 200.0);
    EXPECT_DOUBLE_EQ(m.fyk, c.fyk);
    EXPECT_DOUBLE_EQ(m.k1, c.k1);
    EXPECT_DOUBLE_EQ(m.k3, 1.0);
  }
}

TEST(SetGanma, DerivesTheDesignStrengthsFromTheMaterialFactors) {
  CCalBanGanma check = with_material_factors(1.3, 1.0);
  ASSERT_TRUE(check.SetGanma(kSD345, 0.0, 0.0, 24, 0.0));
  const auto& m = check.materials();
  EXPECT_DOUBLE_EQ(m.fyd[kUltimate], 345.0);
  EXPECT_DOUBLE_EQ(m.fdcd[kUltimate], 18.46);
  EXPECT_DOUBLE_EQ(m.fdcd[kServiceability], 24.0);
  EXPECT_DOUBLE_EQ(m.k2, 1.041) << "15 / 44 + 0.7 on the serviceability strength";
}

TEST(SetGanma, AStrengthWithoutATabulatedEcFails) {
  // 45 and 27 lie between tabulated strengths and 0 below them, so a lookup that interpolated or
  // took the nearest row would fail here.
  for (double fdck : {45.0, 27.0, 0.0}) {
    CCalBanGanma check = with_material_factors(1.3, 1.0);
    EXPECT_FALSE(check.SetGanma(kSD345, 0.0, 0.0, fdck, 0.0)) << fdck;
    EXPECT_DOUBLE_EQ(check.materials().fyk, 0.0) << "no material value is set";
  }
}

// The slab of a worked example: SD345 with no fyk, Ec or Es given, f'ck 24,
// 0.50 m thick, 10 cm cover, bars at 250 mm, 300 kN per tie 2.50 m apart.
CCalBanGanma worked_slab(double ultimate_tie_force = 300.0) {
  CCalBanGanma check = with_material_factors(1.3, 1.0);
  // ASSERT_TRUE cannot be used in a function that returns a value; EXPECT_TRUE records a failure
  // and the slab is still built.
  EXPECT_TRUE(check.SetGanma(kSD345, 0.0, 0.0, 24, 0.0));
  check.BanAtsu = 0.50;
  check.Kaburi = 10.0;
  check.Tenba = 1.0;
  check.Katan = -1.5;
  check.Pit = 250;
  check.tlen = 2.50;
  // The parameter replaces the ultimate force alone; the serviceability force stays at 300.
  check.Ten[kOtherLoads] = {ultimate_tie_force, 300.0};
  check.Gnmf[kOtherLoads] = {1.1, 1.0};
  check.Gnmb[kBendingCapacity] = {1.1, 1.0};
  check.Gnmb[kShearCapacity] = {1.3, 1.0};
  check.Gnmi = {1.0, 1.0};
  check.Wlimk = 0.005;
  check.WlimFlag = 1;
  return check;
}

TEST(CalGanma, TheWorkedSearchEndsAtD29) {
  // Running the two smaller bars singly shows why the search passes them over: D22 fails both
  // shear checks, D25 the ultimate one alone.
  CCalBanGanma d22 = worked_slab();
  d22.CalGanma(kHorizontalBars, 5);
  EXPECT_DOUBLE_EQ(d22.results().ans[1], 1.1);
  EXPECT_DOUBLE_EQ(d22.results().ans[3], 1.01);
  EXPECT_EQ(d22.checks_hold(), (std::array<bool, 4>{true, false, true, false}));
  CCalBanGanma d25 = worked_slab();
  d25.CalGanma(kHorizontalBars, 6);
  EXPECT_DOUBLE_EQ(d25.results().ans[1], 1.01);
  EXPECT_EQ(d25.checks_hold(), (std::array<bool, 4>{true, false, true, true}));

  CCalBanGanma search = worked_slab();
  EXPECT_EQ(search.CalGanma(kHorizontalBars, kSearchBars), 7);
  const auto& r = search.results();
  EXPECT_DOUBLE_EQ(r.Nn, 8.0);
  // 300 x 1.1; the towing row keeps its zeros and adds nothing.
  EXPECT_DOUBLE_EQ(r.TGnmf[kUltimate], 330.0);
  EXPECT_DOUBLE_EQ(r.TGnmf[kServiceability], 300.0);
  EXPECT_DOUBLE_EQ(r.Md[kUltimate], 68.75);
  EXPECT_DOUBLE_EQ(r.Md[kServiceability], 62.5);
  EXPECT_DOUBLE_EQ(r.Vd[kUltimate], 165.0);
  EXPECT_DOUBLE_EQ(r.Vd[kServiceability], 150.0);
  EXPECT_DOUBLE_EQ(r.Wlim, 0.05);
  EXPECT_EQ(r.TekKei, "D29");
  EXPECT_DOUBLE_EQ(r.TekD, 28.6);
  EXPECT_DOUBLE_EQ(r.TAs, 25.7);
  EXPECT_DOUBLE_EQ(r.k, 0.273);
  EXPECT_DOUBLE_EQ(r.j, 0.909);
  EXPECT_DOUBLE_EQ(r.Mud, 299.733);
  EXPECT_DOUBLE_EQ(r.ans[0], 0.23);
  EXPECT_DOUBLE_EQ(r.Betad, 1.257);
  EXPECT_DOUBLE_EQ(r.Betap, 0.862);
  EXPECT_DOUBLE_EQ(r.Betan, 1.0);
  EXPECT_DOUBLE_EQ(r.fvcd[kUltimate], 0.53);
  EXPECT_DOUBLE_EQ(r.Vyd, 176.699);
  EXPECT_DOUBLE_EQ(r.ans[1], 0.93);
  // 62.5 kN m over 25.7 cm2 x 0.909 x 40 cm is 6688 N/cm2, or 66.88 N/mm2.
  EXPECT_DOUBLE_EQ(r.Sigmas, 66.88);
  EXPECT_NEAR(r.ans[2], 0.031, 0.0005);
  EXPECT_DOUBLE_EQ(r.Vcd, 250.036);
  EXPECT_DOUBLE_EQ(r.ans[3], 0.86);
  EXPECT_TRUE(search.passes());
}

TEST(CalGanma, AShearRatioOfExactlyOneEndsTheSearch) {
  // 298 x 1.1 gives 327.8 kN in place of 330, enough to bring the D25 ratio from 1.01 down to
  // 1.00.
  CCalBanGanma check = worked_slab(298.0);
  EXPECT_EQ(check.CalGanma(kHorizontalBars, kSearchBars), 6);
  EXPECT_EQ(check.results().TekKei, "D25");
  EXPECT_DOUBLE_EQ(check.results().ans[1], 1.00);
  EXPECT_TRUE(check.passes());
}

TEST(CalGanma, TheTowingForceIsASecondLoadKind) {
  CCalBanGanma check = worked_slab();
  check.Ten[kTowingLoad] = {10.0, 10.0};
  check.Gnmf[kTowingLoad] = {1.2, 1.0};
  check.CalGanma(kHorizontalBars, 7);
  // 300 x 1.1 + 10 x 1.2 = 342: each load kind takes its own factor before the sum.
  EXPECT_DOUBLE_EQ(check.results().TGnmf[kUltimate], 342.0);
  EXPECT_DOUBLE_EQ(check.results().TGnmf[kServiceability], 310.0);
}

TEST(CalGanma, TheTwoCrackFormulasDifferByTheirFactors) {
  CCalBanGanma old_formula = worked_slab();
  old_formula.WlimFlag = 0;
  old_formula.CalGanma(kHorizontalBars, 7);
  CCalBanGanma new_formula = worked_slab();
  new_formula.CalGanma(kHorizontalBars, 7);
  const auto& m = new_formula.materials();
  // Both widths are rounded to six decimals, and the old one's rounding error is then multiplied
  // by about 1.15, hence a tolerance instead of equality.
  EXPECT_NEAR(new_formula.results().ans[2], old_formula.results().ans[2] * 1.1 * m.k2 * m.k3, 2e-6);
}

TEST(CalGanma, TheDepthFactorIsCappedAtOnePointFive) {
  CCalBanGanma check = worked_slab();
  check.BanAtsu = 0.20;  // d = 10 cm: (100 / 10)^(1/4) = 1.778
  check.CalGanma(kHorizontalBars, 7);
  EXPECT_DOUBLE_EQ(check.results().Betad, 1.5);
}

}  // namespace
}  // namespace anchorplate
