#include "project/added_section_files.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "formats/catalog_files.h"
#include "platform/text.h"
#include "project/byte_text.h"
#include "project/item_file.h"
#include "project/section_records.h"

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSteelTag = "<2.00>";
// The same text as kSteelTag but another layout: "<2.00>" means 7 items a row in a steel file and
// 9 in a PC file, so a tag has a meaning only together with the kind of file.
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
// Each later form adds its items behind those of the form before, which lets the readers test with
// >=. Steel rows grow from 5 items to 6 with the width and 7 with the area; PC rows from 5 to 6
// with the width, 9 with the kind and two capacities, and 10 with the area.
constexpr std::size_t kSteelItemsOld = 6;
constexpr std::size_t kSteelItems = 7;
constexpr std::size_t kPcItemsOld = 6;
constexpr std::size_t kPcItemsKind = 9;
constexpr std::size_t kPcItems = 10;
constexpr std::size_t kWaleItems = 4;

// The lines of a user-added section file; nullopt lines when there is no such
// file, which is no error.
struct AddedFile {
  fs::path path;
  std::optional<std::vector<std::string>> lines;
};

// Success alone does not mean there is something to read: a missing file also succeeds, with
// file.lines unset. Callers therefore test both the result and file.lines before they go on.
FileResult open_added_file(const fs::path& path, AddedFile& file) {
  file.path = path;
  formats::AddedSectionFile read = formats::read_added_section_file(path);
  switch (read.status) {
    case formats::AddedSectionFile::Status::Missing:
      return {};
    case formats::AddedSectionFile::Status::NotAFile:
      return section_file_failure(path, "ファイルではありません。");
    case formats::AddedSectionFile::Status::Unreadable:
      return section_file_failure(path, "ファイルが読めません。");
    case formats::AddedSectionFile::Status::Read:
      break;
  }
  file.lines.emplace();
  for (formats::CatalogLine& line : read.lines) file.lines->push_back(std::move(line.text));
  // Callers take lines->front() without a test of their own, so an empty file has to stop here.
  if (file.lines->empty()) return section_file_failure(path, "ファイルが空です。");
  return {};
}

