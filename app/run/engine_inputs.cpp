// The check that comes before the engine input files are written, and the
// writing of all three as one step.

#include "app/run/engine_inputs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/run/engine_values.h"
#include "formats/anchorage_types.h"
#include "formats/cal_hke.h"
#include "formats/design_modes.h"
#include "formats/value_domains.h"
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
  if (auto m =
          check_code("タイ材種類", p.tie_and_wale.tie_kind, formats::kTieRodIndex, formats::kTieRopeIndex, "0 から 3"))
    return m;
  if (app::anchorage_type_of(p.basic_conditions) == formats::kAnchorPile) {
    const auto& a = p.anchorage;
    if (auto m = check_code("控え矢板の計算方法", a.anchorage_embedment_method, 0, 2, "0 から 2")) return m;
    if (a.anchorage_embedment_method == app::kChangAnchorPileMethod) {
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

// The corrosion loss of one face of a member, and how the corrosion page
// gives it.
struct FaceLoss {
  double loss;  // mm
  std::string source;
};

std::string decimal(double value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// A port design corrodes a face at its rate over the years of its service
// life (for the front wall's sea face less the share that cathodic protection
// stops while it works: the land face corrodes all its life); a river design
// gives the loss of each face.
FaceLoss rate_loss(double rate, double years, std::string_view rate_caption, int life) {
  return {rate * years,
          std::string(rate_caption) + " " + decimal(rate, 3) + " mm/年、耐用年数 " + std::to_string(life) + " 年"};
}

FaceLoss given_loss(double allowance, std::string_view caption) {
  return {allowance, std::string(caption) + " " + decimal(allowance, 1) + " mm"};
}

std::vector<FaceLoss> front_wall_losses(const app::ProjectData& p) {
  const app::Corrosion& c = p.corrosion;
  if (p.cal_mode != formats::kPortMode) {
    return {given_loss(c.front_corrosion_allowance[0], "前面矢板の腐食しろ(水側)"),
            given_loss(c.front_corrosion_allowance[1], "前面矢板の腐食しろ(陸側)")};
  }
  const int life = c.front_service_life;
  double sea_years = life;
  if (c.cathodic_protection != 0) {
    sea_years = formats::corroding_years(life, c.cathodic_protection_years, c.cathodic_protection_rate);
  }
  return {rate_loss(c.front_corrosion_speed[0], sea_years, "前面矢板の腐食速度(海側)", life),
          rate_loss(c.front_corrosion_speed[1], life, "前面矢板の腐食速度(陸側)", life)};
}

// The anchor piles and the piles of a group corrode as the anchorage.
FaceLoss anchorage_loss(const app::ProjectData& p) {
  const app::Corrosion& c = p.corrosion;
  constexpr std::size_t kAnchorage = 1;
  if (p.cal_mode != formats::kPortMode) return given_loss(c.member_corrosion_allowance[kAnchorage], "控え工の腐食しろ");
  const int life = c.member_service_life[kAnchorage];
  return rate_loss(c.member_corrosion_speed[kAnchorage], life, "控え工の腐食速度", life);
}

// A steel pipe of the design's input, named as its grid names it, and the
// domain its grid takes its diameter within.
struct Pipe {
  double diameter;   // mm
  double thickness;  // mm
  std::string name;
  const formats::ValueDomain* diameters;
};

std::string row_name(std::string_view grid, std::size_t row) {
  return std::string(grid) + " " + std::to_string(row + 1) + "行目";
}

std::vector<Pipe> front_wall_pipes(const app::ProjectData& p) {
  std::vector<Pipe> pipes;
  if (p.front_sheet_pile.front_pile_designation + 1 == formats::kPipeSheetPiles) {
    for (std::size_t r = 0; r < app::kPileRowsStored; ++r) {
      const auto& row = p.front_sheet_pile.pipe_sheet_piles[r];
      if (row.outer_diameter > 0.0 && row.thickness > 0.0)
        pipes.push_back(
            {row.outer_diameter, row.thickness, row_name("前面矢板の鋼管矢板", r), &formats::kPipeDiameterDomain});
    }
  }
  return pipes;
}

std::vector<Pipe> anchorage_pipes(const app::ProjectData& p) {
  std::vector<Pipe> pipes;
  const formats::AnchorageType type = app::anchorage_type_of(p.basic_conditions);
  if (type == formats::kAnchorPile && p.anchorage.anchorage_designation + 1 == formats::kPipePiles) {
    for (std::size_t r = 0; r < app::kPileRowsStored; ++r) {
      const auto& row = p.anchorage.anchor_pipe_piles[r];
      if (row.outer_diameter > 0.0 || row.thickness > 0.0)
        pipes.push_back(
            {row.outer_diameter, row.thickness, row_name("控え工の鋼管杭", r), &formats::kPipeDiameterDomain});
    }
  }
  const auto& group = p.anchor_pile_group;
  if (type == formats::kAnchorPileGroup && group.group_pile_kind == formats::kGroupPipePiles) {
    pipes.push_back({group.group_pipe_diameter[0], group.group_pipe_thickness[0], "控え組杭の押し込み杭",
                     &formats::kGroupPipeDiameterDomain});
    pipes.push_back({group.group_pipe_diameter[1], group.group_pipe_thickness[1], "控え組杭の引き抜き杭",
                     &formats::kGroupPipeDiameterDomain});
  }
  return pipes;
}

std::optional<std::string> check_walls(const std::vector<FaceLoss>& losses, const std::vector<Pipe>& pipes) {
  for (const FaceLoss& face : losses) {
    for (const Pipe& pipe : pipes) {
      // A pipe without a thickness is refused by the engine's reader itself.
      if (!(pipe.thickness > 0.0) || formats::leaves_wall(pipe.thickness, face.loss)) continue;
      return "計算を実行できません。\r\n「腐食」ページの" + face.source + " による腐食しろ " + decimal(face.loss, 2) +
             " mm が、" + pipe.name + "の板厚 " + decimal(pipe.thickness, 1) + " mm 以上で、鋼管の肉厚が残りません。";
    }
  }
  return std::nullopt;
}

// "計算を実行できません。 … 控え工の鋼管杭 1行目の外径の値「6718.1」は、…"
std::string size_outside(const std::string& where, double value, const formats::ValueDomain& domain) {
  return "計算を実行できません。\r\n" + where + "の値「" + decimal(value, 1) + "」は、" + domain.what +
         "の入力できる範囲(" + formats::domain_text(domain) + ")にありません。";
}

// A pipe's diameter as its grid takes it when typed: the grids keep a file's
// value as it stands, which the engines would refuse.
std::optional<std::string> check_diameters(const std::vector<Pipe>& pipes) {
  for (const Pipe& pipe : pipes) {
    const formats::ValueDomain& domain = *pipe.diameters;
    // A pipe without a diameter is refused by the engine's reader itself.
    if (!(pipe.diameter > 0.0) || formats::holds(domain, pipe.diameter)) continue;
    return size_outside(pipe.name + "の外径", pipe.diameter, domain);
  }
  return std::nullopt;
}

std::optional<std::string> check_pipe_diameters(const app::ProjectData& p) {
  if (auto m = check_diameters(front_wall_pipes(p))) return m;
  return check_diameters(anchorage_pipes(p));
}

// An H pile of the design's input, its H, B, t1 and t2 (mm), named as its
// grid names it, and the domains its grid takes them within.
struct HPile {
  std::array<double, 4> sizes;
  std::string name;
  const formats::ValueDomain* heights;  // of H and B
  const formats::ValueDomain* plates;   // of t1 and t2
};

constexpr std::array<const char*, 4> kHPileSizeNames = {"高さＨ", "幅Ｂ", "ｳｴﾌﾞ長 t1", "ﾌﾗﾝｼﾞ長 t2"};

// The anchor H piles the anchorage engine is handed (the rows whose four
// sizes are all given) and the coupled H piles (a size not given is 0).
std::vector<HPile> anchorage_h_piles(const app::ProjectData& p) {
  std::vector<HPile> piles;
  const formats::AnchorageType type = app::anchorage_type_of(p.basic_conditions);
  if (type == formats::kAnchorPile && p.anchorage.anchorage_designation + 1 == formats::kHPiles) {
    for (std::size_t r = 0; r < app::kPileRowsStored; ++r) {
      const auto& row = p.anchorage.anchor_h_piles[r];
      const std::array<double, 4> sizes{row.height, row.width, row.web_thickness, row.flange_thickness};
      if (std::all_of(sizes.begin(), sizes.end(), [](double size) { return size > 0.0; }))
        piles.push_back({sizes, row_name("控え工のＨ形鋼杭", r), &formats::kHPileSizeDomain,
                         &formats::kHPilePlateDomain});
    }
  }
  const auto& g = p.anchor_pile_group;
  if (type == formats::kAnchorPileGroup && g.group_pile_kind == formats::kGroupHPiles) {
    for (std::size_t pile = 0; pile < 2; ++pile) {
      piles.push_back({{g.group_h_height[pile], g.group_h_width[pile], g.group_h_web[pile], g.group_h_flange[pile]},
                       pile == 0 ? "控え組杭の押し込み杭" : "控え組杭の引き抜き杭", &formats::kGroupHPileSizeDomain,
                       &formats::kGroupHPilePlateDomain});
    }
  }
  return piles;
}

// An H pile is a section while its two flanges fit in its height and its
// web in its width (at most they meet, a solid section): beyond, the engine
// worked a web of negative height and printed it as a section.
std::optional<std::string> check_h_section_shape(const HPile& pile) {
  const auto [height, width, web, flange] = pile.sizes;
  if (height > 0.0 && flange > 0.0 && 2 * flange > height) {
    return "計算を実行できません。\r\n" + pile.name + "のﾌﾗﾝｼﾞ長 t2 " + decimal(flange, 1) + " mm の 2 倍が、高さＨ " +
           decimal(height, 1) + " mm を超えています。Ｈ形鋼の断面になりません。";
  }
  if (width > 0.0 && web > width) {
    return "計算を実行できません。\r\n" + pile.name + "のｳｴﾌﾞ長 t1 " + decimal(web, 1) + " mm が、幅Ｂ " +
           decimal(width, 1) + " mm を超えています。Ｈ形鋼の断面になりません。";
  }
  return std::nullopt;
}

// An H pile's sizes as its grid takes them when typed, and its shape.
std::optional<std::string> check_h_pile_sizes(const app::ProjectData& p) {
  for (const HPile& pile : anchorage_h_piles(p)) {
    for (std::size_t k = 0; k < pile.sizes.size(); ++k) {
      const formats::ValueDomain& domain = k < 2 ? *pile.heights : *pile.plates;
      if (pile.sizes[k] == 0.0 || formats::holds(domain, pile.sizes[k])) continue;
      return size_outside(pile.name + "の" + kHPileSizeNames[k], pile.sizes[k], domain);
    }
    if (auto m = check_h_section_shape(pile)) return m;
  }
  return std::nullopt;
}

// A corrosion loss that eats a steel pipe's whole wall.
std::optional<std::string> check_corrosion_losses(const app::ProjectData& p) {
  if (auto m = check_walls(front_wall_losses(p), front_wall_pipes(p))) return m;
  return check_walls({anchorage_loss(p)}, anchorage_pipes(p));
}

// A user-added steel sheet pile corrodes to the share of its section that its
// reduction rate keeps: at 0 % nothing is left to check.
std::optional<std::string> check_added_pile_rate(bool added_in_use, int rate, std::string_view member) {
  if (!added_in_use || rate > 0) return std::nullopt;
  return "計算を実行できません。\r\n「腐食」ページの「" + std::string(member) + " 矢板の低減率（%）」の値「" +
         std::to_string(rate) + "」では、追加矢板データの矢板(" + std::string(member) +
         ")の腐食後の断面性能が残りません。矢板の低減率は腐食後に残る断面性能の割合で、100 で腐食なしです。" +
         "1 以上 100 以下を入力してください。";
}

bool picks_added_steel_piles(int designation, const app::SectionSelectionTable& added) {
  return designation + 1 == formats::kPickedSteel && added.count > 0;
}

// The user-added steel sheet piles of the front wall and of an anchor sheet
// pile keep some of their section.
std::optional<std::string> check_added_pile_rates(const app::ProjectData& p) {
  const auto& front = p.front_sheet_pile;
  const auto& anchorage = p.anchorage;
  const bool front_added = picks_added_steel_piles(front.front_pile_designation, front.front_added_steel_selection);
  const bool anchor_added =
      app::anchorage_type_of(p.basic_conditions) == formats::kAnchorPile &&
      picks_added_steel_piles(anchorage.anchorage_designation, anchorage.anchorage_added_steel_selection);
  if (auto m = check_added_pile_rate(front_added, p.corrosion.front_reduction_rate, "前面矢板")) return m;
  return check_added_pile_rate(anchor_added, p.corrosion.anchorage_reduction_rate, "控え工");
}

// A cohesion that grows with depth grows from its reference level: a level
// further from the crown than any wall is tall gives a clay a cohesion no
// clay has. Clays that keep their cohesion do not use the level.
std::optional<std::string> check_cohesion_reference(const app::ProjectData& p) {
  const auto grows = [](const std::array<app::SoilLayerRow, 16>& layers) {
    for (const int r : used_soil_rows(layers)) {
      const app::SoilLayerRow& row = layers[static_cast<std::size_t>(r)];
      if (row.kind() != formats::kSandySoil && row.strength[2] != 0.0) return true;
    }
    return false;
  };
  const auto& b = p.basic_conditions;
  if (!grows(p.soil_layers.active_layers) && !grows(p.soil_layers.passive_layers)) return std::nullopt;
  if (std::fabs(b.cohesion_reference_level - b.superstructure_top_level) <= formats::kLargestLevelSpan) {
    return std::nullopt;
  }
  return "計算を実行できません。\r\n「基本条件」ページの粘着力基準高 " + decimal(b.cohesion_reference_level, 2) +
         " m が、上部工天端高 " + decimal(b.superstructure_top_level, 2) + " m から " +
         decimal(formats::kLargestLevelSpan, 0) +
         " m を超えて離れています。粘着力が深さとともに増す粘性土の粘着力基準高は、壁の高さの範囲で入力してください。";
}

// A layer table of the soil page that the engines take, and its name.
struct SoilTable {
  const std::array<app::SoilLayerRow, 16>& layers;
  const char* name;
};

std::vector<SoilTable> soil_tables_in_use(const app::SoilLayers& soil) {
  std::vector<SoilTable> tables = {{soil.active_layers, "「土層」ページ「陸側」の土層"},
                                   {soil.passive_layers, "「土層」ページ「海側」の土層"}};
  if (soil.replacement_soil == 1) tables.push_back({soil.replacement_layers, "「土層」ページ「置換え土層」の土層"});
  return tables;
}

// The engines take a clay's cohesion at a level as C0 plus K times the depth
// of the level below the reference level, rounded to the thousandths the
// files carry, and a layer from its top down to the next layer's top (the
// last one to the bottom of the soil). What a layer reaches at either end
// lies within the cohesion's domain, as a layer's C0 does. (A cohesion below
// 0 stops the earth-pressure engine in its own words.)
std::optional<std::string> check_cohesion_reached(const app::ProjectData& p) {
  const auto& b = p.basic_conditions;
  const double highest = formats::kCohesionDomain.high;
  for (const SoilTable& table : soil_tables_in_use(p.soil_layers)) {
    const std::vector<int> rows = used_soil_rows(table.layers);
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const app::SoilLayerRow& row = table.layers[static_cast<std::size_t>(rows[k])];
      if (row.kind() == formats::kSandySoil) continue;
      const double bottom = k + 1 < rows.size() ? table.layers[static_cast<std::size_t>(rows[k + 1])].top_level
                                                : b.last_layer_bottom_level;
      for (const double level : {row.top_level, bottom}) {
        const double depth = b.cohesion_reference_level - level;
        const double cohesion = std::round((row.strength[1] + row.strength[2] * depth) * 1000.0) / 1000.0;
        if (cohesion <= highest) continue;
        return "計算を実行できません。\r\n" + row_name(table.name, static_cast<std::size_t>(rows[k])) +
               "の粘着力が、標高 " + decimal(level, 2) + " m で " + decimal(cohesion, 3) + " kN/m2 (C0 " +
               decimal(row.strength[1], 3) + " + K " + decimal(row.strength[2], 3) + " × 粘着力基準高 " +
               decimal(b.cohesion_reference_level, 2) + " m からの深さ " + decimal(depth, 2) +
               " m) になり、粘着力の範囲(" + formats::domain_text(formats::kCohesionDomain) + ")を超えています。";
      }
    }
  }
  return std::nullopt;
}

// The coupled piles' push-in pile bears on the ground at its tip wherever a
// supporting layer is set for it. An embedded pile and an inner-excavation
// pile take that resistance from the values the bearing page gives for the
// method chosen: one left at 0 gives no tip resistance, which the anchorage
// engine cannot compute with (and it takes the final-blow method's mean N
// of 0 for 100).
struct TipValue {
  double value;
  const char* caption;
  int decimals;  // as the page shows it
};

std::vector<TipValue> tip_values_in_use(const app::AnchorPileGroup& g) {
  constexpr std::size_t kPushIn = 0;
  const auto n = [&g](std::size_t item) { return g.bearing_n_values[item][kPushIn]; };
  if (g.driving_method == formats::kHkeEmbeddedPile) {
    return {{g.embedded_eta[kPushIn], "η：開端くいの閉塞効力", 2}, {n(5), "Ｎ：先端抵抗Ｎ値", 1}};
  }
  if (g.driving_method != formats::kHkeInnerExcavationPile) return {};
  switch (g.bored_tip_method) {
    case 1: return {{g.bored_ratio[kPushIn], "ａ：支持層への換算根入れ／杭径", 2}, {n(2), "Ｎ：先端地盤平均Ｎ値", 1}};
    case 2: return {{n(3), "Ｎ：杭先端位置のＮ値", 1}};
    case 3: return {{n(4), "Ｎ：杭先端位置のＮ値", 1}};
    case 5: return {{g.bearing_qu[0][kPushIn], "qu：一軸圧縮強度(kN/m2)", 1}};
    default: return {};
  }
}

bool push_in_pile_has_supporting_layer(const app::SoilLayers& soil) {
  const bool replaced = soil.replacement_soil == 1;
  const auto& layers = replaced ? soil.replacement_layers : soil.active_layers;
  const auto& piles = replaced ? soil.replacement_pile_soil : soil.active_pile_soil;
  constexpr int kSupportingLayer = 2;
  for (const int r : used_soil_rows(layers)) {
    if (piles[static_cast<std::size_t>(r)].negative_friction[0] == kSupportingLayer) return true;
  }
  return false;
}

std::optional<std::string> check_tip_resistance(const app::ProjectData& p) {
  if (app::anchorage_type_of(p.basic_conditions) != formats::kAnchorPileGroup) return std::nullopt;
  if (!push_in_pile_has_supporting_layer(p.soil_layers)) return std::nullopt;
  for (const TipValue& tip : tip_values_in_use(p.anchor_pile_group)) {
    if (tip.value > 0.0) continue;
    return "計算を実行できません。\r\n「控え工」ページ「支持力条件」の押し込み杭の「" + std::string(tip.caption) +
           "」の値「" + decimal(tip.value, tip.decimals) +
           "」では、支持層にある杭先端の支持力が求まりません。選んだ工法で使う値には 0 より大きい値を入力してください。";
  }
  return std::nullopt;
}

// Cathodic protection works for part of the front wall's service life at
// most: the engine allows no longer protection.
std::optional<std::string> check_protection_years(const app::ProjectData& p) {
  const app::Corrosion& c = p.corrosion;
  if (p.cal_mode != formats::kPortMode || c.cathodic_protection == 0 ||
      c.cathodic_protection_years <= c.front_service_life) {
    return std::nullopt;
  }
  return "計算を実行できません。\r\n「腐食」ページの電気防食有効年数 " + std::to_string(c.cathodic_protection_years) +
         " 年が、前面矢板の耐用年数 " + std::to_string(c.front_service_life) +
         " 年より長くなっています。電気防食有効年数は耐用年数以内にしてください。";
}

// The design seismic coefficient found from its factors lies where a typed
// one must.
std::optional<std::string> check_seismic_coefficient(const app::ProjectData& p) {
  const auto& seismic = p.seismic_conditions;
  const double kh = design_seismic_coefficient(p);
  if (seismic.seismic_kh_method != 1 || formats::holds(formats::kSeismicCoefficientDomain, kh)) return std::nullopt;
  const auto& f = seismic.regional_kh_factors;
  return "計算を実行できません。\r\n「地震時」ページの地域別震度 " + decimal(f[0], 2) + "、地盤種別係数 " +
         decimal(f[1], 2) + "、重要度係数 " + decimal(f[2], 2) + " から求めた設計震度 " + decimal(kh, kh_decimals(p)) +
         " は、震度の範囲(" + formats::domain_text(formats::kSeismicCoefficientDomain) + ")にありません。";
}

// A replacement zone's bottom lies below its top. A zone of no height is no
// zone (its face has no direction), and one upside down has a face of
// negative height, whose foot, the top width less the height times the
// slope, lies behind the wall for all but the steepest faces.
std::optional<std::string> check_backfill_levels(const app::SoilLayers& soil) {
  if (soil.replacement_soil != 1 || soil.backfill_bottom_level < soil.backfill_top_level) return std::nullopt;
  return "計算を実行できません。\r\n「土層」ページ「裏込め形状」の「b：裏込め下端高(m)」の値「" +
         decimal(soil.backfill_bottom_level, 2) + "」が、「ａ：裏込め天端高(m)」の値「" +
         decimal(soil.backfill_top_level, 2) + "」より低くありません。裏込め下端高には天端高より低い標高を入力してください。";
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
  if (auto m = check_counts(project, ties, wales)) return m;
  if (auto m = check_seismic_coefficient(project)) return m;
  if (auto m = check_protection_years(project)) return m;
  if (auto m = check_added_pile_rates(project)) return m;
  if (auto m = check_cohesion_reference(project)) return m;
  if (auto m = check_cohesion_reached(project)) return m;
  if (auto m = check_backfill_levels(project.soil_layers)) return m;
  if (auto m = check_tip_resistance(project)) return m;
  if (auto m = check_pipe_diameters(project)) return m;
  if (auto m = check_h_pile_sizes(project)) return m;
  return check_corrosion_losses(project);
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
