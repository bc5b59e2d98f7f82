#pragma once
// The chain of the nine batch programs that Run starts, one at a time, in the
// program folder, each judged by its exit code.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace run {

struct ChainStep {
  std::string_view program;  // the program's name in the program folder
  bool reshow_page_on_failure;  // after a failure, show the visible input page again
};

inline constexpr std::array<ChainStep, 9> kChain = {{
    {"VERILIST", false},
    {"RQDX1SEK", false},
    {"EPRESS", true},
    {"PRESREP", false},
    {"NEIRE", false},
    {"EMBREP", false},
    {"HIKAE", true},
    {"ANCREP", false},
    {"RQDX1TRL", false},
}};

enum class ChainFailure {
  None,
  Missing,     // the program is not in the program folder or cannot be started
  ExitCode,    // it ended with a code other than 0
  Signal,      // it was killed or crashed
};

struct ChainResult {
  ChainFailure failure = ChainFailure::None;
  int failed_step = -1;        // index into kChain
  std::string failed_program;
  int exit_code = 0;           // for ExitCode
  int signal = 0;              // for Signal

  bool completed() const { return failure == ChainFailure::None; }
  bool reshow_page() const {
    return failed_step >= 0 && kChain[static_cast<std::size_t>(failed_step)].reshow_page_on_failure;
  }
};

// Runs the chain in `program_folder`. While a program runs, `pump_events` is
// called between short waits (the window repaints; nothing spins). Stops at the
// first program that is missing, crashes or ends with any code but 0.
ChainResult run_chain(const std::filesystem::path& program_folder,
                      const std::function<void()>& pump_events);

// A user-facing description of a failed chain, for the window to show ("" when
// the chain completed or the program has already told the user itself).
std::string describe_failure(const ChainResult& result);

}  // namespace run
