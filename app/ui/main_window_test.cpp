/*
 * Runs the main window without a screen and checks what it does through logs. The fixture hands
 * the window a command recorder and a scripted desktop, and binds each page to procedures that
 * append "set N" or "put N" to one list. Tests click controls or call the navigator, then compare
 * those lists, the desktop's records and the state of the controls. Start-up happens in
 * form().load(), so tests that need a running window call it first and clear the logs before the
 * part they measure. The closing tests check the splash form and the item-to-page mapping without
 * a window.
 */
#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/commands/page_groups.h"
#include "app/commands/window_pages.h"
#include "app/ui/canvas.h"
#include "app/ui/field_format.h"
#include "app/ui/scripted_desktop.h"
#include "formats/anchorage_types.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

// Records every command the shell starts.
class RecordingCommands : public Commands {
public:
  // One list in call order, so a test can check the sequence of commands and also that nothing
  // else was started.
  std::vector<std::string> calls;
  bool allow_close = true;
  bool only_instance = true;
  bool claim_instance() override {
    calls.push_back("claim_instance");
    return only_instance;
  }
  // Answers without logging, so the expected call lists hold no entry for the version query.
  std::string version_text() override { return "1.2.0"; }
  void start_up() override { calls.push_back("start_up"); }
  void file_new() override { calls.push_back("new"); }
  void file_open() override { calls.push_back("open"); }
  // The number goes into the entry, so "recent 2" shows that the index of the clicked menu item
  // reached the command.
  void recent_file(int n) override { calls.push_back("recent " + std::to_string(n)); }
  void file_save() override { calls.push_back("save"); }
  void file_save_as() override { calls.push_back("save_as"); }
  void print() override { calls.push_back("print"); }
  void run() override { calls.push_back("run"); }
  void anchor_plate_check() override { calls.push_back("plate"); }
  void add_steel_sheet_piles() override { calls.push_back("kyit"); }
  void change_mode(int mode) override { calls.push_back("mode " + std::to_string(mode)); }
  // Logs before it answers, so a refused close leaves its entry in the list too.
  bool query_close() override {
    calls.push_back("query_close");
    return allow_close;
  }
  void unload() override { calls.push_back("unload"); }
};

// A program folder, and pages bound to procedures that log their calls.
class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Loading the window changes the working directory to the program folder, so the old one is
    // kept here for TearDown to restore.
    saved_folder = fs::current_path();
    // The test's name is part of the path, so a file one test writes there, such as the help page,
    // is not found by another.
    folder = fs::temp_directory_path() /
             ("main_window_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    window = std::make_unique<MainWindow>(desktop, commands, MainWindowOptions{folder});
    for (int p = 0; p < kPageCount; ++p) {
      window->bind_page(
          p, [this, p] { pages.push_back("set " + std::to_string(p)); },
          p == kSchematicPage ? std::function<void()>() : [this, p] { pages.push_back("put " + std::to_string(p)); });
    }
    // The source reads the member at each call, so a test changes the anchorage by assigning
    // anchorage_type and need not bind anything again.
    window->set_anchorage_type_source([this] { return anchorage_type; });
  }

  void TearDown() override {
    window.reset();
    // The process leaves the folder before it is deleted; otherwise its working directory would no
    // longer exist for the next test.
    fs::current_path(saved_folder);
    fs::remove_all(folder);
  }

  Form& form() { return window->form(); }
  // ASSERT_TRUE returns only from this helper. A click that is refused marks the test as failed,
  // but the test goes on with its next line.
  void click(const char* name, int index = kNoIndex) { ASSERT_TRUE(form().user_click(form()(name, index))); }

  // Asserts the invariant of the navigator: only page tab_no shown and
  // enabled, only its current sub-tab frame enabled.
  void expect_only_page_shown(int p) {
    for (int q = 0; q < kPageCount; ++q) {
      EXPECT_EQ(window->page(q).visible(), q == p) << q;
      EXPECT_EQ(window->page(q).enabled(), q == p) << q;
    }
    int enabled_frames = 0;
    for (Control* control : form().controls()) {
      // rfind with position 0 can match only at the start of the name, so this is a prefix test
      // for the sub-tab frames.
      if (control->name().rfind("fra_sgm", 0) == 0 && control->enabled()) {
        ++enabled_frames;
        EXPECT_EQ(control->parent(), &window->page(p));
        // An enabled frame must sit in the slot of the page's current tab. Merely belonging to the
        // right page is not enough.
        EXPECT_EQ(control->tab_slot(), window->page(p).current_tab());
      }
    }
    // The condition groups as (p is 5, 7 or 8) ? 0 : 1. Those three pages must have no enabled
    // sub-tab frame, and any other page exactly one.
    EXPECT_EQ(enabled_frames, p == 5 || p == 7 || p == 8 ? 0 : 1);
    EXPECT_EQ(window->tab_no(), p);
  }

  fs::path saved_folder;
  fs::path folder;
  ScriptedDesktop desktop;
  RecordingCommands commands;
  std::unique_ptr<MainWindow> window;
  std::vector<std::string> pages;
  formats::AnchorageType anchorage_type = formats::kAnchorPile;
};

