#include "formats/cal_nir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "formats/anchorage_types.h"
#include "formats/load_cases.h"
#include "formats/switch_domains.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace formats {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::ScratchFolder;

const std::filesystem::path kSample = test_support::source_folder() / "tests/fixtures/sample/CAL_NIR.DAT";

std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string sample_text() { return file_bytes(kSample); }

// Every value gets one of its own, so a value written or read in the wrong
// place shows.
CalNir distinct_file() {
  CalNir f;
  f.program_number = 2;
  f.calculation_mode = 1;
  f.rounding_switch = 1;
  f.design_standard = 2;
  f.case_count = 2;
  f.corrosion_switch = 1;
  f.method = 2;
  f.rowe_switch = 1;
  f.safety_factor_switch = 2;
  f.fes_safety_factor = {1.5, 1.25};
  f.deflection_safety_factor = {1.125, 1.0625};
  f.virtual_bottom_switch = 2;
  f.design_sea_bottom = {-7.5, -7.75};
  f.ground_top_level = 3.25;
  f.pile_top_level = 2.5;
  f.tie_level = 1.75;
  f.low_water_level = 0.11;
  f.designation_method = 4;
  f.u_type = 4;
  f.allowable_switch = 2;
  f.allowable = {180.5, 270.25, 0.0};
  f.e_mantissa = 2.1;
  f.e_exponent = 5;
  f.service_life = 50;
  f.corrosion_rate = {0.3, 0.02};
  f.given_allowance = {1.5, 2.5};
  f.protection_switch = 1;
  f.protection_rate = 0.75;
  f.protection_years = 30;
  f.reduction_rate = 80;
  f.significant_digits = 3;
  f.rowe_k = 0.0125;
  f.depth_input_switch = 1;
  f.given_depth = 14.5;
  f.rowe_section_switch = 1;
  f.rounding_unit = 0.5;
  f.virtual_bottom_method = 1;
  f.section_picks = {2, {11, 12}};
  f.added_picks = {1, {3}};
  f.pipes = {{800.0, 12.5, 3, 0.0, 250000, 6250, 300.5}, {1000.0, 14.0, 0, 1250.5, 0, 0, 0}};
  f.arc_kh = 15000.0;  // a coefficient of subgrade reaction in kN/m3
  f.user_positions = {2, {1.5, -3.25}};
  return f;
}

TEST(CalNir, EveryValueReadsBackInItsPlace) {
  ScratchFolder folder;
  const CalNir written = distinct_file();
  ASSERT_TRUE(write_cal_nir("CAL_NIR.DAT", written));
  CalNir read;
  read_cal_nir("CAL_NIR.DAT", read);
  EXPECT_EQ(read, written);
  EXPECT_DOUBLE_EQ(read.pipes[0].joint(), 3.0);
  EXPECT_DOUBLE_EQ(read.pipes[1].joint(), 1250.5);
}

// The stored engine input of the sample quay, read and written again, gives
// its own bytes: every line keeps its number form and its label.
TEST(CalNir, TheSampleFileIsWrittenBackByteForByte) {
  ScratchFolder folder;
  CalNir sample;
  read_cal_nir(kSample, sample);
  ASSERT_TRUE(write_cal_nir("CAL_NIR.DAT", sample));
  EXPECT_EQ(file_bytes("CAL_NIR.DAT"), sample_text());
}

TEST(CalNir, TheShippedSampleInEveryPlace) {
  CalNir s;
  read_cal_nir(kSample, s);
  EXPECT_EQ(s.program_number, 2);
  EXPECT_EQ(s.case_count, 2);
  EXPECT_EQ(s.method, kFreeEarthSupport);
  EXPECT_EQ(s.rowe_switch, 0);
  EXPECT_EQ(s.safety_factor_switch, 1);
  EXPECT_DOUBLE_EQ(s.design_sea_bottom[0], -7.5);
  EXPECT_DOUBLE_EQ(s.ground_top_level, 3.0);
  EXPECT_DOUBLE_EQ(s.pile_top_level, 2.0);
  EXPECT_DOUBLE_EQ(s.tie_level, 1.5);
  EXPECT_EQ(s.designation_method, 1);
  EXPECT_EQ(s.u_type, 3);
  EXPECT_EQ(s.service_life, 50);
  EXPECT_DOUBLE_EQ(s.corrosion_rate[0], 0.3);
  EXPECT_DOUBLE_EQ(s.corrosion_rate[1], 0.02);
  EXPECT_DOUBLE_EQ(s.protection_rate, 90.0);
  EXPECT_EQ(s.significant_digits, 3);
  EXPECT_EQ(s.rowe_section_switch, 1);
  EXPECT_DOUBLE_EQ(s.rounding_unit, 0.5);
  EXPECT_TRUE(s.section_picks.entries.empty());
  EXPECT_TRUE(s.user_positions.entries.empty());
}

