#include "project/section_catalogs.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <span>
#include <string_view>
#include <system_error>

#include "formats/added_section_files.h"
#include "formats/catalog_files.h"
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
constexpr std::size_t kWaleRowChars = 256;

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
  return {};
}

bool is_blank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Characters `first` (counted from 1) to `first + count - 1` of a code page
// 932 text; fewer when the text ends before.
std::string mid_chars(std::string_view text, std::size_t first, std::size_t count) {
  std::size_t pos = 0;
  std::size_t index = 1;
  auto char_end = [&](std::size_t at) {
    const bool double_byte =
        platform::is_cp932_lead_byte(static_cast<unsigned char>(text[at])) && at + 1 < text.size();
    return at + (double_byte ? 2 : 1);
  };
  while (pos < text.size() && index < first) {
    pos = char_end(pos);
    ++index;
  }
  std::size_t end = pos;
  for (std::size_t taken = 0; end < text.size() && taken < count; ++taken) end = char_end(end);
  return std::string(text.substr(pos, end - pos));
}

// A number cut from fixed columns: blanks inside are ignored, the number ends
// at the first character that cannot continue it, a column without digits
// gives 0.
double column_value(std::string_view column) {
  std::string compact;
  for (char c : column) {
    if (c != ' ' && c != '\t') compact += c;
  }
  std::size_t pos = 0;
  bool negative = false;
  if (pos < compact.size() && (compact[pos] == '+' || compact[pos] == '-')) {
    negative = compact[pos] == '-';
    ++pos;
  }
  const std::size_t start = pos;
  auto skip_digits = [&] {
    while (pos < compact.size() && compact[pos] >= '0' && compact[pos] <= '9') ++pos;
  };
  skip_digits();
  if (pos < compact.size() && compact[pos] == '.') {
    ++pos;
    skip_digits();
  }
  if (pos == start || compact.substr(start, pos - start) == ".") return 0.0;
  if (pos < compact.size() && (compact[pos] == 'E' || compact[pos] == 'e')) {
    std::size_t exponent = pos + 1;
    if (exponent < compact.size() && (compact[exponent] == '+' || compact[exponent] == '-')) {
      ++exponent;
    }
    const std::size_t digits = exponent;
    while (exponent < compact.size() && compact[exponent] >= '0' && compact[exponent] <= '9') {
      ++exponent;
    }
    if (exponent > digits) pos = exponent;
  }
  double value = 0.0;
  std::from_chars(compact.data() + start, compact.data() + pos, value);
  return negative ? -value : value;
}

// Value in general number form: up to 15 significant digits, no trailing
// zeros, a decimal point only when a fraction remains.
std::string general_number(double value) {
  std::array<char, 40> text{};
  std::snprintf(text.data(), text.size(), "%.15g", value);
  return text.data();
}

// Value with one decimal ("0.0").
std::string one_decimal(double value) {
  std::array<char, 40> text{};
  std::snprintf(text.data(), text.size(), "%.1f", value);
  return text.data();
}

// A text trimmed and cut at a character boundary to `width` bytes, so that it
// fits its column rather than being blanked out.
std::string fitted(std::string_view text, std::int16_t width) {
  return platform::cut_at_char_boundary(platform::trim_blanks(text), static_cast<std::size_t>(width));
}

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

// A tie-member or wale catalog as the main program reads it: its label lines
// skipped by their place, the count line, then exactly that many rows, each
// read as one text item.
FileResult read_counted_rows(const fs::path& folder, const formats::MemberCatalogFile& file,
                             std::vector<std::string>& rows) {
  const formats::MemberCatalog catalog = formats::read_member_catalog(folder, file, formats::LabelLines::ByPlace);
  if (auto result = read_status(catalog.path, catalog.status); !result) return result;
  if (catalog.lines.empty()) return section_file_failure(catalog.path, "件数の行がありません。");
  const formats::CatalogLine& count_line = catalog.lines.front();
  std::int16_t count = 0;
  try {
    count = formats::RecordItems(count_line.text, 1).integer();
  } catch (const formats::RecordError& error) {
    return section_line_failure(catalog.path, count_line.number, error.what());
  }
  if (count < 0) return section_line_failure(catalog.path, count_line.number, "件数が負です。");
  if (count > kCatalogRowsMax) return too_many_rows(catalog.path, kCatalogRowsMax);
  if (catalog.lines.size() < 1 + static_cast<std::size_t>(count)) {
    return section_file_failure(catalog.path, "件数の行が示すより行が少なくなっています。");
  }
  rows.clear();
  for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i) {
    const formats::CatalogLine& line = catalog.lines[i];
    std::string row;
    try {
      row = formats::RecordItems(line.text, 1).text();
    } catch (const formats::RecordError& error) {
      return section_line_failure(catalog.path, line.number, error.what());
    }
    if (is_blank(row)) return section_line_failure(catalog.path, line.number, "空の行があります。");
    rows.push_back(std::move(row));
  }
  return {};
}

