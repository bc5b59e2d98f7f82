// EPRESS run as a program on small CAL_DAT.DAT files; GAIRYOK.DAT and
// DOATSU.SIK are read back with the readers the embedment engine and the
// earth-pressure report use and compared with hand calculations from the textbook
// Coulomb and Mononobe-Okabe formulas.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engines/epress/test_fixtures.h"
#include "formats/doatsu_sik.h"
#include "formats/gairyok_dat.h"
#include "formats/result_sections.h"
#include "platform/file.h"
#include "platform/process.h"
#include "platform/text.h"
#include "tests/support/test_paths.h"

namespace epress {
namespace {

namespace fs = std::filesystem;
using testing::add_layer;
using testing::sand_layer;

constexpr double kPiValue = 3.14159265358979323846;
double rad(double degrees) { return degrees * kPiValue / 180.0; }

// The seismic angle of a seismic coefficient, taken to 0.1 degree as the port
// design standard does.
double seismic_angle(double kh) { return rad(std::round(std::atan(kh) * 1800.0 / kPiValue) / 10.0); }

// Horizontal Mononobe-Okabe active coefficient for a vertical wall and level
// ground (theta 0: Coulomb).
double active_k(double phi_deg, double delta_deg, double kh) {
  const double phi = rad(phi_deg), delta = rad(delta_deg), theta = seismic_angle(kh);
  const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi - theta) / std::cos(delta + theta));
  return std::pow(std::cos(phi - theta), 2) /
         (std::cos(theta) * std::cos(delta + theta) * std::pow(1.0 + root, 2)) * std::cos(delta);
}

// The passive coefficient with the wall friction mobilised against the wedge.
double passive_k(double phi_deg, double delta_deg, double kh) {
  const double phi = rad(phi_deg), delta = rad(delta_deg), theta = seismic_angle(kh);
  const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi - theta) / std::cos(delta + theta));
  return std::pow(std::cos(phi - theta), 2) /
         (std::cos(theta) * std::cos(delta + theta) * std::pow(1.0 - root, 2)) * std::cos(delta);
}

// Hand model of one case: pressures as functions of the level.
struct HandCase {
  std::function<double(double)> active, residual, dynamic, passive;
  double load(double y) const { return active(y) + residual(y) + dynamic(y); }
};

struct SandLayer {
  double top;
  double phi;
};

// The friction angle of the layer that holds level y (layers from the top
// down; at a boundary the lower layer).
double phi_at(const std::vector<SandLayer>& layers, double y) {
  double phi = layers.front().phi;
  for (const auto& layer : layers) {
    if (y <= layer.top) phi = layer.phi;
  }
  return phi;
}

// Sand on both sides: ground +3.0, R.W.L. +1.0, L.W.L. 0.0, design sea bottom
// -10.0, last layer bottom -25.0; land delta 15, wet 18, sat 20; sea delta -15,
// sat 20; water 10.1; surcharge 10 (ordinary), 5 (seismic); kh 0.10 with
// apparent coefficients by the saturated-weight ratio.
formats::CalDat sand_fixture(int case_mode, const std::vector<SandLayer>& land, const std::vector<SandLayer>& sea) {
  formats::CalDat f = testing::port_fixture();
  formats::CalDatSettings& s = f.settings;
  s.case_mode = case_mode;
  s.design_kh = 0.10;
  s.seismic_digits = 2;
  s.apparent_seismic_switch = 1;
  s.dynamic_water_switch = 1;
  s.active_surcharge = {10.0, 5.0};
  s.passive_surcharge = {0.0, 0.0};
  f.land = {};
  f.sea = {};
  for (const auto& layer : land) add_layer(f.land, sand_layer(layer.top, 18.0, 20.0, layer.phi));
  for (const auto& layer : sea) add_layer(f.sea, sand_layer(layer.top, 18.0, 20.0, layer.phi));
  return f;
}

const std::vector<SandLayer> kUniformLand = {{3.0, 30.0}};
const std::vector<SandLayer> kUniformSea = {{-10.0, 35.0}};

formats::CalDat uniform_sand(int case_mode) { return sand_fixture(case_mode, kUniformLand, kUniformSea); }

