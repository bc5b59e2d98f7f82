// NEIRE.SIK: every record written and read back is the record itself, and a
// damaged file ends the program with the error box.
#include "formats/neire_sik.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "formats/neire_sik_samples_for_test.h"
#include "formats/switch_domains.h"
#include "formats/value_domains.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/scratch_folder.h"

namespace formats {
namespace {

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::ScratchFolder;

class NeireSikRecords : public ::testing::Test {
protected:
  // Writes the sections with `write` and opens the file for reading.
  template <typename Writer>
  formats::ResultFile& written(Writer write) {
    std::FILE* out = std::fopen("SECTION.SIK", "wb");
    write(out);
    std::fclose(out);
    stream_.reset(std::fopen("SECTION.SIK", "rb"));
    file_ = std::make_unique<formats::ResultFile>(stream_.get(), kNeireSikFileName);
    return *file_;
  }
  void write_text(const std::string& text) {
    written([&](std::FILE* f) { std::fputs(text.c_str(), f); });
  }

  ScratchFolder folder_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream_{nullptr, &std::fclose};
  std::unique_ptr<formats::ResultFile> file_;
};

// A river design's header, every switch within its values.
NeireSikHeader river_header() {
  NeireSikHeader h;
  h.cal_mode = 1;
  h.rounding_switch = 1;
  h.case_count = 2;
  h.embedment_method = 2;
  h.safety_factor_switch = 1;
  h.fes_safety_factor[0] = 1.2;
  h.fes_safety_factor[1] = 1.35;
  h.deflection_safety_factor[0] = 1.25;
  h.deflection_safety_factor[1] = 1.5;
  h.virtual_bottom_switch = 1;
  h.corrosion_switch = 1;
  h.virtual_bottom_method = 1;
  h.seabed_level[0] = -7.5;
  h.seabed_level[1] = -8.25;
  h.ground_top_level = 3.0;
  h.tie_level = 1.0;
  h.low_water_level = 0.125;
  h.cathodic_switch = 1;
  h.cathodic_rate = 0.9;
  h.cathodic_years = 30;
  h.rowe_switch = 1;
  h.embedment_depth_switch = 1;
  h.given_depth_count = 3;
  return h;
}

TEST_F(NeireSikRecords, HeaderReadsBackAsWritten) {
  const NeireSikHeader h = river_header();
  auto& file = written([&](std::FILE* f) { write_neire_sik_header(f, h); });
  NeireSikHeader read;
  read_neire_sik_header(file, read);
  EXPECT_TRUE(read == h);
}

// A river design computes with no corrosion rate or service life, nor with a
// cathodic protection: the header and the section carry them as its page
// holds them, beyond any quantity of the results (an older or edited project
// file), and read back as held. (A port design's are refused there.)
TEST_F(NeireSikRecords, ARiverDesignsRatesLivesAndProtectionReadBackAsHeld) {
  constexpr double kBeyondResults = 2 * kLargestResultQuantity;
  constexpr int kLongestHeldLife = std::numeric_limits<std::int16_t>::max();
  NeireSikHeader h = river_header();
  ASSERT_EQ(h.cal_mode, kRiverMode);
  h.cathodic_rate = kBeyondResults;
  h.cathodic_years = kLongestHeldLife;
  SectionCheckRecord section = testing::sample_section();
  section.corrosion_rate[0] = kBeyondResults;
  section.corrosion_rate[1] = -kBeyondResults;
  section.service_life = kLongestHeldLife;
  auto& file = written([&](std::FILE* f) {
    write_neire_sik_header(f, h);
    write_section_properties(f, section, "$ 断面");
  });
  NeireSikHeader read_h;
  read_neire_sik_header(file, read_h);
  EXPECT_TRUE(read_h == h);
  SectionCheckRecord read_section;
  read_section_properties(file, read_section, read_h.cal_mode);
  EXPECT_TRUE(read_section == section);
}

TEST_F(NeireSikRecords, LoadStripsComeBackAsDepthsWithTheirExtraRow) {
  const LoadStripTable expected = testing::sample_strips(2.0);
  auto& file = written([&](std::FILE* f) { write_load_strips(f, expected, 1, "$ 荷重", 1.0); });
  auto read = std::make_unique<LoadStripTable>();
  EXPECT_EQ(read_load_strips(file, *read, 1.0), 1);
  EXPECT_TRUE(*read == expected);
}

// The passive strips of a deep wall run down to the bottom of its soil
// profile: the sample's sand 200 m down gives a strip force of 1,092,682.5
// kN/m, and 1000 m down moments about the tie of 2.08e10 kN·m/m, beyond the
// bounds of a force and of a moment.
TEST_F(NeireSikRecords, LoadStripsOfADeepWallReadBackWithTheirLargeMoments) {
  LoadStripTable expected = testing::sample_strips(2.0);
  expected.intensity_bottom[0] = 999999.5;
  expected.force_bottom[0] = 1092682.5;
  expected.lever_bottom[0] = 19057.25;
  expected.moment_top[0] = 806328.125;
  expected.force_top[0] = 806328.125;
  expected.lever_top[0] = 1;
  expected.moment_bottom[0] = 1092682.5 * 19057.25;
  expected.concentrated_moment[0] = 1250000.25;
  expected.totals[kTotalDistributedForce] = 2092682.5;
  expected.totals[kTotalDistributedMoment] = 20824341440.625;
  expected.totals[kTotalMoment] = 20825591440.875;
  auto& file = written([&](std::FILE* f) { write_load_strips(f, expected, 1, "$ 受働", 1.0); });
  auto read = std::make_unique<LoadStripTable>();
  EXPECT_EQ(read_load_strips(file, *read, 1.0), 1);
  EXPECT_TRUE(*read == expected);
}

// The net loads of free earth support lie within 0 and the active pressure
// at their depth plus the passive one where that pulls: one beyond ends the
// program naming its line, as a damaged file would have the report draw it
// far outside its diagram.
TEST_F(NeireSikRecords, NetLoadsLieWithinWhatTheSidesGiveThem) {
  const LoadStripTable active = testing::sample_strips(2.0);  // 20 to 29 kN/m2 down to 9 m
  LoadStripTable passive{};
  passive.count = 1;
  passive.top[0] = 6.0;
  passive.bottom[0] = 9.0;
  passive.intensity_top[0] = passive.intensity_bottom[0] = -5.0;
  struct Case {
    const char* name;
    double top, bottom, intensity_top, intensity_bottom;
    std::string refusal;  // empty: read back as written
  };
  const Case cases[] = {
      {"the active pressure", 0.0, 2.5, 20.0, 25.0, ""},
      {"nothing", 2.5, 6.0, 0.0, 0.0, ""},
      {"the active pressure and the passive pull", 6.0, 9.0, 29.0, 34.0, ""},
      {"beyond them", 6.0, 9.0, 29.0, 34.1,
       "(ERROR)-結果ファイル(NEIRE.SIK)の6行目の荷重強度(34.1)が主働側と受働側の荷重強度から求まる範囲(0以上34以下)"
       "を超え"
       "ています."},
      {"a pressure of 1e6 beside an active 25", 0.0, 2.5, 1e6, 25.0,
       "(ERROR)-結果ファイル(NEIRE.SIK)の5行目の荷重強度(1000000)が主働側と受働側の荷重強度から求まる範囲(0以上20以下)"
       "を超えています."},
      {"below nothing", 2.5, 6.0, 0.0, -1.0,
       "(ERROR)-結果ファイル(NEIRE.SIK)の6行目の荷重強度(-1)が主働側と受働側の荷重強度から求まる範囲(0以上32以下)を超え"
       "ています."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadStripTable net{};
    net.count = 1;
    net.top[0] = c.top;
    net.bottom[0] = c.bottom;
    net.intensity_top[0] = c.intensity_top;
    net.intensity_bottom[0] = c.intensity_bottom;
    auto& file = written([&](std::FILE* f) { write_load_strips(f, net, 1, "$ 反力", 0.0); });
    BoxRecorder boxes;
    auto read = std::make_unique<LoadStripTable>();
    const int exit_code = exit_code_of([&] { read_net_load_strips(file, *read, 0.0, {active, passive}); });
    EXPECT_EQ(exit_code, c.refusal.empty() ? 0 : 1);
    EXPECT_EQ(boxes.last_text(), c.refusal);
    if (c.refusal.empty()) {
      EXPECT_TRUE(*read == net);
    }
  }
}

TEST_F(NeireSikRecords, VirtualBottomTakesTheActiveStrengthsBeforeThePassiveOnes) {
  VirtualBottomRecord expected;
  expected.flag = 1;
  expected.depth = 9.75;
  expected.upper = 9.5;
  expected.lower = 10.5;
  expected.active_upper = 31.0;
  expected.active_lower = 33.0;
  expected.passive_upper = 20.0;
  expected.passive_lower = 45.0;
  auto& file = written([&](std::FILE* f) { write_virtual_bottom(f, expected, "$ 仮想海底面", 2.0); });
  VirtualBottomRecord read;
  read_virtual_bottom_section(file, read, 2.0);
  EXPECT_TRUE(read == expected);
}

TEST_F(NeireSikRecords, EmbedmentLengthAndShearZeroReadBackAsWritten) {
  EmbedmentLengthRecord e;
  e.safety_factor = 1.5;
  e.bracket_depth[0] = 8.0;
  e.bracket_depth[1] = 9.0;
  e.bracket_factored_active[1] = 120.5;
  e.bracket_passive[0] = 80.25;
  e.side[0] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, {12, 13, 14, 15}};
  e.side[1] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, {32, 33, 34, 35}};
  e.balance[3] = -44.5;
  e.sea_bottom_level = -7.5;
  e.strip_top_level = -8.0;
  e.balance_depth = 0.625;
  e.required_depth = 2.125;
  ShearZeroRecord z;
  z.row_count = 2;
  z.tie_reaction = 55.5;
  z.rows[0] = {1.0, -2.0, -3.0, 52.5};
  z.rows[1] = {2.5, -4.0, -7.0, 48.5};
  z.top_shear = 48.5;
  z.top_intensity = 12.0;
  z.slope = 1.5;
  z.quadratic[2] = 0.75;
  z.distance = 3.25;
  z.depth = 5.75;
  z.intensity = 16.875;
  auto& file = written([&](std::FILE* f) {
    write_embedment_length(f, e, "$ 根入れ長", 1.0);
    write_shear_zero_data(f, z, "$ せん断力０点", 1.0);
  });
  EmbedmentLengthRecord read_e;
  read_embedment_length(file, read_e, 1.0);
  EXPECT_TRUE(read_e == e);
  ShearZeroRecord read_z;
  read_shear_zero_section(file, read_z, 1.0);
  EXPECT_TRUE(read_z == z);
}

// The moments about the tie of a deep wall's loads down to its tip, in the
// balance strip and at the tip of each case, reach several hundred thousand
// kN·m/m (217,904 and 126,788 in generated designs), and those at a tip
// given far down some 2.0e10 (the sample's wall 990 m down, which the
// embedment report once refused beyond 1e9); the brackets of the balance
// reach the bottom of the soil profile (1,211,119,989.416 kN·m/m for the
// sample's sand 1000 m down).
TEST_F(NeireSikRecords, MomentsOfADeepWallAboutTheTieReadBackAsWritten) {
  EmbedmentLengthRecord e;
  e.bracket_factored_active[0] = 47309.874;
  e.bracket_factored_active[1] = 1211119989.416;
  e.bracket_passive[1] = 20823535112.403;
  SectionCheckRecord section = testing::sample_section();
  section.tip_active_moment[0] = 1265253.028;
  section.tip_passive_moment[0] = 1897879.542;
  section.tip_passive_moment[1] = 31267875000.0;
  section.tip_active_moment[1] = 28169256760.0;
  auto& file = written([&](std::FILE* f) {
    write_embedment_length(f, e, "$ 根入れ長", 1.0);
    write_section_properties(f, section, "$ 断面");
  });
  EmbedmentLengthRecord read_e;
  read_embedment_length(file, read_e, 1.0);
  EXPECT_TRUE(read_e == e);
  SectionCheckRecord read_section;
  read_section_properties(file, read_section);
  EXPECT_TRUE(read_section == section);
}

TEST_F(NeireSikRecords, DeflectionSectionRoweAndSectionPropertiesReadBackAsWritten) {
  const DeflectionAngleTable deflection = testing::sample_deflection();
  const RoweRecord rowe = testing::sample_rowe();
  const SectionCheckRecord section = testing::sample_section();
  auto& file = written([&](std::FILE* f) {
    write_deflection_embedment(f, deflection, "$ たわみ", 1.0);
    write_rowe_data(f, rowe, "$ ロウ");
    write_section_properties(f, section, "$ 断面");
  });
  DeflectionAngleTable read_deflection;
  read_deflection_embedment(file, read_deflection, 1.0);
  EXPECT_TRUE(read_deflection == deflection);
  RoweRecord read_rowe;
  read_rowe_section(file, read_rowe);
  EXPECT_TRUE(read_rowe == rowe);
  SectionCheckRecord read_section;
  read_section_properties(file, read_section);
  EXPECT_TRUE(read_section == section);
}

// When no candidate holds, the section checked last is written with its
// stress, and a section far too weak for its moment (a user-added one of a
// tiny Z) has a stress of any size: it reads back as written.
TEST_F(NeireSikRecords, TheStressOfASectionFarTooWeakReadsBackWhateverItsSize) {
  SectionCheckRecord section = testing::sample_section();
  section.stress[0] = 443175000.0;
  section.stress[1] = 1e12;
  auto& file = written([&](std::FILE* f) { write_section_properties(f, section, "$ 断面"); });
  SectionCheckRecord read_section;
  read_section_properties(file, read_section);
  EXPECT_TRUE(read_section == section);
}

// A steel-pipe sheet pile carries its diameter and thickness after the
// corroded Z; a line written without them reads as before, with both 0.
TEST_F(NeireSikRecords, PipeDimensionsReadBackAndTheirAbsenceReadsAsZero) {
  SectionCheckRecord pipe = testing::sample_section();
  pipe.kind = 1;
  pipe.pipe_diameter = 812.8;
  pipe.pipe_thickness = 25.25;
  SectionCheckRecord read_pipe;
  read_section_properties(written([&](std::FILE* f) { write_section_properties(f, pipe, "$ 断面"); }), read_pipe);
  EXPECT_TRUE(read_pipe == pipe);

  std::string text;
  std::rewind(stream_.get());
  for (int c = std::fgetc(stream_.get()); c != EOF; c = std::fgetc(stream_.get())) text.push_back(static_cast<char>(c));
  const std::string dimensions = " 812.800000 25.250000\n";
  const std::size_t at = text.find(dimensions);
  ASSERT_NE(at, std::string::npos) << text;
  write_text(text.replace(at, dimensions.size(), "\n"));
  SectionCheckRecord read_older;
  read_section_properties(*file_, read_older);
  pipe.pipe_diameter = pipe.pipe_thickness = 0;
  EXPECT_TRUE(read_older == pipe);
}

TEST_F(NeireSikRecords, DynamicWaterFlagIsTheRawLineAfterTheLastDataLine) {
  write_text("0\n1\n$ next\n");
  EXPECT_EQ(read_dynamic_water_flag(*file_), 0);
  EXPECT_EQ(read_dynamic_water_flag(*file_), 1);
}

// A damaged file: each case ends the program with the error box.
struct DamagedCase {
  const char* name;
  std::string text;
  void (*read)(formats::ResultFile&);
  const char* message_part;
};

void read_strips(formats::ResultFile& f) {
  auto table = std::make_unique<LoadStripTable>();
  read_load_strips(f, *table, 0.0);
}

void read_header(formats::ResultFile& f) {
  NeireSikHeader h;
  read_neire_sik_header(f, h);
}

// The lines of a section's record up to its properties: switches and
// levels, loads, corrosion, number and name.
const std::string kSectionHead = "0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0 0 0 0 0\n3\nSP-III\n";

// The section property lines (8) and the lines after the stresses (10 and
// 11).
const std::string kSectionProperties = "100 20000 1500 20000 1500 18000 1300 1310.5\n";
const std::string kSectionTail = "0 0 120 118 180 180 0 0\n10 20 30 40 50\n0 0 0\n";

void read_properties(formats::ResultFile& f) {
  SectionCheckRecord r;
  read_section_properties(f, r);
}

const DamagedCase kDamaged[] = {
    {"strips end early", "2 1 2 3\n1 2 3 4 5 1\n0 0 0\n1 2 3 4 12\n", read_strips, "途中で終わっています"},
    {"strip count beyond the table", "51 1 2 3\n1 2 3 4 5 0\n", read_strips, "荷重分割数"},
    {"extra row beyond the table", "50 1 2 3\n1 2 3 4 5 1\n", read_strips, "荷重分割数"},
    {"two extra rows", "2 1 2 3\n1 2 3 4 5 2\n", read_strips, "追加行"},
    // Every table the engine writes ends with its extra row; the maximum
    // moment's point stands there.
    {"no extra row", "2 1 2 3\n1 2 3 4 5 0\n", read_strips, "2行目の荷重分割の追加行(0)が範囲(1～1)を超えています"},
    {"shear rows beyond the table", "31 0\n",
     [](formats::ResultFile& f) {
       ShearZeroRecord r;
       read_shear_zero_section(f, r, 0.0);
     },
     "せん断力０点の行数"},
    {"deflection rows beyond the table", "50\n",
     [](formats::ResultFile& f) {
       DeflectionAngleTable t;
       read_deflection_embedment(f, t, 0.0);
     },
     "たわみ角の行数"},
    {"one deflection row", "1\n0 0 0 0\n0 0 0 0\n0 0 0\n",
     [](formats::ResultFile& f) {
       DeflectionAngleTable t;
       read_deflection_embedment(f, t, 0.0);
     },
     "たわみ角の行数"},
    {"three cases", "0 0 3 2 0 0 0 0 0 0 0 0\n0 0 0 0 0\n0 0 0\n0 0\n0\n", read_header, "検討ケース数"},
    {"a section name longer than its line",
     "0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0 0 0 0 0\n3\n"
     "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQR\n",
     [](formats::ResultFile& f) {
       SectionCheckRecord r;
       read_section_properties(f, r);
     },
     "断面名"},
    {"no flag line", "", [](formats::ResultFile& f) { read_dynamic_water_flag(f); }, "途中で終わっています"},
    // The raw line read does not skip labels: a label where the flag stands
    // is refused, not read as 0.
    {"a label in place of the flag", "$ label\n", [](formats::ResultFile& f) { read_dynamic_water_flag(f); },
     "1行目の値($)が数値ではありません"},
    {"a flag out of its values", "2\n", [](formats::ResultFile& f) { read_dynamic_water_flag(f); },
     "1行目の動水圧の作用の有無"},
    {"a flag with a value after it", "1 0\n", [](formats::ResultFile& f) { read_dynamic_water_flag(f); },
     "1行目の動水圧の作用の有無"},
    // Switches, kinds and flags beyond the values the engine writes.
    {"a method switch out of its values", "0 0 1 -999 1 0 0 0 0 1 0 0\n0 0 0 0 0\n0 0 0\n0 0\n0\n", read_header,
     "1行目の矢板計算SW(-999)"},
    {"a cathodic switch out of its values", "0 0 1 1 1 0 0 0 0 1 0 0\n0 0 0 0 0\n7 0 50\n0 0\n0\n", read_header,
     "3行目の電気防食SW(7)"},
    // A port design's protected wall computes with its protection, and its
    // sections with their rates.
    {"a port wall's protection rate beyond the results'", "0 0 1 1 1 0 0 0 0 1 0 0\n0 0 0 0 0\n1 2000000 50\n0 0\n0\n",
     read_header, "3行目の電気防食率(2000000)が範囲(0以上1以下)を超えています"},
    {"a port section's rate beyond the results'",
     "0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0.03 -2000000 50 0 0 0 0 0 0\n", read_properties,
     "5行目の腐食速度(-2000000)が範囲(0以上100未満)を超えています"},
    {"more given depths than the engine takes", "0 0 1 1 1 0 0 0 0 1 0 0\n0 0 0 0 0\n0 0 50\n0 0\n101\n", read_header,
     "5行目の任意位置曲げモーメント算出個数(101)"},
    {"a strip kind out of its values", "1 1 2 3\n1 2 3 4 5 1\n3 0 0\n1 2 3 4 12\n0 2 3 4 12\n", read_strips,
     "3行目の荷重分割の種類(3)"},
    // The load diagrams run down from the top: a strip whose bottom lies
    // above its top, or a strip above the one before it, is damaged.
    {"a strip bottom above its top", "1 1 2 3\n1 2 3 4 5 1\n0 0 0\n-1 2 3 4 12\n0 2 3 4 12\n", read_strips,
     "5行目の荷重分割の標高の順序"},
    {"a strip above the one before",
     "2 1 2 3\n1 2 3 4 5 1\n0 0 0\n1 2 3 4 12\n0 2 3 4 12\n0 0 0\n2 2 3 4 12\n"
     "-1 2 3 4 12\n",
     read_strips, "7行目の荷重分割の標高の順序"},
    // A triangle's force and moment about the tie within what the
    // free-earth chapter prints before the values after them.
    {"a strip force of 1e9", "1 1 2 3\n1 2 3 4 5 1\n0 0 0\n1 2 1e9 4 4e9\n0 2 3 4 12\n", read_strips,
     "4行目の荷重(1000000000)"},
    {"a strip moment of 1e11", "1 1 2 3\n1 2 3 4 5 1\n0 0 0\n1 2 3 4 12\n0 2 3 4 1e11\n", read_strips,
     "5行目のモーメント(100000000000)"},
    {"a strip moment of -1e10", "1 1 2 3\n1 2 3 4 5 1\n0 0 0\n1 2 3 4 -1e10\n0 2 3 4 12\n", read_strips,
     "4行目のモーメント(-10000000000)"},
    // A strip's pressure is a pressure, and its triangle's moment about the
    // tie its force times its arm.
    {"a strip pressure of 1e11 beside its force", "1 1 2 3\n1 2 3 4 5 1\n0 0 0\n1 1e11 1.383 4 5.532\n", read_strips,
     "4行目の荷重強度(100000000000)が範囲(-1000000以上1000000以下)を超えています"},
    {"a strip moment other than its force times its arm",
     "1 1 2 3\n1 2 3 4 5 1\n0 0 0\n1 35.982 62.968 6.667 419.808\n0 2 62.968 6.667 -2147483648\n", read_strips,
     "5行目の荷重分割のモーメント(-2147483648)が荷重(62.968)と腕の長さ(6.667)の積ではありません"},
    // A port section's rates are the rates its design gives, and a port
    // wall's protection a share of the corrosion.
    {"a port section's negative rate", "0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n-1 0.03 50 0 0 0 0 0 0\n",
     read_properties, "5行目の腐食速度(-1)が範囲(0以上100未満)を超えています"},
    {"a port wall's negative protection rate", "0 0 1 1 1 0 0 0 0 1 0 0\n0 0 0 0 0\n1 -1 50\n0 0\n0\n", read_header,
     "3行目の電気防食率(-1)が範囲(0以上1以下)を超えています"},
    // A section property is none or more, and within the ten digits the
    // chapters print it in.
    {"a negative moment of inertia", kSectionHead + "100 -1e12 1500 20000 1500 18000 1300 1310.5\n", read_properties,
     "8行目の断面性能(-1000000000000)"},
    {"a moment of inertia of 1e12", kSectionHead + "100 1e12 1500 20000 1500 18000 1300 1310.5\n", read_properties,
     "8行目の断面性能(1000000000000)"},
    {"a negative corrosion coefficient",
     kSectionHead + "100 20000 1500 20000 1500 18000 1300 1310.5\n0 0 0 0 180 180 0 0\n10 20 -30 40 50\n",
     read_properties, "10行目の断面性能(-30)"},
    // A stress is |M|/Z, never below 0; the passive moment at the decided
    // tip sums pressures against the wall, and Fs is Mp/Ma as printed.
    {"a negative stress", kSectionHead + kSectionProperties + "0 0 -1e300 0 180 180 0 0\n", read_properties,
     "9行目の応力度(-1e+300)が負です"},
    {"a negative passive moment at the tip",
     kSectionHead + kSectionProperties + kSectionTail + "999999999.999 -999999999.999 -10 1.68\n0 0 0 0\n",
     read_properties, "12行目の受働側のモーメント(-999999999.999)が負です"},
    {"a safety factor other than the moments' ratio",
     kSectionHead + kSectionProperties + kSectionTail + "1500.5 2251 -10.63 1.50\n1800 2000 -11.75 1.68\n",
     read_properties, "13行目の根入れ安全率(1.68)が受働側と主働側のモーメントの比(2000/1800)ではありません"},
    {"a section kind out of its values", "0 5 0 0 0 0\n",
     [](formats::ResultFile& f) {
       SectionCheckRecord r;
       read_section_properties(f, r);
     },
     "1行目の矢板の種類(5)"},
};

TEST_F(NeireSikRecords, DamagedSectionsEndTheProgramWithTheErrorBox) {
  for (const DamagedCase& c : kDamaged) {
    SCOPED_TRACE(c.name);
    BoxRecorder boxes;
    write_text(c.text);
    EXPECT_EQ(exit_code_of([&] { c.read(*file_); }), 1);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_NE(boxes.last_text().find(c.message_part), std::string::npos) << boxes.last_text();
    EXPECT_NE(boxes.last_text().find("NEIRE.SIK"), std::string::npos);
  }
}

}  // namespace
}  // namespace formats
