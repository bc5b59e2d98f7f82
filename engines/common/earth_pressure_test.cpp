#include "engines/common/earth_pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "platform/boxes.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfAwayFromZero;

using namespace engine;
using platform::boxes::Answer;

namespace {

using test_support::exit_code_of;

double rad(double degrees) { return degrees * kPi / 180.0; }
double deg(double radians) { return radians * 180.0 / kPi; }

// Answers boxes in order (OK / No once the queue is empty) and keeps them.
class Formulas : public ::testing::Test {
protected:
  // Exit code of a routine run as a program (0 when it returns).

  test_support::QueuedAnswers boxes_;
};

// Golden-section search for the extreme of f on [a, b].
double extreme(const std::function<double(double)>& f, double a, double b, bool maximum) {
  const double g = (std::sqrt(5.0) - 1) / 2;
  const auto better = [&](double x, double y) { return maximum ? f(x) > f(y) : f(x) < f(y); };
  double c = b - g * (b - a), d = a + g * (b - a);
  for (int i = 0; i < 200; ++i) {
    if (better(c, d)) {
      b = d;
    } else {
      a = c;
    }
    c = b - g * (b - a);
    d = a + g * (b - a);
  }
  return f((a + b) / 2);
}

// Trial-wedge (Coulomb) force on a vertical wall with a level surface, as a
// coefficient of gamma H^2 / 2, with the pseudo-static horizontal force
// kh W on the wedge. The failure plane makes the angle alpha with the
// horizontal; the wedge weight is cot(alpha). delta is the physical wall
// friction angle. The horizontal component is returned.
double wedge_active_horizontal(double phi, double delta, double kh) {
  const auto force = [&](double alpha) {
    return (std::sin(alpha - phi) + kh * std::cos(alpha - phi)) / std::cos(alpha - phi - delta) /
           std::tan(alpha);
  };
  return extreme(force, phi - std::atan(kh) + 1e-6, kPi / 2 - 1e-6, true) * std::cos(delta);
}

double wedge_passive_horizontal(double phi, double delta, double kh) {
  const auto force = [&](double alpha) {
    return (std::sin(alpha + phi) - kh * std::cos(alpha + phi)) / std::cos(alpha + phi + delta) /
           std::tan(alpha);
  };
  return extreme(force, 1e-6, kPi / 2 - phi - delta - 1e-6, false) * std::cos(delta);
}

}  // namespace

TEST_F(Formulas, RankineValuesWithAllOtherAnglesZero) {
  EXPECT_DOUBLE_EQ(active_pressure_coefficient(kHalfAwayFromZero, 0, rad(30), 0, 0, 0), 0.3333);
  EXPECT_DOUBLE_EQ(passive_pressure_coefficient(kHalfAwayFromZero, 0, rad(30), 0, 0, 0), 3.0);
  EXPECT_NEAR(deg(sand_collapse_angle(0, rad(30), 0, 0, 0, WallSide::Active)), 60.0, 1e-9);
  EXPECT_NEAR(deg(sand_collapse_angle(0, rad(30), 0, 0, 0, WallSide::Passive)), 30.0, 1e-9);
  EXPECT_TRUE(boxes_.shown.empty());
}

struct SeismicCase {
  double phi_deg, delta_deg, kh;
};

void PrintTo(const SeismicCase& c, std::ostream* os) {
  *os << "phi " << c.phi_deg << " delta " << c.delta_deg << " kh " << c.kh;
}

class MononobeOkabe : public Formulas, public ::testing::WithParamInterface<SeismicCase> {};

