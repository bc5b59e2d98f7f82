/*
 * Checks read_cal_nir against a sample input file and against edited copies of it. The editing
 * tests take the sample as raw bytes, swap labelled values, write the result as CAL_NIR.DAT and
 * read it back by its bare name. A refused input shows as exit code 1 plus the text of the last
 * error box, so the box recorder is set up before the read.
 */
#include "engines/neire/cal_nir_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace neire {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::ScratchFolder;

const std::filesystem::path kSample = test_support::source_folder() / "tests/fixtures/sample/CAL_NIR.DAT";

// Binary mode keeps the CR LF line ends, which one of the refused inputs matches literally in its
// search text.
std::string sample_text() {
  std::ifstream in(kSample, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(CalNirReader, TheShippedSampleInEveryPlace) {
  embedment_settings s;
  read_cal_nir(kSample.string(), s);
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
  EXPECT_TRUE(s.section_picks.empty());
  EXPECT_TRUE(s.user_positions.empty());
}

TEST(CalNirReader, ListsAndUserPositions) {
  ScratchFolder folder;
  std::string text = sample_text();
  // A pattern that is not in the sample makes find return npos and replace throw
  // std::out_of_range, so the test fails instead of reading an unedited file.
  auto replace = [&](const char* from, const char* to) { text.replace(text.find(from), std::string(from).size(), to); };
  // A list is its count line followed by that many value lines, so the count and the lines have to
  // change together.
  replace(" 0 $任意矢板指定数", " 2 $任意矢板指定数\r\n 11 $任意矢板指定番号\r\n 12 $任意矢板指定番号");
  // The bare '-' is expected to read as 0.0.
  replace(" 0 $任意位置曲げモーメント算出個数", " 2 $任意位置曲げモーメント算出個数\r\n1.5 $標高\r\n- $標高");
  std::ofstream("CAL_NIR.DAT", std::ios::binary) << text;
  embedment_settings s;
  read_cal_nir("CAL_NIR.DAT", s);
  EXPECT_EQ(s.section_picks, (std::vector<int>{11, 12}));
  EXPECT_EQ(s.user_positions, (std::vector<double>{1.5, 0.0}));
}

TEST(CalNirReader, InputsTheEngineCannotServeEndTheRun) {
  struct Case {
    const char* from;
    const char* to;
    const char* text;  // the start of the message
  };
  // The line numbers in the messages tie these rows to the sample's line order. 4294967296 is 2 to
  // the 32nd, which would become 0 if cut to 32 bits, 17 is one more than kMaxPipes, and 1e999 is
  // beyond the range of a double. One row removes a count line altogether.
  const Case cases[] = {
      {" 0.5 $根入れ長丸め単位", " 0 $根入れ長丸め単位", "(ERROR)-根入れ長丸め単位"},
      {"2 $検討SW", "3 $検討SW", "(ERROR)-入力データファイル(CAL_NIR.DAT)の7行目の検討SW(3)"},
      // Switches beyond the values they can take, and an integer that is not
      // whole: refused with the line named, never taken as another choice.
      {" 1 $矢板の指定方法", " 99 $矢板の指定方法",
       "(ERROR)-入力データファイル(CAL_NIR.DAT)の23行目の矢板の指定方法(99)"},
      {" 1 $矢板計算SW", " -2147483648 $矢板計算SW", "(ERROR)-入力データファイル(CAL_NIR.DAT)の9行目の矢板計算SW"},
      {" 3 $Ｕ型矢板の指定方法", " 3.5 $Ｕ型矢板の指定方法",
       "(ERROR)-入力データファイル(CAL_NIR.DAT)の24行目の値(3.5)"},
      {" 1 $仮想海底面計算SW", " 4294967296 $仮想海底面計算SW", "(ERROR)-入力データファイル(CAL_NIR.DAT)の16行目の値"},
      {" 0 $鋼管矢板数", " 17 $鋼管矢板数", "(ERROR)-鋼管矢板数"},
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
    embedment_settings s;
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] { read_cal_nir("CAL_NIR.DAT", s); }), 1) << c.to;
    // rfind with start 0 can match only at the first character, so this is a starts-with test.
    EXPECT_EQ(boxes.last_text().rfind(c.text, 0), 0u) << boxes.last_text();
  }
}

TEST(CalNirReader, AMissingFileEndsTheRun) {
  ScratchFolder folder;
  embedment_settings s;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { read_cal_nir("CAL_NIR.DAT", s); }), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-入力データファイル(CAL_NIR.DAT)がオープンできません.");
}

}  // namespace
}  // namespace neire
