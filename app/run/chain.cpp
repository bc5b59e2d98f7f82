#include "app/run/chain.h"

#include "platform/process.h"
#include "platform/text.h"

namespace run {

namespace {

// Between two looks at a running program the window handles its events.
constexpr int kPollIntervalMs = 10;

ChainResult failure_at(std::size_t step, ChainFailure failure) {
  ChainResult result;
  result.failure = failure;
  result.failed_step = static_cast<int>(step);
  result.failed_program = std::string(kChain[step].program);
  return result;
}

}  // namespace

ChainResult run_chain(const std::filesystem::path& program_folder,
                      const std::function<void()>& pump_events) {
  for (std::size_t step = 0; step < kChain.size(); ++step) {
    const auto program = platform::find_file_ci(program_folder, kChain[step].program);
    platform::process::Child child = platform::process::start(program, {}, program_folder);
    std::optional<platform::process::Outcome> outcome;
    while (!(outcome = child.wait_for(kPollIntervalMs))) {
      if (pump_events) pump_events();
    }
    if (pump_events) pump_events();
    if (outcome->succeeded()) continue;
    if (!outcome->started) return failure_at(step, ChainFailure::Missing);
    if (!outcome->exited) {
      ChainResult result = failure_at(step, ChainFailure::Signal);
      result.signal = outcome->signal;
      return result;
    }
    ChainResult result = failure_at(step, ChainFailure::ExitCode);
    result.exit_code = outcome->exit_code;
    return result;
  }
  return {};
}

std::string describe_failure(const ChainResult& result) {
  switch (result.failure) {
    case ChainFailure::None:
      return {};
    case ChainFailure::ExitCode:
      // Exit code 1 follows the program's own message box; any other code is
      // a failure the program did not explain.
      if (result.exit_code == 1) return {};
      return result.failed_program + " が異常終了しました。(終了コード " + std::to_string(result.exit_code) + ")";
    case ChainFailure::Signal:
      return result.failed_program + " が異常終了しました。(シグナル " + std::to_string(result.signal) + ")";
    case ChainFailure::Missing:
      return result.failed_program + " が見つかりません。計算を中止します。";
  }
  return {};
}

}  // namespace run
