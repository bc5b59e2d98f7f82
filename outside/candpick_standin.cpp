#include "outside/candpick_standin.h"

#include <cstdio>
#include <cstdlib>

#include "platform/script.h"
#include "platform/text.h"

namespace outside {

std::optional<CandidateRequest> parse_candidate_request(const std::vector<std::string>& lines) {
  if (lines.size() < 2) return std::nullopt;
  CandidateRequest request;
  request.case_number = std::atoi(lines[0].c_str());
  request.kind = std::atoi(lines[1].c_str());
  request.candidates.assign(lines.begin() + 2, lines.end());
  return request;
}

int answer_candidate_request(const std::filesystem::path& folder) {
  const auto file = platform::find_file_ci(folder, "CANDPICK.DAT");
  const auto lines = platform::read_lines(file);
  if (!lines) return 1;
  const auto request = parse_candidate_request(*lines);
  if (!request) return 1;

  const std::string answer = platform::script::next_answer().value_or("0");
  std::fprintf(stderr, "[CANDPICK] case %d kind %d, %zu candidates -> %s\n", request->case_number,
               request->kind, request->candidates.size(), answer.c_str());
  return platform::write_lines(file, {answer}, platform::LineEnd::Lf) ? 0 : 1;
}

}  // namespace outside
