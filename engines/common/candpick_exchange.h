#pragma once
// The exchange with the outside candidate chooser CANDPICK through its file
// in the current (program) folder (formats/candpick_dat.h): the engine writes
// the candidates, starts CANDPICK and reads the chosen index back.

#include <span>

#include "formats/candpick_dat.h"

namespace engine {

inline constexpr const char* kCandpickProgramName = "CANDPICK";

// CANDPICK is started at most this often for one choice; an answer that is
// still missing or outside the candidates then ends the run.
inline constexpr int kMaxCandpickAttempts = 3;

// The index of the chosen candidate. Fewer than two candidates: 0, and
// CANDPICK is not started. Otherwise the request is written, CANDPICK is
// started from the program folder and waited for, and its answer is read
// back. A file that cannot be written, a program that cannot be started, and
// an answer still unusable after kMaxCandpickAttempts are fatal (error box,
// exit code 1). The user's Cancel (formats::kCandidateChoiceCancelled) ends
// the program at once with exit code 1, after a notice that says so. The
// returned index always lies within the candidates.
int choose_candidate(int case_number, formats::CandidateKind kind, std::span<const formats::CandidateEntry> candidates);

// The same for candidates that are levels only (kinds 0 and 2).
int choose_candidate_level(int case_number, formats::CandidateKind kind, std::span<const double> levels);

}  // namespace engine
