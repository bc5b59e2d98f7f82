#pragma once
// The job header CAL_FILE.INF: the run's project name, title, date and time.
// The main program writes it before the chain with the numbers unstamped, the
// check list stamps the run's date and time into it, and every batch program
// reads it. Code page 932, one value per line, CR LF:
//
//   line 1  the project's base name
//   line 2  the job title
//   lines 3 to 8  year (two digits), month, day, hour, minute, second

#include <filesystem>
#include <string>
#include <string_view>

namespace formats {

inline constexpr char kJobHeaderFile[] = "CAL_FILE.INF";

struct JobHeader {
  static constexpr std::size_t kNameBytes = 32;
  static constexpr std::size_t kTitleBytes = 66;

  std::string name;   // at most kNameBytes, cut at a character boundary
  std::string title;  // at most kTitleBytes, cut at a character boundary
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

  bool operator==(const JobHeader&) const = default;
};

// A local date and time on the 24-hour clock.
struct LocalTime {
  int year = 0;  // the calendar year, 2007
  int month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

LocalTime local_time_now();

// How a reading of CAL_FILE.INF went: read, no file to read, or a line
// holding a CR that does not end it, CR LF (`damaged_line`, from 1), which
// would cut the name or the title short without a word. The header is empty
// and zero unless it was read.
struct JobHeaderRead {
  enum class Status { Read, Missing, Damaged };
  Status status = Status::Read;
  int damaged_line = 0;
};

// Reads CAL_FILE.INF from the current folder. Each number is read by its
// leading digits; a line without digits, or a line the file lacks, gives 0.
[[nodiscard]] JobHeaderRead read_job_header_checked(JobHeader& header);

// The same for a batch program: a damaged line ends the program with the
// error box naming the file and the line. Returns 1 when the file cannot be
// opened (the header is then empty and zero, which a program may go on with),
// else 0.
int read_job_header(JobHeader& header);

// Writes CAL_FILE.INF in `folder` as the main program does before a run: the
// name and the title, cut at a character boundary to what the header keeps,
// and the six numbers unstamped (" 0 " each). False when it cannot be written.
[[nodiscard]] bool write_job_header(const std::filesystem::path& folder, std::string_view name, std::string_view title);

// Rewrites CAL_FILE.INF of the current folder with the name and title of
// `header` and the date and time `now`, which replace the header's numbers
// (the year by its last two digits). Returns 1 when the file cannot be
// written; `header` and the file are then unchanged. Else 0.
[[nodiscard]] int stamp_job_header(JobHeader& header, const LocalTime& now);

}  // namespace formats
