/*
 * Checks the corrosion calculations against worked numbers, from the allowances through each kind
 * of section to the range questions, allowable stresses and Young's modulus. A fixture takes the
 * place of the message boxes, recording each one and answering questions with a preset reply, so a
 * test can read the text and choose whether the run goes on. Fatal paths run inside exit_code_of,
 * which gives the exit code to compare. Many tests reuse one input or table across several calls,
 * so their steps depend on order. The rounding rule is passed explicitly as half away from zero,
 * which matches std::round in the expected values.
 */
#include "engines/common/corrosion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "platform/boxes.h"
#include "tests/support/exit_code.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfAwayFromZero;

using namespace engine;
using platform::boxes::Answer;

namespace {

using test_support::exit_code_of;

// Routes message boxes into boxes_ for the length of one test. Questions receive answer_, which
// starts as No, so a test has to choose Yes before it can see a call return after a question.
class Corrosion : public ::testing::Test {
protected:
  void SetUp() override {
    platform::boxes::set_handler([this](const platform::boxes::Box& box) {
      boxes_.push_back(box);
      return box.kind == platform::boxes::BoxKind::Question ? answer_ : Answer::Ok;
    });
  }
  // The handler captures this, so it has to be removed before the fixture is destroyed.
  void TearDown() override { platform::boxes::set_handler({}); }
  // Gives an empty string when no box has appeared, so a missing message shows up as a failed
  // comparison and not as an access to an empty vector.
  std::string last_box() const { return boxes_.empty() ? "" : boxes_.back().text; }

  std::vector<platform::boxes::Box> boxes_;
  Answer answer_ = Answer::No;
};

// The same rate on all four faces, so a test changes just the slots it is about.
corrosion_inputs by_rates(int life, double rate) {
  corrosion_inputs in;
  in.mode = 1;
  in.life = life;
  for (double& r : in.rates) r = rate;
  return in;
}

// A catalog candidate with the coefficients 100, 110, 120, 130, 140.
SectionCandidates one_sheet_pile(int number, double z, double i, double a, double depth) {
  SectionCandidates table;
  // The candidate under test sits at index 0, and rows and extras must be the same size because
  // both are read with that index.
  table.rows.resize(2);
  table.extras.resize(2);
  table.count = 1;
  table.rows[0].number = number;
  table.rows[0].z = z;
  table.rows[0].i = i;
  table.rows[0].a = a;
  // The steps of 10 make an interpolated coefficient easy to follow: a ratio of 0.5 gives 120 and
  // a ratio of 1.0 gives 140.
  for (int k = 0; k < 5; ++k) table.extras[0].corrosion_coefficients[k] = 100 + 10 * k;
  table.extras[0].depth_value = depth;
  return table;
}

}  // namespace

TEST_F(Corrosion, AllowancesFromLifeRatesAndProtection) {
  corrosion_inputs in = by_rates(50, 0.1);
  corrosion_allowances(kHalfAwayFromZero, in);
  for (double t : in.allowances) EXPECT_DOUBLE_EQ(t, 5.0);
  // 50 years at 0.1 mm give 5 mm everywhere. The zones agree, so one case serves both.
  EXPECT_EQ(in.result, 1);

  in = by_rates(50, 0.1);
  // The lower rate on face 2 gives 50 x 0.02 = 1.0 mm. That stays under the protected 2.30 mm of
  // face 1, so zone 1 is not swapped.
  in.rates[2] = in.rates[3] = 0.02;
  in.protected_zone = 2;
  in.protection_years = 30;
  in.efficiency = 0.9;
  corrosion_allowances(kHalfAwayFromZero, in);
  EXPECT_DOUBLE_EQ(in.allowances[1], 2.30);  // ((50 - 30) + 0.1 x 30) x 0.1
  EXPECT_DOUBLE_EQ(in.allowances[0], 5.0);
  EXPECT_DOUBLE_EQ(in.allowances[3], 1.0);
  EXPECT_EQ(in.swapped[1], 0);
  // Face 1 now loses 5.0 mm in zone 0 and 2.30 mm in zone 1, so each zone needs its own case.
  EXPECT_EQ(in.result, 0);

  // Under mud only, zone 1 is protected whatever the zone, and zone 0 takes its values.
  in = by_rates(50, 0.1);
  in.rates[2] = in.rates[3] = 0.02;
  in.mud_only = 1;
  in.protected_zone = 3;
  in.protection_years = 30;
  in.efficiency = 0.9;
  corrosion_allowances(kHalfAwayFromZero, in);
  // Protection covers both zones in the input, yet zone 0 shows 2.30 because it is copied from
  // zone 1. Both zones then count as one case.
  EXPECT_DOUBLE_EQ(in.allowances[0], 2.30);
  EXPECT_DOUBLE_EQ(in.allowances[1], 2.30);
  EXPECT_DOUBLE_EQ(in.allowances[2], 1.0);
  EXPECT_EQ(in.result, 1);
}

