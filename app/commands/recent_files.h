#pragma once
// The recent-files list of the File menu: the project files opened or saved
// last, newest first, kept in the settings (section "Recent Files", values
// "RecentFile1" to "RecentFile4") and mirrored by the menu items
// mnuRecentFile(0) (the separator) to (5).
//
// Entries are full paths in the native encoding, as the file dialog returns
// them. The window shows items() and calls the recent-file command with the
// index of the item chosen.

#include <array>
#include <string>

#include "platform/settings.h"

namespace commands {

inline constexpr int kRecentFilesKept = 4;
inline constexpr int kRecentMenuItems = 6;  // the separator and items 1 to 5

struct RecentMenuItem {
  std::string caption;
  bool visible = false;
};

class RecentFiles {
public:
  explicit RecentFiles(platform::SettingsStore& settings);

  // Menu state: [0] the separator, [1] to [5] the entries.
  const std::array<RecentMenuItem, kRecentMenuItems>& items() const { return items_; }

  // Records `file_name` as the newest entry and refreshes the menu.
  void UpdateFileMenu(const std::string& file_name);

  // Looks for `file_name` among the captions of items 1 to 4 (exact, case
  // sensitive). Its item number, or 4 (the oldest kept) when absent.
  bool OnRecentFilesList(const std::string& file_name, int& position) const;

  // Moves entries 1 to position-1 down by one (an empty entry is not
  // copied) and stores `file_name` as entry 1.
  void WriteRecentFiles(const std::string& file_name, int position);

  // Copies the stored entries into the menu; with no first entry the menu
  // stays as it is. Items are only ever made visible.
  void GetRecentFiles();

private:
  platform::SettingsStore& settings_;
  std::array<RecentMenuItem, kRecentMenuItems> items_;
};

}  // namespace commands
