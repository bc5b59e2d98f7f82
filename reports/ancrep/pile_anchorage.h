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
#include "formats/hikae_sik.h"
#include "formats/result_sections.h"
#include "reports/ancrep/distance.h"
#include "reports/ancrep/load_cases.h"
#include "reports/common/figure_file.h"

namespace ancrep {

// Everything the pile-anchorage chapters print. Only the part of the run's
// method is allocated: `chang` with its moment tables, or `phri` with the
// per-case records (those of a case not computed stay zero).
struct pile_anchorage {
  std::unique_ptr<formats::ChangSection> chang;
  std::array<std::unique_ptr<formats::MomentTable>, kCaseCount> diagram_tables;  // the moment diagrams
  std::array<std::unique_ptr<formats::MomentTable>, kCaseCount> depth_tables;    // moments at given depths
  std::unique_ptr<formats::PhriSection> phri;
  std::array<std::unique_ptr<formats::PhriCurveBlock>, kCaseCount> curves;
  std::array<std::unique_ptr<formats::PhriScalingBlock>, kCaseCount> scalings;
};

// Whether the run's anchor pile is designed by the port-research-institute
// method (anchorage_method 1, C-type ground, or 2, S-type ground) rather than
// by Chang's method.
bool uses_phri_method(const formats::HikaeSikHeader& header);

// Reads the pile-anchorage sections that follow the header of HIKAE.SIK (the
// run's anchorage_type is formats::kAnchorPile), in file order.
pile_anchorage read_pile_anchorage(formats::ResultFile& file, const formats::HikaeSikHeader& header);

// Writes RQDX3030.PDT, RQDX3031..3033.PDT for the computed cases and
// RQDX3034.PDT with their figures. `setup` is the program's figure state.
void write_pile_anchorage_chapters(const formats::JobHeader& job, const formats::HikaeSikHeader& header,
                                   const pile_anchorage& anchorage, report::figure_setup& setup);

// The anchor pile's values per case that the distance chapters take (its
// projection length and the depth lm1 of the first zero of its moment): the
// record's values for a computed case, 0 for the others.
void take_distance_values(const formats::HikaeSikHeader& header, const pile_anchorage& anchorage,
                          distance_settings& settings);

}  // namespace ancrep
