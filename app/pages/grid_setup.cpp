/*
 * Lays out table grids and builds the checks that judge an edited cell before it is accepted.
 * Set-up works from a list of column descriptions and leaves row filling to the caller. The two
 * check builders return closures that pick a value domain by column and ask through the desktop,
 * and the pipe check also weighs the edited size against the other size in its row. Those closures
 * keep references to the grid, the desktop and the domains, so all of these must outlive the
 * check.
 */
#include "app/pages/grid_setup.h"

#include "app/ui/desktop.h"
#include "app/ui/field_format.h"
#include "app/ui/format.h"
#include "formats/value_domains.h"

namespace pages {

void set_up_grid(ui::GridModel& grid, int rows, const std::vector<GridColumn>& columns, int header_height,
                 const char* name) {
  const int cols = static_cast<int>(columns.size());
  grid.set_redraw(false);
  grid.clear();
  grid.set_rows(rows);
  grid.set_cols(cols);
  grid.set_fixed_rows(1);
  grid.set_fixed_cols(1);
  grid.set_row_height(0, header_height);
  for (int col = 0; col < cols; ++col) grid.set_col_width(col, columns[col].width);
  for (int col = 0; col < cols; ++col) grid.set_cell_text(0, col, columns[col].header);
  // Starts at 1 because column 0 carries the running numbers and takes neither pattern nor domain.
  for (int col = 1; col < cols; ++col) {
    // Only a null pattern is skipped; an empty string still sets an empty format.
    if (columns[col].pattern != nullptr) grid.set_col_format(col, columns[col].pattern);
    grid.set_col_domain(col, columns[col].domain);
  }
  grid.set_header_align(kGridCentred);
  grid.set_col_align(0, kGridCentred);
  grid.set_number_col(true, 0);
  grid.set_grid_name(name);
}

std::string tab_joined(const std::vector<std::string>& cells) {
  std::string text;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) text += '\t';
    text += cells[i];
  }
  return text;
}

ui::GridModel::EditCheck pipe_wall_check(const ui::GridModel& grid, ui::Desktop& desktop, int diameter_col,
                                         int thickness_col, const formats::ValueDomain& diameters) {
  return [&grid, &desktop, diameter_col, thickness_col, &diameters](int row, int col, const std::string& text,
                                                                    const std::string& typed) {
    // Cells in other columns pass untouched, so the check can serve a grid that has more columns.
    if (col != diameter_col && col != thickness_col) return true;
    const std::string caption = ui::cell_caption(grid, row, col);
    const double size = ui::val(text);
    const formats::ValueDomain& domain =
        col == diameter_col ? diameters : formats::kSectionDimensionDomain;
    if (size != 0 && !ui::accept_within_domain(desktop, domain, text, caption, typed)) {
      return false;
    }
    // The new value is in text, while its partner is read from the grid: an edited diameter is
    // paired with the stored thickness, and the reverse.
    const double other = ui::val(grid.cell_text(row, col == diameter_col ? thickness_col : diameter_col));
    const double diameter = col == diameter_col ? size : other;
    const double thickness = col == diameter_col ? other : size;
    // The wall is judged only when both sizes are positive. With a diameter of 800 and the
    // thickness still empty, this returns true without asking.
    return diameter <= 0 || thickness <= 0 || ui::accept_pipe_wall(desktop, diameter, thickness, caption, typed);
  };
}

ui::GridModel::EditCheck h_pile_size_check(const ui::GridModel& grid, ui::Desktop& desktop, int height_col,
                                           const formats::ValueDomain& sizes, const formats::ValueDomain& plates) {
  constexpr int kSizeCols = 2;  // H and B, then t1 and t2
  return [&grid, &desktop, height_col, &sizes, &plates](int row, int col, const std::string& text,
                                                         const std::string& typed) {
    // With height_col 3, columns 3 to 6 are checked: 3 and 4 against sizes, 5 and 6 against
    // plates.
    if (col < height_col || col >= height_col + 2 * kSizeCols) return true;
    const formats::ValueDomain& domain = col < height_col + kSizeCols ? sizes : plates;
    return ui::val(text) == 0 ||
           ui::accept_within_domain(desktop, domain, text, ui::cell_caption(grid, row, col), typed);
  };
}

}  // namespace pages
