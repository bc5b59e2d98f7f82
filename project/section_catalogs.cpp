#include "project/section_catalogs.h"

#include <array>
#include <cstdio>
#include <span>
#include <string_view>

#include "formats/added_section_files.h"
#include "formats/anchorage_types.h"
#include "formats/catalog_files.h"
#include "formats/member_catalogs.h"
#include "formats/readers.h"
#include "formats/section_records.h"
#include "formats/sheet_pile_catalog.h"
#include "platform/text.h"
#include "project/byte_text.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The main program lists the steel sheet piles of the first four catalogs.
constexpr std::size_t kListedSteelCatalogs = 4;

// Widths of the list lines, in bytes.
constexpr std::int16_t kPileNameWidth = 25;
constexpr std::int16_t kPileIWidth = 10;
constexpr std::int16_t kPileZWidth = 18;
constexpr std::int16_t kWaleColumnWidth = 10;
constexpr std::int16_t kWaleNameWidth = 40;

constexpr std::string_view kTieSelectAll = "    全選択";
constexpr std::string_view kWaleSelectAll = "                           全 選 択";
constexpr std::string_view kTieRodPrefix = "    φ";
constexpr std::string_view kTieMemberPrefix = "    ";

// The message for a catalog that could not be read, or none.
FileResult read_status(const fs::path& path, formats::MemberCatalog::Status status) {
  switch (status) {
    case formats::MemberCatalog::Status::Missing:
      return section_file_failure(path, "ファイルが見つかりません。");
    case formats::MemberCatalog::Status::Unreadable:
      return section_file_failure(path, "ファイルが読めません。");
    case formats::MemberCatalog::Status::Read:
      break;
  }
  // A default FileResult counts as success; callers test it with ! and pass on only failures.
  return {};
}

// Value in general number form: up to 15 significant digits, no trailing
// zeros, a decimal point only when a fraction remains.
std::string general_number(double value) {
  // The longest %.15g text of a finite double, such as -1.23456789012345e-308, has 22 characters,
  // so 40 bytes are enough.
  std::array<char, 40> text{};
  std::snprintf(text.data(), text.size(), "%.15g", value);
  return text.data();
}

// Value with one decimal ("0.0").
std::string one_decimal(double value) {
  // Unlike %.15g, %.1f writes out all the digits before the point; snprintf stops at 39
  // characters, so a huge value is cut short and does not overrun the array.
  std::array<char, 40> text{};
  std::snprintf(text.data(), text.size(), "%.1f", value);
  return text.data();
}

// A text trimmed and cut at a character boundary to `width` bytes, so that it
// fits its column rather than being blanked out.
std::string fitted(std::string_view text, std::int16_t width) {
  return platform::cut_at_char_boundary(platform::trim_blanks(text), static_cast<std::size_t>(width));
}

// One line per row whose section number is above 0, in table order. The skip test has to stay the
// same as in sheet_pile_list_rows, or a picked line would lead to the wrong row.
template <typename Table>
std::vector<std::string> sheet_pile_list(const Table& table) {
  std::vector<std::string> lines;
  for (int r = 0; r < table.row_count; ++r) {
    const auto& row = table.rows[r];
    if (row.section_number <= 0) continue;
    lines.push_back(AddSpace(fitted(row.section_name, kPileNameWidth), kPileNameWidth, 1) +
                    AddSpace(general_number(row.second_moment), kPileIWidth, 2) +
                    AddSpace(general_number(row.section_modulus), kPileZWidth, 2));
  }
  return lines;
}

// Maps a line of sheet_pile_list back to its table row: element n is the row shown on line n. With
// section numbers 5, 0, 7 the list has two lines and the result is {0, 2}.
template <typename Table>
std::vector<int> sheet_pile_list_rows(const Table& table) {
  std::vector<int> rows;
  for (int r = 0; r < table.row_count; ++r) {
    if (table.rows[r].section_number > 0) rows.push_back(r);
  }
  return rows;
}

