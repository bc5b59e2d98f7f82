#include "engines/epress/apparent_seismic_io.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/epress/apparent_seismic.h"
#include "engines/epress/layer_tables.h"
#include "engines/epress/test_fixtures.h"

namespace epress {
namespace {

// A scratch file opened for writing and reading.
class ScratchFile {
 public:
  ScratchFile() : file_(std::tmpfile()) {}
  ~ScratchFile() { std::fclose(file_); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  std::FILE* get() const { return file_; }

  std::vector<std::string> lines() const {
    std::rewind(file_);
    std::vector<std::string> out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, file_) != nullptr) {
      std::string line(buffer);
      if (!line.empty() && line.back() == '\n') line.pop_back();
      out.push_back(line);
    }
    return out;
  }

 private:
  std::FILE* file_;
};

// The seismic case of the port fixture with every land row queried once.
std::unique_ptr<EpressState> queried_state() {
  formats::CalDat f = testing::port_fixture();
  f.settings.apparent_seismic_switch = 2;
  f.settings.seismic_clay_method = 4;
  auto state = testing::state_from(f);
  start_case(*state, kSeismicCase);
  build_layer_tables(*state, kSeismicCase);
  apparent_seismic_table& land = *state->land_seismic;
  for (int i = 0; i < land.layer_count; ++i) {
    apparent_seismic_layer(land.rows[i].level[0], land.rows[i].level[1], land, 5.0, 5.0);
  }
  return state;
}

void expect_same(const apparent_seismic_table& r, const apparent_seismic_table& w) {
  EXPECT_EQ(r.side, w.side);
  EXPECT_EQ(r.layer_count, w.layer_count);
  EXPECT_EQ(r.surface_layer, w.surface_layer);
  EXPECT_EQ(r.water_layer, w.water_layer);
  EXPECT_EQ(r.water_layer_handling, w.water_layer_handling);
  EXPECT_EQ(r.band_method, w.band_method);
  EXPECT_EQ(r.top_switch, w.top_switch);
  EXPECT_EQ(r.digits, w.digits);
  EXPECT_NEAR(r.design_kh, w.design_kh, 1e-6);
  EXPECT_NEAR(r.given_coefficient, w.given_coefficient, 1e-6);
  EXPECT_EQ(r.apparent_switch, w.apparent_switch);
  EXPECT_EQ(r.rounding_method, w.rounding_method);
  EXPECT_NEAR(r.design_sea_bottom, w.design_sea_bottom, 1e-6);
  EXPECT_NEAR(r.water_unit_weight, w.water_unit_weight, 1e-6);
  for (int i = 0; i < w.layer_count; ++i) {
    SCOPED_TRACE(i);
    const apparent_seismic_row& a = r.rows[i];
    const apparent_seismic_row& b = w.rows[i];
    EXPECT_EQ(a.soil_kind, b.soil_kind);
    const double pairs_a[] = {a.level[0], a.level[1], a.thickness, a.band_thickness,
                              a.saturated_unit_weight, a.unit_weight, a.overburden[0],
                              a.overburden[1], a.band_overburden[0], a.band_overburden[1],
                              a.surcharge[0], a.surcharge[1], a.water_depth[0], a.water_depth[1],
                              a.band_water_depth[0], a.band_water_depth[1], a.sum_a, a.sum_b,
                              a.sum_c, a.k[0], a.k[1], a.theta[0], a.theta[1], a.band_k[0],
                              a.band_k[1], a.band_theta[0], a.band_theta[1], a.band_sum_b,
                              a.band_sum_c};
    const double pairs_b[] = {b.level[0], b.level[1], b.thickness, b.band_thickness,
                              b.saturated_unit_weight, b.unit_weight, b.overburden[0],
                              b.overburden[1], b.band_overburden[0], b.band_overburden[1],
                              b.surcharge[0], b.surcharge[1], b.water_depth[0], b.water_depth[1],
                              b.band_water_depth[0], b.band_water_depth[1], b.sum_a, b.sum_b,
                              b.sum_c, b.k[0], b.k[1], b.theta[0], b.theta[1], b.band_k[0],
                              b.band_k[1], b.band_theta[0], b.band_theta[1], b.band_sum_b,
                              b.band_sum_c};
    for (std::size_t v = 0; v < std::size(pairs_a); ++v) EXPECT_NEAR(pairs_a[v], pairs_b[v], 1e-6) << v;
    EXPECT_EQ(a.formula_code[0], b.formula_code[0]);
    EXPECT_EQ(a.formula_code[1], b.formula_code[1]);
  }
}

TEST(ApparentSeismicSection, LayoutOfTheHeadLines) {
  auto state = queried_state();
  ScratchFile file;
  write_apparent_seismic(file.get(), *state->land_seismic);
  write_apparent_seismic(file.get(), *state->sea_seismic);
  const std::vector<std::string> lines = file.lines();
  // Land: 999.99 / 3.0 / 1.0 / -10.0 / -12.0 / -20.0; sea: -10.0.
  ASSERT_EQ(lines.size(), 3u + 6u * 5u + 3u + 5u);
  EXPECT_EQ(lines[0], "$ 見かけの震度[主働側]");
  EXPECT_EQ(lines[1], "0 6 1 2 1 4 0");
  EXPECT_EQ(lines[2], "0.150000 0.000000 2 0 -10.000000 10.100000 2");
  EXPECT_EQ(lines[3], "0 999.990000 3.000000 996.990000 0.000000 20.000000 18.000000");
  EXPECT_EQ(lines[33], "$ 見かけの震度[受働側]");
  EXPECT_EQ(lines[34], "1 1 0 -1 1 2 0");
}

TEST(ApparentSeismicSection, ReadsBackWhatWasWritten) {
  auto state = queried_state();
  ScratchFile file;
  write_apparent_seismic(file.get(), *state->land_seismic);
  write_apparent_seismic(file.get(), *state->sea_seismic);
  std::rewind(file.get());
  apparent_seismic_table land;
  apparent_seismic_table sea;
  EXPECT_EQ(read_apparent_seismic(file.get(), "DOATSU.SIK", land), 0);
  EXPECT_EQ(read_apparent_seismic(file.get(), "DOATSU.SIK", sea), 0);
  expect_same(land, *state->land_seismic);
  expect_same(sea, *state->sea_seismic);
  EXPECT_EQ(land.rows[3].formula_code[0], kApparentCoefficient);
}

TEST(ApparentSeismicSection, LayersBeyondTheTableAreReadPast) {
  ScratchFile file;
  std::fputs("$ 見かけの震度[主働側]\n0 26 0 0 1 2 0\n0.2 0 1 0 -10 10 2\n", file.get());
  for (int i = 0; i < 26; ++i) {
    std::fprintf(file.get(), "1 %d %d 1 0 20 10\n0 0 0 0 0 0 0 0 0 0\n0 0 0\n0.3 0.3 2 2 0 0\n0 0 0 0 0 0\n",
                 -i, -i - 1);
  }
  std::fputs("$ 見かけの震度[受働側]\n1 1 0 -1 1 2 0\n0.2 0 1 0 -10 10 2\n"
             "0 -10 -25 15 0 20 10\n0 0 0 0 0 0 0 0 0 0\n0 0 0\n0.4 0.4 2 2 0 0\n0 0 0 0 0 0\n",
             file.get());
  std::rewind(file.get());
  apparent_seismic_table land;
  apparent_seismic_table sea;
  read_apparent_seismic(file.get(), "DOATSU.SIK", land);
  read_apparent_seismic(file.get(), "DOATSU.SIK", sea);
  EXPECT_EQ(land.layer_count, kMaxSeismicLayers);
  EXPECT_EQ(land.rows[24].level[0], -24.0);
  EXPECT_EQ(sea.side, kSeaSide);
  EXPECT_EQ(sea.rows[0].level[1], -25.0);
  EXPECT_EQ(sea.rows[0].k[0], 0.4);
}

}  // namespace
}  // namespace epress
