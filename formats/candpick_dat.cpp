/*
 * Exchanges a choice between two programs through one file, which holds first the request and
 * then, in its place, the answer. The same function that turns a request into lines for writing
 * also serves to recognise it later as still unanswered. The asking side must therefore keep the
 * request it wrote and pass it in when it reads the answer.
 */
#include "formats/candpick_dat.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/readers.h"
#include "platform/text.h"

namespace formats {

namespace {

// The answer is read from the first line's first bytes only.
constexpr std::size_t kAnswerLineBytes = 255;

std::filesystem::path choice_file(const std::filesystem::path& folder) {
  return platform::find_file_ci(folder, kCandidateChoiceFile);
}

std::string candidate_line(CandidateKind kind, const CandidateEntry& entry) {
  char text[64];
  if (kind == CandidateKind::MaximumMoment) {
    std::snprintf(text, sizeof text, "%8.3f,%10.3f", entry.level, entry.moment);
  } else {
    std::snprintf(text, sizeof text, "%8.3f", entry.level);
  }
  return text;
}

CandidateEntry candidate_of(CandidateKind kind, std::string_view line) {
  const auto comma = line.find(',');
  // A maximum-moment line without a comma still gives its level, with a moment of 0.
  if (kind != CandidateKind::MaximumMoment || comma == std::string_view::npos) return {formats::to_real(line), 0.0};
  return {formats::to_real(line.substr(0, comma)), formats::to_real(line.substr(comma + 1))};
}

std::vector<std::string> request_lines(const CandidateRequest& request) {
  std::vector<std::string> lines{std::to_string(request.case_number), std::to_string(static_cast<int>(request.kind))};
  for (const auto& entry : request.candidates) lines.push_back(candidate_line(request.kind, entry));
  return lines;
}

}  // namespace

bool write_candidate_request(const std::filesystem::path& folder, const CandidateRequest& request) {
  return platform::write_lines(choice_file(folder), request_lines(request), platform::LineEnd::Lf);
}

std::optional<CandidateRequest> read_candidate_request(const std::filesystem::path& folder) {
  const auto lines = platform::read_lines(choice_file(folder));
  if (!lines || lines->size() < 2) return std::nullopt;
  CandidateRequest request;
  request.case_number = formats::to_int((*lines)[0]);
  request.kind = static_cast<CandidateKind>(formats::to_int((*lines)[1]));
  for (auto line = lines->begin() + 2; line != lines->end(); ++line) {
    request.candidates.push_back(candidate_of(request.kind, *line));
  }
  return request;
}

bool write_candidate_answer(const std::filesystem::path& folder, int answer) {
  return platform::write_lines(choice_file(folder), {std::to_string(answer)}, platform::LineEnd::Lf);
}

std::optional<int> read_candidate_answer(const std::filesystem::path& folder, const CandidateRequest& asked) {
  const auto lines = platform::read_lines(choice_file(folder));
  // All lines are compared, not just the first: an untouched request for case 1 starts with "1",
  // which would parse as the candidate at index 1.
  if (!lines || lines->empty() || *lines == request_lines(asked)) return std::nullopt;
  return parse_candidate_answer(platform::cut_at_char_boundary(lines->front(), kAnswerLineBytes));
}

std::optional<int> parse_candidate_answer(std::string_view line) {
  const std::string text(line);
  const char* begin = text.c_str();
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so an ERANGE left by an earlier call would
  // reject a good number.
  errno = 0;
  const long value = std::strtol(begin, &end, 10);
  // Where long has 64 bits, 4294967295 parses without ERANGE and only the INT_MAX test keeps the
  // cast below from changing it.
  if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX) return std::nullopt;
  // strtol skips blanks before the number itself; those after it are checked here, so "12\t"
  // passes and "1.5" stops at the point.
  for (const char* rest = end; *rest != '\0'; ++rest) {
    if (*rest != ' ' && *rest != '\t' && *rest != '\r') return std::nullopt;
  }
  return static_cast<int>(value);
}

bool is_candidate_index(int answer, std::size_t candidate_count) {
  return answer >= 0 && static_cast<std::size_t>(answer) < candidate_count;
}

}  // namespace formats
