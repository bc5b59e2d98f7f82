/*
 * Flattens each placed item's runs into one padded line, page after page.
 */
#include "tests/support/laid_out_lines.h"

namespace test_support {

std::string grid_text(const std::vector<viewer::Run>& runs) {
  std::string text;
  for (const viewer::Run& run : runs) {
    const auto column = static_cast<std::size_t>(run.column);
    // Padding comes first because replace throws past the end; a later run overwrites: "XY" at
    // column 2 of "abcdef" gives "abXYef".
    if (text.size() < column) text.resize(column, ' ');
    text.replace(column, run.text.size(), run.text);
  }
  return text;
}

std::vector<std::string> laid_out_lines(const viewer::Report& report) {
  std::vector<std::string> lines;
  for (const viewer::PrintedPage& page : report.pages) {
    for (const viewer::PlacedItem& placed : page.items) lines.push_back(grid_text(placed.item.runs));
  }
  return lines;
}

}  // namespace test_support
