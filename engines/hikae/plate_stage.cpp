/*
 * Computes the earth pressures on both sides of the anchor plate and cuts them to the plate's
 * height. For each computed case the soil profile is cut at the rising depth, split at the
 * residual water and given that side's surcharge and friction. The seismic case then gets its
 * seismic angles, the shared pressure routines run on row copies, and the results return to the
 * layer table from which the slices are taken. The passive reduction is a later, separate step
 * that relies on the top-layer values stored with the passive slices.
 */
#include "engines/hikae/plate_stage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engines/common/layer_pressures.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/anchor_soil.h"
#include "engines/hikae/angles.h"
#include "engines/hikae/plate_wedge.h"
#include "formats/failang_dat.h"

namespace hikae {

namespace {

// A layer starting less than this above the rising depth counts as lying below it, which keeps
// rounding noise from adding a sliver.
constexpr double kCutTolerance = 0.0001;
// Pieces that reach less than this into the plate's height are dropped.
constexpr double kSliceTolerance = 0.001;


// The input's table of the case's two by-case tables (towing as ordinary).
int table_case(int load_case) { return load_case == kSeismicCase ? kSeismicCase : kOrdinaryCase; }

// The profile above the rising depth of the case.
anchor_soil_table profile_above(const anchor_soil_table& source, double rising_depth) {
  // Only the table-wide values are copied here; count starts at zero and grows with the rows.
  anchor_soil_table base;
  base.wall_friction = source.wall_friction;
  base.ground_slope = source.ground_slope;
  base.surcharge = source.surcharge;
  base.indices = source.indices;
  // Whole layers are kept: one that straddles the rising depth keeps its full thickness. With a
  // rising depth of 10, a layer from 0 to 30 stays 0 to 30. The loop stops at the first layer that
  // starts too deep, so rows must run downwards.
  for (int i = 0; i < source.count && source.depth[i].top < rising_depth - kCutTolerance; ++i) {
    copy_layer_row(source, i, base, base.count++);
  }
  return base;
}

// The user's plate pressures of a case above the rising depth, as elevations.
formats::CalDatPressureTable user_pressures(const engine::DepthDatum& datum, const arbitrary_layer_table& table,
                                            double rising_depth) {
  formats::CalDatPressureTable given;
  // The same cut as in profile_above, so the given pressures and the soil rows end at the same
  // depth.
  for (int r = 0; r < table.count && table.rows[r].top < rising_depth - kCutTolerance; ++r) {
    const arbitrary_layer_row& row = table.rows[r];
    given.entries[given.count++] = {datum.level_of(row.top), datum.level_of(row.bottom), row.first, row.second};
  }
  return given;
}

// Shared by the active and passive row types, which need the same member names for this. The table
// holds depths and degrees; the rows take elevations and radians.
template <typename Row>
void fill_common(const engine::DepthDatum& datum, const anchor_soil_table& t, int i, Row& row) {
  row.top_level = datum.level_of(t.depth[i].top);
  row.thickness = t.thickness[i];
  row.unit_weight = t.unit_weight[i];
  row.saturated_unit_weight = t.saturated_unit_weight[i];
  row.beta = radians(t.ground_slope);
  row.soil_kind = t.soil_kind[i];
  row.phi = radians(t.phi[i]);
  // Both friction fields get one value because side_table has already picked the friction of the
  // case. The surcharge below is doubled for the same reason.
  row.delta_ordinary = row.delta_seismic = radians(t.wall_friction);
  row.psi = radians(t.wall_angle[i]);
  row.theta[0] = radians(t.seismic_angle[i].top);
  row.theta[1] = radians(t.seismic_angle[i].bottom);
  row.overburden[0] = t.overburden[i].top;
  row.overburden[1] = t.overburden[i].bottom;
  row.cohesion[0] = t.cohesion[i].top;
  row.cohesion[1] = t.cohesion[i].bottom;
  row.surcharge[0] = row.surcharge[1] = t.surcharge;
}

// Rows of a table and the closing row that carries the last bottom.
template <typename Row>
std::vector<Row> layer_rows(const engine::DepthDatum& datum, const anchor_soil_table& t) {
  // One row more than there are layers, so an empty table still gives one default row.
  std::vector<Row> rows(static_cast<std::size_t>(t.count) + 1);
  for (int i = 0; i < t.count; ++i) fill_common(datum, t, i, rows[static_cast<std::size_t>(i)]);
  if (t.count > 0) rows.back().top_level = datum.level_of(t.depth[t.count - 1].bottom);
  return rows;
}

// Fills the coefficients, intensities and collapse angles of the active table. The pressures come
// either from the user's table or from the soil formulas, and both ways leave them in strengths,
// so one loop copies them back. The seismic angles must already be in the table, since layer_rows
// reads them.
void active_pressures(const hikae_input& input, int load_case, const arbitrary_layer_table& user, double rising_depth,
                      anchor_soil_table& a) {
  const engine::Rounding rounding = input.rounding();
  std::vector<engine::active_layer_row> rows = layer_rows<engine::active_layer_row>(input.tie_datum(), a);
  std::vector<engine::active_strength_row> strengths(rows.size());
  const int row_count = static_cast<int>(rows.size());
  if (input.arbitrary_flag == 1) {
    engine::merge_arbitrary_active(rounding, 0, row_count, rows, strengths,
                                   user_pressures(input.tie_datum(), user, rising_depth));
  } else {
    engine::ActivePressureSettings settings;
    settings.default_ordinary_angle_deg = input.default_angle_normal[0];
    settings.default_seismic_angle_deg = input.default_angle_seismic[0];
    settings.negative_root_method = input.negative_root_method;
    // The band below the front wall's design sea bottom has no place behind
    // the plate: each cohesive point takes its own apparent coefficient.
    settings.seismic_method = engine::kPointwiseSeismicClayMethod;
    settings.ordinary_method = input.clay_active_method;
    settings.consolidation_coefficient = input.consolidation_coefficient;
    settings.seismic_formula = input.seismic_clay_formula;
    settings.upper_comparison = input.clay_comparison_upper;
    settings.lower_comparison = input.clay_comparison_lower;
    // Towing is passed as 0, like the ordinary case; only the seismic case passes 1.
    engine::compute_active_pressures(rounding, settings, load_case == kSeismicCase ? 1 : 0,
                                     {rows, strengths, 0, row_count});
  }
  // Runs over the layers of the table and so leaves out the closing row.
  for (int i = 0; i < a.count; ++i) {
    const auto& s = strengths[static_cast<std::size_t>(i)];
    const auto& row = rows[static_cast<std::size_t>(i)];
    a.pressure_coefficient[i] = {s.k[0], s.k[1]};
    a.first_intensity[i] = {s.first[0], s.first[1]};
    a.second_intensity[i] = {s.second[0], s.second[1]};
    // Only the design value is floored at zero, since soil cannot pull on the plate. The two
    // intensities above keep their sign, so a negative value stays visible in the result tables.
    a.design_intensity[i] = {std::max(s.pressure[0], 0.0), std::max(s.pressure[1], 0.0)};
    a.collapse_angle[i] = {degrees(row.collapse_angle[0]), degrees(row.collapse_angle[1])};
  }
}

// Works like active_pressures with the passive routines and the second of each pair of default
// angles.
void passive_pressures(const hikae_input& input, int load_case, const arbitrary_layer_table& user,
                       double rising_depth, anchor_soil_table& p) {
  const engine::Rounding rounding = input.rounding();
  std::vector<engine::passive_layer_row> rows = layer_rows<engine::passive_layer_row>(input.tie_datum(), p);
  std::vector<engine::passive_strength_row> strengths(rows.size());
  const int row_count = static_cast<int>(rows.size());
  if (input.arbitrary_flag == 1) {
    engine::merge_arbitrary_passive(rounding, 0, row_count, rows, strengths,
                                    user_pressures(input.tie_datum(), user, rising_depth));
  } else {
    engine::compute_passive_pressures(rounding, input.default_angle_normal[1], input.default_angle_seismic[1],
                                      input.seismic_passive_angle_method, load_case == kSeismicCase ? 1 : 0,
                                      formats::kAnchorPlatePassiveSide, {rows, strengths, 0, row_count});
  }
  for (int i = 0; i < p.count; ++i) {
    const auto& s = strengths[static_cast<std::size_t>(i)];
    const auto& row = rows[static_cast<std::size_t>(i)];
    p.pressure_coefficient[i] = {s.kp[0], s.kp[1]};
    // The passive side has a single pressure and no pair to compare, so both intensities are
    // cleared.
    p.first_intensity[i] = {};
    p.second_intensity[i] = {};
    p.design_intensity[i] = {std::max(s.pressure[0], 0.0), std::max(s.pressure[1], 0.0)};
    p.collapse_angle[i] = {degrees(row.collapse_angle[0]), degrees(row.collapse_angle[1])};
  }
}

// The layers of a side split at the plate's top and bottom, and the slices
// between them.
std::vector<pressure_slice> plate_slices(const anchor_soil_table& side, const hikae_input& input) {
  anchor_soil_table at_top;
  anchor_soil_table at_both;
  int above = 0;
  // Two splits in a row put layer borders at the plate's top and bottom, so the intensities at the
  // plate's edges come from the split and each piece lies wholly inside or outside the plate.
  split_layers_at_level(kKeepUnitWeights, side, at_top, input.plate_top, above);
  split_layers_at_level(kKeepUnitWeights, at_top, at_both, input.plate_bottom, above);
  std::vector<pressure_slice> slices;
  for (int i = 0; i < at_both.count; ++i) {
    const layer_pair depth = at_both.depth[i];
    // For a layer from 0 to 30 and a plate from 1 to 3, the pieces are 0-1, 1-3 and 3-30. The
    // first ends at the plate's top and the last starts at its bottom, so both differences are 0
    // and only 1-3 stays.
    if (depth.bottom - input.plate_top < kSliceTolerance || input.plate_bottom - depth.top < kSliceTolerance) continue;
    slices.push_back({depth.top, depth.bottom, at_both.design_intensity[i].top, at_both.design_intensity[i].bottom});
  }
  return slices;
}

// One side of the plate in one case: the profile split at the residual water
// level, its surcharge and wall friction, cohesion and overburden.
anchor_soil_table side_table(const anchor_soil_table& base, const hikae_input& input, int load_case, WedgeSide side) {
  const engine::Rounding rounding = input.rounding();
  anchor_soil_table t;
  int above = 0;
  // This split sets the unit weights above and below the water, whereas the splits in plate_slices
  // keep them. It has to come first, as the later steps work on the layers it makes.
  split_layers_at_level(kSetUnitWeights, base, t, input.residual_water, above);
  const int s = static_cast<int>(side);
  const bool with_surcharge = input.surcharge_flags[static_cast<std::size_t>(s)] == 1;
  t.surcharge = with_surcharge ? input.surcharge[static_cast<std::size_t>(table_case(load_case))] : 0.0;
  // The friction values lie in pairs, one pair per table case and one value per side, hence 2 ·
  // case + side.
  t.wall_friction = input.anchor_wall_friction[static_cast<std::size_t>(2 * table_case(load_case) + s)];
  apply_cohesion_by_depth(rounding, t, input.cohesion_reference);
  return t;
}

}  // namespace

void plate_pressures(const hikae_tables& tables, const std::array<double, kCaseCount>& rising_depth,
                     plate_stage_result& result) {
  const hikae_input& input = tables.input;
  result.safety.plate_top = input.plate_top;
  result.safety.plate_bottom = input.plate_bottom;
  result.safety.plate_tie_level = input.plate_tie_level;
  // One source profile serves both sides and all cases: the replacement soil for switch 2,
  // otherwise the land side.
  const anchor_soil_table& source = input.replacement_switch == 2 ? tables.replacement : tables.land;
  for (int c = 0; c < kCaseCount; ++c) {
    // A skipped case leaves its entries in result as they were.
    if (!case_computed(input, c)) continue;
    const double z = rising_depth[static_cast<std::size_t>(c)];
    const anchor_soil_table base = profile_above(source, z);
    anchor_soil_table a = side_table(base, input, c, WedgeSide::Active);
    anchor_soil_table p = side_table(base, input, c, WedgeSide::Passive);
    // The coefficients are worked out in a separate table that stays in result, then copied back.
    // This must precede the pressure calls, which read the seismic angles from the layer table.
    if (c == kSeismicCase) {
      for (auto [table, work] : {std::pair{&a, &result.seismic[0]}, std::pair{&p, &result.seismic[1]}}) {
        prepare_anchor_layers(*table, *work, input);
        apparent_seismic_coefficients(*work, input);
        copy_seismic_back(*work, *table);
      }
    }
    const int by_case = table_case(c);
    active_pressures(input, c, tables.plate_active.by_case[static_cast<std::size_t>(by_case)], z, a);
    passive_pressures(input, c, tables.plate_passive.by_case[static_cast<std::size_t>(by_case)], z, p);
    result.active_layers[static_cast<std::size_t>(c)] = a;
    result.passive_layers[static_cast<std::size_t>(c)] = p;

    pressure_strip_table& active = result.active_strips[static_cast<std::size_t>(c)];
    pressure_strip_table& passive = result.passive_strips[static_cast<std::size_t>(c)];
    // Starting from empty tables clears any reduction or strips left from an earlier run with the
    // same result.
    active = {};
    passive = {};
    active.slices = plate_slices(a, input);
    passive.slices = plate_slices(p, input);
    // The reduction later needs the top layer's values, and only for the passive side. The layer
    // has already been split at the water, so its thickness ends at the water level if that lies
    // inside it.
    if (p.count > 0) {
      passive.top_kind = p.soil_kind[0];
      passive.top_kp = p.pressure_coefficient[0].bottom;
      passive.top_unit_weight = p.wet_unit_weight[0];
      passive.top_thickness = p.thickness[0];
    }
  }
}

// Lowers the passive resistance by the triangle of pressure above the crossing of the failure
// planes. The wedge trace must come first because it yields the depth and fills the crossing point
// in record that the last check reads.
void reduce_passive_resistance(const hikae_input& input, const anchor_soil_table& land_passive,
                               const anchor_soil_table& replacement_passive, tie_length_planes& record,
                               pressure_strip_table& passive) {
  const engine::Rounding rounding = input.rounding();
  passive.reduced = 1;
  record.reduction_flag = 1;
  const double l = input.plate_bottom - input.tie_level;
  const double distance = input.distance;
  const bool zone = record.backfill_kind == kBackfillZone;
  // The backfill zone is a quadrilateral against the wall, with x the distance from the wall and y
  // the negative depth. The first corner is repeated at the end to close it.
  const std::vector<double> x = {0.0, record.zone_top_width, record.zone_bottom_width, 0.0, 0.0};
  const std::vector<double> y = {-record.zone_top, -record.zone_top, -record.zone_bottom, -record.zone_bottom,
                                 -record.zone_top};
  const int reverse = polygon_is_counterclockwise(x, y);
  // Tells whether the plate's foot stands in the backfill zone. Without a zone it counts as
  // inside.
  const int zone_test = zone ? point_in_polygon(distance, -l, x, y, reverse) : kInsidePolygon;

  const double h = plate_passive_wedge(zone_test, distance, land_passive, replacement_passive, l, input, record);
  passive.reduction_depth = h;
  // The force at the end uses one coefficient and one unit weight and has no cohesion term, so a
  // cohesive top layer is refused.
  if (passive.top_kind == formats::kCohesiveSoil) {
    platform::fatal_error("(ERROR)-地表面直下の土層は粘性土です.港湾基準による土圧低減は行えません.");
  }
  // Below the first layer the stored coefficient and unit weight no longer apply. A depth equal to
  // the layer's thickness still passes.
  if (h > passive.top_thickness)
    platform::fatal_error("(ERROR)-土圧を低減する深度が、土層第１層目の層厚を超えています.");
  if (zone && point_in_polygon(record.crossing_distance, -(input.ground_top + record.crossing_depth), x, y, reverse) ==
                  kInsidePolygon) {
    platform::fatal_error(
        "(ERROR)-裏込め土内で主働・受働崩壊面の交点が発生します."
        "現在の設定では控え版の安定に用いる土圧は置き換え土です.");
  }
  // The area of a pressure triangle: with Kp 3, 18 kN/m3 and h = 1.286 it is 3 · 18 · 1.286² / 2 =
  // 44.652.
  passive.reduction_force = rounding.round_to_decimals(passive.top_kp * passive.top_unit_weight * h * h / 2.0, 3);
}

}  // namespace hikae
