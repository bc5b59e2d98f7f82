/*
 * Generates random but repeatable sheet-pile wall designs from five sample projects, writes them
 * as project files, counts the coded choices they use and selects a small varied subset.
 * generate_designs reads the samples once; make_design then copies one per design and varies soil,
 * wall, anchorage, loads and page codes in a fixed order. A design depends on the samples, the
 * seed and its number, not on how many are made. The order of the random picks is part of the
 * result, so a pick added midway changes what follows in its stream. Later steps also read what
 * earlier ones stored, such as the calculation mode and the layer counts.
 */
#include "tools/design_sweep/design_space.h"

#include <algorithm>
#include <iomanip>
#include <array>
#include <random>
#include <set>
#include <span>
#include <sstream>

#include "app/pages/coded_fields.h"
#include "app/pages/failure_plane_rise.h"
#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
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
using formats::kFishingPortStandard;
using formats::kPortMode;
using formats::kRiverMode;
constexpr std::int16_t kCTypeGround = 0;
constexpr std::int16_t kChangsMethod = 2;
constexpr std::int16_t kFromResidualSection = 1;
// A given embedment short of what the walls of the sweep need: the embedment
// check fails.
constexpr double kShortEmbedment = 4.0;

// Front-wall and anchor-pile members (designation codes).
constexpr std::int16_t kUType = 0;
constexpr std::int16_t kZType = 1;
// The PC sheet piles hold the adjoining codes 4, 5 and 6. make_design tests for them as a range
// when it decides on the towing case, so the three must stay next to each other.
constexpr std::int16_t kPcJisSaltResistant = 4;
constexpr std::int16_t kPcJis = 5;
constexpr std::int16_t kSteelFromList = 2;
constexpr std::int16_t kPipeSheetPiles = 3;
constexpr std::int16_t kPcFromList = 6;
constexpr std::int16_t kHPile = 7;
constexpr std::int16_t kPipePile = 8;
constexpr std::int16_t kPipeJointPT = 2;
constexpr std::int16_t kGivenJointSpacing = 0;

// The seismic pressure of clay in the 10 m band: codes 0 and 3 interpolate
// the strengths.
constexpr std::array<std::int16_t, 2> kBandInterpolatingMethods = {0, 3};

// Every eighth design is of the family whose clay ends within 10 m below
// the plate's reference level.
bool of_band_clay_family(int number) { return number % 8 == 0; }

// One stream of random choices. A call of index, one_of or chance takes exactly one number from
// the engine, so adding, removing or reordering calls shifts the later choices of that stream. The
// standard fixes the sequence of mt19937, and a plain remainder is used in place of a standard
// distribution, whose results may differ between libraries.
class Picker {
public:
  explicit Picker(std::uint32_t seed) : engine_(seed) {}
  // A whole number from 0 to n - 1.
  int index(int n) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(n)); }
  // The list must not be empty: index would then take a remainder by zero.
  template <typename T>
  T one_of(std::initializer_list<T> values) {
    return *(values.begin() + index(static_cast<int>(values.size())));
  }
  // The index runs from 0 to 99, so chance(30) is true for 0 to 29, that is 30 times in 100.
  bool chance(int percent) { return index(100) < percent; }

private:
  std::mt19937 engine_;
};

// A layer knows its top but not its bottom. The bottom is the top of the next layer in the list,
// or the bottom level of the whole profile for the last one, so the lists must run from the
// highest layer to the deepest.
struct Layer {
  double top = 0.0;
  std::int16_t kind = kSand;
  double phi = 0.0;
  double c0 = 0.0;
  double gradient = 0.0;
  double wet = 18.0;
  double saturated = 20.0;
};

// The top is passed separately because a table may start inside a layer: the sea side begins at
// the sea bottom and the land side below a backfill begins at its bottom.
app::SoilLayerRow soil_row(const Layer& layer, double top) {
  app::SoilLayerRow row;
  row.top_level = top;
  row.unit_weight = {layer.wet, layer.saturated, 0.0};
  row.soil_kind = layer.kind;
  // The order is friction angle, cohesion, growth of the cohesion.
  // has_cohesive_layer_above_the_sea_bottom relies on index 1 being the cohesion. Clay is written
  // with an angle of 0 whatever the layer holds.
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

// The caption of the coded field that `member` is and its choice, in the
// pages' words.
std::string page_words(app::ProjectData& project, const std::int16_t& member) {
  // The field is recognised by address, so `member` must be the variable inside this very
  // `project`. A copy of the value would match no field and come out as a bare number.
  for (const pages::CodedField& field : pages::coded_fields()) {
    if (&field.field(project) == &member) return field.caption + ":" + pages::words_of(field, member);
  }
  return std::to_string(member);
}

const char* kind_name(std::int16_t kind) { return kind == kSand ? "砂" : kind == kClay ? "粘土" : "c-φ"; }

// The kind decides how many numbers are taken from the stream: three for sand, four for c-φ soil
// and five for clay. Changing a layer's kind therefore changes the choices that follow it as well.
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
    // Replaces both weights drawn above: clay has one weight, wet or saturated. The two earlier
    // picks still took their numbers from the stream.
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
  // The set drops repeated levels and sorts from the highest down, which is the order the layers
  // need. The loop below goes on until two to four different levels are in it.
  std::set<double, std::greater<>> tops;
  const std::array<double, 11> candidates = {0.5, -1.0, -3.0, -4.0, -6.0, -8.0, -10.0, -12.0, -14.0, -18.0, -22.0};
  const int count = 2 + pick.index(3);
  while (static_cast<int>(tops.size()) < count) tops.insert(candidates[static_cast<std::size_t>(pick.index(11))]);
  // One top at 0.5 or -1.0 and one between -3.0 and -8.0 make sure that the layer starting in the
  // upper range ends at -8.0 or higher. With tops 0.5 and -6.0 and none between, the clay reaches
  // from 0.5 to -6.0.
  if (band_clay) {
    tops.insert(pick.one_of({0.5, -1.0}));
    tops.insert(pick.one_of({-3.0, -4.0, -6.0, -8.0}));
  }
  // With the backfill, up to four drawn tops and the two of the band, a profile has at most seven
  // layers, which fits the tables of 16 rows.
  std::vector<Layer> layers = {random_layer(pick, 3.0, kSand)};
  for (double top : tops) {
    // The second chance applies to what the first leaves: 45 in 100 layers are sand, 70 % of the
    // other 55 (38.5) are clay and the remaining 16.5 are c-φ soil.
    const std::int16_t kind = pick.chance(45) ? kSand : pick.chance(70) ? kClay : kCPhiSoil;
    layers.push_back(random_layer(pick, top, kind));
  }
  if (band_clay) {
    for (Layer& layer : layers) {
      // Turns every layer starting in the upper range into clay, whatever kind was drawn. The
      // deepest layer is not among them, since the band family has a top at -3.0 or below, so the
      // bearing sand set afterwards does not undo this.
      if (layer.top <= 0.5 && layer.top >= -1.0) layer = random_layer(pick, layer.top, kClay);
    }
  }
  // The deepest layer bears the wall.
  layers.back() = random_layer(pick, layers.back().top, kSand);
  // A drawn angle of 28, 30 or 32 is raised to 35, while 38 stays.
  layers.back().phi = std::max(layers.back().phi, 35.0);
  return layers;
}

