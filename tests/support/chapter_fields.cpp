#include "tests/support/chapter_fields.h"

#include <cstdio>

namespace test_support {

Lines field_values(const Lines& chapter, const std::string& row_template, const std::string& field) {
  Lines values;
  bool in_row = false;
  for (const std::string& line : chapter) {
    if (line.rfind("$", 0) == 0) in_row = line == "$0  " + row_template;
    if (in_row && line.rfind(field + "  ", 0) == 0) values.push_back(line.substr(4));
  }
  return values;
}

Lines block_after(const Lines& lines, const std::string& placement, int occurrence) {
  Lines block;
  int seen = -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != placement || ++seen != occurrence) continue;
    for (std::size_t k = i + 1; k < lines.size() && lines[k].rfind('$', 0) != 0; ++k) block.push_back(lines[k]);
    break;
  }
  return block;
}

std::optional<std::string> field_of(const Lines& block, int number) {
  char prefix[8];
  std::snprintf(prefix, sizeof prefix, "%02d  ", number);
  for (const std::string& line : block) {
    if (line.rfind(prefix, 0) == 0) return line.substr(4);
  }
  return std::nullopt;
}

int count_of(const Lines& lines, const std::string& text) {
  int n = 0;
  for (const std::string& line : lines) n += line == text;
  return n;
}

}  // namespace test_support
