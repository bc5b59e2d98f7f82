#pragma once
// The two chapters of RQDX1TRL: the trial tables RQDX0001.PDT "トライアル結果"
// (every trial of every member with its check per case) and the result
// summary RQDX0000.PDT "計算結果" (the adopted, that is the last, trial of each
// member with its checks).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "formats/anchorage_types.h"
#include "formats/cal_file_inf.h"
#include "formats/report_chapters.h"
#include "formats/trial_files.h"
#include "reports/rqdx1trl/plate_section_summary.h"

namespace rqdx1trl {

using formats::AnchorTrial;
using formats::kAnchorPile;
using formats::kAnchorPileGroup;
using formats::kAnchorPlate;
using formats::kCaseCount;
using formats::kTieRodCode;
using formats::kWaleSides;
using formats::member_cases;
using formats::TieTrial;
using formats::TrialResults;
using formats::WaleSide;
using formats::WaleTrial;
using formats::wall_cases;
using formats::WallTrial;
using namespace formats::trial_value;

// The anchorage width Ba (m) an anchor sheet pile's section modulus and
// moments (and a PC sheet pile's allowable moments) are taken over in the
// trial files: that of the run's HIKAE.SIK in the current folder. The trial
// files alone, without it, are taken per metre of wall.
double anchorage_width_of_run();

// `anchorage_width` as anchorage_width_of_run gives it.
void write_trial_tables(const TrialResults& results, const formats::JobHeader& header, double anchorage_width);
// The result summary of the chain; an anchor plate's section check has not
// been run yet, and the summary says so.
void write_result_summary(const TrialResults& results, const formats::JobHeader& header, double anchorage_width);

enum class SummaryRewrite {
  Written,
  NoSummary,  // the chain wrote no summary: its run stopped before the end
  Failed,     // the trial files could not be read again, or the summary not written
};

// The result summary of the last run, written again in the current (program)
// folder from its trial-result files with the anchor plate's section check in
// place of the line that said it was not run. A summary the chain did not
// write is left unwritten.
[[nodiscard]] SummaryRewrite write_result_summary_with_plate(const formats::JobHeader& header,
                                                             const PlateSectionSummary& plate);

// The caption of case j; the limit-state captions belong to section kind 4.
std::string_view case_caption(int j, bool limit_states);
bool uses_limit_state_captions(int section_kind);

// Kinds 2 and 4 (PC sheet piles) are judged by their bending moment, any
// other kind by its stress.
bool judged_by_moment(int section_kind);

// The end of the Z and M unit heads of an anchorage section: a sheet pile's
// values are per metre of wall ("/m)") over a width of 1 m, and per the
// anchorage width ("/Ba)") over any other, which anchorage_width_note then
// states; a pile's are per pile (")  ").
std::string_view unit_end(int section_kind, double anchorage_width);
// The words that give the anchorage width Ba the heads of a section of kind
// `section_kind` name, or nullopt where they name none.
std::optional<std::string> anchorage_width_note(int section_kind, double anchorage_width);

// The anchor plate's values per case: its trial 0.
const std::array<std::array<double, 5>, kCaseCount>& plate_cases(const TrialResults& results);

// A template of a family by the number of printed cases: three cases take
// `three`, two `two`, one `one`.
std::string_view by_case_count(std::size_t cases, std::string_view three, std::string_view two,
                               std::string_view one);

}  // namespace rqdx1trl
