#include "engines/hikae/neire_reader.h"

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "formats/cal_nir.h"
#include "formats/value_lines.h"
#include "platform/text.h"

namespace hikae {

using engine::ValueLine;

namespace {

constexpr const char* kReactionLine = "矢板反力データ";
constexpr const char* kMomentLine = "曲げモーメントデータ";
constexpr const char* kVirtualBottomLine = "仮想海底面データ";

constexpr int kRiseAtSeaBottom = 1;
constexpr int kMillimetresPerMetre = 1000;

void read_strip_edge(engine::ValueReader& in, double& level, double& intensity, double& force, double& lever,
                     double& moment) {
  ValueLine line(in, kReactionLine);
  level = line.real();
  intensity = line.real();
  force = line.real();
  lever = line.real();
  moment = line.real();
}

// A strip carries no load triangle, one, or two.
constexpr int kStripKinds = 3;

void check_row_index(const engine::ValueReader& in, int index, int rows, std::string_view what) {
  if (!engine::within(index, 0, rows - 1)) refuse_line(in, std::string(what) + "(" + std::to_string(index) + ")");
}

}  // namespace

void read_neire_reactions(engine::ValueReader& in, formats::LoadStripTable& table) {
  ValueLine header(in, kReactionLine);
  table.count = header.integer();
  for (double& value : table.header) value = header.real();
  if (!engine::within(table.count, 0, formats::kMaxStrips)) {
    refuse_line(in, "荷重分割数(" + std::to_string(table.count) + ")");
  }
  ValueLine totals(in, kReactionLine);
  for (double& total : table.totals) total = totals.real();
  const int extra_rows = totals.integer();
  if (!engine::rows_fit(table.count, extra_rows, formats::kMaxStrips)) {
    refuse_line(in, "荷重分割数(" + std::to_string(table.count) + "+" + std::to_string(extra_rows) + ")");
  }
  for (int k = 0; k < table.count + extra_rows; ++k) {
    ValueLine kind(in, kReactionLine);
    table.kind[k] = kind.integer();
    check_row_index(in, table.kind[k], kStripKinds, "荷重分割の種類");
    table.concentrated_force[k] = kind.real();
    table.concentrated_moment[k] = kind.real();
    read_strip_edge(in, table.top[k], table.intensity_top[k], table.force_top[k], table.lever_top[k],
                    table.moment_top[k]);
    if (k == table.count) continue;  // the extra row has its top line only, at a level of its own
    // The strips run down from the top of the loads, each from its top to its
    // bottom.
    if (k > 0 && table.top[k] > table.top[k - 1]) refuse_line(in, "荷重分割の標高の順序");
    read_strip_edge(in, table.bottom[k], table.intensity_bottom[k], table.force_bottom[k], table.lever_bottom[k],
                    table.moment_bottom[k]);
    if (table.bottom[k] > table.top[k]) refuse_line(in, "荷重分割の標高の順序");
  }
}

void read_neire_moments(engine::ValueReader& in, neire::MomentDiagram& table) {
  ValueLine header(in, kMomentLine);
  table.count = header.integer();
  table.max_row = header.integer();
  table.second_row = header.integer();
  if (!engine::rows_fit(table.count, 2, formats::kMaxMomentRows)) {
    refuse_line(in, "曲げモーメント算出数(" + std::to_string(table.count) + ")");
  }
  const int rows = table.count + 2;
  check_row_index(in, table.max_row, rows, "最大曲げモーメント位置");
  check_row_index(in, table.second_row, rows, "曲げモーメント０点位置");
  for (int r = 0; r < rows; ++r) {
    ValueLine line(in, kMomentLine);
    table.depth[r] = engine::level_from_depth(line.real());
    table.shear[r] = line.real();
    table.moment[r] = line.real();
  }
}

void read_neire_virtual_bottom(engine::ValueReader& in, formats::VirtualBottomRecord& record) {
  ValueLine first(in, kVirtualBottomLine);
  record.flag = first.integer();
  check_row_index(in, record.flag, 2, "仮想海底面の位置のフラグ");
  record.depth = engine::level_from_depth(first.real());
  ValueLine second(in, kVirtualBottomLine);
  record.upper = engine::level_from_depth(second.real());
  record.lower = engine::level_from_depth(second.real());
  record.active_upper = second.real();
  record.active_lower = second.real();
  record.passive_upper = second.real();
  record.passive_lower = second.real();
}

platform::File open_reaction_file(const std::filesystem::path& path) {
  platform::File file = platform::open_file(path, "rb");
  if (file == nullptr) engine::fatal_error("(ERROR)-根入れデータファイル(NEIRE.DAT)がオープンできません.");
  return file;
}

void read_wall_width(engine::ValueReader& in, hikae_input& input, neire_results& results) {
  ValueLine line(in, "決定矢板幅");
  results.wall_width = line.real();
  if (input.tie_spacing_flag != 1) return;
  input.tie_spacing =
      engine::round_to_decimals(input.tie_spacing_piles * results.wall_width / kMillimetresPerMetre, 3);
  if (!(input.tie_spacing > 0.0)) {
    engine::fatal_error("(ERROR)-根入れデータファイル(NEIRE.DAT)の決定矢板幅(" + std::to_string(results.wall_width) +
                        ")からタイ材負担幅が計算できません.");
  }
}

void check_reaction_sections(const std::filesystem::path& path, const hikae_input& input) {
  const std::string free_earth = std::string("$ ") + neire::kFreeEarthReactionTitle;
  const std::string deflection = std::string("$ ") + neire::kDeflectionReactionTitle;
  int free_earth_sections = 0;
  int deflection_sections = 0;
  if (const auto lines = platform::read_lines(path)) {
    for (const std::string& line : *lines) {
      if (line.rfind(free_earth, 0) == 0) ++free_earth_sections;
      if (line.rfind(deflection, 0) == 0) ++deflection_sections;
    }
  }
  const int cases = input.case_switch == 2 ? 2 : 1;
  const bool free_earth_method = input.embedment_method == formats::kFreeEarthSupport;
  const int expected_free_earth = free_earth_method ? cases : 0;
  const int expected_deflection = free_earth_method ? 0 : cases;
  if (free_earth_sections != expected_free_earth || deflection_sections != expected_deflection) {
    engine::fatal_error(
        "(ERROR)-根入れデータファイル(NEIRE.DAT)の検討ケースまたは矢板計算方法が入力データファイル(CAL_HKE.DAT)と一致しません.");
  }
}

double rising_depth_free_earth(const hikae_input& input, int load_case, const formats::VirtualBottomRecord& record) {
  if (input.rising_switch == kRiseAtSeaBottom) return input.design_sea_bottom[load_case];
  return record.depth;
}

double rising_depth_deflection(const hikae_input& input, int load_case, const neire::MomentDiagram& table) {
  const double sea_bottom = input.design_sea_bottom[load_case];
  if (input.rising_switch == kRiseAtSeaBottom) return sea_bottom;
  const double zero_moment = table.depth[table.second_row];
  if (input.deflection_flag == 1 && zero_moment < sea_bottom) return sea_bottom;
  return zero_moment;
}

void read_reactions_and_rising_depths(engine::ValueReader& in, const hikae_input& input,
                                      neire_results& results) {
  const int cases = input.case_switch == 2 ? 2 : 1;
  for (int c = 0; c < cases; ++c) read_neire_reactions(in, results.reactions[c]);
  if (input.program_mode == 1) return;
  for (int c = 0; c < cases; ++c) {
    if (input.embedment_method == formats::kFreeEarthSupport) {
      read_neire_virtual_bottom(in, results.virtual_bottoms[c]);
      results.rising_depth[c] = rising_depth_free_earth(input, c, results.virtual_bottoms[c]);
    } else {
      read_neire_moments(in, results.moments[c]);
      results.rising_depth[c] = rising_depth_deflection(input, c, results.moments[c]);
    }
  }
  results.rising_depth[kTowingCase] = results.rising_depth[kOrdinaryCase];
}

}  // namespace hikae
