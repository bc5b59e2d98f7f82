/*
 * Runs the programs of kChain one after another and turns the outcome into text for the user.
 * run_chain writes the run's mark before each start, waits in short slices so that the caller's
 * events are handled, and returns at the first outcome that is no success. The mark is removed
 * only after the last step has succeeded, so a program that fails leaves it in the folder. The
 * ChainResult carries the failed step's index to describe_failure, which looks up the name there.
 */
#include "app/run/chain.h"

#include "formats/cal_stop_inf.h"
#include "platform/dialog_program.h"
#include "platform/process.h"
#include "platform/text.h"

namespace run {

namespace {

// Between two looks at a running program the window handles its events.
constexpr int kPollIntervalMs = 10;

// Fills what all failures share. The exit code, signal and question keep their defaults until
// run_chain sets the one that applies. The step must be a valid index into kChain.
ChainResult failure_at(std::size_t step, ChainFailure failure) {
  ChainResult result;
  result.failure = failure;
  result.failed_step = static_cast<int>(step);
  result.failed_program = std::string(kChain[step].program);
  return result;
}

}  // namespace

std::string step_name(const ChainStep& step) {
  return std::string(step.caption) + " (" + std::string(step.program) + ")";
}

std::string chain_programs(std::string_view separator) {
  std::string programs;
  for (const ChainStep& step : kChain) {
    if (!programs.empty()) programs += separator;
    programs += step.program;
  }
  return programs;
}

ChainResult run_chain(const std::filesystem::path& program_folder,
                      const std::function<void()>& pump_events,
                      const std::function<void(std::size_t)>& step_started) {
  // A question left over from an earlier run is no question of this one.
  (void)platform::dialogs::take_unshown_question(program_folder);
  for (std::size_t step = 0; step < kChain.size(); ++step) {
    // The caller hears of a step before its mark is written and its program looked up, so a step
    // that ends as MarkNotKept or Missing has been announced too.
    if (step_started) step_started(step);
    // The mark counts from 1: index 4 is written as step 5 of 9.
    const formats::UnfinishedRun at_step{static_cast<int>(step) + 1, static_cast<int>(kChain.size()),
                                         step_name(kChain[step])};
    if (!formats::write_unfinished_run(program_folder, at_step)) return failure_at(step, ChainFailure::MarkNotKept);
    const auto program = platform::find_file_ci(program_folder, kChain[step].program);
    platform::process::Child child = platform::process::start(program, {}, program_folder);
    std::optional<platform::process::Outcome> outcome;
    while (!(outcome = child.wait_for(kPollIntervalMs))) {
      if (pump_events) pump_events();
    }
    // A program that ends within its first wait never enters the loop above; this call still
    // handles events once for it.
    if (pump_events) pump_events();
    if (outcome->succeeded()) continue;
    // The order matters: a program that never started has neither signal nor exit code, and one
    // that did not exit has only a signal.
    if (!outcome->started) return failure_at(step, ChainFailure::Missing);
    if (!outcome->exited) {
      ChainResult result = failure_at(step, ChainFailure::Signal);
      result.signal = outcome->signal;
      return result;
    }
    ChainResult result = failure_at(step, ChainFailure::ExitCode);
    result.exit_code = outcome->exit_code;
    result.unshown_question = platform::dialogs::take_unshown_question(program_folder).value_or("");
    return result;
  }
  // No step is current any more, so a mark that stays is reported against the last one, index 8.
  if (!formats::remove_unfinished_run(program_folder)) return failure_at(kChain.size() - 1, ChainFailure::MarkNotKept);
  return {};
}

std::string progress_text(std::size_t step) {
  return "計算実行中 (" + std::to_string(step + 1) + "/" + std::to_string(kChain.size()) + ")：" +
         step_name(kChain[step]);
}

std::string describe_failure(const ChainResult& result) {
  // This comes before the lookup below because a completed run has failed_step -1, which as an
  // unsigned index would lie far outside kChain.
  if (result.completed()) return {};
  const std::string step = step_name(kChain[static_cast<std::size_t>(result.failed_step)]);
  std::string stop;
  std::string why;
  switch (result.failure) {
    case ChainFailure::None:
      return {};
    case ChainFailure::ExitCode:
      if (result.exit_code == 1 && !result.unshown_question.empty()) {
        stop = step + " で計算を中止しました。";
        why = std::string("計算中の質問を画面に表示できなかったため中止しました (質問を表示するプログラム ") +
              platform::dialogs::kDialogProgram + " が動作しませんでした)。\n表示できなかった質問：\n" +
              result.unshown_question;
      } else if (result.exit_code == 1) {
        stop = step + " で計算を中止しました。";
        why = "中止した理由は、先に表示されたメッセージをご確認ください。";
      } else {
        // The reason stays empty here, so the text ends after its second line.
        stop = step + " が異常終了しました (終了コード " + std::to_string(result.exit_code) + ")。計算を中止します。";
      }
      break;
    case ChainFailure::Signal:
      stop = step + " が異常終了しました (シグナル " + std::to_string(result.signal) + ")。計算を中止します。";
      break;
    case ChainFailure::Missing:
      stop = step + " のプログラムが見つかりません。計算を中止します。";
      break;
    case ChainFailure::MarkNotKept:
      stop = std::string("計算の状態を記録するファイル ") + formats::kUnfinishedRunFile + " を書き込めません (" + step +
             ")。計算を中止します。";
      break;
  }
  std::string text = stop + "\nここまでの計算結果は有効ではありません。";
  if (!why.empty()) text += "\n" + why;
  return text;
}

}  // namespace run
