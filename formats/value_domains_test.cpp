// Values no design can hold, in the engines' input and result files: a
// friction angle beyond a right angle, a stress no steel bears, a pipe wall
// thicker than its radius, a corrosion loss below zero, a level thousands of
// kilometres deep. Each ends the program with the error box naming the file
// and the line, instead of being computed on or printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "formats/anchorage_types.h"
#include "formats/cal_dat.h"
#include "formats/cal_hke.h"
#include "formats/cal_nir.h"
#include "formats/doatsu_sik.h"
#include "formats/gairyok_dat.h"
#include "formats/hikae_sik.h"
#include "formats/neire_sik.h"
#include "formats/value_domains.h"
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

// The error box that `read` ends the program with; "" when it returns.
std::string refusal_of(const std::function<void()>& read) {
  BoxRecorder boxes;
  if (exit_code_of(read) != 1) return "";
  return boxes.last_text();
}

TEST(ValueDomains, HoldTheirBoundsAsTheyAreNamed) {
  struct Case {
    const formats::ValueDomain& domain;
    double value;
    bool held;
  };
  const Case cases[] = {
      {formats::kFrictionAngleDomain, 0.0, true},     {formats::kFrictionAngleDomain, 89.9, true},
      {formats::kFrictionAngleDomain, 90.0, false},   {formats::kFrictionAngleDomain, -0.1, false},
      {formats::kWallFrictionAngleDomain, -15, true}, {formats::kWallFrictionAngleDomain, -90, false},
      {formats::kSectionDimensionDomain, 0.0, false}, {formats::kSectionDimensionDomain, 0.1, true},
      {formats::kCorrosionLossDomain, 0.0, true},     {formats::kStressDomain, 9999.9, true},
      {formats::kStressDomain, 10000, false},        {formats::kLevelDomain, -2147483648.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.domain.what) + " " + std::to_string(c.value));
    EXPECT_EQ(formats::holds(c.domain, c.value), c.held);
  }
  EXPECT_EQ(formats::outside_domain(formats::kFrictionAngleDomain, 95),
            "内部摩擦角(95)が範囲(0以上90未満)を超えています");
  EXPECT_EQ(formats::domain_text(formats::kSectionDimensionDomain), "0を超え1000000以下");
}

// ---- the engines' input files: one labelled line of a stored sample
// replaced, possibly by several lines ----

struct DamagedInput {
  const char* label;   // the first line ending with it is replaced
  std::string lines;   // the replacement, its lines separated by "\n"
  int refused_offset;  // the refused line among them, from 0
  std::string refusal;  // "" for a value that is read
  int replaced = 1;  // how many lines the replacement takes the place of
  // CAL_HKE.DAT: the anchorage type of the design, whose values alone are
  // checked against their domains.
  AnchorageType anchorage_type = kAnchorPile;
};

// The sample `file_name` with the line of `c.label` replaced, written to the
// current folder; the number of the line the reader must name.
int write_damaged_sample(const char* file_name, const DamagedInput& c) {
  const std::filesystem::path sample_path = test_support::source_folder() / "tests/fixtures/sample" / file_name;
  std::string sample = test_support::read_file(sample_path);
  if (c.anchorage_type != kAnchorPile) {
    // The sample written again for the design's type, with the lines that
    // type's values take.
    CalHke design;
    read_cal_hke(sample_path, design);
    design.values.anchorage_type = c.anchorage_type;
    EXPECT_TRUE(write_cal_hke(file_name, design));
    sample = test_support::read_file(file_name);
  }
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < sample.size();) {
    const std::size_t end = sample.find("\r\n", start);
    lines.push_back(sample.substr(start, end - start));
    start = end == std::string::npos ? sample.size() : end + 2;
  }
  int number = 0;
  std::string text;
  bool replaced = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!replaced && lines[i].ends_with(c.label)) {
      replaced = true;
      number = static_cast<int>(i) + 1 + c.refused_offset;
      for (std::size_t from = 0;;) {
        const std::size_t to = c.lines.find('\n', from);
        text += c.lines.substr(from, to - from) + "\r\n";
        if (to == std::string::npos) break;
        from = to + 1;
      }
      i += static_cast<std::size_t>(c.replaced - 1);
      continue;
    }
    text += lines[i] + "\r\n";
  }
  EXPECT_TRUE(replaced) << c.label;
  std::FILE* out = std::fopen(file_name, "wb");
  std::fwrite(text.data(), 1, text.size(), out);
  std::fclose(out);
  return number;
}

// The line of `label` holding `value` in its place, refused with `refusal`.
DamagedInput value_line(const char* label, const std::string& value, std::string refusal) {
  return {label, value + " " + label, 0, std::move(refusal)};
}

