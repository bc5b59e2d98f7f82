#include "engines/epress/apparent_seismic_io.h"

#include <string>

#include "formats/readers.h"

namespace epress {

void write_apparent_seismic(std::FILE* file, const apparent_seismic_table& t) {
  std::fprintf(file, "%s\n",
               t.side == kLandSide ? "$ 見かけの震度[主働側]" : "$ 見かけの震度[受働側]");
  std::fprintf(file, "%d %d %d %d %d %d %d\n", t.side, t.layer_count, t.surface_layer,
               t.water_layer, t.water_layer_handling, t.band_method, t.top_switch);
  std::fprintf(file, "%lf %lf %d %d %lf %lf %d\n", t.design_kh, t.given_coefficient,
               t.apparent_switch, t.rounding_method, t.design_sea_bottom, t.water_unit_weight,
               t.digits);
  const int count = t.layer_count < kMaxSeismicLayers ? t.layer_count : kMaxSeismicLayers;
  for (int i = 0; i < count; ++i) {
    const apparent_seismic_row& r = t.rows[i];
    std::fprintf(file, "%d %lf %lf %lf %lf %lf %lf\n", r.soil_kind, r.level[0], r.level[1],
                 r.thickness, r.band_thickness, r.saturated_unit_weight, r.unit_weight);
    std::fprintf(file, "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r.overburden[0],
                 r.overburden[1], r.band_overburden[0], r.band_overburden[1], r.surcharge[0],
                 r.surcharge[1], r.water_depth[0], r.water_depth[1], r.band_water_depth[0],
                 r.band_water_depth[1]);
    std::fprintf(file, "%lf %lf %lf\n", r.sum_a, r.sum_b, r.sum_c);
    std::fprintf(file, "%lf %lf %d %d %lf %lf\n", r.k[0], r.k[1], r.formula_code[0],
                 r.formula_code[1], r.theta[0], r.theta[1]);
    std::fprintf(file, "%lf %lf %lf %lf %lf %lf\n", r.band_k[0], r.band_k[1], r.band_theta[0],
                 r.band_theta[1], r.band_sum_b, r.band_sum_c);
  }
}

namespace {

void read_layer(std::FILE* file, std::string_view file_name, apparent_seismic_row& r) {
  engine::DataLine l1(file, file_name);
  r.soil_kind = l1.integer();
  r.level[0] = l1.real();
  r.level[1] = l1.real();
  r.thickness = l1.real();
  r.band_thickness = l1.real();
  r.saturated_unit_weight = l1.real();
  r.unit_weight = l1.real();
  engine::DataLine l2(file, file_name);
  r.overburden[0] = l2.real();
  r.overburden[1] = l2.real();
  r.band_overburden[0] = l2.real();
  r.band_overburden[1] = l2.real();
  r.surcharge[0] = l2.real();
  r.surcharge[1] = l2.real();
  r.water_depth[0] = l2.real();
  r.water_depth[1] = l2.real();
  r.band_water_depth[0] = l2.real();
  r.band_water_depth[1] = l2.real();
  engine::DataLine l3(file, file_name);
  r.sum_a = l3.real();
  r.sum_b = l3.real();
  r.sum_c = l3.real();
  engine::DataLine l4(file, file_name);
  r.k[0] = l4.real();
  r.k[1] = l4.real();
  r.formula_code[0] = l4.integer();
  r.formula_code[1] = l4.integer();
  r.theta[0] = l4.real();
  r.theta[1] = l4.real();
  engine::DataLine l5(file, file_name);
  r.band_k[0] = l5.real();
  r.band_k[1] = l5.real();
  r.band_theta[0] = l5.real();
  r.band_theta[1] = l5.real();
  r.band_sum_b = l5.real();
  r.band_sum_c = l5.real();
}

}  // namespace

int read_apparent_seismic(std::FILE* file, std::string_view file_name, apparent_seismic_table& t) {
  engine::DataLine head(file, file_name);
  t.side = head.integer();
  t.layer_count = head.integer();
  t.surface_layer = head.integer();
  t.water_layer = head.integer();
  t.water_layer_handling = head.integer();
  t.band_method = head.integer();
  t.top_switch = head.integer();
  engine::DataLine values(file, file_name);
  t.design_kh = values.real();
  t.given_coefficient = values.real();
  t.apparent_switch = values.integer();
  t.rounding_method = values.integer();
  t.design_sea_bottom = values.real();
  t.water_unit_weight = values.real();
  t.digits = values.digits();
  for (int i = 0; i < t.layer_count && i < kMaxSeismicLayers; ++i) read_layer(file, file_name, t.rows[i]);
  // Layers beyond the capacity are read past, up to the end of the file.
  apparent_seismic_row dropped;
  for (int i = kMaxSeismicLayers; i < t.layer_count && !std::feof(file); ++i) {
    read_layer(file, file_name, dropped);
  }
  if (t.layer_count < 0) t.layer_count = 0;
  if (t.layer_count > kMaxSeismicLayers) t.layer_count = kMaxSeismicLayers;
  return 0;
}

}  // namespace epress
