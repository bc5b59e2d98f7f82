/*
 * Turns the lines of a catalog into rows and a row back into lines. read_sheet_pile_rows walks the
 * lines, passes over comments and hands each record to the reader of its material, which fills a
 * row through RecordItems; the first fault ends the walk and drops the rows read so far.
 * sheet_pile_catalog_lines writes the items in the order in which read_steel_items and
 * read_pc_items take them, so a change of order in one must be made in the other.
 */
#include "formats/sheet_pile_catalog.h"

#include "formats/item_file.h"
#include "formats/section_records.h"

namespace formats {

namespace {

// The item counts only supply the number named in the error messages. What a line must hold is set
// by the calls in the read functions: 3 + 5 + 6 = 14 for steel, 2 + 7 = 9 for PC.
constexpr std::size_t kSteelItems = 14;
constexpr std::size_t kPcItems = 9;
constexpr std::size_t kPcSectionLines = 3;

bool is_comment(std::string_view line) { return !line.empty() && line.front() == '#'; }

// An empty line is blank too, since the search then finds nothing.
bool is_blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

SheetPileRowFault blank_line(std::size_t line, bool items_missing) {
  return {line, "空の行があります。", items_missing, 0};
}

void read_steel_items(RecordItems& items, SheetPileCatalogRow& row) {
  // The number is stored first, so that a fault in a later item can still name the section.
  row.number = items.integer();
  row.name = items.text();
  row.section_modulus = items.real(kSectionPropertyDomain);
  for (double& coefficient : row.corrosion_coefficients) coefficient = items.real(kSectionPropertyDomain);
  row.corrosion_depth = items.real(kSheetPileDepthDomain);
  row.second_moment = items.real(kSectionPropertyDomain);
  row.smallest_tabulated_z = items.real(kSectionPropertyDomain);
  row.largest_tabulated_allowance = items.real(kSectionPropertyDomain);
  row.pile_width = items.real(kSectionPropertyDomain);
  row.section_area = items.real(kSectionPropertyDomain);
}

void read_pc_items(RecordItems& items, SheetPileCatalogRow& row) {
  row.number = items.integer();
  row.name = items.text();
  row.section_modulus = items.real(kSectionPropertyDomain);
  row.cracking_moment = items.real(kCrackingMomentDomain);
  row.breaking_moment = items.real(kPcMomentCapacityDomain);
  row.pile_width = items.real(kSectionPropertyDomain);
  row.section_area = items.real(kSectionPropertyDomain);
  row.weight = items.real(kSectionPropertyDomain);
  row.second_moment = items.real(kSectionPropertyDomain);
}

// Reads the items of one record line into `row`; the fault of the line, if any.
template <typename ReadItems>
std::optional<SheetPileRowFault> read_record_line(const CatalogLine& line, std::size_t items, SheetPileCatalogRow& row,
                                                  ReadItems read_items) {
  if (is_blank(line.text)) return blank_line(line.number, true);
  try {
    RecordItems record(line.text, items);
    read_items(record, row);
    record.finish();
  } catch (const MissingItemsError& error) {
    // MissingItemsError derives from RecordError, so its handler has to come first; otherwise a
    // short line would be reported with items_missing false.
    return SheetPileRowFault{line.number, error.what(), true, row.number};
  } catch (const RecordError& error) {
    return SheetPileRowFault{line.number, error.what(), false, row.number};
  }
  return std::nullopt;
}

// The PC section whose first line is lines[first]; `first` is left on its
// last line.
std::optional<SheetPileRowFault> read_pc_section(const std::vector<CatalogLine>& lines, std::size_t& first,
                                                 SheetPileCatalogRow& row) {
  // Checked before lines[k] is used below, which keeps the index in range: with 7 lines and first
  // = 5, 8 > 7 is a fault.
  if (first + kPcSectionLines > lines.size()) {
    return SheetPileRowFault{lines[first].number, "断面の記録が 3 行そろっていません。", false, 0};
  }
  for (std::size_t k = first; k < first + kPcSectionLines; ++k) {
    // Only a blank first line counts as missing items; a blank second or third line is a fault
    // without that flag.
    if (is_blank(lines[k].text)) return blank_line(lines[k].number, k == first);
  }
  if (auto fault = read_record_line(lines[first], kPcItems, row, read_pc_items)) return fault;
  for (std::size_t k = 0; k < row.further_lines.size(); ++k) row.further_lines[k] = lines[first + 1 + k].text;
  // Moves on by two, and the caller's ++i adds the third: a section at 0 leaves 2 here, and the
  // next one starts at 3.
  first += kPcSectionLines - 1;
  return std::nullopt;
}

// A value that format_double gives no text for is written as 0, so the line keeps its number of
// items.
std::string number_item(double value) { return format_double(value).value_or("0"); }

}  // namespace

SheetPileRows read_sheet_pile_rows(const std::filesystem::path& folder, std::string_view name,
                                   SheetPileMaterial material) {
  const SheetPileCatalog file = read_sheet_pile_catalog(folder, name);
  SheetPileRows read;
  read.status = file.status;
  read.path = file.path;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    // Tested only where a record may start. A comment placed inside a PC section would be taken as
    // one of its three lines.
    if (is_comment(file.lines[i].text)) continue;
    SheetPileCatalogRow row;
    auto fault = material == SheetPileMaterial::Steel
                     ? read_record_line(file.lines[i], kSteelItems, row, read_steel_items)
                     : read_pc_section(file.lines, i, row);
    if (fault) {
      read.rows.clear();
      read.fault = std::move(fault);
      return read;
    }
    read.rows.push_back(std::move(row));
  }
  return read;
}

std::vector<std::string> sheet_pile_catalog_lines(const SheetPileCatalogRow& row, SheetPileMaterial material) {
  ItemLine items;
  items.add(format_integer(row.number));
  items.add(quote_text(row.name));
  items.add(number_item(row.section_modulus));
  if (material == SheetPileMaterial::Steel) {
    for (double coefficient : row.corrosion_coefficients) items.add(number_item(coefficient));
    for (double value : {row.corrosion_depth, row.second_moment, row.smallest_tabulated_z,
                         row.largest_tabulated_allowance, row.pile_width, row.section_area}) {
      items.add(number_item(value));
    }
    return {items.text()};
  }
  for (double value :
       {row.cracking_moment, row.breaking_moment, row.pile_width, row.section_area, row.weight, row.second_moment}) {
    items.add(number_item(value));
  }
  // The further lines go out unchanged; if they are still empty, read_pc_section will refuse the
  // section as having a blank line.
  return {items.text(), row.further_lines[0], row.further_lines[1]};
}

}  // namespace formats