TEST_F(Corrosion, ProtectionErrors) {
  corrosion_inputs in = by_rates(50, 0.1);
  // protection_years is still 0 here, so the check against the life passes and the conflict
  // between mud and protection is the one reported.
  in.protected_zone = 1;
  in.mud_only = 1;
  EXPECT_EQ(exit_code_of([&] { corrosion_allowances(kHalfAwayFromZero, in); }), 1);
  EXPECT_EQ(last_box(), "(ERROR)-腐食後の検討が海底泥層中のみで電気防食が海中部のみに設定されています.");
  // Lifting the mud restriction removes the first conflict, leaving 51 protected years against a
  // life of 50 as the single cause.
  in.mud_only = 0;
  in.protection_years = 51;
  EXPECT_EQ(exit_code_of([&] { corrosion_allowances(kHalfAwayFromZero, in); }), 1);
  EXPECT_EQ(last_box(),
            "(ERROR)-実際の耐用年数よりも電気防食年数の方が長くなっています.\n\n電気防食年数は耐用年数以内にして下さい.");
}

TEST_F(Corrosion, GivenAllowancesSwapAndResults) {
  corrosion_inputs in;
  in.mode = 3;
  // Face 2 is given the larger loss on purpose: the pair has to come back as 2.0 and 1.0 with both
  // flags set.
  in.given[0] = 1.0;
  in.given[1] = 2.0;
  corrosion_allowances(kHalfAwayFromZero, in);
  EXPECT_DOUBLE_EQ(in.allowances[0], 2.0);
  EXPECT_DOUBLE_EQ(in.allowances[1], 2.0);
  EXPECT_DOUBLE_EQ(in.allowances[2], 1.0);
  EXPECT_DOUBLE_EQ(in.allowances[3], 1.0);
  EXPECT_EQ(in.swapped[0], 1);
  EXPECT_EQ(in.swapped[1], 1);
  EXPECT_EQ(in.result, 1);

  // The same inputs are used again. Zero allowances on both faces mean no corrosion case at all,
  // hence -1 where the call before gave 1.
  in.given[0] = in.given[1] = 0;
  corrosion_allowances(kHalfAwayFromZero, in);
  EXPECT_EQ(in.result, -1);
  // A real allowance of 1 mm is present, so the -1 below comes from skip and not from an absence
  // of corrosion.
  in.given[0] = 1;
  in.skip = 1;
  corrosion_allowances(kHalfAwayFromZero, in);
  EXPECT_EQ(in.result, -1);

  corrosion_inputs off;
  off.corrosion_switch = 1;
  off.mode = 3;
  // The 3 mm given here must not reach the allowances, because the switch ends the calculation
  // before they are filled.
  off.given[0] = 3;
  corrosion_allowances(kHalfAwayFromZero, off);
  EXPECT_EQ(off.result, -1);
  EXPECT_DOUBLE_EQ(off.allowances[0], 0);

  corrosion_inputs added;
  added.user_added = 1;
  // Equal rates give one case, differing rates two, and 100 % in both zones none. The allowances
  // play no part in these results.
  added.reduction_rates[0] = added.reduction_rates[1] = 90;
  corrosion_allowances(kHalfAwayFromZero, added);
  EXPECT_EQ(added.result, 1);
  added.reduction_rates[1] = 80;
  corrosion_allowances(kHalfAwayFromZero, added);
  EXPECT_EQ(added.result, 0);
  added.reduction_rates[0] = added.reduction_rates[1] = 100;
  corrosion_allowances(kHalfAwayFromZero, added);
  EXPECT_EQ(added.result, -1);
}

