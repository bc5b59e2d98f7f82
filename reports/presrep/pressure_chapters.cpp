// RQDX1001.PDT and RQDX2001.PDT: the earth pressures of both sides and the
// residual water pressure of a case, each chapter ending with its diagram.
#include "formats/load_cases.h"
#include "formats/report_chapters.h"
#include "reports/presrep/presrep.h"

namespace presrep {

namespace {

using report::ChapterFile;
using report::TableLayout;

using formats::kOrdinaryCase;
using formats::kSeismicCase;

// The sections of the computed pressures; `counter` is the case's item number.
void computed_pressures(ChapterFile& file, PresrepRun& run, int case_index, int& counter,
                        const formats::EarthPressureBlock& active, const formats::EarthPressureBlock& passive) {
  const report::pressure_section_settings& s = run.settings;
  report::print_active_pressure_method(file, s, case_index, active);
  // The counter refers to a member of run.counters, so these increments outlast the chapter.
  // Starting at 1, the active pressures take item 1, the residual water 2 and the passive
  // pressures 3, which leaves 4 for the load summary.
  ++counter;
  report::print_active_pressure_table(file, s, case_index, active, false, TableLayout::Preface);
  report::print_active_pressure_coefficients(file, s, case_index, active);
  report::print_residual_water_pressure(file, s);
  ++counter;
  report::print_passive_pressure_method(file, s, case_index);
  ++counter;
  report::print_passive_pressure_table(file, s, case_index, passive, TableLayout::Preface);
  report::print_passive_pressure_coefficients(file, s, case_index, report::PassiveSlope::Reversed, passive);
}

// The sections of user-given pressures.
void given_pressures(ChapterFile& file, PresrepRun& run, int case_index, int& counter,
                     const formats::EarthPressureBlock& active, const formats::EarthPressureBlock& passive) {
  // The last argument picks the side, 0 for active and 1 for passive. The three increments equal
  // those of computed_pressures, so in the ordinary case later items keep their numbers whichever
  // way the pressures were obtained.
  report::print_arbitrary_pressure_table(file, case_index, active, 0);
  ++counter;
  report::print_residual_water_pressure(file, run.settings);
  ++counter;
  report::print_arbitrary_pressure_table(file, case_index, passive, 1);
  ++counter;
}

// Any nonzero flag selects the given pressures, for both cases alike.
bool given(const PresrepRun& run) { return run.header.arbitrary_pressure_flag != 0; }

}  // namespace

void write_pressure_chapter_normal(PresrepRun& run, const formats::EarthPressureBlock& active,
                                   const formats::EarthPressureBlock& passive) {
  ChapterFile file(formats::kPressureChapters[formats::kOrdinaryCase], "[常  時]土圧及び残留水圧", run.job_header);
  file.heading(0, "矢板の検討");
  file.spacer();
  // Has to stay a reference: with a copy, the chapter's increments would be lost to run.counters.
  int& counter = run.counters.normal_item_counter;
  if (given(run)) {
    given_pressures(file, run, kOrdinaryCase, counter, active, passive);
  } else {
    computed_pressures(file, run, kOrdinaryCase, counter, active, passive);
  }
  // Has to come before close(), since the line that places the diagram goes into this chapter.
  write_pressure_diagram(file, run, kOrdinaryCase, active, passive);
  file.close();
}

// Takes the same route as the ordinary chapter with its own counter, and puts the seismic
// coefficient item before computed pressures. The numbering moves on by 3 for given pressures and
// by 4 for computed ones, plus 1 when dynamic water is printed.
void write_pressure_chapter_seismic(PresrepRun& run, const formats::ApparentSeismicTable& active_table,
                                    const formats::ApparentSeismicTable& passive_table,
                                    const formats::EarthPressureBlock& active,
                                    const formats::EarthPressureBlock& passive,
                                    const formats::DynamicWaterTable& dynamic_water) {
  ChapterFile file(formats::kPressureChapters[formats::kSeismicCase], "[地震時]土圧及び残留水圧", run.job_header);
  int& counter = run.counters.seismic_item_counter;
  if (given(run)) {
    given_pressures(file, run, kSeismicCase, counter, active, passive);
  } else {
    report::print_seismic_coefficient_method(file, run.settings);
    ++counter;
    report::print_apparent_seismic_active(file, run.settings, active_table);
    report::print_apparent_seismic_passive(file, run.settings, passive_table);
    computed_pressures(file, run, kSeismicCase, counter, active, passive);
  }
  write_pressure_diagram(file, run, kSeismicCase, active, passive);
  // An empty table leaves out the section and its item number. When there are rows, the section
  // follows the diagram, and the flag records in the run that it was printed.
  if (dynamic_water.row_count > 0) {
    report::print_hydrodynamic_pressure(file, run.settings, kSeismicCase, dynamic_water);
    ++counter;
    run.dynamic_water_printed = true;
  }
  file.close();
}

}  // namespace presrep