TEST(CalNir, ListsAndUserPositions) {
  ScratchFolder folder;
  std::string text = sample_text();
  auto replace = [&](const char* from, const char* to) { text.replace(text.find(from), std::string(from).size(), to); };
  replace(" 0 $任意矢板指定数", " 2 $任意矢板指定数\r\n 11 $任意矢板指定番号\r\n 12 $任意矢板指定番号");
  replace(" 0 $任意位置曲げモーメント算出個数", " 2 $任意位置曲げモーメント算出個数\r\n1.5 $標高\r\n- $標高");
  std::ofstream("CAL_NIR.DAT", std::ios::binary) << text;
  CalNir s;
  read_cal_nir("CAL_NIR.DAT", s);
  EXPECT_EQ(s.section_picks.entries, (std::vector<int>{11, 12}));
  EXPECT_EQ(s.user_positions.entries, (std::vector<double>{1.5, 0.0}));
}

TEST(CalNir, InputsTheEngineCannotServeEndTheRun) {
  struct Case {
    const char* from;
    const char* to;
    const char* text;  // the start of the message
  };
  const Case cases[] = {
      {" 0.5 $根入れ長丸め単位", " 0 $根入れ長丸め単位",
       "(ERROR)-入力データファイル(CAL_NIR.DAT)の45行目の丸め単位(0)が範囲(0を超え9999.9以下)を超えています."},
      {"2 $検討SW", "3 $検討SW", "(ERROR)-入力データファイル(CAL_NIR.DAT)の7行目の検討SW(3)"},
      // Switches beyond the values they can take, and an integer that is not
      // whole: refused with the line named, never taken as another choice.
      {" 1 $矢板の指定方法", " 99 $矢板の指定方法",
       "(ERROR)-入力データファイル(CAL_NIR.DAT)の23行目の矢板の指定方法(99)"},
      {" 1 $矢板計算SW", " -2147483648 $矢板計算SW", "(ERROR)-入力データファイル(CAL_NIR.DAT)の9行目の矢板計算SW"},
      {" 3 $Ｕ型矢板の指定方法", " 3.5 $Ｕ型矢板の指定方法",
       "(ERROR)-入力データファイル(CAL_NIR.DAT)の24行目の値(3.5)"},
      {" 1 $仮想海底面計算SW", " 4294967296 $仮想海底面計算SW", "(ERROR)-入力データファイル(CAL_NIR.DAT)の16行目の値"},
      {" 0 $鋼管矢板数", " 17 $鋼管矢板数",
       "(ERROR)-入力データファイル(CAL_NIR.DAT)の49行目の鋼管矢板数が正しくありません(0～16)."},
      {"0.0 $円弧データ作成用ｋｈ\r\n 0 $任意位置曲げモーメント算出個数", "0.0 $円弧データ作成用ｋｈ",
       "(ERROR)-入力データファイル"},
      {"1.50 $タイ材取付高", "1e999 $タイ材取付高", "(ERROR)-入力データファイル"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    std::string text = sample_text();
    ASSERT_NE(text.find(c.from), std::string::npos) << c.from;
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    std::ofstream("CAL_NIR.DAT", std::ios::binary) << text;
    CalNir s;
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] { read_cal_nir("CAL_NIR.DAT", s); }), 1) << c.to;
    EXPECT_EQ(boxes.last_text().rfind(c.text, 0), 0u) << boxes.last_text();
  }
}

// Writes CAL_NIR.DAT: the sample in calculation mode `mode`, each `from` of
// `changes` replaced by its `to`.
void write_sample_in_mode(int mode, const std::vector<std::pair<std::string, std::string>>& changes) {
  std::string text = sample_text();
  const auto replace = [&](const std::string& from, const std::string& to) {
    ASSERT_NE(text.find(from), std::string::npos) << from;
    text.replace(text.find(from), from.size(), to);
  };
  replace(" 0 $計算モードフラグ", " " + std::to_string(mode) + " $計算モードフラグ");
  for (const auto& [from, to] : changes) replace(from, to);
  std::ofstream("CAL_NIR.DAT", std::ios::binary) << text;
}

