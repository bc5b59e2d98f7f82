// quaywall-run: opens a project file and runs the calculation on it without a
// screen, through the main window's own input pages and commands (the pages
// are filled from the project and committed by Run as in the window), and
// prints the adopted results as the result windows show them after a
// complete run: the result summary and, when the anchor-plate section check
// is run, its result window.
//
//   quaywall-run PROJECT.zd2 [--program-folder DIR] [--answers FILE]
//
// Every box of the run, the main window's and the batch programs' alike, is
// written to standard error and takes the next line of the answers FILE
// ("yes", "no", "ok", "cancel"; FAILANG and CANDPICK take theirs too), in the
// order the boxes are asked; with no answer left it takes the answer that
// stops safely (No to a question: the save question that a project read from
// an older file version raises goes on unsaved). The answers file itself is
// left as it is. Nothing is saved. The program folder defaults to ../program beside this
// tool (the build's program folder). Exit code 0 when the chain completed, or
// stopped only because one of its programs is not built yet; 1 when a
// program failed or an input file could not be written; 2 for a wrong call or
// a project that could not be opened.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/text.h"
#include "tools/headless_session.h"
#include "tools/result_table.h"

namespace fs = std::filesystem;

namespace {

void print_utf8(const std::string& cp932_line) { std::printf("%s\n", platform::cp932_to_utf8(cp932_line).c_str()); }

// A result window as a table, closed by the judgement of all its checks.
void print_result_window(ui::Form& window) {
  std::printf("\n");
  print_utf8(window.caption());
  for (const std::string& line : tools::result_table(window)) print_utf8(line);
  print_utf8(tools::verdict(window));
}

// Why the chain stopped, in UTF-8.
std::string why_stopped(const run::ChainResult& chain) {
  if (chain.failure == run::ChainFailure::Missing) return "プログラムがプログラムフォルダにありません (未ビルド)";
  if (chain.failure == run::ChainFailure::ExitCode && chain.exit_code == 1)
    return "終了コード 1 で終了しました (理由はそのプログラムのメッセージのとおり)";
  return platform::cp932_to_utf8(run::describe_failure(chain));
}

int usage() {
  std::fprintf(stderr, "usage: quaywall-run PROJECT.zd2 [--program-folder DIR] [--answers FILE]\n");
  return 2;
}

// The batch programs and this run take their answers from one queue: a
// private copy of the answers file (empty without one), which they consume.
class AnswerQueue {
public:
  bool open(const fs::path& answers) {
    char name[] = "/tmp/quaywall-run-answersXXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) return false;
    ::close(fd);
    queue_ = name;
    std::error_code error;
    if (!answers.empty()) fs::copy_file(answers, queue_, fs::copy_options::overwrite_existing, error);
    if (error) return false;
    ::setenv("PMV_SCRIPT", queue_.c_str(), 1);
    return true;
  }
  ~AnswerQueue() {
    std::error_code ignored;
    if (!queue_.empty()) fs::remove(queue_, ignored);
  }

private:
  fs::path queue_;
};

}  // namespace

int main(int argc, char** argv) {
  fs::path project_file;
  fs::path answers_file;
  fs::path program_folder = platform::executable_folder().parent_path() / "program";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--program-folder") == 0 && i + 1 < argc) {
      program_folder = argv[++i];
    } else if (std::strcmp(argv[i], "--answers") == 0 && i + 1 < argc) {
      answers_file = fs::absolute(argv[++i]);
    } else if (argv[i][0] == '-' || !project_file.empty()) {
      return usage();
    } else {
      project_file = argv[i];
    }
  }
  if (project_file.empty()) return usage();
  program_folder = fs::absolute(program_folder);
  // Start-up makes the program folder the current folder.
  project_file = fs::absolute(project_file);

  AnswerQueue answers;
  if (!answers.open(answers_file)) {
    std::fprintf(stderr, "%s: the answers could not be read\n", answers_file.c_str());
    return 2;
  }
  tools::HeadlessSession session(program_folder);
  session.desktop.from_script = true;
  session.desktop.on_modal = [](ui::Form& form) { print_result_window(form); };
  if (!session.start()) return 2;
  if (!session.open(project_file)) {
    std::fprintf(stderr, "%s: the project was not opened\n", project_file.c_str());
    return 2;
  }
  const auto& project = session.commands().project().data;
  std::printf("プロジェクト %s (プログラムフォルダ %s)\n", project.file_path.c_str(), program_folder.c_str());

  const auto outcome = session.commands().program().run();
  switch (outcome.stage) {
    case commands::RunOutcome::Stage::Completed:
      std::printf("計算は完了しました (9 プログラム)。\n");
      return 0;
    case commands::RunOutcome::Stage::Cancelled:
      std::printf("計算は取り消されました。\n");
      return 1;
    case commands::RunOutcome::Stage::NoDialogs:
      std::printf("計算中の確認を画面に表示できないため、計算は行っていません。\n");
      return 1;
    case commands::RunOutcome::Stage::WriteFailed:
      std::printf("入力ファイルを書き込めませんでした。計算は行っていません。\n");
      return 1;
    case commands::RunOutcome::Stage::ChainStopped:
      break;
  }
  const auto& chain = outcome.chain;
  std::printf("計算は %s (9 段階の %d 番目) で中止しました: %s\n", chain.failed_program.c_str(), chain.failed_step + 1,
              why_stopped(chain).c_str());
  return chain.failure == run::ChainFailure::Missing ? 0 : 1;
}