HandCase sand_hand(int case_number, const std::vector<SandLayer>& land,
                   const std::vector<SandLayer>& sea) {
  const double kh = case_number == 0 ? 0.0 : 0.10;
  const double apparent_kh = kh * 20.0 / (20.0 - 10.0);  // below the water
  const double surcharge = case_number == 0 ? 10.0 : 5.0;
  HandCase h;
  h.active = [=](double y) {
    if (y >= 1.0) return active_k(phi_at(land, y), 15.0, kh) * (18.0 * (3.0 - y) + surcharge);
    return active_k(phi_at(land, y), 15.0, apparent_kh) * (36.0 + 10.0 * (1.0 - y) + surcharge);
  };
  h.residual = [](double y) { return y >= 1.0 ? 0.0 : y > 0.0 ? 10.1 * (1.0 - y) : 10.1; };
  h.dynamic = [=](double y) {
    if (case_number == 0 || y > 0.0 || y < -10.0) return 0.0;
    return 0.875 * kh * 10.1 * std::sqrt(10.0 * -y);
  };
  h.passive = [=](double y) {
    return y > -10.0 ? 0.0 : passive_k(phi_at(sea, y), 15.0, apparent_kh) * 10.0 * (-10.0 - y);
  };
  return h;
}

HandCase uniform_sand_hand(int case_number) {
  return sand_hand(case_number, kUniformLand, kUniformSea);
}

// The first level below the sea bottom where the passive strength reaches the
// active earth and residual water pressure, by scanning down in millimetres and
// halving the step that crosses.
double hand_virtual_bottom(const HandCase& h) {
  const auto gap = [&](double y) { return h.passive(y) - h.active(y) - h.residual(y); };
  double upper = -10.0;
  for (double lower = -10.001; lower > -25.0; lower -= 0.001) {
    if (gap(lower) >= 0.0) {
      for (int k = 0; k < 60; ++k) {
        const double middle = 0.5 * (upper + lower);
        (gap(middle) >= 0.0 ? lower : upper) = middle;
      }
      return 0.5 * (upper + lower);
    }
    upper = lower;
  }
  return -25.0;
}

// Force and moment about the tie level of the net load from `top` down to the
// virtual bottom, by Simpson's rule on the hand model.
void hand_resultant(const HandCase& h, double top, double bottom, double tie, double& force,
                    double& moment) {
  const int n = 20000;
  const double step = (top - bottom) / n;
  force = moment = 0.0;
  for (int k = 0; k <= n; ++k) {
    const double y = top - k * step;
    const double w = (k == 0 || k == n) ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0);
    const double net = h.active(y) + h.residual(y) + h.dynamic(y) - h.passive(y);
    force += w * net;
    moment += w * net * (tie - y);
  }
  force *= step / 3.0;
  moment *= step / 3.0;
}

// GAIRYOK.DAT read as the embedment engine reads it, case by case.
struct GairyokCase {
  formats::GairyokCaseLoads loads;
  formats::GairyokReaction reaction;  // free earth support
  formats::GairyokNetLoads net;       // deflection curve
};
struct Gairyok {
  int stage = -1;
  std::vector<std::unique_ptr<GairyokCase>> cases;
};

Gairyok read_gairyok(const std::string& path, int case_count, bool free_earth_support) {
  Gairyok g;
  const platform::File file = platform::open_file(path, "rb");
  if (!file) return g;
  formats::GairyokReader in(file.get());
  g.stage = formats::read_gairyok_stage_flag(in);
  for (int c = 0; c < case_count; ++c) {
    auto block = std::make_unique<GairyokCase>();
    formats::read_gairyok_loads(in, block->loads);
    if (free_earth_support) {
      formats::read_gairyok_reaction(in, block->reaction);
    } else {
      formats::read_gairyok_net_loads(in, block->net);
    }
    g.cases.push_back(std::move(block));
  }
  return g;
}

// DOATSU.SIK read section by section as the earth-pressure report reads it.
struct DoatsuCase {
  formats::EarthPressureBlock active{}, passive{};
  formats::LoadDiagramTable active_loads, passive_loads;
  formats::OtherLoadsTable others{};
};
struct Doatsu {
  formats::DoatsuSikHeader header;
  std::vector<std::unique_ptr<DoatsuCase>> cases;
  std::unique_ptr<formats::ApparentSeismicTable> land_seismic, sea_seismic;
  formats::DynamicWaterTable dynamic;
  bool complete = false;  // nothing but label lines after the last section
};