TEST_F(Corrosion, CatalogSheetPileCoefficientByAllowanceRatio) {
  SectionCorrosionSettings settings;
  settings.member_kind = formats::kSteelCatalog;
  auto table = one_sheet_pile(2, 874, 8740, 153, 100);
  // r = 0.5 takes alpha 120 directly; r = 0.6 is 0.4 of the way to 130.
  const double t1[2] = {2, 2.5}, t2[2] = {1, 1.5};
  double ratio[2] = {};
  EXPECT_EQ(apply_corrosion_to_section(kHalfAwayFromZero, table, 0, settings, 200, t1, t2, ratio), 0);
  // A reference into the table, so the checks after each later call see the values that call
  // wrote.
  const section_entry& e = table.rows[0];
  EXPECT_DOUBLE_EQ(ratio[0], 0.5);
  EXPECT_DOUBLE_EQ(ratio[1], 0.6);
  EXPECT_DOUBLE_EQ(e.z_corroded_unrounded[0], 874 - 120 * 2);
  EXPECT_DOUBLE_EQ(e.z_corroded[0], 634);
  // The interpolated coefficient is 124, so the loss is 310 and Z is 564. The tolerance allows for
  // floating-point error in the interpolation.
  EXPECT_NEAR(e.z_corroded_unrounded[1], 874 - 124 * 2.5, 1e-9);
  EXPECT_DOUBLE_EQ(e.z_corroded[1], 564);
  EXPECT_DOUBLE_EQ(e.i_corroded[0], std::round((100 - 1.5) * 634 / 10.0));
  EXPECT_DOUBLE_EQ(e.ei_corroded[0], 200 * 1e6 * e.i_corroded[0] * 1e-8);
  // 0.73 is 634 / 874 to two decimals. The area shrinks by it although the stored Z ratio is 1.0
  // under this switch.
  EXPECT_DOUBLE_EQ(e.a_corroded[0], kHalfAwayFromZero.round_to_decimals(153 * 0.73, 1));
  EXPECT_DOUBLE_EQ(e.z_ratio_corroded[0], 1.0);

  // The other corrosion switch scales Z, I and A by the Z ratio, which it keeps.
  settings.corrosion_switch = 1;
  apply_corrosion_to_section(kHalfAwayFromZero, table, 0, settings, 200, t1, t2, ratio);
  EXPECT_DOUBLE_EQ(e.z_ratio_corroded[0], 0.73);
  // 638 here against 634 before: this switch multiplies by the rounded ratio instead of using the
  // coefficient result.
  EXPECT_DOUBLE_EQ(e.z_corroded[0], std::round(874 * 0.73));
  EXPECT_DOUBLE_EQ(e.i_corroded[0], std::round(8740 * 0.73));

  // Significant digits truncate Z and I.
  settings.corrosion_switch = 0;
  settings.significant_digits = 2;
  apply_corrosion_to_section(kHalfAwayFromZero, table, 0, settings, 200, t1, t2, ratio);
  EXPECT_DOUBLE_EQ(e.z_corroded[0], 630);
  EXPECT_DOUBLE_EQ(e.i_corroded[0], 6200);
}

