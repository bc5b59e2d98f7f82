#include "formats/added_section_files.h"

#include <array>
#include <charconv>
#include <string_view>
#include <system_error>

#include "formats/item_file.h"
#include "formats/section_records.h"
#include "platform/text.h"

namespace formats {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSteelTag = "<2.00>";
constexpr std::string_view kPcTagKind = "<2.00>";  // adds the kind and the capacities
constexpr std::string_view kPcTagArea = "<3.00>";  // adds the area
constexpr std::string_view kWaleTag = "<1.00>";
// The forms of the sheet-pile files before the tags: the oldest, whose first
// line is a header holding a comma, and the untagged one, whose first line is
// the count. Either may also come tagged.
constexpr std::string_view kSheetPileOldest = "<0.00>";
constexpr std::string_view kSheetPileOld = "<1.00>";

// Items of a row by form.
constexpr std::size_t kSheetPileItemsOldest = 5;
constexpr std::size_t kSteelItemsOld = 6;
constexpr std::size_t kSteelItems = 7;
constexpr std::size_t kPcItemsOld = 6;
constexpr std::size_t kPcItemsKind = 9;
constexpr std::size_t kPcItems = 10;
constexpr std::size_t kWaleItems = 4;

SectionFileFault file_fault(std::string what) { return {0, std::move(what)}; }

// The lines of a user-added section file; no lines and no fault when there is
// no such file.
struct AddedLines {
  std::vector<std::string> lines;
  std::optional<SectionFileFault> fault;
};

AddedLines open_added_file(const fs::path& path) {
  AddedLines file;
  AddedSectionFile read = read_added_section_file(path);
  switch (read.status) {
    case AddedSectionFile::Status::Missing:
      return file;
    case AddedSectionFile::Status::NotAFile:
      file.fault = file_fault("ファイルではありません。");
      return file;
    case AddedSectionFile::Status::Unreadable:
      file.fault = file_fault("ファイルが読めません。");
      return file;
    case AddedSectionFile::Status::Read:
      break;
  }
  for (CatalogLine& line : read.lines) file.lines.push_back(std::move(line.text));
  if (file.lines.empty()) file.fault = file_fault("ファイルが空です。");
  return file;
}

// The first item of line 1 without blanks at either end: the version tag, or
// in the oldest form the row count.
std::string version_tag(const std::vector<std::string>& lines) {
  try {
    return std::string(platform::trim_blanks(RecordItems(lines.front(), 1).text()));
  } catch (const RecordError&) {
    return {};
  }
}

// The form of a sheet-pile file by its first line, which is never a row: a
// line holding a comma is the oldest form's header; a line holding "<" gives
// the tag from its first "<" to its last ">" (quotes or not) and is followed
// by a count line; any other line is the count of an untagged file.
struct SheetPileForm {
  std::string version;
  bool has_count_line = false;
};

SheetPileForm sheet_pile_form(std::string_view first_line) {
  if (first_line.find(',') != std::string_view::npos) return {std::string(kSheetPileOldest), false};
  const std::size_t open = first_line.find('<');
  if (open == std::string_view::npos) return {std::string(kSheetPileOld), false};
  const std::size_t close = first_line.rfind('>');
  const std::string_view tag = close != std::string_view::npos && close > open
                                   ? first_line.substr(open, close - open + 1)
                                   : first_line.substr(open);
  return {std::string(tag), true};
}

// The fault of the count line of a tagged file, if any; its value is not
// used, the rows are read to the end of the file.
std::optional<SectionFileFault> count_line_fault(const std::vector<std::string>& lines) {
  if (lines.size() < 2) return file_fault("件数の行がありません。");
  try {
    RecordItems(lines[1], 1).integer();
  } catch (const RecordError& error) {
    return SectionFileFault{2, error.what()};
  }
  return std::nullopt;
}

// Reads every row from line `first_row` (counted from 0) to the end of the
// file with `read_row`; no rows when one of them is damaged.
template <typename Row, typename ReadRow>
AddedSections<Row> read_rows(const std::vector<std::string>& lines, std::size_t first_row, std::size_t items,
                             ReadRow read_row) {
  AddedSections<Row> read;
  for (std::size_t i = first_row; i < lines.size(); ++i) {
    if (platform::trim_blanks(lines[i]).empty()) {
      read.rows.clear();
      read.fault = SectionFileFault{i + 1, "空の行があります。"};
      return read;
    }
    try {
      RecordItems record(lines[i], items);
      read.rows.push_back(read_row(record));
      record.finish();
    } catch (const RecordError& error) {
      read.rows.clear();
      read.fault = SectionFileFault{i + 1, error.what()};
      return read;
    }
  }
  return read;
}

// Reads a sheet-pile file of any form; `items_of` gives the items of a row
// of a form, 0 for a form the file kind does not have.
template <typename Row, typename ItemsOf, typename ReadRow>
AddedSections<Row> read_sheet_pile_file(const fs::path& path, ItemsOf items_of, ReadRow read_row) {
  AddedLines file = open_added_file(path);
  if (file.fault || file.lines.empty()) return {{}, std::move(file.fault)};
  const SheetPileForm form = sheet_pile_form(file.lines.front());
  const std::size_t items = items_of(form.version);
  if (items == 0) return {{}, SectionFileFault{1, "この版のデータは読めません。"}};
  if (form.has_count_line) {
    if (auto fault = count_line_fault(file.lines)) return {{}, std::move(fault)};
  }
  return read_rows<Row>(file.lines, form.has_count_line ? 2 : 1, items,
                        [&](RecordItems& record) { return read_row(record, items); });
}

// Significant digits of a number in these files.
constexpr int kSignificantDigits = 15;

// A number rounded to 15 significant digits, in plain decimal without
// trailing zeros (400.0 is written 400, 0 is written 0).
std::string number_item(double value) {
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::scientific,
                                     kSignificantDigits - 1);
  double rounded = value;
  if (written.ec == std::errc()) std::from_chars(digits.data(), written.ptr, rounded);
  return format_double(rounded).value_or("0");
}

