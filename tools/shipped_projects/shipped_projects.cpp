#include "tools/shipped_projects/shipped_projects.h"

#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
#include "project/byte_text.h"
#include "project/section_catalogs.h"

namespace app {

namespace {

// Codes of the pages (see project_data.h).
constexpr std::int16_t kFreeEarthSupport = 0;
constexpr std::int16_t kRuleA = 0;
constexpr std::int16_t kResidualTwoThirds = 0;
constexpr std::int16_t kGeneralApparentKh = 1;
constexpr std::int16_t kHydrodynamicActs = 1;
constexpr std::int16_t kTwoDecimals = 2;
constexpr std::int16_t kUTypeSheetPile = 0;
constexpr std::int16_t kSteelFromLists = 2;
constexpr std::int16_t kWideUType = 2;
constexpr std::int16_t kAfterCorrosion = 1;
constexpr std::int16_t kHighTensile690 = 4;
constexpr std::int16_t kWidthGiven = 0;
constexpr std::int16_t kOrdinary = 0;
constexpr std::int16_t kExtraordinary = 1;
constexpr std::int16_t kChangsMethod = 2;
constexpr std::int16_t kKhFrom1500N = 2;
constexpr std::int16_t kDriven = 1;
constexpr std::int16_t kFinalBlow = 1;
constexpr std::int16_t kSkinFrictionH14 = 1;
constexpr std::int16_t kSand = 0;
constexpr std::int16_t kClay = 1;
// Plate bars: the page's lists of grades and of sizes (the sizes after the
// automatic choice).
constexpr std::int16_t kSD345 = 4;
constexpr std::int16_t kD22 = 6;
constexpr std::int16_t kD25 = 7;
constexpr std::int16_t kCTypeGround = 0;
constexpr std::int16_t kLateralConstantFromN = 1;
constexpr std::int16_t kPipeSheetPiles = 3;
constexpr std::int16_t kPipeJointPT = 2;
constexpr std::int16_t kProtected = 1;
constexpr std::int16_t kBearingLayer = 2;
constexpr std::int16_t kSY390 = 1;
constexpr std::int16_t kWideTypeIVCatalogNumber = 17;  // "Ⅳw型" of YAITA.D04

// The standard values every new project starts from.
void set_standard_choices(ProjectData& project) {
  project.cal_mode = 0;
  project.job_title = std::string(kJobTitleChars, ' ');

  BasicConditions& basic = project.basic_conditions;
  basic.design_standard = formats::kPortStandard;
  basic.anchorage_type = formats::anchorage_code(formats::kAnchorPile);
  basic.embedment_method = kFreeEarthSupport;
  basic.case_normal = 1;
  basic.case_seismic = 1;
  basic.case_towing = 0;
  basic.water_unit_weight = 10.1;  // sea water
  basic.surcharge_active = {10.0, 5.0, 0.0};
  basic.clay_collapse_angle_normal = {45.0, 45.0, 0.0};
  basic.clay_collapse_angle_seismic = {45.0, 45.0, 0.0};
  basic.clay_active_method_normal = 0;
  basic.wall_friction_normal = {15.0, -15.0, 0.0};
  basic.wall_friction_seismic = {15.0, -15.0, 0.0};
  basic.anchorage_wall_friction_normal = {15.0, -15.0, 0.0};
  basic.anchorage_wall_friction_seismic = {15.0, -15.0, 0.0};
  basic.consolidation_coefficient = 0.5;
  basic.arbitrary_pressure_flag = 0;
  basic.rounding_rule = kRuleA;
  basic.towing_tie_count = 1;
  basic.residual_water_method = kResidualTwoThirds;
  basic.anchorage_position_mode = 0;

  SeismicConditions& seismic = project.seismic_conditions;
  seismic.seismic_kh_method = 0;
  seismic.kh_rounding = 0;
  seismic.regional_kh_factors = {0.0, 1.0, 1.0, 0.0};
  seismic.apparent_kh_method = kGeneralApparentKh;
  seismic.hydrodynamic_pressure = kHydrodynamicActs;
  seismic.kh_digits = kTwoDecimals;

  FrontSheetPile& front = project.front_sheet_pile;
  front.front_pile_designation = kUTypeSheetPile;
  front.front_u_pile_type = kWideUType;
  front.front_material = 0;  // SY295
  front.front_safety_factor_switch = 0;
  front.correction_section_state = kAfterCorrosion;
  front.front_embedment_rounding = 0.5;
  front.virtual_seabed_method = 0;
  // The steel-pipe records the page shows are empty, as the page stores an
  // empty record (joint code 1); the last record is not on the page.
  for (std::size_t r = 0; r + 1 < front.pipe_sheet_piles.size(); ++r) front.pipe_sheet_piles[r].joint_code = 1;

  TieAndWale& tie = project.tie_and_wale;
  tie.tie_kind = formats::kTieRodIndex;
  tie.tie_material = kHighTensile690;
  tie.tie_load_width_mode = kWidthGiven;
  tie.tie_load_width = 1.8;
  tie.tie_load_width_piles = 3;
  tie.pile_distance_rounding = 0.5;
  tie.tie_tension_handling = {kOrdinary, kExtraordinary, kExtraordinary, 0};
  tie.wale_moment_divisor = 10.0;
  tie.wale_present = {1, 0, 0};

  Anchorage& anchorage = project.anchorage;
  anchorage.anchorage_embedment_method = kChangsMethod;
  anchorage.anchorage_designation = kUTypeSheetPile;
  anchorage.anchorage_u_pile_type = kWideUType;
  anchorage.anchorage_kh_method = kKhFrom1500N;
  anchorage.anchorage_embedment_rounding = 0.5;
  anchorage.joint_efficiency_flag = 1;
  anchorage.joint_efficiency_embedment = 1.0;
  anchorage.joint_efficiency_section_i = 1.0;
  anchorage.joint_efficiency_section_z = 1.0;

  AnchorPlate& plate = project.anchor_plate;
  plate.plate_safety_factor = {2.5, 2.0, 2.0, 0.0};
  plate.plate_check_method = 0;
  plate.bar_cover = {7.0, 7.0, 0.0};
  plate.bar_pitch = {250.0, 250.0, 0.0};
  plate.concrete_strength = 24.0;
  // Limit-state factors. gamma_c and gamma_s: [0] ultimate, [1] serviceability;
  // the others: [0] ultimate normal case, [1] ultimate seismic case, [2]
  // serviceability, where every factor is 1.0.
  plate.gamma_c = {1.3, 1.0, 0.0};
  plate.gamma_s = {1.0, 1.0, 0.0};
  plate.gamma_f = {{{1.1, 1.0, 1.0, 0.0}, {1.1, 1.0, 1.0, 0.0}, {0.0, 0.0, 0.0, 0.0}}};
  plate.gamma_b_bending = {1.15, 1.0, 1.0, 0.0};
  plate.gamma_b_shear = {1.3, 1.15, 1.0, 0.0};
  plate.gamma_i = {1.1, 1.0, 1.0, 0.0};
  plate.crack_width_coefficient = 0.0035;  // corrosive environment: 0.0035c
  plate.crack_check_code = 1;
  plate.plate_surcharge_pressure = {1, 0, 0};
  plate.plate_surcharge_angle = {1, 0, 0};

  AnchorPileGroup& group = project.anchor_pile_group;
  group.group_method = 0;
  group.concrete_unit_weight = 24.5;
  group.pile_head_spring = 0;
  group.group_pile_kind = formats::kGroupPipePiles;
  group.qu_divisor = 80.0;
  group.driving_method = kDriven;
  group.bored_tip_method = kFinalBlow;
  group.skin_friction_code = kSkinFrictionH14;
  group.embedded_eta = {1.0, 1.0, 0.0};

  Corrosion& corrosion = project.corrosion;
  corrosion.cathodic_protection = 0;
  corrosion.cathodic_protection_rate = 90.0;
  corrosion.front_corrosion_speed = {0.3, 0.02, 0.0};
  corrosion.front_service_life = 50;
  corrosion.member_corrosion_speed = {0.02, 0.02, 0.02, 0.1, 0.0, 0.0};
  corrosion.member_service_life = {50, 50, 50, 50, 0, 0};
  corrosion.corroded_section_method = 0;
  corrosion.significant_digits = 3;
}

SoilLayerRow sand(double top, double wet, double saturated, double phi) {
  return {top, {wet, saturated, 0.0}, kSand, {phi, 0.0, 0.0, 0.0}};
}

SoilLayerRow clay(double top, double wet, double saturated, double c0, double k) {
  return {top, {wet, saturated, 0.0}, kClay, {0.0, c0, k, 0.0}};
}

}  // namespace

ProjectData template_project() {
  ProjectData project;
  set_standard_choices(project);
  return project;
}

ProjectData sample_quay() {
  ProjectData project = template_project();
  project.job_title = fixed_text("控え矢板式岸壁 (-7.5m) 設計例", kJobTitleChars);

  BasicConditions& basic = project.basic_conditions;
  basic.design_water_level = {1.5, 0.0, 0.0, 0.0};  // H.W.L., L.W.L.; R.W.L. +1.00
  basic.superstructure_top_level = 3.0;
  basic.sheet_pile_top_level = 2.0;
  basic.tie_level = 1.5;
  basic.anchorage_top_offset = 0.5;
  basic.design_seabed_level = {-7.5, -7.5, 0.0};
  basic.cohesion_reference_level = -12.0;
  basic.last_layer_bottom_level = -30.0;
  basic.anchorage_tie_level = 1.5;

  project.seismic_conditions.design_kh = 0.15;
  project.seismic_conditions.regional_kh_factors = {0.15, 1.0, 1.0, 0.0};

  // Anchor sheet piles chosen from the lists: U types II and III and wide II.
  Anchorage& anchorage = project.anchorage;
  anchorage.anchorage_designation = kSteelFromLists;
  anchorage.anchorage_steel_selection.entries[0] = 2;
  anchorage.anchorage_steel_selection.entries[1] = 3;
  anchorage.anchorage_steel_selection.entries[2] = 15;
  anchorage.anchorage_steel_selection.count = 3;
  anchorage.kh_n_1500 = 10.0;

  project.tie_and_wale.wale_present = {1, 1, 0};

  SoilLayers& soil = project.soil_layers;
  soil.active_layers[0] = sand(3.0, 18.0, 20.0, 30.0);   // backfill
  soil.active_layers[1] = sand(-4.0, 18.0, 19.0, 32.0);  // loose sand
  soil.active_layers[2] = clay(-12.0, 16.0, 16.0, 40.0, 2.0);
  soil.active_layers[3] = sand(-18.0, 19.0, 20.0, 35.0);  // bearing sand
  soil.passive_layers[0] = sand(-7.5, 18.0, 19.0, 30.0);
  soil.passive_layers[1] = clay(-12.0, 16.0, 16.0, 40.0, 2.0);
  soil.passive_layers[2] = sand(-18.0, 19.0, 20.0, 35.0);
  recount_soil_layers(soil);
  return project;
}

namespace {

// Cathodic protection of efficiency 0.9 over the whole service life: the
// sea-side rate of 0.3 mm a year would otherwise eat 15 mm of the front wall
// in 50 years.
void protect_cathodically(ProjectData& project) {
  Corrosion& corrosion = project.corrosion;
  corrosion.cathodic_protection = kProtected;
  corrosion.cathodic_protection_rate = 0.9;
  corrosion.cathodic_protection_years = corrosion.front_service_life;
}

// Steel pipe sheet piles of 1100 mm and 1200 mm with P-T joints, cathodically
// protected.
ProjectData protected_pipe_wall() {
  ProjectData project = sample_quay();
  FrontSheetPile& wall = project.front_sheet_pile;
  wall.front_pile_designation = kPipeSheetPiles;
  wall.pipe_sheet_piles[0] = {1100.0, 16.0, kPipeJointPT, 0.0, 0.0, 0.0, 0.0};
  wall.pipe_sheet_piles[1] = {1200.0, 19.0, kPipeJointPT, 0.0, 0.0, 0.0, 0.0};
  protect_cathodically(project);
  return project;
}

ProjectData chang_sample() {
  ProjectData project = protected_pipe_wall();
  project.anchorage.anchorage_embedment_method = kChangsMethod;
  return project;
}

// C-type ground, the lateral-resistance constant from a mean N of 10.
ProjectData phri_sample() {
  ProjectData project = protected_pipe_wall();
  Anchorage& anchorage = project.anchorage;
  anchorage.anchorage_embedment_method = kCTypeGround;
  anchorage.lateral_constant_method = kLateralConstantFromN;
  anchorage.lateral_mean_n = 10.0;
  return project;
}

// A reinforced concrete plate 6.0 m high and 0.60 m thick, from +2.5 m down
// to -3.5 m, the tie at +1.5 m, checked by allowable stresses: concrete of
// 24 N/mm2, SD345 bars at 250 mm under 7 cm of cover, D22 horizontal and D25
// vertical, where the moment is the larger.
ProjectData plate_sample() {
  ProjectData project = protected_pipe_wall();
  project.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
  AnchorPlate& plate = project.anchor_plate;
  plate.plate_top_level = 2.5;
  plate.plate_bottom_level = -3.5;
  plate.plate_tie_level = 1.5;
  plate.plate_thickness = 0.60;
  plate.bar_grade = kSD345;
  plate.bar_size = {kD22, kD25, 0};
  return project;
}

// Two driven steel pipe piles 600 x 12 at 15 degrees under a cap 2 m high and
// 3 m wide, their tips at -29.0 m in the sand below -18.0 m, which bears both.
ProjectData group_sample() {
  ProjectData project = protected_pipe_wall();
  project.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPileGroup);
  AnchorPileGroup& group = project.anchor_pile_group;
  group.cap_top_level = 3.0;
  group.cap_bottom_level = 1.0;
  group.cap_width = 3.0;
  group.group_tie_level = 2.0;
  group.group_pile_kind = formats::kGroupPipePiles;
  for (std::size_t pile = 0; pile < 2; ++pile) {
    group.group_pipe_bottom_level[pile] = -29.0;
    group.group_pipe_diameter[pile] = 600.0;
    group.group_pipe_thickness[pile] = 12.0;
    group.group_pipe_batter[pile] = 15.0;
    group.bearing_n_values[0][pile] = 30.0;
    group.bearing_n_values[1][pile] = 30.0;
  }
  const double mean_n[] = {10.0, 15.0, 0.0, 30.0};
  for (std::size_t layer = 0; layer < std::size(mean_n); ++layer) {
    project.soil_layers.active_pile_soil[layer].mean_n = mean_n[layer];
  }
  project.soil_layers.active_pile_soil[3].negative_friction = {kBearingLayer, kBearingLayer, 0};
  return project;
}

}  // namespace