TEST_F(Corrosion, HatSectionsUseHalfTheirDepthValue) {
  SectionCorrosionSettings settings;
  settings.member_kind = formats::kSteelCatalog;
  const double t1[2] = {2, 2}, t2[2] = {2, 2};
  double ratio[2] = {};
  // 11 and 14 are the ends of the halved range, and 10 and 15 lie just outside it, so a shifted
  // limit shows up on either side.
  for (int number : {10, 11, 14, 15}) {
    auto table = one_sheet_pile(number, 1610, 24400, 160.4, 300);
    apply_corrosion_to_section(kHalfAwayFromZero, table, 0, settings, 200, t1, t2, ratio);
    const double depth = (number >= 11 && number <= 14) ? 150 : 300;
    EXPECT_DOUBLE_EQ(table.rows[0].i_corroded[1], std::round((depth - 2) * (1610 - 280) / 10.0)) << number;
  }
}

TEST_F(Corrosion, SheetPileFailures) {
  SectionCorrosionSettings settings;
  settings.member_kind = formats::kPickedSteel;
  auto table = one_sheet_pile(2, 874, 8740, 153, 100);
  double ratio[2] = {};
  // 7 mm at the coefficient 140 would take 980 off a Z of 874. Equal faces keep the ratio at 1.0,
  // so this reaches the strength check and not the fatal one.
  const double big[2] = {7, 7}, t2[2] = {7, 7};
  EXPECT_EQ(apply_corrosion_to_section(kHalfAwayFromZero, table, 0, settings, 200, big, t2, ratio), 1);
  // The section function does not reorder its faces. Passing the larger loss as t2 gives a ratio
  // of 2.0 and ends the run.
  const double t1[2] = {1, 1}, larger[2] = {2, 2};
  EXPECT_EQ(
      exit_code_of([&] { apply_corrosion_to_section(kHalfAwayFromZero, table, 0, settings, 200, t1, larger, ratio); }),
      1);
  EXPECT_EQ(last_box(), "(ERROR)-t2/t1が 1.0 よりも大きくなりました.");
}

TEST_F(Corrosion, UserAddedSheetPileByReductionRate) {
  SectionCorrosionSettings settings;
  settings.member_kind = formats::kPickedSteel;
  settings.reduction_rates[0] = 80;
  // Zone 1 keeps 0 % and so fails, while the checks below require zone 0 to hold its full set of
  // values all the same.
  settings.reduction_rates[1] = 0;
  auto table = one_sheet_pile(3, 1000, 12345, 150, 0);
  // Marking the row as user-added is what selects the percentages. The catalog coefficients and
  // the depth of 0 are then not used.
  table.rows[0].user_added = 1;
  const double t[2] = {0, 0};
  double ratio[2] = {};
  EXPECT_EQ(apply_corrosion_to_section(kHalfAwayFromZero, table, 0, settings, 200, t, t, ratio), 1);  // zone 1 at 0 %
  const section_entry& e = table.rows[0];
  EXPECT_DOUBLE_EQ(e.z_corroded[0], 800);
  // 12345 x 0.8 is exactly 9876, so this value does not depend on the rounding rule.
  EXPECT_DOUBLE_EQ(e.i_corroded[0], 9876);
  EXPECT_DOUBLE_EQ(e.a_corroded[0], 120);
  EXPECT_DOUBLE_EQ(e.z_ratio_corroded[0], 0.8);
  EXPECT_DOUBLE_EQ(ratio[0], 0);
}

