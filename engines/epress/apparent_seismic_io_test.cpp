/*
 * Tests the section from both ends. Two tests let the engine build the tables of a seismic case,
 * write them to a scratch file, and check the text or what the reader makes of it. The other two
 * feed the reader hand-made text, which can be damaged one line at a time or stretched to the
 * largest layer count. Writing and reading share one file position, so the file has to be rewound
 * between them.
 */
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

using testing::BoxRecorder;
using testing::exit_code_of;

// A scratch file opened for writing and reading.
class ScratchFile {
 public:
  // tmpfile opens for update and the file disappears when it is closed, so nothing is left behind
  // after a test.
  ScratchFile() : file_(std::tmpfile()) {}
  ~ScratchFile() { std::fclose(file_); }
  // A copy would hold the same FILE and close it a second time.
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  std::FILE* get() const { return file_; }

  // Returns the whole file without line ends. It rewinds first, because the position stands behind
  // the last write, and leaves the position at the end.
  std::vector<std::string> lines() const {
    std::rewind(file_);
    std::vector<std::string> out;
    // A longer line would come back in pieces and upset the line numbers; the longest the section
    // has is ten numbers.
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
  // The overburden ratio depends on the surcharge, so the queries below affect the coefficients
  // that are written.
  f.settings.apparent_seismic_switch = 2;
  f.settings.seismic_clay_method = 4;
  auto state = testing::state_from(f);
  start_case(*state, kSeismicCase);
  build_layer_tables(*state, kSeismicCase);
  apparent_seismic_table& land = *state->land_seismic;
  // A query stores its surcharges, here 5.0 at top and bottom, in the table row. The sea table is
  // not queried and is written as the build left it.
  for (int i = 0; i < land.layer_count; ++i) {
    apparent_seismic_layer(land.rows[i].level[0], land.rows[i].level[1], land, 5.0, 5.0);
  }
  return state;
}

// `r` is the table read, `w` the one written. Integers must match exactly; reals get 1e-6 because
// the file keeps six decimals.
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
    // This list and the next must name the same fields in the same order. A failure prints only
    // the position: 19, for example, is k[0]. A new field is compared only once it stands in both.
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
  // Land side, six layers, ground top at layer 1 (3.0), R.W.L. at layer 2 (1.0), handling 1, clay
  // method 4, top switch 0.
  EXPECT_EQ(lines[1], "0 6 1 2 1 4 0");
  EXPECT_EQ(lines[2], "0.150000 0.000000 2 0 -10.000000 10.100000 2");
  // The thickness is the plain difference of the levels: 999.99 - 3.0 = 996.99.
  EXPECT_EQ(lines[3], "0 999.990000 3.000000 996.990000 0.000000 20.000000 18.000000");
  // The land section takes 3 + 6 x 5 = 33 lines, numbers 0 to 32, so the sea heading follows at
  // 33.
  EXPECT_EQ(lines[33], "$ 見かけの震度[受働側]");
  // The single sea layer starts at the sea bottom, hence surface layer 0; no layer starts at the
  // L.W.L., hence -1.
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
  // One ResultFile serves both reads: the second section starts where the first read stopped.
  engine::ResultFile sik(file.get(), "DOATSU.SIK");
  read_apparent_seismic(sik, land);
  read_apparent_seismic(sik, sea);
  expect_same(land, *state->land_seismic);
  expect_same(sea, *state->sea_seismic);
  // Row 3 starts at -10.0, below the R.W.L. of 1.0. The check shows that real results were
  // compared, not two tables of initial values.
  EXPECT_EQ(land.rows[3].formula_code[0], kApparentCoefficient);
}

// A section as the engine writes it for `layers` layers, each 1 m thick from
// level 0 down; `damage` then changes one line (counted from 1).
std::string section_text(int layers) {
  std::string text = "$ 見かけの震度[主働側]\n0 " + std::to_string(layers) + " 0 0 1 2 0\n0.2 0 1 0 -10 10 2\n";
  for (int i = 0; i < layers; ++i) {
    text += "1 " + std::to_string(-i) + " " + std::to_string(-i - 1) +
            " 1 0 20 10\n0 0 0 0 0 0 0 0 0 0\n0 0 0\n0.3 0.3 2 2 0 0\n0 0 0 0 0 0\n";
  }
  return text;
}

