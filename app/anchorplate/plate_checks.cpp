/*
 * Turns tie forces and one plate's data into computed section checks, or into the message that
 * says why there are none. Input is refused first, because later steps divide by values such as
 * the tie count and use list positions as indexes. Then, one bar direction at a time, an object of
 * the plate's method is built for each case present. The cases of a direction are computed only
 * when all of them are built, since the automatic bar choice has to compare them with each other.
 */
#include "app/anchorplate/plate_checks.h"

#include <algorithm>
#include <cmath>

#include "engines/hikae/plate_heights.h"
#include "formats/rounding.h"

namespace anchorplate {

namespace {

constexpr const char* kCheckCaption = "断面計算";
constexpr int kServiceColumn = 2;  // the serviceability column of the factor tables
// Positions 0 to kBarCount are valid in bar_size, one more than there are bars.
constexpr int kBarSizeListCount = kBarCount + 1;  // "最小鉄筋" (automatic), then the bars
constexpr std::int16_t kAutomaticBarSize = 0;
// Loads (kN) and spacings (m) beyond this belong to no structure: the
// formulas would carry them past the range of a double.
constexpr double kLargestLoad = 1.0e9;
constexpr std::array<const char*, kDirectionCount> kDirectionNames = {"水平筋", "鉛直筋"};

// `what` has to end in a form that ため can follow, such as の or a plain verb, since the sentence is
// completed here.
PlateRefusal refusal(const std::string& what) { return {what + "ため、控え版の断面計算ができません。", kCheckCaption}; }

PlateRefusal strength_not_in_table() { return {"該当する設計基準強度が検索できません。", "エラー"}; }

// The cases that get a check object, by method.
std::array<bool, kCaseCount> present_cases(const PlateLoads& loads, std::int16_t method) {
  // Index 2 stays off even with a towing load. columns() relies on that, because column 2 of the
  // factor tables is the serviceability state and not a case.
  if (method == kLimitStates) return {true, loads.seismic(), false};
  return {true, loads.seismic(), loads.towing()};
}

std::int16_t method_of(const app::AnchorPlate& plate) {
  // A method code other than 1 falls back to allowable stresses, so the rest of the code meets
  // just two values.
  return plate.plate_check_method == kLimitStates ? kLimitStates : kAllowableStresses;
}

std::optional<PlateRefusal> refuse_direction(const app::AnchorPlate& plate, int direction) {
  const std::string name = std::string("（") + kDirectionNames[static_cast<std::size_t>(direction)] + "）";
  const auto i = static_cast<std::size_t>(direction);
  if (plate.bar_pitch[i] <= 0.0) return refusal("鉄筋のピッチ" + name + "が 0 以下の");
  // A negative cover puts the bars outside the concrete and deepens the
  // section beyond the plate: every stress would come out too low.
  if (plate.bar_cover[i] < 0.0) return refusal("かぶり" + name + "が 0 未満の");
  // The thickness is in metres and the cover in centimetres: 0.40 m and 8.0 cm leave an effective
  // depth of 40.0 - 8.0 = 32.0 cm, while a cover of 40.0 cm leaves 0 and is refused.
  if (plate.plate_thickness * 100.0 - plate.bar_cover[i] <= 0.0)
    return refusal("かぶり" + name + "が控え版の厚さ以上の");
  if (plate.bar_size[i] < 0 || plate.bar_size[i] >= kBarSizeListCount)
    return refusal("使用鉄筋径" + name + "が一覧にない");
  return std::nullopt;
}

// The factors the limit-state formulas divide by, in the columns the cases use.
std::optional<PlateRefusal> refuse_limit_state_factors(const PlateLoads& loads, const app::AnchorPlate& plate) {
  // Written as a test for being positive so that a NaN, which is not greater than 0, is refused
  // along with 0 and negative values.
  const auto positive = [](double factor) { return factor > 0.0; };
  for (int s : {kUltimate, kServiceability}) {
    if (!positive(plate.gamma_c[s]) || !positive(plate.gamma_s[s])) return refusal("材料係数（γm）が 0 以下の");
  }
  // Without a seismic case column 0 is simply tested twice, and a 0 in column 1 does not stop the
  // plate.
  for (int column : {0, loads.seismic() ? 1 : 0, kServiceColumn}) {
    const bool bending_used = column != kServiceColumn;
    if ((bending_used && !positive(plate.gamma_b_bending[column])) || !positive(plate.gamma_b_shear[column]))
      return refusal("部材係数（γb）が 0 以下の");
  }
  return std::nullopt;
}

// The plate as both check classes take it, for one direction.
template <typename Check>
void set_plate(Check& check, const app::AnchorPlate& plate, const PlateLoads& loads, int direction) {
  const auto i = static_cast<std::size_t>(direction);
  check.Tenba = plate.plate_top_level;
  check.Katan = plate.plate_bottom_level;
  check.BanAtsu = plate.plate_thickness;
  check.Kaburi = plate.bar_cover[i];
  check.Pit = plate.bar_pitch[i];
  check.tlen = loads.tie_spacing;
}

std::optional<CCalBanSigma> sigma_check(const PlateLoads& loads, const app::AnchorPlate& plate, int direction,
                                        int load_case, double towing_share, std::int16_t rounding_rule) {
  const auto k = static_cast<std::size_t>(load_case);
  CCalBanSigma check(rounding_rule);
  check.Sigmasa = plate.bar_allowable_tension[k];
  check.Sigmaca = plate.concrete_allowable_compression[k];
  check.Taua = plate.concrete_allowable_shear[k];
  check.Tauzeroa = plate.concrete_allowable_bond[k];
  if (!check.SetSigma(load_case, plate.bar_grade, plate.concrete_strength)) return std::nullopt;
  set_plate(check, plate, loads, direction);
  // In the towing case the share of one tie comes on top of that case's own tie force, e.g. 33.333
  // + 200 = 233.333 kN.
  check.Ten = load_case == kTowingCase ? towing_share + loads.tie_force[kTowingCase] : loads.tie_force[k];
  return check;
}

// The factors of a case's ultimate column and of the serviceability column.
PerLimitState columns(const std::array<double, 4>& table, int load_case) {
  return {table[static_cast<std::size_t>(load_case)], table[kServiceColumn]};
}

std::optional<CCalBanGanma> gamma_check(const PlateLoads& loads, const app::AnchorPlate& plate, int direction,
                                        int load_case, double towing_share, std::int16_t rounding_rule) {
  CCalBanGanma check(rounding_rule);
  check.Gnms = {plate.gamma_s[0], plate.gamma_s[1]};
  check.Gnmc = {plate.gamma_c[0], plate.gamma_c[1]};
  if (!check.SetGanma(plate.bar_grade, plate.concrete_young_modulus, plate.bar_young_modulus,
                      plate.concrete_strength, plate.bar_yield_strength))
    return std::nullopt;
  set_plate(check, plate, loads, direction);
  // The serviceability state always takes the normal case's tie force.
  check.Ten[kOtherLoads] = {loads.tie_force[static_cast<std::size_t>(load_case)], loads.tie_force[0]};
  // The share is added in the normal case alone, but to both limit states; in the seismic object
  // it is 0.
  const double towing = load_case == 0 && loads.towing() ? towing_share : 0.0;
  check.Ten[kTowingLoad] = {towing, towing};
  check.Gnmf = {columns(plate.gamma_f[0], load_case), columns(plate.gamma_f[1], load_case)};
  check.Gnmb = {columns(plate.gamma_b_bending, load_case), columns(plate.gamma_b_shear, load_case)};
  check.Gnmi = columns(plate.gamma_i, load_case);
  check.Wlimk = plate.crack_width_coefficient;
  check.WlimFlag = plate.crack_check_code;
  return check;
}

// Computes every case of one direction with its bar index; the automatic
// choice (a negative index) then computes every case again with the
// largest bar that any case needed.
template <typename Check, typename Compute>
void design_direction(std::array<std::optional<Check>, kCaseCount>& cases, int direction, int bar_index,
                      Compute compute) {
  // Starts from the search marker, which lies below the real bar indexes. If two cases settle on
  // bars 3 and 5, both are computed again with 5, so a direction ends up with one bar size.
  int largest = kSearchBars;
  for (auto& check : cases) {
    if (check) largest = std::max(largest, compute(*check, direction, bar_index));
  }
  if (bar_index >= 0) return;
  for (auto& check : cases) {
    if (check) compute(*check, direction, largest);
  }
}

}  // namespace

std::optional<PlateRefusal> refuse_plate_input(const PlateLoads& loads, const app::AnchorPlate& plate) {
  const auto too_large = [](double value) { return std::fabs(value) > kLargestLoad; };
  // Has to come before any use of towing_per_tie, which divides by the tie count. Without a towing
  // load the count is not used and may be 0.
  if (loads.towing() && loads.tie_count <= 0) return refusal("けん引力を分担するタイの本数が 0 以下の");
  if (loads.tie_spacing <= 0.0) return refusal("タイの間隔が 0 以下の");
  if (too_large(loads.tie_spacing)) return refusal("タイの間隔が大きすぎる");
  if (std::any_of(loads.tie_force.begin(), loads.tie_force.end(), too_large)) return refusal("タイの張力が大きすぎる");
  if (loads.towing() && too_large(loads.towing_force)) return refusal("けん引力が大きすぎる");
  if (plate.plate_thickness <= 0.0) return refusal("控え版の厚さが 0 以下の");
  if (plate.plate_top_level <= plate.plate_bottom_level) return PlateRefusal{hikae::kPlateWithoutHeight, kCheckCaption};
  if (plate.bar_grade < 0 || plate.bar_grade >= kBarGradeCount) return refusal("鉄筋の種類が一覧にない");
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    if (auto refused = refuse_direction(plate, direction)) return refused;
  }
  // The partial factors matter to the limit-state method alone, so zeros in them do not refuse an
  // allowable-stress plate.
  if (method_of(plate) == kLimitStates) return refuse_limit_state_factors(loads, plate);
  return std::nullopt;
}

