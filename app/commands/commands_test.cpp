#include "app/commands/main_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "app/anchorplate/plate_fixture.h"
#include "app/commands/scripted_ports.h"
#include "app/run/chain.h"
#include "platform/text.h"

namespace fs = std::filesystem;
using commands::Answer;

namespace {

std::string read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_all(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

std::vector<std::string> read_crlf(const fs::path& file) { return platform::read_lines(file).value_or(std::vector<std::string>{}); }

// HIKAEBAN.DAT of a run on the hand-checked plate.
std::string plate_loads(std::int16_t case_set, std::int16_t towing) {
  return anchorplate::fixture::loads_file(anchorplate::fixture::loads(case_set, towing));
}

// A stand-in for the project's files. A project file holds the tag "FAKE",
// the title, the mode, the anchorage type and the data version; an added-
// section file the number of user rows. Catalogs give two rows each.
class FakeStore : public commands::ProjectStore {
public:
  std::set<std::string> failing_writes;  // file names whose writes fail
  std::vector<std::string> log;          // "write:<name>", "read:<name>", "convert"

  app::FileResult read_project(const fs::path& file, commands::Project& project) override {
    log.push_back("read:" + file.filename().string());
    const auto lines = platform::read_lines(file);
    if (!lines || lines->size() < 5 || (*lines)[0] != "FAKE") return {false, file.string() + " unreadable"};
    project.data.job_title = (*lines)[1];
    project.data.cal_mode = static_cast<std::int16_t>(std::stoi((*lines)[2]));
    project.data.basic_conditions.anchorage_type = static_cast<std::int16_t>(std::stoi((*lines)[3]));
    project.data.data_version = static_cast<std::int16_t>(std::stoi((*lines)[4]));
    // Optional lines 6 and 7: the normal and the seismic other forces.
    project.data.other_forces = {};
    for (std::size_t c = 0; c < 2 && 5 + c < lines->size(); ++c) {
      auto& rows = c == 0 ? project.data.other_forces.normal_forces : project.data.other_forces.seismic_forces;
      std::istringstream forces((*lines)[5 + c]);
      for (std::size_t r = 0; r < rows.size() && forces >> rows[r].horizontal_force; ++r)
        rows[r].force_name = "外力" + std::to_string(r + 1);
    }
    project.data.data_modified = 0;
    return {};
  }
  app::FileResult write_project(const fs::path& file, commands::Project& project) override {
    const auto& d = project.data;
    return write(file, {"FAKE", d.job_title, std::to_string(d.cal_mode),
                        std::to_string(d.basic_conditions.anchorage_type), "9"});
  }
  app::FileResult write_added(commands::AddedKind kind, const fs::path& file,
                              const commands::Project& project) override {
    const int rows = kind == commands::AddedKind::SteelSheetPiles ? project.steel_sheet_piles.row_count
                     : kind == commands::AddedKind::PcSheetPiles  ? project.pc_sheet_piles.row_count
                                                                  : project.wales.row_count;
    return write(file, {std::to_string(rows - kCatalogRows)});
  }
  app::FileResult load_wales(const fs::path&, const std::optional<commands::Companions>& companions,
                             commands::Project& project) override {
    project.wales.row_count = static_cast<std::int16_t>(kCatalogRows + added(companions, ".HKS"));
    return {};
  }
  app::FileResult load_sheet_piles(const fs::path&, const std::optional<commands::Companions>& companions,
                                   commands::Project& project) override {
    project.steel_sheet_piles.row_count = static_cast<std::int16_t>(kCatalogRows + added(companions, ".KYT"));
    project.pc_sheet_piles.row_count = static_cast<std::int16_t>(kCatalogRows + added(companions, ".PCY"));
    return {};
  }
  app::FileResult load_ties(const fs::path&, commands::Project&) override { return {}; }
  void convert_old_units(commands::Project& project) override {
    log.emplace_back("convert");
    project.data.job_title += " SI";
  }
  std::optional<std::string> refused_engine_inputs(const commands::Project&) override { return std::nullopt; }
  app::FileResult write_engine_inputs(const fs::path& folder, commands::Project& project) override {
    for (const char* name : {"CAL_DAT.DAT", "CAL_NIR.DAT", "CAL_HKE.DAT"}) {
      if (auto result = write(folder / name, {project.data.job_title}); !result) return result;
    }
    return {};
  }
  app::FileResult write_job_header(const fs::path& folder, const commands::Project& project) override {
    return write(folder / "CAL_FILE.INF", {project.data.file_path.string()});
  }

  static constexpr int kCatalogRows = 2;

private:
  app::FileResult write(const fs::path& file, const std::vector<std::string>& lines) {
    log.push_back("write:" + file.filename().string());
    if (failing_writes.count(file.filename().string()) != 0) return {false, file.string() + " not written"};
    EXPECT_TRUE(platform::write_lines(file, lines, platform::LineEnd::CrLf));
    return {};
  }
  static int added(const std::optional<commands::Companions>& companions, const char* extension) {
    if (!companions) return 0;
    const auto lines = platform::read_lines(companions->file(extension));
    return lines && !lines->empty() ? std::stoi((*lines)[0]) : 0;
  }
};

std::string fake_project(const std::string& title, int mode = 0, int anchorage = 0, int version = 9) {
  return "FAKE\r\n" + title + "\r\n" + std::to_string(mode) + "\r\n" + std::to_string(anchorage) + "\r\n" +
         std::to_string(version) + "\r\n";
}

constexpr const char* kChain[] = {"VERILIST", "RQDX1SEK", "EPRESS", "PRESREP", "NEIRE",
                                  "EMBREP",   "HIKAE",    "ANCREP", "RQDX1TRL"};

// A program folder with the template, stub batch programs (each logs its
// start to CHAIN.LOG and exits with the code in <NAME>.CODE, or is killed
// when that file says "kill") and a stub viewer that logs its arguments.
class Commands : public ::testing::Test {
protected:
  void SetUp() override {
    saved_folder_ = fs::current_path();
    folder_ = fs::temp_directory_path() / ("pmv_commands_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "work");
    write_all(folder_ / platform::cp932_to_utf8(commands::kTemplateName), fake_project("TEMPLATE"));
    for (const char* name : kChain) {
      write_stub(name, std::string("echo ") + name + " >> CHAIN.LOG\n"
                       "code=$(cat " + name + ".CODE 2>/dev/null || echo 0)\n"
                       "[ \"$code\" = kill ] && kill -KILL $$\n"
                       "exit $code\n");
    }
    write_stub("VIEWQVE2", "echo \"$@\" >> VIEWER.LOG\n");
    pages_.on_put = [this](commands::PageProcedure page) {
      if (page == commands::PageProcedure::Sekkei && !typed_title_.empty()) project_.data.job_title = typed_title_;
    };
  }
  // The anchor-plate check makes the program folder the current folder.
  void TearDown() override {
    fs::current_path(saved_folder_);
    fs::remove_all(folder_);
  }

  void write_stub(const std::string& name, const std::string& body) {
    write_all(folder_ / name, "#!/bin/sh\n" + body);
    ::chmod((folder_ / name).c_str(), 0755);
  }
  void start() { ASSERT_EQ(program_.start(folder_), commands::StartResult::Started); }
  // The user types a new title on the first page.
  void edit_title(const std::string& title) { typed_title_ = title; }
  std::string chain_log() { return read_all(folder_ / "CHAIN.LOG"); }
  bool exists(const std::string& name) { return fs::exists(folder_ / name); }
  std::string last_message() { return ui_.messages.empty() ? "" : ui_.messages.back().text; }

  fs::path saved_folder_;
  fs::path folder_;
  commands::Project project_;
  commands::ScriptedUi ui_;
  commands::RecordingPages pages_{&project_};
  FakeStore store_;
  commands::MemorySettings settings_;
  commands::MainProgram program_{project_, ui_, pages_, store_, settings_};
  std::string typed_title_;
};

}  // namespace

// ---- Start-up and close -----------------------------------------------------

TEST_F(Commands, StartUpOpensTheTemplateWithoutAQuestionAndClearsOldWorkFiles) {
  write_all(folder_ / "SYSVER.DAT", "\"2.1.0\",x\r\n");
  for (const char* name : {"CAL_PMV.DAT", "ORG_PMV.DAT", "CAL_NIR.DAT", "HIKAEBAN.DAT", "ORG_KYT.DAT"})
    write_all(folder_ / name, "old\r\n");
  start();
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(project_.data.sys_version, "2.1.0");
  EXPECT_EQ(project_.data.job_title, "TEMPLATE");
  EXPECT_FALSE(exists("CAL_PMV.DAT"));
  EXPECT_FALSE(exists("CAL_NIR.DAT"));
  EXPECT_FALSE(exists("HIKAEBAN.DAT"));
  EXPECT_EQ(read_all(folder_ / "ORG_PMV.DAT"), fake_project("TEMPLATE"));  // written again by New
  EXPECT_EQ(ui_.captions.back(), "Velmora２ - 無題");
  EXPECT_EQ(program_.save_target(), commands::MainProgram::untitled());
  EXPECT_EQ(project_.data.file_dir, fs::path());
  EXPECT_EQ(pages_.tab_no(), 0);
  EXPECT_FALSE(program_.project_changed());
}

TEST_F(Commands, TheOpenDialogStartsInTheFolderOfTheNewestRecentFile) {
  settings_.set("Recent Files", "RecentFile1", "/d/work/quay.zd2");
  start();
  EXPECT_EQ(project_.data.file_dir, fs::path("/d/work/"));
  EXPECT_TRUE(program_.recent_files().items()[1].visible);
  program_.file_open();
  ASSERT_EQ(ui_.dialogs.size(), 1U);
  EXPECT_EQ(ui_.dialogs[0].folder, fs::path("/d/work/"));
  EXPECT_EQ(ui_.dialogs[0].file_name, commands::MainProgram::untitled().string());
}

// The dialogs start in the last project's folder. With none, Open starts in
// the program folder, where a new user finds the samples; Save As never
// starts there, where the template and the samples lie: the home folder
// stands in for it and for no project at all.
TEST_F(Commands, FileDialogsStartInTheLastProjectsFolderElseWhereTheyAreOfUse) {
  const fs::path home = folder_ / "work" / "home";
  const std::string saved_home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  ::setenv("HOME", home.c_str(), 1);
  struct Case {
    const char* newest_recent_file;  // empty: none
    fs::path open_folder;
    fs::path save_as_folder;
  };
  const Case cases[] = {
      {"", folder_, home}, {"/d/work/quay.zd2", "/d/work/", "/d/work/"}, {"program-folder", folder_ / "", home}};
  for (const Case& c : cases) {
    const std::string recent = std::string(c.newest_recent_file) == "program-folder"
                                   ? (folder_ / "SAMPLE.zd2").string()
                                   : std::string(c.newest_recent_file);
    commands::MemorySettings settings;
    if (!recent.empty()) settings.set("Recent Files", "RecentFile1", recent);
    commands::ScriptedUi ui;
    commands::MainProgram program{project_, ui, pages_, store_, settings};
    ASSERT_EQ(program.start(folder_), commands::StartResult::Started);
    program.file_open();
    program.file_save_as();
    ASSERT_EQ(ui.dialogs.size(), 2U) << recent;
    EXPECT_EQ(ui.dialogs[0].folder, c.open_folder) << "Open after " << recent;
    EXPECT_EQ(ui.dialogs[1].folder, c.save_as_folder) << "Save As after " << recent;
    program.unload();
  }
  ::setenv("HOME", saved_home.c_str(), 1);
}

TEST_F(Commands, SavingOverAFileOfTheProgramFolderIsRefusedAndAnotherNameIsAsked) {
  start();
  const auto sample = folder_ / "SAMPLE.zd2";
  write_all(sample, fake_project("SAMPLE"));
  ui_.files = {sample};
  program_.file_open();
  edit_title("EDITED");

  // Save of the open sample: refused, then Save As, where the template is
  // refused too before a name elsewhere is taken.
  const auto template_file = folder_ / platform::cp932_to_utf8(commands::kTemplateName);
  const auto mine = folder_ / "work" / "mine.zd2";
  ui_.files = {template_file, mine};
  ui_.messages.clear();
  EXPECT_TRUE(program_.file_save());
  ASSERT_EQ(ui_.messages.size(), 2U);
  EXPECT_NE(ui_.messages[0].text.find("SAMPLE.zd2"), std::string::npos);
  EXPECT_NE(ui_.messages[1].text.find(commands::kTemplateName), std::string::npos);
  EXPECT_NE(ui_.messages[1].text.find("プログラムフォルダ"), std::string::npos);
  EXPECT_EQ(read_all(sample), fake_project("SAMPLE"));
  EXPECT_EQ(read_all(template_file), fake_project("TEMPLATE"));
  EXPECT_EQ(read_all(mine), fake_project("EDITED"));
  EXPECT_EQ(program_.save_target(), mine);
}

TEST_F(Commands, TheStoredModeIsAppliedByNewAndStoredAgainAtTheEnd) {
  settings_.set("Settings", "CalMode", "1");
  start();
  EXPECT_EQ(project_.data.cal_mode, 1);
  EXPECT_NE(std::find(pages_.calls.begin(), pages_.calls.end(), "mode:1"), pages_.calls.end());
  EXPECT_FALSE(program_.project_changed());  // the snapshot was taken after the switch
  pages_.mode_menu(0);
  program_.unload();
  EXPECT_EQ(settings_.get("Settings", "CalMode"), "0");
}

TEST_F(Commands, OpenAndNewTurnTheWindowToTheModeOfTheirProject) {
  start();
  const auto file = folder_ / "work" / "River.zd2";
  write_all(file, fake_project("RIVER", 1));
  ui_.files = {file};
  pages_.calls.clear();
  program_.file_open();
  EXPECT_EQ(project_.data.cal_mode, 1);
  EXPECT_NE(std::find(pages_.calls.begin(), pages_.calls.end(), "mode:1"), pages_.calls.end());
  EXPECT_FALSE(program_.project_changed());

  // New with the port mode of the settings and of the template turns the
  // window back from the river project.
  pages_.calls.clear();
  program_.file_new();
  EXPECT_EQ(project_.data.cal_mode, 0);
  EXPECT_NE(std::find(pages_.calls.begin(), pages_.calls.end(), "mode:0"), pages_.calls.end());
}

TEST_F(Commands, ASecondInstanceIsRefusedAndLeavesTheSettingsAlone) {
  start();
  commands::Project other_project;
  commands::ScriptedUi other_ui;
  commands::RecordingPages other_pages;
  FakeStore other_store;
  commands::MainProgram other(other_project, other_ui, other_pages, other_store, settings_);
  settings_.set("Settings", "CalMode", "1");
  EXPECT_EQ(other.start(folder_), commands::StartResult::SecondInstance);
  ASSERT_EQ(other_ui.messages.size(), 1U);
  EXPECT_EQ(other_ui.messages[0].text, "このアプリケーションは既に起動しています。");
  EXPECT_EQ(other_ui.messages[0].title, "ロードエラー");
  EXPECT_TRUE(other.query_unload());
  other.unload();
  EXPECT_EQ(settings_.get("Settings", "CalMode"), "1");
  EXPECT_TRUE(other_store.log.empty());
}

TEST_F(Commands, AnUnreadableTemplateEndsStartUpWithAMessageNamingIt) {
  write_all(folder_ / platform::cp932_to_utf8(commands::kTemplateName), "garbage\r\n");
  EXPECT_EQ(program_.start(folder_), commands::StartResult::Failed);
  ASSERT_EQ(ui_.messages.size(), 1U);
  EXPECT_NE(ui_.messages[0].text.find(platform::cp932_to_utf8(commands::kTemplateName)), std::string::npos);
}

TEST_F(Commands, ClosingAsksOnlyWhenChangedAndCancelKeepsTheWindow) {
  start();
  EXPECT_TRUE(program_.query_unload());
  EXPECT_TRUE(ui_.messages.empty());

  edit_title("EDITED");
  ui_.answers = {Answer::Cancel};
  EXPECT_FALSE(program_.query_unload());
  EXPECT_EQ(last_message(), "検討条件が更新されています。保存しますか？");
  EXPECT_EQ(ui_.messages.back().title, "保存確認");
  EXPECT_EQ(ui_.messages.back().default_button, 1);

  ui_.answers = {Answer::No};
  EXPECT_TRUE(program_.query_unload());
}

TEST_F(Commands, YesWhoseSaveAsIsCancelledKeepsTheWindowOpen) {
  start();
  edit_title("EDITED");
  ui_.answers = {Answer::Yes};
  ui_.files = {std::nullopt};
  EXPECT_FALSE(program_.query_unload());
  EXPECT_EQ(ui_.dialogs.back().mode, commands::FileDialog::Mode::Save);

  const auto file = folder_ / "work" / "plan.zd2";
  ui_.answers = {Answer::Yes};
  ui_.files = {file};
  EXPECT_TRUE(program_.query_unload());
  EXPECT_EQ(read_all(file), fake_project("EDITED"));
}

// ---- New, Open, a recent file -------------------------------------------------

TEST_F(Commands, NewAndOpenAskBeforeReplacingAChangedProject) {
  start();
  edit_title("EDITED");
  ui_.answers = {Answer::Cancel};
  EXPECT_FALSE(program_.file_new());
  EXPECT_EQ(last_message(), "現在開いているデータが保存されていません。保存しますか？");
  EXPECT_EQ(project_.data.job_title, "EDITED");

  // Yes, then a cancelled Save As: the edits stay.
  ui_.answers = {Answer::Yes};
  ui_.files = {std::nullopt};
  program_.file_open();
  EXPECT_EQ(ui_.dialogs.size(), 1U);  // only the Save As dialog
  EXPECT_EQ(project_.data.job_title, "EDITED");

  ui_.answers = {Answer::No};
  typed_title_.clear();
  EXPECT_TRUE(program_.file_new());
  EXPECT_EQ(project_.data.job_title, "TEMPLATE");
}

TEST_F(Commands, OpenReadsTheProjectAndItsCompanionsAndDeletesTheLastRunsOutput) {
  start();
  const auto file = folder_ / "work" / "Quay.ZD2";
  write_all(file, fake_project("QUAY", 1, 2));
  write_all(folder_ / "work" / "Quay.KYT", "3\r\n");
  write_all(folder_ / "work" / "Quay.HKS", "1\r\n");
  for (const char* name : {"RQDX1001.PDT", "VERILIST.PDT", "KEKKA1.DAT", "HIKAEBAN.DAT", "KEKKA.DAT"})
    write_all(folder_ / name, "x\r\n");
  ui_.files = {file};
  program_.file_open();

  EXPECT_EQ(ui_.dialogs[0].filter, "Velmora２ (*.zd2)|*.zd2|Velmora (*.xqw)|*.xqw");
  EXPECT_EQ(project_.data.job_title, "QUAY");
  EXPECT_EQ(project_.steel_sheet_piles.row_count, FakeStore::kCatalogRows + 3);
  EXPECT_EQ(project_.wales.row_count, FakeStore::kCatalogRows + 1);
  EXPECT_EQ(project_.pc_sheet_piles.row_count, FakeStore::kCatalogRows);
  EXPECT_EQ(project_.data.file_dir, fs::path((folder_ / "work").string() + "/"));
  EXPECT_EQ(project_.data.file_base, fs::path("Quay"));
  EXPECT_EQ(ui_.captions.back(), "Velmora２ - Quay");
  EXPECT_EQ(program_.save_target(), file);
  EXPECT_EQ(program_.recent_files().items()[1].caption, file.string());
  EXPECT_FALSE(exists("RQDX1001.PDT"));
  EXPECT_FALSE(exists("VERILIST.PDT"));
  EXPECT_FALSE(exists("KEKKA1.DAT"));
  EXPECT_FALSE(exists("HIKAEBAN.DAT"));
  EXPECT_TRUE(exists("KEKKA.DAT"));
  EXPECT_EQ(pages_.tab_no(), 0);
  EXPECT_FALSE(program_.project_changed());
}

// The calculation takes only positive other forces: a project whose page
// shows a negative one says so once on opening, naming each such row as the
// page numbers it.
TEST_F(Commands, OpeningAProjectWithANegativeOtherForceSaysSoOnceAndNamesTheRow) {
  start();
  const auto negative = folder_ / "work" / "Negative.zd2";
  write_all(negative, fake_project("NEG") + "5 0 -2 3\r\n-1.5\r\n");
  const auto positive = folder_ / "work" / "Positive.zd2";
  write_all(positive, fake_project("POS") + "5 3\r\n0.0004 -0.0004\r\n");
  ui_.files = {negative, positive};
  program_.file_open();
  ASSERT_EQ(ui_.messages.size(), 1U);
  const std::string& text = ui_.messages[0].text;
  EXPECT_EQ(ui_.messages[0].title, "その他外力");
  EXPECT_NE(text.find("計算では正の水平力だけを扱います"), std::string::npos) << text;
  EXPECT_NE(text.find("常時 No.2　外力3　水平力 -2.000 kN/m"), std::string::npos) << text;
  EXPECT_NE(text.find("地震時 No.1　外力1　水平力 -1.500 kN/m"), std::string::npos) << text;
  EXPECT_EQ(text.find("No.3"), std::string::npos) << "positive forces are not listed";
  EXPECT_EQ(project_.data.other_forces.normal_forces[2].horizontal_force, -2.0) << "the row stays";

  ui_.messages.clear();
  program_.file_open();
  EXPECT_EQ(project_.data.job_title, "POS");
  EXPECT_TRUE(ui_.messages.empty()) << "positive forces and forces too small to show";
}

TEST_F(Commands, OpenRefusesOtherExtensionsAndKeepsTheProjectWhenTheFileIsUnreadable) {
  start();
  write_all(folder_ / "work" / "plan.zd2.bak", fake_project("BAK"));
  write_all(folder_ / "work" / "broken.zd2", "not a project\r\n");
  ui_.files = {folder_ / "work" / "plan.zd2.bak", folder_ / "work" / "broken.zd2"};
  program_.file_open();
  ASSERT_EQ(ui_.messages.size(), 1U);
  EXPECT_NE(last_message().find("plan.zd2.bak"), std::string::npos);
  program_.file_open();
  EXPECT_EQ(project_.data.job_title, "TEMPLATE");
  EXPECT_EQ(program_.save_target(), commands::MainProgram::untitled());
  ASSERT_EQ(ui_.messages.size(), 2U);
  EXPECT_NE(last_message().find("broken.zd2"), std::string::npos);
  EXPECT_FALSE(program_.recent_files().items()[1].visible);
}

TEST_F(Commands, AnOldFileIsConvertedCountsAsChangedAndIsNeverOverwrittenSilently) {
  start();
  const auto old_file = folder_ / "work" / "plan.xqw";
  const auto new_file = folder_ / "work" / "plan.zd2";
  write_all(old_file, fake_project("OLD", 0, 0, 2));
  write_all(new_file, fake_project("OTHER"));
  ui_.files = {old_file};
  program_.file_open();
  EXPECT_EQ(store_.log.back(), "convert");
  EXPECT_EQ(project_.data.job_title, "OLD SI");
  EXPECT_EQ(program_.save_target(), new_file);
  EXPECT_EQ(program_.recent_files().items()[1].caption, old_file.string());
  EXPECT_TRUE(program_.project_changed());

  // Save goes through Save As, which proposes plan in the old file's folder
  // and asks before overwriting the existing plan.zd2.
  ui_.files = {new_file};
  ui_.answers = {Answer::Cancel};
  EXPECT_FALSE(program_.file_save());
  EXPECT_EQ(ui_.dialogs.back().folder, fs::path((folder_ / "work").string() + "/"));
  EXPECT_EQ(ui_.dialogs.back().file_name, "plan");
  EXPECT_EQ(last_message(), "既存の plan.zd2 に上書きしますか？");
  EXPECT_EQ(read_all(new_file), fake_project("OTHER"));

  ui_.files = {new_file};
  ui_.answers = {Answer::Yes};
  EXPECT_TRUE(program_.file_save());
  EXPECT_EQ(read_all(new_file), fake_project("OLD SI"));
  EXPECT_FALSE(program_.project_changed());
}

TEST_F(Commands, ARecentFileOpensWithoutTheDialog) {
  const auto file = folder_ / "work" / "a.zd2";
  write_all(file, fake_project("A"));
  settings_.set("Recent Files", "RecentFile1", file.string());
  settings_.set("Recent Files", "RecentFile2", (folder_ / "work" / "b.dat").string());
  start();
  program_.open_recent_file(2);
  EXPECT_EQ(project_.data.job_title, "TEMPLATE");
  program_.open_recent_file(1);
  EXPECT_TRUE(ui_.dialogs.empty());
  EXPECT_EQ(project_.data.job_title, "A");
  EXPECT_EQ(project_.data.file_path, file);
}

TEST_F(Commands, ARecentFileChosenBeforeASaveAsAtTheQuestionIsTheOneOpened) {
  const auto a = folder_ / "work" / "a.zd2";
  const auto b = folder_ / "work" / "b.zd2";
  write_all(a, fake_project("A"));
  write_all(b, fake_project("B"));
  settings_.set("Recent Files", "RecentFile1", a.string());
  settings_.set("Recent Files", "RecentFile2", b.string());
  start();
  edit_title("EDITED");
  // Yes saves the untitled project under a new name, which becomes item 1.
  const auto saved = folder_ / "work" / "c.zd2";
  ui_.answers = {Answer::Yes};
  ui_.files = {saved};
  program_.open_recent_file(2);
  EXPECT_EQ(read_all(saved), fake_project("EDITED"));
  EXPECT_EQ(project_.data.file_path, b);
  EXPECT_EQ(project_.data.job_title, "B");
  EXPECT_EQ(program_.recent_files().items()[1].caption, b.string());
  EXPECT_EQ(program_.recent_files().items()[2].caption, saved.string());
}

// ---- Save and Save As ---------------------------------------------------------

TEST_F(Commands, SaveWritesTheProjectItsCompanionsAndANewSnapshot) {
  start();
  const auto file = folder_ / "work" / "plan.zd2";
  ui_.files = {file};
  EXPECT_TRUE(program_.file_save());  // untitled: runs Save As
  EXPECT_EQ(project_.data.file_path, file);
  EXPECT_EQ(program_.recent_files().items()[1].caption, file.string());
  for (const char* name : {"plan.KYT", "plan.PCY", "plan.HKS"}) EXPECT_TRUE(fs::exists(folder_ / "work" / name));

  edit_title("EDITED");
  pages_.calls.clear();
  project_.data.data_modified = 1;
  EXPECT_TRUE(program_.file_save());
  EXPECT_EQ(pages_.calls, std::vector<std::string>{"put:0"});  // the visible page only
  EXPECT_EQ(ui_.dialogs.size(), 1U);
  EXPECT_EQ(read_all(file), fake_project("EDITED"));
  EXPECT_EQ(project_.data.data_modified, 0);
  EXPECT_FALSE(program_.project_changed());
}

TEST_F(Commands, SaveAsAsksBeforeOverwritingAndNoShowsTheDialogAgain) {
  start();
  const auto taken = folder_ / "work" / "plan.zd2";
  write_all(taken, fake_project("OTHER"));
  const auto fresh = folder_ / "work" / "plan2.zd2";
  ui_.files = {taken, fresh};
  ui_.answers = {Answer::No};
  EXPECT_TRUE(program_.file_save_as());
  ASSERT_EQ(ui_.dialogs.size(), 2U);
  EXPECT_EQ(ui_.dialogs[1].folder, fs::path((folder_ / "work").string() + "/"));
  EXPECT_EQ(ui_.dialogs[1].file_name, "plan.zd2");
  EXPECT_EQ(ui_.messages[0].title, "名前を付けて保存");
  EXPECT_EQ(read_all(taken), fake_project("OTHER"));
  EXPECT_EQ(read_all(fresh), fake_project("TEMPLATE"));
  EXPECT_EQ(ui_.captions.back(), "Velmora２ - plan2");
}

TEST_F(Commands, SaveAsRefusesANameWithoutABaseNameAndAsksAgain) {
  start();
  const auto work = folder_ / "work";
  const auto fresh = work / "plan.zd2";
  ui_.files = {work / ".zd2", work / "  .zd2", fresh};
  EXPECT_TRUE(program_.file_save_as());
  ASSERT_EQ(ui_.messages.size(), 2U);
  EXPECT_EQ(ui_.messages[0].title, "名前を付けて保存");
  EXPECT_NE(ui_.messages[0].text.find("ファイル名を入力してください"), std::string::npos);
  ASSERT_EQ(ui_.dialogs.size(), 3U);
  EXPECT_EQ(ui_.dialogs[1].file_name, "") << "the dialog comes back without the refused name";
  EXPECT_FALSE(fs::exists(work / ".zd2"));
  EXPECT_FALSE(fs::exists(work / ".KYT"));
  EXPECT_EQ(read_all(fresh), fake_project("TEMPLATE"));
  EXPECT_EQ(ui_.captions.back(), "Velmora２ - plan");
}

TEST_F(Commands, AFailedSaveIsReportedAndTheProjectStaysChanged) {
  start();
  edit_title("EDITED");
  store_.failing_writes = {"plan.zd2"};
  ui_.files = {folder_ / "work" / "plan.zd2"};
  EXPECT_FALSE(program_.file_save_as());
  ASSERT_EQ(ui_.messages.size(), 1U);
  EXPECT_NE(last_message().find("plan.zd2"), std::string::npos);
  EXPECT_EQ(program_.save_target(), commands::MainProgram::untitled());
  EXPECT_TRUE(program_.project_changed());
}

// ---- Run ----------------------------------------------------------------------

TEST_F(Commands, RunWritesTheInputsStartsTheNineProgramsInOrderAndShowsTheResults) {
  start();
  write_all(folder_ / "RQDX1001.PDT", "old\r\n");
  write_all(folder_ / "HIKAEBAN.DAT", "old\r\n");
  write_all(folder_ / "KEKKA1.DAT", "old\r\n");
  std::string log_when_results_shown;
  ui_.on_results = [&] { log_when_results_shown = chain_log(); };
  const auto outcome = program_.run();

  EXPECT_EQ(outcome.stage, commands::RunOutcome::Stage::Completed);
  EXPECT_EQ(log_when_results_shown,
            "VERILIST\nRQDX1SEK\nEPRESS\nPRESREP\nNEIRE\nEMBREP\nHIKAE\nANCREP\nRQDX1TRL\n");
  for (const char* name : {"CAL_PMV.DAT", "KOUYAITA.APD", "PCYAITA.APD", "HROKS.APD", "CAL_DAT.DAT",
                           "CAL_NIR.DAT", "CAL_HKE.DAT", "CAL_FILE.INF", "KEKKA1.DAT"})
    EXPECT_TRUE(exists(name)) << name;
  EXPECT_FALSE(exists("RQDX1001.PDT"));
  EXPECT_FALSE(exists("HIKAEBAN.DAT"));
  EXPECT_EQ(ui_.window_enabled, (std::vector<bool>{false, true}));
  EXPECT_TRUE(ui_.messages.empty());  // unchanged input: no question
  EXPECT_EQ(ui_.plate_results_shown, 0);
}

TEST_F(Commands, CancelAtTheSaveQuestionWritesNoInputFile) {
  start();
  edit_title("EDITED");
  ui_.answers = {Answer::Cancel};
  const auto outcome = program_.run();
  EXPECT_EQ(outcome.stage, commands::RunOutcome::Stage::Cancelled);
  EXPECT_EQ(last_message(), "検討条件が更新されています。保存しますか？");
  for (const char* name : {"CAL_PMV.DAT", "KOUYAITA.APD", "CAL_DAT.DAT", "CAL_NIR.DAT", "CAL_HKE.DAT",
                           "CAL_FILE.INF", "CHAIN.LOG"})
    EXPECT_FALSE(exists(name)) << name;
  EXPECT_TRUE(ui_.window_enabled.empty());
}

TEST_F(Commands, NoAtTheSaveQuestionRunsTheUnsavedInput) {
  start();
  edit_title("EDITED");
  ui_.answers = {Answer::No};
  EXPECT_EQ(program_.run().stage, commands::RunOutcome::Stage::Completed);
  EXPECT_EQ(read_all(folder_ / "CAL_DAT.DAT"), "EDITED\r\n");
  EXPECT_EQ(read_all(folder_ / "CAL_FILE.INF"), commands::MainProgram::untitled().string() + "\r\n");
}

TEST_F(Commands, YesWhoseSaveAsIsCancelledStillRunsTheUnsavedInput) {
  start();
  edit_title("EDITED");
  ui_.answers = {Answer::Yes};
  ui_.files = {std::nullopt};
  EXPECT_EQ(program_.run().stage, commands::RunOutcome::Stage::Completed);
  EXPECT_EQ(ui_.dialogs.size(), 1U);
  EXPECT_EQ(read_all(folder_ / "CAL_DAT.DAT"), "EDITED\r\n");
  EXPECT_EQ(read_all(folder_ / "CAL_FILE.INF"), commands::MainProgram::untitled().string() + "\r\n");
}

TEST_F(Commands, AFailedProgramStopsTheChainAndTheWindowComesBack) {
  struct Case {
    const char* program;
    const char* code;  // exit code, "kill", or nullptr for a missing program
    const char* last_started;
    bool reshown;
    const char* message_start;  // the main program's box names the step
  };
  const Case cases[] = {
      {"EPRESS", "1", "EPRESS", true, "土圧強度計算 (EPRESS) で計算を中止しました。"},
      {"PRESREP", "1", "PRESREP", false, "土圧強度計算書作成 (PRESREP) で計算を中止しました。"},
      {"HIKAE", "3", "HIKAE", true, "タイ材、控え工の検討 (HIKAE) が異常終了しました"},
      {"NEIRE", nullptr, "PRESREP", false, "根入れ長の計算 (NEIRE) のプログラムが見つかりません。"},
      {"ANCREP", "kill", "ANCREP", false, "報告書作成 (ANCREP) が異常終了しました"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    TearDown();
    SetUp();
    commands::Project project;
    commands::ScriptedUi ui;
    commands::RecordingPages pages(&project);
    FakeStore store;
    commands::MainProgram program(project, ui, pages, store, settings_);
    ASSERT_EQ(program.start(folder_), commands::StartResult::Started);
    if (c.code) {
      write_all(folder_ / (std::string(c.program) + ".CODE"), c.code);
    } else {
      fs::remove(folder_ / c.program);
    }
    pages.select_side_menu(8);  // the other-forces page (7) is visible
    pages.calls.clear();

    const auto outcome = program.run();
    EXPECT_EQ(outcome.stage, commands::RunOutcome::Stage::ChainStopped);
    EXPECT_EQ(outcome.chain.failed_program, c.program);
    const std::string log = read_all(folder_ / "CHAIN.LOG");
    EXPECT_TRUE(log.ends_with(std::string(c.last_started) + "\n")) << log;
    EXPECT_EQ(ui.results_shown, 0);
    EXPECT_EQ(ui.window_enabled, (std::vector<bool>{false, true}));
    const bool reshown = std::find(pages.calls.begin(), pages.calls.end(), "menu:8") != pages.calls.end();
    EXPECT_EQ(reshown, c.reshown);
    ASSERT_EQ(ui.messages.size(), 1U);
    EXPECT_TRUE(ui.messages[0].text.starts_with(c.message_start));
    EXPECT_EQ(ui.messages[0].title, "計算実行");
    EXPECT_EQ(ui.messages[0].icon, commands::Icon::Critical);
    // The status bar said which step ran, up to the one that stopped, and is
    // cleared when the run ends.
    ASSERT_GE(ui.progress.size(), 2U);
    EXPECT_NE(ui.progress[ui.progress.size() - 2].find(std::string("(") + c.program + ")"), std::string::npos);
    EXPECT_EQ(ui.progress.back(), "");
  }
}

// A person sees the display: Run starts only when the dialog program that
// shows the batch programs' questions starts there; else the window says why
// and nothing is written or started.
TEST_F(Commands, RunStartsOnlyWhenTheDialogProgramCanShowTheQuestions) {
  struct Case {
    const char* dialog_program;  // PMVDLG's body; nullptr: none in the folder
    commands::RunOutcome::Stage stage;
    const char* message_part;
  };
  const Case cases[] = {
      {nullptr, commands::RunOutcome::Stage::NoDialogs, "PMVDLG がプログラムフォルダにありません"},
      {"exit 3\n", commands::RunOutcome::Stage::NoDialogs, "PMVDLG を起動できません"},
      {"echo nothing > \"$1\"\n", commands::RunOutcome::Stage::NoDialogs, "PMVDLG を起動できません"},
      {"[ \"$2\" = probe ] && echo ready > \"$1\"\n", commands::RunOutcome::Stage::Completed, nullptr},
  };
  const char* old_platform = std::getenv("QT_QPA_PLATFORM");
  const std::string saved_platform = old_platform != nullptr ? old_platform : "";
  ::unsetenv("QT_QPA_PLATFORM");
  ::unsetenv("PMV_SCRIPT");
  ::setenv("DISPLAY", ":99", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialog_program != nullptr ? c.dialog_program : "none");
    TearDown();
    SetUp();
    if (c.dialog_program != nullptr) write_stub("PMVDLG", c.dialog_program);
    commands::Project project;
    commands::ScriptedUi ui;
    commands::RecordingPages pages(&project);
    FakeStore store;
    commands::MainProgram program(project, ui, pages, store, settings_);
    ASSERT_EQ(program.start(folder_), commands::StartResult::Started);

    EXPECT_EQ(program.run().stage, c.stage);
    if (c.message_part == nullptr) {
      EXPECT_TRUE(ui.messages.empty());
      continue;
    }
    ASSERT_EQ(ui.messages.size(), 1U);
    EXPECT_NE(ui.messages[0].text.find(c.message_part), std::string::npos)
        << platform::cp932_to_utf8(ui.messages[0].text);
    EXPECT_EQ(ui.messages[0].title, "計算実行");
    EXPECT_EQ(ui.messages[0].icon, commands::Icon::Critical);
    EXPECT_TRUE(ui.window_enabled.empty());
    for (const char* name : {"CAL_PMV.DAT", "CAL_DAT.DAT", "CAL_FILE.INF", "CHAIN.LOG"})
      EXPECT_FALSE(exists(name)) << name;
  }
  ::unsetenv("DISPLAY");
  if (old_platform != nullptr) ::setenv("QT_QPA_PLATFORM", saved_platform.c_str(), 1);
}

TEST_F(Commands, AnAnchorPlateRunOffersTheSectionCheck) {
  write_all(folder_ / platform::cp932_to_utf8(commands::kTemplateName), fake_project("PLATE", 0, 1));
  start();
  project_.data.anchor_plate = anchorplate::fixture::plate(anchorplate::kAllowableStresses);
  // The anchorage engine leaves the plate's loads at the end of the chain.
  ui_.on_results = [&] { write_all(folder_ / "HIKAEBAN.DAT", plate_loads(1, 0)); };
  int flag_during_check = -1;
  ui_.on_plate_results = [&](const anchorplate::PlateResults&) { flag_during_check = project_.data.hkeban_from_run; };
  ui_.answers = {Answer::Yes};
  EXPECT_EQ(program_.run().stage, commands::RunOutcome::Stage::Completed);
  EXPECT_EQ(last_message(), "引き続き、控え版の断面計算を行いますか？");
  EXPECT_EQ(flag_during_check, 1);
  EXPECT_EQ(project_.data.hkeban_from_run, 0);
  EXPECT_TRUE(exists("RQDX3031.PDT"));
  // Run disabled the window; the check enables it after its window, Run once more.
  EXPECT_EQ(ui_.window_enabled, (std::vector<bool>{false, true, true}));
}

TEST_F(Commands, NoAtTheAnchorPlateQuestionEndsTheRun) {
  write_all(folder_ / platform::cp932_to_utf8(commands::kTemplateName), fake_project("PLATE", 0, 1));
  start();
  ui_.on_results = [&] { write_all(folder_ / "HIKAEBAN.DAT", plate_loads(1, 0)); };
  ui_.answers = {Answer::No};
  program_.run();
  EXPECT_EQ(ui_.plate_results_shown, 0);
  EXPECT_FALSE(exists("RQDX3031.PDT"));
}

// ---- The anchor-plate check --------------------------------------------------

class PlateCheck : public Commands {
protected:
  void SetUp() override {
    Commands::SetUp();
    write_all(folder_ / platform::cp932_to_utf8(commands::kTemplateName), fake_project("PLATE", 0, 1));
    start();
    project_.data.anchor_plate = anchorplate::fixture::plate(anchorplate::kAllowableStresses);
    write_all(folder_ / "HIKAEBAN.DAT", plate_loads(2, 1));
    ui_.on_plate_results = [this](const anchorplate::PlateResults& results) { shown_ = results; };
    pages_.calls.clear();
  }
  std::size_t puts() const {
    return static_cast<std::size_t>(std::count_if(pages_.calls.begin(), pages_.calls.end(),
                                                  [](const std::string& c) { return c.starts_with("put:"); }));
  }

  anchorplate::PlateResults shown_;
};

TEST_F(PlateCheck, WithoutTheLoadsOfARunNothingHappensButTheMessage) {
  fs::remove(folder_ / "HIKAEBAN.DAT");
  for (const std::int16_t from_run : {std::int16_t{0}, std::int16_t{1}}) {
    ui_.messages.clear();
    project_.data.hkeban_from_run = from_run;
    program_.anchor_plate_check();
    ASSERT_EQ(ui_.messages.size(), 1U);
    EXPECT_EQ(ui_.messages[0].text,
              "矢板の計算が実行されていません。控え版の断面計算の前に矢板の計算を行ってください。");
    EXPECT_EQ(ui_.messages[0].title, "断面計算");
  }
  EXPECT_EQ(puts(), 0U);
  EXPECT_TRUE(ui_.window_enabled.empty());
  for (const char* name : {"CAL_PMV.DAT", "CAL_DAT.DAT", "RQDX3031.PDT"}) EXPECT_FALSE(exists(name)) << name;
}

TEST_F(PlateCheck, StartedByTheUserItWritesTheInputFilesChecksAndShowsTheResults) {
  program_.anchor_plate_check();
  EXPECT_EQ(puts(), 11U) << "every page is committed";
  for (const char* name : {"CAL_PMV.DAT", "KOUYAITA.APD", "PCYAITA.APD", "HROKS.APD", "CAL_DAT.DAT", "CAL_NIR.DAT",
                           "CAL_HKE.DAT", "RQDX3031.PDT"})
    EXPECT_TRUE(exists(name)) << name;
  EXPECT_FALSE(exists("CAL_FILE.INF")) << "the header of the last run is only read";
  EXPECT_EQ(ui_.plate_results_shown, 1);
  ASSERT_TRUE(shown_.checks);
  EXPECT_EQ(shown_.case_set, 2);
  EXPECT_EQ(shown_.towing_flag, 1);
  EXPECT_TRUE(shown_.checks->sigma_checks[1][2].has_value());
  EXPECT_EQ(ui_.window_enabled, (std::vector<bool>{false, true}));
  // No run since New: the check says its forces are those of the last run.
  ASSERT_EQ(ui_.messages.size(), 1U);
  EXPECT_EQ(ui_.messages[0].text,
            "前回の計算よりデータが更新されています。\r\n控え版の断面計算は前回の計算のタイ張力で行います。");
  EXPECT_EQ(read_crlf(folder_ / "RQDX3031.PDT").at(0), "控え版断面検討");
}

TEST_F(PlateCheck, AChangedDesignIsOfferedForSavingAndCancelStopsBeforeAnyFile) {
  edit_title("EDITED");
  ui_.answers = {Answer::Cancel};
  program_.anchor_plate_check();
  EXPECT_EQ(last_message(), "検討条件が更新されています。保存しますか？");
  for (const char* name : {"CAL_PMV.DAT", "CAL_DAT.DAT", "RQDX3031.PDT"}) EXPECT_FALSE(exists(name)) << name;
  EXPECT_TRUE(ui_.window_enabled.empty());
  EXPECT_EQ(ui_.plate_results_shown, 0);
}

TEST_F(PlateCheck, TheSameDesignAsTheLastRunIsCheckedWithoutAWord) {
  program_.anchor_plate_check();  // writes CAL_PMV.DAT of the design as it stands
  ui_.messages.clear();
  program_.anchor_plate_check();
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(ui_.plate_results_shown, 2);
}

TEST_F(PlateCheck, StartedByRunItAsksNothingAndWritesOnlyItsChapter) {
  edit_title("EDITED");
  project_.data.hkeban_from_run = 1;
  program_.anchor_plate_check();
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(puts(), 0U);
  for (const char* name : {"CAL_PMV.DAT", "CAL_DAT.DAT"}) EXPECT_FALSE(exists(name)) << name;
  EXPECT_TRUE(exists("RQDX3031.PDT"));
  EXPECT_EQ(ui_.window_enabled, (std::vector<bool>{true}));
}

TEST_F(PlateCheck, AConcreteStrengthOutsideTheTablesStopsTheCheckAndGivesTheWindowBack) {
  project_.data.anchor_plate.concrete_strength = 23.0;
  write_all(folder_ / "RQDX3031.PDT", "last\r\n");
  program_.anchor_plate_check();
  EXPECT_EQ(last_message(), "該当する設計基準強度が検索できません。");
  EXPECT_EQ(ui_.messages.back().title, "エラー");
  EXPECT_EQ(ui_.plate_results_shown, 0);
  EXPECT_EQ(read_all(folder_ / "RQDX3031.PDT"), "last\r\n");
  EXPECT_EQ(ui_.window_enabled, (std::vector<bool>{false, true}));
}

TEST_F(PlateCheck, AChapterThatCannotBeWrittenIsToldAndTheResultsAreStillShown) {
  fs::create_directories(folder_ / "RQDX3031.PDT");  // a folder in the chapter's place
  project_.data.hkeban_from_run = 1;
  program_.anchor_plate_check();
  ASSERT_EQ(ui_.messages.size(), 1U);
  EXPECT_EQ(ui_.messages[0].text, "帳票ファイル(RQDX3031.PDT)が作成できません。");
  EXPECT_EQ(ui_.plate_results_shown, 1);
}

TEST_F(PlateCheck, ADamagedLoadsFileIsRefusedWithItsLine) {
  write_all(folder_ / "HIKAEBAN.DAT", "2\r\n1\r\nx\r\n");
  program_.anchor_plate_check();
  EXPECT_NE(last_message().find("HIKAEBAN.DAT"), std::string::npos);
  EXPECT_EQ(ui_.plate_results_shown, 0);
  EXPECT_EQ(ui_.window_enabled, (std::vector<bool>{false, true}));
}

// ---- Print --------------------------------------------------------------------

TEST_F(Commands, PrintNeedsACalculationAndWarnsWhenTheInputChanged) {
  start();
  program_.print();
  EXPECT_EQ(last_message(), "未計算の為、印刷する帳票はありません。");
  EXPECT_FALSE(exists("VIEWER.LOG"));

  program_.run();
  ui_.messages.clear();
  program_.print();
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_EQ(read_all(folder_ / "VIEWER.LOG"), "/PDTOPEN\n");

  edit_title("EDITED");
  program_.print();
  EXPECT_EQ(last_message(), "前回の計算よりデータが更新されています。\r\n前回の計算結果の印刷を行います。");
  EXPECT_EQ(read_all(folder_ / "VIEWER.LOG"), "/PDTOPEN\n/PDTOPEN\n");
  EXPECT_EQ(ui_.window_enabled.back(), true);

  // A viewer that cannot be started is reported and the window comes back.
  fs::remove(folder_ / "VIEWQVE2");
  ui_.window_enabled.clear();
  program_.print();
  EXPECT_NE(last_message().find("VIEWQVE2"), std::string::npos);
  EXPECT_EQ(ui_.window_enabled, (std::vector<bool>{false, true}));
}