// `number` must be a line that exists, and the text must end with a line end, or its last piece is
// lost.
std::string with_line(const std::string& text, int number, const std::string& line) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines[static_cast<std::size_t>(number - 1)] = line;
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Whatever does not read as the engine wrote it ends the report with the
// error box naming DOATSU.SIK and the line, instead of being read past,
// clamped or read up to its first bad byte.
TEST(ApparentSeismicSection, ADamagedSectionIsRefusedNamingTheLine) {
  // `what` labels a failure; `message` is the part of the box text that must appear, starting with
  // the line number.
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  const std::string two = section_text(2);
  // 26 is one more than the table holds. 2147483647 still fits an int, so it tests the switch's
  // range; 4294967296 does not, and cut to 32 bits it would pass as kind 0. The literal with \x82
  // is split because a hex escape would swallow the 5 after it.
  const Case cases[] = {
      {"more layers than the table holds", section_text(26), "2行目の見かけの震度の層数(26)"},
      {"a side beyond the two", with_line(two, 2, "5 2 0 0 1 2 0"), "2行目の見かけの震度の側(5)"},
      {"a clay method beyond its values", with_line(two, 2, "0 2 0 0 1 2147483647 0"),
       "2行目の地震時粘性土土圧計算方法"},
      {"a water layer beyond the layers", with_line(two, 2, "0 2 0 9 1 2 0"), "2行目の見かけの震度の水位の層(9)"},
      {"an apparent switch beyond its values", with_line(two, 3, "0.2 0 -999 0 -10 10 2"), "3行目のみかけの震度計算SW"},
      {"a soil kind beyond int", with_line(two, 4, "4294967296 0 -1 1 0 20 10"), "4行目の値(4294967296)"},
      {"a layer line short of its values", with_line(two, 4, "1 0"), "4行目の値が足りません"},
      {"a level with a lead byte for its point",
       with_line(two, 4,
                 "1 -0\x82"
                 "5 -1 1 0 20 10"),
       "4行目の値"},
      {"a layer bottom above its top", with_line(two, 4, "1 0 1 1 0 20 10"), "4行目の層の標高の順序"},
      {"a layer above the one before", with_line(two, 9, "1 5 -2 1 0 20 10"), "9行目の層の標高の順序"},
      {"a formula code beyond its values", with_line(two, 7, "0.3 0.3 7 2 0 0"), "7行目の震度の算定式(7)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own file and table, since the refused read stops partway through both.
    ScratchFile file;
    std::fputs(c.text.c_str(), file.get());
    std::rewind(file.get());
    engine::ResultFile sik(file.get(), "DOATSU.SIK");
    apparent_seismic_table table;
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] { read_apparent_seismic(sik, table); }), 1);
    EXPECT_NE(boxes.last_text().find("結果ファイル(DOATSU.SIK)の"), std::string::npos) << boxes.last_text();
    EXPECT_NE(boxes.last_text().find(c.message), std::string::npos) << boxes.last_text();
  }
}

// The upper limit itself is accepted, the counterpart of the refused 26 layers.
TEST(ApparentSeismicSection, AFullTableIsRead) {
  ScratchFile file;
  std::fputs(section_text(kMaxSeismicLayers).c_str(), file.get());
  std::rewind(file.get());
  engine::ResultFile sik(file.get(), "DOATSU.SIK");
  apparent_seismic_table land;
  read_apparent_seismic(sik, land);
  EXPECT_EQ(land.layer_count, kMaxSeismicLayers);
  // The last row's level and coefficient come from different lines of its block, so they show that
  // the reader was still in step after 24 layers.
  EXPECT_EQ(land.rows[24].level[0], -24.0);
  EXPECT_EQ(land.rows[24].k[0], 0.3);
}

}  // namespace
}  // namespace epress
