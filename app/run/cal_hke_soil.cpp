// CAL_HKE.DAT's closing tables, from the project: the land-side and replacement-soil layers
// with the wall friction angles, the backfill, the installation method of the
// group piles with its bearing values, eight user-given earth-pressure tables
// and the levels at which the anchorage's bending moment is reported.

#include "app/run/cal_hke_parts.h"
#include "app/run/engine_values.h"
#include "project/anchorage_inputs.h"

namespace run {

namespace {

// A layer as the engine takes it: no friction angle for clay, no cohesion
// for sand, a vertical wall.
formats::CalHkeSoilLayer soil_layer(std::int16_t cal_mode, const app::SoilLayerRow& row, const app::PileSoilRow& pile) {
  formats::CalHkeSoilLayer layer;
  layer.top = row.top_level;
  layer.wet_unit_weight = row.unit_weight[0];
  layer.effective_unit_weight = effective_unit_weight(cal_mode, row);
  layer.saturated_unit_weight = row.unit_weight[1];
  layer.soil_kind = row.kind();
  layer.phi = row.kind() == formats::kCohesiveSoil ? 0.0 : row.strength[0];
  if (row.kind() != formats::kSandySoil) {
    layer.cohesion_c0 = row.strength[1];
    layer.cohesion_gradient = row.strength[2];
  }
  layer.wall_angle = 0.0;
  layer.mean_n = pile.mean_n;
  layer.push_in_friction = pile.negative_friction[0];
  layer.pull_out_friction = pile.negative_friction[1];
  return layer;
}

struct SoilTable {
  const std::array<app::SoilLayerRow, 16>& layers;
  const std::array<app::PileSoilRow, 16>& pile_soil;
  const app::Doubles<3>& friction_normal;
  const app::Doubles<3>& friction_seismic;
};

formats::CalHkeSoilTable soil_table(const app::ProjectData& p, const SoilTable& table) {
  formats::CalHkeSoilTable file;
  for (const int r : used_soil_rows(table.layers)) {
    const std::size_t row = static_cast<std::size_t>(r);
    file.layers.push_back(soil_layer(p.cal_mode, table.layers[row], table.pile_soil[row]));
  }
  file.last_bottom = p.basic_conditions.last_layer_bottom_level;
  file.wall_friction = {table.friction_normal[0], table.friction_normal[1], table.friction_seismic[0],
                        table.friction_seismic[1]};
  file.ground_slope = 0.0;
  return file;
}

void fill_backfill(formats::CalHkeValues& v, const app::SoilLayers& soil) {
  v.backfill_top = soil.backfill_top_level;
  v.backfill_bottom = soil.backfill_bottom_level;
  v.backfill_top_width = soil.backfill_top_width;
  v.backfill_slope = soil.backfill_slope;
}

// The installation method of the group piles and, for driven, bored and
// embedded piles, the values their bearing capacity needs (push-in pile
// first, then pull-out pile; 0 where the method takes none).
void fill_pile_bearing(formats::CalHkeValues& v, const app::AnchorPileGroup& g) {
  v.installation_method = g.driving_method;
  for (const std::size_t pile : {0u, 1u}) {
    const std::array<const double*, 2> inputs = app::bearing_inputs(g, pile);
    for (std::size_t k = 0; k < inputs.size(); ++k) v.bearing.values[pile][k] = inputs[k] ? *inputs[k] : 0.0;
  }
  if (g.driving_method == 2) {
    v.bearing.tip_treatment = g.bored_tip_method;
    v.bearing.skin_friction_option = g.skin_friction_code;
  }
}

formats::CalHkeList<formats::CalHkeUserRow> angle_table(const app::ArbitraryPressureTable& t) {
  formats::CalHkeList<formats::CalHkeUserRow> table;
  table.count = t.row_count;
  for (std::size_t r = 0; r < table_rows(t); ++r) {
    table.entries.push_back({t.levels[r][0], t.levels[r][1], t.active_angles[r], t.passive_angles[r]});
  }
  return table;
}

formats::CalHkeList<formats::CalHkeUserRow> pressure_table(const app::ArbitraryPressureTable& t) {
  formats::CalHkeList<formats::CalHkeUserRow> table;
  table.count = t.row_count;
  for (std::size_t r = 0; r < table_rows(t); ++r) {
    table.entries.push_back({t.levels[r][0], t.levels[r][1], t.pressures[r][0], t.pressures[r][1]});
  }
  return table;
}

// Tables 1 (land side) and 3 (replacement soil) pass their collapse angles,
// tables 4 and 5 (anchor plate, active and passive side) their pressures;
// each normal then seismic case. Table 2, the sea side, is not written here.
void fill_user_tables(formats::CalHke& file, const app::ArbitraryPressure& pressure) {
  const auto& tables = pressure.arbitrary_tables;
  file.land_angles = {angle_table(tables[0][0]), angle_table(tables[0][1])};
  file.replacement_angles = {angle_table(tables[2][0]), angle_table(tables[2][1])};
  file.plate_active = {pressure_table(tables[3][0]), pressure_table(tables[3][1])};
  file.plate_passive = {pressure_table(tables[4][0]), pressure_table(tables[4][1])};
}

formats::CalHkeList<double> moment_levels(const app::Anchorage& a) {
  formats::CalHkeList<double> levels;
  levels.count = a.anchorage_moment_level_count;
  const std::size_t length = list_length(a.anchorage_moment_level_count, a.anchorage_moment_levels.size());
  levels.entries.assign(a.anchorage_moment_levels.begin(),
                        a.anchorage_moment_levels.begin() + static_cast<std::ptrdiff_t>(length));
  return levels;
}

}  // namespace

void fill_hke_soil_and_tables(formats::CalHke& file, const app::ProjectData& project) {
  const auto& basic = project.basic_conditions;
  const auto& soil = project.soil_layers;
  file.land = soil_table(
      project, {soil.active_layers, soil.active_pile_soil, basic.wall_friction_normal, basic.wall_friction_seismic});
  file.replacement = soil_table(project, {soil.replacement_layers, soil.replacement_pile_soil,
                                          basic.anchorage_wall_friction_normal, basic.anchorage_wall_friction_seismic});
  fill_backfill(file.values, soil);
  fill_pile_bearing(file.values, project.anchor_pile_group);
  fill_user_tables(file, project.arbitrary_pressure);
  file.moment_levels = moment_levels(project.anchorage);
}

}  // namespace run
