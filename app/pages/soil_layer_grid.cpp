/*
 * Turns a table of soil layers, with a pile row beside each layer, into grid text and back.
 * set_dosou_grid lays out the columns, choices and lock rules, then writes the kept table rows one
 * below the other and marks each line with the table row it came from. put_dosou_grid reads the
 * cells, clears the tables and fills them again from index 0 up, so lines that are no layer leave
 * no gap. Both rely on the column order of Col and on the row marks: a grid has to be filled by
 * the first before the second can find the pile row of a line.
 */
#include "app/pages/soil_layer_grid.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/pages/grid_setup.h"
#include "app/ui/format.h"
#include "formats/anchorage_types.h"
#include "formats/value_domains.h"

namespace pages {

namespace {

constexpr int kGridRows = 16;  // the header row and 15 layers
// The tables have 16 entries, so index 15 is neither shown nor written on read-back.
constexpr int kLayerRows = 15;
constexpr int kHeaderHeight = 800;           // twips
constexpr double kLeastUnitWeight = 0.0001;  // kN/m3; a smaller weight is no layer
constexpr int kNValueWidth = 720;            // twips

// The values are grid column numbers and also index the vector built by columns(), so both have to
// keep the same order. kN is 8, which is also the column count of a grid without the pile columns.
enum Col { kNumber, kTop, kKind, kWet, kSaturated, kPhi, kC0, kK, kN, kPushIn, kPullOut };

constexpr const char* kSand = "砂質土";
constexpr const char* kClay = "粘性土";
constexpr const char* kCPhi = "ｃ－φ";
constexpr const char* kNoFriction = "作用しない";
constexpr const char* kFrictionActs = "作用する";
constexpr const char* kBearingLayer = "支持層";

constexpr std::int16_t kActsCode = 1;
constexpr std::int16_t kBearingCode = 2;

std::vector<GridColumn> columns(bool pile_columns) {
  std::vector<GridColumn> cols = {
      {"No", 500, nullptr},
      {"層上限の標高(m)", 900, "#0.00", &formats::kDesignLevelDomain},
      {"土質", 700, ""},
      {"単位体積重量[湿潤](kN/m3)", 1200, "#0.000", &formats::kUnitWeightDomain},
      {"単位体積重量[飽和](kN/m3)", 1200, "#0.000", &formats::kUnitWeightDomain},
      {"内部摩擦角(度)", 800, "#0.0", &formats::kFrictionAngleDomain},
      {"粘着基準面での粘着力 C0(kN/m2)", 1200, "#0.000", &formats::kCohesionDomain},
      {"粘着勾配　K", 1200, "#0.000", &formats::kCohesionGradientDomain},
  };
  // Appended last, so the first eight columns have the same numbers in both layouts.
  if (pile_columns) {
    // Wide enough for the highest N value of its domain.
    cols.push_back({"N値(回)", kNValueWidth, "#0.0", &formats::kNValueDomain});
    cols.push_back({"負の周面摩擦[押し込み杭]", 1200, ""});
    cols.push_back({"負の周面摩擦[引き抜き杭]", 1200, ""});
  }
  return cols;
}

// Both layouts are built once and live to the end of the program, so the returned reference stays
// valid.
const std::vector<GridColumn>& layout(bool pile_columns) {
  static const std::vector<GridColumn> with_piles = columns(true);
  static const std::vector<GridColumn> without = columns(false);
  return pile_columns ? with_piles : without;
}

// The pattern comes from the eleven-column layout in every case, which also fits the smaller grid
// because its eight columns are the same. The number column has a null pattern and must not be
// passed here.
std::string cell(double value, Col col) { return ui::held_number_text(value, layout(true)[col].pattern); }

const char* kind_text(const app::SoilLayerRow& layer) {
  return layer.kind() == formats::kSandySoil ? kSand : layer.kind() == formats::kCohesiveSoil ? kClay : kCPhi;
}

// A line whose kind cell is still empty is stored as sand, the kind clear_layer() gives an empty
// row.
std::int16_t kind_code(const std::string& text) {
  const auto code = [](formats::SoilKind kind) { return static_cast<std::int16_t>(app::kProjectSoilKinds.code(kind)); };
  if (text == kClay) return code(formats::kCohesiveSoil);
  if (text == kCPhi) return code(formats::kCPhiSoil);
  return code(formats::kSandySoil);  // sand, and any other text
}

// A stored code other than 0 and 1 shows as the bearing layer. A 7 therefore comes back through
// push_in_code() as 2.
const char* push_in_text(std::int16_t code) {
  return code == 0 ? kNoFriction : code == kActsCode ? kFrictionActs : kBearingLayer;
}

std::int16_t push_in_code(const std::string& text) {
  if (text == kFrictionActs) return kActsCode;
  if (text == kBearingLayer) return kBearingCode;
  return 0;
}

// Both weights have to reach the limit: 18 and 20 make a layer, 18 and 0 do not.
bool is_layer(double wet, double saturated) { return wet >= kLeastUnitWeight && saturated >= kLeastUnitWeight; }

// A row with a unit weight below 0 is no soil's, but a project file may hold
// one: the grid shows and keeps it as it stands, so that the user sees it and
// Run names its cell.
bool is_kept_row(double wet, double saturated) { return is_layer(wet, saturated) || wet < 0 || saturated < 0; }

// The cells follow the order of Col. The number is the line in the grid, not the table index, so
// the numbering has no gap where a table row is skipped.
std::string row_text(int number, const app::SoilLayerRow& layer, const app::PileSoilRow& pile, bool pile_columns) {
  std::vector<std::string> cells = {
      std::to_string(number),          cell(layer.top_level, kTop),        kind_text(layer),
      cell(layer.unit_weight[0], kWet), cell(layer.unit_weight[1], kSaturated), cell(layer.strength[0], kPhi),
      cell(layer.strength[1], kC0),    cell(layer.strength[2], kK),
  };
  if (pile_columns) {
    cells.push_back(cell(pile.mean_n, kN));
    cells.push_back(push_in_text(pile.negative_friction[0]));
    // Only code 2 counts for the pull-out pile; a stored 1 shows as no friction.
    cells.push_back(pile.negative_friction[1] == kBearingCode ? kBearingLayer : kNoFriction);
  }
  return tab_joined(cells);
}

void clear_layer(app::SoilLayerRow& row) {
  row.top_level = 0.0;
  row.soil_kind = static_cast<std::int16_t>(app::kProjectSoilKinds.code(formats::kSandySoil));
  row.unit_weight[0] = row.unit_weight[1] = 0.0;
  row.strength[0] = row.strength[1] = row.strength[2] = 0.0;
}

void clear_pile(app::PileSoilRow& row) {
  row.mean_n = 0.0;
  row.negative_friction[0] = row.negative_friction[1] = 0;
}

// The strengths of the soil kind; the locked ones are 0.
void read_strengths(const ui::GridModel& grid, int row, app::SoilLayerRow& layer) {
  // A c-phi soil is neither clay nor sand, so both flags are true and all three cells are read.
  const bool friction = layer.kind() != formats::kCohesiveSoil;
  const bool cohesion = layer.kind() != formats::kSandySoil;
  layer.strength[0] = friction ? ui::val(grid.cell_text(row, kPhi)) : 0.0;
  layer.strength[1] = cohesion ? ui::val(grid.cell_text(row, kC0)) : 0.0;
  layer.strength[2] = cohesion ? ui::val(grid.cell_text(row, kK)) : 0.0;
}

// Reads columns 8 to 10, so the caller first has to make sure that the grid has them.
void read_pile(const ui::GridModel& grid, int row, app::PileSoilRow& pile) {
  pile.mean_n = ui::val(grid.cell_text(row, kN));
  pile.negative_friction[0] = push_in_code(grid.cell_text(row, kPushIn));
  pile.negative_friction[1] = grid.cell_text(row, kPullOut) == kBearingLayer ? kBearingCode : 0;
}

// Each shown row keeps the number of the table row it stands for, plus one (0
// for a row the user typed), so that a pile row the grid does not show can
// follow its layer when the layers close up on read-back.
int source_mark(int table_row) { return table_row + 1; }

// Takes the pile table as it stood ahead of the read-back, because the live one is being
// overwritten. Mark 3 gives before[2]; 0 or a mark above 15 gives a default row.
app::PileSoilRow pile_row_of(const ui::GridModel& grid, int row, const PileSoilTable& before) {
  const int mark = grid.row_data(row);
  return mark > 0 && mark <= kLayerRows ? before[static_cast<std::size_t>(mark - 1)] : app::PileSoilRow{};
}

bool has_pile_columns(SoilSide side, formats::AnchorageType anchorage_type) {
  return side != SoilSide::Sea && anchorage_type == formats::kAnchorPileGroup;
}

}  // namespace

void set_dosou_grid(ui::GridModel& grid, SoilSide side, formats::AnchorageType anchorage_type,
                    const SoilLayerTable& layers, const PileSoilTable& pile_rows) {
  const bool pile_columns = has_pile_columns(side, anchorage_type);
  set_up_grid(grid, kGridRows, layout(pile_columns), kHeaderHeight, "Dosou");
  grid.set_col_align(kKind, kGridCentred);
  grid.set_col_kind(kKind, kGridChoiceKind);
  grid.set_col_choices(kKind, std::string(kSand) + "|" + kClay);
  if (pile_columns) {
    grid.set_col_align(kPushIn, kGridCentred);
    grid.set_col_align(kPullOut, kGridCentred);
    grid.set_col_kind(kPushIn, kGridChoiceKind);
    grid.set_col_kind(kPullOut, kGridChoiceKind);
    grid.set_col_choices(kPushIn, std::string(kNoFriction) + "|" + kFrictionActs + "|" + kBearingLayer);
    grid.set_col_choices(kPullOut, std::string(kNoFriction) + "|" + kBearingLayer);
  }
  // Each rule locks a cell while the kind cell of its line holds the given text. No rule names the
  // c-phi text, so such a line has all three strengths open.
  grid.add_lock_rule(kPhi, kKind, kClay);
  grid.add_lock_rule(kC0, kKind, kSand);
  grid.add_lock_rule(kK, kKind, kSand);
  int shown = 0;
  for (int r = 0; r < kLayerRows; ++r) {
    const app::SoilLayerRow& layer = layers[static_cast<std::size_t>(r)];
    if (!is_kept_row(layer.unit_weight[0], layer.unit_weight[1])) continue;
    grid.set_row_text(grid.fixed_rows() + shown,
                      row_text(shown + 1, layer, pile_rows[static_cast<std::size_t>(r)], pile_columns));
    grid.set_row_data(grid.fixed_rows() + shown, source_mark(r));
    ++shown;
  }
  grid.set_redraw(true);
}

int put_dosou_grid(ui::GridModel& grid, int count, SoilLayerTable& layers, PileSoilTable& pile_rows) {
  grid.end_edit();
  const bool pile_columns = grid.cols() > kN;
  // A full copy, since the loop overwrites pile_rows while later lines still look up their rows by
  // mark.
  const PileSoilTable before = pile_rows;
  const int rows = std::min(count, kLayerRows);
  int taken = 0;
  // Runs over all 15 rows even when fewer lines are in use, so that old table rows and marks past
  // the last line are cleared too.
  for (int r = 0; r < kLayerRows; ++r) {
    clear_layer(layers[static_cast<std::size_t>(r)]);
    clear_pile(pile_rows[static_cast<std::size_t>(r)]);
    const int row = grid.fixed_rows() + r;
    const app::PileSoilRow unseen_pile = pile_row_of(grid, row, before);
    // Reset only after the mark has been used above. A dropped line keeps 0, so a layer typed
    // there later does not pick up an old pile row.
    grid.set_row_data(row, 0);
    if (r >= rows) continue;
    const double wet = ui::val(grid.cell_text(row, kWet));
    const double saturated = ui::val(grid.cell_text(row, kSaturated));
    if (!is_kept_row(wet, saturated)) continue;
    // taken never exceeds r, so this entry has already been cleared and no later pass clears it
    // again.
    app::SoilLayerRow& layer = layers[static_cast<std::size_t>(taken)];
    layer.top_level = ui::val(grid.cell_text(row, kTop));
    layer.soil_kind = kind_code(grid.cell_text(row, kKind));
    layer.unit_weight[0] = wet;
    layer.unit_weight[1] = saturated;
    read_strengths(grid, row, layer);
    app::PileSoilRow& pile = pile_rows[static_cast<std::size_t>(taken)];
    if (pile_columns) {
      read_pile(grid, row, pile);
    } else {
      pile = unseen_pile;
    }
    // The grid now stands for the closed-up table: a second read-back finds
    // each pile row where this one put it.
    grid.set_row_data(row, source_mark(taken));
    ++taken;
  }
  return taken;
}

}  // namespace pages
