#pragma once
// The Options-menu commands around the section-table dialogs: each commits
// the input pages that list its sections, shows its dialog over the program
// folder's catalogs, then reloads those pages, which refills their section
// lists and selects again the sections whose numbers the pages had stored.
// The pages are committed and reloaded however the dialog was closed, and
// whichever page is shown. Run asks them for the numbers the tables hold
// that it refuses.

#include <memory>
#include <optional>
#include <string>

#include "app/dialogs/section_dialogs.h"
#include "app/pages/section_lists.h"
#include "app/ui/main_window.h"

namespace dialogs {

class SectionTableCommands {
public:
  SectionTableCommands(ui::MainWindow& window, const pages::SectionTables& tables);

  void add_steel_sheet_piles();  // edit_kyit
  void add_pc_sheet_piles();     // edit_pyit
  void add_wales();              // edit_hroks

  // The first number that a table of the dialogs holds and Run refuses
  // (SectionDialog::held_value_refusal), the steel sheet piles' first, as the
  // message naming the menu command that opens it; nullopt when there is none.
  std::optional<std::string> held_value_refusal() const;

private:
  void run(SectionDialog& dialog, std::initializer_list<int> pages);

  ui::MainWindow& window_;
  std::unique_ptr<SectionDialog> steel_;
  std::unique_ptr<SectionDialog> pc_;
  std::unique_ptr<SectionDialog> wales_;
};

}  // namespace dialogs
