// DOATSU.SIK: every record written and read back is the record itself, the
// unused values keep their short form, and a damaged file ends the program
// with the error box naming the file (and the line, where there is one).
#include "formats/doatsu_sik.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "formats/result_sections.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"

namespace formats {
namespace {

using formats::ResultFile;
using test_support::BoxRecorder;
using test_support::exit_code_of;

// The fixture keeps the stream, the reader on it and a copy of its text together, so a test can
// read records back and also look at the exact spelling. The reference that written() returns
// holds only until the next call, which replaces both the stream and the reader.
class DoatsuSik : public ::testing::Test {
protected:
  // Writes with `write`, keeps the text and opens it for reading.
  ResultFile& written(const std::function<void(std::FILE*)>& write) {
    stream_.reset(std::tmpfile());
    write(stream_.get());
    std::rewind(stream_.get());
    text_.clear();
    // The buffer size is no limit on a line: fgets hands a longer line over in pieces, and joining
    // them gives the same text.
    char line[512];
    while (std::fgets(line, sizeof line, stream_.get()) != nullptr) text_ += line;
    // Collecting the text left the position at the end of the stream, so it goes back to the start
    // before the reader is made.
    std::rewind(stream_.get());
    file_ = std::make_unique<ResultFile>(stream_.get(), kDoatsuSikFileName);
    return *file_;
  }

