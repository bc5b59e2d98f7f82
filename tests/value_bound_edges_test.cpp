// The bounds of the quantities whose domains end where the report, a figure
// or an engine stops holding a design: a design at each bound runs through
// the whole chain with every value of its report whole in its slot, and the
// same design just beyond the bound is refused by Run naming the field's
// range (beyond it a slot cut the value, or a figure or a reader failed).
//
// The designs run on the chain's release programs: what is checked here is
// what the programs compute and print at the bounds, the same in both
// builds, and a sanitized start of a program costs some twenty times what
// the program then does on a design. Those programs check every index of
// the standard containers, so a design that takes an engine's table to its
// longest stops where an index passes the table's end. The main program's
// Run, the main window's pages, which refuse the designs beyond, and the
// template check are those of the sanitizer build, and the other tests of
// tests/ run the samples through the sanitized programs.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/console_session.h"
#include "app/run/chain.h"
#include "app/ui/message_box.h"
#include "formats/cal_hke.h"
#include "formats/member_catalogs.h"
#include "formats/sheet_pile_catalog.h"
#include "formats/soil_kinds.h"
#include "formats/value_domains.h"
#include "outside/viewer_template_check.h"
#include "platform/text.h"
#include "project/project_file.h"
#include "tests/support/files.h"
#include "tests/support/shipped_data.h"
#include "tests/support/test_paths.h"
#include "tools/headless_session.h"

namespace fs = std::filesystem;

