// quaywall-run: opens a project file and runs the calculation on it without a
// screen, through the main window's own input pages and commands (the pages
// are filled from the project and committed by Run as in the window), and
// prints the adopted results as the result summary window shows them after a
// complete run.
//
//   quaywall-run PROJECT.zd2 [--program-folder DIR]
//
// Nothing is asked and nothing is saved: every question is answered No and
// written to standard error. The program folder defaults to
// ../program beside this tool (the build's program folder). Exit code 0 when
// the chain completed, or stopped only because one of its programs is not
// built yet; 1 when a program failed or an input file could not be written;
// 2 for a wrong call or a project that could not be opened.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text.h"
#include "tools/headless_session.h"

namespace fs = std::filesystem;

namespace {

// The result summary window as Run shows it: each visible page with the
// texts of its labels, "NAME(I)=TEXT", in the window's order.
void print_result_summary(ui::Form& summary) {
  ui::Control& tabs = summary.get("tabKekka");
  for (int tab = 0; tab < tabs.tab_count(); ++tab) {
    if (!tabs.tab_visible(tab)) continue;
    tabs.set_current_tab(tab);
    std::printf("== %s\n", platform::cp932_to_utf8(tabs.tab_caption(tab)).c_str());
    for (const ui::Control* control : summary.controls()) {
      if (control->kind() != ui::Kind::Label || !control->effective_visible()) continue;
      std::printf("%s=%s\n", control->id().c_str(), platform::cp932_to_utf8(control->caption()).c_str());
    }
  }
}

// Why the chain stopped, in UTF-8.
std::string why_stopped(const run::ChainResult& chain) {
  if (chain.failure == run::ChainFailure::Missing)
    return "the program is not in the program folder (not built yet)";
  if (chain.failure == run::ChainFailure::ExitCode && chain.exit_code == 1)
    return "it ended with exit code 1 (its own message says why)";
  return platform::cp932_to_utf8(run::describe_failure(chain));
}

int usage() {
  std::fprintf(stderr, "usage: quaywall-run PROJECT.zd2 [--program-folder DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path project_file;
  fs::path program_folder = platform::executable_folder().parent_path() / "program";
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--program-folder") == 0 && i + 1 < argc) {
      program_folder = argv[++i];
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

  tools::HeadlessSession session(program_folder);
  session.desktop.on_box = [](const ui::MessageBox& box) {
    std::fprintf(stderr, "[%s] %s\n", platform::cp932_to_utf8(box.title).c_str(),
                 platform::cp932_to_utf8(box.text).c_str());
  };
  session.desktop.on_modal = [](ui::Form& form) {
    if (form.name() == "frmKekka") print_result_summary(form);
  };
  if (!session.start()) return 2;
  if (!session.open(project_file)) {
    std::fprintf(stderr, "%s: the project was not opened\n", project_file.c_str());
    return 2;
  }
  const auto& project = session.commands().project().data;
  std::printf("Project %s, program folder %s\n", project.file_path.c_str(), program_folder.c_str());

  const auto outcome = session.commands().program().run();
  switch (outcome.stage) {
    case commands::RunOutcome::Stage::Completed:
      std::printf("The chain of nine programs completed.\n");
      return 0;
    case commands::RunOutcome::Stage::Cancelled:
      std::printf("The run was cancelled.\n");
      return 1;
    case commands::RunOutcome::Stage::WriteFailed:
      std::printf("The input files could not be written; nothing was run.\n");
      return 1;
    case commands::RunOutcome::Stage::ChainStopped:
      break;
  }
  const auto& chain = outcome.chain;
  std::printf("The chain stopped at %s (step %d of 9): %s\n", chain.failed_program.c_str(), chain.failed_step + 1,
              why_stopped(chain).c_str());
  if (chain.failure == run::ChainFailure::Missing) {
    std::printf("Exit code 0: the chain stopped only because a program is missing.\n");
    return 0;
  }
  return 1;
}
