#include "app/pages/depth_grid.h"

#include <algorithm>
#include <string>

#include "app/ui/format.h"

namespace pages {

namespace {

constexpr int kRows = 50;  // the header row and 49 depths
constexpr int kCols = 2;
constexpr int kHeaderHeight = 250;  // twips
constexpr int kNumberWidth = 500;
constexpr int kDepthWidth = 1100;
constexpr int kCentred = 4;
constexpr int kNumberCol = 0;
constexpr int kDepthCol = 1;
constexpr const char* kDepthPattern = "#0.00";

void build(ui::GridModel& grid) {
  grid.set_redraw(false);
  grid.clear();
  grid.set_rows(kRows);
  grid.set_cols(kCols);
  grid.set_fixed_rows(1);
  grid.set_fixed_cols(1);
  grid.set_row_height(0, kHeaderHeight);
  grid.set_col_width(kNumberCol, kNumberWidth);
  grid.set_col_width(kDepthCol, kDepthWidth);
  grid.set_cell_text(0, kNumberCol, "No");
  grid.set_cell_text(0, kDepthCol, "深度 (m)");
  grid.set_col_format(kDepthCol, kDepthPattern);
  grid.set_header_align(kCentred);
  grid.set_col_align(kNumberCol, kCentred);
  grid.set_number_col(true, kNumberCol);
  grid.set_grid_name("OptPosM");
}

}  // namespace

void set_optposm_grid(ui::GridModel& grid, int count, std::span<const double> depths) {
  build(grid);
  const int data_rows = grid.rows() - grid.fixed_rows();
  const int shown = std::min({count, data_rows, static_cast<int>(depths.size())});
  for (int i = 0; i < shown; ++i) {
    grid.set_row_text(grid.fixed_rows() + i, std::to_string(i + 1) + "\t" +
                                                 ui::format_number(depths[static_cast<std::size_t>(i)], kDepthPattern));
  }
  grid.set_redraw(true);
}

void put_optposm_grid(ui::GridModel& grid, std::int16_t& count, std::span<double> depths) {
  grid.end_edit();
  const int rows = grid.last_data_row() - grid.fixed_rows() + 1;
  count = static_cast<std::int16_t>(std::clamp(rows, 0, static_cast<int>(depths.size())));
  for (int i = 0; i < count; ++i) {
    depths[static_cast<std::size_t>(i)] = ui::val(grid.cell_text(grid.fixed_rows() + i, kDepthCol));
  }
}

}  // namespace pages
