// The anchor-plate section check: the input files as Run writes them when
// the user starts it, then the check on the tie forces of the last run, its
// chapter and its result window.

#include <system_error>

#include "app/commands/change_test.h"
#include "app/commands/main_program.h"

namespace commands {

namespace {

constexpr const char* kCheckCaption = "断面計算";

}  // namespace

void MainProgram::anchor_plate_check() {
  const auto& folder = project_.data.app_path;
  std::error_code ignored;
  std::filesystem::current_path(folder, ignored);
  if (!std::filesystem::exists(in_program_folder(anchorplate::kPlateLoadsFileName))) {
    show_error("矢板の計算が実行されていません。控え版の断面計算の前に矢板の計算を行ってください。", kCheckCaption);
    return;
  }

  const bool started_by_user = project_.data.hkeban_from_run == 0;
  if (started_by_user) {
    if (!offer_to_save(SaveQuestion::Update, false)) return;
    // The check always takes the forces of the last run: say so when the
    // design has changed since then (the files say it; a project read with
    // defaults for missing records has not changed since its run).
    constexpr std::int16_t kContentsOnly = 0;
    if (snapshots_differ(folder, kCalculatedSnapshot, kEditedSnapshot, kContentsOnly)) {
      MessageBox notice;
      notice.text = "前回の計算よりデータが更新されています。\r\n控え版の断面計算は前回の計算のタイ張力で行います。";
      notice.title = kCheckCaption;
      notice.icon = Icon::Information;
      ui_.show_message(notice);
    }
    // The check does not read these files: a failed write is told and the
    // check goes on.
    report(write_snapshot(store_, folder, kCalculatedSnapshot, project_));
    report(store_.write_engine_inputs(folder, project_));
    ui_.enable_main_window(false);
  }

  // A save through the file dialog may have left another folder current.
  std::filesystem::current_path(folder, ignored);
  const anchorplate::PlateCheckOutcome outcome = anchorplate::check_anchor_plate(project_.data);
  if (outcome.refusal) {
    show_error(outcome.refusal->text, outcome.refusal->caption);
    if (started_by_user) ui_.enable_main_window(true);
    return;
  }
  if (outcome.chapter_problem) show_error(outcome.chapter_problem->text, outcome.chapter_problem->caption);
  ui_.show_plate_results(outcome.results);
  ui_.enable_main_window(true);
}

}  // namespace commands
