#include "formats/result_sections.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/force_names.h"

namespace formats {
namespace {

using formats::ResultFile;
using test_support::BoxRecorder;
using test_support::exit_code_of;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File file_with(const std::string& bytes) {
  std::FILE* file = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::rewind(file);
  return File(file, &std::fclose);
}

// The eight lines of one layer, values numbered from `base` / 100 in steps
// of 0.01 so that each lands in a field of its own and within the domain of
// its kind; the soil kind (2, cohesive), the levels (from -base down to -base
// - 1) and the sign-change flag (1) are sound values of their own kind.
std::string layer_lines(int base) {
  std::string text;
  const int counts[] = {5, 3, 6, 6, 6, 8, 8, 2};
  int value = base;
  for (int count : counts) {
    for (int i = 0; i < count; ++i) {
      const int at = value++ - base;
      const std::string written = at == 0    ? "2"
                                  : at == 3  ? std::to_string(-base)
                                  : at == 4  ? std::to_string(-base - 1)
                                  : at == 42 ? "1"
                                             : std::to_string((base + at) / 100.0);
      text += written + (i + 1 < count ? " " : "");
    }
    text += "\r\n";
  }
  return text;
}

TEST(EarthPressureBlocks, HeaderValuesGoToTheFieldsOfTheirMeaning) {
  std::string text = "$ 主働側土圧強度\r\n12 3 1 15.000000 0.000000\r\n";
  for (int i = 0; i < 12; ++i) text += layer_lines(100 * i);
  auto file = file_with(text);
  ResultFile result(file.get(), "DOATSU.SIK");
  auto block = std::make_unique<EarthPressureBlock>();
  read_earth_pressure_block(result, *block);
  EXPECT_EQ(block->layer_count, 12);
  EXPECT_EQ(block->ground_top_layer, 3);
  EXPECT_EQ(block->superstructure_top_layer, 1);
  EXPECT_DOUBLE_EQ(block->wall_friction_angle, 15.0);
  EXPECT_DOUBLE_EQ(block->surface_slope_angle, 0.0);
  // Layer 11: lines A to H hold the values 11.00 to 11.43 in order.
  EXPECT_EQ(block->soil_kind[11], 2);
  EXPECT_DOUBLE_EQ(block->level_bottom[11], -1101);
  EXPECT_DOUBLE_EQ(block->surcharge_bottom[11], 11.07);
  EXPECT_DOUBLE_EQ(block->unit_weight[11], 11.13);
  EXPECT_DOUBLE_EQ(block->cohesion_bottom[11], 11.19);
  EXPECT_DOUBLE_EQ(block->clay_strength_a_bottom[11], 11.25);
  EXPECT_DOUBLE_EQ(block->pressure_top[11], 11.28);
  EXPECT_DOUBLE_EQ(block->collapse_angle_bottom[11], 11.33);
  EXPECT_DOUBLE_EQ(block->seabed_check[0][11], 11.34);
  EXPECT_DOUBLE_EQ(block->seabed_check[7][11], 11.41);
  EXPECT_EQ(block->sign_change_flag[11], 1);
  EXPECT_DOUBLE_EQ(block->sign_change_level[11], 11.43);
}

TEST(EarthPressureBlocks, ALoneMinusReadsAsZeroForTheRestOfItsLine) {
  std::string layer = layer_lines(1);
  layer.replace(0, layer.find("\r\n"), "2 0.1 0.1 -");
  auto file = file_with("1 0 0 15.0 0.0\r\n" + layer);
  ResultFile result(file.get(), "HIKAE.SIK");
  auto block = std::make_unique<EarthPressureBlock>();
  read_earth_pressure_block(result, *block);
  EXPECT_EQ(block->soil_kind[0], 2);
  EXPECT_DOUBLE_EQ(block->seismic_coef_bottom[0], 0.1);
  EXPECT_DOUBLE_EQ(block->level_top[0], 0.0);
  EXPECT_DOUBLE_EQ(block->level_bottom[0], 0.0);
  EXPECT_DOUBLE_EQ(block->thickness[0], 0.06);  // the next line reads normally
}

// A layer end's collapse angle is the angle the end took, within a right
// angle of the horizontal either way, a vertical plane included (a passive
// plane under a sea bottom that slopes down from the wall may fall; the
// active plane of a soil whose friction angle nears 90 degrees is vertical).
// The value under a negative root, kept
// once as a "no root" mark, is no angle: a file that holds one, or any value
// beyond a right angle, is refused, naming the file, the line and the value.
TEST(EarthPressureBlocks, ALayerCollapseAngleIsAnAngleOfAPlane) {
  struct Case {
    const char* top;
    const char* bottom;
    const char* refused;  // the value the refusal names, or null
  };
  const Case cases[] = {{"52.100000", "44.600000", nullptr},
                        {"-6.700000", "0.000000", nullptr},
                        {"89.900000", "-89.900000", nullptr},
                        {"-90.100000", "30.000000", "-90.1"},
                        {"30.000000", "-772.800000", "-772.8"},
                        {"-1000000000000.000000", "30.000000", "-1000000000000"},
                        {"-999999999999.000000", "30.000000", "-999999999999"},
                        {"30.000000", "90.000000", nullptr},
                        {"-90.000000", "30.000000", nullptr},
                        {"30.000000", "90.100000", "90.1"},
                        {"30.000000", "400.000000", "400"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.top) + " " + c.bottom);
    std::string layer = layer_lines(0);
    // Line F, the sixth of the layer, ends with the two collapse angles.
    std::size_t line_f_end = 0;
    for (int line = 0; line < 6; ++line) line_f_end = layer.find("\r\n", line_f_end) + 2;
    line_f_end -= 2;
    const std::size_t bottom_at = layer.rfind(' ', line_f_end - 1);
    const std::size_t top_at = layer.rfind(' ', bottom_at - 1);
    layer.replace(top_at + 1, line_f_end - top_at - 1, std::string(c.top) + " " + c.bottom);
    BoxRecorder boxes;
    auto file = file_with("1 0 0 15.0 0.0\r\n" + layer);
    ResultFile result(file.get(), "DOATSU.SIK");
    auto block = std::make_unique<EarthPressureBlock>();
    if (c.refused != nullptr) {
      EXPECT_EQ(exit_code_of([&] { read_earth_pressure_block(result, *block); }), 1);
      ASSERT_EQ(boxes.boxes.size(), 1U);
      const std::string expected = std::string("7行目の崩壊角(") + c.refused + ")が範囲(-90以上90以下)を超えています";
      EXPECT_NE(boxes.boxes[0].text.find(expected), std::string::npos) << boxes.boxes[0].text;
      EXPECT_NE(boxes.boxes[0].text.find("DOATSU.SIK"), std::string::npos) << boxes.boxes[0].text;
      continue;
    }
    read_earth_pressure_block(result, *block);
    EXPECT_DOUBLE_EQ(block->collapse_angle_top[0], std::stod(c.top));
    EXPECT_DOUBLE_EQ(block->collapse_angle_bottom[0], std::stod(c.bottom));
    EXPECT_TRUE(boxes.boxes.empty());
  }
}

TEST(ValueLines, EachValueReadsAsPrintfWritesIt) {
  const double values[] = {0.0,
                           -0.0,
                           1.0,
                           -1.0,
                           0.5,
                           2.675,
                           1.0000005,
                           0.0000005,
                           -0.0000004,
                           999.99,
                           123456.789012345,
                           1e15 + 0.5,
                           1e300,
                           -1.7976931348623157e308,
                           4.9e-324,
                           kUnusedValue + 1e-9,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN()};

  for (const double value : values) {
    char expected[1024];
    std::snprintf(expected, sizeof expected, "%f -9999.9 %f\n", value, value);
    EXPECT_EQ(test_support::written_by([&](std::FILE* file) {
                write_values(file, {value, kUnusedValue, value});
              }),
              expected);
    std::snprintf(expected, sizeof expected, "%f %f\n", value, kUnusedValue);
    EXPECT_EQ(test_support::written_by([&](std::FILE* file) { write_reals(file, {value, kUnusedValue}); }), expected);
  }
}

TEST(MomentSections, HoldTheirPointsAndTwoClosingRows) {
  auto file =
      file_with("$ heading\r\n3  2  4\r\n3 10 100\r\n2 20 200\r\n$ x\r\n1 30 300\r\n4 40 400\r\n5 50 500\r\n6\r\n");
  ResultFile result(file.get(), "NEIRE.SIK");
  auto table = std::make_unique<MomentTable>();
  read_moment_section(result, *table);
  EXPECT_EQ(table->point_count, 3);
  EXPECT_EQ(table->max_row, 2);
  EXPECT_EQ(table->second_row, 4);
  EXPECT_DOUBLE_EQ(table->position[4], 5.0);
  EXPECT_DOUBLE_EQ(table->shear[2], 30.0);
  EXPECT_DOUBLE_EQ(table->moment[4], 500.0);
  EXPECT_EQ(result.line().integer(), 6);  // the file stands right after the section
}

TEST(OtherLoads, NamesAreCutAtTwentyBytesOnACharacterBoundary) {
  // "A" and ten double-byte characters: 21 bytes.
  auto file =
      file_with("2\r\n3.5 1.0 20.0 20.0\r\n係船柱\r\n-1.0 2.0 5.0 10.0\r\nA防舷材防舷材防舷材防\r\n25.0 30.0\r\n9\r\n");
  ResultFile result(file.get(), "DOATSU.SIK");
  auto loads = std::make_unique<OtherLoadsTable>();
  read_other_loads(result, *loads);
  EXPECT_EQ(loads->load_count, 2);
  EXPECT_DOUBLE_EQ(loads->load_level[1], -1.0);
  EXPECT_DOUBLE_EQ(loads->load_moment[1], 10.0);
  EXPECT_EQ(loads->load_name[0].view(), "係船柱");
  EXPECT_EQ(loads->load_name[1].view(), "A防舷材防舷材防舷材");
  EXPECT_EQ(result.line().integer(), 9);  // the totals were read past
}

TEST(OtherLoads, NoLoadsHaveNoTotalsLine) {
  auto file = file_with("0\r\n7\r\n");
  ResultFile result(file.get(), "NEIRE.SIK");
  auto loads = std::make_unique<OtherLoadsTable>();
  read_other_loads(result, *loads);
  EXPECT_EQ(loads->load_count, 0);
  EXPECT_EQ(result.line().integer(), 7);
}

// A moment table of three falling points and its two closing rows, and two
// other loads with their sums; every value is exact in six decimals.
TEST(SharedSections, MomentTablesAndOtherLoadsReadBackAsWritten) {
  auto moments = std::make_unique<MomentTable>();
  moments->point_count = 3;
  const double positions[] = {2.5, 1.0, -0.5, 1.0, -0.5};
  for (int r = 0; r < 5; ++r) {
    moments->position[r] = positions[r];
    moments->shear[r] = 10.25 - 4.0 * r;
    moments->moment[r] = -3.125 * r;
  }
  moments->max_row = 3;
  moments->second_row = 4;
  auto loads = std::make_unique<OtherLoadsTable>();
  loads->load_count = 2;
  const char* names[] = {"係船柱", "A防舷材"};
  for (int k = 0; k < 2; ++k) {
    loads->load_level[k] = 3.5 - k;
    loads->load_arm[k] = 0.75 * (k + 1);
    loads->load_force[k] = 20.0 + k;
    loads->load_moment[k] = 15.0 + 0.5 * k;
    loads->load_name[k].assign(names[k]);
  }
  loads->moment_total = 30.5;
  loads->force_total = 41.0;

  File file(std::tmpfile(), &std::fclose);
  write_moment_section(file.get(), *moments, "$ 曲げモーメントデータ");
  write_other_loads(file.get(), *loads, "$ その他外力データ");
  std::rewind(file.get());
  ResultFile result(file.get(), "NEIRE.SIK");
  auto moments_read = std::make_unique<MomentTable>();
  read_moment_section(result, *moments_read);
  auto loads_read = std::make_unique<OtherLoadsTable>();
  read_other_loads(result, *loads_read);
  EXPECT_TRUE(*moments_read == *moments);
  EXPECT_TRUE(*loads_read == *loads);
}

// Whatever bytes a name holds, it reads back as the name.
TEST(OtherLoads, EveryNameAUserMayGiveAForceReadsBackWhole) {
  for (const char* name : test_support::kForceNames) {
    SCOPED_TRACE(name);
    auto loads = std::make_unique<OtherLoadsTable>();
    loads->load_count = 1;
    loads->load_force[0] = 20.0;
    loads->load_name[0].assign(name);
    loads->force_total = 20.0;
    File file(std::tmpfile(), &std::fclose);
    write_other_loads(file.get(), *loads, "$ その他外力データ");
    std::rewind(file.get());
    ResultFile result(file.get(), "NEIRE.SIK");
    auto read = std::make_unique<OtherLoadsTable>();
    read_other_loads(result, *read);
    EXPECT_TRUE(*read == *loads) << read->load_name[0].view();
  }
}

// Broken result files end the program with the error box instead of reading
// past a record or re-using the last line of the file.
TEST(BrokenResultFiles, EndTheProgramWithTheErrorBox) {
  struct Case {
    const char* what;
    std::string text;
    std::function<void(ResultFile&)> read;
  };
  auto block = [](ResultFile& f) { read_earth_pressure_block(f, *std::make_unique<EarthPressureBlock>()); };
  auto moments = [](ResultFile& f) { read_moment_section(f, *std::make_unique<MomentTable>()); };
  auto loads = [](ResultFile& f) { read_other_loads(f, *std::make_unique<OtherLoadsTable>()); };
  const Case cases[] = {
      {"26 layers", "26 0 0 0 0\r\n" + layer_lines(0), block},
      {"a negative layer count", "-1 0 0 0 0\r\n", block},
      {"a ground-top layer past the layers", "1 2 0 0 0\r\n" + layer_lines(0), block},
      {"a superstructure-top layer of -1", "1 0 -1 0 0\r\n" + layer_lines(0), block},
      {"a block that ends inside a layer", "2 0 0 0 0\r\n" + layer_lines(0) + "1 2 3\r\n", block},
      {"a block that ends in labels", "1 0 0 0 0\r\n$ a\r\n$ b\r\n", block},
      {"149 moment points", "149 0 0\r\n", moments},
      {"a maximum row past the section", "3 5 0\r\n", moments},
      {"a second row of -1", "3 0 -1\r\n", moments},
      {"moment rows missing", "3 0 0\r\n1 1 1\r\n", moments},
      {"6 loads", "6\r\n", loads},
      {"a load without its name", "1\r\n1 2 3 4\r\n", loads},
      {"an empty file", "", loads},
  };
  for (const Case& c : cases) {
    BoxRecorder boxes;
    auto file = file_with(c.text);
    ResultFile result(file.get(), "NEIRE.SIK");
    EXPECT_EQ(exit_code_of([&] { c.read(result); }), 1) << c.what;
    ASSERT_EQ(boxes.boxes.size(), 1U) << c.what;
    EXPECT_NE(boxes.boxes[0].text.find("NEIRE.SIK"), std::string::npos) << c.what;
  }
}

// A value the engine could not have written is refused with the file and the
// line named, never read up to its first bad byte, clamped or read as 0.
TEST(DamagedResultFiles, AreRefusedNamingTheFileAndTheLine) {
  struct Case {
    const char* what;
    std::string text;
    std::function<void(ResultFile&)> read;
    const char* message;
  };
  auto block = [](ResultFile& f) { read_earth_pressure_block(f, *std::make_unique<EarthPressureBlock>()); };
  auto moments = [](ResultFile& f) { read_moment_section(f, *std::make_unique<MomentTable>()); };
  const std::string sound_rows = "-4.000000 1 1\r\n-4.500000 2 2\r\n-5.000000 3 3\r\n-4.5 0 9\r\n0 0 0\r\n";
  auto with_row = [&](const std::string& row) { return "$ heading\r\n3 3 4\r\n-4.000000 1 1\r\n" + row + "\r\n"; };
  const std::string layer = layer_lines(0);
  const std::string layer_kind = layer.substr(layer.find(' '));
  const std::string last_line = layer.substr(layer.rfind("\r\n", layer.size() - 3) + 2);
  const Case cases[] = {
      {"a decimal point replaced by a lead byte",
       with_row("-4\x82"
                "500000 2 2"),
       moments, "4行目の値(-4"},
      {"a hexadecimal value", with_row("0x7fffffff 2 2"), moments, "4行目の値(0x7fffffff)が数値ではありません"},
      {"a level beyond any wall", with_row("-1e308 2 2"), moments, "4行目の値(-1e308)が範囲"},
      {"a moment beyond any wall", with_row("-4.5 2 -2147483649"), moments, "4行目の値(-2147483649)が範囲"},
      {"a level above the row before", with_row("-3.5 2 2"), moments, "4行目のモーメント点の標高の順序"},
      {"a short moment row", with_row("-4.5 2"), moments, "4行目の値が足りません"},
      {"a short header", "$ heading\r\n3 3\r\n" + sound_rows, moments, "2行目の値が足りません"},
      {"a blank header", "$ heading\r\n\r\n" + sound_rows, moments, "2行目の値が足りません"},
      {"a count beyond int", "99999999999 0 0\r\n", moments, "1行目の値(99999999999)が整数の範囲"},
      {"a count of 2147483647", "2147483647 0 0\r\n", moments, "1行目のモーメント点数(2147483647)が範囲"},
      {"a count that is not whole", "3.5 0 0\r\n", moments, "1行目の値(3.5)が整数ではありません"},
      {"a soil kind beyond the kinds", "1 0 0 15.0 0.0\r\n2147483647" + layer_kind, block, "2行目の土質(2147483647)"},
      {"a layer bottom above its top", "1 0 0 15.0 0.0\r\n2 0 0 -1 1" + layer.substr(layer.find("\r\n")), block,
       "2行目の層の標高の順序"},
      {"a sign-change flag out of its values",
       "1 0 0 15.0 0.0\r\n" + layer.substr(0, layer.size() - last_line.size()) + "-998 -9999.9\r\n", block,
       "9行目の符号変化の有無(-998)"},
      {"a thickness beyond any wall", "1 0 0 15.0 0.0\r\n" + layer.substr(0, layer.find("\r\n") + 2) + "1e308 0 0\r\n",
       block, "3行目の値(1e308)が範囲"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoxRecorder boxes;
    auto file = file_with(c.text);
    ResultFile result(file.get(), "NEIRE.SIK");
    EXPECT_EQ(exit_code_of([&] { c.read(result); }), 1);
    ASSERT_EQ(boxes.boxes.size(), 1U);
    const std::string& text = boxes.boxes[0].text;
    EXPECT_EQ(text.rfind("(ERROR)-結果ファイル(NEIRE.SIK)の", 0), 0U) << text;
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
  }
  // A stream already read in part is taken where it stands, and its lines are
  // still named by their place in the whole file.
  {
    BoxRecorder boxes;
    auto file = file_with("first line, read before\r\n" + with_row("0x7fffffff 2 2"));
    char first[64];
    ASSERT_NE(std::fgets(first, sizeof first, file.get()), nullptr);
    ResultFile result(file.get(), "NEIRE.SIK");
    EXPECT_EQ(exit_code_of([&] { moments(result); }), 1);
    ASSERT_EQ(boxes.boxes.size(), 1U);
    EXPECT_NE(boxes.boxes[0].text.find("5行目の値(0x7fffffff)"), std::string::npos) << boxes.boxes[0].text;
  }
  // The same rows, sound, read as written.
  auto file = file_with("$ heading\r\n3 3 4\r\n" + sound_rows);
  ResultFile result(file.get(), "NEIRE.SIK");
  auto table = std::make_unique<MomentTable>();
  read_moment_section(result, *table);
  EXPECT_DOUBLE_EQ(table->position[1], -4.5);
}

// Each value of a result line, of every shape a damaged file may hold: read
// as the engine wrote it, or refused naming the file, the line and the value.
TEST(ResultLines, ValuesOfEveryShapeAreReadOrRefused) {
  auto real = [](formats::ResultLine& line) { return std::to_string(line.real()); };
  auto drawn = [](formats::ResultLine& line) { return std::to_string(line.drawn()); };
  auto integer = [](formats::ResultLine& line) { return std::to_string(line.integer()); };
  auto two_reals = [](formats::ResultLine& line) {
    const std::string first = std::to_string(line.real());
    return first + " " + std::to_string(line.real());
  };
  struct Case {
    std::string text;
    std::function<std::string(formats::ResultLine&)> read;
    std::string result;  // what was read, or the part of the error box after the line
  };
  const Case cases[] = {
      {"+3\r\n", real, "3.000000"},
      {"  -2.5e+1  \r\n", real, "-25.000000"},
      {"1e-400\n", real, "0.000000"},
      {"-0.000\n", real, "-0.000000"},
      {"- 5\r\n", two_reals, "0.000000 0.000000"},  // a lone "-" reads as 0 to the end of its line
      {"1.5   -2\r\n", two_reals, "1.500000 -2.000000"},
      {"-\n", integer, "0"},
      {"+7\n", integer, "7"},
      {"-2147483648\n", integer, "-2147483648"},
      {"2147483648\n", integer, "値(2147483648)が整数の範囲を超えています."},
      {"1e2\n", integer, "値(1e2)が整数ではありません."},
      {"7.0\n", integer, "値(7.0)が整数ではありません."},
      {"x7\n", integer, "値(x7)が数値ではありません."},
      {"1\t2\n", real, "値(1\t2)が数値ではありません."},
      {"5x 1\n", real, "値(5x)が数値ではありません."},
      {"inf\n", real, "値(inf)が数値ではありません."},
      {"nan\n", real, "値(nan)が数値ではありません."},
      {"'5'\n", real, "値('5')が数値ではありません."},
      {"\r\n", real, "値が足りません."},
      {"1.5\r\n", two_reals, "値が足りません."},
      {"\r5\n", real, "行の途中に改行文字(CR)があります."},  // a CR inside a line would hide the 5
      {"1e13\n", real, "値(1e13)が範囲(±1000000000000)を超えています."},
      {"2e6\n", drawn, "値(2e6)が範囲(±1000000)を超えています."},
      {std::string(30, '7') + "\n", real, "値(777777777777777777777777777777)が範囲(±1000000000000)を超えています."},
      // A line of 254 bytes fits a part with its LF; a longer one would be
      // read as two lines.
      {"7" + std::string(253, ' ') + "\n", real, "7.000000"},
      {"7" + std::string(254, ' ') + "\n", real, "行が長すぎます."},
      {std::string(300, '7') + "\n", real, "行が長すぎます."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    BoxRecorder boxes;
    auto file = file_with("$ label\r\n" + c.text);
    ResultFile result(file.get(), "NEIRE.SIK");
    std::string read;
    if (exit_code_of([&] {
          formats::ResultLine line = result.line();
          read = c.read(line);
        }) != 0) {
      ASSERT_EQ(boxes.boxes.size(), 1U);
      read = boxes.boxes[0].text;
      EXPECT_EQ(read.rfind("(ERROR)-結果ファイル(NEIRE.SIK)の2行目の", 0), 0U) << read;
      read = read.substr(std::string("(ERROR)-結果ファイル(NEIRE.SIK)の2行目の").size());
    }
    EXPECT_EQ(read, c.result);
  }
}

// A result file ends its lines as its first line ends: a CR LF line among LF
// lines is refused naming its line, LF lines among CR LF lines are read.
TEST(ResultLines, LinesEndAsTheFirstLineOfTheFileEnds) {
  const std::pair<std::string, std::string> cases[] = {
      {"$ a\n1\n2\n", "1 2"},
      {"$ a\r\n1\r\n2\r\n", "1 2"},
      {"$ a\r\n1\n2\r\n", "1 2"},
      {"$ a\n1\n2\r\n", "(ERROR)-結果ファイル(NEIRE.SIK)の3行目の行の途中に改行文字(CR)があります."},
      {"$ a\n$ b\r\n1\n2\n", "(ERROR)-結果ファイル(NEIRE.SIK)の2行目の行の途中に改行文字(CR)があります."},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    BoxRecorder boxes;
    auto file = file_with(text);
    ResultFile result(file.get(), "NEIRE.SIK");
    std::string read;
    if (exit_code_of([&] {
          formats::ResultLine first = result.line();
          read = std::to_string(first.integer());
          formats::ResultLine second = result.line();
          read += " " + std::to_string(second.integer());
        }) != 0) {
      ASSERT_EQ(boxes.boxes.size(), 1U);
      read = boxes.boxes[0].text;
    }
    EXPECT_EQ(read, expected);
  }
}

// What is left of a line after its values, for the names that follow them.
TEST(ResultLines, TheRestOfALineFollowsItsValues) {
  auto file = file_with("12 3.5 name with blanks \r\n1 2  \r\n");
  ResultFile result(file.get(), "NEIRE.SIK");
  formats::ResultLine named = result.line();
  EXPECT_EQ(named.text(), "12 3.5 name with blanks ");
  EXPECT_EQ(named.integer(), 12);
  EXPECT_DOUBLE_EQ(named.real(), 3.5);
  EXPECT_FALSE(named.exhausted());
  EXPECT_EQ(named.text(), " name with blanks ");
  formats::ResultLine values = result.line();
  values.integer();
  const formats::ResultLine copy = values;  // a line taken in part copies with its place
  EXPECT_EQ(copy.text(), " 2  ");
  values.integer();
  EXPECT_TRUE(values.exhausted());
  EXPECT_EQ(values.text(), "  ");
}

}  // namespace
}  // namespace formats
