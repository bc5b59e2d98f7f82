// A value line of an engine's input file dropped, or turned into a label
// line, shifts every later value into the field before its own. The readers
// name the first line that does not stand where the writer put its kind of
// line (a label line, or a value line of its label), whatever the shifted
// values would have been refused for further down: the damaged line, or the
// first line after a run of lines of one label.
#include <gtest/gtest.h>

#include <algorithm>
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

// What a reader holds a line against: a label line as it stands, a value
// line by its label.
std::string layout_of(const std::string& line) { return value_line(line) ? "value " + label_of(line) : line; }

// The line a reader must name when value line `changed` (an index into
// `lines`) is dropped (`dropped`) or turned into a label line: the first line
// of the changed file that does not stand where the writer put its kind of
// line (a label line, or a value line of that label), numbered as it stands
// in the changed file; nullopt when the file only runs out (which names the
// line it ends at). A line turned into a label line is named itself; a dropped line is named by the line that
// takes its place, or, among value lines of one label, by the first line
// after them.
std::optional<int> first_moved_line(const std::vector<std::string>& lines, std::size_t changed, bool dropped) {
  const bool values_follow = std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(changed) + 1, lines.end(), value_line);
  if (!dropped) return values_follow ? std::optional<int>(static_cast<int>(changed) + 1) : std::nullopt;
  for (std::size_t i = changed; i + 1 < lines.size(); ++i) {
    if (layout_of(lines[i + 1]) != layout_of(lines[i])) return static_cast<int>(i) + 1;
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
