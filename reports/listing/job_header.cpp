/*
 * Loads the job header into memory and writes it back with a new date and time. The stamp takes
 * name and title from the struct, not from the file on disk, so a caller that wants them kept must
 * load first.
 */
#include "reports/listing/job_header.h"

#include <ctime>
#include <vector>

#include "engines/common/readers.h"
#include "platform/text.h"

namespace listing {

namespace {

constexpr int kYearDigits = 100;  // the header keeps the last two digits of the year

// Numbers are written without padding, so March becomes "3".
std::vector<std::string> header_lines(const job_header& header) {
  std::vector<std::string> lines{header.name, header.title};
  for (int value : {header.year, header.month, header.day, header.hour, header.minute,
                    header.second}) {
    lines.push_back(std::to_string(value));
  }
  return lines;
}

}  // namespace

LocalTime local_time_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

int load_job_header(job_header& header) {
  const auto lines = platform::read_lines(platform::find_file_ci(kJobHeaderName));
  if (!lines) return 1;
  // A line past the end reads as empty text, which leaves a short file's missing numbers at 0.
  auto line = [&lines](std::size_t i) { return i < lines->size() ? (*lines)[i] : std::string(); };
  header.name = line(0);
  header.title = line(1);
  int* numbers[] = {&header.year, &header.month, &header.day,
                    &header.hour, &header.minute, &header.second};
  for (std::size_t i = 0; i < std::size(numbers); ++i) *numbers[i] = engine::to_int(line(2 + i));
  return 0;
}

int stamp_job_header(job_header& header, const LocalTime& now) {
  // The work is done on a copy, so a failed write leaves the caller's header as it was.
  job_header stamped = header;
  // 2007 % 100 gives 7, written as "7" and not "07".
  stamped.year = now.year % kYearDigits;
  stamped.month = now.month;
  stamped.day = now.day;
  stamped.hour = now.hour;
  stamped.minute = now.minute;
  stamped.second = now.second;
  if (!platform::write_lines(platform::find_file_ci(kJobHeaderName), header_lines(stamped),
                             platform::LineEnd::CrLf)) {
    return 1;
  }
  header = stamped;
  return 0;
}

}  // namespace listing
