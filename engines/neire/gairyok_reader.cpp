/*
 * Turns the text lines of GAIRYOK.DAT into load tables, with levels converted to depths on the way
 * in. A line is fetched whole and its values are then taken off the front one by one, so the order
 * of the reading statements is the column order of the file. The stage flag is read once; each
 * case then needs read_gairyok_loads, followed by the reaction or the deflection reader, since all
 * share one forward-moving position. A bad value goes to refuse, which does not return, so the
 * callers need no error checks.
 */
#include "engines/neire/gairyok_reader.h"

#include <cmath>

#include "engines/common/shell.h"
#include "engines/neire/strip_tables.h"
#include "platform/text.h"

namespace neire {

namespace {

// Limits how much of a refused token the message quotes, so a long run of garbage cannot swamp it.
constexpr std::size_t kTokenBytesShown = 32;
// A strip carries no load triangle, one, or two.
constexpr int kMostTriangles = 2;

void read_pressure_table(GairyokReader& in, pressure_load_table& table) {
  // Emptied first, so a case with fewer rows keeps none from the case before.
  table = pressure_load_table{};
  table.count = in.count(kMaxPressureRows, "外力データの行数");
  for (int r = 0; r < table.count; ++r) {
    std::string line = in.line();
    pressure_load_row& row = table.rows[r];
    row.top = depth_of_level(in.real(line));
    row.bottom = depth_of_level(in.real(line));
    row.intensity[0] = in.real(line);
    row.intensity[1] = in.real(line);
    // The second pair must be present in the row even when it is zero: a row with only four
    // numbers is refused.
    row.second_intensity[0] = in.real(line);
    row.second_intensity[1] = in.real(line);
  }
}

// Each load takes two lines, its four numbers and then its name. A missing name line would shift
// the reading, and the numbers of the next load would be taken as the name.
void read_other_loads(GairyokReader& in, OtherLoads& others) {
  others = OtherLoads{};
  others.count = in.count(formats::kMaxOtherLoads, "その他外力の数");
  for (int k = 0; k < others.count; ++k) {
    std::string line = in.line();
    OtherLoad& load = others.rows[k];
    load.depth = depth_of_level(in.real(line));
    load.arm = in.real(line);
    load.force = in.real(line);
    load.moment = in.real(line);
    // The name is the whole line, spaces included, and is cut between characters so that no half
    // of a multi-byte character remains.
    load.name = platform::cut_at_char_boundary(in.line(), formats::kLoadNameBytes);
  }
}

// One strip line: top level, bottom level, intensity at top and bottom.
void read_strip_line(GairyokReader& in, formats::LoadStripTable& strips) {
  std::string line = in.line();
  // The values go into locals because C++ leaves the evaluation order of call arguments open;
  // reading them inside the append_strip call could swap the columns.
  const double top = depth_of_level(in.real(line));
  const double bottom = depth_of_level(in.real(line));
  const double p_top = in.real(line);
  const double p_bottom = in.real(line);
  append_strip(strips, top, bottom, p_top, p_bottom);
}

// Fills the triangle columns of strip i, which must already have been appended. All six numbers
// are required whatever the kind: "1 0.0 320.0 0.0 5.333 0.0 1706.56" has one triangle and still
// gives zeros for the top one.
void read_triangle_line(GairyokReader& in, formats::LoadStripTable& strips, int i) {
  std::string line = in.line();
  strips.kind[i] = in.integer(line, 0, kMostTriangles, "荷重三角形の数");
  strips.force_top[i] = in.real(line);
  strips.force_bottom[i] = in.real(line);
  strips.lever_top[i] = in.real(line);
  strips.lever_bottom[i] = in.real(line);
  strips.moment_top[i] = in.real(line);
  strips.moment_bottom[i] = in.real(line);
}

// Only the three positions are converted to depths; the four values between them are stored as
// read. With the tie at 2.0, "0 -6.0 -7.0 80.0 90.0 0.0 100.0 -6.5" gives upper 8, lower 9 and
// depth 8.5.
void read_virtual_bottom(GairyokReader& in, formats::VirtualBottomRecord& bottom) {
  std::string line = in.line();
  bottom = formats::VirtualBottomRecord{};
  bottom.flag = in.integer(line, 0, 1, "仮想海底面の位置のフラグ");
  bottom.upper = depth_of_level(in.real(line));
  bottom.lower = depth_of_level(in.real(line));
  bottom.active_upper = in.real(line);
  bottom.active_lower = in.real(line);
  bottom.passive_upper = in.real(line);
  bottom.passive_lower = in.real(line);
  bottom.depth = depth_of_level(in.real(line));
}

}  // namespace

std::string GairyokReader::token(std::string& line) {
  const std::string token = engine::next_token(line);
  if (token.empty()) refuse("値が足りません");
  // Checked before any conversion, so real and integer can convert the token without testing it
  // again.
  if (!engine::is_number_token(token)) {
    refuse("値(" + platform::cut_at_char_boundary(token, kTokenBytesShown) + ")が数値ではありません");
  }
  return token;
}

double GairyokReader::real(std::string& line) {
  const std::string text = token(line);
  const double value = engine::to_real(text);
  // Written as a negated <= so that a NaN, for which every ordering comparison is false, is
  // refused too; a plain > would let it through.
  if (!(std::fabs(value) <= engine::kLargestInputValue)) {
    refuse("値(" + platform::cut_at_char_boundary(text, kTokenBytesShown) + ")が範囲を超えています");
  }
  return value;
}

int GairyokReader::integer(std::string& line, int low, int high, std::string_view what) {
  const std::string text = token(line);
  const double value = engine::to_real(text);
  // A whole number written as a real, such as 1.0, is accepted, while 1.5 differs from its
  // truncation and is refused.
  if (value != std::trunc(value) || !(value >= low && value <= high)) {
    refuse(std::string(what) + "(" + platform::cut_at_char_boundary(text, kTokenBytesShown) + ")が範囲(" +
           std::to_string(low) + "～" + std::to_string(high) + ")を超えています");
  }
  // The value is whole and lies between two ints here, so the cast neither overflows nor drops a
  // fraction.
  return static_cast<int>(value);
}

// Takes the line number from values_ at the moment of the call, so a value has to be checked
// before the next line is fetched.
void GairyokReader::refuse(std::string_view what) const {
  engine::fatal_error(std::string("(ERROR)-外力データファイル(") + kGairyokFileName + ")の" +
                      std::to_string(values_.line_number()) + "行目の" + std::string(what) + ".");
}

int read_stage_flag(GairyokReader& in) {
  std::string line = in.line();
  // 1 would ask for a construction-stage check.
  return in.integer(line, 0, 1, "施工時フラグ");
}

int read_gairyok_loads(GairyokReader& in, pressure_load_table& active, pressure_load_table& passive,
                       OtherLoads& others) {
  std::string flag_line = in.line();
  const int dynamic_water = in.integer(flag_line, 0, 1, "動水圧の作用の有無");
  read_other_loads(in, others);
  read_pressure_table(in, active);
  read_pressure_table(in, passive);
  return dynamic_water;
}

void read_gairyok_reaction(GairyokReader& in, pressure_load_table& active, pressure_load_table& passive,
                           formats::LoadStripTable& strips, formats::VirtualBottomRecord& bottom) {
  read_pressure_table(in, active);
  read_pressure_table(in, passive);
  strips = formats::LoadStripTable{};
  const int count = in.count(formats::kMaxStripCount, "地盤反力計算用曲げモーメントデータの行数");
  for (int i = 0; i < count; ++i) {
    read_strip_line(in, strips);
    // Index i is the strip just appended only because the table was emptied before the loop.
    read_triangle_line(in, strips, i);
  }
  std::string totals = in.line();
  strips.totals[formats::kTotalDistributedForce] = in.real(totals);
  strips.totals[formats::kTotalForce] = in.real(totals);
  strips.totals[formats::kTotalDistributedMoment] = in.real(totals);
  strips.totals[formats::kTotalMoment] = in.real(totals);
  read_virtual_bottom(in, bottom);
}

void read_gairyok_deflection(GairyokReader& in, formats::LoadStripTable& loads, const OtherLoads& others) {
  loads = formats::LoadStripTable{};
  const int count = in.count(formats::kMaxStripCount, "たわみ曲線法荷重強度データの行数");
  for (int i = 0; i < count; ++i) read_strip_line(in, loads);
  // Splitting waits until the strips are all in the table, since a load may fall in any of them.
  for (int k = 0; k < others.count; ++k) split_strip_at(loads, others.rows[k].depth);
}

}  // namespace neire
