#pragma once
// The bearing-capacity chapter RQDX3031.PDT and the negative-skin-friction
// chapter RQDX3032.PDT of the coupled anchor piles, each in the style of the
// piles' installation method (driven, inner excavation, embedded,
// cast-in-place). The readers of their sections (pile_group_anchorage.h)
// live beside them.

#include <memory>
#include <vector>

#include "formats/cal_file_inf.h"
#include "formats/hikae_sik.h"
#include "reports/ancrep/load_cases.h"
#include "reports/ancrep/pile_group_anchorage.h"

namespace ancrep {

struct bearing_chapter_settings {
  const formats::HikaeSikHeader& header;  // standard, installation method, pile kind, option, cases
  int bearing_case_count;
  int bearing_pile_count;
};

// Each writes its chapter and returns the item counter after its own item.
int write_bearing_capacity_chapter(const formats::JobHeader& job, const bearing_chapter_settings& settings,
                                   const std::vector<std::unique_ptr<formats::BearingSection>>& records,
                                   int item_counter);
int write_negative_friction_chapter(const formats::JobHeader& job, const bearing_chapter_settings& settings,
                                    const formats::NegativeFrictionSection& record, int item_counter);

}  // namespace ancrep
