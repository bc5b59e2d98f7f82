/*
 * Shows the two piles of an anchor pile group in a grid and stores the cells back, with one layout
 * for pipe piles and one for H piles. Each layout is a table whose columns point at members of
 * AnchorPileGroup, so the same build, fill and store code serves both. Filling rebuilds the grid
 * and writes a row per pile; storing walks the same columns in the same order. A grid therefore
 * has to be filled with a layout before it is stored with it.
 */
#include "app/pages/pile_group_grids.h"

#include <array>
#include <string>
#include <vector>

#include "app/ui/format.h"
#include "formats/cal_hke.h"
#include "formats/value_domains.h"

namespace pages {

namespace {

using app::AnchorPileGroup;
using PileValues = app::Doubles<3> AnchorPileGroup::*;

constexpr int kGridRows = 3;  // the header row and the two piles
// The group's fields are declared with size 3, but the loops here reach only entries 0 and 1, so
// whatever is in the third is left as it was.
constexpr int kPiles = 2;
constexpr int kHeaderHeight = 800;  // twips
constexpr int kLabelWidth = 1200;   // twips
constexpr int kCentred = 4;
constexpr int kChoiceKind = 1;
constexpr int kLabelCol = 0;

// The position is the pile's index in the group's fields: the pushed-in pile is 0 and the
// pulled-out pile is 1.
const std::array<const char*, kPiles> kPileLabels = {"押し込み杭", "引き抜き杭"};

// A column after the pile label: a number of the pile, or (without a field)
// its steel grade.
struct Column {
  const char* header;
  int width;  // twips
  const char* pattern;
  // A pointer to a member, not to a value, so one static table works for whichever group is passed
  // in.
  PileValues field;
  const formats::ValueDomain* domain = nullptr;  // none for the sizes, whose 0 stands for a pile not given
};

// Ties a grid's columns to the group fields that they show. The grade has its own member because
// it is a code and not a number.
struct PileGrid {
  const char* name;
  std::vector<Column> columns;  // columns 1 onward
  std::array<const char*, 2> grades;  // the texts of grade codes 0 and 1
  app::Int16s<3> AnchorPileGroup::*grade;
  // Has no column in the grid; put_grid sets it to zero for both piles.
  PileValues spare;
};

// Column order here is both the order on screen and the order of reading back. The batter has to
// stay last, because batter_col finds it by position.
const PileGrid& pipe_pile_grid() {
  static const PileGrid grid{
      "KumiKui",
      {
          {"下端高(m)", 900, "#0.00", &AnchorPileGroup::group_pipe_bottom_level, &formats::kDesignLevelDomain},
          {"外径(mm)", 900, "#0.0", &AnchorPileGroup::group_pipe_diameter},
          {"厚さ(mm)", 900, "#0.0", &AnchorPileGroup::group_pipe_thickness},
          {"断面二次ﾓｰﾒﾝﾄ I (cm4)", 1200, "#0", &AnchorPileGroup::group_pipe_second_moment,
           &formats::kSectionPropertyDomain},
          {"断面係数 Z (cm3)", 1200, "#0", &AnchorPileGroup::group_pipe_modulus, &formats::kSectionPropertyDomain},
          {"材質", 900, "", nullptr},
          {"  傾斜角  (度)", 900, "#0.0", &AnchorPileGroup::group_pipe_batter, &formats::kPileBatterDomain},
      },
      {"SKK400", "SKK490"},
      &AnchorPileGroup::group_pipe_material,
      &AnchorPileGroup::group_pipe_extra,
  };
  return grid;
}

// Follows the same rule as the pipe layout: the batter column stays at the end.
const PileGrid& h_pile_grid() {
  static const PileGrid grid{
      "HKumiKui",
      {
          {"下端高(m)", 900, "#0.00", &AnchorPileGroup::group_h_bottom_level, &formats::kDesignLevelDomain},
          {"高さＨ (mm)", 900, "#0.0", &AnchorPileGroup::group_h_height},
          {"幅Ｂ (mm)", 900, "#0.0", &AnchorPileGroup::group_h_width},
          {"ｳｴﾌﾞ長 t1 (mm)", 900, "#0.0", &AnchorPileGroup::group_h_web},
          {"ﾌﾗﾝｼﾞ長 t2 (mm)", 900, "#0.0", &AnchorPileGroup::group_h_flange},
          {"断面二次ﾓｰﾒﾝﾄ I (cm4)", 1200, "#0", &AnchorPileGroup::group_h_second_moment,
           &formats::kSectionPropertyDomain},
          {"断面係数 Z (cm3)", 1200, "#0", &AnchorPileGroup::group_h_modulus, &formats::kSectionPropertyDomain},
          {"材質", 900, "", nullptr},
          {"  傾斜角  (度)", 900, "#0.0", &AnchorPileGroup::group_h_batter, &formats::kPileBatterDomain},
      },
      {"SHK400", "SHK490"},
      &AnchorPileGroup::group_h_material,
      &AnchorPileGroup::group_h_extra,
  };
  return grid;
}

// Has to be asked before column.field is used, since the grade column's pointer is null and must
// not be dereferenced.
bool is_grade(const Column& column) { return column.field == nullptr; }

// Turns redrawing off and leaves it off; set_grid turns it on again once the rows are written.
void build(ui::GridModel& grid, const PileGrid& layout) {
  // One more than the table, for the label column: 7 pipe columns make 8 grid columns, and 9
  // H-pile columns make 10.
  const int cols = static_cast<int>(layout.columns.size()) + 1;
  grid.set_redraw(false);
  grid.clear();
  grid.set_rows_fixed(true);
  grid.set_rows(kGridRows);
  grid.set_cols(cols);
  grid.set_fixed_rows(1);
  grid.set_fixed_cols(1);
  grid.set_row_height(0, kHeaderHeight);
  grid.set_col_width(kLabelCol, kLabelWidth);
  grid.set_cell_text(0, kLabelCol, "");
  grid.set_col_align(kLabelCol, kCentred);
  for (int col = 1; col < cols; ++col) {
    const Column& column = layout.columns[static_cast<std::size_t>(col - 1)];
    grid.set_col_width(col, column.width);
    grid.set_cell_text(0, col, column.header);
    grid.set_col_format(col, column.pattern);
    grid.set_col_domain(col, column.domain);
    if (is_grade(column)) {
      grid.set_col_align(col, kCentred);
      grid.set_col_kind(col, kChoiceKind);
      // The choices are joined by a bar, for example SKK400|SKK490. store_grade compares cells
      // with the same texts.
      grid.set_col_choices(col, std::string(layout.grades[0]) + "|" + layout.grades[1]);
    }
  }
  grid.set_header_align(kCentred);
  grid.set_grid_name(layout.name);
}

// Builds a whole row as tab-separated text, the label first and then one cell per table column, so
// the cells line up with the columns set in build.
std::string row_text(const PileGrid& layout, const AnchorPileGroup& group, std::size_t pile) {
  std::string text = kPileLabels[pile];
  for (const Column& column : layout.columns) {
    text += '\t';
    // Any grade code other than 0 shows the stronger grade.
    text += is_grade(column) ? layout.grades[(group.*layout.grade)[pile] != 0 ? 1 : 0]
                             : ui::held_number_text((group.*column.field)[pile], column.pattern);
  }
  return text;
}

void set_grid(ui::GridModel& grid, const PileGrid& layout, const AnchorPileGroup& group) {
  build(grid, layout);
  // Must come after build, which gives the batter column the general domain from the table; in the
  // other order the domain chosen for the group method would be lost.
  set_batter_domain(grid, group.group_method);
  for (std::size_t pile = 0; pile < kPiles; ++pile) {
    grid.set_row_text(grid.fixed_rows() + static_cast<int>(pile), row_text(layout, group, pile));
  }
  grid.set_redraw(true);
}

// A grade cell holding neither choice keeps the stored grade.
void store_grade(const PileGrid& layout, const std::string& text, std::int16_t& grade) {
  // Matches the cell against the grade texts and stores the position found. Since a stored code of
  // 2 is shown as the second grade, it comes back as 1.
  for (std::size_t code = 0; code < layout.grades.size(); ++code) {
    if (text == layout.grades[code]) grade = static_cast<std::int16_t>(code);
  }
}

void put_grid(ui::GridModel& grid, const PileGrid& layout, AnchorPileGroup& group) {
  // An edit still open has to end before the cells are read.
  grid.end_edit();
  for (std::size_t pile = 0; pile < kPiles; ++pile) {
    (group.*layout.spare)[pile] = 0.0;
    for (std::size_t k = 0; k < layout.columns.size(); ++k) {
      const Column& column = layout.columns[k];
      // Table column k lies one past the label column, so k = 0 reads grid column 1.
      const std::string text =
          grid.cell_text(grid.fixed_rows() + static_cast<int>(pile), grid.fixed_cols() + static_cast<int>(k));
      if (is_grade(column)) {
        store_grade(layout, text, (group.*layout.grade)[pile]);
      } else {
        (group.*column.field)[pile] = ui::val(text);
      }
    }
  }
}

}  // namespace

// Relies on the batter being the last column of both layouts, and so on the grid having been built
// already.
int batter_col(const ui::GridModel& grid) { return grid.cols() - 1; }

// Any method other than kHkeGroupLateralMethod gets the general batter domain.
void set_batter_domain(ui::GridModel& grid, int group_method) {
  grid.set_col_domain(batter_col(grid), group_method == formats::kHkeGroupLateralMethod
                                            ? &formats::kLateralMethodBatterDomain
                                            : &formats::kPileBatterDomain);
}

// Each set function has to be paired with the put function of the same layout, as the column
// positions differ: column 2 is the pipe's diameter but the H pile's height.
void set_kumikui_grid(ui::GridModel& grid, const AnchorPileGroup& group) { set_grid(grid, pipe_pile_grid(), group); }
void put_kumikui_grid(ui::GridModel& grid, AnchorPileGroup& group) { put_grid(grid, pipe_pile_grid(), group); }
void set_hkumikui_grid(ui::GridModel& grid, const AnchorPileGroup& group) { set_grid(grid, h_pile_grid(), group); }
void put_hkumikui_grid(ui::GridModel& grid, AnchorPileGroup& group) { put_grid(grid, h_pile_grid(), group); }

}  // namespace pages
