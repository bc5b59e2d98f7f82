#pragma once
// Helpers of the free-earth-support tests: strip tables built from depths and
// intensities, the field lines of a chapter's blocks, and a strict reader of
// figure records that checks each record's form and that it lies in the frame.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engines/neire/neire_records.h"
#include "engines/neire/strip_tables.h"
#include "tests/support/chapter_fields.h"
#include "tests/support/files.h"
#include "tests/support/rounding_rules.h"

namespace embrep::testing {

// One strip: top and bottom depth below the tie, intensity at both.
struct strip_spec {
  double top, bottom, intensity_top, intensity_bottom;
};

// A strip table of the given strips with their load triangles about the tie.
inline formats::LoadStripTable strips(std::initializer_list<strip_spec> specs) {
  formats::LoadStripTable table{};
  for (const strip_spec& s : specs) neire::append_strip(table, s.top, s.bottom, s.intensity_top, s.intensity_bottom);
  neire::strip_forces(test_support::kHalfToEven, table);
  return table;
}

// The lines of a chapter.
inline std::vector<std::string> chapter_lines(const std::filesystem::path& path) {
  return test_support::read_crlf_lines(path);
}

using test_support::block_after;
using test_support::field_of;

inline double number_of(const std::vector<std::string>& block, int number) {
  const std::optional<std::string> text = field_of(block, number);
  EXPECT_TRUE(text.has_value()) << "field " << number;
  return text ? std::stod(*text) : 0.0;
}

using test_support::count_of;

// The frame a figure's points must lie in.
struct figure_frame {
  int x1 = 0, y1 = 0, x2 = 3900, y2 = 5900;
};

// The integers of a record after its letter, or nothing when a field is no
// integer.
inline std::optional<std::vector<int>> record_numbers(const std::string& record) {
  std::istringstream fields(record.substr(1));
  std::vector<int> numbers;
  std::string field;
  while (fields >> field) {
    std::size_t used = 0;
    try {
      numbers.push_back(std::stoi(field, &used));
    } catch (const std::exception&) {
      return std::nullopt;
    }
    if (used != field.size()) return std::nullopt;
  }
  return numbers;
}

// The problems of a figure: a record of no known form, a text record without
// its text line, a point outside the frame.
inline std::vector<std::string> figure_problems(const std::filesystem::path& path, figure_frame frame = {}) {
  const std::vector<std::string> lines = test_support::read_crlf_lines(path);
  if (lines.size() < 2) return {"no header lines"};
  std::vector<std::string> problems;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& record = lines[i];
    if (record.rfind("#   ", 0) == 0) continue;  // a legend entry
    const char kind = record.empty() ? ' ' : record[0];
    // Fields after the letter: L x1 y1 x2 y2 style pen; K x y height width
    // angle pen; Q x1 y1 x2 y2 0 3; Y x1 y1 x2 y2 30 20 heads.
    const std::size_t expected = kind == 'Y' ? 7 : 6;
    const auto numbers = record_numbers(record);
    if (std::string("LKQY").find(kind) == std::string::npos || record.size() < 2 || record[1] != ' ' || !numbers ||
        numbers->size() != expected) {
      problems.push_back("line " + std::to_string(i + 1) + ": " + record);
      continue;
    }
    const std::size_t points = kind == 'K' ? 1 : 2;
    for (std::size_t p = 0; p < points; ++p) {
      const int x = (*numbers)[2 * p];
      const int y = (*numbers)[2 * p + 1];
      if (x < frame.x1 || x > frame.x2 || y < frame.y1 || y > frame.y2) {
        problems.push_back("line " + std::to_string(i + 1) + " outside the frame: " + record);
      }
    }
    if (kind == 'K' && ++i >= lines.size()) problems.push_back("a text record without its text");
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
