#pragma once
// The user-added sections in the candidate tables of the input pages: read
// from the user-added section files (formats/added_section_files.h) behind
// the catalog rows of a table, and written back from it.
//
// A reader appends the file's rows to its table behind the rows already
// there, marked as user-added. A missing file is no error and adds nothing. A
// damaged file, or one with more rows than the table has room for, adds
// nothing and returns a message naming the file.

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
