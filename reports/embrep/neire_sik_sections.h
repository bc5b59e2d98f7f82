#pragma once
// NEIRE.SIK as the embedment report reads it. The sections are the embedment
// engine's own records, read back field by field in the order its writers
// (engines/neire/sik_sections) put them; the moment tables and the other
// external loads use the report base library's shared records.
//
// The engine's records hold depths below the tie; the file holds levels. The
// readers turn every level back into a depth with engine::reference_level,
// which the main routine sets to the tie level once the header is read.
//
// A file that ends early, a count beyond a record's capacity and a value a
// printed section cannot use end the program with the error box (exit 1).

#include "engines/neire/neire_records.h"
#include "formats/load_cases.h"
#include "formats/result_sections.h"

namespace embrep {

inline constexpr const char* kNeireSik = "NEIRE.SIK";

using engine::kOrdinaryCase;
using engine::kSeismicCase;
using engine::kWallCaseCount;
inline constexpr int kFreeEarthSupport = 1;  // any other method: deflection curve

// The run settings: the five header lines of NEIRE.SIK.
struct embedment_report_header {
  int cal_mode;  // 0 port mode, anything else river mode
  int rounding_switch;
  int case_count;  // 1 ordinary case, 2 also the seismic case
  int embedment_method;
  int safety_factor_switch;
  double fes_safety_factor[kWallCaseCount];
  double deflection_safety_factor[kWallCaseCount];
  int virtual_bottom_switch;
  int corrosion_switch;
  int virtual_bottom_method;
  double seabed_level[kWallCaseCount];
  double ground_top_level;
  double tie_level;
  double low_water_level;
  int cathodic_switch;
  double cathodic_rate;
  int cathodic_years;
  int rowe_switch;
  int embedment_depth_switch;
  int given_depth_count;  // above 0: each case carries the moments at given depths
};

// A load-strip section: the engine's table (depths) and the number of rows
// the file held after the strips: 0, or 1 for the extra row (its strip line
// and top line only), which stays at index `table.count`.
struct strip_section {
  neire::load_strip_table table;
  int extra_rows;
};

void read_embedment_report_header(engine::ResultFile& file, embedment_report_header& header);
// The flag line at the head of each case, read as a plain line.
int read_dynamic_water_flag(engine::ResultFile& file);
void read_load_strips(engine::ResultFile& file, strip_section& section);
void read_embedment_length(engine::ResultFile& file, neire::embedment_length_record& record);
void read_virtual_bottom_section(engine::ResultFile& file, neire::virtual_bottom_record& record);
void read_shear_zero_section(engine::ResultFile& file, neire::shear_zero_record& record);
// At least two trial rows: the chapter prints the last two of them.
void read_deflection_embedment(engine::ResultFile& file, neire::deflection_angle_table& table);
void read_section_properties(engine::ResultFile& file, neire::section_check_record& record);
void read_rowe_section(engine::ResultFile& file, neire::rowe_record& record);

}  // namespace embrep
