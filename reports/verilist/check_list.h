#pragma once
// VERILIST, the input-data check list: stamps the run's date and time into the
// job header, reads the design as calculated and writes the check list as one
// chapter VERILIST.PDT with a generated template VERLST<j>.PFM per section.

#include "formats/cal_file_inf.h"
#include "formats/report_chapters.h"

namespace verilist {

inline constexpr const char* kChapterName = formats::kCheckListChapter;

// The main routine, with the date and time to stamp.
void check_list_main(const formats::LocalTime& now);

}  // namespace verilist
