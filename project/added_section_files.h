#pragma once
// The user-added section files: the sections a user defined beside the
// shipped catalogs, as the project's companion files (<name>.KYT steel sheet
// piles, <name>.PCY PC sheet piles, <name>.HKS wales), their EDT_/ORG_ copies
// for change detection and the hand-over files KOUYAITA.APD, PCYAITA.APD and
// HROKS.APD for the batch programs.
//
// Code page 932, CR LF, items separated by commas, texts in double quotes:
//   line 1  the version tag: "<2.00>" steel, "<3.00>" PC, "<1.00>" wales
//   line 2  the number of rows
//   then    one row per section
// Readers also take the older forms of the sheet-pile files: the oldest, whose
// first line is a header holding a comma (five items per row: no width, no
// area), an untagged file whose first line is the count (six items per row,
// no area; tagged "<1.00>" it has a count line), and a PC file "<2.00>" (nine
// items per row, no area). Any other tag is refused with a message.
//
// A reader appends the file's rows to its table behind the rows already
// there. A missing file is no error and adds nothing, as is a wale file
// without its tag. A damaged file (a row with too few or too many items, a
// blank line, a count line that is not a number) or one with more rows than
// the table has room for adds nothing and returns a message naming the file.

#include <filesystem>

#include "project/catalog_tables.h"
#include "project/section_catalogs.h"

namespace app {

// Appends the rows of <folder><base>.KYT, .PCY or .HKS; blanks at either end
// of the joined name are dropped.
FileResult ReadKytFile(const std::filesystem::path& folder, const std::filesystem::path& base,
                       KouYaitaTable& table);
FileResult ReadPcyFile(const std::filesystem::path& folder, const std::filesystem::path& base,
                       PcYaitaTable& table);
FileResult ReadHksFile(const std::filesystem::path& folder, const std::filesystem::path& base,
                       HroksTable& table);

// The same for a file given by its path (the import of the section-table
// dialogs, which may pick a companion file or an .APD file).
FileResult ReadAddedSteelFile(const std::filesystem::path& path, KouYaitaTable& table);
FileResult ReadAddedPcFile(const std::filesystem::path& path, PcYaitaTable& table);
FileResult ReadAddedWaleFile(const std::filesystem::path& path, HroksTable& table);

// Write the user-added rows numbered above 0, in table order, replacing any
// file at `path`; a failed write leaves the old file as it was and returns a
// message.
FileResult WriteKytFile(const std::filesystem::path& path, const KouYaitaTable& table);
FileResult WritePcyFile(const std::filesystem::path& path, const PcYaitaTable& table);
FileResult WriteHksFile(const std::filesystem::path& path, const HroksTable& table);

}  // namespace app
