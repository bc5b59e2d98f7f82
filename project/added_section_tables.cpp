/*
 * Carries user-added sections between the candidate tables and the record lists the formats
 * readers and writers handle. On reading, a companion name becomes a path, the file is parsed, and
 * append_rows either adds all its records behind the existing rows or leaves the table alone. On
 * writing, saved_records filters the table and hands the records to the formats writer. Both ways
 * rely on row_count, which must already cover the catalog rows before a read. Sheet-pile rows
 * start at slot 0, wale rows at slot 1.
 */
#include "project/added_section_tables.h"

#include <string>
#include <string_view>
#include <vector>

#include "formats/added_section_files.h"
#include "platform/text.h"
#include "project/byte_text.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Appends `read`'s rows, each made a table row by `table_row`, behind the
// rows of `table` when they fit; else the message of the file's fault.
template <typename Record, typename Table, typename TableRow>
FileResult append_rows(const fs::path& path, const formats::AddedSections<Record>& read, Table& table, int first_slot,
                       int slots, TableRow table_row) {
  if (read.fault) {
    return read.fault->line == 0 ? section_file_failure(path, read.fault->what)
                                 : section_line_failure(path, read.fault->line, read.fault->what);
  }
  const int free_slots = slots - table.row_count;
  // slots counts rows, not array positions: of 101 sheet-pile slots with 95 taken, six more rows
  // fit; with 96 taken, six are refused.
  if (static_cast<int>(read.rows.size()) > free_slots) {
    return section_file_failure(path, "追加断面が多すぎます（あと " + std::to_string(free_slots) + " 件まで）。");
  }
  for (const Record& record : read.rows) {
    // row_count is also the write position: a wale table holding two rows puts the next one in
    // slot 1 + 2 = 3.
    auto& row = table.rows[static_cast<std::size_t>(first_slot + table.row_count)];
    row = table_row(record);
    // Set after the assignment, which replaces the whole row and would wipe the mark.
    row.user_added = 1;
    ++table.row_count;
  }
  return {};
}

// The records of the user-added rows numbered above 0, in table order.
template <typename Record, typename Row, typename FileRecord>
std::vector<Record> saved_records(const Row* first, const Row* last, FileRecord file_record) {
  std::vector<Record> records;
  for (const Row* row = first; row != last; ++row) {
    if (row->user_added == 1 && row->section_number > 0) records.push_back(file_record(*row));
  }
  return records;
}

FileResult written(const fs::path& path, bool ok) {
  if (ok) return {};
  return {false, "ファイル「" + platform::utf8_to_cp932(path.string()) + "」を保存できません。"};
}

// The companion file <folder><base><extension>.
fs::path companion_path(const fs::path& folder, const fs::path& base, std::string_view extension) {
  // The extension is added as text, so a dot in the base name survives: quay.2 becomes quay.2.KYT.
  // Blanks between base and extension stay, as trimming works on the joined name.
  const std::string joined = (folder / base).string() + std::string(extension);
  const std::string_view name = platform::trim_blanks(joined);
  const fs::path path(name);
  // A bare file name has an empty parent path; the search then runs in the current folder.
  const fs::path folder_part = path.has_parent_path() ? path.parent_path() : fs::path(".");
  return platform::find_file_ci(folder_part, path.filename().string());
}

}  // namespace

FileResult ReadAddedSteelFile(const std::filesystem::path& path, KouYaitaTable& table) {
  return append_rows(path, formats::read_added_steel_file(path), table, 0, kSheetPileRowsMax,
                     sheet_pile_row<KouYaitaRow, formats::AddedSteelPile>);
}

FileResult ReadAddedPcFile(const std::filesystem::path& path, PcYaitaTable& table) {
  return append_rows(path, formats::read_added_pc_file(path), table, 0, kSheetPileRowsMax,
                     [](const formats::AddedPcPile& pile) {
                       auto row = sheet_pile_row<PcYaitaRow>(pile);
                       row.cracking_moment = pile.cracking_moment;
                       row.pile_kind = pile.pile_kind;
                       row.capacity_service = pile.capacity_service;
                       row.capacity_ultimate = pile.capacity_ultimate;
                       return row;
                     });
}

FileResult ReadAddedWaleFile(const std::filesystem::path& path, HroksTable& table) {
  return append_rows(path, formats::read_added_wale_file(path), table, 1, kCatalogRowsMax,
                     [](const formats::AddedWale& wale) {
                       // Starting from a fresh row leaves what the file does not hold, such as
                       // depth_h and selected, at its default.
                       HroksRow row;
                       row.section_number = wale.number;
                       row.section_name = wale.name;
                       row.second_moment = wale.second_moment;
                       row.section_modulus = wale.section_modulus;
                       return row;
                     });
}

FileResult ReadKytFile(const std::filesystem::path& folder, const std::filesystem::path& base, KouYaitaTable& table) {
  return ReadAddedSteelFile(companion_path(folder, base, ".KYT"), table);
}

FileResult ReadPcyFile(const std::filesystem::path& folder, const std::filesystem::path& base, PcYaitaTable& table) {
  return ReadAddedPcFile(companion_path(folder, base, ".PCY"), table);
}

FileResult ReadHksFile(const std::filesystem::path& folder, const std::filesystem::path& base, HroksTable& table) {
  return ReadAddedWaleFile(companion_path(folder, base, ".HKS"), table);
}

FileResult WriteKytFile(const std::filesystem::path& path, const KouYaitaTable& table) {
  const KouYaitaRow* rows = table.rows.data();
  const auto records = saved_records<formats::AddedSteelPile>(rows, rows + table.row_count, [](const KouYaitaRow& row) {
    // Filled by position, so the order must follow the record's members; two swapped doubles would
    // still compile.
    return formats::AddedSteelPile{row.section_number,  row.section_name, row.second_moment,
                                   row.section_modulus, row.pile_width,   row.section_area};
  });
  return written(path, formats::write_added_steel_file(path, records));
}

FileResult WritePcyFile(const std::filesystem::path& path, const PcYaitaTable& table) {
  const PcYaitaRow* rows = table.rows.data();
  const auto records = saved_records<formats::AddedPcPile>(rows, rows + table.row_count, [](const PcYaitaRow& row) {
    return formats::AddedPcPile{row.section_number,    row.section_name, row.second_moment, row.section_modulus,
                                row.cracking_moment,   row.pile_width,   row.pile_kind,     row.capacity_service,
                                row.capacity_ultimate, row.section_area};
  });
  return written(path, formats::write_added_pc_file(path, records));
}

FileResult WriteHksFile(const std::filesystem::path& path, const HroksTable& table) {
  const HroksRow* rows = table.rows.data();
  // Wales start at slot 1, so the end shifts by one as well: three rows are slots 1 to 3.
  const auto records = saved_records<formats::AddedWale>(rows + 1, rows + 1 + table.row_count, [](const HroksRow& row) {
    return formats::AddedWale{row.section_number, row.section_name, row.second_moment, row.section_modulus};
  });
  return written(path, formats::write_added_wale_file(path, records));
}

}  // namespace app
