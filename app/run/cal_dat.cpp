// CAL_DAT.DAT, the input of the earth-pressure engine EPRESS, from the
// project: switches, levels and loads, seismic coefficients, the soil layers
// of the land side and the sea side, other external forces, customisation
// values and the user-given earth-pressure tables of both sides.

#include "app/run/engine_inputs.h"
#include "app/run/engine_values.h"
#include "platform/text.h"
#include "project/other_forces.h"

namespace run {

namespace {

constexpr int kRowe = 2;  // embedment_method: free earth support with Rowe's reduction
constexpr int kFreeEarthSupportCode = 6;

// Sets the mode and method switches. Most are copied from the project; the program number, ground
// shape and load switch are fixed, and the seismic ones come together from
// `seismic_pressure_switches`.
void fill_switches(formats::CalDatSettings& s, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  const auto& front = p.front_sheet_pile;
  s.program_number = 2;
  s.calculation_mode = p.cal_mode;
  s.rounding_switch = basic.rounding_rule;
  s.rowe_method_label = basic.embedment_method == kRowe;
  // The engine's codes start at 6, so method 0 becomes 6 and method 1 becomes 7. Rowe's method, 2,
  // would give 8 by that sum; it is sent as 6 instead, and `rowe_method_label` keeps it apart from
  // plain free earth support.
  s.embedment_method_code = s.rowe_method_label ? kFreeEarthSupportCode : basic.embedment_method + 6;
  // 3 when a seismic case is wanted, 1 otherwise; any nonzero project value counts as wanted.
  s.case_mode = basic.case_seismic != 0 ? 3 : 1;
  s.arbitrary_pressure_flag = basic.arbitrary_pressure_flag;
  s.ground_surface_shape = 1;
  s.load_switch = 1;
  const SeismicPressureSwitches seismic = seismic_pressure_switches(p);
  s.rwl_seismic_handling = seismic.rwl_handling;
  s.lwl_seismic_handling = seismic.lwl_handling;
  s.seismic_clay_formula = seismic.clay_formula;
  s.negative_root_method = seismic.negative_root_method;
  s.seismic_passive_angle_method = seismic.passive_angle_method;
  s.seismic_clay_method = seismic.clay_method;
  s.seismic_clay_comparison_upper = seismic.clay_comparison_upper;
  s.seismic_clay_comparison_lower = seismic.clay_comparison_lower;
  s.moment_range_start = front.moment_range_start;
  // The end is sent one higher than the project holds it, so 4 becomes 5, while the start goes
  // unchanged. Keep this shift in mind when comparing the file with the project.
  s.moment_range_end = front.moment_range_end + 1;
  s.ordinary_clay_active_method = basic.clay_active_method_normal;
  s.virtual_bottom_method = front.virtual_seabed_method;
  s.virtual_bottom_level = {front.virtual_seabed_level[0], front.virtual_seabed_level[1]};
}

void fill_design_conditions(formats::CalDatSettings& s, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  s.lwl = basic.design_water_level[1];
  s.rwl = residual_water_level(p);
  // Taken from the first land-side row directly, so that row has to be filled in before the record
  // is built.
  s.ground_top = p.soil_layers.active_layers[0].top_level;
  s.superstructure_top = basic.superstructure_top_level;
  s.tie_level = basic.tie_level;
  s.design_sea_bottom = {basic.design_seabed_level[0], basic.design_seabed_level[1]};
  s.cohesion_reference_level = basic.cohesion_reference_level;
  s.last_layer_bottom = basic.last_layer_bottom_level;
  s.ground_slope = 0.0;
  s.sea_bottom_slope = basic.seabed_slope_angle;
  s.water_unit_weight = basic.water_unit_weight;
  s.active_surcharge = {basic.surcharge_active[0], basic.surcharge_active[1]};
  s.passive_surcharge = {basic.surcharge_passive[0], basic.surcharge_passive[1]};
}

void fill_seismic_coefficients(formats::CalDatSettings& s, const app::ProjectData& p) {
  const auto& seismic = p.seismic_conditions;
  s.seismic_digits = seismic.kh_digits;
  s.design_kh = design_seismic_coefficient(p);
  s.apparent_seismic_switch = seismic.apparent_kh_method;
  s.apparent_kh = seismic.apparent_kh;
  s.dynamic_water_switch = seismic.hydrodynamic_pressure;
}

enum class Side { Land, Sea };

// The land side keeps the friction angle of a c-phi layer; the sea side
// treats it like clay. Sand has no cohesion, whatever its strength fields
// hold.
formats::CalDatLayer layer_of(Side side, std::int16_t cal_mode, const app::SoilLayerRow& row) {
  const bool sand = row.kind() == formats::kSandySoil;
  // Decides who keeps phi. For a layer that is neither sand nor clay, with strengths 20, 15 and 0,
  // the land side gets phi 20 and cohesion 15, and the sea side phi 0 with the same cohesion 15.
  const bool with_friction = sand || (side == Side::Land && row.kind() != formats::kCohesiveSoil);
  formats::CalDatLayer layer;
  layer.top_level = row.top_level;
  layer.wet_unit_weight = row.unit_weight[0];
  layer.effective_unit_weight = effective_unit_weight(cal_mode, row);
  layer.saturated_unit_weight = row.unit_weight[1];
  layer.soil_kind = row.kind();
  layer.phi = with_friction ? row.strength[0] : 0.0;
  layer.cohesion_c0 = sand ? 0.0 : row.strength[1];
  layer.cohesion_gradient = sand ? 0.0 : row.strength[2];
  layer.k_switch = 1;
  layer.n_value = 1.0;
  layer.k_value = 1.0;
  return layer;
}

formats::CalDatLayerTable layers_of(Side side, const app::ProjectData& p) {
  const auto& layers = side == Side::Land ? p.soil_layers.active_layers : p.soil_layers.passive_layers;
  formats::CalDatLayerTable table;
  // The post-increment uses `count` both as the next free place and as the final number of layers,
  // so the rows are written without gaps: used rows 0, 1 and 3 would land in places 0, 1 and 2.
  for (const int r : used_soil_rows(layers)) {
    table.rows[static_cast<std::size_t>(table.count++)] =
        layer_of(side, p.cal_mode, layers[static_cast<std::size_t>(r)]);
  }
  return table;
}

formats::CalDatOtherLoads other_loads_of(const std::array<app::OtherForceRow, 4>& forces) {
  formats::CalDatOtherLoads loads;
  for (int r = 0; r < app::kForceRowsStored; ++r) {
    const auto& row = forces[static_cast<std::size_t>(r)];
    // Rows that do not act are left out here, and the remaining ones close up in their original
    // order, so a row's place in the file can differ from its place in the project.
    if (!app::acts_in_calculation(row)) continue;
    loads.rows[static_cast<std::size_t>(loads.count++)] = {std::string(platform::trim_blanks(row.force_name)),
                                                           row.horizontal_force, row.acting_level};
  }
  return loads;
}

// The project groups these pairs by case, with the active side at 0 and the passive at 1; the
// engine's record groups them by side, normal before seismic. Hence the crossed indices: the
// active friction takes element 0 of both project arrays. The plain constants are not open to the
// user.
void fill_customisation(formats::CalDatSettings& s, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  const auto& seismic = p.seismic_conditions;
  s.active_wall_friction = {basic.wall_friction_normal[0], basic.wall_friction_seismic[0]};
  s.passive_wall_friction = {basic.wall_friction_normal[1], basic.wall_friction_seismic[1]};
  s.wall_angle = 0.0;
  s.active_clay_collapse_angle = {basic.clay_collapse_angle_normal[0], basic.clay_collapse_angle_seismic[0]};
  s.passive_clay_collapse_angle = {basic.clay_collapse_angle_normal[1], basic.clay_collapse_angle_seismic[1]};
  s.top_seismic_switch = 0;
  s.active_hw_switch = 1;
  s.passive_hw_switch = 1;
  s.ground_shape_length = 100.0;
  s.consolidation_coefficient = basic.consolidation_coefficient;
  s.apparent_kh_rounding = seismic.apparent_kh_rounding;
  s.design_kh_rounding = seismic.kh_rounding;
}

formats::CalDatPressureTable pressure_table_of(const app::ArbitraryPressureTable& table) {
  formats::CalDatPressureTable given;
  given.count = table.row_count;
  // The count is copied as stored, while the copying itself runs to `table_rows`. An entry is the
  // two levels of a row followed by its two pressures; entries past the end keep their default
  // values.
  for (std::size_t row = 0; row < table_rows(table); ++row) {
    given.entries[row] = {table.levels[row][0], table.levels[row][1], table.pressures[row][0], table.pressures[row][1]};
  }
  return given;
}

// Table 1 is the land side (active), table 2 the sea side (passive), each by
// case.
void fill_pressure_tables(formats::CalDatSettings& s, const app::ProjectData& p) {
  // Copied whether or not the tables are in use; that choice travels separately as
  // `arbitrary_pressure_flag`, set in `fill_switches`.
  const auto& tables = p.arbitrary_pressure.arbitrary_tables;
  for (const std::size_t case_index : {0u, 1u}) {
    s.arbitrary_active[case_index] = pressure_table_of(tables[0][case_index]);
    s.arbitrary_passive[case_index] = pressure_table_of(tables[1][case_index]);
  }
}

}  // namespace

// Gathers the whole record in memory. `s` refers into `file`, so the helpers write straight into
// what is returned. They set separate fields and do not read one another's results, so their order
// is free.
formats::CalDat cal_dat_record(const app::ProjectData& project) {
  formats::CalDat file;
  formats::CalDatSettings& s = file.settings;
  fill_switches(s, project);
  fill_design_conditions(s, project);
  fill_seismic_coefficients(s, project);
  file.land = layers_of(Side::Land, project);
  file.sea = layers_of(Side::Sea, project);
  // Normal forces first, seismic second, the same case order as the friction pairs.
  s.other_loads = {other_loads_of(project.other_forces.normal_forces),
                   other_loads_of(project.other_forces.seismic_forces)};
  fill_customisation(s, project);
  fill_pressure_tables(s, project);
  return file;
}

// Starts from the same record as `WriteCalDat`, so a change in the helpers above reaches both the
// text and the file.
std::vector<std::string> cal_dat_lines(const app::ProjectData& project) {
  return formats::cal_dat_lines(cal_dat_record(project));
}

// Passes on the result of the write, which the caller has to check.
bool WriteCalDat(const std::filesystem::path& path, const app::ProjectData& project) {
  return formats::write_cal_dat(path, cal_dat_record(project));
}

}  // namespace run
