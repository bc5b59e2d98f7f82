/*
 * Carries two counters from one program to the next as decimal text; the line order alone tells
 * them apart, so the writer and the reader must keep the same order.
 */
#include "formats/prt_no_tmp.h"

#include <string>
#include <vector>

#include "formats/readers.h"
#include "platform/program_exit.h"
#include "platform/text.h"

namespace formats {

namespace {

constexpr char kItemCountersFile[] = "PRT_NO.TMP";

}  // namespace

void write_item_counters(const ItemCounters& counters) {
  const std::vector<std::string> lines{std::to_string(counters.normal_item_counter),
                                       std::to_string(counters.seismic_item_counter)};
  if (!platform::write_lines(platform::find_file_ci(kItemCountersFile), lines, platform::LineEnd::CrLf)) {
    platform::fatal_error(std::string("(ERROR)-ファイル(") + kItemCountersFile + ")が作成できません.");
  }
}

ItemCounters read_item_counters() {
  const auto lines = platform::read_lines(platform::find_file_ci(kItemCountersFile));
  const std::string file_text = std::string("(ERROR)-見出し番号ファイル(") + kItemCountersFile + ")";
  // The lines are dereferenced right after this check, which relies on fatal_error not returning.
  if (!lines) platform::fatal_error(file_text + "がオープンできません.");
  if (lines->size() < 2) platform::fatal_error(file_text + "のデータが途中で終わっています.");
  // to_int gives 0 for a line without leading digits.
  return {formats::to_int((*lines)[0]), formats::to_int((*lines)[1])};
}

}  // namespace formats
