#include "tools/run_checks/headline_values.h"

#include <array>
#include <optional>

#include "formats/report_chapters.h"
#include "platform/text.h"
#include "tools/run_checks/acting_force_rows.h"
#include "tools/run_checks/chapter_fields.h"
#include "tools/run_checks/deflection_curve_rows.h"
#include "tools/run_checks/embedment_decision_check.h"
#include "tools/run_checks/embedment_inputs.h"
#include "tools/run_checks/free_earth_balance_check.h"
#include "tools/run_checks/front_wall_summary_check.h"
#include "tools/run_checks/max_moment_check.h"
#include "tools/run_checks/rowe_check.h"
#include "tools/run_checks/run_files.h"
#include "tools/run_checks/tie_moment_summary_rows.h"
#include "tools/run_checks/wall_stress_check.h"

namespace sweep {

namespace {

// The embedment and bending-moment chapters of each case, and the decision
// of the sheet pile.
constexpr const auto& kEmbedmentChapter = formats::kEmbedmentChapters;
constexpr const auto& kMomentChapter = formats::kMomentChapters;
constexpr const char* kDecisionChapter = formats::kSheetPileDecisionChapter;

std::optional<double> input_factor(const std::optional<EmbedmentInputs>& inputs, int c) {
  return inputs ? std::optional<double>(inputs->required_safety_factor[c]) : std::nullopt;
}

// The factor a case chapter prints as required, where the input is not at
// hand.
std::optional<double> printed_factor(const std::vector<PlacedTemplate>& chapter) {
  for (const auto& [name, field] : {std::pair{"FRE_NEI", 98}, std::pair{"TYM_NEIT", 97}}) {
    for (const PlacedTemplate* head : placements(chapter, name)) {
      if (const auto factor = printed_number(*head, field)) return factor->value;
    }
  }
  return std::nullopt;
}

// The concentrated forces of a deflection-curve case: the tie reaction the
// embedment chapter prints at the input's tie level, and the case's other
// loads of the front wall's input.
DiagramForces deflection_forces(const std::filesystem::path& program_folder,
                                const std::vector<PlacedTemplate>& embedment,
                                const std::optional<EmbedmentInputs>& inputs, int c) {
  DiagramForces forces;
  for (const PlacedTemplate* reaction : placements(embedment, "TYM_NEI6")) {
    const auto t = printed_number(*reaction, 0);
    if (t && inputs) forces.tie = WallForce{inputs->tie_level, t->value};
  }
  if (const auto wall = front_wall_input(program_folder)) {
    const formats::CalDatOtherLoads& others = wall->other_loads[c];
    for (int k = 0; k < others.count; ++k) {
      forces.others.push_back({others.rows[k].acting_level, others.rows[k].horizontal_force});
    }
  }
  return forces;
}

// The top of the first loaded strip of the active side's table of load
// triangles (a loadless strip above it, cut at an other load, numbers
// neither of its triangles).
std::optional<PrintedNumber> first_loaded_top(const std::vector<PlacedTemplate>& embedment) {
  for (const PlacedTemplate* strip : triangle_tables(embedment).active) {
    if (printed_number(*strip, 0) || printed_number(*strip, 9)) return printed_number(*strip, 1);
  }
  return std::nullopt;
}

// The loads of a free-earth-support case: the load summary's strips from the
// first loaded strip of the embedment chapter's tables of load triangles
// down, and the other loads of the front wall's input.
std::optional<WallLoads> free_earth_loads(const std::filesystem::path& program_folder,
                                          const std::vector<PlacedTemplate>& embedment, std::optional<double> tie,
                                          int c) {
  const auto first_top = first_loaded_top(embedment);
  const auto wall = front_wall_input(program_folder);
  if (!tie || !first_top || !wall) return std::nullopt;
  WallLoads loads;
  loads.tie_level = *tie;
  for (const SummaryStrip& strip : case_load_summary(program_folder, c).value_or(std::vector<SummaryStrip>{})) {
    if (strip.top <= first_top->value + first_top->half_unit) loads.strips.push_back(strip);
  }
  const formats::CalDatOtherLoads& others = wall->other_loads[c];
  for (int k = 0; k < others.count; ++k) {
    loads.others.push_back({others.rows[k].acting_level, others.rows[k].horizontal_force});
  }
  return loads;
}

}  // namespace

std::vector<std::string> check_headline_values(const std::filesystem::path& program_folder,
                                               std::map<std::string, int>* counts) {
  std::vector<std::string> findings;
  std::map<std::string, int> counted;
  std::map<std::string, int>& count = counts != nullptr ? *counts : counted;
  const std::optional<EmbedmentInputs> inputs = embedment_inputs(program_folder);
  // The deflection curve's net loads as the loads file hands them over.
  const auto handed = inputs && !inputs->free_earth ? handed_cases(program_folder, false, inputs->cases) : std::nullopt;

  std::array<CaseEmbedment, 2> cases;
  std::array<CaseMoments, 2> moments;
  std::array<std::optional<double>, 2> factors;
  std::array<std::optional<double>, 2> required_level;  // the level each case's embedment asks for
  std::array<std::optional<WallLoads>, 2> wall_loads;
  for (int c = 0; c < 2; ++c) {
    const auto embedment = chapter_templates(program_folder, kEmbedmentChapter[c]);
    const auto moment = chapter_templates(program_folder, kMomentChapter[c]);
    factors[c] = input_factor(inputs, c);
    if (!factors[c]) factors[c] = printed_factor(embedment);
    Recomputation embedment_check(kEmbedmentChapter[c], findings, count);
    Recomputation moment_check(kMomentChapter[c], findings, count);
    check_acting_force_rows(embedment, moment, moment_check);
    if (!placements(embedment, "FRE_NE5").empty()) {
      std::optional<double> tie = printed_tie_level(moment);
      if (!tie && inputs) tie = inputs->tie_level;
      cases[c].balance_level = check_free_earth_balance(embedment, input_factor(inputs, c), tie, embedment_check);
      const auto wall = front_wall_input(program_folder);
      check_tie_moment_summary(embedment, factors[c], tie, wall ? &wall->other_loads[c] : nullptr, embedment_check);
      required_level[c] = cases[c].balance_level;
      wall_loads[c] = free_earth_loads(program_folder, embedment, tie, c);
      moments[c] = check_free_earth_moments(moment, moment_check);
    } else {
      cases[c].required_depth = check_deflection_depth(embedment, input_factor(inputs, c), embedment_check);
      for (const PlacedTemplate* result : placements(embedment, "TYM_NEI5")) {
        if (const auto level = printed_number(*result, 5)) required_level[c] = level->value;
      }
      moments[c] = check_deflection_moments(moment, deflection_forces(program_folder, embedment, inputs, c),
                                            moment_check);
      if (inputs && !inputs->free_earth && !embedment.empty()) {
        if (handed && c < static_cast<int>(handed->size())) {
          check_deflection_rows(deflection_loads((*handed)[c], inputs->tie_level),
                                {inputs->tie_level, inputs->sea_bottom[c], inputs->rounding_switch}, embedment, moment,
                                embedment_check, moment_check);
        }
      }
    }
  }

  const auto decision = chapter_templates(program_folder, kDecisionChapter);
  if (decision.empty()) return findings;
  Recomputation check(kDecisionChapter, findings, count);
  const DecidedDepths required = check_embedment_decision(decision, cases, inputs, check);
  const RoweResults rowe = check_rowe(decision, required.depth, moments, check);
  check_decided_length(decision, required, rowe.adopted_depth, inputs, check);
  check_tip_safety_factor(decision, factors, wall_loads, check);
  std::array<std::optional<double>, 2> design_moment;
  for (int c = 0; c < 2; ++c) design_moment[c] = rowe.reduced_moment[c] ? rowe.reduced_moment[c] : moments[c].max_moment;
  check_wall_stress(decision, design_moment, check);
  Recomputation summary_check(kSummaryChapter, findings, count);
  check_front_wall_summary(chapter_templates(program_folder, kSummaryChapter), decision, required_level, factors,
                           summary_check);
  return findings;
}

}  // namespace sweep
