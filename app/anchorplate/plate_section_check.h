#pragma once
// The work of the anchor-plate check once its input is ready: the tie forces
// of the last run from HIKAEBAN.DAT, the section checks of the plate by its
// design method, the run's header from CAL_FILE.INF and the chapter
// RQDX3031.PDT, and the checks' verdicts in the result summary RQDX0000.PDT.
// The command around it prepares the input files and shows the results.

#include <memory>
#include <optional>

#include "app/anchorplate/plate_checks.h"
#include "project/project_data.h"
#include "reports/rqdx1trl/plate_section_summary.h"

namespace anchorplate {

// What the result window shows: the checks, shared with the window for as
// long as it is open, and the cases the loads file named.
struct PlateResults {
  std::shared_ptr<const PlateChecks> checks;
  std::int16_t case_set = 1;
  std::int16_t towing_flag = 0;
};

struct PlateCheckOutcome {
  // The plate was not checked (a loads file that cannot be read, input the
  // formulas cannot compute, a concrete strength outside the tables, a
  // CAL_FILE.INF with a CR inside a line): the message to show. Nothing was
  // written.
  std::optional<PlateRefusal> refusal;
  // The plate was checked but its chapter, or its rows in the result
  // summary, could not be written: the message to show before the results.
  std::optional<PlateRefusal> chapter_problem;
  PlateResults results;
};

// The checks as the result summary reports them: per direction the bars and,
// per case and limit state, each check's value against its limit.
rqdx1trl::PlateSectionSummary plate_section_summary(const PlateChecks& checks);

// Works in the current folder, the program folder. A CAL_FILE.INF that
// cannot be read leaves the chapter's header line at zeros with no job name;
// one with a CR inside a line is refused, naming the line. Once the chapter
// is written, the result summary of the last run is written again with the
// checks.
PlateCheckOutcome check_anchor_plate(const app::ProjectData& data);

}  // namespace anchorplate
