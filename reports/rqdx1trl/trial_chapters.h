#pragma once
// The two chapters of RQDX1TRL: the trial tables RQDX0001.PDT "トライアル結果"
// (every trial of every member with its check per case) and the result
// summary RQDX0000.PDT "計算結果" (the adopted, that is the last, trial of each
// member with its checks).

#include <string_view>

#include "engines/common/job_header.h"
#include "reports/rqdx1trl/trial_results.h"

namespace rqdx1trl {

void write_trial_tables(const trial_results& results, const engine::JobHeader& header);
void write_result_summary(const trial_results& results, const engine::JobHeader& header);

// The caption of case j; the limit-state captions belong to section kind 4.
std::string_view case_caption(int j, bool limit_states);
bool uses_limit_state_captions(int section_kind);

// A template of a family by the number of printed cases: three cases take
// `three`, two `two`, one `one`.
std::string_view by_case_count(std::size_t cases, std::string_view three, std::string_view two,
                               std::string_view one);

}  // namespace rqdx1trl
