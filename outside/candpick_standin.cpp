#include "outside/candpick_standin.h"

#include <cstdio>
#include <cstdlib>

#include "outside/desktop_dialog.h"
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

std::vector<std::string> candidate_list_arguments(const CandidateRequest& request) {
  static const char* const kWhat[] = {"virtual sea-bottom level (m)",
                                      "level (m), maximum bending moment (kN.m/m)",
                                      "balance level (m)"};
  const bool known_kind = request.kind >= 0 && request.kind <= 2;
  const std::string what = known_kind ? kWhat[request.kind] : "candidate";
  std::vector<std::string> arguments = {
      "--list", "--title=CANDPICK",
      std::string("--text=") + (request.case_number == 1 ? "Seismic case" : "Ordinary case") +
          ": choose the " + what,
      "--column=No.", "--column=" + what};
  for (std::size_t i = 0; i < request.candidates.size(); ++i) {
    arguments.push_back(std::to_string(i));
    arguments.push_back(request.candidates[i]);
  }
  return arguments;
}

int answer_candidate_request(const std::filesystem::path& folder) {
  const auto file = platform::find_file_ci(folder, "CANDPICK.DAT");
  const auto lines = platform::read_lines(file);
  if (!lines) return 1;
  const auto request = parse_candidate_request(*lines);
  if (!request) return 1;

  std::optional<std::string> answer = platform::script::next_answer();
  if (!answer) {
    answer = desktop_dialogs_available() ? ask_on_desktop(candidate_list_arguments(*request))
                                         : std::optional<std::string>("0");
  }
  std::fprintf(stderr, "[CANDPICK] case %d kind %d, %zu candidates -> %s\n", request->case_number,
               request->kind, request->candidates.size(), answer ? answer->c_str() : "(no choice)");
  if (!answer) return 0;  // cancelled: the file stays unanswered
  return platform::write_lines(file, {*answer}, platform::LineEnd::Lf) ? 0 : 1;
}

}  // namespace outside
