// NEIRE as a program in a program folder: the sample project's EPRESS loads,
// the files it leaves for the reports and the anchorage engine, its failures.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/readers.h"
#include "platform/process.h"
#include "platform/text.h"
#include "tests/support/files.h"
#include "tests/support/neire_sik_walk.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"

namespace neire {
namespace {

namespace fs = std::filesystem;
using test_support::replace_in;
using test_support::ScratchFolder;

// NEIRE.DAT as the anchorage engine reads it: the width, the tie reaction of
// each case's strip table, then per case the virtual sea bottom (free earth
// support) or the moment table's zero-moment row (deflection curve).
struct Reactions {
  double width = 0;
  std::vector<double> tie;
  std::vector<double> rising_level;
};

double first_real(std::string& line) { return formats::next_real(line); }

void skip_strip_table(std::FILE* f, Reactions& out) {
  std::string line;
  formats::read_data_line(f, line);
  const int n = formats::next_int(line);
  out.tie.push_back(first_real(line));
  formats::read_data_line(f, line);
  for (int k = 0; k < 5; ++k) formats::next_real(line);
  const int m = formats::next_int(line);
  for (int k = 0; k < n + m; ++k) {
    formats::read_data_line(f, line);
    formats::read_data_line(f, line);
    if (k < n) formats::read_data_line(f, line);
  }
}

Reactions read_neire_dat(bool free_earth, int cases) {
  Reactions out;
  std::FILE* f = std::fopen("NEIRE.DAT", "rb");
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return out;
  std::string line;
  formats::read_data_line(f, line);
  out.width = first_real(line);
  for (int c = 0; c < cases; ++c) skip_strip_table(f, out);
  for (int c = 0; c < cases; ++c) {
    formats::read_data_line(f, line);
    if (free_earth) {
      formats::next_int(line);
      out.rising_level.push_back(first_real(line));
      formats::read_data_line(f, line);
      continue;
    }
    const int n = formats::next_int(line);
    formats::next_int(line);
    const int second = formats::next_int(line);
    for (int r = 0; r < n + 2; ++r) {
      formats::read_data_line(f, line);
      if (r == second) out.rising_level.push_back(first_real(line));
    }
  }
  std::fclose(f);
  return out;
}

class NeireProgram : public ::testing::Test {
protected:
  void SetUp() override {
    test_support::copy_shipped_data(".");
    const fs::path sample = test_support::source_folder() / "tests/fixtures/sample";
    for (const char* name : {"CAL_DAT.DAT", "CAL_NIR.DAT", "CAL_FILE.INF"}) fs::copy_file(sample / name, name);
    for (const char* program : {"EPRESS", "NEIRE", "CANDPICK", "FAILANG"}) {
      test_support::lay_out_program(test_support::program_folder(), ".", program);
    }
    answers("");
  }
  void TearDown() override { ::unsetenv("PMV_SCRIPT"); }

  void answers(const std::string& lines) {
    std::ofstream("ANSWERS.TXT") << lines;
    ::setenv("PMV_SCRIPT", (folder_.path() / "ANSWERS.TXT").c_str(), 1);
  }
  int run(const char* program) {
    const auto outcome = platform::process::run(folder_.path() / program, {}, folder_.path());
    EXPECT_TRUE(outcome.started && outcome.exited);
    return outcome.exit_code;
  }
  static std::vector<std::string> lines(const char* name) {
    return platform::read_lines(name).value_or(std::vector<std::string>{});
  }