  // Owns the temporary file, which goes away when it is closed. Declared before file_, it is
  // destroyed after it, so the reader never outlives the stream it was given.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream_{nullptr, &std::fclose};
  std::unique_ptr<ResultFile> file_;
  std::string text_;
};

DoatsuSikHeader header() {
  DoatsuSikHeader h;
  h.cal_mode = 1;
  h.rounding_switch = 1;
  h.case_count = 2;
  h.apparent_seismic_method = 1;
  h.seismic_clay_formula = 2;
  h.seismic_clay_method = 3;
  h.rwl_seismic_handling = 1;
  h.lwl_seismic_handling = 2;
  h.clay_active_method = 1;
  h.seismic_clay_compare_upper = 2;
  // The four angles differ in size or sign, as do the two entries of each level pair below, so
  // entries read back in the wrong order make the comparison fail.
  h.wall_friction_angles[0] = 15.0;
  h.wall_friction_angles[1] = -15.0;
  h.wall_friction_angles[2] = 7.5;
  h.wall_friction_angles[3] = -7.5;
  h.design_seismic_coefficient = 0.15;
  h.apparent_seismic_coefficient = 0.25;
  h.consolidation_coefficient = 0.5;
  h.seabed_slope_angle = 2.5;
  h.seabed_level[0] = -10.0;
  h.seabed_level[1] = -10.5;
  h.seabed_level_minus10[0] = -20.0;
  h.seabed_level_minus10[1] = -20.5;
  h.water_unit_weight = 10.1;
  h.ground_top_level = 3.0;
  h.superstructure_top_level = 3.5;
  h.low_water_level = 0.0;
  h.residual_water_level = 1.0;
  h.residual_water_pressure = 10.1;
  h.seismic_active_collapse_angle = 45.5;
  h.seismic_digits = 2;
  return h;
}

// Three rows of 2.5 m that join without a gap: 3.0 to 0.5, 0.5 to -2.0 and -2.0 to -4.5. They must
// run downwards, since the reader refuses a row that lies above the one before. On the passive
// side the water and dynamic columns hold kUnusedValue.
std::unique_ptr<LoadDiagramTable> load_diagram(bool passive_side) {
  auto table = std::make_unique<LoadDiagramTable>();
  table->row_count = 3;
  for (int i = 0; i < 3; ++i) {
    table->level_top[i] = 3.0 - 2.5 * i;
    table->level_bottom[i] = 0.5 - 2.5 * i;
    table->earth_top[i] = 10.0 * i;
    table->earth_bottom[i] = 10.0 * i + 7.25;
    table->water_top[i] = passive_side ? kUnusedValue : 1.5 * i;
    table->water_bottom[i] = passive_side ? kUnusedValue : 1.5 * i + 0.5;
    table->dynamic_top[i] = passive_side ? kUnusedValue : 0.125 * i;
    table->dynamic_bottom[i] = passive_side ? kUnusedValue : 0.125 * i + 0.25;
  }
  return table;
}

// A block of two layers; the passive side's unused values as the engine
// writes them.
std::unique_ptr<EarthPressureBlock> pressure_block(bool passive_side) {
  auto b = std::make_unique<EarthPressureBlock>();
  *b = EarthPressureBlock{};
  b->layer_count = 2;
  b->ground_top_layer = 1;
  b->superstructure_top_layer = passive_side ? 1 : 0;
  b->wall_friction_angle = passive_side ? -15.0 : 15.0;
  b->surface_slope_angle = 0.5;
  for (int i = 0; i < 2; ++i) {
    // Each layer gets its own hundred and each field below its own offset, so a value in the text
    // tells where it came from: 103 is overburden_top of the first layer, 203 that of the second.
    const double base = 100.0 * (i + 1);
    b->soil_kind[i] = i + 1;
    b->seismic_coef_top[i] = 0.125;
    b->seismic_coef_bottom[i] = 0.25;
    // The layers run from 3 to -2 and from -2 to -7, which agrees with the thickness of 5.
    b->level_top[i] = 3.0 - 5.0 * i;
    b->level_bottom[i] = -2.0 - 5.0 * i;
    b->thickness[i] = 5.0;
    b->surcharge_top[i] = base + 1;
    b->surcharge_bottom[i] = base + 2;
    b->overburden_top[i] = base + 3;
    b->overburden_bottom[i] = base + 4;
    b->saturated_unit_weight[i] = 20.0;
    b->reserved_c4[i] = b->reserved_c5[i] = kUnusedValue;
    b->unit_weight[i] = 18.0;
    b->friction_angle[i] = 30.0;
    b->wall_angle[i] = 0.0;
    b->reserved_d3[i] = b->reserved_d4[i] = kUnusedValue;
    b->cohesion_top[i] = base + 5;
    b->cohesion_bottom[i] = base + 6;
    b->pressure_coef_top[i] = 0.3125;
    b->pressure_coef_bottom[i] = 0.375;
    // 7.1 has no exact binary form, but its six-decimal text 7.100000 reads back as the same
    // double, so the blocks can be compared for equality. A value needing more than six decimals
    // would not come back equal.
    b->seismic_angle_top[i] = 7.1;
    b->seismic_angle_bottom[i] = 14.0;
    b->clay_strength_a_top[i] = passive_side ? kUnusedValue : base + 7;
    b->clay_strength_a_bottom[i] = passive_side ? kUnusedValue : base + 8;
    b->clay_strength_b_top[i] = passive_side ? kUnusedValue : base + 9;
    b->clay_strength_b_bottom[i] = passive_side ? kUnusedValue : base + 10;
    b->pressure_top[i] = base + 11;
    b->pressure_bottom[i] = base + 12;
    b->water_pressure_top[i] = passive_side ? kUnusedValue : base + 13;
    b->water_pressure_bottom[i] = passive_side ? kUnusedValue : base + 14;
    b->collapse_angle_top[i] = 45.5;
    b->collapse_angle_bottom[i] = 50.5;
    for (int v = 0; v < kSeabedCheckValues; ++v) b->seabed_check[v][i] = passive_side ? kUnusedValue : base + 20 + v;
    // A passive row pairs kNoSignChangeRow with an unused level. On the active side the flag is
    // the row index, and the first level is -4.5 * 0, a negative zero, which still equals 0.0 when
    // read back.
    b->sign_change_flag[i] = passive_side ? kNoSignChangeRow : i;
    b->sign_change_level[i] = passive_side ? kUnusedValue : -4.5 * i;
  }
  return b;
}

// The records follow one another in one stream and the reader only moves forward, so the reads
// below must keep the order of the writes.
TEST_F(DoatsuSik, EachRecordReadsBackAsWritten) {
  const DoatsuSikHeader h = header();
  const auto active = pressure_block(false);
  const auto passive = pressure_block(true);
  const auto active_loads = load_diagram(false);
  const auto passive_loads = load_diagram(true);
  auto water = std::make_unique<DynamicWaterTable>();
  water->row_count = 3;
  water->depth_step = 1.0;
  water->depth_range = -0.5;
  for (int k = 0; k < 3; ++k) {
    water->depth[k] = k;
    water->pressure[k] = 1.25 * k;
  }
  ResultFile& file = written([&](std::FILE* f) {
    write_doatsu_sik_header(f, h);
    // The second argument of doatsu_side_heading picks 常  時 for 0 and 地震時 for 1, the third 主働側 for
    // false and 受働側 for true. The heading checks at the end of the test rely on this.
    write_earth_pressure_block(f, *active, doatsu_side_heading("土圧データ", 0, false));
    write_earth_pressure_block(f, *passive, doatsu_side_heading("土圧データ", 0, true));
    write_dynamic_water(f, *water);
    write_load_diagram(f, *active_loads, doatsu_side_heading("荷重データ", 1, false));
    write_load_diagram(f, *passive_loads, doatsu_side_heading("荷重データ", 1, true));
  });
  DoatsuSikHeader h_read;
  read_doatsu_sik_header(file, h_read);
  EXPECT_EQ(h_read, h);
  auto block_read = std::make_unique<EarthPressureBlock>();
  *block_read = EarthPressureBlock{};
  read_earth_pressure_block(file, *block_read);
  EXPECT_TRUE(*block_read == *active);
  *block_read = EarthPressureBlock{};
  read_earth_pressure_block(file, *block_read);
  EXPECT_TRUE(*block_read == *passive);
  auto water_read = std::make_unique<DynamicWaterTable>();
  read_dynamic_water(file, *water_read);
  EXPECT_TRUE(*water_read == *water);
  auto loads_read = std::make_unique<LoadDiagramTable>();
  read_load_diagram(file, *loads_read);
  EXPECT_TRUE(*loads_read == *active_loads);
  // The table still holds the active rows here. Comparing it with the passive ones also shows that
  // a read overwrites the old values, the unused columns included.
  read_load_diagram(file, *loads_read);
  EXPECT_TRUE(*loads_read == *passive_loads);

  // The headings, and the unused values in their short form.
  EXPECT_NE(text_.find("$ 土圧データ[常  時][受働側]\n"), std::string::npos);
  EXPECT_NE(text_.find("$ 荷重データ[地震時][主働側]\n"), std::string::npos);
  // This is the first layer's line: base 100 plus 3 and plus 4, the saturated weight, the two
  // reserved values and the unit weight. Used values carry six decimals, unused ones just -9999.9.
  EXPECT_NE(text_.find("\n103.000000 104.000000 20.000000 -9999.9 -9999.9 18.000000\n"), std::string::npos) << text_;
  // Only the passive block can give this text, because the active one has 0 or 1 as its flag. The
  // flag prints as the whole number -999, the level after it as -9999.9.
  EXPECT_NE(text_.find("\n-9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9\n-999 -9999.9\n"),
            std::string::npos)
      << text_;
  // The first passive load row: levels 3.0 and 0.5, earth pressures 0 and 7.25, then the four
  // unused columns.
  EXPECT_NE(text_.find("\n3.000000 0.500000 0.000000 7.250000 -9999.9 -9999.9 -9999.9 -9999.9\n"), std::string::npos)
      << text_;
}

TEST_F(DoatsuSik, DamagedFilesEndTheProgramNamingTheFileAndTheLine) {
  struct Case {
    const char* what;
    std::string text;
    std::function<void(ResultFile&)> read;
    const char* message;
  };
  std::string sound_header;
  // The sound header comes from the writer itself, so a case made from it is wrong only where the
  // case changes it.
  written([&](std::FILE* f) { write_doatsu_sik_header(f, header()); });
  sound_header = text_;
  // Replaces one value of the header's first line, counted from 0. It steps over `index` blanks
  // and replaces up to the next blank or line end: index 2 skips two blanks and lands on the case
  // count. It works within the first line only, because a line end is not counted as a blank.
  auto with_switch = [&](int index, const std::string& value) {
    std::string text = sound_header;
    std::size_t at = 0;
    for (int i = 0; i < index; ++i) at = text.find(' ', at) + 1;
    text.replace(at, text.find_first_of(" \n", at) - at, value);
    return text;
  };
  // The record made here lives until the end of the full expression, so it outlasts the read.
  // Nothing looks at it afterwards, as the read is expected to end the program.
  auto read_header = [](ResultFile& f) { read_doatsu_sik_header(f, *std::make_unique<DoatsuSikHeader>()); };
  auto read_loads = [](ResultFile& f) { read_load_diagram(f, *std::make_unique<LoadDiagramTable>()); };
  auto read_water = [](ResultFile& f) { read_dynamic_water(f, *std::make_unique<DynamicWaterTable>()); };
  const Case cases[] = {
      {"a case count of 3", with_switch(2, "3"), read_header, "1行目の検討ケース数(3)"},
      {"a clay method out of its values", with_switch(6, "-999"), read_header, "1行目の地震時粘性土土圧計算方法(-999)"},
      {"a header cut short", sound_header.substr(0, sound_header.find('\n') + 1), read_header, "DOATSU.SIK)"},
      {"digits beyond any print",
       sound_header.substr(0, sound_header.rfind('\n', sound_header.size() - 2) + 1) + "2000000000\n", read_header,
       "4行目"},
      {"51 load rows", "$ 荷重データ[常  時][主働側]\n51\n", read_loads, "荷重の行数"},
      {"a load row above the row before", "$ 荷重データ\n2\n3 1 0 0 0 0 0 0\n4 2 0 0 0 0 0 0\n", read_loads,
       "4行目の荷重の標高の順序"},
      {"a load row bottom above its top", "$ 荷重データ\n1\n3 4 0 0 0 0 0 0\n", read_loads, "3行目の荷重の標高の順序"},
      {"a short load row", "$ 荷重データ\n1\n3 1 0 0\n", read_loads, "3行目の値が足りません"},
      {"load rows missing", "$ 荷重データ\n2\n3 1 0 0 0 0 0 0\n", read_loads, "DOATSU.SIK)"},
      {"51 dynamic water rows", "$ 動水圧データ\n51 1.0 0.0\n", read_water, "動水圧の行数"},
      {"a dynamic water value not a number", "$ 動水圧データ\n1 1.0 0.0\n0 abc\n", read_water, "3行目の値(abc)"},
      {"a CR inside a value", "$ 動水圧データ\n1 1.0 0.0\n0 18858.5\r78000\n", read_water,
       "3行目の行の途中に改行文字(CR)があります"},
      {"a CR inside a label line", "$ 動水圧\rデータ\n1 1.0 0.0\n0 1\n", read_water,
       "1行目の行の途中に改行文字(CR)があります"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResultFile& file = written([&](std::FILE* f) { std::fputs(c.text.c_str(), f); });
    // Made anew for each case, so the count checked below covers the boxes of this case alone.
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] { c.read(file); }), 1);
    // Exactly one box: a second would mean that reading went on after the first error. The
    // assertion also guards the access to the first element.
    ASSERT_EQ(boxes.boxes.size(), 1U);
    const std::string& text = boxes.boxes[0].text;
    EXPECT_NE(text.find("DOATSU.SIK"), std::string::npos) << text;
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
  }
}

