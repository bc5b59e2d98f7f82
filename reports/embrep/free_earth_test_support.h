#pragma once
// Helpers of the free-earth-support tests: strip tables built from depths and
// intensities, the field lines of a chapter's blocks, and a strict reader of
// figure records that checks each record's form and that it lies in the frame.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engines/neire/neire_records.h"
#include "engines/neire/strip_tables.h"
#include "reports/common/testing/report_test_support.h"

namespace embrep::testing {

// One strip: top and bottom depth below the tie, intensity at both.
struct strip_spec {
  double top, bottom, intensity_top, intensity_bottom;
};

// A strip table of the given strips with their load triangles about the tie.
inline neire::load_strip_table strips(std::initializer_list<strip_spec> specs) {
  neire::load_strip_table table{};
  for (const strip_spec& s : specs) neire::append_strip(table, s.top, s.bottom, s.intensity_top, s.intensity_bottom);
  neire::strip_forces(true, table);
  return table;
}

// The lines of a chapter.
inline std::vector<std::string> chapter_lines(const std::filesystem::path& path) {
  return report::testing::read_crlf_lines(path);
}

// The field lines that follow the `occurrence`-th line equal to `placement`,
// up to the next control line.
inline std::vector<std::string> block_after(const std::vector<std::string>& lines, const std::string& placement,
                                            int occurrence = 0) {
  std::vector<std::string> block;
  int seen = -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != placement || ++seen != occurrence) continue;
    for (std::size_t k = i + 1; k < lines.size() && lines[k].rfind('$', 0) != 0; ++k) block.push_back(lines[k]);
    break;
  }
  return block;
}

// The text of field `number` in a block, if it is there.
inline std::optional<std::string> field_of(const std::vector<std::string>& block, int number) {
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%02d  ", number);
  for (const std::string& line : block) {
    if (line.rfind(prefix, 0) == 0) return line.substr(4);
  }
  return std::nullopt;
}

inline double number_of(const std::vector<std::string>& block, int number) {
  const std::optional<std::string> text = field_of(block, number);
  EXPECT_TRUE(text.has_value()) << "field " << number;
  return text ? std::stod(*text) : 0.0;
}

// How many lines equal `text`.
inline int count_of(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& line : lines) n += line == text;
  return n;
}

// The frame a figure's points must lie in.
struct figure_frame {
  int x1 = 0, y1 = 0, x2 = 3900, y2 = 5900;
};

// The problems of a figure: a record of no known form, a text record without
// its text line, a point outside the frame.
inline std::vector<std::string> figure_problems(const std::filesystem::path& path, figure_frame frame = {}) {
  static const std::regex kLine(R"(L( +-?\d+){4} \d \d)");
  static const std::regex kText(R"(K( +-?\d+){5} \d)");
  static const std::regex kBox(R"(Q( +-?\d+){4} 0 3)");
  static const std::regex kArrow(R"(Y( +-?\d+){4} 30 20 [12])");
  static const std::regex kLegend(R"(#   .*)");
  static const std::regex kNumber(R"(-?\d+)");
  const std::vector<std::string> lines = report::testing::read_crlf_lines(path);
  std::vector<std::string> problems;
  if (lines.size() < 2) return {"no header lines"};
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& record = lines[i];
    if (std::regex_match(record, kLegend)) continue;
    const bool text = std::regex_match(record, kText);
    if (!text && !std::regex_match(record, kLine) && !std::regex_match(record, kBox) &&
        !std::regex_match(record, kArrow)) {
      problems.push_back("line " + std::to_string(i + 1) + ": " + record);
      continue;
    }
    std::vector<int> values;
    for (auto it = std::sregex_iterator(record.begin(), record.end(), kNumber); it != std::sregex_iterator(); ++it) {
      values.push_back(std::stoi(it->str()));
    }
    const std::size_t points = text ? 1 : 2;
    for (std::size_t p = 0; p < points; ++p) {
      const int x = values[2 * p];
      const int y = values[2 * p + 1];
      if (x < frame.x1 || x > frame.x2 || y < frame.y1 || y > frame.y2) {
        problems.push_back("line " + std::to_string(i + 1) + " outside the frame: " + record);
      }
    }
    if (text) ++i;  // the text line
  }
  return problems;
}

inline ::testing::AssertionResult figure_is_sound(const std::filesystem::path& path, figure_frame frame = {}) {
  if (!std::filesystem::exists(path)) return ::testing::AssertionFailure() << path << " missing";
  const std::vector<std::string> problems = figure_problems(path, frame);
  if (problems.empty()) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << path.string();
  for (const std::string& p : problems) failure << "\n  " << p;
  return failure;
}

}  // namespace embrep::testing
