#pragma once
// The earth-pressure sections of the report chapters, shared by the
// earth-pressure report and the anchorage report: the method explanations,
// the per-layer tables of soil constants and of coefficients and strengths of
// both sides, the check of cohesive layers near the sea bottom, the residual
// water pressure, user-given pressure tables, the seismic coefficients per
// layer, the apparent seismic coefficients and the divided dynamic water
// pressure.
//
// Each writer appends its lines to an open chapter and only prints: the run's
// settings come in a pressure_section_settings filled from the calling
// program's own report header by section_settings_from_header.

#include "engines/common/rounding.h"
#include "formats/doatsu_sik.h"
#include "formats/result_sections.h"
#include "reports/common/chapter_file.h"

namespace report {

// The settings the sections read, by their names in the report headers.
struct pressure_section_settings {
  int cal_mode = 0;                   // 0 port mode, otherwise river mode
  int rounding_switch = 0;            // the run's rounding rule, by its switch
  int clay_active_method = 0;         // ordinary cohesive active pressure: 0 compare, 1 first formula, 2 Kc
  double consolidation_coefficient = 0;
  int seismic_clay_formula = 0;       // 1 compare, 2 (式－1) only, 3 (式－2) only
  int negative_root_method = 0;
  double seismic_active_collapse_angle = 0;
  int seismic_clay_method = 0;        // cohesive layers in the sea-bottom band, 1 to 4
  int seismic_clay_compare_upper = 0;
  int seismic_clay_compare_lower = 0;
  double seabed_level[2] = {};          // ordinary, seismic
  double seabed_level_minus10[2] = {};  // the same less 10 m
  double residual_water_level = 0;
  double low_water_level = 0;
  double water_unit_weight = 0;
  double residual_water_pressure = 0;
  int seismic_digits = 0;             // decimals of the seismic coefficients
  int towing_flag = 0;
  int seismic_passive_angle_method = 0;
  int apparent_seismic_method = 0;
  double apparent_seismic_coefficient = 0;
  double design_seismic_coefficient = 0;
  // The seismic coefficient table marks each cohesive point whose strength a
  // is the ordinary S - 2c (from 10 m below the sea-bottom level on) and says
  // so under the table: for a table whose pages do not explain the methods.
  bool marks_ordinary_clay_points = false;

  // The rule the sections round derived values by: the run's.
  engine::Rounding rounding() const { return engine::Rounding::from_switch(rounding_switch); }