// Loads the catalogs `names` of `material` into a new table, each section
// converted by `row_of`, and puts it in place of `table` once all are read.
template <typename Table, typename RowOf>
FileResult load_sheet_pile_catalogs(const fs::path& folder, std::span<const char* const> names,
                                    formats::SheetPileMaterial material, Table& table, RowOf row_of) {
  Table loaded;
  for (const char* name : names) {
    const formats::SheetPileRows read = formats::read_sheet_pile_rows(folder, name, material);
    if (auto result = read_status(read.path, read.status); !result) return result;
    if (read.fault) return section_line_failure(read.path, read.fault->line, read.fault->what);
    for (const formats::SheetPileCatalogRow& row : read.rows) {
      if (loaded.row_count >= kSheetPileRowsMax) return too_many_rows(read.path, kSheetPileRowsMax);
      loaded.rows[static_cast<std::size_t>(loaded.row_count++)] = row_of(row);
    }
  }
  table = std::move(loaded);
  return {};
}

std::string tie_member_name(std::int16_t kind, std::string_view row) {
  const std::string row_text = fixed_text(row, kTieNameChars);
  const std::string name = kind == kTieRod
                               ? std::string(kTieRodPrefix) + mid_chars(row_text, 14, 19)
                               : std::string(kTieMemberPrefix) + mid_chars(row_text, 1, 7);
  return fixed_text(name, kTieNameChars);
}

}  // namespace

FileResult section_file_failure(const std::filesystem::path& file, std::string_view what) {
  return {false, "ファイル「" + platform::utf8_to_cp932(file.string()) + "」を読み込めません。\n" +
                     std::string(what)};
}

FileResult section_line_failure(const std::filesystem::path& file, std::size_t line,
                                std::string_view what) {
  return section_file_failure(file, std::to_string(line) + " 行目: " + std::string(what));
}

FileResult LoadKouYaitaCatalog(const std::filesystem::path& folder, KouYaitaTable& table) {
  const auto listed = std::span(formats::kSteelSheetPileCatalogs).first(kListedSteelCatalogs);
  return load_sheet_pile_catalogs(folder, listed, formats::SheetPileMaterial::Steel, table,
                                  [](const formats::SheetPileCatalogRow& row) {
                                    KouYaitaRow out;
                                    out.section_number = row.number;
                                    out.section_name = fixed_text(row.name, kSectionNameChars);
                                    out.section_modulus = row.section_modulus;
                                    out.second_moment = row.second_moment;
                                    out.pile_width = row.pile_width;
                                    out.section_area = row.section_area;
                                    return out;
                                  });
}

FileResult LoadPcYaitaCatalog(const std::filesystem::path& folder, PcYaitaTable& table) {
  return load_sheet_pile_catalogs(folder, formats::kPcSheetPileCatalogs, formats::SheetPileMaterial::Pc, table,
                                  [](const formats::SheetPileCatalogRow& row) {
                                    PcYaitaRow out;
                                    out.section_number = row.number;
                                    out.section_name = fixed_text(row.name, kSectionNameChars);
                                    out.section_modulus = row.section_modulus;
                                    out.second_moment = row.second_moment;
                                    out.pile_kind = formats::kPcJisPile;
                                    out.cracking_moment = row.cracking_moment;
                                    out.pile_width = row.pile_width;
                                    out.section_area = row.section_area;
                                    return out;
                                  });
}

FileResult LoadHroksCatalog(const std::filesystem::path& app_path, HroksTable& table) {
  std::vector<std::string> rows;
  if (auto result = read_counted_rows(app_path, formats::kWaleCatalog, rows); !result) return result;

  HroksTable loaded = table;
  loaded.row_count = static_cast<std::int16_t>(rows.size());
  for (int i = 1; i <= kCatalogRowsMax; ++i) {
    HroksRow& row = loaded.rows[i];
    const std::int16_t selected = row.selected;
    row = HroksRow{};
    row.selected = selected;
    if (i > loaded.row_count) continue;
    const std::string text = fixed_text(rows[i - 1], kWaleRowChars);
    row.depth_h = column_value(mid_chars(text, 1, 7));
    row.width_b = column_value(mid_chars(text, 8, 7));
    row.thickness_t1 = column_value(mid_chars(text, 15, 7));
    row.thickness_t2 = column_value(mid_chars(text, 22, 7));
    row.second_moment = column_value(mid_chars(text, 29, 7));
    row.section_modulus = column_value(mid_chars(text, 36, kWaleRowChars));
  }
  table = std::move(loaded);
  return {};
}

FileResult LoadTaiZaiCatalog(const std::filesystem::path& app_path, std::int16_t kind,
                             TaiZaiTable& table, std::vector<std::string>& list_lines) {
  if (kind < kTieRod || kind > kTieRope) return {};
  std::vector<std::string> rows;
  const formats::MemberCatalogFile& file = formats::kTieCatalogs[static_cast<std::size_t>(kind - 1)];
  if (auto result = read_counted_rows(app_path, file, rows); !result) return result;

  TaiZaiKind& record = table.kinds[static_cast<std::size_t>(kind - 1)];
  record.row_count = static_cast<std::int16_t>(rows.size());
  for (std::size_t i = 1; i < record.member_name.size(); ++i) {
    record.member_name[i] = i <= rows.size() ? tie_member_name(kind, rows[i - 1]) : std::string();
  }
  list_lines = TaiZaiListLines(record);
  return {};
}

std::vector<std::string> TaiZaiListLines(const TaiZaiKind& kind) {
  std::vector<std::string> lines{std::string(kTieSelectAll)};
  for (int i = 1; i <= kind.row_count; ++i) lines.push_back(kind.member_name[i]);
  return lines;
}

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
