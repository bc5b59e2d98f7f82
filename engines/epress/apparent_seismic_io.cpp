/*
 * Writes one side's apparent seismic table as plain text and reads it back. The text has no field
 * names, so the order of the numbers is the format: a value added, dropped or moved in the writer
 * needs the same change in the reader. The reader fills the caller's table while it checks. The
 * two header lines come first, because the layer count from them limits the index checks and the
 * number of layers read. Each layer is then compared with the one before it.
 */
#include "engines/epress/apparent_seismic_io.h"

#include <string>

#include "formats/readers.h"

namespace epress {

// Reals are printed with %lf, six decimals, so a value read back can differ from the one in memory
// by up to 0.0000005.
void write_apparent_seismic(std::FILE* file, const apparent_seismic_table& t) {
  std::fprintf(file, "%s\n",
               t.side == kLandSide ? "$ 見かけの震度[主働側]" : "$ 見かけの震度[受働側]");
  std::fprintf(file, "%d %d %d %d %d %d %d\n", t.side, t.layer_count, t.surface_layer,
               t.water_layer, t.water_layer_handling, t.band_method, t.top_switch);
  std::fprintf(file, "%lf %lf %d %d %lf %lf %d\n", t.design_kh, t.given_coefficient,
               t.apparent_switch, t.rounding_method, t.design_sea_bottom, t.water_unit_weight,
               t.digits);
  // Keeps the loop inside rows, which has kMaxSeismicLayers entries.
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

using engine::ResultFile;
using engine::ResultLine;

// The values of the section's switches and kinds as the engine writes them.
constexpr int kLastSoilKind = 2;  // sandy, cohesive, c-phi
// Also the initial value of formula_code, so a layer that got no coefficient is accepted when read
// back.
constexpr int kNoFormula = 0;     // a layer whose coefficient was not computed

// Reads the five lines of a layer; `above` is the layer before it, if any.
void read_layer(ResultFile& file, apparent_seismic_row& r, const apparent_seismic_row* above) {
  // Each ResultLine hands out its values from left to right, so the order of the calls below must
  // follow the writer's argument order.
  ResultLine l1 = file.line();
  r.soil_kind = file.within_range(l1.integer(), 0, kLastSoilKind, "土質");
  r.level[0] = l1.drawn();
  r.level[1] = l1.drawn();
  // The layers run down from the top, each from its top to its bottom.
  if (r.level[1] > r.level[0] || (above != nullptr && r.level[0] > above->level[0])) {
    // Checked before the rest of the line is taken, so the message names the layer's first line.
    // Equal levels pass: a layer from -5 to -5 is accepted.
    l1.refuse("層の標高の順序が正しくありません");
  }
  r.thickness = l1.real();
  r.band_thickness = l1.real();
  r.saturated_unit_weight = l1.real();
  r.unit_weight = l1.real();
  ResultLine l2 = file.line();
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
  ResultLine l3 = file.line();
  r.sum_a = l3.real();
  r.sum_b = l3.real();
  r.sum_c = l3.real();
  ResultLine l4 = file.line();
  r.k[0] = l4.real();
  r.k[1] = l4.real();
  // Top code first, then bottom, each from 0 to 2.
  for (int& code : r.formula_code) {
    code = file.within_range(l4.integer(), kNoFormula, kApparentCoefficient, "震度の算定式");
  }
  r.theta[0] = l4.real();
  r.theta[1] = l4.real();
  ResultLine l5 = file.line();
  r.band_k[0] = l5.real();
  r.band_k[1] = l5.real();
  r.band_theta[0] = l5.real();
  r.band_theta[1] = l5.real();
  r.band_sum_b = l5.real();
  r.band_sum_c = l5.real();
}

}  // namespace

void read_apparent_seismic(ResultFile& file, apparent_seismic_table& t) {
  ResultLine head = file.line();
  // The side comes from this number, not from the wording of the heading.
  t.side = file.within_range(head.integer(), kLandSide, kSeaSide, "見かけの震度の側");
  // Must be limited before anything else uses it: the loop at the end indexes rows up to this
  // count.
  t.layer_count = file.count(head.integer(), kMaxSeismicLayers, "見かけの震度の層数");
  // The layers that start at the ground top and the water level, -1 when none
  // does.
  t.surface_layer = file.within_range(head.integer(), -1, t.layer_count, "見かけの震度の地表面の層");
  t.water_layer = file.within_range(head.integer(), -1, t.layer_count, "見かけの震度の水位の層");
  t.water_layer_handling = file.within_range(head.integer(), engine::kWaterLevelSeismicDomain);
  t.band_method = file.within_range(head.integer(), engine::kSeismicClayMethodDomain);
  // Both limits are 0, so every other value is refused.
  t.top_switch = file.within_range(head.integer(), 0, 0, "天端位置の震度の計算SW");
  ResultLine values = file.line();
  t.design_kh = values.real();
  t.given_coefficient = values.real();
  t.apparent_switch = file.within_range(values.integer(), engine::kApparentSeismicDomain);
  t.rounding_method = file.within_range(values.integer(), engine::kCoefficientRoundingDomain);
  t.design_sea_bottom = values.drawn();
  t.water_unit_weight = values.real();
  t.digits = values.digits();
  // The first layer has no predecessor and gets a null pointer. Rows from layer_count on are not
  // touched and keep what the caller's table held.
  for (int i = 0; i < t.layer_count; ++i) read_layer(file, t.rows[i], i > 0 ? &t.rows[i - 1] : nullptr);
}

}  // namespace epress