  bool operator==(const pressure_section_settings&) const = default;
};

// The section settings from a result file's report header. Every header
// carries the settings of the first block; a setting the header lacks stays 0.
template <typename Header>
pressure_section_settings section_settings_from_header(const Header& h) {
  pressure_section_settings s;
  s.cal_mode = h.cal_mode;
  s.rounding_switch = h.rounding_switch;
  s.clay_active_method = h.clay_active_method;
  s.consolidation_coefficient = h.consolidation_coefficient;
  s.seismic_clay_formula = h.seismic_clay_formula;
  s.negative_root_method = h.negative_root_method;
  s.seismic_clay_method = h.seismic_clay_method;
  s.seismic_clay_compare_upper = h.seismic_clay_compare_upper;
  s.seismic_clay_compare_lower = h.seismic_clay_compare_lower;
  for (int c = 0; c < 2; ++c) {
    s.seabed_level[c] = h.seabed_level[c];
    s.seabed_level_minus10[c] = h.seabed_level_minus10[c];
  }
  s.residual_water_level = h.residual_water_level;
  s.seismic_digits = h.seismic_digits;
  s.seismic_passive_angle_method = h.seismic_passive_angle_method;
  s.apparent_seismic_method = h.apparent_seismic_method;
  s.apparent_seismic_coefficient = h.apparent_seismic_coefficient;
  s.design_seismic_coefficient = h.design_seismic_coefficient;
  if constexpr (requires { h.seismic_active_collapse_angle; }) {
    s.seismic_active_collapse_angle = h.seismic_active_collapse_angle;
  }
  if constexpr (requires { h.low_water_level; }) s.low_water_level = h.low_water_level;
  if constexpr (requires { h.water_unit_weight; }) s.water_unit_weight = h.water_unit_weight;
  if constexpr (requires { h.residual_water_pressure; }) s.residual_water_pressure = h.residual_water_pressure;
  if constexpr (requires { h.towing_flag; }) s.towing_flag = h.towing_flag;
  return s;
}

// The soil of a layer of an earth-pressure block. A c-phi layer's active
// pressure is the modified Okabe value cos(delta + psi)(P1 - P2), with P1 in
// the block's first clay strength and P2 in its second; on the passive side
// it is computed as a cohesive layer.
inline formats::SoilKind soil_kind_of(const formats::EarthPressureBlock& b, int i) {
  return formats::kPressureBlockSoilKinds.kind(b.soil_kind[i]);
}

// Whether a printed layer of the block is a c-phi layer.
bool has_c_phi_layers(const formats::EarthPressureBlock& b);

// The head of a layer's row in the tables of collapse angles and pressure
// coefficients: the levels of its top and bottom (fields 0, 1), the
// overburden (2, 3) and the surcharge there (4, 5).
void layer_load_fields(ChapterFile& file, const formats::EarthPressureBlock& b, int i);

// Where a per-layer table stands: 0 with its preface template, 1 right after
// another table, 2 with its own headings.
enum class TableLayout { Preface = 0, Following = 1, Headed = 2 };

// --- active side and residual water ---
void print_active_pressure_method(ChapterFile& file, const pressure_section_settings& s, int seismic,
                                  const formats::EarthPressureBlock& block);
// The modified Okabe formula of the block's c-phi layers, with the wall angle
// psi of the first one (the main program gives every layer the same), under
// the item number `item` (none when empty).
void print_c_phi_active_method(ChapterFile& file, int seismic, const formats::EarthPressureBlock& block,
                               std::string_view item);
void print_active_pressure_table(ChapterFile& file, const pressure_section_settings& s, int case_index,
                                 const formats::EarthPressureBlock& block, bool show_all_coefficients,
                                 TableLayout layout);
void print_active_pressure_coefficients(ChapterFile& file, const pressure_section_settings& s, int case_index,
                                        const formats::EarthPressureBlock& block);
void print_seabed_pressure_check(ChapterFile& file, const pressure_section_settings& s, int band_count,
                                 const formats::EarthPressureBlock& block, int variant);
void print_residual_water_pressure(ChapterFile& file, const pressure_section_settings& s);

// --- passive side, user-given pressures, seismic coefficients ---
void print_passive_pressure_method(ChapterFile& file, const pressure_section_settings& s, int case_index);
void print_passive_pressure_table(ChapterFile& file, const pressure_section_settings& s, int case_index,
                                  const formats::EarthPressureBlock& block, TableLayout layout);
// How the engine that wrote a passive block took the slope of the ground in
// front of the wall: the earth-pressure engine reverses the sea bottom's
// slope, the anchorage engine takes the ground's as written.
enum class PassiveSlope { Reversed, AsWritten };

// A collapse angle that a rule other than its formula gave is marked, and
// the table says under it which rule; it closes with the note on c-phi
// layers, which the passive side computes as cohesive ones.
void print_passive_pressure_coefficients(ChapterFile& file, const pressure_section_settings& s, int case_index,
                                         PassiveSlope slope, const formats::EarthPressureBlock& block);
void print_arbitrary_pressure_table(ChapterFile& file, int case_index, const formats::EarthPressureBlock& block,
                                    int side);
void print_seismic_coefficient_method(ChapterFile& file, const pressure_section_settings& s);
void print_apparent_seismic_active(ChapterFile& file, const pressure_section_settings& s,
                                   const formats::ApparentSeismicTable& table);
void print_apparent_seismic_passive(ChapterFile& file, const pressure_section_settings& s,
                                    const formats::ApparentSeismicTable& table);
void print_interpolation_rows(ChapterFile& file, const pressure_section_settings& s, int count,
                              const formats::ApparentSeismicTable& table);
void print_hydrodynamic_pressure(ChapterFile& file, const pressure_section_settings& s, int case_index,
                                 const formats::DynamicWaterTable& record);

// The sea-bottom band tests of a layer of an apparent-seismic table.
bool layer_top_in_seabed_band(int i, const formats::ApparentSeismicTable& table);
bool layer_bottom_in_seabed_band(int i, const formats::ApparentSeismicTable& table);
// Whether the top (point 0) or the bottom (point 1) of a cohesive layer that
// reaches below the sea bottom lies at or below the end of the 10 m band: the
// land side's seismic coefficient there is 0, for the pressure does not take
// one (the ordinary formula holds below the band).
bool clay_point_below_seabed_band(int i, const formats::ApparentSeismicTable& table, int point);

// The number of cohesive layers of the block's printed range that lie in the
// sea-bottom band of case `case_index` (any value but 0 is the seismic case).
int seabed_band_count(const pressure_section_settings& s, int case_index, const formats::EarthPressureBlock& block);

// "77  海底面" in port mode, "77  河床面" in river mode.
void terrain_word(ChapterFile& file, const pressure_section_settings& s);

}  // namespace report