// The front wall's given losses are computed with in river mode only: a
// port design's page hides them, and a loss beyond their domain held there
// is read as it stands, where a river design's is refused.
TEST(CalNir, OnlyARiverDesignHasItsGivenLossesCheckedAgainstTheirDomain) {
  const std::string faces[] = {"$腐食しろ[水側]", "$腐食しろ[陸側]"};
  for (std::size_t face = 0; face < std::size(faces); ++face) {
    for (const int mode : {0, kRiverMode}) {
      SCOPED_TRACE(std::to_string(face) + ", mode " + std::to_string(mode));
      ScratchFolder folder;
      write_sample_in_mode(mode, {{"0.0 " + faces[face], "1000000000.0 " + faces[face]}});
      CalNir s;
      BoxRecorder boxes;
      EXPECT_EQ(exit_code_of([&] { read_cal_nir("CAL_NIR.DAT", s); }), mode == kRiverMode ? 1 : 0)
          << boxes.last_text();
      if (mode == kRiverMode) {
        EXPECT_NE(boxes.last_text().find("腐食しろ(1000000000)が範囲"), std::string::npos) << boxes.last_text();
      } else {
        EXPECT_EQ(s.given_allowance[face], 1e9);
      }
    }
  }
}

// The pipe sheet piles are computed with only as the front wall's section: a
// wall of another kind carries the page's rows as they stand, where a pipe
// wall's value beyond its domain is refused.
TEST(CalNir, OnlyAPipeWallHasItsPipesCheckedAgainstTheirDomains) {
  constexpr double kFar = 1e12;
  const std::function<void(CalNirPipe&)> changes[] = {
      [](CalNirPipe& pipe) { pipe.diameter = kFar; },
      [](CalNirPipe& pipe) { pipe.thickness = pipe.diameter; },
      [](CalNirPipe& pipe) { pipe.joint_spacing = -kFar; },
      [](CalNirPipe& pipe) { pipe.i = kFar; },
      [](CalNirPipe& pipe) { pipe.a = -kFar; },
  };
  for (std::size_t c = 0; c < std::size(changes); ++c) {
    for (const int designation : {formats::kPipeSheetPiles, formats::kSteelCatalog}) {
      SCOPED_TRACE("change " + std::to_string(c) + ", designation " + std::to_string(designation));
      ScratchFolder folder;
      CalNir written = distinct_file();
      written.designation_method = designation;
      changes[c](written.pipes[1]);
      ASSERT_TRUE(write_cal_nir("CAL_NIR.DAT", written));
      CalNir read;
      BoxRecorder boxes;
      const bool pipe_wall = designation == formats::kPipeSheetPiles;
      EXPECT_EQ(exit_code_of([&] { read_cal_nir("CAL_NIR.DAT", read); }), pipe_wall ? 1 : 0) << boxes.last_text();
      if (!pipe_wall) {
        ASSERT_TRUE(write_cal_nir("CAL_NIR.AGAIN", read));
        EXPECT_EQ(test_support::read_file("CAL_NIR.AGAIN"), test_support::read_file("CAL_NIR.DAT"));
      }
    }
  }
}

// The front wall's rates and service life, and its cathodic protection, are
// computed with in port mode only: a river design's page hides them, and a
// value beyond its domain held there is read as it stands, where a port
// design's is refused naming it. The sample's wall is unprotected, whose
// protection a port design leaves as the page holds it too.
TEST(CalNir, OnlyAPortDesignHasItsRatesAndServiceLifeCheckedAgainstTheirDomains) {
  const struct {
    std::vector<std::pair<std::string, std::string>> changes;
    const char* refusal;  // of a port design
    std::function<double(const CalNir&)> held;
    double value;
  } cases[] = {
      {{{" 50 $前面矢板耐用年数", " 1000 $前面矢板耐用年数"}}, "前面矢板耐用年数(1000)が範囲",
       [](const CalNir& s) { return s.service_life; }, 1000},
      {{{"0.300 $腐食速度[海側]", "100.000 $腐食速度[海側]"}}, "腐食速度(100)が範囲",
       [](const CalNir& s) { return s.corrosion_rate[0]; }, 100},
      {{{"0.020 $腐食速度[陸側]", "-0.001 $腐食速度[陸側]"}}, "腐食速度(-0.001)が範囲",
       [](const CalNir& s) { return s.corrosion_rate[1]; }, -0.001},
      {{{" 0 $電気防食SW", " 1 $電気防食SW"}}, "電気防食率(90)が範囲",
       [](const CalNir& s) { return s.protection_rate; }, 90},
      {{{" 0 $電気防食SW", " 1 $電気防食SW"}, {"90.00 $電気防食率", "0.90 $電気防食率"},
        {" 0 $電気防食耐用年数", " 1000 $電気防食耐用年数"}},
       "電気防食耐用年数(1000)が範囲", [](const CalNir& s) { return s.protection_years; }, 1000},
  };
  for (const auto& c : cases) {
    for (const int mode : {0, kRiverMode}) {
      SCOPED_TRACE(std::string(c.refusal) + ", mode " + std::to_string(mode));
      ScratchFolder folder;
      write_sample_in_mode(mode, c.changes);
      CalNir s;
      BoxRecorder boxes;
      EXPECT_EQ(exit_code_of([&] { read_cal_nir("CAL_NIR.DAT", s); }), mode == kRiverMode ? 0 : 1)
          << boxes.last_text();
      if (mode == kRiverMode) {
        EXPECT_EQ(c.held(s), c.value);
      } else {
        EXPECT_NE(boxes.last_text().find(c.refusal), std::string::npos) << boxes.last_text();
      }
    }
  }
}

