#pragma once
// The trial of the front-wall sections: each candidate in table order is
// corroded, Rowe's reduction applied when asked, and its bending checked;
// the first that passes is decided. Every tried candidate leaves its lines
// in NEIRE.TRL.

#include <cstdio>

#include "engines/common/rounding.h"
#include "engines/common/sections.h"
#include "engines/neire/neire_records.h"
#include "formats/cal_nir.h"

namespace neire {

struct TrialContext {
  const formats::CalNir& settings;
  int stage_flag = 0;
  bool pc = false;  // PC sheet piles: checked by moment
  double e = 0;     // Young's modulus, kN/mm2
  double max_moment[kWallCaseCount] = {};
  double tie_reaction[kWallCaseCount] = {};    // free earth support, for Rowe's reduction
  double sea_bottom_depth[kWallCaseCount] = {};
};

enum class TrialVerdict {
  Passed,       // the decided section passes its check
  NonePassed,   // every candidate failed its check: the last one tried is kept
  NoCandidate,  // no candidate section at all
};

int section_kind_code(int designation_method, int pc_kind);

// Copies candidate `index` and the corrosion inputs into the record.
void fill_section_check(const engine::SectionCandidates& candidates, int index, const formats::CalNir& settings,
                        formats::SectionCheckRecord& record);

// 0 when the section passes, 1 when it fails. Steel sections are checked by
// the stress of the moment's magnitude, PC sheet piles by the magnitude of the
// moment itself; an equal value passes.
int check_section_stress(engine::Rounding rounding, formats::SectionCheckRecord& record, int case_count, bool rowe,
                         bool pc);

// The lines ZDNMN, ZSGM1 and, with two cases, ZSGM2 of the checked record.
void write_trial_lines(std::FILE* trl, const formats::SectionCheckRecord& record, int case_count, bool rowe);

// Runs the trial; the decided section stays in `record`. A run whose every
// candidate's corrosion fails ends with the error box.
TrialVerdict run_section_trial(const TrialContext& context, engine::SectionCandidates& candidates,
                               formats::SectionCheckRecord& record, formats::RoweRecord& rowe, std::FILE* trl);

}  // namespace neire
