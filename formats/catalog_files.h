#pragma once
// The section catalogs that ship with the system, read for every program that
// needs them: the main program's lists and tables, the batch programs'
// candidates, trials and check list.
//
// The sheet-pile catalogs YAITA.D01 to YAITA.D05 (steel) and YAITA.C01,
// YAITA.C02 (PC): the reader here gives every line, kept as described below;
// their records are read in sheet_pile_catalog.h.
//
// The tie-member and wale catalogs TIRDD.DAT, TIBL.DAT, TIKBL.DAT, TIROP.DAT
// and HROKS.DAT hold label lines, a line holding the row count, then the rows,
// blank-separated values in code page 932. Every line that begins with '$' is
// a label, wherever it stands. The reader gives the other lines, each with its
// line number; member_catalogs.h reads the rows from them.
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
  const char* name;  // as the system spells it; found in any letter case
};

inline constexpr MemberCatalogFile kTieRodCatalog{"TIRDD.DAT"};
inline constexpr MemberCatalogFile kTieBarCatalog{"TIBL.DAT"};
inline constexpr MemberCatalogFile kTieCableCatalog{"TIKBL.DAT"};
inline constexpr MemberCatalogFile kTieRopeCatalog{"TIROP.DAT"};
inline constexpr MemberCatalogFile kWaleCatalog{"HROKS.DAT"};

// The tie catalogs in the order of the tie kinds: rod, bar, cable, rope.
inline constexpr std::array<MemberCatalogFile, 4> kTieCatalogs = {kTieRodCatalog, kTieBarCatalog,
                                                                  kTieCableCatalog, kTieRopeCatalog};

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
MemberCatalog read_member_catalog(const std::filesystem::path& folder, const MemberCatalogFile& file);

struct SheetPileCatalog {
  MemberCatalog::Status status = MemberCatalog::Status::Missing;
  std::filesystem::path path;
  std::vector<CatalogLine> lines;  // every line, comments included
};

// Reads the lines of the sheet-pile catalog `name` from `folder`.
SheetPileCatalog read_sheet_pile_catalog(const std::filesystem::path& folder, std::string_view name);

}  // namespace formats