Doatsu read_doatsu(const std::string& path) {
  Doatsu d;
  const platform::File file = platform::open_file(path, "rb");
  if (!file) return d;
  formats::ResultFile sik(file.get(), formats::kDoatsuSikFileName);
  formats::read_doatsu_sik_header(sik, d.header);
  for (int c = 0; c < d.header.case_count; ++c) d.cases.push_back(std::make_unique<DoatsuCase>());
  formats::read_earth_pressure_block(sik, d.cases[0]->active);
  formats::read_earth_pressure_block(sik, d.cases[0]->passive);
  if (d.header.case_count == 2) {
    d.land_seismic = std::make_unique<formats::ApparentSeismicTable>();
    d.sea_seismic = std::make_unique<formats::ApparentSeismicTable>();
    formats::read_apparent_seismic(sik, *d.land_seismic);
    formats::read_apparent_seismic(sik, *d.sea_seismic);
    formats::read_earth_pressure_block(sik, d.cases[1]->active);
    formats::read_earth_pressure_block(sik, d.cases[1]->passive);
    formats::read_dynamic_water(sik, d.dynamic);
  }
  for (auto& c : d.cases) {
    formats::read_load_diagram(sik, c->active_loads);
    formats::read_load_diagram(sik, c->passive_loads);
  }
  for (auto& c : d.cases) formats::read_other_loads(sik, c->others);
  char rest[512];
  d.complete = true;
  while (std::fgets(rest, sizeof rest, file.get()) != nullptr) {
    if (rest[0] != '$') d.complete = false;
  }
  return d;
}

class EpressRunTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pmv_epress_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  int run(const formats::CalDat& fixture) {
    if (!formats::write_cal_dat(folder_ / "CAL_DAT.DAT", fixture)) return -1;
    const auto outcome =
        platform::process::run(test_support::program_folder() / "EPRESS", {}, folder_);
    return outcome.exited ? outcome.exit_code : -1;
  }

  std::string path(const char* name) const { return (folder_ / name).string(); }

  std::vector<std::string> temp_files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (entry.path().extension() == ".TMP") names.push_back(entry.path().filename().string());
    }
    return names;
  }

  fs::path folder_;
};

// The load tables of a side agree with the hand model at every row.
void expect_rows_follow(const formats::GairyokPressureTable& table, const std::function<double(double)>& hand,
                        double tolerance) {
  ASSERT_GT(table.count, 0);
  for (int i = 0; i < table.count; ++i) {
    const auto& r = table.rows[i];
    // At a level where the hand model steps (the sea bottom, the R.W.L.), each
    // strip takes the side of the step it lies on.
    EXPECT_NEAR(r.intensity[0], hand(r.top - 1e-9), tolerance) << "row " << i << " top " << r.top;
    EXPECT_NEAR(r.intensity[1], hand(r.bottom + 1e-9), tolerance) << "row " << i << " bottom " << r.bottom;
    if (i + 1 < table.count) {
      EXPECT_DOUBLE_EQ(r.bottom, table.rows[i + 1].top);
    }
  }
}

// The first and the last row of a table.
template <typename Table>
const auto& first_row(const Table& table) {
  return table.rows[0];
}
template <typename Table>
const auto& last_row(const Table& table) {
  return table.rows[table.count - 1];
}
const formats::GairyokStripRow& last_strip(const formats::GairyokReaction& reaction) {
  return reaction.strips[reaction.strip_count - 1].strip;
}

