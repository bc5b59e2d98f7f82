#pragma once
// CAL_STOP.INF: the mark of a run that did not complete. The main program's
// chain writes it as each program starts, naming that step, and removes it
// when the last program has ended normally; so while it is there, the
// chapters in the program folder are of a run that stopped at the step it
// names (or is still running). The report viewer reads it to say so.
// Code page 932, one value per line, CR LF:
//
//   line 1  the step, from 1
//   line 2  the number of steps of the chain
//   line 3  the step as the user reads it: "根入れ長の計算 (NEIRE)"

#include <filesystem>
#include <optional>
#include <string>

namespace formats {

inline constexpr char kUnfinishedRunFile[] = "CAL_STOP.INF";

struct UnfinishedRun {
  int step = 0;   // from 1; 0 when the file does not say which step
  int steps = 0;  // of the chain; 0 when the file does not say
  std::string step_name;

  bool operator==(const UnfinishedRun&) const = default;
};

// Writes CAL_STOP.INF in `folder`. False when it cannot be written.
[[nodiscard]] bool write_unfinished_run(const std::filesystem::path& folder, const UnfinishedRun& run);

// Removes CAL_STOP.INF from `folder`: the run completed. False when the file
// is there and stays.
[[nodiscard]] bool remove_unfinished_run(const std::filesystem::path& folder);

// The run's mark in `folder`; nullopt when there is none (the run completed).
// A mark that cannot be read whole still marks the run as unfinished: a
// number it lacks reads as 0 and a missing name as "".
std::optional<UnfinishedRun> read_unfinished_run(const std::filesystem::path& folder);

}  // namespace formats