TEST_F(MainWindowTest, WindowCarriesItsMenusToolbarAndPages) {
  // Nothing is loaded in this test: captions, shortcuts, separators and frames must already exist
  // once the window is constructed.
  EXPECT_EQ(form().caption(), "Velmora２");
  EXPECT_EQ(form()("file_end").caption(), "Velmoraの終了(&X)");
  EXPECT_EQ(form()("file_end").parent()->caption(), "ﾌｧｲﾙ(&F)");
  EXPECT_EQ(form()("mnuCal").shortcut(), "F5");
  EXPECT_EQ(form()("mnuCalHkeBan").shortcut(), "F6");
  EXPECT_EQ(form()("inp_menu", 7).caption(), "任意土圧(&N)");
  EXPECT_EQ(form()("opt_menu", 3).caption(), "ﾀｲ・腹材");
  EXPECT_EQ(form()("opt_menu", 9).geometry().left, 7570);
  EXPECT_EQ(form()("Toolbar1", 5).tooltip(), "計算実行");
  EXPECT_TRUE(form()("Toolbar1", 4).separator());
  EXPECT_FALSE(form()("mnuRecentFile", 1).visible());
  int frames = 0;
  for (Control* control : form().controls()) frames += control->name().rfind("fra_sgm", 0) == 0 ? 1 : 0;
  EXPECT_EQ(frames, 31);
  EXPECT_EQ(window->page(4).tab_caption(5), "Ｈ形鋼指定");
  EXPECT_EQ(window->page(12).tab_caption(0), "TEMP");
}

TEST_F(MainWindowTest, StartUpSizesTheWindowReadsTheVersionAndCallsTheCommands) {
  form().load();
  EXPECT_FALSE(form().closed());
  EXPECT_EQ(window->version_text(), "1.2.0");
  EXPECT_EQ(fs::current_path(), folder);
  EXPECT_EQ(form().width(), 12000);
  EXPECT_EQ(form().height(), 9000);
  EXPECT_TRUE(form().centred());
  EXPECT_EQ(desktop.modeless_forms, std::vector<std::string>{"frmSplash"});
  EXPECT_EQ(desktop.closed_forms, std::vector<std::string>{"frmSplash"});
  EXPECT_TRUE(form()("Toolbar1", 6).visible());
  EXPECT_TRUE(form()("mnuCalHkeBan").visible());
  EXPECT_TRUE(window->page(9).tab_visible(1));
  EXPECT_EQ(window->tabs(), 11);
  EXPECT_EQ(commands.calls, (std::vector<std::string>{"claim_instance", "start_up"}));
}

TEST_F(MainWindowTest, ASecondInstanceShowsNothingAndCloses) {
  // Set before load(), because the window claims the instance while it loads.
  commands.only_instance = false;
  form().load();
  EXPECT_TRUE(form().closed());
  EXPECT_TRUE(desktop.modeless_forms.empty());  // no splash box
  EXPECT_EQ(commands.calls.front(), "claim_instance");
  // A refused claim has to end the start-up there, so the start_up command must not appear
  // anywhere in the list.
  EXPECT_EQ(std::count(commands.calls.begin(), commands.calls.end(), "start_up"), 0);
}

TEST_F(MainWindowTest, CloseAsksTheCommandsAndCanBeRefused) {
  form().load();
  commands.allow_close = false;
  click("file_end");
  EXPECT_FALSE(form().closed());
  commands.allow_close = true;
  EXPECT_TRUE(form().close());
  // The first query_close comes from the refused menu click, the second from the accepted close().
  // Only the accepted one is followed by unload.
  EXPECT_EQ(commands.calls,
            (std::vector<std::string>{"claim_instance", "start_up", "query_close", "query_close", "unload"}));
}