namespace {

// The words by which Run names a domain's range when it refuses a value.
std::string range_words(const formats::ValueDomain& domain) {
  return std::string(domain.what) + "の入力できる範囲(" + formats::domain_text(domain) + ")";
}

// Yes to every question of the engines and the first candidate of the
// virtual bottom, as a user going on answers.
const std::string kAnswersGoingOn = [] {
  std::string answers;
  for (int i = 0; i < 20; ++i) answers += "yes\n";
  answers += "0\n";
  for (int i = 0; i < 40; ++i) answers += "yes\n";
  return answers;
}();

constexpr std::int16_t kLateralMethod = 1;
constexpr std::int16_t kKhGivenDirectly = 0;
constexpr std::int16_t kKhFromNByYokoyama = 1;
constexpr std::int16_t kKhFromNByTheRoadBridgeMethod = 3;
constexpr std::int16_t kKhFromCohesion = 4;
constexpr std::int16_t kKhFromE0 = 5;
constexpr std::int16_t kRowesMethod = 2;
constexpr std::int16_t kDeflectionCurveMethod = 1;
constexpr std::int16_t kCTypeGround = 0;
constexpr std::int16_t kSTypeGround = 1;
constexpr std::int16_t kLateralConstantGiven = 0;
constexpr std::int16_t kLateralConstantFromMeanN = 1;
constexpr std::int16_t kLateralConstantFromNIncrease = 2;
constexpr std::int16_t kSteelPipePile = 8;

// The narrowest loading width BH the anchorage page shows (m), over which
// an anchor sheet pile's road-bridge kh is the largest, and a wide one.
constexpr double kNarrowestLoadingWidth = 0.1;
constexpr double kWideLoadingWidth = 10.0;
// An α of the road-bridge kh well beyond the usual 1 to 8.
constexpr double kLargeAlpha = 39.0;
// The inner-excavation pile's tip treatments.
constexpr std::int16_t kFinalBlowTip = 1;
constexpr std::int16_t kConcreteTipOnHardClay = 5;
constexpr std::int16_t kSkinFrictionOfTheLaterRule = 1;  // sand 2N, clay 0.8c, both at most 100

// The widest width of ground or anchorage a design may give (its domain ends
// open at 1000 m).
constexpr double kWidestGivenWidth = 999.999;
constexpr int kAnchorageMember = 1;  // the corrosion page's members: tie, anchorage, ...
// The collapse angles of a land-side table of given pressures (degrees).
constexpr double kGivenActiveAngle = 55.0;
constexpr double kGivenPassiveAngle = 30.0;

// The surcharge of an ore yard in kN/m2, the heaviest a quay's yard carries.
constexpr double kOreYardSurcharge = 500.0;

void surcharge_behind_the_wall(app::ProjectData& p, double q) { p.basic_conditions.surcharge_active = {q, q, 0.0}; }

void surcharge_everywhere(app::ProjectData& p, double q) {
  p.basic_conditions.surcharge_active = {q, q, 0.0};
  p.basic_conditions.surcharge_passive = {q, q, 0.0};
}

void lateral_group(app::ProjectData& p) {
  p.anchor_pile_group.group_method = kLateralMethod;
  p.anchor_pile_group.group_kh_method = kKhGivenDirectly;
  p.anchor_pile_group.group_kh_direct = 30000.0;
}

// The coupled piles' pipes 2000 mm wide and 990 mm thick, corroding at
// `rate` for one year without cathodic protection.
void corroding_thick_pipes(app::ProjectData& p, double rate) {
  p.corrosion.cathodic_protection = 0;
  p.corrosion.cathodic_protection_years = 0;
  p.corrosion.member_service_life[kAnchorageMember] = 1;
  p.corrosion.member_corrosion_speed[kAnchorageMember] = rate;
  for (const int pile : {0, 1}) {  // the pushed-in and the pulled-out pile
    p.anchor_pile_group.group_pipe_diameter[pile] = 2000.0;
    p.anchor_pile_group.group_pipe_thickness[pile] = 990.0;
  }
}

// The thickest wall that leaves a bore in a pipe of the diameter's bound:
// the largest second moment a pipe of that diameter can have.
constexpr double kThickestPipeWall = 3358.0;

void thickest_front_pipe(app::ProjectData& p, double diameter) {
  p.front_sheet_pile.pipe_sheet_piles[0].outer_diameter = diameter;
  p.front_sheet_pile.pipe_sheet_piles[0].thickness = kThickestPipeWall;
}

void thickest_anchor_pipe(app::ProjectData& p, double diameter) {
  p.anchorage.anchorage_designation = formats::kPipePiles - 1;
  p.anchorage.anchor_pipe_piles[0] = {diameter, kThickestPipeWall, 0.0, 0.0, 0.0};
}

// An anchor H pile `size` mm high and wide whose plates, `plate` mm thick,
// meet at half its height at the plates' bound: the section of that size
// with the largest I, which the anchorage engine computes from the sizes.
void solid_anchor_h_pile(app::ProjectData& p, double size, double plate) {
  p.anchorage.anchorage_designation = formats::kHPiles - 1;
  p.anchorage.anchor_h_piles[0] = {size, size, plate, plate, 0, 0, 0.0};
}

// An anchor sheet pile's kh by the road-bridge rule from `method`'s value,
// over the loading width `bh`, by the α `alpha` in both cases.
void road_bridge_sheet_pile(app::ProjectData& p, std::int16_t method, double alpha, double bh) {
  p.anchorage.anchorage_kh_method = method;
  p.anchorage.road_bridge_loading_width = bh;
  p.anchorage.road_bridge_alpha = {alpha, alpha};
}

// The coupled piles' kh by the road-bridge rule from `method`'s value by an
// α of 1, as pipes 3000 mm wide and 1000 mm thick leaning 5 degrees: the
// wider and stiffer a pile, the wider the loading width its kh is found
// over, and the less the pulled pile leans, the less its batter raises it.
void road_bridge_wide_coupled_pipes(app::ProjectData& p, std::int16_t method) {
  lateral_group(p);
  auto& g = p.anchor_pile_group;
  g.group_kh_method = method;
  g.group_alpha = {1.0, 1.0, 0.0};
  g.group_pipe_diameter = {3000.0, 3000.0, 0.0};
  g.group_pipe_thickness = {1000.0, 1000.0, 0.0};
  g.group_pipe_batter = {5.0, 5.0, 0.0};
}

// The coupled piles as inner-excavation piles whose concrete tips bear on a
// hard clay of strength `qu`.
void concrete_tips_on_hard_clay(app::ProjectData& p, double qu) {
  auto& g = p.anchor_pile_group;
  g.driving_method = formats::kHkeInnerExcavationPile;
  g.bored_tip_method = kConcreteTipOnHardClay;
  g.bearing_qu[0] = {qu, qu, 0.0};
}

// Both coupled piles as pipes `diameter` mm wide leaning `batter` degrees,
// their tips 10 m above the bottom of a profile as deep as the levels in use
// may lie apart, every N `n`: the longer and wider the piles and the denser
// the ground, the more skin friction the bearing chapter sums (CW_SIJ07).
void coupled_pipes_deepest_in_ground_of(app::ProjectData& p, double diameter, double batter, double n) {
  auto& g = p.anchor_pile_group;
  g.group_pipe_diameter = {diameter, diameter, 0.0};
  g.group_pipe_thickness = {12.0, 12.0, 0.0};
  g.group_pipe_batter = {batter, batter, 0.0};
  const double bottom = p.basic_conditions.superstructure_top_level - formats::kLargestLevelSpan;
  p.basic_conditions.last_layer_bottom_level = bottom;
  g.group_pipe_bottom_level = {bottom + 10.0, bottom + 10.0, 0.0};
  for (auto& layer : p.soil_layers.active_pile_soil) layer.mean_n = n;
  for (auto& tip_n : g.bearing_n_values) tip_n = {n, n, 0.0};
}

// Pipes that bear about as much as the trial file carries: 3035.4 mm wide,
// leaning 69 degrees, their tips as deep as the levels allow, in ground of N
// 120.5 (an Ru of 999993.9 kN per pile, which ran into the text after its
// slot of nine columns, CW_SIJ07, until it was widened).
constexpr double kBearingPipeDiameter = 3035.4;
constexpr double kBearingBatter = 69.0;
constexpr double kDensestGroundN = 120.5;

void pipes_bearing_the_most_in_the_densest_ground(app::ProjectData& p) {
  coupled_pipes_deepest_in_ground_of(p, kBearingPipeDiameter, kBearingBatter, kDensestGroundN);
}

// The thickest wall that leaves a bore in those pipes: the heaviest of them.
constexpr double kThickestBearingPipeWall = 1517.6;

// Both coupled piles as driven H piles `size` mm high and wide, their plates
// `plate` mm thick, placed as `place` places the pipes. Where the plates are
// half the size the flanges meet: the heaviest and stiffest section.
void coupled_h_piles_placed_as_pipes(app::ProjectData& p, double size, double plate,
                                     const std::function<void(app::ProjectData&)>& place) {
  place(p);
  auto& g = p.anchor_pile_group;
  g.group_pile_kind = formats::kGroupHPiles;
  g.driving_method = formats::kHkeDrivenPile;
  g.group_h_bottom_level = g.group_pipe_bottom_level;
  g.group_h_batter = g.group_pipe_batter;
  g.group_h_height = g.group_h_width = {size, size, 0.0};
  g.group_h_web = g.group_h_flange = {plate, plate, 0.0};
}

// The coupled piles as embedded piles whose clays give no mean N, which is
// then found from each clay's cohesion by the divisor `x` of qu = N/X, with
// negative skin friction acting in the clays on both piles.
void embedded_piles_finding_the_clays_n(app::ProjectData& p, double x) {
  auto& g = p.anchor_pile_group;
  g.driving_method = formats::kHkeEmbeddedPile;
  g.embedded_eta = {1.0, 1.0, 0.0};
  g.bearing_n_values[5] = {30.0, 30.0, 0.0};
  g.qu_divisor = x;
  auto& soil = p.soil_layers;
  for (std::size_t i = 0; i < soil.active_pile_soil.size(); ++i) {
    if (soil.active_layers[i].kind() != formats::kCohesiveSoil) continue;
    app::PileSoilRow& row = soil.active_pile_soil[i];
    row.mean_n = 0.0;
    if (row.negative_friction[0] == 0) row.negative_friction = {1, 1, 0};
  }
}

// The land side's clays with their cohesion and its gradient times `factor`,
// in the thousandths their columns keep.
void land_clays_weakened_by(app::ProjectData& p, double factor) {
  for (app::SoilLayerRow& row : p.soil_layers.active_layers) {
    if (row.kind() != formats::kCohesiveSoil) continue;
    for (const std::size_t k : {1u, 2u}) row.strength[k] = std::round(row.strength[k] * factor * 1000.0) / 1000.0;
  }
}

// The same piles bearing the most they can: the widest coupled pipes,
// deepest in the densest ground, with every layer's skin friction at its cap
// (the clays' cohesion at its bound throughout).
void largest_bearing_on_hard_clay(app::ProjectData& p, double qu) {
  concrete_tips_on_hard_clay(p, qu);
  p.anchor_pile_group.skin_friction_code = kSkinFrictionOfTheLaterRule;
  pipes_bearing_the_most_in_the_densest_ground(p);
  for (auto* layers : {&p.soil_layers.active_layers, &p.soil_layers.passive_layers}) {
    for (app::SoilLayerRow& row : *layers) {
      if (row.kind() == formats::kCohesiveSoil) {
        row.strength[1] = formats::kCohesionDomain.high;
        row.strength[2] = 0.0;
      }
    }
  }
}

// Chang's sample in river mode with the front wall and the anchor piles of
// one steel pipe each, 1000 mm wide and 400 mm thick, both losing `loss` mm
// as given on each face.
void thick_pipes_losing(app::ProjectData& p, double loss) {
  constexpr int kRiverMode = 1;
  p.cal_mode = kRiverMode;
  auto& front = p.front_sheet_pile.pipe_sheet_piles;
  std::fill(front.begin() + 1, front.end(), app::PipeSheetPileRow{});
  front[0].outer_diameter = 1000.0;
  front[0].thickness = 400.0;
  p.anchorage.anchorage_designation = formats::kPipePiles - 1;
  p.anchorage.anchor_pipe_piles = {};
  p.anchorage.anchor_pipe_piles[0] = {1000.0, 400.0, 0.0, 0.0, 0.0};
  p.corrosion.front_corrosion_allowance = {loss, loss, 0.0};
  p.corrosion.member_corrosion_allowance[kAnchorageMember] = loss;
}

// Chang's sample with its front wall of one steel pipe 6718 mm wide and
// 3358 mm thick, both faces corroding at `rate` for 33 years without cathodic
// protection: a loss of some 3300 mm, the most a rate leaves that wall.
void thickest_front_pipe_corroding(app::ProjectData& p, double rate) {
  auto& front = p.front_sheet_pile.pipe_sheet_piles;
  std::fill(front.begin() + 1, front.end(), app::PipeSheetPileRow{});
  front[0].outer_diameter = formats::kPipeDiameterDomain.high;
  front[0].thickness = kThickestPipeWall;
  p.corrosion.cathodic_protection = 0;
  p.corrosion.front_corrosion_speed = {rate, rate, 0.0};
  p.corrosion.front_service_life = 33;
}

// The same wall over the longest service life, cathodically protected all of
// it at a rate of 0.97: its sea face corroding at `sea_rate` loses some
// 3000 mm over the 29.97 years of full-rate corrosion the protection leaves
// it, its land face corrodes at `land_rate` over all 999 years.
void protected_thickest_front_pipe(app::ProjectData& p, double sea_rate, double land_rate) {
  thickest_front_pipe_corroding(p, sea_rate);
  p.corrosion.front_corrosion_speed[1] = land_rate;
  p.corrosion.front_service_life = formats::kMostServiceYears;
  p.corrosion.cathodic_protection = 1;
  p.corrosion.cathodic_protection_rate = 0.97;
  p.corrosion.cathodic_protection_years = formats::kMostServiceYears;
}

// Every level of the design moved by `rise` m: the water levels, the crown
// and the tie, the sea bottom, the soil layers, the anchorage and the cap.
void move_levels(app::ProjectData& p, double rise) {
  auto& b = p.basic_conditions;
  for (double* level : {&b.design_water_level[0], &b.design_water_level[1], &b.design_water_level[2],
                        &b.superstructure_top_level, &b.sheet_pile_top_level, &b.tie_level, &b.design_seabed_level[0],
                        &b.design_seabed_level[1], &b.cohesion_reference_level, &b.last_layer_bottom_level,
                        &b.anchorage_tie_level, &p.anchor_plate.plate_top_level, &p.anchor_plate.plate_bottom_level,
                        &p.anchor_plate.plate_tie_level, &p.anchor_pile_group.cap_top_level,
                        &p.anchor_pile_group.cap_bottom_level, &p.anchor_pile_group.group_tie_level}) {
    *level += rise;
  }
  for (double& bottom : p.anchor_pile_group.group_pipe_bottom_level) bottom += rise;
  auto& soil = p.soil_layers;
  for (int side = 0; side < 2; ++side) {
    auto& layers = side == 0 ? soil.active_layers : soil.passive_layers;
    for (int i = 0; i < soil.soil_layer_count[side]; ++i) layers[static_cast<std::size_t>(i)].top_level += rise;
  }
}

// The design moved so that the bottom of its soil profile, its lowest level,
// lies at `level`; so that its crown, its highest, lies there.
void bottom_at(app::ProjectData& p, double level) {
  move_levels(p, level - p.basic_conditions.last_layer_bottom_level);
}
void crown_at(app::ProjectData& p, double level) { move_levels(p, level - p.basic_conditions.superstructure_top_level); }

// The anchor pile's head displacement checked against the largest allowable
// displacements.
void displacement_checked(app::ProjectData& p) {
  p.anchorage.displacement_check = 1;
  const double largest = 999999.99;
  p.anchorage.allowable_displacement = {largest, largest, largest, 0.0};
}

constexpr std::int16_t kTieBar = 1;
constexpr std::int16_t kTieRope = 3;
constexpr std::int16_t kPipeSheetPileDesignation = 3;
constexpr std::int16_t kPipeToPipeJoint = 3;  // the widest joint of the pipe grid, 247.8 mm

void tie_width(app::ProjectData& p, double width) {
  p.tie_and_wale.tie_load_width_mode = 0;
  p.tie_and_wale.tie_load_width = width;
}

// The tie's width given as `piles` sheet piles of the widest wall the
// catalogs and the pipe grid give: pipes of the largest diameter with
// pipe-to-pipe joints.
void piles_of_the_widest_wall(app::ProjectData& p, double piles) {
  p.front_sheet_pile.front_pile_designation = kPipeSheetPileDesignation;
  p.front_sheet_pile.pipe_sheet_piles[0] = {formats::kPipeDiameterDomain.high, kThickestPipeWall, kPipeToPipeJoint};
  p.tie_and_wale.tie_load_width_mode = 1;
  p.tie_and_wale.tie_load_width_piles = static_cast<std::int16_t>(piles);
}

// The earth pressures given on every table the design's pages offer (the
// land side, the sea side and, for the anchor plate, its two sides): behind
// the wall a third of `most` over its whole height, in front rising from 0 at
// the top of the soil to `most` at the bottom of the profile, each pressure
// in the thousandths its column shows.
void given_pressures_rising_to(app::ProjectData& p, double most) {
  p.basic_conditions.arbitrary_pressure_flag = 1;
  const auto& soil = p.soil_layers;
  const double bottom = p.basic_conditions.last_layer_bottom_level;
  const auto given = [bottom](app::ArbitraryPressureTable& table, const std::array<app::SoilLayerRow, 16>& layers,
                              int count, const std::function<double(double)>& pressure_at) {
    table = {};
    table.row_count = static_cast<std::int16_t>(count);
    for (std::size_t r = 0; r < static_cast<std::size_t>(count); ++r) {
      const double top = layers[r].top_level;
      const double low = r + 1 < static_cast<std::size_t>(count) ? layers[r + 1].top_level : bottom;
      table.levels[r] = {top, low, 0.0};
      const auto shown = [](double pressure) { return std::round(pressure * 1000.0) / 1000.0; };
      table.pressures[r] = {shown(pressure_at(top)), shown(pressure_at(low)), 0.0};
      table.active_angles[r] = kGivenActiveAngle;
      table.passive_angles[r] = kGivenPassiveAngle;
    }
  };
  const auto behind = [most](double) { return most / 3.0; };
  const auto in_front = [most, bottom](double top) {
    return [most, bottom, top](double level) { return most * (top - level) / (top - bottom); };
  };
  const bool plate = app::anchorage_type_of(p.basic_conditions) == formats::kAnchorPlate;
  for (auto& table : p.arbitrary_pressure.arbitrary_tables[0]) {
    given(table, soil.active_layers, soil.soil_layer_count[0], behind);
  }
  for (auto& table : p.arbitrary_pressure.arbitrary_tables[1]) {
    given(table, soil.passive_layers, soil.soil_layer_count[1], in_front(soil.passive_layers[0].top_level));
  }
  if (!plate) return;
  for (auto& table : p.arbitrary_pressure.arbitrary_tables[3]) {
    given(table, soil.active_layers, soil.soil_layer_count[0], behind);
  }
  for (auto& table : p.arbitrary_pressure.arbitrary_tables[4]) {
    given(table, soil.active_layers, soil.soil_layer_count[0], in_front(soil.active_layers[0].top_level));
  }
}

// The same over a soil profile whose bottom lies at -90 m: in front the
// passive pressure of a deep profile, behind a third of it all the way down.
void given_pressures_rising_to_90_m_down(app::ProjectData& p, double most) {
  p.basic_conditions.last_layer_bottom_level = -90.0;
  given_pressures_rising_to(p, most);
}

void towing_force(app::ProjectData& p, double force) {
  p.basic_conditions.case_towing = 1;
  p.basic_conditions.towing_force = force;
}

void projections(app::ProjectData& p, double length) { p.anchorage.virtual_projection = {length, length, length, 0.0}; }

// Every layer behind and in front of the wall a clay of cohesion `c0` and
// gradient `gradient`, as light as the water weighs it and under no
// surcharge (no overburden takes from twice its cohesion), its reference
// level the span of levels above the crown and the soil taken the span down:
// at the bounds, the largest cohesion a layer reaches.
void lightest_clays_over_the_span(app::ProjectData& p, double c0, double gradient) {
  constexpr double kLightestWet = 0.001;
  auto& b = p.basic_conditions;
  const double lightest_saturated = b.water_unit_weight + kLightestWet;
  b.cohesion_reference_level = b.superstructure_top_level + formats::kLargestLevelSpan;
  b.last_layer_bottom_level = b.superstructure_top_level - formats::kLargestLevelSpan;
  surcharge_everywhere(p, 0.0);
  auto& soil = p.soil_layers;
  for (int side = 0; side < 2; ++side) {
    auto& layers = side == 0 ? soil.active_layers : soil.passive_layers;
    for (int i = 0; i < soil.soil_layer_count[side]; ++i) {
      app::SoilLayerRow& row = layers[static_cast<std::size_t>(i)];
      row.soil_kind = static_cast<std::int16_t>(app::kProjectSoilKinds.code(formats::kCohesiveSoil));
      row.unit_weight = {kLightestWet, lightest_saturated, 0.0};
      row.strength = {0.0, c0, gradient, 0.0};
    }
  }
}

void lightest_clays_of_one_cohesion_over_the_span(app::ProjectData& p, double c) {
  lightest_clays_over_the_span(p, c, 0.0);
}

// The lightest clays over the span of cohesion `c`, under water 10 kN/m3
// lighter than dry (a saturated unit weight of next to none), in the
// ordinary case alone: their strength at the bottom is the most negative a
// clay has.
void lightest_fill_over_the_span(app::ProjectData& p, double c) {
  lightest_clays_over_the_span(p, c, 0.0);
  p.basic_conditions.case_seismic = 0;
  for (auto* layers : {&p.soil_layers.active_layers, &p.soil_layers.passive_layers}) {
    for (app::SoilLayerRow& row : *layers) {
      if (app::soil_row_used(row)) row.unit_weight = {0.001, 0.001, 0.0};
    }
  }
}

// The sample quay's top land layer a clay from 1 m below its crown (the
// earth-pressure engine takes its cohesion up to the crown), its cohesion
// `c0` at its top, the reference level, and its gradient `gradient`.
void top_clay_below_the_crown(app::ProjectData& p, double c0, double gradient) {
  app::SoilLayerRow& top = p.soil_layers.active_layers[0];
  top.top_level = p.basic_conditions.superstructure_top_level - 1.0;
  top.soil_kind = static_cast<std::int16_t>(app::kProjectSoilKinds.code(formats::kCohesiveSoil));
  top.strength = {0.0, c0, gradient, 0.0};
  p.basic_conditions.cohesion_reference_level = top.top_level;
}

void profile_down(app::ProjectData& p, double span);
void heaviest_carried_sand(app::ProjectData& p);

// The seismic coefficient found from its factors: the regional coefficient
// and the product of the ground-type and importance factors.
void seismic_factors(app::ProjectData& p, double regional, double ground, double importance) {
  p.seismic_conditions.seismic_kh_method = 1;
  p.seismic_conditions.regional_kh_factors = {regional, ground, importance};
}

// The land side's soil also behind a backfill zone from `top` down to
// `bottom`, its top `width` m wide, its face at a slope of 1 : `d`: its foot
// lies d times the zone's height beyond its top width.
void backfill_zone(app::ProjectData& p, double top, double bottom, double width, double d) {
  auto& soil = p.soil_layers;
  soil.replacement_soil = 1;
  soil.replacement_layers = soil.active_layers;
  soil.replacement_pile_soil = soil.active_pile_soil;
  const auto& surcharge = p.basic_conditions.surcharge_active;
  soil.replacement_surcharge = {surcharge[0], surcharge[1], 0.0};
  soil.backfill_top_level = top;
  soil.backfill_bottom_level = bottom;
  soil.backfill_top_width = width;
  soil.backfill_slope = d;
  app::recount_soil_layers(soil);
}

// The zone from the ground down to the bottom of a profile the span of
// levels deep, 5 m wide at its top.
void backfill_zone_down_the_span(app::ProjectData& p, double d) {
  profile_down(p, formats::kLargestLevelSpan);
  backfill_zone(p, p.soil_layers.active_layers[0].top_level, p.basic_conditions.last_layer_bottom_level, 5.0, d);
}

// That zone at the flattest slope, its top `width` m wide.
void widest_backfill_zone_down_the_span(app::ProjectData& p, double width) {
  backfill_zone_down_the_span(p, formats::kBackfillSlopeDomain.high);
  p.soil_layers.backfill_top_width = width;
}

// The sample quay with its crown at the highest level a design gives, a zone
// from `top` 10 m down.
void backfill_zone_from(app::ProjectData& p, double top) {
  crown_at(p, formats::kDesignLevelDomain.high);
  backfill_zone(p, top, top - 10.0, 5.0, 1.5);
}

// The sample quay with its soil's bottom at the lowest level a design gives,
// a zone from the ground down to `bottom`.
void backfill_zone_down_to(app::ProjectData& p, double bottom) {
  bottom_at(p, formats::kDesignLevelDomain.low);
  backfill_zone(p, p.soil_layers.active_layers[0].top_level, bottom, 5.0, 1.5);
}

// Chang's anchor sheet pile in ground of the largest kh typed, working over
// the widest width of ground against 1 m of anchorage (β 10.2 1/m), its
// embedment length `factor` / β.
void anchor_sheet_pile_in_the_stiffest_widest_ground(app::ProjectData& p, double factor) {
  p.anchorage.anchorage_kh_method = kKhGivenDirectly;
  p.anchorage.kh_direct = 999999.9;
  p.anchorage.effective_width = {kWidestGivenWidth, 1.0, 0.0};
  p.anchorage.anchorage_embedment_factor = factor;
}

struct BoundCase {
  const char* what;
  const char* sample;
  const formats::ValueDomain& domain;
  std::function<void(app::ProjectData&, double)> set;
  double at_bound;
  double beyond;
};

const BoundCase kCases[] = {
    // The wall's maximum moment, 16920.934 kN·m/m, once ran into the text
    // after its slot, and the cap's load under its surcharge ran into the
    // signs before it (HKMV5, HKMH3).
    {"the four surcharges of the sample quay", "SAMPLE.zd2", formats::kSurchargeDomain, surcharge_everywhere, 9999.99,
     10000.0},
    {"the four surcharges of Chang's anchor pile", "SAMPLE_CHANG.zd2", formats::kSurchargeDomain, surcharge_everywhere,
     9999.99, 10000.0},
    {"the four surcharges of the PHRI anchor pile", "SAMPLE_PHRI.zd2", formats::kSurchargeDomain, surcharge_everywhere,
     9999.99, 10000.0},
    {"the four surcharges of the anchor plate", "SAMPLE_PLATE.zd2", formats::kSurchargeDomain, surcharge_everywhere,
     9999.99, 10000.0},
    {"the four surcharges of the coupled piles", "SAMPLE_GROUP.zd2", formats::kSurchargeDomain, surcharge_everywhere,
     9999.99, 10000.0},
    {"d, an anchor pile's top to its tie", "SAMPLE_CHANG.zd2", formats::kAnchoragePartDomain,
     [](app::ProjectData& p, double v) { p.basic_conditions.anchorage_top_offset = v; }, 380.0, 380.01},
    {"h, the cap's top to the tie", "SAMPLE_GROUP.zd2", formats::kAnchoragePartDomain,
     [](app::ProjectData& p, double v) { p.anchor_pile_group.cap_tie_offset = v; }, 380.0, 380.01},
    {"the cap's width", "SAMPLE_GROUP.zd2", formats::kCapWidthDomain,
     [](app::ProjectData& p, double v) { p.anchor_pile_group.cap_width = v; }, 90.0, 90.01},
    // The zone's foot 3700005 m out once made ANCREP refuse HIKAE.SIK.
    {"the slope of a backfill zone down the span of levels", "SAMPLE.zd2", formats::kBackfillSlopeDomain,
     backfill_zone_down_the_span, 1e4, 10000.1},
    // Beyond, the anchorage engine refused its input (the next test); the
    // zone's foot lies 4699999.99 m out.
    {"the top width of the flattest backfill zone down the span of levels", "SAMPLE.zd2",
     formats::kBackfillTopWidthDomain, widest_backfill_zone_down_the_span, 999999.99, 1e6},
    {"the top of a backfill zone at the highest level", "SAMPLE.zd2", formats::kDesignLevelDomain, backfill_zone_from,
     999.9, 999.91},
    {"the bottom of a backfill zone at the lowest level", "SAMPLE.zd2", formats::kDesignLevelDomain,
     backfill_zone_down_to, -9990.0, -9990.01},
    // The tie's length ran into the sign before it (TAI_LEN4).
    {"the rounding of the distance between the walls", "SAMPLE_PLATE.zd2", formats::kRoundingUnitDomain,
     [](app::ProjectData& p, double v) { p.tie_and_wale.pile_distance_rounding = v; }, 9999.9, 10000.0},
    {"the wale's divisor of M = TL/X", "SAMPLE.zd2", formats::kDivisorDomain,
     [](app::ProjectData& p, double v) { p.tie_and_wale.wale_moment_divisor = v; }, 99999.9, 100000.0},
    // A factor of 70 once ran the pile's tip into the text after its slot
    // (HKKKNLN6). The pile's β in the stiffest, widest ground keeps its length
    // l = factor / β within what the report prints.
    {"the anchor pile's embedment factor in the stiffest, widest ground", "SAMPLE_CHANG.zd2",
     formats::kEmbedmentFactorDomain, anchor_sheet_pile_in_the_stiffest_widest_ground, 9999.99, 10000.0},
    // The front wall's required embedment and its length, and the balance
    // of the free-earth-support method, once ran into the text after their
    // slots.
    // In the heaviest sand, under no surcharge behind it, the wall's zero
    // angle lies within a metre below the sea bottom (1.060 m under the
    // largest surcharge).
    {"the deflection-curve safety factors of Chang's wall in the heaviest sand, the ordinary case alone",
     "SAMPLE_CHANG.zd2", formats::kDeflectionSafetyFactorDomain,
     [](app::ProjectData& p, double v) {
       heaviest_carried_sand(p);
       p.basic_conditions.surcharge_active = {0.0, 0.0, 0.0};
       p.basic_conditions.case_seismic = 0;
       p.basic_conditions.embedment_method = kDeflectionCurveMethod;
       p.front_sheet_pile.deflection_safety_factor = {v, v, v};
     },
     999.9, 1000.0},
    {"the free-earth-support safety factors of the heaviest sand down the span of levels", "SAMPLE.zd2",
     formats::kFreeEarthSafetyFactorDomain,
     [](app::ProjectData& p, double v) {
       profile_down(p, formats::kLargestLevelSpan);
       heaviest_carried_sand(p);
       p.front_sheet_pile.free_support_safety_factor = {v, v, v};
     },
     31.6, 31.7},
    {"the anchor plate's safety factors", "SAMPLE_PLATE.zd2", formats::kPlateSafetyFactorDomain,
     [](app::ProjectData& p, double v) {
       p.basic_conditions.case_towing = 1;
       p.anchor_plate.plate_safety_factor = {v, v, v};
     },
     99999.9, 100000.0},
    // N is bounded by its fields; the results found from it are bounded where
    // they are found (the kh of a narrow loading width or pile, the coupled
    // piles' bearing: the tests below).
    {"the N of an anchor sheet pile's kh by the road-bridge method by an α of 1 over a wide loading width",
     "SAMPLE.zd2", formats::kNValueDomain,
     [](app::ProjectData& p, double v) {
       road_bridge_sheet_pile(p, kKhFromNByTheRoadBridgeMethod, 1.0, kWideLoadingWidth);
       p.anchorage.kh_n_road_bridge = v;
     },
     9999.9, 10000.0},
    {"the N value of an anchor pile's kh", "SAMPLE_CHANG.zd2", formats::kNValueDomain,
     [](app::ProjectData& p, double v) {
       p.anchorage.anchorage_kh_method = kKhFromNByYokoyama;
       p.anchorage.kh_n_yokoyama = v;
     },
     9999.9, 10000.0},
    // Narrower pipes in ground of that N find a batter-corrected kh beyond
    // what the report prints, and stop the anchorage engine naming it.
    {"the N of the coupled piles' kh by the road-bridge method by an α of 1 for pipes 1.2 m wide",
     "SAMPLE_GROUP.zd2", formats::kNValueDomain,
     [](app::ProjectData& p, double v) {
       lateral_group(p);
       auto& g = p.anchor_pile_group;
       g.group_kh_method = kKhFromNByTheRoadBridgeMethod;
       g.group_kh_n_road_bridge = v;
       g.group_alpha = {1.0, 1.0, 0.0};
       g.group_pipe_diameter = {1200.0, 1200.0, 0.0};
       g.group_pipe_thickness = {16.0, 16.0, 0.0};
     },
     9999.9, 10000.0},
    {"the PHRI method's mean N", "SAMPLE_PHRI.zd2", formats::kNValueDomain,
     [](app::ProjectData& p, double v) {
       p.anchorage.anchorage_embedment_method = kCTypeGround;
       p.anchorage.lateral_constant_method = kLateralConstantFromMeanN;
       p.anchorage.lateral_mean_n = v;
     },
     9999.9, 10000.0},
    // An E0 of 100000000.0 kN/m2 ran into its unit.
    {"an anchor sheet pile's E0 by an α of 1 over a wide loading width", "SAMPLE.zd2", formats::kModulusE0Domain,
     [](app::ProjectData& p, double v) {
       road_bridge_sheet_pile(p, kKhFromE0, 1.0, kWideLoadingWidth);
       p.anchorage.kh_e0 = v;
     },
     99999999.9, 100000000.0},
    {"an anchor sheet pile's cohesion for kh by an α of 1 over a wide loading width", "SAMPLE.zd2",
     formats::kKhCohesionDomain,
     [](app::ProjectData& p, double v) {
       road_bridge_sheet_pile(p, kKhFromCohesion, 1.0, kWideLoadingWidth);
       p.anchorage.kh_cohesion = v;
     },
     476190.475, 476190.476},
    {"the E0 of wide coupled pipes by an α of 1", "SAMPLE_GROUP.zd2", formats::kModulusE0Domain,
     [](app::ProjectData& p, double v) {
       road_bridge_wide_coupled_pipes(p, kKhFromE0);
       p.anchor_pile_group.group_kh_e0 = v;
     },
     99999999.9, 100000000.0},
    {"the cohesion for the kh of wide coupled pipes by an α of 1", "SAMPLE_GROUP.zd2", formats::kKhCohesionDomain,
     [](app::ProjectData& p, double v) {
       road_bridge_wide_coupled_pipes(p, kKhFromCohesion);
       p.anchor_pile_group.group_kh_cohesion = v;
     },
     476190.475, 476190.476},
    // The cohesion the engine takes above the ground goes into DOATSU.SIK.
    {"the sample quay's top clay 1 m below its crown, weakening from the cohesion's bound",
     "SAMPLE.zd2", formats::kCohesionGradientDomain,
     [](app::ProjectData& p, double v) { top_clay_below_the_crown(p, formats::kCohesionDomain.high, v); },
     -2602.7, -2602.71},
    {"the sample quay's top clay 1 m below its crown, growing from none", "SAMPLE.zd2",
     formats::kCohesionGradientDomain, [](app::ProjectData& p, double v) { top_clay_below_the_crown(p, 0.0, v); },
     2602.7, 2602.71},
    // The coupled piles' cohesion at their tips (CW_SIJ08) and the anchor
    // plate's resultant (HBNPH3) ran beyond their slots over the span.
    {"the coupled piles in the lightest clays over the span", "SAMPLE_GROUP.zd2", formats::kCohesionDomain,
     lightest_clays_of_one_cohesion_over_the_span, 37000.0, 37000.001},
    {"the anchor plate in the lightest clays over the span", "SAMPLE_PLATE.zd2", formats::kCohesionDomain,
     lightest_clays_of_one_cohesion_over_the_span, 37000.0, 37000.001},
    {"the lightest fill over the span", "SAMPLE.zd2", formats::kCohesionDomain, lightest_fill_over_the_span, 37000.0,
     37000.001},
    // A closed-ended pile's tip bears whole.
    {"the plugging efficiency of embedded coupled piles in ground of N's bound", "SAMPLE_GROUP.zd2",
     formats::kPluggingEfficiencyDomain,
     [](app::ProjectData& p, double v) {
       auto& g = p.anchor_pile_group;
       g.driving_method = formats::kHkeEmbeddedPile;
       g.embedded_eta = {v, v, 0.0};
       g.bearing_n_values[5] = {kDensestGroundN, kDensestGroundN, 0.0};
     },
     1.0, 1.01},
    // The listing of the design conditions could not read CAL_PMV.DAT.
    {"the embedment ratio a of inner-excavation coupled piles", "SAMPLE_GROUP.zd2", formats::kTipEmbedmentRatioDomain,
     [](app::ProjectData& p, double v) {
       auto& g = p.anchor_pile_group;
       g.driving_method = formats::kHkeInnerExcavationPile;
       g.bored_tip_method = kFinalBlowTip;
       g.bored_ratio = {v, v, 0.0};
       g.bearing_n_values[2] = {kDensestGroundN, kDensestGroundN, 0.0};
     },
     1e9, 1000000000.1},
    // qu and qd = 3·qu ran into their units (CW_SIJ17) until their slots
    // were widened; the largest bearing ran beyond what RQDX1TRL reads.
    {"the hard clay's qu under the coupled piles' concrete tips", "SAMPLE_GROUP.zd2",
     formats::kUnconfinedStrengthDomain, concrete_tips_on_hard_clay, 34833.2, 34833.3},
    {"the hard clay's qu under the largest coupled piles' concrete tips", "SAMPLE_GROUP.zd2",
     formats::kUnconfinedStrengthDomain, largest_bearing_on_hard_clay, 34833.2, 34833.3},
    // Beyond, ANCREP would refuse the X that HIKAE.SIK hands on; X ran into
    // the text after its slot from 100000 on (CW_SYM0E, CW_SYM0F). The clays
    // weakened as X grows keep the N it finds near the sample's at X 900.
    {"the divisor X that finds the N of the coupled piles' clays", "SAMPLE_GROUP.zd2", formats::kQuDivisorDomain,
     [](app::ProjectData& p, double x) {
       embedded_piles_finding_the_clays_n(p, x);
       land_clays_weakened_by(p, 900.0 / x);
     },
     1e6, 1000000.1},
    // ANCREP refused the α that HIKAE.SIK handed on.
    {"the road-bridge α of an anchor sheet pile's kh from the cohesion", "SAMPLE.zd2",
     formats::kRoadBridgeAlphaDomain,
     [](app::ProjectData& p, double v) {
       road_bridge_sheet_pile(p, kKhFromCohesion, v, kWideLoadingWidth);
       p.anchorage.kh_cohesion = 10000.0;
     },
     1e6, 1000001.0},
    {"an anchor pile's kh given", "SAMPLE_CHANG.zd2", formats::kSubgradeReactionDomain,
     [](app::ProjectData& p, double v) {
       p.anchorage.anchorage_kh_method = kKhGivenDirectly;
       p.anchorage.kh_direct = v;
     },
     999999.9, 1e6},
    {"the coupled piles' kh given", "SAMPLE_GROUP.zd2", formats::kSubgradeReactionDomain,
     [](app::ProjectData& p, double v) {
       lateral_group(p);
       p.anchor_pile_group.group_kh_direct = v;
     },
     999999.9, 1e6},
    {"Rowe's k", "SAMPLE.zd2", formats::kSubgradeReactionDomain,
     [](app::ProjectData& p, double v) {
       p.basic_conditions.embedment_method = kRowesMethod;
       p.front_sheet_pile.rowe_subgrade_coefficient = v;
     },
     999999.9, 1e6},
    {"the PHRI constant given, over the widest given width", "SAMPLE_PHRI.zd2", formats::kLateralConstantDomain,
     [](app::ProjectData& p, double v) {
       p.anchorage.effective_width = {kWidestGivenWidth, kWidestGivenWidth};
       p.anchorage.lateral_constant_method = kLateralConstantGiven;
       p.anchorage.lateral_constant = v;
     },
     1e9, 1000000000.1},
    {"the given widths at the PHRI constant's bound", "SAMPLE_PHRI.zd2", formats::kGivenAnchorWidthDomain,
     [](app::ProjectData& p, double v) {
       p.anchorage.effective_width = {v, v};
       p.anchorage.lateral_constant_method = kLateralConstantGiven;
       p.anchorage.lateral_constant = formats::kLateralConstantDomain.high;
     },
     kWidestGivenWidth, 1000.0},
    {"the increase of N the PHRI method takes ks from", "SAMPLE_PHRI.zd2", formats::kNIncreaseDomain,
     [](app::ProjectData& p, double v) {
       p.anchorage.anchorage_embedment_method = kSTypeGround;
       p.anchorage.lateral_constant_method = kLateralConstantFromNIncrease;
       p.anchorage.lateral_n_increase = v;
     },
     1e6, 1000000.01},
    // The piles' buoyancy and axial forces once ran into the text after their
    // slots.
    {"the water's unit weight of the coupled piles", "SAMPLE_GROUP.zd2", formats::kUnitWeightDomain,
     [](app::ProjectData& p, double v) { p.basic_conditions.water_unit_weight = v; }, 222.0, 222.01},
    {"the corrosion rate of the coupled piles' thick pipes over a year", "SAMPLE_GROUP.zd2",
     formats::kCorrosionRateDomain, corroding_thick_pipes, 99.999, 100.0},
    // A rate of 10 mm a year and its loss of 300 mm ran into their units in
    // the front wall's pipe chapter (KOKAN_FS).
    {"the corrosion rate of the front wall's thickest pipe over 33 years", "SAMPLE_CHANG.zd2",
     formats::kCorrosionRateDomain, thickest_front_pipe_corroding, 99.999, 100.0},
    // Under cathodic protection a rate of 10 mm a year ran into the equals
    // sign after it and the protected face's loss of four digits beyond its
    // slot, on the line of that face's formula, which filled the page
    // (KOKAN_ES where the sea face loses more, KOKAN_EH where the land face
    // does).
    {"the corrosion rate of the front wall's thickest pipe protected over the longest life", "SAMPLE_CHANG.zd2",
     formats::kCorrosionRateDomain, [](app::ProjectData& p, double v) { protected_thickest_front_pipe(p, v, 1.0); },
     99.999, 100.0},
    {"the same rate where the land face, at 3.3 mm a year, loses more", "SAMPLE_CHANG.zd2",
     formats::kCorrosionRateDomain, [](app::ProjectData& p, double v) { protected_thickest_front_pipe(p, v, 3.3); },
     99.999, 100.0},
    {"the front wall's steel pipe and an anchor pipe pile by Chang's method, both of the thickest wall",
     "SAMPLE_CHANG.zd2", formats::kPipeDiameterDomain,
     [](app::ProjectData& p, double v) {
       thickest_front_pipe(p, v);
       thickest_anchor_pipe(p, v);
     },
     6718.0, 6718.1},
    {"an anchor pipe pile of the thickest wall by the PHRI method", "SAMPLE_PHRI.zd2", formats::kPipeDiameterDomain,
     thickest_anchor_pipe, 6718.0, 6718.1},
    // An anchor H pile 5885.7 mm square, solid, ran its I of 10000257085 cm4
    // into the text after its slot (HKEJYO1, HKEKOU).
    {"an anchor H pile whose plates meet at half its height by the PHRI method", "SAMPLE_PHRI.zd2",
     formats::kHPileSizeDomain,
     [](app::ProjectData& p, double v) { solid_anchor_h_pile(p, v, formats::kHPilePlateDomain.high); }, 5885.6,
     5885.7},
    {"the plates of the highest anchor H pile by the PHRI method", "SAMPLE_PHRI.zd2", formats::kHPilePlateDomain,
     [](app::ProjectData& p, double v) { solid_anchor_h_pile(p, formats::kHPileSizeDomain.high, v); }, 2942.8,
     2942.9},
    // The coupled piles' sizes are bounded where their section passes what
    // the result files carry, their batter where they would lie flat; in the
    // sample's ground they run whole at those edges (in the densest ground the
    // anchorage engine stops naming their capacity: a test below).
    {"coupled pipes of the largest diameter and the thickest wall", "SAMPLE_GROUP.zd2",
     formats::kGroupPipeDiameterDomain,
     [](app::ProjectData& p, double v) {
       p.anchor_pile_group.group_pipe_diameter = {v, v, 0.0};
       p.anchor_pile_group.group_pipe_thickness = {kThickestPipeWall, kThickestPipeWall, 0.0};
     },
     6718.0, 6718.1},
    {"the largest solid coupled H piles", "SAMPLE_GROUP.zd2", formats::kGroupHPileSizeDomain,
     [](app::ProjectData& p, double v) {
       coupled_h_piles_placed_as_pipes(p, v, formats::kGroupHPilePlateDomain.high, [](app::ProjectData&) {});
     },
     5885.6, 5885.7},
    {"the plates of the largest coupled H piles", "SAMPLE_GROUP.zd2", formats::kGroupHPilePlateDomain,
     [](app::ProjectData& p, double v) {
       coupled_h_piles_placed_as_pipes(p, formats::kGroupHPileSizeDomain.high, v, [](app::ProjectData&) {});
     },
     2942.8, 2942.9},
    {"the coupled pipes leaning the most", "SAMPLE_GROUP.zd2", formats::kPileBatterDomain,
     [](app::ProjectData& p, double v) { p.anchor_pile_group.group_pipe_batter = {v, v, 0.0}; }, 89.9, 90.0},
    // Some 212 km long along their axes, their length ran into its unit in
    // the chapter of their weight (CW_SIJ50) until its slot was widened.
    {"the coupled pipes leaning the most, their tips as deep as the levels allow, in ground of N 1",
     "SAMPLE_GROUP.zd2", formats::kPileBatterDomain,
     [](app::ProjectData& p, double v) { coupled_pipes_deepest_in_ground_of(p, 600.0, v, 1.0); }, 89.9, 90.0},
    {"the coupled pipes leaning the most the other way", "SAMPLE_GROUP.zd2", formats::kPileBatterDomain,
     [](app::ProjectData& p, double v) { p.anchor_pile_group.group_pipe_batter = {v, v, 0.0}; }, -89.9, -90.0},
    // The listing of the design conditions read the factors no further.
    {"the ground-type and importance factors by a regional coefficient of 0", "SAMPLE.zd2",
     formats::kSeismicFactorDomain, [](app::ProjectData& p, double v) { seismic_factors(p, 0.0, v, v); }, 1e9,
     1000000000.1},
    {"the regional coefficient by a ground-type factor of 0", "SAMPLE.zd2", formats::kSeismicCoefficientDomain,
     [](app::ProjectData& p, double v) { seismic_factors(p, v, 0.0, 1.0); }, 1.0, 1.01},
    // Every level of four digits below the datum, and the profile's bottom
    // of five, once ran into the text after its slot.
    {"the sample quay at the lowest levels", "SAMPLE.zd2", formats::kDesignLevelDomain, bottom_at, -9990.0, -9990.01},
    {"Chang's anchor pile at the lowest levels", "SAMPLE_CHANG.zd2", formats::kDesignLevelDomain, bottom_at, -9990.0,
     -9990.01},
    {"the PHRI anchor pile at the lowest levels", "SAMPLE_PHRI.zd2", formats::kDesignLevelDomain, bottom_at, -9990.0,
     -9990.01},
    // Their required and decided tips ran beyond their slots in the summary
    // with the displacement (YKEKKA31).
    {"Chang's anchor pile at the lowest levels, its displacement checked", "SAMPLE_CHANG.zd2",
     formats::kDesignLevelDomain,
     [](app::ProjectData& p, double v) {
       bottom_at(p, v);
       displacement_checked(p);
     },
     -9990.0, -9990.01},
    {"the PHRI anchor pile at the lowest levels, its displacement checked", "SAMPLE_PHRI.zd2",
     formats::kDesignLevelDomain,
     [](app::ProjectData& p, double v) {
       bottom_at(p, v);
       displacement_checked(p);
     },
     -9990.0, -9990.01},
    {"the anchor plate at the lowest levels", "SAMPLE_PLATE.zd2", formats::kDesignLevelDomain, bottom_at, -9990.0,
     -9990.01},
    {"the coupled piles at the lowest levels", "SAMPLE_GROUP.zd2", formats::kDesignLevelDomain, bottom_at, -9990.0,
     -9990.01},
    {"the sample quay at the highest levels", "SAMPLE.zd2", formats::kDesignLevelDomain, crown_at, 999.9, 999.91},
    {"the coupled piles at the highest levels", "SAMPLE_GROUP.zd2", formats::kDesignLevelDomain, crown_at, 999.9,
     999.91},
    // The tie's force and the wale's moment once ran beyond their slots and
    // beyond what ANCREP reads.
    {"the sample quay's tie width", "SAMPLE.zd2", formats::kTieSpacingDomain, tie_width, 177.0, 177.001},
    {"Chang's anchor pile's tie width", "SAMPLE_CHANG.zd2", formats::kTieSpacingDomain, tie_width, 177.0, 177.001},
    {"the PHRI anchor pile's tie width", "SAMPLE_PHRI.zd2", formats::kTieSpacingDomain, tie_width, 177.0, 177.001},
    {"the anchor plate's tie width", "SAMPLE_PLATE.zd2", formats::kTieSpacingDomain, tie_width, 177.0, 177.001},
    {"the coupled piles' tie width", "SAMPLE_GROUP.zd2", formats::kTieSpacingDomain, tie_width, 177.0, 177.001},
    {"the width of a tie bar", "SAMPLE_CHANG.zd2", formats::kTieSpacingDomain,
     [](app::ProjectData& p, double v) {
       p.tie_and_wale.tie_kind = kTieBar;
       tie_width(p, v);
     },
     177.0, 177.001},
    {"the width of a tie rope", "SAMPLE_CHANG.zd2", formats::kTieSpacingDomain,
     [](app::ProjectData& p, double v) {
       p.tie_and_wale.tie_kind = kTieRope;
       tie_width(p, v);
     },
     177.0, 177.001},
    // BH and a given depth once ran into the text after their slots (a front
    // wall's length and levels, its tip given, at four digits), and given
    // pressures of three digits ran the virtual sea bottom's formula past the
    // page's width.
    {"the allowable displacements of an anchor pile", "SAMPLE_CHANG.zd2", formats::kDisplacementDomain,
     [](app::ProjectData& p, double v) {
       p.anchorage.displacement_check = 1;
       p.anchorage.allowable_displacement = {v, v, v, 0.0};
     },
     1e6, 1000000.01},
    {"BH of an anchor sheet pile's kh by the road-bridge method", "SAMPLE_CHANG.zd2", formats::kLengthDomain,
     [](app::ProjectData& p, double v) {
       p.anchorage.anchorage_kh_method = kKhFromNByTheRoadBridgeMethod;
       p.anchorage.kh_n_road_bridge = 10.0;
       p.anchorage.road_bridge_loading_width = v;
     },
     1e6, 1000000.1},
    {"an anchor pile's embedment depth given", "SAMPLE_CHANG.zd2", formats::kGivenDepthDomain,
     [](app::ProjectData& p, double v) {
       p.anchorage.anchorage_embedment_input = 1;
       p.anchorage.anchorage_embedment_depth = v;
     },
     999.99, 1000.0},
    {"the front wall's embedment depth given at the lowest levels", "SAMPLE.zd2", formats::kGivenDepthDomain,
     [](app::ProjectData& p, double v) {
       bottom_at(p, formats::kDesignLevelDomain.low);
       p.front_sheet_pile.front_embedment_input = 1;
       p.front_sheet_pile.front_embedment_depth = v;
     },
     999.99, 1000.0},
    // A deep wall's tie reaction of 14930.627 kN/m and its moments ran into
    // the text after their slots (FRE_NMO4, FRE_SHNR, and the PHRI pile's
    // formulas HKKKNMO2, HKKKNLNA, HKKKNY02).
    {"the sample quay's given earth pressures 90 m down", "SAMPLE.zd2", formats::kGivenPressureDomain,
     given_pressures_rising_to_90_m_down, 2700.0, 2700.01},
    {"Chang's anchor pile's given earth pressures 90 m down", "SAMPLE_CHANG.zd2", formats::kGivenPressureDomain,
     given_pressures_rising_to_90_m_down, 2700.0, 2700.01},
    {"the PHRI anchor pile's given earth pressures 90 m down", "SAMPLE_PHRI.zd2", formats::kGivenPressureDomain,
     given_pressures_rising_to_90_m_down, 2700.0, 2700.01},
    {"the anchor plate's given earth pressures 90 m down", "SAMPLE_PLATE.zd2", formats::kGivenPressureDomain,
     given_pressures_rising_to_90_m_down, 2700.0, 2700.01},
    {"the coupled piles' given earth pressures 90 m down", "SAMPLE_GROUP.zd2", formats::kGivenPressureDomain,
     given_pressures_rising_to_90_m_down, 2700.0, 2700.01},
    {"the PHRI anchor pile's projections", "SAMPLE_PHRI.zd2", formats::kProjectionDomain, projections, 1e6,
     1000000.1},
    {"the PHRI anchor pile's projections below its head", "SAMPLE_PHRI.zd2", formats::kProjectionDomain, projections,
     -1e6, -1000000.1},
    // An allowable stress of 10000 N/mm2 ran "10000.0" into the text after its
    // slot in the anchor piles' chapters (CYANMO51, HKKKNMO4).
    {"the front wall's allowable stresses", "SAMPLE.zd2", formats::kStressDomain,
     [](app::ProjectData& p, double v) { p.front_sheet_pile.front_allowable_stress = {v, v, v}; }, 9999.9, 10000.0},
    {"an anchor pile's allowable stresses by Chang's method", "SAMPLE_CHANG.zd2", formats::kStressDomain,
     [](app::ProjectData& p, double v) { p.anchorage.anchorage_allowable_stress = {v, v, v, v}; }, 9999.9, 10000.0},
    {"an anchor pile's allowable stresses by the PHRI method", "SAMPLE_PHRI.zd2", formats::kStressDomain,
     [](app::ProjectData& p, double v) { p.anchorage.anchorage_allowable_stress = {v, v, v, v}; }, 9999.9, 10000.0},
    {"the ties' and the wales' allowable stresses", "SAMPLE.zd2", formats::kStressDomain,
     [](app::ProjectData& p, double v) {
       for (auto& by_diameter : p.tie_and_wale.tie_rod_allowable_stress) by_diameter = {v, v, v};
       p.tie_and_wale.wale_allowable_stress = {v, v, v, v};
       p.tie_and_wale.wale_present = {1, 1, 0};
     },
     9999.9, 10000.0},
    // A coupled pipe's I and Z beyond 1e9 stopped VERILIST, which reads
    // the design's reals within 1e9 (CAL_PMV.DAT).
    {"the coupled pipes' I and Z", "SAMPLE_GROUP.zd2", formats::kSectionPropertyDomain,
     [](app::ProjectData& p, double v) {
       p.anchor_pile_group.group_pipe_second_moment = {v, v, 0.0};
       p.anchor_pile_group.group_pipe_modulus = {v, v, 0.0};
     },
     1e9, 1000000001.0},
    {"the front wall's Young's modulus", "SAMPLE.zd2", formats::kYoungMantissaDomain,
     [](app::ProjectData& p, double v) { p.front_sheet_pile.front_young_modulus = v; }, 1200.0, 1200.1},
    {"the anchor piles' Young's modulus by the PHRI method", "SAMPLE_PHRI.zd2", formats::kYoungMantissaDomain,
     [](app::ProjectData& p, double v) { p.anchorage.anchorage_young_modulus = v; }, 1200.0, 1200.1},
    // A loss of 100 mm ran "100.00" up against its unit in the front wall's
    // pipe chapter (KOKAN_KS).
    {"the losses given on thick front and anchor pipes in river mode", "SAMPLE_CHANG.zd2",
     formats::kCorrosionLossDomain, thick_pipes_losing, 99.9, 100.0},
    {"the coupled piles' Young's modulus", "SAMPLE_GROUP.zd2", formats::kYoungModulusDomain,
     [](app::ProjectData& p, double v) {
       lateral_group(p);
       p.anchor_pile_group.group_young_modulus = v;
     },
     1200.0, 1200.1},
};

// The soil profile taken `span` m down from the crown.
void profile_down(app::ProjectData& p, double span) {
  p.basic_conditions.last_layer_bottom_level = p.basic_conditions.superstructure_top_level - span;
}

// The front wall's tip given a metre above the bottom of the profile.
void front_tip_at_the_bottom(app::ProjectData& p) {
  p.front_sheet_pile.front_embedment_input = 1;
  p.front_sheet_pile.front_embedment_depth =
      p.basic_conditions.design_seabed_level[0] - (p.basic_conditions.last_layer_bottom_level + 1.0);
}

// Every layer behind and in front of the wall a sand of the heaviest unit
// weight, wet and saturated, and of friction angle `phi`, under an ore
// yard's surcharge on both sides.
void heaviest_sand(app::ProjectData& p, double phi) {
  constexpr double weight = formats::kUnitWeightDomain.high;
  auto& soil = p.soil_layers;
  for (int side = 0; side < 2; ++side) {
    auto& layers = side == 0 ? soil.active_layers : soil.passive_layers;
    for (int i = 0; i < soil.soil_layer_count[side]; ++i) {
      app::SoilLayerRow& row = layers[static_cast<std::size_t>(i)];
      row.soil_kind = static_cast<std::int16_t>(app::kProjectSoilKinds.code(formats::kSandySoil));
      row.unit_weight = {weight, weight, 0.0};
      row.strength = {phi, 0.0, 0.0, 0.0};
    }
  }
  surcharge_everywhere(p, kOreYardSurcharge);
}

// The strongest sand, in whole degrees, whose passive pressure the result
// files carry at the bottom of the sample quay's profile taken down the span
// of levels: 994405.225 kN/m2 at phi 46 (47 passes 1e6). It gives the
// largest strip forces and moments about the tie a design reaches.
constexpr double kStrongestCarriedSand = 46.0;

void heaviest_carried_sand(app::ProjectData& p) { heaviest_sand(p, kStrongestCarriedSand); }

void rowes_method(app::ProjectData& p) {
  p.basic_conditions.embedment_method = kRowesMethod;
  p.front_sheet_pile.rowe_subgrade_coefficient = 50.0;
}

// Designs whose levels span kLargestLevelSpan, with their tips far down.
struct DeepDesign {
  const char* what;
  const char* sample;
  std::function<void(app::ProjectData&)> deepen;
};

const DeepDesign kDeepDesigns[] = {
    {"the front wall's tip given at the bottom", "SAMPLE.zd2", front_tip_at_the_bottom},
    {"Rowe's method with the tip given at the bottom", "SAMPLE.zd2",
     [](app::ProjectData& p) {
       rowes_method(p);
       front_tip_at_the_bottom(p);
     }},
    {"the heaviest sand by the free-earth-support method", "SAMPLE.zd2", heaviest_carried_sand},
    {"the heaviest sand with the front wall's tip given at the bottom", "SAMPLE.zd2",
     [](app::ProjectData& p) {
       heaviest_carried_sand(p);
       front_tip_at_the_bottom(p);
     }},
    {"the heaviest sand by Rowe's method", "SAMPLE.zd2",
     [](app::ProjectData& p) {
       heaviest_carried_sand(p);
       rowes_method(p);
     }},
    // The summary of the moments about the tie (FRE_TMT2) lists its passive
    // moment of 43756953823.888 kN·m/m and the running total after it.
    {"the heaviest sand with an other force at its bound", "SAMPLE.zd2",
     [](app::ProjectData& p) {
       heaviest_carried_sand(p);
       const double level = p.basic_conditions.superstructure_top_level - 5.0;
       p.other_forces.normal_forces[0] = {"F", 0, formats::kOtherForceDomain.high, level};
       p.other_forces.seismic_forces[0] = {"F", 0, formats::kOtherForceDomain.high, level};
     }},
    {"an anchor pile's embedment given to the bottom", "SAMPLE_CHANG.zd2",
     [](app::ProjectData& p) {
       p.anchorage.anchorage_embedment_input = 1;
       p.anchorage.anchorage_embedment_depth = formats::kLargestLevelSpan - 20.0;
     }},
    {"the coupled piles down to the bottom", "SAMPLE_GROUP.zd2",
     [](app::ProjectData& p) {
       for (auto& bottom : p.anchor_pile_group.group_pipe_bottom_level) {
         bottom = p.basic_conditions.last_layer_bottom_level + 1.0;
       }
     }},
};

class ValueBoundEdges : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pmv_value_bound_edges_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    test_support::copy_shipped_data(folder_);
    test_support::copy_viewer_data(folder_);
    test_support::copy_chain_programs(test_support::release_program_folder(), folder_);
    ::setenv("PMV_SCRIPT", (folder_ / "ANSWERS.TXT").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("PMV_SCRIPT");
    fs::remove_all(folder_);
  }

