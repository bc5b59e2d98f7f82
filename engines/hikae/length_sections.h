#pragma once
// HIKAE.SIK sections of the soil tables and of the failure planes, for the
// anchorage report, filled into the records of formats/hikae_sik.h: the
// soil-layer sections (the earth-pressure blocks of the earth-pressure result
// file, so one reader serves both), the seismic-coefficient sections and the
// tie-length section. Levels are turned back from depths below the tie level
// into elevations by the run's datum.

#include <string_view>

#include "engines/common/rounding.h"
#include "engines/hikae/anchor_soil_table.h"
#include "engines/hikae/failure_planes.h"
#include "formats/hikae_sik.h"
#include "formats/output_file.h"

namespace hikae {

formats::EarthPressureBlock soil_layer_section(const engine::DepthDatum& datum, const anchor_soil_table& table);

formats::LayerSeismicSection layer_seismic_section(const engine::DepthDatum& datum, const seismic_work_table& table);
// More plane rows than the section holds end the run with the error box.
formats::TieLengthSection tie_length_section(const engine::DepthDatum& datum, const tie_length_planes& planes);

}  // namespace hikae
