#pragma once
// Which designs reach the summary chapter, judged where the sweep cannot
// recompute a stop itself. The reference runs of the unchanged engines, kept
// beside the tool, name for each seed the project runs the designs whose run
// stopped before that chapter: a design of those runs that stops and is not
// named is a finding of its own, whatever the designs run with it. A sweep of
// drawn designs is also held to a floor: below 90 % of its designs reaching
// the summary is a finding.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sweep {

// The reference runs of one seed: its designs 0 .. designs − 1, and the
// numbers of those whose run stopped before the summary chapter.
struct StoppedDesigns {
  std::uint32_t seed = 0;
  int designs = 0;
  std::vector<int> stopped;
};

// The reference file beside quaywall-sweep: one line per seed,
// "seed designs: number number ...", "#" opening a comment line.
inline constexpr char kReachedReferenceFile[] = "quaywall-sweep-reached.txt";

std::vector<StoppedDesigns> read_reached_reference(const std::filesystem::path& file);

// Whether the reference runs let design `number` of `seed` stop; nothing
// where they did not run it.
std::optional<bool> stop_in_reference(const std::vector<StoppedDesigns>& reference, std::uint32_t seed, int number);

// The findings on the share of a sweep's designs that reached the summary
// (code page 932), empty when it holds. A slice, chosen for what its few
// designs hold, is not held to the floor.
std::vector<std::string> check_reached_share(int reached, int total, bool slice);

}  // namespace sweep
