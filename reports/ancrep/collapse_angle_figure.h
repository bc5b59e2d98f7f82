#pragma once
// The collapse-angle figure TAI_ZIT<c>.PZK that closes each distance chapter:
// a cross-section with the front wall, the tie, the anchorage, the soil-layer
// boundaries with their levels, the replacement-soil zone, the active and the
// passive failure planes with the collapse angle of every segment, and the
// distances in metres. It draws what the anchorage engine computed.

#include "formats/hikae_sik.h"
#include "formats/result_sections.h"
#include "reports/ancrep/distance.h"
#include "reports/ancrep/load_cases.h"
#include "reports/common/chapter_file.h"

namespace ancrep {

inline constexpr int kPushInPile = 0;
inline constexpr int kPullOutPile = 1;

// The batter angles of the coupled anchor piles in degrees: push-in pile,
// pull-out pile (zero for the other anchorage types).
struct group_batter_angles {
  double degrees[2];
};

// Writes TAI_ZIT<case_index>.PZK for case `case_index` (0 ordinary, 1
// seismic, 2 towing) and places it in `chapter`. `active` and
// `replacement_active` are the case's active soil layers of the collapse
// angles and of the replacement soil. A structure of zero height or a zero
// distance ends the program with the error box before the figure is created.
void write_collapse_angle_figure(report::ChapterFile& chapter, const formats::HikaeSikHeader& header,
                                 const distance_settings& settings, const group_batter_angles& batter, int case_index,
                                 const formats::EarthPressureBlock& active,
                                 const formats::EarthPressureBlock& replacement_active,
                                 const formats::TieLengthSection& record);

}  // namespace ancrep
