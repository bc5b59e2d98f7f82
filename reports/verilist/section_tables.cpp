/*
 * Prints the individually chosen sheet-pile sections as numbered rows in the work file, and
 * formats single pile properties that may be left to the programs. with_area switches both the
 * heading and the rows, so a change to a column has to be made in both places.
 */
#include "reports/verilist/section_tables.h"

#include "formats/anchorage_types.h"

namespace verilist {

void picked_steel_sections(listing::WorkFile& out, const std::vector<engine::sheet_pile_pick>& rows, bool with_area) {
  out.text("【矢板任意指定】\n\n");
  out.text(with_area ? " NO      矢板の名称      Ｉ(cm$U4$Z/m)　  Ｚ(cm$U3$Z/m)　  Ａ(cm$U2$Z/m)\n"
                     : " NO      矢板の名称      Ｉ(cm$U4$Z/m)　  Ｚ(cm$U3$Z/m)\n");
  int number = 0;
  for (const engine::sheet_pile_pick& row : rows) {
    out.printf(" %2d  %-18s  %10.0lf  %10.0lf", ++number, row.name.c_str(), row.i, row.z);
    if (with_area) out.printf("  %10.1lf", row.a);
    out.text("\n");
  }
}

void picked_pc_sections(listing::WorkFile& out, const std::vector<engine::sheet_pile_pick>& rows, bool with_area) {
  out.text("【PC矢板任意指定】\n\n");
  out.text(with_area ? " NO     矢板の名称      Ｉ(cm$U4$Z/m)  Ｚ(cm$U3$Z/m)   Ｍγ      Ｍ$Su$Z     Ｍ$Su$Z'   Ｗ(mm)　 Ａ(cm$U2$Z/m)\n"
                     : " NO     矢板の名称      Ｉ(cm$U4$Z/m)  Ｚ(cm$U3$Z/m)   Ｍγ      Ｍ$Su$Z     Ｍ$Su$Z'   Ｗ(mm)\n");
  out.text("                                             (kN･m/m) (kN･m/m) (kN･m/m)\n");
  int number = 0;
  for (const engine::sheet_pile_pick& row : rows) {
    out.printf(" %2d %-18s %10.0lf %10.0lf", ++number, row.name.c_str(), row.i, row.z);
    // The JIS kind fills the first moment column, any other kind the next two; dashes keep the
    // unused columns in place.
    if (row.pc_kind == formats::kPcJisPile) {
      out.printf(" %8.1lf ──── ────", row.cracking_moment);
    } else {
      out.printf(" ──── %8.1lf %8.1lf", row.capacity[0], row.capacity[1]);
    }
    out.printf(" %6.0lf", row.width);
    if (with_area) out.printf(" %10.1lf", row.a);
    out.text("\n");
  }
}

std::string property_or_computed(double value, int decimals) {
  constexpr double kNotGiven = 0.001;
  // Four spaces and three double-width characters fill the ten columns of a number. A value of
  // exactly 0.001 is still printed as a number.
  if (value < kNotGiven) return "    計算値";
  return listing::format("%10.*lf", decimals, value);
}

}  // namespace verilist
