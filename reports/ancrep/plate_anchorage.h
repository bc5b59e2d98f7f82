#pragma once
// The anchor plate: its HIKAE.SIK sections (per computed case the soil layers
// and the horizontal forces on both sides of the plate, the per-layer seismic
// coefficients, the safety factors) and the anchorage chapter RQDX3030.PDT
// with the plate's conditions, earth pressures, resultants, the reduction of
// the passive pressure and the stability check.

#include <functional>
#include <memory>

#include "formats/cal_file_inf.h"
#include "formats/hikae_sik.h"
#include "formats/result_sections.h"
#include "reports/ancrep/distance.h"
#include "reports/ancrep/load_cases.h"
#include "reports/common/chapter_file.h"
#include "reports/common/pressure_sections.h"

namespace ancrep {

// Everything of the plate that HIKAE.SIK carries. The per-case records exist
// for the computed cases only.
struct plate_anchorage {
  std::unique_ptr<formats::EarthPressureBlock> active_blocks[kCaseCount];
  std::unique_ptr<formats::EarthPressureBlock> passive_blocks[kCaseCount];
  std::unique_ptr<formats::HorizontalForceSection> active_forces[kCaseCount];
  std::unique_ptr<formats::HorizontalForceSection> passive_forces[kCaseCount];
  std::unique_ptr<formats::LayerSeismicSection> active_seismic;
  std::unique_ptr<formats::LayerSeismicSection> passive_seismic;
  std::unique_ptr<formats::PlateSafetySection> safety;
};

// Reads the plate's sections from the current position of HIKAE.SIK: for
// each computed case the active and the passive soil layers and horizontal
// forces, then the two seismic-coefficient sections and the safety factors.
plate_anchorage read_plate_anchorage(formats::ResultFile& file, const formats::HikaeSikHeader& header);

// The per-layer seismic-coefficient table of one side (0 active, 1 passive)
// as the plate chapter shows it for the seismic case. The table belongs to
// the distance sections; the caller hands it in.
using plate_seismic_table_printer =
    std::function<void(report::ChapterFile& file, const formats::LayerSeismicSection& record, int side)>;

// RQDX3030.PDT "控え工(控え版)の検討". `pressure` holds the run's settings of
// the shared earth-pressure sections.
void write_plate_anchorage_chapter(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                                   const report::pressure_section_settings& pressure, const plate_anchorage& plate,
                                   const plate_seismic_table_printer& seismic_table);

}  // namespace ancrep
