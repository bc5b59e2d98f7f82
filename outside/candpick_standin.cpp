#include "outside/candpick_standin.h"

#include <cstdio>
#include <cstdlib>

#include <strings.h>

#include "engines/common/candpick_exchange.h"
#include "platform/dialog_program.h"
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

namespace {

// What the candidates of each kind are for, and their column headings
// (cells separated by tabs).
struct CandidateKindText {
  const char* subject;
  const char* headings;
};

CandidateKindText kind_text(int kind) {
  switch (kind) {
    case 0: return {"仮想海底面", "番号\t仮想海底面の標高 (m)"};
    case 1: return {"たわみ曲線法の最大曲げモーメントの位置", "番号\t標高 (m)\t曲げモーメント (kN・m/m)"};
    case 2: return {"フリーアースサポート法のつりあい深さ", "番号\tつりあい深さの標高 (m)"};
    default: return {"候補", "番号\t候補"};
  }
}

std::string trimmed(const std::string& cell) {
  const auto first = cell.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

// "  -1.000,   120.000" as the cells "-1.000" and "120.000".
std::string candidate_cells(const std::string& line) {
  std::string cells;
  std::size_t start = 0;
  for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
    cells += trimmed(line.substr(start, comma - start)) + "\t";
  }
  return cells + trimmed(line.substr(start));
}

const std::string kCancelAnswer = std::to_string(engine::kCandpickCancelled);

bool is_cancel(const std::string& answer) { return ::strcasecmp(answer.c_str(), "cancel") == 0; }

void log_answer(const CandidateRequest& request, const std::string& outcome) {
  std::fprintf(stderr, "[CANDPICK] case %d kind %d, %zu candidates -> %s\n", request.case_number, request.kind,
               request.candidates.size(), outcome.c_str());
}

// Why `answer` picks no candidate.
std::string refusal(const std::string& answer, std::size_t candidate_count) {
  return "「" + answer + "」は候補の番号 (0 から " + std::to_string(candidate_count - 1) + ") ではないため断りました";
}

// The answer line of the file and what the log says of it.
struct Choice {
  std::string line;
  std::string logged;
};

Choice cancelled() { return {kCancelAnswer, "cancel"}; }

// The choice from the script: an answer that names no candidate is refused
// and the next one taken; "cancel" plays the user's Cancel; nullopt when the
// script has no answer left.
std::optional<Choice> scripted_choice(const CandidateRequest& request) {
  const auto count = static_cast<int>(request.candidates.size());
  while (const auto answer = platform::script::next_answer()) {
    if (is_cancel(*answer)) return cancelled();
    if (engine::parse_candpick_answer(*answer, count)) return Choice{*answer, *answer};
    log_answer(request, platform::cp932_to_utf8(refusal(*answer, request.candidates.size())));
  }
  return std::nullopt;
}

// The scripted choice; else the row the user picks on the desktop; with
// neither, the first candidate.
Choice chosen_answer(const CandidateRequest& request) {
  if (platform::script::is_scripted()) return scripted_choice(request).value_or(Choice{"0", "0"});
  if (!platform::dialogs::user_at_display()) return {"0", "0"};
  const auto arguments = candidate_list_arguments(request);
  const auto answer = platform::dialogs::ask(arguments);
  if (!answer) platform::dialogs::cannot_ask(arguments[2]);
  return answer->empty() ? cancelled() : Choice{*answer, *answer};
}

}  // namespace

std::vector<std::string> candidate_list_arguments(const CandidateRequest& request) {
  const CandidateKindText text = kind_text(request.kind);
  const std::string case_name = request.case_number == 1 ? "地震時" : "常時";
  std::vector<std::string> arguments = {
      "list", "候補の選択",
      "【" + case_name + "】" + text.subject + "の候補が複数あります。\n採用する候補を選んでください。",
      text.headings};
  for (std::size_t i = 0; i < request.candidates.size(); ++i) {
    arguments.push_back(std::to_string(i + 1) + "\t" + candidate_cells(request.candidates[i]));
  }
  return arguments;
}

int answer_candidate_request(const std::filesystem::path& folder) {
  const auto file = platform::find_file_ci(folder, "CANDPICK.DAT");
  const auto lines = platform::read_lines(file);
  if (!lines) return 1;
  const auto request = parse_candidate_request(*lines);
  if (!request) return 1;

  const Choice choice = chosen_answer(*request);
  log_answer(*request, choice.logged);
  return platform::write_lines(file, {choice.line}, platform::LineEnd::Lf) ? 0 : 1;
}

}  // namespace outside
