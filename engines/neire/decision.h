#pragma once
// The decision of the embedment after the section trial: the governing case,
// Rowe's depth check, the decided length and tip, the given tip, and the
// safety factor of the balance at the decided tip.

#include <memory>
#include <vector>

#include "engines/neire/case_run.h"
#include "engines/neire/neire_records.h"

namespace neire {

// Fills the depth, level and length fields of the record (and Rowe's check
// and governing case). `section_passed`: the decided section passed its check.
void decide_embedment(const formats::CalNir& settings, const std::vector<std::unique_ptr<CaseResults>>& cases,
                      formats::SectionCheckRecord& record, formats::RoweRecord& rowe, bool section_passed);

}  // namespace neire
