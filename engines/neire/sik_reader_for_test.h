/*
 * Moves strictly forward through an open file, so a test must call the section methods in the
 * order the sections were written. Counts read at the head of a section decide how many lines it
 * takes, and one wrong count shifts everything read after it. A line with the wrong number of
 * values is reported without stopping the test, and reading goes on.
 */
#pragma once
// A reader of NEIRE.SIK as the embedment report reads it: section after
// section by position, every data line through read_data_line, the per-case
// flag line raw. It checks that each line holds the number of values the
// report takes, and keeps what the tests look at.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "formats/readers.h"

namespace neire::testing {

class SikReader {
public:
  // The file is borrowed: the caller opens it, places it at the start and closes it.
  explicit SikReader(std::FILE* file) : file_(file) {}

  // The values of the next data line; the line must hold `count` of them.
  std::vector<double> values(std::size_t count, const char* what) {
    std::string line;
    engine::read_data_line(file_, line);
    engine::strip_newlines(line);
    std::vector<double> out;
    for (std::string token = engine::next_token(line); !token.empty(); token = engine::next_token(line)) {
      out.push_back(engine::to_real(token));
      // A lone "-" counts as a value and ends the line; whatever follows it is not counted.
      if (token == "-") break;
    }
    EXPECT_EQ(out.size(), count) << what << ": " << line;
    // Pads with zeros or cuts to the expected length, so callers can index the result even after a
    // mismatch.
    out.resize(count);
    return out;
  }
  std::string whole_line() {
    std::string line;
    engine::read_data_line(file_, line);
    engine::strip_newlines(line);
    return line;
  }
  // The per-case flag line, read raw.
  int raw_flag() {
    // Zero-filled, so a missing line gives the flag 0 besides the reported failure. One call takes
    // at most 81 characters.
    char buffer[82] = {};
    if (std::fgets(buffer, sizeof buffer, file_) == nullptr) ADD_FAILURE() << "no flag line";
    return std::atoi(buffer);
  }
  // Consumes a character when the file goes on, so this belongs after the last section.
  bool at_end() {
    const int c = std::fgetc(file_);
    return c == EOF;
  }

  struct Header {
    int case_count = 0, method = 0, positions = 0;
  };
  Header header() {
    Header h;
    const auto l1 = values(12, "header 1");
    h.case_count = static_cast<int>(l1[2]);
    h.method = static_cast<int>(l1[3]);
    values(5, "header 2");
    values(3, "header 3");
    values(2, "header 4");
    h.positions = static_cast<int>(values(1, "header 5")[0]);
    return h;
  }
  struct Strips {
    int count = 0;
    double tie = 0;
    std::vector<double> top_levels, bottom_levels;
    double extra_moment = 0;
  };
  Strips load_strips() {
    Strips s;
    const auto l1 = values(4, "strip head");
    s.count = static_cast<int>(l1[0]);
    s.tie = l1[1];
    const int extra = static_cast<int>(values(6, "strip totals")[5]);
    // A strip takes three lines, the extra row only two. With 3 strips and 1 extra row the section
    // has 2 + 3 x 3 + 2 = 13 data lines, and bottom_levels ends one shorter than top_levels.
    for (int k = 0; k < s.count + extra; ++k) {
      values(3, "strip line");
      const auto top = values(5, "strip top");
      s.top_levels.push_back(top[0]);
      if (k == s.count) {
        s.extra_moment = top[4];
        continue;
      }
      s.bottom_levels.push_back(values(5, "strip bottom")[0]);
    }
    return s;
  }
  void embedment() {
    const std::size_t per_line[] = {2, 3, 3, 4, 2, 4, 5, 5, 2, 6, 8, 4, 4};
    for (std::size_t n : per_line) values(n, "embedment");
  }
  int other_loads() {
    const int count = static_cast<int>(values(1, "other loads")[0]);
    for (int k = 0; k < count; ++k) {
      values(4, "other load");
      // The name of the load is taken as a whole line because it may hold blanks, which values()
      // would split.
      whole_line();
    }
    // The totals line exists only when there is at least one load.
    if (count > 0) values(2, "other load totals");
    return count;
  }
  void virtual_bottom() {
    values(2, "virtual bottom");
    values(6, "virtual bottom levels");
  }
  double shear_zero() {
    const int rows = static_cast<int>(values(2, "shear zero")[0]);
    for (int k = 0; k < rows; ++k) values(4, "shear row");
    values(4, "shear top");
    values(3, "quadratic");
    // The second value of the last line is the level of the zero point; the first is a distance.
    return values(3, "zero point")[1];
  }
  struct Moments {
    int count = 0, max_row = 0, second_row = 0;
    std::vector<double> level, shear, moment;
  };
  Moments moments() {
    Moments m;
    const auto head = values(3, "moment head");
    m.count = static_cast<int>(head[0]);
    m.max_row = static_cast<int>(head[1]);
    m.second_row = static_cast<int>(head[2]);
    // The table has two rows more than its count says.
    for (int r = 0; r < m.count + 2; ++r) {
      const auto row = values(3, "moment row");
      m.level.push_back(row[0]);
      m.shear.push_back(row[1]);
      m.moment.push_back(row[2]);
    }
    return m;
  }
  // The decided section: its name, and the decided tip level.
  struct Section {
    std::string name;
    double tip_level = 0;
    double safety_factor[2] = {};
  };
  Section section_properties() {
    Section out;
    values(6, "section 1");
    values(6, "section 2");
    values(5, "section 3");
    // Third value of its line, after the pile top level and the rounded length.
    out.tip_level = values(5, "section 4")[2];
    values(9, "section 5");
    values(1, "section number");
    out.name = whole_line();
    values(8, "section 8");
    values(8, "section 9");
    values(5, "section 10");
    values(3, "section 11");
    out.safety_factor[0] = values(4, "section 12")[3];
    out.safety_factor[1] = values(4, "section 13")[3];
    return out;
  }
  void rowe() {
    const std::size_t per_line[] = {6, 5, 4, 4, 4, 6, 9};
    for (std::size_t n : per_line) values(n, "rowe");
  }
  int deflection() {
    const int rows = static_cast<int>(values(1, "deflection")[0]);
    // Inclusive bound: a count of 3 stands for 4 rows before the result line.
    for (int k = 0; k <= rows; ++k) values(4, "deflection row");
    values(3, "deflection result");
    return rows;
  }

private:
  std::FILE* file_;
};

}  // namespace neire::testing
