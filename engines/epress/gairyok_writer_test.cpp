/*
 * Checks the text block written for one case, line by line, and the count of net load rows above
 * the virtual sea bottom. Each block test sets an embedment method code, has the block written to
 * a temporary file, reads it back as lines and compares chosen parts of it. The common loads come
 * from one builder, and tests change them before use.
 */
#include "engines/epress/gairyok_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>

#include "engines/epress/load_test_support.h"

namespace epress {
namespace {

using ::testing::ElementsAre;

// The block of the case as lines.
std::vector<std::string> block_lines(const EpressState& state, const CaseLoads& loads) {
  std::FILE* file = std::tmpfile();
  write_gairyok_case(file, state, loads, loads.dynamic_water.count);
  std::rewind(file);
  std::vector<std::string> lines;
  char line[512];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    std::string text(line);
    // Drops the newline that fgets keeps. This relies on a line and its newline fitting in 511
    // bytes; a longer line would come back in pieces, each losing its last byte.
    text.pop_back();
    lines.push_back(text);
  }
  std::fclose(file);
  return lines;
}

// A net table of two strips, the second from 0 at its top to 12.5 at its
// bottom, down to a virtual bottom at the last row.
CaseLoads two_strip_loads() {
  CaseLoads loads;
  loads.active_diagram.count = 1;
  loads.passive_diagram.count = 1;
  loads.active_reaction.count = 1;
  loads.passive_reaction.count = 1;
  auto& net = loads.net_load;
  net.count = 3;
  // A row holds a strip's top level and the intensities at its top and bottom; the next row gives
  // the bottom level. Three rows thus make two strips, 0.0 to -2.0 and -2.0 to -4.0.
  net.rows[0] = {0.0, {10.0, 0.0}};
  net.rows[1] = {-2.0, {0.0, 12.5}};
  net.rows[2] = {-4.0, {0.0, 0.0}};
  loads.virtual_bottom = {-4.0, -4.0, -4.0, 1.0, 2.0, 3.0, 4.0};
  return loads;
}

std::vector<std::string> tail_of(const std::vector<std::string>& lines, const std::string& label) {
  const auto at = std::find(lines.begin(), lines.end(), label);
  return at == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(at, lines.end());
}

// The first triangle has the force 10.0 x 2.0 / 2 = 10.0 and, at the arm 0.667, the moment 6.67;
// the second has 12.5 at 3.333, giving 41.663. Each fills its own place in the pairs of force, arm
// and moment, and the other place reads 0.0.
TEST(GairyokCase, TriangleLinesNameTheirSlots) {
  auto state = testing::make_state({{0.0, 0, 0}}, {{-1.0, 0, 0}}, -5.0);
  state->settings.embedment_method_code = kFreeEarthSupportCode;
  CaseLoads loads = two_strip_loads();
  loads.triangles.count = 2;
  loads.triangles.entries[0] = {0, 3.333, -0.667, 0.667, 10.0, 2.0, 10.0, 6.67, 0, 0};
  loads.triangles.entries[1] = {0, 4.167, -3.333, 3.333, 12.5, 2.0, 12.5, 41.663, 1, 1};
  loads.sums = {0, 0, 22.5, 48.333, 22.5, 48.333, 2.148};
  const auto lines = block_lines(*state, loads);
  EXPECT_THAT(tail_of(lines, "$ 地盤反力計算用曲げモーメントデータ"),
              ElementsAre("$ 地盤反力計算用曲げモーメントデータ", "2",
                          "0.000000 -2.000000 10.000000 0.000000",
                          "1 10.000000 0.0 0.667000 0.0 6.670000 0.0",
                          "-2.000000 -4.000000 0.000000 12.500000",
                          "1 0.0 12.500000 0.0 3.333000 0.0 41.663000",
                          "22.500000 22.500000 48.333000 48.333000", "$ 仮想海底面データ",
                          "1 -4.000000 -4.000000 1.000000 2.000000 3.000000 4.000000 -4.000000"));
  EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 8),
              ElementsAre("$ ************", "$ *  常  時  *", "$ ************",
                          "$ 動水圧の作用の有無", "0", "$ その他外力", "0",
                          "$ フリーアースサポート法根入れ計算用[主働側]"));
}

TEST(GairyokCase, TheDeflectionCurveTailHasItsCountOfLines) {
  auto state = testing::make_state({{0.0, 0, 0}}, {{-1.0, 0, 0}}, -5.0);
  state->settings.embedment_method_code = 7;
  state->case_number = kSeismicCase;
  CaseLoads loads = two_strip_loads();
  loads.dynamic_water.count = 3;
  const auto lines = block_lines(*state, loads);
  EXPECT_EQ(lines[1], "$ *  地震時  *");
  EXPECT_EQ(lines[4], "1");
  // The count 3 covers the open top row, from 999.9 down to the first net level, and the two
  // strips after it.
  EXPECT_THAT(tail_of(lines, "$ たわみ曲線法荷重強度データ"),
              ElementsAre("$ たわみ曲線法荷重強度データ", "3", "999.9 0.000000 0.0 0.0",
                          "0.000000 -2.000000 10.000000 0.000000",
                          "-2.000000 -4.000000 0.000000 12.500000"));
}

// Without net load levels the deflection-curve part is its count 0 alone: an
// open top row after it would be read as the next case's first line.
TEST(GairyokCase, AnEmptyNetLoadTableWritesNoRows) {
  auto state = testing::make_state({{0.0, 0, 0}}, {{-1.0, 0, 0}}, -5.0);
  state->settings.embedment_method_code = 7;
  CaseLoads loads = two_strip_loads();
  // The rows themselves stay filled, so a writer that ignored the count would still print them.
  loads.net_load.count = 0;
  EXPECT_THAT(tail_of(block_lines(*state, loads), "$ たわみ曲線法荷重強度データ"),
              ElementsAre("$ たわみ曲線法荷重強度データ", "0"));
}

// An other load's name goes into the file as the embedment engine and the
// reports keep it: 20 bytes, cut at a character boundary.
TEST(GairyokCase, AnOtherLoadsNameIsCutToWhatItsReadersKeep) {
  auto state = testing::make_state({{0.0, 0, 0}}, {{-1.0, 0, 0}}, -5.0);
  state->settings.embedment_method_code = kFreeEarthSupportCode;
  state->settings.other_loads[0].count = 1;
  state->settings.other_loads[0].rows[0] = {"ずっと長い名前のその他外力です", 20.0, 2.5};
  const auto lines = tail_of(block_lines(*state, two_strip_loads()), "$ その他外力");
  ASSERT_GE(lines.size(), 4u);
  // Ten characters remain: 20 bytes at two bytes a character, as in Shift_JIS.
  EXPECT_EQ(lines[3], "ずっと長い名前のその");
}

// The bottom at -4.0 meets the last row, which is not compared, so the result is 3 - 1 = 2. At
// -2.00005 it lies close enough to row 1 to count as on it, which leaves one strip above.
TEST(GairyokCase, RowsAboveTheVirtualBottom) {
  CaseLoads loads = two_strip_loads();
  EXPECT_EQ(rows_above_virtual_bottom(loads), 2);
  loads.virtual_bottom.level = -2.00005;
  EXPECT_EQ(rows_above_virtual_bottom(loads), 1);
  loads.virtual_bottom.level = -3.0;  // inside a strip: every strip
  EXPECT_EQ(rows_above_virtual_bottom(loads), 2);
}

}  // namespace
}  // namespace epress
