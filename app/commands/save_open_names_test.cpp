// Save As, Open and the recent files on the real project files of a program
// folder laid out from the shipped data: whatever name the user types, the
// saved project is a file that Open and the recent files open again, and a
// file they cannot open is said to be one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/commands/main_program.h"
#include "app/commands/project_files.h"
#include "app/commands/project_path.h"
#include "app/commands/scripted_ports.h"
#include "platform/text.h"
#include "tests/support/shipped_data.h"

namespace {

namespace fs = std::filesystem;
using commands::Answer;

class SavedProjects : public ::testing::Test {
protected:
  void SetUp() override {
    saved_folder_ = fs::current_path();
    folder_ = fs::temp_directory_path() / ("pmv_saved_projects_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "work");
    test_support::copy_shipped_data(folder_);
  }
  void TearDown() override {
    fs::current_path(saved_folder_);
    fs::remove_all(folder_);
  }

  void start() { ASSERT_EQ(program_.start(folder_), commands::StartResult::Started); }
  fs::path work(const std::string& name) const { return folder_ / "work" / name; }
  // The job title as typed: the file fills it with blanks to its width.
  std::string title() const { return std::string(platform::trim_blanks(project_.data.job_title)); }
  std::string last_message() const { return ui_.messages.empty() ? "" : ui_.messages.back().text; }
  const std::string& recent_item(int item) const {
    return program_.recent_files().items()[static_cast<std::size_t>(item)].caption;
  }

  fs::path saved_folder_;
  fs::path folder_;
  commands::Project project_;
  commands::ScriptedUi ui_;
  commands::RecordingPages pages_{&project_};
  commands::ProjectFiles store_;
  commands::MemorySettings settings_;
  commands::MainProgram program_{project_, ui_, pages_, store_, settings_};
};

TEST_F(SavedProjects, EverySavedProjectEndsInZd2AndOpensAgainThroughOpenAndTheRecentFiles) {
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {
      {"wall2.txt", "wall2.txt.zd2"},
      {"plan.xqw", "plan.xqw.zd2"},  // never the old format's name for a file of the current format
      {"bare", "bare.zd2"},
      {"upper.ZD2", "upper.ZD2"},
  };
  start();
  for (const auto& c : cases) {
    project_.data.job_title = c.typed;
    ui_.files = {work(c.typed)};
    ASSERT_TRUE(program_.file_save_as()) << c.typed;
    const fs::path written = work(c.written);
    EXPECT_TRUE(fs::exists(written)) << c.typed;
    EXPECT_EQ(fs::exists(work(c.typed)), work(c.typed) == written) << c.typed << " is not written";
    const commands::SplitPath split = commands::split_project_path(written.string());
    for (const char* companion : {".KYT", ".PCY", ".HKS"}) {
      EXPECT_TRUE(fs::exists(split.folder + split.base + companion)) << c.typed << companion;
    }
    EXPECT_EQ(recent_item(1), written.string());
    EXPECT_EQ(program_.save_target(), written);

    ASSERT_TRUE(program_.file_new());
    ui_.files = {written};
    program_.file_open();
    EXPECT_EQ(title(), c.typed) << "Open reads " << c.written;
    ASSERT_TRUE(program_.file_new());
    program_.open_recent_file(1);
    EXPECT_EQ(title(), c.typed) << "the recent file reads " << c.written;
  }
  EXPECT_TRUE(ui_.messages.empty()) << last_message();
}

// The name with the extension added is the one asked about and written.
TEST_F(SavedProjects, TheOverwriteQuestionNamesTheFileTheProjectGoesTo) {
  start();
  project_.data.job_title = "FIRST";
  ui_.files = {work("quay.zd2")};
  ASSERT_TRUE(program_.file_save_as());
  project_.data.job_title = "SECOND";
  ui_.files = {work("quay")};
  ui_.answers = {Answer::Cancel};
  EXPECT_FALSE(program_.file_save_as());
  EXPECT_EQ(last_message(), "既存の quay.zd2 に上書きしますか？");
  ui_.answers = {Answer::No};  // the save question: SECOND is dropped
  ASSERT_TRUE(program_.file_new());
  ui_.files = {work("quay.zd2")};
  program_.file_open();
  EXPECT_EQ(title(), "FIRST");
}

TEST_F(SavedProjects, OpenAndARecentFileSayWhenTheyCannotOpenTheFile) {
  ASSERT_TRUE(platform::write_lines(work("notes.txt"), {"not a project"}, platform::LineEnd::CrLf));
  settings_.set("Recent Files", "RecentFile1", work("notes.txt").string());
  settings_.set("Recent Files", "RecentFile2", work("gone.zd2").string());
  start();
  const std::string title = project_.data.job_title;
  const std::string refused = " は開けません。開けるのは拡張子が .zd2 または .xqw のファイルです。";

  ui_.files = {work("notes.txt")};
  program_.file_open();
  EXPECT_EQ(last_message(), work("notes.txt").string() + refused);
  ui_.messages.clear();
  program_.open_recent_file(1);
  EXPECT_EQ(last_message(), work("notes.txt").string() + refused);
  ui_.messages.clear();
  program_.open_recent_file(2);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_NE(last_message().find("gone.zd2"), std::string::npos) << last_message();
  EXPECT_EQ(project_.data.job_title, title);
  EXPECT_EQ(program_.save_target(), commands::MainProgram::untitled());
}

}  // namespace
