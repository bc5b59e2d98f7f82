/*
 * Reads a catalog from the current folder and passes its lines to a ValueReader, which then serves
 * them like the values of a data file.
 */
#include "engines/common/member_catalog_values.h"

#include <string>
#include <vector>

#include "engines/common/shell.h"

namespace engine {

ValueReader member_catalog_values(const formats::MemberCatalogFile& file, std::string_view missing) {
  formats::MemberCatalog catalog = formats::read_member_catalog(".", file, formats::LabelLines::ByDollar);
  if (catalog.status != formats::MemberCatalog::Status::Read) fatal_error(std::string(missing));
  std::vector<NumberedLine> lines;
  for (formats::CatalogLine& line : catalog.lines) {
    // Keeps the line's number in the catalog, so that messages can name it although labels are
    // left out.
    lines.push_back({std::move(line.text), static_cast<int>(line.number)});
  }
  return ValueReader(std::move(lines), static_cast<int>(catalog.line_count), file.name);
}

}  // namespace engine
