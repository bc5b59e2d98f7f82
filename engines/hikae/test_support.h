#pragma once
// Support for the anchorage engine's tests: the engines' scratch folder, box
// recorder and exit code, and hand-written input files.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engines/common/test_support.h"
#include "engines/hikae/hikae_input.h"

namespace hikae::testing {

using engine::testing::BoxRecorder;
using engine::testing::exit_code_of;
using engine::testing::ScratchFolder;

// Writes `lines` with CR LF ends, as bytes.
inline void write_crlf(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) file << line << "\r\n";
}

// The bytes of a file.
inline std::string file_text(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The lines of a CR LF file, without their line ends.
inline std::vector<std::string> read_crlf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The anchor-pile values of an input as the main program writes them when no
// option is set: embedment-length factor 3, reduction rates 1, the ordinary
// case only.
inline hikae_input anchor_pile_input() {
  hikae_input in;
  in.case_switch = 1;
  in.embedment_factor = 3.0;
  in.joint_reduction = {1.0, 1.0, 1.0};
  return in;
}

}  // namespace hikae::testing
