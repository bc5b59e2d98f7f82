#include "platform/dialog_program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <unistd.h>

#include "platform/process.h"
#include "platform/script.h"
#include "platform/text.h"

namespace platform::dialogs {

namespace {

namespace fs = std::filesystem;

// The answer PMVDLG gives to "probe": it started on the display.
constexpr const char* kProbeAnswer = "ready";

bool display_seen_by_a_person() {
  const char* platform_name = std::getenv("QT_QPA_PLATFORM");
  if (platform_name != nullptr && std::strncmp(platform_name, "offscreen", 9) == 0) return false;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

std::optional<fs::path> dialog_program(const fs::path& folder) {
  std::error_code error;
  const auto program = find_file_ci(folder, kDialogProgram);
  if (!fs::is_regular_file(program, error)) return std::nullopt;
  return program;
}

// Runs PMVDLG of `folder` with UTF-8 `arguments`; its answer line, or nullopt
// when it did not run to its end.
std::optional<std::string> run_dialog_program(const fs::path& folder, const std::vector<std::string>& arguments) {
  const auto program = dialog_program(folder);
  if (!program) return std::nullopt;
  // The answer goes to a file of our own under a unique name: a fixed name in
  // the shared temporary folder could be a link planted to clobber another file.
  std::string answer_file = (fs::temp_directory_path() / "pmv_dialog_XXXXXX").string();
  const int descriptor = ::mkstemp(answer_file.data());
  if (descriptor < 0) return std::nullopt;
  ::close(descriptor);

  std::vector<std::string> program_arguments = {answer_file};
  program_arguments.insert(program_arguments.end(), arguments.begin(), arguments.end());
  const auto outcome = process::run(*program, program_arguments, folder);
  const auto lines = read_lines(answer_file);
  std::error_code ignored;
  fs::remove(answer_file, ignored);
  if (!outcome.succeeded() || !lines) return std::nullopt;
  return lines->empty() ? std::string() : lines->front();
}

fs::path unshown_question_file(const fs::path& folder) { return find_file_ci(folder, kUnshownQuestionFile); }

}  // namespace

bool user_at_display() { return !script::is_scripted() && display_seen_by_a_person(); }

std::optional<std::string> ask(const std::vector<std::string>& arguments) {
  if (!user_at_display()) return std::nullopt;
  std::vector<std::string> utf8_arguments;
  for (const auto& argument : arguments) utf8_arguments.push_back(cp932_to_utf8(argument));
  std::error_code error;
  const fs::path folder = fs::current_path(error);
  if (error) return std::nullopt;
  const auto answer = run_dialog_program(folder, utf8_arguments);
  if (!answer) return std::nullopt;
  return utf8_to_cp932(*answer);
}

void cannot_ask(std::string_view what) {
  const std::string message = std::string(what) + " -> " + kDialogProgram + " で画面に表示できないため終了します。";
  std::fprintf(stderr, "%s\n", cp932_to_utf8(message).c_str());
  std::vector<std::string> lines;
  for (std::size_t start = 0; start <= what.size();) {
    const std::size_t end = std::min(what.find('\n', start), what.size());
    lines.emplace_back(what.substr(start, end - start));
    start = end + 1;
  }
  // Ending is what matters here; a question that cannot be left behind only
  // leaves the main program's box without it. A question already left there
  // was the first that could not be shown: a program whose outside program
  // could not ask comes here with its own box about that failure, which must
  // not hide the question that nobody saw.
  std::error_code error;
  const fs::path folder = fs::current_path(error);
  if (!error && fs::exists(unshown_question_file(folder), error)) std::exit(1);
  if (error || !write_lines(unshown_question_file(folder), lines, LineEnd::CrLf)) {
    std::fprintf(stderr, "%s\n", cp932_to_utf8(std::string(kUnshownQuestionFile) + " を書き込めません。").c_str());
  }
  std::exit(1);
}

std::optional<std::string> take_unshown_question(const fs::path& program_folder) {
  const fs::path file = unshown_question_file(program_folder);
  const auto lines = read_lines(file);
  std::error_code ignored;
  fs::remove(file, ignored);
  if (!lines) return std::nullopt;
  std::string question;
  for (std::size_t i = 0; i < lines->size(); ++i) question += (i == 0 ? "" : "\n") + (*lines)[i];
  return question;
}

Readiness check_dialog_program(const fs::path& program_folder) {
  if (!user_at_display()) return Readiness::NotNeeded;
  if (!dialog_program(program_folder)) return Readiness::ProgramMissing;
  return run_dialog_program(program_folder, {"probe"}) == kProbeAnswer ? Readiness::Ready : Readiness::ProgramFails;
}

}  // namespace platform::dialogs
