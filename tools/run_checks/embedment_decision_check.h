#pragma once
// The embedment of the decided sheet pile, recomputed from what the chapters
// print: each case's required depth from its balance level (free earth
// support) or its zero-angle level and required safety factor (deflection
// curve), the governing depth (Rowe's depth where its check fails), the
// length from the pile top, its rounding by the unit of the run and the tip;
// and the safety factor of the free-earth-support method at the decided tip,
// its moments summed from the load summary's strips, judged against the
// required factor.

#include <array>
#include <optional>
#include <vector>

#include "tools/run_checks/chapter_fields.h"
#include "tools/run_checks/embedment_inputs.h"
#include "tools/run_checks/load_summary.h"

namespace sweep {

// The required depth below the sea bottom that a deflection-curve chapter
// prints, recomputed from its zero-angle level and the required factor
// (from the input, else as the chapter prints it).
std::optional<double> check_deflection_depth(const std::vector<PlacedTemplate>& chapter,
                                             std::optional<double> required_factor, Recomputation& check);

// What the case chapters decided, per case.
struct CaseEmbedment {
  std::optional<double> balance_level;   // free earth support
  std::optional<double> required_depth;  // deflection curve, or from the decision chapter
};

// Each case's design sea bottom and required depth below it, as the
// decision chapter prints them.
struct DecidedDepths {
  std::array<std::optional<double>, 2> sea_bottom, depth;
};

// The decision chapter's embedment of each case. `inputs` is nothing where
// the run's input is not at hand.
DecidedDepths check_embedment_decision(const std::vector<PlacedTemplate>& chapter,
                                       const std::array<CaseEmbedment, 2>& cases,
                                       const std::optional<EmbedmentInputs>& inputs, Recomputation& check);

// The governing depth (that of the case asking for the deeper tip) and the
// length, its rounding and the tip, once Rowe's depths are known
// (`adopted_depth`, where a case's check fails).
void check_decided_length(const std::vector<PlacedTemplate>& chapter, const DecidedDepths& required,
                          const std::array<std::optional<double>, 2>& adopted_depth,
                          const std::optional<EmbedmentInputs>& inputs, Recomputation& check);

// The loads a case of the free-earth-support method carries: the load
// summary's strips from the wall's first loaded strip down, the case's other
// loads and the level of the tie.
struct WallLoads {
  std::vector<SummaryStrip> strips;
  std::vector<PointLoad> others;
  double tie_level = 0.0;
};

// The safety factor at the decided tip of each case, against the required
// factor of the case (`required_factor`, from the input or the case chapter),
// and its active and passive moments, from the case's loads where `loads`
// holds them.
void check_tip_safety_factor(const std::vector<PlacedTemplate>& chapter,
                             const std::array<std::optional<double>, 2>& required_factor,
                             const std::array<std::optional<WallLoads>, 2>& loads, Recomputation& check);

}  // namespace sweep
