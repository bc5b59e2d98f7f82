/*
 * Ends a run with a fatal error when a case's required depth, or the wall length that follows from
 * it, is too long for the report's number field; when both fit, control simply returns to the
 * caller.
 */
#include "engines/neire/printed_depth.h"

#include <cstdio>

#include "engines/common/printed_lengths.h"
#include "engines/common/shell.h"
#include "engines/neire/neire_records.h"

namespace neire {

namespace {

[[noreturn]] void stop(const RequiredDepth& d, const std::string& value) {
  const char* case_name = d.case_index == kSeismicCase ? "地震時" : "常時";
  platform::fatal_error(std::string("(ERROR)-") + d.method + "による" + case_name + "の" + value +
                        " が、計算書に書ける長さ " + engine::kLongestPrintedLengthText + "m を超えています." +
                        d.review);
}

}  // namespace

void stop_if_beyond_print(const RequiredDepth& d) {
  char text[320];
  if (!engine::length_prints_whole(d.depth)) {
    std::snprintf(text, sizeof text, "必要根入れ長 D=%1.3fm (%s)", d.depth, d.found_by.c_str());
    stop(d, text);
  }
  // Tested after the depth, so when both are too long the message names the depth.
  if (!engine::length_prints_whole(d.rounded_length)) {
    std::snprintf(text, sizeof text,
                  "矢板長 L=%1.3fm (矢板天端から設計海底面まで %1.3fm ＋ 必要根入れ長 %1.3fm、丸め単位 %gm "
                  "に切り上げ)",
                  d.rounded_length, d.sea_bottom_below_top, d.depth, d.rounding_unit);
    stop(d, text);
  }
}

}  // namespace neire
