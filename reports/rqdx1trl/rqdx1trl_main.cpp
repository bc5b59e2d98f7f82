#include "reports/rqdx1trl/rqdx1trl_main.h"

#include "engines/common/job_header.h"
#include "reports/common/zero_fill.h"
#include "reports/rqdx1trl/trial_chapters.h"
#include "reports/rqdx1trl/trial_reader.h"

namespace rqdx1trl {

void trial_results_report_main() {
  const auto results = report::allocate_record<trial_results>("(ERROR)-トライアル結果表用のメモリーが確保できません.");
  engine::JobHeader header;
  // A missing CAL_FILE.INF is no error: the header stays blank (six zeros, no name).
  if (engine::read_job_header(header) != 0) header = engine::JobHeader{};
  read_trial_files(*results);
  write_trial_tables(*results, header);
  write_result_summary(*results, header);
}

}  // namespace rqdx1trl
