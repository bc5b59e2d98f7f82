#pragma once
// Values that the engine input writers derive from the project data rather
// than copy: the residual water level, the design seismic coefficient, the
// effective unit weight of a soil layer and the used rows of the tables.

#include <vector>

#include "project/project_data.h"

namespace run {

// The residual water level by residual_water_method: 0 two thirds of the tide
// range above L.W.L. (rounded to 2 decimals by the rounding rule), 1 H.W.L.,
// 2 the level as entered. Any other rule gives 0 (the check refuses it).
double residual_water_level(const app::ProjectData& project);

// The design seismic coefficient: from the regional, ground-type and
// importance factors when seismic_kh_method is 1, rounded to kh_digits
// decimals (or to half units of the last decimal under kh_rounding 1);
// otherwise design_kh as entered.
double design_seismic_coefficient(const app::ProjectData& project);

// The decimals of the seismic coefficient lines: kh_digits, which the check
// allows only as 2 or 3.
int kh_decimals(const app::ProjectData& project);

// The seismic earth-pressure switches of the project as the earth-pressure
// and anchorage input files both code them: the handling of the seismic
// coefficient at R.W.L. and L.W.L., the cohesive-soil formula and method
// counted from 1 (the pages keep them as list positions from 0), and the
// other switches as the pages keep them.
struct SeismicPressureSwitches {
  int rwl_handling = 0;
  int lwl_handling = 0;
  int clay_formula = 0;
  int clay_method = 0;
  int negative_root_method = 0;
  int passive_angle_method = 0;
  int clay_comparison_upper = 0;
  int clay_comparison_lower = 0;
};
SeismicPressureSwitches seismic_pressure_switches(const app::ProjectData& project);

// The design standard as the embedment and anchorage input files code it:
// the page's list position counted from 1.
int design_standard_code(const app::ProjectData& project);

// Port mode (cal_mode 0): saturated weight minus 10; river: wet weight minus 9.
double effective_unit_weight(std::int16_t cal_mode, const app::SoilLayerRow& row);

// The used rows among rows 0 to 14 of a soil table, in row order.
std::vector<int> used_soil_rows(const std::array<app::SoilLayerRow, 16>& layers);

// The rows of a user-given earth-pressure table to write: row_count, never
// more than the table holds (the check refuses a larger count).
std::size_t table_rows(const app::ArbitraryPressureTable& table);

// The first `count` entries of a list, never more than the list holds.
std::size_t list_length(std::int64_t count, std::size_t capacity);

}  // namespace run