FileResult too_many_rows(const fs::path& file, int limit) {
  return section_file_failure(file,
                              "断面の数が多すぎます（" + std::to_string(limit) + " 件まで）。");
}

// LoadHroksCatalog fills rows 1 to kCatalogRowsMax but takes row_count from the catalog, so a
// larger reader limit would let row_count run past the filled rows.
static_assert(formats::kMemberCatalogRowsMax <= kCatalogRowsMax);

// What the main program says about a damaged tie-member or wale catalog.
FileResult catalog_fault(const fs::path& file, const formats::MemberCatalogFault& fault) {
  using Kind = formats::MemberCatalogFault::Kind;
  const auto at_line = [&](const std::string& what) { return section_line_failure(file, fault.line, what); };
  const std::string cell = "「" + fault.cell + "」";
  switch (fault.kind) {
    case Kind::NoCountLine:
      return section_file_failure(file, "件数の行がありません。");
    case Kind::CountNotANumber:
      return at_line("数値として読めない項目があります。" + cell);
    case Kind::CountNotWhole:
      return at_line("件数が整数ではありません。" + cell);
    case Kind::CountOutOfRange:
      // A negative count is reported at its line; any other count out of range is reported as too
      // many rows, with the limit.
      return fault.count < 0 ? at_line("件数が負です。") : too_many_rows(file, formats::kMemberCatalogRowsMax);
    case Kind::TooFewRows:
      return section_file_failure(file, "件数の行が示すより行が少なくなっています。");
    case Kind::BlankRow:
      return at_line("空の行があります。");
    case Kind::BadName:
      return at_line("名称が長すぎます（" + std::to_string(formats::kTieMemberNameBytes) + " バイトまで）。" + cell);
    case Kind::BadValue:
      // When the fault carries a domain, the cell is converted to a number again so that the
      // message can set it against that domain. Without one, an empty cell means a missing value
      // and any other text a wrong one.
      if (fault.domain) return at_line(formats::outside_domain(*fault.domain, formats::to_real(fault.cell)) + "。");
      return at_line(fault.cell.empty() ? std::string("値が足りません。") : "値が正しくありません。" + cell);
    case Kind::ExtraCells:
      return at_line("値が多すぎます。" + cell);
  }
  // Reached only if the kind is none of the enumerators above, since each case returns.
  return at_line("読めない行があります。");
}

// The rows of a tie-member or wale catalog, or the message that it cannot be
// read.
template <typename Row>
FileResult catalog_rows(formats::MemberCatalogRows<Row> read, std::vector<Row>& rows) {
  // The status comes before the fault, and `rows` is assigned only when both are clear, so on
  // failure the caller's vector keeps its contents.
  if (auto result = read_status(read.path, read.status); !result) return result;
  if (read.fault) return catalog_fault(read.path, *read.fault);
  rows = std::move(read.rows);
  return {};
}

// Loads the catalogs `names` of `material` into a new table, each section
// converted by `row_of`, and puts it in place of `table` once all are read.
template <typename Table, typename RowOf>
FileResult load_sheet_pile_catalogs(const fs::path& folder, std::span<const char* const> names,
                                    formats::SheetPileMaterial material, Table& table, RowOf row_of) {
  // The catalogs are joined in the order of `names`. Collecting them in a local table means that a
  // failure in a later catalog discards the earlier ones too and leaves `table` untouched.
  Table loaded;
  for (const char* name : names) {
    const formats::SheetPileRows read = formats::read_sheet_pile_rows(folder, name, material);
    if (auto result = read_status(read.path, read.status); !result) return result;
    if (read.fault) return section_line_failure(read.path, read.fault->line, read.fault->what);
    for (const formats::SheetPileCatalogRow& row : read.rows) {
      // Tested before the write, so the last index used is kSheetPileRowsMax - 1. A table that is
      // exactly full is accepted; the next row makes the whole load fail.
      if (loaded.row_count >= kSheetPileRowsMax) return too_many_rows(read.path, kSheetPileRowsMax);
      loaded.rows[static_cast<std::size_t>(loaded.row_count++)] = row_of(row);
    }
  }
  table = std::move(loaded);
  return {};
}

