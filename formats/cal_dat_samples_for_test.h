#pragma once
// A CAL_DAT.DAT record of a sound quay for the tests of the file and of the
// earth-pressure engine: port_fixture() is a small anchored quay wall in port
// mode with ordinary and seismic cases, and the layer builders make the soil
// layers of such a file.

#include "formats/cal_dat.h"

namespace formats::testing {

// Effective unit weight as the port mode writes it (saturated - 10).
inline CalDatLayer sand_layer(double top, double wet, double saturated, double phi) {
  CalDatLayer row;
  row.top_level = top;
  row.wet_unit_weight = wet;
  row.effective_unit_weight = saturated - 10.0;
  row.saturated_unit_weight = saturated;
  row.soil_kind = kSandySoil;
  row.phi = phi;
  row.k_switch = 1;
  row.n_value = 1.0;
  row.k_value = 1.0;
  return row;
}

inline CalDatLayer clay_layer(double top, double wet, double saturated, double c0, double gradient) {
  CalDatLayer row = sand_layer(top, wet, saturated, 0.0);
  row.soil_kind = kCohesiveSoil;
  row.cohesion_c0 = c0;
  row.cohesion_gradient = gradient;
  return row;
}

inline CalDatLayer c_phi_layer(double top, double wet, double saturated, double phi, double c0, double gradient) {
  CalDatLayer row = clay_layer(top, wet, saturated, c0, gradient);
  row.soil_kind = kCPhiSoil;
  row.phi = phi;
  return row;
}

inline void add_layer(CalDatLayerTable& table, const CalDatLayer& row) { table.rows[table.count++] = row; }

// A port quay: superstructure top +3.0, tie +1.5, ground +3.0, R.W.L. +1.0,
// L.W.L. 0.0, design sea bottom -10.0, last layer bottom -25.0; sand over
// clay on the land side, sand on the sea side; ordinary and seismic cases.
inline CalDat port_fixture() {
  CalDat f;
  CalDatSettings& s = f.settings;
  s.program_number = 2;
  s.calculation_mode = 0;
  s.rounding_switch = 0;
  s.embedment_method_code = 6;
  s.case_mode = 3;
  s.arbitrary_pressure_flag = 0;
  s.ground_surface_shape = 1;
  s.load_switch = 1;
  s.rwl_seismic_handling = 1;
  s.lwl_seismic_handling = 1;
  s.seismic_clay_formula = 1;
  s.negative_root_method = 0;
  s.seismic_passive_angle_method = 0;
  s.seismic_clay_method = 2;
  s.seismic_clay_comparison_upper = 0;
  s.seismic_clay_comparison_lower = 0;
  s.moment_range_start = 0;
  s.moment_range_end = 1;
  s.ordinary_clay_active_method = 0;
  s.virtual_bottom_method = 0;
  s.virtual_bottom_level = {0.0, 0.0};
  s.lwl = 0.0;
  s.rwl = 1.0;
  s.ground_top = 3.0;
  s.superstructure_top = 3.0;
  s.tie_level = 1.5;
  s.design_sea_bottom = {-10.0, -10.0};
  s.cohesion_reference_level = -10.0;
  s.last_layer_bottom = -25.0;
  s.ground_slope = 0.0;
  s.sea_bottom_slope = 0.0;
  s.water_unit_weight = 10.1;
  s.active_surcharge = {10.0, 5.0};
  s.passive_surcharge = {0.0, 0.0};
  s.seismic_digits = 2;
  s.design_kh = 0.15;
  s.apparent_seismic_switch = 1;
  s.apparent_kh = 0.0;
  s.dynamic_water_switch = 1;
  s.active_wall_friction = {15.0, 15.0};
  s.passive_wall_friction = {-15.0, -15.0};
  s.wall_angle = 0.0;
  s.active_clay_collapse_angle = {45.0, 45.0};
  s.passive_clay_collapse_angle = {45.0, 45.0};
  s.top_seismic_switch = 0;
  s.active_hw_switch = 1;
  s.passive_hw_switch = 1;
  s.ground_shape_length = 100.0;
  s.consolidation_coefficient = 0.0;
  s.apparent_kh_rounding = 0;
  s.design_kh_rounding = 0;
  add_layer(f.land, sand_layer(3.0, 18.0, 20.0, 30.0));
  add_layer(f.land, clay_layer(-12.0, 16.0, 16.0, 30.0, 2.0));
  add_layer(f.sea, sand_layer(-10.0, 18.0, 20.0, 35.0));
  return f;
}

}  // namespace formats::testing
