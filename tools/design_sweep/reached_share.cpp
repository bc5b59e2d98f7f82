/*
 * Parses the per-seed reference runs, looks a stopped design up in them, and holds the share of
 * designs reaching the summary to a floor. No state is kept, so the caller passes the parsed
 * reference on.
 */
#include "tools/design_sweep/reached_share.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/text.h"

namespace sweep {

namespace {

// The least share of a sweep's designs that reach the summary chapter.
constexpr double kLeastShare = 0.9;

}  // namespace

std::vector<StoppedDesigns> read_reached_reference(const std::filesystem::path& file) {
  std::vector<StoppedDesigns> reference;
  for (const std::string& line : platform::read_lines(file).value_or(std::vector<std::string>{})) {
    if (line.starts_with("#")) continue;
    std::istringstream fields(line);
    StoppedDesigns runs;
    char colon = 0;
    // Blank lines and lines without the colon are skipped; the list then ends at the first token
    // that is not a number.
    if (!(fields >> runs.seed >> runs.designs >> colon) || colon != ':') continue;
    for (int number = 0; fields >> number;) runs.stopped.push_back(number);
    reference.push_back(runs);
  }
  return reference;
}

std::optional<bool> stop_in_reference(const std::vector<StoppedDesigns>& reference, std::uint32_t seed, int number) {
  for (const StoppedDesigns& runs : reference) {
    // An entry not covering the number is passed over, so a later one for the same seed can still
    // answer.
    if (runs.seed != seed || number < 0 || number >= runs.designs) continue;
    return std::ranges::find(runs.stopped, number) != runs.stopped.end();
  }
  return std::nullopt;
}

std::vector<std::string> check_reached_share(int reached, int total, bool slice) {
  // The zero test also keeps the division below from an empty sweep.
  if (slice || total == 0 || reached >= kLeastShare * total) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%d / %d (%.1f %%)", reached, total, 100.0 * reached / total);
  return {"総括の章まで到達した設計が " + std::string(text) + " で、9 割に届きません"};
}

}  // namespace sweep
