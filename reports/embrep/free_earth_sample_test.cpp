// The free-earth-support chapters of the sample project, ordinary and seismic
// case, from the NEIRE.SIK that EPRESS and NEIRE write for it: the file is
// walked here the way the report's main routine walks it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engines/common/rounding.h"
#include "platform/process.h"
#include "reports/common/testing/chapter_grammar.h"
#include "reports/embrep/free_earth_sik_for_test.h"
#include "reports/embrep/free_earth_support.h"
#include "reports/embrep/free_earth_test_support.h"

namespace embrep {
namespace {

namespace fs = std::filesystem;
using report::ResultFile;
using report::testing::follows_chapter_grammar;
using report::testing::ScratchFolder;
using testing::block_after;
using testing::chapter_lines;
using testing::figure_is_sound;
using testing::number_of;

struct sik_header {
  free_earth_settings settings;
  int case_count = 0;
  int method = 0;
  int safety_factor_switch = 0;
  double fes_safety_factor[2] = {};
  int given_depth_count = 0;
};

sik_header read_header(ResultFile& file) {
  sik_header h;
  report::ResultLine l1 = file.line();
  h.settings.cal_mode = l1.integer();
  engine::rounding_switch = l1.integer();
  h.case_count = l1.integer();
  h.method = l1.integer();
  h.safety_factor_switch = l1.integer();
  h.fes_safety_factor[0] = l1.real();
  h.fes_safety_factor[1] = l1.real();
  l1.real();
  l1.real();
  h.settings.virtual_bottom_switch = l1.integer();
  l1.integer();
  h.settings.virtual_bottom_method = l1.integer();
  report::ResultLine l2 = file.line();
  h.settings.seabed_level[0] = l2.real();
  h.settings.seabed_level[1] = l2.real();
  l2.real();
  h.settings.tie_level = l2.real();
  h.settings.low_water_level = l2.real();
  file.line();
  file.line();
  h.given_depth_count = file.line().integer();
  return h;
}

double required_factor(const sik_header& h, int c) {
  if (h.fes_safety_factor[c] >= 0.001) return h.fes_safety_factor[c];
  return h.safety_factor_switch == 1 && c == 0 ? 1.5 : 1.2;
}

// The tie level put among the other loads' levels, before the first below it.
std::vector<double> diagram_levels(const report::other_loads_table& others, double tie_level) {
  std::vector<double> levels;
  bool tie_placed = false;
  for (int k = 0; k < others.load_count; ++k) {
    if (!tie_placed && tie_level > others.load_level[k]) {
      levels.push_back(tie_level);
      tie_placed = true;
    }
    levels.push_back(others.load_level[k]);
  }
  if (!tie_placed) levels.push_back(tie_level);
  return levels;
}

class FreeEarthSample : public ::testing::Test {
protected:
  void SetUp() override {
    for (const auto& entry : fs::directory_iterator(fs::path(PMV_SOURCE_DIR) / "data")) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name != "CMakeLists.txt" && name != "README.md") fs::copy_file(entry.path(), name);
    }
    const fs::path sample = fs::path(PMV_SOURCE_DIR) / "tests/fixtures/sample";
    for (const char* name : {"CAL_DAT.DAT", "CAL_NIR.DAT", "CAL_FILE.INF"}) fs::copy_file(sample / name, name);
    for (const char* program : {"EPRESS", "NEIRE", "CANDPICK", "FAILANG"}) {
      fs::copy_file(fs::path(PMV_PROGRAM_DIR) / program, program);
    }
    std::ofstream("ANSWERS.TXT") << "";
    ::setenv("PMV_SCRIPT", (folder_.path() / "ANSWERS.TXT").c_str(), 1);
  }
  void TearDown() override { ::unsetenv("PMV_SCRIPT"); }

  int run(const char* program) {
    const auto outcome = platform::process::run(folder_.path() / program, {}, folder_.path());
    EXPECT_TRUE(outcome.started && outcome.exited);
    return outcome.exit_code;
  }

  ScratchFolder folder_;
};

TEST_F(FreeEarthSample, ChaptersOfBothCasesFollowTheGrammarAndFiguresStayInTheirFrames) {
  ASSERT_EQ(run("EPRESS"), 0);
  ASSERT_EQ(run("NEIRE"), 0);

  std::FILE* sik = std::fopen("NEIRE.SIK", "rb");
  ASSERT_NE(sik, nullptr);
  ResultFile file(sik, "NEIRE.SIK");
  const sik_header h = read_header(file);
  ASSERT_EQ(h.method, 1);
  ASSERT_EQ(h.case_count, 2);
  const double tie = h.settings.tie_level;
  engine::JobHeader job;
  report::figure_setup figure;
  std::vector<double> factors;
  for (int c = 0; c < h.case_count; ++c) {
    char flag_line[82] = {};
    ASSERT_NE(std::fgets(flag_line, sizeof flag_line, sik), nullptr);
    auto active = std::make_unique<neire::load_strip_table>();
    auto passive = std::make_unique<neire::load_strip_table>();
    auto embedment = std::make_unique<neire::embedment_length_record>();
    auto others = std::make_unique<report::other_loads_table>();
    testing::read_load_strips(file, *active, tie);
    testing::read_load_strips(file, *passive, tie);
    testing::read_embedment_length(file, *embedment, tie);
    report::read_other_loads(file, *others);
    const free_earth_case this_case{c, required_factor(h, c), std::atoi(flag_line)};
    factors.push_back(this_case.required_safety_factor);
    write_free_earth_embedment_chapter(job, h.settings, figure, this_case, *active, *passive, *embedment, *others);
    const auto sections = testing::read_moment_sections(file, tie, h.given_depth_count);
    write_free_earth_moment_chapter(job, h.settings, figure, this_case, *active, *passive, *others,
                                    sections->records(), diagram_levels(*others, tie));
  }
  std::fclose(sik);

  for (const char* chapter : {"RQDX1003.PDT", "RQDX1004.PDT", "RQDX2003.PDT", "RQDX2004.PDT"}) {
    EXPECT_TRUE(follows_chapter_grammar(chapter)) << chapter;
  }
  for (const char* figure_name : {"FRE_NEI.PZK", "FRE_NMZ0.PZK", "FRE_NMZ1.PZK", "FRE_HNR0.PZK", "FRE_HNR1.PZK",
                                  "FRE_MO0.PZK", "FRE_MO1.PZK"}) {
    EXPECT_TRUE(figure_is_sound(figure_name)) << figure_name;
  }
  for (const char* figure_name : {"ZM_ZMT00.PZK", "ZM_ZMT01.PZK"}) {
    EXPECT_TRUE(figure_is_sound(figure_name, {100, 300, 4000, 6200})) << figure_name;
  }
  // In each case the printed balance holds at the printed safety factor.
  for (int c = 0; c < 2; ++c) {
    const auto lines = chapter_lines(c == 0 ? "RQDX1003.PDT" : "RQDX2003.PDT");
    const auto result = block_after(lines, "$0  FRE_NE5.PFM");
    const double x = number_of(result, 13);
    auto moment = [&](int side) {
      const auto terms = block_after(lines, "$0  FRE_NE4.PFM     FRE_NE4.PZK", side);
      double value = 0.0;
      for (int k = 14; k <= 17; ++k) value = value * x + number_of(terms, k);
      return value;
    };
    EXPECT_NEAR(number_of(result, 0), factors[c], 0.05);
    EXPECT_NEAR(moment(1) / moment(0), factors[c], 0.005) << "case " << c;
  }
}

}  // namespace
}  // namespace embrep
