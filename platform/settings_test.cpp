/*
 * Sets values through one FileSettings object, then reads them back through a second one on the
 * same file, so what is checked has been through the file.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(FileSettings, KeepsValuesAcrossInstancesInTheOrderOfCreation) {
  const auto file = fs::temp_directory_path() / ("pmv_settings_test_" + std::to_string(::getpid())) / "Pmv_win2.conf";
  // A folder left by an earlier process with the same number would spoil the first default check.
  fs::remove_all(file.parent_path());
  {
    platform::FileSettings settings(file);
    EXPECT_EQ(settings.get("Settings", "CalMode", "0"), "0");
    ASSERT_TRUE(settings.set("Recent Files", "RecentFile1", "/home/a/B.zd2"));
    ASSERT_TRUE(settings.set("Settings", "CalMode", "1"));
    ASSERT_TRUE(settings.set("Recent Files", "RecentFile2", "/home/a/A.zd2"));
    // Setting a key again must replace its value yet keep its place ahead of RecentFile2.
    ASSERT_TRUE(settings.set("Recent Files", "RecentFile1", "/home/a/C=1.zd2"));
  }
  platform::FileSettings settings(file);
  EXPECT_EQ(settings.get("Settings", "CalMode"), "1");
  const auto recent = settings.all("Recent Files");
  ASSERT_EQ(recent.size(), 2U);
  EXPECT_EQ(recent[0], (std::pair<std::string, std::string>{"RecentFile1", "/home/a/C=1.zd2"}));
  EXPECT_EQ(recent[1].first, "RecentFile2");
  EXPECT_TRUE(settings.all("Nothing").empty());
  EXPECT_FALSE(settings.set("Settings", "CalMode", "1\n[Evil]"));
  fs::remove_all(file.parent_path());
}