TEST_F(EpressRunTest, UniformSandOrdinaryCaseAgreesWithCoulomb) {
  ASSERT_EQ(run(uniform_sand(1)), 0);
  EXPECT_TRUE(temp_files().empty());

  const HandCase hand = uniform_sand_hand(0);
  const auto g = read_gairyok(path("GAIRYOK.DAT"), 1, true);
  ASSERT_EQ(g.stage, 0);
  ASSERT_EQ(g.cases.size(), 1u);
  const auto& c = *g.cases[0];
  EXPECT_EQ(c.loads.dynamic_water_flag, 0);
  EXPECT_EQ(c.loads.other_loads.load_count, 0);

  // The active diagram runs from the superstructure top, the passive one from
  // the design sea bottom, both to the last layer bottom.
  EXPECT_DOUBLE_EQ(first_row(c.loads.active).top, 3.0);
  EXPECT_DOUBLE_EQ(last_row(c.loads.active).bottom, -25.0);
  EXPECT_DOUBLE_EQ(first_row(c.loads.passive).top, -10.0);
  EXPECT_DOUBLE_EQ(last_row(c.loads.passive).bottom, -25.0);
  expect_rows_follow(
      c.loads.active, [&](double y) { return hand.load(y); }, 0.02);
  expect_rows_follow(c.loads.passive, hand.passive, 0.05);

  // The virtual sea bottom where the lines cross, by hand.
  const double vsb = hand_virtual_bottom(hand);
  EXPECT_NEAR(c.reaction.virtual_bottom.level, vsb, 0.002);
  // It lies inside the diagrams' strip from the sea bottom to the last layer
  // bottom, whose levels and values bracket it.
  EXPECT_EQ(c.reaction.virtual_bottom.flag, 0);
  EXPECT_DOUBLE_EQ(c.reaction.virtual_bottom.upper, -10.0);
  EXPECT_DOUBLE_EQ(c.reaction.virtual_bottom.lower, -25.0);
  EXPECT_NEAR(c.reaction.virtual_bottom.active_upper, hand.active(-10.0) + hand.residual(-10.0), 0.02);
  EXPECT_NEAR(c.reaction.virtual_bottom.active_lower, hand.active(-25.0) + hand.residual(-25.0), 0.02);
  EXPECT_DOUBLE_EQ(c.reaction.virtual_bottom.passive_upper, 0.0);
  EXPECT_NEAR(c.reaction.virtual_bottom.passive_lower, hand.passive(-25.0), 0.05);

  // Net loads down to the virtual bottom and their resultant about the tie.
  ASSERT_GT(c.reaction.strip_count, 0);
  EXPECT_DOUBLE_EQ(c.reaction.strips[0].strip.top, 3.0);
  EXPECT_NEAR(last_strip(c.reaction).bottom, vsb, 0.002);
  double force = 0, moment = 0;
  hand_resultant(hand, 3.0, vsb, 1.5, force, moment);
  EXPECT_NEAR(c.reaction.total_force, force, 0.002 * force);
  EXPECT_NEAR(c.reaction.total_moment, moment, 0.002 * std::fabs(moment) + 0.05);
  double strip_force = 0;
  for (int i = 0; i < c.reaction.strip_count; ++i) {
    strip_force += c.reaction.strips[i].force[0] + c.reaction.strips[i].force[1];
  }
  EXPECT_NEAR(strip_force, c.reaction.triangle_force, 1e-6);

  // DOATSU.SIK read as the report reads it.
  const auto d = read_doatsu(path("DOATSU.SIK"));
  ASSERT_EQ(d.cases.size(), 1u);
  EXPECT_TRUE(d.complete);
  EXPECT_EQ(d.header.case_count, 1);
  EXPECT_DOUBLE_EQ(d.header.residual_water_pressure, 10.1);  // the residual water pressure
  const auto& active = d.cases[0]->active;
  ASSERT_GE(active.layer_count, 3);
  for (int i = active.ground_top_layer; i < active.layer_count; ++i) {
    const double top = active.level_top[i], bottom = active.level_bottom[i];
    EXPECT_EQ(active.soil_kind[i], 1);
    EXPECT_NEAR(active.pressure_top[i], hand.active(top - 1e-9), 0.02) << top;
    EXPECT_NEAR(active.pressure_bottom[i], hand.active(bottom + 1e-9), 0.02) << top;
    EXPECT_NEAR(active.water_pressure_top[i], hand.residual(top - 1e-9), 1e-6) << top;
    EXPECT_NEAR(active.water_pressure_bottom[i], hand.residual(bottom + 1e-9), 1e-6) << top;
    EXPECT_NEAR(active.pressure_coef_top[i], active_k(30.0, 15.0, 0.0), 0.00005);
    EXPECT_EQ(active.sign_change_flag[i], 0);
  }
  const auto& passive = d.cases[0]->passive;
  ASSERT_EQ(passive.layer_count, 1);
  EXPECT_NEAR(passive.pressure_coef_top[0], passive_k(35.0, 15.0, 0.0), 0.00005);
  EXPECT_NEAR(passive.pressure_bottom[0], hand.passive(-25.0), 0.05);
  EXPECT_DOUBLE_EQ(passive.wall_friction_angle, -15.0);

  // The load data of the report hold the same diagram as the loads file.
  const auto& loads = d.cases[0]->active_loads;
  ASSERT_EQ(loads.row_count, c.loads.active.count);
  for (int i = 0; i < loads.row_count; ++i) {
    EXPECT_DOUBLE_EQ(loads.level_top[i], c.loads.active.rows[i].top);
    EXPECT_NEAR(loads.earth_top[i] + loads.water_top[i] + loads.dynamic_top[i], c.loads.active.rows[i].intensity[0],
                1e-6);
  }
  EXPECT_DOUBLE_EQ(d.cases[0]->passive_loads.water_top[0], -9999.9);
}

