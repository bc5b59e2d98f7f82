/*
 * Reads and writes the input record of the anchorage calculation, a long run of labelled lines in
 * a set order. read_cal_hke calls one reader per section, and the switches read early decide how
 * strictly later values are checked. cal_hke_lines calls the writers in the same order and yields
 * the whole text. The two halves are tied together: the reader checks its layout against the lines
 * cal_hke_lines makes from the record just read. A value added, dropped or moved in a reader
 * therefore needs the same change in the matching writer.
 */
#include "formats/cal_hke.h"

#include <algorithm>
#include <limits>
#include <string>

#include "formats/anchorage_types.h"
#include "formats/engine_input_text.h"
#include "formats/given_corrosion_loss.h"
#include "formats/readers.h"
#include "formats/switch_domains.h"
#include "formats/value_lines.h"
#include "platform/file.h"
#include "platform/program_exit.h"

namespace formats {

namespace {

using formats::ValueLine;
using formats::ValueReader;

// --- the values each switch and count can take ---

// Counts and codes the main program keeps in 16-bit fields and writes as they
// stand.
inline constexpr int kLeastStoredInteger = std::numeric_limits<std::int16_t>::min();
// 32767, with -32768 as the lower end above.
inline constexpr int kMostStoredInteger = std::numeric_limits<std::int16_t>::max();

inline constexpr formats::SwitchDomain kProgramModeDomain{1, 2, "プログラムモード"};
inline constexpr formats::SwitchDomain kDesignStandardDomain{1, 2, "設計基準"};
inline constexpr formats::SwitchDomain kAnchorageTypeDomain{formats::kFirstAnchorageType, formats::kLastAnchorageType,
                                                            "控え工形式"};
// The limits are those of the shared check box and only the name is this switch's own; the other
// check-box switches below are built the same way.
inline constexpr formats::SwitchDomain kDisplacementDomain{formats::kCheckBoxDomain.low, formats::kCheckBoxDomain.high,
                                                           "許容変位量SW"};
inline constexpr formats::SwitchDomain kCorrosionDomain{0, 1, "腐食SW"};
inline constexpr formats::SwitchDomain kEmbedmentMethodDomain{1, 2, "矢板計算SW"};
inline constexpr formats::SwitchDomain kTieSpacingFlagDomain{0, 1, "タイ材負担幅ﾌﾗｸﾞ"};
// The whole 16-bit range is accepted here because the count matters only when tie_spacing_flag is
// 1. read_tie_member then narrows it to 1 to 32767.
inline constexpr formats::SwitchDomain kTieSpacingPilesDomain{kLeastStoredInteger, kMostStoredInteger,
                                                              "タイ材負担幅矢板枚数"};
inline constexpr formats::SwitchDomain kTieKindDomain{formats::kTieRodCode, formats::kTieRopeCode, "タイ材種類"};
inline constexpr formats::SwitchDomain kTensionHandlingDomain{0, 1, "タイ材の引張り荷重の取り扱い"};
inline constexpr formats::SwitchDomain kDistanceInputDomain{formats::kCheckBoxDomain.low, formats::kCheckBoxDomain.high,
                                                            "矢板間距離入力SW"};
inline constexpr formats::SwitchDomain kWalePresentDomain{0, 1, "腹おこし材の有無"};
// kHkeChangMethod is the highest code accepted. write_subgrade_block sends an anchor pile with a
// lower code through the port-research-institute form.
inline constexpr formats::SwitchDomain kAnchorPileMethodDomain{1, kHkeChangMethod, "控え矢板計算SW"};
inline constexpr formats::SwitchDomain kRisingDomain{1, 2, "崩壊角立ち上げ位置SW"};
inline constexpr formats::SwitchDomain kDeflectionFlagDomain{0, 1, "たわみ曲線法の場合のフラグ"};
inline constexpr formats::SwitchDomain kSurchargeFlagDomain{formats::kCheckBoxDomain.low, formats::kCheckBoxDomain.high,
                                                            "上載荷重考慮フラグ"};
inline constexpr formats::SwitchDomain kCrossingDomain{0, 1, "崩壊面交点位置SW"};
// U-type, Z-type and picked steel sheet piles, the PC sheet piles, H piles
// and steel pipe piles.
inline constexpr formats::SwitchDomain kDesignationDomain{formats::kSteelCatalog, formats::kPipePiles,
                                                          "控え矢板の指定方法"};
inline constexpr formats::SwitchDomain kUTypeDomain{1, 4, "Ｕ型矢板の指定方法"};
inline constexpr formats::SwitchDomain kAllowableSwitchDomain{1, 2, "許容応力SW"};
inline constexpr formats::SwitchDomain kKReductionDomain{formats::kCheckBoxDomain.low, formats::kCheckBoxDomain.high,
                                                         "Ｋ値の低減SW"};
inline constexpr formats::SwitchDomain kVirtualProjectionDomain{0, 1, "仮想突出長フラグ"};
inline constexpr formats::SwitchDomain kDepthInputDomain{formats::kCheckBoxDomain.low, formats::kCheckBoxDomain.high,
                                                         "根入れ深度入力SW"};
inline constexpr formats::SwitchDomain kPositionFlagDomain{0, 1, "控え工位置設定フラグ"};
inline constexpr formats::SwitchDomain kReplacementDomain{1, 2, "置き換え土SW"};
inline constexpr int kReplacementZone = 2;  // the design has a replacement zone
inline constexpr formats::SwitchDomain kSoilKindDomain{kCalHkeSoilKinds.first_code(), kCalHkeSoilKinds.last_code(), "土性"};
inline constexpr formats::SwitchDomain kFrictionFlagDomain{0, 2, "負の周面摩擦フラグ"};

// The steel grades of a pile-group pile: 0 (SKK400, SHK400) and 1 (SKK490,
// SHK490).
constexpr int kLastGroupPileGrade = 1;

// Limits of the code read_pile_bearing takes for an inner-excavation pile, both ends included: 1
// and 6 pass, 0 and 7 are refused.
constexpr int kLowestTipTreatment = 1;
constexpr int kHighestTipTreatment = 6;

// --- reading ---

template <typename Reader, std::size_t N>
void read_reals(Reader& in, std::array<double, N>& values, const formats::ValueDomain& domain) {
  // Reader is a ValueReader or a TypeValues. With a TypeValues the domain holds only while the
  // type is in use, so the same loop serves both strict and carried values. Array order is file
  // order.
  for (double& value : values) value = in.real(domain);
}

// The values of one anchorage type. The file carries the values of all three
// types whatever the type in use, and only those of the type in use reach a
// calculation: only they must lie within their domains, and the values of
// another type, which its page may hold while the design does not show it,
// are taken as the numbers they are.
class TypeValues {
public:
  // The choice is fixed at construction, so the switches behind `in_use` must have been read
  // before. The object is a light wrapper made where it is needed, and several may share one
  // reader.
  TypeValues(ValueReader& in, bool in_use) : in_(in), in_use_(in_use) {}

