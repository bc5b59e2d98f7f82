#include "reports/rqdx1trl/rqdx1trl_main.h"

#include "formats/cal_file_inf.h"
#include "formats/trial_files.h"
#include "reports/rqdx1trl/trial_chapters.h"

namespace rqdx1trl {

void trial_results_report_main() {
  formats::JobHeader header;
  // A missing CAL_FILE.INF is no error: the header stays blank (six zeros, no name).
  formats::read_job_header(header);  // a missing header reads as empty
  const TrialResults results = formats::read_trial_results(".", formats::TrialReading::Strict).results;
  const double anchorage_width = anchorage_width_of_run();
  write_trial_tables(results, header, anchorage_width);
  write_result_summary(results, header, anchorage_width);
}

}  // namespace rqdx1trl