// Rebuilds the soil tables of the land side and the sea side from `layers`. The rows are copies,
// so this has to run again after a change to the layers, as clay_without_cohesion_at_top does. The
// tables of the replacement soil are left alone.
void set_soil(app::ProjectData& project, const std::vector<Layer>& layers, double seabed) {
  app::SoilLayers& soil = project.soil_layers;
  soil.active_layers = {};
  soil.passive_layers = {};
  soil.active_pile_soil = {};
  std::size_t passive = 0;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    soil.active_layers[i] = soil_row(layers[i], layers[i].top);
    soil.active_pile_soil[i].mean_n = layers[i].kind == kClay ? 4.0 : 15.0;
    // The -30.0 must agree with the bottom level stored at the end of this function, which
    // replacement_soil and given_pressures read back.
    const double bottom = i + 1 < layers.size() ? layers[i + 1].top : -30.0;
    // The sea side takes the layers that reach below the sea bottom, the first one cut off there.
    // With the sea bottom at -6 and tops 3, -4 and -10, the layer from 3 is left out, the one from
    // -4 starts at -6 and the last keeps -10. A layer ending exactly at the sea bottom is left out
    // too.
    if (bottom < seabed) soil.passive_layers[passive++] = soil_row(layers[i], std::min(layers[i].top, seabed));
  }
  // Needs at least one layer, or the index would wrap around. random_profile gives three or more:
  // the backfill and at least two below it.
  soil.active_pile_soil[layers.size() - 1].negative_friction = {2, 2, 0};
  // The cohesion grows from the top of the uppermost cohesive layer.
  for (const Layer& layer : layers) {
    // Clay and c-φ soil both count as cohesive. In a profile of sand alone the level already in
    // the project stays.
    if (layer.kind != kSand) {
      project.basic_conditions.cohesion_reference_level = layer.top;
      break;
    }
  }
  project.basic_conditions.last_layer_bottom_level = -30.0;
  // Comes after the rows of both sides are in place, because given_pressures and slice_features
  // later rely on soil_layer_count to know how many rows are filled.
  app::recount_soil_layers(soil);
}

std::string profile_text(const std::vector<Layer>& layers) {
  std::ostringstream text;
  text.setf(std::ios::fixed);
  for (const Layer& layer : layers) {
    // Levels are written with one decimal and strengths with none, so the precision is switched
    // twice per layer. A clay from -4.0 with cohesion 20 growing by 2 reads " -4.0粘土c20+2/m".
    text << ' ' << std::setprecision(1) << layer.top << kind_name(layer.kind) << std::setprecision(0);
    if (layer.kind != kClay) text << "φ" << layer.phi;
    if (layer.kind != kSand) text << 'c' << layer.c0 << '+' << layer.gradient << "/m";
  }
  return text.str();
}

