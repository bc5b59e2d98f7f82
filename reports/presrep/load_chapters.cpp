// The load summary and the other external loads of a case (RQDX1002.PDT,
// RQDX2002.PDT).
#include <algorithm>

#include "reports/presrep/presrep.h"

namespace presrep {

namespace {

using report::ChapterFile;
using report::Placement;

// The summed cells take the width of their three (four) numbers.
constexpr int kPlainSumFiller = 13;
// The formats in sum_field give 36 characters with dynamic water and 26 without, as long as each
// number fits its eight places; the filler counts 18 and 13 are half of that.
constexpr int kDynamicSumFiller = 18;
// Added to the number of loads to give the block size, so three loads ask for 10.
constexpr int kOtherLoadsBlock = 7;

// The sum is formed from the unrounded values, so it can differ from the printed terms in the last
// digit: 1.0004 and 1.0004 print as 1.000+1.000=2.001.
void sum_field(ChapterFile& file, int field, bool dynamic, double earth, double water, double dynamic_water) {
  if (dynamic) {
    file.fieldf(field, "%8.3lf+%8.3lf+%8.3lf= %8.3lf", earth, water, dynamic_water, earth + water + dynamic_water);
  } else {
    file.fieldf(field, "%8.3lf+%8.3lf=%8.3lf", earth, water, earth + water);
  }
}

}  // namespace

// The two sides are aligned at their last rows. Rows that one side lacks are
// filled: a passive table longer than the active one keeps every row.
void print_load_summary(ChapterFile& file, const PresrepRun& run, int case_index,
                        const formats::LoadDiagramTable& active, const formats::LoadDiagramTable& passive) {
  // The ordinary case never shows dynamic water, whatever the run's switch says.
  const bool dynamic = case_index != 0 && run.dynamic_water_printed;
  const int rows = std::max(active.row_count, passive.row_count);
  // With 3 active and 5 passive rows, active_start is 2 and passive_start 0, so in the first row a
  // is -2 and p is 0, and both sides end together in the fifth.
  const int active_start = rows - active.row_count;
  const int passive_start = rows - passive.row_count;
  file.block_size(2 * rows + (dynamic ? 11 : 10));
  file.heading(2, "荷重のまとめ");
  file.place(Placement::Code0, dynamic ? "KAJYUDT.PFM" : "KAJYUT.PFM");
  file.place(Placement::Code0, dynamic ? "KAJYUD1.PFM" : "KAJYU1.PFM");
  file.table_header(dynamic ? "KAJYUD1.PFM" : "KAJYU1.PFM");
  for (int r = 0; r < rows; ++r) {
    const int a = r - active_start;
    const int p = r - passive_start;
    // The longer side starts at 0, so a and p are never both negative and level_row is a valid
    // index.
    const formats::LoadDiagramTable& levels = a >= 0 ? active : passive;
    const int level_row = a >= 0 ? a : p;
    file.place(Placement::Code0, dynamic ? "KAJYUD2.PFM" : "KAJYU2.PFM");
    file.number(0, "%6.2lf", levels.level_top[level_row]);
    file.number(1, "%6.2lf", levels.level_bottom[level_row]);
    if (a >= 0) {
      sum_field(file, 2, dynamic, active.earth_top[a], active.water_top[a], active.dynamic_top[a]);
      sum_field(file, 3, dynamic, active.earth_bottom[a], active.water_bottom[a], active.dynamic_bottom[a]);
    } else {
      file.filler_run(2, dynamic ? kDynamicSumFiller : kPlainSumFiller);
      file.filler_run(3, dynamic ? kDynamicSumFiller : kPlainSumFiller);
    }
    // The passive side shows earth pressure only, and passes no value where it has no row.
    file.number(4, "%14.3lf", p >= 0 ? std::optional<double>(passive.earth_top[p]) : std::nullopt);
    file.number(5, "%14.3lf", p >= 0 ? std::optional<double>(passive.earth_bottom[p]) : std::nullopt);
  }
  file.spacer();
  file.end_table();
}

bool print_other_loads(ChapterFile& file, const formats::OtherLoadsTable& table) {
  // The caller relies on false to leave the item number unused.
  if (table.load_count == 0) return false;
  file.block_size(table.load_count + kOtherLoadsBlock);
  file.heading(2, "その他外力");
  file.place(Placement::Code0, "GAI_MTMT.PFM");
  file.place(Placement::Code0, "GAI_MTM1.PFM");
  for (int k = 0; k < table.load_count; ++k) {
    file.place(Placement::Code0, "GAI_MTM2.PFM");
    file.fieldf(0, "%4d", k + 1);
    // The copy into a string supplies the terminating zero that %s needs.
    file.fieldf(1, "%-20s", std::string(table.load_name[k].view()).c_str());
    file.number(2, "%8.3lf", table.load_force[k]);
    file.number(3, "%8.3lf", table.load_level[k]);
  }
  file.spacer();
  return true;
}

}  // namespace presrep
