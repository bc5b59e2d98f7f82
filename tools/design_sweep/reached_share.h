#pragma once
// The share of a sweep's designs whose run reached the summary chapter,
// judged where the sweep cannot recompute a stop itself: below 90 %, or below
// the share the same designs reached in the reference run kept beside the
// tool, is a finding.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sweep {

// Which designs a sweep ran (its options) and how many reached the summary.
struct ReachedShare {
  std::uint32_t seed = 0;
  int first = 0, designs = 0, slice = 0;
  int reached = 0, total = 0;
};

// The reference file beside quaywall-sweep: one line per sweep, "seed first
// designs slice reached total", "#" opening a comment line.
inline constexpr char kReachedReferenceFile[] = "quaywall-sweep-reached.txt";

std::vector<ReachedShare> read_reached_reference(const std::filesystem::path& file);

// The findings on the share of a sweep (code page 932), empty when it holds.
std::vector<std::string> check_reached_share(const ReachedShare& sweep, const std::vector<ReachedShare>& reference);

}  // namespace sweep
