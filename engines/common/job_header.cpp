#include "engines/common/job_header.h"

#include <cstdio>
#include <memory>

#include "engines/common/readers.h"
#include "platform/text.h"

namespace engine {

namespace {

// Reads one whole line of the header, however long, so that a long name or
// title never shifts the later lines. False at the end of the file.
bool read_header_line(std::FILE* file, std::string& line) {
  line.clear();
  int c = 0;
  while ((c = std::fgetc(file)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
  if (c == EOF && line.empty()) return false;
  strip_newlines(line);
  return true;
}

}  // namespace

int read_job_header(JobHeader& header) {
  header = JobHeader{};
  const auto path = platform::find_file_ci("CAL_FILE.INF");
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return 1;

  std::string line;
  if (read_header_line(file.get(), line))
    header.name = platform::cut_at_char_boundary(line, JobHeader::kNameBytes);
  if (read_header_line(file.get(), line))
    header.title = platform::cut_at_char_boundary(line, JobHeader::kTitleBytes);
  // A missing integer line repeats the value of the line before it.
  int value = 0;
  for (int* field : {&header.year, &header.month, &header.day, &header.hour, &header.minute,
                     &header.second}) {
    if (read_header_line(file.get(), line)) value = to_int(line);
    *field = value;
  }
  return 0;
}

}  // namespace engine
