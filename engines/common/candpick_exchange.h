#pragma once
// The exchange with the outside candidate chooser CANDPICK through CANDPICK.DAT
// in the current (program) folder. The engine writes
//   line 1  the case number ("%d": 0 ordinary, 1 seismic)
//   line 2  the kind (0 virtual sea-bottom levels, 1 maximum-moment positions,
//           2 balance levels)
//   line 3  one candidate per line: "%8.3lf" (kinds 0 and 2) or
//           "%8.3lf,%10.3lf" level and moment (kind 1)
// each line ended by a line feed; CANDPICK leaves the chosen index (from 0) on
// the first line.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class CandidateKind : int { VirtualBottom = 0, MaximumMoment = 1, BalanceLevel = 2 };

struct CandidateEntry {
  double level = 0;   // m
  double moment = 0;  // kN.m/m, written for the maximum-moment kind only
};

inline constexpr const char* kCandpickFileName = "CANDPICK.DAT";
inline constexpr const char* kCandpickProgramName = "CANDPICK";

// CANDPICK is started at most this often for one choice; an answer that is
// still missing or outside the candidates then ends the run.
inline constexpr int kMaxCandpickAttempts = 3;

// The answer of a user who cancelled the choice: the run ends at once.
inline constexpr int kCandpickCancelled = -1;

// The lines of CANDPICK.DAT for one choice, without their line ends.
std::vector<std::string> candpick_request_lines(int case_number, CandidateKind kind,
                                                std::span<const CandidateEntry> candidates);

// The index on an answer's first line when it is a decimal integer (blanks
// around it allowed) within 0 .. candidate_count - 1.
std::optional<int> parse_candpick_answer(std::string_view first_line, int candidate_count);

// The index of the chosen candidate. Fewer than two candidates: 0, and
// CANDPICK is not started. Otherwise CANDPICK.DAT is written, CANDPICK is
// started from the program folder and waited for, and the first line of the
// file is read back. A file that cannot be written, a program that cannot be
// started, and an answer still unusable after kMaxCandpickAttempts are fatal
// (error box, exit code 1). The user's Cancel (kCandpickCancelled) ends the
// program at once with exit code 1, after a notice that says so. The returned
// index always lies within the candidates.
int choose_candidate(int case_number, CandidateKind kind,
                     std::span<const CandidateEntry> candidates);

// The same for candidates that are levels only (kinds 0 and 2).
int choose_candidate_level(int case_number, CandidateKind kind, std::span<const double> levels);

}  // namespace engine