TEST_F(EpressRunTest, UniformSandSeismicCaseAgreesWithMononobeOkabe) {
  ASSERT_EQ(run(uniform_sand(3)), 0);
  EXPECT_TRUE(temp_files().empty());

  const auto g = read_gairyok(path("GAIRYOK.DAT"), 2, true);
  ASSERT_EQ(g.cases.size(), 2u);
  const auto d = read_doatsu(path("DOATSU.SIK"));
  ASSERT_EQ(d.cases.size(), 2u);
  EXPECT_TRUE(d.complete);
  EXPECT_EQ(d.header.case_count, 2);

  // Both cases, each against its own hand model.
  for (int case_number = 0; case_number < 2; ++case_number) {
    SCOPED_TRACE(case_number);
    const HandCase hand = uniform_sand_hand(case_number);
    const auto& c = *g.cases[case_number];
    EXPECT_EQ(c.loads.dynamic_water_flag, case_number);
    expect_rows_follow(
        c.loads.active, [&](double y) { return hand.load(y); }, 0.02);
    expect_rows_follow(c.loads.passive, hand.passive, 0.05);
    const double vsb = hand_virtual_bottom(hand);
    EXPECT_NEAR(c.reaction.virtual_bottom.level, vsb, 0.002);
    double force = 0, moment = 0;
    hand_resultant(hand, 3.0, vsb, 1.5, force, moment);
    // The triangles of strips a metre apart follow the curved dynamic water
    // pressure by chords.
    EXPECT_NEAR(c.reaction.total_force, force, 0.005 * force);
    EXPECT_NEAR(c.reaction.total_moment, moment, 0.005 * std::fabs(moment) + 0.05);
  }

  // Westergaard's pressures at the points, 1 m apart from the L.W.L. to the
  // sea bottom 10 m below it.
  ASSERT_EQ(d.dynamic.row_count, 11);
  EXPECT_DOUBLE_EQ(d.dynamic.depth_step, 1.0);
  EXPECT_DOUBLE_EQ(d.dynamic.depth_range, 0.0);
  for (int k = 0; k < 11; ++k) {
    EXPECT_DOUBLE_EQ(d.dynamic.depth[k], k);
    EXPECT_NEAR(d.dynamic.pressure[k], 0.875 * 0.10 * 10.1 * std::sqrt(10.0 * k), 0.0005) << k;
  }
  ASSERT_TRUE(d.land_seismic);
  EXPECT_EQ(d.land_seismic->side, 0);
  EXPECT_EQ(d.sea_seismic->side, 1);
  // The seismic load data carry the dynamic water pressure in their last pair.
  const auto& seismic_loads = d.cases[1]->active_loads;
  bool dynamic_seen = false;
  for (int i = 0; i < seismic_loads.row_count; ++i) dynamic_seen |= seismic_loads.dynamic_bottom[i] > 0.0;
  EXPECT_TRUE(dynamic_seen);
}

TEST_F(EpressRunTest, TheResultFileKeepsItsLineLayout) {
  ASSERT_EQ(run(uniform_sand(1)), 0);
  const auto lines = *platform::read_lines(folder_ / "DOATSU.SIK");
  // A sandy layer has no zero level; an ordinary-only run has no seismic
  // section; a case without other loads ends with its count 0.
  const auto passive = std::find(lines.begin(), lines.end(), "$ 土圧データ[常  時][受働側]");
  ASSERT_NE(passive, lines.end());
  EXPECT_EQ(*(passive - 1), "0 0.000000");
  for (const auto& line : lines) EXPECT_EQ(line.find("地震時"), std::string::npos) << line;
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "$ その他外力データ[常  時]");
  EXPECT_EQ(lines.back(), "0");
  const auto gairyok = *platform::read_lines(folder_ / "GAIRYOK.DAT");
  EXPECT_EQ(gairyok.front(), "0");
  EXPECT_EQ(gairyok[2], "$ *  常  時  *");
}

