#include "app/commands/change_test.h"

#include "platform/text.h"

namespace commands {

bool cmpfile(const std::filesystem::path& first, const std::filesystem::path& second,
             std::int16_t data_modified) {
  const auto first_lines = platform::read_lines(first);
  const auto second_lines = platform::read_lines(second);
  // A work file that has gone missing proves nothing: count it as a change.
  if (!first_lines || !second_lines) return true;
  return *first_lines != *second_lines || data_modified == 1;
}

app::FileResult write_snapshot(ProjectStore& store, const std::filesystem::path& folder,
                               const SnapshotNames& names, Project& project) {
  const auto in_folder = [&](std::string_view name) { return platform::find_file_ci(folder, name); };
  if (auto result = store.write_project(in_folder(names.project), project); !result) return result;
  if (auto result = store.write_added(AddedKind::SteelSheetPiles, in_folder(names.steel_sheet_piles), project);
      !result)
    return result;
  if (auto result = store.write_added(AddedKind::PcSheetPiles, in_folder(names.pc_sheet_piles), project); !result)
    return result;
  return store.write_added(AddedKind::Wales, in_folder(names.wales), project);
}

bool snapshots_differ(const std::filesystem::path& folder, const SnapshotNames& first,
                      const SnapshotNames& second, std::int16_t data_modified) {
  const auto differ = [&](std::string_view a, std::string_view b) {
    return cmpfile(platform::find_file_ci(folder, a), platform::find_file_ci(folder, b), data_modified);
  };
  return differ(first.project, second.project) ||
         differ(first.steel_sheet_piles, second.steel_sheet_piles) ||
         differ(first.pc_sheet_piles, second.pc_sheet_piles) || differ(first.wales, second.wales);
}

}  // namespace commands