// The first item of line 1 without blanks at either end: the version tag, or
// in the oldest form the row count.
std::string version_tag(const std::vector<std::string>& lines) {
  try {
    return std::string(trim_blanks(RecordItems(lines.front(), 1).text()));
  } catch (const RecordError&) {
    // A first line that does not read as an item counts as having no tag, which matches no known
    // version.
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

// A first line "<2.00>", in quotes or not, gives version <2.00> with a count line; a plain 12
// gives <1.00> without one. The comma is tested first, so a header that also holds "<" is still
// the oldest form.
SheetPileForm sheet_pile_form(std::string_view first_line) {
  if (first_line.find(',') != std::string_view::npos) return {std::string(kSheetPileOldest), false};
  const std::size_t open = first_line.find('<');
  if (open == std::string_view::npos) return {std::string(kSheetPileOld), false};
  const std::size_t close = first_line.rfind('>');
  // Without a ">" behind the "<", the rest of the line is the tag. It then equals none of the
  // known tags, and the reader refuses the file.
  const std::string_view tag =
      close != std::string_view::npos && close > open ? first_line.substr(open, close - open + 1) : first_line.substr(open);
  return {std::string(tag), true};
}

// Checks the count line of a tagged file; its value is not used, the rows
// are read to the end of the file.
FileResult check_count_line(const AddedFile& file) {
  const auto& lines = *file.lines;
  if (lines.size() < 2) return section_file_failure(file.path, "件数の行がありません。");
  try {
    // Called only for the RecordError it throws when the line holds no integer.
    RecordItems(lines[1], 1).integer();
  } catch (const RecordError& error) {
    return section_line_failure(file.path, 2, error.what());
  }
  return {};
}

// Reads every row from line `first_row` (counted from 0) to the end of the
// file with `read_row`, then appends them to `table` when they all read and
// fit behind its rows.
template <typename Row, typename Table, typename ReadRow>
FileResult append_rows(const AddedFile& file, std::size_t first_row, std::size_t items,
                       Table& table, int first_slot, int slots, ReadRow read_row) {
  const auto& lines = *file.lines;
  std::vector<Row> rows;
  for (std::size_t i = first_row; i < lines.size(); ++i) {
    // A blank line is an error even at the end of the file, and one such line refuses all rows.
    if (trim_blanks(lines[i]).empty()) {
      return section_line_failure(file.path, i + 1, "空の行があります。");
    }
    try {
      RecordItems record(lines[i], items);
      Row row = read_row(record);
      record.finish();
      // The mark by which saved_user_row later picks the rows to save.
      row.user_added = 1;
      rows.push_back(std::move(row));
    } catch (const RecordError& error) {
      return section_line_failure(file.path, i + 1, error.what());
    }
  }
  const int free_slots = slots - table.row_count;
  if (static_cast<int>(rows.size()) > free_slots) {
    return section_file_failure(
        file.path, "追加断面が多すぎます（あと " + std::to_string(free_slots) + " 件まで）。");
  }
  for (Row& row : rows) {
    // row_count counts rows, not slots. With first_slot 1 and 3 rows present, slots 1 to 3 are
    // taken and the next row goes to slot 4; with first_slot 0 it would go to slot 3.
    table.rows[static_cast<std::size_t>(first_slot + table.row_count)] = std::move(row);
    ++table.row_count;
  }
  return {};
}

// Significant digits of a number in these files.
constexpr int kSignificantDigits = 15;

// A number rounded to 15 significant digits, in plain decimal without
// trailing zeros (400.0 is written 400, 0 is written 0).
std::string number_item(double value) {
  std::array<char, 32> digits{};
  // The precision counts the digits behind the point, so 14 of them and the one before it make 15.
  // The sum 0.1 + 0.2, held as 0.30000000000000004, becomes 3.00000000000000e-01 and reads back as
  // 0.3. The longest such text has 22 characters and fits the array.
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                     std::chars_format::scientific, kSignificantDigits - 1);
  double rounded = value;
  if (written.ec == std::errc()) std::from_chars(digits.data(), written.ptr, rounded);
  return format_double(rounded).value_or("0");
}

std::string name_item(std::string_view name) { return quote_text(trim_blanks(name)); }

// Writes the tag, the count and one line per row that `keep` accepts.
template <typename Row, typename Keep, typename RowItems>
FileResult write_rows(const fs::path& path, std::string_view tag, const Row* first, const Row* last,
                      Keep keep, RowItems row_items) {
  std::vector<std::string> lines{quote_text(tag)};
  std::size_t count = 0;
  lines.emplace_back();
  for (const Row* row = first; row != last; ++row) {
    if (!keep(*row)) continue;
    ItemLine items;
    row_items(*row, items);
    lines.push_back(items.text());
    ++count;
  }
  // The count is known only after the loop, so it fills the line kept for it behind the tag. With
  // no row to keep, the file is the tag and a count of 0, which reads back as no rows.
  lines[1] = format_integer(static_cast<std::int64_t>(count));
  // The lines go through a temporary file, so a save that fails leaves the former file as it was.
  if (!platform::write_lines(path, lines, platform::LineEnd::CrLf)) {
    // Messages are CP932 text, so the path is converted before it is joined to them.
    return {false, "ファイル「" + platform::utf8_to_cp932(path.string()) + "」を保存できません。"};
  }
  return {};
}

// The companion file <folder><base><extension>.
fs::path companion_path(const fs::path& folder, const fs::path& base, std::string_view extension) {
  // The extension is appended, not exchanged: base "a.b" with ".KYT" gives "a.b.KYT". A base that
  // is an absolute path replaces the folder.
  const std::string joined = (folder / base).string() + std::string(extension);
  const std::string_view name = trim_blanks(joined);
  const fs::path path(name);
  // A bare file name has an empty parent path, which could not be opened as a folder; "." stands
  // for it.
  const fs::path folder_part = path.has_parent_path() ? path.parent_path() : fs::path(".");
  // The name is matched without regard to ASCII case. When nothing matches, the path comes back as
  // spelled and the reader treats the file as missing.
  return platform::find_file_ci(folder_part, path.filename().string());
}

// Rows without the user's mark, and rows numbered zero or less, are left out of both the file and
// its count.
bool saved_user_row(const auto& row) { return row.user_added == 1 && row.section_number > 0; }

}  // namespace