TEST_F(EpressRunTest, LayeredSandAgreesWithCoulombAndMononobeOkabe) {
  const std::vector<SandLayer> land = {{3.0, 30.0}, {-5.0, 35.0}};
  const std::vector<SandLayer> sea = {{-10.0, 30.0}, {-10.5, 35.0}};
  ASSERT_EQ(run(sand_fixture(3, land, sea)), 0);
  const auto g = read_gairyok(path("GAIRYOK.DAT"), 2, true);
  ASSERT_EQ(g.cases.size(), 2u);
  for (int case_number = 0; case_number < 2; ++case_number) {
    SCOPED_TRACE(case_number);
    const HandCase hand = sand_hand(case_number, land, sea);
    const auto& c = *g.cases[case_number];
    expect_rows_follow(
        c.loads.active, [&](double y) { return hand.load(y); }, 0.02);
    expect_rows_follow(c.loads.passive, hand.passive, 0.05);
    // The sea layers change at -10.5 on the passive side alone; the active
    // diagram breaks there too.
    bool break_at_change = false;
    for (int i = 0; i < c.loads.active.count; ++i) break_at_change |= c.loads.active.rows[i].top == -10.5;
    EXPECT_TRUE(break_at_change);
    EXPECT_NEAR(c.reaction.virtual_bottom.level, hand_virtual_bottom(hand), 0.002);
  }
  const auto d = read_doatsu(path("DOATSU.SIK"));
  EXPECT_TRUE(d.complete);
  ASSERT_EQ(d.cases.size(), 2u);
  EXPECT_EQ(d.cases[1]->passive.layer_count, 2);
}

TEST_F(EpressRunTest, ACohesiveLayerPassesZeroAtItsZeroLevel) {
  // Clay from -12.0 with c = 100 everywhere: F = sum(gh) + w - 2c runs from
  // 166 + 10 - 200 = -24 at -12 to 214 + 10 - 200 = 24 at -20 (the band
  // bottom), so zero at -16.0; below, 244 + 10 - 200 = 54 at -25.
  formats::CalDat f = uniform_sand(1);
  f.land = {};
  add_layer(f.land, sand_layer(3.0, 18.0, 20.0, 30.0));
  add_layer(f.land, testing::clay_layer(-12.0, 16.0, 16.0, 100.0, 0.0));
  ASSERT_EQ(run(f), 0);

  const auto d = read_doatsu(path("DOATSU.SIK"));
  const auto& active = d.cases.at(0)->active;
  int clay = -1;
  for (int i = 0; i < active.layer_count; ++i) {
    if (active.level_top[i] == -12.0) clay = i;
  }
  ASSERT_GE(clay, 0);
  EXPECT_EQ(active.soil_kind[clay], 2);
  EXPECT_DOUBLE_EQ(active.level_bottom[clay], -20.0);
  EXPECT_DOUBLE_EQ(active.clay_strength_a_top[clay], -24.0);
  EXPECT_DOUBLE_EQ(active.clay_strength_a_bottom[clay], 24.0);
  EXPECT_DOUBLE_EQ(active.pressure_top[clay], 0.0);
  EXPECT_DOUBLE_EQ(active.pressure_bottom[clay], 24.0);
  EXPECT_EQ(active.sign_change_flag[clay], 1);
  EXPECT_DOUBLE_EQ(active.sign_change_level[clay], -16.0);
  EXPECT_DOUBLE_EQ(active.pressure_bottom[active.layer_count - 1], 54.0);

  const auto g = read_gairyok(path("GAIRYOK.DAT"), 1, true);
  const auto& c = *g.cases.at(0);
  int at_zero_level = 0;
  for (int i = 0; i < c.loads.active.count; ++i) at_zero_level += c.loads.active.rows[i].top == -16.0;
  for (int i = 0; i < c.loads.passive.count; ++i) at_zero_level += c.loads.passive.rows[i].top == -16.0;
  EXPECT_EQ(at_zero_level, 2);
  for (int i = 0; i < c.loads.active.count; ++i) {
    EXPECT_GE(c.loads.active.rows[i].intensity[0], 0.0);
    EXPECT_GE(c.loads.active.rows[i].intensity[1], 0.0);
  }
}

