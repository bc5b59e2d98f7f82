/*
 * Keeps the newest-first list in the settings and copies it to the menu captions. An update looks
 * the name up in the captions, shifts the stored entries above it, stores the name first and
 * reloads the captions. With entries already stored, GetRecentFiles must run before the first
 * update, or a stored name is not found and ends up listed twice.
 */
#include "app/commands/recent_files.h"

#include <algorithm>

namespace commands {

namespace {

constexpr const char* kSection = platform::kRecentFilesSection;

std::string entry_name(int n) { return platform::recent_file_entry(n); }

}  // namespace

RecentFiles::RecentFiles(platform::SettingsStore& settings) : settings_(settings) {
  items_[0].caption = "-";
  for (int n = 1; n < kRecentMenuItems; ++n) items_[static_cast<std::size_t>(n)].caption = entry_name(n);
}

void RecentFiles::UpdateFileMenu(const std::string& file_name) {
  int position = kRecentFilesKept;
  OnRecentFilesList(file_name, position);
  WriteRecentFiles(file_name, position);
  GetRecentFiles();
}

bool RecentFiles::OnRecentFilesList(const std::string& file_name, int& position) const {
  for (int i = 1; i <= kRecentFilesKept; ++i) {
    if (items_[static_cast<std::size_t>(i)].caption == file_name) {
      position = i;
      return true;
    }
  }
  position = kRecentFilesKept;
  return false;
}

void RecentFiles::WriteRecentFiles(const std::string& file_name, int position) {
  // Goes from the bottom up, so that an entry is copied before it is overwritten. Position 3
  // copies 2 to 3, then 1 to 2; position 1 copies nothing.
  for (int n = position - 1; n >= 1; --n) {
    const std::string entry = settings_.get(kSection, entry_name(n));
    if (!entry.empty()) settings_.set(kSection, entry_name(n + 1), entry);
  }
  settings_.set(kSection, entry_name(1), file_name);
}

void RecentFiles::GetRecentFiles() {
  if (settings_.get(kSection, entry_name(1)).empty()) return;
  const auto entries = settings_.all(kSection);
  // A section written by hand may hold more values than the menu has items:
  // the first five are shown.
  const std::size_t shown = std::min<std::size_t>(entries.size(), kRecentMenuItems - 1);
  for (std::size_t k = 0; k < shown; ++k) {
    items_[0].visible = true;
    // Items are filled in the order the store returns the values, not by the number in their
    // names.
    items_[k + 1].caption = entries[k].second;
    items_[k + 1].visible = true;
  }
}

}  // namespace commands
