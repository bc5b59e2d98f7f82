#include "engines/hikae/length_sections.h"

#include <string>

#include "engines/common/rounding.h"

namespace hikae {

namespace {

double elevation(double depth) { return engine::sik_level_from_depth(depth); }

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

void write_seismic_coefficient_section(engine::OutputFile& sik, const seismic_work_table& w, std::string_view heading) {
  heading_line(sik, heading);
  sik.write("%d %d\n", w.count, w.layer_index);
  for (int i = 0; i < w.count; ++i) {
    sik.write("%f %f %f %f\n", w.seismic_coefficient[i].top, w.seismic_coefficient[i].bottom,
              elevation(w.depth[i].top), elevation(w.depth[i].bottom));
    sik.write("%f %f %f %f %f\n", w.thickness[i], w.surcharge, w.surcharge, w.water_term[i].top,
              w.water_term[i].bottom);
    sik.write("%f %f %f %f\n", w.overburden[i].top, w.overburden[i].bottom, w.saturated_unit_weight[i],
              w.unit_weight[i]);
    sik.write("%f %f\n", w.seismic_angle[i].top, w.seismic_angle[i].bottom);
    sik.write("%lf %lf %lf\n", w.sum_above_water[i], w.sum_saturated[i], w.sum_in_use[i]);
  }
}

void write_tie_length_section(engine::OutputFile& sik, const tie_length_record& r, std::string_view heading) {
  heading_line(sik, heading);
  sik.write("%d %d %d\n", static_cast<int>(r.segments.size()), r.reserved, r.active_count);
  sik.write("%f %f %f %f %f\n", r.active_reach, r.passive_reach, r.distance, elevation(r.rising_depth), r.offset);
  for (const plane_segment& s : r.segments) {
    sik.write("%f %f %f %f\n", elevation(s.lower_depth), s.height, s.angle, s.extent);
  }
  sik.write("%d %f %f %f %f %f\n", r.backfill_kind, elevation(r.zone_top), r.zone_top_width, elevation(r.zone_bottom),
            r.zone_bottom_width, r.zone_angle);
  sik.write("%f %f %f %d %f %f\n", elevation(r.plate_top), elevation(r.plate_bottom),
            elevation(r.anchorage_tie_depth), r.reduction_flag, r.crossing_depth, r.crossing_distance);
  sik.write("%f\n", r.group_head_offset);
}

}  // namespace hikae
