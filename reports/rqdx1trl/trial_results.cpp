/*
 * Decides which load cases a trial must have and whether a section is judged by its moment.
 */
#include "reports/rqdx1trl/trial_results.h"

namespace rqdx1trl {

namespace {

constexpr int kSeismicCaseCount = 2;
constexpr int kPcSheetPile = 2;
constexpr int kPcSheetPileLimitStates = 4;

}  // namespace

std::vector<int> member_cases(const trial_results& results) {
  std::vector<int> cases{0};
  // With case_count 1 and towing_flag 1 the result is {0, 2}, so a position in the list is not the
  // case number.
  if (results.case_count == kSeismicCaseCount) cases.push_back(1);
  if (results.towing_flag == 1) cases.push_back(2);
  return cases;
}

std::vector<int> wall_cases(const trial_results& results) {
  std::vector<int> cases;
  for (int j = 0; j < results.case_count && j < kWallCaseCount; ++j) cases.push_back(j);
  return cases;
}

bool judged_by_moment(int section_kind) {
  return section_kind == kPcSheetPile || section_kind == kPcSheetPileLimitStates;
}

}  // namespace rqdx1trl