// The same in a design of the anchorage type `type`.
DamagedInput value_line(AnchorageType type, const char* label, const std::string& value, std::string refusal) {
  DamagedInput c = value_line(label, value, std::move(refusal));
  c.anchorage_type = type;
  return c;
}

void expect_refusals(const char* file_name, const std::vector<DamagedInput>& cases, const std::function<void()>& read) {
  for (const DamagedInput& c : cases) {
    SCOPED_TRACE(c.lines);
    ScratchFolder folder;
    const int line = write_damaged_sample(file_name, c);
    if (c.refusal.empty()) {
      EXPECT_EQ(refusal_of(read), "");
      continue;
    }
    EXPECT_EQ(refusal_of(read), "(ERROR)-入力データファイル(" + std::string(file_name) + ")の" + std::to_string(line) +
                                    "行目の" + c.refusal + ".");
  }
}

TEST(InputValueDomains, TheSamplesReadWhole) {
  for (const char* name : {"CAL_DAT.DAT", "CAL_NIR.DAT", "CAL_HKE.DAT"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path path = test_support::source_folder() / "tests/fixtures/sample" / name;
    EXPECT_EQ(refusal_of([&] {
                CalDat dat;
                CalNir nir;
                CalHke hke;
                if (name == std::string("CAL_DAT.DAT")) {
                  EXPECT_EQ(read_cal_dat(path, dat), 0);
                }
                if (name == std::string("CAL_NIR.DAT")) read_cal_nir(path, nir);
                if (name == std::string("CAL_HKE.DAT")) read_cal_hke(path, hke);
              }),
              "");
  }
}

TEST(InputValueDomains, CalDatRefusesAnglesAndWeightsNoSoilHas) {
  expect_refusals(
      "CAL_DAT.DAT",
      {
          value_line("$内部摩擦角", "2147483648", "内部摩擦角(2147483648)が範囲(0以上90未満)を超えています"),
          value_line("$内部摩擦角", "95.0", "内部摩擦角(95)が範囲(0以上90未満)を超えています"),
          value_line("$内部摩擦角", "-30.0", "内部摩擦角(-30)が範囲(0以上90未満)を超えています"),
          value_line("$内部摩擦角", "90.0", "内部摩擦角(90)が範囲(0以上90未満)を超えています"),
          value_line("$設計海底面傾斜角", "-90.0", "傾斜角(-90)が範囲(-90を超え90未満)を超えています"),
          value_line("$水の単位体積重量", "-10.10", "単位体積重量(-10.1)が範囲(0以上222以下)を超えています"),
          value_line("$土の単重[飽和]", "2000.000", "単位体積重量(2000)が範囲(0以上222以下)を超えています"),
          // A fill lighter than water weighs less than nothing under it.
          value_line("$土の単重[有効]", "-2.000", ""),
          value_line("$土の単重[有効]", "-500.000", "有効単位体積重量(-500)が範囲(-222以上222以下)を超えています"),
          value_line("$壁面摩擦角[常　時-受働]", "-180.0", "壁面摩擦角(-180)が範囲(-90を超え90未満)を超えています"),
          value_line("$粘性土の崩壊角[地震時-主働]", "135.0", "崩壊角(135)が範囲(0以上90未満)を超えています"),
          // Levels, loads, coefficients and strengths no design holds.
          value_line("$設計震度", "1e11", "震度(100000000000)が範囲(0以上1以下)を超えています"),
          value_line("$みかけの震度", "-0.20", "震度(-0.2)が範囲(0以上1以下)を超えています"),
          value_line("$基準粘着力", "2147483647", "粘着力(2147483647)が範囲(0以上37000以下)を超えています"),
          value_line("$基準粘着力", "-40.000", "粘着力(-40)が範囲(0以上37000以下)を超えています"),
          value_line("$粘着勾配", "-2.000", ""),
          value_line("$粘着勾配", "2e9", "粘着勾配(2000000000)が範囲(-2602.7以上2602.7以下)を超えています"),
          // Just beyond the cohesion and the gradient the pages print.
          value_line("$基準粘着力", "37000.001", "粘着力(37000.001)が範囲(0以上37000以下)を超えています"),
          value_line("$粘着勾配", "-2602.701", "粘着勾配(-2602.701)が範囲(-2602.7以上2602.7以下)を超えています"),
          value_line("$設計潮位 L.W.L.", "-2147483648", "標高(-2147483648)が範囲(-10000以上10000以下)を超えています"),
          value_line("$土層上限の標高", "1e5", "標高(100000)が範囲(-10000以上10000以下)を超えています"),
          value_line("$主働側上載荷重[地震時]", "1e7",
                     "荷重強度(10000000)が範囲(-1000000以上1000000以下)を超えています"),
          value_line("$圧密平衡係数", "-0.5", "圧密平衡係数(-0.5)が範囲(0以上1以下)を超えています"),
          {"$外力数", " 1 $外力数\n'Q $名称\n1e7 $水平外力\n1.000 $作用位置", 2,
           "外力(10000000)が範囲(-1000000以上1000000以下)を超えています"},
          {"$外力数", " 1 $外力数\n'Q $名称\n10.000 $水平外力\n-2147483648 $作用位置", 3,
           "標高(-2147483648)が範囲(-10000以上10000以下)を超えています"},
          {"$外力数", " 1 $外力数\n'Q $名称\n10.000 $水平外力\n1.000 $作用位置", 0, ""},
      },
      [] {
        CalDat file;
        EXPECT_EQ(read_cal_dat("CAL_DAT.DAT", file), 0);
      });
}

TEST(InputValueDomains, CalNirRefusesStressesAndPipesNoSteelHas) {
  const std::string pipe_tail = "\n0 $継手有効間隔\n150000 $鋼管矢板 I\n3751 $鋼管矢板 Z\n300.0 $鋼管矢板 A";
  expect_refusals(
      "CAL_NIR.DAT",
      {
          value_line("$許容応力[常時]", "1e9", "応力度(1000000000)が範囲(0以上9999.9以下)を超えています"),
          value_line("$許容応力[地震時]", "-270", "応力度(-270)が範囲(0以上9999.9以下)を超えています"),
          value_line("$ヤング係数[指数部]", "3e9", "ヤング係数の指数部(3000000000)が範囲(-30以上30以下)を超えています"),
          // The sample's wall is not of pipes: its pipe rows are held as the page
          // holds them (a pipe wall refuses them, see cal_nir_test).
          {"$鋼管矢板数", " 1 $鋼管矢板数\n700.0 $鋼管矢板外形\n400.0 $鋼管矢板厚さ" + pipe_tail, 2, ""},
          {"$鋼管矢板数", " 1 $鋼管矢板数\n-800.0 $鋼管矢板外形\n12.0 $鋼管矢板厚さ" + pipe_tail, 1, ""},
          {"$鋼管矢板数", " 1 $鋼管矢板数\n800.0 $鋼管矢板外形\n0.0 $鋼管矢板厚さ" + pipe_tail, 2, ""},
          {"$鋼管矢板数",
           " 1 $鋼管矢板数\n800.0 $鋼管矢板外形\n12.0 $鋼管矢板厚さ\n0 $継手有効間隔\n-1 $鋼管矢板 I\n3751 $鋼管矢板 Z\n300.0 $鋼管矢板 A",
           4, ""},
          // Corrosion: a rate below nothing, a protection that prevents more
          // than all of it; a rate of a wall without protection and a given
          // loss of a port design are not used.
          value_line("$腐食速度[海側]", "-5.000", "腐食速度(-5)が範囲(0以上100未満)を超えています"),
          value_line("$腐食しろ[陸側]", "-2.0", ""),
          {"$電気防食SW", " 1 $電気防食SW\n50.00 $電気防食率", 1, "電気防食率(50)が範囲(0以上1以下)を超えています", 2},
          {"$電気防食SW", " 1 $電気防食SW\n0.90 $電気防食率", 1, "", 2},
          value_line("$電気防食率", "50.00", ""),
          value_line("$低減率", "999999999999", "低減率(999999999999)が範囲(0以上100以下)を超えています"),
          value_line("$設計海底面高[地震時]", "1e6", "標高(1000000)が範囲(-10000以上10000以下)を超えています"),
          value_line("$フリーアースサポート法根入れ安全率（常時）", "-1.2",
                     "根入れ安全率(-1.2)が範囲(0以上31.6以下)を超えています"),
          value_line("$たわみ曲線法根入れ安全率（地震時）", "1000.0",
                     "根入れ安全率(1000)が範囲(0以上999.9以下)を超えています"),
          value_line("$ヤング係数[実数部]", "-2.0", "ヤング係数(-2)が範囲(0以上1200以下)を超えています"),
          value_line("$根入れ深度(m)", "-1e5", "標高(-100000)が範囲(-10000以上10000以下)を超えています"),
          // A coefficient of subgrade reaction in kN/m3, not a seismic coefficient.
          value_line("$円弧データ作成用ｋｈ", "15000.0", ""),
          value_line("$円弧データ作成用ｋｈ", "-2.0", "地盤定数(-2)が範囲(0以上1000000000以下)を超えています"),
      },
      [] {
        CalNir file;
        read_cal_nir("CAL_NIR.DAT", file);
      });
}

TEST(InputValueDomains, CalHkeRefusesPipesStressesAndSoilsNoDesignHas) {
  const std::string pipe_tail = "\n0 $鋼管杭 I\n0 $鋼管杭 Z\n9.0 $鋼管杭の場合9.0";
  expect_refusals(
      "CAL_HKE.DAT",
      {
          {"$鋼管杭数", " 1 $鋼管杭数\n500.0 $鋼管杭外形\n400.0 $鋼管杭厚さ" + pipe_tail, 2,
           "鋼管の板厚(400)が外径(500)の半分以上です"},
          {"$鋼管杭数", " 1 $鋼管杭数\n500.0 $鋼管杭外形\n250.0 $鋼管杭厚さ" + pipe_tail, 2,
           "鋼管の板厚(250)が外径(500)の半分以上です"},
          // The pile group's pipe: zeros stand for a size not given, a
          // size below 0 and a wall without a bore are refused.
          {"$鋼管杭外形", "500.0 $鋼管杭外形\n300.0 $鋼管杭厚さ", 1, "鋼管の板厚(300)が外径(500)の半分以上です", 2,
           kAnchorPileGroup},
          value_line(kAnchorPileGroup, "$鋼管杭厚さ", "-12.0", "断面寸法(-12)が範囲(0を超え1000000以下)を超えています"),
          value_line(kAnchorPileGroup, "$鋼管杭外形", "999999.0",
                     "鋼管の外径(999999)が範囲(0を超え6718以下)を超えています"),
          {"$タイロッドの許容応力[常時]SS400,490はφ≦40mm", "1e9 $タイロッドの許容応力[常時]SS400,490はφ≦40mm", 0,
           "応力度(1000000000)が範囲(0以上9999.9以下)を超えています"},
          value_line("$腹おこし材の許容応力[地震時]", "-1", "応力度(-1)が範囲(0以上9999.9以下)を超えています"),
          value_line("$許容応力[常時]", "10000", "応力度(10000)が範囲(0以上9999.9以下)を超えています"),
          // The sample has no replacement zone, checks no displacement and
          // takes no towing case: their values are held as they stand (the
          // engine's reader refuses each where the design uses it).
          value_line("$土の内部摩擦角", "95.0", ""),
          value_line("$ヤング係数[指数部]", "-31", "ヤング係数の指数部(-31)が範囲(-30以上30以下)を超えています"),
          value_line(kAnchorPileGroup, "$コンクリートの単重", "-24.5",
                     "単位体積重量(-24.5)が範囲(0以上222以下)を超えています"),
          value_line("$許容変位量(常時)", "-2147483649", ""),
          value_line("$低減率", "999999999999", "低減率(999999999999)が範囲(0以上100以下)を超えています"),
          value_line("$矢板の低減率[矢板断面(Z)]", "0.00", "矢板の継ぎ手効率(0)が範囲(0を超え1以下)を超えています"),
          value_line("$(道路橋)地震時のα", "-2147483648", "係数α(-2147483648)が範囲(0以上1000000以下)を超えています"),
          value_line("$けん引力", "1e9", ""),
          value_line("$設計震度", "1.5", "震度(1.5)が範囲(0以上1以下)を超えています"),
          // A projection of 0 or less is none.
          value_line("$突出長(地震時)", "-1.500", ""),
          value_line("$タイ材腐食速度", "-0.020", "腐食速度(-0.02)が範囲(0以上100未満)を超えています"),
          // A port design's given loss is not used.
          value_line("$腹おこし腐食しろ[控え工側]", "-1.0", ""),
          value_line("$タイ材負担幅", "-1.800", "長さ(-1.8)が範囲(0以上1000000以下)を超えています"),
          value_line("$基準粘着力", "2147483647", "粘着力(2147483647)が範囲(0以上37000以下)を超えています"),
          value_line(kAnchorPlate, "$控え版天端高", "-1e5", "標高(-100000)が範囲(-10000以上10000以下)を超えています"),
          value_line("$Ｎ値･Ｎ値増加率", "-10.0", "地盤定数(-10)が範囲(0以上1000000000以下)を超えています"),
          // A pile lying flat.
          value_line(kAnchorPileGroup, "$傾斜角", "90.0", "傾斜角(90)が範囲(-90を超え90未満)を超えています"),
          value_line(kAnchorPileGroup, "$qu=N/X 計算時の分母の値（Ｘ）　通常 40.0～80.0", "0.0",
                     "分母の値(0)が範囲(0を超え1000000以下)を超えています"),
          {"$任意位置曲げモーメント算出個数", " 1 $任意位置曲げモーメント算出個数\n-2147483648 $標高", 1,
           "標高(-2147483648)が範囲(-10000以上10000以下)を超えています"},
          {"$Ｈ形鋼数", " 1 $Ｈ形鋼数\n300.0 $Ｈ形鋼 H\n-300.0 $Ｈ形鋼 B", 2,
           "Ｈ形鋼の寸法(-300)が範囲(0を超え5885.6以下)を超えています"},
          // A web as thick as the highest section is no H pile's.
          {"$Ｈ形鋼数", " 1 $Ｈ形鋼数\n300.0 $Ｈ形鋼 H\n300.0 $Ｈ形鋼 B\n5885.6 $Ｈ形鋼 t1", 3,
           "Ｈ形鋼の板厚(5885.6)が範囲(0を超え2942.8以下)を超えています"},
      },
      [] {
        CalHke file;
        read_cal_hke("CAL_HKE.DAT", file);
      });
}

// ---- GAIRYOK.DAT's load table ----

TEST(LoadValueDomains, GairyokRefusesLevelsAndIntensitiesBeyondAnyWall) {
  // A deflection-curve file: the stage flag, the loads of the ordinary case,
  // the net load table.
  const std::string file =
      "0\n"
      "$ 動水圧の作用の有無\n0\n"
      "$ その他外力\n0\n"
      "$ フリーアースサポート法根入れ計算用[主働側]\n1\n"
      "2.000000 -6.000000 0.000000 80.000000 0.0 0.0\n"
      "$ フリーアースサポート法根入れ計算用[受働側]\n1\n"
      "-6.000000 -16.000000 0.000000 500.000000 0.0 0.0\n"
      "$ たわみ曲線法荷重強度データ\n2\n"
      "999.9 2.000000 0.0 0.0\n"
      "2.000000 -6.000000 0.000000 80.000000\n";
  const struct {
    const char* from;
    const char* to;
    std::string refusal;
  } cases[] = {
      {"2.000000 -6.000000 0.000000 80.000000 0.0", "-2147483648 -6.000000 0.000000 80.000000 0.0",
       "8行目の標高(-2147483648)が範囲(-10000以上10000以下)を超えています"},
      {"-6.000000 -16.000000 0.000000 500.000000", "-6.000000 -16.000000 0.000000 -2147483648",
       "11行目の荷重強度(-2147483648)が範囲(-1000000以上1000000以下)を超えています"},
      {"2.000000 -6.000000 0.000000 80.000000\n", "2.000000 -2147483648 0.000000 80.000000\n",
       "15行目の標高(-2147483648)が範囲(-10000以上10000以下)を超えています"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    ScratchFolder folder;
    std::string text = file;
    text.replace(text.rfind(c.from), std::string(c.from).size(), c.to);
    std::FILE* out = std::fopen(kGairyokDatFileName, "wb");
    std::fputs(text.c_str(), out);
    std::fclose(out);
    std::FILE* in = std::fopen(kGairyokDatFileName, "rb");
    GairyokReader reader(in);
    EXPECT_EQ(refusal_of([&] {
                read_gairyok_stage_flag(reader);
                GairyokCaseLoads loads;
                read_gairyok_loads(reader, loads);
                GairyokNetLoads net;
                read_gairyok_net_loads(reader, net);
              }),
              "(ERROR)-外力データファイル(GAIRYOK.DAT)の" + c.refusal + ".");
    std::fclose(in);
  }
}

// ---- the result files: a line of a written section replaced ----

// The error box that `read` ends with on `text`, a file named `name`.
std::string refusal_of_result(const std::string& text, const char* name,
                              const std::function<void(formats::ResultFile&)>& read) {
  std::FILE* stream = std::tmpfile();
  std::fputs(text.c_str(), stream);
  std::rewind(stream);
  formats::ResultFile file(stream, name);
  const std::string refusal = refusal_of([&] { read(file); });
  std::fclose(stream);
  return refusal;
}

// `text` with line `number` (from 1) replaced by `line`.
std::string with_line(const std::string& text, int number, const std::string& line) {
  std::size_t start = 0;
  for (int n = 1; n < number; ++n) start = text.find('\n', start) + 1;
  return text.substr(0, start) + line + text.substr(text.find('\n', start));
}

// A corroded anchor pile of Chang's method as the engine writes it.
ChangSection anchor_pile(int pile_kind) {
  ChangSection s{};
  s.corrosion_index = 1;
  s.pile_kind = pile_kind;
  s.kh_method = 4;
  s.corrosion_rate = 0.1;
  s.service_years = 50;
  s.corrosion_total = 3.0;
  s.anchor_spacing = 2.0;
  s.section_name.assign("P-1");
  // The effective widths: the tie's width for the ground and the anchorage,
  // and for a pipe its diameter before and after corrosion.
  for (int k = 0; k < kCorrosionStates; ++k) s.ground_width[k] = s.anchor_width[k] = 2.0;
  if (pile_kind == formats::kPipeKind) {
    s.pile_width[0] = 0.7;
    s.pile_width[1] = 0.697;
  }
  return s;
}

constexpr int kAnchorPileLoadsLine = 7;  // after the heading and five lines
constexpr int kSteelPipeKind = 1;

TEST(ResultValueDomains, HikaeSikRefusesAnAnchorPileNoSteelMakes) {
  ChangSection pipe = anchor_pile(kSteelPipeKind);
  pipe.pipe_diameter = 700.0;
  pipe.pipe_thickness = 12.0;
  pipe.pipe_half_loss[0] = pipe.pipe_half_loss[1] = 1.5;
  ChangSection sheet_pile = anchor_pile(formats::kSteelKind);
  sheet_pile.sheet_pile_step_given = true;
  sheet_pile.sheet_pile_t1 = 2.0;
  sheet_pile.sheet_pile_t2 = 1.0;
  sheet_pile.sheet_pile_depth = 155.0;
  sheet_pile.significant_digits = 3;
  const std::string loads = "0.1 50 3.0 2.0 10.0 20.0 30.0";
  const std::string prefix = "(ERROR)-結果ファイル(HIKAE.SIK)の7行目の";
  const struct {
    const char* name;
    const ChangSection& section;
    std::string line;
    std::string refusal;
  } cases[] = {
      {"wall thicker than the radius", pipe, loads + " 700.0 400.0 1.5 1.5",
       "鋼管の板厚(400)が外径(700)の半分以上です"},
      {"negative loss", pipe, loads + " 700.0 12.0 -50.0 1.5", "腐食しろ(-50)が範囲(0以上1000000以下)を超えています"},
      {"loss through the wall", pipe, loads + " 700.0 12.0 1.5 12.0", "腐食しろ(12)が板厚(12)以上です"},
      {"negative diameter", pipe, loads + " -700.0 12.0 1.5 1.5",
       "断面寸法(-700)が範囲(0を超え1000000以下)を超えています"},
      {"negative height", sheet_pile, loads + " 2.0 1.0 -100.0 3",
       "断面寸法(-100)が範囲(0を超え1000000以下)を超えています"},
      {"height within the allowances", sheet_pile, loads + " 2.0 1.0 1.5 3",
       "断面の高さ h が腐食しろ t1、t2 の平均以下です"},
      {"service life beyond int", pipe, "0.1 -2147483648 3.0 2.0 10.0 20.0 30.0 700.0 12.0 1.5 1.5",
       "耐用年数(-2147483648)が範囲(0～999)を超えています"},
  };
  const auto read_chang = [](formats::ResultFile& f) {
    ChangSection r{};
    read_chang_section(f, r);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string sound = test_support::written_by([&](std::FILE* f) { write_chang_section(f, c.section); });
    EXPECT_EQ(refusal_of_result(sound, kHikaeSikFileName, read_chang), "");
    const std::string damaged = with_line(sound, kAnchorPileLoadsLine, c.line);
    EXPECT_EQ(refusal_of_result(damaged, kHikaeSikFileName, read_chang), prefix + c.refusal + ".");
  }
}

// The engine finds the corrosion of an anchor pile not examined (-1) only
// where no loss is left; the report then leaves out the corroded section and
// its figure, so a -1 beside a loss is refused, in both methods.
TEST(ResultValueDomains, HikaeSikRefusesCorrosionNotExaminedBesideALoss) {
  PhriSection phri{};
  static_cast<AnchorPileSection&>(phri) = anchor_pile(kSteelPipeKind);
  phri.pipe_diameter = 700.0;
  phri.pipe_thickness = 12.0;
  const std::string sound = test_support::written_by([&](std::FILE* f) { write_phri_section(f, phri); });
  const auto read_phri = [](formats::ResultFile& f) {
    PhriSection r{};
    read_phri_section(f, r);
  };
  const std::string not_examined = with_line(sound, 2, "-1 0 1 0");
  EXPECT_EQ(refusal_of_result(not_examined, kHikaeSikFileName, read_phri),
            "(ERROR)-結果ファイル(HIKAE.SIK)の4行目の腐食しろの判定(-1)が腐食しろの合計と合いません.");
  // Without a loss -1 is what the engine writes, and is read.
  phri.corrosion_index = -1;
  phri.corrosion_total = 0;
  phri.pipe_half_loss[0] = phri.pipe_half_loss[1] = 0;
  const std::string uncorroded = test_support::written_by([&](std::FILE* f) { write_phri_section(f, phri); });
  EXPECT_EQ(refusal_of_result(uncorroded, kHikaeSikFileName, read_phri), "");
}

TEST(ResultValueDomains, NeireSikRefusesAPipeWallWithoutABore) {
  SectionCheckRecord pipe;
  pipe.kind = formats::kPipeKind;
  pipe.name = "P-800";
  pipe.pipe_diameter = 700.0;
  pipe.pipe_thickness = 12.0;
  pipe.allowances[0] = pipe.allowances[1] = 2.0;
  pipe.allowances[2] = pipe.allowances[3] = 1.0;
  SectionCheckRecord sheet_pile = pipe;
  sheet_pile.kind = formats::kSteelKind;
  sheet_pile.pipe_diameter = sheet_pile.pipe_thickness = 0;
  const auto read = [](formats::ResultFile& f) {
    SectionCheckRecord r;
    read_section_properties(f, r);
  };
  const auto text_of = [](const SectionCheckRecord& r) {
    return test_support::written_by([&](std::FILE* f) { write_section_properties(f, r, "$ 断面"); });
  };
  EXPECT_EQ(refusal_of_result(text_of(pipe), kNeireSikFileName, read), "");
  EXPECT_EQ(refusal_of_result(text_of(sheet_pile), kNeireSikFileName, read), "");

  const std::string prefix = "(ERROR)-結果ファイル(NEIRE.SIK)の9行目の";
  const struct {
    const char* tail;
    std::string refusal;
  } cases[] = {
      {" 700.0 400.0", "鋼管の板厚(400)が外径(700)の半分以上です"},
      {" 700.0 -12.0", "断面寸法(-12)が範囲(0を超え1000000以下)を超えています"},
      {" 0.0 0.0", "断面寸法(0)が範囲(0を超え1000000以下)を超えています"},
      {" 700.0 1.5", "腐食しろ(2)が板厚(1.5)以上です"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tail);
    const std::string damaged = with_line(text_of(pipe), 9, "0 0 0 0 0 0 0 0" + std::string(c.tail));
    EXPECT_EQ(refusal_of_result(damaged, kNeireSikFileName, read), prefix + c.refusal + ".");
  }
  // A negative allowance would give a corroded ring larger than the pipe.
  const std::string negative = with_line(text_of(pipe), 6, "0 0 0 0 0 -50.0 2.0 1.0 1.0");
  EXPECT_EQ(refusal_of_result(negative, kNeireSikFileName, read),
            "(ERROR)-結果ファイル(NEIRE.SIK)の6行目の腐食しろ(-50)が範囲(0以上1000000以下)を超えています.");
}

// Computed values beyond any design, in the sections the reports print:
// each would be printed as it stands, a negative allowable stress with its
// judgement.
TEST(ResultValueDomains, ComputedValuesBeyondAnyDesignAreRefused) {
  EarthPressureBlock block{};
  block.layer_count = 1;
  block.wall_friction_angle = 15.0;
  block.surface_slope_angle = 2.5;
  block.soil_kind[0] = 1;
  block.level_top[0] = 3.0;
  block.level_bottom[0] = -10.0;
  block.saturated_unit_weight[0] = 20.0;
  block.unit_weight[0] = 18.5;
  block.friction_angle[0] = 31.5;
  block.pressure_top[0] = 55.5;
  block.collapse_angle_top[0] = 57.25;
  TieRodSection rod{};
  rod.loads.case_count = 1;
  rod.loads.tie_force[0] = 200.25;
  rod.allowable_stress[0] = 120.5;
  rod.diameter = 42.0;
  WaleSection wale{};
  wale.loads.case_count = 1;
  wale.tie_spacing = 2.0;
  wale.moment[0] = 44.125;
  wale.allowable_stress[0] = 140.5;
  wale.section_name.assign("W");
  const std::string block_text =
      test_support::written_by([&](std::FILE* f) { write_earth_pressure_block(f, block, "$ 土圧データ"); });
  const std::string rod_text = test_support::written_by([&](std::FILE* f) { write_tie_rod_section(f, rod); });
  const std::string wale_text =
      test_support::written_by([&](std::FILE* f) { write_wale_section(f, wale, "$ 腹起こし"); });
  const auto read_block = [](formats::ResultFile& f) {
    EarthPressureBlock r{};
    read_earth_pressure_block(f, r);
  };
  const auto read_rod = [](formats::ResultFile& f) {
    TieRodSection r{};
    read_tie_rod_section(f, r);
  };
  const auto read_wale = [](formats::ResultFile& f) {
    WaleSection r{};
    read_wale_section(f, r);
  };
  const struct {
    const std::string& sound;
    std::function<void(formats::ResultFile&)> read;
    const char* from;
    const char* to;
    std::string refusal;
  } cases[] = {
      {block_text, read_block, "2.500000", "2147483648.0", "傾斜角(2147483648)が範囲(-90を超え90未満)を超えています"},
      {block_text, read_block, "15.000000", "-100", "壁面摩擦角(-100)が範囲(-90を超え90未満)を超えています"},
      {block_text, read_block, "31.500000", "1e11", "角度(100000000000)が範囲(-360以上360以下)を超えています"},
      {block_text, read_block, "57.250000", "2147483648", "崩壊角(2147483648)が範囲(-90以上90以下)を超えています"},
      {block_text, read_block, "18.500000", "-1000", "有効単位体積重量(-1000)が範囲(-222以上222以下)を超えています"},
      {block_text, read_block, "55.500000", "-1e11", "値(-1e11)が範囲(±1000000)を超えています"},
      {rod_text, read_rod, "120.500000", "-100000000000.0",
       "許容値(-100000000000)が範囲(0以上1000000以下)を超えています"},
      {rod_text, read_rod, "200.250000", "2147483648.0", "値(2147483648.0)が範囲(±1000000)を超えています"},
      {wale_text, read_wale, "140.500000", "-0.5", "許容値(-0.5)が範囲(0以上1000000以下)を超えています"},
      // The wale's moment grows with the square of the tie's width: a moment
      // of 1e11 is read, one beyond the values of the files is not.
      {wale_text, read_wale, "44.125000", "1e13", "値(1e13)が範囲(±1000000000000)を超えています"},
  };
  std::string wale_of_1e11 = wale_text;
  wale_of_1e11.replace(wale_of_1e11.find("44.125000"), std::string("44.125000").size(), "1e11");
  EXPECT_EQ(refusal_of_result(wale_of_1e11, kHikaeSikFileName, read_wale), "");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    EXPECT_EQ(refusal_of_result(c.sound, kHikaeSikFileName, c.read), "");
    std::string damaged = c.sound;
    const std::size_t at = damaged.find(c.from);
    ASSERT_NE(at, std::string::npos);
    damaged.replace(at, std::string(c.from).size(), c.to);
    const int line = 1 + static_cast<int>(std::count(damaged.begin(), damaged.begin() + at, '\n'));
    EXPECT_EQ(refusal_of_result(damaged, kHikaeSikFileName, c.read),
              "(ERROR)-結果ファイル(HIKAE.SIK)の" + std::to_string(line) + "行目の" + c.refusal + ".");
  }
}

TEST(ResultValueDomains, DoatsuSikRefusesLevelsAnglesAndWeightsNoDesignHolds) {
  DoatsuSikHeader h{};
  h.case_count = 1;
  h.seismic_clay_formula = 1;
  h.seismic_clay_method = 1;
  h.rwl_seismic_handling = 1;
  h.lwl_seismic_handling = 1;
  const double angles[] = {15.0, -15.0, 7.5, -7.5};
  std::copy(std::begin(angles), std::end(angles), h.wall_friction_angles);
  h.seabed_level[0] = -10.0;
  h.seabed_level[1] = -10.5;
  h.seabed_level_minus10[0] = -20.0;
  h.seabed_level_minus10[1] = -20.5;
  h.water_unit_weight = 10.1;
  h.ground_top_level = 3.0;
  h.seismic_digits = 2;
  const std::string sound = test_support::written_by([&](std::FILE* f) { write_doatsu_sik_header(f, h); });
  const auto read = [](formats::ResultFile& f) {
    DoatsuSikHeader r{};
    read_doatsu_sik_header(f, r);
  };
  EXPECT_EQ(refusal_of_result(sound, kDoatsuSikFileName, read), "");
  const struct {
    const char* from;
    const char* to;
    std::string refusal;
  } cases[] = {
      {"-15.000000", "-2147483648", "壁面摩擦角(-2147483648)が範囲(-90を超え90未満)を超えています"},
      {"-10.500000", "-2147483648", "標高(-2147483648)が範囲(-10000以上10000以下)を超えています"},
      {"10.100000 3.000000", "-2147483648 3.000000", "単位体積重量(-2147483648)が範囲(0以上222以下)を超えています"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    std::string damaged = sound;
    const std::size_t at = damaged.find(c.from);
    ASSERT_NE(at, std::string::npos);
    damaged.replace(at, std::string(c.from).size(), c.to);
    const int line = 1 + static_cast<int>(std::count(damaged.begin(), damaged.begin() + at, '\n'));
    EXPECT_EQ(refusal_of_result(damaged, kDoatsuSikFileName, read),
              "(ERROR)-結果ファイル(DOATSU.SIK)の" + std::to_string(line) + "行目の" + c.refusal + ".");
  }
}

}  // namespace
}  // namespace formats