// A side's table of `layers` layers, 2 m each from level 3 down, whose values
// all differ.
std::unique_ptr<ApparentSeismicTable> apparent_seismic(int side, int layers) {
  auto t = std::make_unique<ApparentSeismicTable>();
  t->side = side;
  t->layer_count = layers;
  // The two sides differ in their layer indexes, and the sea side has -1 as its water layer, so a
  // negative index is written and read back too.
  t->surface_layer = side == kLandSide ? 0 : 1;
  t->water_layer = side == kLandSide ? 1 : -1;
  t->water_layer_handling = 2;
  t->band_method = side == kLandSide ? 4 : 2;
  t->digits = 2;
  t->design_kh = 0.15;
  t->given_coefficient = 0.2;
  t->apparent_switch = 3;
  t->rounding_method = 1;
  t->design_sea_bottom = -10.5;
  t->water_unit_weight = 10.1;
  for (int i = 0; i < layers; ++i) {
    ApparentSeismicRow& r = t->rows[i];
    r.soil_kind = kApparentSeismicSoilKinds.kind(i % 3);
    r.level[0] = 3.0 - 2.0 * i;
    r.level[1] = 1.0 - 2.0 * i;
    r.thickness = 2.0;
    r.band_thickness = 0.5 * i;
    r.saturated_unit_weight = 20.0;
    r.unit_weight = 18.0 - i;
    // The running value rises by 0.125 for each of the 18 pair entries and 5 sums. Row 0 thus runs
    // from 10.125 to 12.875 and row 1 starts at 20.125, so no two of these fields share a value,
    // and three decimals print them exactly.
    double value = 10.0 * (i + 1);
    for (double* pair : {r.overburden, r.band_overburden, r.surcharge, r.water_depth, r.band_water_depth, r.k, r.theta,
                         r.band_k, r.band_theta}) {
      pair[0] = value += 0.125;
      pair[1] = value += 0.125;
    }
    for (double* sum : {&r.sum_a, &r.sum_b, &r.sum_c, &r.band_sum_b, &r.band_sum_c}) *sum = value += 0.125;
    r.formula_code[0] = kDesignCoefficient;
    // The first row's bottom code is 0 while the others carry a named code, so both kinds pass
    // through the file.
    r.formula_code[1] = i == 0 ? 0 : kApparentCoefficient;
  }
  return t;
}