TEST_F(EpressRunTest, ACohesiveProfileRunsBothCases) {
  formats::CalDat f = testing::port_fixture();
  ASSERT_EQ(run(f), 0);
  EXPECT_TRUE(temp_files().empty());
  const auto g = read_gairyok(path("GAIRYOK.DAT"), 2, true);
  ASSERT_EQ(g.cases.size(), 2u);
  const auto d = read_doatsu(path("DOATSU.SIK"));
  EXPECT_TRUE(d.complete);
  ASSERT_EQ(d.cases.size(), 2u);
  for (const auto& block : g.cases) {
    const GairyokCase& c = *block;
    // Each diagram row follows on from the one before it, and the adopted
    // virtual bottom lies inside the passive diagram.
    for (int i = 0; i + 1 < c.loads.active.count; ++i) {
      EXPECT_DOUBLE_EQ(c.loads.active.rows[i].bottom, c.loads.active.rows[i + 1].top);
    }
    EXPECT_LE(c.reaction.virtual_bottom.level, first_row(c.loads.passive).top);
    EXPECT_GE(c.reaction.virtual_bottom.level, last_row(c.loads.passive).bottom);
    EXPECT_DOUBLE_EQ(last_strip(c.reaction).bottom, c.reaction.virtual_bottom.level);
  }
}

TEST_F(EpressRunTest, SeveralVirtualBottomsAreOfferedToTheChooser) {
  // Sea: sand -10 .. -11, a soft clay (c 5) to -14, sand below. The passive
  // strength overtakes the active pressure inside the first sand, falls behind
  // it at the clay's top and overtakes it again at the clay's bottom.
  formats::CalDat f = uniform_sand(1);
  f.sea = {};
  add_layer(f.sea, sand_layer(-10.0, 18.0, 20.0, 35.0));
  add_layer(f.sea, testing::clay_layer(-11.0, 16.0, 16.0, 5.0, 0.0));
  add_layer(f.sea, sand_layer(-14.0, 18.0, 20.0, 35.0));
  std::ofstream(folder_ / "CANDPICK") << "#!/bin/sh\ncp CANDPICK.DAT REQUEST.TXT\nprintf '2\\n' > CANDPICK.DAT\n";
  fs::permissions(folder_ / "CANDPICK", fs::perms::owner_all);
  ASSERT_EQ(run(f), 0);

  const auto request = *platform::read_lines(folder_ / "REQUEST.TXT");
  ASSERT_EQ(request.size(), 5u);
  EXPECT_EQ(request[0], "0");
  EXPECT_EQ(request[1], "0");
  EXPECT_NEAR(std::stod(request[2]), hand_virtual_bottom(uniform_sand_hand(0)), 0.002);
  EXPECT_EQ(request[3], " -11.000");
  EXPECT_EQ(request[4], " -14.000");

  const auto g = read_gairyok(path("GAIRYOK.DAT"), 1, true);
  const auto& c = *g.cases.at(0);
  EXPECT_DOUBLE_EQ(c.reaction.virtual_bottom.level, -14.0);
  EXPECT_EQ(c.reaction.virtual_bottom.flag, 1);
  EXPECT_DOUBLE_EQ(last_strip(c.reaction).bottom, -14.0);
}

TEST_F(EpressRunTest, OtherLoadsGoToBothFilesAndIntoTheResultant) {
  formats::CalDat f = uniform_sand(1);
  f.settings.other_loads[0].count = 1;
  f.settings.other_loads[0].rows[0] = {"牽引力", 20.0, 2.5};
  ASSERT_EQ(run(f), 0);

  const auto g = read_gairyok(path("GAIRYOK.DAT"), 1, true);
  const auto& c = *g.cases.at(0);
  ASSERT_EQ(c.loads.other_loads.load_count, 1);
  EXPECT_EQ(c.loads.other_loads.load_name[0].view(), "牽引力");
  EXPECT_DOUBLE_EQ(c.loads.other_loads.load_level[0], 2.5);
  EXPECT_DOUBLE_EQ(c.loads.other_loads.load_arm[0], -1.0);
  EXPECT_DOUBLE_EQ(c.loads.other_loads.load_moment[0], -20.0);
  EXPECT_NEAR(c.reaction.total_force - c.reaction.triangle_force, 20.0, 1e-6);
  EXPECT_NEAR(c.reaction.total_moment - c.reaction.triangle_moment, -20.0, 1e-6);
  // Its acting level is a break of the diagram.
  bool at_load = false;
  for (int i = 0; i < c.loads.active.count; ++i) at_load |= std::fabs(c.loads.active.rows[i].top - 2.5) < 1e-9;
  EXPECT_TRUE(at_load);

  const auto d = read_doatsu(path("DOATSU.SIK"));
  ASSERT_EQ(d.cases.at(0)->others.load_count, 1);
  EXPECT_EQ(d.cases[0]->others.load_name[0].view(), "牽引力");
  EXPECT_DOUBLE_EQ(d.cases[0]->others.moment_total, -20.0);
  EXPECT_DOUBLE_EQ(d.cases[0]->others.force_total, 20.0);
}