// A checked design: wide U-type sheet piles of type IV in SY390, cathodically
// protected, for a design seismic coefficient of 0.10; the wall passes its
// stress checks after 50 years.
ProjectData sample_project() {
  ProjectData project = sample_quay();
  FrontSheetPile& wall = project.front_sheet_pile;
  wall.front_pile_designation = kSteelFromLists;
  wall.front_steel_selection.entries[0] = kWideTypeIVCatalogNumber;
  wall.front_steel_selection.count = 1;
  wall.front_material = kSY390;
  project.seismic_conditions.design_kh = 0.10;
  project.seismic_conditions.regional_kh_factors[0] = 0.10;
  protect_cathodically(project);
  return project;
}

std::vector<ShippedSample> anchorage_samples() {
  return {{"SAMPLE_CHANG.zd2", chang_sample()},
          {"SAMPLE_PHRI.zd2", phri_sample()},
          {"SAMPLE_PLATE.zd2", plate_sample()},
          {"SAMPLE_GROUP.zd2", group_sample()}};
}

void choose_every_tie_and_wale(TaiZaiTable& ties, HroksTable& wales) {
  for (TaiZaiKind& kind : ties.kinds) kind.selected[0] = 1;
  wales.rows[0].selected = 1;
}

namespace {

// The sample's members as a checked design: only the sections it adopts are
// chosen, the tie rod of 48 mm and the wale 2[380x100x10.5x16 on both sides,
// from the catalogs in `folder`.
FileResult choose_sample_members(const std::filesystem::path& folder, TaiZaiTable& ties, HroksTable& wales) {
  std::vector<std::string> unused_list;
  if (FileResult result = LoadTaiZaiCatalog(folder, formats::kTieRodCode, ties, unused_list); !result) return result;
  if (FileResult result = LoadHroksCatalog(folder, wales); !result) return result;
  TaiZaiKind& rods = ties.kinds[formats::kTieRodIndex];
  for (int row = 1; row <= rods.row_count; ++row) {
    const std::string& name = rods.member_name[static_cast<std::size_t>(row)];
    if (name.find("φ48 ") != std::string::npos) rods.selected[static_cast<std::size_t>(row)] = 1;
  }
  for (int row = 1; row <= wales.row_count; ++row) {
    const HroksRow& wale = wales.rows[static_cast<std::size_t>(row)];
    if (wale.depth_h == 380.0 && wale.width_b == 100.0 && wale.thickness_t1 == 10.5) {
      wales.rows[static_cast<std::size_t>(row)].selected = 1;
    }
  }
  return {};
}

}  // namespace

FileResult write_shipped_projects(const std::filesystem::path& folder) {
  TaiZaiTable ties;
  HroksTable wales;
  choose_every_tie_and_wale(ties, wales);
  ProjectData project = template_project();
  if (FileResult result = savefile(folder / kTemplateFileName, project, ties, wales); !result) {
    return result;
  }
  TaiZaiTable sample_ties;
  HroksTable sample_wales;
  if (FileResult result = choose_sample_members(folder, sample_ties, sample_wales); !result) return result;
  project = sample_project();
  if (FileResult result = savefile(folder / kSampleFileName, project, sample_ties, sample_wales); !result) {
    return result;
  }
  for (ShippedSample& sample : anchorage_samples()) {
    if (FileResult result = savefile(folder / sample.file_name, sample.project, ties, wales); !result) {
      return result;
    }
  }
  return {};
}

}  // namespace app
