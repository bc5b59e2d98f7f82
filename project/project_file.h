#pragma once
// Project files (<name>.zd2, the template 新規.zd2 and the snapshots
// EDT_PMV.DAT, ORG_PMV.DAT, CAL_PMV.DAT): the version tag, the job title, the
// structure mode and the records of every input page, comma-separated, code
// page 932, CR LF.
//
// savefile writes the current layout (tag "<9>"). openfile reads the current
// layout and every older one; records that an older file lacks take their
// defaults and set data_modified.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "project/catalog_tables.h"
#include "project/project_data.h"

namespace app {

// The tag that savefile writes.
inline constexpr std::string_view kCurrentVersionTag = "<9>";

// The snapshot of the project that Run calculates, for the listing programs.
inline constexpr char kCalculationSnapshotFile[] = "CAL_PMV.DAT";

// The outcome of a read or a write. On failure `message` (code page 932)
// names the file and says what went wrong, ready for a message box.
struct [[nodiscard]] FileResult {
  bool ok = true;
  std::string message;
  explicit operator bool() const { return ok; }
};

// The layout version of a version tag (leading and trailing blanks ignored):
// "<9>" 9, "<8>" 8, "<7>" 7, "<6>" 6, "<2.00>" 1, "<1.01>" 2, "<2.01>" 3,
// "<1.02>" 4, "<2.02>" 5. nullopt for any other text.
std::optional<std::int16_t> data_version_of_tag(std::string_view tag);

// Reads the project file at `path` into `project` and the selection flags of
// `ties` and `wales` (whose row counts must be those of the loaded catalogs).
//
// The file is read into a fresh copy; only when the whole read succeeds does
// it replace `project` (every stored field, data_version, data_modified, the
// recounted soil layers and selection counts) and the selection flags. The
// fields that no file holds (app_path, file_path, file_dir, file_base,
// sys_version, hkeban_from_run, cal_mode_default) keep their values. A
// project read in river mode gets design_standard 0, seismic_kh_method 0 and
// corroded_section_method 1.
//
// Fails, leaving everything unchanged, when the file cannot be read, holds an
// item that is not a number where one is expected or that does not fit its
// field, ends before its optional records or inside one of its blocks, holds
// an unknown version tag, or counts fewer than 0 or more rows than a table has.
FileResult openfile(const std::filesystem::path& path, ProjectData& project, TaiZaiTable& ties,
                    HroksTable& wales);

// Writes the project file at `path` in the current layout. First clears, in
// the model itself, the soil strengths that do not belong to each layer's
// soil kind. The file is written to a temporary file in the same folder and
// renamed over `path`, so a failed save leaves the previous file in place.
// Fails when the file cannot be written, or when a count exceeds its table or
// a number is infinite or NaN (nothing is written then).
FileResult savefile(const std::filesystem::path& path, ProjectData& project,
                    const TaiZaiTable& ties, const HroksTable& wales);

}  // namespace app