TEST_F(DoatsuSik, TheApparentSeismicTablesOfBothSidesReadBackAsWritten) {
  const auto land = apparent_seismic(kLandSide, 3);
  const auto sea = apparent_seismic(kSeaSide, 2);
  ResultFile& file = written([&](std::FILE* f) {
    write_apparent_seismic(f, *land);
    write_apparent_seismic(f, *sea);
  });
  auto read = std::make_unique<ApparentSeismicTable>();
  read_apparent_seismic(file, *read);
  EXPECT_TRUE(*read == *land);
  *read = ApparentSeismicTable{};
  // The sea table has two rows against three on land. The table is reset before this read, so the
  // third land row cannot linger and spoil the comparison.
  read_apparent_seismic(file, *read);
  EXPECT_TRUE(*read == *sea);
  // rfind from position 0 matches only at the very start of the text, so nothing may stand before
  // the first heading.
  EXPECT_EQ(text_.rfind("$ 見かけの震度[主働側]\n0 3 0 1 2 4 0\n0.150000 0.200000 3 1 -10.500000 10.100000 2\n", 0), 0u)
      << text_;
  EXPECT_NE(text_.find("\n$ 見かけの震度[受働側]\n1 2 1 -1 2 2 0\n"), std::string::npos) << text_;
}

