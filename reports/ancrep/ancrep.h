#pragma once
// ANCREP, the anchorage report: from HIKAE.SIK, read once from top to bottom,
// the anchorage chapters of the run's anchorage type (RQDX3030.PDT to
// RQDX3034.PDT), the front-wall-to-anchorage distance chapters RQDX3040.PDT,
// RQDX3050.PDT and RQDX3060.PDT, the decision RQDX3070.PDT, the tie member
// RQDX3010.PDT and the wales RQDX3020.PDT.

#include "formats/cal_file_inf.h"
#include "formats/hikae_sik.h"
#include "reports/ancrep/collapse_angle_figure.h"
#include "reports/ancrep/distance.h"
#include "reports/ancrep/load_cases.h"
#include "reports/common/figure_file.h"
#include "reports/common/pressure_sections.h"

namespace ancrep {

// What one run keeps from start to end.
struct AncrepRun {
  formats::JobHeader job_header;
  formats::HikaeSikHeader header;
  report::pressure_section_settings pressure;  // of the shared earth-pressure sections, from the header
  distance_settings distance;
  group_batter_angles batter;   // of the coupled piles, for the collapse-angle figure
  report::figure_setup figure;  // the figure primitives' state, carried from figure to figure
};

// The whole run in the current (program) folder.
void anchorage_report_main();

// The records of one case that a distance chapter prints.
struct DistanceCaseRecords {
  const formats::EarthPressureBlock& active;
  const formats::EarthPressureBlock& passive;
  const formats::EarthPressureBlock& replacement_active;
  const formats::EarthPressureBlock& replacement_passive;
  const formats::TieLengthSection& tie_length;
};

// The seismic coefficients per layer of the seismic case.
struct DistanceSeismicRecords {
  const formats::LayerSeismicSection& active;
  const formats::LayerSeismicSection& passive;
  const formats::LayerSeismicSection& replacement_active;
  const formats::LayerSeismicSection& replacement_passive;
};

// RQDX3040.PDT, RQDX3050.PDT and RQDX3060.PDT.
void write_distance_chapter_normal(const AncrepRun& run, const DistanceCaseRecords& records);
void write_distance_chapter_seismic(const AncrepRun& run, const DistanceCaseRecords& records,
                                    const DistanceSeismicRecords& seismic);
void write_distance_chapter_towing(const AncrepRun& run, const DistanceCaseRecords& records);

}  // namespace ancrep
