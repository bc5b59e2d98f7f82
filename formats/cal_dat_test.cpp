#include "formats/cal_dat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "formats/cal_dat_samples_for_test.h"
#include "platform/text.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/force_names.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace formats {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::ScratchFolder;

const std::filesystem::path kSample = test_support::source_folder() / "tests/fixtures/sample/CAL_DAT.DAT";

std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

CalDatLayer layer(double top, SoilKind soil_kind, double phi, double c0, double gradient) {
  return {top, 18.5, 10.25, 20.25, soil_kind, phi, c0, gradient, 1, 1.0, 1.0};
}

// Every value gets one of its own, so a value written or read in the wrong
// place shows.
CalDat distinct_file() {
  CalDat f;
  CalDatSettings& s = f.settings;
  s.program_number = 2;
  s.calculation_mode = 1;
  s.rounding_switch = 1;
  s.embedment_method_code = 7;
  s.case_mode = 3;
  s.arbitrary_pressure_flag = 1;
  s.ground_surface_shape = 1;
  s.load_switch = 1;
  // Each switch within its values and unlike the switches beside it.
  s.rwl_seismic_handling = 2;
  s.lwl_seismic_handling = 1;
  s.seismic_clay_formula = 3;
  s.negative_root_method = 2;
  s.seismic_passive_angle_method = 1;
  s.seismic_clay_method = 4;
  s.seismic_clay_comparison_upper = 2;
  s.seismic_clay_comparison_lower = 0;
  s.moment_range_start = 1;
  s.moment_range_end = 2;
  s.ordinary_clay_active_method = 1;
  s.virtual_bottom_method = 0;
  s.virtual_bottom_level = {-11.25, -12.5};
  s.lwl = 0.11;
  s.rwl = 0.87;
  s.ground_top = 3.21;
  s.superstructure_top = 3.5;
  s.tie_level = 1.75;
  s.design_sea_bottom = {-9.5, -9.75};
  s.cohesion_reference_level = -8.25;
  s.last_layer_bottom = -30.5;
  s.sea_bottom_slope = 1.5;
  s.water_unit_weight = 10.05;
  s.active_surcharge = {11.11, 22.22};
  s.passive_surcharge = {3.33, 4.44};
  s.seismic_digits = 3;
  s.design_kh = 0.125;
  s.apparent_seismic_switch = 2;
  s.apparent_kh = 0.175;
  s.dynamic_water_switch = 2;
  s.other_loads[0].count = 2;
  s.other_loads[0].rows[0] = {"船舶牽引力", 12.5, 2.25};
  s.other_loads[0].rows[1] = {"風 荷重", 3.0, 1.0};  // an inner blank stays
  s.other_loads[1].count = 1;
  s.other_loads[1].rows[0] = {"", 7.125, -1.5};  // a line with the label only
  s.active_wall_friction = {15.5, 16.5};
  s.passive_wall_friction = {-14.5, -13.5};
  s.active_clay_collapse_angle = {44.5, 43.5};
  s.passive_clay_collapse_angle = {42.5, 41.5};
  s.active_hw_switch = 1;
  s.passive_hw_switch = 1;
  s.ground_shape_length = 100.0;
  s.consolidation_coefficient = 0.5;
  s.apparent_kh_rounding = 1;
  s.design_kh_rounding = 0;
  s.arbitrary_active[0].count = 1;
  s.arbitrary_active[0].entries[0] = {3.21, -30.5, 1.5, 2.5};
  s.arbitrary_active[1].count = 2;
  s.arbitrary_active[1].entries[0] = {3.21, 0.0, 4.5, 5.5};
  s.arbitrary_active[1].entries[1] = {0.0, -30.5, 6.5, 7.5};
  s.arbitrary_passive[1].count = 1;
  s.arbitrary_passive[1].entries[0] = {-9.75, -30.5, 8.125, 9.25};
  f.land.count = 3;
  f.land.rows[0] = layer(3.21, kSandySoil, 32.5, 0.0, 0.0);
  f.land.rows[1] = layer(-2.0, kCohesiveSoil, 0.0, 25.125, 1.5);
  f.land.rows[2] = layer(-15.0, kCPhiSoil, 20.0, 10.25, 0.75);
  f.sea.count = 1;
  f.sea.rows[0] = layer(-9.5, kCohesiveSoil, 0.0, 12.5, 2.25);
  return f;
}

CalDat read_back(const CalDat& written) {
  EXPECT_TRUE(write_cal_dat("CAL_DAT.DAT", written));
  CalDat read;
  EXPECT_EQ(read_cal_dat("CAL_DAT.DAT", read), 0);
  return read;
}

TEST(CalDat, EveryValueReadsBackInItsPlace) {
  ScratchFolder folder;
  CalDat rowe = distinct_file();
  rowe.settings.embedment_method_code = 6;
  rowe.settings.rowe_method_label = true;
  // The sound quay the engine's tests run on, as they write it.
  for (const CalDat& written : {distinct_file(), rowe, testing::port_fixture()}) {
    EXPECT_EQ(read_back(written), written);
  }
}

