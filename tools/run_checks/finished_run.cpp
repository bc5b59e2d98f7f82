/*
 * Runs the checks one after another on the same program folder and sorts their texts into the
 * groups of RunFindings. The recomputing checks share one rows_checked map, to which each adds its
 * own counts. The order matters at the end: confirming a stop depends on what the check of the
 * run's end found first.
 */
#include "tools/run_checks/finished_run.h"

#include "tools/run_checks/anchor_pile_rows.h"
#include "tools/run_checks/anchorage_members.h"
#include "tools/run_checks/chapter_pressures.h"
#include "tools/run_checks/confirmed_stops.h"
#include "tools/run_checks/distance_levels.h"
#include "tools/run_checks/figure_lines.h"
#include "tools/run_checks/handover_loads.h"
#include "tools/run_checks/headline_values.h"
#include "tools/run_checks/member_trial_rows.h"
#include "tools/run_checks/pile_bearing_rows.h"
#include "tools/run_checks/plate_section_rows.h"
#include "tools/run_checks/result_values.h"
#include "tools/run_checks/run_end.h"
#include "tools/run_checks/run_files.h"
#include "tools/run_checks/shear_table_rows.h"
#include "tools/run_checks/summary_anchorage_rows.h"
#include "tools/run_checks/summary_rows_check.h"
#include "tools/run_checks/tie_rod_trial_rows.h"
#include "tools/run_checks/verdicts.h"
#include "tools/run_checks/wall_section_inputs.h"
#include "tools/run_checks/wall_section_rows.h"

namespace sweep {

RunFindings check_finished_run(const std::filesystem::path& program_folder, int exit_code, const std::string& output) {
  RunFindings findings;
  findings.run_end = check_run_end(exit_code, output, given_seismic_clay_angle(program_folder));
  findings.values = check_result_values(program_folder);
  findings.pressures = check_chapter_pressures(program_folder, &findings.rows_checked);
  findings.headline = check_headline_values(program_folder, &findings.rows_checked);
  // The braced list holds plain function pointers, so a check added here must have exactly the
  // signature of the others. The texts are appended, which keeps those check_headline_values has
  // already put in the group.
  for (const auto& check :
       {check_handover_loads, check_wall_section_rows, check_shear_table_rows, check_wall_section_inputs}) {
    for (std::string& finding : check(program_folder, findings.rows_checked)) findings.headline.push_back(std::move(finding));
  }
  findings.members = check_anchorage_members(program_folder, findings.rows_checked);
  for (const auto& check :
       {check_summary_rows, check_distance_levels, check_summary_anchorage_rows, check_pile_bearing_rows,
        check_plate_section_rows, check_anchor_pile_rows, check_tie_rod_trials, check_member_trials}) {
    for (std::string& finding : check(program_folder, findings.rows_checked)) findings.members.push_back(std::move(finding));
  }
  findings.verdicts = check_verdicts(program_folder, output);
  findings.figures = check_figure_lines(program_folder);
  // Exit code 1 with no finding so far means the ending itself was accepted, so the stop's own
  // values are recomputed next. An ending already found wrong keeps its first findings. The index
  // creates the kConfirmedStops entry on this branch alone, so other runs get no zero count from
  // here.
  if (exit_code == 1 && findings.run_end.empty()) {
    findings.run_end = check_confirmed_stop(program_folder, output, &findings.rows_checked[kConfirmedStops]);
  }
  return findings;
}

}  // namespace sweep
