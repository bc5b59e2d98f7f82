/*
 * Writes, reads and removes the three-line mark of an unfinished run, each function looking the
 * file up under any case of its name so that all three reach the same one.
 */
#include "formats/cal_stop_inf.h"

#include <system_error>
#include <vector>

#include "formats/readers.h"
#include "platform/text.h"

namespace formats {

bool write_unfinished_run(const std::filesystem::path& folder, const UnfinishedRun& run) {
  return platform::write_lines(platform::find_file_ci(folder, kUnfinishedRunFile),
                               {std::to_string(run.step), std::to_string(run.steps), run.step_name},
                               platform::LineEnd::CrLf);
}

bool remove_unfinished_run(const std::filesystem::path& folder) {
  const auto path = platform::find_file_ci(folder, kUnfinishedRunFile);
  std::error_code error;
  std::filesystem::remove(path, error);
  // The result is whether the file is gone, not what the removal reported, so having nothing to
  // remove is a success.
  return !std::filesystem::exists(path, error);
}

std::optional<UnfinishedRun> read_unfinished_run(const std::filesystem::path& folder) {
  const auto path = platform::find_file_ci(folder, kUnfinishedRunFile);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  // A file that exists but cannot be read becomes an empty list and gives {0, 0, ""}, not nullopt.
  const auto lines = platform::read_lines(path).value_or(std::vector<std::string>{});
  auto line = [&lines](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  return UnfinishedRun{formats::to_int(line(0)), formats::to_int(line(1)), line(2)};
}

}  // namespace formats
