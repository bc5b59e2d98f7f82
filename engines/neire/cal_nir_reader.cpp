/*
 * Loads the whole embedment input from one file into a settings record. The values are taken
 * strictly in sequence by four helpers that share one reader, so the order of the statements is
 * the file layout: moving, adding or dropping a read shifts every value after it. Switches are
 * checked against their domains and reals for being finite as they are read, and list lengths are
 * bounded before the lists are sized.
 */
#include "engines/neire/cal_nir_reader.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "engines/common/readers.h"
#include "engines/common/shell.h"
#include "platform/file.h"

namespace neire {

namespace {

// A real value; one beyond the range of numbers ends the run.
double real(engine::ValueReader& in) {
  // Infinity and NaN are both stopped here, so later comparisons and sums start from finite
  // numbers.
  const double value = in.real();
  if (!std::isfinite(value)) {
    engine::fatal_error(std::string("(ERROR)-入力データファイル(") + kCalNirFileName + ")に範囲外の値があります.");
  }
  return value;
}

void read_switches(engine::ValueReader& in, embedment_settings& s) {
  s.program_number = in.integer();
  s.calculation_mode = in.within_range(engine::kCalculationModeDomain);
  s.rounding_switch = in.within_range(engine::kRoundingDomain);
  s.design_standard = in.within_range(1, 2, "設計基準");
  s.case_count = in.within_range(1, 2, "検討SW");
  s.corrosion_switch = in.within_range(0, 1, "腐食SW");
  s.method = in.within_range(kFreeEarthSupport, kDeflectionCurve, "矢板計算SW");
  s.rowe_switch = in.within_range(0, 1, "ロウの方法で照査するSW");
  s.safety_factor_switch = in.within_range(1, 2, "根入れ安全率SW");
  // The array lengths in the settings record decide how many values are consumed, so resizing an
  // array there changes the expected file layout.
  for (double& f : s.fes_safety_factor) f = real(in);
  for (double& f : s.deflection_safety_factor) f = real(in);
  s.virtual_bottom_switch = in.within_range(1, 2, "仮想海底面計算SW");
}

void read_levels_and_section(engine::ValueReader& in, embedment_settings& s) {
  for (double& level : s.design_sea_bottom) level = real(in);
  s.ground_top_level = real(in);
  s.pile_top_level = real(in);
  s.tie_level = real(in);
  s.low_water_level = real(in);
  // The accepted range runs from the first to the last of these constants, so a new designation
  // method has to lie between them or move a bound.
  s.designation_method = in.within_range(engine::kSteelCatalog, engine::kPickedPc, "矢板の指定方法");
  s.u_type = in.within_range(1, 4, "Ｕ型矢板の指定方法");
  s.allowable_switch = in.within_range(1, 2, "許容応力SW");
  for (double& a : s.allowable) a = real(in);
  s.e_mantissa = real(in);
  s.e_exponent = real(in);
}

void read_corrosion_and_rowe(engine::ValueReader& in, embedment_settings& s) {
  s.service_life = in.within_range(0, engine::kMostServiceYears, "前面矢板耐用年数");
  for (double& rate : s.corrosion_rate) rate = real(in);
  for (double& given : s.given_allowance) given = real(in);
  s.protection_switch = in.within_range(0, 1, "電気防食SW");
  s.protection_rate = real(in);
  s.protection_years = in.within_range(0, engine::kMostServiceYears, "電気防食耐用年数");
  s.reduction_rate = real(in);
  s.significant_digits = in.digits("有効桁数");
  s.rowe_k = real(in);
  s.depth_input_switch = in.within_range(0, 1, "根入れ深度入力SW");
  s.given_depth = real(in);
  s.rowe_section_switch = in.within_range(0, 1, "Mmax,タイ材反力修正断面選択用SW");
  s.rounding_unit = real(in);
  // Refuses zero as well as negative units; NaN has already been stopped by real().
  if (!(s.rounding_unit > 0)) {
    engine::fatal_error("(ERROR)-根入れ長丸め単位は0より大きい値を指定してください.");
  }
  s.virtual_bottom_method = in.within_range(0, 1, "仮想海底面計算方法");
}

void read_lists(engine::ValueReader& in, embedment_settings& s) {
  // Each list is preceded by its count, which must be read and the vector sized before the loop. A
  // count of 0 leaves the list empty and consumes nothing more.
  s.section_picks.resize(in.count(kMaxSectionPicks, "任意矢板指定数"));
  for (int& pick : s.section_picks) pick = in.integer();
  s.added_picks.resize(in.count(kMaxAddedPicks, "任意追加矢板指定数"));
  for (int& pick : s.added_picks) pick = in.integer();
  s.pipes.resize(in.count(kMaxPipes, "鋼管矢板数"));
  // The six values of one pipe stand together, pipe after pipe, not column by column.
  for (engine::pipe_member& pipe : s.pipes) {
    pipe.diameter = real(in);
    pipe.thickness = real(in);
    pipe.joint = real(in);
    pipe.i = real(in);
    pipe.z = real(in);
    pipe.a = real(in);
  }
  // This single value stands between the pipe list and the count of user positions, so it is found
  // only after all the pipes have been consumed.
  s.arc_kh = real(in);
  s.user_positions.resize(in.count(kMaxUserPositions, "任意位置曲げモーメント算出個数"));
  for (double& position : s.user_positions) position = real(in);
}

}  // namespace

void read_cal_nir(const std::string& path, embedment_settings& settings) {
  // The reader works on the handle this object holds, so file is declared before it and must
  // outlive it.
  const platform::File file = platform::open_file(path, "rb");
  if (!file) {
    engine::fatal_error(std::string("(ERROR)-入力データファイル(") + kCalNirFileName + ")がオープンできません.");
  }
  engine::ValueReader in(file.get(), kCalNirFileName);
  // Clears whatever the caller's record held, so no value from an earlier load survives into this
  // one.
  settings = embedment_settings{};
  read_switches(in, settings);
  read_levels_and_section(in, settings);
  read_corrosion_and_rowe(in, settings);
  read_lists(in, settings);
}

}  // namespace neire
