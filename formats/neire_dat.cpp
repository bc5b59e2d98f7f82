/*
 * Writes and reads NEIRE.DAT: the wall width, then one reaction table for each load case, then for
 * each case either a virtual bottom or a moment table, depending on the calculation method. Writer
 * and readers must keep this order, as the sections are read one after another. The file holds
 * levels while the tables hold depths below the tie level, so the same tie level is needed on both
 * sides. Counts and indices are checked before they are used for the tables, and a bad one is
 * refused through refuse_line.
 */
#include "formats/neire_dat.h"

#include <cmath>
#include <string>

#include "formats/load_cases.h"
#include "formats/value_lines.h"
#include "platform/program_exit.h"
#include "platform/text.h"

namespace formats {

using formats::refuse_line;
using formats::ValueLine;

namespace {

constexpr const char* kReactionLine = "矢板反力データ";
constexpr const char* kMomentLine = "曲げモーメントデータ";
constexpr const char* kVirtualBottomLine = "仮想海底面データ";

// Positive below the tie: with the tie at 2.0 a level of -3.5 gives 5.5. The same formula turns a
// depth back into its level, 2.0 - 5.5 = -3.5.
double depth(double tie_level, double level) { return tie_level - level; }

// The five values stand on one line in this fixed order. `level` is handed back as the file has
// it, because the caller compares levels before it turns them into depths.
void read_strip_edge(formats::ValueReader& in, double& level, double& intensity, double& force, double& lever,
                     double& moment) {
  ValueLine line(in, kReactionLine);
  level = line.real();
  intensity = line.real();
  force = line.real();
  lever = line.real();
  moment = line.real();
}

// A strip carries no load triangle, one, or two.
constexpr int kStripKinds = 3;

// Accepts 0 to rows - 1. It also serves for values that are a choice and not a row: with 3 strip
// kinds it lets 0, 1 and 2 through.
void check_row_index(const formats::ValueReader& in, int index, int rows, std::string_view what) {
  if (!formats::within(index, 0, rows - 1)) refuse_line(in, std::string(what) + "(" + std::to_string(index) + ")");
}

std::string case_title(const char* title, int case_index) { return case_heading(title, case_index); }

}  // namespace

void write_neire_dat(std::FILE* file, const NeireDat& dat, double tie_level) {
  std::fprintf(file, "$ 決定矢板幅\n%f\n", dat.wall_width);
  // check_neire_dat_sections tells the two methods apart by these titles, so both places must use
  // the same constants.
  const char* reaction_title = dat.free_earth_support ? kFreeEarthReactionTitle : kDeflectionReactionTitle;
  for (int c = 0; c < dat.case_count; ++c) {
    write_load_strips(file, dat.reactions[c], 1, case_title(reaction_title, c), tie_level);
  }
  // A second loop, because the reactions of all the cases come before the first of these sections.
  for (int c = 0; c < dat.case_count; ++c) {
    if (dat.free_earth_support) {
      write_virtual_bottom(file, dat.virtual_bottoms[c], case_title("仮想海底面データ", c), tie_level);
    } else {
      write_moment_section(file, dat.moments[c], case_title("たわみ曲線法最大曲げモーメントデータ", c));
    }
  }
}

platform::File open_neire_dat(const std::filesystem::path& path) {
  platform::File file = platform::open_file(path, "rb");
  if (file == nullptr) platform::fatal_error("(ERROR)-根入れデータファイル(NEIRE.DAT)がオープンできません.");
  return file;
}

void check_neire_dat_sections(const std::filesystem::path& path, int case_count, bool free_earth_support) {
  const std::string free_earth = std::string("$ ") + kFreeEarthReactionTitle;
  const std::string deflection = std::string("$ ") + kDeflectionReactionTitle;
  int free_earth_sections = 0;
  int deflection_sections = 0;
  // A file that can't be read leaves both counts at zero, which is refused below whenever at least
  // one case is expected.
  if (const auto lines = platform::read_lines(path)) {
    for (const std::string& line : *lines) {
      // rfind() from position 0 can match only at the start of the line, so a title further along
      // doesn't count.
      if (line.rfind(free_earth, 0) == 0) ++free_earth_sections;
      if (line.rfind(deflection, 0) == 0) ++deflection_sections;
    }
  }
  // The sections of the other method must be absent: two cases by the free earth method need
  // exactly 2 and 0, and a file with 2 and 1 is refused.
  const int expected_free_earth = free_earth_support ? case_count : 0;
  const int expected_deflection = free_earth_support ? 0 : case_count;
  if (free_earth_sections != expected_free_earth || deflection_sections != expected_deflection) {
    platform::fatal_error(
        "(ERROR)-根入れデータファイル(NEIRE.DAT)の検討ケースまたは矢板計算方法が入力データファイル(CAL_HKE.DAT)"
        "と一致しません.");
  }
}

double read_neire_dat_width(formats::ValueReader& in) { return ValueLine(in, "決定矢板幅").real(); }

void read_neire_dat_reactions(formats::ValueReader& in, LoadStripTable& table, double tie_level) {
  ValueLine header(in, kReactionLine);
  table.count = header.integer();
  for (double& value : table.header) value = header.real();
  // Checked before the count is used: the loop below fills fixed tables by index and relies on a
  // refusal not returning.
  if (!formats::within(table.count, 0, kMaxStrips)) {
    refuse_line(in, "荷重分割数(" + std::to_string(table.count) + ")");
  }
  ValueLine totals(in, kReactionLine);
  for (double& total : table.totals) total = totals.real();
  const int extra_rows = totals.integer();
  // The strips may fit on their own and still be too many together with the extra rows, so the sum
  // is checked as well.
  if (!formats::rows_fit(table.count, extra_rows, kMaxStrips)) {
    refuse_line(in, "荷重分割数(" + std::to_string(table.count) + "+" + std::to_string(extra_rows) + ")");
  }
  // Kept as a level, like `top`. Its starting value is never compared, since the first strip has
  // none above it.
  double previous_top = 0;
  for (int k = 0; k < table.count + extra_rows; ++k) {
    ValueLine kind(in, kReactionLine);
    table.kind[k] = kind.integer();
    check_row_index(in, table.kind[k], kStripKinds, "荷重分割の種類");
    table.concentrated_force[k] = kind.real();
    table.concentrated_moment[k] = kind.real();
    double top = 0;
    read_strip_edge(in, top, table.intensity_top[k], table.force_top[k], table.lever_top[k], table.moment_top[k]);
    table.top[k] = depth(tie_level, top);
    if (k == table.count) continue;  // the extra row has its top line only, at a level of its own
    // The strips run down from the top of the loads, each from its top to its
    // bottom.
    if (k > 0 && top > previous_top) refuse_line(in, "荷重分割の標高の順序");
    previous_top = top;
    double bottom = 0;
    read_strip_edge(in, bottom, table.intensity_bottom[k], table.force_bottom[k], table.lever_bottom[k],
                    table.moment_bottom[k]);
    if (bottom > top) refuse_line(in, "荷重分割の標高の順序");
    table.bottom[k] = depth(tie_level, bottom);
  }
}

void read_neire_dat_moments(formats::ValueReader& in, MomentTable& table) {
  ValueLine header(in, kMomentLine);
  table.point_count = header.integer();
  table.max_row = header.integer();
  table.second_row = header.integer();
  // The closing rows are stored after the counted points in the same tables, so they must fit too.
  if (!formats::rows_fit(table.point_count, kClosingMomentRows, kMaxMomentRows)) {
    refuse_line(in, "曲げモーメント算出数(" + std::to_string(table.point_count) + ")");
  }
  const int rows = table.point_count + kClosingMomentRows;
  // Both positions count from 0 and may point into the closing rows, which is why the limit is
  // `rows` and not the point count.
  check_row_index(in, table.max_row, rows, "最大曲げモーメント位置");
  check_row_index(in, table.second_row, rows, "曲げモーメント０点位置");
  for (int r = 0; r < rows; ++r) {
    ValueLine line(in, kMomentLine);
    // Stored as the file has it; unlike the strip levels it isn't measured from the tie level.
    table.position[r] = line.real();
    table.shear[r] = line.real();
    table.moment[r] = line.real();
  }
}

void read_neire_dat_virtual_bottom(formats::ValueReader& in, VirtualBottomRecord& record, double tie_level) {
  ValueLine first(in, kVirtualBottomLine);
  record.flag = first.integer();
  // Used here as a check for 0 or 1.
  check_row_index(in, record.flag, 2, "仮想海底面の位置のフラグ");
  record.depth = depth(tie_level, first.real());
  ValueLine second(in, kVirtualBottomLine);
  // Only the two levels of this line become depths; the four values after them are stored as read.
  record.upper = depth(tie_level, second.real());
  record.lower = depth(tie_level, second.real());
  record.active_upper = second.real();
  record.active_lower = second.real();
  record.passive_upper = second.real();
  record.passive_lower = second.real();
}

void read_neire_dat_sections(formats::ValueReader& in, NeireDat& dat, bool reactions_only, double tie_level) {
  // The caller must have set the number of cases and the method in `dat` and have read the width
  // line, since these decide where the sections start and what they are.
  for (int c = 0; c < dat.case_count; ++c) read_neire_dat_reactions(in, dat.reactions[c], tie_level);
  // Leaves the reader in front of the later sections, with their tables in `dat` untouched.
  if (reactions_only) return;
  for (int c = 0; c < dat.case_count; ++c) {
    if (dat.free_earth_support) {
      read_neire_dat_virtual_bottom(in, dat.virtual_bottoms[c], tie_level);
    } else {
      read_neire_dat_moments(in, dat.moments[c]);
    }
  }
}

}  // namespace formats