// The prefix is added before fixed_text is applied, so its four blanks count towards
// kTieNameChars.
std::string tie_member_name(std::string_view name) {
  return fixed_text(std::string(kTieMemberPrefix).append(name), kTieNameChars);
}

// The names of the rows of tie kind `kind`, as the lists show them.
FileResult tie_member_names(const fs::path& folder, std::int16_t kind, std::vector<std::string>& names) {
  // Cleared before reading, so `names` is empty after a failure.
  names.clear();
  // Tie rods have their own reader and row type; their shown name is made from the diameter.
  if (kind == formats::kTieRodCode) {
    std::vector<formats::TieRodRow> rows;
    if (auto result = catalog_rows(formats::read_tie_rod_catalog(folder), rows); !result) return result;
    for (const auto& row : rows) names.push_back(fixed_text(std::string(kTieRodPrefix) + row.diameter, kTieNameChars));
    return {};
  }
  std::vector<formats::TieMemberRow> rows;
  // Kind k uses entry k - 1, so `kind` must already be in range; 0 would become a huge index after
  // the cast. LoadTaiZaiCatalog makes that check before calling.
  const formats::MemberCatalogFile& file = formats::kTieCatalogs[static_cast<std::size_t>(kind - 1)];
  if (auto result = catalog_rows(formats::read_tie_member_catalog(folder, file), rows); !result) return result;
  for (const auto& row : rows) names.push_back(tie_member_name(row.name));
  return {};
}

}  // namespace

// Builds a failed result with a two-line message: the file on the first line, `what` on the
// second.
FileResult section_file_failure(const std::filesystem::path& file, std::string_view what) {
  return {false, "ファイル「" + platform::utf8_to_cp932(file.string()) + "」を読み込めません。\n" +
                     std::string(what)};
}

FileResult section_line_failure(const std::filesystem::path& file, std::size_t line,
                                std::string_view what) {
  return section_file_failure(file, std::to_string(line) + " 行目: " + std::string(what));
}

FileResult LoadKouYaitaCatalog(const std::filesystem::path& folder, KouYaitaTable& table) {
  // first() requires kSteelSheetPileCatalogs to hold at least kListedSteelCatalogs names.
  const auto listed = std::span(formats::kSteelSheetPileCatalogs).first(kListedSteelCatalogs);
  return load_sheet_pile_catalogs(folder, listed, formats::SheetPileMaterial::Steel, table,
                                  sheet_pile_row<KouYaitaRow, formats::SheetPileCatalogRow>);
}

FileResult LoadPcYaitaCatalog(const std::filesystem::path& folder, PcYaitaTable& table) {
  return load_sheet_pile_catalogs(folder, formats::kPcSheetPileCatalogs, formats::SheetPileMaterial::Pc, table,
                                  [](const formats::SheetPileCatalogRow& row) {
                                    // sheet_pile_row fills the fields shared with steel piles; the
                                    // pile kind, the same for every row loaded here, and the
                                    // cracking moment are added afterwards.
                                    auto out = sheet_pile_row<PcYaitaRow>(row);
                                    out.pile_kind = formats::kPcJisPile;
                                    out.cracking_moment = row.cracking_moment;
                                    return out;
                                  });
}

