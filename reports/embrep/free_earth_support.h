#pragma once
// The free-earth-support chapters of the embedment report, one pair per case:
// the embedment chapter (RQDX1003.PDT, RQDX2003.PDT) with the balance of
// moments about the tie and the embedment length, and the bending-moment
// chapter (RQDX1004.PDT, RQDX2004.PDT) with the acting forces, the virtual
// sea bottom, the support reactions, the zero-shear point, the maximum moment
// and the moments at the given depths, each with its load diagrams.
//
// The main routine reads the tables every case carries (the active and
// passive loads, the embedment length, the other loads) and writes the
// embedment chapter, then reads the rest of the case and writes the
// bending-moment chapter from it.
//
// The records are those of the embedment engine that writes NEIRE.SIK: depths
// below the tie, which the file carries as levels (tie level - depth).

#include <span>

#include "engines/common/rounding.h"
#include "engines/neire/neire_records.h"
#include "formats/cal_file_inf.h"
#include "formats/result_sections.h"
#include "reports/common/figure_file.h"

namespace embrep {

// The run settings the free-earth-support chapters use (from the head of
// NEIRE.SIK).
struct free_earth_settings {
  int cal_mode = 0;               // 0 port mode, else river mode (terrain words)
  int virtual_bottom_switch = 0;  // 2: the design sea bottom stands as the virtual sea bottom
  int virtual_bottom_method = 0;  // 0: at the balance of the strengths, 1: given by the user
  double seabed_level[2] = {};    // design sea-bottom level per case
  double tie_level = 0;           // the level of depth 0
  double low_water_level = 0;
  int rounding_switch = 0;  // the run's rounding rule, by its switch

  // The rule the chapters round derived values by: the run's.
  engine::Rounding rounding() const { return engine::Rounding::from_switch(rounding_switch); }
};

// The level of a depth below the tie.
inline double level_of(const free_earth_settings& settings, double depth) { return settings.tie_level - depth; }

// One case of the run as the chapters print it.
struct free_earth_case {
  int case_index = 0;                 // 0 ordinary, 1 seismic
  double required_safety_factor = 0;  // of the embedment
  int dynamic_water_flag = 0;         // non-zero: dynamic water pressure acts
};

// The other loads of a case as the chapters treat them. A load off the tie
// level has a moment about the tie: then the balance prints every load, with
// the moments of both sides side by side.
enum class other_loads_kind {
  away_from_tie = 1,  // some load lies off the tie level
  none = 2,
  at_tie = 3,         // every load lies at the tie level
};
other_loads_kind free_earth_other_loads(const formats::OtherLoadsTable& others, double tie_level);

// RQDX1003.PDT (case 0) or RQDX2003.PDT (case 1), with the sketch FRE_NEI.PZK
// and the load diagram FRE_NMZ<case>.PZK.
void write_free_earth_embedment_chapter(const formats::JobHeader& job, const free_earth_settings& settings,
                                        report::figure_setup& figure, const free_earth_case& c,
                                        const formats::LoadStripTable& active, const formats::LoadStripTable& passive,
                                        const formats::EmbedmentLengthRecord& embedment,
                                        const formats::OtherLoadsTable& others);

// The sections of a free-earth-support case after its other loads, as read
// from NEIRE.SIK.
struct free_earth_moment_records {
  const formats::VirtualBottomRecord& virtual_bottom;
  const formats::LoadStripTable& reaction_loads;
  const formats::LoadStripTable& zero_shear_loads;
  const formats::ShearZeroRecord& shear_zero;
  const formats::LoadStripTable& max_moment_loads;
  int max_moment_extra_rows;  // rows after its strips: 1 when the point of the maximum is there
  const formats::OtherLoadsTable& zero_shear_others;
  const formats::MomentTable& moments;
  const formats::MomentTable& given_depth_moments;  // point_count 0 without given depths
};

// RQDX1004.PDT (case 0) or RQDX2004.PDT (case 1), with the load diagrams
// FRE_HNR<case>.PZK and FRE_MO<case>.PZK and the moment diagram ZM_ZMT0<case>.PZK,
// whose curve is drawn in stretches between `diagram_levels` (descending).
void write_free_earth_moment_chapter(const formats::JobHeader& job, const free_earth_settings& settings,
                                     report::figure_setup& figure, const free_earth_case& c,
                                     const formats::LoadStripTable& active, const formats::LoadStripTable& passive,
                                     const formats::OtherLoadsTable& others, const free_earth_moment_records& records,
                                     std::span<const double> diagram_levels);

}  // namespace embrep