double towing_per_tie(const PlateLoads& loads, std::int16_t rounding_rule) {
  // A towing force of 100 kN on 3 ties gives 33.333. The caller must make sure that the tie count
  // is not 0.
  return formats::Rounding::of_main_program(rounding_rule).round_to_decimals(loads.towing_force / loads.tie_count, 3);
}

std::variant<PlateChecks, PlateRefusal> check_plate_sections(const PlateLoads& loads, const app::AnchorPlate& plate,
                                                             std::int16_t rounding_rule) {
  if (auto refused = refuse_plate_input(loads, plate)) return *refused;
  PlateChecks checks;
  checks.method = method_of(plate);
  checks.case_count = checks.method == kLimitStates ? loads.case_set : kCaseCount;
  const auto present = present_cases(loads, checks.method);
  const double towing_share = loads.towing() ? towing_per_tie(loads, rounding_rule) : 0.0;

  for (int direction = 0; direction < kDirectionCount; ++direction) {
    const auto i = static_cast<std::size_t>(direction);
    for (int load_case = 0; load_case < kCaseCount; ++load_case) {
      if (!present[static_cast<std::size_t>(load_case)]) continue;
      const auto k = static_cast<std::size_t>(load_case);
      if (checks.method == kLimitStates) {
        checks.gamma_checks[i][k] = gamma_check(loads, plate, direction, load_case, towing_share, rounding_rule);
        // Objects already built are dropped with the local `checks`, so the caller gets either a
        // full set or a refusal.
        if (!checks.gamma_checks[i][k]) return strength_not_in_table();
      } else {
        checks.sigma_checks[i][k] = sigma_check(loads, plate, direction, load_case, towing_share, rounding_rule);
        if (!checks.sigma_checks[i][k]) return strength_not_in_table();
      }
    }
    // The list of bar sizes holds the automatic choice before the bars.
    const int bar_index = plate.bar_size[i] == kAutomaticBarSize ? kSearchBars : plate.bar_size[i] - 1;
    if (checks.method == kLimitStates) {
      design_direction(checks.gamma_checks[i], direction, bar_index,
                       [](CCalBanGanma& check, int d, int bar) { return check.CalGanma(d, bar); });
    } else {
      design_direction(checks.sigma_checks[i], direction, bar_index,
                       [](CCalBanSigma& check, int d, int bar) { return check.CalSigma(d, bar); });
    }
  }
  return checks;
}

}  // namespace anchorplate
