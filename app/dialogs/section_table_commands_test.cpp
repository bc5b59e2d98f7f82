/*
 * Drives the section-table commands on two levels. The first fixture replaces the page procedures
 * with recorders and answers each dialog through the scripted desktop, so one list of steps shows
 * the order of commit, dialog and reload; it also checks the refusal texts. The second binds real
 * input pages to the same tables the commands edit, and follows a rename from the dialog's grid
 * through the table to the refilled list.
 */
#include "app/dialogs/section_table_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/commands/page_groups.h"
#include "app/commands/window_pages.h"
#include "app/pages/page_test_window.h"
#include "app/ui/grid.h"
#include "app/ui/scripted_desktop.h"
#include "platform/text.h"
#include "project/byte_text.h"
#include "tests/support/test_paths.h"

namespace dialogs {
namespace {

// Records the page procedures and the dialogs in the order they run.
class SectionTableCommandsTest : public ::testing::Test {
protected:
  SectionTableCommandsTest() : window_(desktop_, no_commands_, {test_support::source_folder() / "data"}) {
    // Each input page gets recorders, not just the listing ones, so a command that touched a wrong
    // page would add a step and fail the comparison.
    for (int page = 0; page <= ui::kLastInputPage; ++page) {
      window_.bind_page(
          page, [this, page] { steps_.push_back("set:" + std::to_string(page)); },
          [this, page] { steps_.push_back("put:" + std::to_string(page)); });
    }
    // Runs in place of the user while a dialog is shown: it notes the form's name, then closes it
    // with the button that cancel_ selects at that moment.
    desktop_.on_modal = [this](ui::Form& form) {
      steps_.push_back(form.name());
      form.user_click(form(cancel_ ? "cmdCancel" : "cmdOk"));
    };
    window_.form().load();  // start-up: the program folder
  }

  ui::ScriptedDesktop desktop_;
  ui::Commands no_commands_;
  ui::MainWindow window_;
  app::KouYaitaTable steel_;
  app::PcYaitaTable pc_;
  app::HroksTable wales_;
  app::TaiZaiTable ties_;
  // Built over the fixture's own tables, so rows a test fills in later are seen by the dialogs.
  SectionTableCommands commands_{window_, {steel_, pc_, wales_, ties_}};
  std::vector<std::string> steps_;
  bool cancel_ = false;
};

TEST_F(SectionTableCommandsTest, CommitShowAndReloadTheListingPagesHoweverTheDialogCloses) {
  for (const bool cancel : {false, true}) {
    cancel_ = cancel;
    steps_.clear();
    commands_.add_steel_sheet_piles();
    commands_.add_pc_sheet_piles();
    commands_.add_wales();
    // Both sheet pile commands wrap pages 2 and 4, the wale command page 3 alone. The reload
    // follows the same page order as the commit, and cancelling changes nothing in the sequence.
    EXPECT_EQ(steps_, (std::vector<std::string>{"put:2", "put:4", "frmAPDKouYaita", "set:2", "set:4",
                                                "put:2", "put:4", "frmAPDPCYaita", "set:2", "set:4",
                                                "put:3", "frmAPDHroks", "set:3"}))
        << cancel;
  }
  EXPECT_TRUE(desktop_.boxes_shown.empty());
}

// Run names a number a table holds finer than its dialog's column by the
// menu command that opens the dialog, the steel sheet piles' first; tables
// that hold none let it run.
TEST_F(SectionTableCommandsTest, RunNamesAHeldValueByTheMenuCommandOfItsDialog) {
  const std::string refused = "計算を実行できません。\r\n";
  EXPECT_EQ(commands_.held_value_refusal(), std::nullopt);
  // The wale table's first row sits at index 1, while the sheet pile tables below start at 0; the
  // message counts it as row 1 in either case.
  wales_.rows[1] = {
      .section_number = 1, .section_name = "W", .second_moment = 10.25, .section_modulus = 2.0, .user_added = 1};
  wales_.row_count = 1;
  // A search from position 0 that must return 0 tests for a prefix, so the rest of the message is
  // left open. A missing refusal becomes empty text and fails too.
  EXPECT_EQ(commands_.held_value_refusal().value_or("").rfind(
                refused + "「ｵﾌﾟｼｮﾝ」メニュー「腹起しデータの追加」の「断面二次ﾓｰﾒﾝﾄ(cm4) 1行目」の値「10.25」", 0),
            0u);
  // The wale value stays in place, so this also proves that the PC sheet piles are reported ahead
  // of it; the steel row below does the same against both.
  pc_.rows[0] = {.section_number = 1, .section_name = "P", .second_moment = 0.5, .user_added = 1};
  pc_.row_count = 1;
  EXPECT_EQ(commands_.held_value_refusal().value_or("").rfind(
                refused + "「ｵﾌﾟｼｮﾝ」メニュー「PC矢板データの追加」の「断面二次ﾓｰﾒﾝﾄ(cm4/m) 1行目」の値「0.5」", 0),
            0u);
  steel_.rows[0] = {.section_number = 1, .section_name = "S", .section_area = 1.25, .user_added = 1};
  steel_.row_count = 1;
  EXPECT_EQ(commands_.held_value_refusal().value_or("").rfind(
                refused + "「ｵﾌﾟｼｮﾝ」メニュー「鋼矢板データの追加」の「断面積(cm2/m) 1行目」の値「1.25」", 0),
            0u);
}

// The real input pages over the shipped catalogs, with two sections of the
// user's own: renaming one in the dialog gives it a new number, and the
// choice the user made on the front-wall page stays with the other.
class SectionTableCommandsOnPagesTest : public ::testing::Test {
protected:
  SectionTableCommandsOnPagesTest() {
    for (const char* name : {"A", "B"}) {
      app::KouYaitaRow& row = steel_.rows[static_cast<std::size_t>(steel_.row_count++)];
      // The row count has already been raised by the line above, so A gets number 1 and B number
      // 2, counted apart from the catalog rows before them.
      row.section_number = static_cast<std::int16_t>(steel_.row_count - catalog_rows_);
      row.section_name = app::fixed_text(name, app::kSectionNameChars);
      row.user_added = 1;
    }
    window_.form().load();  // start-up: the program folder
    commands::WindowPages window_pages(window_);
    // The list must be filled before a test can select a section in it.
    commands::fill_all_pages(window_pages);
  }

