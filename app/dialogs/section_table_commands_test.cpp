#include "app/dialogs/section_table_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/scripted_desktop.h"

namespace dialogs {
namespace {

// Records the page procedures and the dialogs in the order they run.
class SectionTableCommandsTest : public ::testing::Test {
protected:
  SectionTableCommandsTest() : window_(desktop_, no_commands_, {std::filesystem::path(PMV_SOURCE_DIR) / "data"}) {
    for (int page = 0; page <= ui::kLastInputPage; ++page) {
      window_.bind_page(
          page, [this, page] { steps_.push_back("set:" + std::to_string(page)); },
          [this, page] { steps_.push_back("put:" + std::to_string(page)); });
    }
    desktop_.on_modal = [this](ui::Form& form) {
      steps_.push_back(form.name());
      form.user_click(form(cancel_ ? "cmdCancel" : "cmdOk"));
    };
  }

  ui::ScriptedDesktop desktop_;
  ui::Commands no_commands_;
  ui::MainWindow window_;
  app::KouYaitaTable steel_;
  app::PcYaitaTable pc_;
  app::HroksTable wales_;
  app::TaiZaiTable ties_;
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
    EXPECT_EQ(steps_, (std::vector<std::string>{"put:2", "put:4", "frmAPDKouYaita", "set:2", "set:4",
                                                "put:2", "put:4", "frmAPDPCYaita", "set:2", "set:4",
                                                "put:3", "frmAPDHroks", "set:3"}))
        << cancel;
  }
}

}  // namespace
}  // namespace dialogs
