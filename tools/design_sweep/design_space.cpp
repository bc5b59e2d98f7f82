#include "tools/design_sweep/design_space.h"

#include <algorithm>
#include <iomanip>
#include <array>
#include <random>
#include <set>
#include <sstream>

#include "formats/anchorage_types.h"
#include "project/added_section_tables.h"
#include "project/byte_text.h"
#include "project/section_catalogs.h"

namespace sweep {

namespace {

namespace fs = std::filesystem;

// Codes of the pages (see project_data.h).
constexpr std::int16_t kSand = 0;
constexpr std::int16_t kClay = 1;
constexpr std::int16_t kCPhiSoil = 2;
constexpr std::int16_t kPortMode = 0;
constexpr std::int16_t kRiverMode = 1;
constexpr std::int16_t kFishingPortStandard = 1;
constexpr std::int16_t kCTypeGround = 0;
constexpr std::int16_t kChangsMethod = 2;
constexpr std::int16_t kLateralConstantFromN = 1;
constexpr std::int16_t kFromResidualSection = 1;

// Front-wall and anchor-pile members (designation codes).
constexpr std::int16_t kUType = 0;
constexpr std::int16_t kSteelFromList = 2;
constexpr std::int16_t kPipeSheetPiles = 3;
constexpr std::int16_t kPcFromList = 6;
constexpr std::int16_t kHPile = 7;
constexpr std::int16_t kPipePile = 8;
constexpr std::int16_t kPipeJointPT = 2;

// The seismic pressure of clay in the 10 m band: codes 0 and 3 interpolate
// the strengths.
constexpr std::array<std::int16_t, 2> kBandInterpolatingMethods = {0, 3};

class Picker {
public:
  explicit Picker(std::uint32_t seed) : engine_(seed) {}
  // A whole number from 0 to n - 1.
  int index(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
  template <typename T>
  T one_of(std::initializer_list<T> values) {
    return *(values.begin() + index(static_cast<int>(values.size())));
  }
  bool chance(int percent) { return index(100) < percent; }

private:
  std::mt19937 engine_;
};

struct Layer {
  double top = 0.0;
  std::int16_t kind = kSand;
  double phi = 0.0;
  double c0 = 0.0;
  double gradient = 0.0;
  double wet = 18.0;
  double saturated = 20.0;
};

app::SoilLayerRow soil_row(const Layer& layer, double top) {
  app::SoilLayerRow row;
  row.top_level = top;
  row.unit_weight = {layer.wet, layer.saturated, 0.0};
  row.soil_kind = layer.kind;
  row.strength = {layer.kind == kClay ? 0.0 : layer.phi, layer.c0, layer.gradient, 0.0};
  return row;
}

std::string fixed(double value, int decimals) {
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(decimals);
  text << value;
  return text.str();
}

const char* kind_name(std::int16_t kind) { return kind == kSand ? "砂" : kind == kClay ? "粘土" : "c-φ"; }

Layer random_layer(Picker& pick, double top, std::int16_t kind) {
  Layer layer;
  layer.top = top;
  layer.kind = kind;
  layer.wet = pick.one_of({17.0, 18.0, 19.0});
  layer.saturated = layer.wet + pick.one_of({1.0, 2.0});
  if (kind == kSand) layer.phi = pick.one_of({28.0, 30.0, 32.0, 35.0, 38.0});
  if (kind == kClay) {
    layer.c0 = pick.one_of({20.0, 29.0, 35.0, 45.0});
    layer.gradient = pick.one_of({0.0, 1.0, 2.0, 3.0});
    layer.wet = layer.saturated = pick.one_of({16.0, 17.0});
  }
  if (kind == kCPhiSoil) {
    layer.phi = pick.one_of({20.0, 25.0, 30.0});
    layer.c0 = pick.one_of({5.0, 10.0, 15.0});
  }
  return layer;
}

// The soil below the ground at +3.0 down to -30.0: a sandy backfill, then
// two to four layers of any kind, the last a bearing sand. With `band_clay`
// a clay layer starting at +0.5 or below ends between 0 and -10 m.
std::vector<Layer> random_profile(Picker& pick, bool band_clay) {
  std::set<double, std::greater<>> tops;
  const std::array<double, 11> candidates = {0.5, -1.0, -3.0, -4.0, -6.0, -8.0, -10.0, -12.0, -14.0, -18.0, -22.0};
  const int count = 2 + pick.index(3);
  while (static_cast<int>(tops.size()) < count) tops.insert(candidates[static_cast<std::size_t>(pick.index(11))]);
  if (band_clay) {
    tops.insert(pick.one_of({0.5, -1.0}));
    tops.insert(pick.one_of({-3.0, -4.0, -6.0, -8.0}));
  }
  std::vector<Layer> layers = {random_layer(pick, 3.0, kSand)};
  for (double top : tops) {
    const std::int16_t kind = pick.chance(45) ? kSand : pick.chance(70) ? kClay : kCPhiSoil;
    layers.push_back(random_layer(pick, top, kind));
  }
  if (band_clay) {
    for (Layer& layer : layers) {
      if (layer.top <= 0.5 && layer.top >= -1.0) layer = random_layer(pick, layer.top, kClay);
    }
  }
  // The deepest layer bears the wall.
  layers.back() = random_layer(pick, layers.back().top, kSand);
  layers.back().phi = std::max(layers.back().phi, 35.0);
  return layers;
}

void set_soil(app::ProjectData& project, const std::vector<Layer>& layers, double seabed) {
  app::SoilLayers& soil = project.soil_layers;
  soil.active_layers = {};
  soil.passive_layers = {};
  soil.active_pile_soil = {};
  std::size_t passive = 0;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    soil.active_layers[i] = soil_row(layers[i], layers[i].top);
    soil.active_pile_soil[i].mean_n = layers[i].kind == kClay ? 4.0 : 15.0;
    const double bottom = i + 1 < layers.size() ? layers[i + 1].top : -30.0;
    if (bottom < seabed) soil.passive_layers[passive++] = soil_row(layers[i], std::min(layers[i].top, seabed));
  }
  soil.active_pile_soil[layers.size() - 1].negative_friction = {2, 2, 0};
  // The cohesion grows from the top of the uppermost cohesive layer.
  for (const Layer& layer : layers) {
    if (layer.kind != kSand) {
      project.basic_conditions.cohesion_reference_level = layer.top;
      break;
    }
  }
  project.basic_conditions.last_layer_bottom_level = -30.0;
  app::recount_soil_layers(soil);
}

std::string profile_text(const std::vector<Layer>& layers) {
  std::ostringstream text;
  text.setf(std::ios::fixed);
  for (const Layer& layer : layers) {
    text << ' ' << std::setprecision(1) << layer.top << kind_name(layer.kind) << std::setprecision(0);
    if (layer.kind != kClay) text << "φ" << layer.phi;
    if (layer.kind != kSand) text << 'c' << layer.c0 << '+' << layer.gradient << "/m";
  }
  return text.str();
}

app::KouYaitaRow added_steel_row(bool large) {
  app::KouYaitaRow row;
  row.section_number = 1;
  row.section_name = app::fixed_text(large ? "追加Ⅳ型" : "追加Ⅱ型", 32);
  row.section_modulus = large ? 2270.0 : 874.0;
  row.second_moment = large ? 38600.0 : 8740.0;
  row.pile_width = 400.0;
  row.section_area = large ? 242.5 : 153.0;
  row.user_added = 1;
  return row;
}

app::PcYaitaRow added_pc_row() {
  app::PcYaitaRow row;
  row.section_number = 1;
  row.section_name = app::fixed_text("追加PC H550", 32);
  row.section_modulus = 17000.0;
  row.second_moment = 470000.0;
  row.pile_kind = 0;
  row.cracking_moment = 204.0;
  row.capacity_service = 0.0;
  row.capacity_ultimate = 0.0;
  row.pile_width = 996.0;
  row.section_area = 1700.0;
  row.user_added = 1;
  return row;
}

void choose(app::SectionSelectionTable& table, std::initializer_list<std::int16_t> numbers) {
  table = {};
  for (std::int16_t number : numbers) table.entries[static_cast<std::size_t>(table.count++)] = number;
}

// A user-added section carries no shape from which its corroded section
// could be drawn: its section after corrosion is the given share of it.
void take_reduction_rates(app::ProjectData& project) {
  project.corrosion.corroded_section_method = kFromResidualSection;
}

void add_steel_section(Design& design, bool large) {
  design.added_steel.rows[0] = added_steel_row(large);
  design.added_steel.row_count = 1;
  take_reduction_rates(design.project);
}

std::string front_wall(Picker& pick, Design& design) {
  app::FrontSheetPile& wall = design.project.front_sheet_pile;
  switch (pick.index(6)) {
    case 0:
      wall.front_pile_designation = kUType;
      wall.front_u_pile_type = pick.one_of<std::int16_t>({0, 2});
      return "U形";
    case 1:
      wall.front_pile_designation = kSteelFromList;
      choose(wall.front_steel_selection, {16, 17});
      choose(wall.front_added_steel_selection, {});
      return "鋼矢板(一覧)";
    case 2:
      wall.front_pile_designation = kSteelFromList;
      choose(wall.front_steel_selection, {});
      choose(wall.front_added_steel_selection, {1});
      add_steel_section(design, true);
      return "鋼矢板(追加)";
    case 3:
      wall.front_pile_designation = kPipeSheetPiles;
      wall.pipe_sheet_piles[0] = {1000.0, 14.0, kPipeJointPT, 0.0, 0.0, 0.0, 0.0};
      wall.pipe_sheet_piles[1] = {1200.0, 19.0, kPipeJointPT, 0.0, 0.0, 0.0, 0.0};
      return "鋼管矢板";
    case 4:
      wall.front_pile_designation = kPcFromList;
      choose(wall.front_pc_selection, {3, 4, 9, 10});
      choose(wall.front_added_pc_selection, {});
      return "PC矢板(一覧)";
    default:
      wall.front_pile_designation = kPcFromList;
      choose(wall.front_pc_selection, {});
      choose(wall.front_added_pc_selection, {1});
      design.added_pc.rows[0] = added_pc_row();
      design.added_pc.row_count = 1;
      take_reduction_rates(design.project);
      return "PC矢板(追加)";
  }
}

std::string anchor_pile(Picker& pick, Design& design) {
  app::Anchorage& anchorage = design.project.anchorage;
  std::string text;
  anchorage.anchorage_embedment_method = pick.one_of<std::int16_t>({kCTypeGround, 1, kChangsMethod});
  if (anchorage.anchorage_embedment_method == kChangsMethod) {
    text = "控え矢板(チャン)";
  } else {
    anchorage.lateral_constant_method = kLateralConstantFromN;
    anchorage.lateral_mean_n = 10.0;
    anchorage.lateral_n_increase = 1.0;
    text = anchorage.anchorage_embedment_method == kCTypeGround ? "控え矢板(港研C型)" : "控え矢板(港研S型)";
  }
  switch (pick.index(5)) {
    case 0:
      anchorage.anchorage_designation = kUType;
      return text + " U形";
    case 1:
      anchorage.anchorage_designation = kSteelFromList;
      choose(anchorage.anchorage_steel_selection, {2, 3, 15});
      choose(anchorage.anchorage_added_steel_selection, {});
      return text + " 鋼矢板(一覧)";
    case 2:
      anchorage.anchorage_designation = kSteelFromList;
      choose(anchorage.anchorage_steel_selection, {});
      choose(anchorage.anchorage_added_steel_selection, {1});
      if (design.added_steel.row_count == 0) add_steel_section(design, false);
      return text + " 鋼矢板(追加)";
    case 3:
      anchorage.anchorage_designation = kPipePile;
      anchorage.anchor_pipe_piles[0] = {600.0, 12.0, 0.0, 0.0, 0.0};
      anchorage.anchor_pipe_piles[1] = {800.0, 14.0, 0.0, 0.0, 0.0};
      return text + " 鋼管杭";
    default:
      anchorage.anchorage_designation = kHPile;
      anchorage.anchor_h_piles[0] = {400.0, 400.0, 13.0, 21.0, 66600, 3330, 0.0};
      return text + " H形鋼杭";
  }
}

std::string anchor_plate(Picker& pick, Design& design, bool low_tie) {
  app::AnchorPlate& plate = design.project.anchor_plate;
  plate.plate_top_level = low_tie ? 1.0 : pick.one_of({2.0, 2.5});
  plate.plate_bottom_level = plate.plate_top_level - pick.one_of({4.0, 5.0, 6.0});
  plate.plate_tie_level = design.project.basic_conditions.tie_level;
  plate.plate_check_method = pick.one_of<std::int16_t>({0, 1});
  const bool checked = pick.chance(60);
  design.plate_section_check = checked;
  return "控え版 " + fixed(plate.plate_top_level, 1) + "～" + fixed(plate.plate_bottom_level, 1) +
         (plate.plate_check_method == 0 ? " 許容応力度法" : " 限界状態設計法") +
         (checked ? " 断面照査あり" : " 断面照査なし");
}

std::string pile_group(Picker& pick, Design& design, bool low_tie) {
  app::AnchorPileGroup& group = design.project.anchor_pile_group;
  group.cap_top_level = low_tie ? 2.0 : 3.0;
  group.cap_bottom_level = group.cap_top_level - 2.0;
  group.group_tie_level = design.project.basic_conditions.tie_level;
  const bool h_piles = pick.chance(50);
  group.group_pile_kind = static_cast<std::int16_t>(h_piles ? formats::kGroupHPiles : formats::kGroupPipePiles);
  for (std::size_t pile = 0; pile < 2; ++pile) {
    group.group_h_bottom_level[pile] = -29.0;
    group.group_h_height[pile] = 400.0;
    group.group_h_width[pile] = 400.0;
    group.group_h_web[pile] = 13.0;
    group.group_h_flange[pile] = 21.0;
    group.group_h_batter[pile] = 15.0;
  }
  return h_piles ? "組杭(H形鋼)" : "組杭(鋼管)";
}

void set_river(app::ProjectData& project) {
  project.cal_mode = kRiverMode;
  project.basic_conditions.design_standard = 0;
  project.basic_conditions.water_unit_weight = 9.8;
  project.seismic_conditions.seismic_kh_method = 0;
  app::Corrosion& corrosion = project.corrosion;
  corrosion.corroded_section_method = kFromResidualSection;
  corrosion.front_corrosion_allowance = {1.0, 1.0, 0.0};
  corrosion.member_corrosion_allowance = {1.0, 1.0, 1.0, 1.0, 0.0, 0.0};
}

std::string seismic_conditions(Picker& pick, app::ProjectData& project, bool band_clay) {
  project.basic_conditions.case_seismic = band_clay || pick.chance(85) ? 1 : 0;
  if (project.basic_conditions.case_seismic == 0) return "常時のみ";
  app::SeismicConditions& seismic = project.seismic_conditions;
  const double kh = pick.one_of({0.10, 0.12, 0.15, 0.20});
  seismic.design_kh = kh;
  seismic.regional_kh_factors = {kh, 1.0, 1.0, 0.0};
  std::string text = "震度" + fixed(kh, 2);
  if (project.cal_mode == kPortMode && pick.chance(30)) {
    seismic.seismic_kh_method = 1;
    seismic.regional_kh_factors = {pick.one_of({0.10, 0.15}), pick.one_of({1.0, 1.2}), pick.one_of({1.0, 1.2}), 0.0};
    text = "震度(係数から)";
  }
  // River designs have no proposal of Arai and Yokoi.
  seismic.apparent_kh_method = static_cast<std::int16_t>(pick.index(project.cal_mode == kRiverMode ? 3 : 4));
  if (seismic.apparent_kh_method == 0) seismic.apparent_kh = pick.one_of({0.20, 0.25, 0.28});
  seismic.kh_digits = pick.one_of<std::int16_t>({2, 3});
  seismic.clay_seismic_formula = static_cast<std::int16_t>(pick.index(3));
  seismic.clay_seismic_method = band_clay ? kBandInterpolatingMethods[static_cast<std::size_t>(pick.index(2))]
                                          : static_cast<std::int16_t>(pick.index(4));
  seismic.negative_root_method = static_cast<std::int16_t>(pick.index(4));
  seismic.okabe_passive_angle = pick.chance(30) ? 1 : 0;
  seismic.clay_compare_upper = static_cast<std::int16_t>(pick.index(2));
  seismic.clay_compare_deep = static_cast<std::int16_t>(pick.index(2));
  return text + " 見掛け震度" + std::to_string(seismic.apparent_kh_method) + " 粘性土式" +
         std::to_string(seismic.clay_seismic_formula) + " 方法" + std::to_string(seismic.clay_seismic_method) +
         " 負根" + std::to_string(seismic.negative_root_method) + " 岡部" +
         std::to_string(seismic.okabe_passive_angle) + " 比較" + std::to_string(seismic.clay_compare_upper) +
         std::to_string(seismic.clay_compare_deep);
}

// The first clay layer's cohesion rises from none at its top: a clay point
// without cohesion, where no formula gives a seismic collapse angle.
std::string clay_without_cohesion_at_top(Picker& pick, app::ProjectData& project, std::vector<Layer>& layers,
                                         double seabed) {
  const auto clay = std::find_if(layers.begin(), layers.end(), [](const Layer& l) { return l.kind == kClay; });
  if (clay == layers.end()) return "粘土なし";
  clay->c0 = 0.0;
  clay->gradient = pick.one_of({1.0, 3.0});
  set_soil(project, layers, seabed);
  return fixed(clay->top, 1) + "の粘土 c0=0";
}

// A replacement soil behind the wall: a sand from the ground down to the
// bottom of the backfill, over the layers of the land side below it.
std::string replacement_soil(Picker& pick, app::ProjectData& project, const std::vector<Layer>& layers) {
  app::SoilLayers& soil = project.soil_layers;
  soil.replacement_soil = 1;
  soil.backfill_top_level = layers.front().top;
  soil.backfill_bottom_level = pick.one_of({-2.0, -4.0, -6.0});
  soil.backfill_top_width = pick.one_of({5.0, 10.0, 15.0});
  soil.backfill_slope = pick.one_of({1.0, 1.5, 2.0});
  const app::BasicConditions& basic = project.basic_conditions;
  soil.replacement_surcharge = {basic.surcharge_active[0], basic.surcharge_active[1], 0.0};
  std::vector<Layer> replaced = {random_layer(pick, layers.front().top, kSand)};
  replaced.front().phi = pick.one_of({30.0, 35.0, 38.0});
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const double bottom = i + 1 < layers.size() ? layers[i + 1].top : basic.last_layer_bottom_level;
    if (bottom >= soil.backfill_bottom_level) continue;
    replaced.push_back(layers[i]);
    replaced.back().top = std::min(layers[i].top, soil.backfill_bottom_level);
  }
  soil.replacement_layers = {};
  soil.replacement_pile_soil = {};
  for (std::size_t i = 0; i < replaced.size(); ++i) {
    soil.replacement_layers[i] = soil_row(replaced[i], replaced[i].top);
    soil.replacement_pile_soil[i].mean_n = replaced[i].kind == kClay ? 4.0 : 15.0;
  }
  soil.replacement_pile_soil[replaced.size() - 1].negative_friction = {2, 2, 0};
  app::recount_soil_layers(soil);
  return "置換土" + fixed(soil.backfill_bottom_level, 1) + "まで 幅" + fixed(soil.backfill_top_width, 1) +
         " 1:" + fixed(soil.backfill_slope, 1) + profile_text(replaced);
}

// The values of a user-given table, per case ([0] ordinary, [1] seismic):
// pressures rising linearly from the table's top, and the collapse angles.
struct GivenValues {
  std::array<double, 2> pressure_at_top{}, pressure_gradient{}, active_angle{}, passive_angle{};
};

// A user-given table over the layers of a soil table, as the page's button
// lays out its levels: a row a layer, the last down to the bottom of the soil.
void given_table(std::array<app::ArbitraryPressureTable, 3>& pair, const std::array<app::SoilLayerRow, 16>& layers,
                 int count, double bottom, const GivenValues& values) {
  const double first_top = layers[0].top_level;
  for (std::size_t c = 0; c < 2; ++c) {
    app::ArbitraryPressureTable& table = pair[c];
    table = {};
    table.row_count = static_cast<std::int16_t>(count);
    for (std::size_t r = 0; r < static_cast<std::size_t>(count); ++r) {
      const double top = layers[r].top_level;
      const double low = r + 1 < static_cast<std::size_t>(count) ? layers[r + 1].top_level : bottom;
      table.levels[r] = {top, low, 0.0};
      table.pressures[r] = {values.pressure_at_top[c] + values.pressure_gradient[c] * (first_top - top),
                            values.pressure_at_top[c] + values.pressure_gradient[c] * (first_top - low), 0.0};
      table.active_angles[r] = values.active_angle[c];
      table.passive_angles[r] = values.passive_angle[c];
    }
  }
}

// Earth pressures and collapse angles given by the user instead of computed:
// the tables the page offers for the design (the land side, the sea side, the
// replacement soil, the anchor plate's two sides).
std::string given_pressures(Picker& pick, app::ProjectData& project) {
  project.basic_conditions.arbitrary_pressure_flag = 1;
  const app::SoilLayers& soil = project.soil_layers;
  auto& tables = project.arbitrary_pressure.arbitrary_tables;
  const double bottom = project.basic_conditions.last_layer_bottom_level;
  const double active = pick.one_of({4.0, 5.0, 6.0});
  const double passive = pick.one_of({25.0, 35.0});
  const GivenValues land{{3.0, 4.0}, {active, active * 1.3}, {55.0, 50.0}, {30.0, 25.0}};
  const GivenValues sea{{0.0, 0.0}, {passive, passive * 0.8}, {}, {}};
  given_table(tables[0], soil.active_layers, soil.soil_layer_count[0], bottom, land);
  given_table(tables[1], soil.passive_layers, soil.soil_layer_count[1], bottom, sea);
  const bool replaced = soil.replacement_soil != 0;
  if (replaced) {
    given_table(tables[2], soil.replacement_layers, soil.soil_layer_count[2], bottom,
                {{}, {}, {57.0, 52.0}, {32.0, 27.0}});
  }
  if (app::anchorage_type_of(project.basic_conditions) == formats::kAnchorPlate) {
    const auto& behind = replaced ? soil.replacement_layers : soil.active_layers;
    const int count = soil.soil_layer_count[replaced ? 2 : 0];
    given_table(tables[3], behind, count, bottom, {land.pressure_at_top, land.pressure_gradient, {}, {}});
    given_table(tables[4], behind, count, bottom, {{0.0, 0.0}, {passive, passive * 0.8}, {}, {}});
  }
  return "任意土圧 主働" + fixed(active, 1) + "/m 受働" + fixed(passive, 1) + "/m";
}

// The towing case, with the towing force shared by some of the ties.
std::string towing(Picker& pick, app::BasicConditions& basic) {
  basic.case_towing = 1;
  basic.towing_force = pick.one_of({100.0, 250.0, 500.0});
  basic.towing_tie_count = pick.one_of<std::int16_t>({1, 2, 4});
  return "けん引" + fixed(basic.towing_force, 0) + "kN/" + std::to_string(basic.towing_tie_count) + "本";
}

struct Sample {
  const char* file;
  formats::AnchorageType anchorage_type;
};
constexpr std::array<Sample, 3> kSamples = {{{"SAMPLE_CHANG.zd2", formats::kAnchorPile},
                                             {"SAMPLE_PLATE.zd2", formats::kAnchorPlate},
                                             {"SAMPLE_GROUP.zd2", formats::kAnchorPileGroup}}};

struct Base {
  app::ProjectData project;
  app::TaiZaiTable ties;
  app::HroksTable wales;
};

app::FileResult read_sample(const fs::path& program_folder, const char* file, Base& base) {
  std::vector<std::string> lines;
  for (std::int16_t kind = formats::kTieRodCode; kind <= formats::kTieRopeCode; ++kind) {
    if (app::FileResult r = app::LoadTaiZaiCatalog(program_folder, kind, base.ties, lines); !r) return r;
  }
  if (app::FileResult r = app::LoadHroksCatalog(program_folder, base.wales); !r) return r;
  return app::openfile(program_folder / file, base.project, base.ties, base.wales);
}

Design make_design(const std::array<Base, 3>& bases, std::uint32_t seed, int number) {
  Picker pick(seed * 1000003u + static_cast<std::uint32_t>(number));
  // Every eighth design is of the family whose clay ends within 10 m below
  // the plate's reference level.
  const bool band_clay = number % 8 == 0;
  const std::size_t sample = band_clay ? 1 : static_cast<std::size_t>(pick.index(3));
  Design design;
  design.number = number;
  design.project = bases[sample].project;
  design.ties = bases[sample].ties;
  design.wales = bases[sample].wales;
  app::ProjectData& project = design.project;
  app::BasicConditions& basic = project.basic_conditions;
  project.corrosion.front_reduction_rate = 80;
  project.corrosion.anchorage_reduction_rate = 80;

  std::string mode = "港湾";
  const int mode_pick = pick.index(100);
  if (mode_pick < 35) {
    set_river(project);
    mode = "河川";
  } else if (mode_pick < 55) {
    basic.design_standard = kFishingPortStandard;
    mode = "漁港";
  }

  const double seabed = pick.one_of({-5.0, -6.0, -7.5, -9.0});
  basic.design_seabed_level = {seabed, seabed, 0.0};
  const double lwl = pick.one_of({0.0, -0.5, 0.5});
  basic.design_water_level = {lwl + pick.one_of({1.0, 1.5, 2.0}), lwl, 0.0, 0.0};
  const bool low_tie = pick.chance(40);
  basic.tie_level = low_tie ? 0.5 : 1.5;
  basic.anchorage_tie_level = basic.tie_level;

  std::vector<Layer> layers = random_profile(pick, band_clay);
  set_soil(project, layers, seabed);

  std::string front = front_wall(pick, design);
  if (pick.chance(20)) {
    project.front_sheet_pile.front_embedment_input = 1;
    project.front_sheet_pile.front_embedment_depth = pick.one_of({8.0, 10.0, 12.0});
    front += " 根入れ" + fixed(project.front_sheet_pile.front_embedment_depth, 1) + "m指定";
  }
  const std::string seismic = seismic_conditions(pick, project, band_clay);

  std::string anchorage;
  switch (kSamples[sample].anchorage_type) {
    case formats::kAnchorPile:
      anchorage = anchor_pile(pick, design);
      break;
    case formats::kAnchorPlate:
      anchorage = anchor_plate(pick, design, low_tie);
      break;
    case formats::kAnchorPileGroup:
      anchorage = pile_group(pick, design, low_tie);
      break;
  }
  // The options added last take their choices from a stream of their own,
  // so that the designs of a seed keep the choices made before them.
  Picker extra(~(seed * 1000003u + static_cast<std::uint32_t>(number)));
  std::string more;
  if (extra.chance(15)) more += " " + clay_without_cohesion_at_top(extra, project, layers, seabed);
  if (extra.chance(25)) {
    basic.seabed_slope_angle = extra.one_of({-5.0, 5.0, 10.0});
    more += " 海底勾配" + fixed(basic.seabed_slope_angle, 1) + "度";
  }
  if (extra.chance(25)) more += " " + replacement_soil(extra, project, layers);
  if (extra.chance(20)) more += " " + given_pressures(extra, project);
  if (extra.chance(25)) more += " " + towing(extra, basic);

  project.job_title = app::fixed_text("掃引設計 " + std::to_string(number), app::kJobTitleChars);
  design.summary = "設計" + std::to_string(number) + ": " + mode + " 海底" + fixed(seabed, 1) + " LWL" + fixed(lwl, 1) +
                   " HWL" + fixed(basic.design_water_level[0], 1) + " タイ" + fixed(basic.tie_level, 1) + " | " +
                   front + " | " + anchorage + " | " + seismic + " | 土層" + profile_text(layers) +
                   (more.empty() ? "" : " |" + more);
  return design;
}

}  // namespace

std::vector<Design> generate_designs(const fs::path& program_folder, std::uint32_t seed, int count) {
  std::array<Base, 3> bases;
  for (std::size_t i = 0; i < kSamples.size(); ++i) {
    if (!read_sample(program_folder, kSamples[i].file, bases[i])) return {};
  }
  std::vector<Design> designs;
  for (int number = 0; number < count; ++number) designs.push_back(make_design(bases, seed, number));
  return designs;
}

app::FileResult write_design(Design& design, const fs::path& folder) {
  const fs::path project_file = folder / kProjectFileName;
  if (app::FileResult r = app::savefile(project_file, design.project, design.ties, design.wales); !r) return r;
  if (design.added_steel.row_count > 0) {
    if (app::FileResult r = app::WriteKytFile(folder / "DESIGN.KYT", design.added_steel); !r) return r;
  }
  if (design.added_pc.row_count > 0) {
    if (app::FileResult r = app::WritePcyFile(folder / "DESIGN.PCY", design.added_pc); !r) return r;
  }
  return {};
}

}  // namespace sweep
