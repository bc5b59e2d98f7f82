#pragma once
// The anchor plate: its HIKAE.SIK sections (per computed case the soil layers
// and the horizontal forces on both sides of the plate, the per-layer seismic
// coefficients, the safety factors) and the anchorage chapter RQDX3030.PDT
// with the plate's conditions, earth pressures, resultants, the reduction of
// the passive pressure and the stability check.

#include <functional>
#include <memory>

#include "engines/common/job_header.h"
#include "reports/ancrep/anchorage_header.h"
#include "reports/ancrep/distance.h"
#include "reports/common/chapter_file.h"
#include "reports/common/pressure_sections.h"
#include "reports/common/result_readers.h"

namespace ancrep {

inline constexpr int kMaxForceLayers = 25;
inline constexpr int kMaxForceParts = 20;

// One side of the plate in one case: the pressure over the plate's height,
// cut into triangular and rectangular parts, and on the passive side the
// reduction of the passive pressure.
struct horizontal_force_record {
  int layer_count;
  int side_code;
  double reduction_coefficient;
  double reduction_unit_weight;
  double reduction_depth;
  double reduction_force;
  int reduction_flag;  // 1 when the passive pressure is reduced
  double layer_levels[kMaxForceLayers][2];
  double layer_pressures[kMaxForceLayers][2];
  int part_count;
  double total_force;
  int part_shape[kMaxForceParts];  // 0 triangle, otherwise rectangle
  double part_pressure[kMaxForceParts];
  double part_height[kMaxForceParts];
  double part_force[kMaxForceParts];
};

// The plate's levels and, per case (ordinary, seismic, towing), the
// resultants, the tie force and the safety factor with its required value.
struct plate_safety_record {
  double plate_top_level;
  double plate_bottom_level;
  double plate_tie_level;
  double active_resultant[kCaseCount];
  double passive_resultant[kCaseCount];  // after the reduction
  double plate_tie_force[kCaseCount];
  double plate_safety_factor[kCaseCount];
  double required_safety_factor[kCaseCount];
};

// Everything of the plate that HIKAE.SIK carries. The per-case records exist
// for the computed cases only.
struct plate_anchorage {
  std::unique_ptr<report::earth_pressure_block> active_blocks[kCaseCount];
  std::unique_ptr<report::earth_pressure_block> passive_blocks[kCaseCount];
  std::unique_ptr<horizontal_force_record> active_forces[kCaseCount];
  std::unique_ptr<horizontal_force_record> passive_forces[kCaseCount];
  std::unique_ptr<layer_seismic_record> active_seismic;
  std::unique_ptr<layer_seismic_record> passive_seismic;
  std::unique_ptr<plate_safety_record> safety;
};

void read_horizontal_forces(report::ResultFile& file, horizontal_force_record& record);
void read_plate_safety_factors(report::ResultFile& file, plate_safety_record& record);

// Reads the plate's sections from the current position of HIKAE.SIK: for
// each computed case the active and the passive soil layers and horizontal
// forces, then the two seismic-coefficient sections and the safety factors.
plate_anchorage read_plate_anchorage(report::ResultFile& file, const anchorage_report_header& header);

// The per-layer seismic-coefficient table of one side (0 active, 1 passive)
// as the plate chapter shows it for the seismic case. The table belongs to
// the distance sections; the caller hands it in.
using plate_seismic_table_printer =
    std::function<void(report::ChapterFile& file, const layer_seismic_record& record, int side)>;

// RQDX3030.PDT "控え工(控え版)の検討". `pressure` holds the run's settings of
// the shared earth-pressure sections.
void write_plate_anchorage_chapter(const engine::JobHeader& job, const anchorage_report_header& header,
                                   const report::pressure_section_settings& pressure, const plate_anchorage& plate,
                                   const plate_seismic_table_printer& seismic_table);

}  // namespace ancrep
