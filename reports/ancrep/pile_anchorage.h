#pragma once
// The anchorage by an anchor sheet pile or vertical pile: its HIKAE.SIK
// sections (Chang's method with its six moment tables, or the
// port-research-institute method with its standard-pile records per case) and
// the chapters RQDX3030.PDT (conditions), RQDX3031..3033.PDT (one per
// computed case) and RQDX3034.PDT (embedment length), with the figures
// KHKSKC.PZK, ZM_CMT00..02.PZK and FHKE.PZK.

#include <array>
#include <memory>

#include "engines/common/job_header.h"
#include "reports/ancrep/anchorage_header.h"
#include "reports/common/figure_file.h"
#include "reports/common/fixed_text.h"
#include "reports/common/result_readers.h"

namespace ancrep {

inline constexpr int kCorrosionStates = 2;     // 0 before corrosion, 1 after
inline constexpr int kEfficiencySets = 2;      // 0 section check, 1 embedment length
inline constexpr int kCorrosionColumns = 5;
inline constexpr int kCurveColumns = 7;
inline constexpr int kCurveRows = 2;           // the two rows that bracket the load
inline constexpr int kScalingValues = 94;
inline constexpr std::size_t kSectionNameBytes = 67;

// Chang's method.
struct chang_record {
  int corrosion_index;  // below 0: the corroded state is not examined
  int pile_kind;        // 0 steel sheet pile, 1 steel pipe, 2 PC sheet pile, 3 H steel, 4 PC by limit states
  int user_added_section;
  double top_level;
  double tie_level;
  double projection_length[kCaseCount];
  double kh[kCaseCount][kCorrosionStates];
  double kh_used[kCaseCount][kCorrosionStates];
  int kh_method;
  double kh_source;
  double e0[2];
  double pile_width[kCorrosionStates];
  double corrosion_rate;
  int service_years;
  double corrosion_total;
  double anchor_spacing;
  double tie_force[kCaseCount];
  int section_number;
  report::FixedText<kSectionNameBytes> section_name;
  double z[kCorrosionStates], z_width[kCorrosionStates], i[kCorrosionStates], i_width[kCorrosionStates];
  double z_reduced[kCorrosionStates], i_reduced_section[kCorrosionStates], i_reduced_embedment[kCorrosionStates];
  double figure_value[kCorrosionStates];
  double reduction_ratio;
  double beta[kCorrosionStates][kCaseCount];
  double max_moment[kCaseCount];
  double stress[kCaseCount];
  double resisting[kCaseCount];
  double corrosion_factor;
  double corrosion_table[kCorrosionColumns];
  double first_zero_depth[kCaseCount];
  double embedment_length[kCaseCount];
  double required_length[kCaseCount];
  double decided_length;
  double embedment_summary[4];
  double embedment_levels[3];
  double head_displacement[kCaseCount];
  double head_rotation[kCaseCount];
  double young_modulus;
  double reserved[2];
  double ground_width[kCorrosionStates];
  double anchor_width[kCorrosionStates];
  double crack_moment;
  double design_resistance[kCaseCount];
};

// The port-research-institute method.
struct phri_record {
  int corrosion_index;
  int pile_kind;
  int user_added_section;
  double top_level;
  double tie_level;
  double projection_length[kCaseCount];
  double k_value;
  double k_used;
  double corrosion_rate;
  int service_years;
  double corrosion_total;
  double anchor_spacing;
  double tie_force[kCaseCount];
  int section_number;
  report::FixedText<kSectionNameBytes> section_name;
  double z[kCorrosionStates], z_width[kCorrosionStates], i[kCorrosionStates], i_width[kCorrosionStates];
  double z_reduced[kCorrosionStates], i_reduced_section[kCorrosionStates], i_reduced_embedment[kCorrosionStates];
  double figure_value[kCorrosionStates];
  double reduction_ratio;
  double ei[kCorrosionStates][kEfficiencySets];
  double bk[kCorrosionStates];
  double max_moment[kCaseCount];
  double stress[kCaseCount];
  double resisting[kCaseCount];
  double corrosion_factor;
  double corrosion_table[kCorrosionColumns];
  double first_zero_depth[kCaseCount];
  double embedment_length[kCaseCount];
  double required_length[kCaseCount];
  double decided_length;
  double embedment_summary[4];
  double embedment_levels[3];
  double head_displacement[kCaseCount];
  double kept_values[3];
  double young_modulus;
  double reserved[2];
  double ground_width[kCorrosionStates];
  double anchor_width[kCorrosionStates];
  double crack_moment;
  double design_resistance[kCaseCount];
};

// The standard pile's load and the two rows of the standard-curve table that
// bracket it, per corrosion state and efficiency set.
struct phri_curve_record {
  double log_ts[kCorrosionStates][kEfficiencySets];
  double curve_rows[kCurveColumns][kCorrosionStates][kEfficiencySets][kCurveRows];
};

// The quantities of the standard and the prototype pile and the conversion
// values between them.
struct phri_scaling_record {
  double v[kScalingValues];
};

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
pile_anchorage read_pile_anchorage(report::ResultFile& file, const anchorage_report_header& header);

// Writes RQDX3030.PDT, RQDX3031..3033.PDT for the computed cases and
// RQDX3034.PDT with their figures. `setup` is the program's figure state.
void write_pile_anchorage_chapters(const engine::JobHeader& job, const anchorage_report_header& header,
                                   const pile_anchorage& anchorage, report::figure_setup& setup);

// The projection length of the anchor pile per case, as the distance chapters
// take it: the record's value for a computed case, 0 for the others.
std::array<double, kCaseCount> projection_lengths(const anchorage_report_header& header,
                                                  const pile_anchorage& anchorage);

}  // namespace ancrep
