#pragma once
// The anchor plate's report chapter RQDX3031.PDT: the title, the run's header
// line, then the section checks of the plate's design method for the
// horizontal and the vertical bars. The chapter names the print templates
// BANSGM*.PFM (allowable stresses) or BANGNM*.PFM (limit states) that ship
// with the report viewer; each numeric field is written in its number
// pattern, right-aligned to the field's width.

#include <string>
#include <string_view>

#include "app/anchorplate/plate_checks.h"
#include "formats/cal_file_inf.h"
#include "formats/report_chapters.h"

namespace anchorplate {

inline constexpr const char* kPlateChapterName = formats::kAnchorageCaseChapters[formats::kOrdinaryCase];

// `value` in a number pattern: "0" a digit always shown, "#" a digit shown
// only when significant, "." the point. The decimals after the point are
// rounded; the integer part is shown in full. A pattern with no "0" before
// its point shows no digit there for a value below 1 ("######.00": ".50").
std::string pattern_text(double value, std::string_view pattern);

// The pattern's text right-aligned to `width` bytes; a text wider than the
// field becomes `width` blanks, so the field keeps its place on the page.
std::string field_text(double value, std::string_view pattern, int width);

// Writes the chapter into the current folder (the program folder), replacing
// an earlier one. False when it could not be written; nothing is then left
// half written.
[[nodiscard]] bool write_plate_chapter(const formats::JobHeader& header, const PlateChecks& checks,
                                       const PlateLoads& loads, const app::AnchorPlate& plate);

}  // namespace anchorplate
