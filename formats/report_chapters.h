#pragma once
// The file names of the report chapters (*.PDT). A chapter's number gives its
// place in the report: the viewer prints the check list first, then the
// chapters in number order. The report programs write the chapters, the main
// program's anchor-plate section check writes its own and rewrites the result
// summary, and the viewer and the tools that check a finished run read them.

#include <array>

#include "formats/load_cases.h"

namespace formats {

// The input-data check list (VERILIST).
inline constexpr const char* kCheckListChapter = "VERILIST.PDT";

// The result summary "計算結果" and the trial tables (RQDX1TRL).
inline constexpr const char* kResultSummaryChapter = "RQDX0000.PDT";
inline constexpr const char* kTrialTablesChapter = "RQDX0001.PDT";

// The design conditions (RQDX1SEK).
inline constexpr const char* kDesignConditionsChapter = "RQDX1000.PDT";

// The front wall's chapters of each of its cases (ordinary, seismic): the
// earth pressures and the load summary (PRESREP), the embedment and the
// bending moments (EMBREP).
inline constexpr std::array<const char*, kWallCaseCount> kPressureChapters{"RQDX1001.PDT", "RQDX2001.PDT"};
inline constexpr std::array<const char*, kWallCaseCount> kLoadSummaryChapters{"RQDX1002.PDT", "RQDX2002.PDT"};
inline constexpr std::array<const char*, kWallCaseCount> kEmbedmentChapters{"RQDX1003.PDT", "RQDX2003.PDT"};
inline constexpr std::array<const char*, kWallCaseCount> kMomentChapters{"RQDX1004.PDT", "RQDX2004.PDT"};

// The sheet pile's decision (EMBREP).
inline constexpr const char* kSheetPileDecisionChapter = "RQDX3000.PDT";

// The anchorage's chapters (ANCREP): the tie member, the wales, the
// anchorage's conditions, and the chapter of each case (ordinary, seismic,
// towing). Coupled piles give their first two to the bearing capacity and the
// negative skin friction; of an anchor plate the main program's section check
// writes the first after the chain.
inline constexpr const char* kTieChapter = "RQDX3010.PDT";
inline constexpr const char* kWaleChapter = "RQDX3020.PDT";
inline constexpr const char* kAnchorageChapter = "RQDX3030.PDT";
inline constexpr std::array<const char*, kCaseCount> kAnchorageCaseChapters{"RQDX3031.PDT", "RQDX3032.PDT",
                                                                            "RQDX3033.PDT"};
// The anchor piles' embedment length (ANCREP).
inline constexpr const char* kAnchorEmbedmentChapter = "RQDX3034.PDT";

// The distance between the front wall and the anchorage (ANCREP): a chapter
// of each case and the decision.
inline constexpr std::array<const char*, kCaseCount> kDistanceCaseChapters{"RQDX3040.PDT", "RQDX3050.PDT",
                                                                           "RQDX3060.PDT"};
inline constexpr const char* kDistanceChapter = "RQDX3070.PDT";

}  // namespace formats