TEST_F(MainWindowTest, MenusAndToolbarStartTheirCommands) {
  form().load();
  // Toolbar button 6 is offered only for an anchor plate, so the type is set and page 0 loaded
  // again before the clicks; otherwise the click on that button would be refused.
  anchorage_type = formats::kAnchorPlate;
  window->run_set(0);
  // Drops the claim_instance and start_up entries, so that the list below holds only what the
  // clicks started.
  commands.calls.clear();
  click("file_new");
  click("file_add");
  click("Toolbar1", 3);
  EXPECT_FALSE(form().user_click(form()("Toolbar1", 4))) << "a separator does nothing";
  click("Toolbar1", 5);
  click("Toolbar1", 6);
  click("mode_menu", 1);
  click("edit_kyit");
  // The fixture supplies no recent files, so the entry is shown by hand before it is clicked.
  form()("mnuRecentFile", 2).set_visible(true);
  click("mnuRecentFile", 2);
  EXPECT_EQ(commands.calls,
            (std::vector<std::string>{"new", "save_as", "save", "run", "plate", "mode 1", "kyit", "recent 2"}));
  click("Toolbar1", 9);
  EXPECT_EQ(desktop.help_opened.size(), 1u);
  EXPECT_EQ(desktop.help_opened[0], "QZRN.html#はじめに.htm") << "the bare name when the file is missing";
}

// The menus and the toolbar take no focus, so the number field keeps it while
// a command reads the pages: the command has the field judged first, and a
// text that is not a number is refused there as leaving the field refuses it.
TEST_F(MainWindowTest, ACommandFirstRefusesTheFocusedFieldThatHoldsNoNumber) {
  // The test puts its own number field into a frame of page 0 and later shows that page, so that
  // the field can take the typing.
  Control& field = form().add(Kind::TextBox, "txt_gm1", 1, &form()("fra_sgm1", 0));
  install_field_behaviour(form(), window->status_bar(), desktop, {});
  form().load();
  window->select_item(0);
  commands.calls.clear();
  ASSERT_TRUE(form().user_type(field, "10.10"));
  // Leaving the field makes 10.10 its accepted value. Each refusal below has to bring back exactly
  // this text.
  form().clear_focus();
  // Types without leaving the field, so the text is still unjudged and the field still has the
  // focus when the command begins.
  const auto typed_then = [&](const char* text, const std::function<void()>& command) {
    ASSERT_TRUE(form().user_type(field, text));
    command();
  };
  typed_then("abc", [&] { click("mnuCal"); });
  // A comma is not taken as a decimal sign, so "1,5" is refused just as letters are.
  typed_then("1,5", [&] { click("Toolbar1", 5); });
  typed_then("x", [&] { click("file_save"); });
  typed_then("x", [&] { click("inp_menu", 1); });
  typed_then("x", [&] { click("file_end"); });
  // The empty list also rules out query_close: the click on file_end is stopped before the
  // commands are asked about closing.
  EXPECT_EQ(commands.calls, std::vector<std::string>{}) << "no command started, the window stays open";
  EXPECT_FALSE(form().closed());
  EXPECT_EQ(window->tab_no(), 0);
  // Five attempts give five boxes, one for each. The valid 12.5 below starts its command and
  // leaves the count at five.
  EXPECT_EQ(desktop.boxes_shown.size(), 5u);
  EXPECT_EQ(field.text(), "10.10") << "the value it held when it was entered";
  EXPECT_EQ(form().focused(), &field);
  typed_then("12.5", [&] { click("mnuCal"); });
  EXPECT_EQ(commands.calls, std::vector<std::string>{"run"});
  EXPECT_EQ(desktop.boxes_shown.size(), 5u);
}

