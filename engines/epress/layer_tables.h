#pragma once
// The soil-layer tables of one case: input checks, the closing rows, the
// cohesion at layer boundaries, the key levels of the structure inserted as
// layer boundaries, the work rows of the earth-pressure routines, and the
// earth-pressure step itself.

#include "engines/common/rounding.h"
#include "engines/epress/epress_state.h"

namespace epress {

// Tolerance of a level on a table row, metres.
inline constexpr double kLevelTolerance = 0.0001;
// Tolerance of a level against the design sea bottom and its band, metres.
inline constexpr double kBandTolerance = 0.001;
// Level that the first land row takes so that the land table reaches above
// every key level.
inline constexpr double kLandTopLevel = 999.99;

// Copies the first `input.count` rows of a side's input into its work table.
void copy_layer_input(const formats::CalDatLayerTable& input, layer_work_table& work);

// Switch checks of the case: the Arai-Yokoi formula in river mode is fatal;
// user-given pressures force seismic clay method 2; the deflection-curve method
// forces moment-range end 2; the clay-spans-bottom flag; a default clay
// collapse angle below 0.01 degrees asks whether to go on.
void check_case_switches(EpressState& state, int case_number);

// Layer-level checks (fatal): tops strictly decreasing on each side, the land
// layers starting at or below the superstructure top, the sea layers at or
// above the design sea bottom, the closing level below the last layer top of
// each side, and with user-given pressures the start and end of their tables.
void check_layer_levels(const EpressState& state);

// Appends the bottom level of the last layer to both tables.
void close_layer_tables(EpressState& state);

// Cohesion at the top and bottom of every non-sandy layer; negative is fatal.
void compute_layer_cohesion(EpressState& state);

// Raises the first land row to kLandTopLevel.
void open_land_top(EpressState& state);

// Cohesion of a layer at `level`, rounded to 3 decimals.
double cohesion_at(engine::Rounding rounding, const formats::CalDatLayer& layer, double reference_level, double level);

// Inserts `level` as a boundary of the land or sea table. 0 after inserting or
// when a row already lies at the level; -1 when the level lies outside the
// layers and its kind raises no error (land band bottom, sea water level);
// otherwise outside the layers is fatal.
int insert_land_level(EpressState& state, double level, int kind);
int insert_sea_level(EpressState& state, double level, int kind);

// The first row (closing row included) within kLevelTolerance of `level`, or -1.
int find_land_level(const EpressState& state, double level);
int find_sea_level(const EpressState& state, double level);

// The layer build of the case, up to the work rows: switch and level checks,
// closing rows, cohesion, land top, key levels, the apparent seismic tables of
// both sides, the later insertions and the key-row indices, then
// prepare_pressure_rows.
void build_layer_tables(EpressState& state, int case_number);

// Fills the active and passive work rows from the layer tables.
void prepare_pressure_rows(EpressState& state);

// The earth pressures of the case: computed from the soil constants, or with
// user-given pressures the case's tables merged in their place.
void compute_case_earth_pressures(EpressState& state);

}  // namespace epress
