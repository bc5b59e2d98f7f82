/*
 * Turns a parsed CalHke record into the hikae_tables the calculation works on. read_input parses
 * the path, hands the record to tables_from_file and then checks the PC pile and towing
 * combination. tables_from_file copies the single values and then rewrites them in place, so its
 * order matters: the tie elevation is saved first, levels become depths below the tie next, and
 * the soil and user-given tables follow with the same datum. The start check of the user-given
 * tables compares against the already converted ground level. Input that breaks a rule goes to
 * platform::fatal_error.
 */
#include "engines/hikae/input_file.h"

#include <cstdio>
#include <string>

#include "engines/common/rounding.h"
#include "engines/common/sections.h"
#include "engines/common/shell.h"

namespace hikae {

namespace {

// Ground-constant switches whose value line is the cohesion and E0; 1 has
// none, the others the N value.
constexpr int kKhIgnored = 1;
constexpr int kKhCohesion = 5;
constexpr int kKhE0 = 6;

constexpr double kDefaultSecondBearingValue = 100.0;

// Row numbers in the file count from 1 and the selection's from 0, so row 3 becomes index 2. A
// count equal to kEveryCatalogRow sets `all`.
catalog_selection selection_of(const formats::CalHkeList<int>& list) {
  catalog_selection selection;
  selection.all = list.count == formats::kEveryCatalogRow;
  for (const int row : list.entries) selection.rows.push_back(row - 1);
  return selection;
}

// The file has a single value whose meaning depends on kh_switch, and just the matching field is
// written. With switch 5 a value of 40 goes to kh_cohesion; with switch 2 it goes to kh_n_value.
void set_ground_constant(hikae_input& v) {
  switch (v.kh_switch) {
    case kKhIgnored:
      break;
    case kKhCohesion:
      v.kh_cohesion = v.kh_value;
      break;
    case kKhE0:
      v.kh_e0 = v.kh_value;
      break;
    default:
      v.kh_n_value = v.kh_value;
      break;
  }
}

// Every level of the single values becomes a depth below the tie level; the
// tie level itself becomes 0 (its elevation is kept as the datum).
void convert_levels(hikae_input& v) {
  // Needs tie_level_datum to be set, and must run once per input: a second pass would take depths
  // for elevations. With the tie at +1.5, a level of -9.0 becomes 10.5.
  const engine::DepthDatum tie = v.tie_datum();
  for (double* level : {&v.ground_top, &v.tie_level, &v.design_sea_bottom[0], &v.design_sea_bottom[1],
                        &v.cohesion_reference, &v.residual_water, &v.plate_top, &v.plate_bottom, &v.plate_tie_level,
                        &v.cap_top, &v.cap_bottom, &v.group_tie_level}) {
    *level = tie.depth_of(*level);
  }
  for (group_pipe_pile& pile : v.group_pipes) pile.tip = tie.depth_of(pile.tip);
  for (group_h_pile& pile : v.group_h_piles) pile.tip = tie.depth_of(pile.tip);
  v.anchor_tie_level = tie.depth_of(v.anchor_tie_level);
  v.backfill_top = tie.depth_of(v.backfill_top);
  v.backfill_bottom = tie.depth_of(v.backfill_bottom);
}

void fill_lists(const formats::CalHke& file, hikae_input& v) {
  v.ties = selection_of(file.ties);
  v.wales = selection_of(file.wales);
  // Copied as read, without the shift to 0 that selection_of gives the tie and wale rows.
  v.anchor_sections = file.anchor_sections.entries;
  v.anchor_added_sections = file.anchor_added_sections.entries;
  // Pipe and H piles are appended, so the tables passed in must start with these lists empty.
  for (const formats::CalHkePipe& pipe : file.pipe_piles) {
    engine::pipe_member member;
    member.diameter = pipe.diameter;
    member.thickness = pipe.thickness;
    member.i = pipe.i;
    member.z = pipe.z;
    member.joint = pipe.joint;  // the joint code of a steel pipe pile, 9.0
    v.pipe_piles.push_back(member);
  }
  for (const formats::CalHkeHPile& h : file.h_piles) {
    engine::h_member member;
    member.h = h.h;
    member.b = h.b;
    member.web = h.web;
    member.flange = h.flange;
    member.i = h.i;
    member.z = h.z;
    v.h_piles.push_back(member);
  }
  // These levels stay as the file gives them; convert_levels does not touch them.
  v.moment_levels = file.moment_levels.entries;
}

void fill_soil_table(const formats::CalHkeSoilTable& file, const engine::DepthDatum& tie, anchor_soil_table& t,
                     std::array<double, 4>& wall_friction) {
  t.count = static_cast<int>(file.layers.size());
  for (int k = 0; k < t.count; ++k) {
    const formats::CalHkeSoilLayer& layer = file.layers[static_cast<std::size_t>(k)];
    t.depth[k].top = tie.depth_of(layer.top);
    // A layer stores its top only, so its bottom is the top of the next one, and last_bottom
    // closes the last. With the tie at +1.5 and tops at 0.5 and -3.0, the first layer runs from
    // depth 1.0 to 4.5 and is 3.5 thick.
    t.depth[k].bottom =
        tie.depth_of(k + 1 < t.count ? file.layers[static_cast<std::size_t>(k) + 1].top : file.last_bottom);
    t.thickness[k] = t.depth[k].bottom - t.depth[k].top;
    t.wet_unit_weight[k] = layer.wet_unit_weight;
    t.effective_unit_weight[k] = layer.effective_unit_weight;
    t.saturated_unit_weight[k] = layer.saturated_unit_weight;
    t.soil_kind[k] = layer.soil_kind;
    t.phi[k] = layer.phi;
    t.cohesion_c0[k] = layer.cohesion_c0;
    t.cohesion_gradient[k] = layer.cohesion_gradient;
    t.wall_angle[k] = layer.wall_angle;
    t.mean_n[k] = layer.mean_n;
    t.push_in_friction[k] = layer.push_in_friction;
    t.pull_out_friction[k] = layer.pull_out_friction;
  }
  // The friction values come with the soil table but are kept in the input: the caller passes the
  // front wall's array for the land side and the anchor's for the replacement side.
  wall_friction = file.wall_friction;
  t.ground_slope = file.ground_slope;
  t.indices[0] = 0;
  t.indices[1] = 0;
}

void fill_bearing(hikae_input& v) {
  if (v.installation_method != kInnerExcavationPile) return;
  for (auto& pile : v.bearing.values) {
    // Written as a negated comparison so that zero, negative and NaN values all take the default.
    if (!(pile[1] > 0.0)) pile[1] = kDefaultSecondBearingValue;
  }
}

// --- user-given tables ---

struct ArbitraryTableCheck {
  // False when the run does not use the table; its rows are still converted and stored, but their
  // start is not checked.
  bool checked;
  const char* message;
};

arbitrary_layer_table arbitrary_table(const formats::CalHkeList<formats::CalHkeUserRow>& file,
                                      const engine::DepthDatum& tie) {
  arbitrary_layer_table table;
  table.count = file.count;
  for (std::size_t r = 0; r < file.entries.size(); ++r) {
    const formats::CalHkeUserRow& row = file.entries[r];
    // Only top and bottom are levels; the other two values pass through unchanged.
    table.rows[r] = {tie.depth_of(row.top), tie.depth_of(row.bottom), row.first, row.second};
  }
  return table;
}

// A checked table with rows must start at the ground surface (both depths,
// compared exactly).
void check_table_start(const hikae_input& v, const arbitrary_layer_table& table, const ArbitraryTableCheck& check) {
  if (v.arbitrary_flag != 1 || !check.checked || table.count == 0) return;
  // Exact comparison works because both sides went through depth_of with the same datum, so equal
  // elevations give equal depths. ground_top must therefore be converted before this is called.
  if (table.rows[0].top != v.ground_top) platform::fatal_error(check.message);
}

void fill_arbitrary_set(const formats::CalHkeUserSet& file, const engine::DepthDatum& tie, const hikae_input& v,
                        arbitrary_set& set, bool keep_count_as_read, std::array<ArbitraryTableCheck, 2> checks) {
  const arbitrary_layer_table ordinary = arbitrary_table(file[kOrdinaryCase], tie);
  set.ordinary_as_read = ordinary;
  // The rows stay in ordinary_as_read and only its count is cleared; by_case keeps the real count
  // either way.
  if (!keep_count_as_read) set.ordinary_as_read.count = 0;
  set.by_case[kOrdinaryCase] = ordinary;
  check_table_start(v, ordinary, checks[0]);
  set.by_case[kSeismicCase] = arbitrary_table(file[kSeismicCase], tie);
  check_table_start(v, set.by_case[kSeismicCase], checks[1]);
}

// Decides which tables must start at the ground surface. Land tables count for every anchorage,
// replacement tables only with replacement_switch 2, plate tables only for an anchor plate, and
// seismic ones also need case_switch 2. A pile run with case_switch 1 and replacement_switch 2
// thus checks the two ordinary tables of land and replacement soil.
void fill_arbitrary_sets(const formats::CalHke& file, const engine::DepthDatum& tie, hikae_tables& t) {
  const hikae_input& v = t.input;
  const bool seismic = v.case_switch == 2;
  const bool replacement = v.replacement_switch == 2;
  const bool plate = v.anchorage_type == kAnchorPlate;
  fill_arbitrary_set(file.land_angles, tie, v, t.land_angles, true,
                     {{{true, "(ERROR)-陸側任意土圧データの開始位置が地表面天端高さではありません."},
                       {seismic, "(ERROR)-陸側任意土圧データの開始位置が地表面天端高さではありません."}}});
  fill_arbitrary_set(
      file.replacement_angles, tie, v, t.replacement_angles, true,
      {{{replacement, "(ERROR)-置換え土任意土圧データの開始位置が地表面天端高さではありません."},
        {replacement && seismic, "(ERROR)-置換え土任意土圧データの開始位置が地表面天端高さではありません."}}});
  fill_arbitrary_set(
      file.plate_active, tie, v, t.plate_active, false,
      {{{plate, "(ERROR)-控え版-主働側任意土圧データの開始位置が地表面天端高さではありません."},
        {plate && seismic, "(ERROR)-控え版-主働側任意土圧データの開始位置が地表面天端高さではありません."}}});
  fill_arbitrary_set(
      file.plate_passive, tie, v, t.plate_passive, false,
      {{{plate, "(ERROR)-控え版-受働側任意土圧データの開始位置が地表面天端高さではありません."},
        {plate && seismic, "(ERROR)-控え版-受働側任意土圧データの開始位置が地表面天端高さではありません."}}});
}

// Towing cannot be checked with a PC anchor sheet pile.
void check_pc_towing(const hikae_input& v) {
  if (v.anchorage_type == kAnchorPile && v.towing_flag == 1 && engine::is_pc_member(v.anchor_designation)) {
    platform::fatal_error(
        "(ERROR)-控え工がPC矢板の場合、けん引力作用時は検討できません.けん引力はその他外力で設定して下さい.");
  }
}

}  // namespace

void tables_from_file(const formats::CalHke& file, hikae_tables& t) {
  hikae_input& v = t.input;
  // Assigns only the base part, leaving the fields hikae_input adds to be filled by the steps
  // below.
  static_cast<formats::CalHkeValues&>(v) = file.values;
  // Saved because convert_levels sets tie_level to 0, while the tables filled after it still need
  // the elevation.
  v.tie_level_datum = file.values.tie_level;
  set_ground_constant(v);
  fill_lists(file, v);
  convert_levels(v);
  // A projection applies to the anchor pile alone, so values left in the file for another type are
  // cleared.
  if (v.anchorage_type != kAnchorPile) {
    v.projection = {};
    v.virtual_projection_flag = 0;
  }
  fill_bearing(v);
  const engine::DepthDatum tie = v.tie_datum();
  fill_soil_table(file.land, tie, t.land, v.front_wall_friction);
  fill_soil_table(file.replacement, tie, t.replacement, v.anchor_wall_friction);
  fill_arbitrary_sets(file, tie, t);
}

void read_input(const std::filesystem::path& path, hikae_tables& tables) {
  formats::CalHke file;
  formats::read_cal_hke(path, file);
  tables_from_file(file, tables);
  // Done here and not in tables_from_file, so a caller that fills tables from a record directly
  // does not get this check.
  check_pc_towing(tables.input);
}

}  // namespace hikae