// The stored engine input of the sample quay, read and written again, gives
// its own bytes: every line keeps its number form and its label.
TEST(CalDat, TheSampleFileIsWrittenBackByteForByte) {
  ScratchFolder folder;
  CalDat sample;
  ASSERT_EQ(read_cal_dat(kSample, sample), 0);
  EXPECT_EQ(sample.settings.program_number, 2);
  EXPECT_EQ(sample.land.count, 4);
  ASSERT_TRUE(write_cal_dat("CAL_DAT.DAT", sample));
  EXPECT_EQ(file_bytes("CAL_DAT.DAT"), file_bytes(kSample));
}

TEST(CalDat, TheFileIsFoundWithoutRegardToCase) {
  ScratchFolder folder;
  const CalDat written = distinct_file();
  ASSERT_TRUE(write_cal_dat("cal_dat.dat", written));
  CalDat read;
  ASSERT_EQ(read_cal_dat(platform::find_file_ci(kCalDatFileName), read), 0);
  EXPECT_EQ(read, written);
}

TEST(CalDat, AMissingFileReadsNothing) {
  ScratchFolder folder;
  CalDat read;
  read.settings.case_mode = 3;
  EXPECT_EQ(read_cal_dat("CAL_DAT.DAT", read), 1);
  EXPECT_EQ(read.settings.case_mode, 3);
  EXPECT_EQ(read.land.count, 0);
}

TEST(CalDat, ALongNameIsCutAtACharacterBoundary) {
  ScratchFolder folder;
  CalDat written = distinct_file();
  // 17 double-byte characters: 34 bytes, cut to 16 characters (32 bytes).
  written.settings.other_loads[0].rows[0].name = "あいうえおかきくけこさしすせそたち";
  const CalDat read = read_back(written);
  EXPECT_EQ(read.settings.other_loads[0].rows[0].name, "あいうえおかきくけこさしすせそた");
  EXPECT_DOUBLE_EQ(read.settings.other_loads[0].rows[0].horizontal_force, 12.5);
}

// Whatever bytes a name holds, it reads back as the name and the values of
// its load stay in their places.
TEST(CalDat, EveryNameAUserMayGiveAForceReadsBackWhole) {
  ScratchFolder folder;
  for (const char* name : test_support::kForceNames) {
    SCOPED_TRACE(name);
    CalDat written = distinct_file();
    written.settings.other_loads[0].rows[1].name = name;
    written.settings.other_loads[1].rows[0].name = name;
    EXPECT_EQ(read_back(written), written);
  }
}

// A line of the written file replaced, as no writer of ours would make it.
struct DamagedLine {
  std::string label;  // the line that ends with it
  int occurrence;     // among the lines with that label, from 0
  std::string replacement;
  std::string message;
};

