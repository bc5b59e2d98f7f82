/*
 * Settles a choice by a file round trip: the candidates are written to the current folder, the
 * chooser runs there to its end, and its answer is read back from the same folder. With two or
 * more candidates, choose_candidate returns only with a usable index; otherwise the process ends.
 */
#include "engines/common/candpick_exchange.h"

#include <filesystem>
#include <optional>
#include <string>

#include "engines/common/shell.h"
#include "platform/process.h"
#include "platform/text.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The chooser lies in the program folder, which is the current folder of a
// batch program; the folder of the running executable is the fallback.
std::optional<fs::path> find_chooser() {
  // The order matters: a chooser in the current folder wins over one beside the executable.
  for (const fs::path& folder : {fs::current_path(), platform::executable_folder()}) {
    const fs::path program = platform::find_file_ci(folder, kCandpickProgramName);
    std::error_code error;
    if (fs::is_regular_file(program, error)) return program;
  }
  return std::nullopt;
}

// Kept apart from fatal_error so that the user's own stop is not shown as an error.
[[noreturn]] void end_cancelled_choice() {
  show_notice("候補の選択", "候補の選択が取り消されました.\nユーザーの指示により計算を中止します.");
  platform::end_program(1);
}

}  // namespace

int choose_candidate(int case_number, formats::CandidateKind kind,
                     std::span<const formats::CandidateEntry> candidates) {
  if (candidates.size() < 2) return 0;

  const formats::CandidateRequest request{case_number, kind, {candidates.begin(), candidates.end()}};
  const fs::path folder = fs::current_path();
  for (int attempt = 0; attempt < kMaxCandpickAttempts; ++attempt) {
    // Written anew for each attempt, since the last chooser may have left a bad answer in the
    // file.
    if (!formats::write_candidate_request(folder, request)) {
      platform::fatal_error("(ERROR)-候補選択用ファイル(" + platform::ascii_lowercase(formats::kCandidateChoiceFile) +
                            ")が作成できません.");
    }
    const auto chooser = find_chooser();
    if (!chooser) platform::fatal_error("(ERROR)-候補選択プログラム(CANDPICK)が起動できません.");
    const auto outcome = platform::process::run(*chooser, {}, folder);
    // Only a failed start is fatal here; the exit code is not looked at, and the answer file
    // decides.
    if (!outcome.started) platform::fatal_error("(ERROR)-候補選択プログラム(CANDPICK)が起動できません.");

    const auto answer = formats::read_candidate_answer(folder, request);
    if (answer && formats::is_candidate_index(*answer, candidates.size())) return *answer;
    // A missing answer compares unequal to the cancel value and so leads to the next attempt.
    if (answer == formats::kCandidateChoiceCancelled) end_cancelled_choice();
  }
  platform::fatal_error("(ERROR)-候補選択プログラム(CANDPICK)の選択結果が正しくありません.");
}

int choose_candidate_level(int case_number, formats::CandidateKind kind, std::span<const double> levels) {
  std::vector<formats::CandidateEntry> entries;
  entries.reserve(levels.size());
  // Order is kept, so the returned index also fits levels.
  for (const double level : levels) entries.push_back({level, 0.0});
  return choose_candidate(case_number, kind, entries);
}

}  // namespace engine
