#include "engines/common/layer_pressures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engines/common/failang_exchange.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "formats/failang_dat.h"
#include "platform/boxes.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/rounding_rules.h"
#include "tests/support/scratch_folder.h"

using test_support::kHalfAwayFromZero;

using namespace engine;
using platform::boxes::Answer;
namespace fs = std::filesystem;

namespace {

using test_support::exit_code_of;
using test_support::read_file;
using test_support::ScratchFolder;

double rad(double degrees) { return degrees * kPi / 180.0; }
double deg(double radians) { return radians * 180.0 / kPi; }

// Runs in a fresh folder (the program folder of the exchange) and answers
// boxes from a queue (the safe answer once it is empty).
class LayerTables : public ::testing::Test {
protected:
  // A stand-in FAILANG: a shell script that keeps what it was given in
  // FAILANG.LOG and then runs `body`.
  void install_failang(const std::string& body) {
    std::ofstream script(folder_.path() / "FAILANG");
    script << "#!/bin/sh\ncat FAILANG.DAT >> FAILANG.LOG\n" << body << "\n";
    script.close();
    fs::permissions(folder_.path() / "FAILANG", fs::perms::owner_all);
  }

  ScratchFolder folder_;
  test_support::QueuedAnswers boxes_;
};

active_layer_row active_row(double top, double thickness, formats::SoilKind kind, double phi_deg) {
  active_layer_row row;
  row.top_level = top;
  row.thickness = thickness;
  row.soil_kind = kind;
  row.phi = rad(phi_deg);
  return row;
}

}  // namespace

TEST_F(LayerTables, SandyActiveLayerInTheOrdinaryCase) {
  std::vector<active_layer_row> rows = {active_row(2, 4, formats::kSandySoil, 30), active_row(-2, 0, formats::kSandySoil, 0)};
  rows[0].overburden[0] = 0;
  rows[0].overburden[1] = 72;
  rows[0].surcharge[0] = rows[0].surcharge[1] = 10.004;  // used rounded to 2 decimals
  std::vector<active_strength_row> out(2);
  out[0].first[0] = out[0].second[1] = 99;
  compute_active_pressures(kHalfAwayFromZero, {}, 0, {rows, out, 0, 2});
  for (int p = 0; p < 2; ++p) {
    EXPECT_NEAR(deg(rows[0].collapse_angle[p]), 60.0, 1e-9);
    EXPECT_DOUBLE_EQ(out[0].k[p], 0.3333);
    EXPECT_EQ(out[0].first[p], 0);
    EXPECT_EQ(out[0].second[p], 0);
  }
  EXPECT_DOUBLE_EQ(out[0].pressure[0], 3.333);
  EXPECT_DOUBLE_EQ(out[0].pressure[1], kHalfAwayFromZero.round_to_decimals(0.3333 * 82, 3));
  EXPECT_EQ(out[1].pressure[0], 0);  // the closing row is not computed
}

