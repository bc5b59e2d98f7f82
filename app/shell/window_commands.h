#pragma once
// The main window's menus and toolbar wired to the main program's commands:
// start-up and close, New, Open, a recent file, Save, Save As, Run and Print,
// over the project that the window's input pages edit.

#include <memory>

#include "app/commands/main_program.h"
#include "app/commands/project_files.h"
#include "app/commands/window_pages.h"
#include "app/dialogs/section_table_commands.h"
#include "app/pages/input_pages.h"
#include "app/shell/window_ports.h"
#include "app/ui/commands.h"
#include "platform/settings.h"

namespace shell {

class WindowCommands : public ui::Commands {
public:
  // The project's files are read and written through `store`; the window
  // passes the program's own ProjectFiles.
  WindowCommands(ui::MainWindow& window, ui::Desktop& desktop, std::unique_ptr<platform::SettingsStore> settings,
                 std::unique_ptr<commands::ProjectStore> store = std::make_unique<commands::ProjectFiles>());

  bool claim_instance() override { return program_.claim_instance(window_.program_folder()); }
  std::string version_text() override { return commands::MainProgram::version_text(window_.program_folder()); }
  // Starts the program in the window's program folder; closes the window
  // when the program must end.
  void start_up() override;
  void file_new() override { program_.file_new(); }
  void file_open() override { program_.file_open(); }
  void recent_file(int n) override { program_.open_recent_file(n); }
  void file_save() override { program_.file_save(); }
  void file_save_as() override { program_.file_save_as(); }
  void print() override { program_.print(); }
  // A stopped chain has been reported by the commands already.
  void run() override { program_.run(); }
  void anchor_plate_check() override { program_.anchor_plate_check(); }
  void add_steel_sheet_piles() override { section_tables_.add_steel_sheet_piles(); }
  void add_pc_sheet_piles() override { section_tables_.add_pc_sheet_piles(); }
  void add_wales() override { section_tables_.add_wales(); }
  // The mode menu keeps the mode in the project data; the pages hang the
  // switch of their captions and inputs on the same menu.
  void change_mode(int mode) override;
  bool query_close() override;
  void unload() override;

  commands::Project& project() { return project_; }
  const commands::MainProgram& program() const { return program_; }
  // For the tools that drive the window without a screen and report how
  // Run ended.
  commands::MainProgram& program() { return program_; }

private:
  ui::MainWindow& window_;
  std::unique_ptr<platform::SettingsStore> settings_;
  commands::Project project_;
  pages::InputPages input_pages_;
  WindowUi ui_;
  commands::WindowPages pages_;
  std::unique_ptr<commands::ProjectStore> store_;
  commands::MainProgram program_;
  dialogs::SectionTableCommands section_tables_;
  // Start-up ended with the project shown; until then closing the window
  // neither asks nor stores anything.
  bool started_ = false;
};

}  // namespace shell