FileResult ReadAddedSteelFile(const std::filesystem::path& path, KouYaitaTable& table) {
  AddedFile file;
  // Returns the failure, or the success of a missing file with the table unchanged.
  if (auto result = open_added_file(path, file); !result || !file.lines) return result;
  const SheetPileForm form = sheet_pile_form(file.lines->front());
  // Stays 0 when the version is none of the known ones, which refuses the file before any row is
  // read.
  std::size_t items = 0;
  if (form.version == kSheetPileOldest) items = kSheetPileItemsOldest;
  if (form.version == kSheetPileOld) items = kSteelItemsOld;
  if (form.version == kSteelTag) items = kSteelItems;
  if (items == 0) return section_line_failure(path, 1, "この版のデータは読めません。");
  if (form.has_count_line) {
    if (auto result = check_count_line(file); !result) return result;
  }
  // Rows start at index 2 behind a tag and a count line, and at index 1 behind a lone header or
  // count.
  return append_rows<KouYaitaRow>(file, form.has_count_line ? 2 : 1, items, table, 0, kSheetPileRowsMax,
                                  [items](RecordItems& record) {
                                    KouYaitaRow row;
                                    row.section_number = record.integer();
                                    row.section_name = fixed_text(record.text(), kSectionNameChars);
                                    row.second_moment = record.real();
                                    row.section_modulus = record.real();
                                    // The item still has to be passed over, or the width and the
                                    // area would be read from the wrong places.
                                    record.skip(1);  // a value no step reads; 0 as we write it
                                    if (items >= kSteelItemsOld) row.pile_width = record.real();
                                    if (items >= kSteelItems) row.section_area = record.real();
                                    return row;
                                  });
}

FileResult ReadAddedPcFile(const std::filesystem::path& path, PcYaitaTable& table) {
  AddedFile file;
  if (auto result = open_added_file(path, file); !result || !file.lines) return result;
  const SheetPileForm form = sheet_pile_form(file.lines->front());
  std::size_t items = 0;
  if (form.version == kSheetPileOldest) items = kSheetPileItemsOldest;
  if (form.version == kSheetPileOld) items = kPcItemsOld;
  if (form.version == kPcTagKind) items = kPcItemsKind;
  if (form.version == kPcTagArea) items = kPcItems;
  if (items == 0) return section_line_failure(path, 1, "この版のデータは読めません。");
  if (form.has_count_line) {
    if (auto result = check_count_line(file); !result) return result;
  }
  return append_rows<PcYaitaRow>(file, form.has_count_line ? 2 : 1, items, table, 0, kSheetPileRowsMax,
                                 [items](RecordItems& record) {
                                   PcYaitaRow row;
                                   row.section_number = record.integer();
                                   row.section_name = fixed_text(record.text(), kSectionNameChars);
                                   row.second_moment = record.real();
                                   row.section_modulus = record.real();
                                   // The fifth item, which a steel row skips, carries a value here
                                   // and is present in every form.
                                   row.cracking_moment = record.real();
                                   // Fields that an older form lacks keep the values a new
                                   // PcYaitaRow starts with.
                                   if (items >= kPcItemsOld) row.pile_width = record.real();
                                   if (items >= kPcItemsKind) {
                                     row.pile_kind = record.integer();
                                     row.capacity_service = record.real();
                                     row.capacity_ultimate = record.real();
                                   }
                                   if (items >= kPcItems) row.section_area = record.real();
                                   return row;
                                 });
}