// Every value line carries the label its writer puts there: a line inserted,
// moved or added would shift values into other fields, and a CR inside a
// line would cut its value short.
TEST(CalNir, AFileOutOfItsLayoutEndsTheRunNamingTheLine) {
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    const char* message;
  };
  const Case cases[] = {
      {"a count line repeated twice more", " 0 $任意追加矢板指定数",
       " 0 $任意追加矢板指定数\r\n 0 $任意追加矢板指定数\r\n 0 $任意追加矢板指定数",
       "(ERROR)-入力データファイル(CAL_NIR.DAT)の49行目の見出し($任意追加矢板指定数)が正しくありません($鋼管矢板数の"
       "行です)."},
      {"two levels swapped", "3.00 $地表面天端高\r\n2.00 $矢板天端高", "2.00 $矢板天端高\r\n3.00 $地表面天端高",
       "(ERROR)-入力データファイル(CAL_NIR.DAT)の19行目の見出し($矢板天端高)が正しくありません($地表面天端高の行です)"
       "."},
      {"a value line after the last", " 0 $任意位置曲げモーメント算出個数",
       " 0 $任意位置曲げモーメント算出個数\r\n1000.00 $標高",
       "(ERROR)-入力データファイル(CAL_NIR.DAT)の52行目の行が余分です."},
      {"a CR inside a value", "3.00 $地表面天端高", "3.\r25 $地表面天端高",
       "(ERROR)-入力データファイル(CAL_NIR.DAT)の19行目の行の途中に改行文字(CR)があります."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    std::string text = sample_text();
    ASSERT_NE(text.find(c.from), std::string::npos);
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    std::ofstream("CAL_NIR.DAT", std::ios::binary) << text;
    CalNir s;
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] { read_cal_nir("CAL_NIR.DAT", s); }), 1);
    EXPECT_EQ(boxes.last_text(), c.message);
  }
}

// Blanks around a label are no part of it, and LF lines read as CR LF lines.
TEST(CalNir, BlanksAroundALabelAndLfLinesAreRead) {
  ScratchFolder folder;
  std::string text = sample_text();
  text.replace(text.find("3.00 $地表面天端高"), std::string("3.00 $地表面天端高").size(), "3.00    $地表面天端高  ");
  std::string lf_lines;
  for (const char c : text) {
    if (c != '\r') lf_lines += c;
  }
  std::ofstream("CAL_NIR.DAT", std::ios::binary) << lf_lines;
  CalNir read;
  read_cal_nir("CAL_NIR.DAT", read);
  CalNir sample;
  read_cal_nir(kSample, sample);
  EXPECT_EQ(read, sample);
}

TEST(CalNir, AMissingFileEndsTheRun) {
  ScratchFolder folder;
  CalNir s;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { read_cal_nir("CAL_NIR.DAT", s); }), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-入力データファイル(CAL_NIR.DAT)がオープンできません.");
}

TEST(CalNir, RequiredSafetyFactorIsTheGivenOneOrTheGroundsDefault) {
  struct Case {
    double given;
    bool sandy;
    int case_index;
    double free_earth;
    double deflection;
  };
  const Case cases[] = {
      {0.0, true, formats::kOrdinaryCase, 1.5, 1.2},       {0.0, true, formats::kSeismicCase, 1.2, 1.2},
      {0.0, false, formats::kOrdinaryCase, 1.2, 1.2},      {0.0009, true, formats::kOrdinaryCase, 1.5, 1.2},
      {0.001, true, formats::kOrdinaryCase, 0.001, 0.001}, {1.8, false, formats::kSeismicCase, 1.8, 1.8},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(required_free_earth_safety_factor(c.given, c.sandy, c.case_index), c.free_earth) << c.given;
    EXPECT_DOUBLE_EQ(required_deflection_safety_factor(c.given), c.deflection) << c.given;
  }
}

}  // namespace
}  // namespace formats
