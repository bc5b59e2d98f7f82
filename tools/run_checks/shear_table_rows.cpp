/*
 * Walks the shear table rows of each moment chapter in file order and compares each row with
 * values carried over from the rows before it. The carried bottom, tie reaction and running sum
 * are printed values, not recomputed ones, so a wrong row does not shift the expectations of a
 * whole table. Findings and counts go into the caller's containers.
 */
#include "tools/run_checks/shear_table_rows.h"

#include <optional>

#include "formats/report_chapters.h"
#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/printed_check.h"
#include "tools/run_checks/run_files.h"

namespace sweep {

namespace fs = std::filesystem;

namespace {

constexpr const auto& kMomentChapters = formats::kMomentChapters;

void check_chapter(const std::string& chapter, const std::vector<Item>& items, std::vector<std::string>& findings,
                   std::map<std::string, int>& rows_checked) {
  std::optional<Printed> bottom, tie_reaction, sum;
  std::string table;
  for (const Item& item : items) {
    if (item.header) continue;
    const bool plain = item.name == "FRE_S02", with_forces = item.name == "FRE_GS02";
    if (!plain && !with_forces) continue;
    // A new table name drops the carried values, so the first row of one table is not compared
    // with the last row of another.
    if (item.name != table) {
      table = item.name;
      bottom.reset();
      tie_reaction.reset();
      sum.reset();
    }
    // The reaction and the sum of the loads, in the fields of the table.
    const int reaction_field = plain ? 5 : 6, sum_field = plain ? 4 : 5;
    RowChecker check(findings, chapter + " せん断力 " + item.name + " " + field_text(item, 0) + "～" + field_text(item, 2));
    rows_checked["せん断力の表"] += 1;
    const auto top = number(item, 0), reaction = number(item, reaction_field);
    if (top && bottom) check.expect("上端 (上の層の下端)", *top, bottom->value, 0.0, 2);
    if (reaction && tie_reaction) check.expect("タイ材取付点反力 (各行で同じ)", *reaction, tie_reaction->value, tie_reaction->half_unit, 3);
    // The first reaction that can be read becomes the reference for the later rows, so this must
    // follow the comparison.
    if (!tie_reaction) tie_reaction = reaction;
    bottom = number(item, 2);
    if (!with_forces) continue;
    const auto load = number(item, sum_field), upper = number(item, 1), lower = number(item, 3), force = number(item, 4),
               shear = number(item, 7);
    // An other force at the strip's bottom joins the sum there.
    const double at_bottom = force ? force->value : 0.0, force_slack = force ? force->half_unit : 0.0;
    // A row without a top level starts the sum from the force alone: force 10.000 asks for load
    // 10.000. If the next row has triangles 2.000 and 3.000 and no force, it must print 15.000,
    // and with reaction 40.000 a shear of 25.000.
    if (!top && load) {
      check.expect("荷重の累計 (上端の外力)", *load, at_bottom, force_slack, 3);
    } else if (sum && upper && lower && load) {
      check.expect("荷重の累計", *load, sum->value + upper->value + lower->value + at_bottom,
                   sum->half_unit + upper->half_unit + lower->half_unit + force_slack, 3);
    }
    // Updated only after the comparison above, which needs the previous row's sum.
    if (load) sum = load;
    if (shear && reaction && load) {
      check.expect("せん断力 ＝ 反力 － 荷重の累計", *shear, reaction->value - load->value,
                   reaction->half_unit + load->half_unit, 3);
    }
  }
}

}  // namespace

std::vector<std::string> check_shear_table_rows(const fs::path& program_folder,
                                                std::map<std::string, int>& rows_checked) {
  std::vector<std::string> findings;
  for (const char* chapter : kMomentChapters) {
    const fs::path file = program_folder / chapter;
    // An absent chapter adds neither findings nor counts.
    if (fs::exists(file)) check_chapter(chapter, read_items(lines_of(file)), findings, rows_checked);
  }
  return findings;
}

}  // namespace sweep
