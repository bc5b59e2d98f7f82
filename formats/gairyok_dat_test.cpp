// GAIRYOK.DAT: every record written and read back is the record itself, and a
// damaged file ends the run with the error box naming the file and the line.
#include "formats/gairyok_dat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/force_names.h"
#include "tests/support/scratch_folder.h"

namespace formats {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::ScratchFolder;

class GairyokDat : public ::testing::Test {
protected:
  // Writes the file with `write` and opens it for reading.
  formats::GairyokReader& written(const std::function<void(std::FILE*)>& write) {
    std::FILE* out = std::fopen(kGairyokDatFileName, "wb");
    write(out);
    std::fclose(out);
    stream_.reset(std::fopen(kGairyokDatFileName, "rb"));
    reader_ = std::make_unique<GairyokReader>(stream_.get());
    return *reader_;
  }

  ScratchFolder folder_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream_{nullptr, &std::fclose};
  std::unique_ptr<GairyokReader> reader_;
};

GairyokPressureTable pressure_table(double top) {
  GairyokPressureTable table;
  table.count = 2;
  table.rows[0] = {top, top - 4.0, {0.0, 41.25}};
  table.rows[1] = {top - 4.0, top - 9.5, {41.25, 88.125}};
  return table;
}

GairyokCaseLoads case_loads() {
  GairyokCaseLoads loads;
  loads.dynamic_water_flag = 1;
  loads.other_loads.load_count = 2;
  loads.other_loads.load_level[0] = 1.5;
  loads.other_loads.load_arm[0] = 0.5;
  loads.other_loads.load_force[0] = 10.0;
  loads.other_loads.load_moment[0] = 5.0;
  loads.other_loads.load_name[0].assign("係船柱");
  loads.other_loads.load_level[1] = -3.0;
  loads.other_loads.load_arm[1] = 5.0;
  loads.other_loads.load_force[1] = 4.0;
  loads.other_loads.load_moment[1] = 20.0;
  loads.other_loads.load_name[1].assign("クレーン");
  loads.active = pressure_table(2.0);
  loads.passive = pressure_table(-7.5);
  return loads;
}

GairyokReaction reaction() {
  GairyokReaction r;
  r.active = pressure_table(2.0);
  r.passive = pressure_table(-7.5);
  r.strip_count = 4;
  r.strips[0] = {{2.0, -2.0, {0.0, 40.0}}, 1, {0.0, 80.0}, {0.0, 2.667}, {0.0, 213.36}};
  r.strips[1] = {{-2.0, -6.0, {40.0, 80.0}}, 2, {160.0, 80.0}, {6.0, 6.667}, {960.0, 533.36}};
  r.strips[2] = {{-6.0, -6.5, {80.0, 0.0}}, 1, {20.0, 0.0}, {8.167, 0.0}, {163.34, 0.0}};
  r.strips[3] = {{-6.5, -7.0, {0.0, 0.0}}, 0, {}, {}, {}};
  r.triangle_force = 340.0;
  r.total_force = 340.0;
  r.triangle_moment = 1869.9;
  r.total_moment = 1870.06;
  r.virtual_bottom = {1, -6.5, -6.5, 80.0, 90.0, 0.0, 100.0, -6.5};
  return r;
}

GairyokNetLoads net_loads() {
  GairyokNetLoads net;
  net.count = 3;
  net.rows[0] = {kOpenTopLevel, 2.0, {0.0, 0.0}};
  net.rows[1] = {2.0, -2.0, {0.0, 40.0}};
  net.rows[2] = {-2.0, -6.0, {40.0, 80.0}};
  return net;
}

// Both methods' blocks, each with its stage flag line, read back whole.
TEST_F(GairyokDat, EachRecordReadsBackAsWritten) {
  const GairyokCaseLoads loads = case_loads();
  const GairyokReaction free_earth = reaction();
  const GairyokNetLoads deflection = net_loads();
  GairyokReader& in = written([&](std::FILE* f) {
    write_gairyok_start(f);
    write_gairyok_loads(f, formats::kOrdinaryCase, loads);
    write_gairyok_reaction(f, free_earth);
    write_gairyok_loads(f, formats::kSeismicCase, loads);
    write_gairyok_net_loads(f, deflection);
  });
  EXPECT_EQ(read_gairyok_stage_flag(in), 0);
  GairyokCaseLoads loads_read;
  read_gairyok_loads(in, loads_read);
  EXPECT_EQ(loads_read, loads);
  GairyokReaction reaction_read;
  read_gairyok_reaction(in, reaction_read);
  EXPECT_EQ(reaction_read, free_earth);
  read_gairyok_loads(in, loads_read);
  EXPECT_EQ(loads_read, loads);
  GairyokNetLoads net_read;
  read_gairyok_net_loads(in, net_read);
  EXPECT_EQ(net_read, deflection);
}

// The slots of the triangle line and the open top row keep the short form the
// embedment engine has always read.
TEST_F(GairyokDat, EmptyTriangleSlotsAndTheOpenTopAreWrittenShort) {
  written([&](std::FILE* f) {
    write_gairyok_reaction(f, reaction());
    write_gairyok_net_loads(f, net_loads());
  });
  std::string text;
  char line[256];
  while (std::fgets(line, sizeof line, stream_.get()) != nullptr) text += line;
  EXPECT_NE(text.find("\n1 0.0 80.000000 0.0 2.667000 0.0 213.360000\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n1 20.000000 0.0 8.167000 0.0 163.340000 0.0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n0 0.0 0.0 0.0 0.0 0.0 0.0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n2.000000 -2.000000 0.000000 41.250000 0.0 0.0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n3\n999.9 2.000000 0.0 0.0\n"), std::string::npos) << text;
}

// An other load's name is kept to its 20 bytes, cut at a character boundary,
// as the readers of the file keep it.
TEST_F(GairyokDat, AnOtherLoadsNameIsWrittenAsItIsRead) {
  GairyokCaseLoads loads = case_loads();
  loads.other_loads.load_name[0].assign("ずっと長い名前のその他外力です");
  EXPECT_EQ(loads.other_loads.load_name[0].view(), "ずっと長い名前のその");
  GairyokReader& in = written([&](std::FILE* f) { write_gairyok_loads(f, formats::kOrdinaryCase, loads); });
  GairyokCaseLoads read;
  read_gairyok_loads(in, read);
  EXPECT_EQ(read.other_loads.load_name[0].view(), "ずっと長い名前のその");
}

// Whatever bytes a name holds, it reads back as the name.
TEST_F(GairyokDat, EveryNameAUserMayGiveAForceReadsBackWhole) {
  for (const char* name : test_support::kForceNames) {
    SCOPED_TRACE(name);
    GairyokCaseLoads loads = case_loads();
    loads.other_loads.load_name[1].assign(name);
    GairyokReader& in = written([&](std::FILE* f) { write_gairyok_loads(f, formats::kSeismicCase, loads); });
    GairyokCaseLoads read;
    read_gairyok_loads(in, read);
    EXPECT_EQ(read, loads);
  }
}

// Without net loads the deflection-curve part is its count 0 alone, so the
// next case's block follows at once.
TEST_F(GairyokDat, AnEmptyNetLoadTableLeavesTheNextCaseReadable) {
  const GairyokCaseLoads loads = case_loads();
  GairyokReader& in = written([&](std::FILE* f) {
    write_gairyok_start(f);
    write_gairyok_loads(f, formats::kOrdinaryCase, loads);
    write_gairyok_net_loads(f, GairyokNetLoads{});
    write_gairyok_loads(f, formats::kSeismicCase, loads);
    write_gairyok_net_loads(f, net_loads());
  });
  read_gairyok_stage_flag(in);
  GairyokCaseLoads read;
  read_gairyok_loads(in, read);
  GairyokNetLoads net;
  read_gairyok_net_loads(in, net);
  EXPECT_EQ(net.count, 0);
  read_gairyok_loads(in, read);
  EXPECT_EQ(read, loads);
  read_gairyok_net_loads(in, net);
  EXPECT_EQ(net, net_loads());
}

// A deflection-curve file as the earth-pressure engine writes it, tie at 2.0.
constexpr const char* kDeflectionFile =
    "0\n"
    "$ ************\n$ *  常  時  *\n$ ************\n"
    "$ 動水圧の作用の有無\n1\n"
    "$ その他外力\n2\n"
    "1.000000 1.000000 10.000000 10.000000\n"
    "係船柱\n"
    "-3.000000 5.000000 4.000000 20.000000\n"
    "台\n"
    "$ フリーアースサポート法根入れ計算用[主働側]\n1\n"
    "2.000000 -6.000000 0.000000 80.000000 0.0 0.0\n"
    "$ フリーアースサポート法根入れ計算用[受働側]\n1\n"
    "-6.000000 -16.000000 0.000000 500.000000 0.0 0.0\n"
    "$ たわみ曲線法荷重強度データ\n3\n"
    "999.9 2.000000 0.0 0.0\n"
    "2.000000 -2.000000 0.000000 40.000000\n"
    "-2.000000 -6.000000 40.000000 80.000000\n";

// A free-earth-support file: the loads part, then the reaction part.
constexpr const char* kFreeEarthFile =
    "0\n0\n0\n"
    "1\n2.0 -6.0 0.0 80.0 0.0 0.0\n"
    "1\n-6.0 -8.0 0.0 100.0 0.0 0.0\n"
    "$ 地盤反力計算用[主働側]\n1\n2.0 -6.0 0.0 80.0 0.0 0.0\n"
    "$ 地盤反力計算用[受働側]\n1\n-6.0 -8.0 0.0 100.0 0.0 0.0\n"
    "$ 地盤反力計算用曲げモーメントデータ\n2\n"
    "2.0 -6.0 0.0 80.0\n1 0.0 320.0 0.0 5.333 0.0 1706.56\n"
    "-6.0 -6.5 80.0 0.0\n1 20.0 0.0 8.167 0.0 163.34 0.0\n"
    "340.0 340.0 1869.9 1869.9\n"
    "$ 仮想海底面データ\n0 -6.0 -7.0 80.0 90.0 0.0 100.0 -6.5\n";

// A hand-edited file's values read as the numbers they are: a plus sign, an
// exponent, a bare point, runs of blanks, and a lone "-" that reads as 0 for
// the rest of its line.
TEST_F(GairyokDat, ValuesOfOtherShapesReadAsTheirNumbers) {
  std::string text = kDeflectionFile;
  text.replace(text.find("有無\n1"), std::string("有無\n1").size(), "有無\n+1.0e0");
  const std::string row = "2.000000 -6.000000 0.000000 80.000000 0.0 0.0";
  text.replace(text.find(row), row.size(), "+2   -6e0 .0 8E+1 0 -");
  const std::string passive = "-6.000000 -16.000000 0.000000 500.000000 0.0 0.0";
  text.replace(text.find(passive), passive.size(), "-6 -16 - 500");
  GairyokReader& in = written([&](std::FILE* f) { std::fputs(text.c_str(), f); });
  EXPECT_EQ(read_gairyok_stage_flag(in), 0);
  GairyokCaseLoads loads;
  read_gairyok_loads(in, loads);
  EXPECT_EQ(loads.dynamic_water_flag, 1);
  const GairyokPressureRow expected_active{2.0, -6.0, {0.0, 80.0}};
  const GairyokPressureRow expected_passive{-6.0, -16.0, {0.0, 0.0}};
  EXPECT_EQ(loads.active.rows[0], expected_active);
  EXPECT_EQ(loads.passive.rows[0], expected_passive);
}

TEST_F(GairyokDat, DamagedFilesEndTheRunNamingTheLine) {
  struct Case {
    const char* file;
    const char* from;  // replaced by `to`; nullptr: the file is cut before `to`
    const char* to;
    const char* message;
  };
  for (const Case c : {
           Case{kDeflectionFile, "$ その他外力\n2", "$ その他外力\n6",
                "(ERROR)-外力データファイル(GAIRYOK.DAT)の8行目のその他外力の数が正しくありません(0～5)."},
           Case{kDeflectionFile, "[主働側]\n1", "[主働側]\n51",
                "(ERROR)-外力データファイル(GAIRYOK.DAT)の14行目の外力データの行数が正しくありません(0～50)."},
           Case{kDeflectionFile, "[主働側]\n1\n2.000000", "[主働側]\n1\nabc", "(GAIRYOK.DAT)の15行目の値(abc)"},
           Case{kDeflectionFile, "[主働側]\n1\n2.000000", "[主働側]\n1\n1e999", "(GAIRYOK.DAT)の15行目の値(1e999)"},
           // A value not wholly a number, a line short of its values, a real
           // beyond any wall and a flag beyond its values: refused, not read
           // up to the bad byte, as 0 or as it stands.
           Case{kDeflectionFile, "[主働側]\n1\n2.000000",
                "[主働側]\n1\n2\x82"
                "000000",
                "(GAIRYOK.DAT)の15行目の値"},
           Case{kDeflectionFile, "2.000000 -6.000000 0.000000 80.000000 0.0 0.0", "2.000000 -6.000000",
                "(GAIRYOK.DAT)の15行目の値が足りません"},
           Case{kDeflectionFile, "80.000000 0.0 0.0", "80.000000 0.0 x", "(GAIRYOK.DAT)の15行目の値(x)"},
           // Values of other shapes: a tab is no blank, an exponent needs its
           // digits, and the C library's infinities are no number.
           Case{kDeflectionFile, "2.000000 -6.000000", "2.000000\t-6.000000",
                "(GAIRYOK.DAT)の15行目の値(2.000000\t-6.000000)が数値ではありません"},
           Case{kDeflectionFile, "2.000000 -6.000000", "2e -6.000000",
                "(GAIRYOK.DAT)の15行目の値(2e)が数値ではありません"},
           Case{kDeflectionFile, "2.000000 -6.000000", "2.000000 -inf",
                "(GAIRYOK.DAT)の15行目の値(-inf)が数値ではありません"},
           Case{kDeflectionFile, "2.000000 -6.000000", "--2 -6.000000",
                "(GAIRYOK.DAT)の15行目の値(--2)が数値ではありません"},
           Case{kDeflectionFile, "有無\n1", "有無\nx", "(GAIRYOK.DAT)の6行目の値(x)が数値ではありません"},
           Case{kDeflectionFile, "有無\n1", "有無\n", "(GAIRYOK.DAT)の6行目の値が足りません"},
           // A CR LF line in a file of LF lines.
           Case{kDeflectionFile, "有無\n1", "有無\n1\r", "(GAIRYOK.DAT)の6行目の行の途中に改行文字(CR)があります"},
           Case{kDeflectionFile, "[主働側]\n1\n2.000000", "[主働側]\n1\n1e308",
                "(GAIRYOK.DAT)の15行目の値(1e308)が範囲"},
           Case{kDeflectionFile, "有無\n1", "有無\n-999", "(GAIRYOK.DAT)の6行目の動水圧の作用の有無(-999)"},
           Case{kDeflectionFile, "有無\n1", "有無\n0.5", "(GAIRYOK.DAT)の6行目の動水圧の作用の有無(0.5)"},
           Case{kDeflectionFile, "0\n$ ****", "7\n$ ****", "GAIRYOK.DAT)の1行目の施工時フラグ(7)"},
           Case{kDeflectionFile, "データ\n3", "データ\n50",
                "たわみ曲線法荷重強度データの行数が正しくありません(0～49)"},
           Case{kDeflectionFile, nullptr, "-2.000000 -6.000000 40", "(GAIRYOK.DAT)"},
           Case{kFreeEarthFile, "\n1 0.0 320.0", "\n2147483647 0.0 320.0",
                "GAIRYOK.DAT)の17行目の荷重三角形の数(2147483647)"},
           Case{kFreeEarthFile, "モーメントデータ\n2", "モーメントデータ\n50",
                "地盤反力計算用曲げモーメントデータの行数が正しくありません(0～49)"},
           Case{kFreeEarthFile, "\n0 -6.0 -7.0", "\n3 -6.0 -7.0", "GAIRYOK.DAT)の22行目の仮想海底面の位置のフラグ(3)"},
           Case{kFreeEarthFile, nullptr, "340.0 340.0", "(GAIRYOK.DAT)"},
           // Forces, moments, arms and levels no wall carries, as the loads,
           // the triangles and the totals hand them to the front wall's
           // calculation.
           Case{kFreeEarthFile, "\n1 0.0 320.0 0.0 5.333 0.0 1706.56", "\n1 0.0 320.0 0.0 5.333 0.0 -1000000000000.01",
                "(GAIRYOK.DAT)の17行目の値(-1000000000000.01)が範囲を超えています"},
           // A triangle's moment about the tie is its force times its arm.
           Case{kFreeEarthFile, "\n1 0.0 320.0 0.0 5.333 0.0 1706.56", "\n1 0.0 320.0 0.0 5.333 0.0 -2147483648",
                "(GAIRYOK.DAT)の17行目の荷重三角形のモーメント(-2147483648)が荷重(320)と腕の長さ(5.333)"
                "の積ではありません"},
           Case{
               kFreeEarthFile, "\n1 0.0 320.0 0.0 5.333 0.0 1706.56", "\n1 0.0 320.0 0.0 5.333 0.0 1706.562",
               "(GAIRYOK.DAT)の17行目の荷重三角形のモーメント(1706.562)が荷重(320)と腕の長さ(5.333)の積ではありません"},
           Case{kFreeEarthFile, "\n1 20.0 0.0 8.167", "\n1 2e9 0.0 8.167",
                "(GAIRYOK.DAT)の19行目の外力(2000000000)が範囲(-1000000以上1000000以下)を超えています"},
           Case{kFreeEarthFile, "\n1 20.0 0.0 8.167", "\n1 20.0 0.0 -1e5",
                "(GAIRYOK.DAT)の19行目の腕の長さ(-100000)が範囲(-10000以上10000以下)を超えています"},
           Case{kFreeEarthFile, "340.0 340.0 1869.9 1869.9", "340.0 340.0 1869.9 1e13",
                "(GAIRYOK.DAT)の20行目の値(1e13)が範囲"},
           Case{kFreeEarthFile, "340.0 340.0 1869.9", "-2147483648 340.0 1869.9",
                "(GAIRYOK.DAT)の20行目の外力(-2147483648)が範囲"},
           Case{kFreeEarthFile, "\n0 -6.0 -7.0 80.0", "\n0 -6.0 -7.0 2147483647",
                "(GAIRYOK.DAT)の22行目の荷重強度(2147483647)"},
           Case{kFreeEarthFile, "100.0 -6.5\n", "100.0 -65000\n", "(GAIRYOK.DAT)の22行目の標高(-65000)"},
           Case{kDeflectionFile, "1.000000 1.000000 10.000000 10.000000", "1.000000 1.000000 10.000000 -2e12",
                "(GAIRYOK.DAT)の9行目の値(-2e12)"},
           Case{kDeflectionFile, "1.000000 1.000000 10.000000", "1.000000 1.000000 1e7",
                "(GAIRYOK.DAT)の9行目の外力(10000000)"},
           Case{kDeflectionFile, "1.000000 1.000000 10.000000", "1e5 1.000000 10.000000",
                "(GAIRYOK.DAT)の9行目の標高(100000)"},
           // Load rows out of their downward order: refused, never integrated
           // as loads of negative height.
           Case{kDeflectionFile, "2.000000 -2.000000 0.000000 40.000000\n-2.000000 -6.000000 40.000000 80.000000",
                "-2.000000 -6.000000 40.000000 80.000000\n2.000000 -2.000000 0.000000 40.000000",
                "(ERROR)-外力データファイル(GAIRYOK.DAT)の23行目の荷重の標高の順序が正しくありません."},
           Case{kDeflectionFile, "[主働側]\n1\n2.000000 -6.000000", "[主働側]\n1\n-6.000000 2.000000",
                "(GAIRYOK.DAT)の15行目の荷重の標高の順序が正しくありません"},
           Case{kFreeEarthFile, "\n-6.0 -6.5 80.0 0.0", "\n3.0 -6.5 80.0 0.0",
                "(GAIRYOK.DAT)の18行目の荷重の標高の順序が正しくありません"},
           Case{kFreeEarthFile, "[受働側]\n1\n-6.0 -8.0", "[受働側]\n1\n-8.0 -6.0",
                "(GAIRYOK.DAT)の13行目の荷重の標高の順序が正しくありません"},
       }) {
    std::string text = c.file;
    if (c.from == nullptr) {
      text.resize(text.find(c.to));
    } else {
      text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    }
    const bool free_earth = c.file == kFreeEarthFile;
    GairyokReader& in = written([&](std::FILE* f) { std::fputs(text.c_str(), f); });
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] {
                read_gairyok_stage_flag(in);
                GairyokCaseLoads loads;
                read_gairyok_loads(in, loads);
                if (free_earth) {
                  GairyokReaction reaction;
                  read_gairyok_reaction(in, reaction);
                } else {
                  GairyokNetLoads net;
                  read_gairyok_net_loads(in, net);
                }
              }),
              1)
        << c.to;
    EXPECT_NE(boxes.last_text().find(c.message), std::string::npos) << c.to << ": " << boxes.last_text();
  }
}

}  // namespace
}  // namespace formats
