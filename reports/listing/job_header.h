#pragma once
// The job header CAL_FILE.INF as the listing programs use it: the check list
// loads it and stamps the run's date and time into it, which every later
// chapter prints in its header line.
//
//   line 1  the project's base name
//   line 2  the job title
//   lines 3 to 8  year (two digits), month, day, hour, minute, second

#include <string>

namespace listing {

inline constexpr char kJobHeaderName[] = "CAL_FILE.INF";

struct job_header {
  std::string name;   // kept byte for byte
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::string title;  // kept byte for byte
};

// A local date and time on the 24-hour clock.
struct LocalTime {
  int year = 0;  // the calendar year, 2007
  int month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

LocalTime local_time_now();

// Reads CAL_FILE.INF of the current folder into `header`: the texts as whole
// lines, each number by its leading digits (0 without any). Returns 1 (the
// header unchanged) when the file cannot be opened, else 0.
int load_job_header(job_header& header);

// Rewrites CAL_FILE.INF of the current folder with the name and title of
// `header` and the date and time `now`, which replace the header's numbers.
// Returns 1 when the file cannot be written; `header` and the file are then
// unchanged.
int stamp_job_header(job_header& header, const LocalTime& now);

}  // namespace listing
