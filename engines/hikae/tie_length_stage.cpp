/*
 * Finds the distance that the failure planes of each computed case require between front wall and
 * anchorage, and from the largest the tie length. tie_length_stage builds four soil tables for a
 * case, runs the planes on them, applies at most one adjustment of the anchorage, trims the tables
 * and settles the tie angle and length. The helpers share the context, whose input and trial file
 * some of them change, and the case's record, which a later plane calculation overwrites.
 * write_tie_length_output needs the finished result.
 */
#include "engines/hikae/tie_length_stage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/anchor_soil.h"
#include "engines/hikae/angles.h"
#include "engines/hikae/length_sections.h"
#include "engines/hikae/plate_sections.h"
#include "engines/hikae/projection_search.h"
#include "formats/design_modes.h"
#include "formats/trial_files.h"

namespace hikae {

namespace {

using formats::kGivenDistance;

// A layer whose top lies less than this above the cut, or below it, is dropped from the output.
constexpr double kCutTolerance = 0.0001;
// Largest vertical miss allowed between the tie line and the group's tie depth.
constexpr double kFixedTieTolerance = 0.001;
constexpr int kFixedTieIterations = 20;
// Largest change of the projection between two passes that still counts as settled.
constexpr double kProjectionTolerance = 0.005;
constexpr int kProjectionIterations = 50;
// A shortfall below this is no shortfall: 12.00005 required against 12 given passes.
constexpr double kShorterTolerance = 0.0001;
constexpr int kSeismicClayByLayers = 2;
constexpr int kApparentKhWithoutSplit = 3;

// The input's table of a case (the towing case takes the ordinary one).
int table_case(int k) { return k == kSeismicCase ? kSeismicCase : kOrdinaryCase; }

// A read-only view; the functions that change projections or the tie angle go through
// ctx.tables.input instead.
const hikae_input& input_of(const tie_length_context& c) { return c.tables.input; }

// One side of the profile split at the residual water level, with the case's
// surcharge (when its flag is set) and wall friction.
anchor_soil_table side_table(const anchor_soil_table& base, const hikae_input& in, int tc, int surcharge_flag,
                             double wall_friction) {
  // The base table stays as it is, since the same one serves several cases and both sides.
  // Surcharge and friction are set after the split, so they hold whatever the split put there.
  anchor_soil_table t;
  int above = 0;
  split_layers_at_level(kSetUnitWeights, base, t, in.residual_water, above);
  t.surcharge = surcharge_flag == 1 ? in.surcharge[static_cast<std::size_t>(tc)] : 0.0;
  t.wall_friction = wall_friction;
  return t;
}

// The split reads one table and writes another, so the layers are copied first; otherwise the
// source would change while it is read.
void split_at(anchor_soil_table& table, double depth) {
  const anchor_soil_table source = table;
  int above = 0;
  split_layers_at_level(kKeepUnitWeights, source, table, depth, above);
}

// A cohesive layer of the table across the depth.
bool cohesive_layer_across(const anchor_soil_table& t, double depth) {
  // Both comparisons are strict: for depth 8 a layer from 5 to 10 counts, one from 5 to 8 or from
  // 8 to 10 does not.
  for (int i = 0; i < t.count; ++i) {
    if (t.soil_kind[i] == formats::kCohesiveSoil && t.depth[i].top < depth && t.depth[i].bottom > depth) return true;
  }
  return false;
}

// Fills the collapse angles of the four tables, either by merging the user's sets or by computing
// them. The towing case picks the ordinary case's set, yet k itself is passed on. In the computed
// branch the land-side passive angles must come first, because the replacement side may copy them.
void collapse_angles(const tie_length_context& ctx, int k, tie_length_case& c) {
  const hikae_input& in = input_of(ctx);
  const std::size_t tc = static_cast<std::size_t>(table_case(k));
  if (in.arbitrary_flag == 1) {
    const arbitrary_set& land = ctx.tables.land_angles;
    const arbitrary_set& replacement = in.replacement_switch == 2 ? ctx.tables.replacement_angles : land;
    merge_arbitrary_pressure(WedgeSide::Active, c.land_active, land.by_case[tc], k);
    merge_arbitrary_pressure(WedgeSide::Passive, c.land_passive, land.by_case[tc], k);
    merge_arbitrary_pressure(WedgeSide::Active, c.replacement_active, replacement.by_case[tc], k);
    merge_arbitrary_pressure(WedgeSide::Passive, c.replacement_passive, replacement.by_case[tc], k);
    return;
  }
  anchor_active_collapse_angles(c.land_active, k, in);
  anchor_passive_collapse_angles(c.land_passive, k, in);
  anchor_active_collapse_angles(c.replacement_active, k, in);
  if (in.replacement_switch == 2) {
    anchor_passive_collapse_angles(c.replacement_passive, k, in);
  } else {
    // Without replacement soil the passive side is the land side's table:
    // its angles are those just found, the user's among them, and the user
    // is not asked a second time for the same layer.
    c.replacement_passive.collapse_angle = c.land_passive.collapse_angle;
  }
}

// The four tables of case k, ready for the failure planes.
void prepare_case_tables(engine::Rounding rounding, const tie_length_context& ctx, int k, tie_length_case& c) {
  // The steps build on one another: water and sea-bottom splits, copies for the replacement side,
  // cohesion, seismic coefficients, a last split, then the angles. Moving a step changes which
  // tables receive its effect.
  const hikae_input& in = input_of(ctx);
  const int tc = table_case(k);
  const double sea_bottom = in.design_sea_bottom[static_cast<std::size_t>(tc)];
  const auto active = [&](const anchor_soil_table& base) {
    // Wall frictions lie in pairs by case, active at 2 * tc and passive at 2 * tc + 1, so tc = 1
    // reads entries 2 and 3. The active side takes the front wall's array, the passive side the
    // anchor wall's.
    return side_table(base, in, tc, in.surcharge_flags[2], in.front_wall_friction[static_cast<std::size_t>(2 * tc)]);
  };
  const auto passive = [&](const anchor_soil_table& base) {
    return side_table(base, in, tc, in.surcharge_flags[3],
                      in.anchor_wall_friction[static_cast<std::size_t>(2 * tc + 1)]);
  };
  c.land_active = active(ctx.tables.land);
  c.land_passive = passive(ctx.tables.land);
  // Done before the copies below, so that without replacement soil the replacement-side active
  // table carries this boundary too.
  if (in.seismic_clay_method != kSeismicClayByLayers && in.apparent_kh_switch != kApparentKhWithoutSplit) {
    split_at(c.land_active, sea_bottom);
  }
  if (in.replacement_switch == 2) {
    c.replacement_active = active(ctx.tables.replacement);
    c.replacement_passive = passive(ctx.tables.replacement);
  } else {
    c.replacement_active = c.land_active;
    c.replacement_passive = c.land_passive;
  }
  for (anchor_soil_table* t : {&c.land_active, &c.land_passive, &c.replacement_active, &c.replacement_passive}) {
    apply_cohesion_by_depth(rounding, *t, in.cohesion_reference);
  }
  bool marked = false;
  if (k == kSeismicCase) {
    // The order must match c.seismic: the loop pairs the two by index, and write_tie_length_output
    // picks the headings by the same index.
    anchor_soil_table* tables[4] = {&c.land_active, &c.land_passive, &c.replacement_active, &c.replacement_passive};
    for (std::size_t i = 0; i < c.seismic.size(); ++i) {
      prepare_anchor_layers(*tables[i], c.seismic[i], in);
      apparent_seismic_coefficients(c.seismic[i], in);
      copy_seismic_back(c.seismic[i], *tables[i]);
    }
    marked = in.seismic_clay_method == kSeismicClayByLayers && cohesive_layer_across(c.land_active, sea_bottom);
  }
  // With the method by layers, the sea-bottom boundary enters the land-side active table here at
  // the earliest, after the seismic values are copied back, and just when a cohesive layer of the
  // seismic case lies across it. The split changes the layer bounds, so the cohesion by depth is
  // worked out again.
  if (marked || in.seismic_clay_method != kSeismicClayByLayers) {
    split_at(c.land_active, sea_bottom);
    apply_cohesion_by_depth(rounding, c.land_active, in.cohesion_reference);
  }
  // Comes after the last split, so that the angles belong to the final layers.
  collapse_angles(ctx, k, c);
  set_backfill_zone(in.replacement_switch, in.backfill_top, in.backfill_bottom, in.backfill_top_width,
                    in.backfill_slope, c.record);
}

plane_settings settings_of(const tie_length_context& ctx) {
  return plane_settings_of(input_of(ctx), ctx.ground_below_tie);
}

// The pile group's batter angle and its beta of case k.
double group_batter(const tie_length_context& ctx) { return radians(ctx.group->piles[kPushInPile].inclination); }
double group_beta(const tie_length_context& ctx, int k) { return ctx.group->piles[kPushInPile].beta[k][0]; }

// The fixed tie position of a pile group: the tie line reaches the group's
// tie depth at the required distance plus the head's offset. The passive
// plane starts 1/beta along the push-in pile below its head (cos/beta below
// it, sin/beta toward the wall); the record keeps that length along the pile.
void group_fixed_tie_distance(engine::Rounding rounding, const tie_length_context& ctx, tie_length_case& c, int k) {
  // Distance and tie angle depend on each other, so the search starts from a horizontal tie and
  // corrects the angle after each pass. The angle lives in the local settings; the input keeps its
  // own.
  const hikae_input& in = input_of(ctx);
  plane_settings settings = settings_of(ctx);
  settings.tie_angle = 0.0;
  // Must not be zero, as both lengths divide by it. With beta 0.5 and a batter of 20 degrees, a is
  // 0.684, rise is 1.879 and the recorded offset along the pile is 2.
  const double beta = group_beta(ctx, k);
  const double a = std::sin(group_batter(ctx)) / beta;
  const double rise = std::cos(group_batter(ctx)) / beta;
  c.record.group_head_offset = rounding.round_to_decimals(a, 3);
  double l = rise;
  const double z = ctx.neire.rising_depth[static_cast<std::size_t>(k)];
  for (int i = 0; i < kFixedTieIterations; ++i) {
    failure_planes(rounding, PlaneMode::Final, settings, in.projection[static_cast<std::size_t>(k)], c.planes(), z, l,
                   c.record);
    const double d = a + c.record.distance;
    // Follows the tie line over d and compares its depth with the group's. With tie level 1, group
    // level 2 and d = 10, a horizontal tie misses by 1; the next angle is atan(1 / 10) = 5.711
    // degrees, which is accepted if the new d is, say, 10.005, a miss of 0.0005.
    if (std::fabs(d * std::tan(radians(settings.tie_angle)) + in.tie_level - in.group_tie_level) <=
        kFixedTieTolerance) {
      // The planes end at the shifted start point, so the head offset a is added to give the
      // distance the other functions read from the record.
      c.record.distance = d;
      c.record.offset = rounding.round_to_decimals(1.0 / beta, 3);
      return;
    }
    settings.tie_angle = degrees(std::atan2(in.group_tie_level - in.tie_level, d));
    l = a * std::tan(radians(settings.tie_angle)) + rise;
  }
  platform::fatal_error("(ERROR)-[タイ材取付位置固定] 収束計算で前面矢板-控え工間距離が計算できません.");
}

// Gives the case its distance before any adjustment. A pile group under the lateral method needs
// its own search, because its offset changes with the tie angle; the other anchorages have a fixed
// offset.
void first_distance(engine::Rounding rounding, const tie_length_context& ctx, tie_length_case& c, int k) {
  const hikae_input& in = input_of(ctx);
  c.record.group_head_offset = 0.0;
  if (in.anchorage_type == kAnchorPileGroup && in.group_method == formats::kHkeGroupLateralMethod) {
    group_fixed_tie_distance(rounding, ctx, c, k);
  } else {
    required_distance(rounding, PlaneMode::Final, ctx, c, k, in.projection[static_cast<std::size_t>(k)],
                      anchorage_offset(ctx, k));
  }
  // Cleared once the planes have been calculated, so that the record enters the adjustments with
  // no reduction and no crossing noted.
  c.record.reduction_flag = 0;
  c.record.crossing_distance = 0.0;
  c.record.crossing_depth = 0.0;
}

// An anchor pile leaves these fields of the record untouched.
void anchorage_levels(const hikae_input& in, tie_length_planes& r) {
  if (in.anchorage_type == kAnchorPlate) {
    r.plate_top = in.plate_top;
    r.plate_bottom = in.plate_bottom;
    r.anchorage_tie_depth = in.plate_tie_level;
  } else if (in.anchorage_type == kAnchorPileGroup) {
    r.anchorage_tie_depth = in.group_tie_level;
  }
}

// Call it after the projections or the pile results have changed: both enter the distance. Besides
// the distances it renews the record of the computed cases.
void recompute_distances(const tie_length_context& ctx, tie_length_result& result) {
  const engine::Rounding rounding = input_of(ctx).rounding();
  for (int k = 0; k < kCaseCount; ++k) {
    if (!case_computed(input_of(ctx), k)) continue;
    tie_length_case& c = result.cases[static_cast<std::size_t>(k)];
    result.distance[static_cast<std::size_t>(k)] =
        required_distance(rounding, PlaneMode::Final, ctx, c, k, input_of(ctx).projection[static_cast<std::size_t>(k)],
                          anchorage_offset(ctx, k));
  }
}

// Projections rounded up to the millimetre, for the computed cases.
void round_up_projections(hikae_input& in) {
  for (int k = 0; k < kCaseCount; ++k) {
    double& p = in.projection[static_cast<std::size_t>(k)];
    // 0.1234 becomes 0.124. The value is changed in the input itself, so later steps see the
    // rounded one.
    if (case_computed(in, k)) p = std::ceil(p * 1000) / 1000;
  }
}

// The anchorage run again with the final projections, into a new HIKAE.TRL.
void rerun_anchor_pile(tie_length_context& ctx, tie_length_result& result) {
  // The order matters: the trial file is started anew to drop what earlier runs wrote, the
  // projections are rounded before the pile method reads them, and the distances follow from the
  // new pile results.
  hikae_input& in = ctx.tables.input;
  ctx.trials.recreate();
  round_up_projections(in);
  run_anchor_pile_method(0, ctx.trials.get(), in, *ctx.pile);
  recompute_distances(ctx, result);
}

// Depths grow downward. With the ground at 2.0, the tie at 0.5 and a slope of 0.1 over a distance
// of 10, the tie line lies at 1.5 and the projection is 0.5. A ground at or above the line gives
// 0.
double actual_projection(const hikae_input& in, double distance) {
  const double p = in.ground_top - (in.tie_level + distance * std::tan(radians(in.tie_angle_section)));
  return p < 0.0 ? 0.0 : p;
}

// Adjustment to a ground below the front wall's tie point: the anchor pile
// projects above the ground by what the tie line leaves there.
void projection_above_ground(engine::Rounding rounding, tie_length_context& ctx, tie_length_result& result) {
  // The projection follows from the distance and the distance from the projection, so each case is
  // iterated until they agree. The final run waits until the projections of the computed cases
  // have settled.
  hikae_input& in = ctx.tables.input;
  const plane_settings settings = settings_of(ctx);
  for (int k = 0; k < kCaseCount; ++k) {
    if (!case_computed(in, k)) continue;
    tie_length_case& c = result.cases[static_cast<std::size_t>(k)];
    // A reference into the input: assigning p is what hands the new projection to
    // run_anchor_pile_method.
    double& p = in.projection[static_cast<std::size_t>(k)];
    p = actual_projection(in, result.distance[static_cast<std::size_t>(k)]);
    const double z = ctx.neire.rising_depth[static_cast<std::size_t>(k)];
    bool settled = false;
    for (int i = 0; i < kProjectionIterations && !settled; ++i) {
      run_anchor_pile_method(1, ctx.trials.get(), in, *ctx.pile);
      failure_planes(rounding, PlaneMode::Trial, settings, p, c.planes(), z, ctx.pile->zero_depth(k) / 3, c.record);
      const double next = actual_projection(in, c.record.distance);
      // When the change is small enough, p keeps the value the last run was made with: 0.500
      // followed by 0.503 settles at 0.500.
      settled = std::fabs(p - next) < kProjectionTolerance;
      if (!settled) p = next;
    }
    if (!settled) platform::fatal_error("(ERROR)-地表面から上の実際の突出長が決定しませんでした.");
  }
  rerun_anchor_pile(ctx, result);
}

// Adjustment of an anchor plate closer than required: its passive resistance
// is reduced in the cases concerned and the safety factors written again.
void reduce_plate_resistance(tie_length_context& ctx, tie_length_result& result) {
  const hikae_input& in = input_of(ctx);
  plate_stage_result& plate = *ctx.plate;
  bool reduced = false;
  for (int k = 0; k < kCaseCount; ++k) {
    const std::size_t kk = static_cast<std::size_t>(k);
    // Cases whose required distance the given one already meets keep their full resistance.
    // Required 12 against given 10 is reduced.
    if (!case_computed(in, k) || result.distance[kk] - in.distance < kShorterTolerance) continue;
    tie_length_case& c = result.cases[kk];
    reduce_passive_resistance(in, c.land_passive, c.replacement_passive, c.record, plate.passive_strips[kk]);
    result.distance[kk] = c.record.distance;
    reduced = true;
  }
  // With no case reduced, the trial file and the safety factors stay as they were.
  if (!reduced) return;
  // The old file is dropped first, as the safety factors in it no longer hold. They are then
  // calculated from the strips of both cases, reduced or not.
  ctx.trials.recreate();
  plate_safety_factors(in, plate.active_strips, plate.passive_strips, ctx.neire.tie_reaction(kOrdinaryCase),
                       ctx.neire.tie_reaction(kSeismicCase), plate.safety);
  write_plate_resultants(ctx.trials, in, plate.safety);
}

// One computed case with a projection at or above kNoProjection is enough to answer false. Cases
// that are not computed have no say.
bool no_given_projection(const hikae_input& in) {
  for (int k = 0; k < kCaseCount; ++k) {
    if (case_computed(in, k) && in.projection[static_cast<std::size_t>(k)] >= kNoProjection) return false;
  }
  return true;
}

// Tells tie_length_stage which adjustment ran, which decides whether a short distance is put to
// the user.
enum class Adjustment { None, ProjectionSearch, ProjectionAboveGround, PlateReduction };

// The first adjustment that applies.
Adjustment adjust_anchorage(tie_length_context& ctx, tie_length_result& result) {
  // The order of the tests is the priority. The search needs a positive given distance to aim at
  // and must not override a projection the user gave.
  const hikae_input& in = input_of(ctx);
  const engine::Rounding rounding = in.rounding();
  const bool given = in.distance_input == kGivenDistance && in.distance > 0.0;
  if (in.anchorage_type == kAnchorPile && in.crossing_switch == 0 && no_given_projection(in) && given) {
    search_projection(ctx, result);
    rerun_anchor_pile(ctx, result);
    return Adjustment::ProjectionSearch;
  }
  if (ctx.ground_below_tie == 1 && in.anchorage_position_flag == 0) {
    projection_above_ground(rounding, ctx, result);
    return Adjustment::ProjectionAboveGround;
  }
  // The value returned is the same when no case was short; nothing is lost, since there is then no
  // shortfall to ask about.
  if (in.anchorage_type == kAnchorPlate && in.distance_input == kGivenDistance) {
    reduce_plate_resistance(ctx, result);
    return Adjustment::PlateReduction;
  }
  return Adjustment::None;
}

// Serves the soil and the seismic tables alike. It expects layers ordered from the top down, as it
// stops at the first one at or below the cut. With tops 0, 3 and 8 and a cut at 8, two layers
// stay; a layer that crosses the cut stays whole.
template <typename Table>
void keep_layers_above(Table& t, double cut) {
  int kept = 0;
  while (kept < t.count && t.depth[kept].top < cut - kCutTolerance) ++kept;
  t.count = kept;
}

// The tables the result file receives: the layers above the deeper of the
// rising depth and the anchorage's reach.
void cut_output_tables(const tie_length_context& ctx, tie_length_result& result) {
  // Must run after the adjustments, which calculate planes on the full tables and may still change
  // the projections used here.
  const hikae_input& in = input_of(ctx);
  for (int k = 0; k < kCaseCount; ++k) {
    if (!case_computed(in, k)) continue;
    tie_length_case& c = result.cases[static_cast<std::size_t>(k)];
    double reach = anchorage_offset(ctx, k);
    // Counts the reach from the pile head. For a zero depth of 6 and a projection of 0.5 it is
    // 2.5, or 2.0 with the virtual projection, where anchorage_offset has already taken the 0.5
    // off.
    if (in.anchorage_type == kAnchorPile) reach += in.projection[static_cast<std::size_t>(k)];
    const double cut = std::max(ctx.neire.rising_depth[static_cast<std::size_t>(k)], reach);
    for (anchor_soil_table* t : {&c.land_active, &c.land_passive, &c.replacement_active, &c.replacement_passive}) {
      keep_layers_above(*t, cut);
    }
    for (seismic_work_table& t : c.seismic) keep_layers_above(t, cut);
  }
}

// The anchorage's tie depth that fixes the tie angle; false when the angle
// stays as given.
bool anchorage_tie_depth(const hikae_input& in, double& depth) {
  // For an anchor pile the depth is filled in even when the answer is false, so callers must go by
  // the return value.
  switch (in.anchorage_type) {
    case kAnchorPile:
      depth = in.anchor_tie_level;
      return in.anchorage_position_flag == 1;
    case kAnchorPlate: depth = in.plate_tie_level; return true;
    case kAnchorPileGroup:
      break;
  }
  depth = in.group_tie_level;
  return true;
}

// A given distance shorter than the required one that no adjustment met (the
// projection search meets it, the reduced passive resistance of a plate
// accounts for it) is put to the user, never taken silently.
void ask_on_short_distance(const hikae_input& in, double decisive) {
  // Does nothing when the distance is not given or the shortfall is within the tolerance. If the
  // call below returns, the calculation goes on with the given distance.
  if (in.distance_input != kGivenDistance || decisive - in.distance < kShorterTolerance) return;
  char text[256];
  std::snprintf(text, sizeof text,
                "指定した矢板間距離(%1.3lfm)が崩壊面から求めた必要な距離(%1.3lfm)より短くなっています.\n"
                "計算を続行しますか？",
                in.distance, decisive);
  engine::ask_or_end(text);
}

}  // namespace

double anchorage_offset(const tie_length_context& ctx, int k) {
  const hikae_input& in = input_of(ctx);
  switch (in.anchorage_type) {
    case kAnchorPile: {
      double l = ctx.pile->zero_depth(k) / 3;
      if (in.virtual_projection_flag == 1) l -= in.projection[static_cast<std::size_t>(k)];
      return l;
    }
    case kAnchorPlate: return in.plate_bottom - in.tie_level;
    case kAnchorPileGroup:
      break;
  }
  const double beta = group_beta(ctx, k);
  return in.group_method == formats::kHkeGroupLateralMethod && beta > 0 ? std::cos(group_batter(ctx)) / beta : 0.0;
}

// Overwrites the case's record as well as returning the distance. The settings are built afresh
// from the input on each call.
double required_distance(engine::Rounding rounding, PlaneMode mode, const tie_length_context& ctx, tie_length_case& c,
                         int k, double p, double l) {
  const hikae_input& in = input_of(ctx);
  plane_settings settings = settings_of(ctx);
  const double z = ctx.neire.rising_depth[static_cast<std::size_t>(k)];
  if (in.anchorage_type == kAnchorPile && in.anchorage_position_flag == 1) {
    fixed_tie_position_distance(rounding, mode, settings, p, c.planes(), z, l, c.record);
  } else {
    failure_planes(rounding, mode, settings, p, c.planes(), z, l, c.record);
  }
  return c.record.distance;
}

// Runs the stage once per calculation, with the anchorage already designed. Cases that are not
// computed keep the distance 0 set at the start.
void tie_length_stage(engine::Rounding rounding, tie_length_context& ctx, tie_length_result& result) {
  hikae_input& in = ctx.tables.input;
  result.distance = {};
  result.decisive = result.tie_length = 0.0;
  for (int k = 0; k < kCaseCount; ++k) {
    if (!case_computed(in, k)) continue;
    tie_length_case& c = result.cases[static_cast<std::size_t>(k)];
    anchorage_levels(in, c.record);
    // Checked before the planes are calculated, since a negative offset would start the passive
    // plane above its reference.
    if (in.anchorage_type == kAnchorPile && in.virtual_projection_flag == 1 && anchorage_offset(ctx, k) < 0) {
      platform::fatal_error("(ERROR)-指定した突出長がlm1/3を超えました.");
    }
    prepare_case_tables(rounding, ctx, k, c);
    first_distance(rounding, ctx, c, k);
    result.distance[static_cast<std::size_t>(k)] = c.record.distance;
  }
  const Adjustment adjustment = adjust_anchorage(ctx, result);
  cut_output_tables(ctx, result);

  // The largest distance decides. The ordinary case is the starting value and a later case
  // replaces it when it is at least as large: 10.2, 12.3 and 0 give 12.3.
  result.decisive = result.distance[kOrdinaryCase];
  for (int k = kSeismicCase; k < kCaseCount; ++k) {
    const double d = result.distance[static_cast<std::size_t>(k)];
    if (case_computed(in, k) && d >= result.decisive) result.decisive = d;
  }
  // After a projection search or a plate branch the given distance has been dealt with, so the
  // question is left out.
  if (adjustment == Adjustment::None || adjustment == Adjustment::ProjectionAboveGround) {
    ask_on_short_distance(in, result.decisive);
  }
  double tie_depth = 0.0;
  // Set after the adjustments, because projection_above_ground works with the angle as it was
  // before. A tie depth of 2, a tie level of 1 and a decisive distance of 10 give 5.711 degrees.
  if (anchorage_tie_depth(in, tie_depth)) {
    in.tie_angle_section =
        rounding.round_to_decimals(degrees(std::atan2(tie_depth - in.tie_level, result.decisive)), 3);
  }
  // A given distance is taken as it stands; otherwise the decisive one goes up to the next
  // multiple of the step, which must not be zero: 12.34 with a step of 0.5 becomes 12.5.
  result.tie_length = in.distance_input == kGivenDistance
                          ? in.distance
                          : std::ceil(result.decisive / in.distance_rounding) * in.distance_rounding;
  // Written last, because the adjustments may start the trial file anew and a line written earlier
  // would be lost.
  formats::write_t_len(ctx.trials.get(), result.distance[0], result.distance[1], result.distance[2], result.tie_length);
}

// Expects the result of a completed tie_length_stage, with the tables already cut. Depths are
// turned over to the section builders together with the tie datum.
void write_tie_length_output(formats::OutputFile& sik, const hikae_input& in, const tie_length_result& result) {
  std::FILE* file = sik.get();
  const engine::DepthDatum datum = in.tie_datum();
  for (int k = 0; k < kCaseCount; ++k) {
    if (!case_computed(in, k)) continue;
    const tie_length_case& c = result.cases[static_cast<std::size_t>(k)];
    const bool seismic = k == kSeismicCase;
    formats::write_earth_pressure_block(file, soil_layer_section(datum, c.land_active),
                                        formats::kTieLengthActiveSoilHeading);
    formats::write_earth_pressure_block(file, soil_layer_section(datum, c.land_passive),
                                        formats::kTieLengthPassiveSoilHeading);
    // Seismic tables exist for the seismic case alone; indexes 0 and 1 are the land side, 2 and 3
    // the replacement soil, active before passive.
    if (seismic) {
      formats::write_layer_seismic_section(file, layer_seismic_section(datum, c.seismic[0]),
                                           formats::kTieLengthActiveSeismicHeading);
      formats::write_layer_seismic_section(file, layer_seismic_section(datum, c.seismic[1]),
                                           formats::kTieLengthPassiveSeismicHeading);
    }
    formats::write_earth_pressure_block(file, soil_layer_section(datum, c.replacement_active),
                                        formats::kReplacementActiveSoilHeading);
    formats::write_earth_pressure_block(file, soil_layer_section(datum, c.replacement_passive),
                                        formats::kReplacementPassiveSoilHeading);
    if (seismic) {
      formats::write_layer_seismic_section(file, layer_seismic_section(datum, c.seismic[2]),
                                           formats::kReplacementActiveSeismicHeading);
      formats::write_layer_seismic_section(file, layer_seismic_section(datum, c.seismic[3]),
                                           formats::kReplacementPassiveSeismicHeading);
    }
    formats::write_tie_length_section(file, tie_length_section(datum, c.record));
  }
  // Written once for the run, with 0 standing in the place of a case that was not computed.
  formats::write_decided_distances(
      file, {{result.distance[0], result.distance[1], result.distance[2], result.decisive, result.tie_length}});
}

}  // namespace hikae
