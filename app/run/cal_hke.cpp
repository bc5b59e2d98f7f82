// CAL_HKE.DAT, the input of the anchorage engine HIKAE, from the project. This
// file fills the header and the condition table: design switches, levels,
// loads, seismic coefficients, clay options, the tie member with its chosen
// catalog rows and the wales with theirs.

#include <algorithm>

#include "app/run/cal_hke_parts.h"
#include "app/run/engine_inputs.h"
#include "app/run/engine_values.h"
#include "formats/anchorage_types.h"
#include "formats/tie_rod_steels.h"

namespace run {

namespace {

// Translates the project's inputs into one engine record and turns that record into either text
// lines or a file. cal_hke_record creates the record and passes it by reference through three fill
// stages, of which the condition stage is defined here. That stage splits its work into small
// helpers: some write scalars into the record's values, others return catalog picks as lists. The
// stages read the project and the catalogs, never each other's output. Both public outputs go
// through cal_hke_record, so a changed mapping reaches them together.
constexpr int kDeflectionCurve = 1;  // embedment_method

void fill_design_switches(formats::CalHkeValues& v, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  v.program_mode = 2;
  v.calculation_mode = p.cal_mode;
  v.rounding_switch = basic.rounding_rule;
  v.design_standard = design_standard_code(p);
  // The flag is tested against zero instead of being passed on: 0 gives 1, and any other value
  // gives 2.
  v.case_switch = basic.case_seismic != 0 ? 2 : 1;
  v.towing_flag = basic.case_towing;
  v.towing_force = basic.towing_force;
  v.towing_tie_count = basic.towing_tie_count;
  v.arbitrary_flag = basic.arbitrary_pressure_flag;
  v.anchorage_type = app::anchorage_type_of(basic);
  v.displacement_switch = p.anchorage.displacement_check;
  v.corrosion_switch = p.corrosion.corroded_section_method;
  // Rowe's method reaches the anchorage engine as free earth support.
  v.embedment_method = basic.embedment_method == kDeflectionCurve ? 2 : 1;
  // Taken from the same helper that fill_clay_options uses for the seismic clay switches, so both
  // parts of the record follow one set of decisions.
  v.rwl_seismic_handling = seismic_pressure_switches(p).rwl_handling;
}

void fill_levels_and_seismic(formats::CalHkeValues& v, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  const auto& seismic = p.seismic_conditions;
  v.cohesion_reference = basic.cohesion_reference_level;
  v.surcharge = {basic.surcharge_active[0], basic.surcharge_active[1]};
  v.residual_water = residual_water_level(p);
  v.design_sea_bottom = {basic.design_seabed_level[0], basic.design_seabed_level[1]};
  v.water_unit_weight = basic.water_unit_weight;
  v.seismic_digits = seismic.kh_digits;
  v.design_kh = design_seismic_coefficient(p);
  v.design_kh_rounding = seismic.kh_rounding;
  v.apparent_kh_switch = seismic.apparent_kh_method;
  v.apparent_kh = seismic.apparent_kh;
  v.apparent_kh_rounding = seismic.apparent_kh_rounding;
}

void fill_clay_options(formats::CalHkeValues& v, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  // The switches for the seismic case come resolved from the helper, while the normal-case method
  // and the collapse angles are copied straight from the basic conditions.
  const SeismicPressureSwitches seismic = seismic_pressure_switches(p);
  v.default_angle_normal = {basic.clay_collapse_angle_normal[0], basic.clay_collapse_angle_normal[1]};
  v.default_angle_seismic = {basic.clay_collapse_angle_seismic[0], basic.clay_collapse_angle_seismic[1]};
  v.clay_active_method = basic.clay_active_method_normal;
  v.seismic_clay_formula = seismic.clay_formula;
  v.consolidation_coefficient = basic.consolidation_coefficient;
  v.negative_root_method = seismic.negative_root_method;
  v.seismic_passive_angle_method = seismic.passive_angle_method;
  v.seismic_clay_method = seismic.clay_method;
  v.clay_comparison_upper = seismic.clay_comparison_upper;
  v.clay_comparison_lower = seismic.clay_comparison_lower;
  // Row 0 is read without checking whether it is in use, so the uppermost land-side layer has to
  // stand in the first row for this level to be the ground top.
  v.ground_top = p.soil_layers.active_layers[0].top_level;
  v.superstructure_top = basic.superstructure_top_level;
  v.tie_level = basic.tie_level;
}

void fill_tie_member(formats::CalHkeValues& v, const app::ProjectData& p) {
  const auto& tie = p.tie_and_wale;
  const auto& corrosion = p.corrosion;
  v.tie_spacing_flag = tie.tie_load_width_mode;
  v.tie_spacing = tie.tie_load_width;
  v.tie_spacing_piles = tie.tie_load_width_piles;
  v.tie_angle_section = tie.tie_angle_section;
  v.tie_angle_plan = tie.tie_angle_plan;
  // Kind and material go through lookup functions because the engine has its own codes for them;
  // tie_selection, by contrast, uses the project's raw kind as an index.
  v.tie_kind = formats::tie_kind_code(tie.tie_kind);
  v.tie_steel = formats::tie_steel_code(tie.tie_material);
  // Slot 0 of the member corrosion arrays belongs to the tie member; the anchorage block reads
  // slot 1 and fill_wales reads slots 2 and 3.
  v.tie_life = corrosion.member_service_life[0];
  v.tie_corrosion_rate = corrosion.member_corrosion_speed[0];
  v.tie_corrosion_allowance = corrosion.member_corrosion_allowance[0];
  // The size of the record's allowable-stress array sets the number of passes, so the
  // tension-handling array and both project arrays need at least that many entries.
  for (std::size_t c = 0; c < v.tie_rod_allowable.size(); ++c) {
    v.tie_rod_allowable[c] = {tie.tie_rod_allowable_stress[c][0], tie.tie_rod_allowable_stress[c][1]};
    v.tie_tension_handling[c] = tie.tie_tension_handling[c];
  }
  v.distance_rounding = tie.pile_distance_rounding;
  v.distance_input = tie.pile_distance_input;
  v.distance = tie.pile_distance;
}

// A catalog selection: every row when the select-all flag (slot 0) is set,
// otherwise the flagged rows 1 to row_count.
template <typename FlagOf>
formats::CalHkeList<int> catalog_selection(std::int16_t row_count, FlagOf flag_of) {
  // With row_count 5 and flags set on rows 2 and 5, the entries become 2 and 5 and the count 2.
  // Row numbers start at 1 because slot 0 is the select-all flag, so the flag source must be
  // readable from 0 up to the row limit.
  formats::CalHkeList<int> selection;
  if (flag_of(0) == 1) {
    // The special count alone stands for the whole catalog and the entries stay empty, so a reader
    // must test the count before walking the list.
    selection.count = formats::kEveryCatalogRow;
    return selection;
  }
  // The bound is the smaller of the stated row count and the table's capacity, which keeps an
  // oversized count from reading past the flags; a count of 0 or less skips the loop.
  for (int i = 1; i <= std::min<int>(row_count, app::kCatalogRowsMax); ++i) {
    if (flag_of(i) == 1) selection.entries.push_back(i);
  }
  selection.count = static_cast<int>(selection.entries.size());
  return selection;
}

formats::CalHkeList<int> tie_selection(const app::ProjectData& p, const app::TaiZaiTable& ties) {
  // A tie kind outside the four catalogs has no selection (the check refuses it).
  static const app::TaiZaiKind kNoKind{};
  const std::int16_t tie_kind = p.tie_and_wale.tie_kind;
  // Both ends are checked before the kind is cast to an unsigned index, since a negative kind
  // would otherwise turn into a huge one.
  const bool known_kind = tie_kind >= formats::kTieRodIndex && tie_kind < formats::kTieKindCount;
  const auto& kind = known_kind ? ties.kinds[static_cast<std::size_t>(tie_kind)] : kNoKind;
  return catalog_selection(kind.row_count, [&kind](int i) { return kind.selected[static_cast<std::size_t>(i)]; });
}

void fill_wales(formats::CalHkeValues& v, const app::ProjectData& p) {
  const auto& tie = p.tie_and_wale;
  const auto& corrosion = p.corrosion;
  v.wale_present = {tie.wale_present[0], tie.wale_present[1]};
  // Front-wall side, then anchorage side.
  for (const auto& [side, slot] : {std::pair<std::size_t, std::size_t>{0, 3}, {1, 2}}) {
    // The slots run opposite to the sides: side 0 takes slot 3 and side 1 takes slot 2. Swapping
    // them would give each wale the other's life and corrosion values.
    v.wale_life[side] = corrosion.member_service_life[slot];
    v.wale_corrosion_rate[side] = corrosion.member_corrosion_speed[slot];
    v.wale_corrosion_allowance[side] = corrosion.member_corrosion_allowance[slot];
  }
  v.wale_allowable = {tie.wale_allowable_stress[0], tie.wale_allowable_stress[1], tie.wale_allowable_stress[2]};
  v.wale_moment_divisor = tie.wale_moment_divisor;
}

}  // namespace

void fill_hke_conditions(formats::CalHke& file, const app::ProjectData& project, const app::TaiZaiTable& ties,
                         const app::HroksTable& wales) {
  fill_design_switches(file.values, project);
  fill_levels_and_seismic(file.values, project);
  fill_clay_options(file.values, project);
  fill_tie_member(file.values, project);
  file.ties = tie_selection(project, ties);
  fill_wales(file.values, project);
  // The wales keep a flag inside each row, where the ties have a separate flag array; the lambda
  // hides that difference from catalog_selection. Row 0 of the wale table therefore carries the
  // select-all flag and is not a wale.
  file.wales =
      catalog_selection(wales.row_count, [&wales](int i) { return wales.rows[static_cast<std::size_t>(i)].selected; });
}

formats::CalHke cal_hke_record(const app::ProjectData& project, const app::TaiZaiTable& ties,
                               const app::HroksTable& wales) {
  // Each call starts from a new record because the later stages append pile rows and soil layers;
  // filling a record twice would duplicate them.
  formats::CalHke file;
  fill_hke_conditions(file, project, ties, wales);
  fill_hke_anchorage(file, project);
  fill_hke_soil_and_tables(file, project);
  return file;
}

std::vector<std::string> cal_hke_lines(const app::ProjectData& project, const app::TaiZaiTable& ties,
                                       const app::HroksTable& wales) {
  return formats::cal_hke_lines(cal_hke_record(project, ties, wales));
}

bool WriteCalHke(const std::filesystem::path& path, const app::ProjectData& project,
                 const app::TaiZaiTable& ties, const app::HroksTable& wales) {
  return formats::write_cal_hke(path, cal_hke_record(project, ties, wales));
}

}  // namespace run