TEST_F(LayerTables, CohesiveActiveLayerTakesTheDefaultOrdinaryAngle) {
  std::vector<active_layer_row> rows = {active_row(0, 5, formats::kCohesiveSoil, 0), active_row(-5, 0, formats::kSandySoil, 0)};
  rows[0].overburden[1] = 40;
  rows[0].cohesion[0] = rows[0].cohesion[1] = 30;
  std::vector<active_strength_row> out(2);
  ActivePressureSettings settings;
  settings.default_ordinary_angle_deg = 47.26;
  settings.consolidation_coefficient = 0.5;
  compute_active_pressures(kHalfAwayFromZero, settings, 0, {rows, out, 0, 2});
  EXPECT_DOUBLE_EQ(rows[0].collapse_angle[0], rad(47.3));
  EXPECT_DOUBLE_EQ(rows[0].collapse_angle[1], rad(47.3));
  EXPECT_DOUBLE_EQ(out[0].pressure[0], 0);  // max(-60, 0)
  EXPECT_DOUBLE_EQ(out[0].pressure[1], 20);  // max(-20, 20)
  EXPECT_DOUBLE_EQ(out[0].first[1], -20);
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(LayerTables, SeismicNegativeRootWithoutCohesionTermGivesTheVerticalLoad) {
  std::vector<active_layer_row> rows = {active_row(0, 4, formats::kCohesiveSoil, 0), active_row(-4, 0, formats::kSandySoil, 0)};
  rows[0].overburden[0] = 40;
  rows[0].overburden[1] = 60;
  rows[0].surcharge[0] = rows[0].surcharge[1] = 10;
  rows[0].cohesion[0] = rows[0].cohesion[1] = 5;
  rows[0].theta[0] = rows[0].theta[1] = std::atan(0.2);
  std::vector<active_strength_row> out(2);
  ActivePressureSettings settings;
  settings.reference_level = 0;
  settings.negative_root_method = 3;
  settings.seismic_formula = 2;
  settings.seismic_method = 2;
  compute_active_pressures(kHalfAwayFromZero, settings, 1, {rows, out, 0, 2});
  EXPECT_DOUBLE_EQ(rows[0].collapse_angle[0], kPi / 4);
  EXPECT_DOUBLE_EQ(out[0].pressure[0], 50);
  EXPECT_DOUBLE_EQ(out[0].pressure[1], 70);
  ASSERT_EQ(boxes_.shown.size(), 2U);  // one notice per point
  EXPECT_EQ(boxes_.shown[0].caption, "（地震時）粘性土崩壊角計算");
}

TEST_F(LayerTables, CohesiveBottomInTheBandUsesTheBandValues) {
  // Method 1: the bottom value is taken 10 m below the reference level and
  // the pressure runs linearly from the layer top down to there.
  std::vector<active_layer_row> rows = {active_row(0, 4, formats::kCohesiveSoil, 0), active_row(-4, 0, formats::kSandySoil, 0)};
  rows[0].overburden[0] = 20;
  rows[0].overburden[1] = 52;
  rows[0].band_overburden[1] = 100;
  rows[0].cohesion[0] = rows[0].cohesion[1] = rows[0].band_cohesion[1] = 10;
  std::vector<active_strength_row> out(2);
  ActivePressureSettings settings;
  settings.seismic_method = 1;
  settings.seismic_formula = 2;
  settings.default_seismic_angle_deg = 45;
  settings.negative_root_method = 0;
  compute_active_pressures(kHalfAwayFromZero, settings, 1, {rows, out, 0, 2});
  EXPECT_EQ(rows[0].band_marker, 1);
  // Top: S - 2c... the seismic formula at depth 0 with theta 0 and 45 degrees.
  const double top = kHalfAwayFromZero.round_to_decimals(20 - 10 / (std::cos(kPi / 4) * std::sin(kPi / 4)), 3);
  EXPECT_NEAR(out[0].pressure[0], top, 1e-9);
  // Bottom at D - 10: S - 2c = 80; then linear to the layer bottom.
  EXPECT_NEAR(out[0].pressure[1], kHalfAwayFromZero.round_to_decimals(top + (80 - top) * 4 / 10, 3), 1e-9);
}

// Clay without cohesion in the seismic case: neither form of the collapse
// angle gives one, so every point takes the angle of its negative-root method
// (the default angle where Okabe's form has none either) and its seismic
// strength from it, whatever the seismic method, on the front wall (its design
// sea bottom inside the layers) as on the anchor plate.
struct NoCohesionCase {
  const char* side;
  double reference_level;
  int seismic_method;
  int negative_root;
};

void PrintTo(const NoCohesionCase& c, std::ostream* os) {
  *os << c.side << " seismic method " << c.seismic_method << ", negative root " << c.negative_root;
}

std::vector<NoCohesionCase> no_cohesion_cases() {
  std::vector<NoCohesionCase> cases;
  for (int negative_root = 0; negative_root <= 3; ++negative_root) {
    for (int method = 1; method <= 4; ++method) cases.push_back({"front wall", -1.0, method, negative_root});
    cases.push_back({"anchor plate", 0.0, kPointwiseSeismicClayMethod, negative_root});
  }
  return cases;
}

class ClayWithoutCohesion : public LayerTables, public ::testing::WithParamInterface<NoCohesionCase> {};

TEST_P(ClayWithoutCohesion, TakesTheAngleOfItsNegativeRootMethod) {
  const NoCohesionCase& c = GetParam();
  std::vector<active_layer_row> rows = {active_row(0, 4, formats::kCohesiveSoil, 0), active_row(-4, 8, formats::kCohesiveSoil, 0), active_row(-12, 0, formats::kSandySoil, 0)};
  const double theta = std::atan(0.2);
  for (int r = 0; r < 2; ++r) {
    rows[r].overburden[0] = r * 24;
    rows[r].overburden[1] = 24 + r * 48;
    rows[r].band_overburden[0] = 20;
    rows[r].band_overburden[1] = 60;
    rows[r].surcharge[0] = rows[r].surcharge[1] = 10;
    for (double& t : rows[r].theta) t = theta;
  }
  std::vector<active_strength_row> out(3);
  ActivePressureSettings settings;
  settings.reference_level = c.reference_level;
  settings.default_seismic_angle_deg = 44;
  settings.negative_root_method = c.negative_root;
  settings.seismic_method = c.seismic_method;
  settings.seismic_formula = 2;
  EXPECT_EQ(exit_code_of([&] { compute_active_pressures(kHalfAwayFromZero, settings, 1, {rows, out, 0, 3}); }), 0);

  const bool quarter = c.negative_root >= 2;
  const double zeta = quarter ? kPi / 4 : rad(44);
  for (int r = 0; r < 2; ++r) {
    EXPECT_NEAR(rows[r].collapse_angle[0], zeta, 1e-12) << "row " << r;
    EXPECT_NEAR(rows[r].collapse_angle[1], zeta, 1e-12) << "row " << r;
  }
  // The top of the ground: S = w alone, by the seismic formula.
  const double t = quarter ? 0.0 : theta;
  EXPECT_NEAR(out[0].first[0],
              kHalfAwayFromZero.round_to_decimals(10 * std::sin(zeta + t) / (std::cos(t) * std::sin(zeta)), 3), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(SeismicAndNegativeRootMethods, ClayWithoutCohesion, ::testing::ValuesIn(no_cohesion_cases()));

TEST_F(LayerTables, ModifiedOkabeWithoutCohesionIsRankine) {
  std::vector<active_layer_row> rows = {active_row(0, 3, formats::kCPhiSoil, 30), active_row(-3, 0, formats::kSandySoil, 0)};
  rows[0].overburden[1] = 54;
  std::vector<active_strength_row> out(2);
  compute_active_pressures(kHalfAwayFromZero, {}, 0, {rows, out, 0, 2});
  EXPECT_NEAR(deg(rows[0].collapse_angle[0]), 60.0, 1e-9);
  EXPECT_DOUBLE_EQ(out[0].pressure[0], 0);
  EXPECT_DOUBLE_EQ(out[0].pressure[1], 18);
  EXPECT_DOUBLE_EQ(out[0].first[1], 18);
}

TEST_F(LayerTables, ModifiedOkabeCohesionLowersThePressureAndSteepensTheWedge) {
  active_layer_row row = active_row(0, 3, formats::kCPhiSoil, 20);
  row.overburden[0] = 60;
  row.cohesion[0] = 10;
  const double mu = modified_okabe_mu(row, 0, LayerPoint::Top);
  // For a vertical wall, level ground, no friction and no seismic angle the
  // c-phi wedge is the Rankine plane 45 + phi / 2 as well.
  EXPECT_NEAR(deg(mu), 55.0, 1e-9);
  row.collapse_angle[0] = mu;
  active_strength_row out;
  modified_okabe_pressure(kHalfAwayFromZero, row, out, 0, LayerPoint::Top);
  const double ka = std::pow(std::tan(rad(35)), 2);
  EXPECT_NEAR(out.pressure[0], 60 * ka - 2 * 10 * std::sqrt(ka), 0.002);
}

TEST_F(LayerTables, PassiveSandyAndClayLayers) {
  std::vector<passive_layer_row> rows(3);
  rows[0].top_level = -10;
  rows[0].thickness = 2;
  rows[0].phi = rad(30);
  rows[0].overburden[1] = 20;
  rows[1].top_level = -12;
  rows[1].thickness = 3;
  rows[1].soil_kind = formats::kCohesiveSoil;
  rows[1].overburden[0] = 20;
  rows[1].overburden[1] = 44;
  rows[1].cohesion[0] = 15;
  rows[1].cohesion[1] = 18;
  rows[2].top_level = -15;
  std::vector<passive_strength_row> out(3);
  out[1].kp[0] = 7;  // left as it was for a cohesive layer
  compute_passive_pressures(kHalfAwayFromZero, 40.04, 35, 1, 0, formats::kFrontWallPassiveSide, {rows, out, 0, 3});
  EXPECT_DOUBLE_EQ(out[0].kp[0], 3.0);
  EXPECT_DOUBLE_EQ(out[0].pressure[1], 60);
  EXPECT_NEAR(deg(rows[0].collapse_angle[0]), 30.0, 1e-9);
  EXPECT_DOUBLE_EQ(rows[1].collapse_angle[0], rad(40.0));
  EXPECT_DOUBLE_EQ(out[1].pressure[0], 50);
  EXPECT_DOUBLE_EQ(out[1].pressure[1], 80);
  EXPECT_EQ(out[1].kp[0], 7);
}

// A sand in front of a wall whose bed rises toward the sea (beta, the bed's
// slope reversed, above 0): the passive coefficient grows without bound as the
// root of its denominator nears 1 and has no value at 1 (phi 55, delta -15, a
// bed rising at 20 degrees) nor beyond it, and near 1 it leaves what the
// result files carry (19.9 degrees: 1.08e6). Such a layer ends the program
// naming the layer, phi, delta and the slope as typed; a bed short of that
// computes.
TEST_F(LayerTables, APassiveSandWithoutABoundedCoefficientStopsNamingTheLayer) {
  struct Case {
    double phi, delta, rising;
    bool stops;
    const char* slope_as_typed;
  };
  for (const Case& c :
       {Case{55, -15, 20, true, "-20.0"}, Case{55, -15, 19.9, true, "-19.9"}, Case{55, -15, 25, true, "-25.0"},
        Case{60, -30, 0, true, "0.0"}, Case{40, -15, 20, false, ""}, Case{35, -15, -26.6, false, ""}}) {
    SCOPED_TRACE("phi " + std::to_string(c.phi) + " rising " + std::to_string(c.rising));
    std::vector<passive_layer_row> rows(2);
    rows[0].top_level = -10;
    rows[0].thickness = 5;
    rows[0].phi = rad(c.phi);
    rows[0].delta_ordinary = rad(c.delta);
    rows[0].beta = rad(c.rising);
    rows[0].overburden[1] = 50;
    rows[1].top_level = -15;
    std::vector<passive_strength_row> out(2);
    const SlopeAsTyped bed{"海底面傾斜角", -1};
    boxes_.answers = {Answer::Yes, Answer::Yes};  // a bed falling away asks on its roots
    boxes_.shown.clear();
    const int code = exit_code_of([&] {
      compute_passive_pressures(kHalfAwayFromZero, 0, 0, 1, 0, formats::kFrontWallPassiveSide, {rows, out, 0, 2, bed});
    });
    if (!c.stops) {
      EXPECT_EQ(code, 0);
      EXPECT_TRUE(std::isfinite(out[0].pressure[1]));
      continue;
    }
    EXPECT_EQ(code, 1);
    ASSERT_FALSE(boxes_.shown.empty());
    char named[256];
    std::snprintf(named, sizeof named, "内部摩擦角 φ=%.1lf度、壁面摩擦角 δ=%.1lf度、海底面傾斜角 %s度では", c.phi,
                  c.delta, c.slope_as_typed);
    const std::string& text = boxes_.shown.back().text;
    EXPECT_NE(text.find("【受働側 土層 -10.000m～-15.000m】"), std::string::npos) << text;
    EXPECT_NE(text.find(named), std::string::npos) << text;
    EXPECT_NE(text.find("受働土圧係数が計算できません．"), std::string::npos) << text;
  }
}

// A sand of phi 50 in front of the wall (delta -15, a level bed) has a
// coefficient of 17.8361, but under the overburden of some 350 m of the
// heaviest soil its pressure passes the 1e6 kN/m2 the result files carry.
// The layer ends the program naming the layer, the level and the pressure,
// not the coefficient; a lighter overburden computes.
TEST_F(LayerTables, APassiveSandWhosePressurePassesWhatTheFilesCarryStopsNamingTheLevel) {
  for (const auto& [overburden, stops] : {std::pair{76000.0, true}, std::pair{50000.0, false}}) {
    SCOPED_TRACE("overburden " + std::to_string(overburden));
    std::vector<passive_layer_row> rows(2);
    rows[0].top_level = -18;
    rows[0].thickness = 349;
    rows[0].phi = rad(50);
    rows[0].delta_ordinary = rad(-15);
    rows[0].overburden[1] = overburden;
    rows[1].top_level = -367;
    std::vector<passive_strength_row> out(2);
    boxes_.shown.clear();
    const int code = exit_code_of([&] {
      compute_passive_pressures(kHalfAwayFromZero, 0, 0, 1, 0, formats::kFrontWallPassiveSide,
                                {rows, out, 0, 2, SlopeAsTyped{"海底面傾斜角", -1}});
    });
    if (!stops) {
      EXPECT_EQ(code, 0);
      EXPECT_DOUBLE_EQ(out[0].pressure[1], 891805.0);
      continue;
    }
    EXPECT_EQ(code, 1);
    ASSERT_FALSE(boxes_.shown.empty());
    const std::string& text = boxes_.shown.back().text;
    EXPECT_NE(text.find("【受働側 土層 -18.000m～-367.000m】"), std::string::npos) << text;
    EXPECT_NE(text.find("標高 -367.000m の受働土圧強度 1355543.600kN/m2 が、計算結果に書ける土圧強度 1000000kN/m2 を超えています．"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("受働土圧係数が計算できません"), std::string::npos) << text;
  }
}

// FAILANG is asked for the layer of the wall whose passive side it is: the
// front wall's or, in front of an anchor plate, the plate's.
TEST_F(LayerTables, SeismicPassiveClayWithoutCohesionAsksFailangForItsWall) {
  install_failang("printf '$ angles\\n0 1 1 1\\n-10.0 -13.0 41.26 38.0\\n' > FAILANG.DAT");
  for (const int side : {formats::kFrontWallPassiveSide, formats::kAnchorPlatePassiveSide}) {
    fs::remove(folder_.path() / "FAILANG.LOG");
    std::vector<passive_layer_row> rows(2);
    rows[0].top_level = -10;
    rows[0].thickness = 3;
    rows[0].soil_kind = formats::kCohesiveSoil;
    rows[1].top_level = -13;
    std::vector<passive_strength_row> out(2);
    compute_passive_pressures(kHalfAwayFromZero, 40, 35, 1, 1, side, {rows, out, 0, 2});
    EXPECT_DOUBLE_EQ(rows[0].collapse_angle[0], rad(41.3));
    EXPECT_DOUBLE_EQ(rows[0].collapse_angle[1], rad(38.0));
    EXPECT_EQ(read_file(folder_.path() / "FAILANG.LOG"),
              std::to_string(side) + " 1 1 1\n-10.000000 -13.000000 -1.000000 -1.000000\n");
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(LayerTables, FailangLeavingNoAngleOffersEndOrRetry) {
  install_failang("sed -i 's/-1.000000 -1.000000/25.0 -1.0/' FAILANG.DAT");
  boxes_.answers = {Answer::Cancel, Answer::Ok};
  double top = -1, bottom = -1;
  EXPECT_EQ(exit_code_of([&] { exchange_collapse_angles(1, 2, 3.5, 6.0, top, bottom); }), 1);
  ASSERT_EQ(boxes_.shown.size(), 2U);
  EXPECT_EQ(boxes_.shown[0].kind, platform::boxes::BoxKind::OkCancel);
  EXPECT_EQ(boxes_.shown[0].icon, platform::boxes::BoxIcon::Warning);
  EXPECT_EQ(boxes_.shown[0].caption, "ﾒｯｾｰｼﾞ");
  EXPECT_EQ(boxes_.shown[0].text, "計算を終了します.");
  // The second run sees what the first one left.
  EXPECT_EQ(read_file(folder_.path() / "FAILANG.LOG"),
            "1 2 1 1\n3.500000 6.000000 -1.000000 -1.000000\n"
            "1 2 1 1\n3.500000 6.000000 25.000000 -1.000000\n");
}

TEST_F(LayerTables, MissingFailangEndsAfterTheBoxAndRetriesAreBounded) {
  double top = -1, bottom = 20;
  EXPECT_EQ(exit_code_of([&] { exchange_collapse_angles(0, 1, 0, -2, top, bottom); }), 1);
  EXPECT_EQ(boxes_.shown.size(), 1U);  // unattended: OK ends
  boxes_.shown.clear();
  boxes_.answers.assign(100, Answer::Cancel);
  EXPECT_EQ(exit_code_of([&] { exchange_collapse_angles(0, 1, 0, -2, top, bottom); }), 1);
  EXPECT_EQ(boxes_.shown.size(), static_cast<std::size_t>(kMaxCollapseAngleRetries));
}

TEST_F(LayerTables, AnExchangeFileThatCannotBeWrittenOrReadBackIsFatal) {
  fs::create_directory(folder_.path() / "FAILANG.DAT");
  double top = -1, bottom = -1;
  EXPECT_EQ(exit_code_of([&] { exchange_collapse_angles(0, 1, 0, -2, top, bottom); }), 1);
  ASSERT_EQ(boxes_.shown.size(), 1U);
  EXPECT_EQ(boxes_.shown[0].text, "(ERROR)-崩壊角データファイル(FAILANG.DAT)が作成できません.");
  fs::remove(folder_.path() / "FAILANG.DAT");

  install_failang("printf '0 1 1 1\\n' > FAILANG.DAT");
  EXPECT_EQ(exit_code_of([&] { exchange_collapse_angles(0, 1, 0, -2, top, bottom); }), 1);
  EXPECT_EQ(boxes_.shown.back().text, "(ERROR)-崩壊角データファイル(FAILANG.DAT)が読み込めません.");

  // An angle that is not wholly a number, or no angle of a layer, is refused
  // instead of being read as 0 or up to its first bad byte.
  for (const char* angle : {"abc", "3x5", "inf", "1e308", "90"}) {
    install_failang(std::string("printf '0 1 1 1\\n0 -2 ") + angle + " 30\\n' > FAILANG.DAT");
    EXPECT_EQ(exit_code_of([&] { exchange_collapse_angles(0, 1, 0, -2, top, bottom); }), 1) << angle;
    EXPECT_EQ(boxes_.shown.back().text,
              std::string("(ERROR)-崩壊角データファイル(FAILANG.DAT)の崩壊角(") + angle + ")が正しくありません.");
  }
}

TEST_F(LayerTables, AnExchangeFileSpelledInLowerCaseIsTheOneWrittenAndReadBack) {
  // Angles left from an earlier run must not come back as this layer's.
  std::ofstream(folder_.path() / "failang.dat") << "0 1 1 1\n0.000000 -2.000000 10.000000 10.000000\n";
  double top = -1, bottom = -1;
  EXPECT_EQ(exit_code_of([&] { exchange_collapse_angles(0, 1, 3, -2, top, bottom); }), 1);
  ASSERT_EQ(boxes_.shown.size(), 1U);
  EXPECT_EQ(boxes_.shown[0].text, "計算を終了します.");
  EXPECT_EQ(read_file(folder_.path() / "failang.dat"), "0 1 1 1\n3.000000 -2.000000 -1.000000 -1.000000\n");
  EXPECT_FALSE(fs::exists(folder_.path() / "FAILANG.DAT"));
}

namespace {

std::vector<active_layer_row> rows_at(std::initializer_list<double> levels) {
  std::vector<active_layer_row> rows;
  for (double level : levels) rows.push_back(active_row(level, 0, formats::kSandySoil, 0));
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    rows[i].thickness = rows[i].top_level - rows[i + 1].top_level;
  }
  return rows;
}

}  // namespace

TEST_F(LayerTables, ArbitraryEntrySpanningThreeRows) {
  const auto rows = rows_at({999.99, 3, 1, 0, -4, -8});
  std::vector<active_strength_row> out(rows.size());
  formats::CalDatPressureTable given;
  given.count = 2;
  given.entries[0] = {3, -4, 10, 45};
  given.entries[1] = {-4, -8, 50, 60};
  merge_arbitrary_active(kHalfAwayFromZero, 1, static_cast<int>(rows.size()), rows, out, given);
  EXPECT_DOUBLE_EQ(out[1].pressure[0], 10);
  EXPECT_DOUBLE_EQ(out[1].pressure[1], 20);
  EXPECT_DOUBLE_EQ(out[2].pressure[0], 20);
  EXPECT_DOUBLE_EQ(out[2].pressure[1], 25);
  EXPECT_DOUBLE_EQ(out[3].pressure[0], 25);
  EXPECT_DOUBLE_EQ(out[3].pressure[1], 45);
  EXPECT_DOUBLE_EQ(out[4].pressure[0], 50);
  EXPECT_DOUBLE_EQ(out[4].pressure[1], 60);
  EXPECT_EQ(out[0].pressure[0], 0);
}

TEST_F(LayerTables, ArbitraryLevelOffARowEndsTheRun) {
  const auto rows = rows_at({3, 0, -5});
  std::vector<active_strength_row> out(rows.size());
  formats::CalDatPressureTable given;
  given.count = 1;
  given.entries[0] = {3.0001, -5, 10, 20};
  EXPECT_EQ(exit_code_of([&] { merge_arbitrary_active(kHalfAwayFromZero, 0, 3, rows, out, given); }), 1);
  ASSERT_EQ(boxes_.shown.size(), 1U);
  EXPECT_EQ(boxes_.shown[0].text,
            "(ERROR)-任意土圧土層が、通常の土層データに存在しません.\n\n"
            "任意土圧を入力する場合、その高さは必ず通常の土層データに必要です.");
  // More entries than rows: the run ends instead of reading past the table.
  given.count = 2;
  given.entries[0] = {3, -5, 10, 20};
  given.entries[1] = {-5, -9, 10, 20};
  EXPECT_EQ(exit_code_of([&] { merge_arbitrary_active(kHalfAwayFromZero, 0, 3, rows, out, given); }), 1);
}

TEST_F(LayerTables, PassiveMergeStartsAtTheFirstRowAndReachesTheDeepestBottom) {
  std::vector<passive_layer_row> rows(4);
  const double levels[4] = {-8, -10, -12, -16};
  for (int i = 0; i < 4; ++i) rows[i].top_level = levels[i];
  for (int i = 0; i < 3; ++i) rows[i].thickness = levels[i] - levels[i + 1];
  std::vector<passive_strength_row> out(4);
  formats::CalDatPressureTable given;
  given.count = 2;
  given.entries[0] = {-8, -10, 0, 10};
  given.entries[1] = {-10, -16, 10, 70};
  merge_arbitrary_passive(kHalfAwayFromZero, 2, 4, rows, out, given);
  EXPECT_DOUBLE_EQ(out[0].pressure[1], 10);
  EXPECT_DOUBLE_EQ(out[1].pressure[1], 30);
  EXPECT_DOUBLE_EQ(out[2].pressure[0], 30);
  EXPECT_DOUBLE_EQ(out[2].pressure[1], 70);
}

TEST_F(LayerTables, StripForce) {
  EXPECT_DOUBLE_EQ(strip_force(kHalfAwayFromZero, 1, 2.5, 4.0), 10.0);
  EXPECT_DOUBLE_EQ(strip_force(kHalfAwayFromZero, 0, 2.5, 4.0), 5.0);
  EXPECT_DOUBLE_EQ(strip_force(kHalfAwayFromZero, 2, 1.0, 0.0015), 0.001);
}
