#include "engines/hikae/length_sections.h"

#include <string>

#include "engines/common/rounding.h"
#include "platform/program_exit.h"

namespace hikae {

namespace {

double elevation(double depth) { return engine::sik_level_from_depth(depth); }

constexpr const char* kTooManyPlaneRows = "(ERROR)-崩壊面の行数が結果ファイルの一節に収まりません.";

void heading_line(engine::OutputFile& sik, std::string_view heading) { sik.write("%s\n", std::string(heading).c_str()); }

}  // namespace

void write_soil_layer_section(engine::OutputFile& sik, const anchor_soil_table& t, std::string_view heading) {
  heading_line(sik, heading);
  sik.write("%d %d %d %f %f\n", t.count, t.indices[1], t.indices[0], t.wall_friction, t.ground_slope);
  for (int i = 0; i < t.count; ++i) {
    sik.write("%d %f %f %f %f\n", t.soil_kind[i], t.seismic_coefficient[i].top, t.seismic_coefficient[i].bottom,
              elevation(t.depth[i].top), elevation(t.depth[i].bottom));
    sik.write("%f %f %f\n", t.thickness[i], t.surcharge, t.surcharge);
    sik.write("%f %f %f %f %f %f\n", t.overburden[i].top, t.overburden[i].bottom, t.saturated_unit_weight[i],
              t.wet_unit_weight[i], t.effective_unit_weight[i], t.unit_weight[i]);
    sik.write("%f %f %f %f %f %f\n", t.phi[i], t.wall_angle[i], t.cohesion_c0[i], t.cohesion_gradient[i],
              t.cohesion[i].top, t.cohesion[i].bottom);
    sik.write("%f %f %f %f %f %f\n", t.pressure_coefficient[i].top, t.pressure_coefficient[i].bottom,
              t.seismic_angle[i].top, t.seismic_angle[i].bottom, t.first_intensity[i].top,
              t.first_intensity[i].bottom);
    sik.write("%f %f %f %f -9999.9 -9999.9 %f %f\n", t.second_intensity[i].top, t.second_intensity[i].bottom,
              t.design_intensity[i].top, t.design_intensity[i].bottom, t.collapse_angle[i].top,
              t.collapse_angle[i].bottom);
    sik.write("-9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9\n");
    sik.write("-999 -9999.9\n");
  }
}

formats::LayerSeismicSection layer_seismic_section(const seismic_work_table& w) {
  static_assert(kSoilTableLayers <= formats::kMaxPlaneRows, "a soil table fits its section");
  formats::LayerSeismicSection s{};
  s.layer_count = w.count;
  s.first_layer = w.layer_index;
  for (int i = 0; i < w.count; ++i) {
    s.apparent_coef_top[i] = w.seismic_coefficient[i].top;
    s.apparent_coef_bottom[i] = w.seismic_coefficient[i].bottom;
    s.level_top[i] = elevation(w.depth[i].top);
    s.level_bottom[i] = elevation(w.depth[i].bottom);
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

formats::TieLengthSection tie_length_section(const tie_length_planes& r) {
  if (r.segments.size() > static_cast<std::size_t>(formats::kMaxPlaneRows)) engine::fatal_error(kTooManyPlaneRows);
  formats::TieLengthSection s{};
  s.row_count = static_cast<int>(r.segments.size());
  s.first_active_row = r.reserved;
  s.first_passive_row = r.active_count;
  s.active_length = r.active_reach;
  s.passive_length = r.passive_reach;
  s.required_distance = r.distance;
  s.front_start_level = elevation(r.rising_depth);
  s.anchor_start_length = r.offset;
  for (int k = 0; k < s.row_count; ++k) {
    const plane_segment& segment = r.segments[static_cast<std::size_t>(k)];
    s.row_level[k] = elevation(segment.lower_depth);
    s.row_thickness[k] = segment.height;
    s.row_angle[k] = segment.angle;
    s.row_length[k] = segment.extent;
  }
  s.replacement_switch = r.backfill_kind;
  s.figure_values[0] = elevation(r.zone_top);
  s.figure_values[1] = r.zone_top_width;
  s.figure_values[2] = elevation(r.zone_bottom);
  s.figure_values[3] = r.zone_bottom_width;
  s.figure_values[4] = r.zone_angle;
  s.plate_top_level = elevation(r.plate_top);
  s.plate_bottom_level = elevation(r.plate_bottom);
  s.plate_tie_level = elevation(r.anchorage_tie_depth);
  s.plate_layout_flag = r.reduction_flag;
  s.plate_value_b = r.crossing_depth;
  s.plate_value_a = r.crossing_distance;
  s.group_length = r.group_head_offset;
  return s;
}

}  // namespace hikae
