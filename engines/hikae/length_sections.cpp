/*
 * Copies the soil tables and failure planes of a finished calculation into the fixed-size records
 * of the HIKAE.SIK sections. The three functions are independent of one another: each starts from
 * a zeroed record, sets the header, fills one row per layer or plane and returns the record by
 * value, leaving the writing to the formats code. Depths that stand for levels pass through the
 * datum on the way, while lengths, angles and intensities are copied unchanged. A record holds a
 * limited number of rows, which is checked at compile time for the soil tables and at run time for
 * the planes.
 */
#include "engines/hikae/length_sections.h"

#include "engines/common/rounding.h"
#include "platform/program_exit.h"

namespace hikae {

namespace {

// Needed for the planes alone, whose number is known only at run time; the soil tables are covered
// by static_assert.
constexpr const char* kTooManyPlaneRows = "(ERROR)-崩壊面の行数が結果ファイルの一節に収まりません.";

}  // namespace

// The count in the table must not exceed kSoilTableLayers, as the loop relies on it for both the
// table's arrays and the record's.
formats::EarthPressureBlock soil_layer_section(const engine::DepthDatum& datum, const anchor_soil_table& t) {
  static_assert(kSoilTableLayers <= formats::kMaxLayers, "a soil table fits its section");
  // Rows past the count stay zero, and an empty table yields a record with just its header.
  formats::EarthPressureBlock b{};
  b.layer_count = t.count;
  // The order is reversed between table and record: indices {3, 2, 0} in a one-layer table are
  // written as "1 2 3".
  b.ground_top_layer = t.indices[1];
  b.superstructure_top_layer = t.indices[0];
  b.wall_friction_angle = t.wall_friction;
  b.surface_slope_angle = t.ground_slope;
  for (int i = 0; i < t.count; ++i) {
    // The file has its own soil codes, so the kind is translated and not copied as a number.
    b.soil_kind[i] = formats::kPressureBlockSoilKinds.code(t.soil_kind[i]);
    b.seismic_coef_top[i] = t.seismic_coefficient[i].top;
    b.seismic_coef_bottom[i] = t.seismic_coefficient[i].bottom;
    // With the tie at +1.5, a layer from depth -1.5 to 5.5 is written as +3.0 to -4.0.
    b.level_top[i] = datum.level_of(t.depth[i].top);
    b.level_bottom[i] = datum.level_of(t.depth[i].bottom);
    b.thickness[i] = t.thickness[i];
    // The table has one surcharge for all layers, repeated here at the top and bottom of each row.
    b.surcharge_top[i] = t.surcharge;
    b.surcharge_bottom[i] = t.surcharge;
    b.overburden_top[i] = t.overburden[i].top;
    b.overburden_bottom[i] = t.overburden[i].bottom;
    b.saturated_unit_weight[i] = t.saturated_unit_weight[i];
    // Despite their names, the reserved members carry data: wet and effective unit weight here,
    // cohesion and its gradient further down.
    b.reserved_c4[i] = t.wet_unit_weight[i];
    b.reserved_c5[i] = t.effective_unit_weight[i];
    b.unit_weight[i] = t.unit_weight[i];
    b.friction_angle[i] = t.phi[i];
    b.wall_angle[i] = t.wall_angle[i];
    b.reserved_d3[i] = t.cohesion_c0[i];
    b.reserved_d4[i] = t.cohesion_gradient[i];
    b.cohesion_top[i] = t.cohesion[i].top;
    b.cohesion_bottom[i] = t.cohesion[i].bottom;
    b.pressure_coef_top[i] = t.pressure_coefficient[i].top;
    b.pressure_coef_bottom[i] = t.pressure_coefficient[i].bottom;
    b.seismic_angle_top[i] = t.seismic_angle[i].top;
    b.seismic_angle_bottom[i] = t.seismic_angle[i].bottom;
    b.clay_strength_a_top[i] = t.first_intensity[i].top;
    b.clay_strength_a_bottom[i] = t.first_intensity[i].bottom;
    b.clay_strength_b_top[i] = t.second_intensity[i].top;
    b.clay_strength_b_bottom[i] = t.second_intensity[i].bottom;
    b.pressure_top[i] = t.design_intensity[i].top;
    b.pressure_bottom[i] = t.design_intensity[i].bottom;
    b.collapse_angle_top[i] = t.collapse_angle[i].top;
    b.collapse_angle_bottom[i] = t.collapse_angle[i].bottom;
    // Sets the members of the row that have no source in the table; the written block shows
    // -9999.9 and -999 in such columns.
    formats::set_soil_layer_fillers(b, i);
  }
  return b;
}

// Works like soil_layer_section, but the factor and value members of the record are filled by
// position, so their meaning has to be taken from the table's member on the right.
formats::LayerSeismicSection layer_seismic_section(const engine::DepthDatum& datum, const seismic_work_table& w) {
  static_assert(kSoilTableLayers <= formats::kMaxPlaneRows, "a soil table fits its section");
  formats::LayerSeismicSection s{};
  s.layer_count = w.count;
  s.first_layer = w.layer_index;
  for (int i = 0; i < w.count; ++i) {
    s.apparent_coef_top[i] = w.seismic_coefficient[i].top;
    s.apparent_coef_bottom[i] = w.seismic_coefficient[i].bottom;
    s.level_top[i] = datum.level_of(w.depth[i].top);
    s.level_bottom[i] = datum.level_of(w.depth[i].bottom);
    s.thickness[i] = w.thickness[i];
    s.factor_d_top[i] = w.surcharge;
    s.factor_d_bottom[i] = w.surcharge;
    s.factor_e_top[i] = w.water_term[i].top;
    s.factor_e_bottom[i] = w.water_term[i].bottom;
    s.factor_f_top[i] = w.overburden[i].top;
    s.factor_f_bottom[i] = w.overburden[i].bottom;
    s.value_g[i] = w.saturated_unit_weight[i];
    s.value_h[i] = w.unit_weight[i];
    s.seismic_angle_top[i] = w.seismic_angle[i].top;
    s.seismic_angle_bottom[i] = w.seismic_angle[i].bottom;
    s.value_j[i] = w.sum_above_water[i];
    s.value_k[i] = w.sum_saturated[i];
    s.value_l[i] = w.sum_in_use[i];
  }
  return s;
}

formats::TieLengthSection tie_length_section(const engine::DepthDatum& datum, const tie_length_planes& r) {
  // Has to come before any row is copied, because the loop below writes into arrays of
  // kMaxPlaneRows entries.
  if (r.segments.size() > static_cast<std::size_t>(formats::kMaxPlaneRows)) platform::fatal_error(kTooManyPlaneRows);
  formats::TieLengthSection s{};
  s.row_count = static_cast<int>(r.segments.size());
  s.first_active_row = r.reserved;
  // Active planes come first in the list, so their number is also the index, from 0, of the first
  // passive row. One active plane among two gives the header "2 0 1".
  s.first_passive_row = r.active_count;
  s.active_length = r.active_reach;
  s.passive_length = r.passive_reach;
  s.required_distance = r.distance;
  s.front_start_level = datum.level_of(r.rising_depth);
  s.anchor_start_length = r.offset;
  for (int k = 0; k < s.row_count; ++k) {
    const plane_segment& segment = r.segments[static_cast<std::size_t>(k)];
    // The level of a row is that of the plane's lower end: depth 10.0 becomes 1.5 - 10.0 = -8.5.
    s.row_level[k] = datum.level_of(segment.lower_depth);
    s.row_thickness[k] = segment.height;
    s.row_angle[k] = segment.angle;
    s.row_length[k] = segment.extent;
  }
  s.replacement_switch = r.backfill_kind;
  // The zone's corners alternate between level and width, and just the levels go through the
  // datum.
  s.figure_values[0] = datum.level_of(r.zone_top);
  s.figure_values[1] = r.zone_top_width;
  s.figure_values[2] = datum.level_of(r.zone_bottom);
  s.figure_values[3] = r.zone_bottom_width;
  s.figure_values[4] = r.zone_angle;
  s.plate_top_level = datum.level_of(r.plate_top);
  s.plate_bottom_level = datum.level_of(r.plate_bottom);
  s.plate_tie_level = datum.level_of(r.anchorage_tie_depth);
  s.plate_layout_flag = r.reduction_flag;
  // The crossing depth is written as a depth, without the datum: 0.8 stays 0.8.
  s.plate_value_b = r.crossing_depth;
  s.plate_value_a = r.crossing_distance;
  s.group_length = r.group_head_offset;
  return s;
}

}  // namespace hikae
