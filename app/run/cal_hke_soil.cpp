// CAL_HKE.DAT, the closing tables: the land-side and replacement-soil layers
// with the wall friction angles, the backfill, the installation method of the
// group piles with its bearing values, eight user-given earth-pressure tables
// and the levels at which the anchorage's bending moment is reported.

#include "app/run/cal_hke_parts.h"
#include "app/run/engine_blocks.h"
#include "app/run/engine_values.h"

namespace run {

namespace {

constexpr std::int16_t kClay = 1;

void write_soil_row(EngineLines& out, std::int16_t cal_mode, const app::SoilLayerRow& row,
                    const app::PileSoilRow& pile) {
  out.fixed(row.top_level, 2, "$土層上限の標高");
  out.fixed(row.unit_weight[0], 3, "$土の単重[湿潤]");
  out.fixed(effective_unit_weight(cal_mode, row), 3, "$土の単重[有効]");
  out.fixed(row.unit_weight[1], 3, "$土の単重[飽和]");
  out.integer(row.soil_kind + 1, "$土性");
  if (row.soil_kind == kClay) {
    out.value("0.0 ", "$内部摩擦角");
  } else {
    out.fixed(row.strength[0], 1, "$内部摩擦角");
  }
  write_cohesions(out, row);
  out.value("0.0 ", "$壁面が鉛直となす角");
  out.fixed(pile.mean_n, 1, "$土層の平均N値");
  out.integer(pile.negative_friction[0], "$押し込み杭の負の周面摩擦フラグ");
  out.integer(pile.negative_friction[1], "$引き抜き杭の負の周面摩擦フラグ");
}

struct SoilTable {
  std::string_view title;
  const std::array<app::SoilLayerRow, 16>& layers;
  const std::array<app::PileSoilRow, 16>& pile_soil;
  const app::Doubles<3>& friction_normal;
  const app::Doubles<3>& friction_seismic;
  std::string_view friction_labels[4];
};

void write_soil_table(EngineLines& out, const app::ProjectData& p, const SoilTable& table) {
  out.title(table.title);
  const std::vector<int> rows = used_soil_rows(table.layers);
  out.integer(static_cast<std::int64_t>(rows.size()), "$土層数");
  for (const int r : rows) {
    const std::size_t row = static_cast<std::size_t>(r);
    write_soil_row(out, p.cal_mode, table.layers[row], table.pile_soil[row]);
  }
  out.fixed(p.basic_conditions.last_layer_bottom_level, 2, "$土層上限の標高");
  out.fixed(table.friction_normal[0], 1, table.friction_labels[0]);
  out.fixed(table.friction_normal[1], 1, table.friction_labels[1]);
  out.fixed(table.friction_seismic[0], 1, table.friction_labels[2]);
  out.fixed(table.friction_seismic[1], 1, table.friction_labels[3]);
  out.value("0.0 ", "$地表面傾斜角");
}

void write_backfill(EngineLines& out, const app::SoilLayers& soil) {
  out.fixed(soil.backfill_top_level, 2, "$裏込め土天端高");
  out.fixed(soil.backfill_bottom_level, 2, "$裏込め土下端高");
  out.fixed(soil.backfill_top_width, 2, "$裏込め土天端幅");
  out.fixed(soil.backfill_slope, 1, "$裏込め土勾配");
}

// V of a bored pile by its tip treatment: the N value or qu that the tip
// resistance is computed from (0 for the fixed resistances).
double bored_tip_value(const app::AnchorPileGroup& g, std::size_t pile) {
  switch (g.bored_tip_method) {
    case 1:
      return g.bearing_n_values[2][pile];
    case 2:
      return g.bearing_n_values[3][pile];
    case 3:
      return g.bearing_n_values[4][pile];
    case 5:
      return g.bearing_qu[0][pile];
    default:
      return 0.0;
  }
}

// The installation method of the group piles as a lone integer and, for
// driven, bored and embedded piles, one line of the values its bearing
// capacity needs (push-in pile first, then pull-out pile).
void write_pile_bearing(EngineLines& out, const app::AnchorPileGroup& g) {
  constexpr std::size_t kPush = 0;
  constexpr std::size_t kPull = 1;
  out.bare(formats::integer_form(g.driving_method));
  std::string values;
  switch (g.driving_method) {
    case 1:
      values = formats::number_form(g.bearing_n_values[0][kPush]) + formats::number_form(g.bearing_n_values[1][kPush]) +
               formats::number_form(g.bearing_n_values[0][kPull]) + formats::number_form(g.bearing_n_values[1][kPull]);
      break;
    case 2:
      if (g.bored_tip_method == 1) {
        values = formats::integer_form(1) + formats::number_form(g.bored_ratio[kPush]) +
                 formats::number_form(bored_tip_value(g, kPush)) + formats::number_form(g.bored_ratio[kPull]) +
                 formats::number_form(bored_tip_value(g, kPull));
      } else {
        values = formats::integer_form(g.bored_tip_method) + formats::number_form(bored_tip_value(g, kPush)) +
                 formats::integer_form(0) + formats::number_form(bored_tip_value(g, kPull)) + formats::integer_form(0);
      }
      values += formats::integer_form(g.skin_friction_code);
      break;
    case 3:
      values = formats::number_form(g.embedded_eta[kPush]) + formats::number_form(g.bearing_n_values[5][kPush]) +
               formats::number_form(g.embedded_eta[kPull]) + formats::number_form(g.bearing_n_values[5][kPull]);
      break;
    default:
      return;  // cast-in-place pile: no values
  }
  out.bare(values);
}

void write_angle_table(EngineLines& out, const app::ArbitraryPressureTable& t) {
  out.integer(t.row_count, "$土層数");
  for (std::size_t r = 0; r < table_rows(t); ++r) {
    out.fixed(t.levels[r][0], 2, "$土層上限の標高");
    out.fixed(t.levels[r][1], 2, "$土層下限の標高");
    out.fixed(t.active_angles[r], 1, "$主働崩壊角");
    out.fixed(t.passive_angles[r], 1, "$受働崩壊角");
  }
}

// Tables 1 (land side) and 3 (replacement soil) pass their collapse angles,
// tables 4 and 5 (anchor plate, active and passive side) their pressures;
// each normal then seismic case. Table 2, the sea side, is not written here.
void write_pressure_tables(EngineLines& out, const app::ArbitraryPressure& pressure) {
  const auto& tables = pressure.arbitrary_tables;
  for (const std::size_t table : {0u, 2u}) {
    write_angle_table(out, tables[table][0]);
    write_angle_table(out, tables[table][1]);
  }
  for (const std::size_t table : {3u, 4u}) {
    write_pressure_table(out, tables[table][0]);
    write_pressure_table(out, tables[table][1]);
  }
}

void write_moment_levels(EngineLines& out, const app::Anchorage& a) {
  out.integer(a.anchorage_moment_level_count, "$任意位置曲げモーメント算出個数");
  for (std::size_t i = 0; i < list_length(a.anchorage_moment_level_count, a.anchorage_moment_levels.size());
       ++i) {
    out.fixed(a.anchorage_moment_levels[i], 2, "$標高");
  }
}

}  // namespace

void write_hke_soil_and_tables(EngineLines& out, const app::ProjectData& project) {
  const auto& basic = project.basic_conditions;
  const auto& soil = project.soil_layers;
  write_soil_table(out, project,
                   {"$土質常数データテーブル[主働側]",
                    soil.active_layers,
                    soil.active_pile_soil,
                    basic.wall_friction_normal,
                    basic.wall_friction_seismic,
                    {"$壁面摩擦角[常　時-主働]", "$壁面摩擦角[常　時-受働]", "$壁面摩擦角[地震時-主働]",
                     "$壁面摩擦角[地震時-受働]"}});
  write_soil_table(out, project,
                   {"$土質定数データテーブル[置換え土層]",
                    soil.replacement_layers,
                    soil.replacement_pile_soil,
                    basic.anchorage_wall_friction_normal,
                    basic.anchorage_wall_friction_seismic,
                    {"$控え工側壁面摩擦角[常　時-主働]", "$控え工側壁面摩擦角[常　時-受働]",
                     "$控え工側壁面摩擦角[地震時-主働]", "$控え工側壁面摩擦角[地震時-受働]"}});
  write_backfill(out, soil);
  write_pile_bearing(out, project.anchor_pile_group);
  write_pressure_tables(out, project.arbitrary_pressure);
  write_moment_levels(out, project.anchorage);
}

}  // namespace run