// The menu item, its F6 and toolbar button 6 are one command, offered only
// while the anchorage is an anchor plate: by the option the user selects on
// page 0, and by the type of the project page 0 is loaded from.
TEST_F(MainWindowTest, TheAnchorPlateCheckIsEnabledOnlyForAnAnchorPlate) {
  for (int option = 12; option <= 14; ++option) form().add(Kind::OptionButton, "opt_gm1", option, &form()("fra_sgm1", 0));
  // Option 0 is not one of the anchorage choices 12 to 14. Selecting it must leave the command as
  // it was.
  form().add(Kind::OptionButton, "opt_gm1", 0, &form()("fra_sgm1", 0));
  form().load();
  window->select_item(0);
  // Returns the menu item's state and checks on the way that the toolbar button agrees, so each
  // step below tests both controls.
  const auto command_enabled = [this] {
    const bool menu = form()("mnuCalHkeBan").enabled();
    EXPECT_EQ(form()("Toolbar1", 6).enabled(), menu) << "menu item and button go together";
    return menu;
  };
  EXPECT_FALSE(command_enabled()) << "a project with an anchor sheet pile";

  struct Step {
    const char* what;
    std::function<void()> act;
    bool enabled;
  };
  // The steps run in order on one window, each starting from the state the previous one left.
  // Option 0 expects true only because a plate was loaded just before. After the pile group is
  // chosen, anchorage_type still says plate, so loading page 0 again enables the command: the
  // loaded type replaces the selection.
  const std::vector<Step> steps = {
      {"a project with an anchor plate loaded",
       [&] {
         anchorage_type = formats::kAnchorPlate;
         window->run_set(0);
       },
       true},
      {"another option of the page", [&] { form()("opt_gm1", 0).set_value(1); }, true},
      {"the anchor sheet pile chosen", [&] { click("opt_gm1", 12); }, false},
      {"the anchor plate chosen", [&] { click("opt_gm1", 13); }, true},
      {"the pile group chosen", [&] { click("opt_gm1", 14); }, false},
      {"the anchor plate's project loaded again", [&] { window->run_set(0); }, true},
      {"a project with a pile group loaded",
       [&] {
         anchorage_type = formats::kAnchorPileGroup;
         window->run_set(0);
       },
       false},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(command_enabled(), step.enabled) << step.what;
  }
  // The last step left a pile group, so the button and the menu item must both refuse the click,
  // and "plate" must be missing from the whole log.
  EXPECT_FALSE(form().user_click(form()("Toolbar1", 6)));
  EXPECT_FALSE(form().user_click(form()("mnuCalHkeBan")));
  EXPECT_TRUE(std::find(commands.calls.begin(), commands.calls.end(), "plate") == commands.calls.end());
}

TEST_F(MainWindowTest, HelpFallsBackToTheBareNameAndFindsTheShippedFile) {
  form().load();
  window->open_help();
  EXPECT_EQ(desktop.help_opened.back(), "QZRN.html#はじめに.htm");
  // The temporary stream is closed at the end of this statement, so the file exists before the
  // next call. The same window then finds it, which shows that the lookup is made at each call and
  // not once at start-up.
  std::ofstream(folder / "QZRN.html") << "<html></html>";
  window->open_help();
  EXPECT_EQ(desktop.help_opened.back(), (folder / "QZRN.html").string() + "#はじめに.htm");
}

TEST_F(MainWindowTest, NavigatorCommitsTheShownPageAndLoadsTheNext) {
  form().load();
  window->select_item(0);
  expect_only_page_shown(0);
  EXPECT_EQ(pages, std::vector<std::string>{"set 0"}) << "no page shown before: nothing committed";
  pages.clear();
  // Only the source's value changes, with no page loaded again: the navigator must ask for the
  // type when it moves. Item 4 therefore leads to page 9 here, and to page 10 once the pile group
  // is set below.
  anchorage_type = formats::kAnchorPlate;
  click("opt_menu", 4);
  EXPECT_EQ(pages, (std::vector<std::string>{"put 0", "set 9"}));
  expect_only_page_shown(9);
  pages.clear();
  // Item numbers and page numbers part here: item 9 opens page 8, item 8 opens page 7, and item 7
  // opens page 11.
  click("inp_menu", 9);
  EXPECT_EQ(pages, (std::vector<std::string>{"put 9", "set 8"}));
  expect_only_page_shown(8);
  pages.clear();
  click("inp_menu", 8);
  EXPECT_EQ(pages, (std::vector<std::string>{"set 7"})) << "leaving the schematic page commits nothing";
  expect_only_page_shown(7);
  window->navigate(7);
  expect_only_page_shown(11);
  anchorage_type = formats::kAnchorPileGroup;
  window->navigate(4);
  expect_only_page_shown(10);
}

TEST_F(MainWindowTest, NavigatorKeepsTheSubTabOfAPage) {
  form().load();
  window->navigate(2);
  ASSERT_TRUE(form().user_select_tab(window->page(2), 3));
  expect_only_page_shown(2);
  EXPECT_TRUE(form()("fra_sgm2", 3).enabled());
  // Goes to another page and back. Sub-tab 3 must still be current, and its frame must be the
  // enabled one again.
  window->navigate(6);
  window->navigate(2);
  EXPECT_EQ(window->page(2).current_tab(), 3);
  expect_only_page_shown(2);
}

