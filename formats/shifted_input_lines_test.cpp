// A value line of an engine's input file dropped, or turned into a label
// line, shifts every later value into the field before its own. The readers
// name the first line whose label is not the one its field carries, whatever
// the shifted values would have been refused for further down.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/cal_dat.h"
#include "formats/cal_hke.h"
#include "formats/cal_nir.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_paths.h"

namespace formats {
namespace {

struct InputFile {
  const char* name;
  std::function<void(const std::filesystem::path&)> read;
};

std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return lines;
}

// The label a value line carries, as the readers take it: from its last '$'.
std::string label_of(const std::string& line) {
  const std::size_t dollar = line.rfind('$');
  if (dollar == std::string::npos) return {};
  std::string label = line.substr(dollar);
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}

bool value_line(const std::string& line) { return !line.empty() && line[0] != '$'; }

// The line a reader must name when value line `changed` (an index into
// `lines`) is dropped (`dropped`) or turned into a label line: the first
// later value line that stands in a field of another label, numbered as it
// stands in the changed file; nullopt when the file only runs out.
std::optional<int> first_moved_line(const std::vector<std::string>& lines, std::size_t changed, bool dropped) {
  std::vector<std::size_t> values;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (value_line(lines[i])) values.push_back(i);
  }
  std::size_t field = 0;
  while (values[field] != changed) ++field;
  for (; field + 1 < values.size(); ++field) {
    const std::size_t shifted = values[field + 1];
    if (label_of(lines[shifted]) != label_of(lines[values[field]])) {
      return static_cast<int>(shifted) + (dropped ? 0 : 1);
    }
  }
  return std::nullopt;
}

TEST(ShiftedInputLines, TheFirstLineOutOfItsPlaceIsNamed) {
  const std::filesystem::path samples = test_support::source_folder() / "tests/fixtures/sample";
  const InputFile files[] = {
      {"CAL_DAT.DAT",
       [](const std::filesystem::path& path) {
         CalDat file{};
         (void)read_cal_dat(path, file);
       }},
      {"CAL_NIR.DAT",
       [](const std::filesystem::path& path) {
         CalNir file;
         read_cal_nir(path, file);
       }},
      {"CAL_HKE.DAT",
       [](const std::filesystem::path& path) {
         CalHke file;
         read_cal_hke(path, file);
       }},
  };
  for (const InputFile& input : files) {
    const std::vector<std::string> lines = crlf_lines(test_support::read_file(samples / input.name));
    const std::string refusal = "(ERROR)-入力データファイル(" + std::string(input.name) + ")";
    for (std::size_t changed = 0; changed < lines.size(); ++changed) {
      // A line without a label cannot be told from the one after it when
      // that one has none either: only labelled lines are dropped here.
      if (!value_line(lines[changed]) || label_of(lines[changed]).empty()) continue;
      for (const bool dropped : {true, false}) {
        SCOPED_TRACE(std::string(input.name) + " line " + std::to_string(changed + 1) +
                     (dropped ? " dropped" : " turned into a label line"));
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
          if (i == changed && dropped) continue;
          text += (i == changed ? "$" : "") + lines[i] + "\r\n";
        }
        test_support::ScratchFolder folder;
        std::ofstream(input.name, std::ios::binary) << text;
        test_support::BoxRecorder boxes;
        EXPECT_EQ(test_support::exit_code_of([&] { input.read(input.name); }), 1);
        const std::optional<int> moved = first_moved_line(lines, changed, dropped);
        const std::string expected =
            moved ? refusal + "の" + std::to_string(*moved) + "行目の見出し(" : refusal + "のデータが不足しています";
        EXPECT_TRUE(boxes.last_text().starts_with(expected)) << boxes.last_text();
      }
    }
  }
}

}  // namespace
}  // namespace formats
