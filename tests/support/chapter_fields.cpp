/*
 * Finds the numbered fields of a chapter by comparing line beginnings, and rewrites one number in
 * place for tests that need a changed chapter.
 */
#include "tests/support/chapter_fields.h"

#include <cstdio>

#include "tests/support/files.h"

namespace test_support {

Lines field_values(const Lines& chapter, const std::string& row_template, const std::string& field) {
  Lines values;
  bool in_row = false;
  for (const std::string& line : chapter) {
    // Each "$" line decides anew, and only an exact match opens a row, so a placement with a
    // figure behind the template closes it.
    if (line.rfind("$", 0) == 0) in_row = line == "$0  " + row_template;
    if (in_row && line.rfind(field + "  ", 0) == 0) values.push_back(line.substr(4));
  }
  return values;
}

Lines block_after(const Lines& lines, const std::string& placement, int occurrence) {
  Lines block;
  int seen = -1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // seen starts at -1, so the first match makes it 0; other lines leave it alone because ||
    // stops early.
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

std::pair<std::string, std::string> scale_field(const std::filesystem::path& file, const std::string& row_template,
                                                int nth, int field, double factor) {
  std::string text = read_file(file);
  std::size_t at = 0;
  for (int seen = 0;; ++seen) {
    // The two blanks in front keep a longer name with the same ending from matching.
    at = text.find("  " + row_template + ".PFM", at);
    if (at == std::string::npos) return {};
    at = text.find('\n', at) + 1;
    if (seen == nth) break;
  }
  char head[8];
  std::snprintf(head, sizeof head, "%02d  ", field);
  for (std::size_t line = at; line < text.size() && text[line] != '$'; line = text.find('\n', line) + 1) {
    if (text.compare(line, 4, head) != 0) continue;
    // Stops before CR LF, so the line end survives the replacement.
    const std::string before = text.substr(line, text.find_first_of("\r\n", line) - line);
    const std::size_t number = before.find_first_not_of(' ', 4);
    const std::size_t number_end = before.find(' ', number);
    const std::string value = before.substr(number, number_end - number);
    const std::size_t dot = value.find('.');
    // For "03  1.500 m" the value is "1.500" with its dot at 1, giving 5 - 1 - 1 = 3 decimals; a
    // factor of 2 writes "03  3.000 m".
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(value.size() - dot - 1);
    char changed[64];
    std::snprintf(changed, sizeof changed, "%.*f", decimals, std::stod(value) * factor);
    const std::string after =
        before.substr(0, number) + changed + (number_end == std::string::npos ? "" : before.substr(number_end));
    text.replace(line, before.size(), after);
    write_file(file, text);
    return {before, after};
  }
  return {};
}

}  // namespace test_support
