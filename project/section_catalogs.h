#pragma once
// The shipped section catalogs as the main program reads them, and the lines
// of the candidate lists built from the tables.
//
//   steel sheet piles  YAITA.D01 to YAITA.D04   KouYaitaTable
//   PC sheet piles     YAITA.C01, YAITA.C02     PcYaitaTable
//   wales              HROKS.DAT                HroksTable
//   tie members        TIRDD.DAT, TIBL.DAT, TIKBL.DAT, TIROP.DAT   TaiZaiTable
//
// The catalogs are looked up in the given folder (the program folder) without
// regard to case; the process's current folder is not changed. A loader either
// replaces the catalog rows of its table completely or, when a catalog is
// missing or damaged or holds more rows than the table, returns a message
// (code page 932, naming the file) and leaves the table as it was. Loaders
// never touch the `selected` flags.
//
// List lines are code page 932 text laid out for a fixed-pitch font, in which
// a double-byte character is as wide as two single-byte ones.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "project/byte_text.h"
#include "project/catalog_tables.h"
#include "project/project_file.h"

namespace app {

// The values a steel or PC sheet pile's row shares with a catalog row or a
// user-added pile of the files, which name them alike; the caller adds the
// rest.
template <typename Row, typename Pile>
Row sheet_pile_row(const Pile& pile) {
  Row row;
  row.section_number = pile.number;
  row.section_name = fixed_text(pile.name, kSectionNameChars);
  row.section_modulus = pile.section_modulus;
  row.second_moment = pile.second_moment;
  row.pile_width = pile.pile_width;
  row.section_area = pile.section_area;
  return row;
}

// Empties the steel table (user-added rows included) and loads YAITA.D01 to
// YAITA.D04 from `folder`.
FileResult LoadKouYaitaCatalog(const std::filesystem::path& folder, KouYaitaTable& table);

// Empties the PC table and loads YAITA.C01 and YAITA.C02 from `folder`.
FileResult LoadPcYaitaCatalog(const std::filesystem::path& folder, PcYaitaTable& table);

// Replaces the rows of the wale table by the rows of HROKS.DAT in `app_path`.
FileResult LoadHroksCatalog(const std::filesystem::path& app_path, HroksTable& table);

// Reloads the tie kind of code `kind` (formats::kTieRodCode to kTieRopeCode)
// from its catalog in `app_path` and replaces `list_lines` by the kind's
// list. Any other kind changes nothing.
FileResult LoadTaiZaiCatalog(const std::filesystem::path& app_path, std::int16_t kind,
                             TaiZaiTable& table, std::vector<std::string>& list_lines);

// The list of one tie kind: the select-all line, then one line per row.
std::vector<std::string> TaiZaiListLines(const TaiZaiKind& kind);

// The sheet-pile lists: one 53-byte line per row whose section_number is
// positive (name 25 bytes, I 10 bytes, Z 18 bytes). No select-all line.
std::vector<std::string> FillKouYaitaList(const KouYaitaTable& table);
std::vector<std::string> FillPcYaitaList(const PcYaitaTable& table);

// The table row shown by each sheet-pile list item: item k shows row
// ListRows[k]. Rows numbered 0 or less are not listed, so the item index and
// the row index differ behind such a row; map chosen items through this.
std::vector<int> KouYaitaListRows(const KouYaitaTable& table);
std::vector<int> PcYaitaListRows(const PcYaitaTable& table);

// The wale list: the select-all line, then one 60-byte line per row 1 to
// row_count (item k shows row k).
std::vector<std::string> FillHroksList(const HroksTable& table);

// The column heads of the wale list, "H", "B", "t1", "t2", "I" and "Z", each
// set flush right in the column its values take in the list's lines, so that
// in the list's fixed-pitch font each head stands over its column.
std::string HroksListHead();

// A failed read, its message naming the file and saying what is wrong.
FileResult section_file_failure(const std::filesystem::path& file, std::string_view what);

// The same for one line of the file.
FileResult section_line_failure(const std::filesystem::path& file, std::size_t line,
                                std::string_view what);

}  // namespace app