  // What opening `design` wrote to standard error, where a catalog or a
  // companion file the opening reads refuses it.
  std::string refusal_opening(const fs::path& design) {
    commands::ConsoleSession session;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(session.open(folder_, design));
    return ::testing::internal::GetCapturedStderr();
  }

  // Runs `c`'s sample with its value set to `value` through the whole chain;
  // what the run wrote to standard error when it did not complete.
  std::string failure_of_run(const BoundCase& c, double value) {
    return failure_of_run(c.sample, [&](app::ProjectData& p) { c.set(p, value); });
  }

  std::string failure_of_run(const char* sample, const std::function<void(app::ProjectData&)>& change) {
    for (const auto& chapter : viewer::find_chapters(folder_)) fs::remove(chapter);
    test_support::write_file(folder_ / "ANSWERS.TXT", kAnswersGoingOn);
    commands::ConsoleSession session;
    EXPECT_TRUE(session.open(folder_, folder_ / sample));
    change(session.project.data);
    ::testing::internal::CaptureStderr();
    const auto outcome = session.program.run();
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (outcome.stage == commands::RunOutcome::Stage::Completed) return "";
    return said + outcome.chain.failed_program + " " + run::describe_failure(outcome.chain);
  }

  // Run in the main window's pages, as quaywall-run runs it, on `c`'s sample
  // saved with its value set to `value`: the exit code quaywall-run gives
  // (1 for a run that did not complete) and the boxes shown (UTF-8).
  std::pair<int, std::string> run_in_window(const BoundCase& c, double value) {
    return run_in_window(c.sample, [&](app::ProjectData& p) { c.set(p, value); });
  }

