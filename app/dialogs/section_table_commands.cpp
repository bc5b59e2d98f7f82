/*
 * Shows each section-table dialog between a commit of the input pages and their reload, so the
 * sections chosen there can be selected again in the refilled lists. The dialogs are built once
 * and work on the caller's tables, which must outlive this object. Run's check asks the same
 * dialogs.
 */
#include "app/dialogs/section_table_commands.h"

#include <utility>

namespace dialogs {

SectionTableCommands::SectionTableCommands(ui::MainWindow& window, const pages::SectionTables& tables)
    : window_(window),
      steel_(make_steel_sheet_pile_dialog(window.desktop(), tables.steel_sheet_piles)),
      pc_(make_pc_sheet_pile_dialog(window.desktop(), tables.pc_sheet_piles)),
      wales_(make_wale_dialog(window.desktop(), tables.wales)) {}

void SectionTableCommands::add_steel_sheet_piles() { run(*steel_, {ui::kFrontSheetPilePage, ui::kAnchoragePage}); }

void SectionTableCommands::add_pc_sheet_piles() { run(*pc_, {ui::kFrontSheetPilePage, ui::kAnchoragePage}); }

void SectionTableCommands::add_wales() { run(*wales_, {ui::kTieWalePage}); }

std::optional<std::string> SectionTableCommands::held_value_refusal() const {
  // The array order decides which refusal is reported when several tables hold one.
  const std::pair<const SectionDialog*, const char*> dialogs[] = {
      {steel_.get(), "edit_kyit"}, {pc_.get(), "edit_pyit"}, {wales_.get(), "edit_hroks"}};
  for (const auto& [dialog, command] : dialogs) {
    if (auto refusal = dialog->held_value_refusal(window_.menu_command_name(command))) return refusal;
  }
  return std::nullopt;
}

// The input pages whose lists show the sections of the table are committed
// before the dialog and shown again after it.
void SectionTableCommands::run(SectionDialog& dialog, std::initializer_list<int> pages) {
  // Committed first, because the reload below selects from the stored numbers.
  for (int page : pages) window_.run_put(page);
  dialog.SetPath(window_.program_folder());
  dialog.show();
  for (int page : pages) window_.run_set(page);
}

}  // namespace dialogs
