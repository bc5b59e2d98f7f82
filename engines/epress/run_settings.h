#pragma once
// What the earth-pressure engine takes from its input CAL_DAT.DAT
// (formats/cal_dat.h) beyond the file itself: the capacities of its tables
// and the settings it can serve.

#include "engines/common/layer_pressures.h"
#include "formats/cal_dat.h"
#include "formats/load_cases.h"

namespace epress {

// Capacities of the engine's tables.
inline constexpr int kMaxLayers = formats::kCalDatMaxLayers;  // rows per layer table
static_assert(kMaxLayers <= engine::kMaxLayerRows, "a layer table of the file fits the engine's tables");

// Case numbers.
using formats::kOrdinaryCase;
using formats::kSeismicCase;

// Refuses settings this engine cannot serve (error box, exit code 1): a case
// mode other than 1 or 3, and, when the seismic case is computed, a number of
// seismic-coefficient digits below 1.
void check_run_settings(const formats::CalDatSettings& settings);

}  // namespace epress
