#include "app/pages/anchor_pile_grids.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "app/pages/grid_setup.h"
#include "app/ui/format.h"

namespace pages {

namespace {

constexpr int kGridRows = 7;  // the header row and six sections
constexpr int kDataRows = 6;
constexpr int kHeaderHeight = 800;  // twips
constexpr double kLeastSize = 0.001;  // mm; a smaller dimension is no section
constexpr const char* kSizePattern = "#0.0";
constexpr const char* kWholePattern = "#0";

const std::vector<GridColumn> kPipeColumns = {
    {"No", 500, nullptr},
    {"外径 (mm)", 900, kSizePattern},
    {"厚さ (mm)", 900, kSizePattern},
    {"断面二次ﾓｰﾒﾝﾄ(cm4)", 1400, kWholePattern},
    {"断面係数(cm3)", 1400, kWholePattern},
};
constexpr int kPipeKeyCols = 2;  // diameter and thickness

const std::vector<GridColumn> kHColumns = {
    {"No", 500, nullptr},
    {"高さＨ (mm)", 900, kSizePattern},
    {"幅Ｂ (mm)", 900, kSizePattern},
    {"ｳｴﾌﾞ長 t1 (mm)", 900, kSizePattern},
    {"ﾌﾗﾝｼﾞ長 t2 (mm)", 900, kSizePattern},
    {"断面二次ﾓｰﾒﾝﾄ I (cm4)", 1200, kWholePattern},
    {"断面係数 Z (cm3)", 1200, kWholePattern},
};
constexpr int kHKeyCols = 4;  // H, B, t1, t2

bool all_sizes(std::span<const double> keys) {
  for (double key : keys) {
    if (key < kLeastSize) return false;
  }
  return true;
}

// The running number, then each value in its column's pattern.
std::string row_text(int number, const std::vector<GridColumn>& columns, const std::vector<double>& values) {
  std::string text = std::to_string(number);
  for (std::size_t k = 0; k < values.size(); ++k) {
    text += '\t';
    text += ui::held_number_text(values[k], columns[k + 1].pattern);
  }
  return text;
}

std::vector<double> pipe_values(const app::PipePileRow& row) {
  return {row.outer_diameter, row.thickness, row.second_moment, row.section_modulus};
}

std::vector<double> h_values(const app::HPileRow& row) {
  return {row.height,
          row.width,
          row.web_thickness,
          row.flange_thickness,
          static_cast<double>(row.second_moment),
          static_cast<double>(row.section_modulus)};
}

// The data cells of grid row `r` read as numbers, column 1 first.
std::vector<double> read_row(const ui::GridModel& grid, int r, int cols) {
  std::vector<double> values;
  for (int col = 1; col < cols; ++col) values.push_back(ui::val(grid.cell_text(r, col)));
  return values;
}

// A whole number of 32 bits: a half goes to the even neighbour; a value
// beyond the range is held at its end, NaN gives 0.
std::int32_t whole_number(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  if (rounded <= kLowest) return std::numeric_limits<std::int32_t>::min();
  if (rounded >= kHighest) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

// Shows the records whose keys pass, packed, and stores the grid back the
// same way; `values` gives a record's cells and `keys` how many lead them.
template <class Row, class Values>
void fill(ui::GridModel& grid, const std::array<Row, 7>& rows, const std::vector<GridColumn>& columns, int keys,
          Values values) {
  int shown = 0;
  for (int k = 0; k < kDataRows; ++k) {
    const std::vector<double> cells = values(rows[static_cast<std::size_t>(k)]);
    if (!all_sizes(std::span(cells).first(static_cast<std::size_t>(keys)))) continue;
    grid.set_row_text(grid.fixed_rows() + shown, row_text(shown + 1, columns, cells));
    ++shown;
  }
  grid.set_redraw(true);
}

template <class Row, class Store>
void read_back(ui::GridModel& grid, std::array<Row, 7>& rows, const std::vector<GridColumn>& columns, int keys,
               Store store) {
  grid.end_edit();
  std::size_t kept = 0;
  for (int j = 0; j < kDataRows; ++j) {
    rows[static_cast<std::size_t>(j)] = Row{};
    const std::vector<double> cells = read_row(grid, grid.fixed_rows() + j, static_cast<int>(columns.size()));
    if (!all_sizes(std::span(cells).first(static_cast<std::size_t>(keys)))) continue;
    store(rows[kept++], cells);
  }
}

}  // namespace

void set_kokankui_grid(ui::GridModel& grid, const AnchorPipePileRows& rows) {
  set_up_grid(grid, kGridRows, kPipeColumns, kHeaderHeight, "KokanKui");
  fill(grid, rows, kPipeColumns, kPipeKeyCols, pipe_values);
}

void put_kokankui_grid(ui::GridModel& grid, AnchorPipePileRows& rows) {
  read_back(grid, rows, kPipeColumns, kPipeKeyCols, [](app::PipePileRow& row, const std::vector<double>& cells) {
    row.outer_diameter = cells[0];
    row.thickness = cells[1];
    row.second_moment = cells[2];
    row.section_modulus = cells[3];
  });
}

void set_hkui_grid(ui::GridModel& grid, const AnchorHPileRows& rows) {
  set_up_grid(grid, kGridRows, kHColumns, kHeaderHeight, "HKui");
  fill(grid, rows, kHColumns, kHKeyCols, h_values);
}

void put_hkui_grid(ui::GridModel& grid, AnchorHPileRows& rows) {
  read_back(grid, rows, kHColumns, kHKeyCols, [](app::HPileRow& row, const std::vector<double>& cells) {
    row.height = cells[0];
    row.width = cells[1];
    row.web_thickness = cells[2];
    row.flange_thickness = cells[3];
    row.second_moment = whole_number(cells[4]);
    row.section_modulus = whole_number(cells[5]);
  });
}

}  // namespace pages
