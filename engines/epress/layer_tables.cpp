/*
 * Turns the typed soil layers of the land and sea sides into the rows from which the earth
 * pressures of one case are computed. The typed tables are checked first, then closed with a
 * bottom level, given cohesions and split at the key levels of the structure; the work rows are
 * filled from the result. All steps share the state, and their order matters: cohesion needs the
 * closing row, and the key-row indices hold only once the last level has been inserted. Bad input
 * ends the run through a fatal message, so later steps rely on the earlier checks.
 */
#include "engines/epress/layer_tables.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/epress/apparent_seismic.h"
#include "formats/design_modes.h"
#include "formats/failang_dat.h"

namespace epress {

namespace {

// A default clay collapse angle below this many degrees is doubtful.
constexpr double kSmallestClayAngle = 0.01;

double r3(engine::Rounding rounding, double value) { return rounding.round_to_decimals(value, 3); }
double radians(double degrees) { return degrees * engine::kPi / 180.0; }
// The comparison is strict: a difference equal to the tolerance counts as apart.
bool near(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

bool uses_arbitrary_pressures(const formats::CalDatSettings& s) { return s.arbitrary_pressure_flag != 0; }

// Looks at the angles of the given case alone and asks once, even when both are too small. An
// angle of exactly 0.01 passes. If the user declines, the run ends inside ask_or_end.
void check_clay_angles(const formats::CalDatSettings& s, int case_number) {
  const bool doubtful = s.active_clay_collapse_angle[case_number] < kSmallestClayAngle ||
                        s.passive_clay_collapse_angle[case_number] < kSmallestClayAngle;
  if (!doubtful) return;
  engine::ask_or_end(case_number == kOrdinaryCase
                         ? "粘性土崩壊角既定値(常時)に0.0が設定されています．\n\nこのまま継続した場合、粘性土崩壊面の計算でエラーが発生する可能性があります．\n\nこのまま続行しますか？"
                         : "粘性土崩壊角既定値(地震時)に0.0が設定されています．\n\nこのまま継続した場合、粘性土崩壊面の計算でエラーが発生する可能性があります．\n\nこのまま続行しますか？");
}

// 1 when a cohesive land layer other than the last has its top above the
// design sea bottom and the next layer's top below it.
int clay_spans_bottom(const layer_work_table& land, double dsb) {
  // Runs on the typed layers, before the closing row exists, so the last layer has no lower
  // boundary to compare and is left out.
  for (int i = 0; i + 1 < land.count; ++i) {
    // Both comparisons are strict: a clay layer that starts or ends exactly at the sea bottom does
    // not span it. With the sea bottom at -10, clay from -5 to -15 does.
    if (land.rows[i].soil_kind == formats::kCohesiveSoil && land.rows[i].top_level > dsb &&
        land.rows[i + 1].top_level < dsb) {
      return 1;
    }
  }
  return 0;
}

void check_tops_decrease(const layer_work_table& table, const char* message) {
  for (int i = 1; i < table.count; ++i) {
    // Equal tops are refused too, since they would make a layer of no thickness. The negated form
    // also catches a NaN level.
    if (!(table.rows[i].top_level < table.rows[i - 1].top_level)) platform::fatal_error(message);
  }
}

void check_closing_below_last(const layer_work_table& table, double closing, const char* message) {
  // A closing level equal to the last top is refused, as the last layer would have no thickness.
  // An empty table passes here.
  if (table.count > 0 && !(closing < table.rows[table.count - 1].top_level)) {
    platform::fatal_error(message);
  }
}

// The user's table starts exactly at `start`; an empty table starts nowhere.
void check_arbitrary_start(const formats::CalDatPressureTable& t, double start, const char* message) {
  // The count is tested first so that no entry is read from an empty table. The levels are
  // compared without a tolerance: a table starting at 2.99 fails against a ground top of 3.0.
  if (t.count < 1 || t.entries[0].top_level != start) platform::fatal_error(message);
}

void check_arbitrary_end(const formats::CalDatPressureTable& t, double end) {
  if (t.count < 1 || t.entries[t.count - 1].bottom_level != end) {
    platform::fatal_error("(ERROR)-任意土圧データの終了位置が最終土層下限高さではありません.");
  }
}

// Case mode 1 computes the ordinary case, 2 the seismic case and 3 both; the tables of a case that
// is not computed are not looked at. Starts are checked before ends and the active side before the
// passive, which decides the message shown when several tables are wrong.
void check_arbitrary_tables(const EpressState& state) {
  const formats::CalDatSettings& s = state.settings;
  if (!uses_arbitrary_pressures(s)) return;
  const bool ordinary = s.case_mode == 1 || s.case_mode == 3;
  const bool seismic = s.case_mode == 2 || s.case_mode == 3;
  const bool computed[2] = {ordinary, seismic};
  // This is the typed top of the first sea layer, which may lie above the design sea bottom; the
  // passive tables must start there.
  const double sea_start = state.sea.rows[0].top_level;
  for (int c = 0; c < 2; ++c) {
    if (computed[c]) {
      check_arbitrary_start(s.arbitrary_active[c], s.ground_top,
                            "(ERROR)-任意土圧データの開始位置が地表面天端高さではありません.");
    }
  }
  for (int c = 0; c < 2; ++c) {
    if (computed[c]) {
      check_arbitrary_start(
          s.arbitrary_passive[c], sea_start,
          "(ERROR)-任意土圧データの開始位置が受働側土層第１層目の高さではありません.");
    }
  }
  for (int c = 0; c < 2; ++c) {
    if (computed[c]) check_arbitrary_end(s.arbitrary_active[c], s.last_layer_bottom);
  }
  for (int c = 0; c < 2; ++c) {
    if (computed[c]) check_arbitrary_end(s.arbitrary_passive[c], s.last_layer_bottom);
  }
}

// Room for one more row, or the run ends.
void check_room(const layer_work_table& table, const char* message) {
  // The count is also the index of the row about to be written, so this has to run before the
  // write.
  if (table.count >= kMaxLayers) platform::fatal_error(message);
}

constexpr const char* kLandFull = "(ERROR)-陸側の土層データ領域(25層)が不足しています.";
constexpr const char* kSeaFull = "(ERROR)-海側の土層データ領域(25層)が不足しています.";

// The closing row carries a level and otherwise default values. It serves as the lower boundary of
// the last layer, so a table of n layers has n + 1 rows and loops over layers stop at count - 1.
void append_closing_row(layer_work_table& table, double level, const char* full) {
  check_room(table, full);
  table.rows[table.count] = layer_work_row{};
  table.rows[table.count].top_level = level;
  ++table.count;
}

// Needs the closing row, because the bottom cohesion of a layer is taken at the top level of the
// row below it. Sandy rows are skipped and keep the values they were reset to.
void set_cohesion(engine::Rounding rounding, layer_work_table& table, double reference_level) {
  for (int i = 0; i + 1 < table.count; ++i) {
    layer_work_row& row = table.rows[i];
    if (row.soil_kind == formats::kSandySoil) continue;
    row.cohesion_top = cohesion_at(rounding, row, reference_level, row.top_level);
    row.cohesion_bottom = cohesion_at(rounding, row, reference_level, table.rows[i + 1].top_level);
    // A negative value at either boundary of a layer ends the run, while beyond the layer
    // band_cohesion_at replaces it by zero.
    if (row.cohesion_top < 0 || row.cohesion_bottom < 0) {
      platform::fatal_error("(ERROR)-粘着力Ｃが－値になりました.");
    }
  }
}

// The layer whose top >= level > bottom, or -1.
int layer_holding(const layer_work_table& table, double level) {
  for (int i = 0; i + 1 < table.count; ++i) {
    // A level on a boundary belongs to the layer below it, whose top it is. The closing level
    // therefore belongs to no layer and gives -1.
    if (table.rows[i].top_level >= level && level > table.rows[i + 1].top_level) return i;
  }
  return -1;
}

// Cuts layer i in two at the level, both parts keeping the soil constants. Clay from -12 to -25
// with cohesions 34 and 60, cut at -20 where its line gives 50, becomes 34 to 50 above and 50 to
// 60 below. Indices of rows below i found earlier are out of date afterwards.
void split_layer(engine::Rounding rounding, layer_work_table& table, int i, double level, double reference_level,
                 const char* full) {
  check_room(table, full);
  // Moves the rows down from the end, since going from the top would overwrite rows not yet moved.
  for (int j = table.count; j > i + 1; --j) table.rows[j] = table.rows[j - 1];
  table.rows[i + 1] = table.rows[i];
  table.rows[i + 1].top_level = level;
  ++table.count;
  if (table.rows[i].soil_kind != formats::kSandySoil) {
    // The new boundary gets one cohesion from the layer's own line, so the two parts join without
    // a step. The lower part keeps the old bottom value through the row copy.
    const double cohesion = cohesion_at(rounding, table.rows[i], reference_level, level);
    table.rows[i].cohesion_bottom = cohesion;
    table.rows[i + 1].cohesion_top = cohesion;
  }
}

// A null result means that a level of this kind may lie outside the land layers; the caller then
// returns -1 instead of ending the run.
const char* land_outside_message(int kind) {
  switch (kind) {
    case kLevelSeaBottom: return "(ERROR)-陸側の土層内に海底面がありません.";
    case kLevelWater: return "(ERROR)-陸側の土層内に残留水位がありません.";
    case kLevelGroundTop: return "(ERROR)-陸側の土層内に地表面天端がありません.";
    case kLevelSuperstructureTop: return "(ERROR)-陸側の土層内に上部工天端がありません.";
    case kLevelTie: return "(ERROR)-陸側の土層内にタイ材位置がありません.";
    case kLevelSeaBottomAgain: return "(ERROR)-陸側の土層内に海底面位置がありません.";
    default: return nullptr;
  }
}

int find_level(const layer_work_table& table, double level) {
  for (int i = 0; i < table.count; ++i) {
    if (near(table.rows[i].top_level, level, kLevelTolerance)) return i;
  }
  return -1;
}

void fill_seismic_table(formats::ApparentSeismicTable& table, int side, const layer_work_table& layers,
                        const EpressState& state) {
  const engine::Rounding rounding = state.rounding();
  table.side = side;
  // The closing row is not a layer and is left out of the count.
  table.layer_count = layers.count - 1;
  fill_apparent_seismic_table(rounding, table, layers, apparent_inputs_for_side(state.settings, side, state.dsb));
}

// Inserts the levels wanted before the apparent seismic tables are filled. With apparent seismic
// switch 3 the sea bottom and the band bottom are held back on the land side, so those tables are
// filled without these splits; insert_later_levels then adds them where they apply.
void insert_key_levels(EpressState& state) {
  const formats::CalDatSettings& s = state.settings;
  const double dsb = state.dsb;
  if (s.seismic_clay_method != 2 && s.apparent_seismic_switch != 3) {
    insert_land_level(state, dsb, kLevelSeaBottom);
  }
  insert_land_level(state, s.rwl, kLevelWater);
  insert_land_level(state, s.ground_top, kLevelGroundTop);
  if (s.apparent_seismic_switch != 3) insert_land_level(state, dsb - kBandDepth, kLevelBandBottom);
  insert_land_level(state, s.superstructure_top, kLevelSuperstructureTop);
  insert_sea_level(state, dsb, kLevelSeaBottom);
  // The water may stand above the sea layers; the insertion then returns -1 and the run goes on.
  insert_sea_level(state, s.lwl, kLevelWater);
}

// Runs after the seismic tables have been filled, so the splits made here do not show in them.
// Levels that insert_key_levels already placed are met again at the same value and add no row.
void insert_later_levels(EpressState& state) {
  const formats::CalDatSettings& s = state.settings;
  if (s.program_number == formats::kTiedWallProgram) insert_land_level(state, s.tie_level, kLevelTie);
  if (state.clay_spans_bottom == 1 || s.seismic_clay_method != 2) {
    insert_land_level(state, state.dsb, kLevelSeaBottomAgain);
  }
  insert_land_level(state, state.dsb - kBandDepth, kLevelBandBottom);
}

// Must follow the last insertion, as each new row shifts the ones below it. An index of -1 means
// no boundary at that level: the tie level for another wall program, the land sea bottom when it
// was not inserted, or a low water level above the sea layers.
void find_key_rows(EpressState& state) {
  const formats::CalDatSettings& s = state.settings;
  key_rows& k = state.rows;
  k.land_sea_bottom = find_land_level(state, state.dsb);
  k.land_rwl = find_land_level(state, s.rwl);
  k.land_ground_top = find_land_level(state, s.ground_top);
  k.land_band_bottom = find_land_level(state, state.dsb - kBandDepth);
  k.land_superstructure_top = find_land_level(state, s.superstructure_top);
  k.land_tie = s.program_number == formats::kTiedWallProgram ? find_land_level(state, s.tie_level) : -1;
  k.sea_sea_bottom = find_sea_level(state, state.dsb);
  k.sea_lwl = find_sea_level(state, s.lwl);
}

// Running overburden from `first` down; rows above keep 0.
template <typename Row>
void sum_overburden(engine::Rounding rounding, std::vector<Row>& rows, int count, int first) {
  double sum = 0;
  // A negative start means that the level was not found; the loop then begins at the end and no
  // row gets an overburden.
  for (int i = first < 0 ? count : first; i < count; ++i) {
    rows[i].overburden[0] = sum;
    // Each layer's weight is rounded before it is added, and the bottom value of a row is the top
    // value of the next. With 1.5 m and 0.5 m at 18, then 13 m at 10, the sums are 27, 36 and 166.
    sum += r3(rounding, rows[i].thickness * rows[i].unit_weight);
    rows[i].overburden[1] = sum;
  }
}

// The overburden at the design sea bottom, from the first layer at or below
// the ground top that reaches it.
double overburden_at_sea_bottom(const EpressState& state, int layers) {
  const engine::Rounding rounding = state.rounding();
  const double dsb = state.dsb;
  for (int i = state.rows.land_ground_top < 0 ? 0 : state.rows.land_ground_top; i < layers; ++i) {
    const engine::active_layer_row& row = state.active_rows[i];
    const double bottom = state.land.rows[i + 1].top_level;
    // Takes the first row that starts at the sea bottom or ends below it. A sand row from +1.0 to
    // -12.0 with 36 on its top and a weight of 10 gives 36 + 11 x 10 = 146 at -10. If no row
    // reaches the sea bottom the result is 0.
    if (near(row.top_level, dsb, kBandTolerance) || bottom < dsb) {
      return row.overburden[0] + r3(rounding, (row.top_level - dsb) * row.unit_weight);
    }
  }
  return 0.0;
}

// A band end may lie beyond the layer, where its strength line is carried on
// past the cohesions typed for the layer; cohesion is never below zero, so
// where the line falls below zero the soil there is taken as having none.
double band_cohesion_at(engine::Rounding rounding, const layer_work_row& layer, double reference_level, double level) {
  // With 0.0 as the first argument a negative zero also comes out as plain zero, because std::max
  // returns its first argument when the two compare equal.
  return std::max(0.0, cohesion_at(rounding, layer, reference_level, level));
}

// Overburden and cohesion of a cohesive layer whose top lies in the band.
void set_band_values(EpressState& state, int i, double overburden_at_dsb) {
  const engine::Rounding rounding = state.rounding();
  const formats::CalDatSettings& s = state.settings;
  const layer_work_row& layer = state.land.rows[i];
  engine::active_layer_row& row = state.active_rows[i];
  const double dsb = state.dsb;
  const double band_bottom = dsb - kBandDepth;
  // The band is open at its bottom and closed at the sea bottom: with -10 and a depth of 10 m, a
  // clay top at -10 belongs to it and one at -20 does not. Rows outside keep the band values they
  // were reset to.
  if (layer.soil_kind != formats::kCohesiveSoil || !(band_bottom < row.top_level && row.top_level <= dsb)) return;
  const double reference = s.cohesion_reference_level;
  const int method = s.seismic_clay_method;
  // Method 1 runs the band from the layer's own top. For clay from -12 with 166 on it and a weight
  // of 6, the band bottom at -20 gets 166 + 8 x 6 = 214.
  if (method == 1) {
    row.band_overburden[0] = row.overburden[0];
    row.band_overburden[1] = row.overburden[0] + r3(rounding, (row.top_level - band_bottom) * row.unit_weight);
    row.band_cohesion[0] = row.cohesion[0];
    row.band_cohesion[1] = band_cohesion_at(rounding, layer, reference, band_bottom);
  } else {
    // The other methods take the full band depth from the sea bottom, wherever the layer starts.
    // With 146 at the sea bottom and a weight of 6 the lower value is 146 + 10 x 6 = 206.
    row.band_overburden[0] = overburden_at_dsb;
    row.band_overburden[1] = overburden_at_dsb + r3(rounding, kBandDepth * row.unit_weight);
    // Method 3 without the upper comparison gets band overburdens but no band cohesions; these
    // stay at their reset value.
    if (method == 4 || (method == 3 && s.seismic_clay_comparison_upper != 0)) {
      row.band_cohesion[0] = band_cohesion_at(rounding, layer, reference, dsb);
      row.band_cohesion[1] = band_cohesion_at(rounding, layer, reference, band_bottom);
    }
  }
}

void prepare_active_rows(EpressState& state) {
  const engine::Rounding rounding = state.rounding();
  const formats::CalDatSettings& s = state.settings;
  const int layers = state.land.count - 1;
  for (int i = 0; i < layers; ++i) {
    const layer_work_row& layer = state.land.rows[i];
    engine::active_layer_row& row = state.active_rows[i];
    // Starts from a fresh row so that nothing remains from an earlier filling.
    row = engine::active_layer_row{};
    row.top_level = layer.top_level;
    row.thickness = r3(rounding, layer.top_level - state.land.rows[i + 1].top_level);
    // The water level is a row boundary by now, so a row lies wholly above or below it: rows above
    // its index take the wet weight, the others the effective weight.
    row.unit_weight = i < state.rows.land_rwl ? layer.wet_unit_weight : layer.effective_unit_weight;
    row.saturated_unit_weight = layer.saturated_unit_weight;
    row.beta = radians(s.ground_slope);
    row.soil_kind = layer.soil_kind;
    row.phi = radians(layer.phi);
    row.delta_ordinary = radians(s.active_wall_friction[kOrdinaryCase]);
    row.delta_seismic = radians(s.active_wall_friction[kSeismicCase]);
    row.psi = radians(s.wall_angle);
    row.clay_angle_code = -1;
    row.cohesion[0] = layer.cohesion_top;
    row.cohesion[1] = layer.cohesion_bottom;
  }
  // The order is fixed: the overburden at the sea bottom reads the running sums, and the band
  // values read both.
  sum_overburden(rounding, state.active_rows, layers, state.rows.land_ground_top);
  const double overburden_at_dsb = overburden_at_sea_bottom(state, layers);
  for (int i = 0; i < layers; ++i) set_band_values(state, i, overburden_at_dsb);
  // The closing row passes on its level alone, as the lower boundary of the last layer. The row
  // count set next includes it.
  state.active_rows[layers].top_level = state.land.rows[layers].top_level;
  state.active_row_count = state.land.count;
}

void prepare_passive_rows(EpressState& state) {
  const engine::Rounding rounding = state.rounding();
  const formats::CalDatSettings& s = state.settings;
  const int layers = state.sea.count - 1;
  for (int j = 0; j < layers; ++j) {
    const layer_work_row& layer = state.sea.rows[j];
    engine::passive_layer_row& row = state.passive_rows[j];
    row = engine::passive_layer_row{};
    row.top_level = layer.top_level;
    row.thickness = r3(rounding, layer.top_level - state.sea.rows[j + 1].top_level);
    // When the low water level is not in the table its index is -1, so no row counts as above it
    // and the effective weight is used throughout.
    row.unit_weight = j < state.rows.sea_lwl ? layer.wet_unit_weight : layer.effective_unit_weight;
    row.saturated_unit_weight = layer.saturated_unit_weight;
    // The sea bottom slope and the wall angle change sign against the active side. The wall
    // friction keeps the sign it has in the settings.
    row.beta = -radians(s.sea_bottom_slope);
    row.soil_kind = layer.soil_kind;
    row.phi = radians(layer.phi);
    row.delta_ordinary = radians(s.passive_wall_friction[kOrdinaryCase]);
    row.delta_seismic = radians(s.passive_wall_friction[kSeismicCase]);
    row.psi = -radians(s.wall_angle);
    row.cohesion[0] = layer.cohesion_top;
    row.cohesion[1] = layer.cohesion_bottom;
    row.k_switch = layer.k_switch;
    row.n_value = layer.n_value;
    row.k_value = layer.k_value;
  }
  // Layers above the design sea bottom add no overburden, as the sum starts at its row.
  sum_overburden(rounding, state.passive_rows, layers, state.rows.sea_sea_bottom);
  state.passive_rows[layers].top_level = state.sea.rows[layers].top_level;
  state.passive_row_count = state.sea.count;
}

}  // namespace

void copy_layer_input(const formats::CalDatLayerTable& input, layer_work_table& work) {
  for (int i = 0; i < input.count; ++i) {
    work.rows[i] = layer_work_row{};
    // Assigns the typed part of the row and leaves the computed fields, such as the boundary
    // cohesions, at the defaults set just before.
    static_cast<formats::CalDatLayer&>(work.rows[i]) = input.rows[i];
  }
  work.count = input.count;
}

double cohesion_at(engine::Rounding rounding, const formats::CalDatLayer& layer, double reference_level, double level) {
  // The gradient counts per metre below the reference level. With c0 30 at -10 and gradient 2, the
  // cohesion at -12 is 30 + 2 x 2 = 34; above the reference level the same line gives less.
  return r3(rounding, layer.cohesion_c0 + layer.cohesion_gradient * (reference_level - level));
}

// Changes the settings held in the state, so later steps see the forced values.
void check_case_switches(EpressState& state, int case_number) {
  formats::CalDatSettings& s = state.settings;
  if (s.calculation_mode == formats::kRiverMode && s.apparent_seismic_switch == 3) {
    platform::fatal_error("(ERROR)-河川モードの場合、見かけの震度式に荒井・横井の提案式は選択できません.");
  }
  // Has to come before the clay flag is set, since that depends on the clay method in force.
  if (uses_arbitrary_pressures(s)) s.seismic_clay_method = 2;
  if (s.embedment_method_code == 7) s.moment_range_end = 2;
  state.clay_spans_bottom = s.seismic_clay_method != 2 ? clay_spans_bottom(state.land, state.dsb) : 0;
  check_clay_angles(s, case_number);
}

// Works on the typed tops, so it must run before the closing rows are added and before the first
// land row is raised.
void check_layer_levels(const EpressState& state) {
  const formats::CalDatSettings& s = state.settings;
  check_tops_decrease(state.land, "(ERROR)-陸側の土層の標高が逆転しています.");
  check_tops_decrease(state.sea, "(ERROR)-海側の土層の標高が逆転しています.");
  if (state.land.count > 0 && state.land.rows[0].top_level > s.superstructure_top) {
    platform::fatal_error("(ERROR)-陸側土層の開始位置が上部工天端位置より上になっています.");
  }
  if (state.sea.count > 0 && state.sea.rows[0].top_level < state.dsb) {
    platform::fatal_error("(ERROR)-海側土層の開始位置が設計海底面位置より下になっています.");
  }
  check_closing_below_last(state.land, s.last_layer_bottom,
                           "(ERROR)-最終土層下限深さが陸側の最終土層の上限より上になっています.");
  check_closing_below_last(state.sea, s.last_layer_bottom,
                           "(ERROR)-最終土層下限深さが海側の最終土層の上限より上になっています.");
  check_arbitrary_tables(state);
}

void close_layer_tables(EpressState& state) {
  append_closing_row(state.land, state.settings.last_layer_bottom, kLandFull);
  append_closing_row(state.sea, state.settings.last_layer_bottom, kSeaFull);
}

void compute_layer_cohesion(EpressState& state) {
  const engine::Rounding rounding = state.rounding();
  set_cohesion(rounding, state.land, state.settings.cohesion_reference_level);
  set_cohesion(rounding, state.sea, state.settings.cohesion_reference_level);
}

// Must follow the cohesion step. At 999.99 a clay top layer with c0 30 at -10 and gradient 2 would
// get 30 - 2 x 1009.99, a negative cohesion that ends the run.
void open_land_top(EpressState& state) {
  if (state.land.count > 0) state.land.rows[0].top_level = kLandTopLevel;
}

// Finds the layer that holds the level and splits it there. The result 0 does not tell whether a
// row was added, so the row index has to be looked up afterwards.
int insert_land_level(EpressState& state, double level, int kind) {
  const engine::Rounding rounding = state.rounding();
  layer_work_table& land = state.land;
  const int i = layer_holding(land, level);
  if (i < 0) {
    const char* message = land_outside_message(kind);
    if (message != nullptr) platform::fatal_error(message);
    return -1;
  }
  if (near(land.rows[i].top_level, level, kLevelTolerance)) return 0;
  // The band bottom matters for cohesive soil, so a sandy layer is not split there;
  // find_land_level may then give -1 for it.
  if (kind == kLevelBandBottom && land.rows[i].soil_kind != formats::kCohesiveSoil) return 0;
  split_layer(rounding, land, i, level, state.settings.cohesion_reference_level, kLandFull);
  return 0;
}

int insert_sea_level(EpressState& state, double level, int kind) {
  const engine::Rounding rounding = state.rounding();
  layer_work_table& sea = state.sea;
  const int j = layer_holding(sea, level);
  if (j < 0) {
    if (kind == kLevelSeaBottom) platform::fatal_error("(ERROR)-海側の土層内に海底面がありません.");
    return -1;
  }
  if (near(sea.rows[j].top_level, level, kLevelTolerance)) return 0;
  split_layer(rounding, sea, j, level, state.settings.cohesion_reference_level, kSeaFull);
  return 0;
}

int find_land_level(const EpressState& state, double level) { return find_level(state.land, level); }
int find_sea_level(const EpressState& state, double level) { return find_level(state.sea, level); }

// The apparent seismic tables are filled between the two rounds of insertion on purpose, and the
// key rows are looked up after the second. Moving a step changes which boundaries those tables see
// or leaves indices pointing at the wrong rows.
void build_layer_tables(EpressState& state, int case_number) {
  check_case_switches(state, case_number);
  check_layer_levels(state);
  close_layer_tables(state);
  compute_layer_cohesion(state);
  open_land_top(state);
  insert_key_levels(state);
  fill_seismic_table(*state.land_seismic, formats::kLandSide, state.land, state);
  fill_seismic_table(*state.sea_seismic, formats::kSeaSide, state.sea, state);
  insert_later_levels(state);
  find_key_rows(state);
  prepare_pressure_rows(state);
}

// Reads the layer tables and the key-row indices, so both must be up to date when it is called.
void prepare_pressure_rows(EpressState& state) {
  prepare_active_rows(state);
  prepare_passive_rows(state);
}

// Relies on the work rows and key rows of the layer build and on the case number in the state,
// which selects the user's tables or is passed to the pressure routines.
void compute_case_earth_pressures(EpressState& state) {
  const engine::Rounding rounding = state.rounding();
  const formats::CalDatSettings& s = state.settings;
  const int c = state.case_number;
  if (!uses_arbitrary_pressures(s)) {
    engine::ActivePressureSettings active;
    active.reference_level = state.dsb;
    active.default_ordinary_angle_deg = s.active_clay_collapse_angle[kOrdinaryCase];
    active.default_seismic_angle_deg = s.active_clay_collapse_angle[kSeismicCase];
    active.negative_root_method = s.negative_root_method;
    active.seismic_method = s.seismic_clay_method;
    active.ordinary_method = s.ordinary_clay_active_method;
    active.consolidation_coefficient = s.consolidation_coefficient;
    active.seismic_formula = s.seismic_clay_formula;
    active.upper_comparison = s.seismic_clay_comparison_upper;
    active.lower_comparison = s.seismic_clay_comparison_lower;
    // The pressures start at the ground top on the active side and at the design sea bottom on the
    // passive side, not at the first row of the table.
    engine::compute_active_pressures(rounding, active, c, state.active_table(state.rows.land_ground_top));
    engine::compute_passive_pressures(rounding, s.passive_clay_collapse_angle[kOrdinaryCase],
                                      s.passive_clay_collapse_angle[kSeismicCase], s.seismic_passive_angle_method, c,
                                      formats::kFrontWallPassiveSide, state.passive_table(state.rows.sea_sea_bottom));
    return;
  }
  // The closing row is part of the row count passed here, and the user's tables have already been
  // checked to cover the range from the ground top to the last layer bottom.
  engine::merge_arbitrary_active(rounding, state.rows.land_ground_top, state.active_row_count, state.active_rows,
                                 state.active_strengths, s.arbitrary_active[c]);
  engine::merge_arbitrary_passive(rounding, state.rows.sea_sea_bottom, state.passive_row_count, state.passive_rows,
                                  state.passive_strengths, s.arbitrary_passive[c]);
}

}  // namespace epress
