#pragma once
// RQDX1SEK, the design-conditions list: reads the design as calculated and the
// job header that the check list stamped, and writes one chapter RQDX1000.PDT
// with a generated template SEKLST<j>.PFM per section, followed by the
// cross-section figure of each considered case.

#include "formats/report_chapters.h"

namespace rqdx1sek {

inline constexpr const char* kChapterName = formats::kDesignConditionsChapter;

void design_conditions_list_main();

}  // namespace rqdx1sek
