#include "engines/common/candpick_exchange.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engines/common/shell.h"
#include "platform/process.h"
#include "platform/text.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string format_candidate(CandidateKind kind, const CandidateEntry& entry) {
  char text[64];
  if (kind == CandidateKind::MaximumMoment) {
    std::snprintf(text, sizeof text, "%8.3f,%10.3f", entry.level, entry.moment);
  } else {
    std::snprintf(text, sizeof text, "%8.3f", entry.level);
  }
  return text;
}

// The chooser lies in the program folder, which is the current folder of a
// batch program; the folder of the running executable is the fallback.
std::optional<fs::path> find_chooser() {
  for (const fs::path& folder : {fs::current_path(), platform::executable_folder()}) {
    const fs::path program = platform::find_file_ci(folder, kCandpickProgramName);
    std::error_code error;
    if (fs::is_regular_file(program, error)) return program;
  }
  return std::nullopt;
}

// The first line of the answer file, or nullopt when the file is missing or
// still holds the request unanswered (a chooser that wrote nothing would
// otherwise hand back the case number as the index).
std::optional<std::string> read_answer_line(const fs::path& file,
                                            const std::vector<std::string>& request) {
  const auto lines = platform::read_lines(file);
  if (!lines || lines->empty() || *lines == request) return std::nullopt;
  return platform::cut_at_char_boundary(lines->front(), 255);
}

// The decimal integer on an answer's first line (blanks around it allowed).
std::optional<long> integer_on_line(std::string_view first_line) {
  const std::string text(first_line);
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(begin, &end, 10);
  if (end == begin || errno == ERANGE) return std::nullopt;
  for (const char* rest = end; *rest != '\0'; ++rest) {
    if (*rest != ' ' && *rest != '\t' && *rest != '\r') return std::nullopt;
  }
  return value;
}

[[noreturn]] void end_cancelled_choice() {
  show_notice("候補の選択", "候補の選択が取り消されました.\nユーザーの指示により計算を中止します.");
  end_program(1);
}

}  // namespace

std::vector<std::string> candpick_request_lines(int case_number, CandidateKind kind,
                                                std::span<const CandidateEntry> candidates) {
  std::vector<std::string> lines;
  lines.push_back(std::to_string(case_number));
  lines.push_back(std::to_string(static_cast<int>(kind)));
  for (const auto& entry : candidates) lines.push_back(format_candidate(kind, entry));
  return lines;
}

std::optional<int> parse_candpick_answer(std::string_view first_line, int candidate_count) {
  const auto value = integer_on_line(first_line);
  if (!value || *value < 0 || *value >= candidate_count) return std::nullopt;
  return static_cast<int>(*value);
}

int choose_candidate(int case_number, CandidateKind kind,
                     std::span<const CandidateEntry> candidates) {
  const int count = static_cast<int>(candidates.size());
  if (count < 2) return 0;

  const auto request = candpick_request_lines(case_number, kind, candidates);
  const fs::path file = platform::find_file_ci(kCandpickFileName);
  for (int attempt = 0; attempt < kMaxCandpickAttempts; ++attempt) {
    if (!platform::write_lines(file, request, platform::LineEnd::Lf)) {
      fatal_error("(ERROR)-候補選択用ファイル(candpick.dat)が作成できません.");
    }
    const auto chooser = find_chooser();
    if (!chooser) fatal_error("(ERROR)-候補選択プログラム(CANDPICK)が起動できません.");
    const auto outcome = platform::process::run(*chooser, {}, fs::current_path());
    if (!outcome.started) fatal_error("(ERROR)-候補選択プログラム(CANDPICK)が起動できません.");

    if (const auto line = read_answer_line(file, request)) {
      if (const auto index = parse_candpick_answer(*line, count)) return *index;
      if (integer_on_line(*line) == kCandpickCancelled) end_cancelled_choice();
    }
  }
  fatal_error("(ERROR)-候補選択プログラム(CANDPICK)の選択結果が正しくありません.");
}

int choose_candidate_level(int case_number, CandidateKind kind, std::span<const double> levels) {
  std::vector<CandidateEntry> entries;
  entries.reserve(levels.size());
  for (const double level : levels) entries.push_back({level, 0.0});
  return choose_candidate(case_number, kind, entries);
}

}  // namespace engine
