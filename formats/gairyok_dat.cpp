/*
 * Writes the loads file as text and reads it back, each reading function taking values in the
 * order its writing counterpart puts them. The data lines do not say which case or method a block
 * belongs to, so both sides must make the same calls: the stage flag once, then for each case the
 * loads followed by the reaction or the net loads. Tables and strip lists put their count before
 * their rows, and the count is checked before it bounds a loop. On reading, next_line() sets the
 * line from which real() and integer() take values, and a value that breaks a rule goes to
 * refuse(), which ends the run.
 */
#include "formats/gairyok_dat.h"

#include <cmath>
#include <optional>

#include "formats/load_cases.h"
#include "formats/number_line.h"
#include "formats/printed_numbers.h"
#include "platform/program_exit.h"
#include "platform/text.h"

namespace formats {

namespace {

// Limits how much of a bad value an error message quotes.
constexpr std::size_t kTokenBytesShown = 32;
// A strip carries no load triangle, one, or two.
constexpr int kMostTriangles = 2;
// The slots index force, arm and moment alike, and the top one comes first on the triangle line.
constexpr int kTopSlot = 0;
constexpr int kBottomSlot = 1;
// The decimals of the file's reals ("%f"), and those the earth-pressure
// engine rounds a triangle's moment to.
constexpr int kFileDecimals = 6;
constexpr int kMomentDecimals = 3;

// ---- writing ----

void write_gairyok_heading(std::FILE* file, const char* heading) {
  std::fputs(heading, file);
  std::fputc('\n', file);
}

// table.count is both printed and used as the loop bound, so it must lie within
// 0..kMaxGairyokPressureRows. An empty table is its heading and a 0.
void write_pressure_table(std::FILE* file, const char* heading, const GairyokPressureTable& table) {
  write_gairyok_heading(file, heading);
  write_numbers(file, table.count);
  for (int r = 0; r < table.count; ++r) {
    const GairyokPressureRow& row = table.rows[r];
    // The two closing zeros must stay: read_pressure_table() takes six values from each row and
    // refuses a shorter line.
    NumberLine(file).reals({row.top, row.bottom, row.intensity[0], row.intensity[1]}).word("0.0").word("0.0").end();
  }
}

// The comparison is exact, so a row counts as the open top only with the constant itself as its
// level and no load at either end.
bool is_open_top(const GairyokStripRow& row) {
  return row.top == kOpenTopLevel && row.intensity[0] == 0.0 && row.intensity[1] == 0.0;
}

// Both forms have four values, so read_strip_line() needs no case for the open top.
void write_strip_row(std::FILE* file, const GairyokStripRow& row) {
  if (is_open_top(row)) {
    NumberLine(file).word("999.9").real(row.bottom).word("0.0").word("0.0").end();
  } else {
    write_numbers(file, row.top, row.bottom, row.intensity[0], row.intensity[1]);
  }
}

bool slot_is_empty(const GairyokReactionStrip& strip, int slot) {
  return strip.force[slot] == 0.0 && strip.arm[slot] == 0.0 && strip.moment[slot] == 0.0;
}

// The triangle line: the kind, then force, arm and moment of the top and the
// bottom slot; a slot without a triangle is written 0.0.
void write_triangle_line(std::FILE* file, const GairyokReactionStrip& strip) {
  // Kind 2 fills both slots and kind 0 neither. Kind 1 does not say which slot is meant, so the
  // top is taken unless its three values are all zero. With forces {0, 80}, arms {0, 2.667} and
  // moments {0, 213.36} the bottom is filled, giving "1 0.0 80.000000 0.0 2.667000 0.0
  // 213.360000".
  bool filled[2] = {strip.kind == kMostTriangles, strip.kind == kMostTriangles};
  if (strip.kind == 1) {
    const int slot = slot_is_empty(strip, kTopSlot) ? kBottomSlot : kTopSlot;
    filled[slot] = true;
  }
  NumberLine line(file);
  line.integer(strip.kind);
  // The quantity is the outer loop and the slot the inner one, the order in which
  // read_triangle_line() takes the six values.
  for (const double* values : {strip.force, strip.arm, strip.moment}) {
    for (int slot : {kTopSlot, kBottomSlot}) {
      if (filled[slot]) {
        line.real(values[slot]);
      } else {
        line.word("0.0");
      }
    }
  }
  line.end();
}

// ---- reading ----

// The rows of a load table go down the wall: a row's bottom lies not above
// its top, and its top not above the top of the row before. Rows out of this
// order would be integrated as loads of negative height.
// `previous` is the row before, nullptr for the first row.
template <class Row>
void check_level_order(const GairyokReader& in, const Row& row, const Row* previous) {
  // Equal levels pass. After a row from 2.0 to -6.0, one starting at 3.0 is refused because 3.0
  // lies above 2.0.
  if (row.bottom > row.top || (previous != nullptr && row.top > previous->top)) {
    in.refuse("荷重の標高の順序が正しくありません");
  }
}

void read_pressure_table(GairyokReader& in, GairyokPressureTable& table) {
  // Clearing the table first leaves zeros in the rows past the count, so a reused table compares
  // equal to a fresh one with the same rows.
  table = GairyokPressureTable{};
  table.count = in.count(kMaxGairyokPressureRows, "外力データの行数");
  for (int r = 0; r < table.count; ++r) {
    in.next_line();
    GairyokPressureRow& row = table.rows[r];
    row.top = in.real(formats::kLevelDomain);
    row.bottom = in.real(formats::kLevelDomain);
    row.intensity[0] = in.real(formats::kIntensityDomain);
    row.intensity[1] = in.real(formats::kIntensityDomain);
    // The two unused values of the row.
    in.real();
    in.real();
    check_level_order(in, row, r > 0 ? &table.rows[r - 1] : nullptr);
  }
}

void read_other_loads(GairyokReader& in, OtherLoadsTable& others) {
  others = OtherLoadsTable{};
  others.load_count = in.count(kMaxOtherLoads, "その他外力の数");
  for (int k = 0; k < others.load_count; ++k) {
    in.next_line();
    others.load_level[k] = in.real(formats::kLevelDomain);
    others.load_arm[k] = in.real(formats::kLeverArmDomain);
    others.load_force[k] = in.real(formats::kForceDomain);
    others.load_moment[k] = in.real(formats::kMomentDomain);
    // Each load takes two data lines, its four values and then its name. line() moves on to the
    // name's line, so it must be called exactly once per load, after the values.
    others.load_name[k].assign(formats::name_of_line(in.line()));
  }
}

// One strip line: top level, bottom level, intensity at top and bottom.
void read_strip_line(GairyokReader& in, GairyokStripRow& row) {
  // The order of levels is left to the callers, which hold the row before.
  in.next_line();
  row.top = in.real(formats::kLevelDomain);
  row.bottom = in.real(formats::kLevelDomain);
  row.intensity[0] = in.real(formats::kIntensityDomain);
  row.intensity[1] = in.real(formats::kIntensityDomain);
}

// A triangle's moment about the tie is its force times its arm, rounded to
// the third decimal; a slot without a triangle holds zeros, whose product
// it is too.
void check_triangle_moment(const GairyokReader& in, const GairyokReactionStrip& strip, int slot) {
  const double moment = strip.moment[slot];
  // The decimals tell the check how finely each number was printed. For force 320 and arm 5.333
  // the product is 1706.56, which is accepted, while 1706.562 is refused.
  if (!formats::printed_moment_holds(moment, kMomentDecimals, strip.force[slot], strip.arm[slot], kFileDecimals)) {
    in.refuse(formats::moment_not_product("荷重三角形", moment, strip.force[slot], strip.arm[slot]));
  }
}

void read_triangle_line(GairyokReader& in, GairyokReactionStrip& strip) {
  in.next_line();
  strip.kind = in.integer(0, kMostTriangles, "荷重三角形の数");
  strip.force[kTopSlot] = in.real(formats::kForceDomain);
  strip.force[kBottomSlot] = in.real(formats::kForceDomain);
  strip.arm[kTopSlot] = in.real(formats::kLeverArmDomain);
  strip.arm[kBottomSlot] = in.real(formats::kLeverArmDomain);
  strip.moment[kTopSlot] = in.real(formats::kMomentDomain);
  strip.moment[kBottomSlot] = in.real(formats::kMomentDomain);
  // Checked once the whole line is read, since the moments come last; a value outside its domain
  // is therefore reported before a wrong product.
  for (int slot : {kTopSlot, kBottomSlot}) check_triangle_moment(in, strip, slot);
}

// The eight values share one line in the order of write_gairyok_reaction(), the level itself last.
void read_virtual_bottom(GairyokReader& in, GairyokVirtualBottom& bottom) {
  in.next_line();
  bottom.flag = in.integer(0, 1, "仮想海底面の位置のフラグ");
  bottom.upper = in.real(formats::kLevelDomain);
  bottom.lower = in.real(formats::kLevelDomain);
  bottom.active_upper = in.real(formats::kIntensityDomain);
  bottom.active_lower = in.real(formats::kIntensityDomain);
  bottom.passive_upper = in.real(formats::kIntensityDomain);
  bottom.passive_lower = in.real(formats::kIntensityDomain);
  bottom.level = in.real(formats::kLevelDomain);
}

}  // namespace

void write_gairyok_start(std::FILE* file) { std::fprintf(file, "0\n"); }

// The banner is made of label lines, so the case is not among the data read back; only the order
// of the blocks tells the cases apart.
void write_gairyok_loads(std::FILE* file, int case_index, const GairyokCaseLoads& loads) {
  std::fprintf(file, "$ ************\n");
  std::fprintf(file, case_index == formats::kSeismicCase ? "$ *  地震時  *\n" : "$ *  常  時  *\n");
  std::fprintf(file, "$ ************\n");
  std::fprintf(file, "$ 動水圧の作用の有無\n%d\n", loads.dynamic_water_flag);
  std::fprintf(file, "$ その他外力\n%d\n", loads.other_loads.load_count);
  write_other_load_rows(file, loads.other_loads);
  write_pressure_table(file, "$ フリーアースサポート法根入れ計算用[主働側]", loads.active);
  write_pressure_table(file, "$ フリーアースサポート法根入れ計算用[受働側]", loads.passive);
}

void write_gairyok_reaction(std::FILE* file, const GairyokReaction& reaction) {
  write_pressure_table(file, "$ 地盤反力計算用[主働側]", reaction.active);
  write_pressure_table(file, "$ 地盤反力計算用[受働側]", reaction.passive);
  // Each strip gives two lines, its levels with intensities and then its triangles. The totals
  // follow without a heading, so the count alone tells the reader where the strips end.
  std::fprintf(file, "$ 地盤反力計算用曲げモーメントデータ\n%d\n", reaction.strip_count);
  for (int r = 0; r < reaction.strip_count; ++r) {
    write_strip_row(file, reaction.strips[r].strip);
    write_triangle_line(file, reaction.strips[r]);
  }
  write_numbers(file, reaction.triangle_force, reaction.total_force, reaction.triangle_moment, reaction.total_moment);
  const GairyokVirtualBottom& vb = reaction.virtual_bottom;
  write_gairyok_heading(file, "$ 仮想海底面データ");
  write_numbers(file, vb.flag, vb.upper, vb.lower, vb.active_upper, vb.active_lower, vb.passive_upper, vb.passive_lower,
                vb.level);
}

void write_gairyok_net_loads(std::FILE* file, const GairyokNetLoads& loads) {
  // With a count of 0 no row follows, and the next case's block can begin at once.
  std::fprintf(file, "$ たわみ曲線法荷重強度データ\n%d\n", loads.count);
  for (int r = 0; r < loads.count; ++r) write_strip_row(file, loads.rows[r]);
}

// count() and line() read through values_ and leave line_ where it was, so this must be called
// after them before real() or integer() takes a value.
void GairyokReader::next_line() { line_.start(values_.line_view()); }

GairyokReader::Value GairyokReader::next_value() {
  // An empty token means the line has run out. Since refuse() does not return, `number` holds a
  // value when it is used below.
  const std::string_view text = line_.next_token();
  if (text.empty()) refuse("値が足りません");
  const std::optional<double> number = formats::number_value(text);
  if (!number) refuse("値(" + platform::cut_at_char_boundary(text, kTokenBytesShown) + ")が数値ではありません");
  return {text, *number};
}

double GairyokReader::real() {
  const Value value = next_value();
  // Written as a negated "<=" so that a NaN, for which every such comparison is false, would be
  // refused too.
  if (!(std::fabs(value.number) <= formats::kLargestInputValue)) {
    refuse("値(" + platform::cut_at_char_boundary(value.text, kTokenBytesShown) + ")が範囲を超えています");
  }
  return value.number;
}

double GairyokReader::real(const formats::ValueDomain& domain) {
  // The general limit comes first and quotes the value as written. A force of 1e7 passes it and is
  // refused by its domain, in a message naming the quantity and its range.
  const double value = real();
  if (!formats::holds(domain, value)) refuse(formats::outside_domain(domain, value));
  return value;
}

int GairyokReader::integer(int low, int high, std::string_view what) {
  const Value value = next_value();
  // Both tests come before the cast, as converting a double outside the range of int is undefined.
  // "+1.0e0" is taken as 1, while 0.5 is refused as not whole.
  if (value.number != std::trunc(value.number) || !(value.number >= low && value.number <= high)) {
    refuse(std::string(what) + "(" + platform::cut_at_char_boundary(value.text, kTokenBytesShown) + ")が範囲(" +
           std::to_string(low) + "～" + std::to_string(high) + ")を超えています");
  }
  return static_cast<int>(value.number);
}

int GairyokReader::count(int capacity, std::string_view what) {
  // Takes a data line of its own, without next_line(). The capacity itself is allowed: with 50
  // rows, 50 passes and 51 is refused.
  const int value = values_.integer();
  if (!formats::within(value, 0, capacity)) refuse(formats::count_refusal(what, capacity));
  return value;
}

void GairyokReader::refuse(std::string_view what) const {
  // The line named is the last one read, so a check must run before the next line is fetched. The
  // caller's text comes without the closing full stop.
  platform::fatal_error(std::string("(ERROR)-外力データファイル(") + kGairyokDatFileName + ")の" +
                        std::to_string(values_.line_number()) + "行目の" + std::string(what) + ".");
}

int read_gairyok_stage_flag(GairyokReader& in) {
  in.next_line();
  // 1 would ask for a construction-stage check.
  return in.integer(0, 1, "施工時フラグ");
}

void read_gairyok_loads(GairyokReader& in, GairyokCaseLoads& loads) {
  // Every part of `loads` is set or cleared on the way, so one record can be reused for the next
  // case.
  in.next_line();
  loads.dynamic_water_flag = in.integer(0, 1, "動水圧の作用の有無");
  read_other_loads(in, loads.other_loads);
  read_pressure_table(in, loads.active);
  read_pressure_table(in, loads.passive);
}

void read_gairyok_reaction(GairyokReader& in, GairyokReaction& reaction) {
  read_pressure_table(in, reaction.active);
  read_pressure_table(in, reaction.passive);
  reaction.strip_count = in.count(kMaxStripCount, "地盤反力計算用曲げモーメントデータの行数");
  for (int i = 0; i < reaction.strip_count; ++i) {
    // Only strips within the count are cleared and filled; those past it keep their former
    // contents.
    reaction.strips[i] = GairyokReactionStrip{};
    read_strip_line(in, reaction.strips[i].strip);
    // Checked before the triangle line is fetched, so that the message names the strip's own line.
    check_level_order(in, reaction.strips[i].strip, i > 0 ? &reaction.strips[i - 1].strip : nullptr);
    read_triangle_line(in, reaction.strips[i]);
  }
  in.next_line();
  reaction.triangle_force = in.real(formats::kForceDomain);
  reaction.total_force = in.real(formats::kForceDomain);
  reaction.triangle_moment = in.real(formats::kMomentDomain);
  reaction.total_moment = in.real(formats::kMomentDomain);
  reaction.virtual_bottom = GairyokVirtualBottom{};
  read_virtual_bottom(in, reaction.virtual_bottom);
}

void read_gairyok_net_loads(GairyokReader& in, GairyokNetLoads& loads) {
  loads = GairyokNetLoads{};
  loads.count = in.count(kMaxStripCount, "たわみ曲線法荷重強度データの行数");
  for (int i = 0; i < loads.count; ++i) {
    read_strip_line(in, loads.rows[i]);
    // The first row has none before it, so the open top at 999.9 passes, and the levels below it
    // keep the downward order.
    check_level_order(in, loads.rows[i], i > 0 ? &loads.rows[i - 1] : nullptr);
  }
}

}  // namespace formats
