// CAL_NIR.DAT, the input of the embedment engine NEIRE, from the project:
// switches, safety factors, levels, the front sheet pile with its candidate
// sections and steel-pipe sheet piles, corrosion, Rowe's method, the given
// embedment depth and the levels at which bending moments are wanted.

#include "app/run/engine_inputs.h"
#include "app/run/engine_values.h"

namespace run {

namespace {

// Builds the embedment engine's input record from the project, then hands it to the format layer
// as text lines or as a file. cal_nir_record runs four fill helpers on one fresh record; each
// reads only the project and writes its own fields, so their order does not affect the result.
// Many project codes count from 0 and are raised by one on the way, while Rowe's method needs a
// mapping of its own. Variable-length data, such as section picks, pipe rows and moment levels, is
// gathered last into lists.
constexpr int kRowe = 2;                 // embedment_method
constexpr int kPcChosenDesignation = 6;  // front_pile_designation: PC sheet piles chosen freely

void fill_switches(formats::CalNir& s, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  const auto& front = p.front_sheet_pile;
  const bool rowe = basic.embedment_method == kRowe;
  s.program_number = 2;
  s.calculation_mode = p.cal_mode;
  s.rounding_switch = basic.rounding_rule;
  s.design_standard = design_standard_code(p);
  // This is the number of load cases: 1 for the normal case alone, 2 when the seismic flag is
  // anything but 0.
  s.case_count = basic.case_seismic != 0 ? 2 : 1;
  s.corrosion_switch = p.corrosion.corroded_section_method;
  // Codes 0 and 1 become 1 and 2. Rowe's code 2 would become 3 by the same rule, so it is sent as
  // free earth support instead, and rowe_switch set to 1 is what tells it apart from a plain free
  // earth run.
  s.method = rowe ? formats::kFreeEarthSupport : basic.embedment_method + 1;
  s.rowe_switch = rowe ? 1 : 0;
  s.safety_factor_switch = front.front_safety_factor_switch + 1;
  s.fes_safety_factor = {front.free_support_safety_factor[0], front.free_support_safety_factor[1]};
  s.deflection_safety_factor = {front.deflection_safety_factor[0], front.deflection_safety_factor[1]};
  s.virtual_bottom_switch = front.moment_range_end + 1;
}

void fill_levels(formats::CalNir& s, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  s.design_sea_bottom = {basic.design_seabed_level[0], basic.design_seabed_level[1]};
  // The first layer row is taken unchecked, so it must hold the top layer.
  s.ground_top_level = p.soil_layers.active_layers[0].top_level;
  s.pile_top_level = basic.sheet_pile_top_level;
  s.tie_level = basic.tie_level;
  s.low_water_level = basic.design_water_level[1];
}

void fill_sheet_pile(formats::CalNir& s, const app::ProjectData& p) {
  const auto& front = p.front_sheet_pile;
  const auto& corrosion = p.corrosion;
  // The raised code is for the engine only: a project code of 6 leaves here as 7, while
  // fill_sections_and_levels compares the project's own code with kPcChosenDesignation.
  s.designation_method = front.front_pile_designation + 1;
  s.u_type = front.front_u_pile_type + 1;
  s.allowable_switch = front.front_material + 1;
  // The front wall supplies two allowable stresses, so the third place is filled with 0.
  s.allowable = {front.front_allowable_stress[0], front.front_allowable_stress[1], 0.0};
  // The modulus goes into the mantissa exactly as the project holds it, with the exponent left at
  // 0.
  s.e_mantissa = front.front_young_modulus;
  s.e_exponent = 0.0;
  s.service_life = corrosion.front_service_life;
  s.corrosion_rate = {corrosion.front_corrosion_speed[0], corrosion.front_corrosion_speed[1]};
  s.given_allowance = {corrosion.front_corrosion_allowance[0], corrosion.front_corrosion_allowance[1]};
  s.protection_switch = corrosion.cathodic_protection;
  s.protection_rate = corrosion.cathodic_protection_rate;
  s.protection_years = corrosion.cathodic_protection_years;
  s.reduction_rate = corrosion.front_reduction_rate;
  s.significant_digits = corrosion.significant_digits;
  s.rowe_k = front.rowe_subgrade_coefficient;
  s.depth_input_switch = front.front_embedment_input;
  s.given_depth = front.front_embedment_depth;
  s.rowe_section_switch = front.correction_section_state;
  s.rounding_unit = front.front_embedment_rounding;
  s.virtual_bottom_method = front.virtual_seabed_method;
}

// The count as it stands and the entries it reaches, never more than the
// table holds.
template <typename Entry, typename Table>
formats::CalNirList<Entry> list_of(std::int64_t count, const Table& entries) {
  // The count is not cut down to match the entries: a count of 12 over a table of 10 gives count
  // 12 with 10 entries. Code that walks the list should therefore go by the entries' own size.
  // Entry is named by the caller, and the table's elements are converted to it on assignment.
  formats::CalNirList<Entry> list;
  list.count = static_cast<int>(count);
  const std::size_t length = list_length(count, entries.size());
  list.entries.assign(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(length));
  return list;
}

formats::CalNirList<int> chosen_numbers(const app::SectionSelectionTable& table) {
  return list_of<int>(table.count, table.entries);
}

// The rows with a diameter and a thickness, in row order.
std::vector<formats::CalNirPipe> pipes_of(const app::FrontSheetPile& front) {
  std::vector<formats::CalNirPipe> pipes;
  for (int r = 0; r < app::kPileRowsStored; ++r) {
    const auto& row = front.pipe_sheet_piles[static_cast<std::size_t>(r)];
    // Both dimensions must be positive, so a row with a diameter but no thickness is dropped; the
    // anchorage's pipe piles are looser and accept either one. Skipped rows leave no gap, which
    // means a position in the result is not the project's row number.
    if (!(row.outer_diameter > 0.0 && row.thickness > 0.0)) continue;
    pipes.push_back({row.outer_diameter, row.thickness, row.joint_code, row.joint_spacing, row.second_moment,
                     row.section_modulus, row.section_area});
  }
  return pipes;
}

void fill_sections_and_levels(formats::CalNir& s, const app::ProjectData& p) {
  const auto& front = p.front_sheet_pile;
  // Only the freely chosen PC designation reads the PC tables; every other code reads the steel
  // ones. The main and the added picks must switch together, because their numbers refer to the
  // same family of sections.
  const bool pc = front.front_pile_designation == kPcChosenDesignation;
  s.section_picks = chosen_numbers(pc ? front.front_pc_selection : front.front_steel_selection);
  s.added_picks = chosen_numbers(pc ? front.front_added_pc_selection : front.front_added_steel_selection);
  s.pipes = pipes_of(front);
  s.arc_kh = p.soil_layers.slip_circle_kh;
  // The levels pass through the same count rule as the section numbers, with double named as the
  // entry type.
  s.user_positions = list_of<double>(front.front_moment_level_count, front.front_moment_levels);
}

}  // namespace

formats::CalNir cal_nir_record(const app::ProjectData& project) {
  formats::CalNir file;
  fill_switches(file, project);
  fill_levels(file, project);
  fill_sheet_pile(file, project);
  fill_sections_and_levels(file, project);
  return file;
}

std::vector<std::string> cal_nir_lines(const app::ProjectData& project) {
  // Lines and file both start from cal_nir_record, so a mapping changed there reaches both.
  return formats::cal_nir_lines(cal_nir_record(project));
}

bool WriteCalNir(const std::filesystem::path& path, const app::ProjectData& project) {
  return formats::write_cal_nir(path, cal_nir_record(project));
}

}  // namespace run