  // The list follows the table's row order: catalog sections first, then A at index catalog_rows_
  // and B one after it.
  ui::Control& list() { return window_.form()("lst_gm5"); }

  app::ProjectData data_ = pages::testing::template_project();
  app::KouYaitaTable steel_ = pages::testing::shipped_steel_sheet_piles();
  // Must stay declared after steel_, whose count it copies before the constructor adds A and B.
  const int catalog_rows_ = steel_.row_count;
  app::PcYaitaTable pc_ = pages::testing::shipped_pc_sheet_piles();
  app::HroksTable wales_ = pages::testing::shipped_wales();
  app::TaiZaiTable ties_ = pages::testing::shipped_ties();
  ui::ScriptedDesktop desktop_;
  ui::Commands no_commands_;
  ui::MainWindow window_{desktop_, no_commands_, {pages::testing::kShippedData}};
  pages::InputPages pages_{window_, data_, {steel_, pc_, wales_, ties_}};
  SectionTableCommands commands_{window_, {steel_, pc_, wales_, ties_}};
};

TEST_F(SectionTableCommandsOnPagesTest, RenamedSectionIsRenumberedAndTheOtherChoiceSurvives) {
  ASSERT_EQ(list().item_count(), catalog_rows_ + 2);
  list().set_item_selected(catalog_rows_ + 1, true);  // B, chosen on the page
  desktop_.on_modal = [](ui::Form& form) {
    // Grid row 1 is A, the first of the user's own sections, not the first catalog row. A failed
    // ASSERT leaves only this lambda, before OK is clicked.
    ASSERT_TRUE(form("qveflg").grid().user_edit(1, 1, "A2"));
    form.user_click(form("cmdOk"));
  };
  commands_.add_steel_sheet_piles();
  // The streamed text is evaluated only on failure, so the first box is never read from an empty
  // list.
  ASSERT_TRUE(desktop_.boxes_shown.empty()) << platform::cp932_to_utf8(desktop_.boxes_shown[0].text);
  // Numbers 1 and 2 were taken, so the renamed section moves on to 3 but keeps its row.
  EXPECT_EQ(steel_.rows[static_cast<std::size_t>(catalog_rows_)].section_number, 3);
  ASSERT_EQ(list().item_count(), catalog_rows_ + 2);
  EXPECT_EQ(list().items()[static_cast<std::size_t>(catalog_rows_)].rfind("A2", 0), 0u);
  EXPECT_FALSE(list().item_selected(catalog_rows_));
  EXPECT_EQ(list().items()[static_cast<std::size_t>(catalog_rows_ + 1)].rfind("B", 0), 0u);
  // B still has number 2, the one the page stored at the commit, so the reload finds it again.
  EXPECT_TRUE(list().item_selected(catalog_rows_ + 1));
}

}  // namespace
}  // namespace dialogs
