#pragma once
// CANDPICK.DAT: the choice among candidates between an engine and the outside
// candidate chooser CANDPICK, in the program folder. The engine writes the
// request, each line ended by a line feed:
//
//   line 1   the case number ("%d": 0 ordinary, 1 seismic)
//   line 2   the kind (0 virtual sea-bottom levels, 1 maximum-moment
//            positions, 2 balance levels)
//   line 3-  one candidate per line: "%8.3f" the level (kinds 0 and 2), or
//            "%8.3f,%10.3f" the level and the moment (kind 1)
//
// The chooser answers in place: the file's first line then holds the index of
// the chosen candidate (from 0), or kCandidateChoiceCancelled.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace formats {

inline constexpr char kCandidateChoiceFile[] = "CANDPICK.DAT";

enum class CandidateKind : int { VirtualBottom = 0, MaximumMoment = 1, BalanceLevel = 2 };

struct CandidateEntry {
  double level = 0;   // m
  double moment = 0;  // kN.m/m, written for the maximum-moment kind only

  bool operator==(const CandidateEntry&) const = default;
};

struct CandidateRequest {
  int case_number = 0;
  CandidateKind kind = CandidateKind::VirtualBottom;
  std::vector<CandidateEntry> candidates;  // in the caller's order: the index is the position

  bool operator==(const CandidateRequest&) const = default;
};

// The answer of a user who cancelled the choice.
inline constexpr int kCandidateChoiceCancelled = -1;

// Writes the request to the file in `folder`, replacing what was there.
// False when the file cannot be written.
[[nodiscard]] bool write_candidate_request(const std::filesystem::path& folder, const CandidateRequest& request);

// The request in the file of `folder`; nullopt when the file cannot be read or
// lacks the case and kind lines. Numbers are read as the C library reads them.
std::optional<CandidateRequest> read_candidate_request(const std::filesystem::path& folder);

// Answers the request in the file of `folder` with `answer` (an index or
// kCandidateChoiceCancelled) on its one line. False when it cannot be written.
[[nodiscard]] bool write_candidate_answer(const std::filesystem::path& folder, int answer);

// The answer on the first line of the file in `folder` (its first 255 bytes);
// nullopt when the file is missing or empty, still holds `asked` unanswered
// (its case number would read as an index), or its first line is no answer.
std::optional<int> read_candidate_answer(const std::filesystem::path& folder, const CandidateRequest& asked);

// The answer on `line`: a decimal integer with blanks around it allowed;
// nullopt for anything else, a number beyond an int included.
std::optional<int> parse_candidate_answer(std::string_view line);

// True when `answer` is the index of one of `candidate_count` candidates.
bool is_candidate_index(int answer, std::size_t candidate_count);

}  // namespace formats
