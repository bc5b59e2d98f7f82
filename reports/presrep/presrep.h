#pragma once
// PRESREP, the earth-pressure report: the chapters RQDX1001.PDT and
// RQDX1002.PDT of the ordinary case, RQDX2001.PDT and RQDX2002.PDT of the
// seismic case when it was computed, the diagrams DOATU_Z0.PZK (DOATU_Z1.PZK)
// and the item numbers for the embedment report, all from
// DOATSU.SIK.

#include "formats/cal_file_inf.h"
#include "formats/doatsu_sik.h"
#include "formats/prt_no_tmp.h"
#include "formats/result_sections.h"
#include "reports/common/chapter_file.h"
#include "reports/common/figure_file.h"
#include "reports/common/pressure_sections.h"

namespace presrep {

// What one run keeps from start to end.
struct PresrepRun {
  formats::JobHeader job_header;
  formats::DoatsuSikHeader header;
  report::pressure_section_settings settings;
  formats::ItemCounters counters;
  bool dynamic_water_printed = false;
  report::figure_setup figure;
};

// The whole run in the current (program) folder.
void earth_pressure_report_main();

// RQDX1001.PDT and RQDX2001.PDT.
void write_pressure_chapter_normal(PresrepRun& run, const formats::EarthPressureBlock& active,
                                   const formats::EarthPressureBlock& passive);
void write_pressure_chapter_seismic(PresrepRun& run, const formats::ApparentSeismicTable& active_table,
                                    const formats::ApparentSeismicTable& passive_table,
                                    const formats::EarthPressureBlock& active,
                                    const formats::EarthPressureBlock& passive,
                                    const formats::DynamicWaterTable& dynamic_water);

// The load summary of a case, and its other external loads; print_other_loads
// returns false when there is none (nothing printed).
void print_load_summary(report::ChapterFile& file, const PresrepRun& run, int case_index,
                        const formats::LoadDiagramTable& active, const formats::LoadDiagramTable& passive);
bool print_other_loads(report::ChapterFile& file, const formats::OtherLoadsTable& table);

// DOATU_Z<case>.PZK and its placement line in `file`.
void write_pressure_diagram(report::ChapterFile& file, PresrepRun& run, int case_index,
                            const formats::EarthPressureBlock& active, const formats::EarthPressureBlock& passive);

}  // namespace presrep
