#pragma once
// The anchor sheet pile or vertical pile of a run: the candidate sections and
// settings prepared once, the working records of the chosen method (Chang's
// method or the port-research-institute method), and the runs of the method
// over the candidates that the main routine and the tie-length stage make.

#include <array>
#include <cstdio>
#include <string>

#include "engines/common/rounding.h"
#include "engines/hikae/anchor_candidates.h"
#include "engines/hikae/anchor_pile_sections.h"
#include "engines/hikae/chang.h"
#include "engines/hikae/neire_reader.h"
#include "engines/hikae/phri.h"
#include "formats/cal_hke.h"

namespace hikae {

inline constexpr int kChangMethod = formats::kHkeChangMethod;

struct anchor_pile_stage {
  bool chang = true;  // else the port-research-institute method
  anchor_candidate_settings settings;
  engine::SectionCandidates candidates;
  no_passing_question no_passing;
  modulus_values modulus;
  chang_values chang_result;
  pile_moment_table diagrams[kCaseCount];
  pile_moment_table at_depths[kCaseCount];
  phri_values phri_result;
  phri_bracket_record brackets[kCaseCount];
  phri_curve_results curves[kCaseCount];

  // The depth of the first zero of the moment of case k (l1 or lm1).
  double zero_depth(int k) const { return chang ? chang_result.first_zero_depth[k] : phri_result.first_zero_depth[k]; }
};

// Prepares the stage from the input: the width flag, the anchor forces per
// case from the tie reactions, the section candidates, the allowables, Young's
// modulus and, for the port-research-institute method, the lateral-resistance
// constant. Sets the projections to the anchorage's tie depth where the
// ground lies below the front wall's tie point and the anchorage position is
// given.
void prepare_anchor_pile_stage(engine::Rounding rounding, hikae_input& input, int ground_below_tie,
                               const neire_results& reactions, anchor_pile_stage& stage);

// Runs the method over the candidates and writes their trial lines; a
// candidate skipped for its corrosion as the last one tried is fatal.
void run_anchor_pile_method(int rounding_flag, std::FILE* trials, hikae_input& input, anchor_pile_stage& stage);

// Sets the anchorage's levels once the tie length is known: the top and tie
// elevations, the tip elevation and the pile length (kept apart: the pile
// length is the top elevation minus the tip elevation).
void set_anchor_pile_levels(const hikae_input& input, double tie_length, anchor_pile_stage& stage);

// HNEIR for the anchor pile: the required tip elevation of each computed case
// (0.000 for a case that did not run), then the tip elevation of the pile.
void write_anchor_pile_length_line(std::FILE* trials, const hikae_input& input, const anchor_pile_stage& stage);

// The method's HIKAE.SIK sections (moments at the user's levels included for
// Chang's method).
void write_anchor_pile_sections(std::FILE* sik, const hikae_input& input, anchor_pile_stage& stage);

}  // namespace hikae