TEST_F(Corrosion, SteelPipes) {
  EXPECT_NEAR(pipe_joint_spacing(800, 1), (std::sqrt(1600.0 - 64) + 40 + 7.6 - 80) * 10, 1e-9);
  EXPECT_NEAR(pipe_joint_spacing(800, 1), 67.9, 0.05);
  // A negative code counts as its positive one, so -2 gives the 180 mm of code 2.
  EXPECT_DOUBLE_EQ(pipe_joint_spacing(800, -2), 180);
  EXPECT_DOUBLE_EQ(pipe_joint_spacing(800, 9), 0);
  // 120 matches no code and is returned as the spacing itself.
  EXPECT_DOUBLE_EQ(pipe_joint_spacing(800, 120), 120);

  // ei starts at -1 so that an untouched value can be told from a computed one.
  double z = 0, i = 0, ei = -1, pitch = 0, ratio = 0, a = 0;
  corroded_pipe_section(kHalfAwayFromZero, 0, 200, 0, 800, 12, 0, 0, 9, z, i, ei, pitch, ratio, a);
  EXPECT_DOUBLE_EQ(i, std::round(kPi / 64 * (std::pow(80, 4) - std::pow(77.6, 4))));
  EXPECT_DOUBLE_EQ(z, std::round(2 * i / 80));
  EXPECT_DOUBLE_EQ(a, kHalfAwayFromZero.round_to_decimals(kPi / 4 * (80 * 80 - 77.6 * 77.6), 1));
  EXPECT_EQ(ei, -1);  // not written for the plain section

  // Equal allowances on both faces: a thinner concentric ring.
  corroded_pipe_section(kHalfAwayFromZero, 1, 200, 1, 800, 12, 1, 1, 9, z, i, ei, pitch, ratio, a);
  EXPECT_DOUBLE_EQ(ratio, 1.0);
  EXPECT_DOUBLE_EQ(i, std::round(kPi / 64 * (std::pow(79.8, 4) - std::pow(77.6, 4))));
  // 39.9 cm is half the corroded diameter of 79.8 cm. With equal losses the axis does not shift,
  // so this is the distance to the outer face.
  EXPECT_DOUBLE_EQ(z, std::round(i / 39.9));
  EXPECT_EQ(exit_code_of([&] {
              corroded_pipe_section(kHalfAwayFromZero, 1, 200, 1, 800, 12, 1, 2, 9, z, i, ei, pitch, ratio, a);
            }),
            1);
  // Corroded through: no strength left.
  EXPECT_EQ(corroded_pipe_section(kHalfAwayFromZero, 1, 200, 1, 800, 12, 60, 60, 9, z, i, ei, pitch, ratio, a), 1);
}

// Unequal allowances: the more corroded half (t1 = 3 mm, u = 79.4 cm) and the
// other (t2 = 1 mm, w = 79.8 cm) move the neutral axis by
// e = (u^3 - w^3) / (12 A) toward the other half, and Z' is I' over the far fibre.
TEST_F(Corrosion, UnequallyCorrodedPipeShiftsItsNeutralAxis) {
  const CorrodedPipeRing r = corroded_pipe_ring(800, 12, 3, 1);
  EXPECT_DOUBLE_EQ(r.u, 79.4);
  EXPECT_DOUBLE_EQ(r.w, 79.8);
  EXPECT_DOUBLE_EQ(r.c, 77.6);
  const double area = kPi / 8 * (79.4 * 79.4 + 79.8 * 79.8) - kPi / 4 * 77.6 * 77.6;
  EXPECT_NEAR(r.area, area, 1e-9);
  // The half-disc moments of the code reduce to this shorter form. Its value is about -2.57 cm.
  EXPECT_NEAR(r.shift, (std::pow(79.4, 3) - std::pow(79.8, 3)) / (12 * area), 1e-9);
  EXPECT_LT(r.shift, 0.0);
  // The axis moves away from the more corroded half, so that half's outer face is the far one, at
  // about 42.27 cm against 37.33 cm on the other side.
  EXPECT_NEAR(r.extreme_fibre, 79.4 / 2 - r.shift, 1e-12);

  double z = 0, i = 0, ei = 0, pitch = 0, ratio = 0, a = 0;
  corroded_pipe_section(kHalfAwayFromZero, 1, 200, 1, 800, 12, 3, 1, 9, z, i, ei, pitch, ratio, a);
  // Without the last term the inertia would be about 1626 cm4 too large, so this would expose a
  // missing move to the shifted axis.
  const double by_hand =
      kPi / 128 * (std::pow(79.4, 4) + std::pow(79.8, 4)) - kPi / 64 * std::pow(77.6, 4) - area * r.shift * r.shift;
  EXPECT_DOUBLE_EQ(i, std::round(by_hand));
  EXPECT_DOUBLE_EQ(z, std::round(i / r.extreme_fibre));
}