  // Both branches take one number from the file. The reading position thus stays the same whatever
  // type is in use, and only the check differs.
  double real(const formats::ValueDomain& domain) { return in_use_ ? in_.real(domain) : in_.real(); }
  double real() { return in_.real(); }
  // For a value that has to be read first and judged afterwards, because its domain applies only
  // under a further condition: a size that is not 0, or a run that computes the piles.
  void check_domain(double value, const formats::ValueDomain& domain) const {
    if (in_use_) in_.check_domain(value, domain);
  }
  // A steel pipe's outer diameter and wall thickness leave a bore.
  void check_bore(double diameter, double thickness) const {
    // A pair that belongs to a type not in use may be any two numbers, so the bore is tested only
    // for the type in use.
    if (in_use_ && !formats::leaves_bore(diameter, thickness)) {
      in_.refuse(formats::wall_without_bore(diameter, thickness));
    }
  }

private:
  // Held by reference and not owned: the ValueReader must outlive this object.
  ValueReader& in_;
  bool in_use_;
};

// Compares with v.anchorage_type as it stands at the call, so it gives a right answer only after
// read_switches has set that field.
TypeValues values_of(ValueReader& in, const CalHkeValues& v, formats::AnchorageType type) {
  return TypeValues(in, v.anchorage_type == type);
}

// Whether the run computes load case `c` (ordinary, seismic, towing): a
// value of a case it does not compute is carried as the page holds it.
bool computes_case(const CalHkeValues& v, std::size_t c) {
  // The seismic and towing cases are chosen independently. With case_switch 1 and towing_flag 1
  // the run computes cases 0 and 2 and skips case 1; with case_switch 2 and towing_flag 0 it
  // computes 0 and 1.
  constexpr int kWithSeismic = 2;
  switch (c) {
    case 0:
      return true;
    case 1:
      return v.case_switch == kWithSeismic;
    default:
      return v.towing_flag == 1;
  }
}

// One value of each load case, each within `domain` where the run computes
// its case and `in_use` holds.
template <std::size_t N>
void read_case_values(ValueReader& in, const CalHkeValues& v, std::array<double, N>& values,
                      const formats::ValueDomain& domain, bool in_use = true) {
  // A fresh TypeValues is made for each case because the strictness changes with the index. With
  // case_switch 1 and no towing, values[0] must lie in the domain while values[1] and values[2]
  // are only read. All N numbers are taken from the file in any event.
  for (std::size_t c = 0; c < N; ++c) values[c] = TypeValues(in, in_use && computes_case(v, c)).real(domain);
}

// A steel pipe's outer diameter and wall thickness, which must leave a bore.
void read_pipe_dimensions(TypeValues& in, double& diameter, double& thickness) {
  // The bore test compares the two sizes, so it waits until both are read. With the type in use,
  // each size is held to its own domain before that.
  diameter = in.real(formats::kPipeDiameterDomain);
  thickness = in.real(formats::kSectionDimensionDomain);
  in.check_bore(diameter, thickness);
}

// Must run before the other section readers. They rely on program_mode, calculation_mode,
// case_switch, towing_flag, anchorage_type and displacement_switch to decide which of their values
// are checked. The first three values here are written by write_input_header, the rest by
// write_design_switches.
void read_switches(ValueReader& in, CalHkeValues& v) {
  v.program_mode = in.within_range(kProgramModeDomain);
  v.calculation_mode = in.within_range(formats::kCalculationModeDomain);
  v.rounding_switch = in.within_range(formats::kRoundingDomain);
  v.design_standard = in.within_range(kDesignStandardDomain);
  v.case_switch = in.within_range(formats::kAnchorageCaseDomain);
  v.towing_flag = in.within_range(formats::kTowingFlagDomain);
  // The flag was read on the line before, so a force on a page without towing is carried without a
  // domain check.
  v.towing_force = TypeValues(in, v.towing_flag == 1).real(formats::kForceDomain);
  // Held to the general domain first. With towing on, the lower end is then raised to 1, since a
  // force cannot be shared among no ties.
  v.towing_tie_count = in.within_range(formats::kTowingTieCountDomain);
  // The towing force is shared among the ties that take it.
  if (v.towing_flag == 1) in.check_range(v.towing_tie_count, 1, formats::kTowingTieCountDomain.high, "分担本数");
  v.arbitrary_flag = in.within_range(formats::kArbitraryPressureDomain);
  // The code is range-checked before it is turned into the enumeration, so anchorage_type_of is
  // handed a code between the first and the last type. write_design_switches turns it back with
  // anchorage_code.
  v.anchorage_type = formats::anchorage_type_of(in.within_range(kAnchorageTypeDomain));
  v.displacement_switch = in.within_range(kDisplacementDomain);
  v.corrosion_switch = in.within_range(kCorrosionDomain);
  v.embedment_method = in.within_range(kEmbedmentMethodDomain);
  v.rwl_seismic_handling = in.within_range(formats::kWaterLevelSeismicDomain);
}

// Covers the output of two writers, write_levels_and_seismic and then write_clay_options. These
// values go straight through the ValueReader, so their domains hold for each anchorage type.
void read_levels_and_seismic(ValueReader& in, CalHkeValues& v) {
  v.cohesion_reference = in.real(formats::kLevelDomain);
  // Index 0 is the ordinary case and index 1 the seismic one, as in the sea bottom levels below.
  read_reals(in, v.surcharge, formats::kIntensityDomain);
  v.residual_water = in.real(formats::kLevelDomain);
  read_reals(in, v.design_sea_bottom, formats::kLevelDomain);
  v.water_unit_weight = in.real(formats::kUnitWeightDomain);
  // This also settles how the record is written back: write_levels_and_seismic derives the
  // decimals of both seismic coefficients from it.
  v.seismic_digits = in.digits("震度の桁数");
  v.design_kh = in.real(formats::kSeismicCoefficientDomain);
  v.design_kh_rounding = in.within_range(formats::kCoefficientRoundingDomain);
  v.apparent_kh_switch = in.within_range(formats::kApparentSeismicDomain);
  v.apparent_kh = in.real(formats::kSeismicCoefficientDomain);
  v.apparent_kh_rounding = in.within_range(formats::kCoefficientRoundingDomain);
  // Each array holds the active angle at index 0 and the passive angle at index 1.
  read_reals(in, v.default_angle_normal, formats::kCollapseAngleDomain);
  read_reals(in, v.default_angle_seismic, formats::kCollapseAngleDomain);
  v.clay_active_method = in.within_range(formats::kClayActiveMethodDomain);
  v.seismic_clay_formula = in.within_range(formats::kSeismicClayFormulaDomain);
  v.consolidation_coefficient = in.real(formats::kConsolidationCoefficientDomain);
  v.negative_root_method = in.within_range(formats::kNegativeRootDomain);
  v.seismic_passive_angle_method = in.within_range(formats::kPassiveAngleDomain);
  v.seismic_clay_method = in.within_range(formats::kSeismicClayMethodDomain);
  v.clay_comparison_upper = in.within_range(formats::kClayComparisonDomain);
  v.clay_comparison_lower = in.within_range(formats::kClayComparisonDomain);
  v.ground_top = in.real(formats::kLevelDomain);
  v.superstructure_top = in.real(formats::kLevelDomain);
  v.tie_level = in.real(formats::kLevelDomain);
}

// kEveryCatalogRow chooses every row, n > 0 lists n 1-based rows, 0 chooses
// none and stops the run with `none_chosen`.
// Lists and tables are read in place, sized before their rows, so that a
// refusal holds the labels read against the lines of the record as read.
void read_selection(ValueReader& in, CalHkeList<int>& selection, std::string_view what, std::string_view none_chosen) {
  // Read as a plain integer because 0, a negative marker and too large a count each get their own
  // treatment below.
  selection.count = in.integer();
  if (selection.count == 0) {
    // The layout is checked before the message is shown: a 0 taken from a shifted line would
    // otherwise be reported as an empty selection, which would send the user to the wrong page.
    in.check_layout_so_far();
    platform::fatal_error(none_chosen);
  }
  // A count over the limit is refused before the list is sized, so a huge number in the file
  // cannot ask for a huge allocation. The text carries the count itself, in the form what(count).
  if (selection.count > kMaxHkeCatalogSelections) {
    formats::refuse_line(in, std::string(what) + "(" + std::to_string(selection.count) + ")");
  }
  // Zero and counts over the limit have been dealt with, so what this still catches is a negative
  // number below kEveryCatalogRow.
  in.check_range(selection.count, kEveryCatalogRow, kMaxHkeCatalogSelections, what);
  // A count of 3 gives three entries. The marker for every row is negative and gives an empty
  // list; without the max it would become an enormous size when converted to std::size_t.
  selection.entries.resize(static_cast<std::size_t>(std::max(selection.count, 0)));
  // Only the lower end means something here: rows count from 1. Whether the catalog has such a row
  // is not known to this reader.
  for (int& entry : selection.entries) entry = in.within_range(1, std::numeric_limits<int>::max(), what);
}

void read_tie_member(ValueReader& in, CalHke& file) {
  CalHkeValues& v = file.values;
  // Read ahead of the two spacing values because it says which of them the design uses: the count
  // of sheet piles when it is 1, the width otherwise. Both are present in the file either way.
  v.tie_spacing_flag = in.within_range(kTieSpacingFlagDomain);
  // The general length domain applies in both cases. The narrower spacing domain is added below
  // only when the width itself is what the design uses.
  v.tie_spacing = in.real(formats::kLengthDomain);
  // The width a tie serves, given directly or as a count of sheet piles.
  if (v.tie_spacing_flag != 1) in.check_domain(v.tie_spacing, formats::kTieSpacingDomain);
  v.tie_spacing_piles = in.within_range(kTieSpacingPilesDomain);
  if (v.tie_spacing_flag == 1) {
    in.check_range(v.tie_spacing_piles, 1, kTieSpacingPilesDomain.high, kTieSpacingPilesDomain.what);
  }
  v.tie_angle_section = in.real(formats::kSlopeAngleDomain);
  v.tie_angle_plan = in.real(formats::kSlopeAngleDomain);
  v.tie_kind = in.within_range(kTieKindDomain);
  v.tie_steel = in.within_range(formats::kTieSteelDomain);
  // The service life, the rate and the given loss are three separate lines, and calculation_mode
  // decides how each is read. The wales and the anchor pile repeat the same trio with the same
  // helpers.
  v.tie_life = formats::read_service_life(in, formats::corrodes_by_rate(v.calculation_mode),
                                          formats::service_years_domain("タイ材耐用年数"));
  v.tie_corrosion_rate = formats::read_corrosion_rate(in, v.calculation_mode);
  v.tie_corrosion_allowance = formats::read_given_corrosion_loss(in, v.calculation_mode);
  // A tie rod's allowable stresses are carried as the page holds them for a
  // tie of another kind.
  const bool rods = v.tie_kind == formats::kTieRodCode;
  // The file lists the three load cases for the first diameter class and then the three for the
  // second, while the array is indexed by case first. Swapping the loops would still read six
  // numbers but would put them in the wrong places: the second number is [1][0], not [0][1].
  for (int diameter_class = 0; diameter_class < 2; ++diameter_class) {
    for (std::size_t c = 0; c < v.tie_rod_allowable.size(); ++c) {
      v.tie_rod_allowable[c][diameter_class] = TypeValues(in, rods && computes_case(v, c)).real(formats::kStressDomain);
    }
  }
  for (int& handling : v.tie_tension_handling) handling = in.within_range(kTensionHandlingDomain);
  v.distance_rounding = in.real(formats::kLengthDomain);
  // The line of the rounding unit is noted before the next read moves on. Whether the stricter
  // domain applies to the unit depends on distance_input, which follows it, and a refusal has to
  // name the unit's own line.
  const int rounding_line = in.line_number();
  v.distance_input = in.within_range(kDistanceInputDomain);
  // A distance the run computes is rounded up to this unit.
  if (v.program_mode != kTieMembersOnly && v.distance_input != kGivenDistance) {
    in.check_domain_at(rounding_line, v.distance_rounding, formats::kRoundingUnitDomain);
  }
  // A distance the run computes is carried as the page holds it.
  v.distance = TypeValues(in, v.distance_input == kGivenDistance).real(formats::kLengthDomain);
  // Closes the tie section. A count of 0 ends the program, so a record that passes names its ties
  // or chooses all rows.
  read_selection(in, file.ties, "選択タイ材数", "(ERROR)-タイ材が選択されていません.");
}

void read_wales(ValueReader& in, CalHke& file) {
  CalHkeValues& v = file.values;
  // Index 0 is the wale on the front wall and index 1 the one on the anchorage; the corrosion
  // arrays below use the same order.
  for (int& present : v.wale_present) present = in.within_range(kWalePresentDomain);
  // The file groups the corrosion values by side: life, rate and loss of the front wall, then the
  // same three for the anchorage. Reading one array at a time would mix the sides.
  for (int side = 0; side < 2; ++side) {
    v.wale_life[side] = formats::read_service_life(in, formats::corrodes_by_rate(v.calculation_mode),
                                                   formats::service_years_domain("腹おこし耐用年数"));
    v.wale_corrosion_rate[side] = formats::read_corrosion_rate(in, v.calculation_mode);
    v.wale_corrosion_allowance[side] = formats::read_given_corrosion_loss(in, v.calculation_mode);
  }
  read_case_values(in, v, v.wale_allowable, formats::kStressDomain);
  v.wale_moment_divisor = in.real(formats::kDivisorDomain);
  // The selection is required whatever the two wale_present flags say, as the count is read and
  // tested without looking at them.
  read_selection(in, file.wales, "選択腹おこし材数", "(ERROR)-腹おこし材が選択されていません.");
}

// The lines are the same in number for each way of giving the coefficient, so no branch on
// kh_switch is needed here. write_subgrade_block keeps that true by filling the lines a method
// does not use.
void read_ground_constants(ValueReader& in, CalHkeValues& v) {
  v.kh_switch = in.within_range(formats::kKhSwitchDomain);
  v.subgrade_coefficient = in.real(formats::kGroundConstantDomain);
  v.kh_value = in.real(formats::kGroundConstantDomain);
  v.road_loading_width = in.real(formats::kLengthDomain);
  read_reals(in, v.road_alpha, formats::kRoadBridgeAlphaDomain);
  v.k_reduction = in.within_range(kKReductionDomain);
}

// Runs for each anchorage type, since the file holds these lines in any design. Values read
// through `pile` are held to their domains only for an anchor pile; those read through `in` are
// held to them for the other types as well. It matches four writers in turn, from
// write_failure_plane_options to write_embedment.
void read_anchor_pile(ValueReader& in, CalHkeValues& v) {
  TypeValues pile = values_of(in, v, formats::kAnchorPile);
  v.anchor_pile_method = in.within_range(kAnchorPileMethodDomain);
  v.rising_switch = in.within_range(kRisingDomain);
  v.deflection_flag = in.within_range(kDeflectionFlagDomain);
  for (int& flag : v.surcharge_flags) flag = in.within_range(kSurchargeFlagDomain);
  v.crossing_switch = in.within_range(kCrossingDomain);
  v.anchor_designation = in.within_range(kDesignationDomain);
  v.u_pile_designation = in.within_range(kUTypeDomain);
  v.allowable_switch = in.within_range(kAllowableSwitchDomain);
  // The same test as in `pile`, kept as a bool because the values given per load case combine it
  // with the case being computed.
  const bool pile_in_use = v.anchorage_type == formats::kAnchorPile;
  read_case_values(in, v, v.anchor_allowable, formats::kStressDomain, pile_in_use);
  // A displacement limit is checked only when three things hold: the type is the anchor pile,
  // displacement_switch is 1 and the run computes the case. For an anchor pile with the switch at
  // 1, case_switch 2 and no towing, the first two limits are checked and the third is carried.
  read_case_values(in, v, v.allowable_displacement, formats::kDisplacementDomain,
                   pile_in_use && v.displacement_switch == 1);
  v.young_mantissa = in.real(formats::kYoungMantissaDomain);
  v.young_exponent = in.real(formats::kYoungExponentDomain);
  v.ground_effective_width = pile.real(formats::kGivenAnchorWidthDomain);
  v.anchor_effective_width = pile.real(formats::kGivenAnchorWidthDomain);
  read_ground_constants(in, v);
  // These three go by calculation_mode alone and not by the anchorage type, unlike the lengths
  // further down.
  v.anchor_life = formats::read_service_life(in, formats::corrodes_by_rate(v.calculation_mode),
                                             formats::service_years_domain("控え矢板耐用年数"));
  v.anchor_corrosion_rate = formats::read_corrosion_rate(in, v.calculation_mode);
  v.anchor_corrosion_allowance = formats::read_given_corrosion_loss(in, v.calculation_mode);
  v.reduction_rate = in.real(formats::kReductionPercentDomain);
  v.significant_digits = in.digits("有効桁数");
  // One projection per load case: ordinary, seismic, towing. All three are checked, including
  // those of cases the run skips.
  read_reals(in, v.projection, formats::kProjectionDomain);
  v.virtual_projection_flag = in.within_range(kVirtualProjectionDomain);
  v.anchorage_top_offset = pile.real(formats::kLengthDomain);
  v.embedment_factor = pile.real(formats::kEmbedmentFactorDomain);
  // Two domains meet here: the general length at the read and the rounding unit after it, the
  // latter left out when the run covers tie members only. Both go through `pile`, so neither
  // applies to another anchorage type.
  v.pile_length_rounding = pile.real(formats::kLengthDomain);
  // The anchor pile's length is rounded up to this unit.
  if (v.program_mode != kTieMembersOnly) pile.check_domain(v.pile_length_rounding, formats::kRoundingUnitDomain);
  v.embedment_depth_input = in.within_range(kDepthInputDomain);
  v.embedment_depth = pile.real(formats::kLengthDomain);
  read_reals(pile, v.joint_reduction, formats::kJointEfficiencyDomain);
  v.anchorage_position_flag = in.within_range(kPositionFlagDomain);
  v.anchor_tie_level = in.real(formats::kLevelDomain);
}

void read_replacement_soil(ValueReader& in, CalHkeValues& v) {
  v.replacement_switch = in.within_range(kReplacementDomain);
  // Built only after the switch has been read. read_backfill and the second soil table in
  // read_cal_hke use the same condition, so the zone's values are strict together or carried
  // together.
  TypeValues zone(in, v.replacement_switch == kReplacementZone);
  v.replacement_saturated = zone.real(formats::kUnitWeightDomain);
  v.replacement_wet = zone.real(formats::kUnitWeightDomain);
  v.replacement_phi = zone.real(formats::kFrictionAngleDomain);
  for (double& surcharge : v.replacement_surcharge) surcharge = zone.real(formats::kIntensityDomain);
}

void read_section_list(ValueReader& in, CalHkeList<int>& list, std::string_view what) {
  list.count = formats::read_row_count(in, kMaxHkeSectionSelections, what);
  // Sized before the entries are read, so that count and entries agree if the record is turned
  // into lines halfway through; entries not reached yet stand as 0.
  list.entries.resize(static_cast<std::size_t>(list.count));
  // Plain integers without a range, unlike the rows of read_selection.
  for (int& entry : list.entries) entry = in.integer();
}

void read_anchor_sections(ValueReader& in, CalHke& file) {
  read_section_list(in, file.anchor_sections, "任意矢板指定数");
  read_section_list(in, file.anchor_added_sections, "任意追加矢板指定数");
  TypeValues pile = values_of(in, file.values, formats::kAnchorPile);
  // No count is stored for the piles: the vector's size is the count, and write_anchor_piles
  // writes it from there.
  file.pipe_piles.resize(static_cast<std::size_t>(formats::read_row_count(in, kMaxHkePileRows, "鋼管杭数")));
  for (CalHkePipe& pipe : file.pipe_piles) {
    // Both sizes and the bore go through `pile`, so a list left on the page of another anchorage
    // type is still read in full but not judged.
    read_pipe_dimensions(pile, pipe.diameter, pipe.thickness);
    pipe.i = pile.real(formats::kSectionPropertyDomain);
    pipe.z = pile.real(formats::kSectionPropertyDomain);
    pipe.joint = pile.real(formats::kSectionPropertyDomain);
  }
  file.h_piles.resize(static_cast<std::size_t>(formats::read_row_count(in, kMaxHkePileRows, "Ｈ形鋼数")));
  for (CalHkeHPile& h : file.h_piles) {
    // The order in the braces is the order of the lines in the file: H, B, then the web and flange
    // thicknesses. The split into two loops is there because sizes and plates have different
    // domains.
    for (double* size : {&h.h, &h.b}) *size = pile.real(formats::kHPileSizeDomain);
    for (double* plate : {&h.web, &h.flange}) *plate = pile.real(formats::kHPilePlateDomain);
    h.i = pile.real(formats::kSectionPropertyDomain);
    h.z = pile.real(formats::kSectionPropertyDomain);
  }
}

void read_plate_and_group(ValueReader& in, CalHkeValues& v) {
  // The plate's values and the coupled piles' values follow each other in the file whatever the
  // design. Each set has its own wrapper, so at most one of them is strict; the switches among
  // them are read through `in` and checked in any case.
  TypeValues plate = values_of(in, v, formats::kAnchorPlate);
  v.plate_top = plate.real(formats::kLevelDomain);
  v.plate_bottom = plate.real(formats::kLevelDomain);
  v.plate_tie_level = plate.real(formats::kLevelDomain);
  read_reals(plate, v.plate_safety_factor, formats::kPlateSafetyFactorDomain);
  TypeValues group = values_of(in, v, formats::kAnchorPileGroup);
  v.cap_top = group.real(formats::kLevelDomain);
  v.cap_bottom = group.real(formats::kLevelDomain);
  v.cap_width = group.real(formats::kLengthDomain);
  v.group_tie_level = group.real(formats::kLevelDomain);
  v.cap_tie_offset = group.real(formats::kLengthDomain);
  v.group_method = in.within_range(formats::kGroupMethodDomain);
  v.concrete_unit_weight = group.real(formats::kUnitWeightDomain);
  v.pile_head_spring = in.within_range(formats::kHeadSpringDomain);
  v.group_pile_kind = in.within_range(formats::kGroupPileKindDomain);
  // The piles of the kind not driven are carried as the page holds them.
  const bool group_in_use = v.anchorage_type == formats::kAnchorPileGroup;
  // At most one of these two is in use, as group_pile_kind can equal only one kind. Both sets of
  // piles are nevertheless read, because the file has no count for them and holds both.
  TypeValues pipes(in, group_in_use && v.group_pile_kind == formats::kGroupPipePiles);
  TypeValues h_piles(in, group_in_use && v.group_pile_kind == formats::kGroupHPiles);
  for (CalHkeGroupPipe& pile : v.group_pipes) {
    pile.tip = pipes.real(formats::kLevelDomain);
    // A size not given is 0, as are both of a pile not chosen.
    pile.diameter = pipes.real();
    // The domain is skipped for 0 because 0 stands for a size left out; a number such as -5 is
    // still checked.
    if (pile.diameter != 0) pipes.check_domain(pile.diameter, formats::kGroupPipeDiameterDomain);
    pile.thickness = pipes.real();
    if (pile.thickness != 0) pipes.check_domain(pile.thickness, formats::kSectionDimensionDomain);
    // Needs both sizes. With diameter 600 and thickness 0 the thickness counts as not given, so
    // there is no wall to test.
    if (pile.diameter > 0 && pile.thickness > 0) pipes.check_bore(pile.diameter, pile.thickness);
    pile.i = pipes.real(formats::kSectionPropertyDomain);
    pile.z = pipes.real(formats::kSectionPropertyDomain);
    // The grade is checked through `in`, so it must be valid even for a pile that is not chosen or
    // is of the kind not driven.
    pile.material = in.count(kLastGroupPileGrade, "鋼管杭材質");
    pile.batter = pipes.real(formats::kPileBatterDomain);
  }
  for (CalHkeGroupHPile& pile : v.group_h_piles) {
    pile.tip = h_piles.real(formats::kLevelDomain);
    // A size not given is 0, as are all of a pile not chosen.
    for (double* size : {&pile.h, &pile.b, &pile.web, &pile.flange}) {
      *size = h_piles.real();
      // Whether the number is a plate thickness is told by the address of the field, so one loop
      // can follow the file order and still pick between two domains.
      const bool is_plate = size == &pile.web || size == &pile.flange;
      if (*size != 0) {
        h_piles.check_domain(*size, is_plate ? formats::kGroupHPilePlateDomain : formats::kGroupHPileSizeDomain);
      }
    }
    pile.i = h_piles.real(formats::kSectionPropertyDomain);
    pile.z = h_piles.real(formats::kSectionPropertyDomain);
    pile.material = in.count(kLastGroupPileGrade, "鋼管杭材質");
    pile.batter = h_piles.real(formats::kPileBatterDomain);
  }
  // Comes after both sets of piles, not with the other group values, because write_group_piles
  // ends with it.
  v.qu_divisor = group.real(formats::kQuDivisorDomain);
}

// A layer's mean N reaches only the coupled piles' calculation: the other
// types' pages do not show it. The layers of a table the design does not
// have (`in_use` false: a replacement zone's without the zone) are carried
// as the page holds them.
void read_soil_table(ValueReader& in, const CalHkeValues& v, CalHkeSoilTable& t, std::string_view what, bool in_use) {
  TypeValues layers(in, in_use);
  // Stricter than `layers`: the mean N needs the table to be in use and the coupled piles to be
  // the anchorage. For a land table with an anchor plate, the unit weights are checked and the
  // mean N is only read.
  TypeValues group(in, in_use && v.anchorage_type == formats::kAnchorPileGroup);
  t.layers.resize(static_cast<std::size_t>(formats::read_row_count(in, kMaxHkeSoilLayers, what)));
  for (CalHkeSoilLayer& layer : t.layers) {
    layer.top = layers.real(formats::kLevelDomain);
    layer.wet_unit_weight = layers.real(formats::kUnitWeightDomain);
    layer.effective_unit_weight = layers.real(formats::kEffectiveUnitWeightDomain);
    layer.saturated_unit_weight = layers.real(formats::kUnitWeightDomain);
    // The file's code is turned into a soil kind through kCalHkeSoilKinds after its range check.
    // write_soil_layer converts back through the same table, so both directions follow one list.
    // The code must be valid even in a table not in use.
    layer.soil_kind = kCalHkeSoilKinds.kind(in.within_range(kSoilKindDomain));
    layer.phi = layers.real(formats::kFrictionAngleDomain);
    layer.cohesion_c0 = layers.real(formats::kCohesionDomain);
    layer.cohesion_gradient = layers.real(formats::kCohesionGradientDomain);
    layer.wall_angle = layers.real(formats::kSlopeAngleDomain);
    layer.mean_n = group.real(formats::kNValueDomain);
    layer.push_in_friction = in.within_range(kFrictionFlagDomain);
    layer.pull_out_friction = in.within_range(kFrictionFlagDomain);
  }
  // Each layer gives only its top, and its bottom is the next layer's top. The last layer has no
  // successor, so one more level closes the table: three layers take four levels. This and the
  // angles below are checked even when `in_use` is false.
  t.last_bottom = in.real(formats::kLevelDomain);
  // In file order: ordinary active, ordinary passive, seismic active, seismic passive.
  read_reals(in, t.wall_friction, formats::kWallFrictionAngleDomain);
  t.ground_slope = in.real(formats::kSlopeAngleDomain);
}

// The replacement zone's shape; a design without the zone carries it as the
// page holds it.
void read_backfill(ValueReader& in, CalHkeValues& v) {
  // Relies on replacement_switch from read_replacement_soil, which comes several sections earlier
  // in the file.
  TypeValues zone(in, v.replacement_switch == kReplacementZone);
  v.backfill_top = zone.real(formats::kLevelDomain);
  v.backfill_bottom = zone.real(formats::kLevelDomain);
  v.backfill_top_width = zone.real(formats::kLengthDomain);
  v.backfill_slope = zone.real(formats::kBackfillSlopeDomain);
}

// The bearing values of the coupled piles; another anchorage's design
// carries them as the page holds them.
void read_pile_values(ValueLine& line, CalHkeBearing& bearing, bool in_use) {
  // All the numbers stand on one line, which is why a ValueLine is used here and not the
  // line-by-line reader. Both forms of the read take one number, so what follows on the line is
  // found at the same place whether or not the values are checked.
  for (auto& pile : bearing.values) {
    for (double& value : pile) value = in_use ? line.real(formats::kGroundConstantDomain) : line.real();
  }
}

void read_pile_bearing(ValueReader& in, CalHkeValues& v) {
  // Read without a range so that an unknown method can be refused with its own message.
  v.installation_method = in.integer();
  if (v.installation_method < kHkeDrivenPile || v.installation_method > kHkeCastInPlacePile) {
    in.refuse("該当する杭の打ち込み方法SWが検索できません");
  }
  // A cast-in-place pile has no line of values after its method. Returning before a ValueLine is
  // set up leaves the next line for the user tables; `bearing` keeps the defaults read_cal_hke
  // gave it.
  if (v.installation_method == kHkeCastInPlacePile) return;
  ValueLine line(in, "杭の支持力データ");
  // Driven and embedded piles have a line with the bearing values only. The inner-excavation line
  // adds a code at each end: tip treatment, the values, then the skin friction option.
  if (v.installation_method != kHkeInnerExcavationPile) {
    read_pile_values(line, v.bearing, v.anchorage_type == formats::kAnchorPileGroup);
    return;
  }
  // First on the line, so it has to be taken before the pile values. Its range is checked for each
  // anchorage type, although the values after it are checked only for the coupled piles.
  v.bearing.tip_treatment = line.integer();
  if (v.bearing.tip_treatment < kLowestTipTreatment || v.bearing.tip_treatment > kHighestTipTreatment) {
    in.refuse("中堀工法のSWの種類がどれにも該当しません");
  }
  read_pile_values(line, v.bearing, v.anchorage_type == formats::kAnchorPileGroup);
  // Stands behind the last pile value, so it can be read only once read_pile_values has used up
  // exactly the numbers before it.
  v.bearing.skin_friction_option = line.integer();
  in.check_range(v.bearing.skin_friction_option, formats::kSkinFrictionDomain.low, formats::kSkinFrictionDomain.high,
                 formats::kSkinFrictionDomain.what);
}

// `values` is the domain of the two values of a row.
void read_user_table(ValueReader& in, CalHkeList<CalHkeUserRow>& table, const formats::ValueDomain& values) {
  // The same row layout serves failure angles and earth pressures: two levels, then two values.
  // What the two values are is known only to the caller, who passes their domain. A count of 0
  // leaves the table empty.
  table.count = formats::read_row_count(in, kMaxHkeUserRows, "土層数");
  table.entries.resize(static_cast<std::size_t>(table.count));
  for (CalHkeUserRow& row : table.entries) {
    row.top = in.real(formats::kLevelDomain);
    row.bottom = in.real(formats::kLevelDomain);
    row.first = in.real(values);
    row.second = in.real(values);
  }
}

void read_user_set(ValueReader& in, CalHkeUserSet& set, const formats::ValueDomain& values) {
  // Reads the tables of a set one after the other, each with its own count.
  for (auto& table : set) read_user_table(in, table, values);
}

void read_moment_levels(ValueReader& in, CalHkeList<double>& levels) {
  // The levels at which the user wants bending moments; the count may be followed by no level at
  // all.
  levels.count = formats::read_row_count(in, kMaxHkeMomentLevels, "任意位置曲げモーメント算出個数");
  levels.entries.resize(static_cast<std::size_t>(levels.count));
  for (double& level : levels.entries) level = in.real(formats::kLevelDomain);
}

// --- writing ---

void write_design_switches(EngineLines& out, const CalHkeValues& v) {
  out.integer(v.design_standard, "$設計基準");
  // Written with plain where its neighbours use integer. write_failure_plane_options does the same
  // for rising_switch and for flags that are not the user's, so the choice of call has to be kept
  // line by line.
  out.plain(v.case_switch, "$検討SW");
  out.integer(v.towing_flag, "$けん引時フラグ");
  out.fixed(v.towing_force, 3, "$けん引力");
  out.integer(v.towing_tie_count, "$分担本数");
  out.integer(v.arbitrary_flag, "$任意土圧入力フラグ");
  out.integer(formats::anchorage_code(v.anchorage_type), "$控え工形式");
  out.integer(v.displacement_switch, "$許容変位量SW");
  out.integer(v.corrosion_switch, "$腐食SW");
  out.integer(v.embedment_method, "$矢板計算SW");
  out.integer(v.rwl_seismic_handling, "$R.W.L.位置震度の取り扱い");
}

void write_levels_and_seismic(EngineLines& out, const CalHkeValues& v) {
  // Both coefficients follow the number of digits the user chose, unlike the levels and loads
  // here, which have two decimals.
  const int decimals = seismic_coefficient_decimals(v.seismic_digits);
  out.fixed(v.cohesion_reference, 2, "$粘着基準高");
  out.fixed(v.surcharge[0], 2, "$上載荷重[常  時]");
  out.fixed(v.surcharge[1], 2, "$上載荷重[地震時]");
  out.fixed(v.residual_water, 2, "$残留水位");
  out.fixed(v.design_sea_bottom[0], 2, "$設計海底面高[常時]");
  out.fixed(v.design_sea_bottom[1], 2, "$設計海底面高[地震時]");
  out.fixed(v.water_unit_weight, 2, "$水の単位体積重量");
  out.integer(v.seismic_digits, "$震度の桁数");
  out.fixed(v.design_kh, decimals, "$設計震度");
  out.integer(v.design_kh_rounding, "$設計震度丸め方法");
  out.integer(v.apparent_kh_switch, "$みかけの震度計算SW");
  out.fixed(v.apparent_kh, decimals, "$みかけの震度");
  out.integer(v.apparent_kh_rounding, "$みかけの震度丸め方法");
}

// Continues where write_levels_and_seismic stops. read_levels_and_seismic reads the two as one
// section, so nothing may be put between their calls in cal_hke_lines.
void write_clay_options(EngineLines& out, const CalHkeValues& v) {
  out.fixed(v.default_angle_normal[0], 1, "$崩壊角既定値(常時･主働)");
  out.fixed(v.default_angle_normal[1], 1, "$崩壊角既定値(常時･受働)");
  out.fixed(v.default_angle_seismic[0], 1, "$崩壊角既定値(地震時･主働)");
  out.fixed(v.default_angle_seismic[1], 1, "$崩壊角既定値(地震時･受働)");
  out.integer(v.clay_active_method, "$常時粘性土主働度圧計算方法");
  out.integer(v.seismic_clay_formula, "$地震時粘性土土圧式");
  out.fixed(v.consolidation_coefficient, 1, "$圧密平衡係数");
  out.integer(v.negative_root_method, "$√内負の値の場合の土圧の計算方法");
  out.integer(v.seismic_passive_angle_method, "$地震時受働崩壊角計算方法");
  out.integer(v.seismic_clay_method, "$地震時粘性土土圧計算方法");
  out.integer(v.clay_comparison_upper, "$地震時粘性土比較方法(DL～DL-10m)");
  out.integer(v.clay_comparison_lower, "$地震時粘性土比較方法(DL-10m以深)");
  out.fixed(v.ground_top, 2, "$地表面天端高");
  out.fixed(v.superstructure_top, 2, "$上部工天端高");
  out.fixed(v.tie_level, 2, "$タイ材取付高");
}

void write_tie_member(EngineLines& out, const CalHkeValues& v) {
  out.integer(v.tie_spacing_flag, "$タイ材負担幅ﾌﾗｸﾞ");
  out.fixed(v.tie_spacing, 3, "$タイ材負担幅");
  out.integer(v.tie_spacing_piles, "$タイ材負担幅矢板枚数");
  out.fixed(v.tie_angle_section, 3, "$タイ材取付角(横断面)");
  out.fixed(v.tie_angle_plan, 3, "$タイ材取付角(平面)");
  out.integer(v.tie_kind, "$タイ材種類");
  out.integer(v.tie_steel, "$タイ材材質");
  out.integer(v.tie_life, "$タイ材耐用年数");
  out.fixed(v.tie_corrosion_rate, 3, "$タイ材腐食速度");
  out.fixed(v.tie_corrosion_allowance, 1, "$タイ材腐食しろ");
  // The first index is the load case and the second the diameter class: 0 for rods up to 40 mm, 1
  // for thicker ones. The lines run through the cases within a class, the order read_tie_member
  // expects.
  const auto& stress = v.tie_rod_allowable;
  out.real(stress[0][0], "$タイロッドの許容応力[常時]SS400,490はφ≦40mm");
  out.real(stress[1][0], "$タイロッドの許容応力[地震時]SS400,490はφ≦40mm");
  out.real(stress[2][0], "$タイロッドの許容応力[けん引時]SS400,490はφ≦40mm");
  out.real(stress[0][1], "$タイロッドの許容応力[常時]SS400,490はφ＞40mm");
  out.real(stress[1][1], "$タイロッドの許容応力[地震時]SS400,490はφ＞40mm");
  out.real(stress[2][1], "$タイロッドの許容応力[けん引時]SS400,490はφ＞40mm");
  out.integer(v.tie_tension_handling[0], "$タイ材の引張り荷重の取り扱い(常時)");
  out.integer(v.tie_tension_handling[1], "$タイ材の引張り荷重の取り扱い(地震時)");
  out.integer(v.tie_tension_handling[2], "$タイ材の引張り荷重の取り扱い(けん引時)");
  // The rounding unit and the distance are written with real and not to a set number of decimals,
  // unlike the spacing and the angles above.
  out.real(v.distance_rounding, "$矢板間距離丸め単位");
  out.integer(v.distance_input, "$矢板間距離入力SW");
  out.real(v.distance, "$矢板間距離(m)");
}

// The labels of one selection: for the single line that chooses all rows, for the count, and for
// each chosen row. They are views, so the text must outlive the call; the callers pass literals.
struct SelectionLabels {
  std::string_view all;
  std::string_view count;
  std::string_view row;
};

void write_selection(EngineLines& out, const CalHkeList<int>& selection, const SelectionLabels& labels) {
  // Choosing all rows takes one line with the marker and a label of its own, and no row lines.
  // Choosing rows 2 and 5 takes three lines: the count 2, then 2 and 5.
  if (selection.count == kEveryCatalogRow) {
    out.integer(kEveryCatalogRow, labels.all);
    return;
  }
  out.integer(selection.count, labels.count);
  for (const int row : selection.entries) out.integer(row, labels.row);
}

void write_wales(EngineLines& out, const CalHkeValues& v) {
  // The two presence flags come first, then the three corrosion lines side by side as read_wales
  // takes them. Rates have three decimals and losses one.
  out.integer(v.wale_present[0], "$腹おこし材の有無(前面矢板)");
  out.integer(v.wale_present[1], "$腹おこし材の有無(控え工)");
  out.integer(v.wale_life[0], "$腹おこし耐用年数[前面矢板側]");
  out.fixed(v.wale_corrosion_rate[0], 3, "$腹おこし腐食速度[前面矢板側]");
  out.fixed(v.wale_corrosion_allowance[0], 1, "$腹おこし腐食しろ[前面矢板側]");
  out.integer(v.wale_life[1], "$腹おこし耐用年数[控え工側]");
  out.fixed(v.wale_corrosion_rate[1], 3, "$腹おこし腐食速度[控え工側]");
  out.fixed(v.wale_corrosion_allowance[1], 1, "$腹おこし腐食しろ[控え工側]");
  out.real(v.wale_allowable[0], "$腹おこし材の許容応力[常時]");
  out.real(v.wale_allowable[1], "$腹おこし材の許容応力[地震時]");
  out.real(v.wale_allowable[2], "$腹おこし材の許容応力[けん引時]");
  out.real(v.wale_moment_divisor, "$腹おこし材の曲げモーメント算出式分母値");
}

void write_failure_plane_options(EngineLines& out, const CalHkeValues& v) {
  out.integer(v.anchor_pile_method, "$控え矢板計算SW");
  out.plain(v.rising_switch, "$崩壊角立ち上げ位置SW");
  out.integer(v.deflection_flag, "$たわみ曲線法の場合のフラグ");
  constexpr std::string_view kSurchargeLabels[4] = {"$上載荷重考慮フラグ(主働土圧)", "$上載荷重考慮フラグ(受働土圧)",
                                                    "$上載荷重考慮フラグ(主働崩壊角)",
                                                    "$上載荷重考慮フラグ(受働崩壊角)"};
  // Only the anchor plate's flags are the user's; the other types carry 1.
  for (std::size_t i = 0; i < v.surcharge_flags.size(); ++i) {
    // The value written is the one in the record for each type; the anchorage type changes only
    // the form of the line.
    if (v.anchorage_type == formats::kAnchorPlate) {
      out.integer(v.surcharge_flags[i], kSurchargeLabels[i]);
    } else {
      out.plain(v.surcharge_flags[i], kSurchargeLabels[i]);
    }
  }
  out.integer(v.crossing_switch, "$崩壊面交点位置SW");
}

void write_anchor_section(EngineLines& out, const CalHkeValues& v) {
  out.integer(v.anchor_designation, "$控え矢板の指定方法");
  out.integer(v.u_pile_designation, "$Ｕ型矢板の指定方法");
  out.integer(v.allowable_switch, "$許容応力SW");
  out.real(v.anchor_allowable[0], "$許容応力[常時]");
  out.real(v.anchor_allowable[1], "$許容応力[地震時]");
  out.real(v.anchor_allowable[2], "$許容応力[けん引時]");
  out.fixed(v.allowable_displacement[0], 2, "$許容変位量(常時)");
  out.fixed(v.allowable_displacement[1], 2, "$許容変位量(地震時)");
  out.fixed(v.allowable_displacement[2], 2, "$許容変位量(けん引時)");
  // An anchor plate's mantissa is written with real, while the other types get one decimal. The
  // label is the same, so the reader takes both forms in the same place.
  if (v.anchorage_type == formats::kAnchorPlate) {
    out.real(v.young_mantissa, "$ヤング係数[実数部]");
  } else {
    out.fixed(v.young_mantissa, 1, "$ヤング係数[実数部]");
  }
  out.real(v.young_exponent, "$ヤング係数[指数部]");
  out.fixed(v.ground_effective_width, 3, "$地盤の有効幅");
  out.fixed(v.anchor_effective_width, 3, "$控え工の有効幅");
}

// The wording of the two lines depends on the anchorage: an anchor pile's labels also name the
// lateral resistance constant and the increase of N, those of the other types do not.
struct SubgradeLabels {
  std::string_view coefficient;
  std::string_view n_value;
};

// The coefficient line carries the directly given coefficient (switch 1),
// the next line the value the coefficient is computed from; the line that
// carries nothing holds 0 in the shortest form.
void write_subgrade_values(EngineLines& out, const CalHkeValues& v, const SubgradeLabels& labels) {
  if (v.kh_switch == 1) {
    out.fixed(v.subgrade_coefficient, 1, labels.coefficient);
    out.real(v.kh_value, labels.n_value);
    return;
  }
  out.real(v.subgrade_coefficient, labels.coefficient);
  // The switch decides what kh_value means and with it the label and the decimals: cohesion with
  // three for 5, E0 with one for 6, and an N value with one for the rest. The reader takes the
  // number from the same line in each case.
  switch (v.kh_switch) {
    case 5:
      out.fixed(v.kh_value, 3, "$粘着力");
      break;
    case 6:
      out.fixed(v.kh_value, 1, "$E0");
      break;
    default:
      out.fixed(v.kh_value, 1, labels.n_value);
      break;
  }
}

// The port-research-institute method: 1 the constant given, 2 computed from
// the mean N value (C-type ground) or its increase with depth (S-type).
void write_port_institute_subgrade(EngineLines& out, const CalHkeValues& v) {
  constexpr std::string_view kCoefficient = "$地盤反力係数･横抵抗定数SW";
  constexpr std::string_view kNValue = "$Ｎ値･Ｎ値増加率";
  out.plain(v.kh_switch, "$kh,ks,kc計算SW");
  if (v.kh_switch == 1) {
    out.fixed(v.subgrade_coefficient, 1, kCoefficient);
    out.real(v.kh_value, kNValue);
  } else {
    out.real(v.subgrade_coefficient, kCoefficient);
    // One decimal when anchor_pile_method is 1, two for the other methods that come this way,
    // where the number can be a small increase per depth.
    out.fixed(v.kh_value, v.anchor_pile_method == 1 ? 1 : 2, kNValue);
  }
  // This method does not use the road-bridge values, but their three lines are still written,
  // marked as dummies in the labels. Leaving them out would shift each line after them.
  out.real(v.road_loading_width, "$(道路橋)矢板壁の場合の換算載荷幅(ダミー)");
  out.real(v.road_alpha[0], "$(道路橋)常時のα(ダミー)");
  out.real(v.road_alpha[1], "$(道路橋)地震時のα(ダミー)");
}

void write_subgrade_block(EngineLines& out, const CalHkeValues& v) {
  const bool anchor_pile = v.anchorage_type == formats::kAnchorPile;
  // Chooses among three forms: an anchor pile by another method than Chang's, an anchor pile by
  // Chang's method, and the other anchorage types. Each form writes six lines, so with the
  // reduction switch the block has seven lines in any design and read_ground_constants can read it
  // blindly.
  if (anchor_pile && v.anchor_pile_method != kHkeChangMethod) {
    write_port_institute_subgrade(out, v);
  } else {
    if (anchor_pile) {
      out.integer(v.kh_switch, "$kh,ks,kc計算SW");
      write_subgrade_values(out, v, {"$地盤反力係数･横抵抗定数SW", "$Ｎ値･Ｎ値増加率"});
      out.fixed(v.road_loading_width, 1, "$(道路橋)矢板壁の場合の換算載荷幅");
    } else {
      out.integer(v.kh_switch, "$kh計算SW");
      write_subgrade_values(out, v, {"$地盤反力係数", "$Ｎ値"});
      // For a type other than the anchor pile the loading width is a dummy, while the two α values
      // below are written as usual.
      out.real(v.road_loading_width, "$(道路橋)矢板壁の場合の換算載荷幅(ダミー)");
    }
    out.fixed(v.road_alpha[0], 0, "$(道路橋)常時のα");
    out.fixed(v.road_alpha[1], 0, "$(道路橋)地震時のα");
  }
  out.integer(v.k_reduction, "$Ｋ値の低減SW");
}

void write_embedment(EngineLines& out, const CalHkeValues& v) {
  // Takes over where the subgrade block ends. On the reading side this is the second half of
  // read_anchor_pile, from the service life onward.
  out.integer(v.anchor_life, "$控え矢板耐用年数");
  out.fixed(v.anchor_corrosion_rate, 3, "$控え矢板腐食速度");
  out.fixed(v.anchor_corrosion_allowance, 1, "$控え矢板腐食しろ");
  out.real(v.reduction_rate, "$低減率");
  out.integer(v.significant_digits, "$有効桁数");
  out.fixed(v.projection[0], 3, "$突出長(常時)");
  out.fixed(v.projection[1], 3, "$突出長(地震時)");
  out.fixed(v.projection[2], 3, "$突出長(けん引時)");
  out.integer(v.virtual_projection_flag, "$仮想突出長フラグ");
  out.fixed(v.anchorage_top_offset, 2, "$控え工天端からの長さ");
  out.fixed(v.embedment_factor, 2, "$根入れ長係数");
  // The rounding unit and the depth below are written with real, so their decimals are not cut to
  // a set number as those of the lengths around them are.
  out.real(v.pile_length_rounding, "$根入れ長丸め単位");
  out.integer(v.embedment_depth_input, "$根入れ深度入力SW");
  out.real(v.embedment_depth, "$根入れ深度(m)");
  out.fixed(v.joint_reduction[0], 2, "$矢板の低減率[根入れ長(I)]");
  out.fixed(v.joint_reduction[1], 2, "$矢板の低減率[矢板断面(I)]");
  out.fixed(v.joint_reduction[2], 2, "$矢板の低減率[矢板断面(Z)]");
  out.integer(v.anchorage_position_flag, "$控え工位置設定フラグ");
  out.real(v.anchor_tie_level, "$控え矢板・直杭タイ材取り付け位置");
}

void write_replacement_soil(EngineLines& out, const CalHkeValues& v) {
  // The zone's values are written even when the switch says there is no zone; the file keeps the
  // lines, and the reader then takes them without checking.
  out.integer(v.replacement_switch, "$置き換え土SW");
  out.fixed(v.replacement_saturated, 3, "$土の単重[飽和]");
  out.fixed(v.replacement_wet, 3, "$土の単重[湿潤]");
  out.fixed(v.replacement_phi, 1, "$土の内部摩擦角");
  out.fixed(v.replacement_surcharge[0], 3, "$上載荷重[常時]");
  out.fixed(v.replacement_surcharge[1], 3, "$上載荷重[地震時]");
}

void write_section_list(EngineLines& out, const CalHkeList<int>& list, std::string_view count_label,
                        std::string_view entry_label) {
  // The count comes from list.count and the lines from list.entries. Code that fills a list by
  // hand must keep the two equal, or the reader will take too many or too few lines. The
  // selections, user tables and moment levels have the same rule.
  out.integer(list.count, count_label);
  for (const int entry : list.entries) out.integer(entry, entry_label);
}

void write_anchor_piles(EngineLines& out, const CalHke& file) {
  write_section_list(out, file.anchor_sections, "$任意矢板指定数", "$任意矢板指定番号");
  write_section_list(out, file.anchor_added_sections, "$任意追加矢板指定数", "$任意追加矢板指定番号");
  // Here the count is the vector's own size, so it cannot disagree with the rows that follow.
  out.integer(static_cast<std::int64_t>(file.pipe_piles.size()), "$鋼管杭数");
  for (const CalHkePipe& pipe : file.pipe_piles) {
    out.fixed(pipe.diameter, 1, "$鋼管杭外形");
    out.fixed(pipe.thickness, 1, "$鋼管杭厚さ");
    out.fixed(pipe.i, 0, "$鋼管杭 I");
    out.fixed(pipe.z, 0, "$鋼管杭 Z");
    out.fixed(pipe.joint, 1, "$鋼管杭の場合9.0");
  }
  out.integer(static_cast<std::int64_t>(file.h_piles.size()), "$Ｈ形鋼数");
  for (const CalHkeHPile& h : file.h_piles) {
    out.fixed(h.h, 1, "$Ｈ形鋼 H");
    out.fixed(h.b, 1, "$Ｈ形鋼 B");
    out.fixed(h.web, 1, "$Ｈ形鋼 t1");
    out.fixed(h.flange, 1, "$Ｈ形鋼 t2");
    out.fixed(h.i, 0, "$Ｈ形鋼 I");
    out.fixed(h.z, 0, "$Ｈ形鋼 Z");
  }
}

// Writes the anchor plate's values and then the cap values of the coupled piles, whichever of the
// two the design uses. read_plate_and_group reads this together with the output of
// write_group_piles.
void write_plate_and_cap(EngineLines& out, const CalHkeValues& v) {
  out.fixed(v.plate_top, 2, "$控え版天端高");
  out.fixed(v.plate_bottom, 2, "$控え版下端高");
  out.fixed(v.plate_tie_level, 2, "$ﾀｲ材取付け高");
  out.fixed(v.plate_safety_factor[0], 1, "$安全率[常時]");
  out.fixed(v.plate_safety_factor[1], 1, "$安全率[地震時]");
  out.fixed(v.plate_safety_factor[2], 1, "$安全率[けん引時]");
  out.fixed(v.cap_top, 2, "$控え組杭上部工天端高");
  out.fixed(v.cap_bottom, 2, "$控え組杭上部工下端高");
  out.fixed(v.cap_width, 2, "$控え組杭上部工幅");
  out.fixed(v.group_tie_level, 2, "$ﾀｲ材取付け高");
  out.fixed(v.cap_tie_offset, 2, "$控え工天端からﾀｲ材取付け点までの長さ");
  out.integer(v.group_method, "$控え組杭計算方法");
  out.real(v.concrete_unit_weight, "$コンクリートの単重");
  out.integer(v.pile_head_spring, "$杭頭軸方向ばね係数フラグ");
  out.integer(v.group_pile_kind, "$控え組杭杭フラグ    ");
}

void write_group_piles(EngineLines& out, const CalHkeValues& v) {
  // Both sets are written whole, pipes before H piles, whatever group_pile_kind says. There is no
  // count line, so the number of blocks is fixed by the two containers.
  for (const CalHkeGroupPipe& pile : v.group_pipes) {
    out.fixed(pile.tip, 2, "$杭の下端深度");
    out.fixed(pile.diameter, 1, "$鋼管杭外形");
    out.fixed(pile.thickness, 1, "$鋼管杭厚さ");
    out.fixed(pile.i, 0, "$鋼管杭 I");
    out.fixed(pile.z, 0, "$鋼管杭 Z");
    out.integer(pile.material, "$鋼管杭材質");
    out.fixed(pile.batter, 1, "$傾斜角");
  }
  for (const CalHkeGroupHPile& pile : v.group_h_piles) {
    out.fixed(pile.tip, 2, "$杭の下端深度");
    out.fixed(pile.h, 1, "$H");
    out.fixed(pile.b, 1, "$B");
    out.fixed(pile.web, 1, "$t1");
    out.fixed(pile.flange, 1, "$t2");
    out.fixed(pile.i, 0, "$Ｈ形鋼 I");
    out.fixed(pile.z, 0, "$Ｈ形鋼 Z");
    out.integer(pile.material, "$鋼管杭材質");
    out.fixed(pile.batter, 1, "$傾斜角");
  }
  out.fixed(v.qu_divisor, 1, "$qu=N/X 計算時の分母の値（Ｘ）　通常 40.0～80.0");
}

void write_soil_layer(EngineLines& out, const CalHkeSoilLayer& layer) {
  out.fixed(layer.top, 2, "$土層上限の標高");
  out.fixed(layer.wet_unit_weight, 3, "$土の単重[湿潤]");
  out.fixed(layer.effective_unit_weight, 3, "$土の単重[有効]");
  out.fixed(layer.saturated_unit_weight, 3, "$土の単重[飽和]");
  out.integer(kCalHkeSoilKinds.code(layer.soil_kind), "$土性");
  out.fixed(layer.phi, 1, "$内部摩擦角");
  out.fixed(layer.cohesion_c0, 3, "$基準粘着力");
  out.fixed(layer.cohesion_gradient, 3, "$粘着勾配");
  out.fixed(layer.wall_angle, 1, "$壁面が鉛直となす角");
  out.fixed(layer.mean_n, 1, "$土層の平均N値");
  out.integer(layer.push_in_friction, "$押し込み杭の負の周面摩擦フラグ");
  out.integer(layer.pull_out_friction, "$引き抜き杭の負の周面摩擦フラグ");
}

// The land table and the replacement table share one layout and differ only in the title and the
// four wall friction labels.
struct SoilTableLabels {
  std::string_view title;
  std::array<std::string_view, 4> friction;
};

void write_soil_table(EngineLines& out, const CalHkeSoilTable& table, const SoilTableLabels& labels) {
  out.title(labels.title);
  out.integer(static_cast<std::int64_t>(table.layers.size()), "$土層数");
  for (const CalHkeSoilLayer& layer : table.layers) write_soil_layer(out, layer);
  // The bottom of the last layer is written like one more layer top, under the same label as the
  // tops.
  out.fixed(table.last_bottom, 2, "$土層上限の標高");
  // The labels set the length of the loop: four angles, in the order ordinary active and passive,
  // then seismic active and passive.
  for (std::size_t i = 0; i < labels.friction.size(); ++i) out.fixed(table.wall_friction[i], 1, labels.friction[i]);
  out.fixed(table.ground_slope, 1, "$地表面傾斜角");
}

void write_backfill(EngineLines& out, const CalHkeValues& v) {
  out.fixed(v.backfill_top, 2, "$裏込め土天端高");
  out.fixed(v.backfill_bottom, 2, "$裏込め土下端高");
  out.fixed(v.backfill_top_width, 2, "$裏込め土天端幅");
  out.fixed(v.backfill_slope, 1, "$裏込め土勾配");
}

// The installation method as a lone integer and, for driven, inner-excavation
// and embedded piles, one line of the values their bearing capacity needs.
void write_pile_bearing(EngineLines& out, const CalHkeValues& v) {
  // This line and the one below have no label, unlike the rest of the section.
  out.bare(integer_form(v.installation_method));
  // A method outside the range from driven to embedded, such as cast-in-place, gets no second
  // line. read_pile_bearing returns at the same point, so the two must agree on which methods have
  // values.
  if (v.installation_method < kHkeDrivenPile || v.installation_method > kHkeEmbeddedPile) return;
  const bool inner_excavation = v.installation_method == kHkeInnerExcavationPile;
  // The string starts with the tip treatment for an inner-excavation pile and empty for the
  // others. No separator is added while joining, so the spacing between the numbers has to come
  // from integer_form and number_form themselves.
  std::string values = inner_excavation ? integer_form(v.bearing.tip_treatment) : std::string();
  for (const auto& pile : v.bearing.values) values += number_form(pile[0]) + number_form(pile[1]);
  if (inner_excavation) values += integer_form(v.bearing.skin_friction_option);
  out.bare(values);
}

void write_user_table(EngineLines& out, const CalHkeList<CalHkeUserRow>& table, bool pressures) {
  out.integer(table.count, "$土層数");
  for (const CalHkeUserRow& row : table.entries) {
    out.fixed(row.top, 2, "$土層上限の標高");
    out.fixed(row.bottom, 2, "$土層下限の標高");
    // Chooses labels and decimals for the two values: pressures get three, failure angles one.
    // Rows of both kinds have four lines, which is why read_user_table needs no such flag.
    if (pressures) {
      out.fixed(row.first, 3, "$土層上限の土圧強度");
      out.fixed(row.second, 3, "$土層上限の土圧強度");
    } else {
      out.fixed(row.first, 1, "$主働崩壊角");
      out.fixed(row.second, 1, "$受働崩壊角");
    }
  }
}

void write_user_tables(EngineLines& out, const CalHke& file) {
  // The order of the sets is part of the format: land angles, replacement angles, active
  // pressures, passive pressures. read_cal_hke makes its four read_user_set calls in this order.
  for (const CalHkeUserSet* angles : {&file.land_angles, &file.replacement_angles}) {
    for (const auto& table : *angles) write_user_table(out, table, false);
  }
  for (const CalHkeUserSet* pressures : {&file.plate_active, &file.plate_passive}) {
    for (const auto& table : *pressures) write_user_table(out, table, true);
  }
}

void write_moment_levels(EngineLines& out, const CalHkeList<double>& levels) {
  out.integer(levels.count, "$任意位置曲げモーメント算出個数");
  for (const double level : levels.entries) out.fixed(level, 2, "$標高");
}

}  // namespace

void read_cal_hke(const std::filesystem::path& path, CalHke& file) {
  // Opened in binary mode, so line ends reach the reader as they are in the file. The handle is
  // declared before the reader that uses it and is therefore released after it.
  const platform::File handle = platform::open_file(path, "rb");
  if (!handle) {
    platform::fatal_error("(ERROR)-入力データファイル(" + std::string(kCalHkeFileName) + ")がオープンできません.");
  }
  ValueReader in(handle.get(), std::string(kCalHkeFileName));
  // Whatever the caller's record held is dropped, so lists and optional values do not survive from
  // an earlier read. Values the file may leave out, such as the bearing values of a cast-in-place
  // pile, then stand at their defaults.
  file = CalHke{};
  // Gives the reader a way to get the expected lines of the record at any moment of the reading.
  // It captures `file` by reference and may meet a half-filled record, so cal_hke_lines must cope
  // with values not read yet.
  in.keep_labels([&file] { return cal_hke_lines(file); });
  CalHkeValues& v = file.values;
  // From here on the calls follow the order of the lines in the file. They also depend on one
  // another: the switches come first, and the replacement switch must be known before the
  // replacement table and the backfill.
  read_switches(in, v);
  read_levels_and_seismic(in, v);
  read_tie_member(in, file);
  read_wales(in, file);
  read_anchor_pile(in, v);
  read_replacement_soil(in, v);
  read_anchor_sections(in, file);
  read_plate_and_group(in, v);
  read_soil_table(in, v, file.land, "主働側の土層数", true);
  // The land table is in use in any design, the replacement table only with a replacement zone.
  // Without one its layers are still read, to get past them.
  read_soil_table(in, v, file.replacement, "置換え土の土層数", v.replacement_switch == kReplacementZone);
  read_backfill(in, v);
  read_pile_bearing(in, v);
  read_user_set(in, file.land_angles, formats::kCollapseAngleDomain);
  read_user_set(in, file.replacement_angles, formats::kCollapseAngleDomain);
  read_user_set(in, file.plate_active, formats::kIntensityDomain);
  read_user_set(in, file.plate_passive, formats::kIntensityDomain);
  read_moment_levels(in, file.moment_levels);
  // The finished record is turned back into lines and the layout of the file is checked against
  // them. A writer that puts out one line more or less than its reader takes would show up here.
  in.check_layout(cal_hke_lines(file));
}

std::vector<std::string> cal_hke_lines(const CalHke& file) {
  const CalHkeValues& v = file.values;
  EngineLines out;
  // Writes the first three values, the program mode, the calculation mode and the rounding switch,
  // which read_switches takes before the design standard.
  write_input_header(out, kProgramTitle, v.program_mode, v.calculation_mode, v.rounding_switch);
  write_design_switches(out, v);
  write_levels_and_seismic(out, v);
  write_clay_options(out, v);
  write_tie_member(out, v);
  write_selection(out, file.ties, {"$選択タイ材数(全選択)", "$選択タイ材数", "$タイ材指定番号"});
  write_wales(out, v);
  write_selection(out, file.wales, {"$選択腹おこし材数(全選択)", "$選択腹おこし材数", "$腹おこし材指定番号"});
  write_failure_plane_options(out, v);
  write_anchor_section(out, v);
  write_subgrade_block(out, v);
  write_embedment(out, v);
  write_replacement_soil(out, v);
  write_anchor_piles(out, file);
  write_plate_and_cap(out, v);
  write_group_piles(out, v);
  // The layers on the land side come first; the table below, with labels for the anchorage-side
  // wall, is that of the replacement soil.
  write_soil_table(out, file.land,
                   {"$土質常数データテーブル[主働側]",
                    {"$壁面摩擦角[常　時-主働]", "$壁面摩擦角[常　時-受働]", "$壁面摩擦角[地震時-主働]",
                     "$壁面摩擦角[地震時-受働]"}});
  write_soil_table(out, file.replacement,
                   {"$土質定数データテーブル[置換え土層]",
                    {"$控え工側壁面摩擦角[常　時-主働]", "$控え工側壁面摩擦角[常　時-受働]",
                     "$控え工側壁面摩擦角[地震時-主働]", "$控え工側壁面摩擦角[地震時-受働]"}});
  write_backfill(out, v);
  write_pile_bearing(out, v);
  write_user_tables(out, file);
  // The last section, as in the reader. A new section at the end would go behind both calls.
  write_moment_levels(out, file.moment_levels);
  return out.take();
}

bool write_cal_hke(const std::filesystem::path& path, const CalHke& file) {
  // Values are written as they stand in the record, with no domain check on the way. A record
  // filled by a program and not by read_cal_hke may therefore produce a file that the reader
  // refuses. The result of the write is passed on to the caller.
  return write_input_file(path, cal_hke_lines(file));
}

}  // namespace formats
