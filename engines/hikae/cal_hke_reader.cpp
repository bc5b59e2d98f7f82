/*
 * Reads the anchorage input file value by value, in the fixed order of the read calls, into one
 * hikae_input and the tables around it. Since the values are found by position, a block is read
 * even when the chosen anchorage type does not use it. Levels in the first blocks are stored as
 * elevations and turned into depths below the tie level in one pass; the soil, backfill and
 * arbitrary-pressure tables that follow are converted as they are read. Checks on combinations and
 * divisors come last, and only then are the shared rounding switch and reference level set for the
 * engine.
 */
#include "engines/hikae/cal_hke_reader.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "engines/common/rounding.h"
#include "engines/common/sections.h"
#include "engines/common/shell.h"
#include "engines/hikae/anchor_pile_stage.h"
#include "engines/hikae/neire_reader.h"
#include "engines/hikae/value_lines.h"
#include "platform/file.h"

namespace hikae {

namespace {

// The first anchor sheet-pile method: the C-type ground of the port standard
// (then the S-type ground and Chang's method).
constexpr int kFirstAnchorPileMethod = 1;

// The steel grades of a pile-group pile: 0 (SKK400, SHK400) and 1 (SKK490,
// SHK490).
constexpr int kLastGroupPileGrade = 1;

// Levels of the file become depths below the tie level.
class DepthConverter {
public:
  // The datum is the elevation of the tie level, taken from tie_level_datum and not from
  // tie_level, which becomes 0 during the conversion.
  explicit DepthConverter(double datum) : datum_(datum) {}
  // Depth is positive downwards: with a datum of 2.0, elevation -3.0 gives 5.0 and elevation 3.5
  // gives -1.5. Applying it twice returns the elevation, so a level must pass through it exactly
  // once.
  double operator()(double elevation) const { return datum_ - elevation; }

private:
  double datum_;
};

// Formats a number for a refusal message. %g keeps six significant digits and drops trailing
// zeros, so 0.50 prints as 0.5 and 1234567 as 1.23457e+06.
std::string value_text(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// --- switches, levels, tie member and wales ---

void read_switches(engine::ValueReader& in, hikae_input& v) {
  v.program_mode = in.within_range(kTieMembersOnly, kEveryStage, "プログラムモード");
  v.calculation_mode = in.within_range(engine::kCalculationModeDomain);
  v.rounding_switch = in.within_range(engine::kRoundingDomain);
  v.design_standard = in.within_range(1, 2, "設計基準");
  v.case_switch = in.within_range(1, 2, "検討SW");
  v.towing_flag = in.within_range(0, 1, "けん引時フラグ");
  // The force and the tie count are read even with the towing flag at 0, to keep the following
  // values in place; check_input_values tests the count only when the flag is 1.
  v.towing_force = in.real();
  v.towing_tie_count = in.integer();
  v.arbitrary_flag = in.within_range(engine::kArbitraryPressureDomain);
  v.anchorage_type = in.within_range(kAnchorPile, kAnchorPileGroup, "控え工形式");
  v.displacement_switch = in.within_range(engine::kCheckBoxDomain.low, engine::kCheckBoxDomain.high, "許容変位量SW");
  v.corrosion_switch = in.within_range(0, 1, "腐食SW");
  v.embedment_method = in.within_range(1, 2, "矢板計算SW");
  v.rwl_seismic_handling = in.within_range(engine::kWaterLevelSeismicDomain);
}

// The levels read here stay elevations until convert_levels runs, so nothing in between may treat
// them as depths.
void read_levels_and_seismic(engine::ValueReader& in, hikae_input& v) {
  v.cohesion_reference = in.real();
  v.surcharge[0] = in.real();
  v.surcharge[1] = in.real();
  v.residual_water = in.real();
  v.design_sea_bottom[0] = in.real();
  v.design_sea_bottom[1] = in.real();
  v.water_unit_weight = in.real();
  v.seismic_digits = in.digits("震度の桁数");
  v.design_kh = in.real();
  v.design_kh_rounding = in.within_range(engine::kCoefficientRoundingDomain);
  v.apparent_kh_switch = in.within_range(engine::kApparentSeismicDomain);
  v.apparent_kh = in.real();
  v.apparent_kh_rounding = in.within_range(engine::kCoefficientRoundingDomain);
  v.default_angle_normal[0] = in.real();
  v.default_angle_normal[1] = in.real();
  v.default_angle_seismic[0] = in.real();
  v.default_angle_seismic[1] = in.real();
  v.clay_active_method = in.within_range(engine::kClayActiveMethodDomain);
  v.seismic_clay_formula = in.within_range(engine::kSeismicClayFormulaDomain);
  v.consolidation_coefficient = in.real();
  v.negative_root_method = in.within_range(engine::kNegativeRootDomain);
  v.seismic_passive_angle_method = in.within_range(engine::kPassiveAngleDomain);
  v.seismic_clay_method = in.within_range(engine::kSeismicClayMethodDomain);
  v.clay_comparison_upper = in.within_range(engine::kClayComparisonDomain);
  v.clay_comparison_lower = in.within_range(engine::kClayComparisonDomain);
  v.ground_top = in.real();
  v.superstructure_top = in.real();
  v.tie_level = in.real();
  // The copy must be taken before convert_levels turns tie_level into 0, because both depth
  // converters are built from it.
  v.tie_level_datum = v.tie_level;
}

// -1 (any negative count) chooses every row, n > 0 lists n 1-based rows, 0
// chooses none and stops the run with `none_chosen`.
catalog_selection read_selection(engine::ValueReader& in, std::string_view what,
                                 std::string_view none_chosen) {
  catalog_selection selection;
  const int count = in.integer();
  if (count == 0) engine::fatal_error(none_chosen);
  if (count < 0) {
    // The row list stays empty here, so a user of the selection has to look at `all` before taking
    // an empty list for no choice.
    selection.all = true;
    return selection;
  }
  // The limit is tested before the loop, so that an oversized count does not swallow the values
  // that follow as if they were row numbers.
  if (count > kMaxCatalogSelections) {
    refuse_line(in, std::string(what) + "(" + std::to_string(count) + ")");
  }
  for (int i = 0; i < count; ++i) {
    // Rows become 0-based: 1 in the file is stored as 0. The lower limit of 1 keeps the index from
    // going negative; the upper limit is only that of int, not the size of the catalogue. Order
    // and duplicates are kept as given.
    selection.rows.push_back(in.within_range(1, std::numeric_limits<int>::max(), what) - 1);
  }
  return selection;
}

// The spacing is given in two ways, as a width and as a number of sheet piles, and both are read.
// The flag decides which one check_input_values requires to be positive: the pile count when it is
// 1, the width otherwise.
void read_tie_member(engine::ValueReader& in, hikae_input& v) {
  v.tie_spacing_flag = in.integer();
  v.tie_spacing = in.real();
  v.tie_spacing_piles = in.integer();
  v.tie_angle_section = in.real();
  v.tie_angle_plan = in.real();
  v.tie_kind = in.within_range(kTieRod, kTieRope, "タイ材種類");
  v.tie_steel = in.integer();
  v.tie_life = in.within_range(0, engine::kMostServiceYears, "タイ材耐用年数");
  v.tie_corrosion_rate = in.real();
  v.tie_corrosion_allowance = in.real();
  // The file runs through the cases within a diameter class, while the array is indexed by case
  // first. Swapping the loops would still read the right number of values but put them in the
  // wrong cells.
  for (int diameter_class = 0; diameter_class < 2; ++diameter_class) {
    for (int c = 0; c < kCaseCount; ++c) v.tie_rod_allowable[c][diameter_class] = in.real();
  }
  for (int c = 0; c < kCaseCount; ++c) v.tie_tension_handling[c] = in.integer();
  v.distance_rounding = in.real();
  v.distance_input = in.integer();
  v.distance = in.real();
  v.ties = read_selection(in, "選択タイ材数", "(ERROR)-タイ材が選択されていません.");
}

// Both presence flags come before the first side's life and corrosion values, so they cannot be
// moved into the loop. A side marked absent still has its three values in the file.
void read_wales(engine::ValueReader& in, hikae_input& v) {
  v.wale_present[0] = in.within_range(0, 1, "腹おこし材の有無");
  v.wale_present[1] = in.within_range(0, 1, "腹おこし材の有無");
  for (int side = 0; side < 2; ++side) {
    v.wale_life[side] = in.within_range(0, engine::kMostServiceYears, "腹おこし耐用年数");
    v.wale_corrosion_rate[side] = in.real();
    v.wale_corrosion_allowance[side] = in.real();
  }
  for (int c = 0; c < kCaseCount; ++c) v.wale_allowable[c] = in.real();
  v.wale_moment_divisor = in.real();
  v.wales = read_selection(in, "選択腹おこし材数", "(ERROR)-腹おこし材が選択されていません.");
}

// --- the anchorage block ---

// Ground-constant switches and the value line that follows the coefficient.
constexpr int kKhIgnored = 1;
// Switch values 5 and 6 send the value to the cohesion and to E0; 2, 3, 4 and 7 send it to the N
// value.
constexpr int kKhCohesion = 5;
constexpr int kKhE0 = 6;
constexpr int kLastKhSwitch = 7;

// One value in the file serves three fields, and the switch read before it picks the field. With
// switch 3 and value 15, kh_n_value becomes 15 while kh_cohesion and kh_e0 stay 0.
void read_ground_constants(engine::ValueReader& in, hikae_input& v) {
  v.kh_switch = in.within_range(kKhIgnored, kLastKhSwitch, "kh計算SW");
  v.subgrade_coefficient = in.real();
  // The three fields are cleared first so that at most one of them carries a value after the
  // switch.
  v.kh_n_value = 0;
  v.kh_cohesion = 0;
  v.kh_e0 = 0;
  // Read before the switch is examined, because the value stands in the file even for switch 1,
  // where it is dropped.
  const double value = in.real();
  switch (v.kh_switch) {
    case 2:
    case 3:
    case 4:
    case 7:
      v.kh_n_value = value;
      break;
    case kKhCohesion:
      v.kh_cohesion = value;
      break;
    case kKhE0:
      v.kh_e0 = value;
      break;
    case kKhIgnored:
    default:
      break;
  }
  v.road_loading_width = in.real();
  v.road_alpha[0] = in.real();
  v.road_alpha[1] = in.real();
  v.k_reduction = in.within_range(engine::kCheckBoxDomain.low, engine::kCheckBoxDomain.high, "Ｋ値の低減SW");
}

// Filled for whichever anchorage type is chosen. For types other than the anchor sheet pile,
// read_values later clears the projection lengths and the virtual projection flag, so those two
// cannot leak into the other calculations.
void read_anchor_pile(engine::ValueReader& in, hikae_input& v) {
  v.anchor_pile_method = in.within_range(kFirstAnchorPileMethod, kChangMethod, "控え矢板計算SW");
  v.rising_switch = in.integer();
  v.deflection_flag = in.integer();
  for (int& flag : v.surcharge_flags) flag = in.integer();
  v.crossing_switch = in.integer();
  v.anchor_designation = in.integer();
  v.u_pile_designation = in.integer();
  v.allowable_switch = in.integer();
  for (double& stress : v.anchor_allowable) stress = in.real();
  for (double& displacement : v.allowable_displacement) displacement = in.real();
  v.young_mantissa = in.real();
  v.young_exponent = in.real();
  v.ground_effective_width = in.real();
  v.anchor_effective_width = in.real();
  // The ground constants lie in the middle of this block, between the effective widths and the
  // service life, so the call has to stay here.
  read_ground_constants(in, v);
  v.anchor_life = in.within_range(0, engine::kMostServiceYears, "控え矢板耐用年数");
  v.anchor_corrosion_rate = in.real();
  v.anchor_corrosion_allowance = in.real();
  v.reduction_rate = in.real();
  v.significant_digits = in.digits("有効桁数");
  for (double& length : v.projection) length = in.real();
  v.virtual_projection_flag = in.within_range(0, 1, "仮想突出長フラグ");
  v.anchorage_top_offset = in.real();
  v.embedment_factor = in.real();
  v.pile_length_rounding = in.real();
  v.embedment_depth_input = in.integer();
  v.embedment_depth = in.real();
  for (double& rate : v.joint_reduction) rate = in.real();
  v.anchorage_position_flag = in.within_range(0, 1, "控え工位置設定フラグ");
  // Still an elevation at this point; convert_levels turns it into a depth with the other levels.
  v.anchor_tie_level = in.real();
}

// The switch is stored without a range check. Its value 2 later makes read_arbitrary_sets check
// where the replacement soil's tables start.
void read_replacement_soil(engine::ValueReader& in, hikae_input& v) {
  v.replacement_switch = in.integer();
  v.replacement_saturated = in.real();
  v.replacement_wet = in.real();
  v.replacement_phi = in.real();
  v.replacement_surcharge[0] = in.real();
  v.replacement_surcharge[1] = in.real();
}

// Section numbers are stored as given, without the shift to 0-based rows that read_selection
// makes. A count of 0 gives an empty list and is no error here.
std::vector<int> read_section_list(engine::ValueReader& in, std::string_view what) {
  const int count = read_row_count(in, kMaxSectionSelections, what);
  std::vector<int> sections;
  for (int i = 0; i < count; ++i) sections.push_back(in.integer());
  return sections;
}

// Four lists follow one another, each led by its own count. The pipe and H rows are appended to
// the input's lists, so the input must start out empty or old rows would stay in front.
void read_anchor_sections(engine::ValueReader& in, hikae_input& v) {
  v.anchor_sections = read_section_list(in, "任意矢板指定数");
  v.anchor_added_sections = read_section_list(in, "任意追加矢板指定数");
  const int pipes = read_row_count(in, kMaxPileRows, "鋼管杭数");
  for (int i = 0; i < pipes; ++i) {
    engine::pipe_member pipe;
    pipe.diameter = in.real();
    pipe.thickness = in.real();
    pipe.i = in.real();
    pipe.z = in.real();
    pipe.joint = in.real();  // the joint code of a steel pipe pile, 9.0
    v.pipe_piles.push_back(pipe);
  }
  const int h_piles = read_row_count(in, kMaxPileRows, "Ｈ形鋼数");
  for (int i = 0; i < h_piles; ++i) {
    engine::h_member h;
    h.h = in.real();
    h.b = in.real();
    h.web = in.real();
    h.flange = in.real();
    h.i = in.real();
    h.z = in.real();
    v.h_piles.push_back(h);
  }
}

// Reads the anchor plate, the cap and the pile group in one run. The levels among them, pile tips
// included, are elevations until convert_levels runs directly after this block.
void read_plate_and_group(engine::ValueReader& in, hikae_input& v) {
  v.plate_top = in.real();
  v.plate_bottom = in.real();
  v.plate_tie_level = in.real();
  for (double& factor : v.plate_safety_factor) factor = in.real();
  v.cap_top = in.real();
  v.cap_bottom = in.real();
  v.cap_width = in.real();
  v.group_tie_level = in.real();
  v.cap_tie_offset = in.real();
  v.group_method = in.integer();
  v.concrete_unit_weight = in.real();
  v.pile_head_spring = in.integer();
  v.group_pile_kind = in.within_range(kGroupPipePiles, kGroupHPiles, "控え組杭の杭種");
  // No row count precedes these piles: the size of the container fixes how many rows are read. The
  // pipe rows and then the H rows are both present in the file, whichever group_pile_kind names.
  for (group_pipe_pile& pile : v.group_pipes) {
    pile.tip = in.real();
    pile.diameter = in.real();
    pile.thickness = in.real();
    pile.i = in.real();
    pile.z = in.real();
    pile.material = in.count(kLastGroupPileGrade, "鋼管杭材質");
    pile.batter = in.real();
  }
  for (group_h_pile& pile : v.group_h_piles) {
    pile.tip = in.real();
    pile.h = in.real();
    pile.b = in.real();
    pile.web = in.real();
    pile.flange = in.real();
    pile.i = in.real();
    pile.z = in.real();
    pile.material = in.count(kLastGroupPileGrade, "鋼管杭材質");
    pile.batter = in.real();
  }
  v.qu_divisor = in.real();
}

// Every level read so far becomes a depth below the tie level; the tie level
// itself becomes 0 (its elevation is kept as the datum).
void convert_levels(hikae_input& v) {
  // This pass must run once, after the last block that stores elevations and before the tables
  // that compare with the ground level; a second pass would turn the depths back into elevations.
  // With a datum of 2.0, a ground top of 3.5 becomes -1.5 and a sea bottom of -8.0 becomes 10.0.
  const DepthConverter depth(v.tie_level_datum);
  v.ground_top = depth(v.ground_top);
  v.tie_level = depth(v.tie_level);
  v.design_sea_bottom[0] = depth(v.design_sea_bottom[0]);
  v.design_sea_bottom[1] = depth(v.design_sea_bottom[1]);
  v.cohesion_reference = depth(v.cohesion_reference);
  v.residual_water = depth(v.residual_water);
  v.plate_top = depth(v.plate_top);
  v.plate_bottom = depth(v.plate_bottom);
  v.plate_tie_level = depth(v.plate_tie_level);
  v.cap_top = depth(v.cap_top);
  v.cap_bottom = depth(v.cap_bottom);
  v.group_tie_level = depth(v.group_tie_level);
  for (group_pipe_pile& pile : v.group_pipes) pile.tip = depth(pile.tip);
  for (group_h_pile& pile : v.group_h_piles) pile.tip = depth(pile.tip);
  v.anchor_tie_level = depth(v.anchor_tie_level);
}

// --- soil tables ---

void read_soil_table(engine::ValueReader& in, const DepthConverter& depth, anchor_soil_table& t,
                     std::array<double, 4>& wall_friction, std::string_view what) {
  // The file gives the top of each layer and, after the last row, one closing bottom; the other
  // bottoms and the thicknesses are derived. With a datum of 2, tops at 3 and 0 and a closing
  // level of -6, the depths are -1, 2 and 8 and the thicknesses 3 and 6.
  t.count = read_row_count(in, kMaxInputLayers, what);
  for (int k = 0; k < t.count; ++k) {
    t.depth[k].top = depth(in.real());
    // A layer can be closed only when the next top is known, so row k completes row k - 1.
    // Adjoining layers thus share one boundary value, with no gap between them.
    if (k > 0) {
      t.depth[k - 1].bottom = t.depth[k].top;
      t.thickness[k - 1] = t.depth[k - 1].bottom - t.depth[k - 1].top;
    }
    t.wet_unit_weight[k] = in.real();
    t.effective_unit_weight[k] = in.real();
    t.saturated_unit_weight[k] = in.real();
    t.soil_kind[k] = in.within_range(kSandySoil, kCPhiSoil, "土性");
    t.phi[k] = in.real();
    t.cohesion_c0[k] = in.real();
    t.cohesion_gradient[k] = in.real();
    t.wall_angle[k] = in.real();
    t.mean_n[k] = in.real();
    t.push_in_friction[k] = in.integer();
    t.pull_out_friction[k] = in.integer();
  }
  // The closing level is in the file even when the count is 0, so it is read outside the test.
  // Moving the read inside would shift the wall friction angles and what follows.
  const double last_bottom = depth(in.real());
  if (t.count > 0) {
    t.depth[t.count - 1].bottom = last_bottom;
    t.thickness[t.count - 1] = last_bottom - t.depth[t.count - 1].top;
  }
  // These four angles go to the input and not to the table: the caller passes the front wall's
  // array with the land soil and the anchor wall's with the replacement soil.
  for (double& angle : wall_friction) angle = in.real();
  t.ground_slope = in.real();
  t.indices[0] = 0;
  t.indices[1] = 0;
}

// These levels are read after convert_levels has run, so they are converted here. The width and
// the slope are not levels and stay as given.
void read_backfill(engine::ValueReader& in, const DepthConverter& depth, hikae_input& v) {
  v.backfill_top = depth(in.real());
  v.backfill_bottom = depth(in.real());
  v.backfill_top_width = in.real();
  v.backfill_slope = in.real();
}

// --- the bearing line ---

constexpr int kLowestTipTreatment = 1;
constexpr int kHighestTipTreatment = 6;
// Stands in for a second bearing value that is not positive, for inner-excavation piles only.
constexpr double kDefaultSecondBearingValue = 100.0;

// Takes two values per pile from the line already opened by the caller, so the position in that
// line carries on to whatever is read next.
void read_pile_values(ValueLine& line, pile_bearing_values& bearing) {
  for (auto& pile : bearing.values) {
    pile[0] = line.real();
    pile[1] = line.real();
  }
}

// The installation method decides the layout: driven and similar piles have only the value pairs,
// while the inner-excavation pile has a tip treatment before them and a skin friction option after
// them, all through one ValueLine.
void read_pile_bearing(engine::ValueReader& in, hikae_input& v) {
  v.installation_method = in.integer();
  if (v.installation_method < kDrivenPile || v.installation_method > kCastInPlacePile) {
    engine::fatal_error("(ERROR)-該当する杭の打ち込み方法SWが検索できません.");
  }
  // A cast-in-place pile has no bearing line. Returning before the ValueLine is built leaves the
  // next line for the arbitrary tables.
  if (v.installation_method == kCastInPlacePile) return;
  ValueLine line(in, "杭の支持力データ");
  if (v.installation_method != kInnerExcavationPile) {
    read_pile_values(line, v.bearing);
    return;
  }
  v.bearing.tip_treatment = line.integer();
  if (v.bearing.tip_treatment < kLowestTipTreatment || v.bearing.tip_treatment > kHighestTipTreatment) {
    engine::fatal_error("(ERROR)-中堀工法のSWの種類がどれにも該当しません.");
  }
  read_pile_values(line, v.bearing);
  v.bearing.skin_friction_option = line.integer();
  for (auto& pile : v.bearing.values) {
    // Written as a negated comparison so that NaN is replaced along with 0 and negative values: a
    // second value of 0 becomes 100, and 40 stays 40.
    if (!(pile[1] > 0.0)) pile[1] = kDefaultSecondBearingValue;
  }
}

// --- user-given tables ---

struct ArbitraryTableCheck {
  // Whether the calculation chosen by the switches uses the table; if not, its starting level is
  // left untested.
  bool checked;
  const char* message;
};

// Each row carries its own top and bottom, unlike the soil tables, so nothing is derived from the
// neighbouring row.
arbitrary_layer_table read_arbitrary_table(engine::ValueReader& in, const DepthConverter& depth,
                                           std::string_view what) {
  arbitrary_layer_table table;
  table.count = read_row_count(in, kMaxArbitraryRows, what);
  for (int r = 0; r < table.count; ++r) {
    arbitrary_layer_row& row = table.rows[r];
    row.top = depth(in.real());
    row.bottom = depth(in.real());
    row.first = in.real();
    row.second = in.real();
  }
  return table;
}

// A checked table with rows must start at the ground surface (both depths,
// compared exactly).
void check_table_start(const hikae_input& v, const arbitrary_layer_table& table,
                       const ArbitraryTableCheck& check) {
  // The count test also protects the access to row 0 below.
  if (v.arbitrary_flag != 1 || !check.checked || table.count == 0) return;
  // The exact comparison works because both levels went through the same subtraction from the same
  // datum: equal elevations in the file give equal depths. It relies on ground_top being converted
  // already.
  if (table.rows[0].top != v.ground_top) engine::fatal_error(check.message);
}

// Reads the ordinary table and then the seismic one, checking each as soon as it is read, so a
// wrong start in the ordinary table is reported first.
void read_arbitrary_set(engine::ValueReader& in, const DepthConverter& depth, const hikae_input& v,
                        arbitrary_set& set, bool keep_count_as_read, std::array<ArbitraryTableCheck, 2> checks) {
  const arbitrary_layer_table ordinary = read_arbitrary_table(in, depth, "土層数");
  set.ordinary_as_read = ordinary;
  // Only the count of the as-read copy is cleared; its rows stay filled, and by_case receives the
  // table with its true count.
  if (!keep_count_as_read) set.ordinary_as_read.count = 0;
  set.by_case[kOrdinaryCase] = ordinary;
  check_table_start(v, ordinary, checks[0]);
  set.by_case[kSeismicCase] = read_arbitrary_table(in, depth, "土層数");
  check_table_start(v, set.by_case[kSeismicCase], checks[1]);
}

// Reads four sets in file order whatever the switches say; the switches only decide which starts
// are checked. With an anchor plate and case switch 1, for example, the ordinary plate tables are
// checked and the seismic ones are not.
void read_arbitrary_sets(engine::ValueReader& in, const DepthConverter& depth, hikae_tables& t) {
  const hikae_input& v = t.input;
  const bool seismic = v.case_switch == 2;
  const bool replacement = v.replacement_switch == 2;
  const bool plate = v.anchorage_type == kAnchorPlate;
  read_arbitrary_set(in, depth, v, t.land_angles, true,
                     {{{true, "(ERROR)-陸側任意土圧データの開始位置が地表面天端高さではありません."},
                       {seismic, "(ERROR)-陸側任意土圧データの開始位置が地表面天端高さではありません."}}});
  read_arbitrary_set(in, depth, v, t.replacement_angles, true,
                     {{{replacement, "(ERROR)-置換え土任意土圧データの開始位置が地表面天端高さではありません."},
                       {replacement && seismic,
                        "(ERROR)-置換え土任意土圧データの開始位置が地表面天端高さではありません."}}});
  read_arbitrary_set(
      in, depth, v, t.plate_active, false,
      {{{plate, "(ERROR)-控え版-主働側任意土圧データの開始位置が地表面天端高さではありません."},
        {plate && seismic, "(ERROR)-控え版-主働側任意土圧データの開始位置が地表面天端高さではありません."}}});
  read_arbitrary_set(
      in, depth, v, t.plate_passive, false,
      {{{plate, "(ERROR)-控え版-受働側任意土圧データの開始位置が地表面天端高さではありません."},
        {plate && seismic, "(ERROR)-控え版-受働側任意土圧データの開始位置が地表面天端高さではありません."}}});
}

// The levels are appended in file order, and a count of 0 leaves the list as it was.
void read_moment_levels(engine::ValueReader& in, hikae_input& v) {
  const int count = read_row_count(in, kMaxMomentLevels, "任意位置曲げモーメント算出個数");
  for (int i = 0; i < count; ++i) v.moment_levels.push_back(in.real());
}

// The call order is the file format. convert_levels sits between the blocks that store elevations
// and the tables that convert on reading, and the table checks need its result.
void read_values(engine::ValueReader& in, hikae_tables& t) {
  hikae_input& v = t.input;
  read_switches(in, v);
  read_levels_and_seismic(in, v);
  read_tie_member(in, v);
  read_wales(in, v);
  read_anchor_pile(in, v);
  read_replacement_soil(in, v);
  read_anchor_sections(in, v);
  read_plate_and_group(in, v);
  convert_levels(v);
  // Done after the read, since the values are in the file for the other anchorage types too.
  if (v.anchorage_type != kAnchorPile) {
    v.projection = {};
    v.virtual_projection_flag = 0;
  }

  // Built from the kept datum because tie_level is already 0 here.
  const DepthConverter depth(v.tie_level_datum);
  read_soil_table(in, depth, t.land, v.front_wall_friction, "主働側の土層数");
  read_soil_table(in, depth, t.replacement, v.anchor_wall_friction, "置換え土の土層数");
  read_backfill(in, depth, v);
  read_pile_bearing(in, v);
  read_arbitrary_sets(in, depth, t);
  read_moment_levels(in, v);
}

// Towing cannot be checked with a PC anchor sheet pile.
void check_pc_towing(const hikae_input& v) {
  // The type is tested first because the designation is read for the other anchorage types as
  // well, where it says nothing about the anchorage in use.
  if (v.anchorage_type == kAnchorPile && v.towing_flag == 1 && engine::is_pc_member(v.anchor_designation)) {
    engine::fatal_error(
        "(ERROR)-控え工がPC矢板の場合、けん引力作用時は検討できません.けん引力はその他外力で設定して下さい.");
  }
}

// Ends the run with the label and the offending value, so the callers need no return after it.
// Integer counts are passed as doubles and print without decimals, such as 0 or -2.
[[noreturn]] void refuse_value(std::string_view label, double value) {
  engine::fatal_error("(ERROR)-入力データファイル(CAL_HKE.DAT)の" + std::string(label) + "の値(" +
                      value_text(value) + ")では計算できません.");
}

// The limit itself is refused: 89.9 and -89.9 pass, 90 and -90 do not.
constexpr double kRightAngleDeg = 90.0;

}  // namespace

// Tests the values under the switches that use them, so an unused field may hold 0. The
// real-number tests are negated comparisons, which makes NaN fail like an out-of-range value. The
// first failure ends the run.
void check_input_values(const hikae_input& v) {
  if (v.tie_spacing_flag == 1 && v.tie_spacing_piles <= 0) refuse_value("タイ材負担幅矢板枚数", v.tie_spacing_piles);
  if (v.tie_spacing_flag != 1 && !(v.tie_spacing > 0.0)) refuse_value("タイ材負担幅", v.tie_spacing);
  if (!(std::fabs(v.tie_angle_section) < kRightAngleDeg)) refuse_value("タイ材取付角(横断面)", v.tie_angle_section);
  if (!(std::fabs(v.tie_angle_plan) < kRightAngleDeg)) refuse_value("タイ材取付角(平面)", v.tie_angle_plan);
  if (v.towing_flag == 1 && v.towing_tie_count <= 0) refuse_value("分担本数", v.towing_tie_count);
  if (!(v.wale_moment_divisor > 0.0)) refuse_value("腹おこし材の曲げモーメント算出式分母値", v.wale_moment_divisor);
  // Mode 1 is exempt from the two rounding units below. The distance unit is also exempt when the
  // distance is given as input, and the pile length unit when the anchorage is not a sheet pile.
  const bool all_stages = v.program_mode != 1;
  if (all_stages && v.distance_input != 1 && !(v.distance_rounding > 0.0)) {
    refuse_value("矢板間距離丸め単位", v.distance_rounding);
  }
  if (all_stages && v.anchorage_type == kAnchorPile && !(v.pile_length_rounding > 0.0)) {
    refuse_value("根入れ長丸め単位", v.pile_length_rounding);
  }
}

// Expects fresh tables, because several lists are appended to and not cleared first.
void read_cal_hke(const std::filesystem::path& path, hikae_tables& tables) {
  const platform::File file = platform::open_file(path, "rb");
  if (file == nullptr) {
    engine::fatal_error("(ERROR)-入力データファイル(" + std::string(kCalHkeFileName) + ")がオープンできません.");
  }
  // The reader works on the raw handle, so the file object must outlive it.
  engine::ValueReader in(file.get(), std::string(kCalHkeFileName));
  read_values(in, tables);
  check_pc_towing(tables.input);
  check_input_values(tables.input);
  // These two are shared by the whole engine and are set only after the checks have passed; the
  // reference level is the elevation from which the depths were measured.
  engine::rounding_switch = tables.input.rounding_switch;
  engine::reference_level = tables.input.tie_level_datum;
}

}  // namespace hikae