// A section of `layers` layers, each 1 m thick from level 0 down.
std::string apparent_seismic_text(int layers) {
  std::string text = "$ 見かけの震度[主働側]\n0 " + std::to_string(layers) + " 0 0 1 2 0\n0.2 0 1 0 -10 10 2\n";
  for (int i = 0; i < layers; ++i) {
    text += "1 " + std::to_string(-i) + " " + std::to_string(-i - 1) +
            " 1 0 20 10\n0 0 0 0 0 0 0 0 0 0\n0 0 0\n0.3 0.3 2 2 0 0\n0 0 0 0 0 0\n";
  }
  return text;
}

// `text` with line `number` (from 1) replaced by `line`.
std::string with_line_replaced(const std::string& text, int number, const std::string& line) {
  // `text` must end with a line end. Without one, find gives npos, end + 1 wraps to 0 and the loop
  // starts over. A number past the last line leaves the text as it is.
  std::string out;
  std::size_t start = 0;
  for (int n = 1; start < text.size(); ++n) {
    const std::size_t end = text.find('\n', start);
    out += (n == number ? line : text.substr(start, end - start)) + "\n";
    start = end + 1;
  }
  return out;
}

TEST_F(DoatsuSik, AFullApparentSeismicTableIsRead) {
  ResultFile& file = written([](std::FILE* f) { std::fputs(apparent_seismic_text(kMaxSeismicLayers).c_str(), f); });
  auto land = std::make_unique<ApparentSeismicTable>();
  read_apparent_seismic(file, *land);
  EXPECT_EQ(land->layer_count, kMaxSeismicLayers);
  // Layer i spans -i to -i - 1, so the row at index 24 must start at -24. A reader that lost step
  // with the five lines per layer would show another value here.
  EXPECT_EQ(land->rows[24].level[0], -24.0);
  EXPECT_EQ(land->rows[24].k[0], 0.3);
}