TEST_F(EpressRunTest, AMomentRangeFromTheTieCutsOnlyTheLoadsFile) {
  formats::CalDat f = uniform_sand(1);
  f.settings.moment_range_start = 1;
  ASSERT_EQ(run(f), 0);
  const auto g = read_gairyok(path("GAIRYOK.DAT"), 1, true);
  const auto& c = *g.cases.at(0);
  // The tie at +1.5 is a layer boundary: the loads start there.
  EXPECT_DOUBLE_EQ(first_row(c.loads.active).top, 1.5);
  EXPECT_DOUBLE_EQ(first_row(c.reaction.active).top, 1.5);
  EXPECT_DOUBLE_EQ(c.reaction.strips[0].strip.top, 1.5);
  EXPECT_DOUBLE_EQ(first_row(c.loads.passive).top, -10.0);
  const HandCase hand = uniform_sand_hand(0);
  double force = 0, moment = 0;
  hand_resultant(hand, 1.5, hand_virtual_bottom(hand), 1.5, force, moment);
  EXPECT_NEAR(c.reaction.total_force, force, 0.002 * force);

  const auto d = read_doatsu(path("DOATSU.SIK"));
  EXPECT_DOUBLE_EQ(d.cases.at(0)->active_loads.level_top[0], 3.0);
}

TEST_F(EpressRunTest, TheDeflectionCurveTakesTheSeaBottomAndNetLoads) {
  formats::CalDat f = uniform_sand(1);
  f.settings.embedment_method_code = 7;
  ASSERT_EQ(run(f), 0);
  EXPECT_FALSE(fs::exists(folder_ / "CANDPICK.DAT"));
  const auto g = read_gairyok(path("GAIRYOK.DAT"), 1, false);
  const auto& c = *g.cases.at(0);
  ASSERT_GE(c.net.count, 3);
  EXPECT_DOUBLE_EQ(c.net.rows[0].top, 999.9);
  EXPECT_DOUBLE_EQ(c.net.rows[0].bottom, 3.0);
  EXPECT_DOUBLE_EQ(c.net.rows[0].intensity[0], 0.0);
  const HandCase hand = uniform_sand_hand(0);
  for (int i = 1; i < c.net.count; ++i) {
    const auto& r = c.net.rows[i];
    const auto net = [&](double y) { return hand.active(y) + hand.residual(y) - hand.passive(y); };
    EXPECT_NEAR(r.intensity[0], net(r.top - 1e-9), 0.05) << r.top;
    EXPECT_NEAR(r.intensity[1], net(r.bottom + 1e-9), 0.05) << r.bottom;
  }
  // Below the crossing the net load turns negative and is kept so.
  EXPECT_LT(last_row(c.net).intensity[1], 0.0);
}

TEST_F(EpressRunTest, AUsersVirtualBottomIsAdoptedAndSplitsTheTables) {
  formats::CalDat f = uniform_sand(1);
  f.settings.virtual_bottom_method = 1;
  f.settings.virtual_bottom_level = {-12.0, -12.0};
  ASSERT_EQ(run(f), 0);
  const auto g = read_gairyok(path("GAIRYOK.DAT"), 1, true);
  const auto& c = *g.cases.at(0);
  EXPECT_DOUBLE_EQ(c.reaction.virtual_bottom.level, -12.0);
  EXPECT_DOUBLE_EQ(last_strip(c.reaction).bottom, -12.0);
  bool row_at_user_level = false;
  for (int i = 0; i < c.reaction.passive.count; ++i) row_at_user_level |= c.reaction.passive.rows[i].top == -12.0;
  EXPECT_TRUE(row_at_user_level);
}

TEST_F(EpressRunTest, ALoadsFileThatCannotBeCreatedEndsTheRun) {
  fs::create_directory(folder_ / "GAIRYOK.DAT");
  EXPECT_EQ(run(uniform_sand(1)), 1);
  EXPECT_FALSE(fs::exists(folder_ / "DOATSU.SIK"));
}

}  // namespace
}  // namespace epress
