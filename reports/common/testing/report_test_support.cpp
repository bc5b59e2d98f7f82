/*
 * Gives tests a throwaway working folder, byte-exact file access, a recorder of message boxes, and
 * the exit code of a routine that may end the program.
 */
#include "reports/common/testing/report_test_support.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "engines/common/shell.h"

namespace report::testing {

ScratchFolder::ScratchFolder() {
  char pattern[] = "/tmp/report_test_XXXXXX";
  path_ = ::mkdtemp(pattern);
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(path_);
}

ScratchFolder::~ScratchFolder() {
  // The error_code overloads report failure without throwing, as a throw here would end the test
  // program.
  std::error_code ignored;
  // The working folder moves back first, so that the scratch folder is no longer the current one
  // when it is removed.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> read_crlf_lines(const std::filesystem::path& path) {
  const std::string bytes = read_file(path);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    // A last line without CR LF runs to the end, and a closing CR LF adds no empty line.
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

BoxRecorder::BoxRecorder() {
  platform::boxes::set_handler([this](const platform::boxes::Box& box) {
    boxes.push_back(box);
    return platform::boxes::Answer::Ok;
  });
}

BoxRecorder::~BoxRecorder() { platform::boxes::set_handler({}); }

int exit_code_of(const std::function<void()>& routine) {
  try {
    routine();
    return 0;
  } catch (const engine::ProgramExit& exit) {
    return exit.code;
  }
}

}  // namespace report::testing
