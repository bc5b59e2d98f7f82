#pragma once
// The anchorage by an anchor sheet pile or vertical pile: its HIKAE.SIK
// sections (Chang's method with its six moment tables, or the
// port-research-institute method with its standard-pile records per case) and
// the chapters RQDX3030.PDT (conditions), RQDX3031..3033.PDT (one per
// computed case) and RQDX3034.PDT (embedment length), with the figures
// KHKSKC.PZK, ZM_CMT00..02.PZK and FHKE.PZK.

#include <array>
#include <memory>

#include "formats/cal_file_inf.h"
#include "reports/ancrep/hikae_sik.h"
#include "reports/common/figure_file.h"
#include "reports/common/result_readers.h"

namespace ancrep {

// Everything the pile-anchorage chapters print. Only the part of the run's
// method is allocated: `chang` with its moment tables, or `phri` with the
// per-case records (those of a case not computed stay zero).
struct pile_anchorage {
  std::unique_ptr<chang_record> chang;
  std::array<std::unique_ptr<report::moment_table>, kCaseCount> diagram_tables;  // the moment diagrams
  std::array<std::unique_ptr<report::moment_table>, kCaseCount> depth_tables;    // moments at given depths
  std::unique_ptr<phri_record> phri;
  std::array<std::unique_ptr<phri_curve_record>, kCaseCount> curves;
  std::array<std::unique_ptr<phri_scaling_record>, kCaseCount> scalings;
};

// Whether the run's anchor pile is designed by the port-research-institute
// method (anchorage_method 1, C-type ground, or 2, S-type ground) rather than
// by Chang's method.
bool uses_phri_method(const anchorage_report_header& header);

// Reads the pile-anchorage sections that follow the header of HIKAE.SIK (the
// run's anchorage_type is 0), in file order.
pile_anchorage read_pile_anchorage(engine::ResultFile& file, const anchorage_report_header& header);

// Writes RQDX3030.PDT, RQDX3031..3033.PDT for the computed cases and
// RQDX3034.PDT with their figures. `setup` is the program's figure state.
void write_pile_anchorage_chapters(const formats::JobHeader& job, const anchorage_report_header& header,
                                   const pile_anchorage& anchorage, report::figure_setup& setup);

// The projection length of the anchor pile per case, as the distance chapters
// take it: the record's value for a computed case, 0 for the others.
std::array<double, kCaseCount> projection_lengths(const anchorage_report_header& header,
                                                  const pile_anchorage& anchorage);

}  // namespace ancrep
