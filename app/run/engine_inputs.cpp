// The check that comes before the engine input files are written, and the
// writing of all three as one step.

#include "app/run/engine_inputs.h"

#include <cstdio>
#include <system_error>

#include "formats/anchorage_types.h"
#include "platform/text.h"

namespace run {

namespace {

std::string refusal(std::string_view item, long long value, std::string_view allowed) {
  char number[32];
  std::snprintf(number, sizeof number, "%lld", value);
  std::string message = "計算を実行できません。\r\n";
  message += item;
  message += " の値 ";
  message += number;
  message += " は使用できません（";
  message += allowed;
  message += "）。";
  return message;
}

std::optional<std::string> check_code(std::string_view item, long long value, long long lowest, long long highest,
                                      std::string_view allowed) {
  if (value >= lowest && value <= highest) return std::nullopt;
  return refusal(item, value, allowed);
}

std::optional<std::string> check_count(std::string_view item, long long count, long long capacity) {
  if (count <= capacity) return std::nullopt;
  char allowed[48];
  std::snprintf(allowed, sizeof allowed, "%lld 以下", capacity);
  return refusal(item, count, allowed);
}

// The codes that decide which lines the files hold.
std::optional<std::string> check_codes(const app::ProjectData& p) {
  if (auto m = check_code("震度の桁数", p.seismic_conditions.kh_digits, 2, 3, "2 または 3")) return m;
  if (auto m = check_code("残留水位の計算方法", p.basic_conditions.residual_water_method, 0, 2, "0 から 2")) return m;
  if (auto m = check_code("タイ材種類", p.tie_and_wale.tie_kind, 0, app::kTieKindCount - 1, "0 から 3")) return m;
  if (p.basic_conditions.anchorage_type == formats::kAnchorPile) {
    const auto& a = p.anchorage;
    if (auto m = check_code("控え矢板の計算方法", a.anchorage_embedment_method, 0, 2, "0 から 2")) return m;
    if (a.anchorage_embedment_method == 2) {
      if (auto m = check_code("控え矢板の kh 計算方法", a.anchorage_kh_method, 0, 6, "0 から 6")) return m;
    }
  } else {
    if (auto m = check_code("控え組杭の kh 計算方法", p.anchor_pile_group.group_kh_method, 0, 6, "0 から 6")) {
      return m;
    }
  }
  return std::nullopt;
}

std::optional<std::string> check_selection(std::string_view item, const app::SectionSelectionTable& table) {
  return check_count(item, table.count, static_cast<long long>(table.entries.size()));
}

// The counts of the lists and tables, against what the tables hold.
std::optional<std::string> check_counts(const app::ProjectData& p, const app::TaiZaiTable& ties,
                                        const app::HroksTable& wales) {
  const auto& front = p.front_sheet_pile;
  const auto& a = p.anchorage;
  const std::pair<std::string_view, const app::SectionSelectionTable*> selections[] = {
      {"前面矢板の任意矢板指定数", &front.front_steel_selection},
      {"前面矢板の任意追加矢板指定数", &front.front_added_steel_selection},
      {"前面矢板の任意ＰＣ矢板指定数", &front.front_pc_selection},
      {"前面矢板の任意追加ＰＣ矢板指定数", &front.front_added_pc_selection},
      {"控え矢板の任意矢板指定数", &a.anchorage_steel_selection},
      {"控え矢板の任意追加矢板指定数", &a.anchorage_added_steel_selection},
      {"控え矢板の任意ＰＣ矢板指定数", &a.anchorage_pc_selection},
      {"控え矢板の任意追加ＰＣ矢板指定数", &a.anchorage_added_pc_selection},
  };
  for (const auto& [item, table] : selections) {
    if (auto m = check_selection(item, *table)) return m;
  }
  if (auto m = check_count("前面矢板の任意位置曲げモーメント算出個数", front.front_moment_level_count,
                           static_cast<long long>(front.front_moment_levels.size()))) {
    return m;
  }
  if (auto m = check_count("控え工の任意位置曲げモーメント算出個数", a.anchorage_moment_level_count,
                           static_cast<long long>(a.anchorage_moment_levels.size()))) {
    return m;
  }
  for (const auto& table : p.arbitrary_pressure.arbitrary_tables) {
    for (const auto& one_case : table) {
      if (auto m = check_count("任意土圧の土層数", one_case.row_count,
                               static_cast<long long>(one_case.levels.size()))) {
        return m;
      }
    }
  }
  for (const auto& kind : ties.kinds) {
    if (auto m = check_count("タイ材カタログの行数", kind.row_count, app::kCatalogRowsMax)) return m;
  }
  return check_count("腹おこし材の行数", wales.row_count, app::kCatalogRowsMax);
}

// Removes a file written by this run; never a folder of that name.
void remove_quietly(const std::filesystem::path& path) {
  std::error_code ignored;
  if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
}

}  // namespace

std::optional<std::string> check_engine_inputs(const app::ProjectData& project, const app::TaiZaiTable& ties,
                                               const app::HroksTable& wales) {
  if (auto m = check_codes(project)) return m;
  return check_counts(project, ties, wales);
}

std::optional<std::string> write_engine_inputs(const std::filesystem::path& folder,
                                               const app::ProjectData& project, const app::TaiZaiTable& ties,
                                               const app::HroksTable& wales) {
  if (auto message = check_engine_inputs(project, ties, wales)) return message;
  const std::filesystem::path dat = folder / formats::kCalDatFileName;
  const std::filesystem::path nir = folder / formats::kCalNirFileName;
  const std::filesystem::path hke = folder / formats::kCalHkeFileName;
  const bool written =
      WriteCalDat(dat, project) && WriteCalNir(nir, project) && WriteCalHke(hke, project, ties, wales);
  if (written) return std::nullopt;
  for (const auto& path : {dat, nir, hke}) remove_quietly(path);
  return "計算用の入力ファイルを書き込めませんでした。\r\n" + platform::utf8_to_cp932(folder.string());
}

}  // namespace run