// Whatever does not read as the engine wrote it ends the report with the
// error box naming DOATSU.SIK and the line, instead of being read past,
// clamped or read up to its first bad byte.
TEST_F(DoatsuSik, ADamagedApparentSeismicSectionIsRefusedNamingTheLine) {
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  const std::string two = apparent_seismic_text(2);
  // Each case but the first changes one line of a sound two-layer section. Water layer 9 is
  // refused because there are two layers, and 4294967296 is 2 to the 32nd, one more than 32 bits
  // hold. The literal with \x82 is split in two because a hex escape takes in every hex digit that
  // follows, so the 5 would become part of it.
  const Case cases[] = {
      {"more layers than the table holds", apparent_seismic_text(26), "2行目の見かけの震度の層数(26)"},
      {"a side beyond the two", with_line_replaced(two, 2, "5 2 0 0 1 2 0"), "2行目の見かけの震度の側(5)"},
      {"a clay method beyond its values", with_line_replaced(two, 2, "0 2 0 0 1 2147483647 0"),
       "2行目の地震時粘性土土圧計算方法"},
      {"a water layer beyond the layers", with_line_replaced(two, 2, "0 2 0 9 1 2 0"),
       "2行目の見かけの震度の水位の層(9)"},
      {"an apparent switch beyond its values", with_line_replaced(two, 3, "0.2 0 -999 0 -10 10 2"),
       "3行目のみかけの震度計算SW"},
      {"a soil kind beyond int", with_line_replaced(two, 4, "4294967296 0 -1 1 0 20 10"), "4行目の値(4294967296)"},
      {"a layer line short of its values", with_line_replaced(two, 4, "1 0"), "4行目の値が足りません"},
      {"a level with a lead byte for its point",
       with_line_replaced(two, 4,
                          "1 -0\x82"
                          "5 -1 1 0 20 10"),
       "4行目の値"},
      {"a layer bottom above its top", with_line_replaced(two, 4, "1 0 1 1 0 20 10"), "4行目の層の標高の順序"},
      {"a negative layer thickness", with_line_replaced(two, 4, "1 0 -1 -5 0 20 10"),
       "4行目の長さ(-5)が範囲(0以上1000000以下)を超えています"},
      {"a negative thickness in the band", with_line_replaced(two, 4, "1 0 -1 1 -1 20 10"), "4行目の長さ(-1)"},
      {"a layer above the one before", with_line_replaced(two, 9, "1 5 -2 1 0 20 10"), "9行目の層の標高の順序"},
      {"a formula code beyond its values", with_line_replaced(two, 7, "0.3 0.3 7 2 0 0"), "7行目の震度の算定式(7)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResultFile& file = written([&](std::FILE* f) { std::fputs(c.text.c_str(), f); });
    auto table = std::make_unique<ApparentSeismicTable>();
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] { read_apparent_seismic(file, *table); }), 1);
    // The file and the line are matched separately, so a message that names one without the other
    // fails.
    EXPECT_NE(boxes.last_text().find("結果ファイル(DOATSU.SIK)の"), std::string::npos) << boxes.last_text();
    EXPECT_NE(boxes.last_text().find(c.message), std::string::npos) << boxes.last_text();
  }
}

}  // namespace
}  // namespace formats