TEST_P(MononobeOkabe, CoefficientsAgreeWithTheTrialWedge) {
  const SeismicCase c = GetParam();
  const double theta = std::atan(c.kh);
  const double phi = rad(c.phi_deg), delta = rad(c.delta_deg);
  EXPECT_NEAR(active_pressure_coefficient(kHalfAwayFromZero, 0, phi, delta, 0, theta),
              wedge_active_horizontal(phi, delta, c.kh), 0.00005 + 1e-9);
  // The passive wall friction is entered with its sign reversed.
  EXPECT_NEAR(passive_pressure_coefficient(kHalfAwayFromZero, 0, phi, -delta, 0, theta),
              wedge_passive_horizontal(phi, delta, c.kh), 0.00005 + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(WallFrictionAndSeismicAngle, MononobeOkabe,
                         ::testing::Values(SeismicCase{30, 15, 0.1}, SeismicCase{35, 17.5, 0.2},
                                           SeismicCase{25, 10, 0.15}, SeismicCase{40, 15, 0.25},
                                           SeismicCase{30, 0, 0.0}, SeismicCase{32, 16, 0.0}));

TEST_F(Formulas, ActiveCollapseAngleMaximisesTheTrialWedge) {
  // The angle of the wedge with the largest force is the collapse angle.
  const double phi = rad(30), delta = rad(15), kh = 0.15;
  const auto force = [&](double alpha) {
    return (std::sin(alpha - phi) + kh * std::cos(alpha - phi)) / std::cos(alpha - phi - delta) /
           std::tan(alpha);
  };
  double best = 0, best_force = -1;
  for (double alpha = rad(20); alpha < rad(89); alpha += 1e-5) {
    if (force(alpha) > best_force) best_force = force(alpha), best = alpha;
  }
  EXPECT_NEAR(sand_collapse_angle(0, phi, delta, 0, std::atan(kh), WallSide::Active), best, 2e-5);
}

TEST_F(Formulas, SandyIntensity) {
  EXPECT_DOUBLE_EQ(sand_pressure_intensity(kHalfAwayFromZero, 0.3333, 18, 10, 0.2, 0, 0), 9.332);
  // A sloping surface spreads the surcharge: w cos(psi) / cos(psi - beta).
  EXPECT_DOUBLE_EQ(sand_pressure_intensity(kHalfAwayFromZero, 0.5, 0, 10, 0, 0, rad(60)), 10.0);
}

TEST_F(Formulas, NegativeRootsAskAndGoOnWithZeroOrEnd) {
  // phi below the seismic angle makes every root negative.
  const double phi = rad(10), theta = rad(20);
  boxes_.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
  EXPECT_EQ(sand_collapse_angle(0, phi, 0, 0, theta, WallSide::Active), 0.0);
  // With the root taken as 0: cos^2(phi - theta) / cos^2(theta).
  EXPECT_DOUBLE_EQ(
      active_pressure_coefficient(kHalfAwayFromZero, 0, phi, 0, 0, theta),
      kHalfAwayFromZero.round_to_decimals(std::pow(std::cos(phi - theta), 2) / std::pow(std::cos(theta), 2), 4));
  EXPECT_EQ(sand_collapse_angle(0, phi, 0, 0, theta, WallSide::Passive), 0.0);
  ASSERT_EQ(boxes_.shown.size(), 3U);
  EXPECT_EQ(boxes_.shown[0].caption, "waring");
  EXPECT_EQ(boxes_.shown[0].text,
            "砂質土主働崩壊角計算式の√内が負の値になりました．\n\n        主働崩壊角を0.0として計算を続行しますか？");
  EXPECT_EQ(boxes_.shown[1].text,
            "主働土圧係数計算式の√内が負の値になりました．\n\n      0.0として計算を続行しますか？");
  EXPECT_EQ(boxes_.shown[2].text,
            "砂質土受働崩壊角計算式の√内が負の値になりました．\n\n        受働崩壊角を0.0として計算を続行しますか？");

  EXPECT_EQ(exit_code_of([&] { passive_pressure_coefficient(kHalfAwayFromZero, 0, phi, 0, 0, theta); }), 1);
  EXPECT_EQ(boxes_.shown.back().text,
            "受働土圧係数計算式の√内が負の値になりました．\n\n      0.0として計算を続行しますか？");
}

// Coulomb's passive coefficient as the bed rises toward the sea (beta above
// 0): it grows without bound as the root of its denominator nears 1 and, past
// that pole, the formula's values fall again as the bed rises further, which
// no wedge gives: the coefficient is bounded only below the pole.
TEST_F(Formulas, ThePassiveCoefficientIsBoundedOnlyBelowThePoleOfItsDenominator) {
  const double phi = rad(55), delta = rad(-15);
  EXPECT_TRUE(passive_coefficient_bounded(rad(19.5), phi, delta, 0, 0));
  EXPECT_FALSE(passive_coefficient_bounded(rad(20.5), phi, delta, 0, 0));
  EXPECT_FALSE(passive_coefficient_bounded(rad(25), phi, delta, 0, 0));
  const double near = passive_pressure_coefficient(kHalfAwayFromZero, rad(19.5), phi, delta, 0, 0);
  const double nearer = passive_pressure_coefficient(kHalfAwayFromZero, rad(19.9), phi, delta, 0, 0);
  const double beyond = passive_pressure_coefficient(kHalfAwayFromZero, rad(25), phi, delta, 0, 0);
  EXPECT_GT(near, 4e4);
  EXPECT_GT(nearer, 1e6);
  EXPECT_LT(beyond, near) << "past the pole the formula's value falls as the bed rises";
  // A level bed with phi 40 lies far below it.
  EXPECT_TRUE(passive_coefficient_bounded(0, rad(40), delta, 0, 0));
}

TEST_F(Formulas, ClaySeismicCollapseAngle) {
  const double theta = std::atan(0.2);
  // Standard form: tan(zeta)^2 = 1 - tan(theta) (S + 2w) / (2c).
  const double standard = clay_seismic_collapse_angle(1, -5, 40, 10, 30, theta, ClayAngleForm::Standard, 1, 45);
  EXPECT_NEAR(std::pow(std::tan(standard), 2), 1 - 0.2 * 60 / 60, 1e-12);
  // Okabe form: cos(2 zeta + theta) ... from its definition.
  const double okabe = clay_seismic_collapse_angle(1, -5, 40, 10, 30, theta, ClayAngleForm::Okabe, 1, 45);
  const double x = std::sin(theta) + 2 * 30 * std::cos(theta) / 50;
  EXPECT_NEAR(std::tan(kPi / 2 - 2 * okabe), std::sin(theta) / std::sqrt(x * x - std::pow(std::sin(theta), 2)), 1e-9);
  // The given angle, whatever the cohesion; no cohesion otherwise gives -1.
  EXPECT_DOUBLE_EQ(clay_seismic_collapse_angle(1, 0, 40, 10, 0, theta, ClayAngleForm::Standard, 3, 30), rad(30));
  EXPECT_EQ(clay_seismic_collapse_angle(1, 0, 40, 10, 0, theta, ClayAngleForm::Standard, 1, 30), -1.0);
  EXPECT_EQ(clay_seismic_collapse_angle(1, 0, 40, 10, 0, theta, ClayAngleForm::Okabe, 3, 30), -1.0);
  // Okabe's form as the fall-back of a negative root: its angle, or the
  // default angle where it has none.
  EXPECT_DOUBLE_EQ(clay_okabe_angle_or_default(1, -5, 40, 10, 30, theta, 45), okabe);
  EXPECT_DOUBLE_EQ(clay_okabe_angle_or_default(1, 0, 40, 10, 0, theta, 30), rad(30));
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(Formulas, NegativeClayRootReturnsTheRootWithANoticeWhenAsked) {
  const double theta = std::atan(0.3);
  const double r = clay_seismic_collapse_angle(0, -2.5, 100, 0, 5, theta, ClayAngleForm::Standard, 1, 30);
  EXPECT_NEAR(r, 1 - 0.3 * 100 / 10, 1e-12);
  EXPECT_TRUE(boxes_.shown.empty());
  clay_seismic_collapse_angle(1, -2.5, 100, 0, 5, theta, ClayAngleForm::Standard, 1, 30);
  ASSERT_EQ(boxes_.shown.size(), 1U);
  EXPECT_EQ(boxes_.shown[0].kind, platform::boxes::BoxKind::Notice);
  EXPECT_EQ(boxes_.shown[0].icon, platform::boxes::BoxIcon::Warning);
  EXPECT_EQ(boxes_.shown[0].caption, "（地震時）粘性土崩壊角計算");
  EXPECT_EQ(boxes_.shown[0].text,
            "【土層 -2.500m】\n\n"
            "基準の方法による計算式の√内が負の値になりました．\n\n指定の崩壊角計算方法で処理を続行します．");
}

TEST_F(Formulas, OrdinaryClayIntensityBySwitch) {
  double f = 0, l = 0;
  ClayPressureSwitches s;
  s.consolidation_coefficient = 0.5;
  s.ordinary_method = 0;
  EXPECT_DOUBLE_EQ(clay_pressure_intensity(kHalfAwayFromZero, 0, 5, 20, 10, 20, 0, 0, LayerPoint::Top, s, 1, f, l), 15);
  EXPECT_DOUBLE_EQ(f, -10);
  EXPECT_DOUBLE_EQ(l, 15);
  s.ordinary_method = 1;
  EXPECT_DOUBLE_EQ(clay_pressure_intensity(kHalfAwayFromZero, 0, 5, 20, 10, 20, 0, 0, LayerPoint::Top, s, 1, f, l),
                   -10);
  EXPECT_DOUBLE_EQ(l, kNoCandidate);
  s.ordinary_method = 2;
  EXPECT_DOUBLE_EQ(clay_pressure_intensity(kHalfAwayFromZero, 0, 5, 20, 10, 20, 0, 0, LayerPoint::Top, s, 1, f, l), 15);
  EXPECT_DOUBLE_EQ(f, kNoCandidate);
}

TEST_F(Formulas, SeismicClayIntensity) {
  double f = 0, l = 0;
  ClayPressureSwitches s;
  s.consolidation_coefficient = 0.5;
  s.seismic_formula = 2;
  s.seismic_method = 2;
  // pi/4 and theta 0 without the cohesion term give S.
  EXPECT_DOUBLE_EQ(
      clay_pressure_intensity(kHalfAwayFromZero, 1, 2, 37.5, 10, 20, kPi / 4, 0, LayerPoint::Top, s, 0, f, l), 47.5);
  EXPECT_DOUBLE_EQ(l, kNoCandidate);
  // The formula with the seismic angle.
  const double zeta = rad(40), theta = std::atan(0.15);
  const double expected = kHalfAwayFromZero.round_to_decimals(
      47.5 * std::sin(zeta + theta) / (std::cos(theta) * std::sin(zeta)) - 20 / (std::cos(zeta) * std::sin(zeta)), 3);
  EXPECT_DOUBLE_EQ(
      clay_pressure_intensity(kHalfAwayFromZero, 1, 2, 37.5, 10, 20, zeta, theta, LayerPoint::Top, s, 1, f, l),
      expected);
  // 10 m below the reference level, and at a layer bottom under methods 1 and 4,
  // the ordinary formula S - 2c takes over; seismic-formula 1 takes the larger.
  s.seismic_formula = 1;
  EXPECT_DOUBLE_EQ(clay_pressure_intensity(kHalfAwayFromZero, 1, 10, 60, 10, 20, 0, theta, LayerPoint::Top, s, 1, f, l),
                   35);
  EXPECT_DOUBLE_EQ(f, 30);
  s.seismic_method = 4;
  EXPECT_DOUBLE_EQ(
      clay_pressure_intensity(kHalfAwayFromZero, 1, 3, 80, 0, 10, 0, theta, LayerPoint::Bottom, s, 1, f, l), 60);
  EXPECT_DOUBLE_EQ(l, 40);
}

TEST_F(Formulas, SeismicClayWithoutCollapseAngleEndsTheRun) {
  ClayPressureSwitches s;
  double f = 0, l = 0;
  EXPECT_EQ(exit_code_of([&] {
              clay_pressure_intensity(kHalfAwayFromZero, 1, 2, 40, 0, 20, 0, 0.1, LayerPoint::Top, s, 1, f, l);
            }),
            1);
  ASSERT_EQ(boxes_.shown.size(), 1U);
  EXPECT_EQ(boxes_.shown[0].caption, "error");
  EXPECT_EQ(boxes_.shown[0].text,
            "地震時粘性土の崩壊角が0.0のため土圧が計算できません.\n\n崩壊角既定値が0.0の可能性があります.");
}

struct BlendCase {
  const char* what;
  int seismic_switch;
  double top, thickness, p_top, p_bottom, p_reference;
  int method, upper, lower;
  double expect_top, expect_bottom;
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.what; }

class Blend : public Formulas, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(Blend, AdjustsTheBandBelowTheReferenceLevel) {
  const BlendCase c = GetParam();
  double top = c.p_top, bottom = c.p_bottom;
  blend_pressure_near_level(kHalfAwayFromZero, c.seismic_switch, c.top, c.thickness, top, bottom, c.p_reference, -10.0,
                            c.method, c.upper, c.lower);
  EXPECT_DOUBLE_EQ(top, c.expect_top) << c.what;
  EXPECT_DOUBLE_EQ(bottom, c.expect_bottom) << c.what;
}

// The reference level is -10, its band runs to -20.
INSTANTIATE_TEST_SUITE_P(
    Cases, Blend,
    ::testing::Values(
        BlendCase{"ordinary case untouched", 0, -10, 4, 50, 30, 0, 1, 1, 1, 50, 30},
        BlendCase{"layer above the reference level", 1, -6, 4, 50, 30, 0, 1, 1, 1, 50, 30},
        BlendCase{"method 1 runs linearly to the band end", 1, -10, 4, 20, 70, 0, 1, 0, 0, 20, 40},
        BlendCase{"method 1 holds the bottom up", 1, -10, 4, 50, 30, 0, 1, 1, 0, 50, 50},
        BlendCase{"method 2 only at the band end", 1, -14, 6, 50, 30, 0, 2, 1, 0, 50, 50},
        BlendCase{"method 2 inside the band", 1, -12, 4, 50, 30, 0, 2, 1, 0, 50, 30},
        BlendCase{"method 3 raises to the reference value", 1, -12, 4, 20, 45, 40, 3, 1, 0, 40, 45},
        BlendCase{"method 4 over the 10 m", 1, -12, 4, 20, 70, 0, 4, 0, 0, 30, 50},
        BlendCase{"method 4 and the reference value", 1, -12, 4, 20, 70, 45, 4, 1, 0, 45, 50},
        BlendCase{"below the band, lower comparison", 1, -19, 3, 50, 30, 0, 1, 1, 1, 50, 50},
        BlendCase{"below the band, no comparison", 1, -19, 3, 50, 30, 0, 1, 1, 0, 50, 30}));

TEST_F(Formulas, ClayPassivePressure) { EXPECT_DOUBLE_EQ(clay_passive_pressure(kHalfAwayFromZero, 18, 10, 20), 68); }
