#pragma once
// The job header CAL_FILE.INF: the run's project name, title, date and time.

#include <string>

namespace engine {

struct JobHeader {
  static constexpr std::size_t kNameBytes = 32;
  static constexpr std::size_t kTitleBytes = 66;

  std::string name;   // at most kNameBytes, cut at a character boundary
  std::string title;  // at most kTitleBytes, cut at a character boundary
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Reads CAL_FILE.INF from the current folder. Returns 1 when the file cannot
// be opened (the header is then empty and zero), else 0.
[[nodiscard]] int read_job_header(JobHeader& header);

}  // namespace engine