  std::pair<int, std::string> run_in_window(const char* sample, const std::function<void(app::ProjectData&)>& change) {
    const fs::path design = folder_ / "BOUND.zd2";
    {
      commands::ConsoleSession session;
      EXPECT_TRUE(session.open(folder_, folder_ / sample));
      change(session.project.data);
      EXPECT_TRUE(app::savefile(design, session.project.data, session.project.ties, session.project.wales));
    }
    const fs::path working_folder = fs::current_path();  // the window's start-up goes to the program folder
    tools::HeadlessSession window(folder_);
    std::string said;
    window.desktop.on_box = [&said](const ui::MessageBox& box) { said += platform::cp932_to_utf8(box.text) + "\n"; };
    EXPECT_TRUE(window.start());
    EXPECT_TRUE(window.open(design));
    const auto outcome = window.commands().program().run();
    fs::current_path(working_folder);
    return {outcome.stage == commands::RunOutcome::Stage::Completed ? 0 : 1, said};
  }

  // The faults of the report's values against their slots: a value cut or
  // run into the text after it, a line wider than the page.
  std::vector<std::string> cut_values(const std::string& run) const {
    viewer::TemplateCheck check;
    std::vector<viewer::Chapter> chapters;
    for (const auto& path : viewer::find_chapters(folder_)) {
      auto chapter = viewer::read_chapter(path);
      if (chapter) chapters.push_back(std::move(*chapter));
    }
    check.add_run(run, chapters, folder_);
    std::vector<std::string> cut;
    for (const auto& fault : check.faults()) {
      // One run writes only some of the fields a template names.
      if (fault.find("no chapter writes it") == std::string::npos) cut.push_back(fault);
    }
    return cut;
  }

  // The values the run's chapters print in field `field` of template
  // `name`, in the chapters' order, without their blanks.
  std::vector<std::string> printed_values(const std::string& name, int field) const {
    std::vector<std::string> values;
    for (const auto& path : viewer::find_chapters(folder_)) {
      const auto chapter = viewer::read_chapter(path);
      if (!chapter) continue;
      for (const auto& element : chapter->elements) {
        const auto value = element.fields.find(field);
        if (element.template_name == name && value != element.fields.end()) {
          values.emplace_back(platform::trim_blanks(value->second));
        }
      }
    }
    return values;
  }

  fs::path folder_;
};

// One test per case of kCases, so that the shards of this executable share
// them out: each runs the whole chain twice.
class EachBound : public ValueBoundEdges, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(EachBound, ADesignAtTheBoundRunsWithItsReportWholeAndJustBeyondIsRefusedByRun) {
  const BoundCase& c = kCases[GetParam()];
  SCOPED_TRACE(c.what);
  ASSERT_TRUE(formats::holds(c.domain, c.at_bound));
  const std::string failure = failure_of_run(c, c.at_bound);
  ASSERT_EQ(failure, "");
  for (const auto& fault : cut_values(c.what)) ADD_FAILURE() << fault;

