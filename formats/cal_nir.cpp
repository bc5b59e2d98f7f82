/*
 * Turns the engine's input file into a CalNir record and back. The four reading helpers share one
 * ValueReader, whose position moves on with each value, so they must run in the order read_cal_nir
 * calls them; the writing helpers append to one EngineLines in that same order. Both directions
 * meet in cal_nir_lines, which write_cal_nir writes out and read_cal_nir uses as the layout to
 * check the file against. A line added, dropped or moved on one side therefore needs the same
 * change on the other. The last two functions settle which safety factor applies to an embedment.
 */
#include "formats/cal_nir.h"

#include <string>

#include "formats/engine_input_text.h"
#include "formats/given_corrosion_loss.h"
#include "formats/load_cases.h"
#include "formats/readers.h"
#include "platform/file.h"
#include "platform/program_exit.h"

namespace formats {

namespace {

// The title of this file ends in the two characters backslash and n.
constexpr std::string_view kNirProgramTitle = "$プログラム名:Traskel\\n";

// --- reading ---

void read_switches(formats::ValueReader& in, CalNir& s) {
  s.program_number = in.integer();
  // Must be stored before the corrosion values are read, since read_corrosion_and_rowe chooses its
  // rules by this mode.
  s.calculation_mode = in.within_range(formats::kCalculationModeDomain);
  s.rounding_switch = in.within_range(formats::kRoundingDomain);
  s.design_standard = in.within_range(1, 2, "設計基準");
  s.case_count = in.within_range(1, 2, "検討SW");
  s.corrosion_switch = in.within_range(0, 1, "腐食SW");
  s.method = in.within_range(kFreeEarthSupport, kDeflectionCurve, "矢板計算SW");
  s.rowe_switch = in.within_range(0, 1, "ロウの方法で照査するSW");
  s.safety_factor_switch = in.within_range(1, 2, "根入れ安全率SW");
  // Both entries, ordinary then seismic, stand in the file even when case_count is 1, so the loops
  // run over the whole arrays and not up to case_count.
  for (double& f : s.fes_safety_factor) f = in.real(formats::kFreeEarthSafetyFactorDomain);
  for (double& f : s.deflection_safety_factor) f = in.real(formats::kDeflectionSafetyFactorDomain);
  s.virtual_bottom_switch = in.within_range(1, 2, "仮想海底面計算SW");
}

void read_levels_and_section(formats::ValueReader& in, CalNir& s) {
  for (double& level : s.design_sea_bottom) level = in.real(formats::kLevelDomain);
  s.ground_top_level = in.real(formats::kLevelDomain);
  s.pile_top_level = in.real(formats::kLevelDomain);
  s.tie_level = in.real(formats::kLevelDomain);
  s.low_water_level = in.real(formats::kLevelDomain);
  // From one steel catalog to the picked PC sheet piles (formats::MemberKind).
  s.designation_method = in.within_range(formats::kFrontWallMemberDomain);
  s.u_type = in.within_range(1, 4, "Ｕ型矢板の指定方法");
  s.allowable_switch = in.within_range(1, 2, "許容応力SW");
  for (double& a : s.allowable) a = in.real(formats::kStressDomain);
  s.e_mantissa = in.real(formats::kYoungMantissaDomain);
  s.e_exponent = in.real(formats::kYoungExponentDomain);
}

void read_corrosion_and_rowe(formats::ValueReader& in, CalNir& s) {
  // Needs calculation_mode from read_switches. With the mode still at its initial 0, a file of
  // another mode would be read by the wrong corrosion rules.
  const bool by_rate = formats::corrodes_by_rate(s.calculation_mode);
  s.service_life = formats::read_service_life(in, by_rate, formats::service_years_domain("前面矢板耐用年数"));
  for (double& rate : s.corrosion_rate) rate = formats::read_corrosion_rate(in, s.calculation_mode);
  for (double& given : s.given_allowance) given = formats::read_given_corrosion_loss(in, s.calculation_mode);
  s.protection_switch = in.within_range(0, 1, "電気防食SW");
  // Only a port design's protected wall computes with its protection's rate
  // and years; those of any other are left as the page holds them.
  const bool protected_wall = by_rate && s.protection_switch == 1;
  // The rate is read in every case, because its line is there in every case and skipping it would
  // shift all later values. Only the domain check depends on the wall: with protection_switch 0 a
  // rate outside the domain is kept, with 1 in a by-rate mode it is checked.
  s.protection_rate = in.real();
  if (protected_wall) in.check_domain(s.protection_rate, formats::kProtectionRateDomain);
  s.protection_years =
      formats::read_service_life(in, protected_wall, formats::service_years_domain("電気防食耐用年数"));
  s.reduction_rate = in.real(formats::kReductionPercentDomain);
  s.significant_digits = in.digits("有効桁数");
  s.rowe_k = in.real(formats::kGroundConstantDomain);
  s.depth_input_switch = in.within_range(0, 1, "根入れ深度入力SW");
  // Given below the design sea bottom or as the tip's level.
  s.given_depth = in.real(formats::kLevelDomain);
  s.rowe_section_switch = in.within_range(0, 1, "Mmax,タイ材反力修正断面選択用SW");
  s.rounding_unit = in.real(formats::kRoundingUnitDomain);
  s.virtual_bottom_method = in.within_range(0, 1, "仮想海底面計算方法");
}

// A joint code stands as an integer; a joint spacing has its decimals.
void read_joint(formats::ValueReader& in, CalNirPipe& pipe, bool in_use) {
  // The text itself decides the meaning, so it is examined before conversion: "12" is stored as a
  // joint code, while "12.5" and also "200.0" are stored as spacings. The field not chosen keeps
  // its 0 from the fresh record.
  const formats::ValueText value = in.value_text();
  if (value.number.find_first_of(".eE") == std::string::npos) {
    pipe.joint_code = formats::to_int(value.number);
    return;
  }
  pipe.joint_spacing = formats::to_real(value.number);
  if (in_use) in.check_domain(pipe.joint_spacing, formats::kSectionPropertyDomain);
}

template <typename T>
void read_list_count(formats::ValueReader& in, CalNirList<T>& list, int capacity, std::string_view what) {
  // The count is bounded by the capacity before it sizes the vector; a negative one cast to size_t
  // would ask for an enormous list. Callers then loop over entries, which reads exactly count
  // values, or none for 0.
  list.count = in.count(capacity, what);
  list.entries.resize(static_cast<std::size_t>(list.count));
}

void read_lists(formats::ValueReader& in, CalNir& s) {
  read_list_count(in, s.section_picks, kMaxSectionPicks, "任意矢板指定数");
  for (int& pick : s.section_picks.entries) pick = in.integer();
  read_list_count(in, s.added_picks, kMaxAddedPicks, "任意追加矢板指定数");
  for (int& pick : s.added_picks.entries) pick = in.integer();
  // Pipes keep no separate count; the vector's size is the count, and write_pipes writes it from
  // there.
  s.pipes.resize(static_cast<std::size_t>(in.count(kMaxPipes, "鋼管矢板数")));
  // The pipe sheet piles of a wall of another kind are carried as the page
  // holds them.
  const bool pipe_wall = s.designation_method == formats::kPipeSheetPiles;
  // Reads one number either way, so the position in the file does not depend on the wall kind;
  // only the domain check does.
  const auto real = [&in, pipe_wall](const formats::ValueDomain& domain) {
    return pipe_wall ? in.real(domain) : in.real();
  };
  for (CalNirPipe& pipe : s.pipes) {
    pipe.diameter = real(formats::kPipeDiameterDomain);
    pipe.thickness = real(formats::kSectionDimensionDomain);
    // Has to wait until both diameter and thickness are read, and applies only where the wall is
    // made of these pipes.
    if (pipe_wall && !formats::leaves_bore(pipe.diameter, pipe.thickness)) {
      in.refuse(formats::wall_without_bore(pipe.diameter, pipe.thickness));
    }
    read_joint(in, pipe, pipe_wall);
    pipe.i = real(formats::kSectionPropertyDomain);
    pipe.z = real(formats::kSectionPropertyDomain);
    pipe.a = real(formats::kSectionPropertyDomain);
  }
  s.arc_kh = in.real(formats::kGroundConstantDomain);
  read_list_count(in, s.user_positions, kMaxUserPositions, "任意位置曲げモーメント算出個数");
  for (double& position : s.user_positions.entries) position = in.real(formats::kLevelDomain);
}

// --- writing ---

void write_switches(EngineLines& out, const CalNir& s) {
  out.integer(s.design_standard, "$設計基準");
  out.plain(s.case_count, "$検討SW");
  out.integer(s.corrosion_switch, "$腐食SW");
  out.integer(s.method, "$矢板計算SW");
  // The label follows the value, so the expected layout can only be made from a record that
  // already holds this switch.
  out.integer(s.rowe_switch, s.rowe_switch == 1 ? "$ロウの方法で照査する" : "$ロウの方法で照査しない");
  out.integer(s.safety_factor_switch, "$根入れ安全率SW");
  out.real(s.fes_safety_factor[0], "$フリーアースサポート法根入れ安全率（常時）");
  out.real(s.fes_safety_factor[1], "$フリーアースサポート法根入れ安全率（地震時）");
  out.real(s.deflection_safety_factor[0], "$たわみ曲線法根入れ安全率（常時）");
  out.real(s.deflection_safety_factor[1], "$たわみ曲線法根入れ安全率（地震時）");
  out.integer(s.virtual_bottom_switch, "$仮想海底面計算SW");
}

void write_levels(EngineLines& out, const CalNir& s) {
  out.fixed(s.design_sea_bottom[0], 2, "$設計海底面高[常時]");
  out.fixed(s.design_sea_bottom[1], 2, "$設計海底面高[地震時]");
  out.fixed(s.ground_top_level, 2, "$地表面天端高");
  out.fixed(s.pile_top_level, 2, "$矢板天端高");
  out.fixed(s.tie_level, 2, "$タイ材取付高");
  out.fixed(s.low_water_level, 2, "$設計潮位 L.W.L.");
}

void write_sheet_pile(EngineLines& out, const CalNir& s) {
  out.integer(s.designation_method, "$矢板の指定方法");
  out.integer(s.u_type, "$Ｕ型矢板の指定方法");
  out.integer(s.allowable_switch, "$許容応力SW");
  out.real(s.allowable[0], "$許容応力[常時]");
  out.real(s.allowable[1], "$許容応力[地震時]");
  out.plain(s.allowable[2], "$許容応力[施工時]");
  out.fixed(s.e_mantissa, 1, "$ヤング係数[実数部]");
  out.real(s.e_exponent, "$ヤング係数[指数部]");
  out.integer(s.service_life, "$前面矢板耐用年数");
  out.fixed(s.corrosion_rate[0], 3, "$腐食速度[海側]");
  out.fixed(s.corrosion_rate[1], 3, "$腐食速度[陸側]");
  out.fixed(s.given_allowance[0], 1, "$腐食しろ[水側]");
  out.fixed(s.given_allowance[1], 1, "$腐食しろ[陸側]");
  out.integer(s.protection_switch, "$電気防食SW");
  out.fixed(s.protection_rate, 2, "$電気防食率");
  out.integer(s.protection_years, "$電気防食耐用年数");
  out.real(s.reduction_rate, "$低減率");
  out.integer(s.significant_digits, "$有効桁数");
  out.real(s.rowe_k, "$ロウの方法のための横方向地盤反力係数(MN/cm3)");
  out.integer(s.depth_input_switch, "$根入れ深度入力SW");
  out.real(s.given_depth, "$根入れ深度(m)");
  out.integer(s.rowe_section_switch, "$Mmax,タイ材反力修正断面選択用SW");
  out.real(s.rounding_unit, "$根入れ長丸め単位");
  out.integer(s.virtual_bottom_method, "$仮想海底面計算方法");
}

// The count comes from the field and not from the vector, so whoever fills the list must keep the
// two equal. A negative count with no entries writes just its count line.
void write_picks(EngineLines& out, const CalNirList<int>& picks, std::string_view count_label,
                 std::string_view entry_label) {
  out.integer(picks.count, count_label);
  for (const int pick : picks.entries) out.integer(pick, entry_label);
}

void write_pipes(EngineLines& out, const std::vector<CalNirPipe>& pipes) {
  out.integer(static_cast<std::int64_t>(pipes.size()), "$鋼管矢板数");
  for (const CalNirPipe& pipe : pipes) {
    out.fixed(pipe.diameter, 1, "$鋼管矢板外形");
    out.fixed(pipe.thickness, 1, "$鋼管矢板厚さ");
    // A code other than 0 wins over the spacing, as in CalNirPipe::joint().
    if (pipe.joint_code != 0) {
      out.integer(pipe.joint_code, "$継手有効間隔");
    } else {
      // The decimal is what marks a spacing for read_joint: 200 written as "200" would come back
      // as joint code 200.
      out.fixed(pipe.joint_spacing, 1, "$継手有効間隔");
    }
    out.fixed(pipe.i, 0, "$鋼管矢板 I");
    out.fixed(pipe.z, 0, "$鋼管矢板 Z");
    out.fixed(pipe.a, 1, "$鋼管矢板 A");
  }
}

void write_sections_and_levels(EngineLines& out, const CalNir& s) {
  write_picks(out, s.section_picks, "$任意矢板指定数", "$任意矢板指定番号");
  write_picks(out, s.added_picks, "$任意追加矢板指定数", "$任意追加矢板指定番号");
  write_pipes(out, s.pipes);
  out.fixed(s.arc_kh, 1, "$円弧データ作成用ｋｈ");
  out.integer(s.user_positions.count, "$任意位置曲げモーメント算出個数");
  for (const double level : s.user_positions.entries) out.fixed(level, 2, "$標高");
}

}  // namespace

void read_cal_nir(const std::filesystem::path& path, CalNir& file) {
  // Binary mode hands over the CR LF line ends untranslated. The handle is declared before the
  // reader that uses it, so it is destroyed after it.
  const platform::File handle = platform::open_file(path, "rb");
  if (!handle) {
    platform::fatal_error("(ERROR)-入力データファイル(" + std::string(kCalNirFileName) + ")がオープンできません.");
  }
  formats::ValueReader in(handle.get(), std::string(kCalNirFileName));
  // Clears what the caller's record held, so that no old value, such as an earlier joint code,
  // survives beside the new ones.
  file = CalNir{};
  // The lambda holds a reference, so whenever it is called it renders the record as filled up to
  // then.
  in.keep_labels([&file] { return cal_nir_lines(file); });
  read_switches(in, file);
  read_levels_and_section(in, file);
  read_corrosion_and_rowe(in, file);
  read_lists(in, file);
  // Comes after all the reading because the number of expected lines depends on the list counts:
  // two pipes add twelve value lines, six for each.
  in.check_layout(cal_nir_lines(file));
}

std::vector<std::string> cal_nir_lines(const CalNir& file) {
  EngineLines out;
  // These three values match the first three that read_switches takes; write_switches goes on from
  // design_standard.
  write_input_header(out, kNirProgramTitle, file.program_number, file.calculation_mode, file.rounding_switch);
  write_switches(out, file);
  write_levels(out, file);
  write_sheet_pile(out, file);
  write_sections_and_levels(out, file);
  return out.take();
}

bool write_cal_nir(const std::filesystem::path& path, const CalNir& file) {
  return write_input_file(path, cal_nir_lines(file));
}

// A given 1.3 is returned as it stands, even where the default is higher. A given 0 yields 1.5 for
// sandy ground in the ordinary case and 1.2 for sandy ground in another case or for other ground.
// Negative values also count as not given.
double required_free_earth_safety_factor(double given, bool sandy_ground, int case_index) {
  if (given >= kSmallestGivenSafetyFactor) return given;
  return sandy_ground && case_index == formats::kOrdinaryCase ? kFreeEarthSandyOrdinarySafetyFactor
                                                              : kFreeEarthSafetyFactor;
}

// Takes no ground or case, as this method has a single default: 0 gives 1.2, while 1.0 stays 1.0.
double required_deflection_safety_factor(double given) {
  return given >= kSmallestGivenSafetyFactor ? given : kDeflectionSafetyFactor;
}

}  // namespace formats
