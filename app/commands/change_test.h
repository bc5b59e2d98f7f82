#pragma once
// Change detection: the project as it stands is written into the EDT_ work
// files and compared line by line with the ORG_ snapshots taken when it was
// last created, opened or saved.

#include <array>
#include <filesystem>
#include <string_view>

#include "app/commands/ports.h"
#include "formats/added_section_files.h"
#include "project/project_file.h"

namespace commands {

// One snapshot set: the project file and the three user-added tables.
struct SnapshotNames {
  std::string_view project;
  std::string_view steel_sheet_piles;
  std::string_view pc_sheet_piles;
  std::string_view wales;
};

inline constexpr SnapshotNames kEditedSnapshot = {"EDT_PMV.DAT", "EDT_KYT.DAT", "EDT_PCYT.DAT", "EDT_HRKS.DAT"};
inline constexpr SnapshotNames kOriginalSnapshot = {"ORG_PMV.DAT", "ORG_KYT.DAT", "ORG_PCYT.DAT", "ORG_HRKS.DAT"};
// What the last run calculated: the snapshot and the added-section files.
inline constexpr SnapshotNames kCalculatedSnapshot = {app::kCalculationSnapshotFile, formats::kAddedSteelFile,
                                                      formats::kAddedPcFile, formats::kAddedWaleFile};

// True when the two text files differ (a different number of lines, or a line
// that is not byte for byte equal), when either cannot be read, or when
// `data_modified` is 1 (the last read filled defaults for missing records).
bool cmpfile(const std::filesystem::path& first, const std::filesystem::path& second,
             std::int16_t data_modified);

// Writes the four files of a snapshot set into `folder`: the project file,
// then the steel, PC and wale tables. Stops at the first failure.
app::FileResult write_snapshot(ProjectStore& store, const std::filesystem::path& folder,
                               const SnapshotNames& names, Project& project);

// True when any pair of the two snapshot sets in `folder` differs (cmpfile).
bool snapshots_differ(const std::filesystem::path& folder, const SnapshotNames& first,
                      const SnapshotNames& second, std::int16_t data_modified);

}  // namespace commands
