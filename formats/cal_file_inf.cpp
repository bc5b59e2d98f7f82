/*
 * Keeps the job header as eight text lines and moves it between the file and a JobHeader. Reading
 * and stamping look the file up by platform::find_file_ci, while write_job_header puts it in the
 * folder it is given. The reading and both writings pass the name and title through the same two
 * cutting helpers, so a header that was written reads back equal. A stamp builds on a header read
 * earlier: it takes the name and title from the caller's JobHeader and does not read the file
 * again.
 */
#include "formats/cal_file_inf.h"

#include <ctime>
#include <vector>

#include "formats/readers.h"
#include "platform/program_exit.h"
#include "platform/text.h"

namespace formats {

namespace {

constexpr int kYearDigits = 100;  // the header keeps the last two digits of the year
constexpr char kUnstampedNumber[] = " 0 ";

std::string header_name(std::string_view name) {
  return platform::cut_at_char_boundary(std::string(name), JobHeader::kNameBytes);
}

std::string header_title(std::string_view title) {
  return platform::cut_at_char_boundary(std::string(title), JobHeader::kTitleBytes);
}

bool write_header_lines(const std::filesystem::path& path, std::string_view name, std::string_view title,
                        const std::vector<std::string>& numbers) {
  std::vector<std::string> lines{header_name(name), header_title(title)};
  lines.insert(lines.end(), numbers.begin(), numbers.end());
  return platform::write_lines(path, lines, platform::LineEnd::CrLf);
}

}  // namespace

LocalTime local_time_now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0, so March 2007 arrives as 107 and 2.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

JobHeaderRead read_job_header_checked(JobHeader& header) {
  header = JobHeader{};
  const std::filesystem::path path = platform::find_file_ci(kJobHeaderFile);
  const auto content = platform::read_whole_file(path);
  const auto lines = platform::read_lines(path);
  // The raw bytes serve the search for stray CRs and the split lines give the values; failing to
  // get either counts as a missing file.
  if (!content || !lines) return {JobHeaderRead::Status::Missing};
  // Tested before a field is filled, so a damaged file leaves the header as reset above.
  if (const int damaged = formats::first_line_with_stray_carriage_return(*content); damaged != 0) {
    return {JobHeaderRead::Status::Damaged, damaged};
  }
  auto line = [&lines](std::size_t i) { return i < lines->size() ? (*lines)[i] : std::string(); };
  header.name = header_name(line(0));
  header.title = header_title(line(1));
  int* numbers[] = {&header.year, &header.month, &header.day, &header.hour, &header.minute, &header.second};
  // Index 0 is the file's third line, the year, and index 5 its eighth, the second.
  for (std::size_t i = 0; i < std::size(numbers); ++i) *numbers[i] = formats::to_int(line(2 + i));
  return {};
}

int read_job_header(JobHeader& header) {
  const JobHeaderRead read = read_job_header_checked(header);
  if (read.status == JobHeaderRead::Status::Damaged) {
    platform::fatal_error("(ERROR)-ファイル(" + std::string(kJobHeaderFile) + ")の" +
                          std::to_string(read.damaged_line) + "行目の" + formats::kStrayCarriageReturn + ".");
  }
  return read.status == JobHeaderRead::Status::Missing ? 1 : 0;
}

bool write_job_header(const std::filesystem::path& folder, std::string_view name, std::string_view title) {
  return write_header_lines(folder / kJobHeaderFile, name, title, std::vector<std::string>(6, kUnstampedNumber));
}

int stamp_job_header(JobHeader& header, const LocalTime& now) {
  // The numbers go into a copy, and the caller's header is replaced only after the write has
  // succeeded.
  JobHeader stamped = header;
  // 2007 gives 7, written as "7" without a leading zero.
  stamped.year = now.year % kYearDigits;
  stamped.month = now.month;
  stamped.day = now.day;
  stamped.hour = now.hour;
  stamped.minute = now.minute;
  stamped.second = now.second;
  std::vector<std::string> numbers;
  for (int value : {stamped.year, stamped.month, stamped.day, stamped.hour, stamped.minute, stamped.second}) {
    numbers.push_back(std::to_string(value));
  }
  if (!write_header_lines(platform::find_file_ci(kJobHeaderFile), stamped.name, stamped.title, numbers)) return 1;
  header = stamped;
  return 0;
}

}  // namespace formats
