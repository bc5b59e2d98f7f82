#pragma once
// The tie-length stage: for every computed case the soil tables of the failure
// planes and the distance between the front wall and the anchorage that the
// planes require; the adjustments of the anchorage to a given distance (the
// projection search of an anchor pile, the actual projection above a ground
// below the tie point, the reduced passive resistance of an anchor plate); the
// decisive distance, the tie length and the vertical tie angle; the T_LEN line
// of HIKAE.TRL and, afterwards, the tie-length sections of HIKAE.SIK.

#include <array>

#include "engines/common/rounding.h"
#include "engines/hikae/anchor_pile_stage.h"
#include "engines/hikae/failure_planes.h"
#include "engines/hikae/neire_reader.h"
#include "engines/hikae/pile_group.h"
#include "engines/hikae/plate_stage.h"
#include "formats/output_file.h"

namespace hikae {

// What the stage works on: the input (whose projections and tie angle it may
// change), the reactions and rising depths, HIKAE.TRL (which it may create
// again) and the anchorage of the run's type.
struct tie_length_context {
  hikae_tables& tables;
  const neire_results& neire;
  int ground_below_tie = 0;
  formats::OutputFile& trials;
  anchor_pile_stage* pile = nullptr;         // anchorage type 0
  plate_stage_result* plate = nullptr;       // type 1
  const pile_group_design* group = nullptr;  // type 2
};

// The tables and the failure planes of one case. Seismic tables: land-side
// active, passive, replacement-soil active, passive.
struct tie_length_case {
  anchor_soil_table land_active, land_passive, replacement_active, replacement_passive;
  std::array<seismic_work_table, 4> seismic{};
  tie_length_planes record;

  plane_tables planes() const { return {land_active, land_passive, replacement_active, replacement_passive}; }
};

struct tie_length_result {
  std::array<tie_length_case, kCaseCount> cases{};
  std::array<double, kCaseCount> distance{};  // D(k), 0 for a case not computed
  double decisive = 0;                         // Dmax
  double tie_length = 0;                       // Lt
};

void tie_length_stage(engine::Rounding rounding, tie_length_context& context, tie_length_result& result);

// The anchorage offset l of case k: where the anchorage's passive plane starts.
double anchorage_offset(const tie_length_context& context, int k);

// The required distance of case k for the projection p: the fixed-tie-position
// distance where the anchorage position is given, else the failure planes.
double required_distance(engine::Rounding rounding, PlaneMode mode, const tie_length_context& context,
                         tie_length_case& c, int k, double p, double l);

// The tie-length sections of every computed case and the decided distances.
void write_tie_length_output(formats::OutputFile& sik, const hikae_input& input, const tie_length_result& result);

}  // namespace hikae