TEST(CalDat, DamagedFilesEndTheRunNamingWhatIsWrong) {
  const DamagedLine cases[] = {
      {"$計算モードフラグ", 0, "abc $計算モードフラグ",
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の4行目の値(abc)が数値ではありません."},
      {"$丸め方法", 0, "", "(ERROR)-入力データファイル(CAL_DAT.DAT)の5行目の値()が数値ではありません."},
      // A value in range on the line of another value.
      {"$丸め方法", 0, " 1 $計算モードフラグ",
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の5行目の見出し($計算モードフラグ)が正しくありません($丸め方法の行です)"
       "."},
      {"$土層数", 0, "26 $土層数",
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の49行目の主働側の土層数が正しくありません(0～25)."},
      {"$土層数", 1, "-1 $土層数",
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の84行目の受働側の土層数が正しくありません(0～25)."},
      {"$外力数", 0, "6 $外力数",
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の97行目のその他外力数[常時]が正しくありません(0～5)."},
      {"$外力数", 1, "6 $外力数",
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の105行目のその他外力数[地震時]が正しくありません(0～5)."},
      {"$土層数", 5, "26 $土層数",
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の141行目の任意土圧データ数[受働側･地震時]が正しくありません(0～25)."},
      {"$土性", 0, " 3 $土性", "(ERROR)-入力データファイル(CAL_DAT.DAT)の54行目の土質(3)が範囲(0～2)を超えています."},
      // A clay's active pressure is at least Kc times the load, never more.
      {"$圧密平衡係数", 0, "1.5 $圧密平衡係数",
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の123行目の圧密平衡係数(1.5)が範囲(0以上1以下)を超えています."},
      {"$震度の桁数", 0, " 16 $震度の桁数",
       "(ERROR)-入力データファイル(CAL_DAT.DAT)の43行目の震度の桁数(16)が範囲(-15～15)を超えています."},
  };
  for (const DamagedLine& c : cases) {
    SCOPED_TRACE(c.replacement);
    ScratchFolder folder;
    std::vector<std::string> lines = cal_dat_lines(distinct_file());
    int seen = 0;
    for (std::string& line : lines) {
      if (line.ends_with(c.label) && seen++ == c.occurrence) line = c.replacement;
    }
    ASSERT_TRUE(platform::write_lines("CAL_DAT.DAT", lines, platform::LineEnd::CrLf));
    BoxRecorder boxes;
    CalDat read;
    EXPECT_EQ(exit_code_of([&] { EXPECT_EQ(read_cal_dat("CAL_DAT.DAT", read), 0); }), 1);
    EXPECT_EQ(boxes.last_text(), c.message);
  }
}

// The tables of given pressures are computed with only when the design takes
// them: a value beyond its domain there ends the run, where one held in the
// tables of a design that does not take them is read as it stands.
TEST(CalDat, OnlyGivenPressuresInUseAreCheckedAgainstTheirDomains) {
  constexpr double kFar = 1e12;
  const struct {
    const char* what;
    std::function<void(CalDatSettings&)> hold;
  } cases[] = {
      {"an active pressure", [](CalDatSettings& s) { s.arbitrary_active[0].entries[0].pressure_top = kFar; }},
      {"a seismic passive pressure",
       [](CalDatSettings& s) { s.arbitrary_passive[1].entries[0].pressure_bottom = -kFar; }},
      {"a level", [](CalDatSettings& s) { s.arbitrary_active[1].entries[0].bottom_level = -kFar; }},
  };
  for (const auto& c : cases) {
    for (int flag : {0, 1}) {
      SCOPED_TRACE(std::string(c.what) + (flag == 1 ? ", taken" : ", not taken"));
      ScratchFolder folder;
      CalDat written = distinct_file();
      written.settings.arbitrary_pressure_flag = flag;
      for (auto* tables : {&written.settings.arbitrary_active, &written.settings.arbitrary_passive}) {
        for (CalDatPressureTable& table : *tables) table.count = std::max(table.count, 1);
      }
      c.hold(written.settings);
      ASSERT_TRUE(write_cal_dat("CAL_DAT.DAT", written));
      BoxRecorder boxes;
      CalDat read;
      EXPECT_EQ(exit_code_of([&] { static_cast<void>(read_cal_dat("CAL_DAT.DAT", read)); }), flag) << boxes.last_text();
      if (flag == 0) {
        EXPECT_EQ(read.settings.arbitrary_active, written.settings.arbitrary_active);
        EXPECT_EQ(read.settings.arbitrary_passive, written.settings.arbitrary_passive);
      }
    }
  }
}

// The virtual sea bottom's levels serve a design that gives them, each of a
// case the run computes: another design carries them as the page holds them.
TEST(CalDat, OnlyGivenVirtualBottomLevelsOfACaseComputedAreCheckedAgainstTheirDomain) {
  constexpr double kFar = 1e12;
  constexpr int kOrdinaryOnly = 1;
  constexpr int kWithSeismic = 3;
  const struct {
    int method;  // 0 found at the balance point, 1 given
    int case_mode;
    std::size_t level;
    bool refused;
  } cases[] = {
      {0, kWithSeismic, 0, false}, {0, kWithSeismic, 1, false}, {1, kOrdinaryOnly, 1, false},
      {1, kOrdinaryOnly, 0, true}, {1, kWithSeismic, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("method " + std::to_string(c.method) + ", cases " + std::to_string(c.case_mode) + ", level " +
                 std::to_string(c.level));
    ScratchFolder folder;
    CalDat written = distinct_file();
    written.settings.virtual_bottom_method = c.method;
    written.settings.case_mode = c.case_mode;
    written.settings.virtual_bottom_level[c.level] = kFar;
    ASSERT_TRUE(write_cal_dat("CAL_DAT.DAT", written));
    BoxRecorder boxes;
    CalDat read;
    EXPECT_EQ(exit_code_of([&] { static_cast<void>(read_cal_dat("CAL_DAT.DAT", read)); }), c.refused ? 1 : 0)
        << boxes.last_text();
    if (c.refused) {
      EXPECT_NE(boxes.last_text().find("(CAL_DAT.DAT)の"), std::string::npos) << boxes.last_text();
    } else {
      EXPECT_EQ(read.settings.virtual_bottom_level, written.settings.virtual_bottom_level);
    }
  }
}

TEST(CalDat, AFileThatEndsEarlyEndsTheRun) {
  ScratchFolder folder;
  std::vector<std::string> lines = cal_dat_lines(distinct_file());
  lines.resize(4);
  ASSERT_TRUE(platform::write_lines("CAL_DAT.DAT", lines, platform::LineEnd::CrLf));
  BoxRecorder boxes;
  CalDat read;
  EXPECT_EQ(exit_code_of([&] { EXPECT_EQ(read_cal_dat("CAL_DAT.DAT", read), 0); }), 1);
  EXPECT_EQ(boxes.last_text(),
            "(ERROR)-入力データファイル(CAL_DAT.DAT)のデータが不足しています(4行目で終わっています).");
}

}  // namespace
}  // namespace formats
