/*
 * Checks how tie forces and plate data turn into section checks, or into a refusal when they
 * cannot be computed. The tests start from a good pair, normal_loads() and the fixture's plate,
 * change the few fields in question and call check_plate_sections() or refuse_plate_input().
 * Results are read from two tables, sigma_checks for allowable stresses and gamma_checks for limit
 * states, both indexed by direction (0 horizontal, 1 vertical bars) and then by load case (0
 * normal, 1 seismic, 2 towing). The last test takes its loads through read_plate_loads() instead
 * of setting them in memory.
 */
#include "app/anchorplate/plate_checks.h"
#include "app/anchorplate/plate_fixture.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/section_folder.h"

namespace anchorplate {
namespace {

using fixture::plate;

// The normal case only: 200 kN per tie over 2.0 m.
PlateLoads normal_loads() {
  // The other fields keep the struct's defaults, so the towing flag, the towing force and the tie
  // count are 0 until a test sets them. The third tie force is the base of the towing case and
  // repeats the normal 200 kN.
  PlateLoads loads;
  loads.case_set = 1;
  loads.tie_spacing = 2.0;
  loads.tie_force = {200.0, 0.0, 200.0};
  return loads;
}

// Unwraps the result for tests that expect no refusal. ADD_FAILURE is used because the fatal
// ASSERT macros need a function returning void; the refusal's text goes into the failure message
// and an empty PlateChecks is returned.
PlateChecks checked(const PlateLoads& loads, const app::AnchorPlate& plate) {
  auto result = check_plate_sections(loads, plate, 0);
  if (const auto* refusal = std::get_if<PlateRefusal>(&result)) ADD_FAILURE() << refusal->text;
  return std::get_if<PlateChecks>(&result) ? std::get<PlateChecks>(result) : PlateChecks{};
}

TEST(PlateChecks, AllowableStressesCheckOnlyThePresentCases) {
  const PlateChecks normal = checked(normal_loads(), plate(kAllowableStresses));
  // The count is 3 even with one case present: under allowable stresses a case has a fixed slot,
  // and the slot of an absent case is an empty optional.
  EXPECT_EQ(normal.case_count, 3);
  for (int direction : {0, 1}) {
    EXPECT_TRUE(normal.sigma_checks[direction][0].has_value());
    EXPECT_FALSE(normal.sigma_checks[direction][1].has_value());
    EXPECT_FALSE(normal.sigma_checks[direction][2].has_value());
    EXPECT_FALSE(normal.gamma_checks[direction][0].has_value());
  }
  EXPECT_EQ(normal.sigma_checks[0][0]->results().TekKei, "D19") << "D16 fails on bond";
  EXPECT_DOUBLE_EQ(normal.sigma_checks[0][0]->results().Sigmas, 101.19);

  PlateLoads towing = normal_loads();
  towing.towing_flag = 1;
  towing.towing_force = 100.0;
  towing.tie_count = 3;
  // The base differs from the normal 200 kN to show which force the share is added to: 250 +
  // 33.333 = 283.333, where the normal force would give 233.333.
  towing.tie_force[2] = 250.0;
  const PlateChecks with_towing = checked(towing, plate(kAllowableStresses));
  // Fatal, because the lines below dereference this slot.
  ASSERT_TRUE(with_towing.sigma_checks[0][2].has_value());
  EXPECT_DOUBLE_EQ(with_towing.sigma_checks[0][2]->Ten, 283.333) << "100 / 3 per tie, on top of 250";
  EXPECT_DOUBLE_EQ(with_towing.sigma_checks[0][2]->Sigmasa, 294) << "the towing case's allowables";
  // Towing without the seismic case leaves slot 1 empty; the towing check does not move up into
  // it.
  EXPECT_FALSE(with_towing.sigma_checks[0][1].has_value());
}

TEST(PlateChecks, LimitStatesFoldTheTowingShareIntoTheNormalCase) {
  PlateLoads loads = normal_loads();
  loads.case_set = 2;
  // The seismic 240 differs from the normal 200 so that the two can be told apart in Ten, which is
  // indexed by kind of load and then holds the ultimate and the serviceability value.
  loads.tie_force = {200.0, 240.0, 200.0};
  loads.towing_flag = 1;
  loads.towing_force = 100.0;
  loads.tie_count = 3;
  const PlateChecks checks = checked(loads, plate(kLimitStates));
  // Here the count equals the case set, and towing adds no case of its own: slot 2 stays empty
  // although the flag is set.
  EXPECT_EQ(checks.case_count, 2);
  for (int direction : {0, 1}) {
    ASSERT_TRUE(checks.gamma_checks[direction][0] && checks.gamma_checks[direction][1]);
    EXPECT_FALSE(checks.gamma_checks[direction][2].has_value());
    const CCalBanGanma& normal = *checks.gamma_checks[direction][0];
    const CCalBanGanma& seismic = *checks.gamma_checks[direction][1];
    EXPECT_EQ(normal.Ten[kOtherLoads], (PerLimitState{200.0, 200.0}));
    EXPECT_EQ(normal.Ten[kTowingLoad], (PerLimitState{33.333, 33.333}));
    EXPECT_EQ(seismic.Ten[kOtherLoads], (PerLimitState{240.0, 200.0})) << "serviceability takes the normal force";
    // Only the normal case carries the towing share, 100 / 3 = 33.333 kN in both limit states.
    EXPECT_EQ(seismic.Ten[kTowingLoad], (PerLimitState{0.0, 0.0}));
    // The fixture's gamma_f[0] begins 1.1, 1.0, 1.0: the normal ultimate state takes the 1.1, the
    // seismic one a 1.0.
    EXPECT_EQ(normal.Gnmf[kOtherLoads], (PerLimitState{1.1, 1.0}));
    EXPECT_EQ(seismic.Gnmf[kOtherLoads], (PerLimitState{1.0, 1.0})) << "the seismic column";
    EXPECT_EQ(normal.Gnmb[kShearCapacity], (PerLimitState{1.3, 1.0}));
    EXPECT_EQ(seismic.WlimFlag, 1);
  }
}

TEST(PlateChecks, TowingDataAreIgnoredWhereNoCaseUsesThem) {
  PlateLoads loads = normal_loads();
  // With the flag at 0 neither value may matter, though a count of 0 would make the share 100 / 0.
  // The same count is refused once the flag is 1, as the table of refusals below expects.
  loads.tie_count = 0;
  loads.towing_force = 100.0;
  EXPECT_FALSE(refuse_plate_input(loads, plate(kAllowableStresses)));
  EXPECT_FALSE(refuse_plate_input(loads, plate(kLimitStates)));
  const PlateChecks checks = checked(loads, plate(kLimitStates));
  EXPECT_EQ(checks.gamma_checks[0][0]->Ten[kTowingLoad], (PerLimitState{0.0, 0.0}));
}

// Automatic bars: the normal case alone passes with D16, the seismic case
// needs D19; both end computed with D19. A fixed bar is computed once.
TEST(PlateChecks, AutomaticBarsTakeTheLargestAnyCaseOfTheDirectionNeeded) {
  PlateLoads loads = normal_loads();
  loads.case_set = 2;
  loads.tie_force = {180.0, 300.0, 180.0};
  app::AnchorPlate plate = fixture::plate(kAllowableStresses);
  plate.bar_size = {4, 0, 0};  // horizontal bars D16 alone
  const PlateChecks fixed = checked(loads, plate);
  EXPECT_EQ(fixed.sigma_checks[0][0]->results().TekKei, "D16");
  EXPECT_TRUE(fixed.sigma_checks[0][0]->passes());
  EXPECT_EQ(fixed.sigma_checks[0][1]->results().TekKei, "D16");
  EXPECT_FALSE(fixed.sigma_checks[0][1]->passes()) << "a fixed bar that fails is kept";

  // Size 0 leaves the choice to the check. The normal case passes with D16, as shown above, so its
  // D19 comes from the seismic case of the same direction.
  plate.bar_size = {0, 0, 0};
  const PlateChecks automatic = checked(loads, plate);
  EXPECT_EQ(automatic.sigma_checks[0][0]->results().TekKei, "D19");
  EXPECT_EQ(automatic.sigma_checks[0][1]->results().TekKei, "D19");
  EXPECT_TRUE(automatic.sigma_checks[0][0]->passes());
  EXPECT_TRUE(automatic.sigma_checks[0][1]->passes());
}

TEST(PlateChecks, InputTheFormulasCannotComputeIsRefusedBeforeAnyCheck) {
  struct Case {
    const char* what;
    std::int16_t method;
    // Gets both the loads and the plate, so that one table serves errors in either.
    std::function<void(PlateLoads&, app::AnchorPlate&)> spoil;
    const char* text;
  };
  // Some entries sit on the limit itself: a cover of 40.0 cm equals the 0.40 m thickness and
  // leaves no depth, and a bottom level of 1.0 equals the top level. The force of -1.0e10 shows
  // that the size of a force counts, whatever its sign.
  const Case cases[] = {
      {"no tie shares the towing force", kAllowableStresses,
       [](PlateLoads& l, app::AnchorPlate&) { l.towing_flag = 1; l.tie_count = 0; },
       "けん引力を分担するタイの本数が 0 以下のため、控え版の断面計算ができません。"},
      {"no tie spacing", kLimitStates, [](PlateLoads& l, app::AnchorPlate&) { l.tie_spacing = 0.0; },
       "タイの間隔が 0 以下のため、控え版の断面計算ができません。"},
      {"a tie spacing beyond any structure's", kAllowableStresses,
       [](PlateLoads& l, app::AnchorPlate&) { l.tie_spacing = 1.0e10; },
       "タイの間隔が大きすぎるため、控え版の断面計算ができません。"},
      {"a seismic tie force beyond any structure's", kLimitStates,
       [](PlateLoads& l, app::AnchorPlate&) { l.case_set = 2; l.tie_force[1] = -1.0e10; },
       "タイの張力が大きすぎるため、控え版の断面計算ができません。"},
      {"a towing force beyond any structure's", kAllowableStresses,
       [](PlateLoads& l, app::AnchorPlate&) { l.towing_flag = 1; l.tie_count = 3; l.towing_force = 1.0e308; },
       "けん引力が大きすぎるため、控え版の断面計算ができません。"},
      {"no pitch of the vertical bars", kAllowableStresses,
       [](PlateLoads&, app::AnchorPlate& p) { p.bar_pitch[1] = 0.0; },
       "鉄筋のピッチ（鉛直筋）が 0 以下のため、控え版の断面計算ができません。"},
      {"no plate", kAllowableStresses, [](PlateLoads&, app::AnchorPlate& p) { p.plate_thickness = 0.0; },
       "控え版の厚さが 0 以下のため、控え版の断面計算ができません。"},
      {"no effective depth", kAllowableStresses, [](PlateLoads&, app::AnchorPlate& p) { p.bar_cover[0] = 40.0; },
       "かぶり（水平筋）が控え版の厚さ以上のため、控え版の断面計算ができません。"},
      // Bars outside the concrete would deepen the section: every stress
      // came out some 22 % low.
      {"a negative cover of the horizontal bars", kAllowableStresses,
       [](PlateLoads&, app::AnchorPlate& p) { p.bar_cover[0] = -5.0; },
       "かぶり（水平筋）が 0 未満のため、控え版の断面計算ができません。"},
      {"a cover of the vertical bars just below 0", kLimitStates,
       [](PlateLoads&, app::AnchorPlate& p) { p.bar_cover[1] = -0.01; },
       "かぶり（鉛直筋）が 0 未満のため、控え版の断面計算ができません。"},
      {"no height", kAllowableStresses, [](PlateLoads&, app::AnchorPlate& p) { p.plate_bottom_level = 1.0; },
       "控え版の天端高が下端高より高くないため、控え版の断面計算ができません。"},
      {"a grade off the list", kAllowableStresses, [](PlateLoads&, app::AnchorPlate& p) { p.bar_grade = 6; },
       "鉄筋の種類が一覧にないため、控え版の断面計算ができません。"},
      {"a bar size off the list", kLimitStates, [](PlateLoads&, app::AnchorPlate& p) { p.bar_size[0] = 14; },
       "使用鉄筋径（水平筋）が一覧にないため、控え版の断面計算ができません。"},
      {"no material factor", kLimitStates, [](PlateLoads&, app::AnchorPlate& p) { p.gamma_s[1] = 0.0; },
       "材料係数（γm）が 0 以下のため、控え版の断面計算ができません。"},
      {"no member factor of serviceability shear", kLimitStates,
       [](PlateLoads&, app::AnchorPlate& p) { p.gamma_b_shear[2] = 0.0; },
       "部材係数（γb）が 0 以下のため、控え版の断面計算ができません。"},
      {"no member factor of the seismic case in use", kLimitStates,
       [](PlateLoads& l, app::AnchorPlate& p) {
         // The seismic case has to be switched on, since a zero in entry 1 of the member factors
         // is accepted without it; FactorsOfACaseNotComputedAreNotLookedAt covers that side.
         l.case_set = 2;
         p.gamma_b_bending[1] = 0.0;
       },
       "部材係数（γb）が 0 以下のため、控え版の断面計算ができません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlateLoads loads = normal_loads();
    // Loads and plate are built anew for each entry, so that no spoiled field carries over to the
    // next.
    app::AnchorPlate plate = fixture::plate(c.method);
    c.spoil(loads, plate);
    const auto result = check_plate_sections(loads, plate, 0);
    const auto* refusal = std::get_if<PlateRefusal>(&result);
    // Fatal, because the pointer is dereferenced below.
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->text, c.text);
    EXPECT_EQ(refusal->caption, "断面計算");
  }
}

// Bars flush with the face, with no cover, are a section the formulas take.
TEST(PlateChecks, BarsWithNoCoverAreChecked) {
  for (std::int16_t method : {kAllowableStresses, kLimitStates}) {
    app::AnchorPlate plate = fixture::plate(method);
    // Zero is the lowest cover accepted; the table above has -0.01 refused.
    plate.bar_cover = {0.0, 0.0, 0.0};
    EXPECT_TRUE(std::holds_alternative<PlateChecks>(check_plate_sections(normal_loads(), plate, 0))) << method;
  }
}

TEST(PlateChecks, FactorsOfACaseNotComputedAreNotLookedAt) {
  app::AnchorPlate plate = fixture::plate(kLimitStates);
  // Entry 1 belongs to the seismic case, which normal_loads() leaves out. Entry 2 is
  // serviceability, where a zero shear factor is refused but a zero bending factor is not.
  plate.gamma_b_bending[1] = 0.0;
  plate.gamma_b_shear[1] = 0.0;
  plate.gamma_b_bending[2] = 0.0;  // no formula divides by it
  EXPECT_FALSE(refuse_plate_input(normal_loads(), plate));
}

TEST(PlateChecks, AStrengthOutsideTheTablesGivesNoResult) {
  struct Case {
    const char* what;
    std::int16_t method;
    double fdck;
    // A modulus of 0.0 counts as not given; under limit states a strength of 45 then has no
    // result.
    double Ec;
    bool checked;
  };
  const Case cases[] = {
      {"allowable stresses, 27", kAllowableStresses, 27.0, 0.0, false},
      {"allowable stresses, 45 takes the 40 row", kAllowableStresses, 45.0, 0.0, true},
      {"limit states, 45 without Ec", kLimitStates, 45.0, 0.0, false},
      {"limit states, 45 with a given Ec", kLimitStates, 45.0, 30.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::AnchorPlate plate = fixture::plate(c.method);
    plate.concrete_strength = c.fdck;
    plate.concrete_young_modulus = c.Ec;
    const auto result = check_plate_sections(normal_loads(), plate, 0);
    EXPECT_EQ(std::holds_alternative<PlateChecks>(result), c.checked);
    if (const auto* refusal = std::get_if<PlateRefusal>(&result)) {
      EXPECT_EQ(refusal->text, "該当する設計基準強度が検索できません。");
      // The caption differs from the 断面計算 of the refused input above, so the two kinds of refusal
      // can be told apart.
      EXPECT_EQ(refusal->caption, "エラー");
    }
  }
}

// End to end from the anchorage engine's file, written here by hand.
using PlateChecksFromFile = test_support::SectionFolder;

TEST_F(PlateChecksFromFile, TheEnginesLoadsCheckTheHandCheckedPlate) {
  // Line by line: case set 1, towing flag 0, spacing 2.0 m, tie forces 200, 0 and 200 kN, towing
  // force 0, tie count 0. These equal normal_loads(), so the bar and the steel stress must match
  // those of the first test.
  write("HIKAEBAN.DAT", "1\r\n0\r\n2.000000\r\n200.000000\r\n0.000000\r\n200.000000\r\n0.000000\r\n0\r\n");
  PlateLoads loads;
  // Fatal, because a refused file leaves loads at its defaults, with no spacing and no forces to
  // check.
  ASSERT_TRUE(read_plate_loads(path("HIKAEBAN.DAT"), loads));
  const PlateChecks checks = checked(loads, plate(kAllowableStresses));
  const CCalBanSigma& horizontal = *checks.sigma_checks[0][0];
  EXPECT_EQ(horizontal.results().TekKei, "D19");
  EXPECT_DOUBLE_EQ(horizontal.results().Sigmas, 101.19);
  EXPECT_DOUBLE_EQ(horizontal.results().Sigmac, 2.97);
  EXPECT_TRUE(checks.sigma_checks[1][0]->passes());
}

}  // namespace
}  // namespace anchorplate