std::string name_item(std::string_view name) { return quote_text(platform::trim_blanks(name)); }

// Writes the tag, the count and one line per row.
template <typename Row, typename RowItems>
bool write_rows(const fs::path& path, std::string_view tag, const std::vector<Row>& rows, RowItems row_items) {
  std::vector<std::string> lines{quote_text(tag), format_integer(static_cast<std::int64_t>(rows.size()))};
  for (const Row& row : rows) {
    ItemLine items;
    row_items(row, items);
    lines.push_back(items.text());
  }
  return platform::write_lines(path, lines, platform::LineEnd::CrLf);
}

}  // namespace

AddedSections<AddedSteelPile> read_added_steel_file(const std::filesystem::path& path) {
  const auto items_of = [](std::string_view version) -> std::size_t {
    if (version == kSheetPileOldest) return kSheetPileItemsOldest;
    if (version == kSheetPileOld) return kSteelItemsOld;
    if (version == kSteelTag) return kSteelItems;
    return 0;
  };
  return read_sheet_pile_file<AddedSteelPile>(path, items_of, [](RecordItems& record, std::size_t items) {
    AddedSteelPile row;
    row.number = record.integer();
    row.name = record.text();
    row.second_moment = record.real(kSectionPropertyDomain);
    row.section_modulus = record.real(kSectionPropertyDomain);
    record.skip(1);  // a value no step reads; 0 as we write it
    if (items >= kSteelItemsOld) row.pile_width = record.real(kSectionPropertyDomain);
    if (items >= kSteelItems) row.section_area = record.real(kSectionPropertyDomain);
    return row;
  });
}

