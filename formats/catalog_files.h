#pragma once
// The section catalogs that ship with the system, read for every program that
// needs them: the main program's lists and tables, the batch programs'
// candidates, trials and check list.
//
// The sheet-pile catalogs YAITA.D01 to YAITA.D05 (steel) and YAITA.C01,
// YAITA.C02 (PC): the reader here gives every line, kept as described below;
// their records are read in sheet_pile_catalog.h.
//
// The tie-member and wale catalogs:
//
//   tie rods     TIRDD.DAT   three label lines before the count line
//   tie bars     TIBL.DAT    one label line
//   tie cables   TIKBL.DAT   three label lines
//   tie ropes    TIROP.DAT   one label line
//   wales        HROKS.DAT   one label line
//
// Each holds its label lines, a line holding the row count, one more label
// line, then that many rows, blank-separated values in code page 932. Every
// label line begins with '$'. The programs tell the label lines apart in two
// ways: the main program skips them by their number, whatever they hold; the
// batch programs skip every line that begins with '$', wherever it stands.
//
// The reader gives the lines that carry values, each with its line number, and
// leaves the reading of the values, and what to say about a fault, to the
// program: each states its faults in its own words.
//
// The sheet-pile and tie-member/wale catalogs are read once per process: their
// lines are kept and read again only when the file changed (another file in
// its place, another size, modification time or access rights), so the main
// program, open for hours, still sees a catalog the user replaced.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

struct MemberCatalogFile {
  const char* name;                 // as the system spells it; found in any letter case
  std::size_t labels_before_count;  // label lines before the count line
};

inline constexpr MemberCatalogFile kTieRodCatalog{"TIRDD.DAT", 3};
inline constexpr MemberCatalogFile kTieBarCatalog{"TIBL.DAT", 1};
inline constexpr MemberCatalogFile kTieCableCatalog{"TIKBL.DAT", 3};
inline constexpr MemberCatalogFile kTieRopeCatalog{"TIROP.DAT", 1};
inline constexpr MemberCatalogFile kWaleCatalog{"HROKS.DAT", 1};

// The tie catalogs in the order of the tie kinds: rod, bar, cable, rope.
inline constexpr std::array<MemberCatalogFile, 4> kTieCatalogs = {kTieRodCatalog, kTieBarCatalog,
                                                                  kTieCableCatalog, kTieRopeCatalog};

// How label lines are told from value lines.
enum class LabelLines {
  ByPlace,   // the main program: the given number before the count line, one after it
  ByDollar,  // the batch programs: every line that begins with '$'
};

// A line that carries values, without its line end; lines count from 1.
struct CatalogLine {
  std::string text;
  std::size_t number = 0;
};

struct MemberCatalog {
  enum class Status { Read, Missing, Unreadable };
  Status status = Status::Missing;
  std::filesystem::path path;      // where the file was looked for
  std::vector<CatalogLine> lines;  // the count line first, then the rows (and whatever follows them)
  std::size_t line_count = 0;      // lines in the file, the last one without a line end included
};

// Reads `file` from `folder`.
MemberCatalog read_member_catalog(const std::filesystem::path& folder, const MemberCatalogFile& file,
                                  LabelLines labels);

struct SheetPileCatalog {
  MemberCatalog::Status status = MemberCatalog::Status::Missing;
  std::filesystem::path path;
  std::vector<CatalogLine> lines;  // every line, comments included
};

// Reads the lines of the sheet-pile catalog `name` from `folder`.
SheetPileCatalog read_sheet_pile_catalog(const std::filesystem::path& folder, std::string_view name);

}  // namespace formats