FileResult LoadHroksCatalog(const std::filesystem::path& app_path, HroksTable& table) {
  std::vector<formats::WaleRow> rows;
  if (auto result = catalog_rows(formats::read_wale_catalog(app_path), rows); !result) return result;

  // Starts from a copy because the `selected` marks must survive a reload. They stay with the row
  // position, not with the section, so a reordered catalog puts them on other sections.
  HroksTable loaded = table;
  loaded.row_count = static_cast<std::int16_t>(rows.size());
  for (int i = 1; i <= kCatalogRowsMax; ++i) {
    HroksRow& row = loaded.rows[i];
    const std::int16_t selected = row.selected;
    // Resets everything but `selected`, also in rows past the new count, so no old dimensions
    // remain. User-added rows are wiped as well and have to be put in after this load.
    row = HroksRow{};
    row.selected = selected;
    if (i > loaded.row_count) continue;
    // The catalog rows count from 0 and the table from 1: rows[0] goes to table row 1.
    const formats::WaleRow& wale = rows[static_cast<std::size_t>(i - 1)];
    row.depth_h = wale.depth_h;
    row.width_b = wale.width_b;
    row.thickness_t1 = wale.thickness_t1;
    row.thickness_t2 = wale.thickness_t2;
    row.second_moment = wale.second_moment;
    row.section_modulus = wale.section_modulus;
  }
  table = std::move(loaded);
  return {};
}

FileResult LoadTaiZaiCatalog(const std::filesystem::path& app_path, std::int16_t kind,
                             TaiZaiTable& table, std::vector<std::string>& list_lines) {
  // A kind outside the tie codes is not an error: the call succeeds and leaves both `table` and
  // `list_lines` unchanged.
  if (kind < formats::kTieRodCode || kind > formats::kTieRopeCode) return {};
  std::vector<std::string> names;
  if (auto result = tie_member_names(app_path, kind, names); !result) return result;

  TaiZaiKind& record = table.kinds[static_cast<std::size_t>(kind - 1)];
  record.row_count = static_cast<std::int16_t>(names.size());
  // Element 0 is left alone. With 3 names, elements 1 to 3 take names[0] to names[2] and the rest
  // become empty, which removes names from a longer earlier load.
  for (std::size_t i = 1; i < record.member_name.size(); ++i) {
    record.member_name[i] = i <= names.size() ? names[i - 1] : std::string();
  }
  list_lines = TaiZaiListLines(record);
  return {};
}

std::vector<std::string> TaiZaiListLines(const TaiZaiKind& kind) {
  std::vector<std::string> lines{std::string(kTieSelectAll)};
  for (int i = 1; i <= kind.row_count; ++i) lines.push_back(kind.member_name[i]);
  return lines;
}

// There is no select-all line here and rows can be skipped, so a line number has to go through
// KouYaitaListRows to find its table row.
std::vector<std::string> FillKouYaitaList(const KouYaitaTable& table) {
  return sheet_pile_list(table);
}

std::vector<std::string> FillPcYaitaList(const PcYaitaTable& table) {
  return sheet_pile_list(table);
}

std::vector<int> KouYaitaListRows(const KouYaitaTable& table) {
  return sheet_pile_list_rows(table);
}

std::vector<int> PcYaitaListRows(const PcYaitaTable& table) { return sheet_pile_list_rows(table); }

// Six columns of kWaleColumnWidth, in the same order and with the same AddSpace mode as the values
// in FillHroksList; a change to one needs the same change in the other.
std::string HroksListHead() {
  std::string head;
  for (const char* column : {"H", "B", "t1", "t2", "I", "Z"}) head += AddSpace(column, kWaleColumnWidth, 2);
  return head;
}

std::vector<std::string> FillHroksList(const HroksTable& table) {
  std::vector<std::string> lines{std::string(kWaleSelectAll)};
  for (int i = 1; i <= table.row_count; ++i) {
    const HroksRow& row = table.rows[i];
    std::string line;
    if (row.user_added == 0) {
      for (double value : {row.depth_h, row.width_b, row.thickness_t1, row.thickness_t2,
                           row.second_moment, row.section_modulus}) {
        line += AddSpace(one_decimal(value), kWaleColumnWidth, 2);
      }
    } else {
      line = AddSpace(fitted(row.section_name, kWaleNameWidth), kWaleNameWidth, 1) +
             AddSpace(one_decimal(row.second_moment), kWaleColumnWidth, 2) +
             AddSpace(one_decimal(row.section_modulus), kWaleColumnWidth, 2);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace app
