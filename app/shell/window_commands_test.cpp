// The main window driven as the user drives it, with the real project files
// of a program folder and a desktop that answers from queues.
#include "app/shell/window_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/anchorplate/plate_fixture.h"
#include "app/commands/scripted_ports.h"
#include "app/commands/single_instance.h"
#include "app/run/chain.h"
#include "app/ui/scripted_desktop.h"
#include "formats/anchorage_types.h"
#include "platform/text.h"
#include "tests/support/shipped_data.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// A program folder holding the shipped data files, a window whose pages log
// their procedures (the first page's put stores a title the test typed), and
// the commands attached as XQW_WIN attaches them, with settings in memory.
class WindowCommandsTest : public ::testing::Test {
protected:
  // Builds the folder first, then the window, then the commands, because the commands need a
  // window to refer to. The window therefore starts with the placeholder `no_commands_` and gets
  // its real commands by set_commands before a test loads the form.
  void SetUp() override {
    saved_folder_ = fs::current_path();
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    root_ = fs::temp_directory_path() /
            ("app_shell_test_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(program_folder());
    fs::create_directories(root_ / "work");
    test_support::copy_shipped_data(program_folder());
    auto settings = std::make_unique<commands::MemorySettings>();
    // The pointer is taken before the move. The commands own the settings from then on, so it is
    // valid only while `commands_` lives.
    settings_ = settings.get();
    window_ = std::make_unique<ui::MainWindow>(desktop_, no_commands_, ui::MainWindowOptions{program_folder()});
    commands_ = std::make_unique<WindowCommands>(*window_, desktop_, std::move(settings));
    window_->set_commands(*commands_);
    for (int p = 0; p < ui::kPageCount; ++p) {
      window_->bind_page(
          p, [this, p] { page_calls_.push_back("set " + std::to_string(p)); },
          [this, p] {
            page_calls_.push_back("put " + std::to_string(p));
            if (p == 0 && !typed_title_.empty()) commands_->project().data.job_title = typed_title_;
          });
    }
  }

  // The commands hold references to the window, so they go first. The current folder is put back
  // before the tree is deleted, so the process is not left standing in a folder that is gone.
  void TearDown() override {
    commands_.reset();
    window_.reset();
    fs::current_path(saved_folder_);
    fs::remove_all(root_);
  }

  fs::path program_folder() const { return root_ / "program"; }
  ui::Form& form() { return window_->form(); }
  ui::Control& recent_item(int n) { return form()("mnuRecentFile", n); }
  // A failed ASSERT returns from this helper only; the test that called it goes on.
  void click(const char* name, int index = ui::kNoIndex) { ASSERT_TRUE(form().user_click(form()(name, index))); }
  // For tests that expect a good start. Tests of a refused start call load() themselves, since a
  // closed form or a shown box fails here. The box's text is read only when the assertion fails,
  // so an empty list is never indexed.
  void start() {
    form().load();
    ASSERT_FALSE(form().closed());
    ASSERT_TRUE(desktop_.boxes_shown.empty()) << platform::cp932_to_utf8(desktop_.boxes_shown[0].text);
  }
  void write_stub(const std::string& name, int exit_code) {
    // The temporary stream is closed at the end of this statement, so the script is complete
    // before it is made executable.
    std::ofstream(program_folder() / name) << "#!/bin/sh\nexit " << exit_code << "\n";
    ::chmod((program_folder() / name).c_str(), 0755);
  }
  // A native path as the desktop hands it over: code page 932.
  static std::string cp932(const fs::path& native) { return platform::utf8_to_cp932(native.string()); }

  fs::path saved_folder_;
  fs::path root_;
  ui::ScriptedDesktop desktop_;
  ui::Commands no_commands_;
  commands::MemorySettings* settings_ = nullptr;
  std::unique_ptr<ui::MainWindow> window_;
  std::unique_ptr<WindowCommands> commands_;
  std::vector<std::string> page_calls_;
  std::string typed_title_;
};

TEST_F(WindowCommandsTest, StartUpShowsTheTemplateAsANewUntitledProjectOnTheFirstPage) {
  start();
  EXPECT_EQ(form().caption(), "Velmora２ - 無題");
  EXPECT_EQ(window_->tab_no(), 0);
  EXPECT_TRUE(window_->page(0).visible());
  EXPECT_TRUE(window_->page(0).enabled());
  EXPECT_EQ(form()("opt_menu", 0).value(), 1);
  // Every page loaded in the fixed order, then the first page by the navigator;
  // nothing committed over the data just read.
  EXPECT_EQ(page_calls_, (std::vector<std::string>{"set 0", "set 1", "set 2", "set 3", "set 4", "set 9", "set 10",
                                                   "set 5", "set 6", "set 7", "set 11", "set 0"}));
  EXPECT_TRUE(fs::exists(program_folder() / "ORG_PMV.DAT"));
  EXPECT_FALSE(recent_item(0).visible()) << "no recent file yet";
  EXPECT_FALSE(recent_item(1).visible());
}

// Follows one path through its three forms: the file on disk and the settings entry use the native
// path, the menu caption the code page 932 text.
TEST_F(WindowCommandsTest, SaveAsWritesTheChosenFileAndTheRecentFilesMenuShowsIt) {
  start();
  // The literals of this file are code page 932, so a name is converted to UTF-8 before it becomes
  // a path.
  const fs::path folder = root_ / "work" / platform::cp932_to_utf8("設計");
  fs::create_directories(folder);
  const fs::path file = folder / platform::cp932_to_utf8("岸壁.zd2");
  desktop_.file_answers = {file};
  click("file_add");

  ASSERT_EQ(desktop_.file_requests.size(), 1U);
  EXPECT_EQ(desktop_.file_requests[0].mode, ui::FileDialogRequest::Mode::Save);
  EXPECT_EQ(desktop_.file_requests[0].file_name, fs::path(platform::cp932_to_utf8("無題")));
  EXPECT_EQ(desktop_.file_requests[0].filter, "Velmora２ (*.zd2)|*.zd2");
  EXPECT_EQ(desktop_.file_requests[0].default_extension, "zd2") << "a bare name gets the project extension";
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(form().caption(), "Velmora２ - 岸壁");
  // Item 0 is the separator and appears with the first file. One saved file therefore shows items
  // 0 and 1 and leaves item 2 hidden.
  EXPECT_TRUE(recent_item(0).visible());
  EXPECT_TRUE(recent_item(1).visible());
  EXPECT_EQ(recent_item(1).caption(), cp932(file));
  EXPECT_FALSE(recent_item(2).visible());
  EXPECT_EQ(settings_->get("Recent Files", "RecentFile1"), file.string()) << "the settings keep the native path";

  // The next Open dialog starts where the file was saved.
  click("file_open");
  ASSERT_EQ(desktop_.file_requests.size(), 2U);
  // The trailing slash counts: a path that ends in one does not compare equal to the same path
  // without it.
  EXPECT_EQ(desktop_.file_requests[1].folder, fs::path(folder.string() + "/"));
  EXPECT_EQ(desktop_.file_requests[1].file_name, fs::path(platform::cp932_to_utf8("岸壁")));
  EXPECT_EQ(desktop_.file_requests[1].mode, ui::FileDialogRequest::Mode::Open);
  EXPECT_TRUE(desktop_.file_requests[1].file_must_exist);
  EXPECT_EQ(desktop_.file_requests[1].default_extension, "zd2");
}

TEST_F(WindowCommandsTest, SaveAsKeepsANameThatCodePage932CannotHold) {
  start();
  // "Café" and "Ångström": letters code page 932 has no form for.
  const fs::path file = root_ / "Caf\xC3\xA9" / "\xC3\x85ngstr\xC3\xB6m.zd2";
  fs::create_directories(file.parent_path());
  desktop_.file_answers = {file};
  click("file_add");
  EXPECT_TRUE(fs::exists(file));
  // The stored entry is compared with the native path. Had the name passed through code page 932
  // on its way to the file or the settings, these letters would be lost and one of the two checks
  // would fail.
  EXPECT_EQ(settings_->get("Recent Files", "RecentFile1"), file.string());
}

TEST_F(WindowCommandsTest, TheRecentFilesMenuOpensItsFile) {
  start();
  const fs::path file = root_ / "work" / "quay.zd2";
  // The first page's put writes this title into the project when Save commits the page, so it
  // reaches the file without any control being filled in.
  typed_title_ = "QUAY";
  desktop_.file_answers = {file};
  click("Toolbar1", 3);  // Save of the untitled project asks for a name
  click("file_new");
  EXPECT_EQ(form().caption(), "Velmora２ - 無題");
  ASSERT_TRUE(desktop_.boxes_shown.empty());
  // Without this, a later put of the first page could write the title into the project again, and
  // the check below would pass even if the file had not been read.
  typed_title_.clear();

  click("mnuRecentFile", 1);
  EXPECT_EQ(form().caption(), "Velmora２ - quay");
  // Tests for a prefix: rfind from position 0 returns 0 only when the title begins with QUAY,
  // whatever follows it.
  EXPECT_EQ(commands_->project().data.job_title.rfind("QUAY", 0), 0U);
  EXPECT_EQ(commands_->program().save_target(), file);
}

// Closes the same window twice. Cancel must keep it open with the settings untouched, and No must
// then close it and store the mode without writing a project file.
TEST_F(WindowCommandsTest, ClosingAChangedProjectAsksTheSaveQuestion) {
  start();
  // The title reaches the project through the first page's put during the close, so the question
  // depends on the page being committed before the project is compared.
  typed_title_ = "EDITED";
  desktop_.box_answers = {ui::Answer::Cancel};
  EXPECT_FALSE(form().close());
  ASSERT_EQ(desktop_.boxes_shown.size(), 1U);
  const ui::MessageBox& question = desktop_.boxes_shown[0];
  EXPECT_EQ(question.text, "検討条件が更新されています。保存しますか？");
  EXPECT_EQ(question.title, "保存確認");
  EXPECT_EQ(question.buttons, ui::Buttons::YesNoCancel);
  EXPECT_EQ(question.icon, ui::Icon::Information);
  EXPECT_EQ(question.default_button, 1);
  // The third argument is what get returns for a missing entry, so this tells "never stored" apart
  // from a stored "0".
  EXPECT_EQ(settings_->get("Settings", "CalMode", "unset"), "unset") << "a refused close stores nothing";

  desktop_.box_answers = {ui::Answer::No};
  EXPECT_TRUE(form().close());
  // The count includes the box of the refused close: a Cancel does not settle the question, and
  // the second close asks again.
  EXPECT_EQ(desktop_.boxes_shown.size(), 2U);
  EXPECT_TRUE(desktop_.file_requests.empty()) << "No saves nothing";
  EXPECT_EQ(settings_->get("Settings", "CalMode"), "0");
}

// The counterpart of the test above: with no title typed there is nothing to ask, yet the unload
// still stores the mode.
TEST_F(WindowCommandsTest, AnUnchangedProjectClosesWithoutAQuestion) {
  start();
  EXPECT_TRUE(form().close());
  EXPECT_TRUE(desktop_.boxes_shown.empty());
  EXPECT_EQ(settings_->get("Settings", "CalMode"), "0");
}

TEST_F(WindowCommandsTest, TheModeChosenIsStoredWhenTheWindowCloses) {
  start();
  click("mode_menu", 1);
  EXPECT_EQ(commands_->project().data.cal_mode, 1);
  // No declines only the project file. The mode goes to the settings all the same, so the next
  // check expects "1" although the project was not saved.
  desktop_.box_answers = {ui::Answer::No};
  EXPECT_TRUE(form().close());
  EXPECT_EQ(desktop_.boxes_shown.size(), 1U) << "the project file carries the mode: the project changed";
  EXPECT_EQ(settings_->get("Settings", "CalMode"), "1");
}

TEST_F(WindowCommandsTest, ASecondInstanceIsToldAndEndsWithoutTouchingAnything) {
  // Holds the claim on the folder until the test ends, which makes the window under test the
  // second instance.
  commands::SingleInstance first;
  ASSERT_EQ(first.acquire(program_folder()), commands::InstanceClaim::Acquired);
  form().load();
  ASSERT_EQ(desktop_.boxes_shown.size(), 1U);
  EXPECT_EQ(desktop_.boxes_shown[0].text, "このアプリケーションは既に起動しています。");
  EXPECT_EQ(desktop_.boxes_shown[0].title, "ロードエラー");
  EXPECT_EQ(desktop_.boxes_shown[0].icon, ui::Icon::Critical);
  EXPECT_EQ(desktop_.boxes_shown[0].buttons, ui::Buttons::Ok);
  EXPECT_TRUE(form().closed());
  // A successful start leaves this file behind, as the first test shows, so its absence means that
  // the start was refused before it got that far.
  EXPECT_FALSE(fs::exists(program_folder() / "ORG_PMV.DAT"));
  EXPECT_FALSE(fs::exists(program_folder() / "EDT_PMV.DAT"));
  EXPECT_TRUE(settings_->all("Settings").empty());
}

// A folder the program cannot write in, or that is not there, is no second
// instance: the user is told what is wrong, and nothing is touched.
TEST_F(WindowCommandsTest, AProgramFolderThatCannotBeWrittenOrIsMissingIsSaidSo) {
  // One row for each way to spoil the folder, applied after the set-up and before the form loads.
  // `said` is the message up to its line break; the folder's path follows it.
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    bool needs_permissions;  // root writes in a read-only folder all the same
    const char* said;
  };
  const char* const not_writable = "プログラムのフォルダに書き込めないため、起動できません。\r\n";
  const std::vector<Case> cases = {
      {"a lock file that cannot be opened",
       [](const fs::path& folder) { fs::create_directory(folder / "XQW_WIN.LCK"); }, false, not_writable},
      {"a read-only folder with a lock file of an earlier session",
       [](const fs::path& folder) {
         std::ofstream(folder / "XQW_WIN.LCK").close();
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
       },
       true, not_writable},
      {"a folder that does not exist", [](const fs::path& folder) { fs::remove_all(folder); }, false,
       "プログラムのフォルダがないため、起動できません。\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needs_permissions && ::geteuid() == 0) continue;
    // Gives each row a fresh folder and window. The set-up reuses the same path, so the old tree
    // has to go first; the fixture's own TearDown clears up after the last row.
    TearDown();
    SetUp();
    // The desktop is a member of the fixture and outlives the rebuilt window, so boxes of the row
    // before would still be counted.
    desktop_.boxes_shown.clear();
    c.spoil(program_folder());
    form().load();
    // Write permission has to come back, or the read-only folder could not be emptied afterwards.
    // The error code takes the failure of the row whose folder was removed, where the other
    // overload would throw.
    std::error_code no_folder;
    fs::permissions(program_folder(), fs::perms::owner_all, no_folder);
    EXPECT_TRUE(form().closed());
    ASSERT_EQ(desktop_.boxes_shown.size(), 1U);
    EXPECT_EQ(desktop_.boxes_shown[0].text, c.said + cp932(program_folder()));
    EXPECT_EQ(desktop_.boxes_shown[0].title, "ロードエラー");
    EXPECT_EQ(desktop_.boxes_shown[0].icon, ui::Icon::Critical);
    EXPECT_FALSE(fs::exists(program_folder() / "ORG_PMV.DAT"));
    EXPECT_TRUE(settings_->all("Settings").empty());
  }
}

// The anchor-plate check follows the anchorage type of the project loaded;
// chosen, it checks the plate on the loads of the last run.
TEST_F(WindowCommandsTest, TheAnchorPlateCheckIsOfferedOnlyForAnAnchorPlate) {
  // Goes from the disabled command to a check without loads and then to one with them. The menu
  // item and toolbar button 6 must agree at each stage.
  start();
  EXPECT_FALSE(form()("mnuCalHkeBan").enabled()) << "the template's anchorage is a sheet pile";
  EXPECT_FALSE(form()("Toolbar1", 6).enabled());
  EXPECT_FALSE(form().user_click(form()("Toolbar1", 6)));

  const fs::path plate_project = root_ / "work" / "plate.zd2";
  // Setting the field alone is not what is tested: the project is saved, replaced by the template
  // and opened again, so the command has to follow the type read from the file.
  commands_->project().data.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
  desktop_.file_answers = {plate_project};
  click("file_add");
  click("file_new");
  EXPECT_FALSE(form()("mnuCalHkeBan").enabled());
  click("mnuRecentFile", 1);
  ASSERT_EQ(commands_->project().data.basic_conditions.anchorage_type, 1);
  EXPECT_TRUE(form()("mnuCalHkeBan").enabled());
  EXPECT_TRUE(form()("Toolbar1", 6).enabled());

  // Opening the project deleted the loads of any earlier run.
  desktop_.boxes_shown.clear();
  click("mnuCalHkeBan");
  ASSERT_EQ(desktop_.boxes_shown.size(), 1U);
  EXPECT_EQ(desktop_.boxes_shown[0].text,
            "矢板の計算が実行されていません。控え版の断面計算の前に矢板の計算を行ってください。");
  EXPECT_EQ(desktop_.boxes_shown[0].buttons, ui::Buttons::Ok);
  EXPECT_TRUE(desktop_.modal_forms.empty());

  // With the loads of a run the check writes its chapter and shows its window.
  commands_->project().data.anchor_plate = anchorplate::fixture::plate(anchorplate::kAllowableStresses);
  // Stands in for a run: the loads file is written by hand into the program folder, so no
  // calculation program is needed.
  std::ofstream(program_folder() / "HIKAEBAN.DAT") << anchorplate::fixture::loads_file(anchorplate::fixture::loads(1, 0));
  desktop_.box_answers = {ui::Answer::No};  // the plate's data changed: not saved
  click("Toolbar1", 6);
  EXPECT_EQ(desktop_.modal_forms, std::vector<std::string>{"frmHkBanKekka"});
  EXPECT_TRUE(fs::exists(program_folder() / "RQDX3031.PDT"));
  EXPECT_EQ(desktop_.main_window_enabled.back(), true);
}

TEST_F(WindowCommandsTest, AMissingTemplateEndsTheProgramWithOneMessage) {
  fs::remove(platform::find_file_ci(program_folder(), platform::cp932_to_utf8("新規.zd2")));
  // load() runs the start-up, which fails and closes the form while `started_` is still false.
  // That is why the close goes through without a question.
  form().load();
  EXPECT_TRUE(form().closed());
  ASSERT_EQ(desktop_.boxes_shown.size(), 1U) << "no save question for a project never shown";
  EXPECT_EQ(desktop_.boxes_shown[0].icon, ui::Icon::Critical);
  EXPECT_TRUE(settings_->all("Settings").empty()) << "the stored mode is kept";
}

TEST_F(WindowCommandsTest, RunToAMissingProgramSaysSoOnceAndEnablesTheWindowAgain) {
  start();
  // The folder holds the shipped data and no stub programs, so the chain stops at its first
  // program.
  click("mnuCal");
  ASSERT_EQ(desktop_.boxes_shown.size(), 1U);
  EXPECT_EQ(desktop_.boxes_shown[0].text,
            "帳票作成 (VERILIST) のプログラムが見つかりません。計算を中止します。\nここまでの計算結果は有効ではありません。");
  EXPECT_EQ(desktop_.boxes_shown[0].title, "計算実行");
  // Exactly one disable and one enable: a run that stops early must still give the window back.
  EXPECT_EQ(desktop_.main_window_enabled, (std::vector<bool>{false, true}));
  EXPECT_TRUE(fs::exists(program_folder() / "CAL_DAT.DAT"));
}

// A project whose companion file holds a user-added steel sheet pile's I as
// 2.4 opens with it as held; its dialog, opened from the Options menu, would
// show it in a whole-number column. Run refuses it there and starts no
// program.
TEST_F(WindowCommandsTest, RunRefusesANumberASectionDialogHoldsFinerThanItsColumn) {
  start();
  const fs::path file = root_ / "work" / "held.zd2";
  desktop_.file_answers = {file};
  click("file_add");
  // The companion file shares the project's folder and stem. It is written after Save As, so that
  // the save cannot replace it, and takes effect when the project is opened again.
  std::ofstream(root_ / "work" / "held.KYT", std::ios::binary) << "\"<2.00>\"\r\n1\r\n1,\"HELD\",2.4,100,0,400,153\r\n";
  desktop_.file_answers = {file};
  click("file_open");
  ASSERT_TRUE(desktop_.boxes_shown.empty()) << platform::cp932_to_utf8(desktop_.boxes_shown[0].text);
  // Calls the program directly because the window's run command drops the outcome, and the stage
  // is needed here.
  EXPECT_EQ(commands_->program().run().stage, commands::RunOutcome::Stage::ValueRefused);
  ASSERT_EQ(desktop_.boxes_shown.size(), 1U);
  EXPECT_EQ(
      desktop_.boxes_shown[0].text,
      "計算を実行できません。\r\n「ｵﾌﾟｼｮﾝ」メニュー「鋼矢板データの追加」の「断面二次ﾓｰﾒﾝﾄ(cm4/m) 1行目」の値「2.4」"
      "は整数ではありません。この欄には整数を入力してください。");
  EXPECT_EQ(desktop_.boxes_shown[0].title, "計算実行");
  EXPECT_TRUE(desktop_.main_window_enabled.empty()) << "no program started";
}

TEST_F(WindowCommandsTest, RunStoppedByTheEarthPressureProgramShowsTheVisiblePageAgain) {
  // The stubs replace the real programs: two succeed with exit code 0, and EPRESS returns 1 to
  // stop the chain there.
  write_stub("VERILIST", 0);
  write_stub("RQDX1SEK", 0);
  write_stub("EPRESS", 1);
  start();
  click("opt_menu", 6);
  // Drops the calls made by start-up and by the change of page, so that those checked below belong
  // to the run.
  page_calls_.clear();
  click("Toolbar1", 5);
  // EPRESS has told the user why; the window says where the run stopped.
  ASSERT_EQ(desktop_.boxes_shown.size(), 1U);
  EXPECT_TRUE(desktop_.boxes_shown[0].text.starts_with("土圧強度計算 (EPRESS) で計算を中止しました。\n"));
  EXPECT_EQ(desktop_.boxes_shown[0].icon, ui::Icon::Critical);
  EXPECT_EQ(window_->status_bar().panel_text(1), "") << "the step's name goes when the run ends";
  // Guards the step back of two from the end, which is undefined on a shorter list.
  ASSERT_GE(page_calls_.size(), 2U);
  // The visible page is committed before the run and loaded again after it, so the last two calls
  // are its put and its set.
  EXPECT_EQ((std::vector<std::string>(page_calls_.end() - 2, page_calls_.end())),
            (std::vector<std::string>{"put 6", "set 6"}));
  EXPECT_EQ(window_->tab_no(), 6);
  EXPECT_TRUE(window_->page(6).visible());
  EXPECT_EQ(desktop_.main_window_enabled, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace shell
