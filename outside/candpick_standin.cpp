#include "outside/candpick_standin.h"

#include <cstdio>
#include <optional>
#include <string>

#include <strings.h>

#include "platform/dialog_program.h"
#include "platform/program_exit.h"
#include "platform/script.h"
#include "platform/text.h"

namespace outside {

namespace {

using formats::CandidateKind;
using formats::CandidateRequest;

// What the candidates of each kind are for, and their column headings
// (cells separated by tabs).
struct CandidateKindText {
  const char* subject;
  const char* headings;
};

CandidateKindText kind_text(CandidateKind kind) {
  switch (kind) {
    case CandidateKind::VirtualBottom:
      return {"仮想海底面", "番号\t仮想海底面の標高 (m)"};
    case CandidateKind::MaximumMoment:
      return {"たわみ曲線法の最大曲げモーメントの位置", "番号\t標高 (m)\t曲げモーメント (kN・m/m)"};
    case CandidateKind::BalanceLevel:
      return {"フリーアースサポート法のつりあい深さ", "番号\tつりあい深さの標高 (m)"};
  }
  return {"候補", "番号\t候補"};
}

// The level, and for the maximum-moment kind the moment, as tab-separated cells.
std::string candidate_cells(CandidateKind kind, const formats::CandidateEntry& entry) {
  char cells[128];
  if (kind == CandidateKind::MaximumMoment) {
    std::snprintf(cells, sizeof cells, "%.3f\t%.3f", entry.level, entry.moment);
  } else {
    std::snprintf(cells, sizeof cells, "%.3f", entry.level);
  }
  return cells;
}

bool is_cancel(const std::string& answer) { return ::strcasecmp(answer.c_str(), "cancel") == 0; }

// The case of the candidates: "常時" or "地震時".
const char* case_name(const CandidateRequest& request) { return request.case_number == 1 ? "地震時" : "常時"; }

// One line on standard error (UTF-8): what the candidates are for, in which
// case and how many, and what came of it (`outcome`, code page 932).
void log_answer(const CandidateRequest& request, const std::string& outcome) {
  const std::string line = std::string("[CANDPICK] 【") + case_name(request) + "】" + kind_text(request.kind).subject +
                           "の候補 " + std::to_string(request.candidates.size()) + " 件 -> " + outcome;
  std::fprintf(stderr, "%s\n", platform::cp932_to_utf8(line).c_str());
}

// Why `answer` picks no candidate.
std::string refusal(const std::string& answer, std::size_t candidate_count) {
  return "「" + answer + "」は候補の番号 (0 から " + std::to_string(candidate_count - 1) + ") ではないため断りました";
}

// The index `answer` names among the candidates of `request`, if any.
std::optional<int> candidate_index(const std::string& answer, const CandidateRequest& request) {
  const auto index = formats::parse_candidate_answer(answer);
  if (!index || !formats::is_candidate_index(*index, request.candidates.size())) return std::nullopt;
  return index;
}

// The choice from the script: an answer that names no candidate is refused
// and the next one taken; "cancel" plays the user's Cancel; nullopt when the
// script has no answer left.
std::optional<int> scripted_choice(const CandidateRequest& request) {
  while (const auto answer = platform::script::next_answer()) {
    if (is_cancel(*answer)) return formats::kCandidateChoiceCancelled;
    if (const auto index = candidate_index(*answer, request)) return index;
    log_answer(request, refusal(platform::utf8_to_cp932(*answer), request.candidates.size()));
  }
  return std::nullopt;
}

// The row the user picks on the desktop, or the user's Cancel; nullopt when
// the list gives no row of a candidate.
std::optional<int> desktop_choice(const CandidateRequest& request) {
  const auto arguments = candidate_list_arguments(request);
  const auto answer = platform::dialogs::ask(arguments);
  if (!answer) platform::dialogs::cannot_ask(arguments[2]);
  if (answer->empty()) return formats::kCandidateChoiceCancelled;
  return candidate_index(*answer, request);
}

// The scripted choice; else the row the user picks on the desktop; with
// neither, the first candidate.
std::optional<int> chosen_answer(const CandidateRequest& request) {
  if (platform::script::is_scripted()) return scripted_choice(request).value_or(0);
  if (!platform::dialogs::user_at_display()) return 0;
  return desktop_choice(request);
}

std::string logged(int answer) {
  return answer == formats::kCandidateChoiceCancelled ? "cancel" : std::to_string(answer);
}

}  // namespace

std::vector<std::string> candidate_list_arguments(const CandidateRequest& request) {
  const CandidateKindText text = kind_text(request.kind);
  std::vector<std::string> arguments = {"list", "候補の選択",
                                        std::string("【") + case_name(request) + "】" + text.subject +
                                            "の候補が複数あります。\n採用する候補を選んでください。",
                                        text.headings};
  for (std::size_t i = 0; i < request.candidates.size(); ++i) {
    arguments.push_back(std::to_string(i + 1) + "\t" + candidate_cells(request.kind, request.candidates[i]));
  }
  return arguments;
}

int answer_candidate_request(const std::filesystem::path& folder) {
  const auto request = formats::read_candidate_request(folder);
  if (!request) platform::fatal_error(std::string("(ERROR)-") + formats::kCandidateChoiceFile + "が読み込めません.");
  const auto answer = chosen_answer(*request);
  if (!answer) return 1;
  log_answer(*request, logged(*answer));
  if (!formats::write_candidate_answer(folder, *answer))
    platform::fatal_error(std::string("(ERROR)-") + formats::kCandidateChoiceFile + "が書き込めません.");
  return 0;
}

}  // namespace outside