  ScratchFolder folder_;
};

TEST_F(NeireProgram, SampleProjectRunsAfterEpressAndLeavesItsFiles) {
  ASSERT_EQ(run("EPRESS"), 0);
  ASSERT_EQ(run("NEIRE"), 0);
  const auto trl = lines("NEIRE.TRL");
  ASSERT_GE(trl.size(), 5u);
  EXPECT_EQ(trl.front(), "TRLSW,2");
  EXPECT_EQ(trl.back().rfind("ZNEIR,", 0), 0u);
  // Every trial: ZDNMN, ZSGM1, ZSGM2; then the safety factors of free earth
  // support at the decided tip, per case.
  std::size_t k = 1;
  for (; k + 2 < trl.size() && trl[k].rfind("ZDNMN,", 0) == 0; k += 3) {
    EXPECT_EQ(trl[k + 1].rfind("ZSGM1,", 0), 0u);
    EXPECT_EQ(trl[k + 2].rfind("ZSGM2,", 0), 0u);
  }
  EXPECT_GT(k, 1u);
  ASSERT_EQ(k + 4, trl.size());
  EXPECT_EQ(trl[k].rfind("ZNEF1,", 0), 0u) << trl[k];
  EXPECT_EQ(trl[k + 1].rfind("ZNEF2,", 0), 0u) << trl[k + 1];
  // The sample's front wall fails its stress check: said in the trial file.
  EXPECT_EQ(trl[trl.size() - 2], "ZKEKA,1");

  const Reactions dat = read_neire_dat(true, 2);
  EXPECT_GT(dat.width, 0.0);
  ASSERT_EQ(dat.tie.size(), 2u);
  EXPECT_GT(dat.tie[0], 0.0);
  ASSERT_EQ(dat.rising_level.size(), 2u);
  EXPECT_LT(dat.rising_level[0], -7.5);  // the virtual sea bottom below the design sea bottom

  // NEIRE.SIK to its end, as the embedment report reads it.
  const auto sik = test_support::read_neire_sik_through("NEIRE.SIK");
  ASSERT_EQ(sik->cases.size(), 2u);
  ASSERT_TRUE(sik->has_decision);
  EXPECT_TRUE(sik->ends_after_last_section);
  const formats::SectionCheckRecord& section = sik->section;
  EXPECT_FALSE(section.name.empty());
  EXPECT_NEAR(std::stod(trl.back().substr(trl.back().rfind(',') + 1)), section.tip_level, 0.0005);
  EXPECT_GT(section.tip_safety_factor[0], 1.0);
  EXPECT_GT(section.tip_safety_factor[1], 1.0);

  EXPECT_TRUE(fs::exists("EXP_ENK0.DAT"));
  EXPECT_TRUE(fs::exists("EXP_ENK1.DAT"));
  const auto arc = lines("EXP_ENK0.DAT");
  ASSERT_GE(arc.size(), 6u);
  EXPECT_EQ(arc[0], "2.000000");  // the pile-top level
}

TEST_F(NeireProgram, DeflectionCurveTakesTheChoicesOfTheScriptedAnswers) {
  replace_in("CAL_DAT.DAT", " 6 $根入れ部の計算方法", " 7 $根入れ部の計算方法");
  replace_in("CAL_NIR.DAT", " 1 $矢板計算SW", " 2 $矢板計算SW");
  // NEIRE: go on with the ordinary case's deflection tip above its
  // free-earth-support tip, then one of the two maximum moments per case.
  answers("yes\n1\n0\n");
  ASSERT_EQ(run("EPRESS"), 0);
  ASSERT_EQ(run("NEIRE"), 0);
  const Reactions dat = read_neire_dat(false, 2);
  ASSERT_EQ(dat.rising_level.size(), 2u);
  EXPECT_LT(dat.rising_level[0], -7.5);
  const auto trl = lines("NEIRE.TRL");
  ASSERT_FALSE(trl.empty());
  EXPECT_EQ(trl.back().rfind("ZNEIR,", 0), 0u);
}

TEST_F(NeireProgram, OrdinaryCaseOnly) {
  replace_in("CAL_DAT.DAT", "3 $検討SW", "1 $検討SW");
  replace_in("CAL_NIR.DAT", "2 $検討SW", "1 $検討SW");
  ASSERT_EQ(run("EPRESS"), 0);
  ASSERT_EQ(run("NEIRE"), 0);
  const auto trl = lines("NEIRE.TRL");
  ASSERT_FALSE(trl.empty());
  EXPECT_EQ(trl.front(), "TRLSW,1");
  for (const std::string& line : trl) EXPECT_NE(line.rfind("ZSGM2", 0), 0u);
  EXPECT_NE(trl.back().find(",999.900,"), std::string::npos) << trl.back();
  EXPECT_FALSE(fs::exists("EXP_ENK1.DAT"));
  EXPECT_EQ(read_neire_dat(true, 1).tie.size(), 1u);
}

// The report prints a required depth and a wall's length with three digits
// before the point. The sample's seismic case, its angle zero 14.172 m below
// the sea bottom, asks by the deflection curve at a factor of 69.8 for a
// depth of 989.206 m and a wall of 999.000 m (rounded up to 0.5 m), which
// runs; topped a metre higher the wall is 1000.000 m, and at a factor of 80
// the depth is 1133.760 m. A wall topped 995 m up by free earth support, and
// one topped 830 m up whose depth Rowe's method takes 19.46 times the height
// from the tie to the sea bottom (a k of 0.00001 leaves ω 0.001 before
// corrosion), pass the bound by their length. Each stops NEIRE naming the
// method, the case, the value, how it was found and what to review; before,
// the walls ran on with their length cut.
TEST_F(NeireProgram, ADepthOrAWallLengthBeyondWhatTheReportPrintsStopsNamingTheMethod) {
  struct Case {
    const char* what;
    bool deflection;
    const char* factor;
    const char* pile_top;
    const char* rowe_k;             // empty for no check by Rowe's method
    std::vector<const char*> said;  // in the message of the stop; empty for a run to the end
  };
  const std::vector<Case> cases = {
      {"the deflection curve within", true, "69.8", "2.00", "", {}},
      {"the deflection curve's wall a metre higher",
       true,
       "69.8",
       "3.00",
       "",
       {"(ERROR)-たわみ曲線法による地震時の矢板長 L=1000.000m (矢板天端から設計海底面まで 10.500m ＋ 必要根入れ長 "
        "989.206m、丸め単位 0.5m に切り上げ) が、計算書に書ける長さ 999.999m を超えています.",
        "根入れ安全率、地盤条件を見直してください."}},
      {"the deflection curve's depth",
       true,
       "80",
       "2.00",
       "",
       {"(ERROR)-たわみ曲線法による地震時の必要根入れ長 D=1133.760m (根入れ安全率 F=80 × "
        "設計海底面からたわみ角θ＝0の点までの深さ 14.172m) が、計算書に書ける長さ 999.999m を超えています."}},
      {"free earth support's wall",
       false,
       "0",
       "995.00",
       "",
       {"(ERROR)-ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法による常時の矢板長 L=", "(矢板天端から設計海底面まで 1002.500m ＋ 必要根入れ長 ",
        "根入れ安全率、地盤条件を見直してください."}},
      {"Rowe's wall",
       false,
       "0",
       "830.00",
       "0.00001",
       {"(ERROR)-ロウの方法による常時の矢板長 L=", "必要根入れ長 175.155m、丸め単位 0.5m に切り上げ) が、",
        "ロウの方法の横方向地盤反力係数(k)、矢板の断面、地盤条件を見直してください."}},
  };
  const fs::path fixture = test_support::source_folder() / "tests/fixtures/sample";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"CAL_DAT.DAT", "CAL_NIR.DAT"}) {
      fs::copy_file(fixture / name, name, fs::copy_options::overwrite_existing);
    }
    fs::remove("NEIRE.DAT");
    if (c.deflection) {
      replace_in("CAL_DAT.DAT", " 6 $根入れ部の計算方法", " 7 $根入れ部の計算方法");
      replace_in("CAL_NIR.DAT", " 1 $矢板計算SW", " 2 $矢板計算SW");
    }
    for (const char* which : {"（常時）", "（地震時）"}) {
      replace_in("CAL_NIR.DAT", std::string(" 0 $たわみ曲線法根入れ安全率") + which,
                 std::string(c.factor) + " $たわみ曲線法根入れ安全率" + which);
    }
    replace_in("CAL_NIR.DAT", "2.00 $矢板天端高", std::string(c.pile_top) + " $矢板天端高");
    if (*c.rowe_k != '\0') {
      replace_in("CAL_NIR.DAT", " 0 $ロウの方法で照査しない", " 1 $ロウの方法で照査する");
      replace_in("CAL_NIR.DAT", " 0 $ロウの方法のための", std::string(c.rowe_k) + " $ロウの方法のための");
    }
    // Go on with the ordinary case's deflection tip above its free-earth
    // tip, then one of the two maximum moments per case.
    answers("yes\n1\n0\n");
    ASSERT_EQ(run("EPRESS"), 0);
    ::testing::internal::CaptureStderr();
    const int code = run("NEIRE");
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (c.said.empty()) {
      EXPECT_EQ(code, 0) << said;
      EXPECT_TRUE(fs::exists("NEIRE.DAT"));
      continue;
    }
    EXPECT_EQ(code, 1);
    for (const char* words : c.said) {
      EXPECT_NE(said.find(platform::cp932_to_utf8(words)), std::string::npos) << said;
    }
    EXPECT_FALSE(fs::exists("NEIRE.DAT"));
  }
}

TEST_F(NeireProgram, MissingInputsEndWithCodeOne) {
  ASSERT_EQ(run("EPRESS"), 0);
  fs::rename("GAIRYOK.DAT", "GAIRYOK.BAK");
  EXPECT_EQ(run("NEIRE"), 1);
  fs::rename("GAIRYOK.BAK", "GAIRYOK.DAT");
  fs::remove("CAL_NIR.DAT");
  EXPECT_EQ(run("NEIRE"), 1);
}

}  // namespace
}  // namespace neire
