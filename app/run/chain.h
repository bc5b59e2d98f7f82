#pragma once
// The chain of the nine batch programs that Run starts, one at a time, in the
// program folder, each judged by its exit code.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engines/common/program_captions.h"

namespace run {

struct ChainStep {
  std::string_view program;  // the program's name in the program folder
  std::string_view caption;  // the program's caption, which names the step (CP932)
  bool reshow_page_on_failure;  // after a failure, show the visible input page again
};

inline constexpr std::array<ChainStep, 9> kChain = {{
    {"VERILIST", engine::kVerilistCaption, false},
    {"RQDX1SEK", engine::kRqdx1sekCaption, false},
    {"EPRESS", engine::kEpressCaption, true},
    {"PRESREP", engine::kPresrepCaption, false},
    {"NEIRE", engine::kNeireCaption, false},
    {"EMBREP", engine::kEmbrepCaption, false},
    {"HIKAE", engine::kHikaeCaption, true},
    {"ANCREP", engine::kAncrepCaption, false},
    {"RQDX1TRL", engine::kRqdx1trlCaption, false},
}};

// The step as the user reads it: "根入れ長の計算 (NEIRE)" (CP932).
std::string step_name(const ChainStep& step);

// The programs of the chain in their order, joined by `separator`. A source
// whose literals stay UTF-8 (the command-line tools, the Qt view) asks this
// rather than reading kChain: its own copy of kChain would hold the captions
// in UTF-8, and the program's one copy may be that one.
std::string chain_programs(std::string_view separator);

enum class ChainFailure {
  None,
  Missing,      // the program is not in the program folder or cannot be started
  ExitCode,     // it ended with a code other than 0
  Signal,       // it was killed or crashed
  MarkNotKept,  // the run's mark (formats/cal_stop_inf.h) could not be written or removed
};

struct ChainResult {
  ChainFailure failure = ChainFailure::None;
  int failed_step = -1;        // index into kChain
  std::string failed_program;
  int exit_code = 0;           // for ExitCode
  int signal = 0;              // for Signal
  // A question the program could not show on the display, which ended it
  // with code 1 (CP932); empty when it showed its boxes.
  std::string unshown_question;

  bool completed() const { return failure == ChainFailure::None; }
  bool reshow_page() const {
    return failed_step >= 0 && kChain[static_cast<std::size_t>(failed_step)].reshow_page_on_failure;
  }
};

// Runs the chain in `program_folder`. `step_started`, when given, is told the
// index into kChain of each program as it starts. While a program runs,
// `pump_events` is called between short waits (the window repaints; nothing
// spins). Stops at the first program that is missing, crashes or ends with any
// code but 0. Until the last program has ended normally, CAL_STOP.INF names
// the step the run is at, so that the chapters of a run that stopped are
// never taken for a whole report; a mark that cannot be kept stops the run.
ChainResult run_chain(const std::filesystem::path& program_folder,
                      const std::function<void()>& pump_events,
                      const std::function<void(std::size_t)>& step_started = {});

// What the status bar says while step `step` (index into kChain) runs:
// "計算実行中 (5/9)：根入れ長の計算 (NEIRE)" (CP932).
std::string progress_text(std::size_t step);

// What the main window tells the user when the chain stopped (CP932; "" when
// it completed): the step that stopped, that the results of the run are not
// valid, and why as far as the main program knows it. A program that ended
// with code 1 has said why in its own boxes, which the text points to, unless
// it ended because it could not show a question: the text then says so and
// gives the question.
std::string describe_failure(const ChainResult& result);

}  // namespace run
