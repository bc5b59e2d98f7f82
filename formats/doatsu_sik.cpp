/*
 * Turns the settings and tables of an earth-pressure run into lines of text and back. A value is
 * known by its position alone, so each writer and its reader must name the same fields in the same
 * order, line for line. The table writers print their '$' heading themselves, while the table
 * readers hold no step for it and start with the numbers. The readers check counts, switches and
 * the order of levels as they go, because the tables are fixed arrays that the counts index
 * directly.
 */
#include "formats/doatsu_sik.h"

#include <string>

#include "formats/load_cases.h"
#include "formats/number_line.h"
#include "formats/result_sections.h"
#include "formats/switch_domains.h"

namespace formats {

using formats::ResultFile;
using formats::ResultLine;

// An index other than kSeismicCase gives the ordinary name. Its two blanks make it as wide as the
// seismic name in a fixed-width font. The view points to a literal, so it stays valid after the
// call.
std::string_view doatsu_case_name(int case_index) { return case_index == formats::kSeismicCase ? "地震時" : "常  時"; }

std::string doatsu_case_heading(std::string_view title, int case_index) {
  return "$ " + std::string(title) + "[" + std::string(doatsu_case_name(case_index)) + "]";
}

std::string doatsu_side_heading(std::string_view title, int case_index, bool passive_side) {
  return doatsu_case_heading(title, case_index) + (passive_side ? "[受働側]" : "[主働側]");
}

void write_doatsu_sik_header(std::FILE* file, const DoatsuSikHeader& h) {
  // Fourteen integers, in the order of the pointer list in read_doatsu_sik_header; a new switch
  // has to take the same place in both.
  write_numbers(file, h.cal_mode, h.rounding_switch, h.case_count, h.arbitrary_pressure_flag, h.apparent_seismic_method,
                h.seismic_clay_formula, h.seismic_clay_method, h.rwl_seismic_handling, h.lwl_seismic_handling,
                h.clay_active_method, h.negative_root_method, h.seismic_passive_angle_method,
                h.seismic_clay_compare_upper, h.seismic_clay_compare_lower);
  write_numbers(file, h.wall_friction_angles[0], h.wall_friction_angles[1], h.wall_friction_angles[2],
                h.wall_friction_angles[3], h.design_seismic_coefficient, h.apparent_seismic_coefficient,
                h.consolidation_coefficient, h.seabed_slope_angle, h.seabed_level[0], h.seabed_level[1],
                h.seabed_level_minus10[0], h.seabed_level_minus10[1]);
  write_numbers(file, h.water_unit_weight, h.ground_top_level, h.superstructure_top_level, h.low_water_level,
                h.residual_water_level, h.residual_water_pressure, h.seismic_active_collapse_angle);
  write_numbers(file, h.seismic_digits);
}

void write_load_diagram(std::FILE* file, const LoadDiagramTable& table, std::string_view heading) {
  // The view need not end in a null character, so its length goes along as the precision, which
  // printf takes as an int.
  std::fprintf(file, "%.*s\n%d\n", static_cast<int>(heading.size()), heading.data(), table.row_count);
  for (int i = 0; i < table.row_count; ++i) {
    // Eight values a row on either side: the passive side's water columns are written with the
    // kUnusedValue they hold, so the reader needs no case for the side. row_count must not exceed
    // kMaxLoadDiagramRows.
    write_values(file, {table.level_top[i], table.level_bottom[i], table.earth_top[i], table.earth_bottom[i],
                        table.water_top[i], table.water_bottom[i], table.dynamic_top[i], table.dynamic_bottom[i]});
  }
}

void write_dynamic_water(std::FILE* file, const DynamicWaterTable& table) {
  std::fprintf(file, "$ 動水圧データ\n");
  write_numbers(file, table.row_count, table.depth_step, table.depth_range);
  for (int k = 0; k < table.row_count; ++k) write_numbers(file, table.depth[k], table.pressure[k]);
}

void write_apparent_seismic(std::FILE* file, const ApparentSeismicTable& t) {
  // A side other than kLandSide gets the passive heading; the reader takes the side from the first
  // number below it, not from this text.
  std::fprintf(file, "%s\n", t.side == kLandSide ? "$ 見かけの震度[主働側]" : "$ 見かけの震度[受働側]");
  write_numbers(file, t.side, t.layer_count, t.surface_layer, t.water_layer, t.water_layer_handling, t.band_method,
                t.top_switch);
  write_numbers(file, t.design_kh, t.given_coefficient, t.apparent_switch, t.rounding_method, t.design_sea_bottom,
                t.water_unit_weight, t.digits);
  // Keeps the loop inside the rows array, which holds kMaxSeismicLayers entries.
  const int count = t.layer_count < kMaxSeismicLayers ? t.layer_count : kMaxSeismicLayers;
  for (int i = 0; i < count; ++i) {
    const ApparentSeismicRow& r = t.rows[i];
    // The soil kind goes out as this file's own code, not as the enumerator's value; the reader
    // turns it back with the same coding. This is the first of five lines for the layer.
    write_numbers(file, kApparentSeismicSoilKinds.code(r.soil_kind), r.level[0], r.level[1], r.thickness, r.band_thickness, r.saturated_unit_weight,
                  r.unit_weight);
    write_numbers(file, r.overburden[0], r.overburden[1], r.band_overburden[0], r.band_overburden[1], r.surcharge[0],
                  r.surcharge[1], r.water_depth[0], r.water_depth[1], r.band_water_depth[0], r.band_water_depth[1]);
    write_numbers(file, r.sum_a, r.sum_b, r.sum_c);
    write_numbers(file, r.k[0], r.k[1], r.formula_code[0], r.formula_code[1], r.theta[0], r.theta[1]);
    write_numbers(file, r.band_k[0], r.band_k[1], r.band_theta[0], r.band_theta[1], r.band_sum_b, r.band_sum_c);
  }
}

void read_doatsu_sik_header(ResultFile& file, DoatsuSikHeader& h) {
  ResultLine switches = file.line();
  // The list order is the file order. The whole line is taken in first and the switches are
  // checked afterwards, each against its own domain.
  for (int* field : {&h.cal_mode, &h.rounding_switch, &h.case_count, &h.arbitrary_pressure_flag,
                     &h.apparent_seismic_method, &h.seismic_clay_formula, &h.seismic_clay_method,
                     &h.rwl_seismic_handling, &h.lwl_seismic_handling, &h.clay_active_method, &h.negative_root_method,
                     &h.seismic_passive_angle_method, &h.seismic_clay_compare_upper, &h.seismic_clay_compare_lower}) {
    *field = switches.integer();
  }
  file.within_range(h.cal_mode, formats::kCalculationModeDomain);
  file.within_range(h.rounding_switch, formats::kRoundingDomain);
  // Unlike the switches around it, the case count has no domain constant: it gets explicit limits
  // and a name for the message.
  file.within_range(h.case_count, 1, formats::kWallCaseCount, "検討ケース数");
  file.within_range(h.arbitrary_pressure_flag, formats::kArbitraryPressureDomain);
  file.within_range(h.apparent_seismic_method, formats::kApparentSeismicDomain);
  file.within_range(h.seismic_clay_formula, formats::kSeismicClayFormulaDomain);
  file.within_range(h.seismic_clay_method, formats::kSeismicClayMethodDomain);
  file.within_range(h.rwl_seismic_handling, formats::kWaterLevelSeismicDomain);
  file.within_range(h.lwl_seismic_handling, formats::kWaterLevelSeismicDomain);
  file.within_range(h.clay_active_method, formats::kClayActiveMethodDomain);
  file.within_range(h.negative_root_method, formats::kNegativeRootDomain);
  file.within_range(h.seismic_passive_angle_method, formats::kPassiveAngleDomain);
  file.within_range(h.seismic_clay_compare_upper, formats::kClayComparisonDomain);
  file.within_range(h.seismic_clay_compare_lower, formats::kClayComparisonDomain);
  ResultLine values = file.line();
  // Filled by reference in array order. Here and below, real() is given the domain of the value,
  // while drawn() is given none.
  for (double& angle : h.wall_friction_angles) angle = values.real(formats::kWallFrictionAngleDomain);
  h.design_seismic_coefficient = values.drawn();
  h.apparent_seismic_coefficient = values.drawn();
  h.consolidation_coefficient = values.drawn();
  h.seabed_slope_angle = values.real(formats::kSlopeAngleDomain);
  for (double* level :
       {&h.seabed_level[0], &h.seabed_level[1], &h.seabed_level_minus10[0], &h.seabed_level_minus10[1]}) {
    *level = values.real(formats::kLevelDomain);
  }
  ResultLine levels = file.line();
  h.water_unit_weight = levels.real(formats::kUnitWeightDomain);
  for (double* level :
       {&h.ground_top_level, &h.superstructure_top_level, &h.low_water_level, &h.residual_water_level}) {
    *level = levels.real(formats::kLevelDomain);
  }
  h.residual_water_pressure = levels.drawn();
  h.seismic_active_collapse_angle = levels.real(formats::kCollapseAngleDomain);
  // The digits stand alone on the fourth line, whereas the apparent seismic table has its digits
  // at the end of a line of other values.
  h.seismic_digits = file.line().digits();
}

void read_dynamic_water(ResultFile& file, DynamicWaterTable& table) {
  ResultLine head = file.line();
  // The count is checked before the loop, since the rows go straight into arrays of
  // kMaxDynamicWaterRows. Entries past row_count keep what the table held before, and the table's
  // == compares them too, so start from a fresh table when comparing.
  table.row_count = file.count(head.integer(), kMaxDynamicWaterRows, "動水圧の行数");
  table.depth_step = head.drawn();
  table.depth_range = head.drawn();
  for (int i = 0; i < table.row_count; ++i) {
    ResultLine row = file.line();
    table.depth[i] = row.drawn();
    table.pressure[i] = row.drawn();
  }
}

void read_load_diagram(ResultFile& file, LoadDiagramTable& table) {
  table.row_count = file.count(file.line().integer(), kMaxLoadDiagramRows, "荷重の行数");
  for (int i = 0; i < table.row_count; ++i) {
    ResultLine row = file.line();
    table.level_top[i] = row.real(formats::kLevelDomain);
    table.level_bottom[i] = row.real(formats::kLevelDomain);
    // The rows run down from the top, each from its top to its bottom.
    if (table.level_bottom[i] > table.level_top[i] || (i > 0 && table.level_top[i] > table.level_top[i - 1])) {
      // Equal levels pass, so a row of no height is accepted. A row's top is compared with the top
      // of the row before: after a row from 3.0 to 1.0, a top of 1.0 passes and one of 3.5 is
      // refused. The first row has only its own two levels compared.
      row.refuse("荷重の標高の順序が正しくありません");
    }
    table.earth_top[i] = row.drawn();
    table.earth_bottom[i] = row.drawn();
    table.water_top[i] = row.drawn();
    table.water_bottom[i] = row.drawn();
    table.dynamic_top[i] = row.drawn();
    table.dynamic_bottom[i] = row.drawn();
  }
}

namespace {

// Lower end of the formula codes accepted below, which run from 0 to kApparentCoefficient, that is
// 0, 1 or 2.
constexpr int kNoFormula = 0;

// Reads the five lines of a layer; `above` is the layer before it, if any.
void read_apparent_seismic_layer(ResultFile& file, ApparentSeismicRow& r, const ApparentSeismicRow* above) {
  ResultLine l1 = file.line();
  // The code is checked before it is converted, so kind() is given only codes between the first
  // and the last of the coding.
  r.soil_kind = kApparentSeismicSoilKinds.kind(
      file.within_range(l1.integer(), kApparentSeismicSoilKinds.first_code(), kApparentSeismicSoilKinds.last_code(), "土質"));
  r.level[0] = l1.drawn();
  r.level[1] = l1.drawn();
  // The layers run down from the top, each from its top to its bottom.
  if (r.level[1] > r.level[0] || (above != nullptr && r.level[0] > above->level[0])) {
    l1.refuse("層の標高の順序が正しくありません");
  }
  r.thickness = l1.real(formats::kLengthDomain);
  r.band_thickness = l1.real(formats::kLengthDomain);
  r.saturated_unit_weight = l1.real(formats::kUnitWeightDomain);
  // From the water layer down this is the effective weight, so it has a domain other than that of
  // the saturated weight.
  r.unit_weight = l1.real(formats::kEffectiveUnitWeightDomain);
  ResultLine l2 = file.line();
  for (double* field :
       {&r.overburden[0], &r.overburden[1], &r.band_overburden[0], &r.band_overburden[1], &r.surcharge[0],
        &r.surcharge[1], &r.water_depth[0], &r.water_depth[1], &r.band_water_depth[0], &r.band_water_depth[1]}) {
    *field = l2.drawn();
  }
  ResultLine l3 = file.line();
  r.sum_a = l3.drawn();
  r.sum_b = l3.drawn();
  r.sum_c = l3.drawn();
  ResultLine l4 = file.line();
  r.k[0] = l4.drawn();
  r.k[1] = l4.drawn();
  // Both formula codes stand between the pair of coefficients and the pair of angles, top before
  // bottom, as write_apparent_seismic prints them.
  for (int& code : r.formula_code) {
    code = file.within_range(l4.integer(), kNoFormula, kApparentCoefficient, "震度の算定式");
  }
  r.theta[0] = l4.real(formats::kComputedAngleDomain);
  r.theta[1] = l4.real(formats::kComputedAngleDomain);
  ResultLine l5 = file.line();
  r.band_k[0] = l5.drawn();
  r.band_k[1] = l5.drawn();
  r.band_theta[0] = l5.real(formats::kComputedAngleDomain);
  r.band_theta[1] = l5.real(formats::kComputedAngleDomain);
  r.band_sum_b = l5.drawn();
  r.band_sum_c = l5.drawn();
}

}  // namespace

void read_apparent_seismic(ResultFile& file, ApparentSeismicTable& t) {
  ResultLine head = file.line();
  t.side = file.within_range(head.integer(), kLandSide, kSeaSide, "見かけの震度の側");
  // Must come before the two layer indices, whose upper limit it is.
  t.layer_count = file.count(head.integer(), kMaxSeismicLayers, "見かけの震度の層数");
  // The layers that start at the ground top and the water level, -1 when none
  // does.
  t.surface_layer = file.within_range(head.integer(), -1, t.layer_count, "見かけの震度の地表面の層");
  // Both indices may equal layer_count: with 3 layers, -1 to 3 is accepted though the layers are 0
  // to 2. Test an index against both ends before using it on rows; with 25 layers, 25 is past the
  // array.
  t.water_layer = file.within_range(head.integer(), -1, t.layer_count, "見かけの震度の水位の層");
  t.water_layer_handling = file.within_range(head.integer(), formats::kWaterLevelSeismicDomain);
  t.band_method = file.within_range(head.integer(), formats::kSeismicClayMethodDomain);
  // Both limits are 0, so no other value of this switch is accepted.
  t.top_switch = file.within_range(head.integer(), 0, 0, "天端位置の震度の計算SW");
  ResultLine values = file.line();
  t.design_kh = values.drawn();
  t.given_coefficient = values.drawn();
  t.apparent_switch = file.within_range(values.integer(), formats::kApparentSeismicDomain);
  t.rounding_method = file.within_range(values.integer(), formats::kCoefficientRoundingDomain);
  t.design_sea_bottom = values.drawn();
  t.water_unit_weight = values.real(formats::kUnitWeightDomain);
  t.digits = values.digits();
  for (int i = 0; i < t.layer_count; ++i) {
    // Each layer is checked against the one just read; the first gets a null pointer, which leaves
    // out that comparison. The pointer stays valid because rows is a fixed array inside the table.
    read_apparent_seismic_layer(file, t.rows[i], i > 0 ? &t.rows[i - 1] : nullptr);
  }
}

}  // namespace formats
