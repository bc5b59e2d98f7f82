/*
 * Feeds file names to the recent-files list and compares both the stored values and the menu
 * items. The short cases keep their settings in memory; the long one uses a settings file, because
 * it must read the list back through new objects.
 */
#include "app/commands/recent_files.h"

#include <gtest/gtest.h>

#include "app/commands/scripted_ports.h"
#include "platform/settings.h"

namespace fs = std::filesystem;

namespace {

// Joins name and value, so that one comparison checks the numbering, the contents and the order of
// the entries.
std::vector<std::string> stored(const platform::SettingsStore& settings) {
  std::vector<std::string> values;
  for (const auto& [name, value] : settings.all("Recent Files")) values.push_back(name + "=" + value);
  return values;
}

}  // namespace

TEST(RecentFiles, AnEmptyStoreShowsNothingAndTheFirstSaveShowsOneItem) {
  commands::MemorySettings settings;
  commands::RecentFiles recent(settings);
  recent.GetRecentFiles();
  for (const auto& item : recent.items()) EXPECT_FALSE(item.visible);
  // Starts at 0, so the 4 below can only come from the failed search.
  int position = 0;
  EXPECT_FALSE(recent.OnRecentFilesList("/w/a.zd2", position));
  EXPECT_EQ(position, 4);

  recent.UpdateFileMenu("/w/a.zd2");
  EXPECT_TRUE(recent.items()[0].visible);
  EXPECT_TRUE(recent.items()[1].visible);
  EXPECT_EQ(recent.items()[1].caption, "/w/a.zd2");
  EXPECT_FALSE(recent.items()[2].visible);
  // An item without an entry keeps the caption given by the constructor, which is the entry's
  // name.
  EXPECT_EQ(recent.items()[2].caption, "RecentFile2");
}

TEST(RecentFiles, MovesAnOpenedEntryToTheTopAndKeepsFour) {
  const auto file = fs::temp_directory_path() / ("pmv_recent_" + std::to_string(::getpid())) / "Pmv_win2.conf";
  fs::remove_all(file.parent_path());
  {
    // These objects live only in this block; the list is read back after they are gone.
    platform::FileSettings settings(file);
    commands::RecentFiles recent(settings);
    // None of the names is listed yet, so each update shifts the entries from position 4, and the
    // first name ends as entry 4.
    for (const char* name : {"/w/1.zd2", "/w/2.zd2", "/w/3.zd2", "/w/4.zd2"}) recent.UpdateFileMenu(name);
    EXPECT_EQ(stored(settings), (std::vector<std::string>{"RecentFile1=/w/4.zd2", "RecentFile2=/w/3.zd2",
                                                           "RecentFile3=/w/2.zd2", "RecentFile4=/w/1.zd2"}));
    // Entry 3 moves to the top; entry 4 stays.
    recent.UpdateFileMenu("/w/2.zd2");
    EXPECT_EQ(stored(settings), (std::vector<std::string>{"RecentFile1=/w/2.zd2", "RecentFile2=/w/4.zd2",
                                                           "RecentFile3=/w/3.zd2", "RecentFile4=/w/1.zd2"}));
    // Entry 1 again changes nothing.
    recent.UpdateFileMenu("/w/2.zd2");
    // The name is found at position 1: no entry is shifted, and entry 1 is stored again with the
    // same value.
    EXPECT_EQ(stored(settings)[0], "RecentFile1=/w/2.zd2");
    EXPECT_EQ(stored(settings)[1], "RecentFile2=/w/4.zd2");
    // A fifth name drops the oldest; letter case makes a different name.
    recent.UpdateFileMenu("/W/1.ZD2");
    // "/w/1.zd2" was entry 4 and differs in case, so the search fails; entry 3 is copied over it.
    EXPECT_EQ(stored(settings), (std::vector<std::string>{"RecentFile1=/W/1.ZD2", "RecentFile2=/w/2.zd2",
                                                           "RecentFile3=/w/4.zd2", "RecentFile4=/w/3.zd2"}));
  }
  // The list survives the program: a new menu shows the stored entries.
  platform::FileSettings settings(file);
  commands::RecentFiles recent(settings);
  recent.GetRecentFiles();
  EXPECT_EQ(recent.items()[1].caption, "/W/1.ZD2");
  EXPECT_EQ(recent.items()[4].caption, "/w/3.zd2");
  EXPECT_TRUE(recent.items()[4].visible);
  // Four entries are kept, so the fifth item stays hidden.
  EXPECT_FALSE(recent.items()[5].visible);
  fs::remove_all(file.parent_path());
}

TEST(RecentFiles, WithoutAFirstEntryTheMenuStaysAsItIs) {
  commands::MemorySettings settings;
  // Only entry 2 is stored. GetRecentFiles tests entry 1 first and returns before it reads the
  // rest.
  settings.set("Recent Files", "RecentFile2", "/w/b.zd2");
  commands::RecentFiles recent(settings);
  recent.GetRecentFiles();
  EXPECT_FALSE(recent.items()[0].visible);
  EXPECT_FALSE(recent.items()[1].visible);
}