AddedSections<AddedPcPile> read_added_pc_file(const std::filesystem::path& path) {
  const auto items_of = [](std::string_view version) -> std::size_t {
    if (version == kSheetPileOldest) return kSheetPileItemsOldest;
    if (version == kSheetPileOld) return kPcItemsOld;
    if (version == kPcTagKind) return kPcItemsKind;
    if (version == kPcTagArea) return kPcItems;
    return 0;
  };
  return read_sheet_pile_file<AddedPcPile>(path, items_of, [](RecordItems& record, std::size_t items) {
    AddedPcPile row;
    row.number = record.integer();
    row.name = record.text();
    row.second_moment = record.real(kSectionPropertyDomain);
    row.section_modulus = record.real(kSectionPropertyDomain);
    row.cracking_moment = record.real(kCrackingMomentDomain);
    if (items >= kPcItemsOld) row.pile_width = record.real(kSectionPropertyDomain);
    if (items >= kPcItemsKind) {
      row.pile_kind = record.integer();
      row.capacity_service = record.real(kPcMomentCapacityDomain);
      row.capacity_ultimate = record.real(kPcMomentCapacityDomain);
    }
    if (items >= kPcItems) row.section_area = record.real(kSectionPropertyDomain);
    return row;
  });
}

AddedSections<AddedWale> read_added_wale_file(const std::filesystem::path& path) {
  AddedLines file = open_added_file(path);
  if (file.fault || file.lines.empty()) return {{}, std::move(file.fault)};
  if (version_tag(file.lines) != kWaleTag) return {};
  if (auto fault = count_line_fault(file.lines)) return {{}, std::move(fault)};
  return read_rows<AddedWale>(file.lines, 2, kWaleItems, [](RecordItems& items) {
    AddedWale row;
    row.number = items.integer();
    row.name = items.text();
    row.second_moment = items.real(kSectionPropertyDomain);
    row.section_modulus = items.real(kSectionPropertyDomain);
    return row;
  });
}

bool write_added_steel_file(const std::filesystem::path& path, const std::vector<AddedSteelPile>& rows) {
  return write_rows(path, kSteelTag, rows, [](const AddedSteelPile& row, ItemLine& items) {
    items.add(format_integer(row.number));
    items.add(name_item(row.name));
    items.add(number_item(row.second_moment));
    items.add(number_item(row.section_modulus));
    items.add("0");
    items.add(number_item(row.pile_width));
    items.add(number_item(row.section_area));
  });
}

bool write_added_pc_file(const std::filesystem::path& path, const std::vector<AddedPcPile>& rows) {
  return write_rows(path, kPcTagArea, rows, [](const AddedPcPile& row, ItemLine& items) {
    items.add(format_integer(row.number));
    items.add(name_item(row.name));
    items.add(number_item(row.second_moment));
    items.add(number_item(row.section_modulus));
    items.add(number_item(row.cracking_moment));
    items.add(number_item(row.pile_width));
    items.add(format_integer(row.pile_kind));
    items.add(number_item(row.capacity_service));
    items.add(number_item(row.capacity_ultimate));
    items.add(number_item(row.section_area));
  });
}

bool write_added_wale_file(const std::filesystem::path& path, const std::vector<AddedWale>& rows) {
  return write_rows(path, kWaleTag, rows, [](const AddedWale& row, ItemLine& items) {
    items.add(format_integer(row.number));
    items.add(name_item(row.name));
    items.add(number_item(row.second_moment));
    items.add(number_item(row.section_modulus));
  });
}

AddedSectionFile read_added_section_file(const std::filesystem::path& path) {
  AddedSectionFile file;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return file;
  if (!std::filesystem::is_regular_file(path, error)) {
    file.status = AddedSectionFile::Status::NotAFile;
    return file;
  }
  const auto lines = platform::read_lines(path);
  if (!lines) {
    file.status = AddedSectionFile::Status::Unreadable;
    return file;
  }
  file.status = AddedSectionFile::Status::Read;
  for (std::size_t i = 0; i < lines->size(); ++i) file.lines.push_back({(*lines)[i], i + 1});
  return file;
}

}  // namespace formats