TEST_F(MainWindowTest, DisabledItemCannotStartTheNavigator) {
  form().load();
  window->navigate(0);
  // One call has to block both ways to the item, the side button and the menu entry.
  window->set_item_enabled(1, false);
  EXPECT_FALSE(form().user_click(form()("opt_menu", 1)));
  EXPECT_FALSE(form().user_click(form()("inp_menu", 1)));
  expect_only_page_shown(0);
}

TEST_F(MainWindowTest, CommitsRunInTheFixedOrder) {
  commands::WindowPages window_pages(*window);
  commands::commit_all_pages(window_pages);
  // Pages 9 and 10 follow page 4 directly, the three being the variants of item 4. Page 8 has no
  // put procedure. Page 12 has one that would log, so its absence shows that the commit leaves it
  // out.
  EXPECT_EQ(pages, (std::vector<std::string>{"put 0", "put 1", "put 2", "put 3", "put 4", "put 9", "put 10", "put 5",
                                             "put 6", "put 7", "put 11"}));
}

TEST_F(MainWindowTest, NewShowsThePageItselfWithoutCommittingOverTheReadData) {
  form().load();
  window->navigate(2);
  pages.clear();
  commands::WindowPages window_pages(*window);
  // These steps take the place of navigate(), which would commit page 2 on leaving it and so write
  // the old contents of its controls over data just read. The page is hidden, the number changed,
  // all pages filled, and only then is the new page shown.
  window_pages.hide_visible_page();
  window_pages.set_tab_no(kBasicConditionsPage);
  commands::fill_all_pages(window_pages);
  window_pages.select_side_menu(0);
  window_pages.show_visible_page();
  EXPECT_EQ(pages.front(), "set 0");
  EXPECT_EQ(std::count(pages.begin(), pages.end(), "put 2"), 0);
  expect_only_page_shown(0);
}

TEST_F(MainWindowTest, AboutBoxShowsTheVersionAndNoMadeUpContactLines) {
  form().load();
  // The checks run inside the callback, while the box is shown. It closes the box with its OK
  // button, so the desktop does not close it a second time.
  desktop.on_modal = [](Form& about) {
    EXPECT_EQ(about.caption(), "Velmora２のﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(about("lblVersion").caption(), "ﾊﾞｰｼﾞｮﾝ 1.2.0");
    for (const char* contact : {"Label1", "Label2", "Label3", "Label4", "Text2", "Text3", "Text4", "Text5"}) {
      EXPECT_EQ(about.find(contact), nullptr) << contact;
    }
    // The icon picture shows the program's icon inside its own scale.
    RecordingCanvas icon;
    about.paint(about("picIcon"), icon);
    EXPECT_FALSE(icon.shapes.empty()) << "an empty picture box";
    for (const Shape& shape : icon.shapes) {
      for (double v : {shape.x1, shape.y1, shape.x2, shape.y2}) {
        EXPECT_TRUE(v >= 0 && v <= about("picIcon").scale_width());
      }
    }
    about.user_click(about("cmdOK"));
    EXPECT_TRUE(about.closed());
  };
  click("help_ver");
  // Also proves that the box was shown at all; without it, the checks in the callback could be
  // skipped unnoticed.
  EXPECT_EQ(desktop.modal_forms, std::vector<std::string>{"frmAbout"});
}

TEST(Splash, AnyKeyClosesIt) {
  const auto splash = make_splash_form("1.0");
  splash->load();
  EXPECT_EQ(splash->get("lblVersion").caption(), "ﾊﾞｰｼﾞｮﾝ 1.0");
  splash->user_key_press('x');
  EXPECT_TRUE(splash->closed());
}

// From item 7 on, the page no longer equals the item: 7 leads to 11, 8 to 7 and 9 to 8. Item 4
// gives 4, 9 or 10 for types 0, 1 and 2.
TEST(ItemsAndPages, EachItemLeadsToItsPage) {
  // Pages by item, for the anchor sheet pile (0), the anchor plate (1) and the
  // anchor pile group (2): only item 4 depends on the anchorage type.
  const int page_by_type[3][kItemCount] = {{0, 1, 2, 3, 4, 5, 6, 11, 7, 8},
                                           {0, 1, 2, 3, 9, 5, 6, 11, 7, 8},
                                           {0, 1, 2, 3, 10, 5, 6, 11, 7, 8}};
  for (int type : {0, 1, 2}) {
    for (int item = 0; item < kItemCount; ++item) {
      EXPECT_EQ(page_of_item(item, formats::anchorage_type_of(type)), page_by_type[type][item]);
    }
  }
}

}  // namespace
}  // namespace ui