  const auto [exit_code, said] = run_in_window(c, c.beyond);
  EXPECT_EQ(exit_code, 1) << said;
  const std::string range = range_words(c.domain);
  EXPECT_NE(said.find(platform::cp932_to_utf8(range)), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(ValueBoundEdges, EachBound, ::testing::Range(std::size_t{0}, std::size(kCases)));

// A PHRI anchor pipe of the largest diameter, 100 mm thick, has an EI of
// 1.9e8 kN·m2, which ran beyond the slot of EI/10^4 in the formulas of the
// moment, the first zero point and the displacement (HKKKNMO2, HKKKNLNA,
// HKKKNY02); its report is whole.
TEST_F(ValueBoundEdges, APhriAnchorPipeOfTheLargestDiameterRunsWithItsReportWhole) {
  const std::string failure = failure_of_run("SAMPLE_PHRI.zd2", [](app::ProjectData& p) {
    p.anchorage.anchorage_designation = kSteelPipePile;
    p.anchorage.anchor_pipe_piles[0].outer_diameter = formats::kPipeDiameterDomain.high;
    p.anchorage.anchor_pipe_piles[0].thickness = 100.0;
  });
  ASSERT_EQ(failure, "");
  for (const auto& fault : cut_values("the largest anchor pipe")) ADD_FAILURE() << fault;
}

// The deflection-curve method with a safety factor of 10 takes the sample
// wall's required tip down to -149.220, a level of three digits below the
// datum, which ran into its unit (TYM_NEI5); its report is whole.
TEST_F(ValueBoundEdges, ADeflectionCurveWallWithItsRequiredTipFarDownRunsWithItsReportWhole) {
  const std::string failure = failure_of_run("SAMPLE_CHANG.zd2", [](app::ProjectData& p) {
    p.basic_conditions.embedment_method = kDeflectionCurveMethod;
    p.front_sheet_pile.deflection_safety_factor = {10.0, 10.0, 10.0};
  });
  ASSERT_EQ(failure, "");
  for (const auto& fault : cut_values("the deflection curve's required tip far down")) ADD_FAILURE() << fault;
}

// Chang's wall by the deflection curve at a factor of `factor`, its sea
// bottom and the soil in front of it `deeper` m lower, the profile taken the
// span of levels down.
void deeper_deflection_wall(app::ProjectData& p, double deeper, double factor) {
  profile_down(p, formats::kLargestLevelSpan);
  p.basic_conditions.embedment_method = kDeflectionCurveMethod;
  p.front_sheet_pile.deflection_safety_factor = {factor, factor, factor};
  for (double& level : p.basic_conditions.design_seabed_level) level -= deeper;
  auto& soil = p.soil_layers;
  for (int i = 0; i < soil.soil_layer_count[1]; ++i)
    soil.passive_layers[static_cast<std::size_t>(i)].top_level -= deeper;
}

// Chang's wall 10 m deeper in front, its zero angle 19.780 m below the sea
// bottom in the seismic case, asks by the deflection curve at a factor of 55
// for a depth of 1087.900 m, which NEIRE wrote and its report ran into the
// unit. The embedment engine now stops naming the method, the case, the
// depth, how it was found and what to review.
TEST_F(ValueBoundEdges, ADeepWallsDepthBeyondWhatTheReportPrintsStopsTheEmbedmentEngineNamingIt) {
  const std::string failure =
      failure_of_run("SAMPLE_CHANG.zd2", [](app::ProjectData& p) { deeper_deflection_wall(p, 10.0, 55.0); });
  EXPECT_NE(failure.find("NEIRE"), std::string::npos) << failure;
  const char* said =
      "(ERROR)-たわみ曲線法による地震時の必要根入れ長 D=1087.900m (根入れ安全率 F=55 × "
      "設計海底面からたわみ角θ＝0の点までの深さ 19.780m) が、計算書に書ける長さ 999.999m を超えています."
      "根入れ安全率、地盤条件を見直してください.";
  EXPECT_NE(failure.find(platform::cp932_to_utf8(said)), std::string::npos) << failure;
}

// The sample quay tied at the widest under the largest surcharges, its wale's
// moment divided by `divisor`.
void widest_tie_under_largest_surcharges(app::ProjectData& p, double divisor) {
  tie_width(p, formats::kTieSpacingDomain.high);
  surcharge_everywhere(p, formats::kSurchargeDomain.high);
  p.tie_and_wale.wale_moment_divisor = divisor;
}

// The wale's moment M = T·l/X grows with the square of the tie's width and
// with the tie's force: at the width's bound, with the smallest divisor
// (0.1) and an ore yard's surcharges, it passed 1e6, where ANCREP and
// RQDX1TRL read the results no further (HIKAE.SIK, TAIHARA.TRL), and its
// slot (HROKS4); the report now holds it whole.
TEST_F(ValueBoundEdges, TheWalesMomentAtTheTiesWidestRunsWithItsReportWhole) {
  const auto smallest_divisor = [](app::ProjectData& p) {
    p.tie_and_wale.wale_moment_divisor = formats::kDivisorDomain.low;
  };
  const auto largest_surcharges = [](app::ProjectData& p) { surcharge_everywhere(p, kOreYardSurcharge); };
  const struct {
    const char* what;
    std::function<void(app::ProjectData&)> change;
  } cases[] = {
      {"the smallest divisor", smallest_divisor},
      {"the largest surcharges", largest_surcharges},
      {"both",
       [&](app::ProjectData& p) {
         smallest_divisor(p);
         largest_surcharges(p);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(failure_of_run("SAMPLE.zd2",
                             [&](app::ProjectData& p) {
                               tie_width(p, formats::kTieSpacingDomain.high);
                               c.change(p);
                             }),
              "");
    for (const auto& fault : cut_values(c.what)) ADD_FAILURE() << fault;
  }
}

// The page and the wale's chapter show the divisor with one decimal: just
// below the smallest, 0.09 printed 0.1 beside a moment of T·l/0.09, and a
// divisor near 0 gave a moment beyond what the anchorage engine's results
// carry. The engine refuses both naming the divisor's range, and Run a
// divisor the page shows below 0.1.
TEST_F(ValueBoundEdges, JustBelowTheWalesSmallestDivisorTheEngineAndRunRefuseIt) {
  for (const double divisor : {0.09, 1e-9}) {
    SCOPED_TRACE(divisor);
    const std::string failure = failure_of_run(
        "SAMPLE.zd2", [divisor](app::ProjectData& p) { widest_tie_under_largest_surcharges(p, divisor); });
    EXPECT_NE(failure.find("CAL_HKE.DAT"), std::string::npos) << failure;
    const std::string refusal = formats::outside_domain(formats::kDivisorDomain, divisor);
    EXPECT_NE(failure.find(platform::cp932_to_utf8(refusal)), std::string::npos) << failure;
  }
  const auto [exit_code, said] =
      run_in_window("SAMPLE.zd2", [](app::ProjectData& p) { widest_tie_under_largest_surcharges(p, 0.04); });
  EXPECT_EQ(exit_code, 1) << said;
  const std::string range = range_words(formats::kDivisorDomain);
  EXPECT_NE(said.find(platform::cp932_to_utf8(range)), std::string::npos) << said;
}

// The smallest divisor X of qu = N/X the field keeps, 0.1, finds the clays'
// N near nothing and runs with its report whole; a divisor of 0, under which
// the anchorage engine finds no N, is refused by Run.
TEST_F(ValueBoundEdges, TheSmallestDivisorOfQuRunsWithItsReportWholeAndNoneIsRefusedByRun) {
  constexpr double kSmallestDivisor = 0.1;
  ASSERT_EQ(failure_of_run("SAMPLE_GROUP.zd2",
                           [](app::ProjectData& p) { embedded_piles_finding_the_clays_n(p, kSmallestDivisor); }),
            "");
  for (const auto& fault : cut_values("the smallest divisor X")) ADD_FAILURE() << fault;

  const auto [exit_code, said] =
      run_in_window("SAMPLE_GROUP.zd2", [](app::ProjectData& p) { embedded_piles_finding_the_clays_n(p, 0.0); });
  EXPECT_EQ(exit_code, 1) << said;
  const std::string range = range_words(formats::kQuDivisorDomain);
  EXPECT_NE(said.find(platform::cp932_to_utf8(range)), std::string::npos) << said;
}

// The land clays of the coupled piles' sample at the cohesion's bound.
void hardest_land_clays(app::ProjectData& p) {
  for (app::SoilLayerRow& row : p.soil_layers.active_layers) {
    if (row.kind() == formats::kCohesiveSoil) row.strength = {0.0, formats::kCohesionDomain.high, 0.0, 0.0};
  }
}

// Embedded coupled piles in clays of a cohesion of 37000 kN/m2, their N found
// by a divisor X of 200, took N 14800, which the trial file handed to the
// trial-table report, and that report refused the file. The anchorage engine
// now stops on the first such N, naming the pile, where the clay lies along
// it, c, X and the N.
TEST_F(ValueBoundEdges, AClaysNFoundBeyondTheGivenNsStopsTheAnchorageEngineNamingIt) {
  const std::string failure = failure_of_run("SAMPLE_GROUP.zd2", [](app::ProjectData& p) {
    embedded_piles_finding_the_clays_n(p, 200.0);
    hardest_land_clays(p);
  });
  EXPECT_NE(failure.find("HIKAE"), std::string::npos) << failure;
  for (const char* words :
       {"(ERROR)-控え組杭の押込み杭「",
        "の粘性土のＮ値を粘着力から求めると N=14800.000 (2 × 粘着力 "
        "c=37000.000kN/m2 × qu=N/X の分母の値 X=200.0 / 1000) となり、Ｎ値の範囲(0以上10000未満)を超えます."}) {
    EXPECT_NE(failure.find(platform::cp932_to_utf8(words)), std::string::npos) << failure;
  }
}

// Embedded coupled pipes `diameter` mm wide whose clay, its N found from its
// cohesion by the divisor X of the clays, reaches from 12 m below the datum
// down to `clay_bottom`, their tips 8 m into the bearing sand below it.
void embedded_pipes_through_clay_down_to(app::ProjectData& p, double x, double clay_bottom, double diameter) {
  embedded_piles_finding_the_clays_n(p, x);
  constexpr std::size_t kBearingSand = 3;
  p.soil_layers.active_layers[kBearingSand].top_level = clay_bottom;
  p.basic_conditions.last_layer_bottom_level = clay_bottom - 20.0;
  auto& g = p.anchor_pile_group;
  g.group_pipe_bottom_level = {clay_bottom - 8.0, clay_bottom - 8.0, 0.0};
  g.group_pipe_diameter = {diameter, diameter, 0.0};
}

// The negative skin friction of embedded coupled piles, and the sums of k·N·l
// it comes from, ran into their units beyond 9999.9 (CW_SYM12): pipes 1.2 m
// wide through 60 m of the sample's clay take over 10000 kN per pile, and so
// do the sample's pipes in clays of a cohesion of 37000 kN/m2, their N found
// by a divisor X of 1.6 (N 118.4, within the N a layer may be given), and
// pipes 3 m wide through 80 m of that clay: they print whole. Beyond what the
// result files carry and the slots print, the same pipes through 100 m of it
// stop the anchorage engine naming the pile, the friction and its parts, and
// what to review.
TEST_F(ValueBoundEdges, NegativeSkinFrictionPrintsWholeAndBeyondWhatTheFilesCarryStopsTheAnchorageEngine) {
  const struct {
    const char* what;
    std::function<void(app::ProjectData&)> change;
  } whole[] = {
      {"pipes 1.2 m wide through 60 m of clay",
       [](app::ProjectData& p) { embedded_pipes_through_clay_down_to(p, 80.0, -72.0, 1200.0); }},
      {"the sample's pipes in the hardest clays",
       [](app::ProjectData& p) {
         embedded_piles_finding_the_clays_n(p, 1.6);
         hardest_land_clays(p);
       }},
      {"pipes 3 m wide through 80 m of the hardest clay",
       [](app::ProjectData& p) {
         embedded_pipes_through_clay_down_to(p, 1.6, -92.0, 3000.0);
         hardest_land_clays(p);
       }},
  };
  for (const auto& c : whole) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(failure_of_run("SAMPLE_GROUP.zd2", c.change), "");
    for (const auto& fault : cut_values(c.what)) ADD_FAILURE() << fault;
    const auto pnf = printed_values("CW_SYM12.PFM", 10);
    ASSERT_FALSE(pnf.empty());
    EXPECT_GT(std::stod(pnf.front()), 9999.9);
  }

  const std::string failure = failure_of_run("SAMPLE_GROUP.zd2", [](app::ProjectData& p) {
    embedded_pipes_through_clay_down_to(p, 1.6, -112.0, 3000.0);
    hardest_land_clays(p);
  });
  EXPECT_NE(failure.find("HIKAE"), std::string::npos) << failure;
  for (const char* words : {"(ERROR)-控え組杭の押込み杭「",
                            "」の常時の負の周面摩擦力 Pnf=1155290.1kN/本 (周長 U=9.425m × (Σks･N･l 0.0 ＋ Σkc･N･l "
                            "122577.2)) が、計算書に書ける値 999999.9 を超えています.",
                            "qu=N/X の分母の値 X)を見直してください."}) {
    EXPECT_NE(failure.find(platform::cp932_to_utf8(words)), std::string::npos) << failure;
  }
}

// Driven coupled pipes `diameter` mm wide through the hardest clays from 12 m
// below the datum down to `clay_bottom`, negative skin friction acting in the
// clays, their tips 8 m into the bearing sand below.
void driven_pipes_through_the_hardest_clay_down_to(app::ProjectData& p, double clay_bottom, double diameter) {
  embedded_pipes_through_clay_down_to(p, 1.0, clay_bottom, diameter);
  hardest_land_clays(p);
  auto& g = p.anchor_pile_group;
  g.driving_method = formats::kHkeDrivenPile;
  g.bearing_n_values[0] = g.bearing_n_values[1] = {30.0, 30.0, 0.0};
}

// A driven pile's negative skin friction counts its clays' cohesion uncapped:
// 1.2 m pipes through 4 m of clays of 37000 kN/m2 take some 560000 kN per
// pile, which ran into the text after its slot of seven columns (CW_SYM10)
// and now prints whole; through 8 m they pass what the files carry, and the
// anchorage engine stops naming the pile, the friction and its parts.
TEST_F(ValueBoundEdges, ADrivenPilesNegativeSkinFrictionPrintsWholeAndBeyondWhatTheFilesCarryStopsTheEngine) {
  ASSERT_EQ(
      failure_of_run("SAMPLE_GROUP.zd2",
                     [](app::ProjectData& p) { driven_pipes_through_the_hardest_clay_down_to(p, -16.0, 1200.0); }),
      "");
  for (const auto& fault : cut_values("driven pipes through 4 m of the hardest clay")) ADD_FAILURE() << fault;
  const auto pnf = printed_values("CW_SYM10.PFM", 10);
  ASSERT_FALSE(pnf.empty());
  EXPECT_GT(std::stod(pnf.front()), 99999.9);

  const std::string failure = failure_of_run(
      "SAMPLE_GROUP.zd2", [](app::ProjectData& p) { driven_pipes_through_the_hardest_clay_down_to(p, -20.0, 1200.0); });
  EXPECT_NE(failure.find("HIKAE"), std::string::npos) << failure;
  for (const char* words : {"(ERROR)-控え組杭の押込み杭「", "」の常時の負の周面摩擦力 Pnf=",
                            "(周長 U=3.770m × (Σ2･N･l ", "が、計算書に書ける値 999999.9 を超えています."}) {
    EXPECT_NE(failure.find(platform::cp932_to_utf8(words)), std::string::npos) << failure;
  }
}

// A tie bar whose allowable tension is the bound of its catalog, the only
// bar of TIBL.DAT, runs with its report whole (the summary's slot of the
// allowable tension held 99999.999 before); a tension beyond it is refused
// by the catalog's reader when the design is opened.
TEST_F(ValueBoundEdges, ATieBarOfTheLargestAllowableTensionRunsWithItsReportWhole) {
  const auto bar_of = [this](const std::string& tension) {
    test_support::write_file(folder_ / "TIBL.DAT", "$\r\n1\r\n$\r\nTBX " + tension + " " + tension + "\r\n");
  };
  const auto tie_bar = [](app::ProjectData& p) { p.tie_and_wale.tie_kind = kTieBar; };
  bar_of("1000000.0");
  ASSERT_EQ(formats::kTieTensionDomain.high, 1e6);
  ASSERT_EQ(failure_of_run("SAMPLE_CHANG.zd2", tie_bar), "");
  for (const auto& fault : cut_values("the largest tie bar")) ADD_FAILURE() << fault;

  bar_of("1000000.1");
  const std::string said = refusal_opening(folder_ / "SAMPLE_CHANG.zd2");
  EXPECT_NE(said.find("TIBL.DAT"), std::string::npos) << said;
  const std::string refusal = formats::outside_domain(formats::kTieTensionDomain, 1000000.1);
  EXPECT_NE(said.find(platform::cp932_to_utf8(refusal)), std::string::npos) << said;
}

// The wales of the sample quay corroding by 0.01 mm on each face in a year:
// a loss by which the engine works Z' from the channel's sizes.
void wales_corroding_the_least(app::ProjectData& p) {
  p.corrosion.cathodic_protection = 0;
  for (const int wale : {2, 3}) {  // on the anchorage and on the front wall
    p.corrosion.member_service_life[wale] = 1;
    p.corrosion.member_corrosion_speed[wale] = 0.01;
  }
}

// Every wale of HROKS.DAT a channel of the catalog's largest size, its
// flanges as thick as it is high and its web 0.1 mm: the largest Z' the
// engine works from a channel's sizes runs with its report whole (HROKS3
// held 161716.4 cm3 no further, the formula of Z' reaches the page's edge).
// A size beyond is refused by the catalog's reader when the design is
// opened.
TEST_F(ValueBoundEdges, AWaleOfTheCatalogsLargestChannelRunsWithItsReportWhole) {
  // As many rows as the shipped catalog, which the sample's choice names.
  const std::size_t rows = formats::read_wale_catalog(test_support::program_folder()).rows.size();
  const auto wale_of = [this, rows](const std::string& size) {
    std::string text = "$\r\n" + std::to_string(rows) + "\r\n$\r\n";
    for (std::size_t r = 0; r < rows; ++r) text += size + " " + size + " 0.1 " + size + " 861 115\r\n";
    test_support::write_file(folder_ / "HROKS.DAT", text);
  };
  wale_of("31072");
  ASSERT_EQ(formats::kChannelSizeDomain.high, 31072);
  ASSERT_EQ(failure_of_run("SAMPLE.zd2", wales_corroding_the_least), "");
  for (const auto& fault : cut_values("the largest channel")) ADD_FAILURE() << fault;

  wale_of("31073");
  const std::string said = refusal_opening(folder_ / "SAMPLE.zd2");
  EXPECT_NE(said.find("HROKS.DAT"), std::string::npos) << said;
  const std::string refusal = formats::outside_domain(formats::kChannelSizeDomain, 31073);
  EXPECT_NE(said.find(platform::cp932_to_utf8(refusal)), std::string::npos) << said;
}

// The shipped steel sheet-pile catalog `name` with every section's depth h
// written as `depth`.
std::string steel_catalog_of_depth(const char* name, double depth) {
  const auto read = formats::read_sheet_pile_rows(test_support::program_folder(), name, formats::SheetPileMaterial::Steel);
  EXPECT_FALSE(read.fault);
  std::string text;
  for (auto row : read.rows) {
    row.corrosion_depth = depth;
    for (const auto& line : formats::sheet_pile_catalog_lines(row, formats::SheetPileMaterial::Steel)) {
      text += line + "\r\n";
    }
  }
  return text;
}

// Every steel sheet pile of the catalogs as deep as their bound, the front
// wall and the anchor sheet pile of the sample quay corroding: h prints
// whole in the anchorage chapter's step of I' (10000.0 ran into the text
// after it, HKE_FS) and the corroded sections run to the end. A depth beyond
// is refused by the catalog's reader when the design is opened.
TEST_F(ValueBoundEdges, SteelSheetPilesOfTheDeepestSectionsRunWithTheirReportWhole) {
  const auto depth_of = [this](double depth) {
    for (const char* name : formats::kSteelSheetPileCatalogs) {
      test_support::write_file(folder_ / name, steel_catalog_of_depth(name, depth));
    }
  };
  depth_of(formats::kSheetPileDepthDomain.high);
  ASSERT_EQ(formats::kSheetPileDepthDomain.high, 1e6);
  ASSERT_EQ(failure_of_run("SAMPLE.zd2", [](app::ProjectData&) {}), "");
  for (const auto& fault : cut_values("the deepest sheet piles")) ADD_FAILURE() << fault;
  bool printed = false;
  for (const auto& path : viewer::find_chapters(folder_)) {
    const auto chapter = viewer::read_chapter(path);
    ASSERT_TRUE(chapter);
    for (const auto& element : chapter->elements) {
      const auto h = element.fields.find(18);
      if (element.template_name != "HKE_FS.PFM" && element.template_name != "HKE_KS.PFM") continue;
      printed = printed || (h != element.fields.end() && platform::trim_blanks(h->second) == "1000000.0");
    }
  }
  EXPECT_TRUE(printed);

  depth_of(1000000.1);
  const std::string said = refusal_opening(folder_ / "SAMPLE.zd2");
  EXPECT_NE(said.find("YAITA.D0"), std::string::npos) << said;
  const std::string refusal = formats::outside_domain(formats::kSheetPileDepthDomain, 1000000.1);
  EXPECT_NE(said.find(platform::cp932_to_utf8(refusal)), std::string::npos) << said;
}

// The tie's width given as a count of sheet piles is known only once the
// embedment engine has decided the wall: 25 pipes of the widest wall
// (174.145 m) run with the report whole, and 26 (181.111 m) pass the tie's
// width, which the anchorage engine says naming the wall's width and the
// count.
TEST_F(ValueBoundEdges, SheetPilesOfTheWidestWallBeyondTheTiesWidthStopTheAnchorageEngineNamingTheWidth) {
  ASSERT_EQ(failure_of_run("SAMPLE_GROUP.zd2", [](app::ProjectData& p) { piles_of_the_widest_wall(p, 25); }), "");
  for (const auto& fault : cut_values("25 sheet piles of the widest wall")) ADD_FAILURE() << fault;

  const std::string failure =
      failure_of_run("SAMPLE_GROUP.zd2", [](app::ProjectData& p) { piles_of_the_widest_wall(p, 26); });
  EXPECT_NE(failure.find("HIKAE"), std::string::npos) << failure;
  const std::string width = "の矢板26枚分の" + formats::outside_domain(formats::kTieSpacingDomain, 181.111);
  EXPECT_NE(failure.find(platform::cp932_to_utf8(width)), std::string::npos) << failure;
}

// A steel pipe 20 mm wide and 9 mm thick in ground of N 120, kh by the
// road-bridge rule with a large α: the narrower a pile, the narrower the
// loading width its kh is found over, and the larger its kh.
constexpr app::PipePileRow kNarrowPipe{20.0, 9.0, 0.0, 0.0, 0.0};
constexpr double kDenseGroundN = 120.0;

void anchor_pipes_in_dense_ground(app::ProjectData& p, const std::vector<app::PipePileRow>& pipes) {
  p.anchorage.anchorage_designation = kSteelPipePile;
  p.anchorage.anchor_pipe_piles = {};
  std::copy(pipes.begin(), pipes.end(), p.anchorage.anchor_pipe_piles.begin());
  p.anchorage.anchorage_kh_method = kKhFromNByTheRoadBridgeMethod;
  p.anchorage.kh_n_road_bridge = kDenseGroundN;
  p.anchorage.road_bridge_alpha = {kLargeAlpha, kLargeAlpha};
}

void narrow_coupled_pipes_in_dense_ground(app::ProjectData& p) {
  lateral_group(p);
  auto& g = p.anchor_pile_group;
  g.group_kh_method = kKhFromNByTheRoadBridgeMethod;
  g.group_kh_n_road_bridge = kDenseGroundN;
  g.group_alpha = {kLargeAlpha, kLargeAlpha, 0.0};
  g.group_pipe_diameter = {kNarrowPipe.outer_diameter, kNarrowPipe.outer_diameter, 0.0};
  g.group_pipe_thickness = {kNarrowPipe.thickness, kNarrowPipe.thickness, 0.0};
}

// A kh the report cannot print, "270254484.0" for the narrow anchor pipe,
// ran into its unit (CYANKH4). The anchorage engine now stops naming the kh
// of the pile it adopts, of the coupled piles or of an anchor sheet pile, and
// what to review, and no page is overprinted; the narrow pipe tried before a
// pipe that holds only fails as a candidate.
TEST_F(ValueBoundEdges, AKhBeyondItsSlotStopsTheAnchorageEngineNamingThePileAndOnlyForThePileAdopted) {
  const struct {
    const char* what;
    const char* sample;
    std::function<void(app::ProjectData&)> change;
    const char* pile;
    const char* width;
  } stops[] = {
      {"the narrow anchor pipe", "SAMPLE_CHANG.zd2",
       [](app::ProjectData& p) { anchor_pipes_in_dense_ground(p, {kNarrowPipe}); }, "控え杭「", "杭の幅を見直して"},
      {"the narrow coupled pipes", "SAMPLE_GROUP.zd2", narrow_coupled_pipes_in_dense_ground, "控え組杭の押込み杭「",
       "杭の幅を見直して"},
      {"an anchor sheet pile's E0 at its bound by a large α over the narrowest loading width", "SAMPLE.zd2",
       [](app::ProjectData& p) {
         road_bridge_sheet_pile(p, kKhFromE0, kLargeAlpha, kNarrowestLoadingWidth);
         p.anchorage.kh_e0 = formats::kModulusE0Domain.high;
       },
       "控え矢板「", "矢板壁の場合の換算載荷幅(BH)を見直して"},
  };
  for (const auto& c : stops) {
    SCOPED_TRACE(c.what);
    const std::string failure = failure_of_run(c.sample, c.change);
    EXPECT_NE(failure.find("HIKAE"), std::string::npos) << failure;
    for (const char* words :
         {c.pile, "の常時の横方向地盤反力係数 Kh=", "計算書に書ける値 99999999.9kN/m3 を超えています", c.width}) {
      EXPECT_NE(failure.find(platform::cp932_to_utf8(words)), std::string::npos) << failure;
    }
    for (const auto& fault : cut_values(c.what)) ADD_FAILURE() << fault;
  }

  const app::PipePileRow holding{800.0, 12.0, 0.0, 0.0, 0.0};
  ASSERT_EQ(failure_of_run("SAMPLE_CHANG.zd2",
                           [&](app::ProjectData& p) { anchor_pipes_in_dense_ground(p, {kNarrowPipe, holding}); }),
            "");
  for (const auto& fault : cut_values("the narrow anchor pipe tried first")) ADD_FAILURE() << fault;
}

// kh as the chart of kh against N gives it (100000 kN/m3 at N 50) and as
// the road-bridge rule gives it over dense ground, typed as it stands: an
// anchor pile by Chang's method and the coupled piles by the lateral method
// run with their reports whole, and kh typed as the chart gives it prints as
// the chart's kh does (the kh given was refused from 100000 on).
void anchor_kh_given(app::ProjectData& p, double kh) {
  p.anchorage.anchorage_kh_method = kKhGivenDirectly;
  p.anchorage.kh_direct = kh;
}
void anchor_kh_from_the_chart(app::ProjectData& p, double n) {
  p.anchorage.anchorage_kh_method = kKhFromNByYokoyama;
  p.anchorage.kh_n_yokoyama = n;
}
void group_kh_given(app::ProjectData& p, double kh) {
  lateral_group(p);
  p.anchor_pile_group.group_kh_direct = kh;
}
void group_kh_from_the_chart(app::ProjectData& p, double n) {
  lateral_group(p);
  p.anchor_pile_group.group_kh_method = kKhFromNByYokoyama;
  p.anchor_pile_group.group_kh_n_yokoyama = n;
}

TEST_F(ValueBoundEdges, KhTypedAsTheChartsGiveItRunsWithItsReportWholeAndPrintsAsTheChartsKh) {
  constexpr double kChartN = 50.0;  // the chart's kh there: 100000 kN/m3
  struct PrintedKh {
    const char* template_name;
    int field;
  };
  const struct {
    const char* what;
    const char* sample;
    void (*given)(app::ProjectData&, double);
    void (*from_the_chart)(app::ProjectData&, double);
    std::vector<PrintedKh> kh;  // where the chapters print kh itself
  } anchorages[] = {
      {"an anchor pile by Chang's method",
       "SAMPLE_CHANG.zd2",
       anchor_kh_given,
       anchor_kh_from_the_chart,
       {{"CYAN2.PFM", 0}}},
      {"the coupled piles by the lateral method",
       "SAMPLE_GROUP.zd2",
       group_kh_given,
       group_kh_from_the_chart,
       {{"KHKSKC3.PFM", 1}, {"KHKSKC3.PFM", 4}}},
  };
  // kh as used (for the coupled piles corrected for their batter) and β.
  const auto beta_blocks = [this] {
    return std::make_pair(printed_values("CYAN2.PFM", 0), printed_values("CYAN2.PFM", 2));
  };
  for (const auto& a : anchorages) {
    for (const double kh : {100000.0, 250000.0, 999999.9}) {
      SCOPED_TRACE(std::string(a.what) + " in ground of kh " + std::to_string(kh));
      ASSERT_EQ(failure_of_run(a.sample, [&](app::ProjectData& p) { a.given(p, kh); }), "");
      for (const auto& fault : cut_values(a.what)) ADD_FAILURE() << fault;
    }
    SCOPED_TRACE(a.what);
    ASSERT_EQ(failure_of_run(a.sample, [&](app::ProjectData& p) { a.given(p, 100000.0); }), "");
    const auto typed = beta_blocks();
    for (const PrintedKh& at : a.kh) {
      const auto printed = printed_values(at.template_name, at.field);
      EXPECT_FALSE(printed.empty()) << at.template_name;
      for (const auto& kh : printed) EXPECT_EQ(kh, "100000.0") << at.template_name;
    }
    ASSERT_EQ(failure_of_run(a.sample, [&](app::ProjectData& p) { a.from_the_chart(p, kChartN); }), "");
    EXPECT_FALSE(typed.first.empty());
    EXPECT_EQ(beta_blocks(), typed);
  }
}

// An N as a boring log converts it (50 blows over 5 cm: 300), in an anchor
// pile's chart field and in every layer and tip of the coupled piles, runs
// with its report whole, as do the widest pipes, leaning the most, their tips
// as deep as the levels allow, in ground of N 120.6 (their Ru of 1000817.5 kN
// ran into its unit, CW_SIJ07, where N was bounded at 120.5). Where a coupled
// pile's allowable capacity passes what the trial file carries, the anchorage
// engine stops naming the pile and Ra: the sample's piles in ground of N
// 9999.9.
std::function<void(app::ProjectData&)> every_coupled_pile_n(double n) {
  return [n](app::ProjectData& p) {
    for (auto& layer : p.soil_layers.active_pile_soil) layer.mean_n = n;
    for (auto& tip_n : p.anchor_pile_group.bearing_n_values) tip_n = {n, n, 0.0};
  };
}

TEST_F(ValueBoundEdges, AnNOfABoringLogRunsWithItsReportWholeAndABearingBeyondTheFilesStopsTheAnchorageEngine) {
  constexpr double kConvertedN = 300.0;
  const struct {
    const char* what;
    const char* sample;
    std::function<void(app::ProjectData&)> change;
  } whole[] = {
      {"an anchor pile's kh from N by the chart", "SAMPLE_CHANG.zd2",
       [](app::ProjectData& p) { anchor_kh_from_the_chart(p, kConvertedN); }},
      {"every layer and tip of the coupled piles", "SAMPLE_GROUP.zd2", every_coupled_pile_n(kConvertedN)},
      {"the driven coupled piles' tip N1 and N2 at the largest their fields hold", "SAMPLE_GROUP.zd2",
       [](app::ProjectData& p) {
         auto& g = p.anchor_pile_group;
         g.driving_method = formats::kHkeDrivenPile;
         g.bearing_n_values[0] = g.bearing_n_values[1] = {9999.9, 9999.9, 0.0};
       }},
      {"the coupled pipes bearing the most, deepest in ground of N 120.5", "SAMPLE_GROUP.zd2",
       pipes_bearing_the_most_in_the_densest_ground},
      // They weigh "484978.874" kN, which ran into its unit (CW_SIJ50) until
      // its slot was widened.
      {"the same pipes of the thickest wall", "SAMPLE_GROUP.zd2",
       [](app::ProjectData& p) {
         pipes_bearing_the_most_in_the_densest_ground(p);
         p.anchor_pile_group.group_pipe_thickness = {kThickestBearingPipeWall, kThickestBearingPipeWall, 0.0};
       }},
      // Their bearing of "1000016.2" kN at 2499.4 mm ran into the text after
      // its slot of nine columns (CH_SIJ07), their weight into its unit
      // (CW_SIJ50).
      {"solid coupled H piles 2499.3 mm square, placed as those pipes", "SAMPLE_GROUP.zd2",
       [](app::ProjectData& p) {
         coupled_h_piles_placed_as_pipes(p, 2499.3, 1249.6, pipes_bearing_the_most_in_the_densest_ground);
       }},
      {"the same pipes in ground of N 120.6", "SAMPLE_GROUP.zd2",
       [](app::ProjectData& p) {
         coupled_pipes_deepest_in_ground_of(p, kBearingPipeDiameter, kBearingBatter, kDensestGroundN + 0.1);
       }},
  };
  for (const auto& c : whole) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(failure_of_run(c.sample, c.change), "");
    for (const auto& fault : cut_values(c.what)) ADD_FAILURE() << fault;
  }

  // The coupled piles at the edges of their sizes and batter, their tips as
  // deep as the levels allow, in ground of N's bound.
  const auto at_the_edges_in_the_densest_ground = [](app::ProjectData& p) {
    coupled_pipes_deepest_in_ground_of(p, formats::kGroupPipeDiameterDomain.high, 89.9, 9999.9);
  };
  const struct {
    const char* what;
    std::function<void(app::ProjectData&)> change;
    const char* capacity;
  } stops[] = {
      {"the coupled piles in ground of N 9999.9", every_coupled_pile_n(9999.9), "」の地震時の許容支持力 Ra="},
      {"the widest coupled pipes, leaning the most, deepest in ground of N 9999.9", at_the_edges_in_the_densest_ground,
       "」の常時の許容支持力 Ra="},
      {"the largest solid coupled H piles, leaning the most, deepest in ground of N 9999.9",
       [&](app::ProjectData& p) {
         coupled_h_piles_placed_as_pipes(p, formats::kGroupHPileSizeDomain.high, formats::kGroupHPilePlateDomain.high,
                                         at_the_edges_in_the_densest_ground);
       },
       "」の常時の許容支持力 Ra="},
  };
  for (const auto& c : stops) {
    SCOPED_TRACE(c.what);
    const std::string failure = failure_of_run("SAMPLE_GROUP.zd2", c.change);
    EXPECT_NE(failure.find("HIKAE"), std::string::npos) << failure;
    for (const char* words :
         {"(ERROR)-控え組杭の押込み杭「", c.capacity, "が、試算結果のファイルに書ける値 1000000.0 を超えています."}) {
      EXPECT_NE(failure.find(platform::cp932_to_utf8(words)), std::string::npos) << failure;
    }
  }
}

// An anchor pile in ground of a given kh `kh` kN/m3: Chang's sample's anchor
// sheet pile, or a steel pipe pile `diameter` mm wide and 6 mm thick.
std::function<void(app::ProjectData&)> anchor_in_soft_ground(double kh, double diameter = 0.0) {
  return [kh, diameter](app::ProjectData& p) {
    p.anchorage.anchorage_kh_method = kKhGivenDirectly;
    p.anchorage.kh_direct = kh;
    if (diameter == 0.0) return;
    p.anchorage.anchorage_designation = kSteelPipePile;
    p.anchorage.anchor_pipe_piles = {};
    p.anchorage.anchor_pipe_piles[0] = {diameter, 6.0, 0.0, 0.0, 0.0};
  };
}

// An anchor pile's head displacement y = T/(2·EI·β³) grows without end as
// its ground softens and the pile weakens, until the failure plane behind it
// cannot be found. Chang's anchor sheet pile in ground of a given kh of 0.2
// kN/m3 took a seismic y of 10939.276 cm, which ran into its unit; it prints
// whole, and so does a pipe 240 mm wide in ground of kh 0.15 near the
// largest y the slots hold. A pipe 230 mm wide there, y 100128.356 cm, stops
// the anchorage engine naming the pile, the case, y and what to review.
TEST_F(ValueBoundEdges, AHeadDisplacementBeyondItsSlotStopsTheAnchorageEngineNamingThePileAndTheCase) {
  const struct {
    const char* what;
    std::function<void(app::ProjectData&)> change;
  } whole[] = {
      {"Chang's anchor sheet pile in ground of kh 0.2", anchor_in_soft_ground(0.2)},
      {"an anchor pipe 240 mm wide in ground of kh 0.15", anchor_in_soft_ground(0.15, 240.0)},
  };
  for (const auto& c : whole) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(failure_of_run("SAMPLE_CHANG.zd2", c.change), "");
    for (const auto& fault : cut_values(c.what)) ADD_FAILURE() << fault;
  }

  const std::string failure = failure_of_run("SAMPLE_CHANG.zd2", anchor_in_soft_ground(0.15, 230.0));
  EXPECT_NE(failure.find("HIKAE"), std::string::npos) << failure;
  for (const char* words : {"控え杭「φ 230.0 x t 6.0 」の地震時の杭頭(タイ材取付点)の変位量 y=100128.356cm",
                            "計算書に書ける値 99999.999cm を超えています", "横方向地盤反力係数(Kh)を求める地盤定数"}) {
    EXPECT_NE(failure.find(platform::cp932_to_utf8(words)), std::string::npos) << failure;
  }
}

// User-added sections of the largest I, Z and A the dialogs and the section
// files take run with their reports whole: a steel sheet pile as the front
// wall and as the PHRI anchor sheet pile, and a wale on both walls (its Z ran
// "1.00E+09" into its unit in the wale's chapter before, HROKS5).
TEST_F(ValueBoundEdges, UserAddedSectionsOfTheLargestPropertiesRunWithTheirReportWhole) {
  const std::string largest = "1000000000";
  const struct {
    const char* what;
    const char* sample;
    const char* extension;
    std::string file;
    std::function<void(commands::Project&)> pick;
  } cases[] = {
      {"the front wall", "SAMPLE.zd2", ".KYT", "\"<2.00>\"\r\n1\r\n1,\"X\"," + largest + "," + largest + ",0,400," + largest + "\r\n",
       [](commands::Project& p) {
         p.data.front_sheet_pile.front_steel_selection = {};
         p.data.front_sheet_pile.front_added_steel_selection.count = 1;
         p.data.front_sheet_pile.front_added_steel_selection.entries[0] = 1;
         p.data.corrosion.front_reduction_rate = 100;
       }},
      {"the PHRI anchor sheet pile", "SAMPLE_PHRI.zd2", ".KYT",
       "\"<2.00>\"\r\n1\r\n1,\"X\"," + largest + "," + largest + ",0,400," + largest + "\r\n",
       [](commands::Project& p) {
         p.data.anchorage.anchorage_steel_selection = {};
         p.data.anchorage.anchorage_added_steel_selection.count = 1;
         p.data.anchorage.anchorage_added_steel_selection.entries[0] = 1;
         p.data.corrosion.anchorage_reduction_rate = 100;
       }},
      {"the wales", "SAMPLE.zd2", ".HKS", "\"<1.00>\"\r\n1\r\n1,\"X\"," + largest + "," + largest + "\r\n",
       [](commands::Project& p) {
         for (app::HroksRow& row : p.wales.rows) row.selected = 0;
         p.wales.rows[static_cast<std::size_t>(p.wales.row_count)].selected = 1;  // the user-added row, last
         p.data.tie_and_wale.wale_present = {1, 1, 0};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path design = folder_ / c.sample;
    test_support::write_file(fs::path(design).replace_extension(c.extension), c.file);
    for (const auto& chapter : viewer::find_chapters(folder_)) fs::remove(chapter);
    test_support::write_file(folder_ / "ANSWERS.TXT", kAnswersGoingOn);
    commands::ConsoleSession session;
    ASSERT_TRUE(session.open(folder_, design));
    c.pick(session.project);
    const auto outcome = session.program.run();
    ASSERT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed)
        << outcome.chain.failed_program << " " << run::describe_failure(outcome.chain);
    for (const auto& fault : cut_values(c.what)) ADD_FAILURE() << fault;
    fs::remove(fs::path(design).replace_extension(c.extension));
  }
}

// A user-added PC sheet pile's row of the project's PC file: a JIS pile of
// cracking moment `moment`, or a port-standard pile whose capacities at both
// limit states are `moment`.
std::string pc_sheet_pile_file(bool jis, const std::string& moment) {
  const std::string moments = jis ? moment + ",996,0,0,0" : "0,996,1," + moment + "," + moment;
  return "\"<3.00>\"\r\n1\r\n1,\"PC\",470000,17000," + moments + ",1700\r\n";
}

// The user-added PC sheet pile as the front wall, its section after
// corrosion the given share of it.
void added_pc_front_wall(app::ProjectData& p) {
  auto& wall = p.front_sheet_pile;
  wall.front_pile_designation = formats::kPickedPc - 1;
  wall.front_pc_selection = {};
  wall.front_added_pc_selection = {};
  wall.front_added_pc_selection.count = 1;
  wall.front_added_pc_selection.entries[0] = 1;
  p.corrosion.corroded_section_method = 1;
}

// The user-added PC sheet pile as the anchor sheet pile over the anchorage
// width `width`, its head's displacement checked.
void added_pc_anchor_over(app::ProjectData& p, double width) {
  auto& anchorage = p.anchorage;
  anchorage.anchorage_designation = formats::kPickedPc - 1;
  anchorage.anchorage_pc_selection = {};
  anchorage.anchorage_added_pc_selection = {};
  anchorage.anchorage_added_pc_selection.count = 1;
  anchorage.anchorage_added_pc_selection.entries[0] = 1;
  anchorage.effective_width = {width, width};
  displacement_checked(p);
  p.corrosion.corroded_section_method = 1;
}

void added_pc_anchor_per_metre(app::ProjectData& p) { added_pc_anchor_over(p, 1.0); }

// User-added PC sheet piles whose moments are the bounds of their domains
// run with their reports whole as the front wall and as an anchor sheet pile
// by either method: twice a JIS pile's cracking moment of 500000 kN·m/m, its
// seismic allowable, and a port-standard pile's capacities of 1000000
// kN·m/m (49999.999 ran into its unit in the wall's check, Y_MMAX2, and
// 100000 beyond its slot in the summary, YKEKKA21), an anchor pile's per
// metre of wall. Just beyond, where EMBREP and ANCREP refused the engines'
// results, the project's PC file is refused when the design is opened,
// naming the file and the range.
TEST_F(ValueBoundEdges, PcSheetPilesOfTheLargestMomentsRunWithTheirReportsWholeAndJustBeyondAreRefused) {
  const struct {
    const char* what;
    const char* sample;
    bool jis;
    std::function<void(app::ProjectData&)> pick;
  } cases[] = {
      {"a JIS front wall", "SAMPLE_CHANG.zd2", true, added_pc_front_wall},
      {"a port-standard front wall", "SAMPLE_CHANG.zd2", false, added_pc_front_wall},
      {"a JIS anchor pile by Chang's method", "SAMPLE_CHANG.zd2", true, added_pc_anchor_per_metre},
      {"a port-standard anchor pile by Chang's method", "SAMPLE_CHANG.zd2", false, added_pc_anchor_per_metre},
      {"a JIS anchor pile by the PHRI method", "SAMPLE_PHRI.zd2", true, added_pc_anchor_per_metre},
      {"a port-standard anchor pile by the PHRI method", "SAMPLE_PHRI.zd2", false, added_pc_anchor_per_metre},
      {"a JIS anchor pile by Chang's method at the lowest levels", "SAMPLE_CHANG.zd2", true,
       [](app::ProjectData& p) {
         bottom_at(p, formats::kDesignLevelDomain.low);
         added_pc_anchor_per_metre(p);
       }},
  };
  const auto largest = [](bool jis) {
    return jis ? formats::kCrackingMomentDomain.high : formats::kPcMomentCapacityDomain.high;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path design = folder_ / c.sample;
    const fs::path pc_file = fs::path(design).replace_extension(".PCY");
    test_support::write_file(pc_file, pc_sheet_pile_file(c.jis, c.jis ? "500000" : "1000000"));
    ASSERT_EQ(largest(c.jis), c.jis ? 500000.0 : 1e6);
    ASSERT_EQ(failure_of_run(c.sample, c.pick), "");
    for (const auto& fault : cut_values(c.what)) ADD_FAILURE() << fault;

    const double beyond = c.jis ? 500000.001 : 1000000.1;
    test_support::write_file(pc_file, pc_sheet_pile_file(c.jis, c.jis ? "500000.001" : "1000000.1"));
    const std::string said = refusal_opening(design);
    EXPECT_NE(said.find(pc_file.filename().string()), std::string::npos) << said;
    const auto& domain = c.jis ? formats::kCrackingMomentDomain : formats::kPcMomentCapacityDomain;
    EXPECT_NE(said.find(platform::cp932_to_utf8(formats::outside_domain(domain, beyond))), std::string::npos) << said;
    fs::remove(pc_file);
  }
}

// A PC anchor sheet pile's moments act on the anchorage width Ba, its
// allowable moments are per metre of wall: the check takes them over Ba, and
// the chapter prints the product from the per-metre value and the width. A
// JIS pile of Mγ 4000 kN·m/m over 5 m printed "Mγ = 0.000 kN･m/m × 5.00 m =
// 4000.000" and was judged against 4000. Over the widest width a design
// gives, the largest allowables the files carry run with their reports
// whole (the width printed "1000.00", CYANMO7); just beyond, the anchorage
// engine stops naming the section and the width.
TEST_F(ValueBoundEdges, APcAnchorSheetPilesAllowableMomentIsTakenOverTheAnchorageWidth) {
  const fs::path pc_file = folder_ / "SAMPLE_CHANG.PCY";
  test_support::write_file(pc_file, pc_sheet_pile_file(true, "4000"));
  ASSERT_EQ(failure_of_run("SAMPLE_CHANG.zd2", [](app::ProjectData& p) { added_pc_anchor_over(p, 5.0); }), "");
  const auto chapter = viewer::read_chapter(folder_ / "RQDX3031.PDT");
  ASSERT_TRUE(chapter);
  bool checked = false;
  for (const auto& element : chapter->elements) {
    if (element.template_name != "CYANMO61.PFM") continue;
    checked = true;
    // Mγ per metre, then the width, then the product.
    const std::string& formula = element.fields.at(6);
    EXPECT_LT(formula.find("4000.000"), formula.find("5.00")) << formula;
    EXPECT_NE(formula.find("20000.000"), std::string::npos) << formula;
    EXPECT_EQ(platform::trim_blanks(element.fields.at(8)), "20000.000");
  }
  EXPECT_TRUE(checked);

  const struct {
    const char* what;
    const char* sample;
    bool jis;
    const char* largest;  // 2·Mγ or the capacity over Ba within 1e6
    const char* beyond;
  } cases[] = {
      {"a JIS anchor pile by Chang's method", "SAMPLE_CHANG.zd2", true, "500", "500.001"},
      {"a port-standard anchor pile by Chang's method", "SAMPLE_CHANG.zd2", false, "1000", "1000.002"},
      {"a JIS anchor pile by the PHRI method", "SAMPLE_PHRI.zd2", true, "500", "500.001"},
      {"a port-standard anchor pile by the PHRI method", "SAMPLE_PHRI.zd2", false, "1000", "1000.002"},
  };
  const auto widest = [](app::ProjectData& p) { added_pc_anchor_over(p, kWidestGivenWidth); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = fs::path(folder_ / c.sample).replace_extension(".PCY");
    test_support::write_file(file, pc_sheet_pile_file(c.jis, c.largest));
    EXPECT_EQ(failure_of_run(c.sample, widest), "");
    for (const auto& fault : cut_values(c.what)) ADD_FAILURE() << fault;
    test_support::write_file(file, pc_sheet_pile_file(c.jis, c.beyond));
    const std::string failure = failure_of_run(c.sample, widest);
    EXPECT_NE(failure.find("HIKAE"), std::string::npos) << failure;
    EXPECT_NE(failure.find(platform::cp932_to_utf8("有効幅 999.999m")), std::string::npos) << failure;
    fs::remove(file);
  }
  fs::remove(pc_file);
}

// The widest strip moment the free-earth chapter prints about the tie
// (FRE_TMO2, field 16, the slot before the side's running total).
std::size_t widest_strip_moment(const fs::path& folder) {
  std::size_t widest = 0;
  const auto chapter = viewer::read_chapter(folder / "RQDX1003.PDT");
  if (!chapter) return widest;
  for (const auto& element : chapter->elements) {
    if (element.template_name != "FRE_TMO2.PFM") continue;
    const auto moment = element.fields.find(16);
    if (moment != element.fields.end()) widest = std::max(widest, moment->second.size());
  }
  return widest;
}

// A soil profile reaching kLargestLevelSpan below the crown, the tips of the
// front wall, an anchor pile and the coupled piles at its bottom, runs with
// its report whole (the tip levels of three digits left their slots a blank
// before the unit), and so does the heaviest sand whose passive pressure the
// result files carry there by each method of the embedment (its strip force
// of 173523711.762 kN/m and moment of 43756953823.888 kN·m/m about the tie
// once ran beyond their slots, the moment into the running total after it;
// with an other force, the summary's line of that moment and its total ran
// beyond the page). A metre deeper Run refuses the profile.
TEST_F(ValueBoundEdges, ADesignSpanningTheLevelsToTheirBoundRunsWithItsReportWholeAndJustBeyondIsRefusedByRun) {
  constexpr std::size_t kStripMomentSlot = 16;
  for (const DeepDesign& d : kDeepDesigns) {
    SCOPED_TRACE(d.what);
    const std::string failure = failure_of_run(d.sample, [&](app::ProjectData& p) {
      profile_down(p, formats::kLargestLevelSpan);
      d.deepen(p);
    });
    ASSERT_EQ(failure, "");
    for (const auto& fault : cut_values(d.what)) ADD_FAILURE() << fault;
    EXPECT_LT(widest_strip_moment(folder_), kStripMomentSlot);
  }
  const auto beyond = [](app::ProjectData& p) { profile_down(p, formats::kLargestLevelSpan + 1.0); };
  const auto [exit_code, said] = run_in_window("SAMPLE.zd2", beyond);
  EXPECT_EQ(exit_code, 1) << said;
  EXPECT_NE(said.find(platform::cp932_to_utf8("m以内の値を入力してください")), std::string::npos) << said;
}

// A sand in front of the wall beyond what the result files carry stops the
// earth-pressure engine naming the layer, in the words of what is beyond: a
// sand of phi 50 in the heaviest soil down the span of levels has a passive
// coefficient of 17.8361, but 1.36e6 kN/m2 of pressure at the bottom (it
// was said to have no coefficient), and a sand of phi 89.9 before a wall
// friction of -15 degrees has no passive wedge at all.
TEST_F(ValueBoundEdges, ASandInFrontBeyondWhatTheResultFilesCarryStopsTheEarthPressureEngineNamingTheLayer) {
  const struct {
    const char* what;
    std::function<void(app::ProjectData&)> change;
    std::vector<const char*> words;
  } cases[] = {
      {"the heaviest sand of phi 50 down the span of levels",
       [](app::ProjectData& p) {
         profile_down(p, formats::kLargestLevelSpan);
         heaviest_sand(p, 50.0);
       },
       {"【受働側 土層 -18.000m～-367.000m】", "標高 -367.000m の受働土圧強度",
        "計算結果に書ける土圧強度 1000000kN/m2 を超えています"}},
      {"the sample's sand in front of phi 89.9",
       [](app::ProjectData& p) {
         auto& soil = p.soil_layers;
         for (int i = 0; i < soil.soil_layer_count[1]; ++i) {
           app::SoilLayerRow& row = soil.passive_layers[static_cast<std::size_t>(i)];
           row.soil_kind = static_cast<std::int16_t>(app::kProjectSoilKinds.code(formats::kSandySoil));
           row.strength = {89.9, 0.0, 0.0, 0.0};
         }
       },
       {"【受働側 土層 -7.500m～-12.000m】", "内部摩擦角 φ=89.9度、壁面摩擦角 δ=-15.0度", "受働土圧係数が計算できません"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string failure = failure_of_run("SAMPLE.zd2", c.change);
    EXPECT_NE(failure.find("EPRESS"), std::string::npos) << failure;
    for (const char* words : c.words) {
      EXPECT_NE(failure.find(platform::cp932_to_utf8(words)), std::string::npos) << failure;
    }
  }
}

// The sample quay with its sea bottom at `bed` and its profile ending just
// above the files' lowest level, its deepest layers dropped.
void bed_above_the_files_lowest(app::ProjectData& p, double bed) {
  move_levels(p, bed - p.basic_conditions.design_seabed_level[0]);
  const double bottom = formats::kLevelDomain.low + 0.01;
  auto& soil = p.soil_layers;
  for (int side = 0; side < 2; ++side) {
    auto& layers = side == 0 ? soil.active_layers : soil.passive_layers;
    while (layers[static_cast<std::size_t>(soil.soil_layer_count[side] - 1)].top_level <= bottom) {
      layers[static_cast<std::size_t>(--soil.soil_layer_count[side])] = {};
    }
  }
  p.basic_conditions.last_layer_bottom_level = bottom;
}

// Just beyond the levels a design may give, the chain itself fails: a crown
// at 999.91 lies above the embedment engine's first strip, whose levels
// EMBREP then finds out of order, and a sea bottom at -9990.01 puts the clay band
// 10 m below it beyond the levels the files carry. Run refuses both.
TEST_F(ValueBoundEdges, JustBeyondTheLevelsADesignGivesAProgramRefusesAnothersFile) {
  const struct {
    const char* what;
    std::function<void(app::ProjectData&)> change;
    const char* refused_file;
  } cases[] = {
      {"a crown at 999.91", [](app::ProjectData& p) { crown_at(p, formats::kDesignLevelDomain.high + 0.01); },
       "NEIRE.SIK"},
      {"a sea bottom at -9990.01",
       [](app::ProjectData& p) { bed_above_the_files_lowest(p, formats::kDesignLevelDomain.low - 0.01); }, "DOATSU.SIK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string failure = failure_of_run("SAMPLE.zd2", c.change);
    EXPECT_NE(failure.find(c.refused_file), std::string::npos) << failure;
    const auto [exit_code, said] = run_in_window("SAMPLE.zd2", c.change);
    EXPECT_EQ(exit_code, 1) << said;
    const std::string range = std::string("標高の入力できる範囲(") + formats::domain_text(formats::kDesignLevelDomain) + ")";
    EXPECT_NE(said.find(platform::cp932_to_utf8(range)), std::string::npos) << said;
  }
}

// A backfill zone wider than the anchorage engine's input carries stops the
// engine refusing its input file, where Run refuses it first.
TEST_F(ValueBoundEdges, ABackfillZoneWiderThanTheAnchorageEnginesInputStopsTheEngineRefusingIt) {
  const std::string failure = failure_of_run(
      "SAMPLE.zd2", [](app::ProjectData& p) { widest_backfill_zone_down_the_span(p, 1000000.01); });
  EXPECT_NE(failure.find("CAL_HKE.DAT"), std::string::npos) << failure;
}

// A wall at the lowest levels a design gives, its sea bottom at -9967.5,
// takes its tip below them as far as its length reaches. Each chapter prints
// the levels of four digits and the tips of five below the datum whole
// (the deflection curve's sea bottom, its bracket of the zero angle, its
// required tip and its moment candidates; the one-case free-earth formula;
// Rowe's check of the decided tip; a given virtual sea bottom; the summary's
// decided tip with one case), where they ran into the text after their slots,
// and so does an anchor pile's tip taken 50 / β down in ground of kh 1.
// Chang's wall by the deflection curve at a factor of 69.8 asks in the
// seismic case for 989.206 m below the sea bottom, a wall of 999.000 m whose
// tip lies at -10957.000; at 69.9 its length of 1000.500 m stops the
// embedment engine naming it.
TEST_F(ValueBoundEdges, WallsAtTheLowestLevelsRunWithTheirTipsFarBelowWholeToTheLongestWallPrinted) {
  const auto deflection_curve = [](double factor) {
    return [factor](app::ProjectData& p) {
      p.basic_conditions.embedment_method = kDeflectionCurveMethod;
      p.front_sheet_pile.deflection_safety_factor = {factor, factor, factor};
    };
  };
  const auto ordinary_case_only = [](app::ProjectData& p) { p.basic_conditions.case_seismic = 0; };
  const auto depth_given = [](app::ProjectData& p) {
    p.front_sheet_pile.front_embedment_input = 1;
    p.front_sheet_pile.front_embedment_depth = formats::kGivenDepthDomain.high - 0.01;
  };
  const struct {
    const char* what;
    const char* sample;
    std::vector<std::function<void(app::ProjectData&)>> changes;
  } cases[] = {
      {"Chang's wall by the deflection curve, its tip at -10957", "SAMPLE_CHANG.zd2", {deflection_curve(69.8)}},
      {"Chang's wall by the deflection curve, the ordinary case only", "SAMPLE_CHANG.zd2",
       {deflection_curve(69.8), ordinary_case_only}},
      {"free earth support, the ordinary case only", "SAMPLE.zd2", {ordinary_case_only}},
      {"a given depth, the ordinary case only, its tip at -10967.49", "SAMPLE.zd2", {depth_given, ordinary_case_only}},
      {"Rowe's check of a given depth, its tip at -10967.49", "SAMPLE.zd2", {rowes_method, depth_given}},
      {"Rowe's check, the ordinary case only", "SAMPLE.zd2", {rowes_method, ordinary_case_only}},
      {"Chang's anchor pile of 962.5 m, its tip at -10920.5", "SAMPLE_CHANG.zd2",
       {[](app::ProjectData& p) {
         p.anchorage.anchorage_kh_method = kKhGivenDirectly;
         p.anchorage.kh_direct = 1.0;
         p.anchorage.anchorage_embedment_factor = 50.0;
       }}},
      {"a given virtual sea bottom", "SAMPLE_CHANG.zd2",
       {[](app::ProjectData& p) {
         p.front_sheet_pile.virtual_seabed_method = 1;
         const double level = p.basic_conditions.design_seabed_level[0] - 7.5;
         p.front_sheet_pile.virtual_seabed_level = {level, level, 0.0};
       }}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string failure = failure_of_run(c.sample, [&](app::ProjectData& p) {
      bottom_at(p, formats::kDesignLevelDomain.low);
      for (const auto& change : c.changes) change(p);
    });
    ASSERT_EQ(failure, "");
    for (const auto& fault : cut_values(c.what)) ADD_FAILURE() << fault;
  }
  const std::string failure = failure_of_run("SAMPLE_CHANG.zd2", [&](app::ProjectData& p) {
    bottom_at(p, formats::kDesignLevelDomain.low);
    deflection_curve(69.9)(p);
  });
  const char* said = "(ERROR)-たわみ曲線法による地震時の矢板長 L=1000.500m";
  EXPECT_NE(failure.find(platform::cp932_to_utf8(said)), std::string::npos) << failure;
}

// The sample quay with its soil taken kLargestLevelSpan down and an other
// force of `force` kN/m acting `below` m under the crown.
void force_far_below_the_tie(app::ProjectData& p, double force, double below) {
  profile_down(p, formats::kLargestLevelSpan);
  p.other_forces.normal_forces[0] = {"F", 0, force, p.basic_conditions.superstructure_top_level - below};
}

// An other force's moment about the tie grows with its distance from it: at
// the bound of the force, acting at the bottom of a profile that spans the
// levels to their bound, the run ends in the engines' own words with every
// file read, where a stronger force there makes PRESREP refuse DOATSU.SIK.
// Run refuses that force, and a force acting further below the crown than
// the levels of a wall may lie apart.
TEST_F(ValueBoundEdges, AnOtherForceAtItsBoundLeavesEveryFileReadAndJustBeyondIsRefusedByRun) {
  const double deepest = formats::kLargestLevelSpan;
  const auto at_bound = [&](app::ProjectData& p) {
    force_far_below_the_tie(p, formats::kOtherForceDomain.high, deepest);
  };
  const auto stronger = [&](app::ProjectData& p) { force_far_below_the_tie(p, 2800.0, deepest); };
  EXPECT_EQ(failure_of_run("SAMPLE.zd2", at_bound).find("DOATSU.SIK"), std::string::npos);
  EXPECT_NE(failure_of_run("SAMPLE.zd2", stronger).find("DOATSU.SIK"), std::string::npos);

  const auto [exit_code, said] = run_in_window("SAMPLE.zd2", stronger);
  EXPECT_EQ(exit_code, 1) << said;
  const std::string range = range_words(formats::kOtherForceDomain);
  EXPECT_NE(said.find(platform::cp932_to_utf8(range)), std::string::npos) << said;

  const auto [span_exit_code, span_said] = run_in_window(
      "SAMPLE.zd2", [&](app::ProjectData& p) { force_far_below_the_tie(p, 100.0, deepest + 1.0); });
  EXPECT_EQ(span_exit_code, 1) << span_said;
  EXPECT_NE(span_said.find(platform::cp932_to_utf8("m以内の値を入力してください")), std::string::npos) << span_said;
}

// The sample quay tied at its crown, its soil taken `span` m down and an
// other force at its bound acting at the bottom: the force's moment about the
// tie is the force times the whole span.
void force_at_the_bottom_tied_at_the_crown(app::ProjectData& p, double span) {
  profile_down(p, span);
  auto& b = p.basic_conditions;
  b.tie_level = b.superstructure_top_level;
  p.other_forces.normal_forces[0] = {"F", 0, formats::kOtherForceDomain.high, b.last_layer_bottom_level};
}

// The span of levels ends where an other force at its bound, as far from the
// tie as the levels may lie apart, has a moment the result files carry: at
// 370 m its 999000 kN·m/m is read on (the run ends in the embedment engine's
// own words), 371 m down its 1001700 made PRESREP refuse DOATSU.SIK. Run
// refuses that design naming the span.
TEST_F(ValueBoundEdges, JustBeyondTheSpanOfLevelsAnOtherForceAtItsBoundMakesPresrepRefuseTheEarthPressureResults) {
  const double span = formats::kLargestLevelSpan;
  const std::string at_bound =
      failure_of_run("SAMPLE.zd2", [&](app::ProjectData& p) { force_at_the_bottom_tied_at_the_crown(p, span); });
  EXPECT_EQ(at_bound.find("DOATSU.SIK"), std::string::npos) << at_bound;

  const auto beyond = [&](app::ProjectData& p) { force_at_the_bottom_tied_at_the_crown(p, span + 1.0); };
  const std::string failure = failure_of_run("SAMPLE.zd2", beyond);
  EXPECT_NE(failure.find("PRESREP"), std::string::npos) << failure;
  EXPECT_NE(failure.find("DOATSU.SIK"), std::string::npos) << failure;
  const auto [exit_code, said] = run_in_window("SAMPLE.zd2", beyond);
  EXPECT_EQ(exit_code, 1) << said;
  EXPECT_NE(said.find(platform::cp932_to_utf8("m以内の値を入力してください")), std::string::npos) << said;
}

// A clay's cohesion grows by its gradient over the depth below the reference
// level: the lightest clays over the span at the gradient of 17.5 from a
// reference the span above the crown, whose cohesion reaches the cohesion's
// bound at the bottom of the soil, 740 m below it, run to the end with their
// report whole; a thousandth more there is refused by Run naming the layer.
TEST_F(ValueBoundEdges, AClayReachingTheCohesionsBoundAtALayersEndRunsWholeAndBeyondIsRefusedByRun) {
  constexpr double kGradient = 17.5;
  const double depth = 2 * formats::kLargestLevelSpan;
  const double c0 = formats::kCohesionDomain.high - kGradient * depth;
  const std::string failure =
      failure_of_run("SAMPLE.zd2", [&](app::ProjectData& p) { lightest_clays_over_the_span(p, c0, kGradient); });
  ASSERT_EQ(failure, "");
  for (const auto& fault : cut_values("clays reaching the cohesion's bound")) ADD_FAILURE() << fault;

  const auto [exit_code, said] = run_in_window(
      "SAMPLE.zd2", [&](app::ProjectData& p) { lightest_clays_over_the_span(p, c0 + 0.001, kGradient); });
  EXPECT_EQ(exit_code, 1) << said;
  const std::string words = "「土層」ページ「陸側」の土層 4行目の粘着力が、標高 -367.00 m で 37000.001 kN/m2";
  EXPECT_NE(said.find(platform::cp932_to_utf8(words)), std::string::npos) << said;
}

// The earth-pressure engine takes the top land layer's cohesion up from the
// ground to the crown and writes it into DOATSU.SIK: the sample quay's top
// layer a clay of the cohesion's bound at the ground (its reference level),
// weakening at the gradient's bound, under a crown 336 m above the ground
// reaches 911507.2 kN/m2 there, which PRESREP reads (a wall that tall then
// stops the embedment engine in its own words).
TEST_F(ValueBoundEdges, TheCohesionATopClayReachesAtACrownFarAboveTheGroundIsReadByPresrep) {
  const std::string failure = failure_of_run("SAMPLE.zd2", [](app::ProjectData& p) {
    app::SoilLayerRow& top = p.soil_layers.active_layers[0];
    top.soil_kind = static_cast<std::int16_t>(app::kProjectSoilKinds.code(formats::kCohesiveSoil));
    top.strength = {0.0, formats::kCohesionDomain.high, formats::kCohesionGradientDomain.low, 0.0};
    p.basic_conditions.cohesion_reference_level = top.top_level;
    p.basic_conditions.superstructure_top_level = top.top_level + 336.0;
  });
  EXPECT_NE(failure.find("NEIRE"), std::string::npos) << failure;
  EXPECT_EQ(failure.find("DOATSU.SIK"), std::string::npos) << failure;
  EXPECT_NE(test_support::read_file(folder_ / "DOATSU.SIK").find(" 911507.2"), std::string::npos);
}

// The force of one tie in the towing case, the towing force's share and the
// tie's width of the wall's reaction, prints whole up to 99999.999 kN: under
// 99000 kN every anchorage type runs to the end with its report whole (the
// coupled piles' H of 10083.905 kN once ran into the text after its slot,
// and the PHRI pile's caption of the towing case past its slot). Under the
// largest towing force the anchorage engine's input carries, the engine stops
// naming the tie's force; Run refuses a force beyond it.
TEST_F(ValueBoundEdges, ATowingForceBeyondWhatTheReportPrintsStopsTheAnchorageEngineNamingTheTiesForce) {
  const double whole = 99000.0;
  for (const char* sample :
       {"SAMPLE.zd2", "SAMPLE_CHANG.zd2", "SAMPLE_PHRI.zd2", "SAMPLE_PLATE.zd2", "SAMPLE_GROUP.zd2"}) {
    SCOPED_TRACE(sample);
    ASSERT_EQ(failure_of_run(sample, [&](app::ProjectData& p) { towing_force(p, whole); }), "");
    for (const auto& fault : cut_values(sample)) ADD_FAILURE() << fault;
  }

  const double largest = formats::kTowingForceDomain.high;
  const std::string failure =
      failure_of_run("SAMPLE_GROUP.zd2", [&](app::ProjectData& p) { towing_force(p, largest); });
  EXPECT_NE(failure.find("HIKAE"), std::string::npos) << failure;
  for (const char* words :
       {"(ERROR)-けん引力作用時のタイ材1本あたりの張力 T=", "(けん引力 1000000.000kN／分担本数 ",
        "計算書に書ける値 99999.999kN を超えています", "けん引力、分担本数、タイ材負担幅を見直してください"}) {
    EXPECT_NE(failure.find(platform::cp932_to_utf8(words)), std::string::npos) << failure;
  }

  const auto [exit_code, said] =
      run_in_window("SAMPLE_GROUP.zd2", [&](app::ProjectData& p) { towing_force(p, largest + 0.01); });
  EXPECT_EQ(exit_code, 1) << said;
  EXPECT_NE(said.find(platform::cp932_to_utf8(range_words(formats::kTowingForceDomain))), std::string::npos) << said;
}

// Under the largest surcharges the sample quay's tie carries 17803.696 kN
// for each metre of wall: at the widest tie the force of one tie, 3151254.192
// kN, made ANCREP refuse HIKAE.SIK. The anchorage engine stops naming the
// case, the force and its parts where it passes what the report prints; a
// tie 39.9 m wide, 999650.251 kN in the seismic case, runs to the end with
// its report whole.
TEST_F(ValueBoundEdges, ATiesForceBeyondWhatTheReportPrintsStopsTheAnchorageEngineNamingIt) {
  ASSERT_EQ(failure_of_run("SAMPLE.zd2",
                           [](app::ProjectData& p) {
                             surcharge_everywhere(p, formats::kSurchargeDomain.high);
                             tie_width(p, 39.9);
                           }),
            "");
  for (const auto& fault : cut_values("a tie 39.9 m wide under the largest surcharges")) ADD_FAILURE() << fault;

  const std::string failure = failure_of_run(
      "SAMPLE.zd2", [](app::ProjectData& p) { widest_tie_under_largest_surcharges(p, formats::kDivisorDomain.low); });
  EXPECT_NE(failure.find("HIKAE"), std::string::npos) << failure;
  for (const char* words : {"(ERROR)-常時のタイ材1本あたりの張力 T=3151254.192kN (タイ材負担幅 177.000m × "
                            "タイ材取付点の反力 17803.696kN/m) が、計算書に書ける値 999999.999kN を超えています.",
                            "タイ材負担幅、荷重条件を見直してください."}) {
    EXPECT_NE(failure.find(platform::cp932_to_utf8(words)), std::string::npos) << failure;
  }
}

// A rounding unit or an embedment factor as large as its field holds makes
// the front wall or the anchor pile longer than the report prints, and its
// engine stops naming the length and what made it long; the longest length
// the report prints runs to the end with its report whole, and a value
// beyond the field is refused by Run.
TEST_F(ValueBoundEdges, AWallOrAPileLengthenedBeyondWhatTheReportPrintsStopsItsEngineNamingTheLength) {
  const struct {
    const char* what;
    const char* sample;
    const formats::ValueDomain& domain;
    std::function<void(app::ProjectData&, double)> set;
    double whole;                    // a value that leaves the length within what the report prints
    std::vector<const char*> words;  // of the stop at the domain's bound
  } cases[] = {
      {"the front wall's embedment rounding",
       "SAMPLE.zd2",
       formats::kRoundingUnitDomain,
       [](app::ProjectData& p, double v) { p.front_sheet_pile.front_embedment_rounding = v; },
       999.9,
       {"NEIRE", "(ERROR)-ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法による常時の矢板長 L=9999.900m", "丸め単位 9999.9m に切り上げ",
        "計算書に書ける長さ 999.999m を超えています"}},
      {"the anchor pile's embedment rounding",
       "SAMPLE_CHANG.zd2",
       formats::kRoundingUnitDomain,
       [](app::ProjectData& p, double v) { p.anchorage.anchorage_embedment_rounding = v; },
       999.9,
       {"HIKAE", "(ERROR)-控え工の長さ L=9999.900m", "丸め単位 9999.9m に切り上げ",
        "計算書に書ける長さ 999.999m を超えています"}},
      // Chang's sample pile is some 1.47 m long for each unit of the factor.
      {"the anchor pile's embedment factor",
       "SAMPLE_CHANG.zd2",
       formats::kEmbedmentFactorDomain,
       [](app::ProjectData& p, double v) { p.anchorage.anchorage_embedment_factor = v; },
       600.0,
       {"HIKAE", "(ERROR)-控え工の長さ L=14685.000m", "計算書に書ける長さ 999.999m を超えています",
        "根入れ長は根入れ長係数／βです"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(failure_of_run(c.sample, [&](app::ProjectData& p) { c.set(p, c.whole); }), "");
    for (const auto& fault : cut_values(c.what)) ADD_FAILURE() << fault;

    const std::string failure = failure_of_run(c.sample, [&](app::ProjectData& p) { c.set(p, c.domain.high); });
    for (const char* words : c.words) {
      EXPECT_NE(failure.find(platform::cp932_to_utf8(words)), std::string::npos) << failure;
    }

    const auto [exit_code, said] = run_in_window(c.sample, [&](app::ProjectData& p) { c.set(p, 10000.0); });
    EXPECT_EQ(exit_code, 1) << said;
    EXPECT_NE(said.find(platform::cp932_to_utf8(range_words(c.domain))), std::string::npos) << said;
  }
}

// A surcharge behind the sample quay alone as large as its field holds
// leaves no layer in front a passive strength above the active strength
// behind, and the earth-pressure engine stops saying so.
TEST_F(ValueBoundEdges, TheLargestSurchargeBehindTheSampleQuayAloneLeavesItNoVirtualSeaBottom) {
  const std::string failure = failure_of_run(
      "SAMPLE.zd2", [](app::ProjectData& p) { surcharge_behind_the_wall(p, formats::kSurchargeDomain.high); });
  EXPECT_NE(failure.find("EPRESS"), std::string::npos) << failure;
  EXPECT_NE(failure.find(platform::cp932_to_utf8("仮想海底面が検出できません")), std::string::npos) << failure;
}

}  // namespace
