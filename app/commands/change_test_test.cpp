#include "app/commands/change_test.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/commands/page_groups.h"
#include "app/commands/project_path.h"
#include "app/commands/scripted_ports.h"

namespace fs = std::filesystem;

namespace {

class Files : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("pmv_cmpfile_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return folder_ / name;
  }
  fs::path folder_;
};

}  // namespace

TEST_F(Files, CmpfileComparesLineByLine) {
  struct Case {
    const char* first;
    const char* second;
    bool changed;
  };
  const Case cases[] = {
      {"a\r\nb\r\n", "a\r\nb\r\n", false},
      {"a\r\nb\r\n", "a\nb\n", false},  // line ends are not content
      {"a\r\nb\r\n", "a\r\nb\r\nc\r\n", true},
      {"a\r\nb\r\nc\r\n", "a\r\nb\r\n", true},
      {"a\r\nB\r\n", "a\r\nb\r\n", true},
      {"a \r\n", "a\r\n", true},
      {"", "a\r\n", true},
      {"", "", false},
  };
  for (const auto& c : cases) {
    const auto first = write("EDT_PMV.DAT", c.first);
    const auto second = write("ORG_PMV.DAT", c.second);
    EXPECT_EQ(commands::cmpfile(first, second, 0), c.changed) << c.first << " | " << c.second;
  }
}

TEST_F(Files, CmpfileCountsAMissingFileAndFilledDefaultsAsChanged) {
  const auto first = write("EDT_PMV.DAT", "a\r\n");
  const auto second = write("ORG_PMV.DAT", "a\r\n");
  EXPECT_FALSE(commands::cmpfile(first, second, 0));
  EXPECT_TRUE(commands::cmpfile(first, second, 1));
  EXPECT_TRUE(commands::cmpfile(first, folder_ / "ORG_GONE.DAT", 0));
  EXPECT_TRUE(commands::cmpfile(folder_ / "EDT_GONE.DAT", second, 0));
}

TEST(ProjectPath, SplitsFolderAndBaseName) {
  struct Case {
    const char* path;
    const char* folder;
    const char* base;
  };
  const Case cases[] = {
      {"/d/work/quay.zd2", "/d/work/", "quay"},
      {"/d/work/KAI.A.zd2", "/d/work/", "KAI.A"},
      {"quay.zd2", "", "quay"},
      {"/d/work.v2/quay", "/d/work.v2/", "quay"},
      {"/d/.zd2", "/d/", ""},
  };
  for (const auto& c : cases) {
    const auto split = commands::split_project_path(c.path);
    EXPECT_EQ(split.folder, c.folder) << c.path;
    EXPECT_EQ(split.base, c.base) << c.path;
  }
  EXPECT_TRUE(commands::has_project_extension("/d/plan.ZD2"));
  EXPECT_TRUE(commands::has_project_extension("/d/Plan.Xqw"));
  EXPECT_FALSE(commands::has_project_extension("/d/plan.zd"));
  EXPECT_FALSE(commands::has_project_extension("/d/plan.zd2.bak"));
  EXPECT_TRUE(commands::has_old_format_extension("/d/Plan.Xqw"));
}

TEST(PageGroups, CommitsAndFillsInTheirOrder) {
  commands::RecordingPages pages;
  commands::commit_all_pages(pages);
  commands::fill_all_pages(pages);
  const std::vector<std::string> expected = {"put:0", "put:1", "put:2", "put:3", "put:4", "put:9",
                                             "put:10", "put:5", "put:6", "put:7", "put:11", "set:0",
                                             "set:1", "set:2", "set:3", "set:4", "set:9", "set:10",
                                             "set:5", "set:6", "set:7", "set:11"};
  EXPECT_EQ(pages.calls, expected);
}

TEST(PageGroups, CommitsTheVisiblePageOnly) {
  for (int tab = -1; tab <= 12; ++tab) {
    commands::RecordingPages pages;
    pages.set_tab_no(tab);
    commands::commit_visible_page(pages);
    if (tab < 0 || tab == 8 || tab > 11) {
      EXPECT_TRUE(pages.calls.empty()) << tab;
    } else {
      EXPECT_EQ(pages.calls, std::vector<std::string>{"put:" + std::to_string(tab)}) << tab;
    }
  }
  const int entry_of_page[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 4, 4, 7};
  for (int page = 0; page < 12; ++page) EXPECT_EQ(commands::side_menu_entry_of_page(page), entry_of_page[page]);
}