FileResult ReadAddedWaleFile(const std::filesystem::path& path, HroksTable& table) {
  AddedFile file;
  if (auto result = open_added_file(path, file); !result || !file.lines) return result;
  // Any other tag is passed over as success with no rows added, whereas the sheet-pile readers
  // report an unknown version as a failure.
  if (version_tag(*file.lines) != kWaleTag) return {};
  if (auto result = check_count_line(file); !result) return result;
  // Wale rows start at slot 1 of the table, and WriteHksFile starts there too.
  return append_rows<HroksRow>(file, 2, kWaleItems, table, 1, kCatalogRowsMax,
                               [](RecordItems& items) {
                                 HroksRow row;
                                 row.section_number = items.integer();
                                 row.section_name = items.text();
                                 row.second_moment = items.real();
                                 row.section_modulus = items.real();
                                 return row;
                               });
}

// Only the search for the file is added here: the base name with .KYT behind it, in the given
// folder. A project without such a file is no error.
FileResult ReadKytFile(const std::filesystem::path& folder, const std::filesystem::path& base,
                       KouYaitaTable& table) {
  return ReadAddedSteelFile(companion_path(folder, base, ".KYT"), table);
}

FileResult ReadPcyFile(const std::filesystem::path& folder, const std::filesystem::path& base,
                       PcYaitaTable& table) {
  return ReadAddedPcFile(companion_path(folder, base, ".PCY"), table);
}

FileResult ReadHksFile(const std::filesystem::path& folder, const std::filesystem::path& base,
                       HroksTable& table) {
  return ReadAddedWaleFile(companion_path(folder, base, ".HKS"), table);
}

FileResult WriteKytFile(const std::filesystem::path& path, const KouYaitaTable& table) {
  const KouYaitaRow* rows = table.rows.data();
  return write_rows(path, kSteelTag, rows, rows + table.row_count, saved_user_row<KouYaitaRow>,
                    [](const KouYaitaRow& row, ItemLine& items) {
                      items.add(format_integer(row.section_number));
                      items.add(name_item(row.section_name));
                      items.add(number_item(row.second_moment));
                      items.add(number_item(row.section_modulus));
                      // Holds the place of the item that ReadAddedSteelFile skips; without it a
                      // row would have 6 items under a tag that promises 7.
                      items.add("0");
                      items.add(number_item(row.pile_width));
                      items.add(number_item(row.section_area));
                    });
}

FileResult WritePcyFile(const std::filesystem::path& path, const PcYaitaTable& table) {
  const PcYaitaRow* rows = table.rows.data();
  // Written with the <3.00> tag whatever form the rows were read from, so all ten items must be
  // added.
  return write_rows(path, kPcTagArea, rows, rows + table.row_count, saved_user_row<PcYaitaRow>,
                    [](const PcYaitaRow& row, ItemLine& items) {
                      items.add(format_integer(row.section_number));
                      items.add(name_item(row.section_name));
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

FileResult WriteHksFile(const std::filesystem::path& path, const HroksTable& table) {
  const HroksRow* rows = table.rows.data();
  // Slot 0 is not among the rows that row_count counts, so both ends of the range move up by one;
  // with 3 rows, slots 1 to 3 are visited.
  return write_rows(path, kWaleTag, rows + 1, rows + 1 + table.row_count, saved_user_row<HroksRow>,
                    [](const HroksRow& row, ItemLine& items) {
                      items.add(format_integer(row.section_number));
                      items.add(name_item(row.section_name));
                      items.add(number_item(row.second_moment));
                      items.add(number_item(row.section_modulus));
                    });
}

}  // namespace app