TEST_F(Corrosion, PipeSheetPileZonesScaleTheGivenArea) {
  SectionCandidates table;
  table.rows.resize(2);
  table.extras.resize(2);
  table.count = 1;
  // The 300.0 is the given area, chosen apart from what the dimensions yield so that scaling and
  // recomputing lead to different numbers.
  table.extras[0].pipe = {800, 12, 2, 0, 0, 300.0};
  section_entry& e = table.rows[0];
  double unused = 0;
  // Fills the row the way an uncorroded wall would have it. Its area is kept aside at once,
  // because applying corrosion replaces e.a with the given 300.
  corroded_pipe_section(kHalfAwayFromZero, 0, 200, 1, 800, 12, 0, 0, 2, e.z, e.i, e.ei, e.pitch, unused, e.a);
  const double computed_a = e.a;
  SectionCorrosionSettings settings;
  settings.member_kind = formats::kPipeSheetPiles;
  const double t1[2] = {2, 1}, t2[2] = {1, 1};
  double ratio[2] = {};
  EXPECT_EQ(apply_corrosion_to_section(kHalfAwayFromZero, table, 0, settings, 200, t1, t2, ratio), 0);
  double z = 0, i = 0, ei = 0, pitch = 0, r = 0, a0 = 0;
  // Repeats zone 0 directly, with its losses of 2 and 1 mm, to get the computed corroded area that
  // the expected scaling needs.
  corroded_pipe_section(kHalfAwayFromZero, 0, 200, 1, 800, 12, 2, 1, 2, z, i, ei, pitch, r, a0);
  EXPECT_DOUBLE_EQ(e.z_corroded[0], z);
  EXPECT_DOUBLE_EQ(e.a_corroded[0], kHalfAwayFromZero.round_to_decimals(300.0 * a0 / computed_a, 1));
  EXPECT_DOUBLE_EQ(e.a, 300.0);
  EXPECT_DOUBLE_EQ(ratio[0], 0.5);
  EXPECT_DOUBLE_EQ(e.z_ratio_corroded[1], 1.0);
  // Corroding the same candidate again (the next case) still scales from the
  // computed area, not from the given one it now holds.
  const double scaled = e.a_corroded[0];
  EXPECT_EQ(apply_corrosion_to_section(kHalfAwayFromZero, table, 0, settings, 200, t1, t2, ratio), 0);
  EXPECT_DOUBLE_EQ(e.a_corroded[0], scaled);
  EXPECT_DOUBLE_EQ(e.a, 300.0);
}

TEST_F(Corrosion, HSections) {
  double z = 0, i = 0, ei = 0, ratio = -1, a = 0;
  EXPECT_EQ(corroded_h_section(kHalfAwayFromZero, 200, 300, 300, 10, 15, 0, z, i, ei, ratio, a), 0);
  // By hand, 2 x (8.4375 + 9137.8125) + 1640.25 = 19932.75. Z is then 19933 / 15, which rounds to
  // 1329.
  EXPECT_DOUBLE_EQ(i, 19933);
  EXPECT_DOUBLE_EQ(z, 1329);
  EXPECT_DOUBLE_EQ(a, 117.0);
  EXPECT_DOUBLE_EQ(ratio, 0);
  // 1 mm on every face: 2 mm off each dimension.
  corroded_h_section(kHalfAwayFromZero, 200, 300, 300, 10, 15, 1, z, i, ei, ratio, a);
  const double tf = 1.3, h = 29.8, b = 29.8, tw = 0.8, hw = h - 2 * tf;
  const double expected_i = 2 * (b * std::pow(tf, 3) / 12 + tf * b * std::pow(h / 2 - tf / 2, 2)) + tw * std::pow(hw, 3) / 12;
  EXPECT_DOUBLE_EQ(i, std::round(expected_i));
  EXPECT_DOUBLE_EQ(z, std::round(i / (h / 2)));
  EXPECT_DOUBLE_EQ(a, kHalfAwayFromZero.round_to_decimals(tw * hw + 2 * tf * b, 1));
  EXPECT_DOUBLE_EQ(ratio, 1);
  EXPECT_DOUBLE_EQ(ei, 200 * 1e6 * i * 1e-8);
}

