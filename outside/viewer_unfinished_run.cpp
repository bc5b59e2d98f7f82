/*
 * Words the one-line notice for a run that stopped, naming the step where that is known.
 */
#include "outside/viewer_unfinished_run.h"

namespace viewer {

std::string unfinished_run_notice(const formats::UnfinishedRun& run) {
  // Otherwise the sentence falls back to 途中で.
  const bool step_known = run.step >= 1 && run.steps >= run.step && !run.step_name.empty();
  const std::string where =
      step_known ? " (" + std::to_string(run.step) + "/" + std::to_string(run.steps) + ") " + run.step_name + " で"
                 : std::string("途中で");
  return "※ 計算は" + where + "中止しました。結果は有効ではありません。";
}

}  // namespace viewer
