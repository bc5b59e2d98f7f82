#include "reports/rqdx1trl/rqdx1trl_main.h"

#include "engines/common/job_header.h"
#include "engines/common/trial_results.h"
#include "reports/rqdx1trl/trial_chapters.h"

namespace rqdx1trl {

void trial_results_report_main() {
  engine::JobHeader header;
  // A missing CAL_FILE.INF is no error: the header stays blank (six zeros, no name).
  if (engine::read_job_header(header) != 0) header = engine::JobHeader{};
  const TrialResults results = engine::read_trial_results(".", engine::TrialReading::Strict).results;
  write_trial_tables(results, header);
  write_result_summary(results, header);
}

}  // namespace rqdx1trl
