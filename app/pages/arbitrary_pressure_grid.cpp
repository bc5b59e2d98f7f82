/*
 * Moves layer rows between a grid and a pair of earth-pressure records, and fills the records'
 * levels from the soil layers. The kind picks a list of value columns, and that one list drives
 * the headers, the cell texts and the reading back, so the three agree on which column holds which
 * field. Columns 1 and 2 hold the levels, which are shown from the ordinary record and written to
 * both. Reading back closes the gaps left by dropped rows and returns the row count for the caller
 * to store, while filling from the soil layers sets both row counts itself.
 */
#include "app/pages/arbitrary_pressure_grid.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/pages/grid_setup.h"
#include "app/ui/format.h"
#include "formats/load_cases.h"
#include "formats/value_domains.h"

namespace pages {

namespace {

constexpr int kGridRows = 16;  // the header row and 15 layers
constexpr int kDataRows = 15;
// Rows cleared in a record on reading back: one more than the grid can show, so the sixteenth is
// zeroed too.
constexpr int kTableRows = 16;
constexpr int kHeaderHeight = 800;  // twips
constexpr double kLeastThickness = 0.001;  // m; thinner rows are no layer
constexpr int kLandSideKind = 1;
constexpr int kReplacementKind = 3;
using formats::kOrdinaryCase;
using formats::kSeismicCase;
constexpr const char* kLevelPattern = "#0.00";
constexpr const char* kPressurePattern = "#0.000";
constexpr const char* kAnglePattern = "#0.0";
constexpr int kLevelWidth = 900;
constexpr int kPressureWidth = 1200;
constexpr int kAngleWidth = 900;

enum class Value { PressureTop, PressureBottom, ActiveAngle, PassiveAngle };

// One value column: its look in the grid and, through table and value, the record and field behind
// it.
struct ValueColumn {
  const char* header;
  int width;
  const char* pattern;
  int table;  // kOrdinaryCase or kSeismicCase
  Value value;
};

const ValueColumn kNormalPressureTop{"   [常  時]   層上限の土圧強度(kN/m2)", kPressureWidth, kPressurePattern, kOrdinaryCase,
                                     Value::PressureTop};
const ValueColumn kNormalPressureBottom{"   [常  時]   層下限の土圧強度(kN/m2)", kPressureWidth, kPressurePattern,
                                        kOrdinaryCase, Value::PressureBottom};
const ValueColumn kNormalActive{"[常  時] 主働崩壊角(度)", kAngleWidth, kAnglePattern, kOrdinaryCase, Value::ActiveAngle};
const ValueColumn kNormalPassive{"[常  時] 受働崩壊角(度)", kAngleWidth, kAnglePattern, kOrdinaryCase, Value::PassiveAngle};
const ValueColumn kSeismicPressureTop{"   [地震時]   層上限の土圧強度(kN/m2)", kPressureWidth, kPressurePattern,
                                      kSeismicCase, Value::PressureTop};
const ValueColumn kSeismicPressureBottom{"   [地震時]   層下限の土圧強度(kN/m2)", kPressureWidth, kPressurePattern,
                                         kSeismicCase, Value::PressureBottom};
const ValueColumn kSeismicActive{"[地震時] 主働崩壊角(度)", kAngleWidth, kAnglePattern, kSeismicCase, Value::ActiveAngle};
const ValueColumn kSeismicPassive{"[地震時] 受働崩壊角(度)", kAngleWidth, kAnglePattern, kSeismicCase,
                                  Value::PassiveAngle};

// The domain of a value column's numbers: a pressure's or a collapse angle's.
const formats::ValueDomain* domain_of(Value v) {
  const bool pressure = v == Value::PressureTop || v == Value::PressureBottom;
  return pressure ? &formats::kGivenPressureDomain : &formats::kCollapseAngleDomain;
}

// The columns after the two levels, by the table's kind.
const std::vector<ValueColumn>& value_columns(int kind) {
  // The order here is the order on screen. The headers, the row texts and put_inpdat_grid all walk
  // this list, so a column moved here moves in all three.
  static const std::vector<ValueColumn> land = {kNormalPressureTop,  kNormalPressureBottom,  kNormalActive,
                                                kNormalPassive,      kSeismicPressureTop,     kSeismicPressureBottom,
                                                kSeismicActive,      kSeismicPassive};
  static const std::vector<ValueColumn> angles = {kNormalActive, kNormalPassive, kSeismicActive, kSeismicPassive};
  static const std::vector<ValueColumn> pressures = {kNormalPressureTop, kNormalPressureBottom, kSeismicPressureTop,
                                                     kSeismicPressureBottom};
  if (kind == kLandSideKind) return land;
  if (kind == kReplacementKind) return angles;
  return pressures;
}

// Columns 0 to 2 are the row number and the two levels.
constexpr int kFirstValueCol = 3;

std::vector<GridColumn> grid_columns(int kind) {
  std::vector<GridColumn> cols = {
      {"No", 500, nullptr},
      {"層上限の標高(m)", kLevelWidth, kLevelPattern, &formats::kDesignLevelDomain},
      {"層下限の標高(m)", kLevelWidth, kLevelPattern, &formats::kDesignLevelDomain},
  };
  for (const ValueColumn& c : value_columns(kind)) cols.push_back({c.header, c.width, c.pattern, domain_of(c.value)});
  return cols;
}

// The field of a value column in table row r (const or not, as the table).
template <class Table>
auto& value(Table& t, Value v, int r) {
  const auto row = static_cast<std::size_t>(r);
  switch (v) {
    case Value::PressureTop: return t.pressures[row][0];
    case Value::PressureBottom: return t.pressures[row][1];
    case Value::ActiveAngle: return t.active_angles[row];
    // Leaves the switch for the return below, so that the function ends in a return on every path.
    case Value::PassiveAngle: break;
  }
  return t.passive_angles[row];
}

// Zeroes a row's levels, pressures and angles, including the fields that the current kind does not
// show.
void clear_row(app::ArbitraryPressureTable& t, int r) {
  const auto row = static_cast<std::size_t>(r);
  t.levels[row][0] = t.levels[row][1] = 0.0;
  t.pressures[row][0] = t.pressures[row][1] = 0.0;
  t.active_angles[row] = t.passive_angles[row] = 0.0;
}

std::string row_text(int r, const PressureTablePair& tables, int kind) {
  const app::ArbitraryPressureTable& normal = tables[kOrdinaryCase];
  const auto row = static_cast<std::size_t>(r);
  // The levels come from the ordinary record alone; seismic levels that differ are not shown.
  std::vector<std::string> cells = {std::to_string(r + 1), ui::held_number_text(normal.levels[row][0], kLevelPattern),
                                    ui::held_number_text(normal.levels[row][1], kLevelPattern)};
  for (const ValueColumn& c : value_columns(kind)) {
    cells.push_back(ui::held_number_text(value(tables[static_cast<std::size_t>(c.table)], c.value, r), c.pattern));
  }
  return tab_joined(cells);
}

void set_levels(PressureTablePair& tables, int r, double top, double bottom) {
  for (int t : {kOrdinaryCase, kSeismicCase}) {
    auto& levels = tables[static_cast<std::size_t>(t)].levels[static_cast<std::size_t>(r)];
    levels[0] = top;
    levels[1] = bottom;
  }
}

}  // namespace

void set_inpdat_grid(ui::GridModel& grid, const PressureTablePair& tables, int kind) {
  set_up_grid(grid, kGridRows, grid_columns(kind), kHeaderHeight, "InpDat");
  // A count of 16 gives 15 rows and -3 gives none.
  const int rows = std::clamp<int>(tables[kOrdinaryCase].row_count, 0, kDataRows);
  for (int r = 0; r < rows; ++r) grid.set_row_text(grid.fixed_rows() + r, row_text(r, tables, kind));
  grid.set_redraw(true);
}

// Clears and refills both records in one pass. A row is written at `taken`, which is never above
// r, so it lands where the clearing has already been and no later clear can wipe it. With three
// rows and the second too thin, row index 2 is written to index 1.
int put_inpdat_grid(ui::GridModel& grid, PressureTablePair& tables, int count, int kind) {
  grid.end_edit();
  int taken = 0;
  for (int r = 0; r < kTableRows; ++r) {
    clear_row(tables[kOrdinaryCase], r);
    clear_row(tables[kSeismicCase], r);
    // Rows past the count are still cleared, so the loop goes on instead of ending. A zero or
    // negative count empties both records.
    if (r >= std::min(count, kDataRows)) continue;
    const int row = grid.fixed_rows() + r;
    const double top = ui::val(grid.cell_text(row, 1));
    const double bottom = ui::val(grid.cell_text(row, 2));
    // The difference is taken without its sign, so a row whose bottom lies above its top is kept.
    // Levels -1.0 and -1.0005 differ by 0.0005, and that row is dropped.
    if (std::fabs(top - bottom) < kLeastThickness) continue;
    set_levels(tables, taken, top, bottom);
    int col = kFirstValueCol;
    for (const ValueColumn& c : value_columns(kind)) {
      value(tables[static_cast<std::size_t>(c.table)], c.value, taken) = ui::val(grid.cell_text(row, col++));
    }
    ++taken;
  }
  return taken;
}

void set_ndat_height(const std::array<app::SoilLayerRow, 16>& layers, int layer_count, double bottom_level,
                     PressureTablePair& tables) {
  // A count of 0 still gives one row, from the first layer's top to bottom_level. With 15 as the
  // most, layers is read no further than index 14.
  const int rows = std::clamp(layer_count, 1, kDataRows);
  for (int r = 0; r < rows; ++r) {
    const double top = layers[static_cast<std::size_t>(r)].top_level;
    // A layer ends where the next begins. Tops 2.0, -3.5 and -8.0 with a bottom level of -20.0
    // give 2.0 to -3.5, -3.5 to -8.0 and -8.0 to -20.0.
    const double bottom = r + 1 < rows ? layers[static_cast<std::size_t>(r + 1)].top_level : bottom_level;
    set_levels(tables, r, top, bottom);
  }
  // Rows beyond the new count keep what they held; the count is what ends the table.
  for (int t : {kOrdinaryCase, kSeismicCase}) tables[static_cast<std::size_t>(t)].row_count = static_cast<std::int16_t>(rows);
}

}  // namespace pages
