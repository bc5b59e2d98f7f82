#include "tools/design_sweep/reached_share.h"

#include <cstdio>
#include <sstream>

#include "platform/text.h"

namespace sweep {

namespace {

// The least share of a sweep's designs that reach the summary chapter.
constexpr double kLeastShare = 0.9;

bool same_designs(const ReachedShare& a, const ReachedShare& b) {
  return a.seed == b.seed && a.first == b.first && a.designs == b.designs && a.slice == b.slice;
}

std::string share_text(int reached, int total) {
  char text[64];
  std::snprintf(text, sizeof text, "%d / %d (%.1f %%)", reached, total, total > 0 ? 100.0 * reached / total : 0.0);
  return text;
}

}  // namespace

std::vector<ReachedShare> read_reached_reference(const std::filesystem::path& file) {
  std::vector<ReachedShare> reference;
  for (const std::string& line : platform::read_lines(file).value_or(std::vector<std::string>{})) {
    if (line.starts_with("#")) continue;
    std::istringstream fields(line);
    ReachedShare share;
    if (fields >> share.seed >> share.first >> share.designs >> share.slice >> share.reached >> share.total) {
      reference.push_back(share);
    }
  }
  return reference;
}

std::vector<std::string> check_reached_share(const ReachedShare& sweep, const std::vector<ReachedShare>& reference) {
  std::vector<std::string> findings;
  if (sweep.total == 0) return findings;
  const std::string share = share_text(sweep.reached, sweep.total);
  // A slice is chosen for what its few designs hold, not drawn: one stop a
  // design can have takes a tenth of seven designs, so the slice is held to
  // its reference alone.
  if (sweep.slice == 0 && sweep.reached < kLeastShare * sweep.total) {
    findings.push_back("総括の章まで到達した設計が " + share + " で、9 割に届きません");
  }
  for (const ReachedShare& kept : reference) {
    if (same_designs(kept, sweep) && sweep.reached * kept.total < kept.reached * sweep.total) {
      findings.push_back("総括の章まで到達した設計が " + share + " で、基準の実行の " +
                         share_text(kept.reached, kept.total) + " を下回ります");
    }
  }
  return findings;
}

}  // namespace sweep
