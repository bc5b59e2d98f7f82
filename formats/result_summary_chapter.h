#pragma once
// The result summary chapter "計算結果": RQDX1TRL writes it, the main
// program's anchor-plate section check rewrites it with the plate's verdicts,
// and the tools that check a finished run read it.

namespace formats {

inline constexpr const char* kResultSummaryChapter = "RQDX0000.PDT";

}  // namespace formats
