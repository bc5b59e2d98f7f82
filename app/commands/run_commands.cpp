// Run: the input files, the chain of the nine batch programs and the results;
// Print: the report viewer over the chapters of the last run.

#include "app/commands/change_test.h"
#include "app/commands/main_program.h"
#include "app/commands/page_groups.h"
#include "formats/anchorage_types.h"
#include "platform/dialog_program.h"
#include "platform/process.h"
#include "platform/text.h"

namespace commands {

namespace {

constexpr const char* kRunCaption = "計算実行";
constexpr const char* kPrintCaption = "帳票印刷";
constexpr int kViewerPollMs = 10;

// Why the questions of the batch programs could not reach the user at the
// display (CP932); "" when they can, or when nobody is there to answer them.
std::string dialog_program_problem(const std::filesystem::path& folder) {
  using platform::dialogs::Readiness;
  const std::string program = platform::dialogs::kDialogProgram;
  const std::string consequence = "\n" + program +
                                  " は計算中の確認や入力の画面を表示するプログラムです。\n"
                                  "計算中の確認に答えられないため、計算を開始できません。";
  switch (platform::dialogs::check_dialog_program(folder)) {
    case Readiness::NotNeeded:
    case Readiness::Ready: return {};
    case Readiness::ProgramMissing: return program + " がプログラムフォルダにありません。" + consequence;
    case Readiness::ProgramFails: return program + " を起動できません。" + consequence;
  }
  return {};
}

}  // namespace

RunOutcome MainProgram::run() {
  RunOutcome outcome;
  const auto& folder = project_.data.app_path;
  // Every question of the run must reach the user: none is answered unseen.
  if (const std::string problem = dialog_program_problem(folder); !problem.empty()) {
    show_error(problem, kRunCaption);
    outcome.stage = RunOutcome::Stage::NoDialogs;
    return outcome;
  }
  if (!offer_to_save(SaveQuestion::Update, false)) return outcome;  // Cancelled
  // No engine starts on a value it cannot compute with.
  // Nor on values that leave it nothing to compute (a corrosion through a
  // pipe's wall, an added sheet pile kept at 0 %, ...).
  std::optional<std::string> refused = pages_.value_outside_domain();
  if (!refused) refused = store_.refused_engine_inputs(project_);
  if (refused) {
    show_error(*refused, kRunCaption);
    outcome.stage = RunOutcome::Stage::ValueRefused;
    return outcome;
  }

  outcome.stage = RunOutcome::Stage::WriteFailed;
  if (!report(write_snapshot(store_, folder, kCalculatedSnapshot, project_)) ||
      !report(store_.write_engine_inputs(folder, project_)))
    return outcome;
  delete_run_output(false);
  if (!report(store_.write_job_header(folder, project_))) return outcome;

  ui_.enable_main_window(false);
  outcome.chain = run::run_chain(
      folder, [this] { ui_.pump_events(); },
      [this](std::size_t step) { ui_.show_progress(run::progress_text(step)); });
  ui_.show_progress({});
  if (!outcome.chain.completed()) {
    outcome.stage = RunOutcome::Stage::ChainStopped;
    ui_.enable_main_window(true);
    // The program's own boxes said why; the window says where the run stopped.
    show_error(run::describe_failure(outcome.chain), kRunCaption);
    if (outcome.chain.reshow_page()) pages_.select_side_menu(side_menu_entry_of_page(pages_.tab_no()));
    return outcome;
  }

  outcome.stage = RunOutcome::Stage::Completed;
  ui_.show_results();
  if (app::anchorage_type_of(project_.data.basic_conditions) == formats::kAnchorPlate) {
    MessageBox question;
    question.text = "引き続き、控え版の断面計算を行いますか？";
    question.title = kRunCaption;
    question.buttons = Buttons::YesNo;
    question.icon = Icon::Information;
    if (ui_.show_message(question) == Answer::Yes) {
      project_.data.hkeban_from_run = 1;
      anchor_plate_check();
      project_.data.hkeban_from_run = 0;
    }
  }
  ui_.enable_main_window(true);
  return outcome;
}

void MainProgram::print() {
  const auto& folder = project_.data.app_path;
  commit_all_pages(pages_);
  const bool edited_written = static_cast<bool>(write_snapshot(store_, folder, kEditedSnapshot, project_));

  MessageBox notice;
  notice.title = kPrintCaption;
  notice.icon = Icon::Information;
  if (!std::filesystem::exists(in_program_folder(kCalculatedSnapshot.project))) {
    notice.text = "未計算の為、印刷する帳票はありません。";
    ui_.show_message(notice);
    return;
  }
  if (!edited_written ||
      snapshots_differ(folder, kCalculatedSnapshot, kEditedSnapshot, project_.data.data_modified)) {
    notice.text = "前回の計算よりデータが更新されています。\r\n前回の計算結果の印刷を行います。";
    ui_.show_message(notice);
  }

  ui_.enable_main_window(false);
  auto viewer = platform::process::start(in_program_folder("VIEWQVE2"), {"/PDTOPEN"}, folder);
  ui_.pump_events();
  std::optional<platform::process::Outcome> ended;
  while (!(ended = viewer.wait_for(kViewerPollMs))) ui_.pump_events();
  ui_.enable_main_window(true);
  if (!ended->started) show_error("VIEWQVE2 を起動できません。", kPrintCaption);
}

}  // namespace commands