app::KouYaitaRow added_steel_row(bool large) {
  app::KouYaitaRow row;
  // The number 1 is what front_wall and anchor_pile put into their selection of added sections;
  // the two must stay the same for the selection to find this row.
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
  // As with the added steel section, this number is the one front_wall selects from the added PC
  // sections.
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

// Replaces the whole selection, so nothing of the sample's own choice remains. An empty list
// leaves a count of 0, meaning no section from that table. The list must not be longer than the
// table's entries.
void choose(app::SectionSelectionTable& table, std::initializer_list<std::int16_t> numbers) {
  table = {};
  for (std::int16_t number : numbers) table.entries[static_cast<std::size_t>(table.count++)] = number;
}

// A user-added section carries no shape from which its corroded section
// could be drawn: its section after corrosion is the given share of it.
void take_reduction_rates(app::ProjectData& project) {
  // The share is the reduction rate of 80 that make_design stores before the members are drawn.
  // The method belongs to fields_of_the_make_up, so draw_coded_fields does not replace it later.
  project.corrosion.corroded_section_method = kFromResidualSection;
}

void add_steel_section(Design& design, bool large) {
  // The table is used with a single row, shared by the front wall and the anchorage. A second call
  // would replace the first section, which is why anchor_pile checks the row count before calling.
  design.added_steel.rows[0] = added_steel_row(large);
  design.added_steel.row_count = 1;
  take_reduction_rates(design.project);
}

// Draws the kind of front wall, fills in the inputs that kind needs and returns its name for the
// summary. It has to run before anchor_pile, which looks at whether an added steel section is
// already there.
std::string front_wall(Picker& pick, Design& design) {
  app::FrontSheetPile& wall = design.project.front_sheet_pile;
  // Nine kinds are equally likely; 5 has no case of its own and falls to the default, the added PC
  // section. The order of the cases has no effect, but a changed number would give existing seeds
  // another wall.
  switch (pick.index(9)) {
    case 6:
      wall.front_pile_designation = kZType;
      return "Z形";
    case 7:
      wall.front_pile_designation = kPcJisSaltResistant;
      return "PC矢板(JIS準拠品)";
    case 8:
      wall.front_pile_designation = kPcJis;
      return "PC矢板(JIS)";
    case 0:
      wall.front_pile_designation = kUType;
      wall.front_u_pile_type = pick.one_of<std::int16_t>({0, 2});
      return "U形";
    case 1:
      wall.front_pile_designation = kSteelFromList;
      choose(wall.front_steel_selection, {16, 17});
      // Both lists are set in each of the list cases: one gets the sections to try and the other
      // is emptied, so that a selection carried over from the sample does not mix in.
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
      // Thick enough for the samples' corrosion over 50 years unprotected.
      wall.pipe_sheet_piles[0] = {1000.0, 16.0, kPipeJointPT, 0.0, 0.0, 0.0, 0.0};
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
  // Passes the stored member and not the drawn value, since page_words finds the field by its
  // address.
  text = "控え矢板 " + page_words(design.project, anchorage.anchorage_embedment_method);
  // As in front_wall, one of nine kinds with equal chance. Here 4 falls to the default, the
  // H-shaped steel piles.
  switch (pick.index(9)) {
    case 5:
      anchorage.anchorage_designation = kZType;
      return text + " Z形";
    case 6:
      anchorage.anchorage_designation = kPcJisSaltResistant;
      return text + " PC矢板(JIS準拠品)";
    case 7:
      anchorage.anchorage_designation = kPcJis;
      return text + " PC矢板(JIS)";
    case 8:
      anchorage.anchorage_designation = kPcFromList;
      choose(anchorage.anchorage_pc_selection, {3, 4, 9, 10});
      choose(anchorage.anchorage_added_pc_selection, {});
      return text + " PC矢板(一覧)";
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
      // When the front wall already brought an added section, the anchorage shares it and so uses
      // the large one. Adding the small one then would overwrite the row the front wall depends
      // on.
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
  // Keeps the tie below the top of the plate: with the low tie at 0.5 the top is 1.0, otherwise
  // the tie is at 1.5 and the top at 2.0 or 2.5. The low case takes no number from the stream for
  // the top.
  plate.plate_top_level = low_tie ? 1.0 : pick.one_of({2.0, 2.5});
  plate.plate_bottom_level = plate.plate_top_level - pick.one_of({4.0, 5.0, 6.0});
  plate.plate_tie_level = design.project.basic_conditions.tie_level;
  plate.plate_check_method = pick.one_of<std::int16_t>({0, 1});
  const bool checked = pick.chance(60);
  // Kept in the design and not in the project, where slice_features reads it to decide whether the
  // plate's check method counts as exercised.
  design.plate_section_check = checked;
  return "控え版 " + fixed(plate.plate_top_level, 1) + "～" + fixed(plate.plate_bottom_level, 1) +
         (plate.plate_check_method == 0 ? " 許容応力度法" : " 限界状態設計法") +
         (checked ? " 断面照査あり" : " 断面照査なし");
}

std::string pile_group(Picker& pick, Design& design, bool low_tie) {
  app::AnchorPileGroup& group = design.project.anchor_pile_group;
  // The cap is 2 m thick and the tie meets it 0.5 m above its bottom in both cases: 2.0 to 0.0
  // with the tie at 0.5, or 3.0 to 1.0 with the tie at 1.5.
  group.cap_top_level = low_tie ? 2.0 : 3.0;
  group.cap_bottom_level = group.cap_top_level - 2.0;
  group.group_tie_level = design.project.basic_conditions.tie_level;
  const bool h_piles = pick.chance(50);
  group.group_pile_kind = static_cast<std::int16_t>(h_piles ? formats::kGroupHPiles : formats::kGroupPipePiles);
  for (std::size_t pile = 0; pile < 2; ++pile) {
    // The pile ends stay 1 m above the bottom of the soil profile at -30.0. The H-pile dimensions
    // are filled in for both pile kinds, though the group may use steel pipes.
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
  // Has to be set before seismic_conditions runs, which reads the mode to decide whether kh may
  // come from factors and how many methods for the apparent kh may be drawn.
  project.cal_mode = kRiverMode;
  project.basic_conditions.design_standard = formats::kPortStandard;
  project.basic_conditions.water_unit_weight = 9.8;
  project.seismic_conditions.seismic_kh_method = 0;
  app::Corrosion& corrosion = project.corrosion;
  corrosion.corroded_section_method = kFromResidualSection;
  corrosion.front_corrosion_allowance = {1.0, 1.0, 0.0};
  corrosion.member_corrosion_allowance = {1.0, 1.0, 1.0, 1.0, 0.0, 0.0};
}

std::string seismic_conditions(Picker& pick, app::ProjectData& project, bool band_clay) {
  // The band-clay family is seismic without a draw, because its clay method matters in that case
  // alone. The short-circuit means that no number is taken from the stream for it.
  project.basic_conditions.case_seismic = band_clay || pick.chance(85) ? 1 : 0;
  if (project.basic_conditions.case_seismic == 0) return "常時のみ";
  app::SeismicConditions& seismic = project.seismic_conditions;
  const double kh = pick.one_of({0.10, 0.12, 0.15, 0.20});
  seismic.design_kh = kh;
  // The first factor carries kh and the next two are 1.0, so their product is the same kh as the
  // one given directly.
  seismic.regional_kh_factors = {kh, 1.0, 1.0, 0.0};
  std::string text = "震度" + fixed(kh, 2);
  if (project.cal_mode == kPortMode && pick.chance(30)) {
    seismic.seismic_kh_method = 1;
    seismic.regional_kh_factors = {pick.one_of({0.10, 0.15}), pick.one_of({1.0, 1.2}), pick.one_of({1.0, 1.2}), 0.0};
    text = "震度(係数から)";
  }
  // River designs have no proposal of Arai and Yokoi.
  seismic.apparent_kh_method = static_cast<std::int16_t>(pick.index(project.cal_mode == kRiverMode ? 3 : 4));
  // The value is drawn where the method is 0, the one that takes a given apparent kh; with the
  // other methods the sample's value stays.
  if (seismic.apparent_kh_method == 0) seismic.apparent_kh = pick.one_of({0.20, 0.25, 0.28});
  seismic.kh_digits = pick.one_of<std::int16_t>({2, 3});
  seismic.clay_seismic_formula = static_cast<std::int16_t>(pick.index(3));
  // For the band family the index picks an entry of the list, giving code 0 or 3; otherwise the
  // index is the code itself, 0 to 3. Either branch takes one number from the stream.
  seismic.clay_seismic_method = band_clay ? kBandInterpolatingMethods[static_cast<std::size_t>(pick.index(2))]
                                          : static_cast<std::int16_t>(pick.index(4));
  seismic.negative_root_method = static_cast<std::int16_t>(pick.index(4));
  seismic.okabe_passive_angle = pick.chance(30) ? 1 : 0;
  seismic.clay_compare_upper = static_cast<std::int16_t>(pick.index(2));
  seismic.clay_compare_deep = static_cast<std::int16_t>(pick.index(2));
  // Pointers are listed instead of values so that page_words can recognise the fields by address.
  for (const std::int16_t* member :
       {&seismic.apparent_kh_method, &seismic.clay_seismic_formula, &seismic.clay_seismic_method,
        &seismic.negative_root_method, &seismic.okabe_passive_angle, &seismic.clay_compare_upper,
        &seismic.clay_compare_deep}) {
    text += " " + page_words(project, *member);
  }
  return text;
}

// The first clay layer's cohesion rises from none at its top: a clay point
// without cohesion, where no formula gives a seismic collapse angle.
std::string clay_without_cohesion_at_top(Picker& pick, app::ProjectData& project, std::vector<Layer>& layers,
                                         double seabed) {
  // Looks for clay proper; c-φ soil does not count. Without clay the design stays as it is, and
  // the summary says so.
  const auto clay = std::find_if(layers.begin(), layers.end(), [](const Layer& l) { return l.kind == kClay; });
  if (clay == layers.end()) return "粘土なし";
  clay->c0 = 0.0;
  clay->gradient = pick.one_of({1.0, 3.0});
  // The layers were passed by reference and now hold the new cohesion, but the soil tables still
  // have the old copies. The caller's summary and a later replacement soil read the changed
  // layers.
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
    // Leaves out the layers that the backfill replaces completely. With the backfill down to -4
    // and tops 3, -3 and -6, the layer from 3 ends at -3 and goes, the one from -3 is cut to start
    // at -4 and the one from -6 stays whole.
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
  // Recounts with the replacement rows in place, since given_pressures sizes its replacement table
  // by the third count.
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
  // Depth is measured from the top of the first row for the whole table, not from each layer, so
  // the pressure runs on without a jump from one row to the next.
  const double first_top = layers[0].top_level;
  // Fills the ordinary and the seismic table; the third one of the array is not touched.
  for (std::size_t c = 0; c < 2; ++c) {
    app::ArbitraryPressureTable& table = pair[c];
    table = {};
    table.row_count = static_cast<std::int16_t>(count);
    for (std::size_t r = 0; r < static_cast<std::size_t>(count); ++r) {
      const double top = layers[r].top_level;
      const double low = r + 1 < static_cast<std::size_t>(count) ? layers[r + 1].top_level : bottom;
      table.levels[r] = {top, low, 0.0};
      // With 3.0 at the top and 5.0 per metre, a first layer from 3.0 to -1.0 gets 3.0 above and
      // 3.0 + 5.0 * 4 = 23.0 below. The next row starts with 23.0.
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
  // Runs after set_soil and replacement_soil, because the tables follow the rows, the counts and
  // the bottom level those have stored.
  project.basic_conditions.arbitrary_pressure_flag = 1;
  const app::SoilLayers& soil = project.soil_layers;
  auto& tables = project.arbitrary_pressure.arbitrary_tables;
  const double bottom = project.basic_conditions.last_layer_bottom_level;
  const double active = pick.one_of({4.0, 5.0, 6.0});
  const double passive = pick.one_of({25.0, 35.0});
  // The seismic case loads the wall more and supports it less: an active gradient of 5.0 becomes
  // 6.5, and on the sea side a passive one of 35.0 becomes 28.0.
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
    // The two tables of the plate follow the soil it stands in, which is the replacement soil when
    // there is one. Rows and count must come from the same choice.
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

// The coded fields whose choices follow from the design's make-up (its
// sample, mode, members, cases and seismic methods), drawn with it above.
std::vector<const std::int16_t*> fields_of_the_make_up(const app::ProjectData& p) {
  // The addresses point into `p` and are compared with those of the page fields, so they hold
  // while that project stays where it is. A coded field that newly gets its value above has to be
  // added here, or draw_coded_fields would draw it again and the design would no longer fit its
  // summary.
  return {&p.basic_conditions.anchorage_type,
          &p.basic_conditions.design_standard,
          &p.basic_conditions.arbitrary_pressure_flag,
          &p.basic_conditions.case_seismic,
          &p.basic_conditions.case_towing,
          &p.soil_layers.replacement_soil,
          &p.front_sheet_pile.front_pile_designation,
          &p.anchorage.anchorage_designation,
          &p.anchorage.anchorage_embedment_method,
          &p.anchor_pile_group.group_pile_kind,
          &p.seismic_conditions.seismic_kh_method,
          &p.seismic_conditions.apparent_kh_method,
          &p.seismic_conditions.clay_seismic_formula,
          &p.seismic_conditions.clay_seismic_method,
          &p.seismic_conditions.negative_root_method,
          &p.seismic_conditions.okabe_passive_angle,
          &p.seismic_conditions.clay_compare_upper,
          &p.seismic_conditions.clay_compare_deep,
          &p.seismic_conditions.kh_digits,
          &p.anchor_plate.plate_check_method,
          &p.corrosion.corroded_section_method};
}

// Whether the pages of the design show the field: the anchorage pages only
// for their own anchorage type, the joints of the steel-pipe sheet piles only
// for a wall of them.
bool field_in_use(const pages::CodedField& field, app::ProjectData& project) {
  // This field is tied to the kind of wall and not to an anchorage type, so it is recognised by
  // address before the general rule. A field that names no anchorage type is in use for all of
  // them.
  if (&field.field(project) == &project.front_sheet_pile.pipe_sheet_piles[0].joint_code) {
    return project.front_sheet_pile.front_pile_designation == kPipeSheetPiles;
  }
  return !field.anchorage || *field.anchorage == app::anchorage_type_of(project.basic_conditions);
}

// The inputs the chosen codes need, as a user choosing them fills them in.
void fill_companion_inputs(Picker& pick, Design& design) {
  // Runs after the coded fields are drawn, since it reads the tie kind, the joint code and the
  // embedment method and may correct some of the drawn codes. Inputs tested for being 0 or less
  // keep the sample's value when it has one; the others are overwritten.
  app::ProjectData& project = design.project;
  app::BasicConditions& basic = project.basic_conditions;
  const double hwl = basic.design_water_level[0];
  const double lwl = basic.design_water_level[1];
  // Places the third water level between low and high water: with 0.0 and 2.0 and a share of 0.5
  // it is 1.0. make_design has left it at 0 until now.
  basic.design_water_level[2] = lwl + pick.one_of({0.5, 0.8}) * (hwl - lwl);
  basic.anchorage_tie_level = basic.tie_level;
  project.tie_and_wale.tie_angle_section = 0.0;
  if (basic.consolidation_coefficient <= 0.0) basic.consolidation_coefficient = 0.3;

  app::FrontSheetPile& front = project.front_sheet_pile;
  front.virtual_seabed_level = {basic.design_seabed_level[0] - 1.0, basic.design_seabed_level[1] - 1.0, 0.0};
  // The pick happens only when the sample has no value, so samples may differ in how many numbers
  // they take from the stream here.
  if (front.rowe_subgrade_coefficient <= 0.0) front.rowe_subgrade_coefficient = pick.one_of({20.0, 50.0});
  for (double& factor : front.deflection_safety_factor) {
    if (factor <= 0.0) factor = 1.2;
  }

  app::PipeSheetPileRow& first_pipe = front.pipe_sheet_piles[0];
  if (first_pipe.joint_code == kGivenJointSpacing) first_pipe.joint_spacing = 200.0;

  app::TieAndWale& tie = project.tie_and_wale;
  tie.tie_load_width_piles = pick.one_of<std::int16_t>({1, 2});
  app::TaiZaiKind& members = design.ties.kinds[static_cast<std::size_t>(tie.tie_kind)];
  // Makes sure that the drawn kind of tie has a member to try. If section 1 is not selected yet,
  // it takes the first place and replaces what was there.
  if (std::ranges::find(members.selected, std::int16_t{1}) == members.selected.end()) members.selected[0] = 1;

  app::Anchorage& anchorage = project.anchorage;
  // The coefficient can be given directly or derived from several soil values, depending on the
  // drawn method. All of these inputs are filled in, so whichever method was drawn finds its own.
  anchorage.kh_direct = 30000.0;
  anchorage.kh_n_yokoyama = anchorage.kh_n_1500 = anchorage.kh_n_road_bridge = anchorage.kh_n_fukuoka = 10.0;
  anchorage.kh_cohesion = 50.0;
  anchorage.kh_e0 = 28000.0;
  anchorage.lateral_constant = 3000.0;
  anchorage.lateral_mean_n = 10.0;
  anchorage.lateral_n_increase = 1.0;
  anchorage.allowable_displacement = {5.0, 5.0, 5.0, 0.0};
  anchorage.anchorage_embedment_depth = pick.one_of({8.0, 10.0, 12.0});
  if (anchorage.road_bridge_loading_width <= 0.0) anchorage.road_bridge_loading_width = 1.0;
  anchorage.road_bridge_alpha = {1.0, 2.0, 0.0};

  app::AnchorPileGroup& group = project.anchor_pile_group;
  group.group_kh_direct = 30000.0;
  group.group_kh_n_yokoyama = group.group_kh_n_1500 = group.group_kh_n_road_bridge = group.group_kh_n_fukuoka = 10.0;
  group.group_kh_cohesion = 50.0;
  group.group_kh_e0 = 28000.0;
  group.group_alpha = {1.0, 2.0, 0.0};
  // The bearing of the pile tips, by pile (push-in, pull-out).
  for (std::size_t pile = 0; pile < 2; ++pile) {
    for (auto& n_values : group.bearing_n_values) {
      if (n_values[pile] <= 0.0) n_values[pile] = 30.0;
    }
    if (group.bearing_qu[0][pile] <= 0.0) group.bearing_qu[0][pile] = 400.0;
    if (group.embedded_eta[pile] <= 0.0) group.embedded_eta[pile] = 1.0;
    if (group.bored_ratio[pile] <= 0.0) group.bored_ratio[pile] = 2.0;
  }

  app::Corrosion& corrosion = project.corrosion;
  corrosion.cathodic_protection_rate = pick.one_of({0.8, 0.9});
  // The thin Z-type sections lose all their section in the samples' life
  // without cathodic protection.
  if (front.front_pile_designation == kZType) corrosion.cathodic_protection = 1;
  corrosion.cathodic_protection_years = pick.one_of<std::int16_t>({20, 30});

  // The rise of the active failure plane as the embedment method allows it.
  const int method = basic.embedment_method;
  for (std::int16_t* rise :
       {&anchorage.anchorage_rise_position, &project.anchor_plate.plate_rise_position, &group.group_rise_position}) {
    *rise = pages::fitted_rise_position(*rise, method);
  }
}

// Every other coded field of the pages the design fills takes one of its
// choices. The line names, in the pages' words, the choices that differ from
// the sample's.
std::string draw_coded_fields(Picker& pick, Design& design, const app::ProjectData& sample) {
  // Works in two passes: the first draws the codes, the second describes them. The companion
  // inputs come between, so the text shows the codes after their corrections, for example cathodic
  // protection switched on for a Z-type wall.
  app::ProjectData& project = design.project;
  const std::vector<const std::int16_t*> make_up = fields_of_the_make_up(project);
  for (const pages::CodedField& field : pages::coded_fields()) {
    std::int16_t& value = field.field(project);
    // A skipped field takes no number from the stream. The draws follow the order of
    // pages::coded_fields, so reordering that list gives the same seed other designs.
    if (!field_in_use(field, project) || std::ranges::find(make_up, &value) != make_up.end()) continue;
    value = static_cast<std::int16_t>(
        field.choices[static_cast<std::size_t>(pick.index(static_cast<int>(field.choices.size())))].code);
  }
  fill_companion_inputs(pick, design);
  // A copy is needed because the fields are reached through a project that can be changed, while
  // the sample is constant.
  app::ProjectData base = sample;
  std::string text;
  for (const pages::CodedField& field : pages::coded_fields()) {
    const std::int16_t value = field.field(project);
    if (!field_in_use(field, project) || value == field.field(base)) continue;
    // The fields of the make-up are already described in the main part of the summary.
    if (std::ranges::find(make_up, &field.field(project)) != make_up.end()) continue;
    text += " " + field.caption + ":" + pages::words_of(field, value);
  }
  return text;
}

// The joint efficiencies of anchor sheet piles (for the embedment and for
// the section's I and Z).
std::string joint_efficiencies(Picker& pick, app::Anchorage& anchorage) {
  const double alpha = pick.one_of({0.6, 0.8, 1.0});
  anchorage.joint_efficiency_embedment = anchorage.joint_efficiency_section_i = alpha;
  anchorage.joint_efficiency_section_z = alpha;
  return "継手効率" + fixed(alpha, 2);
}

// Forces other than earth and water pressure on the wall, by case.
std::string other_forces(Picker& pick, app::ProjectData& project) {
  const double force = pick.one_of({5.0, 10.0, 20.0});
  const double level = pick.one_of({2.0, 0.0});
  app::OtherForces& forces = project.other_forces;
  // Clears the sample's forces first, so that the one force below is the only one. It is entered
  // alike in the ordinary and the seismic rows.
  forces = {};
  for (auto* rows : {&forces.normal_forces, &forces.seismic_forces}) {
    (*rows)[0].force_name = app::fixed_text("係船力", app::kForceNameChars);
    (*rows)[0].horizontal_force = force;
    (*rows)[0].acting_level = level;
  }
  return "その他の外力" + fixed(force, 1) + "kN/m@" + fixed(level, 1);
}

// The service lives of the members and the wall, and the significant digits
// of the corroded sections.
std::string service_lives(Picker& pick, app::Corrosion& corrosion) {
  // The pipe sheet piles of 14 mm would corrode through in 50 years.
  const std::int16_t years = pick.one_of<std::int16_t>({30, 40});
  corrosion.front_service_life = years;
  // All members get the same life as the front wall, so one number in the summary describes them.
  for (std::int16_t& life : corrosion.member_service_life) life = years;
  corrosion.significant_digits = pick.one_of<std::int16_t>({0, 2, 3});
  return "耐用年数" + std::to_string(years) + "年 有効桁数" + std::to_string(corrosion.significant_digits);
}

// The order matters: kPlateSample is a position in this list, and the random choice of a sample is
// an index into it. Another length or order gives existing seeds other designs.
constexpr std::array<const char*, 5> kSamples = {"SAMPLE.zd2", "SAMPLE_PHRI.zd2", "SAMPLE_CHANG.zd2",
                                                 "SAMPLE_PLATE.zd2", "SAMPLE_GROUP.zd2"};
constexpr std::size_t kPlateSample = 3;
// Every so many designs the questions of the run take the answers that stop
// safely; the others go on as a user would.
constexpr int kSafeAnswersEvery = 20;

// What a design starts from: a sample with the tie and wale tables that belong to it. It is read
// once and copied for each design, so changes to a design never reach it.
struct Base {
  app::ProjectData project;
  app::TaiZaiTable ties;
  app::HroksTable wales;
};

app::FileResult read_sample(const fs::path& program_folder, const char* file, Base& base) {
  std::vector<std::string> lines;
  // The catalogs of all tie kinds and of the wales are loaded before the project, because openfile
  // takes the filled tables. The first failure is returned at once.
  for (std::int16_t kind = formats::kTieRodCode; kind <= formats::kTieRopeCode; ++kind) {
    if (app::FileResult r = app::LoadTaiZaiCatalog(program_folder, kind, base.ties, lines); !r) return r;
  }
  if (app::FileResult r = app::LoadHroksCatalog(program_folder, base.wales); !r) return r;
  return app::openfile(program_folder / file, base.project, base.ties, base.wales);
}

Design make_design(const std::array<Base, kSamples.size()>& bases, std::uint32_t seed, int number) {
  // Unsigned arithmetic wraps without error. Seed 1 with design 5 starts the engine at 1000008,
  // and seed 2 with design 5 at 2000011.
  Picker pick(seed * 1000003u + static_cast<std::uint32_t>(number));
  const bool band_clay = of_band_clay_family(number);
  // The band-clay family is about the anchor plate, so it takes that sample without drawing and
  // its later picks come one number earlier in the stream.
  const std::size_t sample =
      band_clay ? kPlateSample : static_cast<std::size_t>(pick.index(static_cast<int>(kSamples.size())));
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
  // One draw settles the mode: 0 to 34 is river (35 %), 35 to 54 fishing port (20 %) and the rest
  // port (45 %). A fishing port changes the design standard and keeps the sample's mode.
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
    // One of four depths is the short one, so about 5 in 100 designs have it. slice_features
    // compares with the same constant for equality, which works because the value is stored
    // unchanged.
    project.front_sheet_pile.front_embedment_depth = pick.one_of({kShortEmbedment, 8.0, 10.0, 12.0});
    front += " 根入れ" + fixed(project.front_sheet_pile.front_embedment_depth, 1) + "m指定";
  }
  const std::string seismic = seismic_conditions(pick, project, band_clay);

  std::string anchorage;
  // The anchorage type comes from the sample and is not drawn, so each design gets the members of
  // the type it already has.
  switch (app::anchorage_type_of(basic)) {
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
  // The order of these options matters. The cohesion changes `layers` and the tables, the
  // replacement soil copies the layers below it, and the given pressures follow the final rows and
  // counts.
  if (extra.chance(15)) more += " " + clay_without_cohesion_at_top(extra, project, layers, seabed);
  if (extra.chance(25)) {
    // Dredged and river-channel beds fall at 1:2.5 (21.8 degrees) and 1:2.
    basic.seabed_slope_angle = extra.one_of({-5.0, 5.0, 10.0, 21.8, 26.6});
    more += " 海底勾配" + fixed(basic.seabed_slope_angle, 1) + "度";
  }
  if (extra.chance(25)) more += " " + replacement_soil(extra, project, layers);
  if (extra.chance(20)) more += " " + given_pressures(extra, project);
  // The towing case does not go with PC sheet piles of an anchorage.
  const bool pc_anchorage = app::anchorage_type_of(basic) == formats::kAnchorPile &&
                            project.anchorage.anchorage_designation >= kPcJisSaltResistant &&
                            project.anchorage.anchorage_designation <= kPcFromList;
  if (extra.chance(25) && !pc_anchorage) more += " " + towing(extra, basic);
  // The choices of every other coded field of the pages, from a stream of
  // their own again.
  Picker coded(seed * 7919u + static_cast<std::uint32_t>(number) * 104729u + 1u);
  if (coded.chance(20)) more += " " + other_forces(coded, project);
  if (coded.chance(30)) more += " " + service_lives(coded, project.corrosion);
  if (app::anchorage_type_of(basic) == formats::kAnchorPile && coded.chance(40)) {
    more += " " + joint_efficiencies(coded, project.anchorage);
  }
  // Comes last because the companion inputs depend on everything chosen before. The comparison is
  // made with the untouched sample, not with the changed project.
  more += draw_coded_fields(coded, design, bases[sample].project);
  // Designs 19, 39, 59 and so on stop safely. These numbers are odd and the band-clay family has
  // multiples of 8, so no design is both.
  design.safe_answers = number % kSafeAnswersEvery == kSafeAnswersEvery - 1;
  if (design.safe_answers) more += " 安全側の回答";

  project.job_title = app::fixed_text("掃引設計 " + std::to_string(number), app::kJobTitleChars);
  design.summary = "設計" + std::to_string(number) + ": " + mode + " 海底" + fixed(seabed, 1) + " LWL" + fixed(lwl, 1) +
                   " HWL" + fixed(basic.design_water_level[0], 1) + " タイ" + fixed(basic.tie_level, 1) + " | " +
                   front + " | " + anchorage + " | " + seismic + " | 土層" + profile_text(layers) +
                   (more.empty() ? "" : " |" + more);
  return design;
}

}  // namespace

std::vector<Design> generate_designs(const fs::path& program_folder, std::uint32_t seed, int count) {
  std::array<Base, kSamples.size()> bases;
  for (std::size_t i = 0; i < kSamples.size(); ++i) {
    // One unreadable sample gives an empty list for the whole call, since designs from the
    // remaining samples would not be those the seed stands for.
    if (!read_sample(program_folder, kSamples[i], bases[i])) return {};
  }
  std::vector<Design> designs;
  // Numbers start at 0 and do not depend on `count`, so a run of 200 begins with the same 100
  // designs as a run of 100.
  for (int number = 0; number < count; ++number) designs.push_back(make_design(bases, seed, number));
  return designs;
}

app::FileResult write_design(Design& design, const fs::path& folder) {
  const fs::path project_file = folder / kProjectFileName;
  if (app::FileResult r = app::savefile(project_file, design.project, design.ties, design.wales); !r) return r;
  // A design without an added section gets no file for it. An error ends the writing at once, and
  // the files written before it stay in the folder.
  if (design.added_steel.row_count > 0) {
    if (app::FileResult r = app::WriteKytFile(folder / "DESIGN.KYT", design.added_steel); !r) return r;
  }
  if (design.added_pc.row_count > 0) {
    if (app::FileResult r = app::WritePcyFile(folder / "DESIGN.PCY", design.added_pc); !r) return r;
  }
  return {};
}

std::vector<ChoiceCount> count_choices(std::vector<Design>& designs, const std::vector<bool>& reached) {
  const auto& fields = pages::coded_fields();
  // Finds the page field of the anchorage type by comparing addresses within a throwaway project.
  // It supplies the words for the type in the names below; without it the plain captions are used.
  const auto type_field = std::ranges::find_if(fields, [](const pages::CodedField& field) {
    app::ProjectData probe;
    return &field.field(probe) == &probe.basic_conditions.anchorage_type;
  });
  std::vector<ChoiceCount> counts;
  for (std::size_t f = 0; f < fields.size(); ++f) {
    const pages::CodedField& field = fields[f];
    // The fields of an anchorage page are named with their anchorage type.
    const std::string name =
        field.anchorage && type_field != fields.end()
            ? pages::words_of(*type_field, formats::anchorage_code(*field.anchorage)) + " " + field.caption
            : field.caption;
    for (const pages::CodedChoice& choice : field.choices) {
      // An entry is made for every choice, also one that no design took: its count of 0 shows the
      // gap.
      ChoiceCount count{f, name, choice.words};
      for (std::size_t i = 0; i < designs.size(); ++i) {
        app::ProjectData& project = designs[i].project;
        // A field that the design's pages do not show still holds a value, but it has no effect
        // there and is not counted.
        if (!field_in_use(field, project) || field.field(project) != choice.code) continue;
        ++count.drawn;
        // A design beyond the end of `reached` counts as drawn but not reached, so a shorter list
        // is accepted.
        count.reached += i < reached.size() && reached[i];
      }
      counts.push_back(count);
    }
  }
  return counts;
}

namespace {

// Whether a clay or c-φ layer with cohesion at its top starts above the sea
// bottom behind the wall: the anchorage's earth-pressure chapter computes its
// seismic collapse angle by the formula.
bool has_cohesive_layer_above_the_sea_bottom(const app::ProjectData& p) {
  const auto& layers = p.soil_layers;
  // Limits the search to the rows in use, as the table has a fixed size and its remaining rows
  // describe no soil.
  const auto rows = std::span(layers.active_layers).first(static_cast<std::size_t>(layers.soil_layer_count[0]));
  return std::ranges::any_of(rows, [&](const app::SoilLayerRow& row) {
    // Both comparisons are strict. With the sea bottom at -6, a clay from -4 with cohesion 20
    // counts, while one starting at -6 or one with no cohesion at its top does not.
    return row.soil_kind != kSand && row.strength[1] > 0 &&
           row.top_level > p.basic_conditions.design_seabed_level[0];
  });
}

// What a design adds to the slice: its anchorage type and the type's
// method, its embedment method, the plate's band-clay family, a short given
// embedment, a cohesive layer above the sea bottom behind an anchor pile in the
// seismic case.
std::set<std::string> slice_features(Design& design) {
  app::ProjectData& p = design.project;
  std::set<std::string> features;
  const formats::AnchorageType type = app::anchorage_type_of(p.basic_conditions);
  // The word before the number keeps equal codes of different fields apart: "type1" and
  // "embedment1" are two features.
  features.insert("type" + std::to_string(p.basic_conditions.anchorage_type));
  features.insert("embedment" + std::to_string(p.basic_conditions.embedment_method));
  if (type == formats::kAnchorPile) features.insert("pile" + std::to_string(p.anchorage.anchorage_embedment_method));
  // The check method counts only with the section check switched on, since without it the design
  // would claim a method its run is not asked to check.
  if (type == formats::kAnchorPlate && design.plate_section_check) {
    features.insert("plate" + std::to_string(p.anchor_plate.plate_check_method));
  }
  if (type == formats::kAnchorPileGroup) features.insert("group" + std::to_string(p.anchor_pile_group.group_method));
  if (type == formats::kAnchorPlate && of_band_clay_family(design.number)) features.insert("band clay");
  if (p.front_sheet_pile.front_embedment_input != 0 && p.front_sheet_pile.front_embedment_depth == kShortEmbedment) {
    features.insert("short embedment");
  }
  if (type == formats::kAnchorPile && p.basic_conditions.case_seismic == 1 &&
      has_cohesive_layer_above_the_sea_bottom(p)) {
    features.insert("seismic clay behind an anchor pile");
  }
  return features;
}

}  // namespace

// Picks designs greedily: each round takes the one that adds the most features not covered yet.
// For designs with {a, b}, {b, c} and {a, b, c} the third is taken first and nothing is left to
// gain, so the slice has one design even when `count` is 2.
std::vector<Design> slice_of(std::vector<Design> designs, int count) {
  std::vector<std::set<std::string>> features;
  for (Design& design : designs) features.push_back(slice_features(design));
  std::set<std::string> covered;
  std::vector<std::size_t> chosen;
  while (static_cast<int>(chosen.size()) < count) {
    // The size of the list is no valid index and stands for "none found"; the search ends when a
    // round leaves it so.
    std::size_t best = designs.size();
    std::size_t best_gain = 0;
    for (std::size_t i = 0; i < designs.size(); ++i) {
      if (designs[i].safe_answers) continue;
      const auto adds = [&](const std::string& feature) { return !covered.contains(feature); };
      const auto gain = static_cast<std::size_t>(std::ranges::count_if(features[i], adds));
      // The strict comparison gives a tie to the lower index, so the same designs give the same
      // slice.
      if (gain > best_gain) {
        best = i;
        best_gain = gain;
      }
    }
    if (best == designs.size()) break;
    // From here on the chosen design adds nothing, so it cannot be chosen again. The moves at the
    // end rely on this, as they empty each chosen design once.
    covered.insert(features[best].begin(), features[best].end());
    chosen.push_back(best);
  }
  // Brings the slice back from the order of choice to the order in which the designs were
  // generated.
  std::ranges::sort(chosen);
  std::vector<Design> slice;
  for (std::size_t i : chosen) slice.push_back(std::move(designs[i]));
  return slice;
}

}  // namespace sweep