TEST_F(Corrosion, PcSectionsDoNotCorrode) {
  auto table = one_sheet_pile(7, 6830, 119600, 997.2, 0);
  // EI is set by hand because the PC path copies it from the row. If it were left out, the
  // comparison below would prove nothing about the copy.
  table.rows[0].ei = 35 * 1e6 * 119600 * 1e-8;
  SectionCorrosionSettings settings;
  settings.member_kind = formats::kPcCatalog2;
  // The allowances are nonzero on purpose: they must have no effect on Z, EI or the ratios.
  const double t[2] = {2, 2};
  double ratio[2] = {};
  EXPECT_EQ(apply_corrosion_to_section(kHalfAwayFromZero, table, 0, settings, 35, t, t, ratio), 0);
  EXPECT_DOUBLE_EQ(table.rows[0].z_corroded[1], 6830);
  EXPECT_DOUBLE_EQ(table.rows[0].ei_corroded[0], table.rows[0].ei);
  EXPECT_DOUBLE_EQ(table.rows[0].z_ratio_corroded[0], 1.0);
  EXPECT_DOUBLE_EQ(ratio[1], 1.0);
}

TEST_F(Corrosion, RangeQuestions) {
  // The preset answer is still No, so the question ends the run with code 1. Z = 500 is within
  // range, which leaves 3.5 mm against 3 mm as the cause.
  EXPECT_EQ(exit_code_of([] { warn_corrosion_range(formats::kSteelCatalog, 3, 374, 0, 0, 3.5, 500, "Ⅱ型"); }), 1);
  EXPECT_EQ(last_box(),
            "[Ⅱ型                            ]\n腐食しろ(計算) t1=   3.500mm > 腐食しろ(最大) t1=   3.000mm\n\n"
            "腐食しろが断面性能表の最大値を越えています.\n計算を続行しますか？");
  answer_ = Answer::Yes;
  // t1 = 2 is under the limit of 3, so the second test is reached and 300 against 374 raises the
  // other question. Yes lets the call return 1.
  EXPECT_EQ(warn_corrosion_range(formats::kPickedSteel, 3, 374, 1, 0, 2, 300, "Ⅱ型"), 1);
  EXPECT_EQ(last_box(),
            "[Ⅱ型                            ]\n断面係数(計算) Z=       300cm3/m < 断面係数(最小) Z=約       374cm3/m\n\n"
            "腐食後のＺが断面性能表の範囲外の可能性があります.\n計算を続行しますか？");
  // Emptied so that the final check proves that none of the four calls below put up a box.
  boxes_.clear();
  EXPECT_EQ(warn_corrosion_range(formats::kSteelCatalog, 3, 374, 0, 0, 2, 500, "Ⅱ型"), 0);
  // This call and the two after it use values outside the limits and differ in what silences them:
  // a user-added section, a result of -1 and a pipe member.
  EXPECT_EQ(warn_corrosion_range(formats::kPickedSteel, 3, 374, 0, 1, 9, 0, "USER"), 0);
  EXPECT_EQ(warn_corrosion_range(formats::kSteelCatalog, 3, 374, -1, 0, 9, 0, "Ⅱ型"), 0);
  EXPECT_EQ(warn_corrosion_range(formats::kPipeSheetPiles, 3, 374, 0, 0, 9, 0, "pipe"), 0);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(Corrosion, AllowableStresses) {
  section_entry steel;
  AllowableStressSettings settings;
  settings.allowable_switch = 1;
  double allowable[3], second[3];
  settings.member_kind = formats::kSteelCatalog;
  section_allowable_stresses(0, steel, settings, allowable, second, 1);
  EXPECT_DOUBLE_EQ(allowable[0], 180);
  EXPECT_DOUBLE_EQ(allowable[1], 270);
  EXPECT_DOUBLE_EQ(allowable[2], 270);
  EXPECT_DOUBLE_EQ(second[0], 0);
  settings.member_kind = formats::kPipePiles;
  section_allowable_stresses(0, steel, settings, allowable, second, 1);
  EXPECT_DOUBLE_EQ(allowable[0], 140);
  EXPECT_DOUBLE_EQ(allowable[1], 210);

  settings.allowable_switch = 0;
  settings.member_kind = formats::kPipeSheetPiles;
  // One given value among defaults: the seismic case has to become 300 while the others keep the
  // 185 base and its 1.5 multiple.
  settings.given[1] = 300;
  section_allowable_stresses(0, steel, settings, allowable, second, 1);
  EXPECT_DOUBLE_EQ(allowable[0], 185);
  EXPECT_DOUBLE_EQ(allowable[1], 300);
  EXPECT_DOUBLE_EQ(allowable[2], 277.5);
  // 1.1 x 185, which shows that the second triple does not follow the given 300.
  EXPECT_DOUBLE_EQ(second[0], 203.5);
  EXPECT_DOUBLE_EQ(second[1], 277.5);
  settings.construction_only = true;
  section_allowable_stresses(0, steel, settings, allowable, second, 1);
  // The construction stage takes the third case, 1.5 x 185, into slot 0. The 0 in slot 1 shows
  // that the 300 from the call before was cleared.
  EXPECT_DOUBLE_EQ(allowable[0], 277.5);
  EXPECT_DOUBLE_EQ(allowable[1], 0);

  section_entry pc;
  pc.cracking_moment = 82;
  pc.capacity[0] = 200;
  pc.capacity[1] = 400;
  settings.construction_only = false;
  // pc_kind is left at its default, which takes the cracking-moment branch: 82 x 0.5 = 41 for the
  // ordinary case and twice that for the seismic one.
  section_allowable_stresses(1, pc, settings, allowable, second, 0.5);
  EXPECT_DOUBLE_EQ(allowable[0], 41);
  EXPECT_DOUBLE_EQ(allowable[1], 82);
  // This kind reads the capacities instead. The third case goes back to capacity[0], so 200 is
  // expected there and not 400.
  pc.pc_kind = 1;
  section_allowable_stresses(1, pc, settings, allowable, second, 1);
  EXPECT_DOUBLE_EQ(allowable[0], 200);
  EXPECT_DOUBLE_EQ(allowable[1], 400);
  EXPECT_DOUBLE_EQ(allowable[2], 200);
}

TEST_F(Corrosion, YoungsModulus) {
  double mantissa = 0, e = 0;
  // A leftover exponent of 5 must be reset along with the missing mantissa, or E would not be 200.
  int exponent = 5;
  young_modulus(false, mantissa, exponent, e);
  EXPECT_DOUBLE_EQ(e, 200);
  EXPECT_EQ(exponent, 0);
  // The call before wrote 200 into mantissa, so it has to be cleared again for the PC default to
  // apply.
  mantissa = 0;
  young_modulus(true, mantissa, exponent, e);
  EXPECT_DOUBLE_EQ(e, 35);
  // A given mantissa is used as it stands with its exponent: 2.05 x 10^2 = 205.
  mantissa = 2.05;
  exponent = 2;
  young_modulus(false, mantissa, exponent, e);
  EXPECT_DOUBLE_EQ(e, 205);
}
